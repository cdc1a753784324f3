// ZCPrivateBuyWnd and its grid ZCPrivateBuyItemWnd: the private buy store's wanted list, the
// visitor's sale, its questions, title and requests (the flow both stores share:
// ZPrivateStoreWnd.cpp).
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
#include "ZPrivateStoreRules.h"

// Implements the buy store's grids and window on top of the shared private-store flow. BuyKind
// supplies the dialog ids, answers, labels and cancel/quit requests that the shared code reads
// through GetStoreKind. A row starts at DropRow, DoubleClickRow or the up/down buttons, goes
// through AskPrice or AskCount, returns through OnPriceWarningAccepted or OnCountEntered, and ends
// in MoveBuyItem. OnMergedInto, OnCopyAdded and OnPartlyTaken keep Reserved and tooltips in step.
// m_nMode, read by both grid and window, picks set-up or visit behaviour, and SendRows packs one
// grid's chosen rows into the server request.
VELPANE_CONSOLE_WINDOW(ZCPrivateBuyWnd)

namespace {

using namespace PrivateStore;

// Message ids handed to AskCount as the text of the count question.
enum : INT {
    BUY_COUNT_AFTER_PRICE = 570,  // the count wanted, after the price
    BUY_COUNT_BACK = 571,         // the count taken back off the list
};

// The buy store's dialogs (42 price -> 45 band -> 43 count; 44 message; 46 the visitor's
// confirmation), title, labels and requests.
const FPrivateStoreKind BuyKind = {
    .PriceDialog = 42,
    .CountDialog = 43,
    .BandDialog = 45,
    .MessageDialog = 44,
    .ConfirmDialog = 46,
    .PriceAnswer = ZCGaraDialogBox::ANSWER_REQUEST42,
    .CountAnswer = ZCGaraDialogBox::ANSWER_REQUEST43,
    .BandAnswer = ZCGaraDialogBox::ANSWER_REQUEST45,
    .BandCancelAnswer = ZCGaraDialogBox::ANSWER_REQUEST45_CANCEL,
    .ConfirmAnswer = ZCGaraDialogBox::ANSWER_REQUEST46,
    .PriceMessage = 585,
    .MessageMessage = 334,
    .KindTitle = ZCPrivateBuyWnd::BUY_TITLE,
    .Labels = {{503, 137, 143, ZCCommerceWnd::ADENA_LABEL}, {138, 502, 142, ZCCommerceWnd::ADENA_LABEL}},
    .RequestCancel = &ZConsoleWnd::RequestPrivateStoreBuyCancel,
    .RequestQuit = &ZConsoleWnd::RequestPrivateStoreBuyQuit,
};

// Texture drawn over greyed cells in OnPaint; loaded on first need and kept in m_pGreyTexture.
const TCHAR* const BuyGreyTexture = TEXT("Default.ChatBack");

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCPrivateBuyItemWnd::ZCPrivateBuyItemWnd() {}

ZCPrivateBuyItemWnd::ZCPrivateBuyItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCPrivateStoreItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCPrivateBuyItemWnd::~ZCPrivateBuyItemWnd() { ConditionalDestroy(); }

// Lets the shared grid code open the buy store's dialogs rather than the sell store's.
const FPrivateStoreKind& ZCPrivateBuyItemWnd::GetStoreKind() const { return BuyKind; }

UClass* ZCPrivateBuyItemWnd::GetDropTargetClass() const { return ZCPrivateBuyItemWnd::StaticClass(); }

// The owner's wanted list is only composed: taking a row off it adds nothing to the
// catalogue, and putting one on leaves the catalogue as it was.
UBOOL ZCPrivateBuyItemWnd::AddsTo(const ZCCommerceItemWnd* Pair) const {
    // In a visit, with a null Pair, or toward a non-player grid, moves add rows as usual.
    return !(m_nMode == PSTOREMODE_Setup && Pair && Pair->GetSide() == SIDE_Player);
}

// False only for the owner's catalogue in set-up, so picking from it leaves its rows in place;
// every other grid loses what it moves.
UBOOL ZCPrivateBuyItemWnd::GivesUpRows() const { return !(m_nMode == PSTOREMODE_Setup && m_nSide == SIDE_Player); }

void ZCPrivateBuyItemWnd::SetRowTooltip(ZCItem* Row) {
    if (!Row) return;
    // Rows in the store grid get the private-buy tooltip with variant 8; other grids get the plain
    // inventory tooltip.
    if (IsStoreGrid()) Row->Tooltip.SetItemTooltipInfo(Row, TOOLTIP_INVENTORY | TOOLTIP_PRIVATEBUY, 8);
    else Row->Tooltip.SetItemTooltipInfo(Row, TOOLTIP_INVENTORY, 0);
}

INT ZCPrivateBuyItemWnd::AddItem(const ZItemInfo& Info) {
    // When the base refuses the item, 0 is returned and no tooltip is set; otherwise the new row
    // is taken to be m_Items.Last().
    if (!ZCCommerceItemWnd::AddItem(Info)) return 0;
    SetRowTooltip(m_Items.Last());
    return 1;
}

void ZCPrivateBuyItemWnd::OnMergedInto(ZCItem* Row, SQWORD Count) {
    // A visit moves the wanted count along with the items.
    if (m_nMode == PSTOREMODE_Visit) Row->Reserved += (INT)Count;
    SetRowTooltip(Row);
}

void ZCPrivateBuyItemWnd::OnCopyAdded(ZCItem* Copy, SQWORD Count) {
    (void)Count;
    // A copy only needs its tooltip; Reserved is left as copied.
    SetRowTooltip(Copy);
}

void ZCPrivateBuyItemWnd::OnPartlyTaken(ZCItem* Row, SQWORD Count) {
    // Mirror of OnMergedInto: taking 2 from a row with Reserved 5 leaves 3.
    if (m_nMode == PSTOREMODE_Visit) Row->Reserved -= (INT)Count;
    SetRowTooltip(Row);
}

INT ZCPrivateBuyItemWnd::MoveBuyItem(ZCItem* Item, SQWORD Count) {
    guard(ZCPrivateBuyItemWnd::MoveBuyItem);
    // Returns 1 when there is nothing to move and after any move; 0 only when CheckTotalLimit
    // refuses.
    ZCPrivateBuyItemWnd* Partner = Cast<ZCPrivateBuyItemWnd>(GetPairWnd());
    if (!Partner || !Item) return 1;
    if (GConsoleWnd) GConsoleWnd->SetMoveAllItemState(MOVEALL_None, nullptr);
    // Only the owner's moves into the wanted list get the limit check and the stack/unit handling;
    // every other move is a plain MoveItem.
    if (m_nMode == PSTOREMODE_Setup && Partner->IsStoreGrid()) {
        if (!CheckTotalLimit(Partner, Item->ClassID, Count, Item->Price)) return 0;
        if (Item->IsStackable()) {
            // An existing stack of the class takes the newly typed price before MoveItem runs.
            if (ZCItem* Row = Partner->FindRowOfClass(Item->ClassID)) Row->Price = Item->Price;
            MoveItem(Item, Count);
            return 1;
        }
        // One row per unit: the rows of the same class and enchant level give way first.
        ClearSelect();
        // Walks backwards so removing row i does not shift rows not yet checked.
        for (INT i = Partner->GetItemNum() - 1; i >= 0; i--) {
            const ZCItem* Row = Partner->GetItem(i);
            if (Row && Row->ClassID == Item->ClassID && Row->Enchant == Item->Enchant) Partner->RemoveItemAt(i);
        }
        // Example: Count 250 gives 100 copies of one unit each; the loop stops at the first copy
        // AddItemCopy refuses.
        const INT Units = (INT)std::min<SQWORD>(Count, MOST_UNIT_ROWS);
        for (INT i = 0; i < Units; i++)
            if (!Partner->AddItemCopy(Item, 1)) break;
        // Both grids change row count here, so both scroll bars are refreshed and the selection
        // reset.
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

INT ZCPrivateBuyItemWnd::OnPriceWarningAccepted() {
    guard(ZCPrivateBuyItemWnd::OnPriceWarningAccepted);
    ZCItem* Row = GetSelectedRow();
    if (!Row) return 1;
    // A count is always asked, stack or not: the owner may want several of anything.
    if (IsMoveAllOn()) {
        // Move-all takes the whole chosen count only if CheckItemLimit accepts the row's count;
        // otherwise nothing happens.
        if (GConsoleWnd && GConsoleWnd->CheckItemLimit(Row->ClassID, Row->Count)) return OnCountEntered((INT)GetChosenCount(Row));
        return 1;
    }
    // The question opens with the row's full count as its default.
    AskCount(Row, BUY_COUNT_AFTER_PRICE, Row->Count);
    return 1;
    unguard;
}

INT ZCPrivateBuyItemWnd::OnCountEntered(INT Count) {
    guard(ZCPrivateBuyItemWnd::OnCountEntered);
    ZCItem* Row = GetSelectedRow();
    if (!Row || Count <= 0) return 1;
    // The owner's count is only capped: typed 200000000 becomes 100000000; nothing is checked
    // against the catalogue, which gives up no rows.
    if (m_nMode == PSTOREMODE_Setup) return MoveBuyItem(Row, std::min<INT>(Count, MOST_OWNER_COUNT));
    // A visitor offers at most what it holds (here) and what the store still wants.
    if (Row->Reserved >= Count && GetChosenCount(Row) >= Count) return MoveBuyItem(Row, Count);
    if (GConsoleWnd) GConsoleWnd->AddSystemMessage(COUNT_REFUSED, MessageColor);
    return 1;
    unguard;
}

// Set-up: a drop on the store grid asks a price; a drop back on the catalogue moves one unit, the
// whole chosen count under move-all, or asks with BUY_COUNT_BACK. Visit: greyed rows ignore drops.
void ZCPrivateBuyItemWnd::DropRow(ZCItem* Row, ZCPrivateStoreItemWnd* Target) {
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

// Same choices as DropRow, but decided by the grid the row sits in rather than the target.
void ZCPrivateBuyItemWnd::DoubleClickRow(ZCItem* Row) {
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

INT ZCPrivateBuyItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPrivateBuyItemWnd::OnPaint);
    ZCCommerceItemWnd::OnPaint(Device);
    // The base paints the cells first; the grey overlay exists only in a visit.
    if (!Device || m_nMode != PSTOREMODE_Visit) return 1;
    // What the visitor does not hold is greyed over its icon.
    const INT First = m_nTopRow * m_nColumns, Last = First + m_nRows * m_nColumns;
    for (INT i = First; i < Last && i < m_Items.Num(); i++) {
        if (!IsGreyed(m_Items(i))) continue;
        if (!m_pGreyTexture) m_pGreyTexture = LoadTexture(BuyGreyTexture, 0);
        // If the texture cannot be loaded, the overlay pass stops.
        if (!m_pGreyTexture) return 1;
        // Example: i 13 with First 8 is offset 5, so column 1, row 1 of the visible area.
        const INT Col = (i - First) % m_nColumns, Row = (i - First) / m_nColumns;
        const INT X = (INT)m_Rect.X + ITEMWND_PAINT_INSET + Col * (m_nCellWidth + m_nGapX);
        const INT Y = (INT)m_Rect.Y + ITEMWND_PAINT_INSET + Row * (m_nCellHeight + m_nGapY);
        // X and Y are absolute from m_Rect, so the origin is reset before drawing.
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

const FPrivateStoreKind& ZCPrivateBuyWnd::GetStoreKind() const { return BuyKind; }

ZCCommerceItemWnd* ZCPrivateBuyWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    // Side is ignored: both grids are built alike.
    return new ZCPrivateBuyItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

void ZCPrivateBuyWnd::SetStoreOwner(INT OwnerID) {
    guard(ZCPrivateBuyWnd::SetStoreOwner);
    m_nOwnerID = OwnerID;
    // The second argument picks the visit form of the title.
    SetWindowTitle(*MakeStoreTitle(BUY_TITLE, m_nMode == PSTOREMODE_Visit));
    unguard;
}

// ---- Buttons ------------------------------------------------------------------------------------

UBOOL ZCPrivateBuyWnd::SendRows(UBOOL bTestBand) {
    const UBOOL bOwner = m_nMode == PSTOREMODE_Setup;
    // The owner sends the wanted list in the other grid; a visitor sends its sale in the player
    // grid.
    ZCCommerceItemWnd* Rows = bOwner ? m_pOtherGrid : m_pPlayerGrid;
    const INT N = Rows ? Rows->CountChosenRows() : 0;
    // Capacity: owner 5 words a row plus the count; visitor 6 a row plus owner id and count, so 3
    // visitor rows take 20.
    Q5ParamStack Stack(bOwner ? 5 * N + 1 : 6 * N + 2);
    if (!bOwner) Stack.PushBack(m_nOwnerID);
    Stack.PushBack(N);
    for (INT i = 0; Rows && i < Rows->GetItemNum(); i++) {
        ZCItem* Row = Rows->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        // Rows with nothing chosen are skipped, matching CountChosenRows.
        if (!Row || Chosen <= 0) continue;
        // A price outside its band stops the whole send with 0 and no request made.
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

INT ZCPrivateBuyWnd::OnUpBtnClick() {
    guard(ZCPrivateBuyWnd::OnUpBtnClick);
    ZCPrivateBuyItemWnd* Lower = Cast<ZCPrivateBuyItemWnd>(GetLowerGrid());
    ZCItem* Row = Lower ? Lower->GetItem(Lower->GetSelectedNum()) : nullptr;
    // In a visit, greyed rows cannot move.
    if (!Row || (m_nMode == PSTOREMODE_Visit && ZCPrivateBuyItemWnd::IsGreyed(Row))) return 1;
    const INT Message = m_nMode == PSTOREMODE_Setup ? (INT)BUY_COUNT_BACK : (INT)COUNT_MESSAGE;
    // A single unit moves at once; otherwise the count is asked, with the set-up or visit message.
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
        // In set-up, down always means a new wanted row, so the price is asked first.
        Upper->AskPrice(Row);
    } else if (!ZCPrivateBuyItemWnd::IsGreyed(Row)) {
        if (!Row->IsStackable()) Upper->MoveBuyItem(Row, 1);
        else Upper->AskCount(Row, COUNT_MESSAGE, (INT)ZCCommerceItemWnd::GetChosenCount(Row));
    }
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
