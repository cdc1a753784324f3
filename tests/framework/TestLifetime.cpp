// Window lifetime: checked references that read null once their window is unregistered (and
// never name a later window at the same address), the focus and the captures held through
// them, and the walks over children and top-level windows whose handlers destroy, add or move
// windows on the way.
#include <algorithm>
#include <functional>

#include "TestDispatchSupport.h"

namespace {

class FLifetimeTest : public FDispatchTest {
protected:
    static std::string Names(const FChildSnapshot& S) {
        std::string Out;
        for (INT i = 0; i < S.Num(); i++) {
            ZCRouteLogWnd* W = Cast<ZCRouteLogWnd>(S.Get(i));
            Out += (Out.empty() ? "" : " ") + (W ? W->Name : std::string("-"));
        }
        return Out;
    }
    static std::string Names(const FTopWindowSnapshot& S) {
        std::string Out;
        for (INT i = 0; i < S.Num(); i++) {
            ZCRouteLogWnd* W = Cast<ZCRouteLogWnd>(S.Get(i));
            Out += (Out.empty() ? "" : " ") + (W ? W->Name : std::string("-"));
        }
        return Out;
    }
};

// What a window's WM_DESTROY handler sees of the references to it.
struct FSeenAtDestroy {
    static inline ZCWndRef Ref;
    static inline INT ReadsNull = -1, IsFor = -1;
    static void Observe(ZCRouteLogWnd* Self, UINT Msg) {
        if (Msg != WM_DESTROY) return;
        ReadsNull = Ref.Get() == nullptr;
        IsFor = Ref.IsFor(Self->GetHandle());
    }
};

// ---- Checked references -------------------------------------------------------------------

TEST_F(FLifetimeTest, ReferenceReadsNullFromTheStartOfTheUnregistration) {
    ZCRouteLogWnd* T = Top("T", ZWS_SHOW, 0, 0, 100, 100);
    ZCRouteLogWnd* C = Child(T, "C", ZWS_SHOW, 0, 0, 10, 10);
    FSeenAtDestroy::Ref = ZCWndRef(C->GetHandle());
    EXPECT_EQ(FSeenAtDestroy::Ref.Get(), C);
    EXPECT_EQ(ZCWndRef::To(C), FSeenAtDestroy::Ref);
    EXPECT_TRUE(ZCWndRef::To(nullptr).IsUnset());

    C->OnMessage = &FSeenAtDestroy::Observe;
    T->UnRegisterChildWindow(C->GetHandle());
    // The window's own destruction already finds it gone, and can still tell it was its own.
    EXPECT_EQ(FSeenAtDestroy::ReadsNull, 1);
    EXPECT_EQ(FSeenAtDestroy::IsFor, 1);
    EXPECT_EQ(FSeenAtDestroy::Ref.Get(), nullptr);
    EXPECT_FALSE(FSeenAtDestroy::Ref.IsUnset());
    EXPECT_EQ(C->GetHandle(), nullptr);  // the window keeps no pointer to the freed record
    EXPECT_EQ(ZCWndRef::To(C).Get(), nullptr);
    delete C;
    FSeenAtDestroy::Ref.Reset();
}

// The allocator hands a freed record's address to a later handle: a reference to the gone
// window (the tab order here) must not lead to the new one.
TEST_F(FLifetimeTest, ReferenceNeverNamesALaterWindowAtTheSameAddress) {
    ZCRouteLogWnd* T = Top("T", ZWS_SHOW, 0, 0, 300, 100);
    ZCRouteLogWnd* A = Child(T, "A", ZWS_SHOW, 0, 0, 50, 50);
    ZCRouteLogWnd* B = Child(T, "B", ZWS_SHOW, 100, 0, 50, 50);
    A->SetTabOrder(B->GetHandle(), nullptr);
    const ZCWndRef ToB(B->GetHandle());
    const ZCWndHandle* Gone = B->GetHandle();
    T->UnRegisterChildWindow(B->GetHandle());
    delete B;
    // Later windows, until one is given the freed address (the sanitizer build keeps freed
    // memory aside, so there none is).
    ZCRouteLogWnd* Later = nullptr;
    for (INT i = 0; i < 64 && !Later; i++) {
        ZCRouteLogWnd* W = Child(T, "Later", ZWS_SHOW, 200, 0, 50, 50);
        if (W->GetHandle() == Gone) Later = W;
    }
    EXPECT_EQ(ToB.Get(), nullptr);
    EXPECT_EQ(A->GetNextOrder(), nullptr);
    A->SetFocus();
    A->WindowProc(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), A) << "the tab order led to a later window";
    if (Later) {
        EXPECT_EQ(ZCWndRef(Later->GetHandle()).Get(), Later);
    }
}

// How a window with the focus or a capture goes, and who holds what at that moment.
struct FOnTheWayOut {
    enum EAct { None, FocusParent, CaptureParent };
    static inline EAct Act = None;
    // A window being destroyed with its parent hands the focus (or a capture) to that parent,
    // as a hidden focused window hands the focus on: the parent is being destroyed too.
    static void Observe(ZCRouteLogWnd* Self, UINT Msg) {
        if (Msg != WM_DESTROY) return;
        ZCWnd* Parent = Self->GetParentWnd();
        if (!Parent) return;
        if (Act == FocusParent) Parent->SetFocus();
        if (Act == CaptureParent) Parent->SetCapture();
    }
};

TEST_F(FLifetimeTest, FocusAndCaptureReadNullOnceTheirWindowIsGone) {
    enum EGoes { ChildAlone, WithItsTopWindow };
    struct Case {
        const char* What;
        UBOOL bFocus, bCapture;
        FOnTheWayOut::EAct Act;
        EGoes Goes;
    } Cases[] = {
        {"focused child unregistered by its parent", 1, 0, FOnTheWayOut::None, ChildAlone},
        {"focused child goes with its top-level window", 1, 0, FOnTheWayOut::None, WithItsTopWindow},
        {"a grandchild hands the focus to its dying parent", 0, 0, FOnTheWayOut::FocusParent, WithItsTopWindow},
        {"captured child unregistered by its parent", 0, 1, FOnTheWayOut::None, ChildAlone},
        {"captured child goes with its top-level window", 0, 1, FOnTheWayOut::None, WithItsTopWindow},
        {"a grandchild captures its dying parent", 0, 0, FOnTheWayOut::CaptureParent, WithItsTopWindow},
    };
    ZCRouteLogWnd* Other = Top("Other", ZWS_SHOW, 300, 0, 100, 100);
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.What);
        ZCRouteLogWnd* T = Top("T", ZWS_SHOW, 0, 0, 200, 200);
        ZCRouteLogWnd* C = Child(T, "C", ZWS_SHOW, 10, 10, 100, 100);
        ZCRouteLogWnd* G = Child(C, "G", ZWS_SHOW, 10, 10, 20, 20);
        Other->SetFocus();
        if (K.bFocus) C->SetFocus();
        if (K.bCapture) C->SetCapture();
        FOnTheWayOut::Act = K.Act;
        G->OnMessage = &FOnTheWayOut::Observe;
        if (K.Goes == ChildAlone) {
            T->UnRegisterChildWindow(C->GetHandle());
            delete C;
        } else {
            Root()->UnRegisterVelpane(T->GetHandle());
        }
        FOnTheWayOut::Act = FOnTheWayOut::None;
        if (K.bFocus || K.Act == FOnTheWayOut::FocusParent) EXPECT_EQ(ZCWnd::GetFocusedWnd(), nullptr);
        else EXPECT_EQ(ZCWnd::GetFocusedWnd(), Other);
        EXPECT_EQ(ZCWnd::GetFocusedHandle() != nullptr, ZCWnd::GetFocusedWnd() != nullptr);
        EXPECT_EQ(Root()->GetCapturedWindows().Num(), 0);
        // Input afterwards reaches only what is left.
        ClearLog();
        Click(WM_MOUSEMOVE, 20, 20);
        Send(WM_KEYDOWN, 'A');
        EXPECT_EQ(Log().find("C:"), std::string::npos) << Log();
        EXPECT_EQ(Log().find("G:"), std::string::npos) << Log();
        if (K.Goes == ChildAlone) Root()->UnRegisterVelpane(T->GetHandle());
    }
}

// ---- Walks --------------------------------------------------------------------------------

TEST_F(FLifetimeTest, ChildWalkSkipsWhatAHandlerDestroysOrMovesAndEndsWithItsWindow) {
    ZCRouteLogWnd* P = Top("P", ZWS_SHOW, 0, 0, 300, 300);
    ZCRouteLogWnd* Q = Top("Q", ZWS_SHOW, 300, 0, 100, 100);
    ZCRouteLogWnd* A = Child(P, "A", ZWS_SHOW, 0, 0, 10, 10);
    ZCRouteLogWnd* B = Child(P, "B", ZWS_SHOW, 20, 0, 10, 10);
    ZCRouteLogWnd* C = Child(P, "C", ZWS_SHOW, 40, 0, 10, 10);
    FChildSnapshot Walk(P);
    FChildSnapshot Backwards(P, FChildSnapshot::BackToFront);
    EXPECT_EQ(Names(Walk), "A B C");
    EXPECT_EQ(Names(Backwards), "C B A");

    // While A is visited: B is destroyed, C moves under Q (as a drawer does), D is added.
    P->UnRegisterChildWindow(B->GetHandle());
    delete B;
    P->RemoveChild(C->GetHandle());
    Q->AddChild(C->GetHandle());
    Child(P, "D", ZWS_SHOW, 60, 0, 10, 10);
    EXPECT_EQ(Names(Walk), "A - -");
    EXPECT_EQ(Walk.GetHandle(0), A->GetHandle());
    EXPECT_EQ(Walk.GetHandle(1), nullptr);
    EXPECT_EQ(Names(FChildSnapshot(P)), "A D");

    // The walked window itself goes: nothing of the snapshot is reached any more.
    FChildSnapshot OfQ(Q);
    EXPECT_EQ(Names(OfQ), "C");
    Root()->UnRegisterVelpane(Q->GetHandle());
    EXPECT_EQ(Names(OfQ), "-");
    // An unregistered window has no registered children to walk.
    EXPECT_EQ(FChildSnapshot(Q).Num(), 0);
}

// A child walk reads the window's own list until something changes a child list or a
// registration; then every walk in progress keeps what it began with, however the change
// came, and walks nested in one another each keep their own.
TEST_F(FLifetimeTest, ChildWalksInProgressKeepTheirListWhateverChangesIt) {
    struct FTree {
        ZCRouteLogWnd *P, *A, *B, *C;
    };
    const struct {
        const char* What;
        std::function<void(const FTree& T)> Change;
        const char* Forward;  // what the walks begun before the change read after it
        const char* Fresh;    // a walk begun after it
    } Cases[] = {
        {"the last child brought to the front", [](const FTree& T) { T.P->ForceSetHeadWindow(T.C->GetHandle()); },
         "A B C", "C A B"},
        {"the middle child raised", [](const FTree& T) { T.P->SetHeadWindow(T.B->GetHandle()); }, "A B C",
         "B A C"},
        {"a child added", [this](const FTree& T) { Child(T.P, "D", ZWS_SHOW, 0, 0, 5, 5); }, "A B C",
         "A B C D"},
        {"a child added in front", [this](const FTree& T) { Child(T.P, "D", ZWS_SHOW | ZWS_ALWAYSFRONT, 0, 0, 5, 5); },
         "A B C", "D A B C"},
        {"a child taken out and put back behind the others",
         [](const FTree& T) {
             T.P->RemoveChild(T.A->GetHandle());
             T.P->AddChild(T.A->GetHandle());
         },
         "A B C", "B C A"},
        // The freed record serves the next window, a child of the same window.
        {"a child unregistered and its record serving a new child",
         [this](const FTree& T) {
             ZCWndHandle* Old = T.B->GetHandle();
             Root()->UnRegisterVelpane(Old);
             ZCRouteLogWnd* D = Child(T.P, "D", ZWS_SHOW, 0, 0, 5, 5);
             ASSERT_EQ(D->GetHandle(), Old);  // the premise: the record was reused
         },
         "A - C", "A C D"},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.What);
        FTree T;
        T.P = Top("P", ZWS_SHOW, 0, 0, 300, 300);
        T.A = Child(T.P, "A", ZWS_SHOW, 0, 0, 10, 10);
        T.B = Child(T.P, "B", ZWS_SHOW, 20, 0, 10, 10);
        T.C = Child(T.P, "C", ZWS_SHOW, 40, 0, 10, 10);
        FChildSnapshot Outer(T.P);
        EXPECT_EQ(Names(Outer), "A B C");  // read once before the change
        {
            FChildSnapshot Inner(T.P, FChildSnapshot::BackToFront);
            EXPECT_EQ(Inner.Get(1), T.B);  // the inner walk has begun reading too
            K.Change(T);
            std::string Backward = K.Forward;
            std::reverse(Backward.begin(), Backward.end());
            EXPECT_EQ(Names(Inner), Backward);
            EXPECT_EQ(Names(Outer), K.Forward);
            {
                // Begun after the change, it reads the list as it is now, and keeps it through
                // a second change while the walks before it keep theirs.
                FChildSnapshot Later(T.P);
                EXPECT_EQ(Names(Later), K.Fresh);
                ZCRouteLogWnd* E = Child(T.P, "E", ZWS_SHOW, 0, 0, 5, 5);
                EXPECT_EQ(Names(Later), K.Fresh);
                EXPECT_EQ(Names(Inner), Backward);
                T.P->UnRegisterChildWindow(E->GetHandle());
            }
            EXPECT_EQ(Names(Inner), Backward);
        }
        EXPECT_EQ(Names(Outer), K.Forward);
        Root()->UnRegisterVelpane(T.P->GetHandle());
        EXPECT_EQ(Names(Outer), "- - -");
    }
}

// What a window's WM_DESTROY handler sees of a walk over it, begun before its unregistration.
struct FWalkAtDestroy {
    static inline const FChildSnapshot* Walk = nullptr;
    static inline INT Live = -1;
    static void Observe(ZCRouteLogWnd*, UINT Msg) {
        if (Msg != WM_DESTROY || !Walk) return;
        Live = 0;
        for (INT i = 0; i < Walk->Num(); i++) Live += Walk->Get(i) != nullptr;
    }
};

TEST_F(FLifetimeTest, AChildWalkReadsNothingFromTheMomentItsWindowsRegistrationEnds) {
    ZCRouteLogWnd* P = Top("P", ZWS_SHOW, 0, 0, 300, 300);
    Child(P, "A", ZWS_SHOW, 0, 0, 10, 10);
    Child(P, "B", ZWS_SHOW, 20, 0, 10, 10);
    FChildSnapshot Walk(P);
    EXPECT_EQ(Names(Walk), "A B");
    // Its children are still registered and on its list when its own destruction begins.
    FWalkAtDestroy::Walk = &Walk;
    P->OnMessage = &FWalkAtDestroy::Observe;
    Root()->UnRegisterVelpane(P->GetHandle());
    FWalkAtDestroy::Walk = nullptr;
    EXPECT_EQ(FWalkAtDestroy::Live, 0);
    EXPECT_EQ(Names(Walk), "- -");
}

TEST_F(FLifetimeTest, TopWindowWalkSkipsWhatIsGoneOrNoLongerTopLevel) {
    ZCRouteLogWnd* T1 = Top("T1", ZWS_SHOW, 0, 0, 100, 100);
    ZCRouteLogWnd* T2 = Top("T2", ZWS_SHOW, 0, 0, 100, 100);
    ZCRouteLogWnd* T3 = Top("T3", ZWS_SHOW, 0, 0, 100, 100);
    FTopWindowSnapshot Walk(Root());
    EXPECT_EQ(Names(Walk), "T1 T2 T3");
    Root()->UnRegisterVelpane(T2->GetHandle());
    Root()->RemoveTopWindow(T3->GetHandle());
    T1->AddChild(T3->GetHandle());
    Top("T4", ZWS_SHOW, 0, 0, 100, 100);
    EXPECT_EQ(Names(Walk), "T1 - -");
    EXPECT_EQ(Names(FTopWindowSnapshot(Root())), "T1 T4");
    // Back to the top level, where the fixture takes it down.
    T1->RemoveChild(T3->GetHandle());
    Root()->AddTopWindow(T3->GetHandle());
}

// A top-level walk reads the root's own list until the list changes; then every walk in
// progress, the inner and the outer one, keeps the list it began with.
TEST_F(FLifetimeTest, NestedTopWindowWalksKeepTheListTheyBeganWith) {
    ZCRouteLogWnd* T1 = Top("T1", ZWS_SHOW, 0, 0, 100, 100);
    Top("T2", ZWS_SHOW, 0, 0, 100, 100);
    FTopWindowSnapshot Outer(Root());
    {
        FTopWindowSnapshot Inner(Root());
        Top("T3", ZWS_SHOW, 0, 0, 100, 100);
        EXPECT_EQ(Names(Inner), "T1 T2");
        Root()->RemoveTopWindow(T1->GetHandle());
        Root()->AddTopWindow(T1->GetHandle());  // back, now in front of T3
        EXPECT_EQ(Names(Inner), "T1 T2");
    }
    EXPECT_EQ(Names(Outer), "T1 T2");
    EXPECT_EQ(Names(FTopWindowSnapshot(Root())), "T2 T3 T1");
}

// A handler destroys another top-level window (and with it its child) that the same pass
// would reach after it.
struct FKiller {
    static inline UINT Msg = 0;
    static inline ZCVirtualWndMain* Root = nullptr;
    static inline ZCWnd* Victim = nullptr;
    static void Observe(ZCRouteLogWnd* Self, UINT InMsg) {
        (void)Self;
        if (InMsg != Msg || !Victim) return;
        ZCWnd* Gone = Victim;
        Victim = nullptr;
        Root->UnRegisterVelpane(Gone->GetHandle());
    }
};

TEST_F(FLifetimeTest, DispatchPassesSurviveAHandlerThatDestroysWindowsOnTheWay) {
    struct Case {
        const char* What;
        UINT Msg;
        UBOOL bVictimInFront;  // the pass reaches it after the killer
        const char* Expected;
    } Cases[] = {
        {"paint pass, back to front", WM_PAINT, 1, "Killer:PAINT KillerChild:PAINT"},
        {"mouse move, front to back", WM_MOUSEMOVE, 0, "Killer:MOVE"},
        {"language change, back to front", WM_Q5_LANGCHANGE, 1, "KillerChild:LANG Killer:LANG"},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.What);
        ZCRouteLogWnd* Back = Top(K.bVictimInFront ? "Killer" : "Victim", ZWS_SHOW, 0, 0, 200, 200);
        ZCRouteLogWnd* Front = Top(K.bVictimInFront ? "Victim" : "Killer", ZWS_SHOW, 0, 0, 200, 200);
        ZCRouteLogWnd* Killer = K.bVictimInFront ? Back : Front;
        ZCRouteLogWnd* Victim = K.bVictimInFront ? Front : Back;
        Child(Killer, "KillerChild", ZWS_SHOW, 10, 10, 20, 20);
        Child(Victim, "VictimChild", ZWS_SHOW, 10, 10, 20, 20);
        FKiller::Msg = K.Msg;
        FKiller::Root = Root();
        FKiller::Victim = Victim;
        Killer->OnMessage = &FKiller::Observe;
        ClearLog();
        SetMouse(100, 100);
        if (K.Msg == WM_PAINT) PaintTree();
        else Send(K.Msg, 0, PackPoint(100, 100));
        EXPECT_EQ(FKiller::Victim, nullptr) << "the killer was not reached";
        EXPECT_EQ(Log().find("Victim"), std::string::npos) << Log();
        EXPECT_NE(Log().find(K.Expected), std::string::npos) << Log();
        Killer->OnMessage = nullptr;
        Root()->UnRegisterVelpane(Killer->GetHandle());
    }
}

// On the language change, K0 destroys its sibling K5 (which the walk reaches later) and runs a
// walk of its own over a window of many children: the walks in progress keep their
// references on one shared buffer, which that walk makes grow under the outer one.
struct FSiblingKiller {
    static inline ZCWnd* Parent = nullptr;
    static inline ZCWnd* Victim = nullptr;
    static inline ZCWnd* Crowd = nullptr;
    static inline ZCVirtualWndMain* Root = nullptr;
    static void Observe(ZCRouteLogWnd*, UINT Msg) {
        if (Msg != WM_Q5_LANGCHANGE || !Victim) return;
        ZCWnd* Gone = Victim;
        Victim = nullptr;
        Parent->UnRegisterChildWindow(Gone->GetHandle());
        delete Gone;
        Root->PassToAllChildWindow(Crowd->GetHandle(), WM_TIMER, 0, 0);
    }
};

TEST_F(FLifetimeTest, NestedWalksSkipTheSiblingAHandlerDestroysAndReachTheRest) {
    ZCRouteLogWnd* P = Top("P", ZWS_SHOW, 0, 0, 300, 300);
    std::vector<ZCRouteLogWnd*> Kids;
    for (INT i = 0; i < 10; i++) Kids.push_back(Child(P, ("K" + std::to_string(i)).c_str(), ZWS_SHOW, i * 20, 0, 10, 10));
    ZCRouteLogWnd* Crowd = Child(Kids[9], "Crowd", ZWS_SHOW, 0, 0, 10, 10);
    const INT CrowdSize = 600;
    for (INT i = 0; i < CrowdSize; i++) Child(Crowd, "Member", ZWS_SHOW, 0, 0, 1, 1);
    FSiblingKiller::Parent = P;
    FSiblingKiller::Victim = Kids[5];
    FSiblingKiller::Crowd = Crowd;
    FSiblingKiller::Root = Root();
    Kids[0]->OnMessage = &FSiblingKiller::Observe;
    ClearLog();
    Send(WM_Q5_LANGCHANGE);
    Kids[0]->OnMessage = nullptr;
    EXPECT_EQ(FSiblingKiller::Victim, nullptr) << "the handler was not reached";

    // The language change reached every window of P's tree but K5, in walk order (children
    // first, head first); the crowd heard the inner walk's message as well.
    std::string Lang;
    INT Members = 0, MemberTimers = 0;
    for (const std::string& E : ZCRouteLogWnd::Log()) {
        if (E == "Member:LANG") Members++;
        else if (E.rfind("Member:", 0) == 0) MemberTimers++;
        else if (E.size() > 5 && E.compare(E.size() - 5, 5, ":LANG") == 0) Lang += (Lang.empty() ? "" : " ") + E;
    }
    EXPECT_EQ(Lang, "K0:LANG K1:LANG K2:LANG K3:LANG K4:LANG K6:LANG K7:LANG K8:LANG Crowd:LANG K9:LANG P:LANG");
    EXPECT_EQ(Members, CrowdSize);
    EXPECT_EQ(MemberTimers, CrowdSize);
}

}  // namespace
