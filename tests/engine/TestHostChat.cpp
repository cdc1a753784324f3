// velpane-host in the game with the chat window, played by host/demo/chat.scenario: lines
// typed into the chat box reach the server in their channels, the server's echoes and its
// answer to a whisper come back, each tab shows the channels it takes, and a tab dragged off
// the row shows its list on its own.
#include "HostRunSupport.h"

namespace {

class HostChat : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("chat.scenario");
    }
};

// Pixels of a chat colour's hue in an area (anti-aliased text keeps the hue).
INT HostChatCountHue(const FHostPicture& P, FHostArea R, bool (*IsHue)(INT Red, INT Green, INT Blue)) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) {
            const uint32_t C = P.At(X, Y);
            N += IsHue((C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF) ? 1 : 0;
        }
    return N;
}

bool HostChatIsPartyGreen(INT Red, INT Green, INT Blue) { return Red < 80 && Green > 180 && Blue < 80; }
bool HostChatIsTradePink(INT Red, INT Green, INT Blue) {
    return Red > 200 && Green > 130 && Green < 200 && Blue > 210;
}
bool HostChatIsClanBlue(INT Red, INT Green, INT Blue) {
    return Red > 90 && Red < 160 && Green > 90 && Green < 150 && Blue > 220;
}

}  // namespace

TEST_F(HostChat, TypedLinesGoOutInTheirChannelsAndComeBack) {
    const FHostRun R = RunTourRow("chat");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const char* const Sent[] = {
        "NetSendChat(0, \"hello from the square\", \"\")",
        "NetSendChat(1, \"anyone selling bread?\", \"\")",
        "NetSendChat(3, \"meet at the mill\", \"\")",
        "NetSendChat(8, \"buying a bronze helm\", \"\")",
        "NetSendChat(2, \"how much for the helm?\", \"Marta\")",
        "NetSendChat(3, \"on my way\", \"\")",
    };
    for (const char* Line : Sent) EXPECT_NE(R.Output.find(std::string("Server: received ") + Line), std::string::npos) << Line;
    EXPECT_NE(R.Output.find("Server: chat type 2 from \"Marta\" answered"), std::string::npos) << R.Output;
}

TEST_F(HostChat, EachTabShowsItsChannelsAndASplitTabItsOwnList) {
    const FHostRun R = RunTourRow("chat");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture All = Load("chat-01-all.png"), Trade = Load("chat-02-trade.png"),
                       Party = Load("chat-03-party.png"), Split = Load("chat-04-split.png");
    ASSERT_EQ(All.Height, 768);
    // The lists: 348 wide from the left edge, above the 46-pixel bottom panel of the window,
    // which is 187 high on the bottom edge.
    const FHostArea Lists{0, 768 - 187, 348, 187 - 46};
    struct FCase {
        const char* Name;
        const FHostPicture* Picture;
        bool (*IsHue)(INT, INT, INT);
        bool bShown;
    } const Cases[] = {
        {"all: party lines", &All, HostChatIsPartyGreen, true},
        {"all: no trade lines", &All, HostChatIsTradePink, false},
        {"trade: trade lines", &Trade, HostChatIsTradePink, true},
        {"trade: no party lines", &Trade, HostChatIsPartyGreen, false},
        {"party: party lines", &Party, HostChatIsPartyGreen, true},
        {"party: no trade lines", &Party, HostChatIsTradePink, false},
    };
    for (const FCase& C : Cases) {
        const INT N = HostChatCountHue(*C.Picture, Lists, C.IsHue);
        if (C.bShown) {
            EXPECT_GT(N, 20) << C.Name;
        } else {
            EXPECT_EQ(N, 0) << C.Name;
        }
    }
    // The clan tab dragged up and right by (393, -233) takes its list along: the clan's lines
    // show over the sky and ground (at (393, 350), 348 x 141), where nothing of their colour
    // was before, and the tab sits right under the list, clear of any text.
    const FHostArea Moved{393, 350, 348, 141};
    EXPECT_EQ(HostChatCountHue(Party, Moved, HostChatIsClanBlue), 0);
    EXPECT_GT(HostChatCountHue(Split, Moved, HostChatIsClanBlue), 20);
    EXPECT_GT(Colours(Split, {610, 493, 60, 19}), 4u) << "the tab under its list";
    EXPECT_LT(Changed(Party, Split, {600, 516, 90, 30}), 0.01) << "nothing else moved under the tab";
    // The list is opaque: the sky does not show through its top band beside its lines.
    EXPECT_LT(HostMeanLight(Split, {600, 351, 130, 8}), 150.0);

    // The tab row (tabs 64 x 23 from (24, 722)): the front tab is lit, the others are not,
    // and no line runs down the middle of a tab (its texture is a whole tab). Measured on the
    // strip above the captions.
    auto TabTop = [](INT Tab) { return FHostArea{24 + 64 * Tab + 4, 723, 56, 4}; };
    EXPECT_GT(HostMeanLight(All, TabTop(0)), HostMeanLight(All, TabTop(1)) + 60);
    EXPECT_GT(HostMeanLight(Trade, TabTop(1)), HostMeanLight(Trade, TabTop(0)) + 60);
    for (INT Tab = 0; Tab < 5; Tab++) EXPECT_EQ(HostLineRows(Trade, 24 + 64 * Tab + 32, 723, 728), 0) << Tab;
}
