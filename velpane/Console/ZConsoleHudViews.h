// What the console's pet, training, fishing, zone, seal, PC-cafe and calculator events hand on
// to their windows in the Status area, and what the console asks of them. The windows
// implement these; the console finds each by its row of the in-game root and drops the
// values when the window is missing.
//   ZConsolePetWindow      the pet window (row CWND_Pet): its inventory and the name button
//   ZConsoleTrainWindow    the skill training window (row CWND_Train)
//   ZConsoleFishWindow     the fishing window (row CWND_FishViewport)
//   ZConsoleZoneTitle      the zone title (row CWND_ZoneTitle)
//   ZConsoleSealWindow     the seasonal seal window (row CWND_XMasSeal)
//   ZConsolePCCafeWindow   the PC-cafe point window (row CWND_PCCafeEvent)
//   ZConsoleCalculator     the calculator (row CWND_Calc)
#pragma once

#include "ZConsoleRecords.h"
#include "ZItem.h"

class Q5ParamStack;

class ZConsolePetWindow {
public:
    // Change kinds of UpdatePetItem.
    enum { PETITEM_Add = 1, PETITEM_Modify = 2, PETITEM_Remove = 3 };
    virtual ~ZConsolePetWindow() = default;
    // Whether the pet may still be named: 0 hides the name button at once, 1 shows it at the
    // window's next showing.
    virtual void ShowNameBtn(INT bMayName) = 0;
    // The pet's inventory: emptied (a list follows), one item of the list (0 when the grid
    // is full), one change. Items reach only a window whose inventory page exists.
    virtual UBOOL HasPetInventory() = 0;
    virtual void ClearPetItems() = 0;
    virtual INT AddPetItem(const ZItemInfo& Info) = 0;
    virtual INT UpdatePetItem(INT ChangeKind, const ZItemInfo& Info) = 0;
    // The pet's item of that server id, null when it has none.
    virtual ZCItem* FindPetItem(INT ServerID) = 0;
};

class ZConsoleTrainWindow {
public:
    virtual ~ZConsoleTrainWindow() = default;
    // Both pages emptied (a new list follows).
    virtual void ClearTraining() = 0;
    // The list page in front, with the opening's acquire type.
    virtual void ShowSkillList(INT AcquireType) = 0;
    virtual void AddSkill(const ZSkillTrainInfo& Row) = 0;
    // The detail page: emptied, filled from the record, then in front with its acquire type;
    // the items the skill needs follow one at a time (a fifth is dropped).
    virtual void ClearSkillInfo() = 0;
    virtual void SetSkillAcquireInfo(const ZSkillAcquireInfo& Info) = 0;
    virtual void ShowSkillInfo(INT AcquireType) = 0;
    virtual void AddNeededItem(const ZItemInfo& Info) = 0;
};

class ZConsoleFishWindow {
public:
    virtual ~ZConsoleFishWindow() = default;
    // The fight state cleared; the button shown (1) or hidden (0).
    virtual void InitFishing(INT bButton) = 0;
    virtual void StartCombat(INT HP, INT Time, INT bHintOff) = 0;
    virtual void UpdateCombat(INT HP, INT Time, INT Effect, INT Mode, INT Type, INT Param, INT Warning) = 0;
    // The end countdown runs (the window hides when it has run out).
    virtual void EndCombat() = 0;
    virtual void TickFishing(FLOAT DeltaTime) = 0;
};

class ZConsoleZoneTitle {
public:
    virtual ~ZConsoleZoneTitle() = default;
    // Up to three lines (any may be null); nothing while option Game ShowZoneTitle is off.
    virtual void SetZoneTitle(const TCHAR* Title1, const TCHAR* Title2, const TCHAR* Title3) = 0;
    virtual void TickZoneTitle(FLOAT DeltaTime) = 0;
};

class ZConsoleSealWindow {
public:
    virtual ~ZConsoleSealWindow() = default;
    // The picture named by the item's game data (none for an unknown item).
    virtual void SetSealItem(INT ItemClassID) = 0;
};

class ZConsolePCCafeWindow {
public:
    virtual ~ZConsolePCCafeWindow() = default;
    // Points, change, kind, message parameter, sign mode, in this order.
    virtual void SetPCCafePoint(Q5ParamStack* Stack) = 0;
    // Every value back to its start (the gaming state ended).
    virtual void ResetState() = 0;
};

class ZConsoleCalculator {
public:
    virtual ~ZConsoleCalculator() = default;
    // Shown (which starts it afresh), its display shown and given the focus.
    virtual void OpenCalculator() = 0;
};
