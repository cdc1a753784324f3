// The seven-signs board through the console's seven-signs events: the pages asked for once
// per showing, the status values and their page, the share bars, the previous winners, the
// main-event tree (shared event items, member lists, comparisons, the detail panel), the seal
// bars and descriptions, and the tree's scrolling.
#include <climits>

#include "SiegeBoardsTestSupport.h"
#include "ZButton.h"
#include "ZSSQWnd.h"
#include "ZTabControl.h"

namespace {

class FSSQBoardTest : public FSiegeBoardsTest {
protected:
    void SetUp() override {
        FSiegeBoardsTest::SetUp();
        LoadStrings("824\tStatus tab\n825\tContests\n826\tSeals\n814\tDusk\n815\tDawn\n816\tPlenty\n817\tLore\n818\tStrife\n819\tValour\n823\tHeld by\n828\tleads\n"
                    "829\t(not compared)\n830\tScore\n831\tStake\n832\tMembers\n837\tin progress\n838\tdecided\n"
                    "846\tTied\n923\tDusk\n924\tDawn\n936\tnobody\n937\tWinners\n939\tStatus\n"
                    "941\tA1\n942\tA2\n943\tB1\n944\tB2\n945\tC1\n946\tC2\n947\tD1\n948\tD2\n949\tE1\n950\tE2\n"
                    "951\tF1\n952\tF2\n953\tG1\n954\tG2\n955\tH1\n956\tH2\n957\tI1\n958\tI2\n959\tJ1\n960\tJ2\n"
                    "961\tK1\n962\tK2\n963\tL1\n964\tL2\n965\tM1\n966\tM2\n967\tN1\n968\tN2\n");
    }
    // The board, made after the textures it draws are in place (a test that looks at textures
    // links the built ones first).
    void MakeBoard(UBOOL bTextures = 0) {
        if (bTextures) UseBuiltTextures();
        Board = AddWnd(new ZCSSQMainBoard(), CWND_SSQMainBoard, 0, 0, 256, 401, 0);
        ASSERT_TRUE(Board);
    }
    void SendStatus(std::initializer_list<INT> Values) {
        Q5ParamStack S(32);
        for (INT V : Values) S.PushBack(V);
        Console->ReceiveSSQStatus(&S);
    }
    ZCSSQMainEventGaraTreeCtrl* EventCtrl() const { return Board->GetMainEventWnd()->GetTreeCtrl(); }
    ZCSSQSealStatusGaraTreeCtrl* SealCtrl() const { return Board->GetSealWnd()->GetSealTreeCtrl(); }
    // Opens an item with a click on its button, as the player does.
    void Open(ZCGaraTVItem* Item) {
        ASSERT_TRUE(Item);
        if (Item->m_bExpanded) return;
        const ZCRect R = Item->GetWindowRect();
        const LPARAM At = PackPoint(R.X + 5, R.Y + 5);
        Console->DispatchWndMsg(WM_MOUSEMOVE, 0, At);
        Console->DispatchWndMsg(WM_LBUTTONDOWN, 1, At);
        Console->DispatchWndMsg(WM_LBUTTONUP, 0, At);
        EXPECT_TRUE(Item->m_bExpanded) << "the click reaches the item";
        Paint();
    }
    // Every item of a tree opened, level by level.
    void OpenAll(ZCGaraTVItem* Item) {
        if (!Item) return;
        if (Item->GetChildCount() && Item->m_pParentItem) Open(Item);
        for (INT i = 0; i < Item->GetChildCount(); i++) OpenAll(Item->GetChild(i));
    }
    ZCSSQMainBoard* Board = nullptr;
};

// One contest as the server pushes it: id, value, side 1's score and members, side 2's.
void PushContest(Q5ParamStack& S, INT ID, INT Value, INT Score1, std::vector<const TCHAR*> Members1, INT Score2,
                 std::vector<const TCHAR*> Members2) {
    S.PushBack(ID);
    S.PushBack(Value);
    S.PushBack(Score1);
    S.PushBack((INT)Members1.size());
    for (const TCHAR* M : Members1) S.PushBack(M);
    S.PushBack(Score2);
    S.PushBack((INT)Members2.size());
    for (const TCHAR* M : Members2) S.PushBack(M);
}

}  // namespace

TEST_F(FSSQBoardTest, PagesAreAskedForOncePerShowing) {
    MakeBoard();
    Board->ShowWindow();
    ZCTabControl* Tabs = Board->GetTabControl();
    Tabs->SetTopOrder(1, 1);
    Tabs->SetTopOrder(1, 1);
    Tabs->SetTopOrder(2, 1);
    Tabs->SetTopOrder(0, 1);
    Tabs->SetTopOrder(2, 1);
    EXPECT_EQ(TakeRequests(), "NetSSQStatus(2) NetSSQStatus(3)");
    // Hiding forgets what was asked; so does a status event, which hides and shows the board.
    Board->HideWindow();
    Board->ShowWindow();
    Tabs->SetTopOrder(1, 1);
    SendStatus({0});
    Tabs->SetTopOrder(1, 1);
    Tabs->SetTopOrder(2, 1);
    EXPECT_EQ(TakeRequests(), "NetSSQStatus(2) NetSSQStatus(2) NetSSQStatus(3)");
}

TEST_F(FSSQBoardTest, TheStatusEventFillsThePageAndShowsTheBoard) {
    MakeBoard();
    SendStatus({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_TRUE(Board->IsShowWindow());
    EXPECT_EQ(Board->GetTabControl()->GetTopIndex(), 0);
    ZCSSQStatusWnd* Status = Board->GetStatusWnd();
    EXPECT_TRUE(Status->IsShowWindow());
    // The server's order (period, cycle, two messages, side, seal, score, second score, the
    // rows of sides 1 and 2, the shares, the third rows) in the page's own.
    const struct {
        INT Field;
        INT Value;
    } Expected[] = {{SSQF_PeriodState, 1}, {SSQF_Cycle, 2},      {SSQF_Message1, 3},   {SSQF_Message2, 4},
                    {SSQF_Side, 5},        {SSQF_Seal, 6},       {SSQF_Score, 7},      {SSQF_SecondScore, 8},
                    {SSQF_Side1Row1, 9},   {SSQF_Side1Row2, 10}, {SSQF_Side2Row1, 11}, {SSQF_Side2Row2, 12},
                    {SSQF_Side1Share, 13}, {SSQF_Side2Share, 14}, {SSQF_Side1Row3, 15}, {SSQF_Side2Row3, 16}};
    for (const auto& E : Expected) EXPECT_EQ(Status->GetField(E.Field), E.Value) << E.Field;
    // Clear empties the first eight (state, side, seal, score, rows 1 and 2) only.
    Status->Clear();
    for (const auto& E : Expected)
        EXPECT_EQ(Status->GetField(E.Field), E.Field < 8 ? 0 : E.Value) << E.Field;
}

TEST_F(FSSQBoardTest, ThePageButtonAlternatesThePages) {
    MakeBoard();
    SendStatus({0});
    TakeRequests();
    ZCSSQStatusWnd* Status = Board->GetStatusWnd();
    auto Caption = [&] { return ToUtf8(Status->GetPageButton()->GetTitleText()); };
    EXPECT_EQ(Caption(), "Winners");
    EXPECT_FALSE(Status->GetPreWinnerWnd()->IsShowWindow());
    Status->OnPageBtnClick();
    EXPECT_EQ(Caption(), "Status");
    EXPECT_TRUE(Status->GetPreWinnerWnd()->IsShowWindow());
    Status->OnRefreshBtnClick();
    Status->OnPageBtnClick();
    EXPECT_EQ(Caption(), "Winners");
    EXPECT_FALSE(Status->GetPreWinnerWnd()->IsShowWindow());
    Status->OnRefreshBtnClick();
    EXPECT_EQ(TakeRequests(), "NetSSQStatus(4) NetSSQStatus(4) NetSSQStatus(1) NetSSQStatus(1)");
    // The page survives the board showing again; the next status event returns to page 0.
    Status->OnPageBtnClick();
    Board->GetTabControl()->SetTopOrder(0, 1);
    EXPECT_EQ(Status->GetPage(), 1);
    EXPECT_TRUE(Status->GetPreWinnerWnd()->IsShowWindow());
    SendStatus({0});
    EXPECT_EQ(Status->GetPage(), 0);
}

TEST_F(FSSQBoardTest, TheStatusPageDrawsSharesAndThePeriodsState) {
    MakeBoard(1);
    LoadUIFont();
    const struct {
        INT State, Share1, Share2;
        const char* Period;
        const char* Bar1;  // side 1's fill (the board's page is at y 48: its bars at y 240 and 258)
        const char* Bar2;
    } Cases[] = {
        {3, 0, 100, " - decided", "92,258,0,11", "92,240,150,11"},
        {1, 50, 25, " - in progress", "92,258,75,11", "92,240,37,11"},
        // A share is a percentage: one out of 0-100 is held to the bar, never wrapped.
        {1, 20000000, -20000000, " - in progress", "92,258,150,11", "92,240,0,11"},
        {1, INT_MIN, INT_MAX, " - in progress", "92,258,0,11", "92,240,150,11"},
    };
    for (const auto& C : Cases) {
        SendStatus({C.State, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, C.Share1, C.Share2, 0, 0});
        Paint();
        ZCSSQStatusWnd* Status = Board->GetStatusWnd();
        EXPECT_EQ(TextureDraws(Status->m_pBarFill1), std::vector<std::string>{C.Bar1}) << C.Period;
        EXPECT_EQ(TextureDraws(Status->m_pBarFill2), std::vector<std::string>{C.Bar2}) << C.Period;
        EXPECT_FALSE(WhereDrawn(C.Period).empty()) << C.Period;
    }
}

TEST_F(FSSQBoardTest, PreviousWinnersStackByTheirOwnHeights) {
    MakeBoard();
    LoadUIFont();
    LoadMessages("1185\tShort.\tNone\tNone\t0\tFFFFFFFF\n"
                 "1189\tA long message that wraps over several lines in the narrow list of the winners' page, "
                 "several lines indeed.\tNone\tNone\t0\tFFFFFFFF\n"
                 "1288\t$s1 won.\tNone\tNone\t0\tFFFFFFFF\n1293\tNo one won.\tNone\tNone\t0\tFFFFFFFF\n");
    SendStatus({0});
    Q5ParamStack S = SiegeStack({0, 1, 3, 1, 1, 1189, 2, 0, 1185, 3, 3, 1185});
    Console->OnSSQPreWinners(&S);
    ZCSSQStatusWnd* Status = Board->GetStatusWnd();
    Status->OnPageBtnClick();
    Paint();
    EXPECT_EQ(WhereDrawn("Dawn won."), "14,80");
    // Sides 0 and 3 have no winner's name.
    EXPECT_FALSE(WhereDrawn("Dawn").empty());
    INT Nobody = 0;
    for (const std::string& D : TextDraws()) Nobody += D.compare(0, 7, "nobody@") == 0;
    EXPECT_EQ(Nobody, 2);
    // Each entry starts below the last line of the one before.
    ZCSSQPreWinnerWnd* List = Status->GetPreWinnerWnd();
    ASSERT_EQ(List->GetEntryCount(), 3);
    const INT WrapW = (INT)List->GetWindowRect().Width - 26;
    FTextSize Long, Short, Head;
    ZCGDevice::GetTextSize(&Long, *GQ5GameData.GetSystemMsg(1189)->Text, WrapW, 0, 1);
    ZCGDevice::GetTextSize(&Short, TEXT("Short."), WrapW, 0, 1);
    ZCGDevice::GetTextSize(&Head, TEXT("Plenty : "));
    ASSERT_GT(Long.Height, 2 * Short.Height) << "the long message wraps";
    EXPECT_EQ(List->GetEntryTop(0), 0);
    EXPECT_EQ(List->GetEntryTop(1), Long.Height + 2 * Head.Height + 17);
    EXPECT_EQ(List->GetEntryTop(2) - List->GetEntryTop(1), Short.Height + 2 * Head.Height + 17);

    // Without a winner the page says so.
    Q5ParamStack None = SiegeStack({0, 0, 0});
    Console->OnSSQPreWinners(&None);
    Paint();
    EXPECT_EQ(WhereDrawn("No one won."), "14,80");
    EXPECT_EQ(List->GetEntryCount(), 0);
}

TEST_F(FSSQBoardTest, ContestsOfOneEventShareItsItemAndKeepNineMembers) {
    MakeBoard();
    Console->ClearSSQMainEvent();
    Q5ParamStack S(256);
    S.PushBack(2);  // the period
    S.PushBack(2);  // events
    S.PushBack(0);  // event 0: two contests
    S.PushBack(2);
    std::vector<const TCHAR*> Eleven(11, TEXT("m"));
    Eleven[8] = TEXT("ninth");
    Eleven[9] = TEXT("tenth");
    PushContest(S, 1, 100, 30, Eleven, 40, {TEXT("Ada"), TEXT("Bo")});
    PushContest(S, 2, 200, 5, {}, 5, {});
    S.PushBack(7);  // event 7: one contest
    S.PushBack(1);
    PushContest(S, 3, 300, 1, {TEXT("Cy")}, 2, {});
    Console->OnSSQMainEvent(&S);

    ZCGaraTVItem* Root = EventCtrl()->GetRoot();
    ASSERT_TRUE(Root);
    ASSERT_EQ(Root->GetChildCount(), 2);
    ZCGaraTVItem* Event0 = Root->GetChild(0);
    EXPECT_EQ(Event0->m_Info.ID, 0);
    ASSERT_EQ(Event0->GetChildCount(), 2);
    EXPECT_EQ(Root->GetChild(1)->m_Info.ID, 7);
    ASSERT_EQ(Root->GetChild(1)->GetChildCount(), 1);
    // The contest after the long member list is read where it starts.
    EXPECT_EQ(Event0->GetChild(1)->m_Info.ID, 2);
    EXPECT_EQ(FSSQItem::GetValue(Event0->GetChild(1)->m_Info, 3), 200);
    EXPECT_EQ(Root->GetChild(1)->GetChild(0)->m_Info.ID, 3);
    // Values: side 2's score first; the lists: side 2's members first, nine at most.
    const ZCGaraTVItem* Contest = Event0->GetChild(0);
    EXPECT_EQ(FSSQItem::GetValue(Contest->m_Info, 1), 40);
    EXPECT_EQ(FSSQItem::GetValue(Contest->m_Info, 2), 30);
    EXPECT_TRUE(FSSQItem::GetCompare(Contest->m_Info));
    ASSERT_EQ(Contest->GetChildCount(), 1);
    const ZCGaraTVItemInfo& Detail = Contest->GetChild(0)->m_Info;
    EXPECT_TEXT_EQ(*FSSQItem::FirstList(Detail)[1], TEXT("Bo"));
    EXPECT_EQ(FSSQItem::FirstList(Detail)[2].Len(), 0);
    EXPECT_TEXT_EQ(*FSSQItem::SecondList(Detail)[8], TEXT("ninth"));

    // A list shorter than its count ends where the stack ends; what came stays.
    Q5ParamStack Short = SiegeStack({2, 3, 0, 1, 9, 9});
    Console->OnSSQMainEvent(&Short);
    EXPECT_EQ(Root->GetChild(0)->GetChildCount(), 2);
    // A new page starts a new tree.
    Console->ClearSSQMainEvent();
    EXPECT_EQ(EventCtrl()->GetRoot()->GetChildCount(), 0);
}

TEST_F(FSSQBoardTest, ContestsCompareTheScoresAfterTheFirstPeriod) {
    MakeBoard();
    LoadUIFont();
    Board->ShowWindow();
    Board->GetTabControl()->SetTopOrder(1, 1);
    const struct {
        INT Period, Score1, Score2;
        const char* Shown;
    } Cases[] = {
        {1, 10, 20, "(not compared)"}, {2, 10, 20, "(Dusk leads)"}, {2, 20, 10, "(Dawn leads)"}, {2, 15, 15, "(Tied)"},
    };
    for (const auto& C : Cases) {
        Console->ClearSSQMainEvent();
        Q5ParamStack S(64);
        S.PushBack(C.Period);
        S.PushBack(1);
        S.PushBack(0);
        S.PushBack(1);
        PushContest(S, 1, 100, C.Score1, {}, C.Score2, {});
        Console->OnSSQMainEvent(&S);
        Paint();
        Open(EventCtrl()->GetRoot()->GetChild(0));
        Paint();
        EXPECT_FALSE(WhereDrawn("Valour").empty()) << C.Shown;
        EXPECT_FALSE(WhereDrawn(C.Shown).empty()) << C.Shown;
    }
}

TEST_F(FSSQBoardTest, AnEmptyDetailStillHasSevenLines) {
    MakeBoard();
    LoadUIFont();
    Board->ShowWindow();
    Board->GetTabControl()->SetTopOrder(1, 1);
    auto Height = [&](std::vector<const TCHAR*> Members1, std::vector<const TCHAR*> Members2) {
        Console->ClearSSQMainEvent();
        Q5ParamStack S(64);
        for (INT V : {2, 1, 0, 1}) S.PushBack(V);
        PushContest(S, 1, 100, 1, Members1, 2, Members2);
        Console->OnSSQMainEvent(&S);
        Paint();
        OpenAll(EventCtrl()->GetRoot());
        Paint();
        return EventCtrl()->GetTree()->GetContentHeight();
    };
    FTextSize A, Name;
    ZCGDevice::GetCharSize(&A, 'A', 0);
    ZCGDevice::GetTextSize(&Name, TEXT("Valour"));
    const INT Above = (A.Height + 10) + (2 * Name.Height + 14);  // the event and contest rows
    EXPECT_EQ(Height({}, {}), Above + 7 * (A.Height + 4));
    EXPECT_EQ(Height({TEXT("a"), TEXT("b")}, {TEXT("c")}), Above + 10 * (A.Height + 4));
}

TEST_F(FSSQBoardTest, SealBarsFillUpToAndBeyondTheNeededShare) {
    MakeBoard(1);
    LoadUIFont();
    Board->ShowWindow();
    Board->GetTabControl()->SetTopOrder(2, 1);
    // Dusk (2) owns seal 1 and needs 35; Dawn needs 10 and has exactly that.
    Q5ParamStack S = SiegeStack({0, 35, 10, 1, 1, 2, 10, 50});
    Console->ReceiveSSQSealList(&S);
    Paint();
    auto* Tree = Cast<ZCSSQSealStatusGaraTree>(SealCtrl()->GetTree());
    ASSERT_TRUE(Tree);
    // The bars start at x 80 of the tree, which sits at (9, 59) of the screen.
    auto Ys = [&](UObject* Texture) {
        std::vector<std::string> Out;
        for (const std::string& D : TextureDraws(Texture)) Out.push_back(D.substr(D.find(',') + 1, D.find(',', D.find(',') + 1) - D.find(',') - 1));
        return Out;
    };
    ASSERT_EQ(Ys(Tree->m_pBarBack[2]).size(), 1u);
    const std::string Y2 = Ys(Tree->m_pBarBack[2])[0], Y1 = Ys(Tree->m_pBarBack[1])[0];
    EXPECT_EQ(TextureDraws(Tree->m_pFirstFill[2]), std::vector<std::string>{"89," + Y2 + ",49,11"});
    EXPECT_EQ(TextureDraws(Tree->m_pSecondFill[2]), std::vector<std::string>{"138," + Y2 + ",21,11"});
    EXPECT_EQ(TextureDraws(Tree->m_pFirstFill[1]), std::vector<std::string>{"89," + Y1 + ",14,11"});
    EXPECT_TRUE(TextureDraws(Tree->m_pSecondFill[1]).empty());
    EXPECT_EQ(TextureDraws(Tree->m_pBarLine), (std::vector<std::string>{"138," + Y2 + ",1,11", "103," + Y1 + ",1,11"}));
    EXPECT_FALSE(WhereDrawn("50%").empty());
}

// Shares and needed shares out of 0-100 are held to the bar: the fills, the second fill past
// the marker and the marker stay inside it, and the text shows the share as sent.
TEST_F(FSSQBoardTest, SealBarsHoldSharesOutOfRangeToTheBar) {
    MakeBoard(1);
    LoadUIFont();
    Board->ShowWindow();
    Board->GetTabControl()->SetTopOrder(2, 1);
    const struct {
        INT OwnerNeeded, OtherNeeded, Share1, Share2;
        // Dusk (side 2) owns the seal: "x,width" of its first fill, second fill and marker,
        // then Dawn's (side 1).
        const char *First2, *Second2, *Marker2, *First1, *Second1, *Marker1, *Text;
    } Cases[] = {
        {35, 10, 20000000, -20000000, "89,0", "", "138,1", "89,14", "103,126", "103,1", "20000000%"},
        {INT_MIN, INT_MAX, INT_MAX, INT_MIN, "89,0", "", "89,1", "89,140", "", "229,1", "-2147483648%"},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX, "89,140", "", "229,1", "89,0", "", "89,1", "2147483647%"},
    };
    auto Tree = [&] { return Cast<ZCSSQSealStatusGaraTree>(SealCtrl()->GetTree()); };
    // "x,width" of each draw of a texture.
    auto Draws = [&](UObject* Texture) {
        std::string Out;
        for (const std::string& D : TextureDraws(Texture)) {
            const size_t A = D.find(','), B = D.find(',', A + 1), C = D.find(',', B + 1);
            Out += (Out.empty() ? "" : ";") + D.substr(0, A) + "," + D.substr(B + 1, C - B - 1);
        }
        return Out;
    };
    for (const auto& C : Cases) {
        Q5ParamStack S = SiegeStack({0, C.OwnerNeeded, C.OtherNeeded, 1, 1, 2, C.Share1, C.Share2});
        Console->ReceiveSSQSealList(&S);
        Paint();
        ASSERT_TRUE(Tree());
        EXPECT_EQ(Draws(Tree()->m_pFirstFill[2]), C.First2) << C.Text;
        EXPECT_EQ(Draws(Tree()->m_pSecondFill[2]), C.Second2) << C.Text;
        EXPECT_EQ(Draws(Tree()->m_pFirstFill[1]), C.First1) << C.Text;
        EXPECT_EQ(Draws(Tree()->m_pSecondFill[1]), C.Second1) << C.Text;
        EXPECT_EQ(Draws(Tree()->m_pBarLine), std::string(C.Marker2) + ";" + C.Marker1) << C.Text;
        EXPECT_FALSE(WhereDrawn(C.Text).empty()) << C.Text;
    }
}

TEST_F(FSSQBoardTest, SealDescriptionsHaveTheirPairs) {
    MakeBoard();
    LoadUIFont();
    LoadMessages("1178\tFirst seal.\tNone\tNone\t0\tFFFFFFFF\n1179\tSecond.\tNone\tNone\t0\tFFFFFFFF\n"
                 "1180\tThird.\tNone\tNone\t0\tFFFFFFFF\n");
    Board->ShowWindow();
    Board->GetTabControl()->SetTopOrder(2, 1);
    for (const auto& [Seal, Pairs] : {std::pair<INT, INT>{1, 8}, {2, 6}, {3, 0}}) {
        Q5ParamStack S = SiegeStack({0, 35, 10, 1, Seal, 1, 40, 40});
        Console->ReceiveSSQSealList(&S);
        Paint();
        OpenAll(SealCtrl()->GetRoot());
        Paint();
        INT Colons = 0;
        for (const std::string& D : TextDraws()) Colons += D.compare(0, 2, ":@") == 0;
        EXPECT_EQ(Colons, Pairs) << Seal;
    }
}

TEST_F(FSSQBoardTest, ScrollingDownStopsAtTheBottom) {
    MakeBoard();
    LoadUIFont();
    LoadMessages("1178\tFirst seal.\tNone\tNone\t0\tFFFFFFFF\n");
    Board->ShowWindow();
    Board->GetTabControl()->SetTopOrder(2, 1);
    Q5ParamStack S = SiegeStack({0, 35, 10, 3, 1, 1, 40, 40, 1, 2, 40, 40, 1, 1, 40, 40});
    Console->ReceiveSSQSealList(&S);
    Paint();
    Open(SealCtrl()->GetRoot()->GetChild(0));  // the first seal's description is taller than the view
    Paint();
    ZCSSQMainEventGaraTreeCtrl* Ctrl = SealCtrl();
    ZCGaraTree* Tree = Ctrl->GetTree();
    const INT Min = Ctrl->GetMinScrollY();
    ASSERT_LT(Min, -2 * ZCSSQMainEventGaraTreeCtrl::SCROLL_STEP) << "the open seals are taller than the view";
    const INT Top = Ctrl->GetWindowRect().Y;
    // Down in steps of 16 until one more would pass the bottom; the last step stops on it.
    while (Ctrl->GetScrollY() - ZCSSQMainEventGaraTreeCtrl::SCROLL_STEP > Min) Ctrl->OnDownBtnClick();
    const INT Before = Ctrl->GetScrollY();
    ASSERT_GT(Before, Min);
    Ctrl->OnDownBtnClick();
    EXPECT_EQ(Ctrl->GetScrollY(), Min);
    EXPECT_EQ(Tree->GetWindowRect().Y, Top + Min);
    EXPECT_EQ(Tree->GetScrollOffset(), -Min);
    Ctrl->OnDownBtnClick();
    EXPECT_EQ(Ctrl->GetScrollY(), Min);
    EXPECT_EQ(Tree->GetWindowRect().Y, Top + Min);
    // The slider moves by whole steps of 15, rounded up.
    Ctrl->OnSliderBarMove(20);
    EXPECT_EQ(Ctrl->GetScrollY(), -30);
    EXPECT_EQ(Tree->GetWindowRect().Y, Top - 30);
    EXPECT_EQ(Tree->GetScrollOffset(), 30);
}
