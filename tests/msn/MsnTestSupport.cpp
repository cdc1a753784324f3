// Shared pieces of the messenger tests (MsnTestSupport.h).
#include "MsnTestSupport.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

#include "EngineGlobals.h"
#include "UnConfig.h"
#include "WinSock.h"
#include "WinUser.h"

std::string Utf8(const FString& S) { return appToUTF8(S); }

bool FRecordingSink::Has(const std::string& Event) const {
    for (const std::string& E : Events)
        if (E == Event) return true;
    return false;
}

size_t FRecordingSink::Count(const std::string& Prefix) const {
    size_t N = 0;
    for (const std::string& E : Events) N += E.rfind(Prefix, 0) == 0;
    return N;
}

// ---- FMessengerService ------------------------------------------------------------------------

bool FMessengerService::Start(const std::string& CertDir, const std::vector<std::string>& Args, std::string& Error) {
    int In[2], Out[2];
    if (pipe(In) != 0 || pipe(Out) != 0) {
        Error = "no pipes";
        return false;
    }
    Pid = fork();
    if (Pid == 0) {
        dup2(In[0], 0);
        dup2(Out[1], 1);
        close(In[1]);
        close(Out[0]);
        std::vector<std::string> All = {VELPANE_MESSENGER_SERVICE, "--cert-dir", CertDir};
        All.insert(All.end(), Args.begin(), Args.end());
        std::vector<char*> Argv;
        for (std::string& A : All) Argv.push_back(A.data());
        Argv.push_back(nullptr);
        execv(Argv[0], Argv.data());
        _exit(127);
    }
    close(In[0]);
    close(Out[1]);
    ToChild = In[1];
    FromChild = Out[0];
    std::string Ready;
    if (!ReadLine(Ready, 20000) || Ready.rfind("ready ", 0) != 0) {
        Error = "the service did not start: \"" + Ready + "\"";
        return false;
    }
    std::istringstream Words(Ready.substr(6));
    std::string W;
    while (Words >> W) {
        const size_t Eq = W.find('=');
        const std::string Key = W.substr(0, Eq), Value = W.substr(Eq + 1);
        if (Key == "dispatch") DispatchPort = atoi(Value.c_str());
        else if (Key == "notification") NotificationPort = atoi(Value.c_str());
        else if (Key == "switchboard") SwitchboardPort = atoi(Value.c_str());
        else if (Key == "https") HttpsPort = atoi(Value.c_str());
        else if (Key == "ca") CAFile = Value;
    }
    return true;
}

FMessengerService::~FMessengerService() {
    if (Pid <= 0) return;
    const char Quit[] = "quit\n";
    if (write(ToChild, Quit, sizeof(Quit) - 1) < 0) {}
    close(ToChild);
    for (int i = 0; i < 200; i++) {
        if (waitpid(Pid, nullptr, WNOHANG) == Pid) {
            Pid = -1;
            break;
        }
        usleep(10000);
    }
    if (Pid > 0) {
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
    }
    close(FromChild);
}

bool FMessengerService::ReadLine(std::string& Line, int TimeoutMs) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        const size_t Lf = Pending.find('\n');
        if (Lf != std::string::npos) {
            Line = Pending.substr(0, Lf);
            Pending.erase(0, Lf + 1);
            return true;
        }
        const int Left = (int)std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
        if (Left <= 0) return false;
        pollfd P{FromChild, POLLIN, 0};
        if (poll(&P, 1, Left) <= 0) return false;
        char Buf[4096];
        const ssize_t N = read(FromChild, Buf, sizeof(Buf));
        if (N <= 0) return false;
        Pending.append(Buf, (size_t)N);
    }
}

std::string FMessengerService::Command(const std::string& Line) {
    const std::string Text = Line + "\n";
    if (write(ToChild, Text.data(), Text.size()) < 0) return "error write";
    std::string Answer;
    return ReadLine(Answer, 10000) ? Answer : std::string("error no answer");
}

std::vector<std::string> FMessengerService::Transcript() {
    std::vector<std::string> Lines;
    const std::string Text = "transcript\n";
    if (write(ToChild, Text.data(), Text.size()) < 0) return Lines;
    std::string Line;
    while (ReadLine(Line, 10000) && Line != "end") Lines.push_back(Line);
    return Lines;
}

// ---- FMsnTest ----------------------------------------------------------------------------------

void FMsnTest::SetUp() {
    FVelpaneTest::SetUp();
    appSetLogEcho(0);
    GameWindow = PlatformCreateWindow(TEXT("Game"), 0, 0, 800, 600);
    GGameWindowHandle = GameWindow;
    GMsnSoundAlarm = 1;
    Console = ConstructObject<ZConsoleWnd>();
    std::string Error;
    ASSERT_TRUE(Service.Start(SystemDir(), {}, Error)) << Error;
    UseService(Service);
}

void FMsnTest::TearDown() {
    EXPECT_EQ(PlatformGetOpenSocketCount(), 0) << "every connection closes with its client";
    // Whatever a test left queued names sockets that are gone.
    while (PlatformTakeSocketMessage(nullptr, nullptr, nullptr, nullptr)) {}
    if (Console) Console->ConditionalDestroy();
    Console = nullptr;
    GGameWindowHandle = nullptr;
    PlatformDestroyWindow(GameWindow);
    appSetLogEcho(1);
    FVelpaneTest::TearDown();
}

void FMsnTest::UseService(const FMessengerService& S) {
    GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("127.0.0.1"));
    GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), S.DispatchPort);
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"), *appFromUTF8("127.0.0.1:" + std::to_string(S.HttpsPort) + "/rdr/pprdr.asp"));
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInSite"), TEXT("http://messenger.velpane-sample.invalid"));
    GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(S.CAFile));
    GConfig->SetString(TEXT("Messenger"), TEXT("ChallengeKeyCipher"), TEXT("Vq7mR2pL9xW4tZkcE8sN"));
}

bool FMsnTest::Pump(const std::function<bool()>& Until, int TimeoutMs) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        if (Until()) return true;
        if (std::chrono::steady_clock::now() >= Deadline) return false;
        PlatformPollSockets(5);
        HWND Wnd;
        UINT Msg;
        WPARAM W;
        LPARAM L;
        while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L)) {
            EXPECT_EQ(Wnd, GameWindow);
            Console->OnMessengerSocket(Wnd, Msg, W, L);
        }
    }
}

bool FMsnTest::PumpFor(FRecordingSink& Sink, const std::string& Event, int TimeoutMs) {
    return Pump([&] { return Sink.Has(Event); }, TimeoutMs);
}

bool FMsnTest::SignIn(Msn& Client, FRecordingSink& Sink, const std::string& Who) {
    Client.Login(appFromUTF8(Who), TEXT("velpane"));
    const bool bTree = PumpFor(Sink, "RefreshTree", 10000);
    EXPECT_TRUE(bTree) << "signing in as " << Who;
    return bTree;
}

std::vector<std::string> FMsnTest::TranscriptHolding(const std::string& Part) {
    std::vector<std::string> Out;
    for (const std::string& L : Service.Transcript())
        if (L.find(Part) != std::string::npos) Out.push_back(L);
    return Out;
}
