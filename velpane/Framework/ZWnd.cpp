// The window object model: ZCObject, ZCCmdTarget and ZCWnd's tree, registration, creation
// and destruction, message mapping, searches, key and mouse handlers. Geometry lives in
// ZWndGeometry.cpp, visibility/alpha/focus in ZWndFocus.cpp, sticking in ZWndStick.cpp.
#include "ZWnd.h"

#include <new>
#include <memory>
#include <vector>

#include "UIEvents.h"
#include "UIScript.h"
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZItem.h"
#include "ZTooltip.h"
#include "ZWndPrivate.h"
#include "Imm32.h"

ZCWndRef GFocusedWnd;
UBOOL GWndShiftDown = 0;

// Clears the focus only when it belongs to this handle. A null handle, or the handle of a window
// that does not hold the focus, leaves GFocusedWnd as it is, so a window giving up focus cannot
// take it from the window that holds it.
void ReleaseFocus(const ZCWndHandle* Handle) {
    if (Handle && GFocusedWnd.GetHandle() == Handle) GFocusedWnd.Reset();
}

namespace {
// The next id handed to a title bar made by OnCreate.
INT GFrameCtrlID = ZCTRLID_FIRSTFRAME;
// The last save id handed out by SetSaveWnd.
INT GSaveWndCounter = 0;
}  // namespace

// ---- ZCObject -----------------------------------------------------------------------------

ZCObject::ZCObject() { SetFlags(RF_Native); }

// Runs the object's destroy path if it has not already run, so a ZCObject deleted directly still
// passes through Destroy.
ZCObject::~ZCObject() { ConditionalDestroy(); }

void ZCObject::Destroy() {
    guard(ZCObject::Destroy);
    // RF_Native, set by the constructor, is cleared before the base destroy runs.
    ClearFlags(RF_Native);
    UObject::Destroy();
    unguard;
}

// A loaded object of that name is looked for first, and the package is loaded only on a miss. A
// null name returns null even when Fallback is set. An empty name skips both lookups and goes
// straight to the fallback.
UTexture* ZCObject::LoadTexture(const TCHAR* Name, UBOOL Fallback) {
    guard(ZCObject::LoadTexture);
    if (!Name) return nullptr;
    UTexture* Texture = nullptr;
    if (*Name) {
        Texture = (UTexture*)UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, Name);
        if (!Texture) Texture = (UTexture*)UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, Name, nullptr, LOAD_NoWarn);
    }
    // Without Fallback a miss returns null. With it, the black texture is found or loaded the same
    // two ways, and null comes back only if that fails as well.
    if (!Texture) {
        if (!Fallback) return nullptr;
        // The miss itself is only worth a debug trace; the black texture stands in. It is
        // looked up each time: a cached pointer would outlive a restart of the engine side.
        Texture = (UTexture*)UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, TEXT("Default.BlackTexture"));
        if (!Texture)
            Texture = (UTexture*)UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, TEXT("Default.BlackTexture"), nullptr, LOAD_NoWarn);
        if (!Texture) return nullptr;
    }
    Texture->SetFlags(RF_Native);
    return Texture;
    unguard;
}

// Needs the whole chain: services, main viewport, its actor and that actor's level. Any missing
// link returns null without spawning. The class is loaded as a subclass of AActor, and a name that
// does not load returns null.
AActor* ZCObject::SpawnActor(const TCHAR* ClassName) {
    guard(ZCObject::SpawnActor);
    if (!ClassName || !*ClassName) return nullptr;
    UClass* Class = UObject::StaticLoadClass(AActor::StaticClass(), nullptr, ClassName);
    if (!Class) return nullptr;
    UViewport* Viewport = GConsoleServices ? GConsoleServices->GetMainViewport() : nullptr;
    AActor* ViewportActor = Viewport ? Cast<AActor>(Viewport->Actor) : nullptr;
    ULevel* Level = ViewportActor ? ViewportActor->XLevel : nullptr;
    if (!Level) return nullptr;
    AActor* Actor = Level->SpawnActor(Class);
    if (Actor) Actor->SetFlags(RF_Native);
    return Actor;
    unguard;
}

// Without console services no timer is set and the ID comes back unchanged. Otherwise the
// services' answer is returned. This object is passed as the owner, and ZKillTimer names the same
// owner.
INT ZCObject::ZSetTimer(INT ID, INT Milliseconds) {
    guard(ZCObject::ZSetTimer);
    if (!GConsoleServices) return ID;
    return GConsoleServices->ZSetTimer(ID, (DWORD)Milliseconds, this);
    unguard;
}

INT ZCObject::ZKillTimer(INT ID) {
    guard(ZCObject::ZKillTimer);
    // Returns 0 when there are no console services.
    return GConsoleServices ? GConsoleServices->ZKillTimer(ID, this) : 0;
    unguard;
}

// Without services the delta is 0, so anything scaled by it stands still.
FLOAT ZCObject::GetDeltaTime() { return GConsoleServices ? GConsoleServices->GetDeltaTime() : 0.f; }

void ZCObject::SetQ5Cursor(INT CursorIndex, UTexture* Texture1, UTexture* Texture2) {
    if (GConsoleServices) GConsoleServices->SetQ5Cursor(CursorIndex, Texture1, Texture2);
}

// Asks about the keyboard layout of the calling thread (GetKeyboardLayout(0)).
DWORD ZCObject::GetIMEProperty(DWORD Index) { return ImmGetProperty(GetKeyboardLayout(0), Index); }

// Each context taken here is to be handed back through ReleaseIMEContext.
HIMC ZCObject::GetIMEContext() { return ImmGetContext(GGameWindowHandle); }

void ZCObject::ReleaseIMEContext(HIMC Context) {
    // A null context is ignored.
    if (Context) ImmReleaseContext(GGameWindowHandle, Context);
}

INT ZCObject::IsIMEUIMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The Win32 BOOL is narrowed to exactly 0 or 1.
    return ImmIsUIMessageW(GGameWindowHandle, Msg, WParam, LParam) ? 1 : 0;
}

void ZCObject::LockCursor() {
    if (GConsoleServices) GConsoleServices->LockCursor();
}

void ZCObject::UnlockCursor() {
    if (GConsoleServices) GConsoleServices->UnlockCursor();
}

// ---- ZCCmdTarget --------------------------------------------------------------------------

ZCCmdTarget::~ZCCmdTarget() { ConditionalDestroy(); }

// Only creation, destruction and timers are mapped here, and the timer ID arrives in WParam. Every
// other message answers 0.
INT ZCCmdTarget::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCmdTarget::WindowProc);
    (void)LParam;
    switch (Msg) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: return OnDestroy();
    case WM_TIMER: return OnTimer((INT)WParam);
    default: return 0;
    }
    unguard;
}

namespace {
// The nodes of every child list, made in blocks and never freed while the process runs (as
// the handle records are): the nodes of a window's children, added one after another, lie
// side by side, and every frame's walks read them all. A node given back waits on the free
// list for the next child added.
struct FChildNodeStore {
    // Each block holds 1024 nodes, allocated together.
    enum { BlockNodes = 1024 };
    std::vector<std::unique_ptr<ZCWndChildNode[]>> Blocks;
    // Starts at BlockNodes so that the first New, finding no free node, allocates the first block.
    INT NextInBlock = BlockNodes;
    ZCWndChildNode* FreeList = nullptr;  // linked through Next
    // Nodes handed out and not yet given back; GetChildNodesInUse reports it.
    INT InUse = 0;

    // Takes a node from the free list first. Otherwise it takes the next unused slot of the last
    // block, and opens a new block when that one is full. For example, the 1025th fresh node opens
    // the second block at index 0. The node is reset before it is returned, so no stale links
    // survive reuse.
    ZCWndChildNode* New() {
        ZCWndChildNode* Node;
        if (FreeList) {
            Node = FreeList;
            FreeList = Node->Next;
        } else {
            if (NextInBlock == BlockNodes) {
                Blocks.push_back(std::make_unique<ZCWndChildNode[]>(BlockNodes));
                NextInBlock = 0;
            }
            Node = &Blocks.back()[NextInBlock++];
        }
        *Node = ZCWndChildNode();
        InUse++;
        return Node;
    }
    // The node is reset, and its Next field then serves as the free-list link. A freed node is
    // only reused, never released.
    void Free(ZCWndChildNode* Node) {
        *Node = ZCWndChildNode();
        Node->Next = FreeList;
        FreeList = Node;
        InUse--;
    }
};
FChildNodeStore& ChildNodes() {
    // Never destroyed: a window deleted while the process exits may still give its nodes back.
    static FChildNodeStore* Store = new FChildNodeStore();
    return *Store;
}
}  // namespace

INT ZCWnd::GetChildNodesInUse() { return ChildNodes().InUse; }

// ---- ZCWnd: construction ------------------------------------------------------------------

ZCWnd::ZCWnd() { InitStuckState(); }

// Only this window's own nodes, tooltip and relative-size record are released. Sibling and parent
// lists are not touched here.
ZCWnd::~ZCWnd() {
    ConditionalDestroy();
    // A window deleted while still registered leaves its handle without a window, so the root
    // never calls into freed memory; the record goes with the root. (Only the address is
    // looked up first: after the root has gone, the handle pointer is stale.)
    if (ZCWndRef::IsRegistered(m_pHandle) && m_pHandle->m_pWnd == this) m_pHandle->m_pWnd = nullptr;
    // A window deleted without OnDestroy gives back its own memory; it touches no other
    // window here.
    if (m_pChildHead) FChildSnapshot::BeforeChange();
    // Next is read before Free, because Free resets the node's links.
    for (ZCWndChildNode* N = m_pChildHead; N;) {
        ZCWndChildNode* Next = N->Next;
        ChildNodes().Free(N);
        N = Next;
    }
    m_pChildHead = m_pChildTail = nullptr;
    delete m_pTooltip;
    m_pTooltip = nullptr;
    // The record is destroyed explicitly and its memory goes to GMalloc->Free; it is never passed
    // to delete.
    if (m_pRelativeSize) {
        m_pRelativeSize->~ZCRelativeSize();
        GMalloc->Free(m_pRelativeSize);
        m_pRelativeSize = nullptr;
    }
}

ZCPositionInfo::~ZCPositionInfo() { ConditionalDestroy(); }

// ---- ZCWnd: message mapping ---------------------------------------------------------------

INT ZCWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Every handler's result is reduced to 0 or 1 before it is returned.
    guard(ZCWnd::WindowProc);
    // The paint, every window's every frame, is told apart first.
    if (Msg == WM_PAINT) {
        // A hidden window skips its paint but still reports the message as handled.
        if (m_dwStyle & ZWS_SHOW) OnPaint((ZCGDevice*)WParam);
        return 1;
    }
    INT Result = 0;
    switch (Msg) {
    // The command target's own messages; no other one is asked of it (it answers 0 to them).
    case WM_CREATE:
    case WM_DESTROY:
    case WM_TIMER: return ZCCmdTarget::WindowProc(Msg, WParam, LParam) ? 1 : 0;
    case WM_MOVE: Result = OnMove(WParam, LParam); break;
    case WM_KEYDOWN: Result = OnKeyDown(WParam, LParam); break;
    case WM_KEYUP: Result = OnKeyUp(WParam, LParam); break;
    case WM_CHAR: Result = OnChar(WParam, LParam); break;
    case WM_MOUSEMOVE: Result = OnMouseMove(WParam, LParam); break;
    case WM_LBUTTONDOWN: Result = OnLButtonDown(WParam, LParam); break;
    case WM_LBUTTONUP: Result = OnLButtonUp(WParam, LParam); break;
    case WM_LBUTTONDBLCLK: Result = OnLButtonDblClick(WParam, LParam); break;
    case WM_RBUTTONDOWN: Result = OnRButtonDown(WParam, LParam); break;
    case WM_RBUTTONUP: Result = OnRButtonUp(WParam, LParam); break;
    case WM_RBUTTONDBLCLK: Result = OnRButtonDblClick(WParam, LParam); break;
    case WM_MOUSEWHEEL: Result = OnMouseWheel(WParam, LParam); break;
    case WM_Q5_CONTROLNOTIFY:
        // Only notifications from the resize grip reach OnResizeWnd, with LParam as the value.
        // Notifications from any other control answer 0.
        Result = (WParam == ZCTRLID_RESIZEFRAME) ? OnResizeWnd((INT)LParam) : 0;
        break;
    case WM_Q5_DRAGOVER: Result = OnDragItem(WParam, LParam); break;
    case WM_Q5_DRAGLEAVE: Result = OnDragItemEnd(WParam, LParam); break;
    case WM_Q5_DROP: Result = OnDropItem(WParam, LParam); break;
    case WM_Q5_POSTPAINT:
        // Same rule as WM_PAINT: hidden windows draw nothing but answer 1.
        if (m_dwStyle & ZWS_SHOW) OnPostPaint((ZCGDevice*)WParam);
        return 1;
    case WM_Q5_LOAD: Result = OnLoad(); break;
    case WM_Q5_TICK: Result = OnTick(); break;
    case WM_Q5_LANGCHANGE: Result = OnLanguageChanged(); break;
    // Unmapped messages answer 0 without reaching any handler.
    default: return 0;
    }
    return Result ? 1 : 0;
    unguard;
}

INT ZCWnd::HitTest(INT X, INT Y) {
    // Unlike IsInclude, the window must be shown to be hit.
    return (m_dwStyle & ZWS_SHOW) && IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height) ? 1 : 0;
}

// Pure geometry: a hidden window still includes the point.
INT ZCWnd::IsInclude(INT X, INT Y) { return IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height); }

INT ZCWnd::IsInRect(INT X, INT Y, INT RX, INT RY, FLOAT RW, FLOAT RH) {
    // Edges belong to the rectangle. They are taken in 64 bits: a rectangle given here may
    // hold numbers from outside that reach past the 32-bit range.
    return RX <= X && X <= appWndRightEdge(RX, RW) && RY <= Y && Y <= appWndBottomEdge(RY, RH) ? 1 : 0;
}

// Drops the global focus only if this window holds it, and always clears the local flag.
void ZCWnd::KillFocus() {
    guard(ZCWnd::KillFocus);
    ReleaseFocus(m_pHandle);
    m_bFocus = 0;
    unguard;
}

// Frame defaults only fill unset values: direction DT_None becomes DT_Top and size -1 becomes 0.
// Registration as stuckable with the root follows the new style on every call, so clearing
// ZWS_STUCKABLE also removes the window. Without a handle or a root the style is only stored.
void ZCWnd::SetWindowStyle(DWORD Style) {
    guard(ZCWnd::SetWindowStyle);
    if (Style & ZWS_FRAME) {
        if (m_nFrameDirection == DT_None) m_nFrameDirection = DT_Top;
        if (m_nFrameSize == -1) m_nFrameSize = 0;
    }
    m_dwStyle = Style;
    NoteWndLayoutChange();
    if (m_pHandle && m_pHandle->m_pRoot) {
        if (Style & ZWS_STUCKABLE)
            m_pHandle->m_pRoot->AddStuckableWindow(m_pHandle);
        else
            m_pHandle->m_pRoot->DeleteStuckableWindow(m_pHandle);
    }
    unguard;
}

void ZCWnd::AddWindowStyle(DWORD Bits) { SetWindowStyle(Bits | m_dwStyle); }

void ZCWnd::RemoveWindowStyle(DWORD Bits) { SetWindowStyle(m_dwStyle & ~Bits); }

// ---- ZCWnd: tree --------------------------------------------------------------------------

DWORD GWndLayoutChanges = 0;
DWORD GWndGeometryChanges = 0;


// Tests strict ancestry: a window is not a child of itself. The walk stops after 4096 parents, so
// a parent chain that loops cannot hang it.
INT ZCWnd::IsChildOf(ZCWnd* Wnd) const {
    if (!Wnd) return 0;
    INT Depth = 0;
    for (ZCWnd* P = GetParentWnd(); P && Depth < 4096; P = P->GetParentWnd(), Depth++)
        if (P == Wnd) return 1;
    return 0;
}

// Counted by walking the list, so the cost grows with the number of children.
INT ZCWnd::GetChildCount() const {
    INT N = 0;
    for (ZCWndChildNode* Node = m_pChildHead; Node; Node = Node->Next) N++;
    return N;
}

// The nearest strict ancestor with ZWS_DRAGABLE; this window's own style is not checked.
ZCWnd* ZCWnd::GetDragableParentWnd() const {
    INT Depth = 0;
    for (ZCWnd* P = GetParentWnd(); P && Depth < 4096; P = P->GetParentWnd(), Depth++)
        if (P->m_dwStyle & ZWS_DRAGABLE) return P;
    return nullptr;
}

// Decides where the new child goes. A first child goes straight in whatever its style. An
// always-front child becomes the head. An always-back child is appended at the tail. Any other
// child goes in front of the first always-back sibling, or at the tail if there is none. For
// example, [A front, B, C back] plus ordinary D gives [A, B, D, C]. A handle without a window
// counts as style 0.
INT ZCWnd::AddChild(ZCWndHandle* Child) {
    guard(ZCWnd::AddChild);
    if (!Child) return 0;
    NoteWndLayoutChange();
    FChildSnapshot::BeforeChange();
    // The parent link is set before insertion, so the child is never in the list without it.
    Child->m_pParent = m_pHandle;
    ZCWndChildNode* Node = ChildNodes().New();
    Node->Handle = Child;
    if (!m_pChildHead) {
        m_pChildHead = m_pChildTail = Node;
        return 1;
    }
    const DWORD Style = Child->m_pWnd ? Child->m_pWnd->GetWindowStyle() : 0;
    ZCWndChildNode* Before = nullptr;  // insert in front of this node; null = at the tail
    if (Style & ZWS_ALWAYSFRONT) {
        Before = m_pChildHead;
    } else if (!(Style & ZWS_ALWAYSBACK)) {
        for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
            ZCWnd* W = N->Handle ? N->Handle->m_pWnd : nullptr;
            if (W && (W->GetWindowStyle() & ZWS_ALWAYSBACK)) {
                Before = N;
                break;
            }
        }
    }
    if (Before) {
        Node->Next = Before;
        Node->Prev = Before->Prev;
        if (Before->Prev) Before->Prev->Next = Node;
        else m_pChildHead = Node;
        Before->Prev = Node;
    } else {
        Node->Prev = m_pChildTail;
        // The tail is non-null here because the head is.
        m_pChildTail->Next = Node;
        m_pChildTail = Node;
    }
    return 1;
    unguard;
}

namespace {
// Updates Head or Tail when the node sits at an end, then clears the node's own links.
void UnlinkNode(ZCWndChildNode*& Head, ZCWndChildNode*& Tail, ZCWndChildNode* Node) {
    if (Node->Prev) Node->Prev->Next = Node->Next;
    else Head = Node->Next;
    if (Node->Next) Node->Next->Prev = Node->Prev;
    else Tail = Node->Prev;
    Node->Prev = Node->Next = nullptr;
}

// A null Before appends at the tail, which also covers an empty list.
void InsertBefore(ZCWndChildNode*& Head, ZCWndChildNode*& Tail, ZCWndChildNode* Node, ZCWndChildNode* Before) {
    if (!Before) {  // at the tail
        Node->Prev = Tail;
        Node->Next = nullptr;
        if (Tail) Tail->Next = Node;
        else Head = Node;
        Tail = Node;
        return;
    }
    Node->Next = Before;
    Node->Prev = Before->Prev;
    if (Before->Prev) Before->Prev->Next = Node;
    else Head = Node;
    Before->Prev = Node;
}
}  // namespace

// Removes the first node holding this handle. An absent handle changes nothing and records no
// layout change.
void ZCWnd::RemoveChild(ZCWndHandle* Child) {
    guard(ZCWnd::RemoveChild);
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        if (N->Handle == Child) {
            NoteWndLayoutChange();
            FChildSnapshot::BeforeChange();
            UnlinkNode(m_pChildHead, m_pChildTail, N);
            ChildNodes().Free(N);
            return;
        }
    }
    unguard;
}

// Brings the child forward within this list, then raises this window in its parent, so the whole
// ancestor chain comes forward. The recursion runs even when the child is already the head. For
// example, raising ordinary B in [F1 front, F2 front, A, B] gives [F1, F2, B, A].
void ZCWnd::SetHeadWindow(ZCWndHandle* Child) {
    guard(ZCWnd::SetHeadWindow);
    if (m_pChildHead && m_pChildHead->Handle != Child) {
        ZCWndChildNode* Node = m_pChildHead->Next;
        while (Node && Node->Handle != Child) Node = Node->Next;
        if (Node) {
            NoteWndOrderChange();
            FChildSnapshot::BeforeChange();
            UnlinkNode(m_pChildHead, m_pChildTail, Node);
            // Read after unlinking, so it names the head of the remaining list.
            ZCWnd* HeadWnd = m_pChildHead ? HandleWnd(m_pChildHead->Handle) : nullptr;
            // An ordinary child comes forward only as far as the always-front siblings. One
            // that is always in front itself becomes the head, as it does when it is added:
            // otherwise the first always-front window would stay in front of every later one
            // for good, and a general dialog could never rise above an always-on-top panel.
            // A modal child becomes the head as well: it takes every input, so no sibling may
            // cover it.
            ZCWnd* MovedWnd = HandleWnd(Node->Handle);
            const UBOOL bLeadsItsLayer = MovedWnd && (MovedWnd->GetWindowStyle() & (ZWS_ALWAYSFRONT | ZWS_MODAL));
            if (!bLeadsItsLayer && HeadWnd && (HeadWnd->GetWindowStyle() & ZWS_ALWAYSFRONT)) {
                // Skips the leading run of always-front siblings. The run ends at the first node
                // whose window is missing or not always-front, and a null result means insertion
                // at the tail.
                ZCWndChildNode* Before = m_pChildHead;
                while (Before) {
                    ZCWnd* W = HandleWnd(Before->Handle);
                    if (!W || !(W->GetWindowStyle() & ZWS_ALWAYSFRONT)) break;
                    Before = Before->Next;
                }
                InsertBefore(m_pChildHead, m_pChildTail, Node, Before);
            } else {
                InsertBefore(m_pChildHead, m_pChildTail, Node, m_pChildHead);
            }
        }
    }
    // The recursion up the tree ends at a window without a parent.
    if (ZCWnd* Parent = GetParentWnd()) Parent->SetHeadWindow(m_pHandle);
    unguard;
}

// Moves the child to the head regardless of always-front layers. It does not raise this window in
// its own parent.
void ZCWnd::ForceSetHeadWindow(ZCWndHandle* Child) {
    guard(ZCWnd::ForceSetHeadWindow);
    if (!m_pChildHead || m_pChildHead->Handle == Child) return;
    for (ZCWndChildNode* N = m_pChildHead->Next; N; N = N->Next) {
        if (N->Handle == Child) {
            NoteWndOrderChange();
            FChildSnapshot::BeforeChange();
            UnlinkNode(m_pChildHead, m_pChildTail, N);
            InsertBefore(m_pChildHead, m_pChildTail, N, m_pChildHead);
            return;
        }
    }
    unguard;
}

// True when Child comes before every shown sibling; hidden siblings in front are passed over. For
// example, [H hidden, C] gives 1 for C, while [S shown, C] gives 0.
INT ZCWnd::IsChildHead(ZCWndHandle* Child) {
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        if (N->Handle == Child) return 1;
        ZCWnd* W = HandleWnd(N->Handle);
        if (W && (W->GetWindowStyle() & ZWS_SHOW)) return 0;
    }
    return 0;
}

// ---- ZCWnd: registration ------------------------------------------------------------------

ZCWnd* ZCWnd::AdoptChildObject(ZCWnd* Child, DWORD Style) {
    // Takes ownership of Child. It is either registered and given its handle, or deleted at once.
    guard(ZCWnd::AdoptChildObject);
    if (!Child) return nullptr;
    ZCWndHandle* Handle = RegisterChildWindow(Child, Style);
    if (!Handle) {
        // Refused: nothing else would ever free the child.
        DeleteUnregistered(Child);
        return nullptr;
    }
    Child->SetHandle(Handle);
    return Child;
    unguard;
}

// The console services hear of the window before it is deleted.
void ZCWnd::DeleteUnregistered(ZCWnd* Wnd) {
    guard(ZCWnd::DeleteUnregistered);
    if (!Wnd) return;
    if (GConsoleServices) GConsoleServices->OnDestroyWnd(Wnd);
    delete Wnd;
    unguard;
}

// Needs this window's handle and root. The root makes the handle with this window's handle as
// parent, and the child is then linked with AddChild's ordering rules.
ZCWndHandle* ZCWnd::RegisterChildWindow(ZCWnd* Child, DWORD Style) {
    guard(ZCWnd::RegisterChildWindow);
    if (!m_pHandle || !m_pHandle->m_pRoot || !Child) return nullptr;
    ZCWndHandle* Handle = m_pHandle->m_pRoot->RegisterVelpane(Child, (INT)Style, m_pHandle);
    if (!Handle) return nullptr;
    AddChild(Handle);
    return Handle;
    unguard;
}

// Returns 1 only when a root unregistered the child. RemoveChild may run more than once; a later
// call finds no node and does nothing. With ZWS_KEEPCHILDNODE the node stays listed until after
// UnRegisterVelpane.
INT ZCWnd::UnRegisterChildWindow(ZCWndHandle* Child) {
    guard(ZCWnd::UnRegisterChildWindow);
    if (!Child) return 0;
    // (The focus, like every reference to the child, ends with its registration.)
    if (!(m_dwStyle & ZWS_KEEPCHILDNODE)) RemoveChild(Child);
    // The root recorded on the child's handle is preferred over this window's own.
    ZCVirtualWndMain* Root = Child->m_pRoot ? Child->m_pRoot : GetRoot();
    if (!Root) {
        // Never registered with a root: nothing to free but the list entry.
        RemoveChild(Child);
        return 0;
    }
    Root->UnRegisterVelpane(Child);
    // Whatever the child's OnDestroy did, no node may keep the freed handle.
    RemoveChild(Child);
    return 1;
    unguard;
}

// The window is read before unregistering, since the handle may no longer lead to it afterwards,
// and it is deleted last. The loop ends because UnRegisterChildWindow always removes the head
// node's handle from this list.
void ZCWnd::UnRegisterAllChildWindows() {
    guard(ZCWnd::UnRegisterAllChildWindows);
    while (m_pChildHead) {
        ZCWndHandle* Handle = m_pChildHead->Handle;
        ZCWnd* Child = HandleWnd(Handle);
        UnRegisterChildWindow(Handle);
        delete Child;
    }
    unguard;
}

// Makes the rectangle absolute by adding the parent's position, then sends WM_CREATE, so OnCreate
// already sees the handle and the final position. For example, a parent at (100, 50) moves a child
// given (10, 20) to (110, 70).
void ZCWnd::SetHandle(ZCWndHandle* Handle) {
    guard(ZCWnd::SetHandle);
    if (!Handle) return;
    m_pHandle = Handle;
    if (Handle->m_pParent && Handle->m_pParent->m_pWnd) {
        const ZCRect& P = Handle->m_pParent->m_pWnd->m_Rect;
        m_Rect.X = appWndAdd(m_Rect.X, P.X);
        m_Rect.Y = appWndAdd(m_Rect.Y, P.Y);
        NoteWndLayoutChange();
    }
    WindowProc(WM_CREATE, 0, 0);
    unguard;
}

// ---- ZCWnd: creation and destruction ------------------------------------------------------

INT ZCWnd::OnCreate() {
    guard(ZCWnd::OnCreate);
    m_pFrameCtrl = nullptr;
    m_pIconWnd = nullptr;
    NoteWndLayoutChange();
    m_bLButtonDown = 0;
    // The rectangle relative to the parent; it sizes the title bar.
    const ZCRect Client = GetClientRect();

    if (m_dwStyle & ZWS_FRAME) {
        // Size 1 with DT_Left gives a 12-pixel strip down the height. Size 1 otherwise gives a
        // 12-pixel strip across the width. Any other size gives a 20-pixel strip across the width.
        // The relative size (1, 0) or (0, 1) and the fixed extent are matched to each case.
        const INT bVertical = (m_nFrameDirection == DT_Left) ? 1 : 0;
        ZCFrameCtrl* Frame = new ZCFrameCtrl(1, bVertical, m_nFrameSize);
        // Each title bar gets a fresh ID; ResetWndGlobals restarts the count.
        m_nFrameCtrlID = GFrameCtrlID++;
        Frame->SetControlID(m_nFrameCtrlID);
        if (m_nFrameSize == 1 && !bVertical) {
            Frame->SetPosition(0, 0, (INT)Client.Width, 12, 0, 0, 3);
            Frame->SetWindowSizeRel(1.f, 0.f, 0, 12);
        } else if (m_nFrameSize == 1) {
            Frame->SetPosition(0, 0, 12, (INT)Client.Height, 0, 0, 3);
            Frame->SetWindowSizeRel(0.f, 1.f, 12, 0);
        } else {
            Frame->SetPosition(0, 0, (INT)Client.Width, 20, 0, 0, 3);
            Frame->SetWindowSizeRel(1.f, 0.f, 0, 20);
        }
        m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    }

    if (m_dwStyle & ZWS_RESIZEFRAME) {
        // A direction outside DT_Left..DT_Bottom becomes DT_Right.
        const INT Direction = (m_nResizeFrameDirection >= DT_Left && m_nResizeFrameDirection <= DT_Bottom)
                                  ? m_nResizeFrameDirection : DT_Right;
        ZCResizeFrame* Grip = new ZCResizeFrame(Direction, 1);
        Grip->SetControlID(ZCTRLID_RESIZEFRAME);
        Grip->SetPosition(m_ResizeFrameRect.X, m_ResizeFrameRect.Y, (INT)m_ResizeFrameRect.Width,
                          (INT)m_ResizeFrameRect.Height, 0, 0, 3);
        m_pResizeFrame = AdoptChild(Grip, ZWS_NOCLOSEBUTTON | ZWS_SHOW);
    }

    if (m_dwStyle & ZWS_MINIMIZABLE) {
        ZCIcon* Icon = new ZCIcon();
        Icon->SetControlID(ZCTRLID_ICON);
        Icon->SetPosition(0, 0, 32, 32, 0, 0, 3);
        NoteWndLayoutChange();
        m_pIconWnd = AdoptChild(Icon, ZWS_NOTRANSPARENCY | ZWS_STUCKABLE | ZWS_POSTPAINT | ZWS_SHOW);
        // The icon is made and hidden at once.
        if (m_pIconWnd) m_pIconWnd->HideWindow();
    }

    // A repeated OnCreate replaces the tooltip rather than keeping a second one.
    delete m_pTooltip;
    m_pTooltip = new ZCTooltip();
    // The names ending in 1..9 fill FrameTextures[0..8]. The fallback is on, so a missing piece
    // becomes the black texture, and stays null only if that is missing too.
    for (INT i = 1; i <= 9; i++) {
        TCHAR Name[64];
        appSnprintf(Name, 64, TEXT("Q5UI_vd3.Tooltip.Tooltip%d"), i);
        m_pTooltip->FrameTextures[i - 1] = LoadTexture(Name, 1);
    }
    return 1;
    unguard;
}

INT ZCWnd::OnDestroy() {
    guard(ZCWnd::OnDestroy);
    delete m_pTooltip;
    m_pTooltip = nullptr;
    if (m_pRelativeSize) {
        m_pRelativeSize->~ZCRelativeSize();
        GMalloc->Free(m_pRelativeSize);
        m_pRelativeSize = nullptr;
    }
    if (m_pPositionInfo) {
        delete m_pPositionInfo;
        m_pPositionInfo = nullptr;
    }
    // The services are told before any stick, anchor or child link is undone.
    if (GConsoleServices) GConsoleServices->OnDestroyWnd(this);
    // No other window may keep a stick, an anchor or a focus that names this one.
    UnstickAll();
    ClearAnchor();
    // The windows anchored to this one are left unanchored (their references to it already
    // read null: the registration ended before this message).
    while (m_AnchorChildWnds.Num()) {
        ZCWnd* Anchored = m_AnchorChildWnds.Last().Get();
        m_AnchorChildWnds.Remove(m_AnchorChildWnds.Num() - 1);
        // Only windows still anchored to this handle are reset; a window anchored elsewhere since
        // then keeps its target.
        if (Anchored && Anchored->m_pAnchorTarget.IsFor(m_pHandle)) {
            Anchored->m_pAnchorTarget.Reset();
            Anchored->m_nAnchorPoint = Anchored->m_nAnchorTargetPoint = 0;
        }
    }
    m_bFocus = 0;
    // This window leaves its parent's list before its own children are unregistered and deleted.
    if (ZCWnd* Parent = GetParentWnd()) Parent->RemoveChild(m_pHandle);
    UnRegisterAllChildWindows();
    m_pFrameCtrl = nullptr;
    m_pResizeFrame = nullptr;
    m_pIconWnd = nullptr;
    NoteWndLayoutChange();
    return 1;
    unguard;
}

// ---- ZCWnd: propagation and searches -----------------------------------------------------

INT ZCWnd::OnLoad() {
    guard(ZCWnd::OnLoad);
    // The anchor name is resolved on load. On success the name is emptied, so later loads skip
    // this step. On failure the name is kept and logged, so the next OnLoad tries again. A window
    // that finds itself is treated as a miss.
    if (m_AnchorRelativeTo.Len()) {
        ZCWnd* Target = GConsoleServices ? GConsoleServices->FindUIControl(m_AnchorRelativeTo, nullptr) : nullptr;
        if (Target && Target != this) {
            m_pAnchorTarget = ZCWndRef::To(Target);
            Target->AddAnchorChildWnd(this);
            ApplyAnchor();
            m_AnchorRelativeTo.Empty();
            if (m_bAnchorOnce) {
                // With m_bAnchorOnce the anchor places the window once, then is cleared.
                SetAnchor(0, 0, 0);
                m_bAnchorOnce = 0;
            }
        } else {
            XMLUIPrintErrorMsg(TEXT("Anchor RelativeTo window(name=%s) not found!!"), *m_AnchorRelativeTo);
        }
    }
    // Iterates over a snapshot, so handlers that add or remove children do not disturb the walk.
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->WindowProc(WM_Q5_LOAD, 0, 0);
    return 1;
    unguard;
}

// All direct children are checked before any deeper level, so a direct match wins over a deeper
// match under an earlier sibling. Deeper levels are searched depth first.
ZCWnd* ZCWnd::FindChildWnd(const FString& Name, INT bRecursive) {
    guard(ZCWnd::FindChildWnd);
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        ZCWnd* W = HandleWnd(N->Handle);
        if (W && W->GetWindowName() == Name) return W;
    }
    if (bRecursive) {
        for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
            ZCWnd* W = HandleWnd(N->Handle);
            if (ZCWnd* Found = W ? W->FindChildWnd(Name, 1) : nullptr) return Found;
        }
    }
    return nullptr;
    unguard;
}

ZCWnd* ZCWnd::GetChildWindowWithClassName(const TCHAR* Name) {
    guard(ZCWnd::GetChildWindowWithClassName);
    if (!Name) return nullptr;
    // Matches class names with a "C" prefix, ignoring case: "Button" finds a class named
    // "CButton". The search is depth first, each child checked before its own subtree.
    const FString Target = FString::Printf(TEXT("C%s"), Name);
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        ZCWnd* W = HandleWnd(N->Handle);
        if (!W) continue;
        if (appStricmp(W->GetClass()->GetName(), *Target) == 0) return W;
        if (ZCWnd* Found = W->GetChildWindowWithClassName(Name)) return Found;
    }
    return nullptr;
    unguard;
}

UUIScript* ZCWnd::GetUIScript() {
    // Defers to the parent; a window without a parent gives null.
    ZCWnd* Parent = GetParentWnd();
    return Parent ? Parent->GetUIScript() : nullptr;
}

FString ZCWnd::GetParentWndName() {
    // Defers to the parent; a window without a parent gives an empty string.
    ZCWnd* Parent = GetParentWnd();
    return Parent ? Parent->GetParentWndName() : FString();
}

INT ZCWnd::IsTopWindowAt(INT X, INT Y) {
    // Without a handle or root, 0.
    if (!m_pHandle || !m_pHandle->m_pRoot) return 0;
    return m_pHandle->m_pRoot->IsTopWindowAt(X, Y, m_pHandle);
}

ZCWndHandle* ZCWnd::FindVelpane(INT X, INT Y) {
    // Without a handle or root, null.
    if (!m_pHandle || !m_pHandle->m_pRoot) return nullptr;
    return m_pHandle->m_pRoot->FindVelpane(X, Y);
}

// Applies to the whole subtree, depth first.
void ZCWnd::SetEnable(INT bEnable) {
    guard(ZCWnd::SetEnable);
    m_bEnable = bEnable;
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->SetEnable(bEnable);
    unguard;
}

// A null argument leaves that direction as it was.
void ZCWnd::SetTabOrder(ZCWndHandle* Next, ZCWndHandle* Pre) {
    if (Next) m_pNextOrder = ZCWndRef(Next);
    if (Pre) m_pPreOrder = ZCWndRef(Pre);
}

void ZCWnd::SetTabPreOrderWnd(const FString& Name) { m_TabPreOrderWnd = Name; }

void ZCWnd::SetTabPostOrderWnd(const FString& Name) { m_TabPostOrderWnd = Name; }

// ---- ZCWnd: title bar ---------------------------------------------------------------------

void ZCWnd::SetFrameSize(FLOAT Width, FLOAT Height) {
    if (m_pFrameCtrl) m_pFrameCtrl->SetCtrlSize((INT)Width, (INT)Height);
}

void ZCWnd::SetWindowTitle(INT SystemStringIndex) {
    if (m_pFrameCtrl) m_pFrameCtrl->InsertTitle(SystemStringIndex);
}

void ZCWnd::SetWindowTitle(const TCHAR* Text) {
    if (m_pFrameCtrl && Text && *Text) m_pFrameCtrl->InsertTitle(Text);
}

void ZCWnd::CreateExpandBtn(INT CollapsedHeight, INT ExpandedHeight) {
    if (m_pFrameCtrl) m_pFrameCtrl->CreateExpandBtn(CollapsedHeight, ExpandedHeight);
}

// ---- ZCWnd: names and small accessors -----------------------------------------------------

void ZCWnd::SetSaveWnd(INT bSavePosition, INT bSaveSize) {
    guard(ZCWnd::SetSaveWnd);
    // A new save ID is taken on every call, even with both flags 0.
    m_nSaveWndID = ++GSaveWndCounter;
    m_bSavePosition = bSavePosition;
    if (bSavePosition && GConsoleServices) GConsoleServices->AddSavePositionWnd(this);
    m_bSaveSize = bSaveSize;
    if (bSaveSize && GConsoleServices) GConsoleServices->AddSaveSizeWnd(this);
    unguard;
}

// Only the position becomes parent-relative; the size is unchanged. A window without a parent gets
// its absolute rectangle.
ZCRect ZCWnd::GetClientRect() const {
    ZCRect R = m_Rect;
    if (ZCWnd* Parent = GetParentWnd()) {
        R.X -= Parent->m_Rect.X;
        R.Y -= Parent->m_Rect.Y;
    }
    return R;
}

ZCPoint ZCWnd::GetClientPosition() const {
    const ZCRect R = GetClientRect();
    return ZCPoint(R.X, R.Y);
}

ZCWndHandle* ZCWnd::GetFocusedHandle() { return GFocusedWnd.GetHandle(); }

ZCWnd* ZCWnd::GetFocusedWnd() { return GFocusedWnd.Get(); }

// Clears focus and Shift state and restarts both ID counters.
void ZCWnd::ResetWndGlobals() {
    GFocusedWnd.Reset();
    GWndShiftDown = 0;
    GFrameCtrlID = ZCTRLID_FIRSTFRAME;
    GSaveWndCounter = 0;
}

// ---- ZCWnd: keys --------------------------------------------------------------------------

INT ZCWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCWnd::OnKeyDown);
    (void)LParam;
    if (Key == VK_TAB) {
        // Shift down chooses the backward order. A live handle reference wins over a stored name.
        const ZCWndRef& Order = GWndShiftDown ? m_pPreOrder : m_pNextOrder;
        const FString& OrderName = GWndShiftDown ? m_TabPreOrderWnd : m_TabPostOrderWnd;
        ZCWnd* Target = nullptr;
        // A tab-order neighbour that has gone since it was set leads nowhere (its name may).
        if (Order) Target = Order.Get();
        else if (OrderName.Len() && GConsoleServices)
            Target = GConsoleServices->FindUIControl(OrderName, this);
        // Focus moves only when a target was found.
        if (Target) {
            KillFocus();
            Target->SetFocus();
        }
    } else if (Key == VK_SHIFT) {
        GWndShiftDown = 1;
    }
    // The script sees every key, Tab and Shift included.
    if (UUIScript* Script = GetUIScript()) Script->eventOnKeyDown((BYTE)Key);
    return IsIMEControl();
    unguard;
}

INT ZCWnd::OnKeyUp(WPARAM Key, LPARAM LParam) {
    guard(ZCWnd::OnKeyUp);
    (void)LParam;
    // Releasing Shift ends backward tab order.
    if (Key == VK_SHIFT) GWndShiftDown = 0;
    if (UUIScript* Script = GetUIScript()) Script->eventOnKeyUp((BYTE)Key);
    return IsIMEControl();
    unguard;
}

// ---- ZCWnd: mouse and drag ----------------------------------------------------------------

INT ZCWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnLButtonDown);
    // The mouse is captured on every press, dragable or not.
    SetCapture();
    m_bLButtonDown = 1;
    // A dragable window stores the press point as the drag start. Otherwise the press goes to the
    // nearest dragable ancestor with the same LParam, and the script is told only when neither
    // applies.
    if (IsDragable()) {
        LockCursor();
        m_nDragX = UnpackPointX(LParam);
        m_nDragY = UnpackPointY(LParam);
    } else if (ZCWnd* Ancestor = GetDragableParentWnd()) {
        Ancestor->OnLButtonDown(WParam, LParam);
    } else if (UUIScript* Script = GetUIScript()) {
        Script->eventOnLButtonDown(UnpackPointX(LParam), UnpackPointY(LParam));
    }
    return 1;
    unguard;
}

INT ZCWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnMouseMove);
    if (!IsDragable()) {
        if (ZCWnd* Ancestor = GetDragableParentWnd()) {
            Ancestor->OnMouseMove(WParam, LParam);
            return 1;
        }
        return 0;
    }
    // Moves by the step since the last point, then makes the current point the new start. For
    // example, start (100, 40) and mouse at (105, 38) send WM_MOVE with (5, -2).
    if (m_bLButtonDown) {
        const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
        const INT DX = X - m_nDragX, DY = Y - m_nDragY;
        WindowProc(WM_MOVE, 0, PackPoint(DX, DY));
        m_nDragX = X;
        m_nDragY = Y;
    }
    return 1;
    unguard;
}

INT ZCWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnLButtonUp);
    // Capture is released and the button flag cleared before any forwarding.
    ReleaseCapture();
    m_bLButtonDown = 0;
    if (IsDragable()) {
        UnlockCursor();
        return 1;
    }
    if (ZCWnd* Ancestor = GetDragableParentWnd()) {
        Ancestor->OnLButtonUp(WParam, LParam);
        return 1;
    }
    // Only this path, with no dragable owner, answers 0.
    if (UUIScript* Script = GetUIScript()) Script->eventOnLButtonUp(UnpackPointX(LParam), UnpackPointY(LParam));
    return 0;
    unguard;
}

INT ZCWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnRButtonDown);
    (void)WParam;
    if (UUIScript* Script = GetUIScript()) Script->eventOnRButtonDown(UnpackPointX(LParam), UnpackPointY(LParam));
    return 1;
    unguard;
}

INT ZCWnd::OnRButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnRButtonUp);
    (void)WParam;
    if (UUIScript* Script = GetUIScript()) Script->eventOnRButtonUp(UnpackPointX(LParam), UnpackPointY(LParam));
    return 0;
    unguard;
}

INT ZCWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnLButtonDblClick);
    (void)WParam;
    if (UUIScript* Script = GetUIScript()) Script->eventOnLButtonDblClick(UnpackPointX(LParam), UnpackPointY(LParam));
    return 1;
    unguard;
}

INT ZCWnd::OnRButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnRButtonDblClick);
    (void)WParam;
    if (UUIScript* Script = GetUIScript()) Script->eventOnRButtonDblClick(UnpackPointX(LParam), UnpackPointY(LParam));
    return 1;
    unguard;
}

INT ZCWnd::OnMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnMove);
    (void)WParam;
    const INT DX = UnpackPointX(LParam), DY = UnpackPointY(LParam);
    // Not anchored, or anchored to a window that is not an ancestor: a plain move.
    ZCWnd* Target = IsAnchored() ? GetAnchorTarget() : nullptr;
    if (!Target || !IsChildOf(Target)) {
        MoveWindow(DX, DY, 0.f);
        return 1;
    }
    // Anchored to a window it lies in: the anchor would put it straight back. The move is
    // made with the anchor set aside, and the anchor then takes the window's new place as its
    // offset, so it stays where it was put and still keeps to its corner of that window.
    const INT AnchorPoint = m_nAnchorPoint;
    m_nAnchorPoint = 0;
    MoveWindow(DX, DY, 0.f);
    m_nAnchorPoint = AnchorPoint;
    ZCPoint TargetAt, OwnAt;
    // The new offset is the window's own anchor point minus the target's. For example, a target
    // point at (200, 100) and an own point at (230, 140) after the move give an offset of (30,
    // 40).
    Target->GetAnchorPoint(m_nAnchorTargetPoint, &TargetAt);
    GetAnchorPoint(m_nAnchorPoint, &OwnAt);
    m_nAnchorOffsetX = OwnAt.X - TargetAt.X;
    m_nAnchorOffsetY = OwnAt.Y - TargetAt.Y;
    return 1;
    unguard;
}

INT ZCWnd::OnDragItem(WPARAM WParam, LPARAM LParam) {
    guard(ZCWnd::OnDragItem);
    (void)WParam;
    (void)LParam;
    // Records this window as the current drag target; it always answers 0.
    if (GConsoleServices) GConsoleServices->SetCurrentDraggingWnd(this);
    return 0;
    unguard;
}

INT ZCWnd::OnDropItem(WPARAM Item, LPARAM LParam) {
    guard(ZCWnd::OnDropItem);
    UUIScript* Script = GetUIScript();
    // WParam is treated as an item address. A zero WParam sends no event, and an address that is
    // not a live item sends default item values.
    if (Script && Item) {
        // A live item object gives its values; anything else carries the initial values.
        FItemInfo Info;
        if (const ZCItem* Dropped = ZCItem::FindLiveItem((const void*)Item)) Dropped->ToItemInfo(Info);
        Script->eventOnDropItem(GetWindowName(), Info, UnpackPointX(LParam), UnpackPointY(LParam));
    }
    return 0;
    unguard;
}

// ---- ZCWnd: post-paint --------------------------------------------------------------------

INT ZCWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCWnd::OnPostPaint);
    if (!Device) return 0;
    // Origin and clip are set to the window's rectangle, giving the tooltip painters the
    // window-origin device they need, with anchor (0, 0). Both are undone afterwards.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    if (m_pTooltip) {
        TooltipInfo Copy = m_pTooltip->Info;
        // Only an exact TOOLTIP_SIMPLE style selects the simple painter; combined flags draw the
        // full one.
        if (m_nTooltipStyle == TOOLTIP_SIMPLE)
            m_pTooltip->DrawSimpleTooltip(Device, Copy, 0, 0, m_Rect);
        else
            m_pTooltip->DrawTooltip(Device, Copy, 0, 0, m_Rect);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

// ---- ZCWnd: number strings ----------------------------------------------------------------

void ZCWnd::MakeCommaNumberStr(TCHAR* Out, INT OutSize, const TCHAR* Digits) {
    // A comma goes before each group of three digits counted from the right. For example,
    // "1234567" gives "1,234,567". Output stops at OutSize - 1 characters and is always
    // terminated. Null or empty input leaves Out untouched.
    if (!Out || OutSize <= 0 || !Digits || !*Digits) return;
    const INT N = appStrlen(Digits);
    INT O = 0;
    for (INT i = 0; i < N && O < OutSize - 1; i++) {
        if (i > 0 && (N - i) % 3 == 0) {
            Out[O++] = ',';
            if (O >= OutSize - 1) break;
        }
        Out[O++] = Digits[i];
    }
    Out[O] = 0;
}

DWORD ZCWnd::GetNumberStrColor(const TCHAR* Text) {
    // Counts every character except ",". Four or fewer gives 0xFFDCDCDC, and beyond that the
    // colour cycles every four. For example, 5 gives 0xFF00FFFF, 6 gives 0xFFFF80FF, 7 gives
    // 0xFFFFFF00 and 8 gives 0xFF00FF00.
    INT D = 0;
    if (Text)
        for (const TCHAR* P = Text; *P; P++)
            if (*P != ',') D++;
    if (D <= 4) return 0xFFDCDCDC;
    switch ((D - 2) % 4) {
    case 0: return 0xFFFF80FF;
    case 1: return 0xFFFFFF00;
    case 2: return 0xFF00FF00;
    default: return 0xFF00FFFF;
    }
}

// ---- Archive forms ------------------------------------------------------------------------

FArchive& operator<<(FArchive& Ar, AnchorType& V) {
    // The enum is stored as an INT both ways, so loading writes the read value back into V.
    INT I = (INT)V;
    Ar << I;
    V = (AnchorType)I;
    return Ar;
}

FArchive& operator<<(FArchive& Ar, DirectionType& V) {
    // Same INT form as AnchorType.
    INT I = (INT)V;
    Ar << I;
    V = (DirectionType)I;
    return Ar;
}
