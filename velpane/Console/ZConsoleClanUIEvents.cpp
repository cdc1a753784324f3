// ZConsoleWnd, continued: the clan packets that the clan window's scripts follow as numbered UI
// events, and the short answers of clan, alliance and party requests as system lines.
//
//   UI event  console event                      parameters
//   17        ReceivePledgeInfo                  the engine's stack (a relay row)
//   18        ReceivePledgeInfoUpdate            14 values of the engine's clan record
//   20        ReceivePledgePowerGradeList        the engine's stack (a relay row)
//   23, 24    RaiseClanEvent23, ...AcademyMaster the engine's stack (relay rows)
//   25        AddPledgeMember                    the engine's stack, read from its start
//   26        AddPledgeMemberMultiple            the engine's stack (a relay row)
//   27        ReceivePledgeMemberList            an empty stack
//   27        DeleteAllPledgeMember              no parameters (an empty stack, then "")
//   28, 29    RaiseClanEvent28, UpdatePledgeMember  the engine's stack (relay rows)
//   30        DeletePledgeMember                 a stack holding the member value
//   31 / 32   RaiseClanEvent31Or32               the four values after the first, or (first
//                                                value -1) the one value after it
//   33-35     RaiseClanEvent33, ...SkillList(2)  the engine's stack (relay rows)
// The relay rows are in ZConsoleRelays.inl; AddPledgeMember and ReceivePledgeMemberList are in
// ZConsoleClanEvents.cpp beside their clan-view part.
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

enum EClanUIEvent {
    CLANEVENT_InfoUpdate = 18,
    CLANEVENT_MemberList = 27,
    CLANEVENT_DeleteMember = 30,
    CLANEVENT_Event31 = 31,
    CLANEVENT_Event32 = 32,
};
constexpr INT ClanStackCells = 10;
constexpr INT ClanUpdateStackCells = 32;
constexpr INT ClanEvent31Values = 4;
constexpr DWORD ClanResultColor = 0xFFB09B79;

// The answer messages: the first when the server's value is not 0, else the second.
struct FClanResultRow {
    INT Yes;
    INT No;
};
constexpr FClanResultRow GClanResult200 = {200, 316}, GClanResult203 = {203, 318}, GClanResult519 = {519, 520},
                         GClanResult521 = {521, 522}, GClanResult523 = {523, 524};

}  // namespace

void ZConsoleWnd::MakePledgeInfoUpdateParams(const FQ5PledgeInfo& Info, Q5ParamStack& Out) {
    // The record's fields in the order the scripts read them (the engine's record words at
    // bytes 0, 128, 100, 208, 212, 112, 116, 120, 124, 152, the text at 156, then 204, 216, 220).
    Out.PushBack(Info.PledgeID);
    Out.PushBack(Info.CrestID);
    Out.PushBack(Info.Level);
    Out.PushBack(Info.HoldingIDA);
    Out.PushBack(Info.HoldingIDB);
    Out.PushBack(Info.Value4);
    Out.PushBack(Info.Value5);
    Out.PushBack(Info.State);
    Out.PushBack(Info.Word);
    Out.PushBack(Info.UpdateValue152);
    Out.PushBack(Info.UpdateText156);
    Out.PushBack(Info.UpdateValue204);
    Out.PushBack(Info.Flag);
    Out.PushBack(Info.UpdateValue220);
}

void ZConsoleWnd::ReceivePledgeExtendedInfo(INT Value) { (void)Value; }

void ZConsoleWnd::ReceivePledgeInfoUpdate(FQ5PledgeInfo* Info) {
    guard(ZConsoleWnd::ReceivePledgeInfoUpdate);
    if (!Info) return;
    Q5ParamStack Params(ClanUpdateStackCells);
    MakePledgeInfoUpdateParams(*Info, Params);
    ExecuteUIEventWithStack(CLANEVENT_InfoUpdate, &Params);
    unguard;
}

void ZConsoleWnd::DeleteAllPledgeMember() {
    guard(ZConsoleWnd::DeleteAllPledgeMember);
    ExecuteUIEvent(CLANEVENT_MemberList);
    unguard;
}

void ZConsoleWnd::DeletePledgeMember(INT Member) {
    guard(ZConsoleWnd::DeletePledgeMember);
    Q5ParamStack Params(ClanStackCells);
    Params.PushBack(Member);
    ExecuteUIEventWithStack(CLANEVENT_DeleteMember, &Params);
    unguard;
}

void ZConsoleWnd::RaiseClanEvent31Or32(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::RaiseClanEvent31Or32);
    if (!Stack) return;
    Q5ParamStack S(*Stack);
    S.Restart();
    const INT First = S.Top();
    Q5ParamStack Params(ClanStackCells);
    if (First == -1) {
        Params.PushBack(S.Top());
        if (S.IsError()) return;
        ExecuteUIEventWithStack(CLANEVENT_Event32, &Params);
        return;
    }
    for (INT i = 0; i < ClanEvent31Values; i++) Params.PushBack(S.Top());
    // A short stack raises nothing: the scripts would read values that never came.
    if (S.IsError()) return;
    ExecuteUIEventWithStack(CLANEVENT_Event31, &Params);
    unguard;
}

namespace {
void ClanShowResult(ZConsoleWnd* Console, Q5ParamStack* Stack, const FClanResultRow& Row) {
    if (!Stack) return;
    Q5ParamStack S(*Stack);
    S.Restart();
    const INT Value = S.Top();
    if (S.IsError()) return;
    if (ZCConsole* Root = Console->GetInGameConsole()) Root->AddSystemMessageToChat(Value ? Row.Yes : Row.No, ClanResultColor);
}
}  // namespace

void ZConsoleWnd::ShowResultMessage200(Q5ParamStack* Stack) { ClanShowResult(this, Stack, GClanResult200); }
void ZConsoleWnd::ShowResultMessage203(Q5ParamStack* Stack) { ClanShowResult(this, Stack, GClanResult203); }
void ZConsoleWnd::ShowResultMessage519(Q5ParamStack* Stack) { ClanShowResult(this, Stack, GClanResult519); }
void ZConsoleWnd::ShowResultMessage521(Q5ParamStack* Stack) { ClanShowResult(this, Stack, GClanResult521); }
void ZConsoleWnd::ShowResultMessage523(Q5ParamStack* Stack) { ClanShowResult(this, Stack, GClanResult523); }
