// Script access to the game's static tables (GQ5GameData): stateless classes of natives,
// each looking its record up again on every call.
//
//   UUIDataManager  the base; owns the one shared list stack (an engine "Core.ParamStack"
//                   object bound to a Q5ParamStack of 100 values) through which the quest
//                   list natives hand lists to the script. The console window constructs
//                   it when the XML interface starts (Initialize) and releases the stack
//                   when the interface shuts down (UIDataManagerDestroy).
//   UUIDATA_QUEST        quests by id and step (level)
//   UUIDATA_HUNTINGZONE  hunting grounds by id
//   UUIDATA_RAID         raid bosses by id
//   UUIDATA_NPC          NPC names
//   UUIDATA_SKILL        skill texts by skill id and level
//   UUIDATA_GAMETIP      loading-screen tips by index
//
// A native whose record is missing either answers a fixed value or leaves the script's
// variable unwritten (each says which below).
#pragma once

#include "UIScript.h"
#include "UIScriptStructs.h"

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
    // The others take (id, level) and leave the result unwritten when the step is missing.
    void execGetQuestJournalName(FFrame& Stack, RESULT_DECL);  // string
    void execGetIntro(FFrame& Stack, RESULT_DECL);             // string
    void execGetRequirement(FFrame& Stack, RESULT_DECL);       // string
    void execGetTargetName(FFrame& Stack, RESULT_DECL);        // string
    void execGetMinLevel(FFrame& Stack, RESULT_DECL);          // int
    void execGetMaxLevel(FFrame& Stack, RESULT_DECL);          // int
    void execGetQuestType(FFrame& Stack, RESULT_DECL);         // int
    void execGetQuestZone(FFrame& Stack, RESULT_DECL);         // int
    void execGetClearedQuest(FFrame& Stack, RESULT_DECL);      // int
    void execGetStartNPCID(FFrame& Stack, RESULT_DECL);        // int
    void execGetStartNPCLoc(FFrame& Stack, RESULT_DECL);       // vector
    void execGetTargetLoc(FFrame& Stack, RESULT_DECL);         // vector
    // ParamStack: the class count, then each class id (no limits: the single value 0).
    void execGetClassRequirement(FFrame& Stack, RESULT_DECL);
    // ParamStack: the item list's lead value, the item count, then each item id.
    void execGetItemRequirement(FFrame& Stack, RESULT_DECL);
};

// Each takes the id; all but IsValidData leave the result unwritten when the record is
// missing. A record is valid when its id is greater than 0.
class UUIDATA_HUNTINGZONE : public UUIDataManager {
    DECLARE_CLASS(UUIDATA_HUNTINGZONE, UUIDataManager, 0, Velpane)
public:
    UUIDATA_HUNTINGZONE() = default;
    ~UUIDATA_HUNTINGZONE() override;

    void execIsValidData(FFrame& Stack, RESULT_DECL);          // bool; 0
    void execGetHuntingZoneName(FFrame& Stack, RESULT_DECL);   // string
    void execGetHuntingDescription(FFrame& Stack, RESULT_DECL);// string
    void execGetHuntingZoneType(FFrame& Stack, RESULT_DECL);   // int
    void execGetMinLevel(FFrame& Stack, RESULT_DECL);          // int
    void execGetMaxLevel(FFrame& Stack, RESULT_DECL);          // int
    void execGetHuntingZone(FFrame& Stack, RESULT_DECL);       // int
    void execGetHuntingZoneLoc(FFrame& Stack, RESULT_DECL);    // vector
};

class UUIDATA_RAID : public UUIDataManager {
    DECLARE_CLASS(UUIDATA_RAID, UUIDataManager, 0, Velpane)
public:
    UUIDATA_RAID() = default;
    ~UUIDATA_RAID() override;

    void execIsValidData(FFrame& Stack, RESULT_DECL);          // bool; 0
    void execGetRaidMonsterID(FFrame& Stack, RESULT_DECL);     // int
    void execGetRaidMonsterLevel(FFrame& Stack, RESULT_DECL);  // int
    void execGetRaidMonsterZone(FFrame& Stack, RESULT_DECL);   // int
    void execGetRaidLoc(FFrame& Stack, RESULT_DECL);           // vector
    void execGetRaidDescription(FFrame& Stack, RESULT_DECL);   // string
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
    void execGetEnchant(FFrame& Stack, RESULT_DECL);      // string (skill id, level); ""
};

class UUIDATA_GAMETIP : public UUIDataManager {
    DECLARE_CLASS(UUIDATA_GAMETIP, UUIDataManager, 0, Velpane)
public:
    UUIDATA_GAMETIP() = default;
    ~UUIDATA_GAMETIP() override;

    void execGetDataCount(FFrame& Stack, RESULT_DECL);    // int ()
    // bool (index, out FGameTipData): 0 and the tip untouched past the last tip.
    void execGetDataByIndex(FFrame& Stack, RESULT_DECL);
};
