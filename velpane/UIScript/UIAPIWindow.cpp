// UUIAPI_WINDOW: the window natives with their script declarations, and the native frame that
// the control natives (UIAPIControls.cpp) share.
#include "UIAPIWindow.h"

#include "GameData.h"
#include "VelpaneScriptPackage.h"
#include "XMLUIManager.h"
#include "ZFrameWnd.h"
#include "ZIcon.h"

// Implements the general window natives that the control classes inherit, plus three helpers the
// control natives share: a window lookup by name through the console services, a system-string
// check that warns on the script frame, and a map from anchor-point names to numbers. Each native
// pops its parameters, finds the window by name afresh, and calls one ZCWnd method, with results
// going out through Result. Most natives look up through FindUIAPIControl<ZCWnd>. The anchor
// natives call FindUIAPIWindow directly, and the show-hide animation native asks for a ZCFrameWnd.
// The timer natives hand the found window to the console's timer list.
UUIAPI_WINDOW::~UUIAPI_WINDOW() { ConditionalDestroy(); }

// ---- The native frame ----------------------------------------------------------------------

ZCWnd* FindUIAPIWindow(const FString& Name) {
    // A lookup made while GConsoleServices is null finds nothing instead of dereferencing it. The
    // second argument to FindUIControl is always passed as null.
    return GConsoleServices ? GConsoleServices->FindUIControl(Name, nullptr) : nullptr;
}

UBOOL CheckUIAPISystemString(FFrame& Stack, const FString& WindowName, INT Index) {
    // Returns 1 as soon as GetSystemString yields anything for Index. Otherwise it logs the window
    // name and index through the script frame and returns 0, and the caller skips its change.
    if (GQ5GameData.GetSystemString(Index)) return 1;
    Stack.Logf(TEXT("%s: system string %d does not exist; ignored"), *WindowName, Index);
    return 0;
}

INT GetUIAPIAnchorPoint(const FString& Name) {
    static const TCHAR* const Points[] = {
        TEXT("TopLeft"),    TEXT("TopCenter"),    TEXT("TopRight"),
        TEXT("CenterLeft"), TEXT("CenterCenter"), TEXT("CenterRight"),
        TEXT("BottomLeft"), TEXT("BottomCenter"), TEXT("BottomRight"),
    };
    // Numbers the nine names from 1 in reading order: TopLeft is 1, CenterCenter 5 and BottomRight
    // 9. Any string matching none of them gives 0.
    for (INT i = 0; i < (INT)ARRAY_COUNT(Points); i++)
        if (Name == Points[i]) return i + 1;
    return 0;
}

// ---- Show, hide, enable, focus --------------------------------------------------------------

void UUIAPI_WINDOW::execShowWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execShowWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->ShowWindow();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, ShowWindow, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execHideWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execHideWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->HideWindow();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, HideWindow, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execIsShowWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIsShowWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    // The ternary turns whatever IsShowWindow returns into exactly 1 or 0 for the script bool.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) *(UBOOL*)Result = Wnd->IsShowWindow() ? 1 : 0;
    unguard;
}
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_WINDOW, IsShowWindow, SP::Str(TEXT("WindowName")),
                 SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_WINDOW::execIsMinimizedWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIsMinimizedWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    // A window counts as minimised only when it has an icon window and that icon is itself shown,
    // so a window without an icon always reads 0.
    ZCIcon* Icon = Wnd ? Wnd->GetIconWnd() : nullptr;
    *(UBOOL*)Result = (Icon && Icon->IsShowWindow()) ? 1 : 0;
    unguard;
}
// Not found: 0.
IMPLEMENT_NATIVE(UUIAPI_WINDOW, IsMinimizedWindow, SP::Str(TEXT("WindowName")),
                 SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_WINDOW::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    // Calls ZCWnd::Clear on the found window. Classes with their own Clear native, such as the
    // status-icon grid, reach their control's Clear through that native instead.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->Clear();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, Clear, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execSetFocus(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetFocus);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetFocus();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetFocus, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execEnableWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execEnableWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    // EnableWindow and DisableWindow differ only in passing 1 or 0 to SetEnable.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetEnable(1);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, EnableWindow, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execDisableWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execDisableWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetEnable(0);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, DisableWindow, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execIsEnableWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIsEnableWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    *(UBOOL*)Result = (Wnd && Wnd->IsEnableWindow()) ? 1 : 0;
    unguard;
}
// Not found: 0.
IMPLEMENT_NATIVE(UUIAPI_WINDOW, IsEnableWindow, SP::Str(TEXT("WindowName")),
                 SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_WINDOW::execSetAlwaysOnTop(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetAlwaysOnTop);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bOn);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) {
        // bOn picks between adding and removing the one ZWS_ALWAYSFRONT style.
        if (bOn) Wnd->AddWindowStyle(ZWS_ALWAYSFRONT);
        else Wnd->RemoveWindowStyle(ZWS_ALWAYSFRONT);
    }
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetAlwaysOnTop, SP::Str(TEXT("WindowName")), SP::Bool(TEXT("bOn")))

// Immediate: the low byte of the value is the alpha, passed down to every child.
void UUIAPI_WINDOW::execSetAlpha(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetAlpha);
    P_GET_STR(WindowName);
    P_GET_INT(Alpha);
    P_FINISH;
    // Example: Alpha 300 becomes 300 & 0xFF = 44, and -1 becomes 255; only values 0 to 255 pass
    // through unchanged.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetAlpha((BYTE)(Alpha & 0xFF), 0.f);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetAlpha, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Alpha")))

// ---- Position and size ------------------------------------------------------------------------

// An anchored window follows its target, so a script that moves it is told so; it is moved
// all the same (the next placement of its anchor puts it back).
void UUIAPI_WINDOW::execMove(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execMove);
    P_GET_STR(WindowName);
    P_GET_INT(X);
    P_GET_INT(Y);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    if (!Wnd) return;
    // This message goes through XMLUIManager::PrintErrorMsg, not through the script frame as the
    // system-string warnings do.
    if (Wnd->IsAnchored()) XMLUIManager::PrintErrorMsg(TEXT("Cannot move anchored window(%s)"), *WindowName);
    Wnd->MoveWindow(X, Y, 0.f);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, Move, SP::Str(TEXT("WindowName")), SP::Int(TEXT("X")), SP::Int(TEXT("Y")))

void UUIAPI_WINDOW::execMoveTo(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execMoveTo);
    P_GET_STR(WindowName);
    P_GET_INT(X);
    P_GET_INT(Y);
    P_FINISH;
    // MoveTo uses MoveWindowAbs where Move uses MoveWindow, and unlike Move it prints nothing for
    // an anchored window.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->MoveWindowAbs(X, Y);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, MoveTo, SP::Str(TEXT("WindowName")), SP::Int(TEXT("X")), SP::Int(TEXT("Y")))

void UUIAPI_WINDOW::execSetWindowSize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetWindowSize);
    P_GET_STR(WindowName);
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    // Width and Height are converted to FLOAT and reach the window as given, with no range test
    // here.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetWindowSize((FLOAT)Width, (FLOAT)Height);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetWindowSize, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("Width")), SP::Int(TEXT("Height")))

void UUIAPI_WINDOW::execSetWindowSizeRel(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetWindowSizeRel);
    P_GET_STR(WindowName);
    P_GET_FLOAT(WidthRate);
    P_GET_FLOAT(HeightRate);
    P_GET_INT(OffsetWidth);
    P_GET_INT(OffsetHeight);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName))
        Wnd->SetWindowSizeRel(WidthRate, HeightRate, OffsetWidth, OffsetHeight);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetWindowSizeRel, SP::Str(TEXT("WindowName")),
                 SP::Float(TEXT("fWidthRate")), SP::Float(TEXT("fHeightRate")), SP::Int(TEXT("nOffsetWidth")),
                 SP::Int(TEXT("nOffsetHeight")))

// The size goes to the window's title-bar frame control; a window without one has nothing
// to resize, and nothing happens.
void UUIAPI_WINDOW::execSetFrameSize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetFrameSize);
    P_GET_STR(WindowName);
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    // GetFrameCtrl is only tested for null; the size itself is set through the window's own
    // SetFrameSize.
    if (Wnd && Wnd->GetFrameCtrl()) Wnd->SetFrameSize((FLOAT)Width, (FLOAT)Height);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetFrameSize, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("Width")), SP::Int(TEXT("Height")))

// The resize grip keeps its place; only its size changes.
void UUIAPI_WINDOW::execSetResizeFrameSize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetResizeFrameSize);
    P_GET_STR(WindowName);
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) {
        // Reading the current rect first keeps its X and Y, so the copy written back differs only
        // in Width and Height.
        ZCRect Grip = Wnd->GetResizeFrameRect();
        Grip.Width = (FLOAT)Width;
        Grip.Height = (FLOAT)Height;
        Wnd->SetResizeFrameRect(Grip);
    }
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetResizeFrameSize, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("Width")), SP::Int(TEXT("Height")))

void UUIAPI_WINDOW::execGetRect(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execGetRect);
    P_GET_STR(WindowName);
    P_FINISH;
    FRect Out;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) {
        const ZCRect R = Wnd->GetWindowRect();
        Out.X = R.X;
        Out.Y = R.Y;
        // X and Y are copied as they are, while Width and Height are cast to INT, which drops any
        // fraction: a width of 120.7 reports 120.
        Out.Width = (INT)R.Width;
        Out.Height = (INT)R.Height;
    }
    *(FRect*)Result = Out;
    unguard;
}
// Not found: all four fields 0.
IMPLEMENT_NATIVE(UUIAPI_WINDOW, GetRect, SP::Str(TEXT("WindowName")),
                 SP::Struct<FRect>(SP::Return, CPF_ReturnParm))

// ---- Title, tooltip, anchor -------------------------------------------------------------------
// A title or tooltip index the system-string table lacks is refused with a script warning:
// the window keeps what it showed.

void UUIAPI_WINDOW::execSetWindowTitle(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetWindowTitle);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    // The window is found first, so the system-string warning is logged only when the window
    // exists. An unknown window name gives neither a warning nor a change.
    if (Wnd && CheckUIAPISystemString(Stack, WindowName, SystemStringIndex)) Wnd->SetWindowTitle(SystemStringIndex);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetWindowTitle, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("SystemStringIndex")))

void UUIAPI_WINDOW::execSetTooltipText(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetTooltipText);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    // Checks run in the same order as in SetWindowTitle: the window first, then the string index.
    if (Wnd && CheckUIAPISystemString(Stack, WindowName, SystemStringIndex)) Wnd->SetTooltipText(SystemStringIndex);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetTooltipText, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("SystemStringIndex")))

// An empty relative-to name anchors to the in-game root window. When either window is
// missing nothing changes (an old anchor stays). An anchor point that is none of the nine
// names takes the relative point (ZCWnd::SetAnchor).
void UUIAPI_WINDOW::execSetAnchor(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetAnchor);
    P_GET_STR(WindowName);
    P_GET_STR(RelativeWindowName);
    P_GET_STR(RelativePoint);
    P_GET_STR(AnchorPoint);
    P_GET_INT(OffsetX);
    P_GET_INT(OffsetY);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIWindow(WindowName);
    // An empty name takes the console services' in-game root window, or null when the services are
    // absent. Any other name goes through FindUIAPIWindow, which, like the line above, bypasses
    // FindUIAPIControl.
    ZCWnd* Target = RelativeWindowName.Len() ? FindUIAPIWindow(RelativeWindowName)
                                             : (GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr);
    if (!Wnd || !Target) return;
    const INT Relative = GetUIAPIAnchorPoint(RelativePoint);
    const INT Anchor = GetUIAPIAnchorPoint(AnchorPoint);
    // The points are passed anchor first, then relative, though they are parsed the other way
    // round. Example: AnchorPoint TopLeft and RelativePoint BottomRight pass 1 and then 9.
    Wnd->SetAnchor(Anchor, Relative, Target, OffsetX, OffsetY);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetAnchor, SP::Str(TEXT("WindowName")),
                 SP::Str(TEXT("RelativeWindowName")), SP::Str(TEXT("RelativePoint")), SP::Str(TEXT("AnchorPoint")),
                 SP::Int(TEXT("OffsetX")), SP::Int(TEXT("OffsetY")))

void UUIAPI_WINDOW::execClearAnchor(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execClearAnchor);
    P_GET_STR(WindowName);
    P_FINISH;
    // Uses FindUIAPIWindow, as SetAnchor does, so any window found by name can have its anchor
    // cleared.
    if (ZCWnd* Wnd = FindUIAPIWindow(WindowName)) Wnd->ClearAnchor();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, ClearAnchor, SP::Str(TEXT("WindowName")))

// ---- Timers ----------------------------------------------------------------------------------
// The console's timer list: each call adds a timer (a second one with the same id fires as
// well); a kill stops the first live one of that id.

void UUIAPI_WINDOW::execSetUITimer(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetUITimer);
    P_GET_STR(WindowName);
    P_GET_INT(TimerID);
    P_GET_INT(Delay);
    P_FINISH;
    // The delay is cast to DWORD, so a Delay of -1 reaches ZSetTimer as 4294967295.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) GConsoleServices->ZSetTimer(TimerID, (DWORD)Delay, Wnd);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetUITimer, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("TimerID")), SP::Int(TEXT("Delay")))

void UUIAPI_WINDOW::execKillUITimer(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execKillUITimer);
    P_GET_STR(WindowName);
    P_GET_INT(TimerID);
    P_FINISH;
    // Passes the same id and window pair that SetUITimer registers.
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) GConsoleServices->ZKillTimer(TimerID, Wnd);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, KillUITimer, SP::Str(TEXT("WindowName")), SP::Int(TEXT("TimerID")))

// ---- The minimised icon ------------------------------------------------------------------------

void UUIAPI_WINDOW::execIconize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIconize);
    P_GET_STR(WindowName);
    P_GET_STR(IconTexture);
    P_GET_INT(NameIndex);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    // A window without an icon window ignores the call, and then no string check or warning
    // happens either.
    ZCIcon* Icon = Wnd ? Wnd->GetIconWnd() : nullptr;
    if (!Icon) return;
    // A negative index keeps the name; one the table lacks keeps it too, with a warning.
    if (NameIndex >= 0 && !CheckUIAPISystemString(Stack, WindowName, NameIndex)) NameIndex = -1;
    // *IconTexture hands over the texture name's characters; the index is either the checked one
    // or -1.
    Icon->SetIcon(*IconTexture, NameIndex, 1);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, Iconize, SP::Str(TEXT("WindowName")),
                 SP::Str(TEXT("IconTexture")), SP::Int(TEXT("NameIndex")))

void UUIAPI_WINDOW::execNotifyAlarm(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execNotifyAlarm);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    // NotifyAlarm likewise needs the icon window and does nothing without one.
    if (ZCIcon* Icon = Wnd ? Wnd->GetIconWnd() : nullptr) Icon->NotifyAlarm();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, NotifyAlarm, SP::Str(TEXT("WindowName")))

void UUIAPI_WINDOW::execSetUseShowHideAnim(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetUseShowHideAnim);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bUse);
    P_FINISH;
    // Unlike the other natives here, this one asks FindUIAPIControl for a ZCFrameWnd rather than a
    // ZCWnd, since SetUseShowHideAnim is called on the frame window.
    if (ZCFrameWnd* Frame = FindUIAPIControl<ZCFrameWnd>(WindowName)) Frame->SetUseShowHideAnim(bUse);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_WINDOW, SetUseShowHideAnim, SP::Str(TEXT("WindowName")), SP::Bool(TEXT("bUse")))

