// Output devices, the guard's call-stack text, assertions, fatal errors and the exit request.
#include "UnOutputDevice.h"

#include <cstdio>
#include <cstdlib>

// ---- FOutputDevice ----------------------------------------------------------------------

void FOutputDevice::Logf(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    FString Text = appFormatV(Fmt, Args);
    va_end(Args);
    Serialize(*Text, NAME_Log);
}

void FOutputDevice::Logf(EName Event, const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    FString Text = appFormatV(Fmt, Args);
    va_end(Args);
    Serialize(*Text, Event);
}

// ---- The log ----------------------------------------------------------------------------

namespace {

struct FLogState {
    TArray<FString> History;
    TArray<INT> Events;
    UBOOL bEcho = 1;
    UBOOL bInHook = 0;
};

FLogState& LogState() {
    // Never taken down: objects that the libraries' static destructors destroy at the end of
    // the process (a console window still up, its XML windows) may still log then.
    static FLogState* const S = new FLogState;
    return *S;
}

// Writes each line to standard error ("Event: text") and the history, and hands a copy
// to GLogHook2. A hook that logs again does not get its own line back.
class FLogDevice : public FOutputDevice {
public:
    void Serialize(const TCHAR* V, EName Event) override {
        if (!V) V = u"";
        FLogState& S = LogState();
        if (S.History.Num() >= 2 * LOG_HISTORY_LINES) {
            // Dropping the older half at once keeps the cost per line constant.
            S.History.GetStd().erase(S.History.GetStd().begin(), S.History.GetStd().begin() + LOG_HISTORY_LINES);
            S.Events.GetStd().erase(S.Events.GetStd().begin(), S.Events.GetStd().begin() + LOG_HISTORY_LINES);
        }
        S.History.AddItem(FString(V));
        S.Events.AddItem((INT)Event);
        if (S.bEcho) {
            std::string Line = appToUTF8(*FName(Event)) + ": " + appToUTF8(V) + "\n";
            std::fwrite(Line.data(), 1, Line.size(), stderr);
        }
        if (GLogHook2 && GLogHook2 != this && !S.bInHook) {
            S.bInHook = 1;
            try {
                GLogHook2->Serialize(V, Event);
            } catch (...) {
                S.bInHook = 0;
                throw;
            }
            S.bInHook = 0;
        }
    }
    void Flush() override { std::fflush(stderr); }
};

// Warnings: a plain log line is marked as a warning; other events are kept.
class FWarnDevice : public FOutputDevice {
public:
    void Serialize(const TCHAR* V, EName Event) override {
        if (GLog) GLog->Serialize(V, Event == NAME_Log ? NAME_Warning : Event);
    }
};

class FErrorDevice : public FOutputDevice {
public:
    void Serialize(const TCHAR* V, EName Event) override {
        if (GLog) GLog->Serialize(V, NAME_Critical);
        appErrorf(TEXT("%s"), V ? V : u"");
    }
};

class FNullDevice : public FOutputDevice {
public:
    void Serialize(const TCHAR*, EName) override {}
};

// Constant-initialised, so they work during other modules' static initialisation.
constinit FLogDevice LogDevice;
constinit FWarnDevice WarnDevice;
constinit FErrorDevice ErrorDevice;
constinit FNullDevice NullDevice;

}  // namespace

FOutputDevice* GLog = &LogDevice;
FOutputDevice* GWarn = &WarnDevice;
FOutputDevice* GError = &ErrorDevice;
FOutputDevice* GNull = &NullDevice;
FOutputDevice* GLogHook2 = nullptr;

const TArray<FString>& appLogHistory() { return LogState().History; }
const TArray<INT>& appLogHistoryEvents() { return LogState().Events; }

UBOOL appLogContains(const TCHAR* Sub) {
    for (const FString& Line : LogState().History)
        if (appStrstr(*Line, Sub)) return 1;
    return 0;
}

void appClearLogHistory() {
    LogState().History.Empty();
    LogState().Events.Empty();
}

void appSetLogEcho(UBOOL bEcho) { LogState().bEcho = bEcho; }

// ---- Guard ------------------------------------------------------------------------------

namespace {
FString& CallStack() {
    thread_local FString Text;
    return Text;
}
}  // namespace

void appUnwindf(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    FString Entry = appFormatV(Fmt, Args);
    va_end(Args);
    FString& Text = CallStack();
    if (!Text.IsEmpty()) Text += TEXT(" <- ");
    Text += Entry;
}

const FString& appGetCallStackText() { return CallStack(); }
void appClearCallStackText() { CallStack().Empty(); }

// ---- Assertions and fatal errors --------------------------------------------------------

namespace {
FAssertHandler GAssertHandler = &appDefaultAssertHandler;

[[noreturn]] void RunAssertHandler(const FAssertionFailed& Info) {
    FAssertHandler Handler = GAssertHandler ? GAssertHandler : &appDefaultAssertHandler;
    Handler(Info);
    // A handler that returns would let the program run on past a broken invariant.
    std::abort();
}
}  // namespace

FAssertHandler appSetAssertHandler(FAssertHandler Handler) {
    FAssertHandler Old = GAssertHandler;
    GAssertHandler = Handler ? Handler : &appDefaultAssertHandler;
    return Old;
}

void appDefaultAssertHandler(const FAssertionFailed& Info) {
    if (GLog) {
        GLog->Serialize(*Info.Message, NAME_Critical);
        if (!appGetCallStackText().IsEmpty()) GLog->Logf(NAME_Critical, TEXT("History: %s"), *appGetCallStackText());
        GLog->Flush();
    }
    std::fflush(stderr);
    std::abort();
}

void appThrowingAssertHandler(const FAssertionFailed& Info) { throw Info; }

void appFailAssert(const ANSICHAR* Expr, const ANSICHAR* File, INT Line) {
    FAssertionFailed Info;
    Info.Expr = appFromUTF8(Expr ? Expr : "");
    Info.File = appFromUTF8(File ? File : "");
    Info.Line = Line;
    Info.Message = FString::Printf(TEXT("Assertion failed: %s [File:%s] [Line: %i]"), *Info.Expr, *Info.File, Line);
    RunAssertHandler(Info);
}

void appErrorf(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    FAssertionFailed Info;
    Info.Message = appFormatV(Fmt, Args);
    va_end(Args);
    Info.Line = 0;
    RunAssertHandler(Info);
}

void appThrowf(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    FString Message = appFormatV(Fmt, Args);
    va_end(Args);
    throw FEngineError(Message);
}

void appArrayIndexFailed(INT Index, INT Num) {
    char Text[96];
    std::snprintf(Text, sizeof(Text), "Array index out of bounds: %i from an array of size %i", (int)Index, (int)Num);
    appFailAssert(Text, __FILE__, __LINE__);
}

// ---- Exit request -----------------------------------------------------------------------

namespace {
UBOOL GExitRequested = 0;
}

void appRequestExit(UBOOL Force) {
    if (GLog) GLog->Logf(NAME_Exit, TEXT("appRequestExit(%i)"), (INT)Force);
    GExitRequested = 1;
}

UBOOL appIsExitRequested() { return GExitRequested; }
void appClearExitRequest() { GExitRequested = 0; }
