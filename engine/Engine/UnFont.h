// UQ5Font: the engine's bitmap-font interface. The engine never reads a font file itself:
// the canvas constructs a font object of the configured class (the module's "Q5Font") and
// asks it for glyphs. A glyph record is four INTs {u, v, width, height} in the font
// texture; the glyph counts as present only when width and height are above 0.
//
// Operations in the order of the engine's layout (slot numbers of the original build):
//   26 LoadFontFile     27 GetFontTexture   28 FindGlyph        29 GetVariantMask
//   30 UnloadFontFile   31 GetFontMaterial  32 HasFontTexture   33 GetVariantValue
// The base answers "nothing": no file, no glyph, no texture.
#pragma once

#include "UnSubsystem.h"

class UTexture;
class UMaterial;

class ENGINE_API UQ5Font : public USubsystem {
    DECLARE_CLASS(UQ5Font, USubsystem, 0, Engine)
public:
    UQ5Font() = default;
    // Takes the font out of every canvas slot that holds it (UCanvas::ForgetFont).
    void Destroy() override;

    virtual INT LoadFontFile(const TCHAR* TextureName, const TCHAR* FileName);  // 26: 0 or -1
    virtual UTexture* GetFontTexture();                                         // 27
    virtual const INT* FindGlyph(INT Code);                                     // 28: {u, v, w, h} or null
    virtual DWORD GetVariantMask(INT Code);                                     // 29
    virtual void UnloadFontFile();                                              // 30
    virtual UMaterial* GetFontMaterial(INT Selector);                           // 31
    virtual INT HasFontTexture();                                               // 32
    virtual INT GetVariantValue(INT Code, DWORD Bit);                           // 33

    // Convenience for measuring: width and height of a glyph, 0 when it has none.
    INT GlyphWidth(TCHAR C) { const INT* G = FindGlyph(C); return G ? G[2] : 0; }
    INT GlyphHeight(TCHAR C) { const INT* G = FindGlyph(C); return G ? G[3] : 0; }

    // Every change to any font's glyphs (a file loaded or unloaded, new metrics, a font
    // destroyed) moves this count on; whoever keeps measurements of text drops them when
    // it has moved. A font class that changes its glyphs calls NoteGlyphsChanged.
    // (Read inline: every text measured asks.)
    static DWORD GlyphGeneration() { return GGlyphGeneration; }
    static void NoteGlyphsChanged() { GGlyphGeneration++; }

private:
    static DWORD GGlyphGeneration;
};

// Limits every font obeys. Glyph rectangles come from font files on the player's disk;
// widths and heights past these are refused when a font is loaded, so text layout never
// adds up sizes that could overflow.
enum {
    FONT_MAX_GLYPH_SIZE = 256,  // widest and tallest glyph, in pixels
};

// Text extents (widths and heights of laid-out text) are added up in 64 bits and kept at
// most TEXT_MAX_EXTENT pixels, so that a position plus an extent still fits an INT however
// long the text.
enum { TEXT_MAX_EXTENT = 1 << 24 };
inline INT appTextExtent(SQWORD V) { return V > TEXT_MAX_EXTENT ? TEXT_MAX_EXTENT : V < -TEXT_MAX_EXTENT ? -TEXT_MAX_EXTENT : (INT)V; }
// A + B, kept within +-TEXT_MAX_EXTENT.
inline INT appAddExtent(INT A, INT B) { return appTextExtent((SQWORD)A + B); }

// Checks a loaded font as the canvas draws it: it must have a glyph, and each glyph must
// lie inside its page (when the font has one) and be at most FONT_MAX_GLYPH_SIZE pixels
// either way. 0 with Why naming the first bad glyph and value.
ENGINE_API UBOOL appCheckFontGlyphs(UQ5Font* Font, FString& Why);

// A font with fixed metrics made in memory, for tests and as a stand-in before any font
// file is loaded: every code from 0x20 up has a glyph CellWidth x CellHeight (a blank is
// as wide as any other character and draws nothing); the other glyphs draw a solid block.
// Codes below 0x20 have no glyph. Install it with UCanvas::SetFont.
class ENGINE_API UQ5FixedFont : public UQ5Font {
    DECLARE_CLASS(UQ5FixedFont, UQ5Font, 0, Engine)
public:
    UQ5FixedFont() = default;
    void Setup(INT InCellWidth, INT InCellHeight);

    UTexture* GetFontTexture() override { return Texture; }
    const INT* FindGlyph(INT Code) override;
    INT HasFontTexture() override { return Texture != nullptr; }
    UMaterial* GetFontMaterial(INT Selector) override;

    INT CellWidth = 7;
    INT CellHeight = 12;
    INT Glyph[4] = {0, 0, 7, 12};
    INT BlankGlyph[4] = {7, 0, 7, 12};
    UTexture* Texture = nullptr;
};
