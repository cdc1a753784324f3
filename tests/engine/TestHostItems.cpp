// velpane-host playing host/demo/items.scenario: the inventory opens with the simulated
// server's items; the greatsword is put on by a drag onto the paper doll and taken off by a
// drag back; ten of a stack are dropped through the count dialog; the order the player gives
// the grid survives leaving and entering the game; an item is enchanted; a henna is drawn.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostRunSupport.h"

namespace {

class HostItems : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("items.scenario");
    }
};

}  // namespace

TEST_F(HostItems, TheInventoryTourReachesTheServerAndKeepsTheOrder) {
    const std::string Work = GameDir() + "/work";
    const FHostRun R = RunTourRow("items", "--keep-work --work '" + Work + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Line : {"Server: received NetItemList()", "Server: item 3040 put on", "Server: item 3040 taken off",
                             "Server: 10 of item 3021 dropped", "Server: item 3040 is now +8", "Server: henna 2 drawn"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;

    // The kept order: the gold the player dragged to the front, then the greatsword that came
    // back from the paper doll.
    std::vector<std::filesystem::path> Files;
    for (const auto& E : std::filesystem::directory_iterator(Work + "/iwo")) Files.push_back(E.path());
    ASSERT_EQ(Files.size(), 1u);
    std::ifstream In(Files[0], std::ios::binary);
    const std::vector<unsigned char> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    ASSERT_GE(Bytes.size(), 8u);
    EXPECT_EQ(Bytes[0] | Bytes[1] << 8, 57);
    EXPECT_EQ(Bytes[4] | Bytes[5] << 8, 104);

    const FHostPicture Open = Load("items-01-inventory.png"), Equipped = Load("items-02-equipped.png"),
                       Reordered = Load("items-06-reordered.png"), Kept = Load("items-07-order-kept.png"),
                       Enchant = Load("items-08-enchant.png"), Drawn = Load("items-12-henna-drawn.png");
    ASSERT_EQ(Open.Height, 768);
    // The inventory at the right page place: paper doll and grid drawn.
    const FHostArea Doll{730, 163, 240, 122}, Grid{731, 321, 230, 139}, Hennas{944, 168, 28, 82};
    EXPECT_GT(Colours(Open, Doll), 16u);
    EXPECT_GT(Colours(Open, Grid), 16u);
    // Putting the greatsword on changes the paper doll.
    EXPECT_GT(Changed(Open, Equipped, FHostArea{730, 200, 120, 48}), 0.05);
    // After leaving and entering the game the grid shows the order the player left (the
    // first cell aside: the gold was selected when the player dropped it there).
    EXPECT_EQ(Changed(Reordered, Kept, FHostArea{768, 321, 185, 139}), 0.0);
    EXPECT_EQ(Changed(Reordered, Kept, FHostArea{731, 357, 37, 103}), 0.0);
    // The enchant window lies over the inventory; the drawn symbol joins the first.
    EXPECT_GT(Changed(Kept, Enchant, Grid), 0.1);
    EXPECT_GT(Changed(Kept, Drawn, Hennas), 0.05);
}
