// ZCConstantManager: the numbered constants that the XML UI's Constant sections define for
// the UI scripts: integers, texts, booleans (1, 0 or -1 as the section hands them over) and
// floats, each kind its own map from an integer id to one value. The console window owns the
// one instance (ZConsoleServices::GetConstantManager); the XML UI fills it when it builds its
// windows and clears it when it destroys them; the scripts read it. A missing id is a false
// answer with the out value untouched.
#pragma once

#include "Velpane.h"

class ZCConstantManager {
public:
    ZCConstantManager() { Init(); }
    ~ZCConstantManager() { Destroy(); }

    // Each stores the value under the id, replacing one there.
    INT SetConstantInt(INT Id, INT Value);
    void SetConstantString(INT Id, const FString& Value);
    INT SetConstantBool(INT Id, INT Value);
    INT SetConstantFloat(INT Id, FLOAT Value);
    UBOOL GetConstantInt(INT Id, INT& Out) const;
    UBOOL GetConstantString(INT Id, FString& Out) const;
    UBOOL GetConstantBool(INT Id, INT& Out) const;
    UBOOL GetConstantFloat(INT Id, FLOAT& Out) const;
    void Clear();
    void Init() { Clear(); }
    void Destroy() { Clear(); }
    INT Num() const { return m_Ints.Num() + m_Strings.Num() + m_Bools.Num() + m_Floats.Num(); }

private:
    TMap<INT, INT> m_Ints;
    TMap<INT, FString> m_Strings;
    TMap<INT, INT> m_Bools;
    TMap<INT, FLOAT> m_Floats;
};
