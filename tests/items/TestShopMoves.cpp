// The shop-like windows' move rules, window by window and mode by mode: moves by the arrow
// buttons, by drags and by double clicks, through the count dialog where a stack asks, and
// what each leaves in both grids, in the pending weight and in the amount under the grids.
#include <gtest/gtest.h>

#include <functional>

#include "ShopsTestSupport.h"

namespace {

// ARROW selects the row and clicks the arrow button toward the other grid, DRAG drops the row onto
// the other grid, and DOUBLE double-clicks it.
enum EHow { ARROW, DRAG, DOUBLE };
// Names the grid the row leaves; the other grid is always where it goes.
enum EFrom { UPPER, LOWER };

// One move: how, from which grid's row, the dialog it opens ("" none asked for) and the count
// typed into it (null: the dialog is left as it is).
struct FMove {
    EHow How;
    EFrom From;
    // Row index within the From grid.
    INT Index;
    const char* Dialog;
    const TCHAR* Count;
};

// Upper and Lower are the Rows strings expected after all moves, Pending is the weight window's
// pending value, and Amount is the first figure of Amounts.
struct FMoveCase {
    const char* Why;
    std::vector<FMove> Moves;
    const char* Upper;
    const char* Lower;
    INT Pending;
    const char* Amount;
};

class FShopMoveTest : public FShopsTest {
protected:
    // For each case, hides any dialog left by the previous case and reopens the window, so Open
    // must reset the grids. It then plays the moves in order and checks the grids, the weight and
    // the amount.
    void Run(ZCCommerceWnd* Wnd, const std::function<void()>& Open, const std::vector<FMoveCase>& Cases) {
        for (const FMoveCase& C : Cases) {
            SCOPED_TRACE(C.Why);
            // A case whose move leaves the dialog unanswered would otherwise carry that dialog
            // into the next case.
            if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
            Open();
            for (const FMove& M : C.Moves) {
                ZCCommerceItemWnd* From = M.From == UPPER ? Wnd->GetUpperGrid() : Wnd->GetLowerGrid();
                ZCCommerceItemWnd* To = M.From == UPPER ? Wnd->GetLowerGrid() : Wnd->GetUpperGrid();
                switch (M.How) {
                    case ARROW:
                        Select(From, M.Index);
                        // A row from the upper grid goes down with the down button; a row from the
                        // lower grid goes up with the up button.
                        Click(M.From == UPPER ? Wnd->GetDownButton() : Wnd->GetUpButton());
                        break;
                    case DRAG: DragRow(From, M.Index, To); break;
                    case DOUBLE: DoubleClick(From, M.Index); break;
                }
                if (M.Dialog) { EXPECT_EQ(OpenDialog(), M.Dialog); }
                if (M.Count) Answer(M.Count);
            }
            EXPECT_EQ(Rows(Wnd->GetUpperGrid()), C.Upper);
            EXPECT_EQ(Rows(Wnd->GetLowerGrid()), C.Lower);
            EXPECT_EQ(Pending(Wnd->GetWeightWnd()), C.Pending);
            // Keeps the text before the first space, so "0 900" is compared as "0".
            EXPECT_EQ(Amounts(Wnd).substr(0, Amounts(Wnd).find(' ')), C.Amount);
        }
    }
};

// What OpenDialog reports when no dialog is open.
const char* const NoDialog = "none";

// Goods: a sword without a stock limit (500), ten potions (30 each), two helms (2,000).
// Weights: sword 100, potion 5, helm 50.
TEST_F(FShopMoveTest, BuyingMovesCopiesOfTheGoodsIntoThePurchase) {
    // Every buying case expects these same goods, because buying copies rows and the goods never
    // lose stock.
    const char* Goods = "1x0,20x10,10x2";
    // The dialog offers the potion stack's count of 10.
    const char* PotionAsk = "2 msg=m72 Potion r=20 count=10 edit=1";
    Run(Shop(),
        [&] { OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500), Priced(0, TI_Potion, KIND_Other, 10, 30),
                       Priced(0, TI_Helm, KIND_Armor, 2, 2000)}); },
        {
            {"a single row moves one unit and the goods stay", {{ARROW, UPPER, 0, NoDialog, nullptr}}, Goods, "1x1", 100, "500"},
            {"a stack asks, offering the stock", {{ARROW, UPPER, 1, PotionAsk, TEXT("4")}}, Goods, "20x4", 20, "120"},
            {"a second move of the class merges into its row",
             {{ARROW, UPPER, 1, PotionAsk, TEXT("2")}, {DOUBLE, UPPER, 1, PotionAsk, TEXT("2")}}, Goods, "20x4", 20, "120"},
            {"an answer is taken as entered, beyond the stock", {{ARROW, UPPER, 1, PotionAsk, TEXT("15")}}, Goods, "20x15", 75,
             "450"},
            {"a drag onto the purchase asks for a stack", {{DRAG, UPPER, 1, PotionAsk, TEXT("10")}}, Goods, "20x10", 50, "300"},
            {"a double click moves a single row", {{DOUBLE, UPPER, 2, NoDialog, nullptr}}, Goods, "10x1", 50, "2,000"},
            {"part of the purchase back: the goods take nothing",
             {{ARROW, UPPER, 1, PotionAsk, TEXT("5")}, {ARROW, LOWER, 0, "2 msg=m72 Potion r=20 count=5 edit=1", TEXT("3")}},
             Goods, "20x2", 10, "60"},
            {"the whole row back goes", {{ARROW, UPPER, 0, NoDialog, nullptr}, {ARROW, LOWER, 0, NoDialog, nullptr}}, Goods, "",
             0, "0"},
            {"a drop back onto the goods adds nothing to them",
             {{ARROW, UPPER, 2, NoDialog, nullptr}, {DRAG, LOWER, 0, NoDialog, nullptr}}, Goods, "", 0, "0"},
            {"two helms are two rows", {{ARROW, UPPER, 2, NoDialog, nullptr}, {ARROW, UPPER, 2, NoDialog, nullptr}}, Goods,
             "10x1,10x1", 100, "4,000"},
        });
}

// The player's twelve potions (15 each) and a sword (250).
TEST_F(FShopMoveTest, SellingMovesTheItemsAndNeverMoreThanARowHolds) {
    const char* Ask12 = "2 msg=m72 Potion r=20 count=12 edit=1";
    // Pending stays 0 in every selling case. The amount is count x price: 5 x 15 = 75, and 12 x 15
    // = 180 once an answer of 20 is cut to 12. Moving 2 of 5 back leaves 3 sold (45) and 9 in the
    // upper row.
    Run(Shop(), [&] { OpenSell({Priced(1, TI_Potion, KIND_Other, 12, 15), Priced(2, TI_Sword, KIND_Weapon, 1, 250)}); },
        {
            {"5 of a stack of 12", {{ARROW, UPPER, 0, Ask12, TEXT("5")}}, "20x7,1x1", "20x5", 0, "75"},
            {"an answer above the stack is cut to it and the row goes", {{ARROW, UPPER, 0, Ask12, TEXT("20")}}, "1x1", "20x12",
             0, "180"},
            {"moving back merges into the upper row",
             {{ARROW, UPPER, 0, Ask12, TEXT("5")}, {DRAG, LOWER, 0, "2 msg=m72 Potion r=20 count=5 edit=1", TEXT("2")}},
             "20x9,1x1", "20x3", 0, "45"},
            {"a single row moves at once", {{DOUBLE, UPPER, 1, NoDialog, nullptr}}, "20x12", "1x1", 0, "250"},
        });
}

// Offered: a helm (5,000), a sword (500), ten potions (30).
TEST_F(FShopMoveTest, TryingOnTakesRowsOutOfTheOfferAndMergesBack) {
    // Moving a whole row out of the offer adds a new row below with no weight. A move that merges
    // into a row already chosen adds only the merged count's weight: 2 x 5 = 10 for the second
    // move. Taking one back out of that row subtracts 5, which gives -5.
    Run(Preview(),
        [&] { OpenPreview({Priced(0, TI_Helm, KIND_Armor, 1, 5000), Priced(0, TI_Sword, KIND_Weapon, 1, 500),
                           Priced(0, TI_Potion, KIND_Other, 10, 30)}); },
        {
            {"an offered row moves out of the offer; a new row weighs nothing", {{ARROW, UPPER, 0, NoDialog, nullptr}},
             "1x1,20x10", "10x1", 0, "5,000"},
            {"and back up it returns", {{ARROW, UPPER, 0, NoDialog, nullptr}, {ARROW, LOWER, 0, NoDialog, nullptr}},
             "1x1,20x10,10x1", "", 0, "0"},
            {"a merge into a chosen row weighs",
             {{ARROW, UPPER, 2, "2 msg=m72 Potion r=20 count=10 edit=1", TEXT("4")},
              {ARROW, UPPER, 2, "2 msg=m72 Potion r=20 count=10 edit=1", TEXT("2")}},
             "10x1,1x1,20x4", "20x6", 10, "180"},
            {"part of a chosen row back lightens it",
             {{ARROW, UPPER, 2, "2 msg=m72 Potion r=20 count=10 edit=1", TEXT("6")},
              {ARROW, LOWER, 0, "2 msg=m72 Potion r=20 count=6 edit=1", TEXT("1")}},
             "10x1,1x1,20x5", "20x5", -5, "150"},
        });
}

// The manor's 25 seeds (potions, 100 each) and the player's 12 crops (potions, 40 each).
TEST_F(FShopMoveTest, TheManorTakesRowsOutInBothModesAndCutsTheCount) {
    // Seeds cost 100 each, so 10 gives 1,000 and 40 cut to 25 gives 2,500. Moving 4 back leaves 6
    // below (600) and 19 above.
    const char* Ask25 = "2 msg=m72 Potion r=20 count=25 edit=1";
    Run(Manor(),
        [&] {
            Console->ShowManorSeedList(9000, 4);
            Console->AddManorSeedItem(Priced(0, TI_Potion, KIND_Other, 25, 100));
            Console->AddManorSeedItem(Priced(0, TI_Sword, KIND_Weapon, 1, 700));
        },
        {
            {"10 of 25 seeds", {{ARROW, UPPER, 0, Ask25, TEXT("10")}}, "20x15,1x1", "20x10", 0, "1,000"},
            {"40 is cut to the 25 held", {{ARROW, UPPER, 0, Ask25, TEXT("40")}}, "1x1", "20x25", 0, "2,500"},
            {"a double click on any seed stack asks", {{DOUBLE, UPPER, 0, Ask25, TEXT("5")}}, "20x20,1x1", "20x5", 0, "500"},
            {"back up: a stack of two or more asks, offering the row's count",
             {{ARROW, UPPER, 0, Ask25, TEXT("10")}, {ARROW, LOWER, 0, "2 msg=m72 Potion r=20 count=25 edit=1", TEXT("4")}},
             "20x19,1x1", "20x6", 0, "600"},
        });
    // The same manor window is reopened in crop mode: 5 crops at 40 give 200.
    Run(Manor(),
        [&] {
            Console->ShowManorCropList(9000, 4);
            Console->AddManorCropItem(Priced(5, TI_Potion, KIND_Other, 12, 40));
        },
        {
            {"5 of 12 crops", {{ARROW, UPPER, 0, "2 msg=m72 Potion r=20 count=12 edit=1", TEXT("5")}}, "20x7", "20x5", 0, "200"},
        });
}

// Depositing: the inventory's twelve potions, a sword and a helm; withdrawing: twelve stored
// potions (weight 5) and forty arrows (weight 1).
TEST_F(FShopMoveTest, TheWarehouseChargesForDepositsAndWeighsWithdrawals) {
    // Every deposited row adds 30 to the fee whatever its count. Three rows give 90, one row back
    // leaves 60, and 5 + 2 potions merge into one row for 30. Deposits leave the pending weight at
    // 0.
    const char* Ask12 = "3 msg=m72 Potion r=20 count=12 edit=1";
    Run(Store(),
        [&] { OpenDeposit({Slotted(1, TI_Potion, KIND_Other, 12, 901), Slotted(2, TI_Sword, KIND_Weapon, 1, 902),
                           Slotted(3, TI_Helm, KIND_Armor, 1, 903)}); },
        {
            {"three rows deposited: 90",
             {{ARROW, UPPER, 2, NoDialog, nullptr}, {ARROW, UPPER, 1, NoDialog, nullptr}, {ARROW, UPPER, 0, Ask12, TEXT("12")}},
             "", "10x1,1x1,20x12", 0, "90"},
            {"one back up: 60",
             {{ARROW, UPPER, 2, NoDialog, nullptr}, {ARROW, UPPER, 1, NoDialog, nullptr}, {ARROW, UPPER, 0, Ask12, TEXT("12")},
              {ARROW, LOWER, 0, NoDialog, nullptr}},
             "10x1", "1x1,20x12", 0, "60"},
            {"a drag asks for a stack, a double click too",
             {{DRAG, UPPER, 0, Ask12, TEXT("5")}, {DOUBLE, UPPER, 0, "3 msg=m72 Potion r=20 count=7 edit=1", TEXT("2")}},
             "20x5,1x1,10x1", "20x7", 0, "30"},
        });
    // A withdrawal adds weight and no fee: 4 potions x 5 = 20, and one back leaves 15.
    Run(Store(),
        [&] { OpenWithdraw({Slotted(11, TI_Potion, KIND_Other, 12, 801), Slotted(12, TI_Arrows, KIND_Other, 40, 802)}); },
        {
            {"4 potions out weigh 20", {{ARROW, UPPER, 0, Ask12, TEXT("4")}}, "20x8,24x40", "20x4", 20, "0"},
            {"one back lightens by 5",
             {{ARROW, UPPER, 0, Ask12, TEXT("4")}, {ARROW, LOWER, 0, "3 msg=m72 Potion r=20 count=4 edit=1", TEXT("1")}},
             "20x9,24x40", "20x3", 15, "0"},
        });
}

// Can be sent: ten potions (slot 701), a sword (702), a helm (703).
TEST_F(FShopMoveTest, FreightChargesPerChosenRow) {
    // The fee is 1,000 per chosen row. Three rows give 3,000, a merged stack keeps 3,000, and one
    // row back leaves 2,000. An answer of 0 moves nothing, and 99 moves all 10 potions for 1,000.
    const char* Ask10 = "3 msg=m72 Potion r=20 count=10 edit=1";
    Run(Deliver(),
        [&] {
            Console->AddDeliverItem(0, 77, 8000, Slotted(1, TI_Potion, KIND_Other, 10, 701));
            Console->AddDeliverItem(1, 77, 8000, Slotted(2, TI_Sword, KIND_Weapon, 1, 702));
            Console->AddDeliverItem(1, 77, 8000, Slotted(3, TI_Helm, KIND_Armor, 1, 703));
        },
        {
            {"three different rows: 3,000",
             {{ARROW, UPPER, 2, NoDialog, nullptr}, {ARROW, UPPER, 1, NoDialog, nullptr}, {ARROW, UPPER, 0, Ask10, TEXT("4")}},
             "20x6", "10x1,1x1,20x4", 0, "3,000"},
            {"the rest of a stack merges into its row and the fee stays",
             {{ARROW, UPPER, 2, NoDialog, nullptr}, {ARROW, UPPER, 1, NoDialog, nullptr}, {ARROW, UPPER, 0, Ask10, TEXT("4")},
              {ARROW, UPPER, 0, Ask10, TEXT("6")}},
             "", "10x1,1x1,20x10", 0, "3,000"},
            {"a row back: 2,000",
             {{ARROW, UPPER, 2, NoDialog, nullptr}, {ARROW, UPPER, 1, NoDialog, nullptr}, {ARROW, UPPER, 0, Ask10, TEXT("4")},
              {ARROW, LOWER, 0, NoDialog, nullptr}},
             "20x6,10x1", "1x1,20x4", 0, "2,000"},
            {"a count of 0 moves nothing", {{ARROW, UPPER, 0, Ask10, TEXT("0")}}, "20x10,1x1,10x1", "", 0, "0"},
            {"a count above the row moves the whole row", {{ARROW, UPPER, 0, Ask10, TEXT("99")}}, "1x1,10x1", "20x10", 0,
             "1,000"},
        });
}

// The arrow buttons move nothing without a selection, and a mode without a layout has none.
TEST_F(FShopMoveTest, ArrowsWithoutASelectedRowMoveNothing) {
    OpenSell({Priced(1, TI_Potion, KIND_Other, 12, 15)});
    // Neither arrow has a selected row here, so the stack stays whole and no dialog opens.
    Click(Shop()->GetDownButton());
    Click(Shop()->GetUpButton());
    EXPECT_EQ(Rows(Shop()->GetUpperGrid()), "20x12");
    EXPECT_EQ(OpenDialog(), "none");
    // Mode 5 has no layout, so the upper grid is null and the down button's handler returns 1 with
    // nothing to move.
    Shop()->SetMode(5);
    EXPECT_EQ(Shop()->GetUpperGrid(), nullptr);
    EXPECT_EQ(Shop()->OnDownBtnClick(), 1);
}

}  // namespace
