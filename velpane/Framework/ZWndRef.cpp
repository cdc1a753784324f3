// Checked window references and the child walk. See ZWndRef.h.
#include "ZWndRef.h"

#include <unordered_set>

#include "VirtualMain.h"
#include "ZWnd.h"

namespace {
// Every handle registered now, whatever root made it. Roots come and go (tests start and stop
// the module many times) and each ends the registrations it still holds when it goes, so the
// set is empty whenever no root exists.
std::unordered_set<const ZCWndHandle*>& RegisteredHandles() {
    static std::unordered_set<const ZCWndHandle*> Set;
    return Set;
}
// Serials are never reused for the life of the process: a reference from an earlier run of
// the module never matches a handle of a later one.
QWORD GNextSerial = 1;
}  // namespace

// ---- ZCWndRef -----------------------------------------------------------------------------

UBOOL ZCWndRef::IsRegistered(const ZCWndHandle* Handle) { return Handle && RegisteredHandles().count(Handle) != 0; }

void ZCWndRef::BeginRegistration(ZCWndHandle* Handle) {
    Handle->m_nSerial = GNextSerial++;
    RegisteredHandles().insert(Handle);
}

void ZCWndRef::EndRegistration(ZCWndHandle* Handle) { RegisteredHandles().erase(Handle); }

ZCWndRef::ZCWndRef(ZCWndHandle* Handle) {
    if (!IsRegistered(Handle)) return;
    m_pHandle = Handle;
    m_nSerial = Handle->m_nSerial;
}

ZCWndRef ZCWndRef::To(const ZCWnd* Wnd) { return Wnd ? ZCWndRef(Wnd->GetHandle()) : ZCWndRef(); }

ZCWndHandle* ZCWndRef::GetHandle() const {
    // The address is looked up before the record is read: a freed record is never touched.
    if (!IsRegistered(m_pHandle) || m_pHandle->m_nSerial != m_nSerial) return nullptr;
    return m_pHandle;
}

ZCWnd* ZCWndRef::Get() const { return ZCWnd::HandleWnd(GetHandle()); }

UBOOL ZCWndRef::IsFor(const ZCWndHandle* Handle) const {
    return Handle && m_pHandle == Handle && m_nSerial == Handle->m_nSerial;
}

// ---- FChildSnapshot -----------------------------------------------------------------------

FChildSnapshot::FChildSnapshot(const ZCWnd* Wnd, EOrder Order) {
    m_Owner = ZCWndRef::To(Wnd);
    if (!m_Owner) return;
    if (Order == BackToFront) {
        for (ZCWndChildNode* N = Wnd->GetChildTail(); N; N = N->Prev) m_Children.AddItem(ZCWndRef(N->Handle));
    } else {
        for (ZCWndChildNode* N = Wnd->GetChildHead(); N; N = N->Next) m_Children.AddItem(ZCWndRef(N->Handle));
    }
}

ZCWndHandle* FChildSnapshot::GetHandle(INT i) const {
    ZCWndHandle* Owner = m_Owner.GetHandle();
    ZCWndHandle* Child = Owner ? m_Children(i).GetHandle() : nullptr;
    // Still a child of the window walked (a drawer, say, may have moved under another owner).
    return Child && Child->m_pParent == Owner ? Child : nullptr;
}

ZCWnd* FChildSnapshot::Get(INT i) const { return ZCWnd::HandleWnd(GetHandle(i)); }
