// The Thai sequence rule (see ZThaiSequence.h).
#include "ZThaiSequence.h"

#include "EngineGlobals.h"
#include "ThaiCells.h"

INT ZThaiCharClass(TCHAR C) {
    if (GLanguageType != LANG_Thai) return 0;
    return appThaiCharClass(C);
}

UBOOL ZThaiSequenceAllowed(TCHAR C, TCHAR Prev, TCHAR PrevPrev) {
    const INT Class = ZThaiCharClass(C);
    const INT P = Prev ? ZThaiCharClass(Prev) : -1;
    const INT Q = (Prev && PrevPrev) ? ZThaiCharClass(PrevPrev) : -1;
    switch (Class) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7: return 1;
    case 3:  // SARA AM: after a consonant or space, or after a tone mark on a consonant
        return P == 1 || P == 2 || (P == 8 && Q == 2);
    case 4: return P == 1 || P == 2;
    case 8:
    case 9: return P == 1 || P == 2 || P == 4;
    default: return 0;
    }
}

UBOOL ZThaiSequenceAllowedAfter(TCHAR C, const TCHAR* Before, INT BeforeLen) {
    if (!Before || BeforeLen < 0) BeforeLen = 0;
    const TCHAR Prev = BeforeLen >= 1 ? Before[BeforeLen - 1] : 0;
    const TCHAR PrevPrev = BeforeLen >= 2 ? Before[BeforeLen - 2] : 0;
    return ZThaiSequenceAllowed(C, Prev, PrevPrev);
}
