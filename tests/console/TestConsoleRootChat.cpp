// The in-game root window's chat routing and balloons: where a line goes by chat type, the
// balloon text's bound, one record a speaker with its time restarted, no balloon over a
// private store, expiry on the balloon clock, the system lines, and the root's private
// messages (leaving the game; the move message only from the module's own dispatch).
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZItem.h"
#include "ZOptionManager.h"
#include "ZConsole.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

class FConsoleRootChatTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        ASSERT_NE(Root(), nullptr);
    }
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // A character with a pawn (the engine draws its balloon).
    User* AddSpeaker(INT ID, const TCHAR* Name, INT StoreState = PSS_None) {
        User Info;
        Info.ID = ID;
        Info.Name = Name;
        Info.PrivateStoreState = StoreState;
        Info.Pawn = &PawnStandIn;
        return Net->AddUser(Info);
    }
    // One tick of the balloon clock, as the console's timer list delivers it.
    void Tick(INT Count = 1) {
        for (INT i = 0; i < Count; i++) Root()->WindowProc(WM_TIMER, CONSOLE_BALLOON_TIMER_ID, 0);
    }
    // The balloon records as "id:text@stamp" joined by spaces.
    std::string Balloons() const {
        std::string Out;
        for (const ZCChatMsgInfo& B : Root()->GetChatBalloons())
            Out += (Out.empty() ? "" : " ") + std::to_string(B.GetCreatureID()) + ":" + ToUtf8(B.GetMsg()) + "@" +
                   std::to_string(B.GetTimeStamp());
        return Out;
    }
    std::string LastLine() const {
        if (!Console->m_ChatLines.Num()) return "none";
        const ZConsoleWnd::FConsoleChatLine& L = Console->m_ChatLines.Last();
        return ToUtf8(L.Line) + "|" + std::to_string(L.ChatType);
    }
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    INT CountLog(const char* Part) const {
        return CountLogLinesHolding(Part);
    }
    UQ5NetworkHandler* Net = nullptr;
    int PawnStandIn = 0;
};

// Where a line goes by chat type, and whether its speaker gets a balloon. The petition
// windows, the command channel and the scripts' event are not the chat window's.
TEST_F(FConsoleRootChatTest, LinesRoutedByTypeAndPetitionLinesSetNoBalloon) {
    const struct {
        INT Type;
        const char* Line;   // the chat window's last line, "none" when it got none
        bool bBalloon;
    } Cases[] = {
        {0, "Aria: Hail|0", true},   {1, "Aria: Hail|1", true},  {5, "Aria: Hail|5", true},
        {18, "Hail|18", true},       // the message alone, still a balloon
        {6, "none", false},          {7, "none", false},         // petition lines
        {14, "none", true},          // to the scripts as UI event 50
        {15, "none", true},          {16, "none", true},         // command channel
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Type);
        Console->m_ChatLines.Empty();
        User* Aria = AddSpeaker(55, TEXT("Aria"));
        const std::string Stamp = std::to_string(Root()->GetSecondCount());
        Root()->AddChatMessage(55, TEXT("Aria"), TEXT("Hail"), 0xFFDCDCDC, C.Type);
        EXPECT_EQ(LastLine(), C.Line);
        EXPECT_EQ(Aria->ChatBalloonText.Len() > 0, C.bBalloon);
        EXPECT_EQ(Balloons(), C.bBalloon ? "55:Hail@" + Stamp : "");
        Tick(6);  // the record goes before the next case
        EXPECT_EQ(Balloons(), "");
    }
}

// The balloon shows up to 18 characters whole, else 18 and "..." (never half a surrogate
// pair); the speaker's record holds its own copy and counts the change once.
TEST_F(FConsoleRootChatTest, BalloonTextIsBoundedAndCopiedIntoTheSpeakersRecord) {
    const FString Pair = FString(TEXT("\xD83D\xDE00"));  // one character in two units
    const struct {
        FString Message;
        FString Balloon;
    } Cases[] = {
        {TEXT("abcdefghijklmnopqr"), TEXT("abcdefghijklmnopqr")},          // 18: whole
        {TEXT("abcdefghijklmnopqrs"), TEXT("abcdefghijklmnopqr...")},      // 19: cut
        {TEXT(""), TEXT("")},
        {FString(TEXT("abcdefghijklmnopq")) + Pair + TEXT("xyz"), TEXT("abcdefghijklmnopq...")},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Message));
        EXPECT_TRUE(ZCConsole::MakeBalloonText(*C.Message).ExactEquals(C.Balloon));
        EXPECT_LE(ZCConsole::MakeBalloonText(*C.Message).Len() + 1, (INT)CONSOLE_BALLOON_UNITS);
    }

    User* Aria = AddSpeaker(55, TEXT("Aria"));
    {
        FString Message = TEXT("abcdefghijklmnopqrs");
        Root()->AddChatMessage(55, TEXT("Aria"), *Message, 0xFFDCDCDC, 0);
        Message = TEXT("overwritten");  // the caller's text goes; the balloon stays
    }
    EXPECT_TEXT_EQ(*Aria->ChatBalloonText, TEXT("abcdefghijklmnopqr..."));
    EXPECT_EQ(Aria->ChatBalloonChanges, 1);
}

// A second message restarts the time and replaces the text of the one record; the balloon
// goes 5 to 6 seconds after the second message, and the pawn's balloon with it.
TEST_F(FConsoleRootChatTest, SecondMessageRestartsTheTimeAndExpiryClearsThePawn) {
    User* Aria = AddSpeaker(55, TEXT("Aria"));
    Root()->AddChatMessage(55, TEXT("Aria"), TEXT("first"), 0xFFDCDCDC, 0);
    Tick(3);
    Root()->AddChatMessage(55, TEXT("Aria"), TEXT("second"), 0xFFDCDCDC, 0);
    EXPECT_EQ(Balloons(), "55:second@3");
    EXPECT_TEXT_EQ(*Aria->ChatBalloonText, TEXT("second"));
    EXPECT_EQ(Aria->ChatBalloonChanges, 1);  // set once; replacing the text is no change

    Tick(5);  // clock 8: 3 + 5 is not below 8
    EXPECT_EQ(Balloons(), "55:second@3");
    Tick();   // clock 9
    EXPECT_EQ(Balloons(), "");
    EXPECT_TEXT_EQ(*Aria->ChatBalloonText, TEXT(""));
    EXPECT_EQ(Aria->ChatBalloonChanges, 2);
}

// Records of several speakers expire each on its own time; a speaker the engine does not
// know keeps a record without a pawn, and the other records stay in place around removals.
TEST_F(FConsoleRootChatTest, SpeakersExpireEachOnItsOwnTime) {
    AddSpeaker(1, TEXT("One"));
    Root()->AddChatMessage(1, TEXT("One"), TEXT("a"), 0, 0);
    Root()->AddChatMessage(2, TEXT("Ghost"), TEXT("b"), 0, 0);  // no record in the engine
    Tick(2);
    Root()->AddChatMessage(3, TEXT("Three"), TEXT("c"), 0, 0);
    Tick(4);  // clock 6: the first two go (0 + 5 < 6), the third stays
    EXPECT_EQ(Balloons(), "3:c@2");
    Tick(2);
    EXPECT_EQ(Balloons(), "");
}

// The speaker who runs a private store speaks without a balloon (its store sign stays);
// the line still reaches the chat window.
TEST_F(FConsoleRootChatTest, PrivateStoreSpeakerHasNoBalloon) {
    User* Seller = AddSpeaker(77, TEXT("Seller"), PSS_Sell);
    Root()->AddChatMessage(77, TEXT("Seller"), TEXT("Cheap arrows"), 0xFFDCDCDC, 0);
    EXPECT_EQ(LastLine(), "Seller: Cheap arrows|0");
    EXPECT_EQ(Balloons(), "");
    EXPECT_TEXT_EQ(*Seller->ChatBalloonText, TEXT(""));
    EXPECT_EQ(Seller->ChatBalloonChanges, 0);
}

// The line is built in the 1024-unit buffer: a longer one is cut, never overrun.
TEST_F(FConsoleRootChatTest, LongLineIsCutToTheLineBuffer) {
    FString Long;
    for (INT i = 0; i < 2000; i++) Long += TEXT("x");
    Root()->AddChatMessage(55, TEXT("Aria"), *Long, 0, 0);
    ASSERT_EQ(Console->m_ChatLines.Num(), 1);
    EXPECT_EQ(Console->m_ChatLines[0].Line.Len(), ZConsoleWnd::CHAT_LINE_UNITS - 1);
    EXPECT_EQ(Balloons(), "55:xxxxxxxxxxxxxxxxxx...@0");
}

// NPC speech reaches the root's routing in the game, with its balloon.
TEST_F(FConsoleRootChatTest, NpcSpeechGoesThroughTheRootsRouting) {
    GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n"), TEXT("root chat test"));
    Q5ParamStack Stack;
    Stack.PushBack(55);
    Stack.PushBack(0);
    Stack.PushBack(1007001);
    Stack.PushBack(TEXT("Hail"));
    EXPECT_EQ(Console->NpcSay(&Stack), 1);
    EXPECT_EQ(LastLine(), "Warden Ilsa: Hail|0");
    EXPECT_EQ(Balloons(), "55:Hail@0");
}

// System lines are type 5 with no speaker; an empty or missing text adds nothing.
TEST_F(FConsoleRootChatTest, SystemLinesAndSystemMessages) {
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n12\tYou feel rested.\t\t\t0\tFFFFFFFF\n"),
                                TEXT("root chat test"));
    Root()->AddSystemChatMessage(nullptr, 0, 0);
    Root()->AddSystemChatMessage(TEXT(""), 0, 0);
    Root()->AddSystemMessageToChat(13, 0);  // no such message
    EXPECT_EQ(Console->m_ChatLines.Num(), 0);
    Root()->AddSystemChatMessage(TEXT("Loc: 1, 2, 3"), 0, 0xFFFFFF00);
    EXPECT_EQ(LastLine(), "Loc: 1, 2, 3|5");
    Root()->AddSystemMessageToChat(12, 0xFFFFFFFF);
    EXPECT_EQ(LastLine(), "You feel rested.|5");
    EXPECT_EQ(Balloons(), "");
}

// Control 4098's notification leaves the game; the move message with its pointer is taken
// from the module's own dispatch and refused, with a log line, from the message queue.
TEST_F(FConsoleRootChatTest, PrivateMessages) {
    Net->PlayerObjectID = 9;
    appClearLogHistory();
    EXPECT_EQ(Root()->WindowProc(CONSOLE_MSG_ControlNotify, 4097, 0), 0);
    EXPECT_EQ(CountLog("appRequestExit"), 0);
    EXPECT_EQ(Root()->WindowProc(CONSOLE_MSG_ControlNotify, CONSOLE_CTRL_LeaveGame, 0), 1);
    EXPECT_EQ(CountLog("appRequestExit(0)"), 1);

    FVector Outside(1.f, 2.f, 3.f);
    EXPECT_EQ(Root()->WindowProc(CONSOLE_MSG_MoveToPosition, (WPARAM)&Outside, 0), 0);
    EXPECT_EQ(Root()->WindowProc(CONSOLE_MSG_MoveToPosition, 0, 0), 0);
    EXPECT_EQ(CountLog("move message refused"), 2);
    EXPECT_EQ(Requests(), "");

    EXPECT_EQ(Root()->MoveToPosition(FVector(10.f, 20.5f, -3.f)), 1);
    EXPECT_EQ(Net->CountRequests(TEXT("NetMoveToLocation")), 1);
    const FNetRequest* Move = Net->FindLastRequest(TEXT("NetMoveToLocation"));
    ASSERT_NE(Move, nullptr);
    EXPECT_EQ(Move->GetInt(0), 9);
    EXPECT_EQ(Move->GetInt(1), 3);
    EXPECT_FLOAT_EQ(Move->GetFloat(2), 10.f);
    EXPECT_FLOAT_EQ(Move->GetFloat(3), 20.5f);
    EXPECT_FLOAT_EQ(Move->GetFloat(4), -3.f);
    // The dispatch is over: the same pointer from outside is refused again.
    FVector After(1.f, 1.f, 1.f);
    EXPECT_EQ(Root()->WindowProc(CONSOLE_MSG_MoveToPosition, (WPARAM)&After, 0), 0);
}

// A page with form controls, as the page viewers offer them to the root window.
class FRootChatTestPage : public ZCHNTestWnd, public ZConsolePageSource {
public:
    const TCHAR* GetFormValue(const TCHAR* ControlName) override {
        for (const auto& Pair : Values)
            if (FString(ControlName).ExactEquals(Pair.first)) return *Pair.second;
        return nullptr;
    }
    UBOOL IsTutorialPage() const override { return bTutorial; }
    std::vector<std::pair<FString, FString>> Values;
    UBOOL bTutorial = 0;
};

// "Link" asks for the linked page (the tutorial's request from a tutorial page); no token
// means taken without a request; other commands are not the root's.
TEST_F(FConsoleRootChatTest, LinkCommands) {
    std::unique_ptr<FRootChatTestPage> Page(new FRootChatTestPage());
    EXPECT_EQ(Root()->ExecuteLinkCommand(TEXT("Link bbs_read 12"), Page.get()), 1);
    EXPECT_EQ(Root()->ExecuteLinkCommand(TEXT("Link"), Page.get()), 1);
    EXPECT_EQ(Root()->ExecuteLinkCommand(TEXT("Link npc_1.htm"), nullptr), 1);
    Page->bTutorial = 1;
    EXPECT_EQ(Root()->ExecuteLinkCommand(TEXT("Link tut_2"), Page.get()), 1);
    EXPECT_EQ(Root()->ExecuteLinkCommand(TEXT("Bypass x"), Page.get()), 0);
    EXPECT_EQ(Root()->ExecuteLinkCommand(nullptr, Page.get()), 0);
    EXPECT_EQ(Requests(), "NetLinkHtml(\"bbs_read\") NetLinkHtml(\"npc_1.htm\") NetTutorialLink(\"tut_2\")");
}

// "Write" posts to the board: type, two tokens, the first control's value, then the fifth
// and sixth cells by type (the sixth left out when no token follows). A missing token, page
// or form value sends nothing.
TEST_F(FConsoleRootChatTest, WriteCommandsByType) {
    std::unique_ptr<FRootChatTestPage> Page(new FRootChatTestPage());
    Page->Values = {{TEXT("Title"), TEXT("Hello")}, {TEXT("Body"), TEXT("Text")}, {TEXT("Extra"), TEXT("More")}};
    const struct {
        const TCHAR* Command;
        INT Result;
        const char* Sent;  // "" when nothing is sent
    } Cases[] = {
        {TEXT("Write 4 a b Title"), 1, "NetBoardWrite(\"4\", \"a\", \"b\", \"Hello\", \"-\", \"-\")"},
        {TEXT("Write 4 a b Title Body Extra"), 1, "NetBoardWrite(\"4\", \"a\", \"b\", \"Hello\", \"-\", \"-\")"},
        {TEXT("Write 7 a b Title"), 1, "NetBoardWrite(\"7\", \"a\", \"b\", \"Hello\", \"-\", \"-\")"},
        {TEXT("Write 5 a b Title"), 1, "NetBoardWrite(\"5\", \"a\", \"b\", \"Hello\", \"-\")"},
        {TEXT("Write 5 a b Title Body"), 1, "NetBoardWrite(\"5\", \"a\", \"b\", \"Hello\", \"-\", \"Text\")"},
        {TEXT("Write 1 a b Title Body Extra"), 1, "NetBoardWrite(\"1\", \"a\", \"b\", \"Hello\", \"Text\", \"More\")"},
        {TEXT("Write 1 a b Title Body"), 1, "NetBoardWrite(\"1\", \"a\", \"b\", \"Hello\", \"Text\")"},
        {TEXT("Write 1 a b Title"), 0, ""},           // fifth control missing
        {TEXT("Write 5 a b Title Nope"), 0, ""},      // a named value missing
        {TEXT("Write 4 a b Nope"), 0, ""},
        {TEXT("Write 4 a b"), 0, ""},
        {TEXT("Write"), 0, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Command));
        Net->ClearRequests();
        EXPECT_EQ(Root()->ExecuteLinkCommand(C.Command, Page.get()), C.Result);
        EXPECT_EQ(Requests(), C.Sent);
    }
    Net->ClearRequests();
    EXPECT_EQ(Root()->ExecuteLinkCommand(TEXT("Write 4 a b Title"), nullptr), 0);
    EXPECT_EQ(Requests(), "");
}

// The toggles of windows whose classes are not part of the module do nothing: no request,
// no sound, no crash (each tests its window).
TEST_F(FConsoleRootChatTest, TogglesOfAbsentWindowsDoNothing) {
    const struct {
        const char* Name;
        void (*Run)(ZCConsole*);
    } Cases[] = {
        {"SystemMenu", [](ZCConsole* R) { R->ToggleSystemMenuWnd(); }},
        {"Inventory", [](ZCConsole* R) { R->ToggleInventoryWnd(); }},
        {"Messenger", [](ZCConsole* R) { R->ToggleMessengerWnd(); }},
        {"Chat", [](ZCConsole* R) { R->ToggleChatWnd(); }},
        {"Help", [](ZCConsole* R) { R->ToggleHelpWnd(1); }},
        {"Option", [](ZCConsole* R) { R->ShowOptionWnd(); }},
        {"MacroList", [](ZCConsole* R) { R->ToggleMacroListWnd(); }},
        {"MacroInfo", [](ZCConsole* R) { R->ToggleMacroInfoWnd(); }},
        {"MacroEdit", [](ZCConsole* R) { R->ToggleMacroEditWnd(); }},
        {"Seal", [](ZCConsole* R) { R->ToggleXMasSealWnd(); }},
        {"GM", [](ZCConsole* R) { R->ToggleGMWnd(); }},
        {"GMInventory", [](ZCConsole* R) { R->ToggleGMInventoryWnd(TEXT("Aria")); }},
        {"GMMagicSkill", [](ZCConsole* R) { R->ToggleGMMagicSkillWnd(TEXT("Aria")); }},
        {"GMDetailStatus", [](ZCConsole* R) { R->ToggleGMDetailStatusWnd(TEXT("Aria")); }},
        {"GMQuest", [](ZCConsole* R) { R->ToggleGMQuestWnd(TEXT("Aria")); }},
        {"GMStore", [](ZCConsole* R) { R->ToggleGMStoreWnd(TEXT("Aria")); }},
        {"GMAction", [](ZCConsole* R) { R->ToggleGMActionWnd(TEXT("Aria")); }},
        {"Buttons", [](ZCConsole* R) { R->RearrangeConsoleButtons(); }},
    };
    // The system menu, the inventory, the macro and the GM windows are made; forgotten by the
    // root, their rows stand for absent windows.
    for (INT Row : {(INT)CWND_SystemMenu, (INT)CWND_Inventory, (INT)CWND_MacroList, (INT)CWND_MacroInfo,
                    (INT)CWND_MacroEdit, (INT)CWND_GM, (INT)CWND_GMInventory, (INT)CWND_GMMagicSkill,
                    (INT)CWND_GMDetailStatus, (INT)CWND_GMQuest, (INT)CWND_GMStore, (INT)CWND_GMAction})
        Root()->ForgetWnd(Root()->GetWnd(Row));
    ASSERT_EQ(Root()->GetWnd(CWND_Inventory), nullptr);
    const ZCRect QuestButton = Root()->GetWnd(CWND_QuestButton) ? Root()->GetWnd(CWND_QuestButton)->GetWindowRect()
                                                                 : ZCRect();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Net->ClearRequests();
        // Interface sounds go out through the engine's client.
        Engine->Client->Calls.Empty();
        C.Run(Root());
        C.Run(Root());
        EXPECT_EQ(Requests(), "");
        EXPECT_EQ(Engine->Client->Calls.Num(), 0);
    }
    EXPECT_FALSE(Root()->IsBoardRequestPending());
    if (ZCWnd* Quest = Root()->GetWnd(CWND_QuestButton)) {
        EXPECT_EQ(Quest->GetWindowRect().Y, QuestButton.Y);
    }
}

// Close-all hides the listed windows that exist and are shown (the general dialogs here).
TEST_F(FConsoleRootChatTest, CloseAllHidesTheShownWindowsThatExist) {
    ZCWnd* Dialog1 = Root()->GetWnd(CWND_GaraDialog1);
    ZCWnd* Dialog2 = Root()->GetWnd(CWND_GaraDialog2);
    ASSERT_NE(Dialog1, nullptr);
    ASSERT_NE(Dialog2, nullptr);
    Dialog1->ShowWindow();
    EXPECT_TRUE(Dialog1->IsShowWindow());
    Root()->CloseAllWindow();
    EXPECT_FALSE(Dialog1->IsShowWindow());
    EXPECT_FALSE(Dialog2->IsShowWindow());
}

// A hot-bar slot window that holds one shortcut.
class FRootChatTestSlot : public ZCHNTestWnd, public ZConsoleShortcutSlot {
public:
    UBOOL IsShortcutItem(ZCItem* Item) const override { return Item == Shortcut; }
    void DeleteItem() override { Deleted++; }
    ZCItem* Shortcut = nullptr;
    INT Deleted = 0;
};

// A hot-bar icon dropped on the bare screen is deleted, unless the hot-bar is locked; other
// drags (another window's item, nothing dragged) are not the root's.
TEST_F(FConsoleRootChatTest, DropOnTheBareScreen) {
    std::unique_ptr<FRootChatTestSlot> Slot(new FRootChatTestSlot());
    std::unique_ptr<ZCHNTestWnd> Other(new ZCHNTestWnd());
    // Items are objects: destroyed, never deleted.
    std::unique_ptr<ZCItem, void (*)(ZCItem*)> Shortcut(new ZCItem(), [](ZCItem* I) { I->ConditionalDestroy(); });
    std::unique_ptr<ZCItem, void (*)(ZCItem*)> Loose(new ZCItem(), [](ZCItem* I) { I->ConditionalDestroy(); });
    Slot->Shortcut = Shortcut.get();
    const struct {
        const char* Why;
        ZCItem* Item;
        ZCWnd* Source;
        UBOOL bLocked;
        INT Result;
        INT Deleted;
    } Cases[] = {
        {"hot-bar icon", Shortcut.get(), Slot.get(), 0, 1, 1},
        {"locked hot-bar keeps it", Shortcut.get(), Slot.get(), 1, 0, 0},
        {"not the slot's shortcut", Loose.get(), Slot.get(), 0, 0, 0},
        {"another window's item", Loose.get(), Other.get(), 0, 0, 0},
        {"nothing dragged", nullptr, Slot.get(), 0, 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Slot->Deleted = 0;
        Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), C.bLocked);
        Console->SetDragDropState(C.Item ? 1 : 0, C.Item, nullptr, C.Source);
        EXPECT_EQ(Root()->OnDropItem(0, 0), C.Result);
        EXPECT_EQ(Slot->Deleted, C.Deleted);
    }
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
    Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), 0);
}

}  // namespace
