// The simulated server's clan: the Wardens of Greywater, led by the player, with four members.
//   clan                  scene: the player's character enters the world as the Wardens'
//                         leader (its pawn under the viewport's controller and its record with
//                         the clan and the leader's flag), and the clan's record is known
//   NetRequestPledgePower modes 1 and 2 (a question): the member's privilege block comes back
//                         (ReceivePledgePower); mode 3: the block becomes the member's
//   NetGMView, kind 2     the game master's clan view: the clan's record, then the member list
#include <cstring>

#include "Engine.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

constexpr int HostClanID = 31;
constexpr int HostClanPlayerID = 7001;
const TCHAR* const HostClanPlayerName = TEXT("Hero");
constexpr int HostClanGMViewKind = 2;
constexpr int HostClanPowerBlockSize = 32;

// One member: name, level, class id, object id while logged on (0: logged off), privileges as
// the first four bytes of the block (little-endian).
struct FHostClanMember {
    const TCHAR* Name;
    int Level;
    int ClassID;
    int OnlineID;
    DWORD Power;
};
FHostClanMember GHostClanMembers[] = {
    {TEXT("Hero"), 40, 2, HostClanPlayerID, 0x00CCE6AE},
    {TEXT("Rowan"), 38, 5, 611, 0x0000402E},
    {TEXT("Mira"), 35, 10, 612, 0x00000006},
    {TEXT("Tobin"), 22, 0, 0, 0x00000002},
};

FHostClanMember* HostClanMemberByID(int ObjectID) {
    if (ObjectID <= 0) return nullptr;
    for (FHostClanMember& M : GHostClanMembers)
        if (M.OnlineID == ObjectID) return &M;
    return nullptr;
}

}  // namespace

FQ5PledgeInfo HostClanRecord() {
    FQ5PledgeInfo Info;
    Info.PledgeID = HostClanID;
    Info.Name = TEXT("Wardens");
    Info.MasterName = HostClanPlayerName;
    Info.Level = 4;
    Info.HoldingFlagA = 1;  // Greywater Keep
    Info.HoldingIDA = 1;
    return Info;
}

namespace {

// The player's character in the world: a pawn under the viewport's controller and its
// record, as the engine has them once the game runs.
void HostClanEnterPlayer(UQ5ConsoleWnd* Console) {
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
    if (!Controller->Pawn) {
        Controller->Pawn = ConstructObject<APawn>();
        Controller->Pawn->AddToRoot();
    }
    Controller->Pawn->ObjectID = HostClanPlayerID;
    User Player;
    Player.ID = HostClanPlayerID;
    Player.Name = HostClanPlayerName;
    Player.Level = 40;
    Player.PledgeID = HostClanID;
    Player.Flags = UF_PledgeMaster;
    Net->AddUser(Player);
    Net->AddPledge(HostClanRecord());
}

void HostPlayClan(FHostGameServer& Server) {
    Server.Answer(HostClanEnterPlayer);
    GLog->Logf(TEXT("Server: the player leads the Wardens"));
}

void HostAnswerPledgePower(FHostGameServer& Server, const FNetRequest& Request) {
    const int ObjectID = Request.GetInt(0);
    const int Mode = Request.GetInt(1);
    FHostClanMember* Member = HostClanMemberByID(ObjectID);
    if (!Member) {
        GLog->Logf(TEXT("Server: no clan member %d"), ObjectID);
        return;
    }
    if (Mode == 3) {
        const TArray<BYTE>& Block = Request.Args.Num() > 2 ? Request.Args[2].Bytes : TArray<BYTE>();
        if (Block.Num() != HostClanPowerBlockSize) return;
        Member->Power = (DWORD)Block[0] | (DWORD)Block[1] << 8 | (DWORD)Block[2] << 16 | (DWORD)Block[3] << 24;
        GLog->Logf(TEXT("Server: %s's privileges are now %08X"), Member->Name, Member->Power);
        return;
    }
    const DWORD Power = Member->Power;
    Server.Answer([ObjectID, Power](UQ5ConsoleWnd* Console) {
        BYTE Block[HostClanPowerBlockSize] = {};
        for (int i = 0; i < 4; i++) Block[i] = (BYTE)(Power >> (8 * i));
        Console->ReceivePledgePower(ObjectID, Block, HostClanPowerBlockSize);
    });
}

void HostAnswerGMView(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(1) != HostClanGMViewKind) return;
    Server.Answer([](UQ5ConsoleWnd* Console) {
        FQ5PledgeInfo Info = HostClanRecord();
        Console->GMViewReceivePledgeInfo(&Info);
        Console->ReceivePledgeMemberList();
        for (const FHostClanMember& M : GHostClanMembers) {
            Q5ParamStack Stack(HostAnswerStackCells);
            Stack.PushBack(M.Name);
            Stack.PushBack(M.Level);
            Stack.PushBack(M.ClassID);
            Stack.PushBack(0);
            Stack.PushBack(0);
            Stack.PushBack(M.OnlineID);
            Console->AddPledgeMember(&Stack);
        }
    });
}

}  // namespace

HOST_SERVER_SCENE("clan", HostPlayClan);
HOST_SERVER_ANSWER(TEXT("NetRequestPledgePower"), HostAnswerPledgePower);
HOST_SERVER_ANSWER(TEXT("NetGMView"), HostAnswerGMView);
