// The interface's bitmap font (see ZQ5Font.h for the file format).
#include "ZQ5Font.h"

#include <cstring>
#include <memory>
#include <string>

#include "UnFile.h"
#include "UnMem.h"
#include "Velpane.h"

namespace {

// Bytes of one plain-range glyph record: four int32 values (u, v, width, height). LoadFontFile
// multiplies glyph counts by it to compare against the bytes left before any allocation.
const INT GlyphBytes = 16;
// Bytes of one extended-range glyph record: the same four values plus a variant mask, so five
// int32 values, read and indexed with stride 5.
const INT GlyphBytesEX = 20;

// fread of little-endian int32 values (the file format's byte order).
UBOOL ReadInts(FILE* File, INT* Out, size_t Count) {
    // Each value is assembled byte by byte, so the result does not depend on the host's byte
    // order. A short read returns 0 at once and leaves Out partly filled.
    BYTE Buf[4];
    for (size_t i = 0; i < Count; i++) {
        if (fread(Buf, 1, 4, File) != 4) return 0;
        Out[i] = (INT)((DWORD)Buf[0] | ((DWORD)Buf[1] << 8) | ((DWORD)Buf[2] << 16) | ((DWORD)Buf[3] << 24));
    }
    return 1;
}

// Deleter for the unique_ptr in LoadFontFile, so every early return closes the file.
struct FFileCloser {
    void operator()(FILE* F) const {
        if (F) fclose(F);
    }
};

// The two blend materials shared by every font: one for selector 1, one for the rest.
UFinalBlend* GFontMaterials[2] = {nullptr, nullptr};

}  // namespace

// ---- Ranges -----------------------------------------------------------------------------

INT ZCharSet::Load(INT InFirst, INT InCount, FILE* File) {
    // A null file fails before anything is touched, so the range keeps its earlier records.
    if (!File) return 0;
    // Freeing first lets a range be loaded again without leaking its previous records.
    Free();
    First = InFirst;
    // A negative count becomes 0, which gives an empty range with no reads.
    Count = Max(InCount, 0);
    Records = (INT*)GMalloc->Malloc((size_t)Count * GlyphBytes, TEXT("new"));
    // Zero-filled so that after a short read the unread records have v and height 0, which
    // FindGlyph treats as absent.
    appMemzero(Records, (size_t)Count * GlyphBytes);
    // Each glyph's four values go into its own slot. On a short read this returns 0 and keeps the
    // buffer, which Free or the destructor releases later.
    for (INT i = 0; i < Count; i++)
        if (!ReadInts(File, Records + (size_t)i * 4, 4)) return 0;
    return 1;
}

void ZCharSet::Free() {
    if (Records) GMalloc->Free(Records);
    Records = nullptr;
}

INT ZCharSetEX::Load(INT InFirst, INT InCount, FILE* File, const INT* InVariantTable) {
    if (!File || !InVariantTable) return 0;
    // Releases only the extended records. The base Records pointer is never filled for an extended
    // range.
    FreeEX();
    First = InFirst;
    Count = Max(InCount, 0);
    RecordsEX = (INT*)GMalloc->Malloc((size_t)Count * GlyphBytesEX, TEXT("new"));
    appMemzero(RecordsEX, (size_t)Count * GlyphBytesEX);
    // Copies the whole 32-entry table, so InVariantTable must hold at least 32 INTs. LoadFontFile
    // passes its local Table of exactly 32.
    appMemcpy(VariantTable, InVariantTable, sizeof(VariantTable));
    for (INT i = 0; i < Count; i++)
        if (!ReadInts(File, RecordsEX + (size_t)i * 5, 5)) return 0;
    return 1;
}

void ZCharSetEX::FreeEX() {
    if (RecordsEX) GMalloc->Free(RecordsEX);
    RecordsEX = nullptr;
}

// ---- ZQ5Font ----------------------------------------------------------------------------

void ZQ5Font::Destroy() {
    // The ranges live outside the object: free them with it.
    UnloadFontFile();
    // The base class is destroyed only after the ranges are freed, while this object's fields are
    // still valid.
    UQ5Font::Destroy();
}

// Returns 0 when the font takes the file and -1 otherwise. New ranges are built in local
// unique_ptrs, so a refusal destroys them and leaves the font's current ranges and texture as they
// were. Only after every check does the font swap its contents.
INT ZQ5Font::LoadFontFile(const TCHAR* TextureName, const TCHAR* FileName) {
    guard(ZQ5Font::LoadFontFile);
    if (!FileName || !*FileName) return -1;
    // A regular file only: a FIFO under the name would block here for ever.
    SQWORD OpenedSize = 0;
    // Also reports the file size, which Remaining compares against what the header and ranges
    // promise.
    std::unique_ptr<FILE, FFileCloser> File(appOpenRegularFile(FileName, &OpenedSize));
    if (!File) return -1;
    const SQWORD FileSize = OpenedSize;
    // The first value out of bounds refuses the whole file, named with the value.
    auto Refuse = [&](const FString& Why) -> INT {
        GWarn->Logf(TEXT("Font file %s refused: %s"), FileName, *Why);
        return -1;
    };

    INT Kind = 0;
    char Tag[4] = {0, 0, 0, 0};
    // If fewer than 4 bytes can be read, Tag stays all zero and matches neither tag. The else
    // branch then rewinds, and the header read fails.
    if (fread(Tag, 1, 4, File.get()) == 4 && std::memcmp(Tag, "v1.0", 4) == 0) {
        Kind = 0;
    } else if (std::memcmp(Tag, "v1.1", 4) == 0) {
        Kind = 1;
    } else {
        Kind = 0;
        // Untagged file: read again from offset 0 in the plain layout.
        fseek(File.get(), 0, SEEK_SET);
    }
    INT Header[3];
    // Header[0] and Header[1] are the two stored values; Header[2] is the range count.
    if (!ReadInts(File.get(), Header, 3)) return Refuse(TEXT("it ends inside its header"));
    const INT Count = Header[2];
    // Everything the header promises must fit in the file before anything is allocated.
    auto Remaining = [&]() -> SQWORD { return FileSize - (SQWORD)ftell(File.get()); };
    // Each range needs at least 8 bytes (first code and glyph count), so this is a lower bound on
    // what the file must still hold, computed in 64 bits. Example: 100 bytes left and a count of
    // 20 gives 160 > 100, so the file is refused.
    if (Count < 0 || (SQWORD)Count * 8 > Remaining())
        return Refuse(FString::Printf(TEXT("it promises %d ranges, more than it holds"), Count));
    for (INT h = 0; h < 2; h++)
        if (Header[h] < 0 || Header[h] > FONT_MAX_GLYPH_SIZE)
            return Refuse(FString::Printf(TEXT("header value %d is %d (0 to %d)"), h + 1, Header[h], (INT)FONT_MAX_GLYPH_SIZE));
    // A count of 0 passes the byte test above but is refused here.
    if (Count < 1 || Count > MAX_RANGES)
        return Refuse(FString::Printf(TEXT("it has %d ranges (1 to %d): every text would be invisible or slow"), Count,
                                      (INT)MAX_RANGES));

    // What FindGlyph may hand to the canvas: a present glyph's rectangle.
    auto CheckGlyph = [&](INT Code, const INT* G) -> FString {
        // An empty string means acceptable. Absent glyphs skip every other test because FindGlyph
        // never returns them.
        if (G[1] <= 0 || G[3] <= 0) return FString();  // not present: never drawn
        if (G[0] < 0) return FString::Printf(TEXT("glyph U+%04X starts at u %d"), Code, G[0]);
        // A present glyph may be 0 pixels wide, but not negative or wider than the limit.
        if (G[2] < 0 || G[2] > FONT_MAX_GLYPH_SIZE)
            return FString::Printf(TEXT("glyph U+%04X is %d pixels wide (0 to %d)"), Code, G[2], (INT)FONT_MAX_GLYPH_SIZE);
        if (G[3] > FONT_MAX_GLYPH_SIZE)
            return FString::Printf(TEXT("glyph U+%04X is %d pixels high (1 to %d)"), Code, G[3], (INT)FONT_MAX_GLYPH_SIZE);
        return FString();
    };

    // Only the array matching Kind is allocated. The other stays null, which UnloadFontFile,
    // FindGlyph and the variant lookups all accept.
    std::unique_ptr<ZCharSet[]> NewRanges;
    std::unique_ptr<ZCharSetEX[]> NewRangesEX;
    if (Kind == 0) NewRanges.reset(new ZCharSet[Count]);
    else NewRangesEX.reset(new ZCharSetEX[Count]);
    for (INT r = 0; r < Count; r++) {
        INT Range[2];
        if (!ReadInts(File.get(), Range, 2)) return Refuse(FString::Printf(TEXT("it ends inside range %d"), r + 1));
        const INT First = Range[0], Glyphs = Range[1];
        // Built once per range so the same message serves both the negative count and the
        // too-short data.
        const FString Short = FString::Printf(TEXT("range %d promises %d glyphs, more than the file holds"), r + 1, Glyphs);
        if (Glyphs < 0) return Refuse(Short);
        // Checked in 64 bits. Example: First 0xFFF0 with 0x20 glyphs reaches 0x10010 and is
        // refused; with 0x10 glyphs it ends exactly at 0x10000, last code 0xFFFF, and is accepted.
        if (First < 0 || First > 0xFFFF || (SQWORD)First + Glyphs > 0x10000)
            return Refuse(FString::Printf(TEXT("range %d starts at %d with %d glyphs, past the 16-bit codes"), r + 1,
                                          First, Glyphs));
        const INT* Records = nullptr;
        INT Stride = 4;
        if (Kind == 0) {
            // The byte check runs before Load, so the allocation never exceeds what the file can
            // fill. Example: 1000 glyphs need 16000 bytes left.
            if ((SQWORD)Glyphs * GlyphBytes > Remaining() || !NewRanges[r].Load(First, Glyphs, File.get()))
                return Refuse(Short);
            Records = NewRanges[r].Records;
        } else {
            // The variant table precedes the records in the extended layout, so it is read first,
            // and Remaining below already excludes its 128 bytes.
            INT Table[32];
            if (!ReadInts(File.get(), Table, 32)) return Refuse(FString::Printf(TEXT("it ends inside range %d"), r + 1));
            if ((SQWORD)Glyphs * GlyphBytesEX > Remaining() || !NewRangesEX[r].Load(First, Glyphs, File.get(), Table))
                return Refuse(Short);
            Records = NewRangesEX[r].RecordsEX;
            Stride = 5;
        }
        for (INT i = 0; i < Glyphs; i++) {
            // Each record is checked under its own code, First + i, so the warning names the exact
            // glyph.
            const FString Why = CheckGlyph(First + i, Records + (size_t)i * Stride);
            if (!Why.IsEmpty()) return Refuse(Why);
        }
    }
    // The file is closed before the texture lookup, which may load packages.
    File.reset();

    UTexture* Tex = nullptr;
    if (TextureName && *TextureName) {
        // An object already in memory is used first; loading is tried only when none is found.
        Tex = (UTexture*)UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, TextureName);
        // A missing texture is no failure: the glyphs still measure.
        if (!Tex) Tex = (UTexture*)UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, TextureName, nullptr, LOAD_NoWarn);
    }
    if (Tex) {
        // Every present glyph is cut from the page: it must lie inside it.
        for (INT r = 0; r < Count; r++) {
            // ZCharSetEX derives from ZCharSet, so either array element can be read through the
            // base reference. Only First and Count are taken from it.
            const ZCharSet& R = Kind == 0 ? (const ZCharSet&)NewRanges[r] : (const ZCharSet&)NewRangesEX[r];
            const INT* Records = Kind == 0 ? NewRanges[r].Records : NewRangesEX[r].RecordsEX;
            const INT Stride = Kind == 0 ? 4 : 5;
            for (INT i = 0; i < R.Count; i++) {
                const INT* G = Records + (size_t)i * Stride;
                if (G[1] <= 0 || G[3] <= 0) continue;
                // 64-bit sums so u + width cannot overflow. Example: a page 256 wide with u 250
                // and width 8 reaches 258 and is refused.
                if ((SQWORD)G[0] + G[2] > Tex->USize || (SQWORD)G[1] + G[3] > Tex->VSize)
                    return Refuse(FString::Printf(TEXT("glyph U+%04X (%d,%d %dx%d) reaches past its %dx%d page %s"),
                                                  R.First + i, G[0], G[1], G[2], G[3], Tex->USize, Tex->VSize,
                                                  TextureName));
            }
        }
    }

    // The file is good: it replaces whatever the font held.
    UnloadFontFile();
    // Assigned only after UnloadFontFile has freed the old ranges and dropped the old texture.
    RangeKind = Kind;
    HeaderValue1 = Header[0];
    HeaderValue2 = Header[1];
    RangeCount = Count;
    Ranges = NewRanges.release();
    RangesEX = NewRangesEX.release();
    // Called again now that the new ranges are in place; UnloadFontFile called it before freeing
    // the old ones.
    NoteGlyphsChanged();
    if (Tex) {
        // The flag is set while this font holds the texture and cleared by UnloadFontFile.
        Tex->SetFlags(RF_Native);
        FontTexture = Tex;
    }
    return 0;
    unguard;
}

// The texture may be null: a font without one still measures its glyphs.
UTexture* ZQ5Font::GetFontTexture() { return FontTexture; }

const INT* ZQ5Font::FindGlyph(INT Code) {
    // Only the low 16 bits are looked up, matching the 16-bit range limit. Example: 0x10041 looks
    // up 0x41.
    const INT C = Code & 0xFFFF;
    if (RangeKind == 0) {
        // Ranges are searched in file order. The first range that holds the code with a present
        // glyph wins, so an absent glyph in one range lets a later range supply that code.
        for (INT r = 0; Ranges && r < RangeCount; r++) {
            const ZCharSet& R = Ranges[r];
            if (!R.Records || !R.Holds(C)) continue;
            const INT* G = R.Record(C);
            if (G[1] > 0 && G[3] > 0) return G;
        }
    } else {
        for (INT r = 0; RangesEX && r < RangeCount; r++) {
            const ZCharSetEX& R = RangesEX[r];
            if (!R.RecordsEX || !R.Holds(C)) continue;
            const INT* G = R.RecordEX(C);
            if (G[1] > 0 && G[3] > 0) return G;
        }
    }
    return nullptr;
}

DWORD ZQ5Font::GetVariantMask(INT Code) {
    // Plain fonts have no masks.
    if (RangeKind != 1) return 0;
    const INT C = Code & 0xFFFF;
    for (INT r = 0; RangesEX && r < RangeCount; r++) {
        const ZCharSetEX& R = RangesEX[r];
        if (!R.RecordsEX || !R.Holds(C)) continue;
        const INT* G = R.RecordEX(C);
        // The mask is the record's fifth value, taken from the same range FindGlyph would choose.
        if (G[1] > 0 && G[3] > 0) return (DWORD)G[4];
    }
    return 0;
}

INT ZQ5Font::GetVariantValue(INT Code, DWORD Bit) {
    if (RangeKind != 1 || !Bit) return 0;
    const INT C = Code & 0xFFFF;
    // High ends at the highest set bit of Bit, and at 0 when Bit is 1. Example: Bit 0x0A gives
    // High 3, so the value returned is VariantTable[3].
    INT High = 31;
    while (High > 0 && !(Bit & (1u << High))) High--;
    for (INT r = 0; RangesEX && r < RangeCount; r++) {
        const ZCharSetEX& R = RangesEX[r];
        if (!R.RecordsEX || !R.Holds(C)) continue;
        // The first range holding the code whose mask shares a bit with Bit supplies the value
        // from its own table.
        if (Bit & (DWORD)R.RecordEX(C)[4]) return R.VariantTable[High];
    }
    return 0;
}

void ZQ5Font::UnloadFontFile() {
    // Notified before anything is freed.
    NoteGlyphsChanged();
    // Records are freed explicitly here. delete[] below then runs the destructors, which call Free
    // or FreeEX again on null pointers and do nothing.
    for (INT r = 0; Ranges && r < RangeCount; r++) Ranges[r].Free();
    for (INT r = 0; RangesEX && r < RangeCount; r++) RangesEX[r].FreeEX();
    RangeCount = 0;
    HeaderValue1 = 0;
    HeaderValue2 = 0;
    delete[] Ranges;
    delete[] RangesEX;
    Ranges = nullptr;
    RangesEX = nullptr;
    // The texture object itself is not destroyed; only this font's flag and reference are dropped.
    if (FontTexture) {
        FontTexture->ClearFlags(RF_Native);
        FontTexture = nullptr;
    }
}

// The material is shared across all fonts and repointed at this font's texture on each call. The
// returned material shows this font only until any font next asks with the same selector.
UMaterial* ZQ5Font::GetFontMaterial(INT Selector) {
    if (!FontTexture) return nullptr;
    // Selector 1 uses slot 1. Every other value, including 0 and negatives, uses slot 0.
    UFinalBlend*& Shared = GFontMaterials[Selector == 1 ? 1 : 0];
    // The shared material lives as long as the engine keeps its temporary objects.
    if (!Shared || !GGlobalTempObjects.ContainsItem(Shared)) {
        Shared = ConstructObject<UFinalBlend>();
        GGlobalTempObjects.AddItem(Shared);
    }
    // All settings are rewritten on every call, so the caller always gets this configuration
    // whatever was set before.
    Shared->Material = FontTexture;
    Shared->FrameBufferBlending = FB_AlphaBlend;
    Shared->Flags = FBF_TwoSided | FBF_ZWrite | FBF_ZTest | FBF_AlphaTest;
    Shared->AlphaRef = 0;
    return Shared;
}

INT ZQ5Font::HasFontTexture() { return FontTexture ? 1 : 0; }
