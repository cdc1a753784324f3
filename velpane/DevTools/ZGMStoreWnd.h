// ZCGMStoreWnd: the game master's view of another character's warehouse, 256 x 401. It is
// the player's warehouse window in withdraw mode (the stored items above, the grid below
// empty) with its four buttons disabled: nothing can be given out or put back.
//
// Its two grids (ZCGMStoreItemWnd) are read-only: a press, a double click or a right click
// ends and does nothing else, and neither they nor the player's warehouse grids accept a
// drop from the other (the stored items are another character's: moved into the player's own
// withdrawal, their slot values would be sent as the player's). The grid is the code's own,
// no engine class: the engine sees it as an item window (ZCItemWnd), never as a warehouse
// grid.
//
// The console's answer fills it (ZConsoleWnd::ShowGMStoreWnd clears it, sets withdraw
// mode and the adena and shows it; the stored items follow one by one as its storage side).
// The row CWND_GMStore makes it hidden; the panel's warehouse button toggles it.
//
// Slots overridden: ZCGMStoreWnd 3 destructor, 37 OnCreate (its paint is the warehouse's);
// ZCGMStoreItemWnd 3, 96 OnLButtonUp, 97 OnRButtonDown, 100 OnLButtonDblClick.
#pragma once

#include "ZStoreWnd.h"

class ZCGMStoreItemWnd : public ZCCommerceItemWnd {
public:
    ZCGMStoreItemWnd();
    ZCGMStoreItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCGMStoreItemWnd() override;

    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;        // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;      // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;  // 100
};

class ZCGMStoreWnd : public ZCStoreWnd {
    DECLARE_CLASS(ZCGMStoreWnd, ZCStoreWnd, 0, Velpane)
public:
    ZCGMStoreWnd();
    ~ZCGMStoreWnd() override;

    // The warehouse window's parts in withdraw mode, then up, down, OK and Cancel disabled.
    INT OnCreate() override;  // 37
    // Never: the player's own inventory stays free whatever this view shows (it starts in
    // the mode the player's warehouse deposits in until the answer comes, or for good when
    // none comes).
    UBOOL IsHoldingInventory() override { return 0; }

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
};
