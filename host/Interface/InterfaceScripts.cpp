// The script package "Interface" of the sample game (InterfaceScripts.h).
#include "InterfaceScripts.h"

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
}

}  // namespace

void RegisterInterfaceScripts() { RegisterScriptPackage(TEXT("Interface"), &LoadInterfaceScripts); }

void UnregisterInterfaceScripts() { UnregisterScriptPackage(TEXT("Interface")); }
