/*
 * Keeps either a system-message number or a literal text for the bottom strip and paints it over a
 * stretched background. ShownText picks which one is shown, and OnPaint centres it or wraps it.
 */
#include "ZMessageWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "ZConsole.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCMessageWnd)

INT ZCMessageWnd::OnCreate() {
    guard(ZCMessageWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("tov.cbui141"), 0);
    // Starting at MESSAGE_NONE makes ShownText return the empty m_Text until a number or a text is
    // set.
    m_MessageNumber = MESSAGE_NONE;
    return 1;
    unguard;
}

INT ZCMessageWnd::OnDestroy() { return ZCWnd::OnDestroy(); }

void ZCMessageWnd::Clear() { m_Text.Empty(); }

void ZCMessageWnd::SetMessage(INT MsgNum) {
    m_MessageNumber = MsgNum;
    m_Text.Empty();
}

void ZCMessageWnd::SetMessageText(const TCHAR* Text) {
    if (Text) m_Text = Text;
    m_MessageNumber = MESSAGE_NONE;
}

const FString& ZCMessageWnd::ShownText() const {
    // A function-local static lets a missing system message still be returned by reference; the
    // strip then draws no text.
    static const FString None;
    if (m_Text.Len() || m_MessageNumber == MESSAGE_NONE) return m_Text;
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(m_MessageNumber);
    return Msg ? Msg->Text : None;
}

INT ZCMessageWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMessageWnd::OnPaint);
    if (!Device) return 0;
    const ZCRect Rect = GetClientRect();
    const INT W = (INT)Rect.Width, H = (INT)Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    const FString& Text = ShownText();
    if (Text.Len()) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Text);
        // Centring example: a strip 600 wide and a text 400 by 20 in a 30-high strip draw at 300 -
        // 200 = 100 and 15 - 10 = 5.
        if (Size.Width < W)
            Device->DrawTextW(W / 2 - Size.Width / 2, H / 2 - Size.Height / 2, TextColor, *Text);
        else
            Device->DrawTextW(MESSAGE_WRAP_X, MESSAGE_WRAP_Y, TextColor, *Text, GTOVScreenX - MESSAGE_WRAP_MARGIN, 1);
    }
    Device->ReleaseClip();
    return 1;
    unguard;
}
