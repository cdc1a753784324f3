// The HTML viewer windows: ZCHtmlViewer (one page in a vertically scrolling window: loads it
// from a file or a string, builds its layout tree, draws it, owns the form controls the page
// places and turns link clicks and form submissions into page commands or local page loads),
// the tutorial and board variants, and the windows that host a viewer: ZCNPCHtmlViewer
// (NPC dialogues and help pages), ZCTutorialViewerWnd and the developer's ZCTestHtmlViewer.
// The form controls are ZHtmlControls.h.
//
// Added virtual operations of ZCHtmlViewer, after ZCScrollWnd's: 111 GetFormValue,
// 112 OnLocalLink, 113 OnActionLink, 114 OnButtonLink, 115 OnEditLink, 116 OnMultiEditLink,
// 117 OnComboBoxNotify; ZCBBSHtmlViewer adds 118 OnClose.
//
// Pages come from the game server, so what a page may name is bounded:
//   - a local link opens only a page inside the pages folder (HTML_PAGES_FOLDER): the target
//     is a plain file name, or that folder followed by one; "..", subfolders, drive letters
//     and absolute paths are refused (logged) and nothing is loaded;
//   - the developer window opens only plain file names inside its test folder;
//   - every control keeps its own copy of the texts the page gave it.
#pragma once

#include <memory>

#include "HtmlBoardPage.h"
#include "HtmlObject.h"
#include "ZBoardWnd.h"
#include "ZConsole.h"
#include "ZScrollWnd.h"
#include "ZWndRef.h"

class ZControl;
class ZCHtmlViewer;
class ZCEditBox;
class ZCButton;
class UMaterial;

// Control ids of the page's windows (the notifications they send carry them).
enum : INT {
    HTML_ID_LOCAL_LINK = (INT)0xFF00FF00,
    HTML_ID_SERVER_LINK = (INT)0xFF00FF01,
    HTML_ID_BUTTON = (INT)0xFF00FF02,
    HTML_ID_EDIT = (INT)0xFF00FF03,
    HTML_ID_MULTIEDIT = (INT)0xFF00FF04,
    HTML_ID_COMBOBOX = (INT)0xFF00FF05,
};

enum : INT {
    HTML_MSG_CLOSE_REQUEST = (INT)0xF0000004,  // viewer to host: the page asked to close
    HTML_VIEWER_SCROLLBAR = 16,                // the page is laid out this much narrower
    HTML_ID_NPC_TITLE = (INT)0xF0F01412,
    HTML_ID_TUTORIAL_TITLE = (INT)0xFFF00001,
    HTML_ID_TEST_OPEN = (INT)0xF0F01413,
    HTML_ID_BOARD_CLOSE = (INT)0xF0F01411,
    HTML_BOARD_PENDING_TIMER = (INT)0xFF032113,
    HTML_BOARD_PENDING_MS = 10000,             // a board request unanswered this long is given up
    HTML_SOUND_CLICK = 0,                      // console sounds
    HTML_SOUND_BOARD_CLOSE = 6,
    HTML_MSG_BAD_VALUE = 204,                  // system messages of rejected form values
    HTML_MSG_BLANK_VALUE = 329,
    HTML_MSG_BAD_BOARD_VALUE = 1207,
    HTML_FORM_VALUE_MAX = 16,                  // ANSI bytes of a one-line form value
    HTML_FORM_TEXT_MAX = 3000,                 // ANSI bytes of a multi-line value (board: any)
    HTML_PAGE_NAME_MAX = 128,                  // characters of a page file name
};

// The folder local links and help pages live in, and the developer test folder (relative to
// the game's System folder).
#define HTML_PAGES_FOLDER TEXT("..\\Q5text\\")
#define HTML_TEST_FOLDER TEXT("..\\test_html\\")

// The path of a page named by a page or a person inside Folder, into Out; 0 (Out emptied) for
// a target that is empty, too long, or names anything but a plain file name inside Folder
// (a target that starts with Folder itself is taken as the name after it).
UBOOL HtmlResolvePagePath(const TCHAR* Target, const TCHAR* Folder, FString& Out);

// Sends a link text or a button's action of a page: 0 nothing was sent, 1 a command was sent,
// 2 a command was sent and the page asked to close. The module's default hands the text to
// the in-game root's link handler; the console window installs its own.
typedef INT (*FHtmlLinkSender)(const TCHAR* Text, ZCHtmlViewer* Source);
void SetHtmlLinkSender(FHtmlLinkSender Sender);
FHtmlLinkSender GetHtmlLinkSender();

class ZCHtmlViewer : public ZCScrollWnd, public IHtmlViewerSite, public ZConsolePageSource {
    DECLARE_CLASS(ZCHtmlViewer, ZCScrollWnd, 0, Velpane)
public:
    ZCHtmlViewer();
    // The credits window's viewer, drawing with its own font.
    explicit ZCHtmlViewer(INT FontSlot);
    ~ZCHtmlViewer() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    INT OnUpBtnClick() override;                                      // 108
    INT OnDownBtnClick() override;                                    // 109
    INT OnSliderBarMove(INT Position) override;                       // 110

    // The checked value of the named form control (buffer kept until the next call), or null:
    // no such control, no value, or a value refused with a system message.
    const TCHAR* GetFormValue(const TCHAR* ControlName) override;     // 111
    virtual void OnLocalLink(const TCHAR* Text);                      // 112
    virtual void OnActionLink(const TCHAR* Text);                     // 113
    virtual void OnButtonLink(const TCHAR* Text);                     // 114
    virtual void OnEditLink(LPARAM Value);                            // 115
    virtual void OnMultiEditLink(LPARAM Value);                       // 116
    virtual void OnComboBoxNotify(LPARAM Value);                      // 117

    // 1 with the page built; 0 when the file cannot be read, is larger than a page may be or
    // is not UTF-16 text (logged by the reader; the current page stays), or when the page
    // built from it is refused for its size (the page limits of HtmlObject.h: logged, and a
    // short notice, HTML_PAGE_REFUSED_TEXT, is shown in its place).
    INT LoadHtml(const TCHAR* Path);
    // 1 with the page built (or the notice of a page refused for its size); 0 for a null
    // text. A tutorial window fits itself to the page.
    INT LoadHtmlFormString(const TCHAR* Text);
    // Drops the page, its controls and link pieces; scrolls back to the top.
    void ReleaseHtml();
    // Background, text animation and title from the elements before the first "TITLE", then
    // the page from the first "HTML" element, laid out in the width less the scroll bar.
    void BuildPage(const FHtmlElementList& List);

    // ---- What layout asks of the viewer ----
    void AddLink(const FHtmlLinkPiece& Piece) override;
    void AddControl(const FHtmlControlSpec& Spec) override;
    UMaterial* LoadPageTexture(const TCHAR* Name) override;
    // Thai page mode: the run goes to the console's word-wrap tool (nothing without one).
    void WrapThaiText(const TCHAR* Text, INT Width) override;

    void AddButton(const FHtmlControlSpec& Spec);
    void AddEdit(const FHtmlControlSpec& Spec);
    void AddMultiEdit(const FHtmlControlSpec& Spec);
    void AddComboBox(const FHtmlControlSpec& Spec);

    // The window that hosts this viewer (its title and close request go there), or none.
    void SetHost(ZCWnd* Host) { m_Host = ZCWndRef::To(Host); }
    ZCWnd* GetHost() const { return m_Host.Get(); }

    ZCHtmlFrame* GetPage() const { return m_pPage.get(); }
    UBOOL IsLoaded() const { return m_bLoaded; }
    UMaterial* GetBackground() const { return m_pBackground; }
    UBOOL IsTextAnim() const { return m_bTextAnim; }
    const TArray<ZControl*>& GetControls() const { return m_Controls; }
    // The link pieces of the page, in layout order (the link windows are made from them).
    const TArray<FHtmlLinkPiece>& GetLinkPieces() const { return m_LinkPieces; }
    INT GetFontSlot() const { return m_nFont; }
    const TCHAR* GetLinkTarget() const { return m_LinkTarget; }

protected:
    // Tokenizes Text and builds the page; a page refused for its size is replaced by the
    // notice, and 0 is returned.
    UBOOL ShowElements(ListParser& Reader, const TCHAR* Text);
    // The notice of a page refused for its size, as the page.
    void ShowRefusedPage();
    // Sends Text through the link sender; result 2 closes the host (or hides the viewer).
    INT SendLink(const TCHAR* Text);
    // Copies a link text into the link-target buffer; 0 (logged, buffer emptied) for a text
    // that does not fit, which is then not sent.
    UBOOL TakeLinkText(const TCHAR* Text);
    void RequestClose();
    // Registers a page control, appends it and shows it when its top is inside the viewer.
    ZControl* AdoptPageControl(ZControl* Control, INT Id, const FHtmlControlSpec& Spec);
    // Moves the page controls by the last scroll step and shows those that overlap the
    // client height.
    void FollowScroll();
    // A scroll request of an edit: the slider moves to the request's y less the offset.
    void ApplyScrollRequest(LPARAM Value);
    void DropPage();
    // The action text of the page's edit whose action Value points at; null for any other
    // value (scroll requests and the edit boxes' own notification codes).
    const TCHAR* FindEditAction(LPARAM Value) const;

    std::unique_ptr<ZCHtmlFrame> m_pPage;
    UBOOL m_bLoaded = 0;
    UMaterial* m_pBackground = nullptr;
    TArray<ZControl*> m_Controls;  // children of this window; the tree deletes them
    TArray<FHtmlLinkPiece> m_LinkPieces;
    INT m_nFont = 0;
    ZCWndRef m_Host;
    UBOOL m_bTextAnim = 0;
    TCHAR m_LinkTarget[HTML_LINK_BUFFER] = {0};
    FString m_FormValue;
};

// A viewer whose page commands go out as the tutorial's own requests.
class ZCTutorialHtmlViewer : public ZCHtmlViewer {
    DECLARE_CLASS(ZCTutorialHtmlViewer, ZCHtmlViewer, 0, Velpane)
public:
    ZCTutorialHtmlViewer() = default;
    UBOOL IsTutorialPage() const override { return 1; }
};

// The community board's viewer: while a board request is unanswered (at most 10 seconds)
// further server links are ignored.
class ZCBBSHtmlViewer : public ZCHtmlViewer, public IBoardPageViewer {
    DECLARE_CLASS(ZCBBSHtmlViewer, ZCHtmlViewer, 0, Velpane)
public:
    ZCBBSHtmlViewer() = default;

    // A board page text from the server: ready HTML is shown at once; numbered parts are
    // gathered until their page is whole. A shown page ends the pending request; an edit page
    // puts the writer, title and content into its form controls.
    void ShowBoardPage(const TCHAR* Text) override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnTimer(INT ID) override;
    INT OnPaint(ZCGDevice* Device) override;
    const TCHAR* GetFormValue(const TCHAR* ControlName) override;
    void OnActionLink(const TCHAR* Text) override;
    void OnButtonLink(const TCHAR* Text) override;
    virtual void OnClose();  // 118

    UBOOL IsPending() const { return m_bPending; }
    void SetPending(UBOOL bPending) { m_bPending = bPending; }
    // The board page's parts received so far (the board page composition counts them).
    INT m_PartCount[3] = {0, 0, 0};

private:
    void SendBoardLink(const TCHAR* Text, UBOOL bSound);
    FBoardPageAssembler m_BoardPage;
    UBOOL m_bPending = 0;
    INT m_TimerID = 0;
};

// A framed window holding one viewer: NPC dialogues and help pages.
class ZCNPCHtmlViewer : public ZCWnd, public ZConsolePageWindow {
    DECLARE_CLASS(ZCNPCHtmlViewer, ZCWnd, 0, Velpane)
public:
    ZCNPCHtmlViewer() = default;

    // ---- ZConsolePageWindow ----
    void LoadPageFile(const TCHAR* FileName) override { ZCNPCHtmlViewer::LoadHtml(FileName); }
    // Nothing for a null or empty text.
    UBOOL LoadPageText(const TCHAR* Html) override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(ZCGDevice* Device) override;

    // Loads the page file into the viewer; nothing for a null or empty name.
    void LoadHtml(const TCHAR* FileName);
    ZCHtmlViewer* GetViewer() const { return m_pViewer; }

protected:
    // The viewer this window makes (the tutorial window makes its own kind).
    virtual ZCHtmlViewer* MakeViewer() { return new ZCHtmlViewer(); }
    ZCHtmlViewer* m_pViewer = nullptr;
    UTexture* m_pBackTexture = nullptr;
};

// The tutorial's page window: a hosted tutorial viewer that fits its height to the page.
class ZCTutorialViewerWnd : public ZCNPCHtmlViewer, public ZConsoleTutorialViewer {
    DECLARE_CLASS(ZCTutorialViewerWnd, ZCWnd, 0, Velpane)
public:
    ZCTutorialViewerWnd() = default;
    enum { FIT_WIDTH = 310, FIT_MIN = 256, FIT_MAX = 672, FIT_EXTRA = 8, VIEWER_INSET_W = 15, VIEWER_INSET_H = 41 };
    enum { VIEWER_X = 8, VIEWER_Y = 32, PIECE = 12, BOTTOM = 9, TITLE_HEIGHT = 20 };

    // Its own title bar, the frame's three pieces and the tutorial viewer inside them.
    INT OnCreate() override;
    // The top piece under the title bar, the middle piece in rows of 12 pixels down to the
    // bottom piece, each stretched over the width.
    INT OnPaint(ZCGDevice* Device) override;

    // Loads a page text into the viewer; nothing for a null or empty text.
    void LoadHtml(const TCHAR* Text);
    void LoadTutorialPage(const TCHAR* Text) override { LoadHtml(Text); }
    // 310 wide and min(max(h, 256), 672) + 8 high; the viewer 15 narrower and 41 lower.
    void FitToPage(INT PageHeight);

protected:
    ZCHtmlViewer* MakeViewer() override;

private:
    UTexture* m_pFrameTop = nullptr;
    UTexture* m_pFrameMiddle = nullptr;
    UTexture* m_pFrameBottom = nullptr;
};

// The developer's page window: a file-name box and a button that opens that page from the
// test folder.
class ZCTestHtmlViewer : public ZCNPCHtmlViewer {
    DECLARE_CLASS(ZCTestHtmlViewer, ZCWnd, 0, Velpane)
public:
    ZCTestHtmlViewer() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;

    // Opens the named page of the test folder; 0 when the name is empty, refused or unread.
    INT OpenTestPage(const TCHAR* Name);
    ZCEditBox* GetNameBox() const { return m_pNameBox; }
    ZCButton* GetOpenButton() const { return m_pOpenButton; }

private:
    ZCEditBox* m_pNameBox = nullptr;
    ZCButton* m_pOpenButton = nullptr;
};
