// ZCIcon, engine class "CIcon": the 32 x 32 icon that stands for a minimised window (style
// 0x2000). ZCWnd::OnCreate makes one, hidden, with control id 15; minimising shows it and
// restoring hides it.
//
// This issue builds the class far enough for minimisable windows: construction, the
// fields the framework reads, and a plain painting. Dragging, the name label and blinking
// come with the standard controls.
#pragma once

#include "ZControl.h"

class ZCIcon : public ZControl {
    DECLARE_CLASS(ZCIcon, ZControl, 0, Velpane)
public:
    ZCIcon();
    ~ZCIcon() override;

    void HideWindow() override;                                    // 73
    INT OnPaint(ZCGDevice* Device) override;                       // 89
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override { return 1; }  // 100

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
};
