// The script package "Interface" of the sample game (InterfaceScripts.h).
#include "InterfaceScripts.h"

#include "UIScriptStructs.h"
#include "UnActor.h"
#include "UnScript.h"

namespace {

// ---- Reaching the module through the script machine -------------------------------------

// A class of the module's script package by its engine name ("UIScript", "UIAPI_TEXTBOX").
UClass* InterfaceModuleClass(const TCHAR* Name) {
    const FString Path = FString(TEXT("Velpane.")) + Name;
    return UObject::StaticLoadClass(UObject::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn);
}

// The one object of an API class that the scripts call natives on (made at first use and
// kept for the run, as a compiled script keeps its class defaults).
UObject* InterfaceAPI(const TCHAR* ClassName) {
    UClass* Class = InterfaceModuleClass(ClassName);
    if (!Class) return nullptr;
    const FString ObjectName = FString(TEXT("InterfaceAPI_")) + ClassName;
    if (UObject* Found = UObject::StaticFindObject(Class, UObject::GetTransientPackage(), *ObjectName, 1))
        return Found;
    UObject* Made = UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(*ObjectName));
    if (Made) Made->AddToRoot();
    return Made;
}

// Declares Event on Class with UIScript's own parameters, handled by Body.
void InterfaceOverride(UClass* Class, UClass* UIScript, const TCHAR* Event, FScriptBody Body) {
    UFunction* Base = UIScript->FindOwnFunction(FName(Event, FNAME_Find));
    if (!Base) {
        GLog->Logf(NAME_ScriptWarning, TEXT("Interface.%s: UIScript has no event %s"), Class->GetName(), Event);
        return;
    }
    DeclareScriptFunction(Class, Event, FUNC_Event, Base->Params, std::move(Body));
}

// ---- ScriptSample ------------------------------------------------------------------------

// Clicks counted since the window loaded (the sample has one window of this class).
INT GScriptSampleClicks = 0;

void ScriptSampleOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self;
    (void)Result;
    P_FINISH;
    GScriptSampleClicks = 0;
}

void ScriptSampleOnClickButton(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self;
    (void)Result;
    P_GET_STR(Name);
    P_FINISH;
    if (Name != TEXT("ScriptSampleButton")) return;
    GScriptSampleClicks++;
    const FString Text = FString::Printf(TEXT("Clicked %d time%s"), GScriptSampleClicks,
                                         GScriptSampleClicks == 1 ? TEXT("") : TEXT("s"));
    FScriptCall(InterfaceAPI(TEXT("UIAPI_TEXTBOX")), TEXT("SetText")).Str(TEXT("ScriptSampleText")).Str(Text).Invoke();
    // Each row names one of the sample game's quests (101 to 103 in turn), read from the
    // game data through the quest data class.
    const INT QuestID = 101 + (GScriptSampleClicks - 1) % 3;
    FString QuestName;
    FScriptCall(InterfaceAPI(TEXT("UIDATA_QUEST")), TEXT("GetQuestName")).Int(QuestID).Invoke(&QuestName);
    GLog->Logf(TEXT("ScriptSample: row %d names quest %d \"%s\""), GScriptSampleClicks, QuestID, *QuestName);
    FScriptCall(InterfaceAPI(TEXT("UIAPI_LISTBOX")), TEXT("AddString"))
        .Str(TEXT("ScriptSampleList"))
        .Str(QuestName.IsEmpty() ? FString::Printf(TEXT("Row %d"), GScriptSampleClicks)
                                 : QuestName)
        .Invoke();
    // Each click also asks the server for the cursed-weapon list, which the log shows as a
    // request of the network handler.
    FScriptCall(InterfaceAPI(TEXT("MiniMapAPI")), TEXT("RequestCursedWeaponList")).Invoke();
}

// ---- MinimapScript -------------------------------------------------------------------------

// The map window (Maps/MapWindows.xml) and its minimap control.
const TCHAR* const MinimapScriptWindow = TEXT("MinimapWnd");
const TCHAR* const MinimapScriptMap = TEXT("MinimapWnd.MinimapCtrl");
// The UI events it follows: the minimap key, the quest display on and off, and the map-kind
// radar marks (add, remove, clear).
enum { MINIMAP_EVENT_Toggle = 67, MINIMAP_EVENT_QuestOn = 71, MINIMAP_EVENT_QuestOff = 72 };
enum { MINIMAP_EVENT_TargetAdd = 68, MINIMAP_EVENT_TargetRemove = 69, MINIMAP_EVENT_TargetClear = 70 };

void MinimapScriptOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    for (INT Id : {(INT)MINIMAP_EVENT_Toggle, (INT)MINIMAP_EVENT_QuestOn, (INT)MINIMAP_EVENT_QuestOff,
                   (INT)MINIMAP_EVENT_TargetAdd, (INT)MINIMAP_EVENT_TargetRemove, (INT)MINIMAP_EVENT_TargetClear})
        FScriptCall(Self, TEXT("RegisterEvent")).Int(Id).Invoke();
}

INT MinimapScriptParam(UObject* Self, const FString& Param, const TCHAR* Key) {
    INT Value = 0;
    FScriptCall(Self, TEXT("ParseInt")).Str(Param).Str(Key).Out(&Value).Invoke();
    return Value;
}

void MinimapScriptOnEventWithStr(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_STR(Param);
    P_FINISH;
    UObject* Window = InterfaceAPI(TEXT("UIAPI_WINDOW"));
    UObject* Map = InterfaceAPI(TEXT("UIAPI_MINIMAPCTRL"));
    if (!Window || !Map) return;
    if (Id == MINIMAP_EVENT_Toggle) {
        UBOOL bShown = 0;
        FScriptCall(Window, TEXT("IsShowWindow")).Str(MinimapScriptWindow).Invoke(&bShown);
        if (bShown) {
            FScriptCall(Window, TEXT("HideWindow")).Str(MinimapScriptWindow).Invoke();
            return;
        }
        FScriptCall(Window, TEXT("ShowWindow")).Str(MinimapScriptWindow).Invoke();
        FScriptCall(Map, TEXT("InitPosition")).Str(MinimapScriptMap).Invoke();
        FScriptCall(Map, TEXT("SetSSQStatus")).Str(MinimapScriptMap).Int(MinimapScriptParam(Self, Param, TEXT("SSQStatus"))).Invoke();
    } else if (Id == MINIMAP_EVENT_QuestOn || Id == MINIMAP_EVENT_QuestOff) {
        FScriptCall(Map, TEXT("SetShowQuest")).Str(MinimapScriptMap).Bool(Id == MINIMAP_EVENT_QuestOn).Invoke();
    } else if (Id == MINIMAP_EVENT_TargetClear) {
        FScriptCall(Map, TEXT("DeleteAllTarget")).Str(MinimapScriptMap).Invoke();
    } else if (Id == MINIMAP_EVENT_TargetAdd || Id == MINIMAP_EVENT_TargetRemove) {
        const FVector Place((FLOAT)MinimapScriptParam(Self, Param, TEXT("X")), (FLOAT)MinimapScriptParam(Self, Param, TEXT("Y")),
                            (FLOAT)MinimapScriptParam(Self, Param, TEXT("Z")));
        FScriptCall(Map, Id == MINIMAP_EVENT_TargetAdd ? TEXT("AddTarget") : TEXT("DeleteTarget"))
            .Str(MinimapScriptMap)
            .Struct(Place)
            .Invoke();
    }
}

// ---- EffectStripScript ---------------------------------------------------------------------

// The player's own status effects (Status/EffectWindows.xml): the three status lists the
// server sends arrive as UI events with their entries in a parameter string; the strip keeps
// the last string of each list and lays its icon grid out again from all three, one row per
// list that has entries: buffs, then the second list, then the lasting effects.
const TCHAR* const EffectStripIcons = TEXT("EffectStripWnd.EffectStripIcons");
enum { EFFECT_EVENT_ListA = 40, EFFECT_EVENT_ListC = 41, EFFECT_EVENT_ListB = 42 };
constexpr INT EffectStripIconSize = 24;
FString GEffectStripLists[3];

INT EffectStripListIndex(INT Id) {
    return Id == EFFECT_EVENT_ListA ? 0 : Id == EFFECT_EVENT_ListB ? 1 : Id == EFFECT_EVENT_ListC ? 2 : -1;
}

void EffectStripOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    for (FString& List : GEffectStripLists) List = FString();
    for (INT Id : {(INT)EFFECT_EVENT_ListA, (INT)EFFECT_EVENT_ListB, (INT)EFFECT_EVENT_ListC})
        FScriptCall(Self, TEXT("RegisterEvent")).Int(Id).Invoke();
}

FString EffectStripText(UObject* Self, const FString& Param, const FString& Key) {
    FString Value;
    FScriptCall(Self, TEXT("ParseString")).Str(Param).Str(Key).Out(&Value).Invoke();
    return Value;
}

void EffectStripOnEventWithStr(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_STR(Param);
    P_FINISH;
    const INT Index = EffectStripListIndex(Id);
    UObject* Icons = InterfaceAPI(TEXT("UIAPI_STATUSICONCTRL"));
    if (Index < 0 || !Icons) return;
    GEffectStripLists[Index] = Param;
    FScriptCall(Icons, TEXT("Clear")).Str(EffectStripIcons).Invoke();
    INT Row = 0;
    for (const FString& List : GEffectStripLists) {
        const INT Count = MinimapScriptParam(Self, List, TEXT("Max"));
        if (Count <= 0) continue;
        FScriptCall(Icons, TEXT("AddRow")).Str(EffectStripIcons).Invoke();
        for (INT i = 0; i < Count; i++) {
            FStatusIconInfo Info;
            Info.SkillID = MinimapScriptParam(Self, List, *FString::Printf(TEXT("SkillID_%d"), i));
            Info.SkillLevel = MinimapScriptParam(Self, List, *FString::Printf(TEXT("SkillLevel_%d"), i));
            Info.RemainTime = MinimapScriptParam(Self, List, *FString::Printf(TEXT("RemainTime_%d"), i));
            Info.Name = EffectStripText(Self, List, FString::Printf(TEXT("Name_%d"), i));
            Info.IconName = EffectStripText(Self, List, FString::Printf(TEXT("IconName_%d"), i));
            Info.Description = EffectStripText(Self, List, FString::Printf(TEXT("Description_%d"), i));
            Info.IconSize = EffectStripIconSize;
            Info.Flags = SIF_SHOWN;
            FScriptCall(Icons, TEXT("AddCol")).Str(EffectStripIcons).Int(Row).Struct(Info).Invoke();
        }
        Row++;
    }
}

// ---- The package ---------------------------------------------------------------------------

void LoadInterfaceScripts(UPackage* Package) {
    UClass* UIScript = InterfaceModuleClass(TEXT("UIScript"));
    if (!UIScript) {
        GLog->Log(NAME_ScriptWarning, TEXT("Interface: the module's class UIScript is missing; no UI scripts"));
        return;
    }
    UClass* Sample =
        new UClass(TEXT("ScriptSample"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Sample, UIScript, TEXT("OnLoad"), &ScriptSampleOnLoad);
    InterfaceOverride(Sample, UIScript, TEXT("OnClickButton"), &ScriptSampleOnClickButton);
    UClass* Minimap =
        new UClass(TEXT("MinimapScript"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Minimap, UIScript, TEXT("OnLoad"), &MinimapScriptOnLoad);
    InterfaceOverride(Minimap, UIScript, TEXT("OnEventWithStr"), &MinimapScriptOnEventWithStr);
    UClass* Effects =
        new UClass(TEXT("EffectStripScript"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Effects, UIScript, TEXT("OnLoad"), &EffectStripOnLoad);
    InterfaceOverride(Effects, UIScript, TEXT("OnEventWithStr"), &EffectStripOnEventWithStr);
}

}  // namespace

void RegisterInterfaceScripts() { RegisterScriptPackage(TEXT("Interface"), &LoadInterfaceScripts); }

void UnregisterInterfaceScripts() { UnregisterScriptPackage(TEXT("Interface")); }
