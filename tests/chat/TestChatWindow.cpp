// The chat window: where a line goes (chat type x kind x list flags x options -> lists and
// the system-message window), lines arriving through the in-game root, resizing in whole
// rows with the bottom edge kept, tab cycling, old-chat prefixes on a tab click, and the
// party, clan and alliance tab switches.
#include <gtest/gtest.h>

#include "ChatWndTestSupport.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZTabControl.h"

namespace {

// A list flag the case turns off before the line arrives (all others keep the defaults).
struct FChatWndFlagOff {
    // An index for Chat->GetList. The loop reads it only when Flag is set, so -1 goes together
    // with a null Flag.
    INT List = -1;  // EChatList; -1 none
    // A pointer to one of the list's flag members. The routing loop applies it with ->* to set
    // that flag to 0 on the chosen list.
    INT ZCChatListBox::*Flag = nullptr;
};

}  // namespace

// Expected names, by letter, the places that got the line, as the case names show: E entire, P
// party, C clan, M market, A alliance, and +S the system-message window.
TEST_F(FChatWndTest, RoutingByChatTypeKindFlagsAndOptions) {
    // With the filter's default flags: entire takes normal, shout, tell, party, clan; market
    // takes market, shout, tell; party, clan and alliance their own, shout and tell. Every
    // list takes system lines and damage, none item use or hero.
    struct Case {
        const char* Why;
        // Kind matters only for CHATTYPE_System lines, where it chooses between the everyone,
        // damage, item-use and petition handling. Every other case passes 0.
        INT ChatType, Kind;
        FChatWndFlagOff Off;
        // The loop sets both system-window options to 0 first, so this is the only option that is
        // on for the case.
        const TCHAR* Option;  // a Game option switched on; null none
        const char* Expected;
    };
    // The petition and CHATTYPE_System CHATSYS_Everyone cases still reach all five lists and the
    // window with the entire list's system flag off. The plain system line drops only E when that
    // flag is off.
    const Case Cases[] = {
        {"normal", CHATTYPE_Normal, 0, {}, nullptr, "E"},
        {"shout reaches all five", CHATTYPE_Shout, 0, {}, nullptr, "EPCMA"},
        {"tell", CHATTYPE_Tell, 0, {}, nullptr, "EPCMA"},
        {"party", CHATTYPE_Party, 0, {}, nullptr, "EP"},
        {"clan", CHATTYPE_Pledge, 0, {}, nullptr, "EC"},
        {"market", CHATTYPE_Market, 0, {}, nullptr, "M"},
        {"alliance", CHATTYPE_Ally, 0, {}, nullptr, "A"},
        {"hero is off by default", CHATTYPE_Hero, 0, {}, nullptr, ""},
        {"shout without the entire list's chat flag", CHATTYPE_Shout, 0, {CHATLIST_Entire, &ZCChatListBox::m_bChat},
         nullptr, "PCMA"},
        {"shout without the market list's shout flag", CHATTYPE_Shout, 0, {CHATLIST_Market, &ZCChatListBox::m_bShout},
         nullptr, "EPCA"},
        {"petition line everywhere", CHATTYPE_Petition, 0, {}, nullptr, "EPCMA+S"},
        {"GM petition line everywhere", CHATTYPE_PetitionGM, 0, {}, nullptr, "EPCMA+S"},
        {"announcement everywhere", CHATTYPE_Announce, 0, {}, nullptr, "EPCMA+S"},
        {"speakerless line everywhere", CHATTYPE_NoSpeaker, 0, {}, nullptr, "EPCMA+S"},
        {"type 6 ignores the flags", CHATTYPE_Petition, 0, {CHATLIST_Entire, &ZCChatListBox::m_bSystem}, nullptr,
         "EPCMA+S"},
        {"system kind 2 everywhere", CHATTYPE_System, CHATSYS_Everyone, {}, nullptr, "EPCMA+S"},
        {"system kind 2 ignores the system flag", CHATTYPE_System, CHATSYS_Everyone,
         {CHATLIST_Entire, &ZCChatListBox::m_bSystem}, nullptr, "EPCMA+S"},
        {"plain system line", CHATTYPE_System, 0, {}, nullptr, "EPCMA+S"},
        {"plain system line follows the system flag", CHATTYPE_System, 0, {CHATLIST_Entire, &ZCChatListBox::m_bSystem},
         nullptr, "PCMA+S"},
        {"damage: lists, not the system window", CHATTYPE_System, CHATSYS_Damage, {}, nullptr, "EPCMA"},
        {"damage: the system window with its option", CHATTYPE_System, CHATSYS_Damage, {},
         TEXT("SystemMsgWndDamage"), "EPCMA+S"},
        {"damage follows the damage flag", CHATTYPE_System, CHATSYS_Damage, {CHATLIST_Ally, &ZCChatListBox::m_bDamage},
         nullptr, "EPCM"},
        {"item use: no list by default, no window", CHATTYPE_System, CHATSYS_ItemUse, {}, nullptr, ""},
        {"item use: the system window with its option", CHATTYPE_System, CHATSYS_ItemUse, {},
         TEXT("SystemMsgWndExpendableItem"), "+S"},
        {"the damage option does not open item use", CHATTYPE_System, CHATSYS_ItemUse, {}, TEXT("SystemMsgWndDamage"),
         ""},
        {"petition kind goes to no list", CHATTYPE_System, CHATSYS_Petition, {}, nullptr, ""},
        {"type 11 nowhere", 11, 0, {}, nullptr, ""},
        {"type 12 nowhere", 12, 0, {}, nullptr, ""},
        {"type 16 nowhere", 16, 0, {}, nullptr, ""},
        {"type 19 nowhere", 19, 0, {}, nullptr, ""},
    };
    for (const Case& C : Cases) {
        Chat->Clear();
        // Each tab's defaults are re-applied on every pass, so a flag that an earlier case
        // switched off does not carry into this case.
        for (INT Tab = 0; Tab < CHATTAB_Count; Tab++) SetChatListDefaultFlags(Chat->GetTabList(Tab), Tab);
        SetGameOption(TEXT("SystemMsgWndDamage"), 0);
        SetGameOption(TEXT("SystemMsgWndExpendableItem"), 0);
        // Set after both options are reset to 0, so only the option this case names is on.
        if (C.Option) SetGameOption(C.Option, 1);
        if (C.Off.Flag) Chat->GetList(C.Off.List)->*C.Off.Flag = 0;
        // Every case sends the same text and colour, so only the chat type, kind, flags and
        // options differ between cases.
        Chat->AddChatMessage(TEXT("a line"), 0xFF00FF00, C.ChatType, C.Kind);
        EXPECT_EQ(WhereRows(), C.Expected) << C.Why;
    }
}

TEST_F(FChatWndTest, ALineKeepsItsColourAndWrapsWithIndentedContinuations) {
    FString Long;
    // 40 copies of "word " make 200 characters, long enough for the assertion below to require
    // more than one row.
    for (INT i = 0; i < 40; i++) Long += TEXT("word ");
    Chat->AddChatMessage(*Long, 0xFF123456, CHATTYPE_Normal, 0);
    ZCChatListBox* List = Chat->GetNormalChatList();
    ASSERT_GT(List->GetRowNum(), 1);
    EXPECT_EQ(List->GetRowIndent(0), 0);
    // Every row keeps the line's colour and item data -1. Only rows after the first are indented,
    // by 12, while row 0 starts at 0.
    for (INT i = 0; i < List->GetRowNum(); i++) {
        EXPECT_EQ(List->GetRowColor(i), 0xFF123456u);
        if (i > 0) { EXPECT_EQ(List->GetRowIndent(i), 12); }
        EXPECT_EQ(List->GetItemData(i), -1);
    }
}

TEST_F(FChatWndTest, TheRootHandsItsLinesToTheChatWindow) {
    // Speech through the root's routing: the built "speaker: text" line.
    Root()->AddChatMessage(7, TEXT("Mira"), TEXT("hello all"), 0xFFFF7200, CHATTYPE_Shout);
    // A shout sent through the root reaches both the market list and the entire list, with the
    // speaker's name put in front of the text.
    EXPECT_EQ(Rows(Chat->GetMarketChatList()), "Mira: hello all");
    EXPECT_EQ(Rows(Chat->GetNormalChatList()), "Mira: hello all");
    // A system line through the root: its parameter is the kind.
    SetGameOption(TEXT("SystemMsgWndDamage"), 0);
    Root()->AddSystemChatMessage(TEXT("You hit for 12."), CHATSYS_Damage, 0xFFFFFFFF);
    EXPECT_EQ(Rows(Chat->GetChatSystemMsgWnd()), "");
    // The shout reached the alliance list too, so the damage line is its second row. With the
    // damage option off, that line stays out of the system window.
    EXPECT_EQ(Rows(Chat->GetAllyChatList()), "Mira: hello all|You hit for 12.");
    Root()->AddSystemChatMessage(TEXT("Welcome."), 0, 0xFFFFFFFF);
    // Kind 0 is a plain system line, which does reach the system window.
    EXPECT_EQ(Rows(Chat->GetChatSystemMsgWnd()), "Welcome.");
    // Petition lines stay with the root's petition routing.
    Root()->AddChatMessage(8, TEXT("GM"), TEXT("noted"), 0xFF80FFFF, CHATTYPE_Petition);
    // Sent to the chat window directly, a petition line lands in the system window (see the
    // routing cases). Sent through the root, it leaves the window's one row unchanged.
    EXPECT_EQ(Rows(Chat->GetChatSystemMsgWnd()), "Welcome.");
}

TEST_F(FChatWndTest, ClearEmptiesEveryListTheSystemWindowAndTheEditBox) {
    // An announcement reaches every list and the window, so the check after Clear covers all six
    // places.
    Chat->AddChatMessage(TEXT("x"), 0xFFFFFFFF, CHATTYPE_Announce, 0);
    Chat->SetStringInEditBox(TEXT("typed"));
    EXPECT_EQ(WhereRows(), "EPCMA+S");
    Chat->Clear();
    EXPECT_EQ(WhereRows(), "");
    EXPECT_EQ(ToUtf8(Chat->GetEditBox()->GetString()), "");
}

TEST_F(FChatWndTest, MadeAtTheBottomLeftAtItsSmallestHeight) {
    const ZCRect R = Chat->GetWindowRect();
    const ZCRect Screen = Root()->GetWindowRect();
    EXPECT_EQ(R.X, 0);
    EXPECT_EQ((INT)R.Width, CHATWND_WIDTH);
    EXPECT_EQ((INT)R.Height, CHATWND_MIN_HEIGHT);
    // Bottom-left means the window's bottom edge equals the screen's bottom edge, not that Y is 0.
    EXPECT_EQ(R.Y + (INT)R.Height, Screen.Y + (INT)Screen.Height);
    EXPECT_EQ(Chat->GetTabCtrl()->GetTabCount(), CHATTAB_Count);
    // Shown, only the entire list shows; the system-message window sits above the window,
    // hidden while its option is off.
    SetGameOption(TEXT("SystemMsgWnd"), 0);
    Chat->ShowWindow();
    EXPECT_TRUE(Chat->GetNormalChatList()->GetWindowStyle() & ZWS_SHOW);
    EXPECT_FALSE(Chat->GetChatSystemMsgWnd()->GetWindowStyle() & ZWS_SHOW);
    for (INT i = 1; i < CHATLIST_Count; i++) EXPECT_FALSE(Chat->GetList(i)->GetWindowStyle() & ZWS_SHOW) << i;
    // The system window sits at a fixed offset from the chat window's top, whether it is shown or
    // hidden.
    EXPECT_EQ(Chat->GetChatSystemMsgWnd()->GetWindowRect().Y, R.Y + CHATWND_SYSMSG_Y);
}

TEST_F(FChatWndTest, ResizesInWholeRowsKeepingTheBottomEdgeWithinItsLimits) {
    struct Case {
        const char* Why;
        std::vector<INT> Reports;
        INT Height;
        INT Remainder;
    };
    // At the smallest height of 187, the cases show whole rows of 15 pixels: 14 pixels alone is
    // held as a remainder of -14, and one more makes 202. A report of 44 gives 217, two rows, and
    // the 14 left over is dropped. 315 reaches the largest height, 502. 330 would give 517, so it
    // is refused whole.
    const Case Cases[] = {
        {"14 pixels wait in the dead band", {14}, 187, -14},
        {"a further pixel makes a row", {14, 1}, 202, 0},
        {"two rows", {30}, 217, 0},
        {"a part row is dropped", {44}, 217, 0},
        {"a report of 0 changes nothing", {14, 0}, 187, -14},
        {"down to the smallest height again", {30, -30}, 187, 0},
        {"below the smallest height is refused", {-15}, 187, 0},
        {"up to the largest height", {315}, 502, 0},
        {"past the largest height is refused, the remainder dropped", {315, 15}, 502, 0},
        {"a jump past the largest is refused whole", {330}, 187, 0},
    };
    for (const Case& C : Cases) {
        // A report equal to the remainder empties it without a resize.
        if (Chat->GetResizeRemainder()) Chat->OnResizeWnd(Chat->GetResizeRemainder());
        // Each case starts at the smallest height, so the heights in the table are 187 plus whole
        // rows.
        Chat->InitWndSize(CHATWND_MIN_HEIGHT);
        ASSERT_EQ((INT)Chat->GetWindowRect().Height, CHATWND_MIN_HEIGHT) << C.Why;
        // Recorded before the reports: every size, including refused ones, must keep this bottom
        // edge.
        const INT Bottom = Chat->GetWindowRect().Y + CHATWND_MIN_HEIGHT;
        // Growth goes upward, so the edit box in the bottom panel must not move.
        const INT EditY = Chat->GetEditBox()->GetWindowRect().Y;
        for (INT Report : C.Reports) Chat->OnResizeWnd(Report);
        const ZCRect R = Chat->GetWindowRect();
        EXPECT_EQ((INT)R.Height, C.Height) << C.Why;
        EXPECT_EQ(Chat->GetResizeRemainder(), C.Remainder) << C.Why;
        EXPECT_EQ(R.Y + (INT)R.Height, Bottom) << C.Why;
        EXPECT_EQ(Chat->GetEditBox()->GetWindowRect().Y, EditY) << C.Why;
        EXPECT_EQ(Chat->GetTabCtrl()->GetWindowRect().Y, Bottom - CHATWND_BOTTOM_PANEL_H) << C.Why;
        ZCChatListBox* List = Chat->GetNormalChatList();
        EXPECT_EQ(List->GetWindowRect().Y, R.Y) << C.Why;
        // The list fills the window above the bottom panel, and its visible row count is that
        // height in whole CHATWND_ROW rows.
        EXPECT_EQ((INT)List->GetWindowRect().Height, C.Height - CHATWND_BOTTOM_PANEL_H) << C.Why;
        EXPECT_EQ(List->GetShowRow(), (C.Height - CHATWND_BOTTOM_PANEL_H) / CHATWND_ROW) << C.Why;
        EXPECT_EQ(Chat->GetResizeFrame()->GetWindowRect().Y, R.Y) << C.Why;
    }
}

TEST_F(FChatWndTest, TabCyclingWrapsBothWays) {
    struct Case {
        INT Start;
        INT Forward;
        INT Expected;
    };
    // The cases show the last tab at index 4. Forward from 4 wraps to 0, and backward from 0 wraps
    // to 4.
    const Case Cases[] = {{0, 1, 1}, {3, 1, 4}, {4, 1, 0}, {0, 0, 4}, {4, 0, 3}, {1, 0, 0}};
    for (const Case& C : Cases) {
        Chat->GetTabCtrl()->SetTopOrder(C.Start, 1);
        // Bringing a tab to the front sets the chat type to the same index.
        ASSERT_EQ(Chat->GetChatType(), C.Start);
        Chat->SetNextChatType(C.Forward);
        EXPECT_EQ(Chat->GetChatType(), C.Expected) << C.Start << (C.Forward ? " forward" : " backward");
        EXPECT_EQ(Chat->GetTabCtrl()->GetTopIndex(), C.Expected);
        // The tab control's front window is the list that belongs to the chosen tab.
        EXPECT_EQ(Chat->GetTabCtrl()->GetTopWindow(), (ZCWnd*)Chat->GetTabList(C.Expected));
    }
}

TEST_F(FChatWndTest, OldChatTabClickPutsTheTabsPrefixOnTheLine) {
    GIsOldChat = 1;
    struct Case {
        const char* Why;
        const TCHAR* Text;
        INT Tab;
        const TCHAR* Expected;
    };
    // The cases show each tab's prefix: # party, + market, @ clan, $ alliance, and none for the
    // entire tab. Only the first character of the line is replaced or removed.
    const Case Cases[] = {
        {"another channel's prefix is replaced", TEXT("#hi"), CHATTAB_Market, TEXT("+hi")},
        {"the entire tab removes it", TEXT("#hi"), CHATTAB_Entire, TEXT("hi")},
        {"the entire tab leaves plain text", TEXT("hi"), CHATTAB_Entire, TEXT("hi")},
        {"plain text gets the prefix", TEXT("hi"), CHATTAB_Party, TEXT("#hi")},
        {"the tab's own prefix stays", TEXT("@hi"), CHATTAB_Pledge, TEXT("@hi")},
        {"its full-width twin stays", TEXT("\xFF03hi"), CHATTAB_Party, TEXT("\xFF03hi")},
        {"a full-width prefix of another channel goes", TEXT("\xFF20hi"), CHATTAB_Ally, TEXT("$hi")},
        {"an empty box gets the prefix", TEXT(""), CHATTAB_Ally, TEXT("$")},
    };
    for (const Case& C : Cases) {
        Chat->SetStringInEditBox(C.Text);
        Chat->OnTabClick(C.Tab);
        EXPECT_EQ(ToUtf8(Chat->GetEditBox()->GetString()), ToUtf8(C.Expected)) << C.Why;
        EXPECT_EQ(Chat->GetChatType(), C.Tab) << C.Why;
    }
    GIsOldChat = 0;
    // With the switch off, the same click that replaced "#" with "+" above must leave the text
    // alone.
    Chat->SetStringInEditBox(TEXT("#hi"));
    Chat->OnTabClick(CHATTAB_Market);
    EXPECT_EQ(ToUtf8(Chat->GetEditBox()->GetString()), "#hi") << "without old-chat mode the line is left alone";
}

TEST_F(FChatWndTest, PartyClanAndAllianceTabsFollowTheirSwitches) {
    // The party tab mirrors the clan and alliance tabs: usable only while its switch is on,
    // whether the console window or the engine throws it.
    struct Case {
        // A plain function pointer, which the captureless lambdas below convert to. One loop can
        // then throw each of the three switches.
        void (*Switch)(ZConsoleWnd*, INT);
        INT Tab;
    };
    const Case Cases[] = {
        {[](ZConsoleWnd* C, INT bOn) { C->EnablePartyChat(bOn); }, CHATTAB_Party},
        {[](ZConsoleWnd* C, INT bOn) { C->EnablePledgeChat(bOn); }, CHATTAB_Pledge},
        {[](ZConsoleWnd* C, INT bOn) { C->EnableAllyChat(bOn); }, CHATTAB_Ally},
    };
    for (const Case& C : Cases) {
        ZCTabButton* Button = Chat->GetTabCtrl()->GetTabButton(C.Tab);
        C.Switch(Console, 0);
        EXPECT_FALSE(Button->IsEnableWindow()) << C.Tab;
        // A disabled tab cannot be brought to the front.
        Chat->GetTabCtrl()->SetTopOrder(CHATTAB_Entire, 1);
        Chat->GetTabCtrl()->SetTopOrder(C.Tab, 1);
        EXPECT_EQ(Chat->GetChatType(), CHATTAB_Entire) << C.Tab;
        // Back on, the same tab can come to the front again, which proves that the earlier refusal
        // came from the disabled button.
        C.Switch(Console, 1);
        EXPECT_TRUE(Button->IsEnableWindow()) << C.Tab;
        Chat->GetTabCtrl()->SetTopOrder(C.Tab, 1);
        EXPECT_EQ(Chat->GetChatType(), C.Tab) << C.Tab;
    }
    // The loop ended with the party switch on. This shows that the chat window's own switch also
    // disables the tab, without going through the console.
    Chat->EnablePartyChat(0);
    EXPECT_FALSE(Chat->GetTabCtrl()->GetTabButton(CHATTAB_Party)->IsEnableWindow());
}

TEST_F(FChatWndTest, ARedockedTabsListReturnsToItsPlaceOverTheWindow) {
    ZCChatListBox* Market = Chat->GetMarketChatList();
    // Moved away from the window, so the re-dock below has a position to restore.
    Market->MoveWindow(40, -200, 0.f);
    // The tab control reports a re-docked tab as its index plus the tab count.
    Chat->OnTabMsg(CHATTAB_Market + CHATTAB_Count);
    EXPECT_EQ(Market->GetWindowRect().X, Chat->GetWindowRect().X);
    EXPECT_EQ(Market->GetWindowRect().Y, Chat->GetWindowRect().Y);
}

TEST_F(FChatWndTest, TheSystemMessageOptionShowsItsWindowAndLiftsTheNoticeButtons) {
    // The option's switch reaches the chat window through the console window; the notice
    // buttons sit 37 pixels above the chat window, 167 while the system-message window shows.
    Chat->ShowWindow();
    struct Case {
        UBOOL bShow;
        INT Above;
    };
    // On, off, then on again, so the lift is checked both ways and the button comes back to 167.
    const Case Cases[] = {{1, 167}, {0, 37}, {1, 167}};
    for (const Case& C : Cases) {
        Console->ShowChatSystemMsgWnd(C.bShow);
        EXPECT_EQ(Chat->IsSystemMsgWndShown(), C.bShow);
        // Looked up on every pass, since the check is its Y relative to the chat window after each
        // switch.
        ZCWnd* Tutorial = Root()->GetWnd(CWND_TutorialButton);
        ASSERT_NE(Tutorial, nullptr);
        EXPECT_EQ(Tutorial->GetWindowRect().Y, Chat->GetWindowRect().Y - C.Above) << C.bShow;
    }
}
