// Process-wide window state shared by the ZCWnd sources (not for other classes: they use
// ZCWnd's accessors).
#pragma once

#include "ZWnd.h"

// The one window that has the keyboard focus; empty when none has. It moves only through
// SetFocus, KillFocus, HideWindow and the root (ClearFocus, PopModalWindow). Nothing clears it
// when its window goes: the root's UnRegisterVelpane ends the registration, and with it the
// reference reads null, before the window hears WM_DESTROY.
extern ZCWndRef GFocusedWnd;
// Takes the focus from Handle's window when it has it: the one place the reference is cleared
// (KillFocus, HideWindow and a SetFocus that moves the focus come here).
void ReleaseFocus(const ZCWndHandle* Handle);
// Set by a Shift key-down, cleared by its key-up; read by the Tab handling.
extern UBOOL GWndShiftDown;
