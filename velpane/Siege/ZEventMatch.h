// What both sides of an event match share: the member and team records, the message types,
// the match option file and the command-list page of the game master's panel, and the
// "eventmatch" builder commands the panel sends.
//
// An event match is two teams of up to nine characters that a game master runs on the game
// server. The game master's panel (ZBroadcastGMWnd.h) sends builder commands; the spectators'
// view (ZBroadcastObserverWnd.h) only listens. Teams are numbered 1 and 2 on the wire and
// indexed 0 and 1 inside the windows; member indexes run from 0 to 8.
#pragma once

#include "EventMatchRecords.h"
#include "Velpane.h"

enum {
    EVENTMATCH_TEAMS = 2,
    EVENTMATCH_MEMBERS = 9,
};

// The values of a member (ZEventMatchMember::Values), as the team-member record brings them.
enum EEventMatchValue {
    EMV_HP = 0,
    EMV_MaxHP,
    EMV_MP,
    EMV_MaxMP,
    EMV_CP,
    EMV_MaxCP,
    EMV_Level,
    EMV_ClassID,
    EMV_Spare8,  // carried, never shown
    EMV_Spare9,
    EMV_Count,
};
static_assert((INT)EMV_Count == (INT)EVENTMATCH_MEMBER_VALUES, "a member keeps every value of its record");

// Message types: what the panel sends them for and what the spectators see.
enum EEventMatchMsgType {
    EMMSG_Announcement = 0,  // the game master's text on the announcement banner
    EMMSG_Finish = 1,        // end of the match
    EMMSG_Start = 2,         // end of the countdown: the start picture for a second
    EMMSG_GameOver = 3,      // the game-end button
    EMMSG_Count1 = 4,        // countdown digits 1 to 5: types 4 to 8
    EMMSG_Count5 = 8,
};

// One member slot. A free slot has id -1, no name, every value 0 and no buffs.
struct ZEventMatchMember {
    INT ID = -1;
    FString Name;
    INT Values[EMV_Count] = {};
    // The spectator side's record of the member's buffs, in arrival order: skill id and
    // remaining seconds.
    TArray<INT> BuffSkillIDs;
    TArray<INT> BuffRemaining;

    void Reset() { *this = ZEventMatchMember(); }
    UBOOL Exists() const { return ID != -1; }
    // Dead: the member exists and its current HP is 0 or less.
    UBOOL IsDead() const { return Exists() && Values[EMV_HP] <= 0; }
};

struct ZEventMatchTeam {
    INT Score = 0;
    FString Name;
    ZEventMatchMember Members[EVENTMATCH_MEMBERS];
};

// The index of a member or team, or -1 when the value names none.
inline INT EventMatchMemberIndex(INT Index) { return Index >= 0 && Index < EVENTMATCH_MEMBERS ? Index : -1; }
inline INT EventMatchTeamIndexOfNumber(INT TeamNumber) { return TeamNumber == 1 || TeamNumber == 2 ? TeamNumber - 1 : -1; }

// The class name of a class id as the game data gives it ("" when unknown), without a copy:
// the spectator view asks for it every frame.
const TCHAR* EventMatchClassName(INT ClassID);

// A short text put together in place, for what is drawn every frame (formatting through the
// engine's printf would build a string on the heap). Cut at the buffer's end.
struct FEventMatchText {
    enum { UNITS = 128 };
    TCHAR Text[UNITS] = {};
    INT Len = 0;
    FEventMatchText& Add(const TCHAR* More) {
        for (const TCHAR* P = More; P && *P && Len < UNITS - 1; P++) Text[Len++] = *P;
        Text[Len] = 0;
        return *this;
    }
    FEventMatchText& AddNumber(INT Value) {
        TCHAR Digits[16];
        INT N = 0;
        unsigned int V = Value < 0 ? 0u - (unsigned int)Value : (unsigned int)Value;
        do Digits[N++] = (TCHAR)('0' + V % 10), V /= 10;
        while (V);
        if (Value < 0) Digits[N++] = '-';
        while (N && Len < UNITS - 1) Text[Len++] = Digits[--N];
        Text[Len] = 0;
        return *this;
    }
    operator const TCHAR*() const { return Text; }
};

// The filled part of a bar Width pixels long: Value / Max of it, by integer division. A
// maximum of 0 or less gives an empty bar (the server sends 0 for a value it does not know).
INT EventMatchBarFill(INT Value, INT Max, INT Width);

// ---- The match option file --------------------------------------------------------------
// An ini file the game master names in the panel; read at every start:
//   [Buff]  BuffCnt, BuffID0 / BuffLv0 ...     the buffs handed out at the end of the countdown
//   [Skill] DefaultAllow, ExpSkillCnt, ExpSkillID0 ...
//   [Item]  DefaultAllow, ExpItemCnt, ExpItemID0 ...
//   [Etc]   TeleportDelay
// DefaultAllow nonzero: everything is allowed but the exceptions; zero: everything is denied
// but them.
struct FEventMatchBuff {
    INT SkillID = 0;
    INT Level = 0;
};

struct ZEventMatchOption {
    INT TeleportDelay = 0;  // read and kept; nothing uses it
    UBOOL bSkillDefaultAllow = 0;
    UBOOL bItemDefaultAllow = 0;
    TArray<INT> SkillExceptions;
    TArray<INT> ItemExceptions;
    TArray<FEventMatchBuff> Buffs;

    void Empty() { *this = ZEventMatchOption(); }
};

// Why an option file was refused: the system message the panel warns with and, for the
// messages about one entry, that entry's index (-1 otherwise).
struct FEventMatchOptionError {
    INT SystemMsg = 0;
    INT Index = -1;
};

// The system messages of the option file and the command list.
enum EEventMatchOptionMsg {
    EMOPT_NoCommandFile = 1415,
    EMOPT_NoOptionFile = 1421,
    EMOPT_NoBuffCount = 1422,
    EMOPT_NoBuffID = 1423,
    EMOPT_NoBuffLevel = 1424,
    EMOPT_NoDefaultAllow = 1425,  // the skills' and the items' flag alike
    EMOPT_NoSkillCount = 1426,
    EMOPT_NoSkillID = 1427,
    EMOPT_NoItemCount = 1428,
    EMOPT_NoItemID = 1429,
    EMOPT_NoTeleportDelay = 1430,
};

// A list of the file (buffs, skill exceptions, item exceptions) counts at most this many
// entries; a larger count refuses the file with that count's message.
enum { EVENTMATCH_MAX_OPTION_ENTRIES = 5000 };

// Empties Out, flushes the file in the configuration cache and reads it in the order above,
// each section once. 0 and Error at the first missing entry or a count above the bound (what
// was read before stays in Out); 1 when every entry was found, the file flushed again.
UBOOL ReadEventMatchOption(const TCHAR* FileName, ZEventMatchOption& Out, FEventMatchOptionError& Error);

// ---- The command list ---------------------------------------------------------------------
// An ini file of command texts: [Cmd] CmdCnt (0 when missing) and Cmd0, Cmd1 ... (empty when
// missing). The panel shows them as a page of links.
enum { EVENTMATCH_MAX_COMMANDS = 1000 };  // more are not read (a count may be any number)
void ReadEventMatchCommandList(const TCHAR* FileName, TArray<FString>& Out);
// "<html><body>", then per command a link whose cmd attribute is the command as the file has
// it and whose label is the command as text (escaped: & < > "), each followed by "<br1>",
// then "</body></html>". A command holding a double quote cannot be an attribute: it is
// listed as its label alone, and the log says how many were.
FString MakeEventMatchCommandPage(const TArray<FString>& Commands);
FString EscapeEventMatchPageText(const FString& Text);

// ---- The builder commands -------------------------------------------------------------------
// Each is one text for ZConsoleWnd::SendBypassBuildCmd. MatchID is the panel's match id text;
// typed values go as they were typed.
namespace EventMatchCommand {
FString Create(const FString& TeamName1, const FString& TeamName2, const FString& X, const FString& Y,
               const FString& Z, const FString& Size1, const FString& Size2);
FString Remove(const FString& MatchID);
FString Leader(const FString& MatchID, INT TeamNumber, const FString& LeaderName);
FString Lock(const FString& MatchID, INT TeamNumber);
FString Unlock(const FString& MatchID, INT TeamNumber);
// "allow_all" with " D<id>" per exception, or "deny_all" with " A<id>".
FString ItemRule(const FString& MatchID, const ZEventMatchOption& Option);
FString SkillRule(const FString& MatchID, const ZEventMatchOption& Option);
FString Message(const FString& MatchID, INT Type);  // types 1-8
FString Announcement(const FString& MatchID, const FString& Text);
FString UseSkill(const FString& MatchID, const TArray<FEventMatchBuff>& Buffs);
FString Start(const FString& MatchID);
FString Pause(const FString& MatchID);
FString DispelAll(const FString& MatchID);
FString End(const FString& MatchID);
FString Score(const FString& MatchID, const FString& Score1, const FString& Score2);
FString Fence(const FString& MatchID, INT Value);
FString Firecracker(const FString& MemberName);
}  // namespace EventMatchCommand
