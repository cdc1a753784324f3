// What both sides of an event match share: the builder commands' texts, the match option file
// read into rules, the command-list file made into a page, and the bar fill.
#include "EventMatchTestSupport.h"

namespace {

class FEventMatchFileTest : public FEventMatchTest {
protected:
    // The option file's result: "ok" with the item and skill rules and the useskill command of
    // match 7, or the refusal as "SM <n> [#<index>]".
    std::string ReadOption(const std::string& Text) {
        WriteSystemFile("Match.ini", Text);
        ZEventMatchOption Option;
        FEventMatchOptionError Error;
        if (!ReadEventMatchOption(TEXT("Match.ini"), Option, Error))
            return "SM " + std::to_string(Error.SystemMsg) + (Error.Index >= 0 ? " #" + std::to_string(Error.Index) : "");
        const FString Match = TEXT("7");
        return "ok | " + ToUtf8(EventMatchCommand::ItemRule(Match, Option)) + " | " +
               ToUtf8(EventMatchCommand::SkillRule(Match, Option)) + " | " +
               ToUtf8(EventMatchCommand::UseSkill(Match, Option.Buffs));
    }
};

const char* const GFullOption =
    "[Buff]\nBuffCnt=2\nBuffID0=20\nBuffLv0=3\nBuffID1=26\nBuffLv1=1\n"
    "[Skill]\nDefaultAllow=0\nExpSkillCnt=2\nExpSkillID0=1\nExpSkillID1=2\n"
    "[Item]\nDefaultAllow=1\nExpItemCnt=2\nExpItemID0=1060\nExpItemID1=57\n"
    "[Etc]\nTeleportDelay=5\n";

}  // namespace

// Every command's text: the match id first after the keyword, but for create (team names
// first) and firecracker (a member's name only); typed values go as typed.
TEST(FEventMatchCommandTest, CommandTexts) {
    namespace C = EventMatchCommand;
    const FString Id = TEXT("7");
    ZEventMatchOption Option;
    TArray<FEventMatchBuff> Buffs;
    const struct {
        FString Got;
        const char* Want;
    } Cases[] = {
        {C::Create(TEXT("Hawks"), TEXT("Wolves"), TEXT("-10"), TEXT("20"), TEXT("30"), TEXT("150abc"), TEXT("900")),
         "eventmatch create 1 Hawks Wolves -10 20 30 150abc 900"},
        {C::Remove(Id), "eventmatch remove 7"},
        {C::Leader(Id, 2, TEXT("Jorund")), "eventmatch leader 7 2 Jorund"},
        {C::Lock(Id, 1), "eventmatch lock 7 1"},
        {C::Unlock(Id, 2), "eventmatch unlock 7 2"},
        {C::Message(Id, 8), "eventmatch msg 7 8 NULL"},
        {C::Announcement(Id, TEXT("Go!")), "eventmatch msg 7 0 \"Go!\""},
        {C::UseSkill(Id, Buffs), "eventmatch useskill 7"},
        {C::Start(Id), "eventmatch start 7"},
        {C::Pause(Id), "eventmatch pause 7"},
        {C::DispelAll(Id), "eventmatch dispelall 7"},
        {C::End(Id), "eventmatch end 7"},
        {C::Score(Id, TEXT("3"), TEXT("x")), "eventmatch score 7 3 x"},
        {C::Fence(Id, 2), "eventmatch fence 7 2"},
        {C::Firecracker(TEXT("Aldric")), "eventmatch firecracker Aldric"},
        // Rules without exceptions are the bare head.
        {C::ItemRule(Id, Option), "eventmatch item_rule 7 deny_all"},
        {C::SkillRule(Id, Option), "eventmatch skill_rule 7 deny_all"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(ToUtf8(Case.Got), Case.Want);
}

// Option files to the rules sent at start: the flags choose the head and the letter of the
// exceptions, which keep the order of their keys; the buffs go out at the countdown's end.
TEST_F(FEventMatchFileTest, OptionFilesGiveTheRules) {
    const struct {
        const char* Why;
        std::string File;
        const char* Want;
    } Cases[] = {
        {"all allowed, no exceptions, no buffs",
         "[Buff]\nBuffCnt=0\n[Skill]\nDefaultAllow=1\nExpSkillCnt=0\n[Item]\nDefaultAllow=1\nExpItemCnt=0\n[Etc]\nTeleportDelay=0\n",
         "ok | eventmatch item_rule 7 allow_all | eventmatch skill_rule 7 allow_all | eventmatch useskill 7"},
        {"skills denied but two, items allowed but two (in key order), two buffs", GFullOption,
         "ok | eventmatch item_rule 7 allow_all D1060 D57 | eventmatch skill_rule 7 deny_all A1 A2 | eventmatch useskill 7 20 3 26 1"},
        {"booleans as words, a negative count reads nothing",
         "[Buff]\nBuffCnt=-3\n[Skill]\nDefaultAllow=True\nExpSkillCnt=1\nExpSkillID0=9\n[Item]\nDefaultAllow=False\n"
         "ExpItemCnt=1\nExpItemID0=57\n[Etc]\nTeleportDelay=2\n",
         "ok | eventmatch item_rule 7 deny_all A57 | eventmatch skill_rule 7 allow_all D9 | eventmatch useskill 7"},
        {"keys in any letter case; of two keys of one name, in one section or in two of one name, the first counts",
         "[Buff]\nbuffcnt=1\nBUFFID0=20\nBuffLv0=3\nBuffID0=99\n[Skill]\nDefaultAllow=1\nExpSkillCnt=0\n[Item]\n"
         "DefaultAllow=1\nExpItemCnt=0\n[Etc]\nTeleportDelay=0\n[Buff]\nBuffLv0=7\n",
         "ok | eventmatch item_rule 7 allow_all | eventmatch skill_rule 7 allow_all | eventmatch useskill 7 20 3"},
    };
    for (const auto& C : Cases) EXPECT_EQ(ReadOption(C.File), C.Want) << C.Why;
}

// Each list of the file counts at most 5,000 entries: a list of exactly that many is read; a
// larger count refuses the file with that count's message (reading part of a list would send
// other rules than the file gives), and the log says why.
TEST_F(FEventMatchFileTest, ListsPastTheirBoundRefuseTheFile) {
    auto File = [](INT Buffs, INT Skills, INT Items) {
        std::string Text = "[Buff]\nBuffCnt=" + std::to_string(Buffs) + "\n";
        for (INT i = 0; i < Buffs && i < EVENTMATCH_MAX_OPTION_ENTRIES; i++)
            Text += "BuffID" + std::to_string(i) + "=20\nBuffLv" + std::to_string(i) + "=1\n";
        Text += "[Skill]\nDefaultAllow=0\nExpSkillCnt=" + std::to_string(Skills) + "\n";
        for (INT i = 0; i < Skills && i < EVENTMATCH_MAX_OPTION_ENTRIES; i++) Text += "ExpSkillID" + std::to_string(i) + "=1\n";
        Text += "[Item]\nDefaultAllow=1\nExpItemCnt=" + std::to_string(Items) + "\n";
        for (INT i = 0; i < Items && i < EVENTMATCH_MAX_OPTION_ENTRIES; i++) Text += "ExpItemID" + std::to_string(i) + "=57\n";
        return Text + "[Etc]\nTeleportDelay=0\n";
    };
    const struct {
        const char* Why;
        INT Buffs, Skills, Items;
        const char* Want;  // the refusal, or "ok"
        const char* Log;   // what the log line says of the count, or null for no line
    } Cases[] = {
        {"every list at its bound", 5000, 5000, 5000, "ok", nullptr},
        {"one buff more", 5001, 0, 0, "SM 1422", "counts 5001 entries (BuffCnt)"},
        {"one skill exception more", 0, 5001, 0, "SM 1426", "counts 5001 entries (ExpSkillCnt)"},
        {"one item exception more", 0, 0, 5001, "SM 1428", "counts 5001 entries (ExpItemCnt)"},
        {"a count near the integer's end", 2147483647, 0, 0, "SM 1422", "counts 2147483647 entries (BuffCnt)"},
    };
    const char* const Refused = "more than the 5000 it may list; it is refused";
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        const INT Before = CountLogLinesHolding(Refused);
        const std::string Got = ReadOption(File(C.Buffs, C.Skills, C.Items));
        EXPECT_EQ(Got.substr(0, std::string(C.Want).size()), C.Want);
        EXPECT_EQ(CountLogLinesHolding(Refused) - Before, C.Log ? 1 : 0);
        if (C.Log) {
            EXPECT_EQ(CountLogLinesHolding(C.Log), 1);
        }
    }
}

// The first missing entry decides the warning; an entry's own message names its index.
TEST_F(FEventMatchFileTest, MissingEntriesGiveTheirMessages) {
    const std::string Full = GFullOption;
    auto Without = [&](const std::string& Line) {
        std::string Text = Full;
        Text.erase(Text.find(Line), Line.size());
        return Text;
    };
    const struct {
        std::string File;
        const char* Want;
    } Cases[] = {
        {"", "SM 1422"},
        {Without("BuffCnt=2\n"), "SM 1422"},
        {Without("BuffID1=26\n"), "SM 1423 #1"},
        {Without("BuffLv0=3\n"), "SM 1424 #0"},
        {Without("[Skill]\nDefaultAllow=0\n") + "[Skill]\n", "SM 1425"},
        {Without("ExpSkillCnt=2\n"), "SM 1426"},
        {Without("ExpSkillID1=2\n"), "SM 1427 #1"},
        // The items' flag has the skills' message.
        {Without("[Item]\nDefaultAllow=1\n") + "[Item]\n", "SM 1425"},
        {Without("ExpItemCnt=2\n"), "SM 1428"},
        {Without("ExpItemID0=1060\n"), "SM 1429 #0"},
        {Without("TeleportDelay=5\n"), "SM 1430"},
        {"not an ini file at all \x01\x02\n[[[\n=\n", "SM 1422"},
    };
    for (const auto& C : Cases) EXPECT_EQ(ReadOption(C.File), C.Want) << C.File;
}

// The file is read from disk at every start: a change made between two starts counts.
TEST_F(FEventMatchFileTest, TheOptionFileIsReadAgainEachTime) {
    EXPECT_EQ(ReadOption("[Buff]\nBuffCnt=0\n"), "SM 1425");
    EXPECT_EQ(ReadOption(GFullOption).substr(0, 2), "ok");
}

// The command list as a page of links: each command is the link's cmd attribute as the file has
// it and its text escaped; a command that cannot be an attribute is listed as text; a file
// without CmdCnt gives an empty page, a missing entry an empty link, a huge count reads the
// first thousand.
TEST_F(FEventMatchFileTest, CommandListPage) {
    auto Page = [&](const std::string& File) {
        WriteSystemFile("Cmds.ini", File);
        TArray<FString> Commands;
        ReadEventMatchCommandList(TEXT("Cmds.ini"), Commands);
        return ToUtf8(MakeEventMatchCommandPage(Commands));
    };
    EXPECT_EQ(Page("[Cmd]\nCmdCnt=2\nCmd0=A\nCmd1=B\n"),
              "<html><body><a cmd = \"A\">A</a><br1><a cmd = \"B\">B</a><br1></body></html>");
    EXPECT_EQ(Page("[Other]\nCmd0=A\n"), "<html><body></body></html>");
    EXPECT_EQ(Page("[Cmd]\nCmdCnt=2\nCmd1=B\n"), "<html><body><a cmd = \"\"></a><br1><a cmd = \"B\">B</a><br1></body></html>");
    // The cmd attribute is what a click sends: the command as the file has it. The label is
    // text, escaped.
    EXPECT_EQ(Page("[Cmd]\nCmdCnt=1\nCmd0=//announce Fish & Chips <b>now</b>\n"),
              "<html><body><a cmd = \"//announce Fish & Chips <b>now</b>\">//announce Fish &amp; Chips "
              "&lt;b&gt;now&lt;/b&gt;</a><br1></body></html>");
    // A double quote would end the attribute: that command is listed as text, without a link.
    EXPECT_EQ(Page("[Cmd]\nCmdCnt=2\nCmd0=//msg \"Go\" now\nCmd1=B\n"),
              "<html><body>//msg &quot;Go&quot; now<br1><a cmd = \"B\">B</a><br1></body></html>");
    EXPECT_EQ(CountLogLinesHolding("1 commands of the list hold a double quote and are shown without a link"), 1);
    // A command is a text: it ends at a zero character in the file. What follows the zero is
    // not part of it, a double quote there included, so the command keeps its link.
    EXPECT_EQ(Page(std::string("[Cmd]\nCmdCnt=3\nCmd0=A\0\"B\"\nCmd1=\0\0D\nCmd2=C\n", 42)),
              "<html><body><a cmd = \"A\">A</a><br1><a cmd = \"\"></a><br1><a cmd = \"C\">C</a><br1></body></html>");
    // The count's bound: up to 1,000 commands are read as counted; a larger count reads the
    // first 1,000 and says so.
    const struct {
        const char* Count;
        INT Read;
        INT LogLines;
    } Counts[] = {{"999", 999, 0}, {"1000", 1000, 0}, {"1001", 1000, 1}, {"2000000000", 1000, 1}};
    for (const auto& C : Counts) {
        WriteSystemFile("Cmds.ini", std::string("[Cmd]\nCmdCnt=") + C.Count + "\nCmd0=A\n");
        TArray<FString> Commands;
        ReadEventMatchCommandList(TEXT("Cmds.ini"), Commands);
        EXPECT_EQ(Commands.Num(), C.Read) << C.Count;
        EXPECT_EQ(CountLogLinesHolding((std::string("counts ") + C.Count + " commands; the first 1000 are read").c_str()),
                  C.LogLines)
            << C.Count;
    }
}
