// ZCZoneTitleWnd (ZZoneTitleWnd.h): the zone's name faded in and out over the screen.
#include "ZZoneTitleWnd.h"

#include <algorithm>

#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "UIGameState.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZOptionManager.h"

VELPANE_CONSOLE_WINDOW(ZCZoneTitleWnd)

namespace {

const TCHAR* const ZoneTitleDeco = TEXT("Q5ui_vd3.etc.fontdeco");
constexpr INT DecoX = -100, DecoY = -80, DecoSize = 256;  // the decoration, from the title's corner

FTextSize ZoneTitleMeasure(const TCHAR* Text) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text, 0, 0, 0, nullptr, 0, ZCZoneTitleWnd::FONT);
    return Size;
}

// A fade value clamped to 0..255 and truncated.
BYTE ZoneTitleAlpha(FLOAT Value) { return (BYTE)(INT)std::clamp(Value, 0.f, 255.f); }

}  // namespace

ZCZoneTitleWnd::ZCZoneTitleWnd() { m_pDecoTexture = LoadTexture(ZoneTitleDeco, 0); }

ZCZoneTitleWnd::~ZCZoneTitleWnd() { ConditionalDestroy(); }

void ZCZoneTitleWnd::SetZoneTitle(const TCHAR* Title1, const TCHAR* Title2, const TCHAR* Title3) {
    guard(ZCZoneTitleWnd::SetZoneTitle);
    UBOOL bShow = 1;
    if (ZCOptionManager* Options = GConsoleServices ? GConsoleServices->GetOptionManager() : nullptr)
        Options->GetOptionBool(TEXT("Game"), TEXT("ShowZoneTitle"), bShow);
    if (!bShow) return;
    const TCHAR* const Titles[LINES] = {Title1, Title2, Title3};
    for (INT i = 0; i < LINES; i++) {
        m_Lines[i].Empty();
        if (Titles[i]) m_Lines[i] = Titles[i];
    }
    unguard;
}

INT ZCZoneTitleWnd::GetTitleWidth() const {
    INT Longest = 0;
    for (INT i = 1; i < LINES; i++)
        if (m_Lines[i].Len() > m_Lines[Longest].Len()) Longest = i;
    return ZoneTitleMeasure(*m_Lines[Longest]).Width;
}

// The text fades in over 2 seconds, holds, and fades out between 4 and 6; its shadow reaches
// 170 by 2 seconds, is full from 4 and gone by 5.5; after 8 seconds the title goes.
void ZCZoneTitleWnd::Tick(FLOAT DeltaTime) {
    guard(ZCZoneTitleWnd::Tick);
    if (m_Lines[0].IsEmpty() || !GConsoleServices || !GConsoleServices->GetUIGameStateManager().IsWindowInCurrentState(this))
        return;
    if (!IsShowWindow()) {
        const INT W = GetTitleWidth();
        const INT H = ZoneTitleMeasure(*m_Lines[0]).Height;
        SetPosition(GTOVScreenX / 2 - W / 2, GTOVScreenY / 5, W, H);
        ShowWindow();
    }
    m_Clock += DeltaTime;
    if (m_Clock > ShowSeconds) {
        for (FString& Line : m_Lines) Line.Empty();
        m_Clock = 0.f;
        if (IsShowWindow()) HideWindow();
        return;
    }
    if (m_Clock < 2.f) {
        m_TextAlpha = ZoneTitleAlpha(m_Clock * 127.5f);
        m_ShadowAlpha = ZoneTitleAlpha(m_Clock * 85.f);
    } else if (m_Clock > 4.f) {
        m_TextAlpha = ZoneTitleAlpha(255.f - (m_Clock - 4.f) * 127.5f);
        m_ShadowAlpha = ZoneTitleAlpha(255.f - (m_Clock - 4.f) * 170.f);
    }
    unguard;
}

// The decoration behind the title, then each line centred over the widest, its shadow 3
// pixels down and right. The window is only as tall as the first line, so the clip covers
// the decoration and all three lines: clipped to the window, the second and third lines and
// most of the decoration were never seen.
INT ZCZoneTitleWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCZoneTitleWnd::OnPaint);
    if (!Device) return 1;
    const INT W = GetTitleWidth();
    const INT H = m_Lines[0].IsEmpty() ? 0 : ZoneTitleMeasure(*m_Lines[0]).Height;
    const INT Left = std::min(0, DecoX), Top = std::min(0, DecoY);
    const INT Right = std::max({(INT)m_Rect.Width, W + 3, DecoX + DecoSize});
    const INT Bottom = std::max({(INT)m_Rect.Height, 3 * H + 10, DecoY + DecoSize});
    Device->SetClip(m_Rect.X + Left, m_Rect.Y + Top, Right - Left, Bottom - Top);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pDecoTexture)
        Device->DrawTexture(DecoX, DecoY, DecoSize, DecoSize, 0, 0, m_pDecoTexture->USize, m_pDecoTexture->VSize, m_pDecoTexture,
                            m_TextAlpha);
    if (!m_Lines[0].IsEmpty()) {
        const DWORD Shadow = (DWORD)m_ShadowAlpha << 24;
        const DWORD Text = ((DWORD)m_TextAlpha << 24) | TextRGB;
        const INT ShadowY[LINES] = {3, H + 3, 2 * H + 6};
        const INT TextY[LINES] = {0, H + 5, 2 * H + 10};
        for (INT i = 0; i < LINES; i++) {
            const INT X = W / 2 - ZoneTitleMeasure(*m_Lines[i]).Width / 2;
            Device->DrawTextW(X + 3, ShadowY[i], Shadow, *m_Lines[i], 0, 0, 0, FONT);
            Device->DrawTextW(X, TextY[i], Text, *m_Lines[i], 0, 0, 0, FONT);
        }
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
