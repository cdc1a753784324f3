// The pawn viewer of the pawn-viewer mode: the main developer window, 290 x 599
// ("PAWNVIEWER"), from which test pawns of the 18 character types are dressed, animated and
// put to work in the world. It owns and lays out its companions:
//
//   ZCPawnViewrWnd                  "CPawnViewrWnd"  this window: eight item pages, each as an
//                                   icon grid or a text list ("GUI"), the three tool tabs,
//                                   the world controls, the map change, and the equipment
//                                   saved in Q5.ini
//   ZCPawnView_InvenItemWnd         "CPawnView_InvenItemWnd"  one page's icon grid: a right
//                                   click or double click equips; an item dragged out lands
//                                   in the world
//   ZCPawnView_InvenTextWnd         "CPawnView_InvenTextWnd"  one page's text list: a click
//                                   equips
//   the character panel, its animation list and the shortcut bar: ZPawnViewerPanels.h
//   the mix, hair and simulator tabs: ZPawnViewerTabs.h
//
// Pages: 0 chest armour (body parts 10, 15, 16), 1 legs (11), 2 gloves (9), 3 feet (12),
// 4 head (6), 5 weapons, 6 everything else (other armour included), 7 search results.
//
// Equipping, on the record of the current character type (EEquipSlot words):
//   body part   from a grid                                  from a text list
//   14          clears 7, 8; toggles 14                      the same
//   7, 8        clears 14; toggles its own                   the same
//   15          clears 11; toggles 10                        toggles 15
//   16          clears 11, 9, 12; toggles 10                 toggles 16
//   17          clears 18, 19; toggles 17                    toggles 17
//   18          clears 17, 19; toggles 18                    toggles 18
//   19          clears 18; toggles 17                        toggles 19
//   any other   toggles its own                              the same
// A toggled word that holds the item becomes 0, otherwise the item's class id; the record
// then dresses the player's pawn.
//
// Q5.ini, section Q5PawnViewer: ST_HEAD, ST_RHAND, ST_LHAND, ST_GLOVES, ST_CHEST, ST_LEGS,
// ST_FEET, ST_BACK, ST_RLHAND (item class ids, written by the save button, read by the load
// button; one set for whichever character type is current), and the shortcut bar's
// ShortcutCommand0-9 and ShortcutName0-9 (edited by hand).
//
// Slots: ZCPawnViewrWnd destructor, 25, 37, 72 ShowWindow, 73 HideWindow, 85 Clear, 89, then
// its own handlers in the order declared below. ZCPawnView_InvenItemWnd destructor, 25,
// 94 OnMouseMove, 96 OnLButtonUp, 97 OnRButtonDown, 100 OnLButtonDblClick.
// ZCPawnView_InvenTextWnd destructor, 25, 37, then OnInvenItemList.
#pragma once

#include "UnWorld.h"
#include "ZInventoryWnd.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCCheckBox;
class ZCComboBox;
class ZCEditBox;
class ZCItem;
class ZCListBox;
class ZCTabControl;
class ZCPawnViewrWnd;
class ZCPawnView_CharacterSelectWnd;
class ZCPawnView_ShortCutWnd;
class ZCPawnViewr_MixAnimWnd;
class ZCPawnViewr_HairChangeWnd;
class ZCPawnViewr_Simulator;
struct FQ5ItemData;

class ZCPawnView_InvenItemWnd : public ZCInvenItemWnd {
    DECLARE_CLASS(ZCPawnView_InvenItemWnd, ZCInvenItemWnd, 0, Velpane)
public:
    ZCPawnView_InvenItemWnd();
    // 7 columns, 4 rows shown, 80 items, 32-pixel cells, gaps of 1.
    ZCPawnView_InvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCPawnView_InvenItemWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The hovered cell follows the cursor; a press on an item shows it on the cursor.
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    // An item released outside the grid is put into the world at the point under the cursor.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;         // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100

private:
    INT CellAt(LPARAM LParam) const;
    ZCPawnViewrWnd* Viewer() const;
};

class ZCPawnView_InvenTextWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnView_InvenTextWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { LIST_ID = 245, LIST_MAX_ROWS = 3000, LIST_SHOW_ROWS = 11 };
    enum : DWORD { ROW_COLOR = 0xFFDCDCDC };

    ZCPawnView_InvenTextWnd();
    ~ZCPawnView_InvenTextWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    // Equips the item of the row clicked.
    virtual INT OnInvenItemList(INT Row);

    // A row of the item's name whose value is a new item object made from Info.
    void AddItem(const ZItemInfo& Info);
    ZCItem* GetRowItem(INT Row) const;
    ZCListBox* GetList() const { return m_pList; }

private:
    ZCPawnViewrWnd* Viewer() const;
    ZCListBox* m_pList = nullptr;
    TArray<ZCItem*> m_RowItems;  // the rows' items, owned (engine objects)
};

class ZCPawnViewrWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnViewrWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 290,
        HEIGHT = 599,
        FRAME_ID = 242,
        CLOSE_ID = 243,
        GUI_CHECK_ID = 244,
        FIND_BTN_ID = 258,
        RELOAD_BTN_ID = 259,
        WEAPONKIND_COMBO_ID = 276,
        WEAPONKIND_BTN_ID = 277,
        SEARCH_EDIT_ID = 278,
        SUMMON_BTN_ID = 279,
        ATTACKMODE_BTN_ID = 280,
        MAP_BTN_ID = 281,
        MAP_EDIT1_ID = 282,
        MAP_EDIT2_ID = 283,
        FACE_CHECK_ID = 284,
        TARGETHIT_BTN_ID = 285,
        SAVE_BTN_ID = 286,
        LOAD_BTN_ID = 287,
        ZOOM_CHECK_ID = 301,
        TOGGLE_BTN_ID = 0xFE0107,
        TIMESTOP_CHECK_ID = 0xFE0108,
        PAGE_TAB_ID = 0xFE001A,
        TOOL_TAB_ID = 0xFE002A,
        PAGE_COUNT = 8,
        PAGE_Search = 7,
        WEAPON_KINDS = 8,
        INFO_LINES = 3,
        INFO_LINE_CHARS = 255,
        MAP_NUMBER_MAX = 99,
    };
    enum EItemPage { PAGE_Chest, PAGE_Legs, PAGE_Gloves, PAGE_Feet, PAGE_Head, PAGE_Weapons, PAGE_Others };
    // Map tiles: a seamless world teleports to a tile's centre.
    enum { MAP_TILE_SIZE = 32768, MAP_TILE_X0 = 20, MAP_TILE_Y0 = 18, MAP_TELEPORT_Z = -1000 };
    static constexpr FLOAT ZoomUnlimited = 1000000.f, ZoomNormal = 250.f;
    // Time of day: the speed it runs at, and none while stopped.
    enum { TIME_RATIO_RUNNING = 6, TIME_RATIO_STOPPED = 0 };

    ZCPawnViewrWnd();
    ~ZCPawnViewrWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The character panel shows with the window; each tab control shows its front tab.
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    // Empties the icon grids of pages 0-6.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnCloseBtnClick();
    // Shows page Index as grid or list ("GUI"); 8 or more only hides the pages.
    virtual INT OnPageTab(INT Index);
    virtual INT OnViewModeChange();
    // Lists on page 7 (and on the current page, when theirs) the items whose name holds the
    // text (case kept) or whose class id it is; an empty text leaves both pages empty.
    virtual INT OnSearchBtnClick();
    virtual INT OnReloadBtnClick();
    // Equips the representative weapon of the kind chosen (none: the hands empty).
    virtual INT OnWeaponKindBtnClick();
    virtual INT OnSearchEditNotify(INT Value);
    virtual INT OnMapEditNotify(INT Value);
    // A second pawn of the current character type beside the player's.
    virtual INT OnSummonBtnClick();
    virtual INT OnAttackModeBtnClick();
    virtual INT OnTargetAttackedBtnClick();
    // Map X_Y from the two edits (0-99 each; a number above 99 changes nothing): the first
    // change since the program started opens "open XX_YY.unr", a later one in a seamless
    // world teleports to the tile's centre.
    virtual INT OnMapChangeBtnClick();
    virtual INT OnFaceRotation();
    virtual INT SaveEquipment();
    virtual INT LoadEquipment();
    virtual INT OnUnlimitedZoom();
    // The player takes over the target's pawn; the panels follow its character type.
    virtual INT OnToggleChangeBtnClick();
    // Stops the time of day where it is, or lets it run again.
    virtual INT OnTimeStop();

    // ---- Characters and items (ZPawnViewerItems.cpp) ----
    void AddAllCharacter();
    void AddAllItem();
    void AddItem(INT Page, const ZItemInfo& Info);
    // The record of an item-data entry (empty for an entry without a name); a missing icon
    // shows "Default.BlackTexture", and "Icon.NoImage" only when that is missing too.
    static void MakeItemInfo(const FQ5ItemData& Data, ZItemInfo& Out);
    // The page of an item; a weapon met first of its kind becomes that kind's representative.
    INT GetItemPage(const FQ5ItemData& Data);
    void HideAllPages();
    // Equips Item on the current record as a grid does (bFromGrid) or a text list does.
    void EquipItem(ZCItem* Item, UBOOL bFromGrid);

    // ---- What the companions read ----
    // The current character type (the panel's), -1 none; its record.
    INT GetCurrentIndex() const;
    User* GetCurrentRecord();
    User& GetRecord(INT Index) { return m_Records[Index]; }
    // The body type of the current character type (the character combo's value); -1 none.
    INT GetCurrentBodyType() const;
    INT GetCurrentPage() const { return m_nCurrentPage; }
    INT GetRepresentativeWeapon(INT Kind) const { return Kind >= 0 && Kind < WEAPON_KINDS ? m_RepWeapons[Kind] : -1; }
    const FString& GetInfoLine(INT Index) const { return m_InfoLines[Index]; }
    ZCPawnView_InvenItemWnd* GetPageGrid(INT Page) const { return Page >= 0 && Page < PAGE_COUNT ? m_pItemPages[Page] : nullptr; }
    ZCPawnView_InvenTextWnd* GetPageList(INT Page) const { return Page >= 0 && Page < PAGE_COUNT ? m_pTextPages[Page] : nullptr; }
    ZCPawnView_CharacterSelectWnd* GetCharacterWnd() const { return m_pCharacterWnd; }
    ZCPawnView_ShortCutWnd* GetShortcutWnd() const { return m_pShortcutWnd; }
    ZCPawnViewr_MixAnimWnd* GetMixTab() const { return m_pMixTab; }
    ZCPawnViewr_HairChangeWnd* GetHairTab() const { return m_pHairTab; }
    ZCPawnViewr_Simulator* GetSimulatorTab() const { return m_pSimulatorTab; }
    ZCTabControl* GetPageTabs() const { return m_pPageTabs; }
    ZCTabControl* GetToolTabs() const { return m_pToolTabs; }
    ZCCheckBox* GetGUICheck() const { return m_pGUICheck; }
    ZCCheckBox* GetFaceCheck() const { return m_pFaceCheck; }
    ZCCheckBox* GetZoomCheck() const { return m_pZoomCheck; }
    ZCCheckBox* GetTimeStopCheck() const { return m_pTimeStopCheck; }
    ZCComboBox* GetWeaponKindCombo() const { return m_pWeaponKindCombo; }
    ZCEditBox* GetSearchEdit() const { return m_pSearchEdit; }
    ZCEditBox* GetMapEdit(INT Index) const { return Index >= 0 && Index < 2 ? m_pMapEdits[Index] : nullptr; }
    // Whether a map has been opened since the program started.
    static UBOOL HasOpenedMap() { return GMapOpened; }
    static void ForgetOpenedMap() { GMapOpened = 0; }

private:
    friend class ZCPawnView_InvenItemWnd;
    friend class ZCPawnView_InvenTextWnd;
    // Which of the pages' two views shows.
    void ShowPageView(INT Page);
    // The first info line and the two after it: the mesh and texture names of an item for
    // the current body type.
    void ShowItemResources(INT ClassID);
    // Matches the character type of a pawn the player took over (OnToggleChangeBtnClick).
    INT FindCharacterType(AQ5Pawn* Pawn);
    static UBOOL GMapOpened;

    FString m_InfoLines[INFO_LINES];
    ZCPawnView_InvenItemWnd* m_pItemPages[PAGE_COUNT] = {};
    ZCPawnView_InvenTextWnd* m_pTextPages[PAGE_COUNT] = {};
    ZCPawnView_CharacterSelectWnd* m_pCharacterWnd = nullptr;  // owned, a top-level window
    ZCPawnView_ShortCutWnd* m_pShortcutWnd = nullptr;          // owned, a top-level window
    ZCPawnViewr_MixAnimWnd* m_pMixTab = nullptr;
    ZCPawnViewr_HairChangeWnd* m_pHairTab = nullptr;
    ZCPawnViewr_Simulator* m_pSimulatorTab = nullptr;
    UTexture* m_pQuestBackTexture = nullptr;
    UTexture* m_pOptionBackTexture = nullptr;
    ZCEditBox* m_pSearchEdit = nullptr;
    ZCEditBox* m_pMapEdits[2] = {};
    ZCTabControl* m_pPageTabs = nullptr;
    ZCTabControl* m_pToolTabs = nullptr;
    ZCCheckBox* m_pGUICheck = nullptr;
    ZCCheckBox* m_pFaceCheck = nullptr;
    ZCCheckBox* m_pZoomCheck = nullptr;
    ZCCheckBox* m_pTimeStopCheck = nullptr;
    User m_Records[18];
    INT m_nCurrentPage = 0;
    ZCComboBox* m_pWeaponKindCombo = nullptr;
    INT m_RepWeapons[WEAPON_KINDS] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
