// ZCEquipItemWnd, engine class "CEquipItemWnd": the paper doll at the top of the inventory
// window. Fifteen cells in five columns and three rows show what the character wears; an
// item that takes several places (two-handed weapons, full armour, the hair accessory) is
// drawn over them from its part pictures. Beside the cells, a column of up to three henna
// frames (one per class step reached) holds the henna symbols (ZCHennaItem, engine class
// "CHennaItem"); an inactive symbol is drawn dimmed.
//
// The cell of an item comes from its body-part mask through the console (GetEquipSlotIndex):
// a cell 0-14, one of the multi-cell slots 15-18, 19 or -1 (held and counted, never drawn):
//   slot 15  cells 6 and 11          slot 17  cells 6, 11, 10 and 12
//   slot 16  cells 5 and 7           slot 18  cells 0 and 2
// A multi-cell item belongs to its first cell (5, 6, 6 or 0): only there can it be clicked,
// and there its selection frame is drawn; its other cells carry the dual-cap overlay.
// While an equipped item shares a slot (its record's slot-sharing flag), weapons of types 6
// and 10 are drawn in cell 5 alone.
//
// Unequipping (right click, double click, a drag into the inventory grid) sends the item's
// body-part bits; for earrings and rings the bits of the player's slot that holds this item
// (2 / 4, 0x10 / 0x20). A right click also stops the running macros.
//
// Slots overridden: 3 destructor, 37 OnCreate, 38 OnDestroy, 85 Clear,
// 89 OnPaint, 90 OnPostPaint, 94 OnMouseMove, 95 OnLButtonDown, 96 OnLButtonUp,
// 97 OnRButtonDown, 100 OnLButtonDblClick; added: GetEquipSlotIndex, GetHennaFrameCount,
// IsSharedCellWeapon.
#pragma once

#include "ZItem.h"
#include "ZWnd.h"

struct FQ5HennaData;
class ZCInventoryWnd;

class ZCHennaItem : public ZCItem {
    DECLARE_CLASS(ZCHennaItem, ZCItem, 0, Velpane)
public:
    ZCHennaItem() = default;
    ~ZCHennaItem() override;
    INT bActive = 0;  // 0: the symbol is drawn dimmed
    // Its place on the paper doll.
    INT X = 0, Y = 0;
    FLOAT Width = 0.f, Height = 0.f;
};

class ZCEquipItemWnd : public ZCWnd {
    DECLARE_CLASS(ZCEquipItemWnd, ZCWnd, 0, Velpane)
public:
    enum {
        COLUMNS = 5,
        ROWS = 3,
        CAPACITY = 15,
        SLOT_FIRST_MULTI = 15,  // slots 15-18 cover several cells
        SLOT_LAST_MULTI = 18,
        SLOT_HIDDEN = 19,       // held, never drawn
        HENNA_X = 216,          // a symbol's place: x, 8 + 27 x index, 24 x 24
        HENNA_Y = 8,
        HENNA_PITCH = 27,
        HENNA_SIZE = 24,
        HENNA_FRAME_X = 215,
        HENNA_FRAME_SIZE = 26,
        HENNA_TOOLTIP_PITCH = 26,
        SELECT_FRAME = 34,      // the selection frames around a cell
        OUTLINE_FRAME = 35,
        PRESS_SOUND = 3,
        DRAG_CURSOR = 4,
    };
    enum { WEAPON_SharedA = 6, WEAPON_SharedB = 10 };  // weapon types drawn in cell 5 while a slot is shared

    ZCEquipItemWnd();
    explicit ZCEquipItemWnd(INT CellSize);
    ~ZCEquipItemWnd() override;

    INT OnCreate() override;                                              // 37
    INT OnDestroy() override;                                             // 38
    // Destroys every equipped item (the henna symbols stay).
    void Clear() override;                                                // 85
    INT OnPaint(ZCGDevice* Device) override;                              // 89
    INT OnPostPaint(ZCGDevice* Device) override;                          // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;               // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;             // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;               // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;             // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;         // 100
    // The slot of an item (the console's table; -1 without a console).
    virtual INT GetEquipSlotIndex(INT BodyPart, INT ServerID);
    // How many henna frames the column shows: one per class step the player reached.
    virtual INT GetHennaFrameCount();
    // Whether a weapon of this type is drawn in cell 5 alone while the slot is shared
    // (types 6 and 10).
    virtual UBOOL IsSharedCellWeapon(INT WeaponType);

    // ---- Items ----
    // Refused (0) at 15 items; else the item with its five pictures and its tooltip.
    INT AddItem(const ZItemInfo& Info);
    // The item of that server id takes the record's contents (first picture only); 0 when absent.
    INT UpdateItemInfo(const ZItemInfo& Info);
    INT RemoveItemByServerID(INT ServerID);
    UBOOL HasServerID(INT ServerID) const;
    UBOOL FindIndexByServerID(INT ServerID, INT& OutIndex) const;
    UBOOL HasClassID(INT ClassID) const;
    // The enchant level of the first item of the class, 0 when none.
    INT GetEnchantCount(INT ClassID) const;
    INT GetItemNum() const { return m_Items.Num(); }
    ZCItem* GetItem(INT Index) const { return m_Items.IsValidIndex(Index) ? m_Items(Index) : nullptr; }
    void ClearAllSelection();

    // ---- Henna symbols ----
    void AddHennaSymbol(const FQ5HennaData& Henna, INT bActive);
    void DeleteHennaSymbols();
    INT GetHennaNum() const { return m_HennaSymbols.Num(); }
    ZCHennaItem* GetHennaSymbol(INT Index) const { return m_HennaSymbols.IsValidIndex(Index) ? m_HennaSymbols(Index) : nullptr; }

    // ---- Cells ----
    // The cell 0-14 under the screen point (edges included), -1 when none.
    INT GetCellAt(INT X, INT Y) const;
    INT GetHennaIndexAt(INT X, INT Y) const;
    // A cell's corner, relative to the paper doll.
    static INT CellX(INT Cell);
    static INT CellY(INT Cell);
    // The first cell of a slot (the multi-cell slots' own), -1 for a slot without one.
    static INT PrimaryCellOfSlot(INT Slot);
    // The item a click on the cell reaches: the first in array order belonging to it.
    ZCItem* GetItemOfCell(INT Cell);
    // The body-part bits the unequip request carries for the item.
    static INT GetUnequipMask(const ZCItem* Item, INT Slot, const class User* Player);
    // Sends the unequip request of the item.
    void UnequipItem(ZCItem* Item);

    INT GetSelectedIndex() const { return m_SelectedIndex; }
    INT GetClickedCell() const { return m_ClickedCell; }
    INT GetHoverCell() const { return m_HoverCell; }
    INT GetHoverHenna() const { return m_HoverHenna; }
    INT IsPressed() const { return m_bPressed; }
    UBOOL IsSlotShared() const { return m_bSlotShared; }

protected:
    // The press of OnLButtonDown ends: no drag follows.
    void EndPress() { m_bPressed = 0; }

private:
    ZCInventoryWnd* GetInventoryParent() const;
    void UpdateSlotSharing();
    void DrawSelectionFrame(ZCGDevice* Device, ZCItem* Item, INT X, INT Y);
    // One picture at a cell, cell size.
    void DrawAtCell(ZCGDevice* Device, UTexture* Tex, INT Cell);
    // Where the release of a dragged item lands (steps in the .cpp).
    void ReleaseOn(ZCItem* Item, INT X, INT Y);

    INT m_SelectedIndex = -1;
    INT m_bDblClicked = 0;
    TArray<ZCItem*> m_Items;              // owned, in the order the server sent them
    TArray<ZCHennaItem*> m_HennaSymbols;  // owned
    UTexture* m_pClickTexture = nullptr;
    UTexture* m_pOutlineDownTexture = nullptr;
    UTexture* m_pOutlineTexture = nullptr;
    UTexture* m_pDualCapTexture = nullptr;
    UTexture* m_pHennaMarkTexture = nullptr;
    UTexture* m_pDimTexture = nullptr;
    INT m_bPressed = 0;
    UBOOL m_bSlotShared = 0;
    INT m_CellSize = 32;
    INT m_ClickedCell = -1;
    INT m_HoverCell = -1;
    INT m_HoverHenna = -1;
    // The item the press reached, by its server id: the release acts on it, not on whatever
    // the clicked cell holds by then.
    UBOOL m_bPressedItem = 0;
    INT m_PressedServerID = 0;
};
