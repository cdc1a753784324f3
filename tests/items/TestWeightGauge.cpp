// The weight gauge: the bar's texture by the share carried, the pending part a shop-like
// window adds, and the texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "ItemsTestSupport.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnPNG.h"
#include "ZGDevice.h"

namespace {

class FWeightGaugeTest : public FItemsTest {
protected:
    void SetUp() override {
        FItemsTest::SetUp();
        Canvas = Engine->Client->GetViewport(0)->Canvas;
        Device.SetCanvas(Canvas);
        // The bars and the pending texture as small pictures in the game folder, in place
        // before the gauge loads them: a drawn bar tells which one it is by its texture.
        const std::filesystem::path Folder = std::filesystem::path(GameDir()) / "Textures" / "Q5UI_VD3" / "PlayerStatusWnd";
        std::filesystem::create_directories(Folder);
        const BYTE Pixels[4 * 4] = {};
        FString Error;
        for (const char* Name : {"PS_weightbar1", "PS_weightbar2", "PS_weightbar3", "PS_weightbar4", "PS_weightbar5", "PS_mpbar"})
            ASSERT_TRUE(appSavePNG(*appFromUTF8((Folder / (std::string(Name) + ".png")).string().c_str()), Pixels, 2, 2, Error));
        Gauge = MakeChild(new ZCInvenWeightWnd(), 10, 10, 100, 12, ZWS_SHOW | ZWS_POSTPAINT);
        ASSERT_NE(Gauge, nullptr);
    }
    // The bars drawn as "texture:width@x", from the gauge's textures by their order of
    // loading (1-5 the bars, "P" the pending texture).
    std::string Bars(INT Current, INT Maximum) {
        Player->Weight = Current;
        Player->MaxWeight = Maximum;
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Gauge->OnPaint(&Device);
        std::string Out;
        for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawTexture"))) {
            const UObject* Tex = Call->Args[8].AsObject();
            std::string Name = "?";
            for (INT i = 1; i <= 5; i++)
                if (Tex == ZCObject::LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.PlayerStatusWnd.PS_weightbar%d"), i), 0))
                    Name = std::to_string(i);
            if (Tex == ZCObject::LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.PS_mpbar"), 0)) Name = "P";
            Out += (Out.empty() ? "" : " ") + Name + ":" + std::to_string(Call->Args[2].AsInt()) + "@" +
                   std::to_string(Call->Args[0].AsInt() - Gauge->m_Rect.X);
        }
        return Out;
    }
    UCanvas* Canvas = nullptr;
    ZCGDevice Device;
    ZCInvenWeightWnd* Gauge = nullptr;
};

TEST_F(FWeightGaugeTest, TheBandOfTheShareCarriedPicksTheBar) {
    struct {
        INT Percent100;  // share in hundredths of a percent
        INT Bar;
    } Cases[] = {{1, 1}, {5000, 1}, {5001, 2}, {6660, 2}, {6661, 3}, {8000, 3}, {8001, 4}, {10000, 4}, {10050, 5}};
    for (const auto& C : Cases) EXPECT_EQ(ZCInvenWeightWnd::GetBarIndex(C.Percent100 / 100.f), C.Bar) << C.Percent100;
}

TEST_F(FWeightGaugeTest, TheBarAndThePendingPartStayInsideTheGauge) {
    struct {
        const char* Why;
        INT Current, Maximum, Added;
        const char* Bars;
    } Cases[] = {
        {"half carried", 500, 1000, 0, "1:50@0"},
        {"a choice that still fits", 500, 1000, 100, "1:50@0 P:10@50"},
        {"a choice that reaches the limit, cut at the edge", 950, 1000, 100, "4:95@0 5:5@95"},
        {"overloaded: the bar passes the edge (the clip cuts it), no pending part", 1005, 1000, 100, "5:100@0"},
        {"a pending weight below 0 is not drawn", 500, 1000, -50, "1:50@0"},
        {"less than a pixel's worth draws nothing", 9, 1000, 50, ""},
        {"no maximum draws nothing", 10, 0, 0, ""},
        {"the record's weights at the ends of an int: overloaded, held beyond any screen", 2147483647, 1, 0, "5:65536@0"},
        {"a negative maximum draws nothing", -2147483647 - 1, -1, 0, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Gauge->ResetAddedWeight();
        Gauge->AddWeight(C.Added);
        EXPECT_EQ(Bars(C.Current, C.Maximum), C.Bars);
    }
    // Without the player's record nothing is drawn.
    Pawn->ObjectID = 9999;
    EXPECT_EQ(Bars(500, 1000), "");
}

TEST_F(FWeightGaugeTest, TheTextsGiveTheShareAndTheTwoWeights) {
    struct {
        INT Current, Maximum;
        const char* Percent;
    } Cases[] = {{453, 1000, "45.30%"}, {1005, 1000, "100.50%"}, {0, 1000, "0.00%"}, {10, 0, "0.00%"}};
    for (const auto& C : Cases) EXPECT_EQ(ToUtf8(ZCInvenWeightWnd::MakePercentText(C.Current, C.Maximum)), C.Percent);
    EXPECT_EQ(ToUtf8(ZCInvenWeightWnd::MakeTooltipText(453, 1000)), "[453]/[1000]");
    // The pending weight may fall below 0 and back.
    Gauge->AddWeight(5);
    Gauge->ReduceWeight(8);
    EXPECT_EQ(Gauge->GetAddedWeight(), -3);
    Gauge->ResetAddedWeight();
    EXPECT_EQ(Gauge->GetAddedWeight(), 0);
}

}  // namespace

// The pending weight of a server's hostile counts stays at the ends of its range instead of
// wrapping round to the other sign.
TEST_F(FWeightGaugeTest, ThePendingWeightIsHeldAtTheEndsOfItsRange) {
    Gauge->AddWeight(0x7FFFFFFF);
    Gauge->AddWeight(0x7FFFFFFF);
    EXPECT_EQ(Gauge->GetAddedWeight(), 0x7FFFFFFF);
    Gauge->ResetAddedWeight();
    Gauge->ReduceWeight(0x7FFFFFFF);
    Gauge->ReduceWeight(0x7FFFFFFF);
    EXPECT_EQ(Gauge->GetAddedWeight(), (INT)0x80000000);
    // The largest pending weight reaches the limit: the rest of the gauge in the last bar.
    Gauge->ResetAddedWeight();
    Gauge->AddWeight(0x7FFFFFFF);
    EXPECT_EQ(Bars(500, 1000), "1:50@0 5:50@50");
}
