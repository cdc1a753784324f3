// What the script's query and command natives (UUIScript) ask of the console window: the
// network handler's character records and party map, the bounded system-message filler and
// the XML UI's reload request.
#include <iterator>

#include "UnActor.h"
#include "UnNetwork.h"
#include "XMLUIManager.h"
#include "ZConsoleWindow.h"

namespace {

// The message buffer the script's filled system messages are written into.
constexpr INT ConsoleScriptMsgUnits = 4096;

}  // namespace

namespace {

// The pawn of the first viewport's player controller, null in the lobby.
APawn* ConsoleScriptPlayerPawn(UObject* Controller) {
    if (!Controller || !Controller->IsA(APlayerController::StaticClass())) return nullptr;
    return ((APlayerController*)Controller)->Pawn;
}

}  // namespace

User* ZConsoleWnd::GetPlayerUserRecord() {
    APawn* Pawn = ConsoleScriptPlayerPawn(GetPlayerController());
    return Pawn ? GetUserByID(Pawn->ObjectID) : nullptr;
}

UBOOL ZConsoleWnd::GetPlayerPawnLocation(FLOAT& X, FLOAT& Y, FLOAT& Z) {
    APawn* Pawn = ConsoleScriptPlayerPawn(GetPlayerController());
    if (!Pawn) return 0;
    X = Pawn->Location.X;
    Y = Pawn->Location.Y;
    Z = Pawn->Location.Z;
    return 1;
}

UBOOL ZConsoleWnd::GetPledgeMarkIDs(INT PledgeID, INT& CrestID, INT& EmblemID) {
    FQ5PledgeInfo* Pledge = GetEnginePledgeByID(PledgeID);
    if (!Pledge) return 0;
    CrestID = Pledge->CrestID;
    EmblemID = Pledge->EmblemID;
    return 1;
}

INT ZConsoleWnd::GetPartyMemberCount() {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? (INT)Net->PartyMembers.size() : 0;
}

UBOOL ZConsoleWnd::GetPartyMemberPosition(INT Index, FLOAT& X, FLOAT& Y, FLOAT& Z) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || Index < 0 || Index >= (INT)Net->PartyMembers.size()) return 0;
    auto It = Net->PartyMembers.begin();
    std::advance(It, Index);
    X = It->second.X;
    Y = It->second.Y;
    Z = It->second.Z;
    return 1;
}

FString ZConsoleWnd::FillSystemMsg(const FString& Template, const FString& Param1, const FString& Param2) {
    TArray<TCHAR> Buffer;
    Buffer.AddZeroed(ConsoleScriptMsgUnits);
    MakeFullSystemMsg(&Buffer(0), ConsoleScriptMsgUnits, *Template, *Param1, *Param2);
    return FString(&Buffer(0));
}

void ZConsoleWnd::RequestReloadUI() {
    if (m_pXMLUIManager) m_pXMLUIManager->RegReloadUI();
}

INT ZConsoleWnd::ExecuteUIEventWithStack(INT Id, Q5ParamStack* Stack) {
    return m_pXMLUIManager ? m_pXMLUIManager->ExecuteUIEvent(Id, Stack) : 0;
}
