// ZConsoleWnd, continued: the game master's server change. The GM window's change-server
// button starts it; from then on the frame tick drives a small machine that restarts the
// character, logs on again with the account's stored log-on, logs on to the target server,
// starts the same character at the saved position and turns the GM mode on. The server's
// answers reach the console as events of the log-on road, which advance the machine one
// step (SetGMChangeServerState); the tick acts on each step once.
//
//   step  the tick does                                   advanced by
//   1     step 2 at once                                  the tick
//   2     restart request                                 BrowseToLobby (3)
//   3     log-on screen, log-on with the stored account   ReceiveNotice (4)
//   4     server list request                             EndServerList (5)
//   5     log-on to the first row of the target server    ReceiveCharacterInfo (6)
//   6     the lobby starts the character; countdown 30    the tick (7)
//   7     builder command "gmon" (after the countdown)    the tick (8)
//   8     the change ends                                 -
// A refused log-on (RefuseLogOn) clears the target and goes back two steps: the next ticks
// restart, log on again and reach step 5 without a target, where nothing is sent. Outside a
// change the same refusal leaves the idle step at -2, which nothing acts on.
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleLobbyTargets.h"
#include "ZConsoleWindow.h"

namespace {

ZCServerListTarget* GMChangeServerList(const ZConsoleWnd& Console) {
    ZCConsole* Root = Console.GetInGameConsole();
    return Root ? dynamic_cast<ZCServerListTarget*>(Root->GetWnd(CWND_LoginServer)) : nullptr;
}

ZCLobbyTarget* GMChangeServerLobby(const ZConsoleWnd& Console) {
    ZCConsole* Root = Console.GetInGameConsole();
    return Root ? dynamic_cast<ZCLobbyTarget*>(Root->GetWnd(CWND_Lobby)) : nullptr;
}

}  // namespace

void ZConsoleWnd::BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z) {
    guard(ZConsoleWnd::BeginGMChangeServer);
    GQ5DisableGCLobby = 1;
    m_bGMChangeServer = 1;
    m_GMChangeServerState = GMSTEP_Begun;
    m_GMChangeServerID = ServerID;
    m_GMChangeServerLocation[0] = X;
    m_GMChangeServerLocation[1] = Y;
    m_GMChangeServerLocation[2] = Z;
    // A change starts afresh: left from an earlier one that the engine ended at step 2, the
    // step acted on last would be 1 and this change would wait at step 1 for good.
    m_GMChangeServerActedState = GMSTEP_Idle;
    m_GMChangeServerCountdown = 0;
    unguard;
}

void ZConsoleWnd::SetGMChangeServerState(INT Step) {
    guard(ZConsoleWnd::SetGMChangeServerState);
    // Only the next step: an answer that comes while no change stands one step below it
    // (or none runs at all) moves nothing.
    if (Step != m_GMChangeServerState + 1) return;
    m_GMChangeServerState = Step;
    if (GLog) GLog->Logf(TEXT("GMChangeServer is going to next state %d"), Step);
    unguard;
}

void ZConsoleWnd::GetGMChangeServerLocation(INT& X, INT& Y, INT& Z) const {
    X = (INT)m_GMChangeServerLocation[0];
    Y = (INT)m_GMChangeServerLocation[1];
    Z = (INT)m_GMChangeServerLocation[2];
}

INT ZConsoleWnd::EndGMChangeServer() {
    m_GMChangeServerState = GMSTEP_Idle;
    m_bGMChangeServer = 0;
    return 0;
}

void ZConsoleWnd::PrevGMChangeServerState() {
    // No bound: a refusal while no change runs takes the idle step below 0. Nothing acts on
    // it (the tick waits for a running change, and no answer is the step after it), and the
    // next change starts at step 1.
    m_GMChangeServerState--;
}

void ZConsoleWnd::TickGMChangeServer() {
    guard(ZConsoleWnd::TickGMChangeServer);
    if (!m_bGMChangeServer || m_GMChangeServerState == m_GMChangeServerActedState) return;
    if (--m_GMChangeServerCountdown > 0) return;
    m_GMChangeServerCountdown = 0;
    m_GMChangeServerActedState = m_GMChangeServerState;
    switch (m_GMChangeServerState) {
        case GMSTEP_Begun: SetGMChangeServerState(GMSTEP_Restart); break;
        case GMSTEP_Restart: {
            Q5ParamStack Stack(10);
            RequestRestart(&Stack);
            break;
        }
        case GMSTEP_LogOnAgain: {
            ReturnToLoginState();
            // The handler's read-backs of the last log-on, held only for this request and
            // wiped when it is made; the handler's log masks them.
            const FNetSecret Account = GetUserAccount();
            const FNetSecret Password = GetUserPassword();
            RequestAuthLogin(Account.Get(), Password.Get(), GetUserOneTimePassword());
            break;
        }
        case GMSTEP_ServerList: RequestServerList(); break;
        case GMSTEP_ServerLogOn: {
            ZCServerListTarget* List = GMChangeServerList(*this);
            if (m_GMChangeServerID <= 0 || !List) break;
            // The first row of the target server only: a server listed twice gets one log-on.
            const INT Rows = List->GetServerRowCount();
            for (INT i = 0; i < Rows; i++) {
                ZCServerListTarget::FServerRow Row;
                if (!List->SelectServerRow(i, Row) || Row.ServerID != m_GMChangeServerID) continue;
                SetServerAgeLimitText(*Row.AgeLimitText);
                Q5ParamStack Stack(10);
                Stack.PushBack(Row.ServerID);
                Stack.PushBack(Row.Connection1);
                Stack.PushBack(Row.Connection2);
                RequestServerLogin(&Stack);
                break;
            }
            break;
        }
        case GMSTEP_GameStart:
            if (ZCLobbyTarget* Lobby = GMChangeServerLobby(*this)) Lobby->GameStart();
            SetGMChangeServerState(GMSTEP_GMOn);
            m_GMChangeServerCountdown = GM_CHANGE_SERVER_GMON_DELAY;
            break;
        case GMSTEP_GMOn: {
            Q5ParamStack Stack(10);
            Stack.PushBack(TEXT("gmon"));
            RequestBuilderCommand(&Stack);
            SetGMChangeServerState(GMSTEP_End);
            break;
        }
        case GMSTEP_End: EndGMChangeServer(); break;
        default: break;
    }
    unguard;
}
