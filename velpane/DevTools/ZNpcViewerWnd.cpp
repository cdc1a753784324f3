// ZCNpcViewrWnd and its item pages (ZNpcViewerWnd.h). The character window and the NPC list
// are in ZNpcViewerCharacterWnd.cpp.
#include "ZNpcViewerWnd.h"

#include "GameData.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZTabControl.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

VELPANE_CONSOLE_WINDOW(ZCNpcViewrWnd)

namespace {

// Both pages get this same rectangle inside the viewer; which one is visible is left to the tab
// control they are added to in OnCreate.
constexpr INT NpcPageX = 16, NpcPageY = 49, NpcPageW = 218, NpcPageH = 150;
// Each page is a 6 x 4 grid of 32-pixel cells with 1-pixel gaps: 6*32+5 = 197 pixels wide and
// 4*32+3 = 131 high, which fits the 218 x 150 page.
constexpr INT NpcPageColumns = 6, NpcPageRows = 4, NpcCellSize = 32, NpcCellGap = 1;
constexpr DWORD NpcPageStyle = 0x22;
constexpr INT NpcTabW = 70, NpcTabH = 16;
// One title per page, indexed by EPage; since the length is PAGE_COUNT, a longer list will not
// compile.
constexpr INT NpcTabTitles[ZCNpcViewrWnd::PAGE_COUNT] = {2, 420};
constexpr INT NpcSearchTitle = 420;
// The character window's place on the screen.
constexpr INT CharWndX = 10, CharWndY = 40;
// Item kinds the pages list: weapons on the first, weapons and etc items found by a search.
enum { ITEMKIND_Weapon = 0, ITEMKIND_Etc = 2 };

}  // namespace

// ---- ZCNpcView_InvenItemWnd -------------------------------------------------------------------

ZCNpcView_InvenItemWnd::ZCNpcView_InvenItemWnd() = default;

ZCNpcView_InvenItemWnd::ZCNpcView_InvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCInvenItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCNpcView_InvenItemWnd::~ZCNpcView_InvenItemWnd() { ConditionalDestroy(); }

ZCNpcViewrWnd* ZCNpcView_InvenItemWnd::Viewer() const { return Cast<ZCNpcViewrWnd>(GetParentWnd()); }

// Unpacks the cursor point from LParam and lets the base grid find the cell, offset by
// ITEMWND_PAINT_INSET on both axes.
INT ZCNpcView_InvenItemWnd::CellAt(LPARAM LParam) const {
    return GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                          ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
}

INT ZCNpcView_InvenItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_InvenItemWnd::OnMouseMove);
    (void)WParam;
    // The cursor cell and the base hover index move together, so a hover highlight follows the
    // mouse without any press.
    m_nCursorCell = CellAt(LParam);
    m_nHoverIndex = m_nCursorCell;
    return 1;
    unguard;
}

INT ZCNpcView_InvenItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_InvenItemWnd::OnLButtonUp);
    (void)WParam, (void)LParam;
    // Only the press state is reset, so a drag begun on a page never moves or drops its item.
    m_bPressed = 0;
    m_nClickIndex = -1;
    return 1;
    unguard;
}

// Equipping on record 0 (the NPC viewed):
//   the item's body part   first cleared            then toggled
//   14 (both hands)        7 and 8                  14
//   7 or 8 (one hand)      14                       its own
//   any other              -                        its own
// A toggled word that holds the item already becomes 0, otherwise the item's class id.
INT ZCNpcView_InvenItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_InvenItemWnd::OnRButtonDown);
    (void)WParam;
    ZCNpcViewrWnd* Owner = Viewer();
    if (!Owner) return 1;
    User& Record = Owner->GetRecord(0);
    AQ5Pawn* Pawn = appWorldPawnFromLink(Record.Pawn);
    // A pawn summoned from a mesh name is no NPC: nothing fits it.
    if (!Pawn || Pawn->NpcID == 0) return 1;
    // The clicked cell is kept even when it holds no item, but selection and hover change only
    // when an item is under the cursor.
    const INT Cell = CellAt(LParam);
    m_nClickedCell = Cell;
    ZCItem* Item = GetItem(Cell);
    if (!Item) return 1;
    m_nSelectedIndex = Cell;
    m_nHoverIndex = Cell;

    const INT Part = Item->BodyPart;
    // Hands are cleared before the toggle, so a two-handed item (part 14) and a one-handed one (7
    // or 8) never stay equipped together.
    ClearOtherHands(Record, Part);
    // A part without an equip word toggles nothing, though the other hands were still cleared.
    // Example: the word holds class 500 and item 500 is clicked, so it becomes 0; clicking again
    // sets 500.
    if (INT* Word = Record.EquipWord(Part)) *Word = *Word == Item->ClassID ? 0 : Item->ClassID;
    // Reapplied after every click so the pawn's look follows record 0.
    Record.SetPawnResource();
    return 1;
    unguard;
}

INT ZCNpcView_InvenItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_InvenItemWnd::OnLButtonDblClick);
    // A double click equips or removes exactly as a right click does.
    return OnRButtonDown(WParam, LParam);
    unguard;
}

// ---- ZCNpcViewrWnd ----------------------------------------------------------------------------

ZCNpcViewrWnd::ZCNpcViewrWnd() = default;

ZCNpcViewrWnd::~ZCNpcViewrWnd() { ConditionalDestroy(); }

INT ZCNpcViewrWnd::OnCreate() {
    guard(ZCNpcViewrWnd::OnCreate);
    // The viewer builds its own title bar in place of the base creation's.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    // The frame spans the full window width and is 25 pixels high, above the tabs at y 22.
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, 25, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    for (INT Page = 0; Page < PAGE_COUNT; Page++) {
        ZCNpcView_InvenItemWnd* Grid =
            new ZCNpcView_InvenItemWnd(NpcPageColumns, NpcPageRows, PAGE_MAX_ITEMS, NpcCellSize, NpcCellGap, NpcCellGap);
        Grid->SetPosition(NpcPageX, NpcPageY, NpcPageW, NpcPageH, 0, 0, 3);
        // Each page starts with PAGE_MAX_ITEMS as its limit; AddAllItem and the search then raise
        // m_nMaxItem by one per item added.
        m_pPages[Page] = AdoptChild(Grid, NpcPageStyle);
    }
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Tabs->SetPosition(15, 22, 140, 16, 0, 0, 3);
    // Tabs are attached only when the tab control was adopted; a page that failed adoption is
    // passed to it as null.
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW)))
        for (INT Page = 0; Page < PAGE_COUNT; Page++)
            m_pTabCtrl->AddTabControl(NpcTabTitles[Page], m_pPages[Page], NpcTabW, NpcTabH, TabOnTexture, TabOffTexture, 0, -1, 0);
    m_pSearchEdit = AddEdit(this, SEARCH_EDIT_ID, 70, 240, 50, 16);
    if ((m_pSearchBtn = AddSmallButton(this, SEARCH_BTN_ID, 140, 240, 32, 16))) m_pSearchBtn->SetButtonName(NpcSearchTitle);
    m_pQuestBackTexture = LoadTexture(TEXT("Q5UI.QuestWnd.questBack3"), 0);
    m_pOptionBackTexture = LoadTexture(TEXT("Q5UI.etcWnd.OptionBack"), 0);

    for (User& Record : m_Records) Record.Pawn = nullptr;
    // The character window is a top-level window of its own; the viewer owns it.
    if (ZCVirtualWndMain* Root = GetRoot()) {
        ZCNpcView_CharacterSelectWnd* Chars = new ZCNpcView_CharacterSelectWnd();
        Chars->SetPosition(CharWndX, CharWndY, ZCNpcView_CharacterSelectWnd::WIDTH, ZCNpcView_CharacterSelectWnd::HEIGHT, 0, 0, 3);
        // The character window reaches the viewer, and so record 0, only through m_Viewer, which
        // is set only when the root adopted the window.
        if ((m_pCharacterWnd = Root->AdoptTopWindow(Chars, ZWS_SHOW))) m_pCharacterWnd->m_Viewer = ZCWndRef::To(this);
    }
    // Record 0 is rebuilt after the character window exists; AddAllCharacter must come after it
    // too, since it does nothing while m_pCharacterWnd is null.
    m_Records[0] = User();
    m_Records[0].Kind = 1;
    m_Records[0].NpcID = 1;
    AddAllItem();
    AddAllCharacter();
    return 1;
    unguard;
}

INT ZCNpcViewrWnd::OnDestroy() {
    guard(ZCNpcViewrWnd::OnDestroy);
    // Child pointers are dropped before the base destroy; the character window is no child, so it
    // is released on its own.
    for (ZCNpcView_InvenItemWnd*& Page : m_pPages) Page = nullptr;
    m_pTabCtrl = nullptr;
    m_pFrameCtrl = nullptr;
    m_pSearchEdit = nullptr;
    m_pSearchBtn = nullptr;
    ReleaseTopWindow(m_pCharacterWnd);
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCNpcViewrWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcViewrWnd::WindowProc);
    // The base handles every message first; only control notifications it leaves unhandled reach
    // the switch, with the control id in WParam and its value in LParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case SEARCH_BTN_ID: return OnSearchBtnClick();
    case SEARCH_EDIT_ID: return OnSearchEditNotify((INT)LParam);
    default: return 0;
    }
    unguard;
}

void ZCNpcViewrWnd::ShowWindow() {
    guard(ZCNpcViewrWnd::ShowWindow);
    // The character window is top-level, so it is shown separately; the tab control updates its
    // pages after the base show.
    if (m_pCharacterWnd) m_pCharacterWnd->ShowWindow();
    ZCWnd::ShowWindow();
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    unguard;
}

void ZCNpcViewrWnd::HideWindow() {
    guard(ZCNpcViewrWnd::HideWindow);
    // Hidden with the viewer because, as a top-level window, it would otherwise stay on screen.
    if (m_pCharacterWnd) m_pCharacterWnd->HideWindow();
    ZCWnd::HideWindow();
    unguard;
}

void ZCNpcViewrWnd::Clear() {
    guard(ZCNpcViewrWnd::Clear);
    // Only the weapon page is emptied; search results stay.
    if (m_pPages[PAGE_Weapons]) m_pPages[PAGE_Weapons]->Clear();
    unguard;
}

INT ZCNpcViewrWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCNpcViewrWnd::OnPaint);
    ZCWnd::OnPaint(Device);
    if (!Device) return 1;
    // Clip and origin are set to the window so the textures below use window coordinates: the
    // quest back covers y 20 to 205 and the option back covers 205 to 275, the window's full
    // HEIGHT.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 20, 240, 185, 0, 0, 240, 185, m_pQuestBackTexture, 255, 1);
    Device->DrawTexture(0, 205, 240, 70, 0, 274, 240, 70, m_pOptionBackTexture, 255, 1);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

void ZCNpcViewrWnd::MakeItemInfo(const FQ5ItemData& Data, ZItemInfo& Out) {
    // Resetting first makes a nameless entry produce an empty record instead of stale fields.
    Out = ZItemInfo();
    if (Data.Name.IsEmpty()) return;
    MakeViewerItemInfo(Data, Out);
    UseIconOrNoImage(Out, 0, 0);
}

void ZCNpcViewrWnd::AddItem(INT Page, const ZItemInfo& Info) {
    guard(ZCNpcViewrWnd::AddItem);
    // GetPage returns null for an index outside 0..PAGE_COUNT-1, so such a call adds nothing.
    if (ZCNpcView_InvenItemWnd* Grid = GetPage(Page)) Grid->AddItem(Info);
    unguard;
}

void ZCNpcViewrWnd::AddAllItem() {
    guard(ZCNpcViewrWnd::AddAllItem);
    ZCNpcView_InvenItemWnd* Grid = GetPage(PAGE_Weapons);
    if (!Grid) return;
    for (INT ClassID : GQ5GameData.GetItemIDs()) {
        const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
        // Only weapons go onto the first page, in the order GetItemIDs gives.
        if (!Data || Data->Kind != ITEMKIND_Weapon) continue;
        ZItemInfo Info;
        MakeItemInfo(*Data, Info);
        AddItem(PAGE_Weapons, Info);
        Grid->m_nMaxItem++;
    }
    unguard;
}

void ZCNpcViewrWnd::AddAllCharacter() {
    guard(ZCNpcViewrWnd::AddAllCharacter);
    if (m_pCharacterWnd) m_pCharacterWnd->FillList();
    unguard;
}

INT ZCNpcViewrWnd::OnSearchBtnClick() {
    guard(ZCNpcViewrWnd::OnSearchBtnClick);
    // An empty line names nothing to look for: the last results stay.
    const FString Text = EditText(m_pSearchEdit);
    ZCNpcView_InvenItemWnd* Results = GetPage(PAGE_Search);
    // The earlier results are cleared only once there is text to search for.
    if (Text.IsEmpty() || !Results) return 1;
    Results->Clear();
    for (INT ClassID : GQ5GameData.GetItemIDs()) {
        const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
        // InStr matches case-sensitively; entries without a name are skipped before the kind
        // check.
        if (!Data || Data->Name.IsEmpty() || Data->Name.InStr(Text) == INDEX_NONE) continue;
        if (Data->Kind != ITEMKIND_Weapon && Data->Kind != ITEMKIND_Etc) continue;
        ZItemInfo Info;
        MakeItemInfo(*Data, Info);
        AddItem(PAGE_Search, Info);
        Results->m_nMaxItem++;
    }
    // Brings the search page to the front even when nothing matched, showing an empty page.
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(PAGE_Search, 1);
    return 1;
    unguard;
}

INT ZCNpcViewrWnd::OnSearchEditNotify(INT Value) {
    guard(ZCNpcViewrWnd::OnSearchEditNotify);
    // Only the completion notice starts a search; every other value is still reported as handled.
    if (Value == EBN_Complete) OnSearchBtnClick();
    return 1;
    unguard;
}
