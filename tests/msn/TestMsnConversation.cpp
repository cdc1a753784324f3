// Messenger conversations: the window the player opens and the one a contact's line opens,
// the in-game notice (once per conversation), the reports to the game server, the strip and
// its blinking row, lines without a connection (queued, given up, undelivered), who is
// typing, the invite window, and windows taken again for a new conversation.
#include "MsnAlarmWnd.h"
#include "MsnChatBox.h"
#include "MsnChatWnd.h"
#include "MsnInviteWnd.h"
#include "MsnTaskWnd.h"
#include "MsnTree.h"
#include "MsnUI.h"
#include "MsnWndTestSupport.h"
#include "SwitchboardSession.h"
#include "UnConfig.h"
#include "WinMessages.h"
#include "ZEditBox.h"

namespace {

const char* const Notice = "Ann, Wanderer is writing to you from inside the game.";

class MsnConversationTest : public FMsnWndTest {
protected:
    void SetUp() override {
        FMsnWndTest::SetUp();
        GMsnMessageAlarm = 1;
        ASSERT_TRUE(SignIn("wanderer"));
        Net->Requests.Empty();
    }
    MsnFriend Contact(const char* Who) const {
        MsnFriend* F = Panel->GetClient()->FindFriend(appFromUTF8(Account(Who)));
        return F ? *F : MsnFriend();
    }
    // The player's conversation with the contact, its connection up and the contact in it.
    ChatWnd* Open(const char* Who) {
        Panel->OpenChatWnd(Contact(Who));
        ChatWnd* Chat = ChatOf(Who);
        EXPECT_NE(Chat, nullptr);
        if (Chat) { EXPECT_TRUE(Pump([&] { return Chat->GetSession() && Chat->GetRosterCount() > 0; })); }
        return Chat;
    }
    // Enter in the edit box.
    static void Say(ChatWnd* Chat, const TCHAR* Text) {
        Chat->GetEditBox()->SetString(Text, 0);
        Chat->WindowProc(WM_Q5_CONTROLNOTIFY, MSNCHATWND_EDIT_ID, 1);
    }
    // A contact calls the player and writes; the line's window.
    ChatWnd* Incoming(const char* Who, const char* Text) {
        EXPECT_EQ(Service.Command("ring " + Account(Who) + " " + Account("wanderer")), "ok");
        // The contact writes once the client has answered the call.
        const std::string Line = "bot-send " + Account(Who) + " " + Account("wanderer") + " text " + Text;
        EXPECT_TRUE(Pump([&] { return Service.Command(Line) == "ok"; }));
        EXPECT_TRUE(Pump([&] { return ChatOf(Who) != nullptr; }));
        return ChatOf(Who);
    }
    // The conversation's rows joined by "|": a row with an icon starts "* ", an indented one "  ".
    static std::string Lines(ChatWnd* Chat) {
        std::string Out;
        ChatBox* Box = Chat->GetChatBox();
        for (INT i = 0; i < Box->GetRowNum(); i++) {
            const char* Mark = Box->GetRowIcon(i) ? "* " : Box->IsRowIndented(i) ? "  " : "";
            Out += std::string(i ? "|" : "") + Mark + ToUtf8(Box->GetRowText(i));
        }
        return Out;
    }
    // The text messages the player's conversation connections carried, in order (their bodies).
    std::vector<std::string> Carried() {
        std::vector<std::string> Out;
        for (const std::string& L : Received("sb " + Account("wanderer") + "| "))
            if (L.find("text/plain") != std::string::npos) Out.push_back(L.substr(L.rfind("\\r\\n") + 4));
        return Out;
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> Out;
        for (const FNetRequest& R : Net->Requests)
            if (ToUtf8(R.Describe()).find("NetReportMessengerMessage") != std::string::npos) Out.push_back(ToUtf8(R.Describe()));
        return Out;
    }
    static std::string Report(const char* Who, const std::string& Text, int Direction) {
        return "NetReportMessengerMessage(\"" + Account(Who) + "\", \"" + Text + "\", " + std::to_string(Direction) + ")";
    }
};

}  // namespace

// The strip takes no focus: showing it moves no window.
TEST_F(MsnConversationTest, TheConversationThePlayerOpensCarriesTheNoticeOnceAndReportsEveryLine) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    EXPECT_TRUE(Chat->IsShowWindow());
    EXPECT_EQ(ToUtf8(Chat->GetTitleBar()->MakeTitleText()), "Ann - Conversation");
    ASSERT_NE(Panel->GetTaskWnd(), nullptr);
    EXPECT_EQ(Panel->GetTaskWnd()->GetTaskCount(), 1);
    const std::vector<ZCWnd*> Order = RootOrder();
    Panel->ShowTaskWnd();
    EXPECT_EQ(RootOrder(), Order);
    Say(Chat, TEXT("Hello there"));
    EXPECT_EQ(ToUtf8(Chat->GetEditBox()->GetString()), "");
    ASSERT_TRUE(Pump([&] { return Lines(Chat).find("echo: Hello there") != std::string::npos; }));
    Say(Chat, TEXT("Again"));
    ASSERT_TRUE(Pump([&] { return Lines(Chat).find("echo: Again") != std::string::npos; }));
    EXPECT_EQ(Carried(), (std::vector<std::string>{Notice, "Hello there", "Again"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{Report("ann", Notice, 0), Report("ann", "Hello there", 0),
                                                   Report("ann", std::string("echo: ") + Notice, 1),
                                                   Report("ann", "echo: Hello there", 1), Report("ann", "Again", 0),
                                                   Report("ann", "echo: Again", 1)}));
    // Each line under its sender's header, indented and wrapped.
    EXPECT_EQ(Lines(Chat),
              "Wanderer says:|  Ann, Wanderer is writing to you |  from inside the game.|Wanderer says:|  Hello there|"
              "Ann says:|  echo: Ann, Wanderer is writing |  to you from inside the game.|Ann says:|  echo: Hello there|"
              "Wanderer says:|  Again|Ann says:|  echo: Again");
}

TEST_F(MsnConversationTest, ALineWithoutAWindowWaitsHiddenWhileTheStripRowBlinks) {
    ChatWnd* Chat = Incoming("ann", "Are you there?");
    ASSERT_NE(Chat, nullptr);
    EXPECT_FALSE(Chat->IsShowWindow());
    EXPECT_TRUE(Chat->IsInUse());
    // The notice went out before the line was shown.
    EXPECT_EQ(Lines(Chat), "Wanderer says:|  Ann, Wanderer is writing to you |  from inside the game.|Ann says:|  Are you there?");
    EXPECT_EQ(Reports(), (std::vector<std::string>{Report("ann", Notice, 0), Report("ann", "Are you there?", 1)}));
    TaskWnd* Strip = Panel->GetTaskWnd();
    ASSERT_NE(Strip, nullptr);
    EXPECT_TRUE(Strip->IsShowWindow());
    Task* Row = Strip->FindTaskOf(Chat);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->m_bBlink, 1);
    EXPECT_EQ(Rows(Strip->GetTaskBox()), "Ann");
    // The row lights and dims once a second.
    const INT Phase = Row->m_BlinkPhase;
    RunTime(1.0f);
    EXPECT_NE(Row->m_BlinkPhase, Phase);
    // The alarm tells of the line.
    AlarmWnd* Alarm = Panel->GetAlarmWnd();
    ASSERT_NE(Alarm, nullptr);
    EXPECT_EQ(Alarm->GetKind(), ALARM_Message);
    EXPECT_EQ(ToUtf8(Alarm->MakeText()), "Ann says: Are you there?");
    // A second line keeps the row blinking; a click on the row shows the window and stops it.
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " text Hello?"), "ok");
    ASSERT_TRUE(Pump([&] { return Lines(Chat).find("Hello?") != std::string::npos; }));
    EXPECT_EQ(Panel->GetChatWndCount(), 1) << "the conversation's own window";
    EXPECT_EQ(Row->m_bBlink, 1);
    TaskBox* Box = Strip->GetTaskBox();
    const LPARAM OnRow = PackPoint(Box->m_Rect.X + 30, Box->m_Rect.Y + 8);
    Box->WindowProc(WM_LBUTTONDOWN, 0, OnRow);
    Box->WindowProc(WM_LBUTTONUP, 0, OnRow);
    EXPECT_TRUE(Chat->IsShowWindow());
    EXPECT_EQ(Row->m_bBlink, 0);
}

// Without a connection a line to an online contact waits for a new one (after the notice, the
// first time); a line to an offline contact shows as not delivered and is not kept.
TEST_F(MsnConversationTest, ALineWithoutAConnectionWaitsForANewOneOrShowsAsUndelivered) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " leave"), "ok");
    ASSERT_TRUE(Pump([&] { return Chat->GetSession() == nullptr; }));
    Chat->GetChatBox()->Clear();
    Say(Chat, TEXT("Still there?"));
    EXPECT_EQ(Chat->GetQueuedCount(), 2) << "the notice and the line";
    EXPECT_EQ(Lines(Chat), "Wanderer says:|  Still there?") << "shown at once";
    ASSERT_TRUE(Pump([&] { return Chat->GetSession() != nullptr && Chat->GetQueuedCount() == 0; }));
    ASSERT_TRUE(Pump([&] { return Carried().size() == 2; }));
    EXPECT_EQ(Carried(), (std::vector<std::string>{Notice, "Still there?"}));
    // Flushed in order, each reported once (the contact's echoes may follow).
    std::vector<std::string> Sent = Reports();
    Sent.resize(std::min<size_t>(Sent.size(), 2));
    EXPECT_EQ(Sent, (std::vector<std::string>{Report("ann", Notice, 0), Report("ann", "Still there?", 0)}));

    // The contact goes offline: the next line is not delivered.
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " leave"), "ok");
    ASSERT_TRUE(Pump([&] { return Chat->GetSession() == nullptr; }));
    ASSERT_EQ(Service.Command("presence " + Account("ann") + " FLN"), "ok");
    ASSERT_TRUE(Pump([&] { return Contact("ann").Status == TEXT("FLN"); }));
    Chat->GetChatBox()->Clear();
    Net->Requests.Empty();
    Say(Chat, TEXT("Gone?"));
    EXPECT_EQ(Chat->GetQueuedCount(), 0);
    EXPECT_EQ(Lines(Chat), "Wanderer says:|  Gone?|* This message was not delivered:|   Gone?");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MsnConversationTest, ALineThatFindsNoConnectionInTimeIsShownAsUndelivered) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " leave"), "ok");
    ASSERT_TRUE(Pump([&] { return Chat->GetSession() == nullptr; }));
    Chat->GetChatBox()->Clear();
    Say(Chat, TEXT("One"));
    Say(Chat, TEXT("Two"));
    ASSERT_EQ(Chat->GetQueuedCount(), 3);
    // No connection comes (nothing is read from the service): one waiting message goes every
    // eight seconds, the notice quietly, the player's lines shown again as undelivered.
    RunTime(8.05f);
    EXPECT_EQ(Chat->GetQueuedCount(), 2);
    EXPECT_EQ(Lines(Chat), "Wanderer says:|  One|Wanderer says:|  Two");
    RunTime(8.f);
    EXPECT_EQ(Chat->GetQueuedCount(), 1);
    EXPECT_EQ(Lines(Chat), "Wanderer says:|  One|Wanderer says:|  Two|* This message was not delivered:|   One");
}

TEST_F(MsnConversationTest, TheTypingLineNamesWhoTypesUntilTheyStopOrWrite) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    EXPECT_EQ(ToUtf8(Chat->MakeTypingLine()), "");
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " typing"), "ok");
    ASSERT_TRUE(Pump([&] { return !Chat->GetTypingAccounts().empty(); }));
    EXPECT_EQ(ToUtf8(Chat->MakeTypingLine()), "Ann is typing...");
    MsnFriend Dora = Contact("dora");
    Chat->AddTypingFriend(Dora);
    EXPECT_EQ(ToUtf8(Chat->MakeTypingLine()), "Typing:Ann,Dora");
    // A line from Ann ends her entry; five quiet seconds end Dora's.
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " text Done"), "ok");
    ASSERT_TRUE(Pump([&] { return Chat->GetTypingAccounts().size() == 1; }));
    EXPECT_EQ(ToUtf8(Chat->MakeTypingLine()), "Dora is typing...");
    RunTime(5.1f);
    EXPECT_EQ(ToUtf8(Chat->MakeTypingLine()), "");
    // The player's own typing goes out every three seconds while the text changes.
    Chat->GetEditBox()->SetString(TEXT("writ"), 0);
    RunTime(3.05f);
    ASSERT_TRUE(AwaitReceived("TypingUser:"));
    const size_t Notices = Received("TypingUser:").size();
    RunTime(3.05f);
    Settle(100);
    EXPECT_EQ(Received("TypingUser:").size(), Notices) << "the same text sends no new notice";
}

TEST_F(MsnConversationTest, TheInviteWindowOffersOnlineContactsOutsideTheConversation) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    Chat->WindowProc(WM_Q5_CONTROLNOTIFY, MSNCHATWND_INVITE_ID, 1);
    InviteWnd* Invite = Chat->GetInviteWnd();
    ASSERT_TRUE(Invite->IsShowWindow());
    // Ann is in it; the offline contacts cannot be asked.
    EXPECT_EQ(Rows(Invite->GetInviteBox()), "Bob the Smith|Dora|Finn of the Docks");
    Invite->GetInviteBox()->SetSelectedRow(1);
    Invite->WindowProc(WM_Q5_CONTROLNOTIFY, INVITEWND_INVITE_ID, 1);
    EXPECT_FALSE(Invite->IsShowWindow());
    ASSERT_TRUE(Pump([&] { return Chat->GetRosterCount() == 2; }));
    Settle();
    EXPECT_TRUE(Chat->IsGroup());
    EXPECT_EQ(ToUtf8(Chat->GetTitleBar()->MakeTitleText()), "Ann,Dora - Conversation");
    EXPECT_EQ(Rows(Chat->GetFriendBox()), "Ann|Dora");
    EXPECT_NE(Lines(Chat).find("Dora joined the conversation."), std::string::npos) << Lines(Chat);
    // Whoever joins is told, from the game, who writes.
    const std::vector<std::string> R = Reports();
    EXPECT_NE(std::find(R.begin(), R.end(), Report("dora", Notice, 0)), R.end());
    // A conversation of several is not the window of one contact.
    EXPECT_EQ(Panel->FindChatWnd(appFromUTF8(Account("ann"))), nullptr);
}

TEST_F(MsnConversationTest, AConversationsEndLeavesNoWindowOrRowHoldingIt) {
    ChatWnd* Chat = Incoming("ann", "Hi");
    ASSERT_NE(Chat, nullptr);
    SwitchboardSession* Session = Chat->GetSession();
    ASSERT_NE(Session, nullptr);
    Panel->NotifySessionEnd(Session);
    EXPECT_EQ(Chat->GetSession(), nullptr);
    EXPECT_EQ(Chat->GetInviteWnd()->GetSession(), nullptr);
    EXPECT_EQ(Panel->GetChatWndOf(Session), nullptr);
    EXPECT_EQ(Panel->GetTaskWnd()->FindTask(Session), nullptr);
    EXPECT_EQ(Panel->GetTaskWnd()->FindTaskOf(Chat)->m_pSession, nullptr);
}

// A closed window goes idle and serves the next conversation, its timers running again.
TEST_F(MsnConversationTest, AClosedWindowIsTakenAgainForTheNextConversation) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    Chat->WindowProc(WM_Q5_CONTROLNOTIFY, ZFRAME_CLOSE_ID, 0);
    EXPECT_FALSE(Chat->IsShowWindow());
    EXPECT_FALSE(Chat->IsInUse());
    EXPECT_EQ(ChatOf("ann"), nullptr);
    EXPECT_FALSE(Panel->GetTaskWnd()->IsShowWindow()) << "no row left";
    ChatWnd* Again = Open("dora");
    EXPECT_EQ(Again, Chat);
    EXPECT_EQ(Panel->GetChatWndCount(), 1);
    EXPECT_EQ(Lines(Again), "") << "emptied";
    Again->GetEditBox()->SetString(TEXT("hm"), 0);
    RunTime(3.05f);
    EXPECT_TRUE(AwaitReceived("TypingUser:")) << "the typing timer runs again";
    // Minimising hides the window but keeps the conversation and its row.
    Again->WindowProc(WM_Q5_CONTROLNOTIFY, ZFRAME_MINIMIZE_ID, 0);
    EXPECT_FALSE(Again->IsShowWindow());
    EXPECT_TRUE(Again->IsInUse());
    EXPECT_EQ(ChatOf("dora"), Again);
}

TEST_F(MsnConversationTest, TheNoticeCanBeTurnedOffInTheConfiguration) {
    GConfig->SetInt(TEXT("URL"), TEXT("MSNHideWarnMsg"), 1);
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    Say(Chat, TEXT("Quietly"));
    ASSERT_TRUE(Pump([&] { return Lines(Chat).find("echo: Quietly") != std::string::npos; }));
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Quietly"}));
    GConfig->SetInt(TEXT("URL"), TEXT("MSNHideWarnMsg"), 0);
}

TEST_F(MsnConversationTest, AppearingOfflineThePlayerCannotWrite) {
    ChatWnd* Chat = Open("ann");
    ASSERT_NE(Chat, nullptr);
    Panel->GetClient()->ChangeStatus(TEXT("HDN"));
    ASSERT_TRUE(Pump([&] { return Frame->GetMsnStatus() == TEXT("HDN"); }));
    Say(Chat, TEXT("Psst"));
    EXPECT_EQ(ToUtf8(Chat->GetEditBox()->GetString()), "Psst") << "the text stays";
    EXPECT_EQ(Lines(Chat), "");
}

// Where a contact's line goes: the conversation's window; the contact's own window (taking
// the new conversation); an idle window from the pool; or a new one.
TEST_F(MsnConversationTest, AnIncomingLineFindsItsWindowOrTakesAnIdleOne) {
    ChatWnd* Ann = Open("ann");
    ASSERT_NE(Ann, nullptr);
    Ann->WindowProc(WM_Q5_CONTROLNOTIFY, ZFRAME_CLOSE_ID, 0);
    ASSERT_FALSE(Ann->IsInUse());
    // Dora writes: the idle window takes her conversation, hidden, its row blinking.
    ChatWnd* Dora = Incoming("dora", "Psst");
    EXPECT_EQ(Dora, Ann) << "taken from the pool";
    EXPECT_EQ(Panel->GetChatWndCount(), 1);
    EXPECT_FALSE(Dora->IsShowWindow());
    EXPECT_EQ(Panel->GetTaskWnd()->FindTaskOf(Dora)->m_bBlink, 1);
    EXPECT_NE(Lines(Dora).find("Dora says:|  Psst"), std::string::npos) << Lines(Dora);
    // The player opens Dora's window again: the same one, no new conversation asked for.
    const size_t Asked = Received("> XFR ").size();
    Panel->OpenChatWnd(Contact("dora"));
    EXPECT_EQ(ChatOf("dora"), Dora);
    EXPECT_TRUE(Dora->IsShowWindow());
    EXPECT_EQ(Panel->GetTaskWnd()->FindTaskOf(Dora)->m_bBlink, 0);
    Settle();
    EXPECT_EQ(Received("> XFR ").size(), Asked);
    // Bob writes while every window is in use: a new window.
    ChatWnd* Bob = Incoming("bob", "Hammer's ready");
    ASSERT_NE(Bob, nullptr);
    EXPECT_NE(Bob, Dora);
    EXPECT_EQ(Panel->GetChatWndCount(), 2);
    EXPECT_EQ(Panel->GetTaskWnd()->GetTaskCount(), 2);
    EXPECT_EQ(Rows(Panel->GetTaskWnd()->GetTaskBox()), "Dora|Bob the Smith");
    // The alarm of Bob's line opens his window.
    AlarmWnd* Alarm = Panel->GetAlarmWnd();
    ASSERT_NE(Alarm, nullptr);
    ASSERT_EQ(Alarm->GetKind(), ALARM_Message);
    Alarm->OnLButtonDown(0, 0);
    EXPECT_TRUE(Bob->IsShowWindow());
}

TEST_F(MsnConversationTest, ADoubleClickOpensAnOnlineContactsConversationOnly) {
    MsnTree* Tree = Panel->GetTreeCtrl()->GetMsnTree();
    for (ZCTVItem* Group : Tree->GetRootItem()->Children) Group->ExpandItem();
    Tree->DrawItem(nullptr, Tree->GetRootItem(), 0, 0);  // where each item lies
    auto ClickOn = [&](ZCTVItem* Item) {
        ASSERT_NE(Item, nullptr);
        Panel->OnLButtonDblClick(0, PackPoint(Item->TextRect.X + 20, Item->TextRect.Y + 5));
    };
    ClickOn(Panel->GetTreeCtrl()->FindGroupItem(0));
    ClickOn(MsnTreeCtrl::FindItemByAccount(appFromUTF8(Account("erin")), Tree->GetRootItem()));
    EXPECT_EQ(Panel->GetChatWndCount(), 0) << "neither a group nor an offline contact";
    ClickOn(MsnTreeCtrl::FindItemByAccount(appFromUTF8(Account("dora")), Tree->GetRootItem()));
    ASSERT_NE(ChatOf("dora"), nullptr);
    EXPECT_TRUE(ChatOf("dora")->IsShowWindow());
    EXPECT_TRUE(AwaitReceived("> XFR "));
}

// A contact taken off the list while it talks stays in the conversation under its own name:
// the title, the window's participants and the strip's row read the conversation's record of
// it, not the list's, which went with the removal (a contact added next takes its memory).
TEST_F(MsnConversationTest, AContactRemovedDuringItsConversationKeepsItsNameThere) {
    ChatWnd* Chat = Open("bob");
    ASSERT_NE(Chat, nullptr);
    SwitchboardSession* Session = Chat->GetSession();
    Session->Invite(appFromUTF8(Account("ann")));
    ASSERT_TRUE(Pump([&] { return Chat->GetRosterCount() == 2; }));
    Msn* Client = Panel->GetClient();
    Client->RemoveFriend(appFromUTF8(Account("bob")), 0);
    ASSERT_TRUE(Pump([&] { return Client->FindFriend(appFromUTF8(Account("bob"))) == nullptr; }));
    Client->AddFriend(appFromUTF8(Account("hal")), 1);
    ASSERT_TRUE(Pump([&] { return Client->FindFriend(appFromUTF8(Account("hal"))) != nullptr; }));
    EXPECT_EQ(ToUtf8(Session->GetSessionTitle()), "Bob the Smith,Ann");
    // Ann leaves: the rest of the conversation is shown again.
    ASSERT_EQ(Service.Command("bot-send " + Account("ann") + " " + Account("wanderer") + " leave"), "ok");
    ASSERT_TRUE(Pump([&] { return Chat->GetRosterCount() == 1; }));
    EXPECT_EQ(Rows(Chat->GetFriendBox()), "Bob the Smith");
    EXPECT_EQ(Rows(Panel->GetTaskWnd()->GetTaskBox()), "Bob the Smith");
    EXPECT_EQ(ToUtf8(Session->GetSessionTitle()), "Bob the Smith");
    // Bob leaves too: the window stays, without its conversation.
    ASSERT_EQ(Service.Command("bot-send " + Account("bob") + " " + Account("wanderer") + " leave"), "ok");
    ASSERT_TRUE(Pump([&] { return Chat->GetSession() == nullptr; }));
    EXPECT_NE(Lines(Chat).find("Ann left the conversation."), std::string::npos) << Lines(Chat);
}
