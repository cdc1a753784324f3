// The engine's record of one macro as the server keeps it for a character and sends it in
// the macro list: id, name, description, acronym, icon number and up to twelve command lines.
//
// On the wire it is a packed little-endian record of WIRE_SIZE bytes; the byte offset of each
// field is noted beside it. Texts are UTF-16 units in fixed fields meant to end in a 0 unit;
// nothing forces the server to put one there, so a reader copies at most the field.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

// One command line of a macro (LINE_WIRE_SIZE bytes).
struct ENGINE_API FQ5MacroLineRecord {
    enum { TEXT_UNITS = 33 };
    SBYTE Entry = 0;             // [0]  entry number, 1-12
    SBYTE Type = 0;              // [1]  line type
    INT Value1 = 0;              // [4]
    SBYTE Value2 = 0;            // [8]
    TCHAR Text[TEXT_UNITS] = {};  // [10] a text command line
};

struct ENGINE_API FQ5MacroRecord {
    enum {
        WIRE_SIZE = 1020,
        LINE_WIRE_SIZE = 76,
        LINE_COUNT = 12,
        NAME_UNITS = 13,
        DESCRIPTION_UNITS = 33,
        ACRONYM_UNITS = 5,
    };
    INT MacroID = 0;                             // [0]
    TCHAR Name[NAME_UNITS] = {};                 // [4]
    TCHAR Description[DESCRIPTION_UNITS] = {};   // [30]
    TCHAR Acronym[ACRONYM_UNITS] = {};           // [96]
    SBYTE IconNum = 0;                           // [106] 0-6
    SBYTE LineCount = 0;                         // [107] 0-12
    FQ5MacroLineRecord Lines[LINE_COUNT];        // [108] LINE_WIRE_SIZE bytes each

    // Reads a packed record; 0 (and Out untouched) unless Size is WIRE_SIZE. Every value is
    // taken as it stands, the texts' units included.
    static UBOOL Decode(const BYTE* Data, INT Size, FQ5MacroRecord& Out);
    // Writes the packed record (reserved bytes 0).
    void Encode(BYTE (&Out)[WIRE_SIZE]) const;

    // Bounded copies into a text field: at most the field less one unit, then a 0 unit.
    static void SetText(TCHAR* Field, INT Units, const TCHAR* Text);
    template <size_t N> static void SetText(TCHAR (&Field)[N], const TCHAR* Text) { SetText(Field, (INT)N, Text); }
};
