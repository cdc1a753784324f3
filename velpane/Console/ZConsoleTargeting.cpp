// The console window's targeting requests: target the player's own character, an object by
// id or at a place, the nearest or next object, a party member's or the target's own target,
// and attack. Each ends in the network handler's target request (NetTarget) or attack request
// (NetAttack) with the object id, a place and the Shift state. Callers: shortcut commands,
// actions, numbered chat commands, the status windows, the scripts and the engine's targeting
// keys (SelectTargetByKind). Also here: the level difference the server sends for a new target.
//
// RequestAttack, case by case:
//
//   engine target pending   force flag or PK mode   request sent
//   yes                     any                     none (and the landmark stays)
//   no                      either set              NetAttack(id, x, y, z, shift)
//   no                      neither                 NetTarget(id, x, y, z, shift & 0xFF)
//
// where shift is 1 while Shift is held, else the caller's default.
#include "Engine.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "VirtualKeys.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

// The live pawn that shows the object, null when the object has none.
APawn* TargetingPawnOfObject(INT ObjectID) {
    if (ObjectID == 0) return nullptr;
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Obj = UObject::GetIndexedObject(i);
        if (Obj && Obj->IsA(APawn::StaticClass()) && static_cast<APawn*>(Obj)->ObjectID == ObjectID)
            return static_cast<APawn*>(Obj);
    }
    return nullptr;
}

}  // namespace

UBOOL ZConsoleWnd::IsShiftHeld() {
    UViewport* Viewport = m_Engine && m_Engine->Client ? m_Engine->Client->GetViewport(0) : nullptr;
    return Viewport && Viewport->Input && Viewport->Input->KeyDown(VK_SHIFT) ? 1 : 0;
}

void ZConsoleWnd::RequestSelfTarget() {
    guard(ZConsoleWnd::RequestSelfTarget);
    APawn* Pawn = GetPlayerPawn();
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Pawn || !Net) return;
    Net->NetTarget(Pawn->ObjectID, Pawn->Location.X, Pawn->Location.Y, Pawn->Location.Z, IsShiftHeld());
    unguard;
}

INT ZConsoleWnd::RequestTargetByID(INT ObjectID) {
    guard(ZConsoleWnd::RequestTargetByID);
    APawn* Pawn = GetPlayerPawn();
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Pawn || !Net) return 0;
    return Net->NetTarget(ObjectID, Pawn->Location.X, Pawn->Location.Y, Pawn->Location.Z, IsShiftHeld());
    unguard;
}

void ZConsoleWnd::TargetNearest(INT Range, INT Mode) {
    guard(ZConsoleWnd::TargetNearest);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return;
    const INT ObjectID = Net->NetFindNearestObject((FLOAT)Range, Mode);
    if (!ObjectID) return;
    FLOAT X, Y, Z;
    GetPlayerPawnPosition(X, Y, Z);
    Net->NetTarget(ObjectID, X, Y, Z, IsShiftHeld());
    unguard;
}

void ZConsoleWnd::TargetNext(INT Range, INT Mode) {
    guard(ZConsoleWnd::TargetNext);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return;
    const INT ObjectID = Net->NetFindNextObject((FLOAT)Range, Mode);
    if (!TargetingPawnOfObject(ObjectID)) return;
    // Until the server answered, an attack would go to the old target.
    if (m_Engine) m_Engine->bPendingTarget = 1;
    FLOAT X, Y, Z;
    GetPlayerPawnPosition(X, Y, Z);
    Net->NetTarget(ObjectID, X, Y, Z, IsShiftHeld());
    unguard;
}

INT ZConsoleWnd::TargetWhatPawnTargets(APawn* Pawn) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Pawn || !Pawn->TargetID) return 0;
    INT TargetID = 0;
    if (User* Character = GetUserByID(Pawn->TargetID)) TargetID = Character->ID;
    else if (FQ5WorldObject* Object = Net->NetGetObjectByID(Pawn->TargetID)) TargetID = Object->ID;
    if (!TargetID) return 0;
    FLOAT X, Y, Z;
    GetPlayerPawnPosition(X, Y, Z);
    return Net->NetTarget(TargetID, X, Y, Z, IsShiftHeld());
}

void ZConsoleWnd::AssistPartyMember(INT MemberID) {
    guard(ZConsoleWnd::AssistPartyMember);
    User* Member = GetUserByID(MemberID);
    TargetWhatPawnTargets(GetLivePawn(Member));
    unguard;
}

INT ZConsoleWnd::AssistTarget() {
    guard(ZConsoleWnd::AssistTarget);
    User* Target = GetSelectedActor();
    return TargetWhatPawnTargets(GetLivePawn(Target));
    unguard;
}

void ZConsoleWnd::SelectTargetByKind(INT Kind) {
    guard(ZConsoleWnd::SelectTargetByKind);
    switch (Kind) {
    case TARGETKIND_Next: {
        const INT Current = GetSelectedCreatureID();
        TargetNext(TARGET_KEY_RANGE, Current ? Current : -1);
        break;
    }
    case TARGETKIND_Nearest: TargetNearest(TARGET_KEY_RANGE, -1); break;
    case TARGETKIND_Assist: AssistTarget(); break;
    default: break;
    }
    unguard;
}

void ZConsoleWnd::RequestTargetAt(INT ObjectID, FLOAT X, FLOAT Y, FLOAT Z) {
    guard(ZConsoleWnd::RequestTargetAt);
    if (UQ5NetworkHandler* Net = GetNetworkHandler()) Net->NetTarget(ObjectID, X, Y, Z, IsShiftHeld());
    unguard;
}

void ZConsoleWnd::RequestAttack(INT ObjectID, FLOAT X, FLOAT Y, FLOAT Z, INT bForce, INT ShiftDefault) {
    guard(ZConsoleWnd::RequestAttack);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || (m_Engine && m_Engine->bPendingTarget)) return;
    if (const INT PK = IsPKMode()) bForce = PK;
    const INT Shift = IsShiftHeld() ? 1 : ShiftDefault;
    if (bForce) Net->NetAttack(ObjectID, X, Y, Z, Shift);
    else Net->NetTarget(ObjectID, X, Y, Z, Shift & 0xFF);
    // The attack replaces any walk the player ordered: its marker goes.
    if (m_Engine && m_Engine->LandMark) m_Engine->LandMark->DeleteLandMark(0);
    unguard;
}

// ---- The new target's level difference ----------------------------------------------------

void ZConsoleWnd::ReceiveTargetLevelDiff(INT LevelDiff) {
    guard(ZConsoleWnd::ReceiveTargetLevelDiff);
    ZCConsole* Root = GetInGameConsole();
    if (!Root) return;
    if (ZConsoleTargetStatus* Status = dynamic_cast<ZConsoleTargetStatus*>(Root->GetWnd(CWND_TargetStatus)))
        Status->SetLevelDiff(LevelDiff);
    // A game master who selects a player has the name ready in the panel.
    User* Target = GetSelectedActor();
    ZCWnd* Panel = Root->GetWnd(CWND_GM);
    if (Target && !Target->IsNonPlayer() && Panel && Panel->IsShowWindow())
        if (ZConsoleGMPanel* GM = dynamic_cast<ZConsoleGMPanel*>(Panel)) GM->SetNameBoxText(Target->GetName());
    NotifyEventMatchTargetChanged();
    unguard;
}

APawn* ZConsoleWnd::GetLivePawn(const User* Character) {
    if (!Character || !Character->Pawn) return nullptr;
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Obj = UObject::GetIndexedObject(i);
        if (Obj == Character->Pawn) return Obj->IsA(APawn::StaticClass()) ? static_cast<APawn*>(Obj) : nullptr;
    }
    return nullptr;
}

UBOOL ZConsoleWnd::IsPlayerDropBlocked() {
    APawn* Pawn = GetLivePawn(GetPlayerInfo());
    return Pawn && (Pawn->PawnFlags & PAWNF_DropBlocked) ? 1 : 0;
}
