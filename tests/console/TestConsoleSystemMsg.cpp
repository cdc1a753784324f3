// System messages: a golden table of templates, parameters and rules to text (parameter
// types, "$" and "%" marks, missing parameters, 64-bit numbers, the two builders' rule
// differences), the particle rule for every Hangul syllable, the ways a message is shown
// (chat line with routing value, sound and voice; notice; server question with time bar;
// close), the format-error line, the 1024-unit bound, and the parameters left behind.
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZGaraDialogBox.h"

#include <string>
#include <vector>

namespace {

// Our own rows (id, text, sound, voice, kind, colour).
const TCHAR* const SysMsgTestRows =
    TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n"
         "2101\t$s1%\xC744 \xC0C0\xB2E4\tNone\tNone\t0\tFFDCDCDC\n"          // $s1%eul sassda
         "2102\t%\xC774 %\xC744 %\xC740 %\xC640\tNone\tNone\t0\tFFDCDCDC\n"  // the four marks, no $
         "2103\t[$s1|$s2|$s3]\tNone\tNone\t0\tFFDCDCDC\n"
         "2104\t50% off $s1\tNone\tNone\t0\tFFDCDCDC\n"
         "2105\t$s3%\xC744\tNone\tNone\t0\tFFDCDCDC\n"
         "2106\tHit $s1.\tSnd.hit\tVoice.hit\t7\tFF112233\n"
         "2107\tNotice $s1\tNone\tNone\t4\tFFFF6464\n"
         "2108\t$s1\tNone\tNone\t0\tFFDCDCDC\n"
         "2109\tend $s1%\tNone\tNone\t0\tFFDCDCDC\n"
         "2110\tab$s\tNone\tNone\t0\tFFDCDCDC\n"
         "2111\t$s1%\xC774 $s2%\xC640\tNone\tNone\t0\tFFDCDCDC\n"
         "2999\tlast $s1\tNone\tNone\t0\tFFDCDCDC\n");

// One parameter as the network layer pushes it.
struct FSysMsgTestParam {
    INT Type = -1;  // -1: none
    INT A = 0, B = 0;
    const TCHAR* Text = nullptr;
    SQWORD Wide = 0;
    INT Cell = 0;  // 0 number cell(s), 1 string cell, 2 64-bit cell, 3 pointer cell
};
FSysMsgTestParam SMNum(INT V) { return {1, V}; }
FSysMsgTestParam SMText(const TCHAR* T, INT Type = 0) { return {Type, 0, 0, T, 0, 1}; }
FSysMsgTestParam SMWide(SQWORD V) { return {6, 0, 0, nullptr, V, 2}; }
FSysMsgTestParam SMOf(INT Type, INT A, INT B = 0) { return {Type, A, B}; }

void SysMsgTestPush(Q5ParamStack& S, const FSysMsgTestParam& P) {
    S.PushBack(P.Type);
    switch (P.Cell) {
        case 1: S.PushBack(P.Text); break;
        case 2: S.PushBackInt64(P.Wide); break;
        case 3: S.PushBack((void*)P.Text); break;
        default:
            if (P.Type >= 1 && P.Type <= 6) S.PushBack(P.A);
            if (P.Type == 4) S.PushBack(P.B);
            break;
    }
}

class FConsoleSystemMsgTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        GQ5GameData.Clear();
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(SysMsgTestRows, TEXT("sysmsg test")), 0);
        ASSERT_EQ(GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n"), TEXT("npc")), 0);
        ASSERT_EQ(GQ5GameData.ParseItems(TEXT("id\tname\tadd\tkind\tdata\tconsume\tdesc\n"
                                              "57\tAdena\t\t2\t0\t3\tMoney\n"),
                                         TEXT("items")),
                  0);
        ASSERT_EQ(GQ5GameData.ParseSkills(
                      TEXT("id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\n"
                           "3\t2\tPower Strike\t\t\tA\t0\t1\t-1\t0\t0\n"),
                      TEXT("skills")),
                  0);
        ASSERT_EQ(GQ5GameData.ParseCastles(TEXT("c\tn\tt2\tt3\n1\tGreywater Keep\ta\tb\n"), TEXT("castles")), 0);
        ASSERT_NE(Root(), nullptr);
        ASSERT_NE(Console->m_pGaraDialogBox1, nullptr);
        Console->m_ChatLines.Empty();
    }
    void TearDown() override {
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    void Gather(const std::vector<FSysMsgTestParam>& Params) {
        for (const FSysMsgTestParam& P : Params) {
            Q5ParamStack S(4);
            SysMsgTestPush(S, P);
            Console->AddSystemMessageParam(&S);
        }
    }
    // Gathers the parameters and completes the message in text-only form.
    std::string EndText(INT MsgNum, const std::vector<FSysMsgTestParam>& Params) {
        Gather(Params);
        TCHAR Out[ZConsoleWnd::SYSMSG_TEXT_UNITS];
        appStrcpy(Out, TEXT("untouched"));
        Q5ParamStack S(1);
        S.PushBack(MsgNum);
        Console->EndSystemMessageParam(&S, 1, Out, 0);
        return ToUtf8(Out);
    }
    std::string MakeText(INT MsgNum, const std::vector<FSysMsgTestParam>& Params) {
        Q5ParamStack S(16);
        S.PushBack(MsgNum);
        S.PushBack((INT)Params.size());
        for (const FSysMsgTestParam& P : Params) SysMsgTestPush(S, P);
        TCHAR Out[ZConsoleWnd::SYSMSG_TEXT_UNITS];
        appStrcpy(Out, TEXT("untouched"));
        Console->MakeSystemMessageText(&S, Out);
        return ToUtf8(Out);
    }
    std::string ChatLines() const {
        std::string Out;
        for (const ZConsoleWnd::FConsoleChatLine& L : Console->m_ChatLines) {
            char Tail[48];
            snprintf(Tail, sizeof(Tail), " (routing %08X colour %08X)", (unsigned)L.Routing, (unsigned)L.Color);
            Out += (Out.empty() ? "" : "|") + ToUtf8(L.Line) + Tail;
        }
        return Out;
    }
    std::string Sounds() const {
        std::string Out;
        for (INT i = 0; i < Engine->Audio->Calls.Num(); ++i) Out += (Out.empty() ? "" : " ") + ToUtf8(Engine->Audio->Calls(i));
        return Out;
    }
    ZCGaraDialogBox* First() const { return Console->m_pGaraDialogBox1; }
};

struct FSysMsgGoldenCase {
    INT MsgNum;
    std::vector<FSysMsgTestParam> Params;
    const char* EndExpected;   // EndSystemMessageParam, text-only
    const char* MakeExpected;  // MakeSystemMessageText (null: not run, its parameters differ)
    const char* Why;
};

TEST_F(FConsoleSystemMsgTest, GoldenTableOfParametersMarksAndParticles) {
    const FSysMsgGoldenCase Cases[] = {
        {2101, {SMText(TEXT("\xAC80"))}, "\xEA\xB2\x80\xEC\x9D\x84 \xEC\x83\x80\xEB\x8B\xA4",
         "\xEA\xB2\x80\xEC\x9D\x84 \xEC\x83\x80\xEB\x8B\xA4", "after a final consonant: eul"},
        {2101, {SMText(TEXT("\xB098\xBB34"))}, "\xEB\x82\x98\xEB\xAC\xB4\xEB\xA5\xBC \xEC\x83\x80\xEB\x8B\xA4",
         "\xEB\x82\x98\xEB\xAC\xB4\xEB\xA5\xBC \xEC\x83\x80\xEB\x8B\xA4", "after a vowel: reul"},
        {2101, {SMText(TEXT("Sword"))}, "Sword\xEB\xA5\xBC \xEC\x83\x80\xEB\x8B\xA4",
         "Sword\xEB\xA5\xBC \xEC\x83\x80\xEB\x8B\xA4", "after a Latin letter: reul"},
        {2101, {SMNum(42)}, "42\xEB\xA5\xBC \xEC\x83\x80\xEB\x8B\xA4", "42\xEB\xA5\xBC \xEC\x83\x80\xEB\x8B\xA4",
         "after a digit: reul"},
        {2102, {}, "\xEC\x9D\xB4 \xEB\xA5\xBC \xEB\x8A\x94 \xEC\x99\x80", "\xEC\x9D\xB4 \xEB\xA5\xBC \xEB\x8A\x94 \xEC\x99\x80",
         "no parameter named yet: i, reul, neun, wa"},
        {2111, {SMText(TEXT("\xAC80")), SMText(TEXT("\xB098\xBB34"))},
         "\xEA\xB2\x80\xEC\x9D\xB4 \xEB\x82\x98\xEB\xAC\xB4\xEC\x99\x80",
         "\xEA\xB2\x80\xEC\x9D\xB4 \xEB\x82\x98\xEB\xAC\xB4\xEC\x99\x80", "each particle follows its own parameter"},
        {2111, {SMText(TEXT("\xB098\xBB34")), SMText(TEXT("\xAC80"))},
         "\xEB\x82\x98\xEB\xAC\xB4\xEA\xB0\x80 \xEA\xB2\x80\xEA\xB3\xBC",
         "\xEB\x82\x98\xEB\xAC\xB4\xEA\xB0\x80 \xEA\xB2\x80\xEA\xB3\xBC", "ga after a vowel, gwa after a consonant"},
        {2104, {SMText(TEXT("A"))}, "50% off A", "50off A", "% and a blank: kept by the event, both dropped by the builder"},
        {2109, {SMText(TEXT("x"))}, "end x%", "end x", "% at the very end"},
        {2105, {SMNum(1), SMNum(2)}, "\xEC\x9D\x84", "\xEB\xA5\xBC",
         "third mark with two parameters: nothing; the particle after it: as written / no-parameter form"},
        {2103, {SMNum(1), SMNum(2)}, "[1|2|]", "[1|2|]", "a missing parameter inserts nothing"},
        {2110, {SMNum(1)}, "ab$s", "ab$s", "a $ without its two characters stays"},
        {2108, {SMOf(1, -7)}, "-7", "-7", "type 1: a signed number"},
        {2108, {SMOf(6, -5)}, "-5", nullptr, "type 6: a 32-bit cell widened with its sign"},
        {2108, {SMWide(9000000000LL)}, "9000000000", nullptr, "type 6: a 64-bit cell"},
        {2108, {SMWide(-9000000000LL)}, "-9000000000", nullptr, "type 6: a negative 64-bit cell"},
        {2108, {SMOf(2, 1007001)}, "Warden Ilsa", "Warden Ilsa", "type 2: NPC id less 1,000,000"},
        {2108, {SMOf(2, 7001)}, "", "", "type 2: the table id itself names no NPC"},
        {2108, {SMOf(3, 57)}, "Adena", "Adena", "type 3: the item's name"},
        {2108, {SMOf(3, 58)}, "", "", "type 3: unknown item"},
        {2108, {SMOf(4, 3, 2)}, "Power Strike", "Power Strike", "type 4: skill id and level"},
        {2108, {SMOf(4, 3, 1)}, "", "", "type 4: unknown level"},
        {2108, {SMOf(5, 1)}, "Greywater Keep", "Greywater Keep", "type 5: castle"},
        {2108, {SMOf(5, 2)}, "", "", "type 5: unknown castle"},
        {2108, {SMText(TEXT("seven"), 7)}, "seven", nullptr, "type 7: a text like type 0"},
        {2108, {{0, 0, 0, TEXT("raw"), 0, 3}}, "", nullptr, "a text sent as a raw pointer cell is not read"},
        {2103, {SMOf(9, 0), SMNum(5)}, "[|5|]", "[|5|]", "an unknown type takes no value and gives nothing"},
        {2999, {SMNum(3)}, "last 3", "last 3", "2999 is the last message number"},
    };
    for (const FSysMsgGoldenCase& C : Cases) {
        EXPECT_EQ(EndText(C.MsgNum, C.Params), C.EndExpected) << C.Why;
        if (C.MakeExpected) {
            EXPECT_EQ(MakeText(C.MsgNum, C.Params), C.MakeExpected) << C.Why;
        }
        EXPECT_EQ(Console->m_SystemMsgParams.Num(), 0) << C.Why;
    }
}

// The builder reads types 0-5 only: 6 and 7 give an empty parameter and take no value, so
// the value that follows is read as the next parameter's type.
TEST_F(FConsoleSystemMsgTest, BuilderTakesNoValueForTypesSixAndSeven) {
    Q5ParamStack S(8);
    for (INT V : {2103, 3, 6, 1, 42}) S.PushBack(V);
    TCHAR Out[64];
    Console->MakeSystemMessageText(&S, Out, 64);
    EXPECT_EQ(ToUtf8(Out), "[|42|]");
}

// Every Hangul syllable, through the rule and through a template: the final-consonant index
// of the Unicode composition is (c - 0xAC00) % 28.
TEST_F(FConsoleSystemMsgTest, ParticleRuleHoldsForEveryHangulSyllable) {
    INT Wrong = 0;
    for (unsigned C = 0xAC00; C <= 0xD7A3; ++C) {
        const bool bOpen = (C - 0xAC00) % 28 == 0;
        if ((bool)ZConsoleWnd::HasNoFinalConsonant((TCHAR)C) != bOpen) ++Wrong;
        const TCHAR Param[2] = {(TCHAR)C, 0};
        Gather({SMText(Param)});
        TCHAR Out[8];
        Q5ParamStack S(1);
        S.PushBack(2101);
        Console->EndSystemMessageParam(&S, 1, Out, 0, 8);
        if (Out[0] != (TCHAR)C || Out[1] != (TCHAR)(bOpen ? 0xB97C : 0xC744)) ++Wrong;
    }
    EXPECT_EQ(Wrong, 0);
    for (unsigned C : {0x41u, 0x37u, 0xABFFu, 0xD7A4u, 0x3131u, 0x20u})
        EXPECT_TRUE(ZConsoleWnd::HasNoFinalConsonant((TCHAR)C)) << C;
}

// Unknown numbers and numbers past 2999 report themselves as a chat line, and the gathered
// parameters go with them.
TEST_F(FConsoleSystemMsgTest, UnknownMessagesGiveTheFormatErrorLine) {
    for (INT MsgNum : {3000, 2222, -1}) {
        Console->m_ChatLines.Empty();
        Gather({SMNum(9)});
        Q5ParamStack S(1);
        S.PushBack(MsgNum);
        Console->EndSystemMessageParam(&S, 0, nullptr, 0);
        EXPECT_EQ(ChatLines(), "\xEC\x95\x8C \xEC\x88\x98 \xEC\x97\x86\xEB\x8A\x94 System Message format : " +
                                   std::to_string(MsgNum) + " (routing FFB09B79 colour FFDCDCDC)");
        EXPECT_EQ(Console->m_SystemMsgParams.Num(), 0);
    }
    // In text-only form the caller's buffer is left as it was.
    EXPECT_EQ(EndText(3000, {}), "untouched");
}

// Shown by kind: a chat line whose routing value is the kind, in the message's colour, then
// its sound and its voice; kind 4 a notice with the text as built (not filled again).
TEST_F(FConsoleSystemMsgTest, MessagesShowByTheirKind) {
    Engine->Audio->Calls.Empty();
    Gather({SMText(TEXT("Bob"))});
    Q5ParamStack S(1);
    S.PushBack(2106);
    Console->EndSystemMessageParam(&S, 0, nullptr, 0);
    EXPECT_EQ(ChatLines(), "Hit Bob. (routing 00000007 colour FF112233)");
    EXPECT_EQ(Sounds(), "PlaySound(Snd.hit) PlaySound(Voice.hit)");
    EXPECT_FALSE(First()->IsShowWindow());

    Console->m_ChatLines.Empty();
    Gather({SMText(TEXT("$s1 100%\xC744"))});
    Q5ParamStack N(1);
    N.PushBack(2107);
    Console->EndSystemMessageParam(&N, 0, nullptr, 0);
    EXPECT_EQ(ChatLines(), "");
    EXPECT_TRUE(First()->IsShowWindow());
    EXPECT_EQ(First()->GetDialogID(), 31);
    EXPECT_EQ(ToUtf8(First()->GetMessage()), "Notice $s1 100%\xEC\x9D\x84");
}

// Dialog form: request 70 in the first dialog, a time bar when a time is given, the values
// handed back (number, -1, reserved); number 0 closes it. A close leaves no parameters
// behind for the next message.
TEST_F(FConsoleSystemMsgTest, ServerQuestionsOpenAndCloseTheFirstDialog) {
    struct FCase {
        INT Time;
        INT bTextOnly;
        INT TimeBar;
    } Cases[] = {{15000, 0, 1}, {0, 1, 0}, {-3, 0, 0}};
    for (const FCase& C : Cases) {
        Gather({SMText(TEXT("Ann"))});
        Q5ParamStack S(3);
        S.PushBack(2108);
        S.PushBack(C.Time);
        S.PushBack(77);
        TCHAR Out[16] = {'-', 0};
        Console->EndSystemMessageParam(&S, (BYTE)C.bTextOnly, Out, 1, 16);
        EXPECT_TRUE(First()->IsShowWindow()) << C.Time;
        EXPECT_EQ(First()->GetDialogID(), 70);
        EXPECT_EQ(ToUtf8(First()->GetMessage()), "Ann");
        EXPECT_EQ(First()->GetUseTimeBar(), C.TimeBar) << C.Time;
        if (C.TimeBar) {
            EXPECT_EQ(First()->GetTimeBarTime(), C.Time);
        }
        EXPECT_EQ(First()->GetReserved1(), 2108);
        EXPECT_EQ(First()->GetReserved2(), -1);
        EXPECT_EQ(First()->GetReserved3(), 77);
        EXPECT_EQ(ToUtf8(Out), C.bTextOnly ? "Ann" : "-");
        EXPECT_EQ(ChatLines(), "");
    }

    Gather({SMText(TEXT("stale"))});
    Q5ParamStack Close(1);
    Close.PushBack(0);
    Console->EndSystemMessageParam(&Close, 0, nullptr, 1);
    EXPECT_FALSE(First()->IsShowWindow());
    EXPECT_EQ(Console->m_SystemMsgParams.Num(), 0);
    EXPECT_EQ(EndText(2108, {}), "");
}

// The text is built in 1024 units: a longer one is cut, never between the halves of a
// surrogate pair; a smaller caller buffer cuts it the same way.
TEST_F(FConsoleSystemMsgTest, TextIsCutAt1024UnitsOnACharacterBoundary) {
    struct FCase {
        INT Plain;      // units before the pair
        INT OutUnits;
        size_t Units;   // expected length in UTF-16 units
        const char* Why;
    } Cases[] = {
        {1100, 1024, 1023, "plain text cut to 1023 units"},
        {1021, 1024, 1023, "the pair fits exactly"},
        {1022, 1024, 1022, "the pair would straddle the end: both halves go"},
        {10, 12, 10, "a small caller buffer: the pair goes whole"},
    };
    for (const FCase& C : Cases) {
        FString Param;
        for (INT i = 0; i < C.Plain; ++i) Param += TEXT("x");
        Param += TEXT("\xD83D\xDE00tail");
        Gather({SMText(*Param)});
        std::vector<TCHAR> Out(C.OutUnits + 1, (TCHAR)'#');
        Q5ParamStack S(1);
        S.PushBack(2108);
        Console->EndSystemMessageParam(&S, 1, Out.data(), 0, C.OutUnits);
        const size_t Len = (size_t)appStrlen(Out.data());
        EXPECT_EQ(Len, C.Units) << C.Why;
        EXPECT_FALSE(Len && Out[Len - 1] >= 0xD800 && Out[Len - 1] <= 0xDBFF) << C.Why;
        EXPECT_EQ(Out[C.OutUnits], (TCHAR)'#') << C.Why;
    }
}

TEST_F(FConsoleSystemMsgTest, BuilderReadsOnlyTheValuesThereAre) {
    TCHAR Out[32] = {'u', 0};
    // Unknown message: the buffer stays as it was, the list is emptied all the same.
    Gather({SMNum(1)});
    Q5ParamStack Unknown(4);
    for (INT V : {3000, 1, 1, 5}) Unknown.PushBack(V);
    Console->MakeSystemMessageText(&Unknown, Out, 32);
    EXPECT_EQ(ToUtf8(Out), "u");
    EXPECT_EQ(Console->m_SystemMsgParams.Num(), 0);
    // A count beyond the values (or negative) reads what there is and no more.
    for (INT Count : {1000000000, -4}) {
        Q5ParamStack S(4);
        for (INT V : {2103, Count, 1, 8}) S.PushBack(V);
        Console->MakeSystemMessageText(&S, Out, 32);
        EXPECT_EQ(ToUtf8(Out), Count > 0 ? "[8||]" : "[||]") << Count;
        EXPECT_EQ(Console->m_SystemMsgParams.Num(), 0);
    }
}

// Messages without parameters: the text as it stands (marks unfilled), a system line with
// routing value 0 in the message's own colour, then sound and voice; kind 4 as a notice.
TEST_F(FConsoleSystemMsgTest, PlainMessagesKeepTheirMarks) {
    Engine->Audio->Calls.Empty();
    Console->AddSystemMessage(2106, 0xFF000000);
    EXPECT_EQ(ChatLines(), "Hit $s1. (routing 00000000 colour FF112233)");
    EXPECT_EQ(Sounds(), "PlaySound(Snd.hit) PlaySound(Voice.hit)");

    Console->m_ChatLines.Empty();
    for (INT MsgNum : {3000, 2500, -1}) Console->AddSystemMessage(MsgNum, 0);
    EXPECT_EQ(ChatLines(), "");
    EXPECT_FALSE(First()->IsShowWindow());

    Console->ShowSystemMsgDialog(2108);
    EXPECT_TRUE(First()->IsShowWindow());
    EXPECT_EQ(First()->GetDialogID(), 31);
}

TEST_F(FConsoleSystemMsgTest, ParameterRecordsOwnTheirTexts) {
    ZConsoleWnd::ZSystemMsgParam A;
    A.SetText(TEXT("one"));
    ZConsoleWnd::ZSystemMsgParam B = A;
    A.SetText(nullptr);  // a null text changes nothing
    EXPECT_EQ(A.Length, 3);
    A.SetNumber(-12);
    EXPECT_EQ(ToUtf8(A.Text), "-12");
    EXPECT_EQ(ToUtf8(B.Text), "one");
    B.SetInt64(-9223372036854775807LL - 1);
    EXPECT_EQ(ToUtf8(B.Text), "-9223372036854775808");
    B.Clear();
    EXPECT_EQ(B.Text, nullptr);
    EXPECT_EQ(B.Length, 0);
}

}  // namespace
