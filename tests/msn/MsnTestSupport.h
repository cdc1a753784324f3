// What the messenger tests share: a recording stand-in for the contact panel's notifications,
// the simulated messenger service as a child process on 127.0.0.1 (started and stopped by the
// fixture, driven through its standard input), and a fixture whose pump delivers the socket
// notifications through the console window's window procedure, as the engine does.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Msn.h"
#include "ServiceProcess.h"
#include "SwitchboardSession.h"
#include "TestSupport.h"
#include "TestWndSupport.h"
#include "ZConsoleWindow.h"


// Records every notification as a short line ("Login(traveller@...)", "Error(911)").
class FRecordingSink : public MsnWndCallbacks {
public:
    std::vector<std::string> Events;
    UBOOL bTreeEmpty = 1;
    SwitchboardSession* LastSession = nullptr;
    std::vector<MsnMessage> Messages;

    bool Has(const std::string& Event) const;
    size_t Count(const std::string& Prefix) const;

    void NotifyError(const FString& Code) override { Add("Error(" + Utf8(Code) + ")"); }
    void NotifyLogin(const MsnFriend& Me) override { Add("Login(" + Utf8(Me.Account) + ")"); }
    void NotifyChangeMyName(const MsnFriend& Me) override { Add("MyName(" + Utf8(Me.FriendlyName) + ")"); }
    UBOOL IsFriendTreeEmpty() override { return bTreeEmpty; }
    void RefreshFriendTree() override {
        bTreeEmpty = 0;
        Add("RefreshTree");
    }
    void NotifyAddFriend(const MsnFriend& F) override { Add("AddFriend(" + Utf8(F.Account) + " " + std::to_string(F.GroupId) + ")"); }
    void NotifyRemoveFriend(const FString& A) override { Add("RemoveFriend(" + Utf8(A) + ")"); }
    void NotifyAddGroup(const MsnGroup& G) override { Add("AddGroup(" + Utf8(G.GetName()) + " " + std::to_string(G.GetId()) + ")"); }
    void NotifyFriendOnline(const MsnFriend& F) override { Add("Online(" + Utf8(F.Account) + " " + Utf8(F.Status) + ")"); }
    void NotifyFriendOffline(const MsnFriend& F) override { Add("Offline(" + Utf8(F.Account) + ")"); }
    void NotifyFriendStatus(const MsnFriend& F) override { Add("Status(" + Utf8(F.Account) + " " + Utf8(F.Status) + ")"); }
    void NotifyAddedByUser(const MsnFriend& F) override { Add("AddedBy(" + Utf8(F.Account) + ")"); }
    void NotifyNewMail(const FString& From) override { Add("NewMail(" + Utf8(From) + ")"); }
    void NotifySessionStart(SwitchboardSession* S) override {
        LastSession = S;
        Add("SessionStart(" + std::to_string(S->GetParticipantCount()) + ")");
    }
    void NotifyJoin(SwitchboardSession* S, const MsnFriend& F) override { Add("Join(" + Utf8(F.Account) + " " + Utf8(F.Status) + ")"); }
    void NotifyLeave(SwitchboardSession* S, const MsnFriend& F) override { Add("Leave(" + Utf8(F.Account) + ")"); }
    void NotifyMessage(SwitchboardSession* S, const MsnFriend& F, const MsnMessage& M) override {
        Messages.push_back(M);
        Add("Message(" + Utf8(F.Account) + " " + Utf8(M.Text) + ")");
    }
    void NotifyTyping(SwitchboardSession* S, const MsnFriend& F) override { Add("Typing(" + Utf8(F.Account) + ")"); }
    void NotifyInvitation(SwitchboardSession* S, const MsnFriend& F, const MsnMessage& M) override {
        Add("Invitation(" + Utf8(F.Account) + ")");
    }
    void NotifySessionEnd(SwitchboardSession* S) override {
        if (S == LastSession) LastSession = nullptr;
        Add(S ? "SessionEnd" : "SessionEnd(none)");
    }
    void NotifyLogout(const FString& Reason) override { Add("Logout(" + Utf8(Reason) + ")"); }

private:
    void Add(const std::string& E) { Events.push_back(E); }
};

// The simulated messenger service of the build, started on 127.0.0.1.
class FMessengerService : public FMessengerServiceProcess {
public:
    bool Start(const std::string& CertDir, const std::vector<std::string>& Args, std::string& Error) {
        return FMessengerServiceProcess::Start(VELPANE_MESSENGER_SERVICE, CertDir, Args, Error);
    }
};

// Points the messenger's settings at the service and trusts its authority.
void UseMessengerService(const FMessengerServiceProcess& Service);

// Where an exchange got, for a failed wait's message: the service's last transcript lines and
// the client's last log lines.
std::string MsnWhereItGot(FMessengerServiceProcess& Service);

inline std::string Account(const char* Name) { return std::string(Name) + "@messenger.velpane-sample.invalid"; }

// The deadline of every wait for something that will come (a sign-in, an answer, a line): a
// wait ends as soon as it comes, so only a hang runs into this, even on a slow machine, loaded,
// with the sanitizers on (there a sign-in once took over 30 s to reach the login server, with
// every core of the machine busy).
constexpr int MsnWaitMs = 60000;

// Delivers the socket notifications until Until() holds or TimeoutMs is up; whether it held.
using FMsnPump = std::function<bool(const std::function<bool()>& Until, int TimeoutMs)>;

// Giving a sign-in up while its secure step still runs, checked by margins no slow machine can
// close. While a give-up runs, the network layer is made slow to notice a request given up
// (PlatformHoldInternetCancelFlags), so the sign-in's thread cannot end before the login
// server answers: a give-up that waited for that thread, or for the answer, would be held until
// the answer came (MsnHeldAnswerMs) or the sign-in's time ran out (30 s); one that lets go
// returns in milliseconds (the console's whole shut-down took 0.76 s at most in the sanitizer
// build on two cores each running two busy loops), and MsnGiveUpBoundSeconds lies far between
// the two. The times themselves are measured in bench/ (bench_messenger, bench_msnwindows).
constexpr int MsnHeldAnswerMs = 30000;
constexpr double MsnGiveUpBoundSeconds = 10.0;
// How long the login server may take to see a client given up leave: a deadline, far above
// the milliseconds the thread takes and far below MsnHeldAnswerMs, after which the client
// could be leaving only because the answer came or its time ran out.
constexpr int MsnLeaveDeadlineMs = 10000;

// The seconds GiveUp held its caller, with the network layer slow to notice a request given up
// until GiveUp has returned and Then has run (each request looks at its cancel flag again after).
double SecondsHeldBy(const std::function<void()>& GiveUp, const std::function<void()>& Then = nullptr);

// Start begins a sign-in against Service, whose login server then sends the first byte of its
// answer and holds the rest for MsnHeldAnswerMs. Once the byte is out, GiveUp is timed by
// SecondsHeldBy; then, without frames (the sign-in's own thread ends its transfer), the login
// server is watched for the client leaving until MsnLeaveDeadlineMs. Whatever is still held is
// dropped before the return, so nothing waits for it.
struct FGiveUpTimes {
    bool bAnswerBegan = false;
    double HeldSeconds = 0;  // how long GiveUp held its caller
    bool bLeft = false;      // the login server saw the client leave in time
};
FGiveUpTimes GiveUpWhileTheAnswerIsHeld(FMessengerServiceProcess& Service, const FMsnPump& Pump, const std::function<void()>& Start,
                                        const std::function<void()>& GiveUp);

class FMsnTest : public FVelpaneTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Points the messenger's settings at the service and trusts its authority.
    void UseService(const FMessengerService& Service);
    // Delivers socket notifications through the console window until Until() holds or the
    // time is up; whether it held.
    bool Pump(const std::function<bool()>& Until, int TimeoutMs = MsnWaitMs);
    // Pumps until the sink has the event.
    bool PumpFor(FRecordingSink& Sink, const std::string& Event, int TimeoutMs = MsnWaitMs);
    // A client signed in with the account (password "velpane"); the test fails otherwise.
    bool SignIn(Msn& Client, FRecordingSink& Sink, const std::string& Who);
    // The transcript's lines holding Part.
    std::vector<std::string> TranscriptHolding(const std::string& Part);

    FMessengerService Service;
    ZConsoleWnd* Console = nullptr;
    HWND GameWindow = nullptr;
};
