// Arithmetic on numbers from outside the module (ZOutsideNumbers.h).
#include "ZOutsideNumbers.h"

#include <cmath>
#include <limits>

namespace {

// 128 bits hold the product of any 64-bit number and any 32-bit width, and the difference of
// any two 64-bit numbers.
typedef __int128 FWide;

constexpr INT IntMax = std::numeric_limits<INT>::max();
constexpr INT IntMin = std::numeric_limits<INT>::min();

// Clamps in 128 bits and narrows only when the value is already in range, so the cast cannot wrap;
// for example, 3000000000 held to the INT range gives IntMax.
INT OutsideHeld(FWide Value, INT Lo, INT Hi) { return Value < Lo ? Lo : Value > Hi ? Hi : (INT)Value; }

INT OutsideFill(FWide Part, FWide Whole, INT Width, INT Limit) {
    if (Part <= 0 || Whole <= 0 || Width <= 0 || Limit <= 0) return 0;
    // Example: Part 50, Whole 200, Width 100 gives 5000 / 200 = 25; Part 300 gives 150, held to a
    // Limit of 100.
    return OutsideHeld(Part * Width / Whole, 0, Limit);
}

}  // namespace

INT ZGaugeFill(SQWORD Value, SQWORD Max, INT Width, INT Limit) { return OutsideFill(Value, Max, Width, Limit); }

INT ZGaugeSpanFill(SQWORD Value, SQWORD Start, SQWORD End, INT Width, INT Limit) {
    // The differences are taken in 128 bits, so Start and End at opposite 64-bit extremes do not
    // overflow.
    return OutsideFill((FWide)Value - Start, (FWide)End - Start, Width, Limit);
}

DOUBLE ZGaugePercent(SQWORD Value, SQWORD Start, SQWORD End) {
    const FWide Span = (FWide)End - Start;
    if (Span <= 0) return 0.0;
    // Example: Value 150, Start 100, End 200 gives 50.0; past 2^53 the double conversion may
    // round.
    return (DOUBLE)((FWide)Value - Start) * 100.0 / (DOUBLE)Span;
}

INT ZAddCount(INT Sum, SQWORD Add) { return OutsideHeld((FWide)Sum + Add, IntMin, IntMax); }

SQWORD ZAddCount64(SQWORD Sum, SQWORD Add) {
    const FWide Wide = (FWide)Sum + Add;
    if (Wide > std::numeric_limits<SQWORD>::max()) return std::numeric_limits<SQWORD>::max();
    if (Wide < std::numeric_limits<SQWORD>::min()) return std::numeric_limits<SQWORD>::min();
    return (SQWORD)Wide;
}

INT ZHoldToInt(SQWORD Value) { return OutsideHeld(Value, IntMin, IntMax); }

INT ZFloatToInt(DOUBLE Value) {
    if (std::isnan(Value)) return 0;
    if (Value >= (DOUBLE)IntMax) return IntMax;
    if (Value <= (DOUBLE)IntMin) return IntMin;
    return (INT)Value;
}

INT ZMapCoord(INT World, INT Origin, FLOAT Scale) {
    // The difference is taken in 64 bits, so INT extremes cannot overflow before the conversion to
    // float.
    const FLOAT Map = (FLOAT)((SQWORD)World - Origin) * Scale;
    if (std::isnan(Map)) return 0;
    if (Map >= (FLOAT)ZMAP_COORD_LIMIT) return ZMAP_COORD_LIMIT;
    if (Map <= (FLOAT)-ZMAP_COORD_LIMIT) return -ZMAP_COORD_LIMIT;
    return (INT)Map;
}
