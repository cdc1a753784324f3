// ZCChatWnd, engine class "CChatWnd": the in-game chat window at the bottom-left of the
// screen. Five tabbed lists (entire, market, party, clan, alliance) over one chat edit box;
// tabs can be dragged off the tab row as lists of their own. Above it sits the
// system-message window. The in-game root window makes it (layout row CWND_Chat) and hands it
// every chat line through ZConsoleChatWindow; the window routes each line to the lists whose
// channel flags take it (ZChatListBox.h) and to the system-message window.
//
// Sibling files: ZChatWndPaint.cpp (painting: bands, input-mode indicator, split-tab marks),
// ZChatWndLayout.cpp (the 15-pixel-row resizing and the list placement).
//
// Typed lines: ZChatWndCommands.cpp (plain chat, builder and client commands) and
// ZChatWndNumbered.cpp (the numbered chat commands).
//
// Slots overridden: 3 destructor, 25 WindowProc, 29 SetFocus, 36 OnTimer, 37 OnCreate,
// 38 OnDestroy, 40 OnTick, 72 ShowWindow, 73 HideWindow, 76 MoveWindow, 85 Clear, 89 OnPaint,
// 103 OnResizeWnd. Slots added: 108 OnTabMsg, 109 OnTabClick, 110 OnTabMerge,
// 111 OnChatEditBox, 112 OnExpandBtnClick.
#pragma once

#include "ZChatCapture.h"
#include "ZChatFilterFlags.h"
#include "ZChatFilterWnd.h"
#include "ZChatMark.h"
#include "ZChatWhisperInfo.h"
#include "ZConsole.h"
#include "ZConsoleCmdParser.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCChatListBox;
class ZCChatSystemMsgWnd;
class ZCEditBox;
class ZCResizeFrame;
class ZCTabControl;

// Child control ids. The lists and the system-message window share one id: nothing looks
// them up by it (find them through the getters).
enum {
    CHATWND_EDIT_ID = 0x1501,
    CHATWND_LIST_ID = 0x1A01,
    CHATWND_RESIZE_ID = (INT)0xF007,
    CHATWND_TAB_ID = (INT)0xF0F01409,
    CHATWND_OPTION_ID = (INT)0xF0F01410,
    CHATWND_MESSENGER_ID = (INT)0xF0F01411,
    CHATWND_FLOOD_TIMER_ID = (INT)0xF017,  // the once-a-second flood-mark decay
};
enum { CHATWND_FLOOD_TIMER_MS = 1000 };

// The tabs (EChatTab, in the tab row's order) are those of ZChatFilterFlags.h.

// The lists, in the order lines visit them.
enum EChatList {
    CHATLIST_Entire = 0,
    CHATLIST_Party = 1,
    CHATLIST_Pledge = 2,
    CHATLIST_Market = 3,
    CHATLIST_Ally = 4,
    CHATLIST_Count = 5,
};

// Geometry, in pixels.
enum {
    CHATWND_WIDTH = 348,
    CHATWND_MIN_HEIGHT = 187,
    CHATWND_MAX_HEIGHT = 502,
    CHATWND_ROW = 15,            // the window grows and shrinks by whole rows of this
    CHATWND_DEAD_BAND = 14,      // resize notifications below a row add up until they reach one
    CHATWND_BOTTOM_PANEL_H = 46, // the tab row and the edit line below the lists
    CHATWND_TAB_W = 64,
    CHATWND_TAB_H = 23,
    CHATWND_SYSMSG_H = 125,
    CHATWND_SYSMSG_Y = -130,     // the system-message window above the window
    CHATWND_FILTER_Y = -191,
    CHATWND_FILTER_W = 256,
    CHATWND_FILTER_H = 191,
};

// One tab: its title (system string), the list it shows and its place in the tab row; the
// prefix that starts a line of its channel in old-chat mode (0: none).
struct FChatTabRow {
    INT Title;
    INT List;   // EChatList
    INT X;      // relative to the window
    TCHAR Prefix;
};
const FChatTabRow* GetChatTabRow(INT Tab);  // null outside 0-4

// The chat filter's defaults for a tab's list (the table of chatfilter.ini's defaults,
// ChatFilterDefaults).
void SetChatListDefaultFlags(ZCChatListBox* List, INT Tab);

// What became of a typed line.
enum EChatLineResult {
    CHATLINE_Nothing,        // nothing sent or run (empty text, tell without message, no rights)
    CHATLINE_Sent,           // sent to the server as chat
    CHATLINE_FloodRefused,   // refused by flood control (message 966)
    CHATLINE_SourceRefused,  // that kind of line may not come from that source (a chat line says so)
    CHATLINE_EngineRefused,  // a client command the engine may not be given (a chat line says so)
    CHATLINE_TooLong,        // an argument longer than its buffer (a chat line says so)
    CHATLINE_Ran,            // a command ran
};

// Buffer sizes of the interpreter, in UTF-16 units: a completed line and a tell target
// (longer ones are cut on a character boundary), and a numbered command's joined argument
// (a longer one is refused).
enum {
    CHATCMD_LINE_UNITS = 1023,
    CHATCMD_JOINED_ARG_UNITS = 100,
    CHATCMD_NICKNAME_BYTES = 16,
};

// The engine console commands a client command may hand on (compared ignoring case, blanks
// at either end ignored). Anything else is refused with a chat line.
INT IsChatEngineCommandAllowed(const TCHAR* Command);

class ZCChatWnd : public ZCWnd, public ZConsoleChatWindow, public ZCChatFilterHost {
    DECLARE_CLASS(ZCChatWnd, ZCWnd, 0, Velpane)
public:
    ZCChatWnd();
    ~ZCChatWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The edit box takes the focus; the window itself does not hold it.
    void SetFocus() override;                                         // 29
    // The flood-decay timer takes one decay step.
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Once a frame: the text capture's start and stop requests.
    INT OnTick() override;                                            // 40
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    // The window and all its children move together.
    void MoveWindow(INT DX, INT DY, FLOAT Time) override;             // 76
    // Empties the edit box, the five lists and the system-message window, and forgets the
    // whisper partners.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // A resize-grip notification of Amount pixels (see ZChatWndLayout.cpp). Returns 1.
    INT OnResizeWnd(INT Amount) override;                             // 103

    // A tab-control notification: above the tab count a re-docked tab, else a click.
    virtual INT OnTabMsg(INT Code);                                   // 108
    virtual INT OnTabClick(INT Tab);                                  // 109
    virtual INT OnTabMerge(INT Code);                                 // 110
    // Notifications of the edit box: 1 Enter, 3 a quote typed into the empty box, 4 Up,
    // 5 Down. Returns 1.
    virtual INT OnChatEditBox(INT Code);                              // 111
    // The option button opens or closes the filter window.
    virtual INT OnExpandBtnClick();                                   // 112

    // ---- ZConsoleChatWindow ----
    INT ExecuteChatLine(const TCHAR* Text, INT Source) override {
        return ExecuteCommand(Text, (EChatLineSource)Source);
    }
    INT ExecuteChatCommandNumber(INT Type) override { return ExecuteCommandNumber(Type); }
    void AddWhisperName(const TCHAR* Name) override { m_WhisperInfo.AddWhisperName(Name); }
    // Routes one line to the lists and the system-message window (table in ZChatWnd.cpp).
    void AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) override;
    // The party, clan and alliance tabs can be chosen only while their switch is on.
    void EnablePartyChat(INT bOn) override;
    void EnablePledgeChat(INT bOn) override;
    void EnableAllyChat(INT bOn) override;
    // Shows or hides the system-message window, then moves the root's notice buttons and
    // the filter window above whichever is on top.
    void ShowSystemMsgWnd(UBOOL bShow) override;
    UBOOL IsSystemMsgWndShown() override;
    ZCWnd* GetChatEditWnd() override;
    const ZCChatWhisperInfo& GetWhisperInfo() const { return m_WhisperInfo; }

    // ---- Tabs ----
    // The next tab (4 wraps to 0) or, for a zero Forward, the previous one (0 wraps to 4),
    // brought to the front as if clicked.
    void SetNextChatType(INT Forward) override;
    INT GetChatType() override { return m_nChatType; }
    // Places a tab's list again after a resize or a re-dock (ZChatWndLayout.cpp).
    void ResizeChatListBox(INT Tab);
    // Sets the height by resizing from the current one.
    void InitWndSize(INT Height);

    // ---- Members ----
    void SetStringInEditBox(const TCHAR* Text) override;
    // The filter window closed (OK or Cancel): the flags it stored reach the lists.
    void SetShowFilterWnd(INT bClosed) override;
    INT IsFilterClosed() const { return m_bFilterClosed; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }
    ZCChatListBox* GetList(INT List) const { return (List >= 0 && List < CHATLIST_Count) ? m_pLists[List] : nullptr; }
    // The list a tab shows; null outside 0-4.
    ZCChatListBox* GetTabList(INT Tab) const;
    ZCChatListBox* GetNormalChatList() const { return m_pLists[CHATLIST_Entire]; }
    ZCChatListBox* GetPartyChatList() const { return m_pLists[CHATLIST_Party]; }
    ZCChatListBox* GetPledgeChatList() const { return m_pLists[CHATLIST_Pledge]; }
    ZCChatListBox* GetMarketChatList() const { return m_pLists[CHATLIST_Market]; }
    ZCChatListBox* GetAllyChatList() const { return m_pLists[CHATLIST_Ally]; }
    ZCChatSystemMsgWnd* GetChatSystemMsgWnd() const { return m_pSystemMsgWnd; }
    ZCTabControl* GetTabCtrl() const { return m_pTabCtrl; }
    ZCButton* GetOptionButton() const { return m_pOptionBtn; }
    ZCButton* GetMessengerButton() const { return m_pMessengerBtn; }
    // The messenger button's pictures follow the messenger's presence (its own word, empty
    // while signed out); a word without pictures leaves them (ZChatWndPaint.cpp).
    void UpdateMessengerButton(const FString& Status);
    ZCResizeFrame* GetResizeFrame() const { return m_pResizeFrame; }
    // The chat filter window, a hidden child above the window.
    ZCChatFilterWnd* GetFilterWnd() const { return m_pFilterWnd; }
    INT GetResizeRemainder() const { return m_nResizeRemainder; }
    // The input-mode indicator texture of an indicator kind (null: nothing drawn).
    UTexture* GetIMETexture(INT Kind) const;

    // ---- ZCChatFilterHost ----
    ZCChatFilterFlags* GetTabFilterFlags(INT Tab) override;
    INT GetChatWndTop() override { return (INT)m_Rect.Y; }
    UBOOL IsChatSystemMsgWndShown() override { return IsSystemMsgWndShown(); }

    // ---- Typed lines (ZChatWndCommands.cpp) ----
    // Carries out one typed line: plain chat goes to the server, builder, client and
    // numbered commands run; Source decides which of them may (EChatLineSource).
    EChatLineResult ExecuteCommand(const TCHAR* Text, EChatLineSource Source);
    // A page's command link: numbered commands only (anything else refused).
    EChatLineResult ExecuteLinkCommand(const TCHAR* Text) { return ExecuteCommand(Text, CHATSRC_HtmlLink); }
    // 1 when a command link with this text would run (a numbered command).
    UBOOL IsLinkCommand(const TCHAR* Text);
    // A numbered command given by number alone (the console's action words): it runs with no
    // arguments.
    EChatLineResult ExecuteCommandNumber(INT Type);
    // The line with its predefined variables replaced by names; the line itself when none
    // was; cut to CHATCMD_LINE_UNITS.
    FString CompleteSentenceWithoutPDV(const TCHAR* Text);

    // ---- The parts it holds ----
    ZCChatMark& GetChatMark() { return m_ChatMark; }
    ZConsoleCmdParser& GetCmdParser() { return m_CmdParser; }
    ZCChatWhisperInfo& GetWhisperInfo() { return m_WhisperInfo; }
    ZCChatCapture& GetCapture() { return m_Capture; }

    // Textures, in the order of the window record.
    UTexture* m_pBackTop = nullptr;      // Chatting_Back2
    UTexture* m_pBackMiddle = nullptr;   // Chatting_Back3
    UTexture* m_pBackLower = nullptr;    // Chatting_Back4
    UTexture* m_pBackBottom = nullptr;   // Chatting_Back1
    UTexture* m_pIMETextures[12] = {};   // in the order of GChatWndIMETextures (ZChatWndPaint.cpp)
    UTexture* m_pSplitTabTexture = nullptr;
    UTexture* m_pBlackTexture = nullptr; // the indicator of a language without one

private:
    void LoadIMETextures();
    // Old-chat mode: the first character of the edit box becomes the tab's prefix.
    void ApplyOldChatPrefix(INT Tab);
    // Loads the filter window with the current tab's flags (when there is a filter window).
    void LoadFilterWnd();
    UBOOL GetGameOption(const TCHAR* Key) const;
    void MoveBottomControls(INT DY);
    // The filter window's flags of the tabs handed to the lists.
    void ApplyFilterFlags();

    // Typed lines (ZChatWndCommands.cpp, ZChatWndNumbered.cpp).
    EChatLineResult ExecuteBuilderUnrealCommand(INT Kind, const TCHAR* Text, EChatLineSource Source);
    EChatLineResult ExecuteClientCommand(const TCHAR* Text);
    EChatLineResult ExecutePlainChat(const TCHAR* Text);
    // The flood check of one line: 1 when it may be sent; else message 966 was shown.
    UBOOL PassFloodCheck(const FString& Text);
    EChatLineResult RunNumberedCommand(INT Type);
    void ShowChatNotice(const TCHAR* Text);

    ZCEditBox* m_pEditBox = nullptr;
    ZCChatListBox* m_pLists[CHATLIST_Count] = {};
    ZCChatSystemMsgWnd* m_pSystemMsgWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCButton* m_pOptionBtn = nullptr;
    ZCButton* m_pMessengerBtn = nullptr;
    FString m_MessengerButtonStatus;    // the presence the button's pictures show
    UBOOL m_bMessengerButtonSet = 0;
    ZCChatFilterWnd* m_pFilterWnd = nullptr;
    // The tabs' flags as the filter window reads and writes them; a tab's list takes them
    // when the filter is done with them (m_FilterLent marks the tabs handed out).
    ZCChatFilterFlags m_FilterFlags[CHATTAB_Count];
    INT m_FilterLent[CHATTAB_Count] = {};
    INT m_bFilterClosed = 0;
    ZCResizeFrame* m_pResizeFrame = nullptr;
    INT m_nResizeRemainder = 0;
    INT m_nPendingResize = 0;  // the rows' pixels a resize in progress moves a split list by
    INT m_nChatType = CHATTAB_Entire;
    INT m_nFloodTimer = 0;

    ZCChatMark m_ChatMark;
    ZConsoleCmdParser m_CmdParser;
    ZCChatWhisperInfo m_WhisperInfo;
    ZCChatCapture m_Capture;
};
