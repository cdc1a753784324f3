// Natives of the game-data script classes (UIDataNatives.h). Nothing is cached: every
// native looks its record up in GQ5GameData again.
//
// Sections: [MANAGER] [QUEST] [NPC] [SKILL]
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
