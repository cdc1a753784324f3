// The quest journal's held counts (ZQuestHeldItems.h).
#include "ZQuestHeldItems.h"

#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZInventoryWnd.h"
#include "ZItem.h"
#include "ZOutsideNumbers.h"

namespace {

SQWORD HeldCountIn(ZCItemWnd* Grid, INT ClassID) {
    if (!Grid) return 0;
    SQWORD Sum = 0;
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
    // The server's counts, summed wide and held to the count the journal shows.
    return ZHoldToInt(HeldCountIn(Inventory->GetQuestGrid(), ClassID) + HeldCountIn(Inventory->GetMainGrid(), ClassID));
}
