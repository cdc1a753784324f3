// The console's display events, the saved mark and the language reset.
#include <algorithm>

#include "TestConsoleSupport.h"
#include "UnParamStack.h"

class FConsoleDisplayTest : public FConsoleTest {};

// The saved mark: set clears the engine flag and keeps its value; restore puts it back once.
// A restore with nothing saved leaves the flag as it is.
TEST_F(FConsoleDisplayTest, SavedMarkRestoresOnce) {
    GIsQ5Mark = 7;
    Console->RestorePrevQ5Mark();
    EXPECT_EQ(GIsQ5Mark, 7);

    Console->SetPrevQ5Mark(3);
    EXPECT_EQ(GIsQ5Mark, 0);
    Console->RestorePrevQ5Mark();
    EXPECT_EQ(GIsQ5Mark, 3);
    GIsQ5Mark = 9;
    Console->RestorePrevQ5Mark();
    EXPECT_EQ(GIsQ5Mark, 9);
}

// After a language change the scripts hear UI event 76 before the windows get the language
// change message, so a script reading window texts sees them before they are redrawn.
TEST_F(FConsoleDisplayTest, LanguageResetTellsScriptsThenWindows) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(76, Script);
    NewTopWnd(TEXT("W"), 0, 0, 100, 100, 0x2);
    EventLog().clear();
    Console->ResetConsoleLanguage();
    std::vector<std::string> Seen;
    for (const std::string& L : EventLog())
        if (L == "S:OnEventWithStr(76,)" || L == "W:LANGCHANGE") Seen.push_back(L);
    EXPECT_EQ(Seen, (std::vector<std::string>{"S:OnEventWithStr(76,)", "W:LANGCHANGE"}));
}

// A board page comes as eight link texts and the page: a short stack, a missing stack or an
// empty page shows nothing and reads nothing past the stack's end.
TEST_F(FConsoleDisplayTest, BoardPageNeedsLinksAndPage) {
    auto MakeStack = [](INT Links, const TCHAR* Page) {
        Q5ParamStack S(12);
        for (INT i = 0; i < Links; i++) S.PushBack(TEXT("bypass _bbshome"));
        if (Page) S.PushBack(Page);
        return S;
    };
    const struct {
        const char* Case;
        INT bShow;
        bool bStack;
        INT Links;
        const TCHAR* Page;
        INT Result;
    } Cases[] = {
        {"flag 0 hides", 0, false, 0, nullptr, 1},
        {"no stack", 1, false, 0, nullptr, 0},
        {"links only", 1, true, 8, nullptr, 0},
        {"too few links", 1, true, 3, TEXT("<html>page</html>"), 0},
        {"empty page", 1, true, 8, TEXT(""), 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Q5ParamStack Stack = MakeStack(C.Links, C.Page);
        const INT Before = Stack.GetReadIndex();
        EXPECT_EQ(Console->ShowBoardPage(C.bShow, C.bStack ? &Stack : nullptr), C.Result);
        EXPECT_FALSE(Stack.IsError());
        EXPECT_EQ(Stack.GetReadIndex(), Before);  // the engine's stack is read from a copy
    }
}
