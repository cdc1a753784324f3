// The quest journal's held counts (ZQuestHeldItems.h).
#include "ZQuestHeldItems.h"

#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZInventoryWnd.h"
#include "ZItem.h"

namespace {

INT HeldCountIn(ZCItemWnd* Grid, INT ClassID) {
    if (!Grid) return 0;
    INT Sum = 0;
    for (INT i = 0; i < Grid->GetItemNum(); i++) {
        const ZCItem* Item = Grid->GetItem(i);
        if (Item && Item->ClassID == ClassID) Sum += Item->Count;
    }
    return Sum;
}

}  // namespace

INT CountHeldQuestItems(INT ClassID) {
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    const ZCInventoryWnd* Inventory = Root ? Cast<ZCInventoryWnd>(Root->GetWnd(CWND_Inventory)) : nullptr;
    if (!Inventory) return 0;
    return HeldCountIn(Inventory->GetQuestGrid(), ClassID) + HeldCountIn(Inventory->GetMainGrid(), ClassID);
}
