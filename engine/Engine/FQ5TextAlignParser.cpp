// Line breaking for the text-align parser and the canvas.
#include "FQ5TextAlignParser.h"

#include <climits>
#include <vector>

#include "UnCanvas.h"
#include "UnFont.h"

namespace {
inline UBOOL IsBlank(TCHAR C) { return C == ' ' || C == '\t' || C == 0x3000; }

// The line breaker over any source of widths: WidthAt(i) is character i's width. It reads
// widths only from Start to where the line ends, so wrapping a whole text measures each
// character about once.
template <class FWidthAt>
FTextLineBreak FindLineBreak(const TCHAR* Text, INT Len, INT Start, INT Width, UBOOL bWordWrap, FWidthAt&& WidthAt,
                             const BYTE* Joined, UBOOL bAllowEmpty) {
    FTextLineBreak R;
    R.End = R.DrawEnd = Start;
    if (!Text || Start >= Len) return R;
    SQWORD X = 0;          // width so far, blanks included (64 bits: any length of text)
    INT Taken = 0;         // units on the line
    UBOOL bContent = 0;    // a non-blank unit is on the line
    UBOOL bPending = 0;    // blanks followed content: the next word may start a new line
    INT SavedDrawEnd = Start, SavedWidth = 0;
    INT BreakAt = -1, BreakDrawEnd = Start, BreakWidth = 0;
    INT i = Start;
    while (i < Len) {
        const TCHAR C = Text[i];
        if (C == '\n') {
            R.End = i + 1;
            R.bHardBreak = 1;
            return R;
        }
        // A unit: this character and those joined to it.
        INT j = i + 1;
        SQWORD UnitW = WidthAt(i);
        while (j < Len && Joined && Joined[j]) UnitW += WidthAt(j++);
        if (C == '\r') {
            i = j;
            continue;
        }
        if (IsBlank(C) && j == i + 1) {
            X += UnitW;
            if (bContent && !bPending) {
                bPending = 1;
                SavedDrawEnd = R.DrawEnd;
                SavedWidth = R.Width;
            }
            Taken++;
            i = j;
            continue;
        }
        if (bPending) {
            BreakAt = i;
            BreakDrawEnd = SavedDrawEnd;
            BreakWidth = SavedWidth;
            bPending = 0;
        }
        if (X + UnitW > Width && (Taken > 0 || bAllowEmpty)) {
            if (bWordWrap && BreakAt > Start) {
                R.End = BreakAt;
                R.DrawEnd = BreakDrawEnd;
                R.Width = BreakWidth;
            } else if (bWordWrap && bAllowEmpty) {
                // The word does not fit the rest of this line: it starts the next one.
                R.End = R.DrawEnd = Start;
                R.Width = 0;
            } else if (Taken > 0) {
                R.End = i;
            } else {
                R.End = R.DrawEnd = Start;
                R.Width = 0;
            }
            return R;
        }
        X += UnitW;
        Taken++;
        bContent = 1;
        R.DrawEnd = j;
        R.Width = appTextExtent(X);
        i = j;
    }
    R.End = Len;
    return R;
}

}  // namespace

FTextLineBreak appFindLineBreakUnits(const TCHAR* Text, INT Len, INT Start, INT Width, UBOOL bWordWrap,
                                     const INT* Widths, const BYTE* Joined, UBOOL bAllowEmpty) {
    return FindLineBreak(Text, Len, Start, Width, bWordWrap, [Widths](INT i) { return Widths[i]; }, Joined, bAllowEmpty);
}

FTextLineBreak appFindLineBreak(const TCHAR* Text, INT Len, INT Start, INT Width, UBOOL bWordWrap,
                                FCharWidthFunc WidthOf, void* Context) {
    if (!Text || Start >= Len || Start < 0) {
        FTextLineBreak R;
        R.End = R.DrawEnd = Max(Start, 0);
        return R;
    }
    // Measured as the breaker walks: a text of many lines costs its length, not its length
    // times its lines.
    auto WidthAt = [&](INT i) -> INT { return (WidthOf && Text[i] >= 0x20) ? WidthOf(Context, Text[i]) : 0; };
    return FindLineBreak(Text, Len, Start, Width, bWordWrap, WidthAt, nullptr, 0);
}

// ---- FQ5TextAlignParser -------------------------------------------------------------------

void FQ5TextAlignParser::SetText(const TCHAR* InText) {
    // Copied into the text's own buffer, which Clear keeps: a text no longer than the ones
    // before costs no allocation.
    if (InText) Text.GetStd().assign(InText, std::char_traits<TCHAR>::length(InText));
    else Text.Empty();
}

void FQ5TextAlignParser::Clear() {
    Text.Empty();
    LineBuffer.Empty();
    Position = 0;
    LineWidth = 0;
    Font = nullptr;
    bUseSlot = 0;
}

void FQ5TextAlignParser::SetParserParam(const TCHAR* InText, INT Width, INT InFontSlot, INT, INT, INT bWordWrap, INT,
                                        void*, INT) {
    Clear();
    SetText(InText);
    LineWidth = Width;
    FontSlot = InFontSlot;
    bUseSlot = 1;
    bWrapWords = bWordWrap != 0;
}

void FQ5TextAlignParser::SetParserParam(const TCHAR* InText, INT Width, UQ5Font* InFont, INT, INT, INT bWordWrap, INT,
                                        void*, INT) {
    Clear();
    SetText(InText);
    LineWidth = Width;
    Font = InFont;
    bWrapWords = bWordWrap != 0;
}

UQ5Font* FQ5TextAlignParser::ResolveFont() const {
    if (!bUseSlot) return Font;
    UCanvas* C = Canvas ? Canvas : UCanvas::GetViewportCanvas();
    return C ? C->GetFont(FontSlot) : nullptr;
}

const TCHAR* FQ5TextAlignParser::GetLineBuffer() {
    if (Position >= Text.Len() || LineWidth <= 0) return nullptr;
    UQ5Font* F = ResolveFont();
    FTextLineBreak B = appFindLineBreak(
        *Text, Text.Len(), Position, LineWidth, bWrapWords,
        [](void* Ctx, TCHAR C) -> INT { return Ctx ? ((UQ5Font*)Ctx)->GlyphWidth(C) : 0; }, F);
    if (B.End <= Position) return nullptr;
    // Into the buffer the last line left (a list box asks for a line of every row it paints).
    LineBuffer.GetStd().assign(Text.GetStd(), (size_t)Position, (size_t)(B.End - Position));
    Position = B.End;
    return *LineBuffer;
}
