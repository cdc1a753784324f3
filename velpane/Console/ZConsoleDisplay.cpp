// ZConsoleWnd, continued: display events of the console (notice buttons, tutorial viewer,
// community-board page, minimap, developer viewers; the zone title and the calculator are in
// ZConsoleHudEvents.cpp). The saved mark:
// ZConsoleWindow.cpp; the language reset: ZConsoleWindowBridge.cpp; the log-on road:
// ZConsoleLogon.cpp.
//
// The community board is reached through ZConsoleBoardWindow and the tutorial viewer through
// ZConsoleTutorialViewer; the notice buttons are the root's effect buttons. The interface
// holds none of the other windows these events address (viewers, item and skill windows):
// each of those events checks what it is given and changes what the console itself holds.
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

// A board page's stack: eight link texts, then the page.
constexpr INT DISPLAY_BoardLinkCount = ZConsoleBoardWindow::BOARD_LINK_COUNT;

}  // namespace

// ---- Notice buttons and tutorial -------------------------------------------------------------

// The tutorial, quest and mail buttons of the in-game root's button row: the event gives the
// button the value its click will use and shows it; the row is then laid out again.
namespace {
void DisplayShowNoticeButton(ZConsoleWnd* Console, INT Row, INT Value, UBOOL bFocus) {
    ZCConsole* Root = Console->GetInGameConsole();
    ZCEffectButton* Button = Root ? Cast<ZCEffectButton>(Root->GetWnd(Row)) : nullptr;
    if (!Button) return;
    Button->SetData(Value);
    Button->ShowWindow();
    if (bFocus) Button->SetFocus();
    Root->RearrangeConsoleButtons();
}
}  // namespace

void ZConsoleWnd::ShowTutorialMark(INT Value) {
    guard(ZConsoleWnd::ShowTutorialMark);
    DisplayShowNoticeButton(this, CWND_TutorialButton, Value, 1);
    unguard;
}

void ZConsoleWnd::ShowQuestMark(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ShowQuestMark);
    if (!Stack) return;
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    const INT Value = Copy.Top();
    if (Copy.IsError()) return;
    DisplayShowNoticeButton(this, CWND_QuestButton, Value, 0);
    unguard;
}

void ZConsoleWnd::OnExMailArrivedPacket() {
    guard(ZConsoleWnd::OnExMailArrivedPacket);
    DisplayShowNoticeButton(this, CWND_MailButton, 0, 0);
    unguard;
}

void ZConsoleWnd::ShowTutorialHtml(const TCHAR* Page) {
    guard(ZConsoleWnd::ShowTutorialHtml);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Viewer = Root ? Root->GetWnd(CWND_TutorialViewer) : nullptr;
    ZConsoleTutorialViewer* Pages = dynamic_cast<ZConsoleTutorialViewer*>(Viewer);
    if (!Pages) return;
    Pages->LoadTutorialPage(Page);
    Viewer->ShowWindow();
    Viewer->SetFocus();
    unguard;
}

void ZConsoleWnd::HideTutorialViewer() {
    ZCConsole* Root = GetInGameConsole();
    if (ZCWnd* Viewer = Root ? Root->GetWnd(CWND_TutorialViewer) : nullptr) Viewer->HideWindow();
}

// ---- Other display events ----------------------------------------------------------------------

INT ZConsoleWnd::ShowBoardPage(INT bShow, Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ShowBoardPage);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* BoardWnd = Root ? Root->GetWnd(CWND_Board) : nullptr;
    ZConsoleBoardWindow* Board = dynamic_cast<ZConsoleBoardWindow*>(BoardWnd);
    // Flag 0 only hides the board.
    if (!bShow) {
        if (BoardWnd) BoardWnd->HideWindow();
        return 1;
    }
    // The page comes after the eight links: a shorter stack has no page, and an empty page
    // shows nothing.
    if (!Stack || Stack->Num() < DISPLAY_BoardLinkCount + 1) return 0;
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    FString Links[DISPLAY_BoardLinkCount];
    for (FString& Link : Links) Link = Copy.TopString();
    const FString Page = Copy.TopString();
    if (Copy.IsError() || Page.IsEmpty()) return 0;
    if (!Board) return 0;
    Board->ShowBoardHtml(*Page);
    const TCHAR* const LinkTexts[DISPLAY_BoardLinkCount] = {*Links[0], *Links[1], *Links[2], *Links[3],
                                                            *Links[4], *Links[5], *Links[6], *Links[7]};
    Board->SetBoardLinks(LinkTexts);
    // The root's own board request has its answer.
    Root->BoardPageArrived();
    BoardWnd->ShowWindow();
    BoardWnd->SetFocus();
    return 1;
    unguard;
}

// The in-game root raises the minimap's UI event with the value (the seven-signs status).
void ZConsoleWnd::ShowMinimapWnd(INT Value) {
    if (ZCConsole* Root = GetInGameConsole()) Root->ShowMinimapWnd(Value);
}

void ZConsoleWnd::IgnoreNpcHtmlPacket(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::IgnoreNpcHtmlPacket);
    // The page is taken and dropped: it must not reach the NPC dialogue viewer.
    if (Stack) Q5ParamStack Dropped(*Stack);
    unguard;
}

// The developer viewers of the pawn-viewer start-up, shown and hidden by the engine:
//   0 / 1  pawn viewer    3 / 4  NPC viewer    5 / 6  skill viewer   (show / hide)
// Any other function, and a viewer that was not made, changes nothing.
void ZConsoleWnd::PawnViewerFunction(INT Function) {
    guard(ZConsoleWnd::PawnViewerFunction);
    ZCWnd* Viewer = nullptr;
    switch (Function) {
    case 0:
    case 1: Viewer = m_pPawnViewerWnd; break;
    case 3:
    case 4: Viewer = m_pNpcViewerWnd; break;
    case 5:
    case 6: Viewer = m_pSkillViewerWnd; break;
    default: return;
    }
    if (!Viewer) return;
    if (Function == 0 || Function == 3 || Function == 5) Viewer->ShowWindow();
    else Viewer->HideWindow();
    unguard;
}
