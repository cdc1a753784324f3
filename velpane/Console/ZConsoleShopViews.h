// What the console's shop, storage, trade and freight events hand on to their windows of the
// Items area. The windows implement these; the console finds them by their rows and drops the
// values when a window is missing.
//   ZConsoleShopView          the NPC shop (row CWND_Shop), its try-on window (row
//                             CWND_ShopPreview) and the manor shop (row CWND_ManorShop): mode,
//                             list and adena, and the rows of the server's lists
//   ZConsoleShopPreviewView   the try-on window: the value its request sends back first
//   ZConsoleManorShopView     the manor shop: the manor its request names
//   ZConsoleStoreView         the warehouse (row CWND_Store): its type, mode, adena and rows
//   ZConsoleTradeView         the trade window (row CWND_Trade)
//   ZConsoleDeliverTargetView the freight destination list (row CWND_SelectDeliver)
//   ZConsoleDeliverView       the freight window (row CWND_Deliver)
//   ZConsoleItemTextHolder    a window that keeps item names and descriptions of the game
//                             data: it takes them again after a language change
#pragma once

#include "ZItem.h"

// The modes of the shop-like windows.
enum EShopMode {
    SHOPMODE_Buy = 0,      // NPC shop: the NPC's goods above, the purchase below
    SHOPMODE_Sell = 1,     // NPC shop: the player's items above, the sale below
    SHOPMODE_Preview = 2,  // the try-on window: the offered items above, the chosen below
};
enum EManorShopMode {
    MANORMODE_Seed = 0,    // seeds bought from the manor
    MANORMODE_Crop = 1,    // crops sold to the manor
};
enum EStoreMode {
    STOREMODE_Deposit = 0,
    STOREMODE_Withdraw = 1,
};

class ZConsoleItemTextHolder {
public:
    virtual ~ZConsoleItemTextHolder() = default;
    virtual void ResetItemTexts() = 0;
};

class ZConsoleShopView {
public:
    virtual ~ZConsoleShopView() = default;
    virtual void SetShopMode(INT Mode) = 0;
    virtual void SetListID(INT ListID) = 0;
    virtual void SetAdena(INT Adena) = 0;
    // A row of the other party's list (the NPC's goods, the offered items, the manor's
    // seeds) and a row of the player's own (the sellable items, the crops).
    virtual INT AddShopSideItem(const ZItemInfo& Info) = 0;
    virtual INT AddPlayerSideItem(const ZItemInfo& Info) = 0;
};

class ZConsoleShopPreviewView {
public:
    virtual ~ZConsoleShopPreviewView() = default;
    virtual void SetPreviewParam(INT Value) = 0;
};

class ZConsoleManorShopView {
public:
    virtual ~ZConsoleManorShopView() = default;
    virtual void SetManorID(INT ManorID) = 0;
};

class ZConsoleStoreView {
public:
    virtual ~ZConsoleStoreView() = default;
    // Types 1-4 retitle the window; any other keeps its title.
    virtual void SetStoreType(INT Type) = 0;
    virtual void SetStoreMode(INT Mode) = 0;
    virtual void SetStoreAdena(INT Adena) = 0;
    // A depositable item of the inventory / a stored item.
    virtual INT AddInventorySideItem(const ZItemInfo& Info) = 0;
    virtual INT AddStorageSideItem(const ZItemInfo& Info) = 0;
};

class ZConsoleTradeView {
public:
    // Change kinds of the trade's inventory updates (the server's own numbering).
    enum { TRADECHANGE_Add = 1, TRADECHANGE_Remove = 2, TRADECHANGE_Replace = 3 };
    virtual ~ZConsoleTradeView() = default;
    // "name" or "name - clan".
    virtual void SetPartnerName(const FString& Text) = 0;
    virtual INT AddTradeInventoryItem(const ZItemInfo& Info) = 0;
    virtual void UpdateTradeInventoryItem(INT ChangeKind, const ZItemInfo& Info) = 0;
    virtual void AddOwnOfferItem(const ZItemInfo& Info) = 0;
    virtual void AddPartnerOfferItem(const ZItemInfo& Info) = 0;
    virtual void HandleTradePressOtherOk() = 0;
};

class ZConsoleDeliverTargetView {
public:
    virtual ~ZConsoleDeliverTargetView() = default;
    virtual void AddCharacter(INT CharacterID, const FString& Name) = 0;
};

class ZConsoleDeliverView {
public:
    virtual ~ZConsoleDeliverView() = default;
    virtual void SetDeliverAdena(INT Adena) = 0;
    virtual void SetTargetID(INT CharacterID) = 0;
    virtual INT AddDeliverItem(const ZItemInfo& Info) = 0;
};
