// What the inventory's grid and its paper doll share when the player releases an item
// dragged out of them: the requests and dialogs of each kind of target, and the trash and
// recipe buttons' look while an item is dragged over them.
#pragma once

#include "Velpane.h"

class ZCItem;
class ZCWnd;
class ZCWndHandle;
class ZCInventoryWnd;
struct ZCDialogBoxInfo;

// Dialog requests and system messages of the drops.
enum EInvenDropDialog {
    INVENDLG_Drop = 4,           // drop to the ground
    INVENDLG_Trash = 5,          // destroy
    INVENDLG_Recipe = 6,         // register as a recipe
    INVENDLG_UseByName = 33,     // confirm a use by the item's name
    INVENDLG_GiveToPet = 54,
    INVENDLG_UseConfirm = 69,    // confirm a use with the item's own message
    INVENDLG_DropAll = 90,       // drop a whole stack
};
enum EInvenDropMessage {
    INVENMSG_DropCount = 71,     // how many to drop
    INVENMSG_PetCountGrid = 72,  // how many to give (from the grid)
    INVENMSG_TrashCount = 73,
    INVENMSG_Trash = 74,
    INVENMSG_DropBlocked = 179,  // the player may not drop a whole stack now
    INVENMSG_Recipe = 336,
    INVENMSG_Drop = 400,
    INVENMSG_PetCountDoll = 575, // how many to give (from the paper doll)
    INVENMSG_DropSpecial = 651,
    INVENMSG_UseByName = 798,
    INVENMSG_DropAll = 1833,
};

// A dialog request for Item: id, system message, the item's name (or full name) as its
// parameter, the reserved values (server id, -1, -1), the item's class id (its consume type
// sets the count limit) and, with a count entry, its count as the whole-amount key's count.
ZCDialogBoxInfo MakeInvenItemDialog(ZCItem* Item, INT DialogID, INT Message, UBOOL bFullName, UBOOL bCountEntry);

// The shortcut registration of an item on a hot-bar slot: (1, slot, server id, 1).
void InvenRegisterShortcut(INT SlotID, INT ServerID);
// The item goes to the pet: (server id, count).
void InvenGiveToPet(INT ServerID, INT Count);
// The trash or recipe button of the inventory window under the screen point: the destroy
// dialog (73 with a count entry for a stack of 2 or more, else 74) or, for a crafter and an
// item with a recipe value, the recipe dialog. 1 when the point was over either button.
UBOOL InvenDropOnButtons(ZCInventoryWnd* Inventory, ZCItem* Item, INT X, INT Y, ZCWndHandle* Owner);
// The trash and recipe buttons of the inventory window that holds Wnd (its parent) show
// their drag look while the point is over them; Reset gives them back their normal look.
void InvenHighlightButtons(ZCWnd* Wnd, INT X, INT Y);
void InvenResetButtons(ZCInventoryWnd* Inventory);
// The window of the release point's handle (null for the world's).
ZCWnd* InvenWndOfHandle(ZCWndHandle* Handle);
