// The messenger's conversation window (MsnChatWnd.h).
#include "MsnChatWnd.h"

#include "EngineGlobals.h"
#include "Msn.h"
#include "MsnChatBox.h"
#include "MsnInviteWnd.h"
#include "MsnSignInPanels.h"
#include "MsnUI.h"
#include "MsnUtil.h"
#include "MsnWnd.h"
#include "SwitchboardSession.h"
#include "UnCanvas.h"
#include "UnConfig.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

namespace {

// The participant list shows 2 rows of up to 300, under the header line.
constexpr INT FriendBoxX = 9, FriendBoxY = 52, FriendBoxW = 238, FriendBoxH = 30;
constexpr INT FriendBoxMax = 300, FriendBoxShown = 2;
constexpr INT InviteBtnX = 184, InviteBtnY = 28, InviteBtnW = 66, InviteBtnH = 21;
// The invite window's negative x places it partly left of the conversation window's edge.
constexpr INT InviteWndX = -27, InviteWndY = 50;
constexpr INT HeaderX = 8, HeaderY = 34, HeaderGap = 10;
constexpr INT TypingX = 9, TypingY = 381, TypingW = 238, TypingReserve = 12;
// The undelivered line starts with three blanks under its notice.
#define MSNCHATWND_UNDELIVERED_FORMAT TEXT("   %s")

}  // namespace

// A window built this way has no client or panel; only the typer counter is set.
ChatWnd::ChatWnd() { m_TyperCounter = 0; }

ChatWnd::ChatWnd(MsnWnd* InPanel, Msn* InClient, const FString& InAccount, const MsnFriend& Me)
    : m_pClient(InClient), m_Account(InAccount), m_Me(Me) {
    // The panel is held as a reference, and Panel() casts it back. Panel() gives null when the
    // reference yields nothing or does not hold an MsnWnd.
    m_Panel = ZCWndRef::To((ZCWnd*)InPanel);
    ReadConfiguration();
}

ChatWnd::ChatWnd(MsnWnd* InPanel, Msn* InClient, SwitchboardSession* InSession, const MsnFriend& Me)
    : m_pClient(InClient), m_pSession(InSession), m_Me(Me) {
    m_Panel = ZCWndRef::To((ZCWnd*)InPanel);
    // The peer is a copy of the session's last participant. The in-game notice and the lookup of
    // an undelivered line both use it.
    if (InSession && InSession->GetLastFriend()) m_Peer = *InSession->GetLastFriend();
    ReadConfiguration();
}

ChatWnd::~ChatWnd() { ConditionalDestroy(); }

void ChatWnd::ReadConfiguration() {
    INT Hide = 0;
    // GMsnHideWarnMsg is one global shared by all conversation windows. Each construction reads it
    // again, and it becomes 0 when there is no config or no such key.
    GMsnHideWarnMsg = (GConfig && GConfig->GetInt(TEXT("URL"), TEXT("MSNHideWarnMsg"), Hide)) ? Hide : 0;
}

MsnWnd* ChatWnd::Panel() const { return dynamic_cast<MsnWnd*>(m_Panel.Get()); }

MsnFriend* ChatWnd::Me() const { return m_pClient ? m_pClient->GetMyInfo() : nullptr; }

// Each outgoing line is Arial with effects "l". Notices use MSNCHATWND_NOTICE_COLOUR, and the
// queue timer relies on that colour to tell them from the player's lines.
MsnMessage ChatWnd::MakeText(const FString& Text, INT Colour) {
    MsnMessage M;
    M.Kind = MsnMessage::KIND_Text;
    M.Text = Text;
    M.FontName = TEXT("Arial");
    M.Effects = TEXT("l");
    M.Colour = Colour;
    return M;
}

// ---- Creation and the window's life ------------------------------------------------------------

INT ChatWnd::OnCreate() {
    guard(ChatWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.msn_back3"), 1);

    ChatFrameCtrl* Title = new ChatFrameCtrl(1, 0, 0);
    Title->SetControlID(MSNCHATWND_FRAME_ID);
    Title->SetPosition(0, 0, MSN_CHATWND_W, MSN_TITLEBAR_H, 0, 0, 3);
    m_pTitleBar = AdoptChild(Title, ZWS_SHOW);
    // The title bar is also registered as the frame control, so the base window treats it as its
    // frame.
    m_pFrameCtrl = m_pTitleBar;
    m_nFrameCtrlID = MSNCHATWND_FRAME_ID;

    FriendBox* Friends = new FriendBox(FriendBoxMax, FriendBoxShown);
    Friends->SetPosition(FriendBoxX, FriendBoxY, FriendBoxW, FriendBoxH, 0, 0, 3);
    m_pFriendBox = AdoptChild(Friends, ZWS_SHOW);

    m_pChatBox = static_cast<ChatBox*>(MsnUI::AddChatLines(this, new ChatBox(MSN_CHATLINES_MAX, MSN_CHATLINES_SHOWN)));

    ZCButton* Invite = new ZCButton(MSN_SMALLBUTTON_NORMAL, MSN_SMALLBUTTON_PUSHED, 0);
    Invite->SetControlID(MSNCHATWND_INVITE_ID);
    Invite->SetPosition(InviteBtnX, InviteBtnY, InviteBtnW, InviteBtnH, 0, 0, 3);
    if ((m_pInviteBtn = AdoptChild(Invite, ZWS_SHOW))) m_pInviteBtn->SetButtonName(MSNSTR_Invite);

    // Made hidden: it opens only from the invite button.
    InviteWnd* Inviter = new InviteWnd(m_pClient, m_pSession);
    // The invite window takes the session known at creation, possibly null; SetSession and Clear
    // update it later.
    Inviter->SetPosition(InviteWndX, InviteWndY, INVITEWND_W, INVITEWND_H, 0, 0, 3);
    m_pInviteWnd = AdoptChild(Inviter, ZWS_NOCLOSEBUTTON);
    if (m_pInviteWnd) m_pInviteWnd->HideWindow();

    m_pEditBox = MsnUI::AddChatEditBox(this, MSNCHATWND_EDIT_ID);

    // The typing and queue timers run from creation. ForgetConversation stops them, and SetInUse
    // starts them again.
    StartTimers();
    return 1;
    unguard;
}

void ChatWnd::StartTimers() {
    // The flag keeps the two timers from being set twice.
    if (m_bTimersRunning) return;
    ZSetTimer(MSNCHATWND_TYPING_TIMER, MSNCHATWND_TYPING_MS);
    ZSetTimer(MSNCHATWND_QUEUE_TIMER, MSNCHATWND_QUEUE_MS);
    m_bTimersRunning = 1;
}

void ChatWnd::StopTimers() {
    ZKillTimer(MSNCHATWND_TYPING_TIMER);
    ZKillTimer(MSNCHATWND_QUEUE_TIMER);
    m_bTimersRunning = 0;
}

void ChatWnd::ForgetConversation() {
    // The conversation's state goes: queued lines, roster and each typer's timer. The counter
    // restarts, so typer ids begin again at BASE + 1.
    m_SendQueue.clear();
    m_Roster.clear();
    for (const FTyper& T : m_Typers) ZKillTimer(T.TimerID);
    m_Typers.clear();
    StopTimers();
    m_TyperCounter = 0;
    m_pSession = nullptr;
}

void ChatWnd::SetInUse(INT bInUse) {
    m_bInUse = bInUse ? 1 : 0;
    // Timers start only once the window has a handle; before that, OnCreate starts them.
    if (m_bInUse && GetHandle()) StartTimers();
}

INT ChatWnd::OnDestroy() {
    guard(ChatWnd::OnDestroy);
    ForgetConversation();
    // The child pointers are cleared because the children are destroyed with the window, and later
    // calls test these pointers.
    m_pTitleBar = nullptr;
    m_pFriendBox = nullptr;
    m_pChatBox = nullptr;
    m_pInviteBtn = nullptr;
    m_pInviteWnd = nullptr;
    m_pEditBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ChatWnd::Clear() {
    guard(ChatWnd::Clear);
    // Clearing m_bWarningSent means the next conversation in this reused window sends the in-game
    // notice again.
    m_bGroup = m_bInUse = m_bWarningSent = 0;
    ForgetConversation();
    if (m_pChatBox) m_pChatBox->Clear();
    if (m_pFriendBox) m_pFriendBox->Clear();
    if (m_pInviteWnd) {
        m_pInviteWnd->Clear();
        m_pInviteWnd->SetSession(nullptr);
    }
    if (m_pEditBox) m_pEditBox->Clear();
    unguard;
}

void ChatWnd::ShowWindow() {
    guard(ChatWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Showing the conversation always starts with the invite window closed.
    if (m_pInviteWnd) m_pInviteWnd->HideWindow();
    m_bHidden = 0;
    unguard;
}

void ChatWnd::SetWindowTitle(const TCHAR* Text) {
    if (Text && m_pTitleBar) m_pTitleBar->InsertTitle(Text);
}

INT ChatWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ChatWnd::WindowProc);
    // The base handles every message first; only control notifications get the handling below.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MSNCHATWND_INVITE_ID: OnInviteClick(); return 1;
    // The edit box's value is passed on, and OnSendMessage acts only on 1.
    case MSNCHATWND_EDIT_ID: OnSendMessage((INT)LParam); return 1;
    case ZFRAME_MINIMIZE_ID:
        HideWindow();
        m_bHidden = 1;
        return 1;
    case ZFRAME_CLOSE_ID:
        HideWindow();
        if (MsnWnd* P = Panel()) P->CloseChatWnd(this);
        m_bHidden = 1;
        return 0;
    default: return Result;
    }
    unguard;
}

// ---- Painting ----------------------------------------------------------------------------------

FString ChatWnd::MakeTypingLine() {
    // One typer gives "<name> <is typing>". Several give "<several>:" followed by the names joined
    // with commas, for example "<several>:X,Y" once the final comma is chopped.
    if (m_Typers.empty()) return FString();
    if (m_Typers.size() == 1)
        return m_Typers[0].Contact.GetDisplayName() + TEXT(" ") + MsnUI::SystemMessage(MSNMSG_IsTyping);
    FString Line = MsnUI::SystemString(MSNSTR_SeveralTyping) + TEXT(":");
    for (FTyper& T : m_Typers) Line += T.Contact.GetDisplayName() + TEXT(",");
    return Line.LeftChop(1);
}

INT ChatWnd::OnPaint(ZCGDevice* Device) {
    guard(ChatWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    MsnUI::DrawChatBack(Device, m_pBackTexture);
    if (m_pSession) {
        // DrawTextW returns the header's width, so the count, for example "3<suffix>", starts 10
        // pixels after it.
        const INT Width = Device->DrawTextW(HeaderX, HeaderY, MSNCOLOR_Text, *MsnUI::SystemString(MSNSTR_Participants));
        const FString Count =
            FString::Printf(TEXT("%d%s"), m_pSession->GetParticipantCount(), *MsnUI::SystemString(MSNSTR_PeopleSuffix));
        Device->DrawTextW(Width + HeaderGap, HeaderY, MSNCOLOR_Text, *Count);
    }
    FString Shown;
    Util::FitTextToWidth(MakeTypingLine(), Shown, TypingW, TypingReserve);
    // Nothing is drawn when no one is typing.
    if (!Shown.IsEmpty()) Device->DrawTextW(TypingX, TypingY, MSNCOLOR_Text, *Shown);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The connection and its participants -------------------------------------------------------

void ChatWnd::ReportToParticipants(const FString& Text) {
    ZConsoleWnd* Console = MsnUI::Console();
    if (!Console) return;
    // Each participant's account gets the line reported with flag 0; a received line is reported
    // with 1.
    for (const auto& Entry : m_Roster) Console->ReportMessengerMessage(*Entry.first, *Text, 0);
}

void ChatWnd::SetSession(SwitchboardSession* InSession) {
    guard(ChatWnd::SetSession);
    // A null session is ignored here; ForgetSession is the way to detach.
    if (!InSession) return;
    m_pSession = InSession;
    if (MsnFriend* Last = InSession->GetLastFriend()) m_Peer = *Last;
    // What waited for a connection goes out in order, each line reported once.
    std::vector<MsnMessage> Queue;
    // Swapping empties the queue before anything is sent, so the queue timer cannot later drop a
    // line that already went out.
    Queue.swap(m_SendQueue);
    for (const MsnMessage& M : Queue) {
        m_pSession->SendText(M);
        ReportToParticipants(M.Text);
    }
    if (m_pInviteWnd) m_pInviteWnd->SetSession(InSession);
    unguard;
}

void ChatWnd::ForgetSession() {
    m_pSession = nullptr;
    if (m_pInviteWnd) m_pInviteWnd->SetSession(nullptr);
}

void ChatWnd::SetRoster() {
    guard(ChatWnd::SetRoster);
    if (!m_pSession) return;
    m_Roster.clear();
    for (const FString& Account : m_pSession->GetParticipantAccounts())
        if (MsnFriend* Record = m_pSession->FindParticipant(Account)) m_Roster.push_back({Account, *Record});
    if (m_pFriendBox) {
        m_pFriendBox->Clear();
        for (auto& Entry : m_Roster) m_pFriendBox->AddFriend(Entry.second, MSNCOLOR_Text);
    }
    SetWindowTitle(*m_pSession->GetSessionTitle());
    // More than one participant makes this a group conversation.
    m_bGroup = m_Roster.size() > 1;
    unguard;
}

void ChatWnd::RefreshRoster() {
    guard(ChatWnd::RefreshRoster);
    // The presence now: a listed contact's record says it, another keeps its copy.
    FString Title;
    if (m_pFriendBox) m_pFriendBox->Clear();
    for (auto& Entry : m_Roster) {
        if (m_pClient)
            if (MsnFriend* Listed = m_pClient->FindFriend(Entry.first)) Entry.second = *Listed;
        if (m_pFriendBox) m_pFriendBox->AddFriend(Entry.second, MSNCOLOR_Text);
        if (!Title.IsEmpty()) Title += TEXT(",");
        Title += Entry.second.GetDisplayName();
    }
    SetWindowTitle(*Title);
    m_bGroup = m_Roster.size() > 1;
    unguard;
}

UBOOL ChatWnd::IsInRoster(const FString& Account) const {
    for (const auto& Entry : m_Roster)
        if (Entry.first == Account) return 1;
    return 0;
}

void ChatWnd::AddJoinLine(const MsnFriend& Contact) {
    guard(ChatWnd::AddJoinLine);
    MsnFriend C = Contact;
    const FString Text = MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_Joined), C.GetDisplayName(), 0);
    if (m_pChatBox) m_pChatBox->AddIconLine(LoadTexture(MSN_ICON_ONLINE, 1), *Text, MSNCOLOR_Join);
    unguard;
}

void ChatWnd::AddLeaveLine(const MsnFriend& Contact) {
    guard(ChatWnd::AddLeaveLine);
    MsnFriend C = Contact;
    const FString Text = MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_Left), C.GetDisplayName(), 0);
    if (m_pChatBox) m_pChatBox->AddIconLine(LoadTexture(MSN_ICON_LEFT, 1), *Text, MSNCOLOR_Leave);
    unguard;
}

// ---- Lines in and out --------------------------------------------------------------------------

FString ChatWnd::GetWarningMsg() {
    guard(ChatWnd::GetWarningMsg);
    const FString Own = m_Me.GetDisplayName();
    FString Text = MsnUI::SystemMessage(MSNMSG_InGameNotice);
    // Without "$s1", the player's own name is put in front of the notice; with it, the peer's name
    // replaces "$s1". Either way "$s2" becomes the player's own name.
    if (Text.InStr(TEXT("$s1")) == INDEX_NONE) Text = Own + Text;
    else Util::ReplaceString(Text, TEXT("$s1"), m_Peer.GetDisplayName());
    Util::ReplaceString(Text, TEXT("$s2"), Own);
    return Text;
    unguard;
}

void ChatWnd::SendWarningMessage() {
    guard(ChatWnd::SendWarningMessage);
    if (!m_pSession) return;
    const FString Text = GetWarningMsg();
    m_pSession->SendText(MakeText(Text, MSNCHATWND_NOTICE_COLOUR));
    if (m_pChatBox) m_pChatBox->AddMessage(*Text, Me(), MSNCOLOR_Join);
    // The notice goes once per conversation until Clear resets the flag.
    m_bWarningSent = 1;
    ReportToParticipants(Text);
    unguard;
}

void ChatWnd::OnSendMessage(INT Value) {
    guard(ChatWnd::OnSendMessage);
    if (Value != 1 || !m_pEditBox) return;
    const TCHAR* Typed = m_pEditBox->GetString();
    if (!Typed || !*Typed) return;
    // Appearing offline, the player cannot talk: the line stays in the box.
    if (m_pClient && m_pClient->GetCurrentStatus().ExactEquals(TEXT("HDN"))) return;
    const FString Text = Typed;
    const MsnMessage Line = MakeText(Text, 0);
    if (m_pSession) {
        // The notice goes ahead of the player's first line, so the peer reads it first.
        if (!m_bWarningSent && !GMsnHideWarnMsg) SendWarningMessage();
        m_pSession->SendText(Line);
        if (m_pChatBox) m_pChatBox->AddMessage(*Text, Me(), MSNCOLOR_Text);
        ReportToParticipants(Text);
    } else {
        if (m_pChatBox) m_pChatBox->AddMessage(*Text, Me(), MSNCOLOR_Text);
        // With no connection, the line still shows as sent. It waits only if the peer is in the
        // lists and not "FLN"; otherwise it is marked undelivered at once.
        MsnFriend* Peer = m_pClient ? m_pClient->FindFriend(m_Peer.Account) : nullptr;
        if (Peer && !Peer->Status.ExactEquals(TEXT("FLN"))) {
            // The line waits for a new connection to the contact.
            if (!m_bWarningSent && !GMsnHideWarnMsg) {
                m_SendQueue.push_back(MakeText(GetWarningMsg(), MSNCHATWND_NOTICE_COLOUR));
                m_bWarningSent = 1;
            }
            m_SendQueue.push_back(Line);
            // Every line typed without a connection asks the client for a conversation again.
            // SetSession then sends the queue in order.
            m_pClient->RequestSession(Peer->Account);
        } else if (m_pChatBox) {
            m_pChatBox->AddIconLine(LoadTexture(MSN_ICON_LEFT, 1), *MsnUI::SystemMessage(MSNMSG_Undelivered), MSNCOLOR_Leave);
            m_pChatBox->AddMessage(*FString::Printf(MSNCHATWND_UNDELIVERED_FORMAT, *Text), nullptr, MSNCOLOR_Leave);
        }
    }
    // Reached on both the send and the queue paths; the early returns keep the text.
    m_pEditBox->Clear();
    unguard;
}

void ChatWnd::ReceiveInstantMessage(const MsnFriend& Contact, const MsnMessage& Message) {
    guard(ChatWnd::ReceiveInstantMessage);
    if (m_pClient) m_pClient->PlayAlarmSound(1);
    // A message ends its sender's typing entry and that entry's timer.
    RemoveTyper(Contact.Account);
    MsnFriend Sender = Contact;
    if (m_pChatBox) m_pChatBox->AddMessage(*Message.Text, &Sender, MSNCOLOR_Text);
    // If the peer spoke first, the notice follows their first line.
    if (!m_bWarningSent && !GMsnHideWarnMsg) SendWarningMessage();
    if (ZConsoleWnd* Console = MsnUI::Console()) Console->ReportMessengerMessage(*Contact.Account, *Message.Text, 1);
    unguard;
}

void ChatWnd::ReplyToInvitation(const MsnFriend& Contact, const MsnMessage& Message) {
    guard(ChatWnd::ReplyToInvitation);
    (void)Contact;
    (void)Message;
    // The invitation's content is ignored; a refusal notice is sent and shown as the player's own
    // line.
    if (!m_pSession) return;
    const FString Text = MsnUI::SystemMessage(MSNMSG_InvitationRefused);
    m_pSession->SendText(MakeText(Text, MSNCHATWND_NOTICE_COLOUR));
    if (m_pChatBox) m_pChatBox->AddMessage(*Text, Me(), MSNCOLOR_Join);
    unguard;
}

// ---- Typing ------------------------------------------------------------------------------------

void ChatWnd::RemoveTyper(const FString& Account) {
    // Walking backwards keeps erase from skipping an entry, and every entry for the account goes.
    for (size_t i = m_Typers.size(); i-- > 0;)
        if (m_Typers[i].Contact.Account == Account) {
            ZKillTimer(m_Typers[i].TimerID);
            m_Typers.erase(m_Typers.begin() + (std::ptrdiff_t)i);
        }
}

void ChatWnd::RemoveTyperTimer(INT TimerID) {
    for (size_t i = m_Typers.size(); i-- > 0;)
        if (m_Typers[i].TimerID == TimerID) {
            ZKillTimer(TimerID);
            m_Typers.erase(m_Typers.begin() + (std::ptrdiff_t)i);
        }
}

void ChatWnd::AddTypingFriend(const MsnFriend& Contact) {
    guard(ChatWnd::AddTypingFriend);
    RemoveTyper(Contact.Account);
    // The ids run BASE + 1, BASE + 2, and so on. A new typing notice from the same contact
    // replaces the old entry with a fresh id and timer.
    const INT ID = MSNCHATWND_TYPER_TIMER_BASE + ++m_TyperCounter;
    ZSetTimer(ID, MSNCHATWND_TYPER_MS);
    m_Typers.push_back({ID, Contact});
    unguard;
}

std::vector<FString> ChatWnd::GetTypingAccounts() const {
    std::vector<FString> Out;
    for (const FTyper& T : m_Typers) Out.push_back(T.Contact.Account);
    return Out;
}

INT ChatWnd::OnTimer(INT ID) {
    guard(ChatWnd::OnTimer);
    // A typing notice goes at most once per tick, and only when the box holds text that differs
    // from what was last reported. Its Text is the player's own account.
    if (ID == MSNCHATWND_TYPING_TIMER && m_pEditBox && m_pSession) {
        const TCHAR* Typed = m_pEditBox->GetString();
        if (Typed && *Typed && !m_LastTypingText.ExactEquals(Typed)) {
            MsnMessage Notice;
            Notice.Kind = MsnMessage::KIND_Typing;
            Notice.Text = m_pClient ? m_pClient->GetAccount() : FString();
            m_pSession->SendTyping(Notice);
            m_LastTypingText = Typed;
        }
    }
    // Every tick passes through here, but only a typer's own timer id matches, removing that entry
    // once its time runs out.
    RemoveTyperTimer(ID);
    // Each queue tick without a connection drops just the oldest line; three waiting lines take
    // three ticks to go.
    if (ID == MSNCHATWND_QUEUE_TIMER && !m_pSession && !m_SendQueue.empty()) {
        // No connection came: the oldest waiting line is given up. The player saw it as sent,
        // so it shows again as not delivered (the in-game notice goes quietly).
        const MsnMessage Dropped = m_SendQueue.front();
        m_SendQueue.erase(m_SendQueue.begin());
        // A dropped notice is identified by its colour and vanishes silently.
        if (Dropped.Colour != MSNCHATWND_NOTICE_COLOUR && m_pChatBox) {
            m_pChatBox->AddIconLine(LoadTexture(MSN_ICON_LEFT, 1), *MsnUI::SystemMessage(MSNMSG_Undelivered), MSNCOLOR_Leave);
            m_pChatBox->AddMessage(*FString::Printf(MSNCHATWND_UNDELIVERED_FORMAT, *Dropped.Text), nullptr, MSNCOLOR_Leave);
        }
    }
    return 1;
    unguard;
}

// ---- The invite window -------------------------------------------------------------------------

void ChatWnd::OnInviteClick() {
    guard(ChatWnd::OnInviteClick);
    // With the outdated flag set, the panel shows a message and the invite window stays shut.
    if (GetMessengerOutdatedFlag()) {
        if (MsnWnd* P = Panel()) P->ShowMessage(MsnUI::SystemMessage(MSNMSG_Outdated));
        return;
    }
    if (!m_pInviteWnd) return;
    // The friend list is refilled every time the invite window opens.
    m_pInviteWnd->FillFriendList();
    m_pInviteWnd->ShowWindow();
    m_pInviteWnd->SetFocus();
    unguard;
}
