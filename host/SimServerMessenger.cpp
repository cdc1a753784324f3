// The simulated server's side of the game's own friend list and of the messenger.
//   friends                  (scene) the player's character "Traveller" enters the world (when
//                            no character is there yet), then the friend list: a new list, five
//                            friends, three of them in the game, and its end
//   friend-message           (scene) a friend in the game writes to the player
//   NetSendFriendMessage     the friend answers a line (a friend not in the game: the server's
//                            notice that the friend is not online)
//   NetReportMessengerMessage  logged (direction and account; the line itself is not)
#include "Engine.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "User.h"

namespace {

struct FHostFriend {
    int DBId;
    const TCHAR* Name;
    int Status;  // 0 offline, 1 in the game
    int ServerId;
};
const FHostFriend GHostFriends[] = {
    {7101, TEXT("Marta"), 1, 2}, {7102, TEXT("Rowan"), 1, 2}, {7103, TEXT("Ilse"), 0, 2},
    {7104, TEXT("Bram"), 0, 3},  {7105, TEXT("Tomas"), 1, 3},
};
const TCHAR* const HostFriendWriter = TEXT("Marta");
const TCHAR* const HostFriendLine = TEXT("Are you coming to the bridge tonight?");
constexpr int HostFriendText = 0;
constexpr int HostFriendNotOnline = 145;

const FHostFriend* FindHostFriend(const FString& Name) {
    for (const FHostFriend& F : GHostFriends)
        if (Name == F.Name) return &F;
    return nullptr;
}

constexpr int HostFriendPlayerID = 500;
const TCHAR* const HostFriendPlayerName = TEXT("Traveller");

// A friend line the player sends shows under the character's name, so the character must be
// in the world: a pawn under the viewport's controller and its record.
void HostFriendEnterPlayer(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    UQ5NetworkHandler* Net = Engine ? Engine->NetworkHandler : nullptr;
    UViewport* Viewport = (Engine && Engine->Client) ? Engine->Client->GetViewport(0) : nullptr;
    if (!Net || !Viewport) return;
    APlayerController* Controller = Cast<APlayerController>(Viewport->Actor);
    if (!Controller) {
        Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Viewport->Actor = Controller;
    }
    if (Controller->Pawn) return;
    Controller->Pawn = ConstructObject<APawn>();
    Controller->Pawn->AddToRoot();
    Controller->Pawn->ObjectID = HostFriendPlayerID;
    User Player;
    Player.ID = HostFriendPlayerID;
    Player.Name = HostFriendPlayerName;
    Player.Level = 20;
    Net->AddUser(Player);
}

void HostPlayFriends(FHostGameServer& Server) {
    Server.Answer(HostFriendEnterPlayer);
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ClearGameFriendList(); });
    for (const FHostFriend& F : GHostFriends)
        Server.Answer([F](UQ5ConsoleWnd* Console) { Console->ReceiveFriendAdd(F.DBId, F.Name, F.Status, F.ServerId); });
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->EndGameFriendList(); });
    GLog->Logf(TEXT("Server: the friend list sent (%d friends)"), (INT)ARRAY_COUNT(GHostFriends));
}

void HostPlayFriendMessage(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ReceiveFriendMessage(HostFriendText, HostFriendWriter, HostFriendLine); });
    GLog->Logf(TEXT("Server: %s writes to the player"), HostFriendWriter);
}

void HostAnswerFriendMessage(FHostGameServer& Server, const FNetRequest& Request) {
    const FString Name = Request.GetString(0);
    const FHostFriend* F = FindHostFriend(Name);
    if (F && F->Status) {
        const FString To = F->Name;
        Server.Answer([To](UQ5ConsoleWnd* Console) { Console->ReceiveFriendMessage(HostFriendText, *To, TEXT("See you there!")); });
        GLog->Logf(TEXT("Server: a line to %s, who answers"), *To);
    } else {
        Server.Answer([Name](UQ5ConsoleWnd* Console) { Console->ReceiveFriendMessage(HostFriendNotOnline, *Name, TEXT("")); });
        GLog->Logf(TEXT("Server: a line to %s, who is not in the game"), *Name);
    }
}

void HostAnswerMessengerReport(FHostGameServer&, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: a messenger line %s %s reported"), Request.GetInt(2) ? TEXT("from") : TEXT("to"),
               *Request.GetString(0));
}

}  // namespace

HOST_SERVER_SCENE("friends", HostPlayFriends);
HOST_SERVER_SCENE("friend-message", HostPlayFriendMessage);
HOST_SERVER_ANSWER(TEXT("NetSendFriendMessage"), HostAnswerFriendMessage);
HOST_SERVER_ANSWER(TEXT("NetReportMessengerMessage"), HostAnswerMessengerReport);
