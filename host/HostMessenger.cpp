// The host's side of the messenger (HostMessenger.h).
#include "HostMessenger.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "Engine.h"
#include "UnConfig.h"
#include "WinSock.h"

namespace {
// The sample accounts of the simulated service all have this password (host/messenger/README.md).
const char* const HostSampleMessengerPassword = "velpane";
}  // namespace

bool FHostMessenger::Start(const std::string& ExeDir, const std::string& SystemDir) {
    UBOOL bWanted = 0;
    if (!GConfig->GetBool(TEXT("Messenger"), TEXT("HostService"), bWanted) || !bWanted) return false;
    FString AccountSetting;
    GConfig->GetString(TEXT("Messenger"), TEXT("HostAccount"), AccountSetting);
    Account = appToUTF8(AccountSetting);
    const std::string Program = ExeDir + "/velpane-messenger-service";
    int In[2], Out[2];
    if (pipe(In) != 0 || pipe(Out) != 0) return false;
    ServicePid = fork();
    if (ServicePid == 0) {
        dup2(In[0], 0);
        dup2(Out[1], 1);
        close(In[1]);
        close(Out[0]);
        execl(Program.c_str(), Program.c_str(), "--cert-dir", SystemDir.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(In[0]);
    close(Out[1]);
    ToService = In[1];
    FromService = Out[0];
    std::string Ready;
    pollfd P{FromService, POLLIN, 0};
    while (Ready.find('\n') == std::string::npos && poll(&P, 1, 10000) > 0) {
        char Buf[512];
        const ssize_t N = read(FromService, Buf, sizeof(Buf));
        if (N <= 0) break;
        Ready.append(Buf, (size_t)N);
    }
    if (Ready.rfind("ready ", 0) != 0) {
        GLog->Logf(TEXT("Host: the messenger service %s did not start"), *appFromUTF8(Program));
        Stop();
        return false;
    }
    int Dispatch = 0, Https = 0;
    std::string CA;
    std::istringstream Words(Ready.substr(6, Ready.find('\n') - 6));
    std::string W;
    while (Words >> W) {
        const std::string Key = W.substr(0, W.find('=')), Value = W.substr(W.find('=') + 1);
        if (Key == "dispatch") Dispatch = atoi(Value.c_str());
        else if (Key == "https") Https = atoi(Value.c_str());
        else if (Key == "ca") CA = Value;
    }
    GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("127.0.0.1"));
    GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), Dispatch);
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"),
                       *appFromUTF8("127.0.0.1:" + std::to_string(Https) + "/rdr/pprdr.asp"));
    GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(CA));
    GLog->Logf(TEXT("Host: messenger service on 127.0.0.1 (dispatch port %d, secure sign-in port %d)"), Dispatch, Https);
    const std::string PluginPath = ExeDir + "/libvelpane-messenger-client.so";
    Plugin = dlopen(PluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Plugin) GLog->Logf(TEXT("Host: the messenger client %s did not load"), *appFromUTF8(PluginPath));
    return true;
}

void FHostMessenger::OnGameEntered() {
    if (bSignInStarted || !Plugin || Account.empty()) return;
    typedef int (*FSignIn)(const char*, const char*);
    FSignIn SignIn = (FSignIn)dlsym(Plugin, "VelpaneMessengerSignIn");
    if (!SignIn) return;
    bSignInStarted = true;
    SignIn(Account.c_str(), HostSampleMessengerPassword);
}

void FHostMessenger::Pump(UQ5ConsoleWnd* Console) {
    if (ServicePid <= 0) return;
    // While signing in, a frame waits a moment for the service's answers, so a short
    // headless run still sees the sign-in through.
    typedef int (*FIsSignedIn)();
    FIsSignedIn IsSignedIn = Plugin ? (FIsSignedIn)dlsym(Plugin, "VelpaneMessengerIsSignedIn") : nullptr;
    const bool bBusy = bSignInStarted && IsSignedIn && !IsSignedIn();
    PlatformPollSockets(bBusy ? 5 : 0);
    HWND Wnd;
    UINT Msg;
    WPARAM W;
    LPARAM L;
    while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L))
        if (Console) Console->OnMessengerSocket(Wnd, Msg, W, L);
}

void FHostMessenger::Stop() {
    if (Plugin) {
        typedef void (*FStop)();
        if (FStop StopClient = (FStop)dlsym(Plugin, "VelpaneMessengerStop")) StopClient();
        // Stays loaded, as the module does.
        Plugin = nullptr;
    }
    if (ServicePid > 0) {
        const char Quit[] = "quit\n";
        if (write(ToService, Quit, sizeof(Quit) - 1) < 0) {}
        bool bEnded = false;
        for (int i = 0; i < 100 && !bEnded; i++) {
            bEnded = waitpid(ServicePid, nullptr, WNOHANG) == ServicePid;
            if (!bEnded) usleep(10000);
        }
        if (!bEnded) {
            kill(ServicePid, SIGKILL);
            waitpid(ServicePid, nullptr, 0);
        }
        GLog->Log(TEXT("Host: messenger service stopped"));
    }
    if (ToService >= 0) close(ToService);
    if (FromService >= 0) close(FromService);
    ServicePid = -1;
    ToService = FromService = -1;
}
