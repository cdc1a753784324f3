// Two small controls that show a value.
//
//   ZCCountSpin     "CCountSpin"     a label and a bounded integer over a back image, with
//                                    two auto-repeat arrows (push buttons, child ids 0x100A
//                                    up and 0x100B down) that step it by one; each step
//                                    tells the parent (0x501, control id, 1 up / 2 down)
//   ZCProgressCtrl  "CProgressCtrl"  a timed bar that empties over a number of milliseconds
//                                    while it is painted and tells the parent (0x501,
//                                    control id, 0) once when the time is up
//
// ZCCountSpin replaces 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint and adds, after
// ZControl's slots, 109 OnUpBtnClick and 110 OnDownBtnClick. ZCProgressCtrl replaces 25
// WindowProc, 37 OnCreate, 38 OnDestroy and 89 OnPaint.
#pragma once

#include "ZControl.h"

class ZCPushButton;

enum {
    ZCOUNTSPIN_UPBTN_ID = 0x100A,
    ZCOUNTSPIN_DOWNBTN_ID = 0x100B,
    ZCOUNTSPIN_VALUE_SIZE = 16,  // characters of the value text, terminator included
};

class ZCCountSpin : public ZControl {
    DECLARE_CLASS(ZCCountSpin, ZControl, 0, Velpane)
public:
    // The engine's default construction: 0 to 100, label "Default".
    ZCCountSpin();
    // Value and text start at the minimum; a null label gives "Default".
    ZCCountSpin(INT MinValue, INT MaxValue, const TCHAR* Label);
    ~ZCCountSpin() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual void OnUpBtnClick();                                      // 109
    virtual void OnDownBtnClick();                                    // 110

    INT GetValue() const { return m_Value; }
    const TCHAR* GetValueText() override { return m_ValueText; }

    TCHAR m_ValueText[ZCOUNTSPIN_VALUE_SIZE] = {};
    FString m_Label;
    INT m_TextX = 5;
    INT m_TextY = 5;
    UTexture* m_pBackTexture = nullptr;
    INT m_MinValue = 0;
    INT m_MaxValue = 100;
    INT m_Value = 0;
    ZCPushButton* m_pUpBtn = nullptr;
    ZCPushButton* m_pDownBtn = nullptr;

private:
    void UpdateValueText();
    ZCPushButton* MakeArrow(INT ID, INT X, INT Y, INT Width, INT Height);
    void DropArrow(ZCPushButton*& Btn);
};

class ZCProgressCtrl : public ZControl {
    DECLARE_CLASS(ZCProgressCtrl, ZControl, 0, Velpane)
public:
    ZCProgressCtrl();
    // A null or empty name takes the default ("Default.BlackTexture" back,
    // "Default.WhiteTexture" bar).
    ZCProgressCtrl(const TCHAR* BackName, const TCHAR* BarName, INT Border);
    ~ZCProgressCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // The total; a value below 1 ms is taken as 1 (the bar divides by it).
    void SetProgressTime(INT Milliseconds);
    // Remaining milliseconds: the bar shows that much left, without a notification. A value
    // above the total gives a full bar, a negative one an empty bar.
    void SetPos(INT Remaining);
    void Reset();
    void Start() { m_bStopped = 0; }
    void Stop() { m_bStopped = 1; }
    // Runs again only when stopped.
    void Resume() {
        if (m_bStopped == 1) m_bStopped = 0;
    }
    // The bar width the next paint draws with the current elapsed time (inner width minus
    // the used part).
    INT GetBarWidth() const;
    INT IsStopped() const { return m_bStopped; }

    UTexture* m_pBarTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_Border = 2;
    INT m_bStopped = 1;
    DWORD m_ElapsedTime = 0;
    DWORD m_ProgressTime = 1;
};
