// velpane-host entering the game's UI states, played by host/demo/ingame.scenario: the
// console window's in-game root window makes the game windows whose classes the module has,
// lists the rows it skipped in one log line, and the state changes show and hide its members
// (the country logos belong to the log-on state, not to the game).
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "UnPNG.h"

namespace fs = std::filesystem;

namespace {

class HostInGame : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        std::error_code Ec;
        const fs::path Bin = fs::read_symlink("/proc/self/exe", Ec).parent_path();
        Host = (Bin / "velpane-host").string();
        Content = (Bin / ".." / "content").lexically_normal().string();
        Scenario = (Bin / ".." / "demo" / "ingame.scenario").lexically_normal().string();
        ASSERT_TRUE(fs::exists(Host)) << Host;
        ASSERT_TRUE(fs::exists(Scenario)) << "the build copies host/demo/ingame.scenario to " << Scenario;
    }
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
    // The share of pixels of the area (X, Y, W x H) that differ between two pictures.
    double Changed(const std::string& A, const std::string& B, INT X0, INT Y0, INT W, INT H) const {
        INT WA = 0, HA = 0, WB = 0, HB = 0;
        TArray<BYTE> PA, PB;
        FString Error;
        EXPECT_TRUE(appLoadPNG(*appFromUTF8(GamePath(A)), WA, HA, PA, Error)) << A;
        EXPECT_TRUE(appLoadPNG(*appFromUTF8(GamePath(B)), WB, HB, PB, Error)) << B;
        if (WA != WB || HA != HB || WA < X0 + W || HA < Y0 + H) return -1.0;
        INT Diff = 0;
        for (INT Y = Y0; Y < Y0 + H; Y++)
            for (INT X = X0; X < X0 + W; X++) {
                const INT i = (Y * WA + X) * 4;
                Diff += PA[i] != PB[i] || PA[i + 1] != PB[i + 1] || PA[i + 2] != PB[i + 2];
            }
        return (double)Diff / (W * H);
    }
    static INT Count(const std::string& Text, const std::string& Part) {
        INT N = 0;
        for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) N++;
        return N;
    }

    std::string Host, Content, Scenario;
};

}  // namespace

TEST_F(HostInGame, TheGameStatesShowTheRootWindowsMembers) {
    std::string Output;
    ASSERT_EQ(RunHost("--frames 90 --scenario '" + Scenario + "'", Output), 0) << Output;
    EXPECT_EQ(Count(Output, "game windows not made, their classes are not part of the module"), 1) << Output;
    EXPECT_EQ(Count(Output, "not built yet"), 0) << Output;
    EXPECT_EQ(Output.find("no UI state change"), std::string::npos) << Output;
    // The mini logo (232 x 120 at the top left, the black stand-in texture) shows while
    // logging on, and goes in the game; a strip of it right of the XML windows is compared.
    EXPECT_GT(Changed("ingame-01-login.png", "ingame-02-gaming.png", 210, 0, 20, 40), 0.5);
}
