// ZCRadarWnd: the radar's marks, colour fade and painting (ZRadarWnd.h).
#include "ZRadarWnd.h"

#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZCRadarWnd)

namespace {

BYTE RadarColorByte(FLOAT V) {
    // Truncated to a byte; a value outside 0-255 cannot come from the fade, but is kept in
    // range all the same.
    const INT I = (INT)V;
    return (BYTE)(I < 0 ? 0 : (I > 255 ? 255 : I));
}

}  // namespace

ZCRadarWnd::~ZCRadarWnd() { ConditionalDestroy(); }

INT ZCRadarWnd::OnCreate() {
    guard(ZCRadarWnd::OnCreate);
    return ZCWnd::OnCreate();
    unguard;
}

INT ZCRadarWnd::OnDestroy() {
    guard(ZCRadarWnd::OnDestroy);
    m_Targets.Empty();
    if (m_FadeTimer) ZKillTimer(FADE_TIMER_ID);
    m_FadeTimer = 0;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCRadarWnd::Clear() { m_Targets.Empty(); }

void ZCRadarWnd::AddTargetLoc(INT X, INT Y, INT Z) { m_Targets.AddItem(FTarget{X, Y, Z}); }

void ZCRadarWnd::DeleteTargetLoc(INT X, INT Y, INT Z) { m_Targets.RemoveItem(FTarget{X, Y, Z}); }

void ZCRadarWnd::SetRadarColor(DWORD Color, FLOAT Seconds) {
    guard(ZCRadarWnd::SetRadarColor);
    if (m_FadeTimer) ZKillTimer(FADE_TIMER_ID);
    m_FadeTimer = ZSetTimer(FADE_TIMER_ID, FADE_STEP_MS);
    // The server's seconds, as whole milliseconds held to an int; a negative or unreadable time
    // is no fade.
    m_RemainingTime = ZFloatToInt((DOUBLE)Seconds * 1000.0);
    if (m_RemainingTime < 0) m_RemainingTime = 0;
    m_Target.R = (FLOAT)((Color >> 16) & 0xFF);
    m_Target.G = (FLOAT)((Color >> 8) & 0xFF);
    m_Target.B = (FLOAT)(Color & 0xFF);
    // A fade shorter than one tick has no steps: its first tick lands on the target.
    const INT Ticks = m_RemainingTime / FADE_STEP_MS;
    if (Ticks != 0) {
        m_Step.R = (m_Target.R - m_Current.R) / (FLOAT)Ticks;
        m_Step.G = (m_Target.G - m_Current.G) / (FLOAT)Ticks;
        m_Step.B = (m_Target.B - m_Current.B) / (FLOAT)Ticks;
    } else {
        m_Step = FRadarColor();
    }
    unguard;
}

INT ZCRadarWnd::OnTimer(INT ID) {
    guard(ZCRadarWnd::OnTimer);
    if (ID != FADE_TIMER_ID) return 0;
    m_RemainingTime -= FADE_STEP_MS;
    if (m_RemainingTime > 0) {
        m_Current.R += m_Step.R;
        m_Current.G += m_Step.G;
        m_Current.B += m_Step.B;
        return 1;
    }
    m_Current = m_Target;
    m_Target = FRadarColor();
    m_RemainingTime = 0;
    if (m_FadeTimer) {
        ZKillTimer(FADE_TIMER_ID);
        m_FadeTimer = 0;
        if (GConsoleWnd) GConsoleWnd->ExecuteUIEvent(UIEVENT_FadeEnded);
    }
    return 1;
    unguard;
}

DWORD ZCRadarWnd::GetDrawColor() const {
    return ((DWORD)RadarColorByte(m_Current.R) << 16) | ((DWORD)RadarColorByte(m_Current.G) << 8) | (DWORD)RadarColorByte(m_Current.B);
}

INT ZCRadarWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRadarWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->DrawRadarBack(GetDrawColor());
    for (const FTarget& Target : m_Targets) Device->DrawRadarTarget(Target.X, Target.Y);
    Device->DrawRadarEtc();
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
