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
// The clan list as the server last sent it: the game starts the list again (UI event 27, no
// values) and then adds each member (UI event 25: name, level, class, two values the sample
// does not show, and the member's online id, 0 when the member is away).
enum { SAMPLE_EVENT_ClanMemberAdded = 25, SAMPLE_EVENT_ClanListRestarted = 27 };
struct FScriptSampleClanMember {
    FString Name;
    INT Level = 0;
    INT ClassID = 0;
    UBOOL bOnline = 0;
};
TArray<FScriptSampleClanMember> GScriptSampleClan;

void ScriptSampleOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    GScriptSampleClicks = 0;
    GScriptSampleClan.Empty();
    for (INT Id : {(INT)SAMPLE_EVENT_ClanMemberAdded, (INT)SAMPLE_EVENT_ClanListRestarted})
        FScriptCall(Self, TEXT("RegisterEvent")).Int(Id).Invoke();
}

// The clan list kept as the events give it; each member added is logged with his place in the
// list, his level and whether he is on line.
void ScriptSampleOnEvent(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self;
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_OBJECT(UObject, Params);
    P_FINISH;
    if (Id == SAMPLE_EVENT_ClanListRestarted) {
        GScriptSampleClan.Empty();
        return;
    }
    if (Id != SAMPLE_EVENT_ClanMemberAdded || !Params) return;
    FScriptSampleClanMember Member;
    INT Value3 = 0, Value4 = 0, OnlineID = 0;
    FScriptCall(Params, TEXT("GetString")).Invoke(&Member.Name);
    FScriptCall(Params, TEXT("GetInt")).Invoke(&Member.Level);
    FScriptCall(Params, TEXT("GetInt")).Invoke(&Member.ClassID);
    FScriptCall(Params, TEXT("GetInt")).Invoke(&Value3);
    FScriptCall(Params, TEXT("GetInt")).Invoke(&Value4);
    FScriptCall(Params, TEXT("GetInt")).Invoke(&OnlineID);
    Member.bOnline = OnlineID != 0;
    GScriptSampleClan.AddItem(Member);
    GLog->Logf(TEXT("ScriptSample: clan member %d \"%s\", level %d, %s"), GScriptSampleClan.Num(),
               Member.Name.IsEmpty() ? TEXT("(unnamed)") : *Member.Name, Member.Level,
               Member.bOnline ? TEXT("on line") : TEXT("away"));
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
// The party changed (a member joined or left, or the party broke up: no values), and the
// radar's colour fade ended (no values).
enum { MINIMAP_EVENT_PartyChanged = 37, MINIMAP_EVENT_RadarFadeEnded = 6 };
// The party members the map had places for at the last party change (-1: none yet).
INT GMinimapScriptPartyPlaced = -1;

void MinimapScriptOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    GMinimapScriptPartyPlaced = -1;
    for (INT Id : {(INT)MINIMAP_EVENT_Toggle, (INT)MINIMAP_EVENT_QuestOn, (INT)MINIMAP_EVENT_QuestOff,
                   (INT)MINIMAP_EVENT_TargetAdd, (INT)MINIMAP_EVENT_TargetRemove, (INT)MINIMAP_EVENT_TargetClear,
                   (INT)MINIMAP_EVENT_PartyChanged, (INT)MINIMAP_EVENT_RadarFadeEnded})
        FScriptCall(Self, TEXT("RegisterEvent")).Int(Id).Invoke();
}

// The party changed: the minimap draws the members' marks itself, at the places the server
// last sent for them, and an open map is left where the player put it. The script records how
// many members the map has places for when that changes (a party forming raises one event per
// member, before the server sends their places).
void MinimapScriptPartyChanged(UObject* Self) {
    INT Placed = 0;
    FScriptCall(Self, TEXT("GetPartyMemberCount")).Invoke(&Placed);
    if (Placed == GMinimapScriptPartyPlaced) return;
    GLog->Logf(TEXT("MinimapScript: the party changed; the map has the places of %d member%s"), Placed,
               Placed == 1 ? TEXT("") : TEXT("s"));
    GMinimapScriptPartyPlaced = Placed;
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
    if (Id == MINIMAP_EVENT_PartyChanged) {
        MinimapScriptPartyChanged(Self);
    } else if (Id == MINIMAP_EVENT_RadarFadeEnded) {
        // The radar has settled on the colour the game gave it (the time of day or the kind of
        // zone changed); the map keeps its view, and the change is recorded.
        GLog->Log(TEXT("MinimapScript: the radar's colour fade ended"));
    } else if (Id == MINIMAP_EVENT_Toggle) {
        UBOOL bShown = 0;
        FScriptCall(Window, TEXT("IsShowWindow")).Str(MinimapScriptWindow).Invoke(&bShown);
        if (bShown) {
            FScriptCall(Window, TEXT("HideWindow")).Str(MinimapScriptWindow).Invoke();
            return;
        }
        // Opened for the player: shown and given the focus, which brings it to the front.
        FScriptCall(Window, TEXT("ShowWindow")).Str(MinimapScriptWindow).Invoke();
        FScriptCall(Window, TEXT("SetFocus")).Str(MinimapScriptWindow).Invoke();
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
// The player's character died and the server offers its restart points (no values): the dead
// keep no effects, so the strip empties until the server sends the lists again.
enum { EFFECT_EVENT_RestartOffered = 3 };
constexpr INT EffectStripIconSize = 24;
FString GEffectStripLists[3];

INT EffectStripListIndex(INT Id) {
    return Id == EFFECT_EVENT_ListA ? 0 : Id == EFFECT_EVENT_ListB ? 1 : Id == EFFECT_EVENT_ListC ? 2 : -1;
}

void EffectStripOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    for (FString& List : GEffectStripLists) List = FString();
    for (INT Id : {(INT)EFFECT_EVENT_ListA, (INT)EFFECT_EVENT_ListB, (INT)EFFECT_EVENT_ListC, (INT)EFFECT_EVENT_RestartOffered})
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
    if (!Icons) return;
    if (Id == EFFECT_EVENT_RestartOffered) {
        for (FString& List : GEffectStripLists) List = FString();
        FScriptCall(Icons, TEXT("Clear")).Str(EffectStripIcons).Invoke();
        GLog->Log(TEXT("EffectStripScript: the player died; his effects are cleared"));
        return;
    }
    if (Index < 0) return;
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

// ---- ShortcutScript ------------------------------------------------------------------------

// The hot bar (Status/HotBarWindows.xml): twelve slot buttons that show the current page, the
// page's number and its buttons; and the skill book, placed in the character window's holder.
const TCHAR* const ShortcutScriptSlot = TEXT("ShortcutWnd.ShortcutSlot%d");
const TCHAR* const ShortcutScriptPageText = TEXT("ShortcutWnd.ShortcutPageText");
const TCHAR* const ShortcutScriptPageUp = TEXT("ShortcutPageUpBtn");
const TCHAR* const ShortcutScriptPageDown = TEXT("ShortcutPageDownBtn");
// A slot changed, the page changed; the game entered, the game left.
enum { SHORTCUT_EVENT_Slot = 59, SHORTCUT_EVENT_Page = 60, SHORTCUT_EVENT_GameEntered = 13, SHORTCUT_EVENT_GameLeft = 14 };
enum { SHORTCUT_SCRIPT_Slots = 12, SHORTCUT_SCRIPT_Pages = 10 };
// The page the bar shows (the model tells it with every change).
INT GShortcutScriptPage = 0;

// Every slot button shows its slot of the current page, and the page its number.
void ShortcutScriptBind() {
    UObject* Slots = InterfaceAPI(TEXT("UIAPI_SHORTCUTITEMWINDOW"));
    UObject* Text = InterfaceAPI(TEXT("UIAPI_TEXTBOX"));
    if (!Slots || !Text) return;
    for (INT i = 0; i < SHORTCUT_SCRIPT_Slots; i++)
        FScriptCall(Slots, TEXT("UpdateShortcut"))
            .Str(FString::Printf(ShortcutScriptSlot, i))
            .Int(GShortcutScriptPage * SHORTCUT_SCRIPT_Slots + i)
            .Invoke();
    FScriptCall(Text, TEXT("SetText")).Str(ShortcutScriptPageText).Str(FString::Printf(TEXT("%d"), GShortcutScriptPage + 1)).Invoke();
}

void ShortcutScriptOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    for (INT Id : {(INT)SHORTCUT_EVENT_Slot, (INT)SHORTCUT_EVENT_Page, (INT)SHORTCUT_EVENT_GameEntered, (INT)SHORTCUT_EVENT_GameLeft})
        FScriptCall(Self, TEXT("RegisterEvent")).Int(Id).Invoke();
    GShortcutScriptPage = 0;
    ShortcutScriptBind();
    // The skill book in the character window's holder (its whole size).
    FScriptCall(Self, TEXT("SetTabSkillWnd")).Int(0).Int(0).Invoke();
}

void ShortcutScriptOnEvent(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self;
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_OBJECT(UObject, Params);
    P_FINISH;
    (void)Params;
    if (Id == SHORTCUT_EVENT_Slot) ShortcutScriptBind();
}

void ShortcutScriptOnEventWithStr(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_STR(Param);
    P_FINISH;
    // Entering the game the bar shows its page as the game now holds it; leaving it, the
    // game forgets the player's shortcuts, and the next character starts on the first page.
    if (Id == SHORTCUT_EVENT_GameEntered) {
        ShortcutScriptBind();
        return;
    }
    if (Id == SHORTCUT_EVENT_GameLeft) {
        if (UObject* API = InterfaceAPI(TEXT("ShortcutAPI"))) FScriptCall(API, TEXT("SetShortcutPage")).Int(0).Invoke();
        return;
    }
    if (Id != SHORTCUT_EVENT_Page) return;
    INT Page = 0;
    FScriptCall(Self, TEXT("ParseInt")).Str(Param).Str(TEXT("ShortcutPage")).Out(&Page).Invoke();
    GShortcutScriptPage = Page;
    ShortcutScriptBind();
}

void ShortcutScriptOnClickButton(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self;
    (void)Result;
    P_GET_STR(Name);
    P_FINISH;
    INT Page = GShortcutScriptPage;
    if (Name == ShortcutScriptPageUp) Page = (Page + SHORTCUT_SCRIPT_Pages - 1) % SHORTCUT_SCRIPT_Pages;
    else if (Name == ShortcutScriptPageDown) Page = (Page + 1) % SHORTCUT_SCRIPT_Pages;
    else return;
    if (UObject* API = InterfaceAPI(TEXT("ShortcutAPI"))) FScriptCall(API, TEXT("SetShortcutPage")).Int(Page).Invoke();
}

// ---- OptionScript --------------------------------------------------------------------------

// The options window (OptionWindows.xml): one row per control, the option it shows and sets.
// Volumes are combo boxes of five levels (off, then a quarter more each, to full); the voice
// volume is the WAV and the OGG voices together.
enum EOptionScriptKind { OPTIONROW_Check, OPTIONROW_Volume, OPTIONROW_Detail };
struct FOptionScriptRow {
    const TCHAR* Control;
    EOptionScriptKind Kind;
    const TCHAR* Section;
    const TCHAR* Key;
    const TCHAR* SecondKey;  // set together with Key (null: none)
};
const FOptionScriptRow GOptionScriptRows[] = {
    {TEXT("OptionSoundVolume"), OPTIONROW_Volume, TEXT("Audio"), TEXT("SoundVolume"), nullptr},
    {TEXT("OptionMusicVolume"), OPTIONROW_Volume, TEXT("Audio"), TEXT("MusicVolume"), nullptr},
    {TEXT("OptionVoiceVolume"), OPTIONROW_Volume, TEXT("Audio"), TEXT("WavVoiceVolume"), TEXT("OggVoiceVolume")},
    {TEXT("OptionTextureDetail"), OPTIONROW_Detail, TEXT("Video"), TEXT("TextureDetail"), nullptr},
    {TEXT("OptionMyName"), OPTIONROW_Check, TEXT("Game"), TEXT("MyName"), nullptr},
    {TEXT("OptionOtherNames"), OPTIONROW_Check, TEXT("Game"), TEXT("OtherPCName"), nullptr},
    {TEXT("OptionNpcNames"), OPTIONROW_Check, TEXT("Game"), TEXT("NPCName"), nullptr},
    {TEXT("OptionSystemPane"), OPTIONROW_Check, TEXT("Game"), TEXT("SystemMsgWnd"), nullptr},
    {TEXT("OptionDamageLines"), OPTIONROW_Check, TEXT("Game"), TEXT("SystemMsgWndDamage"), nullptr},
    {TEXT("OptionItemLines"), OPTIONROW_Check, TEXT("Game"), TEXT("SystemMsgWndExpendableItem"), nullptr},
    {TEXT("OptionEnterChat"), OPTIONROW_Check, TEXT("Game"), TEXT("EnterChatting"), nullptr},
    {TEXT("OptionLockHotBar"), OPTIONROW_Check, TEXT("Game"), TEXT("IsLockShortcutWnd"), nullptr},
    {TEXT("OptionJoypad"), OPTIONROW_Check, TEXT("Game"), TEXT("UseJoystick"), nullptr},
};
const TCHAR* const OptionScriptWindow = TEXT("OptionWnd");
const TCHAR* const OptionScriptClose = TEXT("OptionCloseBtn");
const TCHAR* const OptionScriptJoypad = TEXT("OptionJoypad");
// The joypad's state changed (the console tells it as "OnOff=1" or "OnOff=0").
enum { OPTION_EVENT_Joypad = 61 };
// The server chosen at log-on told its age mark (one value: 0 all ages, 1 adults only, 2 the
// server named none), and the system strings that name the first two.
enum { OPTION_EVENT_ServerAgeLimit = 15 };
enum { OPTION_STRING_AgeAdults = 461, OPTION_STRING_AgeAll = 462 };
// Levels of a volume combo box: 0 (off) to 4 (full).
constexpr INT OptionScriptVolumeSteps = 4;

FString OptionScriptControl(const TCHAR* Control) { return FString(OptionScriptWindow) + TEXT(".") + Control; }

const FOptionScriptRow* OptionScriptRowOf(const FString& Control) {
    for (const FOptionScriptRow& Row : GOptionScriptRows)
        if (Control == Row.Control) return &Row;
    return nullptr;
}

// A volume as Option.ini holds it, held from off (0) to full (1); full when the file has
// none (a stored 0 is off). The file is the player's to edit: a volume past either end counts
// as that end, and one that is not a number (as "nan" reads) as the default.
FLOAT OptionScriptVolume(UObject* Self, const FOptionScriptRow& Row) {
    constexpr FLOAT Full = 1.f;
    FString Text;
    FScriptCall(Self, TEXT("GetOptionString")).Str(Row.Section).Str(Row.Key).Invoke(&Text);
    if (Text.IsEmpty()) return Full;
    FLOAT Volume = 0.f;
    FScriptCall(Self, TEXT("GetOptionFloat")).Str(Row.Section).Str(Row.Key).Invoke(&Volume);
    if (Volume != Volume) return Full;
    return Clamp(Volume, 0.f, Full);
}

// A check box's option written, and so applied to the game by the option manager.
void OptionScriptWriteCheck(UObject* Self, const FOptionScriptRow& Row, UBOOL bOn) {
    FScriptCall(Self, TEXT("SetOptionBool")).Str(Row.Section).Str(Row.Key).Bool(bOn).Invoke();
}

// A combo box's level written: a volume (the option manager sets the game's volume as it
// writes it) or the texture detail (which the manager only writes: the game takes it here).
void OptionScriptWriteLevel(UObject* Self, const FOptionScriptRow& Row, INT Level) {
    if (Row.Kind == OPTIONROW_Volume) {
        const FLOAT Volume = (FLOAT)Clamp(Level, 0, (INT)OptionScriptVolumeSteps) / OptionScriptVolumeSteps;
        for (const TCHAR* Key : {Row.Key, Row.SecondKey})
            if (Key) FScriptCall(Self, TEXT("SetOptionFloat")).Str(Row.Section).Str(Key).Float(Volume).Invoke();
    } else {
        FScriptCall(Self, TEXT("SetTextureDetail")).Int(Level).Invoke();
        FScriptCall(Self, TEXT("SetOptionInt")).Str(Row.Section).Str(Row.Key).Int(Level).Invoke();
    }
}

// Every control shows its option as Option.ini (or, for an option it lacks, the game) has it.
// With bApply the game takes each value too: when the interface loads, the options saved by
// an earlier run hold again.
void OptionScriptRead(UObject* Self, UBOOL bApply) {
    UObject* Checks = InterfaceAPI(TEXT("UIAPI_CHECKBOX"));
    UObject* Combos = InterfaceAPI(TEXT("UIAPI_COMBOBOX"));
    if (!Checks || !Combos) return;
    for (const FOptionScriptRow& Row : GOptionScriptRows) {
        const FString Control = OptionScriptControl(Row.Control);
        if (Row.Kind == OPTIONROW_Check) {
            UBOOL bOn = 0;
            FScriptCall(Self, TEXT("GetOptionBool")).Str(Row.Section).Str(Row.Key).Invoke(&bOn);
            FScriptCall(Checks, TEXT("SetCheck")).Str(Control).Bool(bOn).Invoke();
            if (bApply) OptionScriptWriteCheck(Self, Row, bOn);
            continue;
        }
        INT Level = 0;
        if (Row.Kind == OPTIONROW_Volume) {
            // Held first, so the level is always one of the box's.
            Level = (INT)(OptionScriptVolume(Self, Row) * OptionScriptVolumeSteps + 0.5f);
        } else {
            FScriptCall(Self, TEXT("GetOptionInt")).Str(Row.Section).Str(Row.Key).Invoke(&Level);
            Level = Clamp(Level, 0, 2);
        }
        FScriptCall(Combos, TEXT("SetSelectedNum")).Str(Control).Int(Level).Invoke();
        if (bApply) OptionScriptWriteLevel(Self, Row, Level);
    }
    // A joypad is offered only where the game can use one.
    UBOOL bJoypad = 0;
    FScriptCall(Self, TEXT("CanUseJoystick")).Invoke(&bJoypad);
    FScriptCall(Checks, TEXT("SetDisable")).Str(OptionScriptControl(OptionScriptJoypad)).Bool(!bJoypad).Invoke();
}

void OptionScriptOnLoad(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    for (INT Id : {(INT)OPTION_EVENT_Joypad, (INT)OPTION_EVENT_ServerAgeLimit})
        FScriptCall(Self, TEXT("RegisterEvent")).Int(Id).Invoke();
    OptionScriptRead(Self, 1);
}

void OptionScriptOnShow(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_FINISH;
    OptionScriptRead(Self, 0);
}

void OptionScriptOnClickCheckBox(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_STR(Name);
    P_FINISH;
    const FOptionScriptRow* Row = OptionScriptRowOf(Name);
    UObject* Checks = InterfaceAPI(TEXT("UIAPI_CHECKBOX"));
    if (!Row || Row->Kind != OPTIONROW_Check || !Checks) return;
    UBOOL bOn = 0;
    FScriptCall(Checks, TEXT("IsChecked")).Str(OptionScriptControl(Row->Control)).Invoke(&bOn);
    OptionScriptWriteCheck(Self, *Row, bOn);
    GLog->Logf(TEXT("OptionScript: %s %s set to %s"), Row->Section, Row->Key, bOn ? TEXT("on") : TEXT("off"));
}

void OptionScriptOnComboBoxItemSelected(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_STR(Name);
    P_GET_INT(Index);
    P_FINISH;
    const FOptionScriptRow* Row = OptionScriptRowOf(Name);
    if (!Row || Row->Kind == OPTIONROW_Check || Index < 0) return;
    OptionScriptWriteLevel(Self, *Row, Index);
    GLog->Logf(TEXT("OptionScript: %s %s set to level %d"), Row->Section, Row->Key, Index);
}

void OptionScriptOnClickButton(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self;
    (void)Result;
    P_GET_STR(Name);
    P_FINISH;
    if (Name != OptionScriptClose) return;
    if (UObject* Window = InterfaceAPI(TEXT("UIAPI_WINDOW"))) FScriptCall(Window, TEXT("HideWindow")).Str(OptionScriptWindow).Invoke();
}

void OptionScriptOnEventWithStr(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_STR(Param);
    P_FINISH;
    UObject* Checks = InterfaceAPI(TEXT("UIAPI_CHECKBOX"));
    if (Id != OPTION_EVENT_Joypad || !Checks) return;
    INT bOn = 0;
    FScriptCall(Self, TEXT("ParseInt")).Str(Param).Str(TEXT("OnOff")).Out(&bOn).Invoke();
    FScriptCall(Checks, TEXT("SetCheck")).Str(OptionScriptControl(OptionScriptJoypad)).Bool(bOn != 0).Invoke();
}

// The server's age mark, as the log-on tells it, is recorded in the log with its name.
void OptionScriptOnEvent(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    P_GET_BYTE(Id);
    P_GET_OBJECT(UObject, Params);
    P_FINISH;
    if (Id != OPTION_EVENT_ServerAgeLimit || !Params) return;
    INT Level = 2;
    FScriptCall(Params, TEXT("GetInt")).Invoke(&Level);
    FString Mark;
    if (Level == 0 || Level == 1)
        FScriptCall(Self, TEXT("GetSystemString")).Int(Level == 0 ? OPTION_STRING_AgeAll : OPTION_STRING_AgeAdults).Invoke(&Mark);
    GLog->Logf(TEXT("OptionScript: the server's age mark is %d (%s)"), Level, Mark.IsEmpty() ? TEXT("none") : *Mark);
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
    InterfaceOverride(Sample, UIScript, TEXT("OnEvent"), &ScriptSampleOnEvent);
    UClass* Minimap =
        new UClass(TEXT("MinimapScript"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Minimap, UIScript, TEXT("OnLoad"), &MinimapScriptOnLoad);
    InterfaceOverride(Minimap, UIScript, TEXT("OnEventWithStr"), &MinimapScriptOnEventWithStr);
    UClass* Effects =
        new UClass(TEXT("EffectStripScript"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Effects, UIScript, TEXT("OnLoad"), &EffectStripOnLoad);
    InterfaceOverride(Effects, UIScript, TEXT("OnEventWithStr"), &EffectStripOnEventWithStr);
    UClass* Shortcut =
        new UClass(TEXT("ShortcutScript"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Shortcut, UIScript, TEXT("OnLoad"), &ShortcutScriptOnLoad);
    InterfaceOverride(Shortcut, UIScript, TEXT("OnEvent"), &ShortcutScriptOnEvent);
    InterfaceOverride(Shortcut, UIScript, TEXT("OnEventWithStr"), &ShortcutScriptOnEventWithStr);
    InterfaceOverride(Shortcut, UIScript, TEXT("OnClickButton"), &ShortcutScriptOnClickButton);
    UClass* Options =
        new UClass(TEXT("OptionScript"), Package->GetName(), UIScript, UIScript->GetPropertiesSize(), nullptr);
    InterfaceOverride(Options, UIScript, TEXT("OnLoad"), &OptionScriptOnLoad);
    InterfaceOverride(Options, UIScript, TEXT("OnShow"), &OptionScriptOnShow);
    InterfaceOverride(Options, UIScript, TEXT("OnClickCheckBox"), &OptionScriptOnClickCheckBox);
    InterfaceOverride(Options, UIScript, TEXT("OnComboBoxItemSelected"), &OptionScriptOnComboBoxItemSelected);
    InterfaceOverride(Options, UIScript, TEXT("OnClickButton"), &OptionScriptOnClickButton);
    InterfaceOverride(Options, UIScript, TEXT("OnEventWithStr"), &OptionScriptOnEventWithStr);
    InterfaceOverride(Options, UIScript, TEXT("OnEvent"), &OptionScriptOnEvent);
}

}  // namespace

void RegisterInterfaceScripts() { RegisterScriptPackage(TEXT("Interface"), &LoadInterfaceScripts); }

void UnregisterInterfaceScripts() { UnregisterScriptPackage(TEXT("Interface")); }
