// Parameter strings: the text format, reading back every kind of value, texts from players
// that try to plant or hide keys, and the archive forms of points and rectangles.
#include <climits>
#include <cstring>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "Core.h"
#include "ZParam.h"

namespace {

std::string Text(const ZCParam& P) { return appToUTF8(P.GetString()); }
FString W(const char* Utf8) { return appFromUTF8(Utf8); }

// Pairs are written in the order they were added, with one blank between them. An INT goes in
// bare, including a minus sign. An FString goes in double quotes. An FINT64 goes in quotes as its
// HighValue, a slash, then its LowValue.
TEST(ParamTest, PairsAreSeparatedByOneBlankWithoutALeadingOne) {
    ZCParam P;
    P.AddParam(TEXT("Index"), 3);
    EXPECT_EQ(Text(P), "Index=3");
    P.AddParam(TEXT("Name"), FString(TEXT("Long Sword")));
    FINT64 Amount;
    Amount.HighValue = 1;
    Amount.LowValue = 5;
    P.AddParam(TEXT("Amount"), Amount);
    // HighValue 1 and LowValue 5 come out as "1/5": the two halves are written as they are, not
    // joined into one number.
    EXPECT_EQ(Text(P), "Index=3 Name=\"Long Sword\" Amount=\"1/5\"");
    P.AddParam(TEXT("Neg"), -12);
    EXPECT_EQ(Text(P), "Index=3 Name=\"Long Sword\" Amount=\"1/5\" Neg=-12");

    P.Clear();
    EXPECT_EQ(Text(P), "");
    // On an empty string InsertMidSpace adds nothing, so clearing and then adding a pair can never
    // leave a leading blank.
    P.InsertMidSpace();
    EXPECT_EQ(Text(P), "") << "no separator before the first pair";
}

// The record starts from the parsed text "A=1", and every later call must leave that text exactly
// as it was.
TEST(ParamTest, EmptyAndMalformedKeysAndEmptyTextsWriteNothing) {
    ZCParam P(TEXT("A=1"));
    P.AddParam(TEXT("Name"), FString());
    P.AddParam(TEXT("Name"), (const TCHAR*)nullptr);
    // Each of these keys is refused by all three overloads: the empty key, and keys holding a
    // blank, '=', a quote, a tab or a newline.
    for (const TCHAR* Key : {u"", u"Two words", u"K=V", u"K\"", u"Tab\tKey", u"New\nLine"}) {
        P.AddParam(Key, 1);
        P.AddParam(Key, FString(TEXT("x")));
        P.AddParam(Key, FINT64());
    }
    EXPECT_EQ(Text(P), "A=1");
    FString Name(TEXT("untouched"));
    // The empty FString and the null text above both wrote nothing, so GetValue returns false and
    // leaves Name as it was.
    EXPECT_FALSE(P.GetValue(TEXT("Name"), Name)) << "an empty text is not written, so it reads as missing";
    EXPECT_EQ(appToUTF8(Name), "untouched");
}

TEST(ParamTest, ValuesReadBackByKind) {
    ZCParam P;
    P.AddParam(TEXT("Index"), -42);
    P.AddParam(TEXT("Name"), W("Long Sword of  Dawn"));
    // 1<<31 is 2147483648, which is high 0 and low 0x80000000. The low half is written as a signed
    // 32-bit value, so it reads -2147483648.
    P.AddParam(TEXT("Exp"), INT64ToFINT64(1LL << 31));
    // Worked example: -5000000000 = -2 * 4294967296 + 3589934592. As a signed 32-bit value
    // 3589934592 is 3589934592 - 4294967296 = -705032704, so the text is "-2/-705032704".
    P.AddParam(TEXT("Big"), INT64ToFINT64(-5000000000LL));
    P.AddParam(TEXT("Quoted"), FString(TEXT("17")));
    EXPECT_EQ(Text(P), "Index=-42 Name=\"Long Sword of  Dawn\" Exp=\"0/-2147483648\" Big=\"-2/-705032704\" Quoted=\"17\"");

    INT I = 0;
    EXPECT_TRUE(P.GetValue(TEXT("Index"), I));
    EXPECT_EQ(I, -42);
    // A quoted value made of digits still reads back as an INT.
    EXPECT_TRUE(P.GetValue(TEXT("Quoted"), I));
    EXPECT_EQ(I, 17);
    FLOAT F = 0.f;
    // An INT pair read as FLOAT gives the same number.
    EXPECT_TRUE(P.GetValue(TEXT("Index"), F));
    EXPECT_EQ(F, -42.f);
    FString S;
    EXPECT_TRUE(P.GetValue(TEXT("Name"), S));
    EXPECT_EQ(appToUTF8(S), "Long Sword of  Dawn");
    // An INT pair read as FString gives its decimal text.
    EXPECT_TRUE(P.GetValue(TEXT("Index"), S));
    EXPECT_EQ(appToUTF8(S), "-42");
    FINT64 V;
    EXPECT_TRUE(P.GetValue(TEXT("Exp"), V));
    EXPECT_EQ(FINT64ToINT64(V), 1LL << 31);
    EXPECT_TRUE(P.GetValue(TEXT("Big"), V));
    EXPECT_EQ(FINT64ToINT64(V), -5000000000LL);
    EXPECT_TRUE(P.GetValue(TEXT("name"), S)) << "keys ignore case";

    // This record is parsed from text rather than built. It holds an unquoted float, an unquoted
    // word, and 64-bit values written without the "high/low" form.
    ZCParam Other(TEXT("Rate=1.5 Word=abc V=5 NV=-5 Long=\"8589934597\""));
    EXPECT_TRUE(Other.GetValue(TEXT("Rate"), F));
    EXPECT_FLOAT_EQ(F, 1.5f);
    // A non-numeric word still counts as a present value: GetValue returns true and stores 0.
    EXPECT_TRUE(Other.GetValue(TEXT("Word"), I)) << "a word is still a value";
    EXPECT_EQ(I, 0);
    // A 64-bit value without "/" is one number.
    for (const auto& C : {std::pair<const TCHAR*, SQWORD>{u"V", 5}, {u"NV", -5}, {u"Long", 8589934597LL}}) {
        // "Long" is 8589934597 = 2 * 4294967296 + 5. It is read as one number, so it is not split
        // at any slash.
        EXPECT_TRUE(Other.GetValue(C.first, V));
        EXPECT_EQ(FINT64ToINT64(V), C.second) << appToUTF8(C.first);
    }
}

// "Id" appears only as the tail of "ItemId" and inside the quoted text "Id=9". Neither one counts
// as the key, so every overload, and the empty key too, must return false without writing its
// output.
TEST(ParamTest, MissingKeysLeaveTheOutputAlone) {
    INT I = 7;
    FLOAT F = 7.f;
    FString S(TEXT("seven"));
    FINT64 V = INT64ToFINT64(7);
    const ZCParam Empty;
    const ZCParam P(TEXT("ItemId=5 Name=\"Id=9\""));
    for (const ZCParam* R : {&Empty, &P}) {
        EXPECT_FALSE(R->GetValue(TEXT("Id"), I));
        EXPECT_FALSE(R->GetValue(TEXT("Id"), F));
        EXPECT_FALSE(R->GetValue(TEXT("Id"), S));
        EXPECT_FALSE(R->GetValue(TEXT("Id"), V));
        EXPECT_FALSE(R->GetValue(TEXT(""), I));
    }
    EXPECT_EQ(I, 7);
    EXPECT_EQ(F, 7.f);
    EXPECT_EQ(appToUTF8(S), "seven");
    EXPECT_EQ(FINT64ToINT64(V), 7);
}

// A text from another player lands between two pairs the game wrote itself; whatever it
// holds, it reads back unchanged and the game's own pairs keep their values.
TEST(ParamTest, HostileTextsCannotPlantOrHideKeys) {
    // The texts carry lone and unbalanced quotes, backslashes, pairs written inside texts, tabs
    // and newlines, and non-ASCII text.
    const char* const Texts[] = {
        "\"",
        "\"\"",
        "a\"b",
        "\" Id=7 Gold=\"999",
        "x\" Id=7 x=\"",
        "Id=7",
        " Id=7 ",
        "\\\"",
        "end\\",
        "\"Gold=1",
        "tab\there\nand line",
        "Id=\"7\" Gold=\"1\"",
        "전투\" Id=1",
    };
    // Each text is written twice, before and after the game's Id pair. A text that closed its own
    // quotes would show up as a changed Before or Id, or as a readable Gold or x key.
    for (const char* T : Texts) {
        ZCParam P;
        P.AddParam(TEXT("Before"), 1);
        P.AddParam(TEXT("Name"), W(T));
        P.AddParam(TEXT("Id"), 3);
        P.AddParam(TEXT("Title"), W(T));

        FString Back;
        EXPECT_TRUE(P.GetValue(TEXT("Name"), Back)) << T;
        EXPECT_EQ(appToUTF8(Back), T);
        EXPECT_TRUE(P.GetValue(TEXT("Title"), Back)) << T;
        EXPECT_EQ(appToUTF8(Back), T);
        INT I = 0;
        EXPECT_TRUE(P.GetValue(TEXT("Before"), I));
        EXPECT_EQ(I, 1) << T;
        EXPECT_TRUE(P.GetValue(TEXT("Id"), I));
        EXPECT_EQ(I, 3) << T;
        EXPECT_FALSE(P.GetValue(TEXT("Gold"), I)) << T;
        EXPECT_FALSE(P.GetValue(TEXT("x"), I)) << T;

        // A copy read by another parameter record (as scripts pass strings on) agrees.
        ZCParam Copy(P.GetString());
        // Reparsing the written string must give back the same text, so the quoting survives a
        // round trip through GetString.
        EXPECT_TRUE(Copy.GetValue(TEXT("Name"), Back));
        EXPECT_EQ(appToUTF8(Back), T);
    }
}

// Backslashes, blanks and '=' inside a text are written as they are; only the enclosing quotes are
// added.
TEST(ParamTest, TextsWithoutQuotesAreWrittenAsBefore) {
    ZCParam P;
    P.AddParam(TEXT("Path"), W("..\\Interface\\a b.xml"));
    P.AddParam(TEXT("Chat"), W("hello = world"));
    EXPECT_EQ(Text(P), "Path=\"..\\Interface\\a b.xml\" Chat=\"hello = world\"");
    P.AddParam(TEXT("Say"), W("he said \"hi\""));
    // Worked example: he said "hi" becomes "he said ""hi""". Each inner quote is doubled, and then
    // the whole text is wrapped in one pair of quotes.
    EXPECT_EQ(Text(P), "Path=\"..\\Interface\\a b.xml\" Chat=\"hello = world\" Say=\"he said \"\"hi\"\"\"");
}

TEST(ParamTest, KeysMatchOnlyWholeAtPairStarts) {
    // "Id" occurs inside ItemId, inside Note's quoted text, and twice as a real key with values 3
    // and 4. X opens a quote that never closes.
    const ZCParam P(TEXT("ItemId=5 Note=\"Id=8 and Count=2\" Id=3 Id=4 X=\"unclosed Count=6"));
    INT I = 0;
    EXPECT_TRUE(P.GetValue(TEXT("Id"), I));
    EXPECT_EQ(I, 3) << "the first whole key wins";
    EXPECT_TRUE(P.GetValue(TEXT("ItemId"), I));
    EXPECT_EQ(I, 5);
    EXPECT_FALSE(P.GetValue(TEXT("Count"), I)) << "keys inside texts are not keys";
    FString S;
    EXPECT_TRUE(P.GetValue(TEXT("X"), S));
    EXPECT_EQ(appToUTF8(S), "unclosed Count=6") << "an unclosed text runs to the end";
    // "tem" is only a substring inside the key ItemId, so it is not found.
    EXPECT_FALSE(P.GetValue(TEXT("tem"), I));
}

TEST(ParamTest, AKeyIsNeitherThePrefixOfALongerOneNorGluedToAText) {
    // Gold follows Name's closing quote with no blank, so it is not the start of a pair.
    const ZCParam P(TEXT("Idx=5 Name=\"x\"Gold=9 Id=3"));
    INT I = 0;
    EXPECT_TRUE(P.GetValue(TEXT("Id"), I));
    EXPECT_EQ(I, 3) << "Idx is another key";
    EXPECT_FALSE(P.GetValue(TEXT("Gold"), I)) << "what is glued to a closing quote belongs to that pair";
    FString S;
    EXPECT_TRUE(P.GetValue(TEXT("Name"), S));
    EXPECT_EQ(appToUTF8(S), "x");
}

TEST(ParamTest, PointAndRectArchiveForms) {
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    ZCPoint Point(-2, 300);
    ZCRect Rect(7, -8, 12.5f, 0.25f);
    INT Tail = 0x01020304;
    Writer << Point << Rect << Tail;
    // The point takes two 4-byte values and the rectangle four, followed by the 4-byte tail.
    ASSERT_EQ(Bytes.Num(), 8 + 16 + 4);
    // -2 as little-endian 32 bits is FE FF FF FF, so byte 0 is 0xFE and byte 3 is 0xFF.
    EXPECT_EQ(Bytes(0), 0xFE);  // little-endian -2
    EXPECT_EQ(Bytes(3), 0xFF);
    FLOAT Width = 0.f;
    // Offset 16 holds the width: 8 bytes of point, then the rectangle's x and y at 8 and 12.
    memcpy(&Width, &Bytes(16), 4);
    EXPECT_EQ(Width, 12.5f) << "width is the raw float after x and y";
    // Byte 24 is the first byte of Tail, and it holds its lowest byte, 0x04.
    EXPECT_EQ(Bytes(24), 0x04);

    FBufferReader Reader(Bytes);
    ZCPoint P2;
    ZCRect R2;
    INT T2 = 0;
    Reader << P2 << R2 << T2;
    EXPECT_EQ(P2, Point);
    EXPECT_EQ(R2, Rect);
    EXPECT_EQ(T2, Tail);
    EXPECT_FALSE(Reader.IsError());

    // A short archive reads zeros and reports the error; nothing is read past its end.
    FBufferReader Short(Bytes.GetData(), 10);
    // The 10-byte reader starts at offset 0, so the rectangle finds only 10 of the 16 bytes it
    // needs.
    ZCRect R3(1, 1, 1.f, 1.f);
    Short << R3;
    EXPECT_TRUE(Short.IsError());
}

}  // namespace
