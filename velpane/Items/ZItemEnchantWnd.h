// ZCItemEnchantWnd, engine class "CItemEnchantWnd": the choice of the item an enchant scroll
// is used on. When the server asks for it (the console's enchant choice event) the window
// opens with a grid (ZCItemEnchantItemWnd, engine class "CItemEnchantItemWnd") of copies of
// every enchantable item (kinds 0-2) of the inventory: the main grid's first, then the paper
// doll's; the quest grid is not read. OK sends the selected item and leaves the window open
// for the server's answer; Cancel withdraws the scroll (-1) and closes. Every close empties
// the grid. Nothing can be dragged out of its grid: a press only selects.
//
// Slots overridden: ZCItemEnchantWnd 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 73 HideWindow, 85 Clear, 89 OnPaint; added OnOK, OnCancel. ZCItemEnchantItemWnd
// 3 destructor, 95 OnLButtonDown.
#pragma once

#include "ZConsoleItemViews.h"
#include "ZItemWnd.h"
#include "ZWnd.h"

class ZCButton;

class ZCItemEnchantItemWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCItemEnchantItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCItemEnchantItemWnd();
    ZCItemEnchantItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCItemEnchantItemWnd() override;
    // Selects the item under the point; arms no drag.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    // Appends a copy of Item (the grid owns it).
    void AppendCopy(ZCItem* Item);
};

class ZCItemEnchantWnd : public ZCWnd, public ZConsoleEnchantView {
    DECLARE_CLASS(ZCItemEnchantWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        OK_ID = (INT)0xF0F012,
        CANCEL_ID = (INT)0xF0F013,
        TEXT_LINE = 1221,  // system string over the grid
        OK_TITLE = 140,
        CANCEL_TITLE = 141,
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCItemEnchantWnd();
    ~ZCItemEnchantWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The selected item to the server; nothing without a selection. The window stays.
    virtual INT OnOK();
    // The scroll withdrawn (-1), then the window hides.
    virtual INT OnCancel();

    // ---- ZConsoleEnchantView ----
    void LoadEnchantableItems() override;
    // Item kinds 0-2 (weapon, armour, jewellery) can be enchanted.
    static UBOOL IsEnchantable(const ZCItem* Item);

    ZCItemEnchantItemWnd* GetGrid() const { return m_pGrid; }
    ZCButton* GetOKButton() const { return m_pOKBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }

private:
    ZCItemEnchantItemWnd* m_pGrid = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
