// The messenger page's dialogs and buttons: each OK asks the service, and the contact tree
// shows the service's answer; empty input asks nothing; a choice the dialog cannot act on is
// told to the player while the dialog stays open.
#include <set>

#include "MsnDialogs.h"
#include "MsnTree.h"
#include "MsnWndTestSupport.h"
#include "WinMessages.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"

namespace {

// Fixture for the dialog tests. Each test starts signed in as "wanderer", so the contact tree and
// its groups already hold the service's list before any dialog is opened.
class MsnDialogsTest : public FMsnWndTest {
protected:
    void SetUp() override {
        FMsnWndTest::SetUp();
        // In gtest a fatal failure in SetUp keeps the test body from running, so no test works on
        // a panel that never signed in.
        ASSERT_TRUE(SignIn("wanderer"));
    }
    // dynamic_cast yields null when the dialog at Which is not a T, so a wrong index shows up as a
    // null dialog and not as a bad cast.
    template <class T> T* Dialog(INT Which) const { return dynamic_cast<T*>(Panel->GetDialog(Which)); }
    // OK as the button sends it.
    static void PressOK(ZCDialogBox* D, INT OKID) { D->WindowProc(WM_Q5_CONTROLNOTIFY, OKID, 1); }
    static void Type(ZCEditBox* Edit, const TCHAR* Text) {
        // Cleared first so the typed text replaces whatever an earlier case left in the box, not
        // appends to it.
        Edit->Clear();
        Edit->SetString(Text, 0);
    }
    // Chooses the combo row whose text is Name.
    static bool Choose(ZCComboBox* Combo, const char* Name) {
        // Linear search over the rows by exact text. When no row matches, the selection is left as
        // it was and false is returned, which callers turn into a failed ASSERT.
        for (INT i = 0; i < Combo->GetElementCount(); i++)
            if (ToUtf8(Combo->GetString(i)) == Name) {
                Combo->SetSelectedNum(i);
                return true;
            }
        return false;
    }
    std::string Group(const char* Name) const {
        // The appended " |" gives the last group an end marker too, so the substring below always
        // finds a closing separator.
        const std::string All = TreeText() + " |";
        const size_t At = All.find(std::string(Name) + " (");
        // Cuts from "Name (" up to the next " |". For example, "Smiths (0/1): Carl FLN | Traders
        // ..." yields "Smiths (0/1): Carl FLN". An absent group yields "", which the cases use to
        // test removal.
        return At == std::string::npos ? "" : All.substr(At, All.find(" |", At) - At);
    }
};

}  // namespace

// The cases share state and run in order. The group added in the second case is renamed in the
// third, Carl is moved into it in the fourth, removed in the fifth, and the emptied group is
// deleted in the sixth. Reordering them breaks the later checks.
TEST_F(MsnDialogsTest, EachDialogsOKAsksTheServiceAndTheTreeFollows) {
    struct FCase {
        const char* Name;
        std::function<void()> Act;
        // Polled through Pump until true, since the tree changes only after the service's reply is
        // read.
        std::function<bool()> Done;  // what the tree shows once the service answered
    } const Cases[] = {
        {"add a contact",
         [this] {
             Panel->OnAddFriendBtn();
             auto* D = Dialog<AddFriendDialog>(MsnWnd::DLG_AddFriend);
             Type(D->GetEditBox(), *appFromUTF8(Account("traveller")));
             PressOK(D, ADDFRIEND_OK_ID);
         },
         [this] {
             // Named by the account until the contact's own name is known.
             return Group("Friends") == "Friends (2/4): Ann NLN, Dora NLN, Erin FLN, " + Account("traveller") + " FLN";
         }},
        {"add a group",
         [this] {
             Panel->ShowAddGroupDialog();
             auto* D = Dialog<AddGroupDialog>(MsnWnd::DLG_AddGroup);
             Type(D->GetEditBox(), TEXT("Crafters"));
             PressOK(D, ADDGROUP_OK_ID);
         },
         [this] { return Group("Crafters") == "Crafters (0/0):"; }},
        {"rename a group",
         [this] {
             Panel->ShowRenameGroupDialog();
             auto* D = Dialog<RenameGroupDialog>(MsnWnd::DLG_RenameGroup);
             ASSERT_TRUE(Choose(D->GetCombo(), "Crafters"));
             Type(D->GetEditBox(), TEXT("Smiths"));
             PressOK(D, RENAMEGROUP_OK_ID);
         },
         [this] { return Group("Crafters").empty() && Group("Smiths") == "Smiths (0/0):"; }},
        {"move a contact to another group",
         [this] {
             ASSERT_NE(SelectContact("carl"), nullptr);
             Panel->OnMoveGroupBtn();
             auto* D = Dialog<MoveGroupDialog>(MsnWnd::DLG_MoveGroup);
             ASSERT_TRUE(Choose(D->GetCombo(), "Smiths"));
             PressOK(D, MOVEGROUP_OK_ID);
         },
         [this] {
             // The counts read as contacts not offline over all contacts, as in "Friends (2/4)"
             // with two NLN of four. Carl's move leaves Traders with Finn alone, still counted
             // online while AWY.
             return Group("Smiths") == "Smiths (0/1): Carl FLN" && Group("Traders") == "Traders (1/1): Finn of the Docks AWY";
         }},
        {"remove a contact",
         [this] {
             ASSERT_NE(SelectContact("carl"), nullptr);
             Panel->OnRemoveFriendBtn();
             auto* D = Dialog<RemoveFriendDialog>(MsnWnd::DLG_RemoveFriend);
             EXPECT_FALSE(D->GetBlockBox()->IsChecked());
             PressOK(D, REMOVEFRIEND_OK_ID);
         },
         [this] { return Group("Smiths") == "Smiths (0/0):"; }},
        {"remove the empty group",
         [this] {
             Panel->ShowRemoveGroupDialog();
             auto* D = Dialog<RemoveGroupDialog>(MsnWnd::DLG_RemoveGroup);
             ASSERT_TRUE(Choose(D->GetCombo(), "Smiths"));
             PressOK(D, REMOVEGROUP_OK_ID);
         },
         [this] { return Group("Smiths").empty() && !Group("Traders").empty(); }},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Act();
        // GetDialog may return null for a dialog never created, so only existing dialogs are
        // checked for being hidden.
        for (INT i = 0; i < MsnWnd::DLG_Count; i++)
            if (ZCDialogBox* D = Panel->GetDialog(i)) { EXPECT_FALSE(D->IsShowWindow()) << "OK closes the dialog " << i; }
        EXPECT_TRUE(Pump([&] { return C.Done(); })) << TreeText();
    }
    // None of the six cases may leave a notice behind.
    EXPECT_EQ(ShownMessage(), "");
}

TEST_F(MsnDialogsTest, BlockingAContactTogglesItsBlock) {
    ASSERT_NE(SelectContact("ann"), nullptr);
    // The blocked list is read straight from the client, so the waits below see the client's view
    // of each toggle.
    FriendList* Blocked = Panel->GetClient()->GetFriendLists()->GetBL();
    Panel->OnBlockFriendBtn();
    ASSERT_TRUE(Pump([&] { return Blocked->FindFriend(appFromUTF8(Account("ann"))) != nullptr; }));
    Panel->OnBlockFriendBtn();
    ASSERT_TRUE(Pump([&] { return Blocked->FindFriend(appFromUTF8(Account("ann"))) == nullptr; }));
    // The client may see the list change before the service has logged the other list's line.
    const auto Moves = [&] { return Received("> ADD ").size() + Received("> REM ").size(); };
    // The Pump result is ignored on purpose. A short count is reported by the EXPECT below,
    // together with the number actually seen.
    Pump([&] { return Moves() >= 4u; });
    EXPECT_EQ(Moves(), 4u) << "each way off one list and onto the other";
}

TEST_F(MsnDialogsTest, EmptyInputClosesTheDialogWithoutARequest) {
    // Counting the transcript lines before and after shows that no request reached the service.
    const size_t Before = Service.Transcript().size();
    Panel->OnAddFriendBtn();
    PressOK(Dialog<AddFriendDialog>(MsnWnd::DLG_AddFriend), ADDFRIEND_OK_ID);
    Panel->ShowAddGroupDialog();
    PressOK(Dialog<AddGroupDialog>(MsnWnd::DLG_AddGroup), ADDGROUP_OK_ID);
    Panel->ShowRenameGroupDialog();
    auto* Rename = Dialog<RenameGroupDialog>(MsnWnd::DLG_RenameGroup);
    // An existing group is chosen, so only the empty new name stops the rename.
    ASSERT_TRUE(Choose(Rename->GetCombo(), "Traders"));
    PressOK(Rename, RENAMEGROUP_OK_ID);
    Settle();
    EXPECT_EQ(Service.Transcript().size(), Before);
    for (INT Which : {MsnWnd::DLG_AddFriend, MsnWnd::DLG_AddGroup, MsnWnd::DLG_RenameGroup})
        EXPECT_FALSE(Panel->GetDialog(Which)->IsShowWindow()) << Which;
}

// The player is told what to choose; a dialog that raised the notice stays open beneath it.
TEST_F(MsnDialogsTest, AChoiceTheDialogCannotActOnIsToldAndTheDialogStays) {
    struct FCase {
        const char* Name;
        std::function<void()> Act;
        const char* Message;
        // -1 matches no dialog index, so for those cases every dialog must be hidden.
        INT StaysOpen;  // the dialog still shown beneath the notice, -1 none
    } const Cases[] = {
        {"remove without a contact chosen", [this] { Panel->OnRemoveFriendBtn(); },
         "Choose a contact to remove first.", -1},
        {"block without a contact chosen", [this] { Panel->OnBlockFriendBtn(); },
         "Choose a contact to block first.", -1},
        {"move without a contact chosen", [this] { Panel->OnMoveGroupBtn(); },
         "Choose a contact to move first.", -1},
        {"remove with a group chosen",
         [this] {
             Panel->ShowRemoveFriendDialog();
             MsnTree* Tree = Panel->GetTreeCtrl()->GetMsnTree();
             // A group item is selected directly, then the selection is cleared so later cases
             // start with nothing selected.
             Tree->m_pSelected = Panel->GetTreeCtrl()->FindGroupItem(0);
             PressOK(Panel->GetDialog(MsnWnd::DLG_RemoveFriend), REMOVEFRIEND_OK_ID);
             Tree->m_pSelected = nullptr;
         },
         "Choose a contact, not a group.", MsnWnd::DLG_RemoveFriend},
        {"remove a group that holds contacts",
         [this] {
             Panel->ShowRemoveGroupDialog();
             auto* D = Dialog<RemoveGroupDialog>(MsnWnd::DLG_RemoveGroup);
             ASSERT_TRUE(Choose(D->GetCombo(), "Friends"));
             PressOK(D, REMOVEGROUP_OK_ID);
         },
         "Only an empty group can be deleted.", MsnWnd::DLG_RemoveGroup},
    };
    const size_t Before = Service.Transcript().size();
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Act();
        EXPECT_EQ(ShownMessage(), C.Message);
        for (INT i = 0; i < MsnWnd::DLG_Count; i++)
            if (i != MsnWnd::DLG_Message && Panel->GetDialog(i)) {
                EXPECT_EQ(Panel->GetDialog(i)->IsShowWindow() != 0, i == C.StaysOpen) << i;
            }
        // OK on the notice dismisses it. The loop below then hides every dialog so the next case
        // starts from none shown.
        PressOK(Panel->GetDialog(MsnWnd::DLG_Message), MESSAGE_OK_ID);
        EXPECT_EQ(ShownMessage(), "");
        for (INT i = 0; i < MsnWnd::DLG_Count; i++)
            if (Panel->GetDialog(i)) Panel->GetDialog(i)->HideWindow();
    }
    Settle();
    EXPECT_EQ(Service.Transcript().size(), Before) << "nothing was asked";
}

TEST_F(MsnDialogsTest, AppearingOfflineIsConfirmedAndClosesTheConversations) {
    // The contact is built by hand with its account, name and online status, then used to open a
    // conversation to close.
    MsnFriend Ann;
    Ann.Account = appFromUTF8(Account("ann"));
    Ann.FriendlyName = TEXT("Ann");
    Ann.Status = TEXT("NLN");
    Panel->OpenChatWnd(Ann);
    ASSERT_NE(ChatOf("ann"), nullptr);
    Panel->ShowOfflineConfirmDialog();
    PressOK(Panel->GetDialog(MsnWnd::DLG_OfflineConfirm), OFFLINE_OK_ID);
    EXPECT_FALSE(Panel->GetDialog(MsnWnd::DLG_OfflineConfirm)->IsShowWindow());
    // Confirming closes the open conversation, so the panel no longer finds a window for Ann.
    EXPECT_EQ(ChatOf("ann"), nullptr);
    EXPECT_TRUE(Pump([&] { return Frame->GetMsnStatus() == TEXT("HDN"); }));
    // Cancel leaves the presence as it is.
    Panel->ShowOfflineConfirmDialog();
    Panel->GetDialog(MsnWnd::DLG_OfflineConfirm)->WindowProc(WM_Q5_CONTROLNOTIFY, OFFLINE_CANCEL_ID, 1);
    EXPECT_FALSE(Panel->GetDialog(MsnWnd::DLG_OfflineConfirm)->IsShowWindow());
}

// Users who added the player wait in the added-by dialog up to its most; one more is refused
// and told once, until an answer makes room; an account already waiting (in any case) is not
// queued again, full or not.
TEST_F(MsnDialogsTest, TheAddedByQueueHoldsItsMostAndTellsARefusalOnceUntilThereIsRoom) {
    // The log is cleared so Told counts only refusals logged by this test.
    appClearLogHistory();
    auto Adder = [](INT I) { return MsnFriend(FString::Printf(TEXT("adder%04d@messenger.velpane-sample.invalid"), I)); };
    // The steps below expect 1000 queued, so they assume MaxQueued is 1000.
    for (INT i = 0; i < AddedConfirmDialog::MaxQueued; i++) Panel->ShowAddedConfirmDialog(Adder(i));
    AddedConfirmDialog* Added = Panel->GetAddedConfirmDialog();
    ASSERT_NE(Added, nullptr);
    auto Told = [] {
        INT Lines = 0;
        for (const FString& Line : appLogHistory())
            Lines += Line.InStr(TEXT("1000 users who added the player wait for an answer, the most")) != INDEX_NONE;
        return Lines;
    };
    // The steps run in order on one queue. Each checks the queue size, the refusal lines so far
    // and which adder is at the front.
    struct FStep {
        const char* Why;
        std::function<void()> Act;
        INT Queued, ToldLines;
        INT First;  // the adder shown
    } const Steps[] = {
        {"full: the next is refused and told", [&] { Panel->ShowAddedConfirmDialog(Adder(1000)); }, 1000, 1, 0},
        {"still full: refused without a second line", [&] { Panel->ShowAddedConfirmDialog(Adder(1001)); }, 1000, 1, 0},
        {"one waiting, in capitals: not queued again",
         [&] { Panel->ShowAddedConfirmDialog(MsnFriend(TEXT("ADDER0999@MESSENGER.VELPANE-SAMPLE.INVALID"))); }, 1000, 1, 0},
        {"the first passed over: room for one", [&] { Added->WindowProc(WM_Q5_CONTROLNOTIFY, ADDEDCONFIRM_CANCEL_ID, 1); }, 999, 1, 1},
        {"the one passed over may wait again", [&] { Panel->ShowAddedConfirmDialog(Adder(0)); }, 1000, 1, 1},
        {"full again: the next refusal is told again", [&] { Panel->ShowAddedConfirmDialog(Adder(1002)); }, 1000, 2, 1},
        {"the first answered: room again", [&] { Added->WindowProc(WM_Q5_CONTROLNOTIFY, ADDEDCONFIRM_OK_ID, 1); }, 999, 2, 2},
        {"a newcomer waits last", [&] { Panel->ShowAddedConfirmDialog(Adder(1003)); }, 1000, 2, 2},
    };
    for (const FStep& Step : Steps) {
        SCOPED_TRACE(Step.Why);
        Step.Act();
        EXPECT_EQ(Added->GetQueueCount(), Step.Queued);
        EXPECT_EQ(Told(), Step.ToldLines);
        ASSERT_NE(Added->GetFirst(), nullptr);
        EXPECT_EQ(ToUtf8(Added->GetFirst()->Account), ToUtf8(Adder(Step.First).Account));
    }
    // Hidden, the queue is emptied: every one may wait again.
    Added->HideWindow();
    Panel->ShowAddedConfirmDialog(Adder(1001));
    EXPECT_EQ(Added->GetQueueCount(), 1);
}

TEST_F(MsnDialogsTest, TheDialogsShowOneAtATime) {
    // Showing the add-group dialog hides the add-contact one, so only one dialog is shown at a
    // time.
    Panel->OnAddFriendBtn();
    Panel->ShowAddGroupDialog();
    EXPECT_FALSE(Panel->GetDialog(MsnWnd::DLG_AddFriend)->IsShowWindow());
    EXPECT_TRUE(Panel->GetDialog(MsnWnd::DLG_AddGroup)->IsShowWindow());
    // A notice from outside a dialog puts every dialog away.
    Panel->ShowMessage(TEXT("Hello"));
    EXPECT_FALSE(Panel->GetDialog(MsnWnd::DLG_AddGroup)->IsShowWindow());
    EXPECT_EQ(ShownMessage(), "Hello");
}

// The messenger's classes, as the engine's class list has them: the 37 registered under their
// whole names, and each dialog right under the dialog box. The nine dialogs' shared layer is
// the code's own and no engine class, so an engine IsA test or a class look-up never meets it.
TEST(MsnDialogClasses, TheMessengerRegistersItsThirtySevenClassesAndEachDialogIsADialogBox) {
    const std::set<std::string> Messenger = {
        "InviteBox", "InviteWnd", "FriendBox", "ChatBox", "ChatFrameCtrl", "ChatWnd", "Task", "TaskBox",
        "TaskWnd", "OfflineConfirmDialog", "AddFriendDialog", "RemoveFriendDialog", "AddedConfirmDialog",
        "MoveGroupDialog", "AddGroupDialog", "RenameGroupDialog", "RemoveGroupDialog", "MessageDialog",
        "Q5ChatBox", "Q5ChatFrameCtrl", "Q5ChatWnd", "Q5Task", "Q5TaskBox", "Q5TaskWnd", "MsnTree",
        "MsnTreeCtrl", "LoginWnd", "VersionWnd", "LoadingWnd", "AlarmWnd", "StatusWnd", "OptionWnd",
        "MsnWnd", "Q5FriendWnd", "MessengerWnd", "Q5FriendTree", "Q5FriendTreeCtrl"};
    // std::set drops duplicates, so this guards the literal against a repeated or missing name.
    ASSERT_EQ(Messenger.size(), 37u);
    // Only the messenger's classes keep their whole C++ name as their engine name.
    std::set<std::string> WholeNamed;
    // Walks every engine object and keeps only class objects. Null slots in the object table are
    // skipped.
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* O = UObject::GetIndexedObject(i);
        if (!O || !O->IsA(UClass::StaticClass())) continue;
        UClass* C = (UClass*)O;
        // Keeps classes from the Velpane package whose C++ name matches the engine name exactly,
        // case included.
        if (C->PackageName == TEXT("Velpane") && C->CppName.ExactEquals(FString(C->GetName())))
            WholeNamed.insert(ToUtf8(C->CppName));
    }
    EXPECT_EQ(WholeNamed, Messenger);

    const struct {
        UClass* Class;
        const char* Name;
    } Dialogs[] = {
        {AddFriendDialog::StaticClass(), "AddFriendDialog"},
        {RemoveFriendDialog::StaticClass(), "RemoveFriendDialog"},
        {AddedConfirmDialog::StaticClass(), "AddedConfirmDialog"},
        {MoveGroupDialog::StaticClass(), "MoveGroupDialog"},
        {AddGroupDialog::StaticClass(), "AddGroupDialog"},
        {RenameGroupDialog::StaticClass(), "RenameGroupDialog"},
        {RemoveGroupDialog::StaticClass(), "RemoveGroupDialog"},
        {OfflineConfirmDialog::StaticClass(), "OfflineConfirmDialog"},
        {MessageDialog::StaticClass(), "MessageDialog"},
    };
    for (const auto& Row : Dialogs) {
        SCOPED_TRACE(Row.Name);
        EXPECT_EQ(ToUtf8(FString(Row.Class->GetName())), Row.Name);
        // Asserting first stops this row before a null superclass would be dereferenced below.
        ASSERT_NE(Row.Class->GetSuperClass(), nullptr);
        // Each dialog's direct engine superclass is CDialogBox, so the shared dialog layer is
        // never registered between them.
        EXPECT_EQ(ToUtf8(FString(Row.Class->GetSuperClass()->GetName())), "CDialogBox");
    }
}
