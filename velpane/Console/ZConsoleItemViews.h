// What the console's item, enchant and henna events hand on to the item windows of the Items
// area, and what the console asks of them. The windows implement these; the console finds
// them by their rows and drops the values when a window is missing.
//   ZConsoleInventoryView    the inventory window (row CWND_Inventory): its items, the
//                            order the player gave them, the paper doll's henna symbols
//   ZConsoleInventoryHolder  a window that holds the inventory open while it is shown in
//                            one of its modes (the shop selling, the storage taking in): the
//                            inventory can then be neither toggled nor restored
//   ZConsoleEnchantView      the enchant window (row CWND_ItemEnchant)
//   ZConsoleHennaListView    the henna list (row CWND_HennaList)
//   ZConsoleHennaInfoView    the henna details (row CWND_HennaInfo)
//   ZConsoleEquipSlotTable   the XML UI's status page (the script's status tab window): the
//                            equipment-slot table the server sends with the henna symbols
#pragma once

#include "ZItem.h"

struct FQ5HennaData;
struct FQ5HennaInfoRecord;

class ZConsoleInventoryView {
public:
    // Change kinds of UpdateItem.
    enum { ITEMCHANGE_Add = 1, ITEMCHANGE_Modify = 2, ITEMCHANGE_Remove = 3 };
    virtual ~ZConsoleInventoryView() = default;
    // Empties the paper doll, the main grid and the quest grid (a list follows).
    virtual void ClearItems() = 0;
    // One item of a list, placed by its record (1), or refused by a full container (0).
    virtual INT AddItem(const ZItemInfo& Info) = 0;
    virtual INT UpdateItem(INT ChangeKind, const ZItemInfo& Info) = 0;
    // The list has ended: the main grid takes the order the player gave it.
    virtual void ApplyItemOrder() = 0;
    // The paper doll's henna symbols: all of them go, and one is added (its game-data
    // record and whether it is active).
    virtual void ClearHennaSymbols() = 0;
    virtual void AddHennaSymbol(const FQ5HennaData& Henna, INT bActive) = 0;
    // Look-ups: an item by server id on the paper doll or in the main grid (null when
    // none); whether any container holds an item of the class; the server id of the first
    // such item (0 when none).
    virtual ZCItem* FindItemByServerID(INT ServerID) = 0;
    virtual UBOOL HasItemClassID(INT ClassID) = 0;
    virtual INT GetServerIDByClassID(INT ClassID) = 0;
    // The first equipped weapon (item type 0) on the paper doll, null when none.
    virtual ZCItem* GetEquippedWeapon() = 0;
    // The class ids of the paper doll's items, then of the main grid's, in their order.
    virtual void GetItemClassIDs(TArray<INT>& Out) = 0;
    // After a language change every item takes its texts again from the game data.
    virtual void ResetItemTexts() = 0;
};

class ZConsoleInventoryHolder {
public:
    virtual ~ZConsoleInventoryHolder() = default;
    virtual UBOOL IsHoldingInventory() = 0;
};

class ZConsoleEnchantView {
public:
    virtual ~ZConsoleEnchantView() = default;
    // The grid takes a copy of every enchantable item the inventory carries and wears.
    virtual void LoadEnchantableItems() = 0;
};

// One row of the henna list: the texts it shows, its icon by name, and six values (the
// henna id first; the fourth is the one the row shows).
struct FConsoleHennaEntry {
    enum { VALUE_COUNT = 6 };
    FString Name;
    FString IconName;
    FString SecondLine;
    INT Values[VALUE_COUNT] = {};
};

// The two henna windows' modes.
enum EHennaMode {
    HENNAMODE_Draw = 0,
    HENNAMODE_Remove = 1,
};

class ZConsoleHennaListView {
public:
    virtual ~ZConsoleHennaListView() = default;
    virtual void SetHennaListMode(INT Mode, INT Amount) = 0;
    virtual void AddHennaItem(const FConsoleHennaEntry& Entry) = 0;
};

class ZConsoleHennaInfoView {
public:
    virtual ~ZConsoleHennaInfoView() = default;
    virtual void SetHennaInfoMode(INT Mode, INT Amount) = 0;
    // Nothing when the game data lacks the dye or the henna.
    virtual void SetHennaInfo(const FQ5HennaInfoRecord& Record) = 0;
};

class ZConsoleEquipSlotTable {
public:
    enum { EQUIP_SLOT_TABLE_SIZE = 17 };
    virtual ~ZConsoleEquipSlotTable() = default;
    virtual void SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_TABLE_SIZE]) = 0;
};
