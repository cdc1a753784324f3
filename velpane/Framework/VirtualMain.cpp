// The root window manager: registry, hit search, cursors, message dispatch and the paint
// pass. See VirtualMain.h.
#include "VirtualMain.h"

#include <climits>

#include "WinGDI.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZOutsideNumbers.h"
#include "ZWnd.h"

namespace {

// The module's own resources: the cursor images are loaded from here.
HINSTANCE VelpaneResources() {
    static HINSTANCE__ Module;
    return &Module;
}

// Cursor resources in index order: 0 normal, 1-3, 4 item drag, 5-6. Each is one 32 x 32
// image with 8-bit colour; the hot spots are the resources' own.
struct FCursorResource {
    INT Id;
    INT HotX, HotY;
};
const FCursorResource GCursorTable[Q5CURSOR_Loaded] = {
    {102, 6, 5}, {101, 4, 0}, {106, 1, 1}, {107, 3, 2}, {127, 0, 0}, {130, 17, 15}, {131, 17, 15},
};

// The message ids the root admits; anything else reaches no window.
const UINT GAdmittedMessages[] = {
    WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
    WM_MOUSEMOVE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_PAINT, WM_INPUTLANGCHANGE,
    WM_IME_SETCONTEXT, WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION,
    WM_IME_COMPOSITIONFULL, WM_IME_NOTIFY, WM_IME_CONTROL, WM_CREATE, WM_DESTROY, WM_TIMER,
    WM_MOUSEWHEEL, WM_MOVE, WM_SYSKEYDOWN, WM_SETCURSOR, WM_Q5_POSTPAINT, WM_Q5_LANGCHANGE,
};
const INT GAdmittedMessageCount = ARRAY_COUNT(GAdmittedMessages);
static_assert(ARRAY_COUNT(GAdmittedMessages) == 28, "the admitted-id table holds 28 ids");

// The virtual-key code of Ctrl: a key or character message carrying it is not routed.
const WPARAM VK_CONTROL_CODE = 0x11;

UBOOL IsIMEMessage(UINT Msg) {
    switch (Msg) {
    case WM_INPUTLANGCHANGE:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_CONTROL:
    case WM_IME_COMPOSITIONFULL:
        return 1;
    default:
        return 0;
    }
}

// ---- What the root reads of the console window and the engine ----

// The in-game root window (ZCConsole): the game layer of the paint pass and the window
// whose own mouse moves do not count as "over the interface".
ZCWnd* ConsoleRootWnd() { return GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr; }

UViewport* ConsoleViewport() {
    return GConsoleServices ? GConsoleServices->GetMainViewport() : nullptr;
}

UBOOL IsFullscreen() {
    UViewport* V = ConsoleViewport();
    return V && V->IsFullscreen();
}

HWND RenderWindow() {
    UViewport* V = ConsoleViewport();
    return V ? V->GetWindow() : nullptr;
}

// The player controller's flag bit 0x2 suspends mouse-move routing and post-paint.
UBOOL IsPlayerControllerSuspended() {
    APlayerController* Controller =
        Cast<APlayerController>(GConsoleServices ? GConsoleServices->GetPlayerController() : nullptr);
    return Controller && Controller->IsInterfaceMouseSuspended();
}

// The dragged item and its source window (null item when nothing is dragged).
ZCItem* GetDraggedItem(ZCWnd** OutSrc) {
    ZCItem* Item = nullptr;
    ZCWnd* Src = nullptr;
    if (GConsoleServices) GConsoleServices->GetDragDropState(&Item, &Src);
    if (OutSrc) *OutSrc = Src;
    return Item;
}

// A left button-up ends a whole-stack move (state 1 becomes 2).
void EndMoveAllItemState() {
    if (GConsoleServices && GConsoleServices->GetMoveAllItemState() == 1) GConsoleServices->SetMoveAllItemState(2, nullptr);
}

UBOOL IsZCWnd(UObject* Obj) { return Obj && Obj->IsA(ZCWnd::StaticClass()); }

LPARAM RepackPoint(const POINT& P) {
    // Repacked as 16-bit words, then read back as sign-extended x and y.
    return PackPoint((INT)(SWORD)(P.x & 0xFFFF), (INT)(SWORD)(P.y & 0xFFFF));
}

}  // namespace

// ---- Construction -----------------------------------------------------------------------

ZCVirtualWndMain::ZCVirtualWndMain() {
    guard(ZCVirtualWndMain::ZCVirtualWndMain);
    // The device lives beside the root (same outer), so the object system never frees it
    // behind the root's back.
    m_pGDevice = new (GetOuter()) ZCGDevice();
    m_pGDevice->Initialize();
    m_nCurrentCursor = 0;
    m_bPostPaintDone = 0;
    m_bDoubleClick = 0;
    m_bDragCursorBuilt = 0;
    unguard;
}

ZCVirtualWndMain::~ZCVirtualWndMain() {
    ConditionalDestroy();
    // Handle records still registered are freed with the root, so nothing outlives it.
    if (m_nRegisteredCount > 0)
        GLog->Logf(TEXT("ZCVirtualWndMain: %d window handles still registered at shutdown; freed"), (INT)m_nRegisteredCount);
    CompactRegistry();
    for (ZCWndHandle* H : m_Registry) {
        ZCWndRef::EndRegistration(H);
        ZCWndRef::FreeRecord(H);
    }
    m_Registry.Empty();
    m_nRegistryHoles = 0;
    CopyTopWindowSnapshots();
    for (FTopWindowSnapshot* S = m_pTopSnapshots; S; S = S->m_pOlder) S->m_pRoot = nullptr;
    m_pTopSnapshots = nullptr;
    m_TopWindows.Empty();
    m_ModalStack.Empty();
    m_CapturedWindows.Empty();
    for (ZCWndHandle* H : m_StuckableWindows)
        if (H->m_pRoot == this) H->m_bStuckableListed = 0;
    m_StuckableWindows.Empty();
    if (m_bDragCursorBuilt) FreeDragCursor();
    if (m_pGDevice) DestroyGDevice();
}

void ZCVirtualWndMain::Destroy() {
    guard(ZCVirtualWndMain::Destroy);
    Super::Destroy();
    unguard;
}

// ---- Registry ---------------------------------------------------------------------------

ZCWndHandle* ZCVirtualWndMain::RegisterVelpane(ZCWnd* Wnd, INT Style, ZCWndHandle* Parent) {
    guard(ZCVirtualWndMain::RegisterVelpane);
    check(Wnd);
    if (m_nRegisteredCount >= (DWORD)VELPANE_MAX_HANDLES) {
        GWarn->Logf(TEXT("ZCVirtualWndMain: window registry full (%d handles); window \"%s\" not registered"),
                    (INT)VELPANE_MAX_HANDLES, *Wnd->GetWindowName());
        return nullptr;
    }
    ZCWndHandle* Handle = ZCWndRef::NewRecord();
    Handle->m_bValid = 1;
    Handle->m_pWnd = Wnd;
    Wnd->SetWindowStyle((DWORD)Style);
    Handle->m_pRoot = this;
    Handle->m_pParent = Parent;
    Handle->m_nRegistryIndex = m_Registry.Num();
    m_Registry.AddItem(Handle);
    ZCWndRef::BeginRegistration(Handle);
    NoteWndLayoutChange();
    m_nRegisteredCount++;
    if (Wnd->GetWindowStyle() & ZWS_STUCKABLE) AddStuckableWindow(Handle);
    if (!Parent) {
        CopyTopWindowSnapshots();
        m_TopWindows.AddItem(Handle);
    }
    return Handle;
    unguard;
}

ZCWnd* ZCVirtualWndMain::AdoptTopWindowObject(ZCWnd* Wnd, DWORD Style) {
    guard(ZCVirtualWndMain::AdoptTopWindowObject);
    if (!Wnd) return nullptr;
    ZCWndHandle* Handle = RegisterVelpane(Wnd, (INT)Style, nullptr);
    if (!Handle) {
        // Refused (logged by RegisterVelpane): nothing else would ever free the window.
        ZCWnd::DeleteUnregistered(Wnd);
        return nullptr;
    }
    Wnd->SetHandle(Handle);
    return Wnd;
    unguard;
}

// The root's own lists of handles lose this one. The captured list holds references, which
// read null by themselves; the ended ones are only swept out to keep the list short.
// References held anywhere else need no visit.
void ZCVirtualWndMain::RemoveFromLists(ZCWndHandle* Handle) {
    if (!Handle->m_pParent && m_TopWindows.FindItemIndex(Handle) != INDEX_NONE) {
        CopyTopWindowSnapshots();
        m_TopWindows.RemoveItem(Handle);
    }
    DeleteStuckableWindow(Handle);
    std::vector<ZCWndRef>& Captured = m_CapturedWindows.GetStd();
    Captured.erase(std::remove_if(Captured.begin(), Captured.end(), [](const ZCWndRef& R) { return !R; }), Captured.end());
    // A modal window normally pops itself before it goes; one that did not must not leave
    // a freed handle as the active modal window.
    if (m_ModalStack.RemoveItem(Handle) > 0)
        GLog->Logf(TEXT("ZCVirtualWndMain: window \"%s\" destroyed while modal; taken off the modal stack"),
                   Handle->m_pWnd ? *Handle->m_pWnd->GetWindowName() : TEXT(""));
}

void ZCVirtualWndMain::UnRegisterVelpane(ZCWndHandle* Handle) {
    guard(ZCVirtualWndMain::UnRegisterVelpane);
    if (!IsLiveHandle(Handle)) {
        GLog->Logf(TEXT("ZCVirtualWndMain::UnRegisterVelpane: not a registered handle; ignored"));
        return;
    }
    // The one place where a registration ends. From here on every reference to the window
    // (the focus, captures, the pressed candidate box, anchors, tab order, dialog owners,
    // snapshots taken by walks) reads null, so nothing the destruction sets off can reach the
    // window through one, and a second unregistration of it is refused above.
    ZCWndRef::EndRegistration(Handle);
    NoteWndLayoutChange();
    RemoveFromLists(Handle);
    ZCWnd* Wnd = Handle->m_pWnd;
    if (Wnd) Wnd->WindowProc(WM_DESTROY, 0, 0);
    // Whatever the destruction put back on a list goes again.
    RemoveFromLists(Handle);
    RemoveFromRegistry(Handle);
    // The window object outlives the record (its owner deletes it): it keeps no pointer to it.
    if (Wnd && Wnd->m_pHandle == Handle) Wnd->m_pHandle = nullptr;
    ZCWndRef::FreeRecord(Handle);
    unguard;
}

void ZCVirtualWndMain::RemoveFromRegistry(ZCWndHandle* Handle) {
    const INT Index = Handle->m_nRegistryIndex;
    if (Index < 0 || Index >= m_Registry.Num() || m_Registry(Index) != Handle) return;
    m_Registry(Index) = nullptr;
    m_nRegistryHoles++;
    m_nRegisteredCount--;
    if (m_nRegistryHoles * 2 > m_Registry.Num()) CompactRegistry();
}

void ZCVirtualWndMain::CompactRegistry() const {
    if (!m_nRegistryHoles) return;
    INT Kept = 0;
    for (INT i = 0; i < m_Registry.Num(); i++) {
        ZCWndHandle* H = m_Registry(i);
        if (!H) continue;
        H->m_nRegistryIndex = Kept;
        m_Registry(Kept++) = H;
    }
    m_Registry.GetStd().resize((size_t)Kept);
    m_nRegistryHoles = 0;
}

FTopWindowSnapshot::FTopWindowSnapshot(const ZCVirtualWndMain* Root) {
    if (!Root) return;
    // (The root keeps the walks begun on it so it can have them copy before it changes.)
    m_pRoot = const_cast<ZCVirtualWndMain*>(Root);
    m_nNum = Root->GetTopWindows().Num();
    m_pOlder = m_pRoot->m_pTopSnapshots;
    m_pRoot->m_pTopSnapshots = this;
}

FTopWindowSnapshot::~FTopWindowSnapshot() {
    // Walks end newest first (they are scoped).
    if (m_pRoot && m_pRoot->m_pTopSnapshots == this) m_pRoot->m_pTopSnapshots = m_pOlder;
}

void FTopWindowSnapshot::Copy() {
    m_Windows.Empty(m_nNum);
    for (ZCWndHandle* H : m_pRoot->GetTopWindows()) m_Windows.AddItem(ZCWndRef::OfListEntry(H));
    m_bCopied = 1;
}

INT FTopWindowSnapshot::FindBackFrom(INT From, const ZCWndHandle* Handle) const {
    if (!Handle || Handle->m_pParent) return -1;
    INT i = Min(From, m_nNum - 1);
    if (!m_bCopied && m_pRoot) {
        // Uncopied, an entry's handle is the list's own pointer.
        const TArray<ZCWndHandle*>& List = m_pRoot->GetTopWindows();
        while (i >= 0 && List(i) != Handle) i--;
        return i;
    }
    while (i >= 0 && GetHandle(i) != Handle) i--;
    return i;
}

void ZCVirtualWndMain::CopyTopWindowSnapshots() {
    // A walk copied at an earlier change was copied with every walk older than it.
    for (FTopWindowSnapshot* S = m_pTopSnapshots; S && !S->m_bCopied; S = S->m_pOlder) S->Copy();
}

ZCWndHandle* ZCVirtualWndMain::FindVelpane(INT X, INT Y) {
    guard(ZCVirtualWndMain::FindVelpane);
    return GetTopWindowAt(X, Y, nullptr);
    unguard;
}

void ZCVirtualWndMain::ClearFocus() {
    guard(ZCVirtualWndMain::ClearFocus);
    FWndRefRun Snapshot;
    for (ZCWndHandle* H : m_Registry)
        if (H) Snapshot.Add(ZCWndRef(H));
    for (INT i = 0; i < Snapshot.Num(); i++) {
        ZCWnd* Wnd = Snapshot(i).Get();
        if (Wnd && Wnd->HasFocus()) Wnd->KillFocus();
    }
    unguard;
}

INT ZCVirtualWndMain::AddTopWindow(ZCWndHandle* Handle) {
    guard(ZCVirtualWndMain::AddTopWindow);
    if (!Handle) return INDEX_NONE;
    Handle->m_pParent = nullptr;
    NoteWndLayoutChange();
    CopyTopWindowSnapshots();
    return m_TopWindows.AddItem(Handle);
    unguard;
}

void ZCVirtualWndMain::PushModalWindow(ZCWndHandle* Handle) {
    guard(ZCVirtualWndMain::PushModalWindow);
    if (Handle) m_ModalStack.AddItem(Handle);
    unguard;
}

void ZCVirtualWndMain::PopModalWindow(ZCWndHandle* Handle) {
    guard(ZCVirtualWndMain::PopModalWindow);
    if (!Handle) return;
    m_ModalStack.RemoveItem(Handle);
    if (m_ModalStack.Num() > 0) {
        ZCWndHandle* Top = m_ModalStack.Last();
        if (Top->m_pWnd) Top->m_pWnd->SetFocus();
    }
    unguard;
}

void ZCVirtualWndMain::AddCapturedWindow(ZCWndHandle* Handle) {
    // A handle that is not registered (any more) captures nothing.
    if (ZCWndRef Ref = ZCWndRef(Handle)) m_CapturedWindows.AddUniqueItem(Ref);
}

void ZCVirtualWndMain::DeleteCapturedWindow(ZCWndHandle* Handle) {
    if (ZCWndRef Ref = ZCWndRef(Handle)) m_CapturedWindows.RemoveItem(Ref);
}

TArray<ZCWndHandle*> ZCVirtualWndMain::GetCapturedWindows() const {
    TArray<ZCWndHandle*> Out;
    for (const ZCWndRef& Ref : m_CapturedWindows)
        if (ZCWndHandle* H = Ref.GetHandle()) Out.AddItem(H);
    return Out;
}

// A record made by this root says on itself whether it is on the list; another root's is
// looked for in the list.
void ZCVirtualWndMain::AddStuckableWindow(ZCWndHandle* Handle) {
    if (!Handle) return;
    if (Handle->m_pRoot != this) {
        m_StuckableWindows.AddUniqueItem(Handle);
        return;
    }
    if (Handle->m_bStuckableListed) return;
    m_StuckableWindows.AddItem(Handle);
    Handle->m_bStuckableListed = 1;
}

void ZCVirtualWndMain::DeleteStuckableWindow(ZCWndHandle* Handle) {
    if (!Handle || (Handle->m_pRoot == this && !Handle->m_bStuckableListed)) return;
    m_StuckableWindows.RemoveItem(Handle);
    if (Handle->m_pRoot == this) Handle->m_bStuckableListed = 0;
}

INT ZCVirtualWndMain::GetModalCount() { return m_ModalStack.Num(); }

void ZCVirtualWndMain::ClearCapturedWindow() { m_CapturedWindows.Empty(); }

// ---- Hit search -------------------------------------------------------------------------

ZCWndHandle* ZCVirtualWndMain::GetTopWindowAt(INT X, INT Y, ZCWndHandle* Start) {
    guard(ZCVirtualWndMain::GetTopWindowAt);
    if (!Start) {
        for (INT i = 0; i < m_TopWindows.Num(); i++) {
            ZCWndHandle* H = m_TopWindows(i);
            if (!H->m_pWnd || TreeMissesPoint(H, X, Y) || !H->m_pWnd->IsShowWindow()) continue;
            if (ZCWndHandle* Found = GetTopWindowAt(X, Y, H)) return Found;
        }
        return nullptr;
    }
    ZCWnd* Wnd = Start->m_pWnd;
    if (!Wnd) return nullptr;
    for (ZCWndChildNode* N = Wnd->GetChildHead(); N; N = N->Next) {
        ZCWnd* Child = N->Handle ? N->Handle->m_pWnd : nullptr;
        if (!Child) continue;
        // A child with no children of its own can only answer itself, and only inside its
        // rectangle (IsInclude answers within it): one that misses the point is passed over
        // before the show test, which walks up the parents. Most windows are such leaves.
        if (!Child->GetChildHead() &&
            !Child->ZCWnd::IsInRect(X, Y, Child->m_Rect.X, Child->m_Rect.Y, Child->m_Rect.Width, Child->m_Rect.Height))
            continue;
        // One with children is passed over likewise when the point lies outside its whole tree.
        if (Child->GetChildHead() && TreeMissesPoint(N->Handle, X, Y)) continue;
        UBOOL bCounts = IsZCWnd(Child) && Child->IsShowWindow();
        if (!bCounts && (Child->GetWindowStyle() & ZWS_MINIMIZABLE) && Child->GetIconWnd() &&
            Child->GetIconWnd()->IsShowWindow())
            bCounts = 1;
        if (!bCounts) continue;
        if (ZCWndHandle* Found = GetTopWindowAt(X, Y, N->Handle)) return Found;
    }
    if (Wnd->IsInclude(X, Y) && !(Wnd->GetWindowStyle() & ZWS_NOHITSELF)) return Start;
    return nullptr;
    unguard;
}

INT ZCVirtualWndMain::IsTopWindowAt(INT X, INT Y, ZCWndHandle* Handle) {
    guard(ZCVirtualWndMain::IsTopWindowAt);
    if (!Handle || !IsZCWnd(Handle->m_pWnd)) return 0;
    ZCWnd* Wnd = Handle->m_pWnd;
    ZCRect R = Wnd->GetWindowRect();
    if (!Wnd->IsInRect(X, Y, R.X, R.Y, R.Width, R.Height)) return 0;
    return MoveHitAt(X, Y) == Handle ? 1 : 0;
    unguard;
}

namespace {
// Takes the bounds of the tree under Handle, and on the way those of every handle in it.
void TakeTreeBounds(ZCWndHandle* Handle, DWORD Now, INT Depth) {
    const ZCRect& R = Handle->m_pWnd->m_Rect;
    // The same edges as ZCWnd::IsInRect, which every hit test comes down to, taken in 64 bits
    // and kept held to the 32-bit range: held there, an edge still leaves out no point (itself
    // a 32-bit number) that lies inside it.
    INT Left = R.X, Top = R.Y, Right = ZHoldToInt(appWndRightEdge(R.X, R.Width)),
        Bottom = ZHoldToInt(appWndBottomEdge(R.Y, R.Height));
    for (ZCWndChildNode* N = Depth < VELPANE_MAX_HANDLES ? Handle->m_pWnd->GetChildHead() : nullptr; N; N = N->Next) {
        ZCWndHandle* C = N->Handle;
        if (!C || !C->m_pWnd) continue;
        TakeTreeBounds(C, Now, Depth + 1);
        Left = Min(Left, C->m_nBoundsLeft);
        Top = Min(Top, C->m_nBoundsTop);
        Right = Max(Right, C->m_nBoundsRight);
        Bottom = Max(Bottom, C->m_nBoundsBottom);
    }
    Handle->m_nBoundsLeft = Left;
    Handle->m_nBoundsTop = Top;
    Handle->m_nBoundsRight = Right;
    Handle->m_nBoundsBottom = Bottom;
    Handle->m_nBoundsAt = Now;
}
}  // namespace

UBOOL ZCVirtualWndMain::TreeMissesPoint(ZCWndHandle* Tree, INT X, INT Y) {
    // A hit is a window whose own test holds the point, and every window's test lies inside
    // its rectangle (the trees narrow it further): outside every rectangle of the tree,
    // the search of the tree can only answer nothing.
    if (!Tree || !Tree->m_pWnd) return 0;
    const DWORD Now = GWndGeometryChanges + 1;
    if (Tree->m_nBoundsAt != Now) TakeTreeBounds(Tree, Now, 0);
    return X < Tree->m_nBoundsLeft || X > Tree->m_nBoundsRight || Y < Tree->m_nBoundsTop || Y > Tree->m_nBoundsBottom;
}

ZCWndHandle* ZCVirtualWndMain::FrontHitAt(INT X, INT Y) {
    // The top-level windows from the front (the end of the list, painted last) to the back:
    // the first one with a hit at the point covers everything behind it there and decides.
    // One without a hit (the point is outside it, or only on its own area while that is no
    // hit target) is passed over. Walking from the back instead, the first window met would
    // decide even where it does not hold the point, and no window but that one could ever
    // be under the pointer.
    for (INT i = m_TopWindows.Num() - 1; i >= 0; i--) {
        ZCWndHandle* Entry = m_TopWindows(i);
        if (!Entry->m_pWnd || TreeMissesPoint(Entry, X, Y) || !Entry->m_pWnd->IsShowWindow()) continue;
        if (ZCWndHandle* Found = GetTopWindowAt(X, Y, Entry)) return Found;
    }
    return nullptr;
}

ZCWndHandle* ZCVirtualWndMain::SearchMoveHitAt(INT X, INT Y) {
    if (!m_MoveHit.bOpen) return FrontHitAt(X, Y);
    m_MoveHit.Hit = FrontHitAt(X, Y);
    m_MoveHit.X = X;
    m_MoveHit.Y = Y;
    m_MoveHit.Changes = GWndLayoutChanges;
    m_MoveHit.bFresh = 1;
    return m_MoveHit.Hit;
}

// A move reaches, besides the captured windows (called apart), only the window at the point:
// the cursor test of every other window says no. So while the answer is known, a subtree
// that does not hold that window is passed over whole; walking it would call nothing.
UBOOL ZCVirtualWndMain::MoveMissesSubtree(ZCWndHandle* Handle, INT X, INT Y) {
    if (!m_MoveHit.bOpen) return 0;
    INT Depth = 0;
    for (ZCWndHandle* H = MoveHitAt(X, Y); H && Depth < VELPANE_MAX_HANDLES; H = H->m_pParent, Depth++)
        if (H == Handle) return 0;
    return 1;
}

ZCWndHandle* ZCVirtualWndMain::MoveTreeAt(INT X, INT Y) {
    ZCWndHandle* H = MoveHitAt(X, Y);
    // The same bound as MoveMissesSubtree's walk: a tree it would not find is no answer.
    for (INT Depth = 0; H && Depth < VELPANE_MAX_HANDLES; H = H->m_pParent, Depth++)
        if (!H->m_pParent) return H;
    return nullptr;
}

// Opens the kept answer for the dispatch of one mouse move.
struct FMoveWalkScope {
    ZCVirtualWndMain::FMoveHit& Hit;
    UBOOL bWasOpen;
    FMoveWalkScope(ZCVirtualWndMain::FMoveHit& InHit, UBOOL bOpen) : Hit(InHit), bWasOpen(InHit.bOpen) {
        Hit.bOpen = bOpen;
        Hit.bFresh = 0;
    }
    ~FMoveWalkScope() {
        Hit.bOpen = bWasOpen;
        Hit.bFresh = 0;
    }
};

ZCWndHandle* ZCVirtualWndMain::GetChildWindowAt(ZCWnd* Wnd, INT X, INT Y) {
    guard(ZCVirtualWndMain::GetChildWindowAt);
    if (!Wnd) return nullptr;
    for (ZCWndChildNode* N = Wnd->GetChildHead(); N; N = N->Next) {
        ZCWnd* Child = N->Handle ? N->Handle->m_pWnd : nullptr;
        if (!Child || (Child->GetWindowStyle() & ZWS_NOHIT)) continue;
        if (Child->IsShowWindow() && Child->HitTest(X, Y)) return GetChildWindowAt(Child, X, Y);
    }
    return Wnd->GetHandle();
    unguard;
}

INT ZCVirtualWndMain::IsInterfaceFocused(INT X, INT Y) {
    guard(ZCVirtualWndMain::IsInterfaceFocused);
    UBOOL bAnyInState = 0;
    for (ZCWndHandle* H : m_TopWindows)
        if (H->m_pWnd && H->m_pWnd->IsCurrentState()) {
            bAnyInState = 1;
            break;
        }
    if (!bAnyInState) return 0;
    for (ZCWndHandle* H : m_Registry) {
        if (!H) continue;
        ZCWnd* Wnd = H->m_pWnd;
        if (!H->m_bValid || !Wnd || !Wnd->IsCurrentState()) continue;
        if (Wnd->GetWindowStyle() & ZWS_NOHIT) continue;
        if (Wnd->IsShowWindow() && Wnd->HitTest(X, Y)) return 1;
    }
    return 0;
    unguard;
}

INT ZCVirtualWndMain::GetMousePosition(INT& X, INT& Y) {
    UViewport* V = ConsoleViewport();
    X = V ? (INT)V->MouseX : 0;
    Y = V ? (INT)V->MouseY : 0;
    return 1;
}

// ---- Device -----------------------------------------------------------------------------

void ZCVirtualWndMain::DestroyGDevice() {
    guard(ZCVirtualWndMain::DestroyGDevice);
    if (m_pGDevice) {
        ZCGDevice* Device = m_pGDevice;
        m_pGDevice = nullptr;
        delete Device;
    }
    unguard;
}

INT ZCVirtualWndMain::SetGDevice(UCanvas* Canvas) {
    guard(ZCVirtualWndMain::SetGDevice);
    if (m_pGDevice) m_pGDevice->SetCanvas(Canvas);
    return 1;
    unguard;
}

void ZCVirtualWndMain::ReleaseGDevice() {
    guard(ZCVirtualWndMain::ReleaseGDevice);
    if (m_pGDevice) m_pGDevice->ReleaseCanvas();
    unguard;
}

// ---- Cursors ----------------------------------------------------------------------------

void ZCVirtualWndMain::LoadCursors() {
    guard(ZCVirtualWndMain::LoadCursors);
    for (INT i = 0; i < Q5CURSOR_Loaded; i++) {
        INT Id = GCursorTable[i].Id;
        m_hCursors[i] = GUnicodeOS ? LoadCursorW(VelpaneResources(), MAKEINTRESOURCEW(Id))
                                   : LoadCursorA(VelpaneResources(), MAKEINTRESOURCEA(Id));
        if (i == Q5CURSOR_Normal) SetCursor(m_hCursors[i]);
    }
    m_hCursors[Q5CURSOR_Arrow] = LoadCursorW(nullptr, IDC_ARROW);
    unguard;
}

void ZCVirtualWndMain::DestroyCursors() {
    guard(ZCVirtualWndMain::DestroyCursors);
    for (INT i = 0; i < Q5CURSOR_Loaded; i++) {
        if (m_hCursors[i]) DestroyCursor(m_hCursors[i]);
        m_hCursors[i] = nullptr;
    }
    if (m_bDragCursorBuilt) FreeDragCursor();
    unguard;
}

HCURSOR ZCVirtualWndMain::GetCursorHandle(INT Index) const {
    return (Index >= 0 && Index < Q5CURSOR_Max) ? m_hCursors[Index] : nullptr;
}

void ZCVirtualWndMain::ShowCursorEntry(INT Index) {
    if (Index >= 0 && Index < Q5CURSOR_Max) SetCursor(m_hCursors[Index]);
}

void ZCVirtualWndMain::FreeDragCursor() {
    if (m_hDragCursor) DestroyIcon((HICON)m_hDragCursor);
    m_hDragCursor = nullptr;
    m_bDragCursorBuilt = 0;
}

void ZCVirtualWndMain::InstallDragCursor(HCURSOR Cursor) {
    if (m_bDragCursorBuilt) FreeDragCursor();
    m_hDragCursor = Cursor;
    m_bDragCursorBuilt = 1;
    if (HWND Wnd = RenderWindow()) SetClassLongPtrW(Wnd, GCL_HCURSOR, (LONG_PTR)Cursor);
    if (Cursor) SetCursor(Cursor);
}

void ZCVirtualWndMain::SetQ5Cursor(INT Index, UTexture* Texture, UTexture* Texture2) {
    guard(ZCVirtualWndMain::SetQ5Cursor);
    if (!GQ5UseColorCursor) {
        ShowCursorEntry(Q5CURSOR_Arrow);
        m_nCurrentCursor = -1;
        return;
    }
    if (Index == m_nCurrentCursor && Index == Q5CURSOR_ItemDrag) return;  // the drag cursor is not rebuilt
    if (Index >= Q5CURSOR_Arrow || Index < 0) return;
    if (Index == Q5CURSOR_ItemDrag && Texture)
        SetIconMoveCursor(Texture, Texture2);
    else
        ShowCursorEntry(Index);
    m_nCurrentCursor = Index;
    unguard;
}

void ZCVirtualWndMain::SetIconMoveCursor(UTexture* Texture, UTexture* Texture2) {
    guard(ZCVirtualWndMain::SetIconMoveCursor);
    auto IsCompressed = [](UTexture* T) { return T && (T->Format == TEXF_DXT1 || T->Format == TEXF_DXT5); };
    if (!IsCompressed(Texture)) return;
    TArray<BYTE> Pixels;
    if (!Texture->ConvertDXT(Pixels)) return;
    const INT W = Texture->USize, H = Texture->VSize;
    if (W <= 0 || H <= 0 || Pixels.Num() < W * H * 4) return;

    // The new cursor is built first: when nothing can be built the previous one stays.
    HCURSOR NewCursor = nullptr;
    TArray<BYTE> Overlay;
    INT OW = 0, OH = 0;
    if (IsCompressed(Texture2) && Texture2->ConvertDXT(Overlay)) {
        OW = Texture2->USize;
        OH = Texture2->VSize;
        if (Overlay.Num() < OW * OH * 4) OW = OH = 0;
    }
    if (Texture2 && OW > 0) {
        // A colour cursor from two desktop-compatible bitmaps: the overlay where it is not
        // transparent, else the item icon.
        HDC Desktop = GetDC(nullptr);
        HDC Mem = CreateCompatibleDC(Desktop);
        HBITMAP Color = CreateCompatibleBitmap(Desktop, W, H);
        HBITMAP Mask = CreateCompatibleBitmap(Desktop, W, H);
        if (Mem && Color && Mask) {
            HGDIOBJ Old = SelectObject(Mem, (HGDIOBJ)Color);
            for (INT y = 0; y < H; y++)
                for (INT x = 0; x < W; x++) {
                    const BYTE* P = &Pixels((y * W + x) * 4);
                    if (x < OW && y < OH && Overlay((y * OW + x) * 4 + 3) != 0) P = &Overlay((y * OW + x) * 4);
                    SetPixel(Mem, x, y, RGB(P[2], P[1], P[0]));
                }
            if (Old) SelectObject(Mem, Old);
            ICONINFO Info = {FALSE, 0, 0, Mask, Color};
            NewCursor = (HCURSOR)CreateIconIndirect(&Info);
        }
        if (Color) DeleteObject((HGDIOBJ)Color);
        if (Mask) DeleteObject((HGDIOBJ)Mask);
        if (Mem) DeleteDC(Mem);
        ReleaseDC(nullptr, Desktop);
    } else {
        INT Bits = GColorBits;
        UViewport* V = ConsoleViewport();
        if (!V || !V->IsFullscreen()) {
            HDC Desktop = GetDC(nullptr);
            Bits = GetDeviceCaps(Desktop, BITSPIXEL);
            ReleaseDC(nullptr, Desktop);
        }
        // Mask rows are padded to 16 bits, as icon bitmaps are laid out.
        const INT MaskRow = PlatformBitmapRowBytes(W, 1);
        TArray<BYTE> MaskBits;
        MaskBits.Add(MaskRow * H);
        if (Bits == 32) {
            NewCursor = (HCURSOR)CreateIcon(VelpaneResources(), W, H, 1, 32, MaskBits.GetData(), Pixels.GetData());
        } else if (Bits == 16) {
            const INT ColorRow = PlatformBitmapRowBytes(W, 16);
            TArray<BYTE> ColorBits;
            ColorBits.Add(ColorRow * H);
            for (INT y = 0; y < H; y++)
                for (INT x = 0; x < W; x++) {
                    const BYTE* P = &Pixels((y * W + x) * 4);
                    WORD C = 0;
                    if (P[3] == 0)
                        MaskBits(y * MaskRow + x / 8) |= (BYTE)(0x80 >> (x % 8));
                    else
                        C = (WORD)(((P[2] & 0xF8) << 8) | ((P[1] & 0xFC) << 3) | (P[0] >> 3));
                    ColorBits(y * ColorRow + x * 2) = (BYTE)(C & 0xFF);
                    ColorBits(y * ColorRow + x * 2 + 1) = (BYTE)(C >> 8);
                }
            NewCursor = (HCURSOR)CreateIcon(VelpaneResources(), W, H, 1, 16, MaskBits.GetData(), ColorBits.GetData());
        }
    }
    if (!NewCursor) {
        static UBOOL bWarned = 0;
        if (!bWarned) {
            bWarned = 1;
            GLog->Logf(TEXT("ZCVirtualWndMain: no item-drag cursor for this colour depth; the cursor stays"));
        }
        return;
    }
    InstallDragCursor(NewCursor);
    unguard;
}

// ---- Message dispatch -------------------------------------------------------------------

INT ZCVirtualWndMain::MessageFilter(UINT Msg) {
    for (INT i = 0; i < GAdmittedMessageCount; i++)
        if (GAdmittedMessages[i] == Msg) return 1;
    return 0;
}

LPARAM ZCVirtualWndMain::CoordCompensate(LPARAM LParam) {
    POINT P = {(LONG)UnpackPointX(LParam), (LONG)UnpackPointY(LParam)};
    if (!IsFullscreen()) ScreenToClient(RenderWindow(), &P);
    return RepackPoint(P);
}

LPARAM ZCVirtualWndMain::ClientToScreenIfFullscreen(LPARAM LParam) {
    POINT P = {(LONG)UnpackPointX(LParam), (LONG)UnpackPointY(LParam)};
    if (IsFullscreen()) ClientToScreen(RenderWindow(), &P);
    return RepackPoint(P);
}

// The candidate box and the button-down search.
//
// The input-method objects hang their candidate box below or above the edit control they
// serve, so the box usually lies outside the edit and outside the window around it: the
// search, which only enters windows the point lands on, would pass it by and hand the press
// to whatever lies under it, taking the focus from the edit and cancelling the composition.
// So while a press is searched, the shown box of the focused input control under the point is
// noted, and the windows that hold it are entered even where the point misses them. Windows
// searched before them (in front) keep the press they land on, as they cover the box on
// screen; the box itself takes the press without the focus (it never takes it), and the
// release that ends a left press it took goes to it too.

ZCWndHandle* ZCVirtualWndMain::CandidateBoxAt(INT X, INT Y) {
    ZCWndHandle* Focused = ZCWnd::GetFocusedHandle();
    if (!IsLiveHandle(Focused) || !Focused->m_pWnd || !Focused->m_pWnd->IsIMEControl()) return nullptr;
    // Focused input control > IME managers > language objects > their boxes.
    for (ZCWndChildNode* M = Focused->m_pWnd->GetChildHead(); M; M = M->Next) {
        ZCWnd* Manager = M->Handle ? M->Handle->m_pWnd : nullptr;
        if (!Manager || !Manager->IsIMEManager()) continue;
        for (ZCWndChildNode* L = Manager->GetChildHead(); L; L = L->Next) {
            ZCWnd* Language = L->Handle ? L->Handle->m_pWnd : nullptr;
            if (!Language) continue;
            for (ZCWndChildNode* B = Language->GetChildHead(); B; B = B->Next) {
                ZCWnd* Box = B->Handle ? B->Handle->m_pWnd : nullptr;
                if (Box && Box->IsCandidateBox() && Box->IsShowWindow() && Box->IsCurrentState() &&
                    Box->IsInclude(X, Y))
                    return B->Handle;
            }
        }
    }
    return nullptr;
}

UBOOL ZCVirtualWndMain::IsAncestorOf(const ZCWndHandle* Handle, const ZCWndHandle* Of) const {
    if (!Handle || !Of) return 0;
    // No chain is longer than the registry; the bound keeps a broken chain from looping.
    INT Steps = 0;
    for (const ZCWndHandle* P = Of->m_pParent; IsLiveHandle(P) && Steps < VELPANE_MAX_HANDLES; P = P->m_pParent) {
        if (P == Handle) return 1;
        Steps++;
    }
    return 0;
}

INT ZCVirtualWndMain::ReleaseToPressedBox(WPARAM WParam, LPARAM Point) {
    ZCWnd* Box = m_PressedBox.Get();
    m_PressedBox.Reset();
    if (!Box) return 0;
    Box->WindowProc(WM_LBUTTONUP, WParam, Point);
    return 1;
}

INT ZCVirtualWndMain::FocusSearchFrom(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM Point) {
    const INT X = UnpackPointX(Point), Y = UnpackPointY(Point);
    // A new left press forgets the box of the last one (its release may never have come).
    if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK) m_PressedBox.Reset();
    const ZCWndRef Saved = m_SearchedBox;
    m_SearchedBox = ZCWndRef(CandidateBoxAt(X, Y));
    INT Result = 0;
    if (Handle) {
        Result = SetFocusingWindow(Handle, X, Y, Msg, WParam, Point);
    } else {
        FTopWindowSnapshot Top(this);
        for (INT i = Top.Num() - 1; i >= 0 && !Result; i--) {
            ZCWnd* Wnd = Top.Get(i);
            if (!Wnd || !(Wnd->GetWindowStyle() & ZWS_SHOW)) continue;
            if (SetFocusingWindow(Top.GetHandle(i), X, Y, Msg, WParam, Point)) Result = 1;
        }
    }
    m_SearchedBox = Saved;
    return Result;
}

INT ZCVirtualWndMain::FocusSearch(UINT Msg, WPARAM WParam, LPARAM LParam) {
    return FocusSearchFrom(nullptr, Msg, WParam, LParam);
}

void ZCVirtualWndMain::DropFocus() {
    if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
}

INT ZCVirtualWndMain::FocusGroup(UINT Msg, WPARAM WParam, LPARAM LParam, UBOOL bCompensate) {
    // With no window focused anywhere, no window would be called.
    if (FWndFocusFlag::GetFlagged().empty()) return 0;
    if (bCompensate) LParam = CoordCompensate(LParam);
    FTopWindowSnapshot Top(this);
    for (INT i = Top.Num() - 1; i >= 0; i--) {
        ZCWnd* Wnd = Top.Get(i);
        if (!Wnd || !(Wnd->GetWindowStyle() & ZWS_SHOW)) continue;
        if (PassToFocusedWindow(Top.GetHandle(i), Msg, WParam, LParam)) return 1;
    }
    return 0;
}

// The end of a left button-up: the cursor lock ends, a whole-stack move ends, and a drag in
// progress ends — dropped on the windows under the cursor when bDeliverDrop.
void ZCVirtualWndMain::EndButtonUp(UBOOL bDeliverDrop, LPARAM LParam) {
    ZCObject::UnlockCursor();
    EndMoveAllItemState();
    ZCItem* Item = GetDraggedItem(nullptr);
    if (!Item) return;
    if (bDeliverDrop) {
        LPARAM Point = CoordCompensate(LParam);
        FTopWindowSnapshot Top(this);
        for (INT i = Top.Num() - 1; i >= 0; i--) {
            ZCWnd* Wnd = Top.Get(i);
            if (!Wnd || !Wnd->IsShowWindow()) continue;
            PassToCursorWindow(Top.GetHandle(i), WM_Q5_DROP, (WPARAM)Item, Point);
        }
    }
    if (GConsoleServices) GConsoleServices->SetDragDropState(0, nullptr, nullptr, nullptr);
}

void ZCVirtualWndMain::DeliverPendingLanguageChange() {
    if (!m_bLanguageChangePending || m_ModalStack.Num() > 0) return;
    m_bLanguageChangePending = 0;
    FTopWindowSnapshot Top(this);
    for (INT i = 0; i < Top.Num(); i++)
        if (ZCWndHandle* H = Top.GetHandle(i)) PassToAllChildWindow(H, WM_Q5_LANGCHANGE, m_LanguageChangeWParam, m_LanguageChangeLParam);
}

INT ZCVirtualWndMain::DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVirtualWndMain::DispatchWndMsg);
    if (!MessageFilter(Msg)) return 0;
    if (Msg != WM_PAINT && m_ModalStack.Num() > 0) {
        // A language change is kept until the modal window is gone, then delivered.
        if (Msg == WM_Q5_LANGCHANGE) {
            m_bLanguageChangePending = 1;
            m_LanguageChangeWParam = WParam;
            m_LanguageChangeLParam = LParam;
        }
        DispatchWndModalMsg(m_ModalStack.Last(), Msg, WParam, LParam);
        return 1;
    }
    // A fresh language change stands for the kept one: the windows hear one change, not two.
    if (Msg == WM_Q5_LANGCHANGE) m_bLanguageChangePending = 0;
    DeliverPendingLanguageChange();

    switch (Msg) {
    case WM_PAINT: {
        if (!m_pGDevice) return 0;
        ZCGDevice::FPaintPass Pass;
        FTopWindowSnapshot Top(this);
        for (INT i = 0; i < Top.Num(); i++) {
            ZCWnd* Wnd = Top.Get(i);
            if (!Wnd || !(Wnd->GetWindowStyle() & ZWS_SHOW)) continue;
            PaintWindow(Top.GetHandle(i), Wnd, LParam);
            if (ZCWndHandle* H = Top.GetHandle(i)) DrawChildWindow(H);
            if (ZCWndHandle* H = Top.GetHandle(i)) PostDrawChildWindow(H);
            m_bPostPaintDone = 0;
        }
        return 0;
    }
    case WM_SETCURSOR:
        if (GQ5UseColorCursor && LOWORD(LParam) == 1) {
            SetQ5Cursor(m_nCurrentCursor, nullptr, nullptr);
            return 1;
        }
        return 0;
    case WM_MOUSEMOVE: {
        if (IsPlayerControllerSuspended()) return 0;
        LPARAM Point = ClientToScreenIfFullscreen(LParam);
        FMoveWalkScope Walk(m_MoveHit, 1);
        FTopWindowSnapshot Top(this);
        const INT X = UnpackPointX(Point), Y = UnpackPointY(Point);
        for (INT i = Top.Num() - 1; i >= 0; i--) {
            // While no window is captured, a tree the move cannot reach calls nothing: only
            // the tree holding the window at the point is entered. The walk goes straight to
            // it, so a move costs the same however many windows stand in front; passing the
            // others over calls nothing, so nothing they could change is skipped. (After the
            // call the answer is asked again: a handler may have moved windows or captured.)
            if (m_CapturedWindows.Num() == 0) {
                i = Top.FindBackFrom(i, MoveTreeAt(X, Y));
                if (i < 0) break;
            }
            ZCWndHandle* H = Top.GetHandle(i);
            if (!H || (m_CapturedWindows.Num() == 0 && MoveMissesSubtree(H, X, Y))) continue;
            ZCWnd* Wnd = H->m_pWnd;
            if (!Wnd || !Wnd->IsShowWindow()) continue;
            PassToMouseMoveWindow(H, Msg, WParam, Point, 0);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (m_bDoubleClick) return 1;
        ClearCapturedWindow();
        if (FocusSearch(Msg, WParam, CoordCompensate(LParam))) return 1;
        DropFocus();
        return 0;
    case WM_RBUTTONDOWN:
        if (FocusSearch(Msg, WParam, CoordCompensate(LParam))) return 1;
        if (GQ5UseColorCursor) {
            ZCObject::UnlockCursor();
            ShowCursorEntry(Q5CURSOR_Normal);
            // The index follows what is shown, so the next drag cursor is built again.
            m_nCurrentCursor = Q5CURSOR_Normal;
        }
        DropFocus();
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        m_bDoubleClick = 1;
        if (FocusSearch(Msg, WParam, ClientToScreenIfFullscreen(LParam))) return 1;
        DropFocus();
        return 0;
    case WM_LBUTTONUP:
        if (m_bDoubleClick) {
            // The button-up of a double click delivers no drop, but never leaves the cursor
            // locked or a drag running.
            m_bDoubleClick = 0;
            EndButtonUp(0, LParam);
        } else {
            EndButtonUp(1, LParam);
        }
        if (ReleaseToPressedBox(WParam, CoordCompensate(LParam))) return 1;
        return FocusGroup(Msg, WParam, LParam, 1);
    case WM_RBUTTONUP:
        m_bDoubleClick = 0;
        return FocusGroup(Msg, WParam, LParam, 1);
    case WM_KEYDOWN:
    case WM_CHAR:
        // The Ctrl key alone is not routed. (Button-ups are never tested: their wParam is
        // a button-state word, and 0x11 there is a real release.)
        if (WParam == VK_CONTROL_CODE) return 0;
        return FocusGroup(Msg, WParam, LParam, 1);
    case WM_KEYUP:
    case WM_MOVE:
    case WM_MOUSEWHEEL:
        return FocusGroup(Msg, WParam, LParam, 1);
    case WM_Q5_LANGCHANGE: {
        FTopWindowSnapshot Top(this);
        for (INT i = 0; i < Top.Num(); i++)
            if (ZCWndHandle* H = Top.GetHandle(i)) PassToAllChildWindow(H, Msg, WParam, LParam);
        return 0;
    }
    default:
        if (IsIMEMessage(Msg)) return FocusGroup(Msg, WParam, LParam, 0);
        return 0;  // WM_CREATE, WM_DESTROY, WM_TIMER, WM_SYSKEYDOWN, post-paint
    }
    unguard;
}

INT ZCVirtualWndMain::DispatchWndModalMsg(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVirtualWndMain::DispatchWndModalMsg);
    if (Msg == WM_LBUTTONUP) {
        // The release is bookkept even when the modal window is hidden; no drop is
        // delivered behind a modal window, but a running drag ends.
        if (m_bDoubleClick) {
            m_bDoubleClick = 0;
        } else {
            ZCObject::UnlockCursor();
            EndMoveAllItemState();
        }
        if (GetDraggedItem(nullptr) && GConsoleServices) {
            ZCObject::UnlockCursor();
            GConsoleServices->SetDragDropState(0, nullptr, nullptr, nullptr);
        }
        // The candidate box that took the press gets its release, whatever became of the
        // modal window meanwhile.
        if (ReleaseToPressedBox(WParam, CoordCompensate(LParam))) return 1;
    }
    if (!IsLiveHandle(Handle) || !Handle->m_pWnd || !(Handle->m_pWnd->GetWindowStyle() & ZWS_SHOW)) return 0;

    if (IsIMEMessage(Msg)) return PassToFocusedWindow(Handle, Msg, WParam, LParam) ? 1 : 0;
    switch (Msg) {
    case WM_SETCURSOR:
        return (GQ5UseColorCursor && LOWORD(LParam) == 1) ? 1 : 0;
    case WM_MOVE:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return PassToFocusedWindow(Handle, Msg, WParam, LParam) ? 1 : 0;
    case WM_MOUSEMOVE: {
        FMoveWalkScope Walk(m_MoveHit, 1);
        PassToMouseMoveWindow(Handle, WM_MOUSEMOVE, WParam, ClientToScreenIfFullscreen(LParam), 0);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        return FocusSearchFrom(Handle, Msg, WParam, CoordCompensate(LParam)) ? 1 : 0;
    case WM_RBUTTONDOWN: {
        if (FocusSearchFrom(Handle, Msg, WParam, CoordCompensate(LParam))) return 1;
        if (GQ5UseColorCursor) {
            ZCObject::UnlockCursor();
            ShowCursorEntry(Q5CURSOR_Normal);
            m_nCurrentCursor = Q5CURSOR_Normal;
        }
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        return PassToFocusedWindow(Handle, Msg, WParam, CoordCompensate(LParam)) ? 1 : 0;
    default:
        return 0;
    }
    unguard;
}

namespace {
// The mark laid on the branches that lead to a focused window, and what it was laid for.
DWORD GFocusPathMark = 0;
DWORD GFocusMarkFlagChanges = 0;
DWORD GFocusMarkGeometryChanges = 0;
}  // namespace

UBOOL ZCVirtualWndMain::LeadsToFocus(const ZCWndHandle* Handle) {
    if (!GFocusPathMark || GFocusMarkFlagChanges != FWndFocusFlag::GetChanges() ||
        GFocusMarkGeometryChanges != GWndGeometryChanges) {
        // Laid again from each window whose flag is set up to its top-level window. Handle
        // records are never given back to the allocator, so a chain through an ended
        // registration is still safe to follow; the bound keeps a broken chain from looping.
        if (!++GFocusPathMark) GFocusPathMark = 1;
        for (ZCWnd* Wnd : FWndFocusFlag::GetFlagged()) {
            INT Depth = 0;
            for (ZCWndHandle* H = Wnd->GetHandle(); H && Depth < VELPANE_MAX_HANDLES; H = H->m_pParent, Depth++) {
                if (H->m_nFocusPathMark == GFocusPathMark) break;
                H->m_nFocusPathMark = GFocusPathMark;
            }
        }
        GFocusMarkFlagChanges = FWndFocusFlag::GetChanges();
        GFocusMarkGeometryChanges = GWndGeometryChanges;
    }
    return Handle && Handle->m_nFocusPathMark == GFocusPathMark;
}

INT ZCVirtualWndMain::PassToFocusedWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVirtualWndMain::PassToFocusedWindow);
    ZCWnd* Wnd = Handle ? Handle->m_pWnd : nullptr;
    if (!Wnd) return 0;
    if (!Wnd->HasFocus()) {
        // Only a window that has the focus is called: a branch without one (nearly every
        // branch) is passed over whole. The question is asked again for each branch, so a
        // focus that a called window moved is followed as the full walk would follow it.
        if (!LeadsToFocus(Handle)) return 0;
        FChildSnapshot Children(Wnd);
        for (INT i = 0; i < Children.Num(); i++) {
            ZCWndHandle* C = Children.GetHandle(i);
            if (!C) continue;
            if (INT Result = PassToFocusedWindow(C, Msg, WParam, LParam)) return Result;
        }
        return 0;
    }
    if (Msg == WM_MOUSEWHEEL) {
        if (Wnd->WindowProc(Msg, WParam, LParam)) return 1;
        // Not used by the focused window: its ancestors are offered the wheel in turn.
        for (ZCWndHandle* P = Handle->m_pParent; IsLiveHandle(P); P = P->m_pParent) {
            if (!P->m_pWnd) continue;
            if (INT Result = P->m_pWnd->WindowProc(Msg, WParam, LParam)) return Result;
        }
        return 0;
    }
    if (IsIMEMessage(Msg)) {
        if (!Wnd->IsIMEControl()) return Wnd->WindowProc(Msg, WParam, LParam) ? 1 : 0;
        if (Msg == WM_IME_NOTIFY && Wnd->IsEnglishIMEOnly()) LParam = -1;
        // The window's IME managers hand the message to each of their language objects.
        INT bAny = 0;
        FChildSnapshot Managers(Wnd);
        for (INT m = 0; m < Managers.Num(); m++) {
            ZCWnd* Manager = Managers.Get(m);
            if (!Manager || !Manager->IsIMEManager()) continue;
            FChildSnapshot Languages(Manager);
            for (INT l = 0; l < Languages.Num(); l++)
                if (ZCWnd* Language = Languages.Get(l))
                    if (Language->WindowProc(Msg, WParam, LParam)) bAny = 1;
        }
        return bAny;
    }
    return Wnd->WindowProc(Msg, WParam, LParam) ? 1 : 0;
    unguard;
}

void ZCVirtualWndMain::PassToAllChildWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVirtualWndMain::PassToAllChildWindow);
    ZCWnd* Wnd = Handle ? Handle->m_pWnd : nullptr;
    if (!Wnd) return;
    FChildSnapshot Children(Wnd);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWndHandle* C = Children.GetHandle(i)) PassToAllChildWindow(C, Msg, WParam, LParam);
    if (IsLiveHandle(Handle)) Wnd->WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCVirtualWndMain::IsFocusedWindow(ZCWndHandle* Handle, INT X, INT Y) {
    guard(ZCVirtualWndMain::IsFocusedWindow);
    if (!Handle || !IsZCWnd(Handle->m_pWnd)) return 0;
    ZCWnd* Wnd = Handle->m_pWnd;
    const DWORD S = Wnd->GetWindowStyle();
    if (Handle->m_bValid && ((S & ZWS_CLICKALL) || (!(S & ZWS_NOHIT) && (S & ZWS_CLICKRECT))) && Wnd->IsShowWindow()) {
        ZCRect R = Wnd->GetWindowRect();
        if (Wnd->IsInRect(X, Y, R.X, R.Y, R.Width, R.Height)) return 1;
    } else if (Handle->m_bValid && (S & ZWS_CLIPHIT) && Wnd->IsShowWindow() && Wnd->HitTest(X, Y)) {
        if (ZCWnd* Parent = Wnd->GetParentWnd()) {
            ZCRect R = Parent->GetWindowRect();
            return Parent->IsInRect(X, Y, R.X, R.Y, R.Width, R.Height) ? 1 : 0;
        }
    }
    return (Wnd->HitTest(X, Y) && Wnd->IsShowWindow() && !(S & ZWS_NOHIT)) ? 1 : 0;
    unguard;
}

INT ZCVirtualWndMain::SetFocusingWindow(ZCWndHandle* Handle, INT X, INT Y, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVirtualWndMain::SetFocusingWindow);
    ZCWnd* Wnd = Handle ? Handle->m_pWnd : nullptr;
    if (!Wnd || !Wnd->IsCurrentState()) return 0;
    const DWORD S = Wnd->GetWindowStyle();
    const UBOOL bLands = IsFocusedWindow(Handle, X, Y);
    // A window holding the candidate box under the point is entered wherever the point is.
    const UBOOL bHoldsBox = IsAncestorOf(Handle, m_SearchedBox.GetHandle());
    if (!bLands && !bHoldsBox &&
        !(S & (ZWS_NOHITSELF | ZWS_NOHIT | ZWS_CLICKALL | ZWS_MINIMIZABLE | ZWS_CLICKRECT | ZWS_CLICKCHILD)))
        return 0;
    FChildSnapshot Children(Wnd);
    for (INT i = 0; i < Children.Num(); i++) {
        ZCWndHandle* C = Children.GetHandle(i);
        if (!C) continue;
        if (INT Result = SetFocusingWindow(C, X, Y, Msg, WParam, LParam)) return Result;
    }
    if (!bLands || (S & ZWS_NOHITSELF) || !IsLiveHandle(Handle)) return 0;
    if (m_SearchedBox.IsFor(Handle) && (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK)) m_PressedBox = m_SearchedBox;
    Wnd->SetFocus();
    INT Result = Wnd->WindowProc(Msg, WParam, LParam);
    if (Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN) return Result;
    return 1;
    unguard;
}

INT ZCVirtualWndMain::IsCursorOverWindow(ZCWndHandle* Handle, LPARAM LParam) {
    if (!Handle || !Handle->m_bValid || !Handle->m_pWnd || !Handle->m_pWnd->IsShowWindow()) return 0;
    return Handle->m_pWnd->IsTopWindowAt(UnpackPointX(LParam), UnpackPointY(LParam)) ? 1 : 0;
}

INT ZCVirtualWndMain::PassToMouseMoveWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam, INT Nested) {
    guard(ZCVirtualWndMain::PassToMouseMoveWindow);
    ZCWnd* Wnd = Handle ? Handle->m_pWnd : nullptr;
    if (!Wnd) return 0;
    if (!Nested) {
        // The captured windows as they are now: their handlers may capture or release. One or
        // two are captured at a time, and this runs once per top-level window of a move, so a
        // few are copied here and only more go to the shared buffer.
        const INT NumCaptured = m_CapturedWindows.Num();
        if (NumCaptured <= 4) {
            ZCWndRef Captured[4];
            for (INT i = 0; i < NumCaptured; i++) Captured[i] = m_CapturedWindows(i);
            for (INT i = 0; i < NumCaptured; i++)
                if (ZCWnd* CapturedWnd = Captured[i].Get()) CapturedWnd->WindowProc(Msg, WParam, LParam);
        } else {
            FWndRefRun Captured;
            for (const ZCWndRef& C : m_CapturedWindows) Captured.Add(C);
            for (INT i = 0; i < Captured.Num(); i++)
                if (ZCWnd* CapturedWnd = Captured(i).Get()) CapturedWnd->WindowProc(Msg, WParam, LParam);
        }
        if (!IsLiveHandle(Handle)) return 0;
    }
    if (MoveMissesSubtree(Handle, UnpackPointX(LParam), UnpackPointY(LParam))) return 0;
    const UBOOL bConsole = (Wnd == ConsoleRootWnd());
    FChildSnapshot Children(Wnd);
    for (INT i = 0; i < Children.Num(); i++) {
        ZCWndHandle* C = Children.GetHandle(i);
        if (!C) continue;
        INT Result = PassToMouseMoveWindow(C, Msg, WParam, LParam, 1);
        if (bConsole && Result) return 1;
    }
    if (!IsLiveHandle(Handle) || !IsCursorOverWindow(Handle, LParam)) return 0;
    if (WParam & MK_LBUTTON) {
        ZCWnd* Src = nullptr;
        ZCItem* Item = GetDraggedItem(&Src);
        if (!Item) return 0;
        return Wnd->WindowProc(WM_Q5_DRAGOVER, (WPARAM)Item, (LPARAM)Src) ? 1 : 0;
    }
    Wnd->WindowProc(Msg, WParam, LParam);
    if (bConsole) {
        m_bCursorOverInterface = 0;
        return 0;
    }
    m_bCursorOverInterface = 1;
    return 1;
    unguard;
}

// A drop is offered to each shown top-level tree in turn, front tree first (EndButtonUp), and
// in each tree to the window that tree's own hit search finds at the point — whether or not a
// tree in front covers the point there. So an item let go over a window in front is offered
// to the window under it in the tree behind as well, and each tree's window decides for
// itself. Hover is different: there the front-most window covers every one behind it.
INT ZCVirtualWndMain::PassToCursorWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVirtualWndMain::PassToCursorWindow);
    ZCWndHandle* Tree = Handle;
    for (INT Depth = 0; Tree && Tree->m_pParent && Depth < VELPANE_MAX_HANDLES; Depth++) Tree = Tree->m_pParent;
    return PassToCursorWindowIn(Tree, Handle, Msg, WParam, LParam);
    unguard;
}

INT ZCVirtualWndMain::PassToCursorWindowIn(ZCWndHandle* Tree, ZCWndHandle* Handle, UINT Msg, WPARAM WParam,
                                           LPARAM LParam) {
    ZCWnd* Wnd = Handle ? Handle->m_pWnd : nullptr;
    if (!Wnd) return 0;
    FChildSnapshot Children(Wnd);
    for (INT i = 0; i < Children.Num(); i++) {
        ZCWndHandle* C = Children.GetHandle(i);
        if (C && PassToCursorWindowIn(Tree, C, Msg, WParam, LParam)) return 1;
    }
    if (IsLiveHandle(Handle) && IsCursorOverWindowInTree(Tree, Handle, LParam)) return Wnd->WindowProc(Msg, WParam, LParam);
    return 0;
}

INT ZCVirtualWndMain::IsCursorOverWindowInTree(ZCWndHandle* Tree, ZCWndHandle* Handle, LPARAM LParam) {
    if (!IsLiveHandle(Tree) || !Handle->m_bValid || !IsZCWnd(Handle->m_pWnd) || !Handle->m_pWnd->IsShowWindow())
        return 0;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    ZCWnd* Wnd = Handle->m_pWnd;
    const ZCRect R = Wnd->GetWindowRect();
    if (!Wnd->IsInRect(X, Y, R.X, R.Y, R.Width, R.Height)) return 0;
    return GetTopWindowAt(X, Y, Tree) == Handle ? 1 : 0;
}

// ---- Painting ---------------------------------------------------------------------------

void ZCVirtualWndMain::DrawChildWindow(ZCWndHandle* Handle) {
    guard(ZCVirtualWndMain::DrawChildWindow);
    ZCWnd* Wnd = Handle ? Handle->m_pWnd : nullptr;
    if (!Wnd || !Wnd->IsCurrentState() || !m_pGDevice || !Wnd->GetChildHead()) return;
    const UBOOL bGameLayer = (Wnd == ConsoleRootWnd());
    FChildSnapshot Children(Wnd, FChildSnapshot::BackToFront);
    for (INT i = 0; i < Children.Num(); i++) {
        ZCWndHandle* C = Children.GetHandle(i);
        ZCWnd* Child = ZCWnd::HandleWnd(C);
        if (!Child) continue;
        if (!Child->IsCurrentState()) continue;
        const DWORD S = Child->GetWindowStyle();
        UBOOL bDrawn = (S & ZWS_SHOW) != 0;
        if (!bDrawn && (S & ZWS_MINIMIZABLE) && Child->GetIconWnd() && Child->GetIconWnd()->IsShowWindow()) bDrawn = 1;
        if (!bDrawn) continue;
        // Inactive windows of the game layer (every one but the front one) are drawn half
        // transparent, unless they opt out.
        const UBOOL bTransparent =
            bGameLayer && !Wnd->IsChildHead(C) && !(S & ZWS_NOTRANSPARENCY) && GIsTransparencyMode;
        if (bTransparent) m_pGDevice->SetTransparencyMode(1);
        m_pGDevice->SetAlpha(Child->GetAlpha());
        PaintWindow(C, Child, 0);
        // Most children are controls without children of their own: the walk under them
        // would draw nothing, so it is entered only for a child that has some (after its paint,
        // which may have added them).
        if (Children.GetHandle(i) && C->m_pWnd && C->m_pWnd->GetChildHead()) DrawChildWindow(C);
        if (!m_pGDevice) return;
        m_pGDevice->ReleaseBaseClip(C);
        m_pGDevice->SetAlpha(255);
        if (bTransparent) m_pGDevice->SetTransparencyMode(0);
    }
    unguard;
}

void ZCVirtualWndMain::PaintWindow(ZCWndHandle* Handle, ZCWnd* Wnd, LPARAM LParam) {
    // The device learns whose paint runs (it keeps what each window drew), and gets back the
    // window of a paint this one runs inside of, if any.
    ZCGDevice* Device = m_pGDevice;
    ZCWndHandle* Outer = Device->GetPaintingWindow();
    const INT OuterIndex = Device->GetPaintMeasureIndex();
    Device->SetPaintingWindow(Handle);
    Wnd->WindowProc(WM_PAINT, (WPARAM)Device, LParam);
    if (m_pGDevice == Device) Device->SetPaintingWindow(Outer, OuterIndex);
}

void ZCVirtualWndMain::PostDrawChildWindow(ZCWndHandle* Handle) {
    FPostDrawWalk Walk;
    ReadPostDrawWalk(Walk);
    PostDrawTree(Handle, Walk);
}

void ZCVirtualWndMain::ReadPostDrawWalk(FPostDrawWalk& Walk) {
    Walk.bSuspended = IsPlayerControllerSuspended();
    GetMousePosition(Walk.MX, Walk.MY);
}

// The walk calls no window until it sends the post-paint, so the controller's flag and the
// mouse position it reads stay as they were read at its start until then; they are read
// again after each send (the in-game root's post-paint does not end the walk).
void ZCVirtualWndMain::PostDrawTree(ZCWndHandle* Handle, FPostDrawWalk& Walk) {
    guard(ZCVirtualWndMain::PostDrawChildWindow);
    // Once a window of this pass has had the post-paint, the rest of the walk would only
    // check windows and send nothing: it ends here.
    if (m_bPostPaintDone) return;
    if (Walk.bSuspended || !Handle) return;
    // The post-paint goes only to a window whose rectangle holds the mouse (or on from it to
    // an ancestor): a subtree that lies wholly away from the mouse would be walked for nothing.
    if (TreeMissesPoint(Handle, Walk.MX, Walk.MY)) return;
    if (!IsZCWnd(Handle->m_pWnd)) return;
    ZCWnd* Wnd = Handle->m_pWnd;
    if (!Wnd->IsCurrentState()) return;
    FChildSnapshot Children(Wnd);
    for (INT i = 0; i < Children.Num() && !m_bPostPaintDone; i++)
        if (ZCWndHandle* C = Children.GetHandle(i)) PostDrawTree(C, Walk);
    if (m_bPostPaintDone || !IsLiveHandle(Handle)) return;
    const INT MX = Walk.MX, MY = Walk.MY;
    ZCRect R = Wnd->GetWindowRect();
    const DWORD S = Wnd->GetWindowStyle();
    if (!Handle->m_bValid || !Wnd->IsInRect(MX, MY, R.X, R.Y, R.Width, R.Height) || !Wnd->IsShowWindow() ||
        (S & ZWS_NOHITSELF))
        return;
    const DWORD Receiver = ZWS_SHOW | ZWS_POSTPAINT;
    if ((S & Receiver) == Receiver) {
        Wnd->WindowProc(WM_Q5_POSTPAINT, (WPARAM)m_pGDevice, 0);
    } else {
        for (ZCWnd* P = Wnd->GetParentWnd(); P; P = P->GetParentWnd())
            if ((P->GetWindowStyle() & Receiver) == Receiver) {
                P->WindowProc(WM_Q5_POSTPAINT, (WPARAM)m_pGDevice, 0);
                break;
            }
    }
    if (Wnd != ConsoleRootWnd()) m_bPostPaintDone = 1;
    ReadPostDrawWalk(Walk);
    unguard;
}
