// The action page drawn with the sample game's actions and textures: the background, the
// three headings and the icons with their outlines, each grid in its place. The picture is
// written to the snapshots folder (action_window.png) for people to look at.
#include <filesystem>
#include <set>

#include "FrameworkTest.h"
#include "GameData.h"
#include "ZActionWnd.h"

namespace {

class FActionSnapshotTest : public FFrameworkTest {
protected:
    struct FHostlessArea {
        INT X, Y, W, H;
    };
    void TearDown() override {
        GQ5GameData.Clear();
        FFrameworkTest::TearDown();
    }
    // How many colours the area holds (one colour: nothing drawn over the background).
    size_t Colours(FHostlessArea R) const {
        std::set<DWORD> Seen;
        for (INT Y = R.Y; Y < R.Y + R.H; Y++)
            for (INT X = R.X; X < R.X + R.W; X++) {
                const FColor& C = Viewport->Pixels[Y * Viewport->SizeX + X];
                Seen.insert(((DWORD)C.R << 16) | ((DWORD)C.G << 8) | C.B);
            }
        return Seen.size();
    }
};

}  // namespace

TEST_F(FActionSnapshotTest, TheActionPageDrawsItsHeadingsAndIcons) {
    ASSERT_TRUE(GQ5GameData.Load(*(FString(appFromUTF8(GameDir().c_str(), GameDir().size())) + TEXT("/GameData"))));
    constexpr INT PageX = 40, PageY = 20;
    ZCActionWnd* Page = NewWnd<ZCActionWnd>();
    ASSERT_NE(AddTopWindow(Page, 0, PageX, PageY, 256, 335), nullptr);
    Page->ShowWindow();
    ZCActionItemListWnd* List = Page->GetListWnd();
    ASSERT_NE(List, nullptr);
    // The sample list: basic actions (no craft class, no conditional one), three gestures,
    // two in the third grid.
    EXPECT_EQ(List->GetGrid(0)->GetItemNum(), 10);
    EXPECT_EQ(List->GetGrid(1)->GetItemNum(), 3);
    EXPECT_EQ(List->GetGrid(2)->GetItemNum(), 2);

    const std::string Path = WriteSnapshot("action_window");
    ASSERT_FALSE(Path.empty());
    // Each grid's first icon is drawn at its grid's corner (one pixel in), the cell after the
    // last icon is empty background; the headings are text above the grids.
    struct FCase {
        const char* What;
        FHostlessArea Area;
        bool bDrawn;
    } Cases[] = {
        {"first basic icon", {PageX + 19, PageY + 26, 32, 32}, true},
        {"fourth gesture cell (none)", {PageX + 19 + 3 * 37 + 4, PageY + 156 + 4, 24, 24}, false},
        {"first gesture icon", {PageX + 19, PageY + 156, 32, 32}, true},
        {"third grid's first icon", {PageX + 19, PageY + 216, 32, 32}, true},
        {"basic heading", {PageX + 22, PageY + 11, 60, 12}, true},
        {"social heading", {PageX + 22, PageY + 141, 60, 12}, true},
    };
    for (const FCase& C : Cases) {
        EXPECT_EQ(Colours(C.Area) > 4, C.bDrawn) << C.What << " (" << Path << ")";
    }
}
