// velpane-host playing host/demo/siege.scenario: the simulated server opens a castle's siege
// window, the player registers his clan and, as a lord, picks a siege time; the seven-signs
// board's pages come as its tabs are opened; the hero list takes the player's words and asks
// for a diary; an olympiad match is watched and fought. Every request reaches the server by
// the real path (clicks, the confirmation's OK), and the windows draw what came back.
#include "HostRunSupport.h"

namespace {

class HostSiege : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("siege.scenario");
    }
};

}  // namespace

TEST_F(HostSiege, SiegeSevenSignsHeroesAndOlympiadThroughTheServer) {
    const FHostRun R = RunTourRow("siege", "--list-windows");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Sent :
         {"received NetSiegeAttackerList(1)", "received NetDialog62Answer(1, 1, 1)", "received NetSiegeDefenderList(1)",
          "received NetSiegeDateChange(2, 1742068800)", "received NetSSQStatus(4)", "received NetSSQStatus(2)",
          "received NetSSQStatus(3)", "received NetWriteHeroWords(\"For the Wardens!\")",
          "received NetBypassToServer(\"_diary?class=2&page=1\")"})
        EXPECT_NE(R.Output.find(Sent), std::string::npos) << Sent;
    const FHostPicture Attackers = Load("siege-02-attackers.png"), Registered = Load("siege-04-registered.png"),
                       Lord = Load("siege-06-lord.png"), TimeSet = Load("siege-09-time-set.png"),
                       Contests = Load("ssq-03-contests.png"), Contest = Load("ssq-04-contest.png"),
                       Heroes = Load("hero-01-list.png"), Watch = Load("oly-01-watch.png"),
                       Expanded = Load("oly-02-expanded.png"), End = Load("oly-03-end.png"), Fight = Load("oly-04-fight.png");
    ASSERT_EQ(Attackers.Height, 768);
    // The list gained a row once registered; the lord's date choice gave way to the time set.
    EXPECT_GT(Changed(Attackers, Registered, FHostArea{8, 320, 230, 14}), 0.05);
    EXPECT_GT(Changed(Lord, TimeSet, FHostArea{80, 330, 130, 24}), 0.05);
    // An opened contest shows its detail panel below it.
    EXPECT_GT(Changed(Contests, Contest, FHostArea{10, 260, 220, 200}), 0.2);
    // The hero list's rows hold texts and crests; clicked, the list is in front of the chat
    // and its message pane, whose top it covers.
    EXPECT_GT(Colours(Heroes, FHostArea{220, 276, 580, 85}), 8u);
    EXPECT_TRUE(ListedInFront(ListedAtScreenshot(R.Output, "hero-01-list.png"), "CHeroTowerWnd", "CChatWnd"));
    // Watching: both fighters' windows; expanding the first moves its buff strip down and
    // shows the combat lines; the match end takes them away; fighting shows the target.
    const FHostArea First{14, 2, 320, 40}, Second{690, 2, 320, 40}, Lines{14, 60, 320, 60}, Target{14, 154, 150, 40};
    EXPECT_GT(Colours(Watch, First), 4u);
    EXPECT_GT(Colours(Watch, Second), 4u);
    EXPECT_GT(Changed(Watch, Expanded, Lines), 0.3);
    EXPECT_GT(Changed(Expanded, End, First), 0.3);
    EXPECT_GT(Changed(End, Fight, Target), 0.3);
}
