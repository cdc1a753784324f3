// ZConsoleWnd: the game master's inspection views' events (the status, inventory and
// warehouse views) and the relays the engine names for them. Each event finds its view by its
// row (ZConsoleGMViews.h) and drops its values when the view is missing. The clan view's
// events are in ZConsoleClanEvents.cpp, the quest view's in ZConsoleLookups.cpp, the skill
// view's (ZConsoleSkillBook) in ZConsoleShortcutEvents.cpp.
//
// The inspected character's items come as the player's own do, as item records, but through
// events of their own: the player's item list would empty the game master's own inventory.
#include <memory>

#include "ItemRecords.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleGMViews.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleShopViews.h"
#include "ZConsoleWindow.h"

namespace {

template <class View> View* GMViewOfRow(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    return Root ? dynamic_cast<View*>(Root->GetWnd(Row)) : nullptr;
}

}  // namespace

void ZConsoleWnd::SetGMDetailStatusUser(User Record) {
    guard(ZConsoleWnd::SetGMDetailStatusUser);
    if (ZConsoleGMStatusView* View = GMViewOfRow<ZConsoleGMStatusView>(this, CWND_GMDetailStatus)) View->SetUser(Record);
    unguard;
}

void ZConsoleWnd::GMSetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_VALUES]) {
    guard(ZConsoleWnd::GMSetEquipSlotItems);
    if (ZConsoleGMInventoryView* View = GMViewOfRow<ZConsoleGMInventoryView>(this, CWND_GMInventory))
        View->ClearEquipItems();
    if (ZConsoleEquipSlotTable* Table = GMViewOfRow<ZConsoleEquipSlotTable>(this, CWND_GMDetailStatus)) {
        INT Slots[ZConsoleEquipSlotTable::EQUIP_SLOT_TABLE_SIZE];
        for (INT i = 0; i < ZConsoleEquipSlotTable::EQUIP_SLOT_TABLE_SIZE; i++) Slots[i] = Values[i];
        Table->SetEquipSlotItems(Slots);
    }
    unguard;
}

void ZConsoleWnd::ShowGMInventoryWnd(INT bShow, INT ItemLimit) {
    guard(ZConsoleWnd::ShowGMInventoryWnd);
    ZConsoleGMInventoryView* View = GMViewOfRow<ZConsoleGMInventoryView>(this, CWND_GMInventory);
    if (!View) return;
    View->BeginItemList(ItemLimit);
    if (!bShow) return;
    ZCWnd* Wnd = GetInGameConsole()->GetWnd(CWND_GMInventory);
    Wnd->ShowWindow();
    Wnd->SetFocus();
    unguard;
}

void ZConsoleWnd::AddGMInventoryItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddGMInventoryItem);
    ZConsoleGMInventoryView* View = GMViewOfRow<ZConsoleGMInventoryView>(this, CWND_GMInventory);
    if (!View) return;
    // The record holds wide texts of fixed size: made on the heap.
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (MakeItemRecord(Record, ITEMREC_GMInventory, *Info)) View->AddItem(*Info);
    unguard;
}

void ZConsoleWnd::ShowGMStoreWnd(INT Adena) {
    guard(ZConsoleWnd::ShowGMStoreWnd);
    ZConsoleStoreView* View = GMViewOfRow<ZConsoleStoreView>(this, CWND_GMStore);
    if (!View) return;
    ZCWnd* Wnd = GetInGameConsole()->GetWnd(CWND_GMStore);
    Wnd->Clear();
    View->SetStoreMode(STOREMODE_Withdraw);
    View->SetStoreAdena(Adena);
    Wnd->ShowWindow();
    Wnd->SetFocus();
    unguard;
}

void ZConsoleWnd::AddGMStoreItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddGMStoreItem);
    ZConsoleStoreView* View = GMViewOfRow<ZConsoleStoreView>(this, CWND_GMStore);
    if (!View) return;
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (MakeItemRecord(Record, ITEMREC_GMStore, *Info)) View->AddStorageSideItem(*Info);
    unguard;
}
