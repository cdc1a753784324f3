// ZCPCCafeEventWnd (ZZoneTitleWnd.h): the player's PC-cafe points and their change.
#include "ZZoneTitleWnd.h"

#include <cstdlib>

#include "GameData.h"
#include "UnCanvas.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZTooltip.h"
#include "ZWndUtil.h"

VELPANE_CONSOLE_WINDOW(ZCPCCafeEventWnd)

namespace {

// The help page, and the icons for the help button's normal and hover states.
const TCHAR* const PCCafeHelpPage = TEXT("..\\Q5text\\help_event_pcpoint.htm");
const TCHAR* const PCCafeHelpIcon = TEXT("Q5UI_VD3.icn_aboutpoint_down");
const TCHAR* const PCCafeHelpIconOver = TEXT("Q5UI_VD3.icn_aboutpoint_over");
constexpr DWORD PCCafeTextColor = 0xFFDCDCDC;
// Kind 0 clears and hides the window. Kinds 1 and 2 show it, each with its own tooltip message,
// and other kinds only store the values.
constexpr INT PCCafeKindReset = 0, PCCafeKindShow1 = 1, PCCafeKindShow2 = 2;
// The change's sign and colour by sign mode: 0 yellow "+", 1 red "+", 2 cyan "-"; other modes
// draw no change.
constexpr INT PCCafeSignMinus = 2;
constexpr DWORD PCCafeSignColors[3] = {0xFFFF00, 0xFF0000, 0x00FFFF};
constexpr INT PCCafeTooltipUnits = 256;
// Each timer tick adds PCCafeStep to the clock, and the rising change text lasts until the clock
// passes PCCafeRiseSeconds.
constexpr FLOAT PCCafeStep = 0.1f, PCCafeRiseSeconds = 2.f;
constexpr INT PCCafeAlphaStep = 12;

INT PCCafeTextWidth(const TCHAR* Text) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

}  // namespace

ZCPCCafeEventWnd::~ZCPCCafeEventWnd() { ConditionalDestroy(); }

INT ZCPCCafeEventWnd::OnCreate() {
    guard(ZCPCCafeEventWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.wnd_pcpoint_back"), 0);
    // The timer runs from creation until OnDestroy kills it, and OnTimer ignores it while no
    // change is shown.
    ZSetTimer(TIMER_ID, TIMER_MS);
    ZCButton* Help = new ZCButton(PCCafeHelpIcon, PCCafeHelpIcon, PCCafeHelpIconOver, 0);
    Help->SetControlID(HELPBTN_ID);
    Help->SetPosition(4, 22, 14, 14);
    m_pHelpBtn = AdoptChild(Help, 0x22);
    return 1;
    unguard;
}

INT ZCPCCafeEventWnd::OnDestroy() {
    guard(ZCPCCafeEventWnd::OnDestroy);
    ZKillTimer(TIMER_ID);
    m_pHelpBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPCCafeEventWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPCCafeEventWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // Base handling goes first. Of the notifications, only the help button's is answered here.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == HELPBTN_ID) return OnHelpBtnClick();
    return 0;
    unguard;
}

INT ZCPCCafeEventWnd::OnHelpBtnClick() {
    guard(ZCPCCafeEventWnd::OnHelpBtnClick);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    ZCWnd* Help = Root ? Root->GetWnd(CWND_HelpHtmlViewer) : nullptr;
    ZConsolePageWindow* Pages = dynamic_cast<ZConsolePageWindow*>(Help);
    // Without a help viewer, the click is still reported as handled.
    if (!Pages) return 1;
    Pages->LoadPageFile(PCCafeHelpPage);
    Help->ShowWindow();
    Help->SetFocus();
    return 1;
    unguard;
}

void ZCPCCafeEventWnd::ResetState() {
    m_Clock = 0.f;
    m_Points = 0;
    m_Change = 0;
    m_Kind = 0;
    m_Param = 0;
    m_SignMode = 0;
    m_TextY = TEXT_START_Y;
    m_TextAlpha = 255;
}

void ZCPCCafeEventWnd::SetPCCafePoint(Q5ParamStack* Stack) {
    guard(ZCPCCafeEventWnd::SetPCCafePoint);
    if (!Stack) return;
    // Reads go through the local S, restarted first, in this order: points, change, kind, param,
    // sign mode.
    Q5ParamStack S(*Stack);
    S.Restart();
    const INT Points = S.Top();
    const INT Change = S.Top();
    const BYTE Kind = (BYTE)S.Top();
    const INT Param = S.Top();
    const BYTE SignMode = (BYTE)S.Top();
    // A stack without its five values changes nothing.
    if (S.IsError()) return;
    m_Points = Points;
    // The change is kept without its sign: the sign mode says which sign it shows.
    const SQWORD Amount = std::llabs((SQWORD)Change);
    // The magnitude is clamped to INT range. A change of -2147483648 becomes 2147483648 as an
    // SQWORD and is stored as 2147483647.
    m_Change = Amount > 0x7FFFFFFF ? 0x7FFFFFFF : (INT)Amount;
    m_Kind = Kind;
    m_Param = Param;
    m_SignMode = SignMode;
    if (Kind == PCCafeKindReset) {
        // ResetState also zeroes m_Points and the fields just stored, so kind 0 leaves no points
        // behind.
        ResetState();
        HideWindow();
    } else if (Kind == PCCafeKindShow1 || Kind == PCCafeKindShow2) {
        ShowWindow();
        // The buffer is zero-filled so the tooltip is empty when there is no console to format the
        // message.
        TCHAR Text[PCCafeTooltipUnits] = {};
        if (GConsoleWnd)
            GConsoleWnd->FormatSystemMessageNumber(Kind == PCCafeKindShow1 ? TOOLTIP_KIND1 : TOOLTIP_KIND2, Param, Text,
                                                   PCCafeTooltipUnits);
        if (m_pHelpBtn) m_pHelpBtn->SetToolTip(Text, TOOLTIP_DEFAULT, 0);
    }
    unguard;
}

// Every 100 ms while there is a change: the text rises a pixel and fades by 12 for 19 steps,
// and is gone at the 20th (2 seconds).
INT ZCPCCafeEventWnd::OnTimer(INT ID) {
    guard(ZCPCCafeEventWnd::OnTimer);
    if (ID != TIMER_ID || m_Change == 0) return 1;
    m_Clock += PCCafeStep;
    if (m_Clock <= PCCafeRiseSeconds) {
        m_TextAlpha -= PCCafeAlphaStep;
        // Truncation toward zero makes each step exactly one pixel for positive y: 20 - 0.9 = 19.1
        // gives 19.
        m_TextY = (INT)((FLOAT)m_TextY - 0.9f);
    } else {
        // Past the rise time the change is dropped, and position and alpha go back to their start
        // values for the next change.
        m_Change = 0;
        m_Clock = 0.f;
        m_TextY = TEXT_START_Y;
        m_TextAlpha = 255;
    }
    return 1;
    unguard;
}

INT ZCPCCafeEventWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPCCafeEventWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT W = (INT)m_Rect.Width;
    // The back texture is stretched whole into an 83 by 38 box.
    if (m_pBackTexture) Device->DrawTexture(0, 0, 83, 38, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize, m_pBackTexture, 255);
    // Texts are right-aligned: the title 7 pixels from the right edge, the points and the change 5
    // pixels.
    if (const TCHAR* Title = GQ5GameData.GetSystemString(TITLE)) Device->DrawTextW(W - 7 - PCCafeTextWidth(Title), 5, PCCafeTextColor, Title);
    const FString Points = ZWndUtil::MakeStackableNumStr(m_Points);
    Device->DrawTextW(W - 5 - PCCafeTextWidth(*Points), 23, PCCafeTextColor, *Points);
    // The change shows only while m_Change is nonzero, that is, until OnTimer clears it after the
    // rise time.
    if (m_Change != 0 && m_SignMode <= PCCafeSignMinus) {
        const FString Text = FString(m_SignMode == PCCafeSignMinus ? TEXT("-") : TEXT("+")) + ZWndUtil::MakeStackableNumStr(m_Change);
        // Alpha goes in the top byte over the sign's colour: alpha 27 in mode 1 gives 0x1BFF0000.
        const DWORD Color = ((DWORD)(m_TextAlpha & 0xFF) << 24) | PCCafeSignColors[m_SignMode];
        Device->DrawTextW(W - 5 - PCCafeTextWidth(*Text), m_TextY, Color, *Text);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
