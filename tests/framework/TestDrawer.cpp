// Drawer windows: owner look-up and rejection, the flip at the screen edge, the slide steps
// with the carried fraction, reversal, the clip that hides the part behind the owner, and a
// snapshot of a frame window with its drawers.
#include "FrameWndTestSupport.h"
#include "FrameworkTest.h"
#include "WinMessages.h"
#include "ZDrawerWnd.h"

namespace {

using Log = std::vector<std::string>;

class FDrawerTest : public FFrameWndTest {
protected:
    // An owner frame window and a hidden drawer frame window (both children of the in-game
    // root), the drawer set to open from the owner by name and its owner resolved.
    void Make(ZCRect OwnerRect, INT DrawerW, INT DrawerH, INT Direction, INT Offset = 0, INT bFixed = 0) {
        Owner = Frame("Owner", "StateWndA", ZWS_SHOW, OwnerRect.X, OwnerRect.Y, (INT)OwnerRect.Width,
                      (INT)OwnerRect.Height);
        Drawer = Frame("Drawer", "DrawerScript", 0, 0, 0, DrawerW, DrawerH);
        Drawer->SetDrawerWnd(FString(TEXT("Owner")), Direction, Offset, bFixed);
        Drawer->WindowProc(WM_Q5_LOAD, 0, 0);
        Drawer->WindowProc(WM_Q5_XMLLOAD, 0, 0);
        EventLog().clear();
    }
    void Step(FLOAT Seconds) { Tick(Drawer, Seconds); }
    ZCPoint Anchor() { return Drawer->GetAnchorOffset(); }
    Log TakeLog() {
        Log Out;
        Out.swap(EventLog());
        return Out;
    }

    ZCSTestFrame* Owner = nullptr;
    ZCSTestFrame* Drawer = nullptr;
};

}  // namespace

TEST_F(FDrawerTest, TheNamedOwnerAdoptsTheDrawer) {
    Make(ZCRect(200, 150, 120.f, 100.f), 100, 80, DD_Right);
    ZCDrawerWindowInfo* Info = Drawer->GetDrawerInfo();
    ASSERT_NE(Info, nullptr);
    EXPECT_TEXT_EQ(Info->GetClass()->GetName(), TEXT("CDrawerWindowInfo"));
    EXPECT_EQ(Info->GetResolvedOwner(), Owner);
    EXPECT_EQ(Drawer->GetParentWnd(), Owner);
    EXPECT_EQ(InGameRoot->FindChildWnd(TEXT("Drawer"), 0), nullptr);  // left the old parent's list
    EXPECT_TRUE(Owner->GetDrawerChildWnds().ContainsItem(Drawer));
    EXPECT_EQ(Owner->GetWindowStyle() & (ZWS_CLICKALL | ZWS_CLICKCHILD), (DWORD)(ZWS_CLICKALL | ZWS_CLICKCHILD));
    EXPECT_TRUE(Drawer->GetWindowStyle() & ZWS_CLICKALL);
    EXPECT_EQ(Drawer->GetFrameWndStyle() & FWS_DRAWER, (DWORD)FWS_DRAWER);
    EXPECT_EQ(Drawer->GetShowHideAnimType(), SHA_Drawer);
    // A drawer never shows by itself with its owner.
    Owner->HideWindow();
    Owner->ShowWindow();
    EXPECT_FALSE(Drawer->IsShowWindow());
}

TEST_F(FDrawerTest, AnOwnerThatWouldCloseACycleIsRejected) {
    ZCSTestFrame* Holder = Frame("Holder");
    ZCSTestFrame* Inner = Frame("Inner", "", ZWS_SHOW, 0, 0, 50, 50, Holder);
    Inner->SetDrawerWnd(FString(TEXT("Holder")), DD_Left, 0, 0);
    Inner->WindowProc(WM_Q5_LOAD, 0, 0);
    EXPECT_EQ(Inner->GetDrawerInfo()->GetResolvedOwner(), nullptr);
    UBOOL bReported = 0;
    for (const FString& Line : appLogHistory())
        bReported |= Line.InStr(TEXT("Holder cannot be drawer owner of Inner")) != INDEX_NONE;
    EXPECT_TRUE(bReported);
    // The window given directly is tested as well: its own child cannot own it.
    Holder->SetDrawerWnd((ZCWnd*)Inner, DD_Left, 0, 0);
    EXPECT_EQ(Holder->GetDrawerInfo()->GetResolvedOwner(), nullptr);
    EXPECT_EQ(Inner->GetParentWnd(), Holder);
    // Without an owner the drawer shows and hides like an ordinary frame window.
    Holder->HideWindow();
    EXPECT_FALSE(Holder->IsShowWindow());
    Holder->ShowWindow();
    EXPECT_TRUE(Holder->IsShowWindow());
}

TEST_F(FDrawerTest, ANamedOwnerInsideTheDrawerIsRejected) {
    ZCSTestFrame* Holder = Frame("Holder");
    ZCSTestFrame* Inner = Frame("Inner", "", ZWS_SHOW, 0, 0, 50, 50, Holder);
    Holder->SetDrawerWnd(FString(TEXT("Inner")), DD_Left, 0, 0);
    appClearLogHistory();
    Holder->WindowProc(WM_Q5_LOAD, 0, 0);
    EXPECT_EQ(Holder->GetDrawerInfo()->GetResolvedOwner(), nullptr);
    EXPECT_EQ(Inner->GetParentWnd(), Holder);
    EXPECT_EQ(Holder->GetParentWnd(), InGameRoot);
    EXPECT_TRUE(appLogContains(TEXT("Inner cannot be drawer owner of Holder")));
}

TEST_F(FDrawerTest, FlipsToTheOppositeEdgeUnlessFixed) {
    const struct {
        ZCRect Owner;
        INT Direction, Fixed;
        INT ExpectedDirection;
        INT OpenX, OpenY;  // where the drawer (100 x 80) ends up
    } Cases[] = {
        {ZCRect(20, 150, 120.f, 100.f), DD_Left, 0, DD_Right, 140, 150},
        {ZCRect(20, 150, 120.f, 100.f), DD_Left, 1, DD_Left, -80, 150},
        {ZCRect(300, 150, 120.f, 100.f), DD_Left, 0, DD_Left, 200, 150},
        {ZCRect(500, 150, 120.f, 100.f), DD_Right, 0, DD_Left, 400, 150},
        {ZCRect(300, 30, 120.f, 100.f), DD_Up, 0, DD_Down, 300, 130},
        {ZCRect(300, 350, 120.f, 100.f), DD_Down, 0, DD_Up, 300, 270},
        {ZCRect(300, 200, 120.f, 100.f), DD_Down, 0, DD_Down, 300, 300},
    };
    for (const auto& C : Cases) {
        Make(C.Owner, 100, 80, C.Direction, 0, C.Fixed);
        Drawer->ShowWindow();
        EXPECT_EQ(Drawer->GetDrawerInfo()->GetDirection(), C.ExpectedDirection) << C.Owner.X << "," << C.Owner.Y;
        Step(1.f);  // 500 pixels: out in one step
        EXPECT_FALSE(Drawer->IsDrawerShowing());
        EXPECT_EQ(Drawer->GetWindowRect().X, C.OpenX) << C.Owner.X << "," << C.Owner.Y;
        EXPECT_EQ(Drawer->GetWindowRect().Y, C.OpenY) << C.Owner.X << "," << C.Owner.Y;
        // The drawer follows its owner.
        Owner->MoveWindowEX(5, 7);
        EXPECT_EQ(Drawer->GetWindowRect().X, C.OpenX + 5);
        EXPECT_EQ(Drawer->GetWindowRect().Y, C.OpenY + 7);
        InGameRoot->UnRegisterChildWindow(Owner->GetHandle());
        delete Owner;
    }
}

TEST_F(FDrawerTest, StepsAreFiveHundredPixelsASecondWithTheFractionCarried) {
    Make(ZCRect(100, 100, 100.f, 100.f), 300, 80, DD_Right);
    Drawer->ShowWindow();
    EXPECT_EQ(Anchor(), ZCPoint(0, 0));
    Step(0.25f);
    EXPECT_EQ(Anchor(), ZCPoint(125, 0));
    Step(0.001f);
    EXPECT_EQ(Anchor(), ZCPoint(125, 0));
    EXPECT_NEAR(Drawer->GetSlideRemainder(), 0.5f, 1e-4);
    Step(0.001f);
    EXPECT_EQ(Anchor(), ZCPoint(126, 0));
}

TEST_F(FDrawerTest, OpeningDownwardsInTwentyFivePixelSteps) {
    Make(ZCRect(200, 100, 120.f, 100.f), 100, 100, DD_Down, 10);
    Drawer->ShowWindow();
    EXPECT_TRUE(Drawer->IsDrawerShowing());
    EXPECT_EQ(TakeLog(), (Log{"DrawerScript:OnShow()"}));
    // Closed: behind the owner, nothing of it may be drawn.
    EXPECT_EQ(Drawer->GetWindowRect().Y, 100);
    EXPECT_TRUE(Drawer->IsDrawerClipActive());
    EXPECT_EQ(Drawer->GetDrawerClipRect().Height, 0.f);

    for (INT Expected : {25, 50, 75, 100}) {
        Step(0.05f);
        EXPECT_EQ(Anchor(), ZCPoint(10, Expected));
        EXPECT_EQ(Drawer->GetWindowRect().Y, 100 + Expected);
        // Only the part below the owner's bottom edge is drawn.
        EXPECT_EQ(Drawer->GetDrawerClipRect(), ZCRect(210, 200, 100.f, (FLOAT)Expected));
        EXPECT_TRUE(Drawer->IsDrawerShowing());
    }
    Step(0.05f);  // the fifth tick finishes
    EXPECT_FALSE(Drawer->IsDrawerShowing());
    EXPECT_FALSE(Drawer->IsDrawerClipActive());
    EXPECT_EQ(Anchor(), ZCPoint(10, 100));
    EXPECT_TRUE(Drawer->HasFocus());
}

TEST_F(FDrawerTest, TheClipIsAtTheClosedPlaceBeforeTheFirstFrame) {
    // The drawer starts far from its owner: the clip must not be computed from there.
    Make(ZCRect(200, 100, 120.f, 100.f), 100, 100, DD_Down, 10);
    Drawer->ShowWindow();
    EXPECT_EQ(Drawer->GetDrawerClipRect(), ZCRect(210, 200, 100.f, 0.f));
}

TEST_F(FDrawerTest, HidingSlidesBackAndShowingReversesWhereItIs) {
    Make(ZCRect(300, 100, 100.f, 100.f), 100, 60, DD_Left);
    Drawer->ShowWindow();
    Step(0.05f);
    Step(0.05f);
    EXPECT_EQ(Anchor(), ZCPoint(-50, 0));
    TakeLog();

    Drawer->HideWindow();
    EXPECT_TRUE(Drawer->IsDrawerHiding());
    EXPECT_FALSE(Drawer->IsShowWindow());
    EXPECT_TRUE(Drawer->GetWindowStyle() & ZWS_SHOW);  // still drawn while it slides in
    Step(0.05f);
    EXPECT_EQ(Anchor(), ZCPoint(-25, 0));
    EXPECT_EQ(Drawer->GetDrawerClipRect(), ZCRect(275, 100, 25.f, 60.f));

    // Shown again mid-slide: it turns round from where it is.
    Drawer->ShowWindow();
    EXPECT_TRUE(Drawer->IsDrawerShowing());
    EXPECT_EQ(Anchor(), ZCPoint(-25, 0));
    Step(0.05f);
    EXPECT_EQ(Anchor(), ZCPoint(-50, 0));

    // All the way back in: hidden, the script told once, the owner focused.
    Drawer->HideWindow();
    TakeLog();
    Step(0.05f);
    EXPECT_EQ(Anchor(), ZCPoint(-25, 0));
    EXPECT_TRUE(Drawer->IsDrawerHiding());
    Step(0.05f);
    EXPECT_FALSE(Drawer->IsDrawerHiding());
    EXPECT_FALSE(Drawer->GetWindowStyle() & ZWS_SHOW);
    EXPECT_FALSE(Drawer->IsDrawerClipActive());
    EXPECT_EQ(TakeLog(), (Log{"DrawerScript:OnHide()"}));
    EXPECT_TRUE(Owner->HasFocus());
}

TEST_F(FDrawerTest, HidingTheOwnerHidesItsDrawersAtOnce) {
    Make(ZCRect(300, 100, 100.f, 100.f), 100, 60, DD_Right);
    Drawer->ShowWindow();
    Step(1.f);
    ASSERT_TRUE(Drawer->IsShowWindow());
    Owner->HideWindow();
    EXPECT_FALSE(Drawer->GetWindowStyle() & ZWS_SHOW);
    EXPECT_FALSE(Drawer->IsDrawerHiding());
    EXPECT_EQ(Drawer->GetUseShowHideAnim(), 1);
    // Instant show: no slide, no clip.
    Owner->ShowWindow();
    Drawer->SetShowHideAnimType(SHA_DrawerInstant);
    Drawer->ShowWindow();
    EXPECT_TRUE(Drawer->IsShowWindow());
    EXPECT_FALSE(Drawer->IsDrawerShowing());
    EXPECT_FALSE(Drawer->IsDrawerClipActive());
    // Unset: an ordinary frame window again, where it is.
    Drawer->SetShowHideAnimType(SHA_Drawer);
    Drawer->UnsetDrawerWnd();
    EXPECT_EQ(Drawer->GetDrawerInfo(), nullptr);
    EXPECT_EQ(Drawer->GetParentWnd(), Owner);
    Drawer->HideWindow();
    EXPECT_FALSE(Drawer->IsShowWindow());
}

// A drawer hidden while it is hidden, or hidden with its owner while open, is not left
// sliding in: an instant show is not undone by the next tick.
TEST_F(FDrawerTest, ADrawerHiddenWhileHiddenAndThenShownAtOnceStaysShown) {
    Make(ZCRect(300, 100, 100.f, 100.f), 100, 60, DD_Right);
    Drawer->HideWindow();
    EXPECT_FALSE(Drawer->IsDrawerHiding());
    Drawer->SetShowHideAnimType(SHA_DrawerInstant);
    Drawer->ShowWindow();
    Step(0.05f);
    EXPECT_TRUE(Drawer->IsShowWindow());
}

TEST_F(FDrawerTest, ADrawerHiddenWithItsOwnerAndThenShownAtOnceStaysShown) {
    Make(ZCRect(300, 100, 100.f, 100.f), 100, 60, DD_Right);
    Drawer->ShowWindow();
    Step(1.f);
    ASSERT_TRUE(Drawer->IsShowWindow());
    Owner->HideWindow();
    Owner->ShowWindow();
    EXPECT_FALSE(Drawer->IsDrawerHiding());
    Drawer->SetShowHideAnimType(SHA_DrawerInstant);
    Drawer->ShowWindow();
    Step(0.05f);
    EXPECT_TRUE(Drawer->IsShowWindow());
    EXPECT_EQ(Anchor(), ZCPoint(100, 0));
}

TEST_F(FDrawerTest, ADrawerDestroyedBeforeItsOwnerIsForgotten) {
    Make(ZCRect(300, 100, 100.f, 100.f), 100, 60, DD_Right);
    Owner->UnRegisterChildWindow(Drawer->GetHandle());
    delete Drawer;
    Drawer = nullptr;
    EXPECT_EQ(Owner->GetDrawerChildWnds().Num(), 0);
    Owner->HideWindow();  // no drawer left to hide
    EXPECT_FALSE(Owner->IsShowWindow());
}

// ---- Snapshot ------------------------------------------------------------------------------

namespace {
class FDrawerSnapshotTest : public FFrameworkTest {};
}  // namespace

TEST_F(FDrawerSnapshotTest, FrameWindowWithDrawers) {
    ZCFrameWnd* Owner = NewWnd<ZCFrameWnd>(FString(TEXT("Q5UI_VD3.Frame.WindowBack")), FString());
    Owner->SetWindowName(TEXT("Owner"));
    ASSERT_NE(AddTopWindow(Owner, ZWS_SHOW | ZWS_FRAME, 200, 120, 240, 200), nullptr);
    Owner->SetWindowTitle(TEXT("Frame window"));
    Owner->SetWindowSize(240, 200);  // as window definitions do: the title bar takes its width
    ASSERT_NE(Owner->GetBackTexture(), nullptr);

    // One drawer fully out on the right, one halfway out below (its upper part, still
    // behind the owner, is clipped away).
    ZCFrameWnd* Right = new ZCFrameWnd(FString(TEXT("Q5UI_VD3.Frame.WindowBack")), FString());
    Right->SetWindowName(TEXT("Right"));
    ASSERT_NE(AddChildWindow(Owner, Right, 0, 0, 0, 120, 160), nullptr);
    Right->SetDrawerWnd((ZCWnd*)Owner, DD_Right, 20, 0);
    Right->ShowWindow();
    Right->TickDrawer(1.f);

    ZCFrameWnd* Down = new ZCFrameWnd(FString(TEXT("Q5UI_VD3.Frame.WindowBack")), FString());
    Down->SetWindowName(TEXT("Down"));
    ASSERT_NE(AddChildWindow(Owner, Down, 0, 0, 0, 200, 80), nullptr);
    Down->SetDrawerWnd((ZCWnd*)Owner, DD_Down, 20, 0);
    Down->ShowWindow();
    Down->TickDrawer(0.05f);
    Down->TickDrawer(0.05f);

    EXPECT_EQ(Right->GetWindowRect().X, 440);
    EXPECT_EQ(Right->GetWindowRect().Y, 140);
    EXPECT_EQ(Down->GetWindowRect().Y, 320 - 80 + 50);
    EXPECT_EQ(Down->GetDrawerClipRect(), ZCRect(220, 320, 200.f, 50.f));

    const std::string Path = WriteSnapshot("frame_window_drawers");
    ASSERT_FALSE(Path.empty());
    // The drawer's hidden part shows the owner's background, its visible part its own.
    UCanvas* C = Viewport;
    const FColor Background(40, 48, 56, 255);
    EXPECT_FALSE(C->GetPixel(500, 200) == Background);  // the open drawer
    EXPECT_TRUE(C->GetPixel(500, 320) == Background);   // below it: nothing
    EXPECT_FALSE(C->GetPixel(300, 340) == Background);  // the visible part of the lower drawer
    EXPECT_TRUE(C->GetPixel(300, 380) == Background);   // beyond its slide
}
