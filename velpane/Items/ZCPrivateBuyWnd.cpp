// ZCPrivateBuyWnd and its grid ZCPrivateBuyItemWnd: the private buy store's wanted list,
// the visitor's sale, the dialog chain, totals and requests.
#include "ZCPrivateBuyWnd.h"

#include <algorithm>

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZItem.h"
#include "ZOutsideNumbers.h"
#include "ZPrivateStoreRules.h"

VELPANE_CONSOLE_WINDOW(ZCPrivateBuyWnd)

namespace {

using namespace PrivateStore;

enum : INT {
    BUY_PRICE_DIALOG = 42,
    BUY_COUNT_DIALOG = 43,
    BUY_MESSAGE_DIALOG = 44,
    BUY_BAND_DIALOG = 45,
    BUY_CONFIRM_DIALOG = 46,
    BUY_PRICE_MESSAGE = 585,
    BUY_COUNT_AFTER_PRICE = 570,  // the count wanted, after the price
    BUY_COUNT_BACK = 571,         // the count taken back off the list
    BUY_MESSAGE_MESSAGE = 334,
};

const ZCCommerceWnd::FCommerceLabels BuyLabels[] = {
    /* visit  */ {503, 137, 143, ZCCommerceWnd::ADENA_LABEL},
    /* set-up */ {138, 502, 142, ZCCommerceWnd::ADENA_LABEL},
};

const TCHAR* const BuyGreyTexture = TEXT("Default.ChatBack");

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCPrivateBuyItemWnd::ZCPrivateBuyItemWnd() {}

ZCPrivateBuyItemWnd::ZCPrivateBuyItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCPrivateBuyItemWnd::~ZCPrivateBuyItemWnd() { ConditionalDestroy(); }

UClass* ZCPrivateBuyItemWnd::GetDropTargetClass() const { return ZCPrivateBuyItemWnd::StaticClass(); }

ZCPrivateBuyWnd* ZCPrivateBuyItemWnd::GetStore() const { return Cast<ZCPrivateBuyWnd>(GetParentWnd()); }

UBOOL ZCPrivateBuyItemWnd::IsMoveAllOn() const { return GConsoleWnd && GConsoleWnd->GetMoveAllItemState() != MOVEALL_None; }

// The owner's wanted list is only composed: taking a row off it adds nothing to the
// catalogue, and putting one on leaves the catalogue as it was.
UBOOL ZCPrivateBuyItemWnd::AddsTo(const ZCCommerceItemWnd* Pair) const {
    return !(m_nMode == PSTOREMODE_Setup && Pair && Pair->GetSide() == SIDE_Player);
}

UBOOL ZCPrivateBuyItemWnd::GivesUpRows() const { return !(m_nMode == PSTOREMODE_Setup && m_nSide == SIDE_Player); }

void ZCPrivateBuyItemWnd::SetRowTooltip(ZCItem* Row) {
    if (!Row) return;
    if (IsStoreGrid()) Row->Tooltip.SetItemTooltipInfo(Row, TOOLTIP_INVENTORY | TOOLTIP_PRIVATEBUY, 8);
    else Row->Tooltip.SetItemTooltipInfo(Row, TOOLTIP_INVENTORY, 0);
}

INT ZCPrivateBuyItemWnd::AddItem(const ZItemInfo& Info) {
    if (!ZCCommerceItemWnd::AddItem(Info)) return 0;
    SetRowTooltip(m_Items.Last());
    return 1;
}

void ZCPrivateBuyItemWnd::OnMergedInto(ZCItem* Row, SQWORD Count) {
    // A visit moves the wanted count along with the items; the server's count may already be
    // near the top of its 32 bits, so the sum is held there rather than wrapped.
    if (m_nMode == PSTOREMODE_Visit) Row->Reserved = ZAddCount(Row->Reserved, Count);
    SetRowTooltip(Row);
}

void ZCPrivateBuyItemWnd::OnCopyAdded(ZCItem* Copy, SQWORD Count) {
    (void)Count;
    SetRowTooltip(Copy);
}

void ZCPrivateBuyItemWnd::OnPartlyTaken(ZCItem* Row, SQWORD Count) {
    if (m_nMode == PSTOREMODE_Visit) Row->Reserved = ZAddCount(Row->Reserved, -Count);
    SetRowTooltip(Row);
}

void ZCPrivateBuyItemWnd::AfterMove() {
    if (ZCPrivateBuyWnd* Store = GetStore()) Store->UpdateTotals();
}

INT ZCPrivateBuyItemWnd::MoveBuyItem(ZCItem* Item, SQWORD Count) {
    guard(ZCPrivateBuyItemWnd::MoveBuyItem);
    ZCPrivateBuyItemWnd* Partner = Cast<ZCPrivateBuyItemWnd>(GetPairWnd());
    if (!Partner || !Item) return 1;
    if (GConsoleWnd) GConsoleWnd->SetMoveAllItemState(MOVEALL_None, nullptr);
    if (m_nMode == PSTOREMODE_Setup && Partner->IsStoreGrid()) {
        if (!CheckTotalLimit(Partner, Item->ClassID, Count, Item->Price)) return 0;
        if (Item->IsStackable()) {
            if (ZCItem* Row = Partner->FindRowOfClass(Item->ClassID)) Row->Price = Item->Price;
            MoveItem(Item, Count);
            return 1;
        }
        // One row per unit: the rows of the same class and enchant level give way first.
        ClearSelect();
        for (INT i = Partner->GetItemNum() - 1; i >= 0; i--) {
            const ZCItem* Row = Partner->GetItem(i);
            if (Row && Row->ClassID == Item->ClassID && Row->Enchant == Item->Enchant) Partner->RemoveItemAt(i);
        }
        const INT Units = (INT)std::min<SQWORD>(Count, MOST_UNIT_ROWS);
        for (INT i = 0; i < Units; i++)
            if (!Partner->AddItemCopy(Item, 1)) break;
        Partner->UpdateScrollBar();
        AfterMove();
        m_nSelectedIndex = -1;
        UpdateScrollBar();
        return 1;
    }
    MoveItem(Item, Count);
    return 1;
    unguard;
}

void ZCPrivateBuyItemWnd::AskPrice(ZCItem* Row) {
    if (!Row) return;
    FDialog D;
    D.DialogID = BUY_PRICE_DIALOG;
    D.Message = BUY_PRICE_MESSAGE;
    D.Owner = m_pHandle;
    D.bMoney = 1;
    D.ClassID = Row->ClassID;
    ShowDialog(D);
}

void ZCPrivateBuyItemWnd::AskCount(ZCItem* Row, INT Message, INT CountValue, UBOOL bClassID) {
    if (!Row) return;
    FDialog D;
    D.DialogID = BUY_COUNT_DIALOG;
    D.Message = Message;
    D.Owner = m_pHandle;
    D.ClassID = bClassID ? Row->ClassID : -1;
    D.ItemName = Row->GetName();
    D.CountValue = CountValue;
    ShowDialog(D);
}

INT ZCPrivateBuyItemWnd::OnPriceEntered(INT Price) {
    guard(ZCPrivateBuyItemWnd::OnPriceEntered);
    ZCItem* Row = GetSelectedRow();
    if (!Row || Price <= 0 || m_nMode != PSTOREMODE_Setup) return 1;
    Row->Price = Price;
    if (!InPriceBand(Price, Row->ItemValue19)) {
        FDialog D;
        D.DialogID = BUY_BAND_DIALOG;
        D.Message = BAND_MESSAGE;
        D.Owner = m_pHandle;
        D.bEdit = 0;
        ShowDialog(D);
        return 1;
    }
    return OnPriceWarningAccepted();
    unguard;
}

INT ZCPrivateBuyItemWnd::OnPriceWarningAccepted() {
    guard(ZCPrivateBuyItemWnd::OnPriceWarningAccepted);
    ZCItem* Row = GetSelectedRow();
    if (!Row) return 1;
    // A count is always asked, stack or not: the owner may want several of anything.
    if (IsMoveAllOn()) {
        if (GConsoleWnd && GConsoleWnd->CheckItemLimit(Row->ClassID, Row->Count)) return OnCountEntered((INT)GetChosenCount(Row));
        return 1;
    }
    AskCount(Row, BUY_COUNT_AFTER_PRICE, Row->Count);
    return 1;
    unguard;
}

INT ZCPrivateBuyItemWnd::OnCountEntered(INT Count) {
    guard(ZCPrivateBuyItemWnd::OnCountEntered);
    ZCItem* Row = GetSelectedRow();
    if (!Row || Count <= 0) return 1;
    if (m_nMode == PSTOREMODE_Setup) return MoveBuyItem(Row, std::min<INT>(Count, MOST_OWNER_COUNT));
    // A visitor offers at most what it holds (here) and what the store still wants.
    if (Row->Reserved >= Count && GetChosenCount(Row) >= Count) return MoveBuyItem(Row, Count);
    if (GConsoleWnd) GConsoleWnd->AddSystemMessage(COUNT_REFUSED, MessageColor);
    return 1;
    unguard;
}

INT ZCPrivateBuyItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateBuyItemWnd::WindowProc);
    switch (Msg) {
        case ZCGaraDialogBox::ANSWER_REQUEST42: return OnPriceEntered((INT)WParam);
        case ZCGaraDialogBox::ANSWER_REQUEST43: return OnCountEntered((INT)WParam);
        case ZCGaraDialogBox::ANSWER_REQUEST45: return OnPriceWarningAccepted();
        case 0xF000000E: return 1;
        default: break;
    }
    return ZCCommerceItemWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCPrivateBuyItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateBuyItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    ZCItem* Row = IsValidItem(m_nSelectedIndex) ? m_Items(m_nSelectedIndex) : nullptr;
    ZCPrivateBuyItemWnd* Target = nullptr;
    if (Row && m_bPressed && !HitTest(X, Y)) Target = Cast<ZCPrivateBuyItemWnd>(FindDropTarget(X, Y));
    if (Target) {
        SetPairWnd(Target);
        if (m_nMode == PSTOREMODE_Setup) {
            if (Target->IsStoreGrid()) AskPrice(Row);
            else if (!Row->IsStackable() || Row->Count < 2) MoveBuyItem(Row, 1);
            else if (IsMoveAllOn()) {
                if (GConsoleWnd && GConsoleWnd->CheckItemLimit(Row->ClassID, Row->Count)) OnCountEntered((INT)GetChosenCount(Row));
            } else AskCount(Row, BUY_COUNT_BACK, (INT)GetChosenCount(Row));
        } else if (m_nMode == PSTOREMODE_Visit && !IsGreyed(Row)) {
            if (!Row->IsStackable()) MoveBuyItem(Row, 1);
            else AskCount(Row, COUNT_MESSAGE, (INT)GetChosenCount(Row), 0);
        }
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCPrivateBuyItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateBuyItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bDblClicked = 1;
    m_nSelectedIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                      ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    if (ZCItem* Row = GetSelectedRow()) {
        if (m_nMode == PSTOREMODE_Visit) {
            if (!IsGreyed(Row)) {
                if (!Row->IsStackable()) MoveBuyItem(Row, 1);
                else AskCount(Row, COUNT_MESSAGE, (INT)GetChosenCount(Row));
            }
        } else if (m_nMode == PSTOREMODE_Setup) {
            if (!IsStoreGrid()) AskPrice(Row);
            else if (!Row->IsStackable()) MoveBuyItem(Row, 1);
            else AskCount(Row, BUY_COUNT_BACK, (INT)GetChosenCount(Row));
        }
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCPrivateBuyItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPrivateBuyItemWnd::OnPaint);
    ZCCommerceItemWnd::OnPaint(Device);
    if (!Device || m_nMode != PSTOREMODE_Visit) return 1;
    // What the visitor does not hold is greyed over its icon.
    const INT First = m_nTopRow * m_nColumns, Last = First + m_nRows * m_nColumns;
    for (INT i = First; i < Last && i < m_Items.Num(); i++) {
        if (!IsGreyed(m_Items(i))) continue;
        if (!m_pGreyTexture) m_pGreyTexture = LoadTexture(BuyGreyTexture, 0);
        if (!m_pGreyTexture) return 1;
        const INT Col = (i - First) % m_nColumns, Row = (i - First) / m_nColumns;
        const INT X = (INT)m_Rect.X + ITEMWND_PAINT_INSET + Col * (m_nCellWidth + m_nGapX);
        const INT Y = (INT)m_Rect.Y + ITEMWND_PAINT_INSET + Row * (m_nCellHeight + m_nGapY);
        Device->SetOrigin(0, 0);
        Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, m_pGreyTexture->USize, m_pGreyTexture->VSize,
                            m_pGreyTexture, 255);
    }
    return 1;
    unguard;
}

// ---- The window ---------------------------------------------------------------------------------

ZCPrivateBuyWnd::ZCPrivateBuyWnd() {}

ZCPrivateBuyWnd::~ZCPrivateBuyWnd() { ConditionalDestroy(); }

ZCCommerceItemWnd* ZCPrivateBuyWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    return new ZCPrivateBuyItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

INT ZCPrivateBuyWnd::UpperSideOf(INT Mode) const {
    switch (Mode) {
        case PSTOREMODE_Setup: return ZCCommerceItemWnd::SIDE_Player;
        case PSTOREMODE_Visit: return ZCCommerceItemWnd::SIDE_Other;
        default: return -1;
    }
}

const ZCCommerceWnd::FCommerceLabels* ZCPrivateBuyWnd::GetLabels() const {
    return m_nMode == PSTOREMODE_Visit || m_nMode == PSTOREMODE_Setup ? &BuyLabels[m_nMode] : nullptr;
}

INT ZCPrivateBuyWnd::OnCreate() {
    guard(ZCPrivateBuyWnd::OnCreate);
    ZCCommerceWnd::OnCreate();
    if (m_pCancelBtn) m_pCancelBtn->HideWindow();
    if (m_pOKBtn) m_pOKBtn->SetPosition(ShopOKX, ButtonY, ButtonW, ButtonH);
    auto Button = [this](INT ID, INT X, INT Title) {
        ZCButton* New = new ZCButton(TEXT("Q5UI_VD3.Button.Btn1_Normal"), TEXT("Q5UI_VD3.Button.Btn1_NormalOn"), 0);
        New->SetControlID(ID);
        New->SetPosition(X, ButtonY, ButtonW, ButtonH);
        ZCButton* Adopted = AdoptChild(New, ZWS_SHOW);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pMessageBtn = Button(MESSAGE_ID, MessageX, MESSAGE_TITLE);
    m_pQuitBtn = Button(QUIT_ID, QuitX, QUIT_TITLE);
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnDestroy() {
    guard(ZCPrivateBuyWnd::OnDestroy);
    m_pMessageBtn = m_pQuitBtn = nullptr;
    return ZCCommerceWnd::OnDestroy();
    unguard;
}

INT ZCPrivateBuyWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateBuyWnd::WindowProc);
    if (Msg == ZCGaraDialogBox::ANSWER_REQUEST46) return OnSaleConfirmed();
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

void ZCPrivateBuyWnd::ShowWindow() {
    guard(ZCPrivateBuyWnd::ShowWindow);
    ArrangeItemWnds();
    ZCCommerceWnd::ShowWindow();
    const TCHAR* Store = GQ5GameData.GetSystemString(STORE_TITLE);
    const TCHAR* Buy = GQ5GameData.GetSystemString(BUY_TITLE);
    SetWindowTitle(*FString::Printf(TEXT("%s(%s)"), Store ? Store : TEXT(""), Buy ? Buy : TEXT("")));
    const UBOOL bOwner = m_nMode == PSTOREMODE_Setup;
    for (ZCWnd* Owned : {(ZCWnd*)m_pMessageBtn, (ZCWnd*)m_pQuitBtn})
        if (Owned) bOwner ? Owned->ShowWindow() : Owned->HideWindow();
    if (m_pCancelBtn) m_pCancelBtn->HideWindow();
    if (m_pOKBtn) m_pOKBtn->SetButtonName(bOwner ? (INT)SETUP_OK_TITLE : (INT)OK_TITLE);
    if (GConsoleWnd) GConsoleWnd->HideItemEnchantWnd();
    unguard;
}

void ZCPrivateBuyWnd::Clear() {
    guard(ZCPrivateBuyWnd::Clear);
    m_nOwnerID = -1;
    m_nAdena = 0;
    m_Total = 0;
    ZCCommerceWnd::Clear();
    unguard;
}

void ZCPrivateBuyWnd::SetStoreOwner(INT OwnerID) {
    guard(ZCPrivateBuyWnd::SetStoreOwner);
    m_nOwnerID = OwnerID;
    const TCHAR* Store = GQ5GameData.GetSystemString(STORE_TITLE);
    const TCHAR* Buy = GQ5GameData.GetSystemString(BUY_TITLE);
    FString Title = FString::Printf(TEXT("%s(%s)"), Store ? Store : TEXT(""), Buy ? Buy : TEXT(""));
    if (m_nMode == PSTOREMODE_Visit && GConsoleWnd)
        if (User* Owner = GConsoleWnd->GetUserByID(OwnerID))
            if (Owner->Name.Len()) Title += FString::Printf(TEXT("-%s"), *Owner->Name);
    SetWindowTitle(*Title);
    unguard;
}

INT ZCPrivateBuyWnd::AddFirstListItem(const ZItemInfo& Info) { return m_pPlayerGrid ? m_pPlayerGrid->AddItem(Info) : 0; }

INT ZCPrivateBuyWnd::AddStoreItem(const ZItemInfo& Info) {
    const INT Added = m_pOtherGrid ? m_pOtherGrid->AddItem(Info) : 0;
    if (m_nMode == PSTOREMODE_Setup) UpdateTotals();
    return Added;
}

void ZCPrivateBuyWnd::ResetItemTexts() {
    for (ZCCommerceItemWnd* Grid : {m_pOtherGrid, m_pPlayerGrid})
        if (Grid) Grid->ResetItemTexts();
}

void ZCPrivateBuyWnd::UpdateTotals() {
    ZCCommerceItemWnd* Rows = m_nMode == PSTOREMODE_Setup ? m_pOtherGrid : m_nMode == PSTOREMODE_Visit ? m_pPlayerGrid : nullptr;
    m_Total = Rows ? Rows->SumPrices() : 0;
}

UBOOL ZCPrivateBuyWnd::SendRows(UBOOL bTestBand) {
    const UBOOL bOwner = m_nMode == PSTOREMODE_Setup;
    ZCCommerceItemWnd* Rows = bOwner ? m_pOtherGrid : m_pPlayerGrid;
    const INT N = Rows ? Rows->CountChosenRows() : 0;
    Q5ParamStack Stack(bOwner ? 5 * N + 1 : 6 * N + 2);
    if (!bOwner) Stack.PushBack(m_nOwnerID);
    Stack.PushBack(N);
    for (INT i = 0; Rows && i < Rows->GetItemNum(); i++) {
        ZCItem* Row = Rows->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        if (!Row || Chosen <= 0) continue;
        if (bTestBand && !InPriceBand(Row->Price, Row->ItemValue19)) return 0;
        if (!bOwner) Stack.PushBack(Row->ServerID);
        Stack.PushBack(Row->ClassID);
        Stack.PushBack(Row->Enchant);
        Stack.PushBack(Row->ItemValue12);
        Stack.PushBack((INT)Chosen);
        Stack.PushBack(Row->Price);
    }
    if (GConsoleWnd) {
        if (bOwner) GConsoleWnd->RequestPrivateBuyStoreMode1(&Stack);
        else GConsoleWnd->RequestPrivateBuyStoreMode0(&Stack);
    }
    return 1;
}

INT ZCPrivateBuyWnd::OnOKBtnClick() {
    guard(ZCPrivateBuyWnd::OnOKBtnClick);
    if (m_nMode == PSTOREMODE_Setup) {
        SendRows(0);
        HideWindow();
    } else if (m_nMode == PSTOREMODE_Visit) {
        if (SendRows(1)) {
            HideWindow();
        } else {
            FDialog D;
            D.DialogID = BUY_CONFIRM_DIALOG;
            D.Message = BAND_MESSAGE;
            D.Owner = m_pHandle;
            D.bEdit = 0;
            ShowDialog(D);
        }
    }
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnSaleConfirmed() {
    guard(ZCPrivateBuyWnd::OnSaleConfirmed);
    if (m_nMode == PSTOREMODE_Visit) SendRows(0);
    HideWindow();
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnUpBtnClick() {
    guard(ZCPrivateBuyWnd::OnUpBtnClick);
    ZCPrivateBuyItemWnd* Lower = Cast<ZCPrivateBuyItemWnd>(GetLowerGrid());
    ZCItem* Row = Lower ? Lower->GetItem(Lower->GetSelectedNum()) : nullptr;
    if (!Row || (m_nMode == PSTOREMODE_Visit && ZCPrivateBuyItemWnd::IsGreyed(Row))) return 1;
    const INT Message = m_nMode == PSTOREMODE_Setup ? 571 : 72;
    if (!Row->IsStackable() || ZCCommerceItemWnd::GetChosenCount(Row) < 2) Lower->MoveBuyItem(Row, 1);
    else Lower->AskCount(Row, Message, (INT)ZCCommerceItemWnd::GetChosenCount(Row));
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnDownBtnClick() {
    guard(ZCPrivateBuyWnd::OnDownBtnClick);
    ZCPrivateBuyItemWnd* Upper = Cast<ZCPrivateBuyItemWnd>(GetUpperGrid());
    ZCItem* Row = Upper ? Upper->GetItem(Upper->GetSelectedNum()) : nullptr;
    if (!Row) return 1;
    if (m_nMode == PSTOREMODE_Setup) {
        Upper->AskPrice(Row);
    } else if (!ZCPrivateBuyItemWnd::IsGreyed(Row)) {
        if (!Row->IsStackable()) Upper->MoveBuyItem(Row, 1);
        else Upper->AskCount(Row, 72, (INT)ZCCommerceItemWnd::GetChosenCount(Row));
    }
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnMessageBtnClick() {
    guard(ZCPrivateBuyWnd::OnMessageBtnClick);
    const FString Message = GetPlayerStoreMessage();
    FDialog D;
    D.DialogID = BUY_MESSAGE_DIALOG;
    D.Message = BUY_MESSAGE_MESSAGE;
    D.Owner = m_pPlayerGrid ? m_pPlayerGrid->GetHandle() : nullptr;
    D.EditType = 0;
    D.StartText = *Message;
    ShowDialog(D);
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnQuitBtnClick() {
    guard(ZCPrivateBuyWnd::OnQuitBtnClick);
    if (GConsoleWnd) GConsoleWnd->RequestPrivateStoreBuyQuit();
    HideWindow();
    return 1;
    unguard;
}

INT ZCPrivateBuyWnd::OnCancelBtnClick() {
    guard(ZCPrivateBuyWnd::OnCancelBtnClick);
    if (m_nMode == PSTOREMODE_Setup && GConsoleWnd) GConsoleWnd->RequestPrivateStoreBuyCancel();
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
    unguard;
}

void ZCPrivateBuyWnd::HideWindowWithPacket() {
    guard(ZCPrivateBuyWnd::HideWindowWithPacket);
    if (IsShowWindow() && m_nMode == PSTOREMODE_Setup && GConsoleWnd) GConsoleWnd->RequestPrivateStoreBuyQuit();
    HideWindow();
    unguard;
}

void ZCPrivateBuyWnd::PaintExtra(ZCGDevice* Device) {
    if (m_nMode != PSTOREMODE_Setup) return;
    const FString Text = FString::Printf(TEXT("(%d/%d)"), m_pOtherGrid ? m_pOtherGrid->GetItemNum() : 0, m_nMaxEntries);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Text);
    Device->DrawTextW((INT)m_Rect.Width - Size.Width - 5, LowerLabelY, CounterColor, *Text);
}
