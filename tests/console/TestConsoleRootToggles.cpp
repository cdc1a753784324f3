// The in-game root's toggles of windows that exist: which sound each plays as it opens and as
// it closes; the main window's tabs and titles; and the root's timer answer.
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZFrameCtrl.h"
#include "ZShortcutManager.h"
#include "ZTabControl.h"

namespace {

class FConsoleRootTogglesTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        ASSERT_NE(Root(), nullptr);
    }
    void TearDown() override {
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // The window of a row; a row this build leaves empty gets a plain window of ours.
    ZCWnd* RowWnd(INT Id) {
        if (ZCWnd* Wnd = Root()->GetWnd(Id)) return Wnd;
        ZCHNTestWnd* Wnd = NewChildWnd(Root(), *FString::Printf(TEXT("Row%d"), Id), 10, 10, 50, 50, 0);
        EXPECT_EQ(Root()->FileRowWnd(Id, Wnd), 1);
        return Wnd;
    }
    // The console sounds played since the last call, by their index in the console's table.
    std::vector<INT> TakeSounds() {
        std::vector<INT> Out;
        for (const FString& Call : Engine->Client->Calls)
            for (INT i = 0; i < ZConsoleWnd::GetConsoleSoundCount(); i++)
                if (Call.ExactEquals(FString::Printf(TEXT("PlaySound(%s)"), ZConsoleWnd::GetConsoleSoundName(i))))
                    Out.push_back(i);
        Engine->Client->Calls.Empty();
        return Out;
    }
};

TEST_F(FConsoleRootTogglesTest, TogglesPlayTheirWindowsSounds) {
    const struct {
        const char* Name;
        INT Row;
        void (*Run)(ZCConsole*);
        std::vector<INT> Open, Close;
    } Cases[] = {
        {"system menu", CWND_SystemMenu, [](ZCConsole* R) { R->ToggleSystemMenuWnd(); }, {17}, {18}},
        {"macro list", CWND_MacroList, [](ZCConsole* R) { R->ToggleMacroListWnd(); }, {5}, {6}},
        {"macro icon", CWND_MacroInfo, [](ZCConsole* R) { R->ToggleMacroInfoWnd(); }, {5}, {6}},
        {"macro edit", CWND_MacroEdit, [](ZCConsole* R) { R->ToggleMacroEditWnd(); }, {5}, {6}},
        {"messenger", CWND_Messenger, [](ZCConsole* R) { R->ToggleMessengerWnd(); }, {}, {}},
        {"seal", CWND_XMasSeal, [](ZCConsole* R) { R->ToggleXMasSealWnd(); }, {}, {}},
        {"GM panel", CWND_GM, [](ZCConsole* R) { R->ToggleGMWnd(); }, {}, {}},
        {"help viewer", CWND_HelpHtmlViewer, [](ZCConsole* R) { R->ToggleHelpWnd(0); }, {}, {}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCWnd* Wnd = RowWnd(C.Row);
        ASSERT_NE(Wnd, nullptr);
        Wnd->HideWindow();
        TakeSounds();
        C.Run(Root());
        EXPECT_TRUE(Wnd->IsShowWindow());
        EXPECT_EQ(TakeSounds(), C.Open);
        C.Run(Root());
        EXPECT_FALSE(Wnd->IsShowWindow());
        EXPECT_EQ(TakeSounds(), C.Close);
    }
}

// The main window shows the asked tab with that tab's title; asked again for the tab in front
// it closes, unless forced. Without a tab it opens and closes.
TEST_F(FConsoleRootTogglesTest, TheMainWindowOpensOnTheAskedTabWithItsTitle) {
    ZCHNTestWnd* Main = NewChildWnd(Root(), TEXT("MainWnd"), 10, 10, 200, 200, ZWS_FRAME);
    ASSERT_NE(Main, nullptr);
    ASSERT_NE(Main->GetFrameCtrl(), nullptr);
    ZCTabControl* Tabs = Main->AdoptChild(new ZCTabControl(), ZWS_SHOW);
    ASSERT_NE(Tabs, nullptr);
    Tabs->SetWindowName(TEXT("MainTabCtrl"));
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n900\tStatus\n901\tSkill\n902\tAction\n903\tClan\n904\tQuest\n"),
                                   TEXT("main window test"));
    for (INT i = 0; i < 5; i++) ASSERT_EQ(Tabs->AddTabControl(900 + i, nullptr, 40, 20, TEXT(""), TEXT(""), 0, 0, 0), i);
    Main->HideWindow();
    TakeSounds();
    const struct {
        const char* Why;
        INT Tab, bForce;
        UBOOL bShown;
        INT Title;   // the title's system string afterwards
        INT TopTab;
        std::vector<INT> Sounds;
    } Cases[] = {
        {"the skill tab", 1, 0, 1, 119, 1, {11}},
        {"the tab in front again closes", 1, 0, 0, 119, 1, {12}},
        {"the action tab", 2, 0, 1, 127, 2, {11}},
        {"another tab while shown", 3, 0, 1, 439, 3, {11}},
        {"the tab in front, forced, stays and is titled again", 3, 1, 1, 439, 3, {11}},
        {"the quest tab", 4, 0, 1, 118, 4, {11}},
        {"the status tab", 0, 0, 1, 433, 0, {11}},
        {"no tab closes the window", -1, 0, 0, 433, 0, {12}},
        {"no tab opens it again", -1, 0, 1, 433, 0, {11}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Root()->ShowMainWnd(C.Tab, C.bForce);
        EXPECT_EQ(Main->IsShowWindow() ? 1 : 0, C.bShown);
        EXPECT_EQ(Main->GetFrameCtrl()->m_TitleIndex, C.Title);
        EXPECT_EQ(Tabs->GetTopIndex(), C.TopTab);
        EXPECT_EQ(TakeSounds(), C.Sounds);
    }
    // The key command names the tab in any letter case.
    Main->HideWindow();
    FShortcutCommand Binding;
    Binding.Command = TEXT("ShowMainWindow Tab=pledge");
    EXPECT_EQ(Console->ExecuteShortcutCommand(Binding), 1);
    EXPECT_TRUE(Main->IsShowWindow());
    EXPECT_EQ(Tabs->GetTopIndex(), 3);
    EXPECT_EQ(Main->GetFrameCtrl()->m_TitleIndex, 439);
}

// The console's minimap event reaches the scripts through the root, with the seven-signs
// status.
TEST_F(FConsoleRootTogglesTest, TheMinimapEventCarriesTheSevenSignsStatus) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(67, Script);
    EventLog().clear();
    Console->ShowMinimapWnd(3);
    std::vector<std::string> Heard;
    for (const std::string& L : EventLog())
        if (L.rfind("S:OnEventWithStr", 0) == 0) Heard.push_back(L);
    EXPECT_EQ(Heard, (std::vector<std::string>{"S:OnEventWithStr(67,SSQStatus=3)"}));
}

// The console's observer events show and hide the root's observer window.
TEST_F(FConsoleRootTogglesTest, ObserverEventsShowAndHideTheObserverWindow) {
    ZCWnd* Observer = RowWnd(CWND_Observer);
    ASSERT_NE(Observer, nullptr);
    Observer->HideWindow();
    Console->ShowObserverWnd();
    EXPECT_TRUE(Observer->IsShowWindow());
    Console->HideObserverWnd();
    EXPECT_FALSE(Observer->IsShowWindow());
}

// The balloon clock is the root's timer; any other timer id is answered as handled.
TEST_F(FConsoleRootTogglesTest, TheRootAnswersEveryTimerAsHandled) {
    const INT Before = Root()->GetSecondCount();
    EXPECT_EQ(Root()->WindowProc(WM_TIMER, 0x1234, 0), 1);
    EXPECT_EQ(Root()->GetSecondCount(), Before);
    EXPECT_EQ(Root()->WindowProc(WM_TIMER, CONSOLE_BALLOON_TIMER_ID, 0), 1);
    EXPECT_EQ(Root()->GetSecondCount(), Before + 1);
}

}  // namespace
