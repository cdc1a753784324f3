// velpane-host keeps the window layout between runs in one work folder, played by
// host/demo/layout-1.scenario and layout-2.scenario: the first run drags the server panel (a
// window whose place is saved) and ends; the second starts with the panel where the first
// left it. The file lands in the work copy, never in the content folder.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "HostRunSupport.h"

namespace {

class HostLayout : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("layout-1.scenario");
        Second = (Bin / ".." / "demo" / "layout-2.scenario").lexically_normal().string();
        ASSERT_TRUE(std::filesystem::exists(Second)) << Second;
    }
    static std::string ReadText(const std::string& Path) {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    std::string Second;
};

}  // namespace

TEST_F(HostLayout, TheLayoutSavedAtExitIsRestoredAtTheNextStart) {
    const std::string ContentLayout = ReadText(Content + "/System/WindowsInfo.ini");
    const std::string Work = GamePath("work");
    const FHostRun First = RunTourRow("layout-1", "--work '" + Work + "'");
    ASSERT_EQ(First.ExitCode, 0) << First.Output;
    // The drag moved the panel by (-496, -190) from its place at (796, 610).
    std::string Saved = ReadText(Work + "/System/WindowsInfo.ini");
    Saved.erase(std::remove(Saved.begin(), Saved.end(), '\r'), Saved.end());
    EXPECT_NE(Saved.find("[ServerPanelWnd]\nposX=300\nposY=420\n"), std::string::npos) << Saved;
    // Only the panel moved: every other saved window is still on the screen.
    EXPECT_EQ(Saved.find("=-"), std::string::npos) << Saved;
    EXPECT_EQ(ReadText(Content + "/System/WindowsInfo.ini"), ContentLayout) << "the content folder was written";

    // The player's options live in the same work folder and must survive the next start too.
    {
        std::ofstream Options(Work + "/System/Option.ini", std::ios::app);
        Options << "\n[LayoutTest]\nKept=1\n";
    }
    const FHostRun Next = RunHost("--work '" + Work + "' --frames 30 --scenario '" + Second + "'");
    ASSERT_EQ(Next.ExitCode, 0) << Next.Output;
    EXPECT_NE(ReadText(Work + "/System/Option.ini").find("[LayoutTest]"), std::string::npos) << "the options were replaced";
    const FHostPicture Start = Load("layout-1-start.png"), Moved = Load("layout-1-moved.png"),
                       Restarted = Load("layout-2-start.png");
    ASSERT_EQ(Start.Width, Restarted.Width);
    // The panel's title bar: gone from its first place, and at the moved place as it was at
    // the end of the first run.
    const FHostArea OldTitle{800, 612, 200, 16}, NewTitle{304, 422, 200, 16};
    // The drag moved that panel alone: the state panel beside it and the sample window at the
    // bottom left stayed.
    const FHostArea StateTitle{572, 612, 180, 16}, SampleTitle{24, 580, 180, 16};
    EXPECT_LT(Changed(Start, Moved, StateTitle), 0.05);
    EXPECT_LT(Changed(Start, Moved, SampleTitle), 0.05);
    EXPECT_GT(Changed(Start, Restarted, OldTitle), 0.5);
    EXPECT_GT(Changed(Start, Restarted, NewTitle), 0.5);
    EXPECT_LT(Changed(Moved, Restarted, NewTitle), 0.05);
}
