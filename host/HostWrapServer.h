// The word-wrap server of the Thai page tool, run beside the host with --thai-html: the
// build's velpane-wrapserver (next to velpane-host) on a free loopback port, measuring with
// the work copy's UI font. The port goes into the work copy's main configuration
// ([ThaiHtmlWordWrap] Port), where the tool reads it; the server is stopped with the host.
#pragma once

#include <sys/types.h>

#include <string>

class FHostWrapServer {
public:
    ~FHostWrapServer() { Stop(); }
    // Starts the server and waits (up to 5 s) for its port; 0 when it did not come up.
    int Start(const std::string& ExeDir, const std::string& WorkDir);
    void Stop();

private:
    pid_t Pid = -1;
};
