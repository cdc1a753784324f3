// FMacroInfo: one macro of the character as the client runs it. The macro list window
// (ZMacroListWnd.h) makes one from each macro the server sends (Set), keeps them and ticks the
// running ones every frame: a macro runs its lines one after another, each acting through the
// console window (skills, items and hot-bar slots through its requests, text lines through the
// chat window's interpreter as the macro's own lines) and waiting before the next one as the
// line asks: a fixed number of seconds, a social animation, the reading time of a chat line,
// the end of a skill's use, or the target the line asked for.
//
// The run, frame by frame (Tick):
//   the first frame          line 0 starts (its start time is that frame's delta) and runs
//   every later frame        the current line's elapsed time grows by the delta; the line is
//                            done when its wait has passed (elapsed - start > wait), or at once
//                            when it has no wait and is not held; the next line then starts
//                            and runs in the same frame
//   after the last line      the next frame ends the run
// A held line waits for an event to give it a wait: a skill line (and a text line of a skill,
// a shortcut to a skill, or command type 14) waits for the skill-used event, a target line
// for the target it names. A shortcut to a macro ends every macro (system message 1339).
#pragma once

#include "MacroRecords.h"
#include "ZConsoleCmdParser.h"
#include "ZCoolTimeIcon.h"
#include "ZTooltip.h"

class UTexture;

struct FMacroLine {
    enum { TEXT_UNITS = 33 };
    INT Type = 0;          // EMacroLineType
    INT ItemServerID = 0;  // item lines
    INT A = 0;             // skill id, action id, or the slot's position 0-11
    INT B = 0;             // the slot's page 0-9, or the delay's seconds
    INT C = 0;             // skill lines: the level the cool-down event compares
    FLOAT Wait = 0.f;      // seconds the line waits; 0 while it has none
    FLOAT Start = 0.f;
    FLOAT Elapsed = 0.f;
    TCHAR Text[TEXT_UNITS] = {};  // text lines: a command line, 32 characters at most
};

enum EMacroLineType {
    MACROLINE_Skill = 1,
    MACROLINE_Action = 2,
    MACROLINE_Text = 3,
    MACROLINE_Shortcut = 4,
    MACROLINE_Item = 5,
    MACROLINE_Delay = 6,
};

// The command types the run acts on (the game data's command table).
enum EMacroCommandType {
    MACROCMD_Target = 12,         // a character by name
    MACROCMD_NextTarget = 13,
    MACROCMD_Nearest = 14,        // also waited for by the engine's one-second event
    MACROCMD_Assist = 15,
    MACROCMD_SkillByName = 24,
    MACROCMD_ForceSkill = 25,
    MACROCMD_StandSkill = 26,
    MACROCMD_Shortcut = 27,
    MACROCMD_ForceShortcut = 28,
    MACROCMD_StandShortcut = 29,
    MACROCMD_Delay = 76,
};

struct FMacroInfo {
    enum {
        LINE_COUNT = 12,
        NAME_UNITS = FQ5MacroRecord::NAME_UNITS,
        DESCRIPTION_UNITS = FQ5MacroRecord::DESCRIPTION_UNITS,
        ACRONYM_UNITS = FQ5MacroRecord::ACRONYM_UNITS,
        ICON_COUNT = 7,
        MSG_MacroInMacro = 1339,  // a macro's line names a slot holding a macro
    };
    // Empty and idle.
    FMacroInfo();
    // Stops the run first.
    ~FMacroInfo();
    FMacroInfo(const FMacroInfo&) = delete;
    FMacroInfo& operator=(const FMacroInfo&) = delete;

    // Takes the server's record: id, texts (each cut to its field), icon number and at most
    // LINE_COUNT lines, each to the line its entry number (1-12) names.
    void Set(const FQ5MacroRecord& Record);
    // Runs one line: 1, or -1 for an index at or past the line count, a line that needs the
    // player's pawn without one, or a refused line.
    INT ExecuteLine(INT Index);
    // One frame of the run (nothing while idle).
    void Tick(FLOAT Seconds);
    // Idle again: every line's timers cleared, current line 0.
    void StopExecution();

    // ---- The waits events give the current line (the list window calls them on the first
    // running macro) ----
    // A skill was used: a line that waits on that skill (or on any, for id 0) waits
    // Milliseconds / 1000 + 1 whole seconds from its start.
    void SetSkillLineDelay(INT SkillID, INT Milliseconds);
    // The target changed: a target line goes on at the next frame.
    void EndTargetLineDelay();
    // The engine's one-second event: a nearest-target line waits one second.
    void SetOneSecondLineDelay();
    // The cool-down of the current line's skill (id and level) starts on the macro's icon.
    void StartCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining);

    // The texts, or null when empty.
    const TCHAR* GetName() const { return Name[0] ? Name : nullptr; }
    const TCHAR* GetDescription() const { return Description[0] ? Description : nullptr; }
    const TCHAR* GetAcronym() const { return Acronym[0] ? Acronym : nullptr; }
    void Select() { bSelected = 1; }
    void ClearSelect() { bSelected = 0; }
    INT IsSelected() const { return bSelected; }
    UTexture* GetIconTexture() const { return IconTexture; }
    const FMacroLine& GetLine(INT Index) const { return Lines[Index < 0 || Index >= LINE_COUNT ? 0 : Index]; }

    // The command type of a text (ZConsoleCmdParser: -1 no text, plain chat, or the table's
    // number), read with the macro's own parser, which keeps the line's tokens.
    INT GetCommandType(const TCHAR* Text);
    // The social animation of an action id, of a command type (-1 when none), for a pawn
    // sitting (SitDownState) as given.
    static INT GetSocialAnimIndexOfAction(INT ActionID, INT SitDownState);
    static INT GetSocialAnimIndexOfCommand(INT CommandType, INT SitDownState);

    TooltipInfo Tooltip;
    ZCCoolTimeIcon CoolTime;
    FMacroLine Lines[LINE_COUNT];
    UTexture* IconTexture = nullptr;
    ZConsoleCmdParser Parser;
    INT bRunning = 0;
    INT bSelected = 0;
    INT MacroID = 0;
    INT IconNum = 0;
    INT LineCount = 0;
    INT CurrentLine = 0;
    TCHAR Name[NAME_UNITS] = {};
    TCHAR Description[DESCRIPTION_UNITS] = {};
    TCHAR Acronym[ACRONYM_UNITS] = {};

private:
    // The next two tokens as page 1-10 and position 1-12 (the parser holds the line): the
    // slot 0-119, or -1 when either is missing or out of range.
    INT ReadSlotTokens();
    // The remaining tokens, each offered to the variable replacement, one blank apart.
    FString JoinRemainingTokens();
    // The record of a hot-bar slot (null outside 0-119).
    static class ZCItem* ShortcutRecord(INT Slot);
    // Every macro of the list stops running (running flags only), message 1339.
    static void RefuseMacroInMacro();
    // Whether the current line is held, and -1 when the run must end (a macro in a slot).
    INT HoldCurrentLine();
    // The character the target line asks for is the current target.
    UBOOL IsTargetReached(INT CommandType);
    // The current line's skill for SetSkillLineDelay: 0 none, -1 the line keeps its wait.
    INT SkillOfCurrentLine();
    // The wait of a social animation (nothing for index -1 or no duration).
    void WaitForAnimation(FMacroLine& Line, class APawn* Pawn, INT Index);
};
