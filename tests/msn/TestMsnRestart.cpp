// A restart confirmed in the system menu signs the messenger out and hides its window, so the
// next character starts from the sign-in panel with no conversation of the last one open.
#include "MsnWndTestSupport.h"
#include "WinMessages.h"
#include "WinSock.h"
#include "ZConsole.h"
#include "ZGameMenuWnds.h"
#include "ZGaraDialogBox.h"

namespace {

class MsnRestartTest : public FMsnWndTest {};

TEST_F(MsnRestartTest, AConfirmedRestartSignsTheMessengerOutAndHidesIt) {
    ZCSystemMenuWnd* System = dynamic_cast<ZCSystemMenuWnd*>(Root()->GetWnd(CWND_SystemMenu));
    ASSERT_NE(System, nullptr);
    ASSERT_TRUE(SignIn("wanderer"));
    Frame->ShowWindow();
    System->ShowWindow();
    System->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ZCSystemMenuWnd::RESTART_ID, 0);
    ZCGaraDialogBox* Question = Console->m_pGaraDialogBox1;
    ASSERT_TRUE(Question && Question->IsShowWindow());
    // Asking alone changes nothing.
    EXPECT_TRUE(Panel->IsSignedIn());
    EXPECT_TRUE(Frame->IsShowWindow());
    Question->OnOKBtnClick();
    EXPECT_FALSE(Frame->IsShowWindow());
    EXPECT_FALSE(System->IsShowWindow());
    // The sign-out runs on: the service's answers end it.
    ASSERT_TRUE(Pump([&] { return !Panel->IsSignedIn(); }));
    EXPECT_TRUE(Panel->IsFriendTreeEmpty());
    EXPECT_EQ(ToUtf8(Frame->GetMsnStatus()), "");
    EXPECT_TRUE(Pump([] { return PlatformGetOpenSocketCount() == 0; })) << PlatformGetOpenSocketCount() << " connections open";
}

}  // namespace
