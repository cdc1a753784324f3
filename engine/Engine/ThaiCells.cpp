// Thai display cells (see ThaiCells.h for the units of a cell).
#include "ThaiCells.h"

#include "UnFont.h"

INT appThaiCharClass(TCHAR C) {
    if (C == 0x0020) return 1;
    if (C >= 0x0E01 && C <= 0x0E2F) return 2;
    if (C == 0x0E33) return 3;
    if (C == 0x0E31 || (C >= 0x0E34 && C <= 0x0E3A) || C == 0x0E47 || C == 0x0E4D) return 4;
    if (C == 0x0E30 || C == 0x0E32 || (C >= 0x0E40 && C <= 0x0E45)) return 5;
    if (C == 0x0E3F || C == 0x0E46) return 6;
    if (C >= 0x0E50 && C <= 0x0E59) return 7;
    if (C >= 0x0E48 && C <= 0x0E4B) return 8;
    if (C == 0x0E4C) return 9;
    return 0;
}

UBOOL appHasThai(const TCHAR* Text) {
    if (!Text) return 0;
    for (; *Text; Text++)
        if (*Text >= 0x0E00 && *Text <= 0x0E7F) return 1;
    return 0;
}

INT ThaiCharacter::GetCharCount() const {
    if (!Chars[1]) return 1;
    INT N = 0;
    for (INT i : {0, 1, 2, 3, 4, 6})
        if (Chars[i]) N++;
    return N;
}

INT ThaiCharacter::GetWidth(UQ5Font* Font) const {
    if (!Font) return 0;
    if (Chars[7]) return Font->GlyphWidth(Chars[7]);
    if (Chars[1]) {
        INT W = Font->GlyphWidth(Chars[1]);
        // SARA AM is measured as SARA AA: its ring sits over the consonant.
        if (Chars[0]) W += Font->GlyphWidth(Chars[0] == 0x0E33 ? (TCHAR)0x0E32 : Chars[0]);
        return W;
    }
    if (Chars[0]) return Font->GlyphWidth(Chars[0]);
    if (Chars[5]) return Font->GlyphWidth(Chars[5]);
    return 0;
}

bool ThaiCharacter::operator==(const ThaiCharacter& O) const {
    for (INT i = 0; i < 8; i++)
        if (Chars[i] != O.Chars[i]) return false;
    return true;
}

namespace {

// Unit a combining mark goes to in a cell, -1 for spacing characters.
INT MarkUnit(TCHAR C, INT Class) {
    if (Class == 4) return (C >= 0x0E38 && C <= 0x0E3A) ? 3 : 2;
    if (Class == 8) return 4;
    if (Class == 9) return 6;
    return -1;
}

}  // namespace

INT appMakeThaiCells(const TCHAR* Text, TArray<ThaiCharacter>& OutCells, FString& OutConverted) {
    OutCells.Empty();
    OutConverted.Empty();
    if (!Text) return 0;
    INT Open = INDEX_NONE;  // the consonant cell that still takes marks
    for (const TCHAR* P = Text; *P; P++) {
        const TCHAR C = *P;
        const INT Class = (C >= 0x0E00 && C <= 0x0E7F) ? appThaiCharClass(C) : 0;
        if (Class == 2) {
            ThaiCharacter Cell;
            Cell.Chars[1] = C;
            Open = OutCells.AddItem(Cell);
            continue;
        }
        if (Class == 3 && Open != INDEX_NONE && !OutCells[Open].Chars[0]) {
            OutCells[Open].Chars[0] = C;  // closes the cell: marks come before SARA AM
            Open = INDEX_NONE;
            continue;
        }
        const INT Unit = MarkUnit(C, Class);
        if (Unit >= 0) {
            if (Open != INDEX_NONE && !OutCells[Open].Chars[Unit]) {
                OutCells[Open].Chars[Unit] = C;
            } else {
                ThaiCharacter Cell;  // a mark with nothing to sit on stands alone
                Cell.Chars[5] = C;
                OutCells.AddItem(Cell);
                Open = INDEX_NONE;
            }
            continue;
        }
        ThaiCharacter Cell;
        if (Class >= 3 && Class <= 7) Cell.Chars[0] = C;  // spacing Thai character
        else Cell.Chars[7] = C;                           // blank, other Thai, not Thai
        OutCells.AddItem(Cell);
        Open = INDEX_NONE;
    }
    for (const ThaiCharacter& Cell : OutCells) {
        if (Cell.Chars[7]) {
            OutConverted += Cell.Chars[7];
        } else if (Cell.Chars[1]) {
            for (INT i : {1, 3, 2, 4, 6, 0})
                if (Cell.Chars[i]) OutConverted += Cell.Chars[i];
        } else {
            OutConverted += Cell.Chars[0] ? Cell.Chars[0] : Cell.Chars[5];
        }
    }
    return OutCells.Num();
}
