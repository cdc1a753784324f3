// The root window manager: registry and lists, hit search, focus clearing and the cursors.
#include "TestDispatchSupport.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"

namespace {

using FVirtualMainTest = FDispatchTest;

// ---- Registry ---------------------------------------------------------------------------

TEST_F(FVirtualMainTest, RegistryHoldsAtMost4000HandlesAndRefusesQuietlyBeyond) {
    ZCVirtualWndMain* R = Root();
    ZCWnd* Wnd = NewWnd<ZCWnd>();
    std::vector<ZCWndHandle*> Handles;
    for (INT i = 0; i < 3999; i++) Handles.push_back(R->RegisterVelpane(Wnd, 0, nullptr));
    EXPECT_EQ(R->GetRegisteredCount(), 3999u);
    ZCWndHandle* Last = R->RegisterVelpane(Wnd, 0, nullptr);
    ASSERT_NE(Last, nullptr);
    EXPECT_EQ(R->GetRegisteredCount(), 4000u);

    appClearLogHistory();
    EXPECT_EQ(R->RegisterVelpane(Wnd, 0x1000, nullptr), nullptr);
    EXPECT_EQ(R->GetRegisteredCount(), 4000u);
    EXPECT_EQ(R->GetRegistry().Num(), 4000);
    EXPECT_EQ(R->GetTopWindows().Num(), 4000);
    EXPECT_EQ(R->GetStuckableWindows().Num(), 0);  // the refused style changed nothing
    EXPECT_TRUE(appLogContains(TEXT("registry full")));

    // A freed place can be taken again.
    R->UnRegisterVelpane(Last);
    EXPECT_EQ(R->GetRegisteredCount(), 3999u);
    EXPECT_NE(R->RegisterVelpane(Wnd, 0, nullptr), nullptr);
    // The rest are freed with the root (the teardown deletes it): nothing leaks.
}

TEST_F(FVirtualMainTest, HandlesStillRegisteredAreFreedWithTheRoot) {
    ZCWnd* Wnd = NewWnd<ZCWnd>();
    ZCVirtualWndMain* Other = new ZCVirtualWndMain();
    Other->DestroyGDevice();
    const INT Made = GMalloc->GetOutstandingAllocations();
    const INT Records = ZCWndRef::GetRecordsInUse();
    for (INT i = 0; i < 3; i++) ASSERT_NE(Other->RegisterVelpane(Wnd, 0, nullptr), nullptr);
    EXPECT_EQ(ZCWndRef::GetRecordsInUse(), Records + 3);
    delete Other;
    // The three records go back to the store, and the root's own object is freed.
    EXPECT_EQ(ZCWndRef::GetRecordsInUse(), Records);
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Made - 1);
}

TEST_F(FVirtualMainTest, PartsThatAFullRegistryRefusesAreNotKept) {
    auto Alive = [](UClass* Class) {
        INT N = 0;
        for (INT i = 0; i < UObject::GetObjectCount(); i++)
            if (UObject* O = UObject::GetIndexedObject(i))
                if (O->IsA(Class)) N++;
        return N;
    };
    const INT Frames = Alive(ZCFrameCtrl::StaticClass()), Grips = Alive(ZCResizeFrame::StaticClass()),
              Icons = Alive(ZCIcon::StaticClass());
    ZCWnd* Filler = NewWnd<ZCWnd>();
    while (Root()->GetRegisteredCount() < 3999) ASSERT_NE(Root()->RegisterVelpane(Filler, 0, nullptr), nullptr);
    // The window takes the last place; its title bar, grip and icon find none.
    ZCWnd* Wnd = NewWnd<ZCWnd>();
    ASSERT_NE(AddTopWindow(Wnd, ZWS_SHOW | ZWS_FRAME | ZWS_RESIZEFRAME | ZWS_MINIMIZABLE, 0, 0, 100, 100), nullptr);
    EXPECT_EQ(Wnd->GetFrameCtrl(), nullptr);
    EXPECT_EQ(Wnd->GetResizeFrame(), nullptr);
    EXPECT_EQ(Wnd->GetIconWnd(), nullptr);
    EXPECT_EQ(Alive(ZCFrameCtrl::StaticClass()), Frames);
    EXPECT_EQ(Alive(ZCResizeFrame::StaticClass()), Grips);
    EXPECT_EQ(Alive(ZCIcon::StaticClass()), Icons);
}

// A window the full registry refuses is deleted, and the console forgets it first: one given
// to the saved-position and saved-size lists before its registration leaves neither list
// holding it, whether it was to be a child (AdoptChild) or a top-level window
// (AdoptTopWindow). At the registry's last place the window is taken and kept in the lists;
// with the registry full (the parent or a placeholder took the last place) it is the first
// one refused.
TEST_F(FVirtualMainTest, AWindowAFullRegistryRefusesIsForgottenByTheConsole) {
    const struct {
        const char* Why;
        UBOOL bChild, bPosition, bSize;
        INT Free;  // places left when the window registers
    } Cases[] = {
        {"a child saving its position, refused", 1, 1, 0, 0},
        {"a child saving its size, refused", 1, 0, 1, 0},
        {"a top-level window saving both, refused", 0, 1, 1, 0},
        {"a child saving both at the last place", 1, 1, 1, 1},
        {"a top-level window saving both at the last place", 0, 1, 1, 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        FillRegistry(C.Free + (C.bChild ? 1 : 0));
        ZCRouteLogWnd* Parent = C.bChild ? Top("Parent", ZWS_SHOW, 0, 0, 100, 100) : nullptr;
        if (C.bChild) {
            ASSERT_NE(Parent, nullptr);
        }
        ASSERT_EQ(Root()->GetRegisteredCount(), (DWORD)(VELPANE_MAX_HANDLES - C.Free));
        const INT Positions = Console->m_SavePositionWndList.Num(), Sizes = Console->m_SaveSizeWndList.Num();
        ZCWnd* Wnd = new ZCWnd();
        Wnd->SetSaveWnd(C.bPosition, C.bSize);
        ASSERT_EQ(Console->m_SavePositionWndList.Num(), Positions + C.bPosition);
        ASSERT_EQ(Console->m_SaveSizeWndList.Num(), Sizes + C.bSize);
        appClearLogHistory();
        ZCWnd* Adopted = C.bChild ? Parent->AdoptChild(Wnd, ZWS_SHOW) : Root()->AdoptTopWindow(Wnd, ZWS_SHOW);
        EXPECT_EQ(Adopted != nullptr, C.Free > 0);
        EXPECT_EQ(appLogContains(TEXT("registry full")) != 0, C.Free == 0);
        EXPECT_EQ(Console->m_SavePositionWndList.Num(), Positions + (Adopted ? C.bPosition : 0));
        EXPECT_EQ(Console->m_SaveSizeWndList.Num(), Sizes + (Adopted ? C.bSize : 0));
        // Laying the saved windows out reads only live ones.
        Console->ReArrangeSavedWnd();
        if (Adopted && Parent) Parent->UnRegisterChildWindow(Adopted->GetHandle());
        if (Adopted && !Parent) Root()->UnRegisterVelpane(Adopted->GetHandle());
        delete Adopted;
        if (Parent) Root()->UnRegisterVelpane(Parent->GetHandle());
        DrainRegistry();
    }
}

TEST_F(FVirtualMainTest, HandleRecordIsFilledAndChildrenStayOffTheTopLevelList) {
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* C = Child(T, "C", 0x2, 10, 10, 20, 20);
    ZCWndHandle* H = C->GetHandle();
    ASSERT_NE(H, nullptr);
    EXPECT_EQ(H->m_bValid, 1);
    EXPECT_EQ(H->m_pWnd, C);
    EXPECT_EQ(H->m_pRoot, Root());
    EXPECT_EQ(H->m_pParent, T->GetHandle());
    EXPECT_EQ(Root()->GetTopWindows().Num(), 1);
    EXPECT_EQ(Root()->GetTopWindows()(0), T->GetHandle());
    EXPECT_EQ(Root()->GetRegisteredCount(), 2u);
}

TEST_F(FVirtualMainTest, StuckableListFollowsTheStyleWithoutDuplicates) {
    ZCRouteLogWnd* T = Top("T", 0x1002, 0, 0, 100, 100);
    ZCWndHandle* H = T->GetHandle();
    EXPECT_EQ(Root()->GetStuckableWindows().Num(), 1);
    Root()->AddStuckableWindow(H);
    Root()->AddStuckableWindow(nullptr);
    EXPECT_EQ(Root()->GetStuckableWindows().Num(), 1);
    T->RemoveWindowStyle(0x1000);
    EXPECT_EQ(Root()->GetStuckableWindows().Num(), 0);
    Root()->AddCapturedWindow(H);
    Root()->AddCapturedWindow(H);
    EXPECT_EQ(Root()->GetCapturedWindows().Num(), 1);
    Root()->DeleteCapturedWindow(H);
    EXPECT_EQ(Root()->GetCapturedWindows().Num(), 0);
}

struct FListsAtDestroy {
    static inline INT OnTop = -1, OnCaptured = -1, OnStuckable = -1;
    static void Observe(ZCRouteLogWnd* Self, UINT Msg) {
        if (Msg != WM_DESTROY) return;
        ZCVirtualWndMain* R = Self->GetHandle()->m_pRoot;
        OnTop = R->GetTopWindows().ContainsItem(Self->GetHandle());
        OnCaptured = R->GetCapturedWindows().ContainsItem(Self->GetHandle());
        OnStuckable = R->GetStuckableWindows().ContainsItem(Self->GetHandle());
    }
};

TEST_F(FVirtualMainTest, UnregisterTakesTheHandleOffEveryListBeforeWmDestroy) {
    ZCRouteLogWnd* A = Top("A", 0x1002, 0, 0, 100, 100);
    ZCRouteLogWnd* B = Top("B", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* C = Child(B, "C", 0x2, 0, 0, 10, 10);
    Root()->AddCapturedWindow(A->GetHandle());
    A->OnMessage = &FListsAtDestroy::Observe;
    Root()->UnRegisterVelpane(A->GetHandle());
    EXPECT_EQ(FListsAtDestroy::OnTop, 0);
    EXPECT_EQ(FListsAtDestroy::OnCaptured, 0);
    EXPECT_EQ(FListsAtDestroy::OnStuckable, 0);
    EXPECT_EQ(Root()->GetRegisteredCount(), 2u);

    // A child's unregistration leaves the top-level list alone.
    B->UnRegisterChildWindow(C->GetHandle());
    ASSERT_EQ(Root()->GetTopWindows().Num(), 1);
    EXPECT_EQ(Root()->GetTopWindows()(0), B->GetHandle());
    EXPECT_EQ(Root()->GetRegisteredCount(), 1u);
}

TEST_F(FVirtualMainTest, UnregisteringAModalWindowTakesItOffTheModalStack) {
    ZCRouteLogWnd* A = Top("A", 0x2, 0, 0, 100, 100);
    Root()->PushModalWindow(A->GetHandle());
    Root()->UnRegisterVelpane(A->GetHandle());
    EXPECT_EQ(Root()->GetModalCount(), 0);
    // Dispatch afterwards reaches nothing freed.
    EXPECT_EQ(Click(WM_LBUTTONDOWN, 5, 5), 0);
}

TEST_F(FVirtualMainTest, PopModalRemovesEveryOccurrenceAndFocusesTheNewTop) {
    ZCRouteLogWnd* A = Top("A", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* B = Top("B", 0x2, 0, 0, 100, 100);
    Root()->PushModalWindow(A->GetHandle());
    Root()->PushModalWindow(B->GetHandle());
    Root()->PushModalWindow(A->GetHandle());
    Root()->PushModalWindow(nullptr);
    EXPECT_EQ(Root()->GetModalCount(), 3);
    Root()->PopModalWindow(A->GetHandle());
    ASSERT_EQ(Root()->GetModalCount(), 1);
    EXPECT_EQ(Root()->GetModalStack()(0), B->GetHandle());
    EXPECT_TRUE(B->HasFocus());
    B->KillFocus();
    Root()->PopModalWindow(B->GetHandle());
    EXPECT_EQ(Root()->GetModalCount(), 0);
    EXPECT_FALSE(A->HasFocus());
    EXPECT_FALSE(B->HasFocus());
    EXPECT_EQ(ZCWnd::GetFocusedHandle(), nullptr);
}

TEST_F(FVirtualMainTest, ClearFocusKillsTheFocusOfEveryRegisteredWindow) {
    ZCRouteLogWnd* A = Top("A", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* B = Child(A, "B", 0x2, 0, 0, 10, 10);
    A->m_bFocus = 1;
    B->SetFocus();
    ASSERT_TRUE(B->HasFocus());
    Root()->ClearFocus();
    EXPECT_FALSE(A->HasFocus());
    EXPECT_FALSE(B->HasFocus());
    EXPECT_EQ(ZCWnd::GetFocusedHandle(), nullptr);
}

// ---- Hit search -------------------------------------------------------------------------

TEST_F(FVirtualMainTest, HitSearchFindsTheFrontmostShownDescendant) {
    // T (0,0 200x200) with, front to back: P (style 0x4: its children only) holding G,
    // a hidden window H over the same place, and an ordinary window W.
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 200, 200);
    ZCRouteLogWnd* W = Child(T, "W", 0x2, 100, 100, 50, 50);
    ZCRouteLogWnd* H = Child(T, "H", 0x0, 100, 100, 50, 50);
    ZCRouteLogWnd* P = Child(T, "P", 0x6, 10, 10, 100, 100);
    ZCRouteLogWnd* G = Child(P, "G", 0x2, 10, 10, 20, 20);  // at (20, 20) on the screen
    (void)H;
    struct FCase {
        INT X, Y;
        ZCWnd* Expected;
    } Cases[] = {
        {25, 25, G},         // in G
        {60, 60, T},         // in P but not in G: P itself is no hit target
        {120, 120, W},       // the hidden H in front of W does not count
        {200, 200, T},       // edges belong to the rectangle
        {201, 50, nullptr},  // outside everything
    };
    for (const FCase& C : Cases) {
        ZCWndHandle* Found = Root()->FindVelpane(C.X, C.Y);
        EXPECT_EQ(Found ? Found->m_pWnd : nullptr, C.Expected) << C.X << "," << C.Y;
    }
    EXPECT_EQ(Root()->GetTopWindowAt(60, 60, P->GetHandle()), nullptr);
    EXPECT_EQ(Root()->GetTopWindowAt(25, 25, P->GetHandle()), G->GetHandle());
    // A hidden top-level window is not searched.
    T->RemoveWindowStyle(0x2);
    EXPECT_EQ(Root()->FindVelpane(25, 25), nullptr);
}

// A tree whose rectangles reach past the 32-bit range (their numbers came from outside, as
// an engine's screen rectangle): the bounds the search keeps are taken wide, so the windows
// are still found at the ends of the range.
TEST_F(FVirtualMainTest, HitSearchFindsWindowsThatReachPastTheRange) {
    const INT Max = 2147483647, Min = -2147483647 - 1;
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* C = Child(T, "C", 0x2, 0, 0, 10, 10);
    C->m_Rect = ZCRect(Max - 100, Max - 100, 200.f, 200.f);
    T->m_Rect = ZCRect(Min, Min, 100.f, 100.f);
    NoteWndLayoutChange();
    auto At = [&](INT X, INT Y) {
        ZCWndHandle* Found = Root()->FindVelpane(X, Y);
        return Found ? Found->m_pWnd : nullptr;
    };
    EXPECT_EQ(At(Max, Max), C);
    EXPECT_EQ(At(Min, Min), T);
    EXPECT_EQ(At(0, 0), nullptr);
}

// The search passes over a tree whose windows all lie away from the point; what it keeps of
// their rectangles must follow every way a window of the tree comes to lie elsewhere.
TEST_F(FVirtualMainTest, HitSearchFollowsWindowsOutsideTheirParentAsTheyMove) {
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* C = Child(T, "C", 0x2, 150, 150, 20, 20);  // outside its parent (at the screen's corner)
    auto At = [&](INT X, INT Y) {
        ZCWndHandle* Found = Root()->FindVelpane(X, Y);
        return Found ? Found->m_pWnd : nullptr;
    };
    EXPECT_EQ(At(160, 160), C);
    EXPECT_EQ(At(300, 300), nullptr);
    C->MoveWindowAbs(290, 290);
    EXPECT_EQ(At(300, 300), C);
    EXPECT_EQ(At(160, 160), nullptr);
    C->SetWindowSize(60.f, 60.f);
    EXPECT_EQ(At(345, 345), C);
    // A window added to the tree after a search, and one whose own child moves far out.
    ZCRouteLogWnd* D = Child(T, "D", 0x2, 400, 0, 10, 10);
    EXPECT_EQ(At(405, 5), D);
    ZCRouteLogWnd* E = Child(C, "E", 0x2, 5, 5, 5, 5);  // placed from its parent's corner: (295, 295)
    EXPECT_EQ(At(297, 297), E);
    E->MoveWindowAbs(500, 500);
    EXPECT_EQ(At(502, 502), E);
    EXPECT_EQ(At(297, 297), C);
}

TEST_F(FVirtualMainTest, IsTopWindowAtAsksWhatTheSearchFindsFirst) {
    ZCRouteLogWnd* Back = Top("Back", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* Front = Top("Front", 0x2, 50, 0, 100, 100);
    ZCRouteLogWnd* Inner = Child(Back, "Inner", 0x2, 10, 10, 20, 20);
    EXPECT_EQ(Root()->IsTopWindowAt(15, 15, Inner->GetHandle()), 1);
    EXPECT_EQ(Root()->IsTopWindowAt(15, 15, Back->GetHandle()), 0);   // its child is in the way
    EXPECT_EQ(Root()->IsTopWindowAt(70, 50, Front->GetHandle()), 1);  // Front covers Back there
    EXPECT_EQ(Root()->IsTopWindowAt(120, 50, Back->GetHandle()), 0);  // not in its rectangle
    EXPECT_EQ(Front->IsTopWindowAt(70, 50), 1);
}

TEST_F(FVirtualMainTest, ChildWindowAtIsTheDeepestShownHitTestableDescendant) {
    ZCRouteLogWnd* T = Top("T", 0x2, 0, 0, 200, 200);
    ZCRouteLogWnd* A = Child(T, "A", 0x2, 0, 0, 100, 100);
    ZCRouteLogWnd* A1 = Child(A, "A1", 0x2, 10, 10, 20, 20);
    ZCRouteLogWnd* N = Child(T, "N", 0xA, 0, 0, 200, 200);  // in front, but skipped by hit tests
    (void)N;
    EXPECT_EQ(Root()->GetChildWindowAt(T, 15, 15), A1->GetHandle());
    EXPECT_EQ(Root()->GetChildWindowAt(T, 50, 50), A->GetHandle());
    EXPECT_EQ(Root()->GetChildWindowAt(T, 150, 150), T->GetHandle());
}

TEST_F(FVirtualMainTest, InterfaceFocusNeedsAShownHitTestableWindowOfTheCurrentState) {
    ZCRouteLogWnd* L = GameLayer();
    ZCRouteLogWnd* A = Child(L, "A", 0x2, 10, 10, 50, 50);
    EXPECT_EQ(Root()->IsInterfaceFocused(20, 20), 1);
    EXPECT_EQ(Root()->IsInterfaceFocused(300, 300), 0);  // only the game layer, which has 0x8
    A->ExitState();
    EXPECT_EQ(Root()->IsInterfaceFocused(20, 20), 0);
    A->EnterState();
    L->ExitState();
    EXPECT_EQ(Root()->IsInterfaceFocused(20, 20), 0);
}

TEST_F(FVirtualMainTest, MousePositionIsTheViewportsTruncated) {
    View->MouseX = 12.9f;
    View->MouseY = -3.7f;
    INT X = 0, Y = 0;
    EXPECT_EQ(Root()->GetMousePosition(X, Y), 1);
    EXPECT_EQ(X, 12);
    EXPECT_EQ(Y, -3);
}

// ---- Cursors ----------------------------------------------------------------------------

// A DXT1 texture of W x H pixels: red everywhere except the blocks of the first four
// columns, which are fully transparent (or blue and opaque with bBlueLeft).
UTexture* MakeIconTexture(INT W, INT H, UBOOL bBlueLeft = 0, UBOOL bTransparentRight = 0) {
    UTexture* T = UTexture::CreateTransient(4, 4);
    T->Format = TEXF_DXT1;
    T->USize = W;
    T->VSize = H;
    T->Data.Empty();
    for (INT by = 0; by < (H + 3) / 4; by++)
        for (INT bx = 0; bx < (W + 3) / 4; bx++) {
            WORD C0 = 0xF800, C1 = 0x0000;
            DWORD Indices = 0;  // all colour 0
            const UBOOL bLeft = (bx == 0);
            if ((bLeft && !bBlueLeft) || (!bLeft && bTransparentRight)) {
                C0 = 0x0000;
                C1 = 0xFFFF;
                Indices = 0xFFFFFFFF;  // three-colour mode, index 3: transparent
            } else if (bLeft && bBlueLeft) {
                C0 = 0x001F;
            }
            const BYTE Block[8] = {(BYTE)(C0 & 0xFF), (BYTE)(C0 >> 8), (BYTE)(C1 & 0xFF), (BYTE)(C1 >> 8),
                                   (BYTE)Indices, (BYTE)(Indices >> 8), (BYTE)(Indices >> 16), (BYTE)(Indices >> 24)};
            for (BYTE B : Block) T->Data.AddItem(B);
        }
    T->Invalidate();
    return T;
}

TEST_F(FVirtualMainTest, CursorsLoadFromTheTableAndTheArrowComesLast) {
    ZCVirtualWndMain* R = Root();
    R->LoadCursors();
    const INT Ids[Q5CURSOR_Max] = {102, 101, 106, 107, 127, 130, 131, 32512};
    for (INT i = 0; i < Q5CURSOR_Max; i++) EXPECT_EQ(PlatformGetCursorId(R->GetCursorHandle(i)), Ids[i]) << i;
    EXPECT_EQ(PlatformGetCurrentCursorId(), 102);  // the normal cursor is made current at once
    EXPECT_EQ(R->GetCurrentCursorIndex(), 0);
}

TEST_F(FVirtualMainTest, SetQ5CursorCases) {
    ZCVirtualWndMain* R = Root();
    R->LoadCursors();
    R->SetQ5Cursor(2, nullptr, nullptr);
    EXPECT_EQ(PlatformGetCurrentCursorId(), 106);
    EXPECT_EQ(R->GetCurrentCursorIndex(), 2);
    R->SetQ5Cursor(7, nullptr, nullptr);  // 7 or more changes nothing
    R->SetQ5Cursor(-1, nullptr, nullptr);
    EXPECT_EQ(PlatformGetCurrentCursorId(), 106);
    EXPECT_EQ(R->GetCurrentCursorIndex(), 2);
    R->SetQ5Cursor(4, nullptr, nullptr);  // no texture: the loaded drag cursor
    EXPECT_EQ(PlatformGetCurrentCursorId(), 127);
    EXPECT_FALSE(R->IsDragCursorBuilt());

    GQ5UseColorCursor = 0;
    R->SetQ5Cursor(1, nullptr, nullptr);
    EXPECT_EQ(PlatformGetCurrentCursorId(), 32512);
    EXPECT_EQ(R->GetCurrentCursorIndex(), -1);
}

TEST_F(FVirtualMainTest, DragCursorIsBuiltOnceAndDestroyedWithTheCursors) {
    ZCVirtualWndMain* R = Root();
    R->LoadCursors();
    UTexture* Icon = MakeIconTexture(32, 32);
    R->SetQ5Cursor(4, Icon, nullptr);
    ASSERT_TRUE(R->IsDragCursorBuilt());
    HCURSOR First = R->GetDragCursor();
    EXPECT_EQ(GetCursor(), First);
    EXPECT_EQ(PlatformGetClassCursor(View->GetWindow()), First);
    R->SetQ5Cursor(4, Icon, nullptr);
    EXPECT_EQ(R->GetDragCursor(), First);
    EXPECT_EQ(PlatformGetGDIObjectCount(), 1);
    // Another cursor in between: the next drag builds a new one in place of the old.
    R->SetQ5Cursor(0, nullptr, nullptr);
    R->SetQ5Cursor(4, Icon, nullptr);
    EXPECT_NE(R->GetDragCursor(), First);
    EXPECT_EQ(PlatformGetGDIObjectCount(), 1);
    R->DestroyCursors();
    EXPECT_FALSE(R->IsDragCursorBuilt());
    EXPECT_EQ(R->GetDragCursor(), nullptr);
    EXPECT_EQ(PlatformGetGDIObjectCount(), 0);
}

TEST_F(FVirtualMainTest, DragCursorAt16BitsPacks565WithAWordAlignedMask) {
    PlatformSetDesktopBitsPerPixel(16);
    struct FCase {
        INT W, H, RowBytes;
    } Cases[] = {{32, 32, 4}, {24, 8, 4}, {8, 4, 2}};
    for (const FCase& C : Cases) {
        Root()->SetIconMoveCursor(MakeIconTexture(C.W, C.H), nullptr);
        FPlatformIconImage Image;
        ASSERT_TRUE(PlatformGetIconImage((HICON)Root()->GetDragCursor(), &Image)) << C.W;
        EXPECT_EQ(Image.BitsPixel, 16);
        EXPECT_EQ((INT)Image.Mask.size(), C.RowBytes * C.H) << C.W;
        // The first four pixels of a row are transparent: mask bits set, colour 0.
        EXPECT_EQ(Image.Mask[0], 0xF0) << C.W;
        EXPECT_EQ(Image.Mask[(size_t)C.RowBytes * (C.H - 1)], 0xF0) << C.W;
        EXPECT_EQ(Image.Color[0] | (Image.Color[1] << 8), 0);
        const size_t Red = 4 * 2;  // pixel 4 of row 0
        EXPECT_EQ(Image.Color[Red] | (Image.Color[Red + 1] << 8), 0xF800);
    }
    // A 32 x 32 icon has 4 mask bytes per row, 128 in all.
    Root()->SetIconMoveCursor(MakeIconTexture(32, 32), nullptr);
    FPlatformIconImage Image;
    ASSERT_TRUE(PlatformGetIconImage((HICON)Root()->GetDragCursor(), &Image));
    EXPECT_EQ(Image.Mask.size(), 128u);
}

TEST_F(FVirtualMainTest, DragCursorAt32BitsTakesThePixelsWithAnEmptyMask) {
    View->bFullscreen = 1;
    GColorBits = 32;
    PlatformSetDesktopBitsPerPixel(16);  // not read in full-screen mode
    Root()->SetIconMoveCursor(MakeIconTexture(32, 32), nullptr);
    FPlatformIconImage Image;
    ASSERT_TRUE(PlatformGetIconImage((HICON)Root()->GetDragCursor(), &Image));
    EXPECT_EQ(Image.BitsPixel, 32);
    EXPECT_EQ(Image.Color.size(), 32u * 32u * 4u);
    for (BYTE B : Image.Mask) ASSERT_EQ(B, 0);
}

TEST_F(FVirtualMainTest, DragCursorWithOverlayIsACursorWithTheOverlayOnTop) {
    UTexture* Icon = MakeIconTexture(16, 16, 0);
    UTexture* Overlay = MakeIconTexture(16, 16, 1, 1);  // blue left column, the rest transparent
    Root()->SetIconMoveCursor(Icon, Overlay);
    FPlatformIconImage Image;
    ASSERT_TRUE(PlatformGetIconImage((HICON)Root()->GetDragCursor(), &Image));
    EXPECT_FALSE(Image.bIcon);
    EXPECT_EQ(Image.HotspotX, 0);
    EXPECT_EQ(Image.HotspotY, 0);
    ASSERT_EQ(Image.Pixels.size(), 256u);
    EXPECT_EQ(GetRValue(Image.Pixels[0]), 0);  // the overlay's blue
    EXPECT_GE(GetBValue(Image.Pixels[0]), 0xF8);
    EXPECT_GE(GetRValue(Image.Pixels[15]), 0xF8);  // the icon's red where the overlay is clear
    EXPECT_EQ(GetBValue(Image.Pixels[15]), 0);
    // The bitmaps and the memory DC were given back.
    EXPECT_EQ(PlatformGetGDIObjectCount(), 1);
}

TEST_F(FVirtualMainTest, DragCursorThatCannotBeBuiltKeepsThePreviousOne) {
    ZCVirtualWndMain* R = Root();
    R->SetIconMoveCursor(MakeIconTexture(32, 32), nullptr);
    HCURSOR Before = R->GetDragCursor();
    ASSERT_NE(Before, nullptr);
    // An uncompressed texture is not used.
    R->SetIconMoveCursor(UTexture::CreateTransient(32, 32, FColor(255, 0, 0, 255)), nullptr);
    EXPECT_EQ(R->GetDragCursor(), Before);
    // A colour depth with no icon form.
    PlatformSetDesktopBitsPerPixel(8);
    R->SetIconMoveCursor(MakeIconTexture(32, 32), nullptr);
    EXPECT_EQ(R->GetDragCursor(), Before);
    EXPECT_TRUE(R->IsDragCursorBuilt());
    EXPECT_EQ(GetCursor(), Before);
}

}  // namespace
