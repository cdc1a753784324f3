// ZCThaiIME: Thai input; no compositions, protected boxes kept closed and alphanumeric.
#include "ZThaiIME.h"

#include "Imm32.h"
#include "WinMessages.h"

ZCThaiIME::ZCThaiIME(INT EditType) : ZCIME(EditType) {}

ZCThaiIME::~ZCThaiIME() { ConditionalDestroy(); }

INT ZCThaiIME::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCThaiIME::WindowProc);
    return ZCIME::WindowProc(Msg, WParam, LParam);
    unguard;
}

void ZCThaiIME::ShowWindow() {
    guard(ZCThaiIME::ShowWindow);
    ZCWnd::ShowWindow();
    unguard;
}

// Once the base focus handling is done, any pending composition is cancelled and the candidate
// list is closed, so no half-typed input stays behind when the focus leaves. The context taken
// here is released before returning, as in OnImeNotify.
INT ZCThaiIME::OnKillFocus() {
    guard(ZCThaiIME::OnKillFocus);
    KillFocusBase();
    HIMC Context = GetIMEContext();
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ImmNotifyIME(Context, NI_CLOSECANDIDATE, 0, 0);
    ReleaseIMEContext(Context);
    return 1;
    unguard;
}

INT ZCThaiIME::OnImeNotify(WPARAM WParam, LPARAM LParam) {
    guard(ZCThaiIME::OnImeNotify);
    (void)LParam;
    if (WParam != IMN_SETOPENSTATUS || !m_bHasFocus) return 0;
    if (IsProtectedEditType()) {
        HIMC Context = GetIMEContext();
        // The input method is closed only when it is open, but the conversion status is set to 0
        // in every case, so a protected box stays alphanumeric even when it was already closed.
        if (ImmGetOpenStatus(Context)) ImmSetOpenStatus(Context, FALSE);
        ImmSetConversionStatus(Context, 0, 0);
        ReleaseIMEContext(Context);
    }
    return 1;
    unguard;
}

INT ZCThaiIME::OnImeSetContext(WPARAM, LPARAM) { return 1; }
INT ZCThaiIME::OnImeComposition(WPARAM, LPARAM) { return 1; }
INT ZCThaiIME::OnInputLangChange(WPARAM, LPARAM) { return 1; }
