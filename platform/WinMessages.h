// Window message ids with their Windows values, and the module's private message ids.
#pragma once

enum : unsigned int {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018,
    WM_ACTIVATEAPP = 0x001C,
    WM_SETCURSOR = 0x0020,
    WM_MOUSEACTIVATE = 0x0021,
    WM_GETMINMAXINFO = 0x0024,
    WM_INPUTLANGCHANGEREQUEST = 0x0050,
    WM_INPUTLANGCHANGE = 0x0051,
    WM_NCHITTEST = 0x0084,

    WM_KEYFIRST = 0x0100,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_DEADCHAR = 0x0103,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCHAR = 0x0106,
    WM_SYSDEADCHAR = 0x0107,
    WM_UNICHAR = 0x0109,
    WM_KEYLAST = 0x0109,

    WM_IME_STARTCOMPOSITION = 0x010D,
    WM_IME_ENDCOMPOSITION = 0x010E,
    WM_IME_COMPOSITION = 0x010F,
    WM_IME_KEYLAST = 0x010F,

    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,

    WM_MOUSEFIRST = 0x0200,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    WM_MOUSEWHEEL = 0x020A,
    WM_XBUTTONDOWN = 0x020B,
    WM_XBUTTONUP = 0x020C,
    WM_XBUTTONDBLCLK = 0x020D,
    WM_MOUSELAST = 0x020D,
    WM_CAPTURECHANGED = 0x0215,

    WM_IME_SETCONTEXT = 0x0281,
    WM_IME_NOTIFY = 0x0282,
    WM_IME_CONTROL = 0x0283,
    WM_IME_COMPOSITIONFULL = 0x0284,
    WM_IME_SELECT = 0x0285,
    WM_IME_CHAR = 0x0286,
    WM_IME_REQUEST = 0x0288,
    WM_IME_KEYDOWN = 0x0290,
    WM_IME_KEYUP = 0x0291,

    WM_MOUSEHOVER = 0x02A1,
    WM_MOUSELEAVE = 0x02A3,

    WM_USER = 0x0400,
    WM_APP = 0x8000,
};

// The module's private messages (WM_USER + 0x101 onwards).
enum : unsigned int {
    WM_Q5_CONTROLNOTIFY = 0x0501,  // wParam: control id or code, lParam: value
    WM_Q5_BUTTONTIMER = 0x0502,    // button disable timer: wParam id, lParam 0 start / 1 end
    WM_Q5_DRAGOVER = 0x0503,       // wParam: dragged item, lParam: source window
    WM_Q5_DRAGLEAVE = 0x0504,      // both 0
    WM_Q5_DROP = 0x0505,           // wParam: dragged item, lParam: packed cursor point
    WM_Q5_PRIVATE506 = 0x0506,
    WM_Q5_PRIVATE507 = 0x0507,
    WM_Q5_PRIVATE508 = 0x0508,
    WM_Q5_POSTPAINT = 0x0509,      // wParam: drawing device, lParam 0
    WM_Q5_SOCKET1 = 0x050A,        // messenger socket notifications (1290)
    WM_Q5_SOCKET2 = 0x050B,        // (1291)
    WM_Q5_PRIVATE50C = 0x050C,
    WM_Q5_LOAD = 0x050D,           // once every XML window exists
    WM_Q5_XMLLOAD = 0x050E,        // XML load finished (frame windows)
    WM_Q5_TICK = 0x050F,           // per-frame tick
    WM_Q5_LANGCHANGE = 0x0510,     // input language changed
    WM_Q5_FIRST = WM_Q5_CONTROLNOTIFY,
    WM_Q5_LAST = WM_Q5_LANGCHANGE,
};
