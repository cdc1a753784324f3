// ZCShopWnd, engine class "CShopWnd": the NPC shop. The player buys from the NPC's goods
// (mode 0) or sells to the NPC (mode 1): the server's list in the upper grid, the purchase
// or sale in the lower grid, the total price (64-bit, grouped by commas) and the player's
// adena under them, and a weight gauge whose pending part is what the purchase would add.
// OK sends the request of the mode and closes; a purchase that asks for more than a goods
// row has in stock is refused with message 1338 and the window stays open.
//
// ZCShopPreviewWnd, engine class "CShopPreviewWnd": the try-on window, an NPC shop fixed in
// mode 2: the offered items above, the chosen below; OK asks to confirm (dialog 71) and the
// confirmation sends the chosen items' classes.
//
// ZCShopItemWnd, engine class "CShopItemWnd": their grids. Side 0 holds the NPC's rows (the
// goods, the sale, the offered items), side 1 the player's. The mode x side rules, by the
// destination of a move:
//   mode  destination        added to the destination  taken from the source   pending weight
//   0     player (purchase)  merged / new row          nothing (goods stay)    + by merge and new row
//   0     shop (goods)       nothing                   kept rest / row goes    - by rest and row
//   1     either             merged / new row          kept rest / row goes    none
//   2     player (chosen)    merged / new row          kept rest / row goes    + by merge only
//   2     shop (offered)     merged / new row          kept rest / row goes    - by kept rest only
// A stock row in mode 0 shows its stock in red (an unlimited row, stock 0 or less, shows
// none).
//
// Slots overridden: ZCShopWnd 3 destructor, 72 ShowWindow (the base's), 85 Clear, 89 OnPaint
// (the base's, by its labels), OnOKBtnClick; ZCShopPreviewWnd WindowProc, OnOKBtnClick, added
// OnDialogMsg; ZCShopItemWnd 89 OnPaint.
#pragma once

#include "ZCommerceWnd.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleShopViews.h"

class ZCShopItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCShopItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum { STOCK_COLOR = 0xFFFF0000 };
    ZCShopItemWnd();
    ZCShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCShopItemWnd() override;

    INT OnPaint(ZCGDevice* Device) override;  // 89
    // The tooltip variant of a row by side and mode (7 and 4 buying, 8 selling, 7 and 4
    // trying on).
    static INT TooltipVariantOf(INT Side, INT Mode);

protected:
    INT GetTooltipVariant() const override { return TooltipVariantOf(m_nSide, m_nMode); }
    INT GetChangedRowVariant() const override { return GetTooltipVariant(); }
    INT GetCountDialogID() const override { return 2; }
    UClass* GetDropTargetClass() const override;
    FCountAsk AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const override;
    // Selling cuts an answer to the row's count; buying and trying on take it as entered.
    SQWORD CutCount(ZCItem* Row, SQWORD Value) const override;
    // Buying never changes the goods: a move back from the purchase adds nothing to them, a
    // move from them takes nothing away.
    UBOOL AddsTo(const ZCCommerceItemWnd* Pair) const override;
    UBOOL GivesUpRows() const override;
    void RemoveItemAt(INT Index) override;
    void OnMergedInto(ZCItem* Row, SQWORD Count) override;
    void OnCopyAdded(ZCItem* Copy, SQWORD Count) override;
    void OnPartlyTaken(ZCItem* Row, SQWORD Count) override;
    // The total of the shop shown: the NPC shop, else the try-on window, else the manor shop.
    void AfterMove() override;

private:
    // Whether this grid is the player's side of a purchase (mode 0) or also of a try-on (2).
    UBOOL IsPurchaseSide() const { return m_nSide == SIDE_Player && m_nMode == 0; }
    UBOOL IsPlayerSideChoosing() const { return m_nSide == SIDE_Player && (m_nMode == 0 || m_nMode == 2); }
    void ChangePendingWeight(const ZCItem* Row, SQWORD Count);
};

class ZCShopWnd : public ZCCommerceWnd, public ZConsoleShopView, public ZConsoleInventoryHolder,
                  public ZConsoleItemTextHolder {
    DECLARE_CLASS(ZCShopWnd, ZCWnd, 0, Velpane)
public:
    enum {
        STOCK_SHORT_DIALOG = 31,   // notice dialog of the stock shortfall
        STOCK_SHORT_MESSAGE = 1338,
    };
    ZCShopWnd();
    ~ZCShopWnd() override;

    // List id -1, adena and total 0, both grids and the pending weight cleared.
    void Clear() override;                        // 85
    // Buy or sell by the mode, then the window closes (cleared); nothing sent in another
    // mode. A purchase beyond a goods row's stock is refused (1338) and nothing closes.
    INT OnOKBtnClick() override;

    // The total: unit price x chosen count over the lower grid (the purchase, the try-on's
    // choice or the sale), 64-bit.
    virtual void UpdateTotalPrice();
    SQWORD GetTotalPrice() const { return m_TotalPrice; }
    INT GetListID() const { return m_nListID; }
    INT UpperSideOf(INT Mode) const override;

    // ---- ZConsoleShopView ----
    void SetShopMode(INT Mode) override { SetMode(Mode); }
    void SetListID(INT ListID) override { m_nListID = ListID; }
    void SetAdena(INT Adena) override { ZCCommerceWnd::SetAdena(Adena); }
    INT AddShopSideItem(const ZItemInfo& Info) override;
    INT AddPlayerSideItem(const ZItemInfo& Info) override;
    // ---- ZConsoleInventoryHolder: selling lists the inventory's items itself ----
    UBOOL IsHoldingInventory() override { return m_nMode == SHOPMODE_Sell; }
    // ---- ZConsoleItemTextHolder ----
    void ResetItemTexts() override;

    // The stock check of a purchase: every goods row with a stock (above 0) holds at least
    // what the purchase asks of its class (a stack's count, one per other row).
    UBOOL IsStockEnough() const;

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    const FCommerceLabels* GetLabels() const override;
    SQWORD GetAmount() const override { return m_TotalPrice; }
    // The rows a request sends: a purchase's class and count, a sale's server id, class and
    // count (the count's low 32 bits), for each row whose chosen count is above 0.
    static void PushRows(class Q5ParamStack& Stack, const ZCCommerceItemWnd* Grid, UBOOL bServerID);

    INT m_nListID = -1;
    SQWORD m_TotalPrice = 0;
};

class ZCShopPreviewWnd : public ZCShopWnd, public ZConsoleShopPreviewView {
    DECLARE_CLASS(ZCShopPreviewWnd, ZCShopWnd, 0, Velpane)
public:
    enum {
        CONFIRM_DIALOG = 71,
        CONFIRM_MESSAGE = 1157,
    };
    ZCShopPreviewWnd();
    ~ZCShopPreviewWnd() override;

    // The shop's routing, then the confirmation's answer (0xF0000003) to OnDialogMsg.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // With a choice in mode 2: the confirmation dialog. The window stays open.
    INT OnOKBtnClick() override;
    // Confirmed: the chosen classes are sent and the window closes; a choice without a row
    // above 0 sends nothing and stays.
    virtual INT OnDialogMsg(INT Value, INT DialogID);
    // Trying on never holds the inventory.
    UBOOL IsHoldingInventory() override { return 0; }

    // ---- ZConsoleShopPreviewView ----
    void SetPreviewParam(INT Value) override { m_nPreviewParam = Value; }
    INT GetPreviewParam() const { return m_nPreviewParam; }

protected:
    const FCommerceLabels* GetLabels() const override;

private:
    INT m_nPreviewParam = 0;
};
