// The host's built-in game server: the other end of the engine's network handler. It sees
// every request in full; answers go back to the interface as console-window game events,
// delivered on the engine's main thread at the next frame (Pump), as the engine's network
// layer does when a packet arrives.
//
// It plays the log-on road into the game and echoes chat; other requests are logged, and
// each gets its answer as the console window's game events come to exist, in the files of
// the server's game areas (HOST_SERVER_ANSWER and HOST_SERVER_SCENE below).
// The log-on road:
//   NetAuthLogin        the account file (..\SimServer\Accounts.tsv) decides: unknown account
//                       or wrong password -> RefuseLogOn(1); blocked -> BlockedAccount(flags);
//                       else ReceiveNotice (flags: the warning follows the licence; every
//                       server in the mask)
//   NetRequestServerList  ReceiveServerList (server 2 named as the last used), one
//                       AddServerList per server, EndServerList
//   NetServerMeasure    ReceiveServerTime with that server's time
//   NetServerLogin(Stack)  ReceiveCharacterInfo, then one AddCharacterInfo per character of
//                       the account (the sample characters when no account logged on)
//   NetGameStart        AcceptGameStart, then the world's greeting (EnterGame)
// Scenario commands change the next answer: refuse it with a reason, block the account with
// flags, drop it, or close the connection.
//
// The account file keeps no password: each row has a salt and a salted hash (see
// HostPasswordHash in SimServer.cpp); the server hashes what it receives and compares.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "UnNetwork.h"

class UQ5ConsoleWnd;

// One row of the account file: account, salt, hash (16 hex digits), block flags, characters.
struct FHostAccount {
    FString Name;
    FString Salt;
    FString Hash;
    INT BlockFlags = 0;
    std::vector<FString> Characters;
    // The character played or made last: the lobby selects it when the list comes.
    INT LastUsed = 0;
};

// The salted hash the account file keeps: 64-bit FNV-1a over salt and password, then 4096
// rounds over the previous value and the salt; 16 lower-case hex digits.
FString HostPasswordHash(const TCHAR* Salt, const TCHAR* Password);

class FHostGameServer;

// The server's game areas (party, clan, petitions, ...) live in files of their own
// (SimServer<Area>.cpp) and register there what they answer: a request by its name, and the
// scenes a scenario plays with "server NAME". The core file keeps the log-on road and chat.
using FHostRequestAnswer = void (*)(FHostGameServer& Server, const FNetRequest& Request);
using FHostScenePlay = void (*)(FHostGameServer& Server);
struct FHostAnswerRow {
    FHostAnswerRow(const TCHAR* InRequest, FHostRequestAnswer InAnswer);
    const TCHAR* Request;
    FHostRequestAnswer Answer;
    const FHostAnswerRow* Next;
};
struct FHostSceneRow {
    FHostSceneRow(const char* InName, FHostScenePlay InPlay);
    const char* Name;
    FHostScenePlay Play;
    const FHostSceneRow* Next;
};
#define HOST_SERVER_JOIN2(A, B) A##B
#define HOST_SERVER_JOIN(A, B) HOST_SERVER_JOIN2(A, B)
// HOST_SERVER_ANSWER(TEXT("NetRequestX"), Function) at namespace scope in an area's file.
#define HOST_SERVER_ANSWER(RequestName, Function) \
    static const FHostAnswerRow HOST_SERVER_JOIN(GHostAnswerRow, __COUNTER__)(RequestName, Function)
// HOST_SERVER_SCENE("scene-name", Function) at namespace scope in an area's file.
#define HOST_SERVER_SCENE(SceneName, Function) \
    static const FHostSceneRow HOST_SERVER_JOIN(GHostSceneRow, __COUNTER__)(SceneName, Function)

// One chat line of another player (sender object id, chat type, sender name, text), as the
// server delivers it with ReceiveChatEvent at the next frame.
struct FHostPlayerLine {
    int SenderID;
    int ChatType;
    const TCHAR* Sender;
    const TCHAR* Text;
};
void HostQueuePlayerLine(FHostGameServer& Server, const FHostPlayerLine& Line);
// Cells of the parameter stacks the server's answers are built in.
constexpr int HostAnswerStackCells = 10;
// The sample clan's record, the Wardens of Greywater (SimServerClan.cpp).
FQ5PledgeInfo HostClanRecord();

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
    // Scenario commands: how the next log-on is answered, or the connection closing now.
    void RefuseNextLogOn(int Reason) { NextRefusal = Reason; }
    void BlockNextLogOn(int Flags) { NextBlock = Flags; }
    void DropNextAnswer() { bDropNext = true; }
    void CloseConnection();
    // A scene the scenario asks for ("server NAME"), from the registered scenes (see
    // HOST_SERVER_SCENE below): false for an unknown name.
    bool PlayScene(const std::string& Name);
    // Whether a scene of that name is registered (a scenario's "server NAME" and --world are
    // checked before the run starts).
    static bool HasScene(const std::string& Name);

    int RequestsSeen() const { return Seen; }
    // The scene played whenever the game starts (after the areas' answers): the world the
    // player enters ("" none: the areas' answers alone).
    void SetWorldScene(const std::string& Scene) { WorldScene = Scene; }
    // Counts the times the player entered the game, logged on or went back to the character
    // list: a scene that runs on by itself stops once this is no longer the number it began
    // with.
    int GetWorldGeneration() const { return WorldGeneration; }
    // True once after each game start the console took in.
    bool TakeGameEntered() {
        const bool bEntered = bGameEntered;
        bGameEntered = false;
        return bEntered;
    }
    // The real time the last game-start answer reached the console (appRealSeconds) and the
    // loading times then, once: false when none came since the last call.
    bool TakeGameStartDelivered(double& At, FLoadTimes& LoadTimesThen) {
        if (GameStartDeliveredAt < 0.0) return false;
        At = GameStartDeliveredAt;
        LoadTimesThen = LoadTimesAtGameStart;
        GameStartDeliveredAt = -1.0;
        return true;
    }
    // Queues a game event for the next frame (the seam the answers use).
    void Answer(std::function<void(UQ5ConsoleWnd*)> Event);

    // The account file (read at the first log-on); an unreadable file leaves no accounts.
    void LoadAccounts();
    const std::vector<FHostAccount>& GetAccounts() const { return Accounts; }
    // The logged-on account's characters (null without a log-on); AddAccountCharacter puts a
    // new one at the end of that list, for the next character list (false without a log-on).
    const std::vector<FString>* GetLoggedOnCharacters() const;
    bool AddAccountCharacter(const FString& Name);

private:
    double GameStartDeliveredAt = -1.0;
    std::string WorldScene;
    int WorldGeneration = 0;
    bool bGameEntered = false;
    FLoadTimes LoadTimesAtGameStart;
    void AnswerLogOn(const FNetRequest& Request);

    std::deque<std::function<void(UQ5ConsoleWnd*)>> Pending;
    std::vector<FHostAccount> Accounts;
    bool bAccountsLoaded = false;
    int LoggedOn = -1;  // index of the account that logged on
    int NextRefusal = 0;
    int NextBlock = 0;
    bool bDropNext = false;
    DWORD ServerMask[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    int Seen = 0;
};
