// ZCAuthWnd, engine class "CAuthWnd": the log-on box of the log-on screen. Account, password
// and (where the one-time password is offered) one-time-password boxes, a login and an exit
// button, and a help icon for the one-time password. The login button hands the values to the
// console window's log-on request; the server answers through the console's log-on events,
// which may switch the box into card-key mode (the password box then takes the card-key
// answer).
//
// Login attempts are paced by a resend guard: set by every attempt that got as far as the
// request, cleared by the next tick of the box's one-second timer, so at most one request
// leaves per second whether the network handler took the first one or not.
//
// Once a request is handed over, the password, one-time-password and card-key answer are
// wiped from their boxes: a second attempt means typing them again, and no copy stays in the
// interface's memory.
//
// Slots overridden: 25 WindowProc, 36 OnTimer, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 85 Clear, 89 OnPaint; own slots after ZCWnd's: OnOneTimePasswordHelpBtnClick,
// OnLoginBtnClick, OnExitBtnClick, OnPasswordDone, OnOneTimePasswordDone.
#pragma once

#include "ZConsoleLogonWnds.h"
#include "ZWnd.h"

class ZCEditBox;
class ZCButton;

class ZCAuthWnd : public ZCWnd, public ZConsoleAuthBox {
    DECLARE_CLASS(ZCAuthWnd, ZCWnd, 0, Velpane)
public:
    // Control ids.
    enum : DWORD {
        ACCOUNT_EDIT_ID = 0x1502,
        PASSWORD_EDIT_ID = 0x1503,
        OTP_EDIT_ID = 0x112211F1,
        OTP_HELP_ID = 0x112211F0,
        LOGIN_BUTTON_ID = 0x1006,
        EXIT_BUTTON_ID = 0x1007,
    };
    enum : DWORD {
        RESEND_TIMER_ID = 0xAFF12013,
        RESEND_TIMER_MS = 1000,
    };
    // Numbered texts: system messages.
    enum {
        MSG_NoAccount = 86,
        MSG_NoPassword = 87,
        MSG_RequestRefused = 90,
        MSG_NoCardKeyAnswer = 1236,
        MSG_CardKeyPrompt = 1237,  // takes the card-key number
        MSG_OTPDefault = 1912,     // shown in the empty one-time-password box
        MSG_OTPHelpTooltip = 1903,
    };
    // Numbered texts: system strings.
    enum {
        STR_Login = 152,
        STR_Exit = 153,
        STR_AccountLabel = 150,
        STR_PasswordLabel = 151,
        STR_OTPLabel = 1473,
    };
    enum { CARDKEY_ANSWER_DIGITS = 4, LABEL_RIGHT_X = 78, PROMPT_X = 30, PROMPT_Y = 23 };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCAuthWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    // Empties the password and one-time-password boxes; the account stays.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnOneTimePasswordHelpBtnClick();
    virtual INT OnLoginBtnClick();
    virtual INT OnExitBtnClick();
    // Value 1 (Enter in the box) logs on; any other value does nothing.
    virtual INT OnPasswordDone(INT Value);
    virtual INT OnOneTimePasswordDone(INT Value);

    // ZConsoleAuthBox
    void StartCardKeyLogin(INT Index, INT Number) override;
    void LeaveCardKeyLogin() override;
    UBOOL IsCardKeyMode() const override { return m_CardKeyMode != 0; }
    void FocusAccount() override;

    // The answer sent for a card-key text: its decimal value when it is exactly four digits
    // '0' to '9', else -1 (also for null).
    static INT ParseCardKeyAnswer(const TCHAR* Text);
    // Whether this box offers the one-time password (decided at creation).
    UBOOL UsesOneTimePassword() const { return m_bUseOTP; }

    ZCEditBox* GetAccountEdit() const { return m_pAccountEdit; }
    ZCEditBox* GetPasswordEdit() const { return m_pPasswordEdit; }
    ZCEditBox* GetOneTimePasswordEdit() const { return m_pOTPEdit; }
    ZCButton* GetLoginButton() const { return m_pLoginBtn; }
    ZCButton* GetExitButton() const { return m_pExitBtn; }
    ZCButton* GetHelpButton() const { return m_pHelpBtn; }
    INT GetResendGuard() const { return m_bResendGuard; }
    INT GetCardKeyNumber() const { return m_CardKeyNumber; }
    INT GetCardKeyIndex() const { return m_CardKeyIndex; }

    INT m_CardKeyMode = 0;
    INT m_CardKeyNumber = 0;
    INT m_CardKeyIndex = 0;
    UTexture* m_pBackTexture = nullptr;
    ZCEditBox* m_pAccountEdit = nullptr;
    ZCEditBox* m_pPasswordEdit = nullptr;
    ZCEditBox* m_pOTPEdit = nullptr;
    ZCButton* m_pHelpBtn = nullptr;
    ZCButton* m_pLoginBtn = nullptr;
    ZCButton* m_pExitBtn = nullptr;
    INT m_Timer = 0;
    INT m_bResendGuard = 0;
    UBOOL m_bUseOTP = 0;

private:
    // Hides the one-time-password box and its help icon where the password is not offered.
    void HideOneTimePassword();
    // Wipes what was typed as a secret once it has been handed over.
    void WipeSecrets();
};
