// Visibility, the icon form, alpha and fades, the focus and how it moves, capture, modality
// and the tooltip kind.
#include "TestWndSupport.h"
#include "VirtualMain.h"
#include "ZIcon.h"
#include "ZSliderBar.h"
#include "ZTooltip.h"

class FFocusTest : public FWndTest {
protected:
    // A window of the slider-bar class (recognised by its engine class name).
    ZCWnd* Slider(ZCWnd* Parent, const char* Name);
};

ZCWnd* FFocusTest::Slider(ZCWnd* Parent, const char* Name) {
    ZCSliderBar* S = new ZCSliderBar();
    S->SetWindowName(appFromUTF8(Name));
    return Parent->AdoptChild(S, ZWS_SHOW);
}

// ---- Visibility ---------------------------------------------------------------------------

TEST_F(FFocusTest, ShowAndHideReachTheSubtree) {
    ZCHWTestWnd* P = Top("P", 0);
    ZCHWTestWnd* A = Child(P, "A", ZWS_SHOW);
    ZCHWTestWnd* Grand = Child(A, "Grand", 0);
    ZCHWTestWnd* Stay = Child(P, "Stay", ZWS_STAYHIDDEN);
    ZCHWTestWnd* StayShown = Child(P, "StayShown", ZWS_STAYHIDDEN | ZWS_SHOW);
    EXPECT_FALSE(A->IsShowWindow());  // its own bit is set, its parent is hidden
    P->ShowWindow();
    struct Case {
        ZCWnd* Wnd;
        INT Shown;
    } AfterShow[] = {{P, 1}, {A, 1}, {Grand, 1}, {Stay, 0}, {StayShown, 1}};
    for (const Case& K : AfterShow) EXPECT_EQ(K.Wnd->IsShowWindow(), K.Shown) << Utf8(K.Wnd->GetWindowName());
    P->HideWindow();
    for (const Case& K : AfterShow) EXPECT_EQ(K.Wnd->IsShowWindow(), 0) << Utf8(K.Wnd->GetWindowName());
    EXPECT_EQ(StayShown->GetWindowStyle() & ZWS_SHOW, 0u);
}

TEST_F(FFocusTest, HideWindowWithPacketRaisesTheEventOnlyWhenShown) {
    ZCHWTestWnd* W = Top("W");
    W->Script = MakeTestScript(TEXT("RecordScript"), "w");
    EventLog().clear();
    W->HideWindowWithPacket();
    W->HideWindowWithPacket();
    EXPECT_EQ(EventLog(), std::vector<std::string>{"w:OnHideWindowWithPacket()"});
}

TEST_F(FFocusTest, MinimizeAndRestoreThroughTheIconForm) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW | ZWS_MINIMIZABLE, -40, 100, 200, 150);
    ZCIcon* Icon = W->GetIconWnd();
    ASSERT_TRUE(Icon);
    EXPECT_FALSE(W->IsMinimizedWindow());
    W->MinimizeWindow();
    EXPECT_FALSE(W->IsShowWindow());
    EXPECT_TRUE(Icon->IsShowWindow());  // visible although its window is hidden
    EXPECT_TRUE(W->IsMinimizedWindow());
    EXPECT_EQ(Icon->GetWindowRect(), ZCRect(0, 100, 32.f, 32.f));  // moved onto the screen
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Icon);
    Icon->MoveWindowEX(300, 50);  // the player drags the icon
    W->RestoreWindow();
    EXPECT_TRUE(W->IsShowWindow());
    EXPECT_FALSE(Icon->IsShowWindow());
    EXPECT_EQ(W->GetWindowRect(), ZCRect(300, 150, 200.f, 150.f));  // reopens where the icon was
    EXPECT_EQ(Icon->GetWindowRect(), ZCRect(300, 150, 32.f, 32.f));
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), W);
    // Showing a minimisable window does not bring its icon along.
    W->HideWindow();
    W->ShowWindow();
    EXPECT_FALSE(Icon->IsShowWindow());
}

TEST_F(FFocusTest, AClickOnTheIconGivesTheCursorBack) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW | ZWS_MINIMIZABLE, 0, 0, 100, 100);
    W->MinimizeWindow();
    ZCIcon* Icon = W->GetIconWnd();
    const LPARAM At = PackPoint(5, 5);
    Icon->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, At);
    ASSERT_TRUE(ZConsoleWnd::IsCursorLocked());
    Icon->WindowProc(WM_LBUTTONUP, 0, At);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    EXPECT_TRUE(W->IsShowWindow());  // the click restored its window
}

TEST_F(FFocusTest, RestoreCanBeHeldBack) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW | ZWS_MINIMIZABLE, 0, 0, 100, 100);
    W->MinimizeWindow();
    W->bBlockRestore = 1;
    W->RestoreWindow();
    EXPECT_FALSE(W->IsShowWindow());
    EXPECT_TRUE(W->GetIconWnd()->IsShowWindow());
}

// ---- Alpha --------------------------------------------------------------------------------

TEST_F(FFocusTest, FadeStepsLoseTheFractionAndEndOnTheTarget) {
    ZCHWTestWnd* W = Top("W");
    ZCHWTestWnd* C = Child(W, "C");
    appClearLogHistory();
    W->SetAlpha(0, 1.f);
    EXPECT_EQ(W->GetAlpha(), 255);  // nothing now
    const BYTE Expected[] = {229, 203, 177, 151, 125, 99, 73, 47, 21, 0};
    INT Steps = 0;
    for (BYTE A : Expected) {
        Tick(W, 0.1f);
        Steps++;
        if (A == 0) {  // the tick where the time runs out (float steps may need one more)
            if (W->IsFading()) Tick(W, 0.1f);
        }
        EXPECT_EQ(W->GetAlpha(), A) << Steps;
        EXPECT_EQ(C->GetAlpha(), A) << Steps;
    }
    EXPECT_FALSE(W->IsFading());
    // One trace line per fade, not one per frame.
    INT Lines = 0;
    for (const FString& L : appLogHistory())
        if (L.InStr(TEXT("m_fAlphaTransitionTime=")) != -1) Lines++;
    EXPECT_EQ(Lines, 1);
}

TEST_F(FFocusTest, AlphaWithoutTimeReachesEveryDescendant) {
    ZCHWTestWnd* W = Top("W");
    ZCHWTestWnd* G = Child(Child(W, "C"), "G");
    W->SetAlpha(128, 0.f);
    EXPECT_EQ(G->GetAlpha(), 128);
    W->SetAlpha(200, 0.5f);  // upward fade
    Tick(W, 0.25f);
    EXPECT_EQ(W->GetAlpha(), 164);
    Tick(W, 0.25f);
    EXPECT_EQ(W->GetAlpha(), 200);
}

// ---- Focus --------------------------------------------------------------------------------

TEST_F(FFocusTest, FocusGoesToTheFirstShownEditControlInTheSubtree) {
    ZCHWTestWnd* Dlg = Top("Dlg");
    ZCHWTestWnd* Panel = Child(Dlg, "Panel");
    ZCHWTestWnd* HiddenEdit = Child(Panel, "HiddenEdit", 0);
    ZCHWTestWnd* Deep = Child(Child(Panel, "Box"), "Deep");
    HiddenEdit->bIME = 1;
    Deep->bIME = 1;
    Dlg->SetFocus();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Deep);
    EXPECT_FALSE(Dlg->HasFocus());
    EXPECT_TRUE(Deep->HasFocus());
    // An edit control keeps the focus itself; a hidden window takes none.
    HiddenEdit->SetFocus();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Deep);
}

TEST_F(FFocusTest, SliderRulesAndTheKeepFocusStyle) {
    struct Case {
        DWORD Style;
        bool bSliderInside;
        const char* Expected;
    } Cases[] = {
        {ZWS_SHOW, false, "Dlg"},
        {ZWS_SHOW, true, "List"},                     // the slider's owner takes it
        {ZWS_SHOW | ZWS_KEEPFOCUS, true, "Dlg"},       // the style skips the slider rule
    };
    for (const Case& K : Cases) {
        ZCHWTestWnd* Dlg = Top("Dlg", K.Style);
        ZCHWTestWnd* List = Child(Dlg, "List");
        if (K.bSliderInside) Slider(List, "Bar");
        Dlg->SetFocus();
        ASSERT_TRUE(ZCWnd::GetFocusedWnd());
        EXPECT_EQ(Utf8(ZCWnd::GetFocusedWnd()->GetWindowName()), K.Expected);
        Destroy(Dlg);
        EXPECT_EQ(ZCWnd::GetFocusedWnd(), nullptr);
    }
}

TEST_F(FFocusTest, HidingTheFocusedWindowHandsTheFocusOn) {
    ZCHWTestWnd* Game = Top("Game", ZWS_SHOW | 0x8, 0, 0, 640, 480);
    Console->m_pConsole = Game;
    ZCHWTestWnd* Front = Child(Game, "Front");
    ZCHWTestWnd* NoNext = Child(Game, "NoNext", ZWS_SHOW | ZWS_NONEXTFOCUS);
    ZCHWTestWnd* Hidden = Child(Game, "Hidden", 0);
    ZCHWTestWnd* Behind = Child(Game, "Behind");
    ZCHWTestWnd* Inner = Child(Front, "Inner");
    (void)NoNext;
    (void)Hidden;
    // A child hands the focus to its shown parent.
    Inner->SetFocus();
    Inner->HideWindow();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Front);
    // A window under the in-game root: the first shown window behind the front one that
    // takes handed-on focus.
    Front->HideWindow();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Behind);
    Console->m_pConsole = nullptr;
}

// The hand-on skips the in-game root's front child. A window shown after the focused one came
// forward stays where it was made, behind the others, so the front child is still the window
// that had the focus, and the shown window is the one that takes the focus after it.
TEST_F(FFocusTest, TheHandOnSkipsTheFrontChildNotAWindowJustShown) {
    ZCHWTestWnd* Game = Top("Game", ZWS_SHOW | 0x8, 0, 0, 640, 480);
    Console->m_pConsole = Game;
    ZCHWTestWnd* Focused = Child(Game, "Focused");
    Child(Game, "NoNext", ZWS_SHOW | ZWS_NONEXTFOCUS);
    ZCHWTestWnd* Opened = Child(Game, "Opened", 0);
    Focused->SetFocus();
    Opened->ShowWindow();
    EXPECT_EQ(Order(Game), "Focused NoNext Opened");
    Focused->HideWindow();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Opened);
    Console->m_pConsole = nullptr;
}

TEST_F(FFocusTest, KillFocusOnlyClearsItsOwnHandle) {
    ZCHWTestWnd* A = Top("A");
    ZCHWTestWnd* B = Top("B");
    A->SetFocus();
    B->KillFocus();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), A);
    B->SetFocus();
    EXPECT_FALSE(A->HasFocus());
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), B);
    B->KillFocus();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), nullptr);
}

// ---- Capture, modality, tooltip -----------------------------------------------------------

TEST_F(FFocusTest, CaptureAndModalGoThroughTheRoot) {
    ZCHWTestWnd* W = Top("W");
    ZCHWTestWnd* Under = Top("Under");
    Under->SetFocus();
    EXPECT_EQ(W->SetCapture(), 1);
    W->SetCapture();
    EXPECT_EQ(Root()->GetCapturedWindows().Num(), 1);
    W->ReleaseCapture();
    W->ReleaseCapture();  // not held: nothing more
    EXPECT_EQ(Root()->GetCapturedWindows().Num(), 0);

    W->SetModal(W->GetHandle());
    EXPECT_TRUE(W->GetWindowStyle() & ZWS_MODAL);
    EXPECT_EQ(Root()->GetModalCount(), 1);
    Under->SetModal(Under->GetHandle());
    Under->ReleaseModal(Under->GetHandle());
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), W);  // the new top of the stack
    W->ReleaseModal(W->GetHandle());
    EXPECT_FALSE(W->GetWindowStyle() & ZWS_MODAL);
    EXPECT_EQ(Root()->GetModalCount(), 0);
}

TEST_F(FFocusTest, TooltipStyleMarksThePostPaintReceiver) {
    ZCHWTestWnd* W = Top("W");
    EXPECT_EQ(W->SetTooltipStyle(TOOLTIP_DEFAULT, 3), TOOLTIP_DEFAULT);
    EXPECT_TRUE(W->GetWindowStyle() & ZWS_POSTPAINT);
    W->SetTooltipText(140);
    EXPECT_EQ(W->GetTooltip()->Info.TitleIndex, 140);
    W->SetTooltipStyle(TOOLTIP_SIMPLE, 0);
    W->SetTooltipText(141);  // other kinds ignore it
    EXPECT_EQ(W->GetTooltip()->Info.TitleIndex, 140);
    W->SetTooltipStyle(0, 0);
    EXPECT_FALSE(W->GetWindowStyle() & ZWS_POSTPAINT);
    // Before OnCreate there is no tooltip: a programming error.
    ZCHWTestWnd* Loose = new ZCHWTestWnd();
    EXPECT_THROW(Loose->SetTooltipStyle(1, 0), FAssertionFailed);
    EXPECT_THROW(Loose->SetTooltipText(1), FAssertionFailed);
    delete Loose;
}
