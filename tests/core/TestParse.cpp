/*
 * Tests the parse helpers: Parse finds a key in a command-line-style stream, ignoring case, and
 * reads its value into a string, number or bounded buffer. Also covers ParseUBOOL for on and off
 * words, ParseCommand for consuming a leading word, ParseToken for quoted tokens, and ParseLine
 * for splitting lines.
 */
#include <gtest/gtest.h>

#include "UnParse.h"

namespace {

// A key matches only when nothing word-like comes before it. Unquoted values stop at a space, tab
// or line break, a quoted value runs to the closing quote or the end, and a space right after the
// key gives an empty value.
TEST(ParseTest, KeysMatchOnlyAtBoundariesAndValuesEndAtBlanks) {
    struct Case {
        const TCHAR* Stream;
        const TCHAR* Match;
        bool Found;
        const char* Value;
    } Cases[] = {
        {u"Key=abc", u"Key=", true, "abc"},
        {u"key=abc", u"KEY=", true, "abc"},
        {u"MyKey=1 Key=2", u"Key=", true, "2"},       // not inside "MyKey="
        {u"My_Key=1", u"Key=", false, ""},
        {u"Key2=1", u"Key=", false, ""},
        {u"A=1,Key=x", u"Key=", true, "x"},          // punctuation is a boundary
        {u"Name=\"two words\" X=1", u"Name=", true, "two words"},
        {u"Name=\"unclosed rest", u"Name=", true, "unclosed rest"},
        {u"Name=a\tb", u"Name=", true, "a"},
        {u"Name=a\r\nb", u"Name=", true, "a"},
        {u"Name=", u"Name=", true, ""},
        {u"Name= x", u"Name=", true, ""},
        {u"Other=1", u"Name=", false, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(appToUTF8(C.Stream));
        // V starts as "untouched" so that a failed lookup is shown to leave the output alone.
        FString V(u"untouched");
        EXPECT_EQ((bool)Parse(C.Stream, C.Match, V), C.Found);
        EXPECT_EQ(appToUTF8(V), C.Found ? C.Value : "untouched");
    }
}

TEST(ParseTest, TypedAndBoundedForms) {
    const TCHAR* S = u"Count=-12 Big=123456789012 Ratio=0.5 Small=300 Flag=On Off=no Mask=4294967295 Text=\"abcdef\"";
    INT I = 0;
    SQWORD Q = 0;
    FLOAT F = 0;
    BYTE B = 0;
    DWORD D = 0;
    UBOOL U = 0;
    EXPECT_TRUE(Parse(S, u"Count=", I));
    EXPECT_EQ(I, -12);
    EXPECT_TRUE(Parse(S, u"Big=", Q));
    EXPECT_EQ(Q, 123456789012LL);
    EXPECT_TRUE(Parse(S, u"Ratio=", F));
    EXPECT_FLOAT_EQ(F, 0.5f);
    EXPECT_TRUE(Parse(S, u"Small=", B));
    // 300 does not fit a byte; only its low 8 bits remain, and 300 - 256 = 44.
    EXPECT_EQ(B, 44);
    EXPECT_TRUE(Parse(S, u"Mask=", D));
    EXPECT_EQ(D, 4294967295u);
    EXPECT_TRUE(ParseUBOOL(S, u"Flag=", U));
    EXPECT_EQ(U, 1u);
    EXPECT_TRUE(ParseUBOOL(S, u"Off=", U));
    EXPECT_EQ(U, 0u);
    I = 77;
    // A missing key returns false and leaves the old value of 77.
    EXPECT_FALSE(Parse(S, u"Missing=", I));
    EXPECT_EQ(I, 77);
    TCHAR Buf[4];
    // A buffer of 4 holds 3 characters plus the terminator, so "abcdef" becomes "abc".
    EXPECT_TRUE(Parse(S, u"Text=", Buf, 4));
    EXPECT_EQ(appToUTF8(Buf), "abc");
}

TEST(ParseTest, CommandTokenAndLine) {
    const TCHAR* S = u"  SetState  GameState rest";
    // "Set" fails because it is followed by more letters, and the stream is not advanced.
    EXPECT_FALSE(ParseCommand(&S, u"Set"));  // a whole word only
    EXPECT_TRUE(ParseCommand(&S, u"setstate"));
    // A match consumes the leading blanks, the word and the blanks after it.
    EXPECT_EQ(appToUTF8(S), "GameState rest");

    const TCHAR* T = u"  one \"two words\" \"say \\\"hi\\\"\" \"\" last";
    TCHAR Tok[256];
    ASSERT_TRUE(ParseToken(T, Tok, 256, 0));
    EXPECT_EQ(appToUTF8(Tok), "one");
    ASSERT_TRUE(ParseToken(T, Tok, 256, 0));
    EXPECT_EQ(appToUTF8(Tok), "two words");
    ASSERT_TRUE(ParseToken(T, Tok, 256, 1));
    EXPECT_EQ(appToUTF8(Tok), "say \"hi\"");
    // The empty quoted pair still yields a token, so the next call moves on to "last".
    EXPECT_TRUE(ParseToken(T, Tok, 256, 0));  // a quoted empty token is a token
    EXPECT_EQ(appToUTF8(Tok), "");
    TCHAR Small[3];
    ASSERT_TRUE(ParseToken(T, Small, 3, 0));
    // "last" is cut to 2 characters plus the terminator, yet the whole word is consumed, so the
    // next call finds nothing.
    EXPECT_EQ(appToUTF8(Small), "la");
    EXPECT_FALSE(ParseToken(T, Tok, 256, 0));

    const TCHAR* L = u"first\r\nsecond\nthird";
    FString Line;
    // CRLF and a bare LF both end a line, and the final line needs no line break.
    ASSERT_TRUE(ParseLine(&L, Line));
    EXPECT_EQ(appToUTF8(Line), "first");
    ASSERT_TRUE(ParseLine(&L, Line));
    EXPECT_EQ(appToUTF8(Line), "second");
    ASSERT_TRUE(ParseLine(&L, Line));
    EXPECT_EQ(appToUTF8(Line), "third");
    EXPECT_FALSE(ParseLine(&L, Line));
}

}  // namespace
