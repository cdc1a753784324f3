// What the console window hands the messenger's socket notifications to: window messages
// 1290 (a connect ended) and 1291 (read, write, close) with the socket in the first parameter
// and the event word in the second (ZConsoleWnd::OnMessengerSocket).
//
// Every messenger client object registers itself while it lives; the console offers each
// notification to every client, oldest first, and a client takes only the sockets of its own
// connections (socket handles are never reused, so no client mistakes another's socket).
// The route does not depend on the messenger's windows being open.
#pragma once

#include <vector>

#include "Platform.h"

class ZMessengerSocketClient {
public:
    ZMessengerSocketClient();
    ZMessengerSocketClient(const ZMessengerSocketClient&) = delete;
    ZMessengerSocketClient& operator=(const ZMessengerSocketClient&) = delete;
    virtual ~ZMessengerSocketClient();

    virtual void OnConnectMessage(WPARAM SocketHandle, LPARAM Event) = 0;
    virtual void OnSocketMessage(WPARAM SocketHandle, LPARAM Event) = 0;

    // The clients alive, oldest first.
    static const std::vector<ZMessengerSocketClient*>& GetClients();
    static UBOOL IsAlive(const ZMessengerSocketClient* Client);
};
