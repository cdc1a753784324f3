// The character lobby (see ZLobbyWnd.h).
//
// Sections: [Bars and colours] [Character list] [Start and button windows] [Lobby window]
// [Loading picture]
#include "ZLobbyWnd.h"

#include <cmath>

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZOutsideNumbers.h"
#include "ZWndUtil.h"

VELPANE_CONSOLE_WINDOW(ZCLobbyWnd)

namespace {

// System strings and messages of the lobby.
enum {
    // Indices of system strings, read through LobbyString for captions or handed by index to
    // buttons and the dialog as titles; a missing entry draws as an empty string.
    LOBSTR_ListTitle = 157,
    LOBSTR_New = 158,
    LOBSTR_Delete = 159,
    LOBSTR_Start = 160,
    LOBSTR_DialogOK = 184,
    LOBSTR_DialogCancel = 185,
    LOBSTR_Back = 884,
    LOBSTR_LabelName = 50,
    LOBSTR_LabelClass = 88,
    LOBSTR_LabelCriminal = 101,
    LOBSTR_DeletionIn = 1108,
    // The LOBMSG_ values index system messages instead: read through LobbyMsg for dialog texts, or
    // passed by index to the console's centre message.
    LOBMSG_TooManyCharacters = 77,
    LOBMSG_DeleteQuestion = 78,
    LOBMSG_UndrawableName = 205,
    LOBMSG_RestoreQuestion = 1555,
};

// Key of the start shortcut.
constexpr INT LobbyKeyEnter = 13;
// The voice that stops when the player leaves the lobby, and its fade.
constexpr INT LobbyVoiceKind = 0;
constexpr FLOAT LobbyVoiceFade = 1.5f;
// Half a turn in the engine's angle units: the lobby characters face the camera.
constexpr INT LobbyPawnYaw = 32767;
// The name tag stands this high over a character's feet (the pawn's half height and a
// margin); a mesh of type 0 wears it a little higher.
constexpr FLOAT LobbyPawnHalfHeight = 44.f;
// Traced through the lobby's OnPaint: the tag stands at the pawn's Z plus 7 plus 44, so 51 above
// its location, or 55 for mesh type 0; a deletion balloon goes 9 higher still, at 60 or 64.
constexpr FLOAT LobbyTagMargin = 7.f;
constexpr FLOAT LobbyTagMeshZeroRaise = 4.f;
constexpr FLOAT LobbyBalloonRaise = 9.f;

// Colours of the character list.
enum : DWORD {
    // Label colours the fixed captions; Value the criminal caption and every digit string; Detail
    // the class line, the worth and the criminal rate; Balloon the deletion countdown over a pawn.
    LOBCOLOR_Label = 0xFFA3A3A3,
    LOBCOLOR_Value = 0xFFDCDCDC,
    LOBCOLOR_Detail = 0xFFB09B79,
    LOBCOLOR_Balloon = 0xFFDCDCDC,
};

// Bar sizes of the character list.
constexpr INT LobbyGaugeWidth = 85;
// LobbyGaugeWidth is the full width of the HP and MP bars and LobbyExpWidth that of the experience
// bar. CriminalText prints any rate from LobbyCriminalPlusFrom up with a trailing "+".
constexpr INT LobbyExpWidth = 206;
constexpr INT LobbyCriminalPlusFrom = 999999;

// Texture names passed to LoadTexture by the OnCreate of the list, start and function windows.
const TCHAR* const LobbyListBack = TEXT("Q5UI_VD3.LobbyWnd.select1_back");
const TCHAR* const LobbyHPBar = TEXT("Q5UI_vd3.playerstatuswnd.ps_hpbar");
const TCHAR* const LobbyMPBar = TEXT("Q5UI_vd3.PlayerStatusWnd.ps_mpbar");
const TCHAR* const LobbyExpBar = TEXT("Q5UI_vd3.PlayerStatusWnd.ps_expbar");
const TCHAR* const LobbyStartBack = TEXT("Q5UI_VD3.LobbyWnd.lobby_startbtnback");
const TCHAR* const LobbyMenuBack = TEXT("Q5UI_VD3.LobbyWnd.lobby_menuback");

// The experience at which each level begins. The marked levels are fixed by the game's
// balance; the levels between them grow geometrically from one mark to the next.
struct FLobbyExpMark {
    INT Level;
    SQWORD Exp;
};
// Must stay in ascending level order, starting at level 1 and ending at LobbyMaxLevel: the table
// constructor interpolates between neighbouring marks and writes the final mark separately.
const FLobbyExpMark GLobbyExpMarks[] = {
    {1, 0},
    {2, 68},
    {3, 363},
    {4, 1168},
    {5, 2884},
    {10, 48229},
    {20, 835862},
    {40, 15422929},
    {60, 126509653},
    {76, 931275828},
    {77, 1151275834},
    {78, 1511275834},
    {79, 2099275834},
    {80, 4200000000LL},
    {99, 37193100000000LL},
    {100, 99999999999999LL},
};
// AtLevel holds LobbyMaxLevel + 1 entries so a level can index it directly; entry 0 is never
// written and stays 0.
constexpr INT LobbyMaxLevel = 100;

struct FLobbyExpTable {
    SQWORD AtLevel[LobbyMaxLevel + 1] = {};
    FLobbyExpTable() {
        // Element count of the mark array, so adding or removing a mark needs no other change.
        const INT Marks = (INT)(sizeof(GLobbyExpMarks) / sizeof(GLobbyExpMarks[0]));
        // Walks each pair of neighbouring marks A and B; each pass writes A's own value and every
        // level strictly between A and B.
        for (INT m = 0; m + 1 < Marks; m++) {
            const FLobbyExpMark& A = GLobbyExpMarks[m];
            const FLobbyExpMark& B = GLobbyExpMarks[m + 1];
            AtLevel[A.Level] = A.Exp;
            // Level 1 begins at 0 experience, which cannot be the base of a geometric series, so
            // 1.0 stands in as the base there. Between levels 1 and 2 no level lies in between, so
            // the substitution changes no stored value with the marks as given.
            const DOUBLE From = A.Exp > 0 ? (DOUBLE)A.Exp : 1.0;
            // Per-level growth factor, so that From times Ratio to the power (B.Level - A.Level)
            // reaches B.Exp. For 5 to 10: (48229 / 2884)^(1/5) is about 1.7565, so level 6 gets
            // about 2884 × 1.7565 = 5065 after the cast truncates.
            const DOUBLE Ratio = std::pow((DOUBLE)B.Exp / From, 1.0 / (B.Level - A.Level));
            for (INT L = A.Level + 1; L < B.Level; L++) AtLevel[L] = (SQWORD)(From * std::pow(Ratio, L - A.Level));
        }
        // The loop only writes each pair's lower mark, so the top mark's level (100) would
        // otherwise stay 0.
        AtLevel[GLobbyExpMarks[Marks - 1].Level] = GLobbyExpMarks[Marks - 1].Exp;
    }
};

// Function-local static: the table is computed on the first call and shared by every later one.
const FLobbyExpTable& LobbyExpTable() {
    static const FLobbyExpTable Table;
    return Table;
}

// Null when the console services are not a ZConsoleWnd; every helper below checks the result
// before use.
ZConsoleWnd* LobbyConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// A missing string becomes an empty one, so callers can measure and draw it without a null check.
const TCHAR* LobbyString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

FString LobbyMsg(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? Msg->Text : FString();
}

// Shows a system message by index through the console, and does nothing without one.
void LobbyCenterMessage(INT Index) {
    if (ZConsoleWnd* Console = LobbyConsole()) Console->ShowLoginSystemMessage(Index);
}

// Tells the console which character the scene shows; callers pass -1 to show none.
void LobbyTellScene(INT Index) {
    if (ZConsoleWnd* Console = LobbyConsole()) Console->SelectedCharacterNum(Index);
}

// Waiting for deletion: a countdown running and no block on the character.
UBOOL LobbyIsWaiting(const User& U) { return U.DeleteCountdown > 0 && !U.bBlocked; }

// A button that was never created is skipped, so SetLobbyButtons works whichever child windows
// exist.
void LobbyEnable(ZCButton* Button, INT bEnable) {
    if (Button) Button->SetEnable(bEnable);
}

}  // namespace

// ---- [Bars and colours] --------------------------------------------------------------------

namespace LobbyPaint {

// Zero for a rate of 0 or less; otherwise the larger of the rate and rate/16 + 100, capped at 255.
// Rate 1 gives 100, rate 50 gives 103, rate 200 gives 200 and rate 300 gives 255, so any positive
// rate shows clearly.
INT CriminalShade(INT CriminalRate) {
    if (CriminalRate <= 0) return 0;
    const INT Raised = CriminalRate / 16 + 100;
    const INT V = CriminalRate > Raised ? CriminalRate : Raised;
    return V < 255 ? V : 255;
}

// The top two bytes stay 0xFF and the low two both carry 255 minus the shade. Rate 0 gives
// 0xFFFFFFFF, rate 1 gives 0xFFFF9B9B, and any rate with a shade of 255 gives 0xFFFF0000.
DWORD NameTagColor(INT CriminalRate) {
    const DWORD Fade = (DWORD)(255 - CriminalShade(CriminalRate));
    return 0xFFFF0000u | (Fade << 8) | Fade;
}

FBar GaugeBar(SQWORD Value, SQWORD Max, INT Full) {
    // One pixel past the gauge tells "over full" from "full".
    const INT W = ZGaugeFill(Value, Max, Full, Full + 1);
    // An over-full bar is drawn full width but 10 high instead of 12, the same rule the experience
    // bar uses.
    if (W > Full) return {Full, 10};
    return {W, 12};
}

// Levels outside 1 to LobbyMaxLevel read as 0 experience.
SQWORD ExpAtLevel(INT Level) { return Level >= 1 && Level <= LobbyMaxLevel ? LobbyExpTable().AtLevel[Level] : 0; }

DOUBLE ExpShare(INT Level, SQWORD Exp) {
    // The last level has no next one to reach: its bar is full, as is any level beyond.
    if (Level >= LobbyMaxLevel) return 1.0;
    // Levels below 1 show an empty bar.
    if (Level < 1) return 0.0;
    const SQWORD From = ExpAtLevel(Level);
    const SQWORD To = ExpAtLevel(Level + 1);
    // Guards against marks that do not grow, which would otherwise leave a zero or negative span.
    if (To <= From) return 1.0;
    // The character record's experience may be any 64-bit number: the difference is taken wide.
    return ZGaugePercent(Exp, From, To) / 100.0;
}

FString CriminalText(INT CriminalRate) {
    return FString::Printf(CriminalRate < LobbyCriminalPlusFrom ? TEXT("%d") : TEXT("%d+"), CriminalRate);
}

}  // namespace LobbyPaint

// ---- [Character list] ----------------------------------------------------------------------

ZCPawnSelectWnd::ZCPawnSelectWnd() = default;
ZCPawnSelectWnd::~ZCPawnSelectWnd() = default;

// Null when the list is not a child of a lobby; every caller below checks it.
ZCLobbyWnd* ZCPawnSelectWnd::Lobby() const { return dynamic_cast<ZCLobbyWnd*>(GetParentWnd()); }

const TCHAR* ZCPawnSelectWnd::GetCharacterName(INT Index) const {
    return Index >= 0 && Index < m_Count ? m_Users[Index].GetName() : nullptr;
}

// Compares the whole name exactly and returns the first matching slot, or -1 when none matches.
// The restore and delete answers use this lookup so they act on the slot the named character holds
// when the answer comes.
INT ZCPawnSelectWnd::FindCharacter(const FString& Name) const {
    for (INT i = 0; i < m_Count; i++)
        if (m_Users[i].Name.ExactEquals(Name)) return i;
    return -1;
}

// bNew of -1 leaves the New button as it is; the Delete and Start buttons both follow
// bDeleteAndStart. The callers use (-1, 0) for a blocked or waiting character, (-1, 1) for a
// playable one and (1, 1) to reset.
void ZCPawnSelectWnd::SetLobbyButtons(INT bNew, INT bDeleteAndStart) {
    ZCLobbyWnd* L = Lobby();
    if (!L) return;
    if (ZCLobbyFunctionWnd* F = L->GetFunctionWnd()) {
        if (bNew >= 0) LobbyEnable(F->GetNewButton(), bNew);
        LobbyEnable(F->GetDeleteButton(), bDeleteAndStart);
    }
    if (ZCLobbyStartWnd* S = L->GetStartWnd()) LobbyEnable(S->GetStartButton(), bDeleteAndStart);
}

INT ZCPawnSelectWnd::AddCharacter(const User& Info) {
    guard(ZCPawnSelectWnd::AddCharacter);
    // A full list rejects the record and changes nothing; the lobby then does not count it either.
    if (m_Count >= MAX_CHARACTERS) return 0;
    const INT N = m_Count;
    User& Slot = m_Users[N];
    Slot = Info;
    // Names enter the drop-down in slot order, so a drop-down index is also a slot index;
    // WindowProc and GameStart rely on this.
    if (m_pNames) m_pNames->AddString(Slot.GetName());
    Slot.CriminalRate = Slot.GetCriminalRate();
    // The pawn may fail to spawn and stay null; the lobby's OnPaint then draws no tag for it.
    AActor* Pawn = SpawnActor(Slot.GetClassNamePointer());
    Slot.Pawn = Pawn;
    if (Pawn) Pawn->Rotation.Yaw = LobbyPawnYaw;
    Slot.SetPawnResource(Pawn);
    // The console gets the record at the same index; the lobby's OnPaint draws the name tags from
    // these records.
    if (ZConsoleWnd* Console = LobbyConsole()) Console->InsertSelectCharacterInfo(N, Slot);
    // Selected while the count is still N: the record is in its slot, so the selection may
    // read it.
    if (Slot.bLastUsed && (Slot.DeleteCountdown < 1 || Slot.bBlocked)) {
        // Only a last-used character that is not waiting for deletion is preselected; a blocked
        // one passes this test but OnSelectCharacter then drops the selection again. m_AddingIndex
        // makes OnSelectCharacter accept N before the count includes it.
        m_AddingIndex = N;
        SelectCharacter(N);
        m_AddingIndex = -1;
    }
    m_Count = N + 1;
    return 1;
    unguard;
}

INT ZCPawnSelectWnd::SelectCharacter(INT Index) {
    guard(ZCPawnSelectWnd::SelectCharacter);
    OnSelectCharacter(Index);
    // The drop-down is set to the requested index even when OnSelectCharacter rejected it, so -1
    // clears its display.
    if (m_pNames) m_pNames->SetSelectedNum(Index);
    return 1;
    unguard;
}

// Only an index that names a filled record is selected: one below the count, or the slot
// being filled by AddCharacter (which selects the last-used character before the count
// grows). Any other index leaves no selection and reads no record.
INT ZCPawnSelectWnd::OnSelectCharacter(INT Index) {
    guard(ZCPawnSelectWnd::OnSelectCharacter);
    const UBOOL bValid = Index >= 0 && (Index < m_Count || (Index == m_AddingIndex && Index < MAX_CHARACTERS));
    if (!bValid) {
        m_SelectedIndex = -1;
        return 1;
    }
    m_SelectedIndex = Index;
    const User& U = m_Users[Index];
    // A blocked character cannot be kept selected: the selection is dropped and Delete and Start
    // are disabled, with New left unchanged.
    if (U.bBlocked) {
        m_SelectedIndex = -1;
        SetLobbyButtons(-1, 0);
    } else if (U.DeleteCountdown > 0) {
        // A character waiting for deletion is offered for restoring. The scene shows nobody, and
        // the name is kept so that the answer finds the slot by name.
        LobbyTellScene(-1);
        if (ZCLobbyWnd* L = Lobby())
            if (ZCGaraDialogBox* Dialog = L->GetDialog()) {
                ZCDialogBoxInfo Info;
                Info.DialogID = LOBBY_DIALOG_Restore;
                Info.EditMode = 1;
                Info.OwnerHandle = GetHandle();
                Info.Message = LobbyMsg(LOBMSG_RestoreQuestion);
                m_RestoreName = U.Name;
                Dialog->SetDialogBox(Info);
            }
        SetLobbyButtons(-1, 0);
    } else if (U.DeleteCountdown == 0) {
        LobbyTellScene(Index);
        SetLobbyButtons(-1, 1);
    }
    return 1;
    unguard;
}

void ZCPawnSelectWnd::ResetSelection() {
    LobbyTellScene(-1);
    if (m_pNames) m_pNames->SetSelectedNum(-1);
    m_SelectedIndex = -1;
    SetLobbyButtons(1, 1);
}

// A refusal (0) sends nothing. A name no longer in the list also sends nothing. Either way the
// selection and buttons return to the reset state.
INT ZCPawnSelectWnd::OnRestoreDialogResult(INT Answer) {
    guard(ZCPawnSelectWnd::OnRestoreDialogResult);
    const INT Slot = Answer ? FindCharacter(m_RestoreName) : -1;
    if (Slot >= 0)
        if (ZConsoleWnd* Console = LobbyConsole()) Console->RequestCharacterRestore(Slot);
    ResetSelection();
    return 1;
    unguard;
}

INT ZCPawnSelectWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The base handler runs first for every message; only the two cases below replace its result.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // The drop-down's notification carries the chosen index in LParam.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == LOBBY_ID_Names) return OnSelectCharacter((INT)LParam);
    // The restore dialog was given this window's handle as owner; an answer with LParam 0 carries
    // the yes or no in WParam.
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL && LParam == 0) return OnRestoreDialogResult((INT)WParam);
    return Result;
}

INT ZCPawnSelectWnd::OnCreate() {
    guard(ZCPawnSelectWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(LobbyListBack, 1);
    m_pHPBar = LoadTexture(LobbyHPBar, 1);
    m_pMPBar = LoadTexture(LobbyMPBar, 1);
    m_pExpBar = LoadTexture(LobbyExpBar, 1);
    ZCComboBox* Names = new ZCComboBox();
    Names->SetControlID(LOBBY_ID_Names);
    // The drop-down starts at x 46, the edge that OnPaint keeps the name caption left of.
    Names->SetPosition(46, 13, 138, 17);
    m_pNames = AdoptChild(Names, 2);
    return 1;
    unguard;
}

// The child pointer is cleared before the base destroys the children, so nothing later reaches the
// combo box through it.
INT ZCPawnSelectWnd::OnDestroy() {
    m_pNames = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCPawnSelectWnd::Clear() {
    guard(ZCPawnSelectWnd::Clear);
    for (INT i = 0; i < m_Count; i++) {
        // Unlike ClearPawnLinks, this destroys each spawned pawn before the record is reset. The
        // console's copies are reset below as well, so the tags disappear.
        if (AActor* Pawn = static_cast<AActor*>(m_Users[i].Pawn)) Pawn->Destroy();
        m_Users[i] = User();
    }
    m_Count = 0;
    m_SelectedIndex = -1;
    if (m_pNames) m_pNames->Clear();
    if (ZConsoleWnd* Console = LobbyConsole()) {
        Console->SelectedCharacterNum(-1);
        Console->ResetSelectCharacterInfo();
    }
    unguard;
}

void ZCPawnSelectWnd::ClearPawnLinks() {
    // Drops only the links: the actors are not destroyed, and a later Clear then finds no pawn to
    // destroy for these records.
    for (INT i = 0; i < m_Count; i++) m_Users[i].Pawn = nullptr;
}

INT ZCPawnSelectWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnSelectWnd::OnPaint);
    if (!Device) return 1;
    using namespace LobbyPaint;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextureRect(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, m_pBackTexture, 0, 255);
    {
        // The name label ends before the drop-down beside it (at x 46): a caption wider than its
        // place starts further left rather than running under the drop-down.
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, LobbyString(LOBSTR_LabelName));
        // For a caption 20 wide, min(15, 22) gives x 15. One 40 wide starts at 2, and one 50 wide
        // is held at 0.
        Device->DrawTextW(Max(0, Min(15, 46 - 4 - Size.Width)), 16, LOBCOLOR_Label, LobbyString(LOBSTR_LabelName));
    }
    Device->DrawTextW(15, 39, LOBCOLOR_Label, LobbyString(LOBSTR_LabelClass));
    Device->DrawTextW(131, 69, LOBCOLOR_Value, LobbyString(LOBSTR_LabelCriminal));
    // With no valid selection only the fixed captions are drawn.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= m_Count) return 1;
    const User& U = m_Users[m_SelectedIndex];

    auto Gauge = [Device](UTexture* Tex, INT Y, FBar Bar) {
        // Stretches the 8×12 source corner of the bar texture to the bar's width and height; an
        // empty bar draws nothing.
        if (Bar.Width > 0) Device->DrawTexture(35, Y, Bar.Width, Bar.Height, 0, 0, 8, 12, Tex);
    };
    Gauge(m_pHPBar, 55, GaugeBar(U.HP, U.MaxHP, LobbyGaugeWidth));
    Gauge(m_pMPBar, 69, GaugeBar(U.MP, U.MaxMP, LobbyGaugeWidth));
    const DOUBLE Share = ExpShare(U.Level, U.Exp);
    // Rounded share of 206 pixels: a share of 0.5 gives 103, and a full bar at level 100 gives
    // 206. Only a share above 1 would clip to 206 with a height of 10.
    const INT ExpW = ZFloatToInt(Share * LobbyExpWidth);
    if (ExpW >= 1) Device->DrawTexture(35, 83, ExpW > LobbyExpWidth ? LobbyExpWidth : ExpW, ExpW > LobbyExpWidth ? 10 : 12, 0, 0, 8, 12, m_pExpBar);

    auto Digits = [Device](INT X, INT Y, const FString& Text) { Device->DrawSpecialDigit(GDD_Number, X, Y, LOBCOLOR_Value, *Text); };
    // Centres on CX using the digit font's width; EndingAt right-aligns at EX instead.
    auto Centred = [&](INT CX, INT Y, const FString& Text) { Digits(CX - ZCGDevice::GetDigitTextWidth(GDD_Number, *Text) / 2, Y, Text); };
    auto EndingAt = [&](INT EX, INT Y, const FString& Text) { Digits(EX - ZCGDevice::GetDigitTextWidth(GDD_Number, *Text), Y, Text); };
    // Two decimals, so a share of 0.5 prints "50.00%".
    Centred(138, 85, FString::Printf(TEXT("%.2f%s"), Share * 100.0, TEXT("%")));
    Centred(77, 57, TEXT("/"));
    Centred(77, 71, TEXT("/"));
    // Each current value ends at x 67, the slash is centred at 77 and the maximum starts at 83, on
    // each of the two rows.
    EndingAt(67, 57, FString::Printf(TEXT("%d"), U.HP));
    Digits(83, 57, FString::Printf(TEXT("%d"), U.MaxHP));
    EndingAt(67, 71, FString::Printf(TEXT("%d"), U.MP));
    Digits(83, 71, FString::Printf(TEXT("%d"), U.MaxMP));

    // Right-aligns ordinary text so that it ends at EX, measured in the normal font rather than
    // the digit font.
    auto TextEndingAt = [Device](INT EX, INT Y, const FString& Text) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Text);
        Device->DrawTextW(EX - Size.Width, Y, LOBCOLOR_Detail, *Text);
    };
    TextEndingAt(236, 56, FString::Printf(TEXT("%d"), U.Value));
    Device->DrawTextW(32, 39, LOBCOLOR_Detail, *FString::Printf(TEXT("%d %s"), U.Level, *ZConsoleWnd::GetClassName(U.ClassID)));
    TextEndingAt(236, 70, CriminalText(U.CriminalRate));
    return 1;
    unguard;
}

// ---- [Start and button windows] ------------------------------------------------------------

INT ZCLobbyStartWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == LOBBY_ID_Start) return OnGameStartBtnClick();
    return Result;
}

INT ZCLobbyStartWnd::OnGameStartBtnClick() {
    ZCLobbyWnd* Lobby = dynamic_cast<ZCLobbyWnd*>(GetParentWnd());
    // Without a lobby parent the click is not handled and 0 is returned.
    return Lobby ? Lobby->OnGameStartBtnClick() : 0;
}

INT ZCLobbyStartWnd::OnCreate() {
    guard(ZCLobbyStartWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(LobbyStartBack, 1);
    ZCButton* Start = new ZCButton(TEXT("Q5UI_VD3.Button.BigButton2"), TEXT("Q5UI_VD3.Button.BigButton2_down"), 0);
    Start->SetControlID(LOBBY_ID_Start);
    Start->SetPosition(13, 10, 116, 31);
    Start->SetButtonName(LOBSTR_Start);
    m_pStartBtn = AdoptChild(Start, ZWS_SHOW);
    // Start stays disabled until SetLobbyButtons enables it for a playable character.
    if (m_pStartBtn) m_pStartBtn->SetEnable(0);
    return 1;
    unguard;
}

INT ZCLobbyStartWnd::OnDestroy() {
    m_pStartBtn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCLobbyStartWnd::OnPaint(ZCGDevice* Device) {
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The 140×49 source matches the size the lobby gives this window.
    Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 140, 49, m_pBackTexture);
    return 1;
}

ZCLobbyWnd* ZCLobbyFunctionWnd::Lobby() const {
    ZCLobbyWnd* L = dynamic_cast<ZCLobbyWnd*>(GetParentWnd());
    // Unlike the start window's cast, a failed cast here is logged before null is returned.
    if (!L && GLog) GLog->Logf(TEXT("Cast of %s to %s failed"), TEXT("parent window"), TEXT("ZCLobbyWnd"));
    return L;
}

INT ZCLobbyFunctionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
        case LOBBY_ID_Back: return OnGameCancelBtnClick();
        case LOBBY_ID_New: return OnNewCharacterBtnClick();
        case LOBBY_ID_Delete: return OnDelCharacterBtnClick();
        default: return Result;
    }
}

INT ZCLobbyFunctionWnd::OnGameCancelBtnClick() {
    ZCLobbyWnd* L = Lobby();
    return L ? L->OnGameCancelBtnClick() : 0;
}
INT ZCLobbyFunctionWnd::OnNewCharacterBtnClick() {
    ZCLobbyWnd* L = Lobby();
    return L ? L->OnNewCharacterBtnClick() : 0;
}
INT ZCLobbyFunctionWnd::OnDelCharacterBtnClick() {
    ZCLobbyWnd* L = Lobby();
    return L ? L->OnDelCharacterBtnClick() : 0;
}

INT ZCLobbyFunctionWnd::OnCreate() {
    guard(ZCLobbyFunctionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(LobbyMenuBack, 1);
    // One row per button: its id, its y position, its title string and the member that keeps the
    // button.
    struct FLobbyButtonRow {
        INT ID, Y, Title;
        ZCButton* ZCLobbyFunctionWnd::*Member;
    };
    const FLobbyButtonRow Rows[] = {
        {LOBBY_ID_New, 20, LOBSTR_New, &ZCLobbyFunctionWnd::m_pNewBtn},
        {LOBBY_ID_Delete, 45, LOBSTR_Delete, &ZCLobbyFunctionWnd::m_pDeleteBtn},
        {LOBBY_ID_Back, 95, LOBSTR_Back, &ZCLobbyFunctionWnd::m_pBackBtn},
    };
    for (const FLobbyButtonRow& R : Rows) {
        ZCButton* Button = new ZCButton(TEXT("Q5UI_VD3.Button.BigButton"), TEXT("Q5UI_VD3.Button.BigButton_down"), 0);
        Button->SetControlID(R.ID);
        Button->SetPosition(13, R.Y, 96, 23);
        Button->SetButtonName(R.Title);
        // Stores the adopted button through the row's pointer to member.
        this->*R.Member = AdoptChild(Button, ZWS_SHOW);
    }
    // Delete starts disabled, like Start; New stays enabled.
    if (m_pDeleteBtn) m_pDeleteBtn->SetEnable(0);
    return 1;
    unguard;
}

INT ZCLobbyFunctionWnd::OnDestroy() {
    m_pNewBtn = m_pDeleteBtn = m_pBackBtn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCLobbyFunctionWnd::OnPaint(ZCGDevice* Device) {
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 120, 138, m_pBackTexture);
    return 1;
}

// ---- [Lobby window] ------------------------------------------------------------------------

INT ZCLobbyWnd::OnCreate() {
    guard(ZCLobbyWnd::OnCreate);
    ZCWnd::OnCreate();
    // Falls back to 1024×768 when there is no parent window to measure.
    INT SX = 1024, SY = 768;
    if (ZCWnd* Parent = GetParentWnd()) SX = (INT)Parent->GetWindowRect().Width, SY = (INT)Parent->GetWindowRect().Height;

    ZCPawnSelectWnd* List = new ZCPawnSelectWnd();
    List->SetPosition(24, 27, 256, 108);
    m_pPawnSelect = AdoptChild(List, 0x14002);
    if (m_pPawnSelect) {
        m_pPawnSelect->SetWindowTitle(LOBSTR_ListTitle);
        m_pPawnSelect->SetAnchor(AT_TopLeft, 24, 27);
    }
    ZCGaraDialogBox* Dialog = new ZCGaraDialogBox();
    m_pDialog = AdoptChild(Dialog, 0x22);
    if (m_pDialog) {
        m_pDialog->SetAnchor(AT_CenterCenter, 0, 0);
        m_pDialog->SetButtonName(LOBSTR_DialogOK, LOBSTR_DialogCancel);
        // The dialog starts hidden; the delete question shows it.
        m_pDialog->HideWindow();
    }
    ZCLobbyStartWnd* Start = new ZCLobbyStartWnd();
    // Centred near the bottom: on a 1024×768 parent the start window sits at 441, 657. The
    // function window sits at 870, 568.
    Start->SetPosition(SX / 2 - 71, SY - 111, 140, 49);
    m_pStartWnd = AdoptChild(Start, 2);
    if (m_pStartWnd) m_pStartWnd->SetAnchor(AT_BottomCenter, 0, -10);
    ZCLobbyFunctionWnd* Functions = new ZCLobbyFunctionWnd();
    Functions->SetPosition(SX - 154, SY - 200, 120, 138);
    m_pFunctionWnd = AdoptChild(Functions, 2);
    if (m_pFunctionWnd) m_pFunctionWnd->SetAnchor(AT_BottomRight, -34, -10);
    return 1;
    unguard;
}

INT ZCLobbyWnd::OnDestroy() {
    m_pPawnSelect = nullptr;
    m_pDialog = nullptr;
    m_pStartWnd = nullptr;
    m_pFunctionWnd = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCLobbyWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // A notification from LOBBY_ID_Empty is handed to OnEmptyHandler.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == LOBBY_ID_Empty) return OnEmptyHandler();
    // Answers with LParam 0 addressed to the lobby are the delete question's, since that dialog
    // names the lobby as owner.
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL && LParam == 0) return OnDeleteDialogResult((INT)WParam);
    return Result;
}

INT ZCLobbyWnd::AddCharacterInfo(const User& Info) {
    guard(ZCLobbyWnd::AddCharacterInfo);
    if (m_Count >= ZCPawnSelectWnd::MAX_CHARACTERS || !m_pPawnSelect) return 0;
    // The lobby's count only grows when the list accepted the record, so the two counts stay
    // equal.
    if (!m_pPawnSelect->AddCharacter(Info)) return 0;
    m_Count++;
    return 1;
    unguard;
}

void ZCLobbyWnd::ClearCharacterList() {
    if (m_pPawnSelect) m_pPawnSelect->Clear();
    m_Count = 0;
}

void ZCLobbyWnd::SelectCharacter(INT Index) {
    if (m_pPawnSelect) m_pPawnSelect->SelectCharacter(Index);
}

// -1 means no selection, or no list window.
INT ZCLobbyWnd::GetSelectedCharacter() const { return m_pPawnSelect ? m_pPawnSelect->GetSelectedIndex() : -1; }

void ZCLobbyWnd::HideDialog() {
    if (m_pDialog) m_pDialog->HideWindow();
}

void ZCLobbyWnd::ClearPawnLinks() {
    if (m_pPawnSelect) m_pPawnSelect->ClearPawnLinks();
}

void ZCLobbyWnd::StopVoice() {
    UEngine* Engine = GConsoleServices ? GConsoleServices->GetEngine() : nullptr;
    // Stops the voice with a 1.5 fade only when the engine and its audio exist.
    if (Engine && Engine->Audio) Engine->Audio->StopVoice(LobbyVoiceFade, LobbyVoiceKind);
}

INT ZCLobbyWnd::OnGameStartBtnClick() {
    guard(ZCLobbyWnd::OnGameStartBtnClick);
    StopVoice();
    GameStart();
    return 1;
    unguard;
}

INT ZCLobbyWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    // The key still goes to the base handler after starting.
    if ((INT)Key == LobbyKeyEnter) OnGameStartBtnClick();
    return ZCWnd::OnKeyDown(Key, LParam);
}

void ZCLobbyWnd::GameStart() {
    guard(ZCLobbyWnd::GameStart);
    if (!m_pPawnSelect) return;
    const INT i = m_pPawnSelect->GetSelectedIndex();
    const User* U = m_pPawnSelect->GetCharacter(i);
    // Starts nothing without a valid selection. A character that is waiting for deletion or
    // blocked cannot start either.
    if (!U || m_Count == 0 || i >= m_Count) return;
    if (U->DeleteCountdown > 0 || U->bBlocked) return;
    ZConsoleWnd* Console = LobbyConsole();
    // The name comes from the drop-down at the same index, which AddCharacter keeps in slot order.
    const TCHAR* Name = m_pPawnSelect->GetNames() ? m_pPawnSelect->GetNames()->GetString(i) : nullptr;
    if (Name && *Name && ZConsoleWnd::HasInvalidCharacter(Name)) {
        LobbyCenterMessage(LOBMSG_UndrawableName);
        return;
    }
    const User Chosen = *U;  // the list is cleared below
    if (Console) Console->SaveLobbySelectedCharacterInfo(&Chosen);
    // The list is cleared before the start request; the request itself passes only the index.
    ClearCharacterList();
    if (Console) {
        Console->RequestGameStart(i);
        Console->StopIntroMusic();
    }
    unguard;
}

INT ZCLobbyWnd::OnGameCancelBtnClick() {
    guard(ZCLobbyWnd::OnGameCancelBtnClick);
    StopVoice();
    if (ZConsoleWnd* Console = LobbyConsole()) Console->ReturnToLoginState();
    ClearCharacterList();
    return 1;
    unguard;
}

INT ZCLobbyWnd::OnNewCharacterBtnClick() {
    guard(ZCLobbyWnd::OnNewCharacterBtnClick);
    // A full list shows the too-many-characters message instead of requesting a new character.
    if (m_Count >= ZCPawnSelectWnd::MAX_CHARACTERS) {
        LobbyCenterMessage(LOBMSG_TooManyCharacters);
        return 1;
    }
    if (ZConsoleWnd* Console = LobbyConsole()) Console->RequestNewCharacter();
    return 1;
    unguard;
}

INT ZCLobbyWnd::OnDelCharacterBtnClick() {
    guard(ZCLobbyWnd::OnDelCharacterBtnClick);
    if (!m_pPawnSelect || !m_pDialog) return 1;
    const User* U = m_pPawnSelect->GetCharacter(m_pPawnSelect->GetSelectedIndex());
    // The question is only asked for a selected character that is neither waiting for deletion nor
    // blocked. The name is kept for the answer.
    if (!U || U->DeleteCountdown > 0 || U->bBlocked) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = LOBBY_DIALOG_Delete;
    Info.EditMode = 0;
    Info.OwnerHandle = GetHandle();
    Info.Message = ZConsoleWnd::MakeFullSystemMsg(*LobbyMsg(LOBMSG_DeleteQuestion), U->GetName());
    m_DeleteName = U->Name;
    m_pDialog->SetDialogBox(Info);
    m_pDialog->ShowWindow();
    return 1;
    unguard;
}

INT ZCLobbyWnd::OnDeleteDialogResult(INT Answer) {
    guard(ZCLobbyWnd::OnDeleteDialogResult);
    if (!m_pPawnSelect) return 1;
    if (Answer) {
        // The request names a slot: the slot the named character holds now.
        const INT Slot = m_pPawnSelect->FindCharacter(m_DeleteName);
        if (Slot >= 0)
            if (ZConsoleWnd* Console = LobbyConsole()) Console->RequestCharacterDelete(Slot);
        return 1;
    }
    // A refusal clears the scene, drop-down and selection and re-enables all three buttons; a yes
    // leaves the selection for the server's reply.
    LobbyTellScene(-1);
    if (m_pPawnSelect->GetNames()) m_pPawnSelect->GetNames()->SetSelectedNum(-1);
    m_pPawnSelect->SelectCharacter(-1);
    m_pPawnSelect->SetLobbyButtons(1, 1);
    return 1;
    unguard;
}

void ZCLobbyWnd::ShowWindow() {
    guard(ZCLobbyWnd::ShowWindow);
    // Each showing starts with no selection, all buttons enabled and the dialog hidden.
    ZCWnd::ShowWindow();
    LobbyTellScene(-1);
    if (m_pPawnSelect) {
        m_pPawnSelect->SelectCharacter(-1);
        m_pPawnSelect->SetLobbyButtons(1, 1);
    }
    if (m_pDialog) m_pDialog->HideWindow();
    unguard;
}

// Name tags over the characters of the scene: the engine's eight lobby records, each with
// its pawn.
INT ZCLobbyWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCLobbyWnd::OnPaint);
    ZConsoleWnd* Console = LobbyConsole();
    if (!Device || !Console) return 1;
    for (INT i = 0; i < UQ5ConsoleWnd::SELECT_CHARACTER_SLOTS; i++) {
        // Skips slots the console never filled and records whose pawn failed to spawn.
        if (!Console->bSelectCharacterInfoSet[i]) continue;
        const User& U = Console->SelectCharacterInfo[i];
        const AActor* Pawn = static_cast<const AActor*>(U.Pawn);
        if (!Pawn) continue;
        FLOAT Z = Pawn->Location.Z + LobbyTagMargin + LobbyPawnHalfHeight;
        if (U.GetMeshType() == 0) Z += LobbyTagMeshZeroRaise;
        Device->Draw3DCoordText(Pawn->Location.X, Pawn->Location.Y, Z, LobbyPaint::NameTagColor(U.CriminalRate),
                                U.GetName(), 0, 2, 0, 1);
        // Only a character counting down and not blocked gets the balloon with the remaining time.
        if (LobbyIsWaiting(U)) {
            const FString Text = FString::Printf(TEXT("%s : %s"), LobbyString(LOBSTR_DeletionIn),
                                                 *ZWndUtil::MakeTimeStr(U.DeleteCountdown, TSF_Full));
            Device->DrawChatting(Pawn->Location.X, Pawn->Location.Y, Z + LobbyBalloonRaise, LOBCOLOR_Balloon, *Text, 2,
                                 0, 0, 0, 1, 0);
        }
    }
    return 1;
    unguard;
}

// ---- [Loading picture] ---------------------------------------------------------------------

INT ZCLoadingWnd::OnPaint(ZCGDevice* Device) {
    // Nothing is drawn until a picture is set; the 1024×768 source is stretched over the whole
    // window.
    if (!Device || !m_pPicture) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 1024, 768, m_pPicture);
    return 1;
}
