// The pawn viewer's character panel, its animation list and the shortcut bar
// (ZPawnViewerPanels.h).
#include "ZPawnViewerPanels.h"

#include "UnConfig.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

namespace {

// The character panel lets a tester pick a character type, which spawns a test pawn in place of
// the player's pawn, and then browse and play that pawn's animations; the shortcut bar runs
// console commands read from an ini file. A pick goes through OnNameComboBox, which replaces the
// pawn and calls FillAnimationList to rebuild the list from the new mesh's sequences. List clicks,
// the play and stop buttons and the paint pass then act on whatever GetPlayerPawn returns. The
// list remembers the row it played last, so playing that row again returns the pawn to waiting.
// The bar loads its commands once in OnCreate and maps clicks to slots through GetSlotAt.
const TCHAR* const PanelSource = TEXT("Src/ZPawnViewerWnd");
const TCHAR* const PlayCaption = TEXT("재생");
const TCHAR* const WaitCaption = TEXT("대기");
// A test pawn starts this far above the player's pawn.
constexpr FLOAT PanelPawnRaise = 30.f;
// The action groups of the animation list, in order.
const TCHAR* const ActionGroups[] = {TEXT("run"), TEXT("walk"), TEXT("atk"), TEXT("wait"), TEXT("social")};
constexpr INT PanelLabelRowY = 295;

const TCHAR* const ShortcutSection = TEXT("Q5PawnViewer");
const TCHAR* const ShortcutIni = TEXT(".\\Q5.ini");

}  // namespace

// ---- ZCPawnView_CharacterSelect_List ------------------------------------------------------------

ZCPawnView_CharacterSelect_List::ZCPawnView_CharacterSelect_List() {
    // The base list holds up to 500 rows and shows 18 at a time.
    m_nMaxRow = LIST_MAX_ROWS;
    m_nShowRow = LIST_SHOW_ROWS;
}

ZCPawnView_CharacterSelect_List::~ZCPawnView_CharacterSelect_List() { ConditionalDestroy(); }

INT ZCPawnView_CharacterSelect_List::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_CharacterSelect_List::WindowProc);
    return ZCListBox::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnCreate() {
    guard(ZCPawnView_CharacterSelect_List::OnCreate);
    ZCDebugWnd::OnCreate();
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnView_CharacterSelect_List::OnPaint);
    ZCDebugWnd::OnPaint(Device);
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_CharacterSelect_List::OnRButtonDown);
    (void)WParam, (void)LParam;
    PlayAnim(0);
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_CharacterSelect_List::OnLButtonDblClick);
    (void)WParam, (void)LParam;
    PlayAnim(1);
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_CharacterSelect_List::OnMouseWheel);
    // These scrolling overrides pass the event to the base list and report it handled whatever the
    // base returns.
    ZCListBox::OnMouseWheel(WParam, LParam);
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnUpBtnClick() {
    guard(ZCPawnView_CharacterSelect_List::OnUpBtnClick);
    ZCListBox::OnUpBtnClick();
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnDownBtnClick() {
    guard(ZCPawnView_CharacterSelect_List::OnDownBtnClick);
    ZCListBox::OnDownBtnClick();
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelect_List::OnSliderBarMove(INT Position) {
    guard(ZCPawnView_CharacterSelect_List::OnSliderBarMove);
    ZCListBox::OnSliderBarMove(Position);
    return 1;
    unguard;
}

FString ZCPawnView_CharacterSelect_List::GetSelectedName() const {
    // Any index outside the rows, including -1 for no selection or a row past the end after the
    // list shrank, gives an empty name.
    return m_nSelected >= 0 && m_nSelected < m_Rows.Num() ? FString(GetRowText(m_nSelected)) : FString();
}

void ZCPawnView_CharacterSelect_List::PlayAnim(INT bLoop) {
    guard(ZCPawnView_CharacterSelect_List::PlayAnim);
    const FString Name = GetSelectedName();
    AQ5Pawn* Pawn = GetPlayerPawn();
    if (Name.IsEmpty() || !Pawn) return;
    // The row played last, played again while it plays: back to waiting.
    if (m_nSelected == m_nLastPlayed && Pawn->bListPlay) {
        Pawn->bIdle = 1;
        Pawn->bListPlay = 0;
        Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0);
        return;
    }
    Pawn->bIdle = 0;
    Pawn->bListPlay = 1;
    // The selected animation plays at the pawn's own AnimRate; m_nLastPlayed changes only here,
    // never on the return to waiting.
    Pawn->PlayAnimation(0, Name, Pawn->AnimRate, 0.f, bLoop, 1);
    m_nLastPlayed = m_nSelected;
    unguard;
}

// ---- ZCPawnView_CharacterSelectWnd --------------------------------------------------------------

ZCPawnView_CharacterSelectWnd::ZCPawnView_CharacterSelectWnd() = default;

ZCPawnView_CharacterSelectWnd::~ZCPawnView_CharacterSelectWnd() { ConditionalDestroy(); }

// Null when no viewer was set or the referenced window is not a pawn viewer.
ZCPawnViewrWnd* ZCPawnView_CharacterSelectWnd::Viewer() const { return Cast<ZCPawnViewrWnd>(m_Viewer.Get()); }

INT ZCPawnView_CharacterSelectWnd::OnCreate() {
    guard(ZCPawnView_CharacterSelectWnd::OnCreate);
    ZCWnd::OnCreate();
    // Each child is made here and handed to AdoptChild; the member pointers only cache what it
    // returns and are cleared in OnDestroy.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(0, 0, 0);
    Frame->SetPosition(2, 3, (INT)m_Rect.Width - 6, 20, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    ZCComboBox* Names = new ZCComboBox();
    Names->SetControlID(NAME_COMBO_ID);
    Names->SetPosition(10, 28, 129, 17, 0, 0, 3);
    m_pNameCombo = AdoptChild(Names, 0x12);
    ZCPawnView_CharacterSelect_List* List = new ZCPawnView_CharacterSelect_List();
    List->SetPosition(10, 50, 185, 218, 0, 0, 3);
    m_pList = AdoptChild(List, ZWS_SHOW);
    ZCCheckBox* Group = new ZCCheckBox(TEXT("액션별"), 0, 0, 0);
    Group->SetControlID(GROUP_CHECK_ID);
    Group->SetPosition(145, 30, 50, 16, 0, 0, 3);
    m_pGroupCheck = AdoptChild(Group, ZWS_SHOW);
    if ((m_pPlayBtn = AddSmallButton(this, PLAY_BTN_ID, 10, 275, 32, 16))) m_pPlayBtn->SetButtonName(PlayCaption);
    if ((m_pStopBtn = AddSmallButton(this, STOP_BTN_ID, 52, 275, 32, 16))) m_pStopBtn->SetButtonName(TEXT("정지"));
    ZCCheckBox* Loop = new ZCCheckBox(TEXT("LOOP"), 0, 0, 0);
    Loop->SetControlID(LOOP_CHECK_ID);
    Loop->SetPosition(94, 275, 50, 16, 0, 0, 3);
    m_pLoopCheck = AdoptChild(Loop, ZWS_SHOW);
    m_pSpeedEdit = AddEdit(this, SPEED_EDIT_ID, 40, 295, 40, 16);
    m_pTitleTexture = LoadTexture(TEXT("tov.cbui168"), 0);
    m_pBackTexture = LoadTexture(TEXT("tov.cbui144"), 0);
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelectWnd::OnDestroy() {
    guard(ZCPawnView_CharacterSelectWnd::OnDestroy);
    m_pNameCombo = nullptr;
    m_pList = nullptr;
    m_pGroupCheck = m_pLoopCheck = nullptr;
    m_pPlayBtn = m_pStopBtn = nullptr;
    m_pSpeedEdit = nullptr;
    m_pFrameCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPawnView_CharacterSelectWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_CharacterSelectWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    // Combo notifications carry the chosen entry's index in LParam; the other controls are told
    // apart by their ID alone.
    switch ((INT)WParam) {
    case GROUP_CHECK_ID: return OnActionGroupChange();
    case PLAY_BTN_ID: return OnPlayBtnClick();
    case STOP_BTN_ID: return OnStopBtnClick();
    case NAME_COMBO_ID: return OnNameComboBox((INT)LParam);
    case ANI_COMBO_ID: return OnAniNameComboBox((INT)LParam);
    default: return 0;
    }
    unguard;
}

void ZCPawnView_CharacterSelectWnd::Clear() {
    guard(ZCPawnView_CharacterSelectWnd::Clear);
    m_nWord = 0;
    // Resetting the current index to -1 means the next pick of any type, the earlier one included,
    // spawns a pawn again.
    m_nCurrentIndex = -1;
    if (m_pNameCombo) m_pNameCombo->Clear();
    if (m_pList) m_pList->Clear();
    unguard;
}

void ZCPawnView_CharacterSelectWnd::SetCurrent(INT Index) {
    // Nothing is spawned here, and because the index is now current, a later combo pick of the
    // same type is skipped by OnNameComboBox.
    m_nCurrentIndex = Index;
    if (m_pNameCombo) m_pNameCombo->SetSelectedNum(Index);
}

INT ZCPawnView_CharacterSelectWnd::OnNameComboBox(INT Index) {
    guard(ZCPawnView_CharacterSelectWnd::OnNameComboBox);
    ZCPawnViewrWnd* Owner = Viewer();
    // Picking the type already current, or any index outside 0 to CHARTYPE_COUNT - 1, does
    // nothing.
    if (!Owner || Index < 0 || Index >= CHARTYPE_COUNT || Index == m_nCurrentIndex) return 1;
    APlayerController* Controller = SpawnController(PanelSource);
    if (!Controller) return 1;
    User& Record = Owner->GetRecord(Index);
    UClass* Class = LoadPawnClass(Record.GetClassNamePointer());
    // The class goes on the controller before ReplacePlayerPawn runs, and m_nCurrentIndex changes
    // only once a pawn exists, so a failed spawn leaves the old type current and the pick can be
    // retried.
    Controller->PawnClass = Class;
    AQ5Pawn* Pawn = ReplacePlayerPawn(Class, Controller, PanelPawnRaise);
    if (!Pawn) return 1;
    m_nCurrentIndex = Index;
    // The record gets the pawn before SetPawnResource and PostSetupPawn run on it; the list and
    // the hair tab are refreshed only after the pawn is set up.
    Record.Pawn = Pawn;
    Record.SetPawnResource();
    Pawn->PostSetupPawn();
    if (m_pNameCombo) m_pNameCombo->SetSelectedNum(Index);
    Pawn->PlayAnimation(0, Pawn->GetCurWaitAnimName(), 1.f, 0.f, 1, 0);
    FillAnimationList();
    if (ZCPawnViewr_HairChangeWnd* Hair = Owner->GetHairTab()) Hair->Refresh();
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelectWnd::OnAniNameComboBox(INT Index) {
    (void)Index;
    return 1;
}

INT ZCPawnView_CharacterSelectWnd::OnActionGroupChange() {
    guard(ZCPawnView_CharacterSelectWnd::OnActionGroupChange);
    FillAnimationList();
    return 1;
    unguard;
}

void ZCPawnView_CharacterSelectWnd::FillAnimationList() {
    guard(ZCPawnView_CharacterSelectWnd::FillAnimationList);
    if (!m_pList) return;
    // The row played last stays as it was: a second play of that row, whatever it names now,
    // returns the pawn to waiting.
    m_pList->Clear();
    AQ5Pawn* Pawn = GetPlayerPawn();
    // The list is already emptied, so without a pawn or a mesh it stays empty.
    if (!Pawn || !Pawn->Mesh) return;
    const TArray<FQ5MeshSeqData> Sequences = Pawn->GetSequences();
    auto Add = [&](const FQ5MeshSeqData& Seq) { m_pList->AddString(*Seq.Name, ZCPawnView_CharacterSelect_List::ROW_COLOR, -1); };
    // With the group box unchecked, or absent, every sequence is listed in the mesh's order.
    if (!m_pGroupCheck || !m_pGroupCheck->IsChecked()) {
        for (const FQ5MeshSeqData& Seq : Sequences) Add(Seq);
        return;
    }
    // Example with sequences "wait01", "run_atk" and "idle": the "run" pass takes run_atk, so the
    // "atk" pass skips it because Added marks it; the "wait" pass takes wait01, and idle follows
    // as a leftover, giving run_atk, wait01, idle.
    TArray<UBOOL> Added(Sequences.Num());
    for (const TCHAR* Group : ActionGroups) {
        for (INT i = 0; i < Sequences.Num(); i++) {
            if (Added(i) || !appStrfind(*Sequences(i).Name, Group)) continue;
            Add(Sequences(i));
            Added(i) = 1;
        }
    }
    for (INT i = 0; i < Sequences.Num(); i++)
        if (!Added(i)) Add(Sequences(i));
    unguard;
}

INT ZCPawnView_CharacterSelectWnd::OnPlayBtnClick() {
    guard(ZCPawnView_CharacterSelectWnd::OnPlayBtnClick);
    AQ5Pawn* Pawn = GetPlayerPawn();
    const FString Name = m_pList ? m_pList->GetSelectedName() : FString();
    if (!Pawn || Name.IsEmpty()) return 1;
    const FString SpeedText = EditText(m_pSpeedEdit);
    // An empty speed field falls back to the pawn's AnimRate; text that is not a number gives 0.
    const FLOAT Speed = SpeedText.IsEmpty() ? Pawn->AnimRate : appAtof(*SpeedText);
    // When the selected animation is already current the button toggles: a non-zero play rate
    // pauses it, and a rate of 0 resumes it at the sequence's rate times the speed, for example 30
    // × 0.5 = 15, or at the speed alone if the sequence is not found.
    if (Pawn->GetCurAnimName() == Name) {
        if (Pawn->GetAnimPlayRate() != 0.f) {
            Pawn->SetAnimPlayRate(0.f);
            if (m_pPlayBtn) m_pPlayBtn->SetButtonName(PlayCaption);
        } else {
            FQ5MeshSeqData Seq;
            Pawn->SetAnimPlayRate((Pawn->FindSeq(*Name, Seq) ? Seq.Rate : 1.f) * Speed);
            if (m_pPlayBtn) m_pPlayBtn->SetButtonName(WaitCaption);
        }
        return 1;
    }
    if (m_pPlayBtn) m_pPlayBtn->SetButtonName(WaitCaption);
    // A different animation starts with the speed as its rate, looped only when the LOOP box
    // exists and is checked.
    Pawn->PlayAnimation(0, Name, Speed, 0.f, m_pLoopCheck && m_pLoopCheck->IsChecked() ? 1 : 0, 1);
    return 1;
    unguard;
}

INT ZCPawnView_CharacterSelectWnd::OnStopBtnClick() {
    guard(ZCPawnView_CharacterSelectWnd::OnStopBtnClick);
    if (AQ5Pawn* Pawn = GetPlayerPawn()) Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0);
    return 1;
    unguard;
}

FString ZCPawnView_CharacterSelectWnd::GetFrameText() const {
    AQ5Pawn* Pawn = GetPlayerPawn();
    // Example: a position of 0.5 on a 40-frame animation gives "20.0/40.0"; without a pawn the
    // text is "0.0/0.0".
    const INT Frames = Pawn ? Pawn->GetAnimFrameCount() : 0;
    const FLOAT Frame = Pawn ? Pawn->GetAnimPosition() * Frames : 0.f;
    return FString::Printf(TEXT("%2.1f/%2.1f"), Frame, (FLOAT)Frames);
}

INT ZCPawnView_CharacterSelectWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnView_CharacterSelectWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background is drawn 20 pixels wider than the window; the clip set above bounds it to the
    // window's rectangle.
    Device->DrawTextureRect(0, 0, W + 20, H, m_pBackTexture, 1, 255);
    Device->DrawTextureRect(2, 3, W - 4, 20, m_pTitleTexture, 1, 255);
    // A pawn that waits again shows the play caption.
    AQ5Pawn* Pawn = GetPlayerPawn();
    // The caption is reset on every paint, so it follows the pawn back to its wait animation
    // however the pawn got there, the stop button included.
    if (Pawn && m_pPlayBtn && Pawn->GetCurAnimName() == Pawn->GetCurWaitAnimName()) m_pPlayBtn->SetButtonName(PlayCaption);
    DrawLabel(Device, 10, PanelLabelRowY, 0, 16, LABEL_COLOR, TEXT("속도:"), 0);
    DrawLabel(Device, 85, PanelLabelRowY, 0, 16, LABEL_COLOR, TEXT("Frame:"), 0);
    DrawLabel(Device, 125, PanelLabelRowY, 0, 16, LABEL_COLOR, *GetFrameText(), 0);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCPawnView_ShortCutWnd ---------------------------------------------------------------------

ZCPawnView_ShortCutWnd::ZCPawnView_ShortCutWnd() = default;

ZCPawnView_ShortCutWnd::~ZCPawnView_ShortCutWnd() { ConditionalDestroy(); }

INT ZCPawnView_ShortCutWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_ShortCutWnd::WindowProc);
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCPawnView_ShortCutWnd::OnCreate() {
    guard(ZCPawnView_ShortCutWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI.ShortcutWnd.Back1"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 0);
    Frame->SetControlID(FRAME_ID);
    // The frame control is a 12-pixel strip down the left edge, inside the strip that GetSlotAt
    // keeps out of every slot (x below 31).
    Frame->SetPosition(0, 0, 12, (INT)m_Rect.Height, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    // Without a config object every command and label stays empty: no slot is labelled and a click
    // passes an empty command on.
    if (!GConfig) return 1;
    for (INT k = 0; k < SLOT_COUNT; k++) {
        TCHAR Command[COMMAND_CHARS + 1] = {0};
        TCHAR Label[LABEL_CHARS + 1] = {0};
        // Keys run from ShortcutCommand0 and ShortcutName0 to ShortcutCommand9 and ShortcutName9
        // in the Q5PawnViewer section; each buffer size counts the terminator.
        GConfig->GetString(ShortcutSection, *FString::Printf(TEXT("ShortcutCommand%s"), *appItoa(k)), Command,
                           COMMAND_CHARS + 1, ShortcutIni);
        GConfig->GetString(ShortcutSection, *FString::Printf(TEXT("ShortcutName%s"), *appItoa(k)), Label, LABEL_CHARS + 1,
                           ShortcutIni);
        m_Commands[k] = Command;
        m_Labels[k] = Label;
    }
    return 1;
    unguard;
}

INT ZCPawnView_ShortCutWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnView_ShortCutWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->DrawTexture(0, 0, 417, 44, 0, 0, 417, 44, m_pBackTexture, 255, 1);
    for (INT k = 0; k < SLOT_COUNT; k++)
        if (!m_Labels[k].IsEmpty()) Device->DrawTextW(SLOT_X0 + SLOT_STEP * k, SLOT_TOP, LABEL_COLOR, *m_Labels[k]);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCPawnView_ShortCutWnd::GetSlotAt(INT X, INT Y) {
    // Example: X 100, Y 10 gives (100 - 31) / 37 = slot 1 at offset 32, inside its 33 pixels; X
    // 101 lands at offset 33, in the gap, and gives -1; X 401 computes slot 10, past the last
    // slot, and also gives -1.
    if (Y < SLOT_TOP || Y >= SLOT_TOP + SLOT_SIZE || X < SLOT_X0) return -1;
    const INT Slot = (X - SLOT_X0) / SLOT_STEP;
    if (Slot >= SLOT_COUNT || X - SLOT_X0 - Slot * SLOT_STEP >= SLOT_SIZE) return -1;
    return Slot;
}

INT ZCPawnView_ShortCutWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_ShortCutWnd::OnLButtonDown);
    (void)WParam;
    // The click point is made relative to the bar by subtracting its rectangle's origin before the
    // slot test.
    const INT Slot = GetSlotAt(UnpackPointX(LParam) - m_Rect.X, UnpackPointY(LParam) - m_Rect.Y);
    if (Slot < 0) return 1;
    // Each side acts on the commands it knows.
    const FString& Command = m_Commands[Slot];
    // The command goes to the game engine and then to the main viewport, each only when present,
    // so a command known to either one is run; an empty command is passed on too.
    if (UGameEngine* Engine = GetGameEngine()) Engine->Exec(*Command, *GLog);
    if (UViewport* Viewport = GConsoleWnd ? GConsoleWnd->GetMainViewport() : nullptr) Viewport->Exec(*Command, *GLog);
    return 1;
    unguard;
}
