// Script access to the status-style controls of XML-built windows, one stateless class per
// control kind (natives only, no fields):
//
//   UUIAPI_STATUSICONCTRL  the grid of buff and debuff icons (ZStatusIconCtrl,
//                          "StatusIconCtrl"), icons as FStatusIconInfo, rows and columns
//                          counted from 0
//   UUIAPI_PROGRESSCTRL    the timed progress bar (ZCProgressCtrl, "CProgressCtrl"), times in
//                          milliseconds
//   UUIAPI_NAMECTRL        the one-line name label (ZCNameCtrl, "CNameCtrl")
//   UUIAPI_STATUSBARCTRL   the HUD gauge (ZCStatusBarCtrl, "CStatusBarCtrl"); 64-bit
//                          values come as FINT64 (high half, low half)
//   UUIAPI_SHORTCUTITEMWINDOW  a hot-bar slot button ("CShortcutItemWnd" of the status area,
//                          reached through FUIShortcutSlotControl): the slot it shows
//
// Every native takes the control's window name (or dotted path) first, finds the control
// again on every call, tests its class and only then acts; a name that is not found, or a
// window of another class, does nothing and leaves a result either at a fixed value or
// unwritten (each native below says which).
//
// Each native is declared to the script package beside its body (UIAPIStatus.cpp).
#pragma once

#include "UIAPIWindow.h"

class UUIAPI_STATUSICONCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_STATUSICONCTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_STATUSICONCTRL() = default;
    ~UUIAPI_STATUSICONCTRL() override;

    void execAddRow(FFrame& Stack, RESULT_DECL);       // (name)
    void execInsertRow(FFrame& Stack, RESULT_DECL);    // (name, row)
    void execAddCol(FFrame& Stack, RESULT_DECL);       // (name, row, FStatusIconInfo)
    void execInsertCol(FFrame& Stack, RESULT_DECL);    // (name, row, column, FStatusIconInfo)
    void execGetRowCount(FFrame& Stack, RESULT_DECL);  // int (name); 0
    void execGetColCount(FFrame& Stack, RESULT_DECL);  // int (name, row); 0
    void execGetItem(FFrame& Stack, RESULT_DECL);      // (name, row, column, out FStatusIconInfo)
    void execDelItem(FFrame& Stack, RESULT_DECL);      // (name, row, column)
    void execClear(FFrame& Stack, RESULT_DECL);        // (name)
};

class UUIAPI_PROGRESSCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_PROGRESSCTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_PROGRESSCTRL() = default;
    ~UUIAPI_PROGRESSCTRL() override;

    void execSetProgressTime(FFrame& Stack, RESULT_DECL);  // (name, total ms)
    void execSetPos(FFrame& Stack, RESULT_DECL);           // (name, remaining ms)
    void execReset(FFrame& Stack, RESULT_DECL);            // (name)
    void execStart(FFrame& Stack, RESULT_DECL);            // (name)
    void execStop(FFrame& Stack, RESULT_DECL);             // (name)
    void execResume(FFrame& Stack, RESULT_DECL);           // (name)
};

class UUIAPI_NAMECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_NAMECTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_NAMECTRL() = default;
    ~UUIAPI_NAMECTRL() override;

    void execSetName(FFrame& Stack, RESULT_DECL);  // (name, shown name, kind, value)
};

class UUIAPI_STATUSBARCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_STATUSBARCTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_STATUSBARCTRL() = default;
    ~UUIAPI_STATUSBARCTRL() override;

    void execSetPoint(FFrame& Stack, RESULT_DECL);         // (name, current, maximum)
    void execSetPointPercent(FFrame& Stack, RESULT_DECL);  // (name, FINT64 current, base, maximum)
    void execSetPointExp(FFrame& Stack, RESULT_DECL);      // (name, FINT64 experience, level)
    void execSetRegenInfo(FFrame& Stack, RESULT_DECL);     // (name, duration, interval, amount per tick)
};

// What the hot-bar slot natives ask of a slot button; the status area's slot window
// implements it.
class FUIShortcutSlotControl {
public:
    virtual ~FUIShortcutSlotControl() = default;
    // The button shows hot-bar slot Slot (0-119).
    virtual INT UpdateShortcut(INT Slot) = 0;
    // No slot, no record, no delay, no tooltip.
    virtual void ClearShortcut() = 0;
};

class UUIAPI_SHORTCUTITEMWINDOW : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_SHORTCUTITEMWINDOW, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_SHORTCUTITEMWINDOW() = default;
    ~UUIAPI_SHORTCUTITEMWINDOW() override;

    void execUpdateShortcut(FFrame& Stack, RESULT_DECL);  // (name, hot-bar slot 0-119)
    void execClear(FFrame& Stack, RESULT_DECL);           // (name)
};
