// The map views on the in-game screen, with the sample content's world-map tiles, town maps and
// marks on a 1280 x 720 viewport.
//
// The world: the player in Greywater Vale, a party of eight whose places are known and lie
// about the player, a quest target (the journal's) and three script targets. Two map views:
//   0  a world-map view as large as the screen (1280 x 720): every tile piece the view
//      crosses, the town buttons, the grid with its labels, the clock and the two text lines
//   1  the map cover window (its 328 x 328 view zoomed out to the world map, its frame and
//      buttons)
//
// What is measured, for each view:
//   MapPaintPixels  the view's paint with its children (town buttons, party marks) on the
//                   pixel canvas; the party marks and quest marks shown are counters
//   MapPaintNull    the same on the counting canvas: canvas calls and heap allocations per
//                   paint (counted by this program's malloc and operator new)
//   MapDragMove     one mouse move of a drag (the scroll goes 6 pixels one way, then back),
//                   sent as the engine sends it, through the console window
//   MapDragFrame    a drag frame: that move, then the view's paint on the pixel canvas
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Engine.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZMapWnds.h"
#include "ZMinimapWnd.h"
#include "ZQuestJournalWnd.h"

// Allocations are counted by BenchSupport.cpp, linked into this program.

namespace {

enum { ScreenW = 1280, ScreenH = 720, PartySize = 8, DragStep = 6 };
constexpr FLOAT PlayerX = -10000.f, PlayerY = -10000.f, PlayerZ = -100.f;
constexpr INT PlayerZone = 1, PlayerID = 7101;

struct FMapView {
    ZCWnd* Top = nullptr;             // what is painted: the map itself or its cover
    ZCMinimapWnd* Map = nullptr;
    LPARAM DragFrom = 0;              // a screen point over bare map
    INT Direction = 1;
};

struct FMapsWorld : FBenchConsoleWorld {
    UQ5NetworkHandler* Net = nullptr;
    FMapView Views[2];

    FMapsWorld() : FBenchConsoleWorld("bench_maps", VELPANE_BUILD_CONTENT, ScreenW, ScreenH) {
        if (!Console->GetInGameConsole()) fprintf(stderr, "bench_maps: no in-game root window\n");
        Console->SetUIState(FString(TEXT("GamingState")));
        StartWorld();
        MakeViews();
    }

    static APawn* MakePawn(INT ID) {
        APawn* Pawn = ConstructObject<APawn>();
        Pawn->AddToRoot();
        Pawn->ObjectID = ID;
        return Pawn;
    }

    void StartWorld() {
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->AddToRoot();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        Engine->TimeOfDay = 19.5f;
        APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Controller->Pawn = MakePawn(PlayerID);
        Controller->Pawn->Location = FVector(PlayerX, PlayerY, PlayerZ);
        Engine->Client->GetViewport(0)->Actor = Controller;
        GQ5GameData.SetCurrentZoneID(PlayerZone);
        User Player;
        Player.ID = PlayerID, Player.Name = TEXT("Traveller"), Player.Level = 24;
        Player.HP = Player.MaxHP = 980;
        Net->AddUser(Player);
        // The party: panels for the names, places about the player (two rows of four).
        for (INT m = 0; m < PartySize; m++) {
            const INT ID = PlayerID + 1 + m;
            Q5ParamStack S(20);
            for (INT V : {PlayerID, ID, 2}) S.PushBack(V);
            S.PushBack(*FString::Printf(TEXT("Member%d"), m));
            for (INT V : {300, 400, 500, 900, 200, 380, 0, m, 0, 0}) S.PushBack(V);
            Console->PartyAddMemberPacket(&S);
            Net->PartyMembers[ID] = PartyInfo{ID, PlayerX + (FLOAT)((m % 4) * 12000 - 18000),
                                              PlayerY + (FLOAT)((m / 4) * 20000 - 10000), PlayerZ};
        }
        // The quest target (shown on the maps as the quest mark), kept by the journal the main
        // window's quest page holds; three script targets follow with the views.
        if (ZCConsole* Root = Console->GetInGameConsole(); Root && !Root->m_pTabQuestWnd) {
            ZCQuestGaraTreeWnd* Journal = new ZCQuestGaraTreeWnd();
            Journal->SetPosition(0, 66, 256, 335);
            Root->m_pTabQuestWnd = Root->AdoptChild(Journal, 0);
        }
        Console->SetQuestTarget(FString(TEXT("Grey Wolf")), -4000, -16000, -100, 104);
        Console->SetQuestTargetFlag(1);
    }

    void MakeViews() {
        ZCConsole* Root = Console->GetInGameConsole();
        if (!Root) return;
        // The screen-sized world map.
        ZCMinimapWnd* Big = new ZCMinimapWnd(1, 1, 1, 1, 1, 1);
        Big->SetPosition(0, 0, ScreenW, ScreenH);
        Big = Root->AdoptChild(Big, ZWS_SHOW | ZWS_POSTPAINT);
        if (Big) {
            Big->InitPosition();
            Big->OnZoomOutBtnClick();
            Views[0] = FMapView{Big, Big, PackPoint(ScreenW - 40, ScreenH - 60)};
        }
        // The map cover with its own view, beside nothing else.
        ZCMapCoverWnd* Cover = new ZCMapCoverWnd();
        Cover->SetPosition(600, 100, ZCMapCoverWnd::WIDTH, 383);
        Cover = Root->AdoptChild(Cover, ZWS_SHOW);
        if (Cover && Cover->GetMinimap()) {
            Cover->ShowWindow();
            Cover->GetMinimap()->OnZoomOutBtnClick();
            const ZCRect R = Cover->GetMinimap()->GetWindowRect();
            Views[1] = FMapView{Cover, Cover->GetMinimap(), PackPoint(R.X + 30, R.Y + (INT)R.Height - 40)};
        }
        for (FMapView& V : Views) {
            if (!V.Map) {
                fprintf(stderr, "bench_maps: a map view was not made\n");
                continue;
            }
            V.Map->SetQuestOn(1);
            V.Map->AddTargetLoc(-16000, -4000, -100);
            V.Map->AddTargetLoc(-2000, -19000, -100);
            V.Map->AddTargetLoc(-18000, -18000, -100);
        }
    }

    // One window's paint and its shown children's, in child order, on a bound device.
    static void PaintTree(ZCWnd* Wnd, ZCGDevice* Device) {
        Wnd->WindowProc(WM_PAINT, (WPARAM)Device, 0);
        for (ZCWndChildNode* C = Wnd->GetChildTail(); C; C = C->Prev)
            if (C->Handle && C->Handle->m_bValid && C->Handle->m_pWnd && C->Handle->m_pWnd->IsShowWindow())
                PaintTree(C->Handle->m_pWnd, Device);
    }
    ZCGDevice* Device() const { return Console->m_pVirtualWndMain->GetGDevice(); }
    LRESULT Send(UINT Msg, WPARAM WParam, LPARAM LParam) { return Console->DispatchWndMsg(Msg, WParam, LParam); }

    // The view's shown party marks.
    static INT ShownPartyMarks(const ZCMinimapWnd* Map) {
        INT N = 0;
        for (INT i = 0; i < ZCMinimapWnd::PARTY_MARKS; i++)
            if (Map->GetPartyMark(i) && Map->GetPartyMark(i)->IsShowWindow()) N++;
        return N;
    }
};

FMapsWorld* GMaps = nullptr;

void MapsTearDownAtExit() {
    delete GMaps;
    GMaps = nullptr;
}

FMapsWorld& Maps() {
    if (!GMaps) {
        GMaps = new FMapsWorld();
        atexit(&MapsTearDownAtExit);
    }
    return *GMaps;
}

// The view of the benchmark's argument, shown alone (the screen-sized one would hide the
// cover from the mouse), or an error.
FMapView* ViewOf(benchmark::State& State) {
    FMapsWorld& W = Maps();
    FMapView& V = W.Views[State.range(0)];
    if (!V.Map || !W.Device()) {
        State.SkipWithError("the map view is missing");
        return nullptr;
    }
    for (FMapView& Other : W.Views)
        if (Other.Top && &Other != &V) Other.Top->SetWindowStyle(Other.Top->GetWindowStyle() & ~ZWS_SHOW);
    V.Top->SetWindowStyle(V.Top->GetWindowStyle() | ZWS_SHOW);
    State.SetLabel(State.range(0) == 0 ? "world map, 1280 x 720" : "map cover, 328 x 328 world map");
    return &V;
}

void SetMarkCounters(benchmark::State& State, const FMapView& V) {
    State.counters["party_marks"] = FMapsWorld::ShownPartyMarks(V.Map);
    State.counters["quest_marks"] = V.Map->GetQuestLocations().Num();
    State.counters["targets"] = V.Map->GetTargets().Num();
}

// ---- Benchmarks ---------------------------------------------------------------------------

void BM_MapPaintPixels(benchmark::State& State) {
    FMapView* V = ViewOf(State);
    if (!V) return;
    FMapsWorld& W = Maps();
    ZCGDevice* Device = W.Device();
    Device->SetCanvas(W.Pixels);
    for (auto _ : State) FMapsWorld::PaintTree(V->Top, Device);
    Device->ReleaseCanvas();
    SetMarkCounters(State, *V);
}

void BM_MapPaintNull(benchmark::State& State) {
    FMapView* V = ViewOf(State);
    if (!V) return;
    FMapsWorld& W = Maps();
    ZCGDevice* Device = W.Device();
    Device->SetCanvas(W.Null);
    FMapsWorld::PaintTree(V->Top, Device);  // the party marks take their places once
    W.Null->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    for (auto _ : State) FMapsWorld::PaintTree(V->Top, Device);
    GCountAllocs = false;
    Device->ReleaseCanvas();
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    State.counters["allocs_per_paint"] = (double)GAllocCount.load() / (double)State.iterations();
    SetMarkCounters(State, *V);
}

// The button goes down on bare map; each move goes DragStep pixels one way and the next one
// back, so the scroll stays inside the map however long the run.
UBOOL StartDrag(FMapView& V) {
    FMapsWorld& W = Maps();
    W.Send(WM_MOUSEMOVE, 0, V.DragFrom);
    W.Send(WM_LBUTTONDOWN, MK_LBUTTON, V.DragFrom);
    V.Direction = 1;
    return V.Map->IsDragging();
}
void DragMove(FMapView& V) {
    // Leftwards first: the view scrolls right, away from the map's left edge it may stand at.
    const INT X = UnpackPointX(V.DragFrom) - (V.Direction > 0 ? DragStep : 0);
    Maps().Send(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(X, UnpackPointY(V.DragFrom)));
    V.Direction = -V.Direction;
}
void EndDrag(FMapView& V) { Maps().Send(WM_LBUTTONUP, 0, V.DragFrom); }

void BM_MapDragMove(benchmark::State& State) {
    FMapView* V = ViewOf(State);
    if (!V) return;
    if (!StartDrag(*V)) {
        EndDrag(*V);
        State.SkipWithError("the drag did not start");
        return;
    }
    // One move there and back first: the counter says whether a move scrolls the view.
    const INT ScrollX = V->Map->GetScrollX();
    DragMove(*V);
    const INT Moved = V->Map->GetScrollX() - ScrollX;
    DragMove(*V);
    for (auto _ : State) DragMove(*V);
    State.counters["scroll_step"] = Moved;
    EndDrag(*V);
}

void BM_MapDragFrame(benchmark::State& State) {
    FMapView* V = ViewOf(State);
    if (!V) return;
    if (!StartDrag(*V)) {
        EndDrag(*V);
        State.SkipWithError("the drag did not start");
        return;
    }
    FMapsWorld& W = Maps();
    ZCGDevice* Device = W.Device();
    for (auto _ : State) {
        DragMove(*V);
        Device->SetCanvas(W.Pixels);
        FMapsWorld::PaintTree(V->Top, Device);
        Device->ReleaseCanvas();
    }
    EndDrag(*V);
    SetMarkCounters(State, *V);
}

}  // namespace

// With --benchmark_repetitions, "min" is the figure to read on a machine others share.
double MapsMinOf(const std::vector<double>& V) { return V.empty() ? 0.0 : *std::min_element(V.begin(), V.end()); }
#define MAP_VIEWS DenseRange(0, 1)->ComputeStatistics("min", MapsMinOf)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_MapPaintPixels)->MAP_VIEWS;
BENCHMARK(BM_MapPaintNull)->MAP_VIEWS;
BENCHMARK(BM_MapDragMove)->MAP_VIEWS;
BENCHMARK(BM_MapDragFrame)->MAP_VIEWS;
BENCHMARK_MAIN();
