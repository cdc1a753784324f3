// ZConsoleWnd: the hot bar's, the macros' and the skills' game events and the queries the
// windows ask of them: the shortcut list and its changes, the joypad's pages, the macro
// list's queries and waits, skill cool-downs, the skill list and its game-master view, the
// skill trainer's rows, the game master's henna symbols. The hot-bar model, the macro list,
// the skill book and the trainer are windows of the status area, reached through their
// interfaces (ZConsoleShortcutViews.h, ZConsoleMacroListWindow of ZConsole.h). The commands,
// the use of a slot and the slot's fill event are in ZConsoleShortcuts.cpp.
#include "ZConsoleWindow.h"
#include "ZConsole.h"
#include "ZConsoleEventMatchViews.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleShortcutViews.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnParamStack.h"
#include "ZCoolTimeIcon.h"
#include "ZItem.h"

namespace {

// Stack values that count as a flag: any non-zero value is 1.
INT ShortcutEventFlag(INT Value) { return Value ? 1 : 0; }

// The training window's titles by the detail's kind (2: a clan skill).
enum { SHORTCUTEVT_MainTabStatus = 0 };

template <class View> View* ShortcutEventView(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<View*>(Root->GetWnd(Row)) : nullptr;
}

}  // namespace

// ---- The shortcut list -------------------------------------------------------------------

void ZConsoleWnd::ReceiveShortCutList() {
    guard(ZConsoleWnd::ReceiveShortCutList);
    ClearShortcutItems();
    unguard;
}

void ZConsoleWnd::UpdateShortCutItem(INT ItemServerID) {
    guard(ZConsoleWnd::UpdateShortCutItem);
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdateItem(ItemServerID);
    unguard;
}

void ZConsoleWnd::UpdatePetShortCutItem(INT Value) {
    guard(ZConsoleWnd::UpdatePetShortCutItem);
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdatePetItem(Value);
    unguard;
}

void ZConsoleWnd::ReceiveShortCutDelete(INT Slot) {
    guard(ZConsoleWnd::ReceiveShortCutDelete);
    if (!m_pShortcutItemManager) return;
    // The server deleted it already: when the deletion cannot be asked for again (a locked
    // hot bar), the slot still empties.
    if (!m_pShortcutItemManager->DeleteShortcutItem(Slot)) m_pShortcutItemManager->ClearShortcutItem(Slot);
    unguard;
}

void ZConsoleWnd::JoypadShortcutUpDown(INT Direction) {
    guard(ZConsoleWnd::JoypadShortcutUpDown);
    if (!m_pShortcutItemManager) return;
    if (Direction == 0) m_pShortcutItemManager->ShortcutPageDown();
    else if (Direction == 1) m_pShortcutItemManager->ShortcutPageUp();
    unguard;
}

INT ZConsoleWnd::IsReuseDelayItem(INT ItemClassID) {
    // Inclusive class-id ranges: shots, potions and scrolls whose slot waits after a use.
    static const struct {
        INT First, Last;
    } ReuseDelayRanges[] = {
        {734, 735},   {1060, 1061}, {1374, 1375}, {1463, 1467}, {1539, 1540}, {1831, 1835}, {2509, 2514},
        {3947, 3952}, {4677, 4680}, {5234, 5234}, {5591, 5592}, {5789, 5790}, {6035, 6036},
    };
    for (const auto& Range : ReuseDelayRanges)
        if (ItemClassID >= Range.First && ItemClassID <= Range.Last) return 1;
    return 0;
}

// ---- The macro list ----------------------------------------------------------------------

ZConsoleMacroListWindow* ZConsoleWnd::GetMacroListWindow() {
    return ShortcutEventView<ZConsoleMacroListWindow>(this, CWND_MacroList);
}

INT ZConsoleWnd::GetMacroCount() {
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    return List ? List->GetMacroCount() : 0;
}

FMacroInfo* ZConsoleWnd::GetMacro(INT Index) {
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    return List ? List->GetMacro(Index) : nullptr;
}

const TCHAR* ZConsoleWnd::GetMacroName(INT MacroID) {
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    return List ? List->GetMacroName(MacroID) : nullptr;
}

INT ZConsoleWnd::GetMacroIconNum(INT MacroID) {
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    return List ? List->GetMacroIconNum(MacroID) : -1;
}

INT ZConsoleWnd::IsAnyMacroRunning() {
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    return List && List->IsAnyMacroRunning() ? 1 : 0;
}

INT ZConsoleWnd::AddMacro(FMacroInfo* Macro) {
    guard(ZConsoleWnd::AddMacro);
    ZConsoleMacroListWindow* List = Macro && GetInGameConsole() ? GetMacroListWindow() : nullptr;
    if (!List) return 0;
    List->AddMacroRecord(Macro);
    return 1;
    unguard;
}

ZConsoleWnd::FMacroRecordDeleter& ZConsoleWnd::MacroRecordDeleter() {
    static FMacroRecordDeleter Deleter = nullptr;
    return Deleter;
}

void ZConsoleWnd::DeleteMacroRecord(FMacroInfo* Macro, INT Flags) {
    guard(ZConsoleWnd::DeleteMacroRecord);
    if (Macro && MacroRecordDeleter()) MacroRecordDeleter()(Macro, (Flags & 1) != 0);
    unguard;
}

FMacroInfo* ZConsoleWnd::ExecuteMacro(INT MacroID) {
    guard(ZConsoleWnd::ExecuteMacro);
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    return List ? List->ExecuteMacro(MacroID) : nullptr;
    unguard;
}

void ZConsoleWnd::SetSkillLineDelay(INT SkillID, INT Milliseconds) {
    guard(ZConsoleWnd::SetSkillLineDelay);
    if (ZConsoleMacroListWindow* List = GetMacroListWindow()) List->SetSkillLineDelay(SkillID, Milliseconds);
    unguard;
}

void ZConsoleWnd::SetOneSecondLineDelay() {
    guard(ZConsoleWnd::SetOneSecondLineDelay);
    if (ZConsoleMacroListWindow* List = GetMacroListWindow()) List->SetOneSecondLineDelay();
    unguard;
}

void ZConsoleWnd::EndTargetLineDelay() {
    guard(ZConsoleWnd::EndTargetLineDelay);
    if (ZConsoleMacroListWindow* List = GetMacroListWindow()) List->EndTargetLineDelay();
    if (auto* Observer = ShortcutEventView<ZConsoleEventMatchObserver>(this, CWND_BroadcastObserver)) Observer->SetUpTarget();
    unguard;
}

// ---- Cool-downs ----------------------------------------------------------------------------

void ZConsoleWnd::SetSkillCoolTime(INT SkillID, INT Level, INT Total, INT Remaining) {
    guard(ZConsoleWnd::SetSkillCoolTime);
    if (Total <= 0 || Total < Remaining) return;
    // The sweeps count in seconds.
    const FLOAT TotalSeconds = Total / 1000.f, RemainingSeconds = Remaining / 1000.f;
    if (ZConsoleMacroListWindow* List = GetMacroListWindow())
        List->StartMacroCoolTime(SkillID, Level, TotalSeconds, RemainingSeconds);
    if (m_pShortcutItemManager) m_pShortcutItemManager->StartSkillCoolTime(SkillID, Level, TotalSeconds, RemainingSeconds);
    if (!GIsUseXMLUI) return;
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Book = Root ? Root->m_pTabSkillWnd : nullptr;
    if (ZConsoleSkillBook* Skills = dynamic_cast<ZConsoleSkillBook*>(Book))
        if (Book->IsShowWindow()) Skills->StartSkillCoolTime(SkillID, Level, TotalSeconds, RemainingSeconds);
    unguard;
}

// ---- The skill book ------------------------------------------------------------------------

ZConsoleSkillBook* ZConsoleWnd::GetSkillBook() {
    // Only the XML interface's page, which the script placed, takes the list.
    if (!GIsUseXMLUI) return nullptr;
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZConsoleSkillBook*>(Root->m_pTabSkillWnd) : nullptr;
}

ZCCoolTimeIcon* ZConsoleWnd::GetSkillCooltimeInfo(INT SkillID) {
    ZConsoleSkillBook* Book = GetSkillBook();
    return Book ? Book->GetSkillCooltimeInfo(SkillID) : nullptr;
}

void ZConsoleWnd::ClearMagicSkillWnd() {
    guard(ZConsoleWnd::ClearMagicSkillWnd);
    if (ZConsoleSkillBook* Book = GetSkillBook()) Book->ClearSkills();
    unguard;
}

void ZConsoleWnd::MakeSkillItemInfo(INT Kind, INT SkillID, INT Level, INT Flag, ZItemInfo& Out) {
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

void ZConsoleWnd::SkillListPacket(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::SkillListPacket);
    if (!Stack) return;
    const INT Kind = Stack->Top(), Level = Stack->Top(), SkillID = Stack->Top();
    const INT Flag = ShortcutEventFlag(Stack->Top());
    if (Level <= 0 || Stack->IsError()) return;
    ZItemInfo Info;
    MakeSkillItemInfo(Kind, SkillID, Level, Flag, Info);
    if (ZConsoleSkillBook* Book = GetSkillBook()) Book->AddSkill(Info);
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdateSkill(Info);
    unguard;
}

void ZConsoleWnd::GMViewReceiveSkillList() {
    guard(ZConsoleWnd::GMViewReceiveSkillList);
    if (ZConsoleSkillBook* View = ShortcutEventView<ZConsoleSkillBook>(this, CWND_GMMagicSkill)) View->ClearSkills();
    unguard;
}

void ZConsoleWnd::ClearGMSkillList() {
    guard(ZConsoleWnd::ClearGMSkillList);
    if (ZConsoleSkillBook* View = ShortcutEventView<ZConsoleSkillBook>(this, CWND_GMMagicSkill)) View->ClearSkills();
    unguard;
}

void ZConsoleWnd::GMViewAddSkill(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::GMViewAddSkill);
    if (!Stack) return;
    const INT Kind = Stack->Top(), Level = Stack->Top(), SkillID = Stack->Top();
    const INT Flag = ShortcutEventFlag(Stack->Top());
    if (Level <= 0 || Stack->IsError()) return;
    ZItemInfo Info;
    MakeSkillItemInfo(Kind, SkillID, Level, Flag, Info);
    if (ZConsoleSkillBook* View = ShortcutEventView<ZConsoleSkillBook>(this, CWND_GMMagicSkill)) View->AddSkill(Info);
    unguard;
}

void ZConsoleWnd::GMViewAddSkillShort(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::GMViewAddSkillShort);
    if (!Stack) return;
    const INT Level = Stack->Top(), SkillID = Stack->Top();
    if (Level <= 0 || Stack->IsError()) return;
    // The kind keeps the cleared record's value, so the skill goes to the first grid; the
    // short form carries no flag.
    ZItemInfo Info;
    MakeSkillItemInfo(Info.ItemType, SkillID, Level, 0, Info);
    Info.AdditionalName[0] = 0;
    if (ZConsoleSkillBook* View = ShortcutEventView<ZConsoleSkillBook>(this, CWND_GMMagicSkill)) View->AddSkill(Info);
    unguard;
}

// ---- Hennas of the game master's view, the main window, the inventory ------------------------

void ZConsoleWnd::AddGMHennaItem(INT HennaID, INT bActive) {
    guard(ZConsoleWnd::AddGMHennaItem);
    // The game master's inventory view keeps a paper doll of its own, filled as the
    // player's own is.
    ZConsoleInventoryView* View = ShortcutEventView<ZConsoleInventoryView>(this, CWND_GMInventory);
    const FQ5HennaData* Henna = GQ5GameData.GetHennaData(HennaID);
    if (View && Henna) View->AddHennaSymbol(*Henna, bActive);
    unguard;
}

void ZConsoleWnd::ShowStatusWnd() {
    guard(ZConsoleWnd::ShowStatusWnd);
    if (ZCConsole* Root = GetInGameConsole()) Root->ShowMainWnd(SHORTCUTEVT_MainTabStatus, 0);
    unguard;
}

void ZConsoleWnd::ToggleInventory() {
    guard(ZConsoleWnd::ToggleInventory);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Inventory = Root ? Root->GetWnd(CWND_Inventory) : nullptr;
    if (Inventory && Inventory->IsShowWindow()) Inventory->HideWindow();
    else RequestItemList();
    unguard;
}

ZConsoleMacroEditor* ZConsoleWnd::GetMacroEditor() { return ShortcutEventView<ZConsoleMacroEditor>(this, CWND_MacroEdit); }
