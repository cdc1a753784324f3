// The item window: a grid of item slots with selection, tooltips, drags and script events.
#include "ZItemWnd.h"

#include <memory>

#include "UIEvents.h"
#include "UIScript.h"
#include "ZConsoleServices.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZSliderBar.h"
#include "ZTooltip.h"

namespace {

// Columns divide the item count and the hit test: fewer than one is taken as one.
INT AtLeastOne(INT N) { return N < 1 ? 1 : N; }

}  // namespace

// The engine's default object: m_nMaxItem keeps its zero initializer, so AddItem and
// AppendItemOfKind refuse every item until a sized constructor sets a capacity.
ZCItemWnd::ZCItemWnd() {
    m_nScrollBarWidth = ITEMWND_BAR_WIDTH;
    m_nColumns = 5;
    m_nRows = 5;
    m_nCellWidth = m_nCellHeight = 32;
    m_nSelectedIndex = m_nHoverIndex = -1;
}

ZCItemWnd::ZCItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, CellSize, GapX, GapY) {}

// Delegates to the default constructor first, so the scroll bar width and the -1 selection and
// hover come from there. Every value given here then overrides them. MaxItem is stored as given,
// so a zero or negative value makes every append return 0.
ZCItemWnd::ZCItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellWidth, INT CellHeight, INT GapX, INT GapY)
    : ZCItemWnd() {
    // The grid comes from definitions: its counts and lengths are held to what a grid of the
    // interface can have, so that every slot's place fits (ZWndTypes.h).
    m_nColumns = appWndClamp(AtLeastOne(Columns), 1, WND_MAX_PARTS);
    // SetRow clamps to 0..WND_MAX_PARTS, so zero rows is allowed. GetItemIndexAt answers -1 for
    // such a grid, and OnPaint draws nothing.
    SetRow(Rows);
    m_nMaxItem = MaxItem;
    m_nCellWidth = appWndPart(CellWidth);
    m_nCellHeight = appWndPart(CellHeight);
    m_nGapX = appWndPart(GapX);
    m_nGapY = appWndPart(GapY);
}

ZCItemWnd::~ZCItemWnd() {
    // A window deleted without OnDestroy still owns its items.
    for (INT i = 0; i < m_Items.Num(); i++) {
        // The console's drag and move-all states are cleared before the delete, so they never keep
        // a pointer to a freed item.
        ReleaseConsoleRefs(m_Items(i));
        delete m_Items(i);
    }
    m_Items.Empty();
    ConditionalDestroy();
}

// ---- Creation -----------------------------------------------------------------------------

INT ZCItemWnd::OnCreate() {
    guard(ZCItemWnd::OnCreate);
    ZCScrollWnd::OnCreate();
    m_pBlackTexture = LoadTexture(TEXT("Default.BlackTexture"), 0);
    m_pClickTexture = LoadTexture(TEXT("q5ui.velpane.item_click"), 0);
    m_pTooltipBackTexture = LoadTexture(TEXT("Q5UI.tooltip.mini-tool01"), 0);
    // The selection frame starts as the click texture at 34 x 34. Drawn centred on a 32 x 32 cell,
    // it reaches one pixel past each edge.
    m_pSelectedTexture = m_pClickTexture;
    m_nSelectedTexWidth = m_nSelectedTexHeight = ITEMWND_SELECT_SIZE;
    SetButtonRepeatTime(ITEMWND_REPEAT_MS);
    if (m_pSliderBar) {
        // This range only holds until the first UpdateScrollBar. That call, from ShowWindow or any
        // append, sets the range to (total rows, rows shown).
        m_pSliderBar->SetRange(0, m_nRows);
        m_pSliderBar->SetPos(0);
    }
    return 1;
    unguard;
}

INT ZCItemWnd::OnDestroy() {
    guard(ZCItemWnd::OnDestroy);
    Clear();
    return ZCScrollWnd::OnDestroy();
    unguard;
}

void ZCItemWnd::ShowWindow() {
    guard(ZCItemWnd::ShowWindow);
    ZCScrollWnd::ShowWindow();
    // The item count may have changed while the window was hidden, so total rows, the top row and
    // the slider are worked out again before the window is seen.
    UpdateScrollBar();
    unguard;
}

void ZCItemWnd::HideWindow() {
    guard(ZCItemWnd::HideWindow);
    // The questions this window put to the player go with it (a window without a handle
    // asked none).
    if (GConsoleServices && m_pHandle) GConsoleServices->HideDialogsOf(m_pHandle);
    ZCWnd::HideWindow();
    unguard;
}

void ZCItemWnd::Clear() {
    guard(ZCItemWnd::Clear);
    for (INT i = 0; i < m_Items.Num(); i++) {
        // Same order as in the destructor: console references are released before each delete.
        ReleaseConsoleRefs(m_Items(i));
        delete m_Items(i);
    }
    m_Items.Empty();
    // The click index is reset too, so a release after Clear cannot raise OnClickItem for a slot
    // that now holds a different item.
    m_nSelectedIndex = m_nHoverIndex = m_nClickIndex = -1;
    m_nTopRow = 0;
    m_nTotalRows = 0;
    unguard;
}

// ---- Items --------------------------------------------------------------------------------

INT ZCItemWnd::IsValidItem(INT Index) const { return Index >= 0 && Index < m_Items.Num() && m_Items(Index) != nullptr; }

ZCItem* ZCItemWnd::MakeItem(const ZItemInfo& Info) {
    ZCItem* Item = new ZCItem(Info);
    // The icon goes into the item, not into the caller's record.
    Item->IconTexture = LoadTexture(Info.IconName, 1);
    // The tooltip kind is the window's m_nTooltipStyle, so every item added through AddItem or
    // SetItem shares one tooltip style.
    Item->Tooltip.SetItemTooltipInfo(Item, m_nTooltipStyle, 0);
    return Item;
}

ZCItem* ZCItemWnd::MakeItemOfKind(const ZItemInfo& Info, INT TooltipKind) {
    ZCItem* Item = new ZCItem(Info);
    Item->IconTexture = LoadTexture(Info.IconName[0] ? Info.IconName : TEXT("Default.BlackTexture"), 1);
    Item->Tooltip.SetItemTooltipInfo(Item, TooltipKind, 0);
    return Item;
}

INT ZCItemWnd::AppendItemOfKind(const ZItemInfo& Info, INT TooltipKind) {
    if (m_Items.Num() >= m_nMaxItem) return 0;
    m_Items.AddItem(MakeItemOfKind(Info, TooltipKind));
    UpdateScrollBar();
    return 1;
}

void ZCItemWnd::ReleaseConsoleRefs(ZCItem* Item) {
    if (!Item || !GConsoleServices) return;
    ZCItem* Dragged = nullptr;
    // The drag state is cleared only when a drag is active and its item is this one; another
    // item's drag is left running.
    if (GConsoleServices->GetDragDropState(&Dragged, nullptr) != 0 && Dragged == Item)
        GConsoleServices->SetDragDropState(0, nullptr, nullptr, nullptr);
    ZCItem* Moving = nullptr;
    GConsoleServices->GetMoveAllItemState(&Moving);
    // The move-all state is checked on its own: it can point at this item even when no drag is
    // active.
    if (Moving == Item) GConsoleServices->SetMoveAllItemState(0, nullptr);
}

INT ZCItemWnd::RemoveItemOfServerID(INT ServerID) {
    const INT Index = FindIndexOfServerID(ServerID);
    if (Index == INDEX_NONE) return 0;
    ZCItem* Item = m_Items(Index);
    // The item is removed from the list before it is freed, so the list never holds a deleted
    // pointer.
    m_Items.Remove(Index);
    ReleaseConsoleRefs(Item);
    delete Item;
    // Indices after the removed item shift down by one. For example, with selected 7 and index 3
    // removed, the selection becomes 6 and stays on the same item. A removed selection also ends
    // the press, so no drag cursor is shown for an item that is gone.
    if (m_nSelectedIndex == Index) m_nSelectedIndex = -1, m_bPressed = 0;
    else if (m_nSelectedIndex > Index) m_nSelectedIndex--;
    // The hover keeps its slot index, which now names the item that moved up. It is cleared only
    // when it falls past the new end.
    if (m_nHoverIndex >= m_Items.Num()) m_nHoverIndex = -1;
    UpdateScrollBar();
    return 1;
}

INT ZCItemWnd::UpdateItemOfServerID(const ZItemInfo& Info, INT TooltipKind) {
    const INT Index = FindIndexOfServerID(Info.ServerID);
    if (Index == INDEX_NONE) return 0;
    // The existing object is kept and only its values are copied over, so pointers to it held
    // elsewhere, such as the console's drag state, stay valid. The temporary is freed when the
    // function returns.
    std::unique_ptr<ZCItem> Temp(MakeItemOfKind(Info, TooltipKind));
    m_Items(Index)->CopyItemInfo(Temp.get());
    return 1;
}

void ZCItemWnd::DrawMovingStackCount(ZCGDevice* Device, ZCItem* Shown, INT X, INT Y) {
    ZCItem* Moving = nullptr;
    // Drawn only while the move-all state reports MOVEALL_Armed and its item is the one given; any
    // other state draws nothing.
    if (Shown && m_pTooltip && GConsoleServices && GConsoleServices->GetMoveAllItemState(&Moving) == MOVEALL_Armed &&
        Moving == Shown)
        m_pTooltip->DrawSimpleTooltip(Device, Moving->Tooltip, X, Y, m_Rect);
}

INT ZCItemWnd::FindIndexOfServerID(INT ServerID) const {
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i) && m_Items(i)->ServerID == ServerID) return i;
    return INDEX_NONE;
}

INT ZCItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCItemWnd::AddItem);
    if (m_Items.Num() >= m_nMaxItem) return 0;
    m_Items.AddItem(MakeItem(Info));
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCItemWnd::AddItem(const FItemInfo& Info) {
    guard(ZCItemWnd::AddItem);
    // The record is large (its texts are fixed buffers): made on the heap.
    ZItemInfo* Converted = new ZItemInfo();
    Converted->SetFromItemInfo(Info);
    INT Result = 0;
    // If AddItem throws, the converted record is freed before the exception goes on, so it never
    // leaks.
    try {
        Result = AddItem(*Converted);
    } catch (...) {
        delete Converted;
        throw;
    }
    delete Converted;
    return Result;
    unguard;
}

INT ZCItemWnd::SetItem(INT Index, const FItemInfo& Info) {
    guard(ZCItemWnd::SetItem);
    if (Index < 0 || Index >= m_Items.Num()) return 0;
    ZItemInfo* Converted = new ZItemInfo();
    Converted->SetFromItemInfo(Info);
    ZCItem* Item = nullptr;
    try {
        // The new item is built before the old one is deleted, so a throw while building leaves
        // the slot and its old item untouched.
        Item = MakeItem(*Converted);
    } catch (...) {
        delete Converted;
        throw;
    }
    delete Converted;
    ZCItem* Old = m_Items(Index);
    if (Old) {
        ReleaseConsoleRefs(Old);
        delete Old;
    }
    // The item count is unchanged, so the scroll bar needs no update.
    m_Items(Index) = Item;
    return 1;
    unguard;
}

INT ZCItemWnd::GetSelectedItem(FItemInfo& Out) {
    guard(ZCItemWnd::GetSelectedItem);
    if (!IsValidItem(m_nSelectedIndex)) return 0;
    return GetItemInfo(m_nSelectedIndex, Out);
    unguard;
}

ZCItem* ZCItemWnd::GetItemPtr(INT Index) { return Index >= 0 && Index < m_Items.Num() ? m_Items(Index) : nullptr; }

ZCItem* ZCItemWnd::GetItem(INT Index) { return GetItemPtr(Index); }

INT ZCItemWnd::GetItemInfo(INT Index, FItemInfo& Out) {
    guard(ZCItemWnd::GetItemInfo);
    if (!IsValidItem(Index)) return 0;
    m_Items(Index)->ToItemInfo(Out);
    return 1;
    unguard;
}

INT ZCItemWnd::SetSelectedTexture(const TCHAR* Name, INT Width, INT Height) {
    guard(ZCItemWnd::SetSelectedTexture);
    // A null name clears the frame without trying a load. Either way, a failed load sets the width
    // and height to 0, and OnPaint then skips the frame because the texture is null.
    UTexture* Tex = Name ? LoadTexture(Name, 0) : nullptr;
    m_pSelectedTexture = Tex;
    m_nSelectedTexWidth = Tex ? Width : 0;
    m_nSelectedTexHeight = Tex ? Height : 0;
    return Tex ? 1 : 0;
    unguard;
}

INT ZCItemWnd::SetUnselectedTexture(const TCHAR* Name, INT Width, INT Height) {
    guard(ZCItemWnd::SetUnselectedTexture);
    UTexture* Tex = Name ? LoadTexture(Name, 0) : nullptr;
    m_pUnselectedTexture = Tex;
    m_nUnselectedTexWidth = Tex ? Width : 0;
    m_nUnselectedTexHeight = Tex ? Height : 0;
    return Tex ? 1 : 0;
    unguard;
}

void ZCItemWnd::PopItemDlg(ZCDialogBoxInfo Info) {
    guard(ZCItemWnd::PopItemDlg);
    if (!GConsoleServices) return;
    GConsoleServices->ShowDialogBox(Info);
    // The flag tells the next press on an item (OnLButtonDown) to take the dialog back first.
    m_bDialogOpen = 1;
    unguard;
}

INT ZCItemWnd::UnpopItemDlg() {
    guard(ZCItemWnd::UnpopItemDlg);
    // The flag is cleared only when a dialog was actually taken back. A failed attempt leaves it
    // set, so the next press tries again.
    if (!GConsoleServices || !GConsoleServices->TakeBackFirstDialog()) return 0;
    m_bDialogOpen = 0;
    return 1;
    unguard;
}

void ZCItemWnd::ClearSelect() {
    guard(ZCItemWnd::ClearSelect);
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i)) m_Items(i)->ClearSelect();
    // Clearing the selection also disarms any whole-stack move, so pressing another item ends one
    // in progress.
    if (GConsoleServices) GConsoleServices->SetMoveAllItemState(0, nullptr);
    unguard;
}

INT ZCItemWnd::GetSelectedNum() const {
    // Selection indices past the list (an empty slot that was pressed) read as -1, just as
    // negative ones do.
    return m_nSelectedIndex >= 0 && m_nSelectedIndex < m_Items.Num() ? m_nSelectedIndex : -1;
}

// ---- Layout and scrolling -----------------------------------------------------------------

INT ZCItemWnd::GetItemIndexAt(ZCPoint Point, ZCPoint Offset) const {
    const INT PitchX = m_nCellWidth + m_nGapX, PitchY = m_nCellHeight + m_nGapY;
    const INT Columns = AtLeastOne(m_nColumns);
    // A zero or negative pitch would divide by zero below, and zero rows has no grid to hit, so
    // each answers -1.
    if (PitchX <= 0 || PitchY <= 0 || m_nRows <= 0) return -1;
    const INT DX = Point.X - (m_Rect.X + Offset.X);
    const INT DY = Point.Y - (m_Rect.Y + Offset.Y);
    // The far edge itself passes this test. For example, with 5 columns of pitch 32, DX = 160
    // gives column 5, and the step below puts it back to column 4.
    if (DX < 0 || DX > Columns * PitchX || DY < 0 || DY > m_nRows * PitchY) return -1;
    INT Column = DX / PitchX;
    if (Column >= Columns) Column--;
    INT Row = DY / PitchY;
    if (Row >= m_nRows) Row--;
    // The index counts from the first row shown. With 5 columns and top row 2, row 1 column 3
    // gives (2 + 1) * 5 + 3 = 18.
    return (m_nTopRow + Row) * Columns + Column;
}

void ZCItemWnd::SyncSlider() {
    if (m_pSliderBar) m_pSliderBar->SetPos(m_nTopRow);
}

void ZCItemWnd::UpdateScrollBar() {
    guard(ZCItemWnd::UpdateScrollBar);
    const INT Columns = AtLeastOne(m_nColumns);
    const INT Count = m_Items.Num();
    // Rounds up to whole rows. For example, 23 items in 5 columns give 4 + 1 = 5 rows.
    m_nTotalRows = Count / Columns + (Count % Columns ? 1 : 0);
    // The last page stays full.
    if (m_nTotalRows >= m_nRows && m_nTotalRows - m_nTopRow < m_nRows) m_nTopRow = m_nTotalRows - m_nRows;
    if (m_pSliderBar) {
        m_pSliderBar->SetRange(m_nTotalRows, m_nRows);
        m_pSliderBar->SetPos(m_nTopRow);
    }
    unguard;
}

INT ZCItemWnd::OnUpBtnClick() {
    guard(ZCItemWnd::OnUpBtnClick);
    // When every row already fits, the buttons do nothing and the top row stays put.
    if (m_nRows < m_nTotalRows) {
        if (--m_nTopRow < 0) m_nTopRow = 0;
        SyncSlider();
    }
    return 1;
    unguard;
}

INT ZCItemWnd::OnDownBtnClick() {
    guard(ZCItemWnd::OnDownBtnClick);
    if (m_nRows < m_nTotalRows) {
        // Clamps at the last full page: total rows minus rows shown.
        if (++m_nTopRow > m_nTotalRows - m_nRows) m_nTopRow = m_nTotalRows - m_nRows;
        SyncSlider();
    }
    return 1;
    unguard;
}

INT ZCItemWnd::OnSliderBarMove(INT Position) {
    guard(ZCItemWnd::OnSliderBarMove);
    // The slider's position is taken as it comes; the slider owns the range set by
    // UpdateScrollBar.
    m_nTopRow = Position;
    return 1;
    unguard;
}

INT ZCItemWnd::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnMouseWheel);
    (void)LParam;
    // The high word is signed; rolling forward is positive. For example, 240 gives 2 notches up,
    // and -120 gives 1 notch down. Rolls under 120 give 0 notches and leave the top row as it is.
    const SWORD Notches = (SWORD)((SWORD)HIWORD(WParam) / 120);
    if (Notches > 0) {
        // Scrolling up stops at row 0. For example, top row 1 with 2 notches gives 0.
        m_nTopRow = Notches >= m_nTopRow ? 0 : m_nTopRow - Notches;
    } else {
        const INT Down = -(INT)Notches;
        const INT Last = m_nTotalRows - m_nRows;
        if (m_nTopRow + Down < Last) m_nTopRow += Down;
        else m_nTopRow = Last > 0 ? Last : 0;
    }
    SyncSlider();
    return 1;
    unguard;
}

// ---- Painting -----------------------------------------------------------------------------

INT ZCItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCItemWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    const INT Columns = AtLeastOne(m_nColumns);
    const INT PitchX = m_nCellWidth + m_nGapX, PitchY = m_nCellHeight + m_nGapY;
    ZCItem* Remembered = nullptr;
    INT RememberedX = 0, RememberedY = 0;
    // Slot indices are laid out from the top row. For example, with top row 2 and 5 columns, First
    // is 10, and item 17 lands at row 1, column 2.
    const INT First = m_nTopRow * Columns;
    for (INT i = First < 0 ? 0 : First; i < m_Items.Num(); i++) {
        // Each slot keeps its place by its index (an empty slot leaves a hole).
        const INT Row = (i - First) / Columns, Column = (i - First) % Columns;
        // Items in rows below the visible page are not drawn; the loop ends at the first one.
        if (Row >= m_nRows) break;
        ZCItem* Item = m_Items(i);
        if (!Item) continue;
        const INT X = ITEMWND_PAINT_INSET + Column * PitchX;
        const INT Y = ITEMWND_PAINT_INSET + Row * PitchY;
        if (UTexture* Icon = Item->GetIcon())
            Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        if (m_pSelectedTexture && Item->IsSelected()) {
            // Centres the frame on the cell. For a 32-pixel cell and a 34-pixel frame, FX = X + 16
            // - 17 = X - 1.
            const INT FX = X + m_nCellWidth / 2 - m_nSelectedTexWidth / 2;
            const INT FY = Y + m_nCellHeight / 2 - m_nSelectedTexHeight / 2;
            Device->DrawTexture(FX, FY, m_nSelectedTexWidth, m_nSelectedTexHeight, 0, 0, m_pSelectedTexture->USize,
                                m_pSelectedTexture->VSize, m_pSelectedTexture, 255);
            // The last selected item drawn and its frame corner are remembered, so the count can
            // be drawn after every cell and sit above them.
            Remembered = Item;
            RememberedX = FX;
            RememberedY = FY;
        } else if (m_pUnselectedTexture && !Item->IsSelected()) {
            const INT FX = X + m_nCellWidth / 2 - m_nUnselectedTexWidth / 2;
            const INT FY = Y + m_nCellHeight / 2 - m_nUnselectedTexHeight / 2;
            Device->DrawTexture(FX, FY, m_nUnselectedTexWidth, m_nUnselectedTexHeight, 0, 0, m_pUnselectedTexture->USize,
                                m_pUnselectedTexture->VSize, m_pUnselectedTexture, 255);
        }
    }
    // A whole stack being moved shows the count that moves beside it.
    if (Remembered && GConsoleServices && m_pTooltip) {
        ZCItem* Moving = nullptr;
        // Any nonzero move-all state draws the count here. DrawMovingStackCount draws it only in
        // the MOVEALL_Armed state.
        if (GConsoleServices->GetMoveAllItemState(&Moving) != 0 && Moving == Remembered)
            m_pTooltip->DrawSimpleTooltip(Device, Remembered->Tooltip, RememberedX, RememberedY, m_Rect);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCItemWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCItemWnd::OnPostPaint);
    if (!Device || !IsValidItem(m_nHoverIndex) || !m_pTooltip) return 0;
    // While a move-all is in any state, no hover tooltip is shown, so it cannot cover the count
    // drawn by OnPaint.
    if (GConsoleServices && GConsoleServices->GetMoveAllItemState() != 0) return 0;
    const INT Columns = AtLeastOne(m_nColumns);
    const INT Rel = m_nHoverIndex - m_nTopRow * Columns;
    // The tooltip is anchored at the hovered cell's top-left, relative to the window's origin set
    // below. The paint inset is not added here.
    const INT X = (Rel % Columns) * (m_nCellWidth + m_nGapX);
    const INT Y = (Rel / Columns) * (m_nCellHeight + m_nGapY);
    ZCItem* Item = m_Items(m_nHoverIndex);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Selected items and skill tooltips get the full tooltip; every other item gets the simple
    // one.
    if (Item->IsSelected() || (Item->Tooltip.TooltipKind & TOOLTIP_SKILL))
        m_pTooltip->DrawTooltip(Device, Item->Tooltip, X, Y, m_Rect);
    else
        m_pTooltip->DrawSimpleTooltip(Device, Item->Tooltip, X, Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- Mouse --------------------------------------------------------------------------------

INT ZCItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnMouseMove);
    (void)WParam;
    const ZCPoint Point(UnpackPointX(LParam), UnpackPointY(LParam));
    // The same inset OnPaint draws with, so the hit test matches the drawn cells.
    m_nHoverIndex = GetItemIndexAt(Point, ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // Leaving the pressed item makes the press a drag: its release is no click.
    if (m_nHoverIndex != m_nClickIndex) m_nClickIndex = -1;
    if (HasFocus() && m_bPressed && IsValidItem(m_nSelectedIndex)) {
        // Only the item-drag cursor (with the move-all overlay while a whole stack moves),
        // locked until the release: no drag is registered with the console, so what the
        // release does is decided by the windows built on this one.
        UTexture* Overlay = nullptr;
        if (GConsoleServices && GConsoleServices->GetMoveAllItemState() != 0) Overlay = GConsoleServices->GetMoveAllItemTexture();
        // The selected item is what gets dragged, whatever slot the cursor is over now.
        SetQ5Cursor(ITEMWND_DRAG_CURSOR, m_Items(m_nSelectedIndex)->GetIcon(), Overlay);
        LockCursor();
    }
    return 1;
    unguard;
}

INT ZCItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    const ZCPoint Point(UnpackPointX(LParam), UnpackPointY(LParam));
    const INT Index = GetItemIndexAt(Point, ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // The selection takes the hit index even when it names no item, such as -1 or an empty slot.
    // Right clicks and double clicks then report nothing.
    m_nSelectedIndex = m_nHoverIndex = Index;
    m_nClickIndex = -1;
    if (!IsValidItem(Index)) return 1;
    ClearSelect();
    m_Items(Index)->Select();
    // The skip below still leaves the item selected and armed for OnClickItem on release. Only the
    // press flag, and with it the drag cursor and the press sound, is skipped.
    m_nClickIndex = Index;
    if (m_bSkipPress) {
        m_bSkipPress = 0;
        return 1;
    }
    if (m_bDialogOpen) UnpopItemDlg();
    m_bPressed = 1;
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(ITEMWND_PRESS_SOUND);
    return 1;
    unguard;
}

INT ZCItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnLButtonUp);
    // The press flag is cleared only after the base handler has run. Windows built on this one
    // read it in their own release handler before calling this one.
    ZCWnd::OnLButtonUp(WParam, LParam);
    const ZCPoint Point(UnpackPointX(LParam), UnpackPointY(LParam));
    const INT Index = GetItemIndexAt(Point, ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    const INT ClickIndex = m_nClickIndex;
    m_nClickIndex = -1;
    m_bPressed = 0;
    // The index is raised only when the release lands on the item that was pressed, and the cursor
    // never left it in between.
    if (IsValidItem(Index) && Index == ClickIndex)
        if (UUIScript* Script = GetUIScript()) Script->eventOnClickItem(GetWindowName(), Index);
    return 1;
    unguard;
}

INT ZCItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnLButtonDblClick);
    // The index comes from the selection the preceding press made, not from a hit test of this
    // event's point.
    if (IsValidItem(m_nSelectedIndex))
        if (UUIScript* Script = GetUIScript()) Script->eventOnDBClickItem(GetWindowName(), m_nSelectedIndex);
    return ZCWnd::OnLButtonDblClick(WParam, LParam);
    unguard;
}

INT ZCItemWnd::OnRButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnRButtonUp);
    // Reports the last left-button selection. A right click does not select.
    if (IsValidItem(m_nSelectedIndex))
        if (UUIScript* Script = GetUIScript()) Script->eventOnRClickItem(GetWindowName(), m_nSelectedIndex);
    return ZCWnd::OnRButtonUp(WParam, LParam);
    unguard;
}

INT ZCItemWnd::OnRButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemWnd::OnRButtonDblClick);
    if (IsValidItem(m_nSelectedIndex))
        if (UUIScript* Script = GetUIScript()) Script->eventOnRDBClickItem(GetWindowName(), m_nSelectedIndex);
    return ZCWnd::OnRButtonDblClick(WParam, LParam);
    unguard;
}
