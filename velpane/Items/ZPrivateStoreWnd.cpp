// ZCPrivateStoreWnd and ZCPrivateStoreItemWnd: the store flow both private stores share
// (ZPrivateStoreWnd.h).
#include "ZPrivateStoreWnd.h"

#include "GameData.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZInvenWeightWnd.h"
#include "ZItem.h"
#include "ZPrivateStoreRules.h"

// ---- The grid -----------------------------------------------------------------------------------

ZCPrivateStoreItemWnd::ZCPrivateStoreItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

// Null when the parent is not a private store window; AfterMove then does nothing.
ZCPrivateStoreWnd* ZCPrivateStoreItemWnd::GetStoreWnd() const { return dynamic_cast<ZCPrivateStoreWnd*>(GetParentWnd()); }

// Without a console, move-all counts as off.
UBOOL ZCPrivateStoreItemWnd::IsMoveAllOn() const {
    return GConsoleWnd && GConsoleWnd->GetMoveAllItemState() != MOVEALL_None;
}

// Each finished move recomputes the parent store's total, so the shown amount follows the grids.
void ZCPrivateStoreItemWnd::AfterMove() {
    if (ZCPrivateStoreWnd* Store = GetStoreWnd()) Store->UpdateTotals();
}

// The dialog is owned by this grid's handle, so its answer comes back to this grid's WindowProc as
// the kind's PriceAnswer. bMoney makes ShowDialog set the large money limit, and the row's class
// id travels with the question.
void ZCPrivateStoreItemWnd::AskPrice(ZCItem* Row) {
    if (!Row) return;
    PrivateStore::FDialog D;
    D.DialogID = GetStoreKind().PriceDialog;
    D.Message = GetStoreKind().PriceMessage;
    D.Owner = m_pHandle;
    D.bMoney = 1;
    D.ClassID = Row->ClassID;
    PrivateStore::ShowDialog(D);
}

// With bClassID 0 the class id goes out as -1, which ShowDialog treats as none and skips.
// CountValue becomes the dialog's MaxCount.
void ZCPrivateStoreItemWnd::AskCount(ZCItem* Row, INT Message, INT CountValue, UBOOL bClassID) {
    if (!Row) return;
    PrivateStore::FDialog D;
    D.DialogID = GetStoreKind().CountDialog;
    D.Message = Message;
    D.Owner = m_pHandle;
    D.ClassID = bClassID ? Row->ClassID : -1;
    D.ItemName = Row->GetName();
    D.CountValue = CountValue;
    PrivateStore::ShowDialog(D);
}

// A missing row, a price of 0 or less, or a mode other than set-up still consumes the answer
// (returns 1) and changes nothing. The price is stored before the band test, so it stays on the
// row even if the warning is then cancelled. Example: reference 1000 gives 200 < p < 5000; 4999
// goes straight on, 5000 raises the warning.
INT ZCPrivateStoreItemWnd::OnPriceEntered(INT Price) {
    guard(ZCPrivateStoreItemWnd::OnPriceEntered);
    ZCItem* Row = GetSelectedRow();
    if (!Row || Price <= 0 || m_nMode != PSTOREMODE_Setup) return 1;
    Row->Price = Price;
    if (!PrivateStore::InPriceBand(Price, Row->ItemValue19)) {
        PrivateStore::FDialog D;
        D.DialogID = GetStoreKind().BandDialog;
        D.Message = PrivateStore::BAND_MESSAGE;
        D.Owner = m_pHandle;
        D.bEdit = 0;
        PrivateStore::ShowDialog(D);
        return 1;
    }
    return OnPriceWarningAccepted();
    unguard;
}

// The kind's dialog answers are tested before the base grid sees the message; WParam carries the
// number typed into the dialog.
INT ZCPrivateStoreItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateStoreItemWnd::WindowProc);
    const FPrivateStoreKind& Kind = GetStoreKind();
    if (Msg == Kind.PriceAnswer) return OnPriceEntered((INT)WParam);
    if (Msg == Kind.CountAnswer) return OnCountEntered((INT)WParam);
    if (Msg == Kind.BandAnswer) return OnPriceWarningAccepted();
    if (Msg == Kind.BandCancelAnswer) return 1;
    return ZCCommerceItemWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

// This calls ZCWnd's release directly, not the commerce grid's. A drop needs a selected row, a
// press that began on this grid, and a release point outside it. The target becomes this grid's
// pair before DropRow runs. The pressed flag is cleared on every release.
INT ZCPrivateStoreItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateStoreItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    ZCItem* Row = GetItemPtr(m_nSelectedIndex);
    // The drop target is a grid of this grid's own class (GetDropTargetClass).
    ZCPrivateStoreItemWnd* Target = nullptr;
    if (Row && m_bPressed && !HitTest(X, Y)) Target = dynamic_cast<ZCPrivateStoreItemWnd*>(FindDropTarget(X, Y));
    if (Target) {
        SetPairWnd(Target);
        DropRow(Row, Target);
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

// The selection is recomputed from the click point with the paint inset. DoubleClickRow runs only
// when that yields a row. Clearing the pressed flag keeps the following release from being taken
// as a drop.
INT ZCPrivateStoreItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateStoreItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bDblClicked = 1;
    m_nSelectedIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                      ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    if (ZCItem* Row = GetSelectedRow()) DoubleClickRow(Row);
    m_bPressed = 0;
    return 1;
    unguard;
}

// ---- The window ---------------------------------------------------------------------------------

INT ZCPrivateStoreWnd::UpperSideOf(INT Mode) const {
    // Set-up shows the player's items in the upper list; a visit shows the store's. Any other mode
    // gives -1.
    switch (Mode) {
        case PSTOREMODE_Setup: return ZCCommerceItemWnd::SIDE_Player;
        case PSTOREMODE_Visit: return ZCCommerceItemWnd::SIDE_Other;
        default: return -1;
    }
}

// The mode indexes Labels directly (visit 0, set-up 1); any other mode has no labels.
const ZCCommerceWnd::FCommerceLabels* ZCPrivateStoreWnd::GetLabels() const {
    return m_nMode == PSTOREMODE_Visit || m_nMode == PSTOREMODE_Setup ? &GetStoreKind().Labels[m_nMode] : nullptr;
}

// The base creates OK and cancel first. Here cancel is hidden, OK is moved to the shop position,
// and the message and quit buttons are added shown. ShowWindow later hides them in a visit.
INT ZCPrivateStoreWnd::OnCreate() {
    guard(ZCPrivateStoreWnd::OnCreate);
    ZCCommerceWnd::OnCreate();
    // The two-grid window's cancel button has no place here: OK stands further right, the
    // message and quit buttons left of it.
    if (m_pCancelBtn) m_pCancelBtn->HideWindow();
    if (m_pOKBtn) m_pOKBtn->SetPosition(ShopOKX, ButtonY, ButtonW, ButtonH);
    m_pMessageBtn = AdoptButton(this, ButtonNormalTexture, ButtonDownTexture, MESSAGE_ID, MessageX, ButtonY, ButtonW,
                                ButtonH, MESSAGE_TITLE, ZWS_SHOW);
    m_pQuitBtn = AdoptButton(this, ButtonNormalTexture, ButtonDownTexture, QUIT_ID, QuitX, ButtonY, ButtonW, ButtonH,
                             QUIT_TITLE, ZWS_SHOW);
    return 1;
    unguard;
}

// The two added buttons' pointers are cleared before the base runs, so no later call reaches them
// through this window.
INT ZCPrivateStoreWnd::OnDestroy() {
    guard(ZCPrivateStoreWnd::OnDestroy);
    m_pMessageBtn = m_pQuitBtn = nullptr;
    return ZCCommerceWnd::OnDestroy();
    unguard;
}

// The confirmation answer is tested first. Only the quit and message ids are handled from control
// notifications; everything else goes to the commerce window.
INT ZCPrivateStoreWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateStoreWnd::WindowProc);
    if (Msg == GetStoreKind().ConfirmAnswer) return OnVisitConfirmed();
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        switch ((INT)WParam) {
            case QUIT_ID: return OnQuitBtnClick();
            case MESSAGE_ID: return OnMessageBtnClick();
            default: break;
        }
    }
    return ZCCommerceWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

// A missing system string prints empty. Example: "Store" and "Sell" give "Store(Sell)", and with a
// named owner "Store(Sell)-Owner".
FString ZCPrivateStoreWnd::MakeStoreTitle(INT KindTitle, UBOOL bNameOwner) const {
    const TCHAR* Store = GQ5GameData.GetSystemString(STORE_TITLE);
    const TCHAR* Kind = GQ5GameData.GetSystemString(KindTitle);
    FString Title = FString::Printf(TEXT("%s(%s)"), Store ? Store : TEXT(""), Kind ? Kind : TEXT(""));
    if (bNameOwner && GConsoleWnd)
        if (User* Owner = GConsoleWnd->GetUserByID(m_nOwnerID))
            if (Owner->Name.Len()) Title += FString::Printf(TEXT("-%s"), *Owner->Name);
    return Title;
}

// The grids are arranged before the base shows the window. The title never names the owner here.
// Cancel is hidden again after the base show. The weight gauge shows only in a visit.
void ZCPrivateStoreWnd::ShowWindow() {
    guard(ZCPrivateStoreWnd::ShowWindow);
    ArrangeItemWnds();
    ZCCommerceWnd::ShowWindow();
    SetWindowTitle(*MakeStoreTitle(GetStoreKind().KindTitle, 0));
    const UBOOL bOwner = m_nMode == PSTOREMODE_Setup;
    for (ZCWnd* Owned : {(ZCWnd*)m_pMessageBtn, (ZCWnd*)m_pQuitBtn})
        if (Owned) bOwner ? Owned->ShowWindow() : Owned->HideWindow();
    if (m_pCancelBtn) m_pCancelBtn->HideWindow();
    if (m_pOKBtn) m_pOKBtn->SetButtonName(bOwner ? (INT)SETUP_OK_TITLE : (INT)OK_TITLE);
    if (m_pWeightWnd) bOwner ? m_pWeightWnd->HideWindow() : m_pWeightWnd->ShowWindow();
    if (GConsoleWnd) GConsoleWnd->HideItemEnchantWnd();
    unguard;
}

// The store's own fields are reset first, then the base empties the grids.
void ZCPrivateStoreWnd::Clear() {
    guard(ZCPrivateStoreWnd::Clear);
    m_nOwnerID = -1;
    m_nAdena = 0;
    m_Total = 0;
    ZCCommerceWnd::Clear();
    unguard;
}

// Gives 0 when there is no player grid.
INT ZCPrivateStoreWnd::AddFirstListItem(const ZItemInfo& Info) {
    return m_pPlayerGrid ? m_pPlayerGrid->AddItem(Info) : 0;
}

// Only the set-up's total sums this grid; a visit's total sums the player grid, which this call
// leaves unchanged.
INT ZCPrivateStoreWnd::AddStoreItem(const ZItemInfo& Info) {
    const INT Added = m_pOtherGrid ? m_pOtherGrid->AddItem(Info) : 0;
    if (m_nMode == PSTOREMODE_Setup) UpdateTotals();
    return Added;
}

void ZCPrivateStoreWnd::ResetItemTexts() {
    for (ZCCommerceItemWnd* Grid : {m_pOtherGrid, m_pPlayerGrid})
        if (Grid) Grid->ResetItemTexts();
}

// Any mode other than set-up or visit gives a total of 0.
void ZCPrivateStoreWnd::UpdateTotals() {
    ZCCommerceItemWnd* Rows =
        m_nMode == PSTOREMODE_Setup ? m_pOtherGrid : m_nMode == PSTOREMODE_Visit ? m_pPlayerGrid : nullptr;
    m_Total = Rows ? Rows->SumPrices() : 0;
}

// ---- Buttons ------------------------------------------------------------------------------------

INT ZCPrivateStoreWnd::OnOKBtnClick() {
    // The set-up sends without the band test. A visit whose SendRows reports a price outside its
    // band sends nothing and keeps the window open. It asks the window-owned confirmation without
    // an edit field, whose answer leads to OnVisitConfirmed. Other modes do nothing.
    guard(ZCPrivateStoreWnd::OnOKBtnClick);
    if (m_nMode == PSTOREMODE_Setup) {
        SendRows(0);
        HideWindow();
    } else if (m_nMode == PSTOREMODE_Visit) {
        if (SendRows(1)) {
            HideWindow();
        } else {
            PrivateStore::FDialog D;
            D.DialogID = GetStoreKind().ConfirmDialog;
            D.Message = PrivateStore::BAND_MESSAGE;
            D.Owner = m_pHandle;
            D.bEdit = 0;
            PrivateStore::ShowDialog(D);
        }
    }
    return 1;
    unguard;
}

// The rows are sent only in a visit, but the window hides in any mode.
INT ZCPrivateStoreWnd::OnVisitConfirmed() {
    guard(ZCPrivateStoreWnd::OnVisitConfirmed);
    if (m_nMode == PSTOREMODE_Visit) SendRows(0);
    HideWindow();
    return 1;
    unguard;
}

// Message stays alive until ShowDialog returns, since StartText points into it. EditType 0 asks
// for text, and the player grid owns the dialog, so it receives the answer.
INT ZCPrivateStoreWnd::OnMessageBtnClick() {
    guard(ZCPrivateStoreWnd::OnMessageBtnClick);
    const FString Message = PrivateStore::GetPlayerStoreMessage();
    PrivateStore::FDialog D;
    D.DialogID = GetStoreKind().MessageDialog;
    D.Message = GetStoreKind().MessageMessage;
    D.Owner = m_pPlayerGrid ? m_pPlayerGrid->GetHandle() : nullptr;
    D.EditType = 0;
    D.StartText = *Message;
    PrivateStore::ShowDialog(D);
    return 1;
    unguard;
}

// The kind's cancel request is called through its member pointer, and only in the set-up. Hiding
// and the closing sound happen in every mode.
INT ZCPrivateStoreWnd::OnCancelBtnClick() {
    guard(ZCPrivateStoreWnd::OnCancelBtnClick);
    if (m_nMode == PSTOREMODE_Setup && GConsoleWnd) (GConsoleWnd->*GetStoreKind().RequestCancel)();
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(PrivateStore::CLOSE_SOUND);
    return 1;
    unguard;
}

void ZCPrivateStoreWnd::HideWindowWithPacket() {
    guard(ZCPrivateStoreWnd::HideWindowWithPacket);
    // The quit goes out only while the window is shown, so hiding an already hidden set-up sends
    // no second quit.
    if (IsShowWindow() && m_nMode == PSTOREMODE_Setup && GConsoleWnd) (GConsoleWnd->*GetStoreKind().RequestQuit)();
    HideWindow();
    unguard;
}

// ---- Painting -----------------------------------------------------------------------------------

FString ZCPrivateStoreWnd::MakeCounterText() const {
    // For example, 3 rows with a most of 10 gives "(3/10)". Without a store grid the count is 0.
    return FString::Printf(TEXT("(%d/%d)"), m_pOtherGrid ? m_pOtherGrid->GetItemNum() : 0, m_nMaxEntries);
}

void ZCPrivateStoreWnd::PaintExtra(ZCGDevice* Device) {
    if (m_nMode != PSTOREMODE_Setup) return;
    const FString Text = MakeCounterText();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Text);
    // Right-aligned 5 pixels inside the window's right edge, measured from the text's width.
    Device->DrawTextW((INT)m_Rect.Width - Size.Width - 5, LowerLabelY, CounterColor, *Text);
}
