// The commands key bindings run and the hot bar as the console keeps it: each command word's
// effect (requests, UI events, camera values, pages), the scripts' event for every other
// word, the records AddShortCutItem stores per shortcut type, and what using a slot sends.
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "ZConsoleShortcutViews.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "User.h"
#include "ZGaraDialogBox.h"
#include "ZOptionManager.h"
#include "ZShortcutManager.h"

namespace {

// There is one skill: id 7, level 3, named Quick Step, with an MP cost of 12 and its own icon. The
// record test expects exactly that name, icon and cost for a skill slot.
const TCHAR* const ShortcutTestSkills =
    TEXT("id\tlevel\tname\tsecond name\tdescription\toperate type\thp\tmp\tcast range\tvalue 27\tvalue 28\thidden time\ticon\t")
    TEXT("operate kind\toperate word flag\n")
    TEXT("7\t3\tQuick Step\t\tFaster.\tActive\t0\t12\t-1\t0\t0\t0\tIcon.skill_quick_step\t0\t0\n");

// The rows are 55, the confirmation message an item case uses, and 1283 and 1284, the on and off
// messages of the minimum-frame switch. Each row's text is "msg" followed by its id.
FString ShortcutTestMessages() {
    FString Rows = TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n");
    for (INT Id : {55, 1283, 1284}) Rows += FString::Printf(TEXT("%d\tmsg %d\tNone\tNone\t0\tFFFFFFFF\n"), Id, Id);
    return Rows;
}

}  // namespace

// The fixture makes a player controller the main viewport's actor and registers a recording script
// for UI events 7, 36 and 65. Its script hook copies the command event's stack into Scripts.
// TearDown removes the hook and the actor before destroying the controller, so the viewport never
// points at a destroyed actor.
class FConsoleShortcutsTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // This fixture uses the handler the base fixture already installed, rather than making its
        // own.
        Net = Engine->NetworkHandler;
        ASSERT_NE(Net, nullptr);
        GQ5GameData.Clear();
        GQ5GameData.ParseSkills(ShortcutTestSkills, TEXT("test"));
        GQ5GameData.ParseSystemMsgs(ShortcutTestMessages(), TEXT("test"));
        // The camera, target-cancel and target-name tests read and set this controller's fields.
        Controller = Cast<AYsmerePlayerController>(
            UObject::StaticConstructObject(AYsmerePlayerController::StaticClass(), UObject::GetTransientPackage()));
        ASSERT_NE(Controller, nullptr);
        Console->GetMainViewport()->Actor = Controller;
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        for (INT Id : {7, 36, 65}) Console->RegisterUIEvent(Id, Script);
        // The command event's stack, read while the script handles it.
        GScriptHook = [this](UUIScript*, const std::string& Event) {
            if (Event != "OnEvent") return;
            Q5ParamStack* Stack = Console->m_pXMLUIManager->GetParamStack()->GetParamStack();
            // Only stacks whose cell 0 is a string are recorded. That is the command event's
            // shape: the command text followed by two ints.
            if (!Stack || Stack->GetKind(0) != PK_String) return;
            const INT Read = Stack->GetReadIndex();
            Stack->SetReadIndex(0);
            std::string Line = ToUtf8(Stack->TopString());
            // The two Top calls give consecutive values, nParam1 and then nParam2, as the expected
            // "|4|9" of the OpenSesame case shows.
            Line += "|" + std::to_string(Stack->Top());
            Line += "|" + std::to_string(Stack->Top());
            Scripts.push_back(Line);
            // Putting the read index back leaves the script's own reading where it was before the
            // hook looked.
            Stack->SetReadIndex(Read);
        };
        Net->ClearRequests();
        EventLog().clear();
    }
    void TearDown() override {
        GScriptHook = nullptr;
        Console->GetMainViewport()->Actor = nullptr;
        Controller->ConditionalDestroy();
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> Out;
        // Each take clears the log afterwards, so the next take sees only requests made since.
        for (const FNetRequest& R : Net->Requests) Out.push_back(ToUtf8(R.Describe()));
        Net->ClearRequests();
        return Out;
    }
    // The other UI events the scripts heard (7 is read into Scripts).
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> Out;
        // Lines are kept only if they start with "S:" and are not event 7's lines, which the hook
        // records into Scripts instead. A rfind at position 0 works as a prefix test.
        for (const std::string& L : EventLog())
            if (L.rfind("S:", 0) == 0 && L.rfind("S:OnEvent(7,", 0) != 0) Out.push_back(L);
        EventLog().clear();
        return Out;
    }
    INT Run(const TCHAR* Command, const TCHAR* State = TEXT("")) {
        FShortcutCommand Binding;
        // The state name is normalized the same way the shortcut manager stores it. An empty state
        // makes a binding that runs in every state.
        Binding.State = ZCShortcutManager::NormalizeStateName(State);
        Binding.Command = Command;
        return Console->ExecuteShortcutCommand(Binding);
    }
    // Registers a skill in a slot through the server's event.
    void AddSkill(INT Slot, INT SkillID) {
        Q5ParamStack Stack(10);
        // The values are type 2 (a skill), the slot, the skill id, level 3 and two zeros. This is
        // the same shape as the skill rows of the record table.
        for (INT V : {2, Slot, SkillID, 3, 0, 0}) Stack.PushInt(V);
        ASSERT_EQ(Console->AddShortCutItem(&Stack), 1);
    }

    UQ5NetworkHandler* Net = nullptr;
    AYsmerePlayerController* Controller = nullptr;
    UUIScript* Script = nullptr;
    std::vector<std::string> Scripts;
};

// Every row starts on page 1 with skills in slots 11 (page 0's last), 12 and 14.
TEST_F(FConsoleShortcutsTest, EachCommandWordHasItsEffect) {
    struct FCase {
        const char* Why;
        const TCHAR* Command;
        const TCHAR* State;       // the binding's state ("" every state)
        INT Result;
        std::vector<std::string> Requests;
        std::vector<std::string> ToScripts;  // "text|nParam1|nParam2" of UI event 7
        INT Page;                 // the page afterwards
    } Cases[] = {
        {"a position on the current page", TEXT("UseShortcutItem Num=2"), TEXT(""), 1, {"NetUseSkill(7, 0, 0)"}, {}, 1},
        {"the word in any case", TEXT("useshortcutitem Num=0"), TEXT(""), 1, {"NetUseSkill(7, 0, 0)"}, {}, 1},
        {"no position uses nothing (not the page before's last slot)", TEXT("UseShortcutItem"), TEXT(""), 1, {}, {}, 1},
        {"a negative position uses nothing", TEXT("UseShortcutItem Num=-1"), TEXT(""), 1, {}, {}, 1},
        {"an empty slot sends nothing", TEXT("UseShortcutItem Num=5"), TEXT(""), 1, {}, {}, 1},
        {"a position past every slot uses nothing (the page is not added to it)", TEXT("UseShortcutItem Num=2147483647"),
         TEXT(""), 1, {}, {}, 1},
        {"page 10 is no page", TEXT("SetShortcutPage Num=10"), TEXT(""), 1, {}, {}, 1},
        {"a missing page changes nothing", TEXT("SetShortcutPage"), TEXT(""), 1, {}, {}, 1},
        {"page 9 is the last page", TEXT("SetShortcutPage Num=9"), TEXT(""), 1, {}, {}, 9},
        {"target cancel", TEXT("TargetCancel"), TEXT(""), 1, {"NetTargetCancel(0)"}, {}, 1},
        {"the minimap request carries an empty stack", TEXT("RequestOpenMinimap"), TEXT(""), 1, {"NetOpenMinimap()"}, {},
         1},
        {"a binding of another state does nothing and counts as handled", TEXT("TargetCancel"), TEXT("LoginState"), 1, {},
         {}, 1},
        {"a binding of the current state runs", TEXT("TargetCancel"), TEXT("Gaming"), 1, {"NetTargetCancel(0)"}, {}, 1},
        {"any other word goes to the scripts with its parameters", TEXT("OpenSesame nParam1=4 nParam2=9"), TEXT(""), 1, {},
         {"OpenSesame nParam1=4 nParam2=9|4|9"}, 1},
        {"missing parameters are -1", TEXT("ShowHelp"), TEXT(""), 1, {}, {"ShowHelp|-1|-1"}, 1},
        {"camera speed goes on to the scripts", TEXT("CameraSpeed SPEED=2"), TEXT(""), 1, {}, {"CameraSpeed SPEED=2|-1|-1"},
         1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        // Entering the state first: leaving it (also for itself) empties the hot bar.
        Console->SetUIState(TEXT("GamingState"));
        // Slot 11 is page 0's last, so a page holds 12 slots. On page 1, Num=2 uses slot 14 and
        // Num=0 uses slot 12; both hold skill 7. Num=5 points at slot 17, which is empty. Page 9
        // being the last page gives 120 slots in all.
        Console->ClearShortcutItems();
        ASSERT_EQ(Console->SetShortcutPage(0), 1);
        AddSkill(11, 7);
        AddSkill(12, 7);
        AddSkill(14, 7);
        ASSERT_EQ(Console->SetShortcutPage(1), 1);
        Net->ClearRequests();
        Scripts.clear();

        // Every command in the table, including a word nobody handles and a binding of another
        // state, answers 1.
        EXPECT_EQ(Run(C.Command, C.State), C.Result);
        EXPECT_EQ(TakeRequests(), C.Requests);
        EXPECT_EQ(Scripts, C.ToScripts);
        EXPECT_EQ(Console->GetShortcutPage(), C.Page);
    }
}

TEST_F(FConsoleShortcutsTest, CameraCommandsStepTheControllersValues) {
    struct FCase {
        const char* Why;
        const TCHAR* Command;
        FLOAT Start;
        // Perspective SPEED=2 takes 1 to 3 on all three values. SPEED=-1 takes 1 to 0, which is
        // then set to 5. With no SPEED, 2 steps to 3.
        FLOAT Expect;       // each of the three perspective values afterwards
        // CameraSpeed SPEED=2 takes the speed from 1 to 3 and leaves the perspective values alone.
        // With no SPEED, the step is 0.
        FLOAT ExpectSpeed;  // the camera speed afterwards (starting at 1)
    } Cases[] = {
        {"perspective adds its speed", TEXT("Perspective SPEED=2"), 1.f, 3.f, 1.f},
        {"a value that reaches 0 rests at 5", TEXT("Perspective SPEED=-1"), 1.f, 5.f, 1.f},
        {"perspective's default speed is 1", TEXT("Perspective"), 2.f, 3.f, 1.f},
        {"camera speed adds to the speed only", TEXT("CameraSpeed SPEED=2"), 1.f, 1.f, 3.f},
        {"camera speed's default is 0", TEXT("CameraSpeed"), 1.f, 1.f, 1.f},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        // All three perspective values start equal, so one expected value checks each of them.
        Controller->CameraDistance = Controller->CameraHeight = Controller->CameraPitch = C.Start;
        Controller->CameraSpeed = 1.f;
        EXPECT_EQ(Run(C.Command), 1);
        EXPECT_FLOAT_EQ(Controller->CameraDistance, C.Expect);
        EXPECT_FLOAT_EQ(Controller->CameraHeight, C.Expect);
        EXPECT_FLOAT_EQ(Controller->CameraPitch, C.Expect);
        EXPECT_FLOAT_EQ(Controller->CameraSpeed, C.ExpectSpeed);
    }
}

TEST_F(FConsoleShortcutsTest, TheTargetNameCommandSwitchesTheCanvasDisplayBackAndForth) {
    UCanvas* Canvas = Console->GetMainViewport()->Canvas;
    ASSERT_NE(Canvas, nullptr);
    const UBOOL bStart = Canvas->bShowTargetName;
    // Two runs check both directions and end on the starting value, so the canvas is left as it
    // was found.
    for (UBOOL bExpect : {(UBOOL)!bStart, bStart}) {
        EXPECT_EQ(Run(TEXT("BroadcastToggleTargetName")), 1);
        EXPECT_EQ(Canvas->bShowTargetName, bExpect);
    }
}

TEST_F(FConsoleShortcutsTest, TargetCancelSendsNothingWhileTheControllerBlocksIt) {
    // With the block set, the command still answers 1 but sends no request.
    Controller->bTargetCancelBlocked = 1;
    EXPECT_EQ(Run(TEXT("TargetCancel")), 1);
    EXPECT_TRUE(TakeRequests().empty());
}

// The minimum-frame switch flips the option, tells the player which way (1283 on, 1284 off)
// and raises UI event 36.
TEST_F(FConsoleShortcutsTest, ApplyMinFrameFlipsTheOptionAndSaysWhichWay) {
    ZCOptionManager* Options = Console->GetOptionManager();
    ASSERT_NE(Options, nullptr);
    Options->SetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), 0);
    for (UBOOL bExpectOn : {1, 0}) {
        Console->m_SystemMessageLines.Empty();
        EXPECT_EQ(Run(TEXT("ApplyMinFrame")), 1);
        // The value starts at 2, neither on nor off, so the check proves GetOptionBool wrote a
        // value.
        UBOOL bOn = 2;
        ASSERT_TRUE(Options->GetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), bOn));
        EXPECT_EQ(bOn, bExpectOn);
        ASSERT_EQ(Console->m_SystemMessageLines.Num(), 1);
        EXPECT_TEXT_EQ(Console->m_SystemMessageLines(0), bExpectOn ? TEXT("msg 1283") : TEXT("msg 1284"));
        const std::vector<std::string> Events = TakeEvents();
        // A plain event reaches both of the scripts' handlers.
        EXPECT_EQ(Events, (std::vector<std::string>{"S:OnEvent(36,stack,0,0)", "S:OnEventWithStr(36,)"}));
    }
}

TEST_F(FConsoleShortcutsTest, ShowShortcutWndRaisesItsEventWithAnEmptyText) {
    EXPECT_EQ(Run(TEXT("ShowShortcutWnd")), 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"S:OnEventWithStr(65,)"}));
    EXPECT_TRUE(Scripts.empty());
}

// Hiding every window takes the in-game root out of its state; the second press, or the
// finishing command, brings it back.
TEST_F(FConsoleShortcutsTest, HideAllWindowTogglesTheInGameRootsState) {
    // The root is installed as the console's in-game window. HideAllWindow flips its state on each
    // press: 0, then 1, then 0. FinishHideAllWindow brings it back to 1 and leaves it at 1 when
    // run again.
    ZCHNTestWnd* Root = NewTopWnd(TEXT("Root"), 0, 0, 100, 100, ZWS_SHOW);
    ASSERT_NE(Root, nullptr);
    Console->m_pConsole = Root;
    struct FCase {
        const TCHAR* Command;
        INT InState;
    } Cases[] = {{TEXT("HideAllWindow"), 0}, {TEXT("HideAllWindow"), 1}, {TEXT("HideAllWindow"), 0},
                 {TEXT("FinishHideAllWindow"), 1}, {TEXT("FinishHideAllWindow"), 1}};
    for (const FCase& C : Cases) {
        EXPECT_EQ(Run(C.Command), 1);
        EXPECT_EQ(Root->IsCurrentState(), C.InState) << ToUtf8(C.Command);
    }
    // The pointer is cleared so the console does not keep the test window after the test.
    Console->m_pConsole = nullptr;
}

// Tab opens the inventory only in a running game, and goes to a window with a tab order
// first (the command declines the key, so the windows get it).
TEST_F(FConsoleShortcutsTest, TabShowInventoryDeclinesTheKeyForAWindowWithATabOrder) {
    ZCHNTestWnd* First = NewTopWnd(TEXT("First"), 0, 0, 50, 50, ZWS_SHOW);
    ZCHNTestWnd* Second = NewTopWnd(TEXT("Second"), 60, 0, 50, 50, ZWS_SHOW);
    ASSERT_TRUE(First && Second);
    // Only First has a tab order, pointing to Second. Focusing First in state 5 makes the command
    // answer 0. Focusing Second in state 5 gives 1, and state 4 gives 1 even with First focused.
    First->SetTabOrder(Second->GetHandle(), nullptr);
    struct FCase {
        INT ConsoleState;
        ZCHNTestWnd* Focused;
        INT Result;
    } Cases[] = {{5, First, 0}, {5, Second, 1}, {4, First, 1}};
    for (const FCase& C : Cases) {
        C.Focused->SetFocus();
        Console->SetState(C.ConsoleState);
        EXPECT_EQ(Run(TEXT("TabShowInventoryWindow")), C.Result) << C.ConsoleState << ToUtf8(C.Focused->GetWindowName());
    }
}

// One table per shortcut type: the stack the server's event carries and the record the slot
// keeps.
TEST_F(FConsoleShortcutsTest, AddShortCutItemStoresTheRecordOfEachType) {
    struct FCase {
        const char* Why;
        std::vector<INT> Stack;
        INT Result;
        // For the action, macro and recipe rows, the fourth stack value becomes Last, and Level
        // and Flag are -1. For a recipe, the third value becomes ServerID and ClassID stays 0. An
        // item whose owner is unknown answers with that owner, 3, and stores nothing.
        INT Type, Slot, ClassID, ServerID, Level, Flag, Last, MpCost;
        const TCHAR* Name;
        const TCHAR* Icon;
    } Cases[] = {
        {"a skill takes its name, icon and MP cost from the game data", {2, 13, 7, 3, 5, 1}, 1, 2, 13, 7, 0, 3, 1, 1, 12,
         TEXT("Quick Step"), TEXT("Icon.skill_quick_step")},
        {"a skill without game data keeps its ids", {2, 0, 99, 1, 0, 0}, 1, 2, 0, 99, 0, 1, 0, 0, 0, TEXT(""), TEXT("")},
        {"an action", {3, 119, 40, 6}, 1, 3, 119, 40, 0, -1, -1, 6, 0, TEXT(""), TEXT("")},
        {"a macro", {4, 30, 2, 0}, 1, 4, 30, 2, 0, -1, -1, 0, 0, TEXT(""), TEXT("")},
        {"a recipe keeps its index as the server id", {5, 31, 17, 4}, 1, 5, 31, 0, 17, -1, -1, 4, 0, TEXT(""), TEXT("")},
        {"a slot past the last is refused", {3, 120, 40, 6}, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
        {"a negative slot is refused", {3, -1, 40, 6}, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
        {"an item of an inventory this interface has not is not found", {1, 12, 5001, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         nullptr, nullptr},
        {"an item of an unknown owner gives the owner back", {1, 12, 5001, 3}, 3, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
        {"an unknown type does nothing", {6, 12, 1, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
        {"a short stack is refused", {2, 14, 7}, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr},
    };
    // Slots run from 0 to 119: 120 and -1 are refused. A stack of only three values is refused
    // too.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Console->ClearShortcutItems();
        Q5ParamStack Stack(10);
        for (INT V : C.Stack) Stack.PushInt(V);
        EXPECT_EQ(Console->AddShortCutItem(&Stack), C.Result);
        if (!C.Name) {
            // In refused cases, every slot is checked to show that nothing was stored anywhere.
            for (INT Slot = 0; Slot < ZConsoleWnd::SHORTCUT_SLOTS; Slot++)
                EXPECT_FALSE(Console->m_pShortcutItemManager->IsShortcutUsed(Slot)) << Slot;
            continue;
        }
        const ZCItem* Info = Console->GetShortcutItem(C.Slot);
        ASSERT_NE(Info, nullptr);
        EXPECT_EQ(Info->EtcItemType, C.Type);
        EXPECT_EQ(Info->Reserved, C.Slot);
        EXPECT_EQ(Info->ClassID, C.ClassID);
        EXPECT_EQ(Info->ServerID, C.ServerID);
        EXPECT_EQ(Info->Level, C.Level);
        EXPECT_EQ(Info->ItemValue2, C.Flag);
        EXPECT_EQ(Info->ItemValue18, C.Last);
        EXPECT_EQ(Info->ItemValue11, C.MpCost);
        EXPECT_TEXT_EQ(Info->Name, C.Name);
        EXPECT_TEXT_EQ(Info->IconName, C.Icon);
    }
}

// What using a shortcut record sends: an item with a confirmation message asks first.
TEST_F(FConsoleShortcutsTest, UsingAShortcutSendsItsRequestOrAsksFirst) {
    struct FCase {
        const char* Why;
        // Owner is ItemValue1: 1 sends an inventory use and 2 sends a pet's use. A nonzero Confirm
        // names a system message; message 55 opens the first dialog instead of sending anything.
        INT Type, Owner, Confirm;
        UBOOL bPK;
        std::vector<std::string> Requests;
        UBOOL bAsks;
    } Cases[] = {
        {"an inventory item", 1, 1, 0, 0, {"NetUseItem(5001, 0)"}, 0},
        {"a pet's item", 1, 2, 0, 0, {"NetPetUseItem(5001)"}, 0},
        {"an item with a confirmation asks and sends nothing", 1, 1, 55, 0, {}, 1},
        {"a skill carries the PK switch", 2, 0, 0, 1, {"NetUseSkill(7, 1, 0)"}, 0},
        {"a recipe asks for its making information", 5, 0, 0, 0, {"NetRecipeMakeInfo(5001)"}, 0},
        {"an unknown type sends nothing", 9, 0, 0, 0, {}, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZItemInfo Info;
        Info.EtcItemType = C.Type;
        Info.ItemValue1 = C.Owner;
        Info.ConfirmMessage = C.Confirm;
        Info.ServerID = 5001;
        Info.ClassID = 7;
        ZCItem Record(Info);
        if (C.bPK) Console->EnablePKMode();
        Console->UseShortcutItem(&Record, 0, 0);
        // PK mode is turned off after each case, so only the case that asks for it carries the
        // switch.
        Console->DisablePKMode();
        EXPECT_EQ(TakeRequests(), C.Requests);
        const UBOOL bAsked = Console->m_pGaraDialogBox1 && Console->m_pGaraDialogBox1->IsShowWindow();
        EXPECT_EQ(bAsked, C.bAsks);
        // The dialog is hidden so the next case starts with it closed and its own check is
        // meaningful.
        if (bAsked) Console->m_pGaraDialogBox1->HideWindow();
    }
}

// The joypad uses a position of the current page.
TEST_F(FConsoleShortcutsTest, TheJoypadUsesAPositionOfTheCurrentPage) {
    // With 12 slots a page, slot 26 is position 2 on page 2. Position 1 is slot 25, which is
    // empty, so nothing is sent.
    AddSkill(26, 7);
    ASSERT_EQ(Console->SetShortcutPage(2), 1);
    EXPECT_EQ(Console->UseJoyPadShortcut(1), 0);  // a skill answers 0 once sent
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{}));
    Console->UseJoyPadShortcut(2);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetUseSkill(7, 0, 0)"}));
    // A position past every slot uses nothing; the page is not added to it.
    EXPECT_EQ(Console->UseJoyPadShortcut(INT_MAX), 0);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{}));
}

// While a whole stack moves its tooltip shows the count that moves; the item gets its own
// tooltip back when the move ends, and a move that ends without an item restores nothing.
TEST_F(FConsoleShortcutsTest, TheMovedStacksTooltipComesBackWhenTheMoveEnds) {
    // The test owns this item and destroys it at the end.
    ZCItem* Item = new ZCItem();
    Item->Tooltip.SetTextTooltipInfo(TEXT("Arrows"), TOOLTIP_DEFAULT);
    // Starting the move keeps the "Arrows" tooltip. Ending it puts that tooltip back over the
    // count of "20" the item showed while moving.
    Console->SetMoveAllItemState(1, Item);
    Item->Tooltip.SetTextTooltipInfo(TEXT("20"), TOOLTIP_DEFAULT);  // what the item shows while moving
    Console->SetMoveAllItemState(0, nullptr);
    EXPECT_TEXT_EQ(Item->Tooltip.Title, TEXT("Arrows"));
    ZCItem* Out = Item;
    // After the move ends, the state reads 0 and the out pointer is set to null, even though it
    // held the item before the call.
    EXPECT_EQ(Console->GetMoveAllItemState(&Out), 0);
    EXPECT_EQ(Out, nullptr);
    Item->Tooltip.SetTextTooltipInfo(TEXT("Bolts"), TOOLTIP_DEFAULT);
    // With no move in progress, ending again leaves the tooltip as it is now ("Bolts").
    Console->SetMoveAllItemState(0, nullptr);
    EXPECT_TEXT_EQ(Item->Tooltip.Title, TEXT("Bolts"));
    Item->ConditionalDestroy();
}
