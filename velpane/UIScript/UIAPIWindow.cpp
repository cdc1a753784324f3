// UUIAPI_WINDOW: the window natives, their script declarations and the native frame that
// the control natives (UIAPIControls.cpp) share.
#include "UIAPIWindow.h"

#include "XMLUIManager.h"
#include "ZFrameWnd.h"
#include "ZIcon.h"

IMPLEMENT_CLASS(UUIAPI_WINDOW)

UUIAPI_WINDOW::~UUIAPI_WINDOW() { ConditionalDestroy(); }

// ---- The native frame ----------------------------------------------------------------------

ZCWnd* FindUIAPIWindow(const FString& Name) {
    return GConsoleServices ? GConsoleServices->FindUIControl(Name, nullptr) : nullptr;
}

INT GetUIAPIAnchorPoint(const FString& Name) {
    static const TCHAR* const Points[] = {
        TEXT("TopLeft"),    TEXT("TopCenter"),    TEXT("TopRight"),
        TEXT("CenterLeft"), TEXT("CenterCenter"), TEXT("CenterRight"),
        TEXT("BottomLeft"), TEXT("BottomCenter"), TEXT("BottomRight"),
    };
    for (INT i = 0; i < (INT)ARRAY_COUNT(Points); i++)
        if (Name == Points[i]) return i + 1;
    return 0;
}

void FUIAPINativeDeclarer::Native(const TCHAR* Name, std::initializer_list<FScriptParam> Params,
                                  const FScriptParam* Return) {
    if (!Class) return;
    TArray<FScriptParam> All;
    All.AddItem(Str(TEXT("WindowName")));
    for (const FScriptParam& P : Params) All.AddItem(P);
    if (Return) All.AddItem(*Return);
    DeclareScriptFunction(Class, Name, FUNC_Native, All);
}

// ---- Declarations ---------------------------------------------------------------------------
// One row per native: its parameters after the window name and its result. The comment on
// each row with a result says what the script gets when the window is not found (or is not
// of the class): a fixed value, or "unwritten" (the receiving variable keeps its value).

void DeclareUIAPIWindowNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    const FScriptParam RetBool = D::Return<UBOOL>(ST_Bool);
    const FScriptParam RetRect = D::Return<FRect>(ST_Struct);
    Decl.Native(TEXT("ShowWindow"));
    Decl.Native(TEXT("HideWindow"));
    Decl.Native(TEXT("IsShowWindow"), {}, &RetBool);       // unwritten
    Decl.Native(TEXT("IsMinimizedWindow"), {}, &RetBool);  // 0
    Decl.Native(TEXT("Clear"));
    Decl.Native(TEXT("SetFocus"));
    Decl.Native(TEXT("EnableWindow"));
    Decl.Native(TEXT("DisableWindow"));
    Decl.Native(TEXT("IsEnableWindow"), {}, &RetBool);     // 0
    Decl.Native(TEXT("SetAlwaysOnTop"), {D::Bool(TEXT("bOn"))});
    Decl.Native(TEXT("SetAlpha"), {D::Int(TEXT("Alpha"))});
    Decl.Native(TEXT("Move"), {D::Int(TEXT("X")), D::Int(TEXT("Y"))});
    Decl.Native(TEXT("MoveTo"), {D::Int(TEXT("X")), D::Int(TEXT("Y"))});
    Decl.Native(TEXT("SetWindowSize"), {D::Int(TEXT("Width")), D::Int(TEXT("Height"))});
    Decl.Native(TEXT("SetWindowSizeRel"), {D::Float(TEXT("fWidthRate")), D::Float(TEXT("fHeightRate")),
                                           D::Int(TEXT("nOffsetWidth")), D::Int(TEXT("nOffsetHeight"))});
    Decl.Native(TEXT("SetFrameSize"), {D::Int(TEXT("Width")), D::Int(TEXT("Height"))});
    Decl.Native(TEXT("SetResizeFrameSize"), {D::Int(TEXT("Width")), D::Int(TEXT("Height"))});
    Decl.Native(TEXT("GetRect"), {}, &RetRect);            // zeros
    Decl.Native(TEXT("SetWindowTitle"), {D::Int(TEXT("SystemStringIndex"))});
    Decl.Native(TEXT("SetTooltipText"), {D::Int(TEXT("SystemStringIndex"))});
    Decl.Native(TEXT("SetAnchor"), {D::Str(TEXT("RelativeWindowName")), D::Str(TEXT("RelativePoint")),
                                    D::Str(TEXT("AnchorPoint")), D::Int(TEXT("OffsetX")), D::Int(TEXT("OffsetY"))});
    Decl.Native(TEXT("ClearAnchor"));
    Decl.Native(TEXT("SetUITimer"), {D::Int(TEXT("TimerID")), D::Int(TEXT("Delay"))});
    Decl.Native(TEXT("KillUITimer"), {D::Int(TEXT("TimerID"))});
    Decl.Native(TEXT("Iconize"), {D::Str(TEXT("IconTexture")), D::Int(TEXT("NameIndex"))});
    Decl.Native(TEXT("NotifyAlarm"));
    Decl.Native(TEXT("SetUseShowHideAnim"), {D::Bool(TEXT("bUse"))});
}

// ---- Show, hide, enable, focus --------------------------------------------------------------

void UUIAPI_WINDOW::execShowWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execShowWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->ShowWindow();
    unguard;
}

void UUIAPI_WINDOW::execHideWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execHideWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->HideWindow();
    unguard;
}

void UUIAPI_WINDOW::execIsShowWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIsShowWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) *(UBOOL*)Result = Wnd->IsShowWindow() ? 1 : 0;
    unguard;
}

void UUIAPI_WINDOW::execIsMinimizedWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIsMinimizedWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    ZCIcon* Icon = Wnd ? Wnd->GetIconWnd() : nullptr;
    *(UBOOL*)Result = (Icon && Icon->IsShowWindow()) ? 1 : 0;
    unguard;
}

void UUIAPI_WINDOW::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->Clear();
    unguard;
}

void UUIAPI_WINDOW::execSetFocus(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetFocus);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetFocus();
    unguard;
}

void UUIAPI_WINDOW::execEnableWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execEnableWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetEnable(1);
    unguard;
}

void UUIAPI_WINDOW::execDisableWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execDisableWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetEnable(0);
    unguard;
}

void UUIAPI_WINDOW::execIsEnableWindow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIsEnableWindow);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    *(UBOOL*)Result = (Wnd && Wnd->IsEnableWindow()) ? 1 : 0;
    unguard;
}

void UUIAPI_WINDOW::execSetAlwaysOnTop(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetAlwaysOnTop);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bOn);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) {
        if (bOn) Wnd->AddWindowStyle(ZWS_ALWAYSFRONT);
        else Wnd->RemoveWindowStyle(ZWS_ALWAYSFRONT);
    }
    unguard;
}

// Immediate: the low byte of the value is the alpha, passed down to every child.
void UUIAPI_WINDOW::execSetAlpha(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetAlpha);
    P_GET_STR(WindowName);
    P_GET_INT(Alpha);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetAlpha((BYTE)(Alpha & 0xFF), 0.f);
    unguard;
}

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
    if (Wnd->IsAnchored()) XMLUIManager::PrintErrorMsg(TEXT("Cannot move anchored window(%s)"), *WindowName);
    Wnd->MoveWindow(X, Y, 0.f);
    unguard;
}

void UUIAPI_WINDOW::execMoveTo(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execMoveTo);
    P_GET_STR(WindowName);
    P_GET_INT(X);
    P_GET_INT(Y);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->MoveWindowAbs(X, Y);
    unguard;
}

void UUIAPI_WINDOW::execSetWindowSize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetWindowSize);
    P_GET_STR(WindowName);
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetWindowSize((FLOAT)Width, (FLOAT)Height);
    unguard;
}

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

// The size goes to the window's title-bar frame control; a window without one has nothing
// to resize, and nothing happens.
void UUIAPI_WINDOW::execSetFrameSize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetFrameSize);
    P_GET_STR(WindowName);
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    if (Wnd && Wnd->GetFrameCtrl()) Wnd->SetFrameSize((FLOAT)Width, (FLOAT)Height);
    unguard;
}

// The resize grip keeps its place; only its size changes.
void UUIAPI_WINDOW::execSetResizeFrameSize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetResizeFrameSize);
    P_GET_STR(WindowName);
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) {
        ZCRect Grip = Wnd->GetResizeFrameRect();
        Grip.Width = (FLOAT)Width;
        Grip.Height = (FLOAT)Height;
        Wnd->SetResizeFrameRect(Grip);
    }
    unguard;
}

void UUIAPI_WINDOW::execGetRect(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execGetRect);
    P_GET_STR(WindowName);
    P_FINISH;
    FRect Out;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) {
        const ZCRect R = Wnd->GetWindowRect();
        Out.X = R.X;
        Out.Y = R.Y;
        Out.Width = (INT)R.Width;
        Out.Height = (INT)R.Height;
    }
    *(FRect*)Result = Out;
    unguard;
}

// ---- Title, tooltip, anchor -------------------------------------------------------------------

void UUIAPI_WINDOW::execSetWindowTitle(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetWindowTitle);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetWindowTitle(SystemStringIndex);
    unguard;
}

void UUIAPI_WINDOW::execSetTooltipText(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetTooltipText);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) Wnd->SetTooltipText(SystemStringIndex);
    unguard;
}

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
    ZCWnd* Target = RelativeWindowName.Len() ? FindUIAPIWindow(RelativeWindowName)
                                             : (GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr);
    if (!Wnd || !Target) return;
    const INT Relative = GetUIAPIAnchorPoint(RelativePoint);
    const INT Anchor = GetUIAPIAnchorPoint(AnchorPoint);
    Wnd->SetAnchor(Anchor, Relative, Target, OffsetX, OffsetY);
    unguard;
}

void UUIAPI_WINDOW::execClearAnchor(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execClearAnchor);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIWindow(WindowName)) Wnd->ClearAnchor();
    unguard;
}

// ---- Timers ----------------------------------------------------------------------------------
// The console's timer list: each call adds a timer (a second one with the same id fires as
// well); a kill stops the first live one of that id.

void UUIAPI_WINDOW::execSetUITimer(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetUITimer);
    P_GET_STR(WindowName);
    P_GET_INT(TimerID);
    P_GET_INT(Delay);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) GConsoleServices->ZSetTimer(TimerID, (DWORD)Delay, Wnd);
    unguard;
}

void UUIAPI_WINDOW::execKillUITimer(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execKillUITimer);
    P_GET_STR(WindowName);
    P_GET_INT(TimerID);
    P_FINISH;
    if (ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName)) GConsoleServices->ZKillTimer(TimerID, Wnd);
    unguard;
}

// ---- The minimised icon ------------------------------------------------------------------------

void UUIAPI_WINDOW::execIconize(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execIconize);
    P_GET_STR(WindowName);
    P_GET_STR(IconTexture);
    P_GET_INT(NameIndex);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    if (ZCIcon* Icon = Wnd ? Wnd->GetIconWnd() : nullptr) Icon->SetIcon(*IconTexture, NameIndex, 1);
    unguard;
}

void UUIAPI_WINDOW::execNotifyAlarm(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execNotifyAlarm);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = FindUIAPIControl<ZCWnd>(WindowName);
    if (ZCIcon* Icon = Wnd ? Wnd->GetIconWnd() : nullptr) Icon->NotifyAlarm();
    unguard;
}

void UUIAPI_WINDOW::execSetUseShowHideAnim(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_WINDOW::execSetUseShowHideAnim);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bUse);
    P_FINISH;
    if (ZCFrameWnd* Frame = FindUIAPIControl<ZCFrameWnd>(WindowName)) Frame->SetUseShowHideAnim(bUse);
    unguard;
}

IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execShowWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execHideWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execIsShowWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execIsMinimizedWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execClear)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetFocus)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execEnableWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execDisableWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execIsEnableWindow)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetAlwaysOnTop)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetAlpha)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execMove)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execMoveTo)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetWindowSize)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetWindowSizeRel)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetFrameSize)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetResizeFrameSize)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execGetRect)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetWindowTitle)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetTooltipText)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetAnchor)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execClearAnchor)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetUITimer)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execKillUITimer)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execIconize)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execNotifyAlarm)
IMPLEMENT_FUNCTION(UUIAPI_WINDOW, -1, execSetUseShowHideAnim)
