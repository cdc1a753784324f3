// What the shop-like windows send when OK is pressed, compared cell by cell with golden
// lists; the purchase's stock check; totals past 2^31; moves a full grid refuses.
#include <gtest/gtest.h>

#include "ShopsTestSupport.h"
#include "ZComboBox.h"
#include "ZTextBox.h"

namespace {

class FShopRequestTest : public FShopsTest {
protected:
    // Moves Count of the upper grid's row at Index down (the count dialog answered when the
    // row asks).
    void Down(ZCCommerceWnd* Wnd, INT Index, const TCHAR* Count = nullptr) {
        Select(Wnd->GetUpperGrid(), Index);
        Click(Wnd->GetDownButton());
        // One-unit rows move without a dialog, so a count is passed only when the row is a stack.
        if (Count) Answer(Count);
    }
    // Mirrors Down: selects in the lower grid and presses the up button.
    void Up(ZCCommerceWnd* Wnd, INT Index, const TCHAR* Count = nullptr) {
        Select(Wnd->GetLowerGrid(), Index);
        Click(Wnd->GetUpButton());
        if (Count) Answer(Count);
    }
    void OK(ZCWnd* Wnd, ZCButton* Button) {
        // Requests are cleared before the click, so Requests() afterwards holds only what the OK
        // sent.
        Net->ClearRequests();
        Click(Button);
        (void)Wnd;
    }
};

TEST_F(FShopRequestTest, EachWindowSendsTheRowsOfItsLowerGrid) {
    struct {
        const char* Why;
        std::function<ZCCommerceWnd*()> Compose;
        const char* Request;
    } Cases[] = {
        {"a purchase: list id, n, then class and count",
         [&]() -> ZCCommerceWnd* {
             // The sword row has stock 0 and moves one unit without asking; the potion row asks
             // and 4 are taken, giving class 1 × 1 and class 20 × 4 after list id 7 and n 2.
             OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500), Priced(0, TI_Potion, KIND_Other, 10, 30)});
             Down(Shop(), 0);
             Down(Shop(), 1, TEXT("4"));
             return Shop();
         },
         "NetBuyItem(7, 2, 1, 1, 20, 4)"},
        {"an empty purchase is sent too", [&]() -> ZCCommerceWnd* { OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500)}); return Shop(); },
         "NetBuyItem(7, 0)"},
        {"a sale: list id, n, then server id, class and count",
         [&]() -> ZCCommerceWnd* {
             // Rows are moved as 32 then 31, and the request lists them in that order, not the
             // upper grid's.
             OpenSell({Priced(31, TI_Potion, KIND_Other, 12, 15), Priced(32, TI_Sword, KIND_Weapon, 1, 250)});
             Down(Shop(), 1);
             Down(Shop(), 0, TEXT("5"));
             return Shop();
         },
         "NetSellItem(8, 2, 32, 1, 1, 31, 20, 5)"},
        {"seeds: manor id, n, then class and count",
         [&]() -> ZCCommerceWnd* {
             Manor();
             // Only the second argument, 4, reaches the request; 900 is not sent.
             Console->ShowManorSeedList(900, 4);
             Console->AddManorSeedItem(Priced(0, TI_Potion, KIND_Other, 25, 100));
             Down(Manor(), 0, TEXT("10"));
             return Manor();
         },
         "NetBuySeed(4, 1, 20, 10)"},
        {"no seed chosen: nothing is sent", [&]() -> ZCCommerceWnd* { Manor(); Console->ShowManorSeedList(900, 4); return Manor(); }, ""},
        {"crops: manor id, n, then server id, class and count",
         [&]() -> ZCCommerceWnd* {
             Manor();
             // Unlike the seed list, an empty crop list still sends the manor id with n 0, as the
             // next case shows.
             Console->ShowManorCropList(900, 4);
             Console->AddManorCropItem(Priced(41, TI_Potion, KIND_Other, 12, 40));
             Down(Manor(), 0, TEXT("5"));
             return Manor();
         },
         "NetProcureCrop(4, 1, 41, 20, 5)"},
        {"no crop chosen: the manor is told", [&]() -> ZCCommerceWnd* { Manor(); Console->ShowManorCropList(900, 4); return Manor(); },
         "NetProcureCrop(4, 0)"},
        {"a deposit: n, then slot value and count, never the server id",
         [&]() -> ZCCommerceWnd* {
             // Rows are moved as 903 then 901 and sent in that order; the first arguments 1, 2 and
             // 3 never appear in the request.
             OpenDeposit({Slotted(1, TI_Potion, KIND_Other, 12, 901), Slotted(2, TI_Sword, KIND_Weapon, 1, 902),
                          Slotted(3, TI_Helm, KIND_Armor, 1, 903)});
             Down(Store(), 2);
             Down(Store(), 0, TEXT("12"));
             return Store();
         },
         "NetWarehouseDeposit(2, 903, 1, 901, 12)"},
        {"a withdrawal: the same, of the lower grid",
         [&]() -> ZCCommerceWnd* {
             // 30 of the 40 arrows go first, then 4 of the 12 potions; the request follows that
             // order.
             OpenWithdraw({Slotted(11, TI_Potion, KIND_Other, 12, 801), Slotted(12, TI_Arrows, KIND_Other, 40, 802)});
             Down(Store(), 1, TEXT("30"));
             Down(Store(), 0, TEXT("4"));
             return Store();
         },
         "NetWarehouseWithdraw(2, 802, 30, 801, 4)"},
        {"an empty deposit is sent too", [&]() -> ZCCommerceWnd* { OpenDeposit({}); return Store(); }, "NetWarehouseDeposit(0)"},
        {"freight: receiver, n, then slot value and count",
         [&]() -> ZCCommerceWnd* {
             Deliver();
             // 77 becomes the receiver sent first; 8000 never appears in the request.
             Console->AddDeliverItem(0, 77, 8000, Slotted(1, TI_Potion, KIND_Other, 10, 701));
             Console->AddDeliverItem(1, 77, 8000, Slotted(2, TI_Sword, KIND_Weapon, 1, 702));
             Down(Deliver(), 0, TEXT("5"));
             Down(Deliver(), 1);
             return Deliver();
         },
         "NetFreightSend(77, 2, 701, 5, 702, 1)"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCCommerceWnd* Wnd = C.Compose();
        // The OK button is taken from the window the case composed, so each case presses its own
        // window's OK.
        OK(Wnd, Wnd->GetOKButton());
        EXPECT_EQ(Requests(), C.Request);
        // Every OK closes the window and leaves it empty.
        EXPECT_FALSE(Wnd->IsShowWindow());
        // Neither side's grid keeps a row after OK, whether or not anything was sent.
        EXPECT_EQ(Rows(Wnd->GetOtherSideGrid()) + Rows(Wnd->GetPlayerSideGrid()), "");
        // The pending weight is reset to 0 as well.
        EXPECT_EQ(Pending(Wnd->GetWeightWnd()), 0);
    }
}

TEST_F(FShopRequestTest, APurchaseBeyondAGoodsRowsStockIsRefused) {
    // Three potions in stock; 2 and 2 more merge into a purchase of 4.
    OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500), Priced(0, TI_Potion, KIND_Other, 3, 30)});
    // Two moves of 2 from the same potion row merge into one lower row of 4, one over the stock of
    // 3.
    Down(Shop(), 1, TEXT("2"));
    Down(Shop(), 1, TEXT("2"));
    EXPECT_EQ(Rows(Shop()->GetLowerGrid()), "20x4");
    // The OK is refused: nothing is sent, a dialog of kind 31 opens, the window stays shown and
    // the row is still 4.
    OK(Shop(), Shop()->GetOKButton());
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(OpenDialog().substr(0, 12), "31 msg=m1338");
    EXPECT_TRUE(Shop()->IsShowWindow());
    EXPECT_EQ(Rows(Shop()->GetLowerGrid()), "20x4");
    // Back to the stock: accepted. A row without a stock limit never stops a purchase.
    Up(Shop(), 0, TEXT("1"));
    // The sword row has stock 0: each move adds its own one-unit row without a dialog, so five
    // moves add five rows and n becomes 6.
    for (INT i = 0; i < 5; i++) Down(Shop(), 0);
    OK(Shop(), Shop()->GetOKButton());
    // The potion row comes first because it was moved down first.
    EXPECT_EQ(Requests(), "NetBuyItem(7, 6, 20, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)");
}

TEST_F(FShopRequestTest, TryingOnConfirmsBeforeItSendsTheChosenClasses) {
    OpenPreview({Priced(0, TI_Helm, KIND_Armor, 1, 5000), Priced(0, TI_Sword, KIND_Weapon, 1, 500)});
    // Nothing chosen: OK asks nothing.
    OK(Preview(), Preview()->GetOKButton());
    EXPECT_EQ(OpenDialog(), "none");
    Down(Preview(), 1);
    Down(Preview(), 0);
    // With two rows chosen OK opens a confirm dialog of kind 71 and sends nothing yet.
    OK(Preview(), Preview()->GetOKButton());
    EXPECT_EQ(OpenDialog(), "71 msg=m1157  r=0 count=0 edit=0");
    EXPECT_EQ(Requests(), "");
    EXPECT_TRUE(Preview()->IsShowWindow());
    // Only the dialog's OK sends, listing the classes in the order moved, sword 1 then helm 10;
    // the window hides and its list id goes back to -1.
    Console->m_pGaraDialogBox1->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetPreviewItem(3, 9, 2, 1, 10)");
    EXPECT_FALSE(Preview()->IsShowWindow());
    EXPECT_EQ(Preview()->GetListID(), -1);
}

TEST_F(FShopRequestTest, FreightDestinationsAreEightAtMostAndTheChosenOneIsSent) {
    Destinations();
    Q5ParamStack Stack(10);
    // Ten characters are offered; only the first eight are kept, in the entries and in the box
    // alike.
    for (INT i = 0; i < 10; i++) {
        Stack.Clear();
        Stack.PushBack(i);  // the first row starts the list
        Stack.PushBack(100 + i);
        Stack.PushBack(*FString::Printf(TEXT("Alt%d"), i));
        Console->AddDeliverCharacter(&Stack);
    }
    EXPECT_TRUE(Destinations()->IsShowWindow());
    EXPECT_EQ(Destinations()->GetEntryCount(), 8);
    EXPECT_EQ(Destinations()->GetComboBox()->GetElementCount(), 8);
    // Without a choice OK sends nothing and the window stays.
    Net->ClearRequests();
    // The OK notify with no choice made sends nothing.
    Destinations()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCSelectDeliverWnd::OK_ID, 0);
    EXPECT_EQ(Requests(), "");
    EXPECT_TRUE(Destinations()->IsShowWindow());
    // The combo box reports the choice.
    Destinations()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCSelectDeliverWnd::COMBO_ID, 5);
    Click(Destinations()->GetOKButton());
    EXPECT_EQ(Requests(), "NetFreightTarget(105)");
    EXPECT_FALSE(Destinations()->IsShowWindow());
    // Sending clears the entries, so a later list starts empty.
    EXPECT_EQ(Destinations()->GetEntryCount(), 0);
}

TEST_F(FShopRequestTest, ADestinationWithoutANameIsNotListed) {
    // The list and the entries stay in step: a nameless one would take the place of the next
    // in the box, and the freight would go to the wrong character.
    Destinations();
    Q5ParamStack Stack(10);
    const struct {
        INT First, ID;
        const TCHAR* Name;
    } Rows[] = {{0, 201, TEXT("Anna")}, {1, 202, TEXT("")}, {1, 203, TEXT("Bertrand-the-Very-Long-Named")}};
    // The second row's name is empty.
    for (const auto& R : Rows) {
        Stack.Clear();
        Stack.PushBack(R.First);
        Stack.PushBack(R.ID);
        Stack.PushBack(R.Name);
        Console->AddDeliverCharacter(&Stack);
    }
    // The nameless 202 is dropped, so there are two entries and the long name sits at index 1 in
    // the entries and in the box.
    ASSERT_EQ(Destinations()->GetEntryCount(), 2);
    EXPECT_EQ(ToUtf8(Destinations()->GetEntry(1).Name), "Bertrand-the-Very-Long-");  // 23 characters kept
    EXPECT_EQ(ToUtf8(Destinations()->GetComboBox()->GetString(1)), "Bertrand-the-Very-Long-");
    // Choosing index 1 sends 203, the long-named character, not the dropped 202.
    Destinations()->SetSelection(1);
    Net->ClearRequests();
    Destinations()->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetFreightTarget(203)");
}

TEST_F(FShopRequestTest, TotalsPast2To31AreShownWhole) {
    // One potion at 2^30, two of them: 2^31. Each shop shows the whole 64-bit total.
    const INT Price = 1 << 30;
    OpenBuy({Priced(0, TI_Potion, KIND_Other, 0, Price), Priced(0, TI_Helm, KIND_Armor, 0, 2000000000)});
    // 2 × 2^30 = 2,147,483,648, one past the largest INT, so the total must be kept in 64 bits to
    // show it.
    Down(Shop(), 0, TEXT("2"));
    EXPECT_EQ(Amounts(Shop()), "2,147,483,648 1,000");
    // Each helm has stock 0 and moves one without a dialog: 2,147,483,648 + 2 × 2,000,000,000 =
    // 6,147,483,648; the second figure, 1,000, stays.
    Down(Shop(), 1);
    Down(Shop(), 1);
    EXPECT_EQ(Amounts(Shop()), "6,147,483,648 1,000");

    OpenPreview({Priced(0, TI_Potion, KIND_Other, 4, Price)});
    // 3 × 2^30 = 3,221,225,472, within the stock of 4.
    Down(Preview(), 0, TEXT("3"));
    EXPECT_EQ(Amounts(Preview()), "3,221,225,472 1,000");

    Manor();
    Console->ShowManorSeedList(500, 4);
    Console->AddManorSeedItem(Priced(0, TI_Potion, KIND_Other, 10, 1500000000));
    // 2 × 1,500,000,000 = 3,000,000,000; the second figure here is 500, the first argument given
    // to ShowManorSeedList.
    Down(Manor(), 0, TEXT("2"));
    EXPECT_EQ(Amounts(Manor()), "3,000,000,000 500");
}

TEST_F(FShopRequestTest, AMoveAFullGridRefusesLeavesTheRowWhereItWas) {
    // The offer holds 160 rows (its most); one goes down, a 160th arrives again: the row
    // moved back has no room and stays chosen.
    Preview();
    Console->ShowShopPreviewList(3, 1000, 9);
    // 160 one-sword rows fill the upper grid to its most.
    for (INT i = 0; i < 160; i++) Console->AddShopPreviewItem(Priced(0, TI_Sword, KIND_Weapon, 1, 10));
    Down(Preview(), 0);
    // One row has gone down, so this arrival brings the upper grid back to 160.
    Console->AddShopPreviewItem(Priced(0, TI_Helm, KIND_Armor, 1, 10));
    ASSERT_EQ(Preview()->GetUpperGrid()->GetItemNum(), 160);
    // Moving the row back is refused: the lower grid keeps "1x1", the upper 160, and the amount
    // still starts with 10, the moved row's price.
    Up(Preview(), 0);
    EXPECT_EQ(Rows(Preview()->GetLowerGrid()), "1x1");
    EXPECT_EQ(Preview()->GetUpperGrid()->GetItemNum(), 160);
    EXPECT_EQ(Amounts(Preview()).substr(0, 2), "10");

    // The same for a stack: a full warehouse keeps the potions in the withdrawal.
    Store();
    Console->ShowWarehouseWithdraw(2, 0);
    Console->AddStoreSecondListItem(Slotted(1, TI_Potion, KIND_Other, 12, 800));
    // One potion row plus 199 swords make 200 rows in the upper grid.
    for (INT i = 1; i < 200; i++) Console->AddStoreSecondListItem(Slotted(100 + i, TI_Sword, KIND_Weapon, 1, 800 + i));
    // The whole stack of 12 goes down, leaving 199 rows above.
    Down(Store(), 0, TEXT("12"));
    // The helm brings the upper grid back to 200.
    Console->AddStoreSecondListItem(Slotted(999, TI_Helm, KIND_Armor, 1, 999));
    // Taking 5 potions back is refused: the lower row stays 12 and the pending weight stays 60, 12
    // potions at 5 each.
    Up(Store(), 0, TEXT("5"));
    EXPECT_EQ(Rows(Store()->GetLowerGrid()), "20x12");
    EXPECT_EQ(Pending(Store()->GetWeightWnd()), 60);
}

TEST_F(FShopRequestTest, AMoveAFullPairRefusesChangesNothingInAnyWindow) {
    // Each window's pair grid is brought to its most rows, then one more row is moved there:
    // neither grid, nor the pending weight, nor the total or fee may change.
    struct {
        const char* Why;
        std::function<ZCCommerceWnd*()> Fill;
        std::function<void(ZCCommerceWnd*)> Move;
    } Cases[] = {
        {"a purchase of 160 rows takes no 161st (nor its weight)",
         [&]() -> ZCCommerceWnd* {
             OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500)});
             // Each move of the stock-0 sword makes its own row, so 160 moves fill the lower grid.
             for (INT i = 0; i < 160; i++) Down(Shop(), 0);
             return Shop();
         },
         [&](ZCCommerceWnd* Wnd) { Down(Wnd, 0); }},
        {"a sale of 160 rows keeps the stack whole",
         [&]() -> ZCCommerceWnd* {
             OpenSell({Priced(1, TI_Potion, KIND_Other, 12, 15)});
             // 160 rows arrive through the second list, bringing one grid to 160 before the potion
             // move.
             for (INT i = 0; i < 160; i++) Console->AddShopSecondListItem(Priced(100 + i, TI_Sword, KIND_Weapon, 1, 10));
             return Shop();
         },
         [&](ZCCommerceWnd* Wnd) { Down(Wnd, 0, TEXT("5")); }},
        {"the manor's full crop sale keeps the crops whole",
         [&]() -> ZCCommerceWnd* {
             Manor();
             Console->ShowManorCropList(900, 4);
             Console->AddManorCropItem(Priced(41, TI_Potion, KIND_Other, 12, 40));
             // These 160 rows come through the seed call while the crop list is shown; the assert
             // below checks that a grid reached 160.
             for (INT i = 0; i < 160; i++) Console->AddManorSeedItem(Priced(100 + i, TI_Sword, KIND_Weapon, 1, 10));
             return Manor();
         },
         [&](ZCCommerceWnd* Wnd) { Down(Wnd, 0, TEXT("5")); }},
        {"freight: a row back to a full list stays chosen and keeps its fee",
         [&]() -> ZCCommerceWnd* {
             Deliver();
             Console->AddDeliverItem(0, 77, 8000, Slotted(1, TI_Sword, KIND_Weapon, 1, 701));
             // One row at first argument 0, then 159 more: 160 rows before one goes down and
             // another arrives.
             for (INT i = 1; i < 160; i++) Console->AddDeliverItem(1, 77, 8000, Slotted(1 + i, TI_Helm, KIND_Armor, 1, 701 + i));
             Down(Deliver(), 0);
             Console->AddDeliverItem(1, 77, 8000, Slotted(999, TI_Helm, KIND_Armor, 1, 999));
             return Deliver();
         },
         [&](ZCCommerceWnd* Wnd) { Up(Wnd, 0); }},
    };
    // The rows, amounts and weight are read before the move, so any change they show afterwards
    // fails the case.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCCommerceWnd* Wnd = C.Fill();
        const std::string Upper = Rows(Wnd->GetUpperGrid()), Lower = Rows(Wnd->GetLowerGrid()), Shown = Amounts(Wnd);
        const INT Weight = Pending(Wnd->GetWeightWnd());
        // ASSERT stops the case if the fill did not reach 160 rows, since then the move would not
        // be a refused one.
        ASSERT_TRUE(Wnd->GetUpperGrid()->GetItemNum() == 160 || Wnd->GetLowerGrid()->GetItemNum() == 160);
        C.Move(Wnd);
        EXPECT_EQ(Rows(Wnd->GetUpperGrid()), Upper);
        EXPECT_EQ(Rows(Wnd->GetLowerGrid()), Lower);
        EXPECT_EQ(Pending(Wnd->GetWeightWnd()), Weight);
        EXPECT_EQ(Amounts(Wnd), Shown);
        // Hiding before the next case keeps one case's window out of the next.
        Wnd->HideWindow();
    }
}

TEST_F(FShopRequestTest, NoCountAnswerBelowOneMovesOrOffers) {
    // A negative count would move items backwards; none reaches a request either.
    Deliver();
    Console->AddDeliverItem(0, 77, 8000, Slotted(1, TI_Potion, KIND_Other, 10, 701));
    Select(Deliver()->GetUpperGrid(), 0);
    // 0, -5 and INT_MIN, the most negative INT, whose negation does not fit an INT; each is fed
    // straight to the grid's answer handler.
    for (INT Value : {0, -5, (INT)0x80000000}) {
        Deliver()->GetUpperGrid()->WindowProc(ZCGaraDialogBox::ANSWER_GENERAL, (WPARAM)(INT)Value, 3);
        // The stack of 10 stays whole above and nothing reaches the lower grid for any of the
        // three.
        EXPECT_EQ(Rows(Deliver()->GetUpperGrid()), "20x10") << Value;
        EXPECT_EQ(Rows(Deliver()->GetLowerGrid()), "") << Value;
    }
    Net->ClearRequests();
    Deliver()->OnOKBtnClick();
    // OK then sends the receiver with n 0, no rows.
    EXPECT_EQ(Requests(), "NetFreightSend(77, 0)");
}

}  // namespace
