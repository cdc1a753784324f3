// The manor events from a server that sends nonsense: random values and texts where numbers
// belong, counts far beyond what follows, and more rows than a list holds. Every window keeps
// at most its list's rows and nothing is read past the stack.
#include <random>

#include "ManorTestSupport.h"
#include "ZManorChangeWnd.h"
#include "ZManorInfoWnd.h"
#include "ZManorSellWnd.h"
#include "ZManorSettingWnd.h"

namespace {

class FManorHostileTest : public FManorTest {
protected:
    // Five manor windows at fixed places; the test needs all of them to exist.
    void SetUp() override {
        FManorTest::SetUp();
        Info = AddWnd(new ZCManorInfoWnd(), CWND_ManorInfo, 100, 100, 600, 326, 0);
        SeedWnd = AddWnd(new ZCManorSeedInfoSettingWnd(), CWND_ManorSeedSetting, 100, 100, 600, 326, 0);
        CropWnd = AddWnd(new ZCManorCropInfoSettingWnd(), CWND_ManorCropSetting, 100, 100, 600, 326, 0);
        Sale = AddWnd(new ZCManorCropSellWnd(), CWND_ManorCropSell, 100, 100, 600, 326, 0);
        SaleDlg = AddWnd(new ZCManorCropSellChangeWnd(), CWND_ManorCropSellChange, 200, 100, 336, 306, 0);
        ASSERT_TRUE(Info && SeedWnd && CropWnd && Sale && SaleDlg);
    }
    // The four setting and sale lists plus every info page's list; each must stay at or under
    // MANOR_LIST_MAX_ROWS.
    std::vector<ZCListCtrl*> Lists() const {
        std::vector<ZCListCtrl*> Out = {SeedWnd->GetList(), CropWnd->GetList(), Sale->GetList(), SaleDlg->GetList()};
        for (INT i = 0; i < MANOR_PAGE_COUNT; i++) Out.push_back(Info->GetManorInfoDownWnd(i)->GetList());
        return Out;
    }
    ZCManorInfoWnd* Info = nullptr;
    ZCManorSeedInfoSettingWnd* SeedWnd = nullptr;
    ZCManorCropInfoSettingWnd* CropWnd = nullptr;
    ZCManorCropSellWnd* Sale = nullptr;
    ZCManorCropSellChangeWnd* SaleDlg = nullptr;
};

using FManorEvent = void (ZConsoleWnd::*)(Q5ParamStack*);
// Each round feeds one random stack to all eight console manor events in turn.
const FManorEvent GManorEvents[] = {
    &ZConsoleWnd::OnSendManorList,    &ZConsoleWnd::OnShowSeedInfo,    &ZConsoleWnd::OnShowCropInfo,
    &ZConsoleWnd::OnShowManorDefaultInfo, &ZConsoleWnd::OnShowSeedSetting, &ZConsoleWnd::OnShowCropSetting,
    &ZConsoleWnd::OnShowSellCropList, &ZConsoleWnd::OnShowProcureCropDetail,
};

}  // namespace

TEST_F(FManorHostileTest, RandomStacksNeitherCrashNorOverfillTheLists) {
    // The fixed seed 49 makes the 300 rounds build the same stacks on every run.
    std::mt19937 Random(49);
    for (INT Round = 0; Round < 300; Round++) {
        Q5ParamStack S(64);
        // From 0 to 39 values per stack. Types 0 to 2 each take 1/8 of the draws, and small values
        // from 0 to 5 take the other 5/8.
        const INT Values = (INT)(Random() % 40);
        for (INT v = 0; v < Values; v++) {
            switch (Random() % 8) {
            case 0: S.PushBack(TEXT("text")); break;
            case 1: S.PushBack((INT)Random()); break;  // any value, huge counts too
            case 2: S.PushBack(-(INT)(Random() % 300)); break;
            default: S.PushBack((INT)(Random() % 6)); break;  // small counts and ids
            }
        }
        for (FManorEvent Event : GManorEvents) (Console->*Event)(&S);
        for (ZCListCtrl* List : Lists()) ASSERT_LE(List->GetRecordCount(), MANOR_LIST_MAX_ROWS) << Round;
        // The windows still answer their buttons.
        Sale->GetList()->SetSelectedIndex(0, 0);
        Notify(Sale, MANOR_SELL_ID_CHANGE);
        Notify(SaleDlg, MANOR_SALE_ID_MAX);
        Notify(SaleDlg, MANOR_SALE_ID_OK);
        Notify(CropWnd, MANOR_CROP_SET_ID_FIRST + MANOR_SET_OK);
    }
}

TEST_F(FManorHostileTest, ALongerListKeepsItsFirstThousandRows) {
    // 1,005 seeds: the list keeps 1,000, and OK sends those 1,000.
    Q5ParamStack S(2 + 1005 * 14);
    S.PushBack((INT)Riverfall);
    // After the manor id comes the count 1005, then twelve values per seed.
    S.PushBack(1005);
    for (INT i = 0; i < 1005; i++)
        for (INT V : {5016, 7, 0, 0, 500, 15, 1, 100, 0, 0, i, 3}) S.PushBack(V);
    Console->OnShowSeedSetting(&S);
    ASSERT_EQ(SeedWnd->GetList()->GetRecordCount(), MANOR_LIST_MAX_ROWS);
    Notify(SeedWnd, MANOR_SEED_SET_ID_FIRST + MANOR_SET_OK);
    const std::vector<INT> Sent = LastRequestInts(TEXT("NetSetSeed"));
    // Two leading values and three per kept seed: Sent[1] is the count 1000, and the
    // second-to-last value is row 999's index.
    ASSERT_EQ(Sent.size(), 2u + 1000u * 3u);
    EXPECT_EQ(Sent[1], 1000);
    EXPECT_EQ(Sent[Sent.size() - 2], 999);
}
