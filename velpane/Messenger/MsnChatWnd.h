// ChatWnd: the window of one conversation with contacts of the messenger service. It shows
// the participants, the conversation's lines and who is typing, and an edit box; it sends the
// player's lines over the conversation's connection (SwitchboardSession), sends typing
// notices, answers invitations it cannot take, tells the participants once that the player
// talks from inside the game (the in-game notice), reports every line to the game server
// (ZConsoleWnd::ReportMessengerMessage), and queues lines while no connection is open.
//
// The contact panel (MsnWnd.h) makes, reuses, fills and closes these windows; the strip
// (MsnTaskWnd.h) brings a hidden one back.
//
// Timers: the typing notice (2578, every 3 s: one goes out when the edit text changed), the
// queue (2580, every 8 s: a line waiting without a connection is given up and shown as not
// delivered), and one per contact shown typing (5 s), whose ids come from a range of their
// own so they never meet the two fixed ones. A window taken for reuse starts its two
// periodic timers again.
//
// The participants are kept as copies by account; their presence is read again from the
// forward list when the list is refreshed, so the window never holds a record the
// connection or the lists may free.
//
// Slots: replaces 3 destructor, 25 WindowProc, 36 OnTimer, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 82 SetWindowTitle (text), 85 Clear, 89 OnPaint.
#pragma once

#include <vector>

#include "MsnCommand.h"
#include "MsnFriend.h"
#include "ZWnd.h"

class Msn;
class MsnWnd;
class SwitchboardSession;
class ChatBox;
class FriendBox;
class ChatFrameCtrl;
class InviteWnd;
class ZCButton;
class ZCEditBox;
class UTexture;

enum {
    MSNCHATWND_INVITE_ID = 2572,
    MSNCHATWND_FRAME_ID = 2573,
    MSNCHATWND_EDIT_ID = 2574,
    MSNCHATWND_TYPING_TIMER = 2578,
    MSNCHATWND_TYPING_MS = 3000,
    MSNCHATWND_QUEUE_TIMER = 2580,
    MSNCHATWND_QUEUE_MS = 8000,
    MSNCHATWND_TYPER_MS = 5000,          // a contact shows as typing this long
    MSNCHATWND_TYPER_TIMER_BASE = 0x0A140000,  // ids of those timers
    MSNCHATWND_NOTICE_COLOUR = 8000,     // the colour number of the in-game notice and the invitation answer
};

class ChatWnd : public ZCWnd {
    DECLARE_CLASS(ChatWnd, ZCWnd, 0, Velpane)
public:
    ChatWnd();
    // A conversation the player opens with the contact of Account.
    ChatWnd(MsnWnd* InPanel, Msn* InClient, const FString& InAccount, const MsnFriend& Me);
    // A conversation a contact opened (its connection answered).
    ChatWnd(MsnWnd* InPanel, Msn* InClient, SwitchboardSession* InSession, const MsnFriend& Me);
    ~ChatWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown, the invite window hidden, no longer counted as hidden by the player.
    void ShowWindow() override;                                       // 72
    void SetWindowTitle(const TCHAR* Text) override;                  // 82
    using ZCWnd::SetWindowTitle;
    // Free for reuse: flags, queue, participants, typing and timers cleared, the lists and
    // the edit box emptied; the account and the records stay.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- What the contact panel calls ----
    // A new connection: the queued lines go out over it.
    void SetSession(SwitchboardSession* InSession);
    // The connection ended: the window and its invite window forget it.
    void ForgetSession();
    // The participants of the connection, the title from their names.
    void SetRoster();
    // The participants again with their presence now, the title from their names.
    void RefreshRoster();
    UBOOL IsInRoster(const FString& Account) const;
    void AddJoinLine(const MsnFriend& Contact);
    void AddLeaveLine(const MsnFriend& Contact);
    void ReceiveInstantMessage(const MsnFriend& Contact, const MsnMessage& Message);
    void ReplyToInvitation(const MsnFriend& Contact, const MsnMessage& Message);
    void AddTypingFriend(const MsnFriend& Contact);
    // Tells the participants the player talks from inside the game (looks at no flag).
    void SendWarningMessage();
    FString GetWarningMsg();

    // ---- The player's side ----
    // Enter in the edit box (Value 1): the line goes out, waits for a connection, or shows as
    // not delivered.
    void OnSendMessage(INT Value);
    // Opens the invite window (or tells the player the installed messenger is too old).
    void OnInviteClick();

    // ---- State the panel reads and sets ----
    SwitchboardSession* GetSession() const { return m_pSession; }
    void SetAccount(const FString& Account) { m_Account = Account; }
    const FString& GetAccount() const { return m_Account; }
    // In use again (the panel assigns it): the periodic timers run again.
    void SetInUse(INT bInUse);
    INT IsInUse() const { return m_bInUse; }
    INT IsGroup() const { return m_bGroup; }
    INT IsHidden() const { return m_bHidden; }
    INT IsWarningSent() const { return m_bWarningSent; }
    const MsnFriend& GetPeer() const { return m_Peer; }
    INT GetQueuedCount() const { return (INT)m_SendQueue.size(); }
    // The contacts shown typing, in the order they began.
    std::vector<FString> GetTypingAccounts() const;
    INT GetRosterCount() const { return (INT)m_Roster.size(); }
    // The typing line under the edit box ("" when nobody types).
    FString MakeTypingLine();
    ChatBox* GetChatBox() const { return m_pChatBox; }
    FriendBox* GetFriendBox() const { return m_pFriendBox; }
    InviteWnd* GetInviteWnd() const { return m_pInviteWnd; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }
    ChatFrameCtrl* GetTitleBar() const { return m_pTitleBar; }

private:
    struct FTyper {
        INT TimerID;
        MsnFriend Contact;
    };
    void ReadConfiguration();
    void StartTimers();
    void StopTimers();
    // The conversation's state let go: the waiting lines, the participants' record, the
    // typing notices with their timers, the window's timers and the connection.
    void ForgetConversation();
    void RemoveTyper(const FString& Account);
    void RemoveTyperTimer(INT TimerID);
    // Every line the player sends or receives goes to the game server.
    void ReportToParticipants(const FString& Text);
    static MsnMessage MakeText(const FString& Text, INT Colour);
    MsnFriend* Me() const;
    MsnWnd* Panel() const;

    ZCWndRef m_Panel;
    Msn* m_pClient = nullptr;
    SwitchboardSession* m_pSession = nullptr;
    FString m_LastTypingText;
    INT m_bGroup = 0;
    INT m_bInUse = 1;
    INT m_bHidden = 1;
    INT m_bWarningSent = 0;
    std::vector<MsnMessage> m_SendQueue;
    std::vector<FTyper> m_Typers;
    std::vector<std::pair<FString, MsnFriend>> m_Roster;  // by account, in the connection's order
    FString m_Account;
    MsnFriend m_Me;
    MsnFriend m_Peer;
    ChatFrameCtrl* m_pTitleBar = nullptr;
    ChatBox* m_pChatBox = nullptr;
    FriendBox* m_pFriendBox = nullptr;
    ZCButton* m_pInviteBtn = nullptr;
    InviteWnd* m_pInviteWnd = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
    INT m_TyperCounter = 0;
    INT m_bTimersRunning = 0;
    UTexture* m_pBackTexture = nullptr;
};
