// The list control: the record limit, sorting from the header, selection through clicks and
// sorts, hit testing, scrolling, deleting, and records in and out of the script structs.
#include "ListCtrlTestSupport.h"
#include "UIScript.h"
#include "UnTex.h"
#include "ZButton.h"
#include "ZSliderBar.h"

namespace {

// Adds nothing to FListCtrlTest; it only gives these tests their own fixture name.
class ListCtrlTest : public FListCtrlTest {};

// MakeList(100) sets the limit. AddRecord answers 1 when it takes a record and 0 when it refuses
// one, and a refused record stays owned by the caller.
TEST_F(ListCtrlTest, TheRecordPastTheMaximumIsRefusedAndStaysTheCallers) {
    ZCListCtrl* List = MakeList(100);
    for (INT i = 0; i < 100; i++) {
        ZCLVRecord* R = Row("r");
        R->GetData(0)->SetTextInt(i);
        // ASSERT stops the loop at the first refusal, so a limit below 100 fails here rather than
        // in every later check.
        ASSERT_EQ(List->AddRecord(R), 1);
    }
    ZCLVRecord* Extra = Row("extra");
    EXPECT_EQ(List->AddRecord(Extra), 0);
    EXPECT_EQ(List->GetRecordCount(), 100);
    // The first and last texts show the refusal displaced nothing: the records keep their
    // insertion order, 0 to 99.
    EXPECT_TEXT_EQ(List->GetRecordArray()(0)->GetData(0)->GetText(), TEXT("0"));
    EXPECT_TEXT_EQ(List->GetRecordArray()(99)->GetData(0)->GetText(), TEXT("99"));
    // Still the caller's: usable and freed here.
    EXPECT_TEXT_EQ(Extra->GetData(0)->GetText(), TEXT("extra"));
    delete Extra;

    // A refused script record is not consumed either.
    FLVDataRecord Script;
    Script.LVDataList.Add(2);
    Script.LVDataList(0).Text = TEXT("late");
    EXPECT_EQ(List->InsertLVDataRecord(Script), 0);
    // Compare ScriptRecordsBecomeRecordsAndAreConsumed, where an accepted script record leaves
    // LVDataList empty.
    EXPECT_EQ(Script.LVDataList.Num(), 2);
    EXPECT_EQ(List->GetRecordCount(), 100);
}

// Fill writes the names into column 0 and levels 1, 2, 3 ... into column 1. On column 0, "bob"
// (filled second) and "Bob" (filled fourth) compare equal. They stay bob-before-Bob in both the
// ascending and the descending result, so descending is not the ascending order reversed. Column 1
// has no ties, so its two results are simply the fill order and its reverse.
TEST_F(ListCtrlTest, HeaderClicksSortAscendingThenDescendingAndKeepEqualKeysInOrder) {
    ZCListCtrl* List = MakeList();
    struct Case {
        std::vector<const char*> Names;  // levels 1, 2, 3 ... in this order
        INT Column;
        const char* FirstClick;
        const char* SecondClick;
    } Cases[] = {
        // "bob" and "Bob" are equal keys: they keep their order in both directions.
        {{"cara", "bob", "Ann", "Bob", "dan"}, 0, "Ann bob Bob cara dan", "dan cara bob Bob Ann"},
        {{"cara", "bob", "Ann", "Bob", "dan"}, 1, "cara bob Ann Bob dan", "dan Bob Ann bob cara"},
    };
    for (const Case& K : Cases) {
        // Emptying and refilling makes the second case start from the fill order, not from the
        // order the first case sorted into.
        List->DeleteAllItem();
        Fill(List, K.Names);
        // A fresh header sorts ascending first.
        List->GetColumn(K.Column)->m_nSortDirection = 1;
        ClickHeader(K.Column);
        EXPECT_EQ(Column(List, 0), K.FirstClick) << "column " << K.Column;
        ClickHeader(K.Column);
        EXPECT_EQ(Column(List, 0), K.SecondClick) << "column " << K.Column;
    }
    // The header told the list through the control notification, not the owner.
    EXPECT_EQ(Events(), "");
}

TEST_F(ListCtrlTest, NumericColumnsSortByNumberAndTextColumnsByText) {
    ZCListCtrl* List = MakeList();
    const char* Texts[] = {"10", "9", " -3", "x", "100"};
    for (const char* T : Texts) {
        ZCLVRecord* R = Row(T, T);
        List->AddRecord(R);
    }
    // " -3" reads as -3 despite its leading space, and "x" as 0, giving -3, 0, 9, 10, 100.
    List->SortByColumn(1);  // numeric: leading number, 0 when none
    EXPECT_EQ(Column(List, 1), " -3 x 9 10 100");
    // As text, the leading space sorts " -3" first, "10" and "100" come before "9" character by
    // character, and "x" comes last.
    List->SortByColumn(0);  // text
    EXPECT_EQ(Column(List, 0), " -3 10 100 9 x");
}

TEST_F(ListCtrlTest, TheSelectionFollowsItsRecordThroughSorts) {
    ZCListCtrl* List = MakeList();
    // The rows are dan, Ann, cara, bob, so the press on visible row 2 selects cara at index 2.
    Fill(List, {"dan", "Ann", "cara", "bob"});
    Press(ListX + 20, RowY(2));  // cara
    ASSERT_EQ(List->GetSelectedIndex(), 2);
    List->SortByColumn(0);
    // Ascending gives Ann bob cara dan, and cara is still at 2; descending gives dan cara bob Ann,
    // with cara at 1.
    EXPECT_EQ(List->GetSelectedIndex(), 2);  // Ann bob cara dan
    List->SortByColumn(0);
    EXPECT_EQ(List->GetSelectedIndex(), 1);  // dan cara bob Ann
    // Checking the text proves the index moved with the record and did not just land on 1 by
    // chance.
    EXPECT_TEXT_EQ(List->GetSelectedItem()->GetData(0)->GetText(), TEXT("cara"));
}

TEST_F(ListCtrlTest, DeletingARecordLeavesSelectionHoverAndTopRowAsIndexes) {
    // The limit is 100 with 10 visible rows. Twelve records scrolled to top row 2 put record 3,
    // "d", on visible row 1.
    ZCListCtrl* List = MakeList(100, 10);
    std::vector<const char*> Names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    Fill(List, Names);
    List->OnSliderBarMove(2);
    Press(ListX + 20, RowY(1));  // record 3, "d"
    ASSERT_EQ(List->GetSelectedIndex(), 3);
    // The press also sets the hover, because the pointer sits over the pressed row.
    ASSERT_EQ(List->GetHoverIndex(), 3);

    // A record above: the indexes stay, so they now name the records that moved up.
    List->DeleteRecord(0);
    EXPECT_EQ(List->GetSelectedIndex(), 3);
    EXPECT_EQ(List->GetHoverIndex(), 3);
    EXPECT_EQ(List->GetTopRow(), 2);
    // Records are now b c d e ..., so index 3 names "e", one past the "d" that was clicked.
    EXPECT_TEXT_EQ(List->GetSelectedItem()->GetData(0)->GetText(), TEXT("e"));
    // The slider's total follows the record count, 12 - 1 = 11.
    EXPECT_EQ(List->GetSliderBar()->GetTotal(), 11);
    // The selected record itself: the index now holds its successor.
    List->DeleteRecord(3);
    EXPECT_EQ(List->GetSelectedIndex(), 3);
    EXPECT_TEXT_EQ(List->GetSelectedItem()->GetData(0)->GetText(), TEXT("f"));
    List->DeleteRecord(50);  // outside: nothing
    // Two deletes from twelve leave 10; the out-of-range delete changed nothing.
    EXPECT_EQ(List->GetRecordCount(), 10);

    // The last records go: the selection is left past the end and names no record.
    while (List->GetRecordCount() > 3) List->DeleteRecord(List->GetRecordCount() - 1);
    EXPECT_EQ(List->GetSelectedIndex(), 3);
    EXPECT_EQ(List->GetSelectedItem(), nullptr);
    FLVDataRecord Out;
    // With no record at the selected index, GetSelectedRecord leaves Out empty instead of filling
    // it.
    List->GetSelectedRecord(Out);
    EXPECT_EQ(Out.LVDataList.Num(), 0);
    // The view stays where it was: rows past the records are no hits.
    EXPECT_EQ(List->GetTopRow(), 2);
    // Top row 2 with three records: visible row 0 is record 2 ("d"), and visible row 1 would be
    // record 3, which no longer exists.
    EXPECT_EQ(List->GetRecordAt(ListX + 5, RowY(0)), 2);
    EXPECT_EQ(List->GetRecordAt(ListX + 5, RowY(1)), -1);
}

// Press makes a single click, which reaches only the script handler. A double click also sends a
// message to the owner, and both carry the list's name, Roster.
TEST_F(ListCtrlTest, ClickRaisesOnlyTheScriptEventAndDoubleClickAlsoTellsTheParent) {
    ZCListCtrl* List = MakeList();
    Fill(List, {"Ann", "bob", "cara"});
    Press(ListX + 20, RowY(1));
    EXPECT_EQ(Events(), "script:OnClickListCtrlRecord(Roster)");
    EXPECT_EQ(List->GetSelectedIndex(), 1);

    ClearEvents();
    // The double-click message is sent straight to the list and followed by a release, as a real
    // second click would be. It moves the selection to row 2 as well.
    Click(WM_LBUTTONDBLCLK, ListX + 20, RowY(2));
    Up(ListX + 20, RowY(2));
    EXPECT_EQ(Events(), "owner:0x501(7,2) script:OnDBClickListCtrlRecord(Roster)");
    EXPECT_EQ(List->GetSelectedIndex(), 2);

    // Below the last record: the selection goes, nothing is raised.
    ClearEvents();
    // Row 5 lies below the three records: the press clears the selection to -1. The double click
    // there then raises nothing for the owner or the script.
    Press(ListX + 20, RowY(5));
    EXPECT_EQ(List->GetSelectedIndex(), -1);
    Click(WM_LBUTTONDBLCLK, ListX + 20, RowY(5));
    Up(ListX + 20, RowY(5));
    EXPECT_EQ(Events(), "");
}

TEST_F(ListCtrlTest, GetRecordAtCoversRowsBelowTheHeaderOnly) {
    // Six records with four visible rows, scrolled to top row 2, show records 2 to 5.
    ZCListCtrl* List = MakeList(100, 4);
    Fill(List, {"a", "b", "c", "d", "e", "f"});
    List->OnSliderBarMove(2);
    struct Case {
        INT X, Y, Record;
        const char* What;
    } Cases[] = {
        {ListX + 5, ListY + HeaderH - 1, -1, "header"},
        {ListX + 5, ListY + HeaderH, 2, "first row, top edge"},
        {ListX + 5, ListY + HeaderH + RowH - 1, 2, "first row, bottom edge"},
        {ListX + 5, ListY + HeaderH + RowH, 3, "second row"},
        {ListX + ListW, RowY(1), 3, "right edge belongs to the control"},
        {ListX + ListW + 1, RowY(1), -1, "right of the control"},
        {ListX - 1, RowY(1), -1, "left of the control"},
        {ListX + 5, RowY(3), 5, "last visible row"},
    };
    for (const Case& K : Cases) EXPECT_EQ(List->GetRecordAt(K.X, K.Y), K.Record) << K.What;
    // Rows without records are no hits.
    List->OnSliderBarMove(4);
    EXPECT_EQ(List->GetRecordAt(ListX + 5, RowY(2)), -1);
    // GetRecordAt only reads positions, and nothing has selected a row in this test.
    EXPECT_EQ(List->GetSelectedIndex(), -1);
}

TEST_F(ListCtrlTest, WheelAndButtonsMoveTheTopRowWithinTheRecords) {
    // With 25 records and 10 rows the highest top row is 25 - 10 = 15.
    ZCListCtrl* List = MakeList(100, 10);
    ZCSliderBar* Slider = List->GetSliderBar();
    ASSERT_NE(Slider, nullptr);
    std::vector<const char*> Names(25, "n");
    Fill(List, Names);
    struct Case {
        INT StartTop;
        const char* Action;  // "wheel" with Delta, "up", "down"
        INT Delta;
        INT Top;
    } Cases[] = {
        {14, "wheel", -360, 15},  // three notches toward the user, stopping at 25 - 10
        {14, "wheel", -120, 15},
        {14, "wheel", 240, 12},
        {1, "wheel", 360, 0},
        {14, "wheel", 60, 14},    // less than a notch
        {15, "down", 0, 15},
        {3, "down", 0, 4},
        {0, "up", 0, 0},
        {3, "up", 0, 2},
    };
    for (const Case& K : Cases) {
        List->OnSliderBarMove(K.StartTop);
        const std::string A = K.Action;
        // WM_MOUSEWHEEL carries the signed delta in the high word of wParam. Masking to 16 bits
        // keeps a negative delta from spilling past that word.
        if (A == "wheel") List->WindowProc(WM_MOUSEWHEEL, (WPARAM)(((DWORD)(K.Delta & 0xFFFF)) << 16), 0);
        // The offset of 7 lands inside the button, which is 15 pixels wide according to the layout
        // test below.
        if (A == "up") Press(List->GetUpButton()->GetWindowRect().X + 7, List->GetUpButton()->GetWindowRect().Y + 7);
        if (A == "down") Press(List->GetDownButton()->GetWindowRect().X + 7, List->GetDownButton()->GetWindowRect().Y + 7);
        EXPECT_EQ(List->GetTopRow(), K.Top) << A << " " << K.Delta << " from " << K.StartTop;
        // The slider's position is kept equal to the top row on every path, clamped ones included.
        EXPECT_EQ(Slider->GetPos(), K.Top) << A << " " << K.Delta << " from " << K.StartTop;
    }

    // All records fit: nothing moves.
    List->DeleteAllItem();
    Fill(List, {"a", "b"});
    // Two records fit in ten rows, so neither the wheel nor the down button has room to move the
    // top row.
    List->WindowProc(WM_MOUSEWHEEL, (WPARAM)(((DWORD)(-120 & 0xFFFF)) << 16), 0);
    List->OnDownBtnClick();
    EXPECT_EQ(List->GetTopRow(), 0);
}

TEST_F(ListCtrlTest, TheWheelRecomputesTheHoverAtTheLastMousePosition) {
    ZCListCtrl* List = MakeList(100, 10);
    std::vector<const char*> Names(25, "n");
    Fill(List, Names);
    // With top row 0, visible row 3 is record 3.
    Move(ListX + 20, RowY(3));
    EXPECT_EQ(List->GetHoverIndex(), 3);
    // Two notches down move the top row to 2. The pointer has not moved, yet it now rests over
    // record 5, so the wheel itself must recompute the hover.
    List->WindowProc(WM_MOUSEWHEEL, (WPARAM)(((DWORD)(-240 & 0xFFFF)) << 16), 0);
    EXPECT_EQ(List->GetHoverIndex(), 5);
}

TEST_F(ListCtrlTest, SetSelectedIndexScrollsTheRecordIntoTheLastVisibleRow) {
    ZCListCtrl* List = MakeList(100, 10);
    std::vector<const char*> Names(30, "n");
    Fill(List, Names);
    struct Case {
        INT StartTop, Index, bScroll, Selected, Top;
    } Cases[] = {
        {0, 15, 1, 15, 6},
        {0, 15, 0, 15, 0},
        {0, 9, 1, 9, 0},
        {0, 30, 1, -1, 0},   // outside the records: ignored
        {0, -1, 1, -1, 0},
        {20, 3, 1, 3, 20},   // within the first page: the view is not moved
        {20, 12, 1, 12, 3},  // past it: the record is the last row, even upwards
    };
    ZCSliderBar* Slider = List->GetSliderBar();
    for (const Case& K : Cases) {
        // Writing the field directly clears the previous case's selection, so an index that is
        // ignored shows up as -1.
        List->m_nSelected = -1;
        List->OnSliderBarMove(K.StartTop);
        Slider->SetPos(K.StartTop);
        List->SetSelectedIndex(K.Index, (BYTE)K.bScroll);
        EXPECT_EQ(List->GetSelectedIndex(), K.Selected) << K.Index;
        EXPECT_EQ(List->GetTopRow(), K.Top) << K.Index;
        // The thumb is the owner's to move: it stays where it was.
        EXPECT_EQ(Slider->GetPos(), K.StartTop) << K.Index;
    }
}

TEST_F(ListCtrlTest, ScrollBarSitsBelowTheHeaderAndFollowsTheRecordCount) {
    ZCListCtrl* List = MakeList(100, 10);
    ZCSliderBar* Slider = List->GetSliderBar();
    ASSERT_NE(Slider, nullptr);
    // ListH(10) is the height of a list showing ten rows, header included.
    const INT H = ListH(10);
    const ZCRect Up = List->GetUpButton()->GetWindowRect();
    const ZCRect Down = List->GetDownButton()->GetWindowRect();
    const ZCRect S = Slider->GetWindowRect();
    // The up button takes the top 15 pixels of the right edge below the header and the down button
    // the bottom 15, so the slider gets H - 30 - HeaderH.
    EXPECT_EQ(Up.X, ListX + ListW - 15);
    EXPECT_EQ(Up.Y, ListY + HeaderH);
    EXPECT_EQ(Down.Y, ListY + H - 15);
    EXPECT_EQ(S.Y, ListY + HeaderH + 15);
    EXPECT_EQ((INT)S.Height, H - 30 - HeaderH);
    EXPECT_EQ(List->GetUpButton()->m_RepeatTime, 200);

    // The list holds no records yet, so there is nothing to scroll.
    EXPECT_FALSE(Slider->IsShowWindow());  // everything fits
    std::vector<const char*> Names(25, "n");
    Fill(List, Names);
    EXPECT_EQ(Slider->GetTotal(), 25);
    // The page matches the ten visible rows, and the bar appears once the 25 records exceed it.
    EXPECT_EQ(Slider->GetPage(), 10);
    EXPECT_TRUE(Slider->IsShowWindow());

    // Dragging the slider moves the top row.
    List->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ZLISTCTRL_SLIDER_ID, 7);
    EXPECT_EQ(List->GetTopRow(), 7);
    List->DeleteAllItem();
    EXPECT_EQ(List->GetTopRow(), 0);
    // DeleteAllItem also resets the scroll state: top row 0 and no thumb.
    EXPECT_EQ(Slider->GetThumbSize(), 0);
}

TEST_F(ListCtrlTest, WithoutScrollBarNoScrollChildrenAreMade) {
    // Built directly rather than by MakeList, this list makes neither slider nor buttons, so its
    // only children are the three headers AddColumns inserts.
    ZCListCtrl* List = NewWnd<ZCListCtrl>(1);
    Add(List, "Plain", 8, 10, 10, 200, 100);
    AddColumns(List);
    EXPECT_EQ(List->GetSliderBar(), nullptr);
    EXPECT_EQ(List->GetUpButton(), nullptr);
    EXPECT_EQ(List->GetChildCount(), 3);  // the headers
}

TEST_F(ListCtrlTest, ColumnsLineUpAndTheColumnCountIsFixedOnceColumnsExist) {
    ZCListCtrl* List = MakeList(100, 10, ZWS_SHOW, 0);
    // The count can be set while the list has no columns.
    List->SetColumnCnt(5);
    EXPECT_EQ(List->GetColumnCnt(), 5);
    AddColumns(List);
    List->SetColumnCnt(2);
    // Once columns exist, SetColumnCnt is ignored. That is why GetColumnCnt (5) and GetColumnCount
    // (3 headers) can differ.
    EXPECT_EQ(List->GetColumnCnt(), 5);
    ASSERT_EQ(List->GetColumnCount(), 3);
    // Headers sit edge to edge from ListX, each one starting where the previous width ends.
    const INT Xs[3] = {ListX, ListX + NameW, ListX + NameW + LevelW};
    for (INT c = 0; c < 3; c++) {
        ZCHeaderCtrl* H = List->GetColumn(c);
        EXPECT_EQ(H->GetWindowRect().X, Xs[c]);
        EXPECT_EQ(H->GetWindowRect().Y, ListY);
        // All headers share control ID 245. Only the alternative ID, equal to the column index,
        // tells them apart.
        EXPECT_EQ(H->GetControlID(), 245);
        EXPECT_EQ(H->GetAlternativeID(), c);
    }
    EXPECT_EQ(List->GetHeaderHeight(), HeaderH);
    EXPECT_TEXT_EQ(ZCListCtrl::StaticClass()->GetName(), TEXT("CListCtrl"));
    EXPECT_TEXT_EQ(ZCHeaderCtrl::StaticClass()->GetName(), TEXT("CHeaderCtrl"));
}

TEST_F(ListCtrlTest, ClearForgetsTheColumnsButLeavesTheirHeaderWindows) {
    ZCListCtrl* List = MakeList();
    Fill(List, {"a", "b"});
    ZCHeaderCtrl* OldHeader = List->GetColumn(0);
    // Clear forgets the records and columns but neither destroys nor detaches the header windows;
    // they stay as children of the list.
    const INT Before = List->GetChildCount();  // 3 headers and the scroll bar's 3 parts
    List->Clear();
    EXPECT_EQ(List->GetRecordCount(), 0);
    EXPECT_EQ(List->GetColumnCount(), 0);
    EXPECT_EQ(List->GetChildCount(), Before);
    EXPECT_EQ(OldHeader->GetParentWnd(), List);
    // Columns inserted afterwards start again at the left edge, over the old headers.
    AddColumns(List);
    // New headers are added beside the old windows, so the child count rises by three.
    EXPECT_EQ(List->GetChildCount(), Before + 3);
    EXPECT_EQ(List->GetColumn(0)->GetWindowRect().X, ListX);
    // The new column 0 is a fresh header placed at ListX, on top of the old one.
    EXPECT_NE(List->GetColumn(0), OldHeader);
    // A click on a header sorts by the column of the list's own headers.
    Fill(List, {"b", "a"});
    ClickHeader(0);
    EXPECT_EQ(Column(List, 0), "a b");
}

TEST_F(ListCtrlTest, AnUnclickableHeaderDoesNotSort) {
    ZCListCtrl* List = MakeList();
    Fill(List, {"b", "a"});
    // Column 2's header ignores the click, and the order stays as filled. The same click on column
    // 0 sorts.
    ClickHeader(2);
    EXPECT_EQ(Column(List, 0), "b a");
    ClickHeader(0);
    EXPECT_EQ(Column(List, 0), "a b");
}

TEST_F(ListCtrlTest, HeaderStateFollowsTheMouse) {
    ZCListCtrl* List = MakeList();
    ZCHeaderCtrl* H = List->GetColumn(0);
    Move(HeaderX(0), HeaderY());
    // The states read 2 while hovered, 1 while pressed and 2 again after the release over the
    // header.
    EXPECT_EQ(H->GetState(), 2);
    Down(HeaderX(0), HeaderY());
    EXPECT_EQ(H->GetState(), 1);
    Up(HeaderX(0), HeaderY());
    EXPECT_EQ(H->GetState(), 2);
    // The release takes no capture: the move onto the rows goes to the list, and the header
    // keeps its look until the mouse comes back over it.
    Move(ListX + 20, RowY(3));
    EXPECT_EQ(H->GetState(), 2);
    Move(HeaderX(0), HeaderY());
    Move(ListX + 20, RowY(3));
    // The header returns to 0 only when the pointer moves off after first coming back over it.
    EXPECT_EQ(H->GetState(), 0);
}

// ---- Cells and records ---------------------------------------------------------------------

TEST(ListRecords, CellsStartEmptyWithEveryHiddenValueAtMinusOne) {
    // Two cells: indexes 0 and 1 are valid, and anything outside that range gives null.
    ZCLVRecord R(2);
    EXPECT_EQ(R.GetDataCount(), 2);
    EXPECT_EQ(R.GetData(2), nullptr);
    EXPECT_EQ(R.GetData(-1), nullptr);
    for (INT i = 0; i < 3; i++) {
        // All three hidden values start at -1, on both the row and each cell.
        EXPECT_EQ(R.GetReserved(i), -1);
        EXPECT_EQ(R.GetData(1)->GetReserved(i), -1);
    }
    EXPECT_EQ(R.GetData(0)->GetTextColor(), 0xFFDCDCDCu);
    EXPECT_EQ(R.GetData(0)->IsShowText(), 1);
    // A negative count makes no cells rather than failing.
    ZCLVRecord None(-4);
    EXPECT_EQ(None.GetDataCount(), 0);
    EXPECT_EQ(None.GetData(0), nullptr);
}

TEST(ListRecords, LongTextsAreCutAtTheirBounds) {
    ZCLVData D;
    const FString Long(5000, TEXT('w'));
    D.SetText(*Long);
    D.SetReservedString(*Long);
    // The text keeps at most 2047 characters and the reserved string at most 1023.
    EXPECT_EQ(FString(D.GetText()).Len(), 2047);
    EXPECT_EQ(FString(D.GetReservedString()).Len(), 1023);
    // A cut never splits a surrogate pair.
    FString Pairs;
    // 1100 pairs are 2200 units. A cut at 2047 would keep the high half of the 1024th pair, so the
    // cut falls back to 2046 units, ending on the low half of pair 1023.
    for (INT i = 0; i < 1100; i++) Pairs += TEXT("\xD83D\xDE00");
    D.SetText(*Pairs);
    const FString Cut(D.GetText());
    EXPECT_EQ(Cut.Len(), 2046);
    EXPECT_TRUE(Cut[Cut.Len() - 1] == 0xDE00);
    // A null text is stored as empty.
    D.SetText(nullptr);
    EXPECT_TEXT_EQ(D.GetText(), TEXT(""));
    D.SetTextInt(-42);
    EXPECT_TEXT_EQ(D.GetText(), TEXT("-42"));
}

TEST_F(ListCtrlTest, SixteenTextureSlotsAtMostAndNullIconsIgnored) {
    ZCLVData D;
    UTexture* Tex = ZCObject::LoadTexture(TEXT("Q5UI_VD3.ListCtrl.tab1"), 1);
    ASSERT_NE(Tex, nullptr);
    // Twenty slots are offered and only the first sixteen are kept; slot 15 still has X 15.
    for (INT i = 0; i < 20; i++) D.AddTexture(Tex, i, 0, 16, 16, 0, 0, 0, 0);
    EXPECT_EQ(D.GetTextureCount(), 16);
    EXPECT_EQ(D.GetTextureSlot(15).X, 15);
    D.ClearTexture();
    EXPECT_EQ(D.GetTextureCount(), 0);
    // A null icon is ignored completely: the width stays 0 rather than taking the 32 passed in.
    D.SetTexture(nullptr, 32, 32);
    EXPECT_EQ(D.GetIcon(), nullptr);
    EXPECT_EQ(D.GetIconWidth(), 0);
}

TEST(ListRecords, ColumnTextureSettersIgnoreOtherPieces) {
    ZCLVColumn C;
    // A new column starts with the tab textures of the ListCtrl package.
    EXPECT_TEXT_EQ(*C.m_TabTex[1], TEXT("Q5UI_VD3.ListCtrl.tab2"));
    EXPECT_TEXT_EQ(*C.m_TabDownTex[2], TEXT("Q5UI_VD3.ListCtrl.tab3_down"));
    C.SetTabTex(TEXT("Pkg.G.Left"), 0);
    // Pieces 3 and -1 are out of range, so these calls change nothing; piece 2 keeps its default.
    C.SetTabTex(TEXT("Pkg.G.Nope"), 3);
    C.SetTabDownTex(TEXT("Pkg.G.Nope"), -1);
    EXPECT_TEXT_EQ(*C.m_TabTex[0], TEXT("Pkg.G.Left"));
    EXPECT_TEXT_EQ(*C.m_TabTex[2], TEXT("Q5UI_VD3.ListCtrl.tab3"));
    C.SetDefaultTabTex();
    EXPECT_TEXT_EQ(*C.m_TabTex[0], TEXT("Q5UI_VD3.ListCtrl.tab1"));
    // A new column is clickable and has no title, -1.
    EXPECT_EQ(C.m_bClickable, 1);
    EXPECT_EQ(C.m_nTitle, -1);
}

TEST(ListScriptStructs, AssignmentCopiesOnlyTheColourBitOfTheFlagWord) {
    FLVData From, To;
    From.Text = TEXT("t");
    From.Flags = 0x1 | 0x8;
    From.Color = FColor(1, 2, 3, 4);
    From.Reserved3 = 9;
    To.Flags = 0x4;
    To = From;
    // To had 0x4 and From had 0x1 and 0x8. The result 0x5 shows that only bit 0x1 came across,
    // while To's 0x4 survived and From's 0x8 did not.
    EXPECT_EQ(To.Flags, 0x5u);
    EXPECT_TEXT_EQ(To.Text, TEXT("t"));
    EXPECT_TRUE(To.Color == FColor(1, 2, 3, 4));
    EXPECT_EQ(To.Reserved3, 9);
    From.Flags = 0;
    To = From;
    // Bit 0x1 is cleared by the assignment, and 0x4 still stays.
    EXPECT_EQ(To.Flags, 0x4u);
    // A new copy, as a growing row array makes, keeps the whole word.
    const FLVData Copy(To);
    EXPECT_EQ(Copy.Flags, 0x4u);
}

// ---- The script structs through the list control ------------------------------------------

FLVData Cell(const char* Text, const char* Texture = "", DWORD Flags = 0, FColor Color = FColor()) {
    // Every cell carries an icon size of 16 by 14 and hidden values 1, 2 and 3, so later checks
    // can see whether these travel with the record.
    FLVData D;
    D.Text = appFromUTF8(Text);
    D.TextureName = appFromUTF8(Texture);
    D.Flags = Flags;
    D.Color = Color;
    D.IconWidth = 16;
    D.IconHeight = 14;
    D.Reserved1 = 1;
    D.Reserved2 = 2;
    D.Reserved3 = 3;
    return D;
}

TEST_F(ListCtrlTest, ScriptRecordsBecomeRecordsAndAreConsumed) {
    ZCListCtrl* List = MakeList();
    FLVDataRecord In;
    In.LVDataList.AddItem(Cell("plain"));
    In.LVDataList.AddItem(Cell("clear red", "", 1, FColor(255, 0, 0, 0)));
    In.LVDataList.AddItem(Cell("hidden", "Q5UI_VD3.ListCtrl.tab1"));
    In.ReservedString = TEXT("row note");
    In.Reserved1 = 11;
    In.Reserved2 = 12;
    In.Reserved3 = 13;
    // An accepted record is moved into the list: the cells and the reserved string are taken out
    // of In.
    ASSERT_EQ(List->InsertLVDataRecord(In), 1);
    EXPECT_EQ(In.LVDataList.Num(), 0);
    EXPECT_TRUE(In.ReservedString.IsEmpty());

    ZCLVRecord* R = List->GetRecordArray()(0);
    EXPECT_TEXT_EQ(R->GetReservedString(), TEXT("row note"));
    EXPECT_EQ(R->GetReserved(2), 13);
    // Without flag 1 the cell gets the list's default colour.
    EXPECT_EQ(R->GetData(0)->GetTextColor(), 0xFFDCDCDCu);  // no colour given
    EXPECT_EQ(R->GetData(0)->GetIcon(), nullptr);
    EXPECT_EQ(R->GetData(0)->GetReserved(2), 3);
    // Flag 1 applies the colour (255, 0, 0). The stored value is fully opaque even though the
    // script gave alpha 0.
    EXPECT_EQ(R->GetData(1)->GetTextColor(), 0xFFFF0000u);  // the script's alpha 0 is not used
    const ZCLVData* Icon = R->GetData(2);
    ASSERT_NE(Icon->GetIcon(), nullptr);
    EXPECT_EQ(Icon->GetIconWidth(), 16);
    EXPECT_EQ(Icon->GetIconHeight(), 14);
    // A texture name loads an icon of the given size and hides the cell's text.
    EXPECT_EQ(Icon->IsShowText(), 0);
    EXPECT_EQ(R->FindTooltip(), nullptr);  // no tooltip without the post-paint style
}

TEST_F(ListCtrlTest, GetRecordGivesBackTextsAndValuesButNoColourOrIcon) {
    ZCListCtrl* List = MakeList();
    FLVDataRecord In;
    In.LVDataList.AddItem(Cell("first"));
    In.LVDataList.AddItem(Cell("crest", "Q5UI_VD3.ListCtrl.tab1", 1, FColor(10, 20, 30, 255)));
    In.ReservedString = TEXT("note");
    In.Reserved2 = 5;
    List->InsertLVDataRecord(In);

    FLVDataRecord Out;
    // An index with no record leaves Out untouched and empty.
    List->GetRecord(3, Out);  // outside: nothing
    EXPECT_EQ(Out.LVDataList.Num(), 0);
    List->GetRecord(0, Out);
    ASSERT_EQ(Out.LVDataList.Num(), 2);
    EXPECT_TEXT_EQ(Out.ReservedString, TEXT("note"));
    EXPECT_EQ(Out.Reserved2, 5);
    EXPECT_TEXT_EQ(Out.LVDataList(0).Text, TEXT("first"));
    EXPECT_EQ(Out.LVDataList(0).Reserved3, 3);
    // The reserved values and texts come back, but the colour flag, the texture name and the icon
    // size do not.
    EXPECT_TRUE(Out.LVDataList(0).TextureName.IsEmpty());
    const FLVData& Crest = Out.LVDataList(1);
    EXPECT_TEXT_EQ(Crest.Text, TEXT("crest"));
    EXPECT_FALSE(Crest.UsesColor());
    EXPECT_TRUE(Crest.TextureName.IsEmpty()) << ToUtf8(Crest.TextureName);
    EXPECT_EQ(Crest.IconWidth, 0);
    EXPECT_EQ(Crest.IconHeight, 0);

    // Inserted again, the copy has the texts and values, in the list's own look.
    ASSERT_EQ(List->InsertLVDataRecord(Out), 1);
    const ZCLVRecord* B = List->GetRecordArray()(1);
    EXPECT_TEXT_EQ(B->GetData(1)->GetText(), TEXT("crest"));
    EXPECT_EQ(B->GetData(1)->GetIcon(), nullptr);
    EXPECT_EQ(B->GetData(1)->GetTextColor(), 0xFFDCDCDCu);
    EXPECT_EQ(B->GetData(1)->IsShowText(), 1);

    // The selected record the same way; none selected gives nothing.
    FLVDataRecord Sel;
    List->GetSelectedRecord(Sel);
    EXPECT_EQ(Sel.LVDataList.Num(), 0);
    // The second argument is 0, so the list selects record 1 without scrolling.
    List->SetSelectedIndex(1, 0);
    List->GetSelectedRecord(Sel);
    EXPECT_EQ(Sel.LVDataList.Num(), 2);
}

}  // namespace
