// The plain records the console builds from an event's values and hands to a list window:
// one buff of an observed player, one row of the skill-train list, the detail of a learnable
// skill, one row of a recipe shop and one clan member. Texts are fixed wide buffers; every
// copy into them is bounded (cut to the buffer, terminator included). The receiving window
// copies what it keeps.
#pragma once

#include "MacroRecords.h"
#include "Velpane.h"

// Copies Text (null: empty) into a fixed buffer of Units units, cut to fit and terminated;
// a cut never splits a surrogate pair.
void ZConsoleRecordCopyText(TCHAR* Out, INT Units, const TCHAR* Text);

// One buff of an observed player (olympiad or broadcast observer).
struct ZSpelledInfo {
    enum { NameSize = 256, IconNameSize = 128, DescriptionSize = 2048, Text2Size = 2048 };
    TCHAR Name[NameSize];
    TCHAR IconName[IconNameSize];
    TCHAR Description[DescriptionSize];
    TCHAR Text2[Text2Size];  // the status window's own second line
    INT Value;
    INT RemainingTime;
    INT SkillID;
    INT SkillLevel;
    INT Flag;
    // Empty texts, value 0, flag 1; time, id and level 0 until filled.
    ZSpelledInfo& Init();
};

// One row of the skill-train list.
struct ZSkillTrainInfo {
    enum { NameSize = 256, IconNameSize = 256, DescriptionSize = 2048, OperateTypeSize = 64 };
    TCHAR Name[NameSize];
    TCHAR IconName[IconNameSize];
    TCHAR Description[DescriptionSize];
    TCHAR OperateType[OperateTypeSize];
    void* Object;  // owned by the list window that keeps the row
    INT SkillID;
    INT SkillLevel;
    INT Value3;       // the cost a row shows
    INT Value4;       // a learnable row's further value (carried)
    INT Value64Low;   // an enchant row's experience cost
    INT Value64High;
    INT Value7;       // the value the row's request sends back
    INT Value8;
    INT Value9;
    INT Value10;      // 1 for an enchant row, 0 for a learnable one
    ZSkillTrainInfo& Init();
};

// The detail of a learnable skill. The four objects are owned: the destructor deletes those
// that are set.
struct ZSkillAcquireInfo {
    enum { NameSize = 256, IconNameSize = 256, OperateTypeSize = 64, ObjectCount = 4 };
    ZSkillAcquireInfo();
    ~ZSkillAcquireInfo();
    ZSkillAcquireInfo(const ZSkillAcquireInfo&) = delete;
    ZSkillAcquireInfo& operator=(const ZSkillAcquireInfo&) = delete;

    TCHAR Name[NameSize];
    TCHAR IconName[IconNameSize];
    FString Description;  // with line breaks applied
    TCHAR OperateType[OperateTypeSize];
    INT Value0 = 0;
    struct FOwned {
        virtual ~FOwned() = default;
    };
    FOwned* Objects[ObjectCount] = {nullptr, nullptr, nullptr, nullptr};
    INT SkillID = -1;
    INT SkillLevel = -1;
    INT Value3 = -1;       // the cost
    INT Value4 = 0;
    INT MpConsume = 0;
    INT CastRange = 0;     // shown when 0 or more
    INT Value64Low = 0;    // an enchant's experience cost
    INT Value64High = 0;
    INT Value8 = 0;        // 1 for an enchant, 0 for a learnable skill
    INT Value9 = 0;        // an enchant's success rate in percent
    INT Value10 = 0;
    // The acquire type (2 clan skills). An enchant's detail carries none, so it starts at
    // 0 rather than holding whatever the record's memory held.
    INT ListKind = 0;
    INT Value12 = -1;
};

// One row of a recipe shop.
struct ZRecipeItemInfo {
    enum { NameSize = 128, IconNameSize = 128, DescriptionSize = 1024 };
    ZRecipeItemInfo() { Init(); }
    TCHAR ProductName[NameSize];
    TCHAR IconName[IconNameSize];
    TCHAR Description[DescriptionSize];
    void* Pointer;
    INT RecipeIndex;
    INT ProductID;
    INT RecipeValue;
    INT EventValue2;
    INT ProductValue;
    INT EventValue1;
    INT Value11;
    FString Text;
    ZRecipeItemInfo& Init();
};

// One clan member: name first, then five values.
struct ZPledgeMemberInfo {
    FString Name;
    INT Level = 0;
    INT ClassID = -1;   // -1: no class (no icon)
    INT Value3 = -1;    // carried, not shown
    INT Value4 = -1;    // carried, not shown
    INT OnlineID = 0;   // the member's object id while logged on; 0 or less while logged off
};

// One macro as the server sends it in the macro list, and one of its lines: the engine's
// records, kept by the macro list window as they came.
typedef FQ5MacroRecord ZMacroData;
typedef FQ5MacroLineRecord ZMacroLineData;
