// The viewer's variants and hosts (ZHtmlViewer.h): the board viewer's pending request, the
// framed NPC window, the tutorial window that fits its page, and the developer's test window.
// The viewer itself is ZHtmlViewer.cpp.
#include "ZHtmlViewer.h"

#include <algorithm>

#include "UnCanvas.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZHtmlControls.h"

VELPANE_CONSOLE_WINDOW(ZCNPCHtmlViewer)
VELPANE_CONSOLE_WINDOW(ZCTutorialViewerWnd)
VELPANE_CONSOLE_WINDOW(ZCTestHtmlViewer)
// The board window makes its viewer by this name.
VELPANE_CONSOLE_WINDOW(ZCBBSHtmlViewer)

// The host's way to show one of our pages (its scenario command "htmlpage"): the NPC viewer of
// the in-game root opens the page of the pages folder and is shown and focused, as for a page
// the server sends. 1 when it did.
extern "C" DLL_EXPORT INT VelpaneShowNPCPage(const TCHAR* FileName) {
    // Both exported entry points reach the NPC window through the in-game root. Without a console
    // window, without an in-game root, or when the root's window is not a ZCNPCHtmlViewer, Wnd
    // stays null and the call returns 0 without touching any page.
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    ZCNPCHtmlViewer* Wnd = Root ? dynamic_cast<ZCNPCHtmlViewer*>(Root->GetWnd(CWND_NPCHtmlViewer)) : nullptr;
    FString Path;
    // The host's name is checked before any file access. A target such as "..\\x.htm" or a
    // subfolder path empties Path and returns 0. A target starting with HTML_PAGES_FOLDER is taken
    // as the name after it.
    if (!Wnd || !Wnd->GetViewer() || !HtmlResolvePagePath(FileName, HTML_PAGES_FOLDER, Path)) return 0;
    // A file that cannot be read, and a page refused for its size, both return 0 here. In both
    // cases the window is not shown, even though the refused page's notice is now in the viewer.
    if (!Wnd->GetViewer()->LoadHtml(*Path)) return 0;
    // The window is shown before it takes focus.
    Wnd->ShowWindow();
    Wnd->SetFocus();
    return 1;
}

// The network layer's way to open an NPC dialogue the game server sent: the page text goes
// into the NPC viewer of the in-game root, which is shown and focused. 0 without an in-game
// root (the page is dropped, as out of the game) or for an empty text.
extern "C" DLL_EXPORT INT VelpaneShowNPCPageText(const TCHAR* Html) {
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    ZCNPCHtmlViewer* Wnd = Root ? dynamic_cast<ZCNPCHtmlViewer*>(Root->GetWnd(CWND_NPCHtmlViewer)) : nullptr;
    // The empty text is refused here, because LoadHtmlFormString itself refuses only a null text.
    if (!Wnd || !Wnd->GetViewer() || !Html || !*Html) return 0;
    // LoadHtmlFormString returns 1 for a page refused for its size too, so the window is then
    // shown with the notice.
    if (!Wnd->GetViewer()->LoadHtmlFormString(Html)) return 0;
    Wnd->ShowWindow();
    Wnd->SetFocus();
    return 1;
}

// ==== Board viewer ========================================================================

void ZCBBSHtmlViewer::ShowBoardPage(const TCHAR* Text) {
    guard(ZCBBSHtmlViewer::ShowBoardPage);
    FBoardPage Page;
    // Take fails until a numbered page has all its parts. Meanwhile nothing changes and m_bPending
    // stays set, so links stay blocked until the page is whole or the timer clears the request.
    if (!m_BoardPage.Take(Text, Page)) return;
    // The request ends before the load, so the new page's links can be sent at once.
    SetPending(0);
    // Loading replaces the page's controls, so the fill-in loop below sees only the new page's
    // controls. It must run after this call.
    LoadHtmlFormString(*Page.Html);
    if (Page.Kind != BOARDPAGE_Edit) return;
    // The values go into the controls as plain text, never through the page's markup.
    INT EditIndex = 0;
    for (ZControl* Control : GetControls()) {
        if (ZCHtmlEdit* Edit = Cast<ZCHtmlEdit>(Control)) {
            const INT Field = Page.EditValueFor(EditIndex++);
            // An edit mapped to any other field keeps whatever the page gave it.
            const FString* Value = Field == BOARDFIELD_Writer ? &Page.Writer : Field == BOARDFIELD_Title ? &Page.Title : nullptr;
            if (Value) {
                // The edit is cleared before the value is set, so the page's text is replaced
                // rather than kept.
                Edit->Clear();
                Edit->SetString(**Value, 1);
            }
        } else if (ZCHtmlMultiEdit* Multi = Cast<ZCHtmlMultiEdit>(Control)) {
            // Every multi-line edit of the page gets the same content, and only when the page
            // carries content.
            if (Page.bHasContent) Multi->SetString(*Page.Content);
        }
    }
    unguard;
}

INT ZCBBSHtmlViewer::OnCreate() {
    guard(ZCBBSHtmlViewer::OnCreate);
    ZCScrollWnd::OnCreate();
    // The timer starts with the window, and its returned id is kept so OnDestroy can stop it.
    m_TimerID = ZSetTimer(HTML_BOARD_PENDING_TIMER, HTML_BOARD_PENDING_MS);
    return 1;
    unguard;
}

INT ZCBBSHtmlViewer::OnDestroy() {
    guard(ZCBBSHtmlViewer::OnDestroy);
    if (m_TimerID) ZKillTimer(m_TimerID);
    m_TimerID = 0;
    return ZCHtmlViewer::OnDestroy();
    unguard;
}

INT ZCBBSHtmlViewer::OnTimer(INT ID) {
    // A request left unanswered blocks the board's links for one period at most.
    if (ID == HTML_BOARD_PENDING_TIMER || (m_TimerID && ID == m_TimerID)) m_bPending = 0;
    return ZCHtmlViewer::OnTimer(ID);
}

INT ZCBBSHtmlViewer::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCBBSHtmlViewer::WindowProc);
    // The board's close control is handled here and not passed on to the base viewer.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == HTML_ID_BOARD_CLOSE) {
        OnClose();
        return 1;
    }
    return ZCHtmlViewer::WindowProc(Msg, WParam, LParam);
    unguard;
}

void ZCBBSHtmlViewer::OnClose() {
    // Closing only hides the viewer; the page, the pending flag and any gathered parts stay as
    // they are.
    HideWindow();
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(HTML_SOUND_BOARD_CLOSE);
}

void ZCBBSHtmlViewer::SendBoardLink(const TCHAR* Text, UBOOL bSound) {
    // While a request is pending, the link is dropped silently, without the click sound.
    if (m_bPending) return;
    // The part counts restart with each request, so the next page's parts are counted from zero.
    m_PartCount[0] = m_PartCount[1] = m_PartCount[2] = 0;
    const INT Result = SendLink(Text);
    // Only result 1 marks the request pending. With 0 nothing was sent, and with 2 SendLink has
    // already closed the host or hidden the viewer.
    if (Result == 1) m_bPending = 1;
    // Only action links click; button links pass 0.
    if (bSound && GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(HTML_SOUND_CLICK);
}

void ZCBBSHtmlViewer::OnActionLink(const TCHAR* Text) {
    guard(ZCBBSHtmlViewer::OnActionLink);
    if (!TakeLinkText(Text)) return;
    // An action link with an empty text sends nothing and plays no sound.
    if (!m_LinkTarget[0]) return;
    SendBoardLink(m_LinkTarget, 1);
    unguard;
}

void ZCBBSHtmlViewer::OnButtonLink(const TCHAR* Text) {
    guard(ZCBBSHtmlViewer::OnButtonLink);
    if (!TakeLinkText(Text)) return;
    SendBoardLink(m_LinkTarget, 0);
    unguard;
}

INT ZCBBSHtmlViewer::OnPaint(ZCGDevice* Device) {
    guard(ZCBBSHtmlViewer::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The board's frame surrounds the page: the page is cut inside it.
    Device->SetClip(m_Rect.X + 3, m_Rect.Y + 10, m_Rect.Width - 6, m_Rect.Height - 20);
    // The page is drawn shifted by the scroll offset, and that shift is popped before the origin
    // is reset.
    Device->PushOrigin(0, m_nScrollY);
    if (m_pPage) {
        m_pPage->Draw(Device);
        // The scroll range is taken again on each paint, so it follows the laid-out page's height.
        SetScrollRange(m_pPage->GetContentBottom());
    }
    Device->PopOrigin();
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== NPC window ==========================================================================

INT ZCNPCHtmlViewer::OnCreate() {
    guard(ZCNPCHtmlViewer::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // The title bar (minimise and close) is the window's own, so page titles go there.
    if (!m_pFrameCtrl) {
        ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
        Title->SetControlID(HTML_ID_NPC_TITLE);
        Title->SetPosition(0, 0, W, 20);
        m_pFrameCtrl = AdoptChild(Title, ZWS_SHOW);
    }
    // The background texture goes under the 20-pixel title bar; OnPaint draws it from y 20.
    m_pBackTexture = LoadTexture(TEXT("Q5UI.etcwnd.NPCHtml_BACK"), 1);
    ZCHtmlViewer* Viewer = MakeViewer();
    // The viewer sits at (7,30), 14 narrower and 37 lower than the window: a 300x400 window gets a
    // 286x363 viewer.
    Viewer->SetPosition(7, 30, W - 14, H - 37);
    // The host is set only when adoption returned the viewer, so close requests and titles reach
    // this window.
    if ((m_pViewer = AdoptChild(Viewer, ZWS_SHOW))) m_pViewer->SetHost(this);
    return 1;
    unguard;
}

INT ZCNPCHtmlViewer::OnDestroy() {
    guard(ZCNPCHtmlViewer::OnDestroy);
    // Clearing the pointer first turns later LoadHtml and LoadPageText calls into no-ops.
    m_pViewer = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCNPCHtmlViewer::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCNPCHtmlViewer::WindowProc);
    // The viewer's close request hides the window but leaves its page loaded.
    if ((INT)Msg == HTML_MSG_CLOSE_REQUEST) {
        HideWindow();
        return 1;
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCNPCHtmlViewer::OnPaint(ZCGDevice* Device) {
    guard(ZCNPCHtmlViewer::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture) Device->DrawTextureRect(0, 20, (INT)m_Rect.Width, (INT)m_Rect.Height - 20, m_pBackTexture, 0, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

void ZCNPCHtmlViewer::LoadHtml(const TCHAR* FileName) {
    // Without a viewer (before OnCreate or after OnDestroy) this does nothing.
    if (!FileName || !*FileName || !m_pViewer) return;
    m_pViewer->LoadHtml(FileName);
}

UBOOL ZCNPCHtmlViewer::LoadPageText(const TCHAR* Html) {
    if (!Html || !*Html || !m_pViewer) return 0;
    return m_pViewer->LoadHtmlFormString(Html) ? 1 : 0;
}

// ==== Tutorial window =====================================================================

ZCHtmlViewer* ZCTutorialViewerWnd::MakeViewer() { return new ZCTutorialHtmlViewer(); }

INT ZCTutorialViewerWnd::OnCreate() {
    guard(ZCTutorialViewerWnd::OnCreate);
    // The tutorial window builds its own title, frame and viewer instead of the NPC window's.
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    if (!m_pFrameCtrl) {
        ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
        Title->SetControlID(HTML_ID_TUTORIAL_TITLE);
        Title->SetPosition(0, 0, W, TITLE_HEIGHT);
        m_pFrameCtrl = AdoptChild(Title, ZWS_SHOW);
        m_nFrameCtrlID = HTML_ID_TUTORIAL_TITLE;
    }
    m_pFrameTop = LoadTexture(TEXT("q5ui_vd3.tutorialwnd.tutorial_back1"), 0);
    m_pFrameMiddle = LoadTexture(TEXT("q5ui_vd3.tutorialwnd.tutorial_back2"), 0);
    m_pFrameBottom = LoadTexture(TEXT("q5ui_vd3.tutorialwnd.tutorial_back3"), 0);
    ZCHtmlViewer* Viewer = MakeViewer();
    // The viewer sits at (8,32), 15 narrower and 41 lower: a 310x264 window gets 295x223.
    Viewer->SetPosition(VIEWER_X, VIEWER_Y, W - VIEWER_INSET_W, H - VIEWER_INSET_H);
    if ((m_pViewer = AdoptChild(Viewer, ZWS_SHOW))) m_pViewer->SetHost(this);
    return 1;
    unguard;
}

INT ZCTutorialViewerWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCTutorialViewerWnd::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // Each piece stretches its whole texture over the full width; missing textures and heights of
    // 0 or less are skipped.
    auto Piece = [&](UTexture* Tex, INT Y, INT PieceH) {
        if (Tex && PieceH > 0) Device->DrawTexture(0, Y, W, PieceH, 0, 0, Tex->USize, Tex->VSize, Tex, 255);
    };
    Piece(m_pFrameTop, TITLE_HEIGHT, PIECE);
    const INT Middle = H - VIEWER_INSET_H;
    // Example with H = 264: Middle is 223, so 18 rows fill y 32 to 248. The remainder of 7 px
    // fills y 248 to 255, where the 9-pixel bottom piece begins and reaches 264.
    const INT Rows = Middle > 0 ? Middle / PIECE : 0;
    for (INT i = 0; i < Rows; i++) Piece(m_pFrameMiddle, VIEWER_Y + PIECE * i, PIECE);
    // When Middle is 0 or less, this remainder is also 0 or less and the lambda skips it.
    Piece(m_pFrameMiddle, VIEWER_Y + PIECE * Rows, Middle - PIECE * Rows);
    Piece(m_pFrameBottom, H - BOTTOM, BOTTOM);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

void ZCTutorialViewerWnd::LoadHtml(const TCHAR* Text) {
    if (!Text || !*Text || !m_pViewer) return;
    m_pViewer->LoadHtmlFormString(Text);
}

void ZCTutorialViewerWnd::FitToPage(INT PageHeight) {
    guard(ZCTutorialViewerWnd::FitToPage);
    // A page 100 high gives 256 + 8 = 264; a page 900 high gives 672 + 8 = 680; a page 400 high
    // gives 408.
    const INT H = std::min(std::max(PageHeight, (INT)FIT_MIN), (INT)FIT_MAX) + FIT_EXTRA;
    SetWindowSize((FLOAT)FIT_WIDTH, (FLOAT)H);
    // The viewer is resized after the window, so it takes the new size while keeping its position.
    if (m_pViewer)
        m_pViewer->SetWindowSize(m_Rect.Width - (FLOAT)VIEWER_INSET_W, m_Rect.Height - (FLOAT)VIEWER_INSET_H);
    unguard;
}

// ==== Test window =========================================================================

INT ZCTestHtmlViewer::OnCreate() {
    guard(ZCTestHtmlViewer::OnCreate);
    // The NPC window's title, background and viewer come first. Then the name box (192 wide) and
    // the 16x16 open button next to it are placed 20 px above the bottom.
    ZCNPCHtmlViewer::OnCreate();
    const INT H = (INT)m_Rect.Height;
    ZCEditBox* Box = new ZCEditBox(0, TEXT("Default.BlackTexture"), 1, 0, 0, 0);
    Box->SetPosition(0, H - 20, 192, 16);
    m_pNameBox = AdoptChild(Box, ZWS_SHOW);
    ZCButton* Open = new ZCButton(TEXT("Default.WhiteTexture"), TEXT("Default.WhiteTexture"), 0);
    Open->SetControlID(HTML_ID_TEST_OPEN);
    Open->SetPosition(192, H - 20, 16, 16);
    m_pOpenButton = AdoptChild(Open, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCTestHtmlViewer::OnDestroy() {
    // Both pointers are cleared before the base teardown, so a late notification finds no name
    // box.
    m_pNameBox = nullptr;
    m_pOpenButton = nullptr;
    return ZCNPCHtmlViewer::OnDestroy();
}

INT ZCTestHtmlViewer::OpenTestPage(const TCHAR* Name) {
    guard(ZCTestHtmlViewer::OpenTestPage);
    if (!Name || !*Name || !m_pViewer) return 0;
    FString Path;
    // A refused name is logged and the viewer keeps its current page.
    if (!HtmlResolvePagePath(Name, HTML_TEST_FOLDER, Path)) {
        if (GLog) GLog->Logf(TEXT("HTML test window: page name refused: %s"), Name);
        return 0;
    }
    return m_pViewer->LoadHtml(*Path);
    unguard;
}

INT ZCTestHtmlViewer::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTestHtmlViewer::WindowProc);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == HTML_ID_TEST_OPEN) {
        // Without a name box, a null name reaches OpenTestPage, which returns 0.
        OpenTestPage(m_pNameBox ? m_pNameBox->GetString() : nullptr);
        return 1;
    }
    return ZCNPCHtmlViewer::WindowProc(Msg, WParam, LParam);
    unguard;
}
