/*
 * Turns the host's mouse, key and text events into Windows messages for the dispatch callback,
 * first updating the platform key state and cursor so that key-state and cursor queries match the
 * message. Each message passes through Send, which counts it, logs it when verbose (hiding the
 * values of typed text) and hands it to Dispatch, which returns 0 when it is empty. Button
 * messages read their MK_ flags after the button's own state is set.
 */
#include "HostInput.h"

#include "UnClient.h"

namespace {

// Indexed by the clamped button number: 0 left, 1 right, 2 middle.
const UINT DownMsg[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
const UINT UpMsg[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
const UINT DblMsg[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
const int ButtonKey[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// Any number outside 0..2 falls back to the left button, so 5 becomes 0.
int ClampButton(int Button) { return Button < 0 || Button > 2 ? 0 : Button; }

// The high bit of the key state marks a key held down.
bool Held(int VirtKey) { return (GetKeyState(VirtKey) & 0x8000) != 0; }

// lParam of a key message: repeat count 1, the scan code, bit 30 previous state, bit 31
// transition (set for key up).
LPARAM KeyLParam(int VirtKey, bool bUp, bool bRepeat) {
    // The scan code is the low byte of the virtual key: VK_RETURN (0x0D) gives 0x000D0001 for a
    // first press and 0xC00D0001 for its release.
    DWORD Scan = (DWORD)(VirtKey & 0xFF);
    DWORD V = 1u | (Scan << 16);
    if (bRepeat || bUp) V |= 1u << 30;
    if (bUp) V |= 1u << 31;
    return (LPARAM)V;
}

// Keyboard, character and composition messages carry what the player types, passwords and
// one-time numbers included: no log shows their values. The input method's notifications
// (candidate lists opened, changed, closed) and context changes carry no text and stay
// readable.
bool CarriesTypedText(UINT Msg) {
    return (Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST) || (Msg >= WM_IME_STARTCOMPOSITION && Msg <= WM_IME_KEYLAST) ||
           Msg == WM_IME_CHAR || Msg == WM_IME_KEYDOWN || Msg == WM_IME_KEYUP;
}

}  // namespace

LRESULT FHostInput::Send(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Counted even without a receiver, so MessagesSent reports messages sent, not messages
    // handled.
    Count++;
    if (bVerbose) {
        if (CarriesTypedText(Msg)) GLog->Logf(TEXT("Host: message 0x%04x (values not logged)"), Msg);
        else GLog->Logf(TEXT("Host: message 0x%04x (%I64u, %I64d)"), Msg, (QWORD)WParam, (SQWORD)LParam);
    }
    return Dispatch ? Dispatch(Msg, WParam, LParam) : 0;
}

WPARAM FHostInput::MouseKeyFlags() const {
    WPARAM F = 0;
    if (Held(VK_LBUTTON)) F |= MK_LBUTTON;
    if (Held(VK_RBUTTON)) F |= MK_RBUTTON;
    if (Held(VK_MBUTTON)) F |= MK_MBUTTON;
    if (Held(VK_SHIFT)) F |= MK_SHIFT;
    if (Held(VK_CONTROL)) F |= MK_CONTROL;
    return F;
}

void FHostInput::SetMouse(int X, int Y) {
    POINT P{X, Y};
    if (Viewport) {
        Viewport->MouseX = (FLOAT)X;
        Viewport->MouseY = (FLOAT)Y;
        // The viewport keeps client coordinates, and only the platform cursor gets screen ones;
        // without a viewport the client point is used unchanged.
        ClientToScreen(Viewport->Window, &P);
    }
    PlatformSetCursorPos(P.x, P.y);
}

void FHostInput::MouseMove(int X, int Y) {
    SetMouse(X, Y);
    Send(WM_MOUSEMOVE, MouseKeyFlags(), MAKELPARAM(X, Y));
}

void FHostInput::ButtonDown(int X, int Y, int Button) {
    Button = ClampButton(Button);
    SetMouse(X, Y);
    // The key state is set before MouseKeyFlags runs, so the down message's flags include this
    // button.
    PlatformSetKeyState(ButtonKey[Button], TRUE);
    Send(DownMsg[Button], MouseKeyFlags(), MAKELPARAM(X, Y));
}

void FHostInput::ButtonUp(int X, int Y, int Button) {
    Button = ClampButton(Button);
    SetMouse(X, Y);
    PlatformSetKeyState(ButtonKey[Button], FALSE);
    Send(UpMsg[Button], MouseKeyFlags(), MAKELPARAM(X, Y));
}

void FHostInput::DoubleClick(int X, int Y, int Button) {
    Button = ClampButton(Button);
    SetMouse(X, Y);
    // A double click leaves the button down, and the following ButtonUp releases it.
    PlatformSetKeyState(ButtonKey[Button], TRUE);
    Send(DblMsg[Button], MouseKeyFlags(), MAKELPARAM(X, Y));
}

void FHostInput::Wheel(int X, int Y, int Delta) {
    SetMouse(X, Y);
    // The wheel message carries screen coordinates.
    POINT P{X, Y};
    if (Viewport) ClientToScreen(Viewport->Window, &P);
    // Delta goes into the high word cut to 16 bits, so -120 becomes 0xFF88.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(), (WORD)(SHORT)Delta), MAKELPARAM(P.x, P.y));
}

void FHostInput::KeyDown(int VirtKey, bool bRepeat) {
    // Codes outside 1..254 are dropped with no message and no key-state change.
    if (VirtKey <= 0 || VirtKey >= 255) return;
    PlatformSetKeyState(VirtKey, TRUE);
    const bool bAlt = Held(VK_MENU);
    const bool bSys = bAlt || VirtKey == VK_F10;
    // The message names the generic modifier, as Windows does for both sides.
    int MsgKey = VirtKey;
    if (VirtKey == VK_LSHIFT || VirtKey == VK_RSHIFT) MsgKey = VK_SHIFT;
    if (VirtKey == VK_LCONTROL || VirtKey == VK_RCONTROL) MsgKey = VK_CONTROL;
    if (VirtKey == VK_LMENU || VirtKey == VK_RMENU) MsgKey = VK_MENU;
    Send(bSys ? WM_SYSKEYDOWN : WM_KEYDOWN, (WPARAM)MsgKey, KeyLParam(VirtKey, false, bRepeat));
    // With Alt held, no WM_CHAR follows the system key message.
    if (bAlt) return;
    int Char = 0;
    if (VirtKey == VK_RETURN) Char = 13;
    else if (VirtKey == VK_BACK) Char = 8;
    else if (VirtKey == VK_TAB) Char = 9;
    else if (VirtKey == VK_ESCAPE) Char = 27;
    else if (Held(VK_CONTROL) && VirtKey >= 'A' && VirtKey <= 'Z') Char = VirtKey - 'A' + 1;
    if (Char) Send(WM_CHAR, (WPARAM)Char, KeyLParam(VirtKey, false, bRepeat));
}

void FHostInput::KeyUp(int VirtKey) {
    if (VirtKey <= 0 || VirtKey >= 255) return;
    // Read before the key is released, so releasing Alt itself still gives WM_SYSKEYUP.
    const bool bSys = Held(VK_MENU) || VirtKey == VK_F10 || VirtKey == VK_MENU || VirtKey == VK_LMENU || VirtKey == VK_RMENU;
    PlatformSetKeyState(VirtKey, FALSE);
    int MsgKey = VirtKey;
    if (VirtKey == VK_LSHIFT || VirtKey == VK_RSHIFT) MsgKey = VK_SHIFT;
    if (VirtKey == VK_LCONTROL || VirtKey == VK_RCONTROL) MsgKey = VK_CONTROL;
    if (VirtKey == VK_LMENU || VirtKey == VK_RMENU) MsgKey = VK_MENU;
    Send(bSys ? WM_SYSKEYUP : WM_KEYUP, (WPARAM)MsgKey, KeyLParam(VirtKey, true, false));
}

void FHostInput::Text(const FString& Chars) {
    // The lParam of 1 is a repeat count of one. A surrogate pair becomes two messages.
    for (INT i = 0; i < Chars.Len(); i++) Send(WM_CHAR, (WPARAM)(WORD)Chars[i], 1);
}

void FHostInput::Focus(bool bGained) {
    Send(bGained ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
    // The key state is reset only after WM_KILLFOCUS is sent, so its receiver still sees the held
    // keys.
    if (!bGained) PlatformResetKeyState();
}
