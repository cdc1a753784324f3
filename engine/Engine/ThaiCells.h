// Thai display cells. Thai is written with vowels and tone marks above and below the
// consonant they belong to; a display cell is one base character with its marks. Text is
// split into cells (UCanvas::MakeThaiCharArray) to measure, wrap and count what the reader
// sees as one character.
//
// Units of a ThaiCharacter (16-bit codes, 0 = empty):
//   0  a following spacing vowel that joins the cell (SARA AM), or a lone spacing Thai
//      character (leading or following vowel, baht sign, Thai digit) when unit 1 is empty
//   1  the base consonant
//   2  the vowel written above          3  the vowel written below
//   4  the tone mark                    5  a lone mark that found no base to sit on
//   6  THANTHAKHAT                      7  any other character (not Thai, blank, control),
//                                          always alone in its cell
// The converted text that MakeThaiCharArray returns holds each cell's characters together
// in the order 1, 3, 2, 4, 6, 0 (or the single unit 7, 0 or 5), so that the cells cover
// it from its start: a cell covers GetCharCount() characters.
#pragma once

#include "Core.h"
#include "FColor.h"

class UQ5Font;

struct ENGINE_API ThaiCharacter {
    TCHAR Chars[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    // Characters the cell holds: 1 when unit 1 is empty, else the units set among
    // 0, 1, 2, 3, 4 and 6.
    INT GetCharCount() const;
    // Display width with the glyph widths of Font (0 without a font): unit 7 alone; else
    // unit 1 plus unit 0 (SARA AM measured as SARA AA); else unit 0, or else unit 5.
    INT GetWidth(UQ5Font* Font) const;
    bool operator==(const ThaiCharacter& O) const;
};

// Character class of a code unit (0 unclassed, 1 blank, 2 consonant, 3 SARA AM, 4 vowel
// above or below, 5 spacing vowel, 6 baht sign and MAIYAMOK, 7 Thai digit, 8 tone mark,
// 9 THANTHAKHAT), whatever the language setting.
ENGINE_API INT appThaiCharClass(TCHAR C);
// Splits Text into cells and writes the converted text. Returns the number of cells.
ENGINE_API INT appMakeThaiCells(const TCHAR* Text, TArray<ThaiCharacter>& OutCells, FString& OutConverted);
// Whether the text holds any character of the Thai block.
ENGINE_API UBOOL appHasThai(const TCHAR* Text);
