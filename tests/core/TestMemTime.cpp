/*
 * Checks the allocator's count of outstanding blocks through malloc, realloc and free, and the
 * test clock that drives both the seconds counters and the wall-clock time. The clock tests run
 * under FVelpaneTest, which starts the test clock at zero seconds. appSetTestClock sets both
 * clocks, appAdvanceTestClock moves them together, and appUseRealClock switches back to the
 * system.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "UnMem.h"
#include "UnTime.h"

namespace {

TEST(MallocTest, CountsOutstandingBlocks) {
    INT Before = GMalloc->GetOutstandingAllocations();
    void* A = GMalloc->Malloc(16, TEXT("new"));
    void* B = appMalloc(0);
    ASSERT_NE(A, nullptr);
    ASSERT_NE(B, nullptr);
    EXPECT_NE(A, B);
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before + 2);
    // Growing the block may move it, but one block replaces another, so the count stays at Before
    // + 2.
    A = appRealloc(A, 4096);
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before + 2);
    // A size of zero frees B and returns null, and a null pointer makes realloc allocate. With A
    // and C freed and the free of null doing nothing, the count ends back at Before.
    EXPECT_EQ(appRealloc(B, 0), nullptr);  // frees
    void* C = appRealloc(nullptr, 8);      // allocates
    appMemzero(C, 8);
    EXPECT_EQ(((BYTE*)C)[7], 0);
    appFree(A);
    appFree(C);
    appFree(nullptr);
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before);
}

using ClockTest = FVelpaneTest;

// 23:59:59.500 plus 0.75 s gives 00:00:00.250 on the next day. Because 2024 is a leap year, that
// day is the 29th and not March 1. The DayOfWeek of 5 given here is ignored, and 4 is computed
// from the date.
TEST_F(ClockTest, TestClockDrivesSecondsAndWallTime) {
    FSystemTime Wall;
    Wall.Year = 2024;
    Wall.Month = 2;
    Wall.Day = 28;
    Wall.Hour = 23;
    Wall.Minute = 59;
    Wall.Second = 59;
    Wall.Milliseconds = 500;
    Wall.DayOfWeek = 5;  // wrong on purpose: worked out from the date
    appSetTestClock(100.0, &Wall);
    EXPECT_DOUBLE_EQ(appSecondsQPC(), 100.0);
    EXPECT_DOUBLE_EQ(appSeconds(), 100.0);

    appAdvanceTestClock(0.75);  // across midnight into a leap day
    EXPECT_DOUBLE_EQ(appSecondsQPC(), 100.75);
    INT Y, Mo, Dow, D, H, Mi, S, Ms;
    appSystemTime(Y, Mo, Dow, D, H, Mi, S, Ms);
    EXPECT_EQ(Y, 2024);
    EXPECT_EQ(Mo, 2);
    EXPECT_EQ(D, 29);
    EXPECT_EQ(Dow, 4);  // Thursday
    EXPECT_EQ(H, 0);
    EXPECT_EQ(Mi, 0);
    EXPECT_EQ(S, 0);
    EXPECT_EQ(Ms, 250);

    // A further day and an hour move 00:00:00.250 on the 29th to 01:00:00.250 on March 1, and the
    // weekday moves from 4 to 5.
    appAdvanceTestClock(86400.0 + 3600.0);
    FSystemTime T = appGetSystemTime();
    EXPECT_EQ(T.Month, 3);
    EXPECT_EQ(T.Day, 1);
    EXPECT_EQ(T.Hour, 1);
    EXPECT_EQ(T.DayOfWeek, 5);
}

// No clock is set here, so the fixture's reset shows: seconds read 0.0 and the year reads 2001.
// After the switch, only non-decreasing readings and a present-day year can be checked.
TEST_F(ClockTest, FixtureStartsAtZeroAndRealClockMoves) {
    EXPECT_DOUBLE_EQ(appSecondsQPC(), 0.0);
    FSystemTime T = appGetSystemTime();
    EXPECT_EQ(T.Year, 2001);
    EXPECT_EQ(T.DayOfWeek, 1);  // 2001-01-01 was a Monday
    appUseRealClock();
    EXPECT_FALSE(appIsTestClock());
    DOUBLE A = appSecondsQPC();
    EXPECT_GE(appSecondsQPC(), A);
    EXPECT_GE(appGetSystemTime().Year, 2023);
}

}  // namespace
