// velpane-host playing host/demo/hotbar.scenario: the skill book fills from the server's list,
// a skill dragged from it onto the hot bar is registered and, used, sweeps its cool-down; a
// macro written in the editor is stored by the server and runs from the macro list and from
// the hot-bar slot it is dragged onto.
#include "HostRunSupport.h"

namespace {

class HostHotbar : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("hotbar.scenario");
    }
};

INT CountIn(const std::string& Text, const std::string& Part) {
    INT N = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) N++;
    return N;
}

}  // namespace

TEST_F(HostHotbar, ASkillAndAMacroGoOntoTheHotBarAndRun) {
    const FHostRun R = RunTourRow("hotbar");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Server: received NetSkillList()"), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("Server: received NetShortCutReg(2, 5, 26, 1)"), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("Server: macro 1001 (Opener) stored with 3 lines"), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("Server: received NetShortCutReg(4, 6, 1001, 1)"), std::string::npos) << R.Output;
    // The macro ran twice: its skill, then (after the skill's hit time and the delay) its line.
    EXPECT_EQ(CountIn(R.Output, "Server: received NetUseSkill(2, 0, 0)"), 2) << R.Output;
    EXPECT_EQ(CountIn(R.Output, "Server: received NetSendChat(0, \"Ready for the fight\""), 2) << R.Output;
    const FHostPicture Bar = Load("hotbar-01-bar.png"), Book = Load("hotbar-02-book.png"),
                       CoolDown = Load("hotbar-03-cooldown.png"), Ran = Load("hotbar-07-ran.png"),
                       Slot = Load("hotbar-08-slot.png");
    // The book's first rows fill with icons; the sixth slot takes the dragged skill under its
    // sweep; the seventh takes the macro's icon.
    EXPECT_GT(Changed(Bar, Book, FHostArea{758, 211, 216, 68}), 0.5);
    EXPECT_GT(Changed(Book, CoolDown, FHostArea{539, 729, 32, 32}), 0.5);
    EXPECT_GT(Changed(Ran, Slot, FHostArea{575, 729, 32, 32}), 0.3);
}
