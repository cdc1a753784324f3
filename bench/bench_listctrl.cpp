// The list control with many records: adding records (directly and from the script struct),
// sorting by a text and a numeric column, and painting a full list. Items are records added
// or sorted, or rows painted; for a flat cost per record, items per second must stay about
// the same from 1,000 to 100,000 records (sorting grows by log n).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "EngineGlobals.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZGDevice.h"
#include "ZListCtrl.h"

namespace {

const TCHAR* Names[] = {TEXT("Ilsa Brightwater"), TEXT("Oswin Tallreed"), TEXT("Maren of the Ford"),
                        TEXT("Tobin Ash"),        TEXT("perrin stoutheart"), TEXT("Wren Hollowell"),
                        TEXT("Cato Millbrook"),   TEXT("Sela Duskmoor")};

// A root window manager with a null canvas, and a registered list control with three
// columns (text, numeric, text) whose maximum is the record count asked for.
struct FBenchList {
    UCanvas* Canvas = nullptr;
    UQ5FixedFont* Font = nullptr;
    ZCVirtualWndMain* Root = nullptr;
    ZCListCtrl* List = nullptr;

    explicit FBenchList(INT MaxRows) {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(1024, 768, CANVAS_Null);
        Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
        Root = new ZCVirtualWndMain();
        List = new ZCListCtrl(MaxRows, 20, 3, 0, 0, 17);
        List->m_Rect = ZCRect(10, 10, 400.f, 20.f + 20 * 17);
        if (ZCWndHandle* H = Root->RegisterVelpane(List, ZWS_SHOW, nullptr)) List->SetHandle(H);
        const INT Widths[3] = {180, 60, 140};
        for (INT c = 0; c < 3; c++) {
            ZCLVColumn Col;
            Col.m_nWidth = Widths[c];
            Col.m_nHeight = 20;
            Col.m_bNumeric = c == 1;
            List->InsertColumn(Col);
        }
    }
    ~FBenchList() {
        if (List->GetHandle()) Root->UnRegisterVelpane(List->GetHandle());
        delete List;
        Root->DestroyGDevice();
        delete Root;
        UCanvas::SetViewportCanvas(nullptr);
        Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
    }

    static ZCLVRecord* MakeRecord(INT i) {
        ZCLVRecord* R = new ZCLVRecord(3);
        R->GetData(0)->SetText(Names[i % 8]);
        R->GetData(1)->SetTextInt((i * 7919) % 1000);
        R->GetData(2)->SetText(TEXT("Saltmarsh Flats"));
        return R;
    }
    void Fill(INT Count) {
        for (INT i = 0; i < Count; i++) List->AddRecord(MakeRecord(i));
    }
};

void BM_AddRecord(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    FBenchList B(N);
    for (auto _ : State) {
        for (INT i = 0; i < N; i++) B.List->AddRecord(FBenchList::MakeRecord(i));
        State.PauseTiming();
        B.List->DeleteAllItem();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void BM_InsertLVDataRecord(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    FBenchList B(N);
    for (auto _ : State) {
        for (INT i = 0; i < N; i++) {
            FLVDataRecord In;
            In.LVDataList.Add(3);
            In.LVDataList(0).Text = Names[i % 8];
            In.LVDataList(1).Text = FString::Printf(TEXT("%d"), (i * 7919) % 1000);
            In.LVDataList(2).Text = TEXT("Saltmarsh Flats");
            B.List->InsertLVDataRecord(In);
        }
        State.PauseTiming();
        B.List->DeleteAllItem();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void SortBy(benchmark::State& State, INT Column) {
    const INT N = (INT)State.range(0);
    FBenchList B(N);
    B.Fill(N);
    std::mt19937 Rng(7);
    for (auto _ : State) {
        State.PauseTiming();
        TArray<ZCLVRecord*>& Records = B.List->GetRecordArray();
        std::shuffle(Records.GetData(), Records.GetData() + Records.Num(), Rng);
        State.ResumeTiming();
        B.List->SortByColumn(Column);
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void BM_SortTextColumn(benchmark::State& State) { SortBy(State, 0); }
void BM_SortNumericColumn(benchmark::State& State) { SortBy(State, 1); }

// Painting shows the shown rows only, so the cost of a frame must not grow with the records.
void BM_PaintFullList(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    FBenchList B(N);
    B.Fill(N);
    B.List->OnSliderBarMove(N / 2);
    B.List->SetSelectedIndex(N / 2 + 3, 0);
    for (auto _ : State) {
        B.Root->SetGDevice(B.Canvas);
        B.Root->DispatchWndMsg(WM_PAINT, 0, 0);
        B.Root->ReleaseGDevice();
    }
    State.SetItemsProcessed(State.iterations() * B.List->GetShownRows());
}

}  // namespace

BENCHMARK(BM_AddRecord)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertLVDataRecord)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTextColumn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumericColumn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFullList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
