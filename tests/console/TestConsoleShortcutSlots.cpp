// Hot-bar slots of actions and recipes: the name and icon a slot takes from the game data when
// the server registers it, and what using an action slot runs.
#include <cstring>
#include <string>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnParamStack.h"
#include "ZItem.h"
#include "ZShortcutManager.h"

namespace {

class FConsoleShortcutSlotsTest : public FConsoleGameTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.Clear();
        StartNetwork();
        Load(&FQ5GameData::ParseActions, "use\tid\tsocial\tname\ticon\n"
                                         "1\t5\t0\tNearest\tIcon.action_nearest\n"
                                         "1\t37\t0\tSit down\tIcon.action_sit\n");
        Load(&FQ5GameData::ParseItems, "id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\t"
                                       "icon\tproduct 0\tproduct 1\n"
                                       "20\tIron Sword\t\t0\t0\t0\tA sword.\tIcon.weapon_iron_sword\t0\t0\n");
        Load(&FQ5GameData::ParseRecipes, "index\tproduct\tvalue\n7\t20\t5\n8\t99\t5\n");
    }
    void TearDown() override {
        GQ5GameData.Clear();
        FConsoleGameTest::TearDown();
    }
    void Load(INT (FQ5GameData::*Parser)(const FString&, const TCHAR*), const char* Text) {
        ASSERT_EQ((GQ5GameData.*Parser)(appFromUTF8(Text, std::strlen(Text)), TEXT("test")), 0) << Text;
    }
    // The server's event for a slot: type, slot, id, the last value.
    INT AddSlot(INT Type, INT Slot, INT ID) {
        Q5ParamStack Stack(10);
        for (INT V : {Type, Slot, ID, 0}) Stack.PushInt(V);
        return Console->AddShortCutItem(&Stack);
    }
    std::string NameAndIcon(INT Slot) {
        const ZCItem* Info = Console->GetShortcutItem(Slot);
        return Info ? ToUtf8(FString(Info->Name)) + "|" + ToUtf8(FString(Info->IconName)) : std::string("none");
    }
};

TEST_F(FConsoleShortcutSlotsTest, ActionAndRecipeSlotsTakeTheirNameAndIcon) {
    const struct {
        const char* Why;
        INT Type, ID;
        const char* Expected;
    } Cases[] = {
        {"an action", ZConsoleWnd::SHORTCUT_Action, 37, "Sit down|Icon.action_sit"},
        {"an action the list lacks keeps its id only", ZConsoleWnd::SHORTCUT_Action, 99, "|"},
        {"a recipe is named and drawn as what it makes", ZConsoleWnd::SHORTCUT_Recipe, 7, "Iron Sword|Icon.weapon_iron_sword"},
        {"a recipe whose product is unknown", ZConsoleWnd::SHORTCUT_Recipe, 8, "|"},
        {"a recipe the game data lacks", ZConsoleWnd::SHORTCUT_Recipe, 9, "|"},
    };
    INT Slot = 0;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ASSERT_EQ(AddSlot(C.Type, Slot, C.ID), 1);
        EXPECT_EQ(NameAndIcon(Slot), C.Expected);
        Slot++;
    }
}

// An action slot runs its action as the action window would: a client-handled one (5, the
// nearest target) runs here, any other goes to the server as an action use.
TEST_F(FConsoleShortcutSlotsTest, UsingAnActionSlotRunsTheAction) {
    ASSERT_EQ(AddSlot(ZConsoleWnd::SHORTCUT_Action, 0, 37), 1);
    ASSERT_EQ(AddSlot(ZConsoleWnd::SHORTCUT_Action, 1, 5), 1);
    ASSERT_EQ(Console->SetShortcutPage(0), 1);
    Net->ClearRequests();
    Console->UseShortcut(0);
    EXPECT_EQ(DescribeRequests(Net), "NetActionUse(37, 0, 0)");
    Net->ClearRequests();
    FShortcutCommand Binding;
    Binding.Command = TEXT("UseShortcutItem Num=1");
    EXPECT_EQ(Console->ExecuteShortcutCommand(Binding), 1);
    EXPECT_EQ(DescribeRequests(Net), "NetFindNearestObject(200, -1)");
}

}  // namespace
