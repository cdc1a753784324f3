// How a connection routes what it reads (pending replies, errors, asynchronous lines, payloads
// held until whole) and how the client object fans notifications out to its conversations.
#include "MsnTestSupport.h"
#include "NotificationProcess.h"

namespace {

// A connection that logs what reaches each handler.
class FLoggingProcess : public Process {
public:
    using Process::Process;
    // Each handler appends one entry in call order, so a test compares the whole routing sequence
    // against one expected vector.
    std::vector<std::string> Log;
    // When set, IsRequestDone returns nonzero for type 2 alone, and under it the first test
    // expects a type-2 request to stay pending through both of its replies.
    UBOOL bKeepType2 = 0;
    void HandleCommand(MsnCommand& C) override { Log.push_back("command " + Utf8(C.Word) + " " + std::to_string(C.TransactionId)); }
    void HandleAsyncCommand(MsnCommand& C) override {
        if (C.Word.ExactEquals(TEXT("MSG"))) {
            // Parameter 2 is the byte count, 5 in "MSG a@b A 5". After the read, Line holds the
            // payload, which the expected logs show as "hello", or as empty for a count of 0.
            ReadPayload(C.GetParamInt(2));
            Log.push_back("payload " + Utf8(Line));
        } else {
            Log.push_back("async " + Utf8(C.Word));
        }
    }
    void HandleError(MsnCommand& C) override { Log.push_back("error " + Utf8(C.Word)); }
    void HandleReply(INT Type, MsnCommand& C) override { Log.push_back("reply " + std::to_string(Type) + " " + Utf8(C.Word)); }
    UBOOL IsRequestDone(INT Type) override { return bKeepType2 && Type == 2; }
    // Hands the bytes straight to the receive path, so a test chooses exactly where a stream is
    // split.
    void Feed(const std::string& Bytes) { OnBytesReceived(Bytes.data(), Bytes.size()); }
    // Marks a transaction id as awaiting a reply of the given request type, as a send would.
    void Pend(INT Trid, INT Type) { PendingRequests.Set(Trid, Type); }
};

class MsnRoutingTest : public FMsnTest {};

}  // namespace

TEST_F(MsnRoutingTest, LinesReachTheirHandlersByKindAndPendingRequest) {
    FLoggingProcess P(nullptr, TEXT("127.0.0.1"), 1);
    // Ids 1, 5 and 6 are pending with types 1, 3 and 2; an id not pending, like 9 in CHG 9,
    // reaches HandleCommand instead.
    P.Pend(1, 1);
    P.Pend(5, 3);
    P.Pend(6, 2);
    P.bKeepType2 = 1;
    P.Feed("VER 1 IMP8 CVR0\r\n");
    EXPECT_FALSE(P.IsPending(1)) << "a reply ends its request";
    // Three kinds in one read: CHG 9 is not pending, 911 is a numeric error code naming pending id
    // 5, and NLN, whose first parameter is no number, is asynchronous.
    P.Feed("CHG 9 NLN\r\n911 5\r\nNLN NLN a@b A\r\n");
    EXPECT_TRUE(P.IsPending(5)) << "an error leaves the request pending";
    P.Feed("IRO 6 1 2 a@b A\r\nANS 6 OK\r\n");
    EXPECT_TRUE(P.IsPending(6)) << "a request its connection keeps";
    const std::vector<std::string> Expected = {"reply 1 VER", "command CHG 9", "error 911", "async NLN", "reply 2 IRO", "reply 2 ANS"};
    EXPECT_EQ(P.Log, Expected);
}

TEST_F(MsnRoutingTest, PartialLinesAndPayloadsWaitUntilWhole) {
    FLoggingProcess P(nullptr, TEXT("127.0.0.1"), 1);
    // The first payload ends without a line break, so FLN follows straight after "hello"; the
    // later MSG has a zero-length payload.
    const std::string Stream = "ILN 0 NLN a@b A\r\nMSG a@b A 5\r\nhello" "FLN c@d\r\nMSG a@b A 0\r\nQRY 3\r\n";
    // Fed in every split into two pieces, and byte by byte: the same handling.
    std::vector<std::string> Whole;
    {
        FLoggingProcess Q(nullptr, TEXT("127.0.0.1"), 1);
        Q.Feed(Stream);
        Whole = Q.Log;
    }
    const std::vector<std::string> Expected = {"command ILN 0", "payload hello", "async FLN", "payload ", "command QRY 3"};
    EXPECT_EQ(Whole, Expected);
    // Every cut from 1 to size-1, so splits fall inside words, between CR and LF, and inside the
    // payload.
    for (size_t Cut = 1; Cut < Stream.size(); Cut++) {
        FLoggingProcess Q(nullptr, TEXT("127.0.0.1"), 1);
        Q.Feed(Stream.substr(0, Cut));
        Q.Feed(Stream.substr(Cut));
        EXPECT_EQ(Q.Log, Whole) << "cut at " << Cut;
    }
    for (char Byte : Stream) P.Feed(std::string(1, Byte));
    EXPECT_EQ(P.Log, Whole);
}

TEST_F(MsnRoutingTest, CommandsCountTheirTransactionsEvenWhenNothingIsSent) {
    FLoggingProcess P(nullptr, TEXT("127.0.0.1"), 1);
    // Id -1 formats with no transaction id at all.
    EXPECT_EQ(Utf8(MsnCommand(TEXT("OUT"), -1).Format()), "OUT");
    // There is no socket here, so each of the three sends fails, yet the counter still ends at 4.
    EXPECT_FALSE(P.SendCommand(MsnCommand(TEXT("OUT"), -1))) << "no socket: nothing goes";
    EXPECT_FALSE(P.SendCommand(MsnCommand(TEXT(""), 2)));
    MsnCommand Long(TEXT("REA"), 3);
    Long.AddParam(FString(1100, 'x'));
    EXPECT_FALSE(P.SendCommand(Long));
    EXPECT_EQ(P.GetTransactionCounter(), 4);
}

TEST_F(MsnRoutingTest, ConversationNotificationsReachEveryConversationWithTheId) {
    FRecordingSink Sink;
    Msn Client(&Sink);
    EXPECT_TRUE(Client.GetCurrentStatus().IsEmpty()) << "no notification connection yet";
    const ServerAddress SB(TEXT("127.0.0.1"), Service.SwitchboardPort);
    // Two conversations share id 77 and one has 78, so NotifyJoin for 77 must reach exactly two.
    SwitchboardSession* One = Client.CreateSwitchboardSession(SB, TEXT("77"));
    SwitchboardSession* Two = Client.CreateSwitchboardSession(SB, TEXT("77"));
    SwitchboardSession* Other = Client.CreateSwitchboardSession(SB, TEXT("78"));
    Client.AddSwitchboardSession(One);
    Client.AddSwitchboardSession(Two);
    Client.AddSwitchboardSession(Other);
    ASSERT_EQ(Client.GetSessionCount(), 3);
    Client.NotifyJoin(TEXT("77"), MsnFriend(TEXT("a@b")));
    EXPECT_EQ(Sink.Count("Join(a@b"), 2u);
    // Signed out without a notification connection: the conversations end, nothing else.
    Client.NotifyLogout(FString());
    EXPECT_EQ(Sink.Count("SessionEnd"), 3u);
    EXPECT_EQ(Sink.Count("Logout"), 0u);
    EXPECT_EQ(Client.GetSessionCount(), 0);
    // A close for a socket no conversation has tells the window of none.
    Client.RemoveSwitchboardSession(424242);
    EXPECT_TRUE(Sink.Has("SessionEnd(none)"));
    Client.ChangeStatus(TEXT("NLN"));  // dropped without a connection
}
