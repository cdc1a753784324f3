// The in-game root's page windows: the help toggle loads its page (the macro windows' own or
// the general one) each time it opens and never while it closes, and the network layer's
// entry shows an NPC dialogue's text in the NPC viewer.
#include "TestConsoleSupport.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZHtmlViewer.h"

#include <functional>
#include <string>
#include <vector>

extern "C" INT VelpaneShowNPCPageText(const TCHAR* Html);
extern "C" INT VelpaneShowNPCPage(const TCHAR* FileName);

namespace {

class HtmlPageWindowsTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    ZCNPCHtmlViewer* Window(INT Row) const {
        return Root() ? dynamic_cast<ZCNPCHtmlViewer*>(Root()->GetWnd(Row)) : nullptr;
    }
    // The page a window's viewer holds ("" for none).
    std::string PageOf(INT Row) const {
        ZCNPCHtmlViewer* W = Window(Row);
        const TCHAR* V = W && W->GetViewer() ? W->GetViewer()->GetFormValue(TEXT("page")) : nullptr;
        return V ? ToUtf8(V) : "";
    }
    void WritePage(const std::string& File, const std::string& Name) {
        WriteGameBytes("Q5text/" + File, NamedPageBytes(Name));
    }
};

// Opening loads the page of its kind; closing loads nothing; every opening reloads, so a
// page changed on disk or followed elsewhere starts over.
TEST_F(HtmlPageWindowsTest, TheHelpToggleLoadsItsPageWhenItOpens) {
    ASSERT_NE(Window(CWND_HelpHtmlViewer), nullptr);
    WritePage("help.htm", "general");
    WritePage("help_macro.htm", "macros");
    const struct {
        INT bMacroHelp;
        const char* Rewrite;  // help.htm is rewritten to this page before the toggle, if set
        bool bShownAfter;
        const char* Page;
        const char* Why;
    } Cases[] = {
        {0, nullptr, true, "general", "opened from the menu: the general page"},
        {0, "changed", false, "general", "closing loads nothing"},
        {0, nullptr, true, "changed", "opening again reloads"},
        {1, nullptr, false, "changed", "closing, whatever the flag"},
        {1, nullptr, true, "macros", "opened from the macro windows: their page"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        if (C.Rewrite) WritePage("help.htm", C.Rewrite);
        Root()->ToggleHelpWnd(C.bMacroHelp);
        EXPECT_EQ(Window(CWND_HelpHtmlViewer)->IsShowWindow() != 0, C.bShownAfter);
        EXPECT_EQ(PageOf(CWND_HelpHtmlViewer), C.Page);
    }
    // The NPC dialogue viewer is another window: it was never touched.
    EXPECT_EQ(PageOf(CWND_NPCHtmlViewer), "");
}

// A missing help page leaves the viewer as it was and still opens it.
TEST_F(HtmlPageWindowsTest, AMissingHelpPageOpensTheViewerEmpty) {
    ASSERT_NE(Window(CWND_HelpHtmlViewer), nullptr);
    Root()->ToggleHelpWnd(1);
    EXPECT_TRUE(Window(CWND_HelpHtmlViewer)->IsShowWindow());
    EXPECT_EQ(PageOf(CWND_HelpHtmlViewer), "");
}

// The server's NPC dialogue: a page text opens in the NPC viewer, shown; nothing for no text
// or without the in-game root.
TEST_F(HtmlPageWindowsTest, AnNpcDialogueTextOpensInTheNpcViewer) {
    ASSERT_NE(Window(CWND_NPCHtmlViewer), nullptr);
    const struct {
        const TCHAR* Html;
        INT Result;
        bool bShown;
        const char* Page;
        const char* Why;
    } Cases[] = {
        {nullptr, 0, false, "", "no text"},
        {TEXT(""), 0, false, "", "an empty text"},
        {TEXT("<html><combobox var=page list=ferry sel=ferry></html>"), 1, true, "ferry", "a dialogue"},
        {TEXT("<html><combobox var=page list=rumours sel=rumours></html>"), 1, true, "rumours", "the next one replaces it"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        EXPECT_EQ(VelpaneShowNPCPageText(C.Html), C.Result);
        EXPECT_EQ(Window(CWND_NPCHtmlViewer)->IsShowWindow() != 0, C.bShown);
        EXPECT_EQ(PageOf(CWND_NPCHtmlViewer), C.Page);
    }
    EXPECT_EQ(PageOf(CWND_HelpHtmlViewer), "");
    Console->DestroyInGameRootWnd();
    EXPECT_EQ(VelpaneShowNPCPageText(TEXT("<html>out of the game</html>")), 0);
}

// The two ways in for an NPC page, the server's page text and the host's page file, open the
// NPC viewer alike: shown and focused, so it comes in front of the chat that had the focus.
TEST_F(HtmlPageWindowsTest, BothWaysInOpenTheNpcViewerInFront) {
    ZCWnd* Chat = Root()->GetWnd(CWND_Chat);
    ASSERT_NE(Chat, nullptr);
    ASSERT_NE(Window(CWND_NPCHtmlViewer), nullptr);
    WritePage("ferry.htm", "ferry");
    const struct {
        const char* Why;
        std::function<INT()> Open;
    } Cases[] = {
        {"the server's page text",
         [] { return VelpaneShowNPCPageText(TEXT("<html><combobox var=page list=ferry sel=ferry></html>")); }},
        {"the host's page file", [] { return VelpaneShowNPCPage(TEXT("ferry.htm")); }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Window(CWND_NPCHtmlViewer)->HideWindow();
        Chat->ShowWindow();
        Chat->SetFocus();
        ASSERT_EQ(C.Open(), 1);
        EXPECT_EQ(PageOf(CWND_NPCHtmlViewer), "ferry");
        INT ViewerAt = -1, ChatAt = -1, At = 0;
        for (ZCWndChildNode* N = Root()->GetChildHead(); N; N = N->Next, At++) {
            if (N->Handle == Window(CWND_NPCHtmlViewer)->GetHandle()) ViewerAt = At;
            if (N->Handle == Chat->GetHandle()) ChatAt = At;
        }
        EXPECT_GE(ViewerAt, 0);
        EXPECT_LT(ViewerAt, ChatAt);
    }
}

// The tutorial page the server sends opens in the tutorial viewer, which takes the focus; the
// server's hide event closes it.
TEST_F(HtmlPageWindowsTest, TheTutorialPageOpensInTheTutorialViewer) {
    ASSERT_NE(Window(CWND_TutorialViewer), nullptr);
    Window(CWND_TutorialViewer)->HideWindow();
    Console->ShowTutorialHtml(TEXT("<html><combobox var=page list=lesson1 sel=lesson1></html>"));
    EXPECT_TRUE(Window(CWND_TutorialViewer)->IsShowWindow());
    EXPECT_TRUE(Window(CWND_TutorialViewer)->HasFocus() || (ZCWnd::GetFocusedWnd() &&
                                                            ZCWnd::GetFocusedWnd()->IsChildOf(Window(CWND_TutorialViewer))));
    EXPECT_EQ(PageOf(CWND_TutorialViewer), "lesson1");
    Console->HideTutorialViewer();
    EXPECT_FALSE(Window(CWND_TutorialViewer)->IsShowWindow());
}

// The server's marks show the notice buttons with the value their click uses, and the row
// is laid out again above the chat window.
TEST_F(HtmlPageWindowsTest, MarksShowTheNoticeButtonsWithTheirValues) {
    ZCWnd* Chat = Root()->GetWnd(CWND_Chat);
    ASSERT_NE(Chat, nullptr);
    const struct {
        const char* Why;
        INT Row;
        std::function<void()> Run;
        INT Data;
        INT X;
    } Cases[] = {
        {"tutorial", CWND_TutorialButton, [this] { Console->ShowTutorialMark(7); }, 7, 5},
        {"quest", CWND_QuestButton, [this] {
             Q5ParamStack Stack(10);
             Stack.PushBack(42);
             Stack.PushBack(9);
             Console->ShowQuestMark(&Stack);
         }, 42, 42},
        {"mail", CWND_MailButton, [this] { Console->OnExMailArrivedPacket(); }, 0, 79},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCEffectButton* Button = Cast<ZCEffectButton>(Root()->GetWnd(C.Row));
        ASSERT_NE(Button, nullptr);
        Button->HideWindow();
        Button->m_Data = -5;
        Button->MoveWindow(300, 0, 0.f);  // out of its place in the row
        C.Run();
        EXPECT_TRUE(Button->IsShowWindow());
        EXPECT_EQ(Button->m_Data, C.Data);
        EXPECT_EQ(Button->GetWindowRect().X, C.X);
        EXPECT_EQ(Button->GetWindowRect().Y, Chat->GetWindowRect().Y - 37);
    }
}

}  // namespace
