// The community board window: the seven tabs and their commands, the pending flag that the
// server's links clear, the eighth link's button, the minimised board that asks for
// nothing, page texts handed to the viewer, and the link strings' bound.
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnScript.h"
#include "WinMessages.h"
#include "ZBoardWnd.h"
#include "ZHtmlViewer.h"
#include "ZIcon.h"
#include "ZTabControl.h"

#include <string>
#include <vector>

namespace {

// The board's page viewer as the board sees it: a page with form values that logs the
// board page texts it is given.
class ZCBoardTestViewer : public ZCHNTestWnd, public IBoardPageViewer, public ZConsolePageSource {
public:
    void ShowBoardPage(const TCHAR* Text) override { Pages.push_back(ToUtf8(Text)); }
    const TCHAR* GetFormValue(const TCHAR* ControlName) override {
        return FString(ControlName).ExactEquals(TEXT("Title")) ? TEXT("Hello") : nullptr;
    }
    std::vector<std::string> Pages;
};

class ZCBoardTestWnd : public ZCBoardWnd {
protected:
    ZCWnd* MakeViewer() override { return new ZCBoardTestViewer(); }
};

class FBoardWndTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n377\tt0\n379\tt1\n380\tMore\n381\tt2\n382\tt3\n390\tBoard\n"
                                            "403\tt4\n904\tt6\n905\tt5\n"),
                                       TEXT("board test"));
        ZCHNTestWnd* Top = NewTopWnd(TEXT("BoardHost"), 0, 0, 800, 600, ZWS_SHOW);
        ASSERT_NE(Top, nullptr);
        ZCBoardTestWnd* Made = new ZCBoardTestWnd();
        Made->SetPosition(-20, 40, 646, 530);
        Board = Top->AdoptChild(Made, ZWS_SHOW | ZWS_MINIMIZABLE | ZWS_STUCKABLE);
        ASSERT_NE(Board, nullptr);
        Viewer = dynamic_cast<ZCBoardTestViewer*>(Board->GetViewer());
        ASSERT_NE(Viewer, nullptr);
    }
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    std::string TakeRequests() {
        std::string Out;
        for (const FNetRequest& R : Net->Requests) Out += (Out.empty() ? "" : " ") + ToUtf8(R.Describe());
        Net->Requests.Empty();
        return Out;
    }
    void Notify(INT Id, LPARAM Value) { Board->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)Id, Value); }
    void Answer(const TCHAR* EighthLink) {
        const TCHAR* const Links[ZConsoleBoardWindow::BOARD_LINK_COUNT] = {
            TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("e"), TEXT("f"), TEXT("g"), EighthLink};
        Board->SetBoardLinks(Links);
    }

    UQ5NetworkHandler* Net = nullptr;
    ZCBoardWnd* Board = nullptr;
    ZCBoardTestViewer* Viewer = nullptr;
};

// Each tab sends its page kind's command and the request is pending until the answer's
// links come; a kind without a tab sends nothing.
TEST_F(FBoardWndTest, TabsSendTheirPageCommands) {
    const char* Expected[] = {
        "NetBypassToServer(\"_bbshome\")",  "NetBypassToServer(\"_bbsgetfav\")", "NetBypassToServer(\"_bbsloc\")",
        "NetBypassToServer(\"_bbsclan\")",  "NetBypassToServer(\"_bbsmemo\")",
        "NetBypassToServer(\"_maillist_0_1_0_\")", "NetBypassToServer(\"_friendlist_0_\")",
    };
    for (INT Kind = 0; Kind < BOARDREQ_Count; Kind++) {
        Notify(BOARDWND_TAB_ID, Kind);
        EXPECT_EQ(TakeRequests(), Expected[Kind]) << Kind;
        EXPECT_TRUE(Board->IsPending()) << Kind;
        Answer(TEXT(""));
        EXPECT_FALSE(Board->IsPending()) << Kind;
    }
    for (INT Kind : {-1, 7, 100}) {
        EXPECT_EQ(Board->OpenBBS(Kind), 0);
    }
    EXPECT_EQ(TakeRequests(), "");
    EXPECT_FALSE(Board->IsPending());
}

// The tab row: seven tabs titled from the system strings, each showing the viewer.
TEST_F(FBoardWndTest, TabRowAndButton) {
    ZCTabControl* Tabs = Board->GetTabControl();
    ASSERT_NE(Tabs, nullptr);
    EXPECT_EQ(Tabs->GetTabCount(), BOARDREQ_Count);
    for (INT i = 0; i < Tabs->GetTabCount(); i++) {
        EXPECT_EQ(Tabs->GetTabWindow(i), Viewer) << i;
    }
    ASSERT_NE(Board->GetLinkButton(), nullptr);
    EXPECT_EQ(Board->GetLinkButton()->GetControlID(), BOARDWND_BUTTON_ID);
}

// The button sends the eighth link with the viewer as the page, only when there is one and
// nothing is pending.
TEST_F(FBoardWndTest, ButtonSendsTheEighthLink) {
    const struct {
        const char* Why;
        const TCHAR* Link;
        UBOOL bPendingBefore;
        const char* Sent;
        UBOOL bPendingAfter;
    } Cases[] = {
        {"a bypass link", TEXT("bypass _bbsread 12"), 0, "NetBypassToServer(\"_bbsread 12\")", 1},
        {"a link with a form value", TEXT("bypass _bbswrite $Title"), 0, "NetBypassToServer(\"_bbswrite Hello\")", 1},
        {"empty link", TEXT(""), 0, "", 0},
        {"while pending", TEXT("bypass _bbsread 12"), 1, "", 1},
        {"a close flag does not count as pending", TEXT("bypass -h _bbsread"), 0, "NetBypassToServer(\"_bbsread\")", 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Answer(C.Link);
        if (C.bPendingBefore) Board->OpenBBS(BOARDREQ_Home);
        TakeRequests();
        Notify(BOARDWND_BUTTON_ID, 0);
        EXPECT_EQ(TakeRequests(), C.Sent);
        EXPECT_EQ(Board->IsPending(), C.bPendingAfter);
    }
}

// Minimised, the board becomes its icon (kept on the screen when the window lies left of
// it) and a tab change asks for nothing.
TEST_F(FBoardWndTest, MinimisedBoardAsksForNothing) {
    Board->MinimizeWindow();
    EXPECT_FALSE(Board->IsShowWindow());
    ZCIcon* Icon = Board->GetIconWnd();
    ASSERT_NE(Icon, nullptr);
    EXPECT_TRUE(Icon->IsShowWindow());
    EXPECT_EQ(ToUtf8(Icon->m_Name), "Board");
    EXPECT_GE((INT)Icon->GetWindowRect().X, 0);
    Notify(BOARDWND_TAB_ID, BOARDREQ_Mail);
    EXPECT_EQ(TakeRequests(), "");
    EXPECT_FALSE(Board->IsPending());
}

// Page texts go to the viewer; the links are kept cut to 127 characters.
TEST_F(FBoardWndTest, PagesAndLinks) {
    Board->ShowBoardHtml(TEXT("<html>home</html>"));
    Board->ShowBoardHtml(nullptr);
    EXPECT_EQ(Viewer->Pages, std::vector<std::string>{"<html>home</html>"});
    FString Long = TEXT("bypass ");
    while (Long.Len() < 400) Long += TEXT("x");
    Answer(*Long);
    EXPECT_EQ(appStrlen(Board->GetBoardLink(7)), ZConsoleBoardWindow::BOARD_LINK_UNITS - 1);
    EXPECT_EQ(ToUtf8(Board->GetBoardLink(0)), "a");
    const TCHAR* const Nulls[ZConsoleBoardWindow::BOARD_LINK_COUNT] = {};
    Board->SetBoardLinks(Nulls);
    EXPECT_EQ(ToUtf8(Board->GetBoardLink(7)), "");
}

}  // namespace

namespace {

// The board the in-game root makes, driven by the console's board event and the root's
// board toggle.
class FRootBoardTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        Root = Console->GetInGameConsole();
        ASSERT_NE(Root, nullptr);
        Board = dynamic_cast<ZCBoardWnd*>(Root->GetWnd(CWND_Board));
        ASSERT_NE(Board, nullptr);
    }
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        FConsoleTest::TearDown();
    }
    Q5ParamStack PageStack(const TCHAR* EighthLink, const TCHAR* Page) {
        Q5ParamStack S(12);
        for (INT i = 0; i < 7; i++) S.PushBack(TEXT("bypass _bbshome"));
        S.PushBack(EighthLink);
        S.PushBack(Page);
        return S;
    }
    UQ5NetworkHandler* Net = nullptr;
    ZCConsole* Root = nullptr;
    ZCBoardWnd* Board = nullptr;
};

TEST_F(FRootBoardTest, BoardEventShowsThePageAndEndsTheRequests) {
    Board->HideWindow();
    Root->ToggleBoardWnd();
    EXPECT_EQ(Net->CountRequests(TEXT("NetShowBoard")), 1);
    EXPECT_TRUE(Root->IsBoardRequestPending());
    Board->OpenBBS(BOARDREQ_Memo);
    EXPECT_TRUE(Board->IsPending());

    Q5ParamStack Stack = PageStack(TEXT("bypass _bbswrite"), TEXT("<html>memo</html>"));
    EXPECT_EQ(Console->ShowBoardPage(1, &Stack), 1);
    EXPECT_TRUE(Board->IsShowWindow());
    EXPECT_FALSE(Board->IsPending());
    EXPECT_FALSE(Root->IsBoardRequestPending());
    EXPECT_EQ(ToUtf8(Board->GetBoardLink(7)), "bypass _bbswrite");

    // An empty page changes nothing; flag 0 hides the board.
    Q5ParamStack Empty = PageStack(TEXT("bypass other"), TEXT(""));
    EXPECT_EQ(Console->ShowBoardPage(1, &Empty), 0);
    EXPECT_EQ(ToUtf8(Board->GetBoardLink(7)), "bypass _bbswrite");
    EXPECT_EQ(Console->ShowBoardPage(0, nullptr), 1);
    EXPECT_FALSE(Board->IsShowWindow());
}

// A script opens the board on a page kind: the request, the board shown, that tab in front;
// a kind without a tab asks for nothing and moves no tab.
TEST_F(FRootBoardTest, ScriptOpensTheBoardOnAPageKind) {
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    ASSERT_NE(Script, nullptr);
    // The tabs take their titles from the game data: the root is made again with them.
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n377\tt0\n379\tt1\n381\tt2\n382\tt3\n403\tt4\n904\tt6\n905\tt5\n"),
                                   TEXT("board test"));
    Console->DestroyInGameRootWnd();
    ASSERT_TRUE(Console->CreateInGameRootWnd());
    Root = Console->GetInGameConsole();
    Board = dynamic_cast<ZCBoardWnd*>(Root->GetWnd(CWND_Board));
    ASSERT_NE(Board, nullptr);
    ASSERT_EQ(Board->GetTabControl()->GetTabCount(), BOARDREQ_Count);
    Board->HideWindow();
    Net->ClearRequests();
    ASSERT_TRUE(FScriptCall(Script, TEXT("OpenBBS")).Int(BOARDREQ_Memo).Invoke());
    ASSERT_EQ(Net->Requests.Num(), 1);
    EXPECT_EQ(ToUtf8(Net->Requests[0].Describe()), "NetBypassToServer(\"_bbsmemo\")");
    EXPECT_TRUE(Board->IsShowWindow());
    ASSERT_NE(Board->GetTabControl(), nullptr);
    EXPECT_EQ(Board->GetTabControl()->GetTopIndex(), BOARDREQ_Memo);

    Net->ClearRequests();
    ASSERT_TRUE(FScriptCall(Script, TEXT("OpenBBS")).Int(9).Invoke());
    EXPECT_EQ(Net->Requests.Num(), 0);
    EXPECT_EQ(Board->GetTabControl()->GetTopIndex(), BOARDREQ_Memo);

    // The server's answer: a ready page shows in the board's viewer and ends the request.
    Board->OpenBBS(BOARDREQ_Home);
    EXPECT_TRUE(Board->IsPending());
    Q5ParamStack Stack = PageStack(TEXT(""), TEXT("<html><body>Notices</body></html>"));
    EXPECT_EQ(Console->ShowBoardPage(1, &Stack), 1);
    ZCHtmlViewer* Viewer = dynamic_cast<ZCHtmlViewer*>(Board->GetViewer());
    ASSERT_NE(Viewer, nullptr);
    EXPECT_NE(Viewer->GetPage(), nullptr);
    EXPECT_FALSE(Board->IsPending());
    GQ5GameData.Clear();
}

// The board toggle asks for the board and brings the first tab to the front quietly (no
// page request of its own), whatever tab the board was left on.
TEST_F(FRootBoardTest, TheBoardToggleOpensOnTheFirstTab) {
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n377\tt0\n379\tt1\n381\tt2\n382\tt3\n403\tt4\n904\tt6\n905\tt5\n"),
                                   TEXT("board test"));
    Console->DestroyInGameRootWnd();
    ASSERT_TRUE(Console->CreateInGameRootWnd());
    Root = Console->GetInGameConsole();
    Board = dynamic_cast<ZCBoardWnd*>(Root->GetWnd(CWND_Board));
    ASSERT_NE(Board, nullptr);
    ASSERT_EQ(Board->GetTabControl()->GetTabCount(), BOARDREQ_Count);
    Board->ShowBoardTab(BOARDREQ_Memo);
    ASSERT_EQ(Board->GetTabControl()->GetTopIndex(), BOARDREQ_Memo);
    Root->ToggleBoardWnd();  // closes it
    Net->ClearRequests();
    Root->ToggleBoardWnd();
    EXPECT_EQ(DescribeRequests(Net), "NetShowBoard()");
    EXPECT_EQ(Board->GetTabControl()->GetTopIndex(), BOARDREQ_Home);
    EXPECT_FALSE(Board->IsShowWindow());
    GQ5GameData.Clear();
}

// The mail notice button asks the board for the mail list.
TEST_F(FRootBoardTest, MailButtonOpensTheMailList) {
    ZCConsole::RunEffectAction(2, 0);  // the mail notice's action
    EXPECT_EQ(Net->CountRequests(TEXT("NetBypassToServer")), 1);
    ASSERT_EQ(Net->Requests.Num(), 1);
    EXPECT_EQ(ToUtf8(Net->Requests[0].Describe()), "NetBypassToServer(\"_maillist_0_1_0_\")");
    EXPECT_TRUE(Board->IsPending());
    EXPECT_TRUE(Board->IsShowWindow());
}

}  // namespace
