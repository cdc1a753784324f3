// Line wrapping through the drawing device: lines per second for a chat-sized paragraph,
// in the per-character mode (every language but English and Thai) and the English parser.
//
// The Thai page word-wrap tool's text work on pages of 16K to 256K characters (256K is a
// 512 KB page file), with bytes per second and the fitted cost per page size:
//   WordWrapFixTags/N         the tag repair of a page of font and link spans, one break at its
//                             end (every span's search for its next break reaches that end)
//   WordWrapUnclosedLink/N    one reply line tried against a page of "ab<a " runs whose link
//                             tag is never closed (every try reaches an unclosed tag)
#include <benchmark/benchmark.h>

#include <string>

#include "EngineGlobals.h"
#include "Q5WordWrap.h"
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

// A page of about Chars characters: spans of the two kinds with short texts, and one break at
// the end.
FString WrapToolSpanPage(INT Chars) {
    std::u16string Page;
    Page.reserve((size_t)Chars + 64);
    while ((INT)Page.size() < Chars) Page += u"<font color=\"FF0000\">word</font> <a action=\"bypass x\">link</a> ";
    Page += u"tail<br1>end";
    return FString(std::move(Page));
}

void BM_WordWrapFixTags(benchmark::State& State) {
    const FString Page = WrapToolSpanPage((INT)State.range(0));
    for (auto _ : State) {
        FString Text = Page;
        WordWrapFixTags(Text);
        benchmark::DoNotOptimize(Text.Len());
    }
    State.SetBytesProcessed(State.iterations() * Page.Len() * 2);
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_WordWrapFixTags)->RangeMultiplier(4)->Range(16 << 10, 256 << 10)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WordWrapUnclosedLink(benchmark::State& State) {
    std::u16string Runs;
    while ((INT)Runs.size() < State.range(0)) Runs += u"ab<a ";
    const FString Page(std::move(Runs));
    // "abz" is in no place of the page: each "ab" is tried, and the tag after it has no ">".
    const FString Reply = TEXT("abz <br1>");
    for (auto _ : State) {
        FWordWrapPage Wrap;
        Wrap.Text = Page;
        Wrap.InsertBreaks(Reply);
        benchmark::DoNotOptimize(Wrap.ScanPos);
    }
    State.SetBytesProcessed(State.iterations() * Page.Len() * 2);
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_WordWrapUnclosedLink)->RangeMultiplier(4)->Range(16 << 10, 256 << 10)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
