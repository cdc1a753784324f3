// velpane-host playing the event-match scenarios: the game master runs a match from the panel
// (host/demo/eventmatch-gm.scenario) and a spectator watches one (eventmatch-watch.scenario).
// The panel's commands reach the simulated server and its answers fill the panel; the
// spectator view shows the teams, the countdown, the fight and the followed members.
#include "HostRunSupport.h"

namespace {

class HostEventMatch : public FHostRunTest {};

}  // namespace

TEST_F(HostEventMatch, TheGameMasterCreatesLocksAndStartsAMatch) {
    SetUpHost("eventmatch-gm.scenario");
    const FHostRun R = RunTourRow("eventmatch-gm", "--list-windows");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Line : {"eventmatch create 1 Hawks Wolves 81234 -51877 -3120 1200 900", "Server: event match 7 created",
                             "eventmatch leader 7 1 Aldric", "Server: team 2 of the event match locked",
                             "eventmatch item_rule 7 deny_all A57 A1060", "eventmatch skill_rule 7 allow_all D4 D13",
                             "eventmatch msg 7 4 NULL", "eventmatch useskill 7 20 1 25 1 26 1", "eventmatch start 7"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line;
    const FHostPicture Panel = Load("eventmatch-gm-01-panel.png"), Fence = Load("eventmatch-gm-02-fence.png"),
                       Locked = Load("eventmatch-gm-03-locked.png");
    // The two member lists fill once the server has locked the teams (the panel at (162, 134)).
    for (const FHostArea& List : {FHostArea{190, 406, 290, 120}, FHostArea{520, 406, 290, 120}})
        EXPECT_GT(Changed(Fence, Locked, List), 0.05) << List.X;
    // The panel and its fence dialog are opaque: the panel's body looks the same just above and
    // just below the horizon (y 423), in its margins left and right of the lists; the chat
    // does not show through it either: the game master's click brought it in front of it.
    EXPECT_TRUE(ListedInFront(ListedAtScreenshot(R.Output, "eventmatch-gm-01-panel.png"), "CBroadcastGMWnd", "CChatWnd"));
    for (INT X : {166, 840}) {
        const double Above = HostMeanLight(Panel, FHostArea{X, 413, 14, 10}), Below = HostMeanLight(Panel, FHostArea{X, 424, 14, 10});
        EXPECT_LT(std::abs(Above - Below), 4.0) << X;
    }
    EXPECT_EQ(HostEdges(Panel, FHostArea{166, 460, 18, 60}, 6), 0);
    // The fence dialog (in front of the panel, at (263, 236)) shows nothing of the panel's
    // command-list label and field behind its empty right half.
    EXPECT_EQ(HostEdges(Fence, FHostArea{531, 285, 129, 35}, 6), 0);
}

TEST_F(HostEventMatch, TheSpectatorWatchesTheMatch) {
    SetUpHost("eventmatch-watch.scenario");
    const FHostRun R = RunTourRow("eventmatch-watch");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the player watches event match 7, Hawks against Wolves"), std::string::npos);
    const FHostPicture Countdown = Load("eventmatch-watch-01-countdown.png"), Fight = Load("eventmatch-watch-03-fight.png"),
                       Fallen = Load("eventmatch-watch-04-fallen.png"), Follow = Load("eventmatch-watch-05-follow.png");
    ASSERT_EQ(Countdown.Width, 1600);
    // The nine Hawks at the left, the eight Wolves at the right, the followed Hawk's panel.
    for (const FHostArea& A : {FHostArea{10, 345, 260, 60}, FHostArea{10, 905, 260, 60}, FHostArea{1330, 835, 260, 60},
                               FHostArea{20, 105, 200, 40}})
        EXPECT_GT(Colours(Countdown, A), 4u) << A.X << "," << A.Y;
    // The countdown's digit in the middle banner, gone by the fight; the skill lines below.
    EXPECT_GT(Changed(Countdown, Fight, FHostArea{740, 470, 120, 160}), 0.2);
    EXPECT_GT(Changed(Countdown, Fight, FHostArea{10, 975, 300, 180}), 0.02);
    // The followed Wolf (row 4 at the right) lights up and fills the right player panel.
    EXPECT_GT(Changed(Fallen, Follow, FHostArea{1330, 560, 260, 60}), 0.2);
    EXPECT_GT(Changed(Fallen, Follow, FHostArea{1100, 105, 300, 40}), 0.02);
}
