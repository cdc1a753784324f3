// ZConsoleWnd: the game events of the inventory, the enchant choice, the paper doll's henna
// symbols and equipment slots and the henna windows, and the console's inventory queries.
// Each event finds its window by its row (views in ZConsoleItemViews.h) and drops its values
// when the window is missing.
//
// The two henna windows take turns at one place on screen: the one that opens moves to where
// the other one is (its own size kept) before it shows, so the pair stays where the player
// put either of them.
#include <memory>

#include "GameData.h"
#include "ItemRecords.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleWindow.h"

namespace {

constexpr INT ConsoleItemEnchantTitle = 1220;  // system string of the enchant window's title
// The count of values IgnoreItemPacket takes off the stack.
constexpr INT ConsoleItemIgnoredValues = 3;

// Returns null for a null console, no in-game root, an empty row, or a window that does not
// implement View.
template <class View> View* ConsoleItemView(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    return Root ? dynamic_cast<View*>(Root->GetWnd(Row)) : nullptr;
}

// The raw window at the row, with no cast, for calls every window supports (show, hide, title,
// focus).
ZCWnd* ConsoleItemWnd(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    return Root ? Root->GetWnd(Row) : nullptr;
}

// Window B opens at window A's place, keeping its own size, and takes the focus.
void ConsoleItemOpenInPlace(ZCWnd* B, ZCWnd* A) {
    if (!B) return;
    if (A) {
        // The position comes from A's window rectangle and the size from B's client rectangle.
        // With A at (300,120) and B 250 by 400, B goes to (300,120) at 250 by 400. A may already
        // be hidden; only its place is read.
        const ZCRect At = A->GetWindowRect();
        const ZCRect Own = B->GetClientRect();
        B->SetPosition(At.X, At.Y, (INT)Own.Width, (INT)Own.Height);
    }
    B->ShowWindow();
    B->SetFocus();
}

}  // namespace

// ---- The inventory ---------------------------------------------------------------------------

ZConsoleInventoryView* ZConsoleWnd::GetInventoryView() { return ConsoleItemView<ZConsoleInventoryView>(this, CWND_Inventory); }

// Returns an appMalloc block of the inventory's class IDs, which the caller must release. Three
// IDs give a 12-byte block and a Count of 3. No view or no items gives null with Count 0.
INT* ZConsoleWnd::GetInventoryItemClassList(INT& Count) {
    guard(ZConsoleWnd::GetInventoryItemClassList);
    // Count is set before any return so every early exit reports 0.
    Count = 0;
    ZConsoleInventoryView* View = GetInventoryView();
    if (!View) return nullptr;
    TArray<INT> IDs;
    View->GetItemClassIDs(IDs);
    if (!IDs.Num()) return nullptr;
    INT* Block = (INT*)appMalloc(IDs.Num() * sizeof(INT));
    for (INT i = 0; i < IDs.Num(); i++) Block[i] = IDs(i);
    Count = IDs.Num();
    return Block;
    unguard;
}

void ZConsoleWnd::ReceiveItemList(INT bShow) {
    guard(ZConsoleWnd::ReceiveItemList);
    ZConsoleInventoryView* View = GetInventoryView();
    if (!View) return;
    // The old items are always cleared, since a fresh list follows.
    View->ClearItems();
    if (!bShow) return;
    // The window is looked up again by the same row the view came from, then shown and focused
    // only when bShow is set.
    ZCWnd* Wnd = ConsoleItemWnd(this, CWND_Inventory);
    Wnd->ShowWindow();
    Wnd->SetFocus();
    unguard;
}

void ZConsoleWnd::ReceiveUpdateItemList() {
    guard(ZConsoleWnd::ReceiveUpdateItemList);
    // Clears the items for an update list without showing or focusing the window.
    if (ZConsoleInventoryView* View = GetInventoryView()) View->ClearItems();
    unguard;
}

void ZConsoleWnd::AddInventoryItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddInventoryItem);
    ZConsoleInventoryView* View = GetInventoryView();
    if (!View) return;
    // The record holds wide texts of fixed size: made on the heap.
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    // A record MakeItemRecord rejects is dropped; the unique_ptr frees Info on both paths.
    if (MakeItemRecord(Record, ITEMREC_Inventory, *Info)) View->AddItem(*Info);
    unguard;
}

void ZConsoleWnd::UpdateInventoryItem(INT ChangeKind, const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::UpdateInventoryItem);
    ZConsoleInventoryView* View = GetInventoryView();
    if (!View) return;
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    // Same as the add, but the record is built as an update and the change kind is passed through
    // unchanged.
    if (MakeItemRecord(Record, ITEMREC_InventoryUpdate, *Info)) View->UpdateItem(ChangeKind, *Info);
    unguard;
}

void ZConsoleWnd::ApplyInventoryItemOrder() {
    guard(ZConsoleWnd::ApplyInventoryItemOrder);
    if (ZConsoleInventoryView* View = GetInventoryView()) View->ApplyItemOrder();
    unguard;
}

void ZConsoleWnd::IgnoreItemPacket(Q5ParamStack* Stack) {
    if (!Stack) return;
    // Calls Top once for each ignored value and drops the results; a null stack is skipped.
    for (INT i = 0; i < ConsoleItemIgnoredValues; i++) Stack->Top();
}

INT ZConsoleWnd::HasInventoryItemEvent(INT ClassID) {
    ZConsoleInventoryView* View = GetInventoryView();
    // 1 only when the view exists and holds an item of that class.
    return View && View->HasItemClassID(ClassID) ? 1 : 0;
}

INT ZConsoleWnd::GetInventoryServerIDByClassID(INT ClassID) {
    ZConsoleInventoryView* View = GetInventoryView();
    // 0 when there is no inventory view; otherwise whatever the view reports.
    return View ? View->GetServerIDByClassID(ClassID) : 0;
}

UBOOL ZConsoleWnd::IsInventoryHeld() {
    ZCConsole* Root = GetInGameConsole();
    if (!Root) return 0;
    // Scans every row from 0 to CWND_Count-1 and stops at the first shown window that implements
    // ZConsoleInventoryHolder and says it holds the inventory. Hidden holders never count.
    for (INT Row = 0; Row < CWND_Count; Row++)
        if (ZCWnd* Wnd = Root->GetWnd(Row))
            if (ZConsoleInventoryHolder* Holder = dynamic_cast<ZConsoleInventoryHolder*>(Wnd))
                if (Wnd->IsShowWindow() && Holder->IsHoldingInventory()) return 1;
    return 0;
}

// ---- The enchant choice ----------------------------------------------------------------------

void ZConsoleWnd::ShowItemEnchantWnd(INT ScrollClassID) {
    guard(ZConsoleWnd::ShowItemEnchantWnd);
    ZCWnd* Wnd = ConsoleItemWnd(this, CWND_ItemEnchant);
    ZConsoleEnchantView* View = dynamic_cast<ZConsoleEnchantView*>(Wnd);
    if (!View) return;
    // Shown and focused before the enchantable items are loaded. A negative scroll ID returns
    // after that and leaves the title unchanged.
    Wnd->ShowWindow();
    Wnd->SetFocus();
    View->LoadEnchantableItems();
    if (ScrollClassID < 0) return;
    const TCHAR* Title = GQ5GameData.GetSystemString(ConsoleItemEnchantTitle);
    const TCHAR* Scroll = GetItemName(ScrollClassID);
    // With system text T and scroll name S the title reads "T(S)"; a missing text becomes empty,
    // as in "T()".
    Wnd->SetWindowTitle(*FString::Printf(TEXT("%s(%s)"), Title ? Title : TEXT(""), Scroll ? Scroll : TEXT("")));
    unguard;
}

void ZConsoleWnd::CloseItemEnchantWnd(INT Result) {
    guard(ZConsoleWnd::CloseItemEnchantWnd);
    (void)Result;
    if (ZCWnd* Wnd = ConsoleItemWnd(this, CWND_ItemEnchant)) Wnd->HideWindow();
    unguard;
}

void ZConsoleWnd::HideItemEnchantWnd() {
    guard(ZConsoleWnd::HideItemEnchantWnd);
    ZCWnd* Wnd = ConsoleItemWnd(this, CWND_ItemEnchant);
    // Hides the window only when it is shown; a missing window is skipped.
    if (Wnd && Wnd->IsShowWindow()) Wnd->HideWindow();
    unguard;
}

// ---- Paper doll: equipment slots and henna symbols ------------------------------------------

void ZConsoleWnd::SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_VALUES]) {
    guard(ZConsoleWnd::SetEquipSlotItems);
    // The henna symbols are cleared even when the XML interface is off or the root is missing. The
    // slot values go only to a status tab that implements the slot table.
    if (ZConsoleInventoryView* View = GetInventoryView()) View->ClearHennaSymbols();
    ZCConsole* Root = GetInGameConsole();
    if (!GIsUseXMLUI || !Root) return;
    if (ZConsoleEquipSlotTable* Table = dynamic_cast<ZConsoleEquipSlotTable*>(Root->m_pTabStatusWnd)) {
        INT Slots[ZConsoleEquipSlotTable::EQUIP_SLOT_TABLE_SIZE];
        // Only the table's first EQUIP_SLOT_TABLE_SIZE values are copied from Values.
        for (INT i = 0; i < ZConsoleEquipSlotTable::EQUIP_SLOT_TABLE_SIZE; i++) Slots[i] = Values[i];
        Table->SetEquipSlotItems(Slots);
    }
    unguard;
}

void ZConsoleWnd::AddHennaSymbol(INT HennaID, INT bActive) {
    guard(ZConsoleWnd::AddHennaSymbol);
    ZConsoleInventoryView* View = GetInventoryView();
    const FQ5HennaData* Henna = GQ5GameData.GetHennaData(HennaID);
    // An unknown henna ID or a missing inventory drops the symbol.
    if (View && Henna) View->AddHennaSymbol(*Henna, bActive);
    unguard;
}

// ---- The henna windows ---------------------------------------------------------------------

void ZConsoleWnd::OpenHennaList(INT Mode, INT Amount) {
    guard(ZConsoleWnd::OpenHennaList);
    ZCWnd* List = ConsoleItemWnd(this, CWND_HennaList);
    ZConsoleHennaListView* View = dynamic_cast<ZConsoleHennaListView*>(List);
    if (!View) return;
    // The list is emptied and given its mode and amount before it is placed. The info window is
    // hidden first so that only one of the pair is on screen.
    List->Clear();
    View->SetHennaListMode(Mode, Amount);
    ZCWnd* Info = ConsoleItemWnd(this, CWND_HennaInfo);
    if (Info) Info->HideWindow();
    ConsoleItemOpenInPlace(List, Info);
    unguard;
}

// Both wrappers differ only in the mode they pass to OpenHennaList.
void ZConsoleWnd::OpenHennaDrawList(INT Amount) { OpenHennaList(HENNAMODE_Draw, Amount); }
void ZConsoleWnd::OpenHennaRemoveList(INT Amount) { OpenHennaList(HENNAMODE_Remove, Amount); }

void ZConsoleWnd::AddHennaDrawItem(INT HennaID, INT DyeClassID, INT Value3, INT Value4, INT Value5) {
    guard(ZConsoleWnd::AddHennaDrawItem);
    ZConsoleHennaListView* View = ConsoleItemView<ZConsoleHennaListView>(this, CWND_HennaList);
    // A negative dye ID is never looked up, so it drops the entry along with an unknown dye or a
    // missing list.
    const FQ5ItemData* Dye = DyeClassID >= 0 ? GQ5GameData.GetItemData(DyeClassID) : nullptr;
    if (!View || !Dye) return;
    FConsoleHennaEntry Entry;
    Entry.Name = Dye->Name;
    Entry.IconName = Dye->IconName;
    // The second line stays empty when the dye has no additional name.
    if (const TCHAR* Second = GetItemAdditionalName(DyeClassID)) Entry.SecondLine = Second;
    // The entry carries six values; the sixth is always 0 here.
    const INT Values[FConsoleHennaEntry::VALUE_COUNT] = {HennaID, DyeClassID, Value3, Value4, Value5, 0};
    for (INT i = 0; i < FConsoleHennaEntry::VALUE_COUNT; i++) Entry.Values[i] = Values[i];
    View->AddHennaItem(Entry);
    unguard;
}

void ZConsoleWnd::AddHennaRemoveItem(INT HennaID, INT Value2, INT Value3, INT Value4, INT Value5) {
    guard(ZConsoleWnd::AddHennaRemoveItem);
    ZConsoleHennaListView* View = ConsoleItemView<ZConsoleHennaListView>(this, CWND_HennaList);
    const FQ5HennaData* Henna = GQ5GameData.GetHennaData(HennaID);
    if (!View || !Henna) return;
    FConsoleHennaEntry Entry;
    Entry.Name = Henna->Name;
    Entry.IconName = Henna->IconName;
    // A removal entry takes its name, icon and second line from the henna's own data, not from a
    // dye.
    Entry.SecondLine = Henna->SecondText;
    const INT Values[FConsoleHennaEntry::VALUE_COUNT] = {HennaID, Value2, Value3, Value4, Value5, 0};
    for (INT i = 0; i < FConsoleHennaEntry::VALUE_COUNT; i++) Entry.Values[i] = Values[i];
    View->AddHennaItem(Entry);
    unguard;
}

void ZConsoleWnd::OpenHennaInfo(INT Mode, const FQ5HennaInfoRecord& Record) {
    guard(ZConsoleWnd::OpenHennaInfo);
    ZCWnd* Info = ConsoleItemWnd(this, CWND_HennaInfo);
    ZConsoleHennaInfoView* View = dynamic_cast<ZConsoleHennaInfoView*>(Info);
    if (!View) return;
    ZCWnd* List = ConsoleItemWnd(this, CWND_HennaList);
    // The list is emptied and hidden before the info window opens in its place.
    if (List) {
        List->Clear();
        List->HideWindow();
    }
    Info->Clear();
    // The info window is cleared, then given its mode with the record's amount before the record
    // fills it.
    View->SetHennaInfoMode(Mode, Record.Amount);
    View->SetHennaInfo(Record);
    ConsoleItemOpenInPlace(Info, List);
    unguard;
}

void ZConsoleWnd::OpenHennaDrawInfo(const FQ5HennaInfoRecord& Record) { OpenHennaInfo(HENNAMODE_Draw, Record); }
void ZConsoleWnd::OpenHennaRemoveInfo(const FQ5HennaInfoRecord& Record) { OpenHennaInfo(HENNAMODE_Remove, Record); }

// ---- Macros a right click on an item stops ------------------------------------------------

void ZConsoleWnd::StopAllMacroExecution() {
    guard(ZConsoleWnd::StopAllMacroExecution);
    // Macros stop through the macro list window; without that window the call does nothing.
    if (ZConsoleMacroListWindow* List = ConsoleItemView<ZConsoleMacroListWindow>(this, CWND_MacroList))
        List->StopAllMacroExecution();
    unguard;
}
