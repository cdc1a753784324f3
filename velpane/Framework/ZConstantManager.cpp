// ZCConstantManager: four maps of numbered UI constants.
#include "ZConstantManager.h"

// Set replaces any value already filed under the id, so an id holds one value per map, and the
// answer is always 1.
INT ZCConstantManager::SetConstantInt(INT Id, INT Value) {
    m_Ints.Set(Id, Value);
    return 1;
}

void ZCConstantManager::SetConstantString(INT Id, const FString& Value) { m_Strings.Set(Id, Value); }

INT ZCConstantManager::SetConstantBool(INT Id, INT Value) {
    m_Bools.Set(Id, Value);
    return 1;
}

INT ZCConstantManager::SetConstantFloat(INT Id, FLOAT Value) {
    m_Floats.Set(Id, Value);
    return 1;
}

namespace {

// The value is copied out only on a hit. A miss answers 0 and leaves Out as the caller passed it.
template <class V> UBOOL Lookup(const TMap<INT, V>& Map, INT Id, V& Out) {
    const V* Found = Map.Find(Id);
    if (!Found) return 0;
    Out = *Found;
    return 1;
}

}  // namespace

UBOOL ZCConstantManager::GetConstantInt(INT Id, INT& Out) const { return Lookup(m_Ints, Id, Out); }
UBOOL ZCConstantManager::GetConstantString(INT Id, FString& Out) const { return Lookup(m_Strings, Id, Out); }
// Booleans share the INT map type, so a -1 stored by SetConstantBool reads back as -1, not as
// true.
UBOOL ZCConstantManager::GetConstantBool(INT Id, INT& Out) const { return Lookup(m_Bools, Id, Out); }
UBOOL ZCConstantManager::GetConstantFloat(INT Id, FLOAT& Out) const { return Lookup(m_Floats, Id, Out); }

// The constructor and the destructor both run Clear (through Init and Destroy), and Clear empties
// all four maps.
void ZCConstantManager::Clear() {
    m_Ints.Empty();
    m_Strings.Empty();
    m_Bools.Empty();
    m_Floats.Empty();
}
