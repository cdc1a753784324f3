// The simulated server's private stores, crafting, manufacture shops and luxury shop, on
// the player's inventory of SimServerItems.cpp.
//   store-sell-setup      scene: the player sets up a sell store (package sale offered), its
//                         sellable items listed
//   NetPrivateSellStoreMode1   the store opens with the rows sent (logged, the sign told)
//   store-sell-visit      scene: Brom's sell store (three offers, one far above its usual
//                         price)
//   NetPrivateSellStoreMode0   the purchase: every row within Brom's stock, paid in adena
//   store-buy-visit       scene: Greta's buy store wants teas, draughts and iron ore (which
//                         the player does not hold)
//   NetPrivateBuyStoreMode0    the sale: rows the player holds and Greta still wants, paid
//   store-buy-setup       scene: the player sets up a buy store from the inventory
//   NetPrivateBuyStoreMode1    the wanted list is taken (logged)
//   recipe-book           scene: the crafter's recipe book (materials for a brass sword are
//                         put into the inventory the first time)
//   NetRecipeBookOpen     the book of that kind again
//   NetRecipeMakeInfo     the recipe opens for crafting with the player's MP
//   NetRecipeItemMakeSelf the ingredients and MP are taken and the product made (or the
//                         attempt fails by the recipe's rate: every third attempt of a
//                         recipe below 100 % fails); the window shows the result
//   workshop-visit        scene: Tova's manufacture shop and its three recipes
//   NetRecipeShopMakeInfo an order's details; NetRecipeShopMakeItem makes it for the fee
//   NetRecipeShopPrev     the shop's list again
//   workshop-setup        scene: the player's own manufacture shop set-up
//   NetRecipeShopListSet  the list is taken (logged)
//   luxury                scene: the luxury shop's products
//   NetDialog81Answer     an exchange: the needed items taken, the product's items given
#include <vector>

#include "Engine.h"
#include "GameData.h"
#include "SimServer.h"
#include "SimServerItems.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

// Object ids of the three store and workshop keepers; CraftMeet adds each to the network handler
// as a user before its store or workshop window opens.
constexpr int CraftBromID = 7201, CraftGretaID = 7202, CraftTovaID = 7203;
constexpr int CraftMaxMP = 320;
// The list number the luxury shop opens with; CraftAnswerExchange answers only exchanges that name
// this list.
constexpr int CraftLuxuryList = 3;
// The system message sent when a purchase or workshop fee costs more adena than the player holds.
constexpr int CraftMsgNoAdena = 279;
constexpr DWORD CraftMsgColor = 0xFFB09B79;

// One row of a keeper's store: ServerID is the row's own id in that store, Reference goes to the
// record's StoreValue, and Count is what is still on offer (Brom) or still wanted (Greta).
struct FCraftOffer {
    int ServerID, ClassID, Kind, Count, Price, Reference, Enchant;
};

// The crafting state, kept for the whole run: purchases and sales lower the store counts for later
// visits, and MP starts at 280, which is 320 minus 40.
struct FCraftState {
    bool bMaterials = false;
    int MP = CraftMaxMP - 40;
    int Attempts = 0;
    int NextOffer = 8800;
    std::vector<FCraftOffer> Brom;           // Brom's sell store
    std::vector<FCraftOffer> Greta;          // Greta's buy store: Count is the number wanted
    bool bStarted = false;
};
FCraftState GCraft;

// Stocks both stores the first time a store visit plays; later visits keep the counts that
// purchases and sales have lowered.
void CraftStart() {
    if (GCraft.bStarted) return;
    GCraft.Brom = {{8801, 104, HostItemKindWeapon, 1, 950000, 180000, 4},
                   {8802, 130, HostItemKindOther, 40, 70, 60, 0},
                   {8803, 122, HostItemKindJewel, 1, 52000, 48000, 0}};
    GCraft.Greta = {{8811, 1060, HostItemKindOther, 10, 40, 30, 0},
                    {8812, 130, HostItemKindOther, 5, 65, 60, 0},
                    {8813, 170, HostItemKindOther, 30, 15, 12, 0}};
    GCraft.bStarted = true;
}

// Null when there is no console or engine; callers then skip adding the keeper.
UQ5NetworkHandler* CraftNet(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    return Engine ? Engine->NetworkHandler : nullptr;
}

// Makes the keeper known to the interface as a level 42 user, so the store window opened next can
// show the keeper by id.
void CraftMeet(UQ5ConsoleWnd* Console, int ID, const TCHAR* Name) {
    if (UQ5NetworkHandler* Net = CraftNet(Console)) {
        User Other;
        Other.ID = ID;
        Other.Name = Name;
        Other.Level = 42;
        Net->AddUser(Other);
    }
}

// Reference becomes StoreValue and Wanted becomes SlotValue; the body part is looked up from the
// class, so callers pass only the store's numbers.
FQ5ItemRecord CraftRecord(int ServerID, int ClassID, int Kind, int Count, int Price, int Reference, int Wanted = 0,
                          int Enchant = 0) {
    FQ5ItemRecord R;
    R.Kind = (SWORD)Kind;
    R.ServerID = ServerID;
    R.ClassID = ClassID;
    R.BodyPart = HostBodyPartOf(ClassID);
    R.Count = Count;
    R.Price = Price;
    R.StoreValue = Reference;
    R.SlotValue = Wanted;
    R.Enchant = Enchant;
    return R;
}

// A record with class -1, passed as the second item of each setup row to stand for no item there.
FQ5ItemRecord CraftNone() {
    FQ5ItemRecord R;
    R.ClassID = -1;
    return R;
}

// The price from the game data, or 0 when the class has no item data.
int CraftPrice(int ClassID) {
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    return Data ? Data->Price : 0;
}

// Only items that are not equipped, not of class 57 (which the exchange pays out through
// HostInventoryPay) and not quest items can go into a store.
bool CraftListable(const FHostItem& Item) { return !Item.Equipped && Item.ClassID != 57 && Item.Kind != HostItemKindQuest; }

// The total count over every stack of the class, summed as long long so large stacks cannot
// overflow the sum.
long long CraftHeld(int ClassID) {
    long long Held = 0;
    for (const FHostItem& Item : HostInventory())
        if (Item.ClassID == ClassID) Held += Item.Count;
    return Held;
}

// The stores' and recipe books' limits (the warehouse's capacity as the shops give it).
void CraftSendLimits(FHostGameServer& Server) {
    // Sent ahead of each store setup and of the recipe book, so the window has its limits before
    // its rows arrive.
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack Values(7);
        for (int V : {0, 40, 0, 8, 6, 20, 30}) Values.PushBack(V);
        Console->SetShopWindowValues(&Values);
    });
}

// Queued like any other answer, so the message shows at the next frame together with the other
// answers.
void CraftMessage(FHostGameServer& Server, int Message) {
    Server.Answer([Message](UQ5ConsoleWnd* Console) { Console->AddSystemMessage(Message, CraftMsgColor); });
}

// The rows of a request after its leading cells.
std::vector<std::vector<int>> CraftRows(const FNetRequest& Request, int Lead, int Cells) {
    // The count of rows sits in the cell just before the first row, at Lead - 1; a row is read
    // only while all of its cells exist. With Lead 2, Cells 3 and 8 arguments, row 0 uses cells 2
    // to 4 and row 1 uses cells 5 to 7, and reading stops there even if the count says 3.
    std::vector<std::vector<int>> Rows;
    const int N = Request.GetInt(Lead - 1);
    for (int r = 0; r < N && Lead + (r + 1) * Cells <= Request.Args.Num(); r++) {
        std::vector<int> Row;
        for (int c = 0; c < Cells; c++) Row.push_back(Request.GetInt(Lead + r * Cells + c));
        Rows.push_back(Row);
    }
    return Rows;
}

// ---- The private stores ---------------------------------------------------------------------

void CraftPlaySellSetup(FHostGameServer& Server) {
    // The rows are taken from the inventory now and captured by value, so the window shows the
    // inventory as it was when the scene played, not as it is at the next frame.
    const int Adena = HostInventoryAdena(), Player = HostInventoryPlayerID();
    std::vector<FQ5ItemRecord> Own;
    for (const FHostItem& Item : HostInventory())
        if (CraftListable(Item)) {
            FQ5ItemRecord R = HostInventoryRecord(Item);
            R.StoreValue = CraftPrice(Item.ClassID);
            Own.push_back(R);
        }
    CraftSendLimits(Server);
    Server.Answer([Adena, Player, Own](UQ5ConsoleWnd* Console) {
        Console->OnPrivateSellStoreSetup(Player, 1, Adena);
        for (const FQ5ItemRecord& R : Own) Console->OnPrivateSellStoreSetupItem(R, CraftNone());
    });
    GLog->Log(TEXT("Server: the player sets up a sell store"));
}

// Rows hold three cells after the mode flag and the row count, and each row adds cell 1 times cell
// 2: a row (id, 5, 100) adds 500 adena. Nothing is stored; the store only opens in the log.
void CraftAnswerSellMode1(FHostGameServer&, const FNetRequest& Request) {
    const std::vector<std::vector<int>> Rows = CraftRows(Request, 2, 3);
    long long Worth = 0;
    for (const std::vector<int>& Row : Rows) Worth += (long long)Row[1] * Row[2];
    GLog->Logf(TEXT("Server: the player's store opens (%s) with %d rows worth %lld adena"),
               Request.GetInt(0) ? TEXT("package sale") : TEXT("single items"), (int)Rows.size(), Worth);
}

// Sold-out offers (count 0) are left out, so a row disappears once Brom has sold all of it.
void CraftPlaySellVisit(FHostGameServer& Server) {
    CraftStart();
    const int Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Offers;
    for (const FCraftOffer& O : GCraft.Brom)
        if (O.Count > 0) Offers.push_back(CraftRecord(O.ServerID, O.ClassID, O.Kind, O.Count, O.Price, O.Reference, 0, O.Enchant));
    Server.Answer([Adena, Offers](UQ5ConsoleWnd* Console) {
        CraftMeet(Console, CraftBromID, TEXT("Brom"));
        Console->OnPrivateSellStoreVisit(CraftBromID, 0, Adena);
        for (const FQ5ItemRecord& R : Offers) Console->OnPrivateSellStoreVisitItem(R);
    });
    GLog->Log(TEXT("Server: the player visits Brom's store"));
}

FCraftOffer* CraftOffer(std::vector<FCraftOffer>& Offers, int ServerID) {
    for (FCraftOffer& O : Offers)
        if (O.ServerID == ServerID) return &O;
    return nullptr;
}

// Every row is checked before any adena moves, so one bad row refuses the whole purchase. A row
// must name Brom's offer, ask between 1 and the count left, and give exactly Brom's price; 40 of
// offer 8802 at 70 costs 2800.
void CraftAnswerSellMode0(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != CraftBromID) return;
    const std::vector<std::vector<int>> Rows = CraftRows(Request, 2, 3);
    long long Cost = 0;
    for (const std::vector<int>& Row : Rows) {
        FCraftOffer* O = CraftOffer(GCraft.Brom, Row[0]);
        if (!O || Row[1] <= 0 || Row[1] > O->Count || Row[2] != O->Price) {
            GLog->Logf(TEXT("Server: Brom refuses the row of item %d"), Row[0]);
            return;
        }
        Cost += (long long)O->Price * Row[1];
    }
    if (Cost > HostInventoryAdena()) {
        CraftMessage(Server, CraftMsgNoAdena);
        return;
    }
    // A negative amount takes adena from the player; the later lookups cannot fail, because the
    // first loop already found every row's offer.
    HostInventoryPay(Server, -Cost);
    for (const std::vector<int>& Row : Rows) {
        FCraftOffer* O = CraftOffer(GCraft.Brom, Row[0]);
        O->Count -= Row[1];
        HostInventoryGive(Server, O->ClassID, Row[1], 0, O->Enchant);
    }
    GLog->Logf(TEXT("Server: Brom sells %d rows for %lld adena"), (int)Rows.size(), Cost);
}

// Each wanted row carries the player's first stack of that class (its server id and count), or 0
// for both when the player has none; the number Greta still wants goes into SlotValue.
void CraftPlayBuyVisit(FHostGameServer& Server) {
    CraftStart();
    const int Adena = HostInventoryAdena();
    std::vector<FQ5ItemRecord> Wanted;
    for (const FCraftOffer& O : GCraft.Greta) {
        if (O.Count <= 0) continue;
        const FHostItem* Held = HostInventoryItemOfClass(O.ClassID);
        Wanted.push_back(CraftRecord(Held ? Held->ServerID : 0, O.ClassID, O.Kind, Held ? Held->Count : 0, O.Price, O.Reference,
                                     O.Count));
    }
    Server.Answer([Adena, Wanted](UQ5ConsoleWnd* Console) {
        CraftMeet(Console, CraftGretaID, TEXT("Greta"));
        for (const FQ5ItemRecord& R : Wanted) Console->OnPrivateBuyStoreVisitItem(R, CraftGretaID, Adena);
    });
    GLog->Log(TEXT("Server: the player visits Greta's store"));
}

// Rows of six cells: cell 0 is the player's item, cell 1 its class and cell 4 the count sold. A
// bad row is skipped on its own and the rest are still sold, unlike Brom's purchase; selling 5 of
// class 130 at 65 pays 325.
void CraftAnswerBuyMode0(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != CraftGretaID) return;
    long long Income = 0;
    for (const std::vector<int>& Row : CraftRows(Request, 2, 6)) {
        FHostItem* Item = HostInventoryItem(Row[0]);
        FCraftOffer* O = nullptr;
        for (FCraftOffer& G : GCraft.Greta)
            if (G.ClassID == Row[1]) O = &G;
        const int Count = Row[4];
        if (!Item || !O || Item->ClassID != Row[1] || Count <= 0 || Count > Item->Count || Count > O->Count) {
            GLog->Logf(TEXT("Server: Greta refuses the row of item %d"), Row[0]);
            continue;
        }
        O->Count -= Count;
        Income += (long long)O->Price * Count;
        HostInventoryTake(Server, Row[0], Count);
    }
    // Paid once for all the accepted rows; when every row is refused, the income is 0.
    HostInventoryPay(Server, Income);
    GLog->Logf(TEXT("Server: Greta pays %lld adena"), Income);
}

// The same listable rows and prices as the sell setup, but every row also carries the player's id
// and adena.
void CraftPlayBuySetup(FHostGameServer& Server) {
    const int Adena = HostInventoryAdena(), Player = HostInventoryPlayerID();
    std::vector<FQ5ItemRecord> Own;
    for (const FHostItem& Item : HostInventory())
        if (CraftListable(Item)) {
            FQ5ItemRecord R = HostInventoryRecord(Item);
            R.StoreValue = CraftPrice(Item.ClassID);
            Own.push_back(R);
        }
    CraftSendLimits(Server);
    Server.Answer([Adena, Player, Own](UQ5ConsoleWnd* Console) {
        for (const FQ5ItemRecord& R : Own) Console->OnPrivateBuyStoreSetupItem(R, CraftNone(), Player, Adena);
    });
    GLog->Log(TEXT("Server: the player sets up a buy store"));
}

// Rows of five cells after a single count cell; only their number is logged.
void CraftAnswerBuyMode1(FHostGameServer&, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: the player's buy store wants %d rows"), (int)CraftRows(Request, 1, 5).size());
}

// ---- Crafting -----------------------------------------------------------------------------------

void CraftGiveMaterials(FHostGameServer& Server) {
    // The materials are given only once per run, however often the recipe book scene plays.
    if (GCraft.bMaterials) return;
    GCraft.bMaterials = true;
    HostInventoryGive(Server, 172, 1);  // one steel bar of the two a sword takes
    HostInventoryGive(Server, 170, 4);
    HostInventoryGive(Server, 171, 4);
    HostInventoryGive(Server, 173, 2);
    HostInventoryGive(Server, 137, 1);
}

// Only recipe indexes 1 to 5 are looked up; each one whose book kind matches is listed, in index
// order.
void CraftOpenBook(FHostGameServer& Server, int Kind) {
    std::vector<int> Recipes;
    for (int Index = 1; Index <= 5; Index++)
        if (const FQ5RecipeData* R = GQ5GameData.GetRecipeDataByIndex(Index))
            if (R->BookKind == Kind) Recipes.push_back(Index);
    Server.Answer([Kind, Recipes](UQ5ConsoleWnd* Console) {
        Console->OpenRecipeBook(Kind, 0);
        for (int R : Recipes) Console->AddRecipeBookItem(R);
    });
}

void CraftPlayRecipeBook(FHostGameServer& Server) {
    CraftGiveMaterials(Server);
    CraftSendLimits(Server);
    CraftOpenBook(Server, 0);
    GLog->Log(TEXT("Server: the crafter's recipe book opens"));
}

void CraftAnswerBookOpen(FHostGameServer& Server, const FNetRequest& Request) {
    // No argument, or any kind other than 1, opens book kind 0.
    const int Kind = Request.Args.Num() > 0 ? Request.GetInt(0) : 0;
    CraftOpenBook(Server, Kind == 1 ? 1 : 0);
}

// Result -1 opens the recipe without an outcome; 1 and 0 report a made or failed attempt. The
// stack's order is index, MP, maximum MP, result and kind.
void CraftOpenRecipe(FHostGameServer& Server, int Index, int Result) {
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(Index);
    if (!Recipe) return;
    const int MP = GCraft.MP, Kind = Recipe->BookKind;
    Server.Answer([Index, MP, Result, Kind](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostAnswerStackCells);
        for (int V : {Index, MP, CraftMaxMP, Result, Kind}) Stack.PushBack(V);
        Console->OpenRecipeManufactureEvent(&Stack);
    });
}

void CraftAnswerMakeInfo(FHostGameServer& Server, const FNetRequest& Request) { CraftOpenRecipe(Server, Request.GetInt(0), -1); }

// Whether the player holds the recipe's ingredients and MP; the attempt's result.
int CraftMake(FHostGameServer& Server, const FQ5RecipeData& Recipe) {
    // All ingredients and the MP are checked before anything is taken, so -1 leaves the inventory
    // and MP as they were.
    for (const FQ5RecipeData::FIngredient& In : Recipe.Ingredients)
        if (CraftHeld(In.ClassID) < In.Count) return -1;
    if (GCraft.MP < Recipe.MPCost) return -1;
    for (const FQ5RecipeData::FIngredient& In : Recipe.Ingredients) {
        int Left = In.Count;
        // An ingredient can span several stacks: each pass empties or shortens the first stack of
        // the class until the count is met.
        while (Left > 0) {
            FHostItem* Item = HostInventoryItemOfClass(In.ClassID);
            if (!Item) break;
            const int Taken = Item->Count < Left ? Item->Count : Left;
            HostInventoryTake(Server, Item->ServerID, Taken);
            Left -= Taken;
        }
    }
    // The MP is spent whether or not the attempt succeeds.
    GCraft.MP -= Recipe.MPCost;
    // Attempts are counted only for recipes below 100, with one counter for all of them: the 1st
    // and 2nd such attempts succeed and the 3rd fails, then the 6th, the 9th and so on.
    const bool bMade = Recipe.Value >= 100 || ++GCraft.Attempts % 3 != 0;
    if (bMade) HostInventoryGive(Server, Recipe.ProductID, Recipe.ProductCount);
    return bMade ? 1 : 0;
}

// Once an attempt is made, the recipe window opens again with its outcome, and the crafter's gauge
// follows with the MP left.
void CraftAnswerMakeSelf(FHostGameServer& Server, const FNetRequest& Request) {
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(Request.GetInt(0));
    if (!Recipe) return;
    const int Result = CraftMake(Server, *Recipe);
    if (Result < 0) {
        GLog->Logf(TEXT("Server: recipe %d lacks ingredients or MP"), Recipe->Index);
        return;
    }
    GLog->Logf(TEXT("Server: recipe %d %s"), Recipe->Index, Result ? TEXT("made") : TEXT("failed"));
    CraftOpenRecipe(Server, Recipe->Index, Result);
    const int Player = HostInventoryPlayerID(), MP = GCraft.MP;
    Server.Answer([Player, MP](UQ5ConsoleWnd* Console) { Console->UpdateCrafterGauge(Player, MP); });
}

// ---- The manufacture shops -------------------------------------------------------------------

struct FCraftWorkshopRow {
    int Recipe, Fee;
};
// Tova's recipes and fees; her MP is kept apart from the player's and is lowered by each order she
// makes.
const FCraftWorkshopRow GCraftTova[] = {{1, 12000}, {4, 800}, {5, 500}};
int GCraftTovaMP = 280;

void CraftPlayWorkshopVisit(FHostGameServer& Server) {
    // The amount under the crafter's MP is the visitor's money: what he can pay fees with.
    const int MP = GCraftTovaMP, Adena = HostInventoryAdena();
    Server.Answer([MP, Adena](UQ5ConsoleWnd* Console) {
        CraftMeet(Console, CraftTovaID, TEXT("Tova"));
        // Tova's list shows her MP against the shared maximum; each row's middle value is 0.
        Console->OpenRecipeBuyList(CraftTovaID, MP, CraftMaxMP, Adena);
        for (const FCraftWorkshopRow& R : GCraftTova) Console->AddRecipeBuyListItem(R.Recipe, 0, R.Fee);
    });
    GLog->Log(TEXT("Server: the player visits Tova's workshop"));
}

const FCraftWorkshopRow* CraftTovaRow(int Recipe) {
    for (const FCraftWorkshopRow& R : GCraftTova)
        if (R.Recipe == Recipe) return &R;
    return nullptr;
}

// Unknown recipes are ignored; the order window gets Tova's current MP, so after an order it shows
// what that order cost her.
void CraftOpenOrder(FHostGameServer& Server, int Recipe, int Result) {
    const FCraftWorkshopRow* Row = CraftTovaRow(Recipe);
    if (!Row) return;
    const int Fee = Row->Fee, MP = GCraftTovaMP;
    Server.Answer([Recipe, Fee, MP, Result](UQ5ConsoleWnd* Console) {
        Console->OpenRecipeBuyManufacture(CraftTovaID, Recipe, MP, CraftMaxMP, Result, Fee);
    });
}

void CraftAnswerShopMakeInfo(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) == CraftTovaID) CraftOpenOrder(Server, Request.GetInt(1), -1);
}

// The request must name Tova, one of her recipes and exactly that recipe's fee in cell 2;
// otherwise nothing happens.
void CraftAnswerShopMakeItem(FHostGameServer& Server, const FNetRequest& Request) {
    const FCraftWorkshopRow* Row = Request.GetInt(0) == CraftTovaID ? CraftTovaRow(Request.GetInt(1)) : nullptr;
    const FQ5RecipeData* Recipe = Row ? GQ5GameData.GetRecipeDataByIndex(Row->Recipe) : nullptr;
    if (!Recipe || Request.GetInt(2) != Row->Fee) return;
    if (Row->Fee > HostInventoryAdena()) {
        CraftMessage(Server, CraftMsgNoAdena);
        return;
    }
    // Tova spends her own MP on the player's ingredients.
    const int SavedMP = GCraft.MP;
    // CraftMake works on GCraft.MP, so Tova's MP is swapped in for the attempt and the player's is
    // restored after it; an order of recipe 1 that costs 30 MP leaves Tova with 250 and the
    // player's MP unchanged.
    GCraft.MP = GCraftTovaMP;
    const int Result = CraftMake(Server, *Recipe);
    GCraftTovaMP = GCraft.MP;
    GCraft.MP = SavedMP;
    // The fee is charged only when the attempt took place, whether or not it produced anything.
    if (Result < 0) return;
    HostInventoryPay(Server, -Row->Fee);
    CraftOpenOrder(Server, Recipe->Index, Result);
}

// Going back re-plays the whole visit, which adds Tova as a user again and reopens her list.
void CraftAnswerShopPrev(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) == CraftTovaID) CraftPlayWorkshopVisit(Server);
}

// The player's own workshop lists recipes 1, 4 and 5, each with a 0 beside it.
void CraftPlayWorkshopSetup(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->OpenRecipeShop(1, 0, 0);
        for (int R : {1, 4, 5}) Console->AddRecipeShopFirstListItem(R, 0);
    });
    GLog->Log(TEXT("Server: the player sets up a workshop"));
}

// Only the recipe count in cell 0 is read.
void CraftAnswerShopListSet(FHostGameServer&, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: the player's workshop offers %d recipes"), Request.GetInt(0));
}

// ---- The luxury shop ------------------------------------------------------------------------

struct FCraftProductItem {
    // Items of a product in the luxury list; a product with two rows gives both items.
    int ProductID, ClassID, Kind, Count, Enchant, QuantityFlag;
};
// Items of products 901 to 904; products 902 and 903 each give two items.
const FCraftProductItem GCraftProducts[] = {
    {901, 104, HostItemKindWeapon, 1, 6, 0},
    {902, 114, HostItemKindArmor, 1, 0, 0},  {902, 115, HostItemKindArmor, 1, 0, 0},
    {903, 130, HostItemKindOther, 20, 0, 1}, {903, 1060, HostItemKindOther, 20, 0, 1},
    {904, 122, HostItemKindJewel, 1, 0, 0},
};
struct FCraftNeeded {
    int ProductID, ClassID, Count;
};
// What each product costs; rows with a class id below 1 are sent to the window but are neither
// checked nor taken by the exchange.
const FCraftNeeded GCraftNeeded[] = {
    {901, -100, 3000}, {901, 57, 500000}, {902, -200, 1200}, {902, 152, 5},
    {903, 57, 900},    {903, 130, 2},     {904, -100, 800},
};

void CraftPlayLuxury(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->BeginVIPShopList(CraftLuxuryList);
        // Numbers the items within each product from 0, indexed by product id minus 900: product
        // 902's two items get 0 and 1.
        int Slot[1000] = {};
        for (const FCraftProductItem& P : GCraftProducts) {
            FQ5ProductRecord R;
            R.ItemIndex = Slot[P.ProductID - 900]++;
            R.ProductValue = P.QuantityFlag;
            R.ProductID = P.ProductID;
            R.ClassID = P.ClassID;
            R.Kind = P.Kind;
            R.Count = P.Count;
            R.Enchant = P.Enchant;
            R.BodyPart = HostBodyPartOf(P.ClassID);
            Console->AddProductItem(R);
        }
        for (const FCraftNeeded& N : GCraftNeeded) {
            FQ5NeededItemRecord R;
            R.ProductID = N.ProductID;
            R.ClassID = N.ClassID;
            R.Count = N.Count;
            Console->AddProductNeededItem(R);
        }
        Console->EndVIPShopList();
    });
    GLog->Log(TEXT("Server: the luxury shop shows its products"));
}

// The needs are checked for the whole quantity before anything is taken. Exchanging product 903
// three times needs 6 of class 130 and 2700 of class 57, and gives 60 each of classes 130 and
// 1060.
void CraftAnswerExchange(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != CraftLuxuryList) return;
    const int Product = Request.GetInt(1), Quantity = Request.GetInt(2);
    // Quantities outside 1 to 100 are ignored without a log line.
    if (Quantity < 1 || Quantity > 100) return;
    for (const FCraftNeeded& N : GCraftNeeded)
        if (N.ProductID == Product && N.ClassID > 0 && CraftHeld(N.ClassID) < (long long)N.Count * Quantity) {
            GLog->Logf(TEXT("Server: the exchange of product %d lacks item %d"), Product, N.ClassID);
            return;
        }
    for (const FCraftNeeded& N : GCraftNeeded) {
        if (N.ProductID != Product || N.ClassID <= 0) continue;
        // Class 57 is paid through HostInventoryPay as adena instead of being taken from a stack.
        if (N.ClassID == 57) {
            HostInventoryPay(Server, -(long long)N.Count * Quantity);
            continue;
        }
        // The whole amount is taken from the first stack of the class.
        if (FHostItem* Item = HostInventoryItemOfClass(N.ClassID)) HostInventoryTake(Server, Item->ServerID, N.Count * Quantity);
    }
    for (const FCraftProductItem& P : GCraftProducts)
        if (P.ProductID == Product) HostInventoryGive(Server, P.ClassID, P.Count * Quantity, 0, P.Enchant);
    GLog->Logf(TEXT("Server: product %d exchanged %d times"), Product, Quantity);
}

}  // namespace

// Each registration runs at program start; a scenario's "server NAME" finds the scene by this
// name.
HOST_SERVER_SCENE("store-sell-setup", CraftPlaySellSetup);
HOST_SERVER_SCENE("store-sell-visit", CraftPlaySellVisit);
HOST_SERVER_SCENE("store-buy-visit", CraftPlayBuyVisit);
HOST_SERVER_SCENE("store-buy-setup", CraftPlayBuySetup);
HOST_SERVER_SCENE("recipe-book", CraftPlayRecipeBook);
HOST_SERVER_SCENE("workshop-visit", CraftPlayWorkshopVisit);
HOST_SERVER_SCENE("workshop-setup", CraftPlayWorkshopSetup);
HOST_SERVER_SCENE("luxury", CraftPlayLuxury);
// Each request is routed by the name its network call is logged under.
HOST_SERVER_ANSWER(TEXT("NetPrivateSellStoreMode1"), CraftAnswerSellMode1);
HOST_SERVER_ANSWER(TEXT("NetPrivateSellStoreMode0"), CraftAnswerSellMode0);
HOST_SERVER_ANSWER(TEXT("NetPrivateBuyStoreMode0"), CraftAnswerBuyMode0);
HOST_SERVER_ANSWER(TEXT("NetPrivateBuyStoreMode1"), CraftAnswerBuyMode1);
HOST_SERVER_ANSWER(TEXT("NetRecipeBookOpen"), CraftAnswerBookOpen);
HOST_SERVER_ANSWER(TEXT("NetRecipeMakeInfo"), CraftAnswerMakeInfo);
HOST_SERVER_ANSWER(TEXT("NetRecipeItemMakeSelf"), CraftAnswerMakeSelf);
HOST_SERVER_ANSWER(TEXT("NetRecipeShopMakeInfo"), CraftAnswerShopMakeInfo);
HOST_SERVER_ANSWER(TEXT("NetRecipeShopMakeItem"), CraftAnswerShopMakeItem);
HOST_SERVER_ANSWER(TEXT("NetRecipeShopPrev"), CraftAnswerShopPrev);
HOST_SERVER_ANSWER(TEXT("NetRecipeShopListSet"), CraftAnswerShopListSet);
HOST_SERVER_ANSWER(TEXT("NetDialog81Answer"), CraftAnswerExchange);
