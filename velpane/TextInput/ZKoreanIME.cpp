// ZCKoreanIME: Korean (and English) input; the common composition reading with a clause list.
#include "ZKoreanIME.h"

#include "Imm32.h"
#include "WinMessages.h"

ZCKoreanIME::ZCKoreanIME(INT EditType) : ZCIME(EditType) {}

// ConditionalDestroy handles teardown; the clause list goes with the object.
ZCKoreanIME::~ZCKoreanIME() { ConditionalDestroy(); }

INT ZCKoreanIME::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCKoreanIME::WindowProc);
    return ZCIME::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCKoreanIME::OnDestroy() {
    guard(ZCKoreanIME::OnDestroy);
    return ZCIME::OnDestroy();
    unguard;
}

INT ZCKoreanIME::OnKillFocus() {
    guard(ZCKoreanIME::OnKillFocus);
    // The base focus loss runs first, then the pending composition is cancelled so it cannot
    // reappear on the next focus.
    ZCIME::OnKillFocus();
    HIMC Context = GetIMEContext();
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ReleaseIMEContext(Context);
    return 1;
    unguard;
}

INT ZCKoreanIME::OnImeNotify(WPARAM WParam, LPARAM LParam) {
    guard(ZCKoreanIME::OnImeNotify);
    (void)LParam;
    // Every notification goes through the protected-box check, and each returns 0.
    KeepProtectedAlphanumeric(WParam);
    return 0;
    unguard;
}

INT ZCKoreanIME::OnImeComposition(WPARAM WParam, LPARAM LParam) {
    guard(ZCKoreanIME::OnImeComposition);
    (void)WParam;
    // The common reading runs with its default variant and fills the clause list the edit control
    // draws.
    return ReadComposition(LParam, &m_ClauseList);
    unguard;
}
