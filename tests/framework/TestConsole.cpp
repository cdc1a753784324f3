// The console window: start-up and tear-down, UI timers, drag state, sounds, message entry,
// input-method indicator.
#include <algorithm>

#include "Imm32.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "WinUser.h"
#include "ZFrameCtrl.h"

namespace {

using Log = std::vector<std::string>;

// Counts whole-line matches only, so the same event with other arguments or another window name is
// not counted.
INT CountInLog(const std::string& Line) { return (INT)std::count(EventLog().begin(), EventLog().end(), Line); }

}  // namespace

// ---- Registration and life cycle ---------------------------------------------------------

TEST(ConsoleClass, IsRegisteredAsTheEnginesConsoleWindow) {
    UClass* C = ZConsoleWnd::StaticClass();
    EXPECT_TEXT_EQ(C->GetName(), TEXT("ConsoleWnd"));
    EXPECT_EQ(C->GetSuperClass(), UQ5ConsoleWnd::StaticClass());
    EXPECT_EQ(C->ClassFlags, 4u);
    EXPECT_TRUE(C->PackageName == TEXT("Velpane"));
    // Loading by the package-qualified name, with UQ5ConsoleWnd as the required base, resolves to
    // this exact class.
    EXPECT_EQ(UObject::StaticLoadClass(UQ5ConsoleWnd::StaticClass(), nullptr, TEXT("Velpane.ConsoleWnd")), C);
}

TEST_F(FConsoleTest, StartUpMakesTheRootAndTheXMLManagerAndSetsTheGlobals) {
    // The globals point at the fixture's console and at viewport 0's window and canvas once
    // start-up has run.
    EXPECT_EQ(GConsoleWnd, Console);
    ASSERT_NE(Console->m_pVirtualWndMain, nullptr);
    EXPECT_NE(Console->m_pXMLUIManager, nullptr);
    EXPECT_EQ(Console->m_bInitialized, 1);
    EXPECT_EQ(Console->GetState(), 2);  // log-on
    EXPECT_EQ(GGameWindowHandle, Engine->Client->GetViewport(0)->GetWindow());
    EXPECT_EQ(GConsoleCanvas, Engine->Client->GetViewport(0)->Canvas);
    // The fixture's game folder has neither definition files nor a schema: the XML UI says
    // so and start-up goes on without it.
    EXPECT_TRUE(appLogContains(TEXT("failed to load schema")));
    EXPECT_TRUE(appLogContains(TEXT("Initializing XMLUI failed")));
    // Logged as an error, and never contradicted by a notice of windows built without one.
    const TArray<FString>& Lines = appLogHistory();
    // appLogHistoryEvents() runs in step with the history, so index i gives the event kind of line
    // i; every failure line is checked to be an error.
    for (INT i = 0; i < Lines.Num(); i++)
        if (appStrstr(*Lines(i), TEXT("Initializing XMLUI failed"))) {
            EXPECT_EQ(appLogHistoryEvents()(i), (INT)NAME_Error);
        }
    EXPECT_FALSE(appLogContains(TEXT("with no error")));

    // A second start-up changes nothing.
    ZCVirtualWndMain* Root = Console->m_pVirtualWndMain;
    XMLUIManager* Manager = Console->m_pXMLUIManager;
    // Init on a started console answers 1 and keeps both pointers, so nothing is rebuilt.
    EXPECT_EQ(Console->Init(Engine), 1);
    EXPECT_EQ(Console->m_pVirtualWndMain, Root);
    EXPECT_EQ(Console->m_pXMLUIManager, Manager);
}

TEST_F(FConsoleTest, NullEngineIsRefused) {
    // A second console that is not the fixture's, so its refused start-up must leave GConsoleWnd
    // on the fixture's console.
    ZConsoleWnd* Other = ConstructObject<ZConsoleWnd>();
    EXPECT_EQ(Other->Init(nullptr), 0);
    EXPECT_EQ(Other->m_bInitialized, 0);
    EXPECT_EQ(Other->m_pVirtualWndMain, nullptr);
    EXPECT_EQ(GConsoleWnd, Console);
    Other->ConditionalDestroy();
}

TEST_F(FConsoleTest, FinalizeTearsDownOnceAndSilencesTheEntries) {
    // A timer is set first so the test can see Finalize empty the list.
    Console->ZSetTimer(1, 10, nullptr);
    Console->Finalize();
    EXPECT_EQ(Console->m_bInitialized, 0);
    EXPECT_EQ(Console->m_pVirtualWndMain, nullptr);
    EXPECT_EQ(Console->m_pXMLUIManager, nullptr);
    EXPECT_EQ(Console->m_TimerList.Num(), 0);
    EXPECT_EQ(GConsoleWnd, nullptr);
    EXPECT_EQ(GGameWindowHandle, nullptr);
    Console->Finalize();  // nothing more

    // Comparing the canvas call count before and after shows that a finalized console draws
    // nothing; its message entry answers 0.
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    const INT Before = Canvas->Calls.Num();
    Console->ConsolePostRender(Canvas);
    EXPECT_EQ(Canvas->Calls.Num(), Before);
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, 0, PackPoint(5, 5)), 0);

    // A new start-up runs every step again.
    EXPECT_EQ(Console->Init(Engine), 1);
    EXPECT_NE(Console->m_pVirtualWndMain, nullptr);
    EXPECT_EQ(GConsoleWnd, Console);
}

TEST_F(FConsoleTest, MainWindowDestroyFinalizes) {
    // Each message ends the console, so Init runs again at the top of each pass; all three answer
    // 0.
    for (UINT Msg : {(UINT)WM_DESTROY, (UINT)WM_CLOSE, (UINT)WM_QUIT}) {
        ASSERT_EQ(Console->Init(Engine), 1);
        EXPECT_EQ(Console->DispatchWndMsg(Msg, 0, 0), 0);
        EXPECT_EQ(Console->m_bInitialized, 0) << Msg;
    }
}

TEST_F(FConsoleTest, PostRenderRunsTheRootPaintPass) {
    // Created with style 0 and shown afterwards, so only the explicit ShowWindow makes it paint.
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("Painted"), 10, 10, 50, 50, 0);
    Wnd->ShowWindow();
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    Console->ConsolePostRender(Canvas);
    EXPECT_EQ(CountInLog("Painted:PAINT"), 1);
    EXPECT_EQ(Console->DispatchWndMsg(WM_PAINT, 0, 0), 0);  // painting happens in post-render only
    EXPECT_EQ(CountInLog("Painted:PAINT"), 1);
}

// ---- Timers ------------------------------------------------------------------------------

struct FTimerCase {
    const char* Name;
    // Milliseconds, measured against the sum of the tick deltas in seconds.
    DWORD Interval;
    std::vector<FLOAT> Deltas;
    std::vector<INT> FiresAfterTick;  // cumulative count after each tick
};

TEST_F(FConsoleTest, TimersFireAfterTheirIntervalWithoutDrift) {
    // Traces: quarters reach 1.0 after four ticks, which is not past 1000 ms, and 1.25 fires on
    // the fifth; the long tick fires at 2.5, keeps 1.5, fires again at 1.51 and keeps 0.51; a zero
    // interval does not fire on a 0 s tick but fires on 0.01; the exact case fires only at 1.0.
    const FTimerCase Cases[] = {
        // Strict comparison: 1000 ms in quarter seconds fires on the fifth tick.
        {"quarters", 1000, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 0, 0, 0, 1, 1}},
        // A long tick fires once; the remainder fires on the next tick.
        {"long tick", 1000, {2.5f, 0.01f, 0.01f}, {1, 2, 2}},
        {"zero interval", 0, {0.f, 0.01f, 0.02f}, {0, 1, 2}},
        {"exact", 500, {0.5f, 0.5f}, {0, 1}},
    };
    for (const FTimerCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EventLog().clear();
        ZCHNTestWnd* Wnd = NewTopWnd(TEXT("T"));
        Console->ZSetTimer(7, Case.Interval, Wnd);
        for (size_t i = 0; i < Case.Deltas.size(); i++) {
            Console->Tick(Case.Deltas[i]);
            EXPECT_EQ(CountInLog("T:WM_TIMER(7)"), Case.FiresAfterTick[i]) << "after tick " << i;
        }
        // The destroyed window's record goes on the next tick, so the list is empty before the
        // next case sets its own timer.
        DestroyTopWnd(Wnd);
        Console->Tick(0.f);
        EXPECT_EQ(Console->m_TimerList.Num(), 0);
    }
}

TEST_F(FConsoleTest, QuarterStepTimerKeepsTheRemainder) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("T"));
    Console->ZSetTimer(1, 1000, Wnd);
    // Five quarters give 1.25 s. The fifth tick fires and the 1.0 s interval is subtracted rather
    // than the clock reset, leaving 0.25 s. GetDeltaTime reports the last tick's delta.
    for (int i = 0; i < 5; i++) Console->Tick(0.25f);
    ASSERT_EQ(Console->m_TimerList.Num(), 1);
    EXPECT_FLOAT_EQ(Console->m_TimerList(0).Elapsed, 0.25f);
    EXPECT_FLOAT_EQ(Console->GetDeltaTime(), 0.25f);
}

TEST_F(FConsoleTest, ScriptOnTimerComesBeforeTheTimerMessage) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("W"));
    Wnd->Script = MakeTestScript(TEXT("RecordScript"), "S");
    ZCHNTestWnd* Bare = NewTopWnd(TEXT("Bare"));
    Console->ZSetTimer(42, 100, Wnd);
    Console->ZSetTimer(43, 100, Bare);
    // Both 100 ms timers are past due on one 0.2 s tick. They fire in the order they were set, and
    // the scripted window's OnTimer comes ahead of its own WM_TIMER.
    Console->Tick(0.2f);
    EXPECT_EQ(EventLog(), (Log{"S:OnTimer(42)", "W:WM_TIMER(42)", "Bare:WM_TIMER(43)"}));
}

TEST_F(FConsoleTest, KillTimer) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    Console->ZSetTimer(1, 0, A);
    Console->ZSetTimer(1, 0, A);  // a duplicate fires on its own
    Console->ZSetTimer(1, 0, B);
    // Of A's two records only the first is marked; it stays in the list until the next tick drops
    // it without firing.
    EXPECT_EQ(Console->ZKillTimer(1, A), 1);  // the first record only
    EXPECT_EQ(Console->ZKillTimer(2, A), 0);  // unknown id
    EXPECT_EQ(Console->ZKillTimer(1, nullptr), 0);
    Console->Tick(0.1f);
    EXPECT_EQ(CountInLog("A:WM_TIMER(1)"), 1);
    EXPECT_EQ(CountInLog("B:WM_TIMER(1)"), 1);
    // A's second record fired once and B's once; the marked record left the list during the tick.
    EXPECT_EQ(Console->m_TimerList.Num(), 2);  // the killed record went in that tick

    // This kill finds A's remaining record; the next finds none and answers 0.
    EXPECT_EQ(Console->ZKillTimer(1, A), 1);
    EXPECT_EQ(Console->ZKillTimer(1, A), 0);  // twice: 1 then 0
    EventLog().clear();
    Console->Tick(0.1f);  // a killed record never fires again
    EXPECT_EQ(EventLog(), (Log{"B:WM_TIMER(1)"}));
}

TEST_F(FConsoleTest, HandlersMayAddAndKillTimersDuringTheScan) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("W"));
    // The hook kills the timer that is firing and adds a new one; the new record is reached by the
    // same scan, so both messages appear in one tick.
    Wnd->OnTimerHook = [this](ZCHNTestWnd* Self, INT Id) {
        if (Id == 1) {
            Console->ZKillTimer(1, Self);     // its own timer: the last firing
            Console->ZSetTimer(2, 0, Self);   // examined in the same scan
        }
    };
    Console->ZSetTimer(1, 0, Wnd);
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (Log{"W:WM_TIMER(1)", "W:WM_TIMER(2)"}));
    EventLog().clear();
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (Log{"W:WM_TIMER(2)"}));
}

// Killed records leave in the tick's one pass while the live ones move down over them: a
// handler that kills a timer already moved finds it, and the place it left fires nothing.
TEST_F(FConsoleTest, KilledTimersLeaveInOnePassAndMovedOnesCanStillBeKilled) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    ZCHNTestWnd* C = NewTopWnd(TEXT("C"));
    ZCHNTestWnd* D = NewTopWnd(TEXT("D"));
    INT Killed = -1;
    // Trace: the list starts A, B, C, D; A is killed and C's window destroyed. The tick's pass
    // drops both and moves B to the front, where it fires. D then fires and kills B at its new
    // place, so B stays counted until the next tick drops it.
    D->OnTimerHook = [&](ZCHNTestWnd*, INT) {
        if (Killed < 0) Killed = Console->ZKillTimer(1, B);  // B's record has moved to the front
    };
    for (ZCHNTestWnd* W : {A, B, C, D}) Console->ZSetTimer(1, 0, W);
    Console->ZKillTimer(1, A);
    DestroyTopWnd(C);
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (Log{"B:WM_TIMER(1)", "D:WM_TIMER(1)"}));
    EXPECT_EQ(Killed, 1);
    EXPECT_EQ(Console->m_TimerList.Num(), 2);  // B's, killed in this tick, and D's
    EventLog().clear();
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (Log{"D:WM_TIMER(1)"}));
    ASSERT_EQ(Console->m_TimerList.Num(), 1);
    EXPECT_EQ(Console->m_TimerList(0).Wnd, D);
    // Nothing is left live for the windows whose timers went: killing again finds none.
    EXPECT_EQ(Console->ZKillTimer(1, A), 0);
    EXPECT_EQ(Console->ZKillTimer(1, B), 0);

    // Two records of one id behind a killed one: the first, moved down, fires and kills both;
    // the second kill finds the second record, not the place the first one left.
    ZCHNTestWnd* W = NewTopWnd(TEXT("W"));
    W->OnTimerHook = [&](ZCHNTestWnd* Self, INT) {
        Console->ZKillTimer(1, Self);
        Console->ZKillTimer(1, Self);
    };
    // The list is now D (killed), W, W. The pass drops D and moves W's first record down; the
    // hook's first kill finds it, the second finds the other W record, so only one firing is
    // logged.
    Console->ZKillTimer(1, D);
    Console->ZSetTimer(1, 0, W);
    Console->ZSetTimer(1, 0, W);
    EventLog().clear();
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (Log{"W:WM_TIMER(1)"}));
}

TEST_F(FConsoleTest, DestroyedWindowsGetNoTimerMessage) {
    ZCHNTestWnd* Gone = NewTopWnd(TEXT("Gone"));
    ZCHNTestWnd* Stays = NewTopWnd(TEXT("Stays"));
    Console->ZSetTimer(5, 0, Gone);
    Console->ZSetTimer(6, 0, Stays);
    DestroyTopWnd(Gone);  // WM_DESTROY reaches the console's OnDestroyWnd
    Console->Tick(0.1f);
    // The destroyed window's record is dropped in the tick without a message; only the other
    // window's fires.
    EXPECT_EQ(EventLog(), (Log{"Stays:WM_TIMER(6)"}));
    EXPECT_EQ(Console->m_TimerList.Num(), 1);
}

TEST_F(FConsoleTest, WindowDestroyedByItsOwnTimerScriptGetsNoMessage) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("W"));
    Wnd->Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->ZSetTimer(9, 0, Wnd);
    // The window is destroyed while its script's OnTimer runs, which comes before WM_TIMER, so the
    // message that would follow is never delivered.
    GScriptHook = [&](UUIScript*, const std::string& Event) {
        if (Event == "OnTimer") DestroyTopWnd(Wnd);
    };
    Console->Tick(0.1f);
    EXPECT_EQ(EventLog(), (Log{"S:OnTimer(9)"}));
    GScriptHook = nullptr;
    // With the hook gone, one more tick drops the orphaned record.
    Console->Tick(0.1f);
    EXPECT_EQ(Console->m_TimerList.Num(), 0);
}

TEST_F(FConsoleTest, OnDestroyWndForgetsTheWindowEverywhere) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("Src"));
    Console->AddSavePositionWnd(Wnd);
    Console->AddSaveSizeWnd(Wnd);
    Console->SetDragDropState(1, nullptr, nullptr, Wnd);
    Console->SetCurrentDraggingWnd(Wnd);
    Console->m_pXMLUIManager->AddWindow(TEXT("Src"), Wnd);
    DestroyTopWnd(Wnd);
    EXPECT_EQ(Console->m_SavePositionWndList.Num(), 0);
    EXPECT_EQ(Console->m_SaveSizeWndList.Num(), 0);
    // A non-null sentinel, so the check proves GetDragDropState wrote null for the forgotten
    // source.
    ZCWnd* Src = (ZCWnd*)1;
    Console->GetDragDropState(nullptr, &Src);
    EXPECT_EQ(Src, nullptr);
    EXPECT_EQ(Console->m_pCurrentDraggingWnd, nullptr);
    EXPECT_EQ(Console->m_pXMLUIManager->GetWindow(TEXT("Src")), nullptr);
    // The drag state itself stays on after its source goes, so it is ended here.
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
}

TEST_F(FConsoleTest, DestroyingTheDraggedTitleBarClearsTheConsolesRecord) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("Framed"), 0, 0, 200, 100, ZWS_SHOW | ZWS_FRAME);
    ZCFrameCtrl* Bar = Wnd->GetFrameCtrl();
    ASSERT_NE(Bar, nullptr);
    // The console holds the bar of a window about to be destroyed; afterwards the tick must find
    // no bar left to update.
    Console->SetDraggingTitleCtrl(Bar);
    DestroyTopWnd(Wnd);
    EXPECT_EQ(Console->GetDraggingTitleCtrl(), nullptr);
    Console->Tick(0.1f);  // no title bar left to update
}

TEST_F(FConsoleTest, ATitleBarDestroyedWhilePressedGivesTheCursorBack) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("Framed"), 0, 0, 200, 100, ZWS_SHOW | ZWS_FRAME);
    Wnd->SetWindowSize(200.f, 100.f);  // the title bar takes its width from its window
    // The press at 50, 5 falls on the 200-wide title bar, and this press alone locks the cursor.
    Console->m_pVirtualWndMain->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(50, 5));
    ASSERT_TRUE(ZConsoleWnd::IsCursorLocked());
    DestroyTopWnd(Wnd);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
}

TEST_F(FConsoleTest, DraggingTheTitleBarOfWindowsAnchoredInALoopEnds) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"), 0, 0, 200, 100, ZWS_SHOW | ZWS_FRAME);
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"), 300, 0, 200, 100, ZWS_SHOW | ZWS_FRAME);
    A->SetWindowSize(200.f, 100.f);
    B->SetWindowSize(200.f, 100.f);
    // Each window is anchored to the other, a loop. The drag must still end: after the button-up
    // the cursor is unlocked.
    A->SetAnchor(AT_TopLeft, AT_TopRight, B, 0, 0);
    B->SetAnchor(AT_TopLeft, AT_TopRight, A, 0, 0);
    ZCVirtualWndMain* Root = Console->m_pVirtualWndMain;
    const ZCRect At = A->GetWindowRect();
    Root->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(At.X + 50, At.Y + 5));
    Root->DispatchWndMsg(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(At.X + 60, At.Y + 15));  // returns
    Root->DispatchWndMsg(WM_LBUTTONUP, 0, PackPoint(At.X + 60, At.Y + 15));
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    A->ClearAnchor();
    B->ClearAnchor();
}

// ---- Drag, cursor, mouse -----------------------------------------------------------------

TEST_F(FConsoleTest, DragDropStateLocksTheCursorAndShowsTheDragCursor) {
    ZCHNTestWnd* Src = NewTopWnd(TEXT("Src"));
    ZCItem* Item = (ZCItem*)0x1234;  // only stored and handed back
    UTexture* Icon = UTexture::LoadByName(TEXT("Default.WhiteTexture"));
    Console->SetDragDropState(1, Item, Icon, Src);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());
    // The drag cursor is index 4, and it holds while the drag lasts.
    EXPECT_EQ(Console->m_pVirtualWndMain->GetCurrentCursorIndex(), 4);
    ZCItem* OutItem = nullptr;
    ZCWnd* OutWnd = nullptr;
    EXPECT_EQ(Console->GetDragDropState(&OutItem, &OutWnd), 1);
    EXPECT_EQ(OutItem, Item);
    EXPECT_EQ(OutWnd, Src);

    // Locked: other cursor requests change nothing.
    Console->SetQ5Cursor(0, nullptr, nullptr);
    EXPECT_EQ(Console->m_pVirtualWndMain->GetCurrentCursorIndex(), 4);

    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());
    EXPECT_EQ(Console->GetDragDropState(&OutItem, &OutWnd), 0);
    EXPECT_EQ(OutItem, nullptr);
    EXPECT_EQ(OutWnd, nullptr);
    Console->SetQ5Cursor(0, nullptr, nullptr);
    EXPECT_EQ(Console->m_pVirtualWndMain->GetCurrentCursorIndex(), 0);

    // A drag that starts under a lock already held leaves the cursor as it is, still locked.
    Console->LockCursor();
    Console->SetDragDropState(1, Item, Icon, Src);
    EXPECT_EQ(Console->m_pVirtualWndMain->GetCurrentCursorIndex(), 0);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 1);
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
}

TEST_F(FConsoleTest, MoveAllState) {
    // A real item: the console keeps the moved item's tooltip while the move lasts.
    ZCItem* Item = new ZCItem();
    Console->SetMoveAllItemState(1, Item);
    ZCItem* Out = nullptr;
    EXPECT_EQ(Console->GetMoveAllItemState(&Out), 1);
    EXPECT_EQ(Out, Item);
    EXPECT_EQ(Console->GetMoveAllItemState(), 1);
    // State 2 with no item: the item output is written as null.
    Console->SetMoveAllItemState(2, nullptr);
    EXPECT_EQ(Console->GetMoveAllItemState(&Out), 2);
    EXPECT_EQ(Out, nullptr);
    Item->ConditionalDestroy();
}

TEST_F(FConsoleTest, CurrentDraggingWindowHearsTheDragLeave) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    Console->SetCurrentDraggingWnd(A);
    // The dragging window changes from A to B and then to null, and each change sends DRAGLEAVE to
    // the window left; setting the same window again sends nothing.
    Console->SetCurrentDraggingWnd(A);  // the same window: nothing
    EXPECT_TRUE(EventLog().empty());
    Console->SetCurrentDraggingWnd(B);
    Console->SetCurrentDraggingWnd(nullptr);
    EXPECT_EQ(EventLog(), (Log{"A:DRAGLEAVE", "B:DRAGLEAVE"}));
}

TEST_F(FConsoleTest, MousePositionAndPlayerController) {
    UViewport* Viewport = Engine->Client->GetViewport(0);
    Viewport->MouseX = 12.9f;
    Viewport->MouseY = 7.2f;
    INT X = -1, Y = -1;
    // The viewport's float coordinates are truncated: 12.9 gives 12 and 7.2 gives 7.
    Console->GetMousePosition(X, Y);
    EXPECT_EQ(X, 12);
    EXPECT_EQ(Y, 7);
    // Only the game's own player controller in the viewport is the player's.
    EXPECT_EQ(Console->GetPlayerController(), nullptr);
    Viewport->Actor = Engine;
    EXPECT_EQ(Console->GetPlayerController(), nullptr);
    ULevel* Level = ConstructObject<ULevel>();
    Viewport->Actor = Level->SpawnActor(APlayerController::StaticClass());
    EXPECT_EQ(Console->GetPlayerController(), nullptr);
    Viewport->Actor = Level->SpawnActor(APawn::StaticClass());
    EXPECT_EQ(Console->GetPlayerController(), nullptr);
    // Of the engine, a plain player controller, a pawn and this class, only this class is
    // answered.
    Viewport->Actor = Level->SpawnActor(AYsmerePlayerController::StaticClass());
    EXPECT_EQ(Console->GetPlayerController(), Viewport->Actor);
    Viewport->Actor = nullptr;
}

TEST_F(FConsoleTest, SpawnActorSpawnsInTheLevelOfTheViewportsActor) {
    UViewport* Viewport = Engine->Client->GetViewport(0);
    // No viewport actor, so no level to spawn in.
    EXPECT_EQ(ZCObject::SpawnActor(TEXT("Engine.PlayerController")), nullptr);

    ULevel* Level = ConstructObject<ULevel>();
    Viewport->Actor = Level->SpawnActor(APlayerController::StaticClass());
    ASSERT_NE(Viewport->Actor, nullptr);
    AActor* Actor = ZCObject::SpawnActor(TEXT("Engine.PlayerController"));
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->GetClass(), APlayerController::StaticClass());
    EXPECT_EQ(Actor->XLevel, Level);
    EXPECT_TRUE(Level->Actors.ContainsItem(Actor));
    // Only the actor spawned here carries RF_Native. It is placed at the origin with zero rotation
    // in the viewport actor's level.
    EXPECT_TRUE(Actor->HasAnyFlags(RF_Native));
    EXPECT_EQ(Actor->Location.X, 0.f);
    EXPECT_EQ(Actor->Location.Y, 0.f);
    EXPECT_EQ(Actor->Location.Z, 0.f);
    EXPECT_EQ(Actor->Rotation.Pitch, 0);
    EXPECT_EQ(Actor->Rotation.Yaw, 0);
    EXPECT_EQ(Actor->Rotation.Roll, 0);
    EXPECT_NE(Actor, Viewport->Actor);
    EXPECT_FALSE(Viewport->Actor->HasAnyFlags(RF_Native));  // only what the interface spawned

    // Classes that are missing or no actors spawn nothing.
    for (const TCHAR* Name : {TEXT("Engine.NoSuchActor"), TEXT("Engine.Canvas"), TEXT(""), (const TCHAR*)nullptr})
        EXPECT_EQ(ZCObject::SpawnActor(Name), nullptr) << (Name ? ToUtf8(Name) : std::string("null"));
    // Two actors: the viewport's and the one spawned; the failed names added none.
    EXPECT_EQ(Level->Actors.Num(), 2);

    Viewport->Actor = nullptr;
    Level->ConditionalDestroy();
}

// ---- Sounds ------------------------------------------------------------------------------

TEST_F(FConsoleTest, SoundTableByIndex) {
    // 19 sounds, so 0 to 18 are valid; 19 and -1 play nothing.
    ASSERT_EQ(ZConsoleWnd::GetConsoleSoundCount(), 19);
    const struct {
        INT Index;
        const TCHAR* Name;
    } Cases[] = {
        {0, TEXT("InterfaceSound.click_01")},      {2, TEXT("itemsound.click_failed")},
        {8, TEXT("itemSound.itemdrop_etc_paper")}, {18, TEXT("InterfaceSound.system_close_01")},
        {19, nullptr},                             {-1, nullptr},
    };
    for (const auto& C : Cases) {
        Engine->Client->Calls.Empty();
        Console->PlayConsoleSoundByIndex(C.Index);
        if (!C.Name) {
            EXPECT_EQ(Engine->Client->Calls.Num(), 0) << C.Index;
            continue;
        }
        ASSERT_EQ(Engine->Client->Calls.Num(), 1) << C.Index;
        // Each valid index makes exactly one client call, PlaySound with that table name.
        EXPECT_TRUE(Engine->Client->Calls(0) == FString::Printf(TEXT("PlaySound(%s)"), C.Name)) << C.Index;
    }
}

// Empty names and "None" play nothing and answer 0; a name played answers what the engine
// answered (the stand-in's audio answers 1; without audio the client answers 0).
TEST_F(FConsoleTest, EmptyAndNoneSoundsPlayNothing) {
    Engine->Client->Calls.Empty();
    Engine->Audio->Calls.Empty();
    // "None" matches in either case; empty and null names make no call on the client or the audio.
    for (const TCHAR* Name : {TEXT(""), TEXT("None"), TEXT("none")}) {
        EXPECT_EQ(Console->PlayConsoleSound(Name), 0);
        EXPECT_EQ(Console->PlayVoiceSound(Name), 0);
    }
    EXPECT_EQ(Console->PlayConsoleSound(nullptr), 0);
    EXPECT_EQ(Console->PlayVoiceSound(nullptr), 0);
    EXPECT_EQ(Engine->Client->Calls.Num(), 0);
    EXPECT_EQ(Engine->Audio->Calls.Num(), 0);
    // Voice sounds go to the audio subsystem, which answers 1.
    EXPECT_EQ(Console->PlayVoiceSound(TEXT("Voice.hello")), 1);
    ASSERT_EQ(Engine->Audio->Calls.Num(), 1);
    EXPECT_TRUE(Engine->Audio->Calls(0) == TEXT("PlaySound(Voice.hello)"));
    EXPECT_EQ(Console->PlayConsoleSound(TEXT("InterfaceSound.click_01")), 1);
    UAudioSubsystem* Audio = Engine->Audio;
    // With no audio subsystem both kinds answer 0.
    Engine->Audio = nullptr;
    EXPECT_EQ(Console->PlayConsoleSound(TEXT("InterfaceSound.click_01")), 0);
    EXPECT_EQ(Console->PlayVoiceSound(TEXT("Voice.hello")), 0);
    Engine->Audio = Audio;
}

// ---- Message entry -----------------------------------------------------------------------

TEST_F(FConsoleTest, KeyPreFilterKeepsPageAndShiftKeysFromWindows) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("K"), 0, 0, 200, 200, 0);
    Wnd->ShowWindow();
    Wnd->SetFocus();
    ASSERT_EQ(ZCWnd::GetFocusedWnd(), Wnd);
    // The window is shown and focused, yet every listed key answers 0. The log checks that the
    // page, shift and arrow keys (codes 33, 16 and 37) never reached it.
    for (INT Key : {(INT)VK_PRIOR, (INT)VK_NEXT, (INT)VK_SNAPSHOT, (INT)VK_INSERT, (INT)VK_SHIFT, (INT)VK_LEFT, (INT)VK_DOWN, 200, 215})
        EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, (WPARAM)Key, 0), 0) << Key;
    EXPECT_EQ(CountInLog("K:WM_KEYDOWN(33)"), 0);
    EXPECT_EQ(CountInLog("K:WM_KEYDOWN(16)"), 0);
    EXPECT_EQ(CountInLog("K:WM_KEYDOWN(37)"), 0);
}

TEST_F(FConsoleTest, WheelStepConsumedReportsItsReleaseOnce) {
    // Nothing takes the wheel: the step is dispatched twice and its release reports 0.
    EXPECT_EQ(Console->MasterConsoleEventProcess(231, 1, 120.f), 0);
    // The wheel amount is stored as given.
    EXPECT_EQ(Console->m_WheelDelta, 120);
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 1, 0.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(236, 3, 0.f), 0);
    // A consumed step: its release reports 1 once.
    Console->m_bWheelConsumed = 1;
    EXPECT_EQ(Console->MasterConsoleEventProcess(237, 3, 0.f), 1);
    EXPECT_EQ(Console->MasterConsoleEventProcess(237, 3, 0.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(99, 1, 0.f), 0);
}

TEST_F(FConsoleTest, LogOnStateConsumesTheRightButton) {
    ASSERT_EQ(Console->GetState(), 2);
    // In state 2 a right-button press is consumed and a left one is not.
    EXPECT_EQ(Console->DispatchWndMsg(WM_RBUTTONDOWN, 0, PackPoint(600, 400)), 1);
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, 0, PackPoint(600, 400)), 0);
    Console->SetState(4);  // lobby: clicks and Enter belong to the lobby
    // In state 4 left presses and Enter are consumed; a mouse move still is not.
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, 0, PackPoint(600, 400)), 1);
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_RETURN, 0), 1);
    EXPECT_EQ(Console->DispatchWndMsg(WM_MOUSEMOVE, 0, PackPoint(600, 400)), 0);
}

TEST_F(FConsoleTest, LanguageChangeReachesTheWindows) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("L"), 0, 0, 100, 100, 0);
    Wnd->ShowWindow();
    Console->NotifyLanguageChanged();
    // At least once: the notice may reach the shown window by more than one path.
    EXPECT_GE(CountInLog("L:LANGCHANGE"), 1);
}

// ---- Lookups -----------------------------------------------------------------------------

TEST_F(FConsoleTest, FindControlNeedsTheXMLManager) {
    ZCHNTestWnd* Top = NewTopWnd(TEXT("ChatWnd"));
    NewChildWnd(Top, TEXT("ChatEdit"));
    EXPECT_EQ(Console->FindControl(TEXT("ChatWnd")), Top);
    // A dotted name walks from the top window to its child.
    ASSERT_NE(Console->FindControl(TEXT("ChatWnd.ChatEdit")), nullptr);
    EXPECT_EQ(Console->FindControl(TEXT("Nobody")), nullptr);
    delete Console->m_pXMLUIManager;
    Console->m_pXMLUIManager = nullptr;
    // The window still exists, but with no manager the lookup answers null.
    EXPECT_EQ(Console->FindControl(TEXT("ChatWnd")), nullptr);
}

TEST_F(FConsoleTest, NewLineMarkersBecomeLineBreaks) {
    FString Out;
    // The input holds two-character backslash-n markers; each one becomes a real line break, the
    // trailing one included.
    Console->GetNewLineString(TEXT("one\\ntwo\\n"), Out);
    EXPECT_TRUE(Out.ExactEquals(TEXT("one\ntwo\n")));
}

TEST_F(FConsoleTest, SaveAndExitAsksTheEngineToExit) {
    Console->SaveAndExit();
    EXPECT_TRUE(appIsExitRequested());
    // The request is cleared so later tests do not see an exit pending.
    appClearExitRequest();
}

// ---- Input-method indicator --------------------------------------------------------------

struct FIMECase {
    DWORD Layout;
    const char* File;
    BOOL bOpen;
    BOOL bConversionFails;
    DWORD Conversion;
    // Written to GLanguageType, which the indicator also depends on.
    INT Language;
    INT Expected;
};

TEST_F(FConsoleTest, IMEIndicatorKinds) {
    // One layout can give different kinds: the same value gives 12 with language 4 but 1 with
    // language 3. The IME file name matches in either case, a closed IME on a layout that gives 4
    // when open gives 1, and a Korean native mode or an unreadable status gives 0.
    const FIMECase Cases[] = {
        {0x04090409, "", 0, 0, 0, 1, 1},                      // English
        {0x04110411, "", 1, 0, 0, 2, 2},                      // Japanese, open
        {0x04110411, "", 0, 0, 0, 2, 1},                      // Japanese, closed
        {0x04120412, "", 1, 0, 0, 0, 1},                      // Korean, alphanumeric
        {0x04120412, "", 1, 0, IME_CMODE_NATIVE, 0, 0},       // Korean, Hangul
        {0x04120412, "", 1, 1, 0, 0, 0},                      // Korean, status unreadable
        {0x041E041E, "", 0, 0, 0, 5, 13},                     // Thai
        {0xE0020804, "", 1, 0, 0, 4, 4},
        {0xE0060804, "", 1, 0, 0, 4, 5},
        {0xE0080404, "", 1, 0, 0, 3, 6},
        {0xE0300404, "CINTLGNT.IME", 1, 0, 0, 3, 4},
        {0xE0300404, "cintlgnt.ime", 1, 0, 0, 3, 4},
        {0xE0200404, "", 1, 0, 0, 3, 7},                      // Taiwanese game
        {0xE0200804, "", 1, 0, 0, 4, 12},                     // Chinese game
        {0xE0250804, "", 1, 0, 0, 4, 12},
        {0xE0250804, "", 1, 0, 0, 3, 1},
        {0xE00E0804, "", 1, 0, 0, 4, 8},
        {0xE0010804, "", 1, 0, 0, 4, 9},
        {0xE0040804, "", 1, 0, 0, 4, 10},
        {0xE0020804, "", 0, 0, 0, 4, 1},                      // closed: alphanumeric
        {0x08040804, "", 1, 0, 0, 4, 1},
        {0x04070407, "", 0, 0, 0, 1, -1},                     // German: no indicator
    };
    for (const FIMECase& C : Cases) {
        PlatformSetKeyboardLayout(C.Layout, C.File);
        PlatformSetIMEStatus(C.bOpen, C.Conversion, 0, C.bConversionFails);
        GLanguageType = C.Language;
        EXPECT_EQ(Console->GetIMEIndicatorType(), C.Expected) << std::hex << C.Layout << " " << C.File;
        // No IME context is left open after any query, so each one taken is released.
        EXPECT_EQ(PlatformGetOpenIMEContexts(), 0);  // the context is released
    }
}
