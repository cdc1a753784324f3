// velpane-host playing host/demo/pet.scenario: the pet's window with its pages, items taken
// out of and used from its inventory and its naming; a summon; a trainer's learn, refine and
// clan pages; a fish fought to its end; zone titles, the festive seal, PC-cafe points and the
// calculator. Every request reaches the simulated server by the real path, and the windows
// draw what came back.
#include "HostRunSupport.h"

namespace {

class HostPet : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("pet.scenario");
    }
};

}  // namespace

TEST_F(HostPet, CompanionsTrainingFishingAndTheSmallWindowsThroughTheServer) {
    const FHostRun R = RunTourRow("pet");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Sent :
         {"received NetGetItemFromPet(9002, 2, 0)", "received NetPetUseItem(9001)", "received NetChangePetName(\"Fennec\")",
          "received NetAcquireSkillInfo(210, 1, 1)", "received NetEnchantSkillInfo(210, 101)", "received NetFishing()",
          "Server: the fish is landed"})
        EXPECT_NE(R.Output.find(Sent), std::string::npos) << Sent;
    const FHostPicture Detail = Load("pet-01-window.png"), Actions = Load("pet-02-actions.png"),
                       Inventory = Load("pet-03-inventory.png"), Named = Load("pet-05-named.png"),
                       List = Load("train-01-list.png"), Learn = Load("train-02-detail.png"), Refine = Load("train-03-enchant.png"),
                       Fight = Load("fish-02-fight.png"), Warning = Load("fish-03-warning.png"), Title = Load("zone-01-title.png"),
                       Seal = Load("seal-01-picture.png"), Product = Load("calc-01-product.png"),
                       Difference = Load("calc-02-difference.png"), Gone = Load("zone-03-gone.png");
    ASSERT_EQ(Detail.Height, 768);
    // The pet window's tabs change its lower page; naming takes the name button away.
    const FHostArea Page{176, 216, 248, 86}, NameButton{340, 104, 74, 22};
    EXPECT_GT(Colours(Detail, Page), 8u);
    EXPECT_GT(Changed(Detail, Actions, Page), 0.1);
    EXPECT_GT(Changed(Actions, Inventory, Page), 0.1);
    EXPECT_GT(Changed(Inventory, Named, NameButton), 0.3);
    // The trainer's list gives way to a skill's detail, and a refinement's detail differs.
    const FHostArea TrainBody{8, 160, 240, 300};
    EXPECT_GT(Changed(List, Learn, TrainBody), 0.1);
    EXPECT_GT(Changed(Learn, Refine, TrainBody), 0.05);
    // The warning flashes over the fishing gauge.
    EXPECT_GT(Changed(Fight, Warning, FHostArea{104, 326, 248, 24}), 0.3);
    // The zone title's three lines show (the third below the one-line window) and go.
    EXPECT_GT(Changed(Gone, Title, FHostArea{420, 210, 186, 22}), 0.1);
    // The seal's picture, and the calculator's display between two results.
    EXPECT_GT(Colours(Seal, FHostArea{400, 280, 220, 220}), 4u);
    EXPECT_GT(Changed(Product, Difference, FHostArea{418, 318, 188, 18}), 0.02);
    // Every key shows its face, the ones pressed (whose hover picture was looked for) too.
    const std::vector<std::vector<INT>> KeyLefts = {
        {418, 457, 496, 535, 574}, {418, 457, 496, 535, 574}, {418, 457, 496, 535, 574}, {418, 457, 535, 574}};
    for (size_t Row = 0; Row < KeyLefts.size(); Row++)
        for (INT X : KeyLefts[Row])
            EXPECT_GT(HostEdges(Product, FHostArea{X + 4, 349 + 27 * (INT)Row, 27, 15}, 60), 2) << Row << "," << X;
}
