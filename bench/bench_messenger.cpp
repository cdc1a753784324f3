// The messenger's protocol layer against the simulated messenger service on 127.0.0.1:
//   - signing in with 1,000 contacts in 20 groups: wall time from the connect to the status
//     reply that follows the last list line, and processor time per list line handled;
//   - signing in with a large list (10,000 and 100,000 contacts in 20 groups, a third online):
//     wall time from the connect to the last contact's presence;
//   - 10,000 messages through one conversation connection: processor time per message for the
//     first and the last thousand (the cost stays flat when they match);
//   - the line reader alone: lines per second classified and routed;
//   - a sign-in given up while the login server is still sending its answer, each way the
//     client gives it up: how long the game thread is held, and how soon the login server sees
//     the client leave;
// and, without the service, lines fed straight to a notification connection that never
// connected:
//   - one presence line (a contact online or offline in turn) for a client whose list holds
//     100 or 100,000 contacts: the cost should not depend on the list's length;
//   - the list lines of a sign-in in a shuffled order with every tenth line sent twice, for
//     10,000 and 100,000 contacts: time per line;
//   - one removal line the service sends unasked (a user took the player off their list:
//     REM 0 RL) for a reverse list of 1,000 or 100,000 contacts, contacts from all over the
//     list, listed again (timing paused) after every 500: the cost should not depend on the
//     list's length.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <filesystem>
#include <functional>
#include <memory>

#include "BenchInstructions.h"
#include "Engine.h"
#include "Msn.h"
#include "NotificationProcess.h"
#include "ServiceProcess.h"
#include "SwitchboardSession.h"
#include "UnConfig.h"
#include "UnFile.h"

namespace {

double CpuSeconds() {
    timespec T;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return T.tv_sec + T.tv_nsec * 1e-9;
}

// Counts what the benchmarks wait for.
class FCountingSink : public MsnWndCallbacks {
public:
    int Trees = 0, Messages = 0, Sessions = 0, Logins = 0, Presences = 0;
    double LoginCpu = 0, TreeCpu = 0;
    std::vector<double> MessageCpu;  // at every thousandth message
    SwitchboardSession* Session = nullptr;
    void NotifyError(const FString& Code) override { fprintf(stderr, "messenger error %s\n", appToUTF8(Code).c_str()); }
    void NotifyLogin(const MsnFriend&) override {
        Logins++;
        LoginCpu = CpuSeconds();
    }
    void NotifyChangeMyName(const MsnFriend&) override {}
    UBOOL IsFriendTreeEmpty() override { return 1; }
    void RefreshFriendTree() override {
        Trees++;
        TreeCpu = CpuSeconds();
    }
    void NotifyAddFriend(const MsnFriend&) override {}
    void NotifyRemoveFriend(const FString&) override {}
    void NotifyAddGroup(const MsnGroup&) override {}
    void NotifyFriendOnline(const MsnFriend&) override { Presences++; }
    void NotifyFriendOffline(const MsnFriend&) override { Presences++; }
    void NotifyFriendStatus(const MsnFriend&) override { Presences++; }
    void NotifyAddedByUser(const MsnFriend&) override {}
    void NotifyNewMail(const FString&) override {}
    void NotifySessionStart(SwitchboardSession* S) override {
        Session = S;
        Sessions++;
    }
    void NotifyJoin(SwitchboardSession*, const MsnFriend&) override {}
    void NotifyLeave(SwitchboardSession*, const MsnFriend&) override {}
    void NotifyMessage(SwitchboardSession*, const MsnFriend&, const MsnMessage&) override {
        if (++Messages % 1000 == 0) MessageCpu.push_back(CpuSeconds());
    }
    void NotifyTyping(SwitchboardSession*, const MsnFriend&) override {}
    void NotifyInvitation(SwitchboardSession*, const MsnFriend&, const MsnMessage&) override {}
    void NotifySessionEnd(SwitchboardSession*) override {}
    void NotifyLogout(const FString&) override {}
};

// A game folder of its own, the game window, and the service with 1,000 contacts.
struct FWorld {
    std::string Dir;
    HWND Window = nullptr;
    FMessengerServiceProcess Service;

    FWorld() {
        char Template[] = "/tmp/velpane-bench-msn-XXXXXX";
        Dir = mkdtemp(Template);
        std::filesystem::create_directories(Dir + "/System");
        GFileManager->SetDefaultDirectory(*appFromUTF8(Dir + "/System"));
        appSetLogEcho(0);
        Window = PlatformCreateWindow(TEXT("Game"), 0, 0, 800, 600);
        GGameWindowHandle = Window;
        std::string Error;
        if (!Service.Start(VELPANE_MESSENGER_SERVICE, Dir + "/System", {"--contacts", "1000", "--groups", "20"}, Error)) {
            fprintf(stderr, "%s\n", Error.c_str());
            exit(1);
        }
        GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("127.0.0.1"));
        GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), Service.DispatchPort);
        GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"),
                           *appFromUTF8("127.0.0.1:" + std::to_string(Service.HttpsPort) + "/rdr/pprdr.asp"));
        GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(Service.CAFile));
        GConfig->SetString(TEXT("Messenger"), TEXT("ChallengeKeyCipher"), TEXT("Vq7mR2pL9xW4tZkcE8sN"));
    }
    ~FWorld() {
        Service.Stop();
        std::error_code Ec;
        std::filesystem::remove_all(Dir, Ec);
    }
};

FWorld& World() {
    static FWorld W;
    return W;
}

// A service of its own whose account "many" lists N contacts in 20 groups (started once).
FMessengerServiceProcess& ServiceWith(int N) {
    static std::map<int, std::unique_ptr<FMessengerServiceProcess>> Services;
    std::unique_ptr<FMessengerServiceProcess>& S = Services[N];
    if (!S) {
        S = std::make_unique<FMessengerServiceProcess>();
        std::string Error;
        if (!S->Start(VELPANE_MESSENGER_SERVICE, World().Dir + "/System", {"--contacts", std::to_string(N), "--groups", "20"}, Error)) {
            fprintf(stderr, "%s\n", Error.c_str());
            exit(1);
        }
    }
    return *S;
}

// Points the client's settings at the service.
void UseService(FMessengerServiceProcess& S) {
    GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), S.DispatchPort);
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"), *appFromUTF8("127.0.0.1:" + std::to_string(S.HttpsPort) + "/rdr/pprdr.asp"));
    GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(S.CAFile));
}

// Delivers the sockets' notifications to the client until Until() holds (Seconds at most).
bool Pump(Msn& Client, const std::function<bool()>& Until, int Seconds = 30) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
    while (!Until()) {
        if (std::chrono::steady_clock::now() > Deadline) return false;
        PlatformPollSockets(2);
        HWND Wnd;
        UINT Msg;
        WPARAM W;
        LPARAM L;
        while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L)) {
            if (Msg == 1290) Client.OnConnectMessage(W, L);
            else Client.OnSocketMessage(W, L);
        }
    }
    return true;
}

void BM_SignInWith1000ContactsIn20Groups(benchmark::State& State) {
    World();
    double LineCpu = 0;
    for (auto _ : State) {
        FCountingSink Sink;
        Msn Client(&Sink);
        const auto Start = std::chrono::steady_clock::now();
        Client.Login(TEXT("many@messenger.velpane-sample.invalid"), TEXT("velpane"));
        if (!Pump(Client, [&] { return Sink.Trees > 0; })) State.SkipWithError("no sign-in");
        State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        // SYN, its 20 group lines and 1,000 contact lines, the status reply.
        LineCpu = (Sink.TreeCpu - Sink.LoginCpu) / 1022;
        if (Client.GetFriendLists()->GetFL()->Num() != 1000) State.SkipWithError("not every contact arrived");
    }
    State.counters["cpu_us_per_list_line"] = LineCpu * 1e6;
}
BENCHMARK(BM_SignInWith1000ContactsIn20Groups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Giving a sign-in up while the login server is in the middle of its answer (the first byte
// sent, the rest held back for a minute), each way the client gives it up (the argument is the
// row of GiveUpWays): the time the game thread is held by the give-up. Counter: from the
// give-up to the service seeing the client leave, milliseconds (the sign-in's own thread
// ending its transfer).
struct FGiveUpWay {
    const char* Name;
    void (*GiveUp)(std::unique_ptr<Msn>& Client, FMessengerServiceProcess& Service);
};
const FGiveUpWay GiveUpWays[] = {
    {"the client destroyed", [](std::unique_ptr<Msn>& Client, FMessengerServiceProcess&) { Client.reset(); }},
    {"the sign-in cancelled", [](std::unique_ptr<Msn>& Client, FMessengerServiceProcess&) { Client->CancelSignIn(); }},
    {"a new sign-in started",
     [](std::unique_ptr<Msn>& Client, FMessengerServiceProcess&) {
         Client->Login(TEXT("carl@messenger.velpane-sample.invalid"), TEXT("velpane"));
     }},
    {"a new notification connection",
     [](std::unique_ptr<Msn>& Client, FMessengerServiceProcess& Service) {
         Client->ConnectNotificationServer(ServerAddress(TEXT("127.0.0.1"), Service.NotificationPort));
     }},
};

void BM_SignInGivenUpWhileTheAnswerIsHeld(benchmark::State& State) {
    World();
    UseService(World().Service);
    FMessengerServiceProcess& Service = World().Service;
    const FGiveUpWay& Way = GiveUpWays[State.range(0)];
    State.SetLabel(Way.Name);
    auto Count = [&Service](const char* Part) {
        size_t N = 0;
        for (const std::string& L : Service.Transcript()) N += L.find(Part) != std::string::npos;
        return N;
    };
    const char* const Began = "https> (the answer's first byte";
    const char* const Left = "https> (the client left during the answer)";
    double LeftMs = 0;
    for (auto _ : State) {
        FCountingSink Sink;
        auto Client = std::make_unique<Msn>(&Sink);
        const size_t BeganBefore = Count(Began), LeftBefore = Count(Left);
        Service.Command("https-hold 60000");
        Client->Login(TEXT("traveller@messenger.velpane-sample.invalid"), TEXT("velpane"));
        const bool bBegan = Pump(*Client, [&] { return Count(Began) > BeganBefore; });
        Service.Command("https-hold off");
        if (!bBegan) {
            State.SkipWithError("the login server's answer never began");
            break;
        }
        const auto Start = std::chrono::steady_clock::now();
        Way.GiveUp(Client, Service);
        const auto End = std::chrono::steady_clock::now();
        State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
        while (Count(Left) == LeftBefore && std::chrono::steady_clock::now() - End < std::chrono::seconds(5)) usleep(1000);
        LeftMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - End).count();
        Service.Command("https-hold drop");
        // A sign-in the give-up started ends with the client.
        Client.reset();
    }
    State.counters["left_ms"] = LeftMs / (double)std::max<benchmark::IterationCount>(1, State.iterations());
}
BENCHMARK(BM_SignInGivenUpWhileTheAnswerIsHeld)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// Resident memory of the process, bytes (Linux).
double ResidentBytes() {
    long Pages = 0, Resident = 0;
    if (FILE* F = fopen("/proc/self/statm", "r")) {
        if (fscanf(F, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        fclose(F);
    }
    return (double)Resident * (double)sysconf(_SC_PAGESIZE);
}

// Until the last online contact's presence arrived (a third of the list is online). Counter:
// the growth of the resident memory from before the sign-in to its end, per contact (the
// client's lists and the protocol's state; no window is open).
void BM_SignInOfALargeList(benchmark::State& State) {
    const int N = (int)State.range(0);
    UseService(ServiceWith(N));
    double BytesPerContact = 0;
    for (auto _ : State) {
        FCountingSink Sink;
        const double ResidentBefore = ResidentBytes();
        Msn Client(&Sink);
        const auto Start = std::chrono::steady_clock::now();
        Client.Login(TEXT("many@messenger.velpane-sample.invalid"), TEXT("velpane"));
        const int Online = (N + 2) / 3;
        if (!Pump(Client, [&] { return Sink.Presences >= Online; }, 600)) State.SkipWithError("not every presence arrived");
        State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        if (Client.GetFriendLists()->GetFL()->Num() != N) State.SkipWithError("not every contact arrived");
        BytesPerContact = (ResidentBytes() - ResidentBefore) / N;
    }
    State.counters["rss_bytes_per_contact"] = BytesPerContact;
    UseService(World().Service);
}
BENCHMARK(BM_SignInOfALargeList)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TenThousandMessagesThroughOneConversation(benchmark::State& State) {
    World();
    double First = 0, Last = 0;
    for (auto _ : State) {
        State.PauseTiming();
        FCountingSink Sink;
        Msn Client(&Sink);
        Client.Login(TEXT("traveller@messenger.velpane-sample.invalid"), TEXT("velpane"));
        Pump(Client, [&] { return Sink.Trees > 0; });
        Client.RequestSession(TEXT("ann@messenger.velpane-sample.invalid"));
        Pump(Client, [&] { return Sink.Sessions > 0; });
        const double Start = CpuSeconds();
        State.ResumeTiming();
        World().Service.Command("bot-flood ann@messenger.velpane-sample.invalid traveller@messenger.velpane-sample.invalid 10000");
        if (!Pump(Client, [&] { return Sink.Messages >= 10000; })) State.SkipWithError("messages missing");
        State.PauseTiming();
        if (Sink.MessageCpu.size() == 10) {
            First = (Sink.MessageCpu[0] - Start) / 1000;
            Last = (Sink.MessageCpu[9] - Sink.MessageCpu[8]) / 1000;
        }
        State.ResumeTiming();
    }
    State.counters["cpu_us_per_msg_first_1000"] = First * 1e6;
    State.counters["cpu_us_per_msg_last_1000"] = Last * 1e6;
    State.SetItemsProcessed(State.iterations() * 10000);
}
BENCHMARK(BM_TenThousandMessagesThroughOneConversation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reader alone: a burst of lines through a connection's reader and router.
class FQuietProcess : public Process {
public:
    using Process::Process;
    int Handled = 0;
    void HandleCommand(MsnCommand&) override { Handled++; }
    void HandleAsyncCommand(MsnCommand& C) override {
        Handled++;
        if (C.Word.ExactEquals(TEXT("MSG"))) Process::HandleAsyncCommand(C);
    }
    void Feed(const std::string& Bytes) { OnBytesReceived(Bytes.data(), Bytes.size()); }
};

void BM_LineReader(benchmark::State& State) {
    std::string Burst;
    for (int i = 0; i < 1000; i++)
        Burst += "LST contact" + std::to_string(i) + "@messenger.velpane-sample.invalid Contact%20" + std::to_string(i) +
                 " 11 " + std::to_string(i % 20) + "\r\nNLN NLN contact" + std::to_string(i) +
                 "@messenger.velpane-sample.invalid Contact\r\n";
    FQuietProcess P(nullptr, TEXT("127.0.0.1"), 1);
    for (auto _ : State) P.Feed(Burst);
    State.SetItemsProcessed(State.iterations() * 2000);
    State.SetBytesProcessed(State.iterations() * (int64_t)Burst.size());
}
BENCHMARK(BM_LineReader)->Unit(benchmark::kMicrosecond);

// ---- Lines fed straight to a notification connection ----------------------------------------

std::string ListAccount(int I) { return "contact" + std::to_string(I) + "@messenger.velpane-sample.invalid"; }
std::string ListLine(int I) {
    return "LST " + ListAccount(I) + " Contact%20" + std::to_string(I) + " 11 " + std::to_string(I % 20) + "\r\n";
}

// A client and the notification connection its lines go through (it never connects).
struct FFedClient {
    FCountingSink Sink;
    Msn Client{&Sink};
    NotificationProcess NS{&Client, TEXT("127.0.0.1"), 1};
    // In pieces of the size a read event takes from the socket at most.
    void Feed(const std::string& Bytes) {
        for (size_t At = 0; At < Bytes.size(); At += 2 * Socket::LineBufferSize)
            NS.OnBytesReceived(Bytes.data() + At, std::min(Bytes.size() - At, (size_t)(2 * Socket::LineBufferSize)));
    }
};

void BM_PresenceLine(benchmark::State& State) {
    const int N = (int)State.range(0);
    FFedClient C;
    // The list as the sign-in leaves it, a third online, put in place in its order.
    FriendList* Forward = C.Client.GetFriendLists()->GetFL();
    std::vector<MsnFriend> Contacts;
    for (int I = 0; I < N; I++) {
        MsnFriend F(appFromUTF8(ListAccount(I)), appFromUTF8("Contact%20" + std::to_string(I)));
        F.Status = I % 3 == 0 ? TEXT("NLN") : TEXT("FLN");
        F.GroupId = I % 20;
        Contacts.push_back(F);
    }
    std::sort(Contacts.begin(), Contacts.end(), [](MsnFriend& A, MsnFriend& B) { return FriendList::CompareFriend(A, B) < 0; });
    for (const MsnFriend& F : Contacts) Forward->AddFriend(F);
    int K = 0;
    FBenchInstructions Instr("PresenceLine", N);
    for (auto _ : State) {
        // Contacts all over the list come online, then go offline, in turn.
        const int I = (int)(((int64_t)K * 7919) % N);
        const bool bOnline = (K / N) % 2 == 0;
        C.Feed(bOnline ? "NLN NLN " + ListAccount(I) + " Contact%20" + std::to_string(I) + "\r\n" : "FLN " + ListAccount(I) + "\r\n");
        K++;
    }
    if (C.Sink.Presences < (int)State.iterations()) State.SkipWithError("a presence line was not taken");
    Instr.Report(State);
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_PresenceLine)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ListLinesInAnyOrder(benchmark::State& State) {
    const int N = (int)State.range(0);
    std::vector<int> Order(N);
    for (int I = 0; I < N; I++) Order[I] = I;
    std::shuffle(Order.begin(), Order.end(), std::mt19937(7));
    std::string Lines;
    for (int I = 0; I < N; I++) {
        Lines += ListLine(Order[I]);
        if (I % 10 == 5) Lines += ListLine(Order[I]);  // the same line again
    }
    for (auto _ : State) {
        State.PauseTiming();
        auto C = std::make_unique<FFedClient>();
        State.ResumeTiming();
        C->Feed(Lines);
        State.PauseTiming();
        if (C->Client.GetFriendLists()->GetFL()->Num() != N) State.SkipWithError("not every contact listed");
        C.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * (N + N / 10));
}
BENCHMARK(BM_ListLinesInAnyOrder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UnsolicitedRemovalLine(benchmark::State& State) {
    const int N = (int)State.range(0);
    constexpr int Round = 500;  // removals between two refills
    FFedClient C;
    FriendList* Reverse = C.Client.GetFriendLists()->GetRL();
    for (int I = 0; I < N; I++) Reverse->AddFriend(MsnFriend(appFromUTF8(ListAccount(I)), appFromUTF8("Contact%20" + std::to_string(I))));
    std::vector<int> Removed;
    int K = 0;
    FBenchInstructions Instr("UnsolicitedRemovalLine", N);
    for (auto _ : State) {
        const int I = (int)(((int64_t)K * 7919) % N);
        C.Feed("REM 0 RL 1 " + ListAccount(I) + "\r\n");
        Removed.push_back(I);
        K++;
        if ((int)Removed.size() >= Round) {
            State.PauseTiming();
            Instr.Pause();
            for (int Again : Removed)
                Reverse->AddFriend(MsnFriend(appFromUTF8(ListAccount(Again)), appFromUTF8("Contact%20" + std::to_string(Again))));
            Removed.clear();
            Instr.Resume();
            State.ResumeTiming();
        }
    }
    Instr.Report(State);
    if (Reverse->Num() != N - (int)Removed.size()) State.SkipWithError("a removal was not taken");
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_UnsolicitedRemovalLine)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
