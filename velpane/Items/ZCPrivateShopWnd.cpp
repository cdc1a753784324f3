// ZCPrivateShopWnd and its grid ZCPrivateShopItemWnd: the private sell store's set-up and
// visit, its dialog chain, package sale, totals and requests.
#include "ZCPrivateShopWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZInvenWeightWnd.h"
#include "ZItem.h"
#include "ZPrivateStoreRules.h"

VELPANE_CONSOLE_WINDOW(ZCPrivateShopWnd)

namespace {

using namespace PrivateStore;

enum : INT {
    SELL_PRICE_DIALOG = 37,
    SELL_COUNT_DIALOG = 38,
    SELL_MESSAGE_DIALOG = 39,
    SELL_BAND_DIALOG = 40,
    SELL_CONFIRM_DIALOG = 41,
    SELL_PRICE_MESSAGE = 322,
    SELL_MESSAGE_MESSAGE = 334,
};

// The labels: set-up, the owner's items above and the store below; a visit, the store above
// and the purchase below.
const ZCCommerceWnd::FCommerceLabels SellLabels[] = {
    /* visit  */ {137, 139, 142, ZCCommerceWnd::ADENA_LABEL},
    /* set-up */ {138, 137, 143, ZCCommerceWnd::ADENA_LABEL},
};

INT SellWeightOf(const ZCItem* Row, SQWORD Count) {
    SQWORD W = 0;
    if (__builtin_mul_overflow((SQWORD)ZCCommerceItemWnd::GetUnitWeight(Row), Count, &W)) return 0x7FFFFFFF;
    return (INT)Clamp<SQWORD>(W, 0, 0x7FFFFFFFLL);
}

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCPrivateShopItemWnd::ZCPrivateShopItemWnd() {}

ZCPrivateShopItemWnd::ZCPrivateShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCPrivateShopItemWnd::~ZCPrivateShopItemWnd() { ConditionalDestroy(); }

UClass* ZCPrivateShopItemWnd::GetDropTargetClass() const { return ZCPrivateShopItemWnd::StaticClass(); }

ZCPrivateShopWnd* ZCPrivateShopItemWnd::GetStore() const { return Cast<ZCPrivateShopWnd>(GetParentWnd()); }

UBOOL ZCPrivateShopItemWnd::IsMoveAllOn() const {
    return GConsoleWnd && GConsoleWnd->GetMoveAllItemState() != MOVEALL_None;
}

void ZCPrivateShopItemWnd::OnMergedInto(ZCItem* Row, SQWORD Count) {
    if (IsVisitorPurchase())
        if (ZCPrivateShopWnd* Store = GetStore()) Store->AddWeight(SellWeightOf(Row, Count));
}

void ZCPrivateShopItemWnd::OnCopyAdded(ZCItem* Copy, SQWORD Count) { OnMergedInto(Copy, Count); }

void ZCPrivateShopItemWnd::OnPartlyTaken(ZCItem* Row, SQWORD Count) {
    if (IsVisitorPurchase())
        if (ZCPrivateShopWnd* Store = GetStore()) Store->ReduceWeight(SellWeightOf(Row, Count));
}

void ZCPrivateShopItemWnd::RemoveItemAt(INT Index) {
    if (IsVisitorPurchase() && IsValidItem(Index))
        if (ZCPrivateShopWnd* Store = GetStore()) Store->ReduceWeight(SellWeightOf(m_Items(Index), GetChosenCount(m_Items(Index))));
    ZCCommerceItemWnd::RemoveItemAt(Index);
}

void ZCPrivateShopItemWnd::AfterMove() {
    if (ZCPrivateShopWnd* Store = GetStore()) Store->UpdateTotals();
}

INT ZCPrivateShopItemWnd::MoveStoreItem(ZCItem* Item, SQWORD Count) {
    guard(ZCPrivateShopItemWnd::MoveStoreItem);
    ZCPrivateShopItemWnd* Partner = Cast<ZCPrivateShopItemWnd>(GetPairWnd());
    if (!Partner || !Item) return 1;
    if (GConsoleWnd) GConsoleWnd->SetMoveAllItemState(MOVEALL_None, nullptr);
    if (m_nMode == PSTOREMODE_Setup && Partner->IsStoreGrid() && !CheckTotalLimit(Partner, Item->ClassID, Count, Item->Price))
        return 0;
    // Into the owner's list a stack takes the price just typed.
    if (m_nMode == PSTOREMODE_Setup && Partner->IsStoreGrid() && Item->IsStackable())
        if (ZCItem* Row = Partner->FindRowOfClass(Item->ClassID)) Row->Price = Item->Price;
    MoveItem(Item, Count);
    return 1;
    unguard;
}

void ZCPrivateShopItemWnd::MoveAllItems() {
    guard(ZCPrivateShopItemWnd::MoveAllItems);
    ZCPrivateShopItemWnd* Partner = Cast<ZCPrivateShopItemWnd>(GetPairWnd());
    if (!Partner) return;
    Partner->Clear();
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        if (!Item) continue;
        Item->ClearSelect();
        Partner->RefillTooltip(Item, Partner->GetTooltipVariant());
        Partner->m_Items.AddItem(Item);
    }
    // The rows now belong to the partner: emptied here without deleting them.
    m_Items.Empty();
    m_nHoverIndex = -1;
    Partner->UpdateScrollBar();
    if (ZCPrivateShopWnd* Store = GetStore()) Store->UpdateTotals();
    m_nSelectedIndex = -1;
    UpdateScrollBar();
    unguard;
}

void ZCPrivateShopItemWnd::AskPrice(ZCItem* Row) {
    if (!Row) return;
    FDialog D;
    D.DialogID = SELL_PRICE_DIALOG;
    D.Message = SELL_PRICE_MESSAGE;
    D.Owner = m_pHandle;
    D.bMoney = 1;
    D.ClassID = Row->ClassID;
    ShowDialog(D);
}

void ZCPrivateShopItemWnd::AskCount(ZCItem* Row, UBOOL bWithCount) {
    if (!Row) return;
    FDialog D;
    D.DialogID = SELL_COUNT_DIALOG;
    D.Message = COUNT_MESSAGE;
    D.Owner = m_pHandle;
    D.ClassID = Row->ClassID;
    D.ItemName = Row->GetName();
    D.CountValue = bWithCount ? (INT)GetChosenCount(Row) : 0;
    ShowDialog(D);
}

void ZCPrivateShopItemWnd::MoveWholeStack(ZCItem* Row) {
    if (Row && GConsoleWnd && GConsoleWnd->CheckItemLimit(Row->ClassID, Row->Count)) OnCountEntered((INT)GetChosenCount(Row));
}

INT ZCPrivateShopItemWnd::OnPriceEntered(INT Price) {
    guard(ZCPrivateShopItemWnd::OnPriceEntered);
    ZCItem* Row = GetSelectedRow();
    if (!Row || Price <= 0 || m_nMode != PSTOREMODE_Setup) return 1;
    Row->Price = Price;
    if (!InPriceBand(Price, Row->ItemValue19)) {
        FDialog D;
        D.DialogID = SELL_BAND_DIALOG;
        D.Message = BAND_MESSAGE;
        D.Owner = m_pHandle;
        D.bEdit = 0;
        ShowDialog(D);
        return 1;
    }
    if (!Row->IsStackable() || GetChosenCount(Row) < 2) return MoveStoreItem(Row, 1);
    if (IsMoveAllOn()) {
        MoveWholeStack(Row);
        return 1;
    }
    AskCount(Row, 1);
    return 1;
    unguard;
}

INT ZCPrivateShopItemWnd::OnPriceWarningAccepted() {
    guard(ZCPrivateShopItemWnd::OnPriceWarningAccepted);
    ZCItem* Row = GetSelectedRow();
    if (!Row) return 1;
    if (Row->IsStackable() && GetChosenCount(Row) >= 2) {
        if (IsMoveAllOn()) MoveWholeStack(Row);
        else AskCount(Row, 1);
        return 1;
    }
    return MoveStoreItem(Row, 1);
    unguard;
}

INT ZCPrivateShopItemWnd::OnCountEntered(INT Count) {
    guard(ZCPrivateShopItemWnd::OnCountEntered);
    ZCItem* Row = GetSelectedRow();
    if (!Row || Count <= 0) return 1;
    if (GetChosenCount(Row) >= Count) return MoveStoreItem(Row, Count);
    if (GConsoleWnd) GConsoleWnd->AddSystemMessage(COUNT_REFUSED, MessageColor);
    return 1;
    unguard;
}

INT ZCPrivateShopItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateShopItemWnd::WindowProc);
    switch (Msg) {
        case ZCGaraDialogBox::ANSWER_REQUEST37: return OnPriceEntered((INT)WParam);
        case ZCGaraDialogBox::ANSWER_REQUEST38: return OnCountEntered((INT)WParam);
        case ZCGaraDialogBox::ANSWER_REQUEST40: return OnPriceWarningAccepted();
        case ZCGaraDialogBox::ANSWER_REQUEST40_CANCEL: return 1;
        default: break;
    }
    return ZCCommerceItemWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCPrivateShopItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateShopItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    ZCItem* Row = IsValidItem(m_nSelectedIndex) ? m_Items(m_nSelectedIndex) : nullptr;
    ZCPrivateShopItemWnd* Target = nullptr;
    if (Row && m_bPressed && !HitTest(X, Y)) Target = Cast<ZCPrivateShopItemWnd>(FindDropTarget(X, Y));
    if (Target) {
        SetPairWnd(Target);
        ZCPrivateShopWnd* Store = GetStore();
        if (m_nMode == PSTOREMODE_Visit) {
            if (Store && Store->IsPackageSale()) MoveAllItems();
            else if (!Row->IsStackable()) MoveStoreItem(Row, 1);
            else if (IsMoveAllOn()) MoveWholeStack(Row);
            else AskCount(Row, 0);
        } else if (m_nMode == PSTOREMODE_Setup) {
            if (Target->IsStoreGrid()) AskPrice(Row);
            else if (!Row->IsStackable() || Row->Count < 2) MoveStoreItem(Row, 1);
            else if (IsMoveAllOn()) MoveWholeStack(Row);
            else AskCount(Row, 1);
        }
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCPrivateShopItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateShopItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bDblClicked = 1;
    m_nSelectedIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                      ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    ZCItem* Row = GetSelectedRow();
    if (Row) {
        if (GConsoleWnd) GConsoleWnd->SetMoveAllItemState(MOVEALL_None, nullptr);
        ZCPrivateShopItemWnd* Partner = Cast<ZCPrivateShopItemWnd>(GetPairWnd());
        ZCPrivateShopWnd* Store = GetStore();
        if (m_nMode == PSTOREMODE_Visit) {
            if (Store && Store->IsPackageSale()) MoveAllItems();
            else if (!Row->IsStackable()) MoveStoreItem(Row, 1);
            else AskCount(Row, 1);
        } else if (m_nMode == PSTOREMODE_Setup && Partner) {
            if (Partner->IsStoreGrid()) AskPrice(Row);
            else if (!Row->IsStackable()) MoveStoreItem(Row, 1);
            else AskCount(Row, 1);
        }
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

// ---- The window ---------------------------------------------------------------------------------

ZCPrivateShopWnd::ZCPrivateShopWnd() {}

ZCPrivateShopWnd::~ZCPrivateShopWnd() { ConditionalDestroy(); }

ZCCommerceItemWnd* ZCPrivateShopWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    return new ZCPrivateShopItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

INT ZCPrivateShopWnd::UpperSideOf(INT Mode) const {
    switch (Mode) {
        case PSTOREMODE_Setup: return ZCCommerceItemWnd::SIDE_Player;
        case PSTOREMODE_Visit: return ZCCommerceItemWnd::SIDE_Other;
        default: return -1;
    }
}

const ZCCommerceWnd::FCommerceLabels* ZCPrivateShopWnd::GetLabels() const {
    return m_nMode == PSTOREMODE_Visit || m_nMode == PSTOREMODE_Setup ? &SellLabels[m_nMode] : nullptr;
}

INT ZCPrivateShopWnd::OnCreate() {
    guard(ZCPrivateShopWnd::OnCreate);
    ZCCommerceWnd::OnCreate();
    // The two-grid window's cancel button has no place here: OK stands further right, the
    // message and quit buttons left of it.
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
    ZCCheckBox* Check = new ZCCheckBox(PACKAGE_TITLE, 0, 0, 0);
    Check->SetControlID(PACKAGE_ID);
    Check->SetPosition(PackageX, PackageY, PackageW, PackageH);
    m_pPackageCheck = AdoptChild(Check, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnDestroy() {
    guard(ZCPrivateShopWnd::OnDestroy);
    m_pPackageCheck = nullptr;
    m_pMessageBtn = m_pQuitBtn = nullptr;
    return ZCCommerceWnd::OnDestroy();
    unguard;
}

INT ZCPrivateShopWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPrivateShopWnd::WindowProc);
    if (Msg == ZCGaraDialogBox::ANSWER_REQUEST41) return OnBuyConfirmed();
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

void ZCPrivateShopWnd::ShowWindow() {
    guard(ZCPrivateShopWnd::ShowWindow);
    ArrangeItemWnds();
    ZCCommerceWnd::ShowWindow();
    const TCHAR* Store = GQ5GameData.GetSystemString(STORE_TITLE);
    const TCHAR* Sell = GQ5GameData.GetSystemString(SELL_TITLE);
    SetWindowTitle(*FString::Printf(TEXT("%s(%s)"), Store ? Store : TEXT(""), Sell ? Sell : TEXT("")));
    const UBOOL bOwner = m_nMode == PSTOREMODE_Setup;
    for (ZCWnd* Owned : {(ZCWnd*)m_pMessageBtn, (ZCWnd*)m_pQuitBtn, (ZCWnd*)m_pPackageCheck})
        if (Owned) bOwner ? Owned->ShowWindow() : Owned->HideWindow();
    if (m_pCancelBtn) m_pCancelBtn->HideWindow();
    if (m_pOKBtn) m_pOKBtn->SetButtonName(bOwner ? (INT)SETUP_OK_TITLE : (INT)OK_TITLE);
    if (m_pWeightWnd) bOwner ? m_pWeightWnd->HideWindow() : m_pWeightWnd->ShowWindow();
    if (GConsoleWnd) GConsoleWnd->HideItemEnchantWnd();
    unguard;
}

void ZCPrivateShopWnd::Clear() {
    guard(ZCPrivateShopWnd::Clear);
    m_nOwnerID = -1;
    m_nAdena = 0;
    m_Total = 0;
    ZCCommerceWnd::Clear();
    unguard;
}

void ZCPrivateShopWnd::SetPackageState(UBOOL bPackage) {
    guard(ZCPrivateShopWnd::SetPackageState);
    if (m_nMode == PSTOREMODE_Setup) {
        if (m_pPackageCheck) {
            m_pPackageCheck->ShowWindow();
            m_pPackageCheck->SetCheck(bPackage);
        }
        return;
    }
    if (m_pPackageCheck) m_pPackageCheck->HideWindow();
    m_bPackage = bPackage ? 1 : 0;
    UpdateVisitTitle();
    unguard;
}

void ZCPrivateShopWnd::UpdateVisitTitle() {
    guard(ZCPrivateShopWnd::UpdateVisitTitle);
    const TCHAR* Store = GQ5GameData.GetSystemString(STORE_TITLE);
    const TCHAR* Kind = GQ5GameData.GetSystemString(m_bPackage ? PACKAGE_TITLE : SELL_TITLE);
    FString Title = FString::Printf(TEXT("%s(%s)"), Store ? Store : TEXT(""), Kind ? Kind : TEXT(""));
    if (m_nOwnerID != -1 && GConsoleWnd)
        if (User* Owner = GConsoleWnd->GetUserByID(m_nOwnerID))
            if (Owner->Name.Len()) Title += FString::Printf(TEXT("-%s"), *Owner->Name);
    SetWindowTitle(*Title);
    unguard;
}

INT ZCPrivateShopWnd::AddFirstListItem(const ZItemInfo& Info) { return m_pPlayerGrid ? m_pPlayerGrid->AddItem(Info) : 0; }

INT ZCPrivateShopWnd::AddStoreItem(const ZItemInfo& Info) {
    const INT Added = m_pOtherGrid ? m_pOtherGrid->AddItem(Info) : 0;
    if (m_nMode == PSTOREMODE_Setup) UpdateTotals();
    return Added;
}

void ZCPrivateShopWnd::ResetItemTexts() {
    for (ZCCommerceItemWnd* Grid : {m_pOtherGrid, m_pPlayerGrid})
        if (Grid) Grid->ResetItemTexts();
}

void ZCPrivateShopWnd::UpdateTotals() {
    ZCCommerceItemWnd* Rows = m_nMode == PSTOREMODE_Setup ? m_pOtherGrid : m_nMode == PSTOREMODE_Visit ? m_pPlayerGrid : nullptr;
    m_Total = Rows ? Rows->SumPrices() : 0;
}

void ZCPrivateShopWnd::AddWeight(INT Weight) {
    if (m_pWeightWnd) m_pWeightWnd->AddWeight(Weight);
}

void ZCPrivateShopWnd::ReduceWeight(INT Weight) {
    if (m_pWeightWnd) m_pWeightWnd->ReduceWeight(Weight);
}

// ---- Buttons ------------------------------------------------------------------------------------

UBOOL ZCPrivateShopWnd::SendRows(UBOOL bTestBand) {
    const UBOOL bOwner = m_nMode == PSTOREMODE_Setup;
    ZCCommerceItemWnd* Rows = bOwner ? m_pOtherGrid : m_pPlayerGrid;
    const INT N = Rows ? Rows->CountChosenRows() : 0;
    Q5ParamStack Stack(3 * N + 2);
    Stack.PushBack(bOwner ? (m_pPackageCheck && m_pPackageCheck->IsChecked() ? 1 : 0) : m_nOwnerID);
    Stack.PushBack(N);
    for (INT i = 0; Rows && i < Rows->GetItemNum(); i++) {
        ZCItem* Row = Rows->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        if (!Row || Chosen <= 0) continue;
        if (bTestBand && !InPriceBand(Row->Price, Row->ItemValue19)) return 0;
        Stack.PushBack(Row->ServerID);
        Stack.PushBack((INT)Chosen);
        Stack.PushBack(Row->Price);
    }
    if (GConsoleWnd) {
        if (bOwner) GConsoleWnd->RequestPrivateSellStoreMode1(&Stack);
        else GConsoleWnd->RequestPrivateSellStoreMode0(&Stack);
    }
    return 1;
}

INT ZCPrivateShopWnd::OnOKBtnClick() {
    guard(ZCPrivateShopWnd::OnOKBtnClick);
    if (m_nMode == PSTOREMODE_Setup) {
        SendRows(0);
        HideWindow();
    } else if (m_nMode == PSTOREMODE_Visit) {
        if (SendRows(1)) {
            HideWindow();
        } else {
            FDialog D;
            D.DialogID = SELL_CONFIRM_DIALOG;
            D.Message = BAND_MESSAGE;
            D.Owner = m_pHandle;
            D.bEdit = 0;
            ShowDialog(D);
        }
    }
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnBuyConfirmed() {
    guard(ZCPrivateShopWnd::OnBuyConfirmed);
    if (m_nMode == PSTOREMODE_Visit) SendRows(0);
    HideWindow();
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnUpBtnClick() {
    guard(ZCPrivateShopWnd::OnUpBtnClick);
    ZCPrivateShopItemWnd* Lower = Cast<ZCPrivateShopItemWnd>(GetLowerGrid());
    ZCItem* Row = Lower ? Lower->GetItem(Lower->GetSelectedNum()) : nullptr;
    if (m_nMode == PSTOREMODE_Visit && m_bPackage && Lower) {
        Lower->MoveAllItems();
    } else if (Row) {
        if (!Row->IsStackable() || ZCCommerceItemWnd::GetChosenCount(Row) < 2) Lower->MoveStoreItem(Row, 1);
        else Lower->AskCount(Row, 1);
    }
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnDownBtnClick() {
    guard(ZCPrivateShopWnd::OnDownBtnClick);
    ZCPrivateShopItemWnd* Upper = Cast<ZCPrivateShopItemWnd>(GetUpperGrid());
    ZCItem* Row = Upper ? Upper->GetItem(Upper->GetSelectedNum()) : nullptr;
    if (m_nMode == PSTOREMODE_Setup) {
        if (Row) Upper->AskPrice(Row);
    } else if (m_nMode == PSTOREMODE_Visit && m_bPackage && Upper) {
        Upper->MoveAllItems();
    } else if (Row) {
        if (!Row->IsStackable()) Upper->MoveStoreItem(Row, 1);
        else Upper->AskCount(Row, 1);
    }
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnMessageBtnClick() {
    guard(ZCPrivateShopWnd::OnMessageBtnClick);
    const FString Message = GetPlayerStoreMessage();
    FDialog D;
    D.DialogID = SELL_MESSAGE_DIALOG;
    D.Message = SELL_MESSAGE_MESSAGE;
    D.Owner = m_pPlayerGrid ? m_pPlayerGrid->GetHandle() : nullptr;
    D.EditType = 0;
    D.StartText = *Message;
    ShowDialog(D);
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnQuitBtnClick() {
    guard(ZCPrivateShopWnd::OnQuitBtnClick);
    HideWindowWithPacket();
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnCancelBtnClick() {
    guard(ZCPrivateShopWnd::OnCancelBtnClick);
    if (m_nMode == PSTOREMODE_Setup && GConsoleWnd) GConsoleWnd->RequestPrivateStoreCancel();
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
    unguard;
}

void ZCPrivateShopWnd::HideWindowWithPacket() {
    guard(ZCPrivateShopWnd::HideWindowWithPacket);
    if (IsShowWindow() && m_nMode == PSTOREMODE_Setup && GConsoleWnd) GConsoleWnd->RequestPrivateStoreQuit();
    HideWindow();
    unguard;
}

// ---- Painting -------------------------------------------------------------------------------

FString ZCPrivateShopWnd::MakeCounterText() const {
    return FString::Printf(TEXT("(%d/%d)"), m_pOtherGrid ? m_pOtherGrid->GetItemNum() : 0, m_nMaxEntries);
}

void ZCPrivateShopWnd::PaintExtra(ZCGDevice* Device) {
    if (m_nMode != PSTOREMODE_Setup) return;
    const FString Text = MakeCounterText();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Text);
    Device->DrawTextW((INT)m_Rect.Width - Size.Width - 5, LowerLabelY, CounterColor, *Text);
}
