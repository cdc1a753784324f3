// The chat window under a long session: 100,000 lines handed to it the way the in-game root
// window hands them, in a rotation of channels that reaches every tab's list and the
// system-message window, each line long enough to wrap over two or three rows. The window
// is the one the in-game root makes at start-up on a copy of the built content, 1024 x 768.
//
// What is measured:
//   ChatLines100k   one run of 100,000 lines. Counters: the thread's CPU time per line over
//                   the first 1,000 lines, over lines 10,000 to 10,999 (the lists long full)
//                   and over the last 1,000 (ns), last over first and last over the middle
//                   (flat cost means about 1; the first lines drop no old rows yet), heap
//                   allocations per line over the first and last stretches, the
//                   rows the five lists and the system-message window hold at the end
//                   (bounded by their row limits, 6 x 200), and the growth of the
//                   process's resident memory between line 1,000 and line 100,000 (KiB)
//   ChatLine        one more line into the full lists (the steady state)
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "Engine.h"
#include "ZChatListBox.h"
#include "ZChatWnd.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

constexpr INT ChatBenchScreenW = 1024, ChatBenchScreenH = 768, ChatBenchLines = 100000, ChatBenchStretch = 1000;

// A rotation that reaches every list: normal, shout, tell, party, clan, market, alliance,
// a system line and an announcement (every list and the system-message window).
struct FChatBenchRow {
    INT ChatType;
    INT Kind;
    DWORD Color;
};
const FChatBenchRow GChatBenchRotation[] = {
    {CHATTYPE_Normal, 0, 0xFFDCDCDC}, {CHATTYPE_Shout, 0, 0xFFFF7200},  {CHATTYPE_Tell, 0, 0xFFFF00FF},
    {CHATTYPE_Party, 0, 0xFF00FF00},  {CHATTYPE_Pledge, 0, 0xFF7D77FF}, {CHATTYPE_Market, 0, 0xFFEAA5F5},
    {CHATTYPE_Ally, 0, 0xFF77FF99},   {CHATTYPE_System, 0, 0xFFB0D8FF}, {CHATTYPE_Announce, 0, 0xFF80FFFF},
};
constexpr INT ChatBenchRotation = sizeof(GChatBenchRotation) / sizeof(GChatBenchRotation[0]);

struct FChatBenchWorld : FBenchConsoleWorld {
    ZCChatWnd* Chat = nullptr;
    FString Lines[16];

    FChatBenchWorld() : FBenchConsoleWorld("bench_chat", VELPANE_BUILD_CONTENT, ChatBenchScreenW, ChatBenchScreenH) {
        ZCConsole* Root = Console->GetInGameConsole();
        Chat = Root ? dynamic_cast<ZCChatWnd*>(Root->GetWnd(CWND_Chat)) : nullptr;
        if (!Chat) fprintf(stderr, "bench_chat: the in-game root made no chat window\n");
        for (INT i = 0; i < 16; i++)
            Lines[i] = FString::Printf(TEXT("Speaker%d: the caravan to the eastern ford leaves when the bells ring "
                                            "twice, bring rope, two days of water and a lantern (%d)"),
                                       i, i * 7);
    }
    void AddLine(INT N) {
        const FChatBenchRow& Row = GChatBenchRotation[N % ChatBenchRotation];
        Chat->AddChatMessage(*Lines[N & 15], Row.Color, Row.ChatType, Row.Kind);
    }
    INT HeldRows() const {
        INT N = Chat->GetChatSystemMsgWnd()->GetRowNum();
        for (INT i = 0; i < CHATLIST_Count; i++) N += Chat->GetList(i)->GetRowNum();
        return N;
    }
};

FChatBenchWorld& ChatBenchWorld() {
    static FChatBenchWorld World;
    return World;
}

// The calling thread's CPU time, ns: other programs on the machine do not count.
double ChatBenchThreadNs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return (double)T.tv_sec * 1e9 + (double)T.tv_nsec;
}

// Resident memory of the process, KiB (Linux).
long ChatBenchResidentKiB() {
    long Pages = 0, Resident = 0;
    if (FILE* F = fopen("/proc/self/statm", "r")) {
        if (fscanf(F, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        fclose(F);
    }
    return Resident * 4;
}

void BM_ChatLines100k(benchmark::State& State) {
    FChatBenchWorld& W = ChatBenchWorld();
    if (!W.Chat) {
        State.SkipWithError("no chat window");
        return;
    }
    double FirstNs = 0, MiddleNs = 0, LastNs = 0, FirstAllocs = 0, LastAllocs = 0, GrowthKiB = 0;
    const INT MiddleStart = 10 * ChatBenchStretch;
    for (auto _ : State) {
        W.Chat->Clear();
        long ResidentAfterFirst = 0;
        for (INT N = 0; N < ChatBenchLines; N++) {
            const bool bFirst = N < ChatBenchStretch, bLast = N >= ChatBenchLines - ChatBenchStretch;
            const bool bMiddle = N >= MiddleStart && N < MiddleStart + ChatBenchStretch;
            if (N == ChatBenchStretch) ResidentAfterFirst = ChatBenchResidentKiB();
            if (!bFirst && !bLast && !bMiddle) {
                W.AddLine(N);
                continue;
            }
            GAllocCount = 0;
            GCountAllocs = true;
            const double T0 = ChatBenchThreadNs();
            W.AddLine(N);
            const double Ns = ChatBenchThreadNs() - T0;
            GCountAllocs = false;
            (bFirst ? FirstNs : bLast ? LastNs : MiddleNs) += Ns;
            if (bFirst) FirstAllocs += (double)GAllocCount.load();
            if (bLast) LastAllocs += (double)GAllocCount.load();
        }
        GrowthKiB += (double)(ChatBenchResidentKiB() - ResidentAfterFirst);
    }
    const double Runs = (double)State.iterations() * ChatBenchStretch;
    State.counters["first1k_ns_per_line"] = FirstNs / Runs;
    State.counters["mid1k_ns_per_line"] = MiddleNs / Runs;
    State.counters["last1k_ns_per_line"] = LastNs / Runs;
    State.counters["last_over_first"] = FirstNs > 0 ? LastNs / FirstNs : 0;
    State.counters["last_over_mid"] = MiddleNs > 0 ? LastNs / MiddleNs : 0;
    State.counters["first1k_allocs_per_line"] = FirstAllocs / Runs;
    State.counters["last1k_allocs_per_line"] = LastAllocs / Runs;
    State.counters["rows_held"] = (double)W.HeldRows();
    State.counters["rss_growth_kib"] = GrowthKiB / (double)State.iterations();
}

void BM_ChatLine(benchmark::State& State) {
    FChatBenchWorld& W = ChatBenchWorld();
    if (!W.Chat) {
        State.SkipWithError("no chat window");
        return;
    }
    // Full lists first: every further line drops the oldest rows.
    for (INT N = 0; N < 2000; N++) W.AddLine(N);
    INT N = 0;
    for (auto _ : State) W.AddLine(N++);
    State.counters["rows_held"] = (double)W.HeldRows();
}

}  // namespace

BENCHMARK(BM_ChatLines100k)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatLine)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
