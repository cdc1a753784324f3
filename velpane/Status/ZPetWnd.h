// The pet window and the summon window: the player's tamed pet or summoned creature, read
// afresh from the console's creature record (FQ5PetInfo) in every paint.
//
//   ZCPetWnd                   "CPetWnd"                 name and level, HP, MP, experience,
//                                                         food and weight gauges; three pages
//                                                         behind a tab row; the name button
//   ZCPetDetailStatusWnd       "CPetDetailStatusWnd"     the pet's twelve detail values
//   ZCPetActionWnd             "CPetActionWnd"           the pet's action icons
//   ZCPetInventoryWnd          "CPetInventoryWnd"        the page of the pet's item grid
//   ZCPetInvenItemWnd          "CPetInvenItemWnd"        the pet's items: use, reorder, take
//                                                         out to the player, put on the hot-bar
//   ZCSummonedWnd              "CSummonedWnd"            the summon: name, HP and MP, two pages
//   ZCSummonedDetailStatusWnd  "CSummonedDetailStatusWnd"
//   ZCSummonedActionWnd        "CSummonedActionWnd"
//
// The in-game root makes the two windows at one place (rows CWND_Pet, CWND_Summoned); the
// console's pet events fill the pet's inventory (ZConsolePetWindow). Both minimise to an icon
// without the framework's sound, and reopen where the icon was.
//
// Slots: ZCPetWnd 25, 37, 38, 72, 79, 81, 85, 89 and adds OnGiveNameBtnClick; the pages 37,
// 38, 89 (the inventory page 85 too); ZCPetInvenItemWnd 37, 85, 89, 95, 96, 97, 100, 111;
// ZCSummonedWnd 37, 38, 72, 73, 79, 85, 89.
#pragma once

#include "User.h"
#include "ZConsoleHudViews.h"
#include "ZInvenDropTargets.h"
#include "ZItemWnd.h"
#include "ZWnd.h"

class ZCActionItemWnd;
class ZCButton;
class ZCTabControl;
class UTexture;

// What the pet and summon windows share: the creature record's gauges and their numbers,
// read as the windows draw them, and the icon form.
struct FCreatureWnd {
    enum {
        GAUGE_SHORT = 85,   // HP, MP and weight
        GAUGE_LONG = 206,   // experience and food
    };
    // The experience gauge over the level's span, at most full (0 without a next level or a
    // span); the 64-bit values may be anything.
    static INT ExpWidth(const FQ5PetInfo& Info);
    // Percentages as "%.2f%%": 0 when the maximum (or the span) is 0 or less, where the share
    // has no meaning.
    static FLOAT Percent(INT Value, INT Max);
    static FLOAT ExpPercent(const FQ5PetInfo& Info);
    // The weight bar by load: 1 up to 50 %, 2 up to 66.66 %, 3 up to 80 %, else 4.
    static INT WeightBar(FLOAT LoadPercent);
    // Both windows' HP and MP gauges with their numbers, and the level-and-name line.
    static void PaintHPMP(ZCGDevice* Device, const FQ5PetInfo& Info, UTexture* HPBar, UTexture* MPBar);
    static void PaintNameLine(ZCGDevice* Device, const FQ5PetInfo& Info);
    // The whole texture stretched over the rectangle (nothing without a texture).
    static void DrawWhole(ZCGDevice* Device, UTexture* Tex, INT X, INT Y, INT W, INT H);
    // The region (0, 0, UL, VL) stretched over W x H; nothing for a width of 0 or less.
    static void DrawGauge(ZCGDevice* Device, UTexture* Tex, INT X, INT Y, INT W, INT H, INT UL, INT VL);
    // The icon form: the window goes, its icon comes (named, no sound); a window shown while
    // it is an icon takes the icon's place (bWasMinimized: the icon was shown before the
    // framework's show hid it).
    static void MinimizeToIcon(ZCWnd* Wnd, const TCHAR* IconTexture, INT NameIndex);
    static void RestoreFromIcon(ZCWnd* Wnd, UBOOL bWasMinimized);
};

// One detail page: its back over the page and the twelve values of the creature's record
// under their labels. A plain layer; each window's page is its own engine class.
class ZCCreatureDetailPage : public ZCWnd {
public:
    enum { ROWS = 6, ROW_STEP = 14, LEFT_LABEL_X = 17, LEFT_VALUE_X = 89, RIGHT_LABEL_X = 132, RIGHT_VALUE_X = 214 };
    static constexpr DWORD LabelColor = 0xFFA3A3A3;
    static constexpr DWORD ValueColor = 0xFFB09B79;
    INT OnCreate() override;
    INT OnPaint(ZCGDevice* Device) override;
    const FQ5PetInfo& GetCreature() const { return m_Creature; }

protected:
    virtual const TCHAR* GetBackName() const = 0;
    UTexture* m_pBackTexture = nullptr;
    FQ5PetInfo m_Creature;
};

// One action page: its back and the action grid of its category.
class ZCCreatureActionPage : public ZCWnd {
public:
    enum { GRID_X = 18, GRID_Y = 9, GRID_W = 219, GRID_H = 69, COLUMNS = 6, ROWS = 2, MAX_ACTIONS = 15, CELL = 32 };
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(ZCGDevice* Device) override;
    // The grid refilled with the category's actions.
    void AddItem();
    // The grid emptied.
    void ClearActions();
    ZCActionItemWnd* GetActionGrid() const { return m_pActionGrid; }

protected:
    virtual const TCHAR* GetBackName() const = 0;
    virtual INT GetCategory() const = 0;
    UTexture* m_pBackTexture = nullptr;
    ZCActionItemWnd* m_pActionGrid = nullptr;
};

class ZCPetDetailStatusWnd : public ZCCreatureDetailPage {
    DECLARE_CLASS(ZCPetDetailStatusWnd, ZCWnd, 0, Velpane)
public:
    ZCPetDetailStatusWnd() = default;
    ~ZCPetDetailStatusWnd() override;

protected:
    const TCHAR* GetBackName() const override;
};

class ZCPetActionWnd : public ZCCreatureActionPage {
    DECLARE_CLASS(ZCPetActionWnd, ZCWnd, 0, Velpane)
public:
    enum { CATEGORY = 3 };
    ZCPetActionWnd() = default;
    ~ZCPetActionWnd() override;

protected:
    const TCHAR* GetBackName() const override;
    INT GetCategory() const override { return CATEGORY; }
};

// The pet's item grid. The player's inventory and paper doll recognise it as the pet's
// inventory (ZItemPetInventoryTarget) and give items to the pet when they are dropped on it.
class ZCPetInvenItemWnd : public ZCItemWnd, public ZItemPetInventoryTarget {
    DECLARE_CLASS(ZCPetInvenItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum {
        FRAME_SIZE = 34,         // the selection frame and the outline around a cell
        EQUIPPED_MARK = 32,
        DIALOG_TAKE_OUT = 55,    // how many to take out of the pet's inventory
        MSG_TAKE_OUT = 72,
        SHORTCUT_ITEM = 1,       // the hot-bar's shortcut type of an item ...
        SHORTCUT_OWNER_PET = 2,  // ... and its owner, the pet's inventory
    };
    ZCPetInvenItemWnd();
    ZCPetInvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCPetInvenItemWnd() override;

    INT OnCreate() override;                                         // 37
    INT OnPaint(ZCGDevice* Device) override;                         // 89
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;          // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;        // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;    // 100
    // Refused (0) at the maximum count; else the item (its icon, "Default.BlackTexture" when
    // it does not load, and its inventory tooltip) is appended.
    INT AddItem(const ZItemInfo& Info) override;                     // 111
    using ZCItemWnd::AddItem;

    // The item of the record's server id takes the record's contents in place; 0 when the
    // grid has no such item.
    INT UpdateItem(const ZItemInfo& Info);
    UBOOL HasItem(INT ServerID) const;
    UBOOL HasItem(INT ServerID, INT& OutIndex) const;
    // Removes and frees the first item of that server id; 0 when none.
    INT DeleteItem(INT ServerID);
    ZCItem* FindItem(INT ServerID) const;
    // Takes the item at From out and puts it at To; To past the end appends it.
    void MoveItem(INT From, INT To);
    INT IsDropSuppressed() const { return m_bDropSuppressed; }

protected:
    // The release outside the grid, by the window under the point.
    void ReleaseOutside(ZCItem* Item, INT X, INT Y);
    void TakeOut(INT ServerID, INT Count);

    UTexture* m_pEquippedTexture = nullptr;
    UTexture* m_pOutlineTexture = nullptr;
    // After a double click: the release that follows does nothing (the press that follows
    // arms no drag: the item window's skip flag).
    INT m_bDropSuppressed = 0;
};

class ZCPetInventoryWnd : public ZCWnd {
    DECLARE_CLASS(ZCPetInventoryWnd, ZCWnd, 0, Velpane)
public:
    enum { GRID_X = 18, GRID_Y = 9, GRID_W = 235, GRID_H = 69, COLUMNS = 6, ROWS = 2, MAX_ITEMS = 160, CELL = 32,
           GAP_X = 5, GAP_Y = 3 };
    ZCPetInventoryWnd() = default;
    ~ZCPetInventoryWnd() override;
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    INT AddItem(const ZItemInfo& Info);
    // 1 add, 2 modify (when the grid has the item), 3 remove; other kinds nothing. 1.
    INT UpdateItem(INT ChangeKind, const ZItemInfo& Info);
    ZCItem* FindItem(INT ServerID) const;
    ZCPetInvenItemWnd* GetGrid() const { return m_pGrid; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCPetInvenItemWnd* m_pGrid = nullptr;
};

class ZCPetWnd : public ZCWnd, public ZConsolePetWindow {
    DECLARE_CLASS(ZCPetWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 0xFE001C,
        TAB_ID = 0xFE001B,
        NAMEBTN_ID = 0xFE001D,
        PAGE_Y = 138,
        PAGE_H = 91,
        DIALOG_NAME = 57,
        MSG_NAME = 535,
        ICON_NAME = 506,      // the minimised icon's name (system string)
    };
    ZCPetWnd() = default;
    ~ZCPetWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void MinimizeWindow() override;                                   // 79
    void SetWindowTitle(INT SystemStringIndex) override;              // 81
    using ZCWnd::SetWindowTitle;
    // Empties the pet's inventory.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Opens dialog 57 for the pet's name; 1.
    virtual INT OnGiveNameBtnClick();

    INT AddItem(const ZItemInfo& Info);
    INT UpdateItem(INT ChangeKind, const ZItemInfo& Info);

    // ---- ZConsolePetWindow ----
    void ShowNameBtn(INT bMayName) override;
    UBOOL HasPetInventory() override { return m_pInventoryPage != nullptr; }
    void ClearPetItems() override { Clear(); }
    INT AddPetItem(const ZItemInfo& Info) override { return AddItem(Info); }
    INT UpdatePetItem(INT ChangeKind, const ZItemInfo& Info) override { return UpdateItem(ChangeKind, Info); }
    ZCItem* FindPetItem(INT ServerID) override;

    const FQ5PetInfo& GetCreature() const { return m_Creature; }
    ZCPetDetailStatusWnd* GetDetailPage() const { return m_pDetailPage; }
    ZCPetActionWnd* GetActionPage() const { return m_pActionPage; }
    ZCPetInventoryWnd* GetInventoryPage() const { return m_pInventoryPage; }
    ZCTabControl* GetTabCtrl() const { return m_pTabCtrl; }
    ZCButton* GetNameButton() const { return m_pNameBtn; }
    INT MayName() const { return m_bMayName; }

private:
    UTexture* m_pBackTop = nullptr;
    UTexture* m_pBackBottom = nullptr;
    UTexture* m_pHPBar = nullptr;
    UTexture* m_pMPBar = nullptr;
    UTexture* m_pExpBar = nullptr;
    UTexture* m_pWeightBars[4] = {};
    UTexture* m_pFoodBar = nullptr;
    FQ5PetInfo m_Creature;
    ZCPetDetailStatusWnd* m_pDetailPage = nullptr;
    ZCPetActionWnd* m_pActionPage = nullptr;
    ZCPetInventoryWnd* m_pInventoryPage = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCButton* m_pNameBtn = nullptr;
    INT m_bMayName = 1;
};

class ZCSummonedDetailStatusWnd : public ZCCreatureDetailPage {
    DECLARE_CLASS(ZCSummonedDetailStatusWnd, ZCWnd, 0, Velpane)
public:
    ZCSummonedDetailStatusWnd() = default;
    ~ZCSummonedDetailStatusWnd() override;

protected:
    const TCHAR* GetBackName() const override;
};

class ZCSummonedActionWnd : public ZCCreatureActionPage {
    DECLARE_CLASS(ZCSummonedActionWnd, ZCWnd, 0, Velpane)
public:
    enum { CATEGORY = 4 };
    ZCSummonedActionWnd() = default;
    ~ZCSummonedActionWnd() override;

protected:
    const TCHAR* GetBackName() const override;
    INT GetCategory() const override { return CATEGORY; }
};

class ZCSummonedWnd : public ZCWnd {
    DECLARE_CLASS(ZCSummonedWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FRAME_ID = 0xFE001E, TAB_ID = 0xFE001B, PAGE_Y = 110, PAGE_H = 91, ICON_NAME = 505 };
    ZCSummonedWnd() = default;
    ~ZCSummonedWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // The action grid is refilled on every showing and emptied on every hiding.
    void ShowWindow() override;               // 72
    void HideWindow() override;               // 73
    void MinimizeWindow() override;           // 79
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    const FQ5PetInfo& GetCreature() const { return m_Creature; }
    ZCSummonedDetailStatusWnd* GetDetailPage() const { return m_pDetailPage; }
    ZCSummonedActionWnd* GetActionPage() const { return m_pActionPage; }
    ZCTabControl* GetTabCtrl() const { return m_pTabCtrl; }

private:
    UTexture* m_pBackTop = nullptr;
    UTexture* m_pBackBottom = nullptr;
    UTexture* m_pHPBar = nullptr;
    UTexture* m_pMPBar = nullptr;
    FQ5PetInfo m_Creature;
    ZCSummonedDetailStatusWnd* m_pDetailPage = nullptr;
    ZCSummonedActionWnd* m_pActionPage = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
};
