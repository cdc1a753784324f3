// ZConsoleWnd: the item records made from the engine's item events. Every item event builds
// one ZItemInfo the same way: a cleared record, the item's game data by class id (an id the
// game data lacks ends the event without any effect), the texts, the event record's fields
// that the event reads, then the game data's values by the item's data kind. The forms of
// the events differ only in the details of that table (GConsoleItemRecordForms).
//
// Record words written (ZItemInfo field <- event record field or game data value):
//   ItemType <- kind (widened with its sign)      ServerID, ClassID, Count, Price, BodyPart,
//   ItemValue17 <- extra value 1                  Enchant <- the event record's own
//   Equipped <- equipped flag (with its sign)     ItemValue12 <- extra value 2
//   ItemValue19 <- store value                    Reserved <- slot value
// Which fields an event reads depends on its list (GConsoleItemRecordForms): shop and manor
// rows carry their price, warehouse and freight rows their slot value, a try-on row no
// server id; shop goods and try-on rows also carry the game data's price of equipment.
// and by data kind (0 weapon, 1 armour, 2 etc item), the item record's value of the same name
// unless said:
//   every kind  ItemValue1 <- weight, ItemValue2, ItemValue4, Grade <- grade
//   weapon      WeaponType, PhysicalAttack, MagicAttack, ShieldDefense, ItemValue3, ItemValue5,
//               ItemValue6, ItemValue7, ItemValue8 <- attack speed, ItemValue9 <- MP cost,
//               ItemValue11, ItemValue14 <- shot count, ItemValue15 <- spirit shot count
//   armour      Defense, MagicDefense, ItemValue10 <- data type, ItemValue11, ItemValue13
//   etc item    EtcItemType <- subtype, ConsumeType <- consume type
// with these differences by form:
//   inventory   ConfirmMessage <- use confirmation (every kind); etc items: ItemFlag1 (the
//               slot-sharing flag) for subtypes 2 and 16, ItemValue18 (confirm by name) for 5
//   flag A      etc items: ItemFlag1 for subtypes 2 and 16 (the pet's and the GM's inventory)
//   short       no ItemValue14 and ItemValue15 for weapons, no ItemValue13 for armour
//   an update   a weapon's ItemValue4 stays at its default
#include "GameData.h"
#include "ItemRecords.h"
#include "ZConsoleWindow.h"

namespace {

// The event record's fields, as bits of a form's read mask.
enum : DWORD {
    ITEMFLD_Kind = 0x001,
    ITEMFLD_ServerID = 0x002,
    ITEMFLD_ClassID = 0x004,
    ITEMFLD_Count = 0x008,
    ITEMFLD_Price = 0x010,
    ITEMFLD_BodyPart = 0x020,
    ITEMFLD_Extra1 = 0x040,
    ITEMFLD_Equipped = 0x080,
    ITEMFLD_Enchant = 0x100,
    ITEMFLD_Extra2 = 0x200,
    ITEMFLD_Store = 0x400,
    ITEMFLD_Slot = 0x800,
    // What an inventory entry carries; a trade's rows carry the same.
    ITEMFLD_Inventory = ITEMFLD_Kind | ITEMFLD_ServerID | ITEMFLD_ClassID | ITEMFLD_Count | ITEMFLD_BodyPart |
                        ITEMFLD_Extra1 | ITEMFLD_Equipped | ITEMFLD_Enchant | ITEMFLD_Extra2,
    // Shop and manor rows add their unit price; warehouse and freight rows the slot value
    // their requests send back.
    ITEMFLD_Priced = ITEMFLD_Inventory | ITEMFLD_Price,
    ITEMFLD_Slotted = ITEMFLD_Inventory | ITEMFLD_Slot,
    // An offered try-on row: no server id (the item is not the player's).
    ITEMFLD_Preview = ITEMFLD_Kind | ITEMFLD_ClassID | ITEMFLD_Count | ITEMFLD_Price | ITEMFLD_BodyPart,
};

// Etc-item subtypes the inventory marks.
enum {
    ETCSUB_SharesSlotA = 2,
    ETCSUB_ConfirmByName = 5,
    ETCSUB_SharesSlotB = 16,
};

struct FConsoleItemRecordForm {
    DWORD Fields;         // ITEMFLD_ bits the event reads
    UBOOL bPartIcons;     // the four part pictures (the paper doll's) are filled too
    UBOOL bInventory;     // the inventory's own words
    UBOOL bShopPrice;     // ItemValue16: the game data's price of equipment, -1 for etc items
    UBOOL bSlotSharing;   // the slot-sharing flag alone (etc items of subtypes 2 and 16)
    UBOOL bShort;         // without the weapon's shot counts and the armour's ItemValue13
    UBOOL bUpdate;        // a change of an item: a weapon's ItemValue4 is not copied
};

const FConsoleItemRecordForm GConsoleItemRecordForms[] = {
    /* ITEMREC_Inventory           */ {ITEMFLD_Inventory, 1, 1, 0, 0, 0, 0},
    /* ITEMREC_InventoryUpdate     */ {ITEMFLD_Inventory, 1, 1, 0, 0, 0, 1},
    /* ITEMREC_Trade               */ {ITEMFLD_Inventory, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_ShopGoods           */ {ITEMFLD_Priced, 0, 0, 1, 0, 0, 0},
    /* ITEMREC_ShopSellable        */ {ITEMFLD_Priced, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_ShopPreview         */ {ITEMFLD_Preview, 0, 0, 1, 0, 0, 0},
    /* ITEMREC_Manor               */ {ITEMFLD_Priced, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_Store               */ {ITEMFLD_Slotted, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_Deliver             */ {ITEMFLD_Slotted, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_PrivateSell         */ {ITEMFLD_Priced | ITEMFLD_Store, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_PrivateBuy          */ {ITEMFLD_Priced | ITEMFLD_Store | ITEMFLD_Slot, 0, 0, 0, 0, 0, 0},
    /* ITEMREC_PetInventory        */ {ITEMFLD_Inventory, 0, 0, 0, 1, 0, 0},
    /* ITEMREC_PetInventoryUpdate  */ {ITEMFLD_Inventory, 0, 0, 0, 1, 0, 1},
    /* ITEMREC_GMInventory         */ {ITEMFLD_Inventory, 1, 0, 0, 1, 0, 0},
    /* ITEMREC_GMStore             */ {ITEMFLD_Slotted, 0, 0, 0, 0, 1, 0},
    /* ITEMREC_TrainNeeded         */ {ITEMFLD_Kind | ITEMFLD_ClassID | ITEMFLD_Count | ITEMFLD_BodyPart, 0, 0, 0, 0, 1, 0},
};
static_assert(sizeof(GConsoleItemRecordForms) / sizeof(GConsoleItemRecordForms[0]) == ZConsoleWnd::ITEMREC_Count,
              "one form per record kind");

}  // namespace

UBOOL ZConsoleWnd::MakeItemRecord(const FQ5ItemRecord& Record, INT Form, ZItemInfo& Out) {
    guard(ZConsoleWnd::MakeItemRecord);
    if (Form < 0 || Form >= (INT)(sizeof(GConsoleItemRecordForms) / sizeof(GConsoleItemRecordForms[0]))) return 0;
    const FConsoleItemRecordForm& F = GConsoleItemRecordForms[Form];
    Out = ZItemInfo();
    const FQ5ItemData* Data = Record.ClassID >= 0 ? GQ5GameData.GetItemData(Record.ClassID) : nullptr;
    if (!Data) return 0;

    ZItemInfo::CopyText(Out.Name, *Data->Name);
    // The game data's "no name" additional name is no text.
    ZItemInfo::CopyText(Out.AdditionalName, GetItemAdditionalName(Record.ClassID));
    ZItemInfo::CopyText(Out.IconName, *Data->IconName);
    if (F.bPartIcons) {
        ZItemInfo::CopyText(Out.IconPartName1, *Data->IconPartNames[0]);
        ZItemInfo::CopyText(Out.IconPartName2, *Data->IconPartNames[1]);
        ZItemInfo::CopyText(Out.IconPartName3, *Data->IconPartNames[2]);
        ZItemInfo::CopyText(Out.IconPartName4, *Data->IconPartNames[3]);
    }
    ZItemInfo::CopyText(Out.Description, *Data->Description);

    if (F.Fields & ITEMFLD_Kind) Out.ItemType = (INT)Record.Kind;
    if (F.Fields & ITEMFLD_ServerID) Out.ServerID = Record.ServerID;
    if (F.Fields & ITEMFLD_ClassID) Out.ClassID = Record.ClassID;
    if (F.Fields & ITEMFLD_Count) Out.Count = Record.Count;
    if (F.Fields & ITEMFLD_Price) Out.Price = Record.Price;
    if (F.Fields & ITEMFLD_BodyPart) Out.BodyPart = Record.BodyPart;
    if (F.Fields & ITEMFLD_Extra1) Out.ItemValue17 = (SWORD)Record.ExtraValue1;
    if (F.Fields & ITEMFLD_Equipped) Out.Equipped = (INT)Record.Equipped;
    if (F.Fields & ITEMFLD_Enchant) Out.Enchant = Record.Enchant;
    if (F.Fields & ITEMFLD_Extra2) Out.ItemValue12 = Record.ExtraValue2;
    if (F.Fields & ITEMFLD_Store) Out.ItemValue19 = Record.StoreValue;
    if (F.Fields & ITEMFLD_Slot) Out.Reserved = Record.SlotValue;

    CopyItemDataWords(*Data, F.bShort, F.bUpdate, Out);
    if (F.bShopPrice) Out.ItemValue16 = Data->Kind == 2 ? -1 : Data->Price;
    if (F.bInventory) {
        Out.ConfirmMessage = Data->UseConfirmMessage;
        if (Data->Kind == 2) Out.ItemValue18 = Data->Subtype == ETCSUB_ConfirmByName ? 1 : 0;
    }
    if ((F.bInventory || F.bSlotSharing) && Data->Kind == 2)
        Out.ItemFlag1 = (Data->Subtype == ETCSUB_SharesSlotA || Data->Subtype == ETCSUB_SharesSlotB) ? 1 : 0;
    return 1;
    unguard;
}

void ZConsoleWnd::CopyItemDataWords(const FQ5ItemData& Data, UBOOL bShort, UBOOL bUpdate, ZItemInfo& Out) {
    switch (Data.Kind) {
        case 0:
            Out.ItemValue1 = Data.Weight;
            Out.ItemValue2 = Data.ItemValue2;
            Out.WeaponType = Data.WeaponType;
            Out.PhysicalAttack = Data.PhysicalAttack;
            Out.MagicAttack = Data.MagicAttack;
            Out.ShieldDefense = Data.ShieldDefense;
            Out.ItemValue3 = Data.ItemValue3;
            if (!bUpdate) Out.ItemValue4 = Data.ItemValue4;
            Out.Grade = Data.Grade;
            Out.ItemValue5 = Data.ItemValue5;
            Out.ItemValue6 = Data.ItemValue6;
            Out.ItemValue7 = Data.ItemValue7;
            Out.ItemValue8 = Data.AttackSpeed;
            Out.ItemValue9 = Data.ItemValue9;
            Out.ItemValue11 = Data.ItemValue11;
            if (!bShort) {
                Out.ItemValue14 = Data.ShotCount;
                Out.ItemValue15 = Data.SpiritShotCount;
            }
            break;
        case 1:
            Out.ItemValue1 = Data.Weight;
            Out.ItemValue2 = Data.ItemValue2;
            Out.Defense = Data.Defense;
            Out.MagicDefense = Data.MagicDefense;
            Out.ItemValue4 = Data.ItemValue4;
            Out.Grade = Data.Grade;
            Out.ItemValue10 = Data.DataType;
            Out.ItemValue11 = Data.ItemValue11;
            if (!bShort) Out.ItemValue13 = Data.ItemValue13;
            break;
        case 2:
            Out.EtcItemType = Data.Subtype;
            Out.ItemValue1 = Data.Weight;
            Out.ItemValue2 = Data.ItemValue2;
            Out.ItemValue4 = Data.ItemValue4;
            Out.Grade = Data.Grade;
            Out.ConsumeType = Data.ConsumeType;
            break;
        default:
            // A kind the table does not know still weighs what it weighs.
            Out.ItemValue1 = Data.Weight;
            break;
    }
}

const TCHAR* ZConsoleWnd::GetItemName(INT ClassID) {
    return ClassID >= 0 ? GQ5GameData.GetItemName(ClassID) : nullptr;
}

const TCHAR* ZConsoleWnd::GetIconName(INT ClassID) {
    const FQ5ItemData* Data = ClassID >= 0 ? GQ5GameData.GetItemData(ClassID) : nullptr;
    return Data ? *Data->IconName : nullptr;
}
