// ZCPrivateBuyWnd, engine class "CPrivateBuyWnd": the private buy store, twin of the sell
// store (ZCPrivateShopWnd) on the two-grid window, without package sale or weight gauge.
// Mode 1, the owner's set-up: the owner's inventory above is a catalogue; picking an item
// copies it, at a typed price and count, into the wanted list below (the catalogue never
// changes); a non-stackable item is wanted as one row per unit, at most 100, and replaces
// the rows of the same class and enchant level. OK sends the wanted list by class id.
// Mode 0, a visit: the store's wanted items above, each with the visitor's own count (the
// row is greyed and stays put when the visitor holds none) and the number still wanted;
// the visitor's sale below. A count moved is at most what the visitor holds and what the
// store still wants. OK sends the sale with the owner's id, after a confirmation when a
// row's price lies outside its band.
//
// Dialogs (the grid that holds the item owns each): 42 price -> 45 outside the band -> 43
// count; 43 count; 46 the visitor's OK outside the band (owned by the window); 44 the
// store's message. Answer handlers return as the sell store's do.
//
// Row words: Price the unit price, ItemValue19 the reference price, Reserved the wanted
// count, ItemValue12 the extra value the rows carry after the enchant level.
//
// What the buy store shares with the sell store (buttons, title, totals, OK, confirmation,
// message, cancel and quit; on the grids the price question, the band warning, the answers,
// the release and the double click) is ZCPrivateStoreWnd's (ZPrivateStoreWnd.h).
#pragma once

#include "ZPrivateStoreWnd.h"

class ZCPrivateBuyItemWnd : public ZCPrivateStoreItemWnd {
    DECLARE_CLASS(ZCPrivateBuyItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum { MOST_UNIT_ROWS = 100, MOST_OWNER_COUNT = 100000000 };

    ZCPrivateBuyItemWnd();
    ZCPrivateBuyItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCPrivateBuyItemWnd() override;

    INT OnPaint(ZCGDevice* Device) override;
    INT AddItem(const ZItemInfo& Info) override;
    using ZCItemWnd::AddItem;

    // Count of Item to the partner: 0 when the wanted list would pass its total limit.
    INT MoveBuyItem(ZCItem* Item, SQWORD Count);
    // The dialog answers (the price is ZCPrivateStoreItemWnd's).
    INT OnCountEntered(INT Count) override;
    INT OnPriceWarningAccepted() override;

    // A visitor cannot move a wanted item it does not hold.
    static UBOOL IsGreyed(const ZCItem* Row) { return Row && Row->Count < 1; }
    const FPrivateStoreKind& GetStoreKind() const override;

protected:
    UClass* GetDropTargetClass() const override;
    UBOOL AddsTo(const ZCCommerceItemWnd* Pair) const override;
    UBOOL GivesUpRows() const override;
    void OnMergedInto(ZCItem* Row, SQWORD Count) override;
    void OnCopyAdded(ZCItem* Copy, SQWORD Count) override;
    void OnPartlyTaken(ZCItem* Row, SQWORD Count) override;
    void DropRow(ZCItem* Row, ZCPrivateStoreItemWnd* Target) override;
    void DoubleClickRow(ZCItem* Row) override;
    void SetRowTooltip(ZCItem* Row);

    UTexture* m_pGreyTexture = nullptr;
};

class ZCPrivateBuyWnd : public ZCPrivateStoreWnd {
    DECLARE_CLASS(ZCPrivateBuyWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        BUY_TITLE = 1434,
    };

    ZCPrivateBuyWnd();
    ~ZCPrivateBuyWnd() override;

    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    // The owner's quit request, whatever the window shows; then hide.
    INT OnQuitBtnClick() override;
    // Dialog 46 confirmed: the sale goes without the band test.
    INT OnSaleConfirmed() { return OnVisitConfirmed(); }

    // ---- ZConsolePrivateStoreView ----
    // The owner's id; a visit's title names the owner.
    void SetStoreOwner(INT OwnerID) override;
    const FPrivateStoreKind& GetStoreKind() const override;

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    UBOOL HasWeightGauge() const override { return 0; }
    // The rows: the owner's id (visit only), the row count, then each row's server id (visit
    // only), class id, enchant level, extra value, count and price.
    UBOOL SendRows(UBOOL bTestBand) override;
};
