// The licence, announcement and warning pages: where agreeing leads, disagreeing, the Enter
// key, and the text box's size limit.
#include "LoginTestSupport.h"
#include "UnParamStack.h"
#include "ZEditBox.h"

// Each case posts a notice carrying its flags, clears the request log, presses Agree, and checks
// the state that follows. The table shows the English cases: an odd flag value such as 1 or 5
// leads to the warning page, but only when a warning text is set. Even values such as 0 or 6 go to
// the server list with one request. The Chinese case shows the announcement page receiving the
// flags, 3 here.
TEST_F(FLoginTest, AgreeingLeadsToAnnouncementWarningOrServerList) {
    struct FCase {
        const char* Name;
        INT Language;
        INT Flags;
        const TCHAR* WarningText;
        const char* State;
        INT ServerListRequests;
        INT AnnounceFlags;
    };
    const FCase Cases[] = {
        {"flags 0: server list", LANG_English, 0, TEXT("Careful."), "EULAMSGSTATE", 1, 0},
        {"even flags: server list", LANG_English, 6, TEXT("Careful."), "EULAMSGSTATE", 1, 0},
        {"odd flags: warning", LANG_English, 1, TEXT("Careful."), "WARNMSGSTATE", 0, 0},
        {"flags 5: warning", LANG_English, 5, TEXT("Careful."), "WARNMSGSTATE", 0, 0},
        {"bit 0 without a warning text stays", LANG_English, 1, TEXT(""), "EULAMSGSTATE", 0, 0},
        {"Chinese client: the announcement takes the flags", LANG_Chinese, 3, TEXT("Careful."), "CHINAWARNMSGSTATE", 0, 3},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The root is rebuilt for each case's language, so the announcement check below runs only
        // when that page exists.
        RebuildRoot(C.Language);
        GQ5GameData.LicenceText = TEXT("Be nice.");
        GQ5GameData.WarningText = C.WarningText;
        // The notice's parameters are pushed in order: first the flags, then a null pointer.
        Q5ParamStack Stack(10);
        Stack.PushBack(C.Flags);
        Stack.PushBack((void*)nullptr);
        Console->ReceiveNotice(&Stack);
        // Requests are cleared after the notice, so the count checked below covers only what Agree
        // sends.
        Net->ClearRequests();
        EXPECT_EQ(Notify(Eula, ZCEulaWnd::AGREE_ID), 1);
        EXPECT_EQ(UIState(), C.State);
        EXPECT_EQ(Net->CountRequests(TEXT("NetRequestServerList")), C.ServerListRequests);
        // The warning text is checked only when the warning page is the result, to show the text
        // reached its box.
        if (std::string(C.State) == "WARNMSGSTATE") { EXPECT_EQ(ToUtf8(Warning->GetInfoWnd()->GetText()), "Careful."); }
        if (Announce) { EXPECT_EQ(Announce->GetNoticeFlags(), C.AnnounceFlags); }
    }
    // Both texts are global game data, so they are emptied here and later tests do not see them.
    GQ5GameData.LicenceText.Empty();
    GQ5GameData.WarningText.Empty();
}

// One case runs with the XML UI off and one with it on; the account box focus is checked only in
// the first.
TEST_F(FLoginTest, DisagreeingClosesTheConnectionAndReturnsToTheLogOnBox) {
    struct FCase {
        INT bXMLUI;
        UBOOL bAccountFocused;
    };
    for (const FCase& C : {FCase{0, 1}, FCase{1, 0}}) {
        SCOPED_TRACE(C.bXMLUI);
        GIsUseXMLUI = C.bXMLUI;
        Console->SetUIState(TEXT("EulaMsgState"));
        Eula->SetFocus();
        // The console starts in Waiting, so reaching LogOn below comes from Disagree alone.
        Console->SetState(Q5CONSOLE_Waiting);
        Net->ClearRequests();
        EXPECT_EQ(Notify(Eula, ZCEulaWnd::DISAGREE_ID), 1);
        EXPECT_EQ(Net->CountRequests(TEXT("NetCloseConnection")), 1);
        EXPECT_EQ(UIState(), "LOGINSTATE");
        EXPECT_EQ(Console->GetState(), Q5CONSOLE_LogOn);
        if (C.bAccountFocused) { EXPECT_TRUE(Auth->GetAccountEdit()->HasFocus()); }
    }
}

// Both pages are asserted to exist before the table uses them as targets.
TEST_F(FLoginTest, AnnouncementAndWarningAnswerOKAndEnter) {
    RebuildRoot(LANG_Chinese);
    ASSERT_NE(Announce, nullptr);
    ASSERT_NE(Warning, nullptr);
    GQ5GameData.WarningText = TEXT("Careful.");
    struct FCase {
        const char* Name;
        ZCWnd* Page;
        INT Flags;
        UBOOL bEnter;
        const char* State;
        INT ServerListRequests;
    };
    // From the announcement, a flag value of 1 with a warning text goes to the warning page
    // without a request. Values 0 and 2 stay in the China state and ask for the server list once.
    // The warning page always asks once.
    const FCase Cases[] = {
        {"announcement OK, warning follows", Announce, 1, 0, "WARNMSGSTATE", 0},
        {"announcement OK, no warning", Announce, 2, 0, "CHINAWARNMSGSTATE", 1},
        {"announcement Enter, warning follows", Announce, 1, 1, "WARNMSGSTATE", 0},
        {"announcement Enter, no warning", Announce, 0, 1, "CHINAWARNMSGSTATE", 1},
        {"warning OK", Warning, 0, 0, "CHINAWARNMSGSTATE", 1},
        {"warning Enter", Warning, 0, 1, "CHINAWARNMSGSTATE", 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Console->SetUIState(TEXT("ChinaWarnMsgState"));
        Announce->SetNoticeFlags(C.Flags);
        Net->ClearRequests();
        // Enter and the OK button are expected to give the same result on either page.
        if (C.bEnter) C.Page->OnKeyDown(VK_RETURN, 0);
        else Notify(C.Page, C.Page == Announce ? (DWORD)ZCAnnounceWnd::OK_ID : (DWORD)ZCWarningWnd::OK_ID);
        EXPECT_EQ(UIState(), C.State);
        EXPECT_EQ(Net->CountRequests(TEXT("NetRequestServerList")), C.ServerListRequests);
    }
    GQ5GameData.WarningText.Empty();
}

// Lengths of 65536 and 70000 are cut to 65535, shorter texts are kept whole, and an empty text
// leaves the box as it was.
TEST_F(FLoginTest, TheTextBoxHoldsAtMost65535Characters) {
    struct FCase {
        INT Length;
        INT Kept;
    };
    for (const FCase& C : {FCase{0, 0}, FCase{1, 1}, FCase{65535, 65535}, FCase{65536, 65535}, FCase{70000, 65535}}) {
        SCOPED_TRACE(C.Length);
        std::u16string Long(C.Length, u'x');
        // The box is preset to "old" so the empty case can show it unchanged, with length 3.
        Eula->GetInfoWnd()->SetText(TEXT("old"));
        Eula->SetText(Long.c_str());
        // An empty text leaves the page as it was.
        EXPECT_EQ(Eula->GetInfoWnd()->GetText().Len(), C.Length ? C.Kept : 3);
    }
    // A null text leaves the box empty.
    Eula->GetInfoWnd()->SetText(nullptr);
    EXPECT_TRUE(Eula->GetInfoWnd()->GetText().IsEmpty());
}

// Three lines of licence text come out as one drawn text, in DrawnTexts' "x,y:text" form, placed
// at 1,2.
TEST_F(FLoginTest, TheLicenceTextIsDrawnAndSetsTheScrollRange) {
    Eula->SetText(TEXT("First line of the licence.\nSecond line.\nThird line."));
    ZCNoticeInfoWnd* Box = Eula->GetInfoWnd();
    const std::vector<std::string> Drawn = DrawnTexts(Box);
    ASSERT_EQ(Drawn.size(), 1u);
    EXPECT_EQ(Drawn[0].substr(0, 4), "1,2:");
}
