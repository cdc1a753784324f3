// ZCBroadcastObserverWnd: the spectator view's children, its events, the followed members and
// their pawn marks, the buff countdown and the shortcut commands (ZBroadcastObserverWnd.h).
// Sections: [Children] [Match events] [Followed members and pawns] [Shortcut commands]
#include "ZBroadcastObserverWnd.h"

#include "GameData.h"
#include "UnActor.h"
#include "User.h"
#include "ZBroadcastObserverMsgWnds.h"
#include "ZBroadcastObserverPanels.h"
#include "ZConsoleWindow.h"

VELPANE_CONSOLE_WINDOW(ZCBroadcastObserverWnd)

// ---- [Children] ---------------------------------------------------------------------------------

ZCBroadcastObserverWnd::ZCBroadcastObserverWnd() {}

ZCBroadcastObserverWnd::~ZCBroadcastObserverWnd() { ConditionalDestroy(); }

INT ZCBroadcastObserverWnd::OnCreate() {
    guard(ZCBroadcastObserverWnd::OnCreate);
    ZCWnd::OnCreate();
    // The buffs' remaining seconds count down for as long as the view lives.
    m_BuffTimer = ZSetTimer(BUFF_TIMER_ID, BUFF_TIMER_MS);
    // Children are placed from the width the view has now; a later SetWindowSize only resizes the
    // score bar and the message window. Example: W = 1920 gives the score bar x 60 and width 1800,
    // player panel 1 x 1400 and team panel 1 x 1640.
    const INT W = (INT)m_Rect.Width;
    ZCBroadcastObserverTopWnd* Top = new ZCBroadcastObserverTopWnd(this);
    Top->SetPosition(TOP_X, 0, W - TOP_MARGIN, TOP_H, 0, 0, 3);
    m_pTopWnd = AdoptChild(Top, ZWS_SHOW);
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        ZCBroadcastObserverPlayerWnd* Player = new ZCBroadcastObserverPlayerWnd(this, Team);
        // Team index 0 sits at the left edge and team index 1 flush with the right edge.
        Player->SetPosition(Team ? W - PLAYER_W : 0, PLAYER_Y, PLAYER_W, PLAYER_H, 0, 0, 3);
        // The player and team panels start draggable, which LockPosition later toggles as a group.
        m_pPlayerWnds[Team] = AdoptChild(Player, ZWS_SHOW | ZWS_DRAGABLE);
    }
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        ZCBroadcastObserverPartyListWnd* Party = new ZCBroadcastObserverPartyListWnd(Team, this);
        Party->SetPosition(Team ? W - PARTY_W : 0, PARTY_Y, PARTY_W, PARTY_H, 0, 0, 3);
        m_pPartyListWnds[Team] = AdoptChild(Party, ZWS_SHOW | ZWS_DRAGABLE);
    }
    ZCBroadcastObserverMsgWnd* Msg = new ZCBroadcastObserverMsgWnd();
    Msg->SetPosition(0, MSG_Y, W, MSG_H, 0, 0, 3);
    m_pMsgWnd = AdoptChild(Msg, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCBroadcastObserverWnd::OnDestroy() {
    guard(ZCBroadcastObserverWnd::OnDestroy);
    // The timer is killed only if it was set, and m_BuffTimer is zeroed so that a second OnDestroy
    // does not kill it again.
    if (m_BuffTimer) ZKillTimer(BUFF_TIMER_ID);
    m_BuffTimer = 0;
    // The child pointers are cleared before the base OnDestroy runs, so later event handlers,
    // which test these pointers for null, skip the children.
    m_pTopWnd = nullptr;
    m_pMsgWnd = nullptr;
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) {
        m_pPlayerWnds[Team] = nullptr;
        m_pPartyListWnds[Team] = nullptr;
    }
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCBroadcastObserverWnd::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCBroadcastObserverWnd::SetWindowSize);
    ZCWnd::SetWindowSize(Width, Height);
    // Width minus TOP_MARGIN keeps the score bar's 60-pixel inset on both sides (1920 gives 1800);
    // heights stay fixed and no child moves.
    if (m_pTopWnd) m_pTopWnd->SetWindowSize(Width - (FLOAT)TOP_MARGIN, (FLOAT)TOP_H);
    if (m_pMsgWnd) m_pMsgWnd->SetWindowSize(Width, (FLOAT)MSG_H);
    unguard;
}

ZCBroadcastObserverPlayerWnd* ZCBroadcastObserverWnd::GetPlayerWnd(INT TeamIndex) const {
    // Any team index other than 0 or 1 gives null, so callers can pass unchecked indices.
    return TeamIndex == 0 || TeamIndex == 1 ? m_pPlayerWnds[TeamIndex] : nullptr;
}

ZCBroadcastObserverPartyListWnd* ZCBroadcastObserverWnd::GetPartyListWnd(INT TeamIndex) const {
    return TeamIndex == 0 || TeamIndex == 1 ? m_pPartyListWnds[TeamIndex] : nullptr;
}

INT ZCBroadcastObserverWnd::OnTimer(INT ID) {
    guard(ZCBroadcastObserverWnd::OnTimer);
    // Only the buff timer is handled; any other id returns 0. Each tick subtracts one from every
    // remaining-seconds entry of every slot of both teams, used or free.
    if (ID != BUFF_TIMER_ID) return 0;
    // The strips see the new values at their next refresh, when the next buff list comes.
    for (ZEventMatchTeam& Team : m_Teams)
        for (ZEventMatchMember& Member : Team.Members)
            for (INT& Seconds : Member.BuffRemaining) Seconds--;
    return 1;
    unguard;
}

// ---- [Match events] -------------------------------------------------------------------------

const ZEventMatchMember* ZCBroadcastObserverWnd::GetUser(INT TeamIndex, INT MemberIndex) const {
    if (TeamIndex != 0 && TeamIndex != 1) return nullptr;
    // A member index outside the slots, or a slot whose member does not exist, yields null.
    if (EventMatchMemberIndex(MemberIndex) < 0) return nullptr;
    const ZEventMatchMember& Member = m_Teams[TeamIndex].Members[MemberIndex];
    return Member.Exists() ? &Member : nullptr;
}

ZEventMatchMember* ZCBroadcastObserverWnd::FindMember(INT ObjectID, INT* OutTeamIndex, INT* OutMemberIndex) {
    // A free slot's id (-1) names no member.
    if (ObjectID == -1) return nullptr;
    // Team index 0 is searched first and the first match wins. The out-indices are written only on
    // a match, so callers preset them to -1.
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++)
        for (INT i = 0; i < EVENTMATCH_MEMBERS; i++)
            if (m_Teams[Team].Members[i].ID == ObjectID) {
                if (OutTeamIndex) *OutTeamIndex = Team;
                if (OutMemberIndex) *OutMemberIndex = i;
                return &m_Teams[Team].Members[i];
            }
    return nullptr;
}

UBOOL ZCBroadcastObserverWnd::FindUser(INT ObjectID, INT& OutTeamIndex, INT& OutMemberIndex) const {
    // The const_cast only reuses the search; FindMember changes nothing here.
    return const_cast<ZCBroadcastObserverWnd*>(this)->FindMember(ObjectID, &OutTeamIndex, &OutMemberIndex) != nullptr;
}

INT ZCBroadcastObserverWnd::GetScore(INT TeamIndex) const {
    return TeamIndex == 0 || TeamIndex == 1 ? m_Teams[TeamIndex].Score : 0;
}

FString ZCBroadcastObserverWnd::GetTeamName(INT TeamIndex) const {
    return TeamIndex == 0 || TeamIndex == 1 ? m_Teams[TeamIndex].Name : FString();
}

void ZCBroadcastObserverWnd::ClearTeamInfo(INT TeamIndex) {
    if (TeamIndex != 0 && TeamIndex != 1) return;
    m_Teams[TeamIndex].Score = 0;
    // An id of -1 is the free-slot id that FindMember skips.
    for (ZEventMatchMember& Member : m_Teams[TeamIndex].Members) Member.ID = -1;
}

void ZCBroadcastObserverWnd::NotifyStartObserver(INT MatchID, const FString& TeamName1, const FString& TeamName2) {
    guard(ZCBroadcastObserverWnd::NotifyStartObserver);
    // The match id is stored first, because score, team-info start, spell-info start and unlock
    // events compare against it. NotifyTeamInfo, NotifyTeamInfoEnd and NotifyUserInfo carry no
    // match id and rely on an earlier start having passed this check.
    m_MatchID = MatchID;
    m_Teams[0].Name = TeamName1;
    m_Teams[1].Name = TeamName2;
    ClearTeamInfo(0);
    ClearTeamInfo(1);
    unguard;
}

void ZCBroadcastObserverWnd::NotifyScore(INT MatchID, INT Score1, INT Score2) {
    guard(ZCBroadcastObserverWnd::NotifyScore);
    if (MatchID != m_MatchID) return;
    m_Teams[0].Score = Score1;
    m_Teams[1].Score = Score2;
    // The score bar is shown on every accepted score.
    if (m_pTopWnd) m_pTopWnd->ShowWindow();
    unguard;
}

void ZCBroadcastObserverWnd::NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) {
    guard(ZCBroadcastObserverWnd::NotifyTeamInfoStart);
    (void)Value;
    if (MatchID != m_MatchID) return;
    // A team number that maps to no index drops the start and leaves m_CurrentTeam as it was.
    const INT Index = EventMatchTeamIndexOfNumber(Team);
    if (Index < 0) return;
    m_CurrentTeam = Index;
    // The team is cleared, so members not sent in this sequence end up as free slots.
    ClearTeamInfo(Index);
    unguard;
}

void ZCBroadcastObserverWnd::NotifyTeamInfo(const FQ5EventMatchMember& Record) {
    guard(ZCBroadcastObserverWnd::NotifyTeamInfo);
    // Records that come outside a start/end pair, or that have an out-of-range index, are dropped.
    // The record's own index picks the slot, so a member keeps its row across sequences.
    if (m_CurrentTeam < 0 || EventMatchMemberIndex(Record.Index) < 0) return;
    ZEventMatchMember& Member = m_Teams[m_CurrentTeam].Members[Record.Index];
    Member.ID = Record.ObjectID;
    Member.Name = Record.Name;
    for (INT i = 0; i < EMV_Count; i++) Member.Values[i] = Record.Values[i];
    unguard;
}

void ZCBroadcastObserverWnd::NotifyTeamInfoEnd() {
    guard(ZCBroadcastObserverWnd::NotifyTeamInfoEnd);
    if (m_CurrentTeam < 0) return;
    const INT Team = m_CurrentTeam;
    // The team panel is refreshed first, and then each existing member's pawn is stamped. The
    // stored team is the index plus one, so team index 1, slot 4 gives EventMatchTeam 2 and
    // EventMatchIndex 4. Members without a live pawn yet get their stamp from NotifyCharInfo.
    if (m_pPartyListWnds[Team]) m_pPartyListWnds[Team]->RefreshShowStatus();
    for (INT i = 0; i < EVENTMATCH_MEMBERS; i++) {
        const ZEventMatchMember& Member = m_Teams[Team].Members[i];
        if (!Member.Exists()) continue;
        if (APawn* Pawn = GetMemberPawn(Member.ID)) {
            Pawn->EventMatchIndex = i;
            Pawn->EventMatchTeam = Team + 1;
        }
    }
    // Ending the sequence stops stray NotifyTeamInfo records from landing in this team.
    m_CurrentTeam = -1;
    unguard;
}

void ZCBroadcastObserverWnd::NotifyUserInfo(const FQ5EventMatchUserInfo& Info) {
    guard(ZCBroadcastObserverWnd::NotifyUserInfo);
    // The member is found by object id in either team, with no match check. Only the first
    // EVENTMATCH_USER_VALUES values are replaced; any further values keep what they had.
    ZEventMatchMember* Member = FindMember(Info.ObjectID);
    if (!Member) return;
    Member->Name = Info.Name;
    for (INT i = 0; i < EVENTMATCH_USER_VALUES; i++) Member->Values[i] = Info.Values[i];
    unguard;
}

void ZCBroadcastObserverWnd::NotifySpellInfoStart(INT MatchID, INT MemberID, INT Value) {
    guard(ZCBroadcastObserverWnd::NotifySpellInfoStart);
    (void)Value;
    // Both indices are reset before the match check. A sequence for another match or for an
    // unknown member therefore leaves them at -1, and its NotifySpellInfo records are dropped.
    // FindMember writes the found indices straight into them.
    m_SpellTeam = m_SpellMember = -1;
    if (MatchID != m_MatchID) return;
    if (ZEventMatchMember* Member = FindMember(MemberID, &m_SpellTeam, &m_SpellMember)) {
        // Both lists are emptied, so the sequence replaces the member's buffs rather than adding
        // to them.
        Member->BuffSkillIDs.Empty();
        Member->BuffRemaining.Empty();
    }
    unguard;
}

void ZCBroadcastObserverWnd::NotifySpellInfo(INT Value1, INT SkillID, INT Value3, INT Remaining) {
    guard(ZCBroadcastObserverWnd::NotifySpellInfo);
    (void)Value1, (void)Value3;
    if (m_SpellTeam < 0 || m_SpellMember < 0) return;
    ZEventMatchMember& Member = m_Teams[m_SpellTeam].Members[m_SpellMember];
    // The two lists stay parallel: entry i of BuffRemaining holds the seconds of skill i, and
    // OnTimer counts it down.
    Member.BuffSkillIDs.AddItem(SkillID);
    Member.BuffRemaining.AddItem(Remaining);
    unguard;
}

void ZCBroadcastObserverWnd::NotifySpellInfoEnd() {
    guard(ZCBroadcastObserverWnd::NotifySpellInfoEnd);
    if (m_SpellTeam < 0 || m_SpellMember < 0) return;
    // Only the player panel of the member's team is refreshed. The indices are then reset, so
    // later records are dropped until the next start.
    if (m_pPlayerWnds[m_SpellTeam]) m_pPlayerWnds[m_SpellTeam]->RefreshBuffWnd();
    m_SpellTeam = m_SpellMember = -1;
    unguard;
}

void ZCBroadcastObserverWnd::NotifyTeamUnlocked(INT MatchID, INT Team) {
    guard(ZCBroadcastObserverWnd::NotifyTeamUnlocked);
    if (MatchID != m_MatchID) return;
    const INT Index = EventMatchTeamIndexOfNumber(Team);
    if (Index < 0) return;
    // Every slot of the team is freed. A pawn that still lives loses the selection bit and all of
    // its appendix effects, not only the team's selection effect.
    for (ZEventMatchMember& Member : m_Teams[Index].Members) {
        if (APawn* Pawn = Member.Exists() ? GetMemberPawn(Member.ID) : nullptr) {
            Pawn->EventMatchFlags &= ~PAWNEM_Selected;
            Pawn->DeleteAllAppendixEffect();
        }
        Member.ID = -1;
    }
    // The refresh finds no existing members; the player panel keeps its member index.
    if (m_pPartyListWnds[Index]) m_pPartyListWnds[Index]->RefreshShowStatus();
    unguard;
}

void ZCBroadcastObserverWnd::NotifyMagicSkillUse(INT CasterID, INT TargetID, INT SkillID) {
    guard(ZCBroadcastObserverWnd::NotifyMagicSkillUse);
    INT CasterTeam = -1, CasterIndex = -1, TargetTeam = -1, TargetIndex = -1;
    const ZEventMatchMember* Caster = FindMember(CasterID, &CasterTeam, &CasterIndex);
    const ZEventMatchMember* Target = FindMember(TargetID, &TargetTeam, &TargetIndex);
    // Both ids must belong to members (of either team, the same team allowed), and the skill id
    // must lie within 0 to SKILL_MSG_MAX_ID; otherwise no line is made.
    if (!Caster || !Target || SkillID < 0 || SkillID > SKILL_MSG_MAX_ID) return;
    // The skill's name comes from the game data at level 1; a skill that is unknown there makes no
    // line.
    const FQ5MSData* Skill = GQ5GameData.GetMSData(SkillID, 1);
    if (!Skill || !m_pMsgWnd) return;
    m_pMsgWnd->AddSkillMsg(Caster->Name, CasterTeam, CasterIndex, Target->Name, TargetTeam, TargetIndex, Skill->Name);
    unguard;
}

void ZCBroadcastObserverWnd::NotifyCharInfo(const User& Character) {
    guard(ZCBroadcastObserverWnd::NotifyCharInfo);
    INT Team = -1, Index = -1;
    // Only members are stamped, with the same index and team-plus-one values as in
    // NotifyTeamInfoEnd. This covers a pawn that appears after its team's info came.
    if (!FindMember(Character.ID, &Team, &Index)) return;
    // The record passed in is checked directly, without a lookup by id.
    if (APawn* Pawn = GetLivePawn(&Character)) {
        Pawn->EventMatchIndex = Index;
        Pawn->EventMatchTeam = Team + 1;
    }
    unguard;
}

void ZCBroadcastObserverWnd::SetUpTarget() {
    guard(ZCBroadcastObserverWnd::SetUpTarget);
    User* Target = GConsoleWnd ? GConsoleWnd->GetSelectedActor() : nullptr;
    INT Team = -1, Index = -1;
    // The console's selected actor becomes its team's followed member if it is a member; otherwise
    // nothing changes.
    if (Target && FindMember(Target->ID, &Team, &Index)) SetSelecteUser(Team, Index);
    unguard;
}

// ---- [Followed members and pawns] ------------------------------------------------------------

APawn* ZCBroadcastObserverWnd::GetLivePawn(const User* Character) {
    if (!Character || !Character->Pawn) return nullptr;
    // The record's pawn is the engine's untyped handle: it counts only while a pawn lives there.
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Obj = UObject::GetIndexedObject(i);
        if (Obj == Character->Pawn) return Obj->IsA(APawn::StaticClass()) ? static_cast<APawn*>(Obj) : nullptr;
    }
    return nullptr;
}

APawn* ZCBroadcastObserverWnd::GetMemberPawn(INT ObjectID) {
    // With no console, or an unknown id, the record is null, and so the pawn is null.
    return GetLivePawn(GConsoleWnd ? GConsoleWnd->GetUserByID(ObjectID) : nullptr);
}

void ZCBroadcastObserverWnd::MarkSelected(APawn* Pawn, INT TeamIndex, UBOOL bSelected) {
    if (!Pawn) return;
    // Team index 0 gets effect 32; any other index gets 16.
    const INT Effect = TeamIndex == 0 ? SELECTED_EFFECT_TEAM0 : SELECTED_EFFECT_TEAM1;
    if (bSelected) {
        Pawn->EventMatchFlags |= PAWNEM_Selected;
        Pawn->AddAppendixEffect(Effect);
    } else {
        Pawn->EventMatchFlags &= ~PAWNEM_Selected;
        // Unmarking removes only this team's effect, unlike unlocking and hiding, which remove all
        // appendix effects.
        Pawn->DeleteAppendixEffect(Effect);
    }
}

INT ZCBroadcastObserverWnd::GetSelectedUserIndex(INT TeamIndex) const {
    ZCBroadcastObserverPlayerWnd* Player = GetPlayerWnd(TeamIndex);
    return Player ? Player->GetUserIndex() : -1;
}

UBOOL ZCBroadcastObserverWnd::IsSelected(INT TeamIndex, INT MemberIndex) const {
    if (TeamIndex != 0 && TeamIndex != 1) return 0;
    // An index above 8 is never selected; otherwise the player panel's index decides.
    if (MemberIndex > EVENTMATCH_MEMBERS - 1) return 0;
    return GetSelectedUserIndex(TeamIndex) == MemberIndex;
}

void ZCBroadcastObserverWnd::SetSelecteUser(INT TeamIndex, INT MemberIndex) {
    guard(ZCBroadcastObserverWnd::SetSelecteUser);
    ZCBroadcastObserverPlayerWnd* Player = GetPlayerWnd(TeamIndex);
    if (TeamIndex != 0 && TeamIndex != 1) return;
    const ZEventMatchTeam& Team = m_Teams[TeamIndex];
    const INT Old = Player ? Player->GetUserIndex() : -1;
    // The old member's pawn is unmarked before the panel switches, and the new one is marked
    // afterwards. When both indices are the same, as in ShowWindow's calls, the mark is taken off
    // and put back.
    if (EventMatchMemberIndex(Old) >= 0) MarkSelected(GetMemberPawn(Team.Members[Old].ID), TeamIndex, 0);
    if (Player) Player->SetUserIndex(MemberIndex);
    if (EventMatchMemberIndex(MemberIndex) >= 0) MarkSelected(GetMemberPawn(Team.Members[MemberIndex].ID), TeamIndex, 1);
    unguard;
}

void ZCBroadcastObserverWnd::ShowWindow() {
    guard(ZCBroadcastObserverWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Spectator mode is set only when the console's controller is a player controller.
    if (APlayerController* Controller = Cast<APlayerController>(GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr))
        Controller->SetObserverView(1);
    // Re-selecting each team's current member puts back the marks that HideWindow removed,
    // including on pawns that appeared while the view was hidden.
    for (INT Team = 0; Team < EVENTMATCH_TEAMS; Team++) SetSelecteUser(Team, GetSelectedUserIndex(Team));
    unguard;
}

void ZCBroadcastObserverWnd::HideWindow() {
    guard(ZCBroadcastObserverWnd::HideWindow);
    ZCWnd::HideWindow();
    if (APlayerController* Controller = Cast<APlayerController>(GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr))
        Controller->SetObserverView(0);
    // Every existing member's pawn loses the selection bit and every appendix effect. The player
    // panels keep their indices, which ShowWindow reapplies.
    for (ZEventMatchTeam& Team : m_Teams)
        for (ZEventMatchMember& Member : Team.Members)
            if (APawn* Pawn = Member.Exists() ? GetMemberPawn(Member.ID) : nullptr) {
                Pawn->EventMatchFlags &= ~PAWNEM_Selected;
                Pawn->DeleteAllAppendixEffect();
            }
    unguard;
}

// ---- [Shortcut commands] --------------------------------------------------------------------

void ZCBroadcastObserverWnd::ShowPartyWnd() {
    guard(ZCBroadcastObserverWnd::ShowPartyWnd);
    // Team panel 0's visibility decides for both panels: if it is shown, both hide; otherwise both
    // show. Two panels out of step therefore end up alike.
    const UBOOL bShown = m_pPartyListWnds[0] && m_pPartyListWnds[0]->IsShowWindow();
    for (ZCBroadcastObserverPartyListWnd* Party : m_pPartyListWnds) {
        if (!Party) continue;
        if (bShown) Party->HideWindow();
        else Party->ShowWindow();
    }
    unguard;
}

void ZCBroadcastObserverWnd::LockPosition() {
    guard(ZCBroadcastObserverWnd::LockPosition);
    if (!m_pPlayerWnds[0]) return;
    // Player panel 0's draggable style decides for all four panels; without panel 0 nothing
    // changes.
    const UBOOL bDraggable = m_pPlayerWnds[0]->IsDragable();
    ZCWnd* Panels[] = {m_pPlayerWnds[0], m_pPlayerWnds[1], m_pPartyListWnds[0], m_pPartyListWnds[1]};
    for (ZCWnd* Panel : Panels) {
        if (!Panel) continue;
        if (bDraggable) Panel->RemoveWindowStyle(ZWS_DRAGABLE);
        else Panel->AddWindowStyle(ZWS_DRAGABLE);
    }
    unguard;
}

void ZCBroadcastObserverWnd::InitPosition() {
    guard(ZCBroadcastObserverWnd::InitPosition);
    // The first places are computed from the current width, not from the width at creation.
    const INT W = (INT)m_Rect.Width;
    struct FPlace {
        ZCWnd* Wnd;
        INT X, Y;
    };
    const FPlace Places[] = {
        {m_pPlayerWnds[0], 0, PLAYER_Y},
        {m_pPlayerWnds[1], W - PLAYER_W, PLAYER_Y},
        {m_pPartyListWnds[0], 0, PARTY_Y},
        {m_pPartyListWnds[1], W - PARTY_W, PARTY_Y},
    };
    for (const FPlace& P : Places)
        if (P.Wnd) P.Wnd->MoveWindowEX(m_Rect.X + P.X - P.Wnd->m_Rect.X, m_Rect.Y + P.Y - P.Wnd->m_Rect.Y);
    unguard;
}

void ZCBroadcastObserverWnd::SwitchMsgMode() {
    // The command goes to the message window, if there is one.
    if (m_pMsgWnd) m_pMsgWnd->SwitchMsgMode();
}
