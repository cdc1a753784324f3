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

// Times Work(Edit, Text) on a fresh fixture per iteration; making and destroying the fixture
// happen while the clock is stopped.
template <class T, class FWork>
void RunEditBench(benchmark::State& State, T* (*Make)(), INT Width, INT Height, FWork&& Work) {
    const INT N = (INT)State.range(0);
    const FString Text = SampleText(N);
    for (auto _ : State) {
        State.PauseTiming();
        {
            FBenchEdit<T> B(Make, Width, Height);
            State.ResumeTiming();
            Work(B.Edit, Text);
            State.PauseTiming();
        }
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

template <class T> void TypeAll(T* Edit, const FString& Text) {
    for (INT i = 0; i < Text.Len(); i++) Edit->WindowProc(WM_CHAR, (WPARAM)Text[i], 0);
}

void BM_EditBoxSetString(benchmark::State& State) {
    RunEditBench(State, &MakeBox, 200, 17, [](ZCEditBox* Edit, const FString& Text) {
        Edit->SetString(*Text, 1);
        benchmark::DoNotOptimize(Edit->GetScrollOffset());
    });
}

void BM_EditBoxTyping(benchmark::State& State) {
    RunEditBench(State, &MakeBox, 200, 17, [](ZCEditBox* Edit, const FString& Text) {
        TypeAll(Edit, Text);
        benchmark::DoNotOptimize(Edit->GetScrollOffset());
    });
}

void BM_MultiEditSetString(benchmark::State& State) {
    RunEditBench(State, &MakeMulti, 300, 140, [](ZCMultiEdit* Edit, const FString& Text) {
        Edit->SetString(*Text);
        benchmark::DoNotOptimize(Edit->GetTotalRows());
    });
}

void BM_MultiEditTyping(benchmark::State& State) {
    RunEditBench(State, &MakeMulti, 300, 140, [](ZCMultiEdit* Edit, const FString& Text) {
        TypeAll(Edit, Text);
        benchmark::DoNotOptimize(Edit->GetTotalRows());
    });
}

// One more line every 40 characters: Enter splits, the text goes on below.
void BM_MultiEditTypingLines(benchmark::State& State) {
    RunEditBench(State, &MakeMulti, 300, 140, [](ZCMultiEdit* Edit, const FString& Text) {
        for (INT i = 0; i < Text.Len(); i++) {
            if (i % 40 == 39) Edit->WindowProc(WM_KEYDOWN, VK_RETURN, 0);
            else Edit->WindowProc(WM_CHAR, (WPARAM)Text[i], 0);
        }
        benchmark::DoNotOptimize(Edit->GetTotalRows());
    });
}

}  // namespace

BENCHMARK(BM_EditBoxSetString)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditBoxTyping)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditSetString)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditTyping)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEditTypingLines)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 16)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
