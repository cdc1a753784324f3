// ZCShortcutManager: key strings and the key-binding table.
#include "ZShortcutManager.h"

#include "VirtualKeys.h"
#include "ZWndUtil.h"

// Clears both tables and every per-key count together, so the count fast path in GetCommand agrees
// with the maps. The cached state names are kept, since they depend on no binding.
void ZCShortcutManager::Init() {
    m_Commands.Empty();
    m_ByCombo.clear();
    for (INT& N : m_nBindingsOfKey) N = 0;
}

INT ZCShortcutManager::IsValidKey(INT Key) {
    // Every accepted key is below 256, so once a key string exists, Key is a valid index into
    // m_nBindingsOfKey.
    return Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || (Key >= VK_SPACE && Key <= VK_DELETE) ||
           (Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z') || (Key >= VK_F1 && Key <= VK_F12) ||
           (Key >= VK_OEM_1 && Key <= VK_OEM_3) || (Key >= VK_OEM_4 && Key <= VK_OEM_7);
}

INT ZCShortcutManager::IsValidSubkey(INT Subkey) {
    return Subkey == 0 || Subkey == VK_SHIFT || Subkey == VK_CONTROL || Subkey == VK_MENU;
}

FString ZCShortcutManager::GetKeyString(INT Key, INT Subkey1, INT Subkey2) {
    guard(ZCShortcutManager::GetKeyString);
    if (!IsValidKey(Key) || !IsValidSubkey(Subkey1) || !IsValidSubkey(Subkey2)) return FString();
    return ZWndUtil::GetKeyStringFromInputKey(Key) + TEXT("+") + ZWndUtil::GetKeyStringFromInputKey(Subkey1) +
           TEXT("+") + ZWndUtil::GetKeyStringFromInputKey(Subkey2);
    unguard;
}

FString ZCShortcutManager::NormalizeStateName(const FString& State) {
    if (State.IsEmpty()) return FString();
    FString Name = State.Caps();
    // A name shorter than five characters cannot already end in STATE. Example: "ui" becomes
    // "UISTATE".
    if (Name.Len() < 5 || !Name.Right(5).ExactEquals(TEXT("STATE"))) Name += TEXT("STATE");
    return Name;
}

FString ZCShortcutManager::MakeLookupKey(INT Key, INT Subkey1, INT Subkey2, const FString& State) {
    FString KeyString = GetKeyString(Key, Subkey1, Subkey2);
    if (KeyString.IsEmpty()) return KeyString;
    if (!State.IsEmpty()) KeyString += FString::Printf(TEXT("+STATE=%s"), *NormalizeStateName(State));
    return KeyString;
}

INT ZCShortcutManager::SetCommand(const FString& Command, INT Key, INT Subkey1, INT Subkey2, const FString& State) {
    guard(ZCShortcutManager::SetCommand);
    const FString LookupKey = MakeLookupKey(Key, Subkey1, Subkey2, State);
    // Invalid combinations are rejected here, before the array is indexed with Key.
    if (LookupKey.IsEmpty()) return 0;
    // The count rises only for a new key string. Replacing an existing binding leaves it
    // unchanged, so RemoveCommand's decrement balances it.
    if (!m_Commands.Find(LookupKey)) m_nBindingsOfKey[Key]++;
    const FShortcutCommand Binding{NormalizeStateName(State), Command};
    m_Commands.Set(LookupKey, Binding);
    // operator[] creates an empty list the first time a combination is bound.
    std::vector<FShortcutCommand>& Bound = m_ByCombo[ComboCode(Key, Subkey1, Subkey2)];
    // At most one entry per normalised state exists in each list, mirroring the single m_Commands
    // entry for that key string. A second bind replaces the command in place.
    for (FShortcutCommand& B : Bound)
        if (B.State.ExactEquals(Binding.State)) {
            B.Command = Command;
            return 1;
        }
    Bound.push_back(Binding);
    return 1;
    unguard;
}

INT ZCShortcutManager::RemoveCommand(INT Key, INT Subkey1, INT Subkey2, const FString& State) {
    guard(ZCShortcutManager::RemoveCommand);
    const FString LookupKey = MakeLookupKey(Key, Subkey1, Subkey2, State);
    if (LookupKey.IsEmpty()) return 0;
    const INT Removed = m_Commands.Remove(LookupKey);
    // The count drops by what Remove reports, so removing a binding that does not exist leaves it
    // unchanged.
    m_nBindingsOfKey[Key] -= Removed;
    const auto It = m_ByCombo.find(ComboCode(Key, Subkey1, Subkey2));
    if (It != m_ByCombo.end()) {
        const FString Normalized = NormalizeStateName(State);
        std::vector<FShortcutCommand>& Bound = It->second;
        for (size_t i = 0; i < Bound.size(); i++)
            if (Bound[i].State.ExactEquals(Normalized)) {
                Bound.erase(Bound.begin() + (ptrdiff_t)i);
                break;
            }
        // Empty lists are erased so a combination with no bindings fails at find.
        if (Bound.empty()) m_ByCombo.erase(It);
    }
    return Removed > 0;
    unguard;
}

FShortcutCommand ZCShortcutManager::GetCommand(INT Key, INT Subkey1, INT Subkey2, const FString& State) const {
    guard(ZCShortcutManager::GetCommand);
    // The range check guards the array index, because GetCommand, unlike the setters, accepts any
    // integer. A key with no bindings returns before any map or string work.
    if (Key < 0 || Key >= KEY_CODES || !m_nBindingsOfKey[Key]) return FShortcutCommand();
    // What has no key string is never bound.
    if (!IsValidKey(Key) || !IsValidSubkey(Subkey1) || !IsValidSubkey(Subkey2)) return FShortcutCommand();
    const auto It = m_ByCombo.find(ComboCode(Key, Subkey1, Subkey2));
    if (It == m_ByCombo.end()) return FShortcutCommand();
    // The state is normalised only when it differs from the last one asked, which saves
    // upper-casing on repeated presses in the same state.
    if (!State.ExactEquals(m_LastStateAsked)) {
        m_LastStateNormalized = NormalizeStateName(State);
        m_LastStateAsked = State;
    }
    // The search is linear over the states bound to this combination.
    for (const FShortcutCommand& B : It->second)
        if (B.State.ExactEquals(m_LastStateNormalized)) return B;
    return FShortcutCommand();
    unguard;
}
