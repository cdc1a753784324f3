// Checked window references and the child walk. See ZWndRef.h.
#include "ZWndRef.h"

#include <functional>
#include <memory>
#include <vector>

#include "VirtualMain.h"
#include "ZWnd.h"

namespace {
// The store of handle records. Records are made in blocks and never freed while the process
// runs; a record given back waits on the free list for a later registration. Roots come and
// go (tests start and stop the module many times) and each gives back the records it still
// holds when it goes. The store itself is never destroyed, so a window deleted during the
// process's exit can still ask about its handle.
struct FHandleStore {
    enum { BlockRecords = 1024 };
    std::vector<std::unique_ptr<ZCWndHandle[]>> Blocks;
    std::vector<ZCWndHandle*> Free;

    // The block that held the handle asked about last. Walks ask about handles made one
    // after another, which sit in one block, so most questions end at the first compare.
    mutable const ZCWndHandle* LastBlock = nullptr;

    static UBOOL InBlock(const ZCWndHandle* Block, const ZCWndHandle* Handle) {
        return Block && std::less_equal<const ZCWndHandle*>()(Block, Handle) &&
               std::less<const ZCWndHandle*>()(Handle, Block + BlockRecords);
    }
    UBOOL Holds(const ZCWndHandle* Handle) const {
        if (InBlock(LastBlock, Handle)) return 1;
        for (const auto& B : Blocks)
            if (InBlock(B.get(), Handle)) {
                LastBlock = B.get();
                return 1;
            }
        return 0;
    }
};
FHandleStore& HandleStore() {
    static FHandleStore* Store = new FHandleStore();
    return *Store;
}
// Serials are never reused for the life of the process: a reference from an earlier run of
// the module never matches a handle of a later one.
QWORD GNextSerial = 1;

}  // namespace

// ---- ZCWndRef -----------------------------------------------------------------------------

UBOOL ZCWndRef::IsRegistered(const ZCWndHandle* Handle) {
    return Handle && HandleStore().Holds(Handle) && Handle->m_bRegistered;
}

INT ZCWndRef::GetRecordsInUse() {
    const FHandleStore& S = HandleStore();
    return (INT)(S.Blocks.size() * FHandleStore::BlockRecords - S.Free.size());
}

ZCWndHandle* ZCWndRef::NewRecord() {
    FHandleStore& S = HandleStore();
    if (S.Free.empty()) {
        S.Blocks.push_back(std::make_unique<ZCWndHandle[]>(FHandleStore::BlockRecords));
        ZCWndHandle* Block = S.Blocks.back().get();
        // Handed out from the start of the block first.
        for (INT i = FHandleStore::BlockRecords - 1; i >= 0; i--) S.Free.push_back(Block + i);
    }
    ZCWndHandle* Handle = S.Free.back();
    S.Free.pop_back();
    appMemzero(Handle, sizeof(ZCWndHandle));
    return Handle;
}

void ZCWndRef::FreeRecord(ZCWndHandle* Handle) {
    Handle->m_bRegistered = 0;
    Handle->m_bValid = 0;
    FreePaintTextMemo(Handle->m_pPaintTexts);
    Handle->m_pPaintTexts = nullptr;
    HandleStore().Free.push_back(Handle);
}

void ZCWndRef::BeginRegistration(ZCWndHandle* Handle) {
    Handle->m_nSerial = GNextSerial++;
    Handle->m_bRegistered = 1;
}

void ZCWndRef::EndRegistration(ZCWndHandle* Handle) { Handle->m_bRegistered = 0; }

ZCWndRef::ZCWndRef(ZCWndHandle* Handle) {
    if (!IsRegistered(Handle)) return;
    m_pHandle = Handle;
    m_nSerial = Handle->m_nSerial;
}

ZCWndRef ZCWndRef::To(const ZCWnd* Wnd) { return Wnd ? ZCWndRef(Wnd->GetHandle()) : ZCWndRef(); }

UBOOL ZCWndRef::IsFor(const ZCWndHandle* Handle) const {
    return Handle && m_pHandle == Handle && m_nSerial == Handle->m_nSerial;
}

// ---- FWndRefRun ---------------------------------------------------------------------------

std::vector<ZCWndRef>* const FWndRefRun::GSharedBuffer = new std::vector<ZCWndRef>();

// ---- FChildSnapshot -----------------------------------------------------------------------

void FChildSnapshot::Take(const ZCWnd* Wnd, EOrder Order) {
    m_Owner = ZCWndRef::To(Wnd);
    if (!m_Owner) return;
    if (Order == BackToFront) {
        for (ZCWndChildNode* N = Wnd->GetChildTail(); N; N = N->Prev) m_Children.Add(ZCWndRef::OfListEntry(N->Handle));
    } else {
        for (ZCWndChildNode* N = Wnd->GetChildHead(); N; N = N->Next) m_Children.Add(ZCWndRef::OfListEntry(N->Handle));
    }
}
