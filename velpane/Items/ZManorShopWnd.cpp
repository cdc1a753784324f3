// ZCManorShopWnd and its grid ZCManorShopItemWnd.
#include "ZManorShopWnd.h"

#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZItem.h"

VELPANE_CONSOLE_WINDOW(ZCManorShopWnd)

namespace {

constexpr INT ManorMaxRows = 160;

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCManorShopItemWnd::ZCManorShopItemWnd() {}

ZCManorShopItemWnd::ZCManorShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCManorShopItemWnd::~ZCManorShopItemWnd() { ConditionalDestroy(); }

UClass* ZCManorShopItemWnd::GetDropTargetClass() const { return ZCManorShopItemWnd::StaticClass(); }

INT ZCManorShopItemWnd::TooltipVariantOf(INT Side, INT Mode) {
    static const INT Variants[2][2] = {{5, 8}, {4, 8}};
    if (Side < SIDE_Other || Side > SIDE_Player || Mode < MANORMODE_Seed || Mode > MANORMODE_Crop) return 0;
    return Variants[Side][Mode];
}

ZCCommerceItemWnd::FCountAsk ZCManorShopItemWnd::AskForMove(ZCItem* Row, ECommerceVia Via,
                                                            const ZCCommerceItemWnd* Target) const {
    // Seeds going to the player's choice ask for any stack's count (a double click on any
    // seed row too); everything else for a stack of two or more. The dialog offers the row's
    // count, and a drop never takes a whole stack at once.
    FCountAsk Ask;
    const UBOOL bSeeds = m_nMode == MANORMODE_Seed;
    const UBOOL bAnyStack = Via == VIA_DoubleClick ? bSeeds : bSeeds && Target && Target->GetSide() == SIDE_Player;
    Ask.bAsk = Row->IsStackable() && (bAnyStack || GetChosenCount(Row) > 1);
    Ask.CountValue = Row->Count;
    return Ask;
}

void ZCManorShopItemWnd::AfterMove() {
    // The manor shop's own total, also while an NPC shop is shown beside it: a move here
    // changes nothing of the NPC shop's.
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    if (ZCManorShopWnd* Manor = Root ? dynamic_cast<ZCManorShopWnd*>(Root->GetWnd(CWND_ManorShop)) : nullptr)
        Manor->UpdateTotalPrice();
}

// ---- The window ---------------------------------------------------------------------------------

ZCManorShopWnd::ZCManorShopWnd() {}

ZCManorShopWnd::~ZCManorShopWnd() { ConditionalDestroy(); }

ZCCommerceItemWnd* ZCManorShopWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    return new ZCManorShopItemWnd(GRID_COLUMNS, Rows, ManorMaxRows, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

INT ZCManorShopWnd::UpperSideOf(INT Mode) const {
    switch (Mode) {
        case MANORMODE_Seed: return ZCCommerceItemWnd::SIDE_Other;
        case MANORMODE_Crop: return ZCCommerceItemWnd::SIDE_Player;
        default: return -1;
    }
}

void ZCManorShopWnd::Clear() {
    guard(ZCManorShopWnd::Clear);
    ZCShopWnd::Clear();
    m_nManorID = -1;
    unguard;
}

void ZCManorShopWnd::UpdateTotalPrice() {
    guard(ZCManorShopWnd::UpdateTotalPrice);
    m_TotalPrice = 0;
    if (ZCCommerceItemWnd* Lower = GetLowerGrid()) m_TotalPrice = Lower->SumPrices();
    unguard;
}

INT ZCManorShopWnd::OnOKBtnClick() {
    guard(ZCManorShopWnd::OnOKBtnClick);
    if (m_nMode == MANORMODE_Crop) {
        const INT N = m_pOtherGrid ? m_pOtherGrid->CountChosenRows() : 0;
        Q5ParamStack Stack(3 * N + 2);
        Stack.PushBack(m_nManorID);
        Stack.PushBack(N);
        PushRows(Stack, m_pOtherGrid, 1);
        if (GConsoleWnd) GConsoleWnd->RequestProcureCrop(&Stack);
    } else if (m_nMode == MANORMODE_Seed) {
        const INT N = m_pPlayerGrid ? m_pPlayerGrid->CountChosenRows() : 0;
        if (N > 0) {
            Q5ParamStack Stack(3 * N + 2);
            Stack.PushBack(m_nManorID);
            Stack.PushBack(N);
            PushRows(Stack, m_pPlayerGrid, 0);
            if (GConsoleWnd) GConsoleWnd->RequestBuySeed(&Stack);
        }
    }
    HideWindow();
    return 1;
    unguard;
}
