// The command channel window: typed lines and their chat types, the refresh throttle on the
// console's clock, the information page's buttons and events, and when the window shows.
#include "CommunityTestSupport.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZCommandChannelWnd.h"
#include "ZConsole.h"
#include "ZEditBox.h"
#include "ZListBox.h"
#include "ZListCtrl.h"

namespace {

// Builds on the action-window fixture for its player, network handler and UI font, and adds
// strings 1383 and 1384, the two routing texts, and message 971, the overlong-line notice.
class FCommandChannelTest : public FActionWndTest {
protected:
    void SetUp() override {
        FActionWndTest::SetUp();
        LoadUIFont();
        const char* Strings = "id\ttext\n1383\tLeaders\n1384\tEveryone\n";
        ASSERT_EQ(GQ5GameData.ParseSystemStrings(appFromUTF8(Strings, std::strlen(Strings)), TEXT("test")), 0);
        LoadSystemMsg(971, "Too long.");
        // The channel window and its information page come from the in-game root the fixture
        // keeps, so no test makes them itself.
        Root = Console->GetInGameConsole();
        ASSERT_NE(Root, nullptr);
        Wnd = dynamic_cast<ZCCommandChannelWnd*>(Root->GetWnd(CWND_CommandChannel));
        ASSERT_NE(Wnd, nullptr) << "the in-game root makes the channel window from its row";
        Info = Wnd->GetCommandInfoWnd();
        ASSERT_NE(Info, nullptr);
    }
    ZCTextListBox* ChatList() const { return Wnd->GetChatWnd()->GetList(); }
    std::string ChatRows() const {
        std::string Out;
        for (INT i = 0; i < ChatList()->GetRowNum(); i++) Out += (i ? "|" : "") + ToUtf8(ChatList()->GetRowText(i));
        return Out;
    }
    // Each record as its first column, a blank and its second column: a member's party name and
    // the number given with it.
    std::string MemberRows() const {
        ZCListCtrl* List = Info->GetMemberList();
        std::string Out;
        for (INT i = 0; i < List->GetRecordCount(); i++) {
            FLVDataRecord Row;
            List->GetRecord(i, Row);
            Out += (i ? "|" : "") + ToUtf8(List->m_Records(i)->GetData(0)->GetText()) + " " +
                   ToUtf8(List->m_Records(i)->GetData(1)->GetText());
        }
        return Out;
    }
    // The box is cleared first, so an empty Text leaves it empty rather than holding the previous
    // case's text.
    void Type(const std::string& Text) {
        Wnd->GetEditBox()->Clear();
        if (!Text.empty()) Wnd->GetEditBox()->SetString(*appFromUTF8(Text.c_str(), Text.size()), 1);
    }
    static Q5ParamStack* Stack(Q5ParamStack& S) { return &S; }

    ZCConsole* Root = nullptr;
    ZCCommandChannelWnd* Wnd = nullptr;
    ZCCommandInfoWnd* Info = nullptr;
};

}  // namespace

TEST_F(FCommandChannelTest, TypedLinesGoOutByTheCheckBoxAndOverlongOnesAreRefused) {
    // 254 and 255 characters sit on either side of the limit the cases expect: 254 goes out, 255
    // is refused with message 971 in the chat list.
    const std::string Long254(254, 'a'), Long255(255, 'b');
    struct FCase {
        const char* Why;
        std::string Text;
        UBOOL bChecked;
        INT Code;
        const char* Requests;
        const char* Chat;
        UBOOL bEmptied;
    } Cases[] = {
        {"unchecked: type 16", "hello", 0, EBN_Complete, "NetSendChat(16, \"hello\", \"\")", "", 1},
        {"checked: type 15", "hello", 1, EBN_Complete, "NetSendChat(15, \"hello\", \"\")", "", 1},
        {"254 characters are sent", Long254, 0, EBN_Complete, "", "", 1},
        {"255 are refused with message 971", Long255, 0, EBN_Complete, "", "Too long.", 1},
        {"an empty line sends nothing", "", 1, EBN_Complete, "", "", 1},
        {"another notification leaves the box", "hello", 1, EBN_Up, "", "", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Net->ClearRequests();
        Wnd->GetChatWnd()->Clear();
        Type(C.Text);
        Wnd->GetCheckBox()->SetCheck(C.bChecked);
        // Only EBN_Complete from the edit box sends; EBN_Up, another notification, is expected to
        // leave the typed text in the box.
        Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_EDIT, (LPARAM)C.Code);
        // The 254-character request is checked by length: its description must be the empty-text
        // description plus 254 characters, which holds only if the whole text went out.
        if (C.Text == Long254) {
            ASSERT_EQ(Net->Requests.Num(), 1);
            EXPECT_EQ(Net->Requests[0].Name, FString(TEXT("NetSendChat")));
            EXPECT_EQ(ToUtf8(Net->Requests[0].Describe()).size(), std::string("NetSendChat(16, \"\", \"\")").size() + 254);
        } else {
            EXPECT_EQ(DescribeRequests(Net), C.Requests);
        }
        EXPECT_EQ(ChatRows(), C.Chat);
        const TCHAR* Left = Wnd->GetEditBox()->GetString();
        // A null or an empty string both count as emptied; the refused 255-character line is
        // expected to be emptied too.
        EXPECT_EQ(!Left || !*Left, C.bEmptied);
    }
}

// The steps run in order on one window, so each step's expected count and button state follow from
// every step before it.
TEST_F(FCommandChannelTest, InformationIsAskedAtMostOncePerTimerPeriod) {
    struct FStep {
        const char* What;  // "tab1", "tab0", "refresh", "tick <seconds>", "clear"
        INT Requests;      // user-command 97 requests sent so far
        UBOOL bEnabled;    // the refresh button afterwards
    } Steps[] = {
        {"tab1", 1, 0},      {"refresh", 1, 0},   {"tab0", 1, 0},      {"tab1", 1, 0},
        // The timer runs from the window's creation: it fires once more than 3 s went by.
        {"tick 1.5", 1, 0},  {"refresh", 1, 0},   {"tick 1.5", 1, 0},  {"tick 0.1", 1, 1},
        {"refresh", 2, 0},   {"tick 2.8", 2, 0},  {"tick 0.2", 2, 1},  {"tick 3.1", 2, 1},
        {"refresh", 3, 0},
        {"clear", 3, 1},     {"refresh", 4, 0},
    };
    for (const FStep& S : Steps) {
        const std::string What = S.What;
        // Choosing tab 1 asks for the information once; tab 0 and a second tab 1 within the period
        // send nothing more.
        if (What == "tab1") Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_TAB, 1);
        else if (What == "tab0") Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_TAB, 0);
        else if (What == "refresh") Info->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_REFRESH, 0);
        else if (What == "clear") Info->Clear();
        else Console->Tick(std::stof(What.substr(5)));
        // The clear step enables the button at once, and the refresh after it sends the fourth
        // request without waiting for the timer.
        EXPECT_EQ(Net->CountRequests(TEXT("NetUserCommand")), S.Requests) << What;
        EXPECT_EQ(Info->GetRefreshButton()->IsEnableWindow(), S.bEnabled) << What;
    }
    // The information request is user command 97; leaving, in the next test, is 96.
    EXPECT_EQ(ToUtf8(Net->Requests[0].Describe()), "NetUserCommand(97)");
}

// Members are added as a name and a number; selecting index 1 picks the second, Ravens, so the
// oust request names it.
TEST_F(FCommandChannelTest, BanNeedsASelectedPartyAndOutLeaves) {
    Q5ParamStack A(10), B(10);
    A.PushBack(TEXT("Wolves"));
    A.PushBack(4);
    B.PushBack(TEXT("Ravens"));
    B.PushBack(7);
    Console->AddCommandChannelMember(&A);
    Console->AddCommandChannelMember(&B);
    Info->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_BAN, 0);
    EXPECT_EQ(DescribeRequests(Net), "") << "no row selected";
    Info->GetMemberList()->SetSelectedIndex(1, 0);
    Info->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_BAN, 0);
    EXPECT_EQ(DescribeRequests(Net), "NetExOustFromMPCC(\"Ravens\")");
    Net->ClearRequests();
    // Leaving has no throttle.
    for (INT i = 0; i < 2; i++) Info->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)CMDCH_ID_OUT, 0);
    EXPECT_EQ(DescribeRequests(Net), "NetUserCommand(96) NetUserCommand(96)");
}

TEST_F(FCommandChannelTest, TheInformationEventsFillThePage) {
    // Pushes one routing type and returns the page's routing text; 1 and 2 are expected to read
    // Everyone, 0 and -1 Leaders, and the final 1 checks the switch back.
    auto Routing = [&](INT Type) {
        Q5ParamStack S(10);
        S.PushBack(Type);
        Console->OnExSetMpccRouting(&S);
        return ToUtf8(Info->GetRoutingText());
    };
    Info->Clear();
    EXPECT_EQ(ToUtf8(Info->GetRoutingText()), "Leaders") << "a cleared page";
    struct FCase {
        INT Type;
        const char* Text;
    } Cases[] = {{1, "Everyone"}, {2, "Everyone"}, {0, "Leaders"}, {-1, "Leaders"}, {1, "Everyone"}};
    for (const FCase& C : Cases) {
        EXPECT_EQ(Routing(C.Type), C.Text) << C.Type;
    }

    Q5ParamStack Old(10);
    Old.PushBack(TEXT("Old party"));
    Old.PushBack(1);
    Console->AddCommandChannelMember(&Old);
    // The information stack is the name, the routing type, then the two counts read back by
    // GetCount(0) and GetCount(1).
    Q5ParamStack InfoStack(10);
    InfoStack.PushBack(TEXT("North"));
    InfoStack.PushBack(0);
    InfoStack.PushBack(3);
    InfoStack.PushBack(17);
    // The information event empties the member list, so the row added before it is gone.
    Console->OnExMultiPartyCommandChannelInfo(&InfoStack);
    EXPECT_EQ(MemberRows(), "") << "the information clears the old rows";
    EXPECT_EQ(ToUtf8(Info->GetNameText()), "North");
    EXPECT_EQ(ToUtf8(Info->GetRoutingText()), "Leaders");
    EXPECT_EQ(Info->GetCount(0), 3);
    EXPECT_EQ(Info->GetCount(1), 17);
    for (const char* Name : {"Wolves", "Ravens"}) {
        Q5ParamStack S(10);
        S.PushBack(*appFromUTF8(Name, std::strlen(Name)));
        // The number pushed is the name's length, 6 for both names, and it shows as the second
        // column.
        S.PushBack((INT)std::strlen(Name));
        Console->AddCommandChannelMember(&S);
    }
    EXPECT_EQ(MemberRows(), "Wolves 6|Ravens 6");
}

TEST_F(FCommandChannelTest, TheWindowShowsOnChannelChatAndFollowsTheChannelsEvents) {
    EXPECT_FALSE(Wnd->IsShowWindow()) << "hidden after creation";
    // A channel line shows the hidden window and lands in its list; other chat types do not.
    Root->AddChatMessage(0, nullptr, TEXT("open line"), 0xFF00FF00, 5);
    EXPECT_FALSE(Wnd->IsShowWindow());
    Root->AddChatMessage(0, TEXT("Ann"), TEXT("to all"), 0xFF00FF00, CMDCH_CHAT_ALL);
    EXPECT_TRUE(Wnd->IsShowWindow());
    Wnd->HideWindow();
    Root->AddChatMessage(0, TEXT("Ann"), TEXT("to leaders"), 0xFF00FF00, CMDCH_CHAT_LEADERS);
    EXPECT_TRUE(Wnd->IsShowWindow());
    EXPECT_EQ(ChatRows(), "Ann: to all|Ann: to leaders");

    // The gaming state's showing brings it back only while the channel is open.
    struct FStep {
        const char* What;
        UBOOL bShown;
        UBOOL bOpen;
    } Steps[] = {
        {"hide", 0, 0}, {"gaming", 0, 0}, {"open", 1, 1}, {"hide", 0, 1},
        {"gaming", 1, 1}, {"close", 0, 0}, {"gaming", 0, 0},
    };
    // The gaming-state show brings the window back only after an open and before a close, and a
    // close hides it as well as emptying the chat.
    for (const FStep& S : Steps) {
        const std::string What = S.What;
        if (What == "hide") Wnd->HideWindow();
        else if (What == "gaming") Root->OnGamingStateShown();
        else if (What == "open") Console->OnExOpenMPCC();
        else Console->OnExCloseMPCC();
        EXPECT_EQ(Wnd->IsShowWindow() != 0, S.bShown) << What;
        EXPECT_EQ(Wnd->IsChOpened(), S.bOpen) << What;
    }
    EXPECT_EQ(ChatRows(), "") << "closing clears the chat";
    // The open flag keeps the low byte only.
    Wnd->SetChOpenStatus(0x100);
    EXPECT_EQ(Wnd->IsChOpened(), 0);
}

TEST_F(FCommandChannelTest, TheMemberListStopsAtAThousandPartiesAndDropsTheRest) {
    // A party beyond the list's 1000 rows is not shown; its row is given back, not kept
    // (the sanitizer build sees a leak otherwise).
    for (INT i = 0; i < 1002; i++) {
        Q5ParamStack S(10);
        S.PushBack(*FString::Printf(TEXT("Party %d"), i));
        S.PushBack(i);
        Console->AddCommandChannelMember(&S);
    }
    // Parties 0 to 999 fill the 1000 rows; the last two, 1000 and 1001, are not shown, so row 999
    // holds Party 999.
    ASSERT_EQ(Info->GetMemberList()->GetRecordCount(), 1000);
    EXPECT_EQ(ToUtf8(Info->GetMemberList()->m_Records(999)->GetData(0)->GetText()), "Party 999");
}
