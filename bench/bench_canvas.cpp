// Canvas cost per tile and per glyph, on the counting (null) canvas and the pixel canvas.
#include <benchmark/benchmark.h>

#include "Core.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"

namespace {

// The fixture for one benchmark run: a 1024 x 768 canvas in the mode asked for, a 64 x 64
// transient texture, and a 7 x 12 fixed font set in slot 0. The destructor destroys the canvas and
// the texture, then collects garbage.
struct FBenchCanvas {
    UCanvas* Canvas = nullptr;
    UTexture* Tex = nullptr;
    UQ5FixedFont* Font = nullptr;

    explicit FBenchCanvas(ECanvasMode Mode) {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(1024, 768, Mode);
        Tex = UTexture::CreateTransient(64, 64, FColor(200, 180, 120, 200));
        Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
    }
    ~FBenchCanvas() {
        Canvas->ConditionalDestroy();
        Tex->ConditionalDestroy();
        UObject::CollectGarbage();
    }
};

// One 32x32 tile drawn from a 64x64 texture, stretched from a 16x16 region.
void BM_DrawTexture(benchmark::State& State) {
    FBenchCanvas B((ECanvasMode)State.range(0));
    INT i = 0;
    for (auto _ : State) {
        // The primes 37 and 53 move each tile so that repeated calls do not hit one spot. For
        // example, i = 20 gives x = 740 and y = 1060 % 700 = 360. Because x stays below 960 and y
        // below 700, the 32 x 32 tile stays inside 1024 x 768.
        B.Canvas->DrawTexture((i * 37) % 960, (i * 53) % 700, 32, 32, 0.f, 0.f, 16.f, 16.f, B.Tex, 255, 0);
        i++;
    }
    State.SetItemsProcessed(State.iterations());
    State.SetLabel(State.range(0) == CANVAS_Null ? "null canvas" : "pixel canvas");
}
// Each drawing benchmark runs twice, once per canvas mode; the mode reaches the fixture as
// range(0).
BENCHMARK(BM_DrawTexture)->Arg(CANVAS_Null)->Arg(CANVAS_Pixels);

// A 32x32 area tiled from an 8x8 region.
void BM_DrawTile(benchmark::State& State) {
    FBenchCanvas B((ECanvasMode)State.range(0));
    for (auto _ : State) B.Canvas->DrawTile(100, 100, 32, 32, 0, 0, 8, 8, B.Tex, 200);
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_DrawTile)->Arg(CANVAS_Null)->Arg(CANVAS_Pixels);

// Text: items are glyphs.
void BM_DrawText(benchmark::State& State) {
    FBenchCanvas B((ECanvasMode)State.range(0));
    const TCHAR* Line = TEXT("The quick brown fox jumps over the lazy dog 0123456789");
    const INT Glyphs = appStrlen(Line);
    // DoNotOptimize keeps the call's result, so the draw is not dropped.
    for (auto _ : State) benchmark::DoNotOptimize(B.Canvas->DrawTextSimple(10, 10, 0xFFDCDCDC, Line));
    // Line holds 54 glyphs, so each iteration counts 54 items.
    State.SetItemsProcessed(State.iterations() * Glyphs);
}
BENCHMARK(BM_DrawText)->Arg(CANVAS_Null)->Arg(CANVAS_Pixels);

// Measuring wrapped text (what layout code does most).
void BM_GetTextSizeWrapped(benchmark::State& State) {
    // Only the counting canvas is measured here. Size is reused across iterations.
    FBenchCanvas B(CANVAS_Null);
    const TCHAR* Text = TEXT("A longer message that the dialog box wraps over several lines of its text area, ")
                        TEXT("as the interface does for every system message it shows.");
    const INT Glyphs = appStrlen(Text);
    FTextSize Size;
    for (auto _ : State) benchmark::DoNotOptimize(B.Canvas->GetTextSize(Text, &Size, 200, 0, 1, 0, nullptr, 0));
    State.SetItemsProcessed(State.iterations() * Glyphs);
}
BENCHMARK(BM_GetTextSizeWrapped);

}  // namespace

BENCHMARK_MAIN();
