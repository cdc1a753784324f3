// Real mouse input through the root dispatch over a candidate box that hangs outside its edit
// control and the panel around it: a press on a row picks that candidate through the input
// method while the edit keeps the focus and its composition; clicks anywhere else go where
// they always went.
#include "CandidateTestSupport.h"

namespace {

const std::u16string KANJI_WORD = u"\u65E5\u672C\u8A9E";  // 日本語

// Where the tree stands: a panel on the game layer (the desk) with the edit inside it; the
// edit's caret answer puts the candidate box below the panel, over the bare desk.
constexpr INT PanelX = 40, PanelY = 40, PanelW = 300, PanelH = 40;
constexpr INT EditX = PanelX + 10, EditY = PanelY + 10;
constexpr INT BoxX = EditX + 4, BoxY = EditY + 40;  // the caret answer is (4, 40)
constexpr INT RowH = ZCCandidateBox::DEFAULT_ROW_HEIGHT;

class CandidateClickTest : public FCandidateTest {
protected:
    void SetUp() override {
        FCandidateTest::SetUp();
        Desk = GameLayer();
        Panel = Child(Desk, "Panel", ZWS_SHOW, PanelX, PanelY, PanelW, PanelH);
        GLanguageType = LANG_Japanese;
        UseJapaneseLayout();
        Edit = NewWnd<ZCCandidateTestEdit>(0);
        Edit->AnswerX = 4;
        Edit->AnswerY = 40;
        AddChildWindow(Panel, Edit, ZWS_SHOW, EditX - PanelX, EditY - PanelY, 200, 20);
        Edit->SetFocus();
        PlatformIMEDeliver();
        Ime = JapaneseOf(Edit);
        ASSERT_NE(Ime, nullptr);
        Box = Ime->GetCandidateBox();
        ASSERT_NE(Box, nullptr);
    }
    void TearDown() override {
        if (Edit && Edit->HasFocus()) Edit->KillFocus();
        PlatformIMEDeliver();
        FCandidateTest::TearDown();
    }

    // A converted composition with twenty candidates open, selection 10: the page from 9.
    void ComposeWithCandidates() {
        std::vector<BYTE> Attr = {ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_CONVERTED};
        std::vector<DWORD> Clauses = {0, 2, 3};
        FIMECompositionSnapshot Snap;
        Snap.Comp = (const TCHAR*)KANJI_WORD.c_str();
        Snap.Attr = Attr.data();
        Snap.Clauses = Clauses.data();
        Snap.ClauseCount = 3;
        PlatformIMEStartComposition();
        PlatformIMESetComposition(Snap);
        SetCandidates(Numbered(20), 10, 9);
        PlatformIMENotify(IMN_OPENCANDIDATE, 1);
        PlatformIMEDeliver();
        ASSERT_TRUE(Box->IsShowWindow());
        ASSERT_EQ(Box->GetWindowRect().X, BoxX);
        ASSERT_EQ(Box->GetWindowRect().Y, BoxY);
        ASSERT_EQ(Ime->GetCandidateList().GetPageStart(), 9u);
        // The box hangs outside the panel.
        ASSERT_GT(BoxY, PanelY + PanelH);
        PlatformIMEClearLogs();
        ClearLog();
    }
    // A press and a release at the point, the input method's answers delivered after each.
    void PressAndRelease(UINT Down, UINT Up, INT X, INT Y) {
        Click(Down, X, Y, Down == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON);
        PlatformIMEDeliver();
        Click(Up, X, Y);
        PlatformIMEDeliver();
    }
    static INT RowY(INT Row) { return BoxY + Row * RowH + RowH / 2; }
    static std::string IMELog() { return PlatformIMECallLog(); }
    // The button messages of the logging windows (a window that takes the focus from the edit
    // also gets the input method's messages about the cancelled composition).
    std::string ButtonLog() const {
        std::string Out;
        for (const std::string& E : ZCRouteLogWnd::Log())
            if (Has(E, "DOWN") || Has(E, "UP") || Has(E, "DBL")) Out += (Out.empty() ? "" : " ") + E;
        return Out;
    }
    static bool Has(const std::string& Text, const std::string& Part) { return Text.find(Part) != std::string::npos; }
    std::string CompositionNow() const {
        return Edit->Manager->GetCompositionString() ? Utf8(Edit->Manager->GetCompositionString()) : "";
    }

    ZCRouteLogWnd* Desk = nullptr;
    ZCRouteLogWnd* Panel = nullptr;
    ZCCandidateTestEdit* Edit = nullptr;
    ZCJapaneseIME* Ime = nullptr;
    ZCCandidateBox* Box = nullptr;
};

}  // namespace

TEST_F(CandidateClickTest, PressAndReleaseOnARowPicksItAndTheEditKeepsTheComposition) {
    ComposeWithCandidates();
    PressAndRelease(WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, RowY(3));
    // Row 3 of the page from 9 is candidate 12; the input method is told, then the list closes.
    EXPECT_TRUE(Has(IMELog(), "NotifyIME(NI_SELECTCANDIDATESTR,0,0xc) NotifyIME(NI_CLOSECANDIDATE,0)")) << IMELog();
    EXPECT_FALSE(Has(IMELog(), "CPS_CANCEL")) << IMELog();
    EXPECT_FALSE(Box->IsShowWindow());
    EXPECT_TRUE(Edit->HasFocus());
    EXPECT_EQ(ZCWnd::GetFocusedHandle(), Edit->GetHandle());
    EXPECT_EQ(CompositionNow(), Utf8(KANJI_WORD));
    // Nothing under the box saw the press or the release.
    EXPECT_EQ(Log(), "");
    // The next click elsewhere is routed as usual again: no release is kept for the box.
    Child(Desk, "Side", ZWS_SHOW, 400, 300, 100, 100);
    Click(WM_LBUTTONDOWN, 450, 350, MK_LBUTTON);
    Click(WM_LBUTTONUP, 450, 350);
    EXPECT_EQ(ButtonLog(), "Side:LDOWN Side:LUP");
}

TEST_F(CandidateClickTest, EdgesAndRowsPastTheListBelongToTheBox) {
    // A short list: five candidates in a nine-row box. Rows past the list and the box's edges
    // still belong to the box, so they pick nothing but steal no focus either.
    struct FCase { const char* Name; INT Y; const char* Picked; };
    const FCase Cases[] = {
        {"first row, top edge", BoxY, "NotifyIME(NI_SELECTCANDIDATESTR,0)"},
        {"last candidate", RowY(4), "NotifyIME(NI_SELECTCANDIDATESTR,0,4)"},
        {"empty row under the list", RowY(6), nullptr},
        {"bottom edge of the box", BoxY + 135, nullptr},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetCandidates(Numbered(5), 0, 9);
        PlatformIMENotify(IMN_OPENCANDIDATE, 1);
        PlatformIMEDeliver();
        ASSERT_TRUE(Box->IsShowWindow());
        PlatformIMEClearLogs();
        ClearLog();
        Click(WM_LBUTTONDOWN, BoxX + 20, C.Y, MK_LBUTTON);
        PlatformIMEDeliver();
        if (C.Picked)
            EXPECT_TRUE(Has(IMELog(), C.Picked)) << IMELog();
        else
            EXPECT_FALSE(Has(IMELog(), "NI_SELECTCANDIDATESTR")) << IMELog();
        Click(WM_LBUTTONUP, BoxX + 20, C.Y);
        PlatformIMEDeliver();
        EXPECT_TRUE(Edit->HasFocus());
        EXPECT_EQ(Log(), "");
        // The release goes to the box that took the press, which hides itself (after a pick
        // the closed list has hidden it already); the list is closed for the next case.
        EXPECT_FALSE(Box->IsShowWindow());
        PlatformIMENotify(IMN_CLOSECANDIDATE, 1);
        PlatformIMEDeliver();
    }
}

namespace {

// A click somewhere around the open candidate box, and where it must end up.
struct FClickCase {
    const char* Name;
    UINT Down, Up;
    INT X, Y;
    UBOOL bCloseListFirst;    // the input method closes its list before the click
    INT Other;                // another window over the lower part of the box (see below)
    const char* WantLog;      // what the logging windows saw
    UBOOL bEditKeepsFocus;
    UBOOL bCancels;           // the composition is cancelled (the edit lost the focus on the way)
    UBOOL bPicks;             // the input method is told of a candidate
};

void PrintTo(const FClickCase& C, std::ostream* Os) { *Os << C.Name; }

class CandidateClickRouteTest : public CandidateClickTest, public ::testing::WithParamInterface<FClickCase> {};

}  // namespace

TEST_P(CandidateClickRouteTest, ClickGoesWhereItBelongs) {
    const FClickCase& C = GetParam();
    ComposeWithCandidates();
    if (C.bCloseListFirst) {
        PlatformIMENotify(IMN_CLOSECANDIDATE, 1);
        PlatformIMEDeliver();
        ASSERT_FALSE(Box->IsShowWindow());
    }
    // 1: a window on the desk in front of the panel; 2: a top-level window in front of the
    // desk; 3: a window on the desk behind the panel. Each covers the box from its row 2 down.
    if (C.Other == 1) Child(Desk, "Front", ZWS_SHOW | ZWS_ALWAYSFRONT, BoxX - 10, BoxY + 30, 200, 130);
    if (C.Other == 2) Top("Dialog", ZWS_SHOW, BoxX - 10, BoxY + 30, 200, 130);
    if (C.Other == 3) Child(Desk, "Behind", ZWS_SHOW, BoxX - 10, BoxY + 30, 200, 130);
    PlatformIMEClearLogs();
    ClearLog();
    PressAndRelease(C.Down, C.Up, C.X, C.Y);
    EXPECT_EQ(ButtonLog(), C.WantLog);
    EXPECT_EQ(Edit->HasFocus() != 0, C.bEditKeepsFocus != 0);
    EXPECT_EQ(Has(IMELog(), "NI_SELECTCANDIDATESTR"), C.bPicks != 0) << IMELog();
    EXPECT_EQ(Has(IMELog(), "CPS_CANCEL"), C.bCancels != 0) << IMELog();
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheBox, CandidateClickRouteTest,
    ::testing::Values(
        FClickCase{"left click on a row", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, BoxY + 20, 0, 0, "", 1, 0, 1},
        // The box has no right-button use, but the press must not fall through to the desk
        // and take the focus from the edit.
        FClickCase{"right click on a row", WM_RBUTTONDOWN, WM_RBUTTONUP, BoxX + 30, BoxY + 20, 0, 0, "", 1, 0, 0},
        FClickCase{"double click on a row", WM_LBUTTONDBLCLK, WM_LBUTTONUP, BoxX + 30, BoxY + 20, 0, 0, "", 1, 0, 0},
        // The desk takes no click: the focus is dropped, as before.
        FClickCase{"empty desk beside the box", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 150, BoxY + 20, 0, 0, "", 0, 1, 0},
        FClickCase{"where the box was, after the list closed", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, BoxY + 20, 1,
                   0, "", 0, 1, 0},
        // The panel takes the press and the focus, which it hands back to its edit: the
        // composition is gone, the edit gets the release.
        FClickCase{"the panel beside the edit", WM_LBUTTONDOWN, WM_LBUTTONUP, PanelX + 280, PanelY + 5, 0, 0,
                   "Panel:LDOWN", 1, 1, 0},
        // The edit's own release goes to it through the focus, as before (it logs nothing).
        FClickCase{"the edit itself", WM_LBUTTONDOWN, WM_LBUTTONUP, EditX + 100, EditY + 10, 0, 0, "", 1, 0, 0},
        // A window painted after the box's panel covers the box: the click is its own.
        FClickCase{"a window in front on the desk", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, BoxY + 40, 0, 1,
                   "Front:LDOWN Front:LUP", 0, 1, 0},
        FClickCase{"a top-level window in front", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, BoxY + 40, 0, 2,
                   "Dialog:LDOWN Dialog:LUP", 0, 1, 0},
        FClickCase{"the box above the window in front", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, BoxY + 10, 0, 1, "",
                   1, 0, 1},
        // The box is painted over a window behind its panel and takes the click there.
        FClickCase{"a window behind the panel, under the box", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, BoxY + 40, 0,
                   3, "", 1, 0, 1},
        FClickCase{"that window beside the box", WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 150, BoxY + 40, 0, 3,
                   "Behind:LDOWN Behind:LUP", 0, 1, 0}));

TEST_F(CandidateClickTest, InAModalDialogTheBoxOutsideTheDialogStillTakesTheClick) {
    Panel->SetModal(Panel->GetHandle());
    ASSERT_EQ(Root()->GetModalCount(), 1);
    ComposeWithCandidates();
    PressAndRelease(WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, RowY(3));
    EXPECT_TRUE(Has(IMELog(), "NotifyIME(NI_SELECTCANDIDATESTR,0,0xc)")) << IMELog();
    EXPECT_TRUE(Edit->HasFocus());
    EXPECT_EQ(Log(), "");
    // A short last page: a row past its three candidates picks nothing, and the release still
    // goes to the box, which hides itself.
    SetCandidates(Numbered(12), 10, 9);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    PlatformIMEDeliver();
    ASSERT_TRUE(Box->IsShowWindow());
    PlatformIMEClearLogs();
    PressAndRelease(WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 30, RowY(6));
    EXPECT_FALSE(Has(IMELog(), "NI_SELECTCANDIDATESTR")) << IMELog();
    EXPECT_FALSE(Box->IsShowWindow());
    EXPECT_TRUE(Edit->HasFocus());
    // Outside both, the modal dialog keeps everything to itself as before: no focus change.
    PressAndRelease(WM_LBUTTONDOWN, WM_LBUTTONUP, BoxX + 300, BoxY + 20);
    EXPECT_TRUE(Edit->HasFocus());
    EXPECT_EQ(Log(), "");
    Panel->ReleaseModal(Panel->GetHandle());
}

TEST_F(CandidateClickTest, MouseOverTheBoxCountsAsOverTheInterface) {
    ComposeWithCandidates();
    // Over the desk the move is the game's; over the box it is the interface's, so the game
    // does not act on a mouse that is over a candidate.
    struct FCase { const char* Name; INT X, Y; UBOOL bOverInterface; };
    const FCase Cases[] = {
        {"desk", BoxX + 150, BoxY + 20, 0},
        {"box", BoxX + 30, RowY(2), 1},
        {"desk again", 5, 300, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Click(WM_MOUSEMOVE, C.X, C.Y);
        EXPECT_EQ(Root()->IsCursorOverInterface() != 0, C.bOverInterface != 0);
    }
}
