// ZConsoleWnd: the game events of the private sell and buy stores, the recipe book and
// crafting window, the manufacture shops and the luxury shop. Each finds its window by its
// row (views in ZConsoleCraftViews.h) and drops its values when the window is missing; a row
// whose item class or recipe the game data lacks is not added.
#include <memory>

#include "GameData.h"
#include "ItemRecords.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZConsoleWindow.h"

namespace {

// Null when the console is null, it has no in-game root, or the row holds no window.
ZCWnd* CraftWnd(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    return Root ? Root->GetWnd(Row) : nullptr;
}

// Also null when the row's window is not a View.
template <class View> View* CraftView(ZConsoleWnd* Console, INT Row) { return dynamic_cast<View*>(CraftWnd(Console, Row)); }

// Window B opens at window A's place, keeping its own size, and takes the focus.
void CraftOpenInPlace(ZCWnd* B, ZCWnd* A) {
    // With no window A, B opens wherever it already stands. For example, A's window rectangle at
    // (100, 50) and B's client size of 300 x 200 give SetPosition(100, 50, 300, 200).
    if (!B) return;
    if (A) {
        const ZCRect At = A->GetWindowRect();
        const ZCRect Own = B->GetClientRect();
        B->SetPosition(At.X, At.Y, (INT)Own.Width, (INT)Own.Height);
    }
    B->ShowWindow();
    B->SetFocus();
}

// An item record of a store row, made on the heap (its texts are fixed buffers), handed to
// Add when the record names a class the game data knows.
template <class AddFn> void CraftAddRow(const FQ5ItemRecord& Record, INT Form, AddFn Add) {
    // A negative class id is dropped before anything is allocated. The record is freed when this
    // returns, so a view that keeps the row must hold its own copy.
    if (Record.ClassID < 0) return;
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (ZConsoleWnd::MakeItemRecord(Record, Form, *Info)) Add(*Info);
}

void CraftSetTitle(ZCWnd* Wnd, const FString& Title) {
    // An empty title leaves the window's current title unchanged.
    if (Wnd && Title.Len()) Wnd->SetWindowTitle(*Title);
}

}  // namespace

// Builds "<shop string>-<owner name>". Returns empty when the owner is unknown or nameless, which
// CraftSetTitle then skips. A missing system string still gives "-<owner name>".
FString ZConsoleWnd::MakeShopOwnerTitle(INT OwnerID) {
    User* Owner = GetUserByID(OwnerID);
    if (!Owner || Owner->Name.Len() == 0) return FString();
    const TCHAR* Shop = GQ5GameData.GetSystemString(663);
    return FString::Printf(TEXT("%s-%s"), Shop ? Shop : TEXT(""), *Owner->Name);
}

// ---- The private sell store ----------------------------------------------------------------

namespace {

// Every setup or visit clears the sell store, unlike the buy store below. The mode is set before
// the window shows; owner, adena and package state are set after.
void CraftOpenSellStore(ZConsoleWnd* Console, INT Mode, INT OwnerID, INT bPackage, INT Adena) {
    ZCWnd* Wnd = CraftWnd(Console, CWND_PrivateShop);
    ZConsolePrivateStoreView* View = dynamic_cast<ZConsolePrivateStoreView*>(Wnd);
    if (!View) return;
    Wnd->Clear();
    View->SetStoreMode(Mode);
    Wnd->ShowWindow();
    Wnd->SetFocus();
    View->SetStoreOwner(OwnerID);
    View->SetStoreAdena(Adena);
    View->SetPackageState(bPackage != 0);
}

}  // namespace

void ZConsoleWnd::OnPrivateSellStoreSetup(INT OwnerID, INT bPackage, INT Adena) {
    guard(ZConsoleWnd::OnPrivateSellStoreSetup);
    CraftOpenSellStore(this, PSTOREMODE_Setup, OwnerID, bPackage, Adena);
    unguard;
}

void ZConsoleWnd::OnPrivateSellStoreVisit(INT OwnerID, INT bPackage, INT Adena) {
    guard(ZConsoleWnd::OnPrivateSellStoreVisit);
    CraftOpenSellStore(this, PSTOREMODE_Visit, OwnerID, bPackage, Adena);
    unguard;
}

// The two records are checked one by one, so either can be added without the other.
void ZConsoleWnd::OnPrivateSellStoreSetupItem(const FQ5ItemRecord& First, const FQ5ItemRecord& Second) {
    guard(ZConsoleWnd::OnPrivateSellStoreSetupItem);
    ZConsolePrivateStoreView* View = CraftView<ZConsolePrivateStoreView>(this, CWND_PrivateShop);
    if (!View) return;
    CraftAddRow(First, ITEMREC_PrivateSell, [View](const ZItemInfo& I) { View->AddFirstListItem(I); });
    CraftAddRow(Second, ITEMREC_PrivateSell, [View](const ZItemInfo& I) { View->AddStoreItem(I); });
    unguard;
}

void ZConsoleWnd::OnPrivateSellStoreVisitItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::OnPrivateSellStoreVisitItem);
    if (ZConsolePrivateStoreView* View = CraftView<ZConsolePrivateStoreView>(this, CWND_PrivateShop))
        CraftAddRow(Record, ITEMREC_PrivateSell, [View](const ZItemInfo& I) { View->AddStoreItem(I); });
    unguard;
}

// ---- The private buy store -----------------------------------------------------------------

namespace {

// The first row of a store opens the window; further rows of the same store only add.
ZConsolePrivateStoreView* CraftBuyStore(ZConsoleWnd* Console, INT Mode, INT OwnerID, INT Adena) {
    ZCWnd* Wnd = CraftWnd(Console, CWND_PrivateBuy);
    ZConsolePrivateStoreView* View = dynamic_cast<ZConsolePrivateStoreView*>(Wnd);
    if (!View) return nullptr;
    // A window already shown keeps its rows and mode, even when the mode passed in differs. Owner
    // and adena are rewritten on every row.
    if (!Wnd->IsShowWindow()) {
        Wnd->Clear();
        View->SetStoreMode(Mode);
        Wnd->ShowWindow();
        Wnd->SetFocus();
    }
    View->SetStoreOwner(OwnerID);
    View->SetStoreAdena(Adena);
    return View;
}

}  // namespace

void ZConsoleWnd::OnPrivateBuyStoreSetupItem(const FQ5ItemRecord& First, const FQ5ItemRecord& Second, INT OwnerID,
                                             INT Adena) {
    guard(ZConsoleWnd::OnPrivateBuyStoreSetupItem);
    ZConsolePrivateStoreView* View = CraftBuyStore(this, PSTOREMODE_Setup, OwnerID, Adena);
    if (!View) return;
    CraftAddRow(First, ITEMREC_PrivateBuy, [View](const ZItemInfo& I) { View->AddFirstListItem(I); });
    CraftAddRow(Second, ITEMREC_PrivateBuy, [View](const ZItemInfo& I) { View->AddStoreItem(I); });
    unguard;
}

void ZConsoleWnd::OnPrivateBuyStoreVisitItem(const FQ5ItemRecord& Record, INT OwnerID, INT Adena) {
    guard(ZConsoleWnd::OnPrivateBuyStoreVisitItem);
    if (ZConsolePrivateStoreView* View = CraftBuyStore(this, PSTOREMODE_Visit, OwnerID, Adena))
        CraftAddRow(Record, ITEMREC_PrivateBuy, [View](const ZItemInfo& I) { View->AddStoreItem(I); });
    unguard;
}

void ZConsoleWnd::ClosePrivateBuyWnd() {
    guard(ZConsoleWnd::ClosePrivateBuyWnd);
    if (ZCWnd* Wnd = CraftWnd(this, CWND_PrivateBuy)) {
        // Cleared before it hides, so the next buy row finds a hidden window and opens it afresh.
        Wnd->Clear();
        Wnd->HideWindow();
    }
    unguard;
}

// ---- The recipe book and crafting ----------------------------------------------------------

UBOOL ZConsoleWnd::MakeRecipeItemInfo(INT RecipeIndex, ZItemInfo& Out) {
    // An unknown recipe index returns 0 and leaves Out as it was. Otherwise Out is reset first, so
    // no field from an earlier use remains.
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(RecipeIndex);
    if (!Recipe) return 0;
    Out = ZItemInfo();
    // A recipe without an item of its own is named after its product.
    const INT NamedBy = Recipe->RecipeItemID >= 0 ? Recipe->RecipeItemID : Recipe->ProductID;
    // ServerID holds the recipe's index, not an item id.
    Out.ServerID = Recipe->Index;
    Out.ClassID = NamedBy;
    Out.Level = Recipe->Level;
    // Name, description and weight come from the naming item. If its data is missing, they stay at
    // their defaults and the result is still 1.
    if (const FQ5ItemData* Item = GQ5GameData.GetItemData(NamedBy)) {
        ZItemInfo::CopyText(Out.Name, *Item->Name);
        ZItemInfo::CopyText(Out.Description, *Item->Description);
        Out.ItemValue1 = Item->Weight;
    }
    // The icon always comes from the product. For example, RecipeItemID -1 and ProductID 57 take
    // the name, icon and class 57 all from item 57. Grade is copied only for product kinds 0 and
    // 1.
    if (const FQ5ItemData* Product = GQ5GameData.GetItemData(Recipe->ProductID)) {
        ZItemInfo::CopyText(Out.IconName, *Product->IconName);
        if (Product->Kind == 0 || Product->Kind == 1) Out.Grade = Product->Grade;
    }
    return 1;
}

void ZConsoleWnd::OpenRecipeBook(INT Kind, INT Value) {
    guard(ZConsoleWnd::OpenRecipeBook);
    (void)Value;
    ZCWnd* Book = CraftWnd(this, CWND_RecipeBook);
    ZConsoleRecipeBookView* View = dynamic_cast<ZConsoleRecipeBookView*>(Book);
    if (!View) return;
    // The kind is set before the book is cleared and opened at the manufacture window's place.
    View->SetRecipeBookKind(Kind);
    Book->Clear();
    CraftOpenInPlace(Book, CraftWnd(this, CWND_RecipeManufacture));
    unguard;
}

void ZConsoleWnd::AddRecipeBookItem(INT RecipeIndex) {
    guard(ZConsoleWnd::AddRecipeBookItem);
    ZConsoleRecipeBookView* View = CraftView<ZConsoleRecipeBookView>(this, CWND_RecipeBook);
    // Allocated even when the view is missing; it is freed on return either way.
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (View && MakeRecipeItemInfo(RecipeIndex, *Info)) View->AddRecipe(*Info);
    unguard;
}

void ZConsoleWnd::OpenRecipeManufactureEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OpenRecipeManufactureEvent);
    if (!Stack) return;
    // Stack order: recipe index, MP, max MP, result, then the book kind that SetReturnBookKind
    // keeps.
    const INT RecipeIndex = Stack->Top(), MP = Stack->Top(), MaxMP = Stack->Top(), Result = Stack->Top();
    const INT BookKind = Stack->Top();
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(RecipeIndex);
    ZCWnd* Wnd = CraftWnd(this, CWND_RecipeManufacture);
    ZConsoleCraftView* View = dynamic_cast<ZConsoleCraftView*>(Wnd);
    // An unknown recipe or a missing craft window drops the event before the book is hidden.
    if (!Recipe || !View) return;
    ZCWnd* Book = CraftWnd(this, CWND_RecipeBook);
    if (Book) Book->HideWindow();
    Wnd->Clear();
    View->SetCraftRecipe(*Recipe, 0);
    User* Player = GetPlayerInfo();
    // The crafter is the player, or -1 when no player info exists.
    View->SetCrafter(Player ? Player->ID : -1, MP, MaxMP);
    View->SetCraftResult(Result);
    View->SetReturnBookKind(BookKind);
    // Opens at the just-hidden book's place; the book's rectangle is still read after HideWindow.
    CraftOpenInPlace(Wnd, Book);
    unguard;
}

void ZConsoleWnd::UpdateCrafterGauge(INT ObjectID, INT MP) {
    guard(ZConsoleWnd::UpdateCrafterGauge);
    // Each of the three windows updates its gauge only when its own crafter id matches ObjectID. A
    // window for another crafter keeps its MP.
    for (INT Row : {CWND_RecipeManufacture, CWND_RecipeBuyManufacture})
        if (ZConsoleCraftView* View = CraftView<ZConsoleCraftView>(this, Row))
            if (View->GetCrafterID() == ObjectID) View->SetCrafterMP(MP);
    if (ZConsoleRecipeBuyListView* List = CraftView<ZConsoleRecipeBuyListView>(this, CWND_RecipeBuyList))
        if (List->GetCrafterID() == ObjectID) List->SetCrafterMP(MP);
    unguard;
}

// ---- The manufacture shops -------------------------------------------------------------------

void ZConsoleWnd::OpenRecipeShop(INT Type, INT Value1, INT Value2) {
    guard(ZConsoleWnd::OpenRecipeShop);
    (void)Value1, (void)Value2;
    ZCWnd* Wnd = CraftWnd(this, CWND_RecipeShop);
    ZConsoleRecipeShopView* View = dynamic_cast<ZConsoleRecipeShopView*>(Wnd);
    if (!View) return;
    // Value1 and Value2 are not used. The mode is set before the window is cleared and shown.
    View->SetShopMode(Type);
    Wnd->Clear();
    Wnd->ShowWindow();
    Wnd->SetFocus();
    unguard;
}

void ZConsoleWnd::AddRecipeShopFirstListItem(INT RecipeIndex, INT Value) {
    guard(ZConsoleWnd::AddRecipeShopFirstListItem);
    ZConsoleRecipeShopView* View = CraftView<ZConsoleRecipeShopView>(this, CWND_RecipeShop);
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (!View || !MakeRecipeItemInfo(RecipeIndex, *Info)) return;
    // The first list carries Value in Reserved and no fee. The second list below also sets Price
    // to the fee.
    Info->Reserved = Value;
    View->AddFirstListItem(*Info);
    unguard;
}

void ZConsoleWnd::AddRecipeShopSecondListItem(INT RecipeIndex, INT Value, INT Fee) {
    guard(ZConsoleWnd::AddRecipeShopSecondListItem);
    ZConsoleRecipeShopView* View = CraftView<ZConsoleRecipeShopView>(this, CWND_RecipeShop);
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (!View || !MakeRecipeItemInfo(RecipeIndex, *Info)) return;
    Info->Reserved = Value;
    Info->Price = Fee;
    View->AddSecondListItem(*Info);
    unguard;
}

void ZConsoleWnd::OpenRecipeBuyList(INT OwnerID, INT MP, INT MaxMP, INT Amount) {
    guard(ZConsoleWnd::OpenRecipeBuyList);
    ZCWnd* Wnd = CraftWnd(this, CWND_RecipeBuyList);
    ZConsoleRecipeBuyListView* View = dynamic_cast<ZConsoleRecipeBuyListView*>(Wnd);
    if (!View) return;
    Wnd->Clear();
    // The owner is set before the window opens at the buy-manufacture window's place. The title
    // from the owner's name follows the opening.
    View->SetShopOwner(OwnerID, MP, MaxMP, Amount);
    CraftOpenInPlace(Wnd, CraftWnd(this, CWND_RecipeBuyManufacture));
    CraftSetTitle(Wnd, MakeShopOwnerTitle(OwnerID));
    unguard;
}

void ZConsoleWnd::AddRecipeBuyListItem(INT RecipeIndex, INT Value, INT Fee) {
    guard(ZConsoleWnd::AddRecipeBuyListItem);
    // The row is passed on as given.
    OnRecipeItemRow(RecipeIndex, Value, Fee);
    unguard;
}

void ZConsoleWnd::OpenRecipeBuyManufacture(INT OwnerID, INT RecipeIndex, INT MP, INT MaxMP, INT Result, INT Fee) {
    guard(ZConsoleWnd::OpenRecipeBuyManufacture);
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(RecipeIndex);
    ZCWnd* Wnd = CraftWnd(this, CWND_RecipeBuyManufacture);
    ZConsoleCraftView* View = dynamic_cast<ZConsoleCraftView*>(Wnd);
    // An unknown recipe or a missing window drops the event before the buy list is touched.
    if (!Recipe || !View) return;
    ZCWnd* List = CraftWnd(this, CWND_RecipeBuyList);
    if (List) {
        List->Clear();
        // The list is cleared and hidden, and the craft window then opens at the list's place.
        List->HideWindow();
    }
    Wnd->Clear();
    View->SetCrafter(OwnerID, MP, MaxMP);
    View->SetCraftResult(Result);
    // Crafter and result are set first, then the recipe with the fee the owner charges.
    View->SetCraftRecipe(*Recipe, Fee);
    CraftOpenInPlace(Wnd, List);
    CraftSetTitle(Wnd, MakeShopOwnerTitle(OwnerID));
    unguard;
}

// ---- The luxury shop ---------------------------------------------------------------------------

void ZConsoleWnd::BeginVIPShopList(INT ListValue) {
    guard(ZConsoleWnd::BeginVIPShopList);
    if (ZConsoleVIPShopView* View = CraftView<ZConsoleVIPShopView>(this, CWND_VIPShop)) View->BeginProducts(ListValue);
    unguard;
}

void ZConsoleWnd::AddProductItem(const FQ5ProductRecord& Record) {
    guard(ZConsoleWnd::AddProductItem);
    ZConsoleVIPShopView* View = CraftView<ZConsoleVIPShopView>(this, CWND_VIPShop);
    if (!View) return;
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    // Without item data, only the name (if known) and the record's own fields below are filled.
    if (const TCHAR* Name = GQ5GameData.GetItemName(Record.ClassID)) ZItemInfo::CopyText(Info->Name, Name);
    // The values the item pane shows come from the item's data as every item record takes
    // them (weight, grade, attack, defence, speed, shot counts, ...).
    if (const FQ5ItemData* Data = GQ5GameData.GetItemData(Record.ClassID)) {
        ZItemInfo::CopyText(Info->IconName, *Data->IconName);
        ZItemInfo::CopyText(Info->Description, *Data->Description);
        CopyItemDataWords(*Data, 0, 0, *Info);
    }
    // Reserved carries the product id; needed items are added under the same ProductID.
    Info->Reserved = Record.ProductID;
    Info->ClassID = Record.ClassID;
    Info->BodyPart = Record.BodyPart;
    Info->ItemType = Record.Kind;
    Info->Count = Record.Count;
    Info->Enchant = Record.Enchant;
    View->AddProduct(Record.ItemIndex, Record.ProductValue, *Info);
    unguard;
}

void ZConsoleWnd::AddProductNeededItem(const FQ5NeededItemRecord& Record) {
    guard(ZConsoleWnd::AddProductNeededItem);
    ZConsoleVIPShopView* View = CraftView<ZConsoleVIPShopView>(this, CWND_VIPShop);
    if (!View) return;
    ZVIPNeededItem Entry;
    Entry.ClassID = Record.ClassID;
    Entry.Count = Record.Count;
    if (Record.ClassID == -100 || Record.ClassID == -200) {
        // Points, not items: the PC-cafe's and the clan's.
        const UBOOL bCafe = Record.ClassID == -100;
        const TCHAR* Name = GQ5GameData.GetSystemString(bCafe ? 1277 : 1311);
        Entry.Name = Name ? Name : TEXT("");
        Entry.IconName = bCafe ? TEXT("icon.etc_i.etc_pccafe_point_i00") : TEXT("icon.etc_i.etc_bloodpledge_point_i00");
        // Points have no item class, so ClassID is set to 0. Enchant, Value and ItemType stay at
        // their defaults.
        Entry.ClassID = 0;
    } else {
        const FQ5ItemData* Data = GQ5GameData.GetItemData(Record.ClassID);
        // An item class the game data lacks drops the needed item.
        if (!Data) return;
        Entry.Name = Data->Name;
        Entry.IconName = Data->IconName;
        // Enchant takes the record's second count.
        Entry.Enchant = Record.SecondCount;
        Entry.Value = Data->Grade;
        Entry.ItemType = Data->Kind;
    }
    View->AddNeededItem(Record.ProductID, Entry);
    unguard;
}

void ZConsoleWnd::EndVIPShopList() {
    guard(ZConsoleWnd::EndVIPShopList);
    ZCWnd* Wnd = CraftWnd(this, CWND_VIPShop);
    if (ZConsoleVIPShopView* View = dynamic_cast<ZConsoleVIPShopView*>(Wnd)) {
        // The list is ended before the window is shown and focused, so it opens complete.
        View->EndProducts();
        Wnd->ShowWindow();
        Wnd->SetFocus();
    }
    unguard;
}
