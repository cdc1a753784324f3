// The hot-bar model: 120 slots (page x 12 + position, pages 0-9), each holding one item,
// skill, action, macro or recipe the game server registered, with its use delay, its
// cool-down sweep and the automatic use of soul-shot-like items.
//
//   FDelayInfo              a slot's use delay: ready again after a time, after the skill's
//                           cool-down, or at once
//   ZCShortCutItem          "CShortCutItem": the record a slot shows (a ZCItem; the shortcut
//                           words are listed in ZConsoleShortcutViews.h) with its sweep
//   FShortcutItemInfo       "ShortcutItemInfo": one slot, owning its record and delay
//   ZCShortcutItemManager   "CShortcutItemManager": the 120 slots and the current page; the
//                           console window makes one at start-up (ZConsoleShortcutItems)
//
// The server owns the shortcut list: the model mirrors it through the console's events and
// asks the server for deletions and automatic-use switches through the console's requests.
// The slot windows (ZShortcutItemWnd.h) only point at the records and delays kept here.
#pragma once

#include "ZConsoleShortcutViews.h"
#include "ZCoolTimeIcon.h"
#include "ZItem.h"

// A slot's use delay. Ready from construction; a use clears Ready (the slot window) and the
// delay sets it again: at once for slots without a delay, after MaxTime milliseconds of
// ticks, or when the skill's cool-down sweep has ended.
struct FDelayInfo {
    DWORD ElapsedTime = 0;  // milliseconds since the use
    DWORD MaxTime = 0;      // milliseconds the slot waits
    INT bReady = 1;         // the shortcut may be used again
    INT bNoDelay = 0;       // the slot has no delay at all
    INT bCoolTime = 0;      // readiness follows the cool-down sweep

    void Reset() { *this = FDelayInfo(); }
    void SetMaxTime(DWORD Milliseconds) { MaxTime = Milliseconds; }
    // Counts a frame while a timed delay runs; ready once the elapsed time passes MaxTime
    // (strictly). Returns 1.
    INT Tick(DWORD Milliseconds);
    void OnCoolTimeEnd();
    // Ready at once when the slot has no delay or follows a cool-down.
    void ReleaseIfFree();
};

class ZCShortCutItem : public ZCItem {
    DECLARE_CLASS(ZCShortCutItem, ZCItem, 0, Velpane)
public:
    ZCShortCutItem() = default;
    ~ZCShortCutItem() override;

    // The item's words, owner and MP cost from Info; not in use, no automatic use.
    void Init(const ZItemInfo& Info) override;  // 25
    // Empty: words cleared, not in use, no automatic use, no sweep, not disabled.
    void Reset();
    // Everything Other shows and means (texts, icon, ids, counts, type, slot, owner, MP cost,
    // flags); this copy's sweep stops.
    void CopyShortcut(const ZCShortCutItem& Other);

    INT IsUsed() const { return m_bInUse; }
    void SetUsed(INT bUsed) { m_bInUse = bUsed ? 1 : 0; }
    INT GetShortcutType() const { return EtcItemType; }
    INT GetSlotIndex() const { return Reserved; }
    INT GetOwner() const { return ItemValue1; }
    INT GetMPCost() const { return ItemValue11; }
    INT IsAutoUse() const { return ItemFlag3; }
    void SetAutoUse(INT bOn) { ItemFlag3 = bOn ? 1 : 0; }
    INT IsDisabled() const { return ItemValue2 > 0; }
    // The server id of an item or recipe, the id of anything else: what a registration sends.
    INT GetRegisterID() const;
    ZCCoolTimeIcon& GetCoolTime() { return m_CoolTime; }

private:
    INT m_bInUse = 0;
    ZCCoolTimeIcon m_CoolTime;
};

class FShortcutItemInfo : public UObject {
    DECLARE_CLASS(FShortcutItemInfo, UObject, 0, Velpane)
public:
    FShortcutItemInfo();
    ~FShortcutItemInfo() override;
    // The delay reset and the record made (kept in the root set) and emptied.
    void Init();
    // The delay reset; the record goes.
    void Destroy() override;  // 10

    FDelayInfo Delay;
    ZCShortCutItem* m_pShortcutItem = nullptr;
};

class ZCShortcutItemManager : public UObject, public ZConsoleShortcutItems {
    DECLARE_CLASS(ZCShortcutItemManager, UObject, 0, Velpane)
public:
    enum { SLOT_COUNT = 120, SLOTS_PER_PAGE = 12, PAGE_COUNT = 10 };
    enum { EVENT_SlotChanged = 59, EVENT_PageChanged = 60 };
    // Use delays, in milliseconds.
    enum {
        DELAY_ReuseItem = 200,     // items of ZConsoleWnd::IsReuseDelayItem
        DELAY_ToggleSkill = 1000,
        DELAY_Action2 = 200,
        DELAY_Action5 = 500,
    };

    ZCShortcutItemManager();
    ~ZCShortcutItemManager() override;
    // The 120 slots, empty, page 0.
    void Init();
    // The slots go.
    void Destroy() override;  // 10

    // ---- ZConsoleShortcutItems ----
    INT AddShortcutItem(const ZItemInfo& Info) override;
    INT DeleteShortcutItem(INT Slot) override;
    INT ClearShortcutItem(INT Slot) override;
    void Clear() override;
    ZCItem* GetShortcutItem(INT Slot) override { return GetShortcutRecord(Slot); }
    UBOOL IsShortcutUsed(INT Slot) override;
    INT UpdateItem(INT ServerID) override;
    INT UpdatePetItem(INT Value) override;
    void UpdateSkill(const ZItemInfo& Skill) override;
    INT UpdateMacro(INT MacroID, INT Change) override;
    INT SetAutoSoulShot(INT ClassID, INT bOn) override;
    void StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) override;
    INT SetShortcutPage(INT Page) override;
    INT GetShortcutPage() override { return m_CurrentPage; }
    // The previous page (0 wraps to 9) and the next (9 wraps to 0).
    INT ShortcutPageUp() override;
    INT ShortcutPageDown() override;
    void Tick(FLOAT Seconds) override;
    void DestroyShortcutItems() override;

    ZCShortCutItem* GetShortcutRecord(INT Slot);
    FDelayInfo* GetShortcutDelay(INT Slot);
    // Another slot in use holds the item class with its automatic use on.
    INT IsAutoEquipItem(INT ClassID);

private:
    // Slot 0-119, tested without sign so negatives are refused too.
    static UBOOL IsSlot(INT Slot) { return (DWORD)Slot < (DWORD)SLOT_COUNT; }
    // Asks the server to stop the automatic use of an item class that no slot but Except
    // holds any more (bAutoOnly: only slots in use with automatic use on count).
    void ReleaseAutoUse(INT ClassID, INT Except, UBOOL bAutoOnly);
    // UI event 59 with the slot (XML UI only).
    void NotifySlotChanged(INT Slot);

    FShortcutItemInfo* m_Slots[SLOT_COUNT] = {};
    INT m_CurrentPage = 0;
};
