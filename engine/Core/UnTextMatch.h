// Whether a caller's zero-terminated text is a kept copy, for the caches that find a text
// again by its address (the layout cache of the canvas, the drawing device's measures):
// the same texts come back every frame, and comparing them is most of a hit's work.
#pragma once

#include <cstddef>
#include <cstdint>

#include "CoreTypes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// 1 when Text[0..N) equals Kept[0..N). Kept holds no terminator inside its N characters, so
// a shorter Text differs at its own terminator and is read no further than its page.
//
// Eight characters are compared at a time. A load may read past Text's terminator, but
// only inside the 16 bytes of one page (a load that would cross into the next page is done
// one character at a time instead), so it never faults; and a chunk holding the terminator
// always differs there (Kept has none), so what lies beyond it never decides the answer.
// Address checking is off here for that reason alone.
#if defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
inline UBOOL appTextStartsWithKept(const TCHAR* Text, const TCHAR* Kept, size_t N) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= N; i += 8) {
        if (((uintptr_t)(Text + i) & 4095u) > 4096u - 16u) break;
        const __m128i T = _mm_loadu_si128((const __m128i*)(Text + i));
        const __m128i K = _mm_loadu_si128((const __m128i*)(Kept + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(T, K)) != 0xFFFF) return 0;
    }
#endif
    for (; i < N; i++)
        if (Text[i] != Kept[i]) return 0;
    return 1;
}

// The same, and Text ends there: Text is exactly the kept text.
inline UBOOL appTextMatchesKept(const TCHAR* Text, const TCHAR* Kept, size_t N) {
    return appTextStartsWithKept(Text, Kept, N) && Text[N] == 0;
}
