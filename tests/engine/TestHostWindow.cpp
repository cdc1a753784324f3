// velpane-host with a real window: under a virtual X server (Xvfb) the host opens its SDL
// window, and a scenario's clicks and typing go through the window's event queue, as a
// player's do: the account and password typed into the log-on box reach the server, and a
// click on the licence's Agree button brings up the warning.
#include <cstdlib>

#include "HostRunSupport.h"

namespace {

class HostWindow : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("logon.scenario");
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed (package xvfb, which ./run installs)";
    }
};

}  // namespace

TEST_F(HostWindow, TypingAndClickingThroughTheWindowLogOn) {
    WriteGameFile("window.scenario",
                  "0.3 text tester\n0.4 key VK_TAB\n0.5 text velpane\n0.7 key VK_RETURN\n"
                  "1.6 screenshot window-licence.png\n1.8 click 473 579\n2.4 screenshot window-warning.png\n2.5 quit\n");
    // The window system's libraries that SDL loads (D-Bus, the X server's drivers) keep some
    // memory to the end of the process: in a sanitizer build this run does not count leaks
    // (the headless host tests count the interface's).
    const std::string Cmd = "cd '" + GameDir() + "' && ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" " +
                            "xvfb-run -a -s '-screen 0 1280x1024x24' '" + Host +
                            "' --log host.log --content '" + Content + "' --frames 600 --scenario window.scenario 2>&1";
    FILE* P = popen(Cmd.c_str(), "r");
    ASSERT_NE(P, nullptr);
    std::string Output;
    char Buf[4096];
    size_t N;
    while ((N = fread(Buf, 1, sizeof(Buf), P)) > 0) Output.append(Buf, N);
    const int Status = pclose(P);
    const std::string Log = ReadGameFile("host.log");
    if (Log.find("no window (") != std::string::npos || Log.find(", headless,") != std::string::npos)
        GTEST_SKIP() << "the host has no window here (built without SDL2, or no display):\n" << Log;
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Output << Log;
    EXPECT_NE(Log.find(", windowed, 1024x768"), std::string::npos) << Log;
    // What was typed reached the server as a log-on (the password never in the log).
    EXPECT_NE(Log.find("Server: received NetAuthLogin(\"tester\", \"****\", 0)"), std::string::npos) << Log;
    EXPECT_NE(Log.find("Server: \"tester\" logged on"), std::string::npos) << Log;
    EXPECT_EQ(Log.find("velpane\""), std::string::npos) << Log;
    // The click on Agree replaced the licence by the warning.
    const FHostPicture Licence = Load("window-licence.png"), Warning = Load("window-warning.png");
    ASSERT_EQ(Licence.Width, 1024);
    ASSERT_EQ(Warning.Width, 1024);
    EXPECT_GT(Changed(Licence, Warning, FHostArea{245, 205, 500, 160}), 0.05);
}
