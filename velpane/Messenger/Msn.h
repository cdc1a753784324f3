// Msn: the user of the messenger service inside the game. It owns every connection to the
// service (the dispatch connection until the dispatch server lets go, the notification
// connection from the redirection to the sign-out, and one conversation connection per
// conversation, registered by socket), the account and the status chosen for sign-in, and
// the contact lists. It takes the socket messages 1290 and 1291 of all of them (the console
// window hands them over: ZConsoleMessenger.h) and routes each to the connection that owns
// the socket; it forwards each request of the windows to the notification connection; and
// it tells the window (MsnWndCallbacks) what the connections learn.
//
// Contacts and messages handed to the window are the window's to copy; conversations stay
// owned here.
#pragma once

#include <memory>

#include "Core.h"
#include "MsnCommand.h"
#include "MsnFriend.h"
#include "ZConsoleMessenger.h"

class DispatchProcess;
class NotificationProcess;
class SwitchboardSession;

// What the messenger's contact panel implements: the client's notifications.
class MsnWndCallbacks {
public:
    virtual ~MsnWndCallbacks() = default;
    // A three-digit code: the service's own, "911" for a failed sign-in, "930" for a server
    // that cannot be reached.
    virtual void NotifyError(const FString& Code) = 0;
    virtual void NotifyLogin(const MsnFriend& Me) = 0;
    virtual void NotifyChangeMyName(const MsnFriend& Me) = 0;
    // Whether the contact tree shows no contact yet (the first status reply builds it).
    virtual UBOOL IsFriendTreeEmpty() = 0;
    virtual void RefreshFriendTree() = 0;
    virtual void NotifyAddFriend(const MsnFriend& Friend) = 0;
    virtual void NotifyRemoveFriend(const FString& Account) = 0;
    virtual void NotifyAddGroup(const MsnGroup& Group) = 0;
    virtual void NotifyFriendOnline(const MsnFriend& Friend) = 0;
    virtual void NotifyFriendOffline(const MsnFriend& Friend) = 0;
    virtual void NotifyFriendStatus(const MsnFriend& Friend) = 0;
    virtual void NotifyAddedByUser(const MsnFriend& Friend) = 0;
    virtual void NotifyNewMail(const FString& FromAddress) = 0;
    virtual void NotifySessionStart(SwitchboardSession* Session) = 0;
    virtual void NotifyJoin(SwitchboardSession* Session, const MsnFriend& Friend) = 0;
    virtual void NotifyLeave(SwitchboardSession* Session, const MsnFriend& Friend) = 0;
    virtual void NotifyMessage(SwitchboardSession* Session, const MsnFriend& Friend, const MsnMessage& Message) = 0;
    virtual void NotifyTyping(SwitchboardSession* Session, const MsnFriend& Friend) = 0;
    virtual void NotifyInvitation(SwitchboardSession* Session, const MsnFriend& Friend, const MsnMessage& Message) = 0;
    // Null for a conversation this client does not know (ignored).
    virtual void NotifySessionEnd(SwitchboardSession* Session) = 0;
    virtual void NotifyLogout(const FString& Reason) = 0;
};

class Msn : public ZMessengerSocketClient {
public:
    // The most conversations open at once: a further one (a call of the player's or a ring)
    // is refused, logged once until one ends. Each is a connection and a window.
    enum { MaxSessions = 32 };

    explicit Msn(MsnWndCallbacks* InWindow);
    ~Msn() override;
    Msn(const Msn&) = delete;
    Msn& operator=(const Msn&) = delete;

    // ---- Socket messages (1290, 1291) ----
    void OnConnectMessage(WPARAM SocketHandle, LPARAM Event) override;
    void OnSocketMessage(WPARAM SocketHandle, LPARAM Event) override;

    // ---- Sign-in and connections ----
    // A sign-in still under way is given up first (CancelSignIn).
    void Login(const FString& Account, const FString& Password);
    // A sign-in the window gave up on: its connections close, nothing more is told. A
    // signed-in session is left alone.
    void CancelSignIn();
    void ConnectDispatchServer();
    void ConnectNotificationServer(const ServerAddress& Address);
    void NotifyDispatchProcessEnd();
    SwitchboardSession* CreateSwitchboardSession(const ServerAddress& Address, const FString& ConversationId);
    void AddSwitchboardSession(SwitchboardSession* Session);
    void RemoveSwitchboardSession(WPARAM SocketHandle);
    void NotifySwitchboardSessionEnd();
    void NotifyLogout(const FString& Reason);
    // A connection whose connect notification carried an error: "930", and it goes.
    void NotifyConnectFailed(class Process* Connection);

    // ---- Requests of the windows (dropped while there is no notification connection) ----
    void Logout();
    void ChangeStatus(const FString& Status);
    void ChangeMyName(const FString& FriendlyName);
    void AddFriend(const FString& Account, INT bAllow);
    void BlockFriend(const FString& Account, INT bBlock);
    void RemoveFriend(const FString& Account, INT bBlock);
    void MoveFriendGroup(const MsnFriend& Friend, INT SourceGroup, INT TargetGroup);
    void AddGroup(const FString& Name);
    void RemoveGroup(INT GroupId);
    void RenameGroup(INT GroupId, const FString& Name);
    void RequestSession(const FString& Account);
    void CloseSession(SwitchboardSession* Session);

    // ---- Queries ----
    FString GetAccount() const { return Account; }
    // The password is kept only until the secure sign-in has used it; empty afterwards.
    FString GetPassword() const { return Password; }
    void ForgetPassword();
    FString GetStatus() const { return ChosenStatus; }
    // The status word last set on the notification connection; empty without one.
    FString GetCurrentStatus() const;
    MsnFriendLists* GetFriendLists() const { return FriendLists.get(); }
    MsnFriend* GetMyInfo() const { return MyInfo.get(); }
    MsnFriend* FindFriend(const FString& Account) const;
    UBOOL IsSignedIn() const { return bSignedIn; }
    DispatchProcess* GetDispatchProcess() const { return Dispatch.get(); }
    NotificationProcess* GetNotificationProcess() const { return Notification.get(); }
    INT GetSessionCount() const { return Sessions.Num(); }
    // The registered conversation of a socket (null when none).
    SwitchboardSession* FindSession(WPARAM SocketHandle) const;

    // Kind 0 online, 1 message, 2 new e-mail; nothing while GMsnSoundAlarm is 0.
    void PlayAlarmSound(INT Kind);

    // ---- Notifications of the connections (each reaches the window) ----
    void NotifyError(const FString& Code);
    void NotifyLogin(const MsnFriend& Me);
    void NotifyChangeMyName(const MsnFriend& Me);
    void NotifyStatusChanged();
    void NotifyGroupChanged();
    void NotifyAddFriend(const MsnFriend& Friend);
    void NotifyRemoveFriend(const FString& Account);
    void NotifyAddGroup(const MsnGroup& Group);
    void NotifyFriendOnline(const MsnFriend& Friend);
    void NotifyFriendOffline(const MsnFriend& Friend);
    void NotifyFriendStatus(const MsnFriend& Friend);
    void NotifyAddedByUser(const MsnFriend& Friend);
    void NotifyRemovedByUser(const FString& Account) {}
    void NotifyChangeMyNameFailed(const FString& Word) {}
    void NotifyNewMail(const FString& FromAddress);
    void NotifySessionStart(const FString& ConversationId);
    void NotifyJoin(const FString& ConversationId, const MsnFriend& Friend);
    void NotifyLeave(const FString& ConversationId, const MsnFriend& Friend);
    void NotifyMessage(const FString& ConversationId, const MsnFriend& Friend, const MsnMessage& Message);
    void NotifyTyping(const FString& ConversationId, const MsnFriend& Friend);
    void NotifyInvitation(const FString& ConversationId, const MsnFriend& Friend, const MsnMessage& Message);

private:
    // The conversations with that id, in registry order, each still registered when called.
    template <class F> void ForEachSession(const FString& ConversationId, F&& Call);

    MsnWndCallbacks* Window;
    std::unique_ptr<DispatchProcess> Dispatch;
    std::unique_ptr<NotificationProcess> Notification;
    TMap<INT, SwitchboardSession*> Sessions;  // by 32-bit socket handle; owned
    FString Account;
    FString Password;
    FString ChosenStatus;
    UBOOL bSignedIn = 0;
    UBOOL bToldSessionsFull = 0;
    std::unique_ptr<MsnFriendLists> FriendLists;
    std::unique_ptr<MsnFriend> MyInfo;
};
