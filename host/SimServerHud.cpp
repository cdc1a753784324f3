// The simulated server's everyday world, which velpane-host plays when the game starts with
// --world hud (./run demo does): what a player meets after logging on.
//   hud   the player's character (its record as the inventory made it) is wounded and
//         fighting a grey wolf, beside a party of three, each member with buffs; the player's
//         own status effects arrive as the status lists (buffs with their remaining seconds,
//         one debuff). From then on, three times a second: the player's HP, MP and CP and
//         the members' gauges move, the wolf weakens (a new one comes when it falls), the
//         effects count down and one runs out and leaves the list; after four seconds a
//         fourth member joins the party, and the members talk in the party channel now and
//         then. The world keeps going for as long as the game runs.
#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "SimServer.h"
#include "SimServerItems.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

constexpr int HudWolfID = 8301, HudWolfNpc = 20120, HudWolfMaxHP = 1800;
constexpr int HudLevelDiff = -2;
constexpr int HudLootKind = 1;
constexpr int HudFramesPerStep = 10;   // three steps a second at the host's 30 frames
constexpr int HudStepsPerSecond = 3;
constexpr int HudJoinStep = 12;         // the fourth member joins after four seconds
constexpr int HudChatEverySteps = 27;   // a party line every nine seconds
constexpr int HudChatTypeParty = 3;

struct FHudMember {
    int ID;
    const TCHAR* Name;
    int ClassID;
    int MaxCP, MaxHP, MaxMP;
    int Buffs[3];  // skill ids, 0 ends
};
// The party: its leader first; the last one joins later.
const FHudMember GHudParty[4] = {
    {7202, TEXT("Rowan"), 5, 510, 1220, 300, {20, 25, 0}},
    {7203, TEXT("Mira"), 10, 260, 640, 900, {22, 26, 0}},
    {7204, TEXT("Tobin"), 0, 300, 700, 320, {21, 0, 0}},
    {7205, TEXT("Elsbeth"), 11, 280, 610, 880, {24, 0, 0}},
};
constexpr int HudFirstMembers = 3;

const FHostPlayerLine GHudPartyLines[] = {
    {7202, HudChatTypeParty, TEXT("Rowan"), TEXT("Keep the wolves off Mira, she is low on mana.")},
    {7203, HudChatTypeParty, TEXT("Mira"), TEXT("Healing the front line, stay close.")},
    {7204, HudChatTypeParty, TEXT("Tobin"), TEXT("Another pack by the mill, three of them.")},
    {7205, HudChatTypeParty, TEXT("Elsbeth"), TEXT("I can ward whoever pulls next.")},
};
const FHostPlayerLine HudJoinLine = {7205, HudChatTypeParty, TEXT("Elsbeth"), TEXT("Room for one more? I saw your fire.")};

// The player's own effects: list A's buffs with their seconds (the third runs out soon), and
// list C's debuff.
struct FHudEffect {
    int SkillID;
    int Seconds;
};
constexpr int HudEffects = 3;
const FHudEffect GHudEffectsAtStart[HudEffects] = {{25, 95}, {21, 40}, {26, 6}};
constexpr int HudDebuff = 23;

struct FHudWorld {
    int Step = 0;
    int Frame = 0;
    int Members = HudFirstMembers;
    int WolfHP = HudWolfMaxHP;
    FHudEffect Effects[HudEffects];
    int NextLine = 0;
};
FHudWorld GHud;

UQ5NetworkHandler* HudNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

// A value that swings between Low and High of Max on its own beat.
int HudSwing(int Max, double Low, double High, double Phase) {
    return (int)(Max * (Low + (High - Low) * 0.5 * (1.0 + std::sin(Phase))));
}

void HudPushGauges(Q5ParamStack& S, const FHudMember& M, int Step) {
    S.PushBack(HudSwing(M.MaxCP, 0.6, 1.0, 0.21 * Step + M.ID));
    S.PushBack(M.MaxCP);
    S.PushBack(HudSwing(M.MaxHP, 0.35, 0.95, 0.27 * Step + M.ID % 5));
    S.PushBack(M.MaxHP);
    S.PushBack(HudSwing(M.MaxMP, 0.3, 0.9, 0.13 * Step + M.ID % 3));
    S.PushBack(M.MaxMP);
}

void HudBuffs(UQ5ConsoleWnd* Console, const FHudMember& M) {
    Q5ParamStack S(16);
    S.PushBack(0);  // party buffs
    S.PushBack(M.ID);
    int N = 0;
    while (N < 3 && M.Buffs[N]) N++;
    S.PushBack(N);
    for (int i = 0; i < N; i++) {
        S.PushBack(M.Buffs[i]);
        S.PushBack(1);
        S.PushBack(0);
    }
    Console->ReceivePartySpelled(&S);
}

void HudAddMember(UQ5ConsoleWnd* Console, const FHudMember& M) {
    Q5ParamStack S(20);
    S.PushBack(GHudParty[0].ID);  // the leader
    S.PushBack(M.ID);
    S.PushBack(HudLootKind);
    S.PushBack(M.Name);
    HudPushGauges(S, M, GHud.Step);
    S.PushBack(0);
    S.PushBack(M.ClassID);
    S.PushBack(0);
    S.PushBack(0);
    Console->PartyAddMemberPacket(&S);
    HudBuffs(Console, M);
}

// The status lists as the server sends them: an effect whose time is up is no longer in it.
void HudLists(UQ5ConsoleWnd* Console) {
    Q5ParamStack A(4 + 3 * HudEffects);
    int Left = 0;
    for (const FHudEffect& E : GHud.Effects)
        if (E.Seconds > 0) Left++;
    A.PushBack(Left);
    for (const FHudEffect& E : GHud.Effects) {
        if (E.Seconds <= 0) continue;
        A.PushBack(E.SkillID);
        A.PushBack(1);
        A.PushBack(E.Seconds);
    }
    Console->SetStatusListA(&A);
    Q5ParamStack C(4);
    C.PushBack(1);
    C.PushBack(HudDebuff);
    C.PushBack(1);
    Console->SetStatusListC(&C);
}

APawn* HudPawn(int ObjectID) {
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->AddToRoot();
    Pawn->ObjectID = ObjectID;
    return Pawn;
}

void HudNewWolf(UQ5ConsoleWnd* Console, UQ5NetworkHandler* Net) {
    GHud.WolfHP = HudWolfMaxHP;
    if (User* Wolf = Net->NetGetUserByID(HudWolfID)) {
        Wolf->HP = GHud.WolfHP;
    } else {
        User New;
        New.ID = HudWolfID;
        New.Name = TEXT("Grey Wolf");
        New.Kind = 1;
        New.NpcID = HudWolfNpc;
        New.Level = 22;
        New.Flags = UF_NonPlayer | UF_Hostile;
        New.HP = GHud.WolfHP, New.MaxHP = HudWolfMaxHP;
        New.MP = 200, New.MaxMP = 200;
        Net->AddUser(New);
    }
    UEngine* Engine = Console->m_Engine;
    if (Engine && Engine->Client) Engine->Client->TargetedActor = HudPawn(HudWolfID);
    Console->ReceiveTargetLevelDiff(HudLevelDiff);
}

void HudEnter(UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HudNet(Console);
    if (!Net) return;
    GHud = FHudWorld();
    std::copy(std::begin(GHudEffectsAtStart), std::end(GHudEffectsAtStart), GHud.Effects);
    // The player's record, as the inventory's world made it: level, gauges and standing.
    if (User* Player = Net->NetGetUserByID(HostInventoryPlayerID())) {
        Player->Level = 24;
        Player->Exp = 1950000;
        Player->SP = 18240;
        Player->HP = 640, Player->MaxHP = 980;
        Player->MP = 300, Player->MaxMP = 380;
        Player->CP = 310, Player->MaxCP = 420;
    }
    HudNewWolf(Console, Net);
    for (int i = 0; i < HudFirstMembers; i++) HudAddMember(Console, GHudParty[i]);
    HudLists(Console);
}

// One step of the world, then the next one queued: the world runs as long as the game it
// began in.
void HudStep(FHostGameServer& Server, UQ5ConsoleWnd* Console, int Generation) {
    UQ5NetworkHandler* Net = HudNet(Console);
    if (!Net || Server.GetWorldGeneration() != Generation) return;
    FHudWorld& W = GHud;
    if (++W.Frame % HudFramesPerStep == 0) {
        W.Step++;
        if (User* Player = Net->NetGetUserByID(HostInventoryPlayerID())) {
            Player->HP = HudSwing(Player->MaxHP, 0.45, 0.9, 0.19 * W.Step);
            Player->MP = HudSwing(Player->MaxMP, 0.5, 0.95, 0.11 * W.Step);
            Player->CP = HudSwing(Player->MaxCP, 0.6, 1.0, 0.23 * W.Step);
        }
        W.WolfHP -= 41;
        if (W.WolfHP <= 0) HudNewWolf(Console, Net);
        else if (User* Wolf = Net->NetGetUserByID(HudWolfID)) Wolf->HP = W.WolfHP;
        for (int i = 0; i < W.Members; i++) {
            const FHudMember& M = GHudParty[i];
            Q5ParamStack S(10);
            S.PushBack(M.ID);
            S.PushBack(M.Name);
            HudPushGauges(S, M, W.Step);
            S.PushBack(0);
            S.PushBack(M.ClassID);
            Console->PartyUpdateMemberPacket(&S);
        }
        if (W.Step == HudJoinStep && W.Members < 4) {
            HudAddMember(Console, GHudParty[W.Members]);
            W.Members++;
            HostQueuePlayerLine(Server, HudJoinLine);
            GLog->Logf(TEXT("Server: %s joins the party"), GHudParty[3].Name);
        }
        if (W.Step % HudChatEverySteps == 0) {
            HostQueuePlayerLine(Server, GHudPartyLines[W.NextLine % W.Members]);
            W.NextLine++;
        }
        if (W.Step % HudStepsPerSecond == 0) {
            for (FHudEffect& E : W.Effects) E.Seconds = std::max(0, E.Seconds - 1);
            HudLists(Console);
        }
    }
    Server.Answer([&Server, Generation](UQ5ConsoleWnd* C) { HudStep(Server, C, Generation); });
}

void HostPlayHud(FHostGameServer& Server) {
    Server.Answer(HudEnter);
    const int Generation = Server.GetWorldGeneration();
    Server.Answer([&Server, Generation](UQ5ConsoleWnd* C) { HudStep(Server, C, Generation); });
    GLog->Logf(TEXT("Server: the player fights a grey wolf beside a party of three"));
}

}  // namespace

HOST_SERVER_SCENE("hud", HostPlayHud);
