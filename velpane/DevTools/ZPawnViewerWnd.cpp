// ZCPawnViewrWnd: making the pawn viewer and its companions, its pages' views, painting,
// the world controls, the map change and the equipment in Q5.ini (ZPawnViewerWnd.h). The
// item pages and the character types are in ZPawnViewerItems.cpp.
#include "ZPawnViewerWnd.h"

#include <cmath>

#include "GameData.h"
#include "UnConfig.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerTabs.h"
#include "ZTabControl.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

VELPANE_CONSOLE_WINDOW(ZCPawnViewrWnd)

UBOOL ZCPawnViewrWnd::GMapOpened = 0;

namespace {

// Section and file that SaveEquipment writes and LoadEquipment reads.
const TCHAR* const PawnViewerSection = TEXT("Q5PawnViewer");
const TCHAR* const PawnViewerIni = TEXT(".\\Q5.ini");

// The equipment words saved, with their keys.
struct FEquipKeyRow {
    INT Slot;
    const TCHAR* Key;
};
// Nine slots; each save writes all nine keys and each load reads all nine, in this order.
const FEquipKeyRow GEquipKeys[] = {
    {ST_HEAD, TEXT("ST_HEAD")},   {ST_RHAND, TEXT("ST_RHAND")}, {ST_LHAND, TEXT("ST_LHAND")},
    {ST_GLOVES, TEXT("ST_GLOVES")}, {ST_CHEST, TEXT("ST_CHEST")}, {ST_LEGS, TEXT("ST_LEGS")},
    {ST_FEET, TEXT("ST_FEET")},   {ST_BACK, TEXT("ST_BACK")},   {ST_RLHAND, TEXT("ST_RLHAND")},
};

// The page tabs: a system string, or a literal title where the index is -1.
struct FPageTabRow {
    INT Title;
    const TCHAR* Literal;
};
// Eight tabs in page order; a row with a literal title is added through ZCTabInfo, the others by
// system string index.
const FPageTabRow GPageTabs[ZCPawnViewrWnd::PAGE_COUNT] = {
    {38, nullptr}, {39, nullptr}, {37, nullptr}, {40, nullptr}, {230, nullptr}, {-1, TEXT("무기")}, {49, nullptr}, {-1, TEXT("검색")},
};
constexpr INT PageTabW = 27, PageTabH = 16, ToolTabW = 70, ToolTabH = 16;
const TCHAR* const ToolTabTitles[3] = {TEXT("조합스킬"), TEXT("헤어메쉬"), TEXT("스킬테스트")};
// Item pages: the grid and the text list, and the styles they are registered with (hidden:
// the page tab shows one of them).
constexpr INT PageGridX = 16, PageGridY = 319, PageGridW = 260, PageListW = 280, PageH = 140;
constexpr DWORD PageGridStyle = 49, PageListStyle = 17;
// Each grid: 7 columns by 4 rows, at most 80 items, 32-pixel cells with 1-pixel gaps.
constexpr INT PageGridColumns = 7, PageGridRows = 4, PageGridMax = 80, PageCellSize = 32, PageCellGap = 1;
// The companions' places and registration styles.
constexpr INT ToolTabX = 0, ToolTabY = 53, ToolTabWndW = 290, ToolTabWndH = 236;
constexpr INT PanelX = 10, PanelY = 54;
constexpr DWORD PanelStyle = 10, ShortcutStyle = 0x4002;
// Combo entries by position: there is no kind 6, so entry 6 is kind 7, the one place where
// position and kind number differ.
const TCHAR* const WeaponKindEntries[] = {TEXT("0(HAND)"), TEXT("1(1HS)"), TEXT("2(2HS)"), TEXT("3(DUAL)"),
                                          TEXT("4(POLE)"), TEXT("5(BOW)"), TEXT("7(DUALFIST)")};
constexpr DWORD PawnInfoColor = 0xFFFFFF00, PawnLabelColor = 0xFFDCDCDC;

// The buttons below the pages: id, place, and a literal title or a system string.
struct FPawnButtonRow {
    INT ID;
    INT X, Y, W;
    const TCHAR* Literal;
    INT Title;
};
// Buttons are made in this order; a non-null Literal names a button, else Title is a system string
// index.
const FPawnButtonRow GPawnButtons[] = {
    {ZCPawnViewrWnd::WEAPONKIND_BTN_ID, 85, 555, 32, nullptr, 443},
    {ZCPawnViewrWnd::SAVE_BTN_ID, 127, 555, 32, TEXT("저장"), -1},
    {ZCPawnViewrWnd::LOAD_BTN_ID, 169, 555, 50, TEXT("불러오기"), -1},
    {ZCPawnViewrWnd::FIND_BTN_ID, 80, 535, 32, TEXT("찾기"), -1},
    {ZCPawnViewrWnd::RELOAD_BTN_ID, 122, 535, 50, nullptr, 422},
    {ZCPawnViewrWnd::SUMMON_BTN_ID, 10, 515, 32, TEXT("소환"), -1},
    {ZCPawnViewrWnd::ATTACKMODE_BTN_ID, 50, 515, 50, TEXT("공격모드"), -1},
    {ZCPawnViewrWnd::TARGETHIT_BTN_ID, 108, 515, 50, TEXT("타겟피격"), -1},
    {ZCPawnViewrWnd::TOGGLE_BTN_ID, 166, 515, 50, TEXT("토글변환"), -1},
    {ZCPawnViewrWnd::MAP_BTN_ID, 95, 575, 38, TEXT("맵변경"), -1},
};

// Check boxes are 16 high and shown as soon as they are adopted; bChecked sets the starting state.
ZCCheckBox* AddCheck(ZCWnd* Parent, INT ID, const TCHAR* Title, INT bChecked, INT X, INT Y, INT W) {
    ZCCheckBox* Check = new ZCCheckBox(Title, bChecked, 0, 0);
    Check->SetControlID(ID);
    Check->SetPosition(X, Y, W, 16, 0, 0, 3);
    return Parent->AdoptChild(Check, ZWS_SHOW);
}

// All three tool tabs share one rectangle, (0, 53) sized 290 by 236; the tool tab control made in
// OnCreate gets each as its window.
template <class T> T* AddToolTab(ZCWnd* Parent) {
    T* Tab = new T();
    Tab->SetPosition(ToolTabX, ToolTabY, ToolTabWndW, ToolTabWndH, 0, 0, 3);
    return Parent->AdoptChild(Tab, ZWS_SHOW);
}

}  // namespace

ZCPawnViewrWnd::ZCPawnViewrWnd() = default;

ZCPawnViewrWnd::~ZCPawnViewrWnd() { ConditionalDestroy(); }

// ---- Making -------------------------------------------------------------------------------------

INT ZCPawnViewrWnd::OnCreate() {
    guard(ZCPawnViewrWnd::OnCreate);
    for (INT& Weapon : m_RepWeapons) Weapon = -1;
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 19, (INT)m_Rect.Width, 25, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    m_pQuestBackTexture = LoadTexture(TEXT("Q5UI.QuestWnd.questBack3"), 0);
    m_pOptionBackTexture = LoadTexture(TEXT("Q5UI.etcWnd.OptionBack"), 0);

    // The tool tabs are made before their tab control so their pointers can go into each
    // ZCTabInfo; a tab control that fails to be adopted leaves the tabs made but unlinked.
    m_pMixTab = AddToolTab<ZCPawnViewr_MixAnimWnd>(this);
    m_pHairTab = AddToolTab<ZCPawnViewr_HairChangeWnd>(this);
    m_pSimulatorTab = AddToolTab<ZCPawnViewr_Simulator>(this);
    ZCTabControl* ToolTabs = new ZCTabControl();
    ToolTabs->SetControlID(TOOL_TAB_ID);
    ToolTabs->SetPosition(20, 42, 220, 16, 0, 0, 3);
    if ((m_pToolTabs = AdoptChild(ToolTabs, ZWS_SHOW))) {
        ZCWnd* Tools[3] = {m_pMixTab, m_pHairTab, m_pSimulatorTab};
        for (INT i = 0; i < 3; i++) {
            ZCTabInfo Tab;
            Tab.Title = ToolTabTitles[i];
            Tab.Window = Tools[i];
            Tab.Width = ToolTabW;
            Tab.Height = ToolTabH;
            Tab.NormalTexture = TabOnTexture;
            Tab.PushedTexture = TabOffTexture;
            m_pToolTabs->AddTabControl(Tab);
        }
    }

    // Every page gets a grid and a text list at the same place, both adopted with hidden styles;
    // ShowPageView shows one of the two by the GUI check.
    for (INT Page = 0; Page < PAGE_COUNT; Page++) {
        ZCPawnView_InvenItemWnd* Grid =
            new ZCPawnView_InvenItemWnd(PageGridColumns, PageGridRows, PageGridMax, PageCellSize, PageCellGap, PageCellGap);
        Grid->SetPosition(PageGridX, PageGridY, PageGridW, PageH, 0, 0, 3);
        m_pItemPages[Page] = AdoptChild(Grid, PageGridStyle);
        ZCPawnView_InvenTextWnd* List = new ZCPawnView_InvenTextWnd();
        List->SetPosition(PageGridX, PageGridY, PageListW, PageH, 0, 0, 3);
        m_pTextPages[Page] = AdoptChild(List, PageListStyle);
    }
    // The page tabs show no page of their own: OnPageTab shows a page's grid or list.
    ZCTabControl* PageTabs = new ZCTabControl();
    PageTabs->SetControlID(PAGE_TAB_ID);
    PageTabs->SetPosition(20, 290, 216, 16, 0, 0, 3);
    if ((m_pPageTabs = AdoptChild(PageTabs, ZWS_SHOW))) {
        for (const FPageTabRow& Row : GPageTabs) {
            if (Row.Literal) {
                ZCTabInfo Tab;
                Tab.Title = Row.Literal;
                Tab.Width = PageTabW;
                Tab.Height = PageTabH;
                Tab.NormalTexture = TabOnTexture;
                Tab.PushedTexture = TabOffTexture;
                m_pPageTabs->AddTabControl(Tab);
            } else {
                // A system-string tab carries no window of its own either.
                m_pPageTabs->AddTabControl(Row.Title, nullptr, PageTabW, PageTabH, TabOnTexture, TabOffTexture, 0, -1, 0);
            }
        }
    }
    // The GUI check starts checked, so pages first show their grids.
    m_pGUICheck = AddCheck(this, GUI_CHECK_ID, TEXT("GUI"), 1, 248, 292, 39);

    // The character panel and the shortcut bar are top windows of the root rather than children,
    // so OnDestroy destroys them itself and ShowWindow and HideWindow carry the panel along. With
    // no root neither exists, and each later use tests the pointer.
    if (ZCVirtualWndMain* Root = GetRoot()) {
        ZCPawnView_CharacterSelectWnd* Panel = new ZCPawnView_CharacterSelectWnd();
        Panel->SetPosition(PanelX, PanelY, ZCPawnView_CharacterSelectWnd::WIDTH, ZCPawnView_CharacterSelectWnd::HEIGHT, 0, 0, 3);
        // The panel gets a reference back to this viewer.
        if ((m_pCharacterWnd = Root->AdoptTopWindow(Panel, PanelStyle))) m_pCharacterWnd->m_Viewer = ZCWndRef::To(this);
        ZCPawnView_ShortCutWnd* Bar = new ZCPawnView_ShortCutWnd();
        Bar->SetPosition(0, 0, ZCPawnView_ShortCutWnd::WIDTH, ZCPawnView_ShortCutWnd::HEIGHT, 0, 0, 3);
        m_pShortcutWnd = Root->AdoptTopWindow(Bar, ShortcutStyle);
    }

    ZCComboBox* Kinds = new ZCComboBox();
    Kinds->SetControlID(WEAPONKIND_COMBO_ID);
    Kinds->SetPosition(10, 555, 70, 17, 0, 0, 3);
    // Entries are added only when the combo was adopted.
    if ((m_pWeaponKindCombo = AdoptChild(Kinds, 0x12)))
        for (const TCHAR* Entry : WeaponKindEntries) m_pWeaponKindCombo->AddString(Entry);
    m_pSearchEdit = AddEdit(this, SEARCH_EDIT_ID, 10, 535, 60, 16);
    for (const FPawnButtonRow& Row : GPawnButtons) {
        // A button that fails to be made is skipped.
        if (ZCButton* Button = AddSmallButton(this, Row.ID, Row.X, Row.Y, Row.W, 16)) {
            if (Row.Literal) Button->SetButtonName(Row.Literal);
            else Button->SetButtonName(Row.Title);
        }
    }
    m_pTimeStopCheck = AddCheck(this, TIMESTOP_CHECK_ID, TEXT("시간멈춤"), 0, 182, 535, 70);
    m_pFaceCheck = AddCheck(this, FACE_CHECK_ID, TEXT("얼굴회전"), 0, 224, 517, 70);
    // Both map edits take numbers, and each one's tab order points at the other, so Tab moves
    // between them.
    m_pMapEdits[0] = AddEdit(this, MAP_EDIT1_ID, 10, 575, 23, 16, EBT_Number);
    m_pMapEdits[1] = AddEdit(this, MAP_EDIT2_ID, 45, 575, 23, 16, EBT_Number);
    if (m_pMapEdits[0] && m_pMapEdits[1]) {
        m_pMapEdits[0]->SetTabOrder(m_pMapEdits[1]->GetHandle(), m_pMapEdits[1]->GetHandle());
        m_pMapEdits[1]->SetTabOrder(m_pMapEdits[0]->GetHandle(), m_pMapEdits[0]->GetHandle());
    }
    m_pZoomCheck = AddCheck(this, ZOOM_CHECK_ID, TEXT("무한줌"), 1, 140, 575, 50);

    // Start-up order: the zoom setting reaches the player controller, items and characters are
    // listed, the panel selects its first name, the hair tab refreshes for that character, then
    // face rotation is applied.
    OnUnlimitedZoom();
    AddAllItem();
    AddAllCharacter();
    if (m_pCharacterWnd) m_pCharacterWnd->OnNameComboBox(0);
    if (m_pHairTab) m_pHairTab->Refresh();
    OnFaceRotation();
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnDestroy() {
    guard(ZCPawnViewrWnd::OnDestroy);
    for (INT Page = 0; Page < PAGE_COUNT; Page++) m_pItemPages[Page] = nullptr, m_pTextPages[Page] = nullptr;
    m_pMixTab = nullptr;
    m_pHairTab = nullptr;
    m_pSimulatorTab = nullptr;
    m_pPageTabs = m_pToolTabs = nullptr;
    m_pGUICheck = m_pFaceCheck = m_pZoomCheck = m_pTimeStopCheck = nullptr;
    m_pWeaponKindCombo = nullptr;
    m_pSearchEdit = m_pMapEdits[0] = m_pMapEdits[1] = nullptr;
    m_pFrameCtrl = nullptr;
    // The members are cleared before DestroyTopWindow runs, so they never point at a window being
    // destroyed.
    ZCWnd* Panel = m_pCharacterWnd;
    ZCWnd* Bar = m_pShortcutWnd;
    m_pCharacterWnd = nullptr;
    m_pShortcutWnd = nullptr;
    DestroyTopWindow(Panel);
    DestroyTopWindow(Bar);
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPawnViewrWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnViewrWnd::WindowProc);
    // The base window handles the message first; control notifications are then routed by the
    // control id in WParam, with LParam passed on as the value. Ids not listed, such as the first
    // map edit, the tool tabs and the weapon-kind combo, return 0.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT Value = (INT)LParam;
    switch ((INT)WParam) {
    case CLOSE_ID: return OnCloseBtnClick();
    case PAGE_TAB_ID: return OnPageTab(Value);
    case GUI_CHECK_ID: return OnViewModeChange();
    case FIND_BTN_ID: return OnSearchBtnClick();
    case RELOAD_BTN_ID: return OnReloadBtnClick();
    case WEAPONKIND_BTN_ID: return OnWeaponKindBtnClick();
    case SEARCH_EDIT_ID: return OnSearchEditNotify(Value);
    case MAP_EDIT2_ID: return OnMapEditNotify(Value);
    case SUMMON_BTN_ID: return OnSummonBtnClick();
    case ATTACKMODE_BTN_ID: return OnAttackModeBtnClick();
    case TARGETHIT_BTN_ID: return OnTargetAttackedBtnClick();
    case MAP_BTN_ID: return OnMapChangeBtnClick();
    case FACE_CHECK_ID: return OnFaceRotation();
    case SAVE_BTN_ID: return SaveEquipment();
    case LOAD_BTN_ID: return LoadEquipment();
    case ZOOM_CHECK_ID: return OnUnlimitedZoom();
    case TOGGLE_BTN_ID: return OnToggleChangeBtnClick();
    case TIMESTOP_CHECK_ID: return OnTimeStop();
    default: return 0;
    }
    unguard;
}

INT ZCPawnViewrWnd::OnCloseBtnClick() { return 1; }

// ---- Showing and pages --------------------------------------------------------------------------

void ZCPawnViewrWnd::ShowWindow() {
    // The panel is shown with the viewer; after the base show, OnViewModeChange reshows only the
    // current page's grid or list, and both tab controls refresh their windows.
    guard(ZCPawnViewrWnd::ShowWindow);
    if (m_pCharacterWnd) m_pCharacterWnd->ShowWindow();
    ZCWnd::ShowWindow();
    OnViewModeChange();
    if (m_pPageTabs) m_pPageTabs->UpdateTabWindows();
    if (m_pToolTabs) m_pToolTabs->UpdateTabWindows();
    unguard;
}

void ZCPawnViewrWnd::HideWindow() {
    guard(ZCPawnViewrWnd::HideWindow);
    if (m_pCharacterWnd) m_pCharacterWnd->HideWindow();
    ZCWnd::HideWindow();
    unguard;
}

void ZCPawnViewrWnd::Clear() {
    guard(ZCPawnViewrWnd::Clear);
    // Only the grids of pages before PAGE_Search are cleared; the search page and every text list
    // keep their contents.
    for (INT Page = 0; Page < PAGE_Search; Page++)
        if (m_pItemPages[Page]) m_pItemPages[Page]->Clear();
    unguard;
}

void ZCPawnViewrWnd::HideAllPages() {
    guard(ZCPawnViewrWnd::HideAllPages);
    for (INT Page = 0; Page < PAGE_COUNT; Page++) {
        if (m_pItemPages[Page]) m_pItemPages[Page]->HideWindow();
        if (m_pTextPages[Page]) m_pTextPages[Page]->HideWindow();
    }
    unguard;
}

void ZCPawnViewrWnd::ShowPageView(INT Page) {
    if (Page < 0 || Page >= PAGE_COUNT) return;
    // Without a GUI check the text list is shown.
    if (m_pGUICheck && m_pGUICheck->IsChecked()) {
        if (m_pItemPages[Page]) m_pItemPages[Page]->ShowWindow();
    } else if (m_pTextPages[Page]) {
        m_pTextPages[Page]->ShowWindow();
    }
}

INT ZCPawnViewrWnd::OnPageTab(INT Index) {
    guard(ZCPawnViewrWnd::OnPageTab);
    HideAllPages();
    // Every page is hidden first, so an index of PAGE_COUNT or more leaves nothing shown and keeps
    // m_nCurrentPage as it was.
    if (Index >= PAGE_COUNT) return 1;
    m_nCurrentPage = Index;
    ShowPageView(Index);
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnViewModeChange() {
    guard(ZCPawnViewrWnd::OnViewModeChange);
    // Switching between grid and list means re-showing the current page under the new mode.
    return OnPageTab(m_nCurrentPage);
    unguard;
}

// ---- Painting -----------------------------------------------------------------------------------

INT ZCPawnViewrWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnViewrWnd::OnPaint);
    ZCWnd::OnPaint(Device);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const UBOOL bGUI = m_pGUICheck && m_pGUICheck->IsChecked();
    // The lower background follows the view mode; each strip is 290 wide, taken from a 240-wide
    // area of its texture, and the three cover y 40 to 289, 289 to 474 and 474 to 599.
    Device->DrawTexture(0, 289, 290, 185, 0, 0, 240, 185, bGUI ? m_pQuestBackTexture : m_pOptionBackTexture, 255, 1);
    Device->DrawTexture(0, 40, 290, 249, 0, 0, 240, 249, m_pOptionBackTexture, 255, 1);
    Device->DrawTexture(0, 474, 290, 125, 0, 219, 240, 125, m_pOptionBackTexture, 255, 1);
    for (INT i = 0; i < INFO_LINES; i++)
        if (!m_InfoLines[i].IsEmpty()) Device->DrawTextW(10, 466 + 17 * i, PawnInfoColor, *m_InfoLines[i]);
    // The map row reads "XX_YY.unr" with the two edits.
    DrawLabel(Device, 35, 575, 0, 16, PawnLabelColor, TEXT("_"), 0);
    DrawLabel(Device, 69, 575, 0, 16, PawnLabelColor, TEXT(".unr"), 0);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- Equipment in Q5.ini ------------------------------------------------------------------------

INT ZCPawnViewrWnd::SaveEquipment() {
    guard(ZCPawnViewrWnd::SaveEquipment);
    User* Record = GetCurrentRecord();
    // Without a current record or config nothing is saved, and the click still returns 1.
    if (!Record || !GConfig) return 1;
    for (const FEquipKeyRow& Row : GEquipKeys) GConfig->SetInt(PawnViewerSection, Row.Key, Record->GetEquip(Row.Slot), PawnViewerIni);
    // The changed values are flushed to the ini file.
    GConfig->Flush(1, nullptr);
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::LoadEquipment() {
    guard(ZCPawnViewrWnd::LoadEquipment);
    User* Record = GetCurrentRecord();
    if (!Record || !GConfig) return 1;
    // A key missing from the file leaves its word as it is.
    for (const FEquipKeyRow& Row : GEquipKeys) GConfig->GetInt(PawnViewerSection, Row.Key, *Record->EquipWord(Row.Slot), PawnViewerIni);
    // The pawn is redressed from the loaded words.
    Record->SetPawnResource();
    return 1;
    unguard;
}

// ---- The map --------------------------------------------------------------------------------------

INT ZCPawnViewrWnd::OnMapChangeBtnClick() {
    guard(ZCPawnViewrWnd::OnMapChangeBtnClick);
    const FString XText = EditText(m_pMapEdits[0]), YText = EditText(m_pMapEdits[1]);
    UGameEngine* Engine = GetGameEngine();
    // An empty edit, or no level or engine, leaves the map alone.
    if (XText.IsEmpty() || YText.IsEmpty() || !GetLevel() || !Engine) return 1;
    const INT X = appAtoi(*XText), Y = appAtoi(*YText);
    if (X > MAP_NUMBER_MAX || Y > MAP_NUMBER_MAX) return 1;
    // Once a map has been opened, a seamless world teleports to the centre of the chosen tile
    // instead of opening a file: X = MAP_TILE_X0 + 2 lands at 2.5 tile sizes on X, at height
    // MAP_TELEPORT_Z.
    if (GIsQ5Seamless && GMapOpened) {
        const FVector Centre((FLOAT)((X - MAP_TILE_X0) * MAP_TILE_SIZE + MAP_TILE_SIZE / 2),
                             (FLOAT)((Y - MAP_TILE_Y0) * MAP_TILE_SIZE + MAP_TILE_SIZE / 2), (FLOAT)MAP_TELEPORT_Z);
        Engine->Q5_Teleport(Centre, 0, 1, 0);
        return 1;
    }
    // Otherwise the map is opened by name with two-digit fields, 5 and 12 giving "open 05_12.unr";
    // GMapOpened is static, so every viewer sees it.
    Engine->Exec(*FString::Printf(TEXT("open %02d_%02d.unr"), X, Y), *GLog);
    GMapOpened = 1;
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnMapEditNotify(INT Value) {
    guard(ZCPawnViewrWnd::OnMapEditNotify);
    // Only the edit's completion notification triggers the change.
    if (Value == EBN_Complete) OnMapChangeBtnClick();
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnSearchEditNotify(INT Value) {
    guard(ZCPawnViewrWnd::OnSearchEditNotify);
    // As with the map edit, only completion starts a search.
    if (Value == EBN_Complete) OnSearchBtnClick();
    return 1;
    unguard;
}

// ---- The world controls ---------------------------------------------------------------------------

INT ZCPawnViewrWnd::OnSummonBtnClick() {
    guard(ZCPawnViewrWnd::OnSummonBtnClick);
    APlayerController* Player = GetPlayerController();
    APawn* PlayerPawn = Player ? Player->Pawn : nullptr;
    ULevel* Level = GetLevel();
    User* Record = GetCurrentRecord();
    // Needs the player's pawn, a level and a current record; otherwise the click does nothing.
    if (!PlayerPawn || !Level || !Record) return 1;
    const FVector At = PlayerPawn->Location;
    APlayerController* Controller = SpawnController(TEXT("Src/ZPawnViewerWnd"), At);
    if (!Controller) return 1;
    UClass* Class = LoadPawnClass(Record->GetClassNamePointer());
    Controller->PawnClass = Class;
    AQ5Pawn* Pawn = Class ? Cast<AQ5Pawn>(Level->SpawnActor(Class, At, FRotator())) : nullptr;
    if (!Pawn) return 1;
    Pawn->Owner = Controller;
    Controller->Possess(Pawn);
    PreparePawn(Pawn);
    // The record is copied so the current record keeps its own pawn while the copy dresses the new
    // one.
    User Copy = *Record;
    Copy.Pawn = Pawn;
    Copy.SetPawnResource();
    // The new pawn is dropped to the ground under the spawn point.
    DropToGround(Pawn, At, DROP_BySurface);
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnAttackModeBtnClick() {
    guard(ZCPawnViewrWnd::OnAttackModeBtnClick);
    // Each click flips the attack-mode bit on the player's controller.
    if (APlayerController* Player = GetPlayerController()) Player->ModeFlags ^= CTRLM_AttackMode;
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnTargetAttackedBtnClick() {
    guard(ZCPawnViewrWnd::OnTargetAttackedBtnClick);
    AQ5Pawn* Pawn = GetPlayerPawn();
    APawn* Target = GConsoleWnd ? GConsoleWnd->GetTargetedActor(0) : nullptr;
    if (Pawn && Target) Pawn->Action_Attack(Target, 1, 0, 0, 1, 0, 0, 1);
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::FindCharacterType(AQ5Pawn* Pawn) {
    // The record that dresses the pawn, else the character of the pawn's world object, else
    // the first type of the pawn's body type.
    for (INT i = 0; i < CHARTYPE_COUNT; i++)
        if (m_Records[i].Pawn == Pawn) return i;
    // The console lookup runs only with a console and a nonzero object id; a type must match race,
    // sex and class all three.
    if (User* Character = GConsoleWnd && Pawn->ObjectID ? GConsoleWnd->GetUserByID(Pawn->ObjectID) : nullptr) {
        for (INT i = 0; i < CHARTYPE_COUNT; i++) {
            const FCharacterType& T = GetCharacterType(i);
            if (T.Race == Character->Race && T.Sex == Character->Sex && T.ClassID == Character->ClassID) return i;
        }
    }
    // The body-type fallback picks the lowest matching index; -1 means nothing matched.
    for (INT i = 0; i < CHARTYPE_COUNT; i++)
        if (GetCharacterType(i).BodyType == Pawn->BodyType) return i;
    return -1;
}

INT ZCPawnViewrWnd::OnToggleChangeBtnClick() {
    guard(ZCPawnViewrWnd::OnToggleChangeBtnClick);
    APlayerController* Player = GetPlayerController();
    AQ5Pawn* Target = GetTarget();
    if (!Player || !Target) return 1;
    // The player takes over the target, and the found type's record is pointed at it, so a later
    // FindCharacterType finds it in its first loop.
    Player->Possess(Target);
    const INT Type = FindCharacterType(Target);
    if (Type >= 0) {
        m_Records[Type].Pawn = Target;
        if (m_pCharacterWnd) m_pCharacterWnd->SetCurrent(Type);
    }
    // The panel's animation list and the hair tab are rebuilt for the newly possessed pawn even
    // when no type was found.
    if (m_pCharacterWnd) m_pCharacterWnd->FillAnimationList();
    if (m_pHairTab) m_pHairTab->Refresh();
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnFaceRotation() {
    guard(ZCPawnViewrWnd::OnFaceRotation);
    AQ5Pawn* Pawn = GetPlayerPawn();
    if (!Pawn || !m_pFaceCheck) return 1;
    Pawn->bFaceRotation = m_pFaceCheck->IsChecked();
    // Turning face rotation off also resets the face to a zero rotation.
    if (!Pawn->bFaceRotation) Pawn->FaceRotation(FRotator(), 0.f);
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnUnlimitedZoom() {
    guard(ZCPawnViewrWnd::OnUnlimitedZoom);
    APlayerController* Player = GetPlayerController();
    if (!Player || !m_pZoomCheck) return 1;
    // Checked lifts the zoom cap to ZoomUnlimited; unchecked restores ZoomNormal and, only when
    // the zoom is below its goal, sets both zoom and goal to ZoomNormal.
    if (m_pZoomCheck->IsChecked()) {
        Player->MaxCameraZoom = ZoomUnlimited;
        return 1;
    }
    Player->MaxCameraZoom = ZoomNormal;
    if (Player->CameraZoom < Player->CameraZoomGoal) Player->CameraZoom = Player->CameraZoomGoal = ZoomNormal;
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnTimeStop() {
    guard(ZCPawnViewrWnd::OnTimeStop);
    UGameEngine* Engine = GetGameEngine();
    if (!Engine || !m_pTimeStopCheck) return 1;
    UQ5ZEnvManager* Env = Engine->GetEnvManager();
    // Game time comes in hours and is split into hour, minutes and seconds: 13.5 gives hour 13 and
    // 1800 seconds, which is 30 minutes 0 seconds.
    const FLOAT Hours = Env->GetZTime();
    const INT Hour = (INT)Hours;
    const INT Seconds = (INT)((Hours - Hour) * 3600.f);
    // The time is set back to its current value before the ratio changes, whether stopping or
    // resuming.
    Env->SetZTime(Hour, Seconds / 60, Seconds % 60);
    Env->SetZTimeRatio(m_pTimeStopCheck->IsChecked() ? TIME_RATIO_STOPPED : TIME_RATIO_RUNNING);
    return 1;
    unguard;
}
