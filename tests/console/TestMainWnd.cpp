// The main character window: its parts, the titles its tabs give, minimising to the icon of
// the current page (kept on the screen), showing it again where the icon was, and the clan
// tab coming back on every show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZMainWnd.h"
#include "ZTabControl.h"

extern "C" INT VelpaneShowMainWndTab(INT Tab);

namespace {

// The window titles, the tab tooltips (the icons' names) of the five tabs.
const TCHAR* const GMainWndTestStrings = TEXT(
    "id\ttext\n433\tStatus\n119\tSkills\n127\tActions\n439\tClan\n118\tQuests\n"
    "194\tStatus tab\n196\tSkill tab\n197\tAction tab\n895\tClan tab\n198\tQuest tab\n");

// A texture that the window's texture look-up finds under its dotted name.
UTexture* MainWndTestTexture(const TCHAR* Group, const TCHAR* Name) {
    UPackage* Pkg = UObject::CreatePackage(nullptr, TEXT("Q5UI_VD3"));
    UPackage* Grp = UObject::CreatePackage(Pkg, Group);
    if (UTexture* Found = (UTexture*)UObject::StaticFindObject(UTexture::StaticClass(), Grp, Name)) return Found;
    UTexture* Tex = ConstructObject<UTexture>(UTexture::StaticClass(), Grp, FName(Name));
    Tex->Init(8, 8, FColor(255, 255, 255, 255));
    return Tex;
}

class FMainWndTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.ParseSystemStrings(GMainWndTestStrings, TEXT("main window test"));
        for (INT i = 1; i <= MAINWND_TAB_COUNT; i++)
            Icons[i - 1] = MainWndTestTexture(TEXT("TABBUTTON"), *FString::Printf(TEXT("MainWndTabIcon%d"), i));
    }
    void TearDown() override {
        if (Wnd) {
            if (Wnd->GetHandle() && Wnd->GetRoot() && Wnd->GetRoot()->IsLiveHandle(Wnd->GetHandle()))
                Wnd->GetRoot()->UnRegisterVelpane(Wnd->GetHandle());
            delete Wnd;
            Wnd = nullptr;
        }
        FConsoleTest::TearDown();
    }
    // A main window at (X, Y), shown, with its icon form.
    void Make(INT X, INT Y) {
        ZCMainWnd* New = new ZCMainWnd();
        New->SetWindowName(TEXT("HandMainWnd"));
        New->m_Rect = ZCRect(X, Y, 256.f, 401.f);
        Wnd = Console->m_pVirtualWndMain->AdoptTopWindow(New, ZWS_SHOW | ZWS_MINIMIZABLE);
        ASSERT_NE(Wnd, nullptr);
        ASSERT_NE(Wnd->GetTabControl(), nullptr);
        ASSERT_NE(Wnd->GetIconWnd(), nullptr);
    }
    std::string Title() const { return ToUtf8(Wnd->GetFrameCtrl()->GetTitleText()); }
    INT TitleIndex() const { return Wnd->GetFrameCtrl()->m_TitleIndex; }
    ZCTabButton* Tab(INT i) const { return Wnd->GetTabControl()->GetTabButton(i); }
    // Relative to the main window's corner.
    static std::string RelRect(ZCWnd* Parent, ZCWnd* Child) {
        const ZCRect R = Child->GetWindowRect(), P = Parent->GetWindowRect();
        return std::to_string(R.X - P.X) + "," + std::to_string(R.Y - P.Y) + " " + std::to_string((INT)R.Width) +
               "x" + std::to_string((INT)R.Height);
    }

    ZCMainWnd* Wnd = nullptr;
    UTexture* Icons[MAINWND_TAB_COUNT] = {};
};

TEST_F(FMainWndTest, BuildsTheTitleBarAndFiveTabsOnTheTabControl) {
    Make(100, 50);
    ZCFrameCtrl* Frame = Wnd->GetFrameCtrl();
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->GetControlID(), MAINWND_FRAME_ID);
    EXPECT_EQ(RelRect(Wnd, Frame), "0,0 256x20");
    ZCTabControl* Tabs = Wnd->GetTabControl();
    EXPECT_EQ(Tabs->GetControlID(), MAINWND_TAB_ID);
    EXPECT_EQ(RelRect(Wnd, Tabs), "12,25 224x41");
    ASSERT_EQ(Tabs->GetTabCount(), MAINWND_TAB_COUNT);
    EXPECT_EQ(Tabs->GetTopIndex(), 0);
    // Side by side, 44 wide with a pixel between.
    for (INT i = 0; i < MAINWND_TAB_COUNT; i++) {
        SCOPED_TRACE(i);
        ASSERT_NE(Tab(i), nullptr);
        EXPECT_EQ(RelRect(Wnd, Tab(i)), std::to_string(12 + i * 45) + ",25 44x41");
    }
    EXPECT_NE(Wnd->GetTabBackTexture(), nullptr);
    // A tab has a page only where the page's area registered a maker: the clan page sits
    // below the tabs, 256 x 335.
    for (INT i = 0; i < MAINWND_TAB_COUNT; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Tabs->GetTabWindow(i) != nullptr, ZCMainWnd::GetPageMaker(i) != nullptr);
    }
    ASSERT_NE(Wnd->m_pPledgeWnd, nullptr);
    EXPECT_EQ(Tabs->GetTabWindow(MAINTAB_Pledge), Wnd->m_pPledgeWnd);
    EXPECT_EQ(RelRect(Wnd, Wnd->m_pPledgeWnd), "0,66 256x335");
    ASSERT_NE(Wnd->m_pActionWnd, nullptr);
    EXPECT_EQ(Tabs->GetTabWindow(MAINTAB_Action), Wnd->m_pActionWnd);
    EXPECT_EQ(RelRect(Wnd, Wnd->m_pActionWnd), "0,66 256x335");
}

TEST_F(FMainWndTest, ATabNotificationTitlesTheWindowAndOtherControlsAreIgnored) {
    Make(100, 50);
    struct FCase {
        INT ControlID;
        INT Index;
        INT ExpectedTitle;  // -1: the title stays as it was
    };
    const FCase Cases[] = {
        {MAINWND_TAB_ID, 2, 127},     {MAINWND_TAB_ID, 0, 433},  {MAINWND_TAB_ID, 1, 119},
        {MAINWND_TAB_ID, 3, 439},     {MAINWND_TAB_ID, 4, 118},  {MAINWND_FRAME_ID, 2, -1},
        {MAINWND_TAB_ID + 1, 2, -1},  {MAINWND_TAB_ID, 5, -1},   {MAINWND_TAB_ID, -1, -1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.ControlID) + " tab " + std::to_string(C.Index));
        Wnd->GetFrameCtrl()->InsertTitle(TEXT("before"));
        const INT Handled = Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)C.ControlID, (LPARAM)C.Index);
        if (C.ExpectedTitle < 0) {
            EXPECT_EQ(Title(), "before");
            // Another control's notification is not the main window's to take.
            if (C.ControlID != MAINWND_TAB_ID) {
                EXPECT_EQ(Handled, 0);
            }
        } else {
            EXPECT_EQ(Handled, 1);
            EXPECT_EQ(TitleIndex(), C.ExpectedTitle);
            EXPECT_EQ(Title(), ToUtf8(GQ5GameData.GetSystemString(C.ExpectedTitle)));
        }
    }
}

TEST_F(FMainWndTest, ClickingTheThirdTabGivesTheActionsTitle) {
    Make(100, 50);
    // Through the tab control, as a click on its button reaches it.
    Wnd->GetTabControl()->OnTabClick(2, 1);
    EXPECT_EQ(Wnd->GetTabControl()->GetTopIndex(), 2);
    EXPECT_EQ(TitleIndex(), 127);
}

TEST_F(FMainWndTest, MinimisingTakesTheIconOfTheCurrentPageNamedByItsTooltip) {
    Make(100, 50);
    for (INT i = 0; i < MAINWND_TAB_COUNT; i++) {
        SCOPED_TRACE(i);
        Wnd->ShowWindow();
        Wnd->GetTabControl()->SetTopOrder(i, 0);
        Wnd->MinimizeWindow();
        ZCIcon* Icon = Wnd->GetIconWnd();
        EXPECT_EQ(Icon->m_pIconTexture, Icons[i]);
        EXPECT_TEXT_EQ(Icon->m_Name, GQ5GameData.GetSystemString(GetMainWndTab(i)->Tooltip));
        EXPECT_FALSE(Wnd->IsShowWindow());
        EXPECT_TRUE(Icon->IsShowWindow());
    }
    // The clan page: icon 4, named by string 895.
    Wnd->ShowWindow();
    Wnd->GetTabControl()->SetTopOrder(MAINTAB_Pledge, 0);
    Wnd->MinimizeWindow();
    EXPECT_EQ(Wnd->GetIconWnd()->m_pIconTexture, Icons[3]);
    EXPECT_TEXT_EQ(Wnd->GetIconWnd()->m_Name, GQ5GameData.GetSystemString(895));
}

TEST_F(FMainWndTest, AWindowPartlyOffTheLeftEdgeMinimisesToAnIconOnTheScreen) {
    struct FCase {
        INT X;
        INT IconShift;
    };
    for (const FCase C : {FCase{-40, 40}, FCase{0, 0}, FCase{30, 0}}) {
        SCOPED_TRACE(C.X);
        Make(C.X, 60);
        const ZCRect Before = Wnd->GetIconWnd()->GetWindowRect();
        Wnd->MinimizeWindow();
        const ZCRect After = Wnd->GetIconWnd()->GetWindowRect();
        EXPECT_EQ(After.X - Before.X, C.IconShift);
        EXPECT_EQ(After.Y, Before.Y);
        TearDown();
        SetUp();
    }
}

TEST_F(FMainWndTest, ShowingPutsTheWindowWhereItsIconWasAndHidesTheIcon) {
    Make(100, 50);
    Wnd->MinimizeWindow();
    // The icon was dragged elsewhere meanwhile.
    Wnd->GetIconWnd()->MoveWindowEX(70, 30);
    const ZCRect Icon = Wnd->GetIconWnd()->GetWindowRect();
    Wnd->ShowWindow();
    EXPECT_EQ(Wnd->GetWindowRect().X, Icon.X);
    EXPECT_EQ(Wnd->GetWindowRect().Y, Icon.Y);
    EXPECT_EQ((INT)Wnd->GetWindowRect().Width, 256);
    EXPECT_EQ((INT)Wnd->GetWindowRect().Height, 401);
    EXPECT_TRUE(Wnd->IsShowWindow());
    EXPECT_FALSE(Wnd->GetIconWnd()->IsShowWindow());
    // Its parts came back with it.
    EXPECT_TRUE(Wnd->GetFrameCtrl()->IsShowWindow());
    EXPECT_TRUE(Wnd->GetTabControl()->IsShowWindow());
}

TEST_F(FMainWndTest, ShowingReEnablesTheClanTab) {
    Make(100, 50);
    Tab(MAINTAB_Pledge)->SetEnable(0);
    ASSERT_FALSE(Tab(MAINTAB_Pledge)->IsEnableWindow());
    Wnd->HideWindow();
    Wnd->ShowWindow();
    EXPECT_TRUE(Tab(MAINTAB_Pledge)->IsEnableWindow());
    // The other tabs keep what they were given.
    Tab(MAINTAB_Quest)->SetEnable(0);
    Wnd->ShowWindow();
    EXPECT_FALSE(Tab(MAINTAB_Quest)->IsEnableWindow());
}

TEST_F(FMainWndTest, MinimisingPlaysNoSound) {
    Make(100, 50);
    Engine->Client->Calls.Empty();
    Wnd->MinimizeWindow();
    for (INT i = 0; i < Engine->Client->Calls.Num(); i++)
        EXPECT_EQ(ToUtf8(Engine->Client->Calls(i)).rfind("PlaySound", 0), std::string::npos) << ToUtf8(Engine->Client->Calls(i));
}

TEST_F(FMainWndTest, PaintsTheTabBackStripUnderTheTitleBarInsideItsClip) {
    Make(100, 50);
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    EXPECT_EQ(Wnd->OnPaint(&Device), 1);
    std::vector<std::string> Seen;
    for (INT i = 0; i < Canvas->Calls.Num(); i++) {
        const FCanvasCall& C = Canvas->Calls(i);
        std::string Line = ToUtf8(C.Name);
        if (C.Name.ExactEquals(FString(TEXT("SetClip"))))
            for (INT a = 0; a < 4; a++) Line += " " + std::to_string(C.Args(a).AsInt());
        if (C.Name.ExactEquals(FString(TEXT("DrawTexture")))) {
            for (INT a = 0; a < 4; a++) Line += " " + std::to_string(C.Args(a).AsInt());
            for (INT a = 4; a < 8; a++) Line += " " + std::to_string((INT)C.Args(a).AsFloat());
            EXPECT_EQ(C.Args(8).AsObject(), Wnd->GetTabBackTexture());
        }
        Seen.push_back(Line);
    }
    const std::vector<std::string> Expected = {"SetClip 100 50 256 401", "DrawTexture 100 70 256 46 0 0 256 46",
                                               "ReleaseClip"};
    EXPECT_EQ(Seen, Expected);
    // The origin is back at the corner of the screen for whatever paints next.
    EXPECT_EQ(Device.GetOriginX(), 0);
    EXPECT_EQ(Device.GetOriginY(), 0);
    Device.ReleaseCanvas();
}

// The host's way in opens the window as the in-game root's toggle does: on the tab asked for,
// with the focus inside it.
TEST_F(FMainWndTest, TheHostsWayInOpensItOnTheTabWithTheFocus) {
    ASSERT_EQ(VelpaneShowMainWndTab(3), 1);
    ZCWnd* Top = ZCWnd::GetFocusedWnd();
    ASSERT_NE(Top, nullptr);
    while (Top->GetParentWnd()) Top = Top->GetParentWnd();
    Wnd = Cast<ZCMainWnd>(Top);
    ASSERT_NE(Wnd, nullptr);
    EXPECT_TRUE(Wnd->IsShowWindow());
    EXPECT_EQ(Wnd->GetTabControl()->GetTopIndex(), 3);
}

TEST_F(FMainWndTest, ItsEngineClassIsRegisteredAndMakesAWindow) {
    UClass* Class = UObject::StaticLoadClass(ZCWnd::StaticClass(), nullptr, TEXT("Velpane.CMainWnd"), nullptr, LOAD_NoWarn);
    ASSERT_NE(Class, nullptr);
    UObject* Made = UObject::StaticConstructObject(Class);
    ASSERT_NE(Made, nullptr);
    EXPECT_TRUE(Made->IsA(ZCMainWnd::StaticClass()));
    delete (ZCMainWnd*)Made;
}

}  // namespace
