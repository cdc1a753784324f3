// The command channel window: the chat and the information of a channel of several parties.
//
//   ZCCommandChannelWnd  "CCommandChannelWnd"  the window: a vertical title strip, two tabbed
//                                              pages, the chat edit box and the check box that
//                                              picks the channel chat type
//   ZCChatCommandWnd     "CChatCommandWnd"     the chat page: the channel's lines
//   ZCCommandInfoWnd     "CCommandInfoWnd"     the information page: name, routing, two
//                                              counts, the member parties, refresh / ban /
//                                              out buttons
//
// The in-game root makes the window (row CWND_CommandChannel); the console's channel events
// reach it through ZConsoleCommandChannel. A closed channel hides and clears the window; it
// shows again on the next channel chat line, the next channel-open event, or when the gaming
// state shows its windows while the channel is open.
//
// Typed lines: under 255 characters they go to the server as chat type 15 with the check box
// checked, 16 without; a longer line is refused with system message 971 in the channel's own
// list. The edit box is emptied either way.
//
// Refresh throttle: an information request (user command 97, from the refresh button or the
// information tab) is allowed once per tick of the page's 3-second timer 505:
//
//   | request allowed | refresh / info tab            | timer 505                     |
//   |-----------------|-------------------------------|-------------------------------|
//   | yes             | sends 97; no; button disabled | nothing                       |
//   | no              | nothing                       | yes; button enabled           |
//
// Slots: ZCCommandChannelWnd replaces 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 85 Clear, 89 OnPaint and adds 109 OnChatEditBox, 110 OnTabClick; ZCChatCommandWnd replaces
// 37, 38, 85; ZCCommandInfoWnd replaces 25, 36 OnTimer, 37, 38, 85, 89 and adds
// 109 OnRefreshBtnClick, 110 OnBanBtnClick, 111 OnOutBtnClick.
#pragma once

#include "ZConsoleCommandChannel.h"
#include "ZWnd.h"

class ZCButton;
class ZCCheckBox;
class ZCEditBox;
class ZCFrameCtrl;
class ZCListCtrl;
class ZCTabControl;
class ZCTextListBox;

// Control ids.
enum {
    CMDCH_ID_TAB = 0xF0A0C0,
    CMDCH_ID_CHATLIST = 0xF0A0C1,
    CMDCH_ID_EDIT = 0xF0A0C2,
    CMDCH_ID_CHECK = 0xF0A0C3,
    CMDCH_ID_FRAME = 0xF0A0C5,
    CMDCH_ID_REFRESH = 0xF0A0C7,
    CMDCH_ID_BAN = 0xF0A0C8,
    CMDCH_ID_OUT = 0xF0A0C9,
};

enum {
    CMDCH_CHAT_ALL = 15,          // chat type with the check box checked
    CMDCH_CHAT_LEADERS = 16,      // without
    CMDCH_LINE_LIMIT = 255,       // a typed line this long or longer is refused
    CMDCH_MSG_TOO_LONG = 971,
    CMDCH_INFO_TIMER = 505,
    CMDCH_INFO_PERIOD_MS = 3000,
    CMDCH_USERCMD_INFO = 97,      // user command: the channel information
    CMDCH_USERCMD_LEAVE = 96,     // user command: leave the channel
};

class ZCChatCommandWnd : public ZCWnd {
    DECLARE_CLASS(ZCChatCommandWnd, ZCWnd, 0, Velpane)
public:
    ZCChatCommandWnd() = default;
    ~ZCChatCommandWnd() override;

    INT OnCreate() override;   // 37
    INT OnDestroy() override;  // 38
    void Clear() override;     // 85

    // One line, continuation lines indented 12 pixels.
    void AddChatMessage(const TCHAR* Text, DWORD Color);
    ZCTextListBox* GetList() const { return m_pList; }

    ZCTextListBox* m_pList = nullptr;
};

class ZCCommandInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCCommandInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCCommandInfoWnd() = default;
    ~ZCCommandInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Empty name, routing system string 1383, counts 0, no rows; requests allowed again.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual void OnRefreshBtnClick();                                 // 109
    virtual void OnBanBtnClick();                                     // 110
    virtual void OnOutBtnClick();                                     // 111

    // Routing type 0 or 1 sets the routing text (system string 1383 / 1384); others leave it.
    void SetRoutingType(Q5ParamStack* Stack);
    // (name, routing type, first count, second count).
    void AddCommandInfo(Q5ParamStack* Stack);
    // (party name, number): one row.
    void AddCommandMember(Q5ParamStack* Stack);
    // User command 97 when allowed; then not again until timer 505 fires.
    void RequestInfo();

    ZCListCtrl* GetMemberList() const { return m_pMemberList; }
    ZCButton* GetRefreshButton() const { return m_pRefreshBtn; }
    const FString& GetRoutingText() const { return m_RoutingText; }
    const FString& GetNameText() const { return m_NameText; }
    INT GetCount(INT Index) const { return Index == 0 ? m_nCount1 : m_nCount2; }
    UBOOL IsRequestAllowed() const { return m_bRequestAllowed; }

    // Fields, in the order of the window record.
    ZCListCtrl* m_pMemberList = nullptr;
    ZCButton* m_pRefreshBtn = nullptr;
    ZCButton* m_pBanBtn = nullptr;
    ZCButton* m_pOutBtn = nullptr;
    FString m_RoutingText;
    FString m_NameText;
    INT m_nCount1 = 0;
    INT m_nCount2 = 0;
    INT m_nTimer = 0;
    UBOOL m_bRequestAllowed = 1;
};

class ZCCommandChannelWnd : public ZCWnd, public ZConsoleCommandChannel {
    DECLARE_CLASS(ZCCommandChannelWnd, ZCWnd, 0, Velpane)
public:
    ZCCommandChannelWnd() = default;
    ~ZCCommandChannelWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shows; only the front tab's page stays shown.
    void ShowWindow() override;                                       // 72
    // Empties the edit box and the chat page; the channel counts as closed.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual void OnChatEditBox(INT Code);                             // 109
    virtual void OnTabClick(INT Index);                               // 110

    // ZConsoleCommandChannel.
    void AddChatMessage(const TCHAR* Text, DWORD Color) override;
    void ClearCommandInfo() override;
    void AddCommandInfo(Q5ParamStack* Stack) override;
    void AddCommandMember(Q5ParamStack* Stack) override;
    void SetRoutingType(Q5ParamStack* Stack) override;
    void SetChOpenStatus(INT bOpen) override { m_bOpened = (BYTE)(bOpen & 0xFF); }
    INT IsChOpened() override { return m_bOpened; }

    ZCCommandInfoWnd* GetCommandInfoWnd() const { return m_pInfoWnd; }
    ZCChatCommandWnd* GetChatWnd() const { return m_pChatWnd; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }
    ZCCheckBox* GetCheckBox() const { return m_pCheckBox; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }

    // Fields, in the order of the window record.
    UTexture* m_pBackTexture = nullptr;
    ZCChatCommandWnd* m_pChatWnd = nullptr;
    ZCCommandInfoWnd* m_pInfoWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
    ZCCheckBox* m_pCheckBox = nullptr;
    BYTE m_bOpened = 0;
};
