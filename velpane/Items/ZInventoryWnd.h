// ZCInventoryWnd, engine class "CInventoryWnd": the player's own items. One 256 x 401
// window that holds the paper doll (ZCEquipItemWnd), the main grid of carried items and, on a
// second tab, the quest grid (both ZCInvenItemWnd, engine class "CInvenItemWnd"), the adena
// sum, the count of items against the character's limit, the weight gauge, and the trash and
// recipe buttons. The in-game root makes it once (row CWND_Inventory); the console's item
// events fill it (ZConsoleInventoryView).
//
// Placement of an item by its record: equipped -> the paper doll; otherwise a quest item
// (kind 3) -> the quest grid; anything else -> the main grid. Changes:
//   1 add     equipped: onto the paper doll; else appended to its grid, and a main-grid item
//             then moves to the front (a new item is shown first)
//   2 modify  equipped and on the doll: replaced in place; equipped but not on the doll (just
//             put on): out of the main grid onto the doll. Not equipped and in its grid:
//             replaced in place; else (just taken off): off the doll, added as in 1
//   3 remove  from the doll or from its grid, by server id
//
// The order the player gives the main grid survives a log-out: ZInventoryItemOrder.cpp.
// Releasing a dragged item: ZInvenItemWnd.cpp (grid), ZEquipItemWnd.cpp (paper doll).
//
// Slots overridden: ZCInventoryWnd 3 destructor, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 73 HideWindow, 79 MinimizeWindow, 85 Clear, 89 OnPaint, IsRestoreBlocked;
// ZCInvenItemWnd 3 destructor, 89 OnPaint, 94 OnMouseMove, 96 OnLButtonUp, 97 OnRButtonDown,
// 100 OnLButtonDblClick, 111 AddItem.
#pragma once

#include "ZConsole.h"
#include "ZConsoleItemViews.h"
#include "ZItemWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCTabControl;
class ZCTextBox;
class ZCEquipItemWnd;
class ZCInvenWeightWnd;
class User;
class ZCInventoryWnd;

class ZCInvenItemWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCInvenItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum {
        OUTLINE_SELECT = 34,  // the outline and click frames drawn around a cell
        OUTLINE_NORMAL = 35,
        ADENA_CLASS_ID = 57,
    };
    ZCInvenItemWnd();
    ZCInvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCInvenItemWnd() override;

    INT OnCreate() override;                                         // 37
    INT OnPaint(ZCGDevice* Device) override;                         // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;          // 94
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;          // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;        // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;    // 100
    // Refused (0) at the maximum count; else the item (its icon, "Default.BlackTexture" when
    // missing, and its inventory tooltip) is appended.
    INT AddItem(const ZItemInfo& Info) override;                     // 111
    using ZCItemWnd::AddItem;

    INT RemoveItemByServerID(INT ServerID);
    // The item of that server id takes the record's contents in place; 0 when absent.
    INT UpdateItemInfo(const ZItemInfo& Info);
    UBOOL HasServerID(INT ServerID) const;
    UBOOL FindIndexByServerID(INT ServerID, INT& OutIndex) const;
    // The counts of every adena stack (class 57) added, in 64 bits: each stack is a 32-bit
    // count, and several of them need not fit one.
    SQWORD GetAdenaCount() const;
    // Takes the item at From out and puts it at To (the items between move up by one); the
    // selected and pressed indexes follow their items.
    void MoveItem(INT From, INT To);
    // The use of the item under the screen point: confirmed by its name (request 33), by its
    // own message (69), or straight away.
    void UseItemAt(INT X, INT Y);
    INT IsDoubleClicked() const { return m_bDblClicked; }

protected:
    // Where the release of a dragged item lands (steps in the .cpp).
    void ReleaseOutside(ZCItem* Item, INT X, INT Y);
    void ReleaseToWorld(ZCItem* Item);
    ZCInventoryWnd* GetInventoryParent() const;

    INT m_bDblClicked = 0;  // from a double click to the next release
    UTexture* m_pOutlineDownTexture = nullptr;
    UTexture* m_pOutlineTexture = nullptr;
};

class ZCInventoryWnd : public ZCWnd, public ZConsoleInventoryView, public ZConsolePaperDoll {
    DECLARE_CLASS(ZCInventoryWnd, ZCWnd, 0, Velpane)
public:
    enum {
        WIDTH = 256,
        HEIGHT = 401,
        GRID_MAX_ITEMS = 250,
        TAB_ID = 0xFE001A,
        FRAME_ID = 242,
        COUNT_TEXT_Y = 162,
        ICON_MENU_NAME = 195,   // the minimised icon's name (system string)
        ITEMORDER_NAME_BYTES = 512,  // the character name's code-page bytes, terminator included
    };
    static constexpr DWORD CountTextColor = 0xFFB09B79;

    ZCInventoryWnd();
    ~ZCInventoryWnd() override;

    INT OnCreate() override;                    // 37
    // The item order is kept, then the children go.
    INT OnDestroy() override;                   // 38
    // The current tab's grid shows again; a minimised window reopens where its icon was;
    // the recipe button follows the player's crafting value; the item order is read.
    void ShowWindow() override;                 // 72
    // The item order is kept when the main grid holds items.
    void HideWindow() override;                 // 73
    void MinimizeWindow() override;             // 79
    void Clear() override;                      // 85
    INT OnPaint(ZCGDevice* Device) override;    // 89
    // While a shop sells, a warehouse takes in or freight is sent, the icon does not reopen.
    INT IsRestoreBlocked() override;

    // ---- ZConsoleInventoryView ----
    void ClearItems() override { Clear(); }
    INT AddItem(const ZItemInfo& Info) override;
    INT UpdateItem(INT ChangeKind, const ZItemInfo& Info) override;
    void ApplyItemOrder() override;
    void ClearHennaSymbols() override;
    void AddHennaSymbol(const FQ5HennaData& Henna, INT bActive) override;
    // The paper doll, then the main grid (never the quest grid).
    ZCItem* FindItemByServerID(INT ServerID) override;
    UBOOL HasItemClassID(INT ClassID) override;
    // The paper doll, the main grid, then the quest grid; 0 when none.
    INT GetServerIDByClassID(INT ClassID) override;
    ZCItem* GetEquippedWeapon() override;
    void GetItemClassIDs(TArray<INT>& Out) override;
    void ResetItemTexts() override;
    // ---- ZConsolePaperDoll ----
    UBOOL IsWearingItemClass(INT ClassID) override;

    // ---- The item order (ZInventoryItemOrder.cpp) ----
    // Writes the main grid's class ids in display order to the character's file.
    void SaveItemOrder();
    // Reads the character's file into the list (nothing without a player record).
    void LoadItemOrder();
    // The file's name for a character and a server: "..\iwo\<scrambled name>_<server>.dat";
    // empty when the name does not convert into the code page's bytes.
    static FString MakeItemOrderFileName(const TCHAR* PlayerName, INT ServerNumber);
    // The name's bytes, each combined with a key byte (even and odd positions have their
    // own), written as unsigned decimal numbers joined without a separator.
    static FString ScrambleName(const char* Bytes);
    // The class ids of a file's bytes: little-endian 32-bit numbers, a short rest ignored.
    static void ReadItemOrder(const BYTE* Data, INT Size, TArray<INT>& Out);
    // Reorders Grid's items by Order (the worked rules in ZInventoryItemOrder.cpp).
    static void ApplyItemOrderTo(ZCItemWnd* Grid, const TArray<INT>& Order);
    const TArray<INT>& GetItemOrder() const { return m_ItemOrder; }
    const FString& GetItemOrderFileName() const { return m_ItemOrderFileName; }

    // ---- Other operations ----
    void MoveLastItemToFront();
    // The point (screen) lies on the trash / recipe button's rectangle, edges included.
    UBOOL IsOverTrash(INT X, INT Y) const;
    UBOOL IsOverRecipe(INT X, INT Y) const;
    // The items held: paper doll, main grid and quest grid together.
    INT GetHeldItemCount() const;
    // "(held/limit)" of the player's record.
    static FString MakeCountText(INT Held, INT Limit);

    ZCInvenItemWnd* GetMainGrid() const { return m_pMainGrid; }
    ZCInvenItemWnd* GetQuestGrid() const { return m_pQuestGrid; }
    ZCEquipItemWnd* GetEquipWnd() const { return m_pEquipWnd; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }
    ZCInvenWeightWnd* GetWeightWnd() const { return m_pWeightWnd; }
    ZCButton* GetTrashButton() const { return m_pTrashBtn; }
    ZCButton* GetRecipeButton() const { return m_pRecipeBtn; }
    ZCTextBox* GetAdenaBox() const { return m_pAdenaBox; }

    // The buttons' rectangles, relative to the window.
    static constexpr INT TrashX = 208, TrashY = 351, RecipeX = 14, RecipeY = 351, ButtonSize = 34;

private:
    User* GetPlayer() const;
    // The character the item order belongs to: its name and server, as a key.
    FString CurrentItemOrderOwner() const;

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pAdenaIcon = nullptr;
    UTexture* m_pWeightIcon = nullptr;
    ZCInvenItemWnd* m_pMainGrid = nullptr;
    ZCInvenItemWnd* m_pQuestGrid = nullptr;
    ZCEquipItemWnd* m_pEquipWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCInvenWeightWnd* m_pWeightWnd = nullptr;
    ZCButton* m_pTrashBtn = nullptr;
    ZCButton* m_pRecipeBtn = nullptr;
    ZCTextBox* m_pAdenaBox = nullptr;
    SQWORD m_LastAdena = -1;  // the adena the box shows
    // The item order: the file's name, whose items it is written for, and the list last
    // read or written.
    FString m_ItemOrderFileName;
    FString m_ItemOrderOwner;
    TArray<INT> m_ItemOrder;
};
