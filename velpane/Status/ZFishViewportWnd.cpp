// The fishing window (ZFishViewportWnd.h): its state from the console's fishing events, its
// clocks and its paint.
#include "ZFishViewportWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZCFishViewportWnd)

namespace {

constexpr INT FishStepKind1 = 1, FishStepKind2 = 2, FishStepKind3 = 3, FishStepKind4 = 4;
// The fight display comes on once the clock has run this far from the fight's start.
constexpr INT FishFightDelay = 3;
constexpr INT FishMessageUnits = 256;
// The flash over the gauge: full, then off, then fading from 97 to 45 (seconds since it
// started).
constexpr FLOAT FishFlashOn = 0.04f, FishFlashOff = 0.08f, FishFlashPause = 0.095f, FishFlashEnd = 0.2f;
constexpr DWORD FishTimeColor = 0xFFDCDCDC;
constexpr DWORD FishHintColor = 0xFFE7DCB6;
constexpr INT FishGaugeX = 13, FishGaugeY = 236, FishGaugeH = 11;

}  // namespace

// ==== The viewport window =======================================================================

ZCViewportWnd::~ZCViewportWnd() { ConditionalDestroy(); }

INT ZCViewportWnd::OnDestroy() { return ZCWnd::OnDestroy(); }

INT ZCViewportWnd::OnPaint(ZCGDevice* Device) { return Device ? 1 : 0; }

void ZCViewportWnd::SetViewRect(INT X, INT Y, FLOAT Width, FLOAT Height) {
    m_ViewX = X, m_ViewY = Y;
    m_ViewWidth = Width, m_ViewHeight = Height;
}

INT ZCViewportWnd::DrawViewport(ZCGDevice* Device) {
    guard(ZCViewportWnd::DrawViewport);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X + m_ViewX, m_Rect.Y + m_ViewY, m_ViewWidth, m_ViewHeight);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawViewport(nullptr, m_ViewX, m_ViewY, (INT)m_ViewWidth, (INT)m_ViewHeight);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== The fishing window =====================================================================

ZCFishViewportWnd::~ZCFishViewportWnd() { ConditionalDestroy(); }

INT ZCFishViewportWnd::OnCreate() {
    guard(ZCFishViewportWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_back"), 0);
    m_pClockIcon = LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_clockicon"), 0);
    m_pGaugeBar = LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_bar1"), 0);
    m_pGaugeRest = LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_bar2"), 0);
    m_pWarningBar = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbarwarn1"), 0);
    m_pEffectTexture = LoadTexture(TEXT("Q5UI_VD3.FishingWnd.fishing_effect"), 0);
    m_pHintIcon = LoadTexture(TEXT("Icon.skill_i.skill1313"), 1);
    m_pHintModeIcon = LoadTexture(TEXT("Icon.skill_i.skill1314"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 256, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    ZCButton* Button = new ZCButton(TEXT("Q5UI_vd3.button.smallbutton2"), TEXT("Q5UI_vd3.button.smallbutton2_down"), 0);
    Button->SetControlID(BUTTON_ID);
    Button->SetPosition(179, 212, 66, 21);
    m_pButton = AdoptChild(Button, ZWS_SHOW);
    if (m_pButton) m_pButton->SetButtonName(BUTTON_TITLE);
    SetViewRect(2, 20, 252.f, 254.f);
    return 1;
    unguard;
}

INT ZCFishViewportWnd::OnDestroy() {
    m_pButton = nullptr;
    return ZCViewportWnd::OnDestroy();
}

INT ZCFishViewportWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCFishViewportWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == BUTTON_ID) return OnButtonClick();
    return 0;
    unguard;
}

INT ZCFishViewportWnd::OnButtonClick() {
    if (GConsoleWnd) GConsoleWnd->RequestFishing();
    return 1;
}

// ---- State ----------------------------------------------------------------------------------------

void ZCFishViewportWnd::InitFishing(INT bButton) {
    guard(ZCFishViewportWnd::InitFishing);
    m_EndCountdown = 0.f;
    m_MessageTimer = 0.f;
    m_MaxHP = m_HP = 0;
    m_StartTime = m_Time = 0;
    m_bFightDisplay = 0;
    m_MessageNumber = 0;
    m_NumberText.Empty();
    m_Message.Empty();
    m_HintTimer = 0.f;
    m_bHintRunning = 0;
    m_HintOff = 0;
    m_Mode = 0;
    m_bMessageRed = 0;
    m_WarningLook = 0;
    if (m_pButton) {
        if (bButton) m_pButton->ShowWindow();
        else m_pButton->HideWindow();
    }
    unguard;
}

void ZCFishViewportWnd::StartCombat(INT HP, INT Time, INT bHintOff) {
    guard(ZCFishViewportWnd::StartCombat);
    m_MaxHP = m_HP = HP;
    m_StartTime = m_Time = Time;
    m_bFightDisplay = 0;
    m_MessageTimer = 0.f;
    m_MessageNumber = 0;
    m_NumberText.Empty();
    m_Message.Empty();
    m_HintTimer = 0.f;
    m_bHintRunning = 0;
    m_Mode = 0;
    m_bMessageRed = 0;
    m_WarningLook = 0;
    m_HintOff = (BYTE)bHintOff;
    unguard;
}

// One step of the fight (table of messages below). d is the change of the fish's HP against
// the stored HP, before the step stores the new one.
//   kind 1: d < 0 and a number above 0  -> message 1672 with the number
//           otherwise                   -> string 1256 when d < 0, else 1258
//   kind 2: d >= 0                      -> string 1259
//           d < 0, number 0 or below    -> string 1257
//           d < 0, number above 0       -> message 1671 with the number
//   kind 3: string 1261; kind 4: string 1264, the hint stops, HP and clock are kept
// Kinds 1 and 2 and the flash need the fight display on.
void ZCFishViewportWnd::UpdateCombat(INT HP, INT Time, INT Effect, INT Mode, INT Type, INT Param, INT Warning) {
    guard(ZCFishViewportWnd::UpdateCombat);
    // The server's HP may be any int: the change (shown as a number) is held to an int.
    const INT D = ZHoldToInt((SQWORD)HP - m_HP);
    if ((BYTE)Mode != m_Mode) {
        m_Mode = (BYTE)Mode;
        m_HintTimer = 0.f;
    }
    if (Type != FishStepKind4) {
        m_HP = HP;
        m_Time = Time;
    }
    if (!m_bFightDisplay && (SQWORD)m_StartTime - m_Time == FishFightDelay) {
        m_bFightDisplay = 1;
        if (!m_HintOff) m_bHintRunning = 1;
    }
    if (Type == FishStepKind3) {
        SetMessage(MSG_KIND3, 0);
    } else if (Type == FishStepKind4) {
        m_bHintRunning = 0;
        SetMessage(MSG_KIND4, 0);
    }
    if (m_bFightDisplay) {
        if ((BYTE)Effect) StartHPWarning();
        if (Type == FishStepKind1) {
            if (D < 0 && Param > 0) SetMessageParam(MSG_LOSING_BONUS, D, Param);
            else SetMessage(D < 0 ? MSG_LOSING : MSG_GAINING, D);
        } else if (Type == FishStepKind2) {
            if (D >= 0) SetMessage(MSG_PUMP_MISS, D);
            else if (Param <= 0) SetMessage(MSG_PUMP_HIT, D);
            else SetMessageParam(MSG_PUMP_BONUS, D, Param);
        }
    }
    m_WarningLook = (BYTE)Warning;
    unguard;
}

void ZCFishViewportWnd::EndCombat() {
    guard(ZCFishViewportWnd::EndCombat);
    m_EndCountdown = EndSeconds;
    if (m_bFightDisplay) StartHPWarning();
    unguard;
}

void ZCFishViewportWnd::SetMessage(INT N, INT Number) {
    const TCHAR* Text = GQ5GameData.GetSystemString(N);
    m_Message = Text ? Text : TEXT("");
    m_MessageNumber = Number;
    m_NumberText = FString::Printf(TEXT("%d"), Number);
    m_MessageTimer = MessageSeconds;
    m_bMessageRed = Number > 0 ? 1 : 0;
}

void ZCFishViewportWnd::SetMessageParam(INT N, INT Number, INT Param) {
    TCHAR Text[FishMessageUnits] = {};
    if (GConsoleWnd) GConsoleWnd->FormatSystemMessageNumber(N, Param, Text, FishMessageUnits);
    m_Message = Text;
    m_MessageNumber = Number;
    m_NumberText = FString::Printf(TEXT("%d"), Number);
    m_MessageTimer = MessageSeconds;
    m_bMessageRed = 1;
}

void ZCFishViewportWnd::StartHPWarning() {
    m_bEffectOn = 1;
    m_EffectTimer = 0.f;
    m_EffectAlpha = 255;
}

// The clocks: the flash, the hint's blink, the message's fade, and the end countdown, whose
// running out hides the window through the console.
void ZCFishViewportWnd::Tick(FLOAT DeltaTime) {
    guard(ZCFishViewportWnd::Tick);
    if (m_bEffectOn) {
        m_EffectTimer += DeltaTime;
        const FLOAT T = m_EffectTimer;
        if (T <= FishFlashOn) {
            m_EffectAlpha = 255;
        } else if (T <= FishFlashPause) {
            // Off, and kept off for the short step before the fade (whose own formula would
            // give an alpha below 0 there).
            m_EffectAlpha = 0;
        } else if (T <= FishFlashEnd) {
            m_EffectAlpha = (INT)(105.f - (T - FishFlashOff) * 500.f);
        } else {
            m_bEffectOn = 0;
            m_EffectTimer = 0.f;
            m_EffectAlpha = 0;
        }
    }
    if (m_bHintRunning) m_HintTimer += DeltaTime;
    if (m_MessageTimer > 0.f) {
        m_MessageTimer -= DeltaTime;
        if (m_MessageTimer < 0.f) m_MessageTimer = 0.f;
    }
    if (m_EndCountdown > 0.f) {
        m_EndCountdown -= DeltaTime;
        if (m_EndCountdown <= 0.f && GConsoleWnd) GConsoleWnd->HideFishingWndEvent(0);
    }
    unguard;
}

INT ZCFishViewportWnd::GetGaugeWidth() const {
    // The starting HP fills half the gauge; a fish with more than twice its starting HP (or
    // less than none) stays inside the frame.
    return ZGaugeFill(m_HP, m_MaxHP, GAUGE_HALF, GAUGE_FULL);
}

// ---- Paint -------------------------------------------------------------------------------------------

INT ZCFishViewportWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCFishViewportWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture) Device->DrawTexture(0, 20, 256, 256, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize, m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    DrawViewport(Device);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);

    if (m_MessageTimer > 0.f) {
        const DWORD A = m_MessageTimer > 1.f ? 255u : (DWORD)(INT)(m_MessageTimer * 255.f);
        const DWORD Red = (A << 24) | 0xFF0000, Grey = (A << 24) | 0xDCDCDC;
        Device->DrawTextW(13, 256, m_bMessageRed ? Red : Grey, *m_Message);
        if (m_MessageNumber != 0) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, *m_NumberText);
            Device->DrawTextW(242 - Size.Width, 256, m_MessageNumber > 0 ? Red : Grey, *m_NumberText);
        }
    }
    if (m_bFightDisplay) {
        if (m_pClockIcon) Device->DrawTexture(110, 215, 12, 16, 0, 0, m_pClockIcon->USize, m_pClockIcon->VSize, m_pClockIcon, 255);
        Device->DrawSpecialDigit(GDD_XLarge, 125, 216, FishTimeColor, *FString::Printf(TEXT("%d"), m_Time), 255);
        if (m_MaxHP != 0) {
            const INT W = GetGaugeWidth();
            UTexture* Bar = m_WarningLook ? m_pWarningBar : m_pGaugeBar;
            if (Bar && W > 0) Device->DrawTexture(FishGaugeX, FishGaugeY, W, FishGaugeH, 0, 0, 8, FishGaugeH, Bar, 255);
            if (m_pGaugeRest && W < GAUGE_FULL)
                Device->DrawTexture(FishGaugeX + W, FishGaugeY, GAUGE_FULL - W, FishGaugeH, 0, 0, m_pGaugeRest->USize,
                                    m_pGaugeRest->VSize, m_pGaugeRest, 255);
        }
        if (m_bEffectOn && m_pEffectTexture)
            Device->DrawTexture(-22, 221, 297, 41, 0, 0, m_pEffectTexture->USize, m_pEffectTexture->VSize, m_pEffectTexture,
                                (BYTE)(m_EffectAlpha & 0xFF));
    }
    // The hint blinks twice, then stays: shown in [0, 0.1), [0.2, 0.3) and from 0.4 seconds on.
    const FLOAT H = m_HintTimer;
    if (m_bHintRunning && ((H >= 0.f && H < 0.1f) || (H >= 0.2f && H < 0.3f) || H >= 0.4f)) {
        UTexture* Icon = m_Mode ? m_pHintModeIcon : m_pHintIcon;
        if (Icon) Device->DrawTexture(13, 33, 32, 32, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        if (const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(m_Mode ? HINT_TEXT_MODE : HINT_TEXT))
            Device->DrawTextW(53, 33, FishHintColor, *Msg->Text, (INT)m_Rect.Width - 63, 1);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
