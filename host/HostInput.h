// Turns the host's input (the window's events, or a scenario's) into the Windows messages
// the engine's window procedure would pass to the console window, and keeps the platform
// key state, cursor position and viewport mouse position in step with them.
#pragma once

#include <functional>
#include <string>

#include "Core.h"
#include "Platform.h"

class UViewport;

class FHostInput {
public:
    // Receives each message (the console window's DispatchWndMsg when there is one).
    typedef std::function<LRESULT(UINT Msg, WPARAM WParam, LPARAM LParam)> FDispatch;

    FHostInput(UViewport* InViewport, FDispatch InDispatch) : Viewport(InViewport), Dispatch(std::move(InDispatch)) {}

    void MouseMove(int X, int Y);
    // Button 0 left, 1 right, 2 middle.
    void ButtonDown(int X, int Y, int Button);
    void ButtonUp(int X, int Y, int Button);
    void DoubleClick(int X, int Y, int Button);  // the second press of a double click
    void Wheel(int X, int Y, int Delta);
    // Key down or up by virtual-key code; Alt held (or Alt or F10 itself) makes it a system
    // key message, as Windows does. KeyDown also sends the character the key types without
    // text input (Enter 13, Backspace 8, Tab 9, Escape 27, Ctrl+letter 1..26).
    void KeyDown(int VirtKey, bool bRepeat = false);
    void KeyUp(int VirtKey);
    // One WM_CHAR per UTF-16 unit of the text.
    void Text(const FString& Chars);
    void Text(const std::string& Utf8) { Text(appFromUTF8(Utf8)); }
    void Focus(bool bGained);
    // Any other message (the input method's WM_IME_* and WM_INPUTLANGCHANGE).
    LRESULT Message(UINT Msg, WPARAM WParam, LPARAM LParam) { return Send(Msg, WParam, LParam); }

    int MessagesSent() const { return Count; }
    bool bVerbose = false;

private:
    WPARAM MouseKeyFlags() const;
    LRESULT Send(UINT Msg, WPARAM WParam, LPARAM LParam);
    void SetMouse(int X, int Y);
    UViewport* Viewport;
    FDispatch Dispatch;
    int Count = 0;
};
