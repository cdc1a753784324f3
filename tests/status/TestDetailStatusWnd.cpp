// The character sheet: gauge widths and caps, the weight bars, the name's colour, the
// shortening of long titles and names, the speed row and the hero or noble mark.
#include <map>

#include "StatusTestSupport.h"
#include "UnActor.h"
#include "ZDetailStatusWnd.h"

TEST(FDetailStatusRules, NameColourWeightBarsAndGauges) {
    const struct {
        INT Rate;
        DWORD Color;
    } Colors[] = {{0, 0xffffffff}, {-40, 0xffffffff}, {1, 0xffff9b9b}, {255, 0xffff0000}, {300, 0xffff0000}, {200, 0xffff3737}};
    for (const auto& C : Colors) EXPECT_EQ(ZCDetailStatusWnd::GetNameColor(C.Rate), C.Color) << C.Rate;
    const struct {
        FLOAT Percent;
        INT Bar;
    } Weights[] = {{50.f, 0}, {50.1f, 1}, {66.6f, 1}, {66.7f, 2}, {80.f, 2}, {100.f, 3}, {110.f, 4}};
    for (const auto& W : Weights) EXPECT_EQ(ZCDetailStatusWnd::WeightBar(W.Percent), W.Bar) << W.Percent;
    EXPECT_EQ(ZCDetailStatusWnd::GaugeFill(10, 0), 0);
    EXPECT_EQ(ZCDetailStatusWnd::GaugeFill(50, 100), 42);
    EXPECT_EQ(ZCDetailStatusWnd::GaugeFill(110, 100), 93);  // over the gauge: drawn full width
}

TEST(FDetailStatusRules, SpeedByRunFlagAndMedium) {
    User P;
    P.SpeedMultiplier = 1.5;
    for (INT i = 0; i < USPD_Count; i++) P.Speeds[i] = 100 + 10 * i;
    const struct {
        INT Run, Medium, Speed;
    } Cases[] = {{1, 0, 150}, {0, 0, 165}, {1, 1, 180}, {0, 1, 195}, {1, 2, 210}, {0, 2, 225}, {7, 0, 150}};
    for (const auto& C : Cases) EXPECT_EQ(ZCDetailStatusWnd::ChooseSpeed(P, C.Run, C.Medium), C.Speed) << C.Run << "/" << C.Medium;
}

namespace {
class FDetailStatusTest : public FStatusTest {};
}  // namespace

TEST_F(FDetailStatusTest, SheetDrawsTheRecordsGaugesNamesAndMark) {
    UseBuiltTextures();
    LoadUIFont();
    User* P = StartGame(7);
    P->HP = 150, P->MaxHP = 100;  // over the maximum: the bar is drawn 85 wide and 10 high
    P->MP = 0, P->MaxMP = 0;      // no maximum: no bar, the numbers still
    P->Weight = 55, P->MaxWeight = 50;
    P->NickName = TEXT("Keeper of the Old Gate");  // long title and name: both shortened
    P->Name = TEXT("Wanderingswordsman");
    P->Flags = UF_Noble;
    ZCDetailStatusWnd* Sheet = AddWnd(new ZCDetailStatusWnd(), -1, 100, 50, 256, 335);
    ASSERT_TRUE(Sheet);
    Paint();
    auto Draws = [&](const TCHAR* Name) { return TextureDraws(ZCObject::LoadTexture(Name, 0)); };
    EXPECT_EQ(Draws(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar")), std::vector<std::string>{"135,109,85,10"});
    EXPECT_TRUE(Draws(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_mpbar")).empty());
    // 110% of the weight: the fifth bar, 10 high and 93 wide.
    EXPECT_EQ(Draws(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightBar5")), std::vector<std::string>{"256,123,93,10"});
    EXPECT_EQ(Draws(TEXT("Q5UI_VD3.PlayerStatusWnd.myinfo_nobleicon")), std::vector<std::string>{"331,60,13,15"});
    std::vector<std::string> Texts;
    for (const FCanvasCall& C : Canvas()->Calls)
        if (C.Name.ExactEquals(FString(TEXT("DrawText")))) Texts.push_back(ToUtf8(C.Args(3).AsString()));
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Keeper of.."), Texts.end());
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Wandering.."), Texts.end());
    // The numbers of the MP gauge with no maximum are drawn all the same.
    const std::vector<std::string> Digits = DigitDraws();
    EXPECT_NE(std::find(Digits.begin(), Digits.end(), "0@183,125"), Digits.end());
}

// Each statistic stands in the row whose caption names it: the captions are the ones item
// tooltips use for the same stats (a weapon's magic attack, a jewel's magic defence, a
// shield's evasion), so the sheet's values follow them.
TEST_F(FDetailStatusTest, EachStatisticStandsInTheRowOfItsCaption) {
    LoadUIFont();
    User* P = StartGame(7);
    const struct {
        INT Stat;
        INT Value;
        INT X, Y;  // where its number ends, window-relative
    } Rows[] = {
        {USTAT_Attack, 101, 114, 132},      {USTAT_Defence, 102, 114, 147},      {USTAT_Accuracy, 103, 114, 162},
        {USTAT_Critical, 104, 114, 177},    {USTAT_AttackSpeed, 105, 114, 192},  {USTAT_MagicAttack, 106, 235, 132},
        {USTAT_MagicDefence, 107, 235, 147}, {USTAT_Evasion, 108, 235, 162},
    };
    for (const auto& R : Rows) P->Stats[R.Stat] = R.Value;
    ZCDetailStatusWnd* Sheet = AddWnd(new ZCDetailStatusWnd(), -1, 100, 50, 256, 335);
    ASSERT_TRUE(Sheet);
    Paint();
    std::map<std::string, std::pair<INT, INT>> Ends;  // text -> where it ends
    for (const FCanvasCall& C : Canvas()->Calls)
        if (C.Name.ExactEquals(FString(TEXT("DrawText")))) {
            const FString Text = C.Args(3).AsString();
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, *Text);
            Ends[ToUtf8(Text)] = {(INT)C.Args(0).AsFloat() - 100 + Size.Width, (INT)C.Args(1).AsFloat() - 50};
        }
    for (const auto& R : Rows) {
        const auto At = Ends.find(std::to_string(R.Value));
        ASSERT_NE(At, Ends.end()) << R.Value;
        EXPECT_EQ(At->second, std::make_pair(R.X, R.Y)) << R.Value;
    }
}
