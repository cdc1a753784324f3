// The private sell and buy stores: the price band and total limit, the dialog chains and
// what their answers mean to the general dialog, package sale, the visitor's limits and the
// four requests against golden lists.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "ShopsTestSupport.h"
#include "ZCPrivateBuyWnd.h"
#include "ZCPrivateShopWnd.h"
#include "ZCheckBox.h"
#include "ZFrameCtrl.h"
#include "ZPrivateStoreRules.h"

namespace {

class FPrivateStoreTest : public FShopsTest {
protected:
    void SetUp() override {
        FShopsTest::SetUp();
        FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n");
        for (INT Id : {322, 334, 569, 570, 571, 585})
            Msgs += FString::Printf(TEXT("%d\tm%d $s1\tNone\tNone\t0\tFFDCDCDC\n"), Id, Id);
        GQ5GameData.ParseSystemMsgs(Msgs, TEXT("stores test"));
        FString Strings = TEXT("id\ttext\n");
        for (INT Id : {498, 1157, 1198, 1434})
            Strings += FString::Printf(TEXT("%d\tS%d\n"), Id, Id);
        GQ5GameData.ParseSystemStrings(Strings, TEXT("stores test"));
        User Owner;
        Owner.ID = OwnerID;
        Owner.Name = TEXT("Trader");
        Net->AddUser(Owner);
    }

    enum { OwnerID = 700 };
    ZCPrivateShopWnd* Sell() { return RowWnd<ZCPrivateShopWnd>(CWND_PrivateShop, RightX, RightY, 256, 401); }
    ZCPrivateBuyWnd* Buy() { return RowWnd<ZCPrivateBuyWnd>(CWND_PrivateBuy, RightX, RightY, 256, 401); }

    // A store row: its price and reference price (and, for a buy store, the wanted count).
    static FQ5ItemRecord Row(INT ServerID, INT ClassID, INT Kind, INT Count, INT Price, INT Reference, INT Wanted = 0) {
        FQ5ItemRecord R = Rec(ServerID, ClassID, Kind, Count);
        R.Price = Price;
        R.StoreValue = Reference;
        R.SlotValue = Wanted;
        return R;
    }
    static FQ5ItemRecord None() {
        FQ5ItemRecord R;
        R.ClassID = -1;
        return R;
    }
    void SetupSell(const std::vector<FQ5ItemRecord>& Own, UBOOL bPackage = 0) {
        Sell();
        Console->OnPrivateSellStoreSetup(PlayerID, bPackage, 9000);
        for (const FQ5ItemRecord& R : Own) Console->OnPrivateSellStoreSetupItem(R, None());
    }
    void VisitSell(const std::vector<FQ5ItemRecord>& Offers, UBOOL bPackage = 0) {
        Sell();
        Console->OnPrivateSellStoreVisit(OwnerID, bPackage, 9000);
        for (const FQ5ItemRecord& R : Offers) Console->OnPrivateSellStoreVisitItem(R);
    }
    void SetupBuy(const std::vector<FQ5ItemRecord>& Own) {
        Buy();
        for (const FQ5ItemRecord& R : Own) Console->OnPrivateBuyStoreSetupItem(R, None(), PlayerID, 9000);
    }
    void VisitBuy(const std::vector<FQ5ItemRecord>& Wanted) {
        Buy();
        for (const FQ5ItemRecord& R : Wanted) Console->OnPrivateBuyStoreVisitItem(R, OwnerID, 9000);
    }
    static std::string Title(ZCWnd* W) {
        return W->m_pFrameCtrl && W->m_pFrameCtrl->GetTitleText() ? ToUtf8(W->m_pFrameCtrl->GetTitleText()) : "";
    }
    void PressOK() { Console->m_pGaraDialogBox1->OnOKBtnClick(); }
    INT DialogID() const {
        ZCGaraDialogBox* D = Console->m_pGaraDialogBox1;
        return D && D->IsShowWindow() ? D->GetDialogID() : -1;
    }
    std::string Chat() {
        std::string Out;
        for (INT i = 0; i < Console->m_ChatLines.Num(); i++) Out += ToUtf8(Console->m_ChatLines[i].Line) + ";";
        return Out;
    }
};

// ---- The rules ------------------------------------------------------------------------------

TEST(PrivateStoreRules, PriceBandKeepsOutFarPricesWithoutWrapping) {
    struct {
        INT Reference, Price;
        UBOOL bIn;
    } Cases[] = {
        {100, 20, 0}, {100, 21, 1}, {100, 499, 1}, {100, 500, 0},
        {4, 1, 1}, {4, 19, 1}, {4, 20, 0},           // r / 5 truncates to 0
        {0, 1, 1}, {0, 2000000000, 1}, {-5, 7, 1},   // no reference price: anything
        // 5 r past 2^31: the band is still five times the reference, not a wrapped bound.
        {1000000000, 1500000000, 1}, {1000000000, 199999999, 0}, {900000000, 2000000000, 1},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(PrivateStore::InPriceBand(C.Price, C.Reference), C.bIn) << C.Reference << " " << C.Price;
}

// ---- The sell store's set-up ----------------------------------------------------------------

TEST_F(FPrivateStoreTest, PriceThenCountMovesPartOfAStackAndMergesWithTheLastPrice) {
    SetupSell({Row(41, TI_Potion, KIND_Other, 10, 0, 100), Row(42, TI_Sword, KIND_Weapon, 1, 0, 100)});
    ZCPrivateShopWnd* W = Sell();
    EXPECT_EQ(W->GetUpperGrid(), W->GetPlayerGrid());
    DoubleClick(W->GetPlayerGrid(), 0);
    EXPECT_EQ(OpenDialog(), "37 msg=m322  r=20 count=0 edit=1");
    Answer(TEXT("50"));
    // The price was in the band: the count is asked in the same dialog.
    EXPECT_EQ(OpenDialog(), "38 msg=m72 Potion r=20 count=10 edit=1");
    Answer(TEXT("3"));
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x3");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x7,1x1");

    // Again, outside the band: the warning comes between price and count; the last price holds.
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("600"));
    EXPECT_EQ(DialogID(), 40);
    PressOK();
    EXPECT_EQ(DialogID(), 38);
    Answer(TEXT("2"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x5");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Price, 600);
    EXPECT_EQ(W->GetTotal(), 3000);

    // A single item moves at its price without a count.
    DoubleClick(W->GetPlayerGrid(), 1);
    Answer(TEXT("90"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x5,1x1");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x5");
    EXPECT_EQ(W->GetTotal(), 3090);
}

TEST_F(FPrivateStoreTest, TheTotalLimitRefusesAMoveAndTheDialogSaysSo) {
    SetupSell({Row(41, TI_Potion, KIND_Other, 10, 0, 0)});
    ZCPrivateShopWnd* W = Sell();
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("1000000000"));
    Answer(TEXT("2"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x2");
    EXPECT_EQ(W->GetTotal(), 2000000000LL);
    // One more at that price passes 2,000,000,000: refused, nothing moves, and the general
    // dialog reports the refusal in place of the count question.
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("1000000000"));
    Answer(TEXT("1"));
    EXPECT_EQ(DialogID(), (INT)ZCGaraDialogBox::REQ_NOTICE);
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x2");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x8");
    // Counts and prices whose product passes 32 bits are refused, not wrapped.
    EXPECT_FALSE(PrivateStore::CheckTotalLimit(W->GetStoreGrid(), TI_Sword, 5, 1000000000));
    EXPECT_FALSE(PrivateStore::CheckTotalLimit(nullptr, TI_Sword, 4294967297LL, 1));
    EXPECT_TRUE(PrivateStore::CheckTotalLimit(nullptr, TI_Sword, 2, 1000000000));

    // A re-price: the rows already listed are counted at the new price, and their own sum
    // (4 x 2^30 = 2^32, which 32 bits hold as 0) is past the limit before the one added.
    SetupSell({Row(41, TI_Potion, KIND_Other, 10, 0, 0)});
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("1"));
    Answer(TEXT("4"));
    ASSERT_EQ(Rows(W->GetStoreGrid()), "20x4");
    ASSERT_EQ(W->GetTotal(), 4);
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("1073741824"));
    Answer(TEXT("1"));
    EXPECT_EQ(DialogID(), (INT)ZCGaraDialogBox::REQ_NOTICE);
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x4");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x6");
    EXPECT_EQ(W->GetTotal(), 4);
}

// The rows the server lists in the owner's store come with its counts and prices unchecked:
// their worth is summed wide enough that no list wraps back under the limit. A move of one
// item at 1 adena on top of the listed rows, by the rows' worth: at the limit's edge it moves
// or is refused with the notice; three rows at the top of both fields are worth more than 64
// bits hold, and rows worth exactly 2^64 would be 0 in 64 bits.
TEST_F(FPrivateStoreTest, ListedRowsBeyondSixtyFourBitsRefuseAMoveWithoutWrapping) {
    struct FListed {
        INT Count, Price;
    };
    const FListed Top = {INT_MAX, INT_MAX};  // (2^31 - 1)^2 = 2^62 - 2^32 + 1
    const struct {
        const char* Why;
        std::vector<FListed> Listed;
        UBOOL bMoves;
    } Cases[] = {
        {"worth one short of the limit: the move reaches it", {{1999999999, 1}}, 1},
        {"worth the limit: the move passes it", {{2000000000, 1}}, 0},
        {"three at the top of both fields: past 64 bits", {Top, Top, Top}, 0},
        // 4 x (2^62 - 2^32 + 1) + 12 x (2^32 - 1) / 3 = 2^64
        {"worth exactly 2^64", {Top, Top, Top, Top, {12, 1431655765}}, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Sell();
        Console->OnPrivateSellStoreSetup(PlayerID, 0, 9000);
        Console->OnPrivateSellStoreSetupItem(Row(41, TI_Potion, KIND_Other, 10, 0, 0), None());
        for (size_t i = 0; i < C.Listed.size(); i++)
            Console->OnPrivateSellStoreSetupItem(None(), Row(50 + (INT)i, TI_Sword, KIND_Weapon, C.Listed[i].Count, C.Listed[i].Price, 0));
        ZCPrivateShopWnd* W = Sell();
        ASSERT_EQ(W->GetStoreGrid()->GetItemNum(), (INT)C.Listed.size());
        EXPECT_EQ(PrivateStore::CheckTotalLimit(W->GetStoreGrid(), TI_Potion, 1, 1), C.bMoves);
        DoubleClick(W->GetPlayerGrid(), 0);
        Answer(TEXT("1"));
        Answer(TEXT("1"));
        EXPECT_EQ(DialogID() == (INT)ZCGaraDialogBox::REQ_NOTICE, !C.bMoves);
        EXPECT_EQ(Rows(W->GetPlayerGrid()), C.bMoves ? "20x9" : "20x10");
        if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
    }
}

TEST_F(FPrivateStoreTest, ACountAboveWhatTheRowHoldsIsRefusedWithAMessage) {
    SetupSell({Row(41, TI_Potion, KIND_Other, 4, 0, 0)});
    ZCPrivateShopWnd* W = Sell();
    Console->m_ChatLines.Empty();
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("30"));
    Answer(TEXT("5"));
    EXPECT_NE(Chat().find("m1036"), std::string::npos);
    EXPECT_EQ(Rows(W->GetStoreGrid()), "");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x4");
}

TEST_F(FPrivateStoreTest, OwnerListAndPackageFlagGoOutAsTheSetUpRequest) {
    SetupSell({Row(41, TI_Potion, KIND_Other, 10, 0, 0), Row(42, TI_Sword, KIND_Weapon, 1, 0, 0)});
    ZCPrivateShopWnd* W = Sell();
    DoubleClick(W->GetPlayerGrid(), 1);
    Answer(TEXT("250"));
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("40"));
    Answer(TEXT("6"));
    W->GetPackageCheck()->SetCheck(1);
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "NetPrivateSellStoreMode1(1, 2, 42, 1, 250, 41, 6, 40)");
    EXPECT_FALSE(W->IsShowWindow());

    // An empty list is sent too; the title bar's close quits a shown set-up only.
    SetupSell({Row(41, TI_Potion, KIND_Other, 10, 0, 0)});
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "NetPrivateSellStoreMode1(0, 0)");
    Net->ClearRequests();
    W->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "");
}

// ---- The sell store's visit -------------------------------------------------------------------

TEST_F(FPrivateStoreTest, AVisitBuysAtBandPricesAtOnceAndAsksForFarOnes) {
    VisitSell({Row(51, TI_Potion, KIND_Other, 10, 120, 100), Row(52, TI_Sword, KIND_Weapon, 1, 500, 100)});
    ZCPrivateShopWnd* W = Sell();
    EXPECT_EQ(W->GetUpperGrid(), W->GetStoreGrid());
    EXPECT_FALSE(W->GetPackageCheck()->IsShowWindow());
    DoubleClick(W->GetStoreGrid(), 0);
    Answer(TEXT("4"));
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x4");
    EXPECT_EQ(Pending(W->GetWeightWnd()), 20);  // 4 x 5
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "NetPrivateSellStoreMode0(700, 1, 51, 4, 120)");

    // The sword at five times its reference price: confirmation first, then the same rows.
    VisitSell({Row(51, TI_Potion, KIND_Other, 10, 120, 100), Row(52, TI_Sword, KIND_Weapon, 1, 500, 100)});
    DoubleClick(W->GetStoreGrid(), 1);
    DoubleClick(W->GetStoreGrid(), 0);
    Answer(TEXT("2"));
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(DialogID(), 41);
    EXPECT_TRUE(W->IsShowWindow());
    PressOK();
    EXPECT_EQ(Requests(), "NetPrivateSellStoreMode0(700, 2, 52, 1, 500, 51, 2, 120)");
    EXPECT_FALSE(W->IsShowWindow());
}

TEST_F(FPrivateStoreTest, APackageSaleMovesTheWholeListEitherWay) {
    VisitSell({Row(51, TI_Potion, KIND_Other, 10, 120, 0), Row(52, TI_Sword, KIND_Weapon, 1, 500, 0),
               Row(53, TI_Helm, KIND_Armor, 1, 70, 0)},
              1);
    ZCPrivateShopWnd* W = Sell();
    EXPECT_EQ(Title(W), "S498(S1198)-Trader");
    DoubleClick(W->GetStoreGrid(), 1);
    EXPECT_EQ(Rows(W->GetStoreGrid()), "");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x10,1x1,10x1");
    EXPECT_EQ(W->GetTotal(), 120 * 10 + 500 + 70);
    EXPECT_EQ(Pending(W->GetWeightWnd()), 0);  // the package's weight is not previewed
    Select(W->GetPlayerGrid(), 2);
    Click(W->GetUpButton());
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x10,1x1,10x1");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "");
    // (The press after a double click only ends the double click: a fresh one drags.)
    Select(W->GetStoreGrid(), 0);
    DragRow(W->GetStoreGrid(), 0, W->GetPlayerGrid());
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x10,1x1,10x1");
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "NetPrivateSellStoreMode0(700, 3, 51, 10, 120, 52, 1, 500, 53, 1, 70)");
}

// ---- The buy store --------------------------------------------------------------------------

TEST_F(FPrivateStoreTest, TheOwnersWantedListCopiesTheCatalogue) {
    FQ5ItemRecord Sword = Row(61, TI_Sword, KIND_Weapon, 1, 0, 0);
    Sword.Enchant = 3;
    Sword.ExtraValue2 = 9;
    SetupBuy({Row(60, TI_Potion, KIND_Other, 10, 0, 100), Sword});
    ZCPrivateBuyWnd* W = Buy();
    EXPECT_EQ(W->GetUpperGrid(), W->GetPlayerGrid());
    // A stack twice at different prices: one row, the counts added, the last price kept.
    DoubleClick(W->GetPlayerGrid(), 0);
    EXPECT_EQ(OpenDialog(), "42 msg=m585  r=20 count=0 edit=1");
    Answer(TEXT("90"));
    EXPECT_EQ(OpenDialog(), "43 msg=m570 Potion r=20 count=10 edit=1");
    Answer(TEXT("4"));
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("110"));
    Answer(TEXT("3"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x7");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Price, 110);
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x10,1x1");
    // A single item: one row per unit, replacing the rows of its class and enchant level,
    // at most 100.
    DoubleClick(W->GetPlayerGrid(), 1);
    Answer(TEXT("500"));
    Answer(TEXT("2"));
    DoubleClick(W->GetPlayerGrid(), 1);
    Answer(TEXT("400"));
    Answer(TEXT("3"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x7,1x1,1x1,1x1");
    DoubleClick(W->GetPlayerGrid(), 1);
    Answer(TEXT("1"));
    Answer(TEXT("150"));
    EXPECT_EQ(W->GetStoreGrid()->GetItemNum(), 101);
    // Taking rows off the list adds nothing to the catalogue.
    DoubleClick(W->GetStoreGrid(), 0);
    EXPECT_EQ(OpenDialog(), "43 msg=m571 Potion r=20 count=7 edit=1");
    Answer(TEXT("5"));
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x10,1x1");
    for (INT i = 0; i < 98; i++) W->GetStoreGrid()->RemoveItemAt(1);
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x2,1x1,1x1");
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "NetPrivateBuyStoreMode1(3, 20, 0, 0, 2, 110, 1, 3, 9, 1, 1, 1, 3, 9, 1, 1)");

    // A price outside the band is warned of first (45); accepted, the count question follows.
    SetupBuy({Row(60, TI_Potion, KIND_Other, 10, 0, 100)});
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("600"));
    EXPECT_EQ(DialogID(), 45);
    PressOK();
    EXPECT_EQ(OpenDialog(), "43 msg=m570 Potion r=20 count=10 edit=1");
    Answer(TEXT("2"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x2");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Price, 600);
}

TEST_F(FPrivateStoreTest, AVisitorOffersAtMostWhatItHoldsAndWhatTheStoreWants) {
    VisitBuy({Row(71, TI_Potion, KIND_Other, 10, 30, 0, 5), Row(72, TI_Arrows, KIND_Other, 3, 2, 0, 10),
              Row(0, TI_Sword, KIND_Weapon, 0, 400, 0, 1)});
    ZCPrivateBuyWnd* W = Buy();
    Console->m_ChatLines.Empty();
    DoubleClick(W->GetStoreGrid(), 0);
    Answer(TEXT("3"));
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x3");
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x7,24x3,1x0");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Reserved, 2);  // still wanted
    // Three more would pass what the store still wants.
    DoubleClick(W->GetStoreGrid(), 0);
    Answer(TEXT("3"));
    EXPECT_NE(Chat().find("m1036"), std::string::npos);
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x3");
    // The arrows are wanted ten times, but the visitor holds three.
    Console->m_ChatLines.Empty();
    DoubleClick(W->GetStoreGrid(), 1);
    Answer(TEXT("8"));
    EXPECT_NE(Chat().find("m1036"), std::string::npos);
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x3");
    // The sword the visitor does not hold is greyed: clicks, drops and the arrow do nothing.
    DoubleClick(W->GetStoreGrid(), 2);
    DragRow(W->GetStoreGrid(), 2, W->GetPlayerGrid());
    Select(W->GetStoreGrid(), 2);
    Click(W->GetDownButton());
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "20x3");
    // Putting some back restores the wanted count.
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("1"));
    EXPECT_EQ(Rows(W->GetStoreGrid()), "20x8,24x3,1x0");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Reserved, 3);
}

// The wanted count is the server's 32-bit number and moves with the items both ways: near the
// top of its range it is held there, never wrapped, so the visitor can still move items back
// (adena: counts up to 2,000,000,000 may be entered).
TEST_F(FPrivateStoreTest, AWantedCountNearItsTopIsHeldAndTheMoveBackStillAllowed) {
    VisitBuy({Row(71, TI_Adena, KIND_Other, 2100000000, 30, 0, 2100000000)});
    ZCPrivateBuyWnd* W = Buy();
    Console->m_ChatLines.Empty();
    for (INT i = 0; i < 2; i++) {
        DoubleClick(W->GetStoreGrid(), 0);
        Answer(TEXT("100000000"));
    }
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "57x200000000");
    EXPECT_EQ(Rows(W->GetStoreGrid()), "57x1900000000");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Reserved, 1900000000);
    EXPECT_EQ(W->GetPlayerGrid()->GetItem(0)->Reserved, INT_MAX);  // 2,100,000,000 + 100,000,000, held
    DoubleClick(W->GetPlayerGrid(), 0);
    Answer(TEXT("100000000"));
    EXPECT_EQ(Chat().find("m1036"), std::string::npos) << Chat();
    EXPECT_EQ(Rows(W->GetPlayerGrid()), "57x100000000");
    EXPECT_EQ(Rows(W->GetStoreGrid()), "57x2000000000");
    EXPECT_EQ(W->GetStoreGrid()->GetItem(0)->Reserved, 2000000000);
}

TEST_F(FPrivateStoreTest, AVisitorsSaleGoesWithOwnerAndRowWordsAfterTheBandCheck) {
    FQ5ItemRecord Ring = Row(73, TI_Ring, KIND_Jewel, 1, 900, 100, 1);
    Ring.Enchant = 2;
    Ring.ExtraValue2 = 4;
    VisitBuy({Row(71, TI_Potion, KIND_Other, 10, 30, 25, 5), Ring});
    ZCPrivateBuyWnd* W = Buy();
    EXPECT_EQ(Title(W), "S498(S1434)-Trader");
    DoubleClick(W->GetStoreGrid(), 0);
    Answer(TEXT("2"));
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(Requests(), "NetPrivateBuyStoreMode0(700, 1, 71, 20, 0, 0, 2, 30)");

    VisitBuy({Row(71, TI_Potion, KIND_Other, 10, 30, 25, 5), Ring});
    DoubleClick(W->GetStoreGrid(), 1);
    Net->ClearRequests();
    Click(W->GetOKButton());
    EXPECT_EQ(DialogID(), 46);
    EXPECT_EQ(Requests(), "");
    PressOK();
    EXPECT_EQ(Requests(), "NetPrivateBuyStoreMode0(700, 1, 73, 11, 2, 4, 1, 900)");
    // The server may close a visit: nothing is left of it.
    VisitBuy({Row(71, TI_Potion, KIND_Other, 10, 30, 25, 5)});
    Console->ClosePrivateBuyWnd();
    EXPECT_FALSE(W->IsShowWindow());
    EXPECT_EQ(Rows(W->GetStoreGrid()), "");
}

TEST_F(FPrivateStoreTest, QuitCancelAndMessageOfBothStores) {
    Player->StoreMessage = TEXT("Cheap!");
    SetupSell({Row(41, TI_Potion, KIND_Other, 10, 0, 0)});
    Click(Sell()->GetMessageButton());
    EXPECT_EQ(DialogID(), 39);
    EXPECT_EQ(ToUtf8(Console->m_pGaraDialogBox1->GetEditBox()->GetString()), "Cheap!");
    Net->ClearRequests();
    Answer(TEXT("New "));
    Click(Sell()->GetQuitButton());
    EXPECT_EQ(Requests(), "NetPrivateStoreMsgSet(\"New Cheap!\") NetPrivateStoreQuit()");
    SetupSell({});
    Net->ClearRequests();
    Sell()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCCommerceWnd::CLOSE_ID, 0);
    EXPECT_EQ(Requests(), "NetPrivateStoreCancel()");
    EXPECT_FALSE(Sell()->IsShowWindow());

    SetupBuy({Row(60, TI_Potion, KIND_Other, 10, 0, 0)});
    Net->ClearRequests();
    Click(Buy()->GetMessageButton());
    EXPECT_EQ(DialogID(), 44);
    Console->m_pGaraDialogBox1->GetEditBox()->Clear();
    Answer(TEXT("Buying"));
    Click(Buy()->GetQuitButton());
    EXPECT_EQ(Requests(), "NetPrivateStoreBuyMsgSet(\"Buying\") NetPrivateStoreBuyQuit()");
    // The buy store's own requests: the close cancels its set-up, the title bar's close quits
    // a shown one.
    SetupBuy({Row(60, TI_Potion, KIND_Other, 10, 0, 0)});
    Net->ClearRequests();
    Buy()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCCommerceWnd::CLOSE_ID, 0);
    EXPECT_EQ(Requests(), "NetPrivateStoreBuyCancel()");
    EXPECT_FALSE(Buy()->IsShowWindow());
    SetupBuy({Row(60, TI_Potion, KIND_Other, 10, 0, 0)});
    Net->ClearRequests();
    Buy()->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "NetPrivateStoreBuyQuit()");
    // A visit has neither button, and closing it sends nothing.
    VisitBuy({Row(71, TI_Potion, KIND_Other, 10, 30, 0, 5)});
    EXPECT_FALSE(Buy()->GetQuitButton()->IsShowWindow());
    Net->ClearRequests();
    Buy()->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "");
}

}  // namespace
