// ZCPrivateShopWnd, engine class "CPrivateShopWnd": the private sell store, on the two-grid
// window. Mode 1 is the owner's set-up: the owner's sellable items above (the player grid),
// the store's list below, each row put up at a price typed into the general dialog; OK sends
// the list with the package-sale flag of its check box. Mode 0 is a visit: the store's
// offers above, the purchase below (with its pending weight); OK sends the purchase with the
// owner's id, after a confirmation when a row's price lies outside its price band. A visit
// to a package-sale store moves the whole list at once, whichever way.
//
// The dialog chain of a move (the grid that holds the item owns each dialog):
//   37 price (owner, towards the store)  -> 40 the price is outside the band  -> 38 count
//   38 count (a stack of two or more)
//   41 the visitor's OK with a price outside the band (owned by the window)
//   39 the store's message
// An answer handler returns 0 when it refused the answer (the general dialog then tells the
// player the amount was refused) and 1 otherwise; when it asked a further question, that
// question has replaced the answered one in the dialog, which therefore stays open.
//
// Control ids: 240 quit, 244 OK, 246 up, 247 down, 248 cancel (no control carries it), 249
// message, 496 package-sale check box.
#pragma once

#include "ZCommerceWnd.h"
#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZConsoleShopViews.h"

class ZCCheckBox;

class ZCPrivateShopItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCPrivateShopItemWnd, ZCCommerceItemWnd, 0, Velpane)
public:
    ZCPrivateShopItemWnd();
    ZCPrivateShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCPrivateShopItemWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;
    void RemoveItemAt(INT Index) override;

    // Count of Item (a row of this grid) to the partner: 0 when the store's list would pass
    // its total limit (nothing moves), else 1.
    INT MoveStoreItem(ZCItem* Item, SQWORD Count);
    // Package sale: every row of this grid to the partner, in order.
    void MoveAllItems();
    // The dialog answers.
    INT OnPriceEntered(INT Price);
    INT OnCountEntered(INT Count);
    INT OnPriceWarningAccepted();
    // The questions a move may ask, owned by this grid.
    void AskPrice(ZCItem* Row);
    void AskCount(ZCItem* Row, UBOOL bWithCount);

    UBOOL IsStoreGrid() const { return m_nSide == SIDE_Other; }
    UBOOL IsVisitorPurchase() const { return m_nMode == PSTOREMODE_Visit && m_nSide == SIDE_Player; }

protected:
    INT GetTooltipVariant() const override { return IsStoreGrid() ? 4 : 0; }
    INT GetChangedRowVariant() const override { return GetTooltipVariant(); }
    UClass* GetDropTargetClass() const override;
    // The visitor's purchase carries its weight on the gauge.
    void OnMergedInto(ZCItem* Row, SQWORD Count) override;
    void OnCopyAdded(ZCItem* Copy, SQWORD Count) override;
    void OnPartlyTaken(ZCItem* Row, SQWORD Count) override;
    void AfterMove() override;

    class ZCPrivateShopWnd* GetStore() const;
    UBOOL IsMoveAllOn() const;
    // The whole stack at once (Alt held): CheckItemLimit, then the count answer.
    void MoveWholeStack(ZCItem* Row);
};

class ZCPrivateShopWnd : public ZCCommerceWnd,
                         public ZConsolePrivateStoreView,
                         public ZConsoleShopValueWindow,
                         public ZConsoleItemTextHolder {
    DECLARE_CLASS(ZCPrivateShopWnd, ZCCommerceWnd, 0, Velpane)
public:
    enum : INT {
        QUIT_ID = 240,
        MESSAGE_ID = 249,
        PACKAGE_ID = 496,
        MESSAGE_TITLE = 384,
        QUIT_TITLE = 385,
        SETUP_OK_TITLE = 428,
        PACKAGE_TITLE = 1198,
        STORE_TITLE = 498,
        SELL_TITLE = 1157,
        MAX_ROWS = 160,
    };
    static constexpr INT QuitX = 10, MessageX = 87, ShopOKX = 164;
    static constexpr INT PackageX = 11, PackageY = 350, PackageW = 100, PackageH = 23;
    static constexpr DWORD CounterColor = 0xFFB09B79;

    ZCPrivateShopWnd();
    ~ZCPrivateShopWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    // Owner -1, adena and total 0, both grids and the pending weight emptied.
    void Clear() override;
    // The title bar's close: the owner's set-up is quit.
    void HideWindowWithPacket() override;
    INT UpperSideOf(INT Mode) const override;

    INT OnOKBtnClick() override;
    INT OnCancelBtnClick() override;
    INT OnCloseBtnClick() override { return OnCancelBtnClick(); }
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnMessageBtnClick();
    INT OnQuitBtnClick();
    // Dialog 41 confirmed: the purchase goes without the band test.
    INT OnBuyConfirmed();

    // ---- ZConsolePrivateStoreView ----
    void SetStoreMode(INT Mode) override { SetMode(Mode); }
    void SetStoreOwner(INT OwnerID) override { m_nOwnerID = OwnerID; }
    void SetStoreAdena(INT Adena) override { SetAdena(Adena); }
    // Set-up: the check box shows the flag; visit: the flag is kept and the title tells it.
    void SetPackageState(UBOOL bPackage) override;
    INT AddFirstListItem(const ZItemInfo& Info) override;
    INT AddStoreItem(const ZItemInfo& Info) override;
    // ---- ZConsoleShopValueWindow: the most rows a sale list may hold ----
    void SetShopWindowValue(INT Value) override { m_nMaxEntries = Value; }
    // ---- ZConsoleItemTextHolder ----
    void ResetItemTexts() override;

    void UpdateTotals();
    void UpdateVisitTitle();
    void AddWeight(INT Weight);
    void ReduceWeight(INT Weight);

    UBOOL IsPackageSale() const { return m_bPackage; }
    INT GetOwnerID() const { return m_nOwnerID; }
    SQWORD GetTotal() const { return m_Total; }
    INT GetMaxEntries() const { return m_nMaxEntries; }
    ZCCommerceItemWnd* GetStoreGrid() const { return m_pOtherGrid; }
    ZCCommerceItemWnd* GetPlayerGrid() const { return m_pPlayerGrid; }
    ZCCheckBox* GetPackageCheck() const { return m_pPackageCheck; }
    ZCButton* GetMessageButton() const { return m_pMessageBtn; }
    ZCButton* GetQuitButton() const { return m_pQuitBtn; }
    // "(rows/most)" over the store's list.
    FString MakeCounterText() const;

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    const FCommerceLabels* GetLabels() const override;
    SQWORD GetAmount() const override { return m_Total; }
    void PaintExtra(ZCGDevice* Device) override;
    // The request's rows: the store's list (set-up) or the purchase (visit). 0 when a row's
    // price lies outside its band and the band is tested.
    UBOOL SendRows(UBOOL bTestBand);

    ZCCheckBox* m_pPackageCheck = nullptr;
    ZCButton* m_pMessageBtn = nullptr;
    ZCButton* m_pQuitBtn = nullptr;
    UBOOL m_bPackage = 0;
    INT m_nOwnerID = -1;
    SQWORD m_Total = 0;
    INT m_nMaxEntries = 0;
};
