// The console's log-on events: refusal reasons, blocked accounts, the notice, the lobby's
// answers, and the UI and engine console states they leave.
#include "LoginTestSupport.h"
#include "UnParamStack.h"

TEST_F(FLoginTest, RefusalReasonsComposeTheirMessagesAndReturnToTheLogOnScreen) {
    struct FCase {
        DWORD Reason;
        const char* Line;  // "" when the reason has no text: the return notice stays
        UBOOL bReturns;
    };
    const FCase Cases[] = {
        {1, "msg 448", 1},
        {2, "msg 449 msg 450", 1},
        {3, "msg 449 msg 450", 1},
        {4, "msg 461 msg 462 msg 463", 1},
        {14, "msg 461 msg 462 msg 463", 1},
        {5, "msg 453 msg 454", 1},
        {18, "msg 458 msg 459 msg 460", 1},
        {21, "msg 461", 1},
        {22, "msg 621", 1},
        {30, "msg 756", 1},
        {31, "msg 1243", 0},
        {35, "msg 1407", 1},
        {0, "", 1},
        {23, "", 1},
        {34, "", 1},
        {36, "", 1},
        {0xFFFFFFFF, "", 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Reason);
        Console->SetUIState(TEXT("EulaMsgState"));
        Console->SetState(Q5CONSOLE_Waiting);
        Line->SetMessage(94);
        Net->ClearRequests();
        Console->RefuseLogOn(C.Reason);
        EXPECT_EQ(ToUtf8(Console->MakeRefuseLogOnText(C.Reason)), C.Line);
        if (C.bReturns) {
            EXPECT_EQ(UIState(), "LOGINSTATE");
            EXPECT_EQ(Console->GetState(), Q5CONSOLE_LogOn);
            EXPECT_EQ(Net->CountRequests(TEXT("NetCloseConnection")), 1);
            EXPECT_EQ(LineText(), *C.Line ? C.Line : "The connection to the server was closed.");
        } else {
            EXPECT_EQ(UIState(), "EULAMSGSTATE");
            EXPECT_EQ(Console->GetState(), Q5CONSOLE_Waiting);
            EXPECT_EQ(Net->CountRequests(TEXT("NetCloseConnection")), 0);
            EXPECT_EQ(LineText(), C.Line);
        }
    }
}

TEST_F(FLoginTest, ARefusalRewindsAGMServerChange) {
    Console->BeginGMChangeServer(9, 1.f, 2.f, 3.f);
    Console->SetGMChangeServerState(2);
    Console->SetGMChangeServerState(3);
    Console->RefuseLogOn(1);
    EXPECT_EQ(Console->m_GMChangeServerID, 0);
    EXPECT_EQ(Console->m_GMChangeServerState, 1);
}

TEST_F(FLoginTest, BlockFlagsShowTheFirstListedFlagsMessage) {
    struct FCase {
        INT Flags;
        INT Message;  // -1: none
    };
    const FCase Cases[] = {
        {0x30, 1808},      {0x20, 1808},      {0x10, 1804},     {0x100000 | 0x1, 1806}, {0x200000, 1807},
        {0x80000, 1805},   {0x400000, 1809},  {0x40000, 1796},  {0x1, 428},             {0x2, 429},
        {0x4, 430},        {0x8, 431},        {0x40, 434},      {0x80, 435},            {0x100, 436},
        {0x200, 437},      {0x400, 438},      {0x800, 439},     {0x1000, 440},          {0x2000, 441},
        {0x4000, 442},     {0x8000, 443},     {0x10000, 437},   {0x20000, 437},         {0, -1},
        {0x800000, -1},    {0x3 , 428},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Flags);
        EXPECT_EQ(ZConsoleWnd::GetBlockedAccountMessage(C.Flags), C.Message);
        Console->SetUIState(TEXT("ServerListState"));
        Console->BlockedAccount(C.Flags);
        EXPECT_EQ(UIState(), "LOGINSTATE");
        EXPECT_EQ(Console->GetState(), Q5CONSOLE_LogOn);
        EXPECT_EQ(LineText(), C.Message < 0 ? "The connection to the server was closed."
                                            : "msg " + std::to_string(C.Message));
    }
}

TEST_F(FLoginTest, TheBlockTextGoesIntoTheFirstPlaceAsText) {
    struct FCase {
        const char* Name;
        const TCHAR* Part444;
        const TCHAR* Text;
        const char* Line;
    };
    const FCase Cases[] = {
        {"the server's text fills the place", TEXT("Blocked: %s"), TEXT("until May"),
         "Blocked: until May msg 445 msg 446 msg 447"},
        {"directives in the server's text stay as written", TEXT("Blocked: %s"), TEXT("%s %d %n"),
         "Blocked: %s %d %n msg 445 msg 446 msg 447"},
        {"a second directive in the data is not filled", TEXT("%s and %s"), TEXT("x"), "x and %s msg 445 msg 446 msg 447"},
        {"data without a place shows the data", TEXT("Blocked."), TEXT("x"), "Blocked. msg 445 msg 446 msg 447"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        LoadTexts(C.Part444);
        Console->BlockedAccountWithMsg(C.Text);
        EXPECT_EQ(UIState(), "LOGINSTATE");
        EXPECT_EQ(LineText(), C.Line);
    }
    // An empty text only returns to the log-on screen.
    Console->BlockedAccountWithMsg(TEXT(""));
    EXPECT_EQ(LineText(), "The connection to the server was closed.");
}

TEST_F(FLoginTest, ALongBlockTextIsCutToTheLine) {
    LoadTexts(TEXT("%s"));
    FString Long;
    for (INT i = 0; i < 1000; i++) Long += TEXT("w");
    Console->BlockedAccountWithMsg(*Long);
    EXPECT_EQ(Line->GetShownText().Len(), 255);
}

TEST_F(FLoginTest, TheNoticeLeadsToLicenceAnnouncementOrServerList) {
    struct FCase {
        const char* Name;
        const TCHAR* Licence;
        INT Language;
        INT bTestServer;
        const char* State;
        const char* PageText;   // the licence page's text
        INT EulaFlags, AnnounceFlags;
        INT ServerListRequests;
    };
    const FCase Cases[] = {
        {"licence", TEXT("Be nice."), LANG_English, 0, "EULAMSGSTATE", "Be nice.", 5, 0, 0},
        {"test-server licence", TEXT("Be nice."), LANG_English, 1, "EULAMSGSTATE", "Test rules.", 5, 0, 0},
        {"Chinese client without licence", TEXT(""), LANG_Chinese, 0, "CHINAWARNMSGSTATE", "", 0, 5, 0},
        {"no licence", TEXT(""), LANG_English, 0, "SERVERLISTSTATE", "", 0, 0, 1},
    };
    DWORD Mask[4] = {0x1, 0x0, 0x80000000, 0x2};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        RebuildRoot(C.Language);
        Console->CardKeyLoginStart(1, 2);
        GQ5GameData.LicenceText = C.Licence;
        GQ5GameData.LicenceText2 = TEXT("Test rules.");
        const INT SavedTestServer = GQ5TestServer;
        GQ5TestServer = C.bTestServer;
        Console->SetServerMask(nullptr);
        Q5ParamStack Stack(10);
        Stack.PushBack(5);
        Stack.PushBack((void*)Mask);
        Console->ReceiveNotice(&Stack);
        GQ5TestServer = SavedTestServer;
        EXPECT_EQ(UIState(), C.State);
        EXPECT_FALSE(Auth->IsCardKeyMode());
        EXPECT_EQ(ToUtf8(Eula->GetInfoWnd()->GetText()), C.PageText);
        EXPECT_EQ(Eula->GetNoticeFlags(), C.EulaFlags);
        if (Announce) { EXPECT_EQ(Announce->GetNoticeFlags(), C.AnnounceFlags); }
        EXPECT_EQ(Net->CountRequests(TEXT("NetRequestServerList")), C.ServerListRequests);
        for (INT i = 0; i < 4; i++) { EXPECT_EQ(Console->m_ServerMask[i], Mask[i]) << i; }
        if (*C.PageText) { EXPECT_TRUE(Eula->HasFocus()); }
    }
    GQ5GameData.LicenceText.Empty();
    GQ5GameData.LicenceText2.Empty();
}

TEST_F(FLoginTest, ANoticeWithoutAMaskClearsIt) {
    DWORD Old[4] = {1, 2, 3, 4};
    Console->SetServerMask(Old);
    Q5ParamStack Stack(10);
    Stack.PushBack(0);
    Stack.PushBack((void*)nullptr);
    Console->ReceiveNotice(&Stack);
    for (DWORD Word : Console->m_ServerMask) { EXPECT_EQ(Word, 0u); }
}

TEST_F(FLoginTest, ANoticeDuringAGMServerChangeOnlyAdvancesIt) {
    GQ5GameData.LicenceText = TEXT("Be nice.");
    Console->BeginGMChangeServer(9, 0.f, 0.f, 0.f);
    Console->SetGMChangeServerState(2);
    Console->SetGMChangeServerState(3);
    Console->ReceiveNotice(nullptr);
    EXPECT_EQ(Console->m_GMChangeServerState, 4);
    EXPECT_EQ(UIState(), "LOGINSTATE");
    EXPECT_TRUE(Eula->GetInfoWnd()->GetText().IsEmpty());
    Console->EndGMChangeServer();
    GQ5GameData.LicenceText.Empty();
}

TEST_F(FLoginTest, LobbyAnswers) {
    struct FCase {
        const char* Name;
        INT bCreate;  // 0 AcceptNewCharacter, 1 AcceptCharacterCreate
        INT Flag;
        INT Result;
        const char* State;
        INT ConsoleState;
        const char* Line;
    };
    const FCase Cases[] = {
        {"new character accepted", 0, 1, 0, "CHARACTERCREATESTATE", Q5CONSOLE_CharacterCreate, "msg 94"},
        {"new character refused stays in the lobby", 0, 0, 1, "CHARACTERSELECTSTATE", Q5CONSOLE_CharacterSelect, "msg 128"},
        {"character created", 1, 1, 0, "CHARACTERSELECTSTATE", Q5CONSOLE_Waiting, "msg 94"},
        {"creation refused", 1, 0, 1, "CHARACTERSELECTSTATE", Q5CONSOLE_Waiting, "msg 128"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Console->SetUIState(TEXT("CharacterSelectState"));
        Console->SetState(Q5CONSOLE_Waiting);
        Line->SetMessage(94);
        const INT Result = C.bCreate ? Console->AcceptCharacterCreate(C.Flag) : Console->AcceptNewCharacter(C.Flag);
        EXPECT_EQ(Result, C.Result);
        EXPECT_EQ(UIState(), C.State);
        EXPECT_EQ(Console->GetState(), C.ConsoleState);
        EXPECT_EQ(LineText(), C.Line);
    }
}

TEST_F(FLoginTest, GameStartEntersTheGameAtTheChosenResolution) {
    UViewport* Viewport = Engine->Client->GetViewport(0);
    const INT SavedX = GTOVScreenX, SavedY = GTOVScreenY;
    GTOVScreenX = Viewport->SizeX + 256;
    GTOVScreenY = Viewport->SizeY;
    Console->AcceptGameStart(0);
    EXPECT_EQ(Net->CountRequests(TEXT("NetManorList")), 1);
    EXPECT_EQ(UIState(), "GAMINGSTATE");
    EXPECT_EQ(Console->GetState(), Q5CONSOLE_InGame);
    EXPECT_EQ(Viewport->SizeX, GTOVScreenX);
    // A refused mode change leaves the screen size as it was.
    Engine->GRenDev->bRefuseSetRes = 1;
    GTOVScreenX = Viewport->SizeX + 128;
    const INT Wanted = GTOVScreenX;
    Console->AcceptGameStart(0);
    EXPECT_EQ(GTOVScreenX, Wanted);
    Engine->GRenDev->bRefuseSetRes = 0;
    GTOVScreenX = SavedX;
    GTOVScreenY = SavedY;
}

TEST_F(FLoginTest, ReadBacksComeFromTheNetworkHandler) {
    Console->RequestAuthLogin(TEXT("hero"), TEXT("pw"), 77);
    EXPECT_EQ(Text(Console->GetUserAccount().Get()), "hero");
    EXPECT_EQ(Text(Console->GetUserPassword().Get()), "pw");
    EXPECT_EQ(Console->GetUserOneTimePassword(), 77);
}
