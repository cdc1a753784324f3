// velpane-host playing host/demo/messenger.scenario: with the sample content it starts the
// simulated messenger service on 127.0.0.1; the player signs in from the messenger window of
// the in-game root, turns busy, answers a contact's line from a hidden conversation, invites a
// second contact and answers a game friend. Each step is logged without secrets, and the
// service stops at the end.
#include <regex>

#include "HostRunSupport.h"

namespace {

class HostMessenger : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("messenger.scenario");
    }
};

bool HostMessengerIsOrange(uint32_t C) {
    const INT Red = (C >> 16) & 0xFF, Green = (C >> 8) & 0xFF, Blue = C & 0xFF;
    return Red > 200 && Green > 110 && Green < 200 && Blue < 100;
}

INT HostMessengerCountOrange(const FHostPicture& P, FHostArea R) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) N += HostMessengerIsOrange(P.At(X, Y)) ? 1 : 0;
    return N;
}

}  // namespace

TEST_F(HostMessenger, ThePlayerSignsInFromTheWindowAndTheLogHoldsEachStepWithoutSecrets) {
    const FHostRun R = RunTourRow("messenger");
    const std::string& Out = R.Output;
    ASSERT_EQ(R.ExitCode, 0) << Out;
    const char* Steps[] = {
        "Host: messenger service on 127.0.0.1",
        "Messenger: connecting to the dispatch server 127.0.0.1:",
        "Messenger: the dispatch server sends the sign-in on to 127.0.0.1:",
        "Messenger: secure sign-in: ticket received",
        "Messenger: signed in as wanderer@messenger.velpane-sample.invalid",
        // The contact's line reached the hidden conversation and was reported as received.
        "NetReportMessengerMessage(\"ann@messenger.velpane-sample.invalid\", \"Are you in the game tonight?\", 1)",
        "NetReportMessengerMessage(\"ann@messenger.velpane-sample.invalid\", \"Yes, meet me by the mill.\", 0)",
        // After the invitation the notice goes to both participants.
        "NetReportMessengerMessage(\"dora@messenger.velpane-sample.invalid\"",
        "Server: the friend list sent (5 friends)",
        "Server: received NetSendFriendMessage(\"Marta\", \"I will be there.\")",
        "Host: messenger service stopped",
    };
    size_t At = 0;
    for (const char* Step : Steps) {
        const size_t Found = Out.find(Step, At);
        ASSERT_NE(Found, std::string::npos) << "in order: " << Step << "\n" << Out;
        At = Found;
    }
    for (const char* Secret : {"pwd=", "from-PP", "Authorization", "t=", "QRY"})
        EXPECT_EQ(Out.find(Secret), std::string::npos) << Secret;
    // The password typed into the sign-in panel ("velpane", never as part of a name or path).
    EXPECT_FALSE(std::regex_search(Out, std::regex("(^|[^-/A-Za-z])velpane([^-A-Za-z]|$)"))) << Out;

    // Busy: the own presence picture beside the name turns from green to red.
    const FHostPicture Contacts = Load("messenger-03-contacts.png"), Busy = Load("messenger-05-busy.png");
    const FHostArea OwnIcon{393, 238, 28, 28};
    EXPECT_GT(Changed(Contacts, Busy, OwnIcon), 0.2);
    // A line for a conversation with no shown window: the strip's row blinks in orange.
    const FHostPicture Incoming = Load("messenger-06-incoming.png"), Answered = Load("messenger-07-answered.png");
    const FHostArea StripRow{866, 490, 138, 20};
    EXPECT_GT(HostMessengerCountOrange(Incoming, StripRow), 200);
    EXPECT_EQ(HostMessengerCountOrange(Answered, StripRow), 0);
    // The game friend's line waits in a hidden window, whose strip row (above) blinks too.
    const FHostPicture Friends = Load("messenger-10-friends.png");
    EXPECT_GT(HostMessengerCountOrange(Friends, FHostArea{866, 358, 138, 20}), 200);
}
