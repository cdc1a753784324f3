// The console's shop, warehouse, trade and freight events: which windows each opening hides,
// what it sets, the rows its item records give, and what the open windows block.
#include <gtest/gtest.h>

#include "ShopsTestSupport.h"
#include "ZFrameCtrl.h"

namespace {

class FShopEventTest : public FShopsTest {
protected:
    // Shows a 40x40 NPC test window at (300,300) and files it with the root as its NPC HTML
    // viewer, so every test starts with that viewer visible and an opening can be checked for
    // hiding it.
    void SetUp() override {
        FShopsTest::SetUp();
        Npc = MakeChild(new ZCHNTestWnd(), 300, 300, 40, 40, ZWS_SHOW);
        Root()->FileRowWnd(CWND_NPCHtmlViewer, Npc);
    }
    // Reads the title from the warehouse window's frame and gives an empty string when the frame
    // or its text is null, so a comparison never reads through a null pointer.
    std::string Title() {
        const ZCFrameCtrl* Frame = Store()->m_pFrameCtrl;
        return Frame && Frame->GetTitleText() ? ToUtf8(Frame->GetTitleText()) : "";
    }
    // Set by SetUp for each test; the opening test shows it again before each case because the
    // previous opening hid it.
    ZCHNTestWnd* Npc = nullptr;
};

// Each case pairs an opening with the window it must show and focus, and with whether the
// inventory must be hidden as well. Only the selling, crop and deposit openings, which list the
// player's own items, hide the inventory.
TEST_F(FShopEventTest, OpeningAListHidesTheNpcAndWhatTheWindowListsItself) {
    struct {
        const char* Why;
        std::function<void()> Open;
        std::function<ZCWnd*()> Wnd;
        UBOOL bHidesInventory;
    } Cases[] = {
        {"buying", [&] { Console->ShowShopBuyList(100, 1); }, [&]() -> ZCWnd* { return Shop(); }, 0},
        {"selling lists the inventory's items", [&] { Console->ShowShopSellList(100, 1); },
         [&]() -> ZCWnd* { return Shop(); }, 1},
        {"trying on", [&] { Console->ShowShopPreviewList(2, 100, 1); },
         [&]() -> ZCWnd* { return Preview(); }, 0},
        {"seeds", [&] { Console->ShowManorSeedList(100, 1); }, [&]() -> ZCWnd* { return Manor(); }, 0},
        {"crops are the player's", [&] { Console->ShowManorCropList(100, 1); },
         [&]() -> ZCWnd* { return Manor(); }, 1},
        {"a deposit lists the inventory's items", [&] { Console->ShowWarehouseDeposit(1, 100); },
         [&]() -> ZCWnd* { return Store(); }, 1},
        {"a withdrawal", [&] { Console->ShowWarehouseWithdraw(1, 100); },
         [&]() -> ZCWnd* { return Store(); }, 0},
    };
    // The accessors are called once for their side effects and their values are discarded, so
    // every window exists before any case opens one.
    Shop(), Preview(), Manor(), Store();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        // Sends a one-sword inventory list before each opening, so the openings that list the
        // inventory's items always have a row to list.
        SendList({Rec(1, TI_Sword, KIND_Weapon)}, 1);
        Npc->ShowWindow();
        C.Open();
        ZCWnd* Wnd = C.Wnd();
        EXPECT_TRUE(Wnd->IsShowWindow());
        EXPECT_TRUE(Wnd->HasFocus());
        EXPECT_FALSE(Npc->IsShowWindow());
        // With bHidesInventory at 1 the inventory must be hidden; with 0 it must still be showing.
        EXPECT_EQ(Inventory()->IsShowWindow(), !C.bHidesInventory);
        // Hiding the window leaves the next case free to open it again from a hidden state.
        Wnd->HideWindow();
    }
}

// Opening the try-on window hides the shop, and reopening the shop, here for selling, hides the
// try-on window again.
TEST_F(FShopEventTest, TheShopAndItsTryOnWindowHideEachOther) {
    OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500)});
    OpenPreview({Priced(0, TI_Helm, KIND_Armor, 1, 50)});
    EXPECT_FALSE(Shop()->IsShowWindow());
    EXPECT_TRUE(Preview()->IsShowWindow());
    OpenSell({});
    EXPECT_TRUE(Shop()->IsShowWindow());
    EXPECT_FALSE(Preview()->IsShowWindow());
    // Hiding cleared the try-on window.
    EXPECT_EQ(Rows(Preview()->GetOtherSideGrid()), "");
}

TEST_F(FShopEventTest, AnOpeningClearsTheWindowAndSetsItsModeListAndAdena) {
    // Opens buying with list 7 and 2,500 adena. Moving the sword, which weighs 100, into the
    // purchase sets the pending weight to 100, so the reset further down can be seen.
    OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500), Priced(0, TI_Potion, KIND_Other, 10, 30)}, 7, 2500);
    Select(Shop()->GetUpperGrid(), 0);
    Click(Shop()->GetDownButton());
    EXPECT_EQ(Pending(Shop()->GetWeightWnd()), 100);
    // The goods above in four rows, the purchase below in three.
    EXPECT_EQ(Shop()->GetOtherSideGrid()->GetWindowRect().Y, LeftY + 48);
    EXPECT_EQ(Shop()->GetOtherSideGrid()->GetRows(), 4);
    // Reopening for selling with list 8 and 900 adena must replace the mode, the list id and the
    // adena, and it must drop the purchase and the pending weight left from buying.
    OpenSell({Priced(3, TI_Potion, KIND_Other, 12, 15)}, 8, 900);
    EXPECT_EQ(Shop()->GetMode(), SHOPMODE_Sell);
    EXPECT_EQ(Shop()->GetListID(), 8);
    // The first figure is the amount under the grids, reset to 0. The second carries the 900
    // passed to the opening.
    EXPECT_EQ(Amounts(Shop()), "0 900");
    EXPECT_EQ(Pending(Shop()->GetWeightWnd()), 0);
    EXPECT_EQ(Rows(Shop()->GetOtherSideGrid()), "");
    EXPECT_EQ(Rows(Shop()->GetPlayerSideGrid()), "20x12");
    // Selling: the sale (the shop's side) below in three rows, the player's items above.
    EXPECT_EQ(Shop()->GetOtherSideGrid()->GetWindowRect().Y, LeftY + 215);
    EXPECT_EQ(Shop()->GetOtherSideGrid()->GetRows(), 3);
    EXPECT_EQ(Shop()->GetPlayerSideGrid()->GetWindowRect().Y, LeftY + 48);
    EXPECT_EQ(Shop()->GetPlayerSideGrid()->GetRows(), 4);
    // Each grid's scroll bar follows its new height: its down button ends where the grid does.
    for (ZCCommerceItemWnd* Grid : {Shop()->GetOtherSideGrid(), Shop()->GetPlayerSideGrid()}) {
        const ZCRect G = Grid->GetWindowRect(), Down = Grid->GetDownButton()->GetWindowRect();
        EXPECT_EQ(Down.Y + (INT)Down.Height, G.Y + (INT)G.Height);
    }
}

TEST_F(FShopEventTest, ListRowsCarryWhatTheirListReads) {
    // One record for every list: server id 31, class helm, count 2, price 700, slot value 905 and
    // enchant 3. Each case shows which of these fields its list keeps and which it zeroes.
    FQ5ItemRecord Full = Priced(31, TI_Helm, KIND_Armor, 2, 700);
    Full.SlotValue = 905;
    Full.Enchant = 3;
    // Creates the manor and trade windows before any case opens them.
    Manor(), Trade();
    struct {
        const char* Why;
        std::function<ZCItem*()> Open;
        // Slot is compared with the row's Reserved field; -1 means the list stores no slot value.
        INT ServerID, Price, Slot, Enchant;
    } Cases[] = {
        {"goods: the price", [&] { OpenBuy({Full}); return Shop()->GetOtherSideGrid()->GetItem(0); }, 31, 700, -1, 3},
        {"an offered try-on: no server id, no enchant",
         [&] { OpenPreview({Full}); return Preview()->GetOtherSideGrid()->GetItem(0); }, 0, 700, -1, 0},
        {"seeds: the price",
         [&] {
             Console->ShowManorSeedList(1, 1);
             Console->AddManorSeedItem(Full);
             return Manor()->GetOtherSideGrid()->GetItem(0);
         },
         31, 700, -1, 3},
        {"stored: the slot value, no price", [&] { OpenWithdraw({Full}); return Store()->GetOtherSideGrid()->GetItem(0); }, 31,
         0, 905, 3},
        {"tradable: neither",
         [&] {
             Console->ReceiveTradeStart(PlayerID);  // a trade with oneself: the record is known
             Console->AddTradeStartItem(Full);
             return Trade()->GetInventoryGrid()->GetItem(0);
         },
         31, 0, -1, 3},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        const ZCItem* Row = C.Open();
        ASSERT_NE(Row, nullptr);
        EXPECT_EQ(Row->ServerID, C.ServerID);
        EXPECT_EQ(Row->Price, C.Price);
        EXPECT_EQ(Row->Reserved, C.Slot);
        EXPECT_EQ(Row->Enchant, C.Enchant);
        // Every list keeps the record's count of 2 as the row's chosen count.
        EXPECT_EQ(ZCCommerceItemWnd::GetChosenCount(Row), 2);
        EXPECT_EQ(Row->ItemValue1, 50);  // the helm's weight
    }
    // A class the game data lacks gives no row.
    Console->AddStoreSecondListItem(Rec(40, TI_Unknown, KIND_Other));
    EXPECT_EQ(Store()->GetOtherSideGrid()->GetItemNum(), 1);
}

// An opening that holds the inventory stops a later toggle of the inventory from asking the
// network for the item list. The other openings let the toggle send NetItemList().
TEST_F(FShopEventTest, SellingDepositingTradingAndFreightHoldTheInventory) {
    struct {
        const char* Why;
        std::function<void()> Open;
        UBOOL bHeld;
    } Cases[] = {
        {"buying", [&] { Console->ShowShopBuyList(1, 1); }, 0},
        {"selling", [&] { Console->ShowShopSellList(1, 1); }, 1},
        {"trying on", [&] { Console->ShowShopPreviewList(1, 1, 1); }, 0},
        {"selling crops", [&] { Console->ShowManorCropList(1, 1); }, 0},
        {"depositing", [&] { Console->ShowWarehouseDeposit(1, 1); }, 1},
        {"withdrawing", [&] { Console->ShowWarehouseWithdraw(1, 1); }, 0},
        {"trading", [&] { Console->ReceiveTradeStart(PlayerID); }, 1},
        {"sending freight", [&] { Console->AddDeliverItem(0, 77, 1, Rec(1, TI_Sword, KIND_Weapon)); }, 1},
    };
    Shop(), Preview(), Manor(), Store(), Trade(), Deliver();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendList({Rec(1, TI_Sword, KIND_Weapon)}, 0);
        C.Open();
        // Clears the opening's own requests so that only what the toggle sends is compared.
        Net->ClearRequests();
        Root()->ToggleInventoryWnd();
        EXPECT_EQ(Requests(), C.bHeld ? "" : "NetItemList()");
        // Hides all six windows so the next case opens with none of them still holding the
        // inventory.
        for (ZCWnd* Wnd : {(ZCWnd*)Shop(), (ZCWnd*)Preview(), (ZCWnd*)Manor(), (ZCWnd*)Store(), (ZCWnd*)Trade(), (ZCWnd*)Deliver()})
            Wnd->HideWindow();
    }
}

TEST_F(FShopEventTest, ALanguageChangeRenamesTheRowsOfShopWarehouseAndTrade) {
    OpenBuy({Priced(0, TI_Potion, KIND_Other, 5, 30)});
    OpenWithdraw({Slotted(1, TI_Sword, KIND_Weapon, 1, 801)});
    Trade();
    Console->ReceiveTradeStart(PlayerID);
    Console->AddTradeStartItem(Rec(2, TI_Map, KIND_Other));
    // Replaces the game data with new names and descriptions for classes 1, 20 and 30.
    // ResetConsoleLanguage must then rename the rows already in the shop, warehouse and trade
    // windows, without any of them being reopened.
    GQ5GameData.Clear();
    GQ5GameData.ParseItems(TEXT("id\tname\ta\tkind\tt\tc\tdesc\n1\tEpee\t\t0\t0\t0\tD1\n20\tTonic\t\t2\t0\t2\tD2\n30\tChart\t\t2\t0\t0\tD3\n"),
                           TEXT("second language"));
    Console->ResetConsoleLanguage();
    EXPECT_TEXT_EQ(Shop()->GetOtherSideGrid()->GetItem(0)->Name, TEXT("Tonic"));
    EXPECT_TEXT_EQ(Store()->GetOtherSideGrid()->GetItem(0)->Name, TEXT("Epee"));
    EXPECT_TEXT_EQ(Trade()->GetInventoryGrid()->GetItem(0)->Description, TEXT("D3"));
}

// A first flag of 0 starts a new freight list and takes its target id and adena from that event; a
// flag of 1 appends to the current list.
TEST_F(FShopEventTest, FreightEventsStartANewListWithAFirstFlagOfZero) {
    Deliver();
    Console->AddDeliverItem(0, 77, 8000, Slotted(1, TI_Potion, KIND_Other, 10, 701));
    Console->AddDeliverItem(1, 78, 1, Slotted(2, TI_Sword, KIND_Weapon, 1, 702));
    EXPECT_TRUE(Deliver()->IsShowWindow());
    EXPECT_EQ(Deliver()->GetTargetID(), 77);
    // The 8,000 passed with the first event is shown grouped as "8,000".
    EXPECT_EQ(Amounts(Deliver()), "0 8,000");
    EXPECT_EQ(Rows(Deliver()->GetUpperGrid()), "20x10,1x1");
    // A second event with flag 0 drops both earlier rows and takes the new target, 79.
    Console->AddDeliverItem(0, 79, 10, Slotted(3, TI_Helm, KIND_Armor, 1, 703));
    EXPECT_EQ(Rows(Deliver()->GetUpperGrid()), "10x1");
    EXPECT_EQ(Deliver()->GetTargetID(), 79);
    // An unknown class gives no row; a short stack nothing at all.
    Console->AddDeliverItem(1, 79, 10, Rec(4, TI_Unknown, KIND_Other));
    EXPECT_EQ(Rows(Deliver()->GetUpperGrid()), "10x1");
    // Creates the destinations window before the character events are sent, so its staying hidden
    // can be checked.
    Destinations();
    // A stack holding a single value, and then a null stack, must both leave the destinations
    // window hidden.
    Q5ParamStack Short(10);
    Short.PushBack(0);
    Console->AddDeliverCharacter(&Short);
    Console->AddDeliverCharacter(nullptr);
    EXPECT_FALSE(Destinations()->IsShowWindow());
}

TEST_F(FShopEventTest, TheWarehouseTypeTitlesTheWindowAndTheServerSetsTheCapacity) {
    Store();
    // Opens a deposit with warehouse type 2; the title then comes from that type.
    Console->ShowWarehouseDeposit(2, 10);
    EXPECT_EQ(Title(), "S1217");
    // A type outside 1-4 keeps the title; the type is a 16-bit value.
    Console->ShowWarehouseDeposit(5, 10);
    EXPECT_EQ(Title(), "S1217");
    // Only the low 16 bits of the type count, so 0x10001 is read as 1. That is inside 1-4, so this
    // withdrawal sets type 1 and changes the title.
    Console->ShowWarehouseWithdraw(0x10001, 10);
    EXPECT_EQ(Store()->GetStoreType(), 1);
    EXPECT_EQ(Title(), "S1216");
    Q5ParamStack Values(10);
    // Of the seven values, only the second is read here, as the warehouse capacity of 120.
    for (INT V : {0, 120, 0, 0, 0, 0, 0}) Values.PushBack(V);
    Console->SetShopWindowValues(&Values);
    EXPECT_EQ(Store()->GetCapacity(), 120);
}

// A double click that opens the count dialog leaves it to the next press; any other press
// takes an open dialog back.
TEST_F(FShopEventTest, ThePressAfterADoubleClickLeavesItsDialogOpen) {
    OpenSell({Priced(1, TI_Potion, KIND_Other, 12, 15), Priced(2, TI_Sword, KIND_Weapon, 1, 250)});
    DoubleClick(Shop()->GetUpperGrid(), 0);
    // The double click on the potion stack opens the count dialog, whose description starts with
    // "2 ".
    ASSERT_EQ(OpenDialog().substr(0, 2), "2 ");
    // This is the first press after the double click, and it leaves the dialog open.
    Press(Cell(Shop()->GetUpperGrid(), 1));
    EXPECT_EQ(OpenDialog().substr(0, 2), "2 ");
    // Releases the button, then presses row 0. That press is not the one right after the double
    // click, so it takes the dialog back.
    Send(WM_LBUTTONUP, Cell(Shop()->GetUpperGrid(), 1).X, Cell(Shop()->GetUpperGrid(), 1).Y);
    Press(Cell(Shop()->GetUpperGrid(), 0));
    EXPECT_EQ(OpenDialog(), "none");
}

}  // namespace
