// The records the engine's network layer hands the console window for a game-master-run event
// match, as it reads them from the server's packets. The console passes them on unchanged to
// the game master's panel and the spectator windows.
#pragma once

#include "Core.h"

enum {
    EVENTMATCH_MEMBER_VALUES = 10,  // the values of a team-member record
    EVENTMATCH_USER_VALUES = 8,     // the values of a user-info record
};

// Watching starts (Mode 1) or ends (Mode 0). Packet bytes: match id at 0, mode at 4, the
// first team name at 12, the second at 24.
struct FQ5EventMatchStart {
    INT MatchID = 0;
    BYTE Mode = 0;
    FString TeamName1;
    FString TeamName2;
};

// A message to the spectators: its kind (0 the game master's announcement, 1 to 8 banners)
// at byte 0 and its text at byte 4.
struct FQ5EventMatchMessage {
    BYTE Kind = 0;
    FString Text;
};

// One member of a team-info sequence: member index (0-8), object id, name, and the values
// 0 current HP, 1 maximum HP, 2 current MP, 3 maximum MP, 4 current CP, 5 maximum CP,
// 6 level, 7 class id, 8 and 9 carried along.
struct FQ5EventMatchMember {
    INT Index = 0;
    INT ObjectID = 0;
    FString Name;
    INT Values[EVENTMATCH_MEMBER_VALUES] = {};
};

// A member's changed values (the first eight of the team-member record's).
struct FQ5EventMatchUserInfo {
    INT ObjectID = 0;
    FString Name;
    INT Values[EVENTMATCH_USER_VALUES] = {};
};
