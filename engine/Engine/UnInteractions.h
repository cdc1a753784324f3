// UInteractions: the engine's input-handling base (the module's UI event manager derives
// from it), and its input-key enumeration "EInputKey": names "IK_..." whose indices are the
// Windows virtual-key codes (IK_LeftMouse 1, IK_Enter 13, IK_A 65, IK_F1 112), 0 to 254.
// Codes without a key of their own are named "IK_Unknown" plus two hex digits.
#pragma once

#include "Core.h"
#include "Win32Types.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

enum { INPUTKEY_COUNT = 255 };

class ENGINE_API UInteractions : public UObject {
    DECLARE_CLASS(UInteractions, UObject, 0, Engine)
public:
    UInteractions() = default;

    // The enumeration object (outer: this class), made on first use; the engine start-up
    // makes it too, so a plain FindObject finds it afterwards.
    static UEnum* StaticInitInputKeys();
    // The name of a key, "IK_..."; "" outside 0..254.
    static const TCHAR* GetInputKeyName(INT Key);
    // The key of a name with or without its "IK_" prefix (case ignored); INDEX_NONE when
    // unknown.
    static INT FindInputKey(const TCHAR* Name);
};
