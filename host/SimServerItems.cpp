// The simulated server's items: the player's inventory, what equipping, using, dropping and
// destroying do to it, the enchant choice and the henna sessions.
//   NetGameStart          the chosen character enters the world (pawn and record: weight,
//                         crafting value, item limit, class) and its item list follows
//   items                 scene: the same for "Hero", as a scenario that skips the log-on
//                         road needs it
//   NetItemList           the item list, opening the inventory
//   NetUseItem            equipment goes on (what it replaces comes off; a new weapon uses
//                         the automatic shots), a potion or scroll is used up one at a time,
//                         an enchant scroll asks which item to enchant
//   NetUnequipItem        the item in those body-part slots comes off
//   NetDropItem, NetDestroyItem   the count goes from the stack, or the item goes
//   NetEnchantItem        -1 withdraws the scroll; an item gains a level, the scroll is used
//   henna-draw, henna-remove  scenes: the dyes that can be drawn / the symbols that can go
//   NetHennaItemInfo, NetHennaUnequipInfo  the details of a henna
//   NetHennaEquip, NetHennaUnequip         the symbol is drawn (dyes used) or removed
// Each change reaches the interface as the inventory's update event, as a game server sends it.
#include <algorithm>
#include <vector>

#include "Engine.h"
#include "GameData.h"
#include "ItemRecords.h"
#include "SimServer.h"
#include "SimServerItems.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

enum {
    ItemKindWeapon = HostItemKindWeapon,
    ItemKindArmor = HostItemKindArmor,
    ItemKindJewel = HostItemKindJewel,
    ItemKindQuest = HostItemKindQuest,
    ItemKindOther = HostItemKindOther,
};
enum { ChangeAdd = 1, ChangeModify = 2, ChangeRemove = 3 };

constexpr int HostItemsPlayerID = 7001;
constexpr int HostItemsPlayerClass = 5;       // a class after its second change: three henna frames
constexpr int HostItemsMaxWeight = 60000;
constexpr int HostItemsLimit = 80;
constexpr int HostItemsEnchantScroll = 133;
constexpr int HostItemsAdena = 57;
constexpr int HostItemsNoChoice = -1;
// Body-part bits the server knows.
constexpr int BodyRightHand = 0x80, BodyLeftHand = 0x100, BodyTwoHands = 0x4000, BodyEarrings = 0x2 | 0x4,
              BodyRings = 0x10 | 0x20, BodyNeck = 0x8, BodyHead = 0x40, BodyChest = 0x400, BodyLegs = 0x800,
              BodyHands = 0x200, BodyFeet = 0x1000, BodyFullArmor = 0x8000;

// The player's inventory as the game starts (server ids from 3001).
const FHostItem GHostStartItems[] = {
    // Worn.
    {3001, 1, ItemKindWeapon, 1, BodyRightHand, 1, 0},      {3002, 110, ItemKindArmor, 1, BodyHead, 1, 0},
    {3003, 20, ItemKindArmor, 1, BodyChest, 1, 0},          {3004, 113, ItemKindArmor, 1, BodyLegs, 1, 0},
    {3005, 111, ItemKindArmor, 1, BodyHands, 1, 0},         {3006, 112, ItemKindArmor, 1, BodyFeet, 1, 0},
    {3007, 120, ItemKindJewel, 1, BodyEarrings, 1, 0},      {3008, 120, ItemKindJewel, 1, BodyEarrings, 1, 0},
    {3009, 30, ItemKindJewel, 1, BodyRings, 1, 0},          {3010, 122, ItemKindJewel, 1, BodyRings, 1, 2},
    {3011, 121, ItemKindJewel, 1, BodyNeck, 1, 0},          {3012, 21, ItemKindArmor, 1, BodyLeftHand, 1, 0},
    // Carried.
    {3020, HostItemsAdena, ItemKindOther, 125000, 0, 0, 0}, {3021, 1060, ItemKindOther, 24, 0, 0, 0},
    {3022, 130, ItemKindOther, 12, 0, 0, 0},                {3023, 131, ItemKindOther, 3, 0, 0, 0},
    {3024, 1835, ItemKindOther, 500, 0, 0, 0},              {3025, 2510, ItemKindOther, 200, 0, 0, 0},
    {3026, 132, ItemKindOther, 800, BodyLeftHand, 0, 0},    {3027, HostItemsEnchantScroll, ItemKindOther, 2, 0, 0, 0},
    {3028, 134, ItemKindOther, 1, 0, 0, 0},                 {3029, 135, ItemKindOther, 1, 0, 0, 0},
    {3030, 136, ItemKindOther, 1, 0, 0, 0},                 {3031, 140, ItemKindOther, 30, 0, 0, 0},
    {3032, 141, ItemKindOther, 20, 0, 0, 0},                {3033, 142, ItemKindOther, 10, 0, 0, 0},
    {3034, 2, ItemKindWeapon, 1, BodyTwoHands, 0, 0},       {3035, 3, ItemKindWeapon, 1, BodyTwoHands, 0, 0},
    {3036, 4, ItemKindWeapon, 1, BodyTwoHands, 0, 0},       {3037, 101, ItemKindWeapon, 1, BodyRightHand, 0, 3},
    {3038, 102, ItemKindWeapon, 1, BodyTwoHands, 0, 0},     {3039, 103, ItemKindWeapon, 1, BodyTwoHands, 0, 0},
    {3040, 104, ItemKindWeapon, 1, BodyTwoHands, 0, 7},     {3041, 114, ItemKindArmor, 1, BodyFullArmor, 0, 0},
    {3042, 115, ItemKindArmor, 1, BodyLeftHand, 0, 0},      {3043, 100, ItemKindWeapon, 1, BodyRightHand, 0, 0},
    // Quest items.
    {3050, 150, ItemKindQuest, 1, 0, 0, 0},                 {3051, 151, ItemKindQuest, 1, 0, 0, 0},
    {3052, 152, ItemKindQuest, 7, 0, 0, 0},                 {3053, 8153, ItemKindQuest, 1, 0, 0, 0},
};

// The hennas the player may draw: the henna, its dye, how many dyes a drawing takes.
struct FHostHennaOffer {
    int HennaID;
    int DyeClassID;
    int DyesNeeded;
};
const FHostHennaOffer GHostHennaOffers[] = {{1, 140, 10}, {2, 141, 10}, {3, 142, 10}};

// The player's base stats in the henna windows' order (STR, DEX, CON, INT, WIT, MEN).
const int GHostBaseStats[6] = {40, 30, 43, 21, 20, 25};

struct FHostItemsState {
    std::vector<FHostItem> Items;
    std::vector<int> Hennas;  // henna ids drawn, in order
    int NextServerID = 4000;
    bool bStarted = false;
    FString PlayerName = TEXT("Hero");
};
FHostItemsState GHostItems;

FHostItem* HostItemByID(int ServerID) {
    for (FHostItem& Item : GHostItems.Items)
        if (Item.ServerID == ServerID) return &Item;
    return nullptr;
}

FHostItem* HostItemByClass(int ClassID) {
    for (FHostItem& Item : GHostItems.Items)
        if (Item.ClassID == ClassID) return &Item;
    return nullptr;
}

void HostItemsStart() {
    if (GHostItems.bStarted) return;
    GHostItems.Items.assign(std::begin(GHostStartItems), std::end(GHostStartItems));
    GHostItems.Hennas = {1};
    GHostItems.bStarted = true;
}

FQ5ItemRecord HostRecordOf(const FHostItem& Item) {
    FQ5ItemRecord R;
    R.Kind = (SWORD)Item.Kind;
    R.ServerID = Item.ServerID;
    R.ClassID = Item.ClassID;
    R.Count = Item.Count;
    R.BodyPart = Item.BodyPart;
    R.Equipped = (SWORD)Item.Equipped;
    R.Enchant = Item.Enchant;
    return R;
}

UQ5NetworkHandler* HostItemsNet(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    return Engine ? Engine->NetworkHandler : nullptr;
}

// The player's record follows the inventory: the weight carried and the worn earrings and
// rings (the paper doll asks which of its two slots holds an item).
void HostItemsUpdatePlayer(UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HostItemsNet(Console);
    User* Player = Net ? Net->NetGetUserByID(HostItemsPlayerID) : nullptr;
    if (!Player) return;
    long long Weight = 0;
    int Earring = 0, Ring = 0;
    Player->EarringIDs[0] = Player->EarringIDs[1] = Player->RingIDs[0] = Player->RingIDs[1] = 0;
    for (const FHostItem& Item : GHostItems.Items) {
        if (const FQ5ItemData* Data = GQ5GameData.GetItemData(Item.ClassID)) Weight += (long long)Data->Weight * Item.Count;
        if (!Item.Equipped) continue;
        if ((Item.BodyPart & BodyEarrings) && Earring < 2) Player->EarringIDs[Earring++] = Item.ServerID;
        if ((Item.BodyPart & BodyRings) && Ring < 2) Player->RingIDs[Ring++] = Item.ServerID;
    }
    Player->Weight = HostHeldInt(Weight);
}

// The character in the world, as the engine has it once the game runs.
void HostItemsEnterPlayer(UQ5ConsoleWnd* Console, const FString& Name) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    UQ5NetworkHandler* Net = HostItemsNet(Console);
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
    Controller->Pawn->ObjectID = HostItemsPlayerID;
    User Player;
    Player.ID = HostItemsPlayerID;
    Player.Name = Name;
    Player.Level = 40;
    Player.ClassID = HostItemsPlayerClass;
    Player.MaxWeight = HostItemsMaxWeight;
    Player.CraftValue = 1;
    Player.ItemLimit = HostItemsLimit;
    Net->AddUser(Player);
    HostItemsUpdatePlayer(Console);
}

// The full item list, then the paper doll's henna symbols.
void HostItemsSendList(UQ5ConsoleWnd* Console, int bShow) {
    HostItemsUpdatePlayer(Console);
    Console->ReceiveItemList(bShow);
    for (const FHostItem& Item : GHostItems.Items) Console->AddInventoryItem(HostRecordOf(Item));
    Console->ApplyInventoryItemOrder();
    INT Slots[UQ5ConsoleWnd::EQUIP_SLOT_VALUES] = {};
    Console->SetEquipSlotItems(Slots);
    for (int HennaID : GHostItems.Hennas) Console->AddHennaSymbol(HennaID, 1);
}

void HostItemsUpdate(FHostGameServer& Server, int Change, const FHostItem& Item) {
    const FQ5ItemRecord Record = HostRecordOf(Item);
    Server.Answer([Change, Record](UQ5ConsoleWnd* Console) {
        HostItemsUpdatePlayer(Console);
        Console->UpdateInventoryItem(Change, Record);
    });
}

// Count items leave a stack (the last ones take the item along).
void HostItemsTake(FHostGameServer& Server, int ServerID, int Count) {
    FHostItem* Item = HostItemByID(ServerID);
    if (!Item || Count <= 0) return;
    const FHostItem Before = *Item;
    Item->Count -= std::min(Count, Item->Count);
    if (Item->Count > 0) {
        HostItemsUpdate(Server, ChangeModify, *Item);
        return;
    }
    GHostItems.Items.erase(GHostItems.Items.begin() + (Item - GHostItems.Items.data()));
    HostItemsUpdate(Server, ChangeRemove, Before);
}

void HostPlayItems(FHostGameServer& Server) {
    HostItemsStart();
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostItemsEnterPlayer(Console, GHostItems.PlayerName);
        HostItemsSendList(Console, 0);
    });
    GLog->Logf(TEXT("Server: %s enters with %d items"), *GHostItems.PlayerName, (int)GHostItems.Items.size());
}

void HostAnswerGameStart(FHostGameServer& Server, const FNetRequest& Request) {
    // The chosen character of the account (the sample's name without a log-on).
    const std::vector<FString>* Characters = Server.GetLoggedOnCharacters();
    const int Slot = Request.GetInt(0);
    if (Characters && Slot >= 0 && Slot < (int)Characters->size()) GHostItems.PlayerName = (*Characters)[Slot];
    HostPlayItems(Server);
}

void HostAnswerItemList(FHostGameServer& Server, const FNetRequest&) {
    HostItemsStart();
    Server.Answer([](UQ5ConsoleWnd* Console) { HostItemsSendList(Console, 1); });
}

// Equipment goes on: whatever occupies one of its slots comes off first.
void HostItemsEquip(FHostGameServer& Server, FHostItem& Item) {
    const bool bJewel = (Item.BodyPart & (BodyEarrings | BodyRings)) != 0;
    std::vector<int> Off;
    for (const FHostItem& Other : GHostItems.Items) {
        if (!Other.Equipped || Other.ServerID == Item.ServerID) continue;
        int Mine = Item.BodyPart, Theirs = Other.BodyPart;
        // Two hands take both hands; a full armour the chest and the legs.
        auto Expand = [](int Mask) {
            if (Mask & BodyTwoHands) Mask |= BodyRightHand | BodyLeftHand;
            if (Mask & BodyFullArmor) Mask |= BodyChest | BodyLegs;
            return Mask;
        };
        Mine = Expand(Mine), Theirs = Expand(Theirs);
        if (bJewel) continue;  // earrings and rings take a free one of their two slots
        // Arrows stay beside a bow: a left-hand etc item and a two-handed weapon share.
        const bool bEtcPair = (Item.Kind == ItemKindOther) != (Other.Kind == ItemKindOther);
        if (bEtcPair && ((Item.BodyPart | Other.BodyPart) & BodyTwoHands)) continue;
        if (Mine & Theirs) Off.push_back(Other.ServerID);
    }
    if (bJewel) {
        int Worn = 0, Oldest = 0;
        for (const FHostItem& Other : GHostItems.Items)
            if (Other.Equipped && Other.ServerID != Item.ServerID && (Other.BodyPart & Item.BodyPart)) {
                if (!Worn) Oldest = Other.ServerID;
                Worn++;
            }
        if (Worn >= 2) Off.push_back(Oldest);
    }
    for (int ServerID : Off)
        if (FHostItem* Other = HostItemByID(ServerID)) {
            Other->Equipped = 0;
            HostItemsUpdate(Server, ChangeModify, *Other);
        }
    Item.Equipped = 1;
    HostItemsUpdate(Server, ChangeModify, Item);
    if (Item.Kind == ItemKindWeapon) Server.Answer([](UQ5ConsoleWnd* Console) { Console->EquipAutoSpirit(1); });
}

void HostAnswerUseItem(FHostGameServer& Server, const FNetRequest& Request) {
    FHostItem* Item = HostItemByID(Request.GetInt(0));
    if (!Item) return;
    const FQ5ItemData* Data = GQ5GameData.GetItemData(Item->ClassID);
    if (Item->Kind <= ItemKindJewel || (Item->BodyPart && Item->Kind == ItemKindOther)) {
        if (Item->Equipped) return;
        GLog->Logf(TEXT("Server: item %d put on"), Item->ServerID);
        HostItemsEquip(Server, *Item);
        return;
    }
    if (Item->ClassID == HostItemsEnchantScroll) {
        GLog->Log(TEXT("Server: an enchant scroll asks for its item"));
        Server.Answer([](UQ5ConsoleWnd* Console) { Console->ShowItemEnchantWnd(HostItemsEnchantScroll); });
        return;
    }
    if (Data && Data->ConsumeType) {
        GLog->Logf(TEXT("Server: item %d used"), Item->ServerID);
        HostItemsTake(Server, Item->ServerID, 1);
    }
}

void HostAnswerUnequipItem(FHostGameServer& Server, const FNetRequest& Request) {
    const int Mask = Request.GetInt(0);
    for (FHostItem& Item : GHostItems.Items) {
        if (!Item.Equipped || !(Item.BodyPart & Mask)) continue;
        // An earring or ring comes off only from the slot named.
        if (Item.BodyPart & (BodyEarrings | BodyRings)) {
            int Index = 0;
            for (const FHostItem& Other : GHostItems.Items) {
                if (&Other == &Item) break;
                if (Other.Equipped && (Other.BodyPart & Item.BodyPart)) Index++;
            }
            const int SlotBit = (Item.BodyPart & BodyEarrings) ? (Index == 0 ? 0x2 : 0x4) : (Index == 0 ? 0x10 : 0x20);
            if (!(Mask & SlotBit)) continue;
        }
        Item.Equipped = 0;
        GLog->Logf(TEXT("Server: item %d taken off"), Item.ServerID);
        HostItemsUpdate(Server, ChangeModify, Item);
        return;
    }
}

// The item requests of the drop and the destroy: server id second, count fourth.
void HostAnswerDropItem(FHostGameServer& Server, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: %d of item %d dropped at (%d, %d, %d)"), Request.GetInt(3), Request.GetInt(1),
               (int)Request.GetFloat(12), (int)Request.GetFloat(13), (int)Request.GetFloat(14));
    HostItemsTake(Server, Request.GetInt(1), Request.GetInt(3));
}

void HostAnswerDestroyItem(FHostGameServer& Server, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: %d of item %d destroyed"), Request.GetInt(3), Request.GetInt(1));
    HostItemsTake(Server, Request.GetInt(1), Request.GetInt(3));
}

void HostAnswerEnchantItem(FHostGameServer& Server, const FNetRequest& Request) {
    const int ServerID = Request.GetInt(0);
    if (ServerID == HostItemsNoChoice) {
        GLog->Log(TEXT("Server: the enchant scroll was withdrawn"));
        Server.Answer([](UQ5ConsoleWnd* Console) { Console->CloseItemEnchantWnd(0); });
        return;
    }
    FHostItem* Item = HostItemByID(ServerID);
    FHostItem* Scroll = HostItemByClass(HostItemsEnchantScroll);
    if (!Item || !Scroll) return;
    Item->Enchant++;
    GLog->Logf(TEXT("Server: item %d is now +%d"), Item->ServerID, Item->Enchant);
    HostItemsUpdate(Server, ChangeModify, *Item);
    HostItemsTake(Server, Scroll->ServerID, 1);
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->CloseItemEnchantWnd(1); });
}

// ---- Hennas ---------------------------------------------------------------------------------

int HostItemsAdenaCount() {
    const FHostItem* Adena = HostItemByClass(HostItemsAdena);
    return Adena ? Adena->Count : 0;
}

void HostPlayHennaDraw(FHostGameServer& Server) {
    HostItemsStart();
    const int Amount = HostItemsAdenaCount();
    Server.Answer([Amount](UQ5ConsoleWnd* Console) {
        Console->OpenHennaDrawList(Amount);
        for (const FHostHennaOffer& Offer : GHostHennaOffers)
            Console->AddHennaDrawItem(Offer.HennaID, Offer.DyeClassID, 0, Offer.DyesNeeded, 0);
    });
    GLog->Log(TEXT("Server: the symbol maker offers his dyes"));
}

void HostPlayHennaRemove(FHostGameServer& Server) {
    HostItemsStart();
    const int Amount = HostItemsAdenaCount();
    const std::vector<int> Hennas = GHostItems.Hennas;
    Server.Answer([Amount, Hennas](UQ5ConsoleWnd* Console) {
        Console->OpenHennaRemoveList(Amount);
        for (int HennaID : Hennas) Console->AddHennaRemoveItem(HennaID, 0, 0, 1, 0);
    });
    GLog->Log(TEXT("Server: the symbol maker offers to remove a symbol"));
}

const FHostHennaOffer* HostHennaOffer(int HennaID) {
    for (const FHostHennaOffer& Offer : GHostHennaOffers)
        if (Offer.HennaID == HennaID) return &Offer;
    return nullptr;
}

// The details: twelve stat values in the windows' pairs (before, after), for drawing (+1) or
// removing (-1) the henna.
FQ5HennaInfoRecord HostHennaRecord(int HennaID, int Sign) {
    FQ5HennaInfoRecord R;
    const FHostHennaOffer* Offer = HostHennaOffer(HennaID);
    const FQ5HennaData* Henna = GQ5GameData.GetHennaData(HennaID);
    R.HennaID = HennaID;
    R.DyeClassID = Offer ? Offer->DyeClassID : 0;
    const FHostItem* Dyes = Offer ? HostItemByClass(Offer->DyeClassID) : nullptr;
    R.DyeValue1 = Dyes ? Dyes->Count : 0;
    R.DyeValue2 = Offer ? Offer->DyesNeeded : 0;
    // The window's pairs: STR s2/s3, DEX s8/s9, CON s4/s5, INT s0/s1, WIT s10/s11, MEN s6/s7.
    const int PairOf[6] = {2, 8, 4, 0, 10, 6};
    for (int Stat = 0; Stat < 6; Stat++) {
        const int Before = GHostBaseStats[Stat];
        R.Stats[PairOf[Stat]] = Before;
        // The bonus is the henna file's number: the stat after it is held to an int.
        R.Stats[PairOf[Stat] + 1] = HostHeldInt((long long)Before + (long long)Sign * (Henna ? Henna->Bonus[Stat] : 0));
    }
    R.Amount = HostItemsAdenaCount();
    return R;
}

void HostAnswerHennaItemInfo(FHostGameServer& Server, const FNetRequest& Request) {
    const FQ5HennaInfoRecord Record = HostHennaRecord(Request.GetInt(0), 1);
    Server.Answer([Record](UQ5ConsoleWnd* Console) { Console->OpenHennaDrawInfo(Record); });
}

void HostAnswerHennaUnequipInfo(FHostGameServer& Server, const FNetRequest& Request) {
    const FQ5HennaInfoRecord Record = HostHennaRecord(Request.GetInt(0), -1);
    Server.Answer([Record](UQ5ConsoleWnd* Console) { Console->OpenHennaRemoveInfo(Record); });
}

void HostSendHennas(FHostGameServer& Server) {
    const std::vector<int> Hennas = GHostItems.Hennas;
    Server.Answer([Hennas](UQ5ConsoleWnd* Console) {
        INT Slots[UQ5ConsoleWnd::EQUIP_SLOT_VALUES] = {};
        Console->SetEquipSlotItems(Slots);
        for (int HennaID : Hennas) Console->AddHennaSymbol(HennaID, 1);
    });
}

void HostAnswerHennaEquip(FHostGameServer& Server, const FNetRequest& Request) {
    const int HennaID = Request.GetInt(0);
    const FHostHennaOffer* Offer = HostHennaOffer(HennaID);
    FHostItem* Dyes = Offer ? HostItemByClass(Offer->DyeClassID) : nullptr;
    if (!Dyes || Dyes->Count < Offer->DyesNeeded || GHostItems.Hennas.size() >= 3) {
        GLog->Logf(TEXT("Server: henna %d cannot be drawn"), HennaID);
        return;
    }
    GHostItems.Hennas.push_back(HennaID);
    GLog->Logf(TEXT("Server: henna %d drawn"), HennaID);
    HostItemsTake(Server, Dyes->ServerID, Offer->DyesNeeded);
    HostSendHennas(Server);
}

void HostAnswerHennaUnequip(FHostGameServer& Server, const FNetRequest& Request) {
    const int HennaID = Request.GetInt(0);
    auto It = std::find(GHostItems.Hennas.begin(), GHostItems.Hennas.end(), HennaID);
    if (It == GHostItems.Hennas.end()) return;
    GHostItems.Hennas.erase(It);
    GLog->Logf(TEXT("Server: henna %d removed"), HennaID);
    HostSendHennas(Server);
}

void HostAnswerHennaCancel(FHostGameServer&, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: %s"), *Request.Name);
}

}  // namespace

// ---- The inventory for the server's other item areas (SimServerItems.h) ---------------------

std::vector<FHostItem>& HostInventory() {
    HostItemsStart();
    return GHostItems.Items;
}

FHostItem* HostInventoryItem(int ServerID) {
    HostItemsStart();
    return HostItemByID(ServerID);
}

FHostItem* HostInventoryItemOfClass(int ClassID) {
    HostItemsStart();
    return HostItemByClass(ClassID);
}

FQ5ItemRecord HostInventoryRecord(const FHostItem& Item) { return HostRecordOf(Item); }

int HostInventoryAdena() {
    HostItemsStart();
    return HostItemsAdenaCount();
}

int HostInventoryPlayerID() { return HostItemsPlayerID; }

void HostInventoryTake(FHostGameServer& Server, int ServerID, int Count) { HostItemsTake(Server, ServerID, Count); }

int HostBodyPartOf(int ClassID) {
    for (const FHostItem& Item : GHostStartItems)
        if (Item.ClassID == ClassID && Item.BodyPart) return Item.BodyPart;
    return 0;
}

int HostInventoryGive(FHostGameServer& Server, int ClassID, int Count, int BodyPart, int Enchant) {
    HostItemsStart();
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    if (!Data || Count <= 0) return 0;
    if (!BodyPart) BodyPart = HostBodyPartOf(ClassID);
    if (Data->ConsumeType)
        if (FHostItem* Stack = HostItemByClass(ClassID)) {
            Stack->Count = HostHeldInt((long long)Stack->Count + Count);
            HostItemsUpdate(Server, ChangeModify, *Stack);
            return Stack->ServerID;
        }
    // The server's kind of a new item: its data's, jewellery by its body part.
    int Kind = Data->Kind == 0 ? ItemKindWeapon : Data->Kind == 1 ? ItemKindArmor : ItemKindOther;
    if (Data->Kind == 1 && (BodyPart & (BodyEarrings | BodyRings | BodyNeck))) Kind = ItemKindJewel;
    int ServerID = 0;
    for (int i = 0; i < (Data->ConsumeType ? 1 : Count); i++) {
        const FHostItem Item{GHostItems.NextServerID++, ClassID, Kind, Data->ConsumeType ? Count : 1, BodyPart, 0, Enchant};
        GHostItems.Items.push_back(Item);
        HostItemsUpdate(Server, ChangeAdd, Item);
        ServerID = Item.ServerID;
    }
    return ServerID;
}

void HostInventoryPay(FHostGameServer& Server, long long Delta) {
    if (Delta < 0) {
        if (FHostItem* Adena = HostInventoryItemOfClass(HostItemsAdena)) HostItemsTake(Server, Adena->ServerID, HostHeldInt(-Delta));
    } else if (Delta > 0) {
        HostInventoryGive(Server, HostItemsAdena, HostHeldInt(Delta));
    }
}

int HostInventoryWeight() {
    long long Weight = 0;
    for (const FHostItem& Item : HostInventory())
        if (const FQ5ItemData* Data = GQ5GameData.GetItemData(Item.ClassID)) Weight += (long long)Data->Weight * Item.Count;
    return HostHeldInt(Weight);
}

int HostInventoryMaxWeight() { return HostItemsMaxWeight; }

HOST_SERVER_SCENE("items", HostPlayItems);
HOST_SERVER_SCENE("henna-draw", HostPlayHennaDraw);
HOST_SERVER_SCENE("henna-remove", HostPlayHennaRemove);
HOST_SERVER_ANSWER(TEXT("NetGameStart"), HostAnswerGameStart);
HOST_SERVER_ANSWER(TEXT("NetItemList"), HostAnswerItemList);
HOST_SERVER_ANSWER(TEXT("NetUseItem"), HostAnswerUseItem);
HOST_SERVER_ANSWER(TEXT("NetUnequipItem"), HostAnswerUnequipItem);
HOST_SERVER_ANSWER(TEXT("NetDropItem"), HostAnswerDropItem);
HOST_SERVER_ANSWER(TEXT("NetDestroyItem"), HostAnswerDestroyItem);
HOST_SERVER_ANSWER(TEXT("NetEnchantItem"), HostAnswerEnchantItem);
HOST_SERVER_ANSWER(TEXT("NetHennaItemInfo"), HostAnswerHennaItemInfo);
HOST_SERVER_ANSWER(TEXT("NetHennaUnequipInfo"), HostAnswerHennaUnequipInfo);
HOST_SERVER_ANSWER(TEXT("NetHennaEquip"), HostAnswerHennaEquip);
HOST_SERVER_ANSWER(TEXT("NetHennaUnequip"), HostAnswerHennaUnequip);
HOST_SERVER_ANSWER(TEXT("NetHennaCancelDraw"), HostAnswerHennaCancel);
HOST_SERVER_ANSWER(TEXT("NetHennaCancelRemove"), HostAnswerHennaCancel);
