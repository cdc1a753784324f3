// What the console window asks of the log-on screen's windows. The windows themselves live in
// the Login area above the console (ZCMessageWnd, ZCAuthWnd, ZCEulaWnd, ZCWarningWnd,
// ZCAnnounceWnd); each implements the interface here, and the console finds it on the
// in-game root's row with a dynamic_cast, so a row whose class is not part of the module
// simply answers null.
#pragma once

#include "Core.h"

// The centred message line at the bottom of the log-on and lobby screens.
class ZConsoleMessageLine {
public:
    virtual ~ZConsoleMessageLine() = default;
    // System message N of the game data; the literal text is emptied.
    virtual void SetMessage(INT MsgNum) = 0;
    // A literal text (null keeps the old text); the message number is dropped in every case.
    virtual void SetMessageText(const TCHAR* Text) = 0;
};

// The log-on box.
class ZConsoleAuthBox {
public:
    virtual ~ZConsoleAuthBox() = default;
    // Card-key mode: the prompt shows Number, the answer goes out with Index.
    virtual void StartCardKeyLogin(INT Index, INT Number) = 0;
    // Back to the normal account and password log-on (mode, index and number 0).
    virtual void LeaveCardKeyLogin() = 0;
    virtual UBOOL IsCardKeyMode() const = 0;
    // The account box takes the focus.
    virtual void FocusAccount() = 0;
};

// A notice page between log-on and server list: licence, announcement or warning.
class ZConsoleNoticePage {
public:
    virtual ~ZConsoleNoticePage() = default;
    // The page's text; null or empty leaves it as it is.
    virtual void SetNoticeText(const TCHAR* Text) = 0;
    // Bit 0: the warning page follows this one.
    virtual void SetNoticeFlags(INT Flags) = 0;
    virtual INT GetNoticeFlags() const = 0;
};

// A log-on window whose OK button a key binding may press: the licence page (its agree
// button), the announcement page and the server window (the OK of its selection list).
class ZConsoleOKButtonWindow {
public:
    virtual ~ZConsoleOKButtonWindow() = default;
    // Runs what the OK button runs; nothing while the window that holds the button is hidden.
    virtual void PressOKButton() = 0;
};

// Notice flag bit 0: the warning page comes after the licence or announcement.
enum { NOTICE_FLAG_WarningFollows = 0x1 };
