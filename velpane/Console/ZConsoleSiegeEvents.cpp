// ZConsoleWnd, continued: the game events of the castle-siege window's participant lists, the
// seven-signs board, the hero list, watching from afar and the olympiad fighters' combat
// lines. Each hands its values to one window of the in-game root (ZConsoleSiegeViews.h,
// ZConsole.h); a missing window drops them.
//
// Stacks are read from a copy, by kind: a short or mistyped stack ends its list where the
// values end, and nothing is read past them.
#include "EngineGlobals.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleSiegeViews.h"
#include "ZConsoleStatusViews.h"
#include "ZConsoleWindow.h"

namespace {

// Null when there is no in-game root or when the row's window is not a T; dynamic_cast turns a
// null window into null as well.
template <class T> T* SiegeEventWindow(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<T*>(Root->GetWnd(Row)) : nullptr;
}

// Each handler parses this copy, not *Stack, and calls Restart on the copy before any value is
// read.
Q5ParamStack SiegeEventCopy(Q5ParamStack* Stack) {
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    return Copy;
}

// The next value when it has the kind asked for; 0 (nothing read) otherwise. A count below 0
// reads as none.
UBOOL SiegeNextInt(Q5ParamStack& S, INT& Out) {
    // The kind is checked at the read index before Top is called, so a value of the wrong kind is
    // left unread, Out keeps its old value, and the caller stops its list there.
    if (S.GetKind(S.GetReadIndex()) != PK_Int) return 0;
    Out = S.Top();
    return 1;
}
UBOOL SiegeNextCount(Q5ParamStack& S, INT& Out) {
    if (!SiegeNextInt(S, Out)) return 0;
    // A negative count is clamped so the loops that use it run no times. For example, -3 reads as
    // an empty list.
    if (Out < 0) Out = 0;
    return 1;
}
UBOOL SiegeNextText(Q5ParamStack& S, FString& Out) {
    if (S.GetKind(S.GetReadIndex()) != PK_String) return 0;
    Out = S.TopString();
    return 1;
}

// A member list: a count and that many texts, of which the first SSQ_MEMBER_TEXTS are kept.
// The others are read past, so the next contest starts where the server put it.
UBOOL SiegeReadMemberTexts(Q5ParamStack& S, FString (&Texts)[SSQ_MEMBER_TEXTS]) {
    // If any text is missing, the whole list fails, but the entries already stored in Texts stay.
    INT Count = 0;
    if (!SiegeNextCount(S, Count)) return 0;
    // With SSQ_MEMBER_TEXTS at 9, a count of 11 stores texts 0 to 8 and reads texts 9 and 10
    // without keeping them.
    for (INT k = 0; k < Count; k++) {
        FString Text;
        if (!SiegeNextText(S, Text)) return 0;
        if (k < SSQ_MEMBER_TEXTS) Texts[k] = Text;
    }
    return 1;
}

}  // namespace

// ---- Castle siege ------------------------------------------------------------------------------

void ZConsoleWnd::ResetSiegePartList1() {
    guard(ZConsoleWnd::ResetSiegePartList1);
    if (ZConsoleSiegeInfo* Info = SiegeEventWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->ResetAttackerList();
    unguard;
}

void ZConsoleWnd::ResetSiegePartList2() {
    guard(ZConsoleWnd::ResetSiegePartList2);
    if (ZConsoleSiegeInfo* Info = SiegeEventWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->ResetDefenderList();
    unguard;
}

// ---- Seven signs -------------------------------------------------------------------------------

void ZConsoleWnd::ReceiveSSQStatus(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveSSQStatus);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Board = Root ? Root->GetWnd(CWND_SSQMainBoard) : nullptr;
    ZConsoleSSQBoard* View = dynamic_cast<ZConsoleSSQBoard*>(Board);
    // With no stack, the board is left as it is: not hidden, filled or focused.
    if (!View || !Stack) return;
    Q5ParamStack S = SiegeEventCopy(Stack);
    INT Fields[SSQ_STATUS_FIELDS];
    // SetSSQStatus takes a reference to INT[16], so Fields binds to it only while
    // SSQ_STATUS_FIELDS is 16.
    GetSSQStatusFields(&S, Fields);
    // Board and View are the same window. It is hidden while the status is set, then shown and
    // given focus.
    Board->HideWindow();
    View->SetSSQStatus(Fields);
    Board->ShowWindow();
    Board->SetFocus();
    unguard;
}

void ZConsoleWnd::OnSSQPreWinners(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnSSQPreWinners);
    if (!Stack) return;
    // The board receives the rewound copy and reads the previous winners from it itself.
    Q5ParamStack S = SiegeEventCopy(Stack);
    if (ZConsoleSSQBoard* View = SiegeEventWindow<ZConsoleSSQBoard>(this, CWND_SSQMainBoard)) View->SetPreWinners(&S);
    unguard;
}

void ZConsoleWnd::ClearSSQMainEvent() {
    guard(ZConsoleWnd::ClearSSQMainEvent);
    if (ZConsoleSSQBoard* View = SiegeEventWindow<ZConsoleSSQBoard>(this, CWND_SSQMainBoard)) View->ResetMainEvents();
    unguard;
}

void ZConsoleWnd::OnSSQMainEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnSSQMainEvent);
    ZConsoleSSQBoard* View = SiegeEventWindow<ZConsoleSSQBoard>(this, CWND_SSQMainBoard);
    if (!View || !Stack) return;
    Q5ParamStack S = SiegeEventCopy(Stack);
    INT Period = 0, Events = 0;
    // The layout is: period, event count, then for each event an ID and a contest count, then the
    // contests. Any short or mistyped value ends the whole read, and contests already added stay
    // on the page.
    if (!SiegeNextInt(S, Period) || !SiegeNextCount(S, Events)) return;
    for (INT e = 0; e < Events; e++) {
        INT EventID = 0, Contests = 0;
        if (!SiegeNextInt(S, EventID) || !SiegeNextCount(S, Contests)) return;
        for (INT c = 0; c < Contests; c++) {
            FSSQContestRecord R;
            // Every contest of an event carries the shared period and event ID. For example,
            // period 3, event 7 with 2 contests gives two records, each with Period 3 and EventID
            // 7.
            R.Period = Period;
            R.EventID = EventID;
            // Side 1's score and texts are read before side 2's. The struct's own field order does
            // not matter because each field is named.
            if (!SiegeNextInt(S, R.ContestID) || !SiegeNextInt(S, R.ContestValue) || !SiegeNextInt(S, R.Side1Score) ||
                !SiegeReadMemberTexts(S, R.Side1Texts) || !SiegeNextInt(S, R.Side2Score) ||
                !SiegeReadMemberTexts(S, R.Side2Texts))
                return;
            // A contest is added only after all its values are read, so a half-read contest never
            // reaches the page.
            View->AddMainEvent(R);
        }
    }
    unguard;
}

void ZConsoleWnd::ReceiveSSQSealList(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveSSQSealList);
    ZConsoleSSQBoard* View = SiegeEventWindow<ZConsoleSSQBoard>(this, CWND_SSQMainBoard);
    if (!View) return;
    // The seal page is emptied before the stack check, so a null stack still leaves it empty.
    View->ResetSeals();
    if (!Stack) return;
    Q5ParamStack S = SiegeEventCopy(Stack);
    FSSQSealRecord Header;
    INT Count = 0;
    // The three header values are read once and copied into every seal record through Header.
    if (!SiegeNextInt(S, Header.Leading) || !SiegeNextInt(S, Header.OwnerNeeded) || !SiegeNextInt(S, Header.OtherNeeded) ||
        !SiegeNextCount(S, Count))
        return;
    for (INT i = 0; i < Count; i++) {
        FSSQSealRecord Seal = Header;
        if (!SiegeNextInt(S, Seal.SealID) || !SiegeNextInt(S, Seal.OwnerSide) || !SiegeNextInt(S, Seal.Side1Share) ||
            !SiegeNextInt(S, Seal.Side2Share))
            return;
        View->AddSeal(Seal);
    }
    unguard;
}

// ---- Heroes ------------------------------------------------------------------------------------

void ZConsoleWnd::OnHeroList(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnHeroList);
    if (!Stack) return;
    Q5ParamStack S = SiegeEventCopy(Stack);
    if (ZConsoleHeroList* Heroes = SiegeEventWindow<ZConsoleHeroList>(this, CWND_HeroTower)) Heroes->OnHeroList(&S);
    unguard;
}

// ---- Watching from afar ------------------------------------------------------------------------

void ZConsoleWnd::ReceiveObserverModeOnPacket() {
    guard(ZConsoleWnd::ReceiveObserverModeOnPacket);
    ZCConsole* Root = GetInGameConsole();
    if (!Root || !Root->GetWnd(CWND_Observer)) return;
    // GIsQ5Mark is saved on entry and brought back by RestorePrevQ5Mark on exit. Without an
    // observer window, neither happens and m_bObserverMode is unchanged.
    SetPrevQ5Mark(GIsQ5Mark);
    m_bObserverMode = 1;
    ShowObserverWnd();
    unguard;
}

void ZConsoleWnd::ReceiveObserverModeOffPacket() {
    guard(ZConsoleWnd::ReceiveObserverModeOffPacket);
    ZCConsole* Root = GetInGameConsole();
    if (!Root || !Root->GetWnd(CWND_Observer)) return;
    RestorePrevQ5Mark();
    m_bObserverMode = 0;
    HideObserverWnd();
    unguard;
}

// ---- Olympiad combat ---------------------------------------------------------------------------

void ZConsoleWnd::OnAttack(const User& Attacker, const User& Target, INT Flag1, INT Flag2, INT Flag3) {
    guard(ZConsoleWnd::OnAttack);
    // Each olympiad player row is looked up separately. Its window is used only when it is both a
    // ZConsoleOlympiadPlayer and a ZConsoleOlympiadCombat.
    for (INT Row : {CWND_OlympiadPlayer1, CWND_OlympiadPlayer2}) {
        ZCConsole* Root = GetInGameConsole();
        ZCWnd* Wnd = Root ? Root->GetWnd(Row) : nullptr;
        ZConsoleOlympiadPlayer* Player = dynamic_cast<ZConsoleOlympiadPlayer*>(Wnd);
        ZConsoleOlympiadCombat* Combat = dynamic_cast<ZConsoleOlympiadCombat*>(Wnd);
        if (!Player || !Combat) continue;
        const INT ID = Player->GetID();
        // A window receives the attack when its fighter is either the attacker or the target. When
        // the two shown fighters fight each other, both windows receive it.
        if (ID == Attacker.ID || ID == Target.ID) Combat->OnAttack(Attacker, Target, Flag1, Flag2, Flag3);
    }
    unguard;
}

void ZConsoleWnd::NotifyOlympiadSkillUse(const User& Caster, INT SkillID) {
    guard(ZConsoleWnd::NotifyOlympiadSkillUse);
    for (INT Row : {CWND_OlympiadPlayer1, CWND_OlympiadPlayer2}) {
        ZCConsole* Root = GetInGameConsole();
        ZCWnd* Wnd = Root ? Root->GetWnd(Row) : nullptr;
        ZConsoleOlympiadPlayer* Player = dynamic_cast<ZConsoleOlympiadPlayer*>(Wnd);
        ZConsoleOlympiadCombat* Combat = dynamic_cast<ZConsoleOlympiadCombat*>(Wnd);
        // Only the window whose fighter has the caster's ID is told of the skill.
        if (Player && Combat && Player->GetID() == Caster.ID) Combat->NotifyMagicSkillUse(SkillID);
    }
    unguard;
}
