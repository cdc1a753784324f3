// The game master's server change: the frame tick's trace through every step, driven by the
// log-on road's own events and answered through the recording network handler, with the
// in-game root's server list and lobby.
#include <functional>
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "TestConsoleSupport.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"

namespace {

// The server side of the handler: sees the log-on's arguments in full.
class FGMChangeServerRecorder : public FQ5NetServer {
public:
    void OnRequest(const FNetRequest& Request) override {
        if (Request.Name == TEXT("NetAuthLogin")) LogOns.push_back(ToUtf8(Request.GetString(1)));
    }
    std::vector<std::string> LogOns;  // the passwords the log-ons carried
};

}  // namespace

class FConsoleGMChangeServerTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        Net = Engine->NetworkHandler;
        ASSERT_NE(Net, nullptr);
        Net->SetServer(&Server);
        // The account's own log-on, whose values the change logs on with again.
        Console->RequestAuthLogin(TEXT("gamemaster"), TEXT("s3cret-pass"), 0);
        Server.LogOns.clear();
        Net->ClearRequests();
        appClearLogHistory();
    }
    void TearDown() override {
        if (Net) Net->SetServer(nullptr);
        Console->EndGMChangeServer();
        GQ5DisableGCLobby = 0;
        FConsoleTest::TearDown();
    }
    // The requests since the last call, as "NetX(args)".
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> Out;
        for (const FNetRequest& R : Net->Requests) Out.push_back(ToUtf8(R.Describe()));
        Net->ClearRequests();
        return Out;
    }
    void Tick(INT Frames) {
        for (INT i = 0; i < Frames; i++) Console->Tick(0.033f);
    }
    // The server list as the network layer sends it: (server id, first and second
    // connection value) per row.
    void SendServerList(const std::vector<std::vector<INT>>& Rows) {
        Console->ReceiveServerList(0);
        for (const std::vector<INT>& R : Rows) {
            Q5ParamStack Stack(10);
            for (INT V : {R[0], R[1], R[2], 0, 0, 10, 100, 1, 0, 0}) Stack.PushBack(V);
            Console->AddServerList(&Stack);
        }
        Console->EndServerList();
    }
    void SendCharacterList() {
        Console->ReceiveCharacterInfo(1);
        User Character;
        Character.Name = TEXT("Aria");
        Character.bLastUsed = 1;  // the lobby selects the character used last
        Console->AddCharacterInfo(Character);
    }
    // The server log-ons among the requests.
    static std::vector<std::string> ServerLogOns(const std::vector<std::string>& Requests) {
        std::vector<std::string> Out;
        for (const std::string& R : Requests)
            if (R.rfind("NetServerLogin", 0) == 0) Out.push_back(R);
        return Out;
    }

    UQ5NetworkHandler* Net = nullptr;
    FGMChangeServerRecorder Server;
};

// One whole change: each row is what happens (an event or frames), the step it leaves and
// the requests it sent. Server 41 is listed twice: only its first row is logged on to.
TEST_F(FConsoleGMChangeServerTest, TickTraceThroughEveryStep) {
    struct FRow {
        const char* What;
        std::function<void()> Event;
        INT Frames;
        INT State;
        std::vector<std::string> Requests;
    };
    const std::vector<FRow> Trace = {
        {"begin", [&] { Console->BeginGMChangeServer(41, 12.9f, -3.7f, 5.5f); }, 0, 1, {}},
        {"first frame: on to step 2 at once", nullptr, 1, 2, {}},
        {"next frame: the restart", nullptr, 1, 2, {"NetRestart()"}},
        {"a step is acted on once", nullptr, 5, 2, {}},
        {"back in the lobby", [&] { Console->BrowseToLobby(); }, 0, 3, {}},
        {"log on again with the stored account", nullptr, 1, 3,
         {"NetCloseConnection()", "NetResetConnection()", "NetAuthLogin(\"gamemaster\", \"****\", 0)"}},
        {"the notice", [&] { Console->ReceiveNotice(nullptr); }, 0, 4, {}},
        {"server list request", nullptr, 1, 4, {"NetRequestServerList()"}},
        {"the list (the list measures its servers)",
         [&] { SendServerList({{12, 1012, 2012}, {41, 1041, 2041}, {41, 3041, 4041}}); }, 0, 5,
         {"NetServerMeasure(12, 1012, 2012)", "NetServerMeasure(41, 1041, 2041)", "NetServerMeasure(41, 3041, 4041)",
          "NetServerListComplete()"}},
        {"server log-on", nullptr, 1, 5, {"NetServerLoginStack(41, 1041, 2041)"}},
        {"the character list", [&] { SendCharacterList(); }, 0, 6, {}},
        {"game start at the saved position", nullptr, 1, 7, {"NetGameStart(0, 1, 12, -3, 5)"}},
        {"29 frames of countdown", nullptr, 29, 7, {}},
        {"the 30th frame: gmon", nullptr, 1, 8, {"NetBuilderCommand(\"gmon\")"}},
        {"the end", nullptr, 1, 0, {}},
        {"idle frames do nothing", nullptr, 3, 0, {}},
    };
    for (const FRow& Row : Trace) {
        SCOPED_TRACE(Row.What);
        if (Row.Event) Row.Event();
        Tick(Row.Frames);
        EXPECT_EQ(Console->m_GMChangeServerState, Row.State);
        EXPECT_EQ(TakeRequests(), Row.Requests);
    }
    EXPECT_EQ(Console->m_bGMChangeServer, 0);
    EXPECT_EQ(GQ5DisableGCLobby, 1);
    // The log-on again carried the stored password to the server, and no log line holds it.
    EXPECT_EQ(Server.LogOns, std::vector<std::string>{"s3cret-pass"});
    EXPECT_EQ(CountLogLinesHolding("s3cret-pass"), 0);
    for (INT Step = 2; Step <= 8; Step++)
        EXPECT_EQ(CountLogLinesHolding(ToUtf8(FString::Printf(TEXT("GMChangeServer is going to next state %d"), Step)).c_str()), 1)
            << Step;
}

// Changes that do not run their course.
TEST_F(FConsoleGMChangeServerTest, RefusalsTargetsAndRestarts) {
    struct FCase {
        const char* Why;
        std::function<void()> Run;
        INT State;
        INT ServerLogOns;
    };
    auto ToStep5 = [&](INT ServerID) {
        Console->BeginGMChangeServer(ServerID, 0.f, 0.f, 0.f);
        Tick(2);
        Console->BrowseToLobby();
        Tick(1);
        Console->ReceiveNotice(nullptr);
        Tick(1);
        SendServerList({{41, 1041, 2041}});
    };
    const FCase Cases[] = {
        {"no target server: step 5 sends nothing", [&] { ToStep5(0); Tick(3); }, 5, 0},
        {"a target that is not listed: nothing", [&] { ToStep5(77); Tick(3); }, 5, 0},
        {"a refusal at step 3 clears the target and goes back to step 1; the change runs again "
         "and reaches step 5 without a target",
         [&] {
             Console->BeginGMChangeServer(41, 0.f, 0.f, 0.f);
             Tick(2);
             Console->BrowseToLobby();
             Tick(1);
             Console->RefuseLogOn(1);
             EXPECT_EQ(Console->m_GMChangeServerState, 1);
             EXPECT_EQ(Console->m_GMChangeServerID, 0);
             Tick(2);
             EXPECT_NE(Net->FindLastRequest(TEXT("NetRestart")), nullptr);
             Console->BrowseToLobby();
             Tick(1);
             Console->ReceiveNotice(nullptr);
             Tick(1);
             SendServerList({{41, 1041, 2041}});
             Tick(3);
         },
         5, 0},
        {"a refusal while no change runs lowers the idle step by two; nothing runs, no answer "
         "moves it, and the next change starts at 1",
         [&] {
             Console->RefuseLogOn(1);
             EXPECT_EQ(Console->m_GMChangeServerState, -2);
             TakeRequests();
             Tick(3);
             EXPECT_TRUE(TakeRequests().empty());
             Console->EndServerList();
             EXPECT_EQ(Console->m_GMChangeServerState, -2);
             Console->BeginGMChangeServer(41, 0.f, 0.f, 0.f);
         },
         1, 0},
        {"a change the engine ended right after step 1 does not hold up the next one",
         [&] {
             Console->BeginGMChangeServer(41, 0.f, 0.f, 0.f);
             Tick(1);
             Console->EndGMChangeServer();
             Console->BeginGMChangeServer(41, 0.f, 0.f, 0.f);
             Tick(1);
         },
         2, 0},
        {"an answer out of order moves nothing",
         [&] {
             Console->BeginGMChangeServer(41, 0.f, 0.f, 0.f);
             Console->SetGMChangeServerState(3);
             Console->EndServerList();
         },
         1, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Net->ClearRequests();
        C.Run();
        EXPECT_EQ(Console->m_GMChangeServerState, C.State);
        EXPECT_EQ(ServerLogOns(TakeRequests()).size(), (size_t)C.ServerLogOns);
        Console->EndGMChangeServer();
    }
}

// The saved position goes back to the engine truncated toward zero.
TEST_F(FConsoleGMChangeServerTest, LocationIsTruncated) {
    Console->BeginGMChangeServer(1, 12.9f, -3.7f, -0.2f);
    INT X = 0, Y = 0, Z = 0;
    Console->GetGMChangeServerLocation(X, Y, Z);
    EXPECT_EQ(X, 12);
    EXPECT_EQ(Y, -3);
    EXPECT_EQ(Z, 0);
}
