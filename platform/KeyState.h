// Keyboard state as Windows reports it. The host (from the real keyboard) and tests set the
// state with PlatformSetKeyState; the module reads it with GetKeyState and friends.
//   GetKeyState: high bit (0x8000, so the SHORT is negative) while the key is held; low bit
//   toggles with every press (Caps Lock, Num Lock and the others use it as "on").
//   GetAsyncKeyState: high bit while held; low bit when the key went down since the last
//   GetAsyncKeyState of that key.
// The generic VK_SHIFT, VK_CONTROL and VK_MENU follow their left and right keys: either side
// held holds the generic key.
#pragma once

#include "Win32Types.h"

PLATFORM_API SHORT GetKeyState(int VirtKey);
PLATFORM_API SHORT GetAsyncKeyState(int VirtKey);
// Fills 256 bytes: bit 0x80 held, bit 0x01 toggled. Returns TRUE.
PLATFORM_API BOOL GetKeyboardState(BYTE* KeyState);

// Marks a key held or released. Codes outside 1..254 are ignored.
PLATFORM_API void PlatformSetKeyState(int VirtKey, BOOL bDown);
// Sets the toggle bit directly (for a Caps Lock that was on before the program started).
PLATFORM_API void PlatformSetKeyToggle(int VirtKey, BOOL bToggled);
// Releases every key and clears every toggle.
PLATFORM_API void PlatformResetKeyState();
