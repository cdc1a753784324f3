// ZCShopWnd, ZCShopPreviewWnd and their grid ZCShopItemWnd: the NPC shop's rules, requests,
// stock check and totals, and the try-on window's confirmation.
#include "ZShopWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZInvenWeightWnd.h"
#include "ZItem.h"

VELPANE_CONSOLE_WINDOW(ZCShopWnd)
VELPANE_CONSOLE_WINDOW(ZCShopPreviewWnd)

namespace {

// Passed by MakeGrid as the MaxItem of every shop grid, whichever side it serves.
constexpr INT ShopMaxRows = 160;

// The labels of the modes: over the upper and the lower grid, left of the total and of
// the adena.
const ZCCommerceWnd::FCommerceLabels ShopLabels[] = {
    /* buy  */ {137, 139, 142, ZCCommerceWnd::ADENA_LABEL},
    /* sell */ {138, 137, 143, ZCCommerceWnd::ADENA_LABEL},
};
// ZCShopPreviewWnd::GetLabels returns these only in the preview mode. ShopLabels above is indexed
// directly by the mode, so its two entries must stay in the order buy, then sell.
const ZCCommerceWnd::FCommerceLabels ShopPreviewLabels = {811, 812, 813, ZCCommerceWnd::ADENA_LABEL};

// The stack of a request of n rows of up to three cells, with two cells in front.
INT ShopStackCells(INT Rows, INT CellsPerRow, INT Front) { return Rows * CellsPerRow + Front; }

// Looks up the in-game console's window for a root row. Returns null when the console window or
// its in-game console is absent, so every caller checks the result.
ZCWnd* ShopRootWnd(INT Row) {
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    return Root ? Root->GetWnd(Row) : nullptr;
}

// The root's window of that row when it is enabled and shown.
ZCShopWnd* ShopShownAt(INT Row) {
    // The dynamic_cast gives null for a window that is not a ZCShopWnd or derived from it, so a
    // shown window of another class is never taken.
    ZCShopWnd* Shop = dynamic_cast<ZCShopWnd*>(ShopRootWnd(Row));
    return Shop && Shop->IsEnableWindow() && Shop->IsShowWindow() ? Shop : nullptr;
}

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCShopItemWnd::ZCShopItemWnd() {}

ZCShopItemWnd::ZCShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCShopItemWnd::~ZCShopItemWnd() { ConditionalDestroy(); }

UClass* ZCShopItemWnd::GetDropTargetClass() const { return ZCShopItemWnd::StaticClass(); }

// Indexes a side x mode table directly by the raw values, so it relies on SIDE_Other and
// SHOPMODE_Buy being 0. A side or mode out of range gives 0. Example: side 1 in mode 1 gives
// Variants[1][1] = 8, and side 0 in mode 2 gives 7.
INT ZCShopItemWnd::TooltipVariantOf(INT Side, INT Mode) {
    // Side 0: 7 buying and trying on, 8 selling; side 1: 4, 8, 4.
    static const INT Variants[2][3] = {{7, 8, 7}, {4, 8, 4}};
    if (Side < SIDE_Other || Side > SIDE_Player || Mode < SHOPMODE_Buy || Mode > SHOPMODE_Preview) return 0;
    return Variants[Side][Mode];
}

// Decides whether a move first opens the count dialog and which count it offers. The decision
// turns on how the move started and on which side the target grid is.
ZCCommerceItemWnd::FCountAsk ZCShopItemWnd::AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const {
    FCountAsk Ask;
    const SQWORD Chosen = GetChosenCount(Row);
    const UBOOL bChoosing = m_nMode == SHOPMODE_Buy || m_nMode == SHOPMODE_Preview;
    if (Via == VIA_DoubleClick) {
        // Buying and trying on ask for any stack's count; selling for a stack of two or more.
        Ask.bAsk = Row->IsStackable() && (bChoosing || Chosen > 1);
        Ask.CountValue = (INT)Chosen;
        return Ask;
    }
    // A stack moved into the player's grid while buying or trying on offers Row->Count, not the
    // chosen count.
    if (bChoosing && Target && Target->GetSide() == SIDE_Player) {
        // Into the purchase or the choice: any stack asks, offering the row's whole count.
        Ask.bAsk = Row->IsStackable();
        Ask.CountValue = Row->Count;
        return Ask;
    }
    // Covers every other move, such as selling or returning a row to the shop. Only a stack above
    // one asks, and only a drop sets bWholeStackOnDrop.
    Ask.bAsk = Row->IsStackable() && Chosen > 1;
    Ask.CountValue = (INT)Chosen;
    Ask.bWholeStackOnDrop = Via == VIA_Drop;
    return Ask;
}

// Only selling defers to the base's cut. When buying or trying on, Value passes unchanged, so a
// purchase may ask for more than a goods row holds; OnOKBtnClick catches that with IsStockEnough.
SQWORD ZCShopItemWnd::CutCount(ZCItem* Row, SQWORD Value) const {
    return m_nMode == SHOPMODE_Sell ? ZCCommerceItemWnd::CutCount(Row, Value) : Value;
}

// Returns false only when buying and the pair is the shop's side. A null pair counts as one that
// adds.
UBOOL ZCShopItemWnd::AddsTo(const ZCCommerceItemWnd* Pair) const {
    return !(m_nMode == SHOPMODE_Buy && Pair && Pair->GetSide() == SIDE_Other);
}

// Returns false only for the goods grid while buying, so rows dragged out of the goods stay there.
UBOOL ZCShopItemWnd::GivesUpRows() const { return !(m_nMode == SHOPMODE_Buy && m_nSide == SIDE_Other); }

// Turns unit weight x count into a signed change of the parent shop's weight gauge. Nothing
// happens without a ZCShopWnd parent, a gauge or a row. Example: unit weight 150 and count -3 give
// -450, which becomes ReduceWeight(450).
void ZCShopItemWnd::ChangePendingWeight(const ZCItem* Row, SQWORD Count) {
    ZCShopWnd* Shop = Cast<ZCShopWnd>(GetParentWnd());
    ZCInvenWeightWnd* Gauge = Shop ? Shop->GetWeightWnd() : nullptr;
    if (!Gauge || !Row) return;
    SQWORD Weight = 0;
    // An overflowing product is treated as 0, so the gauge does not change. The clamp keeps the
    // value inside INT before the negation.
    if (__builtin_mul_overflow((SQWORD)GetUnitWeight(Row), Count, &Weight)) Weight = 0;
    const INT Change = (INT)Clamp<SQWORD>(Weight, -0x7FFFFFFFLL, 0x7FFFFFFFLL);
    if (Change >= 0) Gauge->AddWeight(Change);
    else Gauge->ReduceWeight(-Change);
}

// New rows add weight only on the purchase side. In the try-on mode only merges add weight.
void ZCShopItemWnd::OnCopyAdded(ZCItem* Copy, SQWORD Count) {
    if (IsPurchaseSide()) ChangePendingWeight(Copy, Count);
}

void ZCShopItemWnd::OnMergedInto(ZCItem* Row, SQWORD Count) {
    if (IsPlayerSideChoosing()) ChangePendingWeight(Row, Count);
}

void ZCShopItemWnd::OnPartlyTaken(ZCItem* Row, SQWORD Count) {
    if (IsPlayerSideChoosing()) ChangePendingWeight(Row, -Count);
}

void ZCShopItemWnd::RemoveItemAt(INT Index) {
    guard(ZCShopItemWnd::RemoveItemAt);
    if (IsPurchaseSide())
        if (ZCItem* Row = GetItem(Index)) ChangePendingWeight(Row, -(SQWORD)(INT)GetChosenCount(Row));
    ZCCommerceItemWnd::RemoveItemAt(Index);
    unguard;
}

// Prefers the enabled and shown NPC shop, then the enabled and shown try-on window. The manor
// shop's window is taken without that check. Only the first one found recomputes its total.
void ZCShopItemWnd::AfterMove() {
    ZCShopWnd* Shop = ShopShownAt(CWND_Shop);
    if (!Shop) Shop = ShopShownAt(CWND_ShopPreview);
    if (!Shop) Shop = dynamic_cast<ZCShopWnd*>(ShopRootWnd(CWND_ManorShop));
    if (Shop) Shop->UpdateTotalPrice();
}

INT ZCShopItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCShopItemWnd::OnPaint);
    ZCItemWnd::OnPaint(Device);
    // Only the goods grid while buying gets the stock overlay. Every other grid is painted by the
    // base alone.
    if (!Device || m_nMode != SHOPMODE_Buy || m_nSide != SIDE_Other) return 1;
    // The goods' stock, in red at each cell's corner.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    // Treating fewer than one column as one keeps the division and modulo below from dividing by
    // zero.
    const INT Columns = m_nColumns < 1 ? 1 : m_nColumns;
    // First is the index of the top visible cell. Example: 5 columns and top row 2 give First 10,
    // so item 13 draws in visible row 0, column 3.
    const INT First = m_nTopRow * Columns;
    for (INT i = First < 0 ? 0 : First; i < m_Items.Num(); i++) {
        const INT Row = (i - First) / Columns, Column = (i - First) % Columns;
        // Items are laid out row by row, so once one falls below the last visible row, all later
        // ones do too.
        if (Row >= m_nRows) break;
        const ZCItem* Item = m_Items(i);
        // An unlimited row, with a count of 0 or less, shows no number.
        if (!Item || Item->Count <= 0) continue;
        const INT X = ITEMWND_PAINT_INSET + Column * (m_nCellWidth + m_nGapX);
        const INT Y = ITEMWND_PAINT_INSET + Row * (m_nCellHeight + m_nGapY);
        Device->DrawTextW(X, Y, STOCK_COLOR, *FString::Printf(TEXT("%d"), Item->Count));
    }
    // Resetting the clip and the origin keeps later painting from being cut or offset by this
    // grid's rectangle.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The NPC shop ---------------------------------------------------------------------------------

ZCShopWnd::ZCShopWnd() {}

ZCShopWnd::~ZCShopWnd() { ConditionalDestroy(); }

// Side is unused, so both grids are built alike.
ZCCommerceItemWnd* ZCShopWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    return new ZCShopItemWnd(GRID_COLUMNS, Rows, ShopMaxRows, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

// The NPC's grid goes above when buying or trying on, and the player's grid when selling. Any
// other mode gives -1.
INT ZCShopWnd::UpperSideOf(INT Mode) const {
    switch (Mode) {
        case SHOPMODE_Buy:
        case SHOPMODE_Preview: return ZCCommerceItemWnd::SIDE_Other;
        case SHOPMODE_Sell: return ZCCommerceItemWnd::SIDE_Player;
        default: return -1;
    }
}

const ZCCommerceWnd::FCommerceLabels* ZCShopWnd::GetLabels() const {
    // Indexing by the mode relies on buy being 0 and sell being 1. The try-on mode and any other
    // mode get no labels here.
    return m_nMode == SHOPMODE_Buy || m_nMode == SHOPMODE_Sell ? &ShopLabels[m_nMode] : nullptr;
}

void ZCShopWnd::Clear() {
    guard(ZCShopWnd::Clear);
    m_nListID = -1;
    m_nAdena = 0;
    m_TotalPrice = 0;
    ZCCommerceWnd::Clear();
    unguard;
}

INT ZCShopWnd::AddShopSideItem(const ZItemInfo& Info) { return m_pOtherGrid ? m_pOtherGrid->AddItem(Info) : 0; }

INT ZCShopWnd::AddPlayerSideItem(const ZItemInfo& Info) { return m_pPlayerGrid ? m_pPlayerGrid->AddItem(Info) : 0; }

// Sums the lower grid: the player's grid when buying or trying on, the shop-side grid when
// selling. Any other mode leaves the total at 0.
void ZCShopWnd::UpdateTotalPrice() {
    guard(ZCShopWnd::UpdateTotalPrice);
    m_TotalPrice = 0;
    if (m_nMode == SHOPMODE_Buy || m_nMode == SHOPMODE_Preview) {
        if (m_pPlayerGrid) m_TotalPrice = m_pPlayerGrid->SumPrices();
    } else if (m_nMode == SHOPMODE_Sell) {
        if (m_pOtherGrid) m_TotalPrice = m_pOtherGrid->SumPrices();
    }
    unguard;
}

void ZCShopWnd::ResetItemTexts() {
    guard(ZCShopWnd::ResetItemTexts);
    for (ZCCommerceItemWnd* Grid : {m_pOtherGrid, m_pPlayerGrid})
        if (Grid) Grid->ResetItemTexts();
    unguard;
}

// Missing grids pass. Each goods row with stock above 0 is compared with the whole demand for its
// class, so two goods rows of one class are each checked against the same sum. Example: stock 5
// against purchase rows of that class chosen 3 and 4 gives 7 > 5, so the purchase is refused.
UBOOL ZCShopWnd::IsStockEnough() const {
    if (!m_pOtherGrid || !m_pPlayerGrid) return 1;
    for (INT g = 0; g < m_pOtherGrid->GetItemNum(); g++) {
        ZCItem* Goods = m_pOtherGrid->GetItem(g);
        if (!Goods || Goods->Count <= 0) continue;
        SQWORD Wanted = 0;
        for (INT b = 0; b < m_pPlayerGrid->GetItemNum(); b++) {
            ZCItem* Row = m_pPlayerGrid->GetItem(b);
            if (!Row || Row->ClassID != Goods->ClassID) continue;
            Wanted += Row->IsStackable() ? (SQWORD)(INT)ZCCommerceItemWnd::GetChosenCount(Row) : 1;
        }
        if (Goods->Count < Wanted) return 0;
    }
    return 1;
}

// Each row pushes its optional server id, its class and its chosen count truncated to INT. Rows
// whose chosen count is 0 or less are left out.
void ZCShopWnd::PushRows(Q5ParamStack& Stack, const ZCCommerceItemWnd* Grid, UBOOL bServerID) {
    for (INT i = 0; Grid && i < Grid->GetItemNum(); i++) {
        ZCItem* Row = const_cast<ZCCommerceItemWnd*>(Grid)->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        if (!Row || Chosen <= 0) continue;
        if (bServerID) Stack.PushBack(Row->ServerID);
        Stack.PushBack(Row->ClassID);
        Stack.PushBack((INT)Chosen);
    }
}

// Either request carries the list id, the row count N, then each row's cells. Selling sends the
// shop-side grid, which lies below in that mode, and buying sends the player's grid. Any other
// mode sends nothing but still hides the window.
INT ZCShopWnd::OnOKBtnClick() {
    guard(ZCShopWnd::OnOKBtnClick);
    if (m_nMode == SHOPMODE_Sell) {
        const INT N = m_pOtherGrid ? m_pOtherGrid->CountChosenRows() : 0;
        // The stack is sized for three cells per row plus the list id and the count in front.
        Q5ParamStack Stack(ShopStackCells(N, 3, 2));
        Stack.PushBack(m_nListID);
        Stack.PushBack(N);
        PushRows(Stack, m_pOtherGrid, 1);
        if (GConsoleWnd) GConsoleWnd->RequestSellItem(&Stack);
    } else if (m_nMode == SHOPMODE_Buy) {
        if (!IsStockEnough()) {
            if (GConsoleWnd) {
                ZCDialogBoxInfo Info;
                Info.DialogID = STOCK_SHORT_DIALOG;
                Info.UseFirstDialog = 1;
                Info.SetSystemMessage(STOCK_SHORT_MESSAGE);
                GConsoleWnd->ShowDialogBox(Info);
            }
            // Returning before HideWindow keeps the window open with the purchase intact after the
            // shortfall notice.
            return 1;
        }
        const INT N = m_pPlayerGrid ? m_pPlayerGrid->CountChosenRows() : 0;
        Q5ParamStack Stack(ShopStackCells(N, 3, 2));
        Stack.PushBack(m_nListID);
        Stack.PushBack(N);
        PushRows(Stack, m_pPlayerGrid, 0);
        if (GConsoleWnd) GConsoleWnd->RequestBuyItem(&Stack);
    }
    HideWindow();
    return 1;
    unguard;
}

// ---- The try-on window ------------------------------------------------------------------------------

ZCShopPreviewWnd::ZCShopPreviewWnd() {}

ZCShopPreviewWnd::~ZCShopPreviewWnd() { ConditionalDestroy(); }

const ZCCommerceWnd::FCommerceLabels* ZCShopPreviewWnd::GetLabels() const {
    return m_nMode == SHOPMODE_Preview ? &ShopPreviewLabels : nullptr;
}

// The base's routing runs first. Only a message it left unhandled that is a general dialog answer
// reaches OnDialogMsg.
INT ZCShopPreviewWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCShopPreviewWnd::WindowProc);
    if (ZCShopWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL) return OnDialogMsg((INT)WParam, (INT)LParam) ? 1 : 0;
    return 0;
    unguard;
}

// Only opens the confirmation, named with this window as its owner. Sending happens in
// OnDialogMsg, and this path never hides the window.
INT ZCShopPreviewWnd::OnOKBtnClick() {
    guard(ZCShopPreviewWnd::OnOKBtnClick);
    if (m_nMode == SHOPMODE_Preview && m_pPlayerGrid && m_pPlayerGrid->GetItemNum() > 0 && GConsoleWnd) {
        ZCDialogBoxInfo Info;
        Info.DialogID = CONFIRM_DIALOG;
        Info.OwnerHandle = m_pHandle;
        Info.UseFirstDialog = 1;
        Info.SetSystemMessage(CONFIRM_MESSAGE);
        GConsoleWnd->ShowDialogBox(Info);
    }
    return 1;
    unguard;
}

// Value and DialogID are ignored, so any general answer in the preview mode sends the request. The
// stack holds the preview parameter, the list id, N, then one class id per row chosen above 0.
// Example: 3 chosen rows give 6 cells. N of 0 returns without hiding.
INT ZCShopPreviewWnd::OnDialogMsg(INT Value, INT DialogID) {
    guard(ZCShopPreviewWnd::OnDialogMsg);
    (void)Value;
    (void)DialogID;
    if (m_nMode == SHOPMODE_Preview) {
        const INT N = m_pPlayerGrid ? m_pPlayerGrid->CountChosenRows() : 0;
        if (N == 0) return 1;
        Q5ParamStack Stack(N + 3);
        Stack.PushBack(m_nPreviewParam);
        Stack.PushBack(m_nListID);
        Stack.PushBack(N);
        for (INT i = 0; i < m_pPlayerGrid->GetItemNum(); i++)
            if (ZCItem* Row = m_pPlayerGrid->GetItem(i))
                if (ZCCommerceItemWnd::GetChosenCount(Row) > 0) Stack.PushBack(Row->ClassID);
        if (GConsoleWnd) GConsoleWnd->RequestPreviewItem(&Stack);
    }
    HideWindow();
    return 1;
    unguard;
}
