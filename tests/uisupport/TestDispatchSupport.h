// What the root window manager's tests share: a window that writes every message it gets
// into one log, and a fixture with a console window (drag state, in-game root window, cursor
// lock) and an engine viewport (mouse position, full-screen flag, render window) beside the
// framework fixture's root window manager.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "WinGDI.h"
#include "WinMessages.h"
#include "ZConsoleWindow.h"

// A window that logs "Name:MESSAGE" for each WindowProc call and answers as ZCWnd does,
// unless Results names an answer for the message id. The IME flags make it an IME control,
// an IME manager or an English-only control.
class ZCRouteLogWnd : public ZCWnd {
    DECLARE_CLASS(ZCRouteLogWnd, ZCWnd, 0, VelpaneTest)
public:
    ZCRouteLogWnd() = default;
    explicit ZCRouteLogWnd(const char* InName);

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT IsIMEControl() override { return bIMEControl; }
    INT IsIMEManager() override { return bIMEManager; }
    INT IsEnglishIMEOnly() override { return bEnglishOnly; }
    INT OnPaint(ZCGDevice* Device) override;

    std::string Name;
    std::map<UINT, INT> Results;
    INT bIMEControl = 0, bIMEManager = 0, bEnglishOnly = 0;
    // Set by a paint: the device alpha and final alpha of 255 while this window painted.
    INT PaintAlpha = -1, PaintFinalAlpha = -1;
    // When set, the window's paint opens a base clip that its subtree is drawn inside.
    UBOOL bSetBaseClip = 0;
    // The last wParam and lParam received with each message id.
    std::map<UINT, std::pair<WPARAM, LPARAM>> LastParams;
    // Called with the message before the window handles it (tests observe the root there).
    void (*OnMessage)(ZCRouteLogWnd* Self, UINT Msg) = nullptr;

    static std::vector<std::string>& Log();
    static std::string LogText();  // entries joined with spaces
    static void ClearLog() { Log().clear(); }
};

// The readable name of a message id in the log ("LBUTTONDOWN", "0x510").
std::string RouteMessageName(UINT Msg);

class FDispatchTest : public FFrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window registered top-level (style, screen rectangle) or under a parent (rectangle
    // relative to it); null when the registry refuses it.
    ZCRouteLogWnd* Top(const char* Name, DWORD Style, INT X, INT Y, INT W, INT H);
    ZCRouteLogWnd* Child(ZCWnd* Parent, const char* Name, DWORD Style, INT X, INT Y, INT W, INT H);
    // The in-game root window the console window holds (ZCConsole's place): style 0x0A.
    ZCRouteLogWnd* GameLayer(INT W = ViewportWidth, INT H = ViewportHeight);

    INT Send(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) { return Root()->DispatchWndMsg(Msg, WParam, LParam); }
    INT Click(UINT Msg, INT X, INT Y, WPARAM WParam = 0) { return Send(Msg, WParam, PackPoint(X, Y)); }
    void SetMouse(INT X, INT Y) { View->MouseX = (FLOAT)X; View->MouseY = (FLOAT)Y; }
    std::string Log() const { return ZCRouteLogWnd::LogText(); }
    void ClearLog() { ZCRouteLogWnd::ClearLog(); }

    ZConsoleWnd* Console = nullptr;
    UEngine* Engine = nullptr;
    UViewport* View = nullptr;
};
