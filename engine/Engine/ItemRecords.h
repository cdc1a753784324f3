// The engine's records of items as the network layer hands them to the console window's
// game events: one item of an inventory, shop, trade or storage list (FQ5ItemRecord), and
// the details of a henna the server offers to draw or remove (FQ5HennaInfoRecord).
//
// The engine keeps them as packed little-endian records; the byte offset of each field in
// that record is noted beside it. Only the fields the interface reads are here.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

struct ENGINE_API FQ5ItemRecord {
    SWORD Kind = 0;        // [0]  item kind as the server sends it (3: quest item)
    INT ServerID = 0;      // [4]  the server's handle of this item instance
    INT ClassID = 0;       // [8]  the item type, key of the game data's item table
    INT Count = 0;         // [12]
    INT Price = 0;         // [16] unit price (shop and store lists)
    INT BodyPart = 0;      // [24] body-part mask of equipment
    WORD ExtraValue1 = 0;  // [28]
    SWORD Equipped = 0;    // [30] non-zero: worn on the paper doll
    INT Enchant = 0;       // [32]
    INT ExtraValue2 = 0;   // [36]
    INT StoreValue = 0;    // [40] private stores
    INT SlotValue = 0;     // [44] storage, freight and private buy lists
};

// The details of one henna: the dye that draws it, twelve stat values (six pairs of the
// value before and after) and the amount the server shows.
struct ENGINE_API FQ5HennaInfoRecord {
    enum { STAT_COUNT = 12 };
    INT HennaID = 0;
    INT DyeClassID = 0;
    INT DyeValue1 = 0;  // the dye's first value (the count the window shows)
    INT DyeValue2 = 0;  // the dye's second value (shown with the amount label)
    INT Stats[STAT_COUNT] = {};
    INT Amount = 0;
};

// One item of a luxury-shop product: products of several items come as several records with
// the same product id.
struct ENGINE_API FQ5ProductRecord {
    INT ItemIndex = 0;     // the item's place within the product
    INT ProductValue = 0;
    INT ProductID = 0;
    INT ClassID = 0;
    INT BodyPart = 0;
    INT Kind = 0;
    INT Count = 0;
    INT Enchant = 0;
};

// What a luxury-shop product costs: a needed item class (-100 PC-cafe points, -200 clan
// points) and its counts.
struct ENGINE_API FQ5NeededItemRecord {
    INT ProductID = 0;
    INT ClassID = 0;
    INT Count = 0;
    INT SecondCount = 0;
};

