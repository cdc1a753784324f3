// The tell-partner history: which names are kept, and what Up, Down and the prefix put into
// the chat box and tell the scripts.
#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "ZChatWhisperInfo.h"
#include "ZEditBox.h"

namespace {

using WhisperLog = std::vector<std::string>;

std::string WhisperNames(const ZCChatWhisperInfo& Info) {
    std::string Out;
    for (INT i = 0; i < Info.Num(); i++) Out += (Out.empty() ? "" : ",") + ToUtf8(Info.GetName(i));
    return Out;
}

TEST(ChatWhisperHistory, WhichNamesAreKept) {
    struct FCase {
        const char* Why;
        std::vector<const char16_t*> Added;
        const char* Names;
        INT Cursor;
    };
    const FCase Cases[] = {
        {"a refresh moves the stored spelling to the end", {u"Bob", u"Ann", u"bob"}, "Ann,Bob", 1},
        {"a leading dash is never stored", {u"Ann", u"-x"}, "Ann", 0},
        {"empty and null names", {u"", nullptr}, "", -1},
        {"23 characters fit, 24 do not",
         {u"abcdefghijklmnopqrstuvw", u"abcdefghijklmnopqrstuvwx"}, "abcdefghijklmnopqrstuvw", 0},
    };
    for (const FCase& C : Cases) {
        ZCChatWhisperInfo Info;
        for (const char16_t* N : C.Added) Info.AddWhisperName(N);
        EXPECT_EQ(WhisperNames(Info), C.Names) << C.Why;
        EXPECT_EQ(Info.Cursor, C.Cursor) << C.Why;
    }
}

TEST(ChatWhisperHistory, TheSixtyFifthPartnerPushesOutTheOldest) {
    ZCChatWhisperInfo Info;
    for (INT i = 0; i < 65; i++) Info.AddWhisperName(*FString::Printf(TEXT("P%d"), i));
    ASSERT_EQ(Info.Num(), ZCChatWhisperInfo::MAX_NAMES);
    EXPECT_EQ(ToUtf8(Info.GetName(0)), "P1");
    EXPECT_EQ(ToUtf8(Info.GetName(63)), "P64");
    EXPECT_EQ(Info.Cursor, 63);
}

TEST(ChatWhisperHistory, LastTellTargetKeepsATrailingBlank) {
    ZCChatWhisperInfo Info;
    Info.SetWhisperName(TEXT("Ann"));
    Info.SetWhisperName(TEXT(""));
    Info.SetWhisperName(TEXT("abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(ToUtf8(Info.LastTarget), "Ann ");
}

class FChatWhisperBoxTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        Holder = NewTopWnd(TEXT("WhisperHolder"), 0, 0, 300, 40, ZWS_SHOW);
        ASSERT_NE(Holder, nullptr);
        Box = Holder->AdoptChild(new ZCEditBox(1, nullptr, 1, 0, 0, 0), ZWS_SHOW);
        ASSERT_NE(Box, nullptr);
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        Console->RegisterUIEvent(WHISPER_UIEvent_LineFilled, Script);
        EventLog().clear();
    }
    // The box's text and the UI events since the last call: "box=...;S:OnEventWithStr(54,...)".
    std::string Take() {
        std::string Out = "box=" + (Box->GetString() ? ToUtf8(Box->GetString()) : std::string());
        for (const std::string& E : EventLog())
            if (E.find("OnEventWithStr") != std::string::npos) Out += ";" + E;
        EventLog().clear();
        return Out;
    }
    ZCHNTestWnd* Holder = nullptr;
    ZCEditBox* Box = nullptr;
    UUIScript* Script = nullptr;
};

TEST_F(FChatWhisperBoxTest, UpAndDownStepThroughTheHistoryAfterThePrefix) {
    ZCChatWhisperInfo Info;
    Info.AddWhisperName(TEXT("Ann"));
    Info.AddWhisperName(TEXT("Bob"));
    // Before the prefix, Up and Down do nothing.
    Info.ChangeWhisperName(1, Box);
    Info.ChangeWhisperName(0, Box);
    EXPECT_EQ(Take(), "box=");
    EXPECT_EQ(Info.Cursor, 1);

    Box->SetString(TEXT("\""), 1);
    Info.AttachWhisperName(nullptr, Box);
    EXPECT_EQ(Take(), "box=\"Bob ;S:OnEventWithStr(54,\"Bob )");
    struct FStep {
        INT bOlder;
        const char* Expected;
        INT Cursor;
    };
    const FStep Steps[] = {
        {0, "box=\";S:OnEventWithStr(54,\")", 2},          // newest shown: prefix alone
        {0, "box=\"", 2},                                   // past the newest: nothing
        {1, "box=\"Bob ;S:OnEventWithStr(54,\"Bob )", 1},   // Up brings the newest back
        {1, "box=\"Ann ;S:OnEventWithStr(54,\"Ann )", 0},
        {1, "box=\"Ann ;S:OnEventWithStr(54,\"Ann )", 0},   // not below the oldest
        {0, "box=\"Bob ;S:OnEventWithStr(54,\"Bob )", 1},
    };
    for (const FStep& S : Steps) {
        Info.ChangeWhisperName(S.bOlder, Box);
        EXPECT_EQ(Take(), S.Expected) << S.bOlder;
        EXPECT_EQ(Info.Cursor, S.Cursor);
    }
    // Enter ends it until the prefix is typed again.
    Info.OnEnter();
    Info.ChangeWhisperName(1, Box);
    EXPECT_EQ(Take(), "box=\"Bob ");
}

TEST_F(FChatWhisperBoxTest, AttachWithANameOrAnEmptyHistory) {
    ZCChatWhisperInfo Info;
    Box->SetString(TEXT("\""), 1);
    Info.AttachWhisperName(nullptr, Box);
    EXPECT_EQ(Take(), "box=\"");
    EXPECT_EQ(Info.bAttached, 1);
    Info.AttachWhisperName(TEXT("Cyra"), Box);
    EXPECT_EQ(Take(), "box=\"Cyra ;S:OnEventWithStr(54,\"Cyra )");
    EXPECT_EQ(Info.Cursor, -1);
}

TEST_F(FChatWhisperBoxTest, ClearForgetsTheNamesAndTheCursor) {
    // Cleared with the cursor on the second of three names; one new name afterwards. A kept
    // cursor would point past the one entry and Up would read a place that is gone.
    ZCChatWhisperInfo Info;
    for (const TCHAR* N : {TEXT("Ann"), TEXT("Bob"), TEXT("Cyra")}) Info.AddWhisperName(N);
    Info.AttachWhisperName(nullptr, Box);
    Info.ChangeWhisperName(1, Box);
    Info.Clear();
    EXPECT_EQ(Info.Num(), 0);
    EXPECT_EQ(Info.Cursor, -1);
    EXPECT_EQ(Info.bAttached, 0);
    Box->Clear();
    Take();
    Info.ChangeWhisperName(1, Box);
    EXPECT_EQ(Take(), "box=");
    Info.AttachWhisperName(nullptr, Box);
    Info.ChangeWhisperName(0, Box);  // the empty history: the box goes to the prefix alone
    EXPECT_EQ(Take(), "box=\";S:OnEventWithStr(54,\")");
}

}  // namespace
