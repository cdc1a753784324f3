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
#pragma once

#include "ZCommerceWnd.h"
#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZConsoleShopViews.h"

class ZCPrivateBuyItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCPrivateBuyItemWnd, ZCCommerceItemWnd, 0, Velpane)
public:
    enum { MOST_UNIT_ROWS = 100, MOST_OWNER_COUNT = 100000000 };

    ZCPrivateBuyItemWnd();
    ZCPrivateBuyItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCPrivateBuyItemWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;
    INT AddItem(const ZItemInfo& Info) override;
    using ZCItemWnd::AddItem;

    // Count of Item to the partner: 0 when the wanted list would pass its total limit.
    INT MoveBuyItem(ZCItem* Item, SQWORD Count);
    INT OnPriceEntered(INT Price);
    INT OnCountEntered(INT Count);
    INT OnPriceWarningAccepted();
    void AskPrice(ZCItem* Row);
    // Dialog 43 with the message and the count its all key enters.
    void AskCount(ZCItem* Row, INT Message, INT CountValue, UBOOL bClassID = 1);

    UBOOL IsStoreGrid() const { return m_nSide == SIDE_Other; }
    // A visitor cannot move a wanted item it does not hold.
    static UBOOL IsGreyed(const ZCItem* Row) { return Row && Row->Count < 1; }

protected:
    UClass* GetDropTargetClass() const override;
    UBOOL AddsTo(const ZCCommerceItemWnd* Pair) const override;
    UBOOL GivesUpRows() const override;
    void OnMergedInto(ZCItem* Row, SQWORD Count) override;
    void OnCopyAdded(ZCItem* Copy, SQWORD Count) override;
    void OnPartlyTaken(ZCItem* Row, SQWORD Count) override;
    void AfterMove() override;
    void SetRowTooltip(ZCItem* Row);
    class ZCPrivateBuyWnd* GetStore() const;
    UBOOL IsMoveAllOn() const;

    UTexture* m_pGreyTexture = nullptr;
};

class ZCPrivateBuyWnd : public ZCCommerceWnd,
                        public ZConsolePrivateStoreView,
                        public ZConsoleShopValueWindow,
                        public ZConsoleItemTextHolder {
    DECLARE_CLASS(ZCPrivateBuyWnd, ZCCommerceWnd, 0, Velpane)
public:
    enum : INT {
        QUIT_ID = 240,
        MESSAGE_ID = 249,
        MESSAGE_TITLE = 384,
        QUIT_TITLE = 385,
        SETUP_OK_TITLE = 428,
        STORE_TITLE = 498,
        BUY_TITLE = 1434,
        MAX_ROWS = 160,
    };
    static constexpr INT QuitX = 10, MessageX = 87, ShopOKX = 164;
    static constexpr DWORD CounterColor = 0xFFB09B79;

    ZCPrivateBuyWnd();
    ~ZCPrivateBuyWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    void HideWindowWithPacket() override;
    INT UpperSideOf(INT Mode) const override;

    INT OnOKBtnClick() override;
    INT OnCancelBtnClick() override;
    INT OnCloseBtnClick() override { return OnCancelBtnClick(); }
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnMessageBtnClick();
    INT OnQuitBtnClick();
    INT OnSaleConfirmed();

    // ---- ZConsolePrivateStoreView ----
    void SetStoreMode(INT Mode) override { SetMode(Mode); }
    // The owner's id; a visit's title names the owner.
    void SetStoreOwner(INT OwnerID) override;
    void SetStoreAdena(INT Adena) override { SetAdena(Adena); }
    INT AddFirstListItem(const ZItemInfo& Info) override;
    INT AddStoreItem(const ZItemInfo& Info) override;
    // ---- ZConsoleShopValueWindow: the most rows a wanted list may hold ----
    void SetShopWindowValue(INT Value) override { m_nMaxEntries = Value; }
    void ResetItemTexts() override;

    void UpdateTotals();
    INT GetOwnerID() const { return m_nOwnerID; }
    SQWORD GetTotal() const { return m_Total; }
    ZCCommerceItemWnd* GetStoreGrid() const { return m_pOtherGrid; }
    ZCCommerceItemWnd* GetPlayerGrid() const { return m_pPlayerGrid; }
    ZCButton* GetMessageButton() const { return m_pMessageBtn; }
    ZCButton* GetQuitButton() const { return m_pQuitBtn; }

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    UBOOL HasWeightGauge() const override { return 0; }
    const FCommerceLabels* GetLabels() const override;
    SQWORD GetAmount() const override { return m_Total; }
    void PaintExtra(ZCGDevice* Device) override;
    UBOOL SendRows(UBOOL bTestBand);

    ZCButton* m_pMessageBtn = nullptr;
    ZCButton* m_pQuitBtn = nullptr;
    INT m_nOwnerID = -1;
    SQWORD m_Total = 0;
    INT m_nMaxEntries = 0;
};
