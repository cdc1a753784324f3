// ZCShortcutManager: the key-binding table of the interface. It maps a key combination (a
// main key and up to two modifiers, engine input-key numbers = Windows virtual-key codes),
// optionally limited to one UI state, to a shortcut command name. The XML UI's Shortcut
// sections fill it when the XML windows are built and take their entries out when they are
// destroyed; the console window's keyboard handler asks it for the command of a key press.
// The console window owns the one instance (ZConsoleServices::GetShortcutManager).
//
// Key strings, all upper case:
//   KEY "+" SUB1 "+" SUB2 [ "+STATE=" STATENAME ]
//   KEY, SUB1, SUB2  the engine input-key names without their "IK_" prefix
//                    (ZWndUtil::GetKeyStringFromInputKey); a missing modifier is key 0 ("NONE")
//   STATENAME        the UI state name upper-cased, "STATE" appended unless it ends so
// So Tab in every state is "TAB+NONE+NONE", and Tab in "GamingState" (or "GAMING", or
// "gaming") is "TAB+NONE+NONE+STATE=GAMINGSTATE".
//
// A combination outside the valid keys (IsValidKey, IsValidSubkey) has no key string: it is
// never bound and never found, so one bad binding cannot answer for every invalid key.
#pragma once

#include <unordered_map>
#include <vector>

#include "Velpane.h"

// One binding: the normalised UI state ("" for every state) and the command name.
struct FShortcutCommand {
    FString State;
    FString Command;
};

class ZCShortcutManager {
public:
    ZCShortcutManager() { Init(); }
    ~ZCShortcutManager() { Destroy(); }
    ZCShortcutManager(const ZCShortcutManager&) = delete;
    ZCShortcutManager& operator=(const ZCShortcutManager&) = delete;

    // Removes every binding.
    void Init();
    void Destroy() {}

    // Main keys: Tab, Enter, Escape, Space to Delete, the digits, the letters, F1-F12 and
    // the punctuation keys. Modifiers: none (0), Shift, Control, Alt.
    static INT IsValidKey(INT Key);
    static INT IsValidSubkey(INT Subkey);
    // KEY "+" SUB1 "+" SUB2, or "" when the key or either modifier is not valid.
    static FString GetKeyString(INT Key, INT Subkey1, INT Subkey2);
    // The state part's name: upper case, ending in "STATE"; "" stays "".
    static FString NormalizeStateName(const FString& State);

    // Binds the command to the combination in the state (an empty state: every state),
    // replacing what was bound there. 0, binding nothing, for a combination without a key
    // string.
    INT SetCommand(const FString& Command, INT Key, INT Subkey1, INT Subkey2, const FString& State);
    // Takes the binding of the combination in the state out of the table: 1 when there was one.
    INT RemoveCommand(INT Key, INT Subkey1, INT Subkey2, const FString& State);
    // The binding, or a record with two empty strings when nothing is bound (or the
    // combination has no key string). Callers treat an empty command as no binding.
    FShortcutCommand GetCommand(INT Key, INT Subkey1, INT Subkey2, const FString& State) const;
    INT Num() const { return m_Commands.Num(); }

private:
    // The whole key string with its state part; "" when the combination has none.
    static FString MakeLookupKey(INT Key, INT Subkey1, INT Subkey2, const FString& State);
    TMap<FString, FShortcutCommand> m_Commands;
    // The same bindings by combination (key, then the modifiers in their order), each with
    // its normalised state. A key string names exactly one combination and a state part one
    // normalised state, so this finds what m_Commands would, and a key press is looked up
    // without building its key string (three names from the engine's enumeration, joined).
    static DWORD ComboCode(INT Key, INT Subkey1, INT Subkey2) {
        return (DWORD)Key | ((DWORD)Subkey1 << 8) | ((DWORD)Subkey2 << 16);
    }
    std::unordered_map<DWORD, std::vector<FShortcutCommand>> m_ByCombo;
    // The last state asked for and its normalised name: the console asks with the current
    // UI state's name, which changes far less often than keys are pressed.
    mutable FString m_LastStateAsked, m_LastStateNormalized;
    // How many bindings each main key has (every valid key is below 256 and has a name of its
    // own): a key without any, which is most keys pressed, is answered without building its
    // key string.
    enum { KEY_CODES = 256 };
    INT m_nBindingsOfKey[KEY_CODES] = {};
};
