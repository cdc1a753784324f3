// The simulated server's shops, warehouse, trade and freight, all on the player's inventory
// of SimServerItems.cpp (every change reaches the interface as the inventory's update event).
//   shop-buy              scene: the merchant's goods (a stock or none, a price each)
//   NetBuyItem            the goods bought: each row within its stock, the whole paid in adena
//   shop-sell             scene: the player's items the merchant buys (at half their price)
//   NetSellItem           the items sold, their price paid
//   shop-preview          scene: the tailor's armour to try on
//   NetPreviewItem        the chosen pieces are tried on (logged: there is no scene to show)
//   manor-seeds, manor-crops   scenes: the manor's seeds for sale, the crops it buys
//   NetBuySeed, NetProcureCrop the seeds bought, the crops sold
//   warehouse-deposit, warehouse-withdraw   scenes: the player's private warehouse (a
//                         capacity of 40 rows) to take in the inventory's items or to give out
//                         what it keeps
//   NetWarehouseDeposit   30 adena a row; refused when the rows would pass the capacity
//   NetWarehouseWithdraw  refused when the player could not carry the weight
//   trade                 scene: Marta of the Ravens trades with the player and offers arrows
//                         and a ring at once
//   trade-partner-ok      scene: Marta confirms
//   trade-partner-cancel  scene: Marta cancels the trade (it ends as the player's cancel does)
//   NetAddTradeItem       the offer is taken into the trade (the player's offer grows, the
//                         tradable item shrinks)
//   NetTradeDone          1: the player confirms, and with Marta's confirmation the goods
//                         change hands; 0: the trade is cancelled. Either way the trade ends
//                         with its end event once settled
//   freight               scene: the player's other characters to send items to
//   NetFreightTarget      the items that can be sent to the chosen character
//   NetFreightSend        1,000 adena a row; the items leave the inventory
// Refusals tell the player by a system message (279 adena, 422 weight, 424 capacity).
#include <algorithm>
#include <vector>

#include "Engine.h"
#include "GameData.h"
#include "SimServer.h"
#include "SimServerItems.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

// The buy and sell answers compare the request's first cell with these list ids and return
// silently on any other value; HostTailorValue and HostTailorList are only passed to the preview
// window.
constexpr int HostMerchantList = 501, HostBuyBackList = 502, HostTailorList = 503, HostTailorValue = 1;
constexpr int HostManorID = 1;
// The fee counts the rows of the deposit request, not the rows that end up stored: three rows cost
// 90 adena. The capacity is checked on deposit and also sent to both warehouse windows.
constexpr int HostStoreType = 1, HostStoreCapacity = 40, HostStoreFee = 30;
// Charged per requested row before the rows are checked, so sending two rows costs 2,000 adena.
constexpr int HostFreightFee = 1000;
// The trade scene registers a pledge with the clan id and a user with the partner id and that clan
// id, then opens the trade window with the partner id.
constexpr int HostPartnerID = 7101, HostPartnerClanID = 71;
// Message 279 is also what a freight request for a character other than the chosen one gets.
constexpr int HostMsgNoAdena = 279, HostMsgTooHeavy = 422, HostMsgStoreFull = 424;
constexpr DWORD HostShopMsgColor = 0xFFB09B79;
// Sell and crop requests carry server id, class and count; buy, seed, warehouse and freight
// requests use two cells per row instead.
constexpr int HostShopRowCells = 3;  // a shop's rows: up to three cells each
// HostIsListable excludes this class, so adena never shows in the sell, deposit, trade or freight
// lists and can't be handed over through them.
constexpr int HostAdenaClass = 57;

// A row of the goods: class, stock (0: no limit), unit price.
struct FHostGoods {
    int ClassID;
    // HostSellGoods skips both the stock check and the stock decrement for a stock of 0.
    int Stock;
    // A purchase costs Price times count per row: three of class 110 cost 3 x 1400 = 4,200 adena.
    int Price;
};
// Not const because HostSellGoods lowers the stock in place; a later shop-buy scene copies the
// array and so shows the lowered stock.
FHostGoods GHostMerchant[] = {
    {1, 0, 500},    {100, 2, 2400},  {110, 3, 1400},  {111, 3, 1200}, {120, 1, 1800},
    {1060, 50, 30}, {130, 20, 60},   {131, 0, 400},   {132, 0, 4},    {1835, 0, 7},
};
// Only listed for trying on and never sold, so the stocks never change.
const FHostGoods GHostTailor[] = {{114, 1, 96000}, {115, 1, 28000}, {113, 1, 5600}, {121, 1, 22000}, {104, 1, 240000}};
// Mutable for the same reason as the merchant's goods: seed purchases go through HostSellGoods and
// lower the stock.
FHostGoods GHostSeeds[] = {{5016, 500, 120}, {5018, 300, 90}};
// The manor pays this fixed price per unit, not the game data's price: selling 120 crops brings
// 31,200 adena.
constexpr int HostCropClass = 5017, HostCropPrice = 260;

// What the warehouse keeps: its own slot value for each row.
struct FHostStored {
    // The warehouse's own id for a row; the withdraw request names rows by it, and it is unrelated
    // to the inventory's server ids.
    int Slot;
    int ClassID;
    // Copied from the inventory item on deposit and sent back to the withdraw list.
    int Kind;
    // Withdrawing the whole count erases the row.
    int Count;
    int Enchant;
};

// One global instance shared by the warehouse, trade and freight handlers; it lives for the whole
// process, so deposits and stock changes carry over between scenes.
struct FHostShopsState {
    bool bStarted = false;
    std::vector<FHostStored> Stored;
    // New rows start above the seeded slots 9001 to 9005; each new row takes the next value and
    // slots are never reused after an erase.
    int NextSlot = 9100;
    // The trade: Marta's offer, the player's offer (server id, count), the confirmations.
    bool bTrading = false;
    std::vector<FHostItem> PartnerOffer;
    // One pair per accepted NetAddTradeItem, so one item may appear several times; the counts are
    // summed to check against the item's count.
    std::vector<std::pair<int, int>> OwnOffer;
    // The goods change hands only inside HostAnswerTradeDone, so if the partner confirms after the
    // player, the trade stays open until the player confirms again.
    bool bPartnerOk = false, bPlayerOk = false;
    // Stays 0 until a NetFreightTarget arrives; NetFreightSend must name the same character.
    int FreightTarget = 0;
};
FHostShopsState GHostShops;

// Seeds the warehouse once; every warehouse and trade handler calls it first, so the stored rows
// exist whichever scene or request comes first, and later calls never reset deposits.
void HostShopsStart() {
    if (GHostShops.bStarted) return;
    GHostShops.Stored = {{9001, 2, HostItemKindWeapon, 1, 2},
                         {9002, 130, HostItemKindOther, 40, 0},
                         {9003, 1835, HostItemKindOther, 1000, 0},
                         {9004, 121, HostItemKindJewel, 1, 0},
                         {9005, 140, HostItemKindOther, 5, 0}};
    GHostShops.bStarted = true;
}

// Null when the console or its engine is missing; the trade scene then skips registering the
// partner but still opens the window.
UQ5NetworkHandler* HostShopsNet(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    return Engine ? Engine->NetworkHandler : nullptr;
}

// An unknown class yields 0, so it sells for nothing.
int HostItemPrice(int ClassID) {
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    return Data ? Data->Price : 0;
}

// An unknown class weighs 0 and adds nothing to the withdraw weight check.
int HostItemWeight(int ClassID) {
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    return Data ? Data->Weight : 0;
}

// Shop goods use server id 0 and put the stock in Count; warehouse rows pass their slot as server
// id and their stored count.
FQ5ItemRecord HostListRecord(int ServerID, int ClassID, int Kind, int Count, int Price) {
    FQ5ItemRecord R;
    R.Kind = (SWORD)Kind;
    R.ServerID = ServerID;
    R.ClassID = ClassID;
    R.BodyPart = HostBodyPartOf(ClassID);
    R.Count = Count;
    R.Price = Price;
    return R;
}

// Game-data kind 0 maps to weapon, 1 to armour, any other kind and any unknown class to other.
int HostKindOf(int ClassID) {
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    if (!Data) return HostItemKindOther;
    return Data->Kind == 0 ? HostItemKindWeapon : Data->Kind == 1 ? HostItemKindArmor : HostItemKindOther;
}

// The inventory's items a shop-like window may list: carried (not worn), no adena, no quest
// item.
bool HostIsListable(const FHostItem& Item) {
    // The answers check this again at request time, since the inventory may have changed after the
    // scene listed it.
    return !Item.Equipped && Item.ClassID != HostAdenaClass && Item.Kind != HostItemKindQuest;
}

// The message is queued through Server.Answer like every other interface change.
void HostShopMessage(FHostGameServer& Server, int Message) {
    Server.Answer([Message](UQ5ConsoleWnd* Console) { Console->AddSystemMessage(Message, HostShopMsgColor); });
}

// The rows of a request's stack after its leading cells: CellsPerRow values each.
std::vector<std::vector<int>> HostRows(const FNetRequest& Request, int Lead, int CellsPerRow) {
    std::vector<std::vector<int>> Rows;
    // The row count sits in the cell just before the rows; zero or a negative count gives no rows.
    const int N = Request.GetInt(Lead - 1);
    // A row is read only when all its cells exist, so a count larger than the cells given yields
    // fewer rows: with Lead 2, two cells a row and args [501, 2, 110, 3, 1, 1], both rows {110, 3}
    // and {1, 1} are read.
    for (int r = 0; r < N && Lead + (r + 1) * CellsPerRow <= Request.Args.Num(); r++) {
        std::vector<int> Row;
        for (int c = 0; c < CellsPerRow; c++) Row.push_back(Request.GetInt(Lead + r * CellsPerRow + c));
        Rows.push_back(Row);
    }
    return Rows;
}

// ---- The merchant ---------------------------------------------------------------------------

void HostPlayShopBuy(FHostGameServer& Server) {
    // Adena and goods are captured by value, so the answer shows the figures of the moment the
    // scene plays.
    const int Adena = HostInventoryAdena();
    std::vector<FHostGoods> Goods(std::begin(GHostMerchant), std::end(GHostMerchant));
    Server.Answer([Adena, Goods](UQ5ConsoleWnd* Console) {
        Console->ShowShopBuyList(Adena, HostMerchantList);
        for (const FHostGoods& G : Goods)
            Console->AddShopSecondListItem(HostListRecord(0, G.ClassID, HostKindOf(G.ClassID), G.Stock, G.Price));
    });
    GLog->Log(TEXT("Server: the merchant shows his goods"));
}

// Linear search returning the first row of the class, or null.
FHostGoods* HostGoodsOf(FHostGoods* Begin, FHostGoods* End, int ClassID) {
    for (FHostGoods* G = Begin; G != End; G++)
        if (G->ClassID == ClassID) return G;
    return nullptr;
}

// A purchase of goods: every row known and within its stock, the whole within the adena.
void HostSellGoods(FHostGameServer& Server, FHostGoods* Begin, FHostGoods* End, const std::vector<std::vector<int>>& Rows,
                   const TCHAR* Who) {
    // Two passes: the first checks every row and sums the cost, and any bad row refuses the whole
    // purchase with only a log line; the second pays and gives. Rows {110, 2} and {132, 100} cost
    // 2,800 + 400 = 3,200 adena.
    long long Cost = 0;
    for (const std::vector<int>& Row : Rows) {
        FHostGoods* G = HostGoodsOf(Begin, End, Row[0]);
        if (!G || Row[1] <= 0 || (G->Stock > 0 && Row[1] > G->Stock)) {
            GLog->Logf(TEXT("Server: %s refuses class %d x %d"), Who, Row[0], Row[1]);
            return;
        }
        Cost += (long long)G->Price * Row[1];
    }
    // Nothing has changed yet when this refusal sends message 279.
    if (Cost > HostInventoryAdena()) {
        GLog->Logf(TEXT("Server: %s asks %lld adena, the player has %d"), Who, Cost, HostInventoryAdena());
        HostShopMessage(Server, HostMsgNoAdena);
        return;
    }
    // A negative payment takes the cost from the player's adena.
    HostInventoryPay(Server, -Cost);
    for (const std::vector<int>& Row : Rows) {
        // Each class was found in the first pass, so this lookup returns a row.
        FHostGoods* G = HostGoodsOf(Begin, End, Row[0]);
        if (G->Stock > 0) G->Stock -= Row[1];
        HostInventoryGive(Server, Row[0], Row[1]);
    }
    GLog->Logf(TEXT("Server: %s sells %d rows for %lld adena"), Who, (int)Rows.size(), Cost);
}

void HostAnswerBuyItem(FHostGameServer& Server, const FNetRequest& Request) {
    // Requests for another list are dropped without a message.
    if (Request.GetInt(0) != HostMerchantList) return;
    // The list id sits in cell 0 and the row count in cell 1, with class and count per row from
    // cell 2 on.
    HostSellGoods(Server, std::begin(GHostMerchant), std::end(GHostMerchant), HostRows(Request, 2, 2), TEXT("the merchant"));
}

void HostPlayShopSell(FHostGameServer& Server) {
    const int Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Rows;
    for (const FHostItem& Item : HostInventory())
        if (HostIsListable(Item)) {
            FQ5ItemRecord R = HostInventoryRecord(Item);
            // Integer halving: a price of 25 lists at 12.
            R.Price = HostItemPrice(Item.ClassID) / 2;
            Rows.push_back(R);
        }
    Server.Answer([Adena, Rows](UQ5ConsoleWnd* Console) {
        Console->ShowShopSellList(Adena, HostBuyBackList);
        for (const FQ5ItemRecord& R : Rows) Console->AddShopFirstListItem(R);
    });
    GLog->Log(TEXT("Server: the merchant would buy the player's items"));
}

void HostAnswerSellItem(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != HostBuyBackList) return;
    long long Income = 0;
    // Each row names the inventory item by server id and repeats its class, which must match.
    for (const std::vector<int>& Row : HostRows(Request, 2, HostShopRowCells)) {
        FHostItem* Item = HostInventoryItem(Row[0]);
        // A bad row is skipped and the rest are still sold, unlike a purchase, where one bad row
        // refuses everything.
        if (!Item || Item->ClassID != Row[1] || !HostIsListable(*Item) || Row[2] <= 0 || Row[2] > Item->Count) continue;
        // The unit price is halved before multiplying: price 25 gives 12 x 10 = 120 adena for ten.
        Income += (long long)(HostItemPrice(Row[1]) / 2) * Row[2];
        HostInventoryTake(Server, Row[0], Row[2]);
    }
    // Paid even when every row was skipped and the income is 0.
    HostInventoryPay(Server, Income);
    GLog->Logf(TEXT("Server: the merchant pays %lld adena"), Income);
}

void HostPlayShopPreview(FHostGameServer& Server) {
    const int Adena = HostInventoryAdena();
    Server.Answer([Adena](UQ5ConsoleWnd* Console) {
        Console->ShowShopPreviewList(HostTailorValue, Adena, HostTailorList);
        for (const FHostGoods& G : GHostTailor)
            Console->AddShopPreviewItem(HostListRecord(0, G.ClassID, HostKindOf(G.ClassID), G.Stock, G.Price));
    });
    GLog->Log(TEXT("Server: the tailor shows what can be tried on"));
}

void HostAnswerPreviewItem(FHostGameServer&, const FNetRequest& Request) {
    // The row count is read from cell 2 and the classes from cell 3 on; only the log line uses
    // them.
    const int N = Request.GetInt(2);
    FString Classes;
    for (int i = 0; i < N; i++) Classes += FString::Printf(TEXT("%s%d"), i ? TEXT(", ") : TEXT(""), Request.GetInt(3 + i));
    GLog->Logf(TEXT("Server: the player tries on %s (list %d, value %d)"), *Classes, Request.GetInt(1), Request.GetInt(0));
}

// ---- The manor --------------------------------------------------------------------------------

void HostPlayManorSeeds(FHostGameServer& Server) {
    const int Adena = HostInventoryAdena();
    std::vector<FHostGoods> Seeds(std::begin(GHostSeeds), std::end(GHostSeeds));
    Server.Answer([Adena, Seeds](UQ5ConsoleWnd* Console) {
        Console->ShowManorSeedList(Adena, HostManorID);
        // Seeds are always listed as kind other, whatever the game data says.
        for (const FHostGoods& S : Seeds) Console->AddManorSeedItem(HostListRecord(0, S.ClassID, HostItemKindOther, S.Stock, S.Price));
    });
}

void HostAnswerBuySeed(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != HostManorID) return;
    // Same rules as the merchant: any bad row refuses the purchase, and limited seed stock goes
    // down.
    HostSellGoods(Server, std::begin(GHostSeeds), std::end(GHostSeeds), HostRows(Request, 2, 2), TEXT("the manor"));
}

void HostPlayManorCrops(FHostGameServer& Server) {
    // The harvest comes in first, so there is something to sell.
    if (!HostInventoryItemOfClass(HostCropClass)) HostInventoryGive(Server, HostCropClass, 120);
    const int Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Crops;
    for (const FHostItem& Item : HostInventory())
        if (Item.ClassID == HostCropClass) {
            FQ5ItemRecord R = HostInventoryRecord(Item);
            R.Price = HostCropPrice;
            Crops.push_back(R);
        }
    Server.Answer([Adena, Crops](UQ5ConsoleWnd* Console) {
        Console->ShowManorCropList(Adena, HostManorID);
        for (const FQ5ItemRecord& R : Crops) Console->AddManorCropItem(R);
    });
}

void HostAnswerProcureCrop(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != HostManorID) return;
    long long Income = 0;
    // The class cell of each row is not read; the inventory item's own class is checked instead.
    for (const std::vector<int>& Row : HostRows(Request, 2, HostShopRowCells)) {
        FHostItem* Item = HostInventoryItem(Row[0]);
        if (!Item || Item->ClassID != HostCropClass || Row[2] <= 0 || Row[2] > Item->Count) continue;
        // Selling 50 crops brings 50 x 260 = 13,000 adena.
        Income += (long long)HostCropPrice * Row[2];
        HostInventoryTake(Server, Row[0], Row[2]);
    }
    HostInventoryPay(Server, Income);
    GLog->Logf(TEXT("Server: the manor pays %lld adena for crops"), Income);
}

// ---- The warehouse ------------------------------------------------------------------------------

void HostSendCapacity(FHostGameServer& Server) {
    // Seven values with the capacity in the second; both warehouse scenes send it before the
    // window opens.
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack Values(7);
        for (int V : {0, HostStoreCapacity, 0, 0, 0, 0, 0}) Values.PushBack(V);
        Console->SetShopWindowValues(&Values);
    });
}

void HostPlayWarehouseDeposit(FHostGameServer& Server) {
    HostShopsStart();
    HostSendCapacity(Server);
    const int Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Rows;
    for (const FHostItem& Item : HostInventory())
        if (HostIsListable(Item)) {
            FQ5ItemRecord R = HostInventoryRecord(Item);
            R.SlotValue = Item.ServerID;  // the deposit names the inventory's item
            Rows.push_back(R);
        }
    Server.Answer([Adena, Rows](UQ5ConsoleWnd* Console) {
        Console->ShowWarehouseDeposit(HostStoreType, Adena);
        for (const FQ5ItemRecord& R : Rows) Console->AddStoreFirstListItem(R);
    });
    GLog->Log(TEXT("Server: the warehouse takes in"));
}

// Linear lookup by slot; null when no row has it.
FHostStored* HostStoredBySlot(int Slot) {
    for (FHostStored& S : GHostShops.Stored)
        if (S.Slot == Slot) return &S;
    return nullptr;
}

// Checked in order: capacity, then fee, then each row; a refusal at either check leaves inventory
// and warehouse unchanged.
void HostAnswerWarehouseDeposit(FHostGameServer& Server, const FNetRequest& Request) {
    HostShopsStart();
    const std::vector<std::vector<int>> Rows = HostRows(Request, 1, 2);
    const long long Fee = (long long)HostStoreFee * (long long)Rows.size();
    // Every request row counts as a new row, even one that would stack: 38 stored plus 3 rows is
    // 41 and is refused with 424.
    if ((int)(GHostShops.Stored.size() + Rows.size()) > HostStoreCapacity) {
        HostShopMessage(Server, HostMsgStoreFull);
        return;
    }
    if (Fee > HostInventoryAdena()) {
        HostShopMessage(Server, HostMsgNoAdena);
        return;
    }
    // The fee is taken before the rows are checked, so skipped rows are still paid for.
    HostInventoryPay(Server, -Fee);
    for (const std::vector<int>& Row : Rows) {
        FHostItem* Item = HostInventoryItem(Row[0]);
        if (!Item || !HostIsListable(*Item) || Row[1] <= 0 || Row[1] > Item->Count) continue;
        const FHostItem Taken = *Item;
        const FQ5ItemData* Data = GQ5GameData.GetItemData(Taken.ClassID);
        FHostStored* Stack = nullptr;
        // A consumable (non-zero ConsumeType) adds to a stored row of its class, the last one
        // found; anything else gets a new row with the next slot and keeps its enchant.
        if (Data && Data->ConsumeType)
            for (FHostStored& S : GHostShops.Stored)
                if (S.ClassID == Taken.ClassID) Stack = &S;
        // The sum is formed in long long and passed through HostHeldInt before it is stored.
        if (Stack) Stack->Count = HostHeldInt((long long)Stack->Count + Row[1]);
        else GHostShops.Stored.push_back({GHostShops.NextSlot++, Taken.ClassID, Taken.Kind, Row[1], Taken.Enchant});
        HostInventoryTake(Server, Row[0], Row[1]);
    }
    GLog->Logf(TEXT("Server: %d rows deposited for %lld adena"), (int)Rows.size(), Fee);
}

void HostPlayWarehouseWithdraw(FHostGameServer& Server) {
    HostShopsStart();
    HostSendCapacity(Server);
    const int Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Rows;
    for (const FHostStored& S : GHostShops.Stored) {
        // The slot doubles as server id and slot value so the withdraw request can name it; price
        // 0.
        FQ5ItemRecord R = HostListRecord(S.Slot, S.ClassID, S.Kind, S.Count, 0);
        R.Enchant = S.Enchant;
        R.SlotValue = S.Slot;
        Rows.push_back(R);
    }
    Server.Answer([Adena, Rows](UQ5ConsoleWnd* Console) {
        Console->ShowWarehouseWithdraw(HostStoreType, Adena);
        for (const FQ5ItemRecord& R : Rows) Console->AddStoreSecondListItem(R);
    });
    GLog->Log(TEXT("Server: the warehouse gives out"));
}

void HostAnswerWarehouseWithdraw(FHostGameServer& Server, const FNetRequest& Request) {
    HostShopsStart();
    // Rows are (slot, count) after the row count in cell 0.
    const std::vector<std::vector<int>> Rows = HostRows(Request, 1, 2);
    long long Weight = 0;
    // Every row whose slot exists adds weight, even one the loop below will skip: five of a class
    // weighing 10 add 50; an unknown slot adds nothing.
    for (const std::vector<int>& Row : Rows)
        if (const FHostStored* S = HostStoredBySlot(Row[0])) Weight += (long long)HostItemWeight(S->ClassID) * Row[1];
    // Over the limit, the whole withdrawal is refused with 422 and nothing moves.
    if (HostInventoryWeight() + Weight > HostInventoryMaxWeight()) {
        HostShopMessage(Server, HostMsgTooHeavy);
        return;
    }
    for (const std::vector<int>& Row : Rows) {
        FHostStored* S = HostStoredBySlot(Row[0]);
        if (!S || Row[1] <= 0 || Row[1] > S->Count) continue;
        // Given with body part 0 and the stored enchant.
        HostInventoryGive(Server, S->ClassID, Row[1], 0, S->Enchant);
        S->Count -= Row[1];
        // The erase moves rows and invalidates S, which is why each row looks its slot up again
        // rather than keeping pointers.
        if (S->Count == 0)
            GHostShops.Stored.erase(std::remove_if(GHostShops.Stored.begin(), GHostShops.Stored.end(),
                                                   [](const FHostStored& Gone) { return Gone.Count == 0; }),
                                    GHostShops.Stored.end());
    }
    GLog->Logf(TEXT("Server: %d rows withdrawn"), (int)Rows.size());
}

// ---- Trade --------------------------------------------------------------------------------------

void HostPlayTrade(FHostGameServer& Server) {
    HostShopsStart();
    GHostShops.bTrading = true;
    // Each trade scene resets confirmations and the player's offer; an open trade is dropped
    // without an end event.
    GHostShops.bPartnerOk = GHostShops.bPlayerOk = false;
    GHostShops.OwnOffer.clear();
    // The partner's offer is rebuilt on every trade scene, so a finished trade does not use it up.
    GHostShops.PartnerOffer = {{8101, 132, HostItemKindOther, 300, 0, 0, 0}, {8102, 30, HostItemKindJewel, 1, 0x10 | 0x20, 0, 3}};
    std::vector<FQ5ItemRecord> Tradable;
    // The tradable list is a snapshot taken when the scene plays.
    for (const FHostItem& Item : HostInventory())
        if (HostIsListable(Item)) Tradable.push_back(HostInventoryRecord(Item));
    std::vector<FQ5ItemRecord> Offered;
    for (const FHostItem& Item : GHostShops.PartnerOffer) Offered.push_back(HostInventoryRecord(Item));
    Server.Answer([Tradable, Offered](UQ5ConsoleWnd* Console) {
        // The pledge and user are added in the same answer, before the trade-start call that names
        // the partner id.
        if (UQ5NetworkHandler* Net = HostShopsNet(Console)) {
            FQ5PledgeInfo Ravens;
            Ravens.PledgeID = HostPartnerClanID;
            Ravens.Name = TEXT("Ravens");
            Net->AddPledge(Ravens);
            User Marta;
            Marta.ID = HostPartnerID;
            Marta.Name = TEXT("Marta");
            Marta.Level = 38;
            Marta.PledgeID = HostPartnerClanID;
            Net->AddUser(Marta);
        }
        Console->ReceiveTradeStart(HostPartnerID);
        for (const FQ5ItemRecord& R : Tradable) Console->AddTradeStartItem(R);
        for (const FQ5ItemRecord& R : Offered) Console->AddTradeOtherItem(R);
    });
    GLog->Log(TEXT("Server: Marta trades with the player"));
}

void HostPlayTradePartnerOk(FHostGameServer& Server) {
    if (!GHostShops.bTrading) return;
    // Only records the confirmation; ending the trade is left to the player's NetTradeDone.
    GHostShops.bPartnerOk = true;
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->TradePressOtherOk(); });
    GLog->Log(TEXT("Server: Marta confirms the trade"));
}

void HostAnswerAddTradeItem(FHostGameServer& Server, const FNetRequest& Request) {
    // The item's server id is in cell 1 and the count in cell 3.
    const int ServerID = Request.GetInt(1), Count = Request.GetInt(3);
    FHostItem* Item = HostInventoryItem(ServerID);
    if (!GHostShops.bTrading || !Item || !HostIsListable(*Item) || Count <= 0) return;
    long long Offered = 0;
    // Earlier offers of the same item limit the new one: with 100 held and 60 offered, an offer of
    // 50 (110) is dropped silently.
    for (const auto& O : GHostShops.OwnOffer)
        if (O.first == ServerID) Offered += O.second;
    if (Offered + Count > Item->Count) return;
    GHostShops.OwnOffer.push_back({ServerID, Count});
    FQ5ItemRecord Own = HostInventoryRecord(*Item);
    Own.Count = Count;
    FQ5ItemRecord Left = HostInventoryRecord(*Item);
    // What stays tradable: 100 held, 60 offered before and 30 now leave 10.
    Left.Count = (int)(Item->Count - Offered - Count);
    Server.Answer([Own, Left](UQ5ConsoleWnd* Console) {
        Console->AddTradeOwnItem(Own);
        // The first argument differs on whether any of the item remains untraded.
        Console->UpdateTradeStartItem(Left.Count > 0 ? 3 : 2, Left);
    });
    GLog->Logf(TEXT("Server: the player offers %d of item %d"), Count, ServerID);
}

// On success the player's offer rows are taken one by one and the partner's items are given; on
// cancel nothing moves. Both ways the offer is cleared and the end event goes out with 0.
void HostEndTrade(FHostGameServer& Server, bool bDone) {
    if (bDone) {
        for (const auto& O : GHostShops.OwnOffer) HostInventoryTake(Server, O.first, O.second);
        for (const FHostItem& Item : GHostShops.PartnerOffer) HostInventoryGive(Server, Item.ClassID, Item.Count, Item.BodyPart, Item.Enchant);
    }
    GHostShops.bTrading = false;
    GHostShops.OwnOffer.clear();
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ReceiveTradeDoneMsg(0); });
    GLog->Log(bDone ? TEXT("Server: the goods change hands") : TEXT("Server: the trade is cancelled"));
}

void HostAnswerTradeDone(FHostGameServer& Server, const FNetRequest& Request) {
    if (!GHostShops.bTrading) return;
    // Cell 0 holds 0 to cancel; any other value confirms.
    if (Request.GetInt(0) == 0) {
        HostEndTrade(Server, false);
        return;
    }
    GHostShops.bPlayerOk = true;
    // Without the partner's earlier confirmation the trade stays open with the player's
    // confirmation recorded.
    if (GHostShops.bPartnerOk) HostEndTrade(Server, true);
}

void HostPlayTradePartnerCancel(FHostGameServer& Server) {
    if (!GHostShops.bTrading) return;
    GLog->Log(TEXT("Server: Marta cancels the trade"));
    HostEndTrade(Server, false);
}

// ---- Freight --------------------------------------------------------------------------------------

struct FHostAlt {
    int ID;
    const TCHAR* Name;
};
const FHostAlt GHostAlts[] = {{7201, TEXT("Ayla")}, {7202, TEXT("Brannoc")}, {7203, TEXT("Cedric")}};

void HostPlayFreight(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        // Each character gets its list index, its id and its name.
        for (int i = 0; i < (int)(sizeof(GHostAlts) / sizeof(GHostAlts[0])); i++) {
            Q5ParamStack Stack(HostAnswerStackCells);
            Stack.PushBack(i);
            Stack.PushBack(GHostAlts[i].ID);
            Stack.PushBack(GHostAlts[i].Name);
            Console->AddDeliverCharacter(&Stack);
        }
    });
    GLog->Log(TEXT("Server: the freight clerk lists the player's characters"));
}

void HostAnswerFreightTarget(FHostGameServer& Server, const FNetRequest& Request) {
    // Stored without checking it against the characters listed; the send request must repeat it.
    GHostShops.FreightTarget = Request.GetInt(0);
    const int Target = GHostShops.FreightTarget, Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Rows;
    for (const FHostItem& Item : HostInventory())
        if (HostIsListable(Item)) {
            FQ5ItemRecord R = HostInventoryRecord(Item);
            R.SlotValue = Item.ServerID;
            Rows.push_back(R);
        }
    Server.Answer([Target, Adena, Rows](UQ5ConsoleWnd* Console) {
        // The first row goes with 0 and the rest with 1; an empty inventory list sends nothing at
        // all.
        for (size_t i = 0; i < Rows.size(); i++) Console->AddDeliverItem(i == 0 ? 0 : 1, Target, Adena, Rows[i]);
    });
    GLog->Logf(TEXT("Server: freight to character %d"), Target);
}

void HostAnswerFreightSend(FHostGameServer& Server, const FNetRequest& Request) {
    // The target is in cell 0, the row count in cell 1, and rows of (server id, count) follow.
    const std::vector<std::vector<int>> Rows = HostRows(Request, 2, 2);
    const long long Fee = (long long)HostFreightFee * (long long)Rows.size();
    if (Request.GetInt(0) != GHostShops.FreightTarget || Fee > HostInventoryAdena()) {
        HostShopMessage(Server, HostMsgNoAdena);
        return;
    }
    // The fee is taken before the rows are checked, so skipped rows are still paid for.
    HostInventoryPay(Server, -Fee);
    for (const std::vector<int>& Row : Rows) {
        const FHostItem* Item = HostInventoryItem(Row[0]);
        if (!Item || !HostIsListable(*Item) || Row[1] <= 0 || Row[1] > Item->Count) continue;
        // Items only leave the inventory; nothing records them for the receiving character.
        HostInventoryTake(Server, Row[0], Row[1]);
    }
    GLog->Logf(TEXT("Server: %d rows sent to character %d for %lld adena"), (int)Rows.size(), Request.GetInt(0), Fee);
}

}  // namespace

HOST_SERVER_SCENE("shop-buy", HostPlayShopBuy);
HOST_SERVER_SCENE("shop-sell", HostPlayShopSell);
HOST_SERVER_SCENE("shop-preview", HostPlayShopPreview);
HOST_SERVER_SCENE("manor-seeds", HostPlayManorSeeds);
HOST_SERVER_SCENE("manor-crops", HostPlayManorCrops);
HOST_SERVER_SCENE("warehouse-deposit", HostPlayWarehouseDeposit);
HOST_SERVER_SCENE("warehouse-withdraw", HostPlayWarehouseWithdraw);
// The trade answers and partner scenes do nothing until this scene has set bTrading, while the
// warehouse answers seed their own state and work without a scene.
HOST_SERVER_SCENE("trade", HostPlayTrade);
HOST_SERVER_SCENE("trade-partner-ok", HostPlayTradePartnerOk);
HOST_SERVER_SCENE("trade-partner-cancel", HostPlayTradePartnerCancel);
HOST_SERVER_SCENE("freight", HostPlayFreight);
HOST_SERVER_ANSWER(TEXT("NetBuyItem"), HostAnswerBuyItem);
HOST_SERVER_ANSWER(TEXT("NetSellItem"), HostAnswerSellItem);
HOST_SERVER_ANSWER(TEXT("NetPreviewItem"), HostAnswerPreviewItem);
HOST_SERVER_ANSWER(TEXT("NetBuySeed"), HostAnswerBuySeed);
HOST_SERVER_ANSWER(TEXT("NetProcureCrop"), HostAnswerProcureCrop);
HOST_SERVER_ANSWER(TEXT("NetWarehouseDeposit"), HostAnswerWarehouseDeposit);
HOST_SERVER_ANSWER(TEXT("NetWarehouseWithdraw"), HostAnswerWarehouseWithdraw);
HOST_SERVER_ANSWER(TEXT("NetAddTradeItem"), HostAnswerAddTradeItem);
HOST_SERVER_ANSWER(TEXT("NetTradeDone"), HostAnswerTradeDone);
HOST_SERVER_ANSWER(TEXT("NetFreightTarget"), HostAnswerFreightTarget);
HOST_SERVER_ANSWER(TEXT("NetFreightSend"), HostAnswerFreightSend);
