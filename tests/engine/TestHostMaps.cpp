// velpane-host playing host/demo/maps.scenario: the minimap key opens the map window on the
// vale's own map; its zoom-out button brings the world map, a drag moves it and a town button
// opens that town's map; the journal of the hand-built main window holds the server's quests,
// and the step clicked open becomes the quest target the map marks; the quest list and the
// town map come when the server sends them.
#include "HostRunSupport.h"

namespace {

class HostMaps : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("maps.scenario");
    }
};

}  // namespace

TEST_F(HostMaps, TheMapTheJournalAndTheQuestTargetFollowThePlayer) {
    const FHostRun R = RunTourRow("maps");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the player stands in Greywater Vale"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("creation failed"), std::string::npos) << R.Output;
    // The map's script hears the party forming and the radar's fade to dusk ending.
    for (const char* Line : {"MinimapScript: the party changed; the map has the places of ",
                             "MinimapScript: the radar's colour fade ended"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;
    const FHostPicture Hud = Load("maps-01-hud.png"), Zone = Load("maps-02-zonemap.png"), World = Load("maps-03-worldmap.png"),
                       Dragged = Load("maps-04-dragged-town-hover.png"), Town = Load("maps-05-town.png"),
                       Journal = Load("maps-06-journal.png"), List = Load("maps-07-questlist.png"),
                       TownMap = Load("maps-08-townmap.png");
    // The map window (at 240, 60 under its title bar): the key opens it on a picture of many
    // colours; the world map, the drag and the town's map each change most of it.
    const FHostArea Map{250, 90, 300, 280};
    EXPECT_GT(Changed(Hud, Zone, Map), 0.9);
    EXPECT_GT(Colours(Zone, Map), 20u);
    EXPECT_GT(Changed(Zone, World, Map), 0.5);
    EXPECT_GT(Changed(World, Dragged, Map), 0.3);
    EXPECT_GT(Changed(Dragged, Town, Map), 0.5);
    // The journal beside it fills with the quests, and the step opened brings its panel.
    const FHostArea Tree{732, 225, 220, 280};
    EXPECT_GT(Changed(Town, Journal, Tree), 0.3);
    // The quest list and the town map come to the front where they stand.
    EXPECT_GT(Changed(Journal, List, FHostArea{10, 185, 580, 70}), 0.3);
    // The first quest's type cell (x 400 to 441, its row through y 208) shows one whole icon:
    // a picture smaller than the cell would repeat into it, a second sliver beside the first.
    INT Runs = 0;
    bool bIn = false;
    for (INT X = 400; X < 442; X++) {
        const uint32_t C = List.At(X, 208);
        const bool bBlue = (INT)(C & 0xFF) > (INT)((C >> 16) & 0xFF) + 60;
        Runs += bBlue && !bIn;
        bIn = bBlue;
    }
    EXPECT_EQ(Runs, 1);
    EXPECT_GT(Changed(List, TownMap, FHostArea{5, 160, 320, 300}), 0.5);
}
