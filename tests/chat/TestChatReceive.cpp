// Players' chat lines from the server: the colour and channel each chat type is shown in,
// banned words, and a whisper's sender becoming the newest whisper partner.
#include <string>

#include "ChatWndTestSupport.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"

namespace {

// Each test starts with a chat window whose lists take every channel, so a row's colour and text
// show how a chat type is drawn, not whether a list filters it out.
class FChatReceiveTest : public FChatWndTest {
protected:
    void SetUp() override {
        FChatWndTest::SetUp();
        // Stops here if the base setup has already failed fatally, because the lines below use the
        // chat window that setup makes.
        if (HasFatalFailure()) return;
        // The banned-word table names one word and the text that replaces it: in the last colour
        // case "darn it" arrives and the row reads "Ann: *** it".
        GQ5GameData.ParseBannedWords(FString(TEXT("kind\ttext\nword\tdarn\nreplacement\t***\n")), TEXT("receive test"));
        // System string 328 supplies the name shown for type 10: that case sends "Ann", but the
        // row reads "Herald: hi".
        GQ5GameData.ParseSystemStrings(FString(TEXT("id\ttext\n328\tHerald\n")), TEXT("receive test"));
        // Every list takes every channel: what a line is filed as shows in which list takes it.
        for (INT i = 0; i < CHATLIST_Count; i++) {
            ZCChatFilterFlags All;
            for (INT F = 0; F < CHATFLAG_Count; F++) All.Set(F, 1);
            Chat->GetList(i)->SetFilterFlags(All);
        }
    }
    // Pushes 77, the chat type, the speaker's name and the text onto a fresh parameter stack, in
    // that order, and hands the stack to the console's chat event. Every test here expects the
    // event to return 1.
    INT ReceiveLine(INT Type, const TCHAR* Name, const TCHAR* Text) {
        Q5ParamStack Stack(10);
        Stack.PushBack(77);
        Stack.PushBack(Type);
        Stack.PushBack(Name);
        Stack.PushBack(Text);
        return Console->ReceiveChatEvent(&Stack);
    }
};

TEST_F(FChatReceiveTest, ColourAndShownTextByChatType) {
    struct FCase {
        INT Type;
        const TCHAR* Text;
        const char* Row;
        DWORD Color;
    } const Cases[] = {
        {0, TEXT("hi"), "Ann: hi", 0xFFDCDCDC},   {1, TEXT("hi"), "Ann: hi", 0xFFFF7200},
        {11, TEXT("hi"), "Ann: hi", 0xFFFF7200},  {3, TEXT("hi"), "Ann: hi", 0xFF00FF00},
        {4, TEXT("hi"), "Ann: hi", 0xFF7D77FF},   {8, TEXT("hi"), "Ann: hi", 0xFFEAA5F5},
        {9, TEXT("hi"), "Ann: hi", 0xFF77FF99},   {17, TEXT("hi"), "Ann: hi", 0xFF408CFF},
        {10, TEXT("hi"), "Herald: hi", 0xFF80FFFF}, {18, TEXT("hi"), "hi", 0xFF00FFFF},
        {0, TEXT("darn it"), "Ann: *** it", 0xFFDCDCDC},
    };
    ZCChatListBox* Entire = Chat->GetList(CHATLIST_Entire);
    for (const FCase& C : Cases) {
        // Type 0 appears in two cases, so a failure message names the type but not which of those
        // two cases failed.
        SCOPED_TRACE(C.Type);
        // Clearing first makes row 0 this case's line and lets the count of exactly 1 hold.
        Chat->Clear();
        EXPECT_EQ(ReceiveLine(C.Type, TEXT("Ann"), C.Text), 1);
        ASSERT_EQ(Entire->GetRowNum(), 1);
        EXPECT_EQ(ToUtf8(Entire->GetRowText(0)), C.Row);
        EXPECT_EQ(Entire->GetRowColor(0), C.Color);
    }
}

// Two whispers from different senders are followed by a type 0 line. Only the whisperers enter the
// history, so it holds two names, with the latest sender, Bob, last at index 1. Rows stay in
// arrival order, so row 0 is Ann's whisper.
TEST_F(FChatReceiveTest, AWhisperMakesItsSenderTheNewestPartner) {
    EXPECT_EQ(ReceiveLine(2, TEXT("Ann"), TEXT("psst")), 1);
    EXPECT_EQ(ReceiveLine(2, TEXT("Bob"), TEXT("psst")), 1);
    EXPECT_EQ(ReceiveLine(0, TEXT("Cid"), TEXT("hello")), 1);
    const ZCChatWhisperInfo& W = Chat->GetWhisperInfo();
    // Asserted, so GetName(1) is read only when two names exist.
    ASSERT_EQ(W.Num(), 2);
    EXPECT_EQ(ToUtf8(W.GetName(1)), "Bob");
    EXPECT_EQ(ToUtf8(Chat->GetList(CHATLIST_Entire)->GetRowText(0)), "Ann: psst");
    EXPECT_EQ(Chat->GetList(CHATLIST_Entire)->GetRowColor(0), 0xFFFF00FFu);
}

}  // namespace
