// The NPC viewer's character window and its NPC list (ZNpcViewerWnd.h): filtering and
// searching the NPCs, spawning one in place of the player's pawn, summoning one beside it or
// a pawn from a mesh name, and the values and animations of the NPC's pawn.
#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZNpcViewerWnd.h"
#include "ZSliderBar.h"
#include "ZTextBuffer.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

namespace {

// The source name each controller this window spawns is made with, whether the NPC goes in the
// player's place, is summoned beside it, or comes from a typed mesh.
const TCHAR* const NpcViewerSource = TEXT("Src/ZNpcViewerWnd");
// The pawn class a mesh summon loads; the typed mesh and skins are then set on a pawn of this
// class.
const TCHAR* const MeshSummonClass = TEXT("YsmereWarrior.YsmerePawn");
// The mesh parts that place an NPC in a category.
const TCHAR* const NpcMeshMarks[] = {TEXT("ysmerenpcs"), TEXT("ysmeredecos")};
// With the Monster box checked, a mesh name holding this part passes the filter.
const TCHAR* const MonsterMeshMark = TEXT("ysmeremonsters");
// How far above the player's pawn an NPC spawned in its place starts.
constexpr FLOAT NpcSpawnRaise = 60.f;
// The collision of a pawn summoned from a mesh when its edits are empty.
constexpr FLOAT MeshSummonHeight = 25.f, MeshSummonRadius = 30.f;
// The mesh- and skin-setting value a mesh summon passes.
constexpr INT MeshSetFlag = 9;
// The caption both summon buttons show, the NPC summon and the mesh summon.
const TCHAR* const SummonTitle = TEXT("소 환");

// The edit boxes: id and place (x, y, width), in EEdit order.
struct FNpcEditRow {
    // The control id WindowProc receives in WParam when this edit notifies.
    INT ID;
    // Place in the window; OnCreate makes every edit 16 pixels high.
    INT X, Y, W;
};
// OnCreate stores edit i in m_pEdits[i], so the rows must keep the order of the EDIT_ constants;
// TEX_EDIT_ID + 1 to + 3 give the four texture edits consecutive ids.
const FNpcEditRow GNpcEdits[ZCNpcView_CharacterSelectWnd::EDIT_Count] = {
    {ZCNpcView_CharacterSelectWnd::SEARCH_EDIT_ID, 10, 380, 80},
    {ZCNpcView_CharacterSelectWnd::MESH_EDIT_ID, 60, 418, 230},
    {ZCNpcView_CharacterSelectWnd::TEX_EDIT_ID, 60, 438, 230},
    {ZCNpcView_CharacterSelectWnd::TEX_EDIT_ID + 1, 60, 458, 230},
    {ZCNpcView_CharacterSelectWnd::TEX_EDIT_ID + 2, 60, 478, 230},
    {ZCNpcView_CharacterSelectWnd::TEX_EDIT_ID + 3, 60, 498, 230},
    {ZCNpcView_CharacterSelectWnd::SUMMON_HEIGHT_EDIT_ID, 60, 518, 32},
    {ZCNpcView_CharacterSelectWnd::SUMMON_RADIUS_EDIT_ID, 160, 518, 32},
    {ZCNpcView_CharacterSelectWnd::SPEED_EDIT_ID, 60, 550, 80},
    {ZCNpcView_CharacterSelectWnd::RATE_EDIT_ID, 210, 550, 80},
    {ZCNpcView_CharacterSelectWnd::HEIGHT_EDIT_ID, 60, 570, 80},
    {ZCNpcView_CharacterSelectWnd::RADIUS_EDIT_ID, 210, 570, 80},
    {ZCNpcView_CharacterSelectWnd::SCALE_EDIT_ID, 60, 590, 80},
};

// The labels of the lower block: text, place and width of the column it is centred in (0:
// only centred vertically, at x).
struct FNpcLabelRow {
    const TCHAR* Text;
    INT X, Y, W;
};
// OnPaint draws these in table order, each 16 pixels high; they line up with the edits of
// GNpcEdits, e.g. Mesh at (5, 418) labels the mesh edit at (60, 418).
const FNpcLabelRow GNpcLabels[] = {
    {TEXT("Mesh"), 5, 418, 64},  {TEXT("Tex1"), 5, 438, 64},    {TEXT("Tex2"), 5, 458, 64},
    {TEXT("Tex3"), 5, 478, 64},  {TEXT("Tex4"), 5, 498, 64},    {TEXT("ColliH"), 5, 518, 64},
    {TEXT("ColliR"), 100, 518, 64}, {TEXT("Speed"), 10, 550, 0}, {TEXT("AnimRate"), 150, 550, 0},
    {TEXT("ColliH"), 10, 570, 0}, {TEXT("ColliR"), 150, 570, 0}, {TEXT("Scale"), 10, 590, 0},
};
constexpr INT NpcInfoX = 10, NpcInfoY = 301, NpcInfoStep = 16;

// Never returns null: an NPC without a name gives an empty string, which FillList and the search
// test with *NpcName(...) to leave unnamed NPCs out.
const TCHAR* NpcName(INT NpcID) {
    const TCHAR* Name = GQ5GameData.GetNpcName(NpcID);
    return Name ? Name : TEXT("");
}

// A decimal number typed into an edit; bHas 0 for an empty edit.
FLOAT EditNumber(ZCEditBox* Edit, UBOOL& bHas) {
    // bHas tells only whether any text was typed: text that is not a number still counts and
    // converts as appAtof does, which is why OnApplyBtnClick also requires a value above 0.
    const FString Text = EditText(Edit);
    bHas = !Text.IsEmpty();
    return bHas ? appAtof(*Text) : 0.f;
}

}  // namespace

// ---- ZCNpcView_CharacterSelect_List -------------------------------------------------------------

ZCNpcView_CharacterSelect_List::ZCNpcView_CharacterSelect_List() {
    // The list holds up to LIST_MAX_ROWS rows and shows LIST_SHOW_ROWS at once; FillList and the
    // search pass the same shown count to the slider.
    m_nMaxRow = LIST_MAX_ROWS;
    m_nShowRow = LIST_SHOW_ROWS;
}

ZCNpcView_CharacterSelect_List::~ZCNpcView_CharacterSelect_List() { ConditionalDestroy(); }

// The parent is the character window that made the list in OnCreate; null for any other parent,
// which every caller checks.
ZCNpcView_CharacterSelectWnd* ZCNpcView_CharacterSelect_List::Owner() const {
    return Cast<ZCNpcView_CharacterSelectWnd>(GetParentWnd());
}

// Creation, destruction and painting go to ZCDebugWnd, while the scroll handlers below go to
// ZCListBox.
INT ZCNpcView_CharacterSelect_List::OnCreate() {
    guard(ZCNpcView_CharacterSelect_List::OnCreate);
    ZCDebugWnd::OnCreate();
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelect_List::OnDestroy() {
    guard(ZCNpcView_CharacterSelect_List::OnDestroy);
    ZCDebugWnd::OnDestroy();
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelect_List::OnPaint(ZCGDevice* Device) {
    guard(ZCNpcView_CharacterSelect_List::OnPaint);
    ZCDebugWnd::OnPaint(Device);
    return 1;
    unguard;
}

// Wheel, arrow buttons and slider all scroll through the list-box base and always report the
// message handled.
INT ZCNpcView_CharacterSelect_List::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_CharacterSelect_List::OnMouseWheel);
    ZCListBox::OnMouseWheel(WParam, LParam);
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelect_List::OnUpBtnClick() {
    guard(ZCNpcView_CharacterSelect_List::OnUpBtnClick);
    ZCListBox::OnUpBtnClick();
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelect_List::OnDownBtnClick() {
    guard(ZCNpcView_CharacterSelect_List::OnDownBtnClick);
    ZCListBox::OnDownBtnClick();
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelect_List::OnSliderBarMove(INT Position) {
    guard(ZCNpcView_CharacterSelect_List::OnSliderBarMove);
    ZCListBox::OnSliderBarMove(Position);
    return 1;
    unguard;
}

// Rows carry the NPC id as item data (FillList and the search pass it to AddString), so a row's
// model comes back by id; a row below 0 or past the last gives null.
const FQ5NpcModel* ZCNpcView_CharacterSelect_List::GetRowEntry(INT Row) const {
    return Row >= 0 && Row < m_Rows.Num() ? GQ5GameData.GetNpcModel(GetItemData(Row)) : nullptr;
}

// The base handler runs first, so m_nSelected is the row as the click left it; only a row with a
// model updates the owner's info lines.
INT ZCNpcView_CharacterSelect_List::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_CharacterSelect_List::OnLButtonDown);
    ZCListBox::OnLButtonDown(WParam, LParam);
    const FQ5NpcModel* Entry = GetRowEntry(m_nSelected);
    if (Entry && Owner()) Owner()->ShowEntryInfo(*Entry);
    return 1;
    unguard;
}

// The position is not used: a double click spawns whatever row is selected, as the button-down of
// the same click left it.
INT ZCNpcView_CharacterSelect_List::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_CharacterSelect_List::OnLButtonDblClick);
    (void)WParam, (void)LParam;
    if (Owner()) Owner()->SpawnSelected();
    return 1;
    unguard;
}

// Rewrites each row's text in place from its model instead of refilling, so rows, order, selection
// and scroll stay; a row without a model or text buffer is skipped.
void ZCNpcView_CharacterSelect_List::ToggleNames(INT bMeshNames) {
    guard(ZCNpcView_CharacterSelect_List::ToggleNames);
    for (INT Row = 0; Row < m_Rows.Num(); Row++) {
        const FQ5NpcModel* Entry = GetRowEntry(Row);
        ZCLBData* Data = m_Rows(Row);
        if (!Entry || !Data || !Data->Text) continue;
        // Emptying before Append replaces the text, e.g. a row showing an NPC name comes to show
        // its mesh name.
        Data->Text->Empty();
        Data->Text->Append(bMeshNames ? *Entry->MeshName : NpcName(Entry->NpcID));
    }
    unguard;
}

// Only the slider learns the range; without a slider the call does nothing.
void ZCNpcView_CharacterSelect_List::SetScrollRange(INT Rows, INT ShownRows) {
    guard(ZCNpcView_CharacterSelect_List::SetScrollRange);
    if (m_pSlider) m_pSlider->SetScrollRange(Rows, ShownRows);
    unguard;
}

// ---- ZCNpcView_CharacterSelectWnd: making and messages ------------------------------------------

ZCNpcView_CharacterSelectWnd::ZCNpcView_CharacterSelectWnd() = default;

ZCNpcView_CharacterSelectWnd::~ZCNpcView_CharacterSelectWnd() { ConditionalDestroy(); }

// m_Viewer is a window reference, so this returns null once the viewer is gone; SpawnSelected, the
// mesh summon and Apply all check it.
ZCNpcViewrWnd* ZCNpcView_CharacterSelectWnd::Viewer() const { return Cast<ZCNpcViewrWnd>(m_Viewer.Get()); }

INT ZCNpcView_CharacterSelectWnd::OnCreate() {
    guard(ZCNpcView_CharacterSelectWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(0, 0, 0);
    // The frame is as wide as the window and 25 pixels high, over the 20-pixel title strip OnPaint
    // draws.
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, 25, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    SetWindowTitle(TEXT("NpcViewer"));

    // ShowPawnValues fills this combo with the sequences of the pawn last spawned or
    // mesh-summoned; a choice reaches OnAniNameCombo through WindowProc.
    ZCComboBox* Combo = new ZCComboBox();
    Combo->SetControlID(ANI_COMBO_ID);
    Combo->SetPosition(25, 30, 125, 18, 0, 0, 3);
    m_pAniCombo = AdoptChild(Combo, 0x12);
    // This box decides both the text of each row and which name the search matches.
    ZCCheckBox* MeshName = new ZCCheckBox(TEXT("Mesh이름"), 0, 0, 0);
    MeshName->SetControlID(MESHNAME_CHECK_ID);
    MeshName->SetPosition(180, 32, 100, 16, 0, 0, 3);
    m_pMeshNameCheck = AdoptChild(MeshName, ZWS_SHOW);
    // The list takes the area from y 50 to 300; the info lines start right below it.
    ZCNpcView_CharacterSelect_List* List = new ZCNpcView_CharacterSelect_List();
    List->SetPosition(10, 50, 285, 250, 0, 0, 3);
    m_pList = AdoptChild(List, ZWS_SHOW);

    // m_pEdits[EDIT_x] ends up as the edit whose id GNpcEdits lists at that place.
    for (INT i = 0; i < EDIT_Count; i++) m_pEdits[i] = AddEdit(this, GNpcEdits[i].ID, GNpcEdits[i].X, GNpcEdits[i].Y, GNpcEdits[i].W, 16);
    // A button is named only when AddSmallButton made one; otherwise its pointer stays null.
    if ((m_pSearchBtn = AddSmallButton(this, SEARCH_BTN_ID, 95, 380, 32, 16))) m_pSearchBtn->SetButtonName(420);
    if ((m_pShowAllBtn = AddSmallButton(this, SHOWALL_BTN_ID, 135, 380, 50, 16))) m_pShowAllBtn->SetButtonName(422);
    if ((m_pSummonBtn = AddSmallButton(this, SUMMON_BTN_ID, 195, 380, 32, 16))) m_pSummonBtn->SetButtonName(SummonTitle);
    ZCCheckBox* Monster = new ZCCheckBox(TEXT("Monster"), 1, 0, 0);
    Monster->SetPosition(10, 400, 100, 16, 0, 0, 3);
    m_pMonsterCheck = AdoptChild(Monster, ZWS_SHOW);
    ZCCheckBox* Npc = new ZCCheckBox(TEXT("NPC"), 1, 0, 0);
    Npc->SetPosition(110, 400, 100, 16, 0, 0, 3);
    m_pNpcCheck = AdoptChild(Npc, ZWS_SHOW);
    // The mesh summon sits on the row of the two collision edits it reads, right of the radius
    // edit.
    if ((m_pMeshSummonBtn = AddSmallButton(this, MESH_SUMMON_BTN_ID, 200, 518, 32, 16))) m_pMeshSummonBtn->SetButtonName(SummonTitle);
    if ((m_pApplyBtn = AddSmallButton(this, APPLY_BTN_ID, 210, 590, 32, 16))) m_pApplyBtn->SetButtonName(218);

    // Textures OnPaint tiles for the title strip and for the background.
    m_pTitleTexture = LoadTexture(TEXT("tov.cbui168"), 0);
    m_pBackTexture = LoadTexture(TEXT("tov.cbui144"), 0);
    return 1;
    unguard;
}

// Only pointers are cleared here; later handlers test them before use, so none reaches a destroyed
// control.
INT ZCNpcView_CharacterSelectWnd::OnDestroy() {
    guard(ZCNpcView_CharacterSelectWnd::OnDestroy);
    m_pAniCombo = nullptr;
    m_pMeshNameCheck = m_pMonsterCheck = m_pNpcCheck = nullptr;
    m_pSearchBtn = m_pShowAllBtn = m_pSummonBtn = m_pMeshSummonBtn = m_pApplyBtn = nullptr;
    for (ZCEditBox*& Edit : m_pEdits) Edit = nullptr;
    // The list is a child: the window tree destroys it with this window.
    m_pList = nullptr;
    m_pFrameCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// The base sees the message first; only control notifications it leaves reach this window's
// handlers, with the control id in WParam and the notification value in LParam.
INT ZCNpcView_CharacterSelectWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCNpcView_CharacterSelectWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT Value = (INT)LParam;
    switch ((INT)WParam) {
    case ANI_COMBO_ID: return OnAniNameCombo(Value);
    case SEARCH_BTN_ID: return OnNpcSearchBtnClick();
    case SHOWALL_BTN_ID: return OnShowAllBtnClick();
    case APPLY_BTN_ID: return OnApplyBtnClick();
    case MESHNAME_CHECK_ID: return OnMeshNameCheck();
    case SUMMON_BTN_ID: return OnSummonBtnClick();
    case MESH_SUMMON_BTN_ID: return OnSummonFromMeshBtnClick();
    case SEARCH_EDIT_ID: return OnNpcSearchEditNotify(Value);
    // Completing any of these five edits applies all the values together, not just its own.
    case SPEED_EDIT_ID:
    case RATE_EDIT_ID:
    case HEIGHT_EDIT_ID:
    case RADIUS_EDIT_ID:
    case SCALE_EDIT_ID: return OnValueEditNotify(Value);
    default: return 0;
    }
    unguard;
}

// Only EBN_Complete searches, so typing does not refilter at every key; the notification counts as
// handled either way.
INT ZCNpcView_CharacterSelectWnd::OnNpcSearchEditNotify(INT Value) {
    guard(ZCNpcView_CharacterSelectWnd::OnNpcSearchEditNotify);
    if (Value == EBN_Complete) OnNpcSearchBtnClick();
    return 1;
    unguard;
}

// Completing a value edit runs the Apply button's handler.
INT ZCNpcView_CharacterSelectWnd::OnValueEditNotify(INT Value) {
    guard(ZCNpcView_CharacterSelectWnd::OnValueEditNotify);
    if (Value == EBN_Complete) OnApplyBtnClick();
    return 1;
    unguard;
}

// ---- The NPC list ---------------------------------------------------------------------------

UBOOL ZCNpcView_CharacterSelectWnd::PassesFilter(const FString& MeshName) const {
    // An NPC with no mesh name is listed whatever the boxes say.
    if (MeshName.IsEmpty()) return 1;
    // With NPC checked, a mesh holding either NPC part passes; e.g. a name containing ysmeredecos
    // passes even with Monster unchecked.
    if (m_pNpcCheck && m_pNpcCheck->IsChecked())
        for (const TCHAR* Mark : NpcMeshMarks)
            if (appStrfind(*MeshName, Mark)) return 1;
    // Otherwise only Monster plus the monster part passes; with both boxes unchecked only empty
    // mesh names are listed.
    return m_pMonsterCheck && m_pMonsterCheck->IsChecked() && appStrfind(*MeshName, MonsterMeshMark);
}

FString ZCNpcView_CharacterSelectWnd::RowText(const FQ5NpcModel& Entry) const {
    return m_pMeshNameCheck && m_pMeshNameCheck->IsChecked() ? Entry.MeshName : FString(NpcName(Entry.NpcID));
}

void ZCNpcView_CharacterSelectWnd::FillList() {
    guard(ZCNpcView_CharacterSelectWnd::FillList);
    if (!m_pList) return;
    INT Added = 0;
    // Walks every NPC model id in the order the game data gives; rows are appended, so callers
    // clear the list first, as Show all does.
    for (INT NpcID : GQ5GameData.GetNpcModelIDs()) {
        const FQ5NpcModel* Entry = GQ5GameData.GetNpcModel(NpcID);
        // Unnamed NPCs are never listed, even when their mesh passes the filter.
        if (!Entry || !*NpcName(NpcID) || !PassesFilter(Entry->MeshName)) continue;
        m_pList->AddString(*RowText(*Entry), ZCNpcView_CharacterSelect_List::ROW_COLOR, NpcID);
        Added++;
    }
    // The slider covers the rows just added and the view goes back to the top row.
    m_pList->SetScrollRange(Added, ZCNpcView_CharacterSelect_List::LIST_SHOW_ROWS);
    m_pList->m_nTopRow = 0;
    unguard;
}

INT ZCNpcView_CharacterSelectWnd::OnShowAllBtnClick() {
    guard(ZCNpcView_CharacterSelectWnd::OnShowAllBtnClick);
    // Clearing first keeps NPCs from being listed twice; the filter boxes still apply, so only
    // NPCs that pass are shown.
    if (m_pList) m_pList->Clear();
    FillList();
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelectWnd::OnNpcSearchBtnClick() {
    guard(ZCNpcView_CharacterSelectWnd::OnNpcSearchBtnClick);
    const FString Text = EditText(m_pEdits[EDIT_Search]);
    // An empty search edit leaves the list as it was.
    if (Text.IsEmpty() || !m_pList) return 1;
    m_pList->Clear();
    // appAtoi reads leading digits, so "12" looks up id 12 and text without leading digits gives
    // 0, which takes the shortcut below only when id 0 is a listed NPC.
    const INT WantedID = appAtoi(*Text);
    const UBOOL bMeshNames = m_pMeshNameCheck && m_pMeshNameCheck->IsChecked();
    // The same tests FillList applies: a model, a name, and passing the filter.
    auto Listed = [&](INT NpcID) {
        const FQ5NpcModel* Entry = GQ5GameData.GetNpcModel(NpcID);
        return Entry && *NpcName(NpcID) && PassesFilter(Entry->MeshName) ? Entry : nullptr;
    };
    INT Added = 0;
    // A number that is a listed NPC's id finds that NPC alone, whatever other names hold it.
    if (Listed(WantedID)) {
        // An id hit shows the NPC's name even when mesh names are checked.
        m_pList->AddString(NpcName(WantedID), ZCNpcView_CharacterSelect_List::ROW_COLOR, WantedID);
        m_pList->SetScrollRange(1, ZCNpcView_CharacterSelect_List::LIST_SHOW_ROWS);
        m_pList->m_nTopRow = 0;
        return 1;
    }
    for (INT NpcID : GQ5GameData.GetNpcModelIDs()) {
        const FQ5NpcModel* Entry = Listed(NpcID);
        if (!Entry) continue;
        // The text searched is the text shown, so a found row shows exactly the name that matched.
        const FString& Searched = bMeshNames ? Entry->MeshName : FString(NpcName(NpcID));
        // A substring test of the whole typed text, e.g. "orc" keeps any name containing it
        // anywhere.
        if (Searched.IsEmpty() || !appStrfind(*Searched, *Text)) continue;
        m_pList->AddString(*Searched, ZCNpcView_CharacterSelect_List::ROW_COLOR, NpcID);
        Added++;
    }
    m_pList->SetScrollRange(Added, ZCNpcView_CharacterSelect_List::LIST_SHOW_ROWS);
    m_pList->m_nTopRow = 0;
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelectWnd::OnMeshNameCheck() {
    guard(ZCNpcView_CharacterSelectWnd::OnMeshNameCheck);
    // Switching the box relabels the rows in place without refiltering or searching again, so the
    // current results stay listed under their other names.
    if (m_pList && m_pMeshNameCheck) m_pList->ToggleNames(m_pMeshNameCheck->IsChecked());
    return 1;
    unguard;
}

void ZCNpcView_CharacterSelectWnd::ShowEntryInfo(const FQ5NpcModel& Entry) {
    // With mesh names in the list, the first line names the NPC; otherwise its mesh.
    const UBOOL bMeshNames = m_pMeshNameCheck && m_pMeshNameCheck->IsChecked();
    // Each info line is cut to INFO_LINE_CHARS characters, so a long mesh or texture name is
    // shortened.
    m_InfoLines[0] = (bMeshNames ? FString(NpcName(Entry.NpcID)) : Entry.MeshName).Left(INFO_LINE_CHARS);
    for (INT i = 0; i < 4; i++) m_InfoLines[1 + i] = Entry.TextureNames[i].Left(INFO_LINE_CHARS);
}

// ---- Spawning and summoning -----------------------------------------------------------------

void ZCNpcView_CharacterSelectWnd::SpawnSelected() {
    guard(ZCNpcView_CharacterSelectWnd::SpawnSelected);
    // Spawning uses the selected row; nothing happens without one or without a viewer.
    const FQ5NpcModel* Entry = m_pList ? m_pList->GetRowEntry(m_pList->GetSelectedRow()) : nullptr;
    ZCNpcViewrWnd* Owner = Viewer();
    if (!Entry || !Owner) return;
    APlayerController* Controller = SpawnController(NpcViewerSource);
    if (!Controller) return;
    // Record 0 of the viewer stands for the pawn in the player's place; Apply and the mesh summon
    // work on that record too.
    User& Record = Owner->GetRecord(0);
    Record.NpcID = Entry->NpcID;
    UClass* Class = LoadPawnClass(*Entry->PawnClass);
    Controller->PawnClass = Class;
    GLog->Logf(TEXT("PawnClass = %s"), *Entry->PawnClass);
    AQ5Pawn* Pawn = ReplacePlayerPawn(Class, Controller, NpcSpawnRaise);
    if (!Pawn) return;
    Pawn->NpcID = Entry->NpcID;
    Record.Pawn = Pawn;
    Record.SetPawnResource();
    DropToGround(Pawn, Pawn->Location, DROP_ByHitTime);
    // A spawned NPC shows all its values, collision and scale included, and lists its animations.
    ShowPawnValues(Pawn, 1);
    unguard;
}

void ZCNpcView_CharacterSelectWnd::ShowPawnValues(AQ5Pawn* Pawn, UBOOL bAll) {
    // The speed shows truncated to whole units and the rate goes back to 1, in the field and the
    // edit alike, so Apply's division starts from a rate of 1.
    m_nSpeed = (INT)Pawn->GroundSpeed;
    SetEditText(m_pEdits[EDIT_Speed], FString::Printf(TEXT("%d"), m_nSpeed));
    m_fAnimRate = 1.f;
    SetEditText(m_pEdits[EDIT_Rate], TEXT("1"));
    if (bAll) {
        // %f writes six decimals, e.g. a radius of 30 shows as 30.000000.
        SetEditText(m_pEdits[EDIT_Radius], FString::Printf(TEXT("%f"), Pawn->CollisionRadius));
        SetEditText(m_pEdits[EDIT_Height], FString::Printf(TEXT("%f"), Pawn->CollisionHeight));
        SetEditText(m_pEdits[EDIT_Scale], FString::Printf(TEXT("%f"), Pawn->DrawScale));
    }
    if (!m_pAniCombo) return;
    // Emptied first, so the combo holds only this pawn's sequences, in GetSequences order.
    m_pAniCombo->Clear();
    for (const FQ5MeshSeqData& Seq : Pawn->GetSequences()) m_pAniCombo->AddString(*Seq.Name);
}

INT ZCNpcView_CharacterSelectWnd::OnSummonBtnClick() {
    guard(ZCNpcView_CharacterSelectWnd::OnSummonBtnClick);
    const FQ5NpcModel* Entry = m_pList ? m_pList->GetRowEntry(m_pList->GetSelectedRow()) : nullptr;
    // Summoning needs the player's pawn: the NPC appears at its location and facing, in its level.
    APawn* Player = GetPlayerController() ? GetPlayerController()->Pawn : nullptr;
    ULevel* Level = Player ? Player->XLevel : nullptr;
    if (!Entry || !Level) return 1;
    APlayerController* Controller = SpawnController(NpcViewerSource);
    if (!Controller) return 1;
    UClass* Class = LoadPawnClass(*Entry->PawnClass);
    Controller->PawnClass = Class;
    if (!Class) return 1;
    AQ5Pawn* Pawn = Cast<AQ5Pawn>(Level->SpawnActor(Class, Player->Location, Player->Rotation));
    if (!Pawn) return 1;
    Pawn->Owner = Controller;
    // The new controller possesses the summoned pawn; the player's pawn stays as it is.
    Controller->Possess(Pawn);
    PreparePawn(Pawn);
    Pawn->NpcID = Entry->NpcID;
    // The summoned NPC is dressed by a record of its own: the viewer's record 0 still
    // describes the NPC spawned in place of the player.
    User Summoned;
    Summoned.Kind = 1;
    Summoned.NpcID = Entry->NpcID;
    Summoned.ClassID = Entry->NpcID;
    Summoned.Pawn = Pawn;
    Summoned.SetPawnResource();
    DropToGround(Pawn, Pawn->Location, DROP_ByHitTime);
    // SpawnEnterEvent runs only for a summoned NPC, not for a pawn that takes the player's place.
    Pawn->SpawnEnterEvent();
    return 1;
    unguard;
}

INT ZCNpcView_CharacterSelectWnd::OnSummonFromMeshBtnClick() {
    guard(ZCNpcView_CharacterSelectWnd::OnSummonFromMeshBtnClick);
    const FString MeshName = EditText(m_pEdits[EDIT_Mesh]);
    // LOAD_NoWarn keeps a mistyped mesh name from logging a warning; a mesh that does not load
    // ends the click.
    USkeletalMesh* Mesh = MeshName.IsEmpty() ? nullptr : LoadObject<USkeletalMesh>(nullptr, *MeshName, nullptr, LOAD_NoWarn);
    ZCNpcViewrWnd* Owner = Viewer();
    if (!Mesh || !GetLevel() || !Owner) return 1;
    APlayerController* Controller = SpawnController(NpcViewerSource);
    if (!Controller) return 1;
    User& Record = Owner->GetRecord(0);
    // Record 0 and the pawn both take id 0, since this pawn comes from a mesh and not from an NPC
    // model.
    Record.NpcID = 0;
    UClass* Class = LoadPawnClass(MeshSummonClass);
    Controller->PawnClass = Class;
    if (!Class) return 1;
    // Unlike a spawned NPC, the mesh pawn takes the player's place with no raise.
    AQ5Pawn* Pawn = ReplacePlayerPawn(Class, Controller, 0.f);
    if (!Pawn) return 1;
    Pawn->NpcID = 0;
    Record.Pawn = Pawn;
    UBOOL bHas = 0;
    // An empty edit falls back to 25 for height and 30 for radius; a typed value, even 0, is used
    // as it is.
    const FLOAT Height = EditNumber(m_pEdits[EDIT_SummonHeight], bHas);
    Pawn->CollisionHeight = bHas ? Height : MeshSummonHeight;
    const FLOAT Radius = EditNumber(m_pEdits[EDIT_SummonRadius], bHas);
    Pawn->CollisionRadius = bHas ? Radius : MeshSummonRadius;
    Pawn->SetMesh(Mesh, MeshSetFlag);
    // Each texture typed takes the next skin index, whichever edit it is in.
    INT Skins = 0;
    // e.g. textures typed only in Tex2 and Tex4 become skins 0 and 1.
    for (INT Edit = EDIT_Tex1; Edit <= EDIT_Tex4; Edit++) {
        const FString Texture = EditText(m_pEdits[Edit]);
        if (!Texture.IsEmpty()) Pawn->SetSkin(Skins++, Texture, MeshSetFlag);
    }
    DropToGround(Pawn, Pawn->Location, DROP_ByHitTime);
    // Only speed, rate and animations are refreshed; the collision and scale edits keep their
    // text.
    ShowPawnValues(Pawn, 0);
    return 1;
    unguard;
}

// ---- Values and animations ------------------------------------------------------------------

INT ZCNpcView_CharacterSelectWnd::OnApplyBtnClick() {
    guard(ZCNpcView_CharacterSelectWnd::OnApplyBtnClick);
    ZCNpcViewrWnd* Owner = Viewer();
    // Apply works on the pawn of record 0, the one in the player's place; a summoned NPC is never
    // changed here.
    AQ5Pawn* Pawn = Owner ? appWorldPawnFromLink(Owner->GetRecord(0).Pawn) : nullptr;
    if (!Pawn) return 1;
    UBOOL bHas = 0;
    const FLOAT Rate = EditNumber(m_pEdits[EDIT_Rate], bHas);
    // An empty edit or a rate of 0 or below leaves the rate alone.
    if (bHas && Rate > 0.f) {
        m_fAnimRate = Rate;
        Pawn->AnimRate = Rate;
        FQ5MeshSeqData Seq;
        // The current sequence's own rate is scaled by the typed one, e.g. 1.5 times 2 plays at 3;
        // without that sequence the base is 1.
        if (Pawn->Mesh) Pawn->SetAnimPlayRate((Pawn->FindSeq(*Pawn->GetCurAnimName(), Seq) ? Seq.Rate : 1.f) * Rate);
    }
    const FLOAT Speed = EditNumber(m_pEdits[EDIT_Speed], bHas);
    if (bHas && Speed > 0.f) {
        // Truncated to whole units, then divided by the last applied rate: 300 typed at rate 2
        // sets GroundSpeed 150.
        m_nSpeed = (INT)Speed;
        // The speed typed is the one seen: a faster animation moves the pawn less per cycle.
        Pawn->GroundSpeed = m_fAnimRate > 0.f ? m_nSpeed / m_fAnimRate : (FLOAT)m_nSpeed;
    }
    // A size changes only when typed, above 0 and different, so applying unchanged edits leaves
    // the pawn where it is.
    UBOOL bResized = 0;
    struct FSizeEdit {
        INT Edit;
        FLOAT* Value;
    } Sizes[] = {{EDIT_Radius, &Pawn->CollisionRadius}, {EDIT_Height, &Pawn->CollisionHeight}, {EDIT_Scale, &Pawn->DrawScale}};
    for (const FSizeEdit& Size : Sizes) {
        const FLOAT Value = EditNumber(m_pEdits[Size.Edit], bHas);
        if (!bHas || Value <= 0.f || Value == *Size.Value) continue;
        *Size.Value = Value;
        bResized = 1;
    }
    // Only a real size change moves the pawn again, so its new collision comes to rest on the
    // ground.
    if (bResized) DropAfterResize(Pawn);
    return 1;
    unguard;
}

void ZCNpcView_CharacterSelectWnd::DropAfterResize(AQ5Pawn* Pawn) {
    ULevel* Level = Pawn->XLevel;
    if (!Level) return;
    // The trace sweeps a box the size of the pawn's new collision.
    const FVector Extent(Pawn->CollisionRadius, Pawn->CollisionRadius, Pawn->CollisionHeight);
    FVector Start = Pawn->Location, End = Pawn->Location;
    // Each try reaches one more collision height above and below the location: with height 40 the
    // third try runs from 120 above to 120 below.
    for (INT Try = 0; Try < DROP_Tries; Try++) {
        Start.Z += Pawn->CollisionHeight;
        End.Z -= Pawn->CollisionHeight;
        FCheckResult Hit;
        Level->SingleLineCheck(Hit, Pawn, End, Start, TRACE_DropFlags, Extent);
        // A hit whose Z is exactly 0 counts as none and a longer trace follows; after DROP_Tries
        // such results the pawn stays where it is.
        if (Hit.Location.Z == 0.f) continue;
        Level->FarMoveActor(Pawn, Hit.Location, 1, 0, 0);
        return;
    }
}

INT ZCNpcView_CharacterSelectWnd::OnAniNameCombo(INT Index) {
    guard(ZCNpcView_CharacterSelectWnd::OnAniNameCombo);
    // Index is the combo's notification value, taken as the chosen row.
    const TCHAR* Name = m_pAniCombo ? m_pAniCombo->GetString(Index) : nullptr;
    // The animation plays on the player's pawn, which after a spawn or mesh summon is the test
    // pawn, at the rate last applied.
    AQ5Pawn* Pawn = GetPlayerPawn();
    if (!Name || !Pawn) return 1;
    Pawn->bIdle = 0;
    Pawn->bListPlay = 1;
    Pawn->PlayAnimation(0, Name, m_fAnimRate, 0.f, 1, 0);
    return 1;
    unguard;
}

// ---- Painting ---------------------------------------------------------------------------------

INT ZCNpcView_CharacterSelectWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCNpcView_CharacterSelectWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // Clip and origin move to the window, so the draws below use window coordinates; both are
    // reset at the end.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The title takes a 240 by 20 area of its texture and the background a 242 by 155 area, tiled
    // over the rest of the window.
    Device->DrawTextureTiled(0, 0, W, 20, 0, 0, 240, 20, m_pTitleTexture, 255);
    Device->DrawTextureTiled(0, 20, W, H - 20, 0, 0, 242, 155, m_pBackTexture, 255);
    for (INT i = 0; i < INFO_LINES; i++)
        if (!m_InfoLines[i].IsEmpty()) Device->DrawTextW(NpcInfoX, NpcInfoY + NpcInfoStep * i, INFO_COLOR, *m_InfoLines[i]);
    for (const FNpcLabelRow& Label : GNpcLabels)
        DrawLabel(Device, Label.X, Label.Y, Label.W, 16, LABEL_COLOR, Label.Text, Label.W > 0);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
