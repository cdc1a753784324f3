// FColor: an 8-bit-per-channel colour kept in memory as B, G, R, A, the byte order of the
// engine's 32-bit BGRA surfaces. Colours travel through the interface as ARGB DWORDs
// (0xAARRGGBB); DWORD() and FColor(DWORD) convert between the two forms.
#pragma once

#include "CoreTypes.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

struct FColor {
    BYTE B = 0, G = 0, R = 0, A = 0;

    FColor() = default;
    FColor(BYTE InR, BYTE InG, BYTE InB, BYTE InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
    // From an ARGB DWORD (0xAARRGGBB).
    explicit FColor(DWORD ARGB)
        : B((BYTE)(ARGB & 0xFF)), G((BYTE)((ARGB >> 8) & 0xFF)), R((BYTE)((ARGB >> 16) & 0xFF)),
          A((BYTE)((ARGB >> 24) & 0xFF)) {}

    // To an ARGB DWORD (0xAARRGGBB).
    DWORD DWColor() const { return ((DWORD)A << 24) | ((DWORD)R << 16) | ((DWORD)G << 8) | (DWORD)B; }
    explicit operator DWORD() const { return DWColor(); }

    bool operator==(const FColor& O) const { return B == O.B && G == O.G && R == O.R && A == O.A; }
    bool operator!=(const FColor& O) const { return !(*this == O); }

    FColor WithAlpha(BYTE InA) const { FColor C = *this; C.A = InA; return C; }
};
static_assert(sizeof(FColor) == 4, "FColor is four bytes");
