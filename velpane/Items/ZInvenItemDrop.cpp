// What the inventory's grid and paper doll share when a dragged item is released: the
// dialog requests of the drops, the shortcut and pet requests, the trash and recipe buttons.
#include "ZInvenItemDrop.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZInventoryWnd.h"

namespace {

// The cell count given to each request's parameter stack; the most any request here pushes is
// four.
constexpr INT InvenDropStackCells = 10;
constexpr INT InvenShortcutItem = 1;  // shortcut type of an item, and its fourth value

const TCHAR* const InvenTrashNormal = TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash");
const TCHAR* const InvenTrashDrag = TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash_drag");
const TCHAR* const InvenRecipeNormal = TEXT("Q5UI_VD3.InventoryWnd.Inventory_recipe");
const TCHAR* const InvenRecipeDrag = TEXT("Q5UI_VD3.InventoryWnd.Inventory_recipe_drag");

// Both layers take the same texture, and a null button is skipped.
void InvenSetButtonLook(ZCButton* Button, const TCHAR* Texture) {
    if (!Button) return;
    Button->SetForeground(Texture);
    Button->SetBackground(Texture);
}

}  // namespace

// With no item, only the id and the message are set. bFullName picks MakeFullName over GetName,
// and bCountEntry turns on count entry, capped at the item's count.
ZCDialogBoxInfo MakeInvenItemDialog(ZCItem* Item, INT DialogID, INT Message, UBOOL bFullName, UBOOL bCountEntry) {
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetSystemMessage(Message);
    if (Item) {
        Info.SetMessageParams(bFullName ? Item->MakeFullName() : Item->GetName(), nullptr, nullptr);
        Info.SetReserved(Item->ServerID, -1, -1);
        Info.LimitClassID = Item->ClassID;
        if (bCountEntry) {
            Info.EditMode = 1;
            Info.MaxCount = Item->Count;
        }
    }
    return Info;
}

// The values are pushed in order: type, slot, server id, then the type again. Nothing is sent
// without a console window.
void InvenRegisterShortcut(INT SlotID, INT ServerID) {
    if (!GConsoleWnd) return;
    Q5ParamStack Stack(InvenDropStackCells);
    Stack.PushBack(InvenShortcutItem);
    Stack.PushBack(SlotID);
    Stack.PushBack(ServerID);
    Stack.PushBack(InvenShortcutItem);
    GConsoleWnd->RequestShortCutReg(&Stack);
}

// The server id goes first, then the count; nothing is sent without a console window.
void InvenGiveToPet(INT ServerID, INT Count) {
    if (!GConsoleWnd) return;
    Q5ParamStack Stack(InvenDropStackCells);
    Stack.PushBack(ServerID);
    Stack.PushBack(Count);
    GConsoleWnd->RequestGiveItemToPet(&Stack);
}

// Returns 1 whenever the release lands on the trash or recipe button, even if no dialog follows,
// so the caller can treat the drop as consumed. It returns 0 anywhere else or on a null argument.
UBOOL InvenDropOnButtons(ZCInventoryWnd* Inventory, ZCItem* Item, INT X, INT Y, ZCWndHandle* Owner) {
    if (!Inventory || !Item || !GConsoleWnd) return 0;
    if (Inventory->IsOverTrash(X, Y)) {
        // A stack of five gets the count dialog capped at 5; a single item, or one that cannot
        // stack, gets a plain confirmation.
        const UBOOL bStack = Item->IsStackable() && Item->Count >= 2;
        ZCDialogBoxInfo Info =
            MakeInvenItemDialog(Item, INVENDLG_Trash, bStack ? INVENMSG_TrashCount : INVENMSG_Trash, 1, bStack);
        Info.OwnerHandle = Owner;
        GConsoleWnd->ShowDialogBox(Info);
        return 1;
    }
    if (!Inventory->IsOverRecipe(X, Y)) return 0;
    // Only a crafter registers recipes, and only items that make one.
    const User* Player = GConsoleWnd->GetPlayerInfo();
    const FQ5ItemData* Data = GQ5GameData.GetItemData(Item->ClassID);
    if (Player && Player->CraftValue && Data && Data->RecipeValue) {
        ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, INVENDLG_Recipe, INVENMSG_Recipe, 1, 0);
        Info.OwnerHandle = Owner;
        GConsoleWnd->ShowDialogBox(Info);
    }
    return 1;
}

void InvenHighlightButtons(ZCWnd* Wnd, INT X, INT Y) {
    // Wnd's parent must be the inventory window; otherwise nothing changes. Each call sets both
    // buttons by where the point lies.
    ZCInventoryWnd* Inventory = Wnd ? Cast<ZCInventoryWnd>(Wnd->GetParentWnd()) : nullptr;
    if (!Inventory) return;
    InvenSetButtonLook(Inventory->GetTrashButton(), Inventory->IsOverTrash(X, Y) ? InvenTrashDrag : InvenTrashNormal);
    InvenSetButtonLook(Inventory->GetRecipeButton(), Inventory->IsOverRecipe(X, Y) ? InvenRecipeDrag : InvenRecipeNormal);
}

// Both buttons go back to their normal textures regardless of where the pointer is.
void InvenResetButtons(ZCInventoryWnd* Inventory) {
    if (!Inventory) return;
    InvenSetButtonLook(Inventory->GetTrashButton(), InvenTrashNormal);
    InvenSetButtonLook(Inventory->GetRecipeButton(), InvenRecipeNormal);
}

// A null handle gives null without calling HandleWnd.
ZCWnd* InvenWndOfHandle(ZCWndHandle* Handle) { return Handle ? ZCWnd::HandleWnd(Handle) : nullptr; }
