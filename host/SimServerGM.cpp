// The simulated server's game master: an account whose character the server grants the
// builder level, and the answers to the game master's inspection views of another character.
//   gm                 scene: the player's character, Sage, enters the world as a game master
//                      (builder level 1; Alt+G shows the panel)
//   NetGMView, kind 1  the status view: the inspected character's record
//   NetGMView, kind 5  the inventory view: the paper-doll slot table, then the item list
//   NetGMView, kind 3  the skill view: the list begins, then one skill each (active, passive)
//   NetGMView, kind 4  the quest view: the quest list, then the quest items as pairs
//   NetGMView, kind 6  the warehouse view: the adena, then the stored items
// The characters the game master may inspect are the Wardens' Rowan and Mira; another name
// gets no answer (a log line). The clan view (kind 2) is answered in SimServerClan.cpp.
#include <array>
#include <utility>
#include <vector>

#include "Engine.h"
#include "ItemRecords.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

constexpr int HostGMPlayerID = 7201;
const TCHAR* const HostGMPlayerName = TEXT("Sage");
constexpr int HostGMBuilderLevel = 1;
enum { HostGMViewStatus = 1, HostGMViewSkills = 3, HostGMViewQuest = 4, HostGMViewInventory = 5, HostGMViewWarehouse = 6 };
enum { HostGMKindWeapon = 0, HostGMKindArmor = 1, HostGMKindJewel = 2, HostGMKindQuest = 3, HostGMKindOther = 5 };
constexpr int HostGMBodyRightHand = 0x80, HostGMBodyLeftHand = 0x100, HostGMBodyEarrings = 0x2 | 0x4, HostGMBodyRings = 0x10 | 0x20,
              HostGMBodyNeck = 0x8, HostGMBodyHead = 0x40, HostGMBodyChest = 0x400, HostGMBodyLegs = 0x800, HostGMBodyHands = 0x200,
              HostGMBodyFeet = 0x1000;

struct FHostGMItem {
    int ServerID, ClassID, Kind, Count, BodyPart, Equipped, Enchant;
};

// A character the game master may look at: the record the status view shows and the items.
struct FHostInspected {
    const TCHAR* Name;
    const TCHAR* Title;
    int ID, Level, ClassID;
    SQWORD Exp;
    int HP, MaxHP, MP, MaxMP, CP, MaxCP, Weight, MaxWeight, SP;
    DWORD Flags;
    int ItemLimit;
    std::vector<FHostGMItem> Items;
    // Quest id and step state; the quest items as the server pairs them (class id, count):
    // a class may come in several pairs.
    std::vector<std::pair<int, int>> Quests, QuestItems;
    int WarehouseAdena;
    std::vector<FHostGMItem> Stored;
    // Skills: kind (0 active, 1 passive), level, skill id.
    std::vector<std::array<int, 3>> Skills;
};

const FHostInspected GHostInspected[] = {
    {TEXT("Rowan"), TEXT("Warden"), 611, 38, 40, 13000000LL, 1480, 1620, 410, 560, 890, 950, 31200, 60000, 84210, UF_Noble, 80,
     {
         {9001, 101, HostGMKindWeapon, 1, HostGMBodyRightHand, 1, 3},  {9002, 115, HostGMKindArmor, 1, HostGMBodyLeftHand, 1, 0},
         {9003, 110, HostGMKindArmor, 1, HostGMBodyHead, 1, 0},        {9004, 20, HostGMKindArmor, 1, HostGMBodyChest, 1, 0},
         {9005, 113, HostGMKindArmor, 1, HostGMBodyLegs, 1, 0},        {9006, 111, HostGMKindArmor, 1, HostGMBodyHands, 1, 0},
         {9007, 112, HostGMKindArmor, 1, HostGMBodyFeet, 1, 0},        {9008, 120, HostGMKindJewel, 1, HostGMBodyEarrings, 1, 0},
         {9009, 120, HostGMKindJewel, 1, HostGMBodyEarrings, 1, 0},    {9010, 122, HostGMKindJewel, 1, HostGMBodyRings, 1, 1},
         {9011, 30, HostGMKindJewel, 1, HostGMBodyRings, 1, 0},        {9012, 121, HostGMKindJewel, 1, HostGMBodyNeck, 1, 0},
         {9020, 57, HostGMKindOther, 48210, 0, 0, 0},            {9021, 1060, HostGMKindOther, 12, 0, 0, 0},
         {9022, 130, HostGMKindOther, 5, 0, 0, 0},               {9023, 1835, HostGMKindOther, 750, 0, 0, 0},
         {9024, 131, HostGMKindOther, 2, 0, 0, 0},               {9025, 104, HostGMKindWeapon, 1, 0x4000, 0, 0},
         {9026, 140, HostGMKindOther, 10, 0, 0, 0},              {9030, 150, HostGMKindQuest, 1, 0, 0, 0},
         {9031, 152, HostGMKindQuest, 4, 0, 0, 0},
     },
     {{104, 2}, {102, 1}, {101, 2}},
     {{152, 3}, {1060, 12}, {152, 2}},
     1250400,
     {
         {9201, 102, HostGMKindWeapon, 1, 0, 0, 2},  {9202, 103, HostGMKindWeapon, 1, 0, 0, 0},
         {9203, 113, HostGMKindArmor, 1, 0, 0, 0},   {9204, 121, HostGMKindJewel, 1, 0, 0, 0},
         {9205, 130, HostGMKindOther, 40, 0, 0, 0},  {9206, 1835, HostGMKindOther, 5000, 0, 0, 0},
         {9207, 140, HostGMKindOther, 25, 0, 0, 0},  {9208, 131, HostGMKindOther, 8, 0, 0, 0},
     },
     {{0, 1, 25}, {0, 1, 26}, {0, 1, 27}, {0, 1, 28}, {0, 1, 21}, {1, 1, 20}, {1, 1, 22}, {1, 1, 23}, {1, 1, 24}}},
    {TEXT("Mira"), TEXT(""), 612, 35, 43, 10400000LL, 980, 980, 1210, 1300, 500, 610, 9000, 48000, 51000, 0, 80,
     {
         {9101, 2, HostGMKindWeapon, 1, 0x4000, 1, 0},   {9102, 20, HostGMKindArmor, 1, HostGMBodyChest, 1, 0},
         {9103, 120, HostGMKindJewel, 1, HostGMBodyEarrings, 1, 0}, {9120, 57, HostGMKindOther, 2250, 0, 0, 0},
         {9121, 1060, HostGMKindOther, 30, 0, 0, 0},
     },
     {{101, 1}},
     {},
     300,
     {{9301, 2, HostGMKindWeapon, 1, 0, 0, 0}},
     {{0, 1, 26}, {1, 1, 22}}},
};

const FHostInspected* HostInspectedByName(const FString& Name) {
    for (const FHostInspected& C : GHostInspected)
        if (Name.ExactEquals(C.Name)) return &C;
    return nullptr;
}

User HostInspectedRecord(const FHostInspected& C) {
    User U;
    U.ID = C.ID;
    U.Name = C.Name;
    U.NickName = C.Title;
    U.Level = C.Level;
    U.Exp = C.Exp;
    U.ClassID = C.ClassID;
    U.HP = C.HP, U.MaxHP = C.MaxHP;
    U.MP = C.MP, U.MaxMP = C.MaxMP;
    U.CP = C.CP, U.MaxCP = C.MaxCP;
    U.Weight = C.Weight, U.MaxWeight = C.MaxWeight;
    U.SP = C.SP;
    U.Flags = C.Flags;
    U.PledgeID = HostClanRecord().PledgeID;
    U.SpeedMultiplier = 1.1;
    const int Speeds[USPD_Count] = {126, 88, 50, 40, 0, 0};
    for (int i = 0; i < USPD_Count; i++) U.Speeds[i] = Speeds[i];
    const int Stats[USTAT_Count] = {310, 284, 155, 212, 301, 38, 41, 55, 333, 40, 30, 43, 21, 20, 25, 0, 2, 17};
    for (int i = 0; i < USTAT_Count; i++) U.Stats[i] = Stats[i];
    U.Fame = 120;
    U.Recommendations = 4;
    U.ItemLimit = (SWORD)C.ItemLimit;
    return U;
}

// The player's character in the world: a pawn under the viewport's controller and a record
// with the builder level; the Wardens' record is known, as a client in the world learns it.
void HostGMEnterPlayer(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    UQ5NetworkHandler* Net = Engine ? Engine->NetworkHandler : nullptr;
    UViewport* Viewport = (Engine && Engine->Client) ? Engine->Client->GetViewport(0) : nullptr;
    if (!Net || !Viewport) return;
    APlayerController* Controller = Cast<APlayerController>(Viewport->Actor);
    if (!Controller) {
        Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Viewport->Actor = Controller;
    }
    if (!Controller->Pawn) {
        Controller->Pawn = ConstructObject<APawn>();
        Controller->Pawn->AddToRoot();
    }
    Controller->Pawn->ObjectID = HostGMPlayerID;
    Controller->Pawn->Location = FVector(81234.f, -51877.f, -3120.f);
    User Player;
    Player.ID = HostGMPlayerID;
    Player.Name = HostGMPlayerName;
    Player.Level = 80;
    Player.Flags = UF_GM;
    Player.BuilderLevel = HostGMBuilderLevel;
    Player.Pawn = Controller->Pawn;
    Net->AddUser(Player);
    Net->AddPledge(HostClanRecord());
}

void HostPlayGM(FHostGameServer& Server) {
    Server.Answer(HostGMEnterPlayer);
    GLog->Logf(TEXT("Server: %s enters as a game master (builder level %d)"), HostGMPlayerName, HostGMBuilderLevel);
}

FQ5ItemRecord HostGMItemRecord(const FHostGMItem& I) {
    FQ5ItemRecord R;
    R.ServerID = I.ServerID;
    R.ClassID = I.ClassID;
    R.Kind = (SWORD)I.Kind;
    R.Count = I.Count;
    R.BodyPart = I.BodyPart;
    R.Equipped = (SWORD)I.Equipped;
    R.Enchant = I.Enchant;
    return R;
}

void HostGMAnswerStatus(FHostGameServer& Server, const FHostInspected& C) {
    const User Record = HostInspectedRecord(C);
    Server.Answer([Record](UQ5ConsoleWnd* Console) { Console->SetGMDetailStatusUser(Record); });
}

void HostGMAnswerInventory(FHostGameServer& Server, const FHostInspected* C) {
    Server.Answer([C](UQ5ConsoleWnd* Console) {
        INT Slots[UQ5ConsoleWnd::EQUIP_SLOT_VALUES] = {};
        Console->GMSetEquipSlotItems(Slots);
        Console->ShowGMInventoryWnd(1, C->ItemLimit);
        for (const FHostGMItem& I : C->Items) Console->AddGMInventoryItem(HostGMItemRecord(I));
    });
}

void HostGMAnswerQuests(FHostGameServer& Server, const FHostInspected* C) {
    Server.Answer([C](UQ5ConsoleWnd* Console) {
        Console->ReceiveQuestList();
        for (const auto& Q : C->Quests) Console->AddGMQuestID(Q.first, Q.second);
        for (const auto& P : C->QuestItems) Console->AddGMQuestPair(P.first, P.second);
    });
}

void HostGMAnswerSkills(FHostGameServer& Server, const FHostInspected* C) {
    Server.Answer([C](UQ5ConsoleWnd* Console) {
        Console->GMViewReceiveSkillList();
        for (const auto& K : C->Skills) {
            Q5ParamStack Stack(4);
            for (int V : {K[0], K[1], K[2], 0}) Stack.PushBack(V);
            Console->GMViewAddSkill(&Stack);
        }
    });
}

void HostGMAnswerWarehouse(FHostGameServer& Server, const FHostInspected* C) {
    Server.Answer([C](UQ5ConsoleWnd* Console) {
        Console->ShowGMStoreWnd(C->WarehouseAdena);
        for (const FHostGMItem& I : C->Stored) Console->AddGMStoreItem(HostGMItemRecord(I));
    });
}

void HostGMAnswerView(FHostGameServer& Server, const FNetRequest& Request) {
    const int Kind = Request.GetInt(1);
    if (Kind != HostGMViewStatus && Kind != HostGMViewSkills && Kind != HostGMViewInventory && Kind != HostGMViewQuest &&
        Kind != HostGMViewWarehouse)
        return;
    const FString Name = Request.GetString(0);
    const FHostInspected* C = HostInspectedByName(Name);
    if (!C) {
        GLog->Logf(TEXT("Server: no character named %s to inspect"), *Name);
        return;
    }
    switch (Kind) {
        case HostGMViewStatus: HostGMAnswerStatus(Server, *C); break;
        case HostGMViewInventory: HostGMAnswerInventory(Server, C); break;
        case HostGMViewSkills: HostGMAnswerSkills(Server, C); break;
        case HostGMViewQuest: HostGMAnswerQuests(Server, C); break;
        default: HostGMAnswerWarehouse(Server, C); break;
    }
}

}  // namespace

HOST_SERVER_SCENE("gm", HostPlayGM);
HOST_SERVER_ANSWER(TEXT("NetGMView"), HostGMAnswerView);
