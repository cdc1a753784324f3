// The messenger's windows under load, on the messenger frame the in-game root makes at
// start-up (a copy of the built content, 1024 x 768). No service is needed but for the sign-in
// given up: the client's lists are filled in place, as the sign-in would fill them.
//
// What is measured:
//   MsnTreePresence1000  a contact tree of 1,000 contacts in 20 groups (a third online): one
//                        presence change (a contact goes online or offline in turn) with its
//                        group rebuilt in order, then the tree painted on the counting
//                        canvas. Counters: rows drawn per paint; the wall time is the figure
//                        (a frame at 60 Hz is 16.7 ms)
//   MsnTreeFill1000      the whole tree filled again from the lists (the sign-in's cost)
//   MsnPresenceLine      one presence line (a contact online or offline in turn) through the
//                        whole way the service's line goes (the notification connection, the
//                        client's list, the page, the tree), with 100 and 100,000 contacts in
//                        20 groups: the cost should not depend on the list's length. Counter:
//                        the resident memory the lists and the tree grew by, per contact
//   MsnPresenceLineInOneGroup  the same line with every contact in one group, at 1,000 and
//                        100,000 contacts, the names all different or all equal (the line
//                        carries the contact's own name: only the presence changes)
//   MsnRemovalLine       the removal of a contact the player asked for: the service's answer
//                        (REM) through the notification connection, the client's list, the
//                        page and the tree, at 1,000 and 100,000 contacts in 20 groups and in
//                        one group; contacts from all over the list, listed again (timing
//                        paused) after every 500 removals
//   MsnTreeFillInOneGroup  the whole tree filled again from the lists with every contact in one
//                        group under one name (each new contact goes before the equal ones
//                        already there), at 1,000 and 100,000
//   MsnAddedYouLines     N "added you" lines (ADD 0 RL) of N different users through the
//                        notification connection to the added-by dialog, at 1,000 and
//                        100,000; the time is per line. Counters: the users queued at the
//                        end and the growth of the resident memory (KiB)
//   MsnConversation10k   one run of 10,000 received lines into one conversation window (its
//                        list keeps 200 rows). Counters: the thread's CPU time per line over
//                        the first 1,000 lines and the last 1,000 (ns), last over first (flat
//                        cost means about 1), the rows held at the end and the growth of the
//                        process's resident memory between line 1,000 and line 10,000 (KiB)
//   MsnSignInGivenUp     a sign-in from the page given up while the simulated service's login
//                        server is in the middle of its answer, by the page's sign-out, the
//                        in-game windows destroyed and the console shut down: the time the
//                        game thread is held. Counter: milliseconds until the service sees the
//                        client leave
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <ctime>
#include <cstdio>

#include "BenchInstructions.h"
#include "BenchSupport.h"
#include "Engine.h"
#include "EngineGlobals.h"
#include "MessengerWnd.h"
#include "MsnChatBox.h"
#include "MsnDialogs.h"
#include "MsnChatWnd.h"
#include "MsnTree.h"
#include "MsnWnd.h"
#include "NotificationProcess.h"
#include "ServiceProcess.h"
#include "UnCanvas.h"
#include "UnConfig.h"
#include "VirtualMain.h"
#include "WinSock.h"
#include "WinUser.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

namespace {

constexpr INT MsnBenchContacts = 1000, MsnBenchGroups = 20, MsnBenchLines = 10000, MsnBenchStretch = 1000;

struct FMsnBenchWorld : FBenchConsoleWorld {
    MsnWnd* Panel = nullptr;
    ChatWnd* Chat = nullptr;
    MsnFriend Peer;

    FMsnBenchWorld() : FBenchConsoleWorld("bench_msnwindows", VELPANE_BUILD_CONTENT, 1024, 768) {
        if (!FindPanel()) return;
        FillContacts(MsnBenchContacts);
        // The conversation: a window the player opened (no connection is needed to receive).
        Peer.Account = TEXT("peer@messenger.velpane-sample.invalid");
        Peer.SetFriendlyName(TEXT("Peer"));
        Peer.Status = TEXT("NLN");
        Panel->OpenChatWnd(Peer);
        std::vector<ChatWnd*> Wnds = Panel->GetChatWndsOf(Peer.Account);
        Chat = Wnds.empty() ? nullptr : Wnds.front();
    }
    // The messenger page of the in-game root, its frame shown; false (and no page) when the root
    // made none.
    bool FindPanel() {
        ZCConsole* Root = Console->GetInGameConsole();
        MessengerWnd* Frame = Root ? dynamic_cast<MessengerWnd*>(Root->GetWnd(CWND_Messenger)) : nullptr;
        Panel = Frame ? Frame->GetMsnWnd() : nullptr;
        Chat = nullptr;
        if (!Panel || !Panel->GetClient()) {
            fprintf(stderr, "bench_msnwindows: the in-game root made no messenger page\n");
            Panel = nullptr;
            return false;
        }
        Frame->ShowWindow();
        return true;
    }
    // The client's lists and the tree hold N contacts in Groups groups (20 unless given), a
    // third online; every group open. The names differ, or are all "Contact".
    void FillContacts(INT N, INT Groups = MsnBenchGroups, bool bEqualNames = false) {
        MsnFriendLists* Lists = Panel->GetClient()->GetFriendLists();
        Lists->ClearAll();
        for (INT g = 0; g < Groups; g++) Lists->GetGroupList()->AddGroup(MsnGroup(FString::Printf(TEXT("Group%02d"), g), g));
        std::vector<MsnFriend> Contacts;
        for (INT i = 0; i < N; i++) {
            MsnFriend F;
            F.Account = FString::Printf(TEXT("contact%04d@messenger.velpane-sample.invalid"), i);
            F.SetFriendlyName(bEqualNames ? FString(TEXT("Contact"))
                                          : FString::Printf(TEXT("Contact%%20%04d"), (INT)(((int64_t)i * 7919) % N)));
            F.Status = i % 3 == 0 ? TEXT("NLN") : TEXT("FLN");
            F.GroupId = i % Groups;
            Contacts.push_back(F);
        }
        // In the list's order, as a sign-in leaves it.
        std::sort(Contacts.begin(), Contacts.end(), [](MsnFriend& A, MsnFriend& B) { return FriendList::CompareFriend(A, B) < 0; });
        for (const MsnFriend& F : Contacts) Lists->GetFL()->AddFriend(F);
        Panel->RefreshFriendTree();
        for (ZCTVItem* Group : Panel->GetTreeCtrl()->GetMsnTree()->GetRootItem()->Children) Group->ExpandItem();
    }
    void PaintTree() {
        ZCGDevice* Device = Console->m_pVirtualWndMain->GetGDevice();
        Device->SetCanvas(Null);
        Panel->GetTreeCtrl()->GetMsnTree()->OnPaint(Device);
        Device->ReleaseCanvas();
    }
};

FMsnBenchWorld& MsnBenchWorld() {
    static FMsnBenchWorld World;
    return World;
}

// The world for a benchmark of the messenger page; null, with the benchmark skipped, when the
// in-game root made none.
FMsnBenchWorld* MsnBenchPanelWorld(benchmark::State& State) {
    FMsnBenchWorld& W = MsnBenchWorld();
    if (W.Panel) return &W;
    State.SkipWithError("no messenger page");
    return nullptr;
}

double MsnBenchThreadNs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return (double)T.tv_sec * 1e9 + (double)T.tv_nsec;
}

long MsnBenchResidentKiB() {
    long Pages = 0, Resident = 0;
    if (FILE* F = fopen("/proc/self/statm", "r")) {
        if (fscanf(F, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        fclose(F);
    }
    return Resident * 4;
}

void BM_MsnTreePresence1000(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    FriendList* Forward = W.Panel->GetClient()->GetFriendLists()->GetFL();
    INT N = 0;
    W.Null->ClearCalls();
    for (auto _ : State) {
        MsnFriend* F = Forward->GetFriend((N * 37) % MsnBenchContacts);
        F->SetStatus(F->IsOnline() ? TEXT("FLN") : TEXT("NLN"));
        W.Panel->NotifyFriendStatus(*F);
        W.PaintTree();
        N++;
    }
    State.counters["canvas_calls_per_change"] = (double)W.Null->CallCount / (double)State.iterations();
}

void BM_MsnTreeFill1000(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    for (auto _ : State) W.Panel->RefreshFriendTree();
}

void BM_MsnPresenceLine(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    const INT N = (INT)State.range(0);
    const long ResidentBefore = MsnBenchResidentKiB();
    W.FillContacts(N);
    // The lists and the tree together (the page's side of a large list), as the first fill of
    // that length found it: a later run reuses the memory an earlier one gave back.
    static std::map<INT, double> BytesPerContact;
    if (!BytesPerContact.count(N)) BytesPerContact[N] = (double)(MsnBenchResidentKiB() - ResidentBefore) * 1024.0 / N;
    State.counters["rss_bytes_per_contact"] = BytesPerContact[N];
    // The online notice is the same work whatever the list's length, and its timers would
    // pile up without the frames that clear them.
    const INT LoginAlarm = GMsnLoginAlarm;
    GMsnLoginAlarm = 0;
    // The service's lines come through a notification connection of the page's client (it
    // never connects: the lines are handed to it).
    NotificationProcess NS(W.Panel->GetClient(), TEXT("127.0.0.1"), 1);
    INT K = 0;
    FBenchInstructions Instr("MsnPresenceLine", N);
    for (auto _ : State) {
        const INT I = (INT)(((int64_t)K * 7919) % N);
        const std::string Account = "contact" + std::string(I < 1000 ? (I < 100 ? (I < 10 ? "000" : "00") : "0") : "") +
                                    std::to_string(I) + "@messenger.velpane-sample.invalid";
        const std::string Line = (K / N) % 2 == 0 ? "NLN NLN " + Account + " Contact%20" + std::to_string(I) + "\r\n"
                                                  : "FLN " + Account + "\r\n";
        NS.OnBytesReceived(Line.data(), Line.size());
        K++;
    }
    Instr.Report(State);
    State.SetItemsProcessed(State.iterations());
    GMsnLoginAlarm = LoginAlarm;
    W.FillContacts(MsnBenchContacts);
}

std::string MsnBenchAccount(INT I) {
    return appToUTF8(FString::Printf(TEXT("contact%04d@messenger.velpane-sample.invalid"), I));
}

void BM_MsnPresenceLineInOneGroup(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    const INT N = (INT)State.range(0);
    const bool bEqualNames = State.range(1) != 0;
    W.FillContacts(N, 1, bEqualNames);
    const INT LoginAlarm = GMsnLoginAlarm;
    GMsnLoginAlarm = 0;
    NotificationProcess NS(W.Panel->GetClient(), TEXT("127.0.0.1"), 1);
    FriendList* Forward = W.Panel->GetClient()->GetFriendLists()->GetFL();
    INT K = 0;
    const std::string InstrName = "MsnPresenceLineInOneGroup/" + std::to_string(N) + (bEqualNames ? "/1" : "/0");
    FBenchInstructions Instr(InstrName.c_str());
    for (auto _ : State) {
        // Contacts from all over the group come online, then go offline, in turn; each keeps
        // its name.
        const INT I = (INT)(((int64_t)K * 7919) % N);
        const std::string Account = MsnBenchAccount(I);
        std::string Line;
        if ((K / N) % 2 == 0) {
            const MsnFriend* F = Forward->FindFriend(appFromUTF8(Account));
            Line = "NLN NLN " + Account + " " + (F ? appToUTF8(F->FriendlyName) : std::string("Contact")) + "\r\n";
        } else {
            Line = "FLN " + Account + "\r\n";
        }
        NS.OnBytesReceived(Line.data(), Line.size());
        K++;
    }
    Instr.Report(State);
    State.SetItemsProcessed(State.iterations());
    GMsnLoginAlarm = LoginAlarm;
    W.FillContacts(MsnBenchContacts);
}

void BM_MsnRemovalLine(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    const INT N = (INT)State.range(0), Groups = (INT)State.range(1);
    constexpr INT Round = 500;  // removals between two refills
    W.FillContacts(N, Groups);
    Msn* Client = W.Panel->GetClient();
    FriendList* Forward = Client->GetFriendLists()->GetFL();
    NotificationProcess NS(Client, TEXT("127.0.0.1"), 1);
    std::vector<MsnFriend> Removed;
    INT K = 0;
    const std::string InstrName = "MsnRemovalLine/" + std::to_string(N) + "/" + std::to_string(Groups);
    FBenchInstructions Instr(InstrName.c_str());
    for (auto _ : State) {
        const INT I = (INT)(((int64_t)K * 7919) % N);
        const std::string Account = MsnBenchAccount(I);
        const MsnFriend* F = Forward->FindFriend(appFromUTF8(Account));
        if (F) Removed.push_back(*F);
        // The player's request (the connection never connected: nothing is sent), then the
        // service's answer to it.
        const INT Trid = NS.GetTransactionCounter();
        NS.RemoveFriend(appFromUTF8(Account), 0);
        const std::string Line = "REM " + std::to_string(Trid) + " FL 1 " + Account + "\r\n";
        NS.OnBytesReceived(Line.data(), Line.size());
        K++;
        if ((INT)Removed.size() >= Round) {
            State.PauseTiming();
            Instr.Pause();
            for (const MsnFriend& Again : Removed) {
                Forward->AddFriend(Again);
                W.Panel->NotifyAddFriend(Again);
            }
            Removed.clear();
            Instr.Resume();
            State.ResumeTiming();
        }
    }
    Instr.Report(State);
    if (Forward->Num() != N - (INT)Removed.size()) State.SkipWithError("a removal was not taken");
    State.SetItemsProcessed(State.iterations());
    W.FillContacts(MsnBenchContacts);
}

void BM_MsnTreeFillInOneGroup(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    const INT N = (INT)State.range(0);
    W.FillContacts(N, 1, true);
    FBenchInstructions Instr("MsnTreeFillInOneGroup", N);
    for (auto _ : State) W.Panel->RefreshFriendTree();
    Instr.Report(State);
    State.SetItemsProcessed(State.iterations() * N);
    W.FillContacts(MsnBenchContacts);
}

void BM_MsnAddedYouLines(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    const INT N = (INT)State.range(0);
    Msn* Client = W.Panel->GetClient();
    // Signed in, as the lines only reach a signed-in page that does not keep the player from
    // being disturbed.
    MsnFriend Me(TEXT("player@messenger.velpane-sample.invalid"), TEXT("Player"));
    Me.Status = TEXT("NLN");
    Client->NotifyLogin(Me);
    const INT DontDisturb = GMsnDontDisturb;
    GMsnDontDisturb = 0;
    std::string Lines;
    for (INT i = 0; i < N; i++)
        Lines += "ADD 0 RL 1 adder" + std::to_string(i) + "@messenger.velpane-sample.invalid Adder%20" + std::to_string(i) + "\r\n";
    double GrowthKiB = 0, Queued = 0;
    FBenchInstructions Instr("MsnAddedYouLines", N);
    for (auto _ : State) {
        NotificationProcess NS(Client, TEXT("127.0.0.1"), 1);
        const long Before = MsnBenchResidentKiB();
        for (size_t At = 0; At < Lines.size(); At += 2 * Socket::LineBufferSize)
            NS.OnBytesReceived(Lines.data() + At, std::min(Lines.size() - At, (size_t)(2 * Socket::LineBufferSize)));
        State.PauseTiming();
        Instr.Pause();
        GrowthKiB = (double)(MsnBenchResidentKiB() - Before);
        AddedConfirmDialog* Added = W.Panel->GetAddedConfirmDialog();
        Queued = Added ? Added->GetQueueCount() : 0;
        if (Added) Added->HideWindow();
        Instr.Resume();
        State.ResumeTiming();
    }
    Instr.Report(State);
    State.counters["queued"] = Queued;
    State.counters["rss_growth_kib"] = GrowthKiB;
    State.SetItemsProcessed(State.iterations() * N);
    GMsnDontDisturb = DontDisturb;
}

void BM_MsnConversation10k(benchmark::State& State) {
    FMsnBenchWorld& W = MsnBenchWorld();
    if (!W.Chat) {
        State.SkipWithError("no conversation window");
        return;
    }
    FString Texts[8];
    for (INT i = 0; i < 8; i++)
        Texts[i] = FString::Printf(TEXT("Line %d: the ferry leaves at the second bell, bring rope and a lantern and "
                                        "two days of water for the crossing"),
                                   i);
    double FirstNs = 0, LastNs = 0, GrowthKiB = 0;
    for (auto _ : State) {
        W.Chat->GetChatBox()->Clear();
        long ResidentAfterFirst = 0;
        for (INT N = 0; N < MsnBenchLines; N++) {
            MsnMessage M;
            M.Kind = MsnMessage::KIND_Text;
            M.Text = Texts[N & 7];
            const bool bFirst = N < MsnBenchStretch, bLast = N >= MsnBenchLines - MsnBenchStretch;
            if (N == MsnBenchStretch) ResidentAfterFirst = MsnBenchResidentKiB();
            const double T0 = (bFirst || bLast) ? MsnBenchThreadNs() : 0;
            W.Chat->ReceiveInstantMessage(W.Peer, M);
            if (bFirst) FirstNs += MsnBenchThreadNs() - T0;
            if (bLast) LastNs += MsnBenchThreadNs() - T0;
        }
        GrowthKiB += (double)(MsnBenchResidentKiB() - ResidentAfterFirst);
    }
    const double Runs = (double)State.iterations() * MsnBenchStretch;
    State.counters["first1k_ns_per_line"] = FirstNs / Runs;
    State.counters["last1k_ns_per_line"] = LastNs / Runs;
    State.counters["last_over_first"] = FirstNs > 0 ? LastNs / FirstNs : 0;
    State.counters["rows_held"] = (double)W.Chat->GetChatBox()->GetRowNum();
    State.counters["rss_growth_kib"] = GrowthKiB / (double)State.iterations();
}

// The page's ways of giving a sign-in up (the argument of MsnSignInGivenUp is the row). The
// page is made again after each for the next sign-in; that is not timed.
struct FMsnBenchGiveUp {
    const char* Name;
    void (*GiveUp)(FMsnBenchWorld& W);
    void (*MakeAgain)(FMsnBenchWorld& W);
};
const FMsnBenchGiveUp MsnBenchGiveUps[] = {
    {"the page's sign-out", [](FMsnBenchWorld& W) { W.Panel->SignOut(); }, [](FMsnBenchWorld&) {}},
    {"the in-game windows destroyed", [](FMsnBenchWorld& W) { W.Console->DestroyInGameRootWnd(); },
     [](FMsnBenchWorld& W) {
         W.Console->CreateInGameRootWnd();
         W.FindPanel();
     }},
    {"the console shut down", [](FMsnBenchWorld& W) { W.Console->Finalize(); },
     [](FMsnBenchWorld& W) {
         W.Console = ConstructObject<ZConsoleWnd>();
         W.Console->AddToRoot();
         GQ5Console = W.Console;
         W.Engine->Console = W.Console;
         W.Console->Init(W.Engine);
         W.FindPanel();
     }},
};

// The simulated messenger service for the page's sign-ins, started once, the messenger's
// settings pointed at its ports and its authority (the rest, its host and the challenge's key,
// are the content's own) and the game window its sockets report to made.
FMessengerServiceProcess* MsnBenchService(FMsnBenchWorld& W) {
    static FMessengerServiceProcess Service;
    static bool bStarted = false;
    if (!bStarted) {
        std::string Error;
        if (!Service.Start(VELPANE_MESSENGER_SERVICE, W.WorkDir + "/System", {}, Error)) {
            fprintf(stderr, "bench_msnwindows: %s\n", Error.c_str());
            return nullptr;
        }
        bStarted = true;
        GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), Service.DispatchPort);
        GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"),
                           *appFromUTF8("127.0.0.1:" + std::to_string(Service.HttpsPort) + "/rdr/pprdr.asp"));
        GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(Service.CAFile));
        if (!GGameWindowHandle) GGameWindowHandle = PlatformCreateWindow(TEXT("Game"), 0, 0, 1024, 768);
    }
    return &Service;
}

// A sign-in from the page given up while the login server is in the middle of its answer (the
// first byte sent, the rest held back for a minute), each way the page gives it up: the time
// the game thread is held by the give-up (the windows' own destruction included, for the ways
// that destroy them). Counter: from the give-up to the service seeing the client leave,
// milliseconds (the sign-in's own thread ending its transfer).
void BM_MsnSignInGivenUp(benchmark::State& State) {
    FMsnBenchWorld* World = MsnBenchPanelWorld(State);
    if (!World) return;
    FMsnBenchWorld& W = *World;
    FMessengerServiceProcess* Service = MsnBenchService(W);
    if (!Service) {
        State.SkipWithError("no messenger service");
        return;
    }
    const FMsnBenchGiveUp& Way = MsnBenchGiveUps[State.range(0)];
    State.SetLabel(Way.Name);
    // A page of its own: MsnAddedYouLines leaves the page's client signed in by hand, and a
    // signed-in client has no sign-in to give up.
    W.Console->DestroyInGameRootWnd();
    W.Console->CreateInGameRootWnd();
    W.FindPanel();
    auto Count = [Service](const char* Part) {
        size_t N = 0;
        for (const std::string& L : Service->Transcript()) N += L.find(Part) != std::string::npos;
        return N;
    };
    auto Pump = [&W](const std::function<bool()>& Until) {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Until()) {
            if (std::chrono::steady_clock::now() > Deadline) return false;
            PlatformPollSockets(2);
            HWND Wnd;
            UINT Msg;
            WPARAM WParam;
            LPARAM LParam;
            while (PlatformTakeSocketMessage(&Wnd, &Msg, &WParam, &LParam)) W.Console->OnMessengerSocket(Wnd, Msg, WParam, LParam);
        }
        return true;
    };
    const char* const Began = "https> (the answer's first byte";
    const char* const Left = "https> (the client left during the answer)";
    double LeftMs = 0;
    for (auto _ : State) {
        if (!W.Panel) {
            State.SkipWithError("no messenger page");
            break;
        }
        const size_t BeganBefore = Count(Began), LeftBefore = Count(Left);
        Service->Command("https-hold 60000");
        W.Panel->Login(TEXT("wanderer@messenger.velpane-sample.invalid"), TEXT("velpane"));
        const bool bBegan = Pump([&] { return Count(Began) > BeganBefore; });
        Service->Command("https-hold off");
        if (!bBegan) {
            State.SkipWithError("the login server's answer never began");
            break;
        }
        const auto Start = std::chrono::steady_clock::now();
        Way.GiveUp(W);
        const auto End = std::chrono::steady_clock::now();
        State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
        while (Count(Left) == LeftBefore && std::chrono::steady_clock::now() - End < std::chrono::seconds(5)) usleep(1000);
        LeftMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - End).count();
        Service->Command("https-hold drop");
        Way.MakeAgain(W);
    }
    State.counters["left_ms"] = LeftMs / (double)std::max<benchmark::IterationCount>(1, State.iterations());
}

}  // namespace

BENCHMARK(BM_MsnTreePresence1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MsnTreeFill1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MsnConversation10k)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MsnPresenceLine)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MsnPresenceLineInOneGroup)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MsnRemovalLine)
    ->Args({1000, MsnBenchGroups})
    ->Args({100000, MsnBenchGroups})
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MsnTreeFillInOneGroup)->Arg(1000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MsnAddedYouLines)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
// Last: two of its ways make the page (and the console) again, without the contacts and the
// conversation the others use.
BENCHMARK(BM_MsnSignInGivenUp)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK_MAIN();
