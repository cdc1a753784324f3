// Flood control: the marks of repeated lines, the limit and its release, and the sentence
// list staying bounded over a long session.
#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "GameData.h"
#include "UnParamStackObject.h"
#include "XMLUIManager.h"
#include "ZChatMark.h"

namespace {

class FChatMarkTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.ParseSystemMsgs(FString(TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n"
                                                 "964\tslow-down\tNone\tNone\t0\tFFB09B79\n"
                                                 "965\tmay-chat\tNone\tNone\t0\tFFB09B79\n"
                                                 "1078\tpaused\tNone\tNone\t0\tFFB09B79\n")),
                                    TEXT("ChatMarkTest"));
        Console->m_SystemMessageLines.Empty();
    }
    // The system lines shown since the last call, joined with '|'.
    std::string TakeNotices() {
        std::string Out;
        for (const FString& L : Console->m_SystemMessageLines) Out += (Out.empty() ? "" : "|") + ToUtf8(L);
        Console->m_SystemMessageLines.Empty();
        return Out;
    }
};

TEST_F(FChatMarkTest, RepeatedLineFollowsTheGoldenVectorAndTheEighthStartsTheLimit) {
    ZCChatMark Mark;
    struct FStep {
        INT Total, Sentence, Limited;
        const char* Notices;
    };
    const FStep Steps[] = {
        {400, 2000, 0, ""},     {840, 4200, 0, ""},     {1324, 6620, 0, ""},
        {1856, 9282, 0, ""},    {2441, 12210, 0, ""},   {3085, 15431, 0, ""},
        {3793, 18974, 0, ""},   {4572, 22871, 1, "slow-down|paused"},
    };
    for (INT i = 0; i < 8; i++) {
        Mark.UpdateMark(5, TEXT("hello"));
        EXPECT_EQ(Mark.GetTotal(), Steps[i].Total) << i;
        EXPECT_EQ(Mark.GetSentenceMark(TEXT("hello")), Steps[i].Sentence) << i;
        EXPECT_EQ(Mark.GetChatLimit(), Steps[i].Limited) << i;
        EXPECT_EQ(TakeNotices(), Steps[i].Notices) << i;
    }
    // A ninth line while limited adds marks but tells nothing again.
    Mark.UpdateMark(5, TEXT("hello"));
    EXPECT_EQ(TakeNotices(), "");
}

TEST_F(FChatMarkTest, DecayReleasesAfterSixtyFiveStepsWithOneNotice) {
    ZCChatMark Mark;
    for (INT i = 0; i < 8; i++) Mark.UpdateMark(5, TEXT("hello"));
    TakeNotices();
    for (INT i = 0; i < 64; i++) Mark.ReduceMark();
    EXPECT_EQ(Mark.GetChatLimit(), 1);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("hello")), 22871 - 64 * 200);
    EXPECT_EQ(TakeNotices(), "");
    Mark.ReduceMark();
    EXPECT_EQ(Mark.GetChatLimit(), 0);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("hello")), 9871);
    EXPECT_EQ(Mark.GetTotal(), 0);
    EXPECT_EQ(TakeNotices(), "may-chat");
    Mark.ReduceMark();
    EXPECT_EQ(TakeNotices(), "");
}

TEST_F(FChatMarkTest, LimitsAreStrictComparisons) {
    // A count equal to start does not start the limit; one equal to end does not hold it.
    struct FCase {
        const char* Why;
        INT Start, End, Enter;  // one line of no characters earns Enter
        INT Limited, AfterOneDecay;
    };
    const FCase Cases[] = {
        {"total equal to start", 500, 1000, 500, 0, 0},
        {"total one above start", 499, 1000, 500, 1, 0},
        {"total equal to end after the decay", 100, 300, 500, 1, 0},
        {"total one above end after the decay", 100, 299, 500, 1, 1},
    };
    for (const FCase& C : Cases) {
        ZCChatMark Mark;
        // sec 200, char 60, senten below end so the sentence never holds the limit.
        Mark.ResetMark(C.Start, C.End, 0, 200, 60, C.Enter, 0, 0.0f);
        Mark.UpdateMark(0, TEXT("x"));
        EXPECT_EQ(Mark.GetChatLimit(), C.Limited) << C.Why;
        Mark.ReduceMark();
        EXPECT_EQ(Mark.GetChatLimit(), C.AfterOneDecay) << C.Why;
        TakeNotices();
    }
}

TEST_F(FChatMarkTest, ResetMarkClearsSilentlyAndTheServerLimitChangesNothing) {
    ZCChatMark Mark;
    for (INT i = 0; i < 8; i++) Mark.UpdateMark(5, TEXT("hello"));
    TakeNotices();
    Mark.ResetMark(20000, 10000, 1, 200, 60, 100, 2000, 0.1f);
    EXPECT_EQ(Mark.GetChatLimit(), 0);
    EXPECT_EQ(Mark.GetTotal(), 0);
    EXPECT_EQ(Mark.GetSentenceCount(), 0);
    EXPECT_EQ(TakeNotices(), "");
    // The same vector again with the server limit at 1.
    for (INT i = 0; i < 7; i++) Mark.UpdateMark(5, TEXT("hello"));
    EXPECT_EQ(Mark.GetChatLimit(), 0);
    Mark.UpdateMark(5, TEXT("hello"));
    EXPECT_EQ(Mark.GetTotal(), 4572);
    EXPECT_EQ(Mark.GetChatLimit(), 1);
}

TEST_F(FChatMarkTest, SentencesCompareExactlyAndANullLineCountsNothing) {
    ZCChatMark Mark;
    Mark.UpdateMark(5, TEXT("hello"));
    Mark.UpdateMark(5, TEXT("Hello"));
    Mark.UpdateMark(5, nullptr);
    EXPECT_EQ(Mark.GetSentenceCount(), 2);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("hello")), 2000);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("Hello")), 2000);
    EXPECT_EQ(Mark.GetTotal(), 840);
}

TEST_F(FChatMarkTest, SentenceListStaysBoundedOverALongSession) {
    // A sentence that decayed to 0 is forgotten; a repeat of it starts again at the sentence
    // mark, as it would have from 0.
    ZCChatMark Mark;
    for (INT Second = 0; Second < 5000; Second++) {
        const FString Line = FString::Printf(TEXT("line %d"), Second);
        Mark.UpdateMark(Line.Len(), *Line);
        Mark.ReduceMark();
        EXPECT_LE(Mark.GetSentenceCount(), 10) << Second;
        if (Mark.GetSentenceCount() > 10) { break; }
    }
    Mark.UpdateMark(6, TEXT("line 0"));
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("line 0")), 2000);
}

TEST_F(FChatMarkTest, SentenceListIsCappedWhenNothingDecays) {
    // Without decay (sec 0) nothing reaches 0; the cap forgets the lowest mark first, so the
    // sentence being repeated is kept.
    ZCChatMark Mark;
    Mark.ResetMark(1000000000, 0, 0, 0, 0, 0, 10, 0.0f);
    Mark.UpdateMark(1, TEXT("kept"));
    Mark.UpdateMark(1, TEXT("kept"));
    for (INT i = 0; i < ZCChatMark::MAX_SENTENCES + 50; i++) {
        const FString Line = FString::Printf(TEXT("line %d"), i);
        Mark.UpdateMark(Line.Len(), *Line);
    }
    EXPECT_EQ(Mark.GetSentenceCount(), ZCChatMark::MAX_SENTENCES);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("kept")), 20);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("line 0")), -1);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("line 1073")), 10);
}

TEST_F(FChatMarkTest, MarksSaturateInsteadOfWrappingAndLiftingTheLimit) {
    // Refused lines still add marks and each adds a tenth of the total: a few hundred lines
    // would pass the int range. The marks stop at the largest int and the limit holds.
    ZCChatMark Mark;
    for (INT i = 0; i < 400; i++) Mark.UpdateMark(5, TEXT("spam"));
    EXPECT_EQ(Mark.GetTotal(), 2147483647);
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("spam")), 2147483647);
    EXPECT_EQ(Mark.GetChatLimit(), 1);
    Mark.ReduceMark();
    EXPECT_EQ(Mark.GetTotal(), 2147483647 - 200);
    EXPECT_EQ(Mark.GetChatLimit(), 1);
    // Limits with a negative decay step never take marks off, and never wrap either.
    Mark.ResetMark(20000, 10000, 0, -2147483647, 60, 100, 2000, 0.1f);
    Mark.UpdateMark(5, TEXT("x"));
    Mark.ReduceMark();
    Mark.ReduceMark();
    EXPECT_EQ(Mark.GetTotal(), 2147483647);
}

TEST_F(FChatMarkTest, SentenceAtZeroIsKeptWhenItsRepeatAloneWouldStartTheLimit) {
    ZCChatMark Mark;
    Mark.ResetMark(1000, 0, 0, 5000, 0, 0, 1500, 0.0f);
    Mark.UpdateMark(1, TEXT("a"));
    Mark.ReduceMark();
    EXPECT_EQ(Mark.GetSentenceMark(TEXT("a")), 0);
    Mark.UpdateMark(1, TEXT("a"));
    EXPECT_EQ(Mark.GetChatLimit(), 1);
}

TEST_F(FChatMarkTest, XmlChatBoxNoticesAreUIEventsWithTextAndColour) {
    // The XML form raises UI event 50 with the message text and the colour's red, green, blue
    // and alpha, instead of adding system messages.
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->m_pXMLUIManager->RegisterUIEvent(CHATMARK_UIEvent_SystemLine, Script);
    std::vector<std::string> Stacks;
    GScriptHook = [&](UUIScript*, const std::string& Event) {
        if (Event != "OnEvent") return;
        Q5ParamStack* Stack = Console->m_pXMLUIManager->GetParamStack()->GetParamStack();
        if (!Stack) return;
        Stack->SetReadIndex(0);
        std::string Line = ToUtf8(Stack->TopString());
        for (INT i = 0; i < 4; i++) Line += "," + std::to_string(Stack->Top());
        Stacks.push_back(Line);
    };
    ZCChatMark Mark;
    for (INT i = 0; i < 8; i++) Mark.UpdateMarkInMatch(5, TEXT("hello"));
    EXPECT_EQ(Mark.GetChatLimit(), 1);
    for (INT i = 0; i < 65; i++) Mark.ReduceMarkInMatch();
    EXPECT_EQ(Mark.GetChatLimit(), 0);
    GScriptHook = nullptr;
    EXPECT_EQ(Stacks, (std::vector<std::string>{"slow-down,176,155,121,255", "paused,176,155,121,255",
                                                "may-chat,176,155,121,255"}));
    EXPECT_EQ(TakeNotices(), "");
}

}  // namespace
