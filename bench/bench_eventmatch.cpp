// The event-match spectator's full screen, as the console window's events build it, on a
// 1600 x 1210 viewport: two teams of nine, every member with four buffs (the two followed
// members with eleven), scores, six skill-use lines in the message window, and both banners
// (the game master's announcement and a countdown digit) shown.
//
// What is measured:
//   SpectatorPaintNull    the paint pass on the counting canvas, with canvas calls and heap
//                         allocations per frame
//   SpectatorPaintPixels  the paint pass on the pixel canvas
//   SpectatorFrame        the console window's Tick and the paint on the counting canvas (the
//                         spectator view's timers run: buff countdown, score bar, expiry; the
//                         banners hide after their seconds, as in play)
//   SpectatorEvents       one round of the match's events: every member's values, one skill
//                         use, one member's buff list
//   OptionFileRead/N      the game master's match option file read at start, with N buffs, N
//                         skill and N item exceptions (up to the 5,000 a list may count), from
//                         disk: entries per second and the fitted cost per N
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "Engine.h"
#include "EventMatchRecords.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEventMatch.h"

namespace {

enum { ScreenW = 1600, ScreenH = 1210, MatchID = 7, Members = 9 };

INT SpectatorMemberID(INT Team, INT Index) { return 9000 + 100 * Team + Index; }

struct FSpectatorWorld : FBenchConsoleWorld {
    UQ5NetworkHandler* Net = nullptr;
    INT Round = 0;

    FSpectatorWorld() : FBenchConsoleWorld("bench_eventmatch", VELPANE_BUILD_CONTENT, ScreenW, ScreenH) {
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->AddToRoot();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Engine->Client->GetViewport(0)->Actor = Controller;
        for (INT Team = 0; Team < 2; Team++)
            for (INT i = 0; i < Members; i++) {
                User U;
                U.ID = SpectatorMemberID(Team, i);
                U.Name = FString::Printf(TEXT("Fighter%d%d"), Team, i);
                APawn* Pawn = ConstructObject<APawn>();
                Pawn->AddToRoot();
                Pawn->ObjectID = U.ID;
                U.Pawn = Pawn;
                Net->AddUser(U);
            }
        Console->SetUIState(FString(TEXT("GamingState")));
        FQ5EventMatchStart Start;
        Start.MatchID = MatchID;
        Start.Mode = 1;
        Start.TeamName1 = TEXT("Hawks");
        Start.TeamName2 = TEXT("Wolves");
        Console->OnEventMatchObserver(Start);
        for (INT Team = 0; Team < 2; Team++) {
            Console->OnEventMatchTeamInfoStart(MatchID, (BYTE)(Team + 1), 0);
            for (INT i = 0; i < Members; i++) {
                FQ5EventMatchMember M;
                M.Index = i;
                M.ObjectID = SpectatorMemberID(Team, i);
                M.Name = FString::Printf(TEXT("Fighter%d%d"), Team, i);
                const INT Values[EVENTMATCH_MEMBER_VALUES] = {1500, 2000, 800, 1000, 600, 1000, 50, 40 + i % 6, 0, 0};
                for (INT k = 0; k < EVENTMATCH_MEMBER_VALUES; k++) M.Values[k] = Values[k];
                Console->OnEventMatchTeamInfo(M);
            }
            Console->OnEventMatchTeamInfoEnd();
        }
        for (INT Team = 0; Team < 2; Team++)
            for (INT i = 0; i < Members; i++) Buffs(SpectatorMemberID(Team, i), i == 2 ? 11 : 4);
        // The followed members: a Hawk by targeting, a Wolf by a click of its row.
        Console->m_SelectedActorID = SpectatorMemberID(0, 2);
        Console->ReceiveTargetLevelDiff(0);
        Console->m_SelectedActorID = SpectatorMemberID(1, 2);
        Console->ReceiveTargetLevelDiff(0);
        Console->OnEventMatchScore(MatchID, 2, 1);
        for (INT k = 0; k < 6; k++) SkillUse(k);
        FQ5EventMatchMessage Msg;
        Msg.Kind = 0;
        Msg.Text = TEXT("Hold the centre, both teams! Two minutes left.");
        Console->OnEventMatchMessage(Msg);
        Msg.Kind = 6;
        Console->OnEventMatchMessage(Msg);
        if (!Console->IsInUIState(TEXT("BroadcastObserverState"))) fprintf(stderr, "bench_eventmatch: not spectating\n");
        // Settle: the first paints load and lay out what they draw.
        for (INT i = 0; i < 3; i++) PaintNull();
    }

    void Buffs(INT ObjectID, INT Count) {
        Console->OnEventMatchSpellInfoStart(MatchID, ObjectID, 0);
        static const INT Skills[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 20, 21};
        for (INT b = 0; b < Count; b++) Console->OnEventMatchSpellInfo(0, Skills[b % 11], 1, 300 + 60 * b);
        Console->OnEventMatchSpellInfoEnd();
    }
    void SkillUse(INT k) {
        User* Caster = Net->NetGetUserByID(SpectatorMemberID(k % 2, k % Members));
        User* Target = Net->NetGetUserByID(SpectatorMemberID(1 - k % 2, (k * 5) % Members));
        static const INT Skills[] = {2, 26, 25, 23, 21, 22};
        if (Caster && Target) Console->OnReceiveMagicSkillUse(*Caster, *Target, Skills[k % 6]);
    }
    void Events() {
        for (INT Team = 0; Team < 2; Team++)
            for (INT i = 0; i < Members; i++) {
                FQ5EventMatchUserInfo Info;
                Info.ObjectID = SpectatorMemberID(Team, i);
                Info.Name = TEXT("Fighter");
                const INT Values[EVENTMATCH_USER_VALUES] = {1000 + (Round * 37 + i) % 1000, 2000, 800, 1000, 600, 1000, 50, 40};
                for (INT k = 0; k < EVENTMATCH_USER_VALUES; k++) Info.Values[k] = Values[k];
                Console->OnEventMatchUserInfo(Info);
            }
        SkillUse(Round);
        Buffs(SpectatorMemberID(Round % 2, Round % Members), 4);
        Round++;
    }
    void PaintNull() { Console->ConsolePostRender(Null); }
    void PaintPixels() { Console->ConsolePostRender(Pixels); }
};

FSpectatorWorld* GSpectator = nullptr;

void SpectatorTearDownAtExit() {
    delete GSpectator;
    GSpectator = nullptr;
}

FSpectatorWorld& Spectator() {
    if (!GSpectator) {
        GSpectator = new FSpectatorWorld();
        atexit(&SpectatorTearDownAtExit);
    }
    return *GSpectator;
}

void BM_SpectatorPaintNull(benchmark::State& State) {
    FSpectatorWorld& W = Spectator();
    W.Null->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    for (auto _ : State) W.PaintNull();
    GCountAllocs = false;
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    State.counters["allocs"] = (double)GAllocCount / (double)State.iterations();
}

void BM_SpectatorPaintPixels(benchmark::State& State) {
    FSpectatorWorld& W = Spectator();
    for (auto _ : State) W.PaintPixels();
}

void BM_SpectatorFrame(benchmark::State& State) {
    FSpectatorWorld& W = Spectator();
    for (auto _ : State) {
        W.Console->Tick(1.f / 60.f);
        W.PaintNull();
    }
}

void BM_SpectatorEvents(benchmark::State& State) {
    FSpectatorWorld& W = Spectator();
    for (auto _ : State) W.Events();
}

void BM_OptionFileRead(benchmark::State& State) {
    FSpectatorWorld& W = Spectator();
    const INT N = (INT)State.range(0);
    std::string Text = "[Buff]\nBuffCnt=" + std::to_string(N) + "\n";
    for (INT i = 0; i < N; i++) Text += "BuffID" + std::to_string(i) + "=" + std::to_string(1000 + i) + "\nBuffLv" + std::to_string(i) + "=1\n";
    Text += "[Skill]\nDefaultAllow=0\nExpSkillCnt=" + std::to_string(N) + "\n";
    for (INT i = 0; i < N; i++) Text += "ExpSkillID" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    Text += "[Item]\nDefaultAllow=1\nExpItemCnt=" + std::to_string(N) + "\n";
    for (INT i = 0; i < N; i++) Text += "ExpItemID" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    Text += "[Etc]\nTeleportDelay=5\n";
    std::ofstream(W.WorkDir + "/System/BenchMatch.ini", std::ios::binary) << Text;
    for (auto _ : State) {
        ZEventMatchOption Option;
        FEventMatchOptionError Error;
        if (!ReadEventMatchOption(TEXT("BenchMatch.ini"), Option, Error)) State.SkipWithError("the option file was refused");
        benchmark::DoNotOptimize(Option.Buffs.Num());
    }
    State.SetItemsProcessed(State.iterations() * 4 * N);
    State.SetComplexityN(N);
}

}  // namespace

BENCHMARK(BM_OptionFileRead)->RangeMultiplier(2)->Range(625, 5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SpectatorPaintNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpectatorPaintPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpectatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpectatorEvents)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
