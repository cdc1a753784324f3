// The log-on screen and the key bindings: the commands that press the licence and announcement
// pages' OK buttons, and typing on the log-on screen, which goes to the account box.
#include "LoginTestSupport.h"
#include "UnParamStack.h"
#include "ZEditBox.h"
#include "ZShortcutManager.h"

namespace {

INT RunKeyCommand(ZConsoleWnd* Console, const TCHAR* Command) {
    FShortcutCommand Binding;
    Binding.Command = Command;
    return Console->ExecuteShortcutCommand(Binding);
}

}  // namespace

// A shown page's OK runs with the click sound (sound 0) as if clicked; a hidden page takes the
// key and does nothing.
TEST_F(FLoginTest, KeyCommandsPressTheOKButtonsOfShownPages) {
    RebuildRoot(LANG_Chinese);
    ASSERT_NE(Announce, nullptr);
    GQ5GameData.LicenceText = TEXT("Be nice.");
    const FString Click = FString::Printf(TEXT("PlaySound(%s)"), ZConsoleWnd::GetConsoleSoundName(0));
    const struct {
        const char* Why;
        const TCHAR* Command;
        const TCHAR* State;      // shows the page, or another page
        const char* NewState;
        INT ServerListRequests;
        INT Clicks;
    } Cases[] = {
        // On the Chinese client agreeing leads to the announcement; its OK to the server list.
        {"the licence page shown", TEXT("EulaWndOKButton"), TEXT("EulaMsgState"), "CHINAWARNMSGSTATE", 0, 1},
        {"the licence page hidden", TEXT("EulaWndOKButton"), TEXT("LoginState"), "LOGINSTATE", 0, 0},
        {"the announcement shown", TEXT("ChinaWarnMsgOKButton"), TEXT("ChinaWarnMsgState"), "CHINAWARNMSGSTATE", 1, 1},
        {"the announcement hidden", TEXT("ChinaWarnMsgOKButton"), TEXT("EulaMsgState"), "EULAMSGSTATE", 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Q5ParamStack Stack(10);
        Stack.PushBack(0);
        Stack.PushBack((void*)nullptr);
        Console->ReceiveNotice(&Stack);
        Console->SetUIState(C.State);
        Net->ClearRequests();
        Engine->Client->Calls.Empty();
        EXPECT_EQ(RunKeyCommand(Console, C.Command), 1);
        EXPECT_EQ(UIState(), C.NewState);
        EXPECT_EQ(Net->CountRequests(TEXT("NetRequestServerList")), C.ServerListRequests);
        INT Clicks = 0;
        for (const FString& Call : Engine->Client->Calls) Clicks += Call.ExactEquals(Click) ? 1 : 0;
        EXPECT_EQ(Clicks, C.Clicks);
    }
    GQ5GameData.LicenceText.Empty();
}

// A typed key on the log-on screen puts the focus in the account box when no text field has
// it; the key bindings are still looked up.
TEST_F(FLoginTest, TypingOnTheLogOnScreenGoesToTheAccountBox) {
    Console->SetUIState(TEXT("LoginState"));
    Console->GetShortcutManager()->SetCommand(TEXT("ShowHelp"), 'H', 0, 0, TEXT(""));
    if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
    ASSERT_FALSE(Auth->GetAccountEdit()->HasFocus());
    EXPECT_EQ(Console->HandleKeyboardInput('H', 0), 1);
    EXPECT_TRUE(Auth->GetAccountEdit()->HasFocus());
    // The password box being typed in keeps the focus, and the key.
    Auth->GetPasswordEdit()->SetFocus();
    EXPECT_EQ(Console->HandleKeyboardInput('H', 0), 0);
    EXPECT_TRUE(Auth->GetPasswordEdit()->HasFocus());
}
