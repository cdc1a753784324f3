// The console's UI timers as one table of scripts: each row sets, kills and ticks timers of
// two windows (one with a script object, one without) and compares what the windows received,
// in order, with what they should have.
#include <algorithm>

#include "TestConsoleSupport.h"

namespace {

enum ETimerStepKind {
    TSTEP_Set,      // ZSetTimer(Id, Value ms, window)
    TSTEP_Kill,     // ZKillTimer(Id, window), expecting Result
    TSTEP_Tick,     // Tick(Value seconds)
    TSTEP_Destroy,  // destroys the window
    TSTEP_Records,  // the timer list holds Result records
};

struct FTimerStep {
    ETimerStepKind Kind;
    INT Id;
    FLOAT Value;
    INT Wnd;          // 0 the scripted window "S" (script "Scr"), 1 the bare window "B"
    INT Result = 0;
};

struct FTimerScript {
    const char* Name;
    std::vector<FTimerStep> Steps;
    std::vector<std::string> Received;
};

FTimerStep TimerSet(INT Id, FLOAT Ms, INT Wnd) { return {TSTEP_Set, Id, Ms, Wnd}; }
FTimerStep TimerKill(INT Id, INT Wnd, INT Result) { return {TSTEP_Kill, Id, 0.f, Wnd, Result}; }
FTimerStep TimerTick(FLOAT Seconds) { return {TSTEP_Tick, 0, Seconds, 0}; }
FTimerStep TimerDestroy(INT Wnd) { return {TSTEP_Destroy, 0, 0.f, Wnd}; }
FTimerStep TimerRecords(INT Count) { return {TSTEP_Records, 0, 0.f, 0, Count}; }

}  // namespace

class FConsoleTimerTest : public FConsoleTest {};

TEST_F(FConsoleTimerTest, TimerScripts) {
    const FTimerScript Scripts[] = {
        // Strictly greater: a second in quarter seconds fires on the fifth step, not the fourth.
        {"strict comparison",
         {TimerSet(1, 1000, 1), TimerTick(0.25f), TimerTick(0.25f), TimerTick(0.25f), TimerTick(0.25f),
          TimerRecords(1), TimerTick(0.25f)},
         {"B:WM_TIMER(1)"}},
        // A long frame fires once and carries the rest: the next frame fires again.
        {"carry after a long frame", {TimerSet(1, 1000, 1), TimerTick(2.5f), TimerTick(0.01f), TimerTick(0.01f)},
         {"B:WM_TIMER(1)", "B:WM_TIMER(1)"}},
        {"interval 0 fires every frame with time in it",
         {TimerSet(4, 0, 1), TimerTick(0.f), TimerTick(0.01f), TimerTick(0.01f)},
         {"B:WM_TIMER(4)", "B:WM_TIMER(4)"}},
        // The script hears of the timer before the window gets the message.
        {"script first, then the message", {TimerSet(9, 100, 0), TimerTick(0.2f)},
         {"Scr:OnTimer(9)", "S:WM_TIMER(9)"}},
        {"duplicates fire on their own; a kill stops the first",
         {TimerSet(2, 0, 1), TimerSet(2, 0, 1), TimerTick(0.1f), TimerKill(2, 1, 1), TimerTick(0.1f),
          TimerRecords(1)},
         {"B:WM_TIMER(2)", "B:WM_TIMER(2)", "B:WM_TIMER(2)"}},
        {"a second kill finds nothing",
         {TimerSet(3, 0, 1), TimerKill(3, 1, 1), TimerKill(3, 1, 0), TimerKill(3, 0, 0), TimerRecords(1),
          TimerTick(0.1f), TimerRecords(0)},
         {}},
        // Kills are marks: the record leaves the list at the next frame, unfired.
        {"a killed record goes at the next frame",
         {TimerSet(5, 0, 0), TimerSet(6, 0, 1), TimerKill(5, 0, 1), TimerRecords(2), TimerTick(0.1f),
          TimerRecords(1)},
         {"B:WM_TIMER(6)"}},
        {"a destroyed window's timers never fire",
         {TimerSet(7, 0, 0), TimerSet(8, 0, 1), TimerTick(0.1f), TimerDestroy(0), TimerTick(0.1f), TimerTick(0.1f),
          TimerRecords(1)},
         {"Scr:OnTimer(7)", "S:WM_TIMER(7)", "B:WM_TIMER(8)", "B:WM_TIMER(8)", "B:WM_TIMER(8)"}},
        {"the same id on two windows", {TimerSet(1, 0, 0), TimerSet(1, 0, 1), TimerKill(1, 0, 1), TimerTick(0.1f)},
         {"B:WM_TIMER(1)"}},
    };
    for (const FTimerScript& Script : Scripts) {
        SCOPED_TRACE(Script.Name);
        ZCHNTestWnd* Wnds[2] = {NewTopWnd(TEXT("S")), NewTopWnd(TEXT("B"))};
        Wnds[0]->Script = MakeTestScript(TEXT("RecordScript"), "Scr");
        EventLog().clear();
        for (size_t i = 0; i < Script.Steps.size(); i++) {
            const FTimerStep& Step = Script.Steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i);
            switch (Step.Kind) {
                case TSTEP_Set:
                    EXPECT_EQ(Console->ZSetTimer(Step.Id, (DWORD)Step.Value, Wnds[Step.Wnd]), Step.Id);
                    break;
                case TSTEP_Kill: EXPECT_EQ(Console->ZKillTimer(Step.Id, Wnds[Step.Wnd]), Step.Result); break;
                case TSTEP_Tick: Console->Tick(Step.Value); break;
                case TSTEP_Destroy:
                    DestroyTopWnd(Wnds[Step.Wnd]);
                    Wnds[Step.Wnd] = nullptr;
                    break;
                case TSTEP_Records: EXPECT_EQ(Console->m_TimerList.Num(), Step.Result); break;
            }
        }
        EXPECT_EQ(EventLog(), Script.Received);
        for (ZCHNTestWnd* Wnd : Wnds)
            if (Wnd) { DestroyTopWnd(Wnd); }
        Console->Tick(0.f);
        EXPECT_EQ(Console->m_TimerList.Num(), 0);
    }
}

// A handler that sets a timer during the scan has it examined in the same scan; one that
// destroys another window with a pending timer keeps that window from its firing.
TEST_F(FConsoleTimerTest, HandlersChangeTheListDuringTheScan) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    A->OnTimerHook = [this, &B](ZCHNTestWnd* Self, INT Id) {
        if (Id != 1) return;
        Console->ZKillTimer(1, Self);
        Console->ZSetTimer(2, 0, Self);
        if (B) {
            DestroyTopWnd(B);
            B = nullptr;
        }
    };
    Console->ZSetTimer(1, 0, A);
    Console->ZSetTimer(5, 0, B);
    EventLog().clear();
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"A:WM_TIMER(1)", "A:WM_TIMER(2)"}));
    Console->Tick(0.f);
    ASSERT_EQ(Console->m_TimerList.Num(), 1);  // A's new timer; its first and B's are gone
    EXPECT_EQ(Console->m_TimerList(0).Id, 2);
}

// The tear-down empties the list: a timer set before it never fires after a new start-up.
TEST_F(FConsoleTimerTest, TearDownForgetsEveryTimer) {
    Console->ZSetTimer(4711, 0, nullptr);
    Console->Finalize();
    EXPECT_EQ(Console->m_TimerList.Num(), 0);
    ASSERT_EQ(Console->Init(Engine), 1);  // the new start-up's windows set timers of their own
    Console->Tick(0.1f);
    for (const ZTimerInfo& Timer : Console->m_TimerList) {
        EXPECT_NE(Timer.Id, 4711);
    }
}
