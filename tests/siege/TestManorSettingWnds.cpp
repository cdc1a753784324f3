// The lord's setting windows and their change dialogs: what a setting event fills, the total
// (also past the 32-bit range), set to today and clear behind their confirmations, the
// change dialogs' range checks, and the request OK sends for a full list.
#include "ManorTestSupport.h"
#include "ZManorChangeWnd.h"
#include "ZManorSettingWnd.h"

namespace {

class FManorSettingTest : public FManorTest {
protected:
    void SetUp() override {
        FManorTest::SetUp();
        SeedWnd = AddWnd(new ZCManorSeedInfoSettingWnd(), CWND_ManorSeedSetting, 100, 100, 600, 326, 0);
        CropWnd = AddWnd(new ZCManorCropInfoSettingWnd(), CWND_ManorCropSetting, 100, 100, 600, 326, 0);
        SeedDlg = AddWnd(new ZCManorSeedInfoChangeWnd(), CWND_ManorSeedChange, 200, 200, 256, 201, 0);
        CropDlg = AddWnd(new ZCManorCropInfoChangeWnd(), CWND_ManorCropChange, 200, 200, 256, 201, 0);
        ASSERT_TRUE(SeedWnd && CropWnd && SeedDlg && CropDlg);
    }
    // Seed rows: id, max amount, default price, min and max price, today's amount and price,
    // tomorrow's amount and price (detail 7, no rewards).
    struct FSeed {
        INT ID, Max, Default, Min, MaxPrice, TodayAmt, TodayPrice, TomAmt, TomPrice;
    };
    void SendSeeds(INT Manor, const std::vector<FSeed>& Rows) {
        Q5ParamStack S(16 + (INT)Rows.size() * 14);
        S.PushBack(Manor);
        S.PushBack((INT)Rows.size());
        for (const FSeed& R : Rows)
            for (INT V : {R.ID, 7, 0, 0, R.Max, R.Default, R.Min, R.MaxPrice, R.TodayAmt, R.TodayPrice, R.TomAmt, R.TomPrice})
                S.PushBack(V);
        Console->OnShowSeedSetting(&S);
    }
    struct FCrop {
        INT ID, Max, Min, MaxPrice, TodayAmt, TodayPrice, TodayType, TomAmt, TomPrice, TomType;
    };
    void SendCrops(INT Manor, const std::vector<FCrop>& Rows) {
        Q5ParamStack S(16 + (INT)Rows.size() * 16);
        S.PushBack(Manor);
        S.PushBack((INT)Rows.size());
        for (const FCrop& R : Rows)
            for (INT V : {R.ID, 7, 1, 1864, 0, R.Max, 55, R.Min, R.MaxPrice, R.TodayAmt, R.TodayPrice, R.TodayType, R.TomAmt,
                          R.TomPrice, R.TomType})
                S.PushBack(V);
        Console->OnShowCropSetting(&S);
    }
    std::string TotalDrawn(ZCWnd* Wnd) {
        (void)Wnd;
        Paint();
        for (const std::string& D : TextDraws())
            if (D.size() > 8 && D.compare(D.size() - 8, 8, "@230,379") == 0) return D.substr(0, D.size() - 8);
        return "<none>";
    }
    ZCManorSeedInfoSettingWnd* SeedWnd = nullptr;
    ZCManorCropInfoSettingWnd* CropWnd = nullptr;
    ZCManorSeedInfoChangeWnd* SeedDlg = nullptr;
    ZCManorCropInfoChangeWnd* CropDlg = nullptr;
};

}  // namespace

TEST_F(FManorSettingTest, TotalsFollowTomorrowsValuesPastTheIntRange) {
    SendCrops(Riverfall, {{5073, 500, 1, 100, 10, 20, 1, 100, 50, 2}, {5074, 500, 1, 100, 10, 20, 1, 20, 10, 1}});
    EXPECT_TRUE(CropWnd->IsShowWindow());
    EXPECT_EQ(RowText(CropWnd->GetList(), 0), "Amber Crop|10|20|1|100|50|2|1|100|7|Stem|");
    EXPECT_EQ(CropWnd->GetTotal(), 5200);
    EXPECT_EQ(TotalDrawn(CropWnd), "5,200");
    CropWnd->HideWindow();

    // Seeds count tomorrow's amount at the default price, whatever the price cell says; two
    // rows of 3,000,000,000 pass the 32-bit range and are shown whole.
    SendSeeds(Hollowmere, {{5016, 500, 15, 1, 100, 0, 0, 30, 99}});
    EXPECT_EQ(SeedWnd->GetTotal(), 450);
    SendSeeds(Hollowmere, {{5016, 200000, 30000, 1, 100, 0, 0, 100000, 1}, {5017, 200000, 30000, 1, 100, 0, 0, 100000, 1}});
    EXPECT_EQ(SeedWnd->GetTotal(), 6000000000LL);
    EXPECT_EQ(TotalDrawn(SeedWnd), "6,000,000,000");
    SeedWnd->HideWindow();

    // Three crop rows of the largest amount at the largest price pass even 64 bits: the total
    // is held at the top instead of wrapping.
    const INT Top = 2147483647;
    SendCrops(Riverfall, {{5073, Top, 1, Top, 0, 0, 1, Top, Top, 1},
                          {5074, Top, 1, Top, 0, 0, 1, Top, Top, 1},
                          {5075, Top, 1, Top, 0, 0, 1, Top, Top, 1}});
    EXPECT_EQ(CropWnd->GetTotal(), (SQWORD)0x7fffffffffffffffLL);
}

TEST_F(FManorSettingTest, ClearAndSetToTodayAskFirst) {
    SendCrops(Riverfall, {{5073, 500, 1, 100, 10, 20, 2, 100, 50, 1}});
    Net->ClearRequests();
    // Cancel in the confirmation changes nothing.
    Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_CLEAR);
    ASSERT_TRUE(Dialog() && Dialog()->IsShowWindow());
    Dialog()->OnCancelBtnClick();
    EXPECT_EQ(RowText(CropWnd->GetList(), 0), "Amber Crop|10|20|2|100|50|1|1|100|7|Stem|");
    // OK clears tomorrow's cells.
    Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_CLEAR);
    PressOK();
    EXPECT_EQ(RowText(CropWnd->GetList(), 0), "Amber Crop|10|20|2|0|0|0|1|100|7|Stem|");
    EXPECT_EQ(CropWnd->GetTotal(), 0);
    // Set to today copies today's three values, the reward type too.
    Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_TODAY);
    PressOK();
    EXPECT_EQ(RowText(CropWnd->GetList(), 0), "Amber Crop|10|20|2|10|20|2|1|100|7|Stem|");
    EXPECT_EQ(CropWnd->GetTotal(), 200);
    // OK sends the manor, the count and per row id, amount, price, reward type.
    Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_OK);
    EXPECT_EQ(LastRequestInts(TEXT("NetSetCrop")), (std::vector<INT>{Riverfall, 1, 5073, 10, 20, 2}));
    EXPECT_FALSE(CropWnd->IsShowWindow());

    SendSeeds(Hollowmere, {{5016, 500, 15, 1, 100, 3, 4, 30, 99}});
    Notify(SeedWnd, MANOR_SEED_SET_ID_FIRST + MANOR_SET_TODAY);
    PressOK();
    EXPECT_EQ(RowText(SeedWnd->GetList(), 0), "Amber Seed|3|4|3|4|1|100|7||");
    Notify(SeedWnd, MANOR_SEED_SET_ID_FIRST + MANOR_SET_CLEAR);
    PressOK();
    EXPECT_EQ(RowText(SeedWnd->GetList(), 0), "Amber Seed|3|4|0|0|1|100|7||");
}

TEST_F(FManorSettingTest, TheRequestHoldsEveryRowOfAFullList) {
    // 400 rows need 1,602 values: more than the 1,024 a request stack usually holds.
    std::vector<FCrop> Rows;
    for (INT i = 0; i < 400; i++) Rows.push_back({5000 + i, 500, 1, 100, 0, 0, 1, i, 2 * i, 1 + i % 2});
    SendCrops(Stonebrook, Rows);
    ASSERT_EQ(CropWnd->GetList()->GetRecordCount(), 400);
    Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_OK);
    const std::vector<INT> Sent = LastRequestInts(TEXT("NetSetCrop"));
    ASSERT_EQ(Sent.size(), 2u + 400u * 4u);
    EXPECT_EQ(Sent[0], Stonebrook);
    EXPECT_EQ(Sent[1], 400);
    for (INT i = 0; i < 400; i++) {
        const std::vector<INT> Want = {5000 + i, i, 2 * i, 1 + i % 2};
        ASSERT_EQ(std::vector<INT>(Sent.begin() + 2 + i * 4, Sent.begin() + 6 + i * 4), Want) << i;
    }
    // The seeds likewise.
    std::vector<FSeed> Seeds;
    for (INT i = 0; i < 400; i++) Seeds.push_back({6000 + i, 500, 1, 1, 100, 0, 0, i, 3});
    SendSeeds(Stonebrook, Seeds);
    Notify(SeedWnd, MANOR_SEED_SET_ID_FIRST + MANOR_SET_OK);
    const std::vector<INT> SeedSent = LastRequestInts(TEXT("NetSetSeed"));
    ASSERT_EQ(SeedSent.size(), 2u + 400u * 3u);
    EXPECT_EQ((std::vector<INT>(SeedSent.end() - 3, SeedSent.end())), (std::vector<INT>{6399, 399, 3}));
}

TEST_F(FManorSettingTest, ChangeDialogsCheckAmountAndPriceRanges) {
    SendSeeds(Riverfall, {{5016, 500, 15, 10, 20, 0, 0, 5, 12}});
    SeedWnd->GetList()->SetSelectedIndex(0, 0);
    // A double click opens the dialog as the change button does, loaded from the row.
    SeedWnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(UINT)MANOR_SETTING_ID_LIST, 0);
    ASSERT_TRUE(SeedDlg->IsModal());
    EXPECT_EQ(ToUtf8(*SeedDlg->GetItemName()), "Amber Seed");
    EXPECT_EQ(SeedDlg->GetMaxAmt(), 500);
    EXPECT_EQ(EditText(SeedDlg->GetAmountEdit()), "5");
    EXPECT_EQ(EditText(SeedDlg->GetPriceEdit()), "12");
    const struct {
        const TCHAR* Amount;
        const TCHAR* Price;
        const char* Warning;  // "" accepted
    } Cases[] = {
        {TEXT("501"), TEXT("15"), "Seed amount 0-500"},
        {TEXT("-1"), TEXT("15"), "Seed amount 0-500"},
        {TEXT("5"), TEXT("9"), "Seed price 10-20"},
        {TEXT("5"), TEXT("21"), "Seed price 10-20"},
        {TEXT("x"), TEXT("999"), ""},  // no number reads 0: a row switched off
        {TEXT("0"), TEXT("999"), ""},
        {TEXT("500"), TEXT("10"), ""},
        {TEXT("5"), TEXT("20"), ""},
    };
    for (const auto& C : Cases) {
        SeedWnd->OnChangeBtnClick();
        Type(SeedDlg->GetAmountEdit(), C.Amount);
        Type(SeedDlg->GetPriceEdit(), C.Price);
        Notify(SeedDlg, MANOR_CHANGE_ID_OK);
        EXPECT_EQ(Warning(), C.Warning) << ToUtf8(C.Amount) << " " << ToUtf8(C.Price);
        EXPECT_EQ((UBOOL)SeedDlg->IsModal(), (UBOOL)(C.Warning[0] != 0)) << ToUtf8(C.Amount);
        if (!C.Warning[0]) {
            const INT Amount = appAtoi(C.Amount);
            EXPECT_EQ(RowText(SeedWnd->GetList(), 0).substr(0, 16 + std::to_string(Amount).size()),
                      "Amber Seed|0|0|" + std::to_string(Amount) + "|")
                << ToUtf8(C.Amount);
            EXPECT_EQ(SeedWnd->GetTotal(), (SQWORD)Amount * 15);
        }
        SeedDlg->OnCancelBtnClick();
    }

    // The crop dialog: the row's reward type is chosen, OK hands it back; the crop warnings.
    SendCrops(Riverfall, {{5073, 300, 10, 20, 0, 0, 1, 100, 15, 2}});
    CropWnd->GetList()->SetSelectedIndex(0, 0);
    Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_CHANGE);
    ASSERT_TRUE(CropDlg->IsModal());
    EXPECT_EQ(CropDlg->GetRewardCombo()->GetSelectedNum(), 1);
    Type(CropDlg->GetAmountEdit(), TEXT("301"));
    Notify(CropDlg, MANOR_CHANGE_ID_OK);
    EXPECT_EQ(Warning(), "Crop amount 0-300");
    Type(CropDlg->GetAmountEdit(), TEXT("30"));
    Type(CropDlg->GetPriceEdit(), TEXT("21"));
    Notify(CropDlg, MANOR_CHANGE_ID_OK);
    EXPECT_EQ(Warning(), "Crop price 10-20");
    Type(CropDlg->GetPriceEdit(), TEXT("20"));
    Notify(CropDlg, MANOR_CHANGE_ID_OK);
    EXPECT_FALSE(CropDlg->IsModal());
    EXPECT_EQ(RowText(CropWnd->GetList(), 0), "Amber Crop|0|0|1|30|20|2|10|20|7|Stem|");
    EXPECT_EQ(CropWnd->GetTotal(), 600);
}

TEST_F(FManorSettingTest, AnEventCutShortKeepsItsWholeRows) {
    // The setting windows read their records as the information pages do: a record the stack
    // ends inside adds nothing, the whole ones before it stay with their reserved values.
    Q5ParamStack S(32);
    for (INT V : {(INT)Riverfall, 3, 5016, 7, 0, 0, 500, 15, 1, 100, 3, 4, 30, 99, 5017, 7, 0, 0, 200, 9}) S.PushBack(V);
    Console->OnShowSeedSetting(&S);
    ASSERT_EQ(SeedWnd->GetList()->GetRecordCount(), 1);
    EXPECT_EQ(RowText(SeedWnd->GetList(), 0), "Amber Seed|3|4|30|99|1|100|7||");
    EXPECT_EQ(SeedWnd->GetTotal(), 30 * 15);
    Net->ClearRequests();
    Notify(SeedWnd, MANOR_SEED_SET_ID_FIRST + MANOR_SET_OK);
    EXPECT_EQ(LastRequestInts(TEXT("NetSetSeed")), (std::vector<INT>{Riverfall, 1, 5016, 30, 99}));
}
