// The list box: the row limit with the oldest row dropped, auto-scroll, the selection that
// stays with its row, clicks and the parent notification, hit tests by row pitch, the wheel,
// the scroll-bar buttons and slider, Clear, painting the selection and the tooltip of a
// cut-off row.
#include "ListBoxTestSupport.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "ZButton.h"
#include "ZSliderBar.h"
#include "ZTextBuffer.h"
#include "ZTooltip.h"

namespace {

class ListBoxTest : public FListBoxTest {};

WPARAM WheelParam(INT Delta) { return (WPARAM)((DWORD)(WORD)(SWORD)Delta << 16); }

TEST_F(ListBoxTest, RowLimitAndAutoScrollTable) {
    struct Case {
        const char* What;
        INT MaxRow, ShowRow;
        UBOOL bAutoScroll;
        INT Adds;
        INT Count, Top;
        const char *First, *Last;
        INT bSliderShown;
    } Cases[] = {
        {"the 101st row drops the first", 100, 10, 0, 101, 100, 0, "row 1", "row 100", 1},
        {"auto-scroll moves along; the drop keeps the top", 100, 10, 1, 101, 100, 90, "row 1", "row 100", 1},
        {"11th row with auto-scroll", 100, 10, 1, 11, 11, 1, "row 0", "row 10", 1},
        {"11th row without auto-scroll", 100, 10, 0, 11, 11, 0, "row 0", "row 10", 1},
        {"ten rows fit", 100, 10, 1, 10, 10, 0, "row 0", "row 9", 0},
        {"shown -1 on a 120-pixel box shows 10", 100, -1, 1, 11, 11, 1, "row 0", "row 10", 1},
        {"a limit of 0 keeps the newest row", 0, 10, 0, 3, 1, 0, "row 2", "row 2", 0},
    };
    for (const Case& K : Cases) {
        ZCListBox* Box = MakeListBox(K.MaxRow, K.ShowRow, 200, 120, K.bAutoScroll);
        AddRows(Box, K.Adds);
        EXPECT_EQ(Box->GetRowCount(), K.Count) << K.What;
        EXPECT_EQ(Box->GetRowNum(), K.Count) << K.What;
        EXPECT_EQ(Box->GetTopRow(), K.Top) << K.What;
        EXPECT_EQ(Box->GetShowRow(), 10) << K.What;
        const std::vector<std::string> Rows = RowTexts(Box);
        ASSERT_FALSE(Rows.empty()) << K.What;
        EXPECT_EQ(Rows.front(), K.First) << K.What;
        EXPECT_EQ(Rows.back(), K.Last) << K.What;
        ZCSliderBar* Slider = Box->GetSlider();
        ASSERT_NE(Slider, nullptr);
        EXPECT_EQ(IsShown(Slider), K.bSliderShown) << K.What;
        EXPECT_EQ(Slider->GetTotal(), K.Count) << K.What;
        EXPECT_EQ(Slider->GetPage(), 10) << K.What;
        EXPECT_EQ(Slider->GetPos(), K.Top) << K.What;
        Panel->UnRegisterChildWindow(Box->GetHandle());
    }
}

TEST_F(ListBoxTest, SelectionStaysAtItsIndexWhenTheOldestIsDropped) {
    // The selection is an index: after the oldest row goes it holds the next row.
    struct Case {
        INT Selected;
        const char* Text;
    } Cases[] = {
        {3, "row 4"},
        {4, "row 5"},
        {0, "row 1"},
        {-1, ""},
    };
    for (const Case& K : Cases) {
        ZCListBox* Box = MakeListBox(5, 3);
        AddRows(Box, 5);
        Box->SetSelectedRow(K.Selected);
        AddRows(Box, 1, 5);
        EXPECT_EQ(Box->GetSelectedRow(), K.Selected) << K.Selected;
        EXPECT_EQ(ToUtf8(FString(Box->GetRowText(Box->GetSelectedRow()))), K.Text) << K.Selected;
        EXPECT_EQ(Box->GetItemData(Box->GetSelectedRow()), K.Selected < 0 ? -1 : 101 + K.Selected) << K.Selected;
        Panel->UnRegisterChildWindow(Box->GetHandle());
    }
}

TEST_F(ListBoxTest, ClickSelectsAndNotifiesTheParentWithTheRow) {
    ZCListBox* Box = MakeListBox(100, 10);
    AddRows(Box, 5);
    // Nothing selected yet: the empty area below the rows sends nothing.
    Press(BX + 50, RowMidY(7));
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Box->GetSelectedRow(), -1);

    Press(BX + 50, RowMidY(2));
    EXPECT_EQ(Events(), "owner:0x501(41,2)");
    EXPECT_EQ(Box->GetSelectedRow(), 2);
    ClearEvents();
    // Below the last row: the selected row is sent again.
    Press(BX + 50, RowMidY(7));
    EXPECT_EQ(Events(), "owner:0x501(41,2)");
    ClearEvents();
    Press(BX + 1, BY + 1);
    EXPECT_EQ(Events(), "owner:0x501(41,0)");
    ClearEvents();
    // A double click does nothing of its own.
    Click(WM_LBUTTONDBLCLK, BX + 50, RowMidY(3), MK_LBUTTON);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Box->GetSelectedRow(), 0);
}

TEST_F(ListBoxTest, GetRowAtByPitchAndEdges) {
    struct Case {
        const char* What;
        INT Spacing, TopMargin, TopRow;
        INT DX, DY;  // from the box's top-left
        INT Row;     // -2: the selection before the call (3) is kept
    } Cases[] = {
        {"first pixel", 0, 0, 0, 0, 0, 0},
        {"last pixel of row 0", 0, 0, 0, 50, 11, 0},
        {"first pixel of row 1", 0, 0, 0, 50, 12, 1},
        {"spacing 4: pitch 16", 4, 0, 0, 50, 47, 2},
        {"spacing 4: y 48 is row 3", 4, 0, 0, 50, 48, 3},
        {"top margin shifts the rows", 0, 5, 0, 50, 16, 0},
        {"top row 6: the second visible row", 0, 0, 6, 50, 13, 7},
        {"right edge belongs to the box but to no row", 0, 0, 0, 200, 5, -2},
        {"below the rows keeps the selection", 0, 0, 0, 50, 119, -2},
        {"left of the box", 0, 0, 0, -1, 5, -1},
        {"right of the box", 0, 0, 0, 201, 5, -1},
        {"below the box", 0, 0, 0, 50, 121, -1},
    };
    for (const Case& K : Cases) {
        ZCListBox* Box = MakeListBox(100, 5);
        AddRows(Box, 12);
        Box->SetRowSpacing(K.Spacing);
        Box->SetMargins(0, K.TopMargin);
        Box->OnSliderBarMove(K.TopRow);
        Box->SetSelectedRow(3);
        EXPECT_EQ(Box->GetRowAt(BX + K.DX, BY + K.DY), K.Row == -2 ? 3 : K.Row) << K.What;
        Panel->UnRegisterChildWindow(Box->GetHandle());
    }
}

TEST_F(ListBoxTest, WheelTable) {
    struct Case {
        INT Rows, Top, Delta, After;
    } Cases[] = {
        {25, 14, -360, 15},  // three notches down stop at rows - shown
        {25, 5, -120, 6},
        {25, 5, 240, 3},
        {25, 1, 360, 0},
        {25, 5, 60, 5},  // less than a notch
        {25, 5, -60, 5},
        {5, 0, -120, 0},  // all rows fit
    };
    for (const Case& K : Cases) {
        ZCListBox* Box = MakeListBox(100, 10);
        AddRows(Box, K.Rows);
        Box->OnSliderBarMove(K.Top);
        ASSERT_EQ(Box->GetTopRow(), K.Top);
        EXPECT_EQ(Box->WindowProc(WM_MOUSEWHEEL, WheelParam(K.Delta), PackPoint(BX + 20, BY + 20)), 1);
        EXPECT_EQ(Box->GetTopRow(), K.After) << K.Rows << " " << K.Top << " " << K.Delta;
        EXPECT_EQ(Box->GetSlider()->GetPos(), K.After);
        Panel->UnRegisterChildWindow(Box->GetHandle());
    }
}

// The box and its three parts take four places in the registry. With fewer left, the box is
// refused whole (and deleted), or it is made without the parts it could not get and still
// keeps, scrolls and paints its rows; when it goes, every place and every allocation it took
// comes back.
TEST_F(ListBoxTest, FullRegistryRefusesTheBoxOrItsPartsAndLeavesNothingBehind) {
    struct Case {
        INT Free;
        UBOOL bBox, bUp, bDown, bSlider;
    } Cases[] = {
        {0, 0, 0, 0, 0},  // the box itself is refused
        {1, 1, 0, 0, 0},  // the box without a scroll bar
        {2, 1, 1, 0, 0},
        {3, 1, 1, 1, 0},
        {4, 1, 1, 1, 1},  // all of it
    };
    // Textures, fonts and names are loaded once, by a first box; the registry's placeholder is
    // made on first use.
    ZCListBox* First = MakeListBox(100, 10);
    Panel->UnRegisterChildWindow(First->GetHandle());
    delete First;
    FillRegistry(VELPANE_MAX_HANDLES);
    const DWORD Registered = Root()->GetRegisteredCount();
    const INT Blocks = GMalloc->GetOutstandingAllocations();
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Free);
        FillRegistry(K.Free);
        appClearLogHistory();
        ZCListBox* Box = MakeListBox(100, 10);
        ASSERT_EQ(Box != nullptr, K.bBox);
        EXPECT_EQ(appLogContains(TEXT("registry full")), !K.bSlider);
        if (Box) {
            EXPECT_EQ(Box->GetUpButton() != nullptr, K.bUp);
            EXPECT_EQ(Box->GetDownButton() != nullptr, K.bDown);
            EXPECT_EQ(Box->GetSlider() != nullptr, K.bSlider);
            EXPECT_EQ(Box->GetChildCount(), (INT)(K.bUp + K.bDown + K.bSlider));
            AddRows(Box, 25);
            EXPECT_EQ(Box->WindowProc(WM_MOUSEWHEEL, WheelParam(-120), PackPoint(BX + 20, BY + 20)), 1);
            EXPECT_EQ(Box->GetTopRow(), 1);
            PaintCalls();
            EXPECT_FALSE(CallsNamed(TEXT("DrawText")).empty());
            Panel->UnRegisterChildWindow(Box->GetHandle());
            delete Box;
        }
        DrainRegistry();
        EXPECT_EQ(Root()->GetRegisteredCount(), Registered);
        EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Blocks);
    }
}

TEST_F(ListBoxTest, WheelThroughTheRootDispatch) {
    ZCListBox* Box = MakeListBox(100, 10);
    AddRows(Box, 25);
    // The wheel goes to the focused window: a click on a row gives the box the focus.
    Press(BX + 20, RowMidY(1));
    Send(WM_MOUSEWHEEL, WheelParam(-120), PackPoint(BX + 20, BY + 20));
    EXPECT_EQ(Box->GetTopRow(), 1);
}

TEST_F(ListBoxTest, ScrollBarButtonsAndSliderMoveTheTopRow) {
    ZCListBox* Box = MakeListBox(100, 10);
    ZCPushButton* UpBtn = Box->GetUpButton();
    ZCPushButton* DownBtn = Box->GetDownButton();
    ZCSliderBar* Slider = Box->GetSlider();
    ASSERT_TRUE(UpBtn && DownBtn && Slider);
    // Laid out along the right edge: buttons in the corners, the slider between them.
    const ZCRect U = UpBtn->GetWindowRect(), D = DownBtn->GetWindowRect(), S = Slider->GetWindowRect();
    EXPECT_EQ(U, ZCRect(BX + 200 - 15, BY, 15.f, 15.f));
    EXPECT_EQ(D, ZCRect(BX + 200 - 15, BY + 120 - 15, 15.f, 15.f));
    EXPECT_EQ(S, ZCRect(BX + 200 - 15, BY + 15, 15.f, 90.f));
    EXPECT_EQ(UpBtn->m_RepeatTime, 200);
    EXPECT_EQ(DownBtn->m_RepeatTime, 200);
    EXPECT_FALSE(IsShown(Slider));

    // All rows fit: the buttons move nothing.
    AddRows(Box, 5);
    Press(D.X + 7, D.Y + 7);
    EXPECT_EQ(Box->GetTopRow(), 0);

    AddRows(Box, 20, 5);
    EXPECT_TRUE(IsShown(Slider));
    Press(D.X + 7, D.Y + 7);
    Press(D.X + 7, D.Y + 7);
    EXPECT_EQ(Box->GetTopRow(), 2);
    EXPECT_EQ(Slider->GetPos(), 2);
    Press(U.X + 7, U.Y + 7);
    EXPECT_EQ(Box->GetTopRow(), 1);
    Press(U.X + 7, U.Y + 7);
    Press(U.X + 7, U.Y + 7);
    EXPECT_EQ(Box->GetTopRow(), 0);
    // None of this is a row click.
    EXPECT_EQ(Events(), "");

    // The thumb dragged to the end of its track shows the last page.
    const INT ThumbY = S.Y + Slider->GetThumbOffset() + 2;
    Down(S.X + 7, ThumbY);
    SetMouse(S.X + 7, ThumbY + 200);
    Click(WM_MOUSEMOVE, S.X + 7, ThumbY + Slider->GetFreeTrack(), MK_LBUTTON);
    Up(S.X + 7, ThumbY + Slider->GetFreeTrack());
    EXPECT_EQ(Slider->GetPos(), 15);
    EXPECT_EQ(Box->GetTopRow(), 15);
    Press(D.X + 7, D.Y + 7);
    EXPECT_EQ(Box->GetTopRow(), 15);
    // The slider's position is taken as it comes.
    Box->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ZLISTBOX_SLIDER_ID, 7);
    EXPECT_EQ(Box->GetTopRow(), 7);
    Box->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ZLISTBOX_SLIDER_ID, 99);
    EXPECT_EQ(Box->GetTopRow(), 99);
}

TEST_F(ListBoxTest, ClearEmptiesFreesAndClearsTheSlider) {
    ZCListBox* Box = MakeListBox(100, 10);
    const INT Before = GMalloc->GetOutstandingAllocations();
    AddRows(Box, 30);
    Box->SetSelectedRow(4);
    Box->OnSliderBarMove(12);
    ASSERT_TRUE(IsShown(Box->GetSlider()));
    Box->Clear();
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before);
    EXPECT_EQ(Box->GetRowNum(), 0);
    EXPECT_EQ(Box->GetRowCount(), 0);
    EXPECT_EQ(Box->GetTopRow(), 0);
    EXPECT_EQ(Box->GetSelectedRow(), -1);
    // The slider is cleared (no thumb), its range left as it was until rows come again.
    ZCSliderBar* Slider = Box->GetSlider();
    EXPECT_EQ(Slider->GetThumbSize(), 0);
    EXPECT_EQ(Slider->GetPos(), 0);
    EXPECT_EQ(Slider->GetPage(), 0);
    EXPECT_EQ(Slider->GetTotal(), 30);
    EXPECT_EQ(Box->GetItemData(0), -1);
    // The list works on as new.
    AddRows(Box, 2);
    EXPECT_EQ(RowTexts(Box), (std::vector<std::string>{"row 0", "row 1"}));
}

TEST_F(ListBoxTest, PaintDrawsVisibleRowsAndTheSelection) {
    ZCListBox* Box = MakeListBox(100, 3);
    Box->AddString(TEXT("red"), 0xFFFF0000, 1);
    Box->AddString(TEXT("green"), 0xFF00FF00, 2);
    Box->AddString(TEXT("blue"), 0xFF0000FF, 3);
    Box->AddString(TEXT("hidden"), 0xFFFFFFFF, 4);
    Box->SetSelectedRow(1);
    PaintCalls();
    std::vector<std::string> Texts;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText"))) {
        const std::string T = ToUtf8(C.Args(3).AsString());
        if (T != "red" && T != "green" && T != "blue" && T != "hidden") continue;
        char Buf[96];
        snprintf(Buf, sizeof(Buf), "%s@%d,%d:%08X", T.c_str(), C.Args(0).AsInt(), C.Args(1).AsInt(),
                 (unsigned)C.Args(2).AsInt());
        Texts.push_back(Buf);
    }
    char Expect[3][96];
    snprintf(Expect[0], 96, "red@%d,%d:FFFF0000", BX, BY);
    snprintf(Expect[1], 96, "green@%d,%d:FFDCDCDC", BX, BY + 12);
    snprintf(Expect[2], 96, "blue@%d,%d:FF0000FF", BX, BY + 24);
    EXPECT_EQ(Texts, (std::vector<std::string>{Expect[0], Expect[1], Expect[2]}));
    // The selected row's band, short of the scroll bar.
    std::vector<std::string> Fills;
    for (const FCanvasCall& C : CallsNamed(TEXT("FillRect")))
        if ((DWORD)C.Args(5).AsInt() == ZLISTBOX_SELECT_FILL)
            Fills.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                            std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
    EXPECT_EQ(Fills, (std::vector<std::string>{std::to_string(BX) + "," + std::to_string(BY + 12) + ",182,12"}));
    // Short rows need no tooltip.
    EXPECT_EQ(Box->GetRow(1)->Tooltip, nullptr);
}

TEST_F(ListBoxTest, CutOffSelectedRowShowsItsWholeTextAsTooltip) {
    const FString Long = TEXT("A rather long line that a narrow list cannot show");
    ZCListBox* Box = MakeListBox(100, 4, 90, 60);
    Box->AddString(*Long, 0xFFFFFFFF, 0);
    Box->AddString(TEXT("short"), 0xFFFFFFFF, 1);
    SetMouse(BX + 20, BY + 5);

    // Not selected: cut, but no tooltip.
    PaintCalls();
    EXPECT_EQ(Box->GetRow(0)->Tooltip, nullptr);
    // Selected: the shown line fits 90 - 15 pixels and the post-paint pass shows the whole.
    Box->SetSelectedRow(0);
    PaintCalls();
    ASSERT_NE(Box->GetRow(0)->Tooltip, nullptr);
    EXPECT_TRUE(Box->GetRow(0)->Tooltip->Title.ExactEquals(Long));
    EXPECT_EQ(Box->GetRow(0)->Tooltip->TooltipKind, 1);
    UBOOL bWholeDrawn = 0, bCutDrawn = 0;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText"))) {
        const FString T = C.Args(3).AsString();
        if (T.ExactEquals(Long)) bWholeDrawn = 1;
        if (T.Len() && T.Len() < Long.Len() && Long.StartsWith(T) && C.Args(1).AsInt() == BY) {
            bCutDrawn = 1;
            EXPECT_LE(TextWidth(*T), 90 - 15);
        }
    }
    EXPECT_TRUE(bCutDrawn);
    EXPECT_TRUE(bWholeDrawn);

    // The short selected row draws no tooltip; the long row keeps its record.
    Box->SetSelectedRow(1);
    PaintCalls();
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText"))) EXPECT_FALSE(C.Args(3).AsString().ExactEquals(Long));
    EXPECT_EQ(Box->GetRow(1)->Tooltip, nullptr);
}

// A row's shown part is kept from paint to paint; each thing it was cut for can change
// under it: the text in place, the box's width, the font.
TEST_F(ListBoxTest, ShownPartOfARowFollowsItsTextWidthAndFont) {
    const FString Long = TEXT("A rather long line that a narrow list cannot show");
    ZCListBox* Box = MakeListBox(100, 4, 90, 60);
    Box->AddString(*Long, 0xFFFFFFFF, 0);
    auto Shown = [&]() {
        PaintCalls();
        FString Row0;
        for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
            if (C.Args(1).AsInt() == BY) Row0 = C.Args(3).AsString();
        return appToUTF8(*Row0);
    };
    const std::string Cut = Shown();
    ASSERT_LT(Cut.size(), (size_t)Long.Len());
    EXPECT_EQ(Shown(), Cut);
    // The text changed in its own buffer.
    ZCTextBuffer* Text = Box->GetRow(0)->Text;
    Text->Empty();
    Text->Append(TEXT("short"));
    EXPECT_EQ(Shown(), "short");
    // Written in place through GetAt: the same length, another text.
    TCHAR* Chars = Text->GetAt(0);
    ASSERT_NE(Chars, nullptr);
    Chars[0] = 'S';
    EXPECT_EQ(Shown(), "Short");
    Text->Empty();
    Text->Append(*Long);
    EXPECT_EQ(Shown(), Cut);
    // A wider box shows it whole.
    Box->SetWindowSize(400.f, 60.f);
    EXPECT_EQ(Shown(), appToUTF8(*Long));
    Box->SetWindowSize(90.f, 60.f);
    EXPECT_EQ(Shown(), Cut);
    // A wider font in the slot the rows are cut with shows less.
    UCanvas* Canvas = UCanvas::GetViewportCanvas();
    ASSERT_NE(Canvas, nullptr);
    UQ5FixedFont* Wide = ConstructObject<UQ5FixedFont>();
    Wide->Setup(20, 12);
    Canvas->SetFont(0, Wide, 1);
    const std::string Wider = Shown();
    EXPECT_LT(Wider.size(), Cut.size());
    EXPECT_EQ(Wider, appToUTF8(*Long).substr(0, Wider.size()));
}

}  // namespace

namespace {

// The row array keeps the oldest-first order through any mix of appends, drops from the
// front (which only move the front) and removals elsewhere.
TEST(ListBoxRows, OrderSurvivesFrontDropsAndRemovals) {
    std::vector<ZCLBData> Store(64);
    ZCLBRowArray Rows;
    std::vector<ZCLBData*> Model;
    auto Same = [&] {
        if ((INT)Model.size() != Rows.Num()) return false;
        for (INT i = 0; i < Rows.Num(); i++)
            if (Rows(i) != Model[(size_t)i]) return false;
        return Rows.Last() == (Model.empty() ? nullptr : Model.back());
    };
    INT Next = 0;
    // Fill, drop from the front past the half-way compaction, interleave, remove in the middle.
    const char* Script = "aaaaaaaaaaffffffafafafafaffmaaaaarfaffffffffffffff";
    for (const char* Op = Script; *Op; Op++) {
        switch (*Op) {
        case 'a':
            Rows.AddItem(&Store[(size_t)(Next++ % 64)]);
            Model.push_back(Rows.Last());
            break;
        case 'f':
            if (Model.empty()) break;
            Rows.Remove(0);
            Model.erase(Model.begin());
            break;
        case 'm':
            Rows.Remove(Rows.Num() / 2);
            Model.erase(Model.begin() + (std::ptrdiff_t)(Model.size() / 2));
            break;
        case 'r':
            Rows.Remove(Rows.Num() - 1);
            Model.pop_back();
            break;
        }
        ASSERT_TRUE(Same()) << "after op " << (Op - Script) << " '" << *Op << "'";
    }
    Rows.Empty();
    EXPECT_EQ(Rows.Num(), 0);
    EXPECT_EQ(Rows.Last(), nullptr);
}

}  // namespace
