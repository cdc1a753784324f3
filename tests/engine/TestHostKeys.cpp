// velpane-host pressing a key of the sample key bindings, played by host/demo/keys.scenario:
// Alt+O is bound to "ShowOptionWindow" in every state, which shows the hidden options window
// ("OptionWnd", at the top right); the second press hides it again.
#include "HostRunSupport.h"

namespace {

class HostKeys : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("keys.scenario");
    }
};

}  // namespace

TEST_F(HostKeys, ABoundKeyOpensItsWindowAndTheSecondPressClosesIt) {
    const FHostRun R = RunTourRow("keys");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Before = Load("keys-01-before.png"), Open = Load("keys-02-open.png"),
                       Closed = Load("keys-03-closed.png");
    ASSERT_EQ(Before.Width, 1024);
    ASSERT_EQ(Open.Width, Before.Width);
    ASSERT_EQ(Closed.Width, Before.Width);
    // The window's body over the sky and ground (the window spans 704-1004 x 100-556).
    const FHostArea Body{720, 140, 260, 380};
    EXPECT_GT(Changed(Before, Open, Body), 0.5);
    EXPECT_GT(Changed(Open, Closed, Body), 0.5);
    EXPECT_LT(Changed(Before, Closed, Body), 0.01);
}
