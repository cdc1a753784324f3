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
#include "ZConsole.h"
#include "ZConsoleGMViews.h"
#include "ZConsoleMapViews.h"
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

// The quest journal is the main window's quest page (ZConsoleQuestJournal, found by the page
// the script placed) and the quest list information window a row of the in-game root
// (ZConsoleQuestList); the game master's quest view is the row CWND_GMQuest (a journal of its
// own, ZConsoleQuestJournal, that also takes the held item pairs, ZConsoleGMQuestView).

void ZConsoleWnd::EndQuestList() {
    guard(ZConsoleWnd::EndQuestList);
    // Console-only runs, Thai HTML mode and runs without the XML UI keep no journal.
    if (GIsOnlyQ5Console || GQ5ThaiHtmlMode || !GIsUseXMLUI) return;
    ZConsoleQuestJournal* Journal = GetQuestJournal();
    ZCWnd* JournalWnd = dynamic_cast<ZCWnd*>(Journal);
    if (!Journal || !JournalWnd || !JournalWnd->IsShowWindow()) return;
    // Rebuilt whole: the handler hands the list it holds back through AddQuestID, then the
    // quest the tree remembers is opened again.
    JournalWnd->Clear();
    Journal->BeginRefresh();
    if (UQ5NetworkHandler* Net = GetNetworkHandler()) Net->NetListQuests();
    Journal->ReselectRememberedQuest();
    unguard;
}

void ZConsoleWnd::AddQuestID(INT QuestID, INT State) {
    guard(ZConsoleWnd::AddQuestID);
    // Only quests of the game data's table reach the journal, and only with the XML UI.
    if (!GIsUseXMLUI || !GQ5GameData.FindQuest(QuestID)) return;
    if (ZConsoleQuestJournal* Journal = GetQuestJournal()) Journal->AddQuest(QuestID, State);
    unguard;
}

namespace {

template <class View> View* LookupGMQuestView(ZConsoleWnd* Console) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<View*>(Root->GetWnd(CWND_GMQuest)) : nullptr;
}

}  // namespace

void ZConsoleWnd::ReceiveQuestList() {
    guard(ZConsoleWnd::ReceiveQuestList);
    if (ZConsoleQuestJournal* View = LookupGMQuestView<ZConsoleQuestJournal>(this)) View->BeginRefresh();
    unguard;
}

void ZConsoleWnd::AddGMQuestID(INT QuestID, INT State) {
    guard(ZConsoleWnd::AddGMQuestID);
    if (!GQ5GameData.FindQuest(QuestID)) return;
    if (ZConsoleQuestJournal* View = LookupGMQuestView<ZConsoleQuestJournal>(this)) View->AddQuest(QuestID, State);
    unguard;
}

void ZConsoleWnd::AddGMQuestPair(INT ItemClassID, INT Count) {
    guard(ZConsoleWnd::AddGMQuestPair);
    if (ZConsoleGMQuestView* View = LookupGMQuestView<ZConsoleGMQuestView>(this)) View->AddQuestItem(ItemClassID, Count);
    unguard;
}

void ZConsoleWnd::ShowQuestListInfoWnd(INT Value) {
    guard(ZConsoleWnd::ShowQuestListInfoWnd);
    (void)Value;
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(CWND_QuestList) : nullptr;
    ZConsoleQuestList* List = dynamic_cast<ZConsoleQuestList*>(Wnd);
    if (!List) return;
    List->RefillQuestList();
    Wnd->ShowWindow();
    unguard;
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
    APawn* Pawn = Cast<APawn>(Target);
    if (!Pawn) return nullptr;
    if (Flag != 1) return Pawn;
    // Flag 1: only a pawn whose character the handler knows and has not marked.
    User* Record = GetUserByID(Pawn->ObjectID);
    return Record && Record->Marked == 0 ? Pawn : nullptr;
}

AQ5Pickup* ZConsoleWnd::GetTargetedPickup() {
    UObject* Target = m_Engine && m_Engine->Client ? m_Engine->Client->TargetedActor : nullptr;
    return Cast<AQ5Pickup>(Target);
}
