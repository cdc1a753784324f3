// The event-match records, the option file and command list, and the builder commands
// (ZEventMatch.h).
#include "ZEventMatch.h"

#include <string>
#include <unordered_map>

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

// One section of a file in the configuration cache, read once: each key (the first of its
// name, case ignored, as the cache finds it) to its value. A file's lists are read entry by
// entry; asking the cache for each entry walked the whole section every time.
class FEventMatchSection {
public:
    FEventMatchSection(const TCHAR* File, const TCHAR* Section) {
        GConfig->GetSection(Section, m_Pairs, File);
        m_Index.reserve((size_t)m_Pairs.Num());
        for (INT i = 0; i < m_Pairs.Num(); i++) m_Index.emplace(Fold(m_Pairs(i).Key), i);
    }
    UBOOL GetInt(const FString& Key, INT& Value) const {
        const FString* Text = Find(Key);
        if (Text) Value = appAtoi(**Text);
        return Text != nullptr;
    }
    UBOOL GetBool(const FString& Key, UBOOL& Value) const {
        const FString* Text = Find(Key);
        if (Text) Value = FConfigCache::TextToBool(**Text);
        return Text != nullptr;
    }
    UBOOL GetString(const FString& Key, FString& Value) const {
        const FString* Text = Find(Key);
        if (Text) Value = *Text;
        return Text != nullptr;
    }

private:
    static std::u16string Fold(const FString& Key) {
        std::u16string Out = Key.GetStd();
        for (char16_t& C : Out) C = appToUpper(C);
        return Out;
    }
    const FString* Find(const FString& Key) const {
        const auto It = m_Index.find(Fold(Key));
        return It == m_Index.end() ? nullptr : &m_Pairs(It->second).Value;
    }

    TArray<FConfigPair> m_Pairs;
    std::unordered_map<std::u16string, INT> m_Index;  // emplace keeps the first of a name
};

// A list's count above EVENTMATCH_MAX_OPTION_ENTRIES refuses the file with the count's message
// (the log says why): reading only part of a list would send other rules than the file gives.
UBOOL EventMatchCountFits(const TCHAR* File, const TCHAR* CountKey, INT Count, INT CountMsg, FEventMatchOptionError& Error) {
    if (Count <= EVENTMATCH_MAX_OPTION_ENTRIES) return 1;
    GWarn->Logf(TEXT("Event match: the option file %s counts %d entries (%s), more than the %d it may list; it is refused"),
                File, Count, CountKey, (INT)EVENTMATCH_MAX_OPTION_ENTRIES);
    Error.SystemMsg = CountMsg;
    return 0;
}

// Reads a count and then that many integer entries "<Prefix><i>"; the error names the first
// missing one.
UBOOL EventMatchReadList(const TCHAR* File, const FEventMatchSection& Section, const TCHAR* CountKey, INT CountMsg,
                         const TCHAR* Prefix, INT EntryMsg, TArray<INT>& Out, FEventMatchOptionError& Error) {
    INT Count = 0;
    if (!Section.GetInt(CountKey, Count)) {
        Error.SystemMsg = CountMsg;
        return 0;
    }
    if (!EventMatchCountFits(File, CountKey, Count, CountMsg, Error)) return 0;
    for (INT i = 0; i < Count; i++) {
        INT Value = 0;
        if (!Section.GetInt(FString::Printf(TEXT("%s%d"), Prefix, i), Value)) {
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

    const FEventMatchSection Buffs(File, EventMatchOptBuff);
    INT BuffCount = 0;
    if (!Buffs.GetInt(TEXT("BuffCnt"), BuffCount)) {
        Error.SystemMsg = EMOPT_NoBuffCount;
        return 0;
    }
    if (!EventMatchCountFits(File, TEXT("BuffCnt"), BuffCount, EMOPT_NoBuffCount, Error)) return 0;
    for (INT i = 0; i < BuffCount; i++) {
        FEventMatchBuff Buff;
        if (!Buffs.GetInt(FString::Printf(TEXT("BuffID%d"), i), Buff.SkillID)) {
            Error.SystemMsg = EMOPT_NoBuffID;
            Error.Index = i;
            return 0;
        }
        if (!Buffs.GetInt(FString::Printf(TEXT("BuffLv%d"), i), Buff.Level)) {
            Error.SystemMsg = EMOPT_NoBuffLevel;
            Error.Index = i;
            return 0;
        }
        Out.Buffs.AddItem(Buff);
    }

    const FEventMatchSection Skills(File, EventMatchOptSkill);
    if (!Skills.GetBool(TEXT("DefaultAllow"), Out.bSkillDefaultAllow)) {
        Error.SystemMsg = EMOPT_NoDefaultAllow;
        return 0;
    }
    if (!EventMatchReadList(File, Skills, TEXT("ExpSkillCnt"), EMOPT_NoSkillCount, TEXT("ExpSkillID"), EMOPT_NoSkillID,
                            Out.SkillExceptions, Error))
        return 0;

    const FEventMatchSection Items(File, EventMatchOptItem);
    if (!Items.GetBool(TEXT("DefaultAllow"), Out.bItemDefaultAllow)) {
        Error.SystemMsg = EMOPT_NoDefaultAllow;
        return 0;
    }
    if (!EventMatchReadList(File, Items, TEXT("ExpItemCnt"), EMOPT_NoItemCount, TEXT("ExpItemID"), EMOPT_NoItemID,
                            Out.ItemExceptions, Error))
        return 0;

    if (!FEventMatchSection(File, EventMatchOptEtc).GetInt(TEXT("TeleportDelay"), Out.TeleportDelay)) {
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
    const FEventMatchSection Cmd(File, TEXT("Cmd"));
    INT Count = 0;
    Cmd.GetInt(TEXT("CmdCnt"), Count);
    if (Count > EVENTMATCH_MAX_COMMANDS) {
        GLog->Logf(TEXT("Event match: the command list %s counts %d commands; the first %d are read"), File, Count,
                   (INT)EVENTMATCH_MAX_COMMANDS);
        Count = EVENTMATCH_MAX_COMMANDS;
    }
    for (INT i = 0; i < Count; i++) {
        FString Command;
        Cmd.GetString(FString::Printf(TEXT("Cmd%d"), i), Command);
        // A command is a text, and ends at a zero character in the file: the page writes it
        // as one, so what follows the zero (a double quote that would cost the command its
        // link, say) is no part of it.
        std::u16string& Text = Command.GetStd();
        if (const size_t Zero = Text.find(u'\0'); Zero != std::u16string::npos) Text.resize(Zero);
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
    INT Unlinked = 0;
    for (INT i = 0; i < Commands.Num(); i++) {
        const FString Label = EscapeEventMatchPageText(Commands(i));
        // The page reader takes a quoted attribute to the next double quote and decodes no
        // entity in it, so the cmd attribute holds the command as the file has it: what a
        // click hands to the chat line. A double quote cannot stand inside it (it would end
        // the attribute and start markup of its own): such a command is listed as text.
        if (Commands(i).InStr(TEXT("\"")) != INDEX_NONE) {
            Page += FString::Printf(TEXT("%s<br1>"), *Label);
            Unlinked++;
            continue;
        }
        Page += FString::Printf(TEXT("<a cmd = \"%s\">%s</a><br1>"), *Commands(i), *Label);
    }
    if (Unlinked)
        GLog->Logf(TEXT("Event match: %d commands of the list hold a double quote and are shown without a link"), Unlinked);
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
