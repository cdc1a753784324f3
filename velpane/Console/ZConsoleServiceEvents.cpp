// Small console services and relays: the seven-signs texts, the confirmation message,
// requests handed to the network handler as they come, and engine events that only raise
// one numbered UI event.
#include "ZConsoleWindow.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnNetwork.h"
#include "UnParamStack.h"

namespace {

// The seven-signs texts by value (1 onwards); any other value gives entry 27.
constexpr INT ServiceSSQFallback = 27;
constexpr INT ServiceSSQSealNames[] = {816, 817, 818};
constexpr INT ServiceSSQSideNames[] = {815, 814};
constexpr INT ServiceSSQEventStateNames[] = {819, 820, 821, 844, 822};
constexpr INT ServiceSSQSealStatusMsgs[] = {1178, 1179, 1180};

template <size_t N> INT ServiceSSQPick(const INT (&Table)[N], INT Value) {
    return Value >= 1 && Value <= (INT)N ? Table[Value - 1] : ServiceSSQFallback;
}

// The status page's sixteen fields take the stack's values from these positions (1-based).
constexpr INT ServiceSSQStatusOrder[ZConsoleWnd::SSQ_STATUS_FIELDS] = {1, 5, 6, 7, 9, 11, 10, 12,
                                                                      13, 14, 15, 16, 2, 3, 4, 8};

constexpr INT ServiceUIEventJoyPad1On = 55, ServiceUIEventJoyPad1Off = 56;
constexpr INT ServiceUIEventJoyPad2On = 57, ServiceUIEventJoyPad2Off = 58;
constexpr INT ServiceUIEvent22 = 22;
constexpr INT ServiceUIEvent5 = 5;
constexpr INT ServiceParamCells = 10;

}  // namespace

// ---- Texts -------------------------------------------------------------------------------

const TCHAR* ZConsoleWnd::GetSSQSealName(INT Seal) {
    return GQ5GameData.GetSystemString(ServiceSSQPick(ServiceSSQSealNames, Seal));
}

const TCHAR* ZConsoleWnd::GetSSQSideName(INT Side) {
    return GQ5GameData.GetSystemString(ServiceSSQPick(ServiceSSQSideNames, Side));
}

const TCHAR* ZConsoleWnd::GetSSQEventStateName(INT State) {
    return GQ5GameData.GetSystemString(ServiceSSQPick(ServiceSSQEventStateNames, State));
}

const TCHAR* ZConsoleWnd::GetSSQSealStatusText(INT Status) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(ServiceSSQPick(ServiceSSQSealStatusMsgs, Status));
    return Msg ? *Msg->Text : nullptr;
}

void ZConsoleWnd::GetSSQStatusFields(Q5ParamStack* Stack, INT (&Fields)[SSQ_STATUS_FIELDS]) {
    INT Values[SSQ_STATUS_FIELDS] = {};
    for (INT i = 0; i < SSQ_STATUS_FIELDS && Stack && Stack->GetReadIndex() < Stack->Num(); i++) Values[i] = Stack->Top();
    for (INT i = 0; i < SSQ_STATUS_FIELDS; i++) Fields[i] = Values[ServiceSSQStatusOrder[i] - 1];
}

void ZConsoleWnd::ConfirmDlg(INT MsgNum) {
    guard(ZConsoleWnd::ConfirmDlg);
    // A confirmation is a system message in dialog mode: the number, no time bar, and
    // nothing handed back.
    Q5ParamStack Stack(ServiceParamCells);
    Stack.PushBack(MsgNum);
    Stack.PushBack(0);
    Stack.PushBack(0);
    EndSystemMessageParam(&Stack, 0, nullptr, 1);
    unguard;
}

// ---- Requests ----------------------------------------------------------------------------

INT ZConsoleWnd::RequestObserverEnd(Q5ParamStack* Stack) {
    (void)Stack;  // the observer window sends an empty stack
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetObserverEnd() : 0;
}

INT ZConsoleWnd::RequestPledgePower(INT ObjectID, INT Mode, const BYTE* Block) {
    guard(ZConsoleWnd::RequestPledgePower);
    UQ5NetworkHandler* Net = m_Engine ? GetNetworkHandler() : nullptr;
    if (!Net) return 0;
    return Net->NetRequestPledgePower(ObjectID, Mode, Block);
    unguard;
}

INT ZConsoleWnd::RequestSSQStatus(INT Page) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    Q5ParamStack Stack(ServiceParamCells);
    Stack.PushBack(Page);
    return Net->NetSSQStatus(&Stack);
}

INT ZConsoleWnd::RequestPetitionFeedback(Q5ParamStack* Stack) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net && Stack ? Net->NetPetitionFeedback(Stack) : 0;
}

INT ZConsoleWnd::SendFriendMessage(const TCHAR* Name, const TCHAR* Text) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetSendFriendMessage(Name ? Name : TEXT(""), Text ? Text : TEXT("")) : 0;
}

INT ZConsoleWnd::ReportMessengerMessage(const TCHAR* Account, const TCHAR* Text, INT bReceived) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetReportMessengerMessage(Account ? Account : TEXT(""), Text ? Text : TEXT(""), bReceived) : 0;
}

// ---- Relays to the scripts -----------------------------------------------------------------

void ZConsoleWnd::SetJoyPadEx1On(INT bOn) {
    guard(ZConsoleWnd::SetJoyPadEx1On);
    ExecuteUIEvent((BYTE)bOn ? ServiceUIEventJoyPad1On : ServiceUIEventJoyPad1Off, FString());
    unguard;
}

void ZConsoleWnd::SetJoyPadEx2On(INT bOn) {
    guard(ZConsoleWnd::SetJoyPadEx2On);
    ExecuteUIEvent((BYTE)bOn ? ServiceUIEventJoyPad2On : ServiceUIEventJoyPad2Off, FString());
    unguard;
}

void ZConsoleWnd::ExecuteUIEvent22(Q5ParamStack* Stack) { ExecuteUIEventWithStack(ServiceUIEvent22, Stack); }

void ZConsoleWnd::ExecuteUIEvent5(INT Value1, INT Value2, INT Value3, double Value4) {
    guard(ZConsoleWnd::ExecuteUIEvent5);
    if (!GIsUseXMLUI) return;
    Q5ParamStack Stack(ServiceParamCells);
    Stack.PushBack(Value1);
    Stack.PushBack(Value2);
    Stack.PushBack(Value3);
    // The fourth value goes as a pointer to it as a 32-bit float: the scripts hear the event
    // while this call runs, and the value lives as long.
    FLOAT Fourth = (FLOAT)Value4;
    Stack.PushBack((void*)&Fourth);
    ExecuteUIEventWithStack(ServiceUIEvent5, &Stack);
    unguard;
}
