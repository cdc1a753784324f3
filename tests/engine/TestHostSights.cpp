// velpane-host playing host/demo/sights.scenario: the windows no other scenario opens show
// when the simulated server asks for them: the summon's panel, the tutorial's notice button
// with its first page in the tutorial viewer, the observer bar, and for a game master the XML
// debug window of the chat command ///uidebug.
#include "HostRunSupport.h"

namespace {

class HostSights : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("sights.scenario");
    }
};

}  // namespace

TEST_F(HostSights, TheServerOpensTheSummonTutorialObserverAndDebugWindows) {
    const FHostRun R = RunTourRow("sights", "--list-windows");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Shown : {"Layout: CSummonedStatusWnd 0 76", "Layout: CTutorialViewerWnd", "Layout: CEffectButton",
                              "Layout: CObserverWnd", "Layout: CXMLDebugWnd"})
        EXPECT_NE(R.Output.find(Shown), std::string::npos) << Shown;
    const FHostPicture Summon = Load("sights-02-summon.png"), Tutorial = Load("sights-03-tutorial.png");
    // The summon's name and gauges; the tutorial page's text in its viewer.
    EXPECT_GT(Colours(Summon, FHostArea{14, 80, 150, 36}), 4u);
    EXPECT_GT(Colours(Tutorial, FHostArea{700, 50, 290, 100}), 4u);
    // Clicked, the debug window is in front of the two windows it opened under.
    const std::vector<FLayoutLine> AtDebug = ListedAtScreenshot(R.Output, "sights-05-debug.png");
    for (const char* Under : {"CChatWnd", "CTutorialViewerWnd"})
        EXPECT_TRUE(ListedInFront(AtDebug, "CXMLDebugWnd", Under)) << Under;
}
