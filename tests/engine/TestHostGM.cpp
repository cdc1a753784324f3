// velpane-host playing host/demo/gm.scenario: the simulated server makes the player a game
// master; Alt+G shows the panel, the status, inventory, clan, quest, warehouse and skill views
// of another character open from it with the server's answers, and the item button shows an
// item's class id.
#include "HostRunSupport.h"

namespace {

class HostGM : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("gm.scenario");
    }
};

}  // namespace

TEST_F(HostGM, ThePanelOpensTheViewsOfTheTypedCharacter) {
    const FHostRun R = RunTourRow("gm");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Line : {"Server: Sage enters as a game master", "Server: received NetGMView(\"Rowan\", 1)",
                             "Server: received NetGMView(\"Rowan\", 5)", "Server: received NetGMView(\"Rowan\", 2)",
                             "Server: received NetGMView(\"Rowan\", 4)", "Server: received NetGMView(\"Rowan\", 6)",
                             "Server: received NetGMView(\"Rowan\", 3)"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;
    // The clan view's member list reaches the sample script too, which keeps it from its start:
    // four members, the last one away.
    for (const char* Line : {"ScriptSample: clan member 1 \"Hero\", level 40, on line",
                             "ScriptSample: clan member 4 \"Tobin\", level 22, away"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;
    EXPECT_EQ(R.Output.find("ScriptSample: clan member 5 "), std::string::npos) << R.Output;

    const FHostPicture Panel = Load("gm-01-panel.png"), Status = Load("gm-02-status.png"),
                       Inventory = Load("gm-03-inventory.png"), Clan = Load("gm-04-clan.png"),
                       Quests = Load("gm-05-quests.png"), QuestItems = Load("gm-06-quest-items.png"),
                       Warehouse = Load("gm-07-warehouse.png"), Skills = Load("gm-08-skills.png"),
                       Passive = Load("gm-09-skills-passive.png"), ItemID = Load("gm-10-item-id.png");
    ASSERT_EQ(Panel.Height, 768);
    // The panel at the bottom right, its buttons drawn.
    EXPECT_GT(Colours(Panel, FHostArea{777, 516, 180, 120}), 8u);
    // Each view appears where it opened (the status view) or was dragged to.
    EXPECT_GT(Changed(Panel, Status, FHostArea{0, 100, 256, 355}), 0.5);
    EXPECT_GT(Changed(Status, Inventory, FHostArea{274, 100, 256, 401}), 0.5);
    EXPECT_GT(Changed(Inventory, Clan, FHostArea{546, 80, 240, 355}), 0.5);
    // The quest view at the right edge, dragged left with a quest opened, the warehouse beside it.
    EXPECT_GT(Changed(Clan, Quests, FHostArea{815, 120, 209, 300}), 0.3);
    EXPECT_GT(Changed(Quests, QuestItems, FHostArea{10, 100, 256, 355}), 0.5);
    EXPECT_GT(Changed(QuestItems, Warehouse, FHostArea{280, 100, 256, 401}), 0.5);
    // The skill view dragged left, then its passive tab's icons.
    EXPECT_GT(Changed(Warehouse, Skills, FHostArea{10, 100, 256, 355}), 0.3);
    EXPECT_GT(Changed(Skills, Passive, FHostArea{18, 158, 180, 36}), 0.2);
    // The look-up's dialog over the views.
    EXPECT_GT(Changed(Clan, ItemID, FHostArea{360, 320, 300, 120}), 0.3);
}
