// velpane-host playing host/demo/create.scenario: from the lobby, New character opens the
// creation screen; stepping its pickers drives the lobby scene's events, the chosen words show
// in the pickers, the class description in the panel below and the view buttons once a
// gender is chosen; Create sends the record, the server accepts the name and the lobby lists
// the new character.
#include "HostRunSupport.h"

namespace {

class HostCreate : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("create.scenario");
    }
};

}  // namespace

TEST_F(HostCreate, ANewCharacterIsMadeFromTheLobby) {
    const FHostRun R = RunTourRow("create");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    // The pickers' lobby events, in order: elf, mystic, female (the scene taken step by step).
    const char* Events[] = {"event HUMAN (0)", "event ELF (0)", "event ELF_KNIGHT (0)", "event ELF_KNIGHT_WIZARD (0)",
                            "event ELF_WIZARD_WMAN (0)", "event ELF_WMAN_WWOMAN (0)"};
    size_t At = 0;
    for (const char* Event : Events) {
        At = R.Output.find(std::string("Lobby scene: ") + Event, At);
        ASSERT_NE(At, std::string::npos) << Event << "\n" << R.Output;
    }
    // The record: elf (1), mystic of the elves (class id 25), female (1), the recommended
    // values, hair style 1, hair colour 1, face 1.
    EXPECT_NE(R.Output.find("Server: received NetCharacterCreate(\"Ysolde\", 1, 25, 1, 40, 30, 35, 20, 15, 10, 1, 1, 1,"),
              std::string::npos)
        << R.Output;
    EXPECT_NE(R.Output.find("Server: the character \"Ysolde\" is created"), std::string::npos) << R.Output;

    const FHostPicture Screen = Load("create-02-screen.png"), Race = Load("create-03-race.png");
    const FHostPicture Class = Load("create-04-class.png"), Gender = Load("create-05-gender.png");
    const FHostPicture Named = Load("create-09-name.png"), Lobby = Load("create-10-lobby.png");
    const FHostPicture List = Load("create-11-list.png");
    ASSERT_EQ(Screen.Height, 768);
    // Each picker's box shows its word once chosen (race at y 79, class 103, gender 127).
    const FHostArea RaceBox{112, 80, 40, 14}, ClassBox{112, 104, 40, 14}, GenderBox{112, 128, 40, 14};
    EXPECT_GT(Changed(Screen, Race, RaceBox), 0.05);
    EXPECT_GT(Changed(Race, Class, ClassBox), 0.05);
    EXPECT_GT(Changed(Class, Gender, GenderBox), 0.05);
    // The panel below the pickers opens with its guidance; the class description replaces it.
    const FHostArea InfoText{28, 253, 240, 16};
    EXPECT_GT(HostLightPixels(Screen, InfoText, 150), 40);
    EXPECT_GT(Changed(Race, Class, InfoText), 0.05);
    // The turn and close-up buttons (bottom centre) come with the gender.
    const FHostArea ViewButtons{424, 616, 132, 44};
    EXPECT_LT(Changed(Screen, Class, ViewButtons), 0.01);
    EXPECT_GT(Changed(Class, Gender, ViewButtons), 0.2);
    // The typed name shows in the name box.
    const FHostArea NameBox{90, 44, 128, 17};
    EXPECT_GT(Colours(Named, NameBox), 4u);
    // Back in the lobby: the creation panel is gone, and the character list's drop-down holds
    // the account's three characters and the new one, on the fourth row under the box.
    EXPECT_GT(Changed(Named, Lobby, FHostArea{24, 60, 256, 160}), 0.2);
    // The character just made is the one the lobby selects: its name in the box, where the
    // first character's stood before.
    const FHostArea SelectedName{72, 41, 110, 14};
    EXPECT_GT(Changed(Load("create-01-lobby.png"), Lobby, SelectedName), 0.05);
    const FHostArea FourthRow{72, 108, 130, 16};
    EXPECT_GT(Changed(Lobby, List, FourthRow), 0.2);
    EXPECT_GT(Colours(List, FourthRow), 4u);
    // The open drop-down hides the character's figures under it (the experience percentage
    // ends at x 185 on y 112): no white digit shows through its rows.
    EXPECT_GT(HostLightPixels(Lobby, {140, 58, 62, 64}, 200), 10);
    EXPECT_EQ(HostLightPixels(List, {140, 58, 62, 64}, 200), 0);
    // Each picker's previous and next buttons (15 x 15 at the picker's right end) show their
    // arrows: pictures, and not the same picture.
    for (INT Row = 0; Row < 6; Row++) {
        const INT Y = 27 + 52 + 24 * Row + 1, PrevX = 24 + 86 + 136 - 33, NextX = 24 + 86 + 136 - 15;
        EXPECT_GT(Colours(Screen, {PrevX + 2, Y + 2, 11, 11}), 2u) << Row;
        EXPECT_GT(HostAreasDiffer(Screen, {PrevX, Y, 15, 15}, {NextX, Y, 15, 15}), 0.04) << Row;
    }
}
