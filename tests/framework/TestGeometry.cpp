// Window geometry: anchors by reference and by name, placing, screen-position kinds,
// default positions, sizes absolute and relative, the resize grip, clipping, timed moves
// and sticking.
#include "TestWndSupport.h"
#include "VirtualMain.h"
#include "XMLUIManager.h"
#include "ZFrameCtrl.h"

// Adds nothing of its own to FWndTest.
class FGeometryTest : public FWndTest {};

TEST_F(FGeometryTest, AnchorPointsOfARectangle) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW, 10, 20, 101, 51);
    // Index 0 is a filler and is never compared. For the rectangle at (10, 20) sized 101 by 51,
    // types 1 to 3 are the top row, 4 to 6 the middle row and 7 to 9 the bottom row, each left to
    // right. The centre column is 10 + 101/2 = 60 and the middle row is 20 + 51/2 = 45, so halves
    // round down. The far edges are 10 + 101 = 111 and 20 + 51 = 71.
    const ZCPoint Expected[10] = {{-1, -1}, {10, 20}, {60, 20}, {111, 20}, {10, 45},
                                  {60, 45}, {111, 45}, {10, 71}, {60, 71}, {111, 71}};
    for (INT Type = 1; Type <= 9; Type++) {
        ZCPoint P;
        EXPECT_EQ(W->GetAnchorPoint(Type, &P), 1);
        EXPECT_EQ(P, Expected[Type]) << Type;
    }
    // Types outside 1 to 9 return 0 and leave the output point as it was. A null output also
    // returns 0, even for a valid type.
    ZCPoint Untouched(-1, -1);
    EXPECT_EQ(W->GetAnchorPoint(0, &Untouched), 0);
    EXPECT_EQ(W->GetAnchorPoint(10, &Untouched), 0);
    EXPECT_EQ(Untouched, ZCPoint(-1, -1));
    EXPECT_EQ(W->GetAnchorPoint(1, nullptr), 0);
}

TEST_F(FGeometryTest, AnchorToTheParentsCornerHoldsWhateverMovesTheParent) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 100, 100, 300, 200);
    ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW, 0, 0, 40, 30);
    // The child's own top-left goes to the parent's top-right, shifted by (-20, 5); the null
    // target means the parent. Worked: 100 + 300 - 20 = 380 and 100 + 5 = 105.
    C->SetAnchor(AT_TopLeft, AT_TopRight, nullptr, -20, 5);
    EXPECT_EQ(C->GetWindowRect(), ZCRect(380, 105, 40.f, 30.f));
    struct Case {
        INT DX, DY;
    } Moves[] = {{10, 0}, {-37, 12}, {0, -100}};
    // Whatever the parent's move, the child is placed again from the parent's new rectangle, so it
    // stays 280 right of the parent's left edge and 5 below its top.
    for (const Case& M : Moves) {
        P->MoveWindowEX(M.DX, M.DY);
        const ZCRect R = P->GetWindowRect();
        EXPECT_EQ(C->GetWindowRect().X, R.X + 300 - 20);
        EXPECT_EQ(C->GetWindowRect().Y, R.Y + 5);
    }
    // A move of the child itself lands it back on its anchor.
    C->MoveWindowEX(50, 50);
    // Moving the child by (50, 50) does not last, because the anchor puts it back at the parent's
    // left + 280.
    EXPECT_EQ(C->GetWindowRect().X, P->GetWindowRect().X + 280);
    // Growing the parent moves the anchored corner along.
    P->SetWindowSize(400.f, 200.f);
    // With width 400 the parent's top-right is at left + 400, so the child sits at left + 400 - 20
    // = left + 380.
    EXPECT_EQ(C->GetWindowRect().X, P->GetWindowRect().X + 380);
    // ClearAnchor returns 0 and the child is no longer anchored. The parent shrinking back to 300
    // therefore leaves the child at left + 380 instead of moving it to left + 280.
    EXPECT_EQ(C->ClearAnchor(), 0);
    EXPECT_FALSE(C->IsAnchored());
    P->SetWindowSize(300.f, 200.f);
    EXPECT_EQ(C->GetWindowRect().X, P->GetWindowRect().X + 380);  // stays where it was
}

TEST_F(FGeometryTest, AnchorToAnotherWindowFollowsIt) {
    ZCHWTestWnd* Screen = Top("Screen", ZWS_SHOW, 0, 0, 800, 600);
    ZCHWTestWnd* T = Child(Screen, "T", ZWS_SHOW, 100, 100, 50, 50);
    ZCHWTestWnd* A = Child(Screen, "A", ZWS_SHOW, 0, 0, 20, 20);
    // T's bottom is 100 + 50 = 150; adding 4 gives 154, so A's top is 154 - 20 = 134.
    A->SetAnchor(AT_None, AT_BottomLeft, T, 0, 4);  // own point 0 takes the target's
    EXPECT_EQ(A->GetWindowRect(), ZCRect(100, 134, 20.f, 20.f));  // its bottom-left 4 below T's
    // T keeps A in its list of anchored children, and a move of T reaches A through that list. So
    // T moving by (30, -10) carries A to (130, 124).
    EXPECT_TRUE(T->GetAnchorChildWnds().ContainsItem(A));
    T->MoveWindowEX(30, -10);
    EXPECT_EQ(A->GetWindowRect(), ZCRect(130, 124, 20.f, 20.f));
    // This overload names no target and anchors A to its parent. T drops A from its list, and A
    // goes to Screen's top-left (0, 0).
    A->SetAnchor(AT_TopLeft, 0, 0);  // to the parent: T forgets it
    EXPECT_FALSE(T->GetAnchorChildWnds().ContainsItem(A));
    EXPECT_EQ(A->GetWindowRect(), ZCRect(0, 0, 20.f, 20.f));
    // Two windows anchored to each other do not recurse without end.
    ZCHWTestWnd* B = Child(Screen, "B", ZWS_SHOW, 300, 300, 20, 20);
    // A and B are anchored to each other. The test passes as long as the move returns, whatever
    // positions the windows end at.
    A->SetAnchor(AT_TopLeft, AT_TopRight, B, 0, 0);
    B->SetAnchor(AT_TopLeft, AT_TopRight, A, 0, 0);
    A->MoveWindowEX(1, 1);
    SUCCEED();
}

TEST_F(FGeometryTest, NamedAnchorResolvesAtLoadOrIsReported) {
    ZCHWTestWnd* Screen = Top("Screen", ZWS_SHOW, 0, 0, 800, 600);
    ZCHWTestWnd* Target = Child(Screen, "Target", ZWS_SHOW, 200, 100, 60, 40);
    ZCHWTestWnd* A = Child(Screen, "A", ZWS_SHOW, 0, 0, 10, 10);
    ZCHWTestWnd* Lost = Child(Screen, "Lost", ZWS_SHOW, 5, 5, 10, 10);
    ZCHWTestWnd* Once = Child(Screen, "Once", ZWS_SHOW, 0, 0, 10, 10);
    // The last argument 0 keeps the anchor after it is applied; 1 places the window once, as Once
    // shows below. Named targets stay pending until the load message, so until then A neither
    // moves nor counts as anchored.
    A->SetAnchor(AT_TopLeft, AT_BottomRight, FString(TEXT("Target")), 1, 2, 0);
    Lost->SetAnchor(AT_TopLeft, AT_TopLeft, FString(TEXT("Nobody")), 0, 0, 0);
    Once->SetAnchor(AT_TopLeft, AT_TopRight, FString(TEXT("Target")), 0, 0, 1);
    EXPECT_FALSE(A->IsAnchored());  // pending: nothing moved yet
    EXPECT_EQ(A->GetWindowRect().X, 0);
    // Clears the log, so the error checked below can only come from this load.
    appClearLogHistory();
    // The load message resolves each pending name. A's top-left goes to Target's bottom-right
    // (260, 140) plus (1, 2), giving (261, 142), and the stored name is then emptied.
    Screen->WindowProc(WM_Q5_LOAD, 0, 0);
    EXPECT_TRUE(A->IsAnchored());
    EXPECT_EQ(A->GetWindowRect(), ZCRect(261, 142, 10.f, 10.f));
    EXPECT_TRUE(A->GetAnchorRelativeTo().IsEmpty());
    // A name that matches no window leaves the window unanchored at its old place and logs the
    // error message.
    EXPECT_FALSE(Lost->IsAnchored());
    EXPECT_EQ(Lost->GetWindowRect().X, 5);
    EXPECT_TRUE(appLogContains(TEXT("XMLUI ERROR - Anchor RelativeTo window(name=Nobody) not found!!")));
    // Once lands on Target's top-right x = 200 + 60 = 260 but keeps no anchor. Moving Target by 10
    // then carries A to 271, while Once stays at 260.
    EXPECT_EQ(Once->GetWindowRect().X, 260);  // placed once...
    EXPECT_FALSE(Once->IsAnchored());
    Target->MoveWindowEX(10, 0);
    EXPECT_EQ(A->GetWindowRect().X, 271);
    EXPECT_EQ(Once->GetWindowRect().X, 260);  // ...then left alone
}

TEST_F(FGeometryTest, SecondNamedAnchorReplacesAPendingOne) {
    ZCHWTestWnd* Screen = Top("Screen", ZWS_SHOW, 0, 0, 800, 600);
    Child(Screen, "Second", ZWS_SHOW, 50, 60, 10, 10);
    ZCHWTestWnd* A = Child(Screen, "A", ZWS_SHOW, 0, 0, 10, 10);
    A->SetAnchor(AT_TopLeft, AT_TopLeft, FString(TEXT("First")), 0, 0, 0);
    // The second call replaces the pending name First, which matches no window. The load therefore
    // resolves Second and places A at Second's top-left (50, 60).
    A->SetAnchor(AT_TopLeft, AT_TopLeft, FString(TEXT("Second")), 0, 0, 0);  // no assertion
    Screen->WindowProc(WM_Q5_LOAD, 0, 0);
    EXPECT_EQ(A->GetWindowRect(), ZCRect(50, 60, 10.f, 10.f));
    // Both points 0: the window ends unanchored.
    A->SetAnchor(0, 0, FString(TEXT("Second")), 0, 0, 0);
    EXPECT_FALSE(A->IsAnchored());
}

TEST_F(FGeometryTest, AWindowGivenItselfAsAnchorTargetFollowsItsParent) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 100, 100, 300, 300);
    ZCHWTestWnd* A = Child(P, "A", ZWS_SHOW, 40, 40, 20, 10);
    // A given as its own target is replaced by its parent P. A's top-left goes to P's bottom-right
    // (100 + 300, 100 + 300) = (400, 400).
    A->SetAnchor(AT_TopLeft, AT_BottomRight, A, 0, 0);
    EXPECT_EQ(A->GetAnchorTarget(), P);
    EXPECT_EQ(A->GetWindowRect(), ZCRect(400, 400, 20.f, 10.f));
    A->ApplyAnchor();  // placed once: it does not chase its own corner
    EXPECT_EQ(A->GetWindowRect(), ZCRect(400, 400, 20.f, 10.f));
}

TEST_F(FGeometryTest, SetPositionOnARegisteredChildIsParentRelative) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 100, 100, 300, 300);
    ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW, 0, 0, 40, 30);
    ZCHWTestWnd* G = Child(C, "G", ZWS_SHOW, 5, 5, 10, 10);
    // For a registered child, x and y count from the parent's top-left: (100 + 10, 100 + 20) =
    // (110, 120). A width or height of 0 keeps the current size, and the grandchild G moves along
    // to (110 + 5, 120 + 5).
    C->SetPosition(10, 20, 0, 0);
    EXPECT_EQ(C->GetWindowRect(), ZCRect(110, 120, 40.f, 30.f));
    EXPECT_EQ(G->GetWindowRect(), ZCRect(115, 125, 10.f, 10.f));
    // Width 60 is set, height 0 keeps 30, and the position goes back to the parent's top-left.
    C->SetPosition(0, 0, 60, 0);
    EXPECT_EQ(C->GetWindowRect(), ZCRect(100, 100, 60.f, 30.f));
    C->SetPosition(0, 0, -5, -5);  // negative sizes keep the size
    EXPECT_EQ(C->GetWindowRect(), ZCRect(100, 100, 60.f, 30.f));
}

TEST_F(FGeometryTest, ScreenPositionKindsAreRecordedAndApplied) {
    struct Case {
        INT KindX, KindY, X, Y, W, H;
        INT RecX, RecY;       // recorded on a 1024 x 768 screen
        INT AppliedX, AppliedY;  // applied on 1280 x 1024
    } Cases[] = {
        {0, 3, 900, 700, 100, 50, 900, 700, 900, 700},
        {1, 4, 900, 700, 100, 50, 124, 68, 1156, 956},
        {2, 2, 10, 10, 100, 50, 100, 50, 590, 487},
        {5, 5, 400, 300, 100, 50, 112, 84, 528, 428},
        {7, 9, 400, 300, 100, 50, 0, 0, 0, 0},  // unknown kinds place at 0
    };
    // The table fits these rules. Kinds 0 and 3 keep the value as given. Kinds 1 and 4 record the
    // distance from the far screen edge, ignoring the size (1024 - 900 = 124), and apply it from
    // the new edge (1280 - 124 = 1156). Kind 2 records the size and centres the window ((1280 -
    // 100) / 2 = 590). Kind 5 records the distance before the screen centre (512 - 400 = 112) and
    // applies it from the new centre (640 - 112 = 528).
    for (const Case& K : Cases) {
        // The screen size is set back on each round, because the previous case left it at 1280 by
        // 1024.
        GTOVScreenX = 1024;
        GTOVScreenY = 768;
        ZCHWTestWnd* W = Top("W", ZWS_SHOW, 0, 0, 10, 10);
        W->SetPosition(K.X, K.Y, K.W, K.H, 1, K.KindX, K.KindY);
        EXPECT_TRUE(W->HasScreenPos());
        EXPECT_EQ(W->GetScreenPosX(), K.RecX) << K.KindX;
        EXPECT_EQ(W->GetScreenPosY(), K.RecY) << K.KindY;
        // The screen grows only after recording. This shows that the default placement recomputes
        // from the recorded kind rather than keeping the old pixels.
        GTOVScreenX = 1280;
        GTOVScreenY = 1024;
        W->SetDefaultPosition();  // no position record: the rule, relative to the screen
        EXPECT_EQ(W->GetWindowRect().X, K.AppliedX) << K.KindX;
        EXPECT_EQ(W->GetWindowRect().Y, K.AppliedY) << K.KindY;
        // Each case destroys its window, so the next case starts from a fresh W.
        Destroy(W);
    }
}

TEST_F(FGeometryTest, DefaultPositionFromTheRecordAnchorsAndSizes) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 0, 0, 400, 300);
    ZCHWTestWnd* Kept = Child(P, "Kept", ZWS_SHOW, 0, 0, 40, 30);
    ZCHWTestWnd* Once = Child(P, "Once", ZWS_SHOW, 0, 0, 40, 30);
    // The arguments read as anchor point, a flag, x and y offsets, width and height; -1 keeps the
    // current size. Flag 1 leaves the window anchored, while 0 places it once. Kept's bottom-right
    // goes 5 inside P's bottom-right at width 60, so x = 400 - 5 - 60 = 335 and y = 300 - 5 - 30 =
    // 265.
    Kept->SetDefaultPositionInfo(AT_BottomRight, 1, -5, -5, 60, -1);
    // Once is centred in P: (400 - 40) / 2 = 180 and (300 - 30) / 2 = 135.
    Once->SetDefaultPositionInfo(AT_CenterCenter, 0, 0, 0, -1, -1);
    P->SetDefaultPosition();  // reaches the children
    EXPECT_EQ(Kept->GetWindowRect(), ZCRect(335, 265, 60.f, 30.f));
    EXPECT_TRUE(Kept->IsAnchored());
    EXPECT_EQ(Once->GetWindowRect(), ZCRect(180, 135, 40.f, 30.f));
    EXPECT_FALSE(Once->IsAnchored());
    // Filling the record again reuses it.
    ZCPositionInfo* Info = Kept->GetPositionInfo();
    // A second call returns the record the window already holds rather than a new one, and
    // overwrites its offset.
    EXPECT_EQ(Kept->SetDefaultPositionInfo(AT_TopLeft, 0, 1, 2, -1, -1), Info);
    EXPECT_EQ(Info->GetOffset(), ZCPoint(1, 2));
}

TEST_F(FGeometryTest, DefaultSizeThroughTheGripGrowsWithinItsLimit) {
    ZCHWTestWnd* W = new ZCHWTestWnd();
    W->m_Rect = ZCRect(0, 0, 100.f, 100.f);
    // The grip direction, grip rectangle and limit are all set before the window is adopted with
    // the grip style.
    W->SetResizeFrameDirection(DT_Bottom);
    W->SetResizeFrameRect(ZCRect(0, 90, 100.f, 10.f));
    W->SetResizeMaxValue(30);
    ASSERT_TRUE(Root()->AdoptTopWindow(W, ZWS_SHOW | ZWS_RESIZEFRAME));
    Tops.push_back(W);
    // Asks for height 160, which is 60 more than the current 100. Width 500 changes nothing,
    // because a bottom grip only alters the height.
    W->SetDefaultPositionInfo(AT_TopLeft, 0, 0, 0, 500, 160);
    W->SetDefaultPosition();
    // The resize hears the full 60 asked for, yet the window grows only by the limit of 30, to
    // 130. The grip follows to 130 - 10 = 120.
    EXPECT_EQ(W->Resizes, std::vector<INT>{60});
    EXPECT_EQ(W->GetWindowRect(), ZCRect(0, 0, 100.f, 130.f));
    EXPECT_EQ(W->GetResizeFrame()->GetWindowRect(), ZCRect(0, 120, 100.f, 10.f));
}

TEST_F(FGeometryTest, ResizeGripAmountsStayWithinTheRange) {
    struct Step {
        INT Amount, GrowBy;
    } Steps[] = {{50, 20}, {50, 0}, {-200, -100}, {-1, 0}, {0, 0}, {30, 30}};
    ZCHWTestWnd* W = new ZCHWTestWnd();
    W->m_Rect = ZCRect(10, 10, 100.f, 100.f);
    W->SetResizeFrameDirection(DT_Right);
    W->SetResizeFrameRect(ZCRect(90, 0, 10.f, 100.f));
    W->SetResizeMaxValue(100);
    ASSERT_TRUE(Root()->AdoptTopWindow(W, ZWS_SHOW | ZWS_RESIZEFRAME));
    Tops.push_back(W);
    // The notify from the grip control sets the grip value to 80 before any step.
    W->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTRLID_RESIZEFRAME, 80);  // value 80
    ASSERT_EQ(W->GetResizeValue(), 80);
    for (const Step& S : Steps) {
        const FLOAT Before = W->GetWindowRect().Width;
        // Returns 1 whether or not the width changes.
        EXPECT_EQ(W->OnResizeWnd(S.Amount), 1);
        EXPECT_EQ(W->GetWindowRect().Width - Before, (FLOAT)S.GrowBy) << S.Amount;
        // The grip keeps to the right edge: the window's left 10 plus its width, less the grip's
        // own 10.
        EXPECT_EQ(W->GetResizeFrame()->GetWindowRect().X, 10 + (INT)W->GetWindowRect().Width - 10);
    }
    // Without the grip style the message changes nothing.
    ZCHWTestWnd* Plain = Top("Plain");
    EXPECT_EQ(Plain->OnResizeWnd(10), 1);
    EXPECT_EQ(Plain->GetWindowRect().Width, 100.f);
}

TEST_F(FGeometryTest, TopAndLeftGripsMoveTheWindow) {
    struct Case {
        INT Direction;
        ZCRect Expected;
    } Cases[] = {{DT_Top, ZCRect(50, 30, 100.f, 120.f)}, {DT_Left, ZCRect(30, 50, 120.f, 100.f)}};
    for (const Case& K : Cases) {
        ZCHWTestWnd* W = new ZCHWTestWnd();
        W->m_Rect = ZCRect(50, 50, 100.f, 100.f);
        W->SetResizeFrameDirection(K.Direction);
        W->SetResizeMaxValue(100);
        ASSERT_TRUE(Root()->AdoptTopWindow(W, ZWS_SHOW | ZWS_RESIZEFRAME));
        Tops.push_back(W);
        W->OnResizeWnd(20);
        EXPECT_EQ(W->GetWindowRect(), K.Expected) << K.Direction;
        Destroy(W);
    }
}

TEST_F(FGeometryTest, RelativeSizesFollowTheParent) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW | ZWS_FRAME, 0, 0, 200, 300);
    ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW, 0, 20, 10, 10);
    // Width is half the parent's width plus 4: 200 * 0.5 + 4 = 104. Height is the full parent
    // height, less the title bar's 20 noted below, plus -10: 300 - 20 - 10 = 270.
    C->SetWindowSizeRel(0.5f, 1.0f, 4, -10);
    EXPECT_EQ(C->GetWindowRect().Width, 104.f);
    EXPECT_EQ(C->GetWindowRect().Height, 270.f);  // the top title bar's 20 pixels are not lent
    // Resizing the parent recomputes the child: 300 * 0.5 + 4 = 154 and 400 - 20 - 10 = 370.
    P->SetWindowSize(300.f, 400.f);
    EXPECT_EQ(C->GetWindowRect().Width, 154.f);
    EXPECT_EQ(C->GetWindowRect().Height, 370.f);
    ZCRelativeSize Rel;
    Rel.Init(1.f, 1.f, 0, 0);
    // Without a parent both sizes come out 0, whatever the ratios.
    EXPECT_EQ(Rel.GetWidth(nullptr), 0);
    EXPECT_EQ(Rel.GetHeight(nullptr), 0);
    // Negative sizes become 0.
    C->SetWindowSize(-1.f, -1.f);  // relative size wins anyway
    EXPECT_EQ(C->GetWindowRect().Width, 154.f);
    ZCHWTestWnd* Plain = Top("Plain");
    // A negative width becomes 0, while a fractional height is kept as given.
    Plain->SetWindowSize(-5.f, 12.5f);
    EXPECT_EQ(Plain->GetWindowRect(), ZCRect(0, 0, 0.f, 12.5f));
}

TEST_F(FGeometryTest, ClipToParentCutsAndOffsets) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 100, 100, 200, 100);
    struct Case {
        INT X, Y, W, H;
        ZCRect Rect;
        INT OffX, OffY;
        UBOOL bShown;
    } Cases[] = {
        {-15, 10, 50, 20, ZCRect(100, 110, 35.f, 20.f), 15, 0, 1},
        {180, -5, 50, 20, ZCRect(280, 100, 20.f, 15.f), 0, 5, 1},
        {10, 10, 20, 20, ZCRect(110, 110, 20.f, 20.f), 0, 0, 1},
        {300, 10, 20, 20, ZCRect(400, 110, 20.f, 20.f), 0, 0, 0},  // outside: hidden
    };
    // The parent spans x 100 to 300 and y 100 to 200. A child at x -15 loses its 15 hidden pixels:
    // width 50 - 15 = 35 at x 100, with offset 15. A child at y -5 is cut to height 15 with offset
    // 5, and its right edge 100 + 180 + 50 = 330 is cut back to 300, leaving width 20. A child
    // wholly outside keeps its rectangle but is hidden.
    for (const Case& K : Cases) {
        ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW, K.X, K.Y, K.W, K.H);
        ZCRect Out;
        C->ClipToParent(&Out);
        EXPECT_EQ(C->GetWindowRect(), K.Rect) << K.X;
        EXPECT_EQ(C->GetClipOffsetX(), K.OffX) << K.X;
        EXPECT_EQ(C->GetClipOffsetY(), K.OffY) << K.X;
        EXPECT_EQ(C->IsShowWindow(), (INT)K.bShown) << K.X;
        // The child is unregistered before it is deleted, so the parent no longer lists it once it
        // is freed.
        P->UnRegisterChildWindow(C->GetHandle());
        delete C;
    }
    // The style clips on every placement.
    ZCHWTestWnd* C = Child(P, "Clipped", ZWS_SHOW | ZWS_CLIPTOPARENT, 0, 0, 20, 20);
    C->SetPosition(-5, 0, 0, 0);
    // x -5 clips 5 pixels off: width 20 - 5 = 15 at the parent's left, 100.
    EXPECT_EQ(C->GetWindowRect(), ZCRect(100, 100, 15.f, 20.f));
}

TEST_F(FGeometryTest, TimedMovesLandExactlyOnTheTarget) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW, 100, 50, 10, 10);
    ZCHWTestWnd* C = Child(W, "C", ZWS_SHOW, 1, 1, 5, 5);
    W->MoveWindow(0, 0, 0.5f);
    EXPECT_FALSE(W->IsMoving());  // no delta: no transition either
    // A 10-pixel move over 0.5 s at 60 ticks a second takes about 30 ticks, with one more allowed
    // for the sum of float frames. Each tick adds 10 / 30 of a pixel and drops the fraction, so x
    // stays at 100 until the final tick lands exactly on 110. The child follows by the same 10.
    W->MoveChildWindow(10, 0, 0.5f);
    EXPECT_TRUE(W->IsMoving());
    EXPECT_EQ(W->GetWindowRect().X, 100);  // nothing now
    INT Ticks = 0;
    // The cap of 100 ticks ends the loop even if the move never finishes.
    while (W->IsMoving() && Ticks < 100) {
        Tick(W, 1.f / 60.f);
        Ticks++;
        if (W->IsMoving()) {
            EXPECT_EQ(W->GetWindowRect().X, 100);  // each step loses its fraction
        }
    }
    EXPECT_GE(Ticks, 30);
    EXPECT_LE(Ticks, 31);
    EXPECT_EQ(W->GetWindowRect().X, 110);
    EXPECT_EQ(C->GetWindowRect().X, 111);
    // Large steps move on the way.
    W->MoveChildWindow(-100, 40, 1.f);
    Tick(W, 0.25f);
    EXPECT_EQ(W->GetWindowRect(), ZCRect(85, 60, 10.f, 10.f));
    for (INT i = 0; i < 3; i++) Tick(W, 0.25f);
    EXPECT_EQ(W->GetWindowRect(), ZCRect(10, 90, 10.f, 10.f));
    EXPECT_FALSE(W->IsMoving());
}

TEST_F(FGeometryTest, PlacingHelpers) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 100, 100, 300, 200);
    ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW, 0, 0, 100, 20);
    // Centred across the parent: 100 + (300 - 100) / 2 = 200.
    C->CenterWindowHorizontally();
    EXPECT_EQ(C->GetWindowRect().X, 200);
    // The offsets count from the given rectangle's origin, not from the parent: (1000 + 5, 2000 +
    // 6).
    C->MoveWindowRelativeTo(5, 6, ZCRect(1000, 2000, 1.f, 1.f));
    EXPECT_EQ(C->GetWindowRect(), ZCRect(1005, 2006, 100.f, 20.f));
    C->MoveWindowAbs(7, 8);
    EXPECT_EQ(C->GetWindowRect(), ZCRect(7, 8, 100.f, 20.f));
    // WM_MOVE carries a packed delta that is added to the current place: (7 - 3, 8 + 4) = (4, 12).
    C->WindowProc(WM_MOVE, 0, PackPoint(-3, 4));
    EXPECT_EQ(C->GetWindowRect(), ZCRect(4, 12, 100.f, 20.f));
}

// ---- Sticking -----------------------------------------------------------------------------

class FStickTest : public FWndTest {
protected:
    // Each test starts with sticking on, a 1024 by 768 screen and viewport 0, whose mouse DragTo
    // writes.
    void SetUp() override {
        FWndTest::SetUp();
        GIsStickyWindow = 1;
        GTOVScreenX = 1024;
        GTOVScreenY = 768;
        View = Engine->Client->GetViewport(0);
    }
    // A stuckable framed window; the title bar was grabbed at (Grab, Grab) inside it.
    ZCHWTestWnd* Framed(const char* Name, INT X, INT Y, INT W, INT H) {
        ZCHWTestWnd* Wnd = Top(Name, ZWS_SHOW | ZWS_FRAME | ZWS_STUCKABLE, X, Y, W, H);
        // Both grab offsets equal Grab, the point inside the window where the title bar was held.
        Wnd->GetFrameCtrl()->m_GrabOffsetX = Grab;
        Wnd->GetFrameCtrl()->m_GrabOffsetY = Grab;
        return Wnd;
    }
    // One drag step: the mouse moves to (MX, MY) and the window is asked to follow.
    void DragTo(ZCWnd* Wnd, INT MX, INT MY) {
        View->MouseX = (FLOAT)MX;
        View->MouseY = (FLOAT)MY;
        const ZCRect R = Wnd->GetWindowRect();
        // The delta puts the window's top-left at the mouse less Grab, and time 0 makes the move
        // at once. A snap can then change where the window lands.
        Wnd->MoveWindow(MX - Grab - R.X, MY - Grab - R.Y, 0.f);
    }
    enum { Grab = 5 };
    UViewport* View = nullptr;
};

TEST_F(FStickTest, ScreenEdgeSnapsHoldsAndLetsGo) {
    ZCHWTestWnd* W = Framed("W", 100, 100, 200, 100);
    DragTo(W, 7 + Grab, 100 + Grab);  // left edge to x = 7
    EXPECT_EQ(W->GetWindowRect().X, 7);
    DragTo(W, 8 + Grab, 100 + Grab);  // the next step snaps
    EXPECT_EQ(W->GetWindowRect().X, 0);
    EXPECT_TRUE(W->IsStuck(SD_LEFT, nullptr));
    // The window stays held at 0 while the drag stays within 9 pixels of the edge. At 10 it
    // leaves, and the stick is dropped.
    DragTo(W, 9 + Grab, 100 + Grab);
    EXPECT_EQ(W->GetWindowRect().X, 0);
    DragTo(W, 10 + Grab, 100 + Grab);
    EXPECT_EQ(W->GetWindowRect().X, 10);
    EXPECT_FALSE(W->IsStuck(SD_LEFT, nullptr));
}

TEST_F(FStickTest, BottomEdgeLetsGoOnePixelLater) {
    ZCHWTestWnd* W = Framed("W", 100, 600, 200, 100);
    DragTo(W, 100 + Grab, 664 + Grab);  // bottom at 764
    DragTo(W, 100 + Grab, 665 + Grab);  // the next step snaps to 768
    // The bottom edge is 668 + 100 = 768, the screen height.
    EXPECT_EQ(W->GetWindowRect().Y, 668);
    EXPECT_TRUE(W->IsStuck(SD_BOTTOM, nullptr));
    DragTo(W, 100 + Grab, 658 + Grab);  // 10 away: still held
    EXPECT_EQ(W->GetWindowRect().Y, 668);
    // At 11 pixels away the window lets go, one pixel later than the left edge's 10.
    DragTo(W, 100 + Grab, 657 + Grab);
    EXPECT_EQ(W->GetWindowRect().Y, 657);
}

TEST_F(FStickTest, TwoWindowsStickBothSidesAndComeLooseTogether) {
    ZCHWTestWnd* B = Framed("B", 100, 100, 200, 200);
    ZCHWTestWnd* A = Framed("A", 400, 150, 100, 100);
    DragTo(A, 306 + Grab, 150 + Grab);  // A's left edge 6 from B's right edge
    DragTo(A, 307 + Grab, 150 + Grab);
    // B's right edge is 100 + 200 = 300. The step to 307 snaps A's left edge onto it, and the
    // stick is recorded on both windows in opposite directions.
    EXPECT_EQ(A->GetWindowRect().X, 300);
    EXPECT_TRUE(A->IsStuck(SD_LEFT, B->GetHandle()));
    EXPECT_TRUE(B->IsStuck(SD_RIGHT, A->GetHandle()));
    EXPECT_TRUE(B->IsStuck(-1, (ZCWndHandle*)(PTRINT)-2));
    TArray<ZCWnd*> Group;
    A->GetStuckWndList(&Group);
    // The group A reports holds both A and B.
    EXPECT_EQ(Group.Num(), 2);
    // At 30 pixels from B's edge, A moves freely and both records are dropped.
    DragTo(A, 330 + Grab, 150 + Grab);
    EXPECT_EQ(A->GetWindowRect().X, 330);
    EXPECT_FALSE(A->IsStuck(-1, B->GetHandle()));
    EXPECT_FALSE(B->IsStuck(-1, A->GetHandle()));
}

TEST_F(FStickTest, StuckBelowWithholdsTheLeftEdgeSnap) {
    ZCHWTestWnd* E = Framed("E", 100, 300, 200, 100);
    ZCHWTestWnd* A = Framed("A", 295, 200, 100, 100);  // bottom on E's top, left near E's right
    // A's bottom is 200 + 100 = 300, which is E's top, and A's left at 295 lies 5 from E's right
    // edge at 300.
    A->StickWnd(SD_BOTTOM, E->GetHandle());
    DragTo(A, 296 + Grab, 200 + Grab);
    // While A is stuck below E, the step to 296 keeps the exact x instead of snapping left onto
    // E's right edge.
    EXPECT_EQ(A->GetWindowRect().X, 296);
    EXPECT_FALSE(A->IsStuck(SD_LEFT, E->GetHandle()));
    EXPECT_TRUE(A->IsStuck(SD_BOTTOM, E->GetHandle()));
    // Not stuck below, the same step snaps.
    A->UnstickWnd(SD_BOTTOM, E->GetHandle());
    DragTo(A, 297 + Grab, 200 + Grab);
    EXPECT_EQ(A->GetWindowRect().X, 300);
    // The bottom snap that follows in the same step wins: one direction per pair.
    EXPECT_TRUE(A->IsStuck(SD_BOTTOM, E->GetHandle()));
    EXPECT_FALSE(A->IsStuck(SD_LEFT, E->GetHandle()));
}

TEST_F(FStickTest, WithoutStickingAMoveIsExact) {
    GIsStickyWindow = 0;
    ZCHWTestWnd* W = Framed("W", 100, 100, 200, 100);
    DragTo(W, 7 + Grab, 100 + Grab);
    DragTo(W, 8 + Grab, 100 + Grab);
    // With sticking off, the window lands exactly where the drag puts it, and no stick is
    // recorded.
    EXPECT_EQ(W->GetWindowRect().X, 8);
    EXPECT_FALSE(W->IsStuck(-1, (ZCWndHandle*)(PTRINT)-1));
}

TEST_F(FStickTest, GroupsKeepTheirShareWhenTheScreenGrows) {
    GIsStickyWindow = 0;
    ZCHWTestWnd* Screen = Top("Screen", ZWS_SHOW, 0, 0, 1024, 768);
    Screen->bStateRoot = 1;
    ZCHWTestWnd* L = Child(Screen, "L", ZWS_SHOW | ZWS_STUCKABLE, 400, 100, 124, 50);
    ZCHWTestWnd* R = Child(Screen, "R", ZWS_SHOW | ZWS_STUCKABLE, 524, 100, 100, 50);
    L->StickWnd(SD_RIGHT, R->GetHandle());
    // The screen grows by 256. L moves by half of that, 128, to 528, and R, stuck to L, moves by
    // the same 128 just once, to 652.
    Screen->SetWindowSize(1280.f, 768.f);
    EXPECT_EQ(L->GetWindowRect().X, 528);
    EXPECT_EQ(R->GetWindowRect().X, 652);  // moved once, by the same 128
}

TEST_F(FStickTest, StickRecordsAreSymmetric) {
    ZCHWTestWnd* A = Framed("A", 0, 0, 10, 10);
    ZCHWTestWnd* B = Framed("B", 0, 0, 10, 10);
    // A record made on A also appears on B, in the opposite direction.
    A->StickWnd(SD_TOP, B->GetHandle());
    EXPECT_TRUE(B->IsStuck(SD_BOTTOM, A->GetHandle()));
    A->StickWnd(SD_LEFT, B->GetHandle());  // one direction per pair
    EXPECT_FALSE(A->IsStuck(SD_TOP, B->GetHandle()));
    EXPECT_FALSE(B->IsStuck(SD_BOTTOM, A->GetHandle()));
    EXPECT_TRUE(B->IsStuck(SD_RIGHT, A->GetHandle()));
    A->StickWnd(SD_LEFT, nullptr);
    A->StickWnd(SD_LEFT, nullptr);
    // Screen edges have no window. The second null call adds nothing, so the left list holds B and
    // a single screen edge.
    EXPECT_EQ(A->GetStuckWnds(SD_LEFT).Num(), 2);  // B and one screen edge
    EXPECT_EQ(ZCWnd::GetOppStickDirection(SD_TOP), SD_BOTTOM);
    // Direction 7 for GetOppStickDirection and direction 4 for StickWnd are rejected by
    // assertions, which surface here as FAssertionFailed.
    EXPECT_THROW(ZCWnd::GetOppStickDirection(7), FAssertionFailed);
    EXPECT_THROW(A->StickWnd(4, nullptr), FAssertionFailed);
}
