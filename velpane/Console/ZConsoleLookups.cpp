// The console window's look-ups for the windows and scripts: quests, zones, castles and
// skills from the game data; characters, clans, crests, pets and world objects from the
// network handler, which keeps the world's records; the targeted pawn or item. And the
// server's quest-list events, which feed windows of the status and GM areas.
#include "Engine.h"
#include "EngineGlobals.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZConsoleWindow.h"

// ---- Quests ------------------------------------------------------------------------------

INT ZConsoleWnd::IsShowableJournalQuest(INT QuestID, INT Level) {
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level);
    return Q && Q->bShowJournal ? 1 : 0;
}

INT ZConsoleWnd::IsShowableItemNumQuest(INT QuestID, INT Level) {
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level);
    return Q && Q->bShowItemNum ? 1 : 0;
}

const TCHAR* ZConsoleWnd::GetQuestName(INT QuestID) {
    const FQ5QuestData* Q = GQ5GameData.FindQuest(QuestID);
    return Q ? *Q->Name : nullptr;
}

const TCHAR* ZConsoleWnd::GetQuestDescrition(INT QuestID, INT Level) {
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level);
    return Q ? *Q->Description : nullptr;
}

// The quest journal (ZCQuestGaraTreeWnd), the game master's quest view (ZCGMQuestWnd) and
// the quest list information window (ZCQuestListInfoWnd) are windows of the in-game root
// window's set, which the console does not build: the console holds none of them, so each
// event makes its checks and ends where it would hand over to its window.

void ZConsoleWnd::EndQuestList() {
    // Console-only runs, Thai HTML mode and runs without the XML UI keep no journal.
    if (GIsOnlyQ5Console || GQ5ThaiHtmlMode || !GIsUseXMLUI) return;
    // A shown journal would be cleared, refilled through NetListQuests (each quest comes
    // back through AddQuestID) and would select its remembered entry again. There is no
    // journal window.
}

void ZConsoleWnd::AddQuestID(INT QuestID, INT State) {
    (void)State;
    // Only quests of the game data's table reach the journal, and only with the XML UI.
    if (!GIsUseXMLUI || !GQ5GameData.FindQuest(QuestID)) return;
    // The journal would add (QuestID, State); there is no journal window.
}

void ZConsoleWnd::ReceiveQuestList() {
    // The game master's quest view would begin a new list; there is no such window.
}

void ZConsoleWnd::AddGMQuestID(INT QuestID, INT State) {
    (void)State;
    if (!GQ5GameData.FindQuest(QuestID)) return;
    // The game master's quest view would add (QuestID, State); there is no such window.
}

void ZConsoleWnd::AddGMQuestPair(INT QuestID, INT State) {
    (void)QuestID, (void)State;
    // Appended to the game master's quest view's list; there is no such window.
}

void ZConsoleWnd::ShowQuestListInfoWnd(INT Value) {
    (void)Value;
    // The information window would be refilled with the level-1 entries of the quest table
    // and shown; there is no such window.
}

// ---- Zones and castles -------------------------------------------------------------------

const TCHAR* ZConsoleWnd::GetCurrentZoneName() { return GQ5GameData.GetCurrentZoneName(); }
INT ZConsoleWnd::GetCurrentZoneID() { return GQ5GameData.GetCurrentZoneID(); }
INT ZConsoleWnd::GetZoneID(FLOAT X, FLOAT Y, FLOAT Z) { return GQ5GameData.GetZoneID(X, Y, Z); }

const TCHAR* ZConsoleWnd::GetCastleName(INT CastleID) {
    const FQ5CastleData* C = GQ5GameData.GetCastleData(CastleID);
    return C ? *C->Name : nullptr;
}

const TCHAR* ZConsoleWnd::GetCastleText2(INT CastleID) {
    const FQ5CastleData* C = GQ5GameData.GetCastleData(CastleID);
    return C ? *C->Text2 : nullptr;
}

const TCHAR* ZConsoleWnd::GetCastleText3(INT CastleID) {
    const FQ5CastleData* C = GQ5GameData.GetCastleData(CastleID);
    return C ? *C->Text3 : nullptr;
}

// ---- Skills ------------------------------------------------------------------------------

const TCHAR* ZConsoleWnd::GetMSIconName(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D && D->IconName.Len() ? *D->IconName : nullptr;
}

INT ZConsoleWnd::IsMSToggle(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D && D->OperateKind == MSOK_Toggle ? 1 : 0;
}

// ---- Records of the network handler ------------------------------------------------------

FQ5PetInfo* ZConsoleWnd::GetPetInfo(FQ5PetInfo* Info) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetPetInfo(Info) : nullptr;
}

User* ZConsoleWnd::GetUserByName(const TCHAR* Name) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net && Name ? Net->NetGetUserByName(Name) : nullptr;
}

User* ZConsoleWnd::GetUserByID(INT ObjectID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetUserByID(ObjectID) : nullptr;
}

FQ5WorldObject* ZConsoleWnd::GetStaticObjectByID(INT ObjectID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetStaticObjectByID(ObjectID) : nullptr;
}

FQ5WorldObject* ZConsoleWnd::GetGroundItemByID(INT ObjectID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetGroundItemByID(ObjectID) : nullptr;
}

FQ5PledgeInfo* ZConsoleWnd::GetEnginePledgeByID(INT PledgeID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetPledgeByID(PledgeID) : nullptr;
}

UTexture* ZConsoleWnd::GetPledgeCrestTextureByID(INT CrestID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetPledgeCrestTextureByID(CrestID) : nullptr;
}

UTexture* ZConsoleWnd::GetAllyCrestTextureByID(INT CrestID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetAllyCrestTextureByID(CrestID) : nullptr;
}

UTexture* ZConsoleWnd::GetPledgeCrestTexture(INT PledgeID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetPledgeCrestTexture(PledgeID) : nullptr;
}

UTexture* ZConsoleWnd::GetAllyCrestTexture(INT PledgeID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetAllyCrestTexture(PledgeID) : nullptr;
}

// ---- Targets -----------------------------------------------------------------------------

APawn* ZConsoleWnd::GetTargetedActor(INT Flag) {
    UObject* Target = m_Engine && m_Engine->Client ? m_Engine->Client->TargetedActor : nullptr;
    if (!Target || !Target->IsA(APawn::StaticClass())) return nullptr;
    APawn* Pawn = (APawn*)Target;
    if (Flag != 1) return Pawn;
    // Flag 1: only a pawn whose character the handler knows and has not marked.
    User* Record = GetUserByID(Pawn->ObjectID);
    return Record && Record->Marked == 0 ? Pawn : nullptr;
}

AQ5Pickup* ZConsoleWnd::GetTargetedPickup() {
    UObject* Target = m_Engine && m_Engine->Client ? m_Engine->Client->TargetedActor : nullptr;
    return Target && Target->IsA(AQ5Pickup::StaticClass()) ? (AQ5Pickup*)Target : nullptr;
}
