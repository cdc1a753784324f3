// ZConsoleWnd: the game master's inspection views' events (the status, inventory, skill and
// warehouse views) and the relays the engine names for them. Each event finds its view by its
// row (ZConsoleGMViews.h) and drops its values when the view is missing. The clan view's
// events are in ZConsoleClanEvents.cpp, the quest view's in ZConsoleLookups.cpp.
//
// The inspected character's items come as the player's own do, as item records, but through
// events of their own: the player's item list would empty the game master's own inventory.
#include <memory>

#include "GameData.h"
#include "ItemRecords.h"
#include "UnParamStack.h"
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

// A skill's record: its kind, id, level and flag, and the game data's texts of that level.
void GMSkillRecord(INT Kind, INT SkillID, INT Level, INT Flag, ZItemInfo& Out) {
    Out.ItemType = Kind;
    Out.ClassID = SkillID;
    Out.Level = Level;
    Out.ItemValue2 = Flag;
    const FQ5MSData* Data = GQ5GameData.GetMSData(SkillID, Level);
    if (!Data) return;
    ZItemInfo::CopyText(Out.Name, *Data->Name);
    ZItemInfo::CopyText(Out.IconName, *Data->IconName);
    ZItemInfo::CopyText(Out.Description, *Data->Description);
    if (Data->SecondName.Len()) ZItemInfo::CopyText(Out.AdditionalName, *Data->SecondName);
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
    if (MakeItemRecord(Record, ITEMREC_Inventory, *Info)) View->AddItem(*Info);
    unguard;
}

void ZConsoleWnd::GMViewReceiveSkillList() {
    guard(ZConsoleWnd::GMViewReceiveSkillList);
    if (ZConsoleGMSkillView* View = GMViewOfRow<ZConsoleGMSkillView>(this, CWND_GMMagicSkill)) View->ClearSkills();
    unguard;
}

void ZConsoleWnd::GMViewAddSkill(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::GMViewAddSkill);
    if (!Stack) return;
    const INT Kind = Stack->Top(), Level = Stack->Top(), SkillID = Stack->Top();
    const INT Flag = Stack->Top() != 0 ? 1 : 0;
    if (Level <= 0 || Stack->IsError()) return;
    ZConsoleGMSkillView* View = GMViewOfRow<ZConsoleGMSkillView>(this, CWND_GMMagicSkill);
    if (!View) return;
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    GMSkillRecord(Kind, SkillID, Level, Flag, *Info);
    View->AddSkill(*Info);
    unguard;
}

void ZConsoleWnd::GMViewAddSkillShort(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::GMViewAddSkillShort);
    if (!Stack) return;
    const INT Level = Stack->Top(), SkillID = Stack->Top();
    if (Level <= 0 || Stack->IsError()) return;
    ZConsoleGMSkillView* View = GMViewOfRow<ZConsoleGMSkillView>(this, CWND_GMMagicSkill);
    if (!View) return;
    // The kind keeps the cleared record's value (the first grid); no flag and no second name.
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    GMSkillRecord(Info->ItemType, SkillID, Level, 0, *Info);
    Info->AdditionalName[0] = 0;
    View->AddSkill(*Info);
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
    if (MakeItemRecord(Record, ITEMREC_Store, *Info)) View->AddStorageSideItem(*Info);
    unguard;
}
