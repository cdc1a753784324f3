// The quest window: its step navigation, the tabs and the step buttons, abandoning, and the
// quest items dragged onto the drop square; and the town map, map cover and observer windows.
#include <vector>

#include "MapTestSupport.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZGaraDialogBox.h"
#include "ZItem.h"
#include "ZListBox.h"
#include "ZMapWnds.h"
#include "ZQuestWnd.h"

namespace {

class FQuestWndTest : public FMapTest {
protected:
    void SetUp() override {
        FMapTest::SetUp();
        const std::string Quests = "id\tlevel\tname\tdesc\tjournal\tcount\n"
                                   "7\t1\tHerbs\tFind the herbs.\t1\t1\n7\t2\tHerbs\tPick them.\t1\t1\n"
                                   "7\t4\tHerbs\tBring them.\t1\t1\n";
        ASSERT_EQ(GQ5GameData.ParseQuests(appFromUTF8(Quests.c_str(), (INT)Quests.size()), TEXT("test")), 0);
        const std::string Msgs = "id\ttext\tsound\tvoice\tkind\tcolor\n73\tHow many $s1?\tNone\tNone\t0\tFFFFFFFF\n"
                                 "74\tDestroy $s1?\tNone\tNone\t0\tFFFFFFFF\n182\tAbandon?\tNone\tNone\t0\tFFFFFFFF\n";
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Msgs.c_str(), (INT)Msgs.size()), TEXT("test")), 0);
        StartGame();
        Quest = AddWnd(new ZCQuestWnd(), -1, 100, 100, ZCQuestWnd::WIDTH, 460);
    }
    ZCItem* AddQuestItem(INT ServerID, const TCHAR* Name, INT Count, INT ConsumeType) {
        ZItemInfo Info;
        Info.ServerID = ServerID;
        Info.Count = Count;
        Info.ConsumeType = ConsumeType;
        appStrncpy(Info.Name, Name, ZItemInfo::NameSize);
        Quest->GetItemWnd()->AddItem(Info);
        return Quest->GetItemWnd()->GetItem(Quest->GetItemWnd()->GetItemNum() - 1);
    }
    // A press on the grid's first cell and a release at a screen point.
    void Drag(ZCQuestItemWnd* Grid, INT ToX, INT ToY) {
        const ZCRect R = Grid->GetWindowRect();
        Grid->WindowProc(WM_LBUTTONDOWN, 0, PackPoint(R.X + 5, R.Y + 5));
        Grid->WindowProc(WM_LBUTTONUP, 0, PackPoint(ToX, ToY));
    }
    ZCQuestWnd* Quest = nullptr;
};

}  // namespace

TEST_F(FQuestWndTest, StepsMoveWithinTheQuestAndTheTextFollows) {
    ZCQuestInfoWnd* Info = Quest->GetInfoWnd();
    Info->AddQuestRecord(7, TArray<INT>{1, 2, 4});
    Info->AddQuestRecord(8, TArray<INT>{});  // no steps: no record
    ASSERT_EQ(Info->GetRecordCount(), 1);
    Quest->GetListBox()->AddString(TEXT("Herbs"), 0xFFFFFFFF, 7);
    // The list's row selects the quest: its last step shows first.
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::LIST_ID, 0);
    EXPECT_EQ(Info->GetShownStepIndex(), 2);
    EXPECT_EQ(ToUtf8(Info->GetText()), "Bring them.");
    // The text wraps 16 + 4 pixels short of the 220-pixel pane's right edge.
    INT WrapWidth = -1;
    for (const FCanvasCall& C : Paint())
        if (C.Name.ExactEquals(FString(TEXT("DrawText"))) && ToUtf8(C.Args(3).AsString()) == "Bring them." && C.Args(6).AsInt())
            WrapWidth = C.Args(5).AsInt();
    EXPECT_EQ(WrapWidth, 200);
    const struct {
        INT Button;
        INT Index;
        const char* Text;
    } Presses[] = {
        {ZCQuestWnd::NEXT_ID, 2, "Bring them."},   // already the last
        {ZCQuestWnd::PREV_ID, 1, "Pick them."},
        {ZCQuestWnd::PREV_ID, 0, "Find the herbs."},
        {ZCQuestWnd::PREV_ID, 0, "Find the herbs."},  // already the first
        {ZCQuestWnd::NEXT_ID, 1, "Pick them."},
    };
    for (const auto& P : Presses) {
        Quest->WindowProc(WM_Q5_CONTROLNOTIFY, P.Button, 0);
        EXPECT_EQ(Info->GetShownStepIndex(), P.Index);
        EXPECT_EQ(ToUtf8(Info->GetText()), P.Text);
    }
    // A row that names no record shows nothing; the buttons then do nothing.
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::LIST_ID, 3);
    EXPECT_EQ(Info->GetText().Len(), 0);
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::NEXT_ID, 0);
    EXPECT_EQ(Info->GetShownStepIndex(), -1);
}

TEST_F(FQuestWndTest, TabsChooseThePageAndTheStepButtons) {
    Console->SetTutorialEventMask(ZCQuestWnd::ITEMS_TUTORIAL_EVENT | 1);
    auto Buttons = [&] {
        std::string Out;
        for (INT Id : {ZCQuestWnd::ABANDON_ID, ZCQuestWnd::NEXT_ID, ZCQuestWnd::PREV_ID}) Out += Quest->GetButton(Id)->IsShowWindow() ? "1" : "0";
        return Out;
    };
    Quest->ShowWindow();
    EXPECT_EQ(Quest->GetMode(), ZCQuestWnd::MODE_Description);
    EXPECT_EQ(Buttons(), "111");
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::TAB_ID, 1);
    EXPECT_EQ(Quest->GetMode(), ZCQuestWnd::MODE_Items);
    EXPECT_EQ(Buttons(), "000");
    // The items page is told to the server once, while it is pending.
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::TAB_ID, 0);
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::TAB_ID, 1);
    EXPECT_EQ(DescribeRequests(Net), "NetAckTutorialEvent(8192)");
    // Showing the window again keeps the mode and its buttons.
    Quest->ShowWindow();
    EXPECT_EQ(Buttons(), "000");
}

TEST_F(FQuestWndTest, AbandonCarriesTheRowsQuestIntoTheDialog) {
    Quest->GetListBox()->AddString(TEXT("Herbs"), 0xFFFFFFFF, 7);
    // Without a chosen row, nothing.
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::ABANDON_ID, 0);
    EXPECT_EQ(Console->m_pGaraDialogBox1, nullptr);
    Quest->GetListBox()->SetSelectedRow(0);
    Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::ABANDON_ID, 0);
    ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->GetDialogID(), ZCQuestWnd::DIALOG_Abandon);
    EXPECT_EQ(Dialog->GetReserved1(), 7);
    Net->ClearRequests();
    Dialog->WindowProc(WM_Q5_CONTROLNOTIFY, ZCGaraDialogBox::OK_BUTTON_ID, 0);
    EXPECT_EQ(DescribeRequests(Net), "NetDestroyQuest(7)");
}

// The abandon dialog is not modal: while it is open the player may choose another row, and the
// window may be shown again (which empties the list) and filled anew. The answer abandons the
// quest the question named while the list still holds it, whatever row is chosen, and no other.
TEST_F(FQuestWndTest, AbandonAnswersTheQuestTheDialogNamed) {
    const struct {
        const char* Why;
        std::vector<INT> Refill;  // the list's quests after the question (none: left as it was)
        INT Chosen;               // the row chosen before OK
        const char* Sent;
    } Cases[] = {
        {"another row chosen", {}, 1, "NetDestroyQuest(7)"},
        {"list refilled, the quest moved", {9, 7}, 0, "NetDestroyQuest(7)"},
        {"list refilled without the quest", {9, 11}, 0, ""},
        {"list refilled with a row of no quest only", {-1}, 0, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Quest->ShowWindow();
        Quest->GetListBox()->AddString(TEXT("Herbs"), 0xFFFFFFFF, 7);
        Quest->GetListBox()->AddString(TEXT("Wolves"), 0xFFFFFFFF, 9);
        Quest->GetListBox()->SetSelectedRow(0);
        Quest->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestWnd::ABANDON_ID, 0);
        ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
        ASSERT_NE(Dialog, nullptr);
        ASSERT_EQ(Dialog->GetDialogID(), ZCQuestWnd::DIALOG_Abandon);
        if (!C.Refill.empty()) {
            Quest->ShowWindow();
            for (INT QuestID : C.Refill) Quest->GetListBox()->AddString(TEXT("Row"), 0xFFFFFFFF, QuestID);
        }
        Quest->GetListBox()->SetSelectedRow(C.Chosen);
        Net->ClearRequests();
        Dialog->WindowProc(WM_Q5_CONTROLNOTIFY, ZCGaraDialogBox::OK_BUTTON_ID, 0);
        EXPECT_EQ(DescribeRequests(Net), C.Sent);
        EXPECT_EQ(Dialog->GetDialogID(), -1);
    }
}

TEST_F(FQuestWndTest, QuestItemsDroppedOnTheSquareAskToBeDestroyed) {
    ZCQuestItemWnd* Grid = Quest->GetItemWnd();
    const ZCRect Q = Quest->GetWindowRect();
    // The drop square at (160, 420), 27 x 27, edges included.
    const struct {
        INT X, Y;
        INT bIn;
    } Points[] = {{160, 420, 1}, {187, 447, 1}, {159, 430, 0}, {170, 448, 0}};
    for (const auto& P : Points) EXPECT_EQ(Quest->IsInDropSquare(Q.X + P.X, Q.Y + P.Y), P.bIn) << P.X << "," << P.Y;

    AddQuestItem(5001, TEXT("Wolf Pelt"), 4, 2);
    // Released elsewhere: no dialog, the drag is over.
    Drag(Grid, Q.X + 10, Q.Y + 10);
    EXPECT_FALSE(Grid->IsDragging());
    EXPECT_EQ(Console->m_pGaraDialogBox1, nullptr);
    // On the square: a stack asks how many, with the whole count offered.
    Drag(Grid, Q.X + 170, Q.Y + 430);
    ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->GetDialogID(), ZCQuestItemWnd::DIALOG_Destroy);
    EXPECT_EQ(Dialog->GetEditMode(), 1);
    EXPECT_EQ(Dialog->GetReserved1(), 5001);
    EXPECT_NE(ToUtf8(Dialog->GetMessage()).find("Wolf Pelt"), std::string::npos);
    EXPECT_EQ(Grid->GetPressedIndex(), 0);
    // The answer comes back to the grid (0xF0000003 with the count and the item's id), which
    // destroys that item in the confirmed count (here the whole stack offered), once, and
    // forgets the press.
    Net->ClearRequests();
    Dialog->WindowProc(WM_Q5_CONTROLNOTIFY, ZCGaraDialogBox::OK_BUTTON_ID, 0);
    const std::string Sent = DescribeRequests(Net);
    EXPECT_EQ(Sent.find("NetDestroyItem(-1, 5001, 0, 4,"), 0u) << Sent;
    EXPECT_EQ(Sent.find("NetDestroyItem", 1), std::string::npos) << Sent;
    EXPECT_EQ(Grid->GetPressedIndex(), -1);
    EXPECT_FALSE(Grid->GetItem(0)->IsSelected());
    // An answer naming an item the grid does not hold destroys nothing.
    Net->ClearRequests();
    EXPECT_EQ(Grid->WindowProc(ZCGaraDialogBox::ANSWER_GENERAL, 2, 5002), 1);
    EXPECT_EQ(DescribeRequests(Net), "");
    // A single item asks without a count.
    Grid->Clear();
    AddQuestItem(5002, TEXT("Old Map"), 1, 0);
    Drag(Grid, Q.X + 170, Q.Y + 430);
    EXPECT_EQ(Dialog->GetEditMode(), 0);
    EXPECT_EQ(Dialog->GetReserved1(), 5002);
}

// The destroy dialog is not modal: while it is open the quest window may be shown again (which
// empties the grid) and the grid filled anew. The answer destroys the item the dialog named,
// found by its server id, in the confirmed count held to what that item holds now; nothing
// when the item is gone or the count is below one.
TEST_F(FQuestWndTest, DestroyAnswersTheItemTheDialogNamedInTheConfirmedCount) {
    struct FRow {
        INT ServerID, Count;
    };
    const struct {
        const char* Why;
        std::vector<FRow> Refill;  // the grid after the question (none: left as it was)
        const TCHAR* Typed;
        const char* Sent;          // "" when nothing is destroyed, else "id, 0, count"
    } Cases[] = {
        {"the whole stack", {}, TEXT("4"), "5001, 0, 4"},
        {"one short of the stack", {}, TEXT("3"), "5001, 0, 3"},
        {"two of four", {}, TEXT("2"), "5001, 0, 2"},
        {"one", {}, TEXT("1"), "5001, 0, 1"},
        {"one past the stack", {}, TEXT("5"), "5001, 0, 4"},
        {"far past the stack", {}, TEXT("99"), "5001, 0, 4"},
        {"none", {}, TEXT("0"), ""},
        {"refilled, another item first", {{6001, 4}, {5001, 4}}, TEXT("2"), "5001, 0, 2"},
        {"refilled, the item holds fewer now", {{5001, 2}}, TEXT("4"), "5001, 0, 2"},
        {"refilled without the item", {{6001, 4}}, TEXT("2"), ""},
    };
    ZCQuestItemWnd* Grid = Quest->GetItemWnd();
    const ZCRect Q = Quest->GetWindowRect();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Quest->ShowWindow();
        AddQuestItem(5001, TEXT("Wolf Pelt"), 4, 2);
        Drag(Grid, Q.X + 170, Q.Y + 430);
        ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
        ASSERT_NE(Dialog, nullptr);
        ASSERT_EQ(Dialog->GetDialogID(), ZCQuestItemWnd::DIALOG_Destroy);
        if (!C.Refill.empty()) {
            Quest->ShowWindow();
            EXPECT_EQ(Grid->GetPressedIndex(), -1);
            for (const FRow& R : C.Refill) AddQuestItem(R.ServerID, TEXT("Pelt"), R.Count, 2);
        }
        Dialog->GetEditBox()->Clear();
        Dialog->GetEditBox()->SetString(C.Typed, 0);
        Net->ClearRequests();
        Dialog->WindowProc(WM_Q5_CONTROLNOTIFY, ZCGaraDialogBox::OK_BUTTON_ID, 0);
        const std::string Sent = DescribeRequests(Net);
        if (!*C.Sent) EXPECT_EQ(Sent, "");
        else EXPECT_EQ(Sent.rfind(std::string("NetDestroyItem(-1, ") + C.Sent + ",", 0), 0u) << Sent;
        EXPECT_EQ(Sent.find("NetDestroyItem", 1), std::string::npos) << Sent;
    }
}

// A drag whose grid is emptied and filled again before the release asks about nothing: the
// press named an item of the old list.
TEST_F(FQuestWndTest, EmptyingTheItemGridForgetsThePress) {
    ZCQuestItemWnd* Grid = Quest->GetItemWnd();
    const ZCRect Q = Quest->GetWindowRect();
    const ZCRect R = Grid->GetWindowRect();
    AddQuestItem(5001, TEXT("Wolf Pelt"), 4, 2);
    Grid->WindowProc(WM_LBUTTONDOWN, 0, PackPoint(R.X + 5, R.Y + 5));
    ASSERT_EQ(Grid->GetPressedIndex(), 0);
    Quest->ShowWindow();
    EXPECT_EQ(Grid->GetPressedIndex(), -1);
    EXPECT_FALSE(Grid->IsDragging());
    AddQuestItem(6001, TEXT("Old Map"), 1, 0);
    Grid->WindowProc(WM_LBUTTONUP, 0, PackPoint(Q.X + 170, Q.Y + 430));
    EXPECT_EQ(Console->m_pGaraDialogBox1 ? Console->m_pGaraDialogBox1->GetDialogID() : -1, -1);
}

// The grid takes items as the inventory's grids do: its own icon or the black one, the
// inventory's tooltip, and no more than 80.
TEST_F(FQuestWndTest, QuestItemGridAddsAsTheInventoryDoesUpToEighty) {
    ZCQuestItemWnd* Grid = Quest->GetItemWnd();
    ZCItem* NoIcon = AddQuestItem(5001, TEXT("Wolf Pelt"), 4, 2);
    ASSERT_NE(NoIcon, nullptr);
    EXPECT_EQ(NoIcon->GetIcon(), ZCWnd::LoadTexture(TEXT("Default.BlackTexture"), 0));
    EXPECT_NE(NoIcon->GetIcon(), nullptr);
    EXPECT_EQ(NoIcon->Tooltip.TooltipKind, (INT)TOOLTIP_INVENTORY);
    for (INT i = 1; i < 80; i++) AddQuestItem(5001 + i, TEXT("Pelt"), 1, 0);
    EXPECT_EQ(Grid->GetItemNum(), 80);
    ZItemInfo Info;
    Info.ServerID = 6000;
    EXPECT_EQ(Grid->AddItem(Info), 0);
    EXPECT_EQ(Grid->GetItemNum(), 80);
}

// ---- The town map, the map cover's buttons and the observer bar ----------------------------

TEST_F(FQuestWndTest, TownMapClampsItsMarkerAndCentresOnIt) {
    ZTownMapWnd* Town = AddWnd(new ZTownMapWnd(), CWND_TownMap, 10, 10, 334, 354, 0);
    const struct {
        INT X, Y;
        const char* Marker;
        const char* Scroll;
    } Rows[] = {
        {512, 512, "512,512", "184,184"},
        {0, 0, "0,0", "0,0"},
        {600, -5, "0,0", "0,0"},
        {300, 100, "300,100", "136,0"},
    };
    for (const auto& R : Rows) {
        Town->SetTownMap(TEXT("Q5Font.TownMap.vale"), R.X, R.Y);
        EXPECT_EQ(std::to_string(Town->GetMarkerX()) + "," + std::to_string(Town->GetMarkerY()), R.Marker);
        EXPECT_EQ(std::to_string(Town->GetScrollX()) + "," + std::to_string(Town->GetScrollY()), R.Scroll);
    }
    EXPECT_NE(Town->GetMapTexture(), nullptr);  // the black texture stands in for a missing one
    Town->SetTownMap(nullptr, 1, 1);
    EXPECT_EQ(Town->GetMarkerX(), 300);

    // The console's event: texture name, x, y; shown and focused.
    Q5ParamStack Stack(10);
    Stack.PushBack(TEXT("Q5Font.TownMap.vale"));
    Stack.PushBack(256);
    Stack.PushBack(256);
    Console->ShowTownMap(&Stack);
    EXPECT_TRUE(Town->IsShowWindow());
    EXPECT_TRUE(Town->HasFocus());
    EXPECT_EQ(Town->GetScrollX(), 92);
    // A stack that lacks a value changes nothing.
    Q5ParamStack Short(10);
    Short.PushBack(TEXT("x"));
    Console->ShowTownMap(&Short);
    EXPECT_EQ(Town->GetScrollX(), 92);

    // Dragging starts only inside the map view (7 pixels in from the left, 43 down).
    for (const auto& [X, Y, bDrags] : std::vector<std::tuple<INT, INT, bool>>{{6, 100, false}, {100, 42, false}, {7, 43, true}}) {
        Mouse(Town, WM_LBUTTONDOWN, X, Y);
        EXPECT_EQ(Town->IsDragging() != 0, bDrags) << X << "," << Y;
        Mouse(Town, WM_LBUTTONUP, X, Y);
    }
    Mouse(Town, WM_LBUTTONDOWN, 200, 200);
    Mouse(Town, WM_MOUSEMOVE, 150, 230);
    Mouse(Town, WM_LBUTTONUP, 150, 230);
    EXPECT_EQ(std::to_string(Town->GetScrollX()) + "," + std::to_string(Town->GetScrollY()), "142,62");
}

TEST_F(FQuestWndTest, MapCoverButtonsAndTheObserverBar) {
    LoadWorld();
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCMapCoverWnd* Cover = AddWnd(new ZCMapCoverWnd(), -1, 300, 100, 334, 383);
    ZCMinimapWnd* Map = Cover->GetMinimap();
    Cover->ShowWindow();
    ASSERT_EQ(Map->GetCurrentMap(), 1);
    // To the quest target: only while the map shows quests and has one.
    Cover->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMapCoverWnd::QUEST_BUTTON_ID, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 1);
    // Own position: the world map stays the world map, a zone stays its zone.
    Map->AdjustMapView(5000, -10000, 5, 0, 0);
    ASSERT_EQ(Map->GetCurrentMap(), 2);
    Cover->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMapCoverWnd::MYLOC_BUTTON_ID, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 0);
    EXPECT_EQ(Scroll(Map), "441,1097");

    ZCObserverWnd* Observer = AddWnd(new ZCObserverWnd(), CWND_Observer, 460, 0, 102, 32);
    Observer->WindowProc(WM_Q5_CONTROLNOTIFY, ZCObserverWnd::END_BUTTON_ID, 0);
    EXPECT_EQ(DescribeRequests(Net), "NetObserverEnd()");
}
