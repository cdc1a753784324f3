// Bounding a UTF-16 text to a fixed buffer without splitting a character: a cut that would
// fall between the two halves of a surrogate pair keeps neither half.
#pragma once

#include "Velpane.h"

// How many units of Text (Length units long) fit a buffer of BufferUnits units, the
// terminator included, ending on a character boundary.
inline INT ZBoundTextUnits(const TCHAR* Text, INT Length, INT BufferUnits) {
    if (BufferUnits <= 0 || !Text) return 0;
    INT Keep = Length < BufferUnits - 1 ? Length : BufferUnits - 1;
    if (Keep < Length && Keep > 0 && Text[Keep - 1] >= 0xD800 && Text[Keep - 1] <= 0xDBFF) --Keep;
    return Keep < 0 ? 0 : Keep;
}

// Text cut to fit a buffer of BufferUnits units (terminator included) on a character boundary.
inline FString ZBoundText(const FString& Text, INT BufferUnits) {
    const INT Keep = ZBoundTextUnits(*Text, Text.Len(), BufferUnits);
    return Keep == Text.Len() ? Text : Text.Left(Keep);
}
