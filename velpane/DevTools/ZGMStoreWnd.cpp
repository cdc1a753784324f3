// ZCGMStoreWnd and its grid: the game master's warehouse view (ZGMStoreWnd.h).
#include "ZGMStoreWnd.h"

#include "ZButton.h"

// Makes the player's warehouse window into a view of another character's warehouse. MakeGrid gives
// both sides a grid whose presses and clicks end without effect. OnCreate lets the warehouse build
// its parts, then fixes withdraw mode and disables the four buttons.
VELPANE_CONSOLE_WINDOW(ZCGMStoreWnd)

// ---- The grid -----------------------------------------------------------------------------------

ZCGMStoreItemWnd::ZCGMStoreItemWnd() {}

ZCGMStoreItemWnd::ZCGMStoreItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCGMStoreItemWnd::~ZCGMStoreItemWnd() { ConditionalDestroy(); }

INT ZCGMStoreItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCGMStoreItemWnd::OnLButtonUp);
    // ZCWnd's handler is called, not the commerce grid's, so a release never completes a move or
    // drop.
    ZCWnd::OnLButtonUp(WParam, LParam);
    SetPressed(0);
    // Resetting the click index to -1 leaves no cell marked as picked up for a later release.
    m_nClickIndex = -1;
    return 1;
    unguard;
}

INT ZCGMStoreItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    SetPressed(0);
    return 1;
}

INT ZCGMStoreItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    SetPressed(0);
    return 1;
}

// ---- The window ---------------------------------------------------------------------------------

ZCGMStoreWnd::ZCGMStoreWnd() {}

ZCGMStoreWnd::~ZCGMStoreWnd() { ConditionalDestroy(); }

ZCCommerceItemWnd* ZCGMStoreWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    // Side is ignored, so the storage side and the withdrawal side get the same read-only grid.
    return new ZCGMStoreItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

INT ZCGMStoreWnd::OnCreate() {
    guard(ZCGMStoreWnd::OnCreate);
    ZCStoreWnd::OnCreate();
    SetMode(STOREMODE_Withdraw);
    // A button the base window did not create is skipped.
    for (ZCButton* Button : {GetUpButton(), GetDownButton(), GetOKButton(), GetCancelButton()})
        if (Button) Button->SetEnable(0);
    return 1;
    unguard;
}
