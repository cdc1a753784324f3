// The messenger panel's conversation windows and the routing of every conversation event to
// them (MsnWnd.h).
//
// Three registries: by account (several windows may share one; a pair goes by account and
// window together), by conversation id (one window each), and every window ever made, which
// is where idle windows are found again (a window in use stays in it; its in-use flag tells).
//
// A window moves: idle -> assigned (filed by account, in use) -> bound (also filed by its
// conversation while that lives) -> assigned again when the conversation ends or everyone
// else left -> idle when closed, cleared, or the player signs out or appears offline.
#include "MsnWnd.h"

#include <algorithm>

#include "EngineGlobals.h"
#include "MsnAlarmWnd.h"
#include "MsnChatWnd.h"
#include "MsnTaskWnd.h"
#include "MsnTree.h"
#include "MsnUI.h"
#include "SwitchboardSession.h"

namespace {

// Conversation windows are adopted shown and can be minimised. The strip has no close button, and
// in this file it is hidden only when its last row goes (CloseChatWnd) or when conversations are
// reset.
constexpr DWORD ChatWndStyle = ZWS_MINIMIZABLE | ZWS_SHOW;
constexpr DWORD StripStyle = ZWS_NOCLOSEBUTTON | ZWS_SHOW;
// ShowTaskWnd puts the strip's top this many units above the bottom of the screen, with its right
// edge flush with the screen's right edge.
constexpr INT StripAboveBottom = 282;

// Yields null both for a window that is gone and for one that is not a ChatWnd, so every lookup
// below skips dead registry entries instead of dereferencing them.
ChatWnd* ChatOf(const ZCWndRef& Ref) { return dynamic_cast<ChatWnd*>(Ref.Get()); }

}  // namespace

// ---- Registries --------------------------------------------------------------------------------

void MsnWnd::FileByAccount(const FString& Account, ChatWnd* Wnd) {
    // A pair counts as a duplicate only when both the account and the window match. One window may
    // therefore be filed under several accounts, one account may hold several windows, and a
    // repeated call adds nothing.
    for (const auto& Entry : m_ByAccount)
        if (Entry.first == Account && Entry.second.Get() == Wnd) return;
    m_ByAccount.push_back({Account, ZCWndRef::To(Wnd)});
}

// Only the pair for this exact window is removed; other windows filed under the same account stay.
void MsnWnd::UnfileByAccount(const FString& Account, ChatWnd* Wnd) {
    m_ByAccount.erase(std::remove_if(m_ByAccount.begin(), m_ByAccount.end(),
                                     [&](const auto& E) { return E.first == Account && E.second.Get() == Wnd; }),
                      m_ByAccount.end());
}

// An id that is already filed is pointed at the new window instead of being added again, which
// keeps one window per conversation.
void MsnWnd::FileByConversation(const FString& Id, ChatWnd* Wnd) {
    for (auto& Entry : m_ByConversation)
        if (Entry.first == Id) {
            Entry.second = ZCWndRef::To(Wnd);
            return;
        }
    m_ByConversation.push_back({Id, ZCWndRef::To(Wnd)});
}

// Unfiling an id that was never filed changes nothing.
void MsnWnd::UnfileConversation(const FString& Id) {
    m_ByConversation.erase(std::remove_if(m_ByConversation.begin(), m_ByConversation.end(),
                                          [&](const auto& E) { return E.first == Id; }),
                           m_ByConversation.end());
}

// Despite its name, m_IdleChatWnds lists every window ever made; this only keeps each window in it
// once. Whether a window is idle is read from its in-use flag in GetIdleChatWnd.
void MsnWnd::AddIdle(ChatWnd* Wnd) {
    for (const ZCWndRef& Ref : m_IdleChatWnds)
        if (Ref.Get() == Wnd) return;
    m_IdleChatWnds.push_back(ZCWndRef::To(Wnd));
}

// Returns the first match in filing order and skips group windows, so a one-to-one open never
// lands in a group conversation. For example, with an account filed as [group window, private
// window], the private window is returned.
ChatWnd* MsnWnd::FindChatWnd(const FString& Account) const {
    for (const auto& Entry : m_ByAccount)
        if (Entry.first == Account)
            if (ChatWnd* Chat = ChatOf(Entry.second))
                if (!Chat->IsGroup()) return Chat;
    return nullptr;
}

// Returns null when every window made is in use; the callers then build a new one through
// MakeChatWnd.
ChatWnd* MsnWnd::GetIdleChatWnd() const {
    for (const ZCWndRef& Ref : m_IdleChatWnds)
        if (ChatWnd* Chat = ChatOf(Ref))
            if (!Chat->IsInUse()) return Chat;
    return nullptr;
}

// Every live window filed under the account, group windows included, in filing order; the vector
// is empty when there are none.
std::vector<ChatWnd*> MsnWnd::GetChatWndsOf(const FString& Account) const {
    std::vector<ChatWnd*> Out;
    for (const auto& Entry : m_ByAccount)
        if (Entry.first == Account)
            if (ChatWnd* Chat = ChatOf(Entry.second)) Out.push_back(Chat);
    return Out;
}

// Matches on the session's conversation id rather than on the pointer. A null session finds
// nothing, and so does an id that is not filed.
ChatWnd* MsnWnd::GetChatWndOf(SwitchboardSession* Session) const {
    if (!Session) return nullptr;
    for (const auto& Entry : m_ByConversation)
        if (Entry.first == Session->GetConversationId()) return ChatOf(Entry.second);
    return nullptr;
}

// Takes ownership of Wnd. Without a root window, Wnd is deleted and null is returned, so callers
// must not touch the pointer after a null result. Only a window the root adopted enters the
// every-window list.
ChatWnd* MsnWnd::MakeChatWnd(ChatWnd* Wnd) {
    ZCWnd* Root = RootWnd();
    if (!Root) {
        delete Wnd;
        return nullptr;
    }
    INT X, Y;
    MsnUI::NewChatWndPlace(X, Y);
    Wnd->SetPosition(X, Y, MSN_CHATWND_W, MSN_CHATWND_H, 0, 0, 3);
    ChatWnd* Made = Root->AdoptChild(Wnd, ChatWndStyle);
    if (Made) AddIdle(Made);
    return Made;
}

void MsnWnd::ResetConversations() {
    guard(MsnWnd::ResetConversations);
    // The loop walks a copy of the account registry, so nothing the windows' Clear or HideWindow
    // does to the registries can disturb the iteration.
    const std::vector<std::pair<FString, ZCWndRef>> Open = m_ByAccount;
    for (const auto& Entry : Open)
        if (ChatWnd* Chat = ChatOf(Entry.second)) {
            // Only windows filed by account are cleared here. Both registries are emptied
            // afterwards, so each window is then reachable only through the every-window list,
            // ready to be reused.
            Chat->Clear();
            AddIdle(Chat);
            Chat->HideWindow();
        }
    m_ByAccount.clear();
    m_ByConversation.clear();
    // The strip is emptied and hidden but kept for the next conversation.
    if (TaskWnd* Strip = GetTaskWnd()) {
        Strip->Clear();
        Strip->HideWindow();
    }
    unguard;
}

// ---- The strip ---------------------------------------------------------------------------------

void MsnWnd::ShowTaskWnd() {
    guard(MsnWnd::ShowTaskWnd);
    // When AddPopup fails because there is no root, m_TaskWnd is left referring to nothing, and
    // the next call tries to make the strip again.
    if (!GetTaskWnd()) {
        TaskWnd* Strip = AddPopup(new TaskWnd(), MsnUI::ScreenWidth() - MSN_STRIP_W, MsnUI::ScreenHeight() - StripAboveBottom,
                                  MSN_STRIP_W, MSN_STRIP_H, StripStyle);
        m_TaskWnd = ZCWndRef::To(Strip);
    }
    if (TaskWnd* Strip = GetTaskWnd()) Strip->ShowWindow();
    unguard;
}

// ---- Opening and closing -----------------------------------------------------------------------

INT MsnWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(MsnWnd::OnLButtonDblClick);
    (void)WParam;
    // Returns 1 in every case, including when there is no tree, no client, or no contact under the
    // point.
    MsnTree* Tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    if (!Tree || !m_pClient) return 1;
    ZCTVItem* Item = ZCTVItem::FindItemAt(UnpackPointX(LParam), UnpackPointY(LParam), Tree->GetRootItem());
    // Only contact items open a conversation; group headers and empty space do nothing.
    if (!Item || Item->Values[MSNTREE_WORD_Kind] != MSNTREE_KIND_Friend) return 1;
    // The item's Text3 is looked up in the client's contact list. A contact whose status is "FLN"
    // gets no window.
    MsnFriend* Contact = m_pClient->FindFriend(FString(Item->Text3));
    if (Contact && !Contact->Status.ExactEquals(TEXT("FLN"))) OpenChatWnd(*Contact);
    return 1;
    unguard;
}

void MsnWnd::OpenChatWnd(MsnFriend Contact) {
    guard(MsnWnd::OpenChatWnd);
    // The strip is shown first, so the rows touched below have a strip to live in.
    ShowTaskWnd();
    // An existing one-to-one window is reused and brought to the front, and its row stops
    // blinking. No new conversation is requested in this branch.
    if (ChatWnd* Open = FindChatWnd(Contact.Account)) {
        Open->SetWindowTitle(*Contact.GetDisplayName());
        Open->SetAccount(Contact.Account);
        Open->SetInUse(1);
        Open->ShowWindow();
        Open->SetFocus();
        if (TaskWnd* Strip = GetTaskWnd())
            if (Task* T = Strip->FindTask(Open->GetSession())) T->m_bBlink = 0;
        return;
    }
    // Otherwise an idle window is recycled, or a new one is built. The window is filed under the
    // account only, because it has no conversation until NotifyJoin hands it one.
    ChatWnd* Chat = GetIdleChatWnd();
    // MakeChatWnd deletes this new window itself if it cannot be adopted, and that case ends the
    // open here.
    if (!Chat) Chat = MakeChatWnd(new ChatWnd(this, m_pClient.get(), Contact.Account, m_MyInfo));
    if (!Chat) return;
    FileByAccount(Contact.Account, Chat);
    Chat->SetWindowTitle(*Contact.GetDisplayName());
    Chat->SetAccount(Contact.Account);
    Chat->SetInUse(1);
    Chat->ShowWindow();
    Chat->SetFocus();
    // The window takes the conversation when the contact joins it (NotifyJoin).
    if (m_pClient) m_pClient->RequestSession(Contact.Account);
    unguard;
}

// Opening from the alarm behaves exactly like a double click on the contact.
void MsnWnd::OpenChatFromAlarm(const MsnFriend& Contact) { OpenChatWnd(Contact); }

void MsnWnd::CloseChatWnd(ChatWnd* Wnd) {
    guard(MsnWnd::CloseChatWnd);
    if (!Wnd) return;
    // The conversation is unfiled before the client closes it, so no later event for that id
    // reaches this window.
    if (SwitchboardSession* Session = Wnd->GetSession()) {
        UnfileConversation(Session->GetConversationId());
        if (m_pClient) m_pClient->CloseSession(Session);
    }
    UnfileByAccount(Wnd->GetAccount(), Wnd);
    // The strip hides when the last row is gone.
    if (TaskWnd* Strip = GetTaskWnd()) {
        Strip->RemoveTask(Wnd);
        if (Strip->GetTaskCount() == 0) Strip->HideWindow();
    }
    // The window is never destroyed. It stays in the every-window list and is taken again by
    // GetIdleChatWnd.
    Wnd->Clear();
    AddIdle(Wnd);
    unguard;
}

void MsnWnd::AttachIncoming(SwitchboardSession* Session, const MsnFriend& Contact, const MsnMessage& Message) {
    guard(MsnWnd::AttachIncoming);
    if (!Session) return;
    ShowTaskWnd();
    MsnFriend Sender = Contact;
    ChatWnd* Chat = FindChatWnd(Contact.Account);
    // The contact's own window is reused only for a session with at most one participant. A group
    // session always gets another window, even when the contact already has a private one. For
    // example, a session with 3 participants goes to an idle or new window.
    if (Chat && Session->GetParticipantCount() <= 1) {
        // The contact's own window takes the conversation.
        Chat->SetWindowTitle(*Sender.GetDisplayName());
        Chat->SetAccount(Contact.Account);
        Chat->SetInUse(1);
        Chat->SetSession(Session);
        if (TaskWnd* Strip = GetTaskWnd()) {
            // A window that never had a row gets one: the strip is the way back to it.
            if (!Strip->SetTaskSession(Session, Chat)) Strip->AddTask(Session, Chat, 0);
            // Only a hidden window's row blinks; a visible window needs no signal.
            if (!Chat->IsShowWindow())
                if (Task* T = Strip->FindTask(Session)) T->m_bBlink = 1;
        }
    } else {
        Chat = GetIdleChatWnd();
        // bMade marks a window built just now, so only a new window sends the warning notice.
        UBOOL bMade = 0;
        if (Chat) {
            // A recycled window takes the session here; a new window receives it through its
            // constructor.
            Chat->SetSession(Session);
        } else {
            Chat = MakeChatWnd(new ChatWnd(this, m_pClient.get(), Session, m_MyInfo));
            if (!Chat) return;
            bMade = 1;
        }
        FileByAccount(Contact.Account, Chat);
        Chat->SetWindowTitle(*Sender.GetDisplayName());
        Chat->SetAccount(Contact.Account);
        Chat->SetInUse(1);
        Chat->SetRoster();
        // A new window tells the contact at once that the player writes from the game; it does
        // so once it knows the participants, so the notice is reported like every other line.
        if (bMade) Chat->SendWarningMessage();
        // A window opened this way starts hidden. Its row is added with the flag 1, where a join
        // or a reused window passes 0.
        Chat->HideWindow();
        if (TaskWnd* Strip = GetTaskWnd()) Strip->AddTask(Session, Chat, 1);
        // The alarm appears only while GMsnMessageAlarm is set, and it is made on its first use.
        if (GMsnMessageAlarm)
            if (AlarmWnd* Alarm = MakeAlarmWnd()) {
                Alarm->SetMessage(Contact, Message, Chat);
                Alarm->ShowWindow();
            }
    }
    // Both branches file the window under the conversation id, so later messages of this session
    // go straight to it through GetChatWndOf.
    FileByConversation(Session->GetConversationId(), Chat);
    // Only text and invitations are passed on; any other kind just binds the window.
    if (Message.Kind == MsnMessage::KIND_Text) Chat->ReceiveInstantMessage(Contact, Message);
    else if (Message.Kind == MsnMessage::KIND_Invitation) Chat->ReplyToInvitation(Contact, Message);
    unguard;
}

// ---- Conversation events -----------------------------------------------------------------------

void MsnWnd::NotifySessionStart(SwitchboardSession*) {}

// Two cases are handled. Either no window holds the session yet, which is the answer to a
// conversation OpenChatWnd asked for, or someone joined a conversation that already has a window.
void MsnWnd::NotifyJoin(SwitchboardSession* Session, const MsnFriend& Friend) {
    guard(MsnWnd::NotifyJoin);
    if (!Session) return;
    ChatWnd* Chat = GetChatWndOf(Session);
    if (!Chat) {
        // The window that asked for this conversation takes it.
        Chat = FindChatWnd(Friend.Account);
        if (!Chat) return;
        FileByConversation(Session->GetConversationId(), Chat);
        Chat->SetSession(Session);
        Chat->SetRoster();
        if (TaskWnd* Strip = GetTaskWnd()) {
            Strip->SetTaskSession(Session, Chat);
            Strip->AddTask(Session, Chat, 0);
        }
        return;
    }
    // In a running conversation each further join adds a line, refreshes the roster and sends the
    // warning notice again.
    Chat->AddJoinLine(Friend);
    Chat->SetRoster();
    if (TaskWnd* Strip = GetTaskWnd()) Strip->AddTask(Session, Chat, 0);
    Chat->SendWarningMessage();
    unguard;
}

void MsnWnd::NotifyLeave(SwitchboardSession* Session, const MsnFriend& Friend) {
    guard(MsnWnd::NotifyLeave);
    // A null session finds no window, so Session is never dereferenced below.
    ChatWnd* Chat = GetChatWndOf(Session);
    if (!Chat) return;
    const TArray<FString> Remaining = Session->GetParticipantAccounts();
    const FString FirstLeft = Remaining.Num() ? Remaining(0) : FString();
    const UBOOL bOthersLeft = Session->GetParticipantCount() > 0;
    // A window filed under the one who left is filed again under the first participant still
    // present. For example, a window under A, with A leaving and B and C remaining, moves to B.
    if (bOthersLeft && Chat->GetAccount() == Friend.Account) {
        // The window was filed under the one who left: it goes under someone still there.
        UnfileByAccount(Chat->GetAccount(), Chat);
        FileByAccount(FirstLeft, Chat);
        Chat->SetAccount(FirstLeft);
    }
    if (bOthersLeft) {
        Chat->AddLeaveLine(Friend);
        Chat->SetRoster();
        if (TaskWnd* Strip = GetTaskWnd()) Strip->AddTask(Session, Chat, 0);
        return;
    }
    // Nobody else is left: the window stays open without a conversation.
    Chat->ForgetSession();
    if (TaskWnd* Strip = GetTaskWnd()) Strip->SetTaskSession(nullptr, Chat);
    UnfileConversation(Session->GetConversationId());
    unguard;
}

void MsnWnd::NotifyMessage(SwitchboardSession* Session, const MsnFriend& Friend, const MsnMessage& Message) {
    guard(MsnWnd::NotifyMessage);
    ChatWnd* Chat = GetChatWndOf(Session);
    // A message in a session with no window, such as a conversation the contact started, gets its
    // window through AttachIncoming.
    if (!Chat) {
        AttachIncoming(Session, Friend, Message);
        return;
    }
    Chat->ReceiveInstantMessage(Friend, Message);
    // The message is shown in the window, and the row of a hidden window starts blinking.
    if (!Chat->IsShowWindow())
        if (TaskWnd* Strip = GetTaskWnd())
            if (Task* T = Strip->FindTask(Session)) T->m_bBlink = 1;
    unguard;
}

void MsnWnd::NotifyInvitation(SwitchboardSession* Session, const MsnFriend& Friend, const MsnMessage& Message) {
    guard(MsnWnd::NotifyInvitation);
    ChatWnd* Chat = GetChatWndOf(Session);
    // An invitation in a session with no window is attached the same way a message is.
    if (!Chat) {
        AttachIncoming(Session, Friend, Message);
        return;
    }
    Chat->ReplyToInvitation(Friend, Message);
    if (!Chat->IsShowWindow())
        if (TaskWnd* Strip = GetTaskWnd())
            if (Task* T = Strip->FindTask(Session)) T->m_bBlink = 1;
    unguard;
}

void MsnWnd::NotifyTyping(SwitchboardSession* Session, const MsnFriend& Friend) {
    // A typing notice for a session with no window is dropped.
    if (ChatWnd* Chat = GetChatWndOf(Session)) Chat->AddTypingFriend(Friend);
}

void MsnWnd::NotifySessionEnd(SwitchboardSession* Session) {
    guard(MsnWnd::NotifySessionEnd);
    if (!Session) return;
    if (GetChatWndOf(Session)) UnfileConversation(Session->GetConversationId());
    // The connection is freed after this: no window or row may keep it, whichever holds it.
    for (const ZCWndRef& Ref : m_IdleChatWnds)
        if (ChatWnd* Chat = ChatOf(Ref))
            if (Chat->GetSession() == Session) {
                // Every window made is scanned, not only the filed ones, because a window can hold
                // the session without being filed under its id.
                Chat->ForgetSession();
                if (TaskWnd* Strip = GetTaskWnd()) Strip->SetTaskSession(nullptr, Chat);
            }
    if (TaskWnd* Strip = GetTaskWnd())
        while (Task* T = Strip->FindTask(Session)) T->m_pSession = nullptr;
    unguard;
}
