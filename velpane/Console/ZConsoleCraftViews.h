// What the console's private-store, crafting and luxury-shop events hand on to their windows
// of the Items area. The windows implement these; the console finds them by their rows and
// drops the values when a window is missing.
//   ZConsolePrivateStoreView  the private sell store (row CWND_PrivateShop) and buy store
//                             (row CWND_PrivateBuy): mode, owner, adena and the two lists
//   ZConsoleRecipeBookView    the recipe book (row CWND_RecipeBook)
//   ZConsoleCraftView         the crafting window (row CWND_RecipeManufacture) and the order
//                             window of another's manufacture shop (CWND_RecipeBuyManufacture)
//   ZConsoleRecipeShopView    the player's manufacture shop set-up (row CWND_RecipeShop)
//   ZConsoleRecipeBuyListView another's manufacture shop list (row CWND_RecipeBuyList)
//   ZConsoleVIPShopView       the luxury shop (row CWND_VIPShop)
#pragma once

#include "ZConsoleRecords.h"
#include "ZItem.h"

struct FQ5RecipeData;

// The modes of the private stores.
enum EPrivateStoreMode {
    PSTOREMODE_Visit = 0,
    PSTOREMODE_Setup = 1,
};

class ZConsolePrivateStoreView {
public:
    virtual ~ZConsolePrivateStoreView() = default;
    virtual void SetStoreMode(INT Mode) = 0;
    virtual void SetStoreOwner(INT OwnerID) = 0;
    virtual void SetStoreAdena(INT Adena) = 0;
    // The sell store's package-sale flag (the buy store has none).
    virtual void SetPackageState(UBOOL bPackage) {}
    // A row of the owner's inventory (set-up) and a row of the store's own list.
    virtual INT AddFirstListItem(const ZItemInfo& Info) = 0;
    virtual INT AddStoreItem(const ZItemInfo& Info) = 0;
};

class ZConsoleRecipeBookView {
public:
    virtual ~ZConsoleRecipeBookView() = default;
    // Kind 0 the crafter's own book, 1 the common one; other kinds keep the title.
    virtual void SetRecipeBookKind(INT Kind) = 0;
    virtual INT AddRecipe(const ZItemInfo& Info) = 0;
};

class ZConsoleCraftView {
public:
    virtual ~ZConsoleCraftView() = default;
    // Fills the window from the recipe (the fee of an order; 0 for the player's own).
    virtual void SetCraftRecipe(const FQ5RecipeData& Recipe, INT Fee) = 0;
    // The crafter (the player, or the shop's owner) and its MP; the last result (-1 none,
    // 0 failed, 1 made).
    virtual void SetCrafter(INT CrafterID, INT MP, INT MaxMP) = 0;
    virtual void SetCraftResult(INT Result) = 0;
    // The recipe book to go back to (the player's own crafting only).
    virtual void SetReturnBookKind(INT Kind) {}
    virtual INT GetCrafterID() const = 0;
    virtual void SetCrafterMP(INT MP) = 0;
};

class ZConsoleRecipeShopView {
public:
    virtual ~ZConsoleRecipeShopView() = default;
    virtual void SetShopMode(INT Mode) = 0;
    virtual INT AddFirstListItem(const ZItemInfo& Info) = 0;
    virtual INT AddSecondListItem(const ZItemInfo& Info) = 0;
};

class ZConsoleRecipeBuyListView {
public:
    virtual ~ZConsoleRecipeBuyListView() = default;
    virtual void SetShopOwner(INT OwnerID, INT MP, INT MaxMP, INT Amount) = 0;
    virtual INT AddRecipeRow(const ZRecipeItemInfo& Row) = 0;
    virtual INT GetCrafterID() const = 0;
    virtual void SetCrafterMP(INT MP) = 0;
};

// What a luxury-shop product costs: one entry per needed item.
struct ZVIPNeededItem {
    FString Name;
    FString IconName;
    INT ClassID = 0;
    INT Count = 0;
    INT Enchant = 0;
    INT Value = 0;      // the item's grade value from the game data, 0 for points
    INT ItemType = -1;  // the game data's kind of the item (0 weapon, 1 armour, 2 other); -1 for points
};

class ZConsoleVIPShopView {
public:
    virtual ~ZConsoleVIPShopView() = default;
    virtual void BeginProducts(INT ListValue) = 0;
    // One item of a product (the info's Reserved word holds the product id).
    virtual void AddProduct(INT ItemIndex, INT ProductValue, const ZItemInfo& Info) = 0;
    // 1 when some product of that id took it.
    virtual INT AddNeededItem(INT ProductID, const ZVIPNeededItem& Entry) = 0;
    virtual void EndProducts() = 0;
};
