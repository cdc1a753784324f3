// Line wrapping through the drawing device: lines per second for a chat-sized paragraph,
// in the per-character mode (every language but English and Thai) and the English parser.
//
// The Thai page word-wrap tool's text work on pages of 16K to 256K characters (256K is a
// 512 KB page file), with bytes per second and the fitted cost per page size:
//   WordWrapFixTags/N         the tag repair of a page of font and link spans, one break at its
//                             end (every span's search for its next break reaches that end)
//   WordWrapUnclosedLink/N    one reply line tried against a page of "ab<a " runs whose link
//                             tag is never closed (every try reaches an unclosed tag)
// and, at 64K and 512K characters, the placing of reply lines:
//   WordWrapFarClose/N        the line "xy " over "<b " + "x<a " repeated + ">xy z": every link
//                             tag closes at the one ">" near the page's end
//   WordWrapLongLineMissing/N a line of 2,000 characters found nowhere in a page of "a"s that
//                             matches all but its last character everywhere
//   WordWrapEveryLine/N       a page of spans and words whose every line comes back in one reply
//                             (items: lines placed)
//   WordWrapFarCloseEveryLine/N  "<b " + "xy<a " repeated + ">z", every "xy" a line of one reply:
//                             the lines lie in link tags that all close at the page's last ">"
//   WordWrapShortLines/N      a page of five-character words, each a line of one reply (a break
//                             every five characters)
// Placing every line of a reply costs about the page and the reply: at 512K characters each of
// the last three takes 8 to 11 times what it takes at 64K (the page no longer fits the cache).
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

// Places Reply's lines in a fresh copy of Page, once per iteration; the counter "placed" is
// the breaks the last iteration put in.
void WrapPlaceReply(benchmark::State& State, const FString& Page, const FString& Reply) {
    FWordWrapPage Wrap;
    for (auto _ : State) {
        Wrap.Text = Page;
        Wrap.Reset();
        Wrap.InsertBreaks(Reply);
        benchmark::DoNotOptimize(Wrap.ScanPos);
    }
    size_t Placed = 0;
    for (size_t At = Wrap.Text.GetStd().find(u"<br1>"); At != std::u16string::npos; At = Wrap.Text.GetStd().find(u"<br1>", At + 1))
        Placed++;
    State.counters["placed"] = (double)Placed;
    State.SetBytesProcessed(State.iterations() * Page.Len() * 2);
    State.SetComplexityN(State.range(0));
}

void BM_WordWrapFarClose(benchmark::State& State) {
    std::u16string Page = u"<b ";
    while ((INT)Page.size() < State.range(0)) Page += u"x<a ";
    Page += u">xy z";
    WrapPlaceReply(State, FString(std::move(Page)), TEXT("xy <br1>z"));
}
BENCHMARK(BM_WordWrapFarClose)->Arg(64 << 10)->Arg(512 << 10)->Unit(benchmark::kMillisecond);

void BM_WordWrapLongLineMissing(benchmark::State& State) {
    const FString Page((INT)State.range(0), 'a');
    FString Reply = FString(1999, 'a') + TEXT("b<br1>");
    WrapPlaceReply(State, Page, Reply);
}
BENCHMARK(BM_WordWrapLongLineMissing)->Arg(64 << 10)->Arg(512 << 10)->Unit(benchmark::kMillisecond);

void BM_WordWrapEveryLine(benchmark::State& State) {
    // The page, and its text as the server sees it (the tags left out) cut into lines of
    // about 40 characters at blanks.
    const std::u16string Words[] = {u"north ", u"gate ", u"bell ", u"arrows ", u"potion ", u"merchant ", u"bridge "};
    std::u16string Page, Seen;
    for (INT i = 0; (INT)Page.size() < State.range(0); i++) {
        const std::u16string& W = Words[i % 7];
        if (i % 5 == 0) Page += u"<font color=\"FF0000\">" + W + u"</font>";
        else if (i % 11 == 0) Page += u"<a action=\"bypass x\">" + W + u"</a>";
        else Page += W;
        Seen += W;
    }
    std::u16string Reply;
    INT Lines = 0;
    for (size_t From = 0; From < Seen.size();) {
        size_t Cut = Seen.find(u' ', Min<size_t>(From + 40, Seen.size()));
        Cut = Cut == std::u16string::npos ? Seen.size() : Cut + 1;
        Reply += Seen.substr(From, Cut - From) + u"<br1>";
        From = Cut;
        Lines++;
    }
    WrapPlaceReply(State, FString(std::move(Page)), FString(std::move(Reply)));
    State.SetItemsProcessed(State.iterations() * Lines);
}
BENCHMARK(BM_WordWrapEveryLine)->Arg(64 << 10)->Arg(512 << 10)->Unit(benchmark::kMillisecond);

// Page and reply of Count times Piece and Line, with Head and Tail around the page.
void WrapRepeated(benchmark::State& State, const char16_t* Head, const char16_t* Piece, const char16_t* Tail,
                  const char16_t* Line) {
    std::u16string Page = Head, Reply;
    INT Lines = 0;
    while ((INT)Page.size() < State.range(0)) {
        Page += Piece;
        Reply += Line;
        Reply += u"<br1>";
        Lines++;
    }
    Page += Tail;
    WrapPlaceReply(State, FString(std::move(Page)), FString(std::move(Reply)));
    State.SetItemsProcessed(State.iterations() * Lines);
}

void BM_WordWrapFarCloseEveryLine(benchmark::State& State) { WrapRepeated(State, u"<b ", u"xy<a ", u">z", u"xy"); }
BENCHMARK(BM_WordWrapFarCloseEveryLine)->Arg(64 << 10)->Arg(512 << 10)->Unit(benchmark::kMillisecond);

void BM_WordWrapShortLines(benchmark::State& State) { WrapRepeated(State, u"", u"abcd ", u"", u"abcd "); }
BENCHMARK(BM_WordWrapShortLines)->Arg(64 << 10)->Arg(512 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
