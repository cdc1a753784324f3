// The console window's text services: system-message templates filled from the sample game
// data (a golden table of template and parameters to text), the particle choice, the bounds
// of every buffer written, the system-message parameters, and the game-number tables.
#include "FrameworkTest.h"
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "WinUser.h"

namespace {

std::string CTxtUtf8(const TCHAR* S) { return ToUtf8(FString(S ? S : TEXT(""))); }

class FConsoleTextTest : public FFrameworkTest {
protected:
    void SetUp() override {
        FFrameworkTest::SetUp();
        // An ASSERT in SetUp stops the test before its body runs, since every case below reads
        // messages, items, names or words from this data.
        ASSERT_TRUE(GQ5GameData.Load()) << "the sample game data must load cleanly";
        Console = ConstructObject<ZConsoleWnd>();
        // The history is cleared after the console is built, so it holds only what the test body
        // writes.
        appClearLogHistory();
    }
    void TearDown() override {
        if (Console) Console->ConditionalDestroy();
        Console = nullptr;
        // GConsoleCanvas is a global; the font test points it at this test's viewport, and a stale
        // value would give the next test a font it did not set up.
        GConsoleCanvas = nullptr;
        GQ5GameData.Clear();
        FFrameworkTest::TearDown();
    }
    // Returns the text of sample system message ID, or null when the data has no such message; the
    // golden test asserts non-null before using it.
    const TCHAR* SampleMsg(INT ID) const {
        const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(ID);
        return Msg ? *Msg->Text : nullptr;
    }
    static bool Logged(const TCHAR* Part) {
        for (const FString& L : appLogHistory())
            if (L.InStr(Part) != INDEX_NONE) return true;
        return false;
    }
    ZConsoleWnd* Console = nullptr;
};

// A template (a sample system message by id, or the literal text) with its parameters.
struct FCTxtCase {
    // Any negative id selects Template; zero or more looks the message up and ignores Template.
    INT MsgID;  // -1: Template is the text
    const TCHAR* Template;
    const TCHAR* P1;
    const TCHAR* P2;
    const TCHAR* P3;
    const TCHAR* Expected;
    const char* Why;
};

// Each row runs through both forms of MakeFullSystemMsg. Each $ placeholder takes the next
// non-null parameter in order, whatever its digit: "$s9 then $s1" with "first" and "second" gives
// "first then second". Without a parameter only the $ is dropped. A % followed by a particle picks
// its form from the last character written before it. A non-Hangul character or none counts as
// open, and both ends of the syllable range are probed.
const FCTxtCase CTxtGolden[] = {
    {591, nullptr, TEXT("1200"), nullptr, nullptr, TEXT("You gained 1200 experience."), "one placeholder"},
    {2003, nullptr, TEXT("Bob"), TEXT("the boar"), TEXT("12"), TEXT("Bob hits the boar for 12 damage."),
     "three placeholders in order"},
    {45, nullptr, TEXT("3"), TEXT("arrows"), nullptr, TEXT("You picked up 3 arrows."), "two placeholders"},
    {2003, nullptr, nullptr, TEXT("Bob"), TEXT("the boar"), TEXT("Bob hits the boar for s3 damage."),
     "a null first parameter lets the second fill the first placeholder; the last loses only its $"},
    {1338, nullptr, nullptr, nullptr, nullptr, TEXT("s1 is not online."), "no parameter: only the $ goes"},
    {2000, nullptr, TEXT("철수"), TEXT("검"), nullptr, TEXT("철수가 검을 얻었습니다."),
     "subject after an open syllable, object after a closed one"},
    {2000, nullptr, TEXT("검"), TEXT("철수"), nullptr, TEXT("검이 철수를 얻었습니다."), "the other way round"},
    {2000, nullptr, TEXT("Tom"), TEXT("3"), nullptr, TEXT("Tom가 3를 얻었습니다."),
     "a character that is no Hangul syllable counts as open"},
    {2001, nullptr, TEXT("철수"), TEXT("영희"), nullptr, TEXT("철수와 영희는 동맹을 맺었습니다."), "wa and neun"},
    {2001, nullptr, TEXT("민준"), TEXT("서준"), nullptr, TEXT("민준과 서준은 동맹을 맺었습니다."), "gwa and eun"},
    {-1, TEXT("$s1 and $s2"), TEXT("A"), nullptr, nullptr, TEXT("A and s2"), "unmatched $ dropped alone"},
    {-1, TEXT("$s9 then $s1"), TEXT("first"), TEXT("second"), nullptr, TEXT("first then second"),
     "the order of the placeholders counts, not their digits"},
    {-1, TEXT("$s1$s2$s3$s4"), TEXT("a"), TEXT("b"), TEXT("c"), TEXT("abcs4"), "a fourth placeholder has no parameter"},
    {-1, TEXT("$s1%은"), TEXT("Tom"), nullptr, nullptr, TEXT("Tom는"), "topic after a Latin letter"},
    {-1, TEXT("%이 first"), nullptr, nullptr, nullptr, TEXT("가 first"), "a particle with nothing before it: open"},
    {-1, TEXT("%x50"), nullptr, nullptr, nullptr, TEXT("50"), "% and another character vanish"},
    {-1, TEXT("rate 100%"), nullptr, nullptr, nullptr, TEXT("rate 100"), "a % at the end vanishes alone"},
    {-1, TEXT("x$s"), TEXT("y"), nullptr, nullptr, TEXT("xy"), "a placeholder cut short by the end"},
    {-1, TEXT("$"), TEXT("y"), nullptr, nullptr, TEXT("y"), "a bare $ at the end"},
    {-1, TEXT("$s1%을"), TEXT("가"), nullptr, nullptr, TEXT("가를"), "first syllable: open"},
    {-1, TEXT("$s1%을"), TEXT("힣"), nullptr, nullptr, TEXT("힣을"), "last syllable: closed"},
    {-1, TEXT("$s1%을"), TEXT("\xD7A4"), nullptr, nullptr, TEXT("\xD7A4를"), "one past the syllables: not one"},
    {-1, TEXT("$s1%을"), TEXT("\xABFF"), nullptr, nullptr, TEXT("\xABFF를"), "one before the syllables: not one"},
    {-1, TEXT("$s1%와"), TEXT("밥"), nullptr, nullptr, TEXT("밥과"), "wa after a closed syllable"},
    {-1, TEXT(""), TEXT("y"), nullptr, nullptr, TEXT(""), "empty template"},
    {-1, nullptr, TEXT("y"), nullptr, nullptr, TEXT(""), "no template"},
};

TEST_F(FConsoleTextTest, TemplatesFillFromTheSampleGameDataAsTheGoldenTableSays) {
    for (const FCTxtCase& C : CTxtGolden) {
        // The message id decides the template; the literal column is only read for negative ids.
        const TCHAR* Template = C.MsgID >= 0 ? SampleMsg(C.MsgID) : C.Template;
        if (C.MsgID >= 0) {
            ASSERT_NE(Template, nullptr) << "sample message " << C.MsgID << " is missing";
        }
        // 256 units is far above every expected length, so this loop checks the text, not the
        // cutting; the next test covers cutting.
        TCHAR Out[256];
        const INT Len = ZConsoleWnd::MakeFullSystemMsg(Out, 256, Template, C.P1, C.P2, C.P3);
        EXPECT_EQ(CTxtUtf8(Out), CTxtUtf8(C.Expected)) << C.Why;
        // The returned length excludes the terminator, and so must equal the expected text's
        // length.
        EXPECT_EQ(Len, appStrlen(C.Expected)) << C.Why;
        // The FString form must agree with the buffer form on every row.
        EXPECT_EQ(ToUtf8(ZConsoleWnd::MakeFullSystemMsg(Template, C.P1, C.P2, C.P3)), CTxtUtf8(C.Expected)) << C.Why;
    }
}

// The output never passes the buffer: the text is cut, the terminator always fits, and a
// surrogate pair is never cut in half.
TEST_F(FConsoleTextTest, TheOutputIsCutToTheBufferItIsGiven) {
    // Units is the size passed to the call, terminator included; the real buffer holds 16, so any
    // write past Units can be seen.
    struct FCase {
        INT Units;
        const TCHAR* Template;
        const TCHAR* P1;
        const TCHAR* Expected;
        const char* Why;
    };
    // With 8 units, 7 hold text and one the terminator, so "Bartholomew" keeps 7 characters. With
    // 4 units, "ab", the two-unit pair and the terminator need 5, so the pair is dropped whole.
    // With 5 units it fits.
    const FCase Cases[] = {
        {8, TEXT("$s1 hits"), TEXT("Bartholomew"), TEXT("Barthol"), "a long parameter"},
        {8, TEXT("abcdefghijkl"), nullptr, TEXT("abcdefg"), "a long template"},
        {1, TEXT("abc"), nullptr, TEXT(""), "room for the terminator only"},
        {4, TEXT("ab$s1"), TEXT("\xD83D\xDE00"), TEXT("ab"), "the pair does not fit: neither half is written"},
        {5, TEXT("ab$s1"), TEXT("\xD83D\xDE00"), TEXT("ab\xD83D\xDE00"), "the pair just fits"},
        {4, TEXT("$s1%을"), TEXT("철수"), TEXT("철수를"), "a particle fills the last unit"},
    };
    for (const FCase& C : Cases) {
        TCHAR Buffer[16];
        // Every unit starts as 'Z'; any unit at index Units or above that is still 'Z' afterwards
        // proves nothing was written past the given size.
        for (TCHAR& B : Buffer) B = 'Z';
        const INT Len = ZConsoleWnd::MakeFullSystemMsg(Buffer, C.Units, C.Template, C.P1);
        EXPECT_EQ(CTxtUtf8(Buffer), CTxtUtf8(C.Expected)) << C.Why;
        EXPECT_EQ(Len, appStrlen(C.Expected)) << C.Why;
        for (INT i = C.Units; i < 16; ++i) EXPECT_EQ(Buffer[i], (TCHAR)'Z') << C.Why << ": unit " << i << " written";
    }
    TCHAR Untouched[2] = {'Z', 'Z'};
    // A size of 0 or a null buffer returns 0 and writes nothing, as the check on the first unit
    // shows.
    EXPECT_EQ(ZConsoleWnd::MakeFullSystemMsg(Untouched, 0, TEXT("abc"), nullptr), 0);
    EXPECT_EQ(ZConsoleWnd::MakeFullSystemMsg(nullptr, 10, TEXT("abc"), nullptr), 0);
    EXPECT_EQ(Untouched[0], (TCHAR)'Z');

    // The text form keeps 4096 units.
    FString Long;
    for (INT i = 0; i < 5000; ++i) Long += TEXT("x");
    // The FString form keeps 4095 characters of the 5000, one unit of its 4096 going to the
    // terminator.
    EXPECT_EQ(ZConsoleWnd::MakeFullSystemMsg(TEXT("$s1"), *Long).Len(), 4095);
}

TEST_F(FConsoleTextTest, SystemMessageParametersFillTheMessageInOrderAndAreUsedUpByIt) {
    TCHAR Out[64];
    // Message 591's single placeholder takes the number; 27 is the length of "You gained 1200
    // experience.".
    EXPECT_EQ(Console->FormatSystemMessageNumber(591, 1200, Out, 64), 27);
    EXPECT_EQ(CTxtUtf8(Out), "You gained 1200 experience.");

    // A parameter is pushed as a kind followed by a value; AddSystemMessageParam returns the slot
    // it took, counting from 0 since the last message was ended.
    auto AddNumber = [&](INT Value) {
        Q5ParamStack P(2);
        P.PushBack(1);
        P.PushBack(Value);
        return Console->AddSystemMessageParam(&P);
    };
    // Pushes only the message number, so EndSystemMessageParam formats message MsgNum into Out
    // from the parameters gathered so far.
    auto EndTextOnly = [&](INT MsgNum) {
        Q5ParamStack E(1);
        E.PushBack(MsgNum);
        Console->EndSystemMessageParam(&E, 1, Out, 0, 64);
    };
    // Parameters gathered before: they fill the message in order, and are gone after it.
    EXPECT_EQ(AddNumber(7), 0);
    EXPECT_EQ(AddNumber(-3), 1);
    EndTextOnly(45);
    EXPECT_EQ(CTxtUtf8(Out), "You picked up 7 -3.");
    // The parameters were used up by the previous call, so both placeholders now vanish entirely,
    // unlike MakeFullSystemMsg with null parameters, which keeps the letter and digit.
    EndTextOnly(45);
    EXPECT_EQ(CTxtUtf8(Out), "You picked up  .");

    // An NPC the game data does not know gives a parameter without text: its mark inserts
    // nothing, and the parameters after it keep their places.
    EXPECT_EQ(AddNumber(1), 0);
    {
        Q5ParamStack P(2);
        P.PushBack(2);
        P.PushBack(5);
        // The unknown NPC still takes slot 1, so the next number gets slot 2 and fills the third
        // placeholder: "1 hits  for 3 damage.".
        EXPECT_EQ(Console->AddSystemMessageParam(&P), 1);
    }
    EXPECT_EQ(AddNumber(3), 2);
    EndTextOnly(2003);
    EXPECT_EQ(CTxtUtf8(Out), "1 hits  for 3 damage.");

    // Left-over parameters do not fill a formatted number's message.
    AddNumber(99);
    // The formatted number fills the placeholder; the gathered 99 is not used.
    Console->FormatSystemMessageNumber(591, 5, Out, 64);
    EXPECT_EQ(CTxtUtf8(Out), "You gained 5 experience.");

    // An unknown message: an empty text and 0; a small buffer: cut.
    Out[0] = 'Z';
    // An id missing from the data writes an empty string and returns 0, even with room to spare.
    EXPECT_EQ(Console->FormatSystemMessageNumber(2999, 5, Out, 64), 0);
    EXPECT_EQ(Out[0], 0);
    // 11 units hold 10 characters plus the terminator, giving "You gained".
    EXPECT_EQ(Console->FormatSystemMessageNumber(591, 1200, Out, 11), 10);
    EXPECT_EQ(CTxtUtf8(Out), "You gained");
}

TEST_F(FConsoleTextTest, ItemFullNamesJoinTheAdditionalNameAndFitTheBuffer) {
    struct FCase {
        INT ClassID;
        INT Units;
        const char* Expected;  // null: untouched, 0 returned
    };
    // For class 3 the name and additional name are joined by a hyphen; with 6 units only the first
    // 5 characters fit. An unknown class leaves Out as it was and returns 0.
    const FCase Cases[] = {
        {3, 64, "Ash Bow-Of Swiftness"},
        {4, 64, "Iron Spear"},  // NAME_None is no additional name
        {1, 64, "Brass Sword"}, // an empty column neither
        {3, 6, "Ash B"},
        {999, 64, nullptr},
    };
    for (const FCase& C : Cases) {
        // Out starts as "kept", so a call that must not write can be seen to leave it alone.
        TCHAR Out[64] = {'k', 'e', 'p', 't', 0};
        const INT Len = ZConsoleWnd::GetItemFullName(Out, C.Units, C.ClassID);
        EXPECT_EQ(CTxtUtf8(Out), C.Expected ? C.Expected : "kept") << C.ClassID;
        EXPECT_EQ(Len, C.Expected ? (INT)strlen(C.Expected) : 0) << C.ClassID;
    }
}

TEST_F(FConsoleTextTest, NamesLoseWhatTheUIFontCannotShowButKeepLineBreaks) {
    // Both glyph checks guard the test's premise, so a font change fails here rather than in the
    // text checks.
    ASSERT_EQ(UIFont->FindGlyph(0xE000), nullptr) << "the test needs a character the UI font lacks";
    ASSERT_NE(UIFont->FindGlyph('a'), nullptr);
    TCHAR Text[] = TEXT("a\xE000" "b\r\nc\xE000");
    // The text is 7 units: a, the missing character, b, CR, LF, c and the missing character again.
    ZConsoleWnd::RemoveInvalidCharacters(Text);  // no console canvas: no font, nothing done
    EXPECT_EQ(appStrlen(Text), 7);
    GConsoleCanvas = Viewport;
    // With a canvas and so a font, both characters lacking a glyph are removed, leaving 5 units;
    // CR and LF are kept.
    ZConsoleWnd::RemoveInvalidCharacters(Text);
    EXPECT_EQ(CTxtUtf8(Text), "ab\r\nc");
    ZConsoleWnd::RemoveInvalidCharacters(nullptr);

    // Returns 1 when no '&' occurs, null included, and 0 when one appears anywhere.
    EXPECT_EQ(ZConsoleWnd::CheckNoAmpersand(TEXT("Tom&Jerry")), 0);
    EXPECT_EQ(ZConsoleWnd::CheckNoAmpersand(TEXT("&")), 0);
    EXPECT_EQ(ZConsoleWnd::CheckNoAmpersand(TEXT("Tom")), 1);
    EXPECT_EQ(ZConsoleWnd::CheckNoAmpersand(nullptr), 1);
}

TEST_F(FConsoleTextTest, ManorNamesComeFromTheSystemStringsAndUnknownOnesAreEmpty) {
    // Ids 1 to 9 have names; 0 and 10 give an empty string, not null, as does -1 below.
    const char* Expected[] = {"",           "Ashford",  "Brightwater", "Cinderfell", "Dunmere", "Eastmarch",
                              "Fallowdeep", "Greywatch", "Highmoor",   "Ironvale",   ""};
    for (INT ID = 0; ID <= 10; ++ID) {
        const TCHAR* Name = ZConsoleWnd::GetManorName(ID);
        // CTxtUtf8 would turn null into "", so this ASSERT is what separates an empty name from no
        // name.
        ASSERT_NE(Name, nullptr) << ID;
        EXPECT_EQ(CTxtUtf8(Name), Expected[ID]) << ID;
    }
    EXPECT_EQ(CTxtUtf8(ZConsoleWnd::GetManorName(-1)), "");
}

TEST_F(FConsoleTextTest, ClassStyleGroupsCoverTheirClassesAndUnlistedOnesAreGroupZero) {
    struct FRow {
        INT Group;
        std::vector<INT> Classes;
    };
    // The last row holds ids outside both listed ranges; they are checked to map to group 0 but
    // are not counted.
    const FRow Rows[] = {
        {0, {2, 3, 8, 23, 36, 46, 48, 55, 57}},
        {1, {9, 24, 37}},
        {2, {5, 6, 20, 33}},
        {3, {21, 34}},
        {4, {12, 13, 27, 40}},
        {5, {16, 17, 30, 43, 51, 52}},
        {6, {14, 28, 41}},
        {7, {0, 1, 4, 7, 18, 19, 22, 31, 32, 35, 44, 45, 47, 53, 54, 56}},
        {8, {10, 11, 15, 25, 26, 29, 38, 39, 42, 49, 50}},
        {9, {88, 89, 93, 101, 108, 113, 114, 117, 118}},
        {10, {92, 102, 109}},
        {11, {90, 91, 99, 106}},
        {12, {100, 107}},
        {13, {94, 95, 103, 110}},
        {14, {97, 98, 105, 112, 115, 116}},
        {15, {96, 104, 111}},
        {0, {-1, 58, 87, 119, 1000}},  // unlisted
    };
    INT Listed = 0;
    for (const FRow& R : Rows) {
        for (INT ID : R.Classes) EXPECT_EQ(ZConsoleWnd::GetClassStyleType(ID), R.Group) << "class " << ID;
        // Row 16 is the unlisted row; comparing addresses keeps it out of the count.
        if (&R != &Rows[16]) Listed += (INT)R.Classes.size();
    }
    // 58 classes from 0-57 plus 31 from 88-118 make 89, so the rows list each class exactly once
    // only if no id repeats.
    EXPECT_EQ(Listed, 89);  // classes 0-57 and 88-118, each in one group
}

TEST_F(FConsoleTextTest, EnchantFactorsGrowFasterFromTheFourthLevel) {
    // Each row is level, attack, defense. Up to level 3 both equal the level. From 4 on, attack
    // rises by 2 and defense by 3 per level: level 10 gives 3+7*2=17 and 3+7*3=24.
    const INT Cases[][3] = {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {4, 5, 6}, {5, 7, 9}, {10, 17, 24}};
    for (const auto& C : Cases) {
        EXPECT_EQ(ZConsoleWnd::EnchantFactorAttack(C[0]), C[1]) << C[0];
        EXPECT_EQ(ZConsoleWnd::EnchantFactorDefense(C[0]), C[2]) << C[0];
    }
}

TEST_F(FConsoleTextTest, DebugMessageBoxesAreCutTo256UnitsAndNeedCaptionAndFormat) {
    // Counting boxes lets the two null calls prove that no box was shown.
    const INT Before = PlatformGetMessageBoxCount();
    ZConsoleWnd::ShowDebugMessageBox(nullptr, TEXT("x"));
    ZConsoleWnd::ShowDebugMessageBox(TEXT("Caption"), nullptr);
    EXPECT_EQ(PlatformGetMessageBoxCount(), Before);
    FString Long;
    for (INT i = 0; i < 300; ++i) Long += TEXT("y");
    // The formatted text is 303 units, cut to 255 plus the terminator, and it still starts
    // "42:yy".
    ZConsoleWnd::ShowDebugMessageBox(TEXT("Caption"), TEXT("%d:%s"), 42, *Long);
    EXPECT_EQ(PlatformGetMessageBoxCount(), Before + 1);
    const FString Shown(PlatformGetLastMessageBoxText());
    EXPECT_EQ(Shown.Len(), 255);
    EXPECT_EQ(ToUtf8(Shown.Left(5)), "42:yy");

    // The engine frees through its interface what the interface allocated for it.
    UQ5ConsoleWnd* Interface = Console;
    void* Block = appMalloc(16);
    Interface->FreeMemory(Block);  // the sanitizer build checks it was the engine's to free
    // A null block is accepted.
    Interface->FreeMemory(nullptr);
}

}  // namespace

namespace {

// The sample game's banned words load with their replacement, and the filter uses them.
TEST_F(FConsoleTextTest, SampleBannedWordsLoadAndFilter) {
    EXPECT_EQ(GQ5GameData.GetBannedWords().Num(), 3);
    FString Text(TEXT("What the HECK, blight!"));
    // Each match becomes "***" whatever its length, so "HECK" and "blight" both shrink to three
    // stars.
    EXPECT_EQ(ZConsoleWnd::FilterBannedWords(Text), 1);
    EXPECT_EQ(CTxtUtf8(*Text), "What the ***, ***!");
}

}  // namespace
