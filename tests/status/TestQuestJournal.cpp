// The quest journal: the steps a quest state holds, the tree built from the server's list with
// its counts, the target its paint decides (UI events 71 and 72), the refresh through the
// console, abandoning, the quest list window and the console's quest-target queries.
#include "EngineGlobals.h"
#include "ItemRecords.h"
#include "MapTestSupport.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsole.h"
#include "ZGaraDialogBox.h"
#include "ZInventoryWnd.h"
#include "ZListCtrl.h"
#include "ZQuestJournalWnd.h"

namespace {

class FJournalTest : public FMapTest {
protected:
    void SetUp() override {
        FMapTest::SetUp();
        LoadStrings("324\tQuests\n858\tany\n859\t+\n898\tDone\n922\tLevel\n866\tnone\n");
        // Quest 7: three steps, the second with a target, the third the last with a target and
        // two needed items; quest 8: one step; quest 9: steps 2 and 3 only.
        LoadQuests("7\t1\tHerbs\tFind the herbs.\t1\t1\n7\t2\tHerbs\tPick them.\t1\t1\n7\t3\tHerbs\tBring them.\t1\t1\n"
                   "8\t1\tLetter\tDeliver it.\t1\t0\n9\t2\tLost\tx\t1\t0\n9\t3\tLost\ty\t1\t0\n");
        LoadDetails("7\t2\tPicking\t5\t0\t2\tHerb patch\t100,200,300\t0\t0,0,0\t\t\t\t0\t\t0\t0\n"
                    "7\t3\tTo the healer\t5\t0\t2\tHealer\t-400,500,-600\t0\t0,0,0\t\t\t\t0\t1060,57\t0\t0\t5,-2\t0\n"
                    "8\t1\tPost\t1\t9\t1\tPostman\t1,2,3\t7001\t10,20,30\t\t\t\t0\t\t0\t0\t\t1\n");
        const std::string Items = "id\tname\tadd\tkind\ttype\tconsume\tdesc\n1060\tTea\t\t2\t0\t2\td\n57\tGold\t\t2\t0\t3\td\n";
        ASSERT_EQ(GQ5GameData.ParseItems(appFromUTF8(Items.c_str(), (INT)Items.size()), TEXT("test")), 0);
        StartGame();
    }
    void LoadQuests(const std::string& Rows) {
        const std::string Text = "id\tlevel\tname\tdesc\tjournal\tcount\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseQuests(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    void LoadDetails(const std::string& Rows) {
        const std::string Text = "h\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseQuestDetails(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    // The journal as the script places it: the main window's quest page, shown.
    ZCQuestGaraTreeWnd* MakeJournal(DWORD Style = ZWS_SHOW) {
        ZCQuestGaraTreeWnd* Journal = AddWnd(new ZCQuestGaraTreeWnd(), -1, 0, 66, 256, 335, Style);
        Root()->m_pTabQuestWnd = Journal;
        return Journal;
    }
    // The tree as "kind:label[children]" with the open ones marked "+".
    static std::string Describe(const ZCGaraTVItem* Item) {
        if (!Item) return "";
        std::string Out = std::to_string(Item->m_Info.Kind) + ":" + ToUtf8(Item->m_Info.Label) + (Item->m_bExpanded ? "+" : "");
        if (Item->m_Info.Kind == QUESTITEM_Detail)
            for (INT i = 0; i < Item->m_Info.LineWord; i++) Out += " #" + std::to_string(Item->m_Info.LineValues[0][i]);
        if (Item->m_Children.Num()) {
            Out += "[";
            for (INT i = 0; i < Item->m_Children.Num(); i++) Out += (i ? " " : "") + Describe(Item->m_Children(i));
            Out += "]";
        }
        return Out;
    }
    // Opens a quest as a player's clicks would: its header, then its last step's title.
    static void OpenQuest(ZCQuestGaraTreeWnd* Journal, INT QuestID) {
        for (ZCGaraTVItem* Header : Journal->GetTree()->GetRootItem()->m_Children)
            if (Header->m_Info.ID == QuestID) {
                Header->OnLButtonDown(0, PackPoint(Header->GetWindowRect().X + 5, Header->GetWindowRect().Y + 5));
                ZCGaraTVItem* Title = Header->m_Children.Last();
                Title->OnLButtonDown(0, PackPoint(Title->GetWindowRect().X + 5, Title->GetWindowRect().Y + 5));
            }
    }
};

}  // namespace

TEST_F(FJournalTest, QuestStatesNameTheirSteps) {
    const struct {
        DWORD State;
        std::vector<INT> Steps;
    } Rows[] = {
        {3, {1, 2, 3}},
        {0, {}},
        {0x80000005u, {1, 3}},   // mask: bits 0 and 2
        {0x80000004u, {3}},      // step 3 alone
        {0xC0000001u, {1}},      // bit 30 is no step
        {40, {}},                // filled below: a count past 30 stops at 30
    };
    for (const auto& R : Rows) {
        const TArray<INT> Got = ZCQuestGaraTreeWnd::DecodeSteps((INT)R.State);
        std::vector<INT> Steps(Got.begin(), Got.end());
        std::vector<INT> Expected = R.Steps;
        if (R.State == 40)
            for (INT i = 1; i <= 30; i++) Expected.push_back(i);
        EXPECT_EQ(Steps, Expected) << std::hex << R.State;
    }
}

TEST_F(FJournalTest, TheServersListBuildsTheTreeWithCounts) {
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->BeginRefresh();
    Console->AddQuestID(7, 3);
    Console->AddQuestID(8, 1);
    Console->AddQuestID(9, 3);       // steps 2 and 3 without step 1: no header, nothing shown
    Console->AddQuestID(555, 1);     // not in the quest table: the console drops it
    Console->AddQuestID(7, 0);       // no steps, but it counts
    EXPECT_EQ(Journal->GetQuestCount(), 4);
    EXPECT_EQ(Describe(Journal->GetTree()->GetRootItem()),
              "0:[1:Herbs[2:Herbs[3:] 2:Picking[3:] 2:To the healer[3: #1060 #57]] 1:Letter[2:Post[3:]]]");
    // Titles know whether a later step follows, and carry the step's target.
    const ZCGaraTVItem* Herbs = Journal->GetTree()->GetRootItem()->m_Children(0);
    EXPECT_EQ(Herbs->m_Children(0)->m_Info.Extra[0], 1);
    EXPECT_EQ(Herbs->m_Children(2)->m_Info.Extra[0], 0);
    EXPECT_EQ(ToUtf8(Herbs->m_Children(2)->m_Info.String), "Healer");
    EXPECT_EQ(Herbs->m_Children(2)->m_Children(0)->m_Info.LineValues[1][1], -2);
    // Clearing empties the tree and the count.
    Journal->Clear();
    EXPECT_EQ(Journal->GetQuestCount(), 0);
    EXPECT_EQ(Journal->GetTree()->GetRootItem(), nullptr);
}

TEST_F(FJournalTest, AStepNamesAtMostFiftyItems) {
    std::string Ids, Counts;
    for (INT i = 0; i < 55; i++) {
        Ids += (i ? "," : "") + std::to_string(1000 + i);
        Counts += (i ? "," : "") + std::to_string(i + 1);
    }
    LoadQuests("20\t1\tMany\tMany things.\t1\t1\n");
    LoadDetails("20\t1\tMany\t1\t0\t0\t\t0,0,0\t0\t0,0,0\t\t\t\t0\t" + Ids + "\t0\t0\t" + Counts + "\t0\n");
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->BeginRefresh();
    Journal->AddQuest(20, 1);
    const ZCGaraTVItem* Detail = Journal->GetTree()->GetRootItem()->m_Children(0)->m_Children(0)->m_Children(0);
    EXPECT_EQ(Detail->m_Info.LineWord, 50);
    EXPECT_EQ(Detail->m_Info.LineValues[0][49], 1049);
    EXPECT_EQ(Detail->m_Info.LineValues[1][49], 50);
}

TEST_F(FJournalTest, CountAndLevelTexts) {
    const struct {
        INT Needed, Held;
        UBOOL bPast;
        const char* Text;
    } Counts[] = {
        {5, 2, 0, "(2/5)"},     {0, 2, 0, "(2/any)"},  {-5, 2, 0, "(2/5+)"},
        {5, 2, 1, "(Done/5)"}, {0, 2, 1, "(Done/any)"}, {-5, 2, 1, "(Done/5+)"},
    };
    for (const auto& C : Counts)
        EXPECT_EQ(ToUtf8(ZCQuestGaraTree::MakeCountText(C.Needed, C.Held, C.bPast)), C.Text) << C.Needed << C.bPast;
    EXPECT_EQ(ToUtf8(ZCQuestGaraTree::MakeLevelText(0, 20)), "(Level:none)");
    EXPECT_EQ(ToUtf8(ZCQuestGaraTree::MakeLevelText(10, 0)), "(Level:10 +)");
    EXPECT_EQ(ToUtf8(ZCQuestGaraTree::MakeLevelText(5, 25)), "(Level:5~25)");
}

TEST_F(FJournalTest, TheOpenLastStepBecomesTheTargetAndTheCheckBoxDropsIt) {
    for (INT Id : {71, 72}) Listen(Id);
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->BeginRefresh();
    Console->AddQuestID(7, 3);
    Console->AddQuestID(8, 1);
    Paint();  // nothing open: nothing drawn past the headers, no target
    EXPECT_EQ(Console->GetCurrentQuestID(), 0);

    OpenQuest(Journal, 7);
    Paint();  // the tree draws the open step; the journal takes it at its next paint
    Paint();
    EXPECT_EQ(Console->GetCurrentQuestID(), 7);
    EXPECT_EQ(ToUtf8(Console->GetQuestTargetName()), "Healer");
    INT X, Y, Z;
    Console->GetQuestTargetPos(X, Y, Z);
    EXPECT_EQ(std::to_string(X) + "," + std::to_string(Y) + "," + std::to_string(Z), "-400,500,-600");
    Console->Get3DArrowTargetPos(X, Y, Z);
    EXPECT_EQ(X, -400);
    EXPECT_EQ(Console->IsQuestTargetShown(), 1);
    EXPECT_EQ(Console->GetQuestTargetFlag(), 1);
    EXPECT_EQ(EventTexts(71).size(), 1u);
    EXPECT_EQ(Journal->GetTreeCtrl()->GetRememberedQuestID(), 7);

    // Another quest opened: only the selected header stays open.
    OpenQuest(Journal, 8);
    Paint();
    Paint();
    const ZCGaraTVItem* Herbs = Journal->GetTree()->GetRootItem()->m_Children(0);
    EXPECT_FALSE(Herbs->m_bExpanded);
    // Quest 8's step keeps the journal's flags as they were (its keep flag), but shows.
    EXPECT_EQ(Console->GetCurrentQuestID(), 8);

    // Unchecking the box drops the target at once and at every paint after; UI event 72
    // comes once.
    EventLog().clear();
    ZCCheckBox* Check = Journal->GetTargetCheck();
    Check->SetCheck(0);
    Journal->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestGaraTreeWnd::TARGET_CHECK_ID, 0);
    Paint();
    Paint();
    EXPECT_EQ(EventTexts(72).size(), 1u);
    EXPECT_EQ(Console->IsQuestTargetShown(), 0);
    EXPECT_EQ(Console->GetQuestTargetFlag(), 0);
}

// The open step's item lines count what the inventory holds of each class, quest grid and main
// grid together, again at every paint.
TEST_F(FJournalTest, HeldCountsComeFromTheInventorysGrids) {
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->BeginRefresh();
    Console->AddQuestID(7, 3);
    OpenQuest(Journal, 7);
    const ZCGaraTVItem* Detail = Journal->GetTree()->GetRootItem()->m_Children(0)->m_Children(2)->m_Children(0);
    auto Held = [&] {
        Paint();
        Paint();
        return std::to_string(Detail->m_Info.LineValues[2][0]) + "," + std::to_string(Detail->m_Info.LineValues[2][1]);
    };
    EXPECT_EQ(Held(), "0,0");  // no inventory window

    ZCInventoryWnd* Inventory = AddWnd(new ZCInventoryWnd(), CWND_Inventory, 700, 100, ZCInventoryWnd::WIDTH,
                                       ZCInventoryWnd::HEIGHT, 0);
    ASSERT_NE(Inventory, nullptr);
    auto Rec = [](INT ServerID, INT ClassID, INT Kind, INT Count) {
        FQ5ItemRecord R;
        R.ServerID = ServerID, R.ClassID = ClassID, R.Kind = (SWORD)Kind, R.Count = Count;
        return R;
    };
    Console->ReceiveItemList(0);
    // Teas in both grids, gold in the main grid: each line counts its own class only.
    for (const FQ5ItemRecord& R : {Rec(1, 1060, 3, 2), Rec(2, 1060, 2, 1), Rec(3, 57, 2, 100)}) Console->AddInventoryItem(R);
    ASSERT_EQ(Inventory->GetQuestGrid()->GetItemNum(), 1);
    ASSERT_EQ(Inventory->GetMainGrid()->GetItemNum(), 2);
    EXPECT_EQ(Held(), "3,100");
    Console->UpdateInventoryItem(3, Rec(1, 1060, 3, 2));
    EXPECT_EQ(Held(), "1,100");
}

TEST_F(FJournalTest, ShowingTheJournalRefreshesItAndOpensTheRememberedQuest) {
    ZCQuestGaraTreeWnd* Journal = MakeJournal(0);
    // The server's list while the journal is hidden: nothing asked again.
    Journal->BeginRefresh();
    Console->AddQuestID(7, 3);
    Console->EndQuestList();
    EXPECT_EQ(Net->CountRequests(TEXT("NetListQuests")), 0);
    // A notice button hands the journal a quest; showing it asks for the list, which the
    // handler gives back at once, and opens that quest.
    struct FListAnswer : FQ5NetServer {
        ZConsoleWnd* C = nullptr;
        void OnRequest(const FNetRequest& R) override {
            if (R.Name == FString(TEXT("NetListQuests"))) C->AddQuestID(8, 1), C->AddQuestID(7, 3);
        }
    } Answer;
    Answer.C = Console;
    Net->SetServer(&Answer);
    Journal->SetTreeCtrlData(7);
    Journal->ShowWindow();
    Net->SetServer(nullptr);
    EXPECT_EQ(Net->CountRequests(TEXT("NetListQuests")), 1);
    EXPECT_EQ(Journal->GetQuestCount(), 2);
    EXPECT_EQ(Describe(Journal->GetTree()->GetRootItem()),
              "0:[1:Letter[2:Post[3:]] 1:Herbs+[2:Herbs[3:] 2:Picking[3:] 2:To the healer+[3: #1060 #57]]]");
}

TEST_F(FJournalTest, AbandonAsksAndTheDialogDropsTheQuest) {
    const std::string Msgs = "id\ttext\tsound\tvoice\tkind\tcolor\n182\tAbandon?\tNone\tNone\t0\tFFFFFFFF\n"
                             "1201\tChoose one.\tNone\tNone\t0\tFFFFFFFF\n";
    ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Msgs.c_str(), (INT)Msgs.size()), TEXT("test")), 0);
    for (INT Id : {71, 72}) Listen(Id);
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->BeginRefresh();
    Console->AddQuestID(8, 1);
    // Nothing chosen: the notice, no request.
    Journal->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestGaraTreeWnd::ABANDON_BUTTON_ID, 0);
    ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->GetDialogID(), ZCQuestGaraTreeWnd::DIALOG_NoQuestChosen);
    Dialog->WindowProc(WM_Q5_CONTROLNOTIFY, ZCGaraDialogBox::OK_BUTTON_ID, 0);
    EXPECT_EQ(Net->CountRequests(TEXT("NetDestroyQuest")), 0);
    // The chosen quest travels in the dialog, which asks the server to drop it on OK and
    // turns the quest display off.
    OpenQuest(Journal, 8);
    Console->SetQuestOn(1);
    Journal->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestGaraTreeWnd::ABANDON_BUTTON_ID, 0);
    EXPECT_EQ(Dialog->GetDialogID(), ZCQuestGaraTreeWnd::DIALOG_Abandon);
    EXPECT_EQ(Dialog->GetReserved1(), 8);
    EventLog().clear();
    Dialog->WindowProc(WM_Q5_CONTROLNOTIFY, ZCGaraDialogBox::OK_BUTTON_ID, 0);
    EXPECT_EQ(DescribeRequests(Net).find("NetDestroyQuest(8)") != std::string::npos, true) << DescribeRequests(Net);
    EXPECT_EQ(EventTexts(72).size(), 1u);
}

TEST_F(FJournalTest, LeavingTheGameStateDropsTheFlagsAndTheDisplay) {
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->SetTarget(TEXT("Healer"), 1, 2, 3, 7);
    Journal->SetTargetShown(1);
    Console->SetQuestOn(1);
    Listen(72);
    Root()->OnGamingStateLeft();
    EXPECT_EQ(Console->GetQuestTargetFlag(), 0);
    EXPECT_EQ(EventTexts(72).size(), 1u);
    // The target itself stays with the journal.
    EXPECT_EQ(Console->GetCurrentQuestID(), 7);
    // Any non-zero flag stores 1; without a journal the queries answer nothing.
    Console->SetQuestTargetFlag(7);
    EXPECT_EQ(Console->GetQuestTargetFlag(), 1);
    Root()->m_pTabQuestWnd = nullptr;
    EXPECT_EQ(Console->GetCurrentQuestID(), 0);
    EXPECT_EQ(Console->GetQuestTargetFlag(), 0);
    EXPECT_EQ(ToUtf8(Console->GetQuestTargetName()), "");
    Root()->m_pTabQuestWnd = Journal;
}

// The console's target information is the quest window the script placed: its target's name and
// place, with the XML UI only; otherwise the caller's values stay.
TEST_F(FJournalTest, TargetInfoComesFromTheScriptsQuestWindowWithTheXmlUI) {
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    Journal->SetTarget(TEXT("Healer"), -400, 500, -600, 7);
    const INT SavedXML = GIsUseXMLUI;
    const struct {
        const char* Why;
        INT bXML;
        UBOOL bPlaced;
        const char* Want;
    } Cases[] = {
        {"the script's quest window", 1, 1, "Healer -400,500,-600"},
        {"no XML UI", 0, 1, "kept 1,2,3"},
        {"no quest window placed", 1, 0, "kept 1,2,3"},
    };
    for (const auto& C : Cases) {
        GIsUseXMLUI = C.bXML;
        Root()->m_pTabQuestWnd = C.bPlaced ? Journal : nullptr;
        FString Name = TEXT("kept");
        INT X = 1, Y = 2, Z = 3;
        Console->GetTargetInfo(Name, X, Y, Z);
        EXPECT_EQ(ToUtf8(Name) + " " + std::to_string(X) + "," + std::to_string(Y) + "," + std::to_string(Z), C.Want)
            << C.Why;
    }
    GIsUseXMLUI = SavedXML;
    Root()->m_pTabQuestWnd = Journal;
}

TEST_F(FJournalTest, TheQuestListShowsFirstStepsAndTargetsTheStartingNpc) {
    const std::string Npcs = "id\tname\n7001\tWarden Ilsa\n";
    ASSERT_EQ(GQ5GameData.ParseNpcNames(appFromUTF8(Npcs.c_str(), (INT)Npcs.size()), TEXT("test")), 0);
    for (INT Id : {71, 72}) Listen(Id);
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    ZCQuestListInfoWnd* List = AddWnd(new ZCQuestListInfoWnd(), CWND_QuestList, 100, 100, 600, 326, 0);
    // The console's event refills and shows it.
    Console->ShowQuestListInfoWnd(0);
    EXPECT_TRUE(List->IsShowWindow());
    ZCListCtrl* Rows = List->GetListCtrl();
    ASSERT_EQ(Rows->GetRecordCount(), 2);  // quests 7 and 8 (9 has no first step)
    ZCLVRecord* Letter = Rows->GetRecordArray()(1);
    EXPECT_EQ(ToUtf8(Letter->GetData(0)->GetText()), "Letter");
    EXPECT_EQ(ToUtf8(Letter->GetData(2)->GetText()), "1~9");
    EXPECT_EQ(ToUtf8(Letter->GetData(4)->GetText()), "Warden Ilsa");
    EXPECT_EQ(Letter->GetReserved(0), 8);
    EXPECT_EQ(ToUtf8(Rows->GetRecordArray()(0)->GetData(2)->GetText()), "none");
    // Without a chosen row the button does nothing; with one, the starting NPC is the target.
    List->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestListInfoWnd::TARGET_BUTTON_ID, 0);
    EXPECT_EQ(Console->GetCurrentQuestID(), 0);
    Rows->SetSelectedIndex(1, 0);
    List->WindowProc(WM_Q5_CONTROLNOTIFY, ZCQuestListInfoWnd::TARGET_BUTTON_ID, 0);
    EXPECT_EQ(Console->GetCurrentQuestID(), 8);
    EXPECT_EQ(ToUtf8(Console->GetQuestTargetName()), "Warden Ilsa");
    INT X, Y, Z;
    Console->GetQuestTargetPos(X, Y, Z);
    EXPECT_EQ(X + Y + Z, 60);
    EXPECT_EQ(Console->GetQuestTargetFlag(), 1);
    EXPECT_EQ(EventTexts(71).size(), 1u);
    (void)Journal;
}
