// The simulated server's command channel.
//   command-channel  the player's party joins a channel of two parties: the channel opens,
//                    its information and member parties arrive, and the two party leaders
//                    say a line each in the channel (to every party and to the leaders).
// Requests it answers: user command 97 (the channel information again), user command 96
// (the player leaves: the channel closes), and the ban of a party (logged, and the party
// leaves the list the next information shows).
#include <string>
#include <vector>

#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

struct FHostChannelParty {
    const TCHAR* Name;
    int Members;
};

const TCHAR* const HostChannelName = TEXT("Northern Alliance");
constexpr int HostChannelRouting = 1;  // every party hears the channel
constexpr int HostChannelUserCommandLeave = 96;
constexpr int HostChannelUserCommandInfo = 97;
const FHostPlayerLine GHostChannelLines[] = {
    {611, 15, TEXT("Rowan"), TEXT("All parties: gather at the north gate.")},
    {621, 16, TEXT("Brannoc"), TEXT("Leaders only: we take the left flank.")},
};

// The parties in the channel; a banned party leaves it.
std::vector<std::pair<FString, int>>& HostChannelParties() {
    static std::vector<std::pair<FString, int>> Parties;
    return Parties;
}

void HostChannelSendInfo(FHostGameServer& Server) {
    const std::vector<std::pair<FString, int>> Parties = HostChannelParties();
    int Members = 0;
    for (const auto& P : Parties) Members += P.second;
    Server.Answer([Parties, Members](UQ5ConsoleWnd* Console) {
        Q5ParamStack Info(HostAnswerStackCells);
        Info.PushBack(HostChannelName);
        Info.PushBack(HostChannelRouting);
        Info.PushBack((INT)Parties.size());
        Info.PushBack(Members);
        Console->OnExMultiPartyCommandChannelInfo(&Info);
        for (const auto& P : Parties) {
            Q5ParamStack Party(HostAnswerStackCells);
            Party.PushBack(P.first);
            Party.PushBack(P.second);
            Console->AddCommandChannelMember(&Party);
        }
    });
}

void HostPlayCommandChannel(FHostGameServer& Server) {
    HostChannelParties() = {{FString(TEXT("Rowan's party")), 6}, {FString(TEXT("Brannoc's party")), 8}};
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->OnExOpenMPCC(); });
    HostChannelSendInfo(Server);
    for (const FHostPlayerLine& Line : GHostChannelLines) HostQueuePlayerLine(Server, Line);
    GLog->Logf(TEXT("Server: the player's party joined the command channel \"%s\""), HostChannelName);
}

void HostAnswerChannelUserCommand(FHostGameServer& Server, const FNetRequest& Request) {
    const int Command = Request.GetInt(0);
    if (Command == HostChannelUserCommandInfo) {
        GLog->Logf(TEXT("Server: the command channel's information was asked for"));
        HostChannelSendInfo(Server);
    } else if (Command == HostChannelUserCommandLeave) {
        GLog->Logf(TEXT("Server: the player left the command channel"));
        HostChannelParties().clear();
        Server.Answer([](UQ5ConsoleWnd* Console) { Console->OnExCloseMPCC(); });
    }
}

void HostAnswerChannelOust(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Server;
    const FString Party = Request.GetString(0);
    auto& Parties = HostChannelParties();
    for (size_t i = 0; i < Parties.size(); i++)
        if (Parties[i].first == Party) {
            Parties.erase(Parties.begin() + (long)i);
            break;
        }
    GLog->Logf(TEXT("Server: \"%s\" was banned from the command channel"), *Party);
}

}  // namespace

HOST_SERVER_SCENE("command-channel", HostPlayCommandChannel);
HOST_SERVER_ANSWER(TEXT("NetUserCommand"), HostAnswerChannelUserCommand);
HOST_SERVER_ANSWER(TEXT("NetExOustFromMPCC"), HostAnswerChannelOust);
