// velpane-host playing host/demo/crafting.scenario: a sell store set up as a package sale, a
// sale to another player's buy store, a steel bar and a brass sword crafted from the recipe
// book with the sword's ingredient tree, an exchange at the luxury shop and an order in a
// workshop. Each request reaches the simulated server as the windows composed it, and the
// windows draw where the game's layout puts them.
#include "HostRunSupport.h"

namespace {

class HostCrafting : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("crafting.scenario");
    }
};

}  // namespace

TEST_F(HostCrafting, StoresCraftingAndTheLuxuryShopReachTheServerAndDraw) {
    const FHostRun R = RunTourRow("crafting");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Line : {"Server: received NetPrivateSellStoreMode1(1, 2, 3021, 10, 40, 3034, 1, 2600)",
                             "Server: received NetPrivateBuyStoreMode0(7202, 1, 3021, 1060, 0, 0, 5, 40)", "Server: recipe 4 made",
                             "Server: recipe 1 made", "Server: received NetDialog81Answer(3, 903, 2)",
                             "Server: received NetRecipeShopMakeInfo(7203, 1)"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;

    const FHostPicture Book = Load("craft-05-book.png"), Tree = Load("craft-07-sword-tree.png"), Luxury = Load("craft-08-luxury.png");
    ASSERT_EQ(Book.Height, 768);
    // The tree, dragged to the left, shows its nodes; the luxury shop its products.
    EXPECT_GT(Changed(Book, Tree, FHostArea{75, 240, 230, 220}), 0.3);
    EXPECT_GT(Colours(Luxury, FHostArea{9, 180, 150, 40}), 16u);
}
