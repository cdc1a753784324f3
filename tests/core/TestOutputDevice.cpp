/*
 * Tests the output and error paths: GLog and GWarn feeding the log history and a secondary hook,
 * guard and unguard building call-stack text, and the assertion handler that turns check,
 * appErrorf, GError and array bounds failures into FAssertionFailed. Also covers the default
 * handler that aborts, and the exit-request flag.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "UnOutputDevice.h"

namespace {

// Records every line it receives as UTF-8 along with its event. With bLogBack set, it logs from
// inside Serialize to exercise re-entry.
class FRecordingDevice : public FOutputDevice {
public:
    void Serialize(const TCHAR* V, EName Event) override {
        Lines.push_back(appToUTF8(V));
        Events.push_back(Event);
        if (bLogBack) GLog->Log(TEXT("from the hook"));
    }
    std::vector<std::string> Lines;
    std::vector<EName> Events;
    bool bLogBack = false;
};

using OutputDeviceTest = FVelpaneTest;

TEST_F(OutputDeviceTest, LogKeepsHistoryAndFeedsTheHook) {
    FRecordingDevice Hook;
    Hook.bLogBack = true;  // a hook that logs must not recurse
    GLogHook2 = &Hook;
    GLog->Logf(TEXT("value=%d"), 5);
    GWarn->Logf(TEXT("careful %s"), TEXT("now"));
    GLog->Logf(NAME_ScriptWarning, TEXT("script"));
    GLogHook2 = nullptr;

    // Only the three direct lines reach the hook; the hook's own "from the hook" lines do not
    // re-enter it.
    ASSERT_EQ(Hook.Lines.size(), 3u);
    EXPECT_EQ(Hook.Lines[1], "careful now");
    EXPECT_EQ(Hook.Events[1], NAME_Warning);
    EXPECT_EQ(Hook.Events[2], NAME_ScriptWarning);
    const TArray<FString>& H = appLogHistory();
    ASSERT_EQ(H.Num(), 6);  // each line plus the hook's own
    EXPECT_EQ(appToUTF8(H[0]), "value=5");
    // History order is value=5, hook line, careful now, hook line, script, hook line, so index 2
    // is the GWarn line with NAME_Warning.
    EXPECT_EQ(appLogHistoryEvents()[2], (INT)NAME_Warning);
    EXPECT_TRUE(appLogContains(TEXT("careful")));
    // GNull discards its input, so the history stays at 6.
    GNull->Log(TEXT("nothing"));
    EXPECT_EQ(appLogHistory().Num(), 6);
}

// Throws from inside its guard; Outer adds its own guard name as the exception passes out.
void Inner() {
    guard(ZCWnd::OnPaint);
    appThrowf(TEXT("broken %d"), 7);
    unguard;
}
void Outer() {
    guard(ZCVirtualWndMain::Paint);
    Inner();
    unguard;
}

TEST_F(OutputDeviceTest, GuardAppendsNamesInUnwindingOrder) {
    try {
        Outer();
        FAIL() << "no exception";
    } catch (const FEngineError& E) {
        EXPECT_EQ(appToUTF8(E.Message), "broken 7");  // the error passes through unchanged
    }
    // The innermost guard comes first, and the names are joined with " <- ".
    EXPECT_EQ(appToUTF8(appGetCallStackText()), "ZCWnd::OnPaint <- ZCVirtualWndMain::Paint");
}

TEST_F(OutputDeviceTest, AssertionsGoThroughTheHandler) {
    // The check call sits two lines below, so this is the line the assertion must report.
    const INT CheckLine = __LINE__ + 2;
    try {
        check(1 + 1 == 3);
        FAIL();
    } catch (const FAssertionFailed& A) {
        EXPECT_EQ(appToUTF8(A.Expr), "1 + 1 == 3");
        EXPECT_EQ(A.Line, CheckLine);
        EXPECT_NE(A.File.InStr(TEXT("TestOutputDevice.cpp")), INDEX_NONE);
        EXPECT_EQ(appToUTF8(A.Message),
                  "Assertion failed: 1 + 1 == 3 [File:" + appToUTF8(A.File) + "] [Line: " + std::to_string(A.Line) + "]");
    }
    try {
        appErrorf(TEXT("fatal %s"), TEXT("thing"));
    } catch (const FAssertionFailed& A) {
        EXPECT_TRUE(A.Expr.IsEmpty());
        EXPECT_EQ(appToUTF8(A.Message), "fatal thing");
    }
    // GError logs, then fails through the same handler.
    EXPECT_THROW(GError->Logf(TEXT("bad")), FAssertionFailed);
    EXPECT_TRUE(appLogContains(TEXT("bad")));
}

TEST_F(OutputDeviceTest, ArrayIndexFailureNamesIndexAndSize) {
    TArray<INT> A{1, 2, 3};
    try {
        (void)A(5);
        FAIL();
    } catch (const FAssertionFailed& F) {
        EXPECT_EQ(appToUTF8(F.Expr), "Array index out of bounds: 5 from an array of size 3");
    }
    // Removing 2 items at index 2 would run past the end; the refused removal leaves all 3
    // elements.
    EXPECT_THROW(A.Remove(2, 2), FAssertionFailed);
    EXPECT_EQ(A.Num(), 3);
}

TEST_F(OutputDeviceTest, DefaultHandlerAbortsWithTheText) {
    // EXPECT_DEATH runs the block in a child process. Clearing the handler restores the default
    // abort, and log echo lets the assertion text be matched.
    EXPECT_DEATH(
        {
            appSetAssertHandler(nullptr);
            appSetLogEcho(1);
            check(!"boom");
        },
        "Assertion failed: !\"boom\"");
}

TEST_F(OutputDeviceTest, ExitRequestIsRecorded) {
    EXPECT_FALSE(appIsExitRequested());
    appRequestExit(0);
    EXPECT_TRUE(appIsExitRequested());
    appClearExitRequest();
    EXPECT_FALSE(appIsExitRequested());
}

}  // namespace
