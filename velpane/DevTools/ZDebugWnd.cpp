// ZCDebugWnd: the developer viewers' list box (ZDebugWnd.h).
#include "ZDebugWnd.h"

// ZCDebugWnd is a list box built with 50 rows and 10 shown; every override defers to ZCListBox,
// and OnDestroy clears the scroll-control pointers before the list box's own clean-up.
ZCDebugWnd::ZCDebugWnd() : ZCListBox(DEBUG_MAX_ROWS, DEBUG_SHOW_ROWS) {}

ZCDebugWnd::~ZCDebugWnd() { ConditionalDestroy(); }

INT ZCDebugWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCDebugWnd::WindowProc);
    // The list box's result is reduced to exactly 1 or 0.
    return ZCListBox::WindowProc(Msg, WParam, LParam) ? 1 : 0;
    unguard;
}

INT ZCDebugWnd::OnCreate() {
    guard(ZCDebugWnd::OnCreate);
    ZCListBox::OnCreate();
    return 1;
    unguard;
}

INT ZCDebugWnd::OnDestroy() {
    guard(ZCDebugWnd::OnDestroy);
    if (m_pUpBtn) m_pUpBtn = nullptr;
    if (m_pDownBtn) m_pDownBtn = nullptr;
    if (m_pSlider) m_pSlider = nullptr;
    ZCListBox::OnDestroy();
    return 1;
    unguard;
}

INT ZCDebugWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCDebugWnd::OnPaint);
    ZCListBox::OnPaint(Device);
    return 1;
    unguard;
}
