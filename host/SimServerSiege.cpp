// The simulated server's castle sieges, seven signs, heroes and olympiad.
//   siege          the player (Aldric, leader of the Wardens) and five clans with crests, two
//                  alliances; Greywater Keep, held by the Ravens, opens its siege window with
//                  its siege time and three times offered
//   siege-lord     Hollowmere Hold, held by the player's clan: the lord chooses the siege time
//   ssq            the seven-signs board opens on its status page
//   heroes         the hero list: five heroes, most with crests; the player is a hero
//   olympiad       the player watches a match of Ilse against Tarn: both fighters with their
//                  buffs, then skill uses and blows for about four seconds, the gauges falling
//   olympiad-end   the match ends and the watching with it
//   olympiad-fight the player fights Tarn: the target window follows him, his gauges falling
// Answers:
//   NetSiegeAttackerList, NetSiegeDefenderList  the castle's lists (the Wardens among the
//                  attackers once registered)
//   NetDialog62Answer   a registration (castle, attackers 1 / defenders 0, register 1 /
//                  withdraw 0): the list again
//   NetSiegeDateChange  the chosen time becomes the castle's siege time
//   NetSSQStatus        the page asked for (1 status, 2 contests, 3 seals, 4 previous winners)
#include <algorithm>
#include <set>

#include "Engine.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "User.h"

namespace {

constexpr int HostSiegePlayerID = 7301;
const TCHAR* const HostSiegePlayerName = TEXT("Aldric");
constexpr int HostSiegeWardens = 31, HostSiegeRavens = 32, HostSiegeThorns = 33, HostSiegeLanterns = 34, HostSiegeIronfold = 35;
constexpr int HostSiegeRiverpact = 100, HostSiegeNorthmark = 101;
constexpr int HostSiegeKeep = 1, HostSiegeHold = 2;
// The sample's "now" and the Keep's siege (seconds since 1970, UTC): Saturday 8 March 2025.
constexpr int HostSiegeNow = 1741089600;   // 4 March 2025, 12:00
constexpr int HostSiegeTime = 1741456800;  // 8 March 2025, 18:00
constexpr int HostSiegeDay = 86400;

struct FHostSiegeClan {
    int ID;
    const TCHAR* Name;
    const TCHAR* Leader;
    int Alliance;  // 0 none
    const TCHAR* Crest;
};
const FHostSiegeClan GHostSiegeClans[] = {
    {HostSiegeWardens, TEXT("Wardens"), TEXT("Aldric"), HostSiegeRiverpact, TEXT("SiegeCrest.Clan.Wardens")},
    {HostSiegeRavens, TEXT("Ravens"), TEXT("Corvin"), HostSiegeNorthmark, TEXT("SiegeCrest.Clan.Ravens")},
    {HostSiegeThorns, TEXT("Thorns"), TEXT("Brannoch"), HostSiegeRiverpact, TEXT("SiegeCrest.Clan.Thorns")},
    {HostSiegeLanterns, TEXT("Lanterns"), TEXT("Odo"), 0, TEXT("SiegeCrest.Clan.Lanterns")},
    {HostSiegeIronfold, TEXT("Ironfold"), TEXT("Hagen"), HostSiegeNorthmark, TEXT("SiegeCrest.Clan.Ironfold")},
};
const TCHAR* HostSiegeAllianceName(int Alliance) {
    return Alliance == HostSiegeRiverpact ? TEXT("Riverpact") : Alliance == HostSiegeNorthmark ? TEXT("Northmark") : TEXT("");
}
const FHostSiegeClan* HostSiegeClan(int ID) {
    for (const FHostSiegeClan& C : GHostSiegeClans)
        if (C.ID == ID) return &C;
    return nullptr;
}

// What the castles' lists hold: the Keep's attackers and defenders (with their states).
struct FHostSiegeWorld {
    std::set<int> Attackers{HostSiegeThorns, HostSiegeLanterns};
    std::vector<std::pair<int, int>> Defenders{{HostSiegeRavens, 1}, {HostSiegeIronfold, 3}, {HostSiegeLanterns, 2}};
    int HoldSiegeTime = 0;
};
FHostSiegeWorld GHostSiege;

UQ5NetworkHandler* HostSiegeNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

// The player's character in the world, as the clan scene makes it, with the clans and their
// crests known to the network layer.
void HostSiegeEnter(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    UQ5NetworkHandler* Net = HostSiegeNet(Console);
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
    Controller->Pawn->ObjectID = HostSiegePlayerID;
    User Player;
    Player.ID = HostSiegePlayerID;
    Player.Name = HostSiegePlayerName;
    Player.Level = 52;
    Player.PledgeID = HostSiegeWardens;
    Player.Flags = UF_PledgeMaster | UF_Hero;
    Net->AddUser(Player);
    for (const FHostSiegeClan& C : GHostSiegeClans) {
        FQ5PledgeInfo Info;
        Info.PledgeID = C.ID;
        Info.Name = C.Name;
        Info.MasterName = C.Leader;
        Info.CrestID = C.ID;
        Info.AllyCrestID = C.Alliance;
        Net->AddPledge(Info);
        Net->PledgeCrests[C.ID] = UTexture::LoadByName(C.Crest);
    }
    Net->AllyCrests[HostSiegeRiverpact] = UTexture::LoadByName(TEXT("SiegeCrest.Alliance.Riverpact"));
    Net->AllyCrests[HostSiegeNorthmark] = UTexture::LoadByName(TEXT("SiegeCrest.Alliance.Northmark"));
}

// ---- Castle sieges ------------------------------------------------------------------------------

void HostSiegeSendCastle(UQ5ConsoleWnd* Console, int Castle) {
    const bool bKeep = Castle == HostSiegeKeep;
    const FHostSiegeClan* Owner = HostSiegeClan(bKeep ? HostSiegeRavens : HostSiegeWardens);
    Q5ParamStack S(HostAnswerStackCells);
    S.PushBack(Castle);
    S.PushBack(bKeep ? 0 : 1);  // the player's clan holds the Hold: its leader is the lord
    S.PushBack(Owner->ID);
    S.PushBack(Owner->Name);
    S.PushBack(Owner->Leader);
    S.PushBack(0);
    S.PushBack(HostSiegeAllianceName(Owner->Alliance));
    S.PushBack(HostSiegeNow);
    S.PushBack(bKeep ? HostSiegeTime : GHostSiege.HoldSiegeTime);
    Console->ReceiveSiegeCastleInfo(&S);
    // The times the lord may choose from: the next three Saturdays at 18:00 (20:00 for the Hold).
    for (int Week = 0; Week < 3; Week++) Console->SetSiegeDate(HostSiegeTime + Week * 7 * HostSiegeDay + (bKeep ? 0 : 7200));
}

void HostSiegePushClan(Q5ParamStack& S, const FHostSiegeClan& C, int State, bool bDefender) {
    S.PushBack(C.ID);
    S.PushBack(C.Name);
    S.PushBack(C.Leader);
    S.PushBack(0);
    S.PushBack(0);
    if (bDefender) S.PushBack(State);
    S.PushBack(0);
    S.PushBack(HostSiegeAllianceName(C.Alliance));
    S.PushBack(TEXT(""));
}

void HostSiegeSendAttackers(UQ5ConsoleWnd* Console) {
    Console->ResetSiegePartList1();
    for (int ID : GHostSiege.Attackers) {
        Q5ParamStack S(HostAnswerStackCells);
        HostSiegePushClan(S, *HostSiegeClan(ID), 0, false);
        Console->AddSiegeAttacker(&S);
    }
    Console->EndSiegeAttackerList();
}

void HostSiegeSendDefenders(UQ5ConsoleWnd* Console) {
    Console->ResetSiegePartList2();
    for (const auto& [ID, State] : GHostSiege.Defenders) {
        Q5ParamStack S(HostAnswerStackCells);
        HostSiegePushClan(S, *HostSiegeClan(ID), State, true);
        Console->AddSiegeDefender(&S);
    }
    Console->EndSiegeDefenderList();
}

void HostPlaySiege(FHostGameServer& Server) {
    GHostSiege = FHostSiegeWorld();
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostSiegeEnter(Console);
        HostSiegeSendCastle(Console, HostSiegeKeep);
    });
    GLog->Logf(TEXT("Server: Greywater Keep's siege window"));
}

void HostPlaySiegeLord(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostSiegeEnter(Console);
        HostSiegeSendCastle(Console, HostSiegeHold);
    });
}

void HostAnswerSiegeAttackers(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Request;
    Server.Answer(HostSiegeSendAttackers);
}

void HostAnswerSiegeDefenders(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Request;
    Server.Answer(HostSiegeSendDefenders);
}

void HostAnswerSiegeRegistration(FHostGameServer& Server, const FNetRequest& Request) {
    const bool bAttackers = Request.GetInt(1) == 1, bRegister = Request.GetInt(2) == 1;
    if (bAttackers) {
        if (bRegister) GHostSiege.Attackers.insert(HostSiegeWardens);
        else GHostSiege.Attackers.erase(HostSiegeWardens);
        Server.Answer(HostSiegeSendAttackers);
    } else {
        auto& D = GHostSiege.Defenders;
        D.erase(std::remove_if(D.begin(), D.end(), [](const auto& P) { return P.first == HostSiegeWardens; }), D.end());
        if (bRegister) D.push_back({HostSiegeWardens, 2});
        Server.Answer(HostSiegeSendDefenders);
    }
}

void HostAnswerSiegeDate(FHostGameServer& Server, const FNetRequest& Request) {
    if (Request.GetInt(0) != HostSiegeHold) return;
    GHostSiege.HoldSiegeTime = Request.GetInt(1);
    Server.Answer([](UQ5ConsoleWnd* Console) { HostSiegeSendCastle(Console, HostSiegeHold); });
}

// ---- Seven signs --------------------------------------------------------------------------------

void HostSSQSendStatus(UQ5ConsoleWnd* Console) {
    // Period state, cycle, two message ids, the player's side, seal, score and second score,
    // side 1's and side 2's first two rows, the shares, the third rows.
    const int Values[16] = {1, 12, 1183, 1184, 1, 2, 1240, 85, 4200, 3100, 3900, 2800, 58, 42, 1200, 900};
    Q5ParamStack S(32);
    for (int V : Values) S.PushBack(V);
    Console->ReceiveSSQStatus(&S);
}

struct FHostSSQContest {
    int ID, Value, Score1;
    std::vector<const TCHAR*> Members1;
    int Score2;
    std::vector<const TCHAR*> Members2;
};

void HostSSQSendContests(UQ5ConsoleWnd* Console) {
    const FHostSSQContest Contests[] = {
        {1, 500, 3400, {TEXT("Aldric"), TEXT("Ilse"), TEXT("Odo")}, 2900, {TEXT("Corvin"), TEXT("Hagen")}},
        {2, 300, 1800, {TEXT("Seren")}, 2100, {TEXT("Tarn"), TEXT("Brannoch"), TEXT("Wynn")}},
        {4, 800, 1500, {}, 1500, {}},
    };
    Console->ClearSSQMainEvent();
    Q5ParamStack S(256);
    S.PushBack(2);  // the period: the second, so the scores are compared
    S.PushBack(1);  // one event, the great contest (id 0)
    S.PushBack(0);
    S.PushBack((int)(sizeof(Contests) / sizeof(Contests[0])));
    for (const FHostSSQContest& C : Contests) {
        S.PushBack(C.ID);
        S.PushBack(C.Value);
        S.PushBack(C.Score1);
        S.PushBack((int)C.Members1.size());
        for (const TCHAR* M : C.Members1) S.PushBack(M);
        S.PushBack(C.Score2);
        S.PushBack((int)C.Members2.size());
        for (const TCHAR* M : C.Members2) S.PushBack(M);
    }
    Console->OnSSQMainEvent(&S);
}

void HostSSQSendSeals(UQ5ConsoleWnd* Console) {
    // A value not read, the share an owner needs, the share any other side needs, then per
    // seal: id, owner, side 1's and side 2's share.
    const int Values[] = {0, 10, 35, 3, 1, 1, 40, 30, 2, 2, 20, 50, 3, 0, 12, 8};
    Q5ParamStack S(32);
    for (int V : Values) S.PushBack(V);
    Console->ReceiveSSQSealList(&S);
}

void HostSSQSendWinners(UQ5ConsoleWnd* Console) {
    const int Values[] = {0, 1, 3, 1, 1, 1185, 2, 2, 1189, 3, 0, 1190};
    Q5ParamStack S(32);
    for (int V : Values) S.PushBack(V);
    Console->OnSSQPreWinners(&S);
}

void HostPlaySSQ(FHostGameServer& Server) { Server.Answer(HostSSQSendStatus); }

void HostAnswerSSQStatus(FHostGameServer& Server, const FNetRequest& Request) {
    switch (Request.GetInt(0)) {
    case 1: Server.Answer(HostSSQSendStatus); break;
    case 2: Server.Answer(HostSSQSendContests); break;
    case 3: Server.Answer(HostSSQSendSeals); break;
    case 4: Server.Answer(HostSSQSendWinners); break;
    default: break;
    }
}

// ---- Heroes -------------------------------------------------------------------------------------

void HostPlayHeroes(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostSiegeEnter(Console);
        struct FHero {
            const TCHAR* Name;
            int ClassID;
            int Clan;
            int Count;
        } Heroes[] = {
            {TEXT("Ilse"), 2, HostSiegeWardens, 14}, {TEXT("Tarn"), 1, HostSiegeRavens, 9},
            {TEXT("Odo"), 0, HostSiegeLanterns, 7},  {TEXT("Brannoch"), 42, HostSiegeThorns, 5},
            {TEXT("Seren"), 43, 0, 3},
        };
        Q5ParamStack S(64);
        S.PushBack((int)(sizeof(Heroes) / sizeof(Heroes[0])));
        for (const FHero& H : Heroes) {
            const FHostSiegeClan* Clan = HostSiegeClan(H.Clan);
            S.PushBack(H.Name);
            S.PushBack(H.ClassID);
            S.PushBack(Clan ? Clan->Name : TEXT(""));
            S.PushBack(Clan ? Clan->ID : 0);
            S.PushBack(Clan ? HostSiegeAllianceName(Clan->Alliance) : TEXT(""));
            S.PushBack(Clan ? Clan->Alliance : 0);
            S.PushBack(H.Count);
        }
        Console->OnHeroList(&S);
    });
}

// ---- Olympiad -----------------------------------------------------------------------------------

constexpr int HostOlyIlse = 7401, HostOlyTarn = 7402;
constexpr int HostOlyFramesPerStep = 12, HostOlySteps = 20;

struct FHostOlyFighter {
    int ID;
    const TCHAR* Name;
    int HP, MaxHP, CP, MaxCP;
};
struct FHostOlyWorld {
    FHostOlyFighter Fighters[2] = {{HostOlyIlse, TEXT("Ilse"), 1460, 1460, 820, 820},
                                   {HostOlyTarn, TEXT("Tarn"), 1710, 1710, 940, 940}};
    int Frame = 0;
    int Step = 0;
};
FHostOlyWorld GHostOly;

void HostOlySendInfo(UQ5ConsoleWnd* Console, int Number) {
    const FHostOlyFighter& F = GHostOly.Fighters[Number - 1];
    Q5ParamStack S(HostAnswerStackCells);
    S.PushBack(Number);
    S.PushBack(F.ID);
    S.PushBack(F.Name);
    S.PushBack(0);
    S.PushBack(F.HP);
    S.PushBack(F.MaxHP);
    S.PushBack(F.CP);
    S.PushBack(F.MaxCP);
    Console->OnOlympiadUserInfo(&S);
}

void HostOlySendBuffs(UQ5ConsoleWnd* Console, int ID, std::initializer_list<int> Skills) {
    Q5ParamStack S(32);
    S.PushBack(ID);
    S.PushBack((int)Skills.size());
    int Remaining = 95;
    for (int Skill : Skills) {
        S.PushBack(Skill);
        S.PushBack(1);
        S.PushBack(Remaining);
        Remaining -= 30;
    }
    Console->OnOlympiadSpelledInfo(&S);
}

User HostOlyUser(const FHostOlyFighter& F) {
    User U;
    U.ID = F.ID;
    U.Name = F.Name;
    return U;
}

// One exchange a step: alternately a skill use and a blow, each fighter in turn.
void HostOlyStep(FHostGameServer& Server, UQ5ConsoleWnd* Console) {
    FHostOlyWorld& W = GHostOly;
    if (++W.Frame % HostOlyFramesPerStep == 0) {
        W.Step++;
        FHostOlyFighter& A = W.Fighters[W.Step % 2];
        FHostOlyFighter& T = W.Fighters[1 - W.Step % 2];
        const User Attacker = HostOlyUser(A), Target = HostOlyUser(T);
        static const int Skills[4] = {2, 21, 25, 20};
        switch (W.Step % 4) {
        case 0:
        case 1: Console->OnReceiveMagicSkillUse(Attacker, Target, Skills[W.Step % 4 + (W.Step / 4) % 2 * 2]); break;
        case 2: Console->OnAttack(Attacker, Target, 1, 0, W.Step % 8 == 2 ? 1 : 0); break;
        default: Console->OnAttack(Attacker, Target, 0, 1, 0); break;
        }
        const int Damage = 40 + (W.Step * 37) % 90;
        T.CP = std::max(0, T.CP - Damage);
        if (T.CP == 0) T.HP = std::max(1, T.HP - Damage);
        HostOlySendInfo(Console, 1);
        HostOlySendInfo(Console, 2);
    }
    if (W.Step < HostOlySteps) Server.Answer([&Server](UQ5ConsoleWnd* C) { HostOlyStep(Server, C); });
}

void HostPlayOlympiad(FHostGameServer& Server) {
    GHostOly = FHostOlyWorld();
    Server.Answer([](UQ5ConsoleWnd* Console) {
        UQ5NetworkHandler* Net = HostSiegeNet(Console);
        if (!Net) return;
        for (const FHostOlyFighter& F : GHostOly.Fighters) Net->AddUser(HostOlyUser(F));
        Console->OnOlympiadMode(3);  // watching
        HostOlySendInfo(Console, 1);
        HostOlySendInfo(Console, 2);
        HostOlySendBuffs(Console, HostOlyIlse, {21, 25, 22});
        HostOlySendBuffs(Console, HostOlyTarn, {20, 26});
    });
    Server.Answer([&Server](UQ5ConsoleWnd* C) { HostOlyStep(Server, C); });
    GLog->Logf(TEXT("Server: the olympiad match of Ilse and Tarn"));
}

void HostPlayOlympiadEnd(FHostGameServer& Server) {
    GHostOly.Step = HostOlySteps;
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->OnOlympiadMatchEnd();
        Console->OnOlympiadMode(0);
    });
}

void HostOlyFightStep(FHostGameServer& Server, UQ5ConsoleWnd* Console) {
    FHostOlyWorld& W = GHostOly;
    if (++W.Frame % HostOlyFramesPerStep == 0) {
        W.Step++;
        FHostOlyFighter& Tarn = W.Fighters[1];
        Tarn.CP = std::max(0, Tarn.CP - 120);
        if (Tarn.CP == 0) Tarn.HP = std::max(1, Tarn.HP - 150);
        HostOlySendInfo(Console, 2);
    }
    if (W.Step < HostOlySteps / 2) Server.Answer([&Server](UQ5ConsoleWnd* C) { HostOlyFightStep(Server, C); });
}

void HostPlayOlympiadFight(FHostGameServer& Server) {
    GHostOly = FHostOlyWorld();
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->OnOlympiadMode(1);  // the player fights as number 1: the target window follows 2
        HostOlySendInfo(Console, 2);
    });
    Server.Answer([&Server](UQ5ConsoleWnd* C) { HostOlyFightStep(Server, C); });
}

}  // namespace

HOST_SERVER_SCENE("siege", HostPlaySiege);
HOST_SERVER_SCENE("olympiad-fight", HostPlayOlympiadFight);
HOST_SERVER_SCENE("siege-lord", HostPlaySiegeLord);
HOST_SERVER_SCENE("ssq", HostPlaySSQ);
HOST_SERVER_SCENE("heroes", HostPlayHeroes);
HOST_SERVER_SCENE("olympiad", HostPlayOlympiad);
HOST_SERVER_SCENE("olympiad-end", HostPlayOlympiadEnd);
HOST_SERVER_ANSWER(TEXT("NetSiegeAttackerList"), HostAnswerSiegeAttackers);
HOST_SERVER_ANSWER(TEXT("NetSiegeDefenderList"), HostAnswerSiegeDefenders);
HOST_SERVER_ANSWER(TEXT("NetDialog62Answer"), HostAnswerSiegeRegistration);
HOST_SERVER_ANSWER(TEXT("NetSiegeDateChange"), HostAnswerSiegeDate);
HOST_SERVER_ANSWER(TEXT("NetSSQStatus"), HostAnswerSSQStatus);
