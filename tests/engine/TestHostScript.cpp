// velpane-host with the sample UI script and no demo: the window of
// Samples/ScriptSample.xml gets its script object from the host's package Interface, and
// clicks on its button, played by host/demo/script.scenario, reach the script, which changes
// the window through natives: the text box shows the count and the list a row per click.
#include "HostRunSupport.h"

namespace {

class HostScript : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("script.scenario");
    }
};

}  // namespace

TEST_F(HostScript, AClickOnTheSampleButtonReachesTheScriptAndItsNatives) {
    const FHostRun R = RunTourRow("script");
    const std::string& Output = R.Output;
    ASSERT_EQ(R.ExitCode, 0) << Output;
    EXPECT_NE(Output.find("Creating ScriptSampleWnd"), std::string::npos) << Output;
    EXPECT_EQ(Output.find("has no event"), std::string::npos) << Output;
    // The rows name the sample game's quests, read through the quest data natives.
    EXPECT_NE(Output.find("ScriptSample: row 1 names quest 101 \"The Lost Lantern\""), std::string::npos) << Output;
    EXPECT_NE(Output.find("ScriptSample: row 3 names quest 103 \"The Quiet Bell\""), std::string::npos) << Output;

    const FHostPicture Start = Load("script-01-start.png"), Clicked = Load("script-02-clicked.png");
    ASSERT_EQ(Start.Width, 1024);
    ASSERT_EQ(Clicked.Height, 768);
    // The sample window sits at the bottom left (8, 576, 220 x 184): its text box shows the
    // count now and its list the rows; the windows above it are as they were.
    const FHostArea SampleText{24, 637, 188, 16}, SampleList{24, 659, 160, 40}, ControlsAbove{8, 40, 420, 360};
    EXPECT_GT(Changed(Start, Clicked, SampleText), 0.05);
    EXPECT_GT(Changed(Start, Clicked, SampleList), 0.05);  // a row per click
    EXPECT_EQ(Output.find("ScriptWarning"), std::string::npos) << Output;
    EXPECT_EQ(Changed(Start, Clicked, ControlsAbove), 0.0);
}
