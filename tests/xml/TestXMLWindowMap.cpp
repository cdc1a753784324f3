// The XML UI manager's window map answers which windows it holds without a pass over it: every
// window that goes asks, and the tick asks for each window once a handler changed the map.
#include <string>

#include "TestConsoleSupport.h"

namespace {

using Log = std::vector<std::string>;

class FXMLWindowMapTest : public FConsoleTest {
protected:
    XMLUIManager* Manager() { return Console->m_pXMLUIManager; }
};

TEST_F(FXMLWindowMapTest, TheMapKnowsItsWindowsThroughEveryChange) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    ZCHNTestWnd* C = NewTopWnd(TEXT("C"));
    auto Mapped = [&]() {
        std::string Out;
        for (ZCHNTestWnd* W : {A, B, C})
            if (W && Manager()->IsMappedWindow(W)) Out += ToUtf8(W->GetWindowName());
        return Out + "/" + std::to_string(Manager()->GetWindowCount());
    };
    Manager()->AddWindow(TEXT("One"), A);
    Manager()->AddWindow(TEXT("Two"), A);
    Manager()->AddWindow(TEXT("Three"), B);
    EXPECT_EQ(Mapped(), "AB/3");
    Manager()->AddWindow(TEXT("THREE"), C);  // the name's window is replaced
    EXPECT_EQ(Mapped(), "AC/3");
    Manager()->AddWindow(TEXT("Three"), C);  // the same pair again changes nothing
    EXPECT_EQ(Mapped(), "AC/3");
    EXPECT_EQ(Manager()->RemoveWindow(TEXT("one")), 1);
    EXPECT_EQ(Mapped(), "AC/2");  // still held under its other name
    EXPECT_EQ(Manager()->RemoveWindowPtr(B), 0);
    EXPECT_EQ(Manager()->RemoveWindowPtr(A), 1);
    EXPECT_EQ(Mapped(), "C/1");
    Manager()->AddWindow(TEXT("Again"), A);
    EXPECT_EQ(Mapped(), "AC/2");
    DestroyTopWnd(C);  // a window that goes leaves the map
    C = nullptr;
    EXPECT_EQ(Mapped(), "A/1");
    EXPECT_EQ(Manager()->GetWindow(TEXT("Again")), A);
}

TEST_F(FXMLWindowMapTest, ATickHandlerThatChangesTheMapStopsOnlyWhatLeftIt) {
    ZCHNTestWnd* A = NewTopWnd(TEXT("A"));
    ZCHNTestWnd* B = NewTopWnd(TEXT("B"));
    ZCHNTestWnd* C = NewTopWnd(TEXT("C"));
    ZCHNTestWnd* Unmapped = NewTopWnd(TEXT("Unmapped"));
    for (ZCHNTestWnd* W : {A, B, C}) Manager()->AddWindow(W->GetWindowName(), W);
    A->Script = MakeTestScript(TEXT("RecordScript"), "SA");
    Console->ZSetTimer(1, 0, A);
    // A's handler takes B out of the map by name and destroys a window that was never
    // mapped: B is not told, C is.
    A->OnTimerHook = [&](ZCHNTestWnd*, INT) {
        Manager()->RemoveWindow(TEXT("b"));
        DestroyTopWnd(Unmapped);
    };
    EventLog().clear();
    Console->Tick(0.016f);
    EXPECT_EQ(EventLog(), (Log{"SA:OnTimer(1)", "A:WM_TIMER(1)", "A:TICK", "C:TICK"}));
}

}  // namespace
