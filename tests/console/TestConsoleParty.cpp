// Party data: the data manager's slots and buffs, and the party events that feed it (join,
// change, leave, break-up) with what they leave for the party window and the chat window.
#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "UnParamStack.h"
#include "ZDataManager.h"
#include "ZItem.h"

namespace {

// A party record with the given creature id, name and level; every other field stays at its
// default.
ZCPartyMemberInfo PartyMember(INT CreatureID, const TCHAR* Name = TEXT("M"), INT Level = 1) {
    ZCPartyMemberInfo Info;
    Info.SetCreatureID(CreatureID);
    Info.SetName(Name);
    Info.SetLevel(Level);
    return Info;
}

// "id:name" of every slot, free slots as "-".
std::string PartySlots(const ZCDataManager& Data) {
    // Every index from 0 to MAX_PARTY_MEMBERS - 1 is assumed to return a slot, and a slot with id
    // 0 counts as free. Three members with the middle one deleted print as "101:M - 103:M - - - -
    // -".
    std::string Out;
    for (INT i = 0; i < ZCDataManager::MAX_PARTY_MEMBERS; i++) {
        const ZCPartyMemberInfo* Slot = Data.GetPartyMemberSlot(i);
        Out += (i ? " " : "");
        Out += Slot->GetCreatureID() ? std::to_string(Slot->GetCreatureID()) + ":" + ToUtf8(Slot->GetName()) : "-";
    }
    return Out;
}

// The add event's 14 values: position 1 unused, 2 creature id, 3 unused, 4 name, 5-10 three
// gauge pairs, 11 level, 12 class id, 13-14 unused.
void PartyPushAdd(Q5ParamStack& Stack, INT CreatureID, const TCHAR* Name, INT Base = 10) {
    // Fillers 99, 98, 97 and 96 differ from every value the tests check, so a field read from the
    // wrong position would show up.
    Stack.PushBack(99);
    Stack.PushBack(CreatureID);
    Stack.PushBack(98);
    Stack.PushBack(Name);
    // With the default Base of 10, positions 5 to 10 hold 10 to 15, so the current and maximum
    // values of each pair differ by one.
    for (INT i = 0; i < 6; i++) Stack.PushBack(Base + i);  // 5..10
    Stack.PushBack(40);  // level
    Stack.PushBack(12);  // class id
    Stack.PushBack(97);
    Stack.PushBack(96);
}

// A data manager of its own, made and deleted as the console window does it.
struct FPartyOwnData {
    // Raw new and delete mirror the console window's own handling, so the manager lives exactly as
    // long as this object.
    ZCDataManager* Data = new ZCDataManager();
    ~FPartyOwnData() { delete Data; }
};

// These tests use the data manager the console made at start-up rather than one of their own.
class FConsolePartyTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        Data = Console->m_pDataManager;
        ASSERT_NE(Data, nullptr);
    }
    ZCDataManager* Data = nullptr;
};

}  // namespace

// ---- The data manager ------------------------------------------------------------------------

TEST(PartyDataManager, AddRefusesDuplicatesFullPartiesAndTheFreeSlotId) {
    FPartyOwnData Own;
    ZCDataManager& Data = *Own.Data;
    // The steps run in order on one manager, and each checks both the return value and the whole
    // slot layout.
    const struct {
        const char* Case;
        INT CreatureID;
        INT Expected;
        const char* SlotsAfter;
    } Steps[] = {
        {"first member", 101, 1, "101:M - - - - - - -"},
        {"same id with other values", 101, 0, "101:M - - - - - - -"},
        // Id 0 marks a free slot: taking it in would make 0 look like a member.
        {"creature id 0", 0, 0, "101:M - - - - - - -"},
        {"second", 102, 1, "101:M 102:M - - - - - -"},
        {"third", 103, 1, "101:M 102:M 103:M - - - - -"},
        {"fourth", 104, 1, "101:M 102:M 103:M 104:M - - - -"},
        {"fifth", 105, 1, "101:M 102:M 103:M 104:M 105:M - - -"},
        {"sixth", 106, 1, "101:M 102:M 103:M 104:M 105:M 106:M - -"},
        {"seventh", 107, 1, "101:M 102:M 103:M 104:M 105:M 106:M 107:M -"},
        {"eighth", 108, 1, "101:M 102:M 103:M 104:M 105:M 106:M 107:M 108:M"},
        {"a ninth is refused", 109, 0, "101:M 102:M 103:M 104:M 105:M 106:M 107:M 108:M"},
    };
    for (const auto& S : Steps) {
        // The refused duplicate of 101 carries level 77, so a record wrongly overwritten by it
        // would fail the level check after the loop.
        ZCPartyMemberInfo Info = PartyMember(S.CreatureID, TEXT("M"), S.CreatureID == 101 && S.Expected == 0 ? 77 : 1);
        EXPECT_EQ(Data.AddPartyMember(Info), S.Expected) << S.Case;
        EXPECT_EQ(PartySlots(Data), S.SlotsAfter) << S.Case;
    }
    // The refused duplicate left the first record as it was.
    EXPECT_EQ(Data.GetPartyMemberInfoWithCreatureID(101)->GetLevel(), 1);
    EXPECT_FALSE(Data.IsPartyMember(109));
}

TEST(PartyDataManager, CreatureIdZeroIsNeverAMember) {
    FPartyOwnData Own;
    ZCDataManager& Data = *Own.Data;
    Data.AddPartyMember(PartyMember(101));
    // Seven slots are free, yet id 0 names none of them.
    EXPECT_EQ(Data.GetPartyMemberIndexWithCreatureID(0), -1);
    EXPECT_FALSE(Data.IsPartyMember(0));
    EXPECT_EQ(Data.GetPartyMemberInfoWithCreatureID(0), nullptr);
    // Deleting returns 0 when nothing was removed, and the free slots stay as they were.
    EXPECT_EQ(Data.DeletePartyMember(0), 0);
    EXPECT_EQ(PartySlots(Data), "101:M - - - - - - -");
}

TEST(PartyDataManager, DeletingFreesSlotsForLaterMembers) {
    FPartyOwnData Own;
    ZCDataManager& Data = *Own.Data;
    for (INT Id = 101; Id <= 103; Id++) Data.AddPartyMember(PartyMember(Id));
    EXPECT_EQ(Data.DeletePartyMember(555), 0);
    // The first delete of 102 returns 1; the repeat returns 0 because the id is already gone.
    EXPECT_EQ(Data.DeletePartyMember(102), 1);
    EXPECT_EQ(Data.DeletePartyMember(102), 0);
    EXPECT_EQ(PartySlots(Data), "101:M - 103:M - - - - -");
    // The first free slot takes the next member.
    Data.AddPartyMember(PartyMember(104, TEXT("N")));
    EXPECT_EQ(PartySlots(Data), "101:M 104:N 103:M - - - - -");
    // The reused slot keeps its index 1, so indexes are not compacted after a delete.
    EXPECT_EQ(Data.GetPartyMemberIndexWithCreatureID(104), 1);

    EXPECT_EQ(Data.DeleteAllPartyMember(), 1);
    for (INT Id : {101, 103, 104}) {
        EXPECT_EQ(Data.GetPartyMemberIndexWithCreatureID(Id), -1) << Id;
        EXPECT_EQ(Data.GetPartyMemberInfoWithCreatureID(Id), nullptr) << Id;
        EXPECT_FALSE(Data.IsPartyMember(Id)) << Id;
    }
    EXPECT_EQ(PartySlots(Data), "- - - - - - - -");
}

// The manager takes the items created with new here; the test deletes none of them.
TEST(PartyDataManager, BuffListOwnsItsItemsAndAnswersByIndex) {
    FPartyOwnData Own;
    ZCDataManager& Data = *Own.Data;
    for (INT ClassID : {1204, 1040}) {
        ZItemInfo Info;
        Info.ClassID = ClassID;
        Data.BuffAddList(new ZCItem(Info));
    }
    // A null item is not listed, so the count stays 2.
    Data.BuffAddList(nullptr);
    const struct {
        INT Index;
        INT Expected;
    } Cases[] = {{0, 1204}, {1, 1040}, {2, -1}, {-1, -1}};
    EXPECT_EQ(Data.BuffGetCount(), 2);
    for (const auto& C : Cases) EXPECT_EQ(Data.BuffGetClassID(C.Index), C.Expected) << C.Index;
    Data.BuffClearList();
    EXPECT_EQ(Data.BuffGetCount(), 0);
    EXPECT_EQ(Data.BuffGetClassID(0), -1);
}

// ---- The party events ------------------------------------------------------------------------

TEST_F(FConsolePartyTest, StartUpMakesTheDataManagerAndFinalizeDeletesIt) {
    // Finalize deletes the manager and nulls the pointer; the console's IsPartyMember then answers
    // 0 instead of touching freed memory.
    Console->Finalize();
    EXPECT_EQ(Console->m_pDataManager, nullptr);
    EXPECT_EQ(Console->IsPartyMember(101), 0);
}

TEST_F(FConsolePartyTest, JoinFillsTheRecordFromItsOwnStackPositions) {
    // The capacity of 14 matches the add event's value count.
    Q5ParamStack Stack(14);
    PartyPushAdd(Stack, 101, TEXT("Ann"), 10);
    Console->PartyAddMemberPacket(&Stack);
    const ZCPartyMemberInfo* Info = Data->GetPartyMemberInfoWithCreatureID(101);
    ASSERT_NE(Info, nullptr);
    EXPECT_TEXT_EQ(Info->GetName(), TEXT("Ann"));
    // Each of the stack's three gauge pairs lands in its own record pair.
    const struct {
        const char* Field;
        INT Value;
        INT Expected;
    } Fields[] = {
        {"current HP (5)", Info->GetCurHP(), 10}, {"maximum HP (6)", Info->GetMaxHP(), 11},
        {"current MP (7)", Info->GetCurMP(), 12}, {"maximum MP (8)", Info->GetMaxMP(), 13},
        {"current CP (9)", Info->GetCurCP(), 14}, {"maximum CP (10)", Info->GetMaxCP(), 15},
        {"level (11)", Info->GetLevel(), 40},     {"class id (12)", Info->GetClassID(), 12},
    };
    // Field names carry their stack positions, so a failure shows which position landed in the
    // wrong field.
    for (const auto& F : Fields) EXPECT_EQ(F.Value, F.Expected) << F.Field;
}

TEST_F(FConsolePartyTest, JoinRewindsTheStackAndOpensPartyChatEvenWhenTheDataManagerRefuses) {
    const struct {
        const char* Case;
        INT Prefill;  // members already listed (ids 201...)
        INT CreatureID;
        bool bListed;
    } Cases[] = {
        {"new member", 0, 101, true},
        {"ninth member", 8, 101, false},
        {"already listed", 1, 201, true},
        {"no creature id", 0, 0, false},
    };
    // Each case empties the party and turns party chat off first, so the final tab check shows
    // this event switched it on.
    for (const auto& C : Cases) {
        Data->DeleteAllPartyMember();
        Console->EnablePartyChat(0);
        // Prefill ids start at 201: eight fill the party, so 101 is refused, and one prefill uses
        // 201, which is the incoming id in that case.
        for (INT i = 0; i < C.Prefill; i++) Data->AddPartyMember(PartyMember(201 + i));
        Q5ParamStack Stack(14);
        PartyPushAdd(Stack, C.CreatureID, TEXT("Ann"));
        Console->PartyAddMemberPacket(&Stack);
        EXPECT_EQ(Data->IsPartyMember(C.CreatureID), C.bListed) << C.Case;
        // The party window reads the same stack from its start, unharmed.
        EXPECT_EQ(Stack.GetReadIndex(), 0) << C.Case;
        EXPECT_FALSE(Stack.IsError()) << C.Case;
        EXPECT_EQ(Console->m_bPartyChatTab, 1) << C.Case;
    }
}

TEST_F(FConsolePartyTest, ShortOrOddStacksAddNothingAndRaiseNoStackError) {
    // Only positions 1 and 2 are pushed; the name and every later value are missing.
    Q5ParamStack Short(14);
    Short.PushBack(1);
    Short.PushBack(101);
    Console->PartyAddMemberPacket(&Short);
    // No name: the member still joins under its id; its values are 0.
    const ZCPartyMemberInfo* Info = Data->GetPartyMemberInfoWithCreatureID(101);
    ASSERT_NE(Info, nullptr);
    EXPECT_TEXT_EQ(Info->GetName(), TEXT(""));
    // Missing values read as an empty name and 0, and reading past the end raises no stack error.
    EXPECT_EQ(Info->GetLevel(), 0);
    EXPECT_FALSE(Short.IsError());

    Q5ParamStack Odd(14);
    Odd.PushBack(1);
    // A string where the creature id belongs adds no member; the slots still show only 101 with
    // its empty name.
    Odd.PushBack(TEXT("not an id"));
    Console->PartyAddMemberPacket(&Odd);
    EXPECT_FALSE(Odd.IsError());
    EXPECT_EQ(PartySlots(*Data), "101: - - - - - - -");
    // A null stack is accepted; the test only requires that the call returns.
    Console->PartyAddMemberPacket(nullptr);
}

TEST_F(FConsolePartyTest, UpdateAddsAnUnknownMemberAndLeavesAListedOneAlone) {
    Data->AddPartyMember(PartyMember(101, TEXT("Ann"), 40));
    const struct {
        const char* Case;
        INT CreatureID;
        const TCHAR* Name;
        const char* SlotsAfter;
    } Cases[] = {
        {"listed member keeps its record", 101, TEXT("Renamed"), "101:Ann - - - - - - -"},
        {"unknown member joins", 102, TEXT("Bob"), "101:Ann 102:Bob - - - - - -"},
    };
    for (const auto& C : Cases) {
        // The update layout is creature id, name, then eight values (0 to 7).
        Q5ParamStack Stack(10);
        Stack.PushBack(C.CreatureID);
        Stack.PushBack(C.Name);
        for (INT i = 0; i < 8; i++) Stack.PushBack(i);
        Console->PartyUpdateMemberPacket(&Stack);
        EXPECT_EQ(PartySlots(*Data), C.SlotsAfter) << C.Case;
        // The stack was rewound and read on by the party window, without an error.
        EXPECT_FALSE(Stack.IsError()) << C.Case;
    }
    // Level 40 surviving shows the update did not rewrite the listed member's record.
    EXPECT_EQ(Data->GetPartyMemberInfoWithCreatureID(101)->GetLevel(), 40);
}

TEST_F(FConsolePartyTest, LeavingAndBreakingUp) {
    for (INT Id = 101; Id <= 103; Id++) Data->AddPartyMember(PartyMember(Id));
    Console->EnablePartyChat(1);
    Q5ParamStack Leave(10);
    Leave.PushBack(102);
    Leave.PushBack(7);  // the party window's member key
    // The leave event removes only 102; the other slots keep their places.
    Console->PartyDeleteMemberPacket(&Leave);
    EXPECT_EQ(PartySlots(*Data), "101:M - 103:M - - - - -");
    EXPECT_EQ(Console->IsPartyMember(102), 0);
    EXPECT_EQ(Console->IsPartyMember(103), 1);
    // One member leaving keeps party chat on; only the break-up below turns it off.
    EXPECT_EQ(Console->m_bPartyChatTab, 1);

    // The break-up empties all eight slots and closes party chat.
    Console->PartyDeleteAllPacket(0);
    EXPECT_EQ(PartySlots(*Data), "- - - - - - - -");
    EXPECT_EQ(Console->m_bPartyChatTab, 0);
}

TEST_F(FConsolePartyTest, BuffsAndTheGuideArrow) {
    ZItemInfo Info;
    Info.ClassID = 1204;
    Data->BuffAddList(new ZCItem(Info));
    const struct {
        INT SkillID;
        INT Expected;
    } Cases[] = {{1204, 1}, {1040, 0}, {-1, 0}};
    // The check matches the skill id against the class ids of the buff items; 1040 and -1 are not
    // in the list.
    for (const auto& C : Cases) EXPECT_EQ(Console->IsBuffActive(C.SkillID), C.Expected) << C.SkillID;

    // Starting at 1 shows the getter writes all three outputs, including when the position is
    // still 0.
    INT X = 1, Y = 1, Z = 1;
    Console->Get3DArrowTargetPos(X, Y, Z);
    EXPECT_EQ((std::vector<INT>{X, Y, Z}), (std::vector<INT>{0, 0, 0}));
    Console->Set3DArrowTargetPos(10, -20, 30);
    Console->Get3DArrowTargetPos(X, Y, Z);
    EXPECT_EQ((std::vector<INT>{X, Y, Z}), (std::vector<INT>{10, -20, 30}));
    // The quest target's position is the arrow's too.
    Console->SetQuestTargetPos(4, 5, 6);
    Console->Get3DArrowTargetPos(X, Y, Z);
    EXPECT_EQ((std::vector<INT>{X, Y, Z}), (std::vector<INT>{4, 5, 6}));
    // The x, y and z given here also become the arrow's position.
    Console->SetQuestTarget(TEXT("Gate"), 7, 8, 9, 3);
    Console->Get3DArrowTargetPos(X, Y, Z);
    EXPECT_EQ((std::vector<INT>{X, Y, Z}), (std::vector<INT>{7, 8, 9}));
}
