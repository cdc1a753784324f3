// The chat filter window: defaults without chatfilter.ini, the box rules, OK and Cancel, and
// the flags surviving a restart.
#include <string>

#include "TestConsoleSupport.h"
#include "ZChatFilterWnd.h"
#include "ZCheckBox.h"

namespace {

// The chat window's side: five tab lists' flags and the state the filter reports.
class FChatFilterTestHost : public ZCChatFilterHost {
public:
    INT GetChatType() override { return Tab; }
    ZCChatFilterFlags* GetTabFilterFlags(INT T) override { return T >= 0 && T < CHATTAB_Count ? &Lists[T] : nullptr; }
    void SetShowFilterWnd(INT bClosed) override { Closed = bClosed; }
    INT GetChatWndTop() override { return 500; }
    UBOOL IsChatSystemMsgWndShown() override { return bSystemMsgShown; }

    INT Tab = CHATTAB_Entire;
    ZCChatFilterFlags Lists[CHATTAB_Count];
    INT Closed = 0;
    UBOOL bSystemMsgShown = 0;
};

// Flags as a string of 0/1 in key order (system damage chat normal shout pledge party market
// tell ally useitems hero).
std::string ChatFilterBits(const ZCChatFilterFlags& F) {
    std::string Out;
    for (INT i = 0; i < CHATFLAG_Count; i++) Out += F.Get(i) ? '1' : '0';
    return Out;
}

class FChatFilterTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GConfig->UnloadFile(ChatFilterIniName);
        Holder = NewTopWnd(TEXT("FilterHolder"), 0, 300, 348, 187, ZWS_SHOW);
        ASSERT_NE(Holder, nullptr);
        Filter = MakeFilter();
        ASSERT_NE(Filter, nullptr);
    }
    void TearDown() override {
        GConfig->UnloadFile(ChatFilterIniName);
        FConsoleTest::TearDown();
    }
    ZCChatFilterWnd* MakeFilter() {
        ZCChatFilterWnd* Wnd = new ZCChatFilterWnd(&Host);
        Wnd->SetPosition(0, 109, ZCChatFilterWnd::WIDTH, ZCChatFilterWnd::HEIGHT);
        return Holder->AdoptChild(Wnd, 0);
    }
    // The boxes as checked ('1'/'0') or, when disabled, 'x'/'-'.
    std::string Boxes() const {
        std::string Out;
        for (INT i = 0; i < CHATFLAG_Count; i++) {
            ZCCheckBox* Box = Filter->GetCheckBox(i);
            Out += Box->IsDisable() ? (Box->IsChecked() ? 'x' : '-') : (Box->IsChecked() ? '1' : '0');
        }
        return Out;
    }
    void Notify(DWORD ID) { Filter->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ID, 0); }
    void Click(INT Flag) {
        ZCCheckBox* Box = Filter->GetCheckBox(Flag);
        Box->SetCheck(!Box->IsChecked());
        Notify(Box->GetControlID());
    }
    std::string IniText() { return ReadGameFile("System/chatfilter.ini"); }

    FChatFilterTestHost Host;
    ZCHNTestWnd* Holder = nullptr;
    ZCChatFilterWnd* Filter = nullptr;
};

TEST_F(FChatFilterTest, WithoutAFileEveryTabTakesItsDefaults) {
    Filter->Init();
    const char* Expected[CHATTAB_Count] = {
        "111111101000",  // entire: normal, shout, pledge, party, tell; every system line but item use
        "111010011000",  // market
        "111010101000",  // party
        "111011001000",  // pledge
        "111010001100",  // ally: shout, tell and ally chat
    };
    for (INT Tab = 0; Tab < CHATTAB_Count; Tab++) { EXPECT_EQ(ChatFilterBits(Host.Lists[Tab]), Expected[Tab]) << Tab; }
    EXPECT_EQ(Boxes(), "111111101000");
    EXPECT_EQ(IniText(), "");  // reading writes nothing
}

TEST_F(FChatFilterTest, SetValueDisablesWhatTheSystemAndChatBoxesAndTheTabGovern) {
    struct FCase {
        const char* Why;
        INT Tab;
        INT System, Chat;
        const char* Boxes;
    };
    // Every other value is 1; '-'/'x' mark disabled boxes.
    const FCase Cases[] = {
        {"all on, entire tab", CHATTAB_Entire, 1, 1, "111111111111"},
        {"system off", CHATTAB_Entire, 0, 1, "0x11111111x1"},
        {"chat off", CHATTAB_Entire, 1, 0, "110xxxxxxx1x"},
        {"the market tab keeps its channel", CHATTAB_Market, 1, 1, "1111111x1111"},
        {"the party tab keeps its channel", CHATTAB_Party, 1, 1, "111111x11111"},
        {"the pledge tab keeps its channel", CHATTAB_Pledge, 1, 1, "11111x111111"},
        {"the ally tab keeps its channel", CHATTAB_Ally, 1, 1, "111111111x11"},
        {"both off on the ally tab", CHATTAB_Ally, 0, 0, "0x0xxxxxxxxx"},
    };
    for (const FCase& C : Cases) {
        Host.Tab = C.Tab;
        // A previous row's disabled boxes are enabled again first.
        Filter->SetValue(1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
        Filter->SetValue(C.System, C.Chat, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(Boxes(), C.Boxes) << C.Why;
    }
}

TEST_F(FChatFilterTest, ClickingSystemOrChatAppliesTheRulesAtOnce) {
    Host.Tab = CHATTAB_Party;
    Filter->Init();
    EXPECT_EQ(Boxes(), "111010x01000");
    Click(CHATFLAG_System);
    EXPECT_EQ(Boxes(), "0x1010x010-0");
    Click(CHATFLAG_Chat);
    EXPECT_EQ(Boxes(), "0x0-x-x-x---");
    Click(CHATFLAG_Chat);
    EXPECT_EQ(Boxes(), "0x1010x010-0");  // the party box stays disabled
}

TEST_F(FChatFilterTest, OkStoresTheTabsFlagsAndWritesTheSection) {
    Host.Tab = CHATTAB_Party;
    Filter->Init();
    Filter->ShowWindow();
    Click(CHATFLAG_Chat);
    Notify(CHATFILTER_ID_OK);
    EXPECT_EQ(ChatFilterBits(Host.Lists[CHATTAB_Party]), "110010101000");
    EXPECT_EQ(Host.Closed, 1);
    EXPECT_FALSE(Filter->IsShowWindow());
    const std::string Ini = IniText();
    const size_t Section = Ini.find("[party_tab]");
    ASSERT_NE(Section, std::string::npos) << Ini;
    EXPECT_NE(Ini.find("chat=False", Section), std::string::npos) << Ini;
    EXPECT_NE(Ini.find("party=True", Section), std::string::npos) << Ini;
    EXPECT_EQ(Ini.find("[entire_tab]"), std::string::npos) << Ini;
    // The other tabs' lists are untouched.
    EXPECT_EQ(ChatFilterBits(Host.Lists[CHATTAB_Entire]), "111111101000");
}

TEST_F(FChatFilterTest, CancelKeepsTheListAndTheFile) {
    Filter->Init();
    Filter->ShowWindow();
    Click(CHATFLAG_Shout);
    Notify(CHATFILTER_ID_Cancel);
    EXPECT_EQ(Host.Closed, 1);
    EXPECT_FALSE(Filter->IsShowWindow());
    EXPECT_EQ(ChatFilterBits(Host.Lists[CHATTAB_Entire]), "111111101000");
    EXPECT_EQ(IniText(), "");
    // Opening the filter again shows the stored values.
    Filter->Init();
    EXPECT_EQ(Boxes(), "111111101000");
}

TEST_F(FChatFilterTest, StoredFlagsAreReadAtTheNextStart) {
    Host.Tab = CHATTAB_Pledge;
    Filter->Init();
    Click(CHATFLAG_UseItems);
    Notify(CHATFILTER_ID_OK);
    // A new run: the cache starts empty and the lists start cleared.
    GConfig->UnloadFile(ChatFilterIniName);
    Host = FChatFilterTestHost();
    Host.Tab = CHATTAB_Entire;
    Filter->Init();
    EXPECT_EQ(ChatFilterBits(Host.Lists[CHATTAB_Pledge]), "111011001010");
    EXPECT_EQ(ChatFilterBits(Host.Lists[CHATTAB_Entire]), "111111101000");
}

TEST_F(FChatFilterTest, OpensAboveTheChatWindowAndItsSystemMessages) {
    struct FCase {
        UBOOL bSystemMsg;
        INT Top;
    };
    for (const FCase& C : {FCase{0, 500 - 191}, FCase{1, 500 - 321}}) {
        Host.bSystemMsgShown = C.bSystemMsg;
        Filter->ShowWindow();
        EXPECT_EQ((INT)Filter->GetWindowRect().Y, C.Top) << C.bSystemMsg;
        Filter->HideWindow();
    }
}

}  // namespace
