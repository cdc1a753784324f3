// Game events around the player's character: other players' chat lines by chat type (colour,
// filed type, speaker) and the whisper history.
#include <string>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"

namespace {

class FConsoleWorldEventsTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n328\tHerald\n"), TEXT("world events test"));
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    INT Chat(INT SenderID, INT Type, const TCHAR* Sender, const TCHAR* Text) {
        Q5ParamStack Stack;
        Stack.PushBack(SenderID);
        Stack.PushBack(Type);
        Stack.PushBack(Sender);
        Stack.PushBack(Text);
        return Console->ReceiveChatEvent(&Stack);
    }
    std::string Requests() const {
        std::string Out;
        for (const FNetRequest& R : Net->Requests) Out += (Out.empty() ? "" : " ") + ToUtf8(R.Describe());
        return Out;
    }
    // The last chat line as "sender id|line|colour|type".
    std::string LastLine() const {
        if (!Console->m_ChatLines.Num()) return "none";
        const ZConsoleWnd::FConsoleChatLine& L = Console->m_ChatLines.Last();
        char Tail[48];
        snprintf(Tail, sizeof(Tail), "|%08X|%d", (unsigned)L.Color, L.ChatType);
        return std::to_string(L.SpeakerID) + "|" + ToUtf8(L.Line) + Tail;
    }
    std::string Whispers() const {
        std::string Out;
        for (const FString& N : Console->m_WhisperNames) Out += (Out.empty() ? "" : ",") + ToUtf8(N);
        return Out;
    }
    UQ5NetworkHandler* Net = nullptr;
};

struct FWorldChatCase {
    INT Type;
    const char* Expected;  // LastLine after Ash (sender 71) says "Hail"
};
const FWorldChatCase GWorldChatCases[] = {
    {0, "71|Ash: Hail|FFDCDCDC|0"},   {1, "71|Ash: Hail|FFFF7200|1"},   {2, "71|Ash: Hail|FFFF00FF|2"},
    {3, "71|Ash: Hail|FF00FF00|3"},   {4, "71|Ash: Hail|FF7D77FF|4"},   {5, "71|Ash: Hail|FFDCDCDC|0"},
    {6, "71|Ash: Hail|FF80FFFF|6"},   {7, "71|Ash: Hail|FF80FFFF|7"},   {8, "71|Ash: Hail|FFEAA5F5|8"},
    {9, "71|Ash: Hail|FF77FF99|9"},   {10, "71|Herald: Hail|FF80FFFF|10"}, {11, "71|Ash: Hail|FFFF7200|1"},
    {12, "71|Ash: Hail|FFDCDCDC|0"},  {13, "71|Ash: Hail|FFDCDCDC|0"},  {14, "71|Ash: Hail|FFDCDCDC|14"},
    {15, "71|Ash: Hail|FFFFE87B|15"}, {16, "71|Ash: Hail|FF7B7DF2|16"}, {17, "71|Ash: Hail|FF408CFF|17"},
    {18, "71|Hail|FF00FFFF|18"},      {19, "71|Ash: Hail|FFDCDCDC|0"},  {-1, "71|Ash: Hail|FFDCDCDC|0"},
};

}  // namespace

TEST_F(FConsoleWorldEventsTest, ChatLinesAreColouredAndFiledByTheirChatType) {
    for (const FWorldChatCase& C : GWorldChatCases) {
        EXPECT_EQ(Chat(71, C.Type, TEXT("Ash"), TEXT("Hail")), 1) << C.Type;
        EXPECT_EQ(LastLine(), C.Expected) << "chat type " << C.Type;
    }
    EXPECT_EQ(Requests(), "");
}

TEST_F(FConsoleWorldEventsTest, OnlyWhispersFillTheWhisperHistoryNewestLast) {
    Chat(1, 2, TEXT("Ash"), TEXT("psst"));
    Chat(2, 1, TEXT("Birch"), TEXT("shout"));
    Chat(3, 2, TEXT("Cedar"), TEXT("psst"));
    Chat(4, 0, TEXT("Dove"), TEXT("hello"));
    Chat(1, 2, TEXT("Ash"), TEXT("again"));
    EXPECT_EQ(Whispers(), "Cedar,Ash");
}

TEST_F(FConsoleWorldEventsTest, AnEmptyLineShowsNothingAndAddsNoWhisperer) {
    EXPECT_EQ(Chat(1, 2, TEXT("Ash"), TEXT("")), 0);
    EXPECT_EQ(LastLine(), "none");
    EXPECT_EQ(Whispers(), "");
}
