// ZCScrollWnd, engine class "CScrollWnd": a window whose content is taller than the window,
// scrolled vertically by a scroll bar along its right edge. The bar is three children made
// in OnCreate: an up and a down push button (they repeat while held) and a slider bar. The
// window draws nothing itself; it keeps the scroll offset and its arithmetic, and its
// subclasses draw or move their content by that offset (GetScrollY, 0 or negative).
//
// Every scroll step records the offsets before it and subtracts those after it, so after a
// step GetLastScrollDY is old offset minus new offset (positive after scrolling down).
//
// The children's ids come from one process-wide counter starting at 0x1200: each OnCreate
// takes three (up, down, slider).
//
// Slots: replaces 25 WindowProc, 37 OnCreate, 38 OnDestroy, 70 SetWindowSize, 72 ShowWindow,
// 89 OnPaint, 92 OnKeyDown, 102 OnMouseWheel; adds after ZCWnd's 108 OnUpBtnClick,
// 109 OnDownBtnClick, 110 OnSliderBarMove.
#pragma once

#include "ZWnd.h"

class ZCPushButton;
class ZCSliderBar;

enum {
    ZSCROLLWND_FIRST_ID = 0x1200,    // first id of the process-wide child-id counter
    ZSCROLLWND_BAR_WIDTH = 15,       // default width of the bar at the right edge
    ZSCROLLWND_PAGE_STEP = 100,      // default pixels per Page Up / Page Down
    ZSCROLLWND_LINE_STEP = 15,       // default pixels per button, arrow and third of a notch
};

class ZCScrollWnd : public ZCWnd {
    DECLARE_CLASS(ZCScrollWnd, ZCWnd, 0, Velpane)
public:
    ZCScrollWnd();
    ~ZCScrollWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void SetWindowSize(FLOAT Width, FLOAT Height) override;           // 70
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102

    // One line step up / down; the slider follows. Return 1.
    virtual INT OnUpBtnClick();                                       // 108
    virtual INT OnDownBtnClick();                                     // 109
    // The slider was dragged to Position: offset = -(Position rounded up to whole line
    // steps), not clamped; the slider is not moved. Returns 1.
    virtual INT OnSliderBarMove(INT Position);                        // 110

    // Non-zero shows the slider and both buttons, zero hides them.
    void ShowScrollBar(INT bShow);
    // Minimum offset and slider range from the content height; the offset stays.
    void SetScrollRange(INT ContentHeight);
    // As SetScrollRange, but a thumb that no longer fits the track scrolls back to the top
    // first (through OnSliderBarMove, so a subclass moves its content).
    void AdjustScrollRange(INT ContentHeight);
    // Auto-repeat interval of both buttons; ignored while either is missing.
    void SetButtonRepeatTime(INT Milliseconds);

    // The line step divides the slider position: a step below 1 is refused (returns 0 and
    // keeps the old step). The page step likewise stays positive.
    INT SetLineStep(INT Step);
    INT SetPageStep(INT Step);
    void SetScrollBarWidth(INT Width) { m_nScrollBarWidth = Width; }

    INT GetScrollX() const { return m_nScrollX; }
    INT GetScrollY() const { return m_nScrollY; }
    INT GetLastScrollDX() const { return m_nLastScrollDX; }
    INT GetLastScrollDY() const { return m_nLastScrollDY; }
    INT GetPageStep() const { return m_nPageStep; }
    INT GetLineStep() const { return m_nLineStep; }
    INT GetMinScrollY() const { return m_nMinScrollY; }
    INT GetScrollBarWidth() const { return m_nScrollBarWidth; }
    ZCPushButton* GetUpButton() const { return m_pUpBtn; }
    ZCPushButton* GetDownButton() const { return m_pDownBtn; }
    ZCSliderBar* GetSliderBar() const { return m_pSliderBar; }
    INT GetUpButtonID() const { return m_nUpBtnID; }
    INT GetDownButtonID() const { return m_nDownBtnID; }
    INT GetSliderID() const { return m_nSliderID; }

protected:
    // The frame of every scroll step: remember the offsets before a change ...
    void BeginScrollStep();
    // ... and record old minus new afterwards.
    void EndScrollStep();
    // Moves the slider's position to the offset (minus the offset).
    void SyncSliderToOffset();

    // For a subclass that scrolls its content by moving it (a tree taller than the view,
    // which keeps how far it has gone up as its own scroll offset):
    //   ScrollMovingContent  one scroll step (Step changes the offset; its result is
    //                        returned), then the content moves by the change: scrolling down
    //                        makes the offset more negative and the content goes up by as
    //                        much, so what is drawn and what is clicked never drift apart
    //   ResetMovingContent   the content back at the window's corner with no offset of its
    //                        own; the offsets, the range's minimum and the slider at the top
    template <class TContent, class TStep> INT ScrollMovingContent(TContent* Content, TStep&& Step) {
        const INT Before = m_nScrollY;
        const INT Result = Step();
        const INT Change = m_nScrollY - Before;
        if (Content && Change != 0) {
            Content->MoveWindow(0, Change, 0.f);
            Content->SetScrollOffset(Content->GetScrollOffset() - Change);
        }
        return Result;
    }
    template <class TContent> void ResetMovingContent(TContent* Content) {
        if (Content) {
            Content->MoveWindowAbs(m_Rect.X, m_Rect.Y);
            Content->SetScrollOffset(0);
        }
        ResetScroll();
    }
    // The offsets and their last steps 0, no range, the slider's thumb at the top.
    void ResetScroll();
    // The slider's step: the offset becomes minus Position, as it is (no rounding to line
    // steps), in one recorded scroll step.
    void SetOffsetFromSlider(INT Position);

public:
    // Fields, in the order the window record keeps them.
    INT m_nScrollX = 0;        // horizontal offset; never changed by this class
    INT m_nScrollY = 0;        // vertical offset, 0 (top) or negative
    INT m_nLastScrollDX = 0;
    INT m_nLastScrollDY = 0;
    INT m_nPageStep = ZSCROLLWND_PAGE_STEP;
    INT m_nLineStep = ZSCROLLWND_LINE_STEP;
    INT m_nMinScrollY = 0;     // most negative offset allowed
    ZCPushButton* m_pUpBtn = nullptr;
    ZCPushButton* m_pDownBtn = nullptr;
    INT m_nUpBtnID = 0;
    INT m_nDownBtnID = 0;
    ZCSliderBar* m_pSliderBar = nullptr;
    INT m_nSliderID = 0;
    INT m_nScrollBarWidth = ZSCROLLWND_BAR_WIDTH;  // subclasses lay out their content left of it
};
