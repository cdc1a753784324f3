// ZCBoardWnd, engine class "CBoardWnd": the community board window. A title bar, a row of
// seven tabs (the page kinds of OpenBBS), one button that sends the page's eighth link, and
// the board's page viewer, which shows whatever the server answers. The in-game root makes
// it (layout row CWND_Board) and reaches it through ZConsoleBoardWindow.
//
// A board command is "pending" from the moment it is sent until the server's answer brings
// the page's links (SetBoardLinks): while pending, the button sends nothing more.
//
// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 79 MinimizeWindow, 89 OnPaint.
#pragma once

#include "ZConsole.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCTabControl;

// What the board window asks of its page viewer; the board's viewer implements it.
class IBoardPageViewer {
public:
    virtual ~IBoardPageViewer() = default;
    // A board page text: ready HTML or one numbered part (FBoardPageAssembler).
    virtual void ShowBoardPage(const TCHAR* Text) = 0;
};

// Child control ids.
enum : INT {
    BOARDWND_FRAME_ID = (INT)0xF0F01420,
    BOARDWND_BUTTON_ID = (INT)0xF0F01422,
    BOARDWND_TAB_ID = (INT)0xF0F01423,
};

// Page kinds of OpenBBS, which are also the tab indexes.
enum EBoardPageRequest {
    BOARDREQ_Home = 0,
    BOARDREQ_Favourites = 1,
    BOARDREQ_Region = 2,
    BOARDREQ_Clan = 3,
    BOARDREQ_Memo = 4,
    BOARDREQ_Mail = 5,
    BOARDREQ_Friends = 6,
    BOARDREQ_Count = 7,
};

// One tab: its title (system string), the command of its page kind, and the gap after it.
struct FBoardTabRow {
    INT Title;
    const TCHAR* Command;
    INT Gap;
};
// Null outside 0 .. BOARDREQ_Count - 1.
const FBoardTabRow* GetBoardTabRow(INT Kind);

class ZCBoardWnd : public ZCWnd, public ZConsoleBoardWindow {
    DECLARE_CLASS(ZCBoardWnd, ZCWnd, 0, Velpane)
public:
    ZCBoardWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- ZConsoleBoardWindow ----
    // The command of the kind through the console's page link commands, the viewer as the
    // page; a sent command (result 1) is pending. Other kinds send nothing.
    INT OpenBBS(INT Kind) override;
    void ShowBoardTab(INT Kind) override;
    void SetFirstTabOnTop() override;
    void SetBoardLinks(const TCHAR* const (&Links)[BOARD_LINK_COUNT]) override;
    // A non-null text goes to the viewer.
    void ShowBoardHtml(const TCHAR* Page) override;

    UBOOL IsPending() const { return m_bPending; }
    const TCHAR* GetBoardLink(INT I) const { return (I >= 0 && I < BOARD_LINK_COUNT) ? m_Links[I] : nullptr; }
    ZCWnd* GetViewer() const { return m_pViewer; }
    ZCButton* GetLinkButton() const { return m_pButton; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }

protected:
    // The page viewer, made by the window maker registered for "ZCBBSHtmlViewer"; null when
    // there is none (the board then shows nothing but still sends its commands).
    virtual ZCWnd* MakeViewer();

private:
    // The button: the eighth link, when there is one and nothing is pending.
    INT OnLinkButton();
    INT SendBoardCommand(const TCHAR* Command);

    ZCWnd* m_pViewer = nullptr;
    UTexture* m_pBackTexture1 = nullptr;
    UTexture* m_pBackTexture2 = nullptr;
    ZCButton* m_pButton = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    UBOOL m_bQuietTabs = 0;  // while ShowBoardTab shows the board: tab notices ask for nothing
    TCHAR m_Links[BOARD_LINK_COUNT][BOARD_LINK_UNITS] = {};
    UBOOL m_bPending = 0;
};
