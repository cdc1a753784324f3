// The item rules the client applies itself: the count a player may enter for an item, and
// the shots switched on automatically for the equipped weapon.
#include "GameData.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleWindow.h"

namespace {

// The largest count of a consume type 2 and 3 item, and the notice of a refused count.
constexpr INT ConsoleItemChecksLimit2 = 1000000;
constexpr INT ConsoleItemChecksLimit3 = 2000000000;
constexpr INT ConsoleItemChecksMsg2 = 1338;
constexpr INT ConsoleItemChecksMsg3 = 1369;

// Shots tried for a weapon of each grade when the first auto-use shortcut found is used.
struct FConsoleItemChecksShotRow {
    INT Count;
    INT ClassIDs[3];
};
const FConsoleItemChecksShotRow ConsoleItemChecksFirstShots[6] = {
    {3, {2509, 3947, 5790}}, {2, {2510, 3948, 0}}, {2, {2511, 3949, 0}},
    {2, {2512, 3950, 0}},    {2, {2513, 3951, 0}}, {2, {2514, 3952, 0}},
};
// The grade's own shots, all of which are used when every matching shortcut is.
const FConsoleItemChecksShotRow ConsoleItemChecksAllShots[6] = {
    {2, {1835, 5789, 0}}, {1, {1463, 0, 0}}, {1, {1464, 0, 0}},
    {1, {1465, 0, 0}},    {1, {1466, 0, 0}}, {1, {1467, 0, 0}},
};

UBOOL ConsoleItemChecksInRow(const FConsoleItemChecksShotRow& Row, INT ClassID) {
    for (INT i = 0; i < Row.Count; ++i)
        if (Row.ClassIDs[i] == ClassID) return 1;
    return 0;
}

}  // namespace

INT ZConsoleWnd::CheckItemLimit(INT ClassID, INT Count) {
    const INT ConsumeType = GetItemConsumeType(ClassID);
    INT Limit = 0, Message = 0;
    if (ConsumeType == 2) Limit = ConsoleItemChecksLimit2, Message = ConsoleItemChecksMsg2;
    else if (ConsumeType == 3) Limit = ConsoleItemChecksLimit3, Message = ConsoleItemChecksMsg3;
    else return 1;
    // A negative count is no count at all: it is refused with the same notice, so it never
    // reaches a request as a huge unsigned amount.
    if (Count >= 0 && Count <= Limit) return 1;
    ShowSystemMsgDialog(Message);
    return 0;
}

TArray<INT> ZConsoleWnd::ChooseAutoSpirit(INT Grade, INT Flag, const TArray<FAutoSpiritShortcut>& Shortcuts) {
    TArray<INT> Used;
    if (Grade < 0 || Grade > 5) return Used;
    if (Flag) {
        const FConsoleItemChecksShotRow& Row = ConsoleItemChecksFirstShots[Grade];
        for (INT i = 0; i < Row.Count; ++i)
            for (INT s = 0; s < Shortcuts.Num(); ++s)
                if (Shortcuts[s].ClassID == Row.ClassIDs[i]) {
                    Used.AddItem(Shortcuts[s].ServerID);
                    return Used;
                }
        return Used;
    }
    for (INT s = 0; s < Shortcuts.Num(); ++s)
        if (ConsoleItemChecksInRow(ConsoleItemChecksAllShots[Grade], Shortcuts[s].ClassID)) Used.AddItem(Shortcuts[s].ServerID);
    return Used;
}

void ZConsoleWnd::EquipAutoSpirit(INT Flag) {
    guard(ZConsoleWnd::EquipAutoSpirit);
    ZConsoleInventoryView* Inventory = GetInventoryView();
    const ZCItem* Weapon = Inventory ? Inventory->GetEquippedWeapon() : nullptr;
    if (!Weapon) return;
    TArray<FAutoSpiritShortcut> Shortcuts;
    for (INT Slot = 0; Slot < SHORTCUT_SLOTS; ++Slot) {
        const ZCItem* Shortcut = GetShortcutItem(Slot);
        if (!Shortcut || Shortcut->EtcItemType != SHORTCUT_Item || !Shortcut->ItemFlag3) continue;
        FAutoSpiritShortcut& Shot = Shortcuts[Shortcuts.Add()];
        Shot.ClassID = Shortcut->ClassID;
        Shot.ServerID = Shortcut->ServerID;
    }
    const TArray<INT> Used = ChooseAutoSpirit(Weapon->Grade, Flag, Shortcuts);
    for (INT i = 0; i < Used.Num(); ++i) RequestUseItem(Used[i]);
    unguard;
}
