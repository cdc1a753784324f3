// ZQ5Font: the interface's bitmap font, engine class "Q5Font" of package Velpane. The
// engine makes font objects of this class and calls the UQ5Font operations; the font reads
// a font definition file and cuts its glyphs from a texture.
//
// Font definition file (little-endian):
//   tag          4 bytes  "v1.0" or "v1.1"; anything else: no tag, the file is read from
//                         offset 0 in the "v1.0" layout
//   header 1, 2  int32 x2 stored as they are (the generator writes line height, baseline)
//   range count  int32
//   ranges       "v1.0": first code, glyph count, then count records of 16 bytes
//                         {u, v, width, height}
//                "v1.1": first code, glyph count, a variant table of 32 int32, then count
//                         records of 20 bytes {u, v, width, height, variant mask}
// A glyph counts as present when its second and fourth values (v and height) are above 0;
// font pages therefore keep their first pixel row empty.
// Counts and sizes are checked against the file size before anything is allocated: a
// damaged or short file gives -1 and leaves the font as it was.
//
// Font files come from the player's disk, so every value that reaches drawing is checked
// before the font takes the file; the first value out of bounds refuses the file with a
// warning naming it and the value ("Font file X refused: ..."):
//   header 1 and 2 (line height, baseline)   0 to FONT_MAX_GLYPH_SIZE
//   range count                              1 to MAX_RANGES (a font without ranges would
//                                            draw every text invisible)
//   range                                    first code 0 to 0xFFFF, glyph count 0 to
//                                            0x10000, no code past 0xFFFF (codes are 16 bits)
//   present glyph                            u, v from 0; width 0 to FONT_MAX_GLYPH_SIZE,
//                                            height 1 to FONT_MAX_GLYPH_SIZE; inside the page
//                                            when the texture is found
// Only regular files are opened: a FIFO or a device under the name is refused at once.
#pragma once

#include <cstdio>

#include "UnFont.h"
#include "UnTex.h"

// A plain range: codes First .. First + Count - 1, four INTs per glyph.
class ZCharSet {
public:
    virtual ~ZCharSet() { Free(); }
    // Reads Count 16-byte records. 0 for a null file (or a read that comes up short).
    virtual INT Load(INT InFirst, INT InCount, FILE* File);
    void Free();
    UBOOL Holds(INT Code) const { return Code >= First && (SQWORD)Code < (SQWORD)First + Count; }
    const INT* Record(INT Code) const { return Records + (size_t)(Code - First) * 4; }

    INT First = 0;
    INT Count = 0;
    INT* Records = nullptr;  // GMalloc, tag "new"
};

// An extended range: 20-byte records (glyph and variant mask) and a variant table.
class ZCharSetEX : public ZCharSet {
public:
    ~ZCharSetEX() override { FreeEX(); }
    INT Load(INT InFirst, INT InCount, FILE* File) override { return 0; }
    INT Load(INT InFirst, INT InCount, FILE* File, const INT* InVariantTable);
    void FreeEX();
    const INT* RecordEX(INT Code) const { return RecordsEX + (size_t)(Code - First) * 5; }

    INT* RecordsEX = nullptr;  // GMalloc, tag "new"; 5 INTs per glyph
    INT VariantTable[32] = {};
};

class ZQ5Font : public UQ5Font {
    DECLARE_CLASS(ZQ5Font, UQ5Font, 4, Velpane)
public:
    // More ranges than this are refused: each lookup walks the ranges in file order.
    enum { MAX_RANGES = 1024 };

    ZQ5Font() = default;
    void Destroy() override;

    INT LoadFontFile(const TCHAR* TextureName, const TCHAR* FileName) override;  // 26
    UTexture* GetFontTexture() override;                                         // 27
    const INT* FindGlyph(INT Code) override;                                     // 28
    DWORD GetVariantMask(INT Code) override;                                     // 29
    void UnloadFontFile() override;                                              // 30
    UMaterial* GetFontMaterial(INT Selector) override;                           // 31
    INT HasFontTexture() override;                                               // 32
    INT GetVariantValue(INT Code, DWORD Bit) override;                           // 33

    UTexture* FontTexture = nullptr;
    INT RangeKind = 0;  // 0 plain ranges ("v1.0" or no tag), 1 extended ("v1.1")
    INT HeaderValue1 = 0;
    INT HeaderValue2 = 0;
    INT RangeCount = 0;
    ZCharSet* Ranges = nullptr;
    ZCharSetEX* RangesEX = nullptr;
};
