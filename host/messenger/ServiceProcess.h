// The simulated messenger service as a child process (MessengerService.cpp), for whoever
// starts it: velpane-host, the tests and the benchmarks. Its standard input takes control
// commands, its standard output answers them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class FMessengerServiceProcess {
public:
    FMessengerServiceProcess() = default;
    FMessengerServiceProcess(const FMessengerServiceProcess&) = delete;
    FMessengerServiceProcess& operator=(const FMessengerServiceProcess&) = delete;
    ~FMessengerServiceProcess() { Stop(); }

    // Starts Program with its certificates in CertDir and the extra arguments; false (with
    // Error) when it did not get ready within 20 seconds.
    bool Start(const std::string& Program, const std::string& CertDir, const std::vector<std::string>& Args, std::string& Error);
    // Asks it to quit, and ends it when it does not within two seconds.
    void Stop();
    bool IsRunning() const { return Pid > 0; }
    // A control command and its answer ("ok", "error ...", "yes", "no").
    std::string Command(const std::string& Line);
    // Every line the service received so far ("ns traveller@...> VER 1 IMP8 CVR0").
    std::vector<std::string> Transcript();

    int DispatchPort = 0, NotificationPort = 0, SwitchboardPort = 0, HttpsPort = 0;
    std::string CAFile;

private:
    bool ReadLine(std::string& Line, int TimeoutMs);
    pid_t Pid = -1;
    int ToChild = -1, FromChild = -1;
    std::string Pending;
};
