// The messenger windows' fixture: a console with its in-game root (the messenger frame of row
// CWND_Messenger with its messenger page and friend page), the game's texts and UI font, a
// recording network handler and the player's character, the installed messenger program (a
// recent one unless a test says otherwise), and the simulated messenger service, whose
// socket notifications the pump delivers through the console window as the engine does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MessengerWnd.h"
#include "MsnTestSupport.h"
#include "MsnWnd.h"
#include "Q5FriendWnd.h"
#include "TestConsoleSupport.h"
#include "ZTree.h"

class ChatWnd;
class ZCListBox;

class FMsnWndTest : public FConsoleGameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // Delivers the service's socket notifications until Until() holds or the time is up.
    bool Pump(const std::function<bool()>& Until, int TimeoutMs = MsnWaitMs);
    // Pumps a little while for what may still come (nothing is awaited).
    void Settle(int Ms = 150);
    // Signs in from the sign-in panel with the account (password "velpane"); the tree filled.
    bool SignIn(const char* Who);
    // The lines the service received holding Part.
    std::vector<std::string> Received(const std::string& Part);
    // Waits until the service has received a line holding Part.
    bool AwaitReceived(const std::string& Part, int TimeoutMs = MsnWaitMs);
    // Runs the console's timers over Seconds of game time, in steps of a tenth.
    void RunTime(float Seconds);
    // The text of the message dialog when it shows, "" otherwise.
    std::string ShownMessage() const;

    // The tree as "Group (n/m)[+-]: name,name | ..." (open groups only list their contacts).
    std::string TreeText() const;
    // Chooses the contact's item in the tree, as a click does; the item.
    ZCTVItem* SelectContact(const char* Who);
    // The conversation window filed under the contact's account.
    ChatWnd* ChatOf(const char* Who) const;
    // A list's rows joined by "|".
    static std::string Rows(ZCListBox* List);
    // The in-game root's windows, front to back; with Only, those of them alone (the windows
    // made since left out).
    std::vector<ZCWnd*> RootOrder(const std::vector<ZCWnd*>* Only = nullptr) const;
    // Whether a window made since Before stands where a new window is put: behind every one of
    // them but those always at the back.
    bool StandsBehind(ZCWnd* Made, const std::vector<ZCWnd*>& Before) const;

    // Installs a messenger program of that version ("" none) as the registry stand-in shows it.
    static void InstallMessenger(const TCHAR* Version);

    // Set before SetUp: the simulated service started (the game friends need none) and the
    // built textures in the game folder (a draw of a missing texture is no call at all).
    bool bStartService = true;
    bool bUseBuiltTextures = false;

    FMessengerService Service;
    HWND GameWindow = nullptr;
    MessengerWnd* Frame = nullptr;
    MsnWnd* Panel = nullptr;
    Q5FriendWnd* Friends = nullptr;
};
