// The skill viewer (ZMSViewerWnd.h).
#include "ZMSViewerWnd.h"

#include "GameData.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZTabControl.h"
#include "ZTooltip.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

VELPANE_CONSOLE_WINDOW(ZCMSViewrWnd)

namespace {

const TCHAR* const SkillViewerSource = TEXT("Src/ZMSViewerWnd");
const TCHAR* const EffectPackage = TEXT("YsmereEffect");
// A test pawn starts this far above the player's pawn.
constexpr FLOAT SkillPawnRaise = 30.f;
constexpr INT SkillPageColumns = 6, SkillPageRows = 7, SkillPageMax = 80, SkillCellSize = 32, SkillCellGap = 1;
constexpr DWORD SkillPageStyle = 34;
constexpr INT SkillTabW = 40, SkillTabH = 16;
// Titles of the three check boxes and tabs M, A, P, and of the search tab and buttons.
constexpr INT SkillKindTitles[3] = {122, 120, 121};
constexpr INT SkillSearchTitle = 420;
constexpr DWORD SkillLabelColor = 0xFFDCDCDC, SkillCharLabelColor = 0xFFA3A3A3;
// The character window's labels: system string and place.
struct FSkillCharLabel {
    INT Text, X, Y;
};
const FSkillCharLabel GSkillCharLabels[] = {{50, 8, 32}, {88, 8, 72}, {90, 8, 100}, {91, 107, 100}, {92, 8, 114}, {101, 6, 128}};
// The character window's place relative to the viewer's first placement, and its style
// (shown; the root's hit search passes over it, not over its combos).
constexpr INT SkillCharX = 34, SkillCharY = 34, SkillCharW = 208, SkillCharH = 161;
constexpr DWORD SkillCharStyle = 10;

// Missing strings become "", so the paint code can pass the result straight to DrawTextW.
const TCHAR* SkillViewerString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// The engine's name of a skill's second name or effect: "None" for none.
FString EngineName(const FString& Name) { return Name.IsEmpty() ? FString(TEXT("None")) : Name; }

// The search page of the viewer gets the skills Picks takes, in table order, and comes to
// the front.
template <class FPicks>
void ShowSearch(ZCMSViewrWnd* Viewer, FPicks Picks) {
    ZCMSView_InvenItemWnd* Results = Viewer->GetPage(ZCMSViewrWnd::PAGE_Search);
    // The search page is emptied first, so each search shows only its own results.
    Results->Clear();
    for (const FQ5MSData* Data : GQ5GameData.GetMSDataList()) {
        // Picks sees each row of the skill list, every level included, in the list's order. Each
        // search supplies its own level rule.
        if (!Picks(*Data)) continue;
        ZItemInfo Info;
        ZCMSViewrWnd::MakeSkillItemInfo(*Data, Info);
        Viewer->AddItem(ZCMSViewrWnd::PAGE_Search, Info);
    }
    // Moves the search tab to the front so its results are visible at once.
    if (ZCTabControl* Tabs = Viewer->GetTabCtrl()) Tabs->SetTopOrder(ZCMSViewrWnd::PAGE_Search, 1);
}

}  // namespace

// ---- ZCMSView_InvenItemWnd ----------------------------------------------------------------------

ZCMSView_InvenItemWnd::ZCMSView_InvenItemWnd()
    : ZCSkillItemWnd(SkillPageColumns, SkillPageRows, SkillPageMax, SkillCellSize, SkillCellGap, SkillCellGap) {}

ZCMSView_InvenItemWnd::~ZCMSView_InvenItemWnd() { ConditionalDestroy(); }

ZCMSViewrWnd* ZCMSView_InvenItemWnd::Viewer() const { return Cast<ZCMSViewrWnd>(GetParentWnd()); }

// The packed mouse point is unpacked into x and y, and the result is the index of the cell under
// them.
INT ZCMSView_InvenItemWnd::CellAt(LPARAM LParam) const { return GetItemIndexAtPoint(UnpackPointX(LParam), UnpackPointY(LParam)); }

INT ZCMSView_InvenItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMSView_InvenItemWnd::WindowProc);
    if (ZCSkillItemWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // A double click the skill grid's base does not handle is passed on to OnLButtonDblClick here.
    if (Msg == WM_LBUTTONDBLCLK) return OnLButtonDblClick(WParam, LParam);
    return 0;
    unguard;
}

INT ZCMSView_InvenItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCMSView_InvenItemWnd::OnMouseMove);
    (void)WParam;
    // The hover index follows the pointer on every move, and the base handler is not called.
    m_nHoverIndex = CellAt(LParam);
    return 1;
    unguard;
}

INT ZCMSView_InvenItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    // Returns 0 without touching the press, so a left release picks up and drops nothing.
    return 0;
}

INT ZCMSView_InvenItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCMSView_InvenItemWnd::OnRButtonDown);
    (void)WParam;
    // The clicked cell becomes the selection even if it is empty or the steps below stop early.
    m_nSelectedIndex = CellAt(LParam);
    ZCItem* Item = GetItem(m_nSelectedIndex);
    ZCMSViewrWnd* Owner = Viewer();
    ZCMSView_CharacterSelectWnd* Chars = Owner ? Owner->GetCharacterWnd() : nullptr;
    // A skill is tried only once a character type has been chosen (current index 0 or more).
    if (!Item || !Chars || Chars->GetCurrentIndex() < 0) return 1;
    // The level-1 row of the skill is used whatever level the grid item shows.
    const FQ5MSData* Data = GQ5GameData.GetMSData(Item->ClassID, 1);
    AQ5Pawn* Caster = GetPlayerPawn();
    if (!Data || !Caster) return 1;
    AQ5Pawn* Target = GetTarget();
    // With no target, the skill is aimed at the player's own pawn.
    if (!Target) Target = Caster;
    if (Target->PawnFlags & PAWNF_CursorIgnored) return 0;

    if (Data->bCast) {
        // Any movement and current action are stopped first, so the cast starts from rest.
        if (Caster->Controller) Caster->Controller->Stop();
        Caster->ZActionStop();
        // TimeValue is passed as both the total and the remaining time, so the cast starts at its
        // full length.
        Caster->SetMagicInfo(Data->SkillID, 1, Data->TimeValue, Data->TimeValue, Target, 1.f, Data);
        Caster->TargetList.AddItem(Target);
        Caster->bSkillProcess = 1;
        // The action is switched to magic only when InitSkillProcess succeeds. Otherwise the magic
        // info and target list set above stay as they are.
        if (Caster->InitSkillProcess()) {
            Caster->Action = PACT_Magic;
            Caster->ActionTarget = Target;
        }
        return 1;
    }
    const FString Effect = EngineName(Data->EffectName);
    if (Effect != TEXT("none")) {
        USkillVisualEffect* Visual =
            (USkillVisualEffect*)UObject::StaticFindObject(USkillVisualEffect::StaticClass(), ANY_PACKAGE, *Effect);
        if (!Visual)
            Visual = (USkillVisualEffect*)UObject::StaticLoadObject(USkillVisualEffect::StaticClass(), nullptr, *Effect, nullptr,
                                                                     LOAD_NoWarn);
        if (Visual) {
            Visual->TriggerTransientEffect(Caster, Target, Data->SkillID);
            return 1;
        }
    }
    // A skill with no effect name, or whose effect cannot be found or loaded, falls back to the
    // pawn's transient effect for the skill id.
    Caster->SpawnZTransientEffect(Target, Data->SkillID);
    return 1;
    unguard;
}

INT ZCMSView_InvenItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCMSView_InvenItemWnd::OnLButtonDblClick);
    // The press is cleared both before and after, so the right-click path and the package load
    // cannot leave the grid pressed.
    m_bPressed = 0;
    // A double click on a filled cell tries the skill just as a right click would. An empty cell
    // goes straight to the package load.
    if (GetItem(CellAt(LParam))) OnRButtonDown(WParam, LParam);
    // A double click opens the effects for editing.
    if (!UObject::LoadPackage(nullptr, EffectPackage, LOAD_NoWarn) && GWarn)
        GWarn->Logf(TEXT("Can't find edit package [%s]"), EffectPackage);
    m_bPressed = 0;
    return 1;
    unguard;
}

// ---- ZCMSView_CharacterSelectWnd ------------------------------------------------------------------

ZCMSView_CharacterSelectWnd::ZCMSView_CharacterSelectWnd() = default;

ZCMSView_CharacterSelectWnd::~ZCMSView_CharacterSelectWnd() { ConditionalDestroy(); }

INT ZCMSView_CharacterSelectWnd::OnCreate() {
    guard(ZCMSView_CharacterSelectWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(0, 0, 0);
    Frame->SetControlID(TITLE_ID);
    // The title bar is inset 2 pixels from the left and 3 from the top, and is 6 pixels narrower
    // than the window. OnPaint draws the title texture over the same strip.
    Frame->SetPosition(2, 3, (INT)m_Rect.Width - 6, 20, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = TITLE_ID;
    m_pTitleTexture = LoadTexture(TEXT("tov.cbui168"), 0);
    m_pBackTexture = LoadTexture(TEXT("tov.cbui144"), 0);
    ZCComboBox* Names = new ZCComboBox();
    Names->SetControlID(NAME_COMBO_ID);
    Names->SetPosition(41, 28, 129, 18, 0, 0, 3);
    // The two combo boxes sit 24 pixels apart at x 41. Their notifications reach WindowProc below
    // under the two combo ids.
    m_pNameCombo = AdoptChild(Names, 0x12);
    ZCComboBox* Anims = new ZCComboBox();
    Anims->SetControlID(ANI_COMBO_ID);
    Anims->SetPosition(41, 52, 129, 18, 0, 0, 3);
    m_pAniCombo = AdoptChild(Anims, 0x12);
    return 1;
    unguard;
}

INT ZCMSView_CharacterSelectWnd::OnDestroy() {
    guard(ZCMSView_CharacterSelectWnd::OnDestroy);
    // Only the pointers are cleared here. The children themselves go with the base window's
    // destruction.
    m_pNameCombo = m_pAniCombo = nullptr;
    m_pFrameCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCMSView_CharacterSelectWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMSView_CharacterSelectWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    // For both combos, LParam carries the chosen entry's index.
    case NAME_COMBO_ID: return OnNameComboBox((INT)LParam);
    case ANI_COMBO_ID: return OnAniNameComboBox((INT)LParam);
    default: return 0;
    }
    unguard;
}

void ZCMSView_CharacterSelectWnd::Clear() {
    guard(ZCMSView_CharacterSelectWnd::Clear);
    // A current index of -1 means no character type is chosen. In that state OnRButtonDown refuses
    // to try skills, and any index counts as a change in OnNameComboBox.
    m_nWord = 0;
    m_nCurrentIndex = -1;
    if (m_pNameCombo) m_pNameCombo->Clear();
    if (m_pAniCombo) m_pAniCombo->Clear();
    unguard;
}

INT ZCMSView_CharacterSelectWnd::OnNameComboBox(INT Index) {
    guard(ZCMSView_CharacterSelectWnd::OnNameComboBox);
    ZCMSViewrWnd* Owner = Viewer();
    // An index out of range, or the type already shown, does nothing, so choosing the same entry
    // again never spawns a second pawn.
    if (!Owner || Index < 0 || Index >= ZCMSViewrWnd::CHARTYPE_COUNT || Index == m_nCurrentIndex) return 1;
    APlayerController* Controller = SpawnController(SkillViewerSource);
    if (!Controller) return 1;
    User& Record = Owner->GetRecord(Index);
    UClass* Class = LoadPawnClass(Record.GetClassNamePointer());
    Controller->PawnClass = Class;
    // The new pawn replaces the player's and starts 30 units above the old one. The current index
    // and the record change only when the replacement succeeds.
    if (AQ5Pawn* Pawn = ReplacePlayerPawn(Class, Controller, SkillPawnRaise)) {
        m_nCurrentIndex = Index;
        Record.Pawn = Pawn;
        Record.SetPawnResource();
        // The new pawn starts in its wait animation.
        Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0);
    }
    if (m_pAniCombo) {
        m_pAniCombo->Clear();
        // The combo is refilled from whatever pawn is the player's now. If the replacement failed,
        // that is the earlier pawn, and its sequences are listed.
        if (AQ5Pawn* Player = GetPlayerPawn())
            for (const FQ5MeshSeqData& Seq : Player->GetSequences()) m_pAniCombo->AddString(*Seq.Name);
    }
    return 1;
    unguard;
}

INT ZCMSView_CharacterSelectWnd::OnAniNameComboBox(INT Index) {
    guard(ZCMSView_CharacterSelectWnd::OnAniNameComboBox);
    const TCHAR* Name = m_pAniCombo ? m_pAniCombo->GetString(Index) : nullptr;
    AQ5Pawn* Pawn = GetPlayerPawn();
    if (!Name || !Pawn) return 1;
    // The two flags are set before the animation plays. Example: picking entry 2 plays the player
    // pawn's sequence with the name at combo position 2.
    Pawn->bIdle = 0;
    Pawn->bListPlay = 1;
    Pawn->PlayAnimation(0, Name, 1.f, 0.f, 1, 0);
    return 1;
    unguard;
}

INT ZCMSView_CharacterSelectWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMSView_CharacterSelectWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextureRect(0, 0, W, H, m_pBackTexture, 1, 255);
    Device->DrawTextureRect(2, 3, W - 4, 20, m_pTitleTexture, 1, 255);
    // Title string 157 is drawn inside the title strip. The label table then puts its six system
    // strings to the left of the controls.
    Device->DrawTextW(23, 8, SkillLabelColor, SkillViewerString(157));
    for (const FSkillCharLabel& Label : GSkillCharLabels) Device->DrawTextW(Label.X, Label.Y, SkillCharLabelColor, SkillViewerString(Label.Text));
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCMSViewrWnd -------------------------------------------------------------------------------

ZCMSViewrWnd::ZCMSViewrWnd() = default;

ZCMSViewrWnd::~ZCMSViewrWnd() { ConditionalDestroy(); }

INT ZCMSViewrWnd::OnCreate() {
    guard(ZCMSViewrWnd::OnCreate);
    // Unlike the other windows, ZCWnd::OnCreate is not called first. The title bar is 25 pixels
    // high across the viewer's width.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, 25, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    m_pHeadBackTexture = LoadTexture(TEXT("Q5UI.etcwnd.NPCHtml_BACK"), 0);
    m_pSkillBackTexture = LoadTexture(TEXT("Q5UI.SkillWnd.SkillBack"), 0);
    m_pNameEdit = AddEdit(this, NAME_EDIT_ID, 55, 30, 65, 16);
    m_pIDEdit = AddEdit(this, ID_EDIT_ID, 55, 55, 65, 16);
    // The three boxes are not read: their titles name the pages.
    const INT CheckX[3] = {15, 80, 145};
    for (INT i = 0; i < 3; i++) {
        // Titles 122, 120 and 121 give the three boxes the names of tabs M, A and P. The second
        // argument is 1 for the first two boxes and 0 for the third.
        ZCCheckBox* Check = new ZCCheckBox(SkillKindTitles[i], i < 2 ? 1 : 0, 0, 0);
        Check->SetPosition(CheckX[i], 80, 65, 16, 0, 0, 3);
        m_pChecks[i] = AdoptChild(Check, ZWS_SHOW);
    }
    if ((m_pNameSearchBtn = AddSmallButton(this, NAME_SEARCH_BTN_ID, 140, 30, 32, 16))) m_pNameSearchBtn->SetButtonName(SkillSearchTitle);
    if ((m_pIDSearchBtn = AddSmallButton(this, ID_SEARCH_BTN_ID, 140, 55, 32, 16))) m_pIDSearchBtn->SetButtonName(SkillSearchTitle);
    for (INT Page = 0; Page < PAGE_COUNT; Page++) {
        ZCMSView_InvenItemWnd* Grid = new ZCMSView_InvenItemWnd();
        // Every page shares one rectangle, and the tab control decides which page is shown.
        Grid->SetPosition(16, 133, 220, 255, 0, 0, 3);
        m_pPages[Page] = AdoptChild(Grid, SkillPageStyle);
    }
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Tabs->SetPosition(15, 102, 138, 16, 0, 0, 3);
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        for (INT Page = 0; Page < PAGE_COUNT; Page++)
            m_pTabCtrl->AddTabControl(Page < 3 ? SkillKindTitles[Page] : SkillSearchTitle, m_pPages[Page], SkillTabW, SkillTabH,
                                      TabOnTexture, TabOffTexture, 0, -1, 0);
    }
    // The record pawns are cleared before any character is chosen, so no record points at a pawn
    // from an earlier opening.
    for (User& Record : m_Records) Record.Pawn = nullptr;
    if (ZCVirtualWndMain* Root = GetRoot()) {
        ZCMSView_CharacterSelectWnd* Chars = new ZCMSView_CharacterSelectWnd();
        Chars->SetPosition(SkillCharX, SkillCharY, SkillCharW, SkillCharH, 0, 0, 3);
        // The character window is a top window of the root, not a child of the viewer. Its
        // m_Viewer reference is how it finds the viewer again.
        if ((m_pCharacterWnd = Root->AdoptTopWindow(Chars, SkillCharStyle))) m_pCharacterWnd->m_Viewer = ZCWndRef::To(this);
    }
    AddAllItem();
    AddAllCharacter();
    // The first character type is chosen at once, so opening the viewer replaces the player's pawn
    // with a test pawn.
    if (m_pCharacterWnd) m_pCharacterWnd->OnNameComboBox(0);
    return 1;
    unguard;
}

INT ZCMSViewrWnd::OnDestroy() {
    guard(ZCMSViewrWnd::OnDestroy);
    for (ZCMSView_InvenItemWnd*& Page : m_pPages) Page = nullptr;
    m_pTabCtrl = nullptr;
    m_pFrameCtrl = nullptr;
    m_pNameEdit = m_pIDEdit = nullptr;
    m_pNameSearchBtn = m_pIDSearchBtn = nullptr;
    for (ZCCheckBox*& Check : m_pChecks) Check = nullptr;
    // The character window belongs to the root, so it is released there and not left to the base's
    // child destruction.
    ReleaseTopWindow(m_pCharacterWnd);
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCMSViewrWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMSViewrWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case NAME_EDIT_ID: return OnNameEditBoxNotify((INT)LParam);
    case ID_EDIT_ID: return OnIDEditBoxNotify((INT)LParam);
    case NAME_SEARCH_BTN_ID: return OnNameSearchBtnClick();
    case ID_SEARCH_BTN_ID: return OnIDSearchBtnClick();
    default: return 0;
    }
    unguard;
}

void ZCMSViewrWnd::ShowWindow() {
    guard(ZCMSViewrWnd::ShowWindow);
    // The character window is a separate top window, so it is shown and hidden together with the
    // viewer.
    if (m_pCharacterWnd) m_pCharacterWnd->ShowWindow();
    ZCWnd::ShowWindow();
    // The tabs are updated after the viewer is shown, so only the front page's grid is visible.
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    unguard;
}

void ZCMSViewrWnd::HideWindow() {
    guard(ZCMSViewrWnd::HideWindow);
    if (m_pCharacterWnd) m_pCharacterWnd->HideWindow();
    ZCWnd::HideWindow();
    unguard;
}

void ZCMSViewrWnd::Clear() {
    guard(ZCMSViewrWnd::Clear);
    // Every page is emptied, the search page included. The character window and its records are
    // left as they are.
    for (ZCMSView_InvenItemWnd* Page : m_pPages)
        if (Page) Page->Clear();
    unguard;
}

INT ZCMSViewrWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMSViewrWnd::OnPaint);
    ZCWnd::OnPaint(Device);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The skill background fills the area from y 100 down. The header texture's 300 x 60 source is
    // scaled into the top 240 x 100.
    Device->DrawTexture(0, 100, 240, 300, 0, 0, 240, 300, m_pSkillBackTexture, 255, 1);
    Device->DrawTexture(0, 0, 240, 100, 0, 0, 300, 60, m_pHeadBackTexture, 255, 1);
    DrawLabel(Device, 5, 30, 55, 16, SkillLabelColor, TEXT("스킬명:"));
    DrawLabel(Device, 5, 55, 55, 16, SkillLabelColor, TEXT("스킬ID:"));
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCMSViewrWnd::GetSkillKind(const FQ5MSData& Data) {
    // A nonzero FlagWord makes the skill kind M whatever its operate kind. Example: FlagWord 0
    // with MSOK_Active2 gives A, and any other operate kind gives P.
    if (Data.FlagWord != 0) return SKILLKIND_M;
    return Data.OperateKind == MSOK_Active || Data.OperateKind == MSOK_Active2 ? SKILLKIND_A : SKILLKIND_P;
}

const TCHAR* ZCMSViewrWnd::GetSkillKindLetter(INT Kind) {
    switch (Kind) {
    case SKILLKIND_M: return TEXT("M");
    case SKILLKIND_A: return TEXT("A");
    default: return TEXT("P");
    }
}

void ZCMSViewrWnd::MakeSkillItemInfo(const FQ5MSData& Data, ZItemInfo& Out) {
    // Out is reset first, so no field from an earlier skill survives.
    Out = ZItemInfo();
    const INT Kind = GetSkillKind(Data);
    ZItemInfo::CopyText(Out.Name, *Data.Name);
    // Example: level 3, no second name and a time value of 1.5 give "Lv.3 None 1.5".
    ZItemInfo::CopyText(Out.AdditionalName,
                        *FString::Printf(TEXT("Lv.%d %s %1.1f"), Data.Level, *EngineName(Data.SecondName), Data.TimeValue));
    ZItemInfo::CopyText(Out.IconName, *Data.IconName);
    UseIconOrNoImage(Out, 0, 1);
    Out.ClassID = Data.SkillID;
    Out.Level = Data.Level;
    Out.Price = Data.MpConsume;  // the cost word
    Out.ItemType = Kind;
    ZItemInfo::CopyText(Out.Description,
                        *FString::Printf(TEXT("[%s] ID=%d\n%s"), GetSkillKindLetter(Kind), Data.SkillID, *Data.Description));
}

void ZCMSViewrWnd::AddItem(INT Page, const ZItemInfo& Info) {
    guard(ZCMSViewrWnd::AddItem);
    // The page is cast to unsigned, so a negative page counts as out of range and is ignored along
    // with pages past the last one.
    ZCMSView_InvenItemWnd* Grid = (DWORD)Page < PAGE_COUNT ? m_pPages[Page] : nullptr;
    if (!Grid) return;
    Grid->AddItem(Info);
    // After each skill is added, the grid's item limit is raised by one.
    Grid->m_nMaxItem++;
    unguard;
}

void ZCMSViewrWnd::AddAllItem() {
    guard(ZCMSViewrWnd::AddAllItem);
    for (const FQ5MSData* Data : GQ5GameData.GetMSDataList()) {
        // Rows for any level other than 1 are skipped, and each kept skill goes to the page of its
        // kind.
        if (Data->Level != 1) continue;
        ZItemInfo Info;
        MakeSkillItemInfo(*Data, Info);
        AddItem(GetSkillKind(*Data), Info);
    }
    unguard;
}

void ZCMSViewrWnd::AddAllCharacter() {
    guard(ZCMSViewrWnd::AddAllCharacter);
    // The records are built before the name combo is filled, so combo entry i matches
    // m_Records[i], which OnNameComboBox relies on.
    for (INT i = 0; i < CHARTYPE_COUNT; i++) MakeCharacterRecord(i, m_Records[i]);
    if (ZCComboBox* Names = m_pCharacterWnd ? m_pCharacterWnd->GetNameCombo() : nullptr)
        for (INT i = 0; i < CHARTYPE_COUNT; i++) Names->AddString(*GetCharacterTypeLabel(i));
    unguard;
}

INT ZCMSViewrWnd::OnNameSearchBtnClick() {
    guard(ZCMSViewrWnd::OnNameSearchBtnClick);
    const FString Text = EditText(m_pNameEdit);
    // An empty box leaves the search page as it was.
    if (Text.IsEmpty() || !m_pPages[PAGE_Search]) return 1;
    ShowSearch(this,
               [&Text](const FQ5MSData& Data) { return !Data.Name.IsEmpty() && Data.Name.InStr(Text) != INDEX_NONE; });
    return 1;
    unguard;
}

INT ZCMSViewrWnd::OnIDSearchBtnClick() {
    guard(ZCMSViewrWnd::OnIDSearchBtnClick);
    const FString Text = EditText(m_pIDEdit);
    if (Text.IsEmpty() || !m_pPages[PAGE_Search]) return 1;
    // Text that is not a number becomes 0 through appAtoi. Only the level-1 row of the matching id
    // is listed.
    const INT SkillID = appAtoi(*Text);
    ShowSearch(this, [SkillID](const FQ5MSData& Data) { return Data.SkillID == SkillID && Data.Level == 1; });
    return 1;
    unguard;
}

INT ZCMSViewrWnd::OnIDEditBoxNotify(INT Value) {
    guard(ZCMSViewrWnd::OnIDEditBoxNotify);
    // Only the completion notice from the edit box starts the search. Every other notice is taken
    // and ignored.
    if (Value == EBN_Complete) OnIDSearchBtnClick();
    return 1;
    unguard;
}

INT ZCMSViewrWnd::OnNameEditBoxNotify(INT Value) {
    guard(ZCMSViewrWnd::OnNameEditBoxNotify);
    if (Value == EBN_Complete) OnNameSearchBtnClick();
    return 1;
    unguard;
}
