/*
 * Builds the three notice pages on a shared base that loads a background, adds the scrolling text
 * box and OK-style buttons, and keeps the notice flags. Each page's WindowProc lets the base run
 * first, then turns the control notification for its own button ids into a click handler. The
 * handlers move the console on: licence agree goes to the announcement, the warning or the server
 * list, disagree goes back to log-on, and OK on the warning or announcement goes to the warning or
 * the server list. The flags set on a page decide whether the warning comes next.
 */
#include "ZNoticeWnds.h"

#include <cmath>

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "UnNetwork.h"
#include "WinMessages.h"
#include "VirtualKeys.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCEulaWnd)
VELPANE_CONSOLE_WINDOW(ZCWarningWnd)
VELPANE_CONSOLE_WINDOW(ZCAnnounceWnd)

namespace {

const TCHAR* const NoticeBackTexture = TEXT("Q5UI_vd3.LobbyWnd.lobby3_back");
const TCHAR* const NoticeAnnounceTexture = TEXT("Q5UI_vd3.LobbyWnd.Announce_cn");
const TCHAR* const NoticeButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const NoticeButtonDown = TEXT("Q5UI_vd3.button.btn1_normalon");
constexpr INT NoticeClickSound = 0;

UBOOL NoticeWarningFollows(INT Flags) { return (Flags & NOTICE_FLAG_WarningFollows) != 0; }

// The single OK button sits in the middle: half the width minus half the button, rounded.
INT NoticeOKButtonX(const ZCWnd* Page) {
    // Example: a page 548 wide gives 274 - 38 = 236.
    return (INT)std::lround(Page->GetClientRect().Width / 2.f - (FLOAT)ZCNoticePageBase::BUTTON_W / 2.f);
}

}  // namespace

// ---- ZCNoticeInfoWnd ---------------------------------------------------------------------------

INT ZCNoticeInfoWnd::OnCreate() {
    guard(ZCNoticeInfoWnd::OnCreate);
    ZCScrollWnd::OnCreate();
    m_pStripeTexture = LoadTexture(TEXT("q5ui_vd3.etc.textbackline"), 0);
    return 1;
    unguard;
}

INT ZCNoticeInfoWnd::OnDestroy() { return ZCScrollWnd::OnDestroy(); }

void ZCNoticeInfoWnd::SetText(const TCHAR* Text) {
    // Clearing first means a null or empty text leaves the box empty instead of keeping the
    // previous text.
    Clear();
    if (!Text || !*Text) return;
    m_Text = Text;
    // The box holds 65,535 characters; the rest of a longer text is dropped.
    if (m_Text.Len() > TEXT_MAX_CHARS) m_Text = m_Text.Left(TEXT_MAX_CHARS);
}

INT ZCNoticeInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCNoticeInfoWnd::OnPaint);
    if (!Device) return 0;
    const ZCRect Rect = GetClientRect();
    const INT W = (INT)Rect.Width, H = (INT)Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    // Every other row of 15 pixels gets a stripe.
    if (m_pStripeTexture)
        for (INT i = 0; i < H / STRIPE_H; i++)
            if (i & 1) Device->DrawTexture(0, STRIPE_H * i, W - 15, STRIPE_H, 0, 0, STRIPE_W, STRIPE_H, m_pStripeTexture, 255);
    if (m_Text.Len()) {
        // Only the text moves with the scroll position; the stripes drawn above stay fixed, and
        // the clip set earlier keeps the shifted text inside the box.
        Device->PushOrigin(-GetScrollX(), -GetScrollY());
        Device->DrawTextW(TEXT_X, TEXT_Y, TextColor, *m_Text, W - WRAP_MARGIN, 1);
        FTextSize Size;
        // The height is measured with the same wrap width as the draw, so the scroll range matches
        // what was drawn; it is refreshed on every paint, so a new text needs no separate call.
        ZCGDevice::GetTextSize(&Size, *m_Text, W - WRAP_MARGIN, 0, 1);
        SetScrollRange(Size.Height);
        Device->PopOrigin();
    }
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCNoticePageBase --------------------------------------------------------------------------

void ZCNoticePageBase::CreateInfoWnd() {
    ZCNoticeInfoWnd* Box = new ZCNoticeInfoWnd();
    Box->SetPosition(BOX_X, BOX_Y, BOX_W, BOX_H, 0, 0, 3);
    // AdoptChild's result is stored as is and may be null, which is why SetNoticeText and the
    // pages' Clear test m_pInfoWnd.
    m_pInfoWnd = AdoptChild(Box, ZWS_SHOW);
}

ZCButton* ZCNoticePageBase::CreateButton(DWORD ID, INT X, INT Title) {
    ZCButton* Btn = new ZCButton(NoticeButtonNormal, NoticeButtonDown, 0);
    Btn->SetControlID((INT)ID);
    Btn->SetPosition(X, BUTTON_Y, BUTTON_W, BUTTON_H, 0, 0, 3);
    Btn = AdoptChild(Btn, ZWS_SHOW);
    // The title is set only on a button that adoption returned; a null comes back to the caller
    // unchanged.
    if (Btn) Btn->SetButtonName(Title);
    return Btn;
}

INT ZCNoticePageBase::OnDestroy() {
    // The pointer is dropped before the base destroys the children, so a later SetNoticeText or
    // Clear finds null instead of a destroyed box.
    m_pInfoWnd = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCNoticePageBase::OnPaint(ZCGDevice* Device) {
    // Without a background nothing is drawn and 0 is returned; no clip is set here.
    if (!Device || !m_pBackTexture) return 0;
    const ZCRect Rect = GetClientRect();
    const INT W = (INT)Rect.Width, H = (INT)Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    return 1;
}

void ZCNoticePageBase::SetNoticeText(const TCHAR* Text) {
    if (Text && *Text && m_pInfoWnd) m_pInfoWnd->SetText(Text);
}

// ---- ZCEulaWnd -----------------------------------------------------------------------------------

INT ZCEulaWnd::OnCreate() {
    guard(ZCEulaWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(NoticeBackTexture, 0);
    CreateInfoWnd();
    m_pAgreeBtn = CreateButton(AGREE_ID, AGREE_X, STR_Agree);
    m_pDisagreeBtn = CreateButton(DISAGREE_ID, DISAGREE_X, STR_Disagree);
    return 1;
    unguard;
}

void ZCEulaWnd::Clear() {
    if (m_pInfoWnd) m_pInfoWnd->Clear();
}

INT ZCEulaWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // The base always handles the message first; for the two button ids its result is replaced by
    // the click handler's.
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    if ((DWORD)WParam == AGREE_ID) return OnAgreeBtnClick();
    if ((DWORD)WParam == DISAGREE_ID) return OnDisagreeBtnClick();
    return Result;
}

INT ZCEulaWnd::OnAgreeBtnClick() {
    guard(ZCEulaWnd::OnAgreeBtnClick);
    ZConsoleWnd* Console = GConsoleWnd;
    if (!Console) return 1;
    // On the Chinese client the announcement comes next and receives this page's flags, so it
    // makes the warning-or-server-list choice instead.
    if (GLanguageType == LANG_Chinese) {
        Console->SetUIState(TEXT("ChinaWarnMsgState"));
        if (ZConsoleNoticePage* Announce = Console->GetNoticePage(CWND_Announce)) Announce->SetNoticeFlags(m_NoticeFlags);
    } else if (NoticeWarningFollows(m_NoticeFlags)) {
        Console->ShowWarnMsgState();
    } else {
        Console->RequestServerList();
    }
    return 1;
    unguard;
}

void ZCEulaWnd::PressOKButton() {
    // A hidden page does nothing, so the console is never moved on from a page that is not shown.
    if (IsShowWindow()) OnAgreeBtnClick();
}

INT ZCEulaWnd::OnDisagreeBtnClick() {
    guard(ZCEulaWnd::OnDisagreeBtnClick);
    ZConsoleWnd* Console = GConsoleWnd;
    if (!Console) return 1;
    // The connection is closed before the console returns to the log-on UI state and the log-on
    // console state.
    if (UQ5NetworkHandler* Net = Console->GetNetworkHandler()) Net->NetCloseConnection();
    Console->SetUIState(TEXT("LoginState"));
    Console->SetState(Q5CONSOLE_LogOn);
    // With the XML UI the account field is not focused here.
    if (!GIsUseXMLUI)
        if (ZConsoleAuthBox* Box = Console->GetAuthBox()) Box->FocusAccount();
    return 1;
    unguard;
}

// ---- ZCWarningWnd --------------------------------------------------------------------------------

INT ZCWarningWnd::OnCreate() {
    guard(ZCWarningWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(NoticeBackTexture, 0);
    CreateInfoWnd();
    m_pOKBtn = CreateButton(OK_ID, NoticeOKButtonX(this), STR_OK);
    return 1;
    unguard;
}

void ZCWarningWnd::Clear() {
    if (m_pInfoWnd) m_pInfoWnd->Clear();
}

INT ZCWarningWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // Only the OK id is taken over; every other message keeps the base's result.
    if (Msg == WM_Q5_CONTROLNOTIFY && (DWORD)WParam == OK_ID) return OnOKBtnClick();
    return Result;
}

INT ZCWarningWnd::OnOKBtnClick() {
    if (GConsoleWnd) GConsoleWnd->RequestServerList();
    return 1;
}

INT ZCWarningWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    // Enter does what OK does and plays the click sound, then still goes to the base.
    if (Key == VK_RETURN && GConsoleWnd) {
        GConsoleWnd->RequestServerList();
        GConsoleWnd->PlayConsoleSoundByIndex(NoticeClickSound);
    }
    ZCWnd::OnKeyDown(Key, LParam);
    return 1;
}

// ---- ZCAnnounceWnd -------------------------------------------------------------------------------

INT ZCAnnounceWnd::OnCreate() {
    guard(ZCAnnounceWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(NoticeAnnounceTexture, 0);
    m_pOKBtn = CreateButton(OK_ID, NoticeOKButtonX(this), STR_OK);
    return 1;
    unguard;
}

INT ZCAnnounceWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (DWORD)WParam == OK_ID) return OnOKBtnClick();
    return Result;
}

INT ZCAnnounceWnd::OnOKBtnClick() {
    ZConsoleWnd* Console = GConsoleWnd;
    if (!Console) return 1;
    // Bit 0 of the flags given by the licence page decides: set shows the warning, clear asks for
    // the server list.
    if (NoticeWarningFollows(m_NoticeFlags)) Console->ShowWarnMsgState();
    else Console->RequestServerList();
    return 1;
}

void ZCAnnounceWnd::PressOKButton() {
    if (IsShowWindow()) OnOKBtnClick();
}

// Enter: with the warning to come it opens with the click sound and the key goes on to the
// base; otherwise the server list is asked for and the key stops here.
INT ZCAnnounceWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    ZConsoleWnd* Console = GConsoleWnd;
    if (Key == VK_RETURN && Console) {
        if (!NoticeWarningFollows(m_NoticeFlags)) {
            Console->RequestServerList();
            return 1;
        }
        Console->ShowWarnMsgState();
        Console->PlayConsoleSoundByIndex(NoticeClickSound);
    }
    ZCWnd::OnKeyDown(Key, LParam);
    return 1;
}
