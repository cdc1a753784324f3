// Invitations and requests from the server that the player answers in a general dialog:
// each becomes a question (dialog id, system-message template, names as its parameters,
// usually a time bar), and the dialog's buttons send the answer later by dialog id. When the
// question cannot be asked (an inviter the client does not know, a missing name) the refusal
// goes out at once, so the server is never left waiting on a dialog nobody sees.
#include "ZConsoleWindow.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

namespace {

// Every refusal stack has room for ten values, as the network handler's answers expect.
constexpr INT QuestionsRefusalCells = 10;

// The party invitation's text by looting kind (0 to 4).
constexpr INT QuestionsPartyLootingMsgs[] = {572, 573, 967, 968, 969};

// The clan invitation's text by the kind of unit the player is invited into.
constexpr INT QuestionsPledgeUnitMain = 0;        // the clan itself: inviter and clan name
constexpr INT QuestionsPledgeUnitAcademy = -1;    // the unit name is read but not shown
constexpr INT QuestionsPledgeMsgMain = 67;
constexpr INT QuestionsPledgeMsgGuard = 1837;     // unit types 100 and 200
constexpr INT QuestionsPledgeMsgAcademy = 1768;
constexpr INT QuestionsPledgeMsgOther = 1769;

// The quit question's UI event and the windows that go before it is asked.
constexpr INT QuestionsQuitUIEvent = 16;
constexpr INT QuestionsQuitDialog = 28;
constexpr INT QuestionsQuitMsg = 1337;
constexpr INT QuestionsMenuNoticeDialog = 80;
constexpr INT QuestionsQuitHiddenWnds[] = {CWND_Chat, CWND_Menu, CWND_Radar, CWND_Observer, CWND_ZoneTitle};

// A string cell read as a name: an empty cell is how a missing name travels.
const TCHAR* QuestionsNameOrNull(const FString& Name) { return Name.Len() ? *Name : nullptr; }

}  // namespace

// ---- Building and refusing ---------------------------------------------------------------

void ZConsoleWnd::AskQuestion(INT DialogID, INT SystemMsg, const TCHAR* Param1, const TCHAR* Param2,
                              const TCHAR* Param3, const TCHAR* ReservedName, INT bTimeBar) {
    guard(ZConsoleWnd::AskQuestion);
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.UseFirstDialog = 0;
    Info.EditMode = 0;
    Info.SetSystemMessage(SystemMsg);
    Info.SetMessageParams(Param1, Param2, Param3);
    if (ReservedName) Info.SetReservedName(ReservedName);
    Info.UseTimeBar = bTimeBar ? 1 : 0;
    ShowDialogBox(Info);
    unguard;
}

const TCHAR* ZConsoleWnd::GetQuestionNameOfID(INT ObjectID) {
    User* Record = GetUserByID(ObjectID);
    return Record ? Record->GetName() : nullptr;
}

INT ZConsoleWnd::GetJoinPartyMessage(INT LootingKind) {
    // A looting kind this client does not know still gets a question the player can read:
    // the text of the first kind rather than an empty dialog.
    if (LootingKind < 0 || LootingKind >= (INT)ARRAY_COUNT(QuestionsPartyLootingMsgs)) LootingKind = 0;
    return QuestionsPartyLootingMsgs[LootingKind];
}

INT ZConsoleWnd::GetJoinPledgeMessage(INT UnitType) {
    switch (UnitType) {
        case QuestionsPledgeUnitMain: return QuestionsPledgeMsgMain;
        case 100:
        case 200: return QuestionsPledgeMsgGuard;
        case QuestionsPledgeUnitAcademy: return QuestionsPledgeMsgAcademy;
        default: return QuestionsPledgeMsgOther;
    }
}

// ---- The questions -----------------------------------------------------------------------

void ZConsoleWnd::AskDialog7Event(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AskDialog7Event);
    if (!Stack) return;
    const INT InviterID = Stack->Top();
    if (const TCHAR* Name = GetQuestionNameOfID(InviterID)) {
        AskQuestion(7, 100, Name, nullptr, nullptr, nullptr, 1);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(0);
    RequestDialog7Answer(&Refusal);
    unguard;
}

void ZConsoleWnd::AskJoinPartyEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AskJoinPartyEvent);
    if (!Stack) return;
    const FString Inviter = Stack->TopString();
    const INT LootingKind = Stack->Top();
    if (!Inviter.Len()) {
        Q5ParamStack Refusal(QuestionsRefusalCells);
        Refusal.PushBack(0);
        RequestAnswerJoinParty(&Refusal);
        return;
    }
    ZCDialogBoxInfo Info;
    Info.DialogID = 10;
    Info.UseFirstDialog = 0;
    Info.EditMode = 0;
    // The game data's text goes in as it stands; its "$" and "%" marks are filled by the
    // dialog's own template filling with the inviter's name.
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(GetJoinPartyMessage(LootingKind));
    Info.SetMessage(Msg ? *Msg->Text : nullptr);
    Info.SetMessageParams(*Inviter, nullptr, nullptr);
    Info.UseTimeBar = 1;
    ShowDialogBox(Info);
    unguard;
}

void ZConsoleWnd::ReceiveAskJoinPledge(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveAskJoinPledge);
    if (!Stack) return;
    const INT InviterID = Stack->Top();
    const FString PledgeName = Stack->TopString();
    const INT UnitType = Stack->Top();
    // The clan itself comes without a unit name: a fourth value is read only for a unit.
    const FString UnitName = UnitType != QuestionsPledgeUnitMain ? Stack->TopString() : FString();
    if (const TCHAR* Name = GetQuestionNameOfID(InviterID)) {
        const bool bShowUnit = UnitType != QuestionsPledgeUnitMain && UnitType != QuestionsPledgeUnitAcademy;
        AskQuestion(14, GetJoinPledgeMessage(UnitType), Name, *PledgeName, bShowUnit ? *UnitName : nullptr, nullptr, 1);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(0);
    RequestAnswerJoinPledge(&Refusal);
    unguard;
}

void ZConsoleWnd::AskStartPledgeWarEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AskStartPledgeWarEvent);
    if (!Stack) return;
    const FString First = Stack->TopString();
    const FString Second = Stack->TopString();
    if (First.Len() && Second.Len()) {
        AskQuestion(19, 207, *First, *Second, nullptr, *Second, 1);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(Second);
    Refusal.PushBack(0);
    RequestReplyStartPledgeWar(&Refusal);
    unguard;
}

void ZConsoleWnd::AskStopPledgeWarEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AskStopPledgeWarEvent);
    if (!Stack) return;
    const FString First = Stack->TopString();
    const FString Second = Stack->TopString();
    if (First.Len() && Second.Len()) {
        AskQuestion(21, 255, *First, nullptr, nullptr, *Second, 1);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(Second);
    Refusal.PushBack(0);
    RequestReplyStopPledgeWar(&Refusal);
    unguard;
}

void ZConsoleWnd::AskJoinAllyEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AskJoinAllyEvent);
    if (!Stack) return;
    const INT InviterID = Stack->Top();
    const FString First = Stack->TopString();
    Stack->SetReadIndex(Stack->GetReadIndex() + 1);  // a value the question does not use
    const FString Second = Stack->TopString();
    if (GetQuestionNameOfID(InviterID)) {
        AskQuestion(51, 527, QuestionsNameOrNull(First), QuestionsNameOrNull(Second), nullptr, nullptr, 1);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(0);
    RequestAnswerJoinAlly(&Refusal);
    unguard;
}

void ZConsoleWnd::AskDialog52Event(const TCHAR* Text, const TCHAR* Name) {
    guard(ZConsoleWnd::AskDialog52Event);
    if (Text && *Text && Name && *Name) {
        AskQuestion(52, 665, Text, Name, nullptr, Name, 1);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(Name);
    Refusal.PushBack(-1);
    RequestDialog52Answer(&Refusal);
    unguard;
}

void ZConsoleWnd::AskDialog53Event(const TCHAR* Text, const TCHAR* Name) {
    guard(ZConsoleWnd::AskDialog53Event);
    if (Text && *Text && Name && *Name) {
        AskQuestion(53, 666, Text, Name, nullptr, Name, 0);
        return;
    }
    Q5ParamStack Refusal(QuestionsRefusalCells);
    Refusal.PushBack(Name);
    Refusal.PushBack(-1);
    RequestDialog53Answer(&Refusal);
    unguard;
}

void ZConsoleWnd::AskDialog59Event(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AskDialog59Event);
    if (!Stack) return;
    const FString Name = Stack->TopString();
    AskQuestion(59, 516, QuestionsNameOrNull(Name), nullptr, nullptr, nullptr, 1);
    unguard;
}

void ZConsoleWnd::OnExAskJoinMPCC(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnExAskJoinMPCC);
    if (!Stack) return;
    const FString Name = Stack->TopString();
    // The command channel expects no refusal: without a name nothing happens.
    if (Name.Len()) AskQuestion(82, 1529, *Name, nullptr, nullptr, nullptr, 1);
    unguard;
}

void ZConsoleWnd::OnExAskJoinPartyRoom(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnExAskJoinPartyRoom);
    if (!Stack) return;
    const FString Name = Stack->TopString();
    if (Name.Len()) AskQuestion(89, 1727, *Name, nullptr, nullptr, nullptr, 1);
    unguard;
}

// ---- The system menu's dialogs -------------------------------------------------------------

void ZConsoleWnd::AskQuitEvent() {
    guard(ZConsoleWnd::AskQuitEvent);
    ExecuteUIEvent(QuestionsQuitUIEvent);
    // The game's own windows go before the question, so the player sees the question alone.
    ZCConsole* Root = GetInGameConsole();
    if (Root)
        for (INT Id : QuestionsQuitHiddenWnds)
            if (ZCWnd* Wnd = Root->GetWnd(Id)) Wnd->HideWindow();
    ZCDialogBoxInfo Info;
    Info.DialogID = QuestionsQuitDialog;
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetSystemMessage(QuestionsQuitMsg);
    ZCWnd* Menu = Root ? Root->GetWnd(CWND_SystemMenu) : nullptr;
    Info.OwnerHandle = Menu ? Menu->GetHandle() : nullptr;
    ShowDialogBox(Info);
    unguard;
}

void ZConsoleWnd::ShowMenuNoticeEvent(const TCHAR* Text) {
    guard(ZConsoleWnd::ShowMenuNoticeEvent);
    ZCDialogBoxInfo Info;
    Info.DialogID = QuestionsMenuNoticeDialog;
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetMessage(Text);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Menu = Root ? Root->GetWnd(CWND_SystemMenu) : nullptr;
    Info.OwnerHandle = Menu ? Menu->GetHandle() : nullptr;
    ShowDialogBox(Info);
    unguard;
}
