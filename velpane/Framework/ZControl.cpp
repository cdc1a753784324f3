// ZControl: the control base (ids, disabled texture, form name, messages to the owner).
#include "ZControl.h"

#include "VirtualMain.h"

// A new control has id 0, no disabled texture, alternative id -1 and an empty name, so
// GetControlName answers null until a name is set.
ZControl::ZControl() {
    m_nControlID = 0;
    m_pDefaultDisableTexture = nullptr;
    m_ControlName[0] = 0;
    m_nAlternativeID = -1;
}

ZControl::~ZControl() { ConditionalDestroy(); }

INT ZControl::OnCreate() {
    guard(ZControl::OnCreate);
    // The base OnCreate runs first. The shared disabled texture is loaded only when none was set
    // beforehand.
    ZCWnd::OnCreate();
    // A control built with its own disabled look keeps it (OnCreate runs after the owner
    // set it up).
    if (!m_pDefaultDisableTexture) m_pDefaultDisableTexture = LoadTexture(TEXT("Default.Disable"), 1);
    return 1;
    unguard;
}

INT ZControl::OnDestroy() {
    guard(ZControl::OnDestroy);
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

INT ZControl::NotifyParent(LPARAM Value) {
    guard(ZControl::NotifyParent);
    ZCWnd* Parent = GetParentWnd();
    if (!Parent) return 0;
    // The control id travels as the WPARAM and Value as the LPARAM. The parent's answer is
    // dropped.
    Parent->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)m_nControlID, Value);
    return 1;
    unguard;
}

INT ZControl::SendMessageToParent(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZControl::SendMessageToParent);
    ZCWnd* Parent = GetParentWnd();
    if (!Parent) return 0;
    Parent->WindowProc(Msg, WParam, LParam);
    return 1;
    unguard;
}

INT ZControl::SendMessageToHandle(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZControl::SendMessageToHandle);
    if (!Handle || !Handle->m_pWnd) return 0;
    // Any non-zero answer from the window becomes 1.
    return Handle->m_pWnd->WindowProc(Msg, WParam, LParam) ? 1 : 0;
    unguard;
}

void ZControl::ReturnFocusToParent() {
    guard(ZControl::ReturnFocusToParent);
    // The parent takes the focus first, and only then does this control drop its own.
    if (ZCWnd* Parent = GetParentWnd()) Parent->SetFocus();
    KillFocus();
    unguard;
}

void ZControl::SetControlName(const TCHAR* Name) {
    if (!Name) return;
    INT i = 0;
    // The copy stops at 127 characters to leave room for the terminator. A 200-character name
    // keeps its first 127, and index 127 is set to 0.
    for (; i < CONTROL_NAME_SIZE - 1 && Name[i]; i++) m_ControlName[i] = Name[i];
    m_ControlName[i] = 0;
}

const TCHAR* ZControl::GetControlName() const { return m_ControlName[0] ? m_ControlName : nullptr; }
