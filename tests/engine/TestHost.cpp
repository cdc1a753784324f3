// velpane-host run as a program: a headless run leaves a screenshot that shows something,
// a scenario drives it, and bad set-ups end with a clear message and exit code 2.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>
#include <string>

#include "HostRunSupport.h"
#include "TestSupport.h"
#include "TestWithoutProc.h"
#include "UnPNG.h"

namespace fs = std::filesystem;

namespace {

struct FRun {
    int ExitCode = -1;
    std::string Output;  // standard output and error, then the log file
    std::string Errors;  // standard error alone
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
    // The log goes to the test's own file (parallel runs never share one); it is read back
    // after the run's output, so a test finds the lines wherever they went.
    FRun RunHost(const std::string& Args) const {
        FRun R;
        const std::string Log = GamePath("host.log"), Err = GamePath("host.err");
        std::remove(Log.c_str());
        std::string Cmd = "'" + Host + "' --headless --log '" + Log + "' " + Args + " 2>'" + Err + "'";
        FILE* P = popen(Cmd.c_str(), "r");
        if (!P) return R;
        char Buf[4096];
        size_t N;
        while ((N = fread(Buf, 1, sizeof(Buf), P)) > 0) R.Output.append(Buf, N);
        int Status = pclose(P);
        R.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        R.Errors = ReadGameFile("host.err");
        R.Output += R.Errors;
        R.Output += ReadGameFile("host.log");
        return R;
    }
    // A content folder "game" that starts (its ini file and an interface without windows),
    // with the file Interface/inside.txt and a link System/secret.txt out of it, to the file
    // private/secret.txt. Its path.
    std::string WriteGameWithALinkOut() {
        const std::string Game = GamePath("game");
        WriteGameFile("game/System/Q5.ini", "[Engine.EngineGlobals]\nLanguageType=1\n");
        WriteGameFile("game/Interface/inside.txt", "inside");
        fs::copy_file(fs::path(Content) / "Interface" / "Schema.xsd", Game + "/Interface/Schema.xsd");
        WriteGameFile("private/secret.txt", "secret");
        EXPECT_EQ(symlink(GamePath("private/secret.txt").c_str(), (Game + "/System/secret.txt").c_str()), 0);
        return Game;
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
    // Mouse move, click (down, up), five characters, Enter (down, char, up), wheel. Mouse
    // messages show their values; keyboard and character messages never do (they would show
    // a password as it is typed).
    for (const char* Msg : {"message 0x0200 (0, 1310730)", "message 0x0201 (1, 7864420)", "message 0x0202 (0, 7864420)",
                            "message 0x0102 (values not logged)", "message 0x0100 (values not logged)",
                            "message 0x0101 (values not logged)", "message 0x020a (4287102976,"})
        EXPECT_NE(R.Output.find(Msg), std::string::npos) << Msg << "\n" << R.Output;
    for (const char* Leak : {"message 0x0102 (72", "message 0x0102 (13", "message 0x0100 (13"})
        EXPECT_EQ(R.Output.find(Leak), std::string::npos) << Leak << "\n" << R.Output;
}

// What a scenario file may hold: a byte-order mark first; positions that fit the window
// messages' 16 bits. A position that does not is refused with its line instead of wrapping
// round onto another place.
TEST_F(HostSmoke, ScenarioPositionsMustFitTheWindowMessagesAndAMarkIsFine) {
    WriteGameFile("bom.txt", "\xEF\xBB\xBF" "0.0 mousemove -32768 32767\n0.1 quit\n");
    FRun R = RunHost("--content '" + Content + "' --frames 5 --size 64x64 --scenario '" + GamePath("bom.txt") +
                     "' --screenshot '" + GamePath("bom.png") + "'");
    EXPECT_EQ(R.ExitCode, 0) << R.Output;
    struct FCase {
        const char* Line;
        const char* Message;
    } Cases[] = {
        {"0.1 click 65536 10", "line 2: X 65536 is outside the window's 16-bit range (-32768 to 32767)"},
        {"0.1 mousemove 10 -32769", "line 2: Y -32769 is outside the window's 16-bit range (-32768 to 32767)"},
        {"0.1 down 32768 0 right", "line 2: X 32768 is outside"},
        {"0.1 wheel 1 1 40000", "line 2: DELTA 40000 is outside"},
        {"0.1 dblclick x 1", "line 2: X \"x\" is not a number"},
    };
    for (const FCase& C : Cases) {
        WriteGameFile("far.txt", std::string("# far away\n") + C.Line + "\n");
        FRun Far = RunHost("--content '" + Content + "' --scenario '" + GamePath("far.txt") + "'");
        EXPECT_EQ(Far.ExitCode, 2) << C.Line << "\n" << Far.Output;
        EXPECT_NE(Far.Output.find(C.Message), std::string::npos) << C.Line << "\n" << Far.Output;
    }
}

// A screenshot that cannot be written fails the run, whether the scenario's or the last one.
TEST_F(HostSmoke, AFailedScreenshotEndsTheRunWithExitCodeOne) {
    WriteGameFile("afile", "a file, not a folder");
    WriteGameFile("shot.txt", "0.0 screenshot " + GamePath("afile/mid.png") + "\n");
    FRun Mid = RunHost("--content '" + Content + "' --frames 3 --size 64x64 --scenario '" + GamePath("shot.txt") +
                       "' --screenshot '" + GamePath("end.png") + "'");
    EXPECT_EQ(Mid.ExitCode, 1) << Mid.Output;
    EXPECT_NE(Mid.Output.find("screenshot \"" + GamePath("afile/mid.png") +
                              "\" could not be written (its folder cannot be made: Not a directory)"),
              std::string::npos)
        << Mid.Output;
    EXPECT_TRUE(GameFileExists("end.png"));
    FRun End = RunHost("--content '" + Content + "' --frames 3 --size 64x64 --screenshot '" + GamePath("afile/end.png") + "'");
    EXPECT_EQ(End.ExitCode, 1) << End.Output;
    FRun Proc = RunHost("--content '" + Content + "' --frames 3 --size 64x64 --screenshot /proc/end.png");
    EXPECT_EQ(Proc.ExitCode, 1) << Proc.Output;
    EXPECT_NE(Proc.Output.find("screenshot \"/proc/end.png\" could not be written (No such file or directory)"), std::string::npos)
        << Proc.Output;
}

// The work copy is made from the content folder alone: links out of it are not followed,
// and what is not a file or a folder (a FIFO would block the copy) is left out.
TEST_F(HostSmoke, WorkCopyStaysInsideTheContentFolder) {
    const std::string Game = WriteGameWithALinkOut();
    WriteGameFile("private/more/deep.txt", "deep");
    ASSERT_EQ(symlink(GamePath("private").c_str(), (Game + "/Private").c_str()), 0);
    ASSERT_EQ(symlink("../Interface/inside.txt", (Game + "/System/alias.txt").c_str()), 0);
    ASSERT_EQ(symlink("..", (Game + "/System/loop").c_str()), 0);
    ASSERT_EQ(symlink("/nowhere/at/all", (Game + "/System/dangling").c_str()), 0);
    ASSERT_EQ(mkfifo((Game + "/System/pipe").c_str(), 0600), 0);
    const std::string Work = GamePath("work");
    FRun R = RunHost("--content '" + Game + "' --work '" + Work + "' --frames 2 --size 64x64 --screenshot '" +
                     GamePath("w.png") + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_EQ(ReadGameFile("work/Interface/inside.txt"), "inside");
    EXPECT_EQ(ReadGameFile("work/System/alias.txt"), "inside");  // a link inside: copied as its file
    for (const char* Left : {"work/System/secret.txt", "work/Private", "work/System/loop", "work/System/dangling",
                             "work/System/pipe"}) {
        std::error_code Ec;
        EXPECT_FALSE(fs::exists(fs::symlink_status(GamePath(Left), Ec))) << Left;
    }
    for (const char* Line : {"System/secret.txt is a link out of the content folder: not copied",
                             "/Private is a link out of the content folder: not copied",
                             "System/loop is a link to a folder that holds it: not copied",
                             "System/dangling is a link that leads nowhere: not copied",
                             "System/pipe is neither a file nor a folder: not copied",
                             "Host: 5 content entries left out of the work copy"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;
}

// Where /proc is missing (a container, a chroot without it), the host still finds its module
// beside itself, copies the content into its work folder, a link that leads out of the content
// folder still left out, and the run saves its files there (the window layout, the XML cache).
TEST_F(HostSmoke, ARunWithoutProcCopiesTheContentAndSavesItsFiles) {
    const std::string Game = WriteGameWithALinkOut();
    ASSERT_EQ(symlink("../Interface/inside.txt", (Game + "/System/alias.txt").c_str()), 0);
    const std::string Work = GamePath("work");
    const FWithoutProc Run = RunWithoutProc([&] {
        const FRun R = RunHost("--content '" + Game + "' --work '" + Work + "' --frames 2 --size 64x64 --screenshot '" +
                               GamePath("w.png") + "'");
        std::string Failed;
        auto Expect = [&](bool bHolds, const std::string& What) {
            if (!bHolds) Failed += "not so: " + What + "\n";
        };
        Expect(R.Output.find("Screenshot written to " + GamePath("w.png")) != std::string::npos, "the run comes to its end");
#if defined(__SANITIZE_ADDRESS__)
        // A sanitizer build's runtime needs /proc itself: it reads its options there, and the
        // threads it stops for its leak check as the program ends. Without /proc that check
        // fails with an error of its own once the run is over, and sets the exit code.
        Expect(R.Output.find("LeakSanitizer has encountered a fatal error") != std::string::npos || R.ExitCode == 0,
               "the run ends with exit code 0, or with the leak check that cannot be made here");
#else
        Expect(R.ExitCode == 0, "the run ends with exit code 0");
#endif
        Expect(ReadGameFile("work/Interface/inside.txt") == "inside", "a content file is copied");
        Expect(ReadGameFile("work/System/alias.txt") == "inside", "a link inside is copied as its file");
        std::error_code Ec;
        Expect(!fs::exists(fs::symlink_status(GamePath("work/System/secret.txt"), Ec)), "a link out is left out");
        Expect(R.Output.find("System/secret.txt is a link out of the content folder: not copied") != std::string::npos,
               "the link out is logged");
        for (const char* Saved : {"work/System/WindowsInfo.ini", "work/System/interface.xdat"})
            Expect(GameFileExists(Saved), std::string(Saved) + " is saved");
        if (!Failed.empty()) Failed += R.Output;
        return Failed;
    });
    if (!Run.bRan) GTEST_SKIP() << Run.Report;
    EXPECT_EQ(Run.Report, "");
}

// A reused work folder may hold links where the copy writes: at a file's place, at a folder's
// place, at a kept player file's place. The copy replaces each link and never writes through
// it: what the links lead to outside is left as it was.
TEST_F(HostSmoke, CopyIntoAReusedWorkFolderNeverWritesThroughALink) {
    const std::string Game = GamePath("game");
    WriteGameFile("game/System/Q5.ini", "[Engine.EngineGlobals]\nLanguageType=1\n");
    WriteGameFile("game/System/Option.ini", "[Game]\n");
    WriteGameFile("game/Interface/inside.txt", "inside");
    fs::copy_file(fs::path(Content) / "Interface" / "Schema.xsd", Game + "/Interface/Schema.xsd");
    WriteGameFile("outside/precious.txt", "precious");
    WriteGameFile("outside/options.txt", "mine");
    WriteGameFile("outside/folder/keep.txt", "keep");
    const std::string Work = GamePath("work");
    fs::create_directories(Work + "/System");
    ASSERT_EQ(symlink(GamePath("outside/precious.txt").c_str(), (Work + "/System/Q5.ini").c_str()), 0);
    ASSERT_EQ(symlink(GamePath("outside/options.txt").c_str(), (Work + "/System/Option.ini").c_str()), 0);
    ASSERT_EQ(symlink(GamePath("outside/folder").c_str(), (Work + "/Interface").c_str()), 0);
    FRun R = RunHost("--content '" + Game + "' --work '" + Work + "' --frames 2 --size 64x64 --screenshot '" +
                     GamePath("w.png") + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_EQ(ReadGameFile("outside/precious.txt"), "precious");
    EXPECT_EQ(ReadGameFile("outside/options.txt"), "mine");
    EXPECT_EQ(ReadGameFile("outside/folder/keep.txt"), "keep");
    EXPECT_FALSE(fs::exists(GamePath("outside/folder/inside.txt")));
    EXPECT_FALSE(fs::exists(GamePath("outside/folder/Schema.xsd")));
    // The work folder holds real copies now.
    std::error_code Ec;
    for (const char* Copy : {"work/System/Q5.ini", "work/System/Option.ini", "work/Interface/inside.txt"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(GamePath(Copy), Ec))) << Copy;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(GamePath("work/Interface"), Ec)));
    EXPECT_EQ(ReadGameFile("work/Interface/inside.txt"), "inside");
}

// The host's own temporary copy goes however the run ends: a stop signal during the frames
// (the run shuts down, then the signal takes its course) and a failed assertion alike.
TEST_F(HostSmoke, TemporaryWorkCopyGoesOnSignalsAndFailedAssertions) {
    auto WorkFolderOf = [](const std::string& Output) {
        const std::string Mark = "Host: running in ";
        const size_t At = Output.find(Mark);
        if (At == std::string::npos) return std::string();
        const size_t From = At + Mark.size();
        return Output.substr(From, Output.find(" (a copy of", From) - From);
    };
    // Stopped from outside while running frames.
    for (int Sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(Sig);
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        const pid_t Pid = fork();
        ASSERT_GE(Pid, 0);
        if (Pid == 0) {
            dup2(Pipe[1], 1);
            dup2(Pipe[1], 2);
            close(Pipe[0]);
            execl(Host.c_str(), Host.c_str(), "--headless", "--log", "-", "--content", Content.c_str(), "--frames",
                  "100000000", "--size", "64x64", (char*)nullptr);
            _exit(127);
        }
        close(Pipe[1]);
        std::string Output;
        char Buf[4096];
        ssize_t N;
        while (Output.find("Host: console window") == std::string::npos &&
               Output.find("no console window") == std::string::npos && (N = read(Pipe[0], Buf, sizeof(Buf))) > 0)
            Output.append(Buf, (size_t)N);
        const std::string Work = WorkFolderOf(Output);
        EXPECT_FALSE(Work.empty()) << Output;
        EXPECT_TRUE(fs::is_directory(Work)) << Work;
        usleep(200 * 1000);  // well into the frames
        kill(Pid, Sig);
        while ((N = read(Pipe[0], Buf, sizeof(Buf))) > 0) Output.append(Buf, (size_t)N);
        close(Pipe[0]);
        int Status = 0;
        ASSERT_EQ(waitpid(Pid, &Status, 0), Pid);
        EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Sig) << Output;
        EXPECT_FALSE(Work.empty() || fs::exists(Work)) << "left behind: " << Work << "\n" << Output;
    }
    // A failed assertion in the module aborts the run.
    const std::string Module = (fs::path(Host).parent_path() / "libvelpane_test_console.so").string();
    WriteGameFile("fail.txt", "0.1 key F12\n");
    FRun R = RunHost("--content '" + Content + "' --module '" + Module + "' --frames 10 --size 64x64 --scenario '" +
                     GamePath("fail.txt") + "'");
    EXPECT_EQ(R.ExitCode, 128 + SIGABRT) << R.Output;
    EXPECT_NE(R.Output.find("TestConsole: failing on purpose"), std::string::npos) << R.Output;
    const std::string Work = WorkFolderOf(R.Output);
    EXPECT_FALSE(Work.empty() || fs::exists(Work)) << "left behind: " << Work << "\n" << R.Output;
#if defined(__SANITIZE_ADDRESS__)
    // A fault the sanitizers report ends the run without exit handlers or a signal.
    WriteGameFile("overflow.txt", "0.1 key F11\n");
    R = RunHost("--content '" + Content + "' --module '" + Module + "' --frames 10 --size 64x64 --scenario '" +
                GamePath("overflow.txt") + "'");
    EXPECT_NE(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("signed integer overflow"), std::string::npos) << R.Output;
    const std::string Sanitized = WorkFolderOf(R.Output);
    EXPECT_FALSE(Sanitized.empty() || fs::exists(Sanitized)) << "left behind: " << Sanitized << "\n" << R.Output;
#endif
}

// Standard error carries only what the person running the host must act on; the routine
// notices (windows made, textures the content leaves out, the simulated server's traffic) go
// to the log file at their level.
TEST_F(HostSmoke, ACleanRunIsQuietAndLogsToItsFile) {
    FRun R = RunHost("--content '" + Content + "' --frames 5 --size 320x240 --screenshot '" + GamePath("q.png") + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_EQ(R.Errors, "");
    const std::string Log = ReadGameFile("host.log");
    for (const char* Line : {"Log: Host: console window started", "Warning: XMLUI - Creating ServerPanelWnd...",
                             "Warning: XMLUI - Finished creating windows with no error."})
        EXPECT_NE(Log.find(Line), std::string::npos) << Line << "\n" << Log;
    // Nothing the sample game looks for is missing, and every UI event the start raises (the
    // game's state left, the joypad's state) has a sample script that listens.
    // (A settings file the first run has not written yet takes its defaults: not a fault.)
    std::istringstream Lines(Log);
    std::string Line;
    while (std::getline(Lines, Line)) {
        if (Line.rfind("Log: Config: ", 0) == 0) continue;
        EXPECT_EQ(Line.find(" not found"), std::string::npos) << Line;
        EXPECT_EQ(Line.find("ERROR"), std::string::npos) << Line;
    }
}

// A start whose interface does not come up whole is a failed run: the windows of the XML
// definitions are missing (here the whole Interface folder), standard error says so and
// where the log is, and the exit code is 1. The log never claims windows built "with no
// error".
TEST_F(HostSmoke, AnInterfaceThatFailsToStartEndsTheRunWithExitCodeOne) {
    fs::create_directories(GamePath("game"));
    for (const char* Folder : {"System", "GameData"})
        fs::copy(fs::path(Content) / Folder, GamePath(std::string("game/") + Folder), fs::copy_options::recursive);
    FRun R = RunHost("--content '" + GamePath("game") + "' --frames 3 --size 64x64 --screenshot '" +
                     GamePath("b.png") + "'");
    EXPECT_EQ(R.ExitCode, 1) << R.Output;
    EXPECT_NE(R.Errors.find("Error: ERROR - Initializing XMLUI failed!!"), std::string::npos) << R.Errors;
    EXPECT_NE(R.Errors.find("the whole log is in " + GamePath("host.log")), std::string::npos) << R.Errors;
    const std::string Log = ReadGameFile("host.log");
    EXPECT_NE(Log.find("failed to load schema"), std::string::npos) << Log;
    EXPECT_EQ(Log.find("with no error"), std::string::npos) << Log;
}

TEST_F(HostSmoke, BadSetUpsEndWithAClearMessage) {
    struct FCase {
        std::string Args;
        const char* Message;
    };
    WriteGameFile("bad.txt", "0.0 mousemove 1 2\n0.5 jump 3\n");
    WriteGameFile("scene.txt", "0.0 uistate GamingState\n0.5 server partyinvite\n");
    WriteGameFile("state.txt", "0.0 uistate SampleState\n# a misspelt state\n0.5 uistate GammingState\n");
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
        {"--log '" + GamePath("bad.txt") + "/host.log'", "cannot be written (its folder cannot be made: Not a directory)"},
        {"--log /proc/host.log", "cannot be written (No such file or directory)"},
        {"--content '" + Content + "' --scenario '" + GamePath("scene.txt") + "'",
         "line 2: the simulated server has no scene \"partyinvite\""},
        {"--content '" + Content + "' --world wolves", "--world \"wolves\": the simulated server has no such scene"},
        {"--content '" + Content + "' --scenario '" + GamePath("state.txt") + "'", "line 3: the interface has no UI state \"GammingState\""},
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
// server with the password masked, and shuts it down the way leaving the game does.
TEST_F(HostSmoke, ConsoleWindowOfTheModuleIsDriven) {
    const std::string Module = (fs::path(Host).parent_path() / "libvelpane_test_console.so").string();
    ASSERT_TRUE(fs::exists(Module)) << Module;
    WriteGameFile("enter.txt", "0.1 key VK_RETURN\n");
    const std::string Shot = GamePath("console.png");
    FRun R = RunHost("--content '" + Content + "' --module '" + Module + "' --frames 6 --size 160x120 --scenario '" +
                     GamePath("enter.txt") + "' --screenshot '" + Shot + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const char* InOrder[] = {"TestConsole: Init 1", "TestConsole: first tick 0.033", "TestConsole: message 0x0100",
                             "Server: received NetAuthLogin(\"tester\", \"****\", 0)", "TestConsole: ExitGame",
                             "TestConsole: message 0x0002",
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

// The log-on road against the simulated server, as a person plays it: the account and
// password typed into the log-on box, the licence, Agree, the warning, OK, the server list.
// Each case changes the server's answer with a scenario command or types other values.
TEST_F(HostSmoke, LogOnRoadReachesTheServerListOrStopsWhereTheServerSays) {
    const std::string Road = (fs::path(Host).parent_path() / ".." / "demo" / "logon.scenario").lexically_normal().string();
    std::ifstream In(Road);
    ASSERT_TRUE(In) << Road;
    std::stringstream Text;
    Text << In.rdbuf();
    struct FCase {
        const char* Name;
        std::string Before;                 // scenario lines put in front of the road
        std::string Replace, By;            // a change to the road's lines
        std::vector<const char*> InOrder;   // log lines in this order
        std::vector<const char*> Absent;
    };
    const FCase Cases[] = {
        {"accepted", "", "", "",
         {"Server: received NetAuthLogin(\"tester\", \"****\", 0)", "Server: \"tester\" logged on",
          "Server: received NetRequestServerList()"},
         // The list marks the queueing server with the content's hourglass.
         {"velpane\"", "Texture symbol.sandglass not found"}},
        {"wrong password", "", "0.5 text velpane", "0.5 text guess",
         {"Server: log-on of \"tester\" refused: unknown account or wrong password"},
         {"NetRequestServerList", "logged on"}},
        {"refused by the server", "0.0 server refuse 5\n", "", "",
         {"Server: log-on refused (reason 5)"}, {"NetRequestServerList"}},
        {"blocked", "0.0 server block 16\n", "", "", {"Server: account \"tester\" is blocked (flags 0x10)"},
         {"NetRequestServerList"}},
        {"answer lost", "0.0 server drop\n", "", "", {"Server: the answer is dropped"}, {"NetRequestServerList"}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::string Scenario = Text.str();
        if (!C.Replace.empty()) {
            const size_t At = Scenario.find(C.Replace);
            ASSERT_NE(At, std::string::npos) << C.Replace;
            Scenario.replace(At, C.Replace.size(), C.By);
        }
        // Screenshots go to the test's folder.
        for (size_t At = Scenario.find("screenshot "); At != std::string::npos; At = Scenario.find("screenshot ", At + 1))
            Scenario.insert(At + 11, GameDir() + "/");
        WriteGameFile("logon.txt", C.Before + Scenario);
        FRun R = RunHost("--content '" + Content + "' --frames 120 --scenario '" + GamePath("logon.txt") + "'");
        ASSERT_EQ(R.ExitCode, 0) << R.Output;
        size_t From = 0;
        for (const char* Line : C.InOrder) {
            const size_t Found = R.Output.find(Line, From);
            EXPECT_NE(Found, std::string::npos) << "missing or out of order: " << Line << "\n" << R.Output;
            if (Found != std::string::npos) From = Found;
        }
        for (const char* Line : C.Absent) EXPECT_EQ(R.Output.find(Line), std::string::npos) << Line;
    }
    // The screens of the accepted road.
    for (const char* Shot : {"logon-01-login.png", "logon-02-licence.png", "logon-04-serverlist.png"})
        CheckPicture(GamePath(Shot), 1024, 768);
}

// The licence window (545 x 425 at (239, 172)) is larger than its back texture, which is
// drawn repeated: no line runs down the text where the repeats meet.
TEST_F(HostSmoke, TheLicenceShowsNoSeamsWhereItsBackRepeats) {
    WriteGameFile("licence.txt", "0.3 text tester\n0.4 key VK_TAB\n0.5 text velpane\n0.6 key VK_RETURN\n"
                                 "1.0 screenshot " + GamePath("licence.png") + "\n1.1 quit\n");
    FRun R = RunHost("--content '" + Content + "' --frames 40 --scenario '" + GamePath("licence.txt") + "'");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const FHostPicture Licence = LoadHostPicture(GamePath("licence.png"));
    ASSERT_EQ(Licence.Width, 1024);
    // The licence is up: its text runs across the window.
    EXPECT_GT(HostLightPixels(Licence, {245, 210, 500, 20}, 180), 100);
    for (INT X : {239 + 255, 239 + 256, 239 + 511, 239 + 512}) EXPECT_LT(HostLineRows(Licence, X, 180, 560), 20) << X;
}

}  // namespace
