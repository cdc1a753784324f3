// The sign-in connections (NotificationProcess.h). Sign-in, line by line:
//   dispatch:      VER -> CVR -> USR TWN I -> XFR NS (redirection; the server closes)
//   notification:  VER -> CVR -> USR TWN I -> USR TWN S challenge -> secure sign-in ->
//                  USR TWN S ticket -> USR OK (signed in) -> SYN -> CHG (online)
#include "NotificationProcess.h"

#include "Engine.h"
#include "Msn.h"
#include "MsnUtil.h"
#include "SwitchboardSession.h"

// ==== DispatchProcess ==========================================================================

void DispatchProcess::OnClosed() { Owner->NotifyDispatchProcessEnd(); }

// The failure is reported with the connection itself, so the owner can tell which of its
// connections could not connect.
void DispatchProcess::OnConnectFailed() { Owner->NotifyConnectFailed(this); }

// Every request is recorded as pending under its kind before it goes out, and HandleReply uses
// that kind to choose the next step. VER's reply leads to CVR.
void DispatchProcess::SendVER() {
    MsnCommand C(TEXT("VER"), TransactionCounter);
    C.AddParam(MsnWire::ProtocolVersion);
    C.AddParam(MsnWire::NegotiationWord);
    AddPendingRequest(MSNREQ_VER);
    SendCommand(C);
}

// The content of the VER reply is not read; its arrival alone moves the exchange on to CVR.
void DispatchProcess::SendCVR(const MsnCommand&) {
    MsnCommand C(TEXT("CVR"), TransactionCounter);
    C.AddParam(Util::GetLanguageID());
    C.AddParam(Util::GetOSType());
    C.AddParam(Util::GetOSVersion());
    C.AddParam(Util::GetCPUType());
    C.AddParam(MsnClientVersion::Name);
    C.AddParam(MsnClientVersion::Version);
    C.AddParam(MsnClientVersion::Build);
    C.AddParam(Owner->GetAccount());
    AddPendingRequest(MSNREQ_CVR);
    SendCommand(C);
}

// The request kind comes from UsrRequestType(). The dispatch connection's HandleReply answers
// MSNREQ_DispatchUSR, and the notification connection's answers MSNREQ_USR, so both share this
// sender.
void DispatchProcess::SendUSR(const MsnCommand&) {
    MsnCommand C(TEXT("USR"), TransactionCounter);
    C.AddParam(TEXT("TWN"));
    C.AddParam(TEXT("I"));
    C.AddParam(Owner->GetAccount());
    AddPendingRequest(UsrRequestType());
    SendCommand(C);
}

// Parameter 1 of the reply holds the notification server's address, and the owner opens a
// connection there. This connection ends through OnClosed, which tells the owner the dispatch step
// is over.
void DispatchProcess::ProcessXFR(const MsnCommand& Reply) {
    const ServerAddress Address = Reply.GetParamAddress(1);
    GLog->Logf(TEXT("Messenger: the dispatch server sends the sign-in on to %s:%d"), *Address.Host, Address.Port);
    Owner->ConnectNotificationServer(Address);
}

// Replies of any other kind are ignored.
void DispatchProcess::HandleReply(INT RequestType, MsnCommand& Command) {
    switch (RequestType) {
        case MSNREQ_VER: SendCVR(Command); break;
        case MSNREQ_CVR: SendUSR(Command); break;
        case MSNREQ_DispatchUSR: ProcessXFR(Command); break;
        default: break;
    }
}

// ==== NotificationProcess =======================================================================

NotificationProcess::NotificationProcess(Msn* InOwner, const FString& InHost, INT InPort, INT FirstTransactionId)
    : DispatchProcess(InOwner, InHost, InPort, FirstTransactionId) {}

NotificationProcess::~NotificationProcess() = default;

MsnFriendLists* NotificationProcess::Lists() const { return Owner->GetFriendLists(); }

// Losing the notification connection is reported as a sign-out with an empty reason.
void NotificationProcess::OnClosed() { Owner->NotifyLogout(FString()); }

void NotificationProcess::OnConnectFailed() { Owner->NotifyConnectFailed(this); }

// Replies are routed by the kind they were recorded under. VER and CVR reuse DispatchProcess's
// senders. The REM half of a move needs nothing, because ProcessMoveADD already updated the list
// and the tree.
void NotificationProcess::HandleReply(INT RequestType, MsnCommand& Command) {
    switch (RequestType) {
        case MSNREQ_VER: SendCVR(Command); break;
        case MSNREQ_CVR: SendUSR(Command); break;
        case MSNREQ_USR: ProcessUSR(Command); break;
        case MSNREQ_USRTicket: ProcessLogin(Command); break;
        case MSNREQ_SYN: ProcessSYN(Command); break;
        case MSNREQ_CHG: ProcessCHG(Command); break;
        case MSNREQ_REA: ProcessREA(Command); break;
        case MSNREQ_XFRSB: ProcessXFR(Command); break;
        case MSNREQ_ADD: ProcessADD(Command); break;
        case MSNREQ_REM: ProcessREM(Command); break;
        case MSNREQ_Block: ProcessBlock(Command); break;
        case MSNREQ_MoveADD: ProcessMoveADD(Command); break;
        case MSNREQ_MoveREM: break;
        case MSNREQ_ADG: ProcessADG(Command); break;
        case MSNREQ_RMG: ProcessRMG(Command); break;
        case MSNREQ_REG: ProcessREG(Command); break;
        default: break;
    }
}

// ---- Sign-in -----------------------------------------------------------------------------------

void NotificationProcess::ProcessUSR(const MsnCommand& Reply) {
    if (Reply.Word.ExactEquals(TEXT("XFR")) && Reply.GetParam(0).ExactEquals(TEXT("NS"))) {
        // Sent on to another notification server: a new socket there, the old one closed.
        const ServerAddress Address = Reply.GetParamAddress(1);
        GLog->Logf(TEXT("Messenger: the notification server sends the sign-in on to %s:%d"), *Address.Host, Address.Port);
        SetServer(Address.Host, Address.Port);
        // Requests pending on the old server are dropped and numbering restarts at 1, because the
        // new socket begins its own exchange from VER.
        PendingRequests.Empty();
        TransactionCounter = 1;
        if (!Connect()) Owner->NotifyConnectFailed(this);
        return;
    }
    // The secure sign-in runs on a thread of its own; its end comes back as this connection's
    // MSNEVENT_SignInDone. The password is needed for this step only.
    auto Session = std::make_unique<SecureSignInSession>(Owner->GetAccount(), Owner->GetPassword());
    Owner->ForgetPassword();
    GLog->Logf(TEXT("Messenger: secure sign-in: asking the nexus and the login server for a ticket (%d s at most)"),
               MsnSettings::SignInTimeLimit());
    // Any earlier job is released before a new one starts.
    SignIn.reset();
    // The job reports through the game window's socket message, tagged with this connection's
    // handle, so its end arrives in OnSocketEvent like any socket event.
    SignIn = std::make_unique<SecureSignInJob>(std::move(Session), MsnSettings::SignInNexus(), Reply.GetParam(2), GGameWindowHandle,
                                               MSNMSG_Socket, Handle, WSAMAKESELECTREPLY(MSNEVENT_SignInDone, 0));
}

void NotificationProcess::OnSocketEvent(WPARAM SocketHandle, LPARAM Event) {
    // The sign-in's end is taken here; every other event goes on to the base socket handling.
    if (WSAGETSELECTEVENT(Event) == MSNEVENT_SignInDone) {
        FinishSignIn();
        return;
    }
    DispatchProcess::OnSocketEvent(SocketHandle, Event);
}

void NotificationProcess::FinishSignIn() {
    // An event with no job, or with a job still running, is ignored.
    if (!SignIn || !SignIn->IsDone()) return;
    FString Ticket;
    const TCHAR* Why = nullptr;
    const UBOOL bTicket = SignIn->GetTicket(Ticket, Why);
    // The job is released before the outcome is acted on, whatever that outcome is.
    SignIn.reset();
    // Any failure ends as error "911", which sends the panel back to signed out.
    if (!bTicket) {
        GLog->Logf(TEXT("Messenger: secure sign-in failed%s%s"), Why ? TEXT(": ") : TEXT(""), Why ? Why : TEXT(""));
        Owner->NotifyError(TEXT("911"));
        return;
    }
    GLog->Log(TEXT("Messenger: secure sign-in: ticket received"));
    MsnCommand Usr(TEXT("USR"), TransactionCounter);
    Usr.AddParam(TEXT("TWN"));
    Usr.AddParam(TEXT("S"));
    Usr.AddParam(Ticket);
    AddPendingRequest(MSNREQ_USRTicket);
    if (!SendCommand(Usr)) {
        // Waiting for an answer to a line that never went would leave the player signing in.
        RemovePendingRequest(Usr.TransactionId);
        GLog->Log(TEXT("Messenger: the ticket could not be sent: the sign-in ends"));
        Owner->NotifyError(TEXT("911"));
    }
}

void NotificationProcess::ProcessLogin(const MsnCommand& Reply) {
    // Any reply word other than USR ends the sign-in with "911".
    if (!Reply.Word.ExactEquals(TEXT("USR"))) {
        Owner->NotifyError(TEXT("911"));
        return;
    }
    // The list version known so far is sent. The panel's NotifyLogin comes only after SYN is
    // already out.
    MsnCommand Syn(TEXT("SYN"), TransactionCounter);
    Syn.AddParamInt(ListVersion);
    AddPendingRequest(MSNREQ_SYN);
    SendCommand(Syn);
    GLog->Logf(TEXT("Messenger: signed in as %s"), *Reply.GetParam(1));
    // Parameters 1 and 2 of the reply are the player's account and friendly name.
    Owner->NotifyLogin(MsnFriend(Reply.GetParam(1), Reply.GetParam(2)));
}

void NotificationProcess::ProcessSYN(const MsnCommand& Reply) {
    const INT Version = Reply.GetParamInt(0);
    // A different version empties all four lists and keeps the new number, so entries from the
    // older version do not mix with the LST lines that fill the lists again.
    if (Version != ListVersion) {
        Lists()->GetFL()->Clear();
        Lists()->GetAL()->Clear();
        Lists()->GetBL()->Clear();
        Lists()->GetRL()->Clear();
        ListVersion = Version;
    }
    // The status goes out after the first synchronisation whether or not the lists changed:
    // without it an account whose lists were never changed would never appear online, and
    // the contact panel, which builds its tree on the status reply, would wait for ever.
    if (!bSynchronised) {
        bSynchronised = 1;
        ChangeStatus(Owner->GetStatus());
    }
}

// Another reply word leaves CurrentStatus at the value ChangeStatus recorded. A CHG reply replaces
// it with the server's status, and the owner is told.
void NotificationProcess::ProcessCHG(const MsnCommand& Reply) {
    if (!Reply.Word.ExactEquals(TEXT("CHG"))) return;
    CurrentStatus = Reply.GetParam(0);
    Owner->NotifyStatusChanged();
}

void NotificationProcess::ProcessREA(const MsnCommand& Reply) {
    // On success, parameters 1 and 2 are the account and the new name; any other word is passed on
    // as the failure.
    if (Reply.Word.ExactEquals(TEXT("REA"))) Owner->NotifyChangeMyName(MsnFriend(Reply.GetParam(1), Reply.GetParam(2)));
    else Owner->NotifyChangeMyNameFailed(Reply.Word);
}

// ---- Requests ----------------------------------------------------------------------------------

void NotificationProcess::ChangeStatus(const FString& Status) {
    // The status is recorded before any reply comes back.
    CurrentStatus = Status;
    MsnCommand C(TEXT("CHG"), TransactionCounter);
    C.AddParam(Status);
    AddPendingRequest(MSNREQ_CHG);
    SendCommand(C);
}

void NotificationProcess::ChangeMyName(const FString& FriendlyName) {
    MsnCommand C(TEXT("REA"), TransactionCounter);
    C.AddParam(Owner->GetMyInfo()->Account);
    C.AddParam(Util::EncodeUrlText(FriendlyName));
    AddPendingRequest(MSNREQ_REA);
    SendCommand(C);
}

// Two ADD lines go out, to FL and AL when allowing, or to BL and RL otherwise. The account doubles
// as the friendly name. Both are recorded as MSNREQ_ADD, and ProcessADD tells the panel only of
// the FL reply.
void NotificationProcess::AddFriend(const FString& Account, INT bAllow) {
    MsnCommand First(TEXT("ADD"), TransactionCounter);
    First.AddParam(bAllow ? TEXT("FL") : TEXT("BL"));
    First.AddParam(Account);
    First.AddParam(Account);
    AddPendingRequest(MSNREQ_ADD);
    SendCommand(First);
    MsnCommand Second(TEXT("ADD"), TransactionCounter);
    Second.AddParam(bAllow ? TEXT("AL") : TEXT("RL"));
    Second.AddParam(Account);
    Second.AddParam(Account);
    AddPendingRequest(MSNREQ_ADD);
    SendCommand(Second);
}

// Moves a contact between the allow and block lists: bBlock 1 removes it from AL and adds it to
// BL, and 0 does the reverse. Nothing is sent for a contact missing from FL.
void NotificationProcess::BlockFriend(const FString& Account, INT bBlock) {
    MsnFriend* Friend = Lists()->GetFL()->FindFriend(Account);
    if (!Friend) return;
    const FString Name = Friend->FriendlyName;
    MsnCommand Rem(TEXT("REM"), TransactionCounter);
    Rem.AddParam(bBlock ? TEXT("AL") : TEXT("BL"));
    Rem.AddParam(Account);
    AddPendingRequest(MSNREQ_Block);
    SendCommand(Rem);
    MsnCommand Add(TEXT("ADD"), TransactionCounter);
    Add.AddParam(bBlock ? TEXT("BL") : TEXT("AL"));
    Add.AddParam(Account);
    Add.AddParam(Name);
    AddPendingRequest(MSNREQ_Block);
    SendCommand(Add);
}

// With bBlock set, BlockFriend still finds the contact in FL, because it leaves FL only when the
// REM reply is processed.
void NotificationProcess::RemoveFriend(const FString& Account, INT bBlock) {
    MsnCommand C(TEXT("REM"), TransactionCounter);
    C.AddParam(TEXT("FL"));
    C.AddParam(Account);
    AddPendingRequest(MSNREQ_REM);
    SendCommand(C);
    if (bBlock) BlockFriend(Account, 1);
}

// A move is an ADD to the target group followed by a REM from the source group. Only the ADD reply
// is acted on, in ProcessMoveADD.
void NotificationProcess::MoveFriendGroup(const MsnFriend& Friend, INT SourceGroup, INT TargetGroup) {
    MsnCommand Add(TEXT("ADD"), TransactionCounter);
    Add.AddParam(TEXT("FL"));
    Add.AddParam(Friend.Account);
    Add.AddParam(Friend.FriendlyName);
    Add.AddParamInt(TargetGroup);
    AddPendingRequest(MSNREQ_MoveADD);
    SendCommand(Add);
    MsnCommand Rem(TEXT("REM"), TransactionCounter);
    Rem.AddParam(TEXT("FL"));
    Rem.AddParam(Friend.Account);
    Rem.AddParamInt(SourceGroup);
    AddPendingRequest(MSNREQ_MoveREM);
    SendCommand(Rem);
}

void NotificationProcess::AddGroup(const FString& Name) {
    MsnCommand C(TEXT("ADG"), TransactionCounter);
    C.AddParam(Util::EncodeUrlText(Name));
    C.AddParamInt(0);
    AddPendingRequest(MSNREQ_ADG);
    SendCommand(C);
}

void NotificationProcess::RemoveGroup(INT GroupId) {
    MsnCommand C(TEXT("RMG"), TransactionCounter);
    C.AddParamInt(GroupId);
    AddPendingRequest(MSNREQ_RMG);
    SendCommand(C);
}

void NotificationProcess::RenameGroup(INT GroupId, const FString& Name) {
    MsnCommand C(TEXT("REG"), TransactionCounter);
    C.AddParamInt(GroupId);
    C.AddParam(Util::EncodeUrlText(Name));
    C.AddParamInt(0);
    AddPendingRequest(MSNREQ_REG);
    SendCommand(C);
}

// The invitee is stored under the transaction number this XFR is about to use, so ProcessXFR can
// match the reply to the account.
void NotificationProcess::RequestSwitchboard(const FString& Account) {
    PendingInvitations.Set(TransactionCounter, Account);
    MsnCommand C(TEXT("XFR"), TransactionCounter);
    C.AddParam(TEXT("SB"));
    AddPendingRequest(MSNREQ_XFRSB);
    SendCommand(C);
}

// OUT is sent with -1 and is not recorded as pending, so no reply is routed. The sign-out
// completes through the server's OUT or the connection's close.
void NotificationProcess::Logout() { SendCommand(MsnCommand(TEXT("OUT"), -1)); }

// ---- Replies to the requests -------------------------------------------------------------------

void NotificationProcess::ProcessXFR(const MsnCommand& Reply) {
    // A reply while no invitation is pending is ignored. A reply whose id matches nothing gives an
    // invitee with an empty account.
    if (PendingInvitations.Num() == 0) return;
    const FString* Invitee = PendingInvitations.Find(Reply.TransactionId);
    const FString Account = Invitee ? *Invitee : FString();
    PendingInvitations.Remove(Reply.TransactionId);
    // Parameter 1 is the conversation server's address and parameter 3 its cookie. The session is
    // built calling out (answering 0), unlike RNG's.
    SwitchboardSession* Session = Owner->CreateSwitchboardSession(Reply.GetParamAddress(1), FString());
    Session->SetInvitee(Account);
    Session->SetCookie(Reply.GetParam(3));
    Session->SetAnswering(0);
    Owner->AddSwitchboardSession(Session);
}

void NotificationProcess::ProcessADD(const MsnCommand& Reply) {
    // Error replies are ignored. The contact enters the list named by parameter 0, with its
    // account from parameter 2 and its name from parameter 3, and only an FL addition reaches the
    // panel.
    if (!Reply.Word.ExactEquals(TEXT("ADD"))) return;
    const MsnFriend Friend(Reply.GetParam(2), Reply.GetParam(3));
    if (FriendList* List = Lists()->GetList(Reply.GetParam(0))) List->AddFriend(Friend);
    if (Reply.GetParam(0).ExactEquals(TEXT("FL"))) Owner->NotifyAddFriend(Friend);
}

void NotificationProcess::ProcessREM(const MsnCommand& Reply) {
    if (!Reply.Word.ExactEquals(TEXT("REM"))) return;
    // Parameter 2 is the account removed; only an FL removal reaches the panel.
    if (FriendList* List = Lists()->GetList(Reply.GetParam(0))) List->RemoveFriend(Reply.GetParam(2));
    if (Reply.GetParam(0).ExactEquals(TEXT("FL"))) Owner->NotifyRemoveFriend(Reply.GetParam(2));
}

void NotificationProcess::ProcessBlock(const MsnCommand& Reply) {
    // The two replies of BlockFriend both land here, told apart by their word; a list name that is
    // not known stops the handling. An added entry carries the account only.
    FriendList* List = Lists()->GetList(Reply.GetParam(0));
    if (!List) return;
    if (Reply.Word.ExactEquals(TEXT("REM"))) List->RemoveFriend(Reply.GetParam(2));
    else if (Reply.Word.ExactEquals(TEXT("ADD"))) List->AddFriend(MsnFriend(Reply.GetParam(2)));
}

void NotificationProcess::ProcessMoveADD(const MsnCommand& Reply) {
    // Five parameters at least are needed, because the new group id is parameter 4.
    if (Reply.GetParamCount() <= 4) return;
    FriendList* List = Lists()->GetList(Reply.GetParam(0));
    MsnFriend* Friend = List ? List->FindFriend(Reply.GetParam(2)) : nullptr;
    if (!Friend) return;
    Friend->GroupId = Reply.GetParamInt(4);
    const MsnFriend Copy = *Friend;
    // The panel is told of a removal and then of an addition, which moves the contact's tree item
    // to its new group.
    Owner->NotifyRemoveFriend(Copy.Account);
    Owner->NotifyAddFriend(Copy);
}

void NotificationProcess::ProcessADG(const MsnCommand& Reply) {
    if (!Reply.Word.ExactEquals(TEXT("ADG"))) return;
    // Parameter 1 is the group's encoded name and parameter 2 its id.
    const MsnGroup Group(Util::DecodeUrlText(Reply.GetParam(1)), Reply.GetParamInt(2));
    Lists()->GetGroupList()->AddGroup(Group);
    Owner->NotifyAddGroup(Group);
}

void NotificationProcess::ProcessRMG(const MsnCommand& Reply) {
    if (!Reply.Word.ExactEquals(TEXT("RMG"))) return;
    // Parameter 1 is the removed group's id.
    Lists()->GetGroupList()->RemoveGroup(Reply.GetParamInt(1));
    Owner->NotifyGroupChanged();
}

void NotificationProcess::ProcessREG(const MsnCommand& Reply) {
    if (!Reply.Word.ExactEquals(TEXT("REG"))) return;
    // An unknown group id skips the rename, but the owner is still told that the groups changed.
    if (MsnGroup* Group = Lists()->GetGroupList()->FindGroup(Reply.GetParamInt(1)))
        Group->SetName(Util::DecodeUrlText(Reply.GetParam(2)));
    Owner->NotifyGroupChanged();
}

// ---- Asynchronous lines and lines of no request ------------------------------------------------

void NotificationProcess::HandleAsyncCommand(MsnCommand& Command) {
    // The base class sees every line first.
    Process::HandleAsyncCommand(Command);
    const FString& W = Command.Word;
    MsnFriendLists* L = Lists();
    // A presence changes the record through its list, which then moves it to its place.
    if (W.ExactEquals(TEXT("NLN"))) {
        // The parameters are 0 status, 1 account and 2 name. Only a contact already in FL is
        // updated, and the panel gets a copy of the record.
        if (MsnFriend* Friend = L->GetFL()->FindFriend(Command.GetParam(1))) {
            MsnFriend Change(Friend->Account, Command.GetParam(2));
            Change.Status = Command.GetParam(0);
            L->GetFL()->AddFriend(Change);
            Owner->NotifyFriendOnline(MsnFriend(*Friend));
        }
    } else if (W.ExactEquals(TEXT("FLN"))) {
        if (MsnFriend* Friend = L->GetFL()->FindFriend(Command.GetParam(0))) {
            // The change carries the account and the current name and sets no status.
            MsnFriend Change(Friend->Account, Friend->FriendlyName);
            L->GetFL()->AddFriend(Change);
            Owner->NotifyFriendOffline(MsnFriend(*Friend));
        }
    } else if (W.ExactEquals(TEXT("RNG"))) {
        // An invitation to a conversation: parameter 0 is its id, 1 the server's address and 3 the
        // cookie. The session answers (answering 1).
        SwitchboardSession* Session = Owner->CreateSwitchboardSession(Command.GetParamAddress(1), Command.GetParam(0));
        Session->SetCookie(Command.GetParam(3));
        Session->SetAnswering(1);
        Owner->AddSwitchboardSession(Session);
    } else if (W.ExactEquals(TEXT("LSG"))) {
        // Parameter 0 is the group id and parameter 1 its encoded name.
        L->GetGroupList()->AddGroup(MsnGroup(Util::DecodeUrlText(Command.GetParam(1)), Command.GetParamInt(0)));
    } else if (W.ExactEquals(TEXT("LST"))) {
        ProcessLST(Command);
    } else if (W.ExactEquals(TEXT("OUT"))) {
        GLog->Logf(TEXT("Messenger: the notification server signed the user out (%s)"), *Command.GetParam(0));
        // Frees this connection: nothing of it is touched afterwards.
        Owner->NotifyLogout(Command.GetParam(0));
    }
}

void NotificationProcess::ProcessLST(const MsnCommand& Line) {
    const FString Account = Line.GetParam(0);
    const MsnFriend Friend(Account, Line.GetParam(1));
    const INT Bits = Line.GetParamInt(2);
    // A contact whose bits are exactly MSNLIST_RL only goes to NotifyAddedByUser and enters no
    // list.
    if (Bits == MSNLIST_RL) {
        Owner->NotifyAddedByUser(Friend);
        return;
    }
    // The group is parameter 3 when present, otherwise -1. For example, a line with four
    // parameters and "2" last gives group 2; a line with three gives -1.
    const INT GroupId = Line.GetParamCount() >= 4 ? appAtoi(*Line.GetParam(3)) : -1;
    MsnFriendLists* L = Lists();
    if (MsnFriendLists::IsInFL(Bits)) AddListFriend(L->GetFL(), Account, Friend, GroupId);
    if (MsnFriendLists::IsInAL(Bits)) AddListFriend(L->GetAL(), Account, Friend, GroupId);
    if (MsnFriendLists::IsInBL(Bits)) AddListFriend(L->GetBL(), Account, Friend, GroupId);
    if (MsnFriendLists::IsInRL(Bits)) AddListFriend(L->GetRL(), Account, Friend, GroupId);
}

void NotificationProcess::AddListFriend(FriendList* List, const FString& Account, const MsnFriend& Friend, INT GroupId) {
    MsnFriend Copy = Friend;
    // A known presence survives a new synchronisation.
    if (MsnFriend* Listed = List->FindFriend(Account)) Copy.Status = Listed->Status;
    List->AddFriend(Copy);
    // The group is set on the stored entry found again after AddFriend, not on the local copy.
    if (MsnFriend* Listed = List->FindFriend(Account)) Listed->GroupId = GroupId;
}

// Handles lines that answer no pending request. ILN gives a contact's presence: 0 status, 1
// account, 2 name.
void NotificationProcess::HandleCommand(MsnCommand& Command) {
    const FString& W = Command.Word;
    MsnFriendLists* L = Lists();
    if (W.ExactEquals(TEXT("ILN"))) {
        const FString Account = Command.GetParam(1);
        // A listed contact changes through its list; a new one is added (unless the list is full).
        MsnFriend Change(Account, Command.GetParam(2));
        Change.SetStatus(Command.GetParam(0));
        L->GetFL()->AddFriend(Change);
        MsnFriend* Friend = L->GetFL()->FindFriend(Account);
        // When AddFriend did not take the contact, it is not in FL and nothing is reported.
        if (!Friend) return;
        Owner->NotifyFriendStatus(MsnFriend(*Friend));
    } else if (W.ExactEquals(TEXT("ADD")) && Command.TransactionId == 0 && Command.GetParam(0).ExactEquals(TEXT("RL"))) {
        const FString Account = Command.GetParam(2);
        if (!L->GetFL()->FindFriend(Account) && !L->GetAL()->FindFriend(Account) && !L->GetBL()->FindFriend(Account) &&
            !L->GetRL()->FindFriend(Account))
            Owner->NotifyAddedByUser(MsnFriend(Account, Command.GetParam(3)));
    } else if (W.ExactEquals(TEXT("REM")) && Command.TransactionId == 0 && Command.GetParam(0).ExactEquals(TEXT("RL"))) {
        // A REM from RL with transaction id 0 removes the account from RL and tells the owner.
        L->GetRL()->RemoveFriend(Command.GetParam(2));
        Owner->NotifyRemovedByUser(Command.GetParam(2));
    } else if (W.ExactEquals(TEXT("CHL"))) {
        ProcessChallenge(Command);
    }
}

FString NotificationProcess::ChallengeAnswer(const FString& Challenge, const FString& ProductKey) {
    // Only the text before the first CRLF is used, with the product key appended. It is converted
    // to ANSI bytes, cut to at most 259 of them, hashed with MD5, and returned in hex after
    // "32\r\n".
    FString Text = Challenge;
    const INT CrLf = Text.InStr(TEXT("\r\n"));
    if (CrLf != INDEX_NONE) Text = Text.Left(CrLf);
    Text += ProductKey;
    std::string Bytes = Util::WideToAnsi(Text);
    if (Bytes.size() > 259) Bytes.resize(259);
    return FString(TEXT("32\r\n")) + appFromUTF8(Util::MD5Hex(Bytes.data(), Bytes.size()));
}

void NotificationProcess::ProcessChallenge(const MsnCommand& Line) {
    FString ClientId, ProductKey;
    // Without the keys nothing is sent, and the server's challenge stays unanswered.
    if (!Util::GetChallengeKeys(ClientId, ProductKey)) {
        GLog->Log(TEXT("Messenger: no ChallengeKeyCipher setting: the server's challenge goes unanswered"));
        return;
    }
    MsnCommand Qry(TEXT("QRY"), TransactionCounter);
    Qry.AddParam(ClientId);
    Qry.AddParam(ChallengeAnswer(Line.GetParam(0), ProductKey));
    // QRY goes out raw and is not recorded as pending, so no reply to it is routed through
    // HandleReply.
    SendRawCommand(Qry);
}

void NotificationProcess::HandleMailNotice(MsnMessage& Message) {
    if (Message.Kind != MsnMessage::KIND_Mail) return;
    // A count of unread mail (the sign-in's notice) names no sender: nothing to tell.
    if (Message.HasHeader(TEXT("Inbox-Unread"))) return;
    if (Message.HasHeader(TEXT("From-Addr"))) {
        FString From = Message.GetHeader(TEXT("From-Addr"));
        const INT CrLf = From.InStr(TEXT("\r\n"));
        if (CrLf != INDEX_NONE) From = From.Left(CrLf);
        Owner->NotifyNewMail(From);
    }
}
