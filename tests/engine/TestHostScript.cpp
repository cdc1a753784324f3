// velpane-host with the sample UI script and no demo: the window of
// Samples/ScriptSample.xml gets its script object from the host's package Interface, and
// clicks on its button, played by host/demo/script.scenario, reach the script, which changes
// the window through natives: the text box shows the count and the list a row per click.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "UnPNG.h"

namespace fs = std::filesystem;

namespace {

struct FHostScriptPicture {
    INT Width = 0, Height = 0;
    TArray<BYTE> Pixels;  // BGRA
    uint32_t At(INT X, INT Y) const {
        const INT i = (Y * Width + X) * 4;
        return Pixels[i] | Pixels[i + 1] << 8 | Pixels[i + 2] << 16 | (uint32_t)Pixels[i + 3] << 24;
    }
};

struct FHostScriptArea {
    INT X, Y, W, H;
};

class HostScript : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        std::error_code Ec;
        const fs::path Bin = fs::read_symlink("/proc/self/exe", Ec).parent_path();
        Host = (Bin / "velpane-host").string();
        Content = (Bin / ".." / "content").lexically_normal().string();
        Scenario = (Bin / ".." / "demo" / "script.scenario").lexically_normal().string();
        ASSERT_TRUE(fs::exists(Host)) << Host;
        ASSERT_TRUE(fs::exists(Scenario)) << "the build copies host/demo/script.scenario to " << Scenario;
    }
    // Runs the host headless in the test's folder (the scenario's screenshots land there);
    // the exit code, and what it printed.
    int RunHost(const std::string& Args, std::string& Output) const {
        const std::string Cmd = "cd '" + GameDir() + "' && '" + Host + "' --headless --content '" + Content + "' " + Args +
                                " 2>&1";
        FILE* P = popen(Cmd.c_str(), "r");
        if (!P) return -1;
        char Buf[4096];
        size_t N;
        while ((N = fread(Buf, 1, sizeof(Buf), P)) > 0) Output.append(Buf, N);
        const int Status = pclose(P);
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    }
    FHostScriptPicture Load(const std::string& Name) const {
        FHostScriptPicture Pic;
        FString Error;
        EXPECT_TRUE(appLoadPNG(*appFromUTF8(GamePath(Name)), Pic.Width, Pic.Height, Pic.Pixels, Error))
            << Name << ": " << appToUTF8(Error);
        return Pic;
    }
    static double Changed(const FHostScriptPicture& A, const FHostScriptPicture& B, FHostScriptArea R) {
        INT Diff = 0;
        for (INT Y = R.Y; Y < R.Y + R.H; Y++)
            for (INT X = R.X; X < R.X + R.W; X++) Diff += A.At(X, Y) != B.At(X, Y);
        return (double)Diff / (R.W * R.H);
    }

    std::string Host, Content, Scenario;
};

}  // namespace

TEST_F(HostScript, AClickOnTheSampleButtonReachesTheScriptAndItsNatives) {
    std::string Output;
    ASSERT_EQ(RunHost("--frames 90 --scenario '" + Scenario + "'", Output), 0) << Output;
    EXPECT_NE(Output.find("Creating ScriptSampleWnd"), std::string::npos) << Output;
    EXPECT_EQ(Output.find("has no event"), std::string::npos) << Output;

    const FHostScriptPicture Start = Load("script-01-start.png"), Clicked = Load("script-02-clicked.png");
    ASSERT_EQ(Start.Width, 1024);
    ASSERT_EQ(Clicked.Height, 768);
    // The sample window sits at the bottom left (8, 576, 220 x 184): its text box shows the
    // count now and its list the rows; the windows above it are as they were.
    const FHostScriptArea SampleText{24, 637, 188, 16}, SampleList{24, 659, 160, 40}, ControlsAbove{8, 40, 420, 360};
    EXPECT_GT(Changed(Start, Clicked, SampleText), 0.05);
    EXPECT_GT(Changed(Start, Clicked, SampleList), 0.05);  // a row per click
    EXPECT_EQ(Output.find("ScriptWarning"), std::string::npos) << Output;
    EXPECT_EQ(Changed(Start, Clicked, ControlsAbove), 0.0);
}
