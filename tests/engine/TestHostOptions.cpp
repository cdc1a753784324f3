// velpane-host with the sample game's options window (OptionWindows.xml and its script
// Interface.OptionScript), played by host/demo/options-1.scenario and then, in the same work
// folder, options-2.scenario: the window opens from the log-on screen's Options button, from
// the system menu's options icon and from Alt+O, shows every option the script offers, writes
// a change to Option.ini at once, and after a restart shows the change read back. It never
// covers the log-on box, its buttons, the hot bar or the menu.
#include "HostRunSupport.h"

namespace {

class HostOptions : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("options-1.scenario");
        ExtraScenario = (Bin / ".." / "demo" / "options-2.scenario").lexically_normal().string();
    }
};

}  // namespace

TEST_F(HostOptions, AChangedOptionIsWrittenAndReadBackAfterARestart) {
    const std::string Work = GamePath("work");
    const FHostRun First = RunTourRow("options-1", "--list-windows --work '" + Work + "'");
    ASSERT_EQ(First.ExitCode, 0) << First.Output;
    for (const char* Line : {"OptionScript: Audio MusicVolume set to level 2", "OptionScript: Game SystemMsgWnd set to off",
                             "OptionScript: Game EnterChatting set to on"})
        EXPECT_NE(First.Output.find(Line), std::string::npos) << Line << "\n" << First.Output;
    EXPECT_EQ(First.Output.find("ScriptWarning"), std::string::npos) << First.Output;

    // Where it opened: at the log-on screen clear of the log-on box and its buttons, in the
    // game clear of the hot bar and the menu.
    const auto Listings = ReadLayouts(First.Output);
    ASSERT_EQ(Listings.size(), 3u) << First.Output;
    for (const auto& Windows : Listings) {
        const FLayoutLine* Options = FindLayout(Windows, "OptionWnd");
        ASSERT_NE(Options, nullptr);
        for (const char* Other : {"CAuthWnd", "CLoginFunctionWnd", "ShortcutWnd", "CMenuWnd", "CChatWnd"})
            if (const FLayoutLine* W = FindLayout(Windows, Other)) {
                EXPECT_FALSE(Overlap(Options->Covered, W->Covered)) << Other;
            }
    }
    EXPECT_TRUE(FindLayout(Listings[0], "CAuthWnd"));
    EXPECT_TRUE(FindLayout(Listings[2], "ShortcutWnd"));

    // Written at once: Option.ini of the work folder holds the changes.
    const std::string Ini = ReadGameFile("work/System/Option.ini");
    for (const char* Line : {"MusicVolume=0.5", "SystemMsgWnd=False", "EnterChatting=True"})
        EXPECT_NE(Ini.find(Line), std::string::npos) << Line << "\n" << Ini;

    // Read back after the restart: the controls look as they did after the changes, not as
    // they did before them.
    const FHostRun Second = RunHost("--work '" + Work + "' --frames 30 --scenario '" + ExtraScenario + "'");
    ASSERT_EQ(Second.ExitCode, 0) << Second.Output;
    const FHostPicture Before = Load("options-1-logon.png"), Changed1 = Load("options-1-changed.png"),
                       ReadBack = Load("options-2-read-back.png");
    const FHostArea Controls{716, 126, 280, 390}, Music{864, 176, 110, 16}, SystemPane{726, 364, 16, 16},
        EnterChat{726, 454, 16, 16};
    for (const FHostArea& A : {Music, SystemPane, EnterChat}) EXPECT_GT(Changed(Before, Changed1, A), 0.05) << A.Y;
    EXPECT_EQ(Changed(Changed1, ReadBack, Controls), 0.0);
}

// The window offers what the option natives offer: three volumes, the texture detail, the
// names shown, the chat's system-message pane and what goes there, and the keys and input.
TEST_F(HostOptions, TheWindowShowsEveryOption) {
    const FHostRun R = RunTourRow("options-1");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Open = Load("options-1-logon.png");
    // Each row of the window holds its label and its control: light text on the dark body.
    for (INT Y : {152, 176, 200, 250, 274, 294, 314, 364, 384, 404, 454, 474})
        EXPECT_GT(HostLightPixels(Open, FHostArea{744, Y, 120, 14}, 150), 20) << "row at " << Y;
    // Three volume combo boxes and the detail one show their levels.
    for (INT Y : {152, 176, 200, 250}) EXPECT_GT(HostLightPixels(Open, FHostArea{866, Y, 40, 14}, 150), 10) << Y;
}
