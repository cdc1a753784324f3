// The console window's party data: the party events from the server, kept in the data
// manager (ZDataManager.h), and the questions the windows ask of it (membership, active
// buffs, the guide arrow's target). Sibling files: ZConsoleUIEventRelays.cpp (requests and UI-event
// relays), ZConsoleTargeting.cpp (targeting requests).
//
// The party member stacks, values in push order (position 1 first):
//
//   position   add event (14 values)        update event (10 values)
//   1          -                            creature id
//   2          creature id                  member name
//   4          member name                  -
//   5, 6       current and maximum HP       -
//   7, 8       current and maximum MP       -
//   9, 10      current and maximum CP       gauge values
//   11         level                        -
//   12         class id                     -
//
// The party window reads the same stack again itself, so each event rewinds it after its own
// reads.
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleStatusViews.h"
#include "ZConsoleWindow.h"
#include "ZDataManager.h"
#include "ZItem.h"

namespace {

// Positions (1-based) of the add event's values.
enum EPartyAddPos {
    PARTYADD_CreatureID = 2,
    PARTYADD_Name = 4,
    PARTYADD_CurHP = 5,
    PARTYADD_MaxHP = 6,
    PARTYADD_CurMP = 7,
    PARTYADD_MaxMP = 8,
    PARTYADD_CurCP = 9,
    PARTYADD_MaxCP = 10,
    PARTYADD_Level = 11,
    PARTYADD_ClassID = 12,
};
// ... of the update event's ...
enum EPartyUpdatePos {
    PARTYUPD_CreatureID = 1,
    PARTYUPD_Name = 2,
};
// ... and of the leave event's (the second value is the party window's member key: the
// member's name).
enum EPartyDeletePos {
    PARTYDEL_CreatureID = 1,
    PARTYDEL_Name = 2,
};

// The integer at a 1-based position; 0 when the stack has no integer there. Checking the
// kind first keeps a short or odd stack from raising the stack's error flag, which the party
// window would meet when it reads the stack after us.
INT PartyStackInt(Q5ParamStack* Stack, INT Position) {
    if (Stack->GetKind(Position - 1) != PK_Int) return 0;
    Stack->SetReadIndex(Position - 1);
    return Stack->Top();
}

FString PartyStackString(Q5ParamStack* Stack, INT Position) {
    if (Stack->GetKind(Position - 1) != PK_String) return FString();
    Stack->SetReadIndex(Position - 1);
    return Stack->TopString();
}

ZConsolePartyView* PartyWindowOf(ZConsoleWnd* Console) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<ZConsolePartyView*>(Root->GetWnd(CWND_Party)) : nullptr;
}

}  // namespace

// ---- Party events ----------------------------------------------------------------------------

void ZConsoleWnd::ReadPartyAddStack(Q5ParamStack* Stack, ZCPartyMemberInfo& Out) {
    Out.Init();
    if (!Stack) return;
    Out.SetName(PartyStackString(Stack, PARTYADD_Name));
    Out.SetCreatureID(PartyStackInt(Stack, PARTYADD_CreatureID));
    // Each of the stack's three gauge pairs fills its own pair of the record.
    Out.SetCurHP(PartyStackInt(Stack, PARTYADD_CurHP));
    Out.SetMaxHP(PartyStackInt(Stack, PARTYADD_MaxHP));
    Out.SetCurMP(PartyStackInt(Stack, PARTYADD_CurMP));
    Out.SetMaxMP(PartyStackInt(Stack, PARTYADD_MaxMP));
    Out.SetCurCP(PartyStackInt(Stack, PARTYADD_CurCP));
    Out.SetMaxCP(PartyStackInt(Stack, PARTYADD_MaxCP));
    Out.SetLevel(PartyStackInt(Stack, PARTYADD_Level));
    Out.SetClassID(PartyStackInt(Stack, PARTYADD_ClassID));
}

void ZConsoleWnd::PartyAddMemberPacket(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::PartyAddMemberPacket);
    if (!Stack) return;
    ZCPartyMemberInfo Info;
    ReadPartyAddStack(Stack, Info);
    // A refusal here (a listed id, a full party) does not stop the event: the party window
    // keeps its own list and still takes the member.
    if (m_pDataManager) m_pDataManager->AddPartyMember(Info);
    Stack->Restart();
    if (ZConsolePartyView* Party = PartyWindowOf(this)) Party->AddMember(Stack);
    EnablePartyChat(1);
    unguard;
}

void ZConsoleWnd::PartyUpdateMemberPacket(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::PartyUpdateMemberPacket);
    if (!Stack) return;
    ZCPartyMemberInfo Info;
    Info.SetCreatureID(PartyStackInt(Stack, PARTYUPD_CreatureID));
    Info.SetName(PartyStackString(Stack, PARTYUPD_Name));
    if (m_pDataManager) m_pDataManager->AddPartyMember(Info);
    Stack->Restart();
    // The party window reads on after the creature id.
    const INT CreatureID = PartyStackInt(Stack, PARTYUPD_CreatureID);
    Stack->SetReadIndex(PARTYUPD_CreatureID);
    if (ZConsolePartyView* Party = PartyWindowOf(this)) Party->UpdateMember(CreatureID, Stack);
    unguard;
}

void ZConsoleWnd::PartyDeleteMemberPacket(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::PartyDeleteMemberPacket);
    if (!Stack) return;
    const INT CreatureID = PartyStackInt(Stack, PARTYDEL_CreatureID);
    const FString Name = PartyStackString(Stack, PARTYDEL_Name);
    if (m_pDataManager) m_pDataManager->DeletePartyMember(CreatureID);
    Stack->Restart();
    if (ZConsolePartyView* Party = PartyWindowOf(this)) Party->DeleteMember(CreatureID, *Name);
    unguard;
}

void ZConsoleWnd::PartyDeleteAllPacket(INT Unused) {
    guard(ZConsoleWnd::PartyDeleteAllPacket);
    (void)Unused;
    if (m_pDataManager) m_pDataManager->DeleteAllPartyMember();
    if (ZConsolePartyView* Party = PartyWindowOf(this)) Party->DeleteAll();
    EnablePartyChat(0);
    unguard;
}

// ---- Questions about the party and the buffs ---------------------------------------------

INT ZConsoleWnd::IsPartyMember(INT CreatureID) const {
    return m_pDataManager && m_pDataManager->IsPartyMember(CreatureID) ? 1 : 0;
}

INT ZConsoleWnd::IsBuffActive(INT SkillClassID) const {
    if (!m_pDataManager) return 0;
    for (INT i = 0; i < m_pDataManager->BuffGetCount(); i++)
        if (m_pDataManager->BuffGetClassID(i) == SkillClassID) return 1;
    return 0;
}

void ZConsoleWnd::Get3DArrowTargetPos(INT& X, INT& Y, INT& Z) const {
    X = Y = Z = 0;
    if (m_pDataManager) m_pDataManager->Get3DArrowTargetPos(X, Y, Z);
}

void ZConsoleWnd::Set3DArrowTargetPos(INT X, INT Y, INT Z) {
    if (m_pDataManager) m_pDataManager->Set3DArrowTargetPos(X, Y, Z);
}
