/*
 * Keeps one process-wide table of per-key flags that the host writes through PlatformSetKeyState
 * and PlatformSetKeyToggle, and that GetKeyState, GetAsyncKeyState and GetKeyboardState read back
 * in the Windows bit layout. A press counts only on the up-to-down transition: it flips the toggle
 * flag and raises the async pressed flag, and GetAsyncKeyState clears that flag when it reads it.
 * A change to a left or right Shift, Control or Alt key also recomputes its generic key.
 */
#include "KeyState.h"

#include "VirtualKeys.h"

namespace {

// One byte per virtual-key code, each 0 or 1. Entries 0 and 255 stay zero because every setter
// rejects them, yet GetKeyboardState still copies all 256.
struct FKeyTable {
    BYTE Down[256] = {};
    BYTE Toggled[256] = {};
    BYTE PressedSinceAsync[256] = {};
};

FKeyTable& Keys() {
    static FKeyTable Table;
    return Table;
}

bool ValidKey(int VirtKey) { return VirtKey > 0 && VirtKey < 255; }

// The generic modifier is held while either side is.
void UpdateGeneric(int Generic, int Left, int Right) {
    FKeyTable& K = Keys();
    K.Down[Generic] = (K.Down[Left] || K.Down[Right]) ? 1 : 0;
}

int GenericOf(int VirtKey) {
    switch (VirtKey) {
        case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
        case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
        case VK_LMENU: case VK_RMENU: return VK_MENU;
        default: return 0;
    }
}

}  // namespace

SHORT GetKeyState(int VirtKey) {
    if (!ValidKey(VirtKey)) return 0;
    const FKeyTable& K = Keys();
    return (SHORT)((K.Down[VirtKey] ? 0x8000 : 0) | (K.Toggled[VirtKey] ? 1 : 0));
}

SHORT GetAsyncKeyState(int VirtKey) {
    if (!ValidKey(VirtKey)) return 0;
    FKeyTable& K = Keys();
    // A key pressed and released since the last query gives 1. A key still held from before that
    // query gives 0x8000, and a fresh press still held gives 0x8001.
    SHORT R = (SHORT)((K.Down[VirtKey] ? 0x8000 : 0) | (K.PressedSinceAsync[VirtKey] ? 1 : 0));
    K.PressedSinceAsync[VirtKey] = 0;
    return R;
}

BOOL GetKeyboardState(BYTE* KeyState) {
    if (!KeyState) return FALSE;
    const FKeyTable& K = Keys();
    for (int i = 0; i < 256; i++) KeyState[i] = (BYTE)((K.Down[i] ? 0x80 : 0) | (K.Toggled[i] ? 1 : 0));
    return TRUE;
}

void PlatformSetKeyState(int VirtKey, BOOL bDown) {
    if (!ValidKey(VirtKey)) return;
    FKeyTable& K = Keys();
    const bool WasDown = K.Down[VirtKey] != 0;
    K.Down[VirtKey] = bDown ? 1 : 0;
    // Further down calls while the key is already held, such as auto-repeat, neither flip the
    // toggle again nor re-raise the pressed flag.
    if (bDown && !WasDown) {
        K.Toggled[VirtKey] ^= 1;
        K.PressedSinceAsync[VirtKey] = 1;
    }
    if (int Generic = GenericOf(VirtKey)) {
        const bool GenericWasDown = K.Down[Generic] != 0;
        switch (Generic) {
            case VK_SHIFT: UpdateGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT); break;
            case VK_CONTROL: UpdateGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL); break;
            default: UpdateGeneric(VK_MENU, VK_LMENU, VK_RMENU); break;
        }
        if (K.Down[Generic] && !GenericWasDown) {
            K.Toggled[Generic] ^= 1;
            K.PressedSinceAsync[Generic] = 1;
        }
    }
}

void PlatformSetKeyToggle(int VirtKey, BOOL bToggled) {
    if (!ValidKey(VirtKey)) return;
    Keys().Toggled[VirtKey] = bToggled ? 1 : 0;
}

void PlatformResetKeyState() { Keys() = FKeyTable(); }
