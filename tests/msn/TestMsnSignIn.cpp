// Signing in against the simulated service over real sockets and the secure sign-in's HTTPS:
// the exchange line by line, and the ways it fails.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>

#include "MsnTestSupport.h"
#include "NotificationProcess.h"
#include "UnConfig.h"
#include "UnOutputDevice.h"
#include "WinSock.h"

namespace {

class MsnSignInTest : public FMsnTest {
protected:
    // The lines the dispatch and notification servers received, the account shortened.
    std::vector<std::string> ServerLines() {
        std::vector<std::string> Out;
        for (std::string L : Service.Transcript()) {
            if (L.rfind("ds ", 0) != 0 && L.rfind("ns ", 0) != 0) continue;
            for (size_t At; (At = L.find("@messenger.velpane-sample.invalid")) != std::string::npos;) L.erase(At, std::string("@messenger.velpane-sample.invalid").size());
            Out.push_back(L);
        }
        return Out;
    }
    bool PumpUntilTranscript(const std::string& Part, int TimeoutMs = MsnWaitMs) {
        for (int Waited = 0; Waited < TimeoutMs; Waited += 50) {
            if (!TranscriptHolding(Part).empty()) return true;
            Pump([] { return false; }, 50);
        }
        return false;
    }
    int CountHolding(const std::string& Part) { return (int)TranscriptHolding(Part).size(); }
};

}  // namespace

TEST_F(MsnSignInTest, SignsInLineByLineAndReceivesListsPresenceAndAChallenge) {
    FRecordingSink Sink;
    Msn Client(&Sink);
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    ASSERT_TRUE(PumpFor(Sink, "Status(" + Account("bob") + " BSY)"));
    ASSERT_TRUE(PumpUntilTranscript("QRY"));
    const std::vector<std::string> Expected = {
        "ds -> VER 1 IMP8 CVR0",
        "ds -> CVR 2 0x0409 winnt 5.1 i386 ostrelle 1.0.0 q5vandrel3-kr traveller",
        "ds -> USR 3 TWN I traveller",
        "ns -> VER 1 IMP8 CVR0",
        "ns -> CVR 2 0x0409 winnt 5.1 i386 ostrelle 1.0.0 q5vandrel3-kr traveller",
        "ns -> USR 3 TWN I traveller",
        "ns traveller> USR 4 TWN S ****",
        "ns traveller> SYN 5 0",
        "ns traveller> CHG 6 NLN",
        "ns traveller> QRY 7 VLPN-Q5-CLIENT01 32",
    };
    EXPECT_EQ(ServerLines(), Expected);
    const std::vector<std::string> Events = {"Login(" + Account("traveller") + ")", "AddedBy(" + Account("dora") + ")", "RefreshTree",
                                             "Status(" + Account("ann") + " NLN)", "Status(" + Account("bob") + " BSY)"};
    EXPECT_EQ(Sink.Events, Events) << "the unread-mail count names no sender: no new-mail notice";
    // The service accepted the challenge answer (a wrong one ends the connection).
    EXPECT_EQ(Service.Command("signed-in " + Account("traveller")), "yes");
    EXPECT_TRUE(Client.IsSignedIn());
    EXPECT_EQ(Utf8(Client.GetCurrentStatus()), "NLN");
    EXPECT_EQ(Utf8(Client.GetMyInfo()->Account), Account("traveller"));
    EXPECT_TRUE(Client.GetPassword().IsEmpty()) << "the password goes once the secure sign-in used it";
    // Its characters are wiped, not only let go: a password this short lives in the client
    // object itself, where an emptied text would keep all but its first character.
    const std::u16string Rest = u"elpane";
    const char* Object = reinterpret_cast<const char*>(&Client);
    const std::string Bytes(Object, sizeof(Client));
    EXPECT_EQ(Bytes.find(std::string(reinterpret_cast<const char*>(Rest.data()), Rest.size() * sizeof(char16_t))), std::string::npos);

    MsnFriendLists* L = Client.GetFriendLists();
    ASSERT_EQ(L->GetFL()->Num(), 3);
    EXPECT_EQ(Utf8(L->GetFL()->GetFriend(0)->Account), Account("ann")) << "online first";
    EXPECT_EQ(Utf8(L->GetFL()->GetFriend(2)->Account), Account("carl"));
    EXPECT_EQ(L->GetFL()->FindFriend(appFromUTF8(Account("bob")))->GroupId, 1);
    EXPECT_EQ(L->GetRL()->Num(), 3) << "the one who only listed this user is not added";
    ASSERT_EQ(L->GetGroupList()->Num(), 2);
    EXPECT_EQ(Utf8(L->GetGroupList()->FindGroup(1)->GetDisplayName()), "Guild Mates");
    // Nothing secret reached the log.
    EXPECT_FALSE(appLogContains(TEXT("pwd=")));
    EXPECT_FALSE(appLogContains(TEXT("from-PP")));
    EXPECT_FALSE(appLogContains(TEXT("t=")));
    EXPECT_FALSE(appLogContains(TEXT("VLPN-Q5")));
}

TEST_F(MsnSignInTest, AnUnchangedListVersionStillSetsTheStatus) {
    FRecordingSink Sink;
    Msn Client(&Sink);
    ASSERT_TRUE(SignIn(Client, Sink, Account("carl")));
    EXPECT_EQ(CountHolding("CHG"), 1);
    EXPECT_EQ(Client.GetFriendLists()->GetFL()->Num(), 0) << "the server sent no lists for the version the client had";
}

TEST_F(MsnSignInTest, FailedSignInsAreReportedWithTheirCodes) {
    struct FCase {
        const char* What;
        std::vector<std::string> Setup;
        const char* Password;
        std::vector<std::string> Events;
        int TicketLines;  // USR TWN S lines the notification server saw
    } Cases[] = {
        {"the service refuses the ticket and closes", {"refuse " + Account("traveller")}, "velpane", {"Error(911)", "Logout()"}, 1},
        {"a wrong password gets no ticket", {}, "wrong", {"Error(911)"}, 0},
        {"a certificate from an authority not trusted", {"tls untrusted"}, "velpane", {"Error(911)"}, 0},
        {"a certificate for another host name", {"tls wrong-name"}, "velpane", {"Error(911)"}, 0},
        {"a redirect chain longer than five", {"redirect 6"}, "velpane", {"Error(911)"}, 0},
        {"a ticket too long for the command line is not sent", {"ticket-form long"}, "velpane", {"Error(911)"}, 0},
        {"a ticket without its closing quote", {"ticket-form unclosed"}, "velpane", {"Error(911)"}, 0},
        {"a ticket holding a control character", {"ticket-form control"}, "velpane", {"Error(911)"}, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        // A service of its own per case keeps the counts apart.
        FMessengerService Own;
        std::string Error;
        ASSERT_TRUE(Own.Start(SystemDir(), {}, Error)) << Error;
        UseService(Own);
        for (const std::string& S : C.Setup) ASSERT_EQ(Own.Command(S), "ok");
        FRecordingSink Sink;
        {
            Msn Client(&Sink);
            Client.Login(appFromUTF8(Account("traveller")), appFromUTF8(C.Password));
            Pump([&] { return Sink.Events.size() >= C.Events.size(); });
            Pump([] { return false; }, 100);  // nothing further comes
            EXPECT_EQ(Sink.Events, C.Events);
            EXPECT_FALSE(Client.IsSignedIn());
        }
        int Tickets = 0;
        for (const std::string& L : Own.Transcript()) Tickets += L.find("TWN S") != std::string::npos;
        EXPECT_EQ(Tickets, C.TicketLines);
    }
}

TEST_F(MsnSignInTest, RefusedCertificatesNeverSeeTheRequest) {
    ASSERT_EQ(Service.Command("tls untrusted"), "ok");
    FRecordingSink Sink;
    Msn Client(&Sink);
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    ASSERT_TRUE(PumpFor(Sink, "Error(911)"));
    EXPECT_EQ(CountHolding("https> (the client refused the connection)"), 1);
    EXPECT_EQ(CountHolding("https> GET"), 0);
}

TEST_F(MsnSignInTest, ARedirectChainWithinTheBoundIsFollowed) {
    ASSERT_EQ(Service.Command("redirect 3"), "ok");
    FRecordingSink Sink;
    Msn Client(&Sink);
    ASSERT_TRUE(SignIn(Client, Sink, Account("traveller")));
    EXPECT_EQ(CountHolding("https> GET /rdr/pprdr.asp"), 4);
}

TEST_F(MsnSignInTest, AServerThatCannotBeReachedIsReportedAs930) {
    // A port nobody listens on: taken and let go again.
    const int Fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(Fd, (sockaddr*)&A, sizeof(A));
    socklen_t Len = sizeof(A);
    getsockname(Fd, (sockaddr*)&A, &Len);
    close(Fd);
    GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), ntohs(A.sin_port));
    FRecordingSink Sink;
    Msn Client(&Sink);
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    ASSERT_TRUE(PumpFor(Sink, "Error(930)"));
    EXPECT_EQ(Client.GetDispatchProcess(), nullptr);
    GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("no-such-host.invalid"));
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    EXPECT_EQ(Sink.Count("Error(930)"), 2u) << "a name that does not resolve fails at once";
}

// A login server that takes the connection and never answers: the sign-in ends at its time
// limit with the failed sign-in's code, and the frames go on all the while (the requests run
// beside the game); a sign-in given up meanwhile lets go at once.
TEST_F(MsnSignInTest, AStalledSecureSignInEndsAtItsTimeLimitWhileTheFramesGoOn) {
    GConfig->SetInt(TEXT("Messenger"), TEXT("SignInTimeLimit"), 3);
    ASSERT_EQ(Service.Command("https-stall on"), "ok");
    using Clock = std::chrono::steady_clock;
    auto Seconds = [](Clock::duration D) { return std::chrono::duration<double>(D).count(); };
    FRecordingSink Sink;
    Msn Client(&Sink);
    // The longest frame of both sign-ins below, the test's own looks at the transcript left out.
    double LongestFrame = 0;
    Clock::time_point Last;
    auto FrameEnds = [&] { LongestFrame = std::max(LongestFrame, Seconds(Clock::now() - Last)); };
    const Clock::time_point Start = Last = Clock::now();
    Clock::time_point Taken;
    bool bTaken = false;
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    const bool bEnded = Pump(
        [&] {
            FrameEnds();
            if (!bTaken && (bTaken = !TranscriptHolding("https> (held").empty())) Taken = Clock::now();
            Last = Clock::now();
            return Sink.Has("Error(911)");
        },
        MsnWaitMs);
    const Clock::time_point End = Clock::now();
    ASSERT_TRUE(bEnded);
    EXPECT_EQ(Sink.Events, std::vector<std::string>{"Error(911)"});
    EXPECT_TRUE(appLogContains(TEXT("secure sign-in failed: it took longer than its time limit")));
    EXPECT_GE(Seconds(End - Start), 2.5) << "not before its time limit";
    // Counted from the moment the login server took the connection (what came before does not
    // count, however slow the machine): the limit's 3 s at most, where a sign-in not held to it
    // would run on to its connect's own 10 s.
    ASSERT_TRUE(bTaken);
    EXPECT_LT(Seconds(End - Taken), 8.0) << "the limit holds for the whole sign-in";
    EXPECT_TRUE(Client.GetPassword().IsEmpty()) << "the password went when the sign-in began";

    // Again, with a time limit longer than the connect's own 10 s. Given up while its
    // connection waits on the server, the sign-in's thread cannot end before that time-out, so
    // a give-up that waited for it would be held that long, where CancelSignIn takes
    // milliseconds: half of it is the bound.
    GConfig->SetInt(TEXT("Messenger"), TEXT("SignInTimeLimit"), 60);
    Last = Clock::now();
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    ASSERT_TRUE(Pump([&] {
        FrameEnds();
        const bool bHeld = TranscriptHolding("https> (held").size() >= 2;
        Last = Clock::now();
        return bHeld;
    }));
    // A frame that waited for the secure sign-in would last the whole of it: the first one's
    // 3 s, this one's 10 s. A frame takes milliseconds, a fraction of a second on a slow machine.
    EXPECT_LT(LongestFrame, 3.0) << "no frame waits for the secure sign-in";
    EXPECT_LT(SecondsHeldBy([&] { Client.CancelSignIn(); }), 5.0) << "a sign-in given up lets go at once";
    ASSERT_EQ(Service.Command("https-stall off"), "ok");
    Pump([] { return false; }, 200);
    EXPECT_EQ(Sink.Count("Error("), 1u) << "nothing comes of it";
}

// Each way the client gives a sign-in up while the login server is still sending its answer:
// the game thread is let go at once (it never waits for the secure sign-in's thread, which
// cannot end before the held answer comes), the thread then ends its transfer, so the login
// server sees the client leave, and nothing of the old sign-in reaches the panel.
TEST_F(MsnSignInTest, ASignInGivenUpDuringTheLoginServersAnswerLetsGoAtOnce) {
    struct FCase {
        const char* Way;
        std::function<void(std::unique_ptr<Msn>&)> GiveUp;
    } const Cases[] = {
        {"the client destroyed", [](std::unique_ptr<Msn>& Client) { Client.reset(); }},
        {"the sign-in cancelled", [](std::unique_ptr<Msn>& Client) { Client->CancelSignIn(); }},
        {"a new sign-in started", [](std::unique_ptr<Msn>& Client) { Client->Login(appFromUTF8(Account("carl")), TEXT("velpane")); }},
        {"a new notification connection in place of the old one",
         [this](std::unique_ptr<Msn>& Client) {
             Client->ConnectNotificationServer(ServerAddress(TEXT("127.0.0.1"), Service.NotificationPort));
         }},
    };
    const FMsnPump Pumping = [this](const std::function<bool()>& Until, int TimeoutMs) { return Pump(Until, TimeoutMs); };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Way);
        FRecordingSink Sink;
        auto Client = std::make_unique<Msn>(&Sink);
        const FGiveUpTimes Times = GiveUpWhileTheAnswerIsHeld(
            Service, Pumping, [&] { Client->Login(appFromUTF8(Account("traveller")), TEXT("velpane")); }, [&] { C.GiveUp(Client); });
        ASSERT_TRUE(Times.bAnswerBegan) << ::testing::PrintToString(Sink.Events);
        EXPECT_LT(Times.HeldSeconds, MsnGiveUpBoundSeconds) << "the game thread waited for the secure sign-in";
        EXPECT_TRUE(Times.bLeft) << "the sign-in given up still holds its connection";
        Client.reset();
        Pump([] { return false; }, 100);
        EXPECT_EQ(Sink.Count("Error("), 0u) << "nothing comes of it";
    }
}

// A second sign-in while the first one's secure step runs ends the first: when the first
// one's request fails afterwards, the second goes on undisturbed.
TEST_F(MsnSignInTest, ASecondSignInEndsTheFirstOnesSecureStep) {
    ASSERT_EQ(Service.Command("https-stall on"), "ok");
    FRecordingSink Sink;
    Msn Client(&Sink);
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    ASSERT_TRUE(Pump([&] { return !TranscriptHolding("https> (held").empty(); }));
    ASSERT_NE(Client.GetNotificationProcess(), nullptr);
    const WPARAM FirstSocket = Client.GetNotificationProcess()->GetSocketHandle();
    Client.Login(appFromUTF8(Account("traveller")), TEXT("velpane"));
    // The first sign-in's held request fails now. What is queued is delivered without looking
    // at any socket, so the second sign-in stays at its connect, until the first one's end has
    // come, or a second has passed without it.
    ASSERT_EQ(Service.Command("https-stall off"), "ok");
    bool bFirstEnded = false;
    for (int Waited = 0; Waited < 1000 && !bFirstEnded; Waited += 5) {
        HWND Wnd;
        UINT Msg;
        WPARAM W;
        LPARAM L;
        while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L)) {
            bFirstEnded |= W == FirstSocket && WSAGETSELECTEVENT(L) == MSNEVENT_SignInDone;
            Console->OnMessengerSocket(Wnd, Msg, W, L);
        }
        if (!bFirstEnded) usleep(5 * 1000);
    }
    ASSERT_TRUE(PumpFor(Sink, "Login(" + Account("traveller") + ")")) << ::testing::PrintToString(Sink.Events);
    Pump([] { return false; }, 100);
    EXPECT_EQ(Sink.Count("Error("), 0u) << "the first sign-in's failure is not the second one's";
    EXPECT_TRUE(Client.IsSignedIn());
}
