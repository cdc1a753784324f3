// The inventory window holding 200 items, in the in-game interface as the host starts it (the
// console window's Init, the UI state GamingState, the built sample content), on a 1280 x 720
// viewport, driven through the console window's DispatchWndMsg as the engine drives it.
//
// What is measured:
//   ItemsListRefresh   the full item list again: the list event, 200 add events and the kept
//                      order applied (with heap allocations per refresh)
//   ItemsGridHover     one mouse move over the grid's shown cells, no button held
//   ItemsGridDrag      one drag across the grid: press on the first cell, a move over each of
//                      the 24 shown cells, release on the last (the item moves there), with
//                      heap allocations per drag
//   ItemsPaintClosed / ItemsPaintOpen
//                      the paint pass on the counting canvas with the inventory hidden /
//                      shown, with canvas calls per frame; the difference is the inventory's
//                      share of a frame
//   ItemsShowOversizedOrder
//                      one show of the inventory while the character's item-order file is
//                      400 MB (zeros past the ids, never written to disk): the file is larger
//                      than the 250 ids the grid can use and is refused unread. Counters: heap
//                      allocations per show and the growth of the process's peak resident
//                      size over the run (kB); a reader that took the file whole grew it by
//                      the file's size and more
//   LuxuryShopLongList one luxury-shop list of 2,000 products (begin, one item event per
//                      product, end). Counters: the products kept, the bytes their records
//                      hold and the growth of the peak resident size over the run (kB); a shop
//                      that kept every product id held some 650 MB for a grid of 80
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Engine.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "WinMessages.h"
#include "ItemRecords.h"
#include "ZCVIPShopWnd.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZInventoryWnd.h"

namespace {

enum { ScreenW = 1280, ScreenH = 720, ItemCount = 200 };
// The grid's shown cells: six columns of four rows, 37 x 35 units apart.
enum { GridColumns = 6, GridRows = 4, PitchX = 37, PitchY = 35 };

struct FItemsWorld : FBenchConsoleWorld {
    ZCInventoryWnd* Inventory = nullptr;
    std::vector<LPARAM> Cells;  // the centres of the grid's shown cells

    FItemsWorld() : FBenchConsoleWorld("bench_items", VELPANE_BUILD_CONTENT, ScreenW, ScreenH) {
        Console->SetUIState(FString(TEXT("GamingState")));
        BenchSendItemList(Console, ItemCount, 1);
        Inventory = dynamic_cast<ZCInventoryWnd*>(Console->GetInventoryView());
        if (!Inventory || !Inventory->GetMainGrid()) {
            fprintf(stderr, "bench_items: no inventory window\n");
            return;
        }
        const ZCRect R = Inventory->GetMainGrid()->GetWindowRect();
        for (INT i = 0; i < GridColumns * GridRows; i++)
            Cells.push_back(PackPoint(R.X + 1 + (i % GridColumns) * PitchX + 16, R.Y + 1 + (i / GridColumns) * PitchY + 16));
        for (INT i = 0; i < 3; i++) Frame();
    }

    LRESULT Send(UINT Msg, WPARAM WParam, LPARAM LParam) { return Console->DispatchWndMsg(Msg, WParam, LParam); }
    void Drag() {
        Send(WM_MOUSEMOVE, 0, Cells.front());
        Send(WM_LBUTTONDOWN, MK_LBUTTON, Cells.front());
        for (LPARAM P : Cells) Send(WM_MOUSEMOVE, MK_LBUTTON, P);
        Send(WM_LBUTTONUP, 0, Cells.back());
    }
    void Frame() {
        Console->Tick(1.f / 60.f);
        Console->ConsolePostRender(Null);
    }
    void SetShown(bool bShown) {
        if (!Inventory) return;
        if (bShown) Inventory->ShowWindow();
        else Inventory->HideWindow();
    }
    INT HeldItems() const { return Inventory && Inventory->GetMainGrid() ? Inventory->GetMainGrid()->GetItemNum() : 0; }
    // A player record (with its pawn, through a network handler), which an item-order file
    // needs: without one no file is read or written. Made once, by the benchmark that uses it.
    void EnsurePlayer() {
        if (Engine->NetworkHandler) return;
        UQ5NetworkHandler* Net = ConstructObject<UQ5NetworkHandler>();
        Net->AddToRoot();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        APlayerController* Controller = ConstructObject<APlayerController>();
        Controller->AddToRoot();
        APawn* Pawn = ConstructObject<APawn>();
        Pawn->AddToRoot();
        Pawn->ObjectID = PlayerID;
        Controller->Pawn = Pawn;
        Engine->Client->GetViewport(0)->Actor = Controller;
        User Player;
        Player.ID = PlayerID;
        Player.Name = TEXT("Bench");
        Player.Pawn = Pawn;
        Net->AddUser(Player);
    }
    enum { PlayerID = 500 };
};

FItemsWorld* GItems = nullptr;

void ItemsTearDownAtExit() {
    delete GItems;
    GItems = nullptr;
}

FItemsWorld& Items() {
    if (!GItems) {
        GItems = new FItemsWorld();
        atexit(&ItemsTearDownAtExit);
    }
    return *GItems;
}

void SetItemsCounters(benchmark::State& State) { State.counters["grid_items"] = (double)Items().HeldItems(); }

void BM_ItemsListRefresh(benchmark::State& State) {
    FItemsWorld& W = Items();
    W.SetShown(true);
    GAllocCount = 0;
    GCountAllocs = true;
    for (auto _ : State) BenchSendItemList(W.Console, ItemCount, 1);
    GCountAllocs = false;
    State.counters["allocs_per_refresh"] = (double)GAllocCount.load() / (double)State.iterations();
    SetItemsCounters(State);
}

void BM_ItemsGridHover(benchmark::State& State) {
    FItemsWorld& W = Items();
    W.SetShown(true);
    if (W.Cells.empty()) return State.SkipWithError("no inventory window");
    size_t i = 0;
    for (auto _ : State) W.Send(WM_MOUSEMOVE, 0, W.Cells[i++ % W.Cells.size()]);
    SetItemsCounters(State);
}

void BM_ItemsGridDrag(benchmark::State& State) {
    FItemsWorld& W = Items();
    W.SetShown(true);
    if (W.Cells.empty()) return State.SkipWithError("no inventory window");
    GAllocCount = 0;
    GCountAllocs = true;
    for (auto _ : State) W.Drag();
    GCountAllocs = false;
    State.counters["allocs_per_drag"] = (double)GAllocCount.load() / (double)State.iterations();
    SetItemsCounters(State);
}

void PaintWith(benchmark::State& State, bool bShown) {
    FItemsWorld& W = Items();
    W.SetShown(bShown);
    W.Console->ConsolePostRender(W.Null);
    W.Null->ClearCalls();
    for (auto _ : State) W.Console->ConsolePostRender(W.Null);
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    SetItemsCounters(State);
}

void BM_ItemsPaintClosed(benchmark::State& State) { PaintWith(State, false); }
void BM_ItemsPaintOpen(benchmark::State& State) { PaintWith(State, true); }

long ItemsPeakResidentKiB() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

void BM_ItemsShowOversizedOrder(benchmark::State& State) {
    constexpr off_t OversizedBytes = 400l << 20;
    FItemsWorld& W = Items();
    W.EnsurePlayer();
    // The file's name is known once the window has shown.
    W.SetShown(false);
    W.SetShown(true);
    const std::string File = W.Inventory ? FFileManager::ResolvePath(*W.Inventory->GetItemOrderFileName(), 1) : "";
    if (File.empty()) return State.SkipWithError("no item-order file");
    const long PeakBefore = ItemsPeakResidentKiB();
    GAllocCount = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Hiding keeps the grid's order (a file of 200 ids), which then grows to 400 MB.
        W.SetShown(false);
        if (truncate(File.c_str(), OversizedBytes) != 0) return State.SkipWithError("the file cannot grow");
        State.ResumeTiming();
        GCountAllocs = true;
        W.SetShown(true);
        GCountAllocs = false;
    }
    State.counters["allocs_per_show"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["peak_rss_growth_kib"] = (double)(ItemsPeakResidentKiB() - PeakBefore);
    // The file of the grid's order again, for whatever runs next.
    W.SetShown(false);
    W.SetShown(true);
    SetItemsCounters(State);
}

void BM_LuxuryShopLongList(benchmark::State& State) {
    constexpr INT Products = 2000;
    FItemsWorld& W = Items();
    ZCVIPShopWnd* Shop = dynamic_cast<ZCVIPShopWnd*>(W.Console->GetInGameConsole() ? W.Console->GetInGameConsole()->GetWnd(CWND_VIPShop) : nullptr);
    if (!Shop) return State.SkipWithError("no luxury shop");
    const long PeakBefore = ItemsPeakResidentKiB();
    for (auto _ : State) {
        W.Console->BeginVIPShopList(1);
        for (INT Id = 1; Id <= Products; Id++) {
            FQ5ProductRecord R;
            R.ProductID = Id;
            R.ProductValue = 1;
            R.ClassID = 1;
            R.Count = 1;
            W.Console->AddProductItem(R);
        }
        W.Console->EndVIPShopList();
    }
    State.counters["products_kept"] = (double)Shop->GetProductCount();
    State.counters["kept_kib"] = (double)(Shop->GetProductCount() * sizeof(FVIPProduct) / 1024);
    State.counters["peak_rss_growth_kib"] = (double)(ItemsPeakResidentKiB() - PeakBefore);
    Shop->HideWindow();
}

}  // namespace

// With --benchmark_repetitions, "median" and "min" are the figures to read on a shared machine.
double ItemsMinOf(const std::vector<double>& V) { return V.empty() ? 0.0 : *std::min_element(V.begin(), V.end()); }
BENCHMARK(BM_ItemsListRefresh)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsGridHover)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsGridDrag)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsPaintClosed)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsPaintOpen)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemsShowOversizedOrder)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
BENCHMARK(BM_LuxuryShopLongList)->ComputeStatistics("min", ItemsMinOf)->Unit(benchmark::kMillisecond);
