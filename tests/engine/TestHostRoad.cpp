// velpane-host on the log-on road as the tour plays it: host/demo/logon.scenario from the
// log-on screen through the licence and the warning to the server list, and road.scenario on
// through the server list and the lobby into the game.
#include "HostRunSupport.h"

namespace {

class HostRoad : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("road.scenario");
    }
    // The lines are in the output in this order.
    static std::string MissingInOrder(const std::string& Output, std::initializer_list<const char*> Lines) {
        size_t From = 0;
        for (const char* Line : Lines) {
            const size_t Found = Output.find(Line, From);
            if (Found == std::string::npos) return Line;
            From = Found;
        }
        return std::string();
    }
};

}  // namespace

TEST_F(HostRoad, TheLogOnRoadReachesTheServerList) {
    const FHostRun R = RunTourRow("logon");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_EQ(MissingInOrder(R.Output, {"Server: received NetAuthLogin(\"tester\", \"****\", 0)", "Server: \"tester\" logged on",
                                        "Server: received NetRequestServerList()"}),
              "")
        << R.Output;
    const FHostPicture Login = Load("logon-01-login.png"), Licence = Load("logon-02-licence.png"),
                       Warning = Load("logon-03-warning.png"), Servers = Load("logon-04-serverlist.png");
    ASSERT_EQ(Login.Width, 1024);
    // The licence covers the log-on box, the warning replaces its text, the list replaces both.
    const FHostArea Page{245, 205, 500, 160};
    EXPECT_GT(Changed(Login, Licence, FHostArea{384, 330, 256, 108}), 0.3);
    EXPECT_GT(Changed(Licence, Warning, Page), 0.05);
    EXPECT_GT(Changed(Warning, Servers, Page), 0.05);
}

TEST_F(HostRoad, TheWholeRoadEntersTheGame) {
    const FHostRun R = RunTourRow("road");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_EQ(MissingInOrder(R.Output, {"Server: \"tester\" logged on", "Server: received NetServerListComplete()",
                                        "OptionScript: the server's age mark is 0 (All ages)",
                                        "Server: received NetServerLoginStack(2, 7102, 9002)",
                                        "Server: received NetGameStart(", "Server: the game started"}),
              "")
        << R.Output;
    const FHostPicture Servers = Load("road-04-servers.png"), Lobby = Load("road-05-lobby.png"), Game = Load("road-06-game.png");
    ASSERT_EQ(Game.Width, 1024);
    // The lobby's character panel at the top left; in the game, the chat at the bottom left.
    EXPECT_GT(Colours(Lobby, FHostArea{30, 40, 240, 80}), 8u);
    EXPECT_GT(Changed(Servers, Lobby, FHostArea{360, 120, 300, 300}), 0.3);
    EXPECT_GT(HostLightPixels(Game, FHostArea{20, 590, 320, 120}, 150), 200);
}
