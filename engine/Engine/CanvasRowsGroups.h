// Inside the pixel canvas's row operations (CanvasRows.cpp): the group code, written once for
// every group width. A traits type gives the vector type V, the group size N (pixels) and the
// lane operations, LoadPart / StorePart for the first 1 to N - 1 pixels of a group (the
// places left over load as clear pixels and are not stored); the pixels of a group are
// widened to 16 bits a channel (B, G, R, A lanes).
// Everything here is local to the file that includes it, and it calls no shared inline code,
// so nothing built for AVX2 can stand in for the plain build of the same function.
#pragma once

#include <cstring>

#include "FColor.h"

namespace {

template <class T> struct TRowGroups {
    using V = typename T::V;
    enum { N = T::N };

    // (X + 127) / 255 in every lane.
    static inline V Div255(V X) {
        X = T::Add(X, T::Set1(128));
        return T::Shr8(T::Add(X, T::Shr8(X)));
    }
    // Widened source pixels over widened destination pixels.
    static inline V BlendWide(V S, V D) {
        const V AlphaLanes = T::Set16(0, 0, 0, -1);
        const V A = T::BroadcastAlpha(S);
        const V Inv = T::Sub(T::Set1(255), A);
        // The alpha lane takes no source product: D.A = A + D.A * (255 - A) / 255.
        const V SA = T::Mul(T::AndNot(AlphaLanes, S), A);
        return T::Add(Div255(T::Add(SA, T::Mul(D, Inv))), T::And(A, AlphaLanes));
    }
    // One group: the source, modulated by M16 when bModulate, over the destination.
    static inline V Group(V S, V D, V M16, bool bModulate, bool bOpaqueTint) {
        const bool bOpaque = T::AllAlpha(S, (int)0xFF000000u);
        if (!bModulate) {
            if (bOpaque) return S;
            return T::Pack(BlendWide(T::Lo(S), T::Lo(D)), BlendWide(T::Hi(S), T::Hi(D)));
        }
        const V SL = Div255(T::Mul(T::Lo(S), M16)), SH = Div255(T::Mul(T::Hi(S), M16));
        if (bOpaqueTint && bOpaque) return T::Pack(SL, SH);
        return T::Pack(BlendWide(SL, T::Lo(D)), BlendWide(SH, T::Hi(D)));
    }

    // Src[i] (modulated by M when bModulate) over Dest[i].
    static void Blend(FColor* Dest, const FColor* Src, INT Count, FColor M, bool bModulate) {
        const bool bOpaqueTint = M.A == 255;
        const V M16 = T::Set16(M.B, M.G, M.R, M.A);
        INT i = 0;
        for (; i + N <= Count; i += N) {
            const V S = T::Load(Src + i);
            if (T::AllAlpha(S, 0)) continue;  // clear texels stay clear under any tint
            T::Store(Dest + i, Group(S, T::Load(Dest + i), M16, bModulate, bOpaqueTint));
        }
        if (i < Count) {
            // The rest as a group of its own, clear texels in the places left over.
            const INT Rest = Count - i;
            const V S = T::LoadPart(Src + i, Rest);
            if (!T::AllAlpha(S, 0))
                T::StorePart(Dest + i, Group(S, T::LoadPart(Dest + i, Rest), M16, bModulate, bOpaqueTint), Rest);
        }
    }

    static void BlendRect(FColor* Dest, INT DestPitch, const FColor* Src, INT SrcPitch, INT Width, INT Height,
                          FColor M, bool bModulate) {
        for (INT y = 0; y < Height; y++)
            Blend(Dest + (size_t)y * DestPitch, Src + (size_t)y * SrcPitch, Width, M, bModulate);
    }

    // C (translucent) over Count pixels.
    static void Solid(FColor* Dest, INT Count, FColor C) {
        DWORD Bits;
        std::memcpy(&Bits, &C, sizeof(Bits));
        const V S = T::Lo(T::Splat32((int)Bits));
        auto Two = [&](V D) { return T::Pack(BlendWide(S, T::Lo(D)), BlendWide(S, T::Hi(D))); };
        INT i = 0;
        for (; i + N <= Count; i += N) T::Store(Dest + i, Two(T::Load(Dest + i)));
        if (i < Count) T::StorePart(Dest + i, Two(T::LoadPart(Dest + i, Count - i)), Count - i);
    }
};

}  // namespace

// The eight-pixel groups (CanvasRowsWide.cpp, built for AVX2; called only where the processor
// has it).
void CanvasRowsBlendWide(FColor* Dest, const FColor* Src, INT Count, FColor M, bool bModulate);
void CanvasRowsBlendRectWide(FColor* Dest, INT DestPitch, const FColor* Src, INT SrcPitch, INT Width, INT Height,
                             FColor M, bool bModulate);
void CanvasRowsSolidWide(FColor* Dest, INT Count, FColor C);
