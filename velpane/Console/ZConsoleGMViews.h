// What the console's game-master view events hand on to the game master's inspection windows
// (DevTools area), which show another character's data read-only. The windows implement
// these; the console finds them by their rows and drops the values when a window is missing.
//   ZConsoleGMStatusView     the status view (row CWND_GMDetailStatus): the inspected
//                            character's record; it also takes the paper-doll slot table
//                            through ZConsoleEquipSlotTable (ZConsoleItemViews.h)
//   ZConsoleGMInventoryView  the inventory view (row CWND_GMInventory): the equipment and
//                            the carried items of that character
//   ZConsoleGMQuestView      the quest view (row CWND_GMQuest), besides the quests it takes as
//                            a journal (ZConsoleQuestJournal, ZConsoleMapViews.h): the counts
//                            of the character's quest items
//   the skill view (row CWND_GMMagicSkill) is a skill book (ZConsoleSkillBook,
//                            ZConsoleShortcutViews.h)
//   the warehouse view (row CWND_GMStore) is a warehouse window (ZConsoleStoreView,
//                            ZConsoleShopViews.h) in withdraw mode
// The clan view holds a clan window that takes the clan events through ZConsolePledgeView
// (ZConsoleClanViews.h); the panel's name box is ZConsoleGMPanel (ZConsole.h).
#pragma once

#include "ZItem.h"

class User;

class ZConsoleGMStatusView {
public:
    virtual ~ZConsoleGMStatusView() = default;
    // The whole record, copied: the view draws from it until the next one comes.
    virtual void SetUser(const User& Record) = 0;
};

class ZConsoleGMInventoryView {
public:
    virtual ~ZConsoleGMInventoryView() = default;
    // A list begins: everything goes, and the character's item limit is kept for the counter.
    virtual void BeginItemList(INT ItemLimit) = 0;
    // One item of the list, placed by its record (equipped -> the paper doll; a quest item ->
    // the second grid; else the first); 0 when its container is full.
    virtual INT AddItem(const ZItemInfo& Info) = 0;
    // The paper doll's items go (a new slot table came; the equipment follows).
    virtual void ClearEquipItems() = 0;
};

class ZConsoleGMQuestView {
public:
    virtual ~ZConsoleGMQuestView() = default;
    // One pair of the character's items (class id, count); a class may come in several pairs.
    virtual INT AddQuestItem(INT ItemClassID, INT Count) = 0;
};
