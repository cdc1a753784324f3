// The combo box: opening, hovering, choosing and closing through the root dispatch, with
// the parent notification and the script event; elements and reserved values; painting of
// the closed box and the open list.
#include "SimpleControlTestSupport.h"
#include "ZButton.h"
#include "ZComboBox.h"

namespace {

// Fixture that puts one combo box named "Combo" with ID 9 at panel (10, 60). Open-list rows are 17
// pixels tall, so three elements make the open box 20 + 3 * 17 = 71 high, as the tests below
// expect.
class ComboBoxTest : public FSimpleControlTest {
protected:
    // At (10, 60) in the panel: screen (30, 80), 120 x 20.
    enum { BX = PanelX + 10, BY = PanelY + 60, BW = 120, BH = 20, ID = 9 };
    // Adds at most three elements, "Low", "Mid" and "High", with reserved values 100 + i. A count
    // above three still adds three, and 0 leaves the list empty.
    ZCComboBox* Combo(INT Elements = 3) {
        ZCComboBox* C = Add(NewWnd<ZCComboBox>(), "Combo", ID, 10, 60, BW, BH);
        const TCHAR* Names[] = {TEXT("Low"), TEXT("Mid"), TEXT("High")};
        for (INT i = 0; i < Elements && i < 3; i++) C->AddString(Names[i], 100 + i);
        return C;
    }
    // The y of row i of the open list (middle of the row).
    static INT RowY(INT Row) { return BY + BH + Row * 17 + 8; }
};

// The press that opens the list raises no event. Only the choice does: it sends 0x501 with (ID,
// row) and the script event, then shrinks the box to 20, drops focus and keeps the reserved value
// 100 + 1.
TEST_F(ComboBoxTest, PressOpensHoverAndPressChooseThenTheListCloses) {
    ZCComboBox* C = Combo();
    EXPECT_EQ(C->m_ClosedWidth, BW);
    EXPECT_EQ(C->m_ClosedHeight, BH);
    Press(BX + 30, BY + 10);
    EXPECT_TRUE(C->IsExpanded());
    EXPECT_TRUE(C->HasFocus());
    EXPECT_EQ((INT)C->GetWindowRect().Height, BH + 3 * 17);
    EXPECT_EQ(Events(), "");

    // With the box at screen y 80, RowY(1) = 80 + 20 + 17 + 8 = 125, the middle of the second row.
    Move(BX + 30, RowY(1));
    EXPECT_EQ(C->GetOverNum(), 1);
    Press(BX + 30, RowY(1));
    EXPECT_EQ(Events(), "owner:0x501(9,1) script:OnComboBoxItemSelected(Combo,1)");
    EXPECT_EQ(C->GetSelectedNum(), 1);
    EXPECT_FALSE(C->IsExpanded());
    EXPECT_FALSE(C->HasFocus());
    EXPECT_EQ((INT)C->GetWindowRect().Height, BH);
    EXPECT_EQ(C->GetReserved(C->GetSelectedNum()), 101);
}

// Pressing the closed band of an open box closes it without a choice. The selection stays at -1
// and nothing is reported.
TEST_F(ComboBoxTest, ListClosesWithoutChoiceOnAPressOutsideTheRowsOrElsewhere) {
    ZCComboBox* C = Combo();
    // On the closed band of the open box.
    Press(BX + 30, BY + 10);
    Press(BX + 30, BY + 10);
    EXPECT_FALSE(C->IsExpanded());
    // Elsewhere on the panel: the focus moves and the list closes.
    Press(BX + 30, BY + 10);
    ASSERT_TRUE(C->IsExpanded());
    // A press far outside the box on the panel takes the focus away, and losing focus is what
    // closes the list here.
    Press(PanelX + 300, PanelY + 300);
    EXPECT_FALSE(C->IsExpanded());
    EXPECT_EQ((INT)C->GetWindowRect().Height, BH);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(C->GetSelectedNum(), -1);
}

// The arrow sits 1 pixel in from the right edge, 15 wide, centred on the closed band: x = 30 + 120
// - 1 - 15 = 134, y = 80 + 10 - 7 = 83.
TEST_F(ComboBoxTest, ArrowButtonOpensTheList) {
    ZCComboBox* C = Combo();
    ZCButton* Arrow = C->GetExpandButton();
    ASSERT_NE(Arrow, nullptr);
    const ZCRect A = Arrow->GetWindowRect();
    EXPECT_EQ(A.X, BX + BW - 1 - 15);
    EXPECT_EQ(A.Y, BY + BH / 2 - 7);
    EXPECT_EQ((INT)A.Width, 15);
    Press(A.X + 7, A.Y + 7);
    EXPECT_TRUE(C->IsExpanded());
    EXPECT_TRUE(C->HasFocus());
    // Opening grows the box downward only: the arrow stays at the top.
    EXPECT_EQ(Arrow->GetWindowRect().Y, A.Y);
}

// Hover row rules: only points inside a row and past the box's first pixel column pick a row. The
// closed band, including y = BY + BH, and anything left of the box give -1.
TEST_F(ComboBoxTest, HoverRowRules) {
    ZCComboBox* C = Combo();
    Press(BX + 30, BY + 10);
    struct Case {
        INT X, Y, Row;
        const char* What;
    } Cases[] = {
        {BX + 30, RowY(0), 0, "first row"},
        {BX + 30, RowY(2), 2, "last row"},
        {BX, RowY(1), -1, "first pixel column"},
        {BX + 30, BY + BH, -1, "closed band edge"},
        {BX + 30, BY + 5, -1, "closed band"},
        {BX - 5, RowY(1), -1, "left of the box"},
    };
    for (const Case& K : Cases) {
        // The move goes straight to the box's WindowProc rather than through the root dispatch, so
        // only the box's own hit rule is measured.
        C->WindowProc(WM_MOUSEMOVE, 0, PackPoint(K.X, K.Y));
        EXPECT_EQ(C->GetOverNum(), K.Row) << K.What;
    }
    // A cursor below the last row but inside a taller window picks the last row.
    C->ZCWnd::SetWindowSize((FLOAT)BW, 200.f);
    // The window is stretched to 200 high. y = BY + 180 lies well past the last row's end at 20 +
    // 51, yet the hover is clamped to row 2.
    C->WindowProc(WM_MOUSEMOVE, 0, PackPoint(BX + 30, BY + 180));
    EXPECT_EQ(C->GetOverNum(), 2);
}

// With no elements the open height stays 20 + 0 * 17, and the next press on the band just closes
// it.
TEST_F(ComboBoxTest, WithoutElementsTheOpenBoxKeepsItsSizeAndAPressCloses) {
    ZCComboBox* C = Combo(0);
    Press(BX + 30, BY + 10);
    EXPECT_TRUE(C->IsExpanded());
    EXPECT_EQ((INT)C->GetWindowRect().Height, BH);
    Press(BX + 30, BY + 10);
    EXPECT_FALSE(C->IsExpanded());
    EXPECT_EQ(Events(), "");
}

// Neither the band nor the arrow opens a disabled box. It still paints its selection "High", in
// grey, using the disabled left image instead of the normal one.
TEST_F(ComboBoxTest, DisabledBoxIgnoresPressAndArrowAndGreysItsText) {
    ZCComboBox* C = Combo();
    C->SetSelectedNum(2);
    C->SetEnable(0);
    Press(BX + 30, BY + 10);
    const ZCRect A = C->GetExpandButton()->GetWindowRect();
    Press(A.X + 7, A.Y + 7);
    EXPECT_FALSE(C->IsExpanded());
    EXPECT_EQ(Events(), "");
    PaintCalls();
    const std::vector<FCanvasCall> Texts = CallsNamed(TEXT("DrawText"));
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(ToUtf8(Texts[0].Args(3).AsString()), "High");
    EXPECT_EQ(Texts[0].Args(2).AsColor(), 0xFF7E7E7Eu);
    EXPECT_EQ(TextureDraws(C->m_pDisableLeft).size(), 1u);
    EXPECT_EQ(TextureDraws(C->m_pBackLeft).size(), 0u);
}

TEST_F(ComboBoxTest, ElementsAndReservedValues) {
    // Registers system string 20 as "Twenty" so AddString(20) has text. Text for system message 5
    // comes from the fixture's data.
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n20\tTwenty\n"), TEXT("test"));
    ZCComboBox* C = Combo(0);
    C->AddString(20);
    C->AddString(-1);             // ignored
    C->AddStringSystemMsg(5, 55);
    C->AddStringSystemMsg(-3);    // ignored
    C->AddString(TEXT(""));       // ignored
    C->AddString((const TCHAR*)nullptr, 4);  // ignored
    C->AddString(TEXT("Literal"), 77);
    // Of the seven adds, the negative indices, the empty text and the null text are dropped,
    // leaving three.
    ASSERT_EQ(C->GetElementCount(), 3);
    EXPECT_EQ(ToUtf8(C->GetString(0)), "Twenty");
    EXPECT_EQ(ToUtf8(C->GetString(1)), "Five message");
    EXPECT_EQ(ToUtf8(C->GetString(2)), "Literal");
    EXPECT_EQ(C->GetString(3), nullptr);
    EXPECT_EQ(C->GetString(-1), nullptr);
    // An element added without a value reads -1, never a stale key.
    EXPECT_EQ(C->GetReserved(0), -1);
    EXPECT_EQ(C->GetReserved(1), 55);
    EXPECT_EQ(C->GetReserved(2), 77);
    // An index past the last element reads -1, like an element with no value.
    EXPECT_EQ(C->GetReserved(3), -1);
    C->SetSelectedNum(2);
    // Clear empties the list and resets both selection and hover to -1.
    C->Clear();
    EXPECT_EQ(C->GetElementCount(), 0);
    EXPECT_EQ(C->GetSelectedNum(), -1);
    EXPECT_EQ(C->GetOverNum(), -1);
}

TEST_F(ComboBoxTest, PaintShowsTheSelectionAndTheOpenRowsWithTheHighlight) {
    ZCComboBox* C = Combo();
    C->SetSelectedNum(7);  // outside the elements: no text
    PaintCalls();
    EXPECT_TRUE(TextDraws().empty());
    // The middle band image starts 8 in and is BW - 16 = 104 wide, centred on 17 rows of height: y
    // = 80 + 10 - 8 = 82.
    EXPECT_EQ(TextureDraws(C->m_pBackMid), std::vector<std::string>{std::to_string(BX + 8) + "," +
                                                                     std::to_string(BY + BH / 2 - 17 / 2) + "," +
                                                                     std::to_string(BW - 16) + ",17"});
    C->SetSelectedNum(0);
    Press(BX + 30, BY + 10);
    Move(BX + 30, RowY(2));
    PaintCalls();
    // Text is centred in a 17-pixel row. The first text draw is the selection on the closed band,
    // then one draw per open row.
    const INT TextY = 17 / 2 - C->m_CharHeight / 2;
    const std::vector<std::string> Expected = {
        "Low@" + std::to_string(BX + 5) + "," + std::to_string(BY + TextY + BH / 2 - 17 / 2),
        "Low@" + std::to_string(BX + 5) + "," + std::to_string(BY + BH + TextY),
        "Mid@" + std::to_string(BX + 5) + "," + std::to_string(BY + BH + 17 + TextY),
        "High@" + std::to_string(BX + 5) + "," + std::to_string(BY + BH + 34 + TextY),
    };
    EXPECT_EQ(TextDraws(), Expected);
    // Two tiles are drawn. The first lies on hovered row 2, at y = BY + BH + 34 = 134, and is BW -
    // 32 = 88 wide.
    const std::vector<FCanvasCall> Tiles = CallsNamed(TEXT("DrawTile"));
    ASSERT_EQ(Tiles.size(), 2u);
    EXPECT_EQ(Tiles[0].Args(1).AsInt(), BY + BH + 34);
    EXPECT_EQ(Tiles[0].Args(2).AsInt(), BW - 32);
}

TEST_F(ComboBoxTest, RowsHangingBelowTheParentStillTakeTheChoice) {
    // Near the panel's bottom edge: the open list reaches below the panel.
    ZCComboBox* C = Add(NewWnd<ZCComboBox>(), "Low", 31, 10, PanelH - 24, BW, BH);
    for (const TCHAR* T : {TEXT("a"), TEXT("b"), TEXT("c")}) C->AddString(T);
    const INT Y0 = PanelY + PanelH - 24;
    Press(BX + 30, Y0 + 10);
    ASSERT_TRUE(C->IsExpanded());
    const INT Row2 = Y0 + BH + 2 * 17 + 8;
    // Checks that row 2 really lies below the panel's bottom edge before it is hovered and
    // pressed.
    ASSERT_GT(Row2, PanelY + PanelH);
    Move(BX + 30, Row2);
    Press(BX + 30, Row2);
    EXPECT_EQ(Events(), "owner:0x501(31,2) script:OnComboBoxItemSelected(Low,2)");
}

// Adding the box sets ZWS_CLICKRECT on it and on its owner window, but not on the game layer above
// them.
TEST_F(ComboBoxTest, MarksItselfAndItsAncestorsUpToTheInGameRoot) {
    ZCRouteLogWnd* Layer = GameLayer();
    ZCSCOwnerWnd* Window = NewWnd<ZCSCOwnerWnd>();
    AddChildWindow(Layer, Window, ZWS_SHOW, 50, 50, 200, 100);
    ZCComboBox* C = NewWnd<ZCComboBox>();
    AddChildWindow(Window, C, ZWS_SHOW, 10, 10, 100, 20);
    EXPECT_TRUE(C->GetWindowStyle() & ZWS_CLICKRECT);
    EXPECT_TRUE(Window->GetWindowStyle() & ZWS_CLICKRECT);
    EXPECT_FALSE(Layer->GetWindowStyle() & ZWS_CLICKRECT);
}

}  // namespace
