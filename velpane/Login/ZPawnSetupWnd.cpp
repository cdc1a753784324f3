// The setup panel of the character creation screen (see ZPawnSetupWnd.h).
//
// Sections: [Tables] [Window] [Pickers] [Default characters] [Lobby events] [Creation record]
#include "ZPawnSetupWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UIGameState.h"
#include "WinMessages.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZPawnCreateWnd.h"
#include "ZSelectCtrl.h"

// ---- [Tables] ------------------------------------------------------------------------------

namespace {

// Loaded in OnCreate and drawn in OnPaint from its top-left corner at the panel's own width and
// height, with the source and destination rectangles the same size.
const TCHAR* const PawnSetupBack = TEXT("Q5UI_VD3.LobbyWnd.select2_back");

// The pickers: control id, place on the panel (all at x 86, 136 x 17) and their label.
struct FPawnSetupPickerRow {
    // Matched against WParam in WindowProc, so each row's ID must be one of the six ids handled
    // there.
    INT ID;
    // Top of the picker in panel coordinates; OnPaint draws the row's label 3 pixels lower.
    INT Y;
    INT Label;  // system string
};
// OnCreate builds picker i from row i, so m_pPickers[i] matches EPawnSetupPicker only while the
// rows keep the enum's order.
const FPawnSetupPickerRow GPawnSetupPickers[PAWNPICK_Count] = {
    {PAWNSETUP_ID_Race, 52, 164},      {PAWNSETUP_ID_Class, 76, 165},     {PAWNSETUP_ID_Gender, 100, 166},
    {PAWNSETUP_ID_HairStyle, 124, 167}, {PAWNSETUP_ID_HairColor, 148, 168}, {PAWNSETUP_ID_Face, 172, 169},
};
// OnPaint also uses PawnSetupPickerX as the right bound of every picker label.
constexpr INT PawnSetupPickerX = 86, PawnSetupPickerW = 136, PawnSetupPickerH = 17;
constexpr INT PawnSetupNameX = 66, PawnSetupNameY = 17, PawnSetupNameW = 128, PawnSetupNameH = 17;
constexpr INT PawnSetupNameExtraWidth = 128;
// Labels start at x 33 unless that would reach within 4 pixels of their box; the name label sits 3
// below the name box, as the picker labels sit 3 below their pickers.
constexpr INT PawnSetupLabelX = 33, PawnSetupNameLabelY = 20, PawnSetupLabelYAbovePicker = 3;
constexpr INT PawnSetupNameLabel = 872;
constexpr DWORD PawnSetupLabelColor = 0xFFDCDCDC;

// The item lists (system strings). The class list of the single-class race keeps the first
// class only; the hair styles depend on the gender.
const INT GPawnSetupRaces[] = {170, 171, 172, 173, 174};
// OnRaceSelect rebuilds the class picker from these two entries, dropping the second for the
// single-class race.
const INT GPawnSetupClasses[] = {175, 176};
// Gender index 0 selects the male hair list and 1 the female one in OnGenderSelect.
const INT GPawnSetupGenders[] = {177, 178};
const INT GPawnSetupMaleHair[] = {179, 180, 181, 182, 186};
// InitSelectLists fills the hair picker with this longer list until a gender is chosen.
const INT GPawnSetupFemaleHair[] = {179, 180, 181, 182, 186, 187, 803};
const INT GPawnSetupHairColors[] = {179, 180, 181, 182};
const INT GPawnSetupFaces[] = {179, 180, 181};

// The words the lobby events are named with, by picker index.
const TCHAR* const GPawnSetupRaceWords[] = {TEXT("HUMAN"), TEXT("ELF"), TEXT("DARKELF"), TEXT("ORC"), TEXT("DWARF")};
// Indexed by the class picker's index. With race 0, class 0 and gender 1, the forward event reads
// "HUMAN" + "_KNIGHT" + "_K" + "WOMAN" = "HUMAN_KNIGHT_KWOMAN".
const TCHAR* const GPawnSetupClassWords[] = {TEXT("KNIGHT"), TEXT("WIZARD")};
const TCHAR* const GPawnSetupClassSuffixes[] = {TEXT("_K"), TEXT("_W")};
const TCHAR* const GPawnSetupGenderWords[] = {TEXT("MAN"), TEXT("WOMAN")};
// Bounds used by GetClassID; they must equal the first and second sizes of GPawnSetupClassIDs.
constexpr INT PawnSetupRaceCount = 5, PawnSetupClassCount = 2, PawnSetupGenderCount = 2;

// Class ids by race and class; the single-class race has the same id for both.
const INT GPawnSetupClassIDs[PawnSetupRaceCount][PawnSetupClassCount] = {
    {0, 10}, {18, 25}, {31, 38}, {44, 49}, {53, 53},
};

// The class descriptions: system string 6001 for the first class id here, 6002 for the next...
const INT GPawnSetupInfoClasses[] = {0, 10, 18, 25, 31, 38, 44, 49, 53};

// The default characters each race spawns: four (class x gender), the single-class race two.
constexpr INT PawnSetupCharactersPerRace = 4;
// The single-class race's characters follow the 4 races x 4 characters, so they are 16 and 17.
constexpr INT PawnSetupSingleClassFirst = 16, PawnSetupSingleClassCount = 2;

// Name limits in bytes of the ANSI code page: Thai names are shorter.
constexpr INT PawnSetupNameBytes = 16, PawnSetupThaiNameBytes = 12;
// Compared with GLanguageType in GetCreateInfo to pick the 12-byte limit.
constexpr INT PawnSetupLanguageThai = 5;

// N is deduced from the table, so each list is added whole; a missing picker is skipped.
template <INT N> void PawnSetupFill(ZCSelectCtrl* Picker, const INT (&Items)[N]) {
    if (!Picker) return;
    for (INT Item : Items) Picker->AddItem(Item);
}

// The word of Index in a table, "" outside it.
template <INT N> const TCHAR* PawnSetupWord(const TCHAR* const (&Words)[N], INT Index) {
    // An unselected picker (-1) gives an empty word, so name building in ExecCreateLobbyEvent
    // simply appends nothing.
    return Index >= 0 && Index < N ? Words[Index] : TEXT("");
}

// dynamic_cast yields null when the services object is null or not a ZConsoleWnd; messages are
// then dropped.
ZConsoleWnd* PawnSetupConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

void PawnSetupMessage(INT Index) {
    if (ZConsoleWnd* Console = PawnSetupConsole()) Console->ShowLoginSystemMessage(Index);
}

}  // namespace

// ---- [Window] ------------------------------------------------------------------------------

ZCPawnSetupWnd::~ZCPawnSetupWnd() { ConditionalDestroy(); }

// Picker notifications carry the control id in WParam and the newly chosen index in LParam.
INT ZCPawnSetupWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnSetupWnd::WindowProc);
    // Anything the base class handles never reaches the picker dispatch.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT Index = (INT)LParam;
    switch ((INT)WParam) {
        case PAWNSETUP_ID_Race: return OnRaceSelect(Index);
        case PAWNSETUP_ID_Class: return OnClassSelect(Index);
        case PAWNSETUP_ID_Gender: return OnGenderSelect(Index);
        case PAWNSETUP_ID_HairStyle: return OnHairStyleSelect(Index);
        case PAWNSETUP_ID_HairColor: return OnHairColorSelect(Index);
        case PAWNSETUP_ID_Face: return OnFaceSelect(Index);
        default: return 0;
    }
    unguard;
}

INT ZCPawnSetupWnd::OnCreate() {
    guard(ZCPawnSetupWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(PawnSetupBack, 1);
    // The box is handed to AdoptChild, and only the pointer it returns is kept.
    ZCEditBox* Name = new ZCEditBox(EBT_Default, nullptr, 1, PawnSetupNameExtraWidth, 0, 0);
    Name->SetControlID(PAWNSETUP_ID_Name);
    Name->SetPosition(PawnSetupNameX, PawnSetupNameY, PawnSetupNameW, PawnSetupNameH);
    m_pNameBox = AdoptChild(Name, ZWS_SHOW);
    // Pickers are created in table order, so m_pPickers is filled by EPawnSetupPicker index.
    for (INT i = 0; i < PAWNPICK_Count; i++) {
        ZCSelectCtrl* Picker = new ZCSelectCtrl();
        Picker->SetControlID(GPawnSetupPickers[i].ID);
        Picker->SetPosition(PawnSetupPickerX, GPawnSetupPickers[i].Y, PawnSetupPickerW, PawnSetupPickerH);
        m_pPickers[i] = AdoptChild(Picker, ZWS_SHOW);
    }
    // Must come after the pickers exist: PawnSetupFill skips null pickers, so earlier it would
    // fill nothing.
    InitSelectLists();
    return 1;
    unguard;
}

// Clearing the cached pointers lets the null checks in Clear, ClearNameAndFocus, ShowWindow and
// the picker helpers skip controls that are gone.
INT ZCPawnSetupWnd::OnDestroy() {
    m_pNameBox = nullptr;
    for (ZCSelectCtrl*& Picker : m_pPickers) Picker = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCPawnSetupWnd::ShowWindow() {
    guard(ZCPawnSetupWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // The root shows all its windows at once when it is shown; the name box takes the focus
    // (and the input mode with it) only when the UI state that holds the creation screen
    // shows it, never for a screen the player does not see.
    UIGameState* State = GConsoleServices ? GConsoleServices->GetUIGameStateManager().GetCurrentState() : nullptr;
    if (m_pNameBox && State && State->IsWindowInState(CreateWnd())) m_pNameBox->SetFocus();
    unguard;
}

void ZCPawnSetupWnd::Clear() {
    guard(ZCPawnSetupWnd::Clear);
    if (m_pNameBox) m_pNameBox->Clear();
    // Step 0 makes the next race event take the forward path of ExecCreateLobbyEvent.
    m_LobbyEventStep = PAWNSTEP_None;
    m_Race = m_Class = m_Gender = m_HairStyle = m_HairColor = m_Face = -1;
    ResetPickersFrom(PAWNPICK_Race);
    // Goes through the parent screen; nothing happens when the panel has no creation screen as its
    // parent.
    ShowViewControls(0);
    unguard;
}

void ZCPawnSetupWnd::ClearNameAndFocus() {
    if (!m_pNameBox) return;
    m_pNameBox->Clear();
    m_pNameBox->SetFocus();
}

INT ZCPawnSetupWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnSetupWnd::OnPaint);
    // Without a device nothing is drawn, but the paint still counts as handled.
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // Clip and origin move to the panel so that all the drawing below uses panel coordinates; both
    // are restored before returning.
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    // A label ends before the box beside it: a caption wider than its place starts further
    // left rather than running under the box.
    auto Label = [Device](INT Y, INT Index, INT BoxX) {
        if (const TCHAR* Text = GQ5GameData.GetSystemString(Index)) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, Text);
            // For a picker label 60 wide, 86 - 4 - 60 = 22 < 33, so it starts at x 22; one 40 wide
            // gives 42 and keeps x 33; one 100 wide gives -18 and is clamped to 0.
            Device->DrawTextW(Max(0, Min(PawnSetupLabelX, BoxX - 4 - Size.Width)), Y, PawnSetupLabelColor, Text);
        }
    };
    Label(PawnSetupNameLabelY, PawnSetupNameLabel, PawnSetupNameX);
    for (const FPawnSetupPickerRow& Row : GPawnSetupPickers)
        Label(Row.Y + PawnSetupLabelYAbovePicker, Row.Label, PawnSetupPickerX);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Null when the parent is not a ZCPawnCreateWnd; every caller checks for that.
ZCPawnCreateWnd* ZCPawnSetupWnd::CreateWnd() const { return dynamic_cast<ZCPawnCreateWnd*>(GetParentWnd()); }

void ZCPawnSetupWnd::ShowViewControls(INT bShow) {
    if (ZCPawnCreateWnd* Screen = CreateWnd()) Screen->ShowViewControls(bShow);
}

// Called by ExecCreateLobbyEvent with the race picker's index just before each lobby event.
void ZCPawnSetupWnd::SetCurrentMakingRace(INT Race) {
    if (GQ5Console) GQ5Console->SetCurrentMakingRace(Race);
}

// ---- [Pickers] -----------------------------------------------------------------------------

void ZCPawnSetupWnd::InitSelectLists() {
    guard(ZCPawnSetupWnd::InitSelectLists);
    PawnSetupFill(m_pPickers[PAWNPICK_Race], GPawnSetupRaces);
    PawnSetupFill(m_pPickers[PAWNPICK_Class], GPawnSetupClasses);
    PawnSetupFill(m_pPickers[PAWNPICK_Gender], GPawnSetupGenders);
    PawnSetupFill(m_pPickers[PAWNPICK_HairStyle], GPawnSetupFemaleHair);
    PawnSetupFill(m_pPickers[PAWNPICK_HairColor], GPawnSetupHairColors);
    PawnSetupFill(m_pPickers[PAWNPICK_Face], GPawnSetupFaces);
    // Only the race picker starts enabled; each later choice enables the next picker.
    EnablePickersUpTo(PAWNPICK_Race);
    m_LobbyEventStep = PAWNSTEP_None;
    unguard;
}

// Lobby events and the creation record read these control indices rather than the m_ fields.
INT ZCPawnSetupWnd::PickerIndex(INT Picker) const {
    const ZCSelectCtrl* P = GetPicker(Picker);
    return P ? P->m_CurrentIndex : -1;
}

void ZCPawnSetupWnd::SyncPicker(INT Picker, INT Value) {
    ZCSelectCtrl* P = GetPicker(Picker);
    if (!P) return;
    if (Value < 0) P->m_CurrentIndex = -1;
    else if (Value < P->GetItemCount()) P->m_CurrentIndex = Value;
}

void ZCPawnSetupWnd::ResetPicker(INT Picker) {
    if (ZCSelectCtrl* P = GetPicker(Picker)) P->m_CurrentIndex = -1;
}

void ZCPawnSetupWnd::ResetPickersFrom(INT FirstPicker) {
    for (INT i = FirstPicker; i < PAWNPICK_Count; i++) ResetPicker(i);
}

void ZCPawnSetupWnd::EnablePickersUpTo(INT LastPicker) {
    for (INT i = 0; i < PAWNPICK_Count; i++)
        if (m_pPickers[i]) m_pPickers[i]->SetEnable(i <= LastPicker ? 1 : 0);
}

INT ZCPawnSetupWnd::OnRaceSelect(INT Index) {
    guard(ZCPawnSetupWnd::OnRaceSelect);
    // The appearance is reset while the old race's characters are still the spawned ones.
    ResetDefaultCharacters();
    m_Race = Index;
    m_Class = m_Gender = m_HairStyle = m_HairColor = m_Face = -1;
    if (ZCSelectCtrl* Classes = m_pPickers[PAWNPICK_Class]) {
        Classes->Clear();
        Classes->AddItem(GPawnSetupClasses[0]);
        if (Index != PAWNSETUP_SingleClassRace) Classes->AddItem(GPawnSetupClasses[1]);
    }
    // m_Class is -1 here, so all five later pickers go back to -1 through the negative case of
    // SyncPicker.
    SyncPicker(PAWNPICK_Class, m_Class);
    SyncPicker(PAWNPICK_Gender, m_Gender);
    SyncPicker(PAWNPICK_HairStyle, m_HairStyle);
    SyncPicker(PAWNPICK_HairColor, m_HairColor);
    SyncPicker(PAWNPICK_Face, m_Face);
    EnablePickersUpTo(PAWNPICK_Class);
    ShowViewControls(0);
    if (ZCPawnCreateWnd* Screen = CreateWnd())
        if (ZCPawnInfoWnd* Info = Screen->GetInfoWnd()) Info->Clear();
    // The later pickers were just reset, so whichever branch runs, the event name is the race word
    // alone; an out-of-range race gives an empty name and no event.
    ExecCreateLobbyEvent(PAWNSTEP_Race);
    if (GQ5Console) {
        // This writes the engine's own records, where every other step works on copies; the
        // scene may rely on the new race's characters starting without an appearance, so it
        // stays as the engine expects it.
        for (User& Character : GQ5Console->DefaultCharacters) {
            // These values are all -1 at this point.
            Character.HairStyle = m_HairStyle;
            Character.HairColor = m_HairColor;
            Character.Face = m_Face;
        }
        // Race 2, for example, spawns characters 8 to 11; the single-class race spawns 16 and 17.
        if (Index == PAWNSETUP_SingleClassRace) {
            for (INT i = 0; i < PawnSetupSingleClassCount; i++) GQ5Console->SpawnDefaultCharacter(PawnSetupSingleClassFirst + i);
        } else if (Index >= 0 && Index < PAWNSETUP_SingleClassRace) {
            for (INT i = 0; i < PawnSetupCharactersPerRace; i++)
                GQ5Console->SpawnDefaultCharacter(Index * PawnSetupCharactersPerRace + i);
        }
        GQ5Console->ShowAllDefaultCharacter();
    }
    return 1;
    unguard;
}

INT ZCPawnSetupWnd::OnClassSelect(INT Index) {
    guard(ZCPawnSetupWnd::OnClassSelect);
    ResetDefaultCharacters();
    // The gender picker still shows the old gender here: the event names the way back.
    ExecCreateLobbyEvent(PAWNSTEP_Class);
    m_Class = Index;
    m_Gender = m_HairStyle = m_HairColor = m_Face = -1;
    // The gender picker always goes to -1; the hair, colour and face pickers are synced to -1 from
    // the values just cleared.
    ResetPicker(PAWNPICK_Gender);
    SyncPicker(PAWNPICK_HairStyle, m_HairStyle);
    SyncPicker(PAWNPICK_HairColor, m_HairColor);
    SyncPicker(PAWNPICK_Face, m_Face);
    // The choice is refused with a message, but the handler still returns 1, so the notification
    // counts as handled.
    if (m_Race < 0) {
        PawnSetupMessage(PAWNMSG_NoRace);
        ResetPicker(PAWNPICK_Class);
        return 1;
    }
    EnablePickersUpTo(PAWNPICK_Gender);
    ShowViewControls(0);
    if (ZCPawnCreateWnd* Screen = CreateWnd())
        if (ZCPawnInfoWnd* Info = Screen->GetInfoWnd()) {
            Info->Clear();
            const INT ClassID = GetClassID();
            // Entry n gives system string 6001 + n. Race 1 with class 1 has class id 25 at n 3, so
            // string 6004 is shown; the single-class race's id 53 sits at n 8, giving 6009.
            for (INT n = 0; n < (INT)(sizeof(GPawnSetupInfoClasses) / sizeof(GPawnSetupInfoClasses[0])); n++)
                if (GPawnSetupInfoClasses[n] == ClassID)
                    Info->SetInfoText(GQ5GameData.GetSystemString(ZCPawnInfoWnd::INFO_Default + 1 + n));
        }
    if (GQ5Console) GQ5Console->ShowAllDefaultCharacter();
    return 1;
    unguard;
}

INT ZCPawnSetupWnd::OnGenderSelect(INT Index) {
    guard(ZCPawnSetupWnd::OnGenderSelect);
    ResetDefaultCharacters();
    ShowViewControls(0);
    if (ZCSelectCtrl* Hair = m_pPickers[PAWNPICK_HairStyle]) {
        // Any index other than 0 or 1 leaves the current hair list in place.
        if (Index == 0) {
            Hair->Clear();
            PawnSetupFill(Hair, GPawnSetupMaleHair);
        } else if (Index == 1) {
            Hair->Clear();
            PawnSetupFill(Hair, GPawnSetupFemaleHair);
        }
    }
    m_Gender = Index;
    // Appearance starts at 0 rather than -1, so the hair colour and face handlers pass their
    // checks without a hair style being picked first.
    m_HairStyle = m_HairColor = m_Face = 0;
    if (ZCSelectCtrl* Hair = m_pPickers[PAWNPICK_HairStyle])
        if (Hair->GetItemCount() > 0) Hair->m_CurrentIndex = 0;
    SyncPicker(PAWNPICK_HairColor, m_HairColor);
    SyncPicker(PAWNPICK_Face, m_Face);
    if (m_Race < 0) {
        PawnSetupMessage(PAWNMSG_NoRace);
        ResetPickersFrom(PAWNPICK_Class);
        ShowViewControls(0);
        return 1;
    }
    if (m_Class < 0) {
        PawnSetupMessage(PAWNMSG_NoClass);
        ResetPickersFrom(PAWNPICK_Gender);
        ShowViewControls(0);
        return 1;
    }
    EnablePickersUpTo(PAWNPICK_Face);
    ShowViewControls(1);
    if (GQ5Console) {
        GQ5Console->ShowAllDefaultCharacter();
        // Race 1, class 1, gender 0 gives 4 + 2 + 0 = 6, so only character 6 stays visible.
        GQ5Console->ShowOnlyOneDefaultCharacter(GetDefaultCharacterIndex());
    }
    // The event comes after the characters are shown. A first gender takes the forward path; a
    // change of gender at step 3, with race 0, class 0 and gender 0, gives "HUMAN" + "_K" +
    // "WOMAN" + "_K" + "MAN".
    ExecCreateLobbyEvent(PAWNSTEP_Gender);
    return 1;
    unguard;
}

INT ZCPawnSetupWnd::CheckAppearanceChoice(INT Picker) {
    if (m_Race < 0) {
        PawnSetupMessage(PAWNMSG_NoRace);
        ResetPickersFrom(PAWNPICK_Class);
        ShowViewControls(0);
        return 0;
    }
    if (m_Class < 0) {
        PawnSetupMessage(PAWNMSG_NoClass);
        ResetPickersFrom(PAWNPICK_Gender);
        ShowViewControls(0);
        return 0;
    }
    if (m_Gender < 0) {
        PawnSetupMessage(PAWNMSG_NoGender);
        ResetPickersFrom(PAWNPICK_HairStyle);
        ShowViewControls(0);
        return 0;
    }
    // A missing hair style only blocks hair colour and face; only the face choice also resets the
    // colour and face pickers.
    if (Picker >= PAWNPICK_HairColor && m_HairStyle < 0) {
        PawnSetupMessage(PAWNMSG_NoHairStyle);
        if (Picker == PAWNPICK_Face) ResetPickersFrom(PAWNPICK_HairColor);
        return 0;
    }
    if (Picker == PAWNPICK_Face && m_HairColor < 0) {
        PawnSetupMessage(PAWNMSG_NoHairColor);
        return 0;
    }
    return 1;
}

INT ZCPawnSetupWnd::OnHairStyleSelect(INT Index) {
    guard(ZCPawnSetupWnd::OnHairStyleSelect);
    ResetDefaultCharacters();
    m_HairStyle = Index;
    SyncPicker(PAWNPICK_HairColor, m_HairColor);
    SyncPicker(PAWNPICK_Face, m_Face);
    // Every spawned character is put back to appearance 0 first, and then only the shown one
    // receives the choices.
    if (CheckAppearanceChoice(PAWNPICK_HairStyle)) ApplyAppearance();
    return 1;
    unguard;
}

INT ZCPawnSetupWnd::OnHairColorSelect(INT Index) {
    guard(ZCPawnSetupWnd::OnHairColorSelect);
    ResetDefaultCharacters();
    m_HairColor = Index;
    SyncPicker(PAWNPICK_Face, m_Face);
    if (CheckAppearanceChoice(PAWNPICK_HairColor)) ApplyAppearance();
    return 1;
    unguard;
}

INT ZCPawnSetupWnd::OnFaceSelect(INT Index) {
    guard(ZCPawnSetupWnd::OnFaceSelect);
    ResetDefaultCharacters();
    m_Face = Index;
    if (CheckAppearanceChoice(PAWNPICK_Face)) ApplyAppearance();
    return 1;
    unguard;
}

// ---- [Default characters] ------------------------------------------------------------------

INT ZCPawnSetupWnd::GetDefaultCharacterIndex() const {
    if (m_Race < 0 || m_Gender < 0) return -1;
    // The single-class race ignores the class, so gender 1 gives character 17.
    if (m_Race == PAWNSETUP_SingleClassRace) return PawnSetupSingleClassFirst + m_Gender;
    if (m_Class < 0) return -1;
    // Race 3, class 1, gender 1 gives 12 + 2 + 1 = 15.
    return m_Race * PawnSetupCharactersPerRace + m_Class * 2 + m_Gender;
}

INT ZCPawnSetupWnd::GetClassID() const {
    if (m_Race < 0 || m_Race >= PawnSetupRaceCount) return -1;
    // Both columns of the single-class race hold 53, so column 0 is used whatever the class picker
    // shows.
    if (m_Race == PAWNSETUP_SingleClassRace) return GPawnSetupClassIDs[m_Race][0];
    if (m_Class < 0 || m_Class >= PawnSetupClassCount) return -1;
    return GPawnSetupClassIDs[m_Race][m_Class];
}

void ZCPawnSetupWnd::ResetDefaultCharacters() {
    guard(ZCPawnSetupWnd::ResetDefaultCharacters);
    if (!GQ5Console) return;
    for (INT i = 0; i < UQ5ConsoleWnd::DEFAULT_CHARACTER_COUNT; i++) {
        User Copy = GQ5Console->DefaultCharacters[i];
        if (!Copy.DefaultCharacterSpawned) continue;
        Copy.HairStyle = Copy.HairColor = Copy.Face = 0;
        Copy.SetPawnResource();
        // The turn is undone by index on the engine's side, independently of the copy.
        GQ5Console->ResetDefaultCharacterYaw(i);
    }
    unguard;
}

void ZCPawnSetupWnd::ApplyAppearance() {
    const INT Index = GetDefaultCharacterIndex();
    // The checks before it make the index valid; a stray one touches nothing.
    if (!GQ5Console || Index < 0 || Index >= UQ5ConsoleWnd::DEFAULT_CHARACTER_COUNT) return;
    User Copy = GQ5Console->DefaultCharacters[Index];
    // A character that was never spawned is left alone.
    if (!Copy.DefaultCharacterSpawned) return;
    Copy.HairStyle = m_HairStyle;
    Copy.HairColor = m_HairColor;
    Copy.Face = m_Face;
    Copy.SetPawnResource();
}

// ---- [Lobby events] ------------------------------------------------------------------------
//
// The scene is taken forward one step at a time (race, class, gender) and each event names
// where it goes from where it is. With R, C and G the race, class and gender pickers' indices
// and L the step reached:
//
//   | step s   | s > L                       | s == L                       | s < L                     |
//   |----------|-----------------------------|------------------------------|---------------------------|
//   | 1 race   | RACE (_CLASS (SUF GENDER))  | RACE                         | RACE, L 1                 |
//   | 2 class  | as far as chosen, L follows | RACE_OTHERCLASS_CLASS        | RACE_CLASS OTHERSUF GENDER|
//   |          |                             | (nothing for race 4)         | flag 1, L 2 (not race 4)  |
//   | 3 gender |                             | RACE SUF OTHERGENDER SUF GENDER |                        |
//
// Every event but the way back from a gender (flag 1) carries flag 0.
void ZCPawnSetupWnd::ExecCreateLobbyEvent(INT Step) {
    guard(ZCPawnSetupWnd::ExecCreateLobbyEvent);
    // The names are built from what the pickers show, which can differ from the m_ fields, for
    // example in OnClassSelect before m_Class is updated.
    const INT R = PickerIndex(PAWNPICK_Race), C = PickerIndex(PAWNPICK_Class), G = PickerIndex(PAWNPICK_Gender);
    const TCHAR* Race = PawnSetupWord(GPawnSetupRaceWords, R);
    const TCHAR* Class = PawnSetupWord(GPawnSetupClassWords, C);
    // The other class is 1 for 0 and 0 for 1; any other index gives an empty word.
    const TCHAR* OtherClass = PawnSetupWord(GPawnSetupClassWords, C == 0 ? 1 : C == 1 ? 0 : -1);
    const TCHAR* Suffix = PawnSetupWord(GPawnSetupClassSuffixes, C);
    const TCHAR* OtherSuffix = PawnSetupWord(GPawnSetupClassSuffixes, C == 0 ? 1 : C == 1 ? 0 : -1);
    const TCHAR* Gender = PawnSetupWord(GPawnSetupGenderWords, G);
    const TCHAR* OtherGender = PawnSetupWord(GPawnSetupGenderWords, G == 0 ? 1 : G == 1 ? 0 : -1);
    FString Name;
    INT Flag = 0;
    // The forward path appends every part already chosen, and the step follows the furthest one,
    // which may lie beyond the requested Step.
    if (Step > m_LobbyEventStep) {
        if (R >= 0) {
            Name += Race;
            m_LobbyEventStep = PAWNSTEP_Race;
        }
        if (C >= 0) {
            Name += TEXT("_");
            Name += Class;
            m_LobbyEventStep = PAWNSTEP_Class;
        }
        if (G >= 0) {
            Name += Suffix;
            Name += Gender;
            m_LobbyEventStep = PAWNSTEP_Gender;
        }
    } else if (Step == m_LobbyEventStep) {
        if (Step == PAWNSTEP_Race) {
            Name = Race;
        } else if (Step == PAWNSTEP_Class) {
            // The single-class race has no other class to name, so no event is sent and the step
            // stays.
            if (R == PAWNSETUP_SingleClassRace) return;
            Name = FString(Race) + TEXT("_") + OtherClass + TEXT("_") + Class;
        } else if (Step == PAWNSTEP_Gender) {
            Name = FString(Race) + Suffix + OtherGender + Suffix + Gender;
        }
    } else {
        if (Step == PAWNSTEP_Race) {
            Name = Race;
            m_LobbyEventStep = PAWNSTEP_Race;
        } else if (Step == PAWNSTEP_Class) {
            if (R == PAWNSETUP_SingleClassRace) return;
            // With race 0, class picker 1 and gender 0, this gives "HUMAN" + "_WIZARD" + "_K" +
            // "MAN", sent with flag 1.
            Name = FString(Race) + TEXT("_") + Class + OtherSuffix + Gender;
            Flag = 1;
            m_LobbyEventStep = PAWNSTEP_Class;
        }
    }
    // An empty name means no event and no race update, as for a gender step behind the reached
    // step or a race word outside the table.
    if (Name.IsEmpty()) return;
    SetCurrentMakingRace(R);
    if (GQ5Console) GQ5Console->ExecLobbyEvent(*Name, Flag);
    unguard;
}

// ---- [Creation record] ---------------------------------------------------------------------

INT ZCPawnSetupWnd::GetCreateInfo(INT (&Record)[CREATE_RECORD_VALUES]) {
    guard(ZCPawnSetupWnd::GetCreateInfo);
    const TCHAR* Name = m_pNameBox ? m_pNameBox->GetString() : nullptr;
    // A null or empty name fails first, before any record value is written.
    if (!Name || !*Name) {
        PawnSetupMessage(PAWNMSG_BadName);
        return 0;
    }
    const INT Bytes = ZCGaraDialogBox::MultiByteLength(Name);
    // A name of 14 bytes passes the general limit of 16 but fails the limit of 12.
    const INT Limit = GLanguageType == PawnSetupLanguageThai ? PawnSetupThaiNameBytes : PawnSetupNameBytes;
    if (Bytes <= 0 || Bytes > Limit) {
        PawnSetupMessage(PAWNMSG_BadName);
        if (m_pNameBox) m_pNameBox->SetFocus();
        return 0;
    }
    // Two UTF-16 units a value, the first in the low half; at most 23 units, so the name
    // always ends inside its twelve values.
    TCHAR Units[NAME_VALUES * 2] = {};
    // At most 23 units are copied; the zero-filled 24th unit ends the name within the twelve
    // values.
    for (INT i = 0; i < NAME_VALUES * 2 - 1 && Name[i]; i++) Units[i] = Name[i];
    // "Ab" packs as 0x41 | (0x62 << 16) = 0x00620041 in value 0; the unused values stay 0.
    for (INT i = 0; i < NAME_VALUES; i++) Record[i] = (INT)((DWORD)Units[2 * i] | ((DWORD)Units[2 * i + 1] << 16));
    // The checks run in record order, so a failure leaves the name and any earlier choices already
    // written. Only values 0-14 and 21 are set here.
    Record[RECORD_Race] = PickerIndex(PAWNPICK_Race);
    if (Record[RECORD_Race] < 0) {
        PawnSetupMessage(PAWNMSG_NoRace);
        return 0;
    }
    Record[RECORD_ClassID] = GetClassID();
    if (Record[RECORD_ClassID] < 0) {
        PawnSetupMessage(PAWNMSG_NoClass);
        return 0;
    }
    Record[RECORD_Gender] = PickerIndex(PAWNPICK_Gender);
    if (Record[RECORD_Gender] < 0) {
        PawnSetupMessage(PAWNMSG_NoGender);
        return 0;
    }
    Record[RECORD_HairStyle] = PickerIndex(PAWNPICK_HairStyle);
    if (Record[RECORD_HairStyle] < 0) {
        PawnSetupMessage(PAWNMSG_NoHairStyle);
        return 0;
    }
    return 1;
    unguard;
}
