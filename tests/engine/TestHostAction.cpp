// velpane-host playing host/demo/action.scenario: in the game the main character window opens
// on its action page, whose grids show the sample actions' icons.
#include <cstdlib>
#include <vector>

#include "HostRunSupport.h"

namespace {

class HostAction : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("action.scenario");
    }
};

}  // namespace

// Every action has an icon of its own: the ten basic actions' icons (two rows of the first
// grid, 32 x 32 every 37 pixels from (741, 224)) are pictures, and no two are the same.
TEST_F(HostAction, EachActionShowsItsOwnIcon) {
    const FHostRun R = RunTourRow("action");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Page = Load("action-01-page.png");
    ASSERT_EQ(Page.Height, 768);
    std::vector<FHostArea> Icons;
    for (INT i = 0; i < 10; i++) Icons.push_back({741 + 37 * (i % 6) + 4, 224 + 36 * (i / 6) + 4, 24, 24});
    // An icon's picture is drawn in light strokes on its dark ground: each has some, and two
    // icons differ in where they lie, not only in a tint.
    for (size_t A = 0; A < Icons.size(); A++) {
        EXPECT_GT(HostLightPixels(Page, Icons[A], 150), 20) << A;
        for (size_t B = A + 1; B < Icons.size(); B++) {
            INT Differ = 0;
            for (INT Y = 0; Y < Icons[A].H; Y++)
                for (INT X = 0; X < Icons[A].W; X++)
                    Differ += std::abs(HostLight(Page.At(Icons[A].X + X, Icons[A].Y + Y)) -
                                       HostLight(Page.At(Icons[B].X + X, Icons[B].Y + Y))) > 90;
            EXPECT_GT(Differ, 20) << A << " " << B;
        }
    }
}
