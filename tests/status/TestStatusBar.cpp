// The status gauge: its values and modes, the warning threshold, the regeneration display
// against an injected clock, the experience table's ends, and what its paint places where.
#include <climits>

#include "StatusTestSupport.h"
#include "ZStatusBarCtrl.h"

namespace {

class FStatusBarTest : public FStatusTest {
protected:
    // A gauge 150 wide in a bare window, with every texture of the HUD's HP gauge.
    ZCStatusBarCtrl* MakeBar(INT Width = 150) {
        ZCHNTestWnd* Holder = NewTopWnd(TEXT("Holder"), 0, 0, 400, 100, ZWS_SHOW);
        ZCStatusBarCtrl* Bar = new ZCStatusBarCtrl(TEXT("HP"), 8, 12, TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar"),
                                                   TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar_back"),
                                                   TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbarfill"),
                                                   TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbarwarn1"));
        Bar->SetPosition(10, 20, Width, 12);
        return Holder->AdoptChild(Bar, ZWS_SHOW);
    }
};

}  // namespace

TEST_F(FStatusBarTest, ModesFillAndText) {
    UseBuiltTextures();
    ZCStatusBarCtrl* Bar = MakeBar();
    ASSERT_TRUE(Bar);
    const struct {
        const char* Case;
        std::function<void(ZCStatusBarCtrl*)> Set;
        INT Fill;
        std::string Text;  // the percentage drawn ("" none); point mode draws the numbers
    } Cases[] = {
        {"percent of 0..200", [](ZCStatusBarCtrl* B) { B->SetPointPercent(50, 0, 200); }, 37, "25.00%"},
        {"percent of 100..300", [](ZCStatusBarCtrl* B) { B->SetPointPercent(150, 100, 300); }, 37, "25.00%"},
        {"percent at the base", [](ZCStatusBarCtrl* B) { B->SetPointPercent(100, 100, 300); }, 0, "0.00%"},
        {"experience of level 2", [](ZCStatusBarCtrl* B) { B->SetPointExp(100, 2); }, 16, "10.85%"},
        {"experience of level 1 starts at 0", [](ZCStatusBarCtrl* B) { B->SetPointExp(34, 1); }, 75, "50.00%"},
        {"past the last level stays full", [](ZCStatusBarCtrl* B) { B->SetPointExp(5, 120); }, 150, "100.00%"},
        {"empty span draws nothing", [](ZCStatusBarCtrl* B) { B->SetPointPercent(7, 5, 5); }, 0, ""},
        {"points over the maximum run past the edge", [](ZCStatusBarCtrl* B) { B->SetPoint(200, 100); }, 300, ""},
        {"points of no maximum", [](ZCStatusBarCtrl* B) { B->SetPoint(20, 0); }, 0, ""},
        // The server's numbers at the ends of their fields: nothing wraps; a fill past the edge
        // is held beyond any screen, and a span of the whole 64-bit range is full.
        {"points at the ends of an int", [](ZCStatusBarCtrl* B) { B->SetPoint(2147483647, 1); }, 65536, ""},
        {"a negative maximum", [](ZCStatusBarCtrl* B) { B->SetPoint(-2147483647 - 1, -1); }, 0, ""},
        {"the whole 64-bit span", [](ZCStatusBarCtrl* B) { B->SetPointPercent(LLONG_MAX, LLONG_MIN, LLONG_MAX); }, 150,
         "100.00%"},
        {"experience far below its level", [](ZCStatusBarCtrl* B) { B->SetPointExp(LLONG_MIN, 2); }, 0,
         "-3126566792154161152.00%"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        C.Set(Bar);
        EXPECT_EQ(Bar->GetFillWidth(), C.Fill);
        if (Bar->GetMode() == ZCStatusBarCtrl::MODE_Percent) {
            EXPECT_EQ(ToUtf8(Bar->FormatPercent()), C.Text);
        }
        Paint();
        std::vector<std::string> Fills = TextureDraws(ZCObject::LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar"), 0));
        EXPECT_EQ(Fills, C.Fill > 0 ? std::vector<std::string>{"10,20," + std::to_string(C.Fill) + ",12"}
                                    : std::vector<std::string>{});
    }
    // A level of 0 or less changes nothing.
    Bar->SetPoint(10, 20);
    for (INT Level : {0, -5}) Bar->SetPointExp(999, Level);
    EXPECT_EQ(Bar->GetMode(), ZCStatusBarCtrl::MODE_Point);
    EXPECT_EQ(Bar->GetCurrent(), 10);
}

TEST_F(FStatusBarTest, PointTextSitsAroundTheCentre) {
    ZCStatusBarCtrl* Bar = MakeBar();
    ASSERT_TRUE(Bar);
    Bar->SetPoint(1234, 5678);
    Paint();
    // Centre 75: "1234" (32 wide) ends 8 left of it, "/" is centred on it, "5678" starts 4
    // right of it; the caption at 9. All at y 2.
    EXPECT_EQ(DigitDraws(), (std::vector<std::string>{"HP@19,22", "/@81,22", "1234@45,22", "5678@89,22"}));
    Bar->SetPointPercent(1, 0, 3);
    Paint();
    EXPECT_EQ(DigitDraws(), (std::vector<std::string>{"33.33%@61,22"}));
}

TEST_F(FStatusBarTest, WarningBelowThreeTenthsInWholeTenths) {
    ZCStatusBarCtrl* Bar = MakeBar();
    ASSERT_TRUE(Bar);
    const struct {
        INT Current, Maximum;
        UBOOL bWarning;
    } Cases[] = {{29, 100, 1}, {30, 100, 0}, {26, 99, 1}, {27, 99, 0}, {0, 0, 0}, {5, 9, 0}};
    for (const auto& C : Cases) {
        Bar->SetPoint(C.Current, C.Maximum);
        EXPECT_EQ(Bar->IsWarning(), C.bWarning) << C.Current << "/" << C.Maximum;
        Bar->SetPointPercent(C.Current, 0, C.Maximum);
        EXPECT_EQ(Bar->IsWarning(), C.bWarning) << C.Current << "/" << C.Maximum << " in percent";
    }
}

TEST_F(FStatusBarTest, RegenerationAgesOnlyWhenTheValueChanges) {
    ZCStatusBarCtrl* Bar = MakeBar(200);
    ASSERT_TRUE(Bar);
    Bar->SetPoint(50, 200);
    Bar->SetRegenInfo(10, 3, 5.f);
    EXPECT_NEAR(Bar->GetRegenTime(), 9.334, 1e-9);
    EXPECT_NEAR(Bar->GetRegenAmount(), 9.334 / 1.998 * 5.0, 1e-9);
    EXPECT_EQ(Bar->GetRegenWidth(), (INT)(200.0 * (9.334 / 1.998 * 5.0) / 200.0));
    // The same value again does not age it, however much time went by.
    appAdvanceTestClock(2.0);
    Bar->SetPoint(50, 200);
    EXPECT_NEAR(Bar->GetRegenTime(), 9.334, 1e-9);
    // A new value ages it by the time since it was set.
    Bar->SetPoint(55, 200);
    EXPECT_NEAR(Bar->GetRegenTime(), 7.334, 1e-9);
    EXPECT_NEAR(Bar->GetRegenAmount(), 9.334 / 1.998 * 5.0 - 2.0 * 5.0 / 3.0 / 0.666, 1e-9);
    // Once its time has run out, both end at 0.
    appAdvanceTestClock(20.0);
    Bar->SetPoint(60, 200);
    EXPECT_EQ(Bar->GetRegenTime(), 0.0);
    EXPECT_EQ(Bar->GetRegenAmount(), 0.0);
    // A value of 0 ends a running display at once.
    Bar->SetRegenInfo(10, 3, 5.f);
    Bar->SetPoint(0, 500);
    EXPECT_EQ(Bar->GetRegenAmount(), 0.0);
    // An interval of no length describes no regeneration: nothing changes (no infinite width).
    Bar->SetPoint(10, 500);
    Bar->SetRegenInfo(10, 0, 5.f);
    EXPECT_EQ(Bar->GetRegenAmount(), 0.0);
    EXPECT_EQ(Bar->GetRegenWidth(), 0);
}

TEST(FExperienceTable, ReadsStopAtTheTablesEnds) {
    EXPECT_EQ(GetLevelStartExp(1), 0);
    EXPECT_EQ(GetLevelStartExp(2), 68);
    EXPECT_EQ(GetLevelStartExp(100), 99999999999999LL);
    for (INT Level : {0, -1, 101, 1000}) EXPECT_EQ(GetLevelStartExp(Level), -1) << Level;
    EXPECT_EQ(GetExpSpan(0).Start, 0);  // below 1 counts as level 1
    EXPECT_EQ(GetExpSpan(0).Next, 68);
    for (INT Level : {100, 150}) {
        EXPECT_TRUE(GetExpSpan(Level).bComplete) << Level;
        EXPECT_EQ(GetExpProgress(0, Level), 1.0) << Level;
    }
    EXPECT_NEAR(GetExpProgress(100, 2), 32.0 / 295.0, 1e-12);
}
