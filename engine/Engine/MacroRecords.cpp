// The packed macro record (MacroRecords.h).
#include "MacroRecords.h"

namespace {

// Each text unit takes two bytes and the fields sit back to back: 4 + 13*2 = 30, 30 + 33*2 = 96,
// and 96 + 5*2 = 106.
constexpr INT MacroRecNameAt = 4, MacroRecDescriptionAt = 30, MacroRecAcronymAt = 96;
constexpr INT MacroRecIconAt = 106, MacroRecCountAt = 107, MacroRecLinesAt = 108;
// These are offsets within one line block; byte 0 is the entry number. The text runs 33 units (66
// bytes) from byte 10 to byte 76, the end of the block. Twelve blocks from byte 108 end at 108 +
// 12*76 = 1020, which is WIRE_SIZE.
constexpr INT MacroRecLineTypeAt = 1, MacroRecLineValue1At = 4, MacroRecLineValue2At = 8, MacroRecLineTextAt = 10;

// The bytes are taken least significant first, so 01 02 00 00 gives 0x0201 = 513.
INT MacroRecReadInt(const BYTE* P) {
    return (INT)((DWORD)P[0] | ((DWORD)P[1] << 8) | ((DWORD)P[2] << 16) | ((DWORD)P[3] << 24));
}

void MacroRecWriteInt(BYTE* P, INT V) {
    const DWORD U = (DWORD)V;
    P[0] = (BYTE)U, P[1] = (BYTE)(U >> 8), P[2] = (BYTE)(U >> 16), P[3] = (BYTE)(U >> 24);
}

// Each unit is read low byte first. Exactly Units units are copied, with no stop at a 0 unit, so a
// field the server left unterminated stays unterminated.
void MacroRecReadText(const BYTE* P, TCHAR* Out, INT Units) {
    for (INT i = 0; i < Units; i++) Out[i] = (TCHAR)(P[2 * i] | (P[2 * i + 1] << 8));
}

// Only the low 16 bits of each unit are written. Every unit is copied, including any that follow
// the terminating 0.
void MacroRecWriteText(BYTE* P, const TCHAR* Text, INT Units) {
    for (INT i = 0; i < Units; i++) {
        P[2 * i] = (BYTE)(Text[i] & 0xFF);
        P[2 * i + 1] = (BYTE)(Text[i] >> 8);
    }
}

}  // namespace

UBOOL FQ5MacroRecord::Decode(const BYTE* Data, INT Size, FQ5MacroRecord& Out) {
    if (!Data || Size != WIRE_SIZE) return 0;
    FQ5MacroRecord R;
    R.MacroID = MacroRecReadInt(Data);
    MacroRecReadText(Data + MacroRecNameAt, R.Name, NAME_UNITS);
    MacroRecReadText(Data + MacroRecDescriptionAt, R.Description, DESCRIPTION_UNITS);
    MacroRecReadText(Data + MacroRecAcronymAt, R.Acronym, ACRONYM_UNITS);
    R.IconNum = (SBYTE)Data[MacroRecIconAt];
    R.LineCount = (SBYTE)Data[MacroRecCountAt];
    // All twelve blocks are read whatever LineCount says, so lines past the count keep the bytes
    // the server sent.
    for (INT i = 0; i < LINE_COUNT; i++) {
        const BYTE* L = Data + MacroRecLinesAt + i * LINE_WIRE_SIZE;
        FQ5MacroLineRecord& Line = R.Lines[i];
        Line.Entry = (SBYTE)L[0];
        Line.Type = (SBYTE)L[MacroRecLineTypeAt];
        Line.Value1 = MacroRecReadInt(L + MacroRecLineValue1At);
        // Value2 is the single byte at offset 8, sign-extended through SBYTE. Bytes 2-3 and 9 of
        // the block are not read.
        Line.Value2 = (SBYTE)L[MacroRecLineValue2At];
        MacroRecReadText(L + MacroRecLineTextAt, Line.Text, FQ5MacroLineRecord::TEXT_UNITS);
    }
    Out = R;
    return 1;
}

void FQ5MacroRecord::Encode(BYTE (&Out)[WIRE_SIZE]) const {
    // Zeroing first is what leaves the gaps between fields at 0, since the writes below touch only
    // field bytes.
    for (BYTE& B : Out) B = 0;
    MacroRecWriteInt(Out, MacroID);
    MacroRecWriteText(Out + MacroRecNameAt, Name, NAME_UNITS);
    MacroRecWriteText(Out + MacroRecDescriptionAt, Description, DESCRIPTION_UNITS);
    MacroRecWriteText(Out + MacroRecAcronymAt, Acronym, ACRONYM_UNITS);
    // Only the low byte is kept, so Decode's SBYTE read returns the same value for anything from
    // -128 to 127.
    Out[MacroRecIconAt] = (BYTE)IconNum;
    Out[MacroRecCountAt] = (BYTE)LineCount;
    for (INT i = 0; i < LINE_COUNT; i++) {
        BYTE* L = Out + MacroRecLinesAt + i * LINE_WIRE_SIZE;
        const FQ5MacroLineRecord& Line = Lines[i];
        L[0] = (BYTE)Line.Entry;
        L[MacroRecLineTypeAt] = (BYTE)Line.Type;
        MacroRecWriteInt(L + MacroRecLineValue1At, Line.Value1);
        L[MacroRecLineValue2At] = (BYTE)Line.Value2;
        MacroRecWriteText(L + MacroRecLineTextAt, Line.Text, FQ5MacroLineRecord::TEXT_UNITS);
    }
}

// Up to Units-1 units are copied, stopping at Text's 0, and the rest is zero-filled. For example,
// Units 5 and "ABCDEFG" give "ABCD" plus a 0, and a null Text leaves the whole field 0.
void FQ5MacroRecord::SetText(TCHAR* Field, INT Units, const TCHAR* Text) {
    if (!Field || Units <= 0) return;
    INT i = 0;
    if (Text)
        for (; i < Units - 1 && Text[i]; i++) Field[i] = Text[i];
    for (; i < Units; i++) Field[i] = 0;
}
