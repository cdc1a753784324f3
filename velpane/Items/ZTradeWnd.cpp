// ZCTradeWnd and its grid ZCTradeItemWnd: offers, the server's answers, locks and painting.
#include "ZTradeWnd.h"

#include <memory>

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCommerceWnd.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZInvenWeightWnd.h"
#include "ZItem.h"

VELPANE_CONSOLE_WINDOW(ZCTradeWnd)

namespace {

const TCHAR* const TradeBackTexture = TEXT("Q5UI_vd3.TradeWnd.Trade_Back");
const TCHAR* const TradeCellTexture = TEXT("Q5ui_vd3.etc.iconbox");
const TCHAR* const TradeLockTexture = TEXT("Q5UI_vd3.TradeWnd.trade_slotlock");
const TCHAR* const TradeMoveTexture = TEXT("q5ui_vd3.button.downbutton");
const TCHAR* const TradeButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const TradeButtonDown = TEXT("Q5UI_vd3.button.btn1_normalon");
constexpr DWORD TradeTextColor = 0xFFDCDCDC;
// Grid rectangles in window pixels. Each grid starts 9 across and is 239 wide. Six 32-pixel cells
// with five 5-pixel gaps span 6*32+5*5 = 217 of those 239. Four inventory rows with 3-pixel gaps
// span 4*32+3*3 = 137 of the 139 height, and three offer rows span 3*32+2*3 = 102 of 108.
constexpr INT TradeGridX = 9, TradeGridW = 239;
constexpr INT TradeInventoryY = 35, TradeInventoryH = 139, TradeOwnY = 202, TradePartnerY = 329, TradeOfferH = 108;
constexpr INT TradeColumns = 6, TradeCell = 32, TradeGapX = 5, TradeGapY = 3, TradeInventoryRows = 4, TradeOfferRows = 3;
constexpr INT TradeMoveX = 140, TradeMoveY = 181, TradeMoveSize = 15;
constexpr INT TradeOKX = 51, TradeCancelX = 131, TradeButtonY = 442, TradeButtonW = 76, TradeButtonH = 23;
constexpr INT TradeGaugeX = 180, TradeGaugeY = 182, TradeGaugeW = 70, TradeGaugeH = 12;
constexpr INT TradeLabelX = 11, TradeOfferLabelY = 184, TradePartnerLabelY = 313;
constexpr INT TradeOKTitle = 140, TradeCancelTitle = 141;

// The grids and the gauge get ZWS_POSTPAINT on top of ZWS_SHOW. The frame and the buttons get
// ZWS_SHOW alone.
enum : DWORD {
    TRADE_STYLE_CONTROL = ZWS_SHOW,
    TRADE_STYLE_PART = ZWS_SHOW | ZWS_POSTPAINT,
};

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCTradeItemWnd::ZCTradeItemWnd() { m_pCellTexture = LoadTexture(TradeCellTexture, 0); }

// Only the cell frame texture is loaded here. The lock texture waits for OnCreate, and OnPaint
// skips the lock overlay while it is null.
ZCTradeItemWnd::ZCTradeItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {
    m_pCellTexture = LoadTexture(TradeCellTexture, 0);
}

ZCTradeItemWnd::~ZCTradeItemWnd() { ConditionalDestroy(); }

INT ZCTradeItemWnd::OnCreate() {
    guard(ZCTradeItemWnd::OnCreate);
    ZCCommerceItemWnd::OnCreate();
    m_pLockTexture = LoadTexture(TradeLockTexture, 0);
    return 1;
    unguard;
}

// Besides emptying the rows, this drops the selection and the lock. ZCTradeWnd::Clear depends on
// that to unlock both offer grids when a trade ends.
void ZCTradeItemWnd::Clear() {
    guard(ZCTradeItemWnd::Clear);
    ZCCommerceItemWnd::Clear();
    m_nSelectedIndex = -1;
    m_bLocked = 0;
    unguard;
}

// Despite its name, this returns an index into m_Items, or INDEX_NONE when no row has that server
// id.
INT ZCTradeItemWnd::FindRowOfServerID(INT ServerID) const { return FindIndexOfServerID(ServerID); }

// The size check comes first, so a full grid also refuses a stack that could have merged. As an
// example, a stackable row with server id 7 and chosen count 5 that receives info with count 3
// ends at 8, and no new row is made. A non-stackable duplicate goes to the base class and gets a
// row of its own.
INT ZCTradeItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCTradeItemWnd::AddItem);
    if (m_Items.Num() >= m_nMaxItem) return 0;
    const INT Existing = FindRowOfServerID(Info.ServerID);
    if (Existing != INDEX_NONE && m_Items(Existing)->IsStackable()) {
        ZCItem* Row = m_Items(Existing);
        SetChosenCount(Row, GetChosenCount(Row) + Info.Count);
        RefillTooltip(Row, 0);
        return 1;
    }
    return ZCCommerceItemWnd::AddItem(Info);
    unguard;
}

// A temporary item is built from Info with its icon, count and tooltip. The row copies its data
// from it, and the unique_ptr frees the temporary when the method returns.
INT ZCTradeItemWnd::ReplaceItem(const ZItemInfo& Info) {
    guard(ZCTradeItemWnd::ReplaceItem);
    const INT Index = FindRowOfServerID(Info.ServerID);
    if (Index == INDEX_NONE) return 0;
    std::unique_ptr<ZCItem> Fresh(new ZCItem(Info));
    // An empty icon name falls back to the black default texture, so each row still gets an icon
    // texture to draw.
    Fresh->IconTexture = LoadTexture(Info.IconName[0] ? Info.IconName : TEXT("Default.BlackTexture"), 1);
    SetChosenCount(Fresh.get(), (SQWORD)Info.Count);
    RefillTooltip(Fresh.get(), 0);
    ZCItem* Row = m_Items(Index);
    Row->CopyItemInfo(Fresh.get());
    // The copy keeps the row's own move words: the fresh count is the row's count now.
    SetChosenCount(Row, (SQWORD)Info.Count);
    RefillTooltip(Row, 0);
    return 1;
    unguard;
}

// The scroll bar is recomputed because the row count has just dropped.
INT ZCTradeItemWnd::RemoveItemByServerID(INT ServerID) {
    guard(ZCTradeItemWnd::RemoveItemByServerID);
    const INT Index = FindRowOfServerID(ServerID);
    if (Index == INDEX_NONE) return 0;
    RemoveItemAt(Index);
    UpdateScrollBar();
    return 1;
    unguard;
}

// Only the request goes out here. The grids change later, when the server's answer reaches
// ZCTradeWnd through AddOwnOfferItem or UpdateTradeInventoryItem. The selection is cleared even if
// no console exists and nothing is sent.
void ZCTradeItemWnd::Offer(ZCItem* Row, INT Count) {
    guard(ZCTradeItemWnd::Offer);
    if (!Row) return;
    ZCItemRequestInfo Request;
    Request.ServerID = Row->ServerID;
    Request.Count = Count;
    if (GConsoleWnd) GConsoleWnd->RequestAddTradeItem(Request);
    ClearSelect();
    m_nSelectedIndex = -1;
    unguard;
}

void ZCTradeItemWnd::OfferSelected(INT DialogID) {
    guard(ZCTradeItemWnd::OfferSelected);
    ZCItem* Row = GetSelectedRow();
    if (!Row) return;
    // The choice rests on the chosen count, but the dialog is given Row->Count. The entered number
    // comes back through OnDialogMsg.
    if (Row->IsStackable() && GetChosenCount(Row) > 1) ShowCountDialog(Row, Row->Count, DialogID);
    else Offer(Row, 1);
    unguard;
}

// DialogID is ignored, so answers from the move-button dialog and the drop dialog are handled the
// same way. Return value: 0 when there is no selected row or the value is not positive, otherwise
// 1. For example, with a chosen count of 5, an entry of 7 shows message 1036 and sends nothing,
// while an entry of 5 offers all five.
INT ZCTradeItemWnd::OnDialogMsg(INT Value, INT DialogID) {
    guard(ZCTradeItemWnd::OnDialogMsg);
    (void)DialogID;
    ZCItem* Row = GetSelectedRow();
    // A negative count is no offer (the server would be asked to take items back).
    if (!Row || Value <= 0) return 0;
    if ((SQWORD)Value > GetChosenCount(Row)) {
        if (GConsoleWnd) GConsoleWnd->AddSystemMessage(TOO_MANY_MESSAGE, TradeTextColor);
        return 1;
    }
    Offer(Row, Value);
    return 1;
    unguard;
}

// Only the inventory grid acts on a release. The offer grids just end the press.
INT ZCTradeItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCTradeItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    m_nClickIndex = -1;
    if (m_nKind != KIND_Inventory) {
        m_bPressed = 0;
        return 1;
    }
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    ZCItem* Row = GetSelectedRow();
    // A drop needs a selected row, a press that started in this grid, and a release point outside
    // this grid's own rectangle.
    if (Row && m_bPressed && !HitTest(X, Y)) {
        ZCWndHandle* Handle = FindVelpane(X, Y);
        // The window under the point must be a trade grid. The gauge, a button or the background
        // cast to null and are ignored.
        ZCTradeItemWnd* Target = Handle ? Cast<ZCTradeItemWnd>(ZCWnd::HandleWnd(Handle)) : nullptr;
        if (Target && Target != this && Target->GetKind() == KIND_OwnOffer) {
            if (!Row->IsStackable() || GetChosenCount(Row) <= 1) {
                Offer(Row, 1);
            } else if (GConsoleWnd && GConsoleWnd->GetMoveAllItemState() != MOVEALL_None) {
                if (GConsoleWnd->CheckItemLimit(Row->ClassID, Row->Count)) OnDialogMsg(Row->Count, 0);
            } else {
                ShowCountDialog(Row, Row->Count, OFFER_DIALOG);
            }
        }
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCTradeItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCTradeItemWnd::OnLButtonDblClick);
    (void)WParam;
    // Clearing the press means the button-up that follows cannot be read as a drop by OnLButtonUp.
    m_bDblClicked = 1;
    m_bPressed = 0;
    m_nSelectedIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                      ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // Only the inventory grid offers on a double click. On the offer grids it just moves the
    // selected index.
    if (m_nKind == KIND_Inventory) OfferSelected(OFFER_DIALOG);
    return 1;
    unguard;
}

INT ZCTradeItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCTradeItemWnd::OnMouseMove);
    (void)WParam;
    m_nHoverIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                   ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // Moving off the cell that was clicked cancels the pending click.
    if (m_nHoverIndex != m_nClickIndex) m_nClickIndex = -1;
    // The drag cursor carries the selected row's icon, plus the move-all texture while that mode
    // is active. LockCursor keeps it from being replaced until the drag ends.
    if (m_nKind == KIND_Inventory && HasFocus() && m_bPressed && IsValidItem(m_nSelectedIndex)) {
        UTexture* Overlay = nullptr;
        if (GConsoleServices && GConsoleServices->GetMoveAllItemState() != MOVEALL_None)
            Overlay = GConsoleServices->GetMoveAllItemTexture();
        SetQ5Cursor(ITEMWND_DRAG_CURSOR, m_Items(m_nSelectedIndex)->GetIcon(), Overlay);
        LockCursor();
    }
    return 1;
    unguard;
}

INT ZCTradeItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCTradeItemWnd::OnPaint);
    if (!Device) return 1;
    // From here on, drawing is in grid-local coordinates, clipped to the grid. Both the clip and
    // the origin are reset at the end.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    // Columns is clamped to at least 1 so the division and modulo below never divide by zero.
    const INT Columns = m_nColumns < 1 ? 1 : m_nColumns;
    const INT First = m_nTopRow * Columns;
    INT SelectedX = 0, SelectedY = 0;
    ZCItem* Selected = nullptr;
    for (INT i = First < 0 ? 0 : First; i < m_Items.Num(); i++) {
        // Worked example: with top row 2 and 6 columns, First is 12, so item 20 lands at row
        // (20-12)/6 = 1, column 8%6 = 2. Rows above the top are skipped by the start index, and
        // the loop stops at the first row past m_nRows.
        const INT Row = (i - First) / Columns, Column = (i - First) % Columns;
        if (Row >= m_nRows) break;
        ZCItem* Item = m_Items(i);
        if (!Item) continue;
        const INT X = ITEMWND_PAINT_INSET + Column * (m_nCellWidth + m_nGapX);
        const INT Y = ITEMWND_PAINT_INSET + Row * (m_nCellHeight + m_nGapY);
        // The 34-pixel frame is drawn one pixel up and left of the cell, so it rings a 32-pixel
        // icon with a one-pixel border.
        if (m_pCellTexture)
            Device->DrawTexture(X - 1, Y - 1, CELL_FRAME, CELL_FRAME, 0, 0, m_pCellTexture->USize, m_pCellTexture->VSize,
                                m_pCellTexture, 255);
        if (UTexture* Icon = Item->GetIcon())
            Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        // The selection frame is drawn only in the inventory grid. The selected item and its
        // position are kept for the count tooltip below.
        if (m_nKind == KIND_Inventory && Item->IsSelected() && m_pSelectedTexture) {
            Device->DrawTexture(X - 1, Y - 1, CELL_FRAME, CELL_FRAME, 0, 0, m_pSelectedTexture->USize,
                                m_pSelectedTexture->VSize, m_pSelectedTexture, 255);
            Selected = Item, SelectedX = X - 1, SelectedY = Y - 1;
        }
    }
    // A whole stack on the move shows the count that moves.
    ZCItem* Moving = nullptr;
    // The tooltip appears only when the console reports this very row as the one being moved in
    // move-all mode.
    if (Selected && m_pTooltip && GConsoleServices && GConsoleServices->GetMoveAllItemState(&Moving) != MOVEALL_None &&
        Moving == Selected)
        m_pTooltip->DrawSimpleTooltip(Device, Selected->Tooltip, SelectedX, SelectedY, m_Rect);
    // The lock image is drawn last, across the whole grid, so it covers every cell beneath it.
    if (m_bLocked && m_pLockTexture)
        Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, m_pLockTexture->USize,
                            m_pLockTexture->VSize, m_pLockTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The window ---------------------------------------------------------------------------------

ZCTradeWnd::ZCTradeWnd() {}

ZCTradeWnd::~ZCTradeWnd() { ConditionalDestroy(); }

// Children are built top to bottom: a title frame WIDTH wide and 20 high, three grids that differ
// only in kind, y, height and visible rows (each capped at MAX_ROWS items), three buttons and the
// weight gauge.
INT ZCTradeWnd::OnCreate() {
    guard(ZCTradeWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TradeBackTexture, 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl();
    Frame->SetPosition(0, 0, WIDTH, TITLE_HEIGHT);
    m_pFrameCtrl = AdoptChild(Frame, TRADE_STYLE_CONTROL);
    auto Grid = [this](INT Kind, INT Y, INT H, INT Rows) {
        ZCTradeItemWnd* New = new ZCTradeItemWnd(TradeColumns, Rows, ZCTradeItemWnd::MAX_ROWS, TradeCell, TradeGapX, TradeGapY);
        New->SetKind(Kind);
        New->SetPosition(TradeGridX, Y, TradeGridW, H);
        return AdoptChild(New, TRADE_STYLE_PART);
    };
    m_pInventoryGrid = Grid(ZCTradeItemWnd::KIND_Inventory, TradeInventoryY, TradeInventoryH, TradeInventoryRows);
    m_pOwnGrid = Grid(ZCTradeItemWnd::KIND_OwnOffer, TradeOwnY, TradeOfferH, TradeOfferRows);
    m_pPartnerGrid = Grid(ZCTradeItemWnd::KIND_PartnerOffer, TradePartnerY, TradeOfferH, TradeOfferRows);
    auto Button = [this](const TCHAR* Normal, const TCHAR* Down, INT ID, INT X, INT Y, INT W, INT H, INT Title) {
        return ZCCommerceWnd::AdoptButton(this, Normal, Down, ID, X, Y, W, H, Title, TRADE_STYLE_CONTROL);
    };
    // The move button uses one texture for both its normal and pressed states.
    m_pMoveBtn = Button(TradeMoveTexture, TradeMoveTexture, MOVE_ID, TradeMoveX, TradeMoveY, TradeMoveSize, TradeMoveSize, -1);
    m_pOKBtn = Button(TradeButtonNormal, TradeButtonDown, OK_ID, TradeOKX, TradeButtonY, TradeButtonW, TradeButtonH, TradeOKTitle);
    m_pCancelBtn = Button(TradeButtonNormal, TradeButtonDown, CANCEL_ID, TradeCancelX, TradeButtonY, TradeButtonW,
                          TradeButtonH, TradeCancelTitle);
    ZCInvenWeightWnd* Gauge = new ZCInvenWeightWnd();
    Gauge->SetPosition(TradeGaugeX, TradeGaugeY, TradeGaugeW, TradeGaugeH);
    m_pWeightWnd = AdoptChild(Gauge, TRADE_STYLE_PART);
    return 1;
    unguard;
}

// Clearing the cached child pointers before the base teardown makes any later call through the
// trade view interface fall into the null checks each method makes.
INT ZCTradeWnd::OnDestroy() {
    guard(ZCTradeWnd::OnDestroy);
    m_pInventoryGrid = m_pOwnGrid = m_pPartnerGrid = nullptr;
    m_pWeightWnd = nullptr;
    m_pMoveBtn = m_pOKBtn = m_pCancelBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCTradeWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTradeWnd::WindowProc);
    // The base class gets the first chance at every message. Only control notifications it leaves
    // unhandled reach the buttons, with the control ID in WParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case OK_ID: return OnOKBtnClick() ? 1 : 0;
        case CANCEL_ID: return OnCancelBtnClick() ? 1 : 0;
        case MOVE_ID: return OnMoveBtnClick() ? 1 : 0;
        default: return 0;
    }
    unguard;
}

// The own grid is locked right away, without waiting for the server to answer the confirmation.
INT ZCTradeWnd::OnOKBtnClick() {
    guard(ZCTradeWnd::OnOKBtnClick);
    if (GConsoleWnd) GConsoleWnd->RequestTradeDone(CONFIRM);
    if (m_pOwnGrid) m_pOwnGrid->SetLocked(1);
    return 1;
    unguard;
}

INT ZCTradeWnd::OnCancelBtnClick() {
    guard(ZCTradeWnd::OnCancelBtnClick);
    if (GConsoleWnd) GConsoleWnd->RequestTradeDone(CANCEL);
    if (m_pOwnGrid) m_pOwnGrid->SetLocked(0);
    return 1;
    unguard;
}

INT ZCTradeWnd::OnMoveBtnClick() {
    guard(ZCTradeWnd::OnMoveBtnClick);
    // The move button asks for a stack's count through MOVE_DIALOG rather than OFFER_DIALOG, but
    // the answer still lands in the same OnDialogMsg.
    if (m_pInventoryGrid) m_pInventoryGrid->OfferSelected(MOVE_DIALOG);
    return 1;
    unguard;
}

void ZCTradeWnd::HideWindowWithPacket() {
    guard(ZCTradeWnd::HideWindowWithPacket);
    // The IsShowWindow check means an already hidden window sends no cancel, so repeated hides
    // send at most one.
    if (IsShowWindow() && GConsoleWnd) GConsoleWnd->RequestTradeDone(CANCEL);
    HideWindow();
    unguard;
}

void ZCTradeWnd::ShowWindow() {
    guard(ZCTradeWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // The scroll bars are refreshed after showing because rows may have arrived while the window
    // was hidden.
    for (ZCTradeItemWnd* Grid : {m_pInventoryGrid, m_pOwnGrid, m_pPartnerGrid})
        if (Grid) Grid->UpdateScrollBar();
    unguard;
}

void ZCTradeWnd::Clear() {
    guard(ZCTradeWnd::Clear);
    for (ZCTradeItemWnd* Grid : {m_pInventoryGrid, m_pOwnGrid, m_pPartnerGrid})
        if (Grid) Grid->Clear();
    m_PartnerText = FString();
    if (m_pWeightWnd) m_pWeightWnd->ResetAddedWeight();
    unguard;
}

// The multiplication is done in 64 bits before clamping. For example, ItemValue1 40 with count 3
// gives 120, while 2,000,000 by 5,000 gives 10,000,000,000, which clamps to 2,147,483,647. The
// lower bound is -2,147,483,647.
INT ZCTradeWnd::OfferWeight(const ZItemInfo& Info) {
    const SQWORD Weight = (SQWORD)Info.ItemValue1 * (SQWORD)Info.Count;
    return (INT)Clamp<SQWORD>(Weight, -0x7FFFFFFFLL, 0x7FFFFFFFLL);
}

// Returns 0 when the grid is missing; otherwise it returns the grid's answer, which is also 0 when
// the grid is full.
INT ZCTradeWnd::AddTradeInventoryItem(const ZItemInfo& Info) { return m_pInventoryGrid ? m_pInventoryGrid->AddItem(Info) : 0; }

void ZCTradeWnd::UpdateTradeInventoryItem(INT ChangeKind, const ZItemInfo& Info) {
    guard(ZCTradeWnd::UpdateTradeInventoryItem);
    if (!m_pInventoryGrid) return;
    switch (ChangeKind) {
        case TRADECHANGE_Add: m_pInventoryGrid->AddItem(Info); break;
        case TRADECHANGE_Remove: m_pInventoryGrid->RemoveItemByServerID(Info.ServerID); break;
        case TRADECHANGE_Replace: m_pInventoryGrid->ReplaceItem(Info); break;
        default: break;
    }
    unguard;
}

// The own offer lowers the gauge's pending weight and the partner's offer raises it. Clear resets
// that pending part.
void ZCTradeWnd::AddOwnOfferItem(const ZItemInfo& Info) {
    guard(ZCTradeWnd::AddOwnOfferItem);
    if (m_pOwnGrid) m_pOwnGrid->AddItem(Info);
    if (m_pWeightWnd) m_pWeightWnd->ReduceWeight(OfferWeight(Info));
    unguard;
}

void ZCTradeWnd::AddPartnerOfferItem(const ZItemInfo& Info) {
    guard(ZCTradeWnd::AddPartnerOfferItem);
    if (m_pPartnerGrid) m_pPartnerGrid->AddItem(Info);
    if (m_pWeightWnd) m_pWeightWnd->AddWeight(OfferWeight(Info));
    unguard;
}

void ZCTradeWnd::HandleTradePressOtherOk() {
    guard(ZCTradeWnd::HandleTradePressOtherOk);
    // Nothing in this file unlocks the partner grid except Clear, through ZCTradeItemWnd::Clear.
    if (m_pPartnerGrid) m_pPartnerGrid->SetLocked(1);
    unguard;
}

void ZCTradeWnd::ResetItemTexts() {
    guard(ZCTradeWnd::ResetItemTexts);
    for (ZCTradeItemWnd* Grid : {m_pInventoryGrid, m_pOwnGrid, m_pPartnerGrid})
        if (Grid) Grid->ResetItemTexts();
    unguard;
}

INT ZCTradeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCTradeWnd::OnPaint);
    // The base paints first. The background and title come from the paint scope, and the two
    // labels are drawn over them.
    ZCWnd::OnPaint(Device);
    if (!Device) return 1;
    FCommercePaintScope Scope(Device, m_Rect, m_pBackTexture, TITLE_HEIGHT);
    // The offer label is skipped when the system string is missing, and the partner line is
    // skipped while no name is set.
    if (const TCHAR* Label = GQ5GameData.GetSystemString(OFFER_LABEL))
        Device->DrawTextW(TradeLabelX, TradeOfferLabelY, TradeTextColor, Label);
    if (m_PartnerText.Len() > 0) Device->DrawTextW(TradeLabelX, TradePartnerLabelY, TradeTextColor, *m_PartnerText);
    return 1;
    unguard;
}
