// ZCBroadcastGMWnd: layout, captions and states, the server's answers (create, team info,
// match state, joined members), create / remove, leaders and locks, and the paint. Running the
// match (start, countdown, pause, end, score, announcements, fence, firecrackers, the option
// file and the command list) is in ZBroadcastGMWndMatch.cpp.
// Sections: [Layout] [Captions and states] [Server answers] [Teams] [Paint]
#include "ZBroadcastGMWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZListCtrl.h"

VELPANE_CONSOLE_WINDOW(ZCBroadcastGMWnd)

// ---- [Layout] -------------------------------------------------------------------------------

namespace {

// Height of the title frame. The background is painted from here down.
constexpr INT GMWndTitleH = 20;
constexpr INT GMWndButtonW = 76, GMWndButtonH = 23;
constexpr INT GMWndEditH = 16;
constexpr INT GMWndEditExtraWidth = 264;
constexpr INT GMWndListW = 300, GMWndListH = 150;
// Rows of 14 pixels: nine of them and the 19-pixel header fit the list's 150 pixels (17-pixel
// rows would leave the last two members cut off or unseen).
constexpr INT GMWndListRows = 9, GMWndListColumns = 3, GMWndListUnused = 16, GMWndListRowH = 14;
constexpr INT GMWndColumnH = 19;
constexpr DWORD GMWndLabelColor = 0xFFDCDCDC;
// Passed with GMWndMinimizedIcon to the icon window when the panel is minimized.
constexpr INT GMWndMinimizedName = 1104;
const TCHAR* const GMWndMinimizedIcon = TEXT("Q5UI_VD3.MenuIcon.Menuicon4");
const TCHAR* const GMWndBackTexture = TEXT("Q5UI_VD3.Minimap.MapBack");
const TCHAR* const GMWndButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const GMWndButtonPushed = TEXT("Q5UI_vd3.button.btn1_normalon");

// Row i is the button GMBTN_ i. OnCreate stores it in m_pButtons[i], and WindowProc turns a
// matching ID back into case i, so the rows must follow the enum. The first row's Caption starts
// the button's state. Of the two flags, one sets the button's enable state at creation and the
// other marks it for EnableMatchControls.
const ZCBroadcastGMWnd::FButtonRow GGMWndButtons[ZCBroadcastGMWnd::GMBTN_Count] = {
    {(INT)0xFFFFD00B, 495, 30, ZCBroadcastGMWnd::GMCAP_Create, 1, 1},
    {(INT)0xFFFFD004, 177, 90, ZCBroadcastGMWnd::GMCAP_Leader, 0, 1},
    {(INT)0xFFFFD005, 177, 114, ZCBroadcastGMWnd::GMCAP_Lock, 0, 1},
    {(INT)0xFFFFD006, 417, 90, ZCBroadcastGMWnd::GMCAP_Leader, 0, 1},
    {(INT)0xFFFFD007, 417, 114, ZCBroadcastGMWnd::GMCAP_Lock, 0, 1},
    {(INT)0xFFFFD00C, 495, 190, ZCBroadcastGMWnd::GMCAP_Pause, 0, 0},
    {(INT)0xFFFFD00A, 580, 190, ZCBroadcastGMWnd::GMCAP_Start, 0, 0},
    {(INT)0xFFFFD00D, 200, 415, ZCBroadcastGMWnd::GMCAP_Score, 0, 1},
    {(INT)0xFFFFD009, 590, 445, ZCBroadcastGMWnd::GMCAP_Announce, 0, 1},
    {(INT)0xFFFFD003, 25, 470, ZCBroadcastGMWnd::GMCAP_CommandList, 1, 0},
    {(INT)0xFFFFD00E, 110, 470, ZCBroadcastGMWnd::GMCAP_GameEnd, 0, 1},
    {(INT)0xFFFFD00F, 550, 102, ZCBroadcastGMWnd::GMCAP_FenceOn, 0, 1},
    {(INT)0xFFFFD010, 195, 470, ZCBroadcastGMWnd::GMCAP_Firecracker1, 0, 1},
    {(INT)0xFFFFD011, 280, 470, ZCBroadcastGMWnd::GMCAP_Firecracker2, 0, 1},
};

// Rows follow the GMEDIT_ order as id, place, width and character limit. A limit of 0 leaves the
// box without a limit.
const ZCBroadcastGMWnd::FEditRow GGMWndEdits[ZCBroadcastGMWnd::GMEDIT_Count] = {
    {(INT)0xFFFFE001, 25, 50, 150, 10},   // team 1 name
    {(INT)0xFFFFE002, 265, 50, 150, 10},  // team 2 name
    {(INT)0xFFFFE005, 25, 105, 150, 0},   // team 1 leader
    {(INT)0xFFFFE006, 265, 105, 150, 0},  // team 2 leader
    {(INT)0xFFFFE003, 25, 165, 250, 0},   // option file
    {(INT)0xFFFFE004, 350, 165, 250, 0},  // command-list file
    {(INT)0xFFFFE009, 100, 418, 25, 1},   // team 1 score
    {(INT)0xFFFFE00A, 170, 418, 25, 1},   // team 2 score
    {(INT)0xFFFFE008, 80, 448, 500, 50},  // announcement
};

// The member lists: place, and the columns (width, title) of name, level and class.
struct FGMWndListRow {
    INT ID;
    INT X, Y;
};
// Indexed by team (0 or 1): each list's control id and place.
const FGMWndListRow GGMWndLists[EVENTMATCH_TEAMS] = {{(INT)0xFFFFC001, 25, 250}, {(INT)0xFFFFC002, 355, 250}};
struct FGMWndColumnRow {
    INT Width;
    INT Title;  // system string
};
// The column order name, level, class must match AddMemberRow's GetData(0), (1) and (2).
const FGMWndColumnRow GGMWndColumns[GMWndListColumns] = {{120, 872}, {60, 537}, {120, 391}};

// The labels of the paint, in colour GMWndLabelColor: a system string at a place.
struct FGMWndLabelRow {
    INT Text;
    INT X, Y;
};
const FGMWndLabelRow GGMWndLabels[] = {
    {1085, 25, 35},  {1086, 265, 35},  {1087, 25, 90},  {1088, 265, 90},  {1089, 25, 150},  {1090, 350, 150},
    {1091, 25, 235}, {1092, 355, 235}, {1093, 25, 420}, {1094, 80, 420},  {1095, 150, 420},
};
constexpr INT GMWndMatchIdLabel = 1107, GMWndMatchIdX = 495, GMWndMatchIdY = 55;
constexpr INT GMWndColonX = 140, GMWndColonY = 420;
constexpr INT GMWndAnnounceLabel = 1096, GMWndAnnounceX = 25, GMWndAnnounceY = 450;

// The per-team widgets and texts.
struct FGMWndTeamRow {
    INT Leader, Lock, Firecracker;  // buttons
    INT LeaderEdit;
    INT NoLeaderWarning;
};
// Indexed by team. The handlers pick a row with "TeamIndex ? 1 : 0", so any nonzero index means
// the second team.
const FGMWndTeamRow GGMWndTeams[EVENTMATCH_TEAMS] = {
    {ZCBroadcastGMWnd::GMBTN_Leader1, ZCBroadcastGMWnd::GMBTN_Lock1, ZCBroadcastGMWnd::GMBTN_Firecracker1,
     ZCBroadcastGMWnd::GMEDIT_Leader1, ZCBroadcastGMWnd::GMWARN_NoLeader1},
    {ZCBroadcastGMWnd::GMBTN_Leader2, ZCBroadcastGMWnd::GMBTN_Lock2, ZCBroadcastGMWnd::GMBTN_Firecracker2,
     ZCBroadcastGMWnd::GMEDIT_Leader2, ZCBroadcastGMWnd::GMWARN_NoLeader2},
};

// Maps a missing string to empty, so DrawTextW and Printf always get a valid pointer.
const TCHAR* GMWndSystemString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

}  // namespace

// An out-of-range index falls back to row 0 instead of reading past the table. For example,
// GetButtonRow(99) returns the create row.
const ZCBroadcastGMWnd::FButtonRow& ZCBroadcastGMWnd::GetButtonRow(INT Button) {
    return GGMWndButtons[Button >= 0 && Button < GMBTN_Count ? Button : 0];
}

const ZCBroadcastGMWnd::FEditRow& ZCBroadcastGMWnd::GetEditRow(INT Edit) {
    return GGMWndEdits[Edit >= 0 && Edit < GMEDIT_Count ? Edit : 0];
}

ZCBroadcastGMWnd::ZCBroadcastGMWnd() {}

ZCBroadcastGMWnd::~ZCBroadcastGMWnd() { ConditionalDestroy(); }

INT ZCBroadcastGMWnd::OnCreate() {
    guard(ZCBroadcastGMWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(GMWndBackTexture, 0);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(TITLE_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, GMWndTitleH, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = TITLE_ID;

    for (INT i = 0; i < GMEDIT_Count; i++) {
        const FEditRow& Row = GGMWndEdits[i];
        ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, GMWndEditExtraWidth, 0, 0);
        Edit->SetControlID(Row.ID);
        Edit->SetPosition(Row.X, Row.Y, Row.Width, GMWndEditH, 0, 0, 3);
        // The limit is applied only when the box was adopted and the row's limit is positive.
        if ((m_pEdits[i] = AdoptChild(Edit, ZWS_SHOW)) && Row.Limit > 0) m_pEdits[i]->SetLimitedCharNum(Row.Limit);
    }
    for (INT i = 0; i < GMBTN_Count; i++) {
        const FButtonRow& Row = GGMWndButtons[i];
        ZCButton* Btn = new ZCButton(GMWndButtonNormal, GMWndButtonPushed, 0);
        Btn->SetControlID(Row.ID);
        Btn->SetPosition(Row.X, Row.Y, GMWndButtonW, GMWndButtonH, 0, 0, 3);
        m_pButtons[i] = AdoptChild(Btn, ZWS_SHOW);
        // SetCaption records the caption number even when AdoptChild failed. EnableButton skips a
        // null button.
        SetCaption(i, Row.Caption);
        EnableButton(i, Row.bEnabled);
    }
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        ZCListCtrl* List =
            new ZCListCtrl(GMWndListRows, GMWndListRows, GMWndListColumns, GMWndListUnused, 1, GMWndListRowH);
        List->SetControlID(GGMWndLists[Team].ID);
        List->SetPosition(GGMWndLists[Team].X, GGMWndLists[Team].Y, GMWndListW, GMWndListH, 0, 0, 3);
        // If adoption fails, the slot stays null and its columns are skipped. GetMemberList then
        // hands out null, and every list operation for that team does nothing.
        if (!(m_pLists[Team] = AdoptChild(List, ZWS_SHOW))) continue;
        m_pLists[Team]->SetTextMargin(0, 3);
        for (const FGMWndColumnRow& C : GGMWndColumns) {
            ZCLVColumn Column;
            Column.m_nWidth = C.Width;
            Column.m_nHeight = GMWndColumnH;
            Column.SetSystemStringIndex(C.Title);
            m_pLists[Team]->InsertColumn(Column);
        }
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnDestroy() {
    guard(ZCBroadcastGMWnd::OnDestroy);
    // The timer is killed only if it was started, and is zeroed either way.
    if (m_CountDownTimer) ZKillTimer(COUNTDOWN_TIMER_ID);
    m_CountDownTimer = 0;
    for (ZCButton*& B : m_pButtons) B = nullptr;
    for (ZCEditBox*& E : m_pEdits) E = nullptr;
    for (ZCListCtrl*& L : m_pLists) L = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCBroadcastGMWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCBroadcastGMWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT ID = (INT)WParam;
    // The announcement box sends its own notifications. Only EBN_Complete sends the announcement;
    // any other returns 0.
    if (ID == GGMWndEdits[GMEDIT_Announce].ID) return LParam == EBN_Complete ? OnAnnounceBtnClick() : 0;
    // A linear search by control id. The found row index is the GMBTN_ constant the switch tests.
    for (INT i = 0; i < GMBTN_Count; i++) {
        if (ID != GGMWndButtons[i].ID) continue;
        switch (i) {
        case GMBTN_Create: return OnCreateBtnClick();
        case GMBTN_Leader1: return OnLeaderBtnClick(0);
        case GMBTN_Leader2: return OnLeaderBtnClick(1);
        case GMBTN_Lock1: return OnLockBtnClick(0);
        case GMBTN_Lock2: return OnLockBtnClick(1);
        case GMBTN_Pause: return OnPauseBtnClick();
        case GMBTN_Start: return OnStartBroadcastGameBtnClick();
        case GMBTN_Score: return OnScoreBtnClick();
        case GMBTN_Announce: return OnAnnounceBtnClick();
        case GMBTN_CommandList: return OnShowBroadcastCommandWndBtnClick();
        case GMBTN_GameEnd: return OnGameEndMsgBtnClick();
        case GMBTN_Fence: return OnFenceBtnClick();
        case GMBTN_Firecracker1: return OnFirecrackerBtnClick(0);
        case GMBTN_Firecracker2: return OnFirecrackerBtnClick(1);
        default: return 0;
        }
    }
    return 0;
    unguard;
}

void ZCBroadcastGMWnd::MinimizeWindow() {
    guard(ZCBroadcastGMWnd::MinimizeWindow);
    // The minimized icon and name are set before the base class minimizes.
    if (m_pIconWnd) m_pIconWnd->SetIcon(GMWndMinimizedIcon, GMWndMinimizedName, 1);
    ZCWnd::MinimizeWindow();
    unguard;
}

// ---- [Captions and states] -----------------------------------------------------------------

INT ZCBroadcastGMWnd::GetCaption(INT Button) const {
    // Returns -1 for an index out of range or a button that was never created, even though
    // SetCaption may have stored a number for it.
    return Button >= 0 && Button < GMBTN_Count && m_pButtons[Button] ? m_Captions[Button] : -1;
}

void ZCBroadcastGMWnd::SetCaption(INT Button, INT Caption) {
    if (Button < 0 || Button >= GMBTN_Count) return;
    // The caption is the state, kept here as its number: it holds even when the game data
    // has no text for it (or two captions share a text).
    m_Captions[Button] = Caption;
    // The caption number is also the index of the text shown.
    if (m_pButtons[Button]) m_pButtons[Button]->SetButtonName(Caption);
}

void ZCBroadcastGMWnd::EnableButton(INT Button, UBOOL bEnable) {
    if (Button >= 0 && Button < GMBTN_Count && m_pButtons[Button]) m_pButtons[Button]->SetEnable(bEnable ? 1 : 0);
}

void ZCBroadcastGMWnd::EnableMatchControls(UBOOL bEnable) {
    // Only rows marked as match controls are touched. Start, Pause and the command-list button are
    // left as they are.
    for (INT i = 0; i < GMBTN_Count; i++)
        if (GGMWndButtons[i].bMatchControl) EnableButton(i, bEnable);
}

FString ZCBroadcastGMWnd::GetEditText(INT Edit) const {
    ZCEditBox* Box = GetEdit(Edit);
    const TCHAR* Text = Box ? Box->GetString() : nullptr;
    return Text ? FString(Text) : FString();
}

// An empty text just clears the box.
void ZCBroadcastGMWnd::SetEditText(INT Edit, const FString& Text) {
    ZCEditBox* Box = GetEdit(Edit);
    if (!Box) return;
    Box->Clear();
    if (Text.Len()) Box->SetString(*Text, 1);
}

// Without a console window, the command is dropped.
void ZCBroadcastGMWnd::SendCommand(const FString& Text) {
    if (GConsoleWnd) GConsoleWnd->SendBypassBuildCmd(Text);
}

void ZCBroadcastGMWnd::Warn(INT SystemMsg) {
    if (!GConsoleWnd) return;
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(SystemMsg);
    GConsoleWnd->ShowWarningMessage(Msg ? *Msg->Text : TEXT(""), 0);
}

// Puts the panel back to its state before any match. The id is cleared, match controls are
// disabled, Create shows Create and is enabled, Start and Pause are disabled, the lock, start and
// fence captions are reset, and both member lists are emptied.
void ZCBroadcastGMWnd::NotifyRemoveBroadcastGame() {
    guard(ZCBroadcastGMWnd::NotifyRemoveBroadcastGame);
    m_MatchID = FString();
    EnableMatchControls(0);
    EnableButton(GMBTN_Create, 1);
    SetCaption(GMBTN_Create, GMCAP_Create);
    EnableButton(GMBTN_Start, 0);
    EnableButton(GMBTN_Pause, 0);
    SetCaption(GMBTN_Lock1, GMCAP_Lock);
    SetCaption(GMBTN_Lock2, GMCAP_Lock);
    SetCaption(GMBTN_Start, GMCAP_Start);
    SetCaption(GMBTN_Fence, GMCAP_FenceOn);
    ClearMemberList(0);
    ClearMemberList(1);
    unguard;
}

// The team's lock button is enabled and shows Unlock, and its leader button is disabled. Start and
// Pause are enabled only once the other team also shows Unlock. For example, team 1 locking alone
// changes only team 1; when team 2 locks next, Start and Pause come on.
void ZCBroadcastGMWnd::NotifyLockParty(INT TeamIndex) {
    guard(ZCBroadcastGMWnd::NotifyLockParty);
    const FGMWndTeamRow& Team = GGMWndTeams[TeamIndex ? 1 : 0];
    const FGMWndTeamRow& Other = GGMWndTeams[TeamIndex ? 0 : 1];
    EnableButton(Team.Lock, 1);
    SetCaption(Team.Lock, GMCAP_Unlock);
    EnableButton(Team.Leader, 0);
    if (GetCaption(Other.Lock) == GMCAP_Unlock) {
        EnableButton(GMBTN_Start, 1);
        EnableButton(GMBTN_Pause, 1);
    }
    unguard;
}

// Start and Pause are disabled whatever the other team's state. The team's member list is emptied.
void ZCBroadcastGMWnd::NotifyUnlockParty(INT TeamIndex) {
    guard(ZCBroadcastGMWnd::NotifyUnlockParty);
    const FGMWndTeamRow& Team = GGMWndTeams[TeamIndex ? 1 : 0];
    EnableButton(Team.Lock, 1);
    EnableButton(GMBTN_Start, 0);
    EnableButton(GMBTN_Pause, 0);
    EnableButton(Team.Leader, 1);
    SetCaption(Team.Lock, GMCAP_Lock);
    ClearMemberList(TeamIndex ? 1 : 0);
    unguard;
}

// Leader and lock buttons of both teams are disabled, and Start becomes End. The start message is
// sent for m_MatchID, so a start without a known id sends it with an empty id.
void ZCBroadcastGMWnd::NotifyStartBroadcastGame() {
    guard(ZCBroadcastGMWnd::NotifyStartBroadcastGame);
    for (const FGMWndTeamRow& Team : GGMWndTeams) {
        EnableButton(Team.Leader, 0);
        EnableButton(Team.Lock, 0);
    }
    EnableButton(GMBTN_Start, 1);
    SetCaption(GMBTN_Start, GMCAP_End);
    SendCommand(EventMatchCommand::Message(m_MatchID, EMMSG_Start));
    unguard;
}

// Both teams get their leader and lock buttons back, and Start shows Start again. The Pause button
// is not touched.
void ZCBroadcastGMWnd::NotifyEndBroadcastGame() {
    guard(ZCBroadcastGMWnd::NotifyEndBroadcastGame);
    for (const FGMWndTeamRow& Team : GGMWndTeams) {
        EnableButton(Team.Leader, 1);
        EnableButton(Team.Lock, 1);
    }
    EnableButton(GMBTN_Start, 1);
    SetCaption(GMBTN_Start, GMCAP_Start);
    unguard;
}

void ZCBroadcastGMWnd::NotifyPauseBroadcastGame() {
    EnableButton(GMBTN_Pause, 1);
    SetCaption(GMBTN_Pause, GMCAP_Resume);
}

void ZCBroadcastGMWnd::NotifyResumeBroadcastGame() {
    EnableButton(GMBTN_Pause, 1);
    SetCaption(GMBTN_Pause, GMCAP_Pause);
}

// ---- [Server answers] -----------------------------------------------------------------------

void ZCBroadcastGMWnd::NotifyFenceInfo(const FString& X, const FString& Y, const FString& Z, const FString& Size1,
                                       const FString& Size2) {
    // Called by the fence dialog's OK. It sends the create command with both team names as they
    // stand now, then holds Create disabled under Creating until NotifyCreateBroadcastGame.
    guard(ZCBroadcastGMWnd::NotifyFenceInfo);
    SendCommand(EventMatchCommand::Create(GetEditText(GMEDIT_TeamName1), GetEditText(GMEDIT_TeamName2), X, Y, Z, Size1,
                                          Size2));
    EnableButton(GMBTN_Create, 0);
    SetCaption(GMBTN_Create, GMCAP_Creating);
    unguard;
}

void ZCBroadcastGMWnd::NotifyCreateBroadcastGame(const TCHAR* MatchID) {
    guard(ZCBroadcastGMWnd::NotifyCreateBroadcastGame);
    // Only the answer to the panel's own create counts.
    if (GetCaption(GMBTN_Create) != GMCAP_Creating) return;
    // A null id is stored as empty.
    m_MatchID = MatchID ? MatchID : TEXT("");
    SetCaption(GMBTN_Create, GMCAP_Remove);
    EnableMatchControls(1);
    unguard;
}

// The stack is read in a fixed order: match id, game state, fence state, then the name and lock
// state of each team. Moving one Top call shifts every later value.
void ZCBroadcastGMWnd::OnGMInfo(Q5ParamStack* Stack) {
    guard(ZCBroadcastGMWnd::OnGMInfo);
    if (!Stack) return;
    SetCaption(GMBTN_Create, GMCAP_Remove);
    EnableMatchControls(1);
    const INT MatchID = Stack->Top();
    const INT GameState = Stack->Top();
    const INT FenceState = Stack->Top();
    FString Names[EVENTMATCH_TEAMS];
    INT LockStates[EVENTMATCH_TEAMS];
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        Names[Team] = Stack->TopString();
        LockStates[Team] = Stack->Top();
    }
    m_MatchID = FString::Printf(TEXT("%d"), MatchID);

    // Any game state other than these three leaves Start, Pause and both lock buttons as they
    // were.
    if (GameState == GMGAME_NotStarted) {
        SetCaption(GMBTN_Start, GMCAP_Start);
        SetCaption(GMBTN_Pause, GMCAP_Pause);
        EnableButton(GMBTN_Pause, 0);
        // Start is enabled only when both teams report lock state 1.
        EnableButton(GMBTN_Start, LockStates[0] == 1 && LockStates[1] == 1);
        EnableButton(GMBTN_Lock1, 1);
        EnableButton(GMBTN_Lock2, 1);
    } else if (GameState == GMGAME_Running || GameState == GMGAME_Paused) {
        SetCaption(GMBTN_Start, GMCAP_End);
        SetCaption(GMBTN_Pause, GameState == GMGAME_Paused ? GMCAP_Resume : GMCAP_Pause);
        EnableButton(GMBTN_Start, 1);
        EnableButton(GMBTN_Pause, 1);
        EnableButton(GMBTN_Lock1, 0);
        EnableButton(GMBTN_Lock2, 0);
    }
    // Fence states 0 and 1 both show FenceOn, and 2 shows FenceOff. Any other value keeps the
    // caption. Lock states below follow the same rule with 0 and 1.
    if (FenceState == 0 || FenceState == 1) SetCaption(GMBTN_Fence, GMCAP_FenceOn);
    else if (FenceState == 2) SetCaption(GMBTN_Fence, GMCAP_FenceOff);
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        if (LockStates[Team] == 0) SetCaption(GGMWndTeams[Team].Lock, GMCAP_Lock);
        else if (LockStates[Team] == 1) SetCaption(GGMWndTeams[Team].Lock, GMCAP_Unlock);
    }

    // Both names are cleared first, so an empty name from the server leaves its box empty instead
    // of keeping an older name.
    SetEditText(GMEDIT_TeamName1, FString());
    SetEditText(GMEDIT_TeamName2, FString());
    if (Names[0].Len()) SetEditText(GMEDIT_TeamName1, Names[0]);
    if (Names[1].Len()) SetEditText(GMEDIT_TeamName2, Names[1]);
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        ClearMemberList(Team);
        // Every slot is marked empty (ID -1) and both lists are cleared. Members reappear only
        // through member or team info.
        for (ZEventMatchMember& Member : m_Teams[Team].Members) Member.ID = -1;
    }
    unguard;
}

// Reads match id, slot index, team number, leader flag, object id, name, class and level, in that
// order.
void ZCBroadcastGMWnd::OnGMMemberInfo(Q5ParamStack* Stack) {
    guard(ZCBroadcastGMWnd::OnGMMemberInfo);
    if (!Stack) return;
    const INT MatchID = Stack->Top();
    const INT Index = Stack->Top();
    const INT TeamNumber = Stack->Top();
    const INT bLeader = Stack->Top();
    const INT ObjectID = Stack->Top();
    const FString Name = Stack->TopString();
    const INT ClassID = Stack->Top();
    const INT Level = Stack->Top();
    // The id is compared as decimal text with m_MatchID. For example, 42 matches only "42", so
    // info for another match, or before any id is known, is dropped.
    if (!FString::Printf(TEXT("%d"), MatchID).ExactEquals(m_MatchID)) return;
    // A member the server places outside the two teams of nine names no slot.
    const INT Team = EventMatchTeamIndexOfNumber(TeamNumber);
    if (Team < 0 || EventMatchMemberIndex(Index) < 0) {
        GLog->Logf(TEXT("Event match: a joined member of team %d, index %d, names no slot; dropped"), TeamNumber, Index);
        return;
    }
    // Index is valid here, because EventMatchMemberIndex accepted it.
    ZEventMatchMember& Member = m_Teams[Team].Members[Index];
    Member.ID = ObjectID;
    Member.Name = Name;
    // All values are zeroed, and only level and class are set from this message.
    for (INT& Value : Member.Values) Value = 0;
    Member.Values[EMV_Level] = Level;
    Member.Values[EMV_ClassID] = ClassID;
    // The row is appended, not placed at the slot index. A second message for the same slot adds a
    // second row.
    AddMemberRow(Team, Member);
    // A leader flag of exactly 1 writes the member's name into the team's leader box.
    if (bLeader == 1) SetEditText(GGMWndTeams[Team].LeaderEdit, Member.Name);
    unguard;
}

// ---- [Teams] --------------------------------------------------------------------------------

ZCListCtrl* ZCBroadcastGMWnd::GetMemberList(INT TeamIndex) const {
    // Only team indexes 0 and 1 give a list. Any other index gets null.
    return TeamIndex == 0 || TeamIndex == 1 ? m_pLists[TeamIndex] : nullptr;
}

void ZCBroadcastGMWnd::ClearMemberList(INT TeamIndex) {
    if (ZCListCtrl* List = GetMemberList(TeamIndex)) List->DeleteAllItem();
}

void ZCBroadcastGMWnd::AddMemberRow(INT TeamIndex, const ZEventMatchMember& Member) {
    ZCListCtrl* List = GetMemberList(TeamIndex);
    if (!List) return;
    ZCLVRecord* Row = new ZCLVRecord(GMWndListColumns);
    Row->GetData(0)->SetText(*Member.Name);
    Row->GetData(1)->SetText(*FString::Printf(TEXT("%d"), Member.Values[EMV_Level]));
    Row->GetData(2)->SetText(*ZConsoleServices::GetClassName(Member.Values[EMV_ClassID]));
    // If the list refuses the record, it is deleted here, so it is never left without an owner.
    if (!List->AddRecord(Row)) delete Row;
}

// Opens a team-info sequence. This call picks the team and empties its slots, NotifyTeamInfo fills
// them, and NotifyTeamInfoEnd lists and locks the team. Value is not used.
void ZCBroadcastGMWnd::NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) {
    guard(ZCBroadcastGMWnd::NotifyTeamInfoStart);
    (void)Value;
    if (!FString::Printf(TEXT("%d"), MatchID).ExactEquals(m_MatchID)) return;
    const INT Index = EventMatchTeamIndexOfNumber(Team);
    if (Index < 0) return;
    m_CurrentTeam = Index;
    for (ZEventMatchMember& Member : m_Teams[Index].Members) Member.ID = -1;
    unguard;
}

void ZCBroadcastGMWnd::NotifyTeamInfo(const FQ5EventMatchMember& Record) {
    guard(ZCBroadcastGMWnd::NotifyTeamInfo);
    // Records arriving outside a sequence (m_CurrentTeam -1), or naming no slot, are ignored.
    if (m_CurrentTeam < 0 || EventMatchMemberIndex(Record.Index) < 0) return;
    ZEventMatchMember& Member = m_Teams[m_CurrentTeam].Members[Record.Index];
    Member.ID = Record.ObjectID;
    Member.Name = Record.Name;
    // All EMV_Count values are copied, unlike member info, which sets only level and class.
    for (INT i = 0; i < EMV_Count; i++) Member.Values[i] = Record.Values[i];
    unguard;
}

void ZCBroadcastGMWnd::NotifyTeamInfoEnd() {
    guard(ZCBroadcastGMWnd::NotifyTeamInfoEnd);
    if (m_CurrentTeam < 0) return;
    const INT Team = m_CurrentTeam;
    ClearMemberList(Team);
    // The end of the sequence is the server's word that the team is locked.
    NotifyLockParty(Team);
    for (const ZEventMatchMember& Member : m_Teams[Team].Members) {
        // The walk stops at the first empty slot. With slots 0, 1 and 3 filled, only 0 and 1 are
        // listed.
        if (!Member.Exists()) break;
        AddMemberRow(Team, Member);
    }
    // Closes the sequence, so stray NotifyTeamInfo calls are ignored until the next start.
    m_CurrentTeam = -1;
    unguard;
}

// ---- Create, leaders and locks ----

INT ZCBroadcastGMWnd::OnCreateBtnClick() {
    guard(ZCBroadcastGMWnd::OnCreateBtnClick);
    // The caption decides the action. Under Creating or Removing a click does nothing.
    const INT Caption = GetCaption(GMBTN_Create);
    if (Caption == GMCAP_Create) {
        const FString Name1 = GetEditText(GMEDIT_TeamName1), Name2 = GetEditText(GMEDIT_TeamName2);
        // Checks run in order: team 1 name, team 2 name, then names that are exactly equal, case
        // included. Only the first failure is warned.
        if (!Name1.Len()) Warn(GMWARN_NoTeamName1);
        else if (!Name2.Len()) Warn(GMWARN_NoTeamName2);
        else if (Name1.ExactEquals(Name2)) Warn(GMWARN_SameTeamNames);
        else {
            // Without a console or a fence dialog nothing opens, and Create keeps its caption.
            ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
            // A dialog box in C++; the engine's class tree has the fence dialog as a plain window.
            if (ZCDialogBox* Fence = Root ? dynamic_cast<ZCDialogBox*>(Root->GetWnd(CWND_BroadcastGMFence)) : nullptr)
                Fence->DoModal();
        }
    } else if (Caption == GMCAP_Remove) {
        SendCommand(EventMatchCommand::Remove(m_MatchID));
        EnableButton(GMBTN_Create, 0);
        SetCaption(GMBTN_Create, GMCAP_Removing);
        // NotifyRemoveBroadcastGame at once re-enables Create under Create, so the Removing state
        // lasts only within this call.
        NotifyRemoveBroadcastGame();
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnLeaderBtnClick(INT TeamIndex) {
    guard(ZCBroadcastGMWnd::OnLeaderBtnClick);
    const FGMWndTeamRow& Team = GGMWndTeams[TeamIndex ? 1 : 0];
    // The leader box is cleared first. With no selected actor, it stays empty.
    SetEditText(Team.LeaderEdit, FString());
    if (User* Target = GConsoleWnd ? GConsoleWnd->GetSelectedActor() : nullptr) SetEditText(Team.LeaderEdit, Target->Name);
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnLockBtnClick(INT TeamIndex) {
    guard(ZCBroadcastGMWnd::OnLockBtnClick);
    const INT Index = TeamIndex ? 1 : 0;
    const FGMWndTeamRow& Team = GGMWndTeams[Index];
    // Commands number the teams 1 and 2.
    const INT Number = Index + 1;
    // Locking needs a leader name. The leader is sent before the lock, and the button stays
    // disabled under Locking until NotifyTeamInfoEnd calls NotifyLockParty.
    if (GetCaption(Team.Lock) == GMCAP_Lock) {
        const FString Leader = GetEditText(Team.LeaderEdit);
        if (!Leader.Len()) {
            Warn(Team.NoLeaderWarning);
            return 1;
        }
        SendCommand(EventMatchCommand::Leader(m_MatchID, Number, Leader));
        SendCommand(EventMatchCommand::Lock(m_MatchID, Number));
        EnableButton(Team.Lock, 0);
        SetCaption(Team.Lock, GMCAP_Locking);
    } else {
        // NotifyUnlockParty right away re-enables the lock button under Lock, so the Removing
        // caption lasts only within this call.
        SendCommand(EventMatchCommand::Unlock(m_MatchID, Number));
        EnableButton(Team.Lock, 0);
        SetCaption(Team.Lock, GMCAP_Removing);
        NotifyUnlockParty(Index);
    }
    return 1;
    unguard;
}

// ---- [Paint] --------------------------------------------------------------------------------

INT ZCBroadcastGMWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastGMWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The texture region 256x108 is stretched over everything below the title.
    Device->DrawTexture(0, GMWndTitleH, (INT)m_Rect.Width, (INT)m_Rect.Height - GMWndTitleH, 0, 0, 256, 108, m_pBackTexture,
                        255, 1);
    for (const FGMWndLabelRow& Label : GGMWndLabels)
        Device->DrawTextW(Label.X, Label.Y, GMWndLabelColor, GMWndSystemString(Label.Text));
    // With no match id, the label is followed by ": " and nothing else.
    Device->DrawTextW(GMWndMatchIdX, GMWndMatchIdY, GMWndLabelColor,
                      *FString::Printf(TEXT("%s: %s"), GMWndSystemString(GMWndMatchIdLabel), *m_MatchID));
    Device->DrawTextW(GMWndColonX, GMWndColonY, GMWndLabelColor, TEXT(":"));
    Device->DrawTextW(GMWndAnnounceX, GMWndAnnounceY, GMWndLabelColor,
                      *FString::Printf(TEXT("%s:"), GMWndSystemString(GMWndAnnounceLabel)));
    // Origin and clip are reset for whatever paints next.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
