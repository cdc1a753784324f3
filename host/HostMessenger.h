// The host's side of the messenger: when the sample content asks for it (section Messenger of
// System/Q5.ini, HostService=True), velpane-host starts the simulated messenger service on
// 127.0.0.1, points the messenger's settings at it (ports, nexus, the service's test
// authority), and once the game starts signs in with HostAccount through its messenger client
// plugin. Each frame it plays the game window's message loop for the sockets: their
// notifications go to the console window (OnMessengerSocket). At the end it closes the
// client and stops the service.
#pragma once

#include <string>

#include "ServiceProcess.h"

class UQ5ConsoleWnd;

class FHostMessenger {
public:
    ~FHostMessenger() { Stop(); }
    // Starts the service when the settings ask for it (0 otherwise or on failure, logged).
    bool Start(const std::string& ExeDir, const std::string& SystemDir);
    // The game started: the first time, the sign-in.
    void OnGameEntered();
    // Delivers the sockets' notifications to the console window.
    void Pump(UQ5ConsoleWnd* Console);
    void Stop();

private:
    FMessengerServiceProcess Service;
    void* Plugin = nullptr;
    bool bSignInStarted = false;
    std::string Account;
};
