// UCanvas::MakeBMPToDXT1: the engine's bitmap-to-texture conversion that crest uploads use.
// The stand-in reads an uncompressed bitmap (8-bit palettised, 24 or 32 bits), encodes every
// 4 x 4 block as DXT1 (the two end colours of the block's darkest and brightest texel, four
// interpolated colours, two index bits per texel) and writes a DDS file without mipmaps.
#include <cstring>
#include <vector>

#include "UnCanvas.h"
#include "UnFile.h"

namespace {

// The file header and the info header; the 8-bit palette is read right after both, at byte 54.
constexpr INT DXT1BmpFileHeader = 14;
constexpr INT DXT1BmpInfoHeader = 40;
constexpr INT DXT1DdsHeaderSize = 128;  // "DDS " and the 124-byte header
// Two 565 end colours and 32 bits of indices, two per texel.
constexpr INT DXT1BlockBytes = 8;

// Returns 0 when there is no file manager or reader, when the file is empty, or when the read sets
// an error; once created, the reader is deleted on every path.
UBOOL DXT1ReadFile(const TCHAR* Path, std::vector<BYTE>& Out) {
    FArchive* Ar = GFileManager ? GFileManager->CreateFileReader(Path) : nullptr;
    if (!Ar) return 0;
    const INT Size = Ar->TotalSize();
    UBOOL bOk = Size > 0;
    if (bOk) {
        Out.resize((size_t)Size);
        Ar->Serialize(Out.data(), Size);
        bOk = !Ar->IsError();
    }
    delete Ar;
    return bOk;
}

INT DXT1ReadLE32(const std::vector<BYTE>& B, size_t At) {
    return (INT)((DWORD)B[At] | (DWORD)B[At + 1] << 8 | (DWORD)B[At + 2] << 16 | (DWORD)B[At + 3] << 24);
}

void DXT1PutLE32(std::vector<BYTE>& B, size_t At, DWORD V) {
    B[At] = (BYTE)V, B[At + 1] = (BYTE)(V >> 8), B[At + 2] = (BYTE)(V >> 16), B[At + 3] = (BYTE)(V >> 24);
}

struct FDXT1Rgb {
    INT R = 0, G = 0, B = 0;
};

// The texels of the bitmap, top row first; false when the file is not a bitmap this reads.
bool DXT1DecodeBitmap(const std::vector<BYTE>& File, INT& W, INT& H, std::vector<FDXT1Rgb>& Texels) {
    // The 54-byte minimum covers every header field read below, the last at bytes 28 and 29.
    if (File.size() < (size_t)(DXT1BmpFileHeader + DXT1BmpInfoHeader) || File[0] != 'B' || File[1] != 'M') return false;
    W = DXT1ReadLE32(File, 18);
    const INT RawH = DXT1ReadLE32(File, 22);
    // A negative height marks rows stored top-down; otherwise the last row of the file is the top
    // of the image.
    const bool bTopDown = RawH < 0;
    H = bTopDown ? -RawH : RawH;
    const INT Bits = (INT)File[28] | (INT)File[29] << 8;
    const INT Offset = DXT1ReadLE32(File, 10);
    // Sizes must be multiples of 4 so the 4 x 4 blocks cover the image exactly.
    if (W <= 0 || H <= 0 || W > 1024 || H > 1024 || (W % 4) || (H % 4) || Offset < 0) return false;
    if (Bits != 8 && Bits != 24 && Bits != 32) return false;
    // Rows are padded to 4 bytes; with W a multiple of 4 every accepted depth is already aligned,
    // for example W = 4 at 24 bits gives 12.
    const size_t Stride = ((size_t)W * (size_t)Bits / 8 + 3) & ~(size_t)3;
    if ((size_t)Offset + Stride * (size_t)H > File.size()) return false;
    const size_t Palette = DXT1BmpFileHeader + DXT1BmpInfoHeader;
    if (Bits == 8 && Palette + 1024 > File.size()) return false;
    Texels.assign((size_t)W * H, FDXT1Rgb());
    for (INT y = 0; y < H; ++y) {
        const size_t Row = (size_t)Offset + Stride * (size_t)(bTopDown ? y : H - 1 - y);
        for (INT x = 0; x < W; ++x) {
            FDXT1Rgb& T = Texels[(size_t)y * W + x];
            const BYTE* P;
            if (Bits == 8) P = &File[Palette + 4 * (size_t)File[Row + x]];
            else P = &File[Row + (size_t)x * (Bits / 8)];
            // Bitmap bytes are in blue, green, red order; a fourth byte at 32 bits is not read.
            T.B = P[0], T.G = P[1], T.R = P[2];
        }
    }
    return true;
}

WORD DXT1To565(const FDXT1Rgb& C) { return (WORD)((C.R >> 3) << 11 | (C.G >> 2) << 5 | (C.B >> 3)); }

// Scales each field back to 0..255, so 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
FDXT1Rgb DXT1From565(WORD V) {
    FDXT1Rgb C;
    C.R = ((V >> 11) & 31) * 255 / 31;
    C.G = ((V >> 5) & 63) * 255 / 63;
    C.B = (V & 31) * 255 / 31;
    return C;
}

void DXT1EncodeBlock(const FDXT1Rgb (&Block)[16], BYTE* Out) {
    INT Lo = 0, Hi = 0;
    // Weighs green most and blue least; on ties the earlier texel is kept.
    auto Luma = [](const FDXT1Rgb& C) { return C.R * 3 + C.G * 6 + C.B; };
    for (INT i = 1; i < 16; ++i) {
        if (Luma(Block[i]) < Luma(Block[Lo])) Lo = i;
        if (Luma(Block[i]) > Luma(Block[Hi])) Hi = i;
    }
    WORD C0 = DXT1To565(Block[Hi]), C1 = DXT1To565(Block[Lo]);
    // Order matters to a DXT1 reader: C0 > C1 selects four colours, and C0 == C1 selects three
    // plus a transparent one.
    if (C0 < C1) std::swap(C0, C1);
    FDXT1Rgb Pal[4] = {DXT1From565(C0), DXT1From565(C1)};
    if (C0 > C1) {
        // Thirds between the ends: red ends of 255 and 0 give 170 and 85.
        Pal[2] = {(2 * Pal[0].R + Pal[1].R) / 3, (2 * Pal[0].G + Pal[1].G) / 3, (2 * Pal[0].B + Pal[1].B) / 3};
        Pal[3] = {(Pal[0].R + 2 * Pal[1].R) / 3, (Pal[0].G + 2 * Pal[1].G) / 3, (Pal[0].B + 2 * Pal[1].B) / 3};
    } else {  // a flat block: both ends equal, every texel takes the first
        // With the ends equal, every texel gets index 0 (the strict comparison keeps the first of
        // equal distances), which reads back as C0 in either mode.
        Pal[2] = Pal[3] = Pal[0];
    }
    DWORD Indices = 0;
    for (INT i = 0; i < 16; ++i) {
        INT Best = 0, BestDist = 0x7fffffff;
        for (INT k = 0; k < 4; ++k) {
            const INT dR = Block[i].R - Pal[k].R, dG = Block[i].G - Pal[k].G, dB = Block[i].B - Pal[k].B;
            const INT D = dR * dR + dG * dG + dB * dB;
            if (D < BestDist) BestDist = D, Best = k;
        }
        // Texel i, in the row-major order filled below, takes bits 2i and 2i+1.
        Indices |= (DWORD)Best << (2 * i);
    }
    Out[0] = (BYTE)C0, Out[1] = (BYTE)(C0 >> 8), Out[2] = (BYTE)C1, Out[3] = (BYTE)(C1 >> 8);
    Out[4] = (BYTE)Indices, Out[5] = (BYTE)(Indices >> 8), Out[6] = (BYTE)(Indices >> 16), Out[7] = (BYTE)(Indices >> 24);
}

}  // namespace

INT UCanvas::MakeBMPToDXT1(const TCHAR* BmpPath, const TCHAR* DdsPath, INT& OutSize, INT Flag1, INT Value, INT Flag2) {
    Record(TEXT("MakeBMPToDXT1"), 0, BmpPath, DdsPath, Flag1, Value, Flag2);
    // Cleared first, so every failure below returns 0 with OutSize 0.
    OutSize = 0;
    std::vector<BYTE> File;
    std::vector<FDXT1Rgb> Texels;
    INT W = 0, H = 0;
    if (!BmpPath || !DdsPath || !DXT1ReadFile(BmpPath, File) || !DXT1DecodeBitmap(File, W, H, Texels)) return 0;

    const INT BlocksX = W / 4, BlocksY = H / 4;
    // Zero-filled, so header fields not written below stay 0.
    std::vector<BYTE> Dds((size_t)DXT1DdsHeaderSize + (size_t)BlocksX * BlocksY * DXT1BlockBytes, 0);
    std::memcpy(Dds.data(), "DDS ", 4);
    DXT1PutLE32(Dds, 4, 124);                            // header size
    DXT1PutLE32(Dds, 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000);  // caps, height, width, pixel format, linear size
    DXT1PutLE32(Dds, 12, (DWORD)H);
    DXT1PutLE32(Dds, 16, (DWORD)W);
    // Bytes of block data: 64 x 64 gives 16 * 16 * 8 = 2048, in a file of 2176 bytes.
    DXT1PutLE32(Dds, 20, (DWORD)(BlocksX * BlocksY * DXT1BlockBytes));
    DXT1PutLE32(Dds, 76, 32);                            // pixel format size
    DXT1PutLE32(Dds, 80, 0x4);                           // four-character code follows
    std::memcpy(&Dds[84], "DXT1", 4);
    DXT1PutLE32(Dds, 108, 0x1000);                       // a texture
    for (INT by = 0; by < BlocksY; ++by)
        for (INT bx = 0; bx < BlocksX; ++bx) {
            FDXT1Rgb Block[16];
            // i / 4 is the row inside the block and i % 4 the column.
            for (INT i = 0; i < 16; ++i) Block[i] = Texels[(size_t)(by * 4 + i / 4) * W + bx * 4 + i % 4];
            DXT1EncodeBlock(Block, &Dds[DXT1DdsHeaderSize + (size_t)(by * BlocksX + bx) * DXT1BlockBytes]);
        }

    FArchive* Ar = GFileManager ? GFileManager->CreateFileWriter(DdsPath) : nullptr;
    if (!Ar) return 0;
    Ar->Serialize(Dds.data(), (INT)Dds.size());
    // The result of Close decides success; OutSize is set only after it succeeds.
    const UBOOL bOk = Ar->Close();
    delete Ar;
    if (!bOk) return 0;
    OutSize = (INT)Dds.size();
    return 1;
}
