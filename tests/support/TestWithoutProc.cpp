#include "TestWithoutProc.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// The child's exit code when it could not make the namespace.
constexpr int NoNamespace = 77;

// /proc may be mounted over itself more than once.
constexpr int ProcMountsMax = 16;

std::string Failed(const char* What) { return std::string(What) + ": " + std::strerror(errno); }

// Leaves the child without /proc: "" when done, otherwise why not.
std::string UnmountProc() {
    if (unshare(CLONE_NEWNS) != 0) return Failed("no mount namespace of its own can be made");
    // Private first: an unmount in a namespace that shares its mounts would reach the machine's.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Failed("the mounts cannot be made private");
    for (int i = 0; i < ProcMountsMax && access("/proc/self", F_OK) == 0; i++)
        if (umount2("/proc", MNT_DETACH) != 0) return Failed("/proc cannot be unmounted");
    if (access("/proc/self", F_OK) == 0) return "/proc is still there after unmounting it";
    return std::string();
}

void WriteAll(int Fd, const std::string& Text) {
    for (size_t Done = 0; Done < Text.size();) {
        const ssize_t N = write(Fd, Text.data() + Done, Text.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return;
        Done += (size_t)N;
    }
}

}  // namespace

FWithoutProc RunWithoutProc(const std::function<std::string()>& Body) {
    FWithoutProc Run;
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0) {
        Run.Report = Failed("no pipe to the child");
        return Run;
    }
    // Nothing buffered before the fork is written twice.
    std::fflush(nullptr);
    const pid_t Pid = fork();
    if (Pid < 0) {
        close(Pipe[0]);
        close(Pipe[1]);
        Run.Report = Failed("no child");
        return Run;
    }
    if (Pid == 0) {
        close(Pipe[0]);
        std::string Report = UnmountProc();
        int Code = Report.empty() ? 0 : NoNamespace;
        if (Report.empty()) {
            try {
                Report = Body();
            } catch (const std::exception& E) {
                Report = std::string("the body threw: ") + E.what();
            } catch (...) {
                Report = "the body threw";
            }
        }
        WriteAll(Pipe[1], Report);
        // Neither the test program's exit handlers nor its buffers are the child's to run.
        _exit(Code);
    }
    close(Pipe[1]);
    char Buf[4096];
    for (;;) {
        const ssize_t N = read(Pipe[0], Buf, sizeof(Buf));
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Run.Report.append(Buf, (size_t)N);
    }
    close(Pipe[0]);
    int Status = 0;
    pid_t Ended;
    do Ended = waitpid(Pid, &Status, 0);
    while (Ended < 0 && errno == EINTR);
    if (WIFEXITED(Status) && WEXITSTATUS(Status) == NoNamespace) return Run;
    Run.bRan = true;
    if (WIFSIGNALED(Status)) Run.Report += "\nthe child ended on signal " + std::to_string(WTERMSIG(Status));
    else if (WEXITSTATUS(Status) != 0) Run.Report += "\nthe child ended with exit code " + std::to_string(WEXITSTATUS(Status));
    return Run;
}
