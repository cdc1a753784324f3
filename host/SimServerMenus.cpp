// The simulated server's scenes for the in-game menus.
//   player-dies  the player's character dies: the server offers its restart points (the
//                village and the castle here) and the restart menu shows them; the point the
//                player picks comes back as NetRestartPoint, which the server logs.
#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

// Restart points 0-4 (village, castle, fortress, clan hall, here): 1 offered, 0 not.
const int HostMenusRestartPoints[5] = {1, 0, 1, 0, 0};

void HostPlayPlayerDies(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostAnswerStackCells);
        for (int Point : HostMenusRestartPoints) Stack.PushBack(Point);
        Console->ReceiveRestartPoint(&Stack);
        Console->ShowRestartMenu();
    });
    GLog->Log(TEXT("Server: the player's character died; restart points offered"));
}

void HostAnswerRestartPoint(FHostGameServer&, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: the player restarts at point %d"), Request.GetInt(0));
}

}  // namespace

HOST_SERVER_SCENE("player-dies", HostPlayPlayerDies);
HOST_SERVER_ANSWER(TEXT("NetRestartPoint"), HostAnswerRestartPoint);
