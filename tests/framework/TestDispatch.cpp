// Message dispatch through the root window manager: scripted message sequences against a
// small tree, with the receivers' log as the expected result.
#include "TestDispatchSupport.h"

namespace {

// The game layer (0,0 640x480, style 0x0A) holds two frame windows, A in front of B:
//   A  (10,10 200x200)   A1 (20,20 50x50)   A2 (110,110 50x50)
//   B (300,10 200x200)   B1 (310,20 50x50)
class FRouteTest : public FDispatchTest {
protected:
    void SetUp() override {
        FDispatchTest::SetUp();
        L = GameLayer();
        A = Child(L, "A", 0x2, 10, 10, 200, 200);
        B = Child(L, "B", 0x2, 300, 10, 200, 200);
        A1 = Child(A, "A1", 0x2, 10, 10, 50, 50);
        A2 = Child(A, "A2", 0x2, 100, 100, 50, 50);
        B1 = Child(B, "B1", 0x2, 10, 10, 50, 50);
        ClearLog();
    }
    std::string FocusName() const {
        ZCWnd* F = ZCWnd::GetFocusedWnd();
        ZCRouteLogWnd* W = F ? Cast<ZCRouteLogWnd>(F) : nullptr;
        return W ? W->Name : (F ? "?" : "");
    }
    // Back to a neutral state between the rows of a table.
    void Reset() {
        Root()->ClearFocus();
        Root()->ClearCapturedWindow();
        if (Root()->IsDoubleClickLatched()) Send(WM_RBUTTONUP);
        for (ZCRouteLogWnd* W : {L, A, B, A1, A2, B1}) W->m_bLButtonDown = 0;
        ClearLog();
    }

    ZCRouteLogWnd *L = nullptr, *A = nullptr, *B = nullptr, *A1 = nullptr, *A2 = nullptr, *B1 = nullptr;
};

struct FStep {
    UINT Msg;
    INT X, Y;
    WPARAM WParam;
};

struct FSequence {
    const char* What;
    std::vector<FStep> Steps;
    INT LastResult;
    const char* Log;
    const char* Focus;
};

TEST_F(FRouteTest, ScriptedSequencesReachTheExpectedWindows) {
    const FSequence Table[] = {
        {"a click focuses the deepest window under it", {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}}, 1, "A1:LDOWN", "A1"},
        {"a click beside the children lands on their frame", {{WM_LBUTTONDOWN, 150, 50, MK_LBUTTON}}, 1, "A:LDOWN", "A"},
        {"a click on the bare game layer drops the focus",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}, {WM_LBUTTONDOWN, 600, 400, MK_LBUTTON}}, 0, "A1:LDOWN", ""},
        {"a right click focuses too", {{WM_RBUTTONDOWN, 320, 30, MK_RBUTTON}, {WM_RBUTTONUP, 0, 0, 0}}, 0,
         "B1:RDOWN B1:RUP", "B1"},
        {"keys and characters go to the focused window",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}, {WM_KEYDOWN, 0, 0, 'A'}, {WM_CHAR, 0, 0, 'a'}, {WM_KEYUP, 0, 0, 'A'}},
         0, "A1:LDOWN A1:KEYDOWN A1:CHAR A1:KEYUP", "A1"},
        {"the Ctrl key alone is not routed",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}, {WM_KEYDOWN, 0, 0, 0x11}, {WM_CHAR, 0, 0, 0x11}}, 0, "A1:LDOWN", "A1"},
        {"a button-up whose button word is 0x11 still arrives",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}, {WM_LBUTTONUP, 500, 400, MK_LBUTTON | MK_MBUTTON}}, 0,
         "A1:LDOWN A1:LUP", "A1"},
        {"a right button-up whose button word is 0x11 still arrives",
         {{WM_RBUTTONDOWN, 320, 30, MK_RBUTTON}, {WM_RBUTTONUP, 320, 30, MK_LBUTTON | MK_MBUTTON}}, 0,
         "B1:RDOWN B1:RUP", "B1"},
        {"the wheel goes to the focused window, then up its parents",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}, {WM_MOUSEWHEEL, 320, 30, 0x00780000}}, 0,
         "A1:LDOWN A1:WHEEL A:WHEEL Console:WHEEL", "A1"},
        {"a double click goes through the focusing search; the button-down inside it is swallowed",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON},
          {WM_LBUTTONUP, 30, 30, 0},
          {WM_LBUTTONDBLCLK, 30, 30, MK_LBUTTON},
          {WM_LBUTTONDOWN, 30, 30, MK_LBUTTON},
          {WM_LBUTTONUP, 30, 30, 0},
          {WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}},
         1, "A1:LDOWN A1:LUP A1:LDBL A1:LUP A1:LDOWN", "A1"},
        {"a move goes to the window under the cursor only", {{WM_MOUSEMOVE, 30, 30, 0}}, 0, "A1:MOVE", ""},
        {"the game layer itself gets moves over its bare area", {{WM_MOUSEMOVE, 600, 400, 0}}, 0, "Console:MOVE", ""},
        {"with the left button held and no drag, a move is not delivered", {{WM_MOUSEMOVE, 30, 30, MK_LBUTTON}}, 0, "",
         ""},
        {"ids outside the admitted table reach nobody",
         {{WM_LBUTTONDOWN, 30, 30, MK_LBUTTON}, {WM_IME_CHAR, 0, 0, 'x'}, {WM_Q5_SOCKET1, 0, 0, 0}, {WM_SYSKEYDOWN, 0, 0, 'A'}},
         0, "A1:LDOWN", "A1"},
    };
    for (const FSequence& S : Table) {
        SCOPED_TRACE(S.What);
        Reset();
        INT Result = -1;
        for (const FStep& Step : S.Steps) Result = Click(Step.Msg, Step.X, Step.Y, Step.WParam);
        EXPECT_EQ(Result, S.LastResult);
        EXPECT_EQ(Log(), S.Log);
        EXPECT_EQ(FocusName(), S.Focus);
    }
}

TEST_F(FRouteTest, CursorOverInterfaceFollowsTheLastMove) {
    Click(WM_MOUSEMOVE, 30, 30);
    EXPECT_TRUE(Root()->IsCursorOverInterface());
    Click(WM_MOUSEMOVE, 600, 400);
    EXPECT_FALSE(Root()->IsCursorOverInterface());
}

TEST_F(FRouteTest, ModalWindowIsolatesInputButNotPainting) {
    Click(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
    Click(WM_LBUTTONUP, 30, 30);
    ASSERT_EQ(FocusName(), "A1");
    Root()->PushModalWindow(B->GetHandle());
    ClearLog();

    // Outside the modal window: taken (1), delivered nowhere, the focus stays.
    EXPECT_EQ(Click(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON), 1);
    EXPECT_EQ(Click(WM_MOUSEMOVE, 30, 30), 1);
    EXPECT_EQ(Click(WM_LBUTTONDOWN, 600, 400, MK_LBUTTON), 1);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(FocusName(), "A1");

    // Inside it: the click and then the keys.
    EXPECT_EQ(Click(WM_LBUTTONDOWN, 320, 30, MK_LBUTTON), 1);
    EXPECT_EQ(Click(WM_LBUTTONUP, 320, 30), 1);
    EXPECT_EQ(Send(WM_KEYDOWN, 'A'), 1);
    EXPECT_EQ(Log(), "B1:LDOWN B1:LUP B1:KEYDOWN");
    EXPECT_EQ(FocusName(), "B1");

    // Painting still reaches every window (the click brought B to the front).
    ClearLog();
    PaintTree();
    EXPECT_EQ(Log(), "Console:PAINT A:PAINT A2:PAINT A1:PAINT B:PAINT B1:PAINT");
}

TEST_F(FRouteTest, LanguageChangeDuringAModalWindowIsDeliveredAfterIt) {
    Root()->PushModalWindow(B->GetHandle());
    EXPECT_EQ(Send(WM_Q5_LANGCHANGE), 1);
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(Root()->IsLanguageChangePending());
    Root()->PopModalWindow(B->GetHandle());
    Send(WM_TIMER);
    EXPECT_FALSE(Root()->IsLanguageChangePending());
    EXPECT_EQ(Log(), "A1:LANG A2:LANG A:LANG B1:LANG B:LANG Console:LANG");
    // Without a modal window it goes at once, children before their parent.
    ClearLog();
    EXPECT_EQ(Send(WM_Q5_LANGCHANGE), 0);
    EXPECT_EQ(Log(), "A1:LANG A2:LANG A:LANG B1:LANG B:LANG Console:LANG");
}

TEST_F(FRouteTest, ALanguageChangeKeptBehindAModalWindowIsHeardOnceWhenAFreshOneFollows) {
    Root()->PushModalWindow(B->GetHandle());
    Send(WM_Q5_LANGCHANGE);
    Root()->PopModalWindow(B->GetHandle());
    ASSERT_TRUE(Root()->IsLanguageChangePending());
    ClearLog();
    EXPECT_EQ(Send(WM_Q5_LANGCHANGE, 0, 0), 0);
    EXPECT_EQ(Log(), "A1:LANG A2:LANG A:LANG B1:LANG B:LANG Console:LANG");
    EXPECT_FALSE(Root()->IsLanguageChangePending());
}

TEST_F(FRouteTest, PlayerControllerSuspendsMouseMovesAndPostPaint) {
    ULevel* Level = ConstructObject<ULevel>();
    APlayerController* Controller = Cast<APlayerController>(Level->SpawnActor(AYsmerePlayerController::StaticClass()));
    ASSERT_NE(Controller, nullptr);
    View->Actor = Controller;
    A->AddWindowStyle(ZWS_POSTPAINT);
    SetMouse(150, 50);
    auto PostPainted = [&] {
        ClearLog();
        PaintTree();
        std::string Post;
        for (const std::string& E : ZCRouteLogWnd::Log())
            if (E.size() > 10 && E.compare(E.size() - 10, 10, ":POSTPAINT") == 0) Post += (Post.empty() ? "" : " ") + E;
        return Post;
    };
    struct FCase {
        const char* What;
        BYTE Flags;
        const char* Moves;
        const char* PostPaint;
    } Cases[] = {
        {"no flag", 0, "A:MOVE", "A:POSTPAINT"},
        {"bit 0x2 suspends both", PCF_InterfaceMouseSuspended, "", ""},
        {"the other bits do not", (BYTE)~PCF_InterfaceMouseSuspended, "A:MOVE", "A:POSTPAINT"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Controller->ControllerFlags = C.Flags;
        ClearLog();
        EXPECT_EQ(Click(WM_MOUSEMOVE, 150, 50), 0);
        EXPECT_EQ(Log(), C.Moves);
        EXPECT_EQ(PostPainted(), C.PostPaint);
    }
    // Another kind of viewport actor has no such flag.
    Controller->ControllerFlags = PCF_InterfaceMouseSuspended;
    View->Actor = Level;
    ClearLog();
    Click(WM_MOUSEMOVE, 150, 50);
    EXPECT_EQ(Log(), "A:MOVE");
    View->Actor = nullptr;
    Level->ConditionalDestroy();
}

TEST_F(FRouteTest, LeftButtonUpBookkeepingByLatchAndModality) {
    alignas(8) static BYTE FakeItem[64];
    struct FCase {
        const char* What;
        UBOOL bModal, bLatched, bDragging;
        const char* Log;       // what the release reached
        UBOOL bStillLocked;    // the cursor lock after the release
        INT MoveAll;           // the move-all state after it (armed as 1 before)
    } Cases[] = {
        {"a release drops the dragged item and ends the whole-stack move", 0, 0, 1, "A1:DROP", 0, 2},
        {"a release without a drag unlocks", 0, 0, 0, "", 0, 2},
        {"the release of a double click drops nothing but ends the drag", 0, 1, 1, "", 0, 2},
        {"the release of a double click unlocks", 0, 1, 0, "", 0, 2},
        {"behind a modal window a release unlocks without a drop", 1, 0, 0, "", 0, 2},
        {"behind a modal window a running drag ends without a drop", 1, 0, 1, "", 0, 2},
        {"behind a modal window the release of a double click only clears the latch", 1, 1, 0, "", 1, 1},
        {"behind a modal window the release of a double click still ends a drag", 1, 1, 1, "", 0, 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Reset();
        if (C.bLatched) Click(WM_LBUTTONDBLCLK, 600, 400, MK_LBUTTON);  // on the bare game layer
        ASSERT_EQ(Root()->IsDoubleClickLatched(), C.bLatched);
        Console->LockCursor();
        Console->SetMoveAllItemState(1, nullptr);
        if (C.bDragging) Console->SetDragDropState(1, (ZCItem*)FakeItem, nullptr, B1);
        if (C.bModal) Root()->PushModalWindow(B->GetHandle());
        ClearLog();
        Click(WM_LBUTTONUP, 30, 30);
        EXPECT_EQ(Log(), C.Log);
        EXPECT_EQ(ZConsoleWnd::IsCursorLocked(), C.bStillLocked);
        EXPECT_EQ(Console->GetMoveAllItemState(), C.MoveAll);
        EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
        EXPECT_FALSE(Root()->IsDoubleClickLatched());
        if (C.bModal) Root()->PopModalWindow(B->GetHandle());
        // The latch is spent: the next press is delivered.
        ClearLog();
        Click(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
        Click(WM_LBUTTONUP, 30, 30);
        EXPECT_EQ(Log(), "A1:LDOWN A1:LUP");
        Console->SetMoveAllItemState(0, nullptr);
    }
}

TEST_F(FRouteTest, CapturedWindowGetsEveryMoveUntilTheNextButtonDown) {
    Click(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);  // the default handler captures
    ASSERT_EQ(Root()->GetCapturedWindows().Num(), 1);
    ClearLog();
    Click(WM_MOUSEMOVE, 600, 400);
    EXPECT_EQ(Log(), "A1:MOVE Console:MOVE");
    Click(WM_LBUTTONDOWN, 600, 400, MK_LBUTTON);
    EXPECT_EQ(Root()->GetCapturedWindows().Num(), 0);
}

TEST_F(FRouteTest, DragOverAndDropReachTheWindowUnderTheCursorThenTheDragEnds) {
    alignas(8) static BYTE FakeItem[64];
    ZCItem* Item = (ZCItem*)FakeItem;
    Console->SetDragDropState(1, Item, nullptr, B1);
    ASSERT_TRUE(ZConsoleWnd::IsCursorLocked());

    EXPECT_EQ(Click(WM_MOUSEMOVE, 30, 30, MK_LBUTTON), 0);
    EXPECT_EQ(Log(), "A1:DRAGOVER");
    EXPECT_EQ(A1->LastParams[WM_Q5_DRAGOVER].first, (WPARAM)Item);
    EXPECT_EQ(A1->LastParams[WM_Q5_DRAGOVER].second, (LPARAM)B1);

    ClearLog();
    Click(WM_LBUTTONUP, 30, 30);
    EXPECT_EQ(Log(), "A1:DROP");
    EXPECT_EQ(A1->LastParams[WM_Q5_DROP].first, (WPARAM)Item);
    EXPECT_EQ(A1->LastParams[WM_Q5_DROP].second, PackPoint(30, 30));
    ZCItem* Left = Item;
    EXPECT_EQ(Console->GetDragDropState(&Left, nullptr), 0);
    EXPECT_EQ(Left, nullptr);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
}

TEST_F(FDispatchTest, DropIsOfferedToEachTopLevelTreeAndEndsTheDragOnce) {
    // T1 covers the screen at the back (as the game layer does); T2 is in front of it.
    //   T1   (0,0 640x480)     T1a (10,10 50x50)     T1b (205,5 60x20), partly under T2
    //   T2 (200,0 100x100)     T2a (210,10 50x50)
    ZCRouteLogWnd* T1 = Top("T1", 0x2, 0, 0, 640, 480);
    Child(T1, "T1a", 0x2, 10, 10, 50, 50);
    Child(T1, "T1b", 0x2, 205, 5, 60, 20);
    ZCRouteLogWnd* T2 = Top("T2", 0x2, 200, 0, 100, 100);
    Child(T2, "T2a", 0x2, 10, 10, 50, 50);
    alignas(8) static BYTE FakeItem[64];
    // Each tree is offered the drop, front tree first, and in each tree the window under the
    // cursor takes it, even where a tree in front covers that window (unlike a hover).
    const struct {
        const char* What;
        INT X, Y;
        const char* Log;
    } Cases[] = {
        {"over the back window's bare area, under a child in front", 215, 40, "T2a:DROP T1:DROP"},
        {"over a child in each tree", 215, 15, "T2a:DROP T1b:DROP"},
        {"the front window's bare area over a child behind it", 207, 15, "T2:DROP T1b:DROP"},
        {"only the back tree under the cursor", 15, 15, "T1a:DROP"},
        {"the back window's bare area alone", 400, 15, "T1:DROP"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        Console->SetDragDropState(1, (ZCItem*)FakeItem, nullptr, nullptr);
        Console->SetMoveAllItemState(1, nullptr);
        ClearLog();
        Click(WM_LBUTTONUP, C.X, C.Y);
        EXPECT_EQ(Log(), C.Log);
        EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
        EXPECT_EQ(Console->GetMoveAllItemState(), 2);
    }
    // A hover over the same place reaches only the front window's child.
    ClearLog();
    Click(WM_MOUSEMOVE, 215, 15);
    EXPECT_EQ(Log(), "T2a:MOVE");
}

// A captured window's move handler hides the front window on the second of the calls one move
// makes to it (a captured window hears the move once per top-level window): the rest of that
// move must find the window behind, not what was in front when the move began.
struct FHideOnSecondMove {
    static inline ZCWnd* Front = nullptr;
    static inline INT Calls = 0;
    static void Observe(ZCRouteLogWnd*, UINT Msg) {
        if (Msg == WM_MOUSEMOVE && ++Calls == 2 && Front) Front->HideWindow();
    }
};

TEST_F(FDispatchTest, AWindowHiddenDuringAMoveNoLongerCoversTheRestOfIt) {
    //   Back  (0,0 200x200)    B (10,10 50x50)
    //   Front (0,0 100x100)    F (10,10 50x50), over B
    //   C     (300,300 10x10)  captured, in front of both
    ZCRouteLogWnd* Back = Top("Back", 0x2, 0, 0, 200, 200);
    Child(Back, "B", 0x2, 10, 10, 50, 50);
    ZCRouteLogWnd* Front = Top("Front", 0x2, 0, 0, 100, 100);
    Child(Front, "F", 0x2, 10, 10, 50, 50);
    ZCRouteLogWnd* C = Top("C", 0x2, 300, 300, 10, 10);
    Root()->AddCapturedWindow(C->GetHandle());
    FHideOnSecondMove::Front = Front;
    FHideOnSecondMove::Calls = 0;
    C->OnMessage = &FHideOnSecondMove::Observe;
    ClearLog();
    Click(WM_MOUSEMOVE, 30, 30);
    EXPECT_EQ(Log(), "C:MOVE C:MOVE C:MOVE B:MOVE");
    C->OnMessage = nullptr;
    Root()->ClearCapturedWindow();

    // Shown again, the front window covers B at the next move.
    Front->ShowWindow();
    ClearLog();
    Click(WM_MOUSEMOVE, 30, 31);
    EXPECT_EQ(Log(), "F:MOVE");
}

TEST_F(FRouteTest, ButtonUpOfADoubleClickDropsNothingButEndsTheDragAndUnlocks) {
    alignas(8) static BYTE FakeItem[64];
    Click(WM_LBUTTONDBLCLK, 30, 30, MK_LBUTTON);
    ASSERT_TRUE(Root()->IsDoubleClickLatched());
    Console->SetDragDropState(1, (ZCItem*)FakeItem, nullptr, nullptr);
    ClearLog();
    Click(WM_LBUTTONUP, 30, 30);
    EXPECT_EQ(Log(), "A1:LUP");  // to the focused window; no drop
    EXPECT_FALSE(Root()->IsDoubleClickLatched());
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
}

TEST_F(FRouteTest, ButtonUpBehindAModalWindowEndsTheDragWithoutADrop) {
    alignas(8) static BYTE FakeItem[64];
    Console->SetDragDropState(1, (ZCItem*)FakeItem, nullptr, nullptr);
    Root()->PushModalWindow(B->GetHandle());
    ClearLog();
    EXPECT_EQ(Click(WM_LBUTTONUP, 30, 30), 1);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
}

TEST_F(FRouteTest, RightClickOnNothingUnlocksAndRestoresTheNormalCursor) {
    Root()->LoadCursors();
    Root()->SetQ5Cursor(2, nullptr, nullptr);
    Console->LockCursor();
    EXPECT_EQ(Click(WM_RBUTTONDOWN, 600, 400, MK_RBUTTON), 0);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    EXPECT_EQ(PlatformGetCurrentCursorId(), 102);
    EXPECT_EQ(Root()->GetCurrentCursorIndex(), 0);
}

TEST_F(FRouteTest, SetCursorIsAnsweredInTheClientAreaWithColourCursors) {
    Root()->LoadCursors();
    Root()->SetQ5Cursor(3, nullptr, nullptr);
    SetCursor(nullptr);
    EXPECT_EQ(Send(WM_SETCURSOR, 0, MAKELPARAM(1, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(PlatformGetCurrentCursorId(), 107);
    EXPECT_EQ(Send(WM_SETCURSOR, 0, MAKELPARAM(2, WM_MOUSEMOVE)), 0);
    GQ5UseColorCursor = 0;
    EXPECT_EQ(Send(WM_SETCURSOR, 0, MAKELPARAM(1, WM_MOUSEMOVE)), 0);
}

TEST_F(FRouteTest, ImeMessagesGoThroughTheFocusedEditsManagerToItsLanguageObjects) {
    ZCRouteLogWnd* E = Child(A, "E", 0x2, 150, 10, 40, 20);  // (160, 20) on the screen
    ZCRouteLogWnd* M = Child(E, "M", 0x0, 0, 0, 1, 1);
    ZCRouteLogWnd* K1 = Child(M, "K1", 0x0, 0, 0, 1, 1);
    ZCRouteLogWnd* K2 = Child(M, "K2", 0x0, 0, 0, 1, 1);
    E->bIMEControl = 1;
    M->bIMEManager = 1;
    K2->Results[WM_IME_COMPOSITION] = 1;
    Click(WM_LBUTTONDOWN, 165, 25, MK_LBUTTON);
    ASSERT_EQ(FocusName(), "E");
    ClearLog();
    EXPECT_EQ(Send(WM_IME_COMPOSITION, 0, 7), 1);
    EXPECT_EQ(Log(), "K1:IMECOMP K2:IMECOMP");  // the edit itself does not get it
    EXPECT_EQ(K1->LastParams[WM_IME_COMPOSITION].second, 7);

    E->bEnglishOnly = 1;
    ClearLog();
    EXPECT_EQ(Send(WM_IME_NOTIFY, 5, 9), 0);
    EXPECT_EQ(K1->LastParams[WM_IME_NOTIFY].second, -1);

    // A window that takes no IME input receives the message itself.
    Click(WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
    ClearLog();
    Send(WM_IME_COMPOSITION, 0, 7);
    EXPECT_EQ(Log(), "A1:IMECOMP");
}

TEST_F(FRouteTest, CoordinatesFollowTheViewportMode) {
    PlatformSetWindowOrigin(View->GetWindow(), 100, 50);
    struct FCase {
        UBOOL bFullscreen;
        INT X, Y;
        INT CX, CY;  // CoordCompensate
        INT SX, SY;  // client to screen when full-screen
    } Cases[] = {
        {0, 130, 80, 30, 30, 130, 80},
        {0, 50, 20, -50, -30, 50, 20},
        {1, 30, 30, 30, 30, 130, 80},
        {1, -5, -7, -5, -7, 95, 43},
    };
    for (const FCase& C : Cases) {
        View->bFullscreen = C.bFullscreen;
        LPARAM Comp = Root()->CoordCompensate(PackPoint(C.X, C.Y));
        EXPECT_EQ(UnpackPointX(Comp), C.CX);
        EXPECT_EQ(UnpackPointY(Comp), C.CY);
        LPARAM Screen = Root()->ClientToScreenIfFullscreen(PackPoint(C.X, C.Y));
        EXPECT_EQ(UnpackPointX(Screen), C.SX);
        EXPECT_EQ(UnpackPointY(Screen), C.SY);
    }
    // Windowed, a click at a screen point lands on the window at its client point.
    View->bFullscreen = 0;
    ClearLog();
    Click(WM_LBUTTONDOWN, 130, 80, MK_LBUTTON);
    EXPECT_EQ(Log(), "A1:LDOWN");
    EXPECT_EQ(A1->LastParams[WM_LBUTTONDOWN].second, PackPoint(30, 30));
}

TEST_F(FDispatchTest, ClickRulesDecideWhereAClickLands) {
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 300, 300);
    ZCRouteLogWnd* P = Child(T, "P", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* Clip = Child(P, "Clip", 0x202, 80, 80, 50, 50);
    struct FCase {
        DWORD Style;
        INT X, Y;
        INT Lands;
    } Cases[] = {
        {0x2, 150, 150, 1},
        {0x0, 150, 150, 0},      // hidden
        {0xA, 150, 150, 0},      // skipped by hit tests
        {0x1A, 150, 150, 1},     // 0x10: anywhere in the rectangle, even with 0x8
        {0x8002, 150, 150, 1},   // 0x8000 without 0x8
        {0x800A, 150, 150, 0},   // 0x8000 with 0x8
        {0x2, 251, 150, 0},      // outside
    };
    ZCRouteLogWnd* W = Child(T, "W", 0x2, 100, 100, 150, 150);
    for (const FCase& C : Cases) {
        W->m_dwStyle = C.Style;
        EXPECT_EQ(Root()->IsFocusedWindow(W->GetHandle(), C.X, C.Y), C.Lands) << std::hex << C.Style;
    }
    // Clipped to the parent: the part outside the parent takes no click.
    EXPECT_EQ(Root()->IsFocusedWindow(Clip->GetHandle(), 90, 90), 1);
    EXPECT_EQ(Root()->IsFocusedWindow(Clip->GetHandle(), 120, 120), 0);
}

TEST_F(FDispatchTest, NoHitSelfWindowPassesClicksToItsChildrenOnly) {
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 300, 300);
    ZCRouteLogWnd* P = Child(T, "P", 0x6, 0, 0, 200, 200);
    Child(P, "C", 0x2, 10, 10, 20, 20);
    ClearLog();
    Click(WM_LBUTTONDOWN, 15, 15, MK_LBUTTON);
    EXPECT_EQ(Log(), "C:LDOWN");
    ClearLog();
    Click(WM_LBUTTONDOWN, 150, 150, MK_LBUTTON);
    EXPECT_EQ(Log(), "T:LDOWN");
}


// A screen of several top-level windows, as a HUD is built (no game layer under them): every
// window's children get the pointer's moves, and where windows overlap the one in front
// (registered later) covers the one behind.
//   W0   (0,0 200x200)     C0 (10,10 50x50)    D0 (150,100 40x40), under W1
//   W1 (120,0 200x200)     C1 (180,10 50x50)
//   W2 (400,250 200x200)   C2 (410,260 50x50)
//   P  (0,0 640x480)       style 0x6: in front of all, its own area lets the pointer through
TEST_F(FDispatchTest, EveryTopLevelWindowsChildrenGetTheMovesOverThem) {
    ZCRouteLogWnd* W0 = Top("W0", 0x2, 0, 0, 200, 200);
    Child(W0, "C0", 0x2, 10, 10, 50, 50);
    Child(W0, "D0", 0x2, 150, 100, 40, 40);
    ZCRouteLogWnd* W1 = Top("W1", 0x2, 120, 0, 200, 200);
    Child(W1, "C1", 0x2, 60, 10, 50, 50);
    ZCRouteLogWnd* W2 = Top("W2", 0x2, 400, 250, 200, 200);
    Child(W2, "C2", 0x2, 10, 10, 50, 50);
    Top("P", 0x6, 0, 0, 640, 480);
    struct FCase {
        const char* What;
        INT X, Y;
        const char* Log;
    } Cases[] = {
        {"a child of the back window", 30, 30, "C0:MOVE"},
        {"a child of the window in front, over the back window", 190, 30, "C1:MOVE"},
        {"a child of a window apart from the others", 420, 270, "C2:MOVE"},
        {"the front window's bare area hides the child behind it", 160, 110, "W1:MOVE"},
        {"the back window's bare area where nothing covers it", 30, 150, "W0:MOVE"},
        {"no window there", 630, 10, ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        ClearLog();
        Click(WM_MOUSEMOVE, C.X, C.Y);
        EXPECT_EQ(Log(), C.Log);
    }
    // The same answers from the windows' own test, asked by buttons and lists on a move.
    EXPECT_EQ(W2->IsTopWindowAt(405, 320), 1);
    EXPECT_EQ(W0->IsTopWindowAt(160, 110), 0);
    EXPECT_EQ(W1->IsTopWindowAt(160, 110), 1);
}

}  // namespace
