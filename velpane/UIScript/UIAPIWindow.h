// UUIAPI_WINDOW, engine class "UIAPI_WINDOW" (parent UUIEventManager): the script class
// through which the UI scripts act on any window of the interface by name. It is the base
// of the per-control script classes (UIAPIControls.h) and keeps no state of its own.
//
// Every native of these classes runs the same frame:
//   1. read the parameters in declaration order (the first is the window name);
//   2. find the window by name or dotted path on every call (GConsoleServices ->
//      FindUIControl): nothing is cached, so a name stays good across reloads of the XML UI
//      and a window that is gone is simply not found;
//   3. test its class (ZCWnd here, the control's class in UIAPIControls.cpp);
//   4. only then call the window's own operation and write the result;
//   5. otherwise do nothing and say nothing: the result is a fixed value (0, -1, zeros) or
//      is not written at all, and the script variable that receives it keeps its value.
//
// The natives are members named exec<Name>, each exported as int<Class>exec<Name> and
// declared to the script package Velpane, window name first, by its IMPLEMENT_NATIVE row
// beside its body. A row with a result says in a comment what the script gets when the
// window is not found: a fixed value, or "unwritten".
#pragma once

#include "UIScript.h"
#include "UnScript.h"
#include "ZConsoleServices.h"
#include "ZWnd.h"

// GetRect answers with the script struct FRect (UIScriptStructs.h, through UIScript.h).

class UUIAPI_WINDOW : public UUIEventManager {
    DECLARE_CLASS(UUIAPI_WINDOW, UUIEventManager, 0, Velpane)
public:
    UUIAPI_WINDOW() = default;
    ~UUIAPI_WINDOW() override;

    void execShowWindow(FFrame& Stack, RESULT_DECL);
    void execHideWindow(FFrame& Stack, RESULT_DECL);
    void execIsShowWindow(FFrame& Stack, RESULT_DECL);
    void execIsMinimizedWindow(FFrame& Stack, RESULT_DECL);
    void execClear(FFrame& Stack, RESULT_DECL);
    void execSetFocus(FFrame& Stack, RESULT_DECL);
    void execEnableWindow(FFrame& Stack, RESULT_DECL);
    void execDisableWindow(FFrame& Stack, RESULT_DECL);
    void execIsEnableWindow(FFrame& Stack, RESULT_DECL);
    void execSetAlwaysOnTop(FFrame& Stack, RESULT_DECL);
    void execSetAlpha(FFrame& Stack, RESULT_DECL);
    void execMove(FFrame& Stack, RESULT_DECL);
    void execMoveTo(FFrame& Stack, RESULT_DECL);
    void execSetWindowSize(FFrame& Stack, RESULT_DECL);
    void execSetWindowSizeRel(FFrame& Stack, RESULT_DECL);
    void execSetFrameSize(FFrame& Stack, RESULT_DECL);
    void execSetResizeFrameSize(FFrame& Stack, RESULT_DECL);
    void execGetRect(FFrame& Stack, RESULT_DECL);
    void execSetWindowTitle(FFrame& Stack, RESULT_DECL);
    void execSetTooltipText(FFrame& Stack, RESULT_DECL);
    void execSetAnchor(FFrame& Stack, RESULT_DECL);
    void execClearAnchor(FFrame& Stack, RESULT_DECL);
    void execSetUITimer(FFrame& Stack, RESULT_DECL);
    void execKillUITimer(FFrame& Stack, RESULT_DECL);
    void execIconize(FFrame& Stack, RESULT_DECL);
    void execNotifyAlarm(FFrame& Stack, RESULT_DECL);
    void execSetUseShowHideAnim(FFrame& Stack, RESULT_DECL);
};

// Steps 2 and 3 of the native frame: the window of that name when it is a T, else null.
ZCWnd* FindUIAPIWindow(const FString& Name);
template <class T> T* FindUIAPIControl(const FString& Name) { return Cast<T>(FindUIAPIWindow(Name)); }

// A system-string index from a script (a title, tooltip, icon name or element): 1 when the
// table holds it; otherwise a script warning naming the window and 0, and the caller changes
// nothing. Checked only once the window was found.
UBOOL CheckUIAPISystemString(FFrame& Stack, const FString& WindowName, INT Index);

// The anchor-point code of a point name ("TopLeft" 1 ... "BottomRight" 9); 0 for any other
// text. Names compare as engine strings do (without regard to case).
INT GetUIAPIAnchorPoint(const FString& Name);
