// velpane-host with --world hud, as ./run demo starts it: after the log-on road the player is
// in the everyday world the simulated server plays (host/demo/world.scenario at 1024x768,
// world-wide.scenario at 1920x1080). The game's screen shows the HUD a player expects, its
// windows do not overlap at either size, and the world moves on: a member joins, a buff runs
// out, the gauges change.
#include "HostRunSupport.h"

namespace {

class HostWorld : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("world.scenario");
    }
};

}  // namespace

TEST_F(HostWorld, TheGameOpensOnAHudThatMovesOnWithoutOverlaps) {
    const FHostRun R = RunTourRow("world");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the player fights a grey wolf beside a party of three"), std::string::npos);
    EXPECT_NE(R.Output.find("Server: Elsbeth joins the party"), std::string::npos);
    EXPECT_NE(R.Output.find("Host: first game frame drawn after the game-start answer:"), std::string::npos);
    const auto Listings = ReadLayouts(R.Output);
    ASSERT_EQ(Listings.size(), 2u) << R.Output;
    for (const auto& Windows : Listings) {
        for (const char* Hud : {"CPlayerStatusWnd", "CTargetStatusWnd", "CPartyWnd", "CChatWnd", "CRadarWnd", "CMenuWnd",
                                "EffectStripWnd", "ShortcutWnd"})
            EXPECT_TRUE(Lists(Windows, Hud)) << Hud;
        EXPECT_EQ(Overlaps(Windows), "");
    }

    const FHostPicture Entered = Load("world-01-entered.png"), Later = Load("world-02-later.png");
    ASSERT_EQ(Entered.Height, 768);
    // The player's panel, the buffs beside it (a row of buffs over a row of lasting effects),
    // the wolf and the three members are drawn.
    const FHostArea Player{14, 4, 150, 76}, Buffs{176, 2, 72, 24}, Lasting{176, 28, 24, 24}, Target{430, 4, 160, 36};
    const FHostArea ThirdMember{14, 156 + 2 * 46, 150, 40}, FourthMember{14, 156 + 3 * 46, 150, 40};
    for (const FHostArea& A : {Player, Buffs, Lasting, Target, ThirdMember}) EXPECT_GT(Colours(Entered, A), 4u) << A.X << "," << A.Y;
    // Six seconds on: the fourth member's panel is there, the shortest buff (the third) is
    // gone, and the wolf's HP and the player's gauges moved.
    EXPECT_GT(Changed(Entered, Later, FourthMember), 0.3);
    EXPECT_GT(Changed(Entered, Later, FHostArea{176 + 48, 2, 24, 24}), 0.3);
    EXPECT_GT(Changed(Entered, Later, FHostArea{442, 26, 150, 6}), 0.05);
    EXPECT_GT(Changed(Entered, Later, FHostArea{16, 26, 150, 40}), 0.02);
}

TEST_F(HostWorld, TheHudHasNoOverlapsOnAWideScreen) {
    const std::string Wide = (Bin / ".." / "demo" / "world-wide.scenario").lexically_normal().string();
    ExtraScenario = Wide;
    const FHostRun R = RunTourRow("world-wide");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const auto Listings = ReadLayouts(R.Output);
    ASSERT_EQ(Listings.size(), 1u) << R.Output;
    for (const char* Hud : {"CPlayerStatusWnd", "CTargetStatusWnd", "CPartyWnd", "CChatWnd", "CRadarWnd", "CMenuWnd",
                            "EffectStripWnd", "ShortcutWnd"})
        EXPECT_TRUE(Lists(Listings[0], Hud)) << Hud;
    EXPECT_EQ(Overlaps(Listings[0]), "");
    EXPECT_EQ(Load("world-wide.png").Width, 1920);
}

// The hot bar follows the screen's bottom edge as the chat and the menu do: on every screen
// size it sits on the bottom row, just left of the menu, and stays inside the screen.
TEST_F(HostWorld, TheHotBarFollowsTheScreensBottomEdge) {
    const std::string Wide = (Bin / ".." / "demo" / "world-wide.scenario").lexically_normal().string();
    ExtraScenario = Wide;
    for (const FHostArea Screen : {FHostArea{0, 0, 1920, 1080}, FHostArea{0, 0, 1024, 768}, FHostArea{0, 0, 800, 600}}) {
        const std::string Size = std::to_string(Screen.W) + "x" + std::to_string(Screen.H);
        const FHostRun R = RunHost("--size " + Size + " --frames 90 --scenario '" + Wide + "'");
        ASSERT_EQ(R.ExitCode, 0) << R.Output;
        const auto Listings = ReadLayouts(R.Output);
        ASSERT_EQ(Listings.size(), 1u) << R.Output;
        const FLayoutLine* Bar = FindLayout(Listings[0], "ShortcutWnd");
        const FLayoutLine* Menu = FindLayout(Listings[0], "CMenuWnd");
        ASSERT_TRUE(Bar && Menu) << Size;
        EXPECT_EQ(Bar->Covered.Y + Bar->Covered.H, Screen.H) << Size;
        EXPECT_GE(Bar->Covered.X, 0) << Size;
        EXPECT_LE(Bar->Covered.X + Bar->Covered.W, Menu->Covered.X) << Size;
        EXPECT_FALSE(Overlap(Bar->Covered, Menu->Covered)) << Size;
    }
}
