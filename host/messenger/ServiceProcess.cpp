// The simulated messenger service as a child process (ServiceProcess.h).
#include "ServiceProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

// Any earlier child is stopped first; O_CLOEXEC closes the pipe ends in the child at exec, apart
// from the copies that dup2 places on descriptors 0 and 1.
bool FMessengerServiceProcess::Start(const std::string& Program, const std::string& CertDir,
                                     const std::vector<std::string>& Args, std::string& Error) {
    Stop();
    int In[2], Out[2];
    if (pipe2(In, O_CLOEXEC) != 0 || pipe2(Out, O_CLOEXEC) != 0) {
        Error = "no pipes";
        return false;
    }
    Pid = fork();
    if (Pid == 0) {
        dup2(In[0], 0);
        dup2(Out[1], 1);
        std::vector<std::string> All = {Program, "--cert-dir", CertDir};
        All.insert(All.end(), Args.begin(), Args.end());
        std::vector<char*> Argv;
        for (std::string& A : All) Argv.push_back(A.data());
        Argv.push_back(nullptr);
        execv(Argv[0], Argv.data());
        // Reached only if execv fails; the parent then reads no ready line and reports the start
        // as failed.
        _exit(127);
    }
    // The parent closes the child's ends so that a read sees end-of-file once the child exits.
    close(In[0]);
    close(Out[1]);
    ToChild = In[1];
    FromChild = Out[0];
    std::string Ready;
    // If fork failed (Pid < 0), no line is read; otherwise the child has 20 seconds to print a
    // line starting "ready ".
    if (Pid < 0 || !ReadLine(Ready, 20000) || Ready.rfind("ready ", 0) != 0) {
        Error = "the messenger service " + Program + " did not start: \"" + Ready + "\"";
        Stop();
        return false;
    }
    // The rest of the ready line is key=value words, for example "dispatch=1863 ca=/tmp/a.pem"
    // sets DispatchPort to 1863 and CAFile; unknown keys are ignored.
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

void FMessengerServiceProcess::Stop() {
    if (Pid > 0) {
        const char Quit[] = "quit\n";
        // The write result is ignored because the child may already have exited.
        if (write(ToChild, Quit, sizeof(Quit) - 1) < 0) {}
        bool bEnded = false;
        // The loop polls up to 200 times at 10 ms, about two seconds, then kills the child and
        // waits so no zombie remains.
        for (int i = 0; i < 200 && !bEnded; i++) {
            bEnded = waitpid(Pid, nullptr, WNOHANG) == Pid;
            if (!bEnded) usleep(10000);
        }
        if (!bEnded) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }
    if (ToChild >= 0) close(ToChild);
    if (FromChild >= 0) close(FromChild);
    Pid = -1;
    ToChild = FromChild = -1;
    // Clearing Pending keeps an old child's unread output from being taken as the next child's.
    Pending.clear();
}

// Buffered complete lines are returned first, without the '\n'; timeout, end-of-file or a read
// error return false and leave any partial line in Pending.
bool FMessengerServiceProcess::ReadLine(std::string& Line, int TimeoutMs) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        const size_t Lf = Pending.find('\n');
        if (Lf != std::string::npos) {
            Line = Pending.substr(0, Lf);
            Pending.erase(0, Lf + 1);
            return true;
        }
        const int Left =
            (int)std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
        if (Left <= 0 || FromChild < 0) return false;
        pollfd P{FromChild, POLLIN, 0};
        if (poll(&P, 1, Left) <= 0) return false;
        char Buf[4096];
        const ssize_t N = read(FromChild, Buf, sizeof(Buf));
        if (N <= 0) return false;
        Pending.append(Buf, (size_t)N);
    }
}

// Sends one request line and waits up to 10 seconds for one answer line; failures come back as
// text starting "error".
std::string FMessengerServiceProcess::Command(const std::string& Line) {
    const std::string Text = Line + "\n";
    if (ToChild < 0 || write(ToChild, Text.data(), Text.size()) < 0) return "error not running";
    std::string Answer;
    return ReadLine(Answer, 10000) ? Answer : std::string("error no answer");
}

std::vector<std::string> FMessengerServiceProcess::Transcript() {
    std::vector<std::string> Lines;
    const std::string Text = "transcript\n";
    if (ToChild < 0 || write(ToChild, Text.data(), Text.size()) < 0) return Lines;
    std::string Line;
    while (ReadLine(Line, 10000) && Line != "end") Lines.push_back(Line);
    return Lines;
}
