// A trade driven by the server's events: the start with and without a known partner, offers
// that go to the server and come back, the pending weight, the locks of OK, Cancel and the
// partner's OK, and the end.
#include <gtest/gtest.h>

#include "ShopsTestSupport.h"

namespace {

class FTradeTest : public FShopsTest {
protected:
    // ClanID is the pledge id registered in the start test; PartnerID is the user SetUp adds.
    enum { PartnerID = 600, ClanID = 44 };
    void SetUp() override {
        FShopsTest::SetUp();
        // The lock texture is written under the name Locks() loads it by.
        WriteTexture("Q5UI_vd3.TradeWnd.trade_slotlock");
        Trade();
        User* Partner = AddUser(PartnerID, TEXT("Marta"), 0);
        // The partner starts with no clan; the start test changes this per case.
        Partner->PledgeID = 0;
    }
    // A trade with Marta: her name, the player's tradable items (a sword, twelve potions, a
    // helm), no offers yet.
    void Start() {
        // The start is received before the items, so the items fill the new trade's inventory
        // grid.
        Console->ReceiveTradeStart(PartnerID);
        Console->AddTradeStartItem(Rec(1, TI_Sword, KIND_Weapon));
        Console->AddTradeStartItem(Rec(2, TI_Potion, KIND_Other, 12));
        Console->AddTradeStartItem(Rec(3, TI_Helm, KIND_Armor));
        // Requests and chat are cleared last, so each test sees only what its own actions cause.
        Net->ClearRequests();
        Console->m_ChatLines.Empty();
    }
    ZCTradeItemWnd* Items() { return Trade()->GetInventoryGrid(); }
    ZCTradeItemWnd* Own() { return Trade()->GetOwnOfferGrid(); }
    ZCTradeItemWnd* Partner() { return Trade()->GetPartnerOfferGrid(); }
    // Rows as "<server id>:<class>x<count>".
    static std::string Offer(ZCItemWnd* Grid) {
        std::string Out;
        for (INT i = 0; i < Grid->GetItemNum(); i++) {
            const ZCItem* Item = Grid->GetItem(i);
            // The count is the row's chosen count, so merged offers show their summed count.
            Out += (Out.empty() ? "" : ",") + std::to_string(Item->ServerID) + ":" + std::to_string(Item->ClassID) + "x" +
                   std::to_string(ZCCommerceItemWnd::GetChosenCount(Item));
        }
        return Out;
    }
    // The lock overlays drawn by the two offer grids' paints, "own,partner" as 0 or 1.
    std::string Locks() {
        Canvas->SetRecordCalls(1);
        std::string Out;
        for (ZCTradeItemWnd* Grid : {Own(), Partner()}) {
            Canvas->ClearCalls();
            Grid->OnPaint(&Device);
            UBOOL bLock = 0;
            for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawTexture")))
                bLock |= Call->Args[8].AsObject() == ZCObject::LoadTexture(TEXT("Q5UI_vd3.TradeWnd.trade_slotlock"), 0) &&
                         Call->Args[2].AsInt() == (INT)Grid->m_Rect.Width;
            Out += (Out.empty() ? "" : ",") + std::to_string(bLock);
        }
        Canvas->SetRecordCalls(0);
        return Out;
    }
};

TEST_F(FTradeTest, TheStartNamesThePartnerOrCancelsTheTrade) {
    struct {
        const char* Why;
        INT Partner;
        INT Clan;  // the partner's clan id, 0 none
        const char* Requests;
        UBOOL bShown;
        const char* Name;
    } Cases[] = {
        {"a partner without a clan: the plain name", PartnerID, 0, "", 1, "Marta"},
        {"with a clan: name - clan", PartnerID, ClanID, "", 1, "Marta - Ravens"},
        {"a clan the client does not know: the plain name", PartnerID, 99, "", 1, "Marta"},
        {"a partner the client does not know: cancelled at once", 601, 0, "NetTradeDone(0)", 0, ""},
    };
    FQ5PledgeInfo Clan;
    Clan.PledgeID = ClanID;
    Clan.Name = TEXT("Ravens");
    Net->AddPledge(Clan);
    // Each case hides the window and clears requests first, then sets the partner's clan before
    // the start arrives.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Trade()->HideWindow();
        Net->ClearRequests();
        Net->NetGetUserByID(PartnerID)->PledgeID = C.Clan;
        Console->ReceiveTradeStart(C.Partner);
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(Trade()->IsShowWindow(), C.bShown);
        EXPECT_EQ(ToUtf8(Trade()->GetPartnerText()), C.Name);
    }
    // The name is drawn over the partner's offer.
    Console->ReceiveTradeStart(PartnerID);
    // The partner's name is drawn at 11,313 in the window's own texts.
    EXPECT_NE(Texts(Trade()).find("11,313:Marta"), std::string::npos);
}

TEST_F(FTradeTest, AShownInventoryHidesWhenATradeStarts) {
    // An inventory shown by the list must be hidden by the trade's start.
    SendList({Rec(1, TI_Sword, KIND_Weapon)}, 1);
    ASSERT_TRUE(Inventory()->IsShowWindow());
    Console->ReceiveTradeStart(PartnerID);
    EXPECT_FALSE(Inventory()->IsShowWindow());
}

TEST_F(FTradeTest, OffersGoToTheServerAndTheGridsWaitForItsAnswer) {
    struct {
        const char* Why;
        std::function<void()> Act;
        const char* Requests;
        const char* Dialog;
    } Cases[] = {
        {"a single row dropped on the own offer: one unit", [&] { DragRow(Items(), 0, Own()); },
         "NetAddTradeItem(-1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)", "none"},
        {"a stack dropped on the own offer asks", [&] { DragRow(Items(), 1, Own()); }, "",
         "8 msg=m72 Potion r=20 count=12 edit=1"},
        {"a whole stack (Alt) is offered at once",
         [&] {
             // Alt is held only around the drag, so later cases are not affected.
             SetAlt(1);
             DragRow(Items(), 1, Own());
             SetAlt(0);
         },
         "NetAddTradeItem(-1, 2, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0)", "none"},
        {"a drop on the partner's offer does nothing", [&] { DragRow(Items(), 0, Partner()); }, "", "none"},
        {"a double click offers a single row", [&] { DoubleClick(Items(), 2); },
         "NetAddTradeItem(-1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)", "none"},
        {"a double click on a stack asks", [&] { DoubleClick(Items(), 1); }, "", "8 msg=m72 Potion r=20 count=12 edit=1"},
        {"the move button asks for a stack",
         [&] {
             // The move button's dialog is of kind 2, unlike the 8 of a drop or double click.
             Select(Items(), 1);
             Click(Trade()->GetMoveButton());
         },
         "", "2 msg=m72 Potion r=20 count=12 edit=1"},
        {"the count is offered",
         [&] {
             Select(Items(), 1);
             Click(Trade()->GetMoveButton());
             Answer(TEXT("5"));
         },
         "NetAddTradeItem(-1, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0)", "none"},
        {"nothing offered from the own offer's grid", [&] { DoubleClick(Own(), 0); }, "", "none"},
    };
    // Each case restarts the trade, so the previous case's offers and dialogs cannot carry over.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        // A dialog left by the previous case is hidden, so OpenDialog reports only this case's.
        if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
        Start();
        // The map row gives the own offer a row at index 0, which the last case double clicks.
        Console->AddTradeOwnItem(Rec(9, TI_Map, KIND_Other));
        Net->ClearRequests();
        C.Act();
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(OpenDialog(), C.Dialog);
        // No case changes a grid: an offer is only sent, and the grids change when the server's
        // answer arrives.
        EXPECT_EQ(Offer(Items()), "1:1x1,2:20x12,3:10x1");
        // The own offer still holds just the map row the server added.
        EXPECT_EQ(Offer(Own()), "9:30x1");
    }
}

TEST_F(FTradeTest, AnOfferAboveTheStackIsRefusedWithAMessage) {
    Start();
    DragRow(Items(), 1, Own());
    // 13 of a stack of 12 is refused: nothing is sent and one chat line with m1036 is written.
    Answer(TEXT("13"));
    EXPECT_EQ(Requests(), "");
    ASSERT_EQ(Console->m_ChatLines.Num(), 1);
    EXPECT_NE(ToUtf8(Console->m_ChatLines[0].Line).find("m1036"), std::string::npos);
    // A count below one is no offer.
    Select(Items(), 1);
    // A count of -3 through the offer dialog's answer sends nothing either.
    Items()->WindowProc(ZCGaraDialogBox::ANSWER_GENERAL, (WPARAM)(INT)-3, ZCTradeItemWnd::OFFER_DIALOG);
    EXPECT_EQ(Requests(), "");
}

TEST_F(FTradeTest, TheServersAnswersFillTheOffersAndThePendingWeight) {
    Start();
    // Potions weigh 5, helms 50: the own offer lightens, the partner's weighs.
    Console->AddTradeOwnItem(Rec(2, TI_Potion, KIND_Other, 3));
    Console->AddTradeOwnItem(Rec(2, TI_Potion, KIND_Other, 2));
    Console->AddTradeOtherItem(Rec(70, TI_Helm, KIND_Armor));
    EXPECT_EQ(Offer(Own()), "2:20x5");
    EXPECT_EQ(Offer(Partner()), "70:10x1");
    // 5 potions at 5 lighten by 25; one helm at 50 weighs in: a pending 25.
    EXPECT_EQ(Pending(Trade()->GetWeightWnd()), -25 + 50);
    // The player's items change as the server says: 1 adds, 2 removes, 3 replaces, by
    // server id.
    Console->UpdateTradeStartItem(ZConsoleTradeView::TRADECHANGE_Replace, Rec(2, TI_Potion, KIND_Other, 7));
    Console->UpdateTradeStartItem(ZConsoleTradeView::TRADECHANGE_Remove, Rec(1, TI_Sword, KIND_Weapon));
    Console->UpdateTradeStartItem(ZConsoleTradeView::TRADECHANGE_Add, Rec(4, TI_Arrows, KIND_Other, 40));
    // 7 is none of the three changes, so nothing happens and the helm stays once.
    Console->UpdateTradeStartItem(7, Rec(3, TI_Helm, KIND_Armor));
    // A row of TI_Unknown is not added; id 5 is absent from the grid below.
    Console->UpdateTradeStartItem(ZConsoleTradeView::TRADECHANGE_Add, Rec(5, TI_Unknown, KIND_Other));
    EXPECT_EQ(Offer(Items()), "2:20x7,3:10x1,4:24x40");
}

TEST_F(FTradeTest, LocksFollowOKCancelAndThePartnersOK) {
    Start();
    EXPECT_EQ(Locks(), "0,0");
    // OK sends NetTradeDone(1) and locks only the own offer.
    Click(Trade()->GetOKButton());
    EXPECT_EQ(Requests(), "NetTradeDone(1)");
    EXPECT_EQ(Locks(), "1,0");
    // The partner's OK locks the partner's offer.
    Console->TradePressOtherOk();
    EXPECT_EQ(Locks(), "1,1");
    Net->ClearRequests();
    // Cancel sends NetTradeDone(0) and lifts only the own lock; the partner's stays.
    Click(Trade()->GetCancelButton());
    EXPECT_EQ(Requests(), "NetTradeDone(0)");
    EXPECT_EQ(Locks(), "0,1");
    // Neither lock stops offers; the window waits for the server's end.
    Console->AddTradeOtherItem(Rec(71, TI_Sword, KIND_Weapon));
    EXPECT_EQ(Offer(Partner()), "71:1x1");
    EXPECT_TRUE(Trade()->IsShowWindow());
    // The end clears everything and hides the window.
    Console->ReceiveTradeDoneMsg(0);
    EXPECT_FALSE(Trade()->IsShowWindow());
    EXPECT_EQ(Locks(), "0,0");
    EXPECT_EQ(Offer(Items()) + Offer(Own()) + Offer(Partner()), "");
    EXPECT_EQ(ToUtf8(Trade()->GetPartnerText()), "");
    EXPECT_EQ(Pending(Trade()->GetWeightWnd()), 0);
}

TEST_F(FTradeTest, ClosingTheShownWindowCancelsTheTrade) {
    Start();
    // Hiding a shown trade window sends the cancel first.
    Trade()->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "NetTradeDone(0)");
    EXPECT_FALSE(Trade()->IsShowWindow());
    // Hidden already: nothing more is sent.
    Net->ClearRequests();
    // A second hide finds the window hidden and sends nothing.
    Trade()->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "");
}

}  // namespace
