// ZCPrivateShopWnd and its grid ZCPrivateShopItemWnd: the private sell store's moves, package
// sale, weight, title and requests (the flow both stores share: ZPrivateStoreWnd.cpp).
#include "ZCPrivateShopWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZCheckBox.h"
#include "ZConsoleWindow.h"
#include "ZGaraDialogBox.h"
#include "ZInvenWeightWnd.h"
#include "ZItem.h"
#include "ZPrivateStoreRules.h"

// Implements the sell store's grids and window over the shared private-store flow, with SellKind
// supplying dialog ids, answers, labels and cancel/quit requests through GetStoreKind. Rows move
// via DropRow, DoubleClickRow or the up/down buttons, through the price and count answers, into
// MoveStoreItem and MoveItem; in a visit, a package sale moves every row at once through
// MoveAllItems. While rows enter or leave the visitor's purchase, the grid hooks and RemoveItemAt
// feed the window's weight gauge. The window adds a package check box in set-up, whose state is
// the first word of the owner's SendRows.
VELPANE_CONSOLE_WINDOW(ZCPrivateShopWnd)

namespace {

using namespace PrivateStore;

// Unit weight times count, as INT. If the 64-bit product overflows, 0x7FFFFFFF is returned;
// otherwise it is clamped to 0..0x7FFFFFFF, so weight 1000 times 3,000,000 gives 0x7FFFFFFF.
INT SellWeightOf(const ZCItem* Row, SQWORD Count) {
    SQWORD W = 0;
    if (__builtin_mul_overflow((SQWORD)ZCCommerceItemWnd::GetUnitWeight(Row), Count, &W)) return 0x7FFFFFFF;
    return (INT)Clamp<SQWORD>(W, 0, 0x7FFFFFFFLL);
}

// The sell store's dialogs (37 price -> 40 band -> 38 count; 39 message; 41 the visitor's
// confirmation), title, labels (visit: the store above and the purchase below; set-up: the
// owner's items above and the store below) and requests.
const FPrivateStoreKind SellKind = {
    .PriceDialog = 37,
    .CountDialog = 38,
    .BandDialog = 40,
    .MessageDialog = 39,
    .ConfirmDialog = 41,
    .PriceAnswer = ZCGaraDialogBox::ANSWER_REQUEST37,
    .CountAnswer = ZCGaraDialogBox::ANSWER_REQUEST38,
    .BandAnswer = ZCGaraDialogBox::ANSWER_REQUEST40,
    .BandCancelAnswer = ZCGaraDialogBox::ANSWER_REQUEST40_CANCEL,
    .ConfirmAnswer = ZCGaraDialogBox::ANSWER_REQUEST41,
    .PriceMessage = 322,
    .MessageMessage = 334,
    .KindTitle = ZCPrivateShopWnd::SELL_TITLE,
    .Labels = {{137, 139, 142, ZCCommerceWnd::ADENA_LABEL}, {138, 137, 143, ZCCommerceWnd::ADENA_LABEL}},
    .RequestCancel = &ZConsoleWnd::RequestPrivateStoreCancel,
    .RequestQuit = &ZConsoleWnd::RequestPrivateStoreQuit,
};

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCPrivateShopItemWnd::ZCPrivateShopItemWnd() {}

ZCPrivateShopItemWnd::ZCPrivateShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCPrivateStoreItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCPrivateShopItemWnd::~ZCPrivateShopItemWnd() { ConditionalDestroy(); }

const FPrivateStoreKind& ZCPrivateShopItemWnd::GetStoreKind() const { return SellKind; }

UClass* ZCPrivateShopItemWnd::GetDropTargetClass() const { return ZCPrivateShopItemWnd::StaticClass(); }

// Null when the parent is not a shop window; every caller checks.
ZCPrivateShopWnd* ZCPrivateShopItemWnd::GetStore() const { return Cast<ZCPrivateShopWnd>(GetParentWnd()); }

void ZCPrivateShopItemWnd::OnMergedInto(ZCItem* Row, SQWORD Count) {
    // Only the visitor's purchase adds weight; set-up moves leave the gauge alone.
    if (IsVisitorPurchase())
        if (ZCPrivateShopWnd* Store = GetStore()) Store->AddWeight(SellWeightOf(Row, Count));
}

// A new row weighs the same as a merge of that count.
void ZCPrivateShopItemWnd::OnCopyAdded(ZCItem* Copy, SQWORD Count) { OnMergedInto(Copy, Count); }

void ZCPrivateShopItemWnd::OnPartlyTaken(ZCItem* Row, SQWORD Count) {
    // Only the part taken is subtracted, matching what OnMergedInto added.
    if (IsVisitorPurchase())
        if (ZCPrivateShopWnd* Store = GetStore()) Store->ReduceWeight(SellWeightOf(Row, Count));
}

void ZCPrivateShopItemWnd::RemoveItemAt(INT Index) {
    // The weight of the chosen count is subtracted before the base removes the row, while
    // m_Items(Index) still exists.
    if (IsVisitorPurchase() && IsValidItem(Index))
        if (ZCPrivateShopWnd* Store = GetStore()) Store->ReduceWeight(SellWeightOf(m_Items(Index), GetChosenCount(m_Items(Index))));
    ZCPrivateStoreItemWnd::RemoveItemAt(Index);
}

INT ZCPrivateShopItemWnd::MoveStoreItem(ZCItem* Item, SQWORD Count) {
    guard(ZCPrivateShopItemWnd::MoveStoreItem);
    ZCPrivateShopItemWnd* Partner = Cast<ZCPrivateShopItemWnd>(GetPairWnd());
    if (!Partner || !Item) return 1;
    if (GConsoleWnd) GConsoleWnd->SetMoveAllItemState(MOVEALL_None, nullptr);
    // The total limit applies only to the owner's moves into the store list; a refusal returns 0
    // with nothing moved.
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
    // The partner is emptied first, then receives every row pointer with its selection cleared and
    // its tooltip rebuilt for the partner.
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
    // No weight hook runs on this path; only the totals are recomputed.
    if (ZCPrivateShopWnd* Store = GetStore()) Store->UpdateTotals();
    m_nSelectedIndex = -1;
    UpdateScrollBar();
    unguard;
}

void ZCPrivateShopItemWnd::AskCount(ZCItem* Row, UBOOL bWithCount) {
    // bWithCount picks the question's default: the chosen count, or 0.
    if (Row) AskCount(Row, COUNT_MESSAGE, bWithCount ? (INT)GetChosenCount(Row) : 0);
}

void ZCPrivateShopItemWnd::MoveWholeStack(ZCItem* Row) {
    // The whole chosen count moves only if CheckItemLimit accepts the row's count; otherwise
    // nothing happens.
    if (Row && GConsoleWnd && GConsoleWnd->CheckItemLimit(Row->ClassID, Row->Count)) OnCountEntered((INT)GetChosenCount(Row));
}

INT ZCPrivateShopItemWnd::OnPriceWarningAccepted() {
    guard(ZCPrivateShopItemWnd::OnPriceWarningAccepted);
    ZCItem* Row = GetSelectedRow();
    if (!Row) return 1;
    // A stack of 2 or more needs a count; anything else moves one unit.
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
    // Example: 5 chosen, 7 entered, refused with a system message.
    if (GetChosenCount(Row) >= Count) return MoveStoreItem(Row, Count);
    if (GConsoleWnd) GConsoleWnd->AddSystemMessage(COUNT_REFUSED, MessageColor);
    return 1;
    unguard;
}

void ZCPrivateShopItemWnd::DropRow(ZCItem* Row, ZCPrivateStoreItemWnd* Target) {
    ZCPrivateShopWnd* Store = GetStore();
    if (m_nMode == PSTOREMODE_Visit) {
        // Package sale moves every row, whichever row was dropped.
        if (Store && Store->IsPackageSale()) MoveAllItems();
        else if (!Row->IsStackable()) MoveStoreItem(Row, 1);
        else if (IsMoveAllOn()) MoveWholeStack(Row);
        else AskCount(Row, 0);
    } else if (m_nMode == PSTOREMODE_Setup) {
        // Set-up: onto the store grid asks a price; back to the owner's items moves one unit, the
        // whole chosen count under move-all, or asks the count.
        if (Target->IsStoreGrid()) AskPrice(Row);
        else if (!Row->IsStackable() || Row->Count < 2) MoveStoreItem(Row, 1);
        else if (IsMoveAllOn()) MoveWholeStack(Row);
        else AskCount(Row, 1);
    }
}

void ZCPrivateShopItemWnd::DoubleClickRow(ZCItem* Row) {
    // The move-all state is cleared before any double-click choice.
    if (GConsoleWnd) GConsoleWnd->SetMoveAllItemState(MOVEALL_None, nullptr);
    ZCPrivateShopItemWnd* Partner = Cast<ZCPrivateShopItemWnd>(GetPairWnd());
    ZCPrivateShopWnd* Store = GetStore();
    if (m_nMode == PSTOREMODE_Visit) {
        if (Store && Store->IsPackageSale()) MoveAllItems();
        else if (!Row->IsStackable()) MoveStoreItem(Row, 1);
        else AskCount(Row, 1);
    } else if (m_nMode == PSTOREMODE_Setup && Partner) {
        // In set-up the partner decides: toward the store grid the price comes first.
        if (Partner->IsStoreGrid()) AskPrice(Row);
        else if (!Row->IsStackable()) MoveStoreItem(Row, 1);
        else AskCount(Row, 1);
    }
}

// ---- The window ---------------------------------------------------------------------------------

ZCPrivateShopWnd::ZCPrivateShopWnd() {}

ZCPrivateShopWnd::~ZCPrivateShopWnd() { ConditionalDestroy(); }

const FPrivateStoreKind& ZCPrivateShopWnd::GetStoreKind() const { return SellKind; }

ZCCommerceItemWnd* ZCPrivateShopWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    // Side is ignored: both grids are built alike.
    return new ZCPrivateShopItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

INT ZCPrivateShopWnd::OnCreate() {
    guard(ZCPrivateShopWnd::OnCreate);
    ZCPrivateStoreWnd::OnCreate();
    // The base builds its children first; the check box is then adopted and kept in
    // m_pPackageCheck.
    ZCCheckBox* Check = new ZCCheckBox(PACKAGE_TITLE, 0, 0, 0);
    Check->SetControlID(PACKAGE_ID);
    Check->SetPosition(PackageX, PackageY, PackageW, PackageH);
    m_pPackageCheck = AdoptChild(Check, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCPrivateShopWnd::OnDestroy() {
    guard(ZCPrivateShopWnd::OnDestroy);
    // The pointer is dropped before the base destroys the children.
    m_pPackageCheck = nullptr;
    return ZCPrivateStoreWnd::OnDestroy();
    unguard;
}

void ZCPrivateShopWnd::ShowWindow() {
    guard(ZCPrivateShopWnd::ShowWindow);
    ZCPrivateStoreWnd::ShowWindow();
    // The package box shows only in set-up.
    if (m_pPackageCheck) m_nMode == PSTOREMODE_Setup ? m_pPackageCheck->ShowWindow() : m_pPackageCheck->HideWindow();
    unguard;
}

void ZCPrivateShopWnd::SetPackageState(UBOOL bPackage) {
    guard(ZCPrivateShopWnd::SetPackageState);
    // In set-up only the check box reflects the state; m_bPackage and the title are untouched.
    if (m_nMode == PSTOREMODE_Setup) {
        if (m_pPackageCheck) {
            m_pPackageCheck->ShowWindow();
            m_pPackageCheck->SetCheck(bPackage);
        }
        return;
    }
    if (m_pPackageCheck) m_pPackageCheck->HideWindow();
    // Normalised to 0 or 1; the title then names package or sale.
    m_bPackage = bPackage ? 1 : 0;
    UpdateVisitTitle();
    unguard;
}

void ZCPrivateShopWnd::UpdateVisitTitle() {
    guard(ZCPrivateShopWnd::UpdateVisitTitle);
    // An owner id other than -1 picks the visit form of the title.
    SetWindowTitle(*MakeStoreTitle(m_bPackage ? PACKAGE_TITLE : SELL_TITLE, m_nOwnerID != -1));
    unguard;
}

void ZCPrivateShopWnd::AddWeight(INT Weight) {
    // No gauge, no change.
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
    // 3 words a row plus two heads: 4 rows take 14.
    Q5ParamStack Stack(3 * N + 2);
    // First word: the owner's package flag (1 only when the box exists and is checked), or the
    // store owner's id on a visit.
    Stack.PushBack(bOwner ? (m_pPackageCheck && m_pPackageCheck->IsChecked() ? 1 : 0) : m_nOwnerID);
    Stack.PushBack(N);
    for (INT i = 0; Rows && i < Rows->GetItemNum(); i++) {
        ZCItem* Row = Rows->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        if (!Row || Chosen <= 0) continue;
        // A price outside its band stops the send with 0 and no request.
        if (bTestBand && !InPriceBand(Row->Price, Row->ItemValue19)) return 0;
        Stack.PushBack(Row->ServerID);
        Stack.PushBack((INT)Chosen);
        Stack.PushBack(Row->Price);
    }
    if (GConsoleWnd) {
        // Mode1 carries the owner's list, Mode0 the visitor's purchase.
        if (bOwner) GConsoleWnd->RequestPrivateSellStoreMode1(&Stack);
        else GConsoleWnd->RequestPrivateSellStoreMode0(&Stack);
    }
    return 1;
}

INT ZCPrivateShopWnd::OnUpBtnClick() {
    guard(ZCPrivateShopWnd::OnUpBtnClick);
    ZCPrivateShopItemWnd* Lower = Cast<ZCPrivateShopItemWnd>(GetLowerGrid());
    ZCItem* Row = Lower ? Lower->GetItem(Lower->GetSelectedNum()) : nullptr;
    // A package visit moves everything back, with or without a selected row.
    if (m_nMode == PSTOREMODE_Visit && m_bPackage && Lower) {
        Lower->MoveAllItems();
    } else if (Row) {
        // A single unit moves at once; otherwise the count is asked with the chosen count as
        // default.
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
        // Set-up always asks the price before a row enters the store list.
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

INT ZCPrivateShopWnd::OnQuitBtnClick() {
    guard(ZCPrivateShopWnd::OnQuitBtnClick);
    // Quitting goes through HideWindowWithPacket rather than a direct request.
    HideWindowWithPacket();
    return 1;
    unguard;
}
