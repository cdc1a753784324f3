// velpane-host playing host/demo/status.scenario: in the game the simulated server gives the
// player a wolf as the target, a pet and a party of eight others with buffs, and changes their values
// over time; the player's panel is made through the class system. The panels show where the
// layout puts them, the buff buttons bring the icons beside the panels, the values move, a
// member leaving shortens the party, and a gate of the keep as the target shows its name.
#include "HostRunSupport.h"

namespace {

class HostStatus : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("status.scenario");
    }
};

}  // namespace

TEST_F(HostStatus, TheHudFollowsTheServersFight) {
    const FHostRun R = RunTourRow("status");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    // The party list names the player's companions, not the player himself.
    const size_t Listed = R.Output.find("Server: the player fights a grey wolf beside a party of eight and a pet; the party lists ");
    ASSERT_NE(Listed, std::string::npos) << R.Output;
    const std::string Party = R.Output.substr(Listed, R.Output.find('\n', Listed) - Listed);
    EXPECT_EQ(Party.find("Traveller"), std::string::npos) << Party;
    EXPECT_EQ(R.Output.find("not shown"), std::string::npos) << R.Output;
    const FHostPicture Hud = Load("status-01-hud.png"), Buffs = Load("status-02-buffs.png"),
                       Later = Load("status-03-later.png"), Left = Load("status-04-left.png");
    ASSERT_EQ(Hud.Height, 768);
    // The target panel (top centre), the player's panel at the top left with his effects
    // beside it, the pet below it (moved down from (0, 76) to (0, 84)) and eight party members
    // from (12, 152) down, 46 pixels each.
    const FHostArea Target{430, 4, 160, 36}, Player{16, 4, 150, 76}, Pet{14, 88, 150, 36};
    EXPECT_GT(HostLightPixels(Hud, {30, 6, 100, 14}, 200), 20) << "the player's name";
    EXPECT_GT(Colours(Hud, {178, 4, 58, 18}), 8u) << "the player's effects beside his panel";
    const FHostArea FirstMember{14, 156, 150, 40}, LastMember{14, 156 + 7 * 46, 150, 40};
    for (const FHostArea& A : {Target, Player, Pet, FirstMember, LastMember}) EXPECT_GT(Colours(Hud, A), 4u) << A.X << "," << A.Y;
    // The buff buttons put icons right of the party's and the pet's panels.
    const FHostArea PartyBuffs{173, 157, 60, 16}, PetBuffs{173, 89, 30, 16};
    EXPECT_GT(Changed(Hud, Buffs, PartyBuffs), 0.3);
    EXPECT_GT(Changed(Hud, Buffs, PetBuffs), 0.3);
    // Over three seconds the wolf's HP fell and the player's gauges moved.
    EXPECT_GT(Changed(Buffs, Later, FHostArea{442, 26, 150, 6}), 0.05);
    EXPECT_GT(Changed(Buffs, Later, FHostArea{16, 40, 150, 12}), 0.02);
    // A member left: the last panel's place is empty ground again.
    EXPECT_GT(Changed(Later, Left, LastMember), 0.3);
    // The player turns to the keep's gate, a static object whose record carries only a name
    // id: the panel writes the game data's name for it where the wolf's stood, and its HP
    // (two fifths) in place of the wolf's.
    EXPECT_NE(R.Output.find("Server: the player turns to the gate of Greywater Keep (name id 1201)"), std::string::npos)
        << R.Output;
    const FHostPicture Sheet = Load("status-05-sheet.png"), Gate = Load("status-06-gate.png");
    const FHostArea TargetName{440, 8, 140, 14}, TargetHP{442, 26, 150, 6};
    EXPECT_GT(HostLightPixels(Gate, TargetName, 200), 20) << "the gate's name";
    EXPECT_GT(Changed(Sheet, Gate, TargetName), 0.05) << "a name other than the wolf's";
    EXPECT_GT(Changed(Sheet, Gate, TargetHP), 0.1) << "the gate's HP";
    EXPECT_GT(Colours(Gate, TargetHP), 1u) << "the gate's HP";
}
