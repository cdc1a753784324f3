// UI states: proper names, the predefined states, the state-switch scenario with what the
// frame windows' scripts hear, registering into the current state, and windows leaving the
// states when they are destroyed.
#include "FrameWndTestSupport.h"
#include "UnCanvas.h"
#include "UnScript.h"
#include "WinMessages.h"

namespace {

using Log = std::vector<std::string>;

// A window that changes the state again while the state manager shows it.
class ZCStateSwitchingWnd : public ZCWnd {
    DECLARE_CLASS(ZCStateSwitchingWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCStateSwitchingWnd() = default;
    void ShowWindow() override {
        ZCWnd::ShowWindow();
        if (Manager && Next) {
            const TCHAR* Name = Next;
            Next = nullptr;
            Manager->SetState(FString(Name));
        }
    }
    UIGameStateManager* Manager = nullptr;
    const TCHAR* Next = nullptr;
};

class FUIStateTest : public FFrameWndTest {
protected:
    // A loaded XML frame window with its script, filed under a state.
    ZCSTestFrame* StateFrame(const char* Name, const char* Script, const char* State) {
        ZCSTestFrame* Wnd = Frame(Name, Script);
        Wnd->WindowProc(WM_Q5_XMLLOAD, 0, 0);
        States().RegisterUIState(Wnd, appFromUTF8(State));
        return Wnd;
    }
    Log TakeLog() {
        Log Out;
        Out.swap(EventLog());
        return Out;
    }
    std::string Names() {
        return ToUtf8(States().GetCurrentStateName()) + "/" + ToUtf8(States().GetPrevStateName()) + "/" +
               ToUtf8(States().GetNextStateName());
    }
};

}  // namespace

IMPLEMENT_CLASS_FULL(ZCStateSwitchingWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCStateSwitchingWnd::InternalConstructor)

TEST(UIStateNames, ProperNamesAreUpperCaseWithTheSuffix) {
    const struct {
        const TCHAR* In;
        const TCHAR* Out;
    } Cases[] = {
        {TEXT("LoginState"), TEXT("LOGINSTATE")},
        {TEXT("Gaming"), TEXT("GAMINGSTATE")},
        {TEXT(""), TEXT("")},
        {TEXT("state"), TEXT("STATE")},
        {TEXT("GAMINGSTATE"), TEXT("GAMINGSTATE")},
        {TEXT("SpecialCamera"), TEXT("SPECIALCAMERASTATE")},
    };
    for (const auto& C : Cases) EXPECT_TEXT_EQ(UIGameStateManager::MakeProperStateName(C.In), C.Out);
}

TEST(UIStateNames, TheTableAndThePredefinedStates) {
    EXPECT_TEXT_EQ(GetUIStateTableName(0), TEXT("None"));
    EXPECT_TEXT_EQ(GetUIStateTableName(4), TEXT("GamingState"));
    EXPECT_TEXT_EQ(GetUIStateTableName(19), TEXT("BroadcastObserverState"));
    EXPECT_EQ(GetUIStateTableName(20), nullptr);
    EXPECT_EQ(GetUIStateTableName(-1), nullptr);

    UIGameStateManager M;
    const TCHAR* Expected[] = {TEXT("LOGINSTATE"), TEXT("REPLAYSTATE"), TEXT("GAMINGSTATE"),
                               TEXT("CHARACTERSELECTSTATE"), TEXT("BROADCASTOBSERVERSTATE"),
                               TEXT("OLYMPIADOBSERVERSTATE")};
    ASSERT_EQ(M.GetStates().Num(), 6);
    for (INT i = 0; i < 6; i++) EXPECT_TEXT_EQ(M.GetStates()(i)->GetStateName(), Expected[i]);
    EXPECT_EQ(M.GetCurrentState(), nullptr);
    EXPECT_TEXT_EQ(M.GetCurrentStateName(), TEXT(""));
    EXPECT_TEXT_EQ(M.GetNextStateName(), TEXT("None"));
    // Any spelling of a name finds the state; a new name makes one once.
    EXPECT_EQ(M.FindState(TEXT("gaming")), M.GetStates()(2));
    UIGameState* Special = M.CreateNewState(TEXT("SpecialCameraState"));
    EXPECT_EQ(M.CreateNewState(TEXT("SPECIALCAMERA")), Special);
    EXPECT_EQ(M.GetStates().Num(), 7);
}

TEST_F(FUIStateTest, SwitchScenarioTellsTheScriptsAndRaisesTheGamingEvents) {
    ZCSTestFrame* LoginWnd = StateFrame("LoginWnd", "StateWndA", "LoginState");
    ZCSTestFrame* GameWnd = StateFrame("GameWnd", "StateWndB", "GamingState");
    Console->m_pXMLUIManager->RegisterUIEvent(13, GameWnd->GetOwnScript());
    Console->m_pXMLUIManager->RegisterUIEvent(14, GameWnd->GetOwnScript());
    Console->SetState(5);
    TakeLog();

    // The first change: no state was current, so every predefined state exits (the gaming
    // state fully, with event 14); the log-on windows then hear the empty old name.
    Console->SetUIState(TEXT("LoginState"));
    EXPECT_EQ(TakeLog(), (Log{"StateWndA:OnHide()", "LoginWnd:Clear", "StateWndB:OnHide()", "GameWnd:Clear",
                              "StateWndB:OnEvent(14,stack)", "StateWndB:OnEventWithStr(14,)",
                              "StateWndA:OnEnterState()"}));
    EXPECT_EQ(Console->GetState(), 2);
    EXPECT_EQ(Names(), "LOGINSTATE//None");
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));

    // Log-on to gaming: OnExitState carries the new name as given, OnEnterState the old
    // state's name (kept as scripts rely on it); event 13 follows the windows.
    Console->SetUIState(TEXT("GamingState"));
    EXPECT_EQ(TakeLog(), (Log{"LoginWnd:Clear", "StateWndA:OnExitState(GamingState)",
                              "StateWndB:OnEnterState(LOGINSTATE)", "StateWndB:OnEvent(13,stack)",
                              "StateWndB:OnEventWithStr(13,)"}));
    EXPECT_EQ(Names(), "GAMINGSTATE/LOGINSTATE/None");

    // Covering the game hides the windows (with the packet event) without clearing them
    // and without event 14.
    GameWnd->ShowWindow();
    EXPECT_EQ(TakeLog(), (Log{"StateWndB:OnShow()"}));
    Console->SetUIState(TEXT("GamingHideWindowState"));
    EXPECT_EQ(TakeLog(), (Log{"StateWndB:OnHide()", "StateWndB:OnHideWindowWithPacket()",
                              "StateWndB:OnExitState(GamingHideWindowState)"}));
    EXPECT_FALSE(GameWnd->IsShowWindow());
    EXPECT_EQ(Names(), "GAMINGHIDEWINDOWSTATE/GAMINGSTATE/None");

    Console->SetUIState(TEXT("GamingState"));
    EXPECT_EQ(TakeLog(), (Log{"StateWndB:OnEnterState(GAMINGHIDEWINDOWSTATE)", "StateWndB:OnEvent(13,stack)",
                              "StateWndB:OnEventWithStr(13,)"}));

    // A full exit clears the windows and raises event 14.
    Console->SetState(5);
    Console->SetUIState(TEXT("LoginState"));
    EXPECT_EQ(TakeLog(), (Log{"GameWnd:Clear", "StateWndB:OnEvent(14,stack)", "StateWndB:OnEventWithStr(14,)",
                              "StateWndB:OnExitState(LoginState)", "StateWndA:OnEnterState(GAMINGSTATE)"}));
    EXPECT_EQ(Console->GetState(), 2);
    EXPECT_EQ(Names(), "LOGINSTATE/GAMINGSTATE/None");
    (void)LoginWnd;
}

TEST_F(FUIStateTest, TheSameNameChangesNothingButTheShortFormReEnters) {
    StateFrame("GameWnd", "StateWndB", "GamingState");
    Console->SetUIState(TEXT("GamingState"));
    TakeLog();
    Console->SetUIState(TEXT("GAMINGSTATE"));
    Console->SetUIState(TEXT("gamingstate"));
    EXPECT_TRUE(TakeLog().empty());
    // "Gaming" is compared before the suffix is added: the state is left and entered again.
    Console->SetUIState(TEXT("Gaming"));
    EXPECT_EQ(TakeLog(), (Log{"GameWnd:Clear", "StateWndB:OnExitState(Gaming)",
                              "StateWndB:OnEnterState(GAMINGSTATE)"}));
    EXPECT_EQ(Names(), "GAMINGSTATE/GAMINGSTATE/None");
}

TEST_F(FUIStateTest, AWindowRegisteredWithTheCurrentStateShowsAtOnce) {
    Console->SetUIState(TEXT("LoginState"));
    TakeLog();
    // An XML frame window: hidden, and its script hears the current state.
    ZCSTestFrame* Xml = Frame("XmlWnd", "StateWndA");
    Xml->WindowProc(WM_Q5_XMLLOAD, 0, 0);
    TakeLog();
    States().RegisterUIState(Xml, TEXT("LoginState"));
    EXPECT_EQ(TakeLog(), (Log{"StateWndA:OnHide()", "StateWndA:OnEnterState(LOGINSTATE)"}));
    EXPECT_FALSE(Xml->IsShowWindow());

    // A plain window marked 0x4000000 shows with its children, except those that stay
    // hidden; "Login" is not the current name as given, so nothing shows at registration.
    ZCHWTestWnd* Plain = Top("Plain", ZWS_NONEXTFOCUS);
    ZCHWTestWnd* Kid = Child(Plain, "Kid", 0);
    ZCHWTestWnd* Hidden = Child(Plain, "Hidden", ZWS_STAYHIDDEN);
    States().RegisterUIState(Plain, TEXT("Login"));
    EXPECT_FALSE(Plain->IsShowWindow());
    States().RegisterUIState(Plain, TEXT("LoginState"));
    EXPECT_TRUE(Plain->IsShowWindow());
    EXPECT_TRUE(Kid->IsShowWindow());
    EXPECT_FALSE(Hidden->IsShowWindow());
    EXPECT_EQ(States().FindState(TEXT("LoginState"))->GetWindows().Num(), 3);  // Xml, Plain twice

    // Null windows and unknown states are ignored.
    States().RegisterUIState(nullptr, TEXT("LoginState"));
    States().ClearState(TEXT("NoSuchState"));
    Console->RegisterUIStateByName(TEXT("NoSuchWnd"), TEXT("LoginState"));
    EXPECT_EQ(States().FindState(TEXT("LoginState"))->GetWindows().Num(), 3);
}

TEST_F(FUIStateTest, AStateEnteredFromInsideAChangeIsTheOneThatCounts) {
    Console->SetUIState(TEXT("GamingState"));
    ZCStateSwitchingWnd* Switcher = new ZCStateSwitchingWnd();  // never registered: no handle
    Switcher->SetWindowStyle(ZWS_NONEXTFOCUS);
    States().RegisterUIState(Switcher, TEXT("LoginState"));
    Switcher->Manager = &States();
    Switcher->Next = TEXT("CharacterSelectState");
    Console->SetUIState(TEXT("LoginState"));
    // The nested change came last: name and state agree on it.
    EXPECT_TEXT_EQ(States().GetCurrentStateName(), TEXT("CHARACTERSELECTSTATE"));
    EXPECT_EQ(States().IsWindowInCurrentState(Switcher), 0);
    EXPECT_TEXT_EQ(States().GetNextStateName(), TEXT("None"));
    States().UnregisterUIState(Switcher);
    delete Switcher;
}

TEST_F(FUIStateTest, MissingCurrentStateIsReportedOnce) {
    ZCSTestFrame* Wnd = Frame("W", "StateWndA");
    EXPECT_EQ(States().IsWindowInCurrentState(Wnd), 0);
    EXPECT_EQ(States().IsWindowInCurrentState(Wnd), 0);
    INT Reports = 0;
    for (const FString& Line : appLogHistory())
        if (Line.InStr(TEXT("IsWindowInCurrentState failed because current state is not defined!!")) != INDEX_NONE)
            Reports++;
    EXPECT_EQ(Reports, 1);
    Console->RegisterUIStateByName(TEXT("W"), TEXT("DebugState"));
    Console->SetUIState(TEXT("DebugState"));
    EXPECT_EQ(States().IsWindowInCurrentState(Wnd), 1);
}

TEST_F(FUIStateTest, ADestroyedWindowLeavesEveryState) {
    ZCSTestFrame* Wnd = Frame("Gone", "StateWndA");
    States().RegisterUIState(Wnd, TEXT("LoginState"));
    States().RegisterUIState(Wnd, TEXT("GamingState"));
    States().RegisterUIState(Wnd, TEXT("GamingState"));
    ZCSTestFrame* Stays = Frame("Stays");
    States().RegisterUIState(Stays, TEXT("GamingState"));

    InGameRoot->UnRegisterChildWindow(Wnd->GetHandle());
    delete Wnd;
    for (UIGameState* S : States().GetStates()) EXPECT_FALSE(S->IsWindowInState((ZCWnd*)Wnd));
    EXPECT_EQ(States().FindState(TEXT("GamingState"))->GetWindows().Num(), 1);
    // Changing states afterwards touches only live windows.
    Console->SetUIState(TEXT("GamingState"));
    Console->SetUIState(TEXT("LoginState"));
    EXPECT_EQ(TakeLog().back(), "Stays:Clear");
}

TEST_F(FUIStateTest, BroadcastObservingSavesTheMarkAndSwitchesTheView) {
    UCanvas* Canvas = Console->GetCanvasPointer();
    ASSERT_NE(Canvas, nullptr);
    Console->SetUIState(TEXT("GamingState"));
    GIsQ5Mark = 1;
    Console->SetUIState(TEXT("BroadcastObserverState"));
    EXPECT_EQ(GIsQ5Mark, 0);
    EXPECT_TRUE(Canvas->bBroadcastObserver);
    Console->SetUIState(TEXT("GamingState"));
    EXPECT_EQ(GIsQ5Mark, 1);
    EXPECT_FALSE(Canvas->bBroadcastObserver);
}

TEST_F(FUIStateTest, ScriptNativesRegisterSwitchAndReadTheState) {
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    ZCSTestFrame* Wnd = Frame("QuestWnd", "StateWndA");
    ZCSTestFrame* Child = Frame("Detail", "", ZWS_SHOW, 0, 0, 20, 20, Wnd);
    UUIScript* Script = Wnd->GetOwnScript();
    ASSERT_NE(Script, nullptr);

    FString State = TEXT("unset");
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetUIState")).Invoke(&State));
    EXPECT_TEXT_EQ(State, TEXT(""));
    EXPECT_TRUE(FScriptCall(Script, TEXT("RegisterState")).Str(TEXT("QuestWnd")).Str(TEXT("GamingState")).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("RegisterState")).Str(TEXT("QuestWnd.Detail")).Str(TEXT("Gaming")).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("RegisterState")).Str(TEXT("NoSuchWnd")).Str(TEXT("Gaming")).Invoke());
    EXPECT_TRUE(States().FindState(TEXT("GamingState"))->IsWindowInState(Wnd));
    EXPECT_TRUE(States().FindState(TEXT("GamingState"))->IsWindowInState(Child));
    EXPECT_EQ(States().FindState(TEXT("GamingState"))->GetWindows().Num(), 2);

    EXPECT_TRUE(FScriptCall(Script, TEXT("SetUIState")).Str(TEXT("GamingState")).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetUIState")).Invoke(&State));
    EXPECT_TEXT_EQ(State, TEXT("GAMINGSTATE"));
}
