// Sliders.
//
//   ZCSliderBar   "CSliderBar"   the vertical thumb of every scroll bar: a range model
//                                (total, page, position) and a thumb whose size and place
//                                follow it; the user drags the thumb and the parent hears
//                                the new position (0x501, control id, position)
//   ZCSliderCtrl  "CSliderCtrl"  a horizontal slider: a track with a thumb button dragged
//                                along it (value 0 .. maximum, in pixels from the left edge)
//
// Range model of the slider bar, all integers:
//   thumb size   height of the thumb, at least 15 (0 after Clear until the next SetRange)
//   thumb offset distance of the thumb's top from the slider's top, 0 .. free track
//   total        the scrolled quantity (content height, row count, ...)
//   free track   slider height minus thumb size: how far the thumb travels
//   position     0 .. total - page
//   page         the visible part of the total
// A page that is not less than the total hides the slider and it cannot be dragged.
//
// ZCSliderBar replaces 85 Clear, 89 OnPaint, 94 OnMouseMove, 95 OnLButtonDown, 96
// OnLButtonUp and adds no slots. ZCSliderCtrl replaces 25 WindowProc, 37 OnCreate,
// 38 OnDestroy, 89 OnPaint and adds 109 OnThumbMove.
#pragma once

#include "ZControl.h"

class ZCThumbButton;

enum {
    ZSLIDERBAR_MIN_THUMB = 15,     // smallest thumb height
    ZSLIDERBAR_WIDTH = 15,         // the bar's (and the thumb's) width in every parent
    ZSLIDERBAR_END_HEIGHT = 8,     // height of the thumb's top and bottom pieces
    ZSLIDERCTRL_THUMB_ID = (INT)0xF0F01415,  // the slider control's thumb button
};

class ZCSliderBar : public ZControl {
    DECLARE_CLASS(ZCSliderBar, ZControl, 0, Velpane)
public:
    // All range and drag fields 0, no textures.
    ZCSliderBar();
    // The same, then the three thumb pieces by texture name (a missing name draws nothing).
    ZCSliderBar(const TCHAR* Top, const TCHAR* Center, const TCHAR* Bottom);
    ~ZCSliderBar() override;

    void Clear() override;                                      // 85
    INT OnPaint(ZCGDevice* Device) override;                    // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;     // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;   // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;     // 96

    // Total and page; the thumb size and free track follow from the slider's height. A page
    // not less than the total hides the slider; otherwise a hidden slider under a shown
    // parent is shown. Position and thumb offset stay as they are.
    void SetRange(INT Total, INT Page);
    // A position outside 0 .. total is refused (stored as 0, the thumb stays); otherwise the
    // thumb moves to position x free track / (total - page).
    void SetPos(INT Position);
    void SetScrollRange(INT Total, INT Page) { SetRange(Total, Page); }
    void SetScrollPos(INT Position) { SetPos(Position); }

    INT GetThumbSize() const { return m_nThumbSize; }
    INT GetThumbOffset() const { return m_nThumbOffset; }
    INT GetGrabOffset() const { return m_nGrabOffset; }
    INT GetTotal() const { return m_nTotal; }
    INT GetFreeTrack() const { return m_nFreeTrack; }
    INT GetPos() const { return m_nPos; }
    INT GetPage() const { return m_nPage; }
    INT IsDragging() const { return m_bDragging; }

    // Fields, in the order the slider record keeps them.
    INT m_nThumbSize = 0;
    INT m_nThumbOffset = 0;
    INT m_nGrabOffset = 0;
    INT m_nTotal = 0;
    INT m_nFreeTrack = 0;
    INT m_nPos = 0;
    INT m_nPage = 0;
    INT m_bDragging = 0;
    UTexture* m_pTopTexture = nullptr;     // 15 x 8
    UTexture* m_pCenterTexture = nullptr;  // repeated
    UTexture* m_pBottomTexture = nullptr;  // 15 x 8
};

class ZCSliderCtrl : public ZControl {
    DECLARE_CLASS(ZCSliderCtrl, ZControl, 0, Velpane)
public:
    ZCSliderCtrl();
    ~ZCSliderCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The thumb was dragged to mouse x (screen): value = x - left edge, clamped to
    // 0 .. maximum; the thumb follows. Nothing is sent to the parent.
    virtual INT OnThumbMove(INT MouseX);                              // 109

    // Set before OnCreate: the thumb is placed from value, maximum and the control's width.
    // A negative maximum counts as 0; the value is clamped to 0 .. maximum.
    void SetRange(INT Maximum);
    void SetValue(INT Value);
    void SetThumbSize(INT Width, INT Height);
    INT GetMaximum() const { return m_nMaximum; }
    INT GetValue() const { return m_nValue; }
    ZCThumbButton* GetThumb() const { return m_pThumb; }

    UTexture* m_pTrackTexture = nullptr;  // "Default.BlackTexture", stretched
    ZCThumbButton* m_pThumb = nullptr;
    INT m_nMaximum = 0;
    INT m_nValue = 0;
    INT m_nThumbWidth = 0;
    INT m_nThumbHeight = 0;
};
