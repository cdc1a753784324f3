/*
 * ZCRouteLogWnd is a window that appends "name:MESSAGE" to a log shared by all instances for each
 * message except create and destroy. It keeps the last parameters of each message and can replace
 * the return value of chosen messages or call a test callback. FDispatchTest builds on
 * FFrameworkTest: it adds an engine whose viewport canvas measures text in the UI font, and a
 * console wired to the fixture's root. Windows made with Top and Child receive what that root
 * dispatches. GameLayer installs a full-size top window as the console's game layer.
 */
#include "TestDispatchSupport.h"

IMPLEMENT_CLASS_FULL(ZCRouteLogWnd, ZCWnd, 0, TEXT("VelpaneTest"), &ZCRouteLogWnd::InternalConstructor)

ZCRouteLogWnd::ZCRouteLogWnd(const char* InName) : Name(InName) {}

// Shared by every ZCRouteLogWnd; FDispatchTest clears it at both SetUp and TearDown.
std::vector<std::string>& ZCRouteLogWnd::Log() {
    static std::vector<std::string> Entries;
    return Entries;
}

// Entries "A:LDOWN" and "B:LUP" give "A:LDOWN B:LUP".
std::string ZCRouteLogWnd::LogText() {
    std::string Out;
    for (const std::string& E : Log()) {
        if (!Out.empty()) Out += ' ';
        Out += E;
    }
    return Out;
}

// WM_MOVE and WM_MOUSEMOVE both log as "MOVE". Unnamed messages print in hex, 0x400 as "0x400";
// the buffer is copied into the returned string before it goes out of scope.
std::string RouteMessageName(UINT Msg) {
    switch (Msg) {
    case WM_CREATE: return "CREATE";
    case WM_DESTROY: return "DESTROY";
    case WM_MOVE: return "MOVE";
    case WM_PAINT: return "PAINT";
    case WM_KEYDOWN: return "KEYDOWN";
    case WM_KEYUP: return "KEYUP";
    case WM_CHAR: return "CHAR";
    case WM_TIMER: return "TIMER";
    case WM_MOUSEMOVE: return "MOVE";
    case WM_LBUTTONDOWN: return "LDOWN";
    case WM_LBUTTONUP: return "LUP";
    case WM_LBUTTONDBLCLK: return "LDBL";
    case WM_RBUTTONDOWN: return "RDOWN";
    case WM_RBUTTONUP: return "RUP";
    case WM_RBUTTONDBLCLK: return "RDBL";
    case WM_MOUSEWHEEL: return "WHEEL";
    case WM_IME_NOTIFY: return "IMENOTIFY";
    case WM_IME_COMPOSITION: return "IMECOMP";
    case WM_Q5_DRAGOVER: return "DRAGOVER";
    case WM_Q5_DRAGLEAVE: return "DRAGLEAVE";
    case WM_Q5_DROP: return "DROP";
    case WM_Q5_POSTPAINT: return "POSTPAINT";
    case WM_Q5_LANGCHANGE: return "LANG";
    default: {
        char Buf[16];
        snprintf(Buf, sizeof(Buf), "0x%X", Msg);
        return Buf;
    }
    }
}

INT ZCRouteLogWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // WM_CREATE and WM_DESTROY come with registration and teardown; the routing tests look
    // at everything else.
    if (Msg != WM_CREATE && Msg != WM_DESTROY) Log().push_back(Name + ":" + RouteMessageName(Msg));
    // Only the latest parameters of each message are kept.
    LastParams[Msg] = {WParam, LParam};
    if (OnMessage) OnMessage(this, Msg);
    // The base procedure always runs; an entry in Results replaces only its return value.
    INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    auto It = Results.find(Msg);
    return It != Results.end() ? It->second : Result;
}

// Records the alpha the device paints with, for the test to check; the base clip is set only on
// request.
INT ZCRouteLogWnd::OnPaint(ZCGDevice* Device) {
    PaintAlpha = Device->GetAlpha();
    PaintFinalAlpha = Device->GetFinalAlpha(255);
    if (bSetBaseClip) Device->SetBaseClip(GetWindowRect(), GetHandle());
    return 0;
}

void FDispatchTest::SetUp() {
    PlatformResetUser();
    PlatformResetGDI();
    FFrameworkTest::SetUp();
    ClearLog();
    Engine = ConstructObject<UEngine>();
    Engine->Init(ViewportWidth, ViewportHeight, CANVAS_Recording, 0, 0);
    View = Engine->Client->GetViewport(0);
    // Set again after the engine is made, so the pixel viewport canvas is the one in place.
    UCanvas::SetViewportCanvas(Viewport);
    // Text is measured on the console's canvas (the engine viewport's), as in the game:
    // it measures with the UI font the pixel canvas draws with.
    if (View && View->Canvas) View->Canvas->SetFont(0, UIFont, 0);
    Console = ConstructObject<ZConsoleWnd>();
    Console->m_Engine = Engine;
    Console->m_pVirtualWndMain = Root();
    GConsoleWnd = Console;
    GConsoleServices = Console;
    Console->UnlockCursor();
}

// The console's links to the root, the game layer window and the engine are cleared before it is
// destroyed. FFrameworkTest::TearDown then tears down the root and the windows, and the engine
// goes after that.
void FDispatchTest::TearDown() {
    if (Console) {
        Console->m_pConsole = nullptr;
        Console->m_pVirtualWndMain = nullptr;
        Console->SetDragDropState(0, nullptr, nullptr, nullptr);
        Console->m_Engine = nullptr;
        if (GConsoleWnd == Console) GConsoleWnd = nullptr;
        if (GConsoleServices == Console) GConsoleServices = nullptr;
        Console->ConditionalDestroy();
        Console = nullptr;
    }
    FFrameworkTest::TearDown();
    if (Engine) Engine->ConditionalDestroy();
    Engine = nullptr;
    View = nullptr;
    UObject::CollectGarbage();
    ClearLog();
    PlatformResetGDI();
}

// Null when the root refuses the window; the window still goes through NewWnd, so TearDown can
// delete it if it was accepted.
ZCRouteLogWnd* FDispatchTest::Top(const char* Name, DWORD Style, INT X, INT Y, INT W, INT H) {
    ZCRouteLogWnd* Wnd = NewWnd<ZCRouteLogWnd>(Name);
    return AddTopWindow(Wnd, Style, X, Y, W, H) ? Wnd : nullptr;
}

ZCRouteLogWnd* FDispatchTest::Child(ZCWnd* Parent, const char* Name, DWORD Style, INT X, INT Y, INT W, INT H) {
    ZCRouteLogWnd* Wnd = NewWnd<ZCRouteLogWnd>(Name);
    return AddChildWindow(Parent, Wnd, Style, X, Y, W, H) ? Wnd : nullptr;
}

ZCRouteLogWnd* FDispatchTest::GameLayer(INT W, INT H) {
    // Spans W by H from the origin. When refused, m_pConsole is set to null.
    ZCRouteLogWnd* Wnd = Top("Console", 0x0A, 0, 0, W, H);
    Console->m_pConsole = Wnd;
    return Wnd;
}
