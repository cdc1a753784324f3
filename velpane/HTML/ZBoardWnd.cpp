// ZCBoardWnd: the community board window (see ZBoardWnd.h).
#include "ZBoardWnd.h"

#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCBoardWnd)

namespace {

// Geometry, relative to the window.
constexpr INT BoardWndTitleH = 20;
// The viewer sits below the tab row, which ends at y 48 (25 + 23). The second background runs from
// y 48 to 530 (48 + 482) and covers the viewer's area, 51 to 525.
constexpr INT BoardWndViewerX = 8, BoardWndViewerY = 51, BoardWndViewerW = 633, BoardWndViewerH = 474;
constexpr INT BoardWndButtonX = 574, BoardWndButtonY = 25, BoardWndButtonW = 66, BoardWndButtonH = 21;
constexpr INT BoardWndTabX = 12, BoardWndTabY = 25, BoardWndTabW = 538, BoardWndTabH = 23;
constexpr INT BoardWndTabButtonW = 74;
constexpr INT BoardWndBack1Y = 20, BoardWndBack1H = 28;
constexpr INT BoardWndBack2Y = 48, BoardWndBack2H = 482;
// System strings.
constexpr INT BoardWndButtonTitle = 380;
constexpr INT BoardWndIconName = 390;

// Rows are indexed by page kind, so their order must follow EBoardPageRequest. OnCreate adds the
// tabs in this order, so tab index equals kind. Gap is passed to AddTabControl as the space after
// each tab.
const FBoardTabRow BoardWndTabs[BOARDREQ_Count] = {
    {377, TEXT("bypass _bbshome"), 1},
    {379, TEXT("bypass _bbsgetfav"), 8},
    {381, TEXT("bypass _bbsloc"), 1},
    {382, TEXT("bypass _bbsclan"), 8},
    {403, TEXT("bypass _bbsmemo"), 1},
    {905, TEXT("bypass _maillist_0_1_0_"), 1},
    {904, TEXT("bypass _friendlist_0_"), 0},
};

// Null when the console services object is no ZConsoleWnd; SendBoardCommand then sends nothing and
// returns 0.
ZConsoleWnd* BoardWndConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

}  // namespace

// Kind arrives unchecked from tab notices and callers, so every lookup goes through this bounds
// test. For example, Kind 7 or -1 gives null.
const FBoardTabRow* GetBoardTabRow(INT Kind) {
    return (Kind >= 0 && Kind < BOARDREQ_Count) ? &BoardWndTabs[Kind] : nullptr;
}

ZCWnd* ZCBoardWnd::MakeViewer() {
    FConsoleWndMaker Make = FindConsoleWndMaker(TEXT("ZCBBSHtmlViewer"));
    return Make ? Make() : nullptr;
}

INT ZCBoardWnd::OnCreate() {
    guard(ZCBoardWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(BOARDWND_FRAME_ID);
    Frame->SetPosition(0, 0, W, BoardWndTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    m_pBackTexture1 = LoadTexture(TEXT("Q5UI_VD3.BoardWnd.board_back1"), 1);
    m_pBackTexture2 = LoadTexture(TEXT("Q5UI_VD3.BoardWnd.board_back2"), 1);

    // The viewer is made before the tabs because each tab is bound to m_pViewer when it is added.
    // Without a viewer the tabs get null.
    if (ZCWnd* Viewer = MakeViewer()) {
        Viewer->SetPosition(BoardWndViewerX, BoardWndViewerY, BoardWndViewerW, BoardWndViewerH);
        m_pViewer = AdoptChild(Viewer, ZWS_SHOW);
    }

    ZCButton* Button = new ZCButton(TEXT("Q5UI_VD3.Button.SmallButton2"), TEXT("Q5UI_VD3.Button.SmallButton2_down"), 0);
    Button->SetControlID(BOARDWND_BUTTON_ID);
    Button->SetPosition(BoardWndButtonX, BoardWndButtonY, BoardWndButtonW, BoardWndButtonH);
    // The title is set only when AdoptChild hands back the button; a refused child leaves
    // m_pButton null and later uses skip it.
    if ((m_pButton = AdoptChild(Button, ZWS_SHOW))) m_pButton->SetWindowTitle(BoardWndButtonTitle);

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(BOARDWND_TAB_ID);
    Tabs->SetPosition(BoardWndTabX, BoardWndTabY, BoardWndTabW, BoardWndTabH);
    // The tabs are added in table order, so the LParam index of a tab notice is a valid Kind for
    // OpenBBS.
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW)))
        for (const FBoardTabRow& Row : BoardWndTabs)
            m_pTabCtrl->AddTabControl(Row.Title, m_pViewer, BoardWndTabButtonW, BoardWndTabH,
                                      TEXT("Q5UI_VD3.BoardWnd.Board_tab2"), TEXT("Q5UI_VD3.BoardWnd.Board_tab1"),
                                      Row.Gap, 0, 0);
    return 1;
    unguard;
}

INT ZCBoardWnd::OnDestroy() {
    guard(ZCBoardWnd::OnDestroy);
    m_pViewer = nullptr;
    // The button is enabled again before its pointer is dropped, so it is not left disabled.
    if (m_pButton) m_pButton->SetEnable(1);
    m_pButton = nullptr;
    m_pTabCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCBoardWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCBoardWnd::WindowProc);
    // The base class handles the message first; whatever it consumes never reaches the notices
    // below.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case BOARDWND_BUTTON_ID: return OnLinkButton();
    case BOARDWND_TAB_ID:
        // A tab the player picks while the board is an icon asks for nothing.
        if (!IsMinimizedWindow() && !m_bQuietTabs) OpenBBS((INT)LParam);
        return 1;
    default: return 0;
    }
    unguard;
}

INT ZCBoardWnd::SendBoardCommand(const TCHAR* Command) {
    ZConsoleWnd* Console = BoardWndConsole();
    if (!Console) return 0;
    const INT Result = Console->SendHtmlLink(Command, m_pViewer);
    // Only a sent command makes the board pending, and only SetBoardLinks clears it. Other results
    // leave the button free.
    if (Result == ZConsoleWnd::HTMLLINK_Sent) m_bPending = 1;
    return Result;
}

INT ZCBoardWnd::OpenBBS(INT Kind) {
    guard(ZCBoardWnd::OpenBBS);
    const FBoardTabRow* Row = GetBoardTabRow(Kind);
    if (!Row) return 0;
    return SendBoardCommand(Row->Command);
    unguard;
}

void ZCBoardWnd::ShowBoardTab(INT Kind) {
    guard(ZCBoardWnd::ShowBoardTab);
    // Showing the tab row puts its last tab in front again and tells us; that would ask for
    // the old tab's page after the one just asked for, and its answer would replace the page.
    m_bQuietTabs = 1;
    // The tab notice raised while showing arrives with m_bQuietTabs set, so it asks for no page.
    // The flag is reset afterwards so later player clicks ask again.
    ShowWindow();
    if (m_pTabCtrl && GetBoardTabRow(Kind)) m_pTabCtrl->SetTopOrder(Kind, 0);
    m_bQuietTabs = 0;
    unguard;
}

void ZCBoardWnd::SetFirstTabOnTop() {
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(0, 0);
}

INT ZCBoardWnd::OnLinkButton() {
    guard(ZCBoardWnd::OnLinkButton);
    // The button uses the last link slot. An empty first character means the page gave no such
    // link.
    const TCHAR* Link = m_Links[BOARD_LINK_COUNT - 1];
    if (Link[0] && !m_bPending) SendBoardCommand(Link);
    return 1;
    unguard;
}

void ZCBoardWnd::SetBoardLinks(const TCHAR* const (&Links)[BOARD_LINK_COUNT]) {
    guard(ZCBoardWnd::SetBoardLinks);
    for (INT i = 0; i < BOARD_LINK_COUNT; i++) {
        // Each slot is emptied first, so a null entry leaves it empty instead of keeping the old
        // page's link. appStrncpy cuts longer links to BOARD_LINK_UNITS.
        m_Links[i][0] = 0;
        if (Links[i]) appStrncpy(m_Links[i], Links[i], BOARD_LINK_UNITS);
    }
    // The new page's links mark the answer as arrived, which lets the button send again.
    m_bPending = 0;
    unguard;
}

void ZCBoardWnd::ShowBoardHtml(const TCHAR* Page) {
    guard(ZCBoardWnd::ShowBoardHtml);
    if (!Page) return;
    // A viewer that does not implement IBoardPageViewer gets nothing, and the page is dropped.
    if (IBoardPageViewer* Viewer = dynamic_cast<IBoardPageViewer*>(m_pViewer)) Viewer->ShowBoardPage(Page);
    unguard;
}

void ZCBoardWnd::MinimizeWindow() {
    guard(ZCBoardWnd::MinimizeWindow);
    if (m_pIconWnd) {
        m_pIconWnd->SetIcon(TEXT("Q5UI_VD3.BoardWnd.board_icon"), BoardWndIconName, 1);
        // A window partly off the left edge keeps its icon on the screen.
        if (m_Rect.X < 0) m_pIconWnd->MoveWindow(-(INT)m_Rect.X, 0, 0.f);
    }
    // The window is hidden before the icon is shown and focused, so only one of them is visible at
    // a time.
    HideWindow();
    if (m_pIconWnd) {
        m_pIconWnd->ShowWindow();
        m_pIconWnd->SetFocus();
    }
    unguard;
}

INT ZCBoardWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBoardWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width;
    // Clipping to the window and setting the origin at its corner let the textures be drawn in
    // window coordinates. Both are reset afterwards so later painting is unaffected.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture1)
        Device->DrawTexture(0, BoardWndBack1Y, W, BoardWndBack1H, 0, 0, W, BoardWndBack1H, m_pBackTexture1, 255);
    if (m_pBackTexture2)
        Device->DrawTexture(0, BoardWndBack2Y, W, BoardWndBack2H, 0, 0, W, BoardWndBack2H, m_pBackTexture2, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
