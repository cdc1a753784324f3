// The manor information window through the console's manor events: what each page reads from
// its event (reward lists with their signed 8-bit counts), the link requests of the tabs,
// choosers and buttons, the manor remembered when the window opens, and the view-only flag.
#include <functional>

#include "ManorTestSupport.h"
#include "ZButton.h"
#include "ZManorInfoWnd.h"
#include "ZTabControl.h"
#include "ZTooltip.h"

namespace {

Q5ParamStack IntStack(const std::vector<INT>& Values) {
    Q5ParamStack S((INT)Values.size() + 4);
    for (INT V : Values) S.PushBack(V);
    return S;
}

class FManorInfoTest : public FManorTest {
protected:
    void SetUp() override {
        FManorTest::SetUp();
        LoadStrings("537\tDetail\n1134\tReward 1\n1135\tReward 2\n1113\tSeeds\n1114\tCrops\n1115\tDefault\n");
        Info = AddWnd(new ZCManorInfoWnd(), CWND_ManorInfo, 100, 100, 600, 326, 0);
        ASSERT_TRUE(Info);
        Seed = Cast<ZCManorSeedInfoWnd>(Info->GetManorInfoDownWnd(MANOR_PAGE_SEED));
        Crop = Cast<ZCManorCropInfoWnd>(Info->GetManorInfoDownWnd(MANOR_PAGE_CROP));
        Default = Cast<ZCManorDefaultInfoWnd>(Info->GetManorInfoDownWnd(MANOR_PAGE_DEFAULT));
        ASSERT_TRUE(Seed && Crop && Default);
        Net->ClearRequests();
    }
    void SendSeedInfo(INT ViewOnly, INT Manor, const std::vector<INT>& Rows = {}, INT Count = -1) {
        std::vector<INT> V = {ViewOnly, Manor, 77, Count >= 0 ? Count : (INT)Rows.size() / 9};
        V.insert(V.end(), Rows.begin(), Rows.end());
        Q5ParamStack S = IntStack(V);
        Console->OnShowSeedInfo(&S);
    }
    void SendCropInfo(INT ViewOnly, INT Manor, const std::vector<INT>& RowValues, INT Count) {
        std::vector<INT> V = {ViewOnly, Manor, 77, Count};
        V.insert(V.end(), RowValues.begin(), RowValues.end());
        Q5ParamStack S = IntStack(V);
        Console->OnShowCropInfo(&S);
    }
    INT TopTab() const { return Info->GetUpWnd()->GetTabControl()->GetTopIndex(); }
    ZCManorInfoWnd* Info = nullptr;
    ZCManorSeedInfoWnd* Seed = nullptr;
    ZCManorCropInfoWnd* Crop = nullptr;
    ZCManorDefaultInfoWnd* Default = nullptr;
};

}  // namespace

TEST_F(FManorInfoTest, PagesReadTheirRecordsWithSignedByteCounts) {
    // Reward list counts and crop reward types are signed 8-bit values: 0x102 reads 2, 0xFF
    // reads -1 (no ids), 0x100 reads 0.
    const struct {
        const char* Why;
        std::vector<INT> Row;  // after the crop id and its three values
        const char* Cells;     // the crop row's cells after its three values
    } Cases[] = {
        {"plain lists", {2, 90, 1, 1864, 2, 1865, 1866}, "2|90|Stem|Varnish, Suede"},
        {"empty lists", {1, 90, 0, 0}, "1|90||"},
        {"count 0x102 is two", {1, 90, 0x102, 1864, 1865, 0}, "1|90|Stem, Varnish|"},
        {"count 0xFF reads no ids", {1, 90, 0xFF, 0x100}, "1|90||"},
        {"type 0x102 is 2", {0x102, 90, 0, 0}, "2|90||"},
        {"type 0xFF is -1", {0xFF, 90, 0, 0}, "-1|90||"},
    };
    for (const auto& C : Cases) {
        std::vector<INT> Row = {5073, 10, 20, 30};
        Row.insert(Row.end(), C.Row.begin(), C.Row.end());
        Row.insert(Row.end(), {5074, 1, 2, 3, 1, 5, 0, 0});  // a second row must still line up
        SendCropInfo(0, Hollowmere, Row, 2);
        EXPECT_EQ(RowText(Crop->GetList(), 0), std::string("Amber Crop|10|20|30|") + C.Cells) << C.Why;
        EXPECT_EQ(RowText(Crop->GetList(), 1), "Dusk Crop|1|2|3|1|5||") << C.Why;
    }

    // The seed page: values into columns, the detail value and the lists hidden after them;
    // the tooltip names both lists against their labels.
    SendSeedInfo(0, Riverfall, {5016, 1, 2, 3, 45, 1, 1864, 2, 1865, 1866});
    ASSERT_EQ(Seed->GetList()->GetRecordCount(), 1);
    EXPECT_EQ(RowText(Seed->GetList(), 0), "Amber Seed|1|2|3|45|Stem|Varnish, Suede");
    const TooltipInfo* Tip = Seed->GetList()->GetRecordArray()(0)->FindTooltip();
    ASSERT_NE(Tip, nullptr);
    ASSERT_EQ(Tip->Lines.Num(), 4);
    EXPECT_EQ(ToUtf8(Tip->Lines(0).Value), "Amber Seed");
    EXPECT_EQ(ToUtf8(Tip->Lines(1).Value), "45");
    EXPECT_EQ(ToUtf8(Tip->Lines(2).Value), "Stem");
    EXPECT_EQ(ToUtf8(Tip->Lines(3).Value), "Varnish, Suede");

    // The default page: detail value in its own column, the lists shown.
    Q5ParamStack D = IntStack({0, 1, 5073, 12, 100, 200, 1, 1864, 0});
    Console->OnShowManorDefaultInfo(&D);
    EXPECT_EQ(RowText(Default->GetList(), 0), "Amber Crop|12|100|200|Stem|");
    EXPECT_EQ(TopTab(), MANOR_PAGE_DEFAULT);

    // An empty event empties the list and still chooses the shown manor; a short stack keeps
    // the rows it holds.
    SendSeedInfo(0, Stonebrook, {}, 0);
    EXPECT_EQ(Seed->GetList()->GetRecordCount(), 0);
    EXPECT_EQ(Seed->GetSelectedManorID(), Stonebrook);
    ASSERT_EQ(Seed->GetManorCombo()->GetElementCount(), 3);
    EXPECT_TEXT_EQ(Seed->GetManorCombo()->GetString(1), TEXT("Hollowmere"));
    SendSeedInfo(0, Riverfall, {5016, 1, 2, 3, 45, 0, 0, 5017, 1, 2}, 5);
    EXPECT_EQ(Seed->GetList()->GetRecordCount(), 1);
    // A manor the list does not hold leaves the chooser empty; its requests then name -1.
    SendSeedInfo(0, 8);
    EXPECT_EQ(Seed->GetManorCombo()->GetSelectedNum(), -1);
    Net->ClearRequests();
    Pick(Seed, Seed->GetTimeCombo(), MANOR_SEED_ID_TIME, 1);
    EXPECT_EQ(TakeRequests(), "NetBypassToServer(\"manor_menu_select?ask=3&state=-1&time=1\")");
}

TEST_F(FManorInfoTest, TabsChoosersAndButtonsSendTheirLinkRequests) {
    SendSeedInfo(0, Riverfall);
    SendCropInfo(0, Hollowmere, {}, 0);
    Net->ClearRequests();
    ZCTabControl* Tabs = Info->GetUpWnd()->GetTabControl();
    const struct {
        const char* Why;
        std::function<void()> Act;
        const char* Request;
    } Cases[] = {
        {"seed manor pick", [&] { Pick(Seed, Seed->GetManorCombo(), MANOR_SEED_ID_MANOR, 2); },
         "manor_menu_select?ask=3&state=3&time=0"},
        {"seed time pick", [&] { Pick(Seed, Seed->GetTimeCombo(), MANOR_SEED_ID_TIME, 1); },
         "manor_menu_select?ask=3&state=3&time=1"},
        {"seed buy", [&] { Notify(Seed, MANOR_SEED_ID_BUY); }, "manor_menu_select?ask=1&state=-1&time=0"},
        {"crop manor pick", [&] { Pick(Crop, Crop->GetManorCombo(), MANOR_CROP_ID_MANOR, 0); },
         "manor_menu_select?ask=4&state=1&time=0"},
        {"crop time pick", [&] { Pick(Crop, Crop->GetTimeCombo(), MANOR_CROP_ID_TIME, 1); },
         "manor_menu_select?ask=4&state=1&time=1"},
        {"crop sell", [&] { Notify(Crop, MANOR_CROP_ID_SELL); }, "manor_menu_select?ask=2&state=-1&time=0"},
        {"default buy", [&] { Notify(Default, MANOR_DEFAULT_ID_BUY); }, "manor_menu_select?ask=1&state=-1&time=0"},
        {"default sell", [&] { Notify(Default, MANOR_DEFAULT_ID_SELL); }, "manor_menu_select?ask=2&state=-1&time=0"},
        {"seed tab", [&] { Tabs->OnTabClick(0, 1); }, "manor_menu_select?ask=3&state=3&time=1"},
        {"crop tab", [&] { Tabs->OnTabClick(1, 1); }, "manor_menu_select?ask=4&state=1&time=1"},
        {"default tab", [&] { Tabs->OnTabClick(2, 1); }, "manor_menu_select?ask=5&state=-1&time=0"},
    };
    for (const auto& C : Cases) {
        C.Act();
        EXPECT_EQ(TakeRequests(), std::string("NetBypassToServer(\"") + C.Request + "\")") << C.Why;
    }
    // A refill selects without telling the page: nothing goes out.
    SendSeedInfo(0, Hollowmere);
    EXPECT_EQ(TakeRequests(), "");
}

TEST_F(FManorInfoTest, TheWindowRemembersTheManorItWasOpenedOn) {
    // A crop event opens the window on its tab; nothing is remembered yet.
    SendCropInfo(0, Hollowmere, {}, 0);
    EXPECT_TRUE(Info->IsShowWindow());
    EXPECT_EQ(TopTab(), MANOR_PAGE_CROP);
    EXPECT_EQ(Seed->GetMyManorID(), -1);
    Info->HideWindow();

    // A seed event while hidden: shown on the seed tab, its manor remembered, the crop
    // page's choice cleared, and no request of its own.
    Net->ClearRequests();
    SendSeedInfo(0, Stonebrook);
    EXPECT_TRUE(Info->IsShowWindow());
    EXPECT_EQ(TopTab(), MANOR_PAGE_SEED);
    EXPECT_TRUE(Seed->IsShowWindow());
    EXPECT_FALSE(Crop->IsShowWindow());
    EXPECT_EQ(Seed->GetMyManorID(), Stonebrook);
    EXPECT_EQ(Crop->GetManorCombo()->GetSelectedNum(), -1);
    EXPECT_EQ(TakeRequests(), "");

    // The crop tab asks for the remembered manor while its own choice is empty.
    Info->GetUpWnd()->GetTabControl()->OnTabClick(1, 1);
    EXPECT_EQ(TakeRequests(), "NetBypassToServer(\"manor_menu_select?ask=4&state=3&time=0\")");

    // Events while shown change the page, never the remembered manor.
    SendSeedInfo(0, Riverfall);
    SendCropInfo(0, Riverfall, {}, 0);
    EXPECT_EQ(Seed->GetShownManorID(), Riverfall);
    EXPECT_EQ(Seed->GetMyManorID(), Stonebrook);
    EXPECT_EQ(TakeRequests(), "");
}

TEST_F(FManorInfoTest, ViewOnlyHidesButtonsAndTheNoticeUntilAnEventWithoutIt) {
    UseBuiltTextures();
    LoadUIFont();
    SendSeedInfo(0, Riverfall);  // remembers Riverfall
    SendSeedInfo(1, Hollowmere);
    Q5ParamStack D = IntStack({1, 0});
    Console->OnShowManorDefaultInfo(&D);
    SendCropInfo(1, Hollowmere, {}, 0);
    // Hiding and showing the window again keeps the buttons hidden.
    Info->HideWindow();
    Info->ShowWindow();
    for (ZCManorInfoDownWnd* Page : {(ZCManorInfoDownWnd*)Seed, (ZCManorInfoDownWnd*)Crop, (ZCManorInfoDownWnd*)Default})
        Page->ShowWindow();
    EXPECT_FALSE(Seed->GetBuyButton()->IsShowWindow());
    EXPECT_FALSE(Crop->GetSellButton()->IsShowWindow());
    EXPECT_FALSE(Default->GetBuyButton()->IsShowWindow());
    EXPECT_FALSE(Default->GetSellButton()->IsShowWindow());
    Info->GetUpWnd()->GetTabControl()->SetTopOrder(0, 0);
    Paint();
    EXPECT_EQ(WhereDrawn("Your manor: Riverfall"), "");

    SendSeedInfo(0, Hollowmere);
    EXPECT_TRUE(Seed->GetBuyButton()->IsShowWindow());
    Paint();
    EXPECT_EQ(WhereDrawn("Your manor: Riverfall"), "116,398");
}

TEST_F(FManorTest, EventsWithoutTheirWindowsDoNothing) {
    Q5ParamStack S = IntStack({0, 1, 0, 0});
    for (auto Event : {&ZConsoleWnd::OnShowSeedInfo, &ZConsoleWnd::OnShowCropInfo, &ZConsoleWnd::OnShowManorDefaultInfo,
                       &ZConsoleWnd::OnShowSeedSetting, &ZConsoleWnd::OnShowCropSetting, &ZConsoleWnd::OnShowSellCropList,
                       &ZConsoleWnd::OnShowProcureCropDetail})
        (Console->*Event)(&S);
    EXPECT_EQ(TakeRequests(), "");
    // A short manor list keeps the manors read so far.
    Q5ParamStack Manors = SiegeStack({3, 4, TEXT("Ashford"), 5});
    Console->OnSendManorList(&Manors);
    ASSERT_EQ(Console->GetManorList().Num(), 1);
    EXPECT_EQ(Console->GetManorList()(0).ManorID, 4);
}
