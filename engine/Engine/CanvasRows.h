// Row operations of the pixel canvas: a run of source pixels laid over a run of destination
// pixels. Each gives exactly what the canvas's per-pixel rule gives:
//   modulate  S = (T * M + 127) / 255, channel by channel (skipped for opaque white)
//   blend     D = (S * A + D * (255 - A) + 127) / 255 for B, G, R
//             D.A = A + (D.A * (255 - A) + 127) / 255
// so an opaque source pixel replaces the destination and a clear one leaves it. A group of
// pixels that are all opaque is copied and one that is all clear is skipped; the others are
// blended a group at a time.
#pragma once

#include "FColor.h"

namespace CanvasRows {

// Src[i] over Dest[i], i < Count.
void Blend(FColor* Dest, const FColor* Src, INT Count);
// Src[i] modulated by M, over Dest[i].
void BlendModulated(FColor* Dest, const FColor* Src, INT Count, FColor M);
// The same for a rectangle of Width x Height pixels, rows Pitch pixels apart in each.
void BlendModulatedRect(FColor* Dest, INT DestPitch, const FColor* Src, INT SrcPitch, INT Width, INT Height, FColor M);
// C over each of Count pixels.
void BlendSolid(FColor* Dest, INT Count, FColor C);
// Count pixels set to C as it is (no blending): a whole surface cleared, an opaque fill.
void Fill(FColor* Dest, INT Count, FColor C);
// Whether groups of eight pixels are used where the processor has them (the default), or
// groups of four everywhere (tests compare both); returns the previous choice.
ENGINE_API UBOOL UseWideGroups(UBOOL bWide);

// The rule for one pixel.
inline void BlendPixel(FColor& D, FColor S) {
    const INT A = S.A, Inv = 255 - A;
    D.R = (BYTE)((S.R * A + D.R * Inv + 127) / 255);
    D.G = (BYTE)((S.G * A + D.G * Inv + 127) / 255);
    D.B = (BYTE)((S.B * A + D.B * Inv + 127) / 255);
    D.A = (BYTE)(A + (D.A * Inv + 127) / 255);
}
inline FColor Modulate(FColor T, FColor M) {
    auto Mul = [](INT A, INT B) { return (BYTE)((A * B + 127) / 255); };
    return FColor(Mul(T.R, M.R), Mul(T.G, M.G), Mul(T.B, M.B), Mul(T.A, M.A));
}

}  // namespace CanvasRows
