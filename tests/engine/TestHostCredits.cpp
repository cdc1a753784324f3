// velpane-host playing host/demo/credits.scenario: the log-on screen's Credits button starts
// the staff credits; the first page stands in the middle of the screen, a click turns to the
// second page at the top left, and clicking past the last page returns to the log-on screen.
#include "HostRunSupport.h"

namespace {

class HostCredits : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("credits.scenario");
    }
};

// host/demo/credits-escape.scenario: Escape in the credits, with the sample key bindings
// loaded (a binding takes its key before the focused window).
class HostCreditsEscape : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("credits-escape.scenario");
    }
};

}  // namespace

TEST_F(HostCredits, TheCreditsShowTheirPagesAndReturnToTheLogOnScreen) {
    const FHostRun R = RunTourRow("credits");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    // The credits' own font was taken (a refused font draws nothing).
    EXPECT_EQ(R.Output.find("CreditFont.gly refused"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("Credits: page file"), std::string::npos) << R.Output;

    const FHostPicture First = Load("credits-01-first.png"), Second = Load("credits-02-second.png"),
                       LogOn = Load("credits-03-logon.png");
    ASSERT_EQ(First.Height, 768);
    ASSERT_EQ(Second.Height, 768);
    ASSERT_EQ(LogOn.Height, 768);
    // The first page's lines stand in the middle, the second page's at the top left: each
    // area holds text (many colours over the smooth background) in one picture only.
    const FHostArea Middle{400, 100, 224, 170}, TopLeft{20, 25, 260, 130};
    EXPECT_GT(Colours(First, Middle), 24u);
    EXPECT_GT(Colours(Second, TopLeft), 24u);
    EXPECT_GT(Changed(First, Second, Middle), 0.02);
    EXPECT_GT(Changed(First, Second, TopLeft), 0.02);
    // Past the last page the log-on screen is back: nothing like the credits' pictures.
    EXPECT_GT(Changed(First, LogOn, FHostArea{0, 0, 1024, 768}), 0.5);
}

TEST_F(HostCreditsEscape, EscapeLeavesTheCreditsForTheLogOnScreen) {
    const FHostRun R = RunTourRow("credits-escape");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Before = Load("credits-escape-01-logon.png"), Credits = Load("credits-escape-02-credits.png"),
                       After = Load("credits-escape-03-logon.png");
    ASSERT_EQ(Before.Height, 768);
    ASSERT_EQ(Credits.Height, 768);
    ASSERT_EQ(After.Height, 768);
    const FHostArea Screen{0, 0, 1024, 768};
    // The credits were on the screen, and Escape brought the log-on screen back as it was.
    EXPECT_GT(Changed(Before, Credits, Screen), 0.5);
    EXPECT_GT(Changed(Credits, After, Screen), 0.5);
    EXPECT_LT(Changed(Before, After, Screen), 0.02);
}
