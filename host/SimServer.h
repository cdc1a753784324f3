// The host's built-in game server: the other end of the engine's network handler. It sees
// every request in full; answers go back to the interface as console-window game events,
// delivered on the engine's main thread at the next frame (Pump), as the engine's network
// layer does when a packet arrives.
//
// For now it logs what it receives and answers nothing: each request kind gets its answer
// here (Answer...) as the console window's game events come to exist.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "UnNetwork.h"

class UQ5ConsoleWnd;

class FHostGameServer : public FQ5NetServer {
public:
    void OnRequest(const FNetRequest& Request) override;
    // Delivers the answers queued since the last frame to the console window.
    void Pump(UQ5ConsoleWnd* Console);

    // The game has started: the world greets the player with a few lines of speech in
    // several channels, a whisper and a system message (delivered at the next frame).
    void EnterGame();

    // A scene the scenario asks for ("server NAME"): false for an unknown name.
    //   party-invite  another player (Rowan) invites the player to a party and whispers, and
    //                 a passer-by says a line in the normal channel; the answer the player
    //                 gives in the question dialog comes back as NetAnswerJoinParty, which the
    //                 server logs and, when accepted, greets in the party channel.
    bool PlayScene(const std::string& Name);

    int RequestsSeen() const { return Seen; }
    // Queues a game event for the next frame (the seam the answers use).
    void Answer(std::function<void(UQ5ConsoleWnd*)> Event) { Pending.push_back(std::move(Event)); }

private:
    std::deque<std::function<void(UQ5ConsoleWnd*)>> Pending;
    int Seen = 0;
};
