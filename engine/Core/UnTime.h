// Time: one clock behind appSecondsQPC, appSeconds and appSystemTime. Tests set it; while
// a test clock is set, the wall time advances with it.
#pragma once

#include "CoreTypes.h"

struct FSystemTime {
    INT Year = 2001;
    INT Month = 1;      // 1..12
    INT DayOfWeek = 1;  // 0 Sunday .. 6 Saturday (worked out from the date when set)
    INT Day = 1;        // 1..31
    INT Hour = 0;
    INT Minute = 0;
    INT Second = 0;
    INT Milliseconds = 0;
};

// Seconds from an arbitrary start, monotonic.
CORE_API DOUBLE appSecondsQPC();
CORE_API DOUBLE appSeconds();
// Local wall time.
CORE_API void appSystemTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec, INT& MSec);
CORE_API FSystemTime appGetSystemTime();

// Fixes the clock at Seconds; the wall time is Wall (its day of the week is worked out
// from the date) or, when null, 2001-01-01 00:00:00.000.
CORE_API void appSetTestClock(DOUBLE Seconds, const FSystemTime* Wall);
// Moves the test clock (and its wall time) on; sets a test clock at 0 first when none is set.
CORE_API void appAdvanceTestClock(DOUBLE Seconds);
CORE_API void appUseRealClock();
CORE_API UBOOL appIsTestClock();

// A time value as the server sends it (seconds since 1970-01-01 00:00 UTC; negative values
// count back from it) split into its calendar parts, in UTC so that every client shows the
// server's date the same way.
CORE_API void appConvertIntToTime(INT Value, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Min);
