// The event-match records, the option file and command list, and the builder commands
// (ZEventMatch.h).
#include "ZEventMatch.h"

#include "GameData.h"
#include "UnConfig.h"

const TCHAR* EventMatchClassName(INT ClassID) {
    // The same word as ZConsoleServices::GetClassName's.
    const TCHAR* Word = GQ5GameData.GetUIWord(TEXT("Class"), ClassID);
    return Word ? Word : TEXT("");
}

// ---- The match option file --------------------------------------------------------------

namespace {

const TCHAR* const EventMatchOptBuff = TEXT("Buff");
const TCHAR* const EventMatchOptSkill = TEXT("Skill");
const TCHAR* const EventMatchOptItem = TEXT("Item");
const TCHAR* const EventMatchOptEtc = TEXT("Etc");

// Reads a count and then that many integer entries "<Prefix><i>"; the error names the first
// missing one.
UBOOL EventMatchReadList(const TCHAR* File, const TCHAR* Section, const TCHAR* CountKey, INT CountMsg,
                         const TCHAR* Prefix, INT EntryMsg, TArray<INT>& Out, FEventMatchOptionError& Error) {
    INT Count = 0;
    if (!GConfig->GetInt(Section, CountKey, Count, File)) {
        Error.SystemMsg = CountMsg;
        return 0;
    }
    for (INT i = 0; i < Count; i++) {
        INT Value = 0;
        if (!GConfig->GetInt(Section, *FString::Printf(TEXT("%s%d"), Prefix, i), Value, File)) {
            Error.SystemMsg = EntryMsg;
            Error.Index = i;
            return 0;
        }
        Out.AddItem(Value);
    }
    return 1;
}

}  // namespace

UBOOL ReadEventMatchOption(const TCHAR* File, ZEventMatchOption& Out, FEventMatchOptionError& Error) {
    guard(ReadEventMatchOption);
    Out.Empty();
    Error = FEventMatchOptionError();
    // The file is read from disk each time: the game master may have changed it since.
    GConfig->Flush(1, File);

    INT BuffCount = 0;
    if (!GConfig->GetInt(EventMatchOptBuff, TEXT("BuffCnt"), BuffCount, File)) {
        Error.SystemMsg = EMOPT_NoBuffCount;
        return 0;
    }
    for (INT i = 0; i < BuffCount; i++) {
        FEventMatchBuff Buff;
        if (!GConfig->GetInt(EventMatchOptBuff, *FString::Printf(TEXT("BuffID%d"), i), Buff.SkillID, File)) {
            Error.SystemMsg = EMOPT_NoBuffID;
            Error.Index = i;
            return 0;
        }
        if (!GConfig->GetInt(EventMatchOptBuff, *FString::Printf(TEXT("BuffLv%d"), i), Buff.Level, File)) {
            Error.SystemMsg = EMOPT_NoBuffLevel;
            Error.Index = i;
            return 0;
        }
        Out.Buffs.AddItem(Buff);
    }

    if (!GConfig->GetBool(EventMatchOptSkill, TEXT("DefaultAllow"), Out.bSkillDefaultAllow, File)) {
        Error.SystemMsg = EMOPT_NoDefaultAllow;
        return 0;
    }
    if (!EventMatchReadList(File, EventMatchOptSkill, TEXT("ExpSkillCnt"), EMOPT_NoSkillCount, TEXT("ExpSkillID"),
                            EMOPT_NoSkillID, Out.SkillExceptions, Error))
        return 0;

    if (!GConfig->GetBool(EventMatchOptItem, TEXT("DefaultAllow"), Out.bItemDefaultAllow, File)) {
        Error.SystemMsg = EMOPT_NoDefaultAllow;
        return 0;
    }
    if (!EventMatchReadList(File, EventMatchOptItem, TEXT("ExpItemCnt"), EMOPT_NoItemCount, TEXT("ExpItemID"),
                            EMOPT_NoItemID, Out.ItemExceptions, Error))
        return 0;

    if (!GConfig->GetInt(EventMatchOptEtc, TEXT("TeleportDelay"), Out.TeleportDelay, File)) {
        Error.SystemMsg = EMOPT_NoTeleportDelay;
        return 0;
    }
    GConfig->Flush(1, File);
    return 1;
    unguard;
}

// ---- The command list ---------------------------------------------------------------------

void ReadEventMatchCommandList(const TCHAR* File, TArray<FString>& Out) {
    guard(ReadEventMatchCommandList);
    Out.Empty();
    INT Count = 0;
    GConfig->GetInt(TEXT("Cmd"), TEXT("CmdCnt"), Count, File);
    if (Count > EVENTMATCH_MAX_COMMANDS) {
        GLog->Logf(TEXT("Event match: the command list %s counts %d commands; the first %d are read"), File, Count,
                   (INT)EVENTMATCH_MAX_COMMANDS);
        Count = EVENTMATCH_MAX_COMMANDS;
    }
    for (INT i = 0; i < Count; i++) {
        FString Command;
        GConfig->GetString(TEXT("Cmd"), *FString::Printf(TEXT("Cmd%d"), i), Command, File);
        Out.AddItem(Command);
    }
    GConfig->Flush(1, File);
    unguard;
}

FString EscapeEventMatchPageText(const FString& Text) {
    FString Out;
    for (INT i = 0; i < Text.Len(); i++) {
        switch (Text[i]) {
        case '&': Out += TEXT("&amp;"); break;
        case '<': Out += TEXT("&lt;"); break;
        case '>': Out += TEXT("&gt;"); break;
        case '"': Out += TEXT("&quot;"); break;
        default: Out += FString::Chr(Text[i]); break;
        }
    }
    return Out;
}

FString MakeEventMatchCommandPage(const TArray<FString>& Commands) {
    FString Page = TEXT("<html><body>");
    for (INT i = 0; i < Commands.Num(); i++) {
        const FString Text = EscapeEventMatchPageText(Commands(i));
        Page += FString::Printf(TEXT("<a cmd = \"%s\">%s</a><br1>"), *Text, *Text);
    }
    Page += TEXT("</body></html>");
    return Page;
}

// ---- The builder commands -------------------------------------------------------------------

namespace EventMatchCommand {

FString Create(const FString& TeamName1, const FString& TeamName2, const FString& X, const FString& Y,
               const FString& Z, const FString& Size1, const FString& Size2) {
    return FString::Printf(TEXT("eventmatch create 1 %s %s %s %s %s %s %s"), *TeamName1, *TeamName2, *X, *Y, *Z,
                           *Size1, *Size2);
}

FString Remove(const FString& MatchID) { return FString::Printf(TEXT("eventmatch remove %s"), *MatchID); }

FString Leader(const FString& MatchID, INT TeamNumber, const FString& LeaderName) {
    return FString::Printf(TEXT("eventmatch leader %s %d %s"), *MatchID, TeamNumber, *LeaderName);
}

FString Lock(const FString& MatchID, INT TeamNumber) {
    return FString::Printf(TEXT("eventmatch lock %s %d"), *MatchID, TeamNumber);
}

FString Unlock(const FString& MatchID, INT TeamNumber) {
    return FString::Printf(TEXT("eventmatch unlock %s %d"), *MatchID, TeamNumber);
}

namespace {
FString Rule(const TCHAR* Kind, const FString& MatchID, UBOOL bDefaultAllow, const TArray<INT>& Exceptions) {
    FString Text = FString::Printf(TEXT("eventmatch %s %s %s"), Kind, *MatchID, bDefaultAllow ? TEXT("allow_all") : TEXT("deny_all"));
    for (INT i = 0; i < Exceptions.Num(); i++)
        Text += FString::Printf(bDefaultAllow ? TEXT(" D%d") : TEXT(" A%d"), Exceptions(i));
    return Text;
}
}  // namespace

FString ItemRule(const FString& MatchID, const ZEventMatchOption& Option) {
    return Rule(TEXT("item_rule"), MatchID, Option.bItemDefaultAllow, Option.ItemExceptions);
}

FString SkillRule(const FString& MatchID, const ZEventMatchOption& Option) {
    return Rule(TEXT("skill_rule"), MatchID, Option.bSkillDefaultAllow, Option.SkillExceptions);
}

FString Message(const FString& MatchID, INT Type) {
    return FString::Printf(TEXT("eventmatch msg %s %d NULL"), *MatchID, Type);
}

FString Announcement(const FString& MatchID, const FString& Text) {
    return FString::Printf(TEXT("eventmatch msg %s %d \"%s\""), *MatchID, (INT)EMMSG_Announcement, *Text);
}

FString UseSkill(const FString& MatchID, const TArray<FEventMatchBuff>& Buffs) {
    FString Text = FString::Printf(TEXT("eventmatch useskill %s"), *MatchID);
    for (INT i = 0; i < Buffs.Num(); i++) Text += FString::Printf(TEXT(" %d %d"), Buffs(i).SkillID, Buffs(i).Level);
    return Text;
}

FString Start(const FString& MatchID) { return FString::Printf(TEXT("eventmatch start %s"), *MatchID); }
FString Pause(const FString& MatchID) { return FString::Printf(TEXT("eventmatch pause %s"), *MatchID); }
FString DispelAll(const FString& MatchID) { return FString::Printf(TEXT("eventmatch dispelall %s"), *MatchID); }
FString End(const FString& MatchID) { return FString::Printf(TEXT("eventmatch end %s"), *MatchID); }

FString Score(const FString& MatchID, const FString& Score1, const FString& Score2) {
    return FString::Printf(TEXT("eventmatch score %s %s %s"), *MatchID, *Score1, *Score2);
}

FString Fence(const FString& MatchID, INT Value) {
    return FString::Printf(TEXT("eventmatch fence %s %d"), *MatchID, Value);
}

FString Firecracker(const FString& MemberName) {
    return FString::Printf(TEXT("eventmatch firecracker %s"), *MemberName);
}

}  // namespace EventMatchCommand
