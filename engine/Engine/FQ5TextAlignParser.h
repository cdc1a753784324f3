// FQ5TextAlignParser: English line breaking for the interface's text wrapping. Words are
// kept whole and broken at blanks; an LF ends a line; a word wider than the line is broken
// between characters. Every character of the text ends up in exactly one line (a line
// keeps the blanks and the LF it ended at), so the lines joined give back the text.
//
// Use: Clear; SetParserParam(text, width, font, ...); GetLineBuffer for the first line;
// SetWidthParam(width) and GetLineBuffer for each further line, until it returns null.
#pragma once

#include "Core.h"
#include "FColor.h"

class UQ5Font;
class UCanvas;

// One line found by appFindLineBreak.
struct FTextLineBreak {
    INT End = 0;        // first character after the line (the line is [Start, End))
    INT DrawEnd = 0;    // end of the visible part: trailing blanks, CR and LF left out
    INT Width = 0;      // width of the visible part in pixels
    UBOOL bHardBreak = 0;  // the line ended at an LF
};

// A character of the scripts written without blanks between words (kana, ideographs, Hangul,
// full-width forms): a line may break before or after one, while a word of other letters
// breaks only at blanks.
inline UBOOL appIsWideChar(TCHAR C) {
    return (C >= 0x1100 && C <= 0x115F) || (C >= 0x2E80 && C <= 0x2FFF) || (C >= 0x3001 && C <= 0x33FF) ||
           (C >= 0x3400 && C <= 0x4DBF) || (C >= 0x4E00 && C <= 0xA4CF) || (C >= 0xAC00 && C <= 0xD7A3) ||
           (C >= 0xF900 && C <= 0xFAFF) || (C >= 0xFE30 && C <= 0xFE4F) || (C >= 0xFF01 && C <= 0xFF60) ||
           (C >= 0xFFE0 && C <= 0xFFE6);
}

// Width of one character in the font (0 for a character without a glyph, CR and LF).
typedef INT (*FCharWidthFunc)(void* Context, TCHAR C);

// Finds the line starting at Start in Text[0..Len) that fits Width pixels. With bWordWrap
// the line breaks after the last blank that fits; a first word longer than the line
// breaks between characters. At least one character is taken when Start < Len, so every
// call makes progress. Blanks after the break point are kept with the line.
ENGINE_API FTextLineBreak appFindLineBreak(const TCHAR* Text, INT Len, INT Start, INT Width, UBOOL bWordWrap,
                                           FCharWidthFunc WidthOf, void* Context);

// The same over precomputed widths: Widths[i] is character i's width, and Joined[i]
// (when given) keeps character i on the line of character i - 1 (marks on their base, an
// emoticon's letters). With bAllowEmpty a line may take nothing when its first word does
// not fit (a line that continues text already on it).
ENGINE_API FTextLineBreak appFindLineBreakUnits(const TCHAR* Text, INT Len, INT Start, INT Width, UBOOL bWordWrap,
                                                const INT* Widths, const BYTE* Joined, UBOOL bAllowEmpty);

class ENGINE_API FQ5TextAlignParser {
public:
    explicit FQ5TextAlignParser(UCanvas* InCanvas = nullptr) : Canvas(InCanvas) {}

    // Forgets the text and the position.
    void Clear();
    // Text: the text to wrap (copied). Width: pixel width of the first line. FontSlot: the
    // font slot of the canvas (the viewport canvas unless one was given). bWordWrap (the
    // sixth argument, 1 from the drawing device): break at blanks; 0 breaks between any
    // two characters. The other arguments are accepted for the engine's call form and
    // have no effect here.
    void SetParserParam(const TCHAR* Text, INT Width, INT FontSlot, INT P4 = 0, INT P5 = 0, INT bWordWrap = 1,
                        INT P7 = 0, void* P8 = nullptr, INT P9 = 0);
    // The same with a font object instead of a slot.
    void SetParserParam(const TCHAR* Text, INT Width, UQ5Font* InFont, INT P4 = 0, INT P5 = 0, INT bWordWrap = 1,
                        INT P7 = 0, void* P8 = nullptr, INT P9 = 0);
    // Width for the lines that follow.
    void SetWidthParam(INT Width) { LineWidth = Width; }
    // The next line, or null when the text is used up (or the width is 0 or less). The
    // pointer is valid until the next call on this parser.
    const TCHAR* GetLineBuffer();

    INT GetPosition() const { return Position; }

private:
    UQ5Font* ResolveFont() const;
    void SetText(const TCHAR* InText);
    UCanvas* Canvas = nullptr;
    UQ5Font* Font = nullptr;
    INT FontSlot = 0;
    UBOOL bUseSlot = 0;
    UBOOL bWrapWords = 1;
    INT LineWidth = 0;
    INT Position = 0;
    FString Text;
    FString LineBuffer;
};
