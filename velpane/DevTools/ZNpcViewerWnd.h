// The NPC viewer of the pawn-viewer mode: a developer puts any NPC or monster of the game
// data into the world in place of the player's pawn (or beside it, or a pawn built from a
// mesh name), changes its movement and look values, plays its animations, and tries items
// on it.
//
//   ZCNpcViewrWnd                   "CNpcViewrWnd"  the viewer, 240 x 275 ("NPCVIEWER"): two
//                                   item pages (every weapon; the last search), the search
//                                   line, and the 19 character records (record 0 describes the
//                                   NPC viewed, its pawn link holds the NPC's pawn)
//   ZCNpcView_InvenItemWnd          one item page: a right click or double click on an item
//                                   puts it on the NPC's pawn or takes it off
//   ZCNpcView_CharacterSelectWnd    the character window, 350 x 630 ("NpcViewer"), a top-level
//                                   window of its own that the viewer owns, shows and hides:
//                                   the NPC list with its filters and search, the summons, the
//                                   values of the NPC's pawn and its animations
//   ZCNpcView_CharacterSelect_List  the NPC list (a ZCDebugWnd of 3010 rows, 20 shown); a row's
//                                   value is the NPC id; a double click spawns the NPC
//
// The NPC list's category filter: an NPC passes when it has no mesh, or when "NPC" is ticked
// and its mesh name holds "ysmerenpcs" or "ysmeredecos", or when "Monster" is ticked and it
// holds "ysmeremonsters" (case ignored).
//
// Slots replaced: ZCNpcViewrWnd destructor, 25, 37, 38, 72 ShowWindow, 73 HideWindow,
// 85 Clear, 89, then its own OnSearchBtnClick and OnSearchEditNotify. ZCNpcView_InvenItemWnd
// destructor, 94 OnMouseMove, 96 OnLButtonUp, 97 OnRButtonDown, 100 OnLButtonDblClick.
// ZCNpcView_CharacterSelectWnd destructor, 25, 37, 38, 89, then its handlers.
// ZCNpcView_CharacterSelect_List destructor, 37, 38, 89, 95 OnLButtonDown,
// 100 OnLButtonDblClick, 102 OnMouseWheel, 111 OnUpBtnClick, 112 OnDownBtnClick,
// 113 OnSliderBarMove.
#pragma once

#include "UnWorld.h"
#include "ZDebugWnd.h"
#include "ZInventoryWnd.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCCheckBox;
class ZCComboBox;
class ZCEditBox;
class ZCTabControl;
class ZCNpcViewrWnd;
class ZCNpcView_CharacterSelectWnd;
struct FQ5NpcModel;

class ZCNpcView_InvenItemWnd : public ZCInvenItemWnd {
    DECLARE_CLASS(ZCNpcView_InvenItemWnd, ZCInvenItemWnd, 0, Velpane)
public:
    ZCNpcView_InvenItemWnd();
    ZCNpcView_InvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCNpcView_InvenItemWnd() override;

    // Remembers the cell under the cursor; nothing else.
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;          // 94
    // The press ends: the items of a page are no inventory's, so they are neither moved in
    // the page nor dropped anywhere.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;          // 96
    // Puts the item under the cursor on the NPC's pawn, or takes it off (ZNpcViewerWnd.cpp).
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;        // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;    // 100

    INT GetHoverCell() const { return m_nCursorCell; }
    INT GetClickedCell() const { return m_nClickedCell; }

private:
    INT CellAt(LPARAM LParam) const;
    ZCNpcViewrWnd* Viewer() const;
    INT m_nCursorCell = -1;
    INT m_nClickedCell = -1;
};

class ZCNpcViewrWnd : public ZCWnd {
    DECLARE_CLASS(ZCNpcViewrWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 240,
        HEIGHT = 275,
        TAB_ID = 0xFE001A,
        SEARCH_EDIT_ID = 0xFD,
        SEARCH_BTN_ID = 0xFC,
        PAGE_COUNT = 2,
        PAGE_MAX_ITEMS = 80,
        RECORD_COUNT = 19,
    };
    enum EPage { PAGE_Weapons = 0, PAGE_Search = 1 };

    ZCNpcViewrWnd();
    ~ZCNpcViewrWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Lists, on the search page, every weapon or etc item whose name holds the search text
    // (case kept) and brings that page to the front. An empty search line changes nothing.
    virtual INT OnSearchBtnClick();
    // Enter in the search line (value 1) searches.
    virtual INT OnSearchEditNotify(INT Value);

    void AddItem(INT Page, const ZItemInfo& Info);
    // Every weapon of the game data onto the weapon page, in table order.
    void AddAllItem();
    // The NPC list of the character window (AddAllCharacter of the window).
    void AddAllCharacter();
    // The record of an item-data entry (an entry without a name gives an empty record); an
    // icon that does not load shows "Icon.NoImage".
    static void MakeItemInfo(const FQ5ItemData& Data, ZItemInfo& Out);

    User& GetRecord(INT Index) { return m_Records[Index]; }
    ZCNpcView_InvenItemWnd* GetPage(INT Page) const { return Page >= 0 && Page < PAGE_COUNT ? m_pPages[Page] : nullptr; }
    ZCNpcView_CharacterSelectWnd* GetCharacterWnd() const { return m_pCharacterWnd; }
    ZCTabControl* GetTabCtrl() const { return m_pTabCtrl; }
    ZCEditBox* GetSearchEdit() const { return m_pSearchEdit; }

private:
    ZCNpcView_InvenItemWnd* m_pPages[PAGE_COUNT] = {nullptr, nullptr};
    ZCNpcView_CharacterSelectWnd* m_pCharacterWnd = nullptr;  // owned, a top-level window
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCEditBox* m_pSearchEdit = nullptr;
    ZCButton* m_pSearchBtn = nullptr;
    UTexture* m_pQuestBackTexture = nullptr;
    UTexture* m_pOptionBackTexture = nullptr;
    User m_Records[RECORD_COUNT];
};

class ZCNpcView_CharacterSelect_List : public ZCDebugWnd {
    DECLARE_CLASS(ZCNpcView_CharacterSelect_List, ZCDebugWnd, 0, Velpane)
public:
    enum { LIST_MAX_ROWS = 3010, LIST_SHOW_ROWS = 20 };
    enum : DWORD { ROW_COLOR = 0xFFDCDCDC };

    ZCNpcView_CharacterSelect_List();
    ~ZCNpcView_CharacterSelect_List() override;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Selects the row; the character window shows the NPC's names.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    // Spawns the selected NPC in place of the player's pawn.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    INT OnUpBtnClick() override;                                      // 111
    INT OnDownBtnClick() override;                                    // 112
    INT OnSliderBarMove(INT Position) override;                       // 113

    // Every row shows its NPC's mesh name (set) or its name (clear).
    void ToggleNames(INT bMeshNames);
    void SetScrollRange(INT Rows, INT ShownRows);
    // The NPC of a row; null for no row.
    const FQ5NpcModel* GetRowEntry(INT Row) const;

private:
    ZCNpcView_CharacterSelectWnd* Owner() const;
};

class ZCNpcView_CharacterSelectWnd : public ZCWnd {
    DECLARE_CLASS(ZCNpcView_CharacterSelectWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 350,
        HEIGHT = 630,
        ANI_COMBO_ID = 0x1F05,
        MESHNAME_CHECK_ID = 0xFB,
        SEARCH_EDIT_ID = 0xF4,
        SEARCH_BTN_ID = 0xF5,
        SHOWALL_BTN_ID = 0xF6,
        SUMMON_BTN_ID = 0xFA,
        MESH_EDIT_ID = 0xFE,
        TEX_EDIT_ID = 0xFF,  // the four texture edits: 0xFF, 0x100, 0x101, 0x102
        SUMMON_HEIGHT_EDIT_ID = 0x103,
        SUMMON_RADIUS_EDIT_ID = 0x104,
        MESH_SUMMON_BTN_ID = 0x1100,
        SPEED_EDIT_ID = 0xF8,
        RATE_EDIT_ID = 0xF7,
        // The lower block's collision edits carry the ids of the mesh edit and the first
        // texture edit: Enter in either of those applies the values too.
        HEIGHT_EDIT_ID = 0xFE,
        RADIUS_EDIT_ID = 0xFF,
        SCALE_EDIT_ID = 0x1101,
        APPLY_BTN_ID = 0xF9,
        INFO_LINES = 5,
        INFO_LINE_CHARS = 255,
    };
    enum : DWORD { INFO_COLOR = 0xFFFFFF00, LABEL_COLOR = 0xFFDCDCDC };

    ZCNpcView_CharacterSelectWnd();
    ~ZCNpcView_CharacterSelectWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnSummonFromMeshBtnClick();
    // Lists the NPCs found by the search line: the NPC whose id the text is, or those whose
    // name (mesh name with the mesh-name box ticked) holds the text, case ignored.
    virtual INT OnNpcSearchBtnClick();
    virtual INT OnShowAllBtnClick();
    virtual INT OnApplyBtnClick();
    virtual INT OnMeshNameCheck();
    virtual INT OnSummonBtnClick();
    virtual INT OnNpcSearchEditNotify(INT Value);
    virtual INT OnValueEditNotify(INT Value);
    // Plays the animation of that combo entry on the player's pawn.
    INT OnAniNameCombo(INT Index);

    // Fills the list with every NPC that passes the filter (ZCNpcViewrWnd::AddAllCharacter).
    void FillList();
    // Whether an NPC with this mesh passes the category filter with the boxes as they are.
    UBOOL PassesFilter(const FString& MeshName) const;
    // What the row of an NPC shows: its mesh name with the mesh-name box ticked, else its name.
    FString RowText(const FQ5NpcModel& Entry) const;
    // The info lines of a chosen row.
    void ShowEntryInfo(const FQ5NpcModel& Entry);
    // The spawn of the selected NPC in place of the player's pawn (the list's double click).
    void SpawnSelected();
    // The pawn's values into the lower edits (collision and scale too when bAll) and its
    // animations into the combo.
    void ShowPawnValues(AQ5Pawn* Pawn, UBOOL bAll);

    const FString& GetInfoLine(INT Index) const { return m_InfoLines[Index]; }
    FLOAT GetAnimRate() const { return m_fAnimRate; }
    INT GetSpeed() const { return m_nSpeed; }
    ZCNpcView_CharacterSelect_List* GetList() const { return m_pList; }
    ZCComboBox* GetAniCombo() const { return m_pAniCombo; }
    ZCCheckBox* GetMeshNameCheck() const { return m_pMeshNameCheck; }
    ZCCheckBox* GetMonsterCheck() const { return m_pMonsterCheck; }
    ZCCheckBox* GetNpcCheck() const { return m_pNpcCheck; }
    // Edit boxes by their place: the search line, the mesh and texture edits (1-4), the mesh
    // summon's collision height and radius, then speed, rate, collision height, collision
    // radius and scale.
    enum EEdit {
        EDIT_Search,
        EDIT_Mesh,
        EDIT_Tex1,
        EDIT_Tex2,
        EDIT_Tex3,
        EDIT_Tex4,
        EDIT_SummonHeight,
        EDIT_SummonRadius,
        EDIT_Speed,
        EDIT_Rate,
        EDIT_Height,
        EDIT_Radius,
        EDIT_Scale,
        EDIT_Count
    };
    ZCEditBox* GetEdit(INT Edit) const { return Edit >= 0 && Edit < EDIT_Count ? m_pEdits[Edit] : nullptr; }

private:
    ZCNpcViewrWnd* Viewer() const;
    // Moves the NPC's pawn onto the ground again after its size changed.
    void DropAfterResize(AQ5Pawn* Pawn);

    ZCComboBox* m_pAniCombo = nullptr;
    ZCCheckBox* m_pMeshNameCheck = nullptr;
    ZCNpcView_CharacterSelect_List* m_pList = nullptr;
    ZCButton* m_pSearchBtn = nullptr;
    ZCButton* m_pShowAllBtn = nullptr;
    ZCButton* m_pSummonBtn = nullptr;
    ZCCheckBox* m_pMonsterCheck = nullptr;
    ZCCheckBox* m_pNpcCheck = nullptr;
    ZCButton* m_pMeshSummonBtn = nullptr;
    ZCButton* m_pApplyBtn = nullptr;
    ZCEditBox* m_pEdits[EDIT_Count] = {};
    FLOAT m_fAnimRate = 1.f;
    INT m_nSpeed = 0;
    FString m_InfoLines[INFO_LINES];
    UTexture* m_pTitleTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    ZCWndRef m_Viewer;  // the viewer that owns the window (its record 0)

    friend class ZCNpcViewrWnd;
};
