// ZCCommerceItemWnd: the shop-like grids' rows, moves, count dialog and input.
#include "ZCommerceItemWnd.h"

#include <limits>
#include <memory>

#include "GameData.h"
#include "WinMessages.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"
#include "ZItem.h"

namespace {

// Press and double click hit-test with the same inset the grid paints with, on both axes, so a
// point maps to the cell drawn under it.
constexpr INT CommerceGridInset = ZCItemWnd::ITEMWND_PAINT_INSET;
// SumPrices returns this once any product or running sum would overflow, so a huge total stays the
// largest value instead of wrapping negative.
constexpr SQWORD CommerceMostTotal = std::numeric_limits<SQWORD>::max();

}  // namespace

ZCCommerceItemWnd::ZCCommerceItemWnd() {}

ZCCommerceItemWnd::ZCCommerceItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCCommerceItemWnd::~ZCCommerceItemWnd() { ConditionalDestroy(); }

// The base teardown runs first, then the pair reference is dropped, so a destroyed grid names no
// pair.
INT ZCCommerceItemWnd::OnDestroy() {
    guard(ZCCommerceItemWnd::OnDestroy);
    ZCItemWnd::OnDestroy();
    m_PairRef.Reset();
    return 1;
    unguard;
}

// Null when the referenced window is not a ZCCommerceItemWnd; MoveItem then returns without moving
// anything.
ZCCommerceItemWnd* ZCCommerceItemWnd::GetPairWnd() const { return dynamic_cast<ZCCommerceItemWnd*>(m_PairRef.Get()); }

// ---- The chosen count ---------------------------------------------------------------------------

SQWORD ZCCommerceItemWnd::GetChosenCount(const ZCItem* Item) {
    if (!Item) return 0;
    // Each half passes through DWORD so a negative MoveCount does not sign-extend into the high
    // word. Example: MoveLimit 1 and MoveCount 705032704 (0x2A05F200) give 4294967296 + 705032704
    // = 5000000000.
    return (SQWORD)(((QWORD)(DWORD)Item->MoveLimit << 32) | (QWORD)(DWORD)Item->MoveCount);
}

void ZCCommerceItemWnd::SetChosenCount(ZCItem* Item, SQWORD Count) {
    if (!Item) return;
    // The reverse split: 5000000000 stores 705032704 in MoveCount and 1 in MoveLimit.
    Item->MoveCount = (INT)(DWORD)((QWORD)Count & 0xFFFFFFFFull);
    Item->MoveLimit = (INT)(DWORD)((QWORD)Count >> 32);
}

INT ZCCommerceItemWnd::GetUnitWeight(const ZCItem* Item) { return Item ? Item->ItemValue1 : 0; }

// ---- Rows ----------------------------------------------------------------------------------------

void ZCCommerceItemWnd::RefillTooltip(ZCItem* Item, INT Variant) {
    if (Item) Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, Variant);
}

INT ZCCommerceItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCCommerceItemWnd::AddItem);
    if (m_Items.Num() >= m_nMaxItem) return 0;
    ZCItem* Item = new ZCItem(Info);
    Item->IconTexture = LoadTexture(Info.IconName[0] ? Info.IconName : TEXT("Default.BlackTexture"), 1);
    // The count is set before the tooltip is filled, because the tooltip shows the chosen count.
    SetChosenCount(Item, (SQWORD)Info.Count);
    RefillTooltip(Item, GetTooltipVariant());
    m_Items.AddItem(Item);
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCCommerceItemWnd::AddItemCopy(ZCItem* Item, SQWORD Count) {
    guard(ZCCommerceItemWnd::AddItemCopy);
    if (!Item || m_Items.Num() >= m_nMaxItem) return 0;
    ZCItem* Copy = new ZCItem();
    // The copy is unselected so the pair does not gain a second selected row; OnCopyAdded runs
    // before the append and so sees the copy outside m_Items.
    Copy->CopyItemInfo(Item);
    Copy->ClearSelect();
    SetChosenCount(Copy, Count);
    RefillTooltip(Copy, GetTooltipVariant());
    OnCopyAdded(Copy, Count);
    m_Items.AddItem(Copy);
    UpdateScrollBar();
    return 1;
    unguard;
}

void ZCCommerceItemWnd::RemoveItemAt(INT Index) {
    guard(ZCCommerceItemWnd::RemoveItemAt);
    if (Index < 0 || Index >= m_Items.Num()) return;
    ZCItem* Item = m_Items(Index);
    // The row leaves the list before its console references are released and it is deleted, so
    // nothing reaches it through m_Items while it is torn down.
    m_Items.Remove(Index);
    ReleaseConsoleRefs(Item);
    delete Item;
    // The selection goes with its row or follows it up: left where it was, it would name the
    // next row, which a later button or answer would then act on unselected.
    if (m_nSelectedIndex == Index) m_nSelectedIndex = -1, m_bPressed = 0;
    else if (m_nSelectedIndex > Index) m_nSelectedIndex--;
    // A hover index past the new end is cleared rather than left pointing beyond the rows.
    if (m_nHoverIndex >= m_Items.Num()) m_nHoverIndex = -1;
    unguard;
}

ZCItem* ZCCommerceItemWnd::FindRowOfClass(INT ClassID) const {
    // This is a linear scan from row 0, so with duplicate classes the earliest row wins, and that
    // row is the one merges go into.
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i) && m_Items(i)->ClassID == ClassID) return m_Items(i);
    return nullptr;
}

void ZCCommerceItemWnd::ResetItemTexts() {
    guard(ZCCommerceItemWnd::ResetItemTexts);
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        if (!Item) continue;
        ZItemInfo::CopyText(Item->Name, GQ5GameData.GetItemName(Item->ClassID));
        ZItemInfo::CopyText(Item->Description, GQ5GameData.GetItemDescription(Item->ClassID));
        RefillTooltip(Item, GetTooltipVariant());
    }
    unguard;
}

SQWORD ZCCommerceItemWnd::SumPrices() const {
    SQWORD Total = 0;
    for (INT i = 0; i < m_Items.Num(); i++) {
        const ZCItem* Item = m_Items(i);
        if (!Item) continue;
        SQWORD Line = 0;
        // Example: price 2^62 times chosen count 4 overflows the multiply, and the whole sum
        // becomes the largest value.
        if (__builtin_mul_overflow((SQWORD)Item->Price, GetChosenCount(Item), &Line) ||
            __builtin_add_overflow(Total, Line, &Total))
            return CommerceMostTotal;
    }
    return Total;
}

INT ZCCommerceItemWnd::CountChosenRows() const {
    INT N = 0;
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i) && GetChosenCount(m_Items(i)) > 0) N++;
    return N;
}

// ---- Moving ----------------------------------------------------------------------------------------

INT ZCCommerceItemWnd::ReceiveMove(ZCItem* Item, SQWORD Count) {
    // Only stackables merge. Example: moving 3 onto a pair row holding 5 leaves that row at 8, and
    // no new row is made.
    if (Item->IsStackable())
        if (ZCItem* Row = FindRowOfClass(Item->ClassID)) {
            SetChosenCount(Row, GetChosenCount(Row) + Count);
            RefillTooltip(Row, GetChangedRowVariant());
            OnMergedInto(Row, Count);
            return 1;
        }
    return AddItemCopy(Item, Count);
}

void ZCCommerceItemWnd::MoveItem(ZCItem* Item, SQWORD Count) {
    guard(ZCCommerceItemWnd::MoveItem);
    ZCCommerceItemWnd* Pair = GetPairWnd();
    // The index lookup also checks that Item is a row of this grid; a foreign or null item moves
    // nothing.
    const INT Index = Item ? m_Items.FindItemIndex(Item) : INDEX_NONE;
    if (!Pair || Index == INDEX_NONE) return;
    ClearSelect();
    // When AddsTo says no, the pair is not touched, but this grid still runs steps 2 to 4.
    if (AddsTo(Pair) && !Pair->ReceiveMove(Item, Count)) {
        // The pair is full: nothing moved, so nothing is taken from here either.
        m_nSelectedIndex = -1;
        UpdateScrollBar();
        return;
    }
    OnMoved(Item, Count);
    if (GivesUpRows()) {
        const SQWORD Chosen = GetChosenCount(Item);
        // Example: chosen 10, moving 4 keeps the row at 6. Moving 10, or a non-stackable row,
        // removes it.
        if (Item->IsStackable() && Chosen > Count) {
            SetChosenCount(Item, Chosen - Count);
            RefillTooltip(Item, GetChangedRowVariant());
            OnPartlyTaken(Item, Count);
        } else {
            RemoveItemAt(Index);
        }
    }
    AfterMove();
    m_nSelectedIndex = -1;
    UpdateScrollBar();
    unguard;
}

ZCCommerceItemWnd::FCountAsk ZCCommerceItemWnd::AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const {
    (void)Target;
    FCountAsk Ask;
    const SQWORD Chosen = GetChosenCount(Row);
    Ask.bAsk = Row->IsStackable() && Chosen > 1;
    // The count is cut to INT for the dialog, so a chosen count above the INT range does not
    // survive as this value.
    Ask.CountValue = (INT)Chosen;
    Ask.bWholeStackOnDrop = Via == VIA_Drop;
    return Ask;
}

SQWORD ZCCommerceItemWnd::CutCount(ZCItem* Row, SQWORD Value) const {
    const SQWORD Chosen = GetChosenCount(Row);
    // Example: an answer of 20 on a row holding 12 moves 12; an answer of 7 moves 7.
    return Value >= Chosen ? (SQWORD)(INT)Chosen : Value;
}

void ZCCommerceItemWnd::ShowCountDialog(ZCItem* Row, INT CountValue, INT DialogID) {
    guard(ZCCommerceItemWnd::ShowCountDialog);
    if (!GConsoleWnd || !Row) return;
    ZCDialogBoxInfo Info;
    // A DialogID of -1 (the default) picks the grid's own GetCountDialogID.
    Info.DialogID = DialogID >= 0 ? DialogID : GetCountDialogID();
    Info.EditType = DIALOG_EDIT_NUMBER;
    // The answer comes back to this grid's WindowProc as ANSWER_GENERAL, and MaxCount caps what
    // can be entered.
    Info.OwnerHandle = m_pHandle;
    Info.UseFirstDialog = 1;
    Info.EditMode = 1;
    Info.SetSystemMessage(COUNT_MESSAGE);
    Info.SetMessageParams(Row->GetName(), nullptr, nullptr);
    Info.SetReserved(Row->ClassID, 0, 0);
    Info.LimitClassID = Row->ClassID;
    Info.MaxCount = CountValue;
    GConsoleWnd->ShowDialogBox(Info);
    unguard;
}

void ZCCommerceItemWnd::AskOrMove(ZCItem* Row, ECommerceVia Via, ZCCommerceItemWnd* Target) {
    guard(ZCCommerceItemWnd::AskOrMove);
    if (!Row) return;
    const FCountAsk Ask = AskForMove(Row, Via, Target);
    if (!Ask.bAsk) {
        // A row that does not ask moves one unit without a dialog.
        MoveItem(Row, 1);
        return;
    }
    // With move-all active, a drop moves the whole chosen count through OnDialogMsg, acting on the
    // selected row, and only if the item limit check passes; otherwise nothing moves.
    if (Via == VIA_Drop && Ask.bWholeStackOnDrop && GConsoleWnd && GConsoleWnd->GetMoveAllItemState() != MOVEALL_None) {
        const INT Whole = (INT)GetChosenCount(Row);
        if (GConsoleWnd->CheckItemLimit(Row->ClassID, Whole)) OnDialogMsg(Whole, 0);
        return;
    }
    ShowCountDialog(Row, Ask.CountValue);
    unguard;
}

void ZCCommerceItemWnd::MoveSelected(ECommerceVia Via) {
    guard(ZCCommerceItemWnd::MoveSelected);
    // Nothing happens when the selection names no row.
    if (ZCItem* Row = GetSelectedRow()) AskOrMove(Row, Via, GetPairWnd());
    unguard;
}

INT ZCCommerceItemWnd::OnDialogMsg(INT Value, INT DialogID) {
    guard(ZCCommerceItemWnd::OnDialogMsg);
    (void)DialogID;
    ZCItem* Row = GetSelectedRow();
    // A negative count would move items backwards (the pair's row shrinks, this one grows).
    if (!Row || Value <= 0) return 0;
    MoveItem(Row, CutCount(Row, (SQWORD)Value));
    return 1;
    unguard;
}

// ---- Input -------------------------------------------------------------------------------------

INT ZCCommerceItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCommerceItemWnd::WindowProc);
    // The base handler goes first; only a message it leaves unhandled is checked as a count answer
    // (WParam the count, LParam the dialog id).
    if (ZCItemWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL) return OnDialogMsg((INT)WParam, (INT)LParam) ? 1 : 0;
    return 0;
    unguard;
}

INT ZCCommerceItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCCommerceItemWnd::OnLButtonDown);
    if (RunsWindowPress()) ZCWnd::OnLButtonDown(WParam, LParam);
    const ZCPoint Point(UnpackPointX(LParam), UnpackPointY(LParam));
    const INT Index = GetItemIndexAt(Point, ZCPoint(CommerceGridInset, CommerceGridInset));
    // The selection and click index take the hit even when it is no row (for example -1), so a
    // press on empty space clears the selection.
    m_nSelectedIndex = m_nClickIndex = Index;
    if (IsValidItem(Index)) {
        ClearSelect();
        m_Items(Index)->Select();
    }
    ZCGaraDialogBox* Dialog = GConsoleWnd ? GConsoleWnd->m_pGaraDialogBox1 : nullptr;
    if (m_bDblClicked) {
        // The press that follows a double click leaves the count dialog that click opened.
        m_bDblClicked = 0;
    } else {
        if (Dialog && Dialog->IsShowWindow() && GConsoleServices) GConsoleServices->TakeBackFirstDialog();
        m_bPressed = 1;
        if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(PRESS_SOUND);
    }
    // An open dialog gets focus back so typed digits still reach it after the press.
    if (Dialog && Dialog->IsShowWindow()) Dialog->SetFocus();
    return 1;
    unguard;
}

ZCCommerceItemWnd* ZCCommerceItemWnd::FindDropTarget(INT X, INT Y) {
    ZCWndHandle* Handle = FindVelpane(X, Y);
    ZCWnd* Wnd = Handle ? ZCWnd::HandleWnd(Handle) : nullptr;
    // Dropping onto itself, or onto a window not of the accepted class, yields no target.
    if (!Wnd || Wnd == this || !Wnd->IsA(GetDropTargetClass())) return nullptr;
    return dynamic_cast<ZCCommerceItemWnd*>(Wnd);
}

INT ZCCommerceItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCCommerceItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    // A drop needs an armed press, a valid selected row, and a release point outside this grid.
    if (m_bPressed && IsValidItem(m_nSelectedIndex) && !HitTest(X, Y))
        if (ZCCommerceItemWnd* Target = FindDropTarget(X, Y)) {
            // The target becomes the pair before the move, so MoveItem sends the row to the grid
            // it was dropped on.
            SetPairWnd(Target);
            AskOrMove(m_Items(m_nSelectedIndex), VIA_Drop, Target);
        }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCCommerceItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCCommerceItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bDblClicked = 1;
    const ZCPoint Point(UnpackPointX(LParam), UnpackPointY(LParam));
    m_nSelectedIndex = GetItemIndexAt(Point, ZCPoint(CommerceGridInset, CommerceGridInset));
    if (ZCItem* Row = GetSelectedRow()) AskOrMove(Row, VIA_DoubleClick, GetPairWnd());
    // The press is disarmed so the release after the double click does not also start a drop.
    m_bPressed = 0;
    return 1;
    unguard;
}
