// What the console's event-match events hand on to the event-match windows of the Siege
// area. The windows implement these; the console finds each by its row of the in-game root
// and drops the values when it is missing.
//   ZConsoleEventMatchPanel     the game master's match panel (row CWND_BroadcastGM)
//   ZConsoleEventMatchObserver  the spectator view (row CWND_BroadcastObserver): the match's
//                               teams, the spectator's shortcut commands and the target
//   ZConsoleEventMatchGMMsg     the spectators' announcement banner (row CWND_BroadcastGMMsg)
//   ZConsoleEventMatchSpecialMsg  the spectators' picture banner: countdown, start, finish,
//                               game over (row CWND_BroadcastSpecialMsg)
// The records are the network layer's (EventMatchRecords.h).
#pragma once

#include "EventMatchRecords.h"
#include "User.h"
#include "Velpane.h"

class Q5ParamStack;

class ZConsoleEventMatchPanel {
public:
    virtual ~ZConsoleEventMatchPanel() = default;
    // The server created the match asked for; its id as "%d" text.
    virtual void NotifyCreateBroadcastGame(const TCHAR* MatchID) = 0;
    virtual void NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) = 0;
    virtual void NotifyTeamInfo(const FQ5EventMatchMember& Member) = 0;
    virtual void NotifyTeamInfoEnd() = 0;
    // The panel's set-up from an existing match's state, and one member that joined it, as
    // parameter stacks in push order.
    virtual void OnGMInfo(Q5ParamStack* Stack) = 0;
    virtual void OnGMMemberInfo(Q5ParamStack* Stack) = 0;
};

class ZConsoleEventMatchObserver {
public:
    virtual ~ZConsoleEventMatchObserver() = default;
    // ---- The match, as its events arrive ----
    virtual void NotifyStartObserver(INT MatchID, const FString& TeamName1, const FString& TeamName2) = 0;
    virtual void NotifyScore(INT MatchID, INT Score1, INT Score2) = 0;
    virtual void NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) = 0;
    virtual void NotifyTeamInfo(const FQ5EventMatchMember& Member) = 0;
    virtual void NotifyTeamInfoEnd() = 0;
    virtual void NotifyUserInfo(const FQ5EventMatchUserInfo& Info) = 0;
    virtual void NotifySpellInfoStart(INT MatchID, INT MemberID, INT Value) = 0;
    virtual void NotifySpellInfo(INT Value1, INT SkillID, INT Value3, INT Remaining) = 0;
    virtual void NotifySpellInfoEnd() = 0;
    virtual void NotifyTeamUnlocked(INT MatchID, INT Team) = 0;
    virtual void NotifyMagicSkillUse(INT CasterID, INT TargetID, INT SkillID) = 0;
    // A character appeared: a member's pawn gets its team and index.
    virtual void NotifyCharInfo(const User& Character) = 0;
    // The player's target changed: a member as target becomes its team's followed member.
    virtual void SetUpTarget() = 0;
    // ---- The spectator's shortcut commands ----
    virtual void ShowPartyWnd() = 0;
    virtual void LockPosition() = 0;
    virtual void InitPosition() = 0;
    virtual void ToggleShowClassOrName() = 0;
    virtual void SwitchMsgMode() = 0;
};

// The console gives a banner its text or message type (1-8), then shows it; the banner hides
// itself after its time.
class ZConsoleEventMatchGMMsg {
public:
    virtual ~ZConsoleEventMatchGMMsg() = default;
    virtual void SetMsg(const FString& Text) = 0;
};

class ZConsoleEventMatchSpecialMsg {
public:
    virtual ~ZConsoleEventMatchSpecialMsg() = default;
    virtual void SetMsgType(INT Type) = 0;
};
