// The simulated server's party scene.
//   party-invite  another player (Rowan) invites the player to a party and whispers, and a
//                 passer-by says a line in the normal channel; the answer the player gives in
//                 the question dialog comes back as NetAnswerJoinParty, which the server logs
//                 and, when accepted, greets in the party channel.
#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

// The inviter, the looting kind of the party, and the players' chat lines.
const TCHAR* const HostPartyInviter = TEXT("Rowan");
constexpr int HostPartyLootingKind = 0;
const FHostPlayerLine GHostPartyLines[] = {
    {611, 2, TEXT("Rowan"), TEXT("We hunt at the old mill. Coming along?")},
    {612, 0, TEXT("Mira"), TEXT("Good hunting, all.")},
};
const FHostPlayerLine HostPartyWelcome = {611, 3, TEXT("Rowan"), TEXT("Welcome aboard!")};

void HostPlayPartyInvite(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostAnswerStackCells);
        Stack.PushBack(HostPartyInviter);
        Stack.PushBack(HostPartyLootingKind);
        Console->AskJoinPartyEvent(&Stack);
    });
    for (const FHostPlayerLine& Line : GHostPartyLines) HostQueuePlayerLine(Server, Line);
    GLog->Logf(TEXT("Server: %s invites the player to a party"), HostPartyInviter);
}

void HostAnswerJoinParty(FHostGameServer& Server, const FNetRequest& Request) {
    const bool bAccepted = Request.GetInt(0) == 1;
    GLog->Logf(TEXT("Server: the party invitation was %s"), bAccepted ? TEXT("accepted") : TEXT("refused"));
    if (bAccepted) HostQueuePlayerLine(Server, HostPartyWelcome);
}

}  // namespace

HOST_SERVER_SCENE("party-invite", HostPlayPartyInvite);
HOST_SERVER_ANSWER(TEXT("NetAnswerJoinParty"), HostAnswerJoinParty);
