// The console window's chat in and out: NPC speech and snooped lines by chat type (colour,
// filed type, speaker), the player's line to the network handler or echoed in console-only
// mode, and the chat line's bound.
#include "EngineGlobals.h"
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"

namespace {

// Fixture for the chat tests: two NPC names, the "Herald" system string and a network handler that
// the engine sends requests through; every test starts from an empty chat record.
class FConsoleChatTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // The NPC ids are 7001 and 7002, but the tests pass them as 1007001 and 1007002, so NpcSay
        // finds the name only after taking the server's offset off the id.
        GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n7002\tBrother Oswin\n"), TEXT("chat test"));
        // String 328 is the speaker name that chat type 10 shows in place of the NPC's own name
        // (see the type 10 case below).
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n328\tHerald\n"), TEXT("chat test"));
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    void TearDown() override {
        // The engine lets go of the handler before it is destroyed, so nothing can reach a
        // destroyed handler through the engine.
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // The values are pushed in the order NpcSay reads them: speaker, chat type, NPC id, text. The
    // result is NpcSay's: 1 when a line was added, 0 when it gave up.
    INT Say(INT SpeakerID, INT Type, INT NpcID, const TCHAR* Text) {
        Q5ParamStack Stack;
        Stack.PushBack(SpeakerID);
        Stack.PushBack(Type);
        Stack.PushBack(NpcID);
        Stack.PushBack(Text);
        return Console->NpcSay(&Stack);
    }
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    // The last chat line as "speaker id|line|colour|type".
    std::string LastLine() const {
        // "none" stands for an empty record, so a case that expects no echo can compare against
        // it.
        if (!Console->m_ChatLines.Num()) return "none";
        const ZConsoleWnd::FConsoleChatLine& L = Console->m_ChatLines.Last();
        char Tail[48];
        // The colour is printed with its alpha byte as eight hex digits. 48 bytes is more than
        // "|", eight digits, "|", a signed int and the terminator need.
        snprintf(Tail, sizeof(Tail), "|%08X|%d", (unsigned)L.Color, L.ChatType);
        return std::to_string(L.SpeakerID) + "|" + ToUtf8(L.Line) + Tail;
    }
    UQ5NetworkHandler* Net = nullptr;
};

struct FCChatNpcCase {
    INT Type;
    const char* Expected;  // LastLine after Warden Ilsa (speaker 55) says "Hail"
};
// Types 5, 11, 17 and -1 take the default colour FFDCDCDC and are filed as type 0. Types 10, 15,
// 16 and 18 are filed as 7, each with its own colour, and type 10 also uses the Herald name.
const FCChatNpcCase CChatNpcCases[] = {
    {0, "55|Warden Ilsa: Hail|FFDCDCDC|0"},  {1, "55|Warden Ilsa: Hail|FFFF7200|1"},
    {2, "55|Warden Ilsa: Hail|FFFF00FF|2"},  {3, "55|Warden Ilsa: Hail|FF00FF00|3"},
    {4, "55|Warden Ilsa: Hail|FF7D77FF|4"},  {5, "55|Warden Ilsa: Hail|FFDCDCDC|0"},
    {6, "55|Warden Ilsa: Hail|FF80FFFF|6"},  {7, "55|Warden Ilsa: Hail|FF80FFFF|7"},
    {8, "55|Warden Ilsa: Hail|FFEAA5F5|8"},  {9, "55|Warden Ilsa: Hail|FF77FF99|9"},
    {10, "55|Herald: Hail|FF80FFFF|7"},      {11, "55|Warden Ilsa: Hail|FFDCDCDC|0"},
    {15, "55|Warden Ilsa: Hail|FFFFE87B|7"}, {16, "55|Warden Ilsa: Hail|FF7B7DF2|7"},
    {17, "55|Warden Ilsa: Hail|FFDCDCDC|0"}, {18, "55|Warden Ilsa: Hail|FF7B7DF2|7"},
    {-1, "55|Warden Ilsa: Hail|FFDCDCDC|0"},
};

TEST_F(FConsoleChatTest, NpcSpeechIsColouredAndFiledByItsChatType) {
    for (const FCChatNpcCase& C : CChatNpcCases) {
        EXPECT_EQ(Say(55, C.Type, 1007001, TEXT("Hail")), 1) << C.Type;
        EXPECT_EQ(LastLine(), C.Expected) << "chat type " << C.Type;
    }
    EXPECT_EQ(Requests(), "");  // speech comes in; nothing goes out
}

// Only type 2 adds to the whisper history. Ilsa's second whisper moves her name to the end instead
// of adding it again, so the history is [Oswin, Ilsa].
TEST_F(FConsoleChatTest, NpcWhispersFillTheWhisperHistoryOnceEachNewestLast) {
    Say(1, 2, 1007001, TEXT("psst"));
    Say(2, 2, 1007002, TEXT("psst"));
    Say(3, 1, 1007002, TEXT("shout"));  // not a whisper: no history
    Say(4, 2, 1007001, TEXT("again"));
    ASSERT_EQ(Console->m_WhisperNames.Num(), 2);
    EXPECT_TEXT_EQ(Console->m_WhisperNames[0], TEXT("Brother Oswin"));
    EXPECT_TEXT_EQ(Console->m_WhisperNames[1], TEXT("Warden Ilsa"));
}

TEST_F(FConsoleChatTest, NpcSpeechWithoutTextOrWithAnUnknownNpcIsHandledSafely) {
    // Empty text, null text and a null stack each return 0, and none of them adds a line.
    EXPECT_EQ(Say(1, 1, 1007001, TEXT("")), 0);
    EXPECT_EQ(Say(1, 1, 1007001, nullptr), 0);
    EXPECT_EQ(Console->NpcSay(nullptr), 0);
    EXPECT_EQ(Console->m_ChatLines.Num(), 0);
    // An id below the server's offset, the most negative id and an unknown NPC: no name,
    // the line is still shown (and the id arithmetic does not wrap).
    EXPECT_EQ(Say(1, 1, 7001, TEXT("a")), 1);
    // 7001 is below the offset, so it names no NPC. The line keeps type 1's colour and gets an
    // empty speaker.
    EXPECT_EQ(LastLine(), "1|: a|FFFF7200|1");
    // Taking the offset off the most negative id would underflow. The expected line is the same as
    // for any other id that has no name.
    EXPECT_EQ(Say(1, 1, (INT)0x80000000, TEXT("b")), 1);
    EXPECT_EQ(LastLine(), "1|: b|FFFF7200|1");
    // A whisper from an unknown NPC is shown but adds no empty name to the history.
    EXPECT_EQ(Say(1, 2, 1009999, TEXT("c")), 1);
    EXPECT_EQ(Console->m_WhisperNames.Num(), 0);  // no name to remember
}

// The line is built in 1024 units with its terminator: a longer one keeps its beginning and
// never half a character.
TEST_F(FConsoleChatTest, AChatLineIsCutToItsBufferAndNeverSplitsACharacter) {
    FString Long;
    for (INT i = 0; i < 2000; ++i) Long += TEXT("x");
    Console->RouteChatMessage(9, TEXT("Bob"), *Long, 0xFF112233, 0);
    const FString& Line = Console->m_ChatLines.Last().Line;
    // 2000 units are cut to CHAT_LINE_UNITS - 1, which leaves room for the terminator, and the
    // "Bob: " prefix survives.
    EXPECT_EQ(Line.Len(), ZConsoleWnd::CHAT_LINE_UNITS - 1);
    EXPECT_EQ(ToUtf8(Line.Left(7)), "Bob: xx");

    // "Bob: " and 1017 units end exactly at the limit; a pair that would straddle it goes.
    FString Pair = Long.Left(1017);
    // Two UTF-16 units, a high and a low surrogate, which must stay together.
    Pair += TEXT("\xD83D\xDE00");
    Console->RouteChatMessage(9, TEXT("Bob"), *Pair, 0, 0);
    // "Bob: " (5 units) plus 1017 is 1022. Adding the pair would make 1024, over the 1023-unit
    // limit, so both units are dropped rather than one.
    EXPECT_EQ(Console->m_ChatLines.Last().Line.Len(), 1022);
    Pair = Long.Left(1016);
    Pair += TEXT("\xD83D\xDE00");
    Console->RouteChatMessage(9, TEXT("Bob"), *Pair, 0, 0);
    // 5 + 1016 = 1021, and the pair brings it to exactly 1023.
    EXPECT_EQ(Console->m_ChatLines.Last().Line.Len(), 1023);

    struct FCase {
        const TCHAR* Speaker;
        const TCHAR* Text;
        INT Type;
        const char* Line;
    };
    // CHAT_NoSpeaker leaves out the "speaker: " prefix. A null speaker or null text is treated as
    // empty, and the separator stays.
    const FCase Cases[] = {
        {TEXT("Bob"), TEXT("hi"), 0, "Bob: hi"},
        {TEXT("Bob"), TEXT("hi"), ZConsoleWnd::CHAT_NoSpeaker, "hi"},
        {nullptr, TEXT("hi"), 1, ": hi"},
        {TEXT("Bob"), nullptr, 1, "Bob: "},
    };
    for (const FCase& C : Cases) EXPECT_EQ(ToUtf8(ZConsoleWnd::MakeChatLine(C.Speaker, C.Text, C.Type)), C.Line);
}

TEST_F(FConsoleChatTest, TheRecordsKeepTheNewestLinesOnly) {
    // 300 lines into a 256-line record: the oldest 44 (speakers 0 to 43) are dropped, so the first
    // kept speaker is 44.
    for (INT i = 0; i < 300; ++i) Console->RouteChatMessage(i, TEXT("Bob"), TEXT("hi"), 0, 0);
    EXPECT_EQ(Console->m_ChatLines.Num(), 256);
    EXPECT_EQ(Console->m_ChatLines[0].SpeakerID, 44);
    EXPECT_EQ(Console->m_ChatLines.Last().SpeakerID, 299);
}

TEST_F(FConsoleChatTest, ThePlayersLineGoesToTheServerOrIsOnlyEchoedWithoutNetwork) {
    struct FCase {
        INT OnlyConsole;
        INT Type;
        const TCHAR* Text;
        const TCHAR* Target;
        const char* Requests;
        const char* Echo;
    };
    // Null text and target go out as empty strings. In console-only mode nothing is sent: the text
    // alone is echoed with speaker 0, the default colour and type 0, even when the request was a
    // whisper.
    const FCase Cases[] = {
        {0, 0, TEXT("hello"), TEXT(""), "NetSendChat(0, \"hello\", \"\")", "none"},
        {0, 2, TEXT("psst"), TEXT("Bob"), "NetSendChat(2, \"psst\", \"Bob\")", "none"},
        {0, 1, nullptr, nullptr, "NetSendChat(1, \"\", \"\")", "none"},
        {1, 2, TEXT("psst"), TEXT("Bob"), "", "0|psst|FFDCDCDC|0"},
    };
    for (const FCase& C : Cases) {
        GIsOnlyQ5Console = C.OnlyConsole;
        Net->ClearRequests();
        Console->m_ChatLines.Empty();
        // SendChatMsgToServer returns 0 whether it sent or echoed.
        EXPECT_EQ(Console->SendChatMsgToServer(C.Type, C.Text, C.Target), 0);
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(LastLine(), C.Echo);
    }
    // This checks that the console-only case left the request list empty before the next send.
    ASSERT_EQ(Net->Requests.Num(), 0);
    GIsOnlyQ5Console = 0;
    Console->SendChatMsgToServer(2, TEXT("psst"), TEXT("Bob"));
    ASSERT_EQ(Net->Requests.Num(), 1);
    // The one request for a whisper is recorded with its bStack flag set.
    EXPECT_TRUE(Net->Requests[0].bStack);
    // Without a network handler nothing is sent and nothing breaks.
    Engine->NetworkHandler = nullptr;
    // Without a network handler the call still returns 0.
    EXPECT_EQ(Console->SendChatMsgToServer(0, TEXT("x"), TEXT("")), 0);
}

TEST_F(FConsoleChatTest, SnoopedLinesAreColouredByTypeAndOtherTypesDropped) {
    const struct {
        INT Type;
        DWORD Color;  // 0: dropped
    } Cases[] = {{0, 0xFFDCDCDC}, {1, 0xFFFF7200}, {2, 0xFFFF00FF}, {3, 0xFF00FF00}, {4, 0xFF7D77FF}, {5, 0},
                 {6, 0},          {7, 0},          {8, 0xFFEAA5F5}, {9, 0xFF77FF99}, {10, 0},          {-1, 0}};
    for (const auto& C : Cases) {
        Console->m_SnoopLines.Empty();
        Q5ParamStack Stack;
        Stack.PushBack(77);
        Stack.PushBack(TEXT("Suspect"));
        // The stack is read as object id, snooped name, this skipped value, type, speaker, text.
        // Every case must leave it without an error.
        Stack.PushBack(TEXT("not read"));  // any kind: the value is passed over
        Stack.PushBack(C.Type);
        Stack.PushBack(TEXT("Bob"));
        Stack.PushBack(TEXT("hello"));
        EXPECT_EQ(Console->ReceiveSnoopMessage(&Stack), C.Color ? 1 : 0) << C.Type;
        EXPECT_FALSE(Stack.IsError()) << C.Type;
        if (!C.Color) {
            EXPECT_EQ(Console->m_SnoopLines.Num(), 0) << C.Type;
            continue;
        }
        ASSERT_EQ(Console->m_SnoopLines.Num(), 1) << C.Type;
        const ZConsoleWnd::FConsoleSnoopLine& L = Console->m_SnoopLines[0];
        EXPECT_EQ(L.ObjectID, 77);
        EXPECT_TEXT_EQ(L.SnoopedName, TEXT("Suspect"));
        EXPECT_TEXT_EQ(L.Line, TEXT("Bob: hello"));
        EXPECT_EQ(L.Color, C.Color) << C.Type;
    }
    // No text: nothing happens.
    Console->m_SnoopLines.Empty();
    // Five values with no text: the message is refused.
    Q5ParamStack Short;
    Short.PushBack(77);
    Short.PushBack(TEXT("Suspect"));
    Short.PushBack(0);
    Short.PushBack(0);
    Short.PushBack(TEXT("Bob"));
    EXPECT_EQ(Console->ReceiveSnoopMessage(&Short), 0);
    EXPECT_EQ(Console->ReceiveSnoopMessage(nullptr), 0);
    EXPECT_EQ(Console->m_SnoopLines.Num(), 0);
}

TEST_F(FConsoleChatTest, ChatTabSwitchesTakeAnyNonZeroAsShow) {
    // Any non-zero argument is stored as 1, so the 5 here reads back as 1.
    Console->EnablePartyChat(5);
    Console->EnablePledgeChat(1);
    Console->EnableAllyChat(0);
    EXPECT_EQ(Console->m_bPartyChatTab, 1);
    EXPECT_EQ(Console->m_bPledgeChatTab, 1);
    EXPECT_EQ(Console->m_bAllyChatTab, 0);
    Console->EnablePartyChat(0);
    EXPECT_EQ(Console->m_bPartyChatTab, 0);
}

}  // namespace
