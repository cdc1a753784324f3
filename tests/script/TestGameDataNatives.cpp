// The game-data natives, called by name as a script calls them, over small tables of the
// test's own: quests by id and step, NPC names, skill texts, and the shared list stack the
// quest list natives return (read back through the stack object's own script functions).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UIDataNatives.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"

namespace {

class FGameDataNativesTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // The data classes' natives are called below by name through FScriptCall, so this package
        // has to load before any test runs.
        ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
        // GQ5GameData is one global shared by every test. Clearing it first keeps rows from an
        // earlier test out of these small tables.
        GQ5GameData.Clear();
        // Each Parse call returns how many rows it refused, so 0 means every row was taken. Quest
        // 301 has steps 1 and 2. Quest 302 has only step 2, which lets the validity test tell "has
        // some step" apart from "has a first step".
        ASSERT_EQ(GQ5GameData.ParseQuests(TEXT("quest id\tlevel\tname\tdescription\tjournal\titem count\n"
                                               "301\t1\tThe Ford\tCross the river.\t1\t0\n"
                                               "301\t2\tThe Ford (2)\tReport to the warden.\t1\t0\n"
                                               "302\t2\tLate Start\tBegins at its second step.\t1\t0\n"),
                                          TEXT("quests")),
                  0);
        // One NPC row, 7001. The tests ask for 7002, and for -5 in IsValidData, to get the
        // not-found answers.
        ASSERT_EQ(GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n"), TEXT("npcs")), 0);
        // A single skill row, id 11 at level 1, with an empty second name. Lookups at level 2 or
        // for id 12 therefore find nothing.
        ASSERT_EQ(GQ5GameData.ParseSkills(TEXT("id\tlevel\tname\tsecond name\tdescription\toperate type\thp\tmp\tcast "
                                               "range\tvalue 27\tvalue 28\thidden time\ticon\toperate kind\toperate word flag\n"
                                               "11\t1\tQuick Step\t\tMoves faster.\tActive\t0\t12\t-1\t0\t0\t0\t"
                                               "Icon.quick\t0\t0\n"),
                                          TEXT("skills")),
                  0);
        // A fresh manager per test. Initialize is what creates the shared parameter stack that the
        // list natives return; after UIDataManagerDestroy the stack getter gives null.
        Manager = Data<UUIDataManager>();
        Manager->Initialize();
        // Clearing here means ScriptWarnings counts only what the test body logs, not what setup
        // logged.
        appClearLogHistory();
    }
    void TearDown() override {
        // The manager is destroyed before the tables are cleared, and only if SetUp got far enough
        // to make it.
        if (Manager) Manager->UIDataManagerDestroy();
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // Every call constructs a new object in the transient package. Two quest objects are therefore
    // distinct objects, yet they return the same shared list object.
    template <class T> T* Data() {
        return (T*)UObject::StaticConstructObject(T::StaticClass(), UObject::GetTransientPackage());
    }
    // A string native's answer, starting from "old" so that an unwritten result shows.
    static std::string Str(UObject* Obj, const TCHAR* Native, std::vector<INT> Args) {
        FScriptCall C(Obj, Native);
        for (INT A : Args) C.Int(A);
        FString R = TEXT("old");
        EXPECT_TRUE(C.Invoke(&R)) << ToUtf8(Native);
        return ToUtf8(R);
    }
    // R starts at 7, which is neither 0 nor 1. A native that never wrote its result would show up
    // as 7 rather than passing as false.
    static INT Bool(UObject* Obj, const TCHAR* Native, INT Arg) {
        UBOOL R = 7;
        EXPECT_TRUE(FScriptCall(Obj, Native).Int(Arg).Invoke(&R)) << ToUtf8(Native);
        return R;
    }
    // Every value of a returned list object, read through its script function GetInt.
    static std::vector<INT> ReadList(UObject* List) {
        std::vector<INT> Out;
        if (!List) return Out;
        // The list object is cast to UParamStack to reach its Q5ParamStack. The stack is restarted
        // first, and Num decides how many GetInt calls are made. Reading through GetInt, not the
        // stack directly, tests the script path.
        Q5ParamStack* S = ((UParamStack*)List)->GetParamStack();
        S->Restart();
        for (INT i = 0, n = S->Num(); i < n; i++) {
            INT V = 0;
            EXPECT_TRUE(FScriptCall(List, TEXT("GetInt")).Invoke(&V));
            Out.push_back(V);
        }
        return Out;
    }
    // R starts null, so a native that gives no object, as after the manager is destroyed, returns
    // nullptr here.
    static UObject* QuestItem(UObject* Quest, INT ID, INT Level) {
        UObject* R = nullptr;
        EXPECT_TRUE(FScriptCall(Quest, TEXT("GetQuestItem")).Int(ID).Int(Level).Invoke(&R));
        return R;
    }
    // Script warnings logged since the last appClearLogHistory.
    static INT ScriptWarnings() {
        INT N = 0;
        for (INT Event : appLogHistoryEvents()) N += Event == NAME_ScriptWarning;
        return N;
    }
    UUIDataManager* Manager = nullptr;
};

// Class is matched as "quest" or "npc"; any other text selects the skill object. Args are passed
// in order as integers.
struct FDataStrCase {
    const char* Class;
    const TCHAR* Native;
    std::vector<INT> Args;
    const char* Answer;
};

}  // namespace

// For a record that is missing, every string native in the case table writes an empty string
// rather than leaving Str's "old". That is why "" is the expected answer for 999, 7002 or level 2.
TEST_F(FGameDataNativesTest, StringNativesAnswerTheRecordOrEmpty) {
    UObject* Quest = Data<UUIDATA_QUEST>();
    UObject* Npc = Data<UUIDATA_NPC>();
    UObject* Skill = Data<UUIDATA_SKILL>();
    const FDataStrCase Cases[] = {
        {"quest", TEXT("GetQuestName"), {301}, "The Ford"},             // the first step's name
        {"quest", TEXT("GetQuestName"), {302}, "Late Start"},           // any step
        {"quest", TEXT("GetQuestName"), {999}, ""},                     // no entries: empty
        {"quest", TEXT("GetQuestDescription"), {301, 2}, "Report to the warden."},
        {"quest", TEXT("GetQuestDescription"), {301, 3}, ""},
        {"npc", TEXT("GetNPCName"), {7001}, "Warden Ilsa"},
        {"npc", TEXT("GetNPCName"), {7002}, ""},
        {"skill", TEXT("GetName"), {11, 1}, "Quick Step"},
        {"skill", TEXT("GetIconName"), {11, 1}, "Icon.quick"},
        {"skill", TEXT("GetDescription"), {11, 1}, "Moves faster."},
        {"skill", TEXT("GetName"), {11, 2}, ""},
        {"skill", TEXT("GetIconName"), {12, 1}, ""},
        {"skill", TEXT("GetDescription"), {-1, -1}, ""},
    };
    for (const FDataStrCase& C : Cases) {
        // Any Class other than "quest" or "npc" falls through to Skill.
        UObject* Obj = std::string(C.Class) == "quest" ? Quest : std::string(C.Class) == "npc" ? Npc : Skill;
        EXPECT_EQ(Str(Obj, C.Native, C.Args), C.Answer) << C.Class << "." << ToUtf8(C.Native);
    }
}

TEST_F(FGameDataNativesTest, ValidityLooksAtTheFirstQuestStepAndTheNpcTable) {
    UObject* Quest = Data<UUIDATA_QUEST>();
    UObject* Npc = Data<UUIDATA_NPC>();
    // Quest validity needs step 1. Quest 302 exists only at step 2, so it answers 0, and id 0 has
    // no rows at all.
    EXPECT_EQ(Bool(Quest, TEXT("IsValidData"), 301), 1);
    EXPECT_EQ(Bool(Quest, TEXT("IsValidData"), 302), 0);  // only a second step
    EXPECT_EQ(Bool(Quest, TEXT("IsValidData"), 0), 0);
    EXPECT_EQ(Bool(Npc, TEXT("IsValidData"), 7001), 1);
    EXPECT_EQ(Bool(Npc, TEXT("IsValidData"), -5), 0);
}

// The quest-item list is a fixed placeholder of eleven values, whatever the quest; it is
// kept because scripts read that shape, and a second call leaves only its own values.
TEST_F(FGameDataNativesTest, QuestItemListIsTheFixedElevenValuesOnTheSharedStack) {
    UObject* Quest = Data<UUIDATA_QUEST>();
    // The eleven values expected from GetQuestItem, whatever id and level are passed.
    const std::vector<INT> Fixed = {5, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4};
    UObject* First = QuestItem(Quest, 301, 1);
    ASSERT_NE(First, nullptr);
    // The returned object is the manager's shared stack object, not a new list per call.
    EXPECT_EQ(First, UUIDataManager::GetSharedParamStackObject());
    EXPECT_EQ(ReadList(First), Fixed);
    // Quest 999 has no rows, but the same eleven values come back, and ReadList still sees exactly
    // eleven. A second fill therefore replaces the first call's values rather than adding to them.
    UObject* Second = QuestItem(Quest, 999, 7);  // no such quest: the same content
    EXPECT_EQ(Second, First);
    EXPECT_EQ(ReadList(Second), Fixed);
    // One shared stack for every data object.
    EXPECT_EQ(QuestItem(Data<UUIDATA_QUEST>(), 1, 1), First);
}

// A list longer than the shared stack's hundred values is cut with a warning, never written
// past the stack; once the interface is shut down the list natives give no object.
TEST_F(FGameDataNativesTest, SharedStackRefusesPastItsCapacityAndGoesAwayOnDestroy) {
    Q5ParamStack* S = UUIDataManager::GetSharedParamStack();
    ASSERT_NE(S, nullptr);
    // Clearing first makes Num count only the pushes below. The loop fills values 0 up to capacity
    // minus one, each of which must succeed.
    EXPECT_EQ(S->Capacity(), (INT)UUIDataManager::SHARED_STACK_CAPACITY);
    S->Clear();
    for (INT i = 0; i < UUIDataManager::SHARED_STACK_CAPACITY; i++) EXPECT_TRUE(S->PushBack(i));
    appClearLogHistory();
    // The push one past capacity is refused. Num stays at capacity, and IsError records the
    // refusal.
    EXPECT_FALSE(S->PushBack(100));
    EXPECT_EQ(S->Num(), (INT)UUIDataManager::SHARED_STACK_CAPACITY);
    EXPECT_TRUE(S->IsError());

    UObject* Quest = Data<UUIDATA_QUEST>();
    // After destroy, both the stack getter and GetQuestItem give null. The Quest object made
    // before the destroy is still used afterwards.
    Manager->UIDataManagerDestroy();
    EXPECT_EQ(UUIDataManager::GetSharedParamStack(), nullptr);
    EXPECT_EQ(QuestItem(Quest, 301, 1), nullptr);
    // A second start builds a fresh stack.
    Manager->Initialize();
    EXPECT_EQ(ReadList(QuestItem(Quest, 301, 1)).size(), 11u);
}

// ---- Against the sample game's tables ---------------------------------------------------

namespace {

// Runs the small tables of the parent's SetUp, then Load reads the sample GameData directory over
// them. Later tests also see the sample quests 101–103.
class FGameDataSampleTest : public FGameDataNativesTest {
protected:
    void SetUp() override {
        FGameDataNativesTest::SetUp();
        // Every sample table reads without a refused row.
        ASSERT_TRUE(GQ5GameData.Load(*appFromUTF8(VELPANE_SOURCE_CONTENT_DIR "/GameData")));
        // Reports holds one message per refused row. An empty list means every sample table loaded
        // whole.
        ASSERT_EQ(GQ5GameData.Reports.Num(), 0);
    }
    // V starts at (-1, -1, -1), so an unwritten vector reads as "-1,-1,-1". Each component is cut
    // to INT before joining, for example 9000.0 becomes "9000".
    static std::string Vec(UObject* Obj, const TCHAR* Native, std::vector<INT> Args) {
        FScriptCall C(Obj, Native);
        for (INT A : Args) C.Int(A);
        FVector V(-1.f, -1.f, -1.f);
        EXPECT_TRUE(C.Invoke(&V)) << ToUtf8(Native);
        return std::to_string((INT)V.X) + "," + std::to_string((INT)V.Y) + "," + std::to_string((INT)V.Z);
    }
    // R starts at -777, so "-777" in a case means the native left the result unwritten.
    static INT Int(UObject* Obj, const TCHAR* Native, std::vector<INT> Args) {
        FScriptCall C(Obj, Native);
        for (INT A : Args) C.Int(A);
        INT R = -777;
        EXPECT_TRUE(C.Invoke(&R)) << ToUtf8(Native);
        return R;
    }
    // The native's returned object goes straight to ReadList, so a null result gives an empty
    // vector.
    static std::vector<INT> List(UObject* Obj, const TCHAR* Native, INT ID, INT Level) {
        UObject* R = nullptr;
        EXPECT_TRUE(FScriptCall(Obj, Native).Int(ID).Int(Level).Invoke(&R));
        return ReadList(R);
    }
};

enum EDataAnswer { DA_Str, DA_Int, DA_Vec };

struct FDataSampleCase {
    const char* Class;
    const TCHAR* Native;
    std::vector<INT> Args;
    EDataAnswer Kind;
    const char* Answer;  // "old", "-777" or "-1,-1,-1": left unwritten
};

}  // namespace

TEST_F(FGameDataSampleTest, RecordNativesAnswerTheRowOrLeaveTheResult) {
    // Objects.at throws on an unknown key. Every case's Class is one of these five.
    std::map<std::string, UObject*> Objects = {{"quest", Data<UUIDATA_QUEST>()},
                                               {"zone", Data<UUIDATA_HUNTINGZONE>()},
                                               {"raid", Data<UUIDATA_RAID>()},
                                               {"npc", Data<UUIDATA_NPC>()},
                                               {"skill", Data<UUIDATA_SKILL>()}};
    // Quest 101 step 2 exists with no details row, so it answers "". Quest 999 or step 9 has no
    // row at all and leaves the sentinel. GetQuestName, in contrast, answers "" even for 999.
    const FDataSampleCase Cases[] = {
        {"quest", TEXT("GetQuestName"), {102}, DA_Str, "Reeds for the Thatcher"},
        {"quest", TEXT("GetQuestDescription"), {102, 2}, DA_Str, "Hand the reeds to Warden Ilsa."},
        {"quest", TEXT("GetQuestJournalName"), {102, 1}, DA_Str, "Reed Cutting"},
        {"quest", TEXT("GetIntro"), {101, 1}, DA_Str, "The ferryman has lost his lantern."},
        {"quest", TEXT("GetRequirement"), {102, 1}, DA_Str, "Level 5 to 25, fighters and mages"},
        {"quest", TEXT("GetTargetName"), {101, 1}, DA_Str, "Lantern"},
        {"quest", TEXT("GetMinLevel"), {102, 1}, DA_Int, "5"},
        {"quest", TEXT("GetMaxLevel"), {102, 1}, DA_Int, "25"},
        {"quest", TEXT("GetQuestType"), {101, 1}, DA_Int, "0"},
        {"quest", TEXT("GetQuestZone"), {102, 1}, DA_Int, "2"},
        {"quest", TEXT("GetClearedQuest"), {102, 1}, DA_Int, "101"},
        {"quest", TEXT("GetStartNPCID"), {101, 1}, DA_Int, "7002"},
        {"quest", TEXT("GetStartNPCLoc"), {101, 1}, DA_Vec, "-8000,-3000,0"},
        {"quest", TEXT("GetTargetLoc"), {102, 1}, DA_Vec, "9000,-6000,0"},
        // A step without a details row answers zero and empty; a missing step nothing.
        {"quest", TEXT("GetIntro"), {101, 2}, DA_Str, ""},
        {"quest", TEXT("GetIntro"), {999, 1}, DA_Str, "old"},
        {"quest", TEXT("GetMinLevel"), {101, 9}, DA_Int, "-777"},
        {"quest", TEXT("GetTargetLoc"), {999, 1}, DA_Vec, "-1,-1,-1"},
        {"quest", TEXT("GetQuestName"), {999}, DA_Str, ""},
        {"zone", TEXT("GetHuntingZoneName"), {2}, DA_Str, "Saltmarsh Flats"},
        {"zone", TEXT("GetHuntingDescription"), {1}, DA_Str, "Damp woods where young boars root."},
        {"zone", TEXT("GetHuntingZoneType"), {2}, DA_Int, "1"},
        {"zone", TEXT("GetMinLevel"), {2}, DA_Int, "8"},
        {"zone", TEXT("GetMaxLevel"), {2}, DA_Int, "18"},
        {"zone", TEXT("GetHuntingZone"), {2}, DA_Int, "2"},
        {"zone", TEXT("GetHuntingZoneLoc"), {1}, DA_Vec, "-12000,-8000,0"},
        {"zone", TEXT("GetHuntingZoneName"), {3}, DA_Str, "Old Quarry"},  // a row of name only
        {"zone", TEXT("GetHuntingZoneType"), {3}, DA_Int, "0"},
        {"zone", TEXT("GetHuntingZoneName"), {99}, DA_Str, "old"},
        {"zone", TEXT("GetHuntingZoneLoc"), {99}, DA_Vec, "-1,-1,-1"},
        {"raid", TEXT("GetRaidMonsterID"), {1}, DA_Int, "9101"},
        {"raid", TEXT("GetRaidMonsterLevel"), {2}, DA_Int, "40"},
        {"raid", TEXT("GetRaidMonsterZone"), {1}, DA_Int, "3"},
        {"raid", TEXT("GetRaidLoc"), {1}, DA_Vec, "-4000,12000,300"},
        {"raid", TEXT("GetRaidDescription"), {2}, DA_Str, "The Tide Hag rises with the spring tide."},
        {"raid", TEXT("GetRaidMonsterID"), {3}, DA_Int, "-777"},
        {"raid", TEXT("GetRaidDescription"), {-1}, DA_Str, "old"},
        {"npc", TEXT("GetNPCName"), {7003}, DA_Str, "Marta the Smith"},
        {"skill", TEXT("GetEnchant"), {2, 2}, DA_Str, "Enchanted: the bolt reaches 100 further."},
        {"skill", TEXT("GetEnchant"), {2, 1}, DA_Str, ""},  // no enchant columns
        {"skill", TEXT("GetEnchant"), {77, 1}, DA_Str, ""},
        {"skill", TEXT("GetName"), {2, 2}, DA_Str, "Spark"},
    };
    for (const FDataSampleCase& C : Cases) {
        UObject* Obj = Objects.at(C.Class);
        std::string Got;
        switch (C.Kind) {
            case DA_Str: Got = Str(Obj, C.Native, C.Args); break;
            case DA_Int: Got = std::to_string(Int(Obj, C.Native, C.Args)); break;
            case DA_Vec: Got = Vec(Obj, C.Native, C.Args); break;
        }
        // Prints the first argument, or 0 when a case has none, to tell apart failing cases that
        // share a native.
        EXPECT_EQ(Got, C.Answer) << C.Class << "." << ToUtf8(C.Native) << " " << (C.Args.empty() ? 0 : C.Args[0]);
    }
}

TEST_F(FGameDataSampleTest, ValidityOfQuestsZonesAndRaids) {
    UObject* Quest = Data<UUIDATA_QUEST>();
    EXPECT_EQ(Bool(Quest, TEXT("IsValidData"), 101), 1);
    // Quest 103's rows start at step 3. Having no step 1 makes it invalid, the same as quest 302
    // in the small table.
    EXPECT_EQ(Bool(Quest, TEXT("IsValidData"), 103), 0);  // its table starts at step 3
    UObject* Zone = Data<UUIDATA_HUNTINGZONE>();
    UObject* Raid = Data<UUIDATA_RAID>();
    EXPECT_EQ(Bool(Zone, TEXT("IsValidData"), 1), 1);
    EXPECT_EQ(Bool(Zone, TEXT("IsValidData"), 99), 0);
    EXPECT_EQ(Bool(Raid, TEXT("IsValidData"), 2), 1);
    EXPECT_EQ(Bool(Raid, TEXT("IsValidData"), 3), 0);
    // A record whose id is 0 or below is there but not valid.
    ASSERT_EQ(GQ5GameData.ParseHuntingZones(TEXT("id\tname\n0\tUnused\n-4\tRetired\n"), TEXT("zones")), 0);
    // A six-column raid row with a three-part location and id 0. It parses, but its id still makes
    // IsValidData false.
    ASSERT_EQ(GQ5GameData.ParseRaids(TEXT("h\th\th\th\th\th\n0\t1\t1\t1\t0,0,0\tUnused\n"), TEXT("raids")), 0);
    EXPECT_EQ(Str(Zone, TEXT("GetHuntingZoneName"), {0}), "Unused");
    EXPECT_EQ(Bool(Zone, TEXT("IsValidData"), 0), 0);
    EXPECT_EQ(Bool(Zone, TEXT("IsValidData"), -4), 0);
    EXPECT_EQ(Bool(Raid, TEXT("IsValidData"), 0), 0);
}

TEST_F(FGameDataSampleTest, ClassAndItemListsOnTheSharedStack) {
    UObject* Quest = Data<UUIDATA_QUEST>();
    // Quest 102 step 1 gives three values on the shared stack. Quest 101 step 1 has no class
    // limits and gives the single value 0.
    EXPECT_EQ(List(Quest, TEXT("GetClassRequirement"), 102, 1), (std::vector<INT>{2, 0, 10}));
    // Without class limits: the single value 0.
    EXPECT_EQ(List(Quest, TEXT("GetClassRequirement"), 101, 1), (std::vector<INT>{0}));
    // Two lists in a row: only the second's values.
    EXPECT_EQ(List(Quest, TEXT("GetItemRequirement"), 102, 1), (std::vector<INT>{1, 2, 5001, 5002}));
    // Reading the shared object directly gives the item list. The class list from the earlier call
    // was overwritten, not kept underneath.
    EXPECT_EQ(ReadList(UUIDataManager::GetSharedParamStackObject()), (std::vector<INT>{1, 2, 5001, 5002}));
    // A missing step writes no result and leaves the stack as it was.
    UObject* R = Quest;
    EXPECT_TRUE(FScriptCall(Quest, TEXT("GetClassRequirement")).Int(999).Int(1).Invoke(&R));
    EXPECT_EQ(R, Quest);
    EXPECT_EQ(ReadList(UUIDataManager::GetSharedParamStackObject()), (std::vector<INT>{1, 2, 5001, 5002}));
}

TEST_F(FGameDataSampleTest, GameTipsByIndexAndPastTheEnd) {
    UObject* Tips = Data<UUIDATA_GAMETIP>();
    INT Count = -1;
    // The sample table holds three tips, so indices 0 and 1 are in range while 3 and -1 are past
    // either end.
    ASSERT_TRUE(FScriptCall(Tips, TEXT("GetDataCount")).Invoke(&Count));
    EXPECT_EQ(Count, 3);
    for (INT Index : {0, 1, 3, -1}) {
        SCOPED_TRACE(Index);
        FGameTipData Tip;
        // Value1, Flags and Text are preset, so an out-of-range call can be shown to leave the
        // holder as it was.
        Tip.Value1 = 99;
        Tip.Flags = 0x6;  // bits the script does not declare stay the holder's
        Tip.Text = TEXT("untouched");
        UBOOL Found = 7;
        // Cleared per index, so the warning count below belongs to this one call.
        appClearLogHistory();
        ASSERT_TRUE(FScriptCall(Tips, TEXT("GetDataByIndex")).Int(Index).Out(&Tip).Invoke(&Found));
        if (Index >= 0 && Index < Count) {
            EXPECT_EQ(Found, 1);
            EXPECT_EQ(Tip.Value2, Index == 0 ? 1 : 10);
            // Index 0's tip adds bit 0x1 to the held 0x6, giving 0x7. Index 1 leaves 0x6.
            EXPECT_EQ(Tip.Flags, Index == 0 ? 0x7u : 0x6u);
            EXPECT_NE(ToUtf8(Tip.Text), "untouched");
        } else {
            // An index out of range answers false, logs exactly one script warning, and writes
            // none of the fields.
            EXPECT_EQ(Found, 0);
            EXPECT_EQ(ScriptWarnings(), 1);
            EXPECT_EQ(Tip.Value1, 99);
            EXPECT_EQ(ToUtf8(Tip.Text), "untouched");
        }
    }
}

// A malformed row of the new tables is refused with its file and line; the good rows stay.
TEST(GameDataTables, MalformedDetailRaidAndTipRowsAreRefusedWithTheirLine) {
    // A plain TEST with no fixture, so it clears the global tables itself at the start and at the
    // end.
    GQ5GameData.Clear();
    // Quest 5 step 1 must exist for a details row to attach to it. A row for quest 6 has no step
    // to join.
    ASSERT_EQ(GQ5GameData.ParseQuests(TEXT("h\th\th\th\th\th\n5\t1\tA\tB\t1\t0\n"), TEXT("Quests.tsv")), 0);
    const FString Head = TEXT("h\th\th\th\th\th\th\th\th\th\th\th\th\th\th\th\th\n");
    const FString Good = TEXT("5\t1\tJ\t1\t2\t0\tT\t1,2,3\t7\t4,5,6\tR\tI\t\t0\t\t0\t0\n");
    const FString Rows = Head + Good +
                         TEXT("5\t1\tJ\t1\t2\t0\tT\t1,2,3\t7\t4,5,6\tR\tI\t\t0\t\t0\t0\n")  // line 3: again
                         TEXT("6\t1\tJ\t1\t2\t0\tT\t1,2,3\t7\t4,5,6\tR\tI\t\t0\t\t0\t0\n")  // line 4: no step
                         TEXT("5\t1\tJ\t1\t2\t0\tT\t1,2\t7\t4,5,6\tR\tI\t\t0\t\t0\t0\n")    // line 5: short loc
                         TEXT("5\t1\tJ\t1\t2\t0\tT\t1,2,3\t7\t4,5,6\tR\tI\tx\t0\t\t0\t0\n"); // line 6: list
    EXPECT_EQ(GQ5GameData.ParseQuestDetails(Rows, TEXT("QuestDetails.tsv")), 4);
    // The raid location "0,0" has two parts, so that row is refused. The first tip row is refused
    // too, while the "Good" row loads.
    EXPECT_EQ(GQ5GameData.ParseRaids(TEXT("h\th\th\th\th\th\n1\t2\t3\t4\t0,0\tShort\n"), TEXT("Raids.tsv")), 1);
    EXPECT_EQ(GQ5GameData.ParseGameTips(TEXT("h\th\th\th\th\n1\t2\t3\t2\tBad flag\n1\t2\t3\t1\tGood\n"), TEXT("GameTips.tsv")), 1);
    std::string All;
    // All report messages are joined with newlines so each "file:line:" prefix can be searched for
    // anywhere.
    for (INT i = 0; i < GQ5GameData.Reports.Num(); i++) All += ToUtf8(GQ5GameData.Reports[i]) + "\n";
    for (const char* Where : {"QuestDetails.tsv:3:", "QuestDetails.tsv:4:", "QuestDetails.tsv:5:", "QuestDetails.tsv:6:",
                              "Raids.tsv:2:", "GameTips.tsv:2:"})
        EXPECT_NE(All.find(Where), std::string::npos) << Where << " in\n" << All;
    // The good details row survived the refused ones, and its JournalName is "J".
    EXPECT_EQ(ToUtf8(GQ5GameData.GetQuestData(5, 1)->JournalName), "J");
    EXPECT_EQ(GQ5GameData.GetGameTipDataCount(), 1);
    GQ5GameData.Clear();
}

// The six data classes carry exactly their forty natives, each declared by name.
TEST_F(FGameDataNativesTest, TheDataClassesCarryTheirFortyNatives) {
    // Sorted native names per class. 18 + 8 + 6 + 2 + 4 + 2 gives the forty checked below.
    const std::map<std::string, std::vector<std::string>> Expected = {
        {"UIDATA_QUEST",
         {"GetClassRequirement", "GetClearedQuest", "GetIntro", "GetItemRequirement", "GetMaxLevel", "GetMinLevel",
          "GetQuestDescription", "GetQuestItem", "GetQuestJournalName", "GetQuestName", "GetQuestType", "GetQuestZone",
          "GetRequirement", "GetStartNPCID", "GetStartNPCLoc", "GetTargetLoc", "GetTargetName", "IsValidData"}},
        {"UIDATA_HUNTINGZONE",
         {"GetHuntingDescription", "GetHuntingZone", "GetHuntingZoneLoc", "GetHuntingZoneName", "GetHuntingZoneType",
          "GetMaxLevel", "GetMinLevel", "IsValidData"}},
        {"UIDATA_RAID",
         {"GetRaidDescription", "GetRaidLoc", "GetRaidMonsterID", "GetRaidMonsterLevel", "GetRaidMonsterZone",
          "IsValidData"}},
        {"UIDATA_NPC", {"GetNPCName", "IsValidData"}},
        {"UIDATA_SKILL", {"GetDescription", "GetEnchant", "GetIconName", "GetName"}},
        {"UIDATA_GAMETIP", {"GetDataByIndex", "GetDataCount"}},
    };
    size_t Total = 0;
    for (UClass* Class : {UUIDATA_QUEST::StaticClass(), UUIDATA_HUNTINGZONE::StaticClass(), UUIDATA_RAID::StaticClass(),
                          UUIDATA_NPC::StaticClass(), UUIDATA_SKILL::StaticClass(), UUIDATA_GAMETIP::StaticClass()}) {
        std::vector<std::string> Names;
        // Only functions flagged FUNC_Native count. The names are sorted because the expected
        // lists are in alphabetical order.
        for (UFunction* F : Class->GetFunctions())
            if (F->FunctionFlags & FUNC_Native) Names.push_back(ToUtf8(F->GetName()));
        std::sort(Names.begin(), Names.end());
        EXPECT_EQ(Names, Expected.at(ToUtf8(Class->GetName()))) << ToUtf8(Class->GetName());
        Total += Names.size();
    }
    EXPECT_EQ(Total, 40u);
    // UIDATA_RAID is checked to derive from UUIDataManager.
    EXPECT_TRUE(UUIDATA_RAID::StaticClass()->IsChildOf(UUIDataManager::StaticClass()));
}
