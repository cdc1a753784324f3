// The console's page link commands: the BYPASS token walk ("-h" once as the close flag,
// "$name" form values of the page), the tutorial page's own request, other words handed to
// the in-game root, and the refusal of an over-long command.
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// A page offering form values, as the viewers offer them.
class FHtmlLinkTestPage : public ZCHNTestWnd, public ZConsolePageSource {
public:
    // Looks a control name up by exact match over Values, in list order, and returns a pointer
    // into the stored FString. An unknown name gives null, which the "unknown form value left out"
    // row relies on. An empty value gives a non-null empty string, which the "empty form value is
    // an empty part" row relies on.
    const TCHAR* GetFormValue(const TCHAR* ControlName) override {
        for (const auto& Pair : Values)
            if (FString(ControlName).ExactEquals(Pair.first)) return *Pair.second;
        return nullptr;
    }
    // bTutorial is what switches a page's requests to NetTutorialBypass and NetTutorialLink in the
    // table below.
    UBOOL IsTutorialPage() const override { return bTutorial; }
    std::vector<std::pair<FString, FString>> Values;
    UBOOL bTutorial = 0;
};

// Each test gets a fresh network handler of its own, so Requests holds only what the console sent
// during that test.
class FConsoleHtmlLinkTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        // Request logging is turned off on this handler, so only Net->Requests records what was
        // sent.
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    void TearDown() override {
        // The handler is detached from the engine before it is destroyed, so the engine never
        // holds a destroyed handler.
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        FConsoleTest::TearDown();
    }
    // Gives the recorded requests as text, compared with each row's Sent; it is "" when nothing
    // was sent.
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    INT CountLog(const char* Part) const {
        return CountLogLinesHolding(Part);
    }
    UQ5NetworkHandler* Net = nullptr;
};

// Result is 2 when the "-h" close flag was taken, 1 when a request was sent without it, and 0 when
// nothing was sent. For example, "bypass -h npc_1" gives 2 and sends "npc_1".
TEST_F(FConsoleHtmlLinkTest, SendHtmlLinkTable) {
    std::unique_ptr<FHtmlLinkTestPage> Page(new FHtmlLinkTestPage());
    Page->Values = {{TEXT("amount"), TEXT("12")}, {TEXT("name"), TEXT("Bob Two")}, {TEXT("empty"), TEXT("")}};
    std::unique_ptr<FHtmlLinkTestPage> Tutorial(new FHtmlLinkTestPage());
    Tutorial->bTutorial = 1;
    std::unique_ptr<ZCHNTestWnd> Plain(new ZCHNTestWnd());
    // Source is the window the link came from: a page with form values, a tutorial page, a plain
    // window or null.
    const struct {
        const char* Why;
        const TCHAR* Text;
        ZCWnd* Source;
        INT Result;
        const char* Sent;  // "" when nothing is sent
    } Cases[] = {
        {"one word", TEXT("bypass npc_7001_Chat"), nullptr, 1, "NetBypassToServer(\"npc_7001_Chat\")"},
        {"command word in any case", TEXT("BYPASS a"), nullptr, 1, "NetBypassToServer(\"a\")"},
        {"words joined by one blank", TEXT("bypass  buy   3\tarrows"), nullptr, 1, "NetBypassToServer(\"buy 3 arrows\")"},
        {"flag then word", TEXT("bypass -h npc_1"), nullptr, 2, "NetBypassToServer(\"npc_1\")"},
        {"only the first flag counts", TEXT("bypass npc_1 -h -h"), nullptr, 2, "NetBypassToServer(\"npc_1 -h\")"},
        {"the flag is exact", TEXT("bypass -H npc_1"), nullptr, 1, "NetBypassToServer(\"-H npc_1\")"},
        {"flag alone sends an empty command", TEXT("bypass -h"), nullptr, 2, "NetBypassToServer(\"\")"},
        {"form value", TEXT("bypass deposit $amount"), Page.get(), 1, "NetBypassToServer(\"deposit 12\")"},
        {"form value kept as typed, blanks and all", TEXT("bypass invite $name"), Page.get(), 1,
         "NetBypassToServer(\"invite Bob Two\")"},
        {"unknown form value left out", TEXT("bypass deposit $nope 5"), Page.get(), 1, "NetBypassToServer(\"deposit 5\")"},
        {"empty form value is an empty part", TEXT("bypass a $empty b"), Page.get(), 1, "NetBypassToServer(\"a  b\")"},
        {"only a form value", TEXT("bypass $amount"), Page.get(), 1, "NetBypassToServer(\"12\")"},
        {"form value without a page", TEXT("bypass $amount"), nullptr, 1, "NetBypassToServer(\"\")"},
        {"form value from a window that is no page", TEXT("bypass $amount x"), Plain.get(), 1, "NetBypassToServer(\"x\")"},
        {"tutorial page", TEXT("bypass tut_3"), Tutorial.get(), 1, "NetTutorialBypass(\"tut_3\")"},
        {"command word alone", TEXT("bypass"), nullptr, 0, ""},
        {"command word and blanks", TEXT("bypass   "), Page.get(), 0, ""},
        {"a longer word is not the command word", TEXT("bypassx a"), nullptr, 0, ""},
        {"null text", nullptr, nullptr, 0, ""},
        {"other word goes to the root", TEXT("Link bbs_read 12"), nullptr, 1, "NetLinkHtml(\"bbs_read\")"},
        {"other word from a tutorial page", TEXT("Link tut_2"), Tutorial.get(), 1, "NetTutorialLink(\"tut_2\")"},
        {"a word the root does not take", TEXT("_bbshome"), nullptr, 0, ""},
    };
    // The requests are emptied before each row, so Sent compares only the request from that row's
    // call.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Net->Requests.Empty();
        EXPECT_EQ(Console->SendHtmlLink(C.Text, C.Source), C.Result);
        EXPECT_EQ(Requests(), C.Sent);
    }
}

// The joined command has room for 1023 characters: a longer one (tokens or a form value)
// is refused whole with a log line, never cut and sent.
TEST_F(FConsoleHtmlLinkTest, OverlongCommandIsRefusedWhole) {
    std::unique_ptr<FHtmlLinkTestPage> Page(new FHtmlLinkTestPage());
    FString Long;
    while (Long.Len() < 2000) Long += TEXT("x");
    Page->Values = {{TEXT("body"), Long}};
    FString Words = TEXT("bypass");
    for (INT i = 0; i < 100; i++) Words += TEXT(" abcdefghi");  // 100 x 10 - 1 = 999 characters
    FString Exact = Words + TEXT(" abcdefghijklmnopqrstuvw");  // 999 + 24 = 1023
    const struct {
        const char* Why;
        FString Text;
        INT Result;
        INT Sent;
    } Cases[] = {
        {"exactly 1023 characters", Exact, 1, 1},
        {"1024 characters", Exact + TEXT("z"), 0, 0},
        {"a form value too long", TEXT("bypass -h write $body"), 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Net->Requests.Empty();
        // Log lines are counted as a difference from this start, so refusal lines from earlier
        // rows don't count. A refused row must add exactly one line, and a sent row none.
        const INT LogsBefore = CountLog("refused, nothing sent");
        EXPECT_EQ(Console->SendHtmlLink(*C.Text, Page.get()), C.Result);
        EXPECT_EQ(Net->Requests.Num(), C.Sent);
        EXPECT_EQ(CountLog("refused, nothing sent") - LogsBefore, 1 - C.Sent);
        if (C.Sent) {
            // The whole command arrived uncut: NetBypassToServer("") is 21 characters, so a sent
            // 1023-character command describes as 21 + 1023 = 1044.
            EXPECT_EQ(Net->Requests[0].Describe().Len(), (INT)appStrlen(TEXT("NetBypassToServer(\"\")")) + 1023);
        }
    }
}

}  // namespace
