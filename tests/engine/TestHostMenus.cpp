// velpane-host playing host/demo/menus.scenario and, as a stand-alone replay player,
// host/demo/replay.scenario. In the game the system menu opens, its quit question is asked
// and cancelled (no log-out reaches the server), the server's death scene offers two restart
// points and the restart menu sends the one picked. The replay run lists the sample replays
// and hands the dotted one to the replay manager by its whole name.
#include "HostRunSupport.h"

namespace {

class HostMenus : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("menus.scenario");
        ReplayScenario = (std::filesystem::path(Scenario).parent_path() / "replay.scenario").string();
        ASSERT_TRUE(std::filesystem::exists(ReplayScenario)) << ReplayScenario;
    }
    std::string ReplayScenario;
};

}  // namespace

TEST_F(HostMenus, SystemMenuRestartMenuAndReplayList) {
    const FHostRun Game = RunTourRow("menus");
    ASSERT_EQ(Game.ExitCode, 0) << Game.Output;
    EXPECT_NE(Game.Output.find("Server: the player's character died"), std::string::npos) << Game.Output;
    // The dead keep no effects: the effect strip's script empties it when the restart is offered.
    EXPECT_NE(Game.Output.find("EffectStripScript: the player died; his effects are cleared"), std::string::npos)
        << Game.Output;
    EXPECT_NE(Game.Output.find("Server: received NetRestartPoint(2)"), std::string::npos) << Game.Output;
    EXPECT_EQ(Game.Output.find("NetLogout"), std::string::npos) << "the quit question was cancelled";

    const FHostPicture System = Load("menus-01-system.png"), Question = Load("menus-02-quit-question.png");
    const FHostPicture Restart = Load("menus-03-restart.png"), Restarted = Load("menus-04-restarted.png");
    ASSERT_EQ(System.Height, 768);
    ASSERT_EQ(Restarted.Height, 768);
    // The system menu (dragged to 390, 320): its labels beside the icons, gone once closed.
    const FHostArea Labels{440, 360, 110, 240};
    EXPECT_GT(Colours(System, Labels), 8u);
    EXPECT_GT(Changed(System, Restart, Labels), 0.1);
    // The quit question's text line in the middle of the screen.
    const FHostArea QuestionText{400, 328, 200, 16};
    EXPECT_GT(Changed(System, Question, QuestionText), 0.1);
    // The restart menu's two offered buttons (points 0 and 2), hidden after the choice; the
    // place of point 1's button between them shows the menu's back only.
    const FHostArea FirstButton{464, 326, 96, 23}, SecondButton{464, 374, 96, 23}, NotOffered{464, 350, 96, 23};
    EXPECT_GT(Colours(Restart, FirstButton), 4u);
    EXPECT_GT(Colours(Restart, SecondButton), 4u);
    EXPECT_LT(Colours(Restart, NotOffered), Colours(Restart, SecondButton));
    EXPECT_GT(Changed(Restart, Restarted, SecondButton), 0.3);

    const FHostRun Replay = RunTourRow("replay");
    ASSERT_EQ(Replay.ExitCode, 0) << Replay.Output;
    EXPECT_NE(Replay.Output.find("FQ5ReplayManager::OnPublicLoad(siege.night, 0, 0)"), std::string::npos) << Replay.Output;
    EXPECT_NE(Replay.Output.find("FQ5ReplayManager::SetState(1)"), std::string::npos) << "the file was recognised";
    const FHostPicture List = Load("replay-01-list.png"), Menu = Load("replay-02-menu.png");
    ASSERT_EQ(List.Height, 768);
    // Three rows of names in the list; the benchmark menu's picture then covers the screen.
    const FHostArea Rows{400, 240, 120, 50};
    EXPECT_GT(Colours(List, Rows), 4u);
    EXPECT_GT(Changed(List, Menu, FHostArea{0, 0, 1024, 768}), 0.5);
}
