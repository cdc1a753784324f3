// velpane-host playing host/demo/petition.scenario: the petition command opens the request
// form with the typed text, a topic brings its help page, the request reaches the simulated
// server, whose game master answers in the conversation window and ends the petition; the
// feedback form goes out once; then two watched characters' chat fills two snoop windows.
#include "HostRunSupport.h"

namespace {

class HostPetition : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("petition.scenario");
    }
};

// Pixels near a colour in an area (anti-aliased text keeps the hue, not the exact value).
INT HostPetitionCountNear(const FHostPicture& P, FHostArea R, uint32_t Rgb) {
    const INT WantR = (Rgb >> 16) & 0xFF, WantG = (Rgb >> 8) & 0xFF, WantB = Rgb & 0xFF;
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) {
            const uint32_t C = P.At(X, Y);
            const INT DR = (INT)((C >> 16) & 0xFF) - WantR, DG = (INT)((C >> 8) & 0xFF) - WantG, DB = (INT)(C & 0xFF) - WantB;
            N += (DR * DR + DG * DG + DB * DB) < 40 * 40 ? 1 : 0;
        }
    return N;
}

}  // namespace

TEST_F(HostPetition, APetitionIsAnsweredAndRatedAndWatchedChatReachesTheSnoopWindows) {
    const FHostRun R = RunTourRow("petition");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    // The request with the command's text and the first topic; the feedback once, with the
    // first choice and the typed comment.
    EXPECT_NE(R.Output.find("Server: received NetPetition(\"My horse is stuck behind the mill wheel.\", 1)"),
              std::string::npos)
        << R.Output;
    EXPECT_NE(R.Output.find("Server: received NetPetitionFeedback(0, \"Quick and kind, thank you.\")"), std::string::npos)
        << R.Output;
    EXPECT_EQ(R.Output.find("refused"), std::string::npos) << R.Output;

    const FHostPicture Form = Load("petition-01-form.png"), Talk = Load("petition-02-conversation.png"),
                       Rated = Load("petition-03-feedback.png"), Snoop = Load("petition-04-snoop.png");
    ASSERT_EQ(Form.Height, 768);
    ASSERT_EQ(Talk.Height, 768);
    ASSERT_EQ(Rated.Height, 768);
    ASSERT_EQ(Snoop.Height, 768);
    // The help page's heading (its own colour FFCC66) in the form's page area.
    EXPECT_GT(HostPetitionCountNear(Form, {8, 132 + 79, 240, 40}, 0xFFCC66), 20);
    // The game master's lines (petition chat colour) in the conversation list.
    EXPECT_GT(HostPetitionCountNear(Talk, {114, 192 + 60, 290, 80}, 0x80FFFF), 40);
    // The feedback form, dragged to the top right, shows its comment where the conversation
    // picture had other windows.
    EXPECT_GT(Changed(Talk, Rated, {776, 300, 240, 30}), 0.05);
    // Two snoop windows: the second character's party line (green) at the top left, the
    // first's shout (orange) in the window dragged aside.
    EXPECT_GT(HostPetitionCountNear(Snoop, {20, 75, 280, 20}, 0x00FF00), 20);
    EXPECT_GT(HostPetitionCountNear(Snoop, {480, 460, 280, 20}, 0xFF7200), 20);
}
