// Where keys go: to the windows that have the focus, in the order a walk of the whole tree
// meets them (top-level windows front to back, each tree front child first, in the order the
// walk found when it entered each window), however the focus moves while a key is being
// delivered. Focusing a window brings its branch to the front of its tree.
#include <functional>

#include "TestDispatchSupport.h"

namespace {

// The game layer holds A in front of B, each with two children; a second top-level window T
// holds T1. The names are the log's.
//   L (0,0 640x480)   A (10,10 200x200)   A1, A2
//                     B (300,10 200x200)  B1, B2
//   T (0,300 100x100) T1   (registered last: the front top-level window)
class FKeyRouteTest : public FDispatchTest {
protected:
    void SetUp() override {
        FDispatchTest::SetUp();
        L = GameLayer();
        A = Child(L, "A", 0x2, 10, 10, 200, 200);
        B = Child(L, "B", 0x2, 300, 10, 200, 200);
        A1 = Child(A, "A1", 0x2, 10, 10, 50, 50);
        A2 = Child(A, "A2", 0x2, 100, 100, 50, 50);
        B1 = Child(B, "B1", 0x2, 10, 10, 50, 50);
        B2 = Child(B, "B2", 0x2, 100, 100, 50, 50);
        T = Top("T", 0x2, 0, 300, 100, 100);
        T1 = Child(T, "T1", 0x2, 10, 10, 20, 20);
        ClearLog();
    }
    void TearDown() override {
        GMoveFocusTo = nullptr;
        FDispatchTest::TearDown();
    }
    // A window given this handler moves the focus to GMoveFocusTo when the key comes.
    static ZCWnd* GMoveFocusTo;
    static void MoveFocusOnKey(ZCRouteLogWnd* Self, UINT Msg) {
        if (Msg == WM_KEYDOWN && GMoveFocusTo) GMoveFocusTo->SetFocus();
    }
    INT Key() { return Send(WM_KEYDOWN, 'A', 0); }

public:  // the table's arrangements reach the windows
    ZCRouteLogWnd *L = nullptr, *A = nullptr, *B = nullptr, *A1 = nullptr, *A2 = nullptr, *B1 = nullptr,
                  *B2 = nullptr, *T = nullptr, *T1 = nullptr;
};
ZCWnd* FKeyRouteTest::GMoveFocusTo = nullptr;

TEST_F(FKeyRouteTest, AKeyReachesTheFocusedWindowsInTheOrderOfTheWholeTree) {
    struct FCase {
        const char* What;
        std::function<void(FKeyRouteTest&)> Arrange;
        INT Result;
        const char* Log;
    } Cases[] = {
        {"nothing has the focus", [](FKeyRouteTest&) {}, 0, ""},
        {"a window at the back of the first tree", [](FKeyRouteTest& F) { F.B2->SetFocus(); }, 0, "B2:KEYDOWN"},
        {"a window of the second top-level tree", [](FKeyRouteTest& F) { F.T1->SetFocus(); }, 0, "T1:KEYDOWN"},
        {"a window whose answer is 1",
         [](FKeyRouteTest& F) {
             F.A2->Results[WM_KEYDOWN] = 1;
             F.A2->SetFocus();
         },
         1, "A2:KEYDOWN"},
        {"a window under a top-level window no longer shown",
         [](FKeyRouteTest& F) {
             F.T1->SetFocus();
             F.T->RemoveWindowStyle(ZWS_SHOW);
         },
         0, ""},
        {"the focus handed on to a window the walk has not reached yet: both hear the key",
         [](FKeyRouteTest& F) {
             F.A1->OnMessage = &FKeyRouteTest::MoveFocusOnKey;
             GMoveFocusTo = F.B2;
             F.A1->SetFocus();
         },
         0, "A1:KEYDOWN B2:KEYDOWN"},
        {"the focus handed on to the top-level tree behind: both hear the key",
         [](FKeyRouteTest& F) {
             F.T1->OnMessage = &FKeyRouteTest::MoveFocusOnKey;
             GMoveFocusTo = F.B1;
             F.T1->SetFocus();
         },
         0, "T1:KEYDOWN B1:KEYDOWN"},
        {"the focus handed on to a branch the walk found behind it, though it comes to the front",
         [](FKeyRouteTest& F) {
             F.B2->OnMessage = &FKeyRouteTest::MoveFocusOnKey;
             GMoveFocusTo = F.A1;
             F.B2->SetFocus();
         },
         0, "B2:KEYDOWN A1:KEYDOWN"},
        {"the focus handed back to the tree the walk has passed: only the first hears it",
         [](FKeyRouteTest& F) {
             F.B2->OnMessage = &FKeyRouteTest::MoveFocusOnKey;
             GMoveFocusTo = F.T1;
             F.B2->SetFocus();
         },
         0, "B2:KEYDOWN"},
        {"the focus handed on by a window that answered 1: the key ends there",
         [](FKeyRouteTest& F) {
             F.A1->OnMessage = &FKeyRouteTest::MoveFocusOnKey;
             F.A1->Results[WM_KEYDOWN] = 1;
             GMoveFocusTo = F.B2;
             F.A1->SetFocus();
         },
         1, "A1:KEYDOWN"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        C.Arrange(*this);
        ClearLog();
        EXPECT_EQ(Key(), C.Result);
        EXPECT_EQ(Log(), C.Log);
        // Back to no focus, every window shown, no handlers.
        GMoveFocusTo = nullptr;
        for (ZCRouteLogWnd* W : {L, A, B, A1, A2, B1, B2, T, T1}) {
            W->OnMessage = nullptr;
            W->Results.clear();
        }
        T->AddWindowStyle(ZWS_SHOW);
        Root()->ClearFocus();
    }
}

TEST_F(FKeyRouteTest, KeysFollowTheFocusedWindowWhenTheTreeChanges) {
    B2->SetFocus();
    Key();
    // A window made after the last key, and focused.
    ZCRouteLogWnd* B3 = Child(B, "B3", 0x2, 150, 150, 20, 20);
    B3->SetFocus();
    Key();
    // The focused window's branch is hidden: the focus goes on to the next shown window of
    // the game layer, which hears the key, and stays there when the branch is taken down.
    B->HideWindow();
    Key();
    L->UnRegisterChildWindow(B->GetHandle());
    delete B;
    B = nullptr;
    Key();
    A1->SetFocus();
    Key();
    EXPECT_EQ(Log(), "B2:KEYDOWN B3:KEYDOWN A:KEYDOWN A:KEYDOWN A1:KEYDOWN");
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), A1);
}

}  // namespace
