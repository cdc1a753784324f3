// The engine font base and the fixed-metric font.
#include "UnFont.h"

#include "UnCanvas.h"
#include "UnTex.h"

// Registers each class in the engine package under its parent.
IMPLEMENT_CLASS_FULL(USubsystem, UObject, 0, ENGINE_PACKAGE, &USubsystem::InternalConstructor)
IMPLEMENT_CLASS_FULL(UQ5Font, USubsystem, 0, ENGINE_PACKAGE, &UQ5Font::InternalConstructor)
IMPLEMENT_CLASS_FULL(UQ5FixedFont, UQ5Font, 0, ENGINE_PACKAGE, &UQ5FixedFont::InternalConstructor)

DWORD UQ5Font::GGlyphGeneration = 0;

// Moves the glyph generation first so kept text measurements drop, clears every canvas slot
// holding this font, then runs the base teardown last.
void UQ5Font::Destroy() {
    NoteGlyphsChanged();
    UCanvas::ForgetFont(this);
    USubsystem::Destroy();
}

// With no file to read, the base reports -1, the failing result.
INT UQ5Font::LoadFontFile(const TCHAR*, const TCHAR*) { return -1; }
UTexture* UQ5Font::GetFontTexture() { return nullptr; }
const INT* UQ5Font::FindGlyph(INT) { return nullptr; }
DWORD UQ5Font::GetVariantMask(INT) { return 0; }
void UQ5Font::UnloadFontFile() {}
UMaterial* UQ5Font::GetFontMaterial(INT) { return nullptr; }
INT UQ5Font::HasFontTexture() { return 0; }
INT UQ5Font::GetVariantValue(INT, DWORD) { return 0; }

// Both sizes are clamped to at least 1, so Setup(7, 12) gives Glyph {0,0,7,12}, BlankGlyph
// {7,0,7,12} and a 14x12 texture.
void UQ5FixedFont::Setup(INT InCellWidth, INT InCellHeight) {
    NoteGlyphsChanged();
    CellWidth = Max(InCellWidth, 1);
    CellHeight = Max(InCellHeight, 1);
    Glyph[0] = 0;
    Glyph[1] = 0;
    Glyph[2] = CellWidth;
    Glyph[3] = CellHeight;
    BlankGlyph[0] = CellWidth;
    BlankGlyph[1] = 0;
    BlankGlyph[2] = CellWidth;
    BlankGlyph[3] = CellHeight;
    // Left cell solid white (every visible character), right cell empty (blanks).
    if (!Texture) Texture = UTexture::CreateTransient(CellWidth * 2, CellHeight);
    else Texture->Init(CellWidth * 2, CellHeight);
    FColor* P = Texture->GetPixels();
    // Rows are CellWidth * 2 pixels apart, and only the left cell is written.
    for (INT y = 0; y < CellHeight; y++)
        for (INT x = 0; x < CellWidth; x++) P[y * CellWidth * 2 + x] = FColor(255, 255, 255, 255);
    Texture->Invalidate();
}

// Only the low 16 bits count, so 0x10041 answers like 0x41. The texture is made on first need, and
// space, no-break space and ideographic space get the blank cell.
const INT* UQ5FixedFont::FindGlyph(INT Code) {
    Code &= 0xFFFF;
    if (Code < 0x20) return nullptr;
    if (!Texture) Setup(CellWidth, CellHeight);
    return (Code == ' ' || Code == 0xA0 || Code == 0x3000) ? BlankGlyph : Glyph;
}

// Every selector gets the one texture, which is null until Setup has run.
UMaterial* UQ5FixedFont::GetFontMaterial(INT) { return Texture; }

// Asks for all 65536 codes and stops at the first bad glyph. Page bounds are summed in 64 bits so
// a large U plus W cannot wrap, and they are skipped when there is no page.
UBOOL appCheckFontGlyphs(UQ5Font* Font, FString& Why) {
    Why.Empty();
    if (!Font) {
        Why = TEXT("no font");
        return 0;
    }
    UTexture* Page = Font->GetFontTexture();
    const INT PageW = Page ? Page->USize : 0, PageH = Page ? Page->VSize : 0;
    INT Glyphs = 0;
    for (INT Code = 0; Code <= 0xFFFF; Code++) {
        const INT* G = Font->FindGlyph(Code);
        if (!G) continue;
        Glyphs++;
        const INT U = G[0], V = G[1], W = G[2], H = G[3];
        if (W < 0 || W > FONT_MAX_GLYPH_SIZE)
            Why = FString::Printf(TEXT("glyph U+%04X is %d pixels wide (0 to %d)"), Code, W, (INT)FONT_MAX_GLYPH_SIZE);
        else if (H < 0 || H > FONT_MAX_GLYPH_SIZE)
            Why = FString::Printf(TEXT("glyph U+%04X is %d pixels high (0 to %d)"), Code, H, (INT)FONT_MAX_GLYPH_SIZE);
        else if (U < 0 || V < 0)
            Why = FString::Printf(TEXT("glyph U+%04X starts at %d,%d, outside its page"), Code, U, V);
        else if (Page && ((SQWORD)U + W > PageW || (SQWORD)V + H > PageH))
            Why = FString::Printf(TEXT("glyph U+%04X (%d,%d %dx%d) reaches past its %dx%d page"), Code, U, V, W, H, PageW,
                                  PageH);
        if (!Why.IsEmpty()) return 0;
    }
    if (!Glyphs) {
        Why = TEXT("it has no glyphs: every text would be invisible");
        return 0;
    }
    return 1;
}
