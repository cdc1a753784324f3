// The calculator: a four-function integer calculator with a 19-key pad, opened when the player
// uses the calculator item.
//
//   ZCCalcEditCtrl  "CCalcEditCtrl"  the display: a number edit box that does the arithmetic
//                                    on the characters typed or clicked into it
//   ZCCalcWnd       "CCalcWnd"       the frame, the display and the keys (row CWND_Calc)
//
// The display's entry states:
//   0  typing the first number        2  an operator was given; the display shows the first
//   1  a fresh display after a reset     number or a result
//      (the next digit replaces it)   3  typing the second number
// Every result is shown with "%.0f" and read back from the display, so results are whole
// numbers. A result whose size passes 1e20 starts the calculator afresh.
//
// Slots: ZCCalcEditCtrl 91 OnChar; ZCCalcWnd 25, 29, 37, 38, 72, 85, 89 and
// adds OnKeyClick, OnCancelBtnClick.
#pragma once

#include "ZConsoleHudViews.h"
#include "ZEditBox.h"
#include "ZWnd.h"

class ZCButton;
class UTexture;

class ZCCalcEditCtrl : public ZCEditBox {
    DECLARE_CLASS(ZCCalcEditCtrl, ZCEditBox, 0, Velpane)
public:
    enum { OP_None = -1, OP_Add = 0, OP_Subtract = 1, OP_Multiply = 2, OP_Divide = 3 };
    enum { STATE_First = 0, STATE_Fresh = 1, STATE_Operator = 2, STATE_Second = 3 };
    static constexpr double OverflowLimit = 1e20;

    ZCCalcEditCtrl();
    ~ZCCalcEditCtrl() override;

    // Digits, the four operators and '=' (Enter counts as '='), taken only while the display
    // has room; other characters do nothing.
    INT OnChar(WPARAM WParam, LPARAM LParam) override;     // 91

    // The displayed number (0 when empty) becomes the accumulator.
    void SetAccumulatorFromText();
    void SetOperator(INT Operator) { m_Operator = Operator; }
    // The display as a number; 0 when empty.
    double GetValue();
    // The display shows X as "%.0f", grouped.
    void SetValue(double X);
    // The display shows "0".
    void ClearEntry();
    // Accumulator 0, no operator, state 1, display "0".
    void Reset();
    static double Compute(double A, double B, INT Operator);
    // 1 (and the calculator reset) when the result's size is above 1e20, or when a sum or
    // product of two positive numbers came out negative.
    INT CheckOverflow(double A, double B, INT Operator, double Result);

    double GetAccumulator() const { return m_Accumulator; }
    INT GetOperator() const { return m_Operator; }
    INT GetState() const { return m_State; }
    // The display's text as shown (commas and sign included).
    FString GetDisplayText() const { return m_LeftString + m_RightString; }

private:
    // The display shows Number (a sign and digits), grouped by threes.
    void ShowNumberText(const FString& Number);
    // The display's text without its commas.
    FString GetNumberText();

    double m_Accumulator = 0.0;
    INT m_Operator = OP_None;
    INT m_State = STATE_First;
};

class ZCCalcWnd : public ZCWnd, public ZConsoleCalculator {
    DECLARE_CLASS(ZCCalcWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        CLOSE_ID = (INT)0xFF01FF00,
        KEY_ID = (INT)0xFF01FF01,
        DISPLAY_ID = (INT)0xFF01FF02,
        KEY_COUNT = 19,
        KEY_CLEAR_ENTRY = 4,
        KEY_RESET = 9,
        KEY_BACK = 14,
        KEY_DOUBLE_ZERO = 16,
        CLOSE_TITLE = 646,
    };
    ZCCalcWnd() = default;
    ~ZCCalcWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The focus goes to the display.
    void SetFocus() override;                                         // 29
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown afresh: the display is reset.
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Key Index (0-18) as its character, clear entry, reset or Back to the display, then the
    // focus back to it; other indices only refocus. 1.
    virtual INT OnKeyClick(INT Index);
    // Cleared, then hidden. 1.
    virtual INT OnCancelBtnClick();

    // ---- ZConsoleCalculator ----
    void OpenCalculator() override;

    ZCCalcEditCtrl* GetDisplay() const { return m_pDisplay; }
    ZCButton* GetKey(INT Index) const { return Index >= 0 && Index < KEY_COUNT ? m_pKeys[Index] : nullptr; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCCalcEditCtrl* m_pDisplay = nullptr;
    ZCButton* m_pKeys[KEY_COUNT] = {};
    ZCButton* m_pCloseBtn = nullptr;
};
