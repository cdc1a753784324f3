// The shared arithmetic on numbers from outside: gauge fills and percentages, sums of counts
// and map coordinates, at the ends of their fields. The windows' own tests show each in use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZOutsideNumbers.h"

namespace {

// Held as SQWORD so one constant fills both the 32-bit and the 64-bit fields of the case tables;
// at 493, 2 * I32Max is then worked out in 64 bits without overflow.
constexpr SQWORD I32Max = std::numeric_limits<INT>::max(), I32Min = std::numeric_limits<INT>::min();
constexpr SQWORD I64Max = std::numeric_limits<SQWORD>::max(), I64Min = std::numeric_limits<SQWORD>::min();

// Each case names the result Limit allows: 101 of 100 over width 85 gives 8585 / 100 = 85, below a
// limit of 86, while 102 gives 8670 / 100 = 86.7, shown as 86. A result past Limit would be cut
// down to it.
TEST(FOutsideNumbersTest, GaugeFillIsValueOverMaximumHeldToTheGauge) {
    const struct {
        SQWORD Value, Max;
        INT Width, Limit, Want;
        const char* Why;
    } Cases[] = {
        {50, 100, 220, 220, 110, "half"},
        {1, 3, 220, 220, 73, "integer division truncates"},
        {100, 100, 500, 500, 500, "full"},
        {0, 100, 220, 220, 0, "empty"},
        {7, 0, 220, 220, 0, "a zero maximum draws nothing"},
        {7, -5, 220, 220, 0, "a negative maximum draws nothing"},
        {-7, 5, 220, 220, 0, "a negative value draws nothing"},
        {100000000, 100000000, 326, 326, 326, "the product passes 32 bits"},
        {1 << 30, -1, 326, 326, 0, "the most negative quotient of 32 bits"},
        {I32Min, -1, 326, 326, 0, "INT_MIN over -1"},
        {I32Max, 1, 326, 326, 326, "far past the maximum: full"},
        {I64Max, I64Max, 206, 206, 206, "64-bit values"},
        {I64Max - 1, I64Max, 206, 206, 205, "just short of a 64-bit maximum"},
        {I64Max, 1, I32Max, I32Max, I32Max, "a 64-bit value times a 32-bit width"},
        {101, 100, 85, 86, 85, "just over its maximum still fits the gauge"},
        {102, 100, 85, 86, 86, "over full shows when the limit lets it"},
        {5, 10, 0, 0, 0, "no width"},
        {5, 10, -40, 40, 0, "a negative width"},
    };
    // The case's Why is printed on failure, so a broken row names itself.
    for (const auto& C : Cases) EXPECT_EQ(ZGaugeFill(C.Value, C.Max, C.Width, C.Limit), C.Want) << C.Why;
}

// For 150 in 100..200 over 206 pixels the fill is 50 * 206 / 100 = 103 and the percentage 50.0,
// even when End - Start would overflow 64 bits.
TEST(FOutsideNumbersTest, SpanFillAndPercentKeepTheirSpanWhole) {
    const struct {
        SQWORD Value, Start, End;
        INT Want;
        DOUBLE Percent;
        const char* Why;
    } Cases[] = {
        {150, 100, 200, 103, 50.0, "half way through the span"},
        {I64Max, I64Min, I64Max, 206, 100.0, "the whole 64-bit range"},
        {0, I64Min, I64Max, 103, 50.0, "the middle of the 64-bit range"},
        {I64Min, I64Min, I64Max, 0, 0.0, "its start"},
        {I64Min, 0, I64Max, 0, -100.0, "far before the span: empty, the text as it is"},
        {I64Max, I64Min, I64Min, 0, 0.0, "an empty span"},
        {5, 10, 0, 0, 0.0, "a reversed span"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ZGaugeSpanFill(C.Value, C.Start, C.End, 206, 206), C.Want) << C.Why;
        // The percentage is not held to the span: a value far before it reads -100.0 while its
        // fill stays 0.
        EXPECT_NEAR(ZGaugePercent(C.Value, C.Start, C.End), C.Percent, 1e-9) << C.Why;
    }
    EXPECT_EQ(ZGaugePercent(7, 0), 0.0);  // a zero maximum has no percentage
}

// Sums stop at the ends of their field rather than wrapping: 2100000000 + 100000000 = 2200000000
// would pass INT's maximum, so the sum reads I32Max.
TEST(FOutsideNumbersTest, SumsAreHeldToTheirField) {
    // The cast gives an INT for the 32-bit sum.
    EXPECT_EQ(ZAddCount((INT)I32Max, I32Max), I32Max);
    EXPECT_EQ(ZAddCount(2100000000, 100000000), I32Max);
    EXPECT_EQ(ZAddCount((INT)I32Min, -1), I32Min);
    EXPECT_EQ(ZAddCount(5, -7), -2);
    EXPECT_EQ(ZAddCount64(I32Max, I32Max), 2 * I32Max);
    EXPECT_EQ(ZAddCount64(I64Max, 1), I64Max);
    EXPECT_EQ(ZAddCount64(I64Min, -1), I64Min);
    EXPECT_EQ(ZHoldToInt(I64Max), I32Max);
    EXPECT_EQ(ZHoldToInt(I64Min), I32Min);
}

// Here the difference World - Origin is scaled, so (1000 - 200) * 0.5 = 400; differences past 32
// bits and an infinite scale are held to ±ZMAP_COORD_LIMIT, and a scale that is not a number gives
// 0.
TEST(FOutsideNumbersTest, MapCoordinatesAndPixelsStayInRange) {
    const struct {
        INT World, Origin;
        FLOAT Scale;
        INT Want;
        const char* Why;
    } Cases[] = {
        {1000, 200, 0.5f, 400, "an ordinary position"},
        {(INT)I32Max, (INT)I32Min, 1.f, ZMAP_COORD_LIMIT, "the difference passes 32 bits"},
        {(INT)I32Min, (INT)I32Max, 1.f, -ZMAP_COORD_LIMIT, "and the other way"},
        {10, 0, std::numeric_limits<FLOAT>::infinity(), ZMAP_COORD_LIMIT, "an infinite scale"},
        {10, 0, std::nanf(""), 0, "a scale that is not a number"},
    };
    for (const auto& C : Cases) EXPECT_EQ(ZMapCoord(C.World, C.Origin, C.Scale), C.Want) << C.Why;
    EXPECT_EQ(ZFloatToInt(1e30), I32Max);
    EXPECT_EQ(ZFloatToInt(-1e30), I32Min);
    EXPECT_EQ(ZFloatToInt(std::nan("")), 0);
    // The conversion truncates toward zero, so -2.75 gives -2, not -3.
    EXPECT_EQ(ZFloatToInt(-2.75), -2);
}

}  // namespace
