// The text-align parser wraps texts from the server and from players. The first byte sets
// the glyph width, the second the line width; the rest is UTF-8 text. Every character ends
// up in exactly one line, lines come one after another, and wrapping a long text costs its
// length, not its length times its lines (the per-input time limit catches the difference).
#include <vector>

#include "Engine.h"
#include "FQ5TextAlignParser.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static UQ5FixedFont* Font = [] {
        UTexture::StaticInitTextures();
        UQ5FixedFont* F = ConstructObject<UQ5FixedFont>();
        F->AddToRoot();
        return F;
    }();
    if (Size < 2) return 0;
    Font->Setup(1 + Data[0] % 32, 12);
    const INT Width = (INT)Data[1] * 3 - 40;  // zero and negative widths too
    // Engine strings end at their first NUL; so does the parser's copy.
    const FString Text(*appFromUTF8((const char*)Data + 2, Size - 2));
    FQ5TextAlignParser Parser;
    Parser.SetParserParam(*Text, Width, Font, 0, 0, Data[1] & 1);
    FString Joined;
    INT Lines = 0;
    while (const TCHAR* Line = Parser.GetLineBuffer()) {
        if (!*Line) __builtin_trap();  // a line always takes something
        Joined += Line;
        if (++Lines > Text.Len()) __builtin_trap();
        Parser.SetWidthParam(Width + (Lines % 3) * 7);
    }
    if (Width > 0 && !Joined.ExactEquals(Text)) __builtin_trap();
    // The unit form on the same text with emoticon-like joins.
    std::vector<INT> Widths(Text.Len() + 1, 0);
    std::vector<BYTE> Joins(Text.Len() + 1, 0);
    for (INT i = 0; i < Text.Len(); i++) {
        Widths[i] = Text[i] >= 0x20 ? (Text[i] % 5) * (1 << 27) : 0;  // up to 2^29 each
        Joins[i] = i > 0 && Text[i] == '`';
    }
    for (INT Start = 0, Guard = 0; Start < Text.Len() && Guard <= Text.Len(); Guard++) {
        const FTextLineBreak B = appFindLineBreakUnits(*Text, Text.Len(), Start, Width, 1, Widths.data(), Joins.data(), 0);
        if (B.End <= Start || B.End > Text.Len() || B.DrawEnd < Start || B.DrawEnd > B.End || B.Width < 0) __builtin_trap();
        Start = B.End;
    }
    return 0;
}
