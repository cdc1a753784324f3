// velpane-host entering the game's UI states, played by host/demo/ingame.scenario: the
// console window's in-game root window makes the game windows whose classes the module has,
// lists the rows it skipped in one log line, and the state changes show and hide its members
// (the country logos belong to the log-on state, not to the game).
#include "HostRunSupport.h"

namespace {

class HostInGame : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("ingame.scenario");
    }
    static INT Count(const std::string& Text, const std::string& Part) {
        INT N = 0;
        for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) N++;
        return N;
    }
};

}  // namespace

TEST_F(HostInGame, TheGameStatesShowTheRootWindowsMembers) {
    const FHostRun R = RunHost("--frames 90 --scenario '" + Scenario + "'");
    const std::string& Output = R.Output;
    ASSERT_EQ(R.ExitCode, 0) << Output;
    EXPECT_EQ(Count(Output, "game windows not made, their classes are not part of the module"), 1) << Output;
    EXPECT_EQ(Count(Output, "not built yet"), 0) << Output;
    EXPECT_EQ(Output.find("no UI state change"), std::string::npos) << Output;
    // The mini logo (232 x 120 at the top left; its emblem is a disc of the logo's height
    // about (116, 60)) shows while logging on, and goes in the game: a strip of it above the
    // XML windows is compared.
    const FHostPicture Login = Load("ingame-01-login.png"), Gaming = Load("ingame-02-gaming.png");
    ASSERT_EQ(Login.Width, Gaming.Width);
    EXPECT_GT(Changed(Login, Gaming, FHostArea{100, 8, 32, 24}), 0.5);
}
