// The console window's radar, map and cursed-weapon events, the town map, the radar colour,
// and the quest target the journal keeps (its queries and setters). Each event hands its
// values to its window (ZConsoleMapViews.h) when the in-game root has one and raises the
// scripts' UI events either way.
#include "ZConsoleWindow.h"

#include <algorithm>

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleMapViews.h"
#include "ZMainWnd.h"
#include "ZParam.h"

namespace {

// The UI events of the radar, the map and the cursed weapons.
enum {
    // Each value is the event number handed to ExecuteUIEvent; the radar three go out from
    // ReceiveRadarTarget only for targets of kind Map or Both, while ReceiveDeleteRadar sends the
    // remove whatever the kind.
    MAP_UIEVENT_RadarAdd = 68,
    MAP_UIEVENT_RadarRemove = 69,
    MAP_UIEVENT_RadarClear = 70,
    MAP_UIEVENT_ChangeMap = 73,
    MAP_UIEVENT_CursedWeaponList = 74,
    MAP_UIEVENT_CursedWeaponLocation = 75,
};

// The radar target event's types and kinds.
enum { RADAR_Add = 0, RADAR_Remove = 1, RADAR_Clear = 2 };
// Kind picks where a radar target goes: Radar only to the radar window, Map only to the scripts'
// events, Both to each; any other value reaches neither, though a Clear still wipes the radar.
enum { RADARKIND_Radar = 0, RADARKIND_Map = 1, RADARKIND_Both = 2 };

// Builds the parameter string that the radar add and remove events carry, with keys X, Y and Z
// holding the three values in ZCParam's string form.
FString MakePositionParam(INT X, INT Y, INT Z) {
    ZCParam P;
    P.AddParam(TEXT("X"), X);
    P.AddParam(TEXT("Y"), Y);
    P.AddParam(TEXT("Z"), Z);
    return P.GetString();
}

// One key of a numbered list ("ID0", "NAME3").
FString ListKey(const TCHAR* Key, INT Index) { return FString::Printf(TEXT("%s%d"), Key, Index); }

// The integer overload always adds its key, zeros included, so every index of a list gets its ID,
// ISOWNED, X, Y and Z keys.
void AddPair(ZCParam& P, const FString& Key, INT Value) { P.AddParam(Key, Value); }

void AddPair(ZCParam& P, const FString& Key, const TCHAR* Value) {
    // An empty name is left out.
    if (Value && *Value) P.AddParam(Key, Value);
}

// Null when the game data has no item with that id; the string overload of AddPair then leaves the
// NAME key out.
const TCHAR* CursedWeaponName(INT ItemID) {
    const FQ5ItemData* Item = GQ5GameData.GetItemData(ItemID);
    return Item ? *Item->Name : nullptr;
}

}  // namespace

// ---- Window look-ups ---------------------------------------------------------------------

ZConsoleRadarView* ZConsoleWnd::GetRadarView() const {
    // Null when there is no in-game root, or when its CWND_Radar row holds a window that does not
    // implement the radar view.
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZConsoleRadarView*>(Root->GetWnd(CWND_Radar)) : nullptr;
}

ZConsoleQuestJournal* ZConsoleWnd::GetQuestJournal() const {
    // The journal is the main window's quest page: the one the script placed in the XML main
    // window, else the hand-built main window's own.
    ZCConsole* Root = GetInGameConsole();
    if (ZConsoleQuestJournal* Journal = Root ? dynamic_cast<ZConsoleQuestJournal*>(Root->m_pTabQuestWnd) : nullptr)
        return Journal;
    ZCMainWnd* Main = ZCMainWnd::GetCurrent();
    return Main ? dynamic_cast<ZConsoleQuestJournal*>(Main->PageOfTab(MAINTAB_Quest)) : nullptr;
}

// ---- Radar and map events ----------------------------------------------------------------

void ZConsoleWnd::ReceiveRadarTarget(INT Type, INT Kind, INT X, INT Y, INT Z) {
    // Add marks the journal's target as shown and points the guide arrow at the point; Clear hides
    // the target; Remove changes neither.
    guard(ZConsoleWnd::ReceiveRadarTarget);
    if (Type == RADAR_Add) {
        SetQuestTargetFlag(1);
        Set3DArrowTargetPos(X, Y, Z);
    } else if (Type == RADAR_Clear) {
        SetQuestTargetFlag(0);
    }
    // Built for every type, but a Clear sends an empty string instead.
    const FString Position = MakePositionParam(X, Y, Z);
    if (Kind == RADARKIND_Map || Kind == RADARKIND_Both) {
        if (Type == RADAR_Add) ExecuteUIEvent(MAP_UIEVENT_RadarAdd, Position);
        else if (Type == RADAR_Remove) ExecuteUIEvent(MAP_UIEVENT_RadarRemove, Position);
        else if (Type == RADAR_Clear) ExecuteUIEvent(MAP_UIEVENT_RadarClear, FString());
    }
    // The radar's Clear goes through the plain window, so it wipes the row even when that window
    // lacks the radar view, and it ignores Kind.
    ZConsoleRadarView* Radar = GetRadarView();
    const UBOOL bOnRadar = Kind == RADARKIND_Radar || Kind == RADARKIND_Both;
    if (Radar && Type == RADAR_Add && bOnRadar) Radar->AddTargetLoc(X, Y, Z);
    else if (Radar && Type == RADAR_Remove && bOnRadar) Radar->DeleteTargetLoc(X, Y, Z);
    else if (Type == RADAR_Clear)
        if (ZCConsole* Root = GetInGameConsole())
            if (ZCWnd* RadarWnd = Root->GetWnd(CWND_Radar)) RadarWnd->Clear();
    unguard;
}

// Unlike a Remove through ReceiveRadarTarget, this always updates both the radar and the scripts,
// and leaves the target flag and the arrow alone.
void ZConsoleWnd::ReceiveDeleteRadar(INT X, INT Y, INT Z) {
    guard(ZConsoleWnd::ReceiveDeleteRadar);
    if (ZConsoleRadarView* Radar = GetRadarView()) Radar->DeleteTargetLoc(X, Y, Z);
    ExecuteUIEvent(MAP_UIEVENT_RadarRemove, MakePositionParam(X, Y, Z));
    unguard;
}

void ZConsoleWnd::SetRadarColor(DWORD Color, FLOAT Seconds) {
    guard(ZConsoleWnd::SetRadarColor);
    if (ZConsoleRadarView* Radar = GetRadarView()) Radar->SetRadarColor(Color, Seconds);
    unguard;
}

void ZConsoleWnd::ChangeMap() {
    guard(ZConsoleWnd::ChangeMap);
    ExecuteUIEvent(MAP_UIEVENT_ChangeMap, FString());
    unguard;
}

// For example, ids {5, 9} where only 5 is in the game data give NUM=2, ID0=5, NAME0, ID1=9 and no
// NAME1.
void ZConsoleWnd::ReceiveCursedWeaponList(const TArray<INT>& ItemIDs) {
    guard(ZConsoleWnd::ReceiveCursedWeaponList);
    ZCParam P;
    P.AddParam(TEXT("NUM"), ItemIDs.Num());
    for (INT i = 0; i < ItemIDs.Num(); i++) {
        AddPair(P, ListKey(TEXT("ID"), i), ItemIDs(i));
        AddPair(P, ListKey(TEXT("NAME"), i), CursedWeaponName(ItemIDs(i)));
    }
    ExecuteUIEvent(MAP_UIEVENT_CursedWeaponList, P.GetString());
    unguard;
}

void ZConsoleWnd::ReceiveCursedWeaponLocation(const TArray<INT>& ItemIDs, const TArray<INT>& Owned,
                                              const TArray<FVector>& Positions) {
    guard(ZConsoleWnd::ReceiveCursedWeaponLocation);
    // The three arrays come from one packet; a short one ends the list rather than being
    // read past its end.
    const INT Count = std::min({ItemIDs.Num(), Owned.Num(), Positions.Num()});
    ZCParam P;
    P.AddParam(TEXT("NUM"), Count);
    for (INT i = 0; i < Count; i++) {
        AddPair(P, ListKey(TEXT("ID"), i), ItemIDs(i));
        AddPair(P, ListKey(TEXT("NAME"), i), CursedWeaponName(ItemIDs(i)));
        AddPair(P, ListKey(TEXT("ISOWNED"), i), Owned(i));
        // The float coordinates are truncated toward zero, so an X of -12.7 is sent as -12.
        AddPair(P, ListKey(TEXT("X"), i), (INT)Positions(i).X);
        AddPair(P, ListKey(TEXT("Y"), i), (INT)Positions(i).Y);
        AddPair(P, ListKey(TEXT("Z"), i), (INT)Positions(i).Z);
    }
    ExecuteUIEvent(MAP_UIEVENT_CursedWeaponLocation, P.GetString());
    unguard;
}

void ZConsoleWnd::ShowTownMap(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ShowTownMap);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(CWND_TownMap) : nullptr;
    ZConsoleTownMapView* TownMap = dynamic_cast<ZConsoleTownMapView*>(Wnd);
    // Nothing is read from the stack when there is no town map window to receive it.
    if (!Stack || !TownMap) return;
    // Reads the texture name, then X, then Y from the stack's current position; the stack is
    // neither copied nor restarted, so the caller's read position moves on.
    const FString Texture = Stack->TopString();
    const INT X = Stack->Top();
    const INT Y = Stack->Top();
    // A stack that lacks a value, or holds one of another kind, shows nothing.
    if (Stack->IsError()) return;
    TownMap->SetTownMap(*Texture, X, Y);
    // The window is shown before it takes the focus.
    Wnd->ShowWindow();
    Wnd->SetFocus();
    unguard;
}

// ---- The quest target ----------------------------------------------------------------------

INT ZConsoleWnd::GetCurrentQuestID() const {
    const ZConsoleQuestJournal* Journal = GetQuestJournal();
    // 0 when no journal is found by either route.
    return Journal ? Journal->GetTargetQuestID() : 0;
}

FString ZConsoleWnd::GetQuestTargetName() const {
    const ZConsoleQuestJournal* Journal = GetQuestJournal();
    return Journal ? Journal->GetTargetName() : FString();
}

void ZConsoleWnd::GetQuestTargetPos(INT& X, INT& Y, INT& Z) const {
    // Zeroed first, so a missing journal reports the origin.
    X = Y = Z = 0;
    if (const ZConsoleQuestJournal* Journal = GetQuestJournal()) Journal->GetTargetLocation(X, Y, Z);
}

void ZConsoleWnd::SetQuestTargetPos(INT X, INT Y, INT Z) {
    // The guide arrow is moved even when there is no journal.
    if (ZConsoleQuestJournal* Journal = GetQuestJournal()) Journal->SetTargetLocation(X, Y, Z);
    Set3DArrowTargetPos(X, Y, Z);
}

void ZConsoleWnd::SetQuestTarget(const FString& Name, INT X, INT Y, INT Z, INT QuestID) {
    if (ZConsoleQuestJournal* Journal = GetQuestJournal()) Journal->SetTarget(Name, X, Y, Z, QuestID);
    Set3DArrowTargetPos(X, Y, Z);
}

void ZConsoleWnd::GetTargetInfo(FString& Name, INT& X, INT& Y, INT& Z) const {
    guard(ZConsoleWnd::GetTargetInfo);
    // Unlike GetQuestJournal, only the page placed on the root counts here, and only with the XML
    // interface; on any early return Name and X, Y, Z keep the values the caller passed in.
    if (!GIsUseXMLUI) return;
    ZCConsole* Root = GetInGameConsole();
    const ZConsoleQuestJournal* Journal = Root ? dynamic_cast<ZConsoleQuestJournal*>(Root->m_pTabQuestWnd) : nullptr;
    if (!Journal) return;
    Name = Journal->GetTargetName();
    Journal->GetTargetLocation(X, Y, Z);
    unguard;
}

BYTE ZConsoleWnd::IsQuestTargetShown() const {
    // Reports the journal's target set flag, not its shown flag; with no in-game root it is 0,
    // even if the main window has a quest page.
    const ZConsoleQuestJournal* Journal = GetInGameConsole() ? GetQuestJournal() : nullptr;
    return Journal && Journal->IsTargetSet() ? 1 : 0;
}

BYTE ZConsoleWnd::GetQuestTargetFlag() const {
    // Reports the shown flag that ReceiveRadarTarget and SetQuestTargetFlag change.
    const ZConsoleQuestJournal* Journal = GetQuestJournal();
    return Journal && Journal->IsTargetShown() ? 1 : 0;
}

void ZConsoleWnd::SetQuestTargetFlag(INT Flag) {
    // Any non-zero Flag counts as shown.
    if (ZConsoleQuestJournal* Journal = GetQuestJournal()) Journal->SetTargetShown(Flag ? 1 : 0);
}
