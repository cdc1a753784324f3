/*
 * Exercises the ini cache GConfig and the FConfigFile parser: typed getters that write their
 * output only when the key is found, names matched ignoring case, the three line endings, how
 * missing, unreadable or damaged files are logged, and write-back that keeps order, comments,
 * endings and encoding. Fixture tests write a file under the game folder, then read it through
 * GConfig, which keeps parsed files until Reset or Flush(1); Flush writes changed files back.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "UnConfig.h"

namespace {

using ConfigTest = FVelpaneTest;

TEST_F(ConfigTest, TypedReadersWriteOnlyWhenTheKeyExists) {
    WriteGameFile("System/Q5.ini",
                  "; engine settings\r\n[Engine]\r\nWidth=1024\r\nGamma = 1.5\r\nFull=yes\r\nName= spaced value \r\n"
                  "# other\r\n[URL]\r\nQ5VersionCheck=Off\r\n");
    INT I = -1;
    FLOAT F = -1;
    // The sentinels show whether a getter wrote its output; 7 is neither 0 nor 1.
    UBOOL B = 7;
    FString S(u"untouched");
    TCHAR Buf[6] = u"orig";
    // Section engine and key WIDTH match [Engine] and Width, because names compare ignoring case.
    EXPECT_TRUE(GConfig->GetInt(TEXT("engine"), TEXT("WIDTH"), I));
    EXPECT_EQ(I, 1024);
    EXPECT_TRUE(GConfig->GetFloat(TEXT("Engine"), TEXT("Gamma"), F));  // blanks around the key go
    EXPECT_FLOAT_EQ(F, 1.5f);
    EXPECT_TRUE(GConfig->GetBool(TEXT("Engine"), TEXT("Full"), B));
    EXPECT_EQ(B, 1u);
    // A null file name reads the default Q5.ini, just as omitting it does; Off reads as 0.
    EXPECT_TRUE(GConfig->GetBool(TEXT("URL"), TEXT("Q5VersionCheck"), B, nullptr));
    EXPECT_EQ(B, 0u);
    EXPECT_TRUE(GConfig->GetString(TEXT("Engine"), TEXT("Name"), S));
    EXPECT_EQ(appToUTF8(S), " spaced value ");  // kept as written
    // The buffer holds 6 TCHARs, so the value is cut to its first 5 characters plus the
    // terminator, giving " spac".
    EXPECT_TRUE(GConfig->GetString(TEXT("Engine"), TEXT("Name"), Buf, 6));
    EXPECT_EQ(appToUTF8(Buf), " spac");

    // These are new sentinels, and every failing read below must leave them as they are.
    I = 5, F = 5, B = 5, S = u"same";
    EXPECT_FALSE(GConfig->GetInt(TEXT("Engine"), TEXT("Missing"), I));
    EXPECT_FALSE(GConfig->GetFloat(TEXT("Nowhere"), TEXT("Gamma"), F));
    // Full exists, but in Q5.ini; Other.ini is absent, so the read fails and logs the single line
    // checked below.
    EXPECT_FALSE(GConfig->GetBool(TEXT("Engine"), TEXT("Full"), B, TEXT("Other.ini")));
    EXPECT_FALSE(GConfig->GetString(TEXT("Engine"), TEXT("Missing"), S));
    EXPECT_FALSE(GConfig->GetString(TEXT("Engine"), TEXT("Missing"), Buf, 6));
    EXPECT_EQ(I, 5);
    EXPECT_EQ(F, 5.f);
    EXPECT_EQ(B, 5u);
    EXPECT_EQ(appToUTF8(S), "same");
    EXPECT_EQ(appToUTF8(Buf), " spac");
    // The one line logged: the missing file's settings take their defaults.
    ASSERT_EQ(appLogHistory().Num(), 1);
    EXPECT_TRUE(appLogContains(TEXT("Config: Other.ini not found")));
}

// Localized texts come from the package's .int file; a text it does not give names itself.
TEST_F(ConfigTest, LocalizeReadsThePackageFile) {
    // There is no Core.int and no Missing key, so the last two lookups fall back to a placeholder
    // built from package, section and key.
    WriteGameFile("System/Engine.int", "[Errors]\nFailedBrowse=Failed to enter: %s\n");
    EXPECT_EQ(appToUTF8(Localize(TEXT("Errors"), TEXT("FailedBrowse"), TEXT("Engine"))), "Failed to enter: %s");
    EXPECT_EQ(appToUTF8(Localize(TEXT("Errors"), TEXT("Missing"), TEXT("Engine"))), "<?int?Engine.Errors.Missing?>");
    EXPECT_EQ(appToUTF8(Localize(TEXT("Errors"), TEXT("FailedBrowse"), TEXT("Core"))), "<?int?Core.Errors.FailedBrowse?>");
}

// Old editors save with CR alone: every ending reads the same settings, and the file is
// written back with the ending it came with.
TEST_F(ConfigTest, LinesMayEndWithCrLfLfOrCr) {
    for (const char* End : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(End[1] == 'n' ? (End[0] == '\r' ? "CR LF" : "LF") : "CR");
        // Reset empties the cache, so each round parses the file just written and not the previous
        // ending's copy.
        GConfig->Reset();
        const std::string E = End;
        WriteGameFile("System/Option.ini", "; comment" + E + "[Video]" + E + "Width=800" + E + "Height=600" + E);
        INT W = 0, H = 0;
        EXPECT_TRUE(GConfig->GetInt(TEXT("Video"), TEXT("Width"), W, TEXT("Option")));
        EXPECT_TRUE(GConfig->GetInt(TEXT("Video"), TEXT("Height"), H, TEXT("Option")));
        EXPECT_EQ(W, 800);
        EXPECT_EQ(H, 600);
        // The new key goes at the end of [Video], and Flush writes every line with the ending the
        // file was read with.
        GConfig->SetInt(TEXT("Video"), TEXT("Depth"), 32, TEXT("Option"));
        GConfig->Flush();
        EXPECT_EQ(ReadGameFile("System/Option.ini"),
                  "; comment" + E + "[Video]" + E + "Width=800" + E + "Height=600" + E + "Depth=32" + E);
    }
    // Endings mixed in one file: each line ends at the first of them.
    FConfigFile F;
    // The "\r\r" after M=3 ends M's line and then an empty line, and N=4 has no ending at all;
    // ParseBytes returns 0 here because no line is malformed, against 2 for two bad lines in the
    // parse test below.
    const char Mixed[] = "[A]\rK=1\r\nL=2\nM=3\r\rN=4";
    EXPECT_EQ(F.ParseBytes((const BYTE*)Mixed, sizeof(Mixed) - 1, TEXT("mem"), nullptr), 0);
    for (const char* Key : {"K", "L", "M", "N"}) EXPECT_NE(F.FindValue(TEXT("A"), *appFromUTF8(Key)), nullptr) << Key;
}

// A missing ini, or one that cannot be read, is said once: every setting it would have
// given takes its default, and the player must be able to see why.
TEST_F(ConfigTest, MissingOrUnreadableFileIsReportedOnce) {
    // Creating a file inside Folder.ini makes Folder.ini a directory, which is the unreadable
    // case.
    WriteGameFile("System/Folder.ini/x", "");
    INT V = 0;
    // The file is reread in the second round, yet nothing new is logged, so each file is reported
    // only once.
    for (INT Round = 0; Round < 2; Round++) {
        EXPECT_FALSE(GConfig->GetInt(TEXT("A"), TEXT("K"), V, TEXT("Absent")));
        EXPECT_FALSE(GConfig->GetInt(TEXT("A"), TEXT("K"), V, TEXT("Folder")));
        GConfig->Flush(1);  // dropped from the cache: the next access reads the disk again
    }
    TArray<FString> Lines;
    for (const FString& L : appLogHistory())
        if (L.InStr(TEXT("Config:")) != INDEX_NONE) Lines.AddItem(L);
    ASSERT_EQ(Lines.Num(), 2);
    EXPECT_NE(Lines[0].InStr(TEXT("Config: Absent.ini not found (in ")), INDEX_NONE) << appToUTF8(Lines[0]);
    EXPECT_NE(Lines[0].InStr(TEXT("); its settings take their defaults")), INDEX_NONE) << appToUTF8(Lines[0]);
    EXPECT_TRUE(Lines[1].ExactEquals(
        FString(TEXT("Config: Folder.ini is not a regular file; its settings take their defaults"))))
        << appToUTF8(Lines[1]);
}

// A file of thousands of bad lines reports ten of them and a count, not thousands.
TEST_F(ConfigTest, ManyMalformedLinesGiveTenWarningsAndACount) {
    std::string Text = "[A]\nK=1\n";
    for (INT i = 0; i < 5000; i++) Text += "no equals sign\n";
    WriteGameFile("System/Bad.ini", Text);
    INT V = 0;
    EXPECT_TRUE(GConfig->GetInt(TEXT("A"), TEXT("K"), V, TEXT("Bad")));
    EXPECT_EQ(appLogHistory().Num(), 11);
    EXPECT_TRUE(appLogContains(TEXT("Config: Bad.ini:12: malformed line ignored")));
    EXPECT_FALSE(appLogContains(TEXT("Config: Bad.ini:13: malformed line ignored")));
    EXPECT_TRUE(appLogContains(TEXT("Config: Bad.ini: 4990 more malformed lines ignored")));
}

TEST_F(ConfigTest, BooleanTexts) {
    struct Case {
        const char* Text;
        UBOOL Want;
    } Cases[] = {{"True", 1}, {"false", 0}, {"1", 1}, {"0", 0}, {"YES", 1}, {"No", 0}, {"on", 1}, {"Off", 0}};
    std::string Ini = "[B]\n";
    for (size_t i = 0; i < std::size(Cases); i++) Ini += "K" + std::to_string(i) + "=" + Cases[i].Text + "\n";
    WriteGameFile("System/Option.ini", Ini);
    for (size_t i = 0; i < std::size(Cases); i++) {
        // 9 is neither result, so a getter that returned without writing would show.
        UBOOL V = 9;
        EXPECT_TRUE(GConfig->GetBool(TEXT("B"), *appFromUTF8("K" + std::to_string(i)), V, TEXT("Option")));
        EXPECT_EQ(V, Cases[i].Want) << Cases[i].Text;
    }
}

TEST_F(ConfigTest, WritesKeepOrderCommentsAndNames) {
    WriteGameFile("System/Option.ini", "; top\n[Video]\nWidth=800\n\n; about sound\n[Sound]\nVolume=3\n");
    // The names Option.ini, Option and option.INI all reach one file, and video/width reach the
    // existing Width, which keeps its spelling; the expected text shows that new keys go after a
    // section's last key, before its blank line.
    GConfig->SetInt(TEXT("video"), TEXT("width"), 1024, TEXT("Option.ini"));
    GConfig->SetBool(TEXT("Video"), TEXT("Fullscreen"), 1, TEXT("Option"));
    GConfig->SetFloat(TEXT("Sound"), TEXT("Music"), 0.5f, TEXT("option.INI"));
    GConfig->SetString(TEXT("New"), TEXT("Key"), TEXT("\uD55C value"), TEXT("Option.ini"));
    // User.ini does not exist, so it is created, and the expected text shows it gets CR LF
    // endings.
    GConfig->SetBool(TEXT("User"), TEXT("Flag"), 0, TEXT("User"));
    GConfig->Flush();
    // Bools are written True or False and floats with six decimals, a new section goes at the end,
    // and the non-ASCII value is stored as UTF-8.
    EXPECT_EQ(ReadGameFile("System/Option.ini"),
              "; top\n[Video]\nWidth=1024\nFullscreen=True\n\n; about sound\n[Sound]\nVolume=3\nMusic=0.500000\n"
              "[New]\nKey=\xED\x95\x9C value\n");
    EXPECT_EQ(ReadGameFile("System/User.ini"), "[User]\r\nFlag=False\r\n");

    GConfig->Reset();  // read back from disk
    FString V;
    EXPECT_TRUE(GConfig->GetString(TEXT("NEW"), TEXT("key"), V, TEXT("Option.ini")));
    EXPECT_TRUE(V.ExactEquals(FString(u"\uD55C value")));

    TArray<FConfigPair> Pairs;
    // GetSection fills Pairs in file order: Width, then the added Fullscreen.
    EXPECT_TRUE(GConfig->GetSection(TEXT("video"), Pairs, TEXT("Option.ini")));
    ASSERT_EQ(Pairs.Num(), 2);
    EXPECT_EQ(appToUTF8(Pairs[1].Key), "Fullscreen");
    // Emptying keeps the section, which is still found with no pairs; only a section never present
    // makes GetSection return false.
    GConfig->EmptySection(TEXT("Video"), TEXT("Option.ini"));
    EXPECT_TRUE(GConfig->GetSection(TEXT("video"), Pairs, TEXT("Option.ini")));
    EXPECT_EQ(Pairs.Num(), 0);
    EXPECT_FALSE(GConfig->GetSection(TEXT("Absent"), Pairs, TEXT("Option.ini")));
}

TEST_F(ConfigTest, UnchangedFilesAreNotRewritten) {
    WriteGameFile("System/Same.ini", "[A]\nK=1\n");
    // Setting the value already there leaves the cached file unchanged, so Flush writes nothing
    // and the outside edit survives.
    GConfig->SetInt(TEXT("A"), TEXT("K"), 1, TEXT("Same"));
    WriteGameFile("System/Same.ini", "[A]\nK=changed elsewhere\n");
    GConfig->Flush();
    EXPECT_EQ(ReadGameFile("System/Same.ini"), "[A]\nK=changed elsewhere\n");
}

TEST_F(ConfigTest, DamagedFileIsReportedAndNeverOverwritten) {
    const std::string Original = "[Good]\nA=1\nthis line has no equals\n[Broken\nB=2\n";
    WriteGameFile("System/env.int", Original);
    INT V = 0;
    EXPECT_TRUE(GConfig->GetInt(TEXT("Good"), TEXT("A"), V, TEXT("env.int")));  // what parses is still read
    EXPECT_EQ(V, 1);
    EXPECT_TRUE(appLogContains(TEXT("Config: env.int:3: malformed line ignored")));
    EXPECT_TRUE(appLogContains(TEXT("Config: env.int:4: malformed line ignored")));
    EXPECT_EQ(appLogHistoryEvents()[0], (INT)NAME_Warning);

    // The change is kept in the cache, but Flush does not write a file that parsed with malformed
    // lines, so the original bytes survive.
    GConfig->SetInt(TEXT("Good"), TEXT("A"), 2, TEXT("env.int"));
    GConfig->Flush();
    EXPECT_EQ(ReadGameFile("System/env.int"), Original);
    EXPECT_TRUE(appLogContains(TEXT("env.int: the file has malformed lines and is not written back")));
    EXPECT_TRUE(GConfig->GetInt(TEXT("Good"), TEXT("A"), V, TEXT("env.int")));
    EXPECT_EQ(V, 2);  // the session still sees its own change
}

TEST_F(ConfigTest, Utf16FileIsWrittenBackAsUtf16) {
    std::string Text = "[Name]\r\nHero=\xED\x95\x9C\r\n";
    FString Wide = appFromUTF8(Text);
    // This builds a UTF-16LE file: the FF FE byte-order mark, then each UTF-16 unit low byte
    // first.
    std::vector<BYTE> Bytes{0xFF, 0xFE};
    for (INT i = 0; i < Wide.Len(); i++) {
        Bytes.push_back((BYTE)(Wide[i] & 0xFF));
        Bytes.push_back((BYTE)(Wide[i] >> 8));
    }
    WriteGameBytes("System/WindowsInfo.ini", Bytes);
    FString V;
    ASSERT_TRUE(GConfig->GetString(TEXT("Name"), TEXT("Hero"), V, TEXT("..\\system\\windowsinfo.ini")));
    EXPECT_TRUE(V.ExactEquals(FString(u"\uD55C")));

    GConfig->SetString(TEXT("Name"), TEXT("Other"), TEXT("x"), TEXT("..\\system\\windowsinfo.ini"));
    // Flush writes the file back in the same encoding and with the same CR LF endings, with the
    // new key appended.
    GConfig->Flush();
    std::vector<BYTE> Out = ReadGameBytes("System/WindowsInfo.ini");
    FString WantText = appFromUTF8(Text + "Other=x\r\n");
    std::vector<BYTE> Want{0xFF, 0xFE};
    for (INT i = 0; i < WantText.Len(); i++) {
        Want.push_back((BYTE)(WantText[i] & 0xFF));
        Want.push_back((BYTE)(WantText[i] >> 8));
    }
    EXPECT_EQ(Out, Want);
}

TEST(ConfigParseTest, ParsesFromMemoryWithoutAFile) {
    FConfigFile F;
    // A UTF-8 byte-order mark is followed by a good pair, a line with an empty key, and a bare
    // "[": two malformed lines, so the return is 2 and bDamaged is set.
    const char Text[] = "\xEF\xBB\xBF[S]\nK=V\r\n=novalue\n[\n";
    EXPECT_EQ(F.ParseBytes((const BYTE*)Text, sizeof(Text) - 1, TEXT("mem"), nullptr), 2);
    EXPECT_TRUE(F.bDamaged);
    EXPECT_EQ(F.Encoding, TEXTENC_UTF8BOM);
    ASSERT_NE(F.FindValue(TEXT("s"), TEXT("k")), nullptr);
    EXPECT_EQ(appToUTF8(*F.FindValue(TEXT("S"), TEXT("K"))), "V");
    // NormalizeFilename maps null to the default Q5.ini, adds .ini to a bare name and keeps an
    // existing extension such as .int.
    EXPECT_EQ(appToUTF8(FConfigCache::NormalizeFilename(nullptr)), "Q5.ini");
    EXPECT_EQ(appToUTF8(FConfigCache::NormalizeFilename(TEXT("user"))), "User.ini");
    EXPECT_EQ(appToUTF8(FConfigCache::NormalizeFilename(TEXT("localization"))), "localization.ini");
    EXPECT_EQ(appToUTF8(FConfigCache::NormalizeFilename(TEXT("env.int"))), "env.int");
}

// Whatever a file holds, what we write back must read back the same way.
TEST(ConfigParseTest, WrittenTextReadsBackTheSame) {
    const char* Cases[] = {
        "\n#\r\r\n",               // stray carriage returns before the line end
        "[A]\r\nK=V\r\r\n;c\r\n",
        "K=V\n[B]\nX = Y \n",
    };
    for (const char* Text : Cases) {
        FConfigFile F;
        F.ParseBytes((const BYTE*)Text, strlen(Text), TEXT("mem"), nullptr);
        // The check is that a write-back is stable, not that it reproduces the input: a reparse of
        // ToText must give the same text again.
        const FString Written = F.ToText();
        FConfigFile Again;
        Again.ParseText(Written, TEXT("mem"), nullptr);
        EXPECT_TRUE(Again.ToText().ExactEquals(Written)) << Text;
    }
}

}  // namespace
