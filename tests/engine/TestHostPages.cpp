// velpane-host showing pages in the NPC page viewer as the tour plays them: the ferrymaster's
// page and the help page (host/demo/htmlpage.scenario), and in Thai page mode the two sample
// pages the word-wrap tool converts (thai.scenario), each with its first paragraph: no page
// gives its opening words to its title.
#include "HostRunSupport.h"

namespace {

class HostPages : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("htmlpage.scenario");
    }
    // Pixels of the area in the page's heading colour (the "LEVEL" yellow).
    static INT HeadingPixels(const FHostPicture& P, FHostArea R) {
        INT N = 0;
        for (INT Y = R.Y; Y < R.Y + R.H; Y++)
            for (INT X = R.X; X < R.X + R.W; X++) {
                const uint32_t C = P.At(X, Y);
                N += ((C >> 16) & 0xFF) > 200 && ((C >> 8) & 0xFF) > 160 && (C & 0xFF) < 120;
            }
        return N;
    }
};

}  // namespace

TEST_F(HostPages, TheNpcViewerShowsScrollsAndChangesItsPage) {
    const FHostRun R = RunTourRow("htmlpage");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_EQ(R.Output.find("not shown"), std::string::npos) << R.Output;
    const FHostPicture Npc = Load("htmlpage-01-npc.png"), Scrolled = Load("htmlpage-02-npc-scrolled.png"),
                       Help = Load("htmlpage-03-help.png");
    // The page opens with its speaker's name in the heading colour under the title bar, scrolls
    // down to its form, and the help page has a title of its own.
    const FHostArea FirstLine{6, 160, 200, 16}, Body{6, 160, 280, 360}, Title{16, 136, 200, 16};
    EXPECT_GT(HeadingPixels(Npc, FirstLine), 20);
    EXPECT_GT(Changed(Npc, Scrolled, Body), 0.05);
    EXPECT_GT(Changed(Scrolled, Help, Body), 0.05);
    EXPECT_GT(Changed(Npc, Help, Title), 0.05);
}

TEST_F(HostPages, ConvertedThaiPagesKeepTheirFirstParagraph) {
    const FHostRun R = RunTourRow("thai");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Harbour = Load("thai-harbour.png"), Cave = Load("thai-cave.png");
    // The harbour page opens with its welcome in the heading colour, the cave page with the
    // fishermen's tale in the plain light text, above its orange advice.
    const FHostArea FirstLine{6, 160, 280, 18}, FirstParagraph{6, 160, 290, 60};
    EXPECT_GT(HeadingPixels(Harbour, FirstLine), 30);
    EXPECT_GT(HostLightPixels(Cave, FirstParagraph, 150), 200);
}
