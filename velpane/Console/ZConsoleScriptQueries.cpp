// What the script's query and command natives (UUIScript) ask of the console window: the
// network handler's character records and party map, the bounded system-message filler and
// the XML UI's reload request.
#include <iterator>

#include "UnNetwork.h"
#include "XMLUIManager.h"
#include "ZConsoleWindow.h"

namespace {

// The message buffer the script's filled system messages are written into.
constexpr INT ConsoleScriptMsgUnits = 4096;

}  // namespace

User* ZConsoleWnd::GetPlayerUserRecord() {
    // The network handler keeps no record of the player's own character yet; the scripts
    // fall back to the lobby's chosen character.
    return nullptr;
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
