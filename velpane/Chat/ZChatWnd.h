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
// Slots overridden: 3 destructor, 25 WindowProc, 29 SetFocus, 37 OnCreate,
// 38 OnDestroy, 72 ShowWindow, 73 HideWindow, 76 MoveWindow, 85 Clear, 89 OnPaint,
// 103 OnResizeWnd. Slots added: 108 OnTabMsg, 109 OnTabClick, 110 OnTabMerge,
// 111 OnChatEditBox, 112 OnExpandBtnClick.
#pragma once

#include "ZChatFilterFlags.h"
#include "ZChatWhisperInfo.h"
#include "ZConsole.h"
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
};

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

// The chat filter's defaults for a tab's list (the table of chatfilter.ini's defaults).
void SetChatListDefaultFlags(ZCChatListBox* List, INT Tab);

class ZCChatWnd : public ZCWnd, public ZConsoleChatWindow {
    DECLARE_CLASS(ZCChatWnd, ZCWnd, 0, Velpane)
public:
    ZCChatWnd();
    ~ZCChatWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The edit box takes the focus; the window itself does not hold it.
    void SetFocus() override;                                         // 29
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    // The window and all its children move together.
    void MoveWindow(INT DX, INT DY, FLOAT Time) override;             // 76
    // Empties the edit box, the five lists and the system-message window.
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
    void AddWhisperName(const TCHAR* Name) override { m_WhisperInfo.AddWhisperName(Name); }
    const ZCChatWhisperInfo& GetWhisperInfo() const { return m_WhisperInfo; }

    // ---- Tabs ----
    // The next tab (4 wraps to 0) or, for a zero Forward, the previous one (0 wraps to 4),
    // brought to the front as if clicked.
    void SetNextChatType(INT Forward);
    INT GetChatType() const { return m_nChatType; }
    // Places a tab's list again after a resize or a re-dock (ZChatWndLayout.cpp).
    void ResizeChatListBox(INT Tab);
    // Sets the height by resizing from the current one.
    void InitWndSize(INT Height);

    // ---- Members ----
    void SetStringInEditBox(const TCHAR* Text);
    void SetShowFilterWnd(INT bClosed) { m_bFilterClosed = bClosed; }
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
    ZCResizeFrame* GetResizeFrame() const { return m_pResizeFrame; }
    // The chat filter window; none is made by this window today.
    ZCWnd* GetFilterWnd() const { return m_pFilterWnd; }
    INT GetResizeRemainder() const { return m_nResizeRemainder; }
    // The input-mode indicator texture of an indicator kind (null: nothing drawn).
    UTexture* GetIMETexture(INT Kind) const;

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

    ZCEditBox* m_pEditBox = nullptr;
    FString m_LastTellTarget;
    ZCChatListBox* m_pLists[CHATLIST_Count] = {};
    ZCChatSystemMsgWnd* m_pSystemMsgWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCButton* m_pOptionBtn = nullptr;
    ZCButton* m_pMessengerBtn = nullptr;
    ZCWnd* m_pFilterWnd = nullptr;
    INT m_bFilterClosed = 0;
    ZCResizeFrame* m_pResizeFrame = nullptr;
    INT m_nResizeRemainder = 0;
    INT m_nPendingResize = 0;  // the rows' pixels a resize in progress moves a split list by
    INT m_nChatType = CHATTAB_Entire;
    ZCChatWhisperInfo m_WhisperInfo;  // the players who whispered to us, newest last
};
