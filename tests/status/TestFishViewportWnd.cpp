// The fishing window: the console's fishing events as a state machine, the window's clocks
// under the console's frame tick, its paint and its button.
#include <array>

#include "HudTestSupport.h"
#include "ZButton.h"
#include "ZFishViewportWnd.h"

namespace {

class FFishTest : public FHudTest {
protected:
    void Make() {
        Fish = RowWnd<ZCFishViewportWnd>(CWND_FishViewport, 100, 100);
        ASSERT_TRUE(Fish);
    }
    // One step: HP, clock, warning, hint kind, step kind, number, gauge look.
    void Step(INT HP, INT Time, INT StepKind, INT Number = 0, INT Warning = 0, INT HintKind = 0, INT Look = 0) {
        Console->FishingStepEvent(HP, Time, Warning, HintKind, StepKind, Number, Look);
    }
    std::string Message() const { return ToUtf8(Fish->GetMessage()); }
    ZCFishViewportWnd* Fish = nullptr;
};

}  // namespace

// Each row is one step after a fight started with (1000 HP, clock 10): the display turns on
// when the clock has run exactly 3 units; the messages by kind, HP change and number.
TEST_F(FFishTest, StepsOfAFightFromTheStartTable) {
    Make();
    const struct {
        const char* Case;
        std::vector<std::array<INT, 4>> Steps;  // HP, clock, kind, number
        INT bQuiet;
        INT HP, Time;
        bool bDisplay, bHint;
        const char* Message;
        INT Number;
        bool bRed;
    } Cases[] = {
        {"the clock runs 3 units", {{1000, 7, 0, 0}}, 0, 1000, 7, true, true, "", 0, false},
        {"2 units: no display yet", {{1000, 8, 0, 0}}, 0, 1000, 8, false, false, "", 0, false},
        {"a quiet start shows no hint", {{1000, 7, 0, 0}}, 1, 1000, 7, true, false, "", 0, false},
        {"kind 1 before the display: no message", {{950, 9, 1, 0}}, 0, 950, 9, false, false, "", 0, false},
        {"kind 1, HP down", {{1000, 7, 0, 0}, {950, 6, 1, 0}}, 0, 950, 6, true, true, "It tires", -50, false},
        {"kind 1, HP down with a number", {{1000, 7, 0, 0}, {950, 6, 1, 30}}, 0, 950, 6, true, true, "m1672 30", -50, true},
        {"kind 1, HP up", {{1000, 7, 0, 0}, {1020, 6, 1, 30}}, 0, 1020, 6, true, true, "It fights", 20, true},
        {"kind 2, HP up", {{1000, 7, 0, 0}, {1010, 6, 2, 0}}, 0, 1010, 6, true, true, "Miss", 10, true},
        {"kind 2, HP unchanged", {{1000, 7, 0, 0}, {1000, 6, 2, 5}}, 0, 1000, 6, true, true, "Miss", 0, false},
        {"kind 2, HP down", {{1000, 7, 0, 0}, {900, 6, 2, 0}}, 0, 900, 6, true, true, "Hit", -100, false},
        {"kind 2, HP down with a number", {{1000, 7, 0, 0}, {900, 6, 2, 12}}, 0, 900, 6, true, true, "m1671 12", -100, true},
        {"kind 3", {{990, 9, 3, 0}}, 0, 990, 9, false, false, "Kind three", 0, false},
        {"kind 4 keeps HP and clock, stops the hint", {{1000, 7, 0, 0}, {500, 2, 4, 0}}, 0, 1000, 7, true, false, "Kind four", 0, false},
    };
    for (const auto& C : Cases) {
        Console->ResetFishingEvent(1);
        Console->StartFishingEvent(1000, 10, C.bQuiet);
        for (const auto& S : C.Steps) Step(S[0], S[1], S[2], S[3]);
        EXPECT_EQ(Fish->GetHP(), C.HP) << C.Case;
        EXPECT_EQ(Fish->GetTime(), C.Time) << C.Case;
        EXPECT_EQ(Fish->IsFightDisplay() != 0, C.bDisplay) << C.Case;
        EXPECT_EQ(Fish->IsHintRunning() != 0, C.bHint) << C.Case;
        EXPECT_EQ(Message(), C.Message) << C.Case;
        EXPECT_EQ(Fish->GetMessageNumber(), C.Number) << C.Case;
        EXPECT_EQ(Fish->IsMessageRed() != 0, C.bRed) << C.Case;
        EXPECT_EQ(Fish->GetMaxHP(), 1000) << C.Case;
    }
}

TEST_F(FFishTest, ShowingHidingTheWarningAndTheClocks) {
    // Without the window the events do nothing.
    Console->ShowFishingWndEvent(0);
    Console->FishingStepEvent(1, 2, 3, 4, 5, 6, 7);
    Make();
    // Shown only for flag 0; hidden for 0 and -1, any other value leaves it.
    Console->ShowFishingWndEvent(1);
    EXPECT_FALSE(Fish->IsShowWindow());
    Console->ShowFishingWndEvent(0);
    EXPECT_TRUE(Fish->IsShowWindow());
    Console->HideFishingWndEvent(5);
    EXPECT_TRUE(Fish->IsShowWindow());
    // The clear shows or hides the button.
    Console->ResetFishingEvent(0);
    EXPECT_FALSE(Fish->GetButton()->IsShowWindow());
    Console->ResetFishingEvent(1);
    EXPECT_TRUE(Fish->GetButton()->IsShowWindow());
    Console->HideFishingWndEvent(-1);
    EXPECT_FALSE(Fish->IsShowWindow());

    Console->ShowFishingWndEvent(0);
    Console->StartFishingEvent(1000, 10, 0);
    // The warning before the display: only the end countdown runs.
    Console->FishingWarningEvent();
    EXPECT_FALSE(Fish->IsEffectOn());
    EXPECT_FLOAT_EQ(Fish->GetEndCountdown(), 2.f);
    Console->StartFishingEvent(1000, 10, 0);
    Step(1000, 7, 0);
    Step(990, 6, 1, 0, 1);  // a warning flag starts the flash
    EXPECT_TRUE(Fish->IsEffectOn());
    EXPECT_EQ(Fish->GetEffectAlpha(), 255);
    // The flash under the console's frame tick: full, off, fading from 97, gone after 0.2 s.
    const struct {
        FLOAT Step;
        INT Alpha;  // within one, for the fade
        bool bOn;
    } Flash[] = {{0.03f, 255, true}, {0.03f, 0, true}, {0.03f, 0, true}, {0.05f, 75, true}, {0.05f, 50, true}, {0.02f, 0, false}};
    for (const auto& F : Flash) {
        Console->Tick(F.Step);
        EXPECT_NEAR(Fish->GetEffectAlpha(), F.Alpha, 1) << F.Step;
        EXPECT_EQ(Fish->IsEffectOn() != 0, F.bOn) << F.Step;
    }
    // The hint restarts its blink when the hint kind changes.
    EXPECT_GT(Fish->GetHintTimer(), 0.2f);
    Step(990, 6, 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(Fish->GetHintTimer(), 0.f);
    EXPECT_EQ(Fish->GetMode(), 1);
    // The end: the window hides 2 seconds later through the console, with the flash.
    Console->FishingWarningEvent();
    EXPECT_TRUE(Fish->IsEffectOn());
    for (INT i = 0; i < 19; i++) Console->Tick(0.1f);
    EXPECT_TRUE(Fish->IsShowWindow());
    Console->Tick(0.1f);
    Console->Tick(0.1f);
    EXPECT_FALSE(Fish->IsShowWindow());
    // The button asks the engine to fish.
    Net->ClearRequests();
    Fish->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ZCFishViewportWnd::BUTTON_ID, 0);
    EXPECT_EQ(Requests(), "NetFishing()");
}

TEST_F(FFishTest, ThePaintOfAFight) {
    UseBuiltTextures();
    Make();
    UTexture* Bar = ZCObject::LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_bar1"), 0);
    UTexture* Rest = ZCObject::LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_bar2"), 0);
    UTexture* Warn = ZCObject::LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbarwarn1"), 0);
    ASSERT_TRUE(Bar && Rest && Warn);
    Console->ShowFishingWndEvent(0);
    Console->StartFishingEvent(1000, 10, 0);
    Paint();
    EXPECT_TRUE(TextureDraws(Bar).empty()) << "no gauge before the display";
    Step(1000, 7, 0);
    const struct {
        const char* Case;
        INT HP, Look;
        std::vector<std::string> Bar, Warn, Rest;
    } Cases[] = {
        {"the starting HP fills half", 1000, 0, {"113,336,115,11"}, {}, {"228,336,115,11"}},
        {"the warning look", 500, 1, {}, {"113,336,57,11"}, {"170,336,173,11"}},
        {"more than twice the start stays inside", 3000, 0, {"113,336,230,11"}, {}, {}},
    };
    for (const auto& C : Cases) {
        Step(C.HP, 6, 0, 0, 0, 0, C.Look);
        Paint();
        EXPECT_EQ(TextureDraws(Bar), C.Bar) << C.Case;
        EXPECT_EQ(TextureDraws(Warn), C.Warn) << C.Case;
        EXPECT_EQ(TextureDraws(Rest), C.Rest) << C.Case;
    }
    const std::vector<std::string> Digits = DigitDraws();
    EXPECT_NE(std::find(Digits.begin(), Digits.end(), "6@225,316"), Digits.end());
    // The message fades over its last second.
    Step(2950, 6, 1);
    auto MessageAlpha = [&]() {
        for (const FCanvasCall& Call : Canvas()->Calls)
            if (Call.Name.ExactEquals(FString(TEXT("DrawText"))) && ToUtf8(Call.Args(3).AsString()) == "It tires")
                return (INT)((DWORD)Call.Args(2).AsInt() >> 24);
        return -1;
    };
    Paint();
    EXPECT_EQ(MessageAlpha(), 255);
    Console->Tick(1.5f);
    Paint();
    EXPECT_EQ(MessageAlpha(), 127);
    Console->Tick(0.6f);
    Paint();
    EXPECT_EQ(MessageAlpha(), -1);
}
