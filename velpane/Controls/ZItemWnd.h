// ZCItemWnd, engine class "CItemWnd": the grid of item slots every inventory-like window is
// built on. A scroll window that keeps a list of item objects (ZCItem, owned) and lays them
// out in a fixed number of columns, as many rows shown as configured and the scroll bar for
// the rest (one slider step is one row). It draws the icons with selection frames, shows
// the hovered item's tooltip, selects items, starts item drags, can open the general game
// dialog for the selected item, and raises the script events OnClickItem, OnDBClickItem,
// OnRClickItem and OnRDBClickItem with the window's name and the item index.
//
// Clicks: a press on an item selects it and sets the press flag (unless the one-shot skip
// flag is set, which it clears instead). The release raises OnClickItem when it comes over
// the item that the press in this grid landed on and the cursor never left that item in
// between:
//   press on item i, release on item i                 -> OnClickItem(i)
//   press on item i, move off it (a drag), release     -> nothing, wherever it ends
//   press elsewhere (another grid, an empty slot), release on item i -> nothing
// Right clicks and double clicks report the last left selection, not the slot under the
// mouse; a double click's own release is no second click.
//
// Drags: moving the mouse with the press flag set (and the focus) shows the item-drag
// cursor (the selected item's icon, with the move-all overlay while a whole stack moves)
// and locks it. No drag is registered with the console, so the root sends no drop messages
// for it: what a release after a drag does is for the windows built on this one, in their
// own release handlers while the press flag is still set.
//
// Slots: replaces 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 73 HideWindow, 85 Clear,
// 89 OnPaint, 90 OnPostPaint, 94 OnMouseMove, 95 OnLButtonDown, 96 OnLButtonUp,
// 98 OnRButtonUp, 100 OnLButtonDblClick, 101 OnRButtonDblClick, 102 OnMouseWheel,
// 108 OnUpBtnClick, 109 OnDownBtnClick, 110 OnSliderBarMove; adds 111 AddItem(ZItemInfo),
// 112 AddItem(FItemInfo), 113 SetItem, 114 GetSelectedItem, 115 GetItemPtr, 116 GetItem,
// 117 GetItemInfo, 118 SetSelectedTexture, 119 SetUnselectedTexture, 120 PopItemDlg,
// 121 UnpopItemDlg, 122 ClearSelect.
#pragma once

#include "ZScrollWnd.h"

class ZCItem;
struct ZItemInfo;
struct FItemInfo;
struct ZCDialogBoxInfo;

class ZCItemWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCItemWnd, ZCScrollWnd, 0, Velpane)
public:
    enum {
        ITEMWND_BAR_WIDTH = 16,      // the scroll bar width of item windows
        ITEMWND_PAINT_INSET = 1,     // the grid starts one pixel in from the window's corner
        ITEMWND_SELECT_SIZE = 34,    // the selection frame OnCreate sets
        ITEMWND_REPEAT_MS = 200,     // auto-repeat of the scroll buttons
        ITEMWND_PRESS_SOUND = 3,     // UI sound of a press on an item
        ITEMWND_DRAG_CURSOR = 4,     // the root's item-drag cursor, built from the dragged icon
    };

    // 5 columns, 5 rows, 32 x 32 cells, no gaps, no room for items (the engine's default
    // object; windows give their own sizes).
    ZCItemWnd();
    ZCItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    // The form the XML item-window definitions use.
    ZCItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellWidth, INT CellHeight, INT GapX, INT GapY);
    ~ZCItemWnd() override;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    // Closes the console's general dialogs this window opened, then hides.
    void HideWindow() override;                                       // 73
    // Deletes every item; no selection, no hover, top row and total rows 0.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The hovered item's tooltip.
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnRButtonUp(WPARAM WParam, LPARAM LParam) override;           // 98
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    INT OnRButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 101
    // One notch (120 in the signed high word of WParam) is one row.
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    INT OnUpBtnClick() override;                                      // 108
    INT OnDownBtnClick() override;                                    // 109
    // Top row = Position, as it comes. Returns 1.
    INT OnSliderBarMove(INT Position) override;                       // 110

    // Appends an item made from Info, its icon loaded by IconName ("Default.BlackTexture"
    // when missing) and its tooltip filled for the window's tooltip kind. 0 when the window
    // is full. Info itself is not changed.
    virtual INT AddItem(const ZItemInfo& Info);                       // 111
    virtual INT AddItem(const FItemInfo& Info);                       // 112
    // Replaces the item at Index (made as AddItem makes one); 0 outside the list.
    virtual INT SetItem(INT Index, const FItemInfo& Info);            // 113
    // GetItemInfo of the selected item; 0 when nothing is selected.
    virtual INT GetSelectedItem(FItemInfo& Out);                      // 114
    // The index of the item with that server id, INDEX_NONE when no item has it.
    INT FindIndexOfServerID(INT ServerID) const;
    // The item object at Index, null outside the list.
    virtual ZCItem* GetItemPtr(INT Index);                            // 115
    virtual ZCItem* GetItem(INT Index);                               // 116
    // The script form of the item at Index: 1, or 0 outside the list.
    virtual INT GetItemInfo(INT Index, FItemInfo& Out);               // 117
    // The frame drawn centred on selected / other items: 1 when the texture loads (texture
    // and size set), else 0 with the frame cleared.
    virtual INT SetSelectedTexture(const TCHAR* Name, INT Width, INT Height);    // 118
    virtual INT SetUnselectedTexture(const TCHAR* Name, INT Width, INT Height);  // 119
    // Opens the console's general game dialog with Info.
    virtual void PopItemDlg(ZCDialogBoxInfo Info);                    // 120
    // Takes back (clears and hides) the console's first general dialog when it is shown,
    // whichever window asked: 1, else 0.
    virtual INT UnpopItemDlg();                                       // 121
    // Clears every item's selected flag and the console's move-all state.
    virtual void ClearSelect();                                       // 122

    // The selected index, or -1 when it is no item.
    INT GetSelectedNum() const;
    INT GetItemNum() const { return m_Items.Num(); }
    // Rows shown at once (nothing is laid out again).
    void SetRow(INT Rows) { m_nRows = appWndClamp(Rows, 0, WND_MAX_PARTS); }
    // The slot index under the screen point, counted from the window's corner moved by
    // Offset; -1 outside the grid. Gaps belong to the cell on their left and above. The
    // index is not checked against the item count.
    INT GetItemIndexAt(ZCPoint Point, ZCPoint Offset) const;
    // Total rows from the item count; the last page kept full; slider range and position.
    void UpdateScrollBar();

    // ---- Read access ----
    INT GetColumns() const { return m_nColumns; }
    INT GetRows() const { return m_nRows; }
    INT GetTopRow() const { return m_nTopRow; }
    INT GetTotalRows() const { return m_nTotalRows; }
    INT GetMaxItem() const { return m_nMaxItem; }
    INT GetCellWidth() const { return m_nCellWidth; }
    INT GetCellHeight() const { return m_nCellHeight; }
    INT GetGapX() const { return m_nGapX; }
    INT GetGapY() const { return m_nGapY; }
    INT GetSelectedIndex() const { return m_nSelectedIndex; }
    INT GetHoverIndex() const { return m_nHoverIndex; }
    INT IsPressed() const { return m_bPressed; }
    INT IsDialogOpen() const { return m_bDialogOpen; }
    void SetPressed(INT bPressed) { m_bPressed = bPressed; }
    void SetSkipPress(INT bSkip) { m_bSkipPress = bSkip; }
    void SetTopRow(INT Row) { m_nTopRow = Row; }
    UTexture* GetSelectedTexture() const { return m_pSelectedTexture; }
    UTexture* GetUnselectedTexture() const { return m_pUnselectedTexture; }

protected:
    // 1 when Index names an item of the list.
    INT IsValidItem(INT Index) const;
    // The item made from Info for AddItem / SetItem (icon loaded, tooltip filled).
    ZCItem* MakeItem(const ZItemInfo& Info);
    // The item the game's own grids make from Info: its icon by IconName, the black texture
    // when that names none, and its tooltip of the given kind.
    ZCItem* MakeItemOfKind(const ZItemInfo& Info, INT TooltipKind);
    // Appends such an item: 0 when the window is full.
    INT AppendItemOfKind(const ZItemInfo& Info, INT TooltipKind);
    // Forgets the console's drag and move-all states that point at Item (it is going).
    void ReleaseConsoleRefs(ZCItem* Item);
    // The game's own grids keep their items by server id:
    // RemoveItemOfServerID deletes the item with that id (the selection and the hover follow
    // the items that move up) and UpdateItemOfServerID gives it Info's values, made as
    // MakeItemOfKind makes an item; each answers 0 when no item has the id.
    INT RemoveItemOfServerID(INT ServerID);
    INT UpdateItemOfServerID(const ZItemInfo& Info, INT TooltipKind);
    // While a whole stack is armed to move, the count that moves is drawn over its cell at
    // (X, Y): Shown is the item the grid shows as the one pressed (null when none is drawn).
    void DrawMovingStackCount(ZCGDevice* Device, ZCItem* Shown, INT X, INT Y);
    // Sets the slider to the top row.
    void SyncSlider();

public:
    // Fields, in the order the window record keeps them.
    UTexture* m_pBlackTexture = nullptr;
    UTexture* m_pClickTexture = nullptr;
    UTexture* m_pTooltipBackTexture = nullptr;
    UTexture* m_pSelectedTexture = nullptr;
    INT m_nSelectedTexWidth = 0;
    INT m_nSelectedTexHeight = 0;
    UTexture* m_pUnselectedTexture = nullptr;
    INT m_nUnselectedTexWidth = 0;
    INT m_nUnselectedTexHeight = 0;
    TArray<ZCItem*> m_Items;
    INT m_bPressed = 0;
    INT m_bSkipPress = 0;
    INT m_nColumns = 5;
    INT m_nRows = 5;
    INT m_nTopRow = 0;
    INT m_nTotalRows = 0;
    INT m_nMaxItem = 0;
    INT m_nCellWidth = 32;
    INT m_nCellHeight = 32;
    INT m_nGapX = 0;
    INT m_nGapY = 0;
    INT m_nSelectedIndex = -1;
    INT m_nHoverIndex = -1;
    INT m_bDialogOpen = 0;
    // The item a left press in this grid landed on while the cursor stays on it; -1 once
    // the cursor leaves it or the button comes up.
    INT m_nClickIndex = -1;
};
