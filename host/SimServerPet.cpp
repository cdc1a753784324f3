// The simulated server's pet, summon, trainer, fishing, zone, seal, PC-cafe and calculator
// scenes, and its answers to what their windows ask.
//   pet              the player's pet (Juniper, a fox) comes out: its window opens with its
//                    gauges, details and an inventory of five items, and it may still be named
//   pet-away         the pet goes back: the pet and summon windows close
//   summon-golem     a summoned golem: its window opens with its actions
//   trainer          a trainer's skills the player can learn
//   trainer-enchant  the skills the player can refine (paid in SP and experience)
//   trainer-clan     the clan skills a clan trainer offers (the clan's points pay for them)
//   trainer-away     the player walks away from the trainer: the window closes
//   fishing          the fishing window opens, ready to cast
//   zone, zone-2     the player enters a zone (a second one while the first title still shows)
//   seal             a seasonal seal is used: its picture opens, or closes again
//   pccafe, pccafe-spend  PC-cafe points are earned / spent
//   calculator       the player uses the counting frame (item 4393)
//   tutorial-companions  a tutorial page about companions arrives
//   answers          a few short answers of clan and item requests (system lines)
// Answers:
//   NetPetUseItem          food fills the pet (and is used up); other items are used
//   NetGetItemFromPet      the pet's item (or some of a stack) goes to the player's inventory
//   NetGiveItemToPet       the player's item goes into the pet's inventory
//   NetChangePetName       the pet takes the name; it can no longer be renamed
//   NetAcquireSkillInfo, NetEnchantSkillInfo   the detail of a row, with the items it needs
//   NetAcquireSkill, NetEnchantSkill           learned: a system line, the list again
//   NetFishing             a fish bites: a fight of about five seconds to its end
#include <algorithm>
#include <utility>
#include <vector>

#include "Engine.h"
#include "ItemRecords.h"
#include "SimServer.h"
#include "SimServerItems.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

enum { PetChangeAdd = 1, PetChangeModify = 2, PetChangeRemove = 3 };
enum { PetKindSummon = 1, PetKindPet = 2 };
constexpr int HostPetID = 8301, HostSummonID = 8302;
constexpr int HostPetFood = 6001;        // the pet's biscuits
constexpr int HostPetFoodFill = 20;      // what one biscuit adds to the food gauge
constexpr int HostCalculatorItem = 4393;
constexpr int HostSealItem = 6010;
constexpr int HostTrainerClanID = 41;
constexpr int HostTrainerClanPoints = 4200;

struct FHostPetItem {
    int ServerID;
    int ClassID;
    int Count;
    int Equipped;
};

struct FHostPetState {
    std::vector<FHostPetItem> Items;
    int NextServerID = 9100;
    int Fight = 0;  // frames since the fish bit; -1 none
};
FHostPetState GHostPet;

// One item a skill's training needs: its kind, class id, count and body-part mask (none).
void HostAddTrainNeededItem(UQ5ConsoleWnd* Console, int Kind, int ClassID, int Count) {
    Q5ParamStack S(HostAnswerStackCells);
    S.PushBack(Kind);
    S.PushBack(ClassID);
    S.PushBack(Count);
    S.PushBack(0);
    Console->AddTrainNeededItem(&S);
}

UQ5NetworkHandler* HostPetNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

// The player's record: the character under the viewport's controller.
User* HostPetPlayer(UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HostPetNet(Console);
    UViewport* Viewport = Console && Console->m_Engine && Console->m_Engine->Client ? Console->m_Engine->Client->GetViewport(0) : nullptr;
    APlayerController* Controller = Viewport ? Cast<APlayerController>(Viewport->Actor) : nullptr;
    return Net && Controller && Controller->Pawn ? Net->NetGetUserByID(Controller->Pawn->ObjectID) : nullptr;
}

FQ5ItemRecord HostPetRecord(const FHostPetItem& Item) {
    FQ5ItemRecord R;
    R.ServerID = Item.ServerID;
    R.ClassID = Item.ClassID;
    R.Count = Item.Count;
    R.Equipped = (SWORD)Item.Equipped;
    R.Kind = 5;
    return R;
}

FHostPetItem* HostPetItem(int ServerID) {
    for (FHostPetItem& Item : GHostPet.Items)
        if (Item.ServerID == ServerID) return &Item;
    return nullptr;
}

// ---- Pet and summon --------------------------------------------------------------------------

void HostPetSetCreature(UQ5NetworkHandler* Net, int Kind) {
    Net->bHasPet = 1;
    Net->Pet = FQ5PetInfo();
    FQ5PetInfo& P = Net->Pet;
    P.Kind = Kind;
    if (Kind == PetKindPet) {
        P.ID = HostPetID;
        P.Name = TEXT("Juniper");
        P.Level = 27;
        P.HP = 1380, P.MaxHP = 1640;
        P.MP = 410, P.MaxMP = 520;
        P.Exp = 412000, P.MinExp = 380000, P.MaxExp = 455000;
        P.Fed = 61, P.MaxFed = 100;
        P.Weight = 2210, P.MaxWeight = 3600;
        P.Value84 = 3;
        const int Details[FQ5PetInfo::DETAIL_VALUES] = {214, 188, 31, 44, 330, 96, 121, 41, 92, 318, 1, 1};
        std::copy(std::begin(Details), std::end(Details), P.Details);
    } else {
        P.ID = HostSummonID;
        P.NpcID = 1000010;
        P.Name = TEXT("Stone Golem");
        P.Level = 30;
        P.HP = 2900, P.MaxHP = 3100;
        P.MP = 120, P.MaxMP = 300;
        const int Details[FQ5PetInfo::DETAIL_VALUES] = {380, 420, 22, 12, 280, 60, 200, 18, 84, 166, 2, 1};
        std::copy(std::begin(Details), std::end(Details), P.Details);
    }
}

void HostPlayPet(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        UQ5NetworkHandler* Net = HostPetNet(Console);
        if (!Net) return;
        HostPetSetCreature(Net, PetKindPet);
        GHostPet.Items = {{9001, HostPetFood, 12, 0}, {9002, 1060, 5, 0}, {9003, 121, 1, 1}, {9004, 152, 3, 0}, {9005, 30, 1, 0}};
        Console->ShowPetWndEvent(PetKindPet);
        Console->ShowPetStatusWnd(PetKindPet);
        Console->ClearPetWnd();
        for (const FHostPetItem& Item : GHostPet.Items) Console->AddPetInventoryItem(HostPetRecord(Item));
        Console->SetPetNameButton(1);
    });
    GLog->Log(TEXT("Server: the player's fox Juniper comes out with five items"));
}

void HostPlayPetAway(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        if (UQ5NetworkHandler* Net = HostPetNet(Console)) Net->bHasPet = 0;
        Console->HidePetWndsEvent();
    });
    GLog->Log(TEXT("Server: the pet goes back"));
}

void HostPlayGolem(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        UQ5NetworkHandler* Net = HostPetNet(Console);
        if (!Net) return;
        HostPetSetCreature(Net, PetKindSummon);
        Console->ShowPetWndEvent(PetKindSummon);
    });
    GLog->Log(TEXT("Server: the player summons a stone golem"));
}

void HostAnswerPetUseItem(FHostGameServer& Server, const FNetRequest& Request) {
    const int ServerID = Request.GetInt(0);
    Server.Answer([ServerID](UQ5ConsoleWnd* Console) {
        FHostPetItem* Item = HostPetItem(ServerID);
        UQ5NetworkHandler* Net = HostPetNet(Console);
        if (!Item || !Net) return;
        if (Item->ClassID == HostPetFood) Net->Pet.Fed = std::min(Net->Pet.MaxFed, Net->Pet.Fed + HostPetFoodFill);
        if (Item->Equipped || Item->ClassID == 121 || Item->ClassID == 30) {
            Item->Equipped = !Item->Equipped;
            Console->UpdatePetInventoryItem(PetChangeModify, HostPetRecord(*Item));
            return;
        }
        if (--Item->Count > 0) {
            Console->UpdatePetInventoryItem(PetChangeModify, HostPetRecord(*Item));
        } else {
            Console->UpdatePetInventoryItem(PetChangeRemove, HostPetRecord(*Item));
            GHostPet.Items.erase(std::remove_if(GHostPet.Items.begin(), GHostPet.Items.end(),
                                                [ServerID](const FHostPetItem& I) { return I.ServerID == ServerID; }),
                                 GHostPet.Items.end());
        }
    });
    GLog->Logf(TEXT("Server: the pet uses item %d"), ServerID);
}

// Stack: server id, count, 0.
void HostAnswerGetItemFromPet(FHostGameServer& Server, const FNetRequest& Request) {
    const int ServerID = Request.GetInt(0), Count = Request.GetInt(1);
    Server.Answer([ServerID, Count](UQ5ConsoleWnd* Console) {
        FHostPetItem* Item = HostPetItem(ServerID);
        if (!Item || Count <= 0 || Count > Item->Count) return;
        FHostPetItem Taken = *Item;
        Taken.ServerID = GHostPet.NextServerID++;
        Taken.Count = Count;
        Taken.Equipped = 0;
        Console->UpdateInventoryItem(PetChangeAdd, HostPetRecord(Taken));
        Item->Count -= Count;
        if (Item->Count > 0) {
            Console->UpdatePetInventoryItem(PetChangeModify, HostPetRecord(*Item));
            return;
        }
        Console->UpdatePetInventoryItem(PetChangeRemove, HostPetRecord(*Item));
        GHostPet.Items.erase(std::remove_if(GHostPet.Items.begin(), GHostPet.Items.end(),
                                            [ServerID](const FHostPetItem& I) { return I.ServerID == ServerID; }),
                             GHostPet.Items.end());
    });
    GLog->Logf(TEXT("Server: %d of item %d leave the pet's inventory"), Count, ServerID);
}

// Stack: server id, count. The item's class comes from the player's inventory, which the
// items server keeps: the pet takes a tea of mending, as the sample inventory holds.
void HostAnswerGiveItemToPet(FHostGameServer& Server, const FNetRequest& Request) {
    const int ServerID = Request.GetInt(0), Count = Request.GetInt(1);
    Server.Answer([Count](UQ5ConsoleWnd* Console) {
        const FHostPetItem Item{GHostPet.NextServerID++, 1060, Count, 0};
        GHostPet.Items.push_back(Item);
        Console->UpdatePetInventoryItem(PetChangeAdd, HostPetRecord(Item));
    });
    GLog->Logf(TEXT("Server: %d of item %d go into the pet's inventory"), Count, ServerID);
}

void HostAnswerChangePetName(FHostGameServer& Server, const FNetRequest& Request) {
    const FString Name = Request.GetString(0);
    Server.Answer([Name](UQ5ConsoleWnd* Console) {
        if (UQ5NetworkHandler* Net = HostPetNet(Console)) Net->Pet.Name = Name;
        Console->SetPetNameButton(0);
    });
    GLog->Logf(TEXT("Server: the pet is named %s"), *Name);
}

// ---- Trainer -------------------------------------------------------------------------------------

// A trainer's row: skill, level, enchant flag, SP cost, experience cost (enchants), the value
// its request sends back.
struct FHostTrainRow {
    int Skill, Level, bEnchant, Cost, Exp, Request;
};
const FHostTrainRow GHostTrainRows[] = {{210, 1, 0, 1200, 0, 1}, {211, 1, 0, 2400, 0, 2}, {212, 1, 0, 300, 0, 3}};
const FHostTrainRow GHostEnchantRows[] = {{210, 101, 1, 16000, 320000, 4}};
const FHostTrainRow GHostClanRows[] = {{213, 1, 0, 1500, 0, 5}};

// The rows a trainer of the acquire type offers (0 learn, 1 refine, 2 clan).
std::pair<const FHostTrainRow*, int> HostTrainRows(int AcquireType) {
    if (AcquireType == 1) return {GHostEnchantRows, (int)std::size(GHostEnchantRows)};
    if (AcquireType == 2) return {GHostClanRows, (int)std::size(GHostClanRows)};
    return {GHostTrainRows, (int)std::size(GHostTrainRows)};
}

void HostSendTrainList(UQ5ConsoleWnd* Console, int AcquireType) {
    Q5ParamStack Open(HostAnswerStackCells);
    Open.PushBack(AcquireType);
    Console->ShowTrainWnd(&Open);
    const auto [Rows, Count] = HostTrainRows(AcquireType);
    for (int i = 0; i < Count; i++) {
        const FHostTrainRow& R = Rows[i];
        Q5ParamStack S(HostAnswerStackCells);
        S.PushBack(R.bEnchant);
        S.PushBack(R.Skill);
        S.PushBack(R.Level);
        if (!R.bEnchant) S.PushBack(0);
        S.PushBack(R.Cost);
        S.PushBack(R.bEnchant ? R.Exp : 0);
        S.PushBack(R.Request);
        Console->ReceiveSkillTrainInfo(&S);
    }
}

void HostTrainerPlayer(UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HostPetNet(Console);
    User* Player = HostPetPlayer(Console);
    if (!Net || !Player) return;
    Player->SP = 23800;
    Player->Level = 40;
    Player->Exp = 16235329;  // well into level 40: a refinement's experience cost can be paid
    Player->PledgeID = HostTrainerClanID;
    if (!Net->NetGetPledgeByID(HostTrainerClanID)) {
        FQ5PledgeInfo Clan;
        Clan.PledgeID = HostTrainerClanID;
        Clan.Name = TEXT("Wardens");
        Clan.Points = HostTrainerClanPoints;
        Net->AddPledge(Clan);
    }
}

void HostPlayTrainer(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostTrainerPlayer(Console);
        HostSendTrainList(Console, 0);
    });
    GLog->Log(TEXT("Server: the trainer shows the skills the player can learn"));
}

void HostPlayTrainerEnchant(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostTrainerPlayer(Console);
        HostSendTrainList(Console, 1);
    });
    GLog->Log(TEXT("Server: the trainer shows the skills the player can refine"));
}

void HostPlayTrainerClan(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostTrainerPlayer(Console);
        HostSendTrainList(Console, 2);
    });
    GLog->Log(TEXT("Server: the clan trainer shows the clan's skills"));
}

void HostPlayTrainerAway(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->HideTrainWnd(); });
    GLog->Log(TEXT("Server: the player walks away from the trainer"));
}

const FHostTrainRow* HostTrainRowFor(int Skill, int Level) {
    for (int Type = 0; Type < 3; Type++) {
        const auto [Rows, Count] = HostTrainRows(Type);
        for (int i = 0; i < Count; i++)
            if (Rows[i].Skill == Skill && Rows[i].Level == Level) return &Rows[i];
    }
    return nullptr;
}

void HostAnswerAcquireSkillInfo(FHostGameServer& Server, const FNetRequest& Request) {
    const int Skill = Request.GetInt(0), Level = Request.GetInt(1);
    Server.Answer([Skill, Level](UQ5ConsoleWnd* Console) {
        const FHostTrainRow* Row = HostTrainRowFor(Skill, Level);
        if (!Row) return;
        Q5ParamStack S(HostAnswerStackCells);
        S.PushBack(0);
        S.PushBack(Skill);
        S.PushBack(Level);
        S.PushBack(Row->Cost);
        S.PushBack(Skill == 213 ? 2 : 0);
        Console->ReceiveSkillAcquireInfo(&S);
        HostAddTrainNeededItem(Console, HostItemKindQuest, 152, 2);
        HostAddTrainNeededItem(Console, HostItemKindOther, 57, 5000);
    });
    GLog->Logf(TEXT("Server: the detail of skill %d level %d"), Skill, Level);
}

void HostAnswerEnchantSkillInfo(FHostGameServer& Server, const FNetRequest& Request) {
    const int Skill = Request.GetInt(0), Level = Request.GetInt(1);
    Server.Answer([Skill, Level](UQ5ConsoleWnd* Console) {
        const FHostTrainRow* Row = HostTrainRowFor(Skill, Level);
        if (!Row) return;
        Q5ParamStack S(HostAnswerStackCells);
        S.PushBack(1);
        S.PushBack(Skill);
        S.PushBack(Level);
        S.PushBack(Row->Cost);
        S.PushBack(Row->Exp);
        S.PushBack(82);
        Console->ReceiveSkillAcquireInfo(&S);
        HostAddTrainNeededItem(Console, HostItemKindOther, 6011, 1);
    });
    GLog->Logf(TEXT("Server: the enchant detail of skill %d level %d"), Skill, Level);
}

void HostAnswerLearnSkill(FHostGameServer& Server, const FNetRequest& Request) {
    const int Skill = Request.GetInt(0), Level = Request.GetInt(1);
    Server.Answer([Skill, Level](UQ5ConsoleWnd* Console) {
        const FHostTrainRow* Row = HostTrainRowFor(Skill, Level);
        Console->AddSystemMessage(1270, 0);
        HostSendTrainList(Console, !Row ? 0 : Row->bEnchant ? 1 : Skill == 213 ? 2 : 0);
    });
    GLog->Logf(TEXT("Server: the player learns skill %d level %d"), Skill, Level);
}

// ---- Fishing ---------------------------------------------------------------------------------------

// One step of the fight: frames after the bite, the fish's HP, the clock, the step kind, a
// bonus number, the warning flash, the hint kind, the gauge look.
struct FHostFishStep {
    int Frame, HP, Time, Kind, Number, Warning, Hint, Look;
};
const FHostFishStep GHostFishSteps[] = {
    {10, 1000, 17, 0, 0, 0, 0, 0},  {25, 940, 16, 1, 0, 0, 0, 0},   {40, 900, 15, 2, 12, 0, 0, 0},
    {55, 960, 14, 1, 0, 1, 0, 0},   {70, 860, 13, 2, 0, 0, 1, 0},   {85, 700, 12, 1, 30, 0, 1, 0},
    {100, 480, 11, 2, 0, 1, 1, 1},  {115, 220, 10, 1, 0, 0, 1, 1},  {130, 0, 9, 1, 50, 0, 1, 1},
};
constexpr int HostFishEndFrame = 140;

void HostFishFrame(FHostGameServer& Server, UQ5ConsoleWnd* Console) {
    const int F = ++GHostPet.Fight;
    for (const FHostFishStep& S : GHostFishSteps)
        if (S.Frame == F) Console->FishingStepEvent(S.HP, S.Time, S.Warning, S.Hint, S.Kind, S.Number, S.Look);
    if (F == HostFishEndFrame) {
        Console->FishingWarningEvent();
        GHostPet.Fight = -1;
        GLog->Log(TEXT("Server: the fish is landed"));
        return;
    }
    Server.Answer([&Server](UQ5ConsoleWnd* C) { HostFishFrame(Server, C); });
}

void HostPlayFishing(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->ShowFishingWndEvent(0);
        Console->ResetFishingEvent(1);
    });
    GLog->Log(TEXT("Server: the player takes out a rod"));
}

void HostAnswerFishing(FHostGameServer& Server, const FNetRequest&) {
    Server.Answer([&Server](UQ5ConsoleWnd* Console) {
        Console->StartFishingEvent(1000, 20, 0);
        GHostPet.Fight = 0;
        HostFishFrame(Server, Console);
    });
    GLog->Log(TEXT("Server: a fish bites"));
}

// ---- Zone, seal, PC-cafe points, calculator, tutorial, answers ---------------------------------------

void HostPlayZone(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ShowZoneTitle(TEXT("Greywater Vale"), TEXT("Riverlands"), TEXT("A peaceful zone")); });
    GLog->Log(TEXT("Server: the player enters Greywater Vale"));
}

void HostPlayZone2(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ShowZoneTitle(TEXT("Hollowmere"), TEXT("Marches"), nullptr); });
    GLog->Log(TEXT("Server: the player enters Hollowmere"));
}

void HostPlaySeal(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ToggleSealWnd(HostSealItem); });
    GLog->Log(TEXT("Server: the festive seal is used"));
}

void HostSendPCCafe(FHostGameServer& Server, int Points, int Change, int SignMode) {
    Server.Answer([Points, Change, SignMode](UQ5ConsoleWnd* Console) {
        Q5ParamStack S(HostAnswerStackCells);
        for (int V : {Points, Change, 1, 3, SignMode}) S.PushBack(V);
        Console->PCCafeEventEvent(&S);
    });
}

void HostPlayPCCafe(FHostGameServer& Server) {
    HostSendPCCafe(Server, 12450, 150, 0);
    GLog->Log(TEXT("Server: the player earns 150 PC-cafe points"));
}

void HostPlayPCCafeSpend(FHostGameServer& Server) {
    HostSendPCCafe(Server, 11450, 1000, 2);
    GLog->Log(TEXT("Server: the player spends 1,000 PC-cafe points"));
}

void HostPlayCalculator(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->OnUseCalculatorItem(HostCalculatorItem); });
    GLog->Log(TEXT("Server: the player uses the counting frame"));
}

void HostPlayCompanionsTutorial(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->ShowTutorialHtml(
            TEXT("<html><body><font color=\"LEVEL\">Your companions</font><br><br>A pet fights beside you and carries what "
                 "you give it. Open its window to see its health, its hunger and what it carries; drag an item from your "
                 "inventory onto its grid to give it, or from its grid back to yours.<br><br>A summoned creature stays "
                 "while its time lasts. Its window shows its actions.<br><br>Feed your pet before its food gauge runs "
                 "out.</body></html>"));
    });
    GLog->Log(TEXT("Server: a tutorial page about companions"));
}

void HostPlayAnswers(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack Yes(HostAnswerStackCells), No(HostAnswerStackCells);
        Yes.PushBack(1);
        No.PushBack(0);
        Console->OnPledgeAnswer8(&Yes);
        Console->OnPledgeAnswer16(&No);
        Console->OnItemAnswer(&No);
    });
    GLog->Log(TEXT("Server: three short answers"));
}

}  // namespace

HOST_SERVER_SCENE("pet", HostPlayPet);
HOST_SERVER_SCENE("pet-away", HostPlayPetAway);
HOST_SERVER_SCENE("summon-golem", HostPlayGolem);
HOST_SERVER_SCENE("trainer", HostPlayTrainer);
HOST_SERVER_SCENE("trainer-enchant", HostPlayTrainerEnchant);
HOST_SERVER_SCENE("trainer-clan", HostPlayTrainerClan);
HOST_SERVER_SCENE("trainer-away", HostPlayTrainerAway);
HOST_SERVER_SCENE("fishing", HostPlayFishing);
HOST_SERVER_SCENE("zone", HostPlayZone);
HOST_SERVER_SCENE("zone-2", HostPlayZone2);
HOST_SERVER_SCENE("seal", HostPlaySeal);
HOST_SERVER_SCENE("pccafe", HostPlayPCCafe);
HOST_SERVER_SCENE("pccafe-spend", HostPlayPCCafeSpend);
HOST_SERVER_SCENE("calculator", HostPlayCalculator);
HOST_SERVER_SCENE("tutorial-companions", HostPlayCompanionsTutorial);
HOST_SERVER_SCENE("answers", HostPlayAnswers);
HOST_SERVER_ANSWER(TEXT("NetPetUseItem"), HostAnswerPetUseItem);
HOST_SERVER_ANSWER(TEXT("NetGetItemFromPet"), HostAnswerGetItemFromPet);
HOST_SERVER_ANSWER(TEXT("NetGiveItemToPet"), HostAnswerGiveItemToPet);
HOST_SERVER_ANSWER(TEXT("NetChangePetName"), HostAnswerChangePetName);
HOST_SERVER_ANSWER(TEXT("NetAcquireSkillInfo"), HostAnswerAcquireSkillInfo);
HOST_SERVER_ANSWER(TEXT("NetEnchantSkillInfo"), HostAnswerEnchantSkillInfo);
HOST_SERVER_ANSWER(TEXT("NetAcquireSkill"), HostAnswerLearnSkill);
HOST_SERVER_ANSWER(TEXT("NetEnchantSkill"), HostAnswerLearnSkill);
HOST_SERVER_ANSWER(TEXT("NetFishing"), HostAnswerFishing);
