// The hot-bar model: slots and pages, the use delays counted in frames, cool-downs followed on
// the test clock, the automatic use of items, and what the console's events change.
#include <gtest/gtest.h>

#include "ShortcutTestSupport.h"
#include "ZCoolTimeIcon.h"

namespace {

class FShortcutModelTest : public FShortcutTest {
protected:
    // The UI events the scripts heard since the last call, of the events 59 and 60.
    std::vector<std::string> TakeHotBarEvents() {
        std::vector<std::string> Out;
        for (const std::string& L : EventLog())
            if (L.find("(59,") != std::string::npos || L.find("(60,") != std::string::npos) Out.push_back(L);
        EventLog().clear();
        return Out;
    }
    // What the slot window does when its shortcut is used: not ready, then free slots are
    // ready at once.
    void Use(INT Slot) {
        FDelayInfo* Delay = Model()->GetShortcutDelay(Slot);
        Delay->bReady = 0;
        Delay->ReleaseIfFree();
    }
};

}  // namespace

TEST_F(FShortcutModelTest, SlotsOutside0To119AndPagesOutside0To9AreRefused) {
    Listen(59);
    Listen(60);
    for (INT Slot : {-1, 120}) {
        EXPECT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, Slot, 3), 0) << Slot;
        EXPECT_EQ(Model()->DeleteShortcutItem(Slot), 0) << Slot;
        EXPECT_EQ(Console->GetShortcutItem(Slot), nullptr) << Slot;
        EXPECT_EQ(Model()->GetShortcutDelay(Slot), nullptr) << Slot;
    }
    ASSERT_EQ(Console->SetShortcutPage(4), 1);
    EventLog().clear();
    EXPECT_EQ(Console->SetShortcutPage(10), 0);
    EXPECT_EQ(Console->SetShortcutPage(-1), 0);
    EXPECT_EQ(Console->GetShortcutPage(), 4);
    EXPECT_TRUE(TakeHotBarEvents().empty());
    EXPECT_EQ(TakeRequests(), "");
}

// The joypad's page keys wrap round the ten pages; each change tells the scripts.
TEST_F(FShortcutModelTest, PagesGoUpAndDownRoundTheTenAndRaiseEvent60) {
    Listen(60);
    const struct {
        INT From, Direction, To;
    } Cases[] = {{0, 1, 9}, {9, 0, 0}, {4, 1, 3}, {4, 0, 5}};
    for (const auto& C : Cases) {
        ASSERT_EQ(Console->SetShortcutPage(C.From), 1);
        EventLog().clear();
        Console->JoypadShortcutUpDown(C.Direction);
        EXPECT_EQ(Console->GetShortcutPage(), C.To) << C.From << " " << C.Direction;
        EXPECT_EQ(TakeHotBarEvents(), std::vector<std::string>{"S:OnEventWithStr(60,ShortcutPage=" + std::to_string(C.To) + ")"});
    }
    // Any other direction changes nothing.
    Console->JoypadShortcutUpDown(2);
    EXPECT_EQ(Console->GetShortcutPage(), 5);
    EXPECT_TRUE(TakeHotBarEvents().empty());
}

// How long a slot waits after a use, counted in frames of 0.0995 s (99 ms each): the delay is
// over on the first frame whose sum passes it.
TEST_F(FShortcutModelTest, UseDelaysEndOnTheFrameThatPassesThem) {
    const struct {
        const char* Why;
        INT Type, ID;
        INT ReadyFrame;  // 0: ready at once
    } Cases[] = {
        {"an item with the reuse delay waits 200 ms", ZConsoleWnd::SHORTCUT_Item, 1463, 3},
        {"another item has none", ZConsoleWnd::SHORTCUT_Item, 57, 0},
        {"a toggle skill waits a second", ZConsoleWnd::SHORTCUT_Skill, SkillHum, 11},
        {"another skill follows its cool-down and is ready at once", ZConsoleWnd::SHORTCUT_Skill, SkillSpark, 0},
        {"action 2 waits 200 ms", ZConsoleWnd::SHORTCUT_Action, 2, 3},
        {"action 5 waits 500 ms", ZConsoleWnd::SHORTCUT_Action, 5, 6},
        {"another action has none", ZConsoleWnd::SHORTCUT_Action, 7, 0},
        {"a macro has none", ZConsoleWnd::SHORTCUT_Macro, 3, 0},
        {"a recipe has none", ZConsoleWnd::SHORTCUT_Recipe, 3, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        const INT Added = C.Type == ZConsoleWnd::SHORTCUT_Item ? AddItemShortcut(5, C.ID, 900) : AddShortcut(C.Type, 5, C.ID);
        ASSERT_EQ(Added, 1);
        Use(5);
        INT Frame = 0;
        while (!Model()->GetShortcutDelay(5)->bReady && Frame < 50) {
            Console->Tick(0.0995f);
            Frame++;
        }
        EXPECT_EQ(Frame, C.ReadyFrame);
    }
}

// A skill slot's cool-down on the test clock: the sweep's frames tinted while it runs, the
// end sound once, then the end frames, then nothing.
TEST_F(FShortcutModelTest, ASkillSlotShowsItsCoolDownOnTheClock) {
    UseBuiltTextures();
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 0, SkillSpark), 1);
    ZCShortcutItemWnd* Slot = MakeSlot(0, 100, 100);
    ASSERT_NE(Slot, nullptr);
    Console->SetSkillCoolTime(SkillSpark, 1, 3000, 3000);
    ZCCoolTimeIcon& Sweep = Model()->GetShortcutRecord(0)->GetCoolTime();
    auto Frame = [&](const char* Name) {
        INT Tinted = 0, Plain = 0, Sounds = 0;
        for (const FCanvasCall& C : Canvas()->Calls) {
            if (C.Name.ExactEquals(FString(TEXT("DrawTextureColor")))) Tinted++;
            if (C.Name.ExactEquals(FString(TEXT("DrawTexture"))) && C.Args(8).AsObject() &&
                FString(C.Args(8).AsObject()->GetName()).StartsWith(TEXT("CooltimeEnd")))
                Plain++;
        }
        for (INT i = 0; i < Engine->Client->Calls.Num(); i++)
            if (Engine->Client->Calls(i).InStr(TEXT("cooltime_end")) >= 0) Sounds++;
        Engine->Client->Calls.Empty();
        return std::string(Name) + " " + std::to_string(Tinted) + "/" + std::to_string(Plain) + "/" + std::to_string(Sounds);
    };
    const struct {
        DOUBLE Time;
        const char* Expected;  // sweep frames / end frames / end sounds
    } Steps[] = {{101.0, "1s 1/0/0"}, {102.9, "2.9s 1/0/0"}, {103.1, "3.1s 0/1/1"}, {103.3, "3.3s 0/1/0"}, {104.0, "4s 0/0/0"}};
    Engine->Client->Calls.Empty();
    for (const auto& S : Steps) {
        appSetTestClock(S.Time, nullptr);
        Paint();
        const std::string Name = std::string(S.Expected).substr(0, std::string(S.Expected).find(' '));
        EXPECT_EQ(Frame(Name.c_str()), S.Expected);
    }
    EXPECT_TRUE(Sweep.IsCoolTimeEnd());
    // A cool-down of another level, or one whose total is not above the remaining time,
    // starts nothing.
    Console->SetSkillCoolTime(SkillSpark, 2, 3000, 3000);
    Console->SetSkillCoolTime(SkillSpark, 1, 1000, 2000);
    EXPECT_FALSE(Sweep.IsSweeping());
}

// A skill that is cooling down in the skill book shows the same sweep at once on the hot bar.
TEST_F(FShortcutModelTest, ASkillAddedWhileItCoolsDownInTheBookTakesTheBooksSweep) {
    GIsUseXMLUI = 1;
    ZCMagicSkillWnd* Book = AddWnd(new ZCMagicSkillWnd(), -1, 20, 20, 256, 335);
    Root()->m_pTabSkillWnd = Book;
    ZItemInfo Skill;
    ZConsoleWnd::MakeSkillItemInfo(0, SkillSpark, 1, 0, Skill);
    Book->AddSkill(Skill);
    Console->SetSkillCoolTime(SkillSpark, 1, 10000, 4000);
    ASSERT_TRUE(Book->GetSkillCooltimeInfo(SkillSpark) && Book->GetSkillCooltimeInfo(SkillSpark)->IsSweeping());
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 7, SkillSpark), 1);
    const ZCCoolTimeIcon& Sweep = Model()->GetShortcutRecord(7)->GetCoolTime();
    EXPECT_TRUE(Sweep.IsSweeping());
    EXPECT_EQ(Sweep.GetFirstFrame(), Book->GetSkillCooltimeInfo(SkillSpark)->GetFirstFrame());
    EXPECT_DOUBLE_EQ(Sweep.GetStartTime(), Book->GetSkillCooltimeInfo(SkillSpark)->GetStartTime());
    // A skill the book has no sweep for starts idle.
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 8, SkillStone), 1);
    EXPECT_FALSE(Model()->GetShortcutRecord(8)->GetCoolTime().IsSweeping());
    Root()->m_pTabSkillWnd = nullptr;
    GIsUseXMLUI = 0;
}

// When the last slot of an item in automatic use loses it, the server is asked to stop the
// automatic use; while another slot still shows the item, nothing is asked.
TEST_F(FShortcutModelTest, AutomaticUseEndsWithTheLastSlotThatShowsTheItem) {
    const INT Shot = 1463;
    // Overwriting: only slots in use with automatic use on count as still showing it.
    ASSERT_EQ(AddItemShortcut(0, Shot, 900), 1);
    Q5ParamStack Switch(10);
    Switch.PushInt(Shot);
    Switch.PushInt(1);
    Console->OnExAutoSoulShot(&Switch);
    ASSERT_EQ(AddItemShortcut(1, Shot, 900), 1);
    // The second slot of the item takes over its automatic use.
    EXPECT_EQ(Model()->GetShortcutRecord(1)->IsAutoUse(), 1);
    TakeRequests();
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 0, 3), 1);
    EXPECT_EQ(TakeRequests(), "");
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 1, 3), 1);
    EXPECT_EQ(TakeRequests(), "NetAutoUseItem(1463, 0)");

    // Deleting: any other slot with the item counts, whatever its flags.
    ASSERT_EQ(AddItemShortcut(2, Shot, 900), 1);
    ASSERT_EQ(AddItemShortcut(3, Shot, 900), 1);
    TakeRequests();
    ASSERT_EQ(Model()->DeleteShortcutItem(2), 1);
    EXPECT_EQ(TakeRequests(), "NetShortCutDel(2)");
    ASSERT_EQ(Model()->DeleteShortcutItem(3), 1);
    EXPECT_EQ(TakeRequests(), "NetAutoUseItem(1463, 0) NetShortCutDel(3)");

    // An automatically usable item without the reuse delay never takes the switch over.
    ASSERT_EQ(AddItemShortcut(4, 6535, 901), 1);
    Q5ParamStack On(10);
    On.PushInt(6535);
    On.PushInt(1);
    Console->OnExAutoSoulShot(&On);
    ASSERT_EQ(AddItemShortcut(5, 6535, 901), 1);
    EXPECT_EQ(Model()->GetShortcutRecord(5)->IsAutoUse(), 0);
}

// The server's slot deletion empties the slot. A deletion asked for here goes only while the
// hot bar is not locked: a locked one keeps the shortcut, as the server does.
TEST_F(FShortcutModelTest, ASlotEmptiesOnlyWhenItsDeletionIsSent) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 4, 3), 1);
    SetLocked(1);
    TakeRequests();
    EXPECT_EQ(Model()->DeleteShortcutItem(4), 0);
    EXPECT_TRUE(Model()->IsShortcutUsed(4));
    EXPECT_EQ(TakeRequests(), "");
    // The server deleted it all the same: it goes.
    Console->ReceiveShortCutDelete(4);
    EXPECT_FALSE(Model()->IsShortcutUsed(4));
    SetLocked(0);
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 4, 3), 1);
    TakeRequests();
    Console->ReceiveShortCutDelete(4);
    EXPECT_FALSE(Model()->IsShortcutUsed(4));
    EXPECT_EQ(TakeRequests(), "NetShortCutDel(4)");
    // Only the lock keeps a slot: without a connection the deletion goes nowhere and the
    // slot empties all the same.
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 4, 3), 1);
    UQ5NetworkHandler* Connection = Engine->NetworkHandler;
    Engine->NetworkHandler = nullptr;
    EXPECT_EQ(Model()->DeleteShortcutItem(4), 1);
    EXPECT_FALSE(Model()->IsShortcutUsed(4));
    Engine->NetworkHandler = Connection;
}

// An item that left the inventory leaves the hot bar without a request; the scripts hear of
// the slot. The shortcut list, leaving the game and the skill list change the slots too.
TEST_F(FShortcutModelTest, TheConsolesEventsChangeTheSlots) {
    Listen(59);
    GIsUseXMLUI = 1;
    ASSERT_EQ(AddItemShortcut(6, 57, 900), 1);
    TakeHotBarEvents();
    TakeRequests();
    Console->UpdateShortCutItem(900);
    EXPECT_FALSE(Model()->IsShortcutUsed(6));
    EXPECT_EQ(TakeRequests(), "");
    EXPECT_EQ(TakeHotBarEvents(), std::vector<std::string>{"S:OnEvent(59,stack,6,0)"});
    GIsUseXMLUI = 0;

    // A skill's level and disabled flag follow the skill list.
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 9, SkillSpark, 1), 1);
    Q5ParamStack Skill(10);
    for (INT V : {0, 2, (INT)SkillSpark, 5}) Skill.PushInt(V);
    Console->SkillListPacket(&Skill);
    EXPECT_EQ(Console->GetShortcutItem(9)->Level, 2);
    EXPECT_TRUE(Model()->GetShortcutRecord(9)->IsDisabled());

    // A new list empties every slot; so does leaving the game state (the page stays).
    ASSERT_EQ(Console->SetShortcutPage(3), 1);
    Console->ReceiveShortCutList();
    EXPECT_FALSE(Model()->IsShortcutUsed(9));
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 10, 3), 1);
    Console->SetUIState(TEXT("GamingState"));
    Console->SetUIState(TEXT("LoginState"));
    EXPECT_FALSE(Model()->IsShortcutUsed(10));
    EXPECT_EQ(Console->GetShortcutPage(), 3);
}

// A macro on two slots: a change of the macro list reaches the lower slot only.
TEST_F(FShortcutModelTest, AMacroChangeReachesItsFirstSlotOnly) {
    SendMacros({MakeMacro(7, "Pull", {{1, 6, 2, 0, ""}}, 3)});
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Macro, 20, 7), 1);
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Macro, 40, 7), 1);
    EXPECT_TEXT_EQ(Console->GetShortcutItem(20)->Name, TEXT("Pull"));
    EXPECT_TEXT_EQ(Console->GetShortcutItem(20)->IconName, TEXT("Q5UI.MacroWnd.Macro_Icon4"));
    // Renamed, with another icon.
    SendMacros({MakeMacro(7, "Charge", {{1, 6, 2, 0, ""}}, 5)});
    EXPECT_TEXT_EQ(Console->GetShortcutItem(20)->Name, TEXT("Charge"));
    EXPECT_TEXT_EQ(Console->GetShortcutItem(20)->IconName, TEXT("Q5UI.MacroWnd.Macro_Icon6"));
    EXPECT_TEXT_EQ(Console->GetShortcutItem(40)->Name, TEXT("Pull"));
    // Deleted: the lower slot is asked to go and empties.
    TakeRequests();
    Console->ReceiveMacroListEvent(0, 0, ZMacroData(), 0, 7);
    EXPECT_EQ(TakeRequests(), "NetShortCutDel(20)");
    EXPECT_FALSE(Model()->IsShortcutUsed(20));
    EXPECT_TRUE(Model()->IsShortcutUsed(40));
}

// A macro slot without an icon name draws the first macro icon; any other slot without one
// the black texture.
TEST_F(FShortcutModelTest, SlotsWithoutAnIconNameTakeTheDefaultIcons) {
    UseBuiltTextures();
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Macro, 0, 99), 1);
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 1, 99), 1);
    ASSERT_NE(Console->GetShortcutItem(0)->GetIcon(), nullptr);
    EXPECT_EQ(Console->GetShortcutItem(0)->GetIcon(), ZCObject::LoadTexture(TEXT("Q5UI.MacroWnd.Macro_Icon1"), 0));
    EXPECT_EQ(Console->GetShortcutItem(1)->GetIcon(), ZCObject::LoadTexture(TEXT("Default.BlackTexture"), 0));
}
