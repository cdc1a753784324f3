/*
 * Keeps one process-wide clock state that either passes through the system clocks or, once a test
 * sets it, returns a fixed counter that moves only through appAdvanceTestClock. Under a test clock
 * the wall time is not read from the system: it is a base in milliseconds plus the counter's
 * movement since the base was taken, turned back into calendar fields by the day-count helpers
 * here. Real wall time is local time, while the test wall time and appConvertIntToTime use plain
 * calendar arithmetic with no time zone.
 */
#include "UnTime.h"

#include <time.h>

#include <cmath>

namespace {

// The state shared by every clock function below; bTest chooses between the test fields and the
// system clocks.
struct FClock {
    bool bTest = false;
    DOUBLE TestSeconds = 0.0;
    // Wall time of the test clock as milliseconds since 1970-01-01, and the clock's
    // seconds when it was set.
    SQWORD WallBaseMs = 0;
    DOUBLE WallBaseSeconds = 0.0;
};

FClock GClock;

// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
SQWORD DaysFromCivil(SQWORD Y, SQWORD M, SQWORD D) {
    // January and February count as the end of the year before, so that a leap day falls last in
    // its year.
    Y -= M <= 2;
    // Floors toward the past for negative years, so each era holds exactly 400 years, 146097 days.
    const SQWORD Era = (Y >= 0 ? Y : Y - 399) / 400;
    const SQWORD Yoe = Y - Era * 400;
    // Day of a year that starts in March: March 1 gives 0, and January 1 gives (153 * 10 + 2) / 5
    // = 306.
    const SQWORD Doy = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const SQWORD Doe = Yoe * 365 + Yoe / 4 - Yoe / 100 + Doy;
    // CivilFromDays adds this same constant back, so the two functions are inverses.
    return Era * 146097 + Doe - 719468;
}

void CivilFromDays(SQWORD Z, INT& Y, INT& M, INT& D) {
    Z += 719468;
    const SQWORD Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const SQWORD Doe = Z - Era * 146097;
    // Takes out the leap days before dividing by 365, giving a year of the era from 0 to 399.
    const SQWORD Yoe = (Doe - Doe / 1460 + Doe / 36524 - Doe / 146096) / 365;
    const SQWORD Doy = Doe - (365 * Yoe + Yoe / 4 - Yoe / 100);
    // Month counted from March, 0 to 11; 10 and 11 are January and February, which move Y on by
    // one below.
    const SQWORD Mp = (5 * Doy + 2) / 153;
    D = (INT)(Doy - (153 * Mp + 2) / 5 + 1);
    M = (INT)(Mp < 10 ? Mp + 3 : Mp - 9);
    Y = (INT)(Yoe + Era * 400 + (M <= 2));
}

FSystemTime FromMs(SQWORD Ms) {
    FSystemTime T;
    // Floors toward the past: Ms = -1 gives Days = -1 and Rest = 86399999, which is 23:59:59.999.
    SQWORD Days = Ms >= 0 ? Ms / 86400000 : (Ms - 86399999) / 86400000;
    SQWORD Rest = Ms - Days * 86400000;
    CivilFromDays(Days, T.Year, T.Month, T.Day);
    // The +11 keeps the sum positive for Days % 7 down to -6: Days = -1 gives 10 % 7 = 3, with 0
    // as Sunday.
    T.DayOfWeek = (INT)(((Days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    T.Hour = (INT)(Rest / 3600000);
    T.Minute = (INT)(Rest / 60000 % 60);
    T.Second = (INT)(Rest / 1000 % 60);
    T.Milliseconds = (INT)(Rest % 1000);
    return T;
}

// DayOfWeek is ignored, so FromMs works it out again from the date.
SQWORD ToMs(const FSystemTime& T) {
    return DaysFromCivil(T.Year, T.Month, T.Day) * 86400000 + (SQWORD)T.Hour * 3600000 + (SQWORD)T.Minute * 60000 +
           (SQWORD)T.Second * 1000 + T.Milliseconds;
}

DOUBLE RealSeconds() {
    timespec Ts;
    clock_gettime(CLOCK_MONOTONIC, &Ts);
    return (DOUBLE)Ts.tv_sec + (DOUBLE)Ts.tv_nsec * 1e-9;
}

}  // namespace

DOUBLE appRealSeconds() { return RealSeconds(); }

FLoadTimes& GLoadTimes() {
    static FLoadTimes Times;
    return Times;
}

DOUBLE appSecondsQPC() { return GClock.bTest ? GClock.TestSeconds : RealSeconds(); }
DOUBLE appSeconds() { return appSecondsQPC(); }

FSystemTime appGetSystemTime() {
    if (GClock.bTest) {
        // Rounds the elapsed test time to the nearest millisecond: 1.0004 seconds gives
        // floor(1000.9) = 1000.
        SQWORD Delta = (SQWORD)std::floor((GClock.TestSeconds - GClock.WallBaseSeconds) * 1000.0 + 0.5);
        return FromMs(GClock.WallBaseMs + Delta);
    }
    timespec Ts;
    clock_gettime(CLOCK_REALTIME, &Ts);
    tm Local;
    time_t Secs = Ts.tv_sec;
    localtime_r(&Secs, &Local);
    FSystemTime T;
    T.Year = Local.tm_year + 1900;
    T.Month = Local.tm_mon + 1;
    T.DayOfWeek = Local.tm_wday;
    T.Day = Local.tm_mday;
    T.Hour = Local.tm_hour;
    T.Minute = Local.tm_min;
    T.Second = Local.tm_sec;
    T.Milliseconds = (INT)(Ts.tv_nsec / 1000000);
    return T;
}

void appSystemTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec, INT& MSec) {
    FSystemTime T = appGetSystemTime();
    Year = T.Year;
    Month = T.Month;
    DayOfWeek = T.DayOfWeek;
    Day = T.Day;
    Hour = T.Hour;
    Min = T.Minute;
    Sec = T.Second;
    MSec = T.Milliseconds;
}

void appSetTestClock(DOUBLE Seconds, const FSystemTime* Wall) {
    GClock.bTest = true;
    GClock.TestSeconds = Seconds;
    GClock.WallBaseSeconds = Seconds;
    GClock.WallBaseMs = ToMs(Wall ? *Wall : FSystemTime());
}

void appAdvanceTestClock(DOUBLE Seconds) {
    // After appUseRealClock this starts again from 0 with the default wall time, not from the old
    // counter.
    if (!GClock.bTest) appSetTestClock(0.0, nullptr);
    GClock.TestSeconds += Seconds;
}

void appUseRealClock() { GClock.bTest = false; }
UBOOL appIsTestClock() { return GClock.bTest; }

// Repeats CivilFromDays in long long for INT input; Value = -1 gives OfDay 86399 and Days -1, so
// 23:59 on the day before.
void appConvertIntToTime(INT Value, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Min) {
    // Days and the second of the day, flooring toward the past for negative values.
    const long long Seconds = Value;
    long long Days = Seconds / 86400;
    long long OfDay = Seconds % 86400;
    if (OfDay < 0) {
        OfDay += 86400;
        --Days;
    }
    Hour = (INT)(OfDay / 3600);
    Min = (INT)(OfDay % 3600 / 60);
    // Proleptic Gregorian date from the day count (eras of 400 years, years from March).
    const long long Z = Days + 719468;
    const long long Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const long long DayOfEra = Z - Era * 146097;
    const long long YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const long long DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const long long MonthIndex = (5 * DayOfYear + 2) / 153;
    Day = (INT)(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
    Month = (INT)(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
    Year = (INT)(YearOfEra + Era * 400 + (Month <= 2 ? 1 : 0));
}
