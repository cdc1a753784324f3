// The button family: images by state, title, tooltip, click sound, disable timer; the
// press/release, thumb, auto-repeat, tab and effect variants.
#include "ZButton.h"

#include "GameData.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZFrameCtrl.h"
#include "ZFrameWnd.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

namespace {

inline UBOOL HasText(const TCHAR* S) { return S && *S; }

// The system string Index, or null when the table gives no text.
const TCHAR* SystemText(INT Index) {
    if (Index < 0) return nullptr;
    const TCHAR* S = GQ5GameData.GetSystemString(Index);
    return HasText(S) ? S : nullptr;
}

// A button tooltip is at most this many pixels wide.
constexpr INT TooltipWidthLimit = 1024;

}  // namespace

// ---- ZCButton -----------------------------------------------------------------------------

ZCButton::ZCButton() { Initialize(nullptr, nullptr, nullptr, nullptr, 0); }

ZCButton::ZCButton(const TCHAR* Normal, const TCHAR* Pushed, INT Style) {
    Initialize(Normal, Pushed, nullptr, nullptr, Style);
}

ZCButton::ZCButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, INT Style) {
    Initialize(Normal, Pushed, Over, nullptr, Style);
}

ZCButton::ZCButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, const TCHAR* Disable, INT Style) {
    Initialize(Normal, Pushed, Over, Disable, Style);
}

// Presets 0 and 1 also give the button a fixed size; preset 2 uses preset 0's images and keeps the
// current size. Any other preset skips Initialize entirely, so none of its settings (title index
// -1, click sound on, tooltip kind 1, the mini tooltip texture) are made here.
ZCButton::ZCButton(INT Preset, INT Style) {
    switch (Preset) {
    case 0:
        Initialize(TEXT("Q5UI_VD3.Button.btn1_normal"), TEXT("Q5UI_VD3.Button.btn1_normalon"), nullptr, nullptr, Style);
        SetWindowSize(76.f, 23.f);
        break;
    case 1:
        Initialize(TEXT("Q5UI_VD3.Button.smallbutton2"), TEXT("Q5UI_VD3.Button.smallbutton2_down"), nullptr, nullptr,
                   Style);
        SetWindowSize(66.f, 21.f);
        break;
    case 2:
        Initialize(TEXT("Q5UI_VD3.Button.btn1_normal"), TEXT("Q5UI_VD3.Button.btn1_normalon"), nullptr, nullptr, Style);
        break;
    default:
        break;  // no initialisation
    }
}

ZCButton::~ZCButton() { ConditionalDestroy(); }

// The hover image is chosen only when ZBS_NOOVER is clear. An explicit Over image wins; without
// one, the name of Normal with "_over" appended is tried (Normal "A.b" gives "A.b_over"). That
// lookup is the only one here passed 0 as its second argument.
void ZCButton::Initialize(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, const TCHAR* Disable,
                          INT Style) {
    guard(ZCButton::Initialize);
    m_ButtonStyle = Style;
    m_bMouseOver = 0;
    m_TooltipType = 1;
    m_TitleIndex = m_TooltipIndex = -1;
    m_TextOffsetX = m_TextOffsetY = 0;
    m_bClickSound = 1;
    m_bFullTooltip = 0;
    m_pMiniTooltipTexture = LoadTexture(TEXT("Q5UI.tooltip.mini-tool01"), 1);
    m_pNormalTexture = m_pPushedTexture = m_pOverTexture = nullptr;
    m_State = ZBSTATE_NORMAL;
    if (HasText(Normal)) m_pNormalTexture = LoadTexture(Normal, 1);
    if (HasText(Pushed)) m_pPushedTexture = LoadTexture(Pushed, 1);
    if (!(Style & ZBS_NOOVER)) {
        if (HasText(Over)) m_pOverTexture = LoadTexture(Over, 1);
        if (!m_pOverTexture && HasText(Normal)) {
            TCHAR Name[256];
            appSnprintf(Name, 256, TEXT("%s_over"), Normal);
            m_pOverTexture = LoadTexture(Name, 0);
        }
    }
    if (HasText(Disable)) m_pDisableTexture = LoadTexture(Disable, 1);
    unguard;
}

// Folds whatever the base procedure returns into exactly 0 or 1.
INT ZCButton::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCButton::WindowProc);
    return ZControl::WindowProc(Msg, WParam, LParam) ? 1 : 0;
    unguard;
}

// A title index wins over the literal title. When the table has no string for it, the result is ""
// rather than null, so callers can pass it straight to HasText.
const TCHAR* ZCButton::GetTitleText() const {
    if (m_TitleIndex >= 0) {
        const TCHAR* S = GQ5GameData.GetSystemString(m_TitleIndex);
        return S ? S : TEXT("");
    }
    return *m_Title;
}

// Only an index whose system string exists and is non-empty is taken; otherwise the previous title
// stays. The text form below clears the index so that its literal is what GetTitleText returns.
void ZCButton::SetButtonName(INT Index) {
    if (!SystemText(Index)) return;
    m_TitleIndex = Index;
}

void ZCButton::SetButtonName(const TCHAR* Text) {
    if (!HasText(Text)) return;
    m_Title = Text;
    m_TitleIndex = -1;
}

// Replaces the normal image only; a null or empty name clears it. The hover image is left as it
// was.
INT ZCButton::SetForeground(const TCHAR* Name) {
    m_pNormalTexture = HasText(Name) ? LoadTexture(Name, 1) : nullptr;
    return 1;
}

INT ZCButton::SetBackground(const TCHAR* Name) {
    m_pPushedTexture = HasText(Name) ? LoadTexture(Name, 1) : nullptr;
    return 1;
}

// A null Over falls back to Normal, so the hover state draws the normal image.
void ZCButton::SetTexture(UTexture* Normal, UTexture* Pushed, UTexture* Over) {
    m_pNormalTexture = Normal;
    m_pPushedTexture = Pushed;
    m_pOverTexture = Over ? Over : Normal;
}

// Before OnCreate there is no tooltip record, so the strings are parked and OnCreate replays them
// using m_TooltipType. Widths are capped: a tooltip measured at 1300 pixels is stored as 1024.
void ZCButton::FillTooltip(const TCHAR* Title, const TCHAR* Description, INT Kind) {
    guard(ZCButton::FillTooltip);
    if (!m_pTooltip) {
        // Kept until OnCreate has made the tooltip record.
        m_PendingTooltipTitle = Title ? Title : TEXT("");
        m_PendingTooltipDesc = Description ? Description : TEXT("");
        m_bTooltipPending = 1;
        return;
    }
    m_bTooltipPending = 0;
    TooltipInfo& Info = m_pTooltip->Info;
    Info.SetTooltipInfo(Title ? Title : TEXT(""), Description ? Description : TEXT(""), Kind);
    if (Info.FullWidth > TooltipWidthLimit) Info.FullWidth = TooltipWidthLimit;
    if (Info.SimpleWidth > TooltipWidthLimit) Info.SimpleWidth = TooltipWidthLimit;
    unguard;
}

// The description is left empty. ZWS_POSTPAINT is set because the tooltip is drawn from
// OnPostPaint, not OnPaint.
void ZCButton::SetToolTip(INT Index, INT Kind) {
    guard(ZCButton::SetToolTip);
    const TCHAR* Text = SystemText(Index);
    if (!Text) return;
    m_TooltipIndex = Index;
    m_TooltipType = Kind;
    FillTooltip(Text, nullptr, Kind);
    // The post-paint pass reaches only windows that ask for it.
    m_dwStyle |= ZWS_POSTPAINT;
    unguard;
}

// bFull decides which slot receives the text: a full tooltip carries it as the description, a
// simple one as the title. OnPostPaint then picks the matching drawing call from m_bFullTooltip.
void ZCButton::SetToolTip(const TCHAR* Text, INT Kind, INT bFull) {
    guard(ZCButton::SetToolTip);
    if (!HasText(Text)) return;
    m_TooltipType = Kind;
    m_bFullTooltip = bFull;
    if (bFull) FillTooltip(TEXT(""), Text, Kind);
    else FillTooltip(Text, TEXT(""), Kind);
    m_dwStyle |= ZWS_POSTPAINT;
    unguard;
}

// Only arms the feature; the timer itself starts at the next click (OnClickButton).
void ZCButton::SetDisableTimer(INT Milliseconds) {
    m_bUseDisableTimer = 1;
    m_DisableTime = Milliseconds;
}

// The base OnCreate runs first. The pending strings are copied into locals because, when the
// record is still missing, FillTooltip reassigns the pending strings from the very pointers it is
// given.
INT ZCButton::OnCreate() {
    guard(ZCButton::OnCreate);
    ZControl::OnCreate();
    if (m_bTooltipPending) {
        const FString Title = m_PendingTooltipTitle, Desc = m_PendingTooltipDesc;
        FillTooltip(*Title, *Desc, m_TooltipType);
    }
    return 1;
    unguard;
}

INT ZCButton::OnDestroy() {
    guard(ZCButton::OnDestroy);
    ZControl::OnDestroy();
    m_Title.Empty();
    return 1;
    unguard;
}

// Sound index 0 is used while the button is enabled and 2 while it is disabled. Nothing plays when
// the click sound is off or there are no console services.
void ZCButton::PlayClickSound() {
    if (!m_bClickSound || !GConsoleServices) return;
    GConsoleServices->PlayConsoleSoundByIndex(IsEnableWindow() ? 0 : 2);
}

// ---- ZCButton: drawing --------------------------------------------------------------------

void ZCButton::DrawButton(ZCGDevice* Device) {
    // The pressed state uses the pushed image even when it is null, which draws no image. The
    // hover state falls back to the normal image. Drawing starts at (0,0) because BeginButtonPaint
    // has moved the origin. The title is centred: on a 76x23 button with text 40x12, X = 38-20 =
    // 18 and Y = (INT)(11.5-6) = 5.
    guard(ZCButton::DrawButton);
    if (!Device) return;
    UTexture* Image = m_pNormalTexture;
    if (m_State == ZBSTATE_PRESSED) Image = m_pPushedTexture;
    else if (m_State == ZBSTATE_OVER && m_pOverTexture) Image = m_pOverTexture;
    const TCHAR* Title = GetTitleText();
    const DWORD Color = IsEnableWindow() ? 0xFFE6DCBE : 0xFFA0A0A0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    if (Image) Device->DrawTexture(0, 0, W, H, m_nClipOffsetX, m_nClipOffsetY, W, H, Image, 255, 1);
    if (HasText(Title)) {
        INT TextW = 0, TextH = 0;
        m_TitleSize.Measure(Title, 0, TextW, TextH);
        const INT X = (INT)(m_TextOffsetX + m_Rect.Width * 0.5f - TextW / 2);
        const INT Y = (INT)(m_TextOffsetY + m_Rect.Height * 0.5f - TextH / 2);
        Device->DrawTextW(X, Y, Color, Title);
    }
    unguard;
}

// The IsA answer is cached per parent class and recomputed only when the class differs from the
// one last tested.
UBOOL ZCButton::IsParentBar(ZCWnd* Parent) {
    UClass* Class = Parent->GetClass();
    if (Class != m_pBarTestClass) {
        m_bParentIsBar = Parent->IsA(ZCFrameCtrl::StaticClass());
        m_pBarTestClass = Class;
    }
    return m_bParentIsBar;
}

// The clip is the button's rectangle intersected with the drawer's clip. For a button at (100,10)
// sized 20x20 and a drawer clip of (0,0,110,100), the clip is (100,10) with size 10x20. With no
// overlap, Max(0, ...) gives a zero-sized clip.
void ZCButton::BeginButtonPaint(ZCGDevice* Device) {
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // A button on the title bar of a drawer that is sliding out is cut at the drawer's clip.
    ZCWnd* Parent = GetParentWnd();
    ZCFrameWnd* Frame = Parent && IsParentBar(Parent) ? Cast<ZCFrameWnd>(Parent->GetParentWnd()) : nullptr;
    if (Frame && Frame->IsDrawerClipActive()) {
        const ZCRect& D = Frame->GetDrawerClipRect();
        const INT L = Max(m_Rect.X, D.X), T = Max(m_Rect.Y, D.Y);
        const INT R = Min((INT)(m_Rect.X + m_Rect.Width), (INT)(D.X + D.Width));
        const INT B = Min((INT)(m_Rect.Y + m_Rect.Height), (INT)(D.Y + D.Height));
        Device->SetClip(L, T, Max(0, R - L), Max(0, B - T));
        return;
    }
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
}

void ZCButton::EndButtonPaint(ZCGDevice* Device) {
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
}

INT ZCButton::OnPaint(ZCGDevice* Device) {
    guard(ZCButton::OnPaint);
    if (!Device) return 0;
    BeginButtonPaint(Device);
    DrawButton(Device);
    EndButtonPaint(Device);
    return 0;
    unguard;
}

// Drawing happens only while the pointer is over the button and the tooltip has a title, a
// description or a title index. The draw works on a copy of the record's info.
INT ZCButton::OnPostPaint(ZCGDevice* Device) {
    guard(ZCButton::OnPostPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_bMouseOver && m_pTooltip) {
        TooltipInfo Copy = m_pTooltip->Info;
        if (Copy.Title.Len() || Copy.Description.Len() || Copy.TitleIndex >= 0) {
            if (m_bFullTooltip) m_pTooltip->DrawTooltip(Device, Copy, 0, 0, m_Rect);
            else m_pTooltip->DrawSimpleTooltip(Device, Copy, 0, 0, m_Rect);
        }
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

// ---- ZCButton: mouse and keys -------------------------------------------------------------

void ZCButton::UpdateOverState(INT X, INT Y) {
    // While the pointer is over the button it holds the capture, so it keeps receiving moves after
    // the pointer leaves and can reset its look. The capture is released once the button is no
    // longer the top window there.
    if (IsTopWindowAt(X, Y)) {
        m_State = ZBSTATE_OVER;
        SetCapture();
    } else {
        m_State = ZBSTATE_NORMAL;
        ReleaseCapture();
    }
}

// Holding the left button while over the button shows the pressed image; otherwise it shows the
// hover image.
INT ZCButton::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCButton::OnMouseMove);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    if (IsTopWindowAt(X, Y)) {
        m_State = (WParam & MK_LBUTTON) ? ZBSTATE_PRESSED : ZBSTATE_OVER;
        m_bMouseOver = 1;
        SetCapture();
    } else {
        m_State = ZBSTATE_NORMAL;
        m_bMouseOver = 0;
        ReleaseCapture();
    }
    return 1;
    unguard;
}

// The press look and the sound happen only on a hit, and even on a disabled button (PlayClickSound
// then picks the disabled sound).
INT ZCButton::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCButton::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    if (HitTest(UnpackPointX(LParam), UnpackPointY(LParam))) {
        m_State = ZBSTATE_PRESSED;
        SetCapture();
        PlayClickSound();
    }
    return 1;
    unguard;
}

// A release counts as a click only when it lands inside an enabled button; any other release goes
// to OnDragButton with the point. The handler may unregister the button (clearing m_pHandle) or
// destroy it, so its state is touched afterwards only when both are unchanged.
INT ZCButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCButton::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The click handler may destroy or hide the button: keep it alive through the call
    // only as long as its handle is.
    ZCWndHandle* const Handle = m_pHandle;
    if (HitTest(X, Y) && IsEnableWindow()) OnClickButton();
    else OnDragButton(X, Y);
    if (HasAnyFlags(RF_Destroyed) || m_pHandle != Handle) return 1;
    UpdateOverState(X, Y);
    return 1;
    unguard;
}

// The style must equal ZBS_KEYCLICK exactly, not merely contain it. The parent is notified with 0,
// not with the control id.
INT ZCButton::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCButton::OnKeyDown);
    (void)LParam;
    if ((Key == VK_RETURN || Key == VK_SPACE) && m_ButtonStyle == ZBS_KEYCLICK) {
        PlayClickSound();
        NotifyParent(0);
        return 1;
    }
    return 0;
    unguard;
}

// The notification id is m_nAlternativeID unless that is -1, in which case it is m_nControlID.
// With a disable timer, the first click starts it and tells the parent WM_Q5_BUTTONTIMER with
// LPARAM 0; OnTimer later sends 1. The button stays disabled until then.
INT ZCButton::OnClickButton() {
    guard(ZCButton::OnClickButton);
    if (UUIScript* Script = GetUIScript()) Script->eventOnClickButton(GetWindowName());
    NotifyParent(m_nAlternativeID == -1 ? m_nControlID : m_nAlternativeID);
    if (m_bUseDisableTimer && !m_bTimerDisabled) {
        m_DisableTimerID = ZSetTimer(ZBUTTON_DISABLE_TIMER, m_DisableTime);
        m_bTimerDisabled = 1;
        SendMessageToParent(WM_Q5_BUTTONTIMER, (WPARAM)(INT)m_nControlID, 0);
        if (UUIScript* Script = GetUIScript()) Script->eventOnButtonTimer(0);
    }
    if (m_bTimerDisabled) SetEnable(0);
    return 1;
    unguard;
}

// Returns 0 for every other id, so subclasses can tell that a timer was not handled here.
INT ZCButton::OnTimer(INT ID) {
    guard(ZCButton::OnTimer);
    if (!m_bTimerDisabled || ID != m_DisableTimerID) return 0;
    m_bTimerDisabled = 0;
    ZKillTimer(m_DisableTimerID);
    SetEnable(1);
    SendMessageToParent(WM_Q5_BUTTONTIMER, (WPARAM)(INT)m_nControlID, 1);
    if (UUIScript* Script = GetUIScript()) Script->eventOnButtonTimer(1);
    return 1;
    unguard;
}

// ---- ZCExButton ---------------------------------------------------------------------------

ZCExButton::~ZCExButton() { ConditionalDestroy(); }

// Unlike ZCButton, this takes no capture and plays no sound. The parent gets 1 on every press,
// even one that misses, and 0 on every release.
INT ZCExButton::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCExButton::OnLButtonDown);
    (void)WParam;
    if (HitTest(UnpackPointX(LParam), UnpackPointY(LParam))) m_State = ZBSTATE_PRESSED;
    NotifyParent(1);
    return 1;
    unguard;
}

INT ZCExButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCExButton::OnLButtonUp);
    (void)WParam;
    (void)LParam;
    NotifyParent(0);
    m_State = ZBSTATE_NORMAL;
    return 1;
    unguard;
}

// ---- ZCThumbButton ------------------------------------------------------------------------

ZCThumbButton::~ZCThumbButton() { ConditionalDestroy(); }

// While the left button is held, the parent receives the pointer's X on each move. Presses and
// releases only change the look.
INT ZCThumbButton::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCThumbButton::OnMouseMove);
    if (WParam & MK_LBUTTON) NotifyParent((LPARAM)UnpackPointX(LParam));
    return 1;
    unguard;
}

INT ZCThumbButton::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    (void)LParam;
    m_State = ZBSTATE_PRESSED;
    return 1;
}

INT ZCThumbButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    (void)LParam;
    m_State = ZBSTATE_NORMAL;
    return 1;
}

// ---- ZCPushButton -------------------------------------------------------------------------

ZCPushButton::ZCPushButton(const TCHAR* Normal, const TCHAR* Pushed) {
    // The default base constructor has already run Initialize with no images, so the images are
    // set here. The hover image is always the "_over" variant of Normal.
    SetForeground(Normal);
    SetBackground(Pushed);
    if (HasText(Normal)) {
        TCHAR Name[256];
        appSnprintf(Name, 256, TEXT("%s_over"), Normal);
        m_pOverTexture = LoadTexture(Name, 0);
    }
}

ZCPushButton::~ZCPushButton() { ConditionalDestroy(); }

// The parent is notified at once on the press; with auto-repeat, each tick of the repeat timer
// notifies again (with 0) until release.
INT ZCPushButton::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCPushButton::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    m_State = ZBSTATE_PRESSED;
    m_bPushed = 1;
    PlayClickSound();
    NotifyParent(m_nAlternativeID);
    if (m_bAutoRepeat) ZSetTimer(ZBUTTON_REPEAT_TIMER, m_RepeatTime);
    return 1;
    unguard;
}

// Any other timer goes to ZCButton::OnTimer, which handles the disable timer.
INT ZCPushButton::OnTimer(INT ID) {
    guard(ZCPushButton::OnTimer);
    if (ID != ZBUTTON_REPEAT_TIMER) return ZCButton::OnTimer(ID);
    if (m_bPushed) NotifyParent(0);
    return 1;
    unguard;
}

// The pressed look needs both focus and a point inside the button. Leaving the button clears
// m_bPushed, so repeat ticks stop notifying even though the timer still runs until release.
INT ZCPushButton::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCPushButton::OnMouseMove);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    if (HasFocus() && HitTest(X, Y)) {
        if (WParam & MK_LBUTTON) {
            m_bPushed = 1;
            m_State = ZBSTATE_PRESSED;
            ReleaseCapture();
        } else {
            m_bPushed = 0;
            m_State = ZBSTATE_OVER;
            SetCapture();
        }
    } else {
        m_bPushed = 0;
        UpdateOverState(X, Y);
    }
    return 1;
    unguard;
}

// A release anywhere ends the push, stops the repeat timer and hands focus back to the parent.
INT ZCPushButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCPushButton::OnLButtonUp);
    (void)WParam;
    (void)LParam;
    m_State = ZBSTATE_NORMAL;
    m_bPushed = 0;
    if (m_bAutoRepeat) ZKillTimer(ZBUTTON_REPEAT_TIMER);
    ReturnFocusToParent();
    return 1;
    unguard;
}

INT ZCPushButton::OnDestroy() {
    guard(ZCPushButton::OnDestroy);
    // Only the button's own destruction: the repeat timer dies with the window's timers.
    return ZCButton::OnDestroy();
    unguard;
}

// ---- ZCTabButton --------------------------------------------------------------------------

ZCTabButton::~ZCTabButton() { ConditionalDestroy(); }

// The parent must implement ZCTabButtonOwner. When it does not, the failed cast is logged and null
// is returned, so every caller below skips the owner.
ZCTabButtonOwner* ZCTabButton::GetTabOwner() {
    ZCWnd* Parent = GetParentWnd();
    if (!Parent) return nullptr;
    ZCTabButtonOwner* Owner = dynamic_cast<ZCTabButtonOwner*>(Parent);
    if (!Owner) GLog->Logf(TEXT("Cast of %s to %s failed"), *Parent->GetFullName(), TEXT("TabControl"));
    return Owner;
}

// The front tab always shows the pressed image. m_bMouseOver comes from a plain rectangle test,
// independent of the top-window check.
INT ZCTabButton::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCTabButton::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    if (!IsEnableWindow()) return 1;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    if (IsTopWindowAt(X, Y)) {
        m_State = m_bFrontTab ? ZBSTATE_PRESSED : ZBSTATE_OVER;
        SetCapture();
    } else {
        m_State = m_bFrontTab ? ZBSTATE_PRESSED : ZBSTATE_NORMAL;
        ReleaseCapture();
    }
    m_bMouseOver = IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height) ? 1 : 0;
    return 1;
    unguard;
}

// The owner hears of the press (with 1) even when the point misses the tab, though not while it is
// disabled.
INT ZCTabButton::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCTabButton::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    if (!IsEnableWindow()) return 1;
    if (HitTest(UnpackPointX(LParam), UnpackPointY(LParam))) {
        m_State = ZBSTATE_PRESSED;
        SetCapture();
        PlayClickSound();
    }
    if (ZCTabButtonOwner* Owner = GetTabOwner()) Owner->OnTabClick(m_ArrayNum, 1);
    return 1;
    unguard;
}

INT ZCTabButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCTabButton::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    if (IsEnableWindow())
        if (ZCTabButtonOwner* Owner = GetTabOwner()) Owner->OnTabRelease(m_ArrayNum);
    return 1;
    unguard;
}

// Each half of LParam is read as a signed 16-bit value, so negative positions survive: a low half
// of 0xFFFF gives X = -1.
INT ZCTabButton::OnMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCTabButton::OnMove);
    ZCWnd::OnMove(WParam, LParam);
    if (ZCTabButtonOwner* Owner = GetTabOwner())
        Owner->OnTabMove(m_ArrayNum, (INT)(SWORD)(LParam & 0xFFFF), (INT)(SWORD)((LParam >> 16) & 0xFFFF));
    return 1;
    unguard;
}

// The home place is the parent's rectangle origin plus the default anchor offsets, at the tab's
// current size.
INT ZCTabButton::GetOriginalRect(ZCRect* Out) {
    if (!Out) return 0;
    ZCWnd* Parent = GetParentWnd();
    if (!Parent || !dynamic_cast<ZCTabButtonOwner*>(Parent)) return 0;
    const ZCRect Row = Parent->GetWindowRect();
    *Out = ZCRect(Row.X + m_DefaultAnchorOffsetX, Row.Y + m_DefaultAnchorOffsetY, m_Rect.Width, m_Rect.Height);
    return 1;
}

// Anchoring to the parent's top-left at the default offsets moves the tab home; the anchor is then
// cleared so it stops following the parent. The result is the displacement: moving from (130,40)
// to (100,40) gives DX = -30 and DY = 0.
void ZCTabButton::MoveToOrgPosition(INT* DX, INT* DY) {
    guard(ZCTabButton::MoveToOrgPosition);
    if (!DX) appFailAssert("a_pX", "Src/ZButton", __LINE__);
    if (!DY) appFailAssert("a_pY", "Src/ZButton", __LINE__);
    if (!DX || !DY) return;
    const INT OldX = m_Rect.X, OldY = m_Rect.Y;
    SetAnchor(AT_TopLeft, AT_TopLeft, GetParentWnd(), m_DefaultAnchorOffsetX, m_DefaultAnchorOffsetY);
    SetAnchor(0, 0, 0);
    *DX = m_Rect.X - OldX;
    *DY = m_Rect.Y - OldY;
    unguard;
}

// ---- ZCEffectButton -----------------------------------------------------------------------

ZCEffectButton::ZCEffectButton() {
    m_BlinkTime = 500;
    m_EffectType = 0;
}

ZCEffectButton::ZCEffectButton(INT EffectType, const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over,
                               INT BlinkTime, INT Style)
    : ZCButton(Normal, Pushed, Over, Style) {
    m_EffectType = EffectType;
    m_BlinkTime = BlinkTime;
    m_bBlinkOn = 0;
    m_pGlowTexture1 = m_pGlowTexture2 = nullptr;
}

ZCEffectButton::~ZCEffectButton() { ConditionalDestroy(); }

// One function pointer is shared by every effect button. It is null until something stores into
// the returned reference, and it is called from OnLButtonUp.
ZCEffectButton::FEffectAction& ZCEffectButton::ActionHandler() {
    static FEffectAction Handler = nullptr;
    return Handler;
}

// The glow images are loaded only once. The pulse state is reset on each create.
INT ZCEffectButton::OnCreate() {
    guard(ZCEffectButton::OnCreate);
    ZCButton::OnCreate();
    if (!m_pGlowTexture1) m_pGlowTexture1 = LoadTexture(TEXT("q5ui_vd3.etc.glowbtn1"), 1);
    if (!m_pGlowTexture2) m_pGlowTexture2 = LoadTexture(TEXT("q5ui_vd3.etc.glowbtn2"), 1);
    m_bGlowRising = 0;
    m_GlowAlpha = 0;
    m_GlowSize = 50;
    m_bEffectOn = 0;
    return 1;
    unguard;
}

// The blink timer fires every m_BlinkTime ms, the fade timer every 10 ms and the grow timer every
// 50 ms. The pulse always starts at size 50 with alpha 0 and rising.
void ZCEffectButton::StartEffect() {
    guard(ZCEffectButton::StartEffect);
    m_GlowSize = 50;
    m_GlowAlpha = 0;
    m_bGlowRising = 1;
    // A pulse started while one runs restarts it; the timers are not doubled.
    if (m_BlinkTimerID) ZKillTimer(m_BlinkTimerID);
    if (m_bEffectOn) {
        ZKillTimer(m_GlowTimerID);
        ZKillTimer(m_GrowTimerID);
    }
    m_BlinkTimerID = ZSetTimer(ZBUTTON_BLINK_TIMER, m_BlinkTime);
    m_GlowTimerID = ZSetTimer(ZBUTTON_GLOW_TIMER, 10);
    m_GrowTimerID = ZSetTimer(ZBUTTON_GROW_TIMER, 50);
    m_bEffectOn = 1;
    unguard;
}

void ZCEffectButton::SetData(INT Value) {
    m_Data = Value;
    StartEffect();
}

// Alpha climbs 15 per fade tick: after 17 ticks it is 255, and the 18th overshoots to 270, is
// capped at 255 and turns to falling. The fall mirrors this; when alpha goes below 0 the fade and
// grow timers stop and the effect ends. The blink timer keeps toggling.
INT ZCEffectButton::OnTimer(INT ID) {
    guard(ZCEffectButton::OnTimer);
    switch (ID) {
    case ZBUTTON_BLINK_TIMER: m_bBlinkOn = !m_bBlinkOn; return 1;
    case ZBUTTON_GLOW_TIMER:
        if (m_bGlowRising) {
            m_GlowAlpha += 15;
            if (m_GlowAlpha > 255) {
                m_GlowAlpha = 255;
                m_bGlowRising = 0;
            }
        } else {
            m_GlowAlpha -= 15;
            if (m_GlowAlpha < 0) {
                m_GlowAlpha = 0;
                m_bGlowRising = 1;
                ZKillTimer(ZBUTTON_GLOW_TIMER);
                ZKillTimer(ZBUTTON_GROW_TIMER);
                m_bEffectOn = 0;
            }
        }
        return 1;
    case ZBUTTON_GROW_TIMER: m_GlowSize += 5; return 1;
    default: return ZCButton::OnTimer(ID);
    }
    unguard;
}

// Both glows are centred on (16,16). The fixed one is 128 pixels wide at -48. The growing one is
// m_GlowSize percent of 128: size 50 gives 64 drawn at -16. The blinking hover image is drawn only
// while no pulse runs.
INT ZCEffectButton::OnPaint(ZCGDevice* Device) {
    guard(ZCEffectButton::OnPaint);
    if (!Device) return 0;
    BeginButtonPaint(Device);
    DrawButton(Device);
    if (m_bEffectOn) {
        const BYTE Alpha = (BYTE)Clamp(m_GlowAlpha, 0, 255);
        if (m_pGlowTexture1) Device->DrawTexture(-48, -48, 128, 128, 0, 0, 128, 128, m_pGlowTexture1, Alpha, 0);
        const INT S = m_GlowSize * 128 / 100;
        if (m_pGlowTexture2) Device->DrawTexture(16 - S / 2, 16 - S / 2, S, S, 0, 0, 128, 128, m_pGlowTexture2, Alpha, 0);
    } else if (m_bBlinkOn && m_pOverTexture) {
        Device->DrawTexture(0, 0, 32, 32, 0, 0, 32, 32, m_pOverTexture, 255, 1);
    }
    EndButtonPaint(Device);
    return 0;
    unguard;
}

// After the base release, which may fire the click, a surviving button runs the shared action with
// its type and data and then always hides, whether or not the release was a click.
INT ZCEffectButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCEffectButton::OnLButtonUp);
    ZCButton::OnLButtonUp(WParam, LParam);
    if (HasAnyFlags(RF_Destroyed)) return 1;
    if (FEffectAction Action = ActionHandler()) Action(m_EffectType, m_Data);
    HideWindow();
    return 1;
    unguard;
}
