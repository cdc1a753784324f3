// ZCThaiIME, engine class "CThaiIME": the input-method object of language type 5. Thai is
// typed as plain characters, so nothing is composed or read here; the object keeps the input
// method closed and alphanumeric on Password and ID boxes and cancels pending input when
// the focus goes. Which Thai characters may follow which is decided by the edit controls with
// ZCIMEManager::GetThaiCharClass and the sequence rule (ZThaiSequence.h).
//
// Overrides: 25 WindowProc (the ZCIME mapping), 72 ShowWindow (ZCWnd's), 110 OnKillFocus,
// 111 OnImeNotify (IMN_SETOPENSTATUS rule), 114 OnImeSetContext, 115 OnImeComposition and
// 116 OnInputLangChange (each 1, acting on nothing).
#pragma once

#include "ZIME.h"

class ZCThaiIME : public ZCIME {
    DECLARE_CLASS(ZCThaiIME, ZCIME, 0, Velpane)
public:
    ZCThaiIME() : ZCThaiIME(0) {}
    explicit ZCThaiIME(INT EditType);
    ~ZCThaiIME() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    void ShowWindow() override;                                       // 72
    INT OnKillFocus() override;                                       // 110
    // With the focus, IMN_SETOPENSTATUS is handled (1): a protected box closes the input
    // method when it was opened and is set alphanumeric. Anything else: 0.
    INT OnImeNotify(WPARAM WParam, LPARAM LParam) override;           // 111
    INT OnImeSetContext(WPARAM WParam, LPARAM LParam) override;       // 114
    INT OnImeComposition(WPARAM WParam, LPARAM LParam) override;      // 115
    INT OnInputLangChange(WPARAM WParam, LPARAM LParam) override;     // 116
};
