// The single-line edit box and the multi-line edit with long texts: SetString of the whole
// text at once, and typing it character by character (WM_CHAR through the window
// procedure). Items are characters; for a flat cost per character, items per second must
// stay about the same at 1k, 16k and 64k characters.
#include <benchmark/benchmark.h>

#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZMultiEdit.h"

namespace {

// A root window manager over a null canvas with a 7 x 12 font, and one registered control of
// type T (made by Make) that is destroyed with the fixture.
template <class T> struct FBenchEdit {
    UCanvas* Canvas = nullptr;
    ZCVirtualWndMain* Root = nullptr;
    T* Edit = nullptr;

    template <class F> explicit FBenchEdit(F&& Make, INT Width, INT Height) {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(1024, 768, CANVAS_Null);
        UQ5FixedFont* Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
        Root = new ZCVirtualWndMain();
        Edit = Make();
        Edit->m_Rect = ZCRect(10, 10, (FLOAT)Width, (FLOAT)Height);
        if (ZCWndHandle* H = Root->RegisterVelpane(Edit, ZWS_SHOW, nullptr)) Edit->SetHandle(H);
    }
    ~FBenchEdit() {
        if (Edit->GetHandle()) Root->UnRegisterVelpane(Edit->GetHandle());
        delete Edit;
        Root->DestroyGDevice();
        delete Root;
        UCanvas::SetViewportCanvas(nullptr);
        Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
    }
};

// Words of varied length with blanks, as chat and notes are written.
FString SampleText(INT Length) {
    static const TCHAR Words[] = TEXT("the quick brown fox jumps over a lazy dog while seven wizards quietly hum ");
    const INT N = (INT)(sizeof(Words) / sizeof(Words[0])) - 1;
    FString Out;
    Out.GetStd().reserve((size_t)Length);
    for (INT i = 0; i < Length; i++) Out += Words[i % N];
    return Out;
}

ZCEditBox* MakeBox() { return new ZCEditBox(EBT_Default, nullptr, 1, 0, 0, 0); }
ZCMultiEdit* MakeMulti() { return new ZCMultiEdit(1000, 10, 16); }

void BM_EditBoxSetString(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    const FString Text = SampleText(N);
    for (auto _ : State) {
        State.PauseTiming();
        {
        FBenchEdit<ZCEditBox> B(&MakeBox, 200, 17);
        State.ResumeTiming();
        B.Edit->SetString(*Text, 1);
        benchmark::DoNotOptimize(B.Edit->GetScrollOffset());
        State.PauseTiming();
        }  // the fixture goes while the clock is stopped
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void BM_EditBoxTyping(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    const FString Text = SampleText(N);
    for (auto _ : State) {
        State.PauseTiming();
        {
        FBenchEdit<ZCEditBox> B(&MakeBox, 200, 17);
        State.ResumeTiming();
        for (INT i = 0; i < N; i++) B.Edit->WindowProc(WM_CHAR, (WPARAM)Text[i], 0);
        benchmark::DoNotOptimize(B.Edit->GetScrollOffset());
        State.PauseTiming();
        }  // the fixture goes while the clock is stopped
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void BM_MultiEditSetString(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    const FString Text = SampleText(N);
    for (auto _ : State) {
        State.PauseTiming();
        {
        FBenchEdit<ZCMultiEdit> B(&MakeMulti, 300, 140);
        State.ResumeTiming();
        B.Edit->SetString(*Text);
        benchmark::DoNotOptimize(B.Edit->GetTotalRows());
        State.PauseTiming();
        }  // the fixture goes while the clock is stopped
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void BM_MultiEditTyping(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    const FString Text = SampleText(N);
    for (auto _ : State) {
        State.PauseTiming();
        {
        FBenchEdit<ZCMultiEdit> B(&MakeMulti, 300, 140);
        State.ResumeTiming();
        for (INT i = 0; i < N; i++) B.Edit->WindowProc(WM_CHAR, (WPARAM)Text[i], 0);
        benchmark::DoNotOptimize(B.Edit->GetTotalRows());
        State.PauseTiming();
        }  // the fixture goes while the clock is stopped
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

// One more line every 40 characters: Enter splits, the text goes on below.
void BM_MultiEditTypingLines(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    const FString Text = SampleText(N);
    for (auto _ : State) {
        State.PauseTiming();
        {
        FBenchEdit<ZCMultiEdit> B(&MakeMulti, 300, 140);
        State.ResumeTiming();
        for (INT i = 0; i < N; i++) {
            if (i % 40 == 39) B.Edit->WindowProc(WM_KEYDOWN, VK_RETURN, 0);
            else B.Edit->WindowProc(WM_CHAR, (WPARAM)Text[i], 0);
        }
        benchmark::DoNotOptimize(B.Edit->GetTotalRows());
        State.PauseTiming();
        }  // the fixture goes while the clock is stopped
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

}  // namespace

BENCHMARK(BM_EditBoxSetString)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditBoxTyping)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditSetString)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditTyping)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditTypingLines)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
