// velpane-fontgen: renders a TrueType font at one pixel size into a glyph page (white
// glyphs, coverage as alpha) and writes the interface's font definition file for it.
//
//   velpane-fontgen FONT.ttf SIZE OUT.png OUT.gly [--tag v1.0|v1.1|none] [--page-width N]
//                   [--hangul FALLBACK.ttf] [--thai THAI.ttf]
//
// Definition file written ("v1.0" unless asked otherwise, little-endian):
//   "v1.0", header value 1 = line height in pixels (every glyph cell is that high),
//   header value 2 = baseline (pixels from the top of a cell), range count, then per range
//   the first code, the glyph count and {u, v, width, height} for each code (20-byte
//   records with a variant mask of 0 and an all-zero variant table for "v1.1").
// Ranges: printable ASCII 0x20-0x7E, Latin-1 0xA0-0xFF, Thai 0x0E01-0x0E5B, and with --hangul
// the compatibility jamo 0x3131-0x318E, every syllable 0xAC00-0xD7A3, CJK punctuation and kana
// 0x3000-0x30FF and the unified ideographs 0x4E00-0x9FFF (these two cut to the codes present),
// taken from the fallback font wherever the main font has no glyph. A code neither font has gets an empty
// record. With --thai the Thai range comes from that font wherever the main font has no
// glyph (the Latin fonts have none, and a Thai page would otherwise draw as blanks). Row 0 of the page stays empty: a glyph counts as present
// only with v above 0. Thai marks (no advance of their own) get a cell as wide as their
// ink, drawn over the character before.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ToolPng.h"

namespace {

struct FRange {
    int First, Last;
};
const FRange GBaseRanges[] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x0E01, 0x0E5B}};
const FRange GHangulRanges[] = {{0x3131, 0x318E}, {0xAC00, 0xD7A3}};
// With the fallback also CJK punctuation and kana, and the unified ideographs; each cut to
// the codes from the first to the last one either font has (dropped when neither has any).
const FRange GCJKRanges[] = {{0x3000, 0x30FF}, {0x4E00, 0x9FFF}};

struct FGlyphOut {
    int U = 0, V = 0, W = 0, H = 0;
};

void PutInt(std::vector<uint8_t>& Out, int32_t V) {
    for (int i = 0; i < 4; i++) Out.push_back((uint8_t)((uint32_t)V >> (8 * i)));
}

int Usage() {
    fprintf(stderr, "usage: velpane-fontgen FONT.ttf SIZE OUT.png OUT.gly [--tag v1.0|v1.1|none] [--page-width N]"
                    " [--hangul FALLBACK.ttf] [--thai THAI.ttf]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Usage();
    const char* FontPath = argv[1];
    const int Size = atoi(argv[2]);
    const std::string PngPath = argv[3], GlyPath = argv[4];
    std::string Tag = "v1.0";
    int PageWidth = 256;
    const char* FallbackPath = nullptr;
    const char* ThaiPath = nullptr;
    for (int i = 5; i < argc; i++) {
        if (!strcmp(argv[i], "--tag") && i + 1 < argc) Tag = argv[++i];
        else if (!strcmp(argv[i], "--hangul") && i + 1 < argc) FallbackPath = argv[++i];
        else if (!strcmp(argv[i], "--thai") && i + 1 < argc) ThaiPath = argv[++i];
        else if (!strcmp(argv[i], "--page-width") && i + 1 < argc) PageWidth = atoi(argv[++i]);
        else return Usage();
    }
    if (Size < 4 || Size > 128 || PageWidth < 64 || PageWidth > 4096 || (Tag != "v1.0" && Tag != "v1.1" && Tag != "none"))
        return Usage();

    FT_Library Lib;
    FT_Face Face;
    if (FT_Init_FreeType(&Lib) || FT_New_Face(Lib, FontPath, 0, &Face)) {
        fprintf(stderr, "velpane-fontgen: cannot open font %s\n", FontPath);
        return 1;
    }
    FT_Set_Pixel_Sizes(Face, 0, (FT_UInt)Size);
    FT_Face Fallback = nullptr;
    if (FallbackPath) {
        if (FT_New_Face(Lib, FallbackPath, 0, &Fallback)) {
            fprintf(stderr, "velpane-fontgen: cannot open font %s\n", FallbackPath);
            return 1;
        }
        FT_Set_Pixel_Sizes(Fallback, 0, (FT_UInt)Size);
    }
    FT_Face Thai = nullptr;
    if (ThaiPath) {
        if (FT_New_Face(Lib, ThaiPath, 0, &Thai)) {
            fprintf(stderr, "velpane-fontgen: cannot open font %s\n", ThaiPath);
            return 1;
        }
        FT_Set_Pixel_Sizes(Thai, 0, (FT_UInt)Size);
    }
    std::vector<FRange> Ranges(std::begin(GBaseRanges), std::end(GBaseRanges));
    if (Fallback) Ranges.insert(Ranges.end(), std::begin(GHangulRanges), std::end(GHangulRanges));
    if (Fallback) {
        for (const FRange& R : GCJKRanges) {
            FRange Cut{0, -1};
            for (int Code = R.First; Code <= R.Last; Code++) {
                if (!FT_Get_Char_Index(Face, (FT_ULong)Code) && !FT_Get_Char_Index(Fallback, (FT_ULong)Code)) continue;
                if (Cut.Last < Cut.First) Cut.First = Code;
                Cut.Last = Code;
            }
            if (Cut.Last >= Cut.First) Ranges.push_back(Cut);
        }
    }
    const int Ascender = (int)((Face->size->metrics.ascender + 63) >> 6);
    const int Descender = (int)((-Face->size->metrics.descender + 63) >> 6);
    const int CellH = Ascender + Descender;

    // First pass: render every glyph into its own cell image.
    struct FCell {
        int Code, W;
        std::vector<uint8_t> Alpha;  // W * CellH
    };
    std::vector<FCell> Cells;
    for (const FRange& R : Ranges) {
        for (int Code = R.First; Code <= R.Last; Code++) {
            FCell Cell{Code, 0, {}};
            FT_Face From = Face;
            FT_UInt Index = FT_Get_Char_Index(Face, (FT_ULong)Code);
            if (!Index && Thai && Code >= 0x0E01 && Code <= 0x0E5B) {
                From = Thai;
                Index = FT_Get_Char_Index(Thai, (FT_ULong)Code);
            }
            if (!Index && Fallback) {
                From = Fallback;
                Index = FT_Get_Char_Index(Fallback, (FT_ULong)Code);
            }
            if (Index && !FT_Load_Glyph(From, Index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) {
                FT_GlyphSlot G = From->glyph;
                const int Advance = (int)((G->advance.x + 32) >> 6);
                const FT_Bitmap& B = G->bitmap;
                int InkX = G->bitmap_left;
                Cell.W = Advance;
                if (Advance <= 0) {  // a mark: as wide as its ink
                    Cell.W = (int)B.width;
                    InkX = 0;
                }
                if (Cell.W > 0) {
                    Cell.Alpha.assign((size_t)Cell.W * CellH, 0);
                    const int InkY = Ascender - G->bitmap_top;
                    for (unsigned y = 0; y < B.rows; y++) {
                        for (unsigned x = 0; x < B.width; x++) {
                            const int cx = InkX + (int)x, cy = InkY + (int)y;
                            if (cx < 0 || cy < 0 || cx >= Cell.W || cy >= CellH) continue;
                            const uint8_t A = B.buffer[(int)y * B.pitch + (int)x];
                            uint8_t& D = Cell.Alpha[(size_t)cy * Cell.W + cx];
                            if (A > D) D = A;
                        }
                    }
                }
            }
            Cells.push_back(std::move(Cell));
        }
    }

    // Second pass: pack the cells in rows, one pixel apart, starting below row 0.
    std::vector<FGlyphOut> Out(Cells.size());
    int X = 0, Y = 1;
    for (size_t i = 0; i < Cells.size(); i++) {
        if (Cells[i].W <= 0) continue;
        if (X + Cells[i].W > PageWidth) {
            X = 0;
            Y += CellH + 1;
        }
        Out[i] = {X, Y, Cells[i].W, CellH};
        X += Cells[i].W + 1;
    }
    int PageHeight = 1;
    while (PageHeight < Y + CellH + 1) PageHeight *= 2;
    FToolImage Page(PageWidth, PageHeight);
    for (size_t i = 0; i < Cells.size(); i++) {
        for (int y = 0; y < CellH && Cells[i].W > 0; y++)
            for (int x = 0; x < Cells[i].W; x++) Page.Set(Out[i].U + x, Out[i].V + y, 255, 255, 255, Cells[i].Alpha[(size_t)y * Cells[i].W + x]);
    }
    if (!ToolWritePNG(PngPath, Page)) return 1;

    std::vector<uint8_t> Gly;
    if (Tag != "none") Gly.insert(Gly.end(), Tag.begin(), Tag.end());
    PutInt(Gly, CellH);
    PutInt(Gly, Ascender);
    PutInt(Gly, (int32_t)Ranges.size());
    size_t Next = 0;
    for (const FRange& R : Ranges) {
        PutInt(Gly, R.First);
        PutInt(Gly, R.Last - R.First + 1);
        if (Tag == "v1.1")
            for (int k = 0; k < 32; k++) PutInt(Gly, 0);
        for (int Code = R.First; Code <= R.Last; Code++, Next++) {
            const FGlyphOut& G = Out[Next];
            PutInt(Gly, G.U);
            PutInt(Gly, G.V);
            PutInt(Gly, G.W);
            PutInt(Gly, G.H);
            if (Tag == "v1.1") PutInt(Gly, 0);
        }
    }
    FILE* F = fopen(GlyPath.c_str(), "wb");
    if (!F || fwrite(Gly.data(), 1, Gly.size(), F) != Gly.size() || fclose(F) != 0) {
        fprintf(stderr, "velpane-fontgen: cannot write %s\n", GlyPath.c_str());
        return 1;
    }
    if (Fallback) FT_Done_Face(Fallback);
    if (Thai) FT_Done_Face(Thai);
    FT_Done_Face(Face);
    FT_Done_FreeType(Lib);
    return 0;
}
