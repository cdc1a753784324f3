// The messenger's socket notifications through the console window (ZConsoleMessenger.h).
#include "ZConsoleMessenger.h"

#include <algorithm>

#include "ZConsoleWindow.h"

namespace {
// Never destroyed: a program that ends with the interface up destroys the messenger's windows
// (and their clients) in the libraries' static destructors, after this file's statics.
std::vector<ZMessengerSocketClient*>& Clients() {
    static auto* List = new std::vector<ZMessengerSocketClient*>;
    return *List;
}
}  // namespace

ZMessengerSocketClient::ZMessengerSocketClient() { Clients().push_back(this); }

ZMessengerSocketClient::~ZMessengerSocketClient() {
    auto& List = Clients();
    List.erase(std::remove(List.begin(), List.end(), this), List.end());
}

const std::vector<ZMessengerSocketClient*>& ZMessengerSocketClient::GetClients() { return Clients(); }

UBOOL ZMessengerSocketClient::IsAlive(const ZMessengerSocketClient* Client) {
    const auto& List = Clients();
    return std::find(List.begin(), List.end(), Client) != List.end();
}

void ZConsoleWnd::OnMessengerSocket(HWND, UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZConsoleWnd::OnMessengerSocket);
    if (Msg != WM_Q5_SOCKET1 && Msg != WM_Q5_SOCKET2) return;
    // A handler may end a client (a sign-out that closes the messenger): each is checked
    // before it is called.
    const std::vector<ZMessengerSocketClient*> Snapshot = ZMessengerSocketClient::GetClients();
    for (ZMessengerSocketClient* Client : Snapshot) {
        if (!ZMessengerSocketClient::IsAlive(Client)) continue;
        if (Msg == WM_Q5_SOCKET1) Client->OnConnectMessage(WParam, LParam);
        else Client->OnSocketMessage(WParam, LParam);
    }
    unguard;
}
