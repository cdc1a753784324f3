// velpane-host run as a program: a headless run leaves a screenshot that shows something,
// a scenario drives it, and bad set-ups end with a clear message and exit code 2.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "TestSupport.h"
#include "UnPNG.h"

namespace fs = std::filesystem;

namespace {

struct FRun {
    int ExitCode = -1;
    std::string Output;
};

class HostSmoke : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        std::error_code Ec;
        fs::path Bin = fs::read_symlink("/proc/self/exe", Ec).parent_path();
        Host = (Bin / "velpane-host").string();
        Content = (Bin / ".." / "content").lexically_normal().string();
        ASSERT_TRUE(fs::exists(Host)) << "velpane-host is built beside the test program: " << Host;
        ASSERT_TRUE(fs::is_directory(Content)) << "the build copies content/ to " << Content;
    }
    FRun RunHost(const std::string& Args) const {
        FRun R;
        std::string Cmd = "'" + Host + "' --headless " + Args + " 2>&1";
        FILE* P = popen(Cmd.c_str(), "r");
        if (!P) return R;
        char Buf[4096];
        size_t N;
        while ((N = fread(Buf, 1, sizeof(Buf), P)) > 0) R.Output.append(Buf, N);
        int Status = pclose(P);
        R.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        return R;
    }
    // Size and number of distinct colours of a PNG.
    void CheckPicture(const std::string& Path, INT W, INT H) const {
        INT Width = 0, Height = 0;
        TArray<BYTE> Pixels;
        FString Error;
        ASSERT_TRUE(appLoadPNG(*appFromUTF8(Path), Width, Height, Pixels, Error)) << appToUTF8(Error);
        EXPECT_EQ(Width, W);
        EXPECT_EQ(Height, H);
        std::set<uint32_t> Colours;
        for (INT i = 0; i + 3 < Pixels.Num() && Colours.size() < 16; i += 4)
            Colours.insert(Pixels[i] | Pixels[i + 1] << 8 | Pixels[i + 2] << 16 | (uint32_t)Pixels[i + 3] << 24);
        EXPECT_GT(Colours.size(), 8u) << "the picture is (nearly) one colour";
    }
    std::string Host, Content;
};

TEST_F(HostSmoke, HeadlessRunWritesAScreenshotThatShowsSomething) {
    const std::string Shot = GamePath("out/shot.png");
    FRun R = RunHost("--content '" + Content + "' --frames 5 --size 320x240 --screenshot '" + Shot + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Screenshot written to " + Shot), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("row skipped"), std::string::npos) << "the sample game data has a bad row:\n" << R.Output;
    CheckPicture(Shot, 320, 240);
}

TEST_F(HostSmoke, ScenarioDrivesInputAndTakesScreenshots) {
    WriteGameFile("scenario.txt",
                  "# a short session\n"
                  "0.0 mousemove 10 20\n"
                  "0.1 click 100 120\n"
                  "0.1 text Hello\n"
                  "0.2 key VK_RETURN\n"
                  "0.2 wheel 50 50 -120\n"
                  "0.3 screenshot " + GamePath("mid.png") + "\n"
                  "0.4 quit\n");
    FRun R = RunHost("--content '" + Content + "' --frames 1000 --fps 10 --size 200x150 --verbose --scenario '" +
                     GamePath("scenario.txt") + "' --screenshot '" + GamePath("end.png") + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    CheckPicture(GamePath("mid.png"), 200, 150);
    CheckPicture(GamePath("end.png"), 200, 150);
    // Mouse move, click (down, up), five characters, Enter (down, char, up), wheel.
    for (const char* Msg : {"message 0x0200 (0, 1310730)", "message 0x0201 (1, 7864420)", "message 0x0202 (0, 7864420)",
                            "message 0x0102 (72, 1)", "message 0x0100 (13,", "message 0x0102 (13,",
                            "message 0x0101 (13,", "message 0x020a (4287102976,"})
        EXPECT_NE(R.Output.find(Msg), std::string::npos) << Msg << "\n" << R.Output;
}

TEST_F(HostSmoke, BadSetUpsEndWithAClearMessage) {
    struct FCase {
        std::string Args;
        const char* Message;
    };
    WriteGameFile("bad.txt", "0.0 mousemove 1 2\n0.5 jump 3\n");
    WriteGameFile("notgame/readme.txt", "x");
    const FCase Cases[] = {
        {"--content '" + GamePath("missing") + "'", "not found"},
        {"--content '" + GamePath("notgame") + "'", "has no System folder"},
        {"--content '" + Content + "' --scenario '" + GamePath("bad.txt") + "'", "line 2: unknown command"},
        {"--content '" + Content + "' --scenario '" + GamePath("none.txt") + "'", "cannot be read"},
        {"--content '" + Content + "' --work '" + Content + "/System'", "overlaps the content folder"},
        {"--size 12", "--size wants"},
        {"--frames 0", "--frames wants"},
        {"--bogus", "unknown argument"},
    };
    for (const FCase& C : Cases) {
        FRun R = RunHost(C.Args);
        EXPECT_EQ(R.ExitCode, 2) << C.Args << "\n" << R.Output;
        EXPECT_NE(R.Output.find(C.Message), std::string::npos) << C.Args << "\n" << R.Output;
    }
}

}  // namespace

namespace {

// With a module that has a console window, the host creates it, starts it, ticks it, lets
// it draw after the scene, passes it the input, carries its requests to the simulated
// server with the password masked, and shuts it down.
TEST_F(HostSmoke, ConsoleWindowOfTheModuleIsDriven) {
    const std::string Module = (fs::path(Host).parent_path() / "libvelpane_test_console.so").string();
    ASSERT_TRUE(fs::exists(Module)) << Module;
    WriteGameFile("enter.txt", "0.1 key VK_RETURN\n");
    const std::string Shot = GamePath("console.png");
    FRun R = RunHost("--content '" + Content + "' --module '" + Module + "' --frames 6 --size 160x120 --scenario '" +
                     GamePath("enter.txt") + "' --screenshot '" + Shot + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const char* InOrder[] = {"TestConsole: Init 1", "TestConsole: first tick 0.033", "TestConsole: message 0x0100",
                             "Server: received NetAuthLogin(\"tester\", \"****\", 0)", "TestConsole: message 0x0002",
                             "TestConsole: Finalize"};
    size_t At = 0;
    for (const char* Line : InOrder) {
        size_t Found = R.Output.find(Line, At);
        EXPECT_NE(Found, std::string::npos) << "missing or out of order: " << Line << "\n" << R.Output;
        if (Found != std::string::npos) At = Found;
    }
    EXPECT_EQ(R.Output.find("sesame"), std::string::npos) << "the password reached a log line";
    // The console's marker is drawn over the scene.
    INT W = 0, H = 0;
    TArray<BYTE> Pixels;
    FString Error;
    ASSERT_TRUE(appLoadPNG(*appFromUTF8(Shot), W, H, Pixels, Error)) << appToUTF8(Error);
    const INT i = (30 * W + 30) * 4;
    EXPECT_EQ(Pixels[i + 2], 255);  // red
    EXPECT_EQ(Pixels[i + 1], 0);
    EXPECT_EQ(Pixels[i + 0], 0);
}

}  // namespace
