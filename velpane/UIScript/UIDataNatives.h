// Script access to the game's static tables (GQ5GameData): stateless classes of natives,
// each looking its record up again on every call.
//
//   UUIDataManager  the base; owns the one shared list stack (an engine "Core.ParamStack"
//                   object bound to a Q5ParamStack of 100 values) through which the quest
//                   list natives hand lists to the script. The console window constructs
//                   it when the XML interface starts (Initialize) and releases the stack
//                   when the interface shuts down (UIDataManagerDestroy).
//   UUIDATA_QUEST   quests by id and step (level)
//   UUIDATA_NPC     NPC names
//   UUIDATA_SKILL   skill texts by skill id and level
//
// A native whose record is missing either answers a fixed value or leaves the script's
// variable unwritten (each says which below).
#pragma once

#include "UIScript.h"

class Q5ParamStack;

class UUIDataManager : public UUIEventManager {
    DECLARE_CLASS(UUIDataManager, UUIEventManager, 0, Velpane)
public:
    UUIDataManager() = default;
    ~UUIDataManager() override;

    // Creates the shared list stack (fatal when "Core.ParamStack" cannot be loaded); a
    // second call keeps the stack it has.
    void Initialize();
    // Empties and frees the shared stack; the list natives answer nothing after it.
    void UIDataManagerDestroy();

    // The shared list object and its stack (null before Initialize and after destroy).
    static UParamStack* GetSharedParamStackObject();
    static Q5ParamStack* GetSharedParamStack();
    enum { SHARED_STACK_CAPACITY = 100 };
};

class UUIDATA_QUEST : public UUIDataManager {
    DECLARE_CLASS(UUIDATA_QUEST, UUIDataManager, 0, Velpane)
public:
    UUIDATA_QUEST() = default;
    ~UUIDATA_QUEST() override;

    void execIsValidData(FFrame& Stack, RESULT_DECL);         // bool (id): step 1 exists; 0
    void execGetQuestName(FFrame& Stack, RESULT_DECL);        // string (id); ""
    void execGetQuestDescription(FFrame& Stack, RESULT_DECL); // string (id, level); ""
    void execGetQuestItem(FFrame& Stack, RESULT_DECL);        // ParamStack (id, level): fixed
};

class UUIDATA_NPC : public UUIDataManager {
    DECLARE_CLASS(UUIDATA_NPC, UUIDataManager, 0, Velpane)
public:
    UUIDATA_NPC() = default;
    ~UUIDATA_NPC() override;

    void execGetNPCName(FFrame& Stack, RESULT_DECL);  // string (npc id); ""
    void execIsValidData(FFrame& Stack, RESULT_DECL); // bool (npc id); 0
};

class UUIDATA_SKILL : public UUIDataManager {
    DECLARE_CLASS(UUIDATA_SKILL, UUIDataManager, 0, Velpane)
public:
    UUIDATA_SKILL() = default;
    ~UUIDATA_SKILL() override;

    void execGetName(FFrame& Stack, RESULT_DECL);         // string (skill id, level); ""
    void execGetIconName(FFrame& Stack, RESULT_DECL);     // string (skill id, level); ""
    void execGetDescription(FFrame& Stack, RESULT_DECL);  // string (skill id, level); ""
};
