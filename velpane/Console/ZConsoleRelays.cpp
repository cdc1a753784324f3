// ZConsoleWnd, continued: engine events that hand their values on to one game window each
// (restart menu, storage and private stores, recipe book, castle-siege information, summon
// status). The windows belong to the areas above; each implements its interface of ZConsole.h.
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZControl.h"
#include "ZGaraDialogBox.h"
#include "ZCountSpin.h"

namespace {

// UI event raised when the restart points arrive.
constexpr INT RelayRestartUIEvent = 3;
// Room in the one-value stack sent with the target-cancel request.
constexpr INT RelayStackCells = 10;
// The number of values SetShopWindowValues reads, in order, before routing some of them to
// windows.
constexpr INT RelayShopValues = 7;

// Null when there is no in-game root or when the window at Row is not a T.
template <class T> T* RelayWindow(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<T*>(Root->GetWnd(Row)) : nullptr;
}

// A copy of the stack to read from, from its first value; the engine's stack is not moved.
Q5ParamStack RelayCopy(Q5ParamStack* Stack) {
    // Reading moves only the copy's read position from its start; the caller's stack keeps its
    // position.
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    return Copy;
}

// Called after all reads are done. A stack that was too short, or held the wrong kinds, has its
// error set by then, so one check covers every read.
UBOOL RelayReadOK(const Q5ParamStack& Copy, const TCHAR* Event) {
    if (!Copy.IsError()) return 1;
    GLog->Logf(TEXT("Console: %s: stack too short or of other kinds; nothing relayed"), Event);
    return 0;
}

// Read order: an int head, two strings, IntCount ints, an int middle, then two tail strings.
// Attackers carry 2 values and defenders 3.
void RelayReadParticipant(Q5ParamStack& S, FSiegeParticipantRow& Row, INT IntCount) {
    Row.Head = S.Top();
    Row.Text[0] = S.TopString();
    Row.Text[1] = S.TopString();
    for (INT i = 0; i < IntCount; i++) Row.Values[i] = S.Top();
    Row.Middle = S.Top();
    Row.Tail[0] = S.TopString();
    Row.Tail[1] = S.TopString();
}

}  // namespace

// The UI event, the target cancel and the dialog time-out all run before the null check, so they
// happen even when no stack arrives.
void ZConsoleWnd::ReceiveRestartPoint(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveRestartPoint);
    ExecuteUIEvent(RelayRestartUIEvent);
    Q5ParamStack Cancel(RelayStackCells);
    Cancel.PushBack(0);
    RequestTargetCancel(&Cancel);
    // The second general dialog ends as if its time had run out.
    if (m_pGaraDialogBox2)
        if (ZControl* Bar = m_pGaraDialogBox2->GetTimeBar()) Bar->NotifyParent(0);
    if (!Stack) return;
    Q5ParamStack S = RelayCopy(Stack);
    INT Points[ZConsoleRestartMenu::RESTART_POINT_COUNT];
    UBOOL bAny = 0;
    // Reads all RESTART_POINT_COUNT values and records whether any of them is nonzero; if all are
    // zero, the menu is not updated.
    for (INT& P : Points) bAny |= (P = S.Top()) != 0;
    if (!RelayReadOK(S, TEXT("ReceiveRestartPoint")) || !bAny) return;
    if (ZConsoleRestartMenu* Menu = RelayWindow<ZConsoleRestartMenu>(this, CWND_RestartMenu))
        Menu->SetRestartPointInfo(Points);
    unguard;
}

void ZConsoleWnd::SetShopWindowValues(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::SetShopWindowValues);
    if (!Stack) return;
    Q5ParamStack S = RelayCopy(Stack);
    INT V[RelayShopValues];
    for (INT& Value : V) Value = S.Top();
    if (!RelayReadOK(S, TEXT("SetShopWindowValues"))) return;
    const struct {
        INT Row;
        INT Value;
    } Shops[] = {{CWND_Store, V[1]}, {CWND_PrivateShop, V[3]}, {CWND_PrivateBuy, V[4]}};
    for (const auto& Shop : Shops)
        if (ZConsoleShopValueWindow* W = RelayWindow<ZConsoleShopValueWindow>(this, Shop.Row))
            W->SetShopWindowValue(Shop.Value);
    if (ZConsoleRecipeBook* Book = RelayWindow<ZConsoleRecipeBook>(this, CWND_RecipeBook))
        Book->SetRecipeBookValues(V[5], V[6]);
    unguard;
}

void ZConsoleWnd::ReceiveSiegeCastleInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveSiegeCastleInfo);
    if (!Stack) return;
    Q5ParamStack S = RelayCopy(Stack);
    FSiegeCastleRecord Record;
    // Stack order: the head ints, then Name2 before Name1, then the middle int, Name3 and the tail
    // ints.
    for (INT& V : Record.Head) V = S.Top();
    Record.Name2 = S.TopString();
    Record.Name1 = S.TopString();
    Record.Middle = S.Top();
    Record.Name3 = S.TopString();
    for (INT& V : Record.Tail) V = S.Top();
    if (!RelayReadOK(S, TEXT("ReceiveSiegeCastleInfo"))) return;
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(CWND_SiegeInfo) : nullptr;
    ZConsoleSiegeInfo* Info = dynamic_cast<ZConsoleSiegeInfo*>(Wnd);
    if (!Info) return;
    // Unlike the attacker and defender rows, castle info shows and focuses the siege window before
    // filling it.
    Wnd->ShowWindow();
    Wnd->SetFocus();
    Info->SetCastleInfo(Record);
    unguard;
}

void ZConsoleWnd::AddSiegeAttacker(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddSiegeAttacker);
    if (!Stack) return;
    Q5ParamStack S = RelayCopy(Stack);
    FSiegeParticipantRow Row;
    RelayReadParticipant(S, Row, 2);
    if (!RelayReadOK(S, TEXT("AddSiegeAttacker"))) return;
    if (ZConsoleSiegeInfo* Info = RelayWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->AddAttacker(Row);
    unguard;
}

void ZConsoleWnd::AddSiegeDefender(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddSiegeDefender);
    if (!Stack) return;
    Q5ParamStack S = RelayCopy(Stack);
    FSiegeParticipantRow Row;
    RelayReadParticipant(S, Row, 3);
    if (!RelayReadOK(S, TEXT("AddSiegeDefender"))) return;
    if (ZConsoleSiegeInfo* Info = RelayWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->AddDefender(Row);
    unguard;
}

void ZConsoleWnd::SetSiegeDate(INT Date) {
    if (ZConsoleSiegeInfo* Info = RelayWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->SetSiegeDate(Date);
}

void ZConsoleWnd::EndSiegeAttackerList() {
    if (ZConsoleSiegeInfo* Info = RelayWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->EndAttackerList();
}

void ZConsoleWnd::EndSiegeDefenderList() {
    if (ZConsoleSiegeInfo* Info = RelayWindow<ZConsoleSiegeInfo>(this, CWND_SiegeInfo)) Info->EndDefenderList();
}

// The first call, made before the lifetime has started, starts it with Total. Later calls only
// move the position to Current and ignore Total.
void ZConsoleWnd::SetSummonTime(INT Current, INT Total) {
    guard(ZConsoleWnd::SetSummonTime);
    ZConsoleSummonStatus* Status = RelayWindow<ZConsoleSummonStatus>(this, CWND_SummonedStatus);
    if (!Status) return;
    if (Status->IsLifeTimeStarted()) Status->SetLifeTimePos(Current);
    else Status->StartLifeTime(Total);
    unguard;
}
