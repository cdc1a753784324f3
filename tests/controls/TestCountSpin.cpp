// The count spin (arrows through the root dispatch, bounds, auto-repeat on the console
// timers) and the progress bar (time over painted frames, time-out, position, the clamps).
#include "SimpleControlTestSupport.h"
#include "ZButton.h"
#include "ZCountSpin.h"

namespace {

class CountSpinTest : public FSimpleControlTest {
protected:
    // At (10, 120) in the panel: screen (30, 140), 150 x 30; arrows 20 x 10 at x 155.
    enum { SX = PanelX + 10, SY = PanelY + 120, ID = 11 };
    ZCCountSpin* Spin(INT Min, INT Max, const TCHAR* Label) {
        return Add(NewWnd<ZCCountSpin>(Min, Max, Label), "Spin", ID, 10, 120, 150, 30);
    }
    void PressUp() { Press(SX + 130, SY + 7); }
    void PressDown() { Press(SX + 130, SY + 21); }
};

TEST_F(CountSpinTest, ArrowsArePlacedBesideTheValue) {
    ZCCountSpin* S = Spin(0, 100, nullptr);
    ASSERT_NE(S->m_pUpBtn, nullptr);
    ASSERT_NE(S->m_pDownBtn, nullptr);
    EXPECT_TRUE(S->m_pUpBtn->GetWindowRect() == ZCRect(SX + 125, SY + 3, 20.f, 10.f));
    EXPECT_TRUE(S->m_pDownBtn->GetWindowRect() == ZCRect(SX + 125, SY + 17, 20.f, 10.f));
    EXPECT_EQ(S->m_pUpBtn->m_RepeatTime, 180);
    EXPECT_EQ(S->m_pUpBtn->GetControlID(), ZCOUNTSPIN_UPBTN_ID);
    EXPECT_EQ(S->m_pDownBtn->GetControlID(), ZCOUNTSPIN_DOWNBTN_ID);
}

TEST_F(CountSpinTest, DefaultLabelAndTheMinimumAreShown) {
    ZCCountSpin* S = Spin(0, 100, nullptr);
    PaintCalls();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Default"));
    const std::vector<std::string> Expected = {
        "Default@" + std::to_string(SX + 5) + "," + std::to_string(SY + 5),
        "0@" + std::to_string(SX + 5 + Size.Width + 5) + "," + std::to_string(SY + 5),
    };
    EXPECT_EQ(TextDraws(), Expected);
    EXPECT_EQ(CallsNamed(TEXT("DrawTextureRect")).size(), 1u);
    EXPECT_EQ(ToUtf8(S->GetValueText()), "0");
}

TEST_F(CountSpinTest, ArrowsStepWithinTheBoundsAndReportUpAndDown) {
    ZCCountSpin* S = Spin(3, 5, TEXT("Count"));
    PressDown();  // at the minimum: nothing
    PressUp();
    PressUp();
    PressUp();    // at the maximum: nothing
    EXPECT_EQ(S->GetValue(), 5);
    EXPECT_EQ(ToUtf8(S->m_ValueText), "5");
    PressDown();
    EXPECT_EQ(S->GetValue(), 4);
    EXPECT_EQ(ToUtf8(S->m_ValueText), "4");
    EXPECT_EQ(Events(), "owner:0x501(11,1) owner:0x501(11,1) owner:0x501(11,2)");
}

TEST_F(CountSpinTest, HeldArrowRepeatsOnTheConsoleTimerUntilReleased) {
    ZCCountSpin* S = Spin(0, 100, nullptr);
    Down(SX + 130, SY + 7);
    EXPECT_EQ(S->GetValue(), 1);
    Console->Tick(0.1f);
    EXPECT_EQ(S->GetValue(), 1);  // 180 ms not reached
    Console->Tick(0.1f);
    EXPECT_EQ(S->GetValue(), 2);
    Console->Tick(0.19f);
    EXPECT_EQ(S->GetValue(), 3);
    Up(SX + 130, SY + 7);
    Console->Tick(0.5f);
    Console->Tick(0.5f);
    EXPECT_EQ(S->GetValue(), 3);
}

class ProgressTest : public FSimpleControlTest {
protected:
    enum { ID = 12 };
    // 104 x 12 with a border of 2: the inner width is 100.
    ZCProgressCtrl* Bar(INT TotalMs) {
        ZCProgressCtrl* B = Add(NewWnd<ZCProgressCtrl>(), "Bar", ID, 10, 200, 104, 12);
        B->SetProgressTime(TotalMs);
        return B;
    }
    // One painted frame of Seconds; the bar's drawn width: 0 for an empty bar (the control
    // painted its back, but no bar), -1 when the control was not painted at all.
    INT Frame(ZCProgressCtrl* B, FLOAT Seconds) {
        Console->m_fDeltaTime = Seconds;
        PaintCalls();
        if (TextureDraws(B->m_pBackTexture).empty()) return -1;
        const std::vector<std::string> Draws = TextureDraws(B->m_pBarTexture);
        if (Draws.empty()) return 0;
        return std::stoi(Draws.back().substr(Draws.back().find(',', Draws.back().find(',') + 1) + 1));
    }
};

TEST_F(ProgressTest, RunningBarLosesATenthPerFrameAndNotifiesOnceOnTheTenth) {
    ZCProgressCtrl* B = Bar(1000);
    B->Start();
    for (INT F = 1; F <= 9; F++) EXPECT_EQ(Frame(B, 0.1f), 100 - 10 * F) << F;
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Frame(B, 0.1f), 0);
    EXPECT_EQ(Events(), "owner:0x501(12,0)");
    EXPECT_TRUE(B->IsStopped());
    EXPECT_EQ(Frame(B, 0.1f), 0);
    EXPECT_EQ(Events(), "owner:0x501(12,0)");
}

TEST_F(ProgressTest, BarGeometryAndBack) {
    ZCProgressCtrl* B = Bar(1000);
    PaintCalls();
    EXPECT_EQ(TextureDraws(B->m_pBackTexture), std::vector<std::string>{"30,220,104,12"});
    EXPECT_EQ(TextureDraws(B->m_pBarTexture), std::vector<std::string>{"32,222,100,8"});
}

TEST_F(ProgressTest, PositionStopResumeAndReset) {
    ZCProgressCtrl* B = Bar(1000);
    B->SetPos(1000);
    EXPECT_EQ(Frame(B, 0.1f), 100);
    B->SetPos(0);
    EXPECT_EQ(Frame(B, 0.1f), 0);
    B->SetPos(250);
    EXPECT_EQ(Frame(B, 0.1f), 25);
    EXPECT_EQ(Events(), "");  // stopped all along: no time-out

    B->Start();
    B->Resume();  // already running: no change
    EXPECT_EQ(Frame(B, 0.1f), 15);
    B->Stop();
    EXPECT_EQ(Frame(B, 0.1f), 15);
    B->Resume();
    EXPECT_EQ(Frame(B, 0.1f), 5);
    B->Reset();
    EXPECT_TRUE(B->IsStopped());
    EXPECT_EQ(Frame(B, 0.1f), 100);
}

TEST_F(ProgressTest, HiddenBarDoesNotAdvance) {
    ZCProgressCtrl* B = Bar(1000);
    B->Start();
    B->HideWindow();
    EXPECT_EQ(Frame(B, 0.5f), -1);  // not painted: not an empty bar
    EXPECT_EQ(B->m_ElapsedTime, 0u);
    B->ShowWindow();
    EXPECT_EQ(Frame(B, 0.5f), 50);
}

TEST_F(ProgressTest, ZeroTotalAndPositionsOutsideTheTotalAreClamped) {
    struct Case {
        INT Total, Pos, Width;
    } Cases[] = {
        {0, 0, 0},          // a total of 0 is taken as 1 ms
        {-20, 5, 100},      // a negative total too; 5 left of 1 is a full bar
        {1000, 5000, 100},  // more left than the total: full, not an underflow
        {1000, -30, 0},     // less than nothing left: empty
    };
    for (const Case& C : Cases) {
        ZCProgressCtrl* B = Bar(C.Total);
        EXPECT_GE(B->m_ProgressTime, 1u);
        B->SetPos(C.Pos);
        EXPECT_EQ(Frame(B, 0.1f), C.Width) << C.Total << "/" << C.Pos;
        B->HideWindow();
    }
    // A zero total that is started times out on its first frame, once.
    ClearEvents();
    ZCProgressCtrl* B = Bar(0);
    B->Start();
    EXPECT_EQ(Frame(B, 0.f), 100);  // no time passed
    EXPECT_EQ(Frame(B, 0.001f), 0);
    EXPECT_EQ(Frame(B, 0.001f), 0);
    EXPECT_EQ(Events(), "owner:0x501(12,0)");
}

TEST_F(ProgressTest, ParentMayRestartTheBarFromTheTimeOut) {
    ZCProgressCtrl* B = Bar(200);
    B->Start();
    Frame(B, 0.3f);
    ASSERT_TRUE(B->IsStopped());
    // What a parent does in its handler: Reset and Start; the next frames run it again.
    B->Reset();
    B->Start();
    EXPECT_EQ(Frame(B, 0.1f), 50);
}

}  // namespace
