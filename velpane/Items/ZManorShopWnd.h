// ZCManorShopWnd, engine class "CManorShopWnd": the manor shop, an NPC shop without a weight
// gauge in which the player buys seeds (mode 0) or sells crops (mode 1). Its grids
// (ZCManorShopItemWnd, engine class "CManorShopItemWnd") take rows out of the upper list in
// both modes and merge every stack by class; a count answer never moves more than the row
// holds. OK buys the chosen seeds (only when there are any) or sells the chosen crops (also
// none: the manor is told of an empty sale).
//
// The total is 64-bit, shown grouped by commas. While the NPC shop is shown as well, a move
// here recomputes the NPC shop's total and leaves the manor's as it was.
//
// Slots overridden: ZCManorShopWnd 3 destructor, 85 Clear, OnOKBtnClick, UpdateTotalPrice;
// ZCManorShopItemWnd 3 destructor (its press runs without the window's own press).
#pragma once

#include "ZShopWnd.h"

class ZCManorShopItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCManorShopItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCManorShopItemWnd();
    ZCManorShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCManorShopItemWnd() override;
    // The tooltip variant of a new row: 5 the manor's seeds, 4 the chosen seeds, 8 crops.
    static INT TooltipVariantOf(INT Side, INT Mode);

protected:
    INT GetTooltipVariant() const override { return TooltipVariantOf(m_nSide, m_nMode); }
    INT GetCountDialogID() const override { return 2; }
    UClass* GetDropTargetClass() const override;
    FCountAsk AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const override;
    UBOOL RunsWindowPress() const override { return 0; }
    void AfterMove() override;
};

class ZCManorShopWnd : public ZCShopWnd, public ZConsoleManorShopView {
    DECLARE_CLASS(ZCManorShopWnd, ZCShopWnd, 0, Velpane)
public:
    ZCManorShopWnd();
    ~ZCManorShopWnd() override;

    // Manor id -1, adena and total 0, both grids cleared.
    void Clear() override;                        // 85
    INT OnOKBtnClick() override;
    // Over the lower grid: the chosen seeds, or the crops chosen for sale.
    void UpdateTotalPrice() override;
    INT UpperSideOf(INT Mode) const override;
    // The manor shop never holds the inventory.
    UBOOL IsHoldingInventory() override { return 0; }

    // ---- ZConsoleManorShopView ----
    void SetManorID(INT ManorID) override { m_nManorID = ManorID; }
    INT GetManorID() const { return m_nManorID; }
    // The manor's seeds, the player's crops.
    INT AddSeedItem(const ZItemInfo& Info) { return AddShopSideItem(Info); }
    INT AddCropItem(const ZItemInfo& Info) { return AddPlayerSideItem(Info); }

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    UBOOL HasWeightGauge() const override { return 0; }

private:
    INT m_nManorID = -1;
};
