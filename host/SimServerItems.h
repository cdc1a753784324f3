// The simulated server's inventory of the player, as its item areas share it: the items
// (SimServerItems.cpp keeps them) and the changes the other areas make to them (buying,
// selling, the warehouse, trade, freight), each told to the interface as the inventory's
// update event.
#pragma once

#include <vector>

#include "ItemRecords.h"

class FHostGameServer;
class UQ5ConsoleWnd;

// The kinds the server gives items: weapon, armour, jewellery, quest item, anything else.
enum { HostItemKindWeapon = 0, HostItemKindArmor = 1, HostItemKindJewel = 2, HostItemKindQuest = 3, HostItemKindOther = 5 };

struct FHostItem {
    int ServerID;
    int ClassID;
    int Kind;
    int Count;
    int BodyPart;
    int Equipped;
    int Enchant;
};

// The inventory (started with the sample character's items at the first use).
std::vector<FHostItem>& HostInventory();
FHostItem* HostInventoryItem(int ServerID);
FHostItem* HostInventoryItemOfClass(int ClassID);
FQ5ItemRecord HostInventoryRecord(const FHostItem& Item);
int HostInventoryAdena();
// The player's object id in the world.
int HostInventoryPlayerID();
// Count items leave a stack (the last ones take the item along); nothing for a count of 0
// or less or an unknown item.
void HostInventoryTake(FHostGameServer& Server, int ServerID, int Count);
// Where an item of the class is worn, as the sample inventory wears it (0: nowhere, or a
// class the inventory does not hold).
int HostBodyPartOf(int ClassID);
// Count items of a class come: a counted item joins its stack, anything else comes one item
// at a time; a body part of 0 takes the class's own (HostBodyPartOf). Returns the server id
// of the (last) item.
int HostInventoryGive(FHostGameServer& Server, int ClassID, int Count, int BodyPart = 0, int Enchant = 0);
// The adena changes by Delta (a payment is negative).
void HostInventoryPay(FHostGameServer& Server, long long Delta);
// A sum of counts or stats held to the int the server keeps it in: a game-data file's number
// or a count the player typed may be anything an int holds.
inline int HostHeldInt(long long Value) { return Value > 2147483647LL ? 2147483647 : Value < -2147483648LL ? (int)-2147483648LL : (int)Value; }
// The weight the player would carry with Extra more.
int HostInventoryWeight();
int HostInventoryMaxWeight();
