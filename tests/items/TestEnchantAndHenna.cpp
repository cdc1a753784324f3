// The enchant choice and the henna sessions, driven by the console's events and the windows'
// own buttons and clicks: what each sends, when the windows open and close, and where the two
// henna windows stand.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "ZFrameCtrl.h"

namespace {

class FEnchantTest : public FItemsTest {
protected:
    // Carried sword, potions, ring; a quest map; worn helm.
    void Start() {
        SendList({Rec(1, TI_Sword, KIND_Weapon), Rec(2, TI_Potion, KIND_Other, 5), Rec(3, TI_Map, KIND_Quest),
                  Rec(4, TI_Ring, KIND_Jewel), Rec(5, TI_Helm, KIND_Armor, 1, 0x40, 1)});
        Enchant();
        Net->ClearRequests();
    }
    std::string Title() { return ToUtf8(Enchant()->GetFrameCtrl()->GetTitleText()); }
    INT Button(INT ID) { return Enchant()->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(UINT)ID, 0); }
    void Choose(INT Index) {
        const ZCRect R = Enchant()->GetGrid()->GetWindowRect();
        Send(WM_LBUTTONDOWN, R.X + (Index % 6) * 37 + 10, R.Y + (Index / 6) * 35 + 10);
        Send(WM_LBUTTONUP, R.X + (Index % 6) * 37 + 10, R.Y + (Index / 6) * 35 + 10);
    }
};

TEST_F(FEnchantTest, TheChoiceListsWhatCanBeEnchantedCarriedFirst) {
    Start();
    Console->ShowItemEnchantWnd(TI_Scroll);
    ASSERT_TRUE(Enchant()->IsShowWindow());
    // Weapons, armour and jewellery of the main grid, then the worn ones; no potion, no quest
    // item.
    EXPECT_EQ(Classes(Enchant()->GetGrid()), "1,11,10");
    EXPECT_EQ(Title(), "Enchant(Scroll)");
    // Without a named scroll the title stays.
    Enchant()->HideWindow();
    Console->ShowItemEnchantWnd(-1);
    EXPECT_EQ(Title(), "Enchant(Scroll)");
    // A new choice reads the inventory as it is now.
    Console->UpdateInventoryItem(3, Rec(1, TI_Sword, KIND_Weapon));
    Console->ShowItemEnchantWnd(-1);
    EXPECT_EQ(Classes(Enchant()->GetGrid()), "11,10");
}

// More items than the nine rows show: the grid scrolls to the last row.
TEST_F(FEnchantTest, EveryRowOfALongChoiceCanBeScrolledTo) {
    std::vector<FQ5ItemRecord> Swords;
    for (INT i = 0; i < 6 * 10 + 1; i++) Swords.push_back(Rec(100 + i, TI_Sword, KIND_Weapon));
    SendList(Swords);
    Enchant();
    Console->ShowItemEnchantWnd(TI_Scroll);
    ZCItemEnchantItemWnd* Grid = Enchant()->GetGrid();
    ASSERT_EQ(Grid->GetItemNum(), 61);
    EXPECT_EQ(Grid->GetTotalRows(), 11);
    for (INT i = 0; i < 5; i++) Grid->OnDownBtnClick();
    EXPECT_EQ(Grid->GetTopRow(), 2);
}

TEST_F(FEnchantTest, OKSendsTheChoiceAndCancelWithdrawsTheScroll) {
    Start();
    Console->ShowItemEnchantWnd(TI_Scroll);
    EXPECT_EQ(Button(ZCItemEnchantWnd::OK_ID), 1);
    EXPECT_EQ(Requests(), "");  // nothing chosen
    Choose(1);
    EXPECT_FALSE(Enchant()->GetGrid()->IsPressed());  // nothing is dragged out of this grid
    Button(ZCItemEnchantWnd::OK_ID);
    Button(ZCItemEnchantWnd::OK_ID);
    // Each OK sends; the window waits for the server.
    EXPECT_EQ(Requests(), "NetEnchantItem(4) NetEnchantItem(4)");
    EXPECT_TRUE(Enchant()->IsShowWindow());
    Console->CloseItemEnchantWnd(1);
    EXPECT_FALSE(Enchant()->IsShowWindow());
    EXPECT_EQ(Enchant()->GetGrid()->GetItemNum(), 0);

    Console->ShowItemEnchantWnd(TI_Scroll);
    Net->ClearRequests();
    Button(ZCItemEnchantWnd::CANCEL_ID);
    EXPECT_EQ(Requests(), "NetEnchantItem(-1)");
    EXPECT_FALSE(Enchant()->IsShowWindow());
    EXPECT_EQ(Enchant()->GetGrid()->GetItemNum(), 0);
    // A store window opening hides an open choice.
    Console->ShowItemEnchantWnd(TI_Scroll);
    Console->HideItemEnchantWnd();
    EXPECT_FALSE(Enchant()->IsShowWindow());
}

// ---- Hennas -----------------------------------------------------------------------------------

// Records the henna details window's shown state as each request arrives.
class FShownAtRequest : public FQ5NetServer {
public:
    void OnRequest(const FNetRequest& Request) override {
        Log += ToUtf8(Request.Name) + (Info && Info->IsShowWindow() ? "(shown) " : "(hidden) ");
    }
    ZCWnd* Info = nullptr;
    std::string Log;
};

class FHennaTest : public FItemsTest {
protected:
    void SetUp() override {
        FItemsTest::SetUp();
        HennaList();
        HennaInfo();
    }
    static FQ5HennaInfoRecord Info(INT HennaID, INT DyeClassID) {
        FQ5HennaInfoRecord R;
        R.HennaID = HennaID;
        R.DyeClassID = DyeClassID;
        R.DyeValue1 = 30;
        R.DyeValue2 = 10;
        for (INT i = 0; i < FQ5HennaInfoRecord::STAT_COUNT; i++) R.Stats[i] = 100 + i;
        R.Amount = 777;
        return R;
    }
    // The screen point of list row R (row 0 at the top).
    ZCPoint Row(INT R) {
        const ZCRect Box = HennaList()->GetListBox()->GetWindowRect();
        return ZCPoint(Box.X + 60, Box.Y + ZCHennaListBox::TOP_MARGIN + R * 48 + 20);
    }
    void Click(ZCPoint P) {
        Send(WM_LBUTTONDOWN, P.X, P.Y);
        Send(WM_LBUTTONUP, P.X, P.Y);
    }
    INT Button(INT ID) { return HennaInfo()->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(UINT)ID, 0); }
    static std::string At(ZCWnd* Wnd) {
        const ZCRect R = Wnd->GetWindowRect();
        return std::to_string(R.X) + "," + std::to_string(R.Y);
    }
};

TEST_F(FHennaTest, TheDrawListRowsComeFromTheDyesAndAskForTheirDetails) {
    Console->OpenHennaDrawList(300);
    Console->AddHennaDrawItem(1, TI_Potion, 0, 10, 0);
    Console->AddHennaDrawItem(2, TI_Recipe, 0, 12, 0);
    Console->AddHennaDrawItem(3, TI_Unknown, 0, 12, 0);  // no such dye: no row
    ZCHennaListBox* Box = HennaList()->GetListBox();
    ASSERT_EQ(Box->GetEntryNum(), 2);
    EXPECT_EQ(ToUtf8(Box->GetEntry(1)->Entry.Name), "Recipe");
    EXPECT_EQ(ToUtf8(Box->GetEntry(1)->Entry.SecondLine), "Blue");
    EXPECT_EQ(Box->GetEntry(1)->Entry.Values[1], TI_Recipe);
    EXPECT_TRUE(HennaList()->IsShowWindow());
    EXPECT_EQ(HennaList()->GetAmount(), 300);
    // A click below the last row asks for nothing, whether a row was chosen before or not.
    Click(Row(4));
    Click(Row(1));
    Click(Row(4));
    EXPECT_EQ(Requests(), "NetHennaItemInfo(2)");
    // The remove list asks for a symbol's removal details; its rows are the hennas'.
    Net->ClearRequests();
    Console->OpenHennaRemoveList(5);
    Console->AddHennaRemoveItem(2, 0, 0, 1, 0);
    Console->AddHennaRemoveItem(99, 0, 0, 1, 0);
    ASSERT_EQ(Box->GetEntryNum(), 1);
    EXPECT_EQ(ToUtf8(Box->GetEntry(0)->Entry.SecondLine), "DEX +1");
    Click(Row(0));
    EXPECT_EQ(Requests(), "NetHennaUnequipInfo(2)");
}

TEST_F(FHennaTest, TheTwoWindowsTakeEachOthersPlace) {
    HennaInfo()->SetPosition(400, 60, 256, 401);
    Console->OpenHennaDrawList(0);
    HennaList()->SetPosition(120, 70, 256, 401);  // the player moves the list
    Console->OpenHennaDrawInfo(Info(1, TI_Potion));
    EXPECT_FALSE(HennaList()->IsShowWindow());
    EXPECT_EQ(HennaList()->GetListBox()->GetEntryNum(), 0);
    EXPECT_TRUE(HennaInfo()->IsShowWindow());
    EXPECT_EQ(At(HennaInfo()), "120,70");
    HennaInfo()->SetPosition(30, 90, 256, 401);
    Console->OpenHennaRemoveList(0);
    EXPECT_FALSE(HennaInfo()->IsShowWindow());
    EXPECT_EQ(At(HennaList()), "30,90");
}

TEST_F(FHennaTest, TheDetailsShowTheDyeAndSymbolAndTheirButtonsSendByMode) {
    FShownAtRequest Server;
    Server.Info = HennaInfo();
    Net->SetServer(&Server);
    Console->OpenHennaDrawInfo(Info(2, TI_Recipe));
    ZCHennaInfoWnd* Wnd = HennaInfo();
    EXPECT_EQ(ToUtf8(Wnd->GetDyeItem()->Name), "Recipe");
    EXPECT_EQ(ToUtf8(Wnd->GetDyeItem()->Description), "Blue");
    EXPECT_EQ(ToUtf8(Wnd->GetSymbolItem()->Name), "Cunning");
    EXPECT_EQ(Wnd->GetAmount(), 777);
    EXPECT_EQ(Wnd->GetStat(11), 111);
    Button(ZCHennaInfoWnd::OK_ID);
    EXPECT_FALSE(Wnd->IsShowWindow());
    Console->OpenHennaRemoveInfo(Info(1, TI_Potion));
    Button(ZCHennaInfoWnd::OK_ID);
    Console->OpenHennaDrawInfo(Info(1, TI_Potion));
    Button(ZCHennaInfoWnd::CANCEL_ID);
    Console->OpenHennaRemoveInfo(Info(1, TI_Potion));
    Button(ZCHennaInfoWnd::CANCEL_ID);
    // OK sends, then the window goes; Cancel has gone before it sends.
    EXPECT_EQ(Requests(), "NetHennaEquip(2) NetHennaUnequip(1) NetHennaCancelDraw() NetHennaCancelRemove()");
    EXPECT_EQ(Server.Log, "NetHennaEquip(shown) NetHennaUnequip(shown) NetHennaCancelDraw(hidden) NetHennaCancelRemove(hidden) ");
    // Details whose dye or henna the game data lacks leave the window as it was.
    Console->OpenHennaDrawInfo(Info(99, TI_Potion));
    EXPECT_EQ(ToUtf8(Wnd->GetSymbolItem()->Name), "Might");
    EXPECT_EQ(Wnd->GetStat(0), 0);
    Net->SetServer(nullptr);
}

}  // namespace
