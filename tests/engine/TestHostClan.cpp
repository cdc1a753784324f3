// velpane-host playing host/demo/clan.scenario: in the game the simulated server makes the
// player the leader of a clan; the main character window opens on its clan page, and the
// "my rights" button asks the server for the player's privileges, which the privilege window
// then shows beside it.
#include "HostRunSupport.h"

namespace {

class HostClan : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("clan.scenario");
    }
};

bool HostClanIsNameYellow(uint32_t C) {
    const INT Red = (C >> 16) & 0xFF, Green = (C >> 8) & 0xFF, Blue = C & 0xFF;
    return Red > 200 && Green > 200 && Blue < 90;
}

INT HostClanCountYellow(const FHostPicture& P, FHostArea R) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) N += HostClanIsNameYellow(P.At(X, Y)) ? 1 : 0;
    return N;
}

}  // namespace

TEST_F(HostClan, TheClanPageAsksForThePlayersPrivilegesAndThePrivilegeWindowShowsThem) {
    const FHostRun R = RunTourRow("clan");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the player leads the Wardens"), std::string::npos) << R.Output;
    // The question of mode 1 for the player's own object id, without a block, sent once.
    EXPECT_NE(R.Output.find("Server: received NetRequestPledgePower(7001, 1, <bytes 0>)"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("NetRequestPledgePower(7001, 3"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("main window's tab"), std::string::npos) << R.Output;

    const FHostPicture Page = Load("clan-01-window.png"), Rights = Load("clan-02-privileges.png");
    ASSERT_EQ(Page.Height, 768);
    ASSERT_EQ(Rights.Height, 768);
    // The clan page at the right page's place, its three rows of buttons drawn.
    const FHostArea Buttons{722 + 11, 132 + 66 + 202, 236, 128};
    EXPECT_GT(Colours(Page, Buttons), 4u);
    // The privilege window at the left page's place appears only after the answer, with the
    // member's name in yellow on its fourth line.
    const FHostArea LeftPage{0, 132, 256, 401};
    EXPECT_GT(Changed(Page, Rights, LeftPage), 0.2);
    const FHostArea NameLine{23, 132 + 54, 60, 14};
    EXPECT_EQ(HostClanCountYellow(Page, NameLine), 0);
    EXPECT_GT(HostClanCountYellow(Rights, NameLine), 10);
    // The privilege window hides the system-message window under it: the greeting's end does
    // not show through where the window has nothing of its own.
    EXPECT_EQ(HostEdges(Rights, {130, 462, 110, 16}, 20), 0);
    // The main character window is titled by its page, and its five tabs each show their page.
    EXPECT_GT(HostLightPixels(Page, {722 + 20, 132 + 4, 100, 12}, 180), 10);
    for (INT A = 0; A < 5; A++)
        for (INT B = A + 1; B < 5; B++) {
            const FHostArea TabA{722 + 12 + 45 * A + 6, 132 + 25 + 6, 30, 28}, TabB{722 + 12 + 45 * B + 6, 132 + 25 + 6, 30, 28};
            EXPECT_GT(HostAreasDiffer(Page, TabA, TabB), 0.1) << A << " " << B;
        }
}
