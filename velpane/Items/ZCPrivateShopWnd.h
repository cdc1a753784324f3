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
//
// What the sell store shares with the buy store (buttons, title, totals, OK, confirmation,
// message, cancel and quit; on the grids the price question, the band warning, the answers,
// the release and the double click) is ZCPrivateStoreWnd's (ZPrivateStoreWnd.h).
#pragma once

#include "ZPrivateStoreWnd.h"

class ZCCheckBox;

class ZCPrivateShopItemWnd : public ZCPrivateStoreItemWnd {
    DECLARE_CLASS(ZCPrivateShopItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCPrivateShopItemWnd();
    ZCPrivateShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCPrivateShopItemWnd() override;

    void RemoveItemAt(INT Index) override;

    // Count of Item (a row of this grid) to the partner: 0 when the store's list would pass
    // its total limit (nothing moves), else 1.
    INT MoveStoreItem(ZCItem* Item, SQWORD Count);
    // Package sale: every row of this grid to the partner, in order.
    void MoveAllItems();
    // The dialog answers (the price is ZCPrivateStoreItemWnd's).
    INT OnCountEntered(INT Count) override;
    INT OnPriceWarningAccepted() override;
    // The count question, with the chosen count for its all key when bWithCount.
    using ZCPrivateStoreItemWnd::AskCount;
    void AskCount(ZCItem* Row, UBOOL bWithCount);

    UBOOL IsVisitorPurchase() const { return m_nMode == PSTOREMODE_Visit && m_nSide == SIDE_Player; }
    const FPrivateStoreKind& GetStoreKind() const override;

protected:
    INT GetTooltipVariant() const override { return IsStoreGrid() ? 4 : 0; }
    INT GetChangedRowVariant() const override { return GetTooltipVariant(); }
    UClass* GetDropTargetClass() const override;
    // The visitor's purchase carries its weight on the gauge.
    void OnMergedInto(ZCItem* Row, SQWORD Count) override;
    void OnCopyAdded(ZCItem* Copy, SQWORD Count) override;
    void OnPartlyTaken(ZCItem* Row, SQWORD Count) override;
    void DropRow(ZCItem* Row, ZCPrivateStoreItemWnd* Target) override;
    void DoubleClickRow(ZCItem* Row) override;

    class ZCPrivateShopWnd* GetStore() const;
    // The whole stack at once (Alt held): CheckItemLimit, then the count answer.
    void MoveWholeStack(ZCItem* Row);
};

class ZCPrivateShopWnd : public ZCPrivateStoreWnd {
    DECLARE_CLASS(ZCPrivateShopWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        PACKAGE_ID = 496,
        PACKAGE_TITLE = 1198,
        SELL_TITLE = 1157,
    };
    static constexpr INT PackageX = 11, PackageY = 350, PackageW = 100, PackageH = 23;

    ZCPrivateShopWnd();
    ~ZCPrivateShopWnd() override;

    INT OnCreate() override;
    INT OnDestroy() override;
    // The package-sale check box is the owner's only.
    void ShowWindow() override;

    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    // The owner's quit: a shown set-up is quit (HideWindowWithPacket).
    INT OnQuitBtnClick() override;
    // Dialog 41 confirmed: the purchase goes without the band test.
    INT OnBuyConfirmed() { return OnVisitConfirmed(); }

    // ---- ZConsolePrivateStoreView ----
    void SetStoreOwner(INT OwnerID) override { m_nOwnerID = OwnerID; }
    // Set-up: the check box shows the flag; visit: the flag is kept and the title tells it.
    void SetPackageState(UBOOL bPackage) override;

    void UpdateVisitTitle();
    void AddWeight(INT Weight);
    void ReduceWeight(INT Weight);

    UBOOL IsPackageSale() const { return m_bPackage; }
    ZCCheckBox* GetPackageCheck() const { return m_pPackageCheck; }
    const FPrivateStoreKind& GetStoreKind() const override;

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    // The rows: the package-sale flag (set-up) or the owner's id (visit), the row count, then
    // each row's server id, count and price.
    UBOOL SendRows(UBOOL bTestBand) override;

    ZCCheckBox* m_pPackageCheck = nullptr;
    UBOOL m_bPackage = 0;
};
