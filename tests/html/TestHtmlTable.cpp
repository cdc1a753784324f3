// Tables: column widths from cells, scaling to the available width, row heights and the
// vertical offsets of cells, stretching to a requested height, borders and the quirks of
// rows and cells written without their tags. Characters are 7 pixels wide; a cell's
// height is its content's less 6.
#include "HtmlTestSupport.h"

namespace {

class HtmlTableTest : public FHtmlTest {
protected:
    ZCHtmlTable* Table(const TCHAR* Page, INT Width, INT Height = 0) {
        ZCHtmlFrame* Root = Build(Page, Width, Height);
        for (INT i = 0; Root && i < Root->Children.Num(); i++)
            if (Root->Children[i]->Kind == HEK_Table) return static_cast<ZCHtmlTable*>(Root->Children[i]);
        return nullptr;
    }
    static std::vector<INT> Ints(const TArray<INT>& A) {
        std::vector<INT> Out;
        for (INT i = 0; i < A.Num(); i++) Out.push_back(A[i]);
        return Out;
    }
};

TEST_F(HtmlTableTest, NaturalColumnWidths) {
    // Cells 28 and 42 wide: columns 26 and 40, table 28 + 42 + 6.
    ZCHtmlTable* T = Table(TEXT("<HTML><TABLE><TR><TD>aaaa</TD><TD>bbbbbb</TD></TR></TABLE></HTML>"), 300);
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(Ints(T->NaturalColumnWidths), (std::vector<INT>{26, 40}));
    EXPECT_EQ(T->NaturalWidth, 76);
    // A second row's wider first cell raises that column to the cell's width.
    ZCHtmlTable* Two = Table(TEXT("<HTML><TABLE><TR><TD>aaaa</TD><TD>bbbbbb</TD></TR>")
                             TEXT("<TR><TD>aaaaaaaa</TD></TR></TABLE></HTML>"),
                             300);
    EXPECT_EQ(Ints(Two->NaturalColumnWidths), (std::vector<INT>{56, 40}));
    EXPECT_EQ(Two->NaturalWidth, 56 + 4 + 40 + 4 + 2);
}

TEST_F(HtmlTableTest, WidthsScale) {
    struct FCase {
        const char* Table;
        INT Avail;
        std::vector<INT> CellWidths;
        const char* Why;
    } Cases[] = {
        {"<TABLE WIDTH=100%>", 300, {26 * 300 / 76, 40 * 300 / 76}, "100% scales by 300 / natural"},
        {"<TABLE WIDTH=50%>", 300, {26 * 150 / 76, 40 * 150 / 76}, "50% of 300"},
        {"<TABLE WIDTH=152>", 300, {52, 80}, "a width in pixels"},
        // Room to spare: natural widths, but each at least its widest word (the padding the
        // first row's cells lose in their columns' natural widths would break "aaaa" after
        // three letters).
        {"<TABLE>", 300, {28, 42}, "room to spare: natural widths, whole words"},
        {"<TABLE>", 38, {26 * 38 / 76, 40 * 38 / 76}, "too narrow: squeezed to the width"},
    };
    for (const FCase& C : Cases) {
        const FString Page = FString(TEXT("<HTML>")) + appFromUTF8(C.Table) +
                             TEXT("<TR><TD>aaaa</TD><TD>bbbbbb</TD></TR></TABLE></HTML>");
        ZCHtmlTable* T = Table(*Page, C.Avail);
        ASSERT_NE(T, nullptr);
        ASSERT_EQ(T->Rows[0].Num(), 2);
        // The cell flows its content in the given width (content may widen it).
        std::vector<INT> Got;
        for (INT j = 0; j < 2; j++) Got.push_back(T->Rows[0][j]->WidthValue ? 0 : T->Rows[0][j]->Width);
        std::vector<INT> Want;
        for (INT j = 0; j < 2; j++) Want.push_back(Max(C.CellWidths[j], T->Rows[0][j]->MinWidth));
        EXPECT_EQ(Got, Want) << C.Why;
    }
}

TEST_F(HtmlTableTest, VerticalOffsetsInARow) {
    struct FCase {
        const char* VAlign;
        INT OffsetY;
    } Cases[] = {{"", 10}, {" VALIGN=center", 10}, {" VALIGN=bottom", 20}, {" VALIGN=top", 0}, {" VALIGN=middle", 0}};
    for (const FCase& C : Cases) {
        const FString Page = FString(TEXT("<HTML><TABLE><TR><TD HEIGHT=26")) + appFromUTF8(C.VAlign) +
                             TEXT(">a</TD><TD HEIGHT=46>b</TD></TR></TABLE></HTML>");
        ZCHtmlTable* T = Table(*Page, 300);
        ASSERT_NE(T, nullptr);
        // Flowed 20 high in a 40 high row, then stretched to the row when placed.
        EXPECT_EQ(T->Rows[0][0]->Height, 40);
        EXPECT_EQ(Ints(T->RowHeights), (std::vector<INT>{40}));
        EXPECT_EQ(T->Rows[0][0]->OffsetY, C.OffsetY) << C.VAlign;
    }
}

TEST_F(HtmlTableTest, HeightStretchesRowsInProportion) {
    // Rows of 30 and 70 in a 200 high table: 190 to share after padding and spacing.
    ZCHtmlTable* T = Table(TEXT("<HTML><TABLE HEIGHT=200><TR><TD HEIGHT=36>a</TD></TR>")
                           TEXT("<TR><TD HEIGHT=76>b</TD></TR></TABLE></HTML>"),
                           300);
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(Ints(T->RowHeights), (std::vector<INT>{57, 133}));
    EXPECT_EQ(T->Rows[0][0]->Y, 3);
    EXPECT_EQ(T->Rows[1][0]->Y, 3 + 57 + 4);
    EXPECT_EQ(T->Height, 200);
    // Without a height the table is as high as its rows.
    ZCHtmlTable* Natural = Table(TEXT("<HTML><TABLE><TR><TD HEIGHT=36>a</TD></TR>")
                                 TEXT("<TR><TD HEIGHT=76>b</TD></TR></TABLE></HTML>"),
                                 300);
    EXPECT_EQ(Natural->Height, 3 + 34 + 74 - 1);
}

TEST_F(HtmlTableTest, BordersAndBackground) {
    ZCHtmlFrame* Page = Build(TEXT("<HTML><TABLE BORDER=2 BGCOLOR=102030><TR><TD>ab</TD></TR></TABLE></HTML>"), 300);
    Canvas->ClearCalls();
    Page->Draw(Device);
    TArray<const FCanvasCall*> Lines = Canvas->FindCalls(TEXT("DrawLine"));
    ASSERT_EQ(Lines.Num(), 16);  // two rectangles round the table, two round the cell
    ZCHtmlTable* T = static_cast<ZCHtmlTable*>(Page->Children[0]);
    ZCHtmlFrame* Cell = T->Rows[0][0];
    auto Line = [&](INT i) {
        return std::vector<INT>{Lines[i]->Args[0].AsInt(), Lines[i]->Args[1].AsInt(), Lines[i]->Args[2].AsInt(),
                                Lines[i]->Args[3].AsInt()};
    };
    EXPECT_EQ(Line(0), (std::vector<INT>{0, 0, T->Width - 1, 0}));
    EXPECT_EQ(Line(4), (std::vector<INT>{1, 1, T->Width - 2, 1}));
    // The cell's rectangle runs padding + 1 outside its box, in the table's origin.
    EXPECT_EQ(Line(8), (std::vector<INT>{Cell->X - 2, Cell->Y - 2, Cell->X + Cell->Width + 1, Cell->Y - 2}));
    EXPECT_EQ(Line(12), (std::vector<INT>{Cell->X - 1, Cell->Y - 1, Cell->X + Cell->Width, Cell->Y - 1}));
    TArray<const FCanvasCall*> Fills = Canvas->FindCalls(TEXT("FillRect"));
    ASSERT_EQ(Fills.Num(), 1);
    EXPECT_EQ(Fills[0]->Args[5].AsColor(), 0xFF102030u);
}

TEST_F(HtmlTableTest, RowsWithoutEndTagsKeepCountingColumns) {
    ZCHtmlTable* T = Table(TEXT("<HTML><TABLE><TR><TD>aa</TD><TD>bb</TD><TR><TD>cccccc</TD></TABLE></HTML>"), 300);
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(Ints(T->NaturalColumnWidths), (std::vector<INT>{12, 12, 40}));
    ASSERT_EQ(T->Rows.Num(), 2);
    // Placed by its position in its row: the first column.
    EXPECT_EQ(T->Rows[1][0]->X, T->Rows[0][0]->X);
}

TEST_F(HtmlTableTest, StrayCellsAndMissingEndTags) {
    ZCHtmlTable* T = Table(TEXT("<HTML><TABLE><TD>x</TD><TR><TD>y</TD></TR></TD></TABLE>after</HTML>"), 300);
    ASSERT_NE(T, nullptr);
    ASSERT_EQ(T->Rows.Num(), 1);
    ASSERT_EQ(T->Rows[0].Num(), 1);
    EXPECT_EQ(HtmlUtf8(static_cast<ZCHtmlTagInfo*>(T->Rows[0][0]->Children[0])->Text), "y");
    // A table without its end tag ends the page.
    ZCHtmlFrame* Page = Build(TEXT("<HTML><TABLE><TR><TD>y</TD></TR>after"), 300);
    ASSERT_EQ(Page->Children.Num(), 1);
    // A table end tag outside a table is skipped.
    ZCHtmlFrame* Stray = Build(TEXT("<HTML>a</TABLE>b</HTML>"), 300);
    EXPECT_EQ(Stray->Children.Num(), 2);
}

TEST_F(HtmlTableTest, NestingIsBounded) {
    // Tables opened without end: the deepest ones are skipped, their text still shown.
    FString Page = TEXT("<HTML>");
    for (INT i = 0; i < 2000; i++) Page += TEXT("<TABLE><TR><TD>");
    Page += TEXT("deep");
    ZCHtmlFrame* Root = Build(*Page, 300);
    ASSERT_NE(Root, nullptr);
    INT Depth = 0;
    ZCHtmlFrame* F = Root;
    while (F->Children.Num() && F->Children[0]->Kind == HEK_Table) {
        ZCHtmlTable* T = static_cast<ZCHtmlTable*>(F->Children[0]);
        ASSERT_EQ(T->Rows.Num(), 1);
        F = T->Rows[0][0];
        Depth++;
    }
    EXPECT_EQ(Depth, HTML_MAX_TABLE_DEPTH);
    ASSERT_EQ(F->Children.Num(), 1);
    EXPECT_EQ(HtmlUtf8(static_cast<ZCHtmlTagInfo*>(F->Children[0])->Text), "deep");
}

TEST_F(HtmlTableTest, CellsLineUpInColumns) {
    ZCHtmlTable* T = Table(TEXT("<HTML><TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD>aaaaaa</TD><TD>b</TD></TR></TABLE></HTML>"),
                           300);
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->Rows[0][1]->X, T->Rows[1][1]->X);
    EXPECT_EQ(T->Rows[0][0]->Width, T->Rows[1][0]->Width);
}

}  // namespace
