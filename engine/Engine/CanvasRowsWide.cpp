// The pixel canvas's row groups of eight pixels (AVX2); see CanvasRows.cpp. This file alone
// is built for AVX2, and only runs where the processor has it. Unpacking and packing work
// inside each 128-bit half, so the pixels come back in their order.
#if defined(__AVX2__)
#include <immintrin.h>

#include "CanvasRowsGroups.h"

namespace {

struct FAVX2 {
    using V = __m256i;
    enum { N = 8 };
    static V Load(const FColor* P) { return _mm256_loadu_si256((const V*)P); }
    static void Store(FColor* P, V X) { _mm256_storeu_si256((V*)P, X); }
    // Lanes below Count on: the processor's masked loads and stores.
    static V PartMask(INT Count) {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(Count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static V LoadPart(const FColor* P, INT Count) { return _mm256_maskload_epi32((const int*)P, PartMask(Count)); }
    static void StorePart(FColor* P, V X, INT Count) { _mm256_maskstore_epi32((int*)P, PartMask(Count), X); }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set16(short B, short G, short R, short A) {
        return _mm256_set_epi16(A, R, G, B, A, R, G, B, A, R, G, B, A, R, G, B);
    }
    static V Splat32(int X) { return _mm256_set1_epi32(X); }
    static V Lo(V X) { return _mm256_unpacklo_epi8(X, Zero()); }
    static V Hi(V X) { return _mm256_unpackhi_epi8(X, Zero()); }
    static V Pack(V L, V H) { return _mm256_packus_epi16(L, H); }
    static V Add(V A, V B) { return _mm256_add_epi16(A, B); }
    static V Sub(V A, V B) { return _mm256_sub_epi16(A, B); }
    static V Mul(V A, V B) { return _mm256_mullo_epi16(A, B); }
    static V And(V A, V B) { return _mm256_and_si256(A, B); }
    static V AndNot(V A, V B) { return _mm256_andnot_si256(A, B); }
    static V Shr8(V X) { return _mm256_srli_epi16(X, 8); }
    static V Set1(short X) { return _mm256_set1_epi16(X); }
    static V BroadcastAlpha(V X) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(X, 0xFF), 0xFF); }
    static bool AllAlpha(V X, int Want) {
        const V AM = Splat32((int)0xFF000000u);
        return (unsigned)_mm256_movemask_epi8(_mm256_cmpeq_epi32(And(X, AM), Splat32(Want))) == 0xFFFFFFFFu;
    }
};

}  // namespace

void CanvasRowsBlendWide(FColor* Dest, const FColor* Src, INT Count, FColor M, bool bModulate) {
    TRowGroups<FAVX2>::Blend(Dest, Src, Count, M, bModulate);
}

void CanvasRowsBlendRectWide(FColor* Dest, INT DestPitch, const FColor* Src, INT SrcPitch, INT Width, INT Height,
                             FColor M, bool bModulate) {
    TRowGroups<FAVX2>::BlendRect(Dest, DestPitch, Src, SrcPitch, Width, Height, M, bModulate);
}

void CanvasRowsSolidWide(FColor* Dest, INT Count, FColor C) { TRowGroups<FAVX2>::Solid(Dest, Count, C); }
#endif
