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
//
// Every load of Text starts at a character known to be readable: Text[0], or one inside
// what the chunks before have already matched (no terminator there, so the character after
// it is readable too). That is why the last N % 8 characters are compared as the eight
// that end at N, overlapping the chunk before: it starts inside the matched part, and the
// Kept side lies wholly inside Kept's N characters. A text shorter than eight characters
// is one chunk of which only the first N lanes count; its Kept side may read past Kept's N
// characters, so that load obeys the same page rule, and starts at Kept[0] only when there
// is one (with no characters, Kept may point at the end of its memory).
#if defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
inline UBOOL appTextStartsWithKept(const TCHAR* Text, const TCHAR* Kept, size_t N) {
    size_t i = 0;
#if defined(__SSE2__)
    // Whether 16 bytes from P would reach into the next page.
#define TEXT_MATCH_NEAR_PAGE_END(P) (((uintptr_t)(P) & 4095u) > 4096u - 16u)
    // The lanes of the eight characters at T and K that are equal, two bits a character.
#define TEXT_MATCH_EQUAL_LANES(T, K)                                                         \
    (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128((const __m128i*)(T)),    \
                                                _mm_loadu_si128((const __m128i*)(K))))
    if (N >= 8) {
        for (; i + 8 < N; i += 8) {
            if (TEXT_MATCH_NEAR_PAGE_END(Text + i)) goto OneByOne;
            if (TEXT_MATCH_EQUAL_LANES(Text + i, Kept + i) != 0xFFFFu) return 0;
        }
        if (!TEXT_MATCH_NEAR_PAGE_END(Text + N - 8)) return TEXT_MATCH_EQUAL_LANES(Text + N - 8, Kept + N - 8) == 0xFFFFu;
    } else if (N != 0 && !TEXT_MATCH_NEAR_PAGE_END(Text) && !TEXT_MATCH_NEAR_PAGE_END(Kept)) {
        const unsigned Wanted = (1u << (2 * N)) - 1u;
        return (TEXT_MATCH_EQUAL_LANES(Text, Kept) & Wanted) == Wanted;
    }
OneByOne:
#undef TEXT_MATCH_EQUAL_LANES
#undef TEXT_MATCH_NEAR_PAGE_END
#endif
    for (; i < N; i++)
        if (Text[i] != Kept[i]) return 0;
    return 1;
}

// The same, and Text ends there: Text is exactly the kept text.
inline UBOOL appTextMatchesKept(const TCHAR* Text, const TCHAR* Kept, size_t N) {
    return appTextStartsWithKept(Text, Kept, N) && Text[N] == 0;
}
