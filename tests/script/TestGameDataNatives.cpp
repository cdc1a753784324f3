// The game-data natives, called by name as a script calls them, over small tables of the
// test's own: quests by id and step, NPC names, skill texts, and the shared list stack the
// quest list natives return (read back through the stack object's own script functions).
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
        ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
        GQ5GameData.Clear();
        ASSERT_EQ(GQ5GameData.ParseQuests(TEXT("quest id\tlevel\tname\tdescription\tjournal\titem count\n"
                                               "301\t1\tThe Ford\tCross the river.\t1\t0\n"
                                               "301\t2\tThe Ford (2)\tReport to the warden.\t1\t0\n"
                                               "302\t2\tLate Start\tBegins at its second step.\t1\t0\n"),
                                          TEXT("quests")),
                  0);
        ASSERT_EQ(GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n"), TEXT("npcs")), 0);
        ASSERT_EQ(GQ5GameData.ParseSkills(TEXT("id\tlevel\tname\tsecond name\tdescription\toperate type\thp\tmp\tcast "
                                               "range\tvalue 27\tvalue 28\thidden time\ticon\toperate kind\toperate word flag\n"
                                               "11\t1\tQuick Step\t\tMoves faster.\tActive\t0\t12\t-1\t0\t0\t0\t"
                                               "Icon.quick\t0\t0\n"),
                                          TEXT("skills")),
                  0);
        Manager = Data<UUIDataManager>();
        Manager->Initialize();
        appClearLogHistory();
    }
    void TearDown() override {
        if (Manager) Manager->UIDataManagerDestroy();
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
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
    static INT Bool(UObject* Obj, const TCHAR* Native, INT Arg) {
        UBOOL R = 7;
        EXPECT_TRUE(FScriptCall(Obj, Native).Int(Arg).Invoke(&R)) << ToUtf8(Native);
        return R;
    }
    // Every value of a returned list object, read through its script function GetInt.
    static std::vector<INT> ReadList(UObject* List) {
        std::vector<INT> Out;
        if (!List) return Out;
        Q5ParamStack* S = ((UParamStack*)List)->GetParamStack();
        S->Restart();
        for (INT i = 0, n = S->Num(); i < n; i++) {
            INT V = 0;
            EXPECT_TRUE(FScriptCall(List, TEXT("GetInt")).Invoke(&V));
            Out.push_back(V);
        }
        return Out;
    }
    static UObject* QuestItem(UObject* Quest, INT ID, INT Level) {
        UObject* R = nullptr;
        EXPECT_TRUE(FScriptCall(Quest, TEXT("GetQuestItem")).Int(ID).Int(Level).Invoke(&R));
        return R;
    }
    UUIDataManager* Manager = nullptr;
};

struct FDataStrCase {
    const char* Class;
    const TCHAR* Native;
    std::vector<INT> Args;
    const char* Answer;
};

}  // namespace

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
        UObject* Obj = std::string(C.Class) == "quest" ? Quest : std::string(C.Class) == "npc" ? Npc : Skill;
        EXPECT_EQ(Str(Obj, C.Native, C.Args), C.Answer) << C.Class << "." << ToUtf8(C.Native);
    }
}

TEST_F(FGameDataNativesTest, ValidityLooksAtTheFirstQuestStepAndTheNpcTable) {
    UObject* Quest = Data<UUIDATA_QUEST>();
    UObject* Npc = Data<UUIDATA_NPC>();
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
    const std::vector<INT> Fixed = {5, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4};
    UObject* First = QuestItem(Quest, 301, 1);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First, UUIDataManager::GetSharedParamStackObject());
    EXPECT_EQ(ReadList(First), Fixed);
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
    EXPECT_EQ(S->Capacity(), (INT)UUIDataManager::SHARED_STACK_CAPACITY);
    S->Clear();
    for (INT i = 0; i < UUIDataManager::SHARED_STACK_CAPACITY; i++) EXPECT_TRUE(S->PushBack(i));
    appClearLogHistory();
    EXPECT_FALSE(S->PushBack(100));
    EXPECT_EQ(S->Num(), (INT)UUIDataManager::SHARED_STACK_CAPACITY);
    EXPECT_TRUE(S->IsError());

    UObject* Quest = Data<UUIDATA_QUEST>();
    Manager->UIDataManagerDestroy();
    EXPECT_EQ(UUIDataManager::GetSharedParamStack(), nullptr);
    EXPECT_EQ(QuestItem(Quest, 301, 1), nullptr);
    // A second start builds a fresh stack.
    Manager->Initialize();
    EXPECT_EQ(ReadList(QuestItem(Quest, 301, 1)).size(), 11u);
}
