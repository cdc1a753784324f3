// FMacroInfo: a macro's record, the execution of its lines and its per-frame run
// (ZMacroInfo.h).
#include "ZMacroInfo.h"

#include "GameData.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZItem.h"

namespace {

// Runs one macro's lines: Set fills the twelve-line array from the server's record, Tick moves
// through the lines one per frame or slower, and ExecuteLine acts on a line through the global
// console window. Before moving on, Tick asks HoldCurrentLine whether the line still waits for an
// event. The line's Wait decides when it is done, and ExecuteLine or the event methods
// (SetSkillLineDelay, EndTargetLineDelay, SetOneSecondLineDelay) set it. Text lines go through the
// macro's own Parser, and each call site reads the command type first, so ReadSlotTokens and
// JoinRemainingTokens then consume the tokens after the command word.
constexpr INT MacroInfoStackCells = 10;
// The range given to NetFindNextObject when a next-target line checks whether its target was
// reached.
constexpr FLOAT MacroInfoTargetRange = 200.f;
constexpr FLOAT MacroInfoReadingSpeed = 5.f;     // characters a second of a chat line
// Any positive wait makes Tick ignore the line's hold, and this one passes once a single frame of
// more than a thousandth of a second has gone by, so a target line moves on at the next frame.
constexpr FLOAT MacroInfoTargetReleased = 0.001f;
constexpr FLOAT MacroInfoOneSecond = 1.f;
// The hot bar is MacroInfoPages pages of MacroInfoPositions positions: slot = page * 12 +
// position, both 0-based, giving 0-119.
constexpr INT MacroInfoPages = 10, MacroInfoPositions = 12;

// The social animations: (action id of an action or shortcut line, command type of a text
// line, animation index). Command types 4 and 5 name no action.
struct FMacroSocialRow {
    // An ActionID of -1 marks a row with no action; GetSocialAnimIndexOfAction skips such rows by
    // its ActionID >= 0 test.
    INT ActionID, CommandType, Index;
};
const FMacroSocialRow MacroSocialRows[] = {
    {-1, 4, 0},   {-1, 5, 1},   {12, 21, 2},  {13, 22, 3},  {14, 23, 4},  {25, 46, 5},  {24, 47, 6},
    {26, 48, 7},  {29, 49, 8},  {30, 50, 9},  {31, 51, 10}, {33, 54, 11}, {34, 55, 12}, {35, 56, 13},
};
// Sitting down or standing up (action 0, command 57): by the pawn's sit state.
constexpr INT MacroSitActionID = 0, MacroSitCommandType = 57;
constexpr INT MacroAnimSitDown = 0, MacroAnimStandUp = 1;

// SitDownState 0 gives index 1 (MacroAnimStandUp) and state 1 gives index 0; any other state gives
// -1, which WaitForAnimation treats as no wait.
INT MacroSitAnimIndex(INT SitDownState) {
    if (SitDownState == 0) return MacroAnimStandUp;
    if (SitDownState == 1) return MacroAnimSitDown;
    return -1;
}

// True for the sit command and for every command type in the table, including 4 and 5, which have
// no action id.
UBOOL MacroIsSocialCommand(INT Type) {
    if (Type == MacroSitCommandType) return 1;
    for (const FMacroSocialRow& Row : MacroSocialRows)
        if (Row.CommandType == Type) return 1;
    return 0;
}

ZConsoleMacroListWindow* MacroListOf(ZConsoleWnd* Console) { return Console ? Console->GetMacroListWindow() : nullptr; }

}  // namespace

// Each line is reset to its zero values and any cool-down sweep on the icon is stopped.
FMacroInfo::FMacroInfo() {
    for (FMacroLine& Line : Lines) Line = FMacroLine();
    CoolTime.StopCoolTime();
}

// StopExecution only clears timers and flags; the record's texts and lines stay until the memory
// goes.
FMacroInfo::~FMacroInfo() { StopExecution(); }

// The console destroys macro records through this deleter (ZConsoleWnd::DeleteMacroRecord).
[[maybe_unused]] static const UBOOL GMacroRecordDeleterSet =
    (ZConsoleWnd::MacroRecordDeleter() =
         [](FMacroInfo* Macro, UBOOL bFree) {
             // bFree 1 deletes the record; 0 only runs its destructor and leaves the memory to the
             // caller.
             if (bFree) delete Macro;
             else Macro->~FMacroInfo();
         },
     1);

void FMacroInfo::Set(const FQ5MacroRecord& Record) {
    guard(FMacroInfo::Set);
    MacroID = Record.MacroID;
    FQ5MacroRecord::SetText(Name, Record.Name);
    FQ5MacroRecord::SetText(Description, Record.Description);
    FQ5MacroRecord::SetText(Acronym, Record.Acronym);
    IconNum = Record.IconNum;
    // The server's count and entry numbers are bytes: only what fits the twelve lines is
    // taken.
    LineCount = Record.LineCount < 0 ? 0 : (Record.LineCount > LINE_COUNT ? (INT)LINE_COUNT : (INT)Record.LineCount);
    for (INT i = 0; i < LineCount; i++) {
        const FQ5MacroLineRecord& Wire = Record.Lines[i];
        // Lines are placed by entry number, not by their order on the wire: entry n fills
        // Lines[n-1] (entry 3 fills Lines[2]), an entry of 0 or less lands on Lines[0], and one
        // above twelve is skipped.
        if (Wire.Entry > LINE_COUNT) continue;
        FMacroLine& Line = Lines[Wire.Entry < 1 ? 0 : Wire.Entry - 1];
        Line.Type = Wire.Type;
        switch (Wire.Type) {
            // C keeps the skill level so StartCoolTime can compare it with the cool-down event's
            // level.
            case MACROLINE_Skill:
                Line.A = Wire.Value1;
                Line.C = Wire.Value2;
                break;
            case MACROLINE_Action: Line.A = Wire.Value1; break;
            case MACROLINE_Text: FQ5MacroRecord::SetText(Line.Text, Wire.Text); break;
            // The page goes to B and the position to A, both 0-based; ExecuteLine and
            // HoldCurrentLine check them against 0-9 and 0-11 before use.
            case MACROLINE_Shortcut:
                Line.B = Wire.Value1;
                Line.A = Wire.Value2;
                break;
            // The item's server id comes in the first value, as the other lines' ids do.
            case MACROLINE_Item: Line.ItemServerID = Wire.Value1; break;
            // Whole seconds; ExecuteLine turns them into the line's wait.
            case MACROLINE_Delay: Line.B = Wire.Value1; break;
            default: break;
        }
    }
    CoolTime.StopCoolTime();
    unguard;
}

void FMacroInfo::StopExecution() {
    for (FMacroLine& Line : Lines) Line.Wait = Line.Start = Line.Elapsed = 0.f;
    bRunning = 0;
    CurrentLine = 0;
}

// ---- Lines -----------------------------------------------------------------------------------

INT FMacroInfo::GetCommandType(const TCHAR* Text) { return Parser.GetCommandType(Text); }

// Action 0 goes by sit state; any other action is looked up in the table, for example action 25
// gives index 5, and -1 means no animation.
INT FMacroInfo::GetSocialAnimIndexOfAction(INT ActionID, INT SitDownState) {
    if (ActionID == MacroSitActionID) return MacroSitAnimIndex(SitDownState);
    for (const FMacroSocialRow& Row : MacroSocialRows)
        if (Row.ActionID == ActionID && ActionID >= 0) return Row.Index;
    return -1;
}

// Command 57 goes by sit state; others come from the table, for example command type 46 gives
// index 5 and types 4 and 5 give 0 and 1.
INT FMacroInfo::GetSocialAnimIndexOfCommand(INT CommandType, INT SitDownState) {
    if (CommandType == MacroSitCommandType) return MacroSitAnimIndex(SitDownState);
    for (const FMacroSocialRow& Row : MacroSocialRows)
        if (Row.CommandType == CommandType) return Row.Index;
    return -1;
}

// The tokens are 1-based, so the text "2 3" gives (2 - 1) * 12 + (3 - 1) = 14. A missing token
// reads as 0 and fails the range test.
INT FMacroInfo::ReadSlotTokens() {
    const FString* PageToken = Parser.GetNextToken();
    const INT Page = PageToken ? appAtoi(**PageToken) : 0;
    const FString* PositionToken = Parser.GetNextToken();
    const INT Position = PositionToken ? appAtoi(**PositionToken) : 0;
    if (Page < 1 || Page > MacroInfoPages || Position < 1 || Position > MacroInfoPositions) return -1;
    return (Page - 1) * MacroInfoPositions + (Position - 1);
}

// Consumes every token left in the parser: the tokens "Big" and "Bob" give "Big Bob", with the
// blank added only before the second and later tokens.
FString FMacroInfo::JoinRemainingTokens() {
    FString Out;
    INT Count = 0;
    for (FString* Token = Parser.GetNextToken(); Token; Token = Parser.GetNextToken(), Count++) {
        Parser.ReplacePredefinedVar(Token);
        if (Count) Out += TEXT(" ");
        Out += *Token;
    }
    return Out;
}

// The unsigned cast turns a negative slot, such as -1 from ReadSlotTokens, into a huge value, so
// one comparison rejects both ends of the range.
ZCItem* FMacroInfo::ShortcutRecord(INT Slot) {
    return GConsoleWnd && (DWORD)Slot < (DWORD)(MacroInfoPages * MacroInfoPositions) ? GConsoleWnd->GetShortcutItem(Slot)
                                                                                      : nullptr;
}

// Every listed macro's running flag is cleared, this one included, so TickMacros skips them from
// the next frame; their current lines and timers are left as they are.
void FMacroInfo::RefuseMacroInMacro() {
    ZConsoleWnd* Console = GConsoleWnd;
    if (!Console) return;
    for (INT i = 0; i < Console->GetMacroCount(); i++)
        if (FMacroInfo* Macro = Console->GetMacro(i)) Macro->bRunning = 0;
    Console->ShowSystemMsgDialog(MSG_MacroInMacro);
}

// A pawn-less call or index -1 leaves the wait untouched, usually 0, so the line ends on the next
// frame unless it is held.
void FMacroInfo::WaitForAnimation(FMacroLine& Line, APawn* Pawn, INT Index) {
    if (!Pawn || Index < 0) return;
    const FLOAT Duration = Pawn->GetSocialAnimDuration(Index);
    if (Duration > 0.f) Line.Wait = Duration;
}

// Tick does not read the result. A missing console gives -1 before any line acts.
INT FMacroInfo::ExecuteLine(INT Index) {
    guard(FMacroInfo::ExecuteLine);
    if (Index < 0 || Index >= LineCount) return -1;
    ZConsoleWnd* Console = GConsoleWnd;
    if (!Console) return -1;
    FMacroLine& Line = Lines[Index];
    switch (Line.Type) {
        case MACROLINE_Skill: {
            // The request receives the skill id, the PK-mode flag and whether Shift is held,
            // pushed in that order. The line's wait comes later from SetSkillLineDelay, and
            // HoldCurrentLine keeps a skill line held until then.
            Q5ParamStack Stack(MacroInfoStackCells);
            Stack.PushInt(Line.A);
            Stack.PushInt(Console->IsPKMode());
            Stack.PushInt(Console->IsShiftHeld() ? 1 : 0);
            Console->RequestUseSkill(&Stack);
            return 1;
        }
        case MACROLINE_Action: {
            // The action itself is not performed: the line waits as long as its gesture.
            APawn* Pawn = Console->GetPlayerPawn();
            if (!Pawn) return -1;
            // For action 0 the pawn's sit state decides between the sit-down and stand-up
            // animations.
            WaitForAnimation(Line, Pawn, GetSocialAnimIndexOfAction(Line.A, Pawn->SitDownState));
            return 1;
        }
        case MACROLINE_Text: {
            // The line runs as the macro's own, so the interpreter applies its command rules
            // (builder and client commands) to it like to any line the player gives it.
            ZCConsole* Root = Console->GetInGameConsole();
            if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr) Chat->ExecuteChatLine(Line.Text, CHATSRC_Macro);
            // GetCommandType leaves the line's tokens in Parser, so ReadSlotTokens below reads the
            // page and position after the command word.
            const INT Type = GetCommandType(Line.Text);
            if (Type == MACROCMD_ForceShortcut || Type == MACROCMD_StandShortcut) {
                const ZCItem* Record = ShortcutRecord(ReadSlotTokens());
                if (Record && Record->EtcItemType == ZConsoleWnd::SHORTCUT_Macro) {
                    RefuseMacroInMacro();
                    return -1;
                }
            }
            if (MacroIsSocialCommand(Type)) {
                APawn* Pawn = Console->GetPlayerPawn();
                if (!Pawn) return -1;
                WaitForAnimation(Line, Pawn, GetSocialAnimIndexOfCommand(Type, Pawn->SitDownState));
            }
            // A plain chat line followed by another plain chat line waits its reading time: 20
            // characters / 5 gives 4 seconds. The last line, or one before any other kind of line,
            // gets no reading wait.
            if (Type == CMDKIND_PlainChat && Index + 1 < LineCount) {
                FMacroLine& Next = Lines[Index + 1];
                if (Next.Type == MACROLINE_Text && GetCommandType(Next.Text) == CMDKIND_PlainChat)
                    Line.Wait = appStrlen(Line.Text) / MacroInfoReadingSpeed;
            }
            return 1;
        }
        case MACROLINE_Shortcut: {
            // A page or position outside the hot bar skips the line without acting on it.
            if (Line.B < 0 || Line.B >= MacroInfoPages || Line.A < 0 || Line.A >= MacroInfoPositions) return 1;
            // Page 2 (B) and position 5 (A) give 2 * 12 + 5 = 29.
            const INT Slot = Line.B * MacroInfoPositions + Line.A;
            const ZCItem* Record = ShortcutRecord(Slot);
            // An unused slot counts as type 0, so it reaches UseShortcut with no wait.
            const INT Type = Record && Console->IsShortcutUsed(Slot) ? Record->EtcItemType : 0;
            // The running flag stays set here; Tick's next HoldCurrentLine finds the same macro
            // slot and ends the run.
            if (Type == ZConsoleWnd::SHORTCUT_Macro) {
                Console->ShowSystemMsgDialog(MSG_MacroInMacro);
                return -1;
            }
            if (Type == ZConsoleWnd::SHORTCUT_Action) {
                APawn* Pawn = Console->GetPlayerPawn();
                if (!Pawn) return -1;
                // An action shortcut's record keeps the action id in ClassID.
                WaitForAnimation(Line, Pawn, GetSocialAnimIndexOfAction(Record->ClassID, Pawn->SitDownState));
            }
            Console->UseShortcut(Slot, 0, 0);
            return 1;
        }
        // The request goes by the item's server id. The line has no wait and is not held, so it
        // ends on the next frame.
        case MACROLINE_Item: Console->RequestUseItem(Line.ItemServerID); return 1;
        case MACROLINE_Delay: Line.Wait = (FLOAT)Line.B; return 1;
        default: return 1;
    }
    unguard;
}

// ---- The run ---------------------------------------------------------------------------------

UBOOL FMacroInfo::IsTargetReached(INT CommandType) {
    // True only when the selected actor has a pawn and the user the line asks for is that same
    // actor by id.
    ZConsoleWnd* Console = GConsoleWnd;
    User* Target = Console ? Console->GetSelectedActor() : nullptr;
    if (!Target || !Target->Pawn) return 0;
    User* Asked = nullptr;
    switch (CommandType) {
        case MACROCMD_Target: {
            const FString Name = JoinRemainingTokens();
            // The name is every token after the command word joined by blanks, so a name with a
            // blank still matches.
            Asked = Console->GetUserByName(*Name);
            break;
        }
        case MACROCMD_NextTarget: {
            UQ5NetworkHandler* Net = Console->GetNetworkHandler();
            // The search starts from the current target's id, and a result of 0 counts as nothing
            // found.
            const INT Found = Net ? Net->NetFindNextObject(MacroInfoTargetRange, Target->ID) : 0;
            Asked = Found ? Console->GetUserByID(Found) : nullptr;
            break;
        }
        case MACROCMD_Assist: {
            // What the current target itself targets, a character or another object.
            APawn* TargetPawn = Console->GetSelectedActorPointer();
            const INT Targeted = TargetPawn ? TargetPawn->TargetID : 0;
            // When the current target targets nothing, the line stays held.
            if (!Targeted) return 0;
            Asked = Console->GetUserByID(Targeted);
            if (!Asked) {
                UQ5NetworkHandler* Net = Console->GetNetworkHandler();
                // A targeted object that is no user counts as reached only if the network handler
                // knows it and its id equals the current target's.
                return Net && Net->NetGetObjectByID(Targeted) && Targeted == Target->ID;
            }
            break;
        }
        default: return 0;
    }
    return Asked && Asked->Pawn && Asked->ID == Target->ID;
}

// 1 holds the line, 0 frees it and -1 ends the run. Tick acts on -1 even when the line has a wait,
// but 1 and 0 matter only while Wait is 0 or less.
INT FMacroInfo::HoldCurrentLine() {
    FMacroLine& Line = Lines[CurrentLine];
    switch (Line.Type) {
        case MACROLINE_Skill: return 1;
        case MACROLINE_Text: {
            const INT Type = GetCommandType(Line.Text);
            switch (Type) {
                // Nearest waits for SetOneSecondLineDelay and the skill commands wait for
                // SetSkillLineDelay.
                case MACROCMD_Nearest:
                case MACROCMD_SkillByName:
                case MACROCMD_ForceSkill:
                case MACROCMD_StandSkill: return 1;
                case MACROCMD_ForceShortcut:
                case MACROCMD_StandShortcut: {
                    const INT Slot = ReadSlotTokens();
                    const ZCItem* Record = ShortcutRecord(Slot);
                    // ShortcutRecord returns a record only when GConsoleWnd exists, so the console
                    // is not null when the second test runs.
                    if (!Record || !GConsoleWnd->IsShortcutUsed(Slot)) return 0;
                    if (Record->EtcItemType == ZConsoleWnd::SHORTCUT_Macro) return -1;
                    return Record->EtcItemType == ZConsoleWnd::SHORTCUT_Skill;
                }
                case MACROCMD_Target:
                case MACROCMD_NextTarget:
                case MACROCMD_Assist:
                    // Once the target is reached, the list window gives its first running macro's
                    // target line the tiny release wait, and this line is no longer held.
                    if (!IsTargetReached(Type)) return 1;
                    if (ZConsoleMacroListWindow* List = MacroListOf(GConsoleWnd)) List->EndTargetLineDelay();
                    return 0;
                default: return 0;
            }
        }
        case MACROLINE_Shortcut: {
            // The page and position come from the server: both are held to the hot bar before
            // the slot is worked out, so a large page cannot overflow the sum.
            if (Line.B < 0 || Line.B >= MacroInfoPages || Line.A < 0 || Line.A >= MacroInfoPositions) return 0;
            // Page 9 and position 11 give the highest slot, 9 * 12 + 11 = 119.
            const INT Slot = Line.B * MacroInfoPositions + Line.A;
            if (!GConsoleWnd || !GConsoleWnd->IsShortcutUsed(Slot)) return 0;
            const ZCItem* Record = ShortcutRecord(Slot);
            if (!Record) return 0;
            if (Record->EtcItemType == ZConsoleWnd::SHORTCUT_Macro) return -1;
            return Record->EtcItemType == ZConsoleWnd::SHORTCUT_Skill;
        }
        default: return 0;
    }
}

void FMacroInfo::Tick(FLOAT Seconds) {
    guard(FMacroInfo::Tick);
    if (CurrentLine >= LineCount || !bRunning) {
        bRunning = 0;
        CurrentLine = 0;
        return;
    }
    if (CurrentLine == 0 && Lines[0].Start == 0.f) {
        Lines[0].Start = Lines[0].Elapsed = Seconds;
        ExecuteLine(0);
        return;
    }
    FMacroLine& Line = Lines[CurrentLine];
    // Start stays fixed, so elapsed - start is the sum of the later frames' deltas.
    Line.Elapsed += Seconds;
    const INT Hold = HoldCurrentLine();
    if (Hold < 0) {
        bRunning = 0;
        CurrentLine = 0;
        if (GConsoleWnd) GConsoleWnd->ShowSystemMsgDialog(MSG_MacroInMacro);
        return;
    }
    // A wait of 0 or less is no wait: a delay line's seconds and a skill's milliseconds are the
    // server's numbers, and a negative one must not hold the macro for ever.
    const UBOOL bDone = (Line.Wait > 0.f && Line.Elapsed - Line.Start > Line.Wait) || (!Hold && !(Line.Wait > 0.f));
    if (!bDone) return;
    Line.Wait = Line.Start = Line.Elapsed = 0.f;
    CurrentLine++;
    if (CurrentLine < LineCount) {
        // The next line starts with this frame's delta and runs in the same frame; once
        // CurrentLine reaches LineCount, the next Tick ends the run.
        Lines[CurrentLine].Start = Lines[CurrentLine].Elapsed = Seconds;
        ExecuteLine(CurrentLine);
    }
    unguard;
}

// ---- Waits given by events -------------------------------------------------------------------

INT FMacroInfo::SkillOfCurrentLine() {
    // -1 keeps the line's wait. 0, for a text line of any other command, lets only a skill event
    // with id 0 set the wait.
    const FMacroLine& Line = Lines[CurrentLine];
    switch (Line.Type) {
        case MACROLINE_Skill: return Line.A;
        case MACROLINE_Shortcut: {
            if (Line.B < 0 || Line.B >= MacroInfoPages || Line.A < 0 || Line.A >= MacroInfoPositions) return -1;
            const ZCItem* Record = ShortcutRecord(Line.B * MacroInfoPositions + Line.A);
            return Record ? Record->ClassID : -1;
        }
        case MACROLINE_Text: {
            const INT Type = GetCommandType(Line.Text);
            if (Type == MACROCMD_ForceSkill || Type == MACROCMD_StandSkill) {
                const FString Name = JoinRemainingTokens();
                // The skill is looked up by the name the remaining tokens make.
                const FQ5MSData* Skill = GQ5GameData.GetMSCommandData(*Name);
                return Skill ? Skill->SkillID : -1;
            }
            if (Type == MACROCMD_ForceShortcut || Type == MACROCMD_StandShortcut) {
                const INT Slot = ReadSlotTokens();
                const ZCItem* Record = ShortcutRecord(Slot);
                // A non-null record means GConsoleWnd exists, as ShortcutRecord checks it.
                if (!Record || !GConsoleWnd->IsShortcutUsed(Slot) || Record->EtcItemType != ZConsoleWnd::SHORTCUT_Skill)
                    return -1;
                return Record->ClassID;
            }
            return 0;
        }
        default: return -1;
    }
}

void FMacroInfo::SetSkillLineDelay(INT SkillID, INT Milliseconds) {
    guard(FMacroInfo::SetSkillLineDelay);
    if (CurrentLine < 0 || CurrentLine >= LINE_COUNT) return;
    const INT LineSkill = SkillOfCurrentLine();
    if (LineSkill < 0) return;
    // An event id of 0 matches any line that has not returned -1. The milliseconds are divided as
    // integers before adding 1: 2500 gives 3 seconds, 999 gives 1, and a negative count gives 1.
    if (SkillID != 0 && SkillID != LineSkill) return;
    // The server's milliseconds; a negative count is none.
    Lines[CurrentLine].Wait = (FLOAT)((Milliseconds > 0 ? Milliseconds : 0) / 1000 + 1);
    unguard;
}

void FMacroInfo::EndTargetLineDelay() {
    if (CurrentLine < 0 || CurrentLine >= LINE_COUNT) return;
    FMacroLine& Line = Lines[CurrentLine];
    if (Line.Type != MACROLINE_Text) return;
    const INT Type = GetCommandType(Line.Text);
    // The tiny wait ends the line at the next frame, whatever its hold.
    if (Type == MACROCMD_Target || Type == MACROCMD_NextTarget || Type == MACROCMD_Assist) Line.Wait = MacroInfoTargetReleased;
}

void FMacroInfo::SetOneSecondLineDelay() {
    if (CurrentLine < 0 || CurrentLine >= LINE_COUNT) return;
    FMacroLine& Line = Lines[CurrentLine];
    // Only a nearest-target line takes the one-second wait; any other current line keeps its own.
    if (Line.Type == MACROLINE_Text && GetCommandType(Line.Text) == MACROCMD_Nearest) Line.Wait = MacroInfoOneSecond;
}

// Unlike the other event methods, this one reaches every listed macro; each acts only while
// running and when its current line's A and C equal the skill's id and level.
void FMacroInfo::StartCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) {
    if (!bRunning || CurrentLine < 0 || CurrentLine >= LINE_COUNT) return;
    const FMacroLine& Line = Lines[CurrentLine];
    if (Line.A == SkillID && Line.C == Level) CoolTime.StartCoolTime(Total, Remaining);
}
