// The host's built-in game server: the other end of the engine's network handler. It sees
// every request in full; answers go back to the interface as console-window game events,
// delivered on the engine's main thread at the next frame (Pump), as the engine's network
// layer does when a packet arrives.
//
// It answers the road from the server list into the game (the server list, server
// measurements, the server log-on with the account's characters, the game start); other
// requests are logged, and each gets its answer here (Answer...) as the console window's
// game events come to exist.
#pragma once

#include <deque>
#include <functional>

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

    // The road from the server list to the game: the list of game servers (the last used
    // one named first), the measured time of a server, the account's characters after the
    // server log-on, and the game entered after the start.
    void AnswerServerList();
    void AnswerServerMeasure(const FNetRequest& Request);
    void AnswerCharacterList();
    void AnswerGameStart();
    // A chat line the player sent: echoed in its channel under the player's name, or a
    // whisper answered by its partner (delivered at the next frame).
    void AnswerChat(int ChatType, const FString& Text, const FString& Target);

    int RequestsSeen() const { return Seen; }
    // Queues a game event for the next frame (the seam the answers use).
    void Answer(std::function<void(UQ5ConsoleWnd*)> Event) { Pending.push_back(std::move(Event)); }

private:
    std::deque<std::function<void(UQ5ConsoleWnd*)>> Pending;
    int Seen = 0;
};
