// The log-on road of the console window: requests through the recording network handler,
// the server's answers as console events, and the console and UI states they leave.
#include <algorithm>

#include "GameData.h"
#include "ReplayManager.h"
#include "TestConsoleSupport.h"
#include "UnClient.h"
#include "UnConfig.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

// Texts of the test's game data: "msg N" for system message N.
const TCHAR* const LogonTestStrings = TEXT("id\ttext\n461\tAges 15 and up\n462\tAll ages\n");

FString LogonTestMessages() {
    FString Rows = TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n");
    for (INT Id : {0, 77, 79, 80, 88, 89, 128, 204, 306, 540, 541, 1882})
        Rows += FString::Printf(TEXT("%d\tmsg %d\tNone\tNone\t0\tFFFFFFFF\n"), Id, Id);
    return Rows;
}

}  // namespace

class FConsoleLogonTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        Net = Engine->NetworkHandler;
        ASSERT_NE(Net, nullptr);
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemStrings(LogonTestStrings, TEXT("test"));
        GQ5GameData.ParseSystemMsgs(LogonTestMessages(), TEXT("test"));
        Net->ClearRequests();
        Console->Calls.Empty();
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        for (INT Id : {2, 15, 43}) Console->RegisterUIEvent(Id, Script);
        EventLog().clear();
    }
    void TearDown() override {
        Engine->ReplayManager = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }

    // The requests the handler saw since the last call, as "NetX(args)".
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> Out;
        for (const FNetRequest& R : Net->Requests) Out.push_back(ToUtf8(R.Describe()));
        Net->ClearRequests();
        return Out;
    }
    // The engine-side calls (console state, camera) since the last call.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> Out;
        for (const FString& C : Console->Calls) Out.push_back(ToUtf8(C));
        Console->Calls.Empty();
        return Out;
    }
    std::string UIState() { return ToUtf8(Console->GetUIState()); }
    // The message line's last text, "" when nothing was shown.
    std::string LoginMessage() { return ToUtf8(Console->m_LoginMessage); }
    INT CountEvents(const std::string& Text) {
        return (INT)std::count_if(EventLog().begin(), EventLog().end(),
                                  [&](const std::string& L) { return L.find(Text) != std::string::npos; });
    }
    INT CountLogLines(const TCHAR* Text) {
        INT N = 0;
        for (const FString& Line : appLogHistory())
            if (Line.InStr(Text) != INDEX_NONE) N++;
        return N;
    }
    // "[URL] Q5VersionCheck=<Value>" in the main configuration; null leaves the key out.
    void SetVersionCheckKey(const char* Value) {
        WriteGameFile("System/Q5.ini", Value ? std::string("[URL]\nQ5VersionCheck=") + Value + "\n" : "[URL]\nHost=\n");
        GConfig->Reset();
    }

    UQ5NetworkHandler* Net = nullptr;
    UUIScript* Script = nullptr;
};

// The road from the log-on screen into the game, one step after the other, with what each
// step asked of the server and the states it left.
TEST_F(FConsoleLogonTest, LogOnRoadFromAuthLoginToGameStart) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Console->RequestAuthLogin(TEXT("hero"), TEXT("s3cret!"), 0), 1);
    EXPECT_EQ(Console->RequestServerList(), 1);
    EXPECT_EQ(TakeRequests(), (V{"NetAuthLogin(\"hero\", \"****\", 0)", "NetRequestServerList()"}));
    // The server sees the password in full; no log line carries it.
    EXPECT_EQ(ToUtf8(Net->NetGetPassword().Get()), "s3cret!");
    EXPECT_EQ(CountLogLines(TEXT("s3cret!")), 0);
    // The card-key answers are secrets as well.
    EXPECT_EQ(Console->RequestAuthCardKeyLogin(4321, 8765), 1);
    EXPECT_EQ(TakeRequests(), (V{"NetAuthCardKeyLogin(****, ****)"}));
    EXPECT_EQ(CountLogLines(TEXT("4321")), 0);

    Console->ReceiveServerList(2);
    EXPECT_EQ(UIState(), "SERVERLISTSTATE");
    for (INT Id : {1, 2}) {
        Q5ParamStack Row(10);
        Row.PushBack(Id);
        Row.PushBack(TEXT("Server"));
        Console->AddServerList(&Row);
    }
    Console->EndServerList();

    Console->SetServerAgeLimitText(TEXT("Ages 15 and up"));
    EXPECT_EQ(Console->GetServerAgeLimit(), 1);
    EXPECT_EQ(CountEvents("S:OnEvent(15,stack,1,"), 1);
    EXPECT_EQ(Console->RequestServerLogin(2), 1);
    EXPECT_EQ(TakeRequests(), (V{"NetServerLogin(2)"}));

    User Character;
    Character.Name = TEXT("Aria");
    Console->AddCharacterInfo(Character);
    Console->EnterCharacterSelectState();
    EXPECT_EQ(UIState(), "CHARACTERSELECTSTATE");
    EXPECT_EQ(Console->GetState(), 4);
    EXPECT_EQ(TakeCalls(), (V{"MoveCameraByState(0, 4)", "SetState(4)"}));

    EXPECT_EQ(Console->RequestGameStart(1), 1);
    EXPECT_EQ(TakeRequests(), (V{"NetGameStart(1, 0, 0, 0, 0)"}));
    EXPECT_EQ(Console->GetState(), 1);
    EXPECT_EQ(UIState(), "LOADINGSTATE");
}

// A refused lobby request returns 0 and leaves the console where it was; an accepted one
// puts it in state 1 (waiting for the server).
TEST_F(FConsoleLogonTest, LobbyRequestsChangeStateOnlyWhenAccepted) {
    const INT CreateValues[ZConsoleWnd::CHARACTER_CREATE_VALUES] = {1, 2, 3};
    const struct {
        const char* Case;
        const TCHAR* NetOp;
        std::function<INT(ZConsoleWnd*)> Call;
        const char* UIStateAfter;  // when accepted
    } Cases[] = {
        {"game start", TEXT("NetGameStart"), [](ZConsoleWnd* C) { return C->RequestGameStart(0); }, "LOADINGSTATE"},
        {"delete", TEXT("NetCharacterDelete"), [](ZConsoleWnd* C) { return C->RequestCharacterDelete(0); },
         "CHARACTERSELECTSTATE"},
        {"restore", TEXT("NetCharacterRestore"), [](ZConsoleWnd* C) { return C->RequestCharacterRestore(0); },
         "CHARACTERSELECTSTATE"},
        {"create", TEXT("NetCharacterCreate"),
         [&](ZConsoleWnd* C) { return C->RequestCharacterCreate(TEXT("Aria"), CreateValues); },
         "CHARACTERSELECTSTATE"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Console->EnterCharacterSelectState();
        TakeCalls();
        Net->SetResult(C.NetOp, 0);
        EXPECT_EQ(C.Call(Console), 0);
        EXPECT_EQ(Net->CountRequests(C.NetOp), 1);
        EXPECT_EQ(Console->GetState(), 4);
        EXPECT_EQ(UIState(), "CHARACTERSELECTSTATE");
        EXPECT_TRUE(TakeCalls().empty());

        Net->ClearResults();
        EXPECT_EQ(C.Call(Console), 1);
        EXPECT_EQ(Console->GetState(), 1);
        EXPECT_EQ(UIState(), C.UIStateAfter);
        Net->ClearRequests();
    }
}

// The creation request passes the name and the 23 values in the creation window's order.
TEST_F(FConsoleLogonTest, CharacterCreatePassesEveryValueInOrder) {
    INT Values[ZConsoleWnd::CHARACTER_CREATE_VALUES];
    for (INT i = 0; i < ZConsoleWnd::CHARACTER_CREATE_VALUES; i++) Values[i] = 100 + i;
    ASSERT_EQ(Console->RequestCharacterCreate(TEXT("Aria"), Values), 1);
    const FNetRequest* R = Net->FindLastRequest(TEXT("NetCharacterCreate"));
    ASSERT_NE(R, nullptr);
    ASSERT_EQ(R->Args.Num(), 24);
    EXPECT_EQ(ToUtf8(R->GetString(0)), "Aria");
    for (INT i = 0; i < ZConsoleWnd::CHARACTER_CREATE_VALUES; i++) EXPECT_EQ(R->GetInt(i + 1), 100 + i) << i;
}

// During a GM server change the game start carries flag 1 and the saved location, truncated;
// the log-on events advance the change one step at a time only.
TEST_F(FConsoleLogonTest, GMServerChangeLocationAndSteps) {
    Console->BeginGMChangeServer(7, 100.9f, -200.5f, 30.2f);
    Console->EndServerList();  // step 5 while at 1: ignored
    EXPECT_EQ(Console->m_GMChangeServerState, 1);
    Console->SetGMChangeServerState(2);
    Console->BrowseToLobby();  // step 3
    Console->SetGMChangeServerState(4);
    Console->EndServerList();
    EXPECT_EQ(Console->m_GMChangeServerState, 5);
    EXPECT_EQ(CountLogLines(TEXT("GMChangeServer is going to next state 5")), 1);

    Net->ClearRequests();
    EXPECT_EQ(Console->RequestGameStart(3), 1);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"NetGameStart(3, 1, 100, -200, 30)"});
    Console->EndGMChangeServer();
    EXPECT_EQ(Console->RequestGameStart(3), 1);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"NetGameStart(3, 0, 0, 0, 0)"});
}

// Version check: [URL] Q5VersionCheck (missing counts as True) decides whether a refusal
// closes the connection. False keeps a refused connection: a deliberate switch, kept.
TEST_F(FConsoleLogonTest, VersionCheckByConfigurationKey) {
    const struct {
        const char* Case;
        const char* Key;  // null: no key
        bool bStack;
        INT First;        // the accepted flag is its low byte
        bool bClosed;
        const char* Message;
    } Cases[] = {
        {"refused, key absent: closed", nullptr, true, 0, true, "msg 88"},
        {"refused, key True: closed", "True", true, 0, true, "msg 88"},
        {"refused, key False: kept", "False", true, 0, false, "msg 89"},
        {"accepted, key absent", nullptr, true, 1, false, ""},
        {"accepted, key False", "False", true, 1, false, ""},
        {"only the low byte counts: 0x100 is a refusal", nullptr, true, 0x100, true, "msg 88"},
        {"0x101 is accepted", nullptr, true, 0x101, false, ""},
        {"no stack is a refusal", nullptr, false, 0, true, "msg 88"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        SetVersionCheckKey(C.Key);
        Console->m_LoginMessage.Empty();
        Console->m_VersionCheckValue = -1;
        Net->ClearRequests();
        Q5ParamStack Stack(10);
        Stack.PushBack(C.First);
        Stack.PushBack(77);
        Console->ReceiveVersionCheck(C.bStack ? &Stack : nullptr);
        EXPECT_EQ(Net->CountRequests(TEXT("NetCloseConnection")), C.bClosed ? 1 : 0);
        EXPECT_EQ(LoginMessage(), C.Message);
        EXPECT_EQ(Console->m_VersionCheckValue, C.bStack ? 77 : 0);
    }
}

// A creation failure shows its reason's message and always leaves console state 3.
TEST_F(FConsoleLogonTest, CharacterCreationFailureTable) {
    const struct {
        INT Reason;
        const char* Message;
    } Cases[] = {{0, "msg 128"}, {1, "msg 77"}, {2, "msg 79"}, {3, "msg 80"},
                 {4, "msg 204"}, {5, "msg 1882"}, {6, ""}, {-1, ""}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Reason);
        Console->m_LoginMessage.Empty();
        Console->SetState(1);
        Console->OnCharacterCreateFail(C.Reason);
        EXPECT_EQ(LoginMessage(), C.Message);
        EXPECT_EQ(Console->GetState(), 3);
    }
}

TEST_F(FConsoleLogonTest, CharacterDeleteAnswers) {
    const struct {
        INT Code;
        const char* Message;
    } Cases[] = {{0, ""}, {1, "msg 306"}, {2, "msg 541"}, {3, "msg 540"}, {4, ""}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Code);
        Console->m_LoginMessage.Empty();
        Console->AcceptCharacterDelete(C.Code);
        EXPECT_EQ(LoginMessage(), C.Message);
    }
}

// The server's age-limit text gives the level (system strings 462 and 461, case ignored as
// the engine compares), and every level reaches the scripts as UI event 15.
TEST_F(FConsoleLogonTest, ServerAgeLimitFromText) {
    const struct {
        const TCHAR* Text;
        INT Level;
        bool bYoung;
    } Cases[] = {{TEXT("All ages"), 0, true},
                 {TEXT("ALL AGES"), 0, true},
                 {TEXT("Ages 15 and up"), 1, false},
                 {TEXT("Ages 18 and up"), 2, false},
                 {TEXT(""), 2, false},
                 {nullptr, 2, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Level);
        EventLog().clear();
        Console->SetServerAgeLimitText(C.Text);
        EXPECT_EQ(Console->GetServerAgeLimit(), C.Level);
        EXPECT_EQ(Console->IsLimitContentForYoungUsers(), C.bYoung);
        EXPECT_EQ(CountEvents("S:OnEvent(15,stack," + std::to_string(C.Level) + ","), 1);
    }
}

// A character row in the game is ignored (5); without a lobby window a row is dropped with
// one log line naming the character, never half-kept.
TEST_F(FConsoleLogonTest, CharacterRowsWithoutLobbyWindow) {
    User Row;
    Row.Name = TEXT("Aria");
    Console->SetState(5);
    EXPECT_EQ(Console->AddCharacterInfo(Row), 5);
    EXPECT_EQ(CountLogLines(TEXT("AddCharacterInfo")), 0);
    Console->SetState(4);
    EXPECT_EQ(Console->AddCharacterInfo(Row), 0);
    EXPECT_EQ(CountLogLines(TEXT("AddCharacterInfo: no lobby window; the row of \"Aria\" is dropped")), 1);
}

TEST_F(FConsoleLogonTest, ExecutionConsoleSetsNamedUIState) {
    const struct {
        const TCHAR* Command;
        INT Result;
        const char* State;
    } Cases[] = {
        {TEXT("SetState GamingState"), 1, "GAMINGSTATE"},
        {TEXT("  setstate Login"), 1, "LOGINSTATE"},
        {TEXT("SetStateGaming"), 0, "LOGINSTATE"},
        {TEXT("Show GamingState"), 0, "LOGINSTATE"},
        {TEXT(""), 0, "LOGINSTATE"},
        {nullptr, 0, "LOGINSTATE"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Command ? ToUtf8(C.Command) : "null");
        EXPECT_EQ(Console->ExecutionConsole(C.Command), C.Result);
        EXPECT_EQ(UIState(), C.State);
    }
}

// Leaving the game for the log-on screen closes and resets the connection, puts a notice in
// the message line and returns camera, console and UI to the log-on screen.
TEST_F(FConsoleLogonTest, ReturnToLoginState) {
    Console->EnterCharacterSelectState();
    TakeCalls();
    Console->ReturnToLoginState();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetCloseConnection()", "NetResetConnection()"}));
    // (The log-on UI state sets console state 2 again as it is entered.)
    const std::vector<std::string> Calls = TakeCalls();
    ASSERT_GE(Calls.size(), 2u);
    EXPECT_EQ(Calls[0], "MoveCameraByState(0, 2)");
    EXPECT_EQ(Calls[1], "SetState(2)");
    EXPECT_EQ(Console->GetState(), 2);
    EXPECT_EQ(UIState(), "LOGINSTATE");
    EXPECT_FALSE(LoginMessage().empty());
}

// Restarting and closing stop a running replay recording after the request; without a replay
// manager they still send it.
TEST_F(FConsoleLogonTest, RestartAndCloseStopTheRecording) {
    Q5ParamStack Stack(10);
    Stack.PushBack(0);
    Console->RequestRestart(&Stack);
    Console->CloseConnection();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetRestart(0)", "NetCloseConnection()"}));

    FQ5ReplayManager Replay;
    Replay.State = 4;
    Replay.bRecording = 1;
    Engine->ReplayManager = &Replay;
    Console->RequestRestart(&Stack);
    EXPECT_EQ(Replay.SaveStopCount, 1);
    EXPECT_EQ(Replay.bRecording, 0);
    Console->CloseConnection();
    EXPECT_EQ(Replay.SaveStopCount, 2);
    Q5ParamStack Point(10);
    Point.PushBack(3);
    Console->RequestRestartPoint(&Point);
    EXPECT_EQ(Replay.SaveStopCount, 2);
    EXPECT_EQ(Net->CountRequests(TEXT("NetRestartPoint")), 1);
}

// Restart into the lobby: UI event 2 and "LoadingState", then a browse to the map Lobby with
// the player's settings and the restart option. A failed browse is logged with the engine's
// error text (its "%" signs are text, not a format) and the restart goes on.
TEST_F(FConsoleLogonTest, RestartBrowsesToTheLobby) {
    WriteGameFile("System/User.ini", "[DefaultPlayer]\nName=Hero\n");
    WriteGameFile("System/Engine.int", "[Errors]\nFailedBrowse=100%d sure the lobby failed: %s\n");
    GConfig->Reset();
    Console->RestartBegin();
    EXPECT_EQ(CountEvents("S:OnEvent(2,"), 1);
    EXPECT_EQ(UIState(), "LOADINGSTATE");

    Engine->Calls.Empty();
    Console->BrowseToLobby();
    ASSERT_EQ(Engine->Calls.Num(), 1);
    EXPECT_EQ(ToUtf8(Engine->Calls(0)), "Browse(Lobby?Name=Hero?Q5Restart)");
    EXPECT_EQ(CountLogLines(TEXT("100%d sure the lobby failed: No map \"Lobby\"")), 1);

    Engine->bBrowseSucceeds = 1;
    appClearLogHistory();
    Console->BrowseToLobby();
    EXPECT_EQ(CountLogLines(TEXT("lobby failed")), 0);
}

// Bench-mark states follow the replay state, in replay mode only.
TEST_F(FConsoleLogonTest, BenchMarkStates) {
    FQ5ReplayManager Replay;
    Engine->ReplayManager = &Replay;
    const struct {
        INT bReplayMode;
        INT ReplayState;
        const char* UIState;
    } Cases[] = {{0, 1, "LOGINSTATE"},
                 {1, 1, "BENCHMARKMENUSTATE"},
                 {1, 5, "BENCHMARKRESULTSTATE"},
                 {1, 2, "BENCHMARKPLAYSTATE"},
                 {1, 0, "BENCHMARKPLAYSTATE"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.UIState);
        Console->SetUIState(TEXT("LoginState"));
        GQ5ReplayMode = C.bReplayMode;
        Replay.State = C.ReplayState;
        Console->UpdateBenchMarkState();
        EXPECT_EQ(UIState(), C.UIState);
    }
    GQ5ReplayMode = 0;
}

TEST_F(FConsoleLogonTest, SmallEventsAndQueries) {
    Console->SetSelectedCreatureID(1234);
    EXPECT_EQ(CountEvents("(43,"), 2);  // the empty stack and the empty text

    for (INT Language : {0, 1, 2}) {
        GLanguageType = Language;
        EXPECT_EQ(Console->IsUseOTP(), Language == 0) << Language;
    }

    Console->SetUIState(TEXT("LoginState"));
    GQ5GameData.WarningText.Empty();
    Console->ShowWarnMsgState();
    EXPECT_EQ(UIState(), "LOGINSTATE");
    GQ5GameData.WarningText = TEXT("Play fair.");
    Console->ShowWarnMsgState();
    EXPECT_EQ(UIState(), "WARNMSGSTATE");

    Console->ReceiveServerClose();
    EXPECT_EQ(LoginMessage(), "msg 0");
}
