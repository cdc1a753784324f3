// ZCAutoLogWnd, engine class "CAutoLogWnd": a black full-window screen that logs on by
// itself with the account and password of the file AutoLog.txt ([AutoLogOn] Q5ID, Q5Passwd,
// Q5Slot, in the working folder), showing progress lines while it does. The module
// registers the class; whoever creates it advances the progress step.
//
// It has no account of its own: without the file, or without an account or a password in
// it, the window only paints and never asks to log on. A refused request is tried again
// after a pause that doubles each time (1 s, 2 s, 4 s ... at most 30 s), not at every frame.
// Account and password are cut to 63 characters; the password is held as a secret and wiped
// once a request was accepted.
//
// Slots overridden: 37 OnCreate, 38 OnDestroy, 89 OnPaint.
#pragma once

#include "UnNetwork.h"
#include "ZWnd.h"

// The values read from AutoLog.txt; they outlive the window.
struct FAutoLogOnValues {
    enum { MAX_CHARS = 63 };
    FString Account;
    FNetSecret Password;
    INT Slot = 0;
    UBOOL bLoaded = 0;  // both account and password were found
    // Reads the file through the configuration cache (earlier values are wiped first).
    void Load();
    void Wipe();
};
FAutoLogOnValues& GetAutoLogOnValues();

class ZCAutoLogWnd : public ZCWnd {
    DECLARE_CLASS(ZCAutoLogWnd, ZCWnd, 0, Velpane)
public:
    enum { STEP_Authorizing, STEP_SendCharacter, STEP_LoadingWorld, STEP_CannotConnect, STEP_Count };
    enum { LINE_HEIGHT = 12 };
    static constexpr DWORD TextColor = 0xFFDCDCDC;
    static constexpr DOUBLE RetryFirstSeconds = 1.0;
    static constexpr DOUBLE RetryMaxSeconds = 30.0;
    static const TCHAR* const StepTexts[STEP_Count];

    ZCAutoLogWnd() = default;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Sends the log-on request when one is due (the paint pass calls it each frame).
    void TryLogOn();
    void SetStep(INT Step) { m_Step = Step; }
    INT GetStep() const { return m_Step; }
    INT IsRequestSent() const { return m_bRequestSent; }
    INT GetAttempts() const { return m_Attempts; }

    UTexture* m_pBackTexture = nullptr;
    INT m_bRequestSent = 0;
    INT m_Step = STEP_Authorizing;
    INT m_TextX = 0, m_TextY = 0;
    INT m_Attempts = 0;
    DOUBLE m_NextAttempt = 0.0;   // appSecondsQPC of the next allowed attempt
    DOUBLE m_RetryDelay = RetryFirstSeconds;
};
