// velpane-host playing host/demo/party.scenario: in the game the simulated server invites the
// player to a party while another player whispers and a passer-by speaks. The question dialog
// shows at the bottom of the screen with the inviter's name, the chat window shows the lines,
// and clicking Yes sends the answer the server waits for; the server's welcome then arrives
// in the party channel.
#include "HostRunSupport.h"

namespace {

class HostParty : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("party.scenario");
    }
};

// Pixels of a hue in an area (anti-aliased text keeps the hue, not the exact value).
INT HostPartyCountHue(const FHostPicture& P, FHostArea R, bool (*IsHue)(INT Red, INT Green, INT Blue)) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) {
            const uint32_t C = P.At(X, Y);
            N += IsHue((C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF) ? 1 : 0;
        }
    return N;
}

bool HostPartyIsWhisper(INT Red, INT Green, INT Blue) { return Red > 180 && Green < 80 && Blue > 180; }
bool HostPartyIsPartyLine(INT Red, INT Green, INT Blue) { return Red < 80 && Green > 180 && Blue < 80; }

}  // namespace

TEST_F(HostParty, TheInvitationIsAskedAndTheAnswerReachesTheServer) {
    const FHostRun R = RunTourRow("party");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: Rowan invites the player to a party"), std::string::npos) << R.Output;
    // Yes accepts: the answer 1 arrives once, and nothing was refused on the player's behalf.
    EXPECT_NE(R.Output.find("Server: received NetAnswerJoinParty(1)"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("NetAnswerJoinParty(0)"), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("Server: the party invitation was accepted"), std::string::npos) << R.Output;

    const FHostPicture Invited = Load("party-01-invited.png"), Answered = Load("party-02-answered.png");
    ASSERT_EQ(Invited.Height, 768);
    ASSERT_EQ(Answered.Height, 768);
    // The question's text line (at the bottom, between the chat window and the right-hand
    // windows) is there while asking and gone once answered.
    const FHostArea QuestionText{388, 648, 170, 18};
    EXPECT_GT(Colours(Invited, QuestionText), 4u);
    EXPECT_GT(Changed(Invited, Answered, QuestionText), 0.2);
    // The chat window's lists: Rowan's whisper (magenta) while asking; the party welcome
    // (green) only after the answer, on the newest row.
    const FHostArea Lists{0, 768 - 187, 348, 187 - 46};
    EXPECT_GT(HostPartyCountHue(Invited, Lists, HostPartyIsWhisper), 20);
    const FHostArea NewestRow{0, 768 - 46 - 18, 348, 16};
    EXPECT_EQ(HostPartyCountHue(Invited, NewestRow, HostPartyIsPartyLine), 0);
    EXPECT_GT(HostPartyCountHue(Answered, NewestRow, HostPartyIsPartyLine), 20);
}
