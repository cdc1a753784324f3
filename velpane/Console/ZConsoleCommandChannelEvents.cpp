// The command channel's game events: each goes to the in-game root's command channel window.
#include "ZConsole.h"
#include "ZConsoleCommandChannel.h"
#include "ZConsoleWindow.h"

namespace {

// Looks up the in-game root's window in row CWND_CommandChannel. OutWnd receives that window even
// when the cast fails. The result is null with no root, an empty row, or a window that is not a
// command channel.
ZConsoleCommandChannel* CommandChannelEventsWnd(ZConsoleWnd* Console, ZCWnd** OutWnd = nullptr) {
    ZCConsole* Root = Console->GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(CWND_CommandChannel) : nullptr;
    if (OutWnd) *OutWnd = Wnd;
    return dynamic_cast<ZConsoleCommandChannel*>(Wnd);
}

}  // namespace

// The window is shown before the channel is marked open (1). Without the channel window the event
// is dropped.
void ZConsoleWnd::OnExOpenMPCC() {
    guard(ZConsoleWnd::OnExOpenMPCC);
    ZCWnd* Wnd = nullptr;
    if (ZConsoleCommandChannel* Channel = CommandChannelEventsWnd(this, &Wnd)) {
        Wnd->ShowWindow();
        Channel->SetChOpenStatus(1);
    }
    unguard;
}

// Hides the window and empties its contents before the channel is marked closed (0).
void ZConsoleWnd::OnExCloseMPCC() {
    guard(ZConsoleWnd::OnExCloseMPCC);
    ZCWnd* Wnd = nullptr;
    if (ZConsoleCommandChannel* Channel = CommandChannelEventsWnd(this, &Wnd)) {
        Wnd->HideWindow();
        Wnd->Clear();
        Channel->SetChOpenStatus(0);
    }
    unguard;
}

void ZConsoleWnd::OnExMultiPartyCommandChannelInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnExMultiPartyCommandChannelInfo);
    if (ZConsoleCommandChannel* Channel = CommandChannelEventsWnd(this)) {
        // Emptied first, so each info event replaces the page rather than appending to it.
        Channel->ClearCommandInfo();
        Channel->AddCommandInfo(Stack);
    }
    unguard;
}

// The stack is passed on as given.
void ZConsoleWnd::AddCommandChannelMember(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddCommandChannelMember);
    if (ZConsoleCommandChannel* Channel = CommandChannelEventsWnd(this)) Channel->AddCommandMember(Stack);
    unguard;
}

void ZConsoleWnd::OnExSetMpccRouting(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnExSetMpccRouting);
    if (ZConsoleCommandChannel* Channel = CommandChannelEventsWnd(this)) Channel->SetRoutingType(Stack);
    unguard;
}
