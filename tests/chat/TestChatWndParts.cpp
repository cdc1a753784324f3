// The parts the chat window holds, as the window drives them: the filter window above it and
// the lists it feeds, the text capture's notices and filter, and the whisper history behind
// the edit box's keys.
#include <string>
#include <vector>

#include "ChatWndTestSupport.h"
#include "EngineGlobals.h"
#include "UnTime.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"
#include "ZTabControl.h"

namespace {

class FChatWndPartsTest : public FChatWndTest {
protected:
    void TearDown() override {
        GQ5TextCapture = TEXTCAPTURE_Idle;
        appUseRealClock();
        FChatWndTest::TearDown();
    }
    void PartsClickTab(INT Tab) { Chat->GetTabCtrl()->SetTopOrder(Tab, 1); }
    static UBOOL PartsShown(ZCWnd* Wnd) { return (Wnd->GetWindowStyle() & ZWS_SHOW) ? 1 : 0; }
    // A list's rows as one text: a wrapped line reads whole again.
    static std::string PartsText(ZCListBox* List) {
        std::string Out;
        for (INT i = 0; i < List->GetRowNum(); i++) Out += ToUtf8(List->GetRowText(i));
        return Out;
    }
};

TEST_F(FChatWndPartsTest, TheFilterWindowIsAHiddenChildAboveTheWindow) {
    ZCChatFilterWnd* Filter = Chat->GetFilterWnd();
    ASSERT_NE(Filter, nullptr);
    EXPECT_FALSE(PartsShown(Filter));
    EXPECT_EQ(Chat->IsFilterClosed(), 1);
    EXPECT_EQ((INT)Filter->GetWindowRect().Width, CHATWND_FILTER_W);
    EXPECT_EQ((INT)Filter->GetWindowRect().Height, CHATWND_FILTER_H);
    // The option button opens and closes it.
    Chat->OnExpandBtnClick();
    EXPECT_TRUE(PartsShown(Filter));
    EXPECT_EQ(Chat->IsFilterClosed(), 0);
    EXPECT_LT((INT)Filter->GetWindowRect().Y, (INT)Chat->GetWindowRect().Y);
    Chat->OnExpandBtnClick();
    EXPECT_FALSE(PartsShown(Filter));
    EXPECT_EQ(Chat->IsFilterClosed(), 1);
}

TEST_F(FChatWndPartsTest, OKStoresTheBoxesInTheCurrentTabsListAndCancelDoesNot) {
    struct FCase {
        const char* Name;
        INT Tab;
        INT Flag;      // the box unchecked
        UBOOL bOK;     // OK, else Cancel
        INT ChatType;  // a line then added
        const char* Where;
    } const Cases[] = {
        {"party tab cancel keeps chat", CHATTAB_Party, CHATFLAG_Chat, 0, CHATTYPE_Shout, "EPCMA"},
        {"party tab without chat", CHATTAB_Party, CHATFLAG_Chat, 1, CHATTYPE_Shout, "ECMA"},
        // Opening reads the file again: the party tab keeps what OK stored before.
        {"entire tab without shout", CHATTAB_Entire, CHATFLAG_Shout, 1, CHATTYPE_Shout, "CMA"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Chat->Clear();
        PartsClickTab(C.Tab);
        Chat->OnExpandBtnClick();
        ZCChatFilterWnd* Filter = Chat->GetFilterWnd();
        // The boxes show the tab's flags.
        EXPECT_EQ(Filter->GetCheckBox(C.Flag)->IsChecked(), 1);
        Filter->GetCheckBox(C.Flag)->SetCheck(0);
        if (C.bOK) Filter->OnOkBtnClick();
        else Filter->OnCancelBtnClick();
        EXPECT_EQ(Chat->IsFilterClosed(), 1);
        Chat->AddChatMessage(TEXT("Ann: hey"), 0xFFFFFFFF, C.ChatType, 0);
        EXPECT_EQ(WhereRows(), C.Where);
    }
    // What OK stored is read back when the window is made again.
    Console->DestroyInGameRootWnd();
    ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
    Chat = dynamic_cast<ZCChatWnd*>(Root()->GetWnd(CWND_Chat));
    ASSERT_NE(Chat, nullptr);
    EXPECT_EQ(Chat->GetTabList(CHATTAB_Party)->m_bChat, 0);
    EXPECT_EQ(Chat->GetTabList(CHATTAB_Entire)->m_bShout, 0);
    EXPECT_EQ(Chat->GetTabList(CHATTAB_Market)->m_bChat, 1);
}

TEST_F(FChatWndPartsTest, CaptureNoticesGoToTheCurrentTabWhichAlsoChoosesTheLinesWritten) {
    FSystemTime Wall;
    Wall.Year = 2026;
    Wall.Month = 5;
    Wall.Day = 3;
    Wall.Hour = 14;
    Wall.Minute = 7;
    Wall.Second = 9;
    appSetTestClock(100.0, &Wall);
    PartsClickTab(CHATTAB_Party);
    GQ5TextCapture = TEXTCAPTURE_StartAsked;
    Chat->OnTick();
    EXPECT_EQ(GQ5TextCapture, TEXTCAPTURE_Running);
    EXPECT_EQ(PartsText(Chat->GetTabList(CHATTAB_Party)), "[ Text Capture Start ][ FileName : Q5_05_03_14_07.log ]");
    EXPECT_EQ(Rows(Chat->GetTabList(CHATTAB_Entire)), "");
    // The party tab shows party chat, not normal chat.
    Chat->AddChatMessage(TEXT("Ann: party"), 0xFFFFFFFF, CHATTYPE_Party, 0);
    Chat->AddChatMessage(TEXT("Bob: normal"), 0xFFFFFFFF, CHATTYPE_Normal, 0);
    GQ5TextCapture = TEXTCAPTURE_StopAsked;
    Chat->OnTick();
    EXPECT_EQ(GQ5TextCapture, TEXTCAPTURE_Idle);
    const std::vector<BYTE> Bytes = ReadGameBytes("System/Q5_05_03_14_07.log");
    std::string Ascii;
    for (size_t i = 2; i + 1 < Bytes.size(); i += 2) Ascii += (char)Bytes[i];
    EXPECT_NE(Ascii.find("Ann: party"), std::string::npos);
    EXPECT_EQ(Ascii.find("Bob: normal"), std::string::npos);
}

TEST_F(FChatWndPartsTest, EditBoxKeysDriveTheWhisperHistoryAndClearResetsIt) {
    ZCChatWhisperInfo& W = Chat->GetWhisperInfo();
    W.AddWhisperName(TEXT("Ann"));
    W.AddWhisperName(TEXT("Bob"));
    ZCEditBox* Box = Chat->GetEditBox();
    Box->Clear();
    Box->SetString(TEXT("\""), 1);
    Chat->OnChatEditBox(3);  // the quote typed
    EXPECT_EQ(ToUtf8(Box->GetString()), "\"Bob ");
    Chat->OnChatEditBox(4);  // Up: older
    EXPECT_EQ(ToUtf8(Box->GetString()), "\"Ann ");
    Chat->OnChatEditBox(5);  // Down: newer
    EXPECT_EQ(ToUtf8(Box->GetString()), "\"Bob ");
    Chat->Clear();
    EXPECT_EQ(W.Num(), 0);
    EXPECT_EQ(W.Cursor, -1);
    EXPECT_EQ(W.bAttached, 0);
}

}  // namespace
