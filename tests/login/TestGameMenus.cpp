// The restart menu, the system menu and the main menu bar of the in-game screen, driven
// through the console's events, the controls' notifications and the general dialog.
#include <gtest/gtest.h>

#include "LoginTestSupport.h"
#include "ReplayManager.h"
#include "UnParamStack.h"
#include "XMLUIManager.h"
#include "ZButton.h"
#include "ZGameMenuWnds.h"
#include "ZGaraDialogBox.h"
#include "ZIcon.h"

namespace {

// Every test gets the restart, system and main-menu windows from the in-game root, and starts with
// no exit requested. SetUp loads strings 387, 711 and 145 and messages 125 and 126 first, because
// the labels and questions below are built from them.
class FGameMenusTest : public FLoginTest {
protected:
    void SetUp() override {
        FLoginTest::SetUp();
        // These three rows supply the system menu's "Board", "Macros" and "Help" labels that
        // TheMenuDrawsItsLabelsBesideTheIcons reads back.
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n387\tBoard\n711\tMacros\n145\tHelp\n"), TEXT("menu test"));
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n125\tQuit?\tNone\tNone\t0\tFFFFFFFF\n"
                                         "126\tRestart?\tNone\tNone\t0\tFFFFFFFF\n"),
                                    TEXT("menu test"));
        // dynamic_cast gives null when the window is missing or has another type, so the ASSERT_NE
        // checks stop the fixture before any test uses a null window.
        Restart = dynamic_cast<ZCRestartMenuWnd*>(Root()->GetWnd(CWND_RestartMenu));
        System = dynamic_cast<ZCSystemMenuWnd*>(Root()->GetWnd(CWND_SystemMenu));
        Menu = dynamic_cast<ZCMenuWnd*>(Root()->GetWnd(CWND_Menu));
        ASSERT_NE(Restart, nullptr);
        ASSERT_NE(System, nullptr);
        ASSERT_NE(Menu, nullptr);
        // An exit request left over from an earlier test would otherwise make appIsExitRequested
        // report 1 here.
        appClearExitRequest();
    }
    void TearDown() override {
        // The quit and restart tests change these globals and point the replay manager at a local
        // object that is gone once the test ends, so each is reset before the base teardown.
        GIsOnlyQ5Console = 0;
        GQ5ReplayMode = 0;
        appClearExitRequest();
        Engine->ReplayManager = nullptr;
        FLoginTest::TearDown();
    }

    // The server's restart event with five values.
    void ReceivePoints(const INT (&Values)[5]) {
        // The five values are pushed in array order, and element i stands for restart point i: {1,
        // 0, 1, 0, 0} shows the buttons of points 0 and 2.
        Q5ParamStack Stack(10);
        for (INT V : Values) Stack.PushBack(V);
        Console->ReceiveRestartPoint(&Stack);
    }
    // The restart points whose buttons show, e.g. "0 2".
    std::string VisiblePoints() {
        // A missing button counts as hidden. Shown indices are joined by single spaces, so buttons
        // 0 and 2 give "0 2".
        std::string Out;
        for (INT i = 0; i < ZCRestartMenuWnd::POINT_COUNT; i++)
            if (Restart->GetButton(i) && Restart->GetButton(i)->IsShowWindow()) Out += (Out.empty() ? "" : " ") + std::to_string(i);
        return Out;
    }
    // The requests whose name starts with Prefix.
    std::vector<std::string> Requests(const std::string& Prefix) {
        // rfind from position 0 matches only at the start, so the prefix "NetRestart(" keeps
        // "NetRestart(...)" and leaves out "NetRestartPoint(...)".
        std::vector<std::string> Out;
        for (const std::string& R : TakeRequests())
            if (R.rfind(Prefix, 0) == 0) Out.push_back(R);
        return Out;
    }

    ZCRestartMenuWnd* Restart = nullptr;
    ZCSystemMenuWnd* System = nullptr;
    ZCMenuWnd* Menu = nullptr;
};

// ---- Restart menu ----

TEST_F(FGameMenusTest, RestartValuesHideTheButtonsOfPointsNotOffered) {
    // Any nonzero value shows its point's button, not only 1: {0, 0, 0, 0, 7} shows button 4
    // alone.
    struct {
        INT Values[5];
        const char* Visible;
    } Cases[] = {
        {{1, 0, 1, 0, 0}, "0 2"},
        {{0, 0, 0, 0, 7}, "4"},
        {{1, 1, 1, 1, 1}, "0 1 2 3 4"},
    };
    for (const auto& C : Cases) {
        ReceivePoints(C.Values);
        EXPECT_EQ(Restart->IsValid(), 1);
        Console->ShowRestartMenu();
        EXPECT_TRUE(Restart->IsShowWindow());
        EXPECT_EQ(VisiblePoints(), C.Visible);
        // Hiding the menu resets IsValid to 0, so each case starts again from its own
        // ReceivePoints.
        Console->HideRestartMenu();
        EXPECT_FALSE(Restart->IsShowWindow());
        EXPECT_EQ(Restart->IsValid(), 0) << "hiding drops the values";
    }
}

// The all-zero set is ignored rather than stored, so point 0 keeps the 1 from the first set.
TEST_F(FGameMenusTest, AllZeroRestartValuesLeaveTheMenuAsItWas) {
    ReceivePoints({1, 0, 1, 0, 0});
    ReceivePoints({0, 0, 0, 0, 0});
    EXPECT_EQ(Restart->GetPointValue(0), 1);
    EXPECT_EQ(Restart->GetPointValue(1), 0);
}

TEST_F(FGameMenusTest, ChoosingAPointSendsItHidesTheMenuAndDropsTheValues) {
    ReceivePoints({1, 0, 1, 0, 0});
    Console->ShowRestartMenu();
    // Requests caused by receiving and showing are discarded, so only the request from the click
    // is counted below.
    TakeRequests();
    // Notify returns 1 when the menu handles the control ID. The button at ButtonIDs[2] sends
    // point 2, as "NetRestartPoint(2)".
    EXPECT_EQ(Notify(Restart, ZCRestartMenuWnd::ButtonIDs[2]), 1);
    const std::vector<std::string> Sent = Requests("NetRestartPoint");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0], "NetRestartPoint(2)");
    EXPECT_FALSE(Restart->IsShowWindow());
    EXPECT_EQ(Restart->IsValid(), 0);
}

// ---- System menu ----

TEST_F(FGameMenusTest, RestartAndQuitIconsAskThroughTheFirstGeneralDialog) {
    // Restart asks with general dialog 27 and quit with 28. The owner handle is the system menu,
    // so the answer goes back to it.
    struct {
        DWORD Icon;
        INT DialogID;
    } Cases[] = {{ZCSystemMenuWnd::RESTART_ID, 27}, {ZCSystemMenuWnd::QUIT_ID, 28}};
    for (const auto& C : Cases) {
        EXPECT_EQ(Notify(System, C.Icon), 1);
        ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
        ASSERT_NE(Dialog, nullptr);
        EXPECT_TRUE(Dialog->IsShowWindow());
        EXPECT_EQ(Dialog->GetDialogID(), C.DialogID);
        EXPECT_EQ(Dialog->GetOwnerHandle(), System->GetHandle());
        // The dialog is hidden again so that the next case's click has to show it afresh.
        Dialog->HideWindow();
    }
}

// Only normal mode sends one NetLogout and stays running. Console-only and replay modes request
// the exit and send no logout.
TEST_F(FGameMenusTest, ConfirmedQuitLogsOutOnlyWithAGameServer) {
    FQ5ReplayManager Replay;
    Engine->ReplayManager = &Replay;
    struct {
        const char* Mode;
        INT bConsoleOnly, bReplay;
        UBOOL bExits;
        size_t Logouts;
    } Cases[] = {
        {"normal", 0, 0, 0, 1},
        {"console only", 1, 0, 1, 0},
        {"replay", 0, 1, 1, 0},
    };
    for (const auto& C : Cases) {
        GIsOnlyQ5Console = C.bConsoleOnly;
        GQ5ReplayMode = C.bReplay;
        // The mode flags change between cases, so the exit request and the pending requests are
        // cleared first.
        appClearExitRequest();
        TakeRequests();
        Notify(System, ZCSystemMenuWnd::QUIT_ID);
        Console->m_pGaraDialogBox1->OnOKBtnClick();
        EXPECT_EQ(appIsExitRequested(), C.bExits) << C.Mode;
        EXPECT_EQ(Requests("NetLogout").size(), C.Logouts) << C.Mode;
    }
}

// Mode 0 is normal, 1 is console-only and 2 is replay. The recording flag is set once before the
// loop and is expected to be 0 after the three restarts.
TEST_F(FGameMenusTest, ConfirmedRestartSendsTheRestartAndHidesTheMenuInEveryMode) {
    FQ5ReplayManager Replay;
    Replay.bRecording = 1;
    Engine->ReplayManager = &Replay;
    for (INT Mode = 0; Mode < 3; Mode++) {
        GIsOnlyQ5Console = Mode == 1;
        GQ5ReplayMode = Mode == 2;
        // The menu is shown each round because a confirmed restart hides it.
        System->ShowWindow();
        TakeRequests();
        Notify(System, ZCSystemMenuWnd::RESTART_ID);
        Console->m_pGaraDialogBox1->OnOKBtnClick();
        EXPECT_EQ(Requests("NetRestart(").size(), 1u) << "mode " << Mode;
        EXPECT_FALSE(System->IsShowWindow()) << "mode " << Mode;
        EXPECT_EQ(appIsExitRequested(), 0) << "mode " << Mode;
    }
    EXPECT_EQ(Replay.bRecording, 0) << "the restart ends a running recording";
}

TEST_F(FGameMenusTest, EveryDialogAnswerCountsAsHandled) {
    TakeRequests();
    // An answer value of 3, like any other, returns 1 and sends nothing.
    EXPECT_EQ(System->WindowProc(ZCGaraDialogBox::ANSWER_GENERAL, 3, 0), 1);
    EXPECT_TRUE(TakeRequests().empty());
}

// The cases show a cut at 19 units, that is LABEL_UNITS - 1. Eleven letters plus " (Alt+B)" make
// 11 + 8 = 19 and fit. Twelve make 20 and lose the last unit.
TEST_F(FGameMenusTest, HintedLabelsAreCutToTheirBufferOnACharacterBoundary) {
    const std::u16string Eleven = u"ABCDEFGHIJK";
    const std::u16string Twelve = u"ABCDEFGHIJKL";
    // 10 letters and a character outside the basic plane (two units) before the blank.
    const std::u16string Surrogate = u"ABCDEFGHIJ\U0001F600";
    struct {
        std::u16string Text;
        std::u16string Expected;
    } Cases[] = {
        {u"Board", u"Board (Alt+B)"},
        {Eleven, Eleven + u" (Alt+B)"},           // 19 units: fits exactly
        {Twelve, (Twelve + u" (Alt+B)").substr(0, 19)},
        {u"ABCDEFGHIJKLMNOPQR" u"\U0001F600", u"ABCDEFGHIJKLMNOPQR"},  // the pair would straddle unit 19
        {Surrogate, (Surrogate + u" (Alt+B)").substr(0, 19)},  // a pair well inside stays whole
    };
    for (const auto& C : Cases) {
        const FString Label = ZCSystemMenuWnd::FormatHintedLabel(reinterpret_cast<const TCHAR*>(C.Text.c_str()), TEXT("(Alt+B)"));
        EXPECT_EQ(ToUtf8(Label), ToUtf8(FString(reinterpret_cast<const TCHAR*>(C.Expected.c_str())))) << ToUtf8(FString(reinterpret_cast<const TCHAR*>(C.Text.c_str())));
        EXPECT_LE(Label.Len(), ZCSystemMenuWnd::LABEL_UNITS - 1);
    }
}

TEST_F(FGameMenusTest, TheMenuDrawsItsLabelsBesideTheIcons) {
    // Each drawn text reads "x,y:text". The labels sit at x 51, 37 apart vertically (43, 80, 117),
    // and "Help" has no key hint.
    const std::vector<std::string> Drawn = DrawnTexts(System);
    ASSERT_GE(Drawn.size(), 3u);
    EXPECT_EQ(Drawn[0], "51,43:Board (Alt+B)");
    EXPECT_EQ(Drawn[1], "51,80:Macros (Alt+R)");
    EXPECT_EQ(Drawn[2], "51,117:Help");
}

TEST_F(FGameMenusTest, PetitionIconTogglesTheRequestForm) {
    ZCWnd* Form = Root()->GetWnd(CWND_PetitionBegin);
    ASSERT_NE(Form, nullptr);
    // The form is hidden first, so the first click is known to show it and the second to hide it.
    Form->HideWindow();
    Notify(System, ZCSystemMenuWnd::PETITION_ID);
    EXPECT_TRUE(Form->IsShowWindow());
    Notify(System, ZCSystemMenuWnd::PETITION_ID);
    EXPECT_FALSE(Form->IsShowWindow());
}

TEST_F(FGameMenusTest, MinimisedMenuComesBackWhereItsIconWas) {
    System->ShowWindow();
    ZCIcon* Icon = System->GetIconWnd();
    ASSERT_NE(Icon, nullptr);
    // Minimising hides the menu and shows its icon. The menu's rectangle is read after the icon
    // moves, so only the position can come from the icon.
    System->MinimizeWindow();
    EXPECT_FALSE(System->IsShowWindow());
    EXPECT_TRUE(Icon->IsShowWindow());
    Icon->MoveWindowEX(-40, -30);
    const ZCRect IconAt = Icon->GetWindowRect();
    const ZCRect Before = System->GetWindowRect();
    System->ShowWindow();
    const ZCRect After = System->GetWindowRect();
    // Restoring puts the menu's top-left corner where the icon is, keeps the menu's width and
    // hides the icon.
    EXPECT_EQ(After.X, IconAt.X);
    EXPECT_EQ(After.Y, IconAt.Y);
    EXPECT_EQ(After.Width, Before.Width);
    EXPECT_FALSE(Icon->IsShowWindow());
}

// ---- Main menu bar ----

TEST_F(FGameMenusTest, MainMenuButtonsToggleTheirWindows) {
    // The main window is an XML window among the in-game root's children.
    ZCHNTestWnd* Main = NewChildWnd(Root(), TEXT("MainWnd"), 100, 50, 200, 200);
    // The main window is shown first, so the first click must hide it and the second must show it
    // again.
    Main->ShowWindow();
    Notify(Menu, ZCMenuWnd::MAIN_WND_ID);
    EXPECT_FALSE(Main->IsShowWindow()) << "a shown main window hides";
    Notify(Menu, ZCMenuWnd::MAIN_WND_ID);
    EXPECT_TRUE(Main->IsShowWindow());

    // The system menu is hidden first so that the toggle starts from a known state.
    System->HideWindow();
    Notify(Menu, ZCMenuWnd::SYSTEM_MENU_ID);
    EXPECT_TRUE(System->IsShowWindow());
    Notify(Menu, ZCMenuWnd::SYSTEM_MENU_ID);
    EXPECT_FALSE(System->IsShowWindow());

    TakeRequests();
    // The map button acts through a request, NetOpenMinimap, and not through a window toggle.
    Notify(Menu, ZCMenuWnd::MAP_ID);
    EXPECT_EQ(Requests("NetOpenMinimap").size(), 1u);
}

TEST_F(FGameMenusTest, OnlyTheMainWindowButtonOpensSilently) {
    // Button 0 has click sound 0 and every other button has 1. A missing button stops the test at
    // that index.
    for (INT i = 0; i < ZCMenuWnd::BUTTON_COUNT; i++) {
        ASSERT_NE(Menu->GetButton(i), nullptr);
        EXPECT_EQ(Menu->GetButton(i)->m_bClickSound, i == 0 ? 0 : 1) << "button " << i;
    }
}

}  // namespace
