// The scroll-bar thumb and the horizontal slider control.
#include "ZSliderBar.h"

#include "UnCanvas.h"
#include "ZButton.h"
#include "ZGDevice.h"

// ---- ZCSliderBar: range model -------------------------------------------------------------

ZCSliderBar::ZCSliderBar() {}

ZCSliderBar::ZCSliderBar(const TCHAR* Top, const TCHAR* Center, const TCHAR* Bottom) {
    m_pTopTexture = LoadTexture(Top, 1);
    m_pCenterTexture = LoadTexture(Center, 1);
    m_pBottomTexture = LoadTexture(Bottom, 1);
}

ZCSliderBar::~ZCSliderBar() { ConditionalDestroy(); }

void ZCSliderBar::SetRange(INT Total, INT Page) {
    guard(ZCSliderBar::SetRange);
    m_nTotal = Total;
    m_nPage = Page;
    // The thumb's share of the slider is page over total. For example, a 270-pixel slider with
    // page 300 and total 1000 gives 81000 / 1000 = 81.
    if (Page < Total && Total > 0) {
        // Height times page as a float, then divided by the total; truncated.
        const FLOAT Scaled = m_Rect.Height * (FLOAT)Page;
        m_nThumbSize = (INT)(Scaled / (FLOAT)Total);
        ZCWnd* Parent = GetParentWnd();
        // The slider is shown only if its parent is showing and it is not already shown itself.
        if (Parent && Parent->IsShowWindow() && !(m_dwStyle & ZWS_SHOW)) ShowWindow();
    } else {
        // With a page not less than the total, or with a total of 0 or less, the thumb fills the
        // whole slider.
        m_nThumbSize = (INT)m_Rect.Height;
        HideWindow();
    }
    // For example, a page of 10 in a total of 1000 on a 270-pixel slider gives 2, which is raised
    // to 15.
    if (m_nThumbSize < ZSLIDERBAR_MIN_THUMB) m_nThumbSize = ZSLIDERBAR_MIN_THUMB;
    // With a thumb of 81 on the 270-pixel slider, the free track is 189.
    m_nFreeTrack = (INT)(m_Rect.Height - (FLOAT)m_nThumbSize);
    unguard;
}

void ZCSliderBar::SetPos(INT Position) {
    guard(ZCSliderBar::SetPos);
    // A refused position zeroes m_nPos but leaves the thumb offset alone.
    if (Position < 0 || Position > m_nTotal) {
        m_nPos = 0;
        return;
    }
    m_nPos = Position;
    if (m_nTotal > m_nPage) {
        // 64-bit product: a tall content (pixels) times the track must not overflow.
        m_nThumbOffset = (INT)((SQWORD)Position * (SQWORD)m_nFreeTrack / (SQWORD)(m_nTotal - m_nPage));
    } else {
        m_nThumbOffset = 0;
    }
    unguard;
}

void ZCSliderBar::Clear() {
    // The total and the free track are not reset, so SetPos keeps its range after a Clear.
    m_nThumbOffset = 0;
    m_nPos = 0;
    m_nPage = 0;
    m_nThumbSize = 0;
    m_nGrabOffset = 0;
    m_bDragging = 0;
}

// ---- ZCSliderBar: dragging ----------------------------------------------------------------

INT ZCSliderBar::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCSliderBar::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    // Y is measured from the slider's top, the same frame as m_nThumbOffset.
    const INT Y = UnpackPointY(LParam) - m_Rect.Y;
    // A press on the track outside the thumb does nothing (no paging).
    if (Y >= m_nThumbOffset && Y <= m_nThumbOffset + m_nThumbSize) {
        if (m_nTotal > m_nPage) m_bDragging = 1;
        // This records where in the thumb the press landed. For example, a thumb at 50 pressed at
        // Y = 60 gives a grab offset of 10. It is recorded even when the slider cannot scroll and
        // no drag starts.
        m_nGrabOffset = Y - m_nThumbOffset;
    }
    return 1;
    unguard;
}

INT ZCSliderBar::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCSliderBar::OnMouseMove);
    // Moves count only while the left button is held and the press began on the thumb of a
    // scrollable slider.
    if (!(WParam & MK_LBUTTON) || !m_bDragging) return 1;
    const INT Y = UnpackPointY(LParam) - m_Rect.Y;
    // Delta is how far the thumb's top should move to keep the grab point under the mouse. For
    // example, Y = 75 with grab 10 and thumb 50 gives 15, which moves the thumb to 65.
    const INT Delta = Y - m_nGrabOffset - m_nThumbOffset;
    if (Delta > 0 && m_nThumbOffset < m_nFreeTrack) {
        m_nThumbOffset += Delta;
        if (m_nThumbOffset > m_nFreeTrack) m_nThumbOffset = m_nFreeTrack;
    } else if (Delta < 0 && m_nThumbOffset > 0) {
        m_nThumbOffset += Delta;
        if (m_nThumbOffset < 0) m_nThumbOffset = 0;
    } else {
        // No move, or a push past either end, sends no notification.
        return 1;
    }
    // A track shrunk to nothing (a slider no taller than its thumb) maps every place to 0.
    m_nPos = m_nFreeTrack > 0 ? (INT)((SQWORD)(m_nTotal - m_nPage) * m_nThumbOffset / m_nFreeTrack) : 0;
    // A scroll window turns this into an offset through OnSliderBarMove, which rounds up to whole
    // line steps.
    NotifyParent(m_nPos);
    return 1;
    unguard;
}

INT ZCSliderBar::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCSliderBar::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    m_bDragging = 0;
    m_nGrabOffset = 0;
    // Ending the drag here also hands the focus back to the parent.
    ReturnFocusToParent();
    return 1;
    unguard;
}

// ---- ZCSliderBar: painting ----------------------------------------------------------------

INT ZCSliderBar::OnPaint(ZCGDevice* Device) {
    guard(ZCSliderBar::OnPaint);
    if (!Device) return 1;
    // With the origin at the slider's corner, the thumb is drawn at x 0 and y equal to its offset.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_nThumbSize > 0) {
        const INT W = ZSLIDERBAR_WIDTH, E = ZSLIDERBAR_END_HEIGHT;
        if (m_pTopTexture) Device->DrawTexture(0, m_nThumbOffset, W, E, 0, 0, W, E, m_pTopTexture, 255);
        // The bottom piece ends at the thumb's bottom edge. For example, a thumb of 81 at offset
        // 94 puts it at 167.
        if (m_pBottomTexture)
            Device->DrawTexture(0, m_nThumbOffset + m_nThumbSize - E, W, E, 0, 0, W, E, m_pBottomTexture, 255);
        // A thumb of 16 pixels or less has no middle between its end pieces.
        if (m_pCenterTexture && m_nThumbSize > 2 * E)
            Device->DrawTextureTiled(0, m_nThumbOffset + E, W, m_nThumbSize - 2 * E, 0, 0, W, E, m_pCenterTexture, 255);
    }
    // The origin and clip are put back so that later painting is not shifted or clipped to this
    // slider.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCSliderCtrl -------------------------------------------------------------------------

ZCSliderCtrl::ZCSliderCtrl() {
    // The defaults are a maximum of 100 and an 8 × 16 thumb.
    m_nMaximum = 100;
    m_nThumbWidth = 8;
    m_nThumbHeight = 16;
}

ZCSliderCtrl::~ZCSliderCtrl() { ConditionalDestroy(); }

void ZCSliderCtrl::SetRange(INT Maximum) {
    // Lowering the maximum pulls down a value that lies above it.
    m_nMaximum = Maximum < 0 ? 0 : Maximum;
    if (m_nValue > m_nMaximum) m_nValue = m_nMaximum;
}

void ZCSliderCtrl::SetValue(INT Value) {
    if (Value < 0) Value = 0;
    if (Value > m_nMaximum) Value = m_nMaximum;
    m_nValue = Value;
}

void ZCSliderCtrl::SetThumbSize(INT Width, INT Height) {
    m_nThumbWidth = Width < 0 ? 0 : Width;
    m_nThumbHeight = Height < 0 ? 0 : Height;
}

INT ZCSliderCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSliderCtrl::WindowProc);
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    // Only the thumb's notification is handled, and its LParam is taken as the mouse x.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == ZSLIDERCTRL_THUMB_ID)
        return OnThumbMove((INT)LParam) ? 1 : 0;
    return 0;
    unguard;
}

INT ZCSliderCtrl::OnCreate() {
    guard(ZCSliderCtrl::OnCreate);
    ZControl::OnCreate();
    m_pTrackTexture = LoadTexture(TEXT("Default.BlackTexture"), 1);
    const ZCRect Client = GetClientRect();
    ZCThumbButton* Thumb = new ZCThumbButton(TEXT("Default.MenuHighlight"), TEXT("Default.WhiteTexture"), 0);
    Thumb->SetControlID(ZSLIDERCTRL_THUMB_ID);
    // A maximum of 0 has nowhere to slide: the thumb sits at the left edge.
    const FLOAT Place = m_nMaximum > 0 ? (FLOAT)m_nValue * Client.Width / (FLOAT)m_nMaximum : 0.f;
    const INT X = (INT)(Place - (FLOAT)(m_nThumbWidth / 2));
    Thumb->SetPosition(X, 0, m_nThumbWidth, m_nThumbHeight, 0, 0, 3);
    m_pThumb = AdoptChild(Thumb, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCSliderCtrl::OnThumbMove(INT MouseX) {
    guard(ZCSliderCtrl::OnThumbMove);
    // The value is in pixels from the control's left edge and is capped by the maximum, not by the
    // width. For example, a left edge of 40 and mouse x 90 give 50.
    INT Value = MouseX - m_Rect.X;
    if (Value < 0) Value = 0;
    if (Value > m_nMaximum) Value = m_nMaximum;
    // The thumb moves by the change in value, so going from 30 to 50 moves it 20 pixels right.
    if (m_pThumb) m_pThumb->MoveWindow(Value - m_nValue, 0, 0.f);
    m_nValue = Value;
    return 1;
    unguard;
}

INT ZCSliderCtrl::OnDestroy() {
    guard(ZCSliderCtrl::OnDestroy);
    // The pointer is cleared before the base destroys the children, so OnThumbMove skips the thumb
    // afterwards.
    m_pThumb = nullptr;
    ZControl::OnDestroy();
    return 1;
    unguard;
}

INT ZCSliderCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCSliderCtrl::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The track texture is stretched over the whole control.
    if (m_pTrackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pTrackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
