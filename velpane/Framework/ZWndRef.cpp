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
    enum { BlockRecords = HandleBlockRecords };
    std::vector<std::unique_ptr<ZCWndHandle[]>> Blocks;
    std::vector<ZCWndHandle*> Free;

    // The block that held the handle asked about last is ZCWndRef::GLastBlock. Walks ask
    // about handles made one after another, which sit in one block, so most questions end at
    // the first compare (inline, in ZCWndRef::IsRegistered).
    static UBOOL InBlock(const ZCWndHandle* Block, const ZCWndHandle* Handle) {
        return Block && std::less_equal<const ZCWndHandle*>()(Block, Handle) &&
               std::less<const ZCWndHandle*>()(Handle, Block + BlockRecords);
    }
    // The block that holds Handle; null when none does.
    const ZCWndHandle* BlockOf(const ZCWndHandle* Handle) const {
        for (const auto& B : Blocks)
            if (InBlock(B.get(), Handle)) return B.get();
        return nullptr;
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

const ZCWndHandle* ZCWndRef::GLastBlock = nullptr;

UBOOL ZCWndRef::IsRegisteredInStore(const ZCWndHandle* Handle) {
    if (!Handle) return 0;
    const ZCWndHandle* Block = HandleStore().BlockOf(Handle);
    if (!Block) return 0;
    GLastBlock = Block;
    return Handle->m_bRegistered;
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
    // (Ended already, so no walk reads the record as registered: this only makes sure.)
    FChildSnapshot::BeforeChange();
    Handle->m_bRegistered = 0;
    Handle->m_bValid = 0;
    if (Handle->m_pPaintTexts) FreePaintTextMemo(Handle->m_pPaintTexts, Handle->m_nPaintTexts);
    Handle->m_pPaintTexts = nullptr;
    Handle->m_nPaintTexts = 0;
    HandleStore().Free.push_back(Handle);
}

void ZCWndRef::BeginRegistration(ZCWndHandle* Handle) {
    FChildSnapshot::BeforeChange();
    Handle->m_nSerial = GNextSerial++;
    Handle->m_bRegistered = 1;
}

void ZCWndRef::EndRegistration(ZCWndHandle* Handle) {
    FChildSnapshot::BeforeChange();
    Handle->m_bRegistered = 0;
}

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

FChildSnapshot* FChildSnapshot::GNewest = nullptr;
std::vector<ZCWndRef>* const FChildSnapshot::GCopies = new std::vector<ZCWndRef>();

void FChildSnapshot::Take(const ZCWnd* Wnd, EOrder Order) {
    // A window's handle is null or the record RegisterVelpane made for it, which stays a
    // record (readable) even once the registration has ended: the store need not be asked.
    m_Owner = ZCWndRef::OfListEntry(Wnd->GetHandle());
    if (!m_Owner.m_pHandle) return;
    m_bBackToFront = Order == BackToFront;
    m_pFirst = m_bBackToFront ? Wnd->GetChildTail() : Wnd->GetChildHead();
    m_pCursor = m_pFirst;
    INT Num = 0;
    for (const ZCWndChildNode* N = Wnd->GetChildHead(); N; N = N->Next) Num++;
    if (!Num) return;
    m_nNum = Num;
    m_pOlder = GNewest;
    GNewest = this;
}

void FChildSnapshot::End() {
    // Walks end newest first (they are scoped), and the copied ones hold the top of the buffer.
    check(GNewest == this);
    GNewest = m_pOlder;
    if (m_bCopied) GCopies->resize(m_nBase);
}

ZCWndHandle* FChildSnapshot::GetCopiedHandle(INT i) const {
    ZCWndHandle* Owner = m_Owner.GetHandle();
    if (!Owner) return nullptr;
    check(i >= 0 && i < m_nNum);
    ZCWndHandle* Child = (*GCopies)[m_nBase + (size_t)i].GetHandle();
    // Still a child of the window walked (a drawer, say, may have moved under another owner).
    return Child && Child->m_pParent == Owner ? Child : nullptr;
}

void FChildSnapshot::Copy() {
    // The list is still the one the walk began with, and each registration on it stands as it
    // did: the references are those the walk would have taken at its beginning.
    m_nBase = GCopies->size();
    const ZCWndChildNode* N = m_pFirst;
    for (INT i = 0; i < m_nNum; i++, N = m_bBackToFront ? N->Prev : N->Next)
        GCopies->push_back(ZCWndRef::OfListEntry(N->Handle));
    m_bCopied = 1;
}

void FChildSnapshot::CopyWalks() {
    // A change copies every walk in progress, so those not copied yet are the newest ones, above
    // every copied one: they are copied oldest first, and their runs lie on the buffer in the
    // order the walks end.
    INT Uncopied = 0;
    for (FChildSnapshot* S = GNewest; S && !S->m_bCopied; S = S->m_pOlder) Uncopied++;
    while (Uncopied > 0) {
        FChildSnapshot* S = GNewest;
        for (INT k = 1; k < Uncopied; k++) S = S->m_pOlder;
        S->Copy();
        Uncopied--;
    }
}
