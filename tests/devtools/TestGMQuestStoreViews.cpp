// The game master's quest and warehouse views, filled through the console's events as the
// server's answers fill them: the quest list with its item pairs summed per class, a view that
// keeps its contents and the player's quest target when shown; the warehouse answer in
// withdraw mode with its buttons off, and grids that move nothing in or out.
#include "GMTestSupport.h"
#include "GameData.h"
#include "ZButton.h"
#include "ZGaraTree.h"

namespace {

class FGMQuestStoreTest : public FGMTest {
protected:
    void SetUp() override {
        FGMTest::SetUp();
        // Quest 7: three steps, the last with a target and the map and gold needed; quest 8:
        // one step needing potions.
        const std::string Quests = "id\tlevel\tname\tdesc\tjournal\tcount\n"
                                   "7\t1\tHerbs\ta\t1\t1\n7\t2\tHerbs\tb\t1\t1\n7\t3\tHerbs\tc\t1\t1\n"
                                   "8\t1\tLetter\td\t1\t1\n";
        ASSERT_EQ(GQ5GameData.ParseQuests(appFromUTF8(Quests.c_str(), (INT)Quests.size()), TEXT("gm test")), 0);
        const std::string Details =
            "h\n7\t3\tTo the healer\t5\t0\t2\tHealer\t-400,500,-600\t0\t0,0,0\t\t\t\t0\t30,57\t0\t0\t5,-2\t0\n"
            "8\t1\tPost\t5\t0\t2\tPostman\t1,2,3\t0\t0,0,0\t\t\t\t0\t20\t0\t0\t3\t0\n";
        ASSERT_EQ(GQ5GameData.ParseQuestDetails(appFromUTF8(Details.c_str(), (INT)Details.size()), TEXT("gm test")), 0);
        GQ5GameData.ParseSystemStrings(appFromUTF8("id\ttext\n324\tQuests\n"), TEXT("gm test quests"));
    }

    void SendQuests() {
        QuestView();
        Console->ReceiveQuestList();
        Console->AddGMQuestID(7, 3);
        Console->AddGMQuestID(555, 1);  // not in the game data
        Console->AddGMQuestID(8, 1);
        for (const auto& P : {std::make_pair(GTI_Map, 2), std::make_pair(GTI_Adena, 5), std::make_pair(GTI_Map, 3),
                              std::make_pair(GTI_Map, 4)})
            Console->AddGMQuestPair(P.first, P.second);
    }
    // Opens a quest as a click would (its header, then its last step's title) and paints the
    // view; the counts of that step's item lines.
    std::string OpenQuestCounts(INT QuestID) {
        for (ZCGaraTVItem* Header : QuestView()->GetTree()->GetRootItem()->m_Children) {
            if (Header->m_Info.ID != QuestID) continue;
            Header->OnLButtonDown(0, PackPoint(Header->GetWindowRect().X + 5, Header->GetWindowRect().Y + 5));
            ZCGaraTVItem* Title = Header->m_Children.Last();
            Title->OnLButtonDown(0, PackPoint(Title->GetWindowRect().X + 5, Title->GetWindowRect().Y + 5));
            PaintedTexts(QuestView());
            const ZCGaraTVItemInfo& Detail = Title->m_Children.Last()->m_Info;
            std::string Out;
            for (INT i = 0; i < Detail.LineWord; i++) Out += (i ? "," : "") + std::to_string(Detail.LineValues[2][i]);
            return Out;
        }
        return "no quest";
    }

    // The player's own warehouse beside the view, withdrawing one stored sword.
    ZCStoreWnd* PlayersStore() {
        const FConsoleWndRow* Def = FindConsoleWndRow(CWND_Store);
        ZCStoreWnd* Wnd = new ZCStoreWnd();
        Wnd->SetWindowName(Def->ClassName + 1);
        Wnd->SetPosition(400, 20, ZCStoreWnd::WIDTH, ZCStoreWnd::HEIGHT);
        Wnd = Root()->AdoptChild(Wnd, Def->Style);
        Root()->FileRowWnd(CWND_Store, Wnd);
        Console->ShowWarehouseWithdraw(1, 100);
        Console->AddStoreSecondListItem(Rec(70, GTI_Sword, GKIND_Weapon));
        return Wnd;
    }
    void SendWarehouse(INT Adena, const std::vector<FQ5ItemRecord>& Items) {
        StoreView();
        Console->ShowGMStoreWnd(Adena);
        for (const FQ5ItemRecord& R : Items) Console->AddGMStoreItem(R);
    }
    static ZCPoint CellOf(ZCItemWnd* Grid, INT Index) {
        const ZCRect R = Grid->GetWindowRect();
        return ZCPoint(R.X + 1 + Index * (Grid->GetCellWidth() + Grid->GetGapX()) + 16, R.Y + 17);
    }
    void Drag(ZCPoint A, ZCPoint B) {
        Send(WM_MOUSEMOVE, A.X, A.Y);
        Send(WM_LBUTTONDOWN, A.X, A.Y);
        Send(WM_MOUSEMOVE, (A.X + B.X) / 2, (A.Y + B.Y) / 2);
        Send(WM_MOUSEMOVE, B.X, B.Y);
        Send(WM_LBUTTONUP, B.X, B.Y);
    }
    static std::string ClassesOf(ZCItemWnd* Grid) {
        std::string Out;
        for (INT i = 0; Grid && i < Grid->GetItemNum(); i++)
            Out += (Out.empty() ? "" : ",") + std::to_string(Grid->GetItem(i)->ClassID);
        return Out;
    }
};

}  // namespace

TEST_F(FGMQuestStoreTest, TheQuestAnswerFillsTheViewAndItemCountsSumTheirPairs) {
    SendQuests();
    ZCGMQuestWnd* View = QuestView();
    EXPECT_EQ(View->GetQuestCount(), 2);
    // Title and counter below the title bar.
    const std::string Texts = PaintedTexts(View);
    EXPECT_NE(Texts.find("11,32:Quests"), std::string::npos) << Texts;
    EXPECT_NE(Texts.find("190,32:(2/25)"), std::string::npos) << Texts;
    // The map comes in three pairs; potions in none.
    EXPECT_EQ(OpenQuestCounts(7), "9,5");
    EXPECT_EQ(OpenQuestCounts(8), "0");
    // The next answer starts over: quests and pairs go.
    Console->ReceiveQuestList();
    EXPECT_EQ(View->GetQuestCount(), 0);
    EXPECT_EQ(View->GetQuestItems().Num(), 0);
    Console->AddGMQuestID(7, 3);
    EXPECT_EQ(OpenQuestCounts(7), "0,0");
}

TEST_F(FGMQuestStoreTest, ShowingTheQuestViewKeepsItsQuestsAndThePlayersTarget) {
    SendQuests();
    OpenPanel(TEXT("Abc"));
    Net->ClearRequests();
    ClickButton(ZCGMWnd::ID_Quest);
    EXPECT_EQ(Requests(), "NetGMView(\"Abc\", 4)");
    EXPECT_TRUE(QuestView()->IsShowWindow());
    EXPECT_EQ(QuestView()->GetQuestCount(), 2);
    // The character's last step has a target; the player's own target is not changed by it.
    OpenQuestCounts(7);
    PaintedTexts(QuestView());
    EXPECT_EQ(ToUtf8(Console->GetQuestTargetName()), "");
    EXPECT_EQ(Console->GetQuestTargetFlag(), 0);
}

TEST_F(FGMQuestStoreTest, TheWarehouseAnswerOpensTheViewWithdrawingWithItsButtonsOff) {
    // The panel's button asks for it and shows it before the answer: the player's own
    // inventory stays free to open meanwhile.
    StoreView();
    OpenPanel(TEXT("Abc"));
    Net->ClearRequests();
    ClickButton(ZCGMWnd::ID_Store);
    EXPECT_EQ(Requests(), "NetGMView(\"Abc\", 6)");
    EXPECT_TRUE(StoreView()->IsShowWindow());
    EXPECT_EQ(Console->IsInventoryHeld(), 0);

    SendWarehouse(1234, {Rec(1, GTI_Sword, GKIND_Weapon), Rec(2, 999, GKIND_Other), Rec(3, GTI_Potion, GKIND_Other, 5)});
    ZCGMStoreWnd* View = StoreView();
    EXPECT_TRUE(View->IsShowWindow());
    ZCWnd* Focused = ZCWnd::GetFocusedWnd();
    EXPECT_TRUE(Focused == View || (Focused && Focused->IsChildOf(View)));
    EXPECT_EQ(View->GetMode(), (INT)STOREMODE_Withdraw);
    // A class the game data lacks is no row.
    EXPECT_EQ(ClassesOf(View->GetStorageGrid()), "1,20");
    EXPECT_EQ(ClassesOf(View->GetInventoryGrid()), "");
    for (ZCButton* B : {View->GetUpButton(), View->GetDownButton(), View->GetOKButton(), View->GetCancelButton()}) {
        ASSERT_NE(B, nullptr);
        EXPECT_EQ(B->IsEnableWindow(), 0);
    }
    // The next answer replaces the rows.
    SendWarehouse(10, {Rec(4, GTI_Map, GKIND_Other)});
    EXPECT_EQ(ClassesOf(View->GetStorageGrid()), "30");
}

TEST_F(FGMQuestStoreTest, TheWarehouseViewsGridsMoveNothingInOrOut) {
    ZCStoreWnd* Own = PlayersStore();
    SendWarehouse(50, {Rec(1, GTI_Sword, GKIND_Weapon), Rec(2, GTI_Potion, GKIND_Other)});
    ZCGMStoreWnd* View = StoreView();
    ZCItemWnd* Stored = View->GetStorageGrid();
    ZCItemWnd* Lower = View->GetInventoryGrid();
    // A double click and a drag to the lower grid, as the player's warehouse would take out.
    const ZCPoint First = CellOf(Stored, 0);
    Send(WM_MOUSEMOVE, First.X, First.Y);
    Send(WM_LBUTTONDOWN, First.X, First.Y);
    Send(WM_LBUTTONUP, First.X, First.Y);
    Send(WM_LBUTTONDBLCLK, First.X, First.Y);
    Send(WM_LBUTTONUP, First.X, First.Y);
    Drag(CellOf(Stored, 1), CellOf(Lower, 0));
    // Out of the view into the player's withdrawal, and the player's stored sword into the view.
    Drag(CellOf(Stored, 0), CellOf(Own->GetInventoryGrid(), 0));
    Drag(CellOf(Own->GetStorageGrid(), 0), CellOf(Stored, 3));
    Drag(CellOf(Own->GetStorageGrid(), 0), CellOf(Lower, 0));
    EXPECT_EQ(ClassesOf(Stored), "1,20");
    EXPECT_EQ(ClassesOf(Lower), "");
    EXPECT_EQ(ClassesOf(Own->GetStorageGrid()), "1");
    EXPECT_EQ(ClassesOf(Own->GetInventoryGrid()), "");
    EXPECT_EQ(OpenDialog(), "none");
}
