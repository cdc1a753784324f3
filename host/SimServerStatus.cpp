// The simulated server's status scenes.
//   status        the player's character (Traveller) enters with a grey wolf as its target, a
//                 pet (Bramble) and a party he leads of eight others (the party list names
//                 the others, never the player), each member with a few buffs and the pet
//                 with its own; the player's status effects arrive as the three status lists.
//                 From then on the values change over time: the player's HP, MP and CP, the
//                 wolf's HP as the fight goes on, the members' gauges and the pet's, and the
//                 status effects' remaining seconds, about three times a second for twenty
//                 seconds.
//   status-leave  the party's third member leaves (the later members move up).
//   status-gate   the player turns from the wolf to Greywater Keep's gate, a static
//                 object whose HP the target panel shows; its record carries the name id
//                 that GameData/StaticObjectNames.tsv names.
#include <cmath>

#include "Engine.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

constexpr int HostStatusPlayerID = 7101;
constexpr int HostStatusWolfID = 8101, HostStatusWolfNpc = 20120;
constexpr int HostStatusPetID = 8201;
// The gate: its object id, its name id and its kind (1: the target panel shows its HP).
constexpr int HostStatusGateID = 8301, HostStatusGateNameID = 1201, HostStatusGateKind = 1;
constexpr int HostStatusGateHP = 24000, HostStatusGateMaxHP = 60000;
constexpr int HostStatusLootKind = 2;
constexpr int HostStatusPetKind = 2;
// One change every this many frames, for this many changes.
constexpr int HostStatusFramesPerStep = 10;
constexpr int HostStatusSteps = 60;
constexpr int HostStatusLevelDiff = -4;

struct FHostStatusMember {
    int ID;
    const TCHAR* Name;
    int ClassID;
    int MaxCP, MaxHP, MaxMP;
    int Buffs[4];  // skill ids, 0 ends
};
const FHostStatusMember GHostStatusParty[8] = {
    {7109, TEXT("Hale"), 2, 420, 980, 380, {20, 21, 25, 0}},
    {7102, TEXT("Rowan"), 5, 510, 1220, 300, {20, 25, 0, 0}},
    {7103, TEXT("Mira"), 10, 260, 640, 900, {22, 26, 24, 0}},
    {7104, TEXT("Tobin"), 0, 300, 700, 320, {21, 0, 0, 0}},
    {7105, TEXT("Elsbeth"), 11, 280, 610, 880, {22, 24, 0, 0}},
    {7106, TEXT("Garrick"), 1, 560, 1400, 260, {20, 21, 23, 25}},
    {7107, TEXT("Ysolde"), 12, 240, 590, 950, {26, 0, 0, 0}},
    {7108, TEXT("Pell"), 4, 330, 760, 340, {21, 25, 23, 0}},
};

// The values that change, kept between steps.
struct FHostStatusWorld {
    int Step = 0;
    int Frame = 0;
    int PlayerHP = 610, PlayerMP = 300, PlayerCP = 120;
    int WolfHP = 2400;
    int PetHP = 480;
    int Remaining[3] = {75, 38, 12};  // the player's effects of list A
};
FHostStatusWorld GHostStatus;

UQ5NetworkHandler* HostStatusNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

// A pawn of the level for an object id (the engine's view of a character).
APawn* HostStatusPawn(int ObjectID) {
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->AddToRoot();
    Pawn->ObjectID = ObjectID;
    return Pawn;
}

int HostStatusMemberHP(const FHostStatusMember& M, int Step) {
    // Each member's HP rises and falls on its own beat.
    const double Phase = 0.35 * Step + M.ID % 7;
    return (int)(M.MaxHP * (0.55 + 0.4 * std::sin(Phase)));
}

void HostStatusPushMember(Q5ParamStack& S, const FHostStatusMember& M, int Step) {
    S.PushBack(M.MaxCP * 3 / 4);
    S.PushBack(M.MaxCP);
    S.PushBack(HostStatusMemberHP(M, Step));
    S.PushBack(M.MaxHP);
    S.PushBack(M.MaxMP * (60 + (M.ID * 7 + Step) % 40) / 100);
    S.PushBack(M.MaxMP);
}

void HostStatusBuffs(UQ5ConsoleWnd* Console, int Kind, int Owner, const int* Skills, int Count) {
    Q5ParamStack S(64);
    S.PushBack(Kind);
    S.PushBack(Owner);
    int N = 0;
    while (N < Count && Skills[N]) N++;
    S.PushBack(N);
    for (int i = 0; i < N; i++) {
        S.PushBack(Skills[i]);
        S.PushBack(1);
        S.PushBack(0);
    }
    Console->ReceivePartySpelled(&S);
}

void HostStatusLists(UQ5ConsoleWnd* Console) {
    const int Skills[3] = {21, 23, 22};
    Q5ParamStack A(16);
    A.PushBack(3);
    for (int i = 0; i < 3; i++) {
        A.PushBack(Skills[i]);
        A.PushBack(1);
        A.PushBack(GHostStatus.Remaining[i]);
    }
    Console->SetStatusListA(&A);
    Q5ParamStack C(8);
    C.PushBack(1);
    C.PushBack(24);
    C.PushBack(1);
    Console->SetStatusListC(&C);
}

void HostStatusEnter(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    UQ5NetworkHandler* Net = HostStatusNet(Console);
    UViewport* Viewport = (Engine && Engine->Client) ? Engine->Client->GetViewport(0) : nullptr;
    if (!Net || !Viewport) return;
    GHostStatus = FHostStatusWorld();
    APlayerController* Controller = Cast<APlayerController>(Viewport->Actor);
    if (!Controller) {
        Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Viewport->Actor = Controller;
    }
    if (!Controller->Pawn) Controller->Pawn = HostStatusPawn(HostStatusPlayerID);
    Controller->Pawn->ObjectID = HostStatusPlayerID;

    User Player;
    Player.ID = HostStatusPlayerID;
    Player.Name = TEXT("Traveller");
    Player.NickName = TEXT("Road Warden");
    Player.Level = 24;
    Player.Exp = 1950000;
    Player.SP = 18240;
    Player.ClassID = 2;
    Player.Rank = 2;
    Player.HP = GHostStatus.PlayerHP, Player.MaxHP = 980;
    Player.MP = GHostStatus.PlayerMP, Player.MaxMP = 380;
    Player.CP = GHostStatus.PlayerCP, Player.MaxCP = 420;
    Player.Weight = 3120, Player.MaxWeight = 5400;
    Player.CriminalRate = 0;
    Player.SpeedMultiplier = 1.0;
    const int Speeds[USPD_Count] = {126, 88, 60, 50, 140, 110};
    for (int i = 0; i < USPD_Count; i++) Player.Speeds[i] = Speeds[i];
    const int Stats[USTAT_Count] = {212, 188, 141, 132, 330, 41, 38, 44, 333, 39, 30, 43, 21, 11, 25, 120, 0, 3};
    for (int i = 0; i < USTAT_Count; i++) Player.Stats[i] = Stats[i];
    Player.Fame = 14;
    Player.Recommendations = 3;
    Net->AddUser(Player);

    // The wolf the player has targeted.
    User Wolf;
    Wolf.ID = HostStatusWolfID;
    Wolf.Name = TEXT("Grey Wolf");
    Wolf.Kind = 1;
    Wolf.NpcID = HostStatusWolfNpc;
    Wolf.Level = 20;
    Wolf.Flags = UF_NonPlayer | UF_Hostile;
    Wolf.HP = GHostStatus.WolfHP, Wolf.MaxHP = 2400;
    Wolf.MP = 300, Wolf.MaxMP = 300;
    Net->AddUser(Wolf);
    Engine->Client->TargetedActor = HostStatusPawn(HostStatusWolfID);
    Console->ReceiveTargetLevelDiff(HostStatusLevelDiff);

    // The pet at the player's side.
    Net->bHasPet = 1;
    Net->Pet = FQ5PetInfo();
    Net->Pet.ID = HostStatusPetID;
    Net->Pet.Kind = HostStatusPetKind;
    Net->Pet.Name = TEXT("Bramble");
    Net->Pet.Level = 18;
    Net->Pet.HP = GHostStatus.PetHP, Net->Pet.MaxHP = 640;
    Net->Pet.MP = 150, Net->Pet.MaxMP = 220;
    Net->Pet.Fed = 70, Net->Pet.MaxFed = 100;
    Console->ShowPetStatusWnd(HostStatusPetKind);
    const int PetBuffs[3] = {20, 26, 0};
    HostStatusBuffs(Console, 1, HostStatusPetID, PetBuffs, 3);

    // The party: the player's eight companions, each with its buffs.
    for (const FHostStatusMember& M : GHostStatusParty) {
        Q5ParamStack S(20);
        S.PushBack(HostStatusPlayerID);  // the leader: the player
        S.PushBack(M.ID);
        S.PushBack(HostStatusLootKind);
        S.PushBack(M.Name);
        HostStatusPushMember(S, M, 0);
        S.PushBack(0);
        S.PushBack(M.ClassID);
        S.PushBack(0);
        S.PushBack(0);
        Console->PartyAddMemberPacket(&S);
        HostStatusBuffs(Console, 0, M.ID, M.Buffs, 4);
    }
    HostStatusLists(Console);
}

// One change of the running fight, then the next one queued.
void HostStatusStep(FHostGameServer& Server, UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HostStatusNet(Console);
    if (!Net) return;
    FHostStatusWorld& W = GHostStatus;
    if (++W.Frame % HostStatusFramesPerStep == 0) {
        W.Step++;
        W.PlayerHP = std::min(980, W.PlayerHP + 9);
        W.PlayerMP = 260 + (W.Step * 13) % 110;
        W.PlayerCP = std::min(420, W.PlayerCP + 14);
        W.WolfHP = std::max(0, W.WolfHP - 37);
        W.PetHP = 380 + (W.Step * 23) % 240;
        if (User* P = Net->NetGetUserByID(HostStatusPlayerID)) P->HP = W.PlayerHP, P->MP = W.PlayerMP, P->CP = W.PlayerCP;
        if (User* Wolf = Net->NetGetUserByID(HostStatusWolfID)) Wolf->HP = W.WolfHP;
        Net->Pet.HP = W.PetHP;
        for (const FHostStatusMember& M : GHostStatusParty) {
            Q5ParamStack S(10);
            S.PushBack(M.ID);
            S.PushBack(M.Name);
            HostStatusPushMember(S, M, W.Step);
            S.PushBack(0);
            S.PushBack(M.ClassID);
            Console->PartyUpdateMemberPacket(&S);
        }
        // The status effects' remaining seconds, as the server counts them (three steps a
        // second); an effect that ran out leaves the list.
        if (W.Step % 3 == 0) {
            for (int& R : W.Remaining) R = std::max(0, R - 1);
            HostStatusLists(Console);
        }
    }
    if (W.Step < HostStatusSteps) Server.Answer([&Server](UQ5ConsoleWnd* C) { HostStatusStep(Server, C); });
}

void HostPlayStatus(FHostGameServer& Server) {
    Server.Answer(HostStatusEnter);
    Server.Answer([&Server](UQ5ConsoleWnd* C) { HostStatusStep(Server, C); });
    FString Members;
    for (const FHostStatusMember& M : GHostStatusParty) Members += FString(Members.Len() ? TEXT(", ") : TEXT("")) + M.Name;
    GLog->Logf(TEXT("Server: the player fights a grey wolf beside a party of eight and a pet; the party lists %s"),
               *Members);
}

void HostPlayStatusLeave(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        const FHostStatusMember& M = GHostStatusParty[2];
        Q5ParamStack S(10);
        S.PushBack(M.ID);
        S.PushBack(M.Name);
        Console->PartyDeleteMemberPacket(&S);
    });
    GLog->Logf(TEXT("Server: %s leaves the party"), GHostStatusParty[2].Name);
}

void HostPlayStatusGate(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        UEngine* Engine = Console ? Console->m_Engine : nullptr;
        UQ5NetworkHandler* Net = HostStatusNet(Console);
        if (!Net || !Engine->Client) return;
        FQ5WorldObject Gate;
        Gate.ID = HostStatusGateID;
        Gate.NameID = HostStatusGateNameID;
        Gate.Kind = HostStatusGateKind;
        Gate.HP = HostStatusGateHP, Gate.MaxHP = HostStatusGateMaxHP;
        Net->AddStaticObject(Gate);
        Engine->Client->TargetedActor = HostStatusPawn(HostStatusGateID);
    });
    GLog->Logf(TEXT("Server: the player turns to the gate of Greywater Keep (name id %d)"), HostStatusGateNameID);
}

}  // namespace

HOST_SERVER_SCENE("status", HostPlayStatus);
HOST_SERVER_SCENE("status-leave", HostPlayStatusLeave);
HOST_SERVER_SCENE("status-gate", HostPlayStatusGate);
