// velpane-host in the pawn-viewer mode playing host/demo/pawnviewer.scenario: the engine's
// "pawnviewer N" commands show and hide the three developer viewers over the host's small
// world, and the pawn viewer's tool tabs change what its upper half shows.
#include "HostRunSupport.h"

namespace {

class HostPawnViewer : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("pawnviewer.scenario");
    }
};

}  // namespace

TEST_F(HostPawnViewer, TheEnginesCommandsShowEachViewerInTurn) {
    const FHostRun R = RunTourRow("pawnviewer");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Host: console window started in the pawn-viewer mode"), std::string::npos) << R.Output;
    for (const char* Line : {"Host: pawnviewer 0", "Host: pawnviewer 3", "Host: pawnviewer 5"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;
    EXPECT_EQ(R.Output.find("has no command"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("pController"), std::string::npos) << "every spawn found its controller\n" << R.Output;

    const FHostPicture Pawn = Load("pawnviewer-01-pawn.png"), Hair = Load("pawnviewer-02-hair.png"),
                       Sim = Load("pawnviewer-03-simulator.png"), Npc = Load("pawnviewer-04-npc.png"),
                       Skill = Load("pawnviewer-05-skill.png");
    for (const FHostPicture* P : {&Pawn, &Hair, &Sim, &Npc, &Skill}) ASSERT_EQ(P->Height, 960);
    // The pawn viewer at the right edge: its lower half (pages and world controls) in the
    // first three pictures, its tool tab above changing with each tab chosen.
    const FHostArea PawnLower{989, 420, 290, 270}, ToolTab{989, 160, 290, 200};
    EXPECT_GT(Colours(Pawn, PawnLower), 16u);
    EXPECT_GT(Changed(Pawn, Hair, ToolTab), 0.05);
    EXPECT_GT(Changed(Hair, Sim, ToolTab), 0.05);
    // Then hidden: the NPC viewer (shorter) and the skill viewer stand in its upper part.
    const FHostArea BelowTheOthers{989, 520, 290, 160};
    EXPECT_GT(Changed(Pawn, Npc, BelowTheOthers), 0.3);
    EXPECT_LT(Changed(Npc, Skill, BelowTheOthers), 0.01) << "the world's ground in both";
    EXPECT_GT(Colours(Npc, FHostArea{1039, 130, 240, 120}), 16u);
    EXPECT_GT(Changed(Npc, Skill, FHostArea{1039, 130, 240, 240}), 0.1);
    EXPECT_GT(Colours(Skill, FHostArea{1039, 230, 240, 80}), 16u);
}
