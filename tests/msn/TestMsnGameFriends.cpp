// The game's own friend list on the messenger frame's second page, as the server's events
// reach it through the console window: the online and offline groups, the friends'
// conversations (a hidden window and a blinking strip row for a line, the server's notices,
// lines to a friend who is not in the game), and the windows' reuse.
#include "MsnTaskWnd.h"
#include "MsnTree.h"
#include "MsnWndTestSupport.h"
#include "Q5ChatWnd.h"
#include "WinMessages.h"
#include "ZEditBox.h"

namespace {

struct FServerFriend {
    INT DBId;
    const TCHAR* Name;
    INT Status;
};
const FServerFriend GServerFriends[] = {
    {11, TEXT("Rowan"), 1}, {12, TEXT("ilse"), 0}, {13, TEXT("Marta"), 1}, {14, TEXT("Bram"), 0}, {15, TEXT("tomas"), 1},
};

class MsnGameFriendsTest : public FMsnWndTest {
protected:
    void SetUp() override {
        bStartService = false;
        FMsnWndTest::SetUp();
        Console->ClearGameFriendList();
        for (const FServerFriend& F : GServerFriends) Console->ReceiveFriendAdd(F.DBId, F.Name, F.Status, 2);
        Console->EndGameFriendList();
        Net->Requests.Empty();
    }
    // "Online (n): a, b | Offline (m): c".
    std::string FriendTree() const {
        Q5FriendTree* Tree = Friends->GetTreeCtrl()->GetFriendTree();
        ZCTVItem* Top = Tree ? Tree->GetRootItem() : nullptr;
        if (!Top) return "";
        std::string Out;
        for (ZCTVItem* Group : Top->Children) {
            Out += (Out.empty() ? "" : " | ") + ToUtf8(Q5FriendTree::MakeGroupLabel(Group)) + ":";
            for (INT i = 0; i < Group->GetChildCount(); i++) Out += std::string(i ? ", " : " ") + ToUtf8(FString(Group->GetChild(i)->Label));
        }
        return Out;
    }
    static std::string Lines(Q5ChatWnd* Chat) { return Rows(Chat->GetChatBox()); }
    static void Say(Q5ChatWnd* Chat, const TCHAR* Text) {
        Chat->GetEditBox()->SetString(Text, 0);
        Chat->WindowProc(WM_Q5_CONTROLNOTIFY, Q5CHATWND_EDIT_ID, 1);
    }
};

}  // namespace

TEST_F(MsnGameFriendsTest, TheServersListFillsTheOnlineAndOfflineGroups) {
    // Online first, then by name with capitals before small letters.
    EXPECT_EQ(FriendTree(), "Online (3): Marta, Rowan, tomas | Offline (2): Bram, ilse");
    struct FStep {
        const char* What;
        std::function<void(ZConsoleWnd*)> Event;
        const char* Tree;
    } const Steps[] = {
        {"a friend leaves the game", [](ZConsoleWnd* C) { C->ReceiveFriendStatus(0, TEXT("Marta"), 13); },
         "Online (2): Rowan, tomas | Offline (3): Bram, Marta, ilse"},
        {"a friend enters it", [](ZConsoleWnd* C) { C->ReceiveFriendStatus(1, TEXT("ilse"), 12); },
         "Online (3): Rowan, ilse, tomas | Offline (2): Bram, Marta"},
        {"a new friend", [](ZConsoleWnd* C) { C->ReceiveFriendChange(1, 16, TEXT("Nils"), 1, 3); },
         "Online (4): Nils, Rowan, ilse, tomas | Offline (2): Bram, Marta"},
        {"a friend's record changes", [](ZConsoleWnd* C) { C->ReceiveFriendChange(2, 16, TEXT("Nils"), 0, 3); },
         "Online (3): Rowan, ilse, tomas | Offline (3): Bram, Marta, Nils"},
        {"a friend is removed", [](ZConsoleWnd* C) { C->ReceiveFriendChange(3, 14, TEXT("Bram"), 0, 3); },
         "Online (3): Rowan, ilse, tomas | Offline (2): Marta, Nils"},
        {"an unknown change", [](ZConsoleWnd* C) { C->ReceiveFriendChange(9, 17, TEXT("Odo"), 1, 3); },
         "Online (3): Rowan, ilse, tomas | Offline (2): Marta, Nils"},
        {"the status of someone not listed", [](ZConsoleWnd* C) { C->ReceiveFriendStatus(1, TEXT("Odo"), 17); },
         "Online (3): Rowan, ilse, tomas | Offline (2): Marta, Nils"},
        {"a status neither online nor offline has no group", [](ZConsoleWnd* C) { C->ReceiveFriendStatus(2, TEXT("Rowan"), 11); },
         "Online (2): ilse, tomas | Offline (2): Marta, Nils"},
    };
    for (const FStep& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Event(Console);
        EXPECT_EQ(FriendTree(), S.Tree);
    }
    // A new list replaces the old one.
    Console->ClearGameFriendList();
    Console->ReceiveFriendAdd(21, TEXT("Wynn"), 1, 2);
    Console->EndGameFriendList();
    EXPECT_EQ(FriendTree(), "Online (1): Wynn | Offline (0):");
}

// The strip takes no focus: it shows where it stands among the root's windows, moving none.
TEST_F(MsnGameFriendsTest, AFriendsLineWaitsInAHiddenWindowWhileItsStripRowBlinks) {
    const std::vector<ZCWnd*> Before = RootOrder();
    Console->ReceiveFriendMessage(0, TEXT("Marta"), TEXT("Bridge at dusk?"));
    Q5ChatWnd* Chat = Friends->GetChatWndOf(TEXT("Marta"));
    ASSERT_NE(Chat, nullptr);
    EXPECT_FALSE(Chat->IsShowWindow());
    EXPECT_EQ(Lines(Chat), "Marta says:|   Bridge at dusk?");
    Q5TaskWnd* Strip = Friends->GetTaskWnd();
    ASSERT_NE(Strip, nullptr);
    EXPECT_TRUE(Strip->IsShowWindow());
    EXPECT_EQ(Rows(Strip->GetTaskBox()), "Marta");
    // The strip (and the conversation window) made on first use join the root's windows behind
    // those of their kind; every window that was there keeps its place.
    EXPECT_EQ(RootOrder(&Before), Before);
    EXPECT_TRUE(StandsBehind(Strip, Before));
    Q5Task* Row = Strip->FindTask(TEXT("Marta"));
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->m_bBlink, 1);
    // A second line goes to the same window; the server's notices show as red lines; a line
    // without a sender or a text is dropped.
    Console->ReceiveFriendMessage(0, TEXT("Marta"), TEXT("Or later"));
    for (INT Kind : {145, 147, 620, 1079, 7}) Console->ReceiveFriendMessage(Kind, TEXT("Marta"), TEXT(""));
    Console->ReceiveFriendMessage(0, nullptr, TEXT("lost"));
    Console->ReceiveFriendMessage(0, TEXT("Marta"), nullptr);
    EXPECT_EQ(Friends->GetChatWndCount(), 1);
    EXPECT_EQ(Lines(Chat),
              "Marta says:|   Bridge at dusk?|Marta says:|   Or later|That friend is not in the game now.|"
              "There is no such character.|That friend has blocked your |messages.|Your friend does not take messages |now.");
    EXPECT_EQ(Chat->GetChatBox()->GetRowColor(4), 0xffe37171u);
    // A click on the row shows the window and stops the blinking.
    TaskBox* Box = Strip->GetTaskBox();
    const LPARAM OnRow = PackPoint(Box->m_Rect.X + 30, Box->m_Rect.Y + 8);
    Box->WindowProc(WM_LBUTTONDOWN, 0, OnRow);
    Box->WindowProc(WM_LBUTTONUP, 0, OnRow);
    EXPECT_TRUE(Chat->IsShowWindow());
    EXPECT_EQ(Row->m_bBlink, 0);
}

TEST_F(MsnGameFriendsTest, ALineGoesToAFriendInTheGameAndShowsUnderThePlayersName) {
    struct FCase {
        const char* What;
        const TCHAR* Friend;
        bool bPlayerInWorld;
        const char* Requests;
        const char* Lines;
    } const Cases[] = {
        {"a friend in the game", TEXT("Rowan"), true, "NetSendFriendMessage(\"Rowan\", \"Hail\")", "Hero says:|   Hail"},
        {"without the player's character the line is sent but not shown", TEXT("Rowan"), false,
         "NetSendFriendMessage(\"Rowan\", \"Hail\")", ""},
        {"a friend not in the game", TEXT("Bram"), true, "", "This message was not delivered:|   Hail"},
        {"someone not in the list", TEXT("Odo"), true, "", "This message was not delivered:|   Hail"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Controller->Pawn = C.bPlayerInWorld ? Pawn : nullptr;
        Friends->OpenChatWnd(C.Friend);
        Q5ChatWnd* Chat = Friends->GetChatWndOf(C.Friend);
        ASSERT_NE(Chat, nullptr);
        EXPECT_TRUE(Chat->IsShowWindow());
        Net->Requests.Empty();
        Say(Chat, TEXT("Hail"));
        EXPECT_EQ(DescribeRequests(Net), C.Requests);
        EXPECT_EQ(Lines(Chat), C.Lines);
        EXPECT_EQ(ToUtf8(Chat->GetEditBox()->GetString()), "");
        Chat->WindowProc(WM_Q5_CONTROLNOTIFY, ZFRAME_CLOSE_ID, 0);
    }
    Controller->Pawn = Pawn;
    // One window served every conversation in turn; with none open the strip hides.
    EXPECT_EQ(Friends->GetChatWndCount(), 1);
    EXPECT_FALSE(Friends->GetTaskWnd()->IsShowWindow());
}

TEST_F(MsnGameFriendsTest, ADoubleClickOpensAConversationWithAFriendInTheGameOnly) {
    Q5FriendTree* Tree = Friends->GetTreeCtrl()->GetFriendTree();
    for (ZCTVItem* Group : Tree->GetRootItem()->Children) Group->ExpandItem();
    Tree->DrawItem(nullptr, Tree->GetRootItem(), 0, 0);  // where each item lies
    auto DoubleClick = [&](const TCHAR* Name) {
        for (ZCTVItem* Group : Tree->GetRootItem()->Children)
            for (ZCTVItem* Item : Group->Children)
                if (FString(Item->Label) == Name)
                    Friends->OnLButtonDblClick(0, PackPoint(Item->TextRect.X + 10, Item->TextRect.Y + 5));
    };
    DoubleClick(TEXT("Bram"));
    EXPECT_EQ(Friends->GetChatWndCount(), 0);
    DoubleClick(TEXT("Marta"));
    ASSERT_NE(Friends->GetChatWndOf(TEXT("Marta")), nullptr);
    EXPECT_TRUE(Friends->GetChatWndOf(TEXT("Marta"))->IsShowWindow());
}

TEST_F(MsnGameFriendsTest, ANewListClosesTheConversations) {
    Console->ReceiveFriendMessage(0, TEXT("Marta"), TEXT("Hi"));
    Q5ChatWnd* Chat = Friends->GetChatWndOf(TEXT("Marta"));
    ASSERT_NE(Chat, nullptr);
    Console->ClearGameFriendList();
    EXPECT_EQ(Friends->GetChatWndOf(TEXT("Marta")), nullptr);
    EXPECT_FALSE(Chat->IsInUse());
    EXPECT_FALSE(Chat->IsShowWindow());
    EXPECT_EQ(Lines(Chat), "");
    EXPECT_EQ(Friends->GetTaskWnd()->GetTaskCount(), 0);
    EXPECT_FALSE(Friends->GetTaskWnd()->IsShowWindow());
}
