// ZConsoleWnd, continued: the events of a game-master-run event match. The game master's
// panel, the spectator view and the two spectator banners are found by their rows of the
// in-game root and reached through ZConsoleEventMatchViews.h; a missing window drops the
// values. The console keeps no state of the match itself.
//
// Who hears what:
//   event                  panel             spectator view                  banners
//   observer (mode 0/1)    -                 start watching (mode 1)         -
//   message kind 0 / 1-8   -                 -                               announcement / picture
//   score                  -                 yes                             -
//   team-info start        while shown       in "BroadcastObserverState"     -
//   team info, info end    while shown       while shown                     -
//   create                 yes ("%d" text)   -                               -
//   user info, spell info  -                 yes                             -
//   team unlocked          -                 yes                             -
//   skill use              -                 yes                             -
//   character appears      -                 in "BroadcastObserverState"     -
//   new target             -                 yes                             -
#include "EngineGlobals.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleEventMatchViews.h"
#include "ZConsoleWindow.h"

namespace {

const TCHAR* const EventMatchObserverState = TEXT("BroadcastObserverState");
const TCHAR* const EventMatchGamingState = TEXT("GamingState");

enum EEventMatchObserverMode { EMOBS_Leave = 0, EMOBS_Enter = 1 };
enum { EMMSG_Announcement = 0, EMMSG_FirstBanner = 1, EMMSG_LastBanner = 8 };

// Gives null when there is no in-game console; otherwise it gives whatever the root holds at that
// row, which may be a window of any kind.
ZCWnd* EventMatchWnd(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? Root->GetWnd(Row) : nullptr;
}

// dynamic_cast gives null both for a null window and for a window that does not implement T, so
// each caller's single null check covers an empty row and a wrong window alike.
template <class T> T* EventMatchView(ZConsoleWnd* Console, INT Row) {
    return dynamic_cast<T*>(EventMatchWnd(Console, Row));
}

// The view of a window of the row while the window is shown.
template <class T> T* EventMatchShownView(ZConsoleWnd* Console, INT Row) {
    ZCWnd* Wnd = EventMatchWnd(Console, Row);
    // A hidden window gives null before any cast is tried, even when it implements T, so events
    // routed through this helper are lost while the window is hidden.
    return Wnd && Wnd->IsShowWindow() ? dynamic_cast<T*>(Wnd) : nullptr;
}

}  // namespace

void ZConsoleWnd::OnEventMatchObserver(const FQ5EventMatchStart& Start) {
    guard(ZConsoleWnd::OnEventMatchObserver);
    // Modes other than 0 and 1 fall through both branches and change neither the UI state nor the
    // spectator view.
    if (Start.Mode == EMOBS_Leave) {
        SetUIState(EventMatchGamingState);
    } else if (Start.Mode == EMOBS_Enter) {
        // The UI state switches even when the spectator window is missing; OnCharInfo and the
        // team-info start check this state afterwards.
        SetUIState(EventMatchObserverState);
        if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
            Observer->NotifyStartObserver(Start.MatchID, Start.TeamName1, Start.TeamName2);
    }
    unguard;
}

void ZConsoleWnd::OnEventMatchMessage(const FQ5EventMatchMessage& Message) {
    guard(ZConsoleWnd::OnEventMatchMessage);
    const INT Kind = Message.Kind;
    // Kind 0 goes to the announcement banner, kinds 1 to 8 go to the picture banner, and anything
    // else (for example 9 or -1) is dropped.
    if (Kind == EMMSG_Announcement) {
        ZCWnd* Wnd = EventMatchWnd(this, CWND_BroadcastGMMsg);
        // The cast and ShowWindow use the same window pointer, and the text is set before showing;
        // a window of another kind at this row is neither filled nor shown.
        if (auto* Banner = dynamic_cast<ZConsoleEventMatchGMMsg*>(Wnd)) {
            Banner->SetMsg(Message.Text);
            Wnd->ShowWindow();
        }
    } else if (Kind >= EMMSG_FirstBanner && Kind <= EMMSG_LastBanner) {
        ZCWnd* Wnd = EventMatchWnd(this, CWND_BroadcastSpecialMsg);
        if (auto* Banner = dynamic_cast<ZConsoleEventMatchSpecialMsg*>(Wnd)) {
            // The kind is passed unchanged as the banner's message type; for example, kind 5 gives
            // SetMsgType(5).
            Banner->SetMsgType(Kind);
            Wnd->ShowWindow();
        }
    }
    unguard;
}

void ZConsoleWnd::OnEventMatchScore(INT MatchID, INT Score1, INT Score2) {
    guard(ZConsoleWnd::OnEventMatchScore);
    // The score reaches the spectator view whether or not it is shown.
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyScore(MatchID, Score1, Score2);
    unguard;
}

void ZConsoleWnd::OnEventMatchTeamInfoStart(INT MatchID, BYTE Team, INT Value) {
    guard(ZConsoleWnd::OnEventMatchTeamInfoStart);
    // The panel hears a team start only while it is shown; the spectator view is gated by the UI
    // state instead.
    if (auto* Panel = EventMatchShownView<ZConsoleEventMatchPanel>(this, CWND_BroadcastGM))
        Panel->NotifyTeamInfoStart(MatchID, Team, Value);
    // The spectator view starts a team only while the spectator state is current, even when
    // another state shows it.
    if (IsInUIState(EventMatchObserverState))
        if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
            Observer->NotifyTeamInfoStart(MatchID, Team, Value);
    unguard;
}

void ZConsoleWnd::OnEventMatchTeamInfo(const FQ5EventMatchMember& Member) {
    guard(ZConsoleWnd::OnEventMatchTeamInfo);
    // Both windows drop members while hidden, so a window shown in the middle of a team list
    // receives only the members that arrive after it appears.
    if (auto* Panel = EventMatchShownView<ZConsoleEventMatchPanel>(this, CWND_BroadcastGM)) Panel->NotifyTeamInfo(Member);
    if (auto* Observer = EventMatchShownView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyTeamInfo(Member);
    unguard;
}

void ZConsoleWnd::OnEventMatchTeamInfoEnd() {
    guard(ZConsoleWnd::OnEventMatchTeamInfoEnd);
    // The end notice uses the same shown checks as the members, so a window that missed the start
    // and members also misses the end.
    if (auto* Panel = EventMatchShownView<ZConsoleEventMatchPanel>(this, CWND_BroadcastGM)) Panel->NotifyTeamInfoEnd();
    if (auto* Observer = EventMatchShownView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyTeamInfoEnd();
    unguard;
}

void ZConsoleWnd::OnEventMatchCreate(INT MatchID) {
    guard(ZConsoleWnd::OnEventMatchCreate);
    // The id is formatted as decimal text (42 becomes "42"), and the panel gets it even while
    // hidden.
    if (auto* Panel = EventMatchView<ZConsoleEventMatchPanel>(this, CWND_BroadcastGM))
        Panel->NotifyCreateBroadcastGame(*FString::Printf(TEXT("%d"), MatchID));
    unguard;
}

void ZConsoleWnd::OnEventMatchUserInfo(const FQ5EventMatchUserInfo& Info) {
    guard(ZConsoleWnd::OnEventMatchUserInfo);
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyUserInfo(Info);
    unguard;
}

void ZConsoleWnd::OnEventMatchSpellInfoStart(INT MatchID, INT MemberID, INT Value) {
    guard(ZConsoleWnd::OnEventMatchSpellInfoStart);
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifySpellInfoStart(MatchID, MemberID, Value);
    unguard;
}

void ZConsoleWnd::OnEventMatchSpellInfo(INT Value1, INT SkillID, INT Value3, INT Remaining) {
    guard(ZConsoleWnd::OnEventMatchSpellInfo);
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifySpellInfo(Value1, SkillID, Value3, Remaining);
    unguard;
}

void ZConsoleWnd::OnEventMatchSpellInfoEnd() {
    guard(ZConsoleWnd::OnEventMatchSpellInfoEnd);
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifySpellInfoEnd();
    unguard;
}

void ZConsoleWnd::OnEventMatchTeamUnlocked(INT MatchID, BYTE Team) {
    guard(ZConsoleWnd::OnEventMatchTeamUnlocked);
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyTeamUnlocked(MatchID, Team);
    unguard;
}

void ZConsoleWnd::OnEventMatchGMTest() {
    guard(ZConsoleWnd::OnEventMatchGMTest);
    // This only shows the panel and sends it no data.
    if (ZCWnd* Panel = EventMatchWnd(this, CWND_BroadcastGM)) Panel->ShowWindow();
    unguard;
}

void ZConsoleWnd::OnReceiveMagicSkillUse(const User& Caster, const User& Target, INT SkillID) {
    guard(ZConsoleWnd::OnReceiveMagicSkillUse);
    // The spectator view is told first; the olympiad notice below runs in every case, with or
    // without a spectator window.
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyMagicSkillUse(Caster.ID, Target.ID, SkillID);
    NotifyOlympiadSkillUse(Caster, SkillID);
    unguard;
}

void ZConsoleWnd::ShowEventMatchPanelEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ShowEventMatchPanelEvent);
    ZCWnd* Wnd = EventMatchWnd(this, CWND_BroadcastGM);
    // Without a window at the row nothing happens; with one, it is shown even when it is not a
    // panel or the stack is null.
    if (!Wnd) return;
    Wnd->ShowWindow();
    // OnGMInfo runs only with both a panel and a stack, and after the window is already shown.
    if (auto* Panel = dynamic_cast<ZConsoleEventMatchPanel*>(Wnd); Panel && Stack) Panel->OnGMInfo(Stack);
    unguard;
}

void ZConsoleWnd::UpdateEventMatchPanelEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::UpdateEventMatchPanelEvent);
    // The member info goes to the panel whether or not it is shown; a null stack is dropped.
    if (auto* Panel = EventMatchView<ZConsoleEventMatchPanel>(this, CWND_BroadcastGM); Panel && Stack)
        Panel->OnGMMemberInfo(Stack);
    unguard;
}

void ZConsoleWnd::ExecuteCommand(const TCHAR* Text) {
    guard(ZConsoleWnd::ExecuteCommand);
    // A null text becomes an empty string, so the chat command path always gets a string.
    ExecuteChatCommand(Text ? FString(Text) : FString());
    unguard;
}

void ZConsoleWnd::ExecuteCommandFromAction(const TCHAR* ActionWord) {
    guard(ZConsoleWnd::ExecuteCommandFromAction);
    // A null action word likewise becomes an empty string.
    ExecuteChatCommandFromAction(ActionWord ? FString(ActionWord) : FString());
    unguard;
}

// ---- Spectator events that other console operations end with -----------------------------

void ZConsoleWnd::OnCharInfo(const User& Character) {
    guard(ZConsoleWnd::OnCharInfo);
    // Only the spectator view follows characters as they appear.
    if (!IsInUIState(EventMatchObserverState)) return;
    // The character reaches the spectator view whether or not that window is shown, as long as the
    // spectator state is current.
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver))
        Observer->NotifyCharInfo(Character);
    unguard;
}

void ZConsoleWnd::NotifyEventMatchTargetChanged() {
    guard(ZConsoleWnd::NotifyEventMatchTargetChanged);
    // The target is set up on the spectator view whether or not it is shown.
    if (auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver)) Observer->SetUpTarget();
    unguard;
}

// Returns 1 when a spectator command ran and 0 otherwise, so the caller can tell a handled
// shortcut from one that was not.
INT ZConsoleWnd::RunEventMatchShortcut(INT Command) {
    guard(ZConsoleWnd::RunEventMatchShortcut);
    auto* Observer = EventMatchView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver);
    // Without a spectator view every command reports 0, including known ones.
    if (!Observer) return 0;
    switch (Command) {
    case EMSHORTCUT_ShowPartyWnd: Observer->ShowPartyWnd(); break;
    case EMSHORTCUT_LockPosition: Observer->LockPosition(); break;
    case EMSHORTCUT_InitPosition: Observer->InitPosition(); break;
    case EMSHORTCUT_ToggleShowClassOrName: Observer->ToggleShowClassOrName(); break;
    case EMSHORTCUT_SwitchMsgMode: Observer->SwitchMsgMode(); break;
    // Unknown command numbers report 0 and touch nothing.
    default: return 0;
    }
    return 1;
    unguard;
}
