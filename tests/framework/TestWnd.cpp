// The window object model: child order, message mapping, creation of the title bar, grip,
// icon form and tooltip, destruction, searches, keys, mouse and drag, number strings and
// texture lookup.
#include <cstring>
#include <map>

#include "TestWndSupport.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"
#include "ZTooltip.h"

// Each test drives window objects through the shared fixture. Top and Child create test windows,
// Order and BackOrder print a parent's children as text, and Destroy takes a tree down at the end
// of a case. The tests send messages straight into WindowProc. They then read back the focus,
// captured windows, registered counts and allocation counters held by the static window state, the
// root and the console. Tests with case tables build a fresh tree for each case and pass it to
// Destroy at the end of the loop, so one case's windows cannot shift the next case's order or
// counts. A test script logs script events into EventLog, and tests clear the log just before the
// step they check.
class FWndModelTest : public FWndTest {};

// ---- Child order --------------------------------------------------------------------------

TEST_F(FWndModelTest, ChildOrderFollowsTheFrontAndBackStyles) {
    ZCHWTestWnd* P = Top("P");
    Child(P, "A");
    Child(P, "B");
    // ZWS_ALWAYSBACK keeps C at the tail even though D is added after it, so the order reads A B D
    // C rather than A B C D.
    ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW | ZWS_ALWAYSBACK);
    ZCHWTestWnd* D = Child(P, "D");
    EXPECT_EQ(Order(P), "A B D C");
    // An always-front child goes to the head, ahead of every earlier child.
    Child(P, "E", ZWS_SHOW | ZWS_ALWAYSFRONT);
    EXPECT_EQ(Order(P), "E A B D C");

    // The parent brings itself forward too: a second top-level window learns of it.
    ZCHWTestWnd* Q = Top("Q");
    ZCHWTestWnd* Inner = Child(Q, "Inner");
    Child(Q, "Other");
    // SetHeadWindow moves D forward but stops behind the always-front E, which gives E D A B C.
    P->SetHeadWindow(D->GetHandle());
    EXPECT_EQ(Order(P), "E D A B C");

    // ForceSetHeadWindow sets aside the always-front rule and puts the always-back C ahead of E.
    P->ForceSetHeadWindow(C->GetHandle());
    EXPECT_EQ(Order(P), "C E D A B");
    EXPECT_EQ(BackOrder(P), "B A D E C");  // the paint order starts at the new last child

    // GetChildTail is Q's back-most child, Other, reached through its handle; after the call Q
    // lists it first.
    Q->SetHeadWindow(ZCWnd::HandleWnd(Q->GetChildTail()->Handle)->GetHandle());
    EXPECT_EQ(Order(Q), "Other Inner");
    Inner->SetFocus();  // a focus brings the window forward among its siblings
    EXPECT_EQ(Order(Q), "Inner Other");
}

// Showing a window moves no window, whatever its kind: a window that opens comes to the front
// only when its opener gives it the focus (SetHeadWindow, under the always-front rule).
TEST_F(FWndModelTest, ShowingAWindowMovesNoWindowItsFocusBringsItForward) {
    struct Case {
        const char* Why;
        const char* Shown;       // the window ShowWindow, then SetFocus, is called on
        const char* AfterFocus;  // all children of P, front to back
    } Cases[] = {
        {"a hidden ordinary window", "B", "E F B M A D C X"},
        {"a shown one", "A", "E F A M B D C X"},
        {"a hidden always-behind one", "X", "E F X M A B D C"},
        {"a hidden always-front one", "F", "F E M A B D C X"},
        {"a part of a window brings the window", "Inner", "E F D M A B C X"},
    };
    // Each case builds the same tree from scratch, so every case starts from the order E F M A B D
    // C X.
    for (const Case& K : Cases) {
        ZCHWTestWnd* P = Top("P");
        std::map<std::string, ZCWnd*> W;
        W["A"] = Child(P, "A");
        // Style 0 leaves B hidden, unlike the children made with the default style.
        W["B"] = Child(P, "B", 0);
        W["C"] = Child(P, "C", ZWS_SHOW | ZWS_ALWAYSBACK);
        W["D"] = Child(P, "D");
        W["M"] = Child(P, "M", ZWS_SHOW | ZWS_MODAL);
        // M is modal and is put at the head by hand; the always-front F and E added later still go
        // ahead of it, and the always-back X goes to the tail.
        P->SetHeadWindow(W["M"]->GetHandle());
        W["X"] = Child(P, "X", ZWS_ALWAYSBACK);
        W["F"] = Child(P, "F", ZWS_ALWAYSFRONT);
        W["E"] = Child(P, "E", ZWS_SHOW | ZWS_ALWAYSFRONT);
        // Inner is a hidden child of D; focusing it moves D, its ancestor among P's children, in
        // P's list.
        W["Inner"] = Child(W["D"], "Inner", 0);
        Child(W["D"], "Other");
        ASSERT_EQ(Order(P), "E F M A B D C X") << K.Why;
        // ShowWindow alone must leave both P's and D's orders as they were.
        W[K.Shown]->ShowWindow();
        EXPECT_TRUE(W[K.Shown]->IsShowWindow()) << K.Why;
        EXPECT_EQ(Order(P), "E F M A B D C X") << K.Why;
        EXPECT_EQ(Order(W["D"]), "Inner Other") << K.Why;
        // Focus moves the window just behind the always-front E and F, even ahead of the modal M,
        // as the first two cases show.
        W[K.Shown]->SetFocus();
        EXPECT_EQ(Order(P), K.AfterFocus) << K.Why;
        Destroy(P);
    }
}

TEST_F(FWndModelTest, SetHeadWindowClimbsToTheTopLevelWindow) {
    ZCHWTestWnd* P = Top("P");
    ZCHWTestWnd* M1 = Child(P, "M1");
    ZCHWTestWnd* M2 = Child(P, "M2");
    ZCHWTestWnd* L1 = Child(M2, "L1");
    Child(M2, "L2");
    // The Child helper's return value was not kept, so L2 is fetched as the tail of M2's list.
    ZCHWTestWnd* L2 = (ZCHWTestWnd*)ZCWnd::HandleWnd(M2->GetChildTail()->Handle);
    (void)M1;
    (void)L1;
    // Raising L2 inside M2 also raises M2 ahead of M1 in P, so each parent on the way up is
    // brought forward.
    M2->SetHeadWindow(L2->GetHandle());
    EXPECT_EQ(Order(M2), "L2 L1");
    EXPECT_EQ(Order(P), "M2 M1");
}

// What coming forward (a focus, a click) does among always-front siblings. Before, only the
// first always-front window could ever lead: a later one, and a modal one, stayed behind it.
TEST_F(FWndModelTest, AlwaysFrontAndModalChildrenLeadWhenTheyComeForward) {
    struct Case {
        const char* Why;
        DWORD MovedStyle;
        const char* Expected;
    } Cases[] = {
        {"an ordinary child stops behind the always-front ones", ZWS_SHOW, "F1 F2 M A B"},
        {"an always-front child goes in front of the other always-front ones", ZWS_SHOW | ZWS_ALWAYSFRONT,
         "M F1 F2 A B"},
        {"a modal child goes in front of every sibling", ZWS_SHOW | ZWS_MODAL, "M F1 F2 A B"},
    };
    for (const Case& K : Cases) {
        ZCHWTestWnd* P = Top("P");
        Child(P, "A");
        Child(P, "B");
        // M is the window that will be focused; only its style changes from case to case.
        ZCHWTestWnd* M = Child(P, "M", K.MovedStyle);
        Child(P, "F2", ZWS_SHOW | ZWS_ALWAYSFRONT);
        Child(P, "F1", ZWS_SHOW | ZWS_ALWAYSFRONT);
        // Each always-front child is added at the head, so the later ones start in front.
        ASSERT_EQ(Order(P).substr(0, 5), "F1 F2") << K.Why;
        // An ordinary M stops behind F1 and F2, while an always-front or modal M passes both.
        M->SetFocus();
        EXPECT_EQ(Order(P), K.Expected) << K.Why;
        Destroy(P);
    }
}

TEST_F(FWndModelTest, IsChildHeadSkipsHiddenSiblingsInFront) {
    struct Case {
        DWORD FrontStyle;
        INT Expected;
    } Cases[] = {{0, 1}, {ZWS_SHOW, 0}};
    for (const Case& K : Cases) {
        ZCHWTestWnd* P = Top("P");
        // X stands in front of A: with style 0 it is hidden, with ZWS_SHOW it is visible.
        Child(P, "X", K.FrontStyle);
        ZCHWTestWnd* A = Child(P, "A");
        Child(P, "B");
        EXPECT_EQ(Order(P), "X A B");
        // IsChildHead answers 1 for A only when each sibling ahead of it is hidden.
        EXPECT_EQ(P->IsChildHead(A->GetHandle()), K.Expected) << K.FrontStyle;
        Destroy(P);
    }
}

// ---- Message mapping ----------------------------------------------------------------------

TEST_F(FWndModelTest, WindowProcAnswers) {
    // Hidden lacks ZWS_SHOW, so its paint rows check that being hidden does not change the answer.
    ZCHWTestWnd* Shown = Top("Shown", ZWS_SHOW);
    ZCHWTestWnd* Hidden = Top("Hidden", 0);
    struct Case {
        ZCWnd* Wnd;
        UINT Msg;
        WPARAM W;
        INT Expected;
    } Cases[] = {
        {Hidden, WM_PAINT, 0, 1},              // not painted, still handled
        {Hidden, WM_Q5_POSTPAINT, 0, 1},
        {Shown, WM_Q5_CONTROLNOTIFY, 30, 0},   // only the grip's id is the window's own
        {Shown, WM_Q5_CONTROLNOTIFY, 31, 1},   // OnResizeWnd: no grip style, answered 1
        {Shown, 0x7777, 0, 0},                  // unknown
        {Shown, WM_Q5_LOAD, 0, 1},
        {Shown, WM_Q5_TICK, 0, 1},
        {Shown, WM_Q5_LANGCHANGE, 0, 1},
        {Shown, WM_MOUSEWHEEL, 0, 0},
        {Shown, WM_CHAR, 'a', 0},
        {Shown, WM_Q5_DRAGLEAVE, 0, 1},
        {Shown, WM_TIMER, 5, 0},
    };
    // Each row sends one message with a zero lParam; the hex message and wParam label a failing
    // row.
    for (const Case& K : Cases)
        EXPECT_EQ(K.Wnd->WindowProc(K.Msg, K.W, 0), K.Expected) << std::hex << K.Msg << " " << K.W;
}

// ---- Creation -----------------------------------------------------------------------------

TEST_F(FWndModelTest, CreateMakesTitleBarGripIconAndTooltip) {
    // The window is built by hand so that its rectangle, name and grip rectangle are set before
    // AdoptTopWindow creates the frame parts.
    ZCHWTestWnd* W = new ZCHWTestWnd();
    W->SetWindowName(TEXT("Framed"));
    W->m_Rect = ZCRect(100, 50, 200.f, 150.f);
    // The grip rectangle is relative to the window: 190,140 plus the window's 100,50 gives the
    // grip's 290,190 checked below.
    W->SetResizeFrameRect(ZCRect(190, 140, 10.f, 10.f));
    const DWORD Style = ZWS_SHOW | ZWS_FRAME | ZWS_RESIZEFRAME | ZWS_MINIMIZABLE;
    ASSERT_TRUE(Root()->AdoptTopWindow(W, Style));
    Tops.push_back(W);

    ZCFrameCtrl* Frame = W->GetFrameCtrl();
    ASSERT_TRUE(Frame);
    EXPECT_EQ(W->GetFrameDirection(), DT_Top);  // 0 became the usual top bar
    EXPECT_EQ(Frame->GetControlID(), ZCTRLID_FIRSTFRAME);
    EXPECT_EQ(Frame->GetParentWnd(), W);
    // Its relative size ran before it had a parent: 0 x 0 until the window's next size.
    EXPECT_EQ(Frame->GetWindowRect(), ZCRect(100, 50, 0.f, 0.f));
    // Resizing lays out the title bar: the full width of 200 and a bar 20 high at the window's
    // origin 100,50.
    W->SetWindowSize(200.f, 150.f);
    EXPECT_EQ(Frame->GetWindowRect(), ZCRect(100, 50, 200.f, 20.f));

    ZCResizeFrame* Grip = W->GetResizeFrame();
    ASSERT_TRUE(Grip);
    EXPECT_EQ(Grip->GetControlID(), ZCTRLID_RESIZEFRAME);
    EXPECT_EQ(Grip->m_ResizeType, DT_Right);  // no direction given
    EXPECT_EQ(Grip->GetWindowRect(), ZCRect(290, 190, 10.f, 10.f));
    EXPECT_EQ(Grip->GetWindowStyle(), (DWORD)(ZWS_NOCLOSEBUTTON | ZWS_SHOW));

    ZCIcon* Icon = W->GetIconWnd();
    ASSERT_TRUE(Icon);
    EXPECT_EQ(Icon->GetControlID(), ZCTRLID_ICON);
    // The icon form is 32 by 32 and sits at the window's origin.
    EXPECT_EQ(Icon->GetWindowRect(), ZCRect(100, 50, 32.f, 32.f));
    EXPECT_FALSE(Icon->IsShowWindow());
    EXPECT_EQ(Icon->GetWindowStyle(), (DWORD)0x2001020);  // registered 0x2001022, then hidden

    ASSERT_TRUE(W->GetTooltip());
    for (INT i = 0; i < 9; i++) EXPECT_TRUE(W->GetTooltip()->FrameTextures[i]) << i;  // fallback on

    // The next title bar takes the next id.
    ZCHWTestWnd* W2 = Top("Framed2", ZWS_SHOW | ZWS_FRAME);
    EXPECT_EQ(W2->GetFrameCtrl()->GetControlID(), ZCTRLID_FIRSTFRAME + 1);
}

TEST_F(FWndModelTest, SmallAndVerticalTitleBars) {
    struct Case {
        INT Size, Direction;
        ZCRect Expected;
    } Cases[] = {
        {1, DT_Top, ZCRect(10, 10, 120.f, 12.f)},
        {1, DT_Left, ZCRect(10, 10, 12.f, 80.f)},
        {0, DT_Left, ZCRect(10, 10, 120.f, 20.f)},
    };
    for (const Case& K : Cases) {
        ZCHWTestWnd* W = new ZCHWTestWnd();
        W->m_Rect = ZCRect(10, 10, 120.f, 80.f);
        // Size 1 gives a bar 12 thick instead of 20. DT_Left turns it down the left edge, 12 wide
        // and the window's 80 high.
        W->SetFrameSize(K.Size);
        W->SetFrameDirection(K.Direction);
        ASSERT_TRUE(Root()->AdoptTopWindow(W, ZWS_SHOW | ZWS_FRAME));
        Tops.push_back(W);
        W->SetWindowSize(120.f, 80.f);
        EXPECT_EQ(W->GetFrameCtrl()->GetWindowRect(), K.Expected) << K.Size << "/" << K.Direction;
        // In the third case, size 0 with DT_Left still gets the 120 by 20 top bar, yet m_Direction
        // reads 1 as for any DT_Left request.
        EXPECT_EQ(W->GetFrameCtrl()->m_Direction, K.Direction == DT_Left ? 1 : 0);
        Destroy(W);
    }
}

TEST_F(FWndModelTest, SetHandleMakesThePositionAbsoluteAndNullStoresNothing) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 100, 100, 200, 200);
    ZCHWTestWnd* C = Child(P, "C", ZWS_SHOW, 10, 20, 30, 40);
    // Child positions are given relative to the parent: 10,20 inside P at 100,100 gives the window
    // rectangle at 110,120, while GetClientRect keeps 10,20.
    EXPECT_EQ(C->GetWindowRect(), ZCRect(110, 120, 30.f, 40.f));
    EXPECT_EQ(C->GetClientRect(), ZCRect(10, 20, 30.f, 40.f));

    ZCHWTestWnd* Loose = new ZCHWTestWnd();
    ZCHWTestWnd* Orphan = new ZCHWTestWnd();
    // With a null handle the window stays unregistered and never gets WM_CREATE, so it has no
    // tooltip.
    Loose->SetHandle(nullptr);
    EXPECT_EQ(Loose->GetHandle(), nullptr);
    EXPECT_EQ(Loose->GetTooltip(), nullptr);  // no WM_CREATE
    // The handle-less parent refuses the child and returns null, so the test still owns Orphan and
    // deletes it itself.
    EXPECT_EQ(Loose->RegisterChildWindow(Orphan, ZWS_SHOW), nullptr);
    EXPECT_EQ(Loose->GetChildCount(), 0);
    delete Orphan;
    delete Loose;
}

// ---- Destruction --------------------------------------------------------------------------

TEST_F(FWndModelTest, DestroyingAWindowLeavesNoPointerToIt) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW | ZWS_STUCKABLE, 0, 0, 300, 300);
    ZCHWTestWnd* Target = Child(P, "Target", ZWS_SHOW | ZWS_STUCKABLE, 0, 0, 50, 50);
    ZCHWTestWnd* Follower = Child(P, "Follower", ZWS_SHOW | ZWS_STUCKABLE, 100, 100, 50, 50);
    ZCHWTestWnd* Watcher = Child(Follower, "Watcher", ZWS_SHOW, 0, 0, 10, 10);
    // Follower's top-left is anchored to Target's top-right with no offset; Watcher, inside
    // Follower, is anchored to the same Target.
    Follower->SetAnchor(AT_TopLeft, AT_TopRight, Target, 0, 0);
    Watcher->SetAnchor(AT_TopLeft, AT_TopLeft, Target, 5, 5);
    // Sticking Follower to Target's right side also records Target on Follower's left side, as the
    // assertion checks.
    Target->StickWnd(SD_RIGHT, Follower->GetHandle());
    ASSERT_TRUE(Follower->IsStuck(SD_LEFT, Target->GetHandle()));
    Follower->InitStuckState();  // its own arrays only: Target still names it
    Follower->StickWnd(SD_BOTTOM, nullptr);
    // Target holds the focus, so its destruction must also clear the static focus.
    Target->SetFocus();
    ASSERT_EQ(ZCWnd::GetFocusedWnd(), Target);

    // Destroying the anchor target drops the anchors that follow it.
    P->UnRegisterChildWindow(Target->GetHandle());
    delete Target;
    // The focused handle is cleared rather than left naming the deleted Target.
    EXPECT_EQ(ZCWnd::GetFocusedHandle(), nullptr);
    EXPECT_FALSE(Follower->IsAnchored());
    EXPECT_EQ(Follower->GetAnchorTarget(), P);  // back to the parent, unanchored
    P->MoveWindowEX(5, 5);                      // walks the anchor lists: nothing stale
    // The anchor had put Follower at Target's right edge, X 50. P starts at 0, so its move to 5,5
    // shifts P by 5 and takes Follower to 55.
    EXPECT_EQ(Follower->GetWindowRect().X, 55);  // where the anchor had put it, moved along

    // Destroying a stuck window removes it from every other window's stick lists.
    ZCHWTestWnd* Other = Child(P, "Other", ZWS_SHOW | ZWS_STUCKABLE, 200, 0, 50, 50);
    // Other sticks Follower on its left. InitStuckState then clears only Follower's own lists, so
    // removing Other's entry falls to the destroy.
    Other->StickWnd(SD_LEFT, Follower->GetHandle());
    Follower->InitStuckState();
    // The handle is kept before the delete so that Other's lists can be searched for it
    // afterwards.
    ZCWndHandle* Gone = Follower->GetHandle();
    P->UnRegisterChildWindow(Gone);
    delete Follower;
    // Every side from 0 to SD_MAX-1 is checked, not only SD_LEFT.
    for (INT d = 0; d < SD_MAX; d++) EXPECT_FALSE(Other->GetStuckWnds(d).ContainsItem(Gone)) << d;
    EXPECT_EQ(Order(P), "Other");
}

TEST_F(FWndModelTest, DestroyingAnAnchoredWindowTakesItOffItsTargetsList) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW, 0, 0, 300, 300);
    ZCHWTestWnd* Target = Child(P, "Target", ZWS_SHOW, 0, 0, 50, 50);
    ZCHWTestWnd* Follower = Child(P, "Follower", ZWS_SHOW, 100, 100, 50, 50);
    Follower->SetAnchor(AT_TopLeft, AT_TopRight, Target, 0, 0);
    // SetAnchor registers Follower in Target's list of anchored children.
    ASSERT_TRUE(Target->GetAnchorChildWnds().ContainsItem(Follower));
    P->UnRegisterChildWindow(Follower->GetHandle());
    delete Follower;
    EXPECT_EQ(Target->GetAnchorChildWnds().Num(), 0);
    Target->MoveWindowEX(5, 5);  // no anchored window is left to place
    // Target moves from X 0 to 5 and nothing else is placed along with it.
    EXPECT_EQ(Target->GetWindowRect().X, 5);
}

TEST_F(FWndModelTest, DestroyingAParentUnregistersItsWholeTree) {
    // Build makes a framed, minimisable, resizable parent with a child sized to half of it and two
    // grandchildren, so the tree holds frame parts along with size and position settings.
    auto Build = [this]() {
        ZCHWTestWnd* P = Top("P", ZWS_SHOW | ZWS_FRAME | ZWS_MINIMIZABLE | ZWS_RESIZEFRAME);
        ZCHWTestWnd* C = Child(P, "C");
        Child(C, "G1");
        Child(C, "G2");
        C->SetWindowSizeRel(0.5f, 0.5f, 0, 0);
        C->SetDefaultPositionInfo(AT_TopLeft, 1, 0, 0, -1, -1);
        return P;
    };
    Destroy(Build());  // first textures and names are loaded once
    const DWORD Before = Root()->GetRegisteredCount();
    const INT Blocks = GMalloc->GetOutstandingAllocations();
    // All three counters are read after the warm-up build, so one-time loads are not counted as
    // leftovers.
    const INT Nodes = ZCWnd::GetChildNodesInUse();
    ZCHWTestWnd* P = Build();
    EXPECT_EQ(Root()->GetRegisteredCount(), Before + 9);  // with the title bar's minimise and close buttons
    EXPECT_GT(ZCWnd::GetChildNodesInUse(), Nodes);
    // Destroying the tree must bring all three counters back to their earlier values.
    Destroy(P);
    EXPECT_EQ(Root()->GetRegisteredCount(), Before);
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Blocks);  // tooltips, records freed
    EXPECT_EQ(ZCWnd::GetChildNodesInUse(), Nodes);           // and every child-list node given back
}

TEST_F(FWndModelTest, KeepChildNodeStyleStillUnlinksThroughTheChildsDestroy) {
    ZCHWTestWnd* P = Top("P", ZWS_SHOW | ZWS_KEEPCHILDNODE);
    ZCHWTestWnd* A = Child(P, "A");
    Child(P, "B");
    P->UnRegisterChildWindow(A->GetHandle());
    delete A;
    // Even with ZWS_KEEPCHILDNODE on P, A's delete removes it and only B remains.
    EXPECT_EQ(Order(P), "B");
    // UnRegisterAllChildWindows then empties the list, so the count drops to 0.
    P->UnRegisterAllChildWindows();
    EXPECT_EQ(P->GetChildCount(), 0);
}

// ---- Searches and small operations --------------------------------------------------------

TEST_F(FWndModelTest, FindChildWndAndClassSearch) {
    // ZWS_FRAME gives P a title bar as a child, which the class searches below must step past or
    // find.
    ZCHWTestWnd* P = Top("P", ZWS_SHOW | ZWS_FRAME);
    ZCHWTestWnd* A = Child(P, "A");
    ZCHWTestWnd* Deep = Child(A, "Deep");
    EXPECT_EQ(P->FindChildWnd(TEXT("A"), 0), A);
    // With 0 as the second argument only P's direct children are searched, so the grandchild Deep
    // is not found.
    EXPECT_EQ(P->FindChildWnd(TEXT("deep"), 0), nullptr);
    EXPECT_EQ(P->FindChildWnd(TEXT("deep"), 1), Deep);  // engine string equality ignores case
    EXPECT_EQ(P->GetChildWindowWithClassName(TEXT("FrameCtrl")), (ZCWnd*)P->GetFrameCtrl());
    // The title bar is of another class, so the first HWTestWnd met is A, ahead of its own child
    // Deep.
    EXPECT_EQ(P->GetChildWindowWithClassName(TEXT("HWTestWnd")), A);  // depth first from the front
    EXPECT_EQ(P->GetChildWindowWithClassName(TEXT("Nothing")), nullptr);
    EXPECT_TRUE(Deep->IsChildOf(P));
    EXPECT_FALSE(P->IsChildOf(Deep));
}

TEST_F(FWndModelTest, StyleReplacingAddingAndRemovingKeepsTheStuckableList) {
    ZCHWTestWnd* W = Top("W");
    W->AddWindowStyle(ZWS_STUCKABLE);
    // Adding the same style twice still puts W in the root's stuckable list just once.
    W->AddWindowStyle(ZWS_STUCKABLE);
    EXPECT_EQ(Root()->GetStuckableWindows().Num(), 1);
    W->RemoveWindowStyle(ZWS_STUCKABLE);
    EXPECT_EQ(Root()->GetStuckableWindows().Num(), 0);
    // Removing the style leaves only ZWS_SHOW, the style W was created with.
    EXPECT_EQ(W->GetWindowStyle(), (DWORD)ZWS_SHOW);
    // The frame style mends the title-bar settings.
    W->SetFrameSize(-1);
    // SetWindowStyle replaces the whole style; with ZWS_FRAME in it, the size -1 is reset to 0 and
    // the direction to DT_Top.
    W->SetWindowStyle(ZWS_FRAME);
    EXPECT_EQ(W->GetFrameSize(), 0);
    EXPECT_EQ(W->GetFrameDirection(), DT_Top);
}

TEST_F(FWndModelTest, SaveIdsCountFromOne) {
    ZCHWTestWnd* A = Top("A");
    ZCHWTestWnd* B = Top("B");
    A->SetSaveWnd(1, 0);
    // A sets only the first flag and B only the second. Each lands in one of the console's two
    // lists, and ids are handed out from 1 in call order.
    B->SetSaveWnd(0, 1);
    EXPECT_EQ(A->GetSaveWndID(), 1);
    EXPECT_EQ(B->GetSaveWndID(), 2);
    EXPECT_EQ(Console->m_SavePositionWndList.Num(), 1);
    EXPECT_EQ(Console->m_SaveSizeWndList.Num(), 1);
}

TEST_F(FWndModelTest, EnableReachesTheWholeTree) {
    ZCHWTestWnd* P = Top("P");
    ZCHWTestWnd* C = Child(Child(P, "A"), "C");
    // Disabling P reaches the grandchild C through A, and enabling it again does the same.
    P->SetEnable(0);
    EXPECT_FALSE(C->IsEnableWindow());
    P->SetEnable(1);
    EXPECT_TRUE(C->IsEnableWindow());
}

TEST_F(FWndModelTest, IsInRectCountsTheEdges) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW, 10, 10, 20, 20);
    // The width and height are 20.9, so the far edge 10+20.9 lies at 30.9: 30 counts as inside and
    // 31 does not.
    W->m_Rect = ZCRect(10, 10, 20.9f, 20.9f);
    struct Case {
        INT X, Y, Expected;
    } Cases[] = {{10, 10, 1}, {30, 30, 1}, {31, 30, 0}, {9, 20, 0}, {20, 31, 0}, {20, 9, 0}};
    for (const Case& K : Cases) {
        EXPECT_EQ(W->IsInRect(K.X, K.Y, 10, 10, 20.9f, 20.9f), K.Expected) << K.X << "," << K.Y;
        // HitTest on the shown window agrees with IsInRect on its own rectangle at every point.
        EXPECT_EQ(W->HitTest(K.X, K.Y), K.Expected) << K.X << "," << K.Y;
    }
    W->HideWindow();
    // Once hidden, the window no longer answers HitTest, but IsInclude still finds the point
    // inside its rectangle.
    EXPECT_EQ(W->HitTest(20, 20), 0);
    EXPECT_EQ(W->IsInclude(20, 20), 1);
    // Rectangles at the ends of the 32-bit range: their edges lie past it and still count.
    const INT Max = 2147483647, Min = -2147483647 - 1;
    const struct {
        const char* Why;
        INT X, Y, RX, RY;
        FLOAT RW, RH;
        INT Expected;
    } Far[] = {
        {"the right edge past the range", Max, 0, Max - 10, 0, 1e10f, 10.f, 1},
        {"the bottom edge past the range", 0, Max, 0, Max - 10, 10.f, 100.f, 1},
        {"a width that reaches back past the range", Min, 0, Min, 0, -1e10f, 10.f, 0},
        {"a height that reaches back past the range", 0, Min, 0, Min, 10.f, -1e10f, 0},
        {"the widest rectangle holds the far corner", Max, Max, Min, Min, 4294967295.f, 4294967295.f, 1},
    };
    // A width of 1e10 from Max-10 reaches far past Max, so Max is inside. A negative size gives no
    // hit even at its own corner. In the widest case, Min plus 4294967295 is exactly Max, so
    // Max,Max is the far corner.
    for (const auto& K : Far) EXPECT_EQ(W->IsInRect(K.X, K.Y, K.RX, K.RY, K.RW, K.RH), K.Expected) << K.Why;
}

// ---- Keys ---------------------------------------------------------------------------------

TEST_F(FWndModelTest, TabFollowsTheOrderHandlesAndNames) {
    ZCHWTestWnd* Dlg = Top("Dlg");
    ZCHWTestWnd* A = Child(Dlg, "A");
    ZCHWTestWnd* B = Child(Dlg, "B");
    ZCHWTestWnd* C = Child(Dlg, "C");
    ZCHWTestWnd* Inner = Child(C, "Inner");
    // bIME makes all four edit-type windows, which is why WM_KEYDOWN answers 1 below.
    A->bIME = B->bIME = C->bIME = Inner->bIME = 1;
    // The first handle is the next window and the second the previous, so A's Tab leads to B.
    A->SetTabOrder(B->GetHandle(), nullptr);
    B->SetTabPostOrderWnd(TEXT("C"));  // a name, looked up under the window itself...
    C->SetTabPreOrderWnd(TEXT("Inner"));
    Inner->SetTabOrder(nullptr, A->GetHandle());
    A->SetFocus();
    EXPECT_EQ(A->WindowProc(WM_KEYDOWN, VK_TAB, 0), 1);  // edit-type windows report keys handled
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), B);
    EXPECT_FALSE(A->HasFocus());
    B->WindowProc(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), B);  // ...so a sibling's name finds nothing
    C->SetFocus();
    // Shift stays down until the KEYUP on A, so the next two Tabs follow previous links: C to
    // Inner, then Inner to A.
    C->WindowProc(WM_KEYDOWN, VK_SHIFT, 0);
    C->WindowProc(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Inner);
    Inner->WindowProc(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), A);
    A->WindowProc(WM_KEYUP, VK_SHIFT, 0);
    // With Shift released, A's Tab follows its next link to B again.
    A->WindowProc(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), B);
}

TEST_F(FWndModelTest, TabWithoutTargetStillRaisesTheKeyEvent) {
    ZCHWTestWnd* W = Top("W");
    // The recording script writes each event it receives into EventLog, tagged s.
    W->Script = MakeTestScript(TEXT("RecordScript"), "s");
    W->SetFocus();
    EventLog().clear();
    EXPECT_EQ(W->WindowProc(WM_KEYDOWN, VK_TAB, 0), 0);  // not an edit window
    EXPECT_EQ(W->WindowProc(WM_KEYUP, 'A', 0), 0);
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), W);
    // The logged arguments are the key codes: 9 for VK_TAB and 65 for 'A'.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"s:OnKeyDown(9)", "s:OnKeyUp(65)"}));
}

TEST_F(FWndModelTest, StaleTabHandleLeadsNowhere) {
    ZCHWTestWnd* A = Top("A");
    ZCHWTestWnd* B = Top("B");
    A->SetTabOrder(B->GetHandle(), nullptr);
    // B is destroyed after A has stored its handle, so A's next link names a window that no longer
    // exists.
    Destroy(B);
    A->SetFocus();
    A->WindowProc(WM_KEYDOWN, VK_TAB, 0);
    // The Tab finds no live target and the focus stays on A.
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), A);
}

// ---- Mouse and drag -----------------------------------------------------------------------

TEST_F(FWndModelTest, ScriptEventsOfTheMouseHandlers) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW, 0, 0, 100, 100);
    // C is created before W gets its script, and it reaches W's script through its handlers.
    ZCHWTestWnd* C = Child(W, "C");
    W->Script = MakeTestScript(TEXT("RecordScript"), "w");
    EventLog().clear();
    struct Case {
        UINT Msg;
        INT Result;
        const char* Event;
    } Cases[] = {
        {WM_LBUTTONDOWN, 1, "w:OnLButtonDown(-3,-2)"}, {WM_LBUTTONUP, 0, "w:OnLButtonUp(-3,-2)"},
        {WM_RBUTTONDOWN, 1, "w:OnRButtonDown(-3,-2)"}, {WM_RBUTTONUP, 0, "w:OnRButtonUp(-3,-2)"},
        {WM_LBUTTONDBLCLK, 1, "w:OnLButtonDblClick(-3,-2)"},
        {WM_RBUTTONDBLCLK, 1, "w:OnRButtonDblClick(-3,-2)"},
    };
    // The child has no script of its own: its parent's is used. y is the arithmetic high part.
    const LPARAM Packed = PackPoint(-3, -2);
    // Button-down and double-click messages answer 1 and button-up answers 0; each sends exactly
    // one event.
    for (const Case& K : Cases) {
        EventLog().clear();
        EXPECT_EQ(C->WindowProc(K.Msg, 0, Packed), K.Result) << K.Event;
        EXPECT_EQ(EventLog(), std::vector<std::string>{K.Event});
    }
    EXPECT_EQ(Root()->GetCapturedWindows().Num(), 0);  // down captured, up released
}

TEST_F(FWndModelTest, PressOnAChildDragsItsDraggableAncestor) {
    ZCHWTestWnd* W = Top("W", ZWS_SHOW | ZWS_DRAGABLE, 100, 100, 200, 200);
    ZCHWTestWnd* C = Child(W, "C", ZWS_SHOW, 10, 10, 50, 50);
    W->Script = MakeTestScript(TEXT("RecordScript"), "w");
    EventLog().clear();
    EXPECT_EQ(C->GetDragableParentWnd(), W);
    // A press on C starts a drag of W, its draggable ancestor, from the point 120,120 and locks
    // the cursor.
    EXPECT_EQ(C->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(120, 120)), 1);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());
    // The move to 130,115 is 10 right and 5 up from the press, so W goes from 100,100 to 110,95
    // and C, at 10,10 inside it, goes to 120,105.
    EXPECT_EQ(C->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(130, 115)), 1);
    EXPECT_EQ(W->GetWindowRect(), ZCRect(110, 95, 200.f, 200.f));
    EXPECT_EQ(C->GetWindowRect(), ZCRect(120, 105, 50.f, 50.f));
    // Offsets count from the press, not from the last move: 125,125 is 5 and 5 from 120,120, which
    // gives 105,105.
    EXPECT_EQ(C->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(125, 125)), 1);
    EXPECT_EQ(W->GetWindowRect().X, 105);
    EXPECT_EQ(W->GetWindowRect().Y, 105);
    // The release ends the drag and unlocks the cursor.
    EXPECT_EQ(C->WindowProc(WM_LBUTTONUP, 0, PackPoint(125, 125)), 1);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    EXPECT_TRUE(EventLog().empty());  // no script event on a drag
    // A window with no draggable ancestor does not take moves.
    ZCHWTestWnd* Plain = Top("Plain");
    // The move is answered 0 because no drag is under way.
    EXPECT_EQ(Plain->WindowProc(WM_MOUSEMOVE, 0, PackPoint(1, 1)), 0);
}

TEST_F(FWndModelTest, DragOverAndDrop) {
    ZCHWTestWnd* A = Top("A");
    ZCHWTestWnd* B = Top("B");
    B->Script = MakeTestScript(TEXT("RecordScript"), "b");
    // A drag over A makes it the console's current dragging window, and the message answers 0.
    EXPECT_EQ(A->WindowProc(WM_Q5_DRAGOVER, 0, 0), 0);
    EXPECT_EQ(Console->m_pCurrentDraggingWnd, A);
    EventLog().clear();
    B->WindowProc(WM_Q5_DRAGOVER, 0, 0);  // A is told the drag left it
    EXPECT_EQ(Console->m_pCurrentDraggingWnd, B);
    static INT Item = 0;  // any non-null item object
    // The item pointer travels in wParam and the point in lParam; the single logged event names B
    // and the point 7,8.
    EXPECT_EQ(B->WindowProc(WM_Q5_DROP, (WPARAM)&Item, PackPoint(7, 8)), 0);
    EXPECT_EQ(B->WindowProc(WM_Q5_DROP, 0, PackPoint(7, 8)), 0);  // no item: no event
    EXPECT_EQ(EventLog(), std::vector<std::string>{"b:OnDropItem(B,/0,7,8)"});
}

// ---- Number strings -----------------------------------------------------------------------

TEST(WndNumberStrings, CommaGroupsAndColours) {
    struct Case {
        const char16_t* Digits;
        const char16_t* Comma;
        DWORD Color;
    } Cases[] = {
        {u"1", u"1", 0xFFDCDCDC},
        {u"123", u"123", 0xFFDCDCDC},
        {u"1234", u"1,234", 0xFFDCDCDC},
        {u"12345", u"12,345", 0xFF00FFFF},
        {u"123456", u"123,456", 0xFFFF80FF},
        {u"1234567", u"1,234,567", 0xFFFFFF00},
        {u"12345678", u"12,345,678", 0xFF00FF00},
        {u"123456789", u"123,456,789", 0xFF00FFFF},
    };
    // A comma goes before each group of three digits counted from the right, and the colour is
    // chosen from the commaed string; inputs of 1 to 4 digits share one colour.
    for (const Case& K : Cases) {
        TCHAR Out[32];
        appMemzero(Out, sizeof(Out));
        ZCWnd::MakeCommaNumberStr(Out, 32, K.Digits);
        EXPECT_EQ(appToUTF8(Out), appToUTF8(K.Comma));
        EXPECT_EQ(ZCWnd::GetNumberStrColor(Out), K.Color) << appToUTF8(K.Digits);
    }
    // A null or empty input writes nothing; a short buffer is never overrun.
    TCHAR Keep[4] = {'x', 'y', 0, 0};
    ZCWnd::MakeCommaNumberStr(Keep, 4, u"");
    ZCWnd::MakeCommaNumberStr(Keep, 4, nullptr);
    EXPECT_TRUE(FString(Keep).ExactEquals(FString(u"xy")));
    TCHAR Small[6] = {9, 9, 9, 9, 9, 9};
    // A size of 5 leaves room for four characters and a terminator, so the output is 1,23, and
    // Small[5], past that size, keeps its 9.
    ZCWnd::MakeCommaNumberStr(Small, 5, u"1234567");
    EXPECT_TRUE(FString(Small).ExactEquals(FString(u"1,23")));
    EXPECT_EQ(Small[5], 9);
    // A commaed four-digit string gets the same colour as 1,234 above.
    EXPECT_EQ(ZCWnd::GetNumberStrColor(u"9,999"), 0xFFDCDCDCu);
}

// ---- Texture lookup -----------------------------------------------------------------------

TEST_F(FWndModelTest, LoadTextureWithAndWithoutFallback) {
    // A null name gives null even when the fallback flag is 1.
    EXPECT_EQ(ZCObject::LoadTexture(nullptr, 1), nullptr);
    EXPECT_EQ(ZCObject::LoadTexture(TEXT("No.Such.Texture"), 0), nullptr);
    // With the flag at 1, a missing texture gives the native black texture instead.
    UTexture* Black = ZCObject::LoadTexture(TEXT("No.Such.Texture"), 1);
    ASSERT_TRUE(Black);
    EXPECT_STREQ(appToUTF8(Black->GetName()).c_str(), "BlackTexture");
    EXPECT_TRUE(Black->HasAnyFlags(RF_Native));
    // An existing texture is found without the fallback and is a different object from the black
    // one.
    UTexture* Disable = ZCObject::LoadTexture(TEXT("Default.Disable"), 0);
    ASSERT_TRUE(Disable);
    EXPECT_NE(Disable, Black);
}

TEST_F(FWndModelTest, WindowsCarryTheModuleFlagUntilDestroyed) {
    ZCHWTestWnd* W = new ZCHWTestWnd();
    EXPECT_TRUE(W->HasAnyFlags(RF_Native));
    // ConditionalDestroy clears RF_Native, and the test still frees W itself afterwards.
    W->ConditionalDestroy();
    EXPECT_FALSE(W->HasAnyFlags(RF_Native));
    delete W;
    // The class names lack the Z of the C++ type names: ZCWnd is registered as CWnd.
    EXPECT_STREQ(appToUTF8(ZCWnd::StaticClass()->GetName()).c_str(), "CWnd");
    EXPECT_STREQ(appToUTF8(ZCPositionInfo::StaticClass()->GetName()).c_str(), "CPositionInfo");
    EXPECT_TRUE(ZCWnd::StaticClass()->IsChildOf(ZCCmdTarget::StaticClass()));
}
