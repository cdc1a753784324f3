// ZCStoreWnd, engine class "CStoreWnd": the warehouse. The player deposits items of the
// inventory (mode 0: the inventory's depositable items above, the deposit below) or
// withdraws stored ones (mode 1: the stored items above, the withdrawal below). Under the
// grids: the fee (30 per deposited row, only when depositing), the player's adena and a
// weight gauge whose pending part is the withdrawal's weight. OK sends the rows of the lower
// grid with their slot values (never the server id) and closes, also when nothing is chosen.
//
// Four storage types (1 to 4) retitle the window; over the storage's grid stands the count
// of stored rows against the capacity: the capacity the server set for type 1, 200 for types
// 2 and 3, nothing for type 4. Type and capacity survive closing.
//
// Its grids (ZCStoreItemWnd, engine class "CStoreItemWnd") hold 200 rows each, merge every
// stack by class, never move more than a row holds, and use count dialog 3.
//
// The game master's view of another character's warehouse is built on this window: it keeps
// the layout, the grids, the paint and the clearing, and turns the four buttons off
// (GetUpButton ... GetCancelButton); its rows come through AddStorageSideItem.
//
// Slots overridden: ZCStoreWnd 3 destructor, 72 ShowWindow, 85 Clear, OnOKBtnClick;
// ZCStoreItemWnd 3 destructor.
#pragma once

#include "ZCommerceWnd.h"
#include "ZConsole.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleShopViews.h"

class ZCStoreItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCStoreItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCStoreItemWnd();
    ZCStoreItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCStoreItemWnd() override;

protected:
    UClass* GetDropTargetClass() const override;
    // Withdrawing: a stored item taken out adds its weight, one put back takes it away.
    void OnMoved(ZCItem* Row, SQWORD Count) override;
    // The fee of the warehouse the in-game root holds.
    void AfterMove() override;
};

class ZCStoreWnd : public ZCCommerceWnd, public ZConsoleStoreView, public ZConsoleInventoryHolder,
                   public ZConsoleItemTextHolder, public ZConsoleShopValueWindow {
    DECLARE_CLASS(ZCStoreWnd, ZCWnd, 0, Velpane)
public:
    enum {
        MAX_ROWS = 200,
        FEE_PER_ROW = 30,
        CAPACITY_OF_OTHERS = 200,  // the capacity shown for types 2 and 3
        TYPE_CAPACITY_SET = 1,     // the type whose capacity the server sets
        TYPE_NO_CAPACITY = 4,      // the type that shows none
        FEE_LABEL = 135,
        CAPACITY_RIGHT_GAP = 10,
    };
    static constexpr DWORD CapacityColor = 0xFFB09B79;

    ZCStoreWnd();
    ~ZCStoreWnd() override;

    // The grids take their places for the mode, then the window shows.
    void ShowWindow() override;                   // 72
    // Adena and fee 0, both grids and the pending weight cleared; mode, type and capacity
    // stay.
    void Clear() override;                        // 85
    // Deposit in mode 0; withdraw otherwise (the mode becomes 1). The window closes.
    INT OnOKBtnClick() override;
    INT UpperSideOf(INT Mode) const override;

    // The mode is kept (and told to the grids); the grids move at the next ShowWindow.
    void SetMode(INT Mode) override;
    // Types 1-4 retitle the window (system strings 1216, 1217, 1218, 131).
    void SetStoreType(INT Type) override;
    INT GetStoreType() const { return m_nStoreType; }
    INT GetCapacity() const { return m_nCapacity; }
    INT GetFee() const { return m_nFee; }
    // 30 per row of the storage's grid while depositing, else 0.
    void UpdateFee();
    void AddWeight(INT Weight);
    void ReduceWeight(INT Weight);
    // "(stored/capacity)" of the type; empty for type 4.
    FString MakeCapacityText() const;
    ZCCommerceItemWnd* GetStorageGrid() const { return m_pOtherGrid; }
    ZCCommerceItemWnd* GetInventoryGrid() const { return m_pPlayerGrid; }

    // ---- ZConsoleStoreView ----
    void SetStoreMode(INT Mode) override { SetMode(Mode); }
    void SetStoreAdena(INT Adena) override { SetAdena(Adena); }
    INT AddInventorySideItem(const ZItemInfo& Info) override;
    INT AddStorageSideItem(const ZItemInfo& Info) override;
    // ---- ZConsoleInventoryHolder: a deposit lists the inventory's items itself ----
    UBOOL IsHoldingInventory() override { return m_nMode == STOREMODE_Deposit; }
    // ---- ZConsoleItemTextHolder ----
    void ResetItemTexts() override;
    // ---- ZConsoleShopValueWindow: the capacity of type 1 ----
    void SetShopWindowValue(INT Value) override { m_nCapacity = Value; }

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    const FCommerceLabels* GetLabels() const override;
    SQWORD GetAmount() const override { return m_nFee; }
    // The capacity text over the storage's grid.
    void PaintExtra(ZCGDevice* Device) override;

    INT m_nFee = 0;
    INT m_nStoreType = 0;
    INT m_nCapacity = 0;
};
