// velpane-host playing host/demo/status.scenario: in the game the simulated server gives the
// player a wolf as the target, a pet and a party of eight with buffs, and changes their values
// over time; the player's panel is made through the class system. The panels show where the
// layout puts them, the buff buttons bring the icons beside the panels, the values move, and
// a member leaving shortens the party.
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
    EXPECT_NE(R.Output.find("Server: the player fights a grey wolf beside a party of eight and a pet"), std::string::npos);
    EXPECT_EQ(R.Output.find("not shown"), std::string::npos) << R.Output;
    const FHostPicture Hud = Load("status-01-hud.png"), Buffs = Load("status-02-buffs.png"),
                       Later = Load("status-03-later.png"), Left = Load("status-04-left.png");
    ASSERT_EQ(Hud.Height, 768);
    // The target panel (top centre), the player's panel, the pet (0, 76) and eight party
    // members from (12, 152) down, 46 pixels each.
    const FHostArea Target{430, 4, 160, 36}, Player{632, 4, 150, 76}, Pet{14, 80, 150, 36};
    const FHostArea FirstMember{14, 156, 150, 40}, LastMember{14, 156 + 7 * 46, 150, 40};
    for (const FHostArea& A : {Target, Player, Pet, FirstMember, LastMember}) EXPECT_GT(Colours(Hud, A), 4u) << A.X << "," << A.Y;
    // The buff buttons put icons right of the party's and the pet's panels.
    const FHostArea PartyBuffs{173, 157, 60, 16}, PetBuffs{173, 81, 30, 16};
    EXPECT_GT(Changed(Hud, Buffs, PartyBuffs), 0.3);
    EXPECT_GT(Changed(Hud, Buffs, PetBuffs), 0.3);
    // Over three seconds the wolf's HP fell and the player's gauges moved.
    EXPECT_GT(Changed(Buffs, Later, FHostArea{442, 26, 150, 6}), 0.05);
    EXPECT_GT(Changed(Buffs, Later, FHostArea{636, 40, 150, 12}), 0.02);
    // A member left: the last panel's place is empty ground again.
    EXPECT_GT(Changed(Later, Left, LastMember), 0.3);
}
