// ZCGMInventoryWnd: the game master's inventory view of another character, 256 x 401. The
// player's inventory as a read-only copy: the paper doll (ZCGMEquipItemWnd), two item grids
// on two tabs (ZCGMInvenItemWnd: carried items, quest items), the adena sum and the count of
// items against the character's limit, under a title bar of its own (id 0xF0F00D). Clicks
// in its grids and on its paper doll end the press and do nothing else: nothing is used,
// moved, dropped or taken off.
//
// The server's answer fills it (ZConsoleGMViews.h): the list begins (everything goes, the
// item limit is kept), then item by item: an equipped item goes to the paper doll, a quest
// item (kind 3) to the second grid, any other to the first. A new paper-doll slot table
// empties the paper doll only.
//
// The paper doll places items by their body-part mask alone (the player's own paper doll
// compares item ids with the player's record, which says nothing of another character); the
// mask table is in the .cpp. Of two earrings (and two rings) the first takes the right cell,
// every later one the left: the masks are cut to one side as the items come.
//
// The row CWND_GMInventory makes it hidden; the panel's inventory button toggles it.
//
// Slots overridden: ZCGMInventoryWnd 3 destructor, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 85 Clear, 89 OnPaint; ZCGMEquipItemWnd 3, 96 OnLButtonUp, 97 OnRButtonDown,
// 100 OnLButtonDblClick, GetEquipSlotIndex, GetHennaFrameCount, IsSharedCellWeapon;
// ZCGMInvenItemWnd 3, 96 OnLButtonUp, 97 OnRButtonDown, 100 OnLButtonDblClick.
#pragma once

#include "ZConsoleGMViews.h"
#include "ZEquipItemWnd.h"
#include "ZInventoryWnd.h"

class ZCTabControl;

class ZCGMEquipItemWnd : public ZCEquipItemWnd {
    DECLARE_CLASS(ZCGMEquipItemWnd, ZCEquipItemWnd, 0, Velpane)
public:
    enum {
        EARRING_RIGHT = 0x4,  // cell 9
        EARRING_LEFT = 0x2,   // cell 8
        RING_RIGHT = 0x20,    // cell 14
        RING_LEFT = 0x10,     // cell 13
        HENNA_FRAMES = 3,     // the column always shows three frames
    };

    ZCGMEquipItemWnd();
    explicit ZCGMEquipItemWnd(INT CellSize);
    ~ZCGMEquipItemWnd() override;

    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;        // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;      // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;  // 100
    // The cell of a body-part mask (the table in the .cpp); -1 for a mask outside it.
    INT GetEquipSlotIndex(INT BodyPart, INT ServerID) override;
    INT GetHennaFrameCount() override { return HENNA_FRAMES; }
    // Only weapons of type 6 are drawn in cell 5 alone while the slot is shared.
    UBOOL IsSharedCellWeapon(INT WeaponType) override;

    // The paper doll's add with the earring and ring alternation: 0 at 15 items.
    INT AddItem(const ZItemInfo& Info);
    // The cell of a body-part mask.
    static INT SlotOfMask(INT BodyPart);
    // The earring and ring sides start over (a new list).
    void ResetSides() { m_bEarringPlaced = m_bRingPlaced = 0; }

private:
    UBOOL m_bEarringPlaced = 0;
    UBOOL m_bRingPlaced = 0;
};

class ZCGMInvenItemWnd : public ZCInvenItemWnd {
    DECLARE_CLASS(ZCGMInvenItemWnd, ZCInvenItemWnd, 0, Velpane)
public:
    ZCGMInvenItemWnd();
    ZCGMInvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCGMInvenItemWnd() override;

    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;        // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;      // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;  // 100
};

class ZCGMInventoryWnd : public ZCWnd, public ZConsoleGMInventoryView {
    DECLARE_CLASS(ZCGMInventoryWnd, ZCWnd, 0, Velpane)
public:
    enum {
        WIDTH = 256,
        HEIGHT = 401,
        FRAME_ID = 0xF0F00D,
        TAB_ID = 0xF0F00E,
        GRID_MAX_ITEMS = 160,
        QUEST_KIND = 3,
        COUNT_TEXT_Y = 162,
    };
    static constexpr DWORD AdenaColor = 0xFFDCDCDC;
    static constexpr DWORD CountColor = 0xFFB09B79;

    ZCGMInventoryWnd();
    ~ZCGMInventoryWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // The front tab's grid shows again, the other stays hidden.
    void ShowWindow() override;               // 72
    // The paper doll and both grids empty; the earring and ring sides start over.
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleGMInventoryView ----
    void BeginItemList(INT ItemLimit) override;
    // Equipped (its word not 0) -> the paper doll; else kind 3 -> the second grid; else the
    // first. 1 when placed.
    INT AddItem(const ZItemInfo& Info) override;
    void ClearEquipItems() override;

    // Everything held: the paper doll and both grids.
    INT GetHeldItemCount() const;
    INT GetItemLimit() const { return m_ItemLimit; }
    ZCGMInvenItemWnd* GetFirstGrid() const { return m_pFirstGrid; }
    ZCGMInvenItemWnd* GetSecondGrid() const { return m_pSecondGrid; }
    ZCGMEquipItemWnd* GetEquipWnd() const { return m_pEquipWnd; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }

private:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pAdenaIcon = nullptr;
    UTexture* m_pWeightIcon = nullptr;
    INT m_ItemLimit = 0;
    ZCGMInvenItemWnd* m_pFirstGrid = nullptr;
    ZCGMInvenItemWnd* m_pSecondGrid = nullptr;
    ZCGMEquipItemWnd* m_pEquipWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
};
