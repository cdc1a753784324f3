// FHostWrapServer (see HostWrapServer.h).
#include "HostWrapServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

int FHostWrapServer::Start(const std::string& ExeDir, const std::string& WorkDir) {
    // Stopping first means a second Start replaces the running server.
    Stop();
    namespace fs = std::filesystem;
    const std::string Program = (fs::path(ExeDir) / "velpane-wrapserver").string();
    const std::string PortFile = (fs::path(WorkDir) / "wrapserver.port").string();
    std::error_code Ec;
    // Removing an old port file keeps an earlier run's port from being read as this one's.
    fs::remove(PortFile, Ec);
    std::vector<std::string> Args = {Program, "--port", "0", "--port-file", PortFile};
    const std::string Font = (fs::path(WorkDir) / "System" / "Normal.gly").string();
    if (fs::exists(Font, Ec)) {
        Args.push_back("--font");
        Args.push_back(Font);
    }
    std::vector<char*> Argv;
    // Argv points into Args' strings, so Args must outlive posix_spawn.
    for (std::string& A : Args) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    if (posix_spawn(&Pid, Program.c_str(), nullptr, nullptr, Argv.data(), environ) != 0) {
        Pid = -1;
        return 0;
    }
    int Port = 0;
    // 500 tries of 10 ms give the 5 s limit. If the child has already exited, waiting stops and 0
    // is returned.
    for (int i = 0; i < 500 && Port == 0; i++) {
        std::ifstream In(PortFile);
        if (In >> Port) break;
        Port = 0;
        int Status = 0;
        if (waitpid(Pid, &Status, WNOHANG) == Pid) {
            Pid = -1;
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On timeout the started server is stopped, so no child is left behind.
    if (Port == 0) Stop();
    return Port;
}

void FHostWrapServer::Stop() {
    if (Pid <= 0) return;
    // SIGTERM, then a blocking waitpid that reaps the child before Pid is cleared.
    kill(Pid, SIGTERM);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    Pid = -1;
}
