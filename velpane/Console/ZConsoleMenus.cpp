// ZConsoleWnd: the events and requests of the in-game menus and the replay windows — the
// restart menu shown and hidden by the server, the replay logo, the log-out request.
#include "ReplayManager.h"
#include "UnNetwork.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {
ZCWnd* ConsoleMenusWnd(ZConsoleWnd* Console, INT Id) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? Root->GetWnd(Id) : nullptr;
}
}  // namespace

void ZConsoleWnd::HideRestartMenu() {
    guard(ZConsoleWnd::HideRestartMenu);
    ZCWnd* Menu = ConsoleMenusWnd(this, CWND_RestartMenu);
    if (!Menu) return;
    Menu->HideWindow();
    if (ZConsoleRestartMenu* Points = dynamic_cast<ZConsoleRestartMenu*>(Menu)) Points->InvalidateRestartPoints();
    unguard;
}

void ZConsoleWnd::ShowRestartMenu() {
    guard(ZConsoleWnd::ShowRestartMenu);
    if (ZCWnd* Menu = ConsoleMenusWnd(this, CWND_RestartMenu)) Menu->ShowWindow();
    unguard;
}

void ZConsoleWnd::ShowReplayLogo() {
    guard(ZConsoleWnd::ShowReplayLogo);
    if (ZCWnd* Logo = ConsoleMenusWnd(this, CWND_ReplayLogo)) Logo->ShowWindow();
    unguard;
}

void ZConsoleWnd::HideReplayLogo() {
    guard(ZConsoleWnd::HideReplayLogo);
    if (ZCWnd* Logo = ConsoleMenusWnd(this, CWND_ReplayLogo)) Logo->HideWindow();
    unguard;
}

INT ZConsoleWnd::RequestLogout() {
    guard(ZConsoleWnd::RequestLogout);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    const INT Result = Net ? Net->NetLogout() : 0;
    if (FQ5ReplayManager* Replay = GetReplayManager()) Replay->OnSaveStop();
    return Result;
    unguard;
}
