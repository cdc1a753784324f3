// One conversation's connection to a switchboard server. Calling (the user asked to talk to
// a contact): USR account cookie -> CAL invitee -> the conversation id -> the invitee's JOI.
// Answering (a contact called): ANS account cookie id -> IRO per participant -> ANS OK.
// It keeps the participants, sends texts, typing notices and refusals of invitations (every
// invitation of another client, such as a file transfer, is refused), and tells Msn of
// joins, departures, texts and typing notices.
//
// The roster keeps each participant's account with a record of the conversation's own. While
// the forward list holds the account, the list's record is the one read (a presence change
// shows at once); otherwise the conversation's record stands in, so a contact removed from the
// list while it talks keeps its name here and nothing reads the record the list let go.
#pragma once

#include "MsnFriend.h"
#include "Process.h"

class SwitchboardSession : public Process {
public:
    SwitchboardSession(Msn* InOwner, const ServerAddress& Address, const FString& InConversationId);
    ~SwitchboardSession() override;

    void OnClosed() override;
    void OnConnectFailed() override;
    void HandleAsyncCommand(MsnCommand& Command) override { ProcessNotifyMessage(Command); }
    void HandleReply(INT RequestType, MsnCommand& Command) override;
    // ANS stays pending: the IRO lines and the final ANS reply carry its transaction id.
    UBOOL IsRequestDone(INT RequestType) override;
    void OnConnectEvent(WPARAM SocketHandle, LPARAM Event) override;

    void SendANS();
    void SendUSR();
    void SendCAL(const MsnCommand& Reply);
    // A further participant (no request recorded: the joining comes as JOI).
    void Invite(const FString& Account);
    void Close();
    UBOOL SendText(const MsnMessage& Message);
    // The message's text is the typing user's account.
    UBOOL SendTyping(const MsnMessage& Message);
    UBOOL SendInviteCancel(const MsnMessage& Message);

    // The account joins the roster as the last participant (replacing an earlier entry): its
    // record is a copy of the forward list's, or of the contact with status "NLN".
    void AddFriend(const MsnFriend& Friend);
    void RemoveFriend(const FString& Account);
    // Copies the participant's record into Out; Out unchanged when the account takes no part.
    void GetFriend(const FString& Account, MsnFriend& Out) const;
    // The participants' display names joined by "," in roster order.
    FString GetSessionTitle() const;
    // The participant's record as it stands (the forward list's, or the conversation's own);
    // null when the account takes no part. Read it at once: the list may let its record go.
    MsnFriend* FindParticipant(const FString& Account) const;
    MsnFriend* GetLastFriend() const { return FindParticipant(LastAccount); }
    INT GetParticipantCount() const { return Participants.Num(); }
    // The participants' accounts, in the order the title lists them.
    TArray<FString> GetParticipantAccounts() const;
    UBOOL HasParticipant(const FString& Account) const { return Participants.Find(Account) != nullptr; }
    const FString& GetConversationId() const { return ConversationId; }
    void SetCookie(const FString& InCookie) { Cookie = InCookie; }
    void SetAnswering(UBOOL bInAnswering) { bAnswering = bInAnswering; }
    void SetInvitee(const FString& Account) { Invitee = Account; }
    const FString& GetInvitee() const { return Invitee; }

private:
    void ProcessNotifyMessage(MsnCommand& Command);
    void ProcessCAL(const MsnCommand& Reply);
    void ProcessANS(const MsnCommand& Reply);
    void ProcessJOI(const MsnCommand& Line);
    void ProcessBYE(const MsnCommand& Line);
    void ProcessMSG(const MsnCommand& Line);

    FString ConversationId;
    FString Cookie;
    FString LastAccount;  // empty: none
    // By account, in roster order: the conversation's own records (decoding a display name
    // caches it in the record, hence mutable).
    mutable TMap<FString, MsnFriend> Participants;
    UBOOL bAnswering = 0;
    FString Invitee;
};
