// Line wrapping through the drawing device: lines per second for a chat-sized paragraph,
// in the per-character mode (every language but English and Thai) and the English parser.
#include <benchmark/benchmark.h>

#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"
#include "ZGDevice.h"

namespace {

struct FBenchWrap {
    UCanvas* Canvas = nullptr;
    UQ5FixedFont* Font = nullptr;

    FBenchWrap() {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(1024, 768, CANVAS_Null);
        Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
    }
    ~FBenchWrap() {
        UCanvas::SetViewportCanvas(nullptr);
        Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
    }
};

const TCHAR* Paragraph =
    TEXT("Meet at the north gate when the bell rings twice; bring arrows, two potions and the map ")
    TEXT("the merchant sold you. If the bridge is down we go round by the mill and the old well.");

// Items are lines produced.
void WrapAll(benchmark::State& State, INT Language) {
    FBenchWrap B;
    const INT Saved = GLanguageType;
    GLanguageType = Language;
    ZCGDevice* Device = ConstructObject<ZCGDevice>();
    Device->Initialize();
    SQWORD Lines = 0;
    for (auto _ : State) {
        for (const TCHAR* L = ZCGDevice::GetFirstLineString(Paragraph, 120); L; L = ZCGDevice::GetNextLineString(120)) {
            benchmark::DoNotOptimize(L);
            Lines++;
        }
    }
    State.SetItemsProcessed(Lines);
    Device->ConditionalDestroy();
    GLanguageType = Saved;
}

void BM_WrapPerCharacter(benchmark::State& State) { WrapAll(State, 0); }
void BM_WrapEnglish(benchmark::State& State) { WrapAll(State, 1); }
BENCHMARK(BM_WrapPerCharacter);
BENCHMARK(BM_WrapEnglish);

}  // namespace

BENCHMARK_MAIN();
