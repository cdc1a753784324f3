// Page tokenizing and layout: a 10 KB page with a table and 20 links, and pages of the same
// make of 100 KB, 1 MB and the page limit (HTML_MAX_PAGE_CHARS units, 2 MiB), tokenized,
// built, flowed, placed and drawn on a counting canvas with a fixed font; pages at the same
// sizes whose every line is its own text (Varied); and text runs made of nothing but
// entities at the same sizes. Bytes processed are the page's UTF-16 size: a
// cost linear in the page keeps bytes per second the same from size to size.
// bench/instructions.sh gives the instructions per iteration of each (BenchInstructions.h).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchInstructions.h"
#include "EngineGlobals.h"
#include "HtmlObject.h"
#include "HtmlParser.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"
#include "ZGDevice.h"

namespace {

class FBenchHtmlSite : public IHtmlViewerSite {
public:
    void AddLink(const FHtmlLinkPiece&) override { Links++; }
    void AddControl(const FHtmlControlSpec&) override {}
    UMaterial* LoadPageTexture(const TCHAR*) override { return nullptr; }
    void WrapThaiText(const TCHAR*, INT) override {}
    INT Links = 0;
};

struct FBenchHtml {
    UCanvas* Canvas = nullptr;
    ZCGDevice* Device = nullptr;
    FBenchHtml() {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(1024, 768, CANVAS_Null);
        UQ5FixedFont* Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
        Device = new ZCGDevice();
        Device->SetCanvas(Canvas);
    }
    ~FBenchHtml() {
        delete Device;
        UCanvas::SetViewportCanvas(nullptr);
        Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
    }
};

// A page of about Bytes bytes (UTF-16): a heading, a 4 x 5 table of links, then paragraphs
// with coloured words, entities and line breaks up to the size.
FString MakePage(size_t Bytes) {
    std::u16string P = u"<HTML><CENTER><FONT COLOR=LEVEL>Notice board</FONT></CENTER><BR>";
    P += u"<TABLE BORDER=1 WIDTH=100% BGCOLOR=202830>";
    for (int r = 0; r < 5; r++) {
        P += u"<TR>";
        for (int c = 0; c < 4; c++) {
            const std::string N = std::to_string(r * 4 + c);
            P += u"<TD ALIGN=center><A ACTION=\"board read " + std::u16string(N.begin(), N.end()) +
                 u"\" MSG=\"Open?\">Topic " + std::u16string(N.begin(), N.end()) + u"</A></TD>";
        }
        P += u"</TR>";
    }
    P += u"</TABLE><BR>";
    const std::u16string Line = u"The caravan leaves at dawn &amp; returns by dusk; <FONT COLOR=FFCC00>bring water</FONT> "
                                u"and a spare\r\nbow string. Ask the quartermaster for more.<BR>";
    while ((P.size() + Line.size() + 7) * 2 <= Bytes) P += Line;
    P += u"</HTML>";
    return FString(P);
}

// The same make with every line its own text (a number in it), as a real page of that size
// has: each text run is laid out anew rather than found among the texts laid out before.
FString MakeVariedPage(size_t Bytes) {
    std::u16string P = u"<HTML>";
    for (int n = 0;; n++) {
        const std::string N = std::to_string(n);
        const std::u16string Num(N.begin(), N.end());
        const std::u16string Line = u"Caravan " + Num + u" leaves at dawn &amp; returns by dusk; <FONT COLOR=FFCC00>bring " +
                                    Num + u" skins of water</FONT> and a spare\r\nbow string. Ask quartermaster " + Num +
                                    u" for more.<BR>";
        if ((P.size() + Line.size() + 7) * 2 > Bytes) break;
        P += Line;
    }
    P += u"</HTML>";
    return FString(P);
}

// A page of about Bytes bytes whose text is one run of "&amp;" (each becomes "&").
FString MakeEntityPage(size_t Bytes) {
    std::u16string P = u"<HTML>";
    while ((P.size() + 5 + 7) * 2 <= Bytes) P += u"&amp;";
    P += u"</HTML>";
    return FString(P);
}

void RunPageText(benchmark::State& State, const char* Name, const FString& Page) {
    FBenchHtml B;
    ListParser Parser;
    FBenchHtmlSite Site;
    FBenchInstructions Instr(Name);
    for (auto _ : State) {
        FHtmlElementList* List = Parser.CreateElementList(*Page);
        if (!List) {
            State.SkipWithError("the page was refused");
            return;
        }
        ZCHtmlFrame* Root = ZCHtmlFrame::BuildPage(*List, &Site, 0, 400, 300);
        ListParser::DeleteElementList(List);
        if (!Root) {
            State.SkipWithError("the layout was refused");
            return;
        }
        Root->Draw(B.Device);
        benchmark::DoNotOptimize(Root->Height);
        delete Root;
    }
    Instr.Report(State);
    State.SetBytesProcessed((int64_t)State.iterations() * Page.Len() * 2);
    State.counters["links"] = (double)Site.Links / (double)State.iterations();
}

void RunPage(benchmark::State& State, const char* Name, size_t Bytes) { RunPageText(State, Name, MakePage(Bytes)); }

// Tokenizing alone, to tell the two costs apart.
void TokenizePage(benchmark::State& State, const char* Name, size_t Bytes) {
    FBenchHtml B;
    const FString Page = MakePage(Bytes);
    ListParser Parser;
    FBenchInstructions Instr(Name);
    for (auto _ : State) {
        FHtmlElementList* List = Parser.CreateElementList(*Page);
        benchmark::DoNotOptimize(List->Num());
        ListParser::DeleteElementList(List);
    }
    Instr.Report(State);
    State.SetBytesProcessed((int64_t)State.iterations() * Page.Len() * 2);
}

constexpr size_t HtmlBenchLimit = 2 * (size_t)HTML_MAX_PAGE_CHARS;  // bytes of the largest page

void BM_HtmlPage10K(benchmark::State& State) { RunPage(State, "HtmlPage10K", 10 * 1024); }
void BM_HtmlPage100K(benchmark::State& State) { RunPage(State, "HtmlPage100K", 100 * 1024); }
void BM_HtmlPage1M(benchmark::State& State) { RunPage(State, "HtmlPage1M", 1024 * 1024); }
void BM_HtmlPageLimit(benchmark::State& State) { RunPage(State, "HtmlPageLimit", HtmlBenchLimit); }
void BM_HtmlVaried100K(benchmark::State& State) { RunPageText(State, "HtmlVaried100K", MakeVariedPage(100 * 1024)); }
void BM_HtmlVaried1M(benchmark::State& State) { RunPageText(State, "HtmlVaried1M", MakeVariedPage(1024 * 1024)); }
void BM_HtmlVariedLimit(benchmark::State& State) { RunPageText(State, "HtmlVariedLimit", MakeVariedPage(HtmlBenchLimit)); }
void BM_HtmlEntities100K(benchmark::State& State) { RunPageText(State, "HtmlEntities100K", MakeEntityPage(100 * 1024)); }
void BM_HtmlEntities1M(benchmark::State& State) { RunPageText(State, "HtmlEntities1M", MakeEntityPage(1024 * 1024)); }
void BM_HtmlEntitiesLimit(benchmark::State& State) { RunPageText(State, "HtmlEntitiesLimit", MakeEntityPage(HtmlBenchLimit)); }
void BM_HtmlTokenize10K(benchmark::State& State) { TokenizePage(State, "HtmlTokenize10K", 10 * 1024); }
void BM_HtmlTokenize100K(benchmark::State& State) { TokenizePage(State, "HtmlTokenize100K", 100 * 1024); }
BENCHMARK(BM_HtmlPage10K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HtmlPage100K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HtmlPage1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlPageLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlVaried100K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HtmlVaried1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlVariedLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlEntities100K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HtmlEntities1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlEntitiesLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlTokenize10K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HtmlTokenize100K)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
