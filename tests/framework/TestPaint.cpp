// The paint pass: order, alpha, transparency of inactive game-layer windows, base clips and
// the post-paint message for the window under the mouse.
#include "TestDispatchSupport.h"

namespace {

// A three-level tree: T (0,0 400x300) with A in front of B;
//   A  (10,10 200x200)  A1 (20,20 50x50)  A2 (110,110 50x50)
//   B (220,10 150x150)  B1 (230,20 50x50)
class FPaintTest : public FDispatchTest {
protected:
    void Build(ZCRouteLogWnd* Parent) {
        T = Parent;
        A = Child(T, "A", 0x2, 10, 10, 200, 200);
        B = Child(T, "B", 0x2, 220, 10, 150, 150);
        A1 = Child(A, "A1", 0x2, 10, 10, 50, 50);
        A2 = Child(A, "A2", 0x2, 100, 100, 50, 50);
        B1 = Child(B, "B1", 0x2, 10, 10, 50, 50);
        ClearLog();
    }
    std::string Painted() {
        ClearLog();
        PaintTree();
        return Log();
    }

    ZCRouteLogWnd *T = nullptr, *A = nullptr, *B = nullptr, *A1 = nullptr, *A2 = nullptr, *B1 = nullptr;
};

TEST_F(FPaintTest, ChildrenArePaintedBackToFrontAfterTheirParent) {
    Build(Top("T", 0x2, 0, 0, 400, 300));
    SetMouse(630, 470);
    EXPECT_EQ(Painted(), "T:PAINT B:PAINT B1:PAINT A:PAINT A2:PAINT A1:PAINT");
    // Bringing B to the front changes the order; hidden and out-of-state windows are left out
    // with their subtrees.
    T->SetHeadWindow(B->GetHandle());
    EXPECT_EQ(Painted(), "T:PAINT A:PAINT A2:PAINT A1:PAINT B:PAINT B1:PAINT");
    A2->m_dwStyle &= ~0x2u;
    B->ExitState();
    EXPECT_EQ(Painted(), "T:PAINT A:PAINT A1:PAINT");
    T->m_dwStyle &= ~0x2u;
    EXPECT_EQ(Painted(), "");
}

TEST_F(FPaintTest, PaintGetsTheDeviceWithTheWindowsAlpha) {
    Build(Top("T", 0x2, 0, 0, 400, 300));
    A->m_Alpha = 100;
    PaintTree();
    EXPECT_EQ(A->LastParams[WM_PAINT].first, (WPARAM)Root()->GetGDevice());
    EXPECT_EQ(A->PaintAlpha, 100);
    EXPECT_EQ(A1->PaintAlpha, 255);  // each child paints with its own alpha
    EXPECT_EQ(B->PaintAlpha, 255);
    EXPECT_EQ(Root()->GetGDevice()->GetAlpha(), 255);
    EXPECT_EQ(Root()->GetGDevice()->GetCanvas(), nullptr);  // bound only during the pass
}

TEST_F(FPaintTest, InactiveGameLayerWindowsAreHalfTransparentInTransparencyMode) {
    Build(GameLayer());
    ZCRouteLogWnd* C = Child(T, "C", 0x2000002, 0, 250, 50, 50);
    struct FCase {
        INT Mode;
        INT A, A1, B, B1, C;
    } Cases[] = {
        {1, 255, 255, 127, 127, 255},  // A is the front window; C opts out
        {0, 255, 255, 255, 255, 255},
    };
    for (const FCase& K : Cases) {
        GIsTransparencyMode = K.Mode;
        PaintTree();
        EXPECT_EQ(A->PaintFinalAlpha, K.A);
        EXPECT_EQ(A1->PaintFinalAlpha, K.A1);
        EXPECT_EQ(B->PaintFinalAlpha, K.B);
        EXPECT_EQ(B1->PaintFinalAlpha, K.B1);  // the whole subtree of an inactive window
        EXPECT_EQ(C->PaintFinalAlpha, K.C);
        EXPECT_FALSE(Root()->GetGDevice()->GetTransparencyMode());
    }
    // Outside the game layer nothing is transparent.
    GIsTransparencyMode = 1;
    ZCRouteLogWnd* Other = Top("Other", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* O1 = Child(Other, "O1", 0x2, 0, 0, 10, 10);
    Child(Other, "O2", 0x2, 0, 0, 10, 10);
    ZCRouteLogWnd* O2 = Cast<ZCRouteLogWnd>(Other->GetChildTail()->Handle->m_pWnd);
    PaintTree();
    EXPECT_EQ(O1->PaintFinalAlpha, 255);
    EXPECT_EQ(O2->PaintFinalAlpha, 255);
}

TEST_F(FPaintTest, BaseClipOfAWindowEndsWithItsSubtree) {
    Build(Top("T", 0x2, 0, 0, 400, 300));
    B->bSetBaseClip = 1;
    PaintTree();
    EXPECT_FALSE(Root()->GetGDevice()->IsBaseClipSet());
}

TEST_F(FPaintTest, PostPaintGoesOnceToTheHoveredReceiverOrItsNearestReceivingAncestor) {
    Build(GameLayer());
    A->m_dwStyle |= 0x20;
    struct FCase {
        const char* What;
        INT MX, MY;
        DWORD A1Style;
        const char* Expected;
    } Cases[] = {
        {"over a plain child of a receiver", 30, 30, 0x2, "A:POSTPAINT"},
        {"over a receiver child", 30, 30, 0x22, "A1:POSTPAINT"},
        {"over the receiver itself", 150, 50, 0x2, "A:POSTPAINT"},
        {"over a window without a receiving ancestor", 240, 30, 0x2, ""},
        {"over the bare game layer", 600, 400, 0x2, ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        A1->m_dwStyle = C.A1Style;
        SetMouse(C.MX, C.MY);
        Painted();
        std::string Post;
        for (const std::string& E : ZCRouteLogWnd::Log())
            if (E.size() > 10 && E.compare(E.size() - 10, 10, ":POSTPAINT") == 0) Post += (Post.empty() ? "" : " ") + E;
        EXPECT_EQ(Post, C.Expected);
    }
    EXPECT_EQ(A->LastParams[WM_Q5_POSTPAINT].first, (WPARAM)Root()->GetGDevice());
}

TEST_F(FPaintTest, EachTopLevelPassHasItsOwnPostPaint) {
    ZCRouteLogWnd* T1 = Top("T1", 0x22, 0, 0, 100, 100);
    ZCRouteLogWnd* T2 = Top("T2", 0x22, 0, 0, 100, 100);
    (void)T1;
    (void)T2;
    SetMouse(10, 10);
    EXPECT_EQ(Painted(), "T1:PAINT T1:POSTPAINT T2:PAINT T2:POSTPAINT");
}

// A window whose paint unregisters the next top-level window: the pass goes on from the list
// it started with, skips the window that went and paints the rest once each.
ZCVirtualWndMain* GPaintRoot = nullptr;
ZCWndHandle* GPaintVictim = nullptr;

TEST_F(FPaintTest, APaintThatUnregistersATopLevelWindowLeavesTheRestOfThePassIntact) {
    ZCRouteLogWnd* T1 = Top("T1", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* T2 = Top("T2", 0x2, 0, 0, 100, 100);
    Top("T3", 0x2, 0, 0, 100, 100);
    GPaintRoot = Root();
    GPaintVictim = T2->GetHandle();
    T1->OnMessage = [](ZCRouteLogWnd*, UINT Msg) {
        if (Msg == WM_PAINT && GPaintRoot->IsLiveHandle(GPaintVictim)) GPaintRoot->UnRegisterVelpane(GPaintVictim);
    };
    EXPECT_EQ(Painted(), "T1:PAINT T3:PAINT");
    EXPECT_EQ(Painted(), "T1:PAINT T3:PAINT");
}

}  // namespace
