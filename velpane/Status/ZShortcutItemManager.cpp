// The hot-bar model (ZShortcutItemManager.h).
#include "ZShortcutItemManager.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleWindow.h"
#include "ZOptionManager.h"
#include "ZTooltip.h"
#include "ZWnd.h"

namespace {

// Loaded instead when a macro shortcut's own icon name is empty or fails to load; every other
// shortcut type falls back to the black texture on the next line.
const TCHAR* const ShortcutMgrMacroIcon = TEXT("Q5UI.MacroWnd.Macro_Icon1");
const TCHAR* const ShortcutMgrDefaultIcon = TEXT("Default.BlackTexture");
// The values of UpdateMacro's Change argument: 2 refreshes the slot's icon and name from the
// console's macro list, and 0 asks the server to delete the slot. Any other value leaves the slot
// as it is.
constexpr INT ShortcutMgrMacroChanged = 2, ShortcutMgrMacroDeleted = 0;
// The cell count that each parameter stack in this file is built with; each stack then receives
// one or two ints.
constexpr INT ShortcutMgrUIEventCells = 10;

// Every console access in this file goes through here. When no console window exists (null), each
// request and UI event below does nothing.
ZConsoleWnd* ShortcutMgrConsole() { return GConsoleWnd; }

// The console's request with a stack of (Value) or (Value1, Value2).
void ShortcutMgrRequestAutoUse(INT ClassID, INT bOn) {
    if (ZConsoleWnd* Console = ShortcutMgrConsole()) {
        // The values are pushed in the order the request takes them: the class id first, then the
        // on/off flag.
        Q5ParamStack Stack(ShortcutMgrUIEventCells);
        Stack.PushInt(ClassID);
        Stack.PushInt(bOn);
        Console->RequestAutoUseItem(&Stack);
    }
}

// The console drops a deletion while the hot bar is locked (option Game IsLockShortcutWnd).
UBOOL ShortcutMgrCanRequestDelete() {
    ZConsoleWnd* Console = ShortcutMgrConsole();
    // Starts false, so an option that cannot be read (GetOptionBool fails) counts as an unlocked
    // bar.
    UBOOL bLocked = 0;
    // Deletion is refused only when the console, its option manager and the option all exist and
    // the option reads true. If any of them is missing, deletion is allowed.
    return !(Console && Console->m_pOptionManager &&
             Console->m_pOptionManager->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked) && bLocked);
}

void ShortcutMgrRequestDelete(INT Slot) {
    if (ZConsoleWnd* Console = ShortcutMgrConsole()) {
        Q5ParamStack Stack(ShortcutMgrUIEventCells);
        Stack.PushInt(Slot);
        Console->RequestShortCutDel(&Stack);
    }
}

}  // namespace

// The console window makes the model at start-up through this maker.
[[maybe_unused]] static const UBOOL GShortcutItemsMakerSet =
    (ZConsoleWnd::ShortcutItemsMaker() = []() -> ZConsoleShortcutItems* { return new ZCShortcutItemManager(); }, 1);

// ---- FDelayInfo ----------------------------------------------------------------------------

INT FDelayInfo::Tick(DWORD Milliseconds) {
    // A slot without a delay, a slot that follows a cool-down, or a slot that is already ready
    // accumulates nothing. Only a timed delay that is running after a use counts up.
    if (bNoDelay || bCoolTime || bReady) return 1;
    ElapsedTime += Milliseconds;
    // The test is strictly greater than. With MaxTime 200 and 100-ms frames, the totals 100 and
    // 200 still wait and the third frame (300) makes the slot ready. The elapsed time then
    // restarts at 0 for the next use.
    if (ElapsedTime > MaxTime) {
        ElapsedTime = 0;
        bReady = 1;
    }
    return 1;
}

void FDelayInfo::OnCoolTimeEnd() {
    // Only cool-down slots react here; a timed slot or a slot without a delay ignores the end of
    // the sweep.
    if (bCoolTime && !bReady) bReady = 1;
}

void FDelayInfo::ReleaseIfFree() {
    if ((bNoDelay && !bReady) || (bCoolTime && !bReady)) bReady = 1;
}

// ---- ZCShortCutItem ------------------------------------------------------------------------

ZCShortCutItem::~ZCShortCutItem() { ConditionalDestroy(); }

void ZCShortCutItem::Init(const ZItemInfo& Info) {
    guard(ZCShortCutItem::Init);
    // The base Init takes the common item fields, and the shortcut's owner and MP cost are copied
    // alongside. The in-use flag stays cleared here, so the caller has to set it afterwards, as
    // AddShortcutItem does.
    ZCItem::Init(Info);
    ItemValue1 = Info.ItemValue1;
    ItemValue11 = Info.ItemValue11;
    m_bInUse = 0;
    ItemFlag3 = 0;
    unguard;
}

void ZCShortCutItem::Reset() {
    guard(ZCShortCutItem::Reset);
    ZCItem::Clear();
    ItemValue11 = 0;
    m_bInUse = 0;
    ItemFlag3 = 0;
    // Stops the sweep, so an emptied slot shows no cool-down left over from what it held before.
    m_CoolTime.StopCoolTime();
    // IsDisabled tests ItemValue2 > 0, so zeroing it leaves the emptied slot enabled.
    ItemValue2 = 0;
    unguard;
}

void ZCShortCutItem::CopyShortcut(const ZCShortCutItem& Other) {
    guard(ZCShortCutItem::CopyShortcut);
    ZItemInfo::CopyText(Name, Other.Name);
    ZItemInfo::CopyText(AdditionalName, Other.AdditionalName);
    ZItemInfo::CopyText(IconName, Other.IconName);
    ZItemInfo::CopyText(Description, Other.Description);
    IconTexture = Other.IconTexture;
    EtcItemType = Other.EtcItemType;
    Reserved = Other.Reserved;
    ClassID = Other.ClassID;
    ServerID = Other.ServerID;
    Level = Other.Level;
    Count = Other.Count;
    Enchant = Other.Enchant;
    ItemType = Other.ItemType;
    Grade = Other.Grade;
    ConsumeType = Other.ConsumeType;
    ItemValue1 = Other.ItemValue1;
    ItemValue11 = Other.ItemValue11;
    ItemValue2 = Other.ItemValue2;
    ItemFlag3 = Other.ItemFlag3;
    m_bInUse = Other.m_bInUse;
    // The sweep is not carried over: the copy starts with none, even when Other is cooling down.
    m_CoolTime.StopCoolTime();
    unguard;
}

INT ZCShortCutItem::GetRegisterID() const {
    const INT Type = GetShortcutType();
    // Items and recipes are identified by their server id, which names one particular instance.
    // Skills, actions and macros are identified by their class id.
    return Type == ZConsoleWnd::SHORTCUT_Item || Type == ZConsoleWnd::SHORTCUT_Recipe ? ServerID : ClassID;
}

// ---- FShortcutItemInfo ---------------------------------------------------------------------

FShortcutItemInfo::FShortcutItemInfo() { SetFlags(RF_Native); }

FShortcutItemInfo::~FShortcutItemInfo() { ConditionalDestroy(); }

void FShortcutItemInfo::Init() {
    guard(FShortcutItemInfo::Init);
    m_pShortcutItem = new ZCShortCutItem();
    if (!m_pShortcutItem) appFailAssert("m_pShortcutItem", "Src/ZShortcutItemManager", __LINE__);
    // Kept by the collector for as long as the slot lives.
    m_pShortcutItem->AddToRoot();
    // Puts the delay back to its defaults: ready, untimed, no cool-down.
    Delay.Reset();
    // The record stays empty and not in use until AddShortcutItem fills it.
    m_pShortcutItem->Reset();
    unguard;
}

void FShortcutItemInfo::Destroy() {
    guard(FShortcutItemInfo::Destroy);
    Delay.Reset();
    if (ZCShortCutItem* Item = m_pShortcutItem) {
        // The slot drops the pointer before the record goes, so a later lookup on this slot yields
        // null rather than the freed record.
        m_pShortcutItem = nullptr;
        // Leaves the root set, undoing the AddToRoot in Init, before it is deleted.
        Item->RemoveFromRoot();
        delete Item;
    }
    UObject::Destroy();
    ClearFlags(RF_Native);
    unguard;
}

// ---- ZCShortcutItemManager -----------------------------------------------------------------

ZCShortcutItemManager::ZCShortcutItemManager() {
    SetFlags(RF_Native);
    // Fills all 120 slots during construction, so every index from 0 to 119 has a slot object on a
    // live manager.
    Init();
}

ZCShortcutItemManager::~ZCShortcutItemManager() { ConditionalDestroy(); }

void ZCShortcutItemManager::Init() {
    guard(ZCShortcutItemManager::Init);
    for (FShortcutItemInfo*& Slot : m_Slots) {
        // Slots that already exist are kept, so calling Init again only fills empty entries and
        // returns to page 0.
        if (Slot) continue;
        Slot = new FShortcutItemInfo();
        Slot->Init();
    }
    m_CurrentPage = 0;
    unguard;
}

void ZCShortcutItemManager::Destroy() {
    guard(ZCShortcutItemManager::Destroy);
    for (FShortcutItemInfo*& Slot : m_Slots) {
        // Each slot is deleted and its entry is set to null, so record and delay lookups return
        // null afterwards.
        delete Slot;
        Slot = nullptr;
    }
    UObject::Destroy();
    ClearFlags(RF_Native);
    unguard;
}

void ZCShortcutItemManager::DestroyShortcutItems() { delete this; }

ZCShortCutItem* ZCShortcutItemManager::GetShortcutRecord(INT Slot) {
    // An out-of-range slot, or a slot with no object, yields null. Callers test for null rather
    // than asserting.
    return IsSlot(Slot) && m_Slots[Slot] ? m_Slots[Slot]->m_pShortcutItem : nullptr;
}

FDelayInfo* ZCShortcutItemManager::GetShortcutDelay(INT Slot) {
    return IsSlot(Slot) && m_Slots[Slot] ? &m_Slots[Slot]->Delay : nullptr;
}

UBOOL ZCShortcutItemManager::IsShortcutUsed(INT Slot) {
    const ZCShortCutItem* Item = GetShortcutRecord(Slot);
    return Item && Item->IsUsed();
}

void ZCShortcutItemManager::NotifySlotChanged(INT Slot) {
    ZConsoleWnd* Console = ShortcutMgrConsole();
    // Without the XML UI, no slot event is sent at all.
    if (!Console || !GIsUseXMLUI) return;
    Q5ParamStack Stack(ShortcutMgrUIEventCells);
    Stack.PushInt(Slot);
    Console->ExecuteUIEventWithStack(EVENT_SlotChanged, &Stack);
}

void ZCShortcutItemManager::ReleaseAutoUse(INT ClassID, INT Except, UBOOL bAutoOnly) {
    // Classes that are not automatic-use items never cause a request.
    if (!ZConsoleWnd::IsAutoUseItem(ClassID)) return;
    for (INT i = 0; i < SLOT_COUNT; i++) {
        // Except is the slot being replaced or deleted, so its own record never counts as another
        // holder.
        if (i == Except) continue;
        const ZCShortCutItem* Other = GetShortcutRecord(i);
        if (!Other || Other->ClassID != ClassID) continue;
        // With bAutoOnly set, a record counts only when it is in use with automatic use on.
        // Without it, any record that carries the class id counts.
        if (bAutoOnly && (!Other->IsUsed() || !Other->IsAutoUse())) continue;
        // Example: class 5 sits in slots 3 and 40. Deleting slot 3 finds slot 40 and returns, so
        // automatic use continues. Deleting slot 40 afterwards finds no other holder and sends (5,
        // 0).
        return;  // another slot still holds the item
    }
    ShortcutMgrRequestAutoUse(ClassID, 0);
}

INT ZCShortcutItemManager::IsAutoEquipItem(INT ClassID) {
    for (INT i = 0; i < SLOT_COUNT; i++) {
        const ZCShortCutItem* Item = GetShortcutRecord(i);
        if (Item && Item->IsUsed() && Item->ClassID == ClassID && Item->IsAutoUse()) return 1;
    }
    return 0;
}

INT ZCShortcutItemManager::AddShortcutItem(const ZItemInfo& InInfo) {
    guard(ZCShortcutItemManager::AddShortcutItem);
    // The slot number arrives in Reserved. A number outside 0-119 returns 0 and changes nothing.
    const INT Slot = InInfo.Reserved;
    if (!IsSlot(Slot)) return 0;
    FShortcutItemInfo* SlotInfo = m_Slots[Slot];
    if (!SlotInfo) appFailAssert("pShortcutItemInfo", "Src/ZShortcutItemManager", __LINE__);
    ZCShortCutItem* Item = SlotInfo->m_pShortcutItem;
    if (!Item) appFailAssert("pShortcutItem", "Src/ZShortcutItemManager", __LINE__);
    FDelayInfo& Delay = SlotInfo->Delay;

    ZItemInfo Info = InInfo;
    // An empty icon name skips the load. A name that fails to load falls back to the texture
    // below, as an empty name does.
    Info.IconTexture = Info.IconName[0] ? ZCObject::LoadTexture(Info.IconName, 1) : nullptr;
    if (!Info.IconTexture)
        Info.IconTexture = ZCObject::LoadTexture(
            Info.EtcItemType == ZConsoleWnd::SHORTCUT_Macro ? ShortcutMgrMacroIcon : ShortcutMgrDefaultIcon, 1);
    if (!Info.IconTexture) appFailAssert("a_ItemInfo.m_pIconTex", "Src/ZShortcutItemManager", __LINE__);

    // The slot's old item may have been the last one switched to automatic use.
    ReleaseAutoUse(Item->ClassID, Slot, 1);

    // Init overwrites the old class id, which the release above needs, so the release has to run
    // first. Init also clears automatic use, which the item case below may set again.
    Item->Init(Info);
    Item->SetUsed(1);
    // Every registration starts with no sweep and a ready, untimed delay. Only the skill case
    // below can start a sweep again.
    Item->GetCoolTime().StopCoolTime();
    Delay.Reset();
    ZConsoleWnd* Console = ShortcutMgrConsole();
    switch (Info.EtcItemType) {
        case ZConsoleWnd::SHORTCUT_Item:
            if (ZConsoleWnd::IsReuseDelayItem(Info.ClassID)) {
                // Reuse-delay items wait 200 ms after each use, counted through FDelayInfo::Tick.
                Delay.SetMaxTime(DELAY_ReuseItem);
                // The slot follows the automatic use another slot already has for the item;
                // items without the reuse delay never take it over here.
                if (ZConsoleWnd::IsAutoUseItem(Info.ClassID) && IsAutoEquipItem(Info.ClassID)) Item->SetAutoUse(1);
            } else {
                // Reset has already left bReady at 1, so ReleaseIfFree only confirms that the slot
                // is ready at once.
                Delay.bNoDelay = 1;
                Delay.ReleaseIfFree();
            }
            break;
        case ZConsoleWnd::SHORTCUT_Skill: {
            // Toggle skills wait one second between uses. All other skills become ready when their
            // cool-down sweep ends.
            if (Console && Console->IsMSToggle(Info.ClassID, Info.Level)) {
                Delay.SetMaxTime(DELAY_ToggleSkill);
            } else {
                // With bCoolTime set, the manager's Tick calls OnCoolTimeEnd for this slot instead
                // of counting milliseconds.
                Delay.bCoolTime = 1;
                Delay.ReleaseIfFree();
            }
            const FQ5MSData* Data = GQ5GameData.GetMSData(Info.ClassID, Info.Level);
            // The data's second name replaces AdditionalName only when one exists; otherwise the
            // text Init copied stays.
            if (Data && Data->SecondName.Len()) ZItemInfo::CopyText(Item->AdditionalName, *Data->SecondName);
            // A skill already cooling down in the skill book shows the same sweep at once.
            const ZCCoolTimeIcon* Book = Console ? Console->GetSkillCooltimeInfo(Info.ClassID) : nullptr;
            // A full time of zero means the book's icon is not cooling, so no sweep starts.
            if (Book && Book->GetFullTime() != 0.0) Item->GetCoolTime().StartCoolTime(Book);
            break;
        }
        case ZConsoleWnd::SHORTCUT_Action:
            // Action 2 waits 200 ms and action 5 waits 500 ms; every other action is ready at
            // once.
            if (Info.ClassID == 2) {
                Delay.SetMaxTime(DELAY_Action2);
            } else if (Info.ClassID == 5) {
                Delay.SetMaxTime(DELAY_Action5);
            } else {
                Delay.bNoDelay = 1;
                Delay.ReleaseIfFree();
            }
            break;
        case ZConsoleWnd::SHORTCUT_Macro:
        case ZConsoleWnd::SHORTCUT_Recipe:
            Delay.bNoDelay = 1;
            // The cool-down flag is cleared explicitly, so macros and recipes are purely without
            // delay.
            Delay.bCoolTime = 0;
            Delay.ReleaseIfFree();
            break;
        // Unknown types keep the reset delay (ready, untimed) and are still registered.
        default: break;
    }
    // The slot event is sent for every accepted registration, whatever its type.
    NotifySlotChanged(Slot);
    return 1;
    unguard;
}

INT ZCShortcutItemManager::DeleteShortcutItem(INT Slot) {
    guard(ZCShortcutItemManager::DeleteShortcutItem);
    ZCShortCutItem* Item = GetShortcutRecord(Slot);
    // An out-of-range or empty slot returns 0 without any request.
    if (!Item) return 0;
    // The server keeps the shortcut while the console drops the deletion (a locked hot bar):
    // the slot keeps showing it, so client and server agree.
    if (!ShortcutMgrCanRequestDelete()) return 0;
    // The last slot of an automatically used item ends its automatic use.
    ReleaseAutoUse(Item->ClassID, Slot, 0);
    // The request carries only the slot number and is sent before the local record is emptied.
    ShortcutMgrRequestDelete(Slot);
    Item->Reset();
    return 1;
    unguard;
}

INT ZCShortcutItemManager::ClearShortcutItem(INT Slot) {
    guard(ZCShortcutItemManager::ClearShortcutItem);
    ZCShortCutItem* Item = GetShortcutRecord(Slot);
    if (!Item) return 0;
    // Unlike DeleteShortcutItem, this empties only the local record: no server request, no
    // automatic-use release and no event.
    Item->Reset();
    return 1;
    unguard;
}

void ZCShortcutItemManager::Clear() {
    guard(ZCShortcutItemManager::Clear);
    // Empties all 120 records locally; the server is not asked.
    for (INT i = 0; i < SLOT_COUNT; i++) ClearShortcutItem(i);
    unguard;
}

INT ZCShortcutItemManager::UpdateItem(INT ServerID) {
    guard(ZCShortcutItemManager::UpdateItem);
    ZConsoleWnd* Console = ShortcutMgrConsole();
    ZConsoleInventoryView* Inventory = Console ? Console->GetInventoryView() : nullptr;
    for (INT i = 0; i < SLOT_COUNT; i++) {
        ZCShortCutItem* Item = GetShortcutRecord(i);
        // Several slots may hold the same server id, and each of them is refreshed. Slots of type
        // 0 are skipped.
        if (!Item || !Item->IsUsed() || Item->GetShortcutType() == 0 || Item->ServerID != ServerID) continue;
        const ZCItem* Held = Inventory ? Inventory->FindItemByServerID(ServerID) : nullptr;
        if (Held) {
            // An enchanted item refreshes only its enchant level, and an unenchanted stackable
            // item refreshes only its count. Any other item just triggers the event.
            if (Held->Enchant > 0) Item->Enchant = Held->Enchant;
            else if (Held->IsStackable()) Item->Count = Held->Count;
        } else {
            // The item left the inventory: the slot empties here; the server already knows.
            Item->Reset();
        }
        // The event is sent for every matching slot, whether it was refreshed or emptied.
        NotifySlotChanged(i);
    }
    return 1;
    unguard;
}

INT ZCShortcutItemManager::UpdatePetItem(INT Value) {
    guard(ZCShortcutItemManager::UpdatePetItem);
    (void)Value;
    // The pet's items are not refreshed from here: the walk changes nothing.
    for (INT i = 0; i < SLOT_COUNT; i++) (void)GetShortcutRecord(i);
    return 1;
    unguard;
}

void ZCShortcutItemManager::UpdateSkill(const ZItemInfo& Skill) {
    guard(ZCShortcutItemManager::UpdateSkill);
    for (INT i = 0; i < SLOT_COUNT; i++) {
        ZCShortCutItem* Item = GetShortcutRecord(i);
        if (!Item || !Item->IsUsed() || Item->GetShortcutType() != ZConsoleWnd::SHORTCUT_Skill) continue;
        if (Item->ClassID != Skill.ClassID) continue;
        Item->Level = Skill.Level;
        // Every matching skill slot takes the new level and disabled value, and no slot event is
        // sent.
        Item->ItemValue2 = Skill.ItemValue2;
    }
    unguard;
}

INT ZCShortcutItemManager::UpdateMacro(INT MacroID, INT Change) {
    guard(ZCShortcutItemManager::UpdateMacro);
    // Only the first slot that holds the macro follows the list.
    INT Slot = -1;
    // The loop stops at the first match. With the macro in slots 2 and 15, only slot 2 changes.
    for (INT i = 0; i < SLOT_COUNT && Slot < 0; i++) {
        const ZCShortCutItem* Item = GetShortcutRecord(i);
        if (Item && Item->IsUsed() && Item->GetShortcutType() == ZConsoleWnd::SHORTCUT_Macro && Item->ClassID == MacroID)
            Slot = i;
    }
    if (Slot < 0) return 1;
    ZCShortCutItem* Item = GetShortcutRecord(Slot);
    ZConsoleWnd* Console = ShortcutMgrConsole();
    if (Change == ShortcutMgrMacroChanged) {
        if (!Console) return 1;
        const INT IconNum = Console->GetMacroIconNum(MacroID);
        if (IconNum < 0) return 1;  // no such macro in the list
        // The list's icon number counts from 0 while the texture names count from 1: IconNum 0
        // loads Macro_Icon1.
        ZItemInfo::CopyText(Item->IconName, *FString::Printf(TEXT("Q5UI.MacroWnd.Macro_Icon%d"), IconNum + 1));
        Item->IconTexture = ZCObject::LoadTexture(Item->IconName, 1);
        ZItemInfo::CopyText(Item->Name, Console->GetMacroName(MacroID));
        // The tooltip is rebuilt after the icon and name change, so it shows the new ones.
        Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_SHORTCUT, 0);
    } else if (Change == ShortcutMgrMacroDeleted) {
        // On a locked bar, the deleted macro's slot stays unchanged and no request is sent.
        if (ShortcutMgrCanRequestDelete()) {
            ShortcutMgrRequestDelete(Slot);
            Item->Reset();
        }
    }
    return 1;
    unguard;
}

INT ZCShortcutItemManager::SetAutoSoulShot(INT ClassID, INT bOn) {
    guard(ZCShortcutItemManager::SetAutoSoulShot);
    for (INT i = 0; i < SLOT_COUNT; i++) {
        ZCShortCutItem* Item = GetShortcutRecord(i);
        // Every in-use slot with the class, of any shortcut type, takes the flag. Nothing is sent
        // to the server or the UI.
        if (Item && Item->IsUsed() && Item->ClassID == ClassID) Item->SetAutoUse(bOn);
    }
    return 1;
    unguard;
}

void ZCShortcutItemManager::StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) {
    guard(ZCShortcutItemManager::StartSkillCoolTime);
    for (INT i = 0; i < SLOT_COUNT; i++) {
        ZCShortCutItem* Item = GetShortcutRecord(i);
        if (!Item || !Item->IsUsed() || Item->GetShortcutType() != ZConsoleWnd::SHORTCUT_Skill) continue;
        // A slot starts the sweep only when both the skill id and the level match; a slot holding
        // another level of the same skill is left alone.
        if (Item->ClassID == SkillID && Item->Level == Level) Item->GetCoolTime().StartCoolTime(Total, Remaining);
    }
    unguard;
}

INT ZCShortcutItemManager::SetShortcutPage(INT Page) {
    guard(ZCShortcutItemManager::SetShortcutPage);
    // The unsigned comparison refuses negative pages too, because -1 becomes a huge value. Only
    // pages 0-9 pass.
    if ((DWORD)Page >= (DWORD)PAGE_COUNT) return 0;
    m_CurrentPage = Page;
    if (ZConsoleWnd* Console = ShortcutMgrConsole())
        Console->ExecuteUIEvent(EVENT_PageChanged, FString::Printf(TEXT("ShortcutPage=%d"), Page));
    return 1;
    unguard;
}

INT ZCShortcutItemManager::ShortcutPageUp() {
    // Page 0 moves to page 9. Going through SetShortcutPage also sends the page event.
    return SetShortcutPage(m_CurrentPage == 0 ? PAGE_COUNT - 1 : m_CurrentPage - 1);
}

// From page 9 the next page is (9 + 1) % 10 = 0.
INT ZCShortcutItemManager::ShortcutPageDown() { return SetShortcutPage((m_CurrentPage + 1) % PAGE_COUNT); }

void ZCShortcutItemManager::Tick(FLOAT Seconds) {
    guard(ZCShortcutItemManager::Tick);
    // Converts seconds to whole milliseconds, truncating: a frame of 0.0167 s counts as 16 ms.
    const DWORD Milliseconds = (DWORD)(SQWORD)(Seconds * 1000.0);
    for (FShortcutItemInfo* Slot : m_Slots) {
        // A record with a class id of 0 or less counts as empty and is not ticked.
        if (!Slot || !Slot->m_pShortcutItem || Slot->m_pShortcutItem->ClassID <= 0) continue;
        // Cool-down slots become ready when their sweep ends; all other slots are ready again
        // after elapsed time.
        if (Slot->Delay.bCoolTime) {
            if (Slot->m_pShortcutItem->GetCoolTime().IsCoolTimeEnd()) Slot->Delay.OnCoolTimeEnd();
        } else {
            Slot->Delay.Tick(Milliseconds);
        }
    }
    unguard;
}
