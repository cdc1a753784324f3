// Checked references to windows, and the child walk built on them.
//
// A window's handle record is freed when the window is unregistered, and the allocator may
// hand the same address to the next window that registers. So anything that may outlive the
// window it names (the focus, the captured windows, the pressed candidate box, an anchor
// target, the tab order, a dialog's owner) keeps a ZCWndRef: the handle together with the
// serial number its registration was given. The reference answers null from the moment the
// root window manager ends that registration (ZCVirtualWndMain::UnRegisterVelpane, the one
// place, or the root's own destruction) and never mistakes a later window at the same address
// for the one it named. Nothing has to find and clear the references one by one.
//
// Asking a reference costs two compares, not a look-up: handle records are never given back
// to the allocator. A record whose registration ended goes back to a store of records and
// may serve a later registration (with a new serial), but its memory stays a record, so a
// stale reference can always read the flag and serial it compares.
//
// The walk over a window's children (FChildSnapshot) answers as if it held such references,
// taken when it began, so a handler called during the walk may destroy, add or move windows:
// what has gone, or has left the window walked, is skipped. It reads the window's own child
// list for as long as nothing has changed a child list or a registration, and takes its
// references only when something is about to (most walks see no change). The root's
// top-level list has its own walk beside the root (FTopWindowSnapshot in VirtualMain.h).
// Other passes keep references on one buffer shared by every run in progress (FWndRefRun),
// so a pass allocates nothing once the buffer has grown to the deepest nesting seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Core.h"

class ZCWnd;
class ZCVirtualWndMain;
struct FPaintText;

// The window handle record: the shared identity of a registered window. Made by
// RegisterVelpane (zero-filled), given back by UnRegisterVelpane. Records come from a store
// that never returns their memory (ZWndRef.cpp), so a record that was given back can still be
// read: that is what makes every liveness test a compare instead of a look-up. Whatever may
// outlive the window holds a ZCWndRef (below), never the bare record.
//
// The frame's walks read a record for every window (the paint and tick walks its window,
// parent and registration, the drawing device its kept texts): those fields, and the rest
// that fit, are in the record's first cache line, and a record starts on a line of its own,
// so a walk reads one line of each. The hit search's bounds are in the second.
class alignas(64) ZCWndHandle {
public:
    INT m_bValid;                 // 1 from the making of the record until it is freed
    UBOOL m_bRegistered;          // 1 from the registration's beginning to its end
    ZCWnd* m_pWnd;                // the registered window
    ZCVirtualWndMain* m_pRoot;    // the manager that made the record
    ZCWndHandle* m_pParent;       // the parent window's handle; null for a top-level window
    // The measures of the texts the window drew in its last paint, in drawing order, and how
    // many (the drawing device's; made on first paint, freed with the record).
    FPaintText* m_pPaintTexts;
    QWORD m_nSerial;              // this registration's serial, which checked references compare
    // Set (to the root's current mark) on the handles of windows whose focus flag is set and on
    // those of their ancestors: the branches that key delivery must enter.
    DWORD m_nFocusPathMark;
    // Where the record stands in its root's registry, so that unregistering finds it without
    // a search.
    INT m_nRegistryIndex;
    // 1 while the window is on its root's list of windows that stick to others, so that
    // taking down a window that is not costs no pass over that list.
    UBOOL m_bStuckableListed;
    INT m_nPaintTexts;  // the measures m_pPaintTexts holds
    // The union of the rectangles of the window and of every window under it, edges included
    // as IsInRect takes them, kept by the hit search while no window's layout changes: a
    // point outside it hits nothing in the tree. m_nBoundsAt is the geometry change count it
    // was taken at, plus one (0: not taken).
    alignas(64) INT m_nBoundsLeft;
    INT m_nBoundsTop, m_nBoundsRight, m_nBoundsBottom;
    DWORD m_nBoundsAt;
};
static_assert(offsetof(ZCWndHandle, m_nBoundsLeft) == 64, "a handle record's walked fields are its first cache line");
// The store of handle records (ZWndRef.cpp) makes them in blocks of this many.
enum { HandleBlockRecords = 1024 };

// Frees what the drawing device kept for a window's paint (ZGDevice.cpp): Num measures.
void FreePaintTextMemo(FPaintText* Texts, INT Num);

class ZCWndRef {
public:
    ZCWndRef() = default;
    // A reference to the window registered under Handle; empty when Handle is null or is not
    // a registered handle now.
    explicit ZCWndRef(ZCWndHandle* Handle);
    // The same through the window's own handle (empty for an unregistered window).
    static ZCWndRef To(const ZCWnd* Wnd);

    // The handle, or null once that registration has ended. (A reference is only ever made to
    // a record of the store, which stays readable.)
    ZCWndHandle* GetHandle() const {
        return m_pHandle && m_pHandle->m_bRegistered && m_pHandle->m_nSerial == m_nSerial ? m_pHandle : nullptr;
    }
    // The window, or null once its registration has ended.
    ZCWnd* Get() const {
        ZCWndHandle* Handle = GetHandle();
        return Handle ? Handle->m_pWnd : nullptr;
    }
    explicit operator bool() const { return GetHandle() != nullptr; }
    // Whether this reference was made for the registration Handle stands for. Handle is read,
    // so it must be a record that is still allocated (a window's own handle while its
    // destruction runs, say); this answers even while the reference itself already reads null.
    UBOOL IsFor(const ZCWndHandle* Handle) const;
    // Whether the reference names no registration at all (made empty, or reset) — as opposed to
    // one that has ended.
    UBOOL IsUnset() const { return m_pHandle == nullptr; }
    void Reset() {
        m_pHandle = nullptr;
        m_nSerial = 0;
    }
    bool operator==(const ZCWndRef& Other) const { return m_pHandle == Other.m_pHandle && m_nSerial == Other.m_nSerial; }

    // Whether Handle is a registered handle now (any root). Any pointer may be asked: one that
    // is not a handle record is never read. (Inline for a record of the block of records the
    // store found last, where nearly every question ends.)
    static UBOOL IsRegistered(const ZCWndHandle* Handle) {
        if (GLastBlock && (uintptr_t)Handle - (uintptr_t)GLastBlock < HandleBlockRecords * sizeof(ZCWndHandle))
            return Handle->m_bRegistered;
        return IsRegisteredInStore(Handle);
    }
    // How many handle records are out of the store now (registered, or not yet given back).
    static INT GetRecordsInUse();

private:
    friend class ZCVirtualWndMain;
    friend class FChildSnapshot;
    // The block of records that held the record the store found last (null until it found one).
    static const ZCWndHandle* GLastBlock;
    static UBOOL IsRegisteredInStore(const ZCWndHandle* Handle);
    friend class FTopWindowSnapshot;
    // A reference to an entry of a child list or of the top-level list: such an entry is a
    // record of the store, so the store need not be asked whether it is one.
    static ZCWndRef OfListEntry(ZCWndHandle* Handle) {
        ZCWndRef Ref;
        if (Handle && Handle->m_bRegistered) {
            Ref.m_pHandle = Handle;
            Ref.m_nSerial = Handle->m_nSerial;
        }
        return Ref;
    }
    // The root window manager's side: a zero-filled record from the store, and its return;
    // a registration begins (the handle takes the next serial) and ends (every reference to it
    // reads null from here on).
    static ZCWndHandle* NewRecord();
    static void FreeRecord(ZCWndHandle* Handle);
    static void BeginRegistration(ZCWndHandle* Handle);
    static void EndRegistration(ZCWndHandle* Handle);

    ZCWndHandle* m_pHandle = nullptr;  // compared, and read only while registered
    QWORD m_nSerial = 0;
};

// One node of a window's child list (front = head, painted last). Every change to a list goes
// through ZCWnd (ZWnd.cpp), which tells the walks in progress first (FChildSnapshot).
struct ZCWndChildNode {
    ZCWndHandle* Handle = nullptr;
    ZCWndChildNode* Prev = nullptr;
    ZCWndChildNode* Next = nullptr;
};

// A run of references on the buffer that every walk in progress shares. Walks nest (a handler
// called by one starts another) and each ends before the one that started it, so the runs
// form a stack: a run is filled when its walk begins, before anything is called, and popped
// when the walk ends. Scoped objects only: a run is neither copied nor kept.
class FWndRefRun {
public:
    // A run takes its place on the buffer with its first entry: an empty run (most walks are
    // of windows without children) touches nothing.
    FWndRefRun() = default;
    ~FWndRefRun() {
        // Runs end newest first (they are scoped), so this run is the top of the buffer.
        if (m_nNum) GSharedBuffer->resize(m_nBase);
    }
    FWndRefRun(const FWndRefRun&) = delete;
    FWndRefRun& operator=(const FWndRefRun&) = delete;
    // Appends to this run; only while it is the newest run (while its walk is being taken).
    void Add(const ZCWndRef& Ref) {
        std::vector<ZCWndRef>& Buffer = *GSharedBuffer;
        if (!m_nNum) m_nBase = Buffer.size();
        check(Buffer.size() == m_nBase + (size_t)m_nNum);
        Buffer.push_back(Ref);
        m_nNum++;
    }
    INT Num() const { return m_nNum; }
    const ZCWndRef& operator()(INT i) const {
        check(i >= 0 && i < m_nNum);
        return (*GSharedBuffer)[m_nBase + (size_t)i];
    }

private:
    // The one buffer, made when the module loads (no window exists before) and never
    // destroyed, like the store of records: walks may run while the process exits.
    static std::vector<ZCWndRef>* const GSharedBuffer;
    size_t m_nBase = 0;
    INT m_nNum = 0;
};

// The children of a window, front to back (or back to front), as they stood when the walk
// began, before any of them is called. An entry reads null once its window has been
// unregistered or has left the window walked, and every entry reads null once the walked
// window has gone itself. An unregistered window has no registered children: its snapshot is
// empty.
//
// While no child list and no registration has changed since the walk began, the window's own
// list still is what the walk began with and every registration stands as it stood: the walk
// reads the list. Whatever is about to change a child list or begin or end a registration
// calls BeforeChange first, and every walk in progress that still reads its list takes its
// references then (on a buffer of their own, in the order the walks began: they end newest
// first). Scoped objects only, on the thread that dispatches; neither copied nor kept.
class FChildSnapshot {
public:
    enum EOrder { FrontToBack, BackToFront };
    // (Defined after ZCWnd, in ZWnd.h: a window without children is told apart inline.)
    inline explicit FChildSnapshot(const ZCWnd* Wnd, EOrder Order = FrontToBack);
    ~FChildSnapshot() {
        if (m_nNum) End();
    }
    FChildSnapshot(const FChildSnapshot&) = delete;
    FChildSnapshot& operator=(const FChildSnapshot&) = delete;
    INT Num() const { return m_nNum; }
    // The handle of entry i, or null when that child has gone or moved since the snapshot.
    ZCWndHandle* GetHandle(INT i) const {
        if (m_bCopied) return GetCopiedHandle(i);
        // Nothing has changed since the walk began: the walked window is registered, and a
        // child's registration stands as it did.
        ZCWndHandle* Child = NodeAt(i)->Handle;
        // Still a child of the window walked (a drawer, say, may have moved under another owner).
        return Child && Child->m_bRegistered && Child->m_pParent == m_Owner.m_pHandle ? Child : nullptr;
    }
    // The window of entry i, or null likewise.
    ZCWnd* Get(INT i) const {
        ZCWndHandle* Handle = GetHandle(i);
        return Handle ? Handle->m_pWnd : nullptr;
    }
    // To be called before a child list changes (a node added, taken out, moved or freed) and
    // before a registration begins or ends.
    static void BeforeChange() {
        if (GNewest && !GNewest->m_bCopied) CopyWalks();
    }

private:
    void Take(const ZCWnd* Wnd, EOrder Order);
    void End();
    // The node of entry i on the unchanged list: walks ask in order, so the last one asked
    // (or the one after it) is at hand.
    inline const ZCWndChildNode* NodeAt(INT i) const;
    ZCWndHandle* GetCopiedHandle(INT i) const;
    // Every walk in progress that still reads its list takes its references, oldest first.
    static void CopyWalks();
    void Copy();

    ZCWndRef m_Owner;
    INT m_nNum = 0;
    UBOOL m_bCopied = 0;
    UBOOL m_bBackToFront = 0;
    mutable INT m_nCursor = 0;
    const ZCWndChildNode* m_pFirst = nullptr;          // the head (or the tail) when the walk began
    mutable const ZCWndChildNode* m_pCursor = nullptr; // the node of entry m_nCursor
    size_t m_nBase = 0;                                // where the references are, once copied
    FChildSnapshot* m_pOlder = nullptr;                // the walk in progress begun before this one
    // The newest walk in progress with entries, and the buffer of the copied walks' references
    // (made when the module loads and never destroyed, as the store of records).
    static FChildSnapshot* GNewest;
    static std::vector<ZCWndRef>* const GCopies;
};

inline const ZCWndChildNode* FChildSnapshot::NodeAt(INT i) const {
    check(i >= 0 && i < m_nNum);
    if (i != m_nCursor) {
        const ZCWndChildNode* Node = m_pCursor;
        INT k = m_nCursor;
        if (i < k) {
            Node = m_pFirst;
            k = 0;
        }
        for (; k < i; k++) Node = m_bBackToFront ? Node->Prev : Node->Next;
        m_pCursor = Node;
        m_nCursor = i;
    }
    return m_pCursor;
}
