// The typed-line parser: command numbers of slash lines, tokens and the rest of the line,
// the bound on a line, and the predefined variables.
#include <string>

#include "TestConsoleSupport.h"
#include "GameData.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZConsoleCmdParser.h"

namespace {

// The number the fixture's command table gives the word "cmdtestinvite";
// SampleGameWordsLoadWithoutReports expects the sample game data to give "/invite" the same
// number, so the two tables must agree.
constexpr INT CmdTestInvite = 16;
// As CmdTestInvite, for "cmdtestshortcut" here and the sample data's "/shortcut".
constexpr INT CmdTestShortcut = 27;

// Each test starts with two command words in the global game data and no characters, party
// members, pet or selected actor, so the predefined variables find only what a test adds. TearDown
// clears the same state again so nothing reaches the next test.
class FChatCmdParserTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // The first row names the columns; each later row is a number and a word separated by a
        // tab.
        GQ5GameData.ParseCommands(FString(TEXT("number\tword\n16\tcmdtestinvite\n27\tcmdtestshortcut\n")),
                                  TEXT("CmdParserTest"));
        Net = Console->GetNetworkHandler();
        ASSERT_NE(Net, nullptr);
        Net->ClearWorld();
        Net->PartyMembers.clear();
        Net->bHasPet = 0;
        Console->m_SelectedActorID = 0;
    }
    void TearDown() override {
        Net->ClearWorld();
        Net->PartyMembers.clear();
        Net->bHasPet = 0;
        Console->m_SelectedActorID = 0;
        FConsoleTest::TearDown();
    }
    // The character is found by its ID, both for %target (the selected actor) and for %partyN (the
    // party table).
    void AddCharacter(INT ID, const TCHAR* Name) {
        User U;
        U.ID = ID;
        U.Name = Name;
        Net->AddUser(U);
    }
    // Every token after the first, joined with '|'.
    static std::string RestTokens(ZConsoleCmdParser& P) {
        // Drains the parser: once this returns, GetNextToken gives null until a new line is set.
        // For "/cmdtestshortcut\t2\n3" GetCommandType has already taken the command word, so this
        // returns "2|3".
        std::string Out;
        while (FString* T = P.GetNextToken()) Out += (Out.empty() ? "" : "|") + ToUtf8(*T);
        return Out;
    }
    UQ5NetworkHandler* Net = nullptr;
};

TEST_F(FChatCmdParserTest, CommandNumbersOfTypedLines) {
    struct FCase {
        const char* Why;
        const TCHAR* Line;
        INT Kind;
        const char* Args;
    };
    // Only the start of the line decides the kind. One slash looks the word up, two mark a builder
    // command, three a client command, and full-width slashes count as slashes. A null line is
    // CMDKIND_NoText while an empty one is plain chat. A slash after other text leaves the line
    // plain chat. Blanks, commas, tabs and line feeds all end a token.
    const FCase Cases[] = {
        {"no text", nullptr, CMDKIND_NoText, ""},
        {"an empty line is plain chat", TEXT(""), CMDKIND_PlainChat, ""},
        {"plain chat loads nothing", TEXT("hello there"), CMDKIND_PlainChat, ""},
        {"a known word", TEXT("/cmdtestinvite Bob"), CmdTestInvite, "Bob"},
        {"words ignore case", TEXT("/CmdTestInvite Bob"), CmdTestInvite, "Bob"},
        {"a comma ends the word like a blank", TEXT("/cmdtestinvite,Bob"), CmdTestInvite, "Bob"},
        {"the full-width slash", TEXT("\xFF0F" "cmdtestinvite Bob"), CmdTestInvite, "Bob"},
        {"tabs and line feeds separate", TEXT("/cmdtestshortcut\t2\n3"), CmdTestShortcut, "2|3"},
        {"an unknown word", TEXT("/nosuchword x"), FQ5GameData::COMMAND_Unknown, "x"},
        {"a lone slash", TEXT("/"), FQ5GameData::COMMAND_Unknown, ""},
        {"two slashes: builder", TEXT("//spawn 1"), FQ5GameData::COMMAND_Builder, "1"},
        {"three slashes: client", TEXT("///reloadui"), FQ5GameData::COMMAND_Client, ""},
        {"full-width slashes count too", TEXT("\xFF0F\xFF0F\xFF0F" "uidebug"), FQ5GameData::COMMAND_Client, ""},
        {"a slash later in the line", TEXT("a/cmdtestinvite"), CMDKIND_PlainChat, ""},
    };
    for (const FCase& C : Cases) {
        // A fresh parser for each case, so no case sees the tokens of the one before.
        ZConsoleCmdParser P;
        EXPECT_EQ(P.GetCommandType(C.Line), C.Kind) << C.Why;
        EXPECT_EQ(RestTokens(P), C.Args) << C.Why;
    }
}

TEST_F(FChatCmdParserTest, RemainingTextAfterTheLastToken) {
    ZConsoleCmdParser P;
    // The separators after the command word (a blank, a comma, two blanks) are skipped, so the
    // rest starts at "Sir"; the blanks at the end are kept.
    P.GetCommandType(TEXT("/cmdtestinvite ,  Sir Bob, the Brave  "));
    EXPECT_EQ(ToUtf8(P.GetRemainStr()), "Sir Bob, the Brave  ");
    // Taking "Sir" moves the rest past it and the blank after it.
    ASSERT_NE(P.GetNextToken(), nullptr);
    EXPECT_EQ(ToUtf8(P.GetRemainStr()), "Bob, the Brave  ");
    RestTokens(P);
    EXPECT_EQ(ToUtf8(P.GetRemainStr()), "");
    // A new line forgets the old one's tokens.
    P.GetCommandType(TEXT("/cmdtestshortcut 1 2"));
    EXPECT_EQ(RestTokens(P), "1|2");
}

TEST_F(FChatCmdParserTest, OverLongLineIsCutOnACharacterBoundary) {
    struct FCase {
        const char* Why;
        INT Len;
        INT HighSurrogateAt;  // -1: none
        INT KeptLen;
        UBOOL bCut;
    };
    // MAX_LINE units are kept whole; anything longer is cut to MAX_LINE and WasCut reports it. In
    // the last case the high surrogate sits at MAX_LINE - 1 and its low half at MAX_LINE. A cut at
    // MAX_LINE would leave half a pair, so the kept length drops to MAX_LINE - 1.
    const FCase Cases[] = {
        {"at the limit", FParser::MAX_LINE, -1, FParser::MAX_LINE, 0},
        {"one over", FParser::MAX_LINE + 1, -1, FParser::MAX_LINE, 1},
        {"far over", 5000, -1, FParser::MAX_LINE, 1},
        {"a pair across the cut", FParser::MAX_LINE + 1, FParser::MAX_LINE - 1, FParser::MAX_LINE - 1, 1},
    };
    for (const FCase& C : Cases) {
        std::u16string Line(C.Len, u'a');
        if (C.HighSurrogateAt >= 0) {
            Line[C.HighSurrogateAt] = 0xD83D;
            Line[C.HighSurrogateAt + 1] = 0xDE00;
        }
        ZConsoleCmdParser P;
        // The leading slash makes every case a command whose word the table lacks, hence
        // COMMAND_Unknown. The surrogate is never placed at index 0, so this cannot overwrite it.
        Line[0] = u'/';
        EXPECT_EQ(P.GetCommandType(Line.c_str()), FQ5GameData::COMMAND_Unknown) << C.Why;
        EXPECT_EQ(P.GetString().Len(), C.KeptLen) << C.Why;
        EXPECT_EQ(P.WasCut(), C.bCut) << C.Why;
    }
}

TEST_F(FChatCmdParserTest, PredefinedVariablesTakeTheNamesThatExist) {
    const std::u16string LongName(300, u'N');  // longer than any fixed token buffer
    AddCharacter(501, TEXT("Ann"));
    AddCharacter(600, TEXT("Quill"));
    AddCharacter(700, LongName.c_str());
    // Member 700 is added first, yet %party1 is expected to name Quill (600): the order follows
    // the member table's keys, not the order of insertion.
    Net->PartyMembers[700] = PartyInfo{700};
    Net->PartyMembers[600] = PartyInfo{600};
    struct FCase {
        const char* Why;
        const TCHAR* Token;
        UBOOL bTarget, bPet;
        INT Replaced;
        std::string Result;
    };
    const FCase Cases[] = {
        {"no target selected", TEXT("%target"), 0, 0, 0, "%target"},
        {"the target", TEXT("%target"), 1, 0, 1, "Ann"},
        {"case is ignored", TEXT("%TARGET"), 1, 0, 1, "Ann"},
        {"no pet", TEXT("%pet"), 0, 0, 0, "%pet"},
        {"the pet", TEXT("%Pet"), 0, 1, 1, "Rex"},
        {"first party member (member table order)", TEXT("%party1"), 0, 0, 1, "Quill"},
        {"a name of any length", TEXT("%party2"), 0, 0, 1, ToUtf8(FString(LongName.c_str()))},
        {"no third member", TEXT("%party3"), 0, 0, 0, "%party3"},
        {"%party9 is no variable", TEXT("%party9"), 0, 0, 0, "%party9"},
        {"%party is no variable", TEXT("%party"), 0, 0, 0, "%party"},
        {"a plain word", TEXT("hello"), 1, 1, 0, "hello"},
        {"a variable inside a word", TEXT("x%target"), 1, 0, 0, "x%target"},
    };
    for (const FCase& C : Cases) {
        // 501 is Ann, so %target can resolve only when this selection is made.
        Console->m_SelectedActorID = C.bTarget ? 501 : 0;
        Net->bHasPet = C.bPet;
        Net->Pet.Name = TEXT("Rex");
        ZConsoleCmdParser P;
        // "say" stands as the line's first word, so the token GetNextToken returns is the variable
        // under test.
        P.SetString(*(FString(TEXT("say ")) + C.Token));
        FString* Token = P.GetNextToken();
        ASSERT_NE(Token, nullptr) << C.Why;
        // 1 when the token was rewritten in place. A token that names no existing value is left as
        // typed, which is why "%party9", "%party", "%party3" and "x%target" come back unchanged.
        EXPECT_EQ(P.ReplacePredefinedVar(Token), C.Replaced) << C.Why;
        EXPECT_EQ(ToUtf8(*Token), C.Result) << C.Why;
    }
    ZConsoleCmdParser P;
    // A null token is answered with 0.
    EXPECT_EQ(P.ReplacePredefinedVar(nullptr), 0);
}

TEST_F(FChatCmdParserTest, CommandWordTableRejectsBadRows) {
    FQ5GameData Data;
    // ParseCommands returns how many rows it rejected; here five of the six data rows. "GREET"
    // repeats "greet" (words compare ignoring case), "two words" holds a blank, "x" is no number,
    // "/slash" carries the slash, and row 9 has no word.
    const INT Rejected = Data.ParseCommands(FString(TEXT("number\tword\n"
                                                         "5\tgreet\n"
                                                         "6\tGREET\n"
                                                         "7\ttwo words\n"
                                                         "x\tbad\n"
                                                         "8\t/slash\n"
                                                         "9\t\n")),
                                            TEXT("Rows"));
    EXPECT_EQ(Rejected, 5);
    // The first row for a word stays, so both spellings give 5, not 6.
    EXPECT_EQ(Data.GetCommandType(TEXT("/greet")), 5);
    EXPECT_EQ(Data.GetCommandType(TEXT("/Greet")), 5);
    EXPECT_EQ(Data.GetCommandType(nullptr), FQ5GameData::COMMAND_Unknown);
}

TEST_F(FChatCmdParserTest, SampleGameWordsLoadWithoutReports) {
    FQ5GameData Data;
    EXPECT_TRUE(Data.Load(TEXT(VELPANE_SOURCE_CONTENT_DIR "/GameData")));
    // The sample game data must load with no report at all, so any bad row added to it fails here.
    EXPECT_EQ(Data.Reports.Num(), 0);
    EXPECT_EQ(Data.GetCommandType(TEXT("/invite")), CmdTestInvite);
    EXPECT_EQ(Data.GetCommandType(TEXT("/shortcut")), CmdTestShortcut);
}

}  // namespace
