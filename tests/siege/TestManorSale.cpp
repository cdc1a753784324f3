// The crop sale window and its dialog: the sale list, the request for a crop's buyers, the
// dialog's max and OK writing back into the row, and the sale of the rows with an amount.
#include <array>

#include "ManorTestSupport.h"
#include "ZManorSellWnd.h"
#include "ZTooltip.h"

namespace {

class FManorSaleTest : public FManorTest {
protected:
    void SetUp() override {
        FManorTest::SetUp();
        LoadStrings("537\tDetail\n1134\tReward 1\n1135\tReward 2\n");
        Sale = AddWnd(new ZCManorCropSellWnd(), CWND_ManorCropSell, 100, 100, 600, 326, 0);
        Dlg = AddWnd(new ZCManorCropSellChangeWnd(), CWND_ManorCropSellChange, 200, 100, 336, 306, 0);
        ASSERT_TRUE(Sale && Dlg);
    }
    // Crops: sale key, crop id, held count; each first offered to Riverfall (120 left).
    void SendSaleList(const std::vector<std::array<INT, 3>>& Rows) {
        Q5ParamStack S(8 + (INT)Rows.size() * 14);
        S.PushBack(0);
        S.PushBack((INT)Rows.size());
        for (const auto& R : Rows)
            for (INT V : {R[0], R[1], 9, 1, 1864, 2, 1865, 1866, (INT)Riverfall, 120, 33, 1, R[2]}) S.PushBack(V);
        Console->OnShowSellCropList(&S);
    }
    // The buyers of the crop: manor id, remaining amount, further value, reward type each.
    void SendBuyers(const std::vector<std::array<INT, 4>>& Rows) {
        Q5ParamStack S(8 + (INT)Rows.size() * 4);
        S.PushBack(0);
        S.PushBack((INT)Rows.size());
        for (const auto& R : Rows)
            for (INT V : R) S.PushBack(V);
        Console->OnShowProcureCropDetail(&S);
    }
    void Choose(INT Element) { Dlg->GetManorCombo()->SetSelectedNum(Element); }
    ZCManorCropSellWnd* Sale = nullptr;
    ZCManorCropSellChangeWnd* Dlg = nullptr;
};

}  // namespace

TEST_F(FManorSaleTest, ChangeAsksForTheBuyersAndOKWritesTheChoiceBack) {
    SendSaleList({{{71, 5073, 30}}, {{72, 5074, 100}}});
    EXPECT_TRUE(Sale->IsShowWindow());
    EXPECT_EQ(RowText(Sale->GetList(), 0), "Amber Crop|Riverfall|120|33|1|30|0|9|Stem|Varnish, Suede");
    const TooltipInfo* Tip = Sale->GetList()->GetRecordArray()(0)->FindTooltip();
    ASSERT_TRUE(Tip && Tip->Lines.Num() == 4);
    EXPECT_EQ(ToUtf8(Tip->Lines(3).Value), "Varnish, Suede");

    // Change without a row does nothing; with one it asks for the crop's buyers.
    Net->ClearRequests();
    Notify(Sale, MANOR_SELL_ID_CHANGE);
    EXPECT_EQ(TakeRequests(), "");
    Sale->GetList()->SetSelectedIndex(0, 0);
    Notify(Sale, MANOR_SELL_ID_CHANGE);
    EXPECT_EQ(TakeRequests(), "NetBypassToServer(\"manor_menu_select?ask=9&state=5073&time=0\")");
    EXPECT_EQ(ToUtf8(*Dlg->GetCropName()), "Amber Crop");
    EXPECT_FALSE(Dlg->IsModal());
    SendBuyers({{{Hollowmere, 100, 44, 2}}, {{Stonebrook, 10, 45, 1}}});
    ASSERT_TRUE(Dlg->IsModal());
    EXPECT_EQ(Dlg->GetManorCombo()->GetElementCount(), 3);
    EXPECT_TEXT_EQ(Dlg->GetManorCombo()->GetString(0), TEXT("Choose a manor"));
    EXPECT_EQ(Dlg->GetManorCombo()->GetSelectedNum(), 0);
    EXPECT_EQ(RowText(Dlg->GetList(), 0), "Hollowmere|100|44|2");

    // Max: the smaller of the held count and what the manor still buys; nothing for the
    // first element.
    const struct {
        INT Element;
        const char* Amount;
    } Maxes[] = {{0, ""}, {1, "30"}, {2, "10"}};
    for (const auto& M : Maxes) {
        Type(Dlg->GetAmountEdit(), TEXT(""));
        Choose(M.Element);
        Notify(Dlg, MANOR_SALE_ID_MAX);
        EXPECT_EQ(EditText(Dlg->GetAmountEdit()), M.Amount) << M.Element;
    }

    // OK with the first element leaves the row and closes.
    Choose(0);
    Type(Dlg->GetAmountEdit(), TEXT("12"));
    Notify(Dlg, MANOR_SALE_ID_OK);
    EXPECT_FALSE(Dlg->IsModal());
    EXPECT_EQ(RowText(Sale->GetList(), 0), "Amber Crop|Riverfall|120|33|1|30|0|9|Stem|Varnish, Suede");
    // OK with a manor: its values and the amount, as typed.
    Dlg->DoModal();
    EXPECT_EQ(EditText(Dlg->GetAmountEdit()), "");
    Choose(1);
    Type(Dlg->GetAmountEdit(), TEXT("12"));
    Notify(Dlg, MANOR_SALE_ID_OK);
    EXPECT_EQ(RowText(Sale->GetList(), 0), "Amber Crop|Hollowmere|100|44|2|30|12|9|Stem|Varnish, Suede");

    // With 100 held and 30 left at the chosen manor, max offers 30.
    Sale->GetList()->SetSelectedIndex(1, 0);
    SendBuyers({{{Stonebrook, 30, 45, 1}}});
    Choose(1);
    Notify(Dlg, MANOR_SALE_ID_MAX);
    EXPECT_EQ(EditText(Dlg->GetAmountEdit()), "30");
    Notify(Dlg, MANOR_SALE_ID_CANCEL);
    EXPECT_FALSE(Dlg->IsModal());
}

TEST_F(FManorSaleTest, SellSendsOnlyRowsWithAnAmount) {
    SendSaleList({{{71, 5073, 30}}, {{72, 5074, 100}}, {{73, 5073, 5}}});
    auto SetAmount = [&](INT Row, INT Manor, INT Amount) {
        Sale->GetList()->SetSelectedIndex(Row, 0);
        Sale->NotifyChangeSellValue(Amount, Manor, 100, 44, 2);
    };
    SetAmount(0, Hollowmere, 12);
    SetAmount(2, Stonebrook, -4);  // the server judges the amount, not the window
    Net->ClearRequests();
    Notify(Sale, MANOR_SELL_ID_SELL);
    EXPECT_EQ(LastRequestInts(TEXT("NetProcureCropList")),
              (std::vector<INT>{2, 71, 5073, Hollowmere, 12, 73, 5073, Stonebrook, -4}));
    EXPECT_FALSE(Sale->IsShowWindow());

    // Nothing to sell still tells the server; a full list of amounts fits the request.
    SendSaleList({{{71, 5073, 30}}});
    Notify(Sale, MANOR_SELL_ID_SELL);
    EXPECT_EQ(LastRequestInts(TEXT("NetProcureCropList")), (std::vector<INT>{0}));
    std::vector<std::array<INT, 3>> Many;
    for (INT i = 0; i < 400; i++) Many.push_back({i, 5073, 10});
    SendSaleList(Many);
    for (INT i = 0; i < 400; i++) SetAmount(i, Stonebrook, 1 + i);
    Notify(Sale, MANOR_SELL_ID_SELL);
    const std::vector<INT> Sent = LastRequestInts(TEXT("NetProcureCropList"));
    ASSERT_EQ(Sent.size(), 1u + 400u * 4u);
    EXPECT_EQ((std::vector<INT>(Sent.end() - 4, Sent.end())), (std::vector<INT>{399, 5073, Stonebrook, 400}));
}
