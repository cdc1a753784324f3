// Natives of the game-data script classes (UIDataNatives.h). Nothing is cached: every
// native looks its record up in GQ5GameData again.
//
// The natives that answer one field of a record are the rows of one table ([FIELDS]), with
// one body; the others are written out in their class's section.
//
// Sections: [MANAGER] [FIELDS] [QUEST] [NPC] [SKILL] [GAMETIP]
#include "UIDataNatives.h"

#include <initializer_list>
#include <type_traits>

#include "GameData.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "VelpaneScriptPackage.h"
#include "ZConsoleServices.h"

UUIDataManager::~UUIDataManager() { ConditionalDestroy(); }
UUIDATA_QUEST::~UUIDATA_QUEST() { ConditionalDestroy(); }
UUIDATA_NPC::~UUIDATA_NPC() { ConditionalDestroy(); }
UUIDATA_SKILL::~UUIDATA_SKILL() { ConditionalDestroy(); }
UUIDATA_HUNTINGZONE::~UUIDATA_HUNTINGZONE() { ConditionalDestroy(); }
UUIDATA_RAID::~UUIDATA_RAID() { ConditionalDestroy(); }
UUIDATA_GAMETIP::~UUIDATA_GAMETIP() { ConditionalDestroy(); }

// ---- [MANAGER] --------------------------------------------------------------------------

namespace {
// The one shared list object and its stack, shared by every data-class object.
UParamStack* GUIDataSharedObject = nullptr;
Q5ParamStack* GUIDataSharedStack = nullptr;
}  // namespace

UParamStack* UUIDataManager::GetSharedParamStackObject() { return GUIDataSharedObject; }
Q5ParamStack* UUIDataManager::GetSharedParamStack() { return GUIDataSharedStack; }

void UUIDataManager::Initialize() {
    guard(UUIDataManager::Initialize);
    if (GUIDataSharedStack) return;
    // 0x4000000: the load flags the engine's own call passes.
    UClass* pParamStackClass = UObject::StaticLoadClass(UParamStack::StaticClass(), nullptr, TEXT("Core.ParamStack"),
                                                        nullptr, 0x4000000);
    check(pParamStackClass);
    GUIDataSharedObject = (UParamStack*)UObject::StaticConstructObject(pParamStackClass, UObject::GetTransientPackage());
    GUIDataSharedObject->AddToRoot();
    // A list longer than the stack (a quest with 99 or more classes or items) is cut: the
    // stack refuses the values past its capacity with a warning rather than overrunning.
    GUIDataSharedStack = new Q5ParamStack(SHARED_STACK_CAPACITY);
    GUIDataSharedObject->SetParamStack(GUIDataSharedStack);
    unguard;
}

void UUIDataManager::UIDataManagerDestroy() {
    guard(UUIDataManager::UIDataManagerDestroy);
    if (!GUIDataSharedStack) return;
    GUIDataSharedStack->Clear();
    if (GUIDataSharedObject) {
        GUIDataSharedObject->SetParamStack(nullptr);
        GUIDataSharedObject->RemoveFromRoot();
        GUIDataSharedObject = nullptr;
    }
    delete GUIDataSharedStack;
    GUIDataSharedStack = nullptr;
    unguard;
}

// ---- [FIELDS] ---------------------------------------------------------------------------
// One row per native that answers a field of a record:
//   UIDATA_FIELD(Class, Name, Key, Field)  the field of the record Key finds; without the
//                                          record the script's result stays unwritten
//   UIDATA_VALID(Class, Key)               IsValidData: the record is there with an id above 0
// A key reads the native's parameters and looks the record up; the field's type gives the
// kind of the native's return value.

namespace {

struct FUIDataQuestKey {
    typedef FQ5QuestData FRecord;
    static TArray<FScriptParam> Params() { return {SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level"))}; }
    static const FRecord* Find(FFrame& Stack) {
        P_GET_INT(QuestID);
        P_GET_INT(Level);
        P_FINISH;
        return GQ5GameData.GetQuestData(QuestID, Level);
    }
};
struct FUIDataHuntingZoneKey {
    typedef FQ5HuntingZoneData FRecord;
    static TArray<FScriptParam> Params() { return {SP::Int(TEXT("ID"))}; }
    static const FRecord* Find(FFrame& Stack) {
        P_GET_INT(ID);
        P_FINISH;
        return GQ5GameData.GetHuntingZoneData(ID);
    }
};
struct FUIDataRaidKey {
    typedef FQ5RaidData FRecord;
    static TArray<FScriptParam> Params() { return {SP::Int(TEXT("ID"))}; }
    static const FRecord* Find(FFrame& Stack) {
        P_GET_INT(ID);
        P_FINISH;
        return GQ5GameData.GetRaidData(ID);
    }
};

// The declared return value of a field of each type.
FScriptParam UIDataReturnOf(const INT*) { return SP::Int(SP::Return, CPF_ReturnParm); }
FScriptParam UIDataReturnOf(const FString*) { return SP::Str(SP::Return, CPF_ReturnParm); }
FScriptParam UIDataReturnOf(const FVector*) { return SP::Struct<FVector>(SP::Return, CPF_ReturnParm); }

template <class Key, auto Field>
using TUIDataFieldType = std::remove_cvref_t<decltype(std::declval<const typename Key::FRecord&>().*Field)>;

template <class Key, auto Field> TArray<FScriptParam> UIDataFieldParams() {
    TArray<FScriptParam> Params = Key::Params();
    Params.AddItem(UIDataReturnOf((const TUIDataFieldType<Key, Field>*)nullptr));
    return Params;
}
template <class Key> TArray<FScriptParam> UIDataValidParams() {
    TArray<FScriptParam> Params = Key::Params();
    Params.AddItem(SP::Bool(SP::Return, CPF_ReturnParm));
    return Params;
}

// The one body of the field rows.
template <class Key, auto Field> void UIDataReadField(FFrame& Stack, void* Result) {
    if (const typename Key::FRecord* Record = Key::Find(Stack)) *(TUIDataFieldType<Key, Field>*)Result = Record->*Field;
}
template <class Key> void UIDataReadValid(FFrame& Stack, void* Result) {
    const typename Key::FRecord* Record = Key::Find(Stack);
    *(UBOOL*)Result = (Record && Record->ID > 0) ? 1 : 0;
}

}  // namespace

#define UIDATA_FIELD(Class, Name, Key, Field)                                                  \
    IMPLEMENT_NATIVE_PARAMS_FROM(Class, Name, (UIDataFieldParams<Key, &Key::FRecord::Field>)) \
    void Class::exec##Name(FFrame& Stack, RESULT_DECL) { UIDataReadField<Key, &Key::FRecord::Field>(Stack, Result); }
#define UIDATA_VALID(Class, Key)                                                               \
    IMPLEMENT_NATIVE_PARAMS_FROM(Class, IsValidData, (UIDataValidParams<Key>))                 \
    void Class::execIsValidData(FFrame& Stack, RESULT_DECL) { UIDataReadValid<Key>(Stack, Result); }

UIDATA_FIELD(UUIDATA_QUEST, GetQuestJournalName, FUIDataQuestKey, JournalName)
UIDATA_FIELD(UUIDATA_QUEST, GetIntro, FUIDataQuestKey, Intro)
UIDATA_FIELD(UUIDATA_QUEST, GetRequirement, FUIDataQuestKey, Requirement)
UIDATA_FIELD(UUIDATA_QUEST, GetTargetName, FUIDataQuestKey, TargetName)
UIDATA_FIELD(UUIDATA_QUEST, GetMinLevel, FUIDataQuestKey, MinLevel)
UIDATA_FIELD(UUIDATA_QUEST, GetMaxLevel, FUIDataQuestKey, MaxLevel)
UIDATA_FIELD(UUIDATA_QUEST, GetQuestType, FUIDataQuestKey, QuestType)
UIDATA_FIELD(UUIDATA_QUEST, GetQuestZone, FUIDataQuestKey, QuestZone)
UIDATA_FIELD(UUIDATA_QUEST, GetClearedQuest, FUIDataQuestKey, ClearedQuest)
UIDATA_FIELD(UUIDATA_QUEST, GetStartNPCID, FUIDataQuestKey, StartNpcID)
UIDATA_FIELD(UUIDATA_QUEST, GetStartNPCLoc, FUIDataQuestKey, StartNpcLoc)
UIDATA_FIELD(UUIDATA_QUEST, GetTargetLoc, FUIDataQuestKey, TargetLoc)

UIDATA_VALID(UUIDATA_HUNTINGZONE, FUIDataHuntingZoneKey)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetHuntingZoneName, FUIDataHuntingZoneKey, Name)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetHuntingDescription, FUIDataHuntingZoneKey, Description)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetHuntingZoneType, FUIDataHuntingZoneKey, Type)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetMinLevel, FUIDataHuntingZoneKey, MinLevel)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetMaxLevel, FUIDataHuntingZoneKey, MaxLevel)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetHuntingZone, FUIDataHuntingZoneKey, Zone)
UIDATA_FIELD(UUIDATA_HUNTINGZONE, GetHuntingZoneLoc, FUIDataHuntingZoneKey, Location)

UIDATA_VALID(UUIDATA_RAID, FUIDataRaidKey)
UIDATA_FIELD(UUIDATA_RAID, GetRaidMonsterID, FUIDataRaidKey, MonsterID)
UIDATA_FIELD(UUIDATA_RAID, GetRaidMonsterLevel, FUIDataRaidKey, MonsterLevel)
UIDATA_FIELD(UUIDATA_RAID, GetRaidMonsterZone, FUIDataRaidKey, MonsterZone)
UIDATA_FIELD(UUIDATA_RAID, GetRaidLoc, FUIDataRaidKey, Location)
UIDATA_FIELD(UUIDATA_RAID, GetRaidDescription, FUIDataRaidKey, Description)

#undef UIDATA_VALID
#undef UIDATA_FIELD

// ---- [QUEST] ----------------------------------------------------------------------------

void UUIDATA_QUEST::execIsValidData(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_FINISH;
    // Only the first step counts: a quest whose table starts at step 2 is not valid.
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, 1);
    *(UBOOL*)Result = (Q && Q->QuestID != 0) ? 1 : 0;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, IsValidData, SP::Int(TEXT("QuestID")), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetQuestName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_FINISH;
    // The first entry with the id, any step.
    const FQ5QuestData* Q = GQ5GameData.FindQuest(QuestID);
    *(FString*)Result = Q ? Q->Name : FString();
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetQuestName, SP::Int(TEXT("QuestID")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetQuestDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level);
    *(FString*)Result = Q ? Q->Description : FString();
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetQuestDescription, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")),
                 SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetQuestItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    (void)QuestID;
    (void)Level;
    // Kept as scripts know it: the same eleven values (5, then 2 and 4 five times) for every
    // quest and step, also for ids with no record. They are not read from the quest table;
    // a script must not take them as the quest's items.
    if (Q5ParamStack* S = GUIDataSharedStack) {
        S->Clear();
        S->PushBack(5);
        for (INT i = 0; i < 5; i++) {
            S->PushBack(2);
            S->PushBack(4);
        }
    }
    *(UObject**)Result = GUIDataSharedObject;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetQuestItem, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")),
                 SP::Object(SP::Return, CPF_ReturnParm))

namespace {

// Hands a list to the script on the shared stack: the lead values, then the list's entries.
void UIDataHandList(void* Result, std::initializer_list<INT> Lead, const TArray<INT>& List) {
    if (!GUIDataSharedStack) return;
    GUIDataSharedStack->Clear();
    for (INT Value : Lead) GUIDataSharedStack->PushBack(Value);
    for (INT i = 0; i < List.Num(); i++) GUIDataSharedStack->PushBack(List[i]);
    *(UObject**)Result = GUIDataSharedObject;
}

}  // namespace

void UUIDATA_QUEST::execGetClassRequirement(FFrame& Stack, RESULT_DECL) {
    if (const FQ5QuestData* Q = FUIDataQuestKey::Find(Stack)) UIDataHandList(Result, {Q->Classes.Num()}, Q->Classes);
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetClassRequirement, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")),
                 SP::Object(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetItemRequirement(FFrame& Stack, RESULT_DECL) {
    if (const FQ5QuestData* Q = FUIDataQuestKey::Find(Stack))
        UIDataHandList(Result, {Q->ItemLead, Q->Items.Num()}, Q->Items);
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetItemRequirement, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")),
                 SP::Object(SP::Return, CPF_ReturnParm))

// ---- [NPC] ------------------------------------------------------------------------------

void UUIDATA_NPC::execGetNPCName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(NpcID);
    P_FINISH;
    const TCHAR* Name = GQ5GameData.GetNpcName(NpcID);
    *(FString*)Result = Name ? FString(Name) : FString();
}
IMPLEMENT_NATIVE(UUIDATA_NPC, GetNPCName, SP::Int(TEXT("NpcID")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_NPC::execIsValidData(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(NpcID);
    P_FINISH;
    *(UBOOL*)Result = GQ5GameData.GetNpcName(NpcID) ? 1 : 0;
}
IMPLEMENT_NATIVE(UUIDATA_NPC, IsValidData, SP::Int(TEXT("NpcID")), SP::Bool(SP::Return, CPF_ReturnParm))

// ---- [SKILL] ----------------------------------------------------------------------------
// Each empties the result, then answers the text its finder gives for (skill id, level);
// all but the enchant text come only while a console window exists.

namespace {

void UIDataSkillText(FFrame& Stack, void* Result, UBOOL bNeedsConsole, const TCHAR* (*Find)(INT SkillID, INT Level)) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_FINISH;
    FString& Out = *(FString*)Result;
    Out.Empty();
    if (bNeedsConsole && !GConsoleServices) return;
    if (const TCHAR* Text = Find(SkillID, Level)) Out = Text;
}

const TCHAR* UIDataSkillIconName(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D ? *D->IconName : nullptr;
}
// Only an enchanted level has an enchant text.
const TCHAR* UIDataSkillEnchantText(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D && D->EnchantValue != 0 ? *D->EnchantText : nullptr;
}

}  // namespace

#define UIDATA_SKILL_TEXT(Name, bNeedsConsole, Find)                                                  \
    IMPLEMENT_NATIVE(UUIDATA_SKILL, Name, SP::Int(TEXT("SkillID")), SP::Int(TEXT("Level")),           \
                     SP::Str(SP::Return, CPF_ReturnParm))                                             \
    void UUIDATA_SKILL::exec##Name(FFrame& Stack, RESULT_DECL) { UIDataSkillText(Stack, Result, bNeedsConsole, Find); }

UIDATA_SKILL_TEXT(GetName, 1, ZConsoleServices::GetMSName)
UIDATA_SKILL_TEXT(GetIconName, 1, UIDataSkillIconName)
UIDATA_SKILL_TEXT(GetDescription, 1, ZConsoleServices::GetMSDescription)
UIDATA_SKILL_TEXT(GetEnchant, 0, UIDataSkillEnchantText)

#undef UIDATA_SKILL_TEXT

// ---- [GAMETIP] --------------------------------------------------------------------------

void UUIDATA_GAMETIP::execGetDataCount(FFrame& Stack, RESULT_DECL) {
    guard(UUIDATA_GAMETIP::execGetDataCount);
    P_FINISH;
    *(INT*)Result = GQ5GameData.GetGameTipDataCount();
    unguard;
}
IMPLEMENT_NATIVE(UUIDATA_GAMETIP, GetDataCount, SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_GAMETIP::execGetDataByIndex(FFrame& Stack, RESULT_DECL) {
    guard(UUIDATA_GAMETIP::execGetDataByIndex);
    P_GET_INT(Index);
    P_GET_STRUCT_REF(FGameTipData, Tip);
    P_FINISH;
    const FQ5GameTipData* D = GQ5GameData.GetGameTipData(Index);
    if (!D) {
        // An index from a script outside the tips is a script fault worth telling.
        GLog->Logf(NAME_ScriptWarning, TEXT("UIDATA_GAMETIP.GetDataByIndex: index %d is outside the %d tips"), Index,
                   GQ5GameData.GetGameTipDataCount());
        *(UBOOL*)Result = 0;
        return;
    }
    FGameTipData Copy;
    Copy.Value1 = D->Value1;
    Copy.Value2 = D->Value2;
    Copy.Value3 = D->Value3;
    Copy.Flags = D->bFlag ? GAMETIP_FLAG : 0;
    Copy.Text = D->Text;
    *Tip = Copy;
    *(UBOOL*)Result = 1;
    unguard;
}
IMPLEMENT_NATIVE(UUIDATA_GAMETIP, GetDataByIndex, SP::Int(TEXT("Index")),
                 SP::Struct<FGameTipData>(TEXT("Tip"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))
