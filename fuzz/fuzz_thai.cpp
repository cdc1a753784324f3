// Thai cells are built from any text the interface shows. Bytes become code units: most in
// the Thai block, some blanks and Latin letters. Every unit lands in exactly one cell, the
// converted text is the same units regrouped by cell, and the cells measure without harm.
#include <algorithm>

#include "Engine.h"
#include "ThaiCells.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static UQ5FixedFont* Font = [] {
        UTexture::StaticInitTextures();
        UQ5FixedFont* F = ConstructObject<UQ5FixedFont>();
        F->Setup(7, 12);
        F->AddToRoot();
        return F;
    }();
    if (Size > (1 << 16)) return 0;
    FString Text;
    for (size_t i = 0; i < Size; i++) {
        const BYTE B = Data[i];
        Text += (TCHAR)(B < 0xC0 ? 0x0E00 + (B & 0x7F) : B < 0xE0 ? TEXT(' ') : (TCHAR)('a' + (B & 0x1F) % 26));
    }
    TArray<ThaiCharacter> Cells;
    FString Converted;
    const INT N = appMakeThaiCells(*Text, Cells, Converted);
    if (N != Cells.Num()) __builtin_trap();
    INT Count = 0;
    for (const ThaiCharacter& C : Cells) {
        Count += C.GetCharCount();
        if (C.GetWidth(Font) < 0) __builtin_trap();
    }
    if (Count != Text.Len() || Converted.Len() != Text.Len()) __builtin_trap();
    std::u16string A = Text.GetStd(), B = Converted.GetStd();
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    if (A != B) __builtin_trap();
    bool bThai = false;
    for (TCHAR C : Text.GetStd()) bThai |= C >= 0x0E00 && C <= 0x0E7F;
    if ((appHasThai(*Text) != 0) != bThai) __builtin_trap();
    return 0;
}
