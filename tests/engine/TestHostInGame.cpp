// velpane-host entering the game's UI states, played by host/demo/ingame.scenario: the
// console window's in-game root window makes every game window of its layout (no log line
// lists a skipped row), and the state changes show and hide its members
// (the country logos belong to the log-on state, not to the game), and the sample content's
// windows stay in their own states.
#include "HostRunSupport.h"

namespace {

class HostInGame : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("ingame.scenario");
    }
    // Whether every row of the area is one colour: the bare sky or ground, no window.
    static bool HostInGameIsBare(const FHostPicture& P, FHostArea R) {
        for (INT Y = R.Y; Y < R.Y + R.H; Y++)
            for (INT X = R.X + 1; X < R.X + R.W; X++)
                if (P.At(X, Y) != P.At(R.X, Y)) return false;
        return true;
    }
    static INT Count(const std::string& Text, const std::string& Part) {
        INT N = 0;
        for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) N++;
        return N;
    }
};

}  // namespace

TEST_F(HostInGame, TheGameStatesShowTheRootWindowsMembers) {
    const FHostRun R = RunTourRow("ingame");
    const std::string& Output = R.Output;
    ASSERT_EQ(R.ExitCode, 0) << Output;
    // Every game window of the layout is made: no line lists skipped ones.
    EXPECT_EQ(Count(Output, "game windows not made, their classes are not part of the module"), 0) << Output;
    EXPECT_EQ(Count(Output, "not built yet"), 0) << Output;
    EXPECT_EQ(Output.find("no UI state change"), std::string::npos) << Output;
    // The mini logo (232 x 120 at the top left; its emblem is a disc of the logo's height
    // about (116, 60)) shows while logging on, and goes in the game: a strip of it above the
    // XML windows is compared.
    const FHostPicture Login = Load("ingame-01-login.png"), Gaming = Load("ingame-02-gaming.png");
    ASSERT_EQ(Login.Width, Gaming.Width);
    EXPECT_GT(Changed(Login, Gaming, FHostArea{100, 8, 32, 24}), 0.5);

    // The sample content's windows show only in their states: the element-kind samples
    // (down the left edge and the right column) in a state of their own, the server panels
    // (bottom right, left of the log-on side buttons) in the game. Where no window is, a row
    // of the picture is one colour of the sky or the ground.
    const FHostArea SamplesLeft{8, 130, 200, 300}, SamplesRight{864, 130, 140, 230}, ServerPanels{568, 610, 290, 120};
    struct Case {
        const char* Where;
        const FHostPicture* Picture;
        FHostArea Area;
        bool bBare;
    };
    const Case Cases[] = {
        {"log-on screen, left samples", &Login, SamplesLeft, true},
        {"log-on screen, right samples", &Login, SamplesRight, true},
        {"log-on screen, server panels", &Login, ServerPanels, true},
        {"game, left samples", &Gaming, SamplesLeft, true},
        {"game, right samples", &Gaming, SamplesRight, true},
        {"game, server panels", &Gaming, ServerPanels, false},
    };
    for (const Case& C : Cases) EXPECT_EQ(HostInGameIsBare(*C.Picture, C.Area), C.bBare) << C.Where;
}

namespace {

// Pixels of a chat line's colour (anti-aliased text keeps the hue, not the exact value).
INT HostInGameCountHue(const FHostPicture& P, FHostArea R, bool (*IsHue)(INT Red, INT Green, INT Blue)) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) {
            const uint32_t C = P.At(X, Y);
            N += IsHue((C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF) ? 1 : 0;
        }
    return N;
}

}  // namespace

TEST_F(HostInGame, TheServersGreetingReachesTheChatWindowsListsAtTheBottomLeft) {
    const FHostRun R = RunTourRow("ingame");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the game started; 7 greeting lines queued"), std::string::npos) << R.Output;
    const FHostPicture Login = Load("ingame-01-login.png"), Gaming = Load("ingame-02-gaming.png");
    ASSERT_EQ(Gaming.Height, 768);
    // The chat window's lists: 348 wide from the left edge, above its 46-pixel bottom panel,
    // the window 187 high on the bottom edge.
    const FHostArea Lists{0, 768 - 187, 348, 187 - 46};
    struct Case {
        const char* Line;
        bool (*IsHue)(INT, INT, INT);
    };
    const Case Cases[] = {
        {"the whisper (magenta)", [](INT Red, INT Green, INT Blue) { return Red > 180 && Green < 80 && Blue > 180; }},
        {"the shout (orange)", [](INT Red, INT Green, INT Blue) { return Red > 200 && Green > 80 && Green < 150 && Blue < 60; }},
        {"the party line (green)", [](INT Red, INT Green, INT Blue) { return Red < 80 && Green > 180 && Blue < 80; }},
    };
    for (const Case& C : Cases) {
        EXPECT_GT(HostInGameCountHue(Gaming, Lists, C.IsHue), 20) << C.Line;
        EXPECT_EQ(HostInGameCountHue(Login, Lists, C.IsHue), 0) << C.Line << " before the game";
    }
}
