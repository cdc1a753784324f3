// The messenger page: signing in from its sign-in panel, the contact tree and its presence,
// what each error tells the player, the status menu, the options, the outdated program, and
// signing out (from the page and from the console).
#include "EngineGlobals.h"
#include "MsnAlarmWnd.h"
#include "MsnChatWnd.h"
#include "MsnDialogs.h"
#include "MsnSignInPanels.h"
#include "MsnStatusWnd.h"
#include "MsnTree.h"
#include "MsnWndTestSupport.h"
#include "UnConfig.h"
#include "WinSock.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"
#include "ZGameMenuWnds.h"
#include "ZOptionManager.h"

namespace {

class MsnPanelTest : public FMsnWndTest {
protected:
    UBOOL Shows(ZCWnd* Wnd) const { return Wnd && Wnd->IsShowWindow(); }
    UBOOL ButtonsShow() const { return Shows(Panel->GetButton(MSNWND_ADD_ID)) && Shows(Panel->GetButton(MSNWND_SIGNOUT_ID)); }
};

const char* const WandererTree =
    "Friends (2/3): Ann NLN, Dora NLN, Erin FLN | Guild Mates (1/2): Bob the Smith BSY, Gale FLN | "
    "Traders (1/2): Finn of the Docks AWY, Carl FLN";

}  // namespace

TEST_F(MsnPanelTest, SigningInShowsProgressThenTheContactsInTheirGroups) {
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
    EXPECT_FALSE(ButtonsShow());
    LoginWnd* Login = Panel->GetLoginWnd();
    Login->GetAccountBox()->SetString(*appFromUTF8(Account("wanderer")), 0);
    Login->GetPasswordBox()->SetString(TEXT("velpane"), 0);
    Login->SignIn();
    // Both boxes are emptied at once; the progress panel shows while the sign-in runs.
    EXPECT_EQ(ToUtf8(Login->GetPasswordBox()->GetString()), "");
    EXPECT_FALSE(Shows(Login));
    ASSERT_TRUE(Shows(Panel->GetLoadingWnd()));
    EXPECT_EQ(Panel->GetLoadingWnd()->GetState(), LoadingWnd::STATE_SigningIn);
    ASSERT_TRUE(Pump([&] { return Panel->IsSignedIn() && !Panel->IsFriendTreeEmpty(); }));
    // The contacts' presence follows the list.
    Pump([&] { return TreeText() == WandererTree; });
    EXPECT_FALSE(Shows(Panel->GetLoadingWnd()));
    EXPECT_TRUE(Shows(Panel->GetTreeCtrl()));
    EXPECT_TRUE(ButtonsShow());
    // Groups in name order with their decoded names; online contacts first, then by name.
    EXPECT_EQ(TreeText(), WandererTree);
    EXPECT_EQ(ToUtf8(Frame->GetMsnStatus()), "NLN");
}

TEST_F(MsnPanelTest, AnEmptyBoxSignsNobodyIn) {
    LoginWnd* Login = Panel->GetLoginWnd();
    Login->GetAccountBox()->SetString(*appFromUTF8(Account("wanderer")), 0);
    Login->SignIn();
    EXPECT_TRUE(Shows(Login));
    EXPECT_FALSE(Panel->IsSigningIn());
    EXPECT_EQ(PlatformGetOpenSocketCount(), 0);
}

TEST_F(MsnPanelTest, ARefusedSignInReturnsToTheSignInPanelWithTheReason) {
    ASSERT_EQ(Service.Command("refuse " + Account("wanderer")), "ok");
    Panel->Login(appFromUTF8(Account("wanderer")), TEXT("velpane"));
    ASSERT_TRUE(Pump([&] { return !Panel->IsSigningIn(); }));
    EXPECT_EQ(ShownMessage(), "Signing in failed. Check the account and the password.");
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
    EXPECT_FALSE(Shows(Panel->GetLoadingWnd()));
    EXPECT_FALSE(Panel->IsSignedIn());
}

// An error the page does not know, while signing in, ends the sign-in (the progress panel
// would otherwise stay up for good); while signed in it changes nothing.
TEST_F(MsnPanelTest, AnUnknownErrorWhileSigningInEndsTheSignIn) {
    Panel->Login(appFromUTF8(Account("wanderer")), TEXT("velpane"));
    // Half way: the secure sign-in asked for.
    ASSERT_TRUE(Pump([&] { return !Received("https> GET").empty(); }));
    ASSERT_TRUE(Panel->IsSigningIn());
    Panel->NotifyError(TEXT("500"));
    EXPECT_FALSE(Panel->IsSigningIn());
    EXPECT_EQ(PlatformGetOpenSocketCount(), 0) << "the sign-in's connections closed";
    EXPECT_EQ(ShownMessage(), "Signing in failed. Check the account and the password.");
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
    // Nothing of the cancelled sign-in comes back later.
    Settle(300);
    EXPECT_FALSE(Panel->IsSignedIn());
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
}

TEST_F(MsnPanelTest, EachErrorWhileSignedInTellsThePlayerWhatHappened) {
    ASSERT_TRUE(SignIn("wanderer"));
    struct FCase {
        const char* Code;
        const char* Message;  // "" none
        bool bSignedOutPanel;
    } const Cases[] = {
        {"201", "The messenger service is busy. Please try again later.", false},
        {"205", "The messenger service is busy. Please try again later.", false},
        {"207", "That name cannot be used.", false},
        {"500", "", false},
        {"911", "Signing in failed. Check the account and the password.", true},
        {"930", "The messenger service cannot be reached.", true},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Code);
        if (ZCDialogBox* Message = Panel->GetDialog(MsnWnd::DLG_Message)) Message->HideWindow();
        Panel->GetLoginWnd()->HideWindow();
        Panel->NotifyError(appFromUTF8(C.Code));
        EXPECT_EQ(ShownMessage(), C.Message);
        EXPECT_EQ(Shows(Panel->GetLoginWnd()), C.bSignedOutPanel);
    }
}

// A call whose conversation server cannot be reached at all (here a host name no resolver
// takes) stays with the client, unheard of: it is no failed sign-in, and the player, still
// signed in, sees nothing change.
TEST_F(MsnPanelTest, ACallThatCannotConnectChangesNothingForThePlayer) {
    ASSERT_TRUE(SignIn("wanderer"));
    const std::string Host(300, 'h');
    ASSERT_EQ(Service.Command("send " + Account("wanderer") + " RNG 77 " + Host + ":1863 CKI 1.ab " + Account("bob") +
                              " Bob\\r\\n"),
              "ok");
    // The call arrives, then a while for whatever it might bring.
    Pump([&] { return Panel->GetClient()->GetSessionCount() == 1; });
    Settle(300);
    EXPECT_EQ(Panel->GetClient()->GetSessionCount(), 1);
    EXPECT_EQ(ShownMessage(), "");
    EXPECT_TRUE(Panel->IsSignedIn());
    EXPECT_FALSE(Shows(Panel->GetLoginWnd()));
    EXPECT_TRUE(Shows(Panel->GetTreeCtrl()));
    EXPECT_EQ(Panel->GetChatWndCount(), 0);
    // Signing out ends it with the others.
    Panel->SignOut();
    ASSERT_TRUE(Pump([&] { return !Panel->IsSignedIn(); }));
    EXPECT_EQ(Panel->GetClient()->GetSessionCount(), 0);
}

TEST_F(MsnPanelTest, APresenceChangeMovesTheContactWithinItsGroupAndKeepsTheSelection) {
    GMsnLoginAlarm = 1;
    ASSERT_TRUE(SignIn("wanderer"));
    ASSERT_NE(SelectContact("erin"), nullptr);
    ASSERT_EQ(Service.Command("presence " + Account("erin") + " NLN"), "ok");
    ASSERT_TRUE(Pump([&] { return TreeText().find("Friends (3/3)") != std::string::npos; }));
    ASSERT_EQ(Service.Command("presence " + Account("ann") + " FLN"), "ok");
    ASSERT_TRUE(Pump([&] { return TreeText().find("Friends (2/3)") != std::string::npos; }));
    EXPECT_EQ(TreeText().substr(0, TreeText().find(" |")), "Friends (2/3): Dora NLN, Erin NLN, Ann FLN");
    ZCTVItem* Selected = Panel->GetSelectedContactItem();
    ASSERT_NE(Selected, nullptr) << "the rebuilt group keeps the chosen contact chosen";
    EXPECT_EQ(ToUtf8(FString(Selected->Text3)), Account("erin"));
    // A contact coming online is announced.
    AlarmWnd* Alarm = Panel->GetAlarmWnd();
    ASSERT_NE(Alarm, nullptr);
    EXPECT_TRUE(Alarm->IsShowWindow());
    EXPECT_EQ(Alarm->GetKind(), ALARM_FriendOnline);
    EXPECT_EQ(ToUtf8(Alarm->MakeText()), "Erin is now online.");
    // Added again, a listed contact keeps one item (under what the service's answer says).
    Panel->GetClient()->AddFriend(appFromUTF8(Account("dora")), 1);
    ASSERT_TRUE(Pump([&] { return TreeText().find("Friends (1/3)") != std::string::npos; })) << TreeText();
}

TEST_F(MsnPanelTest, TheStatusMenuRowsSetThePresenceOrOpenWhatTheyName) {
    ASSERT_TRUE(SignIn("wanderer"));
    StatusWnd* Menu = Panel->GetStatusWnd();
    ASSERT_NE(Menu, nullptr);
    Panel->ToggleStatusWnd();
    EXPECT_TRUE(Menu->IsShowWindow());
    Panel->ToggleStatusWnd();
    EXPECT_FALSE(Menu->IsShowWindow());
    struct FCase {
        INT Row;
        const char* Sent;  // the status change the service receives
    } const Presence[] = {
        {STATUSROW_Busy, "BSY"},        {STATUSROW_BeRightBack, "BRB"}, {STATUSROW_Away, "IDL"},
        {STATUSROW_OnThePhone, "PHN"},  {STATUSROW_OutToLunch, "LUN"},  {STATUSROW_Online, "NLN"},
    };
    for (const FCase& C : Presence) {
        SCOPED_TRACE(C.Sent);
        Menu->RunRow(C.Row);
        ASSERT_TRUE(Pump([&] { return Frame->GetMsnStatus() == appFromUTF8(C.Sent); }));
        EXPECT_FALSE(Received(std::string("> CHG ")).empty());
    }
    Menu->RunRow(STATUSROW_AppearOffline);
    ZCDialogBox* Offline = Panel->GetDialog(MsnWnd::DLG_OfflineConfirm);
    ASSERT_NE(Offline, nullptr);
    EXPECT_TRUE(Offline->IsShowWindow()) << "appearing offline is confirmed first";
    EXPECT_EQ(ToUtf8(Frame->GetMsnStatus()), "NLN");
    Menu->RunRow(STATUSROW_Options);
    ASSERT_NE(Panel->GetOptionWnd(), nullptr);
    EXPECT_TRUE(Panel->GetOptionWnd()->IsShowWindow());
}

// The switches go to their engine globals and to Option.ini, section Msn, beside what the
// option manager and others keep there.
TEST_F(MsnPanelTest, TheOptionsAreKeptInTheirOwnSectionOfTheOptionFile) {
    GConfig->Reset();
    UseMessengerService(Service);
    WriteGameFile("System/Option.ini", "; options\n[Video]\nColorBits=32\n[Msn]\nLoginAlarm=1\n");
    for (INT i = 0; i < OPTIONWND_SWITCH_COUNT; i++) *GetMsnSwitches()[i].Global = 0;
    GMsnLoginAlarm = 1;
    ASSERT_TRUE(SignIn("wanderer"));
    Panel->ShowOptionWnd();
    OptionWnd* Options = Panel->GetOptionWnd();
    ASSERT_NE(Options, nullptr);
    EXPECT_EQ(ToUtf8(Options->GetNameBox()->GetString()), "Wanderer");
    EXPECT_TRUE(Options->GetSwitchBox(0)->IsChecked());
    EXPECT_FALSE(Options->GetSwitchBox(3)->IsChecked());
    Options->GetSwitchBox(0)->SetCheck(0);
    Options->GetSwitchBox(3)->SetCheck(1);
    Options->GetSwitchBox(5)->SetCheck(1);
    Options->GetNameBox()->Clear();
    Options->GetNameBox()->SetString(TEXT("Wanderer of the Fens"), 0);
    Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("MyName"), 0);
    Options->Apply();
    EXPECT_FALSE(Options->IsShowWindow());
    EXPECT_EQ(GMsnLoginAlarm, 0);
    EXPECT_EQ(GMsnSoundAlarm, 1);
    EXPECT_EQ(GMsnHideAll, 1);
    EXPECT_TRUE(AwaitReceived("> REA ")) << "the new name goes to the service";
    EXPECT_FALSE(Received("Wanderer%20of%20the%20Fens").empty());
    GConfig->Flush();
    EXPECT_EQ(ReadGameFile("System/Option.ini"),
              "; options\n[Video]\nColorBits=32\n[Msn]\nLoginAlarm=0\nMessageAlarm=0\nNewEMailAlarm=0\n"
              "SoundAlarm=1\nDontDisturb=0\nHideAll=1\n[Game]\nMyName=False\n");
}

TEST_F(MsnPanelTest, TheInstalledVersionDecidesWhetherTheMessengerIsOutdated) {
    struct FCase {
        const TCHAR* Installed;  // "" none
        INT bOutdated;
    } const Cases[] = {
        {TEXT("7.0.0.1"), 0},   {TEXT("6.2.0.205"), 0}, {TEXT("6.2.0.204"), 1},
        {TEXT("6.10.0.0"), 0},  // numbers, not text: 10 is more than 2
        {TEXT("5.99.0.0"), 1},  {TEXT(""), 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Installed));
        InstallMessenger(C.Installed);
        EXPECT_EQ(IsMessengerOutdated(), C.bOutdated);
        EXPECT_EQ(GetMessengerOutdatedFlag(), C.bOutdated);
    }
    struct FOrder {
        const TCHAR *A, *B;
        UBOOL bOlder;
    } const Orders[] = {
        {TEXT("6.2.0.99"), TEXT("6.2.0.205"), 1}, {TEXT("6.2.0.205"), TEXT("6.2.0.205"), 0},
        {TEXT("6.2"), TEXT("6.2.0.1"), 1},         {TEXT("x.y"), TEXT("0.0.0.1"), 1},
        {TEXT("10.0.0.0"), TEXT("9.9.9.9"), 0},
        {TEXT("6.3000000000.0.0"), TEXT("6.2.0.205"), 0},  // a part past its cap stays a large number
    };
    for (const FOrder& O : Orders) EXPECT_EQ(IsVersionOlder(O.A, O.B), O.bOlder) << ToUtf8(O.A) << " < " << ToUtf8(O.B);
}

// An outdated program: the contact buttons, the options row and the invite button tell the
// player instead of acting; the frame checks again each time it shows.
TEST_F(MsnPanelTest, AnOutdatedProgramTurnsTheContactButtonsIntoANotice) {
    ASSERT_TRUE(SignIn("wanderer"));
    InstallMessenger(TEXT("6.0.0.1"));
    Frame->HideWindow();
    Frame->ShowWindow();
    ASSERT_EQ(GetMessengerOutdatedFlag(), 1);
    const char* Notice = "The installed messenger program is too old for this. Please update it.";
    const std::function<void()> Actions[] = {
        [&] { Panel->OnAddFriendBtn(); },
        [&] { Panel->OnRemoveFriendBtn(); },
        [&] { Panel->OnBlockFriendBtn(); },
        [&] { Panel->OnMoveGroupBtn(); },
        [&] { Panel->GetStatusWnd()->RunRow(STATUSROW_Options); },
    };
    for (size_t i = 0; i < std::size(Actions); i++) {
        SCOPED_TRACE(i);
        Panel->GetDialog(MsnWnd::DLG_Message) ? Panel->GetDialog(MsnWnd::DLG_Message)->HideWindow() : void();
        Actions[i]();
        EXPECT_EQ(ShownMessage(), Notice);
    }
    EXPECT_EQ(Panel->GetDialog(MsnWnd::DLG_AddFriend), nullptr);
    EXPECT_EQ(Panel->GetOptionWnd(), nullptr);
    // A current program again: the buttons act.
    InstallMessenger(TEXT("7.0.0.1"));
    Frame->HideWindow();
    Frame->ShowWindow();
    Panel->OnAddFriendBtn();
    ASSERT_NE(Panel->GetDialog(MsnWnd::DLG_AddFriend), nullptr);
    EXPECT_TRUE(Panel->GetDialog(MsnWnd::DLG_AddFriend)->IsShowWindow());
}

TEST_F(MsnPanelTest, SigningOutEndsTheConversationsAndReturnsToTheSignInPanel) {
    ASSERT_TRUE(SignIn("wanderer"));
    MsnFriend Ann;
    Ann.Account = appFromUTF8(Account("ann"));
    Ann.FriendlyName = TEXT("Ann");
    Ann.Status = TEXT("NLN");
    Panel->OpenChatWnd(Ann);
    ChatWnd* Chat = ChatOf("ann");
    ASSERT_NE(Chat, nullptr);
    ASSERT_TRUE(Pump([&] { return Chat->GetSession() != nullptr; }));
    // The console asks (the return to the log-on screen, a restart, a lost connection).
    Root()->SignOutMsn();
    EXPECT_TRUE(Shows(Panel->GetLoadingWnd()));
    EXPECT_EQ(Panel->GetLoadingWnd()->GetState(), LoadingWnd::STATE_SigningOut);
    EXPECT_FALSE(Chat->IsShowWindow());
    EXPECT_FALSE(Chat->IsInUse());
    EXPECT_EQ(ChatOf("ann"), nullptr);
    ASSERT_TRUE(Pump([&] { return Shows(Panel->GetLoginWnd()); }));
    EXPECT_FALSE(Panel->IsSignedIn());
    EXPECT_FALSE(ButtonsShow());
    EXPECT_TRUE(Panel->IsFriendTreeEmpty());
    EXPECT_EQ(ToUtf8(Frame->GetMsnStatus()), "");
    EXPECT_TRUE(Pump([] { return PlatformGetOpenSocketCount() == 0; })) << PlatformGetOpenSocketCount() << " connections open";
}

TEST_F(MsnPanelTest, SigningOutDuringTheSignInCancelsIt) {
    Panel->Login(appFromUTF8(Account("wanderer")), TEXT("velpane"));
    ASSERT_TRUE(Pump([&] { return !Received("https> GET").empty(); }));
    ASSERT_FALSE(Panel->IsSignedIn());
    Panel->SignOut();
    EXPECT_FALSE(Panel->IsSigningIn());
    EXPECT_EQ(PlatformGetOpenSocketCount(), 0);
    Settle(300);
    EXPECT_FALSE(Panel->IsSignedIn());
    // With no answer to wait for, the sign-out timer brings the sign-in panel back.
    RunTime(5.2f);
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
    EXPECT_FALSE(Shows(Panel->GetLoadingWnd()));
}

// On the system GRunningOS 1 names, the engine is given its word before every read of a
// messenger socket; on any other, never.
TEST_F(MsnPanelTest, OnOneSystemTheEngineHearsOfEverySocketRead) {
    UViewport* Viewport = Console->GetMainViewport();
    ASSERT_NE(Viewport, nullptr);
    auto Heard = [&] {
        INT N = 0;
        for (const FString& Call : Viewport->Calls) N += Call == TEXT("BeforeSocketRead()");
        return N;
    };
    const INT Before = GRunningOS;
    GRunningOS = 0;
    ASSERT_TRUE(SignIn("wanderer"));
    EXPECT_EQ(Heard(), 0);
    GRunningOS = 1;
    ASSERT_EQ(Service.Command("presence " + Account("ann") + " AWY"), "ok");
    const bool bHeard = Pump([&] { return Heard() > 0; });
    ASSERT_EQ(Service.Command("presence " + Account("ann") + " NLN"), "ok");
    const bool bAgain = Pump([&] { return Heard() > 1; });
    GRunningOS = Before;
    EXPECT_TRUE(bHeard);
    EXPECT_TRUE(bAgain) << "once per read";
}

// Shown again while signed out, the page offers its sign-in panel whatever is under way: a
// sign-in still running ends on its own, signed in; a sign-out's progress panel goes.
TEST_F(MsnPanelTest, ShownWhileSignedOutThePageOffersTheSignInPanel) {
    Panel->Login(appFromUTF8(Account("wanderer")), TEXT("velpane"));
    ASSERT_TRUE(Shows(Panel->GetLoadingWnd()));
    Frame->HideWindow();
    Frame->ShowWindow();
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
    EXPECT_FALSE(Shows(Panel->GetLoadingWnd()));
    ASSERT_TRUE(Pump([&] { return Panel->IsSignedIn() && !Panel->IsFriendTreeEmpty(); }));
    EXPECT_FALSE(Shows(Panel->GetLoginWnd()));
    EXPECT_TRUE(Shows(Panel->GetTreeCtrl()));

    Panel->SignOut();
    ASSERT_TRUE(Pump([&] { return !Panel->IsSignedIn(); }));
    Panel->Login(appFromUTF8(Account("wanderer")), TEXT("velpane"));
    Panel->SignOut();
    ASSERT_TRUE(Panel->IsSignOutTimerRunning());
    ASSERT_TRUE(Shows(Panel->GetLoadingWnd()));
    Frame->HideWindow();
    Frame->ShowWindow();
    EXPECT_TRUE(Shows(Panel->GetLoginWnd()));
    EXPECT_FALSE(Shows(Panel->GetLoadingWnd()));
}

// A user who listed the player without being listed back is asked about once: allow and add
// them too, or block them.
TEST_F(MsnPanelTest, AUserWhoAddedThePlayerIsAskedAbout) {
    GMsnDontDisturb = 0;
    ASSERT_TRUE(SignIn("traveller"));
    AddedConfirmDialog* Added = Panel->GetAddedConfirmDialog();
    ASSERT_NE(Added, nullptr);
    ASSERT_TRUE(Added->IsShowWindow());
    ASSERT_EQ(Added->GetQueueCount(), 1);
    EXPECT_EQ(ToUtf8(Added->GetFirst()->Account), Account("dora"));
    Added->AddFriend(*Added->GetFirst());
    EXPECT_EQ(Added->GetQueueCount(), 1) << "once per account";
    // The boxes: allow and "add too" go together, block stands alone.
    Added->OnCheck(ADDEDCONFIRM_BLOCK_ID);
    EXPECT_TRUE(Added->GetCheck(ADDEDCONFIRM_BLOCK_ID)->IsChecked());
    EXPECT_FALSE(Added->GetCheck(ADDEDCONFIRM_ALLOW_ID)->IsChecked());
    EXPECT_FALSE(Added->GetCheck(ADDEDCONFIRM_ADD_ID)->IsChecked());
    Added->OnCheck(ADDEDCONFIRM_ADD_ID);
    EXPECT_TRUE(Added->GetCheck(ADDEDCONFIRM_ALLOW_ID)->IsChecked());
    EXPECT_FALSE(Added->GetCheck(ADDEDCONFIRM_BLOCK_ID)->IsChecked());
    Added->OnOK();
    EXPECT_FALSE(Added->IsShowWindow());
    EXPECT_TRUE(AwaitReceived("> ADD ")) << "dora is added";
    for (const std::string& Line : Received("> ADD ")) EXPECT_NE(Line.find(Account("dora")), std::string::npos) << Line;
}

// The notice slides up a step a frame until it stands clear of the screen's bottom, stays
// eight seconds and goes back down, hidden.
// The notice takes no focus and so keeps its place among the root's windows: showing it moves
// no window.
TEST_F(MsnPanelTest, TheAlarmSlidesUpStaysAndGoesBack) {
    GMsnNewEMailAlarm = 1;
    ASSERT_TRUE(SignIn("wanderer"));
    const std::vector<ZCWnd*> Order = RootOrder();
    ASSERT_EQ(Service.Command("mail " + Account("wanderer") + " letters@example.invalid"), "ok");
    ASSERT_TRUE(Pump([&] { return Panel->GetAlarmWnd() && Panel->GetAlarmWnd()->IsShowWindow(); }));
    AlarmWnd* Alarm = Panel->GetAlarmWnd();
    EXPECT_EQ(RootOrder(&Order), Order);
    EXPECT_TRUE(StandsBehind(Alarm, Order));
    EXPECT_EQ(ToUtf8(Alarm->MakeText()), "New e-mail from letters@example.invalid.");
    const INT Below = Alarm->m_Rect.Y;
    EXPECT_EQ(Below, GTOVScreenY) << "it starts just below the screen";
    for (INT Frame = 0; Frame < 10; Frame++) Console->Tick(0.02f);
    EXPECT_EQ(Alarm->m_Rect.Y, Below - 10 * ALARMWND_STEP);
    // Fifty steps in all: 106 pixels of height and 44 above the bottom.
    for (INT Frame = 10; Frame < 50; Frame++) Console->Tick(0.02f);
    EXPECT_EQ(Alarm->m_Rect.Y, Below - ALARMWND_H - ALARMWND_RISE_ABOVE);
    EXPECT_TRUE(Alarm->IsStaying());
    RunTime(7.8f);
    EXPECT_TRUE(Alarm->IsShowWindow());
    RunTime(0.3f);
    EXPECT_FALSE(Alarm->IsShowWindow());
    EXPECT_EQ(Alarm->m_Rect.Y, Below);
    // Without the switch, no notice.
    GMsnNewEMailAlarm = 0;
    ASSERT_EQ(Service.Command("mail " + Account("wanderer") + " more@example.invalid"), "ok");
    Settle(200);
    EXPECT_FALSE(Alarm->IsShowWindow());
}

TEST_F(MsnPanelTest, SigningInElsewhereEndsThisSignInWithANotice) {
    ASSERT_TRUE(SignIn("wanderer"));
    ASSERT_EQ(Service.Command("kick " + Account("wanderer")), "ok");
    ASSERT_TRUE(Pump([&] { return !Panel->IsSignedIn() && Shows(Panel->GetLoginWnd()); }));
    EXPECT_TRUE(Panel->IsFriendTreeEmpty());
    ASSERT_NE(Panel->GetAlarmWnd(), nullptr);
    EXPECT_TRUE(Panel->GetAlarmWnd()->IsShowWindow());
    EXPECT_EQ(ToUtf8(Panel->GetAlarmWnd()->MakeText()), "You signed in somewhere else, so this sign-in has ended.");
}

// Leaving the game signs the messenger out, whichever way the player leaves.
TEST_F(MsnPanelTest, LeavingTheGameSignsTheMessengerOut) {
    struct FCase {
        const char* Way;
        std::function<void()> Leave;
        bool bFrameHidden;
    } const Cases[] = {
        {"a restart from the system menu",
         [this] {
             auto* Menu = dynamic_cast<ZCSystemMenuWnd*>(Root()->GetWnd(CWND_SystemMenu));
             ASSERT_NE(Menu, nullptr);
             Menu->OnDialogResult(ZCSystemMenuWnd::DIALOG_Restart);
         },
         true},
        {"a lost connection", [this] { Console->ShowDisconnectionNotice(0); }, true},
        {"the return to the log-on screen", [this] { Console->ReturnToLoginState(); }, false},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Way);
        Console->SetConsoleState(Q5CONSOLE_InGame);
        Frame->ShowWindow();
        ASSERT_TRUE(SignIn("wanderer"));
        C.Leave();
        EXPECT_TRUE(Panel->IsSignOutTimerRunning());
        EXPECT_EQ(Frame->IsShowWindow() == 0, C.bFrameHidden);
        ASSERT_TRUE(Pump([&] { return !Panel->IsSignedIn() && Panel->IsFriendTreeEmpty(); }));
        ASSERT_TRUE(AwaitReceived("> OUT"));
        Settle();
    }
}

// Each way the windows give a sign-in up while the login server is still sending its answer
// lets the game thread go at once (the sign-in's thread cannot end before the held answer
// comes), and the login server sees the client leave.
TEST_F(MsnPanelTest, ASignInGivenUpDuringTheLoginServersAnswerLetsGoAtOnce) {
    struct FCase {
        const char* Way;
        std::function<void()> GiveUp;
    } const Cases[] = {
        {"the panel's sign-out", [this] { Panel->SignOut(); }},
        {"the panel destroyed with the in-game windows", [this] { Console->DestroyInGameRootWnd(); }},
        // Last: nothing of the console is left to go on with.
        {"the console shut down", [this] { Console->Finalize(); }},
    };
    const FMsnPump Pumping = [this](const std::function<bool()>& Until, int TimeoutMs) { return Pump(Until, TimeoutMs); };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Way);
        const FGiveUpTimes Times = GiveUpWhileTheAnswerIsHeld(
            Service, Pumping, [this] { Panel->Login(appFromUTF8(Account("wanderer")), TEXT("velpane")); }, C.GiveUp);
        ASSERT_TRUE(Times.bAnswerBegan);
        EXPECT_LT(Times.HeldSeconds, MsnGiveUpBoundSeconds) << "the game thread waited for the secure sign-in";
        EXPECT_TRUE(Times.bLeft) << "the sign-in given up still holds its connection";
        if (&C == &Cases[ARRAY_COUNT(Cases) - 1]) break;
        EXPECT_TRUE(Pump([] { return PlatformGetOpenSocketCount() == 0; })) << PlatformGetOpenSocketCount() << " connections open";
        // Fresh in-game windows for the next way.
        Console->DestroyInGameRootWnd();
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        Console->SetConsoleState(Q5CONSOLE_InGame);
        Frame = dynamic_cast<MessengerWnd*>(Root()->GetWnd(CWND_Messenger));
        ASSERT_NE(Frame, nullptr);
        Frame->ShowWindow();
        Panel = Frame->GetMsnWnd();
        ASSERT_NE(Panel, nullptr);
    }
}
