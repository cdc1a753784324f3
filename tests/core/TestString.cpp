/*
 * Tests the engine's UTF-16 string type FString and the app* character-string helpers:
 * case-insensitive and exact equality, searching, clamped slicing, substitution, splitting and
 * path joining, bounded copies, number parsing, printf-style formatting, and conversion from UTF-8
 * and little-endian UTF-16 bytes. Most tests build a table of inputs and expected results and
 * check every row in a loop. U8 turns each result into UTF-8 so failures print readably and
 * compare against narrow literals.
 */
#include <gtest/gtest.h>

#include <climits>

#include "UnString.h"

namespace {

// Converts through appToUTF8 so gtest can print the value and compare it with narrow string
// literals.
std::string U8(const FString& S) { return appToUTF8(S); }

TEST(FStringTest, EqualityIgnoresCaseButExactEqualsDoesNot) {
    struct Case {
        const TCHAR* A;
        const TCHAR* B;
        bool Equal, Exact;
    } Cases[] = {
        {u"Main", u"main", true, false},
        {u"Main", u"Main", true, true},
        {u"Main", u"Mains", false, false},
        {u"", u"", true, true},
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true, false},  // Latin-1 letters fold too
        {u"\u0416", u"\u0436", true, false},                // Cyrillic
    };
    // Each row checks ==, != against a raw pointer, and ExactEquals. Rows that are equal must also
    // give the same appStrihash, so a case-insensitive lookup finds both spellings.
    for (const Case& C : Cases) {
        SCOPED_TRACE(U8(C.A) + " vs " + U8(C.B));
        EXPECT_EQ(FString(C.A) == FString(C.B), C.Equal);
        EXPECT_EQ(FString(C.A) != C.B, !C.Equal);
        EXPECT_EQ((bool)FString(C.A).ExactEquals(FString(C.B)), C.Exact);
        if (C.Equal) {
            EXPECT_EQ(appStrihash(C.A), appStrihash(C.B));
        }
    }
    // Against a null pointer, the test expects equality only for an empty FString.
    EXPECT_FALSE(FString(u"abc") == (const TCHAR*)nullptr);
    EXPECT_TRUE(FString() == (const TCHAR*)nullptr);
}

TEST(FStringTest, InStrFindsExactCaseFromEitherEnd) {
    FString S(u"abcABCabc");
    EXPECT_EQ(S.InStr(u"abc"), 0);
    // The trailing 1 makes InStr search from the end, so it finds the last exact match at 6. The
    // search is case-sensitive, so the capitalised "ABC" at 3 is found only when asked for by its
    // exact case.
    EXPECT_EQ(S.InStr(u"abc", 1), 6);
    EXPECT_EQ(S.InStr(u"ABC"), 3);
    EXPECT_EQ(S.InStr(u"x"), INDEX_NONE);
    EXPECT_EQ(S.InStr((const TCHAR*)nullptr), INDEX_NONE);
}

// The expected values clip the requested range to the string. Mid(-2, 4) covers [-2, 2), which
// becomes [0, 2) = "He". A negative count gives "". Mid(-5, INT_MAX) must not overflow when start
// and count are added.
TEST(FStringTest, SlicingClampsOutOfRangeArguments) {
    FString S(u"Hello");
    struct Case {
        FString Got;
        const TCHAR* Want;
    } Cases[] = {
        {S.Mid(1, 3), u"ell"},   {S.Mid(3), u"lo"},       {S.Mid(9), u""},        {S.Mid(-2, 4), u"He"},
        {S.Mid(2, -1), u""},     {S.Mid(0, INT_MAX), u"Hello"}, {S.Mid(-5, INT_MAX), u"Hello"},
        {S.Left(2), u"He"},      {S.Left(99), u"Hello"},  {S.Left(-1), u""},
        {S.Right(3), u"llo"},    {S.Right(99), u"Hello"}, {S.Right(0), u""},
        {S.LeftChop(2), u"Hel"}, {S.LeftChop(9), u""},
        {S.Caps(), u"HELLO"},    {S.Locs(), u"hello"},
        {FString(u"  a b \t\r\n").Trim(), u"a b"},
    };
    // Uses ExactEquals because == ignores case and would let a wrong Caps or Locs result pass.
    for (const Case& C : Cases) EXPECT_TRUE(C.Got.ExactEquals(FString(C.Want))) << U8(C.Got) << " != " << U8(C.Want);
}

// Replacing "a" with "aa" in "aaa" gives six letters, so inserted text is not searched again. An
// empty Find leaves the input unchanged.
TEST(FStringTest, SubstituteReplacesEveryExactOccurrence) {
    struct Case {
        const TCHAR *In, *Find, *Repl, *Want;
    } Cases[] = {
        {u"a.b.c", u".", u"\\", u"a\\b\\c"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},  // replacement is not searched again
        {u"Abc abc", u"abc", u"x", u"Abc x"},
        {u"abc", u"", u"x", u"abc"},
        {u"abab", u"ab", u"", u""},
    };
    for (const Case& C : Cases)
        EXPECT_TRUE(FString(C.In).Substitute(C.Find, C.Repl).ExactEquals(FString(C.Want))) << U8(C.In);
}

TEST(FStringTest, SplitAndPathJoin) {
    FString L, R;
    // Without the trailing argument the split is at the first "=". With 1 it is at the last, as
    // with InStr.
    EXPECT_TRUE(FString(u"a=b=c").Split(u"=", &L, &R));
    EXPECT_EQ(U8(L), "a");
    EXPECT_EQ(U8(R), "b=c");
    EXPECT_TRUE(FString(u"a=b=c").Split(u"=", &L, &R, 1));
    EXPECT_EQ(U8(L), "a=b");
    EXPECT_FALSE(FString(u"abc").Split(u"=", &L, &R));
    // operator* joins two paths with a backslash, and adds none when the left side already ends in
    // one.
    EXPECT_EQ(U8(FString(u"..") * FString(u"Interface")), "..\\Interface");
    EXPECT_EQ(U8(FString(u"dir\\") * FString(u"x")), "dir\\x");
    EXPECT_TRUE(FString(u"Interface.u").StartsWith(u"interface"));
}

TEST(AppStrTest, BoundedCopiesAndComparisons) {
    TCHAR Buf[4];
    // The limit is the buffer size including the terminator. Four leaves room for three
    // characters, and appStrncat counts against the same total.
    appStrncpy(Buf, u"abcdef", 4);
    EXPECT_EQ(U8(Buf), "abc");
    appStrncpy(Buf, u"a", 4);
    appStrncat(Buf, u"bcdef", 4);
    EXPECT_EQ(U8(Buf), "abc");
    EXPECT_LT(appStricmp(u"apple", u"BANANA"), 0);
    EXPECT_EQ(appStrnicmp(u"HELLOx", u"helloy", 5), 0);
    EXPECT_NE(appStrncmp(u"HELLO", u"hello", 5), 0);
    // appStrfind ignores case, so "key=" matches "Key=" at offset 4.
    EXPECT_EQ(appStrfind(u"The Key=1", u"key=") - u"The Key=1", 0 + 4);
    EXPECT_EQ(appStrlen(nullptr), 0);
}

// appAtoi and appAtoi64 skip leading whitespace, stop at the first non-digit, and saturate at the
// type's limits. "0x1A" stops at 'x' and gives 0.
TEST(AppAtoiTest, FollowsCSemantics) {
    struct Case {
        const TCHAR* In;
        SQWORD Want;
    } Cases[] = {
        {u"42", 42},           {u"  -17xyz", -17},       {u"+5", 5},       {u"\t\n 8", 8},
        {u"abc", 0},           {u"", 0},                 {u"-", 0},        {u"0x1A", 0},
        {u"2147483647", INT_MAX}, {u"2147483648", INT_MAX}, {u"-2147483649", INT_MIN},
        {u"99999999999999999999", INT_MAX}, {u"1 2", 1},
    };
    for (const Case& C : Cases) EXPECT_EQ(appAtoi(C.In), C.Want) << U8(C.In);
    EXPECT_EQ(appAtoi(nullptr), 0);
    EXPECT_EQ(appAtoi64(u"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(appAtoi64(u"123456789012"), 123456789012LL);
    EXPECT_EQ(appAtoi64(u"99999999999999999999"), INT64_MAX);
    EXPECT_FLOAT_EQ(appAtof(u" 3.5e2abc"), 350.f);
    EXPECT_FLOAT_EQ(appAtof(u"-.25"), -0.25f);
    EXPECT_EQ(appAtof(u"x"), 0.f);
    EXPECT_DOUBLE_EQ(appAtod(u"0.1"), 0.1);

    // In base 16 the 0x prefix is accepted after the spaces. End stops at 'Z': two spaces plus
    // "0x1f" puts it at offset 6.
    const TCHAR* S = u"  0x1fZ";
    TCHAR* End = nullptr;
    EXPECT_EQ(appStrtoi(S, &End, 16), 31);
    EXPECT_EQ(End - S, 6);
    EXPECT_EQ(appStrtoi(u"zz", &End, 10), 0);
    EXPECT_EQ(appStrtoi(u"777", nullptr, 8), 511);

    // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int literal.
    EXPECT_EQ(U8(appItoa(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(U8(appI64toa(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(U8(appItoa(0)), "0");
}

// Expected truncations for the length modifiers: %hd of 70000 keeps 70000 - 65536 = 4464, and %hhd
// of 300 keeps 300 - 256 = 44. %S takes narrow UTF-8 text. An unknown conversion such as %q, or a
// lone trailing %, is copied through literally.
TEST(FormatTest, Conversions) {
    struct Case {
        FString Got;
        const char* Want;
    } Cases[] = {
        {FString::Printf(u"%s|%5s|%-5s|%.2s", u"ab", u"ab", u"ab", u"abc"), "ab|   ab|ab   |ab"},
        {FString::Printf(u"%s", (const TCHAR*)nullptr), "(null)"},
        {FString::Printf(u"%S|%S", "h\xc3\xa9", (const char*)nullptr), "h\xc3\xa9|(null)"},
        {FString::Printf(u"%d %i %u", -5, 7, 4000000000u), "-5 7 4000000000"},
        {FString::Printf(u"%5d|%-5d|%05d|%+d|% d", 42, 42, 42, 42, 42), "   42|42   |00042|+42| 42"},
        {FString::Printf(u"%x %X %#x %o %08X", 255, 255, 255, 8, 0xBEEFu), "ff FF 0xff 10 0000BEEF"},
        {FString::Printf(u"%*d|%-*d|%.*f", 4, 7, 3, 7, 2, 3.14159), "   7|7  |3.14"},
        {FString::Printf(u"%f %.1f %e %g %G", 1.5, 2.25, 1000.0, 0.0001, 1e20), "1.500000 2.2 1.000000e+03 0.0001 1E+20"},
        {FString::Printf(u"%F %E", 2.0, 2.0), "2.000000 2.000000E+00"},
        {FString::Printf(u"%I64d|%I64u|%I64x", (SQWORD)-1234567890123LL, (QWORD)18446744073709551615ULL, (QWORD)0xABCDEF0123ULL),
         "-1234567890123|18446744073709551615|abcdef0123"},
        {FString::Printf(u"%lld %ld %hd %hhd", -9LL, -8L, 70000, 300), "-9 -8 4464 44"},
        {FString::Printf(u"%c%c|%3c", (int)u'A', (int)u'\u00e9', (int)u'z'), "A\xc3\xa9|  z"},
        {FString::Printf(u"100%% %p", (void*)0x1234), "100% 0x1234"},
        {FString::Printf(u"%q and %"), "%q and %"},
    };
    for (const Case& C : Cases) EXPECT_EQ(U8(C.Got), C.Want);
}

// The surrogate pair counts as two units, so %-3s adds one space. %3S first decodes the three
// UTF-8 bytes into one unit, then pads with two spaces.
TEST(FormatTest, WidthsCountUtf16Units) {
    // A Korean syllable and a surrogate pair: width counts UTF-16 units.
    EXPECT_EQ(FString::Printf(u"%4s|", u"\uD55C").Len(), 5);
    EXPECT_TRUE(FString::Printf(u"%-3s|", u"\U0001F600").ExactEquals(FString(u"\U0001F600 |")));
    EXPECT_TRUE(FString::Printf(u"[%3S]", "\xed\x95\x9c").ExactEquals(FString(u"[  \uD55C]")));
}

// Six units hold five characters and the terminator. The returned count, 5, is what was written,
// not the full formatted length.
TEST(FormatTest, SprintfIsBoundedByTheArray) {
    TCHAR Small[6];
    INT N = appSprintf(Small, u"%s-%d", u"abcdef", 123456);
    EXPECT_EQ(N, 5);
    EXPECT_EQ(U8(Small), "abcde");
    TCHAR Big[32];
    appSprintf(Big, u"%s=%d", u"Key", 5);
    EXPECT_EQ(U8(Big), "Key=5");
    // An absurd width is clamped, not honoured to the letter.
    EXPECT_LE(FString::Printf(u"%999999999d", 1).Len(), 65536);
}

// Round-trips the empty string, ASCII and BMP boundary characters, and supplementary characters
// that need surrogate pairs.
TEST(Utf8Test, RoundTripsIncludingSurrogatePairs) {
    const TCHAR* Texts[] = {u"", u"plain", u"\u00e9\u00e8", u"\uD55C\uAD6D\uC5B4", u"\U0001F600x\U00010000", u"\uFFFF\u0800\u007F\u0080"};
    for (const TCHAR* T : Texts) {
        std::string U = appToUTF8(T);
        EXPECT_TRUE(appFromUTF8(U).ExactEquals(FString(T))) << U;
    }
    EXPECT_EQ(appToUTF8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

// Each maximal invalid sequence becomes a single U+FFFD. An embedded NUL is kept because the
// std::string carries its own length.
TEST(Utf8Test, InvalidInputBecomesReplacementCharacters) {
    struct Case {
        std::string In;
        std::u16string Want;
    } Cases[] = {
        {"a\x80z", u"a\uFFFDz"},                       // stray continuation byte
        {"a\xC3", u"a\uFFFD"},                          // truncated at the end
        {"\xC3(", u"\uFFFD("},                          // truncated before ASCII
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                  // overlong '/'
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},        // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},        // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        {"\xE2\x82", u"\uFFFD"},                        // one maximal part, one U+FFFD
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& C : Cases) EXPECT_EQ(appFromUTF8(C.In).GetStd(), C.Want);
    // Lone surrogates cannot be written as UTF-8.
    EXPECT_EQ(appToUTF8(u"a\xD800z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(appToUTF8(u"\xDC00"), "\xEF\xBF\xBD");
}

// Bytes are read low byte first: 5C D5 gives U+D55C. When the length is odd, the leftover fifth
// byte becomes U+FFFD.
TEST(Utf16Test, LittleEndianBytes) {
    const BYTE Bytes[] = {'H', 0, 0x5C, 0xD5, 'x'};
    EXPECT_EQ(appFromUTF16LE(Bytes, 4).GetStd(), u"H\uD55C");
    EXPECT_EQ(appFromUTF16LE(Bytes, 5).GetStd(), u"H\uD55C\uFFFD");  // the odd byte
}

}  // namespace
