// The host's side of the messenger (HostMessenger.h).
#include "HostMessenger.h"

#include "Engine.h"
#include "EngineGlobals.h"
#include "UnConfig.h"
#include "WinRegistry.h"
#include "WinSock.h"

namespace {

// Where the registry stand-in says the messenger program is, and the program itself.
const TCHAR* const HostMessengerClassKey = TEXT("SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32");
// The same path is the registry value ReadSettings writes and the file whose version it sets.
const TCHAR* const HostMessengerProgram = TEXT("C:\\Program Files\\Messenger\\messenger.exe");
// A frame waits this long for the service while a connection is open.
constexpr int HostMessengerPollMs = 5;

// "a.b.c.d" as the two version words; false for another form.
bool ParseFileVersion(const FString& Text, DWORD& MS, DWORD& LS) {
    unsigned A = 0, B = 0, C = 0, D = 0;
    char Tail = 0;
    if (sscanf(appToUTF8(Text).c_str(), "%u.%u.%u.%u%c", &A, &B, &C, &D, &Tail) != 4) return false;
    if (A > 0xFFFF || B > 0xFFFF || C > 0xFFFF || D > 0xFFFF) return false;
    MS = (A << 16) | B;
    LS = (C << 16) | D;
    return true;
}

}  // namespace

void FHostMessenger::ReadSettings() {
    // The engine keeps its defaults for the switches Option.ini does not name.
    struct FSwitch {
        const TCHAR* Key;
        INT* Global;
    } const Switches[] = {
        {TEXT("LoginAlarm"), &GMsnLoginAlarm},   {TEXT("MessageAlarm"), &GMsnMessageAlarm},
        {TEXT("NewEMailAlarm"), &GMsnNewEMailAlarm}, {TEXT("SoundAlarm"), &GMsnSoundAlarm},
        {TEXT("DontDisturb"), &GMsnDontDisturb}, {TEXT("HideAll"), &GMsnHideAll},
    };
    for (const FSwitch& S : Switches) {
        UBOOL B = 0;
        // A switch is written only when GetBool finds its key, so a missing key keeps the engine's
        // default. Any true value is stored as 1.
        if (GConfig->GetBool(TEXT("Msn"), S.Key, B, TEXT("Option.ini"))) *S.Global = B ? 1 : 0;
    }
    FString Version;
    // A missing or empty InstalledVersion returns before the registry is touched, so no program
    // counts as installed.
    if (!GConfig->GetString(TEXT("Messenger"), TEXT("InstalledVersion"), Version) || Version.IsEmpty()) return;
    DWORD MS = 0, LS = 0;
    if (!ParseFileVersion(Version, MS, LS)) {
        GLog->Logf(TEXT("Host: InstalledVersion \"%s\" is no version (a.b.c.d): no messenger program installed"), *Version);
        return;
    }
    // The class key's default value (the empty name) points at the program, and that file is then
    // given the parsed version. Both steps are skipped when the version text is rejected.
    PlatformSetRegistryValue(HKEY_LOCAL_MACHINE, HostMessengerClassKey, TEXT(""), REG_SZ, HostMessengerProgram);
    PlatformSetFileVersion(HostMessengerProgram, MS, LS);
    GLog->Logf(TEXT("Host: messenger program %s installed"), *Version);
}

bool FHostMessenger::Start(const std::string& ExeDir, const std::string& SystemDir) {
    UBOOL bWanted = 0;
    // Returns false without logging when HostService is missing or false; only a failed start is
    // logged.
    if (!GConfig->GetBool(TEXT("Messenger"), TEXT("HostService"), bWanted) || !bWanted) return false;
    std::string Error;
    if (!Service.Start(ExeDir + "/velpane-messenger-service", SystemDir, {}, Error)) {
        GLog->Logf(TEXT("Host: %s"), *appFromUTF8(Error));
        return false;
    }
    const int Dispatch = Service.DispatchPort, Https = Service.HttpsPort;
    GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("127.0.0.1"));
    GConfig->SetInt(TEXT("Messenger"), TEXT("DispatchPort"), Dispatch);
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInNexus"), *appFromUTF8("127.0.0.1:" + std::to_string(Https) + "/rdr/pprdr.asp"));
    GConfig->SetString(TEXT("Messenger"), TEXT("TrustedCA"), *appFromUTF8(Service.CAFile));
    GLog->Logf(TEXT("Host: messenger service on 127.0.0.1 (dispatch port %d, secure sign-in port %d)"), Dispatch, Https);
    return true;
}

void FHostMessenger::Pump(UQ5ConsoleWnd* Console) {
    // Waits 5 ms only while the service runs and a socket is open; otherwise the poll does not
    // wait, so a frame without a connection is not slowed.
    PlatformPollSockets(Service.IsRunning() && PlatformGetOpenSocketCount() > 0 ? HostMessengerPollMs : 0);
    HWND Wnd;
    UINT Msg;
    WPARAM W;
    LPARAM L;
    // Drains the whole queue each frame. With a null console the messages are still taken and
    // dropped.
    while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L))
        if (Console) Console->OnMessengerSocket(Wnd, Msg, W, L);
}

void FHostMessenger::Command(const std::string& Line) {
    if (!Service.IsRunning()) {
        GLog->Logf(TEXT("Scenario: no messenger service runs for \"%s\""), *appFromUTF8(Line));
        return;
    }
    const std::string Answer = Service.Command(Line);
    GLog->Logf(TEXT("Scenario: messenger service \"%s\": %s"), *appFromUTF8(Line), *appFromUTF8(Answer));
}

void FHostMessenger::Stop() {
    // Acts only while the service runs, so the destructor's call after an explicit Stop logs
    // nothing more.
    if (Service.IsRunning()) {
        Service.Stop();
        GLog->Log(TEXT("Host: messenger service stopped"));
    }
}
