// The host's side of the messenger (HostMessenger.h).
#include "HostMessenger.h"

#include <dlfcn.h>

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
    std::string Error;
    if (!Service.Start(ExeDir + "/velpane-messenger-service", SystemDir, {}, Error)) {
        GLog->Logf(TEXT("Host: %s"), *appFromUTF8(Error));
        return false;
    }
    const int Dispatch = Service.DispatchPort, Https = Service.HttpsPort;
    const std::string CA = Service.CAFile;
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
    if (!Service.IsRunning()) return;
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
    if (Service.IsRunning()) {
        Service.Stop();
        GLog->Log(TEXT("Host: messenger service stopped"));
    }
}
