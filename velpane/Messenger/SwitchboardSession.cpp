// A conversation's connection (SwitchboardSession.h).
#include "SwitchboardSession.h"

#include "Msn.h"
#include "NotificationProcess.h"

SwitchboardSession::SwitchboardSession(Msn* InOwner, const ServerAddress& Address, const FString& InConversationId)
    : Process(InOwner, Address.Host, Address.Port, 1), ConversationId(InConversationId) {}

SwitchboardSession::~SwitchboardSession() = default;

void SwitchboardSession::OnClosed() { Owner->RemoveSwitchboardSession(Handle); }

void SwitchboardSession::OnConnectFailed() { Owner->NotifyConnectFailed(this); }

// This returns 1 only for MSNREQ_ANS; the SBUSR and CAL request types give 0.
UBOOL SwitchboardSession::IsRequestDone(INT RequestType) { return RequestType == MSNREQ_ANS; }

// An error in the event word means the connect failed. Otherwise the socket is registered again
// for read, out-of-band, close and write notices to the game window. If that registration fails,
// nothing is sent. An answering session then joins with ANS; a calling one starts the chain USR,
// then CAL, then ProcessCAL.
void SwitchboardSession::OnConnectEvent(WPARAM, LPARAM Event) {
    if (WSAGETSELECTERROR(Event) != 0) {
        OnConnectFailed();
        return;
    }
    if (WinSock::WSAAsyncSelect(Handle, GGameWindowHandle, MSNMSG_Socket, FD_READ | FD_OOB | FD_CLOSE | FD_WRITE) != 0)
        return;
    if (bAnswering) SendANS();
    else SendUSR();
}

// Each reply moves the calling chain one step on: the USR reply sends CAL for the invitee, and the
// CAL reply records the conversation.
void SwitchboardSession::HandleReply(INT RequestType, MsnCommand& Command) {
    switch (RequestType) {
        case MSNREQ_SBUSR: SendCAL(Command); break;
        case MSNREQ_CAL: ProcessCAL(Command); break;
        case MSNREQ_ANS: ProcessANS(Command); break;
        default: break;
    }
}

// The pending request is filed before the command goes out, so it is already listed when the ANS
// reply arrives.
void SwitchboardSession::SendANS() {
    MsnCommand C(TEXT("ANS"), TransactionCounter);
    C.AddParam(Owner->GetAccount());
    C.AddParam(Cookie);
    C.AddParam(ConversationId);
    AddPendingRequest(MSNREQ_ANS);
    SendCommand(C);
}

void SwitchboardSession::SendUSR() {
    MsnCommand C(TEXT("USR"), TransactionCounter);
    C.AddParam(Owner->GetAccount());
    C.AddParam(Cookie);
    AddPendingRequest(MSNREQ_SBUSR);
    SendCommand(C);
}

// The USR reply itself is not read; only the stored Invitee is called.
void SwitchboardSession::SendCAL(const MsnCommand&) {
    MsnCommand C(TEXT("CAL"), TransactionCounter);
    C.AddParam(Invitee);
    AddPendingRequest(MSNREQ_CAL);
    SendCommand(C);
}

// Unlike SendCAL, this files no pending request for the CAL it sends.
void SwitchboardSession::Invite(const FString& Account) {
    MsnCommand C(TEXT("CAL"), TransactionCounter);
    C.AddParam(Account);
    SendCommand(C);
}

// OUT is sent with -1 in place of a transaction number.
void SwitchboardSession::Close() { SendCommand(MsnCommand(TEXT("OUT"), -1)); }

// Text and invitation messages carry the "N" flag and typing notices carry "U". Each send copies
// the message so that only the copy's Kind is overwritten.
UBOOL SwitchboardSession::SendText(const MsnMessage& Message) {
    MsnMessage M = Message;
    M.Kind = MsnMessage::KIND_Text;
    MsnCommand C(TEXT("MSG"), TransactionCounter);
    C.AddParam(TEXT("N"));
    return SendMessage(C, M);
}

UBOOL SwitchboardSession::SendTyping(const MsnMessage& Message) {
    MsnMessage M = Message;
    M.Kind = MsnMessage::KIND_Typing;
    MsnCommand C(TEXT("MSG"), TransactionCounter);
    C.AddParam(TEXT("U"));
    return SendMessage(C, M);
}

UBOOL SwitchboardSession::SendInviteCancel(const MsnMessage& Message) {
    MsnMessage M = Message;
    M.Kind = MsnMessage::KIND_Invitation;
    MsnCommand C(TEXT("MSG"), TransactionCounter);
    C.AddParam(TEXT("N"));
    return SendMessage(C, M);
}

// ---- Participants ------------------------------------------------------------------------------

void SwitchboardSession::AddFriend(const MsnFriend& Friend) {
    // A forward-list entry for the account replaces the given record. An unlisted account keeps
    // the given record with its status forced to "NLN". Adding the same account again overwrites
    // its entry and makes it LastAccount.
    MsnFriend Record = Friend;
    if (MsnFriend* Listed = Owner->FindFriend(Friend.Account)) Record = *Listed;
    else Record.Status = TEXT("NLN");
    Participants.Set(Friend.Account, Record);
    LastAccount = Friend.Account;
}

void SwitchboardSession::RemoveFriend(const FString& Account) {
    // LastAccount is emptied only when it names the account that left.
    if (!LastAccount.IsEmpty() && LastAccount == Account) LastAccount.Empty();
    Participants.Remove(Account);
}

// The answer is null for anyone outside Participants. For a participant, the owner's forward-list
// record is preferred over the session's own copy, so its name and status are current.
MsnFriend* SwitchboardSession::FindParticipant(const FString& Account) const {
    MsnFriend* Own = Participants.Find(Account);
    if (!Own) return nullptr;
    MsnFriend* Listed = Owner ? Owner->FindFriend(Account) : nullptr;
    return Listed ? Listed : Own;
}

void SwitchboardSession::GetFriend(const FString& Account, MsnFriend& Out) const {
    if (MsnFriend* Record = FindParticipant(Account)) Out = *Record;
}

TArray<FString> SwitchboardSession::GetParticipantAccounts() const {
    TArray<FString> Accounts;
    for (const auto& Pair : Participants) Accounts.AddItem(Pair.Key);
    return Accounts;
}

// Display names are joined by commas with no spaces, e.g. two participants give "A,B".
// FindParticipant cannot return null here, because each key comes from Participants.
FString SwitchboardSession::GetSessionTitle() const {
    FString Title;
    for (const auto& Pair : Participants) {
        if (!Title.IsEmpty()) Title += TEXT(",");
        Title += FindParticipant(Pair.Key)->GetDisplayName();
    }
    return Title;
}

// ---- Replies and asynchronous lines ------------------------------------------------------------

void SwitchboardSession::ProcessCAL(const MsnCommand& Reply) {
    // The conversation id is taken from the CAL reply's second parameter, replacing whatever the
    // constructor was given.
    ConversationId = Reply.GetParam(1);
    // An invitee outside the forward list (the windows invite listed contacts) is a record
    // of the conversation's own.
    MsnFriend* Listed = Owner->FindFriend(Invitee);
    AddFriend(Listed ? MsnFriend(*Listed) : MsnFriend(Invitee, Invitee));
    Owner->NotifySessionStart(ConversationId);
}

void SwitchboardSession::ProcessANS(const MsnCommand& Reply) {
    // Each IRO line names a participant already present, as account and name in parameters 2 and
    // 3. Only an "ANS OK" reply reports the session as started.
    if (Reply.Word.ExactEquals(TEXT("IRO"))) {
        AddFriend(MsnFriend(Reply.GetParam(2), Reply.GetParam(3)));
    } else if (Reply.Word.ExactEquals(TEXT("ANS")) && Reply.GetParam(0).ExactEquals(TEXT("OK"))) {
        Owner->NotifySessionStart(ConversationId);
    }
}

void SwitchboardSession::ProcessNotifyMessage(MsnCommand& Command) {
    if (Command.Word.ExactEquals(TEXT("MSG"))) ProcessMSG(Command);
    else if (Command.Word.ExactEquals(TEXT("JOI"))) ProcessJOI(Command);
    else if (Command.Word.ExactEquals(TEXT("BYE"))) ProcessBYE(Command);
}

void SwitchboardSession::ProcessJOI(const MsnCommand& Line) {
    AddFriend(MsnFriend(Line.GetParam(0), Line.GetParam(1)));
    MsnFriend Joined;
    GetFriend(Line.GetParam(0), Joined);
    Owner->NotifyJoin(ConversationId, Joined);
}

// The record is read before RemoveFriend. After removal FindParticipant finds nothing, and Left
// would stay default.
void SwitchboardSession::ProcessBYE(const MsnCommand& Line) {
    MsnFriend Left;
    GetFriend(Line.GetParam(0), Left);
    RemoveFriend(Line.GetParam(0));
    Owner->NotifyLeave(ConversationId, Left);
}

void SwitchboardSession::ProcessMSG(const MsnCommand& Line) {
    // Parameter 2 gives the payload length. The payload is read into the member this->Line, which
    // is distinct from the parameter Line that holds the command.
    ReadPayload(Line.GetParamInt(2));
    TArray<FString> Lines;
    MsnMessage::SplitLines(this->Line, Lines);
    MsnMessage Message;
    Message.Parse(Lines);
    const MsnFriend Sender(Line.GetParam(0), Line.GetParam(1));
    switch (Message.Kind) {
        case MsnMessage::KIND_Typing: Owner->NotifyTyping(ConversationId, Sender); break;
        case MsnMessage::KIND_Text: Owner->NotifyMessage(ConversationId, Sender, Message); break;
        // Every invitation is refused straight away with its own cookie, and then reported to the
        // owner.
        case MsnMessage::KIND_Invitation: {
            MsnMessage Refusal;
            Refusal.Kind = MsnMessage::KIND_Invitation;
            // The received value keeps its line's CRLF, which would end the refusal's headers.
            Refusal.InvitationCookie = Message.InvitationCookie;
            const INT CrLf = Refusal.InvitationCookie.InStr(TEXT("\r\n"));
            if (CrLf != INDEX_NONE) Refusal.InvitationCookie = Refusal.InvitationCookie.Left(CrLf);
            SendInviteCancel(Refusal);
            Owner->NotifyInvitation(ConversationId, Sender, Message);
            break;
        }
        default: break;
    }
}
