// velpane-host playing host/demo/channel.scenario: the simulated server has the player's
// party join a command channel. The channel window opens at (200, 200) on its chat page with
// the two leaders' lines, the line the player types goes out to every party (the check box)
// and comes back, and the information tab asks the server once and shows the member parties.
#include "HostRunSupport.h"

namespace {

class HostChannel : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("channel.scenario");
    }
};

}  // namespace

TEST_F(HostChannel, TheChannelWindowChatsAndShowsItsParties) {
    const FHostRun R = RunTourRow("channel");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: the player's party joined the command channel"), std::string::npos) << R.Output;
    // The check box was ticked before typing: chat type 15, echoed by the server.
    EXPECT_NE(R.Output.find("Server: received NetSendChat(15, \"Ready when you are.\""), std::string::npos) << R.Output;
    // The information tab asks once.
    const size_t Ask = R.Output.find("Server: received NetUserCommand(97)");
    ASSERT_NE(Ask, std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("Server: received NetUserCommand(97)", Ask + 1), std::string::npos) << R.Output;

    const FHostPicture Chat = Load("channel-01-chat.png"), Typed = Load("channel-02-typed.png"),
                       Info = Load("channel-03-info.png");
    ASSERT_EQ(Chat.Height, 768);
    ASSERT_EQ(Typed.Height, 768);
    ASSERT_EQ(Info.Height, 768);
    // The chat page's rows: the two leaders' lines first, the echoed line on the third row.
    const FHostArea FirstRows{218, 205, 320, 34};
    const FHostArea ThirdRow{218, 240, 320, 16};
    EXPECT_GT(Colours(Chat, FirstRows), 8u);
    EXPECT_GT(Changed(Chat, Typed, ThirdRow), 0.05);
    // The information page replaces the chat page: the member list and the buttons.
    const FHostArea Page{212, 200, 336, 140};
    EXPECT_GT(Changed(Typed, Info, Page), 0.1);
    const FHostArea Buttons{456, 262, 65, 68};
    EXPECT_GT(Changed(Typed, Info, Buttons), 0.3);
    // The check box (15 x 15 at (218, 366)) shows its tick once ticked.
    EXPECT_GT(Changed(Chat, Typed, FHostArea{219, 367, 13, 13}), 0.1);
}
