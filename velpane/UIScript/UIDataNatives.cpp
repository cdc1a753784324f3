// Natives of the game-data script classes (UIDataNatives.h). Nothing is cached: every
// native looks its record up in GQ5GameData again.
//
// Sections: [MANAGER] [QUEST] [HUNTINGZONE] [RAID] [NPC] [SKILL] [GAMETIP]
#include "UIDataNatives.h"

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

void UUIDATA_QUEST::execGetQuestJournalName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(FString*)Result = Q->JournalName;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetQuestJournalName, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetIntro(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(FString*)Result = Q->Intro;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetIntro, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetRequirement(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(FString*)Result = Q->Requirement;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetRequirement, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetTargetName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(FString*)Result = Q->TargetName;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetTargetName, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetMinLevel(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(INT*)Result = Q->MinLevel;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetMinLevel, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetMaxLevel(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(INT*)Result = Q->MaxLevel;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetMaxLevel, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetQuestType(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(INT*)Result = Q->QuestType;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetQuestType, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetQuestZone(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(INT*)Result = Q->QuestZone;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetQuestZone, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetClearedQuest(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(INT*)Result = Q->ClearedQuest;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetClearedQuest, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetStartNPCID(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(INT*)Result = Q->StartNpcID;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetStartNPCID, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetStartNPCLoc(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(FVector*)Result = Q->StartNpcLoc;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetStartNPCLoc, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Struct<FVector>(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetTargetLoc(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    if (const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level)) *(FVector*)Result = Q->TargetLoc;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetTargetLoc, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")), SP::Struct<FVector>(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetClassRequirement(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level);
    if (!Q || !GUIDataSharedStack) return;
    GUIDataSharedStack->Clear();
    GUIDataSharedStack->PushBack(Q->Classes.Num());
    for (INT i = 0; i < Q->Classes.Num(); i++) GUIDataSharedStack->PushBack(Q->Classes[i]);
    *(UObject**)Result = GUIDataSharedObject;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetClassRequirement, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")),
                 SP::Object(SP::Return, CPF_ReturnParm))

void UUIDATA_QUEST::execGetItemRequirement(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(QuestID);
    P_GET_INT(Level);
    P_FINISH;
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Level);
    if (!Q || !GUIDataSharedStack) return;
    GUIDataSharedStack->Clear();
    GUIDataSharedStack->PushBack(Q->ItemLead);
    GUIDataSharedStack->PushBack(Q->Items.Num());
    for (INT i = 0; i < Q->Items.Num(); i++) GUIDataSharedStack->PushBack(Q->Items[i]);
    *(UObject**)Result = GUIDataSharedObject;
}
IMPLEMENT_NATIVE(UUIDATA_QUEST, GetItemRequirement, SP::Int(TEXT("QuestID")), SP::Int(TEXT("Level")),
                 SP::Object(SP::Return, CPF_ReturnParm))

// ---- [HUNTINGZONE] ----------------------------------------------------------------------

void UUIDATA_HUNTINGZONE::execIsValidData(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID);
    *(UBOOL*)Result = (D && D->ID > 0) ? 1 : 0;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, IsValidData, SP::Int(TEXT("ID")), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetHuntingZoneName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(FString*)Result = D->Name;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneName, SP::Int(TEXT("ID")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetHuntingDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(FString*)Result = D->Description;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingDescription, SP::Int(TEXT("ID")), SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetHuntingZoneType(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(INT*)Result = D->Type;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneType, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetMinLevel(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(INT*)Result = D->MinLevel;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetMinLevel, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetMaxLevel(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(INT*)Result = D->MaxLevel;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetMaxLevel, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetHuntingZone(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(INT*)Result = D->Zone;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZone, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_HUNTINGZONE::execGetHuntingZoneLoc(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5HuntingZoneData* D = GQ5GameData.GetHuntingZoneData(ID)) *(FVector*)Result = D->Location;
}
IMPLEMENT_NATIVE(UUIDATA_HUNTINGZONE, GetHuntingZoneLoc, SP::Int(TEXT("ID")), SP::Struct<FVector>(SP::Return, CPF_ReturnParm))

// ---- [RAID] -----------------------------------------------------------------------------

void UUIDATA_RAID::execIsValidData(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    const FQ5RaidData* D = GQ5GameData.GetRaidData(ID);
    *(UBOOL*)Result = (D && D->ID > 0) ? 1 : 0;
}
IMPLEMENT_NATIVE(UUIDATA_RAID, IsValidData, SP::Int(TEXT("ID")), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIDATA_RAID::execGetRaidMonsterID(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5RaidData* D = GQ5GameData.GetRaidData(ID)) *(INT*)Result = D->MonsterID;
}
IMPLEMENT_NATIVE(UUIDATA_RAID, GetRaidMonsterID, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_RAID::execGetRaidMonsterLevel(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5RaidData* D = GQ5GameData.GetRaidData(ID)) *(INT*)Result = D->MonsterLevel;
}
IMPLEMENT_NATIVE(UUIDATA_RAID, GetRaidMonsterLevel, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_RAID::execGetRaidMonsterZone(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5RaidData* D = GQ5GameData.GetRaidData(ID)) *(INT*)Result = D->MonsterZone;
}
IMPLEMENT_NATIVE(UUIDATA_RAID, GetRaidMonsterZone, SP::Int(TEXT("ID")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIDATA_RAID::execGetRaidLoc(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5RaidData* D = GQ5GameData.GetRaidData(ID)) *(FVector*)Result = D->Location;
}
IMPLEMENT_NATIVE(UUIDATA_RAID, GetRaidLoc, SP::Int(TEXT("ID")), SP::Struct<FVector>(SP::Return, CPF_ReturnParm))

void UUIDATA_RAID::execGetRaidDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    if (const FQ5RaidData* D = GQ5GameData.GetRaidData(ID)) *(FString*)Result = D->Description;
}
IMPLEMENT_NATIVE(UUIDATA_RAID, GetRaidDescription, SP::Int(TEXT("ID")), SP::Str(SP::Return, CPF_ReturnParm))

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
// Each first empties the result; the texts come only while a console window exists.

void UUIDATA_SKILL::execGetName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_FINISH;
    FString& Out = *(FString*)Result;
    Out.Empty();
    if (GConsoleServices)
        if (const TCHAR* Name = ZConsoleServices::GetMSName(SkillID, Level)) Out = Name;
}
IMPLEMENT_NATIVE(UUIDATA_SKILL, GetName, SP::Int(TEXT("SkillID")), SP::Int(TEXT("Level")),
                 SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_SKILL::execGetIconName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_FINISH;
    FString& Out = *(FString*)Result;
    Out.Empty();
    if (GConsoleServices)
        if (const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level)) Out = D->IconName;
}
IMPLEMENT_NATIVE(UUIDATA_SKILL, GetIconName, SP::Int(TEXT("SkillID")), SP::Int(TEXT("Level")),
                 SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_SKILL::execGetDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_FINISH;
    FString& Out = *(FString*)Result;
    Out.Empty();
    if (GConsoleServices)
        if (const TCHAR* Text = ZConsoleServices::GetMSDescription(SkillID, Level)) Out = Text;
}
IMPLEMENT_NATIVE(UUIDATA_SKILL, GetDescription, SP::Int(TEXT("SkillID")), SP::Int(TEXT("Level")),
                 SP::Str(SP::Return, CPF_ReturnParm))

void UUIDATA_SKILL::execGetEnchant(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_FINISH;
    FString& Out = *(FString*)Result;
    Out.Empty();
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    if (D && D->EnchantValue != 0) Out = D->EnchantText;
}
IMPLEMENT_NATIVE(UUIDATA_SKILL, GetEnchant, SP::Int(TEXT("SkillID")), SP::Int(TEXT("Level")),
                 SP::Str(SP::Return, CPF_ReturnParm))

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
