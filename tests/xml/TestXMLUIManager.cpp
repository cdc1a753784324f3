// The XML UI manager: window lookup by dotted path, the window map, UI events through the
// shared parameter stack (nested events included), diagnostics, tick.
#include <string>

#include "TestConsoleSupport.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "WinMessages.h"

namespace {

using Log = std::vector<std::string>;

INT CountLogLines(const TCHAR* Sub) {
    INT Count = 0;
    for (const FString& Line : appLogHistory())
        if (Line.InStr(Sub) != INDEX_NONE) Count++;
    return Count;
}

}  // namespace

class FXMLUIManagerTest : public FConsoleTest {
protected:
    XMLUIManager* Manager() { return Console->m_pXMLUIManager; }
};

// ---- FindControl -------------------------------------------------------------------------

TEST_F(FXMLUIManagerTest, FindControlPaths) {
    // Top level: ChatWnd (mapped) > ChatEdit; Inventory (not mapped) > Grid > Slot;
    // Options (mapped under the name "OptionWnd") > ChatEdit.
    ZCHNTestWnd* Chat = NewTopWnd(TEXT("ChatWnd"));
    ZCWnd* ChatEdit = NewChildWnd(Chat, TEXT("ChatEdit"));
    ZCHNTestWnd* Inventory = NewTopWnd(TEXT("Inventory"));
    ZCWnd* Grid = NewChildWnd(Inventory, TEXT("Grid"));
    ZCWnd* Slot = NewChildWnd(Grid, TEXT("Slot"));
    ZCHNTestWnd* Options = NewTopWnd(TEXT("Options"));
    ZCWnd* OptionsEdit = NewChildWnd(Options, TEXT("ChatEdit"));
    Manager()->AddWindow(TEXT("ChatWnd"), Chat);
    Manager()->AddWindow(TEXT("OptionWnd"), Options);

    const struct {
        const TCHAR* Path;
        ZCWnd* Expected;
    } Cases[] = {
        {TEXT(""), nullptr},
        {TEXT("ChatWnd"), Chat},
        {TEXT("chatwnd"), Chat},                   // names ignore case
        {TEXT("ChatWnd.ChatEdit"), ChatEdit},
        {TEXT("OptionWnd.ChatEdit"), OptionsEdit}, // the map name leads to the window
        {TEXT("Options.ChatEdit"), OptionsEdit},   // not mapped: found as a descendant
        {TEXT("Inventory.Slot"), Slot},            // the last part is any descendant
        {TEXT("Grid.Slot"), Slot},
        {TEXT("Inventory.Grid.Slot"), Slot},
        {TEXT("Slot"), Slot},
        {TEXT("ChatWnd."), Chat},                  // a trailing dot is ignored
        {TEXT(".ChatWnd"), nullptr},               // a leading dot: one whole name
        {TEXT("Nobody.ChatEdit"), nullptr},
        {TEXT("ChatWnd.Slot"), nullptr},
        {TEXT("OptionWnd"), nullptr},              // without a rest only descendants count
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Manager()->FindControl(C.Path, nullptr), C.Expected) << ToUtf8(C.Path);
    // Under a given parent.
    EXPECT_EQ(Manager()->FindControl(TEXT("ChatEdit"), Options), OptionsEdit);
    EXPECT_EQ(Manager()->FindControl(TEXT("Slot"), Chat), nullptr);
}

TEST_F(FXMLUIManagerTest, FindControlWithoutAnyRootAnswersNone) {
    // Nothing to search (no console window, no root window): none, not a stopped program.
    ZConsoleWnd* Saved = GConsoleWnd;
    GConsoleWnd = nullptr;
    GConsoleServices = nullptr;
    ZCWnd* Found = reinterpret_cast<ZCWnd*>(1);
    EXPECT_NO_THROW(Found = Manager()->FindControl(TEXT("ChatWnd.ChatEdit"), nullptr));
    EXPECT_EQ(Found, nullptr);
    GConsoleWnd = Saved;
    GConsoleServices = Saved;
}

// ---- Window map --------------------------------------------------------------------------

TEST_F(FXMLUIManagerTest, WindowMapIgnoresCaseAndForgetsDestroyedWindows) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    Manager()->AddWindow(TEXT("QuestWnd"), A);
    Manager()->AddWindow(TEXT("Other"), B);
    EXPECT_EQ(Manager()->GetWindow(TEXT("QUESTWND")), A);
    EXPECT_EQ(Manager()->GetWindowCount(), 2);
    EXPECT_EQ(Manager()->RemoveWindow(TEXT("questwnd")), 1);
    EXPECT_EQ(Manager()->RemoveWindow(TEXT("questwnd")), 0);
    EXPECT_EQ(Manager()->GetWindow(TEXT("QuestWnd")), nullptr);
    DestroyTopWnd(B);
    EXPECT_EQ(Manager()->GetWindowCount(), 0);
}

TEST_F(FXMLUIManagerTest, CreateWindowsAndTickTellEveryMappedWindow) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    Manager()->AddWindow(TEXT("A"), A);
    Manager()->AddWindow(TEXT("B"), B);
    EXPECT_EQ(Manager()->CreateWindows(), 1);
    // Every window hears load before any hears XML load.
    EXPECT_EQ(EventLog(), (Log{"A:LOAD", "B:LOAD", "A:XMLLOAD", "B:XMLLOAD"}));
    EventLog().clear();
    Console->Tick(0.016f);
    EXPECT_EQ(EventLog(), (Log{"A:TICK", "B:TICK"}));

    // A tick handler that destroys a later window: that window is not told.
    EventLog().clear();
    A->OnTimerHook = nullptr;
    GScriptHook = nullptr;
    ZCHNTestWnd* Doomed = B;
    A->Script = MakeTestScript(TEXT("RecordScript"), "SA");
    Console->ZSetTimer(1, 0, A);
    A->OnTimerHook = [&](ZCHNTestWnd*, INT) { DestroyTopWnd(Doomed); };
    Console->Tick(0.016f);
    EXPECT_EQ(EventLog(), (Log{"SA:OnTimer(1)", "A:WM_TIMER(1)", "A:TICK"}));
}

TEST_F(FXMLUIManagerTest, DestroyWindowsDestroysEveryMappedWindow) {
    ZCHNTestWnd* A = new ZCHNTestWnd();  // owned by the map from now on
    A->SetWindowName(TEXT("Mapped"));
    ASSERT_NE(Console->m_pVirtualWndMain->AdoptTopWindow(A, 0), nullptr);
    ZCWndHandle* Handle = A->GetHandle();
    Manager()->AddWindow(TEXT("Mapped"), A);
    Manager()->AddWindow(TEXT("Alias"), A);
    Manager()->DestroyWindows();
    EXPECT_EQ(Manager()->GetWindowCount(), 0);
    EXPECT_FALSE(Console->m_pVirtualWndMain->IsLiveHandle(Handle));
}

// The destruction names the windows in the engine log before it starts.
TEST_F(FXMLUIManagerTest, DestroyWindowsListsTheWindowsBeforeItStarts) {
    for (const TCHAR* Name : {TEXT("First"), TEXT("Second")}) {
        ZCHNTestWnd* W = new ZCHNTestWnd();  // owned by the map from now on
        W->SetWindowName(Name);
        ASSERT_NE(Console->m_pVirtualWndMain->AdoptTopWindow(W, 0), nullptr);
        Manager()->AddWindow(Name, W);
    }
    appClearLogHistory();
    Manager()->DestroyWindows();
    std::vector<std::string> Lines;
    for (const FString& L : appLogHistory()) Lines.push_back(ToUtf8(L));
    auto At = [&](const char* Text) {
        for (size_t i = 0; i < Lines.size(); i++)
            if (Lines[i].find(Text) != std::string::npos) return (int)i;
        return -1;
    };
    const int List = At("- Destroying Window List"), Start = At("- Start destroying");
    ASSERT_GE(List, 0);
    ASSERT_GT(Start, List);
    EXPECT_GT(At("Destroying windows..."), -1);
    EXPECT_LT(At("Destroying windows..."), List);
    EXPECT_EQ(Lines[List + 1].substr(Lines[List + 1].size() - 6), "\tFirst");
    EXPECT_EQ(Lines[List + 2].substr(Lines[List + 2].size() - 7), "\tSecond");
    EXPECT_EQ(Start, List + 3);
    EXPECT_GT(At("\tDestroying First"), Start);
    EXPECT_GT(At("Finished destroying windows."), Start);
}

// A manager that goes frees its maps only: its windows stay in the window tree, and the shared
// parameter stack object stays in the root set (scripts may hold it), pointing at no stack.
TEST_F(FXMLUIManagerTest, AManagerThatGoesLeavesItsWindowsAndTheSharedStack) {
    XMLUIManager* Own = new XMLUIManager();
    ASSERT_EQ(Own->Init(), 1);
    UParamStack* Shared = Own->GetParamStack();
    ASSERT_NE(Shared, nullptr);
    ZCHNTestWnd* Kept = NewTopWnd(TEXT("Kept"));
    Own->AddWindow(TEXT("Kept"), Kept);
    ZCWndHandle* Handle = Kept->GetHandle();
    delete Own;
    EXPECT_TRUE(Console->m_pVirtualWndMain->IsLiveHandle(Handle));
    EXPECT_FALSE(Kept->HasAnyFlags(RF_Destroyed));
    EXPECT_TRUE(Shared->HasAnyFlags(RF_RootSet));
    EXPECT_FALSE(Shared->HasAnyFlags(RF_Destroyed));
    EXPECT_EQ(Shared->GetParamStack(), nullptr);
    // The test's own clean-up of the object.
    Shared->RemoveFromRoot();
    Shared->ConditionalDestroy();
}

// ---- UI events ---------------------------------------------------------------------------

TEST_F(FXMLUIManagerTest, EventsReachTheScriptsNewestFirstEachFromTheFirstValue) {
    UUIScript* A = MakeTestScript(TEXT("RecordScript"), "A");
    UUIScript* B = MakeTestScript(TEXT("RecordScript"), "B");
    Manager()->RegisterUIEvent(13, A);
    Manager()->RegisterUIEvent(13, B);
    Manager()->RegisterUIEvent(14, A);
    Manager()->RegisterUIEvent(13, nullptr);  // ignored
    Q5ParamStack Stack(10);
    Stack.PushBack(7);
    Stack.PushBack(8);
    EXPECT_EQ(Manager()->ExecuteUIEvent(13, &Stack), 1);
    EXPECT_EQ(EventLog(), (Log{"B:OnEvent(13,stack,7,8)", "A:OnEvent(13,stack,7,8)"}));
    // The binding does not outlive the call.
    EXPECT_EQ(Manager()->GetParamStack()->GetParamStack(), nullptr);

    EventLog().clear();
    EXPECT_EQ(Manager()->ExecuteUIEvent(14, FString(TEXT("Count=3"))), 1);
    EXPECT_EQ(EventLog(), (Log{"A:OnEventWithStr(14,Count=3)"}));
}

TEST_F(FXMLUIManagerTest, DuplicatesAndUnregistering) {
    UUIScript* A = MakeTestScript(TEXT("RecordScript"), "A");
    UUIScript* B = MakeTestScript(TEXT("RecordScript"), "B");
    Manager()->RegisterUIEvent(5, A);
    Manager()->RegisterUIEvent(5, A);
    Manager()->RegisterUIEvent(5, B);
    Manager()->ExecuteUIEvent(5, FString());
    EXPECT_EQ(EventLog(), (Log{"B:OnEventWithStr(5,)", "A:OnEventWithStr(5,)", "A:OnEventWithStr(5,)"}));
    Manager()->UnregisterUIEvent(A);  // B's registration for the same id stays
    EventLog().clear();
    Manager()->ExecuteUIEvent(5, FString());
    EXPECT_EQ(EventLog(), (Log{"B:OnEventWithStr(5,)"}));
}

TEST_F(FXMLUIManagerTest, IdOnlyEventDeliversStackThenTextAndReportsMissingListenersTwice) {
    UUIScript* A = MakeTestScript(TEXT("RecordScript"), "A");
    Manager()->RegisterUIEvent(300, A);  // scripts see the low byte
    EXPECT_EQ(Manager()->ExecuteUIEvent(300), 1);
    EXPECT_EQ(EventLog(), (Log{"A:OnEvent(44,stack,0,0)", "A:OnEventWithStr(44,)"}));

    appClearLogHistory();
    EXPECT_EQ(Manager()->ExecuteUIEvent(77), 1);
    EXPECT_EQ(CountLogLines(TEXT("XMLUI ERROR - script not found ,event id : 77")), 2);
    EXPECT_EQ(Manager()->ExecuteUIEvent(77, FString()), 0);
    Q5ParamStack Stack(2);
    EXPECT_EQ(Manager()->ExecuteUIEvent(77, &Stack), 0);
    EXPECT_EQ(Manager()->GetParamStack()->GetParamStack(), nullptr);
}

TEST_F(FXMLUIManagerTest, NestedEventLeavesTheOuterDeliveryItsValues) {
    UUIScript* A = MakeTestScript(TEXT("RecordScript"), "A");
    UUIScript* B = MakeTestScript(TEXT("RecordScript"), "B");
    UUIScript* Inner = MakeTestScript(TEXT("RecordScript"), "I");
    Manager()->RegisterUIEvent(20, A);
    Manager()->RegisterUIEvent(20, B);  // B first, then A
    Manager()->RegisterUIEvent(21, Inner);
    Q5ParamStack InnerStack(4);
    InnerStack.PushBack(100);
    InnerStack.PushBack(200);
    GScriptHook = [&](UUIScript* Self, const std::string& Event) {
        if (Self == B && Event == "OnEvent") Manager()->ExecuteUIEvent(21, &InnerStack);
    };
    Q5ParamStack Outer(4);
    Outer.PushBack(1);
    Outer.PushBack(2);
    Manager()->ExecuteUIEvent(20, &Outer);
    EXPECT_EQ(EventLog(), (Log{"I:OnEvent(21,stack,100,200)", "B:OnEvent(20,stack,1,2)", "A:OnEvent(20,stack,1,2)"}));
    EXPECT_EQ(Manager()->GetParamStack()->GetParamStack(), nullptr);
}

TEST_F(FXMLUIManagerTest, NestedEventOnTheSameStackGivesTheOuterHandlerItsReadPosition) {
    // A handler that has read the first value raises another event with the same stack: the
    // inner delivery reads from the start, and the outer handler then reads its second value.
    UUIScript* Outer = MakeTestScript(TEXT("RecordScript"), "O");
    UUIScript* Inner = MakeTestScript(TEXT("RecordScript"), "I");
    Manager()->RegisterUIEvent(40, Outer);
    Manager()->RegisterUIEvent(41, Inner);
    Q5ParamStack Stack(4);
    Stack.PushBack(5);
    Stack.PushBack(6);
    INT SecondRead = 0;
    GScriptHook = [&](UUIScript* Self, const std::string& Event) {
        if (Self != Outer || Event != "OnEvent") return;
        Stack.Restart();
        Stack.Top();  // the outer handler has read its first value
        Manager()->ExecuteUIEvent(41, &Stack);
        EXPECT_EQ(Manager()->GetParamStack()->GetParamStack(), &Stack);
        SecondRead = Stack.Top();
    };
    Manager()->ExecuteUIEvent(40, &Stack);
    EXPECT_EQ(SecondRead, 6);
    ASSERT_FALSE(EventLog().empty());
    EXPECT_EQ(EventLog()[0], "I:OnEvent(41,stack,5,6)");
    EXPECT_EQ(Manager()->GetParamStack()->GetParamStack(), nullptr);
}

TEST_F(FXMLUIManagerTest, ScriptUnregisteredDuringDeliveryHearsNothingMore) {
    UUIScript* A = MakeTestScript(TEXT("RecordScript"), "A");
    UUIScript* B = MakeTestScript(TEXT("RecordScript"), "B");
    Manager()->RegisterUIEvent(30, A);
    Manager()->RegisterUIEvent(30, B);
    GScriptHook = [&](UUIScript* Self, const std::string&) {
        if (Self == B) Manager()->UnregisterUIEvent(A);  // A's window closes
    };
    Manager()->ExecuteUIEvent(30, FString(TEXT("x")));
    EXPECT_EQ(EventLog(), (Log{"B:OnEventWithStr(30,x)"}));
}

TEST_F(FXMLUIManagerTest, EventWithoutParameterStackObject) {
    XMLUIManager Bare;  // never started: no shared object
    Q5ParamStack Stack(1);
    appClearLogHistory();
    EXPECT_EQ(Bare.ExecuteUIEvent(3, &Stack), 0);
    EXPECT_TRUE(appLogContains(TEXT("XMLUI ERROR - paramater stack not found ,event id : 3")));
}

// ---- Diagnostics -------------------------------------------------------------------------

TEST_F(FXMLUIManagerTest, DiagnosticsGoToTheWarningLogCutToTheirBuffer) {
    appClearLogHistory();
    XMLUIManager::PrintErrorMsg(TEXT("Anchor RelativeTo window(name=%s) not found!!"), TEXT("Radar"));
    EXPECT_TRUE(appLogContains(TEXT("XMLUI ERROR - Anchor RelativeTo window(name=Radar) not found!!")));
    XMLUIManager::PrintMsg(TEXT("%d windows"), 3);
    EXPECT_TRUE(appLogContains(TEXT("XMLUI - 3 windows")));

    // A hostile, very long text is cut, never overrun.
    const FString Long(10000, TEXT('x'));
    appClearLogHistory();
    appSetLogEcho(0);  // the line is long: kept in the history only
    XMLUIManager::PrintErrorMsg(TEXT("%s"), *Long);
    appSetLogEcho(1);
    ASSERT_GE(appLogHistory().Num(), 1);
    const FString& Line = appLogHistory()(appLogHistory().Num() - 1);
    EXPECT_NE(Line.InStr(TEXT("XMLUI ERROR - xxx")), INDEX_NONE);
    EXPECT_LE(Line.Len(), 4095 + 64);
}
