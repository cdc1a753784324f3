// The log-on box: typing and sending the log-on, the refusals it shows, the resend guard,
// card-key answers and the box without the one-time password.
#include "LoginTestSupport.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZHtmlViewer.h"

TEST_F(FLoginTest, TypingAccountAndPasswordSendsTheLogOnAndWipesTheSecrets) {
    ASSERT_TRUE(Auth->GetAccountEdit()->HasFocus());
    Type(u"hero");
    Key(VK_TAB);
    ASSERT_TRUE(Auth->GetPasswordEdit()->HasFocus());
    Type(u"s3cret!");
    Key(VK_TAB);
    Type(u"123456");
    Key(VK_RETURN);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetAuthLogin(\"hero\", \"****\", ****)"}));
    EXPECT_EQ(Text(Net->NetGetPassword().Get()), "s3cret!");
    EXPECT_EQ(Net->NetGetOneTimeNumber(), 123456);
    // Handed over: the secrets are gone from the boxes, the account stays; nothing logged them.
    EXPECT_EQ(Text(Auth->GetPasswordEdit()->GetString()), "<null>");
    EXPECT_EQ(Text(Auth->GetOneTimePasswordEdit()->GetString()), "<null>");
    EXPECT_EQ(Text(Auth->GetAccountEdit()->GetString()), "hero");
    EXPECT_EQ(CountLogLines(TEXT("s3cret!")), 0);
    EXPECT_EQ(CountLogLines(TEXT("123456")), 0);
}

TEST_F(FLoginTest, EnterInThePasswordBoxLogsOnAndOtherCompletionsDoNot) {
    struct FCase {
        INT Value;
        INT Requests;
    };
    const FCase Cases[] = {{EBN_Complete, 1}, {EBN_EmptyEnter, 0}, {EBN_Up, 0}, {EBN_Down, 0}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Value);
        Auth->GetAccountEdit()->SetString(TEXT("hero"), 1);
        Auth->GetPasswordEdit()->SetString(TEXT("pw"), 1);
        Auth->OnTimer(ZCAuthWnd::RESEND_TIMER_ID);
        EXPECT_EQ(Notify(Auth, ZCAuthWnd::PASSWORD_EDIT_ID, C.Value), 1);
        EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), C.Requests);
        Net->ClearRequests();
        Auth->Clear();
    }
}

TEST_F(FLoginTest, LoginRefusalsShowTheirMessageAndSendNothing) {
    struct FCase {
        const char* Name;
        const TCHAR* Account;
        const TCHAR* Password;
        INT HandlerResult;
        const char* Line;
        INT Requests;
    };
    const FCase Cases[] = {
        {"empty account", nullptr, TEXT("pw"), 1, "msg 86", 0},
        {"empty password", TEXT("hero"), nullptr, 1, "msg 87", 0},
        {"the handler refuses the request", TEXT("hero"), TEXT("pw"), 0, "msg 90", 1},
        {"accepted", TEXT("hero"), TEXT("pw"), 1, "msg 94", 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        RebuildRoot(LANG_Korean);
        if (C.Account) Auth->GetAccountEdit()->SetString(C.Account, 1);
        if (C.Password) Auth->GetPasswordEdit()->SetString(C.Password, 1);
        Net->SetResult(TEXT("NetAuthLogin"), C.HandlerResult);
        Notify(Auth, ZCAuthWnd::LOGIN_BUTTON_ID);
        EXPECT_EQ(LineText(), C.Line);
        EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), C.Requests);
        // A refused request sets the guard all the same.
        EXPECT_EQ(Auth->GetResendGuard(), C.Requests);
    }
}

TEST_F(FLoginTest, OneRequestPerTimerTick) {
    auto Click = [&] {
        Auth->GetAccountEdit()->SetString(TEXT("hero"), 1);
        if (!Auth->GetPasswordEdit()->GetString()) Auth->GetPasswordEdit()->SetString(TEXT("pw"), 1);
        Notify(Auth, ZCAuthWnd::LOGIN_BUTTON_ID);
    };
    Click();
    Click();
    EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), 1);
    // The next tick of the box's one-second timer lets one more through, even after a success.
    Auth->OnTimer(ZCAuthWnd::RESEND_TIMER_ID);
    Click();
    Click();
    EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), 2);
    // Another timer's tick does not.
    Auth->OnTimer(0x1234);
    Click();
    EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), 2);
}

TEST_F(FLoginTest, CardKeyAnswersAreFourDigitsOrMinusOne) {
    struct FCase {
        const TCHAR* Answer;
        const char* Sent;  // the answer the handler saw, "" when nothing went out
        const char* Line;
    };
    const FCase Cases[] = {
        {TEXT("4321"), "4321", "msg 94"},  {TEXT("0123"), "123", "msg 94"}, {TEXT("123"), "-1", "msg 94"},
        {TEXT("12345"), "-1", "msg 94"},   {TEXT("12a4"), "-1", "msg 94"},  {TEXT(" 123"), "-1", "msg 94"},
        {nullptr, "", "msg 1236"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Sent);
        RebuildRoot(LANG_Korean);
        Auth->GetAccountEdit()->SetString(TEXT("ignored"), 1);
        Console->CardKeyLoginStart(77, 15);
        EXPECT_TRUE(Auth->IsCardKeyMode());
        EXPECT_FALSE(Auth->GetAccountEdit()->IsShowWindow());
        EXPECT_TRUE(Auth->GetPasswordEdit()->HasFocus());
        if (C.Answer) Auth->GetPasswordEdit()->SetString(C.Answer, 1);
        Notify(Auth, ZCAuthWnd::LOGIN_BUTTON_ID);
        EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), 0);
        const FNetRequest* Sent = Net->FindLastRequest(TEXT("NetAuthCardKeyLogin"));
        if (*C.Sent) {
            ASSERT_NE(Sent, nullptr);
            EXPECT_EQ(Sent->GetInt(0), 77);
            EXPECT_EQ(std::to_string(Sent->GetInt(1)), C.Sent);
            // The answer is wiped from its box once handed over.
            EXPECT_EQ(Text(Auth->GetPasswordEdit()->GetString()), "<null>");
        } else {
            EXPECT_EQ(Sent, nullptr);
        }
        EXPECT_EQ(LineText(), C.Line);
    }
}

TEST_F(FLoginTest, CardKeyPromptReplacesTheLabelsAndANoticeEndsCardKeyMode) {
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n1237\tCard number $s1\tNone\tNone\t0\tFFFFFFFF\n"),
                                TEXT("login test"));
    const std::vector<std::string> Labels = DrawnTexts(Auth);
    ASSERT_EQ(Labels.size(), 3u);
    Console->CardKeyLoginStart(3, 42);
    EXPECT_EQ(DrawnTexts(Auth), (std::vector<std::string>{"30,23:Card number 42"}));
    // The notice that follows the card-key log-on sends the box back to normal mode.
    Console->ReceiveNotice(nullptr);
    EXPECT_FALSE(Auth->IsCardKeyMode());
    EXPECT_EQ(Auth->GetCardKeyIndex(), 0);
    EXPECT_EQ(Auth->GetCardKeyNumber(), 0);
    EXPECT_EQ(DrawnTexts(Auth), Labels);
}

TEST_F(FLoginTest, WithoutTheOneTimePasswordTheBoxIsSmaller) {
    struct FCase {
        INT Language;
        INT ButtonY;
        UBOOL bOTPShown;
        size_t Labels;
    };
    const FCase Cases[] = {{LANG_Korean, 92, 1, 3}, {LANG_English, 72, 0, 2}, {LANG_Japanese, 72, 0, 2}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Language);
        RebuildRoot(C.Language);
        EXPECT_EQ(Auth->UsesOneTimePassword(), C.bOTPShown);
        EXPECT_EQ(Auth->GetLoginButton()->GetWindowRect().Y - Auth->GetWindowRect().Y, C.ButtonY);
        EXPECT_EQ(Auth->GetExitButton()->GetWindowRect().Y - Auth->GetWindowRect().Y, C.ButtonY);
        EXPECT_EQ(Auth->GetOneTimePasswordEdit()->IsShowWindow(), C.bOTPShown);
        EXPECT_EQ(Auth->GetHelpButton()->IsShowWindow(), C.bOTPShown);
        EXPECT_EQ(DrawnTexts(Auth).size(), C.Labels);
        // A hidden one-time-password box sends 0.
        Auth->GetAccountEdit()->SetString(TEXT("hero"), 1);
        Auth->GetPasswordEdit()->SetString(TEXT("pw"), 1);
        Notify(Auth, ZCAuthWnd::LOGIN_BUTTON_ID);
        ASSERT_NE(Net->FindLastRequest(TEXT("NetAuthLogin")), nullptr);
        EXPECT_EQ(Net->NetGetOneTimeNumber(), 0);
    }
}

TEST_F(FLoginTest, LabelsEndAtTheSameEdge) {
    for (const std::string& Drawn : DrawnTexts(Auth)) {
        const INT X = std::stoi(Drawn);
        const std::string Label = Drawn.substr(Drawn.find(':') + 1);
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *FString(Label == "Account" ? TEXT("Account") : Label == "Password" ? TEXT("Password") : TEXT("One-time")));
        EXPECT_EQ(X + Size.Width, ZCAuthWnd::LABEL_RIGHT_X) << Drawn;
    }
}

// The help icon opens the one-time password's page from the pages folder in the help viewer,
// shown and centred on the screen; without the page the viewer still opens, empty.
TEST_F(FLoginTest, TheHelpIconOpensTheOneTimePasswordPageCentred) {
    struct FCase {
        const char* Why;
        const char* PageFile;  // written into the test's game folder, or none
        UBOOL bLoaded;
    };
    const FCase Cases[] = {
        {"the page in the pages folder", "Q5text/help_OTP.html", 1},
        {"no page", nullptr, 0},
        {"a page of that name elsewhere is not read", "System/help_OTP.html", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        std::error_code Ec;
        std::filesystem::remove(GamePath("Q5text/help_OTP.html"), Ec);
        if (C.PageFile) WriteGameBytes(C.PageFile, PageFileBytes("<html><body>Six digits.</body></html>"));
        RebuildRoot(LANG_Korean);
        ZCNPCHtmlViewer* Help = dynamic_cast<ZCNPCHtmlViewer*>(Root()->GetWnd(CWND_HelpHtmlViewer));
        ASSERT_NE(Help, nullptr);
        ASSERT_NE(Help->GetViewer(), nullptr);
        EXPECT_FALSE(Help->IsShowWindow());
        Notify(Auth, ZCAuthWnd::OTP_HELP_ID);
        EXPECT_TRUE(Help->IsShowWindow());
        EXPECT_EQ(Help->GetViewer()->IsLoaded(), C.bLoaded);
        const ZCRect R = Help->GetWindowRect();
        EXPECT_EQ((INT)(R.X + R.Width / 2), GTOVScreenX / 2);
        EXPECT_EQ((INT)(R.Y + R.Height / 2), GTOVScreenY / 2);
        // Centred once, then free to move.
        EXPECT_FALSE(Help->IsAnchored());
    }
}
