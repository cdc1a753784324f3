/*
 * Loads the auto-log-on account, password and slot from AutoLog.txt into one process-wide holder
 * at creation, paints a black screen with progress lines, and lets TryLogOn send the request
 * through the console window from each paint pass. Once a request is accepted no other is sent and
 * the password is wiped; a refused request keeps the password for the paced retry.
 */
#include "ZAutoLogWnd.h"

#include "UnConfig.h"
#include "UnTime.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

namespace {

const TCHAR* const AutoLogFile = TEXT("AutoLog.txt");
const TCHAR* const AutoLogSection = TEXT("AutoLogOn");

// Reads one text value, at most MAX_CHARS characters, into Out (zero-filled first); the
// caller wipes the buffer.
UBOOL AutoLogRead(const TCHAR* Key, TCHAR (&Out)[FAutoLogOnValues::MAX_CHARS + 1]) {
    for (TCHAR& C : Out) C = 0;
    if (!GConfig) return 0;
    if (!GConfig->GetString(AutoLogSection, Key, Out, FAutoLogOnValues::MAX_CHARS + 1, AutoLogFile)) return 0;
    // The last of the 64 cells is forced to zero so that a 63-character value ends inside the
    // buffer; an empty value counts as not found.
    Out[FAutoLogOnValues::MAX_CHARS] = 0;
    return Out[0] != 0;
}

}  // namespace

const TCHAR* const ZCAutoLogWnd::StepTexts[STEP_Count] = {
    TEXT("1.Authorizing...."),
    TEXT("2.Send infomations of character to server.."),
    TEXT("3.Loading World......"),
    TEXT("Can not connect to server"),
};

FAutoLogOnValues& GetAutoLogOnValues() {
    static FAutoLogOnValues Values;
    return Values;
}

void FAutoLogOnValues::Wipe() {
    Account.Empty();
    Password.Wipe();
    Slot = 0;
    bLoaded = 0;
}

void FAutoLogOnValues::Load() {
    Wipe();
    TCHAR Buffer[MAX_CHARS + 1];
    const UBOOL bAccount = AutoLogRead(TEXT("Q5ID"), Buffer);
    if (bAccount) Account = Buffer;
    const UBOOL bPassword = AutoLogRead(TEXT("Q5Passwd"), Buffer);
    if (bPassword) Password.Assign(Buffer);
    // The stack buffer last held the password in plain text.
    for (TCHAR& C : Buffer) C = 0;
    if (GConfig) GConfig->GetInt(AutoLogSection, TEXT("Q5Slot"), Slot, AutoLogFile);
    // A file with only an account, or only a password, never logs on.
    bLoaded = bAccount && bPassword;
}

INT ZCAutoLogWnd::OnCreate() {
    guard(ZCAutoLogWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Default.BlackTexture"), 0);
    const ZCRect Rect = GetClientRect();
    // A 1024x768 window puts the text at (409, 192).
    m_TextX = (INT)(Rect.Width * 4 / 10);
    m_TextY = (INT)(Rect.Height * 0.25f);
    GetAutoLogOnValues().Load();
    return 1;
    unguard;
}

INT ZCAutoLogWnd::OnDestroy() { return ZCWnd::OnDestroy(); }

void ZCAutoLogWnd::TryLogOn() {
    guard(ZCAutoLogWnd::TryLogOn);
    FAutoLogOnValues& Values = GetAutoLogOnValues();
    if (m_bRequestSent || !Values.bLoaded || !GConsoleWnd) return;
    const DOUBLE Now = appSecondsQPC();
    // The first attempt goes out at once; later ones wait until m_NextAttempt.
    if (m_Attempts > 0 && Now < m_NextAttempt) return;
    m_Attempts++;
    if (GConsoleWnd->RequestAuthLogin(*Values.Account, Values.Password.Get(), 0)) {
        m_bRequestSent = 1;
        Values.Password.Wipe();
        return;
    }
    m_NextAttempt = Now + m_RetryDelay;
    // Delays run 1, 2, 4, 8 and 16 s, then 30 s, because 32 is cut to RetryMaxSeconds.
    m_RetryDelay = m_RetryDelay * 2 > RetryMaxSeconds ? RetryMaxSeconds : m_RetryDelay * 2;
    unguard;
}

INT ZCAutoLogWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCAutoLogWnd::OnPaint);
    if (Device) {
        const ZCRect Rect = GetClientRect();
        const INT W = (INT)Rect.Width, H = (INT)Rect.Height;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
        if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
        if (m_Step >= 0 && m_Step < STEP_CannotConnect) {
            // Steps 0 to 2 draw each line up to the current one, 12 pixels apart (step 2 draws at
            // y, y+12 and y+24); any value outside 0-3 draws no text.
            for (INT Line = 0; Line <= m_Step; Line++)
                Device->DrawTextW(m_TextX, m_TextY + LINE_HEIGHT * Line, TextColor, StepTexts[Line]);
        } else if (m_Step == STEP_CannotConnect) {
            Device->DrawTextW(m_TextX, m_TextY, TextColor, StepTexts[STEP_CannotConnect]);
        }
        Device->ReleaseClip();
    }
    TryLogOn();
    return 1;
    unguard;
}
