// The post-paint reaches the window under the mouse wherever it lies, also outside its parent
// and its parent's parent, and wherever it was moved to, even by a paint of the same pass.
#include "TestDispatchSupport.h"

namespace {

// The game layer holds A (10,10 200x200); A holds C, placed outside A; C holds G, outside
// both. C and G take the post-paint (style 0x22).
class FPostPaintReachTest : public FDispatchTest {
protected:
    void SetUp() override {
        FDispatchTest::SetUp();
        L = GameLayer();
        A = Child(L, "A", 0x2, 10, 10, 200, 200);
        C = Child(A, "C", 0x22, 300, 300, 40, 40);  // at 310,310 on the screen
        G = Child(C, "G", 0x22, -300, 100, 20, 20);  // at 10,410
        ClearLog();
    }
    std::string PostPaintAt(INT X, INT Y) {
        SetMouse(X, Y);
        ClearLog();
        PaintTree();
        std::string Post;
        for (const std::string& E : ZCRouteLogWnd::Log())
            if (E.size() > 10 && E.compare(E.size() - 10, 10, ":POSTPAINT") == 0) Post += (Post.empty() ? "" : " ") + E;
        return Post;
    }
    ZCRouteLogWnd *L = nullptr, *A = nullptr, *C = nullptr, *G = nullptr;
};

// (The paint handler below moves C; a plain function, so the window is kept here.)
ZCWnd* GMovedByPaint = nullptr;
INT GMoveToX = 0, GMoveToY = 0;

TEST_F(FPostPaintReachTest, ThePostPaintFindsWindowsOutsideTheirParentsWhereverTheyAre) {
    EXPECT_EQ(PostPaintAt(320, 320), "C:POSTPAINT");
    EXPECT_EQ(PostPaintAt(15, 415), "G:POSTPAINT");
    EXPECT_EQ(PostPaintAt(250, 250), "");  // between them: nothing there
    // Moved (with G) to where nothing was.
    C->MoveWindowAbs(500, 100);
    EXPECT_EQ(PostPaintAt(320, 320), "");
    EXPECT_EQ(PostPaintAt(510, 110), "C:POSTPAINT");
    EXPECT_EQ(PostPaintAt(215, 205), "G:POSTPAINT");
    // Moved under the mouse by a paint earlier in the same pass.
    GMovedByPaint = C;
    GMoveToX = 400;
    GMoveToY = 400;
    A->OnMessage = [](ZCRouteLogWnd*, UINT Msg) {
        if (Msg == WM_PAINT && GMovedByPaint) GMovedByPaint->MoveWindowAbs(GMoveToX, GMoveToY);
    };
    EXPECT_EQ(PostPaintAt(410, 410), "C:POSTPAINT");
    A->OnMessage = nullptr;
    GMovedByPaint = nullptr;
    // A window made after the last pass, outside everything so far.
    Child(G, "N", 0x22, 300, 0, 10, 10);  // at 400 + (-300) + 300, 400 + 100 on the screen
    EXPECT_EQ(PostPaintAt(405, 505), "N:POSTPAINT");
}

}  // namespace
