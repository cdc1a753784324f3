// The messenger's client object (Msn.h).
#include "Msn.h"

#include "Engine.h"
#include "NotificationProcess.h"
#include "SwitchboardSession.h"
#include "ZConsoleWindow.h"

// The chosen presence starts as "NLN". The friend lists and the client's own record are allocated
// here, so FindFriend and NotifyLogin dereference them without a check.
Msn::Msn(MsnWndCallbacks* InWindow)
    : Window(InWindow), ChosenStatus(TEXT("NLN")), FriendLists(std::make_unique<MsnFriendLists>()),
      MyInfo(std::make_unique<MsnFriend>()) {}

Msn::~Msn() {
    // Every connection goes with the client: an open socket would keep sending messages to a
    // client that no longer exists.
    for (auto& Pair : Sessions) delete Pair.Value;
    // Each conversation is deleted before the dispatch and notification connections go.
    Sessions.Empty();
    Notification.reset();
    Dispatch.reset();
    Window = nullptr;
    ForgetPassword();
}

// ---- Socket messages -------------------------------------------------------------------------

void Msn::OnConnectMessage(WPARAM SocketHandle, LPARAM Event) {
    // Events are routed by socket handle: the dispatch connection first, then the notification
    // connection, then the conversation map. A handle owned by none of them is dropped.
    if (Dispatch && Dispatch->GetSocketHandle() == SocketHandle) Dispatch->OnConnectEvent(SocketHandle, Event);
    else if (Notification && Notification->GetSocketHandle() == SocketHandle) Notification->OnConnectEvent(SocketHandle, Event);
    else if (SwitchboardSession* Session = FindSession(SocketHandle)) Session->OnConnectEvent(SocketHandle, Event);
}

void Msn::OnSocketMessage(WPARAM SocketHandle, LPARAM Event) {
    if (Dispatch && Dispatch->GetSocketHandle() == SocketHandle) Dispatch->OnSocketEvent(SocketHandle, Event);
    else if (Notification && Notification->GetSocketHandle() == SocketHandle) Notification->OnSocketEvent(SocketHandle, Event);
    else if (SwitchboardSession* Session = FindSession(SocketHandle)) Session->OnSocketEvent(SocketHandle, Event);
}

SwitchboardSession* Msn::FindSession(WPARAM SocketHandle) const {
    // Handle 0 is never looked up. A conversation stored under 0 therefore gets no socket events,
    // and ForEachSession skips it.
    if (SocketHandle == 0) return nullptr;
    SwitchboardSession* const* Found = Sessions.Find((INT)SocketHandle);
    return Found ? *Found : nullptr;
}

// ---- Sign-in and connections -----------------------------------------------------------------

void Msn::Login(const FString& InAccount, const FString& InPassword) {
    // A sign-in still under way ends first: its connections and its secure step would run on
    // beside the new one, and their end would be taken for the new sign-in's.
    CancelSignIn();
    Account = InAccount;
    Password = InPassword;
    ConnectDispatchServer();
}

void Msn::CancelSignIn() {
    // Once signed in this returns at once, so the live notification connection is never dropped
    // here.
    if (bSignedIn) return;
    // A connection may be the caller (an error it reported): it checks that it still lives
    // before it reads on.
    Dispatch.reset();
    Notification.reset();
    ForgetPassword();
}

void Msn::ForgetPassword() {
    // The characters are overwritten in the string's own buffer before it is emptied, so the
    // password does not stay in that memory.
    std::u16string& P = Password.GetStd();
    std::fill(P.begin(), P.end(), u'\0');
    Password.Empty();
}

void Msn::ConnectDispatchServer() {
    const ServerAddress Address = ServerAddress::Default();
    GLog->Logf(TEXT("Messenger: connecting to the dispatch server %s:%d"), *Address.Host, Address.Port);
    // A connection still open from an earlier sign-in is closed by its replacement.
    Dispatch = std::make_unique<DispatchProcess>(this, Address.Host, Address.Port, 1);
    // Code 930 is reported for every failed connect to the dispatch or notification server,
    // whether the failure comes at once here or later through NotifyConnectFailed.
    if (!Dispatch->Connect()) NotifyError(TEXT("930"));
}

void Msn::ConnectNotificationServer(const ServerAddress& Address) {
    GLog->Logf(TEXT("Messenger: connecting to the notification server %s:%d"), *Address.Host, Address.Port);
    // An earlier notification connection is replaced the same way the dispatch connection is.
    Notification = std::make_unique<NotificationProcess>(this, Address.Host, Address.Port, 1);
    if (!Notification->Connect()) NotifyError(TEXT("930"));
}

void Msn::NotifyDispatchProcessEnd() { Dispatch.reset(); }

void Msn::NotifyConnectFailed(Process* Connection) {
    // The log line comes first because a reset below may destroy Connection itself. The dispatch
    // and notification connections are matched by pointer, conversations by socket handle.
    GLog->Logf(TEXT("Messenger: no connection to %s:%d"), *Connection->GetServerHost(), Connection->GetServerPort());
    if (Connection == Dispatch.get()) {
        Dispatch.reset();
        NotifyError(TEXT("930"));
    } else if (Connection == Notification.get()) {
        Notification.reset();
        NotifyError(TEXT("930"));
    } else if (SwitchboardSession* Session = FindSession(Connection->GetSocketHandle())) {
        // A failed conversation is only removed. It raises no error code, unlike the server
        // connections.
        RemoveSwitchboardSession(Session->GetSocketHandle());
    }
}

SwitchboardSession* Msn::CreateSwitchboardSession(const ServerAddress& Address, const FString& ConversationId) {
    // The session is only built here; AddSwitchboardSession connects it and registers it.
    return new SwitchboardSession(this, Address, ConversationId);
}

void Msn::AddSwitchboardSession(SwitchboardSession* Session) {
    if (!Session) return;
    // Registering takes ownership: a refused session is deleted here. The log line is written
    // once, and again only after RemoveSwitchboardSession brings the count back under MaxSessions.
    if (Sessions.Num() >= MaxSessions) {
        if (!bToldSessionsFull)
            GLog->Logf(TEXT("Messenger: %d conversations are open, the most: a further one is refused"), Sessions.Num());
        bToldSessionsFull = 1;
        delete Session;
        return;
    }
    // A connect that fails at once is no failed sign-in: nobody is told (an error here would
    // read as one). The conversation stays registered without a socket, so no notification
    // reaches it, until sign-out or a later such conversation replaces it; the window that
    // asked for it gives its waiting lines up as undelivered.
    if (!Session->Connect())
        GLog->Logf(TEXT("Messenger: no connection to the conversation server %s:%d"), *Session->GetServerHost(),
                   Session->GetServerPort());
    const INT Handle = (INT)Session->GetSocketHandle();
    // An older session stored under the same handle is deleted and replaced. The same object added
    // a second time is kept, not deleted.
    if (SwitchboardSession* const* Old = Sessions.Find(Handle))
        if (*Old != Session) delete *Old;
    Sessions.Set(Handle, Session);
}

void Msn::RemoveSwitchboardSession(WPARAM SocketHandle) {
    SwitchboardSession* Session = FindSession(SocketHandle);
    // The window is told before the delete, so it can still read the session. For an unknown
    // handle, Session is null and the window gets null.
    if (Window) Window->NotifySessionEnd(Session);
    Sessions.Remove((INT)SocketHandle);
    delete Session;
    if (Sessions.Num() < MaxSessions) bToldSessionsFull = 0;
}

void Msn::NotifySwitchboardSessionEnd() {
    // A copy is taken first so the window's callbacks cannot disturb the loop. The map is emptied
    // before any delete, so no lookup can find a deleted session.
    std::vector<SwitchboardSession*> All;
    for (auto& Pair : Sessions) All.push_back(Pair.Value);
    for (SwitchboardSession* Session : All) {
        if (Window) Window->NotifySessionEnd(Session);
    }
    Sessions.Empty();
    bToldSessionsFull = 0;
    for (SwitchboardSession* Session : All) delete Session;
}

void Msn::NotifyLogout(const FString& Reason) {
    // Conversations end in every case. With no notification connection the method stops there, so
    // a second logout notice leaves bSignedIn alone and tells the window nothing.
    NotifySwitchboardSessionEnd();
    if (!Notification) return;
    Notification.reset();
    bSignedIn = 0;
    GLog->Log(TEXT("Messenger: signed out"));
    if (Window) Window->NotifyLogout(Reason);
}

// ---- Requests of the windows ------------------------------------------------------------------

void Msn::Logout() {
    // Each of these requests is dropped when there is no notification connection.
    if (Notification) Notification->Logout();
}
void Msn::ChangeStatus(const FString& Status) {
    if (Notification) Notification->ChangeStatus(Status);
}
void Msn::ChangeMyName(const FString& FriendlyName) {
    if (Notification) Notification->ChangeMyName(FriendlyName);
}
void Msn::AddFriend(const FString& InAccount, INT bAllow) {
    if (Notification) Notification->AddFriend(InAccount, bAllow);
}
void Msn::BlockFriend(const FString& InAccount, INT bBlock) {
    if (Notification) Notification->BlockFriend(InAccount, bBlock);
}
void Msn::RemoveFriend(const FString& InAccount, INT bBlock) {
    if (Notification) Notification->RemoveFriend(InAccount, bBlock);
}
void Msn::MoveFriendGroup(const MsnFriend& Friend, INT SourceGroup, INT TargetGroup) {
    if (Notification) Notification->MoveFriendGroup(Friend, SourceGroup, TargetGroup);
}
void Msn::AddGroup(const FString& Name) {
    if (Notification) Notification->AddGroup(Name);
}
void Msn::RemoveGroup(INT GroupId) {
    if (Notification) Notification->RemoveGroup(GroupId);
}
void Msn::RenameGroup(INT GroupId, const FString& Name) {
    if (Notification) Notification->RenameGroup(GroupId, Name);
}
void Msn::RequestSession(const FString& InAccount) {
    if (Notification) Notification->RequestSwitchboard(InAccount);
}
void Msn::CloseSession(SwitchboardSession* Session) {
    // This only asks the session to close; it stays in the map until it is removed.
    if (Session) Session->Close();
}

// ---- Queries ----------------------------------------------------------------------------------

FString Msn::GetCurrentStatus() const { return Notification ? Notification->GetCurrentStatus() : FString(); }

MsnFriend* Msn::FindFriend(const FString& InAccount) const { return FriendLists->GetFL()->FindFriend(InAccount); }

void Msn::PlayAlarmSound(INT Kind) {
    // A zero GMsnSoundAlarm silences every sound. Kind 0 is online, 1 typing and 2 new mail; any
    // other value is ignored.
    if (GMsnSoundAlarm == 0 || !GConsoleWnd) return;
    static const TCHAR* const Sounds[] = {TEXT("MessengerSound.online"), TEXT("MessengerSound.type"),
                                          TEXT("MessengerSound.newemail")};
    if (Kind < 0 || Kind >= (INT)ARRAY_COUNT(Sounds)) return;
    GConsoleWnd->PlayConsoleSound(Sounds[Kind]);
}

// ---- Notifications ----------------------------------------------------------------------------

void Msn::NotifyError(const FString& Code) {
    GLog->Logf(TEXT("Messenger: error %s"), *Code);
    if (Window) Window->NotifyError(Code);
}

void Msn::NotifyLogin(const MsnFriend& Me) {
    *MyInfo = Me;
    // Once this is set, CancelSignIn and therefore Login no longer drop the connections.
    bSignedIn = 1;
    if (Window) Window->NotifyLogin(Me);
}

void Msn::NotifyChangeMyName(const MsnFriend& Me) {
    *MyInfo = Me;
    if (Window) Window->NotifyChangeMyName(Me);
}

void Msn::NotifyStatusChanged() {
    // Sorts and redraws only when a window exists and its friend tree is empty; otherwise nothing
    // happens.
    if (!Window || !Window->IsFriendTreeEmpty()) return;
    FriendLists->GetFL()->Sort();
    Window->RefreshFriendTree();
}

void Msn::NotifyGroupChanged() {
    FriendLists->GetFL()->Sort();
    if (Window) Window->RefreshFriendTree();
}

void Msn::NotifyAddFriend(const MsnFriend& Friend) {
    if (Window) Window->NotifyAddFriend(Friend);
}
void Msn::NotifyRemoveFriend(const FString& InAccount) {
    if (Window) Window->NotifyRemoveFriend(InAccount);
}
void Msn::NotifyAddGroup(const MsnGroup& Group) {
    if (Window) Window->NotifyAddGroup(Group);
}
void Msn::NotifyFriendOnline(const MsnFriend& Friend) {
    // The list is sorted before the window is told, so the window reads it already in order.
    FriendLists->GetFL()->Sort();
    if (Window) Window->NotifyFriendOnline(Friend);
}
void Msn::NotifyFriendOffline(const MsnFriend& Friend) {
    FriendLists->GetFL()->Sort();
    if (Window) Window->NotifyFriendOffline(Friend);
}
void Msn::NotifyFriendStatus(const MsnFriend& Friend) {
    FriendLists->GetFL()->Sort();
    if (Window) Window->NotifyFriendStatus(Friend);
}
void Msn::NotifyAddedByUser(const MsnFriend& Friend) {
    if (Window) Window->NotifyAddedByUser(Friend);
}
void Msn::NotifyNewMail(const FString& FromAddress) {
    if (Window) Window->NotifyNewMail(FromAddress);
}

template <class F> void Msn::ForEachSession(const FString& ConversationId, F&& Call) {
    // The handle and session pairs are copied because a window callback may remove or delete
    // sessions. Before each call, a session must still sit in the map under the same handle. Every
    // session with a matching conversation id gets the call.
    std::vector<std::pair<INT, SwitchboardSession*>> All;
    for (auto& Pair : Sessions) All.push_back({Pair.Key, Pair.Value});
    for (auto& [Handle, Session] : All) {
        if (FindSession((WPARAM)Handle) != Session) continue;  // gone meanwhile
        if (Session->GetConversationId() == ConversationId) Call(Session);
    }
}

void Msn::NotifySessionStart(const FString& ConversationId) {
    if (Window) ForEachSession(ConversationId, [&](SwitchboardSession* S) { Window->NotifySessionStart(S); });
}
void Msn::NotifyJoin(const FString& ConversationId, const MsnFriend& Friend) {
    if (Window) ForEachSession(ConversationId, [&](SwitchboardSession* S) { Window->NotifyJoin(S, Friend); });
}
void Msn::NotifyLeave(const FString& ConversationId, const MsnFriend& Friend) {
    if (Window) ForEachSession(ConversationId, [&](SwitchboardSession* S) { Window->NotifyLeave(S, Friend); });
}
void Msn::NotifyMessage(const FString& ConversationId, const MsnFriend& Friend, const MsnMessage& Message) {
    if (Window) ForEachSession(ConversationId, [&](SwitchboardSession* S) { Window->NotifyMessage(S, Friend, Message); });
}
void Msn::NotifyTyping(const FString& ConversationId, const MsnFriend& Friend) {
    if (Window) ForEachSession(ConversationId, [&](SwitchboardSession* S) { Window->NotifyTyping(S, Friend); });
}
void Msn::NotifyInvitation(const FString& ConversationId, const MsnFriend& Friend, const MsnMessage& Message) {
    if (Window) ForEachSession(ConversationId, [&](SwitchboardSession* S) { Window->NotifyInvitation(S, Friend, Message); });
}
