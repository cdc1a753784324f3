// velpane-host playing host/demo/lobby.scenario: the character lobby's start window, drawn
// from the sample textures.
#include "HostRunSupport.h"

namespace {

class HostLobby : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("lobby.scenario");
    }
};

}  // namespace

TEST_F(HostLobby, TheStartButtonAndItsPanelAreEachOnePiece) {
    const FHostRun R = RunTourRow("lobby");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Lobby = Load("lobby-02-lobby.png");
    ASSERT_EQ(Lobby.Width, 1024);
    ASSERT_EQ(Lobby.Height, 768);
    // At 1024x768 the start window stands at (441, 657), 140 x 49, and its button at
    // (454, 667), 116 x 31. Both pictures shade from top to bottom only, so a row inside
    // either holds one colour; a picture smaller than what it is drawn over repeats, and
    // the edges of the repeats cut the row into pieces.
    const struct {
        const char* What;
        FHostArea Row;
    } Rows[] = {
        {"button, below its top edge", {457, 669, 111, 1}},
        {"panel, above the button", {444, 660, 136, 1}},
        {"panel, below the button", {444, 703, 136, 1}},
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(Colours(Lobby, Row.Row), 1u) << Row.What;
    }
}

// The selected character's figures stand in gauge troughs: past the filled part of each bar
// (HP 610 of 742 fills 69 of 85 pixels), the rest of the bar's place is the trough, darker
// than the window's ground beside it, so the figures never run out over the bare window.
TEST_F(HostLobby, TheCharacterFiguresSitInTheirGauges) {
    const FHostRun R = RunTourRow("lobby");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Lobby = Load("lobby-02-lobby.png");
    ASSERT_EQ(Lobby.Height, 768);
    // The list window at (24, 27): HP bar at (35, 55), MP bar at (35, 69), 85 x 12 each.
    for (INT BarY : {55, 69}) {
        const FHostArea Trough{24 + 35 + 76, 27 + BarY + 2, 8, 8}, Ground{24 + 35 + 92, 27 + BarY + 2, 8, 8};
        EXPECT_LT(HostMeanLight(Lobby, Trough) + 20, HostMeanLight(Lobby, Ground)) << BarY;
    }
}
