// Pages as an attacker writes them: sizes at the ends of the integer range, borders of any
// width, pages, element lists and layouts beyond what a page may cost, and the table cells
// whose declared width and words layout keeps. Characters are 7 pixels wide, lines 12 high.
#include "HtmlTestSupport.h"

#include <climits>
#include <fstream>

namespace {

class HtmlHostileTest : public FHtmlTest {
protected:
    // Every object of the tree, depth first.
    static void Walk(ZCHtmlObject* O, std::vector<ZCHtmlObject*>& Out) {
        if (!O) return;
        Out.push_back(O);
        if (O->Kind == HEK_Table) {
            ZCHtmlTable* T = static_cast<ZCHtmlTable*>(O);
            for (INT r = 0; r < T->Rows.Num(); r++)
                for (INT j = 0; j < T->Rows[r].Num(); j++) Walk(T->Rows[r][j], Out);
        } else if (O->Kind != HEK_Text && O->Kind != HEK_Img && O->Kind != 0) {
            ZCHtmlFrame* F = static_cast<ZCHtmlFrame*>(O);
            for (INT i = 0; i < F->Children.Num(); i++) Walk(F->Children[i], Out);
        }
    }
    static bool Within(INT V, INT Limit) { return V >= -Limit && V <= Limit; }
    // "bounded" when every place and size of the page, its scroll range and every control and
    // link it asked for stay within what layout may work out; else the first that does not.
    std::string Verdict(ZCHtmlFrame* Page) {
        if (!Page) return "refused";
        std::vector<ZCHtmlObject*> All;
        Walk(Page, All);
        for (ZCHtmlObject* O : All) {
            INT AX, AY;
            O->GetAbsolutePosition(AX, AY);
            for (INT V : {O->X, O->Y, AX, AY, O->Width, O->Height, O->MinWidth, O->OffsetY})
                if (!Within(V, HTML_MAX_EXTENT)) return "object of kind " + std::to_string(O->Kind) + " at " + std::to_string(V);
        }
        if (!Within(Page->GetContentBottom(), HTML_MAX_EXTENT)) return "scroll range";
        for (const std::string& Line : Site.Log) {
            // "control <kind> at x,y WxH ...": sizes within a screen's, the edits' six extra.
            INT Kind, X, Y, W, H;
            if (sscanf(Line.c_str(), "control %d at %d,%d %dx%d", &Kind, &X, &Y, &W, &H) == 5 &&
                (!Within(W, HTML_MAX_SIZE) || !Within(H, HTML_MAX_SIZE + 6) || !Within(X, HTML_MAX_EXTENT) ||
                 !Within(Y, HTML_MAX_EXTENT)))
                return Line;
            const size_t Max = Line.find(" max ");
            if (Max != std::string::npos && atoi(Line.c_str() + Max + 5) > HTML_MAX_LENGTH) return Line;
        }
        for (const FHtmlLinkPiece& P : Site.Links)
            for (INT V : {P.X, P.Y, P.Width, P.Height, P.WrapWidth, P.LinkEnd})
                if (!Within(V, HTML_MAX_EXTENT)) return "link at " + std::to_string(V);
        return "bounded";
    }
};

// One attribute at the end of the integer range, per case: the page is laid out within
// bounds and drawn (the sanitizer build stops at any overflow on the way).
TEST_F(HtmlHostileTest, SizesFromThePageAreBoundedAndTheirSumsCannotOverflow) {
    const char* Cases[] = {
        "<EDIT VAR=a HEIGHT=2147483647>text after",
        "<EDIT VAR=a WIDTH=-2147483648 HEIGHT=-2147483648 LENGTH=2147483647>",
        "<MULTIEDIT VAR=a WIDTH=2147483647 HEIGHT=2147483647>",
        "<IMG SRC=a WIDTH=2147483647 HEIGHT=2147483647><IMG SRC=b WIDTH=2147483647 HEIGHT=2147483647>x",
        "<CENTER><IMG SRC=a WIDTH=-2147483648 HEIGHT=5></CENTER>",
        "<BUTTON VALUE=a WIDTH=2147483647 HEIGHT=2147483647><COMBOBOX VAR=c LIST=a WIDTH=2147483647>",
        "<TABLE BORDER=2147483647><TR><TD>a</TD><TD>b</TD></TR></TABLE>",
        "<TABLE BORDER=-2147483648 CELLPADDING=2147483647 CELLSPACING=2147483647><TR><TD>a</TD><TD>b</TD></TR></TABLE>",
        "<TABLE CELLPADDING=-2147483648 CELLSPACING=-2147483648><TR><TD>a</TD><TD>b</TD></TR></TABLE>",
        "<TABLE HEIGHT=2147483647><TR><TD>a</TD></TR><TR><TD>b</TD></TR></TABLE>",
        "<TABLE HEIGHT=-2147483648><TR><TD>a</TD></TR></TABLE>",
        "<TABLE WIDTH=2147483647><TR><TD>a</TD><TD>b</TD></TR></TABLE>",
        "<TABLE WIDTH=2147483647%><TR><TD>a</TD><TD>b</TD></TR></TABLE>",
        "<TABLE><TR><TD WIDTH=2147483647 HEIGHT=-2147483648>a</TD><TD HEIGHT=2147483647>b</TD></TR></TABLE>",
        "<TABLE><TR><TD FIXWIDTH=2147483647>a</TD><TD WIDTH=-2147483648%>b</TD></TR></TABLE>",
        "<TABLE CELLSPACING=8192 HEIGHT=8192><TR><TD WIDTH=8192 HEIGHT=8192>a</TD><TD WIDTH=8192>b</TD></TR></TABLE>",
    };
    for (const char* Body : Cases) {
        Site.Log.clear();
        Site.Links.clear();
        const FString Text = FString(TEXT("<HTML>")) + appFromUTF8(Body) + TEXT("</HTML>");
        ZCHtmlFrame* Page = Build(*Text, 300, 200);
        EXPECT_EQ(Verdict(Page), "bounded") << Body;
        if (Page) DrawTexts(Page);
    }
    // Many rows and columns of the largest sizes: the sums stay within the page's extent.
    FString Wide = TEXT("<HTML><TABLE CELLPADDING=8192 CELLSPACING=8192 BORDER=64>");
    for (INT r = 0; r < 40; r++) {
        Wide += TEXT("<TR>");
        for (INT c = 0; c < 40; c++) Wide += TEXT("<TD WIDTH=8192 HEIGHT=8192>x</TD>");
        Wide += TEXT("</TR>");
    }
    Wide += TEXT("</TABLE><A ACTION=\"bypass x\">after</A></HTML>");
    Site.Log.clear();
    Site.Links.clear();
    EXPECT_EQ(Verdict(Build(*Wide, 300)), "bounded");
}

// A border draws at most what its table can show, whatever the page asks for.
TEST_F(HtmlHostileTest, ABorderDrawsNoMoreLinesThanItsTableCanShow) {
    struct FCase {
        const char* Table;
        INT MaxLines;
    } Cases[] = {
        {"<TABLE BORDER=100000>", 4 * (HTML_MAX_BORDER + HTML_MAX_BORDER)},  // the table's, and its cell's
        {"<TABLE BORDER=100000 HEIGHT=8192 WIDTH=8192>", 4 * (HTML_MAX_BORDER + HTML_MAX_BORDER)},
        {"<TABLE BORDER=3>", 4 * (3 + 3)},
    };
    for (const FCase& C : Cases) {
        const FString Text = FString(TEXT("<HTML>")) + appFromUTF8(C.Table) + TEXT("<TR><TD>ab</TD></TR></TABLE></HTML>");
        ZCHtmlFrame* Page = Build(*Text, 300);
        ASSERT_NE(Page, nullptr);
        Canvas->ClearCalls();
        Page->Draw(Device);
        const INT Lines = Canvas->FindCalls(TEXT("DrawLine")).Num();
        EXPECT_LE(Lines, C.MaxLines) << C.Table;
        EXPECT_GT(Lines, 0) << C.Table;
    }
}

// What a page may cost: its text, its elements and its layout objects. One beyond each
// limit is refused with its log line; a page at the limit is read.
TEST_F(HtmlHostileTest, PagesBeyondTheirLimitsAreRefusedWithALine) {
    auto Repeat = [](const TCHAR* Piece, INT Times, const TCHAR* Tail = TEXT("")) {
        std::u16string S = u"<HTML>";
        for (INT i = 0; i < Times; i++) S += Piece;
        S += Tail;
        return FString(S.c_str());
    };
    // Text: "<HTML>" and characters up to the limit, then one more.
    const FString AtTextLimit = Repeat(TEXT("a"), HTML_MAX_PAGE_CHARS - 6);
    const FString PastTextLimit = Repeat(TEXT("a"), HTML_MAX_PAGE_CHARS - 5);
    // Elements: "<HTML>" and unknown tags.
    const FString PastElements = Repeat(TEXT("<q>"), HTML_MAX_ELEMENTS);
    const FString AtElements = Repeat(TEXT("<q>"), HTML_MAX_ELEMENTS - 1);
    // Layout objects: the page itself, then a text and a break per "a<BR>".
    const FString PastObjects = Repeat(TEXT("a<BR>"), HTML_MAX_OBJECTS / 2 + 1);
    const FString AtObjects = Repeat(TEXT("a<BR>"), HTML_MAX_OBJECTS / 2 - 1);
    const FString TablesPast = Repeat(TEXT("<TABLE><TR><TD>a</TD><TD>b</TD></TR></TABLE>"), HTML_MAX_OBJECTS / 3 + 1);
    struct FCase {
        const FString* Page;
        const char* Line;  // the log line of a refusal, or null when the page is built
    } Cases[] = {
        {&AtTextLimit, nullptr},
        {&PastTextLimit, "HTML: a page of more than 1048576 characters refused"},
        {&AtElements, nullptr},
        {&PastElements, "HTML: a page of more than 262144 elements refused"},
        {&AtObjects, nullptr},
        {&PastObjects, "HTML: a page of more than 65536 layout objects refused"},
        {&TablesPast, "HTML: a page of more than 65536 layout objects refused"},
    };
    for (const FCase& C : Cases) {
        appClearLogHistory();
        FHtmlElementList* List = Parser.CreateElementList(**C.Page);
        ZCHtmlFrame* Page = List ? ZCHtmlFrame::BuildPage(*List, &Site, 0, 300, 0) : nullptr;
        ListParser::DeleteElementList(List);
        Pages.emplace_back(Page);
        if (C.Line) {
            EXPECT_EQ(Page, nullptr) << C.Line;
            EXPECT_TRUE(Parser.IsTooLarge() || HtmlLastBuildRefused()) << C.Line;
            EXPECT_TRUE(appLogContains(*appFromUTF8(C.Line))) << C.Line;
        } else {
            EXPECT_NE(Page, nullptr) << C.Page->Len();
            EXPECT_FALSE(Parser.IsTooLarge() || HtmlLastBuildRefused()) << C.Page->Len();
        }
    }
    // A page file is refused by its size before it is read.
    {
        WriteGameFile("Q5text/big.htm", "");
        std::ofstream Big(GamePath("Q5text/big.htm"), std::ios::binary);
        Big.seekp(2 * (std::streamoff)HTML_MAX_PAGE_CHARS + 1);
        Big.put('x');
    }
    appClearLogHistory();
    EXPECT_EQ(Parser.ReadHtmlFile(TEXT("..\\Q5text\\big.htm")), nullptr);
    EXPECT_TRUE(Parser.IsTooLarge());
    EXPECT_TRUE(appLogContains(TEXT("HTML: page file ..\\Q5text\\big.htm refused: 2097154 bytes, more than 2097152")));
    EXPECT_EQ(Parser.GetFileBytes().Num(), 0);
}

// A cell keeps the width it declares and its words whole while the table can afford it:
// the other columns give up what they have beyond their own words. Only a table too narrow
// for even that keeps the scaled widths.
TEST_F(HtmlHostileTest, DeclaredCellWidthsAndWholeWords) {
    const TCHAR* Rumours = TEXT("<HTML><TABLE><TR><TD WIDTH=90>Heard at</TD><TD>What they say</TD></TR>")
        TEXT("<TR><TD>Reedmarsh</TD><TD>Lanterns drift upstream after dark.</TD></TR>")
        TEXT("<TR><TD>Stonebridge</TD><TD>The old toll-keeper buried his coins under the third pier.</TD></TR>")
        TEXT("</TABLE></HTML>");
    struct FCase {
        const TCHAR* Page;
        INT Width;
        std::vector<INT> Columns;  // the final column widths
        UBOOL bWholeWords;
        const char* Why;
    } Cases[] = {
        // Natural widths 88 and 7 * 58 - 2 = 404 (504 with padding and spacing): scaled to 264
        // the declared column would get 46 and break "Stonebridge"; it keeps 88, and the
        // other column gives the 42 from what it has beyond its widest word (77).
        {Rumours, 264, {88, 212 - 42}, 1, "declared width kept, the rest wraps whole words"},
        {Rumours, 600, {88, 406}, 1, "room to spare"},
        {Rumours, 100, {17, 80}, 0, "too narrow even for the words: scaled, words broken"},
        // 61 and 313 natural (384 in all) in 140: 22 and 114; the first takes its word's 63.
        {TEXT("<HTML><TABLE><TR><TD>Reedmarsh</TD><TD>Lanterns drift upstream after dark, said Ann.</TD></TR>")
             TEXT("</TABLE></HTML>"),
         140, {63, 114 - 41}, 1, "a word wider than its scaled column"},
        // A table asking for less than its words need grows into the room beside it: natural
        // 47 and 82, at 100 wide 33 and 58; "Departs" takes 49 of the 199 to spare.
        {TEXT("<HTML><TABLE WIDTH=100><TR><TD>Departs</TD><TD>morning tide</TD></TR></TABLE></HTML>"), 300, {49, 58},
         1, "a table narrower than its words"},
    };
    for (const FCase& C : Cases) {
        ZCHtmlFrame* Page = Build(C.Page, C.Width);
        ASSERT_NE(Page, nullptr);
        ASSERT_EQ(Page->Children.Num(), 1);
        ZCHtmlTable* T = static_cast<ZCHtmlTable*>(Page->Children[0]);
        std::vector<INT> Columns;
        for (INT j = 0; j < T->FinalColumnWidths.Num(); j++) Columns.push_back(T->FinalColumnWidths[j]);
        EXPECT_EQ(Columns, C.Columns) << C.Why;
        // No cell's text is drawn in a box narrower than its widest word.
        if (!C.bWholeWords) continue;
        for (const std::string& Line : DrawTexts(Page)) {
            const size_t Box = Line.find(" box ");
            const size_t Quote = Line.find('\'');
            const std::string Text = Line.substr(Quote + 1, Line.rfind('\'') - Quote - 1);
            EXPECT_GE(atoi(Line.c_str() + Box + 5), ZCGDevice::GetWidestWord(*appFromUTF8(Text.c_str()), 0))
                << C.Why << ": " << Line;
        }
    }
}

}  // namespace
