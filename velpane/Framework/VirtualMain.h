// The root window manager: the one object that knows every window of the interface.
//
// ZCAbstractMain is its interface, ZCVirtualWndMain the only implementation. The root keeps
// the registry of window handles, the top-level list (index 0 is painted first, at the
// back), the modal stack, the captured and stuckable lists; it finds the window at a point,
// owns the drawing device and the mouse cursors, routes every window message to the window
// that should get it and runs the paint pass.
//
// Windows never hold a pointer to the root: they reach it through their handle record
// (ZCWndHandle::m_pRoot), and every list here holds handle pointers, never window pointers.
//
// Virtual slots (25-38 are ZCAbstractMain's pure operations, 39 is ZCVirtualWndMain's own):
//   25 RegisterVelpane        26 UnRegisterVelpane      27 FindVelpane
//   28 ClearFocus             29 AddTopWindow           30 PushModalWindow
//   31 PopModalWindow         32 AddCapturedWindow      33 DeleteCapturedWindow
//   34 AddStuckableWindow     35 DeleteStuckableWindow  36 GetModalCount
//   37 GetTopWindowAt         38 IsTopWindowAt          39 GetChildWindowAt
#pragma once

#include "Velpane.h"
#include "ZWnd.h"

class ZCWnd;
class ZCGDevice;
class ZCVirtualWndMain;
class FTopWindowSnapshot;
class UCanvas;
class UTexture;

// The window handle record (ZCWndHandle) is declared with the checked references, in ZWndRef.h.

// At most this many handles are registered at one time.
enum { VELPANE_MAX_HANDLES = 4000 };

// Cursor indexes of SetQ5Cursor: 0 normal, 4 item drag, 7 the system arrow.
enum {
    Q5CURSOR_Normal = 0,
    Q5CURSOR_ItemDrag = 4,
    Q5CURSOR_Arrow = 7,
    Q5CURSOR_Max = 8,
    Q5CURSOR_Loaded = 7,   // entries 0-6 come from the module's cursor resources
};

// ---- ZCAbstractMain ---------------------------------------------------------------------
// Registered as an abstract engine class "CAbstractMain"; no fields of its own.
class ZCAbstractMain : public ZCObject {
public:
    // (DECLARE_CLASS without the construction hook: an abstract class is never built.)
    typedef ZCObject Super;
    typedef ZCAbstractMain ThisClass;
    static UClass PrivateStaticClass;
    static UClass* StaticClass() { return &PrivateStaticClass; }
    static void* operator new(size_t Size, UObject* InOuter = (UObject*)UObject::GetTransientPackage(),
                              FName InName = NAME_None, DWORD InFlags = 0) {
        return UObject::AllocateForNew(StaticClass(), Size, InOuter, InName, InFlags);
    }
    static void* operator new(size_t Size, EInternal* Mem) { (void)Size; return Mem; }
    static void operator delete(void* Object, size_t Size) { UObject::operator delete(Object, Size); }
    static void operator delete(void* Object, UObject*, FName, DWORD) { UObject::FreeObjectMemory(Object); }
    static void operator delete(void*, EInternal*) {}

    ZCAbstractMain() = default;

    virtual ZCWndHandle* RegisterVelpane(ZCWnd* Wnd, INT Style, ZCWndHandle* Parent) = 0;  // 25
    virtual void UnRegisterVelpane(ZCWndHandle* Handle) = 0;                               // 26
    virtual ZCWndHandle* FindVelpane(INT X, INT Y) = 0;                                    // 27
    virtual void ClearFocus() = 0;                                                         // 28
    virtual INT AddTopWindow(ZCWndHandle* Handle) = 0;                                     // 29
    virtual void PushModalWindow(ZCWndHandle* Handle) = 0;                                 // 30
    virtual void PopModalWindow(ZCWndHandle* Handle) = 0;                                  // 31
    virtual void AddCapturedWindow(ZCWndHandle* Handle) = 0;                               // 32
    virtual void DeleteCapturedWindow(ZCWndHandle* Handle) = 0;                            // 33
    virtual void AddStuckableWindow(ZCWndHandle* Handle) = 0;                              // 34
    virtual void DeleteStuckableWindow(ZCWndHandle* Handle) = 0;                           // 35
    virtual INT GetModalCount() = 0;                                                       // 36
    virtual ZCWndHandle* GetTopWindowAt(INT X, INT Y, ZCWndHandle* Start) = 0;             // 37
    virtual INT IsTopWindowAt(INT X, INT Y, ZCWndHandle* Handle) = 0;                      // 38
};

// ---- ZCVirtualWndMain -------------------------------------------------------------------
// Engine class "CVirtualWndMain". The console window makes one at start-up (then calls
// LoadCursors and registers the in-game root window), and at shut-down calls
// DestroyCursors, DestroyGDevice and deletes it.
class ZCVirtualWndMain : public ZCAbstractMain {
    DECLARE_CLASS(ZCVirtualWndMain, ZCAbstractMain, 0, Velpane)
public:
    ZCVirtualWndMain();
    // Frees the five arrays and every handle record still registered.
    ~ZCVirtualWndMain() override;
    void Destroy() override;  // engine slot 10

    // ---- Registry and lists (slots 25-39) ----
    // Null when 4000 handles are registered (logged once per refusal).
    ZCWndHandle* RegisterVelpane(ZCWnd* Wnd, INT Style, ZCWndHandle* Parent) override;
    // Takes the handle off every list, sends WM_DESTROY to its window, ends the registration
    // (every ZCWndRef to it reads null from then on; the window's own handle pointer is
    // cleared) and frees the record. The window object stays its owner's to delete.
    void UnRegisterVelpane(ZCWndHandle* Handle) override;
    // Registers a freshly made top-level window with Style and gives it its handle (its
    // OnCreate runs). A top-level window belongs to whoever made it: that owner unregisters it
    // (UnRegisterVelpane) and deletes it. When the registry refuses it, it is deleted here and
    // null comes back, so no owner keeps a window that was never registered.
    template <class T> T* AdoptTopWindow(T* Wnd, DWORD Style) {
        return static_cast<T*>(AdoptTopWindowObject(Wnd, Style));
    }
    ZCWnd* AdoptTopWindowObject(ZCWnd* Wnd, DWORD Style);
    ZCWndHandle* FindVelpane(INT X, INT Y) override;
    void ClearFocus() override;
    INT AddTopWindow(ZCWndHandle* Handle) override;
    // Takes a handle off the top-level list (a top-level window that becomes the child of
    // another window, as a drawer does under its owner).
    void RemoveTopWindow(ZCWndHandle* Handle) {
        if (!Handle) return;
        CopyTopWindowSnapshots();
        m_TopWindows.RemoveItem(Handle);
        NoteWndLayoutChange();
    }
    void PushModalWindow(ZCWndHandle* Handle) override;
    void PopModalWindow(ZCWndHandle* Handle) override;
    void AddCapturedWindow(ZCWndHandle* Handle) override;
    void DeleteCapturedWindow(ZCWndHandle* Handle) override;
    void AddStuckableWindow(ZCWndHandle* Handle) override;
    void DeleteStuckableWindow(ZCWndHandle* Handle) override;
    INT GetModalCount() override;
    ZCWndHandle* GetTopWindowAt(INT X, INT Y, ZCWndHandle* Start) override;
    INT IsTopWindowAt(INT X, INT Y, ZCWndHandle* Handle) override;
    virtual ZCWndHandle* GetChildWindowAt(ZCWnd* Wnd, INT X, INT Y);  // 39

    // ---- Cursors ----
    void LoadCursors();
    void DestroyCursors();
    // Index 0-6 shows that cursor; 4 with a texture builds the item-drag cursor from it;
    // 7 or more changes nothing. With colour cursors off, always the arrow (index -1).
    void SetQ5Cursor(INT Index, UTexture* Texture, UTexture* Texture2);
    // Builds and shows the item-drag cursor from an item icon (and an optional overlay).
    void SetIconMoveCursor(UTexture* Texture, UTexture* Texture2);
    INT GetCurrentCursorIndex() const { return m_nCurrentCursor; }
    HCURSOR GetCursorHandle(INT Index) const;  // null out of range
    HCURSOR GetDragCursor() const { return m_hDragCursor; }
    UBOOL IsDragCursorBuilt() const { return m_bDragCursorBuilt; }

    // ---- Device ----
    void DestroyGDevice();
    ZCGDevice* GetGDevice() const { return m_pGDevice; }
    // Binds the frame's canvas to the drawing device for the paint pass; returns 1.
    INT SetGDevice(UCanvas* Canvas);
    void ReleaseGDevice();

    // ---- Lists and state (read by the console window, windows and tests) ----
    void ClearCapturedWindow();
    // 1 when a shown, hit-testable window of the current UI state is at the point.
    INT IsInterfaceFocused(INT X, INT Y);
    // The viewport's mouse position (truncated); returns 1.
    INT GetMousePosition(INT& X, INT& Y);
    UBOOL IsCursorOverInterface() const { return m_bCursorOverInterface; }
    DWORD GetRegisteredCount() const { return m_nRegisteredCount; }
    // Every registered handle, in registration order.
    const TArray<ZCWndHandle*>& GetRegistry() const {
        CompactRegistry();
        return m_Registry;
    }
    const TArray<ZCWndHandle*>& GetTopWindows() const { return m_TopWindows; }
    const TArray<ZCWndHandle*>& GetModalStack() const { return m_ModalStack; }
    // The captured windows that are still registered, in the order they were captured.
    TArray<ZCWndHandle*> GetCapturedWindows() const;
    const TArray<ZCWndHandle*>& GetStuckableWindows() const { return m_StuckableWindows; }
    // Whether the handle is registered with this root now.
    UBOOL IsLiveHandle(const ZCWndHandle* Handle) const {
        return ZCWndRef::IsRegistered(Handle) && Handle->m_pRoot == this;
    }

    // ---- Message dispatch and painting ----
    // 1 when the id is one of the 28 admitted message ids.
    INT MessageFilter(UINT Msg);
    // The entry of every window message (WM_PAINT runs the paint pass).
    INT DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam);
    // Routing while a modal window is open: only the modal handle's subtree sees input.
    INT DispatchWndModalMsg(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
    // Screen to client of the render window unless full-screen; repacked.
    LPARAM CoordCompensate(LPARAM LParam);
    // Client to screen of the render window when full-screen; repacked.
    LPARAM ClientToScreenIfFullscreen(LPARAM LParam);
    INT PassToFocusedWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
    void PassToAllChildWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
    INT SetFocusingWindow(ZCWndHandle* Handle, INT X, INT Y, UINT Msg, WPARAM WParam, LPARAM LParam);
    INT IsFocusedWindow(ZCWndHandle* Handle, INT X, INT Y);
    INT IsCursorOverWindow(ZCWndHandle* Handle, LPARAM LParam);
    INT PassToMouseMoveWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam, INT Nested);
    INT PassToCursorWindow(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
    void DrawChildWindow(ZCWndHandle* Handle);
    // Sends WM_PAINT with the device to the window of Handle.
    void PaintWindow(ZCWndHandle* Handle, ZCWnd* Wnd, LPARAM LParam);
    void PostDrawChildWindow(ZCWndHandle* Handle);
    UBOOL IsDoubleClickLatched() const { return m_bDoubleClick; }
    // A language change that arrived while a modal window was open, delivered once the
    // modal stack is empty again.
    UBOOL IsLanguageChangePending() const { return m_bLanguageChangePending; }

private:
    friend class FTopWindowSnapshot;
    // Every top-level walk in progress takes its own copy of the list now: called before the
    // list changes.
    void CopyTopWindowSnapshots();
    void RemoveFromLists(ZCWndHandle* Handle);
    void ShowCursorEntry(INT Index);
    void InstallDragCursor(HCURSOR Cursor);
    void FreeDragCursor();
    INT FocusSearch(UINT Msg, WPARAM WParam, LPARAM LParam);  // button-down search over the top level
    // Button-down search from one window (SetFocusingWindow) with the candidate box under the
    // point made reachable for the search.
    INT FocusSearchFrom(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM Point);
    // The shown candidate box of the focused input control that holds the point; null when none.
    ZCWndHandle* CandidateBoxAt(INT X, INT Y);
    // 1 when Handle is a strict ancestor of Of.
    UBOOL IsAncestorOf(const ZCWndHandle* Handle, const ZCWndHandle* Of) const;
    // Hands a left button-up to the candidate box that took the press; 0 when none did.
    INT ReleaseToPressedBox(WPARAM WParam, LPARAM Point);
    INT FocusGroup(UINT Msg, WPARAM WParam, LPARAM LParam, UBOOL bCompensate);
    // 1 when a window under Handle (or Handle's own) has its focus flag set: the branches
    // PassToFocusedWindow enters. Answered from marks laid up the parent chains of the
    // focused windows, laid again after any focus or tree change.
    UBOOL LeadsToFocus(const ZCWndHandle* Handle);
    void DropFocus();
    void EndButtonUp(UBOOL bDeliverDrop, LPARAM LParam);
    void DeliverPendingLanguageChange();
    // The hit search over the top-level windows, front to back: the first one with a hit at
    // the point decides (the window that covers every other there).
    ZCWndHandle* FrontHitAt(INT X, INT Y);
    // 1 when no window of the tree under Tree can be hit at (X, Y): the point lies outside
    // every rectangle in it (their union is kept on the handle while no geometry changes).
    UBOOL TreeMissesPoint(ZCWndHandle* Tree, INT X, INT Y);
    // The same through the answer kept for the move being walked (m_MoveHit).
    ZCWndHandle* MoveHitAt(INT X, INT Y) {
        if (m_MoveHit.bOpen && m_MoveHit.bFresh && m_MoveHit.X == X && m_MoveHit.Y == Y &&
            m_MoveHit.Changes == GWndLayoutChanges)
            return m_MoveHit.Hit;
        return SearchMoveHitAt(X, Y);
    }
    ZCWndHandle* SearchMoveHitAt(INT X, INT Y);
    // 1 when no window of Handle's subtree can take the move being walked at (X, Y).
    UBOOL MoveMissesSubtree(ZCWndHandle* Handle, INT X, INT Y);
    // The top-level handle of the tree that holds the window at (X, Y) for the move being
    // walked: the only tree MoveMissesSubtree lets in. Null when no window is there.
    ZCWndHandle* MoveTreeAt(INT X, INT Y);
    // What the post-paint walk reads once and again only after it has sent the post-paint.
    struct FPostDrawWalk {
        INT MX = 0, MY = 0;
        UBOOL bSuspended = 0;
    };
    void ReadPostDrawWalk(FPostDrawWalk& Walk);
    void PostDrawTree(ZCWndHandle* Handle, FPostDrawWalk& Walk);
    // PassToCursorWindow within one top-level tree, with that tree's own cursor test.
    INT PassToCursorWindowIn(ZCWndHandle* Tree, ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
    INT IsCursorOverWindowInTree(ZCWndHandle* Tree, ZCWndHandle* Handle, LPARAM LParam);

    ZCGDevice* m_pGDevice = nullptr;           // owned; deleted by DestroyGDevice
    DWORD m_nRegisteredCount = 0;
    // Registration order. An unregistered handle leaves a null place behind (found through its
    // m_nRegistryIndex), and the places are closed up once they are half the array, so taking
    // N windows down costs N steps, not N searches.
    mutable TArray<ZCWndHandle*> m_Registry;
    mutable INT m_nRegistryHoles = 0;
    void RemoveFromRegistry(ZCWndHandle* Handle);
    void CompactRegistry() const;
    TArray<ZCWndHandle*> m_TopWindows;         // index 0 painted first (back)
    TArray<ZCWndHandle*> m_ModalStack;         // last entry active
    TArray<ZCWndRef> m_CapturedWindows;        // get every mouse move; no duplicates
    TArray<ZCWndHandle*> m_StuckableWindows;   // read by window sticking; no duplicates
    HCURSOR m_hCursors[Q5CURSOR_Max] = {};
    INT m_nCurrentCursor = 0;                  // -1 while colour cursors are off
    HCURSOR m_hDragCursor = nullptr;           // the built item-drag cursor
    UBOOL m_bDragCursorBuilt = 0;
    UBOOL m_bPostPaintDone = 0;                // per top-level paint pass
    UBOOL m_bCursorOverInterface = 0;          // last move taken by a window other than ZCConsole
    UBOOL m_bDoubleClick = 0;                  // set by a double click, cleared by the next button-up
    UBOOL m_bLanguageChangePending = 0;
    WPARAM m_LanguageChangeWParam = 0;
    LPARAM m_LanguageChangeLParam = 0;
    // A candidate box hangs below or above its edit control, outside the edit and often outside
    // the window around it, so the button-down search would never reach it. While a press is
    // searched, the box under the point (if any) lets the windows that hold it be searched; the
    // box that took a left press gets the release that ends it (if it is still there then).
    ZCWndRef m_SearchedBox;
    ZCWndRef m_PressedBox;
    // Which window is at the pointer, found once for a mouse move rather than once for every
    // window the move walk asks (and every window that asks from its own handler). The answer
    // is kept while the move is dispatched and nothing that the search reads has changed
    // (GWndLayoutChanges, ZWnd.h); outside a move it is always searched afresh.
    struct FMoveHit {
        UBOOL bOpen = 0;    // a mouse move is being dispatched
        UBOOL bFresh = 0;   // Hit is the answer for (X, Y) as of change count Changes
        INT X = 0, Y = 0;
        DWORD Changes = 0;
        ZCWndHandle* Hit = nullptr;
    };
    FMoveHit m_MoveHit;
    friend struct FMoveWalkScope;
    // The newest top-level walk in progress (each names the one begun before it).
    FTopWindowSnapshot* m_pTopSnapshots = nullptr;
};

// The root's top-level windows, back (index 0) to front, as they stood when the walk began,
// for passes whose handlers may destroy or add windows: an entry reads null once its window
// has gone or is no longer top-level (a drawer that moved under its owner). The walk reads
// the root's own list for as long as that list is unchanged, and takes a copy of references
// only when the root is about to change it, so a pass that changes nothing copies nothing.
// Scoped objects only, on the thread that dispatches.
class FTopWindowSnapshot {
public:
    explicit FTopWindowSnapshot(const ZCVirtualWndMain* Root);
    ~FTopWindowSnapshot();
    FTopWindowSnapshot(const FTopWindowSnapshot&) = delete;
    FTopWindowSnapshot& operator=(const FTopWindowSnapshot&) = delete;
    INT Num() const { return m_nNum; }
    ZCWndHandle* GetHandle(INT i) const {
        if (i < 0 || i >= m_nNum) return nullptr;
        // Uncopied, the root's list is as it was: every entry is registered and was top-level.
        ZCWndHandle* H = m_bCopied ? m_Windows(i).GetHandle() : (m_pRoot ? m_pRoot->GetTopWindows()(i) : nullptr);
        return H && !H->m_pParent ? H : nullptr;
    }
    ZCWnd* Get(INT i) const { return ZCWnd::HandleWnd(GetHandle(i)); }
    // The last index at or below From whose GetHandle is Handle (a top-level handle), or -1.
    // A compare per entry, so a walk can pass over the windows it would not call.
    INT FindBackFrom(INT From, const ZCWndHandle* Handle) const;

private:
    friend class ZCVirtualWndMain;
    // Takes the references of the root's list, which is still as it was at the beginning.
    void Copy();
    ZCVirtualWndMain* m_pRoot = nullptr;    // null once the root has gone
    FTopWindowSnapshot* m_pOlder = nullptr;
    INT m_nNum = 0;
    UBOOL m_bCopied = 0;
    TArray<ZCWndRef> m_Windows;             // once copied
};
