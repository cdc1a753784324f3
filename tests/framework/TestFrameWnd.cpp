// Frame windows: the script class chosen by language, the script's life-cycle events, the
// script inherited by descendants, the game-window name, the background inset, and what
// destruction releases.
#include "FrameWndTestSupport.h"
#include "UnCanvas.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "XMLUIManager.h"
#include "ZGDevice.h"

namespace {

using Log = std::vector<std::string>;

// Adds to the frame-window fixture a way to drain the shared event log, so that each check sees
// only the script events raised since the one before it.
class FFrameTest : public FFrameWndTest {
protected:
    Log TakeLog() {
        Log Out;
        // The swap moves every recorded line into the returned vector and leaves the shared log
        // empty in one step.
        Out.swap(EventLog());
        return Out;
    }
};

// Gives the full path of the window's own script class, or "none" when it has none, so a missing
// script compares as a plain string in the table below.
std::string ScriptClassOf(ZCFrameWnd* Wnd) {
    UUIScript* S = Wnd->GetOwnScript();
    return S ? ToUtf8(S->GetClass()->GetPathName()) : std::string("none");
}

}  // namespace

// Languages 0 to 5 each add their own suffix to the Interface path. The two out-of-range numbers
// tried, 6 and -1, give an empty path.
TEST(FrameWndScriptPath, OneSuffixPerLanguage) {
    const struct {
        INT Language;
        const TCHAR* Path;
    } Cases[] = {{0, TEXT("Interface.Chat_k")},  {1, TEXT("Interface.Chat_e")},  {2, TEXT("Interface.Chat_j")},
                 {3, TEXT("Interface.Chat_tw")}, {4, TEXT("Interface.Chat_cn")}, {5, TEXT("Interface.Chat_th")},
                 {6, TEXT("")},                  {-1, TEXT("")}};
    for (const auto& C : Cases)
        EXPECT_TEXT_EQ(ZCFrameWnd::GetLanguageScriptClassPath(TEXT("Chat"), C.Language), C.Path) << C.Language;
}

// Worked case: language 1 asks for Interface.TestFrame_e, which has no class, so the neutral
// Interface.TestFrame is used. An unknown or empty class name leaves the window with no script at
// all.
TEST_F(FFrameTest, TheScriptClassOfTheLanguageComesFirstThenTheNeutralOne) {
    const struct {
        INT Language;
        const char* Class;
        const char* Expected;
    } Cases[] = {
        {2, "TestFrame", "Interface.TestFrame_j"},
        {0, "TestFrame", "Interface.TestFrame_k"},
        {1, "TestFrame", "Interface.TestFrame"},   // no _e variant
        {9, "TestFrame", "Interface.TestFrame"},   // a language without a suffix
        {2, "StateWndA", "Interface.StateWndA"},
        {2, "NoSuchScript", "none"},
        {2, "", "none"},
    };
    for (const auto& C : Cases) {
        // The language is global state and is set before each Frame call, because the script class
        // is chosen when the window is made.
        GLanguageType = C.Language;
        ZCSTestFrame* Wnd = Frame("W", C.Class);
        EXPECT_EQ(ScriptClassOf(Wnd), C.Expected) << C.Language << " " << C.Class;
        if (UUIScript* S = Wnd->GetOwnScript()) {
            // A created script is kept in the root set; the destruction test below checks that
            // this flag is cleared again.
            EXPECT_TRUE(S->HasAnyFlags(RF_RootSet));
        }
        // The window leaves the in-game root's list before it is deleted, so the next case starts
        // without a leftover child named W.
        InGameRoot->UnRegisterChildWindow(Wnd->GetHandle());
        delete Wnd;
    }
}

TEST_F(FFrameTest, LifeCycleEventsWaitForTheXMLLoad) {
    ZCSTestFrame* Outer = Frame("Outer", "StateWndA", ZWS_SHOW);
    ZCSTestFrame* Inner = Frame("Inner", "StateWndB", ZWS_SHOW, 10, 10, 50, 50, Outer);
    ZCSTestFrame* Plain = Frame("Plain", "", ZWS_SHOW, 0, 0, 20, 20, Inner);
    // Before the load nothing reaches the scripts.
    Outer->HideWindow();
    Outer->ShowWindow();
    EXPECT_TRUE(TakeLog().empty());

    // The load cascades: each script hears OnLoad, and OnShow when its window is shown.
    Outer->WindowProc(WM_Q5_XMLLOAD, 0, 0);
    // Load order runs outer before inner, each OnLoad followed by its OnShow. Plain has no script,
    // so it adds no line.
    EXPECT_EQ(TakeLog(), (Log{"StateWndA:OnLoad()", "StateWndA:OnShow()", "StateWndB:OnLoad()", "StateWndB:OnShow()"}));
    EXPECT_TRUE(Outer->IsScriptLoaded());
    EXPECT_TRUE(Inner->IsScriptLoaded());

    // A shown window gets no second OnShow; hiding tells the scripts once.
    Outer->ShowWindow();
    EXPECT_TRUE(TakeLog().empty());
    Outer->HideWindow();
    // The inner window is no longer shown once its parent hid: only the outer script hears.
    EXPECT_EQ(TakeLog(), (Log{"StateWndA:OnHide()"}));
    Outer->HideWindow();
    EXPECT_TRUE(TakeLog().empty());
    Outer->ShowWindow();
    // On showing again, the inner script hears first and the outer last.
    EXPECT_EQ(TakeLog(), (Log{"StateWndB:OnShow()", "StateWndA:OnShow()"}));

    // A window without its own script uses the nearest ancestor's.
    EXPECT_EQ(Plain->GetUIScript(), Inner->GetOwnScript());
    // The event lands in StateWndB because Plain borrows Inner's script. Only the first line is
    // checked, since minimising may raise further events.
    Plain->MinimizeWindow();
    EXPECT_EQ(TakeLog().front(), "StateWndB:OnMinimize()");
    // Default positions pass down the tree; each frame tells its own script only.
    Outer->SetDefaultPosition();
    // Inner is told before Outer. Plain has no script of its own, so its call tells nobody.
    EXPECT_EQ(TakeLog(), (Log{"StateWndB:OnDefaultPosition()", "StateWndA:OnDefaultPosition()"}));
    Plain->SetDefaultPosition();
    EXPECT_TRUE(TakeLog().empty());
}

// Three stages: no state, a state the window is not registered under, and a registered state. Only
// the last lets OnTick reach the script.
TEST_F(FFrameTest, ScriptTicksOnlyInTheCurrentState) {
    ZCSTestFrame* Wnd = Frame("W", "StateWndA");
    Wnd->WindowProc(WM_Q5_XMLLOAD, 0, 0);
    TakeLog();
    // No state yet: the window ticks, its script does not.
    Tick(Wnd, 0.1f);
    EXPECT_TRUE(TakeLog().empty());
    Console->SetUIState(TEXT("LoginState"));
    // Drains whatever setting the state raised, so only the tick's events are checked.
    TakeLog();
    Tick(Wnd, 0.1f);
    EXPECT_TRUE(TakeLog().empty());
    Console->RegisterUIState(Wnd, TEXT("LoginState"));
    TakeLog();
    Tick(Wnd, 0.1f);
    EXPECT_EQ(TakeLog(), (Log{"StateWndA:OnTick()"}));
}

TEST_F(FFrameTest, AScriptedWindowAsksForTheCurrentStateEvenBeforeItsLoad) {
    ZCSTestFrame* Wnd = Frame("W", "StateWndA");
    appClearLogHistory();
    Tick(Wnd, 0.1f);
    EXPECT_TRUE(TakeLog().empty());
    // With no state defined, the tick of a scripted window logs this failure even before its load,
    // and the script hears nothing.
    EXPECT_TRUE(appLogContains(TEXT("IsWindowInCurrentState failed because current state is not defined!!")));
}

// The name returned is that of the ancestor directly under the in-game root, or the window's own
// name when it is that ancestor.
TEST_F(FFrameTest, ParentWindowNameIsTheGameWindowUnderTheRoot) {
    ZCSTestFrame* Game = Frame("InventoryWnd", "StateWndA");
    ZCSTestFrame* Panel = Frame("Panel", "", ZWS_SHOW, 0, 0, 80, 80, Game);
    ZCHWTestWnd* Group = Child(Panel, "Group");
    ZCHWTestWnd* Button = Child(Group, "OKButton");
    EXPECT_TEXT_EQ(Button->GetParentWndName(), TEXT("InventoryWnd"));
    EXPECT_TEXT_EQ(Panel->GetParentWndName(), TEXT("InventoryWnd"));
    EXPECT_TEXT_EQ(Game->GetParentWndName(), TEXT("InventoryWnd"));
}

TEST_F(FFrameTest, BackgroundIsInsetBelowATitleBar) {
    UCanvas* Canvas = Console->GetCanvasPointer();
    ASSERT_NE(Canvas, nullptr);
    // With the window at (10, 20) sized 200 x 100, a top bar of size 1 moves the background down
    // by 12 and shortens it to 88. Size 0 takes 20. A left bar of size 1 takes 12 of the width,
    // and the right-hand case draws the full rectangle.
    const struct {
        INT Direction, Size;
        INT X, Y, W, H;
    } Cases[] = {
        {DT_Top, 1, 10, 32, 200, 88},
        {DT_Top, 0, 10, 40, 200, 80},
        {DT_Left, 1, 22, 20, 188, 100},
        {DT_Right, 0, 10, 20, 200, 100},
    };
    for (const auto& C : Cases) {
        ZCSTestFrame* Wnd = Frame("Back", "", ZWS_SHOW, 10, 20, 200, 100, nullptr, "Default.BlackTexture");
        ASSERT_NE(Wnd->GetBackTexture(), nullptr);
        Wnd->AddWindowStyle(ZWS_FRAME);
        Wnd->SetFrameDirection(C.Direction);
        Wnd->SetFrameSize(C.Size);
        // The canvas is lent to the root as its device only around the paint. Its calls are
        // cleared first, so the single DrawTexture found belongs to this paint.
        Root()->SetGDevice(Canvas);
        Canvas->ClearCalls();
        Wnd->OnPaint(Root()->GetGDevice());
        Root()->ReleaseGDevice();
        TArray<const FCanvasCall*> Draws = Canvas->FindCalls(TEXT("DrawTexture"));
        ASSERT_EQ(Draws.Num(), 1);
        const FCanvasCall& D = *Draws(0);
        EXPECT_EQ(D.Args(0).AsInt(), C.X);
        EXPECT_EQ(D.Args(1).AsInt(), C.Y);
        EXPECT_EQ(D.Args(2).AsInt(), C.W);
        EXPECT_EQ(D.Args(3).AsInt(), C.H);
        EXPECT_EQ(D.Args(6).AsInt(), C.W);  // source size as drawn
        EXPECT_EQ(D.Args(7).AsInt(), C.H);
        InGameRoot->UnRegisterChildWindow(Wnd->GetHandle());
        delete Wnd;
    }
}

TEST_F(FFrameTest, DestructionReleasesTheScriptAndTheWindowEntries) {
    ZCSTestFrame* Wnd = Frame("Doomed", "StateWndA");
    UUIScript* Script = Wnd->GetOwnScript();
    ASSERT_NE(Script, nullptr);
    // Registering event 40 lets the test check that destroying the window also unregisters its
    // script.
    Console->m_pXMLUIManager->RegisterUIEvent(40, Script);
    // Another window under the same name in the map is not touched.
    ZCSTestFrame* Other = Frame("Other");
    Console->m_pXMLUIManager->AddWindow(TEXT("Alias"), Other);
    ASSERT_EQ(Console->m_pXMLUIManager->GetWindow(TEXT("Doomed")), Wnd);

    InGameRoot->UnRegisterChildWindow(Wnd->GetHandle());
    delete Wnd;
    EXPECT_EQ(Console->m_pXMLUIManager->GetWindow(TEXT("Doomed")), nullptr);
    EXPECT_EQ(Console->m_pXMLUIManager->GetWindow(TEXT("Alias")), Other);
    EXPECT_FALSE(Console->m_pXMLUIManager->IsUIEventRegistered(40, Script));
    // Once the window is gone, the script is no longer kept in the root set and is marked
    // destroyed.
    EXPECT_FALSE(Script->HasAnyFlags(RF_RootSet));
    EXPECT_TRUE(Script->HasAnyFlags(RF_Destroyed));
}

TEST_F(FFrameTest, FrameStyleWord) {
    EXPECT_TEXT_EQ(ZCFrameWnd::StaticClass()->GetName(), TEXT("CFrameWnd"));
    EXPECT_EQ(ZCFrameWnd::StaticClass()->GetSuperClass(), ZCWnd::StaticClass());
    ZCSTestFrame* Wnd = Frame("W");
    // Add returns the resulting word: 0x6, then adding 0x1 gives 0x7, and removing 0x2 leaves 0x5.
    // Set replaces the whole word and Clear zeroes it.
    EXPECT_EQ(Wnd->AddFrameWndStyle(0x6), 0x6u);
    Wnd->AddFrameWndStyle(0x1);
    Wnd->RemoveFrameWndStyle(0x2);
    EXPECT_EQ(Wnd->GetFrameWndStyle(), 0x5u);
    Wnd->SetFrameWndStyle(0x8);
    EXPECT_EQ(Wnd->GetFrameWndStyle(), 0x8u);
    Wnd->ClearFrameWndStyle();
    EXPECT_EQ(Wnd->GetFrameWndStyle(), 0u);
    EXPECT_EQ(Wnd->GetUseShowHideAnim(), 1);
    Wnd->SetShowHideAnimType(SHA_Drawer);
    EXPECT_EQ(Wnd->GetShowHideAnimType(), SHA_Drawer);
    // Turning the show-hide animation off makes the type read as SHA_None, even though SHA_Drawer
    // was just set.
    Wnd->SetUseShowHideAnim(0);
    EXPECT_EQ(Wnd->GetShowHideAnimType(), SHA_None);
}
