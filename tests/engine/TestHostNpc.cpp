// velpane-host playing host/demo/npc.scenario: in the game the simulated server's ferrymaster
// opens his dialogue in the NPC viewer; a click on one of its links sends the link's bypass
// command to the server, which answers with his next page in the same viewer.
#include "HostRunSupport.h"

namespace {

class HostNpc : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("npc.scenario");
    }
};

}  // namespace

TEST_F(HostNpc, TheDialogueOpensAndItsLinkReachesTheServer) {
    const FHostRun R = RunTourRow("npc");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the ferrymaster Orrin talks to the player"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("the interface showed no NPC page"), std::string::npos) << R.Output;
    // The clicked link's command, once, and the server's answer to it.
    const std::string Request = "Server: received NetBypassToServer(\"ferry_rumours\")";
    const size_t First = R.Output.find(Request);
    ASSERT_NE(First, std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find(Request, First + 1), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("Server: the ferrymaster tells the river rumours"), std::string::npos) << R.Output;

    const FHostPicture Dialogue = Load("npc-01-dialogue.png"), Rumours = Load("npc-02-rumours.png");
    ASSERT_EQ(Dialogue.Height, 768);
    ASSERT_EQ(Rumours.Height, 768);
    // The NPC viewer at the left page place shows a page in both pictures; the page below
    // its first line is another one after the click.
    const FHostArea Page{7, 165, 280, 250};
    EXPECT_GT(Colours(Dialogue, Page), 16u);
    EXPECT_GT(Colours(Rumours, Page), 16u);
    EXPECT_GT(Changed(Dialogue, Rumours, FHostArea{7, 190, 280, 200}), 0.1);
    // The viewer hides the system-message window under it: the greeting does not show
    // through beside the page's links.
    EXPECT_EQ(HostEdges(Dialogue, {150, 462, 120, 16}, 20), 0);
}
