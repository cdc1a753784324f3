// The contact tree's order, group labels and presence icons, and the cut of over-long lines.
#include <functional>
#include <sstream>

#include "MsnChatBox.h"
#include "MsnTree.h"
#include "MsnUI.h"
#include "MsnWndTestSupport.h"
#include "TestSupport.h"
#include "UnCanvas.h"
#include "ZChatWnd.h"
#include "ZButton.h"
#include "ZGDevice.h"

namespace {

// Builds item trees that are not attached to any window, so the static ordering and labelling
// helpers can be checked on their own.
class MsnTreeOrderTest : public FVelpaneTest {
protected:
    // A group item whose contacts are "name:status" pieces separated by blanks.
    static ZCTVItem* Group(const std::string& Contacts) {
        // The name before the ':' becomes the label and the rest goes to Text4 as the status, so
        // "Friends:-" gives a status of "-". The caller deletes the returned group.
        ZCTVItem* G = new ZCTVItem();
        std::istringstream In(Contacts);
        for (std::string Piece; In >> Piece;) {
            ZCTVItem* C = new ZCTVItem();
            C->SetLabel(*appFromUTF8(Piece.substr(0, Piece.find(':'))));
            C->SetText4(*appFromUTF8(Piece.substr(Piece.find(':') + 1)));
            G->AddChildItem(C);
        }
        return G;
    }
    // A label plus a status in Text4 is the only input these tests give the insert-index helpers.
    static ZCTVItemInfo Item(const char* Name, const char* Status) {
        ZCTVItemInfo Info;
        Info.SetLabel(*appFromUTF8(Name));
        Info.SetText4(*appFromUTF8(Status));
        return Info;
    }
};

}  // namespace

TEST_F(MsnTreeOrderTest, AContactGoesAmongTheOnlineOrTheOfflineByName) {
    struct FCase {
        const char* Why;
        const char* Children;
        const char* Name;
        const char* Status;
        INT Index;  // -1: appended
    } const Cases[] = {
        {"between, whatever the case", "Alice:NLN carol:NLN", "bob", "NLN", 1},
        {"before an equal name", "Alice:NLN bob:NLN", "Bob", "NLN", 1},
        {"after every name", "Alice:NLN bob:NLN", "zed", "AWY", -1},
        {"a digit before a letter", "Alice:NLN", "7even", "NLN", 0},
        {"Hangul before Latin letters", "Alice:NLN", "\xea\xb0\x80\xeb\x82\x98", "NLN", 0},
        {"offline after every online one", "Alice:NLN Zed:BSY", "Aaron", "FLN", -1},
        {"online before every offline one", "Alice:NLN Aaron:FLN", "Zed", "NLN", 1},
        {"among the offline by name", "Alice:NLN Aaron:FLN Zora:FLN", "Bea", "FLN", 2},
        {"appearing offline counts as online", "Alice:NLN Aaron:FLN", "Bea", "HDN", 1},
        {"into an empty group", "", "Bea", "NLN", -1},
    };
    // Names compare without regard to case, digits come before letters, and an equal name goes in
    // front. Offline means FLN only, so in "Alice:NLN Aaron:FLN" an HDN "Bea" takes index 1, ahead
    // of Aaron.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCTVItem* G = Group(C.Children);
        // The helper returns the child position to insert at, or -1 when the item belongs after
        // every child.
        EXPECT_EQ(MsnTree::GetFriendInsertIndex(Item(C.Name, C.Status), G), C.Index);
        delete G;
    }
}

// The "-" statuses are placeholders. With "Friends" and "Traders" present, "Guild Mates" lands at
// 1, "friends" goes before its equal at 0, "1st" at 0, and "Zone" is appended.
TEST_F(MsnTreeOrderTest, GroupsGoInOrderOfTheirNames) {
    ZCTVItem* Root = Group("Friends:- Traders:-");
    EXPECT_EQ(MsnTree::GetGroupInsertIndex(Item("Guild Mates", ""), Root), 1);
    EXPECT_EQ(MsnTree::GetGroupInsertIndex(Item("friends", ""), Root), 0) << "before an equal name";
    EXPECT_EQ(MsnTree::GetGroupInsertIndex(Item("Zone", ""), Root), -1);
    EXPECT_EQ(MsnTree::GetGroupInsertIndex(Item("1st", ""), Root), 0);
    delete Root;
}

TEST_F(MsnTreeOrderTest, AGroupLabelCountsItsOnlineContacts) {
    struct FCase {
        const char* Children;
        const char* Label;
    } const Cases[] = {
        {"a:NLN b:NLN c:FLN d:HDN e:HDN", "Crew (2/5)"},
        {"a:AWY b:BSY c:PHN d:LUN e:BRB f:IDL", "Crew (6/6)"},
        {"", "Crew (0/0)"},
    };
    // The label shows online over total. HDN counts as offline here although it counts as online
    // for ordering: "a:NLN b:NLN c:FLN d:HDN e:HDN" gives 2/5, and every other known status counts
    // as online.
    for (const FCase& C : Cases) {
        ZCTVItem* G = Group(C.Children);
        G->SetLabel(TEXT("Crew"));
        EXPECT_EQ(ToUtf8(MsnTree::MakeGroupLabel(G)), C.Label) << C.Children;
        delete G;
    }
}

TEST_F(MsnTreeOrderTest, EachPresenceHasItsIconInEachList) {
    struct FCase {
        const char* Status;
        const char* Tree;
        const char* List;    // the conversation's participants
        const char* Invite;  // the invite window (offline contacts cannot be asked)
    } const Cases[] = {
        {"NLN", "msnicon1", "msnicon1", "msnicon1"}, {"BRB", "msnicon2", "msnicon2", "msnicon2"},
        {"IDL", "msnicon2", "msnicon2", "msnicon2"}, {"AWY", "msnicon2", "msnicon2", "msnicon2"},
        {"LUN", "msnicon2", "msnicon2", "msnicon2"}, {"BSY", "msnicon3", "msnicon3", "msnicon3"},
        {"PHN", "msnicon3", "msnicon3", "msnicon3"}, {"FLN", "msnicon4", "msnicon4", ""},
        {"HDN", "msnicon4", "", ""},                 {"XYZ", "", "", ""},
        {"", "", "", ""},
    };
    // Keeps the text after the last '.', and the whole name when there is none. A null name,
    // returned when a list shows no icon, becomes the empty string.
    auto Leaf = [](const TCHAR* Name) {
        const std::string S = Name ? ToUtf8(Name) : "";
        return S.substr(S.rfind('.') + 1);
    };
    // Away-like statuses share msnicon2 and busy ones msnicon3. The list drops HDN, the invite
    // window also drops FLN, and an unknown or empty status has no icon anywhere.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Status);
        const FString Status = appFromUTF8(C.Status);
        EXPECT_EQ(Leaf(MsnUI::StatusIconName(Status, MSNICONS_Tree)), C.Tree);
        EXPECT_EQ(Leaf(MsnUI::StatusIconName(Status, MSNICONS_List)), C.List);
        EXPECT_EQ(Leaf(MsnUI::StatusIconName(Status, MSNICONS_Invite)), C.Invite);
    }
}

// A received line longer than a conversation row's buffer is cut, never on half a character.
TEST_F(MsnTreeOrderTest, AnOverLongTextIsCutOnACharacterBoundary) {
    const FString Ascii = FString::Printf(TEXT("%s"), *FString(std::u16string(3000, u'a')));
    // 3000 single-unit characters are cut to exactly MSN_LINE_UNITS.
    EXPECT_EQ(MsnUI::CutAtCharacter(Ascii, MSN_LINE_UNITS).Len(), MSN_LINE_UNITS);
    EXPECT_EQ(MsnUI::CutAtCharacter(TEXT("short"), MSN_LINE_UNITS), FString(TEXT("short")));
    // A character outside the basic plane takes two units; the cut never splits it.
    std::u16string Pairs(MSN_LINE_UNITS - 1, u'a');
    // The first surrogate pair sits in units MSN_LINE_UNITS-1 and MSN_LINE_UNITS, so a limit of
    // MSN_LINE_UNITS would land inside it.
    Pairs += u"\U0001F600\U0001F600";
    // The pair that does not fit is dropped whole, leaving MSN_LINE_UNITS - 1 units.
    const FString Cut = MsnUI::CutAtCharacter(FString(Pairs), MSN_LINE_UNITS);
    EXPECT_EQ(Cut.Len(), MSN_LINE_UNITS - 1);
    // One unit more lets the first pair in whole, giving MSN_LINE_UNITS + 1 units.
    EXPECT_EQ(MsnUI::CutAtCharacter(FString(Pairs), MSN_LINE_UNITS + 1).Len(), MSN_LINE_UNITS + 1);
    // A negative limit gives an empty text.
    EXPECT_EQ(MsnUI::CutAtCharacter(TEXT("abc"), -4).Len(), 0);
}

// ---- Presence and name changes in a group ---------------------------------------------------------

namespace {

// Works on the panel's real tree control, so moves go through the same update paths the messenger
// uses.
class MsnTreeMoveTest : public FMsnWndTest {
protected:
    MsnTreeCtrl* Ctrl = nullptr;
    void SetUp() override {
        FMsnWndTest::SetUp();
        Ctrl = Panel->GetTreeCtrl();
        ASSERT_NE(Ctrl, nullptr);
        // Each test starts from an empty tree holding only the root and the "Crew" group with id
        // 0, which Accounts reads back.
        Ctrl->Clear();
        Ctrl->AddRootItem();
        Ctrl->AddGroupItem(MsnGroup(TEXT("Crew"), 0));
    }
    static MsnFriend Contact(const char* Account, const char* Name, const char* Status) {
        MsnFriend F(appFromUTF8(Account), appFromUTF8(Name));
        F.Status = appFromUTF8(Status);
        return F;
    }
    // The group's contacts by account, in order.
    std::string Accounts() const {
        std::string Out;
        // Text3 of each child is compared against the account strings the contacts were made with.
        for (ZCTVItem* C : Ctrl->FindGroupItem(0)->Children) Out += (Out.empty() ? "" : " ") + ToUtf8(FString(C->Text3));
        return Out;
    }
};

}  // namespace

// A contact's item moves to its place when its presence or name changes; among contacts of
// equal presence and name, the one put in place last comes first, whether it moved or stayed.
TEST_F(MsnTreeMoveTest, AChangedContactTakesItsPlaceAmongEqualNamesAsTheLastPutThere) {
    // Online Amy and then online Sam c come first. Among the offline Sams, b was added after a and
    // so goes in front of a, and Zed follows.
    for (const MsnFriend& F : {Contact("a", "Sam", "FLN"), Contact("b", "Sam", "FLN"), Contact("c", "Sam", "NLN"),
                               Contact("d", "Zed", "FLN"), Contact("e", "Amy", "NLN")})
        Ctrl->AddFriendItem(F);
    ASSERT_EQ(Accounts(), "e c b a d");
    struct FStep {
        const char* Why;
        std::function<void()> Act;
        const char* Order;
    } const Steps[] = {
        {"online: first of the online Sams", [&] { Ctrl->UpdateFriendItem(Contact("a", "Sam", "NLN")); }, "e a c b d"},
        {"unchanged, behind an equal: to the front of its equals", [&] { Ctrl->UpdateFriendItem(Contact("c", "Sam", "NLN")); },
         "e c a b d"},
        {"away counts as online", [&] { Ctrl->UpdateFriendItem(Contact("b", "Sam", "AWY")); }, "e b c a d"},
        {"renamed to the name behind it: stays, first of its equals",
         [&] { Ctrl->UpdateFriendItem(Contact("e", "Sam", "NLN")); }, "e b c a d"},
        {"online, still after its neighbour: stays", [&] { Ctrl->UpdateFriendItem(Contact("d", "Zed", "NLN")); }, "e b c a d"},
        {"the last of four equals goes offline", [&] { Ctrl->UpdateFriendItem(Contact("a", "Sam", "FLN")); }, "e b c d a"},
        {"removed", [&] { Ctrl->RemoveFriend(TEXT("c")); }, "e b d a"},
        {"listed again: first of its equals", [&] { Ctrl->AddFriendItem(Contact("c", "Sam", "NLN")); }, "c e b d a"},
        {"the middle of three equals goes offline, before an equal offline one",
         [&] { Ctrl->UpdateFriendItem(Contact("e", "Sam", "FLN")); }, "c b d e a"},
        {"the first of two offline equals comes online", [&] { Ctrl->UpdateFriendItem(Contact("e", "Sam", "BSY")); },
         "e c b d a"},
    };
    // Steps build on one another: each one acts on the order the step before left. For instance,
    // when a comes online it goes ahead of c, giving "e a c b d".
    for (const FStep& Step : Steps) {
        SCOPED_TRACE(Step.Why);
        Step.Act();
        EXPECT_EQ(Accounts(), Step.Order);
    }
}

// ---- Drawn with the built textures ---------------------------------------------------------------

namespace {

// Draws with the built textures, so painted icons come out as named texture objects the test can
// read.
class MsnDrawnTest : public FMsnWndTest {
protected:
    void SetUp() override {
        bUseBuiltTextures = true;
        FMsnWndTest::SetUp();
    }
    // The texture names a paint of the window drew ("msnicon1", ...), in order.
    std::vector<std::string> DrawnTextures(ZCWnd* Wnd) {
        // Records every canvas call made during one OnPaint, collects the name of each object
        // argument in call order, then turns recording off again so later paints are not captured.
        UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
        ZCGDevice Device;
        Device.SetCanvas(Canvas);
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Wnd->OnPaint(&Device);
        std::vector<std::string> Out;
        for (INT i = 0; i < Canvas->Calls.Num(); i++)
            for (const FCanvasArg& A : Canvas->Calls(i).Args)
                if (UObject* O = A.AsObject()) Out.push_back(ToUtf8(FString(O->GetName())));
        Canvas->SetRecordCalls(0);
        return Out;
    }
};

}  // namespace

TEST_F(MsnDrawnTest, TheTreeDrawsEachContactsPresenceAndABlockedContactsMark) {
    // Expanding the group is what makes its contacts' rows, and so their icons, get painted.
    ASSERT_TRUE(SignIn("wanderer"));
    MsnTree* Tree = Panel->GetTreeCtrl()->GetMsnTree();
    ZCTVItem* Friends = Panel->GetTreeCtrl()->FindGroupItem(0);
    Friends->ExpandItem();
    auto Icons = [&] {
        std::string Out;
        for (const std::string& Name : DrawnTextures(Tree))
            if (Name.rfind("msnicon", 0) == 0) Out += (Out.empty() ? "" : " ") + Name;
        return Out;
    };
    // Ann and Dora online, Erin offline.
    EXPECT_EQ(Icons(), "msnicon1 msnicon1 msnicon4");
    ASSERT_NE(SelectContact("dora"), nullptr);
    Panel->OnBlockFriendBtn();
    // Blocking is confirmed by the server, so the test waits until Dora appears on the block list
    // before painting again.
    ASSERT_TRUE(Pump([&] { return Panel->GetClient()->GetFriendLists()->GetBL()->FindFriend(appFromUTF8(Account("dora"))); }));
    // Dora's presence icon is replaced by msnicon5 while the others keep theirs.
    EXPECT_EQ(Icons(), "msnicon1 msnicon5 msnicon4");
}

TEST_F(MsnDrawnTest, TheChatWindowsMessengerButtonShowsThePresence) {
    ZCChatWnd* Chat = dynamic_cast<ZCChatWnd*>(Root()->GetWnd(CWND_Chat));
    ASSERT_NE(Chat, nullptr);
    ZCButton* Button = Chat->GetMessengerButton();
    ASSERT_NE(Button, nullptr);
    auto Picture = [&] {
        DrawnTextures(Chat);  // the paint asks the messenger for its presence
        // Names match without regard to case (the first spelling met is kept).
        std::string Path = Button->m_pNormalTexture ? ToUtf8(FString(Button->m_pNormalTexture->GetPathName())) : "none";
        for (char& Ch : Path) Ch = (char)tolower((unsigned char)Ch);
        return Path;
    };
    // Signed out, the button shows chatting_msn5. Signed in, BSY, AWY, HDN and NLN map to msn3,
    // msn2, msn4 and msn1.
    EXPECT_EQ(Picture(), "q5ui_vd3.msn.chatting_msn5") << "signed out";
    ASSERT_TRUE(SignIn("wanderer"));
    struct FCase {
        const char* Status;
        const char* Picture;
    } const Cases[] = {{"BSY", "q5ui_vd3.msn.chatting_msn3"}, {"AWY", "q5ui_vd3.msn.chatting_msn2"}, {"HDN", "q5ui_vd3.msn.chatting_msn4"}, {"NLN", "q5ui_vd3.msn.chatting_msn1"}};
    for (const FCase& C : Cases) {
        Panel->GetClient()->ChangeStatus(appFromUTF8(C.Status));
        // The frame's own status must have caught up before painting, or the button would still
        // show the previous presence.
        ASSERT_TRUE(Pump([&] { return Frame->GetMsnStatus() == appFromUTF8(C.Status); })) << C.Status;
        EXPECT_EQ(Picture(), C.Picture) << C.Status;
    }
}
