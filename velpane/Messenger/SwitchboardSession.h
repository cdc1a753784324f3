// One conversation's connection to a switchboard server. Calling (the user asked to talk to
// a contact): USR account cookie -> CAL invitee -> the conversation id -> the invitee's JOI.
// Answering (a contact called): ANS account cookie id -> IRO per participant -> ANS OK.
// It keeps the participants, sends texts, typing notices and refusals of invitations (every
// invitation of another client, such as a file transfer, is refused), and tells Msn of
// joins, departures, texts and typing notices.
#pragma once

#include <memory>
#include <vector>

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

    // The forward list's record of the account, or a copy of the contact with status "NLN",
    // stored under the account as the last participant.
    void AddFriend(const MsnFriend& Friend);
    void RemoveFriend(const FString& Account);
    // Copies the participant's record into Out; Out unchanged when the account takes no part.
    void GetFriend(const FString& Account, MsnFriend& Out) const;
    // The participants' display names joined by "," in roster order.
    FString GetSessionTitle() const;
    MsnFriend* GetLastFriend() const { return LastFriend; }
    INT GetParticipantCount() const { return Participants.Num(); }
    // The participants by account, in the order the title lists them.
    const TMap<FString, MsnFriend*>& GetParticipants() const { return Participants; }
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
    MsnFriend* LastFriend = nullptr;
    TMap<FString, MsnFriend*> Participants;  // by account
    UBOOL bAnswering = 0;
    FString Invitee;
    // Records made for accounts outside the forward list belong to the conversation.
    std::vector<std::unique_ptr<MsnFriend>> OwnRecords;
};
