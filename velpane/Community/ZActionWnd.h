// The action window: the player's actions from the game data's action list as grids of icons.
//
//   ZCActionItem         "CActionItem"         one action as an item slot (action id and value)
//   ZCActionItemWnd      "CActionItemWnd"      one grid of one category: painting, hit test,
//                                              click, drag and the drop results
//   ZCActionItemListWnd  "CActionItemListWnd"  the action window's three grids and headings
//   ZCActionWnd          "CActionWnd"          the page: a background and the list window; it
//                                              refills its grids each time it is shown
//
// Grid categories and the action-list types they show:
//
//   | category | type | where                                         |
//   |----------|------|-----------------------------------------------|
//   | 0        | 1    | action window, first grid (system string 129) |
//   | 2        | 2    | action window, second grid (string 130)       |
//   | 1        | 3    | action window, third grid (string 204)        |
//   | 3        | 4    | pet action grid                               |
//   | 4        | 5    | summon action grid                            |
//
// A press and a release on the same icon run the action (the console's DoAction). After a
// drag the release binds the action to the hot-bar slot under it (ZConsoleShortcutSlot) or
// writes its chat command into the macro editor's command line under it
// (ZConsoleMacroEditor), whose line lights up while the drag is over it; a release anywhere
// else only deselects.
//
// Slots: ZCActionItemWnd replaces 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint,
// 90 OnPostPaint, 94 OnMouseMove, 95 OnLButtonDown, 96 OnLButtonUp and adds 109 HandleAction;
// ZCActionItemListWnd replaces 37, 38, 85, 89; ZCActionWnd replaces 37, 38, 72 ShowWindow,
// 85, 89.
#pragma once

#include "ZConsoleItemLanguage.h"
#include "ZItem.h"
#include "ZWnd.h"

class Q5ParamStack;
class ZCEditBox;
struct FQ5ActionData;

class ZCActionItem : public ZCItem {
    DECLARE_CLASS(ZCActionItem, ZCItem, 0, Velpane)
public:
    ZCActionItem() = default;
    // The item slot from Info; the action id from its class id word, the value from its kind
    // word.
    explicit ZCActionItem(const ZItemInfo& Info);

    INT GetActionID() const { return ActionID; }
    INT GetActionValue() const { return ActionValue; }

    INT ActionID = -1;
    INT ActionValue = -1;
};

// The grid categories (the constructor's first value).
enum EActionCategory {
    ACTIONCAT_Basic = 0,   // action-list type 1
    ACTIONCAT_Third = 1,   // type 3
    ACTIONCAT_Second = 2,  // type 2
    ACTIONCAT_Pet = 3,     // type 4
    ACTIONCAT_Summon = 4,  // type 5
};

// What a drop on a macro command line does (MakeMacroLineText).
enum EActionMacroDrop {
    ACTIONMACRO_Text,     // the line takes the text ("" for a negative id: the line is emptied)
    ACTIONMACRO_Refused,  // the action has no typed form: system message 1257 in the chat
    ACTIONMACRO_TooLong,  // the command is longer than a line holds: the line stays
};

class ZCActionItemWnd : public ZCWnd {
    DECLARE_CLASS(ZCActionItemWnd, ZCWnd, 0, Velpane)
public:
    enum {
        ACTIONWND_GAP_X = 5,           // pixels between icons in a row
        ACTIONWND_GAP_Y = 3,           // pixels between rows
        ACTIONWND_INSET = 1,           // the first icon's corner in the window
        ACTIONWND_OUTLINE = 34,        // the outline drawn around an icon
        ACTIONWND_PRESS_SOUND = 3,     // UI sound "itemsound.pickup"
        ACTIONWND_DRAG_CURSOR = 4,     // the root's item-drag cursor
        ACTIONWND_TOOLTIP_KIND = 8,    // the items' tooltip kind (action)
        ACTIONWND_SHORTCUT_TYPE = 3,   // the hot bar's shortcut type of an action
        ACTIONWND_MACRO_LINE_MAX = 32, // characters a macro command line takes
        ACTIONWND_MACRO_REFUSED_MSG = 1257,
    };
    // The engine's default object: category 0, 5 x 2, 15 items, 32-pixel icons.
    ZCActionItemWnd();
    ZCActionItemWnd(INT Category, INT Columns, INT Rows, INT MaxItems, INT IconSize);
    ~ZCActionItemWnd() override;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Destroys every item object.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    // Runs the selected action through the console (PK and Shift flags 0).
    virtual void HandleAction();                                      // 109

    // Clear, then fill by category (3 pets, 4 summons, 0-2 the basic lists; others nothing).
    void Initialize();
    // 1 when added, 0 at the maximum item count.
    INT AddItem(const ZItemInfo& Info);
    void AddBasicAction();
    void AddPetAction();
    void AddSummonAction();
    // One action record into an item record (icon loaded, "Default.BlackTexture" when it
    // does not load). A null record is an assertion.
    static void CopyItemInfo(const FQ5ActionData* Data, ZItemInfo& Info);
    // Whether an action-list type belongs to this grid.
    INT IsCategoryRight(INT Type) const;
    // The cell index under a screen point, -1 outside; a point on the right or bottom edge
    // counts to the last column or row. Not checked against the item count.
    INT GetPointedNum(INT X, INT Y) const;
    void SetCategory(INT Category) { m_nCategory = Category; }
    // Clears every item's selected mark.
    void ClearSelect();

    // ---- Drop results ----
    // The hot-bar registration of ActionID on slot ShortcutID: (3, slot, id) and then 1 for
    // ids 0-14 or 2 for ids 15-27.
    static void MakeShortcutRegStack(INT ShortcutID, INT ActionID, Q5ParamStack& Out);
    // The macro line text of ActionID: "/" and its command word; "" for a negative id.
    static INT MakeMacroLineText(INT ActionID, FString& Out);
    // The selected action bound to the hot-bar slot through the console; 0 when nothing is
    // selected or the console refused.
    INT DropOnShortcutSlot(INT ShortcutID);
    // The selected action written into a macro command line's edit box (or message 1257 in
    // the chat); the line's highlight goes off in every case. Returns EActionMacroDrop, or -1
    // when nothing is selected or there is no line.
    INT DropOnMacroLine(ZCEditBox* Line);

    // ---- Read access ----
    INT GetCategory() const { return m_nCategory; }
    INT GetItemNum() const { return m_Items.Num(); }
    ZCActionItem* GetItem(INT Index) const { return IsValidItem(Index) ? m_Items(Index) : nullptr; }
    INT GetSelectedIndex() const { return m_nSelectedIndex; }
    INT GetHoverIndex() const { return m_nHoverIndex; }
    INT IsPressed() const { return m_bPressed; }
    INT IsDragging() const { return m_bDragging; }
    INT GetColumns() const { return m_nColumns; }
    INT GetRows() const { return m_nRows; }
    INT GetMaxItems() const { return m_nMaxItems; }
    INT GetIconSize() const { return m_nIconSize; }

protected:
    INT IsValidItem(INT Index) const { return Index >= 0 && Index < m_Items.Num() && m_Items(Index); }
    void DestroyItems();
    ZCActionItem* SelectedItem() const { return GetItem(m_nSelectedIndex); }

public:
    // Fields, in the order the window record keeps them.
    TArray<ZCActionItem*> m_Items;  // owned
    INT m_nCategory = 0;
    UTexture* m_pOutlineDownTexture = nullptr;
    UTexture* m_pOutlineTexture = nullptr;
    INT m_bPressed = 0;
    INT m_bDragging = 0;
    INT m_nColumns = 5;
    INT m_nRows = 2;
    INT m_nMaxItems = 15;
    INT m_nIconSize = 32;
    INT m_nSelectedIndex = -1;
    INT m_nHoverIndex = -1;
};

class ZCActionItemListWnd : public ZCWnd {
    DECLARE_CLASS(ZCActionItemListWnd, ZCWnd, 0, Velpane)
public:
    enum { ACTIONLIST_GRIDS = 3 };
    ZCActionItemListWnd() = default;
    ~ZCActionItemListWnd() override;

    INT OnCreate() override;              // 37
    INT OnDestroy() override;             // 38
    void Clear() override;                // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Fills the three grids.
    void AddItem();
    ZCActionItemWnd* GetGrid(INT Index) const {
        return Index >= 0 && Index < ACTIONLIST_GRIDS ? m_pGrids[Index] : nullptr;
    }

    ZCActionItemWnd* m_pGrids[ACTIONLIST_GRIDS] = {nullptr, nullptr, nullptr};
};

class ZCActionWnd : public ZCWnd, public ZConsoleItemLanguage {
    DECLARE_CLASS(ZCActionWnd, ZCWnd, 0, Velpane)
public:
    enum { ACTIONWND_WIDTH = 256, ACTIONWND_HEIGHT = 335 };
    ZCActionWnd() = default;
    ~ZCActionWnd() override;

    INT OnCreate() override;              // 37
    INT OnDestroy() override;             // 38
    // Empties the grids, shows, fills them again: the actions available now.
    void ShowWindow() override;           // 72
    void Clear() override;                // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Names and icons again after a language change (the console asks the script-made page).
    void ResetItemLanguage() override;
    ZCActionItemListWnd* GetListWnd() const { return m_pListWnd; }

    UTexture* m_pBackTexture = nullptr;
    ZCActionItemListWnd* m_pListWnd = nullptr;
};
