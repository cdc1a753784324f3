// ZCIcon, engine class "CIcon": the 32 x 32 icon that stands for a minimised window (style
// 0x2000). ZCWnd::OnCreate makes one, hidden, with control id 15; minimising shows it and
// restoring hides it.
//
// The icon can be dragged anywhere (it moves itself with the window-move message and puts
// the grab point back under the cursor when painted), shows the window's name in a label
// while the cursor is over it, restores its window when clicked without being dragged, and
// blinks (timer 0xFFF001, 500 ms, tint 0xFF388080) to signal news.
#pragma once

#include "ZControl.h"

class ZCIcon : public ZControl {
    DECLARE_CLASS(ZCIcon, ZControl, 0, Velpane)
public:
    ZCIcon();
    ~ZCIcon() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    void HideWindow() override;                                       // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override { return 1; }  // 100: swallowed

    // A non-null texture name loads the image; a non-null text becomes the name; the low
    // byte of Above puts the label above the icon.
    void SetIcon(const TCHAR* TextureName, const TCHAR* Name, INT Above);
    // The same with the name from system string NameIndex (a negative index keeps the name).
    void SetIcon(const TCHAR* TextureName, INT NameIndex, INT Above);
    // Starts blinking when the icon is shown.
    void NotifyAlarm();
    // Where the name label goes, relative to the icon's top-left, for a screen ScreenWidth
    // wide; the label's size is the name's text size. False when no label is shown.
    UBOOL GetLabelRect(INT ScreenWidth, ZCRect* Out) const;

    void SetIconTexture(UTexture* Texture) { m_pIconTexture = Texture; }
    void SetName(const FString& Name) { m_Name = Name; }

    UTexture* m_pIconTexture = nullptr;
    INT m_GrabOffsetX = 0;
    INT m_GrabOffsetY = 0;
    FString m_Name;
    BYTE m_bMouseOver = 0;
    BYTE m_bNameAbove = 0;
    UTexture* m_pNameBackTexture = nullptr;
    INT m_bMoved = 0;
    INT m_bAlarm = 0;
    BYTE m_bAlarmOn = 0;
    INT m_AlarmTimerID = 0;

private:
    // The grab point back under the cursor after a drag step.
    void CorrectDragPosition();
};

enum { ZICON_ALARM_TIMER = 0xFFF001 };
