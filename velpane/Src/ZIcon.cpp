// The minimised-window icon, as far as the window framework needs it.
#include "ZIcon.h"

#include "ZGDevice.h"

IMPLEMENT_CLASS(ZCIcon)

ZCIcon::ZCIcon() { m_pNameBackTexture = LoadTexture(TEXT("Default.ChatBack"), 1); }

ZCIcon::~ZCIcon() { ConditionalDestroy(); }

void ZCIcon::HideWindow() {
    guard(ZCIcon::HideWindow);
    ZCWnd::HideWindow();
    // The flag is cleared after the base hide has run.
    m_bNameAbove = 0;
    unguard;
}

INT ZCIcon::OnPaint(ZCGDevice* Device) {
    guard(ZCIcon::OnPaint);
    if (!Device || !m_pIconTexture) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The icon always fills 32 x 32, whatever the rectangle size. During the alarm's on phase, a
    // tinted copy is drawn over it.
    Device->DrawTexture(0, 0, 32, 32, 0, 0, 32, 32, m_pIconTexture, 255, 1);
    if (m_bAlarm && m_bAlarmOn) Device->DrawTextureColor(0, 0, 32, 32, 0, 0, 32, 32, m_pIconTexture, 0xFF388080);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}
