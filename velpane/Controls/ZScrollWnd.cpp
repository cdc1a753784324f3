// The scroll window: offset arithmetic and the scroll bar at the right edge.
#include "ZScrollWnd.h"

#include "VirtualKeys.h"
#include "ZButton.h"
#include "ZSliderBar.h"

namespace {
// Child ids of every scroll window come from here, three per window; never reset, so two
// windows alive at once never share an id.
INT GScrollWndNextID = ZSCROLLWND_FIRST_ID;

// A step up stops at the top, a step down at the minimum; wide arithmetic, so a large step
// cannot wrap the offset around.
INT StepUp(INT Offset, SQWORD Step) {
    // The sum is taken in 64 bits before the clamp, so for example an offset of -10 stepped up by
    // 15 gives 5, which becomes 0, while -40 stepped up by 15 gives -25.
    const SQWORD V = (SQWORD)Offset + Step;
    return V > 0 ? 0 : (INT)V;
}
INT StepDown(INT Offset, SQWORD Step, INT Minimum) {
    // For example, an offset of -90 stepped down by 15 with a minimum of -100 gives -105, which is
    // raised to -100. An offset of -50 gives -65 as it is.
    const SQWORD V = (SQWORD)Offset - Step;
    return V < Minimum ? Minimum : (INT)V;
}
}  // namespace

ZCScrollWnd::ZCScrollWnd() {}

ZCScrollWnd::~ZCScrollWnd() { ConditionalDestroy(); }

// ---- Messages ------------------------------------------------------------------------------

INT ZCScrollWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCScrollWnd::WindowProc);
    // The base window gets the message first. If it claims the message, no scroll step is taken.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // For a control notification, WParam carries the sender's control id and LParam its value. For
    // the slider bar, that value is its new position.
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT ID = (INT)WParam;
    // Ids are 0 until OnCreate handed them out; a 0 from another child is no scroll step.
    if (!ID) return 0;
    if (ID == m_nUpBtnID) return OnUpBtnClick() ? 1 : 0;
    if (ID == m_nDownBtnID) return OnDownBtnClick() ? 1 : 0;
    if (ID == m_nSliderID) return OnSliderBarMove((INT)LParam) ? 1 : 0;
    return 0;
    unguard;
}

INT ZCScrollWnd::OnCreate() {
    guard(ZCScrollWnd::OnCreate);
    ZCWnd::OnCreate();
    const ZCRect Client = GetClientRect();
    const INT W = (INT)Client.Width, H = (INT)Client.Height;
    const INT Bar = ZSLIDERBAR_WIDTH;

    // A first window gets 0x1200, 0x1201 and 0x1202, and the next window to be created starts at
    // 0x1203.
    m_nUpBtnID = GScrollWndNextID;
    m_nDownBtnID = GScrollWndNextID + 1;
    m_nSliderID = GScrollWndNextID + 2;
    GScrollWndNextID += 3;

    ZCPushButton* Up = new ZCPushButton(TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpOnBtn"));
    Up->SetControlID(m_nUpBtnID);
    // The up button is a square of the bar's width in the top-right corner. For example, with a
    // client width of 200 it sits at x = 185.
    Up->SetPosition(W - Bar, 0, Bar, Bar, 0, 0, 3);
    m_pUpBtn = AdoptChild(Up, ZWS_SHOW);

    ZCPushButton* Down =
        new ZCPushButton(TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownOnBtn"));
    Down->SetControlID(m_nDownBtnID);
    // The down button is the same square in the bottom-right corner, at y = H - 15.
    Down->SetPosition(W - Bar, H - Bar, Bar, Bar, 0, 0, 3);
    m_pDownBtn = AdoptChild(Down, ZWS_SHOW);

    ZCSliderBar* Slider = new ZCSliderBar(TEXT("Q5UI_VD3.ScrollBar.SliderBarTop"), TEXT("Q5UI_VD3.ScrollBar.SliderBarCenter"),
                                          TEXT("Q5UI_VD3.ScrollBar.SliderBarBottom"));
    Slider->SetControlID(m_nSliderID);
    // The slider fills the gap between the two buttons. With a client height of 300 it starts at y
    // = 15 and is 270 tall.
    Slider->SetPosition(W - Bar, Bar, Bar, H - 2 * Bar, 0, 0, 3);
    m_pSliderBar = AdoptChild(Slider, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCScrollWnd::OnDestroy() {
    guard(ZCScrollWnd::OnDestroy);
    // The children go with the window's own child list.
    m_pUpBtn = nullptr;
    m_pDownBtn = nullptr;
    m_pSliderBar = nullptr;
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

void ZCScrollWnd::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCScrollWnd::SetWindowSize);
    ZCWnd::SetWindowSize(Width, Height);
    // The base may have taken a relative size: lay out by the size the window has now.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    const INT Bar = ZSLIDERBAR_WIDTH;
    // SetPosition places a registered window relative to its parent (this window).
    if (m_pUpBtn) m_pUpBtn->SetPosition(W - Bar, 0, Bar, Bar, 0, 0, 3);
    if (m_pDownBtn) m_pDownBtn->SetPosition(W - Bar, H - Bar, Bar, Bar, 0, 0, 3);
    if (m_pSliderBar) {
        // The track is the height between the two buttons. For example, a 20-pixel window gives
        // -10.
        const INT TrackHeight = H - 2 * Bar;
        m_pSliderBar->SetPosition(W - Bar, Bar, Bar, TrackHeight, 0, 0, 3);
        // SetPosition keeps the old height for a size of 0 or less.
        if (TrackHeight <= 0) m_pSliderBar->SetWindowSize((FLOAT)Bar, 0.f);
    }
    unguard;
}

void ZCScrollWnd::ShowWindow() {
    guard(ZCScrollWnd::ShowWindow);
    ZCWnd::ShowWindow();
    unguard;
}

INT ZCScrollWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCScrollWnd::OnPaint);
    ZCWnd::OnPaint(Device);
    return 1;
    unguard;
}

// ---- Scroll steps --------------------------------------------------------------------------

void ZCScrollWnd::BeginScrollStep() {
    // Before a step the last-step fields hold the old offsets, and EndScrollStep turns them into
    // old minus new. For example, going from -30 to -45 leaves a DY of 15.
    m_nLastScrollDX = m_nScrollX;
    m_nLastScrollDY = m_nScrollY;
}

void ZCScrollWnd::EndScrollStep() {
    m_nLastScrollDX -= m_nScrollX;
    m_nLastScrollDY -= m_nScrollY;
}

void ZCScrollWnd::SyncSliderToOffset() {
    // The slider counts its position upward from 0, so an offset of -45 becomes position 45.
    // SetPos leaves the thumb where it is if 45 is more than the slider's total.
    if (m_pSliderBar) m_pSliderBar->SetPos(-m_nScrollY);
}

void ZCScrollWnd::ResetScroll() {
    m_nScrollX = m_nScrollY = 0;
    m_nLastScrollDX = m_nLastScrollDY = 0;
    m_nMinScrollY = 0;
    // Only the thumb offset is written here. The slider's stored position, total and page stay as
    // they are.
    if (m_pSliderBar) m_pSliderBar->m_nThumbOffset = 0;
}

void ZCScrollWnd::SetOffsetFromSlider(INT Position) {
    BeginScrollStep();
    // The position is not clamped to m_nMinScrollY.
    m_nScrollY = -Position;
    EndScrollStep();
}

INT ZCScrollWnd::SetLineStep(INT Step) {
    // A step below 1 is refused because OnSliderBarMove divides by the line step.
    if (Step < 1) return 0;
    m_nLineStep = Step;
    return 1;
}

INT ZCScrollWnd::SetPageStep(INT Step) {
    if (Step < 1) return 0;
    m_nPageStep = Step;
    return 1;
}

INT ZCScrollWnd::OnUpBtnClick() {
    guard(ZCScrollWnd::OnUpBtnClick);
    // At the top nothing moves. DY is set to 0 so that GetLastScrollDY does not report an earlier
    // step, while DX keeps its old value.
    if (m_nScrollY < 0) {
        BeginScrollStep();
        m_nScrollY = StepUp(m_nScrollY, m_nLineStep);
        SyncSliderToOffset();
        EndScrollStep();
    } else {
        m_nLastScrollDY = 0;
    }
    return 1;
    unguard;
}

INT ZCScrollWnd::OnDownBtnClick() {
    guard(ZCScrollWnd::OnDownBtnClick);
    // At the minimum nothing moves. DY is set to 0 and DX keeps its old value, as in OnUpBtnClick.
    if (m_nScrollY > m_nMinScrollY) {
        BeginScrollStep();
        m_nScrollY = StepDown(m_nScrollY, m_nLineStep, m_nMinScrollY);
        SyncSliderToOffset();
        EndScrollStep();
    } else {
        m_nLastScrollDY = 0;
    }
    return 1;
    unguard;
}

INT ZCScrollWnd::OnSliderBarMove(INT Position) {
    guard(ZCScrollWnd::OnSliderBarMove);
    BeginScrollStep();
    // Rounded up to whole line steps; the step is kept positive by SetLineStep.
    const INT Step = m_nLineStep > 0 ? m_nLineStep : ZSCROLLWND_LINE_STEP;
    // This divides and rounds up. For example, position 20 with step 15 gives (20 + 14) / 15 = 2
    // steps, so 30 pixels and an offset of -30. Position 0 gives 0.
    const SQWORD Steps = ((SQWORD)Position + Step - 1) / Step;
    const SQWORD Pixels = Step * Steps;
    // Pixels is capped at the largest INT before it is negated, so the offset always fits.
    m_nScrollY = (INT)-(Pixels > 0x7FFFFFFF ? 0x7FFFFFFF : Pixels);
    EndScrollStep();
    return 1;
    unguard;
}

INT ZCScrollWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCScrollWnd::OnKeyDown);
    // The step is framed for every key, so an unhandled key still records a DY of 0.
    BeginScrollStep();
    const INT Old = m_nScrollY;
    INT bHandled = 1;
    switch (Key) {
    case VK_PRIOR:
        if (m_nScrollY < 0) m_nScrollY = StepUp(m_nScrollY, m_nPageStep);
        break;
    case VK_NEXT:
        if (m_nScrollY > m_nMinScrollY) m_nScrollY = StepDown(m_nScrollY, m_nPageStep, m_nMinScrollY);
        break;
    case VK_UP:
        if (m_nScrollY < 0) m_nScrollY = StepUp(m_nScrollY, m_nLineStep);
        break;
    case VK_DOWN:
        if (m_nScrollY > m_nMinScrollY) m_nScrollY = StepDown(m_nScrollY, m_nLineStep, m_nMinScrollY);
        break;
    default: bHandled = 0; break;
    }
    // The slider is moved only when the offset actually changed.
    if (m_nScrollY != Old) SyncSliderToOffset();
    EndScrollStep();
    // The base sees every key too. The key counts as handled if either this window or the base
    // handled it.
    const INT bBase = ZCWnd::OnKeyDown(Key, LParam);
    return (bBase || bHandled) ? 1 : 0;
    unguard;
}

INT ZCScrollWnd::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCScrollWnd::OnMouseWheel);
    // The high word of WParam is the signed wheel delta, with 120 per notch.
    const INT Delta = (INT)(SWORD)((WParam >> 16) & 0xFFFF);
    const INT Notches = (INT)(SWORD)(Delta / 120);
    BeginScrollStep();
    const INT Old = m_nScrollY;
    // For example, a delta of 240 gives 2 notches and 2 × 15 × 3 = 90 pixels up. A delta of -120
    // gives -45, which steps down by 45. A delta below 120 in size gives 0 notches, steps down by
    // 0 and leaves the offset unchanged. The product is computed in 64 bits.
    const SQWORD Amount = (SQWORD)Notches * m_nLineStep * 3;
    if (Notches > 0) {
        if (m_nScrollY < 0) m_nScrollY = StepUp(m_nScrollY, Amount);
    } else if (m_nScrollY > m_nMinScrollY) {
        m_nScrollY = StepDown(m_nScrollY, -Amount, m_nMinScrollY);
    }
    if (m_nScrollY != Old) SyncSliderToOffset();
    EndScrollStep();
    return 1;
    unguard;
}

// ---- Bar and range -------------------------------------------------------------------------

void ZCScrollWnd::ShowScrollBar(INT bShow) {
    guard(ZCScrollWnd::ShowScrollBar);
    if (bShow) {
        if (m_pSliderBar) m_pSliderBar->ShowWindow();
        if (m_pUpBtn) m_pUpBtn->ShowWindow();
        if (m_pDownBtn) m_pDownBtn->ShowWindow();
    } else {
        if (m_pSliderBar) m_pSliderBar->HideWindow();
        if (m_pUpBtn) m_pUpBtn->HideWindow();
        if (m_pDownBtn) m_pDownBtn->HideWindow();
    }
    unguard;
}

void ZCScrollWnd::SetScrollRange(INT ContentHeight) {
    guard(ZCScrollWnd::SetScrollRange);
    // For example, with a 300-pixel window and a content of 1000, the minimum becomes -700 and the
    // slider gets total 1000 and page 300. Content no taller than the window gives total 0, which
    // hides the slider.
    const INT H = (INT)m_Rect.Height;
    if (ContentHeight > H) {
        m_nMinScrollY = (INT)(m_Rect.Height - (FLOAT)ContentHeight);
        if (m_pSliderBar) m_pSliderBar->SetRange(ContentHeight, H);
    } else {
        m_nMinScrollY = 0;
        if (m_pSliderBar) m_pSliderBar->SetRange(0, H);
    }
    unguard;
}

void ZCScrollWnd::AdjustScrollRange(INT ContentHeight) {
    guard(ZCScrollWnd::AdjustScrollRange);
    const INT H = (INT)m_Rect.Height;
    // The thumb's bottom is tested against the track between the buttons. For example, a 200-pixel
    // window has a 170-pixel track, and a thumb at offset 160 of size 20 reaches 180 and takes
    // this path.
    if (m_pSliderBar && m_pSliderBar->GetThumbOffset() + m_pSliderBar->GetThumbSize() > H - 2 * ZSLIDERBAR_WIDTH) {
        // The thumb no longer fits the track (the window shrank): back to the top.
        OnSliderBarMove(0);
        m_nMinScrollY = 0;
        if (m_pSliderBar) m_pSliderBar->SetPos(0);
        return;
    }
    // This uses the same arithmetic as SetScrollRange. Content no taller than the window passes
    // its own height as the total, which is not more than the page and therefore still hides the
    // slider.
    m_nMinScrollY = ContentHeight > H ? (INT)(m_Rect.Height - (FLOAT)ContentHeight) : 0;
    if (m_pSliderBar) m_pSliderBar->SetRange(ContentHeight, H);
    unguard;
}

void ZCScrollWnd::SetButtonRepeatTime(INT Milliseconds) {
    // Both buttons must exist, so neither one is changed before OnCreate or after OnDestroy.
    if (!m_pUpBtn || !m_pDownBtn) return;
    m_pUpBtn->m_RepeatTime = Milliseconds;
    m_pDownBtn->m_RepeatTime = Milliseconds;
}
