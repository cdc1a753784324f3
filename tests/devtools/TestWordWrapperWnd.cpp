// The word-wrap tool window as start-up makes it in Thai page mode, against the real word-wrap
// server (libthai) started on a free loopback port: the connection line, the folder run
// through a page viewer, the files it refuses, and a server whose answers cannot be taken.
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "EngineGlobals.h"
#include "Q5WordWrapperWnd.h"
#include "TestConsoleSupport.h"
#include "TestRacer.h"
#include "TestWithoutProc.h"
#include "UnConfig.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZMessageWnd.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The server as a child process on a free port; stopped (SIGTERM) when it goes.
class FWrapServerProcess {
public:
    explicit FWrapServerProcess(const std::string& Dir) {
        const std::string PortFile = Dir + "/wrapserver.port";
        std::vector<std::string> Args = {VELPANE_WRAPSERVER, "--port", "0", "--port-file", PortFile, "--char-width", "8"};
        std::vector<char*> Argv;
        for (std::string& A : Args) Argv.push_back(A.data());
        Argv.push_back(nullptr);
        if (posix_spawn(&Pid, VELPANE_WRAPSERVER, nullptr, nullptr, Argv.data(), environ) != 0) Pid = -1;
        // The server writes its port once it listens; only a server that never starts runs into
        // the deadline, however slow the machine.
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Pid > 0 && Port == 0 && std::chrono::steady_clock::now() < Deadline) {
            std::ifstream In(PortFile);
            if (!(In >> Port)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~FWrapServerProcess() {
        if (Pid <= 0) return;
        kill(Pid, SIGTERM);
        int Status = 0;
        waitpid(Pid, &Status, 0);
    }
    pid_t Pid = -1;
    INT Port = 0;
};

// A loopback listener that answers one request with the given bytes, then closes.
class FFakeWrapServer {
public:
    explicit FFakeWrapServer(std::vector<BYTE> InAnswer) : Answer(std::move(InAnswer)) {
        Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Addr{};
        Addr.sin_family = AF_INET;
        Addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t Len = sizeof(Addr);
        bind(Listener, (sockaddr*)&Addr, sizeof(Addr));
        listen(Listener, 1);
        getsockname(Listener, (sockaddr*)&Addr, &Len);
        Port = ntohs(Addr.sin_port);
        Thread = std::thread([this] {
            const int Client = accept(Listener, nullptr, nullptr);
            if (Client < 0) return;
            // A test that goes wrong must not hang here.
            timeval Wait{2, 0};
            setsockopt(Client, SOL_SOCKET, SO_RCVTIMEO, &Wait, sizeof(Wait));
            BYTE Head[8];
            if (recv(Client, Head, 8, MSG_WAITALL) == 8) {
                std::vector<BYTE> Body((size_t)(Head[4] | Head[5] << 8) * 2);
                if (!Body.empty()) recv(Client, Body.data(), Body.size(), MSG_WAITALL);
                send(Client, Answer.data(), Answer.size(), MSG_NOSIGNAL);
            }
            close(Client);
        });
    }
    ~FFakeWrapServer() {
        shutdown(Listener, SHUT_RDWR);
        close(Listener);
        Thread.join();
    }
    INT Port = 0;

private:
    int Listener = -1;
    std::vector<BYTE> Answer;
    std::thread Thread;
};

std::vector<BYTE> WrapUtf16(const std::string& Utf8) {
    const FString Text = appFromUTF8(Utf8);
    std::vector<BYTE> Out;
    for (INT i = 0; i < Text.Len(); i++) {
        Out.push_back((BYTE)(Text[i] & 0xFF));
        Out.push_back((BYTE)(Text[i] >> 8));
    }
    return Out;
}

std::string WrapFromUtf16(const std::vector<BYTE>& Bytes) {
    std::u16string S;
    for (size_t i = 0; i + 1 < Bytes.size(); i += 2) S.push_back((char16_t)(Bytes[i] | Bytes[i + 1] << 8));
    return appToUTF8(FString(S));
}

// Our own sample text: a traveller's greeting at the harbour.
const char* const WrapPageOne =
    "<html><body><font color=\"LEVEL\">ยินดีต้อนรับสู่ท่าเรือ</font>  เรือลำนี้จะออกเดินทางไปยังเกาะทางเหนือเมื่อพระอาทิตย์ตก "
    "<a action=\"bypass -h ferry\">ซื้อตั๋วเรือ</a></body></html>";
const char* const WrapPageTwo =
    "<html><body>ชาวประมงเล่าว่าในถ้ำใต้หน้าผามีสมบัติซ่อนอยู่   แต่ไม่มีใครกล้าเข้าไปเพราะกลัวผีทะเล</body></html>";

}  // namespace

class FWordWrapperTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        GQ5ThaiHtmlMode = 1;
    }
    void TearDown() override {
        GQ5ThaiHtmlMode = 0;
        FConsoleTest::TearDown();
    }
    // The tool as start-up makes it, talking to Port.
    Q5WordWrapperWnd* MakeTool(INT Port) {
        GConfig->SetInt(TEXT("ThaiHtmlWordWrap"), TEXT("Port"), Port);
        // Every wait ends when its answer comes; only a server that hangs runs into this, even on
        // a slow, loaded machine with the sanitizers on.
        GConfig->SetInt(TEXT("ThaiHtmlWordWrap"), TEXT("TimeoutMs"), 60000);
        EXPECT_EQ(Console->CreateWordWrapperWnd(), 1);
        return dynamic_cast<Q5WordWrapperWnd*>(Console->m_pWordWrapperWnd);
    }
    std::string MessageLine() {
        ZCMessageWnd* Line = dynamic_cast<ZCMessageWnd*>(Console->GetInGameConsole()->GetWnd(CWND_Message));
        return Line ? ToUtf8(Line->GetShownText()) : "";
    }
    void Generate(Q5WordWrapperWnd* Tool) { Tool->WindowProc(WM_Q5_CONTROLNOTIFY, Q5WordWrapperWnd::ID_Generate, 0); }
};

// The two sample pages through the NPC viewer and the real server: every line break the
// server chose is in the output, the text itself is kept, and the cut spans are repaired.
TEST_F(FWordWrapperTest, FolderRunBreaksPagesWithTheRealServer) {
    FWrapServerProcess Server(GameDir());
    ASSERT_GT(Server.Port, 0);
    Q5WordWrapperWnd* Tool = MakeTool(Server.Port);
    ASSERT_NE(Tool, nullptr);
    EXPECT_EQ(MessageLine(), "Connection O~~~K~~~~ to WordWrap Server!!!!!");
    ASSERT_TRUE(Tool->IsConnected());
    WriteGameBytes("INPUT_THAI_HTML/harbour.htm", WrapUtf16(WrapPageOne));
    WriteGameBytes("INPUT_THAI_HTML/cave.htm", WrapUtf16(WrapPageTwo));
    fs::create_directories(GamePath("OUTPUT_THAI_HTML"));
    appClearLogHistory();

    Generate(Tool);

    for (const char* Name : {"harbour.htm", "cave.htm"}) {
        SCOPED_TRACE(Name);
        const std::vector<BYTE> Bytes = ReadGameBytes(std::string("OUTPUT_THAI_HTML/") + Name);
        ASSERT_FALSE(Bytes.empty());
        // UTF-16LE without a byte-order mark.
        EXPECT_FALSE(Bytes[0] == 0xFF && Bytes[1] == 0xFE);
        const std::string Out = WrapFromUtf16(Bytes);
        EXPECT_NE(Out.find("<br1>"), std::string::npos) << Out;
        EXPECT_EQ(Out.find("  "), std::string::npos) << Out;
        EXPECT_EQ(CountLogLinesHolding((std::string(Name) + " parsing begin.....").c_str()), 1);
        EXPECT_EQ(CountLogLinesHolding((std::string(Name) + " parsing SUCCESS!!").c_str()), 1);
    }
    // Without the breaks and the repaired tags, each page is its input with single blanks.
    std::string Harbour = WrapFromUtf16(ReadGameBytes("OUTPUT_THAI_HTML/harbour.htm"));
    for (const char* Added : {"<br1>", "</font><font color=\"LEVEL\">", "</a><a action=\"bypass -h ferry\">"})
        for (size_t At; (At = Harbour.find(Added)) != std::string::npos;) Harbour.erase(At, strlen(Added));
    std::string Expected = WrapPageOne;
    Expected.replace(Expected.find("</font>  "), 9, "</font> ");
    EXPECT_EQ(Harbour, Expected);
    // The run leaves its last page with the scan position at its start.
    EXPECT_EQ(Tool->GetPage().ScanPos, 0);
}

// Only plain names inside the two folders are read and written: a link leading out, a folder
// entry and a link in the output folder pointing out are refused, and said so in the log.
TEST_F(FWordWrapperTest, FilesLeavingTheirFoldersAreRefused) {
    Q5WordWrapperWnd* Tool = MakeTool(1);  // no server: the pages get no breaks
    ASSERT_NE(Tool, nullptr);
    EXPECT_EQ(MessageLine(), "Connection Failed to WordWrap Server!!!!!");
    WriteGameBytes("secret.htm", WrapUtf16("outside"));
    WriteGameBytes("INPUT_THAI_HTML/plain.htm", WrapUtf16("ก  ข"));
    WriteGameBytes("INPUT_THAI_HTML/escape.htm", WrapUtf16("written out"));
    WriteGameBytes("INPUT_THAI_HTML/sub.d/inner.htm", WrapUtf16("x"));
    fs::create_symlink(GamePath("secret.htm"), GamePath("INPUT_THAI_HTML/link-out.htm"));
    fs::create_directories(GamePath("OUTPUT_THAI_HTML"));
    WriteGameBytes("victim.htm", WrapUtf16("untouched"));
    fs::create_symlink(GamePath("victim.htm"), GamePath("OUTPUT_THAI_HTML/escape.htm"));
    appClearLogHistory();

    Generate(Tool);

    EXPECT_EQ(WrapFromUtf16(ReadGameBytes("OUTPUT_THAI_HTML/plain.htm")), "ก ข");
    EXPECT_EQ(CountLogLinesHolding("plain.htm parsing SUCCESS!!"), 1);
    EXPECT_EQ(CountLogLinesHolding("link-out.htm parsing FAILED: a link leading out of its folder"), 1);
    EXPECT_FALSE(GameFileExists("OUTPUT_THAI_HTML/link-out.htm"));
    EXPECT_EQ(CountLogLinesHolding("sub.d parsing FAILED: is not a regular file"), 1);
    EXPECT_EQ(CountLogLinesHolding("escape.htm parsing FAILED: a link leading out of its folder"), 1);
    EXPECT_EQ(WrapFromUtf16(ReadGameBytes("victim.htm")), "untouched");

    const struct {
        const char* Name;
        bool bWrite;
        const char* Why;
    } Names[] = {{"..", false, "not a plain file name"},
                 {"..\\secret.htm", false, "not a plain file name"},
                 {"../secret.htm", true, "not a plain file name"},
                 {"", true, "not a plain file name"},
                 {"missing.htm", false, "not found"}};
    for (const auto& N : Names) {
        std::string Path;
        FString Why;
        EXPECT_FALSE(Q5WordWrapperWnd::ResolveInFolder(Q5WordWrapperWnd::InputFolder(), *appFromUTF8(N.Name), N.bWrite,
                                                       Path, Why))
            << N.Name;
        EXPECT_EQ(ToUtf8(Why), N.Why) << N.Name;
    }
}

// A page link swapped between a page of the input folder and a file outside it while the tool
// reads pages: the tool reads the page or refuses, and never takes in the outside file.
TEST_F(FWordWrapperTest, APageLinkSwappedWhileItIsReadNeverReadsOutside) {
    Q5WordWrapperWnd* Tool = MakeTool(1);  // no server: only the reading matters here
    ASSERT_NE(Tool, nullptr);
    WriteGameBytes("secret.htm", WrapUtf16("outside"));
    WriteGameBytes("INPUT_THAI_HTML/real.htm", WrapUtf16("inside"));
    const std::string Page = GamePath("INPUT_THAI_HTML/page.htm"), Next = GamePath("INPUT_THAI_HTML/page.next");
    fs::create_symlink(GamePath("INPUT_THAI_HTML/real.htm"), Page);
    INT Outside = 0, Inside = 0, Refused = 0;
    {
        FTestRacer Swapper([&, bOut = false]() mutable {
            std::error_code Ec;
            fs::create_symlink(bOut ? GamePath("secret.htm") : GamePath("INPUT_THAI_HTML/real.htm"), Next, Ec);
            fs::rename(Next, Page, Ec);
            bOut = !bOut;
        });
        for (INT Try = 0; Try < 4000; Try++) {
            FString Why;
            if (!Tool->LoadHtmlFile(TEXT("page.htm"), &Why)) {
                Refused++;
                continue;
            }
            const std::string Text = ToUtf8(Tool->GetPage().Text);
            Outside += Text == "outside";
            Inside += Text == "inside";
        }
    }
    EXPECT_EQ(Outside, 0);
    EXPECT_GT(Inside, 0);
    EXPECT_GT(Refused, 0);
}

// Where /proc is missing (a container, a chroot without it), pages are read as anywhere else,
// a link that stays in the input folder followed, and one that leads out still refused.
TEST_F(FWordWrapperTest, PagesAreReadWithoutProcAndStillKeepToTheirFolder) {
    Q5WordWrapperWnd* Tool = MakeTool(1);  // no server: only the reading matters here
    ASSERT_NE(Tool, nullptr);
    WriteGameBytes("secret.htm", WrapUtf16("outside"));
    WriteGameBytes("INPUT_THAI_HTML/real.htm", WrapUtf16("inside"));
    fs::create_symlink(GamePath("INPUT_THAI_HTML/real.htm"), GamePath("INPUT_THAI_HTML/alias.htm"));
    fs::create_symlink(GamePath("secret.htm"), GamePath("INPUT_THAI_HTML/link-out.htm"));
    const struct {
        const char* Name;
        const char* Read;  // the page's text, or why it was refused
    } Pages[] = {
        {"real.htm", "inside"},
        {"alias.htm", "inside"},
        {"link-out.htm", "refused: a link leading out of its folder"},
    };
    const FWithoutProc Run = RunWithoutProc([&] {
        std::string Failed;
        for (const auto& P : Pages) {
            FString Why;
            const std::string Read = Tool->LoadHtmlFile(*appFromUTF8(P.Name), &Why) ? ToUtf8(Tool->GetPage().Text)
                                                                                    : "refused: " + ToUtf8(Why);
            if (Read != P.Read) Failed += std::string(P.Name) + ": " + Read + "\n";
        }
        return Failed;
    });
    if (!Run.bRan) GTEST_SKIP() << Run.Report;
    EXPECT_EQ(Run.Report, "");
}

// A page file of up to 1 MB (512K characters) is converted; one byte pair more is refused with
// its size in the log, and nothing is written for it.
TEST_F(FWordWrapperTest, PagesPastTheirBoundAreRefused) {
    Q5WordWrapperWnd* Tool = MakeTool(1);  // no server: the pages get no breaks
    ASSERT_NE(Tool, nullptr);
    std::vector<BYTE> Page;
    for (const char* Run = "ab<a "; Page.size() < WORDWRAP_MAX_FILE_BYTES; Run = Run[1] ? Run + 1 : "ab<a ") {
        Page.push_back((BYTE)*Run);
        Page.push_back(0);
    }
    WriteGameBytes("INPUT_THAI_HTML/full.htm", Page);
    Page.push_back('x');
    Page.push_back(0);
    WriteGameBytes("INPUT_THAI_HTML/over.htm", Page);
    fs::create_directories(GamePath("OUTPUT_THAI_HTML"));
    appClearLogHistory();

    Generate(Tool);

    EXPECT_EQ(CountLogLinesHolding("full.htm parsing SUCCESS!!"), 1);
    EXPECT_EQ(ReadGameBytes("OUTPUT_THAI_HTML/full.htm").size(), (size_t)WORDWRAP_MAX_FILE_BYTES);
    EXPECT_EQ(CountLogLinesHolding("over.htm parsing FAILED: is 1048578 bytes, more than the 1048576 a content file may have"), 1);
    EXPECT_FALSE(GameFileExists("OUTPUT_THAI_HTML/over.htm"));
}

// Answers that cannot be taken close the connection with a log line; the page keeps its text.
TEST_F(FWordWrapperTest, AnswersThatDoNotFitAreRefused) {
    const struct {
        const char* Why;
        std::vector<BYTE> Answer;
        const char* LogLine;
    } Cases[] = {
        {"a count larger than a reply may be", {0xFF, 0x0F, 0, 0}, "answer refused: an answer of 4095 characters does not fit"},
        {"the server closes in the middle", {3, 0, 0, 0, 'a', 0}, "answer refused: the answer stopped before its 3 characters"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        FFakeWrapServer Fake(C.Answer);
        Q5WordWrapperWnd* Tool = MakeTool(Fake.Port);
        ASSERT_NE(Tool, nullptr);
        ASSERT_TRUE(Tool->IsConnected());
        Tool->GetPage().Text = TEXT("abc def");
        appClearLogHistory();
        Tool->WrapText(TEXT("abc def"), 100);
        EXPECT_EQ(CountLogLinesHolding(C.LogLine), 1);
        EXPECT_EQ(MessageLine(), "Disconnect!!!!");
        EXPECT_FALSE(Tool->IsConnected());
        EXPECT_EQ(ToUtf8(Tool->GetPage().Text), "abc def");
        // The next case makes its own tool.
        Console->Finalize();
        GQ5ThaiHtmlMode = 0;
        Console->Init(Engine);
        GQ5ThaiHtmlMode = 1;
    }
}
