// The simulated server's event match: two teams of the arena, Hawks and Wolves, nine and eight
// fighters, run by a game master and watched by spectators.
//   eventmatch-gm      scene: the player is a game master in the world beside the fighters;
//                      the match panel opens
//   NetBuilderCommand  the panel's "eventmatch" commands: create answers with the match (id 7),
//                      a team's lock with its members, unlock opens the team again; start,
//                      pause, score, msg, fence, end and the others are taken and logged
//   eventmatch-watch   scene: the player watches match 7 in the spectator view, about twenty
//                      seconds: both teams enter with their buffs, the countdown runs, the fight
//                      changes the members' gauges, skills fly, scores rise, the game master
//                      speaks, a Wolf falls, the spectator targets a Hawk, and the match ends
//   eventmatch-leave   scene: watching ends (back to the game)
#include <cmath>
#include <string>
#include <vector>

#include "Engine.h"
#include "EventMatchRecords.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

constexpr int HostMatchID = 7;
constexpr int HostMatchPlayerID = 7301;  // the game master or the spectator
constexpr int HostMatchFramesPerStep = 6;
constexpr int HostMatchTeams = 2;

struct FHostMatchFighter {
    int ID;
    const TCHAR* Name;
    int ClassID;
    int Level;
    int MaxHP, MaxMP, MaxCP;
    int Buffs[4];  // skill ids, 0 ends
};

const TCHAR* const GHostMatchTeamNames[HostMatchTeams] = {TEXT("Hawks"), TEXT("Wolves")};
const FHostMatchFighter GHostMatchFighters[HostMatchTeams][9] = {
    {{7311, TEXT("Aldric"), 40, 52, 2400, 900, 1400, {20, 25, 23, 0}},
     {7312, TEXT("Brenna"), 41, 51, 1900, 1600, 1100, {22, 24, 0, 0}},
     {7313, TEXT("Corwin"), 42, 53, 2800, 700, 1600, {20, 24, 25, 26}},
     {7314, TEXT("Daria"), 43, 50, 1700, 1900, 1000, {26, 22, 24, 0}},
     {7315, TEXT("Edric"), 44, 52, 2100, 1000, 1200, {21, 25, 0, 0}},
     {7316, TEXT("Fenna"), 45, 49, 1800, 1700, 1000, {22, 0, 0, 0}},
     {7317, TEXT("Garen"), 40, 51, 2300, 900, 1300, {20, 21, 0, 0}},
     {7318, TEXT("Hilde"), 43, 50, 1700, 2000, 1000, {26, 24, 0, 0}},
     {7319, TEXT("Ivo"), 44, 48, 2000, 1000, 1100, {21, 0, 0, 0}}},
    {{7321, TEXT("Jorund"), 42, 53, 2900, 700, 1700, {20, 27, 0, 0}},
     {7322, TEXT("Kaia"), 45, 52, 1800, 1800, 1000, {22, 24, 28, 0}},
     {7323, TEXT("Leif"), 40, 51, 2400, 900, 1400, {25, 21, 0, 0}},
     {7324, TEXT("Maren"), 43, 50, 1700, 2000, 1000, {26, 24, 22, 0}},
     {7325, TEXT("Njal"), 44, 52, 2100, 1000, 1200, {21, 23, 0, 0}},
     {7326, TEXT("Oda"), 41, 49, 1900, 1600, 1100, {22, 0, 0, 0}},
     {7327, TEXT("Per"), 40, 51, 2300, 900, 1300, {20, 25, 0, 0}},
     {7328, TEXT("Runa"), 45, 50, 1800, 1900, 1000, {24, 22, 0, 0}},
     {0, nullptr, 0, 0, 0, 0, 0, {0, 0, 0, 0}}},
};

// A buff's lasting seconds, by its place in the fighter's list.
constexpr int HostMatchBuffSeconds[4] = {1200, 300, 45, 3600};

// What the game master's commands have changed: the teams' leaders and lock states.
struct FHostMatchState {
    bool bCreated = false;
    std::string Leader[HostMatchTeams];
    bool bLocked[HostMatchTeams] = {false, false};
};
FHostMatchState GHostMatch;

// The fight of the watch scene, kept between its steps.
struct FHostMatchWatch {
    int Frame = 0;
    int Step = 0;
    int Score[HostMatchTeams] = {0, 0};
    bool bFallen = false;  // Per of the Wolves lies down
};
FHostMatchWatch GHostWatch;

UQ5NetworkHandler* HostMatchNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

int HostMatchTeamSize(int Team) {
    int N = 0;
    while (N < 9 && GHostMatchFighters[Team][N].Name) N++;
    return N;
}

APawn* HostMatchPawn(int ObjectID, float X, float Y) {
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->AddToRoot();
    Pawn->ObjectID = ObjectID;
    Pawn->Location = FVector(X, Y, -3120.f);
    return Pawn;
}

// The player's character (the game master or the spectator) under the viewport's controller.
void HostMatchEnterPlayer(UQ5ConsoleWnd* Console, const TCHAR* Name, DWORD Flags) {
    UEngine* Engine = Console->m_Engine;
    UQ5NetworkHandler* Net = HostMatchNet(Console);
    UViewport* Viewport = (Engine && Engine->Client) ? Engine->Client->GetViewport(0) : nullptr;
    if (!Net || !Viewport) return;
    APlayerController* Controller = Cast<APlayerController>(Viewport->Actor);
    if (!Controller) {
        Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Viewport->Actor = Controller;
    }
    if (!Controller->Pawn) Controller->Pawn = HostMatchPawn(HostMatchPlayerID, 81234.6f, -51877.2f);
    Controller->Pawn->ObjectID = HostMatchPlayerID;
    User Player;
    Player.ID = HostMatchPlayerID;
    Player.Name = Name;
    Player.Level = 80;
    Player.Flags = Flags;
    Player.BuilderLevel = (Flags & UF_GM) ? 1 : 0;
    Player.Pawn = Controller->Pawn;
    Net->AddUser(Player);
}

// Every fighter known to the world, each with a pawn in the arena.
void HostMatchEnterFighters(UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HostMatchNet(Console);
    if (!Net) return;
    for (int Team = 0; Team < HostMatchTeams; Team++)
        for (int i = 0; i < HostMatchTeamSize(Team); i++) {
            const FHostMatchFighter& F = GHostMatchFighters[Team][i];
            if (Net->NetGetUserByID(F.ID)) continue;
            User U;
            U.ID = F.ID;
            U.Name = F.Name;
            U.Level = F.Level;
            U.ClassID = F.ClassID;
            U.HP = U.MaxHP = F.MaxHP;
            U.MP = U.MaxMP = F.MaxMP;
            U.CP = U.MaxCP = F.MaxCP;
            U.Pawn = HostMatchPawn(F.ID, 81000.f + 60.f * i, Team ? -51500.f : -52200.f);
            Net->AddUser(U);
        }
}

// The fighter's values as the server reports them, at a step of the fight.
void HostMatchValues(const FHostMatchFighter& F, int Team, int Index, int Step, INT (&V)[EVENTMATCH_MEMBER_VALUES]) {
    const double Phase = 0.45 * Step + Index * 0.9 + Team * 2.1;
    const double Wear = Step > 0 ? std::min(0.45, Step * 0.006) : 0.0;
    V[0] = (int)(F.MaxHP * std::max(0.08, 0.82 - Wear + 0.16 * std::sin(Phase)));
    V[1] = F.MaxHP;
    V[2] = (int)(F.MaxMP * std::max(0.05, 0.7 - Wear + 0.2 * std::cos(Phase * 0.7)));
    V[3] = F.MaxMP;
    V[4] = (int)(F.MaxCP * std::max(0.0, 0.6 - 2 * Wear + 0.3 * std::sin(Phase * 1.3)));
    V[5] = F.MaxCP;
    V[6] = F.Level;
    V[7] = F.ClassID;
    V[8] = V[9] = 0;
    if (Step > 0 && GHostWatch.bFallen && Team == 1 && Index == 6) V[0] = 0, V[2] = 0, V[4] = 0;
}

// A team's member list: start, one record per member (from the first index on), end.
void HostMatchSendTeam(UQ5ConsoleWnd* Console, int Team, int Step) {
    Console->OnEventMatchTeamInfoStart(HostMatchID, (BYTE)(Team + 1), 0);
    for (int i = 0; i < HostMatchTeamSize(Team); i++) {
        const FHostMatchFighter& F = GHostMatchFighters[Team][i];
        FQ5EventMatchMember M;
        M.Index = i;
        M.ObjectID = F.ID;
        M.Name = F.Name;
        HostMatchValues(F, Team, i, Step, M.Values);
        Console->OnEventMatchTeamInfo(M);
    }
    Console->OnEventMatchTeamInfoEnd();
}

void HostMatchSendBuffs(UQ5ConsoleWnd* Console, const FHostMatchFighter& F, int Elapsed) {
    Console->OnEventMatchSpellInfoStart(HostMatchID, F.ID, 0);
    for (int b = 0; b < 4 && F.Buffs[b]; b++) Console->OnEventMatchSpellInfo(0, F.Buffs[b], 1, HostMatchBuffSeconds[b] - Elapsed);
    Console->OnEventMatchSpellInfoEnd();
}

// ---- The game master's commands ---------------------------------------------------------------

// The words of a command line.
std::vector<std::string> HostMatchWords(const FString& Text) {
    std::vector<std::string> Words;
    std::string Word;
    for (INT i = 0; i <= Text.Len(); i++) {
        const TCHAR C = i < Text.Len() ? Text[i] : ' ';
        if (C == ' ') {
            if (!Word.empty()) Words.push_back(Word);
            Word.clear();
        } else {
            Word += (char)(C < 128 ? C : '?');
        }
    }
    return Words;
}

void HostAnswerEventMatchCommand(FHostGameServer& Server, const FNetRequest& Request) {
    const FString Text = Request.GetString(0);
    const std::vector<std::string> W = HostMatchWords(Text);
    if (W.size() < 2 || W[0] != "eventmatch") return;
    const std::string& Verb = W[1];
    if (Verb == "create") {
        GHostMatch = FHostMatchState();
        GHostMatch.bCreated = true;
        GLog->Logf(TEXT("Server: event match %d created"), HostMatchID);
        Server.Answer([](UQ5ConsoleWnd* Console) {
            HostMatchEnterFighters(Console);
            Console->OnEventMatchCreate(HostMatchID);
        });
    } else if (Verb == "leader" && W.size() >= 5) {
        const int Team = std::atoi(W[3].c_str()) - 1;
        if (Team == 0 || Team == 1) GHostMatch.Leader[Team] = W[4];
    } else if (Verb == "lock" && W.size() >= 4) {
        const int Team = std::atoi(W[3].c_str()) - 1;
        if (Team != 0 && Team != 1) return;
        GHostMatch.bLocked[Team] = true;
        GLog->Logf(TEXT("Server: team %d of the event match locked"), Team + 1);
        Server.Answer([Team](UQ5ConsoleWnd* Console) { HostMatchSendTeam(Console, Team, 0); });
    } else if (Verb == "unlock" && W.size() >= 4) {
        const int Team = std::atoi(W[3].c_str()) - 1;
        if (Team == 0 || Team == 1) GHostMatch.bLocked[Team] = false;
    } else {
        GLog->Logf(TEXT("Server: event match command taken: %s"), *Text);
    }
}

void HostPlayEventMatchGM(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostMatchEnterPlayer(Console, TEXT("Arbiter"), UF_GM);
        HostMatchEnterFighters(Console);
        Console->OnEventMatchGMTest();
    });
    GLog->Logf(TEXT("Server: the game master's event-match panel opens"));
}

// ---- The spectator's match ------------------------------------------------------------------

// What happens at a step of the watch scene (each step HostMatchFramesPerStep frames).
void HostMatchWatchBeat(UQ5ConsoleWnd* Console, int Step) {
    const int Elapsed = Step / 5;
    switch (Step) {
    case 0: {
        FQ5EventMatchStart Start;
        Start.MatchID = HostMatchID;
        Start.Mode = 1;
        Start.TeamName1 = GHostMatchTeamNames[0];
        Start.TeamName2 = GHostMatchTeamNames[1];
        Console->OnEventMatchObserver(Start);
        for (int Team = 0; Team < HostMatchTeams; Team++) HostMatchSendTeam(Console, Team, 0);
        break;
    }
    case 2:
        for (int Team = 0; Team < HostMatchTeams; Team++)
            for (int i = 0; i < HostMatchTeamSize(Team); i++) HostMatchSendBuffs(Console, GHostMatchFighters[Team][i], 0);
        Console->OnEventMatchScore(HostMatchID, 0, 0);
        break;
    case 4: {
        // The spectator targets the Hawks' Corwin: the view follows him.
        UQ5NetworkHandler* Net = HostMatchNet(Console);
        User* Corwin = Net ? Net->NetGetUserByID(GHostMatchFighters[0][2].ID) : nullptr;
        if (Corwin && Console->m_Engine && Console->m_Engine->Client) {
            Console->m_Engine->Client->TargetedActor = (UObject*)Corwin->Pawn;
            Console->ReceiveTargetLevelDiff(0);
        }
        break;
    }
    default: break;
    }
    // The countdown: 5 at step 6, then one a second (five steps), the start picture after 1.
    static const int CountSteps[] = {6, 11, 16, 21, 26};
    for (int k = 0; k < 5; k++)
        if (Step == CountSteps[k]) {
            FQ5EventMatchMessage M;
            M.Kind = (BYTE)(8 - k);
            Console->OnEventMatchMessage(M);
        }
    if (Step == 31) {
        FQ5EventMatchMessage M;
        M.Kind = 2;
        Console->OnEventMatchMessage(M);
    }
    if (Step >= 32) {
        // The fight: every step the gauges move; every other one a skill flies.
        UQ5NetworkHandler* Net = HostMatchNet(Console);
        for (int Team = 0; Team < HostMatchTeams; Team++)
            for (int i = 0; i < HostMatchTeamSize(Team); i++) {
                const FHostMatchFighter& F = GHostMatchFighters[Team][i];
                FQ5EventMatchUserInfo Info;
                Info.ObjectID = F.ID;
                Info.Name = F.Name;
                INT V[EVENTMATCH_MEMBER_VALUES];
                HostMatchValues(F, Team, i, Step, V);
                for (int k = 0; k < EVENTMATCH_USER_VALUES; k++) Info.Values[k] = V[k];
                Console->OnEventMatchUserInfo(Info);
            }
        if (Step % 2 == 0 && Net) {
            static const int Skills[] = {2, 26, 25, 23, 21, 22, 2, 20};
            const int Caster = (Step / 2) % 2, Target = 1 - Caster;
            const int A = (Step * 7) % HostMatchTeamSize(Caster), B = (Step * 5) % HostMatchTeamSize(Target);
            const int Skill = Skills[(Step / 2) % 8];
            // Mending Light and Battle Song go to a team mate.
            const int TargetTeam = (Skill == 26 || Skill == 25) ? Caster : Target;
            const int TargetIndex = TargetTeam == Caster ? (A + 1) % HostMatchTeamSize(Caster) : B;
            User* From = Net->NetGetUserByID(GHostMatchFighters[Caster][A].ID);
            User* To = Net->NetGetUserByID(GHostMatchFighters[TargetTeam][TargetIndex].ID);
            // A fallen fighter casts nothing.
            const bool bFallenCaster = GHostWatch.bFallen && Caster == 1 && A == 6;
            if (From && To && !bFallenCaster) Console->OnReceiveMagicSkillUse(*From, *To, Skill);
        }
        if (Step % 15 == 0)
            for (int Team = 0; Team < HostMatchTeams; Team++)
                for (int i = 0; i < HostMatchTeamSize(Team); i++)
                    HostMatchSendBuffs(Console, GHostMatchFighters[Team][i], Elapsed);
    }
    if (Step == 40) {
        GHostWatch.Score[0] = 1;
        Console->OnEventMatchScore(HostMatchID, GHostWatch.Score[0], GHostWatch.Score[1]);
    }
    if (Step == 48) {
        FQ5EventMatchMessage M;
        M.Kind = 0;
        M.Text = TEXT("Hold the centre, both teams! Two minutes left.");
        Console->OnEventMatchMessage(M);
    }
    if (Step == 56) GHostWatch.bFallen = true;
    if (Step == 64) {
        GHostWatch.Score[1] = 1;
        Console->OnEventMatchScore(HostMatchID, GHostWatch.Score[0], GHostWatch.Score[1]);
    }
    if (Step == 80) {
        GHostWatch.Score[0] = 2;
        Console->OnEventMatchScore(HostMatchID, GHostWatch.Score[0], GHostWatch.Score[1]);
    }
    if (Step == 96 || Step == 104) {
        FQ5EventMatchMessage M;
        M.Kind = Step == 96 ? 1 : 3;
        Console->OnEventMatchMessage(M);
    }
}

constexpr int HostMatchWatchSteps = 110;

void HostMatchWatchStep(FHostGameServer& Server, UQ5ConsoleWnd* Console) {
    FHostMatchWatch& W = GHostWatch;
    if (W.Frame++ % HostMatchFramesPerStep == 0) HostMatchWatchBeat(Console, W.Step++);
    if (W.Step < HostMatchWatchSteps) Server.Answer([&Server](UQ5ConsoleWnd* C) { HostMatchWatchStep(Server, C); });
}

void HostPlayEventMatchWatch(FHostGameServer& Server) {
    GHostWatch = FHostMatchWatch();
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostMatchEnterPlayer(Console, TEXT("Onlooker"), 0);
        HostMatchEnterFighters(Console);
    });
    Server.Answer([&Server](UQ5ConsoleWnd* C) { HostMatchWatchStep(Server, C); });
    GLog->Logf(TEXT("Server: the player watches event match %d, Hawks against Wolves"), HostMatchID);
}

void HostPlayEventMatchLeave(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        FQ5EventMatchStart End;
        End.MatchID = HostMatchID;
        End.Mode = 0;
        Console->OnEventMatchObserver(End);
    });
    GLog->Logf(TEXT("Server: watching event match %d ends"), HostMatchID);
}

}  // namespace

HOST_SERVER_ANSWER(TEXT("NetBuilderCommand"), HostAnswerEventMatchCommand);
HOST_SERVER_SCENE("eventmatch-gm", HostPlayEventMatchGM);
HOST_SERVER_SCENE("eventmatch-watch", HostPlayEventMatchWatch);
HOST_SERVER_SCENE("eventmatch-leave", HostPlayEventMatchLeave);
