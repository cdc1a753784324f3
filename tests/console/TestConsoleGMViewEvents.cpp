// The console's events of the game master's views: the status and inventory events reach the
// view of their row (stand-ins here); without its view no event does anything.
#include <string>
#include <vector>

#include "GameData.h"
#include "ItemRecords.h"
#include "TestConsoleSupport.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleGMViews.h"
#include "ZConsoleItemViews.h"

namespace {

// Stands in for the status and inventory views; logs "call(values)".
class ZCGMViewTestWnd : public ZCHNTestWnd,
                        public ZConsoleGMStatusView,
                        public ZConsoleGMInventoryView,
                        public ZConsoleEquipSlotTable {
public:
    void SetUser(const User& Record) override { Calls.push_back("user(" + ToUtf8(Record.Name) + ")"); }
    void BeginItemList(INT Limit) override { Calls.push_back("begin(" + std::to_string(Limit) + ")"); }
    INT AddItem(const ZItemInfo& Info) override {
        Calls.push_back("item(" + std::to_string(Info.ClassID) + "," + ToUtf8(Info.Name) + "," +
                        std::to_string(Info.Equipped) + ")");
        return 1;
    }
    void ClearEquipItems() override { Calls.push_back("clear-equip"); }
    void SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_TABLE_SIZE]) override {
        Calls.push_back("slots(" + std::to_string(Values[0]) + ".." + std::to_string(Values[EQUIP_SLOT_TABLE_SIZE - 1]) +
                        ")");
    }
    std::vector<std::string> Calls;
};

class FConsoleGMViewEventsTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        GQ5GameData.Clear();
        GQ5GameData.ParseItems(appFromUTF8("id\tname\tadditional\tkind\tdata type\tconsume\tdescription\n"
                                           "1\tSword\t\t0\t0\t0\tA sword.\n"),
                               TEXT("gm events test"));
    }
    void TearDown() override {
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // A stand-in filed under Row of the in-game root in place of the row's own window.
    ZCGMViewTestWnd* FileWnd(INT Row) {
        ZCConsole* Root = Console->GetInGameConsole();
        if (ZCWnd* Own = Root->GetWnd(Row)) {
            Root->UnRegisterChildWindow(Own->GetHandle());
            delete Own;
        }
        ZCGMViewTestWnd* W = Root->AdoptChild(new ZCGMViewTestWnd(), 0);
        EXPECT_EQ(Root->FileRowWnd(Row, W), 1) << Row;
        return W;
    }
    static FQ5ItemRecord Item(INT ClassID, INT Equipped) {
        FQ5ItemRecord R;
        R.ServerID = 7;
        R.ClassID = ClassID;
        R.Equipped = (SWORD)Equipped;
        return R;
    }
    void SendAll() {
        User Pat;
        Pat.Name = TEXT("Pat");
        Console->SetGMDetailStatusUser(Pat);
        INT Table[UQ5ConsoleWnd::EQUIP_SLOT_VALUES];
        for (INT i = 0; i < UQ5ConsoleWnd::EQUIP_SLOT_VALUES; i++) Table[i] = 10 + i;
        Console->GMSetEquipSlotItems(Table);
        Console->ShowGMInventoryWnd(0, 80);
        Console->AddGMInventoryItem(Item(1, 1));
        Console->AddGMInventoryItem(Item(999, 0));
    }
};

TEST_F(FConsoleGMViewEventsTest, EachEventReachesTheViewOfItsRow) {
    ZCGMViewTestWnd* Status = FileWnd(CWND_GMDetailStatus);
    ZCGMViewTestWnd* Inventory = FileWnd(CWND_GMInventory);
    SendAll();
    // The eighteenth slot value stays with the console; an item the game data lacks is no record.
    EXPECT_EQ(Status->Calls, (std::vector<std::string>{"user(Pat)", "slots(10..26)"}));
    EXPECT_EQ(Inventory->Calls, (std::vector<std::string>{"clear-equip", "begin(80)", "item(1,Sword,1)"}));
    EXPECT_FALSE(Inventory->IsShowWindow());
    // With the flag the list opens the view and gives it the focus.
    Console->ShowGMInventoryWnd(1, 60);
    EXPECT_TRUE(Inventory->IsShowWindow());
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), (ZCWnd*)Inventory);
}

TEST_F(FConsoleGMViewEventsTest, WithoutTheViewsTheEventsDoNothing) {
    // The stand-ins stay on screen but are no longer the rows' windows.
    ZCGMViewTestWnd* Status = FileWnd(CWND_GMDetailStatus);
    ZCGMViewTestWnd* Inventory = FileWnd(CWND_GMInventory);
    Console->GetInGameConsole()->ForgetWnd(Status);
    Console->GetInGameConsole()->ForgetWnd(Inventory);
    SendAll();
    Console->ShowGMInventoryWnd(1, 80);
    EXPECT_TRUE(Status->Calls.empty());
    EXPECT_TRUE(Inventory->Calls.empty());
    EXPECT_FALSE(Inventory->IsShowWindow());
    // Without the in-game root as well.
    Console->DestroyInGameRootWnd();
    SendAll();
}

TEST_F(FConsoleGMViewEventsTest, TheSkillQuestAndWarehouseEventsWithoutTheirViewsDoNothing) {
    // Other windows under those rows are no views: nothing is shown or handed to them.
    ZCGMViewTestWnd* Skills = FileWnd(CWND_GMMagicSkill);
    ZCGMViewTestWnd* Store = FileWnd(CWND_GMStore);
    FileWnd(CWND_GMQuest);
    auto SendEach = [this] {
        Q5ParamStack Long(4), Short(2);
        for (INT V : {0, 1, 3, 0}) Long.PushBack(V);
        for (INT V : {1, 3}) Short.PushBack(V);
        Console->GMViewReceiveSkillList();
        Console->ClearGMSkillList();
        Console->GMViewAddSkill(&Long);
        Console->GMViewAddSkillShort(&Short);
        Console->GMViewAddSkill(nullptr);
        Console->ReceiveQuestList();
        Console->AddGMQuestID(101, 1);
        Console->AddGMQuestPair(30, 2);
        Console->ShowGMStoreWnd(100);
        Console->AddGMStoreItem(Item(1, 0));
    };
    SendEach();
    EXPECT_TRUE(Skills->Calls.empty());
    EXPECT_FALSE(Store->IsShowWindow());
    Console->DestroyInGameRootWnd();
    SendEach();
}

}  // namespace
