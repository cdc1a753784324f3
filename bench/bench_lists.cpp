// The list boxes with many rows: adding wrapped chat lines up to the row limit, adding more
// at the limit (each new row drops the oldest), and painting a full list box and text list
// box scrolled to the newest rows. Items are rows added or rows painted; for a flat cost per
// row, items per second must stay about the same from 1,000 to 100,000 rows.
#include <benchmark/benchmark.h>

#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZGDevice.h"
#include "ZListBox.h"

namespace {

const TCHAR* Lines[] = {
    TEXT("Ivra: anyone for the lighthouse ruins?"),
    TEXT("[Trade] salted eel and lantern wicks, ask Oren"),
    TEXT("(Party) pulling the next pack in ten"),
    TEXT("Tomlin: on my way with the ferry pass"),
};

// A root window manager with a null canvas and a fixed-width font, and one registered list
// box (or text list box) of 30 shown rows whose row limit is the count asked for.
struct FBenchListBox {
    UCanvas* Canvas = nullptr;
    UQ5FixedFont* Font = nullptr;
    ZCVirtualWndMain* Root = nullptr;
    ZCListBox* Box = nullptr;

    FBenchListBox(INT MaxRows, UBOOL bText) {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(1024, 768, CANVAS_Null);
        Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
        Root = new ZCVirtualWndMain();
        if (bText)
            Box = new ZCTextListBox(MaxRows, 30, 1, 14);
        else
            Box = new ZCListBox(MaxRows, 30);
        Box->m_Rect = ZCRect(10, 10, 400.f, 30 * 14.f);
        if (ZCWndHandle* H = Root->RegisterVelpane(Box, ZWS_SHOW, nullptr)) Box->SetHandle(H);
    }
    ~FBenchListBox() {
        if (Box->GetHandle()) Root->UnRegisterVelpane(Box->GetHandle());
        delete Box;
        Root->DestroyGDevice();
        delete Root;
        UCanvas::SetViewportCanvas(nullptr);
        Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
    }

    void Add(INT i) {
        if (Box->IsA(ZCTextListBox::StaticClass()))
            ((ZCTextListBox*)Box)->AddWrappedString(Lines[i & 3], 0xFFDCDCDC, i, 20);
        else
            Box->AddString(Lines[i & 3], 0xFFDCDCDC, i);
    }
    void Fill(INT Count) {
        for (INT i = 0; i < Count; i++) Add(i);
    }
};

// Filling an empty text list box to its limit with one-line chat texts.
void BM_TextListAddWrapped(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    FBenchListBox B(N, 1);
    for (auto _ : State) {
        B.Fill(N);
        State.PauseTiming();
        B.Box->Clear();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

// A full list box at its limit: every new row drops the oldest.
void BM_ListAddAtLimit(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    FBenchListBox B(N, 0);
    B.Fill(N);
    INT i = N;
    for (auto _ : State) {
        for (INT k = 0; k < 1000; k++) B.Add(i++);
    }
    State.SetItemsProcessed(State.iterations() * 1000);
}

// Painting the 30 newest rows of a list with N rows; a selected row is among them.
void PaintFull(benchmark::State& State, UBOOL bText) {
    const INT N = (INT)State.range(0);
    FBenchListBox B(N, bText);
    B.Fill(N);
    B.Box->OnSliderBarMove(N - 30);
    B.Box->SetSelectedRow(N - 10);
    ZCGDevice* Device = B.Root->GetGDevice();
    Device->SetCanvas(B.Canvas);
    for (auto _ : State) B.Box->WindowProc(WM_PAINT, (WPARAM)Device, 0);
    Device->ReleaseCanvas();
    State.SetItemsProcessed(State.iterations() * 30);
}

void BM_ListPaintFull(benchmark::State& State) { PaintFull(State, 0); }
void BM_TextListPaintFull(benchmark::State& State) { PaintFull(State, 1); }

BENCHMARK(BM_TextListAddWrapped)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAddAtLimit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListPaintFull)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_TextListPaintFull)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
