// Row operations of the pixel canvas (see CanvasRows.h). On x86-64 the pixels go in groups,
// each channel widened to 16 bits: eight at a time where the processor has AVX2
// (CanvasRowsWide.cpp), else four (SSE2, which every x86-64 processor has). The last pixels
// of a row go through the same group code from a small buffer, so narrow rows (glyphs) cost
// no more per pixel than wide ones. On other processors the per-pixel rule runs.
//
// Dividing by 255 with rounding, (X + 127) / 255, is ((X + 128) + ((X + 128) >> 8)) >> 8 for
// every X up to 65407; a product of two channels is below 65026, and a blend's two products
// add up to at most 255 * 255, so every lane stays inside 16 bits.
#include "CanvasRows.h"

#include <cstring>
#include <type_traits>

#if defined(__x86_64__)
#define CANVAS_ROWS_GROUPS 1
#include <emmintrin.h>

#include "CanvasRowsGroups.h"
#endif

namespace CanvasRows {

namespace {

const FColor OpaqueWhite(255, 255, 255, 255);

#if CANVAS_ROWS_GROUPS

struct FSSE2 {
    using V = __m128i;
    enum { N = 4 };
    static V Load(const FColor* P) { return _mm_loadu_si128((const V*)P); }
    static void Store(FColor* P, V X) { _mm_storeu_si128((V*)P, X); }
    static V LoadPart(const FColor* P, INT Count) {
        DWORD Part[N] = {};
        std::memcpy(Part, P, sizeof(FColor) * (size_t)Count);
        return _mm_loadu_si128((const V*)Part);
    }
    static void StorePart(FColor* P, V X, INT Count) {
        DWORD Part[N];
        _mm_storeu_si128((V*)Part, X);
        std::memcpy(P, Part, sizeof(FColor) * (size_t)Count);
    }
    static V Zero() { return _mm_setzero_si128(); }
    static V Set16(short B, short G, short R, short A) { return _mm_set_epi16(A, R, G, B, A, R, G, B); }
    static V Splat32(int X) { return _mm_set1_epi32(X); }
    static V Lo(V X) { return _mm_unpacklo_epi8(X, Zero()); }
    static V Hi(V X) { return _mm_unpackhi_epi8(X, Zero()); }
    static V Pack(V L, V H) { return _mm_packus_epi16(L, H); }
    static V Add(V A, V B) { return _mm_add_epi16(A, B); }
    static V Sub(V A, V B) { return _mm_sub_epi16(A, B); }
    static V Mul(V A, V B) { return _mm_mullo_epi16(A, B); }
    static V And(V A, V B) { return _mm_and_si128(A, B); }
    static V AndNot(V A, V B) { return _mm_andnot_si128(A, B); }
    static V Shr8(V X) { return _mm_srli_epi16(X, 8); }
    static V Set1(short X) { return _mm_set1_epi16(X); }
    static V BroadcastAlpha(V X) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(X, 0xFF), 0xFF); }
    static bool AllAlpha(V X, int Want) {
        const V AM = Splat32((int)0xFF000000u);
        return _mm_movemask_epi8(_mm_cmpeq_epi32(And(X, AM), Splat32(Want))) == 0xFFFF;
    }
};

UBOOL HasWideGroups() { return __builtin_cpu_supports("avx2"); }
UBOOL GUseWide = HasWideGroups();

#else

// The rule pixel by pixel.
void BlendEach(FColor* Dest, const FColor* Src, INT Count, FColor M, bool bModulate) {
    for (INT i = 0; i < Count; i++) {
        if (!Src[i].A) continue;
        const FColor S = bModulate ? Modulate(Src[i], M) : Src[i];
        if (S.A == 255) Dest[i] = S;
        else if (S.A) BlendPixel(Dest[i], S);
    }
}

#endif

}  // namespace

void Blend(FColor* Dest, const FColor* Src, INT Count) { BlendModulated(Dest, Src, Count, OpaqueWhite); }

void BlendModulated(FColor* Dest, const FColor* Src, INT Count, FColor M) {
    if (M.A == 0 || Count <= 0) return;
    const bool bModulate = M != OpaqueWhite;
#if CANVAS_ROWS_GROUPS
    if (GUseWide) CanvasRowsBlendWide(Dest, Src, Count, M, bModulate);
    else TRowGroups<FSSE2>::Blend(Dest, Src, Count, M, bModulate);
#else
    BlendEach(Dest, Src, Count, M, bModulate);
#endif
}

void BlendModulatedRect(FColor* Dest, INT DestPitch, const FColor* Src, INT SrcPitch, INT Width, INT Height, FColor M) {
    if (M.A == 0 || Width <= 0 || Height <= 0) return;
    const bool bModulate = M != OpaqueWhite;
#if CANVAS_ROWS_GROUPS
    if (GUseWide) CanvasRowsBlendRectWide(Dest, DestPitch, Src, SrcPitch, Width, Height, M, bModulate);
    else TRowGroups<FSSE2>::BlendRect(Dest, DestPitch, Src, SrcPitch, Width, Height, M, bModulate);
#else
    for (INT y = 0; y < Height; y++)
        BlendEach(Dest + (size_t)y * DestPitch, Src + (size_t)y * SrcPitch, Width, M, bModulate);
#endif
}

static_assert(std::is_trivially_copyable_v<FColor>, "pixels are copied as bytes");

void Fill(FColor* Dest, INT Count, FColor C) {
    if (Count <= 0) return;
    // A few pixels one by one, then the filled part copied onto what follows, doubling: the
    // copies run at the memory's speed (a frame clears and fills whole surfaces).
    const INT First = Min(Count, 16);
    for (INT i = 0; i < First; i++) Dest[i] = C;
    for (INT Done = First; Done < Count;) {
        const INT Chunk = Min(Done, Count - Done);
        std::memcpy(Dest + Done, Dest, (size_t)Chunk * sizeof(FColor));
        Done += Chunk;
    }
}

void BlendSolid(FColor* Dest, INT Count, FColor C) {
    if (C.A == 0 || Count <= 0) return;
    if (C.A == 255) {
        Fill(Dest, Count, C);
        return;
    }
#if CANVAS_ROWS_GROUPS
    if (GUseWide) CanvasRowsSolidWide(Dest, Count, C);
    else TRowGroups<FSSE2>::Solid(Dest, Count, C);
#else
    for (INT i = 0; i < Count; i++) BlendPixel(Dest[i], C);
#endif
}

UBOOL UseWideGroups(UBOOL bWide) {
#if CANVAS_ROWS_GROUPS
    const UBOOL bWas = GUseWide;
    GUseWide = bWide && HasWideGroups();
    return bWas;
#else
    (void)bWide;
    return 0;
#endif
}

}  // namespace CanvasRows
