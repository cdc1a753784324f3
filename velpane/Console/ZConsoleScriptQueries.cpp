// What the script's query and command natives (UUIScript) ask of the console window: the
// network handler's character records and party map, the bounded system-message filler and
// the XML UI's reload request.
#include <iterator>

#include "GameData.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "XMLUIManager.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

// The message buffer the script's filled system messages are written into.
constexpr INT ConsoleScriptMsgUnits = 4096;

}  // namespace

namespace {

// The pawn of the first viewport's player controller, null in the lobby.
APawn* ConsoleScriptPlayerPawn(UObject* Controller) {
    APlayerController* PC = Cast<APlayerController>(Controller);
    return PC ? PC->Pawn : nullptr;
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

// ---- The main window's script pages ------------------------------------------------------

namespace {

struct FConsoleScriptPageRow {
    const TCHAR* Holder;
    DWORD Style;  // 2 shown; the quest page also receives the post-paint call (32)
};

const FConsoleScriptPageRow ConsoleScriptPageRows[4] = {
    {TEXT("MainWnd.WndHolder0"), 2},
    {TEXT("MainWnd.WndHolder1"), 2},
    {TEXT("MainWnd.WndHolder2"), 2},
    {TEXT("MainWnd.WndHolder4"), 34},
};

}  // namespace

ZConsoleWnd::FTabPageMaker& ZConsoleWnd::TabPageMaker(INT Page) {
    static FTabPageMaker Makers[4] = {};
    static FTabPageMaker Invalid = nullptr;
    if (Page < 0 || Page >= 4) {
        Invalid = nullptr;
        return Invalid;
    }
    return Makers[Page];
}

void ZConsoleWnd::SetTabPageWnd(INT Page, INT X, INT Y) {
    guard(ZConsoleWnd::SetTabPageWnd);
    if (Page < 0 || Page >= 4) return;
    const FConsoleScriptPageRow& Row = ConsoleScriptPageRows[Page];
    ZCWnd* Holder = FindUIControl(Row.Holder, nullptr);
    FTabPageMaker Make = TabPageMaker(Page);
    if (!Holder || !Make) return;
    ZCConsole* Root = Cast<ZCConsole>(m_pConsole);
    ZCWnd** Slots[4] = {nullptr, nullptr, nullptr, nullptr};
    if (Root) {
        Slots[0] = &Root->m_pTabStatusWnd;
        Slots[1] = &Root->m_pTabSkillWnd;
        Slots[2] = &Root->m_pTabActionWnd;
        Slots[3] = &Root->m_pTabQuestWnd;
    }
    // A page placed again replaces the one before: the old window is taken out of its
    // holder and destroyed, so it neither lingers on screen nor outlives its slot.
    if (Slots[Page] && *Slots[Page]) {
        ZCWnd* Old = *Slots[Page];
        *Slots[Page] = nullptr;
        if (ZCWnd* OldParent = Old->GetParentWnd()) OldParent->UnRegisterChildWindow(Old->GetHandle());
        delete Old;
    }
    ZCWnd* Wnd = Make();
    if (!Wnd) return;
    Wnd->SetPosition(X, Y, 256, 335, 0);
    Wnd = Holder->AdoptChildObject(Wnd, Row.Style);
    if (Wnd && Slots[Page]) *Slots[Page] = Wnd;
    unguard;
}

// ---- Zone and looting-method names -------------------------------------------------------

const TCHAR* ZConsoleWnd::GetZoneNameWithZoneID(INT ZoneID) {
    INT StringID = 0;
    if (ZoneID >= 1 && ZoneID <= 7) StringID = 1047 + ZoneID;
    else if (ZoneID >= 9 && ZoneID <= 13) StringID = 1047 + ZoneID;
    else if (ZoneID == 14) StringID = 1247;
    else if (ZoneID == 15) StringID = 1248;
    else if (ZoneID == 100) StringID = 1443;
    return StringID ? GQ5GameData.GetSystemString(StringID) : nullptr;
}

const TCHAR* ZConsoleWnd::GetLootingMethodName(INT Method) {
    static const INT StringIDs[5] = {487, 488, 798, 799, 800};
    return Method >= 0 && Method < 5 ? GQ5GameData.GetSystemString(StringIDs[Method]) : nullptr;
}
