// Output devices (GLog, GWarn, GError, GNull, GLogHook2), the guard, assertions and
// fatal errors.
//
// Guard: every function body that wants to appear in a crash report is wrapped in
// guard(Class::Method) ... unguard. When an exception leaves the body, the name is
// appended to the crash call-stack text and the exception continues on its way, so the
// text lists the functions in unwinding order: "ZCWnd::OnPaint <- ZCVirtualWndMain::Paint".
#pragma once

#include "UnName.h"
#include "UnTemplate.h"

class CORE_API FOutputDevice {
public:
    virtual ~FOutputDevice() = default;
    virtual void Serialize(const TCHAR* V, EName Event) = 0;
    virtual void Flush() {}
    void Log(const TCHAR* S) { Serialize(S, NAME_Log); }
    void Log(EName Event, const TCHAR* S) { Serialize(S, Event); }
    void Log(const FString& S) { Serialize(*S, NAME_Log); }
    void Logf(const TCHAR* Fmt, ...);
    void Logf(EName Event, const TCHAR* Fmt, ...);
};

// Error thrown by appErrorf and by the engine: a UTF-16 message.
class CORE_API FEngineError {
public:
    explicit FEngineError(const FString& InMessage) : Message(InMessage) {}
    FString Message;
};

CORE_API extern FOutputDevice* GLog;       // the log: standard error and the hook
CORE_API extern FOutputDevice* GWarn;      // warnings (logged with NAME_Warning)
CORE_API extern FOutputDevice* GError;     // fatal errors: logs, then appErrorf
CORE_API extern FOutputDevice* GNull;      // discards everything
CORE_API extern FOutputDevice* GLogHook2;  // receives a copy of every log line when set

// Repeated warnings of one kind (bad rows of one table, bad lines of one file): the first
// Limit are written as they come, the others only counted, so that a damaged file of a
// million lines gives a few lines and a count instead of a million lines.
//   FWarningCap Cap;  ...  if (Cap.Admit()) GWarn->Logf(...);  ...
//   if (Cap.Suppressed()) GWarn->Logf(TEXT("... and %d more"), Cap.Suppressed());
struct FWarningCap {
    enum { DEFAULT_LIMIT = 10 };
    explicit FWarningCap(INT InLimit = DEFAULT_LIMIT) : Limit(InLimit) {}
    // Counts one occurrence; whether it is to be written.
    UBOOL Admit() { return ++Count <= Limit; }
    INT Suppressed() const { return Count > Limit ? Count - Limit : 0; }
    INT Limit;
    INT Count = 0;
};

// Lines written to the log since start-up (or since appClearLogHistory): tests read it.
// Only the latest LOG_HISTORY_LINES lines or so are kept, so a long run does not keep its
// whole log in memory.
enum { LOG_HISTORY_LINES = 65536 };
CORE_API const TArray<FString>& appLogHistory();
CORE_API void appClearLogHistory();
// The event of each history line, in the same order.
CORE_API const TArray<INT>& appLogHistoryEvents();
// Whether any history line contains Sub (exact case).
CORE_API UBOOL appLogContains(const TCHAR* Sub);
CORE_API void appSetLogEcho(UBOOL bEcho);  // copy the log to standard error (default on)

// ---- Guard and crash call stack ---------------------------------------------------------

// The call-stack text is kept per thread; entries are joined with " <- ".
CORE_API void appUnwindf(const TCHAR* Fmt, ...);
CORE_API const FString& appGetCallStackText();
CORE_API void appClearCallStackText();

#define guard(func)                                 \
    {                                               \
        static const TCHAR __FUNC_NAME__[] = TEXT(#func); \
        try {
#define unguard                                     \
        } catch (...) {                             \
            appUnwindf(TEXT("%s"), __FUNC_NAME__);  \
            throw;                                  \
        }                                           \
    }
#define unguardf(msg) unguard

// ---- Assertions and fatal errors --------------------------------------------------------
// The handler must not return. The program's default logs the text and the crash call
// stack and aborts; tests install one that throws FAssertionFailed.

struct FAssertionFailed {
    FString Message;  // "Assertion failed: expr [File:file] [Line: n]" or the fatal text
    FString Expr, File;  // empty for appErrorf
    INT Line = 0;
};
typedef void (*FAssertHandler)(const FAssertionFailed& Info);
CORE_API FAssertHandler appSetAssertHandler(FAssertHandler Handler);
// Installs the default handler (log, then abort).
CORE_API void appDefaultAssertHandler(const FAssertionFailed& Info);
// Installs a handler that throws the record; used by tests.
CORE_API void appThrowingAssertHandler(const FAssertionFailed& Info);

[[noreturn]] CORE_API void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line);
[[noreturn]] CORE_API void appErrorf(const TCHAR* Fmt, ...);
// Throws an FEngineError (a recoverable engine error that callers may catch).
[[noreturn]] CORE_API void appThrowf(const TCHAR* Fmt, ...);

#define check(expr) \
    do { if (!(expr)) appFailAssert(#expr, __FILE__, __LINE__); } while (0)
#define checkSlow(expr) check(expr)
#define verify(expr) check(expr)

// ---- Exit request -----------------------------------------------------------------------
// The module may ask the program to stop; the request is recorded and the host's frame
// loop ends at the next frame.
CORE_API void appRequestExit(UBOOL Force);
CORE_API UBOOL appIsExitRequested();
CORE_API void appClearExitRequest();
