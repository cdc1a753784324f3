// The host's side of the messenger. The player signs in through the module's own messenger
// window, as in the game; the host plays what lies outside the module:
//   - the engine's messenger switches (GMsnLoginAlarm ...), loaded from Option.ini, section
//     "Msn", with the engine's defaults where a key is missing;
//   - the installed messenger program the outdated check asks about: the setting
//     InstalledVersion of section Messenger of System/Q5.ini registers a program of that
//     version in the registry stand-in (without it, none is installed);
//   - when the settings ask for it (section Messenger, HostService=True), the simulated
//     messenger service on 127.0.0.1, with the messenger's settings pointed at it (ports,
//     nexus, the service's test authority), driven by the scenario command "messenger";
//   - the game window's message loop for the sockets: their notifications go to the console
//     window (OnMessengerSocket) each frame.
// At the end the service stops.
#pragma once

#include <string>

#include "ServiceProcess.h"

class UQ5ConsoleWnd;

class FHostMessenger {
public:
    ~FHostMessenger() { Stop(); }
    // The switches and the installed program (before the console window starts).
    void ReadSettings();
    // Starts the service when the settings ask for it (false otherwise or on failure, logged).
    bool Start(const std::string& ExeDir, const std::string& SystemDir);
    // Delivers the sockets' notifications to the console window. While a connection is open a
    // frame waits a moment for the service, so a headless run sees its answers in time.
    void Pump(UQ5ConsoleWnd* Console);
    // A control command for the service (its README lists them); logged with the answer.
    void Command(const std::string& Line);
    void Stop();

private:
    FMessengerServiceProcess Service;
};
