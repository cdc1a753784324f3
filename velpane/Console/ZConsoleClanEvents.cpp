// The console's clan events: the game master's clan view (record and members) and the
// server's answer to a privilege question, handed on to the Community area's windows
// through ZConsoleClanViews.h. The member list also reaches the clan window's scripts (UI
// events 25 and 27); the other clan events of the scripts are in ZConsoleClanUIEvents.cpp.
#include <cstring>

#include "Engine.h"
#include "UnParamStack.h"
#include "User.h"
#include "VirtualMain.h"
#include "ZConsole.h"
#include "ZConsoleClanViews.h"
#include "ZConsoleWindow.h"

namespace {

// The clan view the GM action window holds: the first of its windows, depth first, that
// takes clan data.
ZConsolePledgeView* ClanEventsFindView(ZCWnd* Wnd) {
    if (!Wnd) return nullptr;
    if (ZConsolePledgeView* View = dynamic_cast<ZConsolePledgeView*>(Wnd)) return View;
    for (ZCWndChildNode* Node = Wnd->GetChildHead(); Node; Node = Node->Next)
        if (Node->Handle && Node->Handle->m_pWnd)
            if (ZConsolePledgeView* View = ClanEventsFindView(Node->Handle->m_pWnd)) return View;
    return nullptr;
}

ZConsolePledgeView* ClanEventsGMView(ZConsoleWnd& Console) {
    ZCConsole* Root = Console.GetInGameConsole();
    return Root ? ClanEventsFindView(Root->GetWnd(CWND_GMAction)) : nullptr;
}

}  // namespace

ZPledgeInfo ZConsoleWnd::MakePledgeInfo(const FQ5PledgeInfo& Engine) {
    ZPledgeInfo Info;
    Info.PledgeID = Engine.PledgeID;
    Info.Name = Engine.Name;
    Info.MasterName = Engine.MasterName;
    const INT Values[ZPledgeInfo::VALUE_COUNT] = {Engine.Level, Engine.HoldingFlagA, Engine.HoldingFlagB, Engine.Value4,
                                                  Engine.Value5};
    for (INT i = 0; i < ZPledgeInfo::VALUE_COUNT; i++) Info.Values[i] = Values[i];
    Info.State = Engine.State;
    Info.Word = Engine.Word;
    Info.CrestID = Engine.CrestID;
    Info.HoldingIDA = Engine.HoldingIDA;
    Info.HoldingIDB = Engine.HoldingIDB;
    Info.Flag = Engine.Flag;
    return Info;
}

ZPledgeMemberInfo ZConsoleWnd::ReadPledgeMember(Q5ParamStack* Stack) {
    ZPledgeMemberInfo Member;
    if (!Stack) return Member;
    auto Has = [Stack]() { return Stack->GetReadIndex() < Stack->Num(); };
    if (Has()) {
        if (Stack->GetKind(Stack->GetReadIndex()) == PK_String) Member.Name = Stack->TopString();
        else Stack->TopPointer();  // a null name: the member stays unnamed
    }
    INT* const Fields[] = {&Member.Level, &Member.ClassID, &Member.Value3, &Member.Value4, &Member.OnlineID};
    for (INT* Field : Fields)
        if (Has()) *Field = Stack->Top();
    return Member;
}

void ZConsoleWnd::GMViewReceivePledgeInfo(FQ5PledgeInfo* Info) {
    guard(ZConsoleWnd::GMViewReceivePledgeInfo);
    if (!Info) return;
    if (ZConsolePledgeView* View = ClanEventsGMView(*this)) View->SetPledgeInfo(MakePledgeInfo(*Info));
    unguard;
}

void ZConsoleWnd::ReceivePledgeMemberList() {
    guard(ZConsoleWnd::ReceivePledgeMemberList);
    if (ZConsolePledgeView* View = ClanEventsGMView(*this)) View->DeleteAllPledgeMember();
    // The clan window's scripts start their list again: UI event 27 with an empty stack.
    Q5ParamStack Empty(10);
    ExecuteUIEventWithStack(27, &Empty);
    unguard;
}

void ZConsoleWnd::ClearGMPledgeMemberList() {
    guard(ZConsoleWnd::ClearGMPledgeMemberList);
    if (ZConsolePledgeView* View = ClanEventsGMView(*this)) View->DeleteAllPledgeMember();
    unguard;
}

void ZConsoleWnd::AddPledgeMember(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddPledgeMember);
    if (!Stack) return;
    const ZPledgeMemberInfo Member = ReadPledgeMember(Stack);
    if (ZConsolePledgeView* View = ClanEventsGMView(*this)) View->AddPledgeMember(Member);
    // The clan window's scripts read the member from the stack's start: UI event 25.
    Stack->Restart();
    ExecuteUIEventWithStack(25, Stack);
    unguard;
}

void ZConsoleWnd::ReceivePledgePower(INT ObjectID, const BYTE* Block, INT Size) {
    guard(ZConsoleWnd::ReceivePledgePower);
    if (!Block || Size != PLEDGE_POWER_BLOCK_SIZE) {
        if (GLog) GLog->Logf(TEXT("Clan privileges of %d refused: a block of %d bytes"), ObjectID, Size);
        return;
    }
    ZCConsole* Root = GetInGameConsole();
    ZConsolePledgePowerView* View = Root ? dynamic_cast<ZConsolePledgePowerView*>(Root->GetWnd(CWND_Empower)) : nullptr;
    if (!View) return;
    BYTE Copy[PLEDGE_POWER_BLOCK_SIZE];
    std::memcpy(Copy, Block, sizeof(Copy));
    View->ReceivePledgePower(ObjectID, Copy);
    unguard;
}
