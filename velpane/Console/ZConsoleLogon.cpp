// ZConsoleWnd, continued: the log-on road. Requests carry the player from the log-on screen
// through the server list and the lobby into the game; console events bring the server's
// answers back. Display events: ZConsoleDisplay.cpp.
//
// The road: RequestAuthLogin -> ReceiveServerList, AddServerList per server, EndServerList ->
// SetServerAgeLimitText, RequestServerLogin -> AddCharacterInfo per character,
// EnterCharacterSelectState -> lobby requests (each puts the console in state 1 while the
// server answers) -> "LoadingState" -> game. Restart: RestartBegin, BrowseToLobby. Leaving:
// ReturnToLoginState.
//
// The log-on screen's windows (log-on box, notice pages, message line) are reached through
// ZConsoleLogonWnds.h, and the server-list and lobby windows of the in-game root's rows through
// ZConsoleLobbyTargets.h; the account log-on's answers are ZConsoleLogonEvents.cpp. Events
// whose window is not part of the module change the console and UI states, raise their UI
// events and talk to the network handler; what they would hand to that window is dropped.
// Nothing here logs the log-on arguments (the handler masks them).
#include "Engine.h"
#include "GameData.h"
#include "ReplayManager.h"
#include "UnConfig.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "UnParse.h"
#include "UnURL.h"
#include "User.h"
#include "XMLUIManager.h"
#include "ZConsole.h"
#include "ZConsoleCreateTarget.h"
#include "ZConsoleLobbyTargets.h"
#include "ZConsoleLogonWnds.h"
#include "ZConsoleWindow.h"

namespace {

// Lobby camera positions (MoveCameraByState).
enum { LOGON_CAMERA_LogOn = 2, LOGON_CAMERA_CharacterSelect = 4 };

// UI events raised here.
enum {
    LOGON_UIEVENT_RestartBegin = 2,
    LOGON_UIEVENT_ServerAgeLimit = 15,
    LOGON_UIEVENT_SelectedCreature = 43,
};

// System strings naming the age limits of a server, and the system messages shown here.
enum {
    LOGON_STRING_AgeLimitAll = 462,       // level 0
    LOGON_STRING_AgeLimitFifteen = 461,   // level 1
    LOGON_MSG_ServerClosed = 0,
    LOGON_MSG_VersionRefused = 88,        // the connection is closed
    LOGON_MSG_VersionRefusedKept = 89,    // the version check is not enforced
    LOGON_MSG_DeleteFailed = 306,
    LOGON_MSG_DeleteClanMember = 541,
    LOGON_MSG_DeleteClanLeader = 540,
};

// GM server-change steps set by the log-on road.
enum { LOGON_GMSTEP_BackInLobby = 3, LOGON_GMSTEP_ServerListDone = 5 };

// Character-creation failures: the reason's message, and what happens to the creation
// screen's setup panel (OnCharacterCreateFail).
struct FLogonCreateFail {
    INT Reason;
    INT Message;
};
const FLogonCreateFail GLogonCreateFails[] = {
    {0, 128},   // creation refused
    {1, 77},    // too many characters: the panel is cleared
    {2, 79},    // name taken: the name box is cleared and focused (2 to 5)
    {3, 80},    // name too long
    {4, 204},   // name not allowed
    {5, 1882},  // creation not possible on this server
};

// The server-list and lobby windows of the in-game root; null without the root or the row.
ZCServerListTarget* LogonServerList(const ZConsoleWnd* Console) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<ZCServerListTarget*>(Root->GetWnd(CWND_LoginServer)) : nullptr;
}
ZCLobbyTarget* LogonLobby(const ZConsoleWnd* Console) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<ZCLobbyTarget*>(Root->GetWnd(CWND_Lobby)) : nullptr;
}

// The notice the message line shows when the player is sent back to the log-on screen.
const TCHAR* const GLogonReturnNotice = TEXT("The connection to the server was closed.");

}  // namespace

// ---- Requests ------------------------------------------------------------------------------

INT ZConsoleWnd::RequestAuthLogin(const TCHAR* Account, const TCHAR* Password, INT OneTimeNumber) {
    guard(ZConsoleWnd::RequestAuthLogin);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    return Net->NetAuthLogin(Account ? Account : TEXT(""), Password ? Password : TEXT(""), OneTimeNumber) ? 1 : 0;
    unguard;
}

INT ZConsoleWnd::RequestAuthCardKeyLogin(INT Answer1, INT Answer2) {
    guard(ZConsoleWnd::RequestAuthCardKeyLogin);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net && Net->NetAuthCardKeyLogin(Answer1, Answer2) ? 1 : 0;
    unguard;
}

INT ZConsoleWnd::RequestServerList() {
    guard(ZConsoleWnd::RequestServerList);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetRequestServerList() : 0;
    unguard;
}

INT ZConsoleWnd::RequestServerLogin(INT ServerID) {
    guard(ZConsoleWnd::RequestServerLogin);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetServerLogin(ServerID) : 0;
    unguard;
}

INT ZConsoleWnd::RequestServerLogin(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::RequestServerLogin);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net && Stack ? Net->NetServerLoginStack(Stack) : 0;
    unguard;
}

INT ZConsoleWnd::RequestGameStart(INT Slot) {
    guard(ZConsoleWnd::RequestGameStart);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    INT bChange = 0, X = 0, Y = 0, Z = 0;
    if (m_bGMChangeServer) {
        bChange = 1;
        GetGMChangeServerLocation(X, Y, Z);
    }
    if (!Net->NetGameStart(Slot, bChange, (FLOAT)X, (FLOAT)Y, (FLOAT)Z)) return 0;
    SetState(Q5CONSOLE_Waiting);
    SetUIState(TEXT("LoadingState"));
    return 1;
    unguard;
}

INT ZConsoleWnd::RequestCharacterDelete(INT Slot) {
    guard(ZConsoleWnd::RequestCharacterDelete);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Net->NetCharacterDelete(Slot)) return 0;
    SetState(Q5CONSOLE_Waiting);
    return 1;
    unguard;
}

INT ZConsoleWnd::RequestCharacterRestore(INT Slot) {
    guard(ZConsoleWnd::RequestCharacterRestore);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Net->NetCharacterRestore(Slot)) return 0;
    SetState(Q5CONSOLE_Waiting);
    return 1;
    unguard;
}

INT ZConsoleWnd::RequestNewCharacter() {
    guard(ZConsoleWnd::RequestNewCharacter);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetNewCharacter() : 0;
    unguard;
}

INT ZConsoleWnd::RequestCharacterCreate(const TCHAR* Name, const INT (&V)[CHARACTER_CREATE_VALUES]) {
    guard(ZConsoleWnd::RequestCharacterCreate);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    if (!Net->NetCharacterCreate(Name ? Name : TEXT(""), V[0], V[1], V[2], V[3], V[4], V[5], V[6], V[7], V[8], V[9],
                                 V[10], V[11], V[12], V[13], V[14], V[15], V[16], V[17], V[18], V[19], V[20], V[21],
                                 V[22]))
        return 0;
    SetState(Q5CONSOLE_Waiting);
    return 1;
    unguard;
}

INT ZConsoleWnd::RequestRestart(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::RequestRestart);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    const INT Result = Net ? Net->NetRestart(Stack) : 0;
    // A recording of the game that is being left ends here.
    if (FQ5ReplayManager* Replay = GetReplayManager()) Replay->OnSaveStop();
    return Result;
    unguard;
}

INT ZConsoleWnd::RequestRestartPoint(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::RequestRestartPoint);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetRestartPoint(Stack) : 0;
    unguard;
}

void ZConsoleWnd::CloseConnection() {
    guard(ZConsoleWnd::CloseConnection);
    if (UQ5NetworkHandler* Net = GetNetworkHandler()) Net->NetCloseConnection();
    if (FQ5ReplayManager* Replay = GetReplayManager()) Replay->OnSaveStop();
    unguard;
}

// ---- Queries and states --------------------------------------------------------------------

UBOOL ZConsoleWnd::IsUseOTP() const { return GLanguageType == LANG_Korean; }

void ZConsoleWnd::SetServerAgeLimit(INT Level) {
    guard(ZConsoleWnd::SetServerAgeLimit);
    m_ServerAgeLimit = Level;
    if (!m_pXMLUIManager) return;
    Q5ParamStack Stack(10);
    Stack.PushBack(Level);
    m_pXMLUIManager->ExecuteUIEvent(LOGON_UIEVENT_ServerAgeLimit, &Stack);
    unguard;
}

void ZConsoleWnd::SetServerAgeLimitText(const TCHAR* Text) {
    guard(ZConsoleWnd::SetServerAgeLimitText);
    // Compared as the engine compares texts (case ignored).
    const FString Given(Text ? Text : TEXT(""));
    auto Matches = [&Given](INT Index) {
        const TCHAR* Known = GQ5GameData.GetSystemString(Index);
        return Known && Given == FString(Known);
    };
    INT Level = 2;
    if (Matches(LOGON_STRING_AgeLimitAll)) Level = 0;
    else if (Matches(LOGON_STRING_AgeLimitFifteen)) Level = 1;
    SetServerAgeLimit(Level);
    unguard;
}

void ZConsoleWnd::ShowLoginMessage(const TCHAR* Text) {
    guard(ZConsoleWnd::ShowLoginMessage);
    m_LoginMessage = Text ? Text : TEXT("");
    if (GLog && m_LoginMessage.Len()) GLog->Logf(TEXT("Log-on message: %s"), *m_LoginMessage);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* LineWnd = Root ? Root->GetWnd(CWND_Message) : nullptr;
    ZConsoleMessageLine* Line = dynamic_cast<ZConsoleMessageLine*>(LineWnd);
    if (!Line) return;
    // Emptied first: an empty text lets the line fall back to its message number.
    LineWnd->Clear();
    if (m_LoginMessage.Len()) Line->SetMessageText(*m_LoginMessage);
    if (!LineWnd->IsShowWindow()) {
        LineWnd->ShowWindow();
        LineWnd->SetFocus();
    }
    unguard;
}

void ZConsoleWnd::ShowLoginSystemMessage(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    ShowLoginMessage(Msg ? *Msg->Text : TEXT(""));
}

void ZConsoleWnd::ShowWarnMsgState() {
    guard(ZConsoleWnd::ShowWarnMsgState);
    if (GQ5GameData.WarningText.IsEmpty()) return;
    SetUIState(TEXT("WarnMsgState"));
    if (ZConsoleNoticePage* Warning = GetNoticePage(CWND_Warning)) Warning->SetNoticeText(*GQ5GameData.WarningText);
    unguard;
}

// The observer window, when the in-game root has one.
void ZConsoleWnd::ShowObserverWnd() {
    if (ZCConsole* Root = GetInGameConsole()) Root->ShowObserverWnd();
}
void ZConsoleWnd::HideObserverWnd() {
    ZCConsole* Root = GetInGameConsole();
    if (ZCWnd* Observer = Root ? Root->GetWnd(CWND_Observer) : nullptr) Observer->HideWindow();
}

void ZConsoleWnd::ReturnToLoginState() {
    guard(ZConsoleWnd::ReturnToLoginState);
    if (ZCConsole* Root = GetInGameConsole()) Root->SignOutMsn();
    if (UQ5NetworkHandler* Net = GetNetworkHandler()) {
        Net->NetCloseConnection();
        Net->NetResetConnection();
    }
    MoveCameraByState(0, LOGON_CAMERA_LogOn);
    SetState(Q5CONSOLE_LogOn);
    SetUIState(TEXT("LoginState"));
    // After the state switch, which clears the windows it shows: written before, the notice
    // would be gone before anyone saw it.
    ShowLoginMessage(GLogonReturnNotice);
    unguard;
}

void ZConsoleWnd::EnterCharacterSelectState() {
    guard(ZConsoleWnd::EnterCharacterSelectState);
    SetUIState(TEXT("CharacterSelectState"));
    MoveCameraByState(0, LOGON_CAMERA_CharacterSelect);
    SetState(Q5CONSOLE_CharacterSelect);
    unguard;
}

INT ZConsoleWnd::ExecutionConsole(const TCHAR* Command) {
    guard(ZConsoleWnd::ExecutionConsole);
    if (!Command) return 0;
    const TCHAR* Stream = Command;
    if (!ParseCommand(&Stream, TEXT("SetState"))) return 0;
    SetUIState(FString(Stream));
    return 1;
    unguard;
}

// ---- Console events ------------------------------------------------------------------------

void ZConsoleWnd::SetSelectedCreatureID(INT CreatureID) {
    guard(ZConsoleWnd::SetSelectedCreatureID);
    (void)CreatureID;
    ExecuteUIEvent(LOGON_UIEVENT_SelectedCreature);
    unguard;
}

void ZConsoleWnd::OnCharacterCreateFail(INT Reason) {
    guard(ZConsoleWnd::OnCharacterCreateFail);
    for (const FLogonCreateFail& Row : GLogonCreateFails)
        if (Row.Reason == Reason) ShowLoginSystemMessage(Row.Message);
    // Too many characters: the whole choice starts over; a refused name: only the name goes.
    if (ZCPawnCreateTarget* Screen = GetPawnCreateTarget()) {
        if (Reason == 1) Screen->ClearSetup();
        if (Reason >= 2 && Reason <= 5) Screen->ClearNameAndFocus();
    }
    SetState(Q5CONSOLE_CharacterCreate);
    unguard;
}

INT ZConsoleWnd::AddCharacterInfo(User Info) {
    guard(ZConsoleWnd::AddCharacterInfo);
    // In the game a late character row means nothing.
    if (GetState() == Q5CONSOLE_InGame) return Q5CONSOLE_InGame;
    if (ZCLobbyTarget* Lobby = LogonLobby(this)) return Lobby->AddCharacterInfo(Info);
    // A row needs a lobby list to go into; without one it is dropped and said so, never
    // kept half-way.
    if (GLog) GLog->Logf(TEXT("AddCharacterInfo: no lobby window; the row of \"%s\" is dropped"), *Info.Name);
    return 0;
    unguard;
}

void ZConsoleWnd::AcceptCharacterDelete(INT Code) {
    guard(ZConsoleWnd::AcceptCharacterDelete);
    switch (Code) {
        case 1: ShowLoginSystemMessage(LOGON_MSG_DeleteFailed); break;
        case 2: ShowLoginSystemMessage(LOGON_MSG_DeleteClanMember); break;
        case 3: ShowLoginSystemMessage(LOGON_MSG_DeleteClanLeader); break;
        default: break;
    }
    unguard;
}

void ZConsoleWnd::ReceiveServerList(INT SelectServerID) {
    guard(ZConsoleWnd::ReceiveServerList);
    SetUIState(TEXT("ServerListState"));
    if (ZCServerListTarget* List = LogonServerList(this)) List->SetLastServerID(SelectServerID);
    unguard;
}

void ZConsoleWnd::AddServerList(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddServerList);
    if (ZCServerListTarget* List = LogonServerList(this)) List->AddServer(Stack);
    unguard;
}

void ZConsoleWnd::EndServerList() {
    guard(ZConsoleWnd::EndServerList);
    if (ZCServerListTarget* List = LogonServerList(this)) List->EndServerList();
    SetGMChangeServerState(LOGON_GMSTEP_ServerListDone);
    unguard;
}

void ZConsoleWnd::ReceiveServerTime(INT Key, INT Value) {
    guard(ZConsoleWnd::ReceiveServerTime);
    if (ZCServerListTarget* List = LogonServerList(this)) List->SetServerTime(Key, Value);
    unguard;
}

void ZConsoleWnd::SetServerListValue(INT ServerID, INT Value) { (void)ServerID, (void)Value; }

void ZConsoleWnd::AddRecommandedData(const INT (&Values)[RECOMMENDED_DATA_VALUES]) {
    if (ZCPawnCreateTarget* Screen = GetPawnCreateTarget()) Screen->SetRecommandedData(Values);
}

// Version check (stack: accepted flag in the low byte of the first value, then a value that
// is stored in every case). [URL] Q5VersionCheck of the main configuration, missing = True:
//   accepted           nothing shown
//   refused, True      the connection is closed, system message 88
//   refused, False     system message 89, the connection stays (a deliberate switch for test
//                      servers: the server is the one that must enforce versions)
// A missing stack counts as a refusal.
void ZConsoleWnd::ReceiveVersionCheck(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveVersionCheck);
    INT bAccepted = 0, Value = 0;
    if (Stack) {
        Q5ParamStack Copy(*Stack);
        Copy.Restart();
        bAccepted = Copy.Top() & 0xFF;
        Value = Copy.Top();
    }
    m_VersionCheckValue = Value;
    if (bAccepted) return;
    UBOOL bEnforced = 1;
    if (GConfig) GConfig->GetBool(TEXT("URL"), TEXT("Q5VersionCheck"), bEnforced);
    if (bEnforced) {
        if (UQ5NetworkHandler* Net = GetNetworkHandler()) Net->NetCloseConnection();
        ShowLoginSystemMessage(LOGON_MSG_VersionRefused);
    } else {
        ShowLoginSystemMessage(LOGON_MSG_VersionRefusedKept);
    }
    unguard;
}

void ZConsoleWnd::RestartBegin() {
    guard(ZConsoleWnd::RestartBegin);
    ExecuteUIEvent(LOGON_UIEVENT_RestartBegin);
    SetUIState(TEXT("LoadingState"));
    unguard;
}

void ZConsoleWnd::BrowseToLobby() {
    guard(ZConsoleWnd::BrowseToLobby);
    FURL Default;
    Default.LoadURLConfig(TEXT("DefaultPlayer"), TEXT("User"));
    FURL Lobby(&Default, TEXT("Lobby"), TRAVEL_Relative);
    Lobby.AddOption(TEXT("Q5Restart"));
    if (m_Engine) {
        FString Error;
        if (!m_Engine->Browse(Lobby, Error)) {
            // The engine's own error text, with the reason put in its first "%s" (never used
            // as a format: the text comes from a file).
            FString Line = Localize(TEXT("Errors"), TEXT("FailedBrowse"), TEXT("Engine"));
            const INT At = Line.InStr(TEXT("%s"));
            Line = At == INDEX_NONE ? Line + TEXT(" ") + Error : Line.Left(At) + Error + Line.Mid(At + 2);
            // Logged as an error, not raised: the restart goes on and the server-change step
            // below is still taken.
            if (GLog) GLog->Log(NAME_Error, *Line);
        }
    }
    SetGMChangeServerState(LOGON_GMSTEP_BackInLobby);
    unguard;
}

// The restart menu and replay logo events are in ZConsoleMenus.cpp.

void ZConsoleWnd::UpdateBenchMarkState() {
    guard(ZConsoleWnd::UpdateBenchMarkState);
    FQ5ReplayManager* Replay = GetReplayManager();
    if (!GQ5ReplayMode || !Replay) return;
    switch (Replay->GetState()) {
        case 1: SetUIState(TEXT("BenchMarkMenuState")); break;
        case 5: SetUIState(TEXT("BenchMarkResultState")); break;
        default:
            SetUIState(TEXT("BenchMarkPlayState"));
            // A replay that carries chat shows it as it was played.
            if (Replay->UseChatData())
                if (ZCConsole* Root = GetInGameConsole()) Root->ShowChatWnd();
            break;
    }
    unguard;
}

void ZConsoleWnd::ReceiveServerClose() {
    guard(ZConsoleWnd::ReceiveServerClose);
    ShowLoginSystemMessage(LOGON_MSG_ServerClosed);
    unguard;
}

// The GM server change that these events advance: ZConsoleGMChangeServer.cpp.
