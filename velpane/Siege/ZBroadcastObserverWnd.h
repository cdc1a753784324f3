// The spectators' side of an event match: a full-screen view under the UI state
// "BroadcastObserverState" that draws nothing itself and holds the match's two teams.
//
//   ZCBroadcastObserverWnd  "CBroadcastObserverWnd"  the view: the teams' members, scores and
//                                                    buffs as the console's events bring them,
//                                                    the followed member of each team (marked
//                                                    on its pawn), the spectator's shortcut
//                                                    commands
//
// Its children (ZBroadcastObserverPanels.h, ZBroadcastObserverMsgWnds.h), placed at the
// view's width W:
//   the score bar        (60, 0)          W - 120 x 113   slides in on every score
//   player panel 0 / 1   (0, 98) /        520 x 224       the followed member of each team:
//                        (W - 520, 98)                    name, bars and buffs (draggable)
//   team panel 0 / 1     (0, 340) /       280 x 630       one row per member (draggable)
//                        (W - 280, 340)
//   message window       (0, 971)         W x 236         the last skills used
//
// A followed member's pawn carries the selection bit and an appendix effect: 32 for team
// index 0, 16 for team index 1. Every member's pawn carries its team number and index. Nothing
// is sent to the server.
//
// Slots: overrides 3, 36 OnTimer, 37, 38, 70 SetWindowSize, 72 ShowWindow, 73 HideWindow,
// 89 OnPaint (draws nothing).
#pragma once

#include "ZConsoleEventMatchViews.h"
#include "ZEventMatch.h"
#include "ZWnd.h"

class APawn;
class ZCBroadcastObserverTopWnd;
class ZCBroadcastObserverPlayerWnd;
class ZCBroadcastObserverPartyListWnd;
class ZCBroadcastObserverMsgWnd;

class ZCBroadcastObserverWnd : public ZCWnd, public ZConsoleEventMatchObserver {
    DECLARE_CLASS(ZCBroadcastObserverWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        BUFF_TIMER_ID = (INT)0xFEFAF001,
        BUFF_TIMER_MS = 1000,
    };
    // The appendix effect of the followed member, by team index.
    enum { SELECTED_EFFECT_TEAM0 = 32, SELECTED_EFFECT_TEAM1 = 16 };
    // The children's places and sizes (see the table above).
    enum {
        TOP_X = 60, TOP_MARGIN = 120, TOP_H = 113,
        PLAYER_Y = 98, PLAYER_W = 520, PLAYER_H = 224,
        PARTY_Y = 340, PARTY_W = 280, PARTY_H = 630,
        MSG_Y = 971, MSG_H = 236,
    };
    // The highest skill id a skill-use line is made for.
    enum { SKILL_MSG_MAX_ID = 1999 };

    ZCBroadcastObserverWnd();
    ~ZCBroadcastObserverWnd() override;

    INT OnTimer(INT ID) override;                            // 36
    INT OnCreate() override;                                 // 37
    INT OnDestroy() override;                                // 38
    // The score bar and the message window follow the width; no child moves.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;  // 70
    // Showing puts the player controller in spectator mode and the followed members' marks
    // back on their pawns; hiding takes both away.
    void ShowWindow() override;                              // 72
    void HideWindow() override;                              // 73
    INT OnPaint(ZCGDevice* Device) override { return 1; }    // 89

    // ---- ZConsoleEventMatchObserver: the match's events ----
    // Every event of another match than the watched one is dropped; member ids that belong to
    // no member are ignored.
    void NotifyStartObserver(INT MatchID, const FString& TeamName1, const FString& TeamName2) override;
    void NotifyScore(INT MatchID, INT Score1, INT Score2) override;
    void NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) override;
    void NotifyTeamInfo(const FQ5EventMatchMember& Member) override;
    void NotifyTeamInfoEnd() override;
    void NotifyUserInfo(const FQ5EventMatchUserInfo& Info) override;
    void NotifySpellInfoStart(INT MatchID, INT MemberID, INT Value) override;
    void NotifySpellInfo(INT Value1, INT SkillID, INT Value3, INT Remaining) override;
    void NotifySpellInfoEnd() override;
    void NotifyTeamUnlocked(INT MatchID, INT Team) override;
    // A skill (id 0 to 1999, known to the game data at level 1) one member used on another
    // becomes a line of the message window.
    void NotifyMagicSkillUse(INT CasterID, INT TargetID, INT SkillID) override;
    void NotifyCharInfo(const User& Character) override;
    void SetUpTarget() override;

    // ---- The spectator's shortcut commands ----
    // Both team panels shown or hidden together.
    void ShowPartyWnd() override;
    // The player and team panels stop or start being draggable, all four together.
    void LockPosition() override;
    // The player and team panels back at their first places.
    void InitPosition() override;
    void ToggleShowClassOrName() override { m_bShowClassOrName = !m_bShowClassOrName; }
    void SwitchMsgMode() override;

    // ---- What the sub-windows ask ----
    // The member, when the team index is 0 or 1, the member index 0 to 8 and the slot used.
    const ZEventMatchMember* GetUser(INT TeamIndex, INT MemberIndex) const;
    // The first member with that id (team index 0 first): 1 with its team and member index.
    UBOOL FindUser(INT ObjectID, INT& OutTeamIndex, INT& OutMemberIndex) const;
    INT GetScore(INT TeamIndex) const;
    FString GetTeamName(INT TeamIndex) const;
    // The player panel's member index (-1 none, and for a team index above 1).
    INT GetSelectedUserIndex(INT TeamIndex) const;
    UBOOL IsSelected(INT TeamIndex, INT MemberIndex) const;
    UBOOL IsShowClassOrName() const { return m_bShowClassOrName; }
    // The team's followed member: the old one's pawn loses its mark, the new one's gets it.
    void SetSelecteUser(INT TeamIndex, INT MemberIndex);
    // Score 0 and every slot free; names, values and buffs stay until overwritten.
    void ClearTeamInfo(INT TeamIndex);

    INT GetMatchID() const { return m_MatchID; }
    INT GetCurrentTeam() const { return m_CurrentTeam; }
    ZCBroadcastObserverTopWnd* GetTopWnd() const { return m_pTopWnd; }
    ZCBroadcastObserverPlayerWnd* GetPlayerWnd(INT TeamIndex) const;
    ZCBroadcastObserverPartyListWnd* GetPartyListWnd(INT TeamIndex) const;
    ZCBroadcastObserverMsgWnd* GetMsgWnd() const { return m_pMsgWnd; }

private:
    ZEventMatchMember* FindMember(INT ObjectID, INT* OutTeamIndex = nullptr, INT* OutMemberIndex = nullptr);
    // The live pawn of a character record, and of a member's character by its id; null when
    // the character or its pawn is unknown.
    static APawn* GetLivePawn(const User* Character);
    static APawn* GetMemberPawn(INT ObjectID);
    // Selection bit and the team's effect on or off.
    static void MarkSelected(APawn* Pawn, INT TeamIndex, UBOOL bSelected);

    ZCBroadcastObserverTopWnd* m_pTopWnd = nullptr;
    ZCBroadcastObserverPlayerWnd* m_pPlayerWnds[EVENTMATCH_TEAMS] = {};
    ZCBroadcastObserverPartyListWnd* m_pPartyListWnds[EVENTMATCH_TEAMS] = {};
    ZCBroadcastObserverMsgWnd* m_pMsgWnd = nullptr;
    INT m_MatchID = 0;
    INT m_CurrentTeam = -1;   // the team of a running team-info sequence
    INT m_SpellTeam = -1;     // the member whose buffs a running spell-info sequence brings
    INT m_SpellMember = -1;
    UBOOL m_bShowClassOrName = 1;  // 1: rows show the class name, 0: the character name
    ZEventMatchTeam m_Teams[EVENTMATCH_TEAMS];
    INT m_BuffTimer = 0;
};
