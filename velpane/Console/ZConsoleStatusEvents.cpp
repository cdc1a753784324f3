// ZConsoleWnd, continued: the events that feed the status windows (the buffs of party
// members, pet and summon; the pet windows' show), the three status-effect lists the scripts
// follow (UI events 40, 42, 41), and the olympiad fighters' status and buffs. The windows are
// found by their rows of the in-game root and reached through ZConsoleStatusViews.h; a
// missing window drops the values.
//
// A status list's parameter string, in one pass in entry order (ZCParam):
//   Max=<n> SkillID_0=<id> SkillLevel_0=<level> RemainTime_0=<seconds> Name_0="..."
//   IconName_0="..." Description_0="..." SkillID_1=...
// List C has no remaining time: RemainTime_i is -1. A text key is left out when the game data
// has no text. A double quote inside a text is written twice, as the scripts' parser reads it.
#include "EngineGlobals.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleStatusViews.h"
#include "ZConsoleWindow.h"
#include "ZDataManager.h"
#include "ZParam.h"
#include "ZStatusIconCtrl.h"

namespace {

// The event numbers are not in letter order: list B raises event 42 and list C raises event 41. A
// list's letter and its number must therefore be changed together.
enum EStatusListEvent { STATUSLIST_EventA = 40, STATUSLIST_EventC = 41, STATUSLIST_EventB = 42 };
enum ESpelledKind { SPELLED_Party = 0, SPELLED_Pet = 1, SPELLED_Summon = 2 };
// ShowPetStatusWnd compares its Kind argument with this value. A Kind of 1 picks the summon
// window, and any other value picks the pet window.
constexpr INT StatusPetKindSummon = 1;
const TCHAR* const StatusOlympiadObserver = TEXT("OlympiadObserverState");

// Looks up the window at Row of the in-game root and casts it to the view T. The result is null
// when there is no root, no window at that row, or the window does not implement T, so every
// caller just skips its update.
template <class T> T* StatusWindow(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<T*>(Root->GetWnd(Row)) : nullptr;
}

// The next integer of the stack, when there is one: reading by kind first never raises the
// stack's error flag, so a short packet ends a list instead of reading past it.
UBOOL StatusNextInt(Q5ParamStack& Stack, INT& Out) {
    if (Stack.GetKind(Stack.GetReadIndex()) != PK_Int) return 0;
    Out = Stack.Top();
    return 1;
}

}  // namespace

// ---- Buffs of party members, pet and summon --------------------------------------------------

void ZConsoleWnd::ReceivePartySpelled(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceivePartySpelled);
    if (!Stack) return;
    // Reads from its own copy, rewound to the start, so the header comes from the first cell no
    // matter how far the caller has already read.
    Q5ParamStack S(*Stack);
    S.Restart();
    INT Kind = 0, Owner = 0, Count = 0;
    // The header is kind, owner object id and entry count. If the header is short or any of its
    // cells is not an integer, the whole packet is dropped before any list is cleared.
    if (!StatusNextInt(S, Kind) || !StatusNextInt(S, Owner) || !StatusNextInt(S, Count)) return;
    ZConsolePartyView* Party = nullptr;
    ZConsoleCreatureStatus* Creature = nullptr;
    switch (Kind) {
    case SPELLED_Party: Party = StatusWindow<ZConsolePartyView>(this, CWND_Party); break;
    case SPELLED_Pet: Creature = StatusWindow<ZConsoleCreatureStatus>(this, CWND_PetStatus); break;
    case SPELLED_Summon: Creature = StatusWindow<ZConsoleCreatureStatus>(this, CWND_SummonedStatus); break;
    // An unknown kind returns here, before any window's list is emptied.
    default: return;
    }
    // The packet carries the whole list, so the old one goes first. For example, a packet with
    // Count 2 after three buffs leaves exactly two.
    if (Party) Party->ClearPartySpelled(Owner);
    if (Creature) Creature->ClearBuffs();
    // Each entry is three integers: skill id, level and value. A packet shorter than Count
    // promises ends at the last whole entry and keeps the ones already added. The party view takes
    // the value before the level, and the creature view gets no level.
    for (INT i = 0; i < Count; i++) {
        INT SkillID = 0, Level = 0, Value = 0;
        if (!StatusNextInt(S, SkillID) || !StatusNextInt(S, Level) || !StatusNextInt(S, Value)) break;
        if (Party) Party->AddPartySpelled(Owner, SkillID, Value, Level);
        if (Creature) Creature->AddBuff(SkillID, Value);
    }
    unguard;
}

INT ZConsoleWnd::ShowPetStatusWnd(INT Kind) {
    guard(ZConsoleWnd::ShowPetStatusWnd);
    ZCConsole* Root = GetInGameConsole();
    if (!Root) return 0;
    ZCWnd* Pet = Root->GetWnd(CWND_PetStatus);
    ZCWnd* Summon = Root->GetWnd(CWND_SummonedStatus);
    // Both windows must exist and belong to the current UI state, even though only one of them is
    // shown.
    if (!Pet || !Summon || !m_UIGameStateManager.IsWindowInCurrentState(Pet) ||
        !m_UIGameStateManager.IsWindowInCurrentState(Summon))
        return 0;
    ZCWnd* Wnd = Kind == StatusPetKindSummon ? Summon : Pet;
    // Returns 1 only when the chosen window was already showing. Opening the window returns 0, as
    // does every failed check above.
    if (Wnd->IsShowWindow()) return 1;
    Wnd->ShowWindow();
    // A freshly opened window starts with an empty buff list until the next spelled packet fills
    // it.
    if (ZConsoleCreatureStatus* Status = dynamic_cast<ZConsoleCreatureStatus*>(Wnd)) Status->ClearBuffs();
    Wnd->SetFocus();
    return 0;
    unguard;
}

void ZConsoleWnd::ReceivePetStatus(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceivePetStatus);
    if (!Stack) return;
    if (ZConsolePetStatusView* Pet = StatusWindow<ZConsolePetStatusView>(this, CWND_PetStatus)) Pet->SetPetStatus(Stack);
    unguard;
}

void ZConsoleWnd::ToggleShowPartyBuff() {
    guard(ZConsoleWnd::ToggleShowPartyBuff);
    if (ZConsolePartyView* Party = StatusWindow<ZConsolePartyView>(this, CWND_Party)) Party->ToggleBuffDisplay();
    // Each of the three windows flips its own flag, so their buff displays agree afterwards only
    // if they agreed before.
    for (INT Row : {CWND_PetStatus, CWND_SummonedStatus})
        if (ZConsoleCreatureStatus* Creature = StatusWindow<ZConsoleCreatureStatus>(this, Row)) Creature->ToggleBuffDisplay();
    unguard;
}

// ---- Status-effect lists ---------------------------------------------------------------------

FString ZConsoleWnd::MakeStatusListParam(Q5ParamStack* Stack, UBOOL bRemainTime, TArray<FStatusListEntry>* OutEntries) {
    ZCParam Param;
    INT Count = 0;
    // Unlike ReceivePartySpelled, this rewinds and reads the caller's own stack. The caller's read
    // position ends just past the last entry read.
    Stack->Restart();
    // A missing count leaves Count at 0, which gives just "Max=0". Max keeps the announced count
    // even when the loop stops early. For example, Count 3 with only two whole entries gives Max=3
    // but keys only for _0 and _1.
    StatusNextInt(*Stack, Count);
    Param.AddParam(TEXT("Max"), Count);
    for (INT i = 0; i < Count; i++) {
        FStatusListEntry E;
        if (!StatusNextInt(*Stack, E.SkillID) || !StatusNextInt(*Stack, E.Level)) break;
        if (bRemainTime && !StatusNextInt(*Stack, E.RemainTime)) break;
        // List C packets carry only two integers per entry, so RemainTime is set to -1 in their
        // place.
        if (!bRemainTime) E.RemainTime = -1;
        Param.AddParam(FString::Printf(TEXT("SkillID_%d"), i), E.SkillID);
        Param.AddParam(FString::Printf(TEXT("SkillLevel_%d"), i), E.Level);
        Param.AddParam(FString::Printf(TEXT("RemainTime_%d"), i), E.RemainTime);
        Param.AddParam(FString::Printf(TEXT("Name_%d"), i), GetMSName(E.SkillID, E.Level));
        Param.AddParam(FString::Printf(TEXT("IconName_%d"), i), GetMSIconName(E.SkillID, E.Level));
        Param.AddParam(FString::Printf(TEXT("Description_%d"), i), GetMSDescription(E.SkillID, E.Level));
        // OutEntries receives exactly the entries written to the string, in the same order.
        if (OutEntries) OutEntries->AddItem(E);
    }
    return Param.GetString();
}

// This is the parameter string of an empty list. The Clear methods send it so the scripts empty a
// list the same way they handle a received list with no entries.
static FString StatusEmptyListParam() {
    ZCParam Param;
    Param.AddParam(TEXT("Max"), 0);
    return Param.GetString();
}

void ZConsoleWnd::ClearStatusListA() { ExecuteUIEvent(STATUSLIST_EventA, StatusEmptyListParam()); }
void ZConsoleWnd::ClearStatusListB() { ExecuteUIEvent(STATUSLIST_EventB, StatusEmptyListParam()); }
void ZConsoleWnd::ClearStatusListC() { ExecuteUIEvent(STATUSLIST_EventC, StatusEmptyListParam()); }

void ZConsoleWnd::SetStatusListA(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::SetStatusListA);
    // In the olympiad observer state, list A is neither rebuilt nor sent, and the data manager's
    // buff list is left as it is.
    if (!Stack || IsInUIState(StatusOlympiadObserver)) return;
    // The data manager's list is emptied before the string is built, so afterwards it holds only
    // this packet's entries.
    if (m_pDataManager) m_pDataManager->BuffClearList();
    TArray<FStatusListEntry> Entries;
    const FString Param = MakeStatusListParam(Stack, 1, &Entries);
    if (m_pDataManager)
        for (INT i = 0; i < Entries.Num(); i++) {
            const FStatusListEntry& E = Entries[i];
            // One item is made per entry and passed to BuffAddList. It carries the same names,
            // icon and description as the string, each cut to the size of its record field.
            ZStatusIconItem* Item = new ZStatusIconItem();
            Item->ClassID = E.SkillID;
            Item->Level = E.Level;
            Item->m_RemainTime = E.RemainTime;
            ZConsoleRecordCopyText(Item->Name, ZItemInfo::NameSize, GetMSName(E.SkillID, E.Level));
            ZConsoleRecordCopyText(Item->IconName, ZItemInfo::IconNameSize, GetMSIconName(E.SkillID, E.Level));
            ZConsoleRecordCopyText(Item->Description, ZItemInfo::DescriptionSize, GetMSDescription(E.SkillID, E.Level));
            m_pDataManager->BuffAddList(Item);
        }
    ExecuteUIEvent(STATUSLIST_EventA, Param);
    unguard;
}

void ZConsoleWnd::SetStatusListB(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::SetStatusListB);
    if (Stack) ExecuteUIEvent(STATUSLIST_EventB, MakeStatusListParam(Stack, 1, nullptr));
    unguard;
}

void ZConsoleWnd::SetStatusListC(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::SetStatusListC);
    if (Stack) ExecuteUIEvent(STATUSLIST_EventC, MakeStatusListParam(Stack, 0, nullptr));
    unguard;
}

// ---- Olympiad fighters ------------------------------------------------------------------------

void ZConsoleWnd::OnOlympiadUserInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnOlympiadUserInfo);
    if (!Stack || !GetInGameConsole()) return;
    INT Value = 0;
    if (!StatusNextInt(*Stack, Value)) return;
    // Only the low byte of the first integer is the player number, and it is read as signed. For
    // example, 0x102 gives 2, while 0xFF gives -1, which matches no window.
    const INT Number = (INT)(SBYTE)(Value & 0xFF);
    if (IsInUIState(StatusOlympiadObserver)) {
        // While observing, the number picks player window 1 or 2, and any other number drops the
        // packet. The stack is passed on positioned after the number.
        const INT Row = Number == 1 ? CWND_OlympiadPlayer1 : Number == 2 ? CWND_OlympiadPlayer2 : -1;
        if (Row < 0) return;
        if (ZConsoleOlympiadPlayer* Player = StatusWindow<ZConsoleOlympiadPlayer>(this, Row)) Player->OnOlympiadUserInfo(Stack);
        return;
    }
    // Outside the observer state, only the target window receives the packet, and only when it
    // follows that player number as set by OnOlympiadMode.
    if (ZConsoleOlympiadTarget* Target = StatusWindow<ZConsoleOlympiadTarget>(this, CWND_OlympiadTarget))
        if (Target->GetPlayerNum() == Number) Target->OnOlympiadUserInfo(Stack);
    unguard;
}

void ZConsoleWnd::OnOlympiadSpelledInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnOlympiadSpelledInfo);
    if (!Stack) return;
    INT ID = 0;
    if (!StatusNextInt(*Stack, ID)) return;
    ZConsoleBuffStrip* Strip = nullptr;
    ZConsoleOlympiadPlayer* First = StatusWindow<ZConsoleOlympiadPlayer>(this, CWND_OlympiadPlayer1);
    ZConsoleOlympiadPlayer* Second = StatusWindow<ZConsoleOlympiadPlayer>(this, CWND_OlympiadPlayer2);
    // The first integer is a fighter's object id. It picks the buff strip paired with the player
    // window showing that id, checking player 1 first. An id that neither window shows drops the
    // packet without clearing either strip.
    if (First && First->GetID() == ID) Strip = StatusWindow<ZConsoleBuffStrip>(this, CWND_OlympiadEffects1);
    else if (Second && Second->GetID() == ID) Strip = StatusWindow<ZConsoleBuffStrip>(this, CWND_OlympiadEffects2);
    if (!Strip) return;
    Strip->DeleteAllStatus();
    INT Count = 0;
    // A missing count leaves Count at 0, so the strip just ends empty.
    StatusNextInt(*Stack, Count);
    ZSpelledInfo Info;
    for (INT i = 0; i < Count; i++) {
        INT SkillID = 0, Level = 0, Remaining = 0;
        if (!StatusNextInt(*Stack, SkillID) || !StatusNextInt(*Stack, Level) || !StatusNextInt(*Stack, Remaining)) break;
        // One record is reused for every entry, so Init runs before each fill.
        Info.Init();
        FillSpelledInfo(Info, SkillID, Level, Remaining);
        // The result is ignored. Once the strip is full, later entries are dropped while the loop
        // keeps reading the stack.
        Strip->AddStatus(Info);
    }
    unguard;
}

void ZConsoleWnd::OnOlympiadMatchEnd() {
    guard(ZConsoleWnd::OnOlympiadMatchEnd);
    // Each row pairs a player window with its buff strip. Both pairs are reset, then the target
    // window.
    const INT Pairs[2][2] = {{CWND_OlympiadPlayer1, CWND_OlympiadEffects1}, {CWND_OlympiadPlayer2, CWND_OlympiadEffects2}};
    for (const auto& Pair : Pairs) {
        if (ZConsoleOlympiadPlayer* Player = StatusWindow<ZConsoleOlympiadPlayer>(this, Pair[0])) Player->Initialize();
        if (ZConsoleBuffStrip* Strip = StatusWindow<ZConsoleBuffStrip>(this, Pair[1])) Strip->DeleteAllStatus();
    }
    if (ZConsoleOlympiadTarget* Target = StatusWindow<ZConsoleOlympiadTarget>(this, CWND_OlympiadTarget)) Target->Initialize();
    unguard;
}
