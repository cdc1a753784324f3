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
// Seconds of the real monotonic clock, whatever a test clock says: for measuring work.
CORE_API DOUBLE appRealSeconds();

// Real time spent since the process started in two kinds of loading work, for start-up
// reports: textures found, read and decoded (their file look-ups included), and file names
// resolved against the folders (every file operation resolves its name first).
struct FLoadTimes {
    DOUBLE TextureSeconds = 0.0;
    DOUBLE FileLookupSeconds = 0.0;
};
CORE_API FLoadTimes& GLoadTimes();

// Adds the real time of its scope to one of the sums above; an inner timer of the same sum
// (a look-up inside a look-up) adds nothing of its own.
class CORE_API FScopedLoadTimer {
public:
    explicit FScopedLoadTimer(DOUBLE& InSum, INT& InDepth) : Sum(InSum), Depth(InDepth) {
        if (Depth++ == 0) Start = appRealSeconds();
    }
    ~FScopedLoadTimer() {
        if (--Depth == 0) Sum += appRealSeconds() - Start;
    }
    FScopedLoadTimer(const FScopedLoadTimer&) = delete;
    FScopedLoadTimer& operator=(const FScopedLoadTimer&) = delete;

private:
    DOUBLE& Sum;
    INT& Depth;
    DOUBLE Start = 0.0;
};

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
