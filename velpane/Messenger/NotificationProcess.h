// The sign-in connections. DispatchProcess talks to the dispatch server only to be sent on:
// version, client words, account, then the redirection to a notification server.
// NotificationProcess talks to the notification server for the rest of the sign-in (the same
// negotiation, the secure sign-in's ticket, the lists and groups, the status) and then for
// the whole signed-in time: presence, challenges, e-mail notices, invitations to
// conversations, and every list, group and status request of the windows.
//
// Replies reach their handler by the type recorded with the request (the table below);
// asynchronous lines and lines of no pending request have their own handlers.
#pragma once

#include <memory>

#include "MsnFriend.h"
#include "Process.h"
#include "SecureSignIn.h"

enum EMsnRequestType {
    MSNREQ_VER = 1,
    MSNREQ_CVR = 2,
    MSNREQ_DispatchUSR = 3,
    MSNREQ_USR = 4,         // USR TWN I on the notification connection
    MSNREQ_USRTicket = 5,   // USR TWN S
    MSNREQ_SYN = 6,
    MSNREQ_CHG = 7,
    MSNREQ_REA = 8,
    MSNREQ_XFRSB = 9,
    MSNREQ_ADD = 10,
    MSNREQ_REM = 11,
    MSNREQ_Block = 12,
    MSNREQ_MoveADD = 13,
    MSNREQ_MoveREM = 14,
    MSNREQ_ADG = 15,
    MSNREQ_RMG = 16,
    MSNREQ_REG = 17,
    MSNREQ_SBUSR = 18,      // conversation connections (SwitchboardSession.h)
    MSNREQ_CAL = 19,
    MSNREQ_ANS = 20,
};

// The notification connection's own event beside its socket's (the FD_ bits): the secure
// sign-in it started on another thread is done. Posted with the connection's socket.
enum { MSNEVENT_SignInDone = 0x4000 };

// The version words of the client (after the locale, system and processor words).
namespace MsnClientVersion {
inline const TCHAR* const Name = TEXT("ostrelle");
inline const TCHAR* const Version = TEXT("1.0.0");
inline const TCHAR* const Build = TEXT("q5vandrel3-kr");
}  // namespace MsnClientVersion

class DispatchProcess : public Process {
public:
    using Process::Process;
    void OnConnected() override { SendVER(); }
    void OnClosed() override;
    void OnConnectFailed() override;
    void HandleReply(INT RequestType, MsnCommand& Command) override;

    // The negotiation both sign-in connections share.
    void SendVER();
    void SendCVR(const MsnCommand& Reply);
    void SendUSR(const MsnCommand& Reply);
    void ProcessXFR(const MsnCommand& Reply);

protected:
    // The request type of this connection's USR TWN I.
    virtual INT UsrRequestType() const { return MSNREQ_DispatchUSR; }
};

class NotificationProcess : public DispatchProcess {
public:
    NotificationProcess(Msn* InOwner, const FString& InHost, INT InPort, INT FirstTransactionId = 1);
    ~NotificationProcess() override;

    void OnClosed() override;
    void OnConnectFailed() override;
    // The socket's events, and the end of the secure sign-in (MSNEVENT_SignInDone).
    void OnSocketEvent(WPARAM SocketHandle, LPARAM Event) override;
    void HandleCommand(MsnCommand& Command) override;
    void HandleAsyncCommand(MsnCommand& Command) override;
    void HandleReply(INT RequestType, MsnCommand& Command) override;
    void HandleMailNotice(MsnMessage& Message) override;

    // ---- Requests ----
    void ChangeStatus(const FString& Status);
    void ChangeMyName(const FString& FriendlyName);
    void AddFriend(const FString& Account, INT bAllow);
    void BlockFriend(const FString& Account, INT bBlock);
    void RemoveFriend(const FString& Account, INT bBlock);
    void MoveFriendGroup(const MsnFriend& Friend, INT SourceGroup, INT TargetGroup);
    void AddGroup(const FString& Name);
    void RemoveGroup(INT GroupId);
    void RenameGroup(INT GroupId, const FString& Name);
    void RequestSwitchboard(const FString& Account);
    void Logout();

    const FString& GetCurrentStatus() const { return CurrentStatus; }
    INT GetListVersion() const { return ListVersion; }
    // The answer to a challenge: "32\r\n" and the 32 digits of MD5(challenge + product key).
    static FString ChallengeAnswer(const FString& Challenge, const FString& ProductKey);

protected:
    INT UsrRequestType() const override { return MSNREQ_USR; }

private:
    void ProcessUSR(const MsnCommand& Reply);
    // The secure sign-in's ticket goes to the server, or the sign-in ends with "911".
    void FinishSignIn();
    void ProcessLogin(const MsnCommand& Reply);
    void ProcessSYN(const MsnCommand& Reply);
    void ProcessCHG(const MsnCommand& Reply);
    void ProcessREA(const MsnCommand& Reply);
    void ProcessXFR(const MsnCommand& Reply);
    void ProcessADD(const MsnCommand& Reply);
    void ProcessREM(const MsnCommand& Reply);
    void ProcessBlock(const MsnCommand& Reply);
    void ProcessMoveADD(const MsnCommand& Reply);
    void ProcessADG(const MsnCommand& Reply);
    void ProcessRMG(const MsnCommand& Reply);
    void ProcessREG(const MsnCommand& Reply);
    void ProcessLST(const MsnCommand& Line);
    void ProcessChallenge(const MsnCommand& Line);
    void AddListFriend(FriendList* List, const FString& Account, const MsnFriend& Friend, INT GroupId);
    MsnFriendLists* Lists() const;

    // The secure sign-in under way (it goes with the connection, cancelled when still running).
    std::unique_ptr<SecureSignInJob> SignIn;
    FString CurrentStatus;
    INT ListVersion = 0;
    UBOOL bSynchronised = 0;
    TMap<INT, FString> PendingInvitations;  // XFR SB transaction id -> account to call
};
