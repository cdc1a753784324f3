// Window utilities: number, time and key texts, numbers in words per language (with
// system-string tables of each language), the interface folder, file lists, and the macro
// short name.
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "ZWndUtil.h"

namespace fs = std::filesystem;

namespace {

// System strings of one language, as the game data would hold them.
struct FLanguageTable {
    INT Language;
    const char* Rows;  // "id\ttext\n" lines
};

// Each table holds one row per id, with a tab before the text. The tests use 1109, 1110 and 1111
// as the day, hour and minute suffixes, 469 as the currency word, 1278 as the words for one to
// nine and 1279 as the place words within a group. English keeps its group words for thousands
// upward in 1281 and has no 1280.
const char* const EnglishRows =
    "1109\td\n1110\th\n1111\tm\n469\tGold\n"
    "1278\tone,two,three,four,five,six,seven,eight,nine\n"
    "1279\tten,hundred\n"
    "1281\tthousand,million,billion\n";
// Korean and Japanese keep their words for four-digit groups in 1280. So 12345 splits into 1 and
// 2345, and the first group takes the first word of 1280.
const char* const KoreanRows =
    "1109\t일\n1110\t시간\n1111\t분\n469\t골드\n"
    "1278\t일,이,삼,사,오,육,칠,팔,구\n"
    "1279\t십,백,천\n"
    "1280\t만,억,조\n";
const char* const JapaneseRows =
    "1109\t日\n1110\t時間\n1111\t分\n469\tゴールド\n"
    "1278\t一,二,三,四,五,六,七,八,九\n"
    "1279\t十,百,千\n"
    "1280\t万,億,兆\n";
// Thai has five place words in 1279, so a group runs up to six digits. Row 1282 gives the word
// written after numerals, the word for a final one and the word for a tens two, and 1416 joins
// six-digit groups.
const char* const ThaiRows =
    "1109\twan\n1110\tchua mong\n1111\tnathi\n469\tthong\n"
    "1278\tnueng,song,sam,si,ha,hok,chet,paet,kao\n"
    "1279\tsip,roi,phan,muen,saen\n"
    "1282\tbaht,et,yi\n"
    "1416\tlan\n";

class FWndUtilTest : public FFrameworkTest {
protected:
    // The number-word cache survives a change of table, so it is cleared before and after each
    // test to keep words cached by one test out of the next.
    void SetUp() override {
        FFrameworkTest::SetUp();
        ZWndUtil::ResetNumberTextCache();
    }
    void TearDown() override {
        GQ5GameData.Clear();
        ZWndUtil::ResetNumberTextCache();
        FFrameworkTest::TearDown();
    }
    // Makes Rows the whole system-string table and Language the current language.
    static void UseLanguage(INT Language, const char* Rows) {
        // Clearing first keeps rows of the previous language from answering ids the new table
        // lacks; Rows carry no header, so the id and text header is put in front before parsing.
        GQ5GameData.Clear();
        EXPECT_EQ(GQ5GameData.ParseSystemStrings(appFromUTF8(std::string("id\ttext\n") + Rows), TEXT("test")), 0);
        GLanguageType = Language;
    }
    // bNoCurrency defaults to 1, so the currency word is left off unless a test passes 0.
    static std::string Words(const char* Digits, UBOOL bNoCurrency = 1) {
        return appToUTF8(ZWndUtil::ConvertNumToText(*appFromUTF8(Digits), bNoCurrency));
    }
};

TEST_F(FWndUtilTest, TypingKeys) {
    // 112 and 123 are excluded while 111 and 124 type, so the excluded span ends exactly at those
    // codes; 9, 27 and 144 are single excluded codes.
    for (INT Key : {9, 27, 112, 117, 123, 144}) EXPECT_FALSE(ZWndUtil::IsTypingKey(Key)) << Key;
    for (INT Key : {0, 8, 13, 32, 65, 111, 124, 143, 145}) EXPECT_TRUE(ZWndUtil::IsTypingKey(Key)) << Key;
}

TEST_F(FWndUtilTest, StackableNumbersGroupThousands) {
    const struct {
        INT Value;
        const char* Text;
    } Cases[] = {
        {1234567, "1,234,567"}, {-1000, "-1,000"},       {999, "999"},
        {0, "0"},               {1000, "1,000"},         {-7, "-7"},
        {INT_MAX, "2,147,483,647"}, {INT_MIN, "-2,147,483,648"},
    };
    // Groups of three count from the right and the minus sign stays outside them, so INT_MIN keeps
    // all ten digits.
    for (const auto& C : Cases) EXPECT_EQ(appToUTF8(ZWndUtil::MakeStackableNumStr(C.Value)), C.Text) << C.Value;

    EXPECT_EQ(appToUTF8(ZWndUtil::MakeGroupedDigitStr(TEXT("1234567890"))), "1,234,567,890");
    // A null or empty digit string gives an empty string, not a lone separator.
    EXPECT_EQ(ZWndUtil::MakeGroupedDigitStr((const TCHAR*)nullptr).Len(), 0);
    EXPECT_EQ(ZWndUtil::MakeGroupedDigitStr(TEXT("")).Len(), 0);
}

TEST_F(FWndUtilTest, GroupedDigitsIntoABufferNeverOverrun) {
    TCHAR Out[6];
    // The buffer form does not truncate: "12345" needs six characters plus a terminator in a
    // buffer of six, so it returns 0 and leaves an empty string, while "1234" needs five and
    // returns that count.
    EXPECT_EQ(ZWndUtil::MakeGroupedDigitStr(Out, 6, TEXT("12345")), 0) << "6 characters and a terminator do not fit";
    EXPECT_EQ(Out[0], 0);
    EXPECT_EQ(ZWndUtil::MakeGroupedDigitStr(Out, 6, TEXT("1234")), 5);
    EXPECT_EQ(appToUTF8(Out), "1,234");
}

TEST_F(FWndUtilTest, TimeTextsPerLanguage) {
    // 90061 seconds is one day, one hour, one minute and one second.
    const INT DayHourMinuteSecond = 86400 + 3600 + 60 + 1;
    const struct {
        INT Language;
        const char* Rows;
        INT Seconds;
        ETimeStrForm Form;
        const char* Text;
    } Cases[] = {
        {LANG_English, EnglishRows, DayHourMinuteSecond, TSF_Full, "1d 1h 1m"},
        {LANG_English, EnglishRows, 59, TSF_Full, "0d 0h 0m"},
        {LANG_English, EnglishRows, 3 * 86400 + 5 * 3600 + 7 * 60, TSF_Full, "3d 5h 7m"},
        {LANG_English, EnglishRows, 3600, TSF_LargestUnit, "1h"},
        {LANG_English, EnglishRows, 125, TSF_LargestUnit, "2m"},
        {LANG_English, EnglishRows, 59, TSF_LargestUnit, "59\xEC\xB4\x88"},
        {LANG_English, EnglishRows, 86400, TSF_LargestUnit, "0\xEC\xB4\x88"},
        {LANG_English, EnglishRows, DayHourMinuteSecond, TSF_LargestUnit, "1h"},
        {LANG_Korean, KoreanRows, DayHourMinuteSecond, TSF_Full, "1일 1시간 1분"},
        {LANG_Korean, KoreanRows, 7200, TSF_LargestUnit, "2시간"},
        {LANG_Japanese, JapaneseRows, 2 * 86400 + 600, TSF_Full, "2日 0時間 10分"},
    };
    // The full form drops the seconds, so 59 gives "0d 0h 0m". The largest-unit form skips days
    // and takes hours within the day: 90061 gives "1h", while 86400 has zero hours and minutes and
    // falls through to the seconds, written as "0" with a suffix that no table row supplies.
    for (const auto& C : Cases) {
        // UseLanguage replaces the table on each pass, so cases of different languages can share
        // one loop.
        UseLanguage(C.Language, C.Rows);
        EXPECT_EQ(appToUTF8(ZWndUtil::MakeTimeStr(C.Seconds, C.Form)), C.Text) << C.Seconds << " form " << C.Form;
    }
}

// Thai uses the final-one word only after other digits ("11" gives "sipet", while "1" alone gives
// "nueng"), and the tens-two word in place of two ("21" gives "yisipet"). Past six digits it
// writes grouped numerals in six-digit groups joined by 1416 and ends with the first word of 1282,
// even without currency.
TEST_F(FWndUtilTest, NumbersInWordsPerLanguage) {
    const struct {
        INT Language;
        const char* Rows;
        const char* Digits;
        const char* Text;
    } Cases[] = {
        // English: numerals with group words, groups of three.
        {LANG_English, EnglishRows, "1234567", "1 million,234 thousand,567"},
        {LANG_English, EnglishRows, "1000", "1 thousand"},
        {LANG_English, EnglishRows, "1000000", "1 million"},
        {LANG_English, EnglishRows, "1050", "1 thousand,50"},
        {LANG_English, EnglishRows, "999", "999"},
        {LANG_English, EnglishRows, "000123", "123"},
        {LANG_English, EnglishRows, "123456789012", "123 billion,456 million,789 thousand,12"},
        // Korean: words, groups of four separated by commas.
        {LANG_Korean, KoreanRows, "12345", "일만,이천삼백사십오"},
        {LANG_Korean, KoreanRows, "10000", "일만"},
        {LANG_Korean, KoreanRows, "100000000", "일억"},
        {LANG_Korean, KoreanRows, "123456789012", "일천이백삼십사억,오천육백칠십팔만,구천일십이"},
        {LANG_Korean, KoreanRows, "7", "칠"},
        // Japanese (and the other languages): groups of four, no separator.
        {LANG_Japanese, JapaneseRows, "12345", "一万二千三百四十五"},
        {LANG_Japanese, JapaneseRows, "20000", "二万"},
        {LANG_Japanese, JapaneseRows, "100010", "一十万一十"},
        {LANG_Chinese, JapaneseRows, "3003", "三千三"},
        // Thai: its own words for a final one and a tens two; numerals past six digits.
        {LANG_Thai, ThaiRows, "1", "nueng"},
        {LANG_Thai, ThaiRows, "10", "sip"},
        {LANG_Thai, ThaiRows, "11", "sipet"},
        {LANG_Thai, ThaiRows, "21", "yisipet"},
        {LANG_Thai, ThaiRows, "101", "nuengroiet"},
        {LANG_Thai, ThaiRows, "250000", "songsaenhamuen"},
        {LANG_Thai, ThaiRows, "1234567", "1lan234,567 baht"},
        {LANG_Thai, ThaiRows, "123456789012", "123,456lan789,012 baht"},
        // No words at all.
        {LANG_English, EnglishRows, "0", ""},
        {LANG_Korean, KoreanRows, "", ""},
        {LANG_Korean, KoreanRows, "12a4", ""},
        {LANG_Korean, KoreanRows, "-5", ""},
        // More than twelve digits: grouped numerals only, whatever the language.
        {LANG_Korean, KoreanRows, "1234567890123", "1,234,567,890,123"},
    };
    // Traced in English, "1050" splits into 1 and 050, giving "1 thousand" and "50" joined by a
    // comma. Korean "100000000" is 1, 0000, 0000 and yields only "일억", since empty groups and
    // their words vanish. Japanese "100010" writes a one before its ten, "一十", while Chinese
    // "3003" drops the zero places to "三千三".
    for (const auto& C : Cases) {
        UseLanguage(C.Language, C.Rows);
        // Zero, empty, non-digit and signed inputs give no words, and more than twelve digits give
        // grouped numerals in any language.
        EXPECT_EQ(Words(C.Digits), C.Text) << "language " << C.Language << ", " << C.Digits;
    }
}

TEST_F(FWndUtilTest, CurrencyWordFollowsWordsButNotLongNumbers) {
    UseLanguage(LANG_Korean, KoreanRows);
    // The currency word follows the words after one blank, but it is added neither to grouped
    // numerals past twelve digits nor to the empty text of zero.
    EXPECT_EQ(Words("12345", 0), "일만,이천삼백사십오 골드");
    EXPECT_EQ(Words("1234567890123", 0), "1,234,567,890,123");
    EXPECT_EQ(Words("0", 0), "");
    UseLanguage(LANG_Thai, ThaiRows);
    EXPECT_EQ(Words("21", 0), "yisipet thong");
    // English: one blank before the currency word, after the last group as after a group word.
    UseLanguage(LANG_English, EnglishRows);
    // "2000" ends on a group word and "30" on a bare numeral, yet both get the same single blank
    // before the currency word.
    EXPECT_EQ(Words("30", 0), "30 Gold");
    EXPECT_EQ(Words("1500", 0), "1 thousand,500 Gold");
    EXPECT_EQ(Words("2000", 0), "2 thousand Gold");
}

TEST_F(FWndUtilTest, NumberWordsCacheIsKeptPerLanguage) {
    UseLanguage(LANG_Korean, KoreanRows);
    // The cache key is the digits together with the language, not the table contents.
    EXPECT_EQ(Words("12345"), "일만,이천삼백사십오");
    // The same digits in the same language come from the cache, even after the table changed.
    UseLanguage(LANG_Korean, JapaneseRows);
    // Korean now has the Japanese rows, yet the cached Korean words come back.
    EXPECT_EQ(Words("12345"), "일만,이천삼백사십오");
    // Another language never gets the cached words of the first.
    UseLanguage(LANG_Japanese, JapaneseRows);
    EXPECT_EQ(Words("12345"), "一万二千三百四十五");
    UseLanguage(LANG_Korean, JapaneseRows);
    ZWndUtil::ResetNumberTextCache();
    // After the reset the Japanese rows are read with Korean grouping, so the comma between groups
    // follows the language and the words follow the table.
    EXPECT_EQ(Words("12345"), "一万,二千三百四十五");
}

TEST_F(FWndUtilTest, NumberWordsLeaveTheDigitsAloneAndFitTheBuffer) {
    UseLanguage(LANG_Korean, KoreanRows);
    TCHAR Digits[] = u"0012345";
    TCHAR Out[6];
    // Filling Out with 'x' shows that the call itself writes the terminator inside the buffer.
    for (INT i = 0; i < 6; ++i) Out[i] = 'x';
    // This call cuts the output to fit: six characters of room hold five, "일만,이천", and it returns
    // those five. Leading zeros of the digits are ignored, and the digits array is left as it was.
    EXPECT_EQ(ZWndUtil::ConvertNumToText(Out, 6, Digits, 1), 5);
    EXPECT_EQ(appToUTF8(Out), "일만,이천");
    EXPECT_EQ(appToUTF8(Digits), "0012345");

    TCHAR Long[64];
    // With the currency word, the returned count still matches the text length, blank and word
    // included.
    const INT Written = ZWndUtil::ConvertNumToText(Long, 64, Digits, 0);
    EXPECT_EQ(Written, appStrlen(Long));
    EXPECT_EQ(appToUTF8(Long), "일만,이천삼백사십오 골드");
    // Null digits return 0 and still write a terminator at the start.
    EXPECT_EQ(ZWndUtil::ConvertNumToText(Long, 64, nullptr, 0), 0);
    EXPECT_EQ(Long[0], 0);
}

TEST_F(FWndUtilTest, NewLinesAndDisplayLength) {
    // Only a backslash followed by n becomes CR LF; other escapes and a trailing backslash pass
    // through.
    EXPECT_EQ(appToUTF8(ZWndUtil::GetNewLineString(TEXT("a\\nb\\n"))), "a\r\nb\r\n");
    EXPECT_EQ(appToUTF8(ZWndUtil::GetNewLineString(TEXT("a\\tb\\"))), "a\\tb\\");
    EXPECT_EQ(ZWndUtil::GetNewLineString(nullptr).Len(), 0);

    const struct {
        const TCHAR* Text;
        INT Length;
    } Cases[] = {
        {u"", 0},           {u"abc", 3},        {u" ~\x7F", 3},  {u"\x1F\t", 4},
        {u"\x80", 2},       {u"한글", 4},       {u"\xFF61\xFFDC", 2}, {u"\xFF60\xFFDD", 4},
        {u"\xFFE8\xFFEE", 2}, {u"\xFFE7\xFFEF", 4}, {u"A한", 3},
    };
    // Printable ASCII counts one per character. Control characters, other characters above 0x7F
    // and Hangul count two each. The half-width forms from U+FF61 to U+FFDC and from U+FFE8 to
    // U+FFEE count one, and the cases test both ends of each range.
    for (const auto& C : Cases) EXPECT_EQ(ZWndUtil::GetStringByteLength(C.Text), C.Length) << appToUTF8(C.Text);
}

TEST_F(FWndUtilTest, KeyNamesWithoutPrefix) {
    EXPECT_EQ(appToUTF8(ZWndUtil::GetKeyStringFromInputKey(13)), "ENTER");
    EXPECT_EQ(appToUTF8(ZWndUtil::GetKeyStringFromInputKey(65)), "A");
    EXPECT_EQ(appToUTF8(ZWndUtil::GetKeyStringFromInputKey(112)), "F1");
    // Codes below zero, at INPUTKEY_COUNT or beyond give an empty name.
    for (INT Key : {-1, (INT)INPUTKEY_COUNT, 100000}) EXPECT_EQ(ZWndUtil::GetKeyStringFromInputKey(Key).Len(), 0) << Key;
}

TEST_F(FWndUtilTest, SixtyFourBitValuesSplitIntoHalves) {
    const struct {
        SQWORD Value;
        INT High, Low;
    } Cases[] = {
        {0, 0, 0},
        {(1LL << 32) + 2, 1, 2},
        {4294967295LL, 0, -1},
        {1LL << 31, 0, INT_MIN},
        {-1, -1, -1},
        {-(1LL << 32), -1, 0},
        {LLONG_MAX, INT_MAX, -1},
        {LLONG_MIN, INT_MIN, 0},
    };
    // High is the upper 32 bits and Low the lower 32 bits, both read as signed INT, so 4294967295
    // has High 0 and Low -1, and 2^31 has Low INT_MIN; the round trip restores each value.
    for (const auto& C : Cases) {
        FINT64 V = INT64ToFINT64(C.Value);
        EXPECT_EQ(V.HighValue, C.High) << C.Value;
        EXPECT_EQ(V.LowValue, C.Low) << C.Value;
        EXPECT_EQ(FINT64ToINT64(V), C.Value);
    }
}

TEST_F(FWndUtilTest, InterfaceDirIsBesideTheWorkingFolder) {
    // With the default working folder, the interface folder sits directly in the game folder.
    EXPECT_EQ(appToUTF8(ZWndUtil::GetInterfaceDir()), GameDir() + "/Interface");

    // Only the last folder is replaced: "system" elsewhere in the path stays.
    const std::string Other = GameDir() + "/mysystem/System";
    fs::create_directories(Other);
    // ASSERT stops the test if the new folder cannot become the working folder, since the check
    // below depends on it.
    ASSERT_TRUE(GFileManager->SetDefaultDirectory(*appFromUTF8(Other)));
    EXPECT_EQ(appToUTF8(ZWndUtil::GetInterfaceDir()), GameDir() + "/mysystem/Interface");
}

class FFileListTest : public FWndUtilTest {
protected:
    void SetUp() override {
        FWndUtilTest::SetUp();
        // The tree mixes cases in names and extensions, and holds a file with no extension, a .txt
        // file and two levels of subfolders, so sorting, extension matching and recursion can all
        // be checked.
        for (const char* F : {"Interface/List/b.xml", "Interface/List/A.XML", "Interface/List/c.txt",
                              "Interface/List/z.xml", "Interface/List/m/f.xml", "Interface/List/sub/d.xml",
                              "Interface/List/sub/deeper/e.xml", "Interface/List/sub/deeper/notxml"})
            WriteGameFile(F, "x");
        // GetFileList takes a backslash path relative to the working folder, and each result comes
        // back prefixed with it.
        Dir = TEXT("..\\Interface\\List");
    }
    std::vector<std::string> List(UBOOL Recursive, const TCHAR* Extension) {
        TArray<FString> Files;
        // The stale entry shows that a call with last argument 0 empties the list first.
        Files.AddItem(TEXT("stale"));
        ZWndUtil::GetFileList(Dir, &Files, Recursive, Extension, 0);
        return Names(Files);
    }
    std::vector<std::string> Names(const TArray<FString>& Files) {
        std::vector<std::string> Out;
        const std::string Prefix = appToUTF8(Dir) + "\\";
        for (const FString& F : Files) {
            std::string S = appToUTF8(F);
            // Names strips Dir and its backslash so results read as relative paths; an entry not
            // under Dir is kept but marked, so the comparison fails visibly.
            Out.push_back(S.rfind(Prefix, 0) == 0 ? S.substr(Prefix.size()) : "<outside> " + S);
        }
        return Out;
    }
    FString Dir;
};

TEST_F(FFileListTest, SortedWithSubFoldersWhereTheyComeAndFilteredByExtension) {
    using V = std::vector<std::string>;
    // Sorting ignores case, so A.XML comes before b.xml, and the extension matches with or without
    // its dot and in either case.
    EXPECT_EQ(List(0, TEXT("xml")), (V{"A.XML", "b.xml", "z.xml"}));
    // Subfolder entries sit where the folder name sorts among the files, with m before sub before
    // z.xml, and deeper levels nest the same way.
    EXPECT_EQ(List(1, TEXT(".XML")), (V{"A.XML", "b.xml", "m\\f.xml", "sub\\d.xml", "sub\\deeper\\e.xml", "z.xml"}));
    // An empty extension matches every file, including one with no extension.
    EXPECT_EQ(List(1, TEXT("")), (V{"A.XML", "b.xml", "c.txt", "m\\f.xml", "sub\\d.xml", "sub\\deeper\\e.xml",
                                    "sub\\deeper\\notxml", "z.xml"}));
    // Each returned path, joined back to Dir, names a file that exists.
    for (const std::string& Path : List(1, TEXT("xml")))
        EXPECT_TRUE(GFileManager->FileExists(*(Dir + TEXT("\\") + appFromUTF8(Path)))) << Path;
}

TEST_F(FFileListTest, AppendKeepsTheListAndAMissingFolderAddsNothing) {
    TArray<FString> Files;
    // With last argument 1, the second call appends to what the first found.
    ZWndUtil::GetFileList(Dir + TEXT("\\m"), &Files, 0, TEXT(""), 0);
    ZWndUtil::GetFileList(Dir + TEXT("\\sub"), &Files, 0, TEXT(""), 1);
    EXPECT_EQ(Names(Files), (std::vector<std::string>{"m\\f.xml", "sub\\d.xml"}));

    // A missing folder adds nothing; when the call does not append, it still empties the list.
    ZWndUtil::GetFileList(Dir + TEXT("\\missing"), &Files, 1, TEXT(""), 1);
    EXPECT_EQ(Files.Num(), 2);
    ZWndUtil::GetFileList(Dir + TEXT("\\missing"), &Files, 1, TEXT(""), 0);
    EXPECT_EQ(Files.Num(), 0);
}

TEST_F(FFileListTest, LinksBackUpDoNotLoopForever) {
    std::error_code Ec;
    // up points from sub back to List and top from deeper back to List, so following either would
    // revisit folders already listed.
    fs::create_directory_symlink("..", GamePath("Interface/List/sub/up"), Ec);
    fs::create_directory_symlink("../..", GamePath("Interface/List/sub/deeper/top"), Ec);
    // Only the error of the second link is checked; the test is skipped where links cannot be
    // made.
    if (Ec) GTEST_SKIP() << "no symbolic links here: " << Ec.message();
    const std::vector<std::string> Files = List(1, TEXT(".xml"));
    // The listing equals the one without links, so neither link adds entries.
    EXPECT_EQ(Files, (std::vector<std::string>{"A.XML", "b.xml", "m\\f.xml", "sub\\d.xml", "sub\\deeper\\e.xml", "z.xml"}));
}

TEST_F(FFileListTest, ProgrammingErrorsAreAssertions) {
    TArray<FString> Files;
    // An empty folder or a null list fails an assertion, which throws here, and the call stack
    // text names GetFileList.
    EXPECT_THROW(ZWndUtil::GetFileList(TEXT(""), &Files, 0, TEXT(""), 0), FAssertionFailed);
    EXPECT_THROW(ZWndUtil::GetFileList(Dir, nullptr, 0, TEXT(""), 0), FAssertionFailed);
    EXPECT_NE(appGetCallStackText().InStr(TEXT("ZWndUtil::GetFileList")), INDEX_NONE);
}

class FMacroTextTest : public FWndUtilTest {
protected:
    void SetUp() override {
        FWndUtilTest::SetUp();
        // If the base setup failed, no canvas or device is made, and TearDown then deletes a null
        // Device, which does nothing.
        if (HasFatalFailure()) return;
        Rec = NewCanvas(ViewportWidth, ViewportHeight, CANVAS_Recording);
        Device = new ZCGDevice();
        Device->SetCanvas(Rec);
    }
    void TearDown() override {
        delete Device;
        FWndUtilTest::TearDown();
    }
    UCanvas* Rec = nullptr;
    ZCGDevice* Device = nullptr;
};

TEST_F(FMacroTextTest, EachCharacterCentredInItsQuarterLastFirst) {
    // The four characters fill four quarters at 100,200 in reading order, but are drawn last
    // first.
    ZWndUtil::DrawMacroText(Device, 100, 200, 0xFFFFFFFF, TEXT("AbC."));
    TArray<const FCanvasCall*> Calls = Rec->FindCalls(TEXT("DrawText"));
    ASSERT_EQ(Calls.Num(), 4);
    const struct {
        TCHAR C;
        INT CentreX, CentreY;
    } Expected[] = {{'.', 123, 224}, {'C', 110, 224}, {'b', 123, 211}, {'A', 110, 211}};
    for (INT i = 0; i < 4; ++i) {
        const TCHAR One[2] = {Expected[i].C, 0};
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, One);
        ASSERT_GT(Size.Width, 0);
        const FCanvasCall& Call = *Calls(i);
        EXPECT_EQ(appToUTF8(Call.Args(3).AsString()), appToUTF8(One));
        // Each character is centred by subtracting half its measured size, with integer division,
        // from its quarter centre.
        EXPECT_EQ(Call.Args(0).AsInt(), Expected[i].CentreX - Size.Width / 2) << i;
        EXPECT_EQ(Call.Args(1).AsInt(), Expected[i].CentreY - Size.Height / 2) << i;
        EXPECT_EQ(Call.Args(5).AsInt(), 32) << "box width";
    }
}

TEST_F(FMacroTextTest, OnlyOneToFourCharactersAreDrawn) {
    // An empty name and a five-character name draw nothing.
    for (const TCHAR* Name : {u"", u"ABCDE"}) {
        ZWndUtil::DrawMacroText(Device, 0, 0, 0xFFFFFFFF, Name);
        EXPECT_EQ(Rec->FindCalls(TEXT("DrawText")).Num(), 0) << appToUTF8(Name);
    }
    ZWndUtil::DrawMacroText(Device, 0, 0, 0xFFFFFFFF, nullptr);
    // A null name or a null device also draws nothing, so the single draw counted below comes from
    // the last call alone.
    ZWndUtil::DrawMacroText(nullptr, 0, 0, 0xFFFFFFFF, TEXT("A"));
    ZWndUtil::DrawMacroText(Device, 0, 0, 0xFFFFFFFF, TEXT("A"));
    EXPECT_EQ(Rec->FindCalls(TEXT("DrawText")).Num(), 1);
}

}  // namespace
