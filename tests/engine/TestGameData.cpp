// Game data tables: system strings and messages read from GameData/*.tsv.
#include <string>

#include "GameData.h"
#include "TestSupport.h"

namespace {

// Each test gets one FQ5GameData; the helpers write both tables with their header rows, read
// strings back and search the reports Load and the Parse methods collect.
class GameDataTest : public FVelpaneTest {
protected:
    void TearDown() override {
        // The tables and reports are emptied before the base fixture's own teardown runs.
        Data.Clear();
        FVelpaneTest::TearDown();
    }
    void WriteTables(const std::string& Strings, const std::string& Msgs) {
        WriteGameFile("GameData/SystemString.tsv", "id\ttext\n" + Strings);
        WriteGameFile("GameData/SystemMsg.tsv", "id\ttext\tsound\tvoice\tkind\tcolor\n" + Msgs);
    }
    FString Str(INT Id) const {
        const TCHAR* S = Data.GetSystemString(Id);
        // A null lookup becomes the visible text "<null>", so an ExactEquals check fails on
        // readable text instead of a null pointer.
        return S ? FString(S) : FString(TEXT("<null>"));
    }
    // Matches a fragment anywhere in any report; neither the order nor the count of reports is
    // checked here.
    bool ReportMentions(const TCHAR* Text) const {
        for (const FString& R : Data.Reports)
            if (R.InStr(Text) != INDEX_NONE) return true;
        return false;
    }
    FQ5GameData Data;
};

TEST_F(GameDataTest, LooksUpStringsAndMessagesByNumber) {
    // The "# a comment" line and the blank line are skipped. In 1416 the file holds backslash-n,
    // two backslashes and backslash-t, which load as a newline, one backslash and a tab (checked
    // at 40).
    WriteTables("140\tOK\n141\tCancel\n# a comment\n\n1416\tTwo\\nlines \\\\ and\\ttab\n",
                "88\tUpdate the game.\tNone\tNone\t4\tFFFF6464\n"
                "591\tYou gained $s1.\tItemSound.gain\tVoice.gain\t0\t0xffb09b79\n");
    EXPECT_TRUE(Data.Load());
    // The first report goes into the failure message, so an unexpected refusal shows its reason.
    EXPECT_TRUE(Data.Reports.Num() == 0) << appToUTF8(Data.Reports.Num() ? Data.Reports[0] : FString());
    EXPECT_TRUE(Str(140).ExactEquals(FString(TEXT("OK"))));
    EXPECT_TRUE(Str(141).ExactEquals(FString(TEXT("Cancel"))));
    EXPECT_TRUE(Str(1416).ExactEquals(FString(TEXT("Two\nlines \\ and\ttab"))));

    const FQ5SystemMsg* M = Data.GetSystemMsg(591);
    ASSERT_NE(M, nullptr);
    EXPECT_TRUE(M->Text.ExactEquals(FString(TEXT("You gained $s1."))));
    EXPECT_TRUE(M->Sound.ExactEquals(FString(TEXT("ItemSound.gain"))));
    EXPECT_TRUE(M->Voice.ExactEquals(FString(TEXT("Voice.gain"))));
    EXPECT_EQ(M->Kind, 0);
    // Colours parse as hex with or without "0x" and in either case: "0xffb09b79" and "FFFF6464"
    // both load.
    EXPECT_EQ(M->Color, 0xFFB09B79u);
    ASSERT_NE(Data.GetSystemMsg(88), nullptr);
    EXPECT_EQ(Data.GetSystemMsg(88)->Kind, 4);
    EXPECT_EQ(Data.GetSystemMsg(88)->Color, 0xFFFF6464u);
}

TEST_F(GameDataTest, NumbersWithoutARowGiveNull) {
    WriteTables("0\tzero\n140\tOK\n", "0\tClosed.\tNone\tNone\t4\tFFFFFFFF\n");
    ASSERT_TRUE(Data.Load());
    // The neighbours of 0 and 140 catch off-by-one lookups; 0x7fffffff and (INT)0x80000000 probe
    // the ends of the id range.
    for (INT Id : {-1, 1, 139, 142, 0x7fffffff, (INT)0x80000000}) {
        EXPECT_EQ(Data.GetSystemString(Id), nullptr) << Id;
        EXPECT_EQ(Data.GetSystemMsg(Id), nullptr) << Id;
    }
    // Id 0 is an ordinary row, not a "none" value.
    EXPECT_NE(Data.GetSystemString(0), nullptr);
    EXPECT_NE(Data.GetSystemMsg(0), nullptr);
}

// Each bad row is reported with its file and line and skipped; the rows around it load.
TEST_F(GameDataTest, MalformedRowsAreReportedAndSkipped) {
    struct FCase {
        const char* Row;
        const TCHAR* Why;
    };
    const FCase StringCases[] = {
        {"12", TEXT("expected 2 columns, found 1")},
        {"13\ttext\textra", TEXT("expected 2 columns, found 3")},
        {"x14\ttext", TEXT("is not a number")},
        {"-15\ttext", TEXT("is not a number from 0")},
        {"99999999999\ttext", TEXT("is not a number")},
        {"1\tduplicate", TEXT("duplicate id 1")},
    };
    for (const FCase& C : StringCases) {
        SCOPED_TRACE(C.Row);
        Data.Clear();
        // Clearing the data and the log each pass stops an earlier case's report from satisfying
        // this case's checks.
        appClearLogHistory();
        WriteTables(std::string("1\tfirst\n") + C.Row + "\n2\tsecond\n", "");
        // Load returns false when any row was skipped, even though the rows around it loaded.
        EXPECT_FALSE(Data.Load());
        EXPECT_TRUE(Str(1).ExactEquals(FString(TEXT("first"))));
        EXPECT_TRUE(Str(2).ExactEquals(FString(TEXT("second"))));
        // A count of 2 proves the bad row added nothing, not even under a parsed id.
        EXPECT_EQ(Data.NumSystemStrings(), 2);
        EXPECT_TRUE(ReportMentions(TEXT("SystemString.tsv:3:")));
        EXPECT_TRUE(ReportMentions(C.Why));
        // The report also went to the warning log.
        bool bLogged = false;
        for (const FString& L : appLogHistory()) bLogged |= L.InStr(TEXT("SystemString.tsv:3:")) != INDEX_NONE;
        EXPECT_TRUE(bLogged);
    }
    // Message rows need six columns and a numeric kind. The colour must be hex of at most eight
    // digits, so the nine-digit "1FFFFFFFF" is refused.
    const FCase MsgCases[] = {
        {"5\tno kind\tNone\tNone", TEXT("expected 6 columns, found 4")},
        {"6\tbad kind\tNone\tNone\tfour\tFFFFFFFF", TEXT("kind \"four\"")},
        {"7\tbad colour\tNone\tNone\t0\tFFGG0000", TEXT("colour \"FFGG0000\"")},
        {"8\ttoo long colour\tNone\tNone\t0\t1FFFFFFFF", TEXT("colour")},
        {"-9\tnegative\tNone\tNone\t0\tFFFFFFFF", TEXT("is not a number from 0")},
        {"1\tduplicate\tNone\tNone\t0\tFFFFFFFF", TEXT("duplicate id 1")},
    };
    for (const FCase& C : MsgCases) {
        SCOPED_TRACE(C.Row);
        Data.Clear();
        // The string table is header-only, so any report comes from SystemMsg.tsv alone.
        WriteTables("", std::string("1\tok\tNone\tNone\t0\tFFFFFFFF\n") + C.Row + "\n");
        EXPECT_FALSE(Data.Load());
        EXPECT_NE(Data.GetSystemMsg(1), nullptr);
        EXPECT_EQ(Data.NumSystemMsgs(), 1);
        EXPECT_TRUE(ReportMentions(TEXT("SystemMsg.tsv:3:")));
        EXPECT_TRUE(ReportMentions(C.Why));
    }
}

TEST_F(GameDataTest, MissingFolderGivesClearMessageAndEmptyTables) {
    // A missing folder gives exactly one report naming it, not one report per table.
    EXPECT_FALSE(Data.Load(TEXT("..\\NoSuchFolder")));
    EXPECT_EQ(Data.NumSystemStrings(), 0);
    EXPECT_EQ(Data.GetSystemString(140), nullptr);
    ASSERT_EQ(Data.Reports.Num(), 1);
    EXPECT_NE(Data.Reports[0].InStr(TEXT("folder ..\\NoSuchFolder not found")), INDEX_NONE);
}

TEST_F(GameDataTest, MissingFileLeavesOnlyItsTableEmpty) {
    WriteGameFile("GameData/SystemString.tsv", "id\ttext\n140\tOK\n");
    // Load fails, but the table whose file exists still loads.
    EXPECT_FALSE(Data.Load());
    EXPECT_NE(Data.GetSystemString(140), nullptr);
    EXPECT_EQ(Data.NumSystemMsgs(), 0);
    EXPECT_TRUE(ReportMentions(TEXT("SystemMsg.tsv not found")));
}

// The static objects' names, by the name id their records carry. The file is optional; each
// bad row is reported with its file and line and skipped, and a name id that no row gave
// names nothing: an empty text, never null, since the target panel shows it unchecked.
TEST_F(GameDataTest, StaticObjectNamesLoadByNameIdAndRefuseBadRows) {
    WriteTables("1\tone\n", "");
    // StaticObjectNames.tsv is optional, so its absence adds no report.
    EXPECT_TRUE(Data.Load());  // no name table: still a clean load
    EXPECT_EQ(Data.Reports.Num(), 0);
    ASSERT_NE(Data.GetStaticObjectName(1201), nullptr);
    EXPECT_TRUE(FString(Data.GetStaticObjectName(1201)).IsEmpty());

    WriteGameFile("GameData/StaticObjectNames.tsv", "name id\tname\n"
                                                    "# the gates of the vale\n"
                                                    "1201\tEast Gate\n"
                                                    "1202\tOld Well\\nof the Vale\n"
                                                    "gate\tNo Number\n"
                                                    "1201\tSecond East Gate\n"
                                                    "1203\n"
                                                    "1204\tToo\tMany\n"
                                                    "1205\tMill Door\n");
    EXPECT_FALSE(Data.Load());
    const struct {
        INT NameID;
        const TCHAR* Name;
    } Names[] = {
        {1201, TEXT("East Gate")},  // the first of a duplicate id holds
        {1202, TEXT("Old Well\nof the Vale")},
        {1205, TEXT("Mill Door")},  // rows after the refused ones still load
        {1203, TEXT("")},
        {1204, TEXT("")},
        {0, TEXT("")},
        {-1, TEXT("")},
        {1, TEXT("")},  // a system string's number is no name id
    };
    for (const auto& N : Names) {
        const TCHAR* Got = Data.GetStaticObjectName(N.NameID);
        // Every lookup, including refused, unknown and out-of-range ids, must give non-null text.
        ASSERT_NE(Got, nullptr) << N.NameID;
        EXPECT_TRUE(FString(Got).ExactEquals(FString(N.Name))) << N.NameID << ": " << appToUTF8(FString(Got));
    }
    const TCHAR* Refusals[] = {
        TEXT("StaticObjectNames.tsv:5: column 1 \"gate\" is not a number"),
        TEXT("StaticObjectNames.tsv:6: duplicate id 1201"),
        TEXT("StaticObjectNames.tsv:7: expected 2 columns, found 1"),
        TEXT("StaticObjectNames.tsv:8: expected 2 columns, found 3"),
    };
    for (const TCHAR* R : Refusals) EXPECT_TRUE(ReportMentions(R)) << appToUTF8(FString(R));
    // Exactly four reports, so neither the comment row nor the good rows produced one.
    EXPECT_EQ(Data.Reports.Num(), 4);

    // A reload or a clear lets the names go.
    Data.Clear();
    EXPECT_TRUE(FString(Data.GetStaticObjectName(1201)).IsEmpty());
}

// Damaged text: each case says what loads from it and how many rows are skipped, so a
// parser that silently drops or invents rows fails here.
TEST_F(GameDataTest, HostileTextLoadsWhatItCanAndCountsTheRest) {
    // Each text is fed to both parsers. A valid string row has two columns, so the message parser,
    // which needs six, refuses it, and a message row is refused by the string parser.
    struct FCase {
        std::string Text;
        INT Strings, StringsRejected;
        INT Msgs, MsgsRejected;
        const char* Why;
    } Cases[] = {
        {"", 0, 0, 0, 0, "empty"},
        {"\n\n\n", 0, 0, 0, 0, "blank lines only"},
        {"id\ttext", 0, 0, 0, 0, "a header and nothing else"},
        {"\t\t\t\t", 0, 0, 0, 0, "a header of empty columns"},
        {"id\ttext\n\t\n", 0, 0, 0, 0, "a row of a tab alone is a blank line"},
        {"id\ttext\n \tx\n", 0, 1, 0, 1, "a row without an id"},
        {"id\ttext\n\\", 0, 1, 0, 1, "a lone backslash"},
        {"id\ttext\n1\t\\", 1, 0, 0, 1, "a text that is a backslash"},
        {std::string("id\ttext\n1\t\0zero", 14), 1, 0, 0, 1, "a NUL in the text"},
        {"id\ttext\r\n3\tcr\r\n", 1, 0, 0, 1, "CR LF endings"},
        {"id\ttext\r3\tcr\r4\tcr\r", 2, 0, 0, 2, "CR endings"},
        {"id\ttext\n5\ta\n5\tb\n", 1, 1, 0, 2, "a duplicate"},
        {"id\ttext\n2147483648\tx\n-1\ty\n", 0, 2, 0, 2, "ids out of range"},
        {"id\ttext\tsound\tvoice\tkind\tcolor\n7\tm\tNone\tNone\t0\tFF00FF00\n", 0, 1, 1, 0, "a message row"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Data.Clear();
        // Each Parse method returns the number of refused rows, and reports name the given source,
        // "mem" here.
        EXPECT_EQ(Data.ParseSystemStrings(appFromUTF8(C.Text), TEXT("mem")), C.StringsRejected);
        EXPECT_EQ(Data.NumSystemStrings(), C.Strings);
        EXPECT_EQ(Data.ParseSystemMsgs(appFromUTF8(C.Text), TEXT("mem")), C.MsgsRejected);
        EXPECT_EQ(Data.NumSystemMsgs(), C.Msgs);
        // Below the ten-row listing limit, each refused row adds exactly one report.
        EXPECT_EQ(Data.Reports.Num(), C.StringsRejected + C.MsgsRejected);
    }
    Data.Clear();
    // CR, LF and CR LF all end a line in the same text, and no stray CR stays in the loaded texts.
    Data.ParseSystemStrings(appFromUTF8(std::string("id\ttext\r3\tcr\r4\tlf\n5\tcrlf\r\n")), TEXT("mem"));
    EXPECT_TRUE(Str(3).ExactEquals(FString(TEXT("cr"))));
    EXPECT_TRUE(Str(4).ExactEquals(FString(TEXT("lf"))));
    EXPECT_TRUE(Str(5).ExactEquals(FString(TEXT("crlf"))));
}

// A table saved with CR alone loads every row, with the right line numbers in reports.
TEST_F(GameDataTest, TablesWithCrLineEndingsLoad) {
    WriteGameFile("GameData/SystemString.tsv", "id\ttext\r140\tOK\r141\tCancel\rbad\r");
    WriteGameFile("GameData/SystemMsg.tsv", "id\ttext\tsound\tvoice\tkind\tcolor\r88\tHi.\tNone\tNone\t4\tFFFF6464\r");
    EXPECT_FALSE(Data.Load());
    EXPECT_TRUE(Str(140).ExactEquals(FString(TEXT("OK"))));
    EXPECT_TRUE(Str(141).ExactEquals(FString(TEXT("Cancel"))));
    EXPECT_NE(Data.GetSystemMsg(88), nullptr);
    ASSERT_EQ(Data.Reports.Num(), 1);
    EXPECT_TRUE(ReportMentions(TEXT("SystemString.tsv:4: expected 2 columns, found 1; row skipped")));
}

// A million bad rows must not give a million warnings: ten are listed, the rest counted.
TEST_F(GameDataTest, ManyBadRowsGiveTenReportsAndACount) {
    std::string Text = "id\ttext\n1\tgood\n";
    // "bad row" has no tab, so each one is a one-column row and is refused.
    for (INT i = 0; i < 100000; i++) Text += "bad row\n";
    Text += "2\tgood too\n";
    appClearLogHistory();
    EXPECT_EQ(Data.ParseSystemStrings(appFromUTF8(Text), TEXT("big.tsv")), 100000);
    // The good row after 100000 bad ones still loads.
    EXPECT_EQ(Data.NumSystemStrings(), 2);
    ASSERT_EQ(Data.Reports.Num(), 11);
    EXPECT_TRUE(ReportMentions(TEXT("big.tsv:12: expected 2 columns, found 1; row skipped")));
    EXPECT_FALSE(ReportMentions(TEXT("big.tsv:13:")));
    // The summary counts the unlisted rows: 100000 refused minus the 10 listed gives 99990.
    EXPECT_TRUE(Data.Reports[10].ExactEquals(
        FString(TEXT("GameData: big.tsv: 99990 more rows skipped (only the first 10 are listed)"))))
        << appToUTF8(Data.Reports[10]);
    // The log holds the same 11 entries, so the cap limits warnings as well as reports.
    EXPECT_EQ(appLogHistory().Num(), 11);
}

}  // namespace
