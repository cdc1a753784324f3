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
#include "WinInet.h"
#include "WinSock.h"
#include "WinUser.h"

// Scans every recorded line for an exact match, so "Login" does not match "Login(al)"; an empty
// sink gives false, and a line recorded twice counts the same as once.
bool FRecordingSink::Has(const std::string& Event) const {
    for (const std::string& E : Events)
        if (E == Event) return true;
    return false;
}

size_t FRecordingSink::Count(const std::string& Prefix) const {
    size_t N = 0;
    // rfind(Prefix, 0) can only match at position 0, so this counts lines that begin with Prefix:
    // "Online(" counts "Online(al NLN)" but not "Status(al NLN)", and an empty Prefix counts every
    // line.
    for (const std::string& E : Events) N += E.rfind(Prefix, 0) == 0;
    return N;
}

// Holds the cancel flags for the whole call, Then included, but times GiveUp alone, so whatever
// Then waits for is never part of the returned seconds.
double SecondsHeldBy(const std::function<void()>& GiveUp, const std::function<void()>& Then) {
    // Let go again however the give-up ends, or later requests would never see their flags.
    struct FCancelFlagsHeld {
        // The guard takes the hold on construction and gives it back in its destructor, so the
        // flags are let go even when GiveUp or Then leaves by an exception.
        FCancelFlagsHeld() { PlatformHoldInternetCancelFlags(1); }
        ~FCancelFlagsHeld() { PlatformHoldInternetCancelFlags(0); }
    } Held;
    using Clock = std::chrono::steady_clock;
    // A steady clock, so a change to the wall clock during the give-up cannot shorten or stretch
    // the measured time.
    const Clock::time_point Before = Clock::now();
    GiveUp();
    const double Seconds = std::chrono::duration<double>(Clock::now() - Before).count();
    // Then is optional; an empty function is skipped, and Then still runs while the flags are
    // held.
    if (Then) Then();
    return Seconds;
}

FGiveUpTimes GiveUpWhileTheAnswerIsHeld(FMessengerServiceProcess& Service, const FMsnPump& Pump, const std::function<void()>& Start,
                                        const std::function<void()>& GiveUp) {
    // Counts transcript lines holding Part anywhere; the counts are compared with the ones taken
    // before the sign-in, so lines left by an earlier sign-in in the same service are ignored.
    auto Count = [&Service](const std::string& Part) {
        size_t N = 0;
        for (const std::string& L : Service.Transcript()) N += L.find(Part) != std::string::npos;
        return N;
    };
    // Began is cut short before its closing text, so it matches the line about the answer's first
    // byte whatever follows it.
    const std::string Began = "https> (the answer's first byte", Left = "https> (the client left during the answer)";
    const size_t BeganBefore = Count(Began), LeftBefore = Count(Left);
    FGiveUpTimes Times;
    // From here on the login server sends the first byte of each answer and holds the rest for
    // MsnHeldAnswerMs (30000 ms).
    EXPECT_EQ(Service.Command("https-hold " + std::to_string(MsnHeldAnswerMs)), "ok");
    Start();
    // Waits, delivering socket notifications, for one more first-byte line than before, at most
    // MsnWaitMs.
    Times.bAnswerBegan = Pump([&] { return Count(Began) > BeganBefore; }, MsnWaitMs);
    EXPECT_TRUE(Times.bAnswerBegan) << "the sign-in never reached the login server's answer\n" << MsnWhereItGot(Service);
    // A sign-in the give-up starts gets its answers whole.
    EXPECT_EQ(Service.Command("https-hold off"), "ok");
    // When the answer never began, GiveUp is not run: HeldSeconds stays 0 and bLeft false.
    if (Times.bAnswerBegan) {
        Times.HeldSeconds = SecondsHeldBy(GiveUp, [&] {
            // Twenty times what a thread that saw its flag takes to end its transfer; no wait is
            // long enough for one that cannot see it.
            usleep(200 * 1000);
            // This runs inside SecondsHeldBy's hold, after the 200 ms sleep, so a leave seen here
            // came from a thread that ended without looking at its flag.
            EXPECT_EQ(Count(Left), LeftBefore) << "the sign-in's thread ended while it could not see its cancel flag: the give-up "
                                                  "was not timed against a thread that cannot end";
        });
        // The flags are let go by now; the login server's transcript is polled every 5 ms, with no
        // socket notifications delivered, until the client is seen leaving or MsnLeaveDeadlineMs
        // (10000 ms) passes. bLeft keeps the result of the last check.
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(MsnLeaveDeadlineMs);
        while (!(Times.bLeft = Count(Left) > LeftBefore) && std::chrono::steady_clock::now() < Deadline) usleep(5 * 1000);
    }
    // Drops whatever answer is still held, so no connection is left waiting out the 30 s after the
    // return.
    EXPECT_EQ(Service.Command("https-hold drop"), "ok");
    return Times;
}

// ---- FMsnTest ----------------------------------------------------------------------------------

void FMsnTest::SetUp() {
    // The base fixture is set up first; the window becomes the global game window, the one Pump
    // expects on every socket message.
    FVelpaneTest::SetUp();
    appSetLogEcho(0);
    GameWindow = PlatformCreateWindow(TEXT("Game"), 0, 0, 800, 600);
    GGameWindowHandle = GameWindow;
    GMsnSoundAlarm = 1;
    // The console must exist before any pump, since Pump hands every socket message to it.
    Console = ConstructObject<ZConsoleWnd>();
    std::string Error;
    // A failed start returns from SetUp here, before the settings are pointed at the service.
    ASSERT_TRUE(Service.Start(SystemDir(), {}, Error)) << Error;
    UseService(Service);
}

void FMsnTest::TearDown() {
    // Checked before the queue is drained and the console destroyed, so a connection a test left
    // open is reported.
    EXPECT_EQ(PlatformGetOpenSocketCount(), 0) << "every connection closes with its client";
    // Whatever a test left queued names sockets that are gone.
    while (PlatformTakeSocketMessage(nullptr, nullptr, nullptr, nullptr)) {}
    // Console may still be null if SetUp stopped before it was made.
    if (Console) Console->ConditionalDestroy();
    Console = nullptr;
    GGameWindowHandle = nullptr;
    PlatformDestroyWindow(GameWindow);
    // Turns back on the log echo that SetUp turned off.
    appSetLogEcho(1);
    FVelpaneTest::TearDown();
}

std::string MsnWhereItGot(FMessengerServiceProcess& Service) {
    constexpr size_t Last = 12;
    const std::vector<std::string> Lines = Service.Transcript();
    std::string Out = "the service's last lines:\n";
    // Starts at the twelfth line from the end, or at 0 when there are fewer: with 20 lines it
    // prints indexes 8 to 19. The comparison comes first because Lines.size() - Last would wrap
    // around below 12.
    for (size_t i = Lines.size() > Last ? Lines.size() - Last : 0; i < Lines.size(); i++) Out += "  " + Lines[i] + "\n";
    Out += "the client's last log lines:\n";
    const TArray<FString>& Log = appLogHistory();
    // The same last twelve of the client's log, with Max(0, …) keeping the start from going
    // negative on a short log.
    for (INT i = Max(0, Log.Num() - (INT)Last); i < Log.Num(); i++) Out += "  " + appToUTF8(Log(i)) + "\n";
    return Out;
}

void UseMessengerService(const FMessengerServiceProcess& S) {
    GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("127.0.0.1"));
    GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), S.DispatchPort);
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"), *appFromUTF8("127.0.0.1:" + std::to_string(S.HttpsPort) + "/rdr/pprdr.asp"));
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInSite"), TEXT("http://messenger.velpane-sample.invalid"));
    GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(S.CAFile));
    GConfig->SetString(TEXT("Messenger"), TEXT("ChallengeKeyCipher"), TEXT("Vq7mR2pL9xW4tZkcE8sN"));
}

void FMsnTest::UseService(const FMessengerService& S) { UseMessengerService(S); }

// Until is checked before the deadline, so a condition that already holds returns true even with a
// TimeoutMs of 0.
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
        // Every queued message is delivered before Until is checked again; each must be addressed
        // to GameWindow, or the expectation fails while delivery goes on.
        while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L)) {
            EXPECT_EQ(Wnd, GameWindow);
            Console->OnMessengerSocket(Wnd, Msg, W, L);
        }
    }
}

bool FMsnTest::PumpFor(FRecordingSink& Sink, const std::string& Event, int TimeoutMs) {
    // Has matches whole lines, so Event must be a full recorded line such as "RefreshTree".
    return Pump([&] { return Sink.Has(Event); }, TimeoutMs);
}

// Waits for "RefreshTree", which the sink records whenever the friend tree is refreshed; if the
// same sink recorded it before, this returns at once.
bool FMsnTest::SignIn(Msn& Client, FRecordingSink& Sink, const std::string& Who) {
    Client.Login(appFromUTF8(Who), TEXT("velpane"));
    const bool bTree = PumpFor(Sink, "RefreshTree");
    EXPECT_TRUE(bTree) << "signing in as " << Who;
    return bTree;
}

// Lines holding Part anywhere, kept in transcript order.
std::vector<std::string> FMsnTest::TranscriptHolding(const std::string& Part) {
    std::vector<std::string> Out;
    for (const std::string& L : Service.Transcript())
        if (L.find(Part) != std::string::npos) Out.push_back(L);
    return Out;
}
