// A signed-in client against the simulated service: presence and list effects, the requests
// of the windows, conversations called and answered, and what broken input does.
#include "MsnTestSupport.h"
#include "NotificationProcess.h"
#include "UnOutputDevice.h"

namespace {

// Each test starts signed in as traveller, with the sink emptied and the transcript mark at its
// end, so the events and lines it sees belong to the test alone.
class MsnSessionTest : public FMsnTest {
protected:
    void SetUp() override {
        FMsnTest::SetUp();
        // A fatal failure in the base SetUp only ends that function, so this check keeps the
        // fixture from signing in after it.
        if (HasFatalFailure()) return;
        Client = std::make_unique<Msn>(&Sink);
        ASSERT_TRUE(SignIn(*Client, Sink, Account("traveller")));
        // The sign-in's own lines (the challenge's answer last) are through.
        ASSERT_TRUE(Pump([&] { return !TranscriptHolding("QRY").empty(); }));
        Sink.Events.clear();
        Seen = Service.Transcript().size();
    }
    void TearDown() override {
        Client.reset();
        FMsnTest::TearDown();
    }
    // The notification server's lines since the last call, each without its transaction id
    // and with the accounts shortened.
    std::vector<std::string> NewLines() {
        const std::vector<std::string> All = Service.Transcript();
        std::vector<std::string> Out;
        for (size_t i = Seen; i < All.size(); i++) {
            std::string L = All[i];
            for (size_t At; (At = L.find("@messenger.velpane-sample.invalid")) != std::string::npos;) L.erase(At, std::string("@messenger.velpane-sample.invalid").size());
            const size_t Gt = L.find("> ");
            // Only notification-server lines carrying "> " are kept; for example "ns > ADG 12
            // Raid%20Team 0" becomes "ADG # Raid%20Team 0", and "RMG 14 2" becomes "RMG # 2".
            if (Gt == std::string::npos || L.rfind("ns ", 0) != 0) continue;
            std::string Line = L.substr(Gt + 2);
            const size_t B1 = Line.find(' '), B2 = Line.find(' ', B1 + 1);
            // The second word is taken as the transaction id and swapped for "#"; lines starting
            // with OUT, or with no space at all, stay as they are.
            if (B1 != std::string::npos && Line.compare(0, 3, "OUT") != 0)
                Line = Line.substr(0, B1) + " #" + (B2 == std::string::npos ? "" : Line.substr(B2));
            Out.push_back(Line);
        }
        // The mark moves past skipped lines too, so each line is looked at once.
        Seen = All.size();
        return Out;
    }
    // Pumps until the notification server saw Count new lines.
    std::vector<std::string> LinesAfter(size_t Count) {
        std::vector<std::string> Got;
        // Lines gathered on each pass are kept across passes, and the pump's result is ignored, so
        // if Count is never reached the caller's comparison shows what did arrive.
        Pump([&] {
            for (std::string& L : NewLines()) Got.push_back(L);
            return Got.size() >= Count;
        });
        return Got;
    }

    FRecordingSink Sink;
    std::unique_ptr<Msn> Client;
    size_t Seen = 0;
};

std::string A(const char* Name) { return Account(Name); }
// Converts UTF-8 test text into the FString the client's calls take.
FString W(const std::string& S) { return appFromUTF8(S); }

}  // namespace

TEST_F(MsnSessionTest, PresenceChangesReachTheListsAndTheWindow) {
    ASSERT_EQ(Service.Command("presence " + A("ann") + " AWY"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Online(" + A("ann") + " AWY)"));
    MsnFriend* Ann = Client->FindFriend(W(A("ann")));
    // Ann was online at sign-in, so after her AWY her previous status is NLN.
    EXPECT_EQ(Utf8(Ann->PreviousStatus), "NLN");
    ASSERT_EQ(Service.Command("presence " + A("bob") + " FLN"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Offline(" + A("bob") + ")"));
    FriendList* FL = Client->GetFriendLists()->GetFL();
    // The forward list puts online contacts ahead of offline ones, so Ann, away, precedes Bob, now
    // offline.
    EXPECT_EQ(Utf8(FL->GetFriend(0)->Account), A("ann")) << "online first";
    EXPECT_EQ(Utf8(FL->GetFriend(1)->Account), A("bob")) << "then the offline ones by name";
    ASSERT_EQ(Service.Command("mail " + A("traveller") + " someone@mail.invalid"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "NewMail(someone@mail.invalid)"));
}

TEST_F(MsnSessionTest, RequestsSendTheirCommandsAndTheRepliesChangeTheLists) {
    MsnFriend Ann = *Client->FindFriend(W(A("ann")));
    // The cases run in order and build on each other: group 2 is added, renamed and removed, and
    // eve is added before being removed last.
    struct FCase {
        const char* What;
        std::function<void()> Request;
        std::vector<std::string> Lines;
        std::string Event;  // "" for none
    } Cases[] = {
        {"add a group", [&] { Client->AddGroup(TEXT("Raid Team")); }, {"ADG # Raid%20Team 0"}, "AddGroup(Raid Team 2)"},
        {"rename it", [&] { Client->RenameGroup(2, TEXT("Raid Crew")); }, {"REG # 2 Raid%20Crew 0"}, "RefreshTree"},
        {"remove it", [&] { Client->RemoveGroup(2); }, {"RMG # 2"}, "RefreshTree"},
        {"add a contact", [&] { Client->AddFriend(W(A("eve")), 1); }, {"ADD # FL eve eve", "ADD # AL eve eve"}, "AddFriend(" + A("eve") + " 0)"},
        {"move a contact", [&] { Client->MoveFriendGroup(Ann, 0, 1); }, {"ADD # FL ann Ann 1", "REM # FL ann 0"}, "AddFriend(" + A("ann") + " 1)"},
        {"block a contact", [&] { Client->BlockFriend(W(A("carl")), 1); }, {"REM # AL carl", "ADD # BL carl Carl"}, ""},
        {"blocking someone not listed sends nothing", [&] { Client->BlockFriend(W(A("nobody")), 1); }, {}, ""},
        {"change the name", [&] { Client->ChangeMyName(TEXT("Trav Eller")); }, {"REA # traveller Trav%20Eller"}, "MyName(Trav%20Eller)"},
        {"change the status", [&] { Client->ChangeStatus(TEXT("BSY")); }, {"CHG # BSY"}, ""},
        {"remove a contact", [&] { Client->RemoveFriend(W(A("eve")), 0); }, {"REM # FL eve"}, "RemoveFriend(" + A("eve") + ")"},
    };
    // Events are cleared per case, so PumpFor matches only what that request brought; a case with
    // an empty Event checks its lines alone.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Sink.Events.clear();
        C.Request();
        EXPECT_EQ(LinesAfter(C.Lines.size()), C.Lines);
        if (!C.Event.empty()) {
            EXPECT_TRUE(PumpFor(Sink, C.Event)) << testing::PrintToString(Sink.Events);
        }
    }
    // The state after all cases: group 2 gone, ann in group 1, carl moved from the allow list to
    // the block list, and eve gone.
    MsnFriendLists* L = Client->GetFriendLists();
    EXPECT_EQ(L->GetGroupList()->FindGroup(2), nullptr);
    EXPECT_EQ(Client->FindFriend(W(A("ann")))->GroupId, 1);
    EXPECT_NE(L->GetBL()->FindFriend(W(A("carl"))), nullptr);
    EXPECT_EQ(L->GetAL()->FindFriend(W(A("carl"))), nullptr);
    EXPECT_EQ(Client->FindFriend(W(A("eve"))), nullptr);
    EXPECT_EQ(Utf8(Client->GetCurrentStatus()), "BSY");
    // The name is kept as sent, still encoded with %20.
    EXPECT_EQ(Utf8(Client->GetMyInfo()->FriendlyName), "Trav%20Eller");
}

TEST_F(MsnSessionTest, SigningOutAndBeingSignedOut) {
    Client->Logout();
    // NewLines leaves OUT lines unrewritten, so it is compared bare.
    EXPECT_EQ(LinesAfter(1), std::vector<std::string>{"OUT"});
    ASSERT_TRUE(PumpFor(Sink, "Logout()"));
    EXPECT_FALSE(Client->IsSignedIn());
    EXPECT_EQ(Client->GetNotificationProcess(), nullptr);
    Client->ChangeStatus(TEXT("AWY"));  // dropped: no connection
    EXPECT_TRUE(Client->GetCurrentStatus().IsEmpty());

    FRecordingSink Other;
    Msn Carl(&Other);
    ASSERT_TRUE(SignIn(Carl, Other, Account("carl")));
    // The kick's reason OTH is passed on in the sink's Logout event.
    ASSERT_EQ(Service.Command("kick " + A("carl") + " OTH"), "ok");
    ASSERT_TRUE(PumpFor(Other, "Logout(OTH)"));
}

TEST_F(MsnSessionTest, CallingABotThenTalking) {
    Client->RequestSession(W(A("ann")));
    ASSERT_TRUE(PumpFor(Sink, "Join(" + A("ann") + " NLN)"));
    ASSERT_TRUE(Sink.Has("SessionStart(1)")) << "the invitee is a participant before the start is told";
    SwitchboardSession* S = Sink.LastSession;
    ASSERT_NE(S, nullptr);
    // The title is the invitee's friendly name.
    EXPECT_EQ(Utf8(S->GetSessionTitle()), "Ann");
    MsnMessage Hi;
    Hi.Text = TEXT("hi there");
    S->SendText(Hi);
    // The bot answers each text with an "echo: " prefix.
    ASSERT_TRUE(PumpFor(Sink, "Message(" + A("ann") + " echo: hi there)"));

    ASSERT_EQ(Service.Command("bot-send " + A("ann") + " " + A("traveller") + " typing"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Typing(" + A("ann") + ")"));
    ASSERT_EQ(Service.Command("bot-send " + A("ann") + " " + A("traveller") + " invite 77"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Invitation(" + A("ann") + ")"));
    // Cancel-Code in the transcript means the client answered invitation cookie 77 by itself; the
    // transcript shows line breaks as escaped \r\n text.
    ASSERT_TRUE(Pump([&] { return !TranscriptHolding("Cancel-Code").empty(); }));
    const std::vector<std::string> Refusals = TranscriptHolding("Invitation-Command: CANCEL");
    ASSERT_EQ(Refusals.size(), 1u);
    EXPECT_NE(Refusals[0].find("Invitation-Cookie: 77\\r\\nCancel-Code: REJECT\\r\\n\\r\\n"), std::string::npos) << Refusals[0];

    ASSERT_EQ(Service.Command("bot-send " + A("ann") + " " + A("traveller") + " leave"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Leave(" + A("ann") + ")"));
    // After the leave no participant remains, yet the conversation still counts until CloseSession
    // ends it.
    EXPECT_EQ(S->GetParticipantCount(), 0);
    Client->CloseSession(S);
    ASSERT_TRUE(PumpFor(Sink, "SessionEnd"));
    EXPECT_EQ(Client->GetSessionCount(), 0);
}

TEST_F(MsnSessionTest, AnsweringACall) {
    ASSERT_EQ(Service.Command("ring " + A("bob") + " " + A("traveller")), "ok");
    ASSERT_TRUE(PumpFor(Sink, "SessionStart(1)"));
    SwitchboardSession* S = Sink.LastSession;
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(Utf8(S->GetSessionTitle()), "Bob the Smith");
    // The caller's status is the one in the forward list entry, BSY.
    EXPECT_EQ(Utf8(S->GetLastFriend()->Status), "BSY") << "the forward list's record";
    // The command carries a literal backslash-r backslash-n, which the expected message shows
    // arriving as a real line break.
    ASSERT_EQ(Service.Command("bot-send " + A("bob") + " " + A("traveller") + " text Hello\\r\\nagain"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Message(" + A("bob") + " Hello\r\nagain)"));
    // Signing out ends the conversation.
    Client->NotifyLogout(FString());
    // NotifyLogout works at once: the conversation's end is recorded before the final Logout
    // event, with no pump needed.
    EXPECT_EQ(Sink.Events.back(), "Logout()");
    EXPECT_TRUE(Sink.Has("SessionEnd"));
    EXPECT_EQ(Client->GetSessionCount(), 0);
}

TEST_F(MsnSessionTest, TwoUsersCallAndAnswerEachOther) {
    FRecordingSink CarlSink;
    Msn Carl(&CarlSink);
    ASSERT_TRUE(SignIn(Carl, CarlSink, Account("carl")));
    ASSERT_TRUE(PumpFor(Sink, "Online(" + A("carl") + " NLN)"));
    Client->RequestSession(W(A("carl")));
    ASSERT_TRUE(PumpFor(CarlSink, "SessionStart(1)"));
    ASSERT_TRUE(PumpFor(Sink, "Join(" + A("carl") + " NLN)"));
    SwitchboardSession* Mine = Sink.LastSession;
    SwitchboardSession* Theirs = CarlSink.LastSession;
    ASSERT_TRUE(Mine && Theirs);
    // Caller and callee report the same conversation id.
    EXPECT_EQ(Utf8(Mine->GetConversationId()), Utf8(Theirs->GetConversationId()));
    MsnMessage Hi;
    Hi.Text = TEXT("Hej Carl");
    Mine->SendText(Hi);
    ASSERT_TRUE(PumpFor(CarlSink, "Message(" + A("traveller") + " Hej Carl)"));
    MsnMessage Typing;
    // The typing notice carries carl's account as its text.
    Typing.Text = W(A("carl"));
    Theirs->SendTyping(Typing);
    ASSERT_TRUE(PumpFor(Sink, "Typing(" + A("carl") + ")"));
    Carl.CloseSession(Theirs);
    ASSERT_TRUE(PumpFor(Sink, "Leave(" + A("carl") + ")"));
    ASSERT_TRUE(PumpFor(CarlSink, "SessionEnd"));
}

TEST_F(MsnSessionTest, LinesInPiecesAreHandledOnceWhole) {
    // The service sends this ILN line in pieces; a single Status event shows that it was handled
    // once, whole.
    ASSERT_EQ(Service.Command("pieces " + A("traveller") + " ILN 0 IDL " + A("dora") + " Dora%20D"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Status(" + A("dora") + " IDL)"));
    EXPECT_EQ(Sink.Count("Status("), 1u);
    EXPECT_EQ(Utf8(Client->FindFriend(W(A("dora")))->GetDisplayName()), "Dora D") << "added to the forward list";
    // A payload in pieces: its line first, the body later.
    ASSERT_EQ(Service.Command("pieces " + A("traveller") +
                              " MSG Mailbox Mailbox 81\\r\\nMIME-Version: 1.0\\r\\nContent-Type: text/x-imemailnotification\\r\\n\\r\\nFrom-Addr: a@b\\r\\n\\r\\n"),
              "ok");
    // NewMail fires only once the body announced as 81 bytes has arrived after its line.
    ASSERT_TRUE(PumpFor(Sink, "NewMail(a@b)"));
}

TEST_F(MsnSessionTest, BrokenInputEndsTheConnectionWithoutHarm) {
    struct FCase {
        const char* What;
        std::string Command;
        const char* LogLine;
    } Cases[] = {
        {"an oversized payload", "oversized " + A("traveller"), "a payload longer than the payload buffer"},
        {"a payload announced at the buffer's size (no room for its end)", "oversized " + A("traveller") + " 4160",
         "a payload longer than the payload buffer"},
        {"a line cut off by the close", "drop " + A("traveller"), nullptr},
        {"a line longer than the buffer", "send " + A("traveller") + " ILN 0 NLN " + std::string(5000, 'x'), "a line longer than the line buffer"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        // A broken case ends the session, so each case after the first signs in again.
        if (!Client->IsSignedIn()) {
            Sink.Events.clear();
            Sink.bTreeEmpty = 1;  // the panel empties its tree when signed out
            ASSERT_TRUE(SignIn(*Client, Sink, Account("traveller")));
            // Bob's BSY status marks the sign-in's presence lines as through, so they cannot count
            // toward the Status check below.
            ASSERT_TRUE(PumpFor(Sink, "Status(" + A("bob") + " BSY)")) << "the sign-in's presence lines are through";
        }
        Sink.Events.clear();
        ASSERT_EQ(Service.Command(C.Command), "ok");
        ASSERT_TRUE(PumpFor(Sink, "Logout()"));
        EXPECT_EQ(Sink.Count("Status("), 0u) << "nothing of the broken line was taken: " << testing::PrintToString(Sink.Events);
        if (C.LogLine) {
            // Cases with a log line must leave that text in the log; the cut-off line case has
            // none.
            EXPECT_TRUE(appLogContains(*W(C.LogLine)));
        }
        EXPECT_EQ(Client->GetNotificationProcess(), nullptr);
    }
    // The most the buffer takes is no broken input: the payload is read whole and the line
    // after it read as a line.
    Sink.Events.clear();
    Sink.bTreeEmpty = 1;
    ASSERT_TRUE(SignIn(*Client, Sink, Account("traveller")));
    ASSERT_TRUE(PumpFor(Sink, "Status(" + A("bob") + " BSY)"));
    // 4159 is one below the 4160 refused above, so it is the largest payload the buffer takes.
    ASSERT_EQ(Service.Command("oversized " + A("traveller") + " 4159"), "ok");
    ASSERT_TRUE(PumpFor(Sink, "Status(" + A("dora") + " IDL)"));
    EXPECT_TRUE(Client->IsSignedIn());
}

TEST_F(MsnSessionTest, ErrorCodesReachTheWindowAndTheRequestStaysPending) {
    // The service answers the client's next command with error 999.
    ASSERT_EQ(Service.Command("next-error " + A("traveller") + " 999"), "ok");
    NotificationProcess* NS = Client->GetNotificationProcess();
    // The counter read before the request is taken as the id the CHG goes out with, so that id is
    // checked as still pending.
    const INT Trid = NS->GetTransactionCounter();
    Client->ChangeStatus(TEXT("AWY"));
    ASSERT_TRUE(PumpFor(Sink, "Error(999)"));
    EXPECT_TRUE(NS->IsPending(Trid));
    // A second code, on a different request, reaches the window too.
    ASSERT_EQ(Service.Command("next-error " + A("traveller") + " 201"), "ok");
    Client->AddGroup(TEXT("x"));
    ASSERT_TRUE(PumpFor(Sink, "Error(201)"));
}

TEST_F(MsnSessionTest, TheConsoleIgnoresSocketsAndMessagesNoClientOwns) {
    const size_t Before = Sink.Events.size();
    // Socket 999999 belongs to no client, whatever the event: read, close or connect.
    Console->OnMessengerSocket(GameWindow, WM_Q5_SOCKET2, 999999, WSAMAKESELECTREPLY(FD_READ, 0));
    Console->OnMessengerSocket(GameWindow, WM_Q5_SOCKET2, 999999, WSAMAKESELECTREPLY(FD_CLOSE, 0));
    Console->OnMessengerSocket(GameWindow, WM_Q5_SOCKET1, 999999, WSAMAKESELECTREPLY(FD_CONNECT, 0));
    // Another message id carrying the notification connection's socket.
    Console->OnMessengerSocket(GameWindow, WM_USER, Client->GetNotificationProcess()->GetSocketHandle(),
                               WSAMAKESELECTREPLY(FD_CLOSE, 0));
    // None of the four calls adds an event or signs the client out.
    EXPECT_EQ(Sink.Events.size(), Before);
    EXPECT_TRUE(Client->IsSignedIn());
}

// Rings without end open no more than the most conversations: the rest are refused (told
// once), and a conversation that ends makes room again; once the list is full again, the
// next refused ring is told again.
TEST_F(MsnSessionTest, ConversationsAreCappedAndRingsBeyondAreRefused) {
    // Clearing first makes Told count only this test's refusal lines.
    appClearLogHistory();
    auto Told = [] {
        INT Lines = 0;
        for (const FString& Line : appLogHistory()) Lines += Line.InStr(TEXT("conversations are open, the most")) != INDEX_NONE;
        return Lines;
    };
    // MaxSessions + 1 rings from ann, one more than fit.
    for (int i = 0; i <= Msn::MaxSessions; i++) ASSERT_EQ(Service.Command("ring " + A("ann") + " " + A("traveller")), "ok");
    ASSERT_TRUE(PumpFor(Sink, "SessionStart(1)"));
    ASSERT_TRUE(Pump([&] { return appLogContains(TEXT("conversations are open, the most")); }));
    // Pump results here are ignored; the extra pump with a never-true predicate runs its full 200
    // so that late rings land before the counts.
    Pump([&] { return Sink.Count("SessionStart") >= (size_t)Msn::MaxSessions; });
    Pump([] { return false; }, 200);
    EXPECT_EQ(Client->GetSessionCount(), Msn::MaxSessions);
    EXPECT_EQ(Sink.Count("SessionStart"), (size_t)Msn::MaxSessions);
    EXPECT_EQ(Told(), 1);
    // Closing one frees a slot, so bob's ring below opens a conversation instead of being refused.
    Client->CloseSession(Sink.LastSession);
    ASSERT_TRUE(Pump([&] { return Client->GetSessionCount() == Msn::MaxSessions - 1; }));
    ASSERT_EQ(Service.Command("ring " + A("bob") + " " + A("traveller")), "ok");
    ASSERT_TRUE(Pump([&] { return Client->GetSessionCount() == Msn::MaxSessions; }));
    // Full again after an end: the first ring past the most is refused and told once more.
    ASSERT_EQ(Service.Command("ring " + A("dora") + " " + A("traveller")), "ok");
    EXPECT_TRUE(Pump([&] { return Told() == 2; }));
    // Further pumping checks that no third refusal line follows.
    Pump([] { return false; }, 100);
    EXPECT_EQ(Told(), 2);
    EXPECT_EQ(Client->GetSessionCount(), Msn::MaxSessions);
}
