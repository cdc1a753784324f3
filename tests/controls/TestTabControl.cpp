// The tab control: the rectangle tests used for docking, tab sizes and places, clicks with
// their notifications, sounds and script event, splitting tabs off and docking them again by
// dragging through the root dispatch, XML tabs created at load, showing and disabling.
#include <algorithm>

#include "SimpleControlTestSupport.h"
#include "XMLUIManager.h"
#include "ZTabControl.h"

namespace {

// IsInclude counts both edges. For the rect at 10,20 with size 30 x 40, x runs from 10 to 40 and y
// from 20 to 60 inclusive, so 41 or 61 is outside.
TEST(TabRectTest, IsIncludeCountsTheEdges) {
    const ZCRect R(10, 20, 30.f, 40.f);
    struct Case {
        INT X, Y, Expected;
    } Cases[] = {
        {10, 20, 1}, {40, 60, 1}, {25, 40, 1}, {9, 20, 0}, {41, 20, 0}, {10, 19, 0}, {10, 61, 0},
    };
    for (const Case& C : Cases) EXPECT_EQ(R.IsInclude(C.X, C.Y), C.Expected) << C.X << "," << C.Y;
}

// Intersects is true only when a corner of the other rect lies inside this one, edges included. A
// bar crossing it, or a rect wrapping it, overlaps with no corner inside and gives 0. In the last
// case 90 + 10.9 is truncated to 100, so the corner lands exactly on this rect's top-left.
TEST(TabRectTest, IntersectsNeedsACornerOfTheOtherInside) {
    const ZCRect R(100, 100, 60.f, 20.f);
    struct Case {
        INT X, Y;
        FLOAT W, H;
        INT Expected;
        const char* What;
    } Cases[] = {
        {90, 90, 20.f, 20.f, 1, "top-left corner of this inside the other: the other's bottom-right is inside"},
        {150, 110, 30.f, 30.f, 1, "top-left inside"},
        {70, 110, 30.f, 30.f, 1, "top-right touches the left edge"},
        {160, 120, 10.f, 10.f, 1, "a corner on the bottom-right corner"},
        {161, 100, 10.f, 10.f, 0, "beside it"},
        {110, 80, 10.f, 60.f, 0, "crosses it without a corner inside"},
        {50, 50, 200.f, 200.f, 0, "around it: no corner of the other inside"},
        {90, 90, 10.9f, 10.9f, 1, "the sums are truncated: 100, 100"},
    };
    for (const Case& C : Cases) EXPECT_EQ(R.Intersects(C.X, C.Y, C.W, C.H), C.Expected) << C.What;
}

class TabControlTest : public FSimpleControlTest {
protected:
    // Title strings 2001 to 2003 name the three tabs, and 2100 serves as a tooltip text. Title ids
    // with no string here (9999, 2999) make tabs be refused.
    void SetUp() override {
        FSimpleControlTest::SetUp();
        GQ5GameData.ParseSystemStrings(
            TEXT("id\ttext\n2001\tMembers\n2002\tAlliance\n2003\tWars\n2100\tThe clan's members\n"), TEXT("tabs"));
    }
    // Detaches the manager from the console before deleting it, so the console does not keep a
    // pointer to a deleted manager.
    void TearDown() override {
        if (Manager && Console) {
            Console->m_pXMLUIManager = nullptr;
            delete Manager;
            Manager = nullptr;
        }
        FSimpleControlTest::TearDown();
    }

    // A tab control named ClanTab (id 7) over the whole panel, so a tab dragged anywhere over
    // the panel stays the window under the cursor; its pages are children of the panel below
    // the row (registered after it: behind it until a click brings one to the front).
    ZCTabControl* MakeTabs(INT Style, INT Count = 3, INT bSplit = 1) {
        // AddTabControl returns the new tab's index, so each call must return i. SetTopOrder(0, 0)
        // puts page 0 in front without notifying, and ClearEvents then empties the log, so each
        // test starts with no events.
        Tabs = Add(NewWnd<ZCTabControl>(Style), "ClanTab", 7, 0, 0, PanelW, PanelH);
        const char* Names[] = {"MemberPage", "AlliancePage", "WarPage"};
        for (INT i = 0; i < Count; i++) {
            Pages[i] = Page(Names[i], 0, TabH + 4, 300, 200);
            EXPECT_EQ(Tabs->AddTabControl(2001 + i, Pages[i], TabW, TabH, nullptr, nullptr, Gap, -1, bSplit), i);
        }
        Tabs->SetTopOrder(0, 0);
        ClearEvents();
        return Tabs;
    }
    // A plain page window under the panel (shown), at a rectangle relative to it.
    ZCWnd* Page(const char* Name, INT X, INT Y, INT W, INT H) {
        ZCWnd* P = NewWnd<ZCWnd>();
        P->SetWindowName(Wide(Name));
        AddChildWindow(Panel, P, ZWS_SHOW, X, Y, W, H);
        return P;
    }
    // The screen point inside tab I of the row.
    INT TabX(INT I) const { return PanelX + I * (TabW + Gap) + 10; }
    INT TabY() const { return PanelY + 8; }
    // Moves the cursor first, then sends a mouse move with the left button held, which drags the
    // pressed tab.
    INT Drag(INT X, INT Y) { SetMouse(X, Y); return Click(WM_MOUSEMOVE, X, Y, MK_LBUTTON); }
    // One character per created page, in tab order: 1 shown, 0 hidden.
    std::string Shown() const {
        std::string Out;
        for (ZCWnd* P : Pages)
            if (P) Out += P->IsShowWindow() ? "1" : "0";
        return Out;
    }
    // Counts the client's PlaySound calls for the named sound, so a test can take differences
    // before and after a click.
    INT SoundCount(const char* Name) const {
        const FString Want = FString::Printf(TEXT("PlaySound(%s)"), *appFromUTF8(Name));
        INT N = 0;
        for (const FString& C : Engine->Client->Calls)
            if (C == Want) N++;
        return N;
    }

    enum { TabW = 60, TabH = 20, Gap = 2 };
    ZCTabControl* Tabs = nullptr;
    ZCWnd* Pages[3] = {nullptr, nullptr, nullptr};
    XMLUIManager* Manager = nullptr;
};

// A title id without text is refused with -1 and adds no tab. When only one of width and height is
// given, both are measured from the title: text width + 10 by text height + 5. Each tab's gap
// separates it from the next, so tab 1 sits 4 after tab 0 and tab 2 sits 3 after tab 1.
TEST_F(TabControlTest, TabsTakeTheirSizeFromTheTitleAndFollowEachOtherInTheRow) {
    ZCTabControl* T = Add(NewWnd<ZCTabControl>(), "ClanTab", 7, 10, 10, 300, 40);
    ZCWnd* A = Page("A", 10, 60, 100, 100);
    ZCWnd* B = Page("B", 10, 60, 100, 100);
    ZCWnd* C = Page("C", 10, 60, 100, 100);

    EXPECT_EQ(T->AddTabControl(9999, A, 0, 0, nullptr, nullptr, 4, -1, 0), -1) << "no title text";
    EXPECT_EQ(T->GetTabCount(), 0);
    EXPECT_EQ(T->AddTabControl(2001, A, 0, 30, nullptr, nullptr, 4, 2100, 0), 0);
    EXPECT_EQ(T->AddTabControl(2002, B, 50, 18, TEXT("Q5UI_VD3.ListCtrl.tab1"), TEXT("Q5UI_VD3.ListCtrl.tab1_down"),
                               3, -1, 0),
              1);
    ZCTabInfo Literal;
    Literal.Window = C;
    // A literal tab is refused until it has a title text.
    EXPECT_EQ(T->AddTabControl(Literal), -1) << "no title";
    Literal.Title = TEXT("Notes");
    EXPECT_EQ(T->AddTabControl(Literal), 2);

    FTextSize Members, Notes;
    ZCGDevice::GetTextSize(&Members, TEXT("Members"));
    ZCGDevice::GetTextSize(&Notes, TEXT("Notes"));
    ASSERT_GT(Members.Width, 0);
    const ZCRect Ctrl = T->GetWindowRect();
    const ZCRect R0 = T->GetTabButton(0)->GetWindowRect();
    const ZCRect R1 = T->GetTabButton(1)->GetWindowRect();
    const ZCRect R2 = T->GetTabButton(2)->GetWindowRect();
    // Only one of width and height given: both measured.
    EXPECT_EQ(R0, ZCRect(Ctrl.X, Ctrl.Y, (FLOAT)Members.Width + 10, (FLOAT)Members.Height + 5));
    EXPECT_EQ(R1, ZCRect(Ctrl.X + Members.Width + 10 + 4, Ctrl.Y, 50.f, 18.f));
    EXPECT_EQ(R2, ZCRect(R1.X + 50 + 3, Ctrl.Y, (FLOAT)Notes.Width + 10, (FLOAT)Notes.Height + 5));
    // The anchor offset is tab 0's width plus its gap: Members.Width + 10 + 4.
    EXPECT_EQ(T->GetTabButton(1)->m_DefaultAnchorOffsetX, Members.Width + 14);
    EXPECT_EQ(T->GetTabButton(0)->IsAnchored(), 0) << "the anchor only placed it";

    for (INT i = 0; i < 3; i++) {
        ZCTabButton* Btn = T->GetTabButton(i);
        EXPECT_EQ(Btn->GetControlID(), T->GetTabID());
        EXPECT_EQ(Btn->m_ArrayNum, i);
        EXPECT_EQ(Btn->m_TextOffsetX, 2);
        EXPECT_EQ(Btn->m_TextOffsetY, 1);
        EXPECT_EQ(Btn->GetState(), i == 0 ? 1 : 0) << "the first tab is the front tab";
        EXPECT_TRUE(T->GetTabWindow(i)->GetWindowStyle() & ZWS_STAYHIDDEN);
    }
    EXPECT_EQ(T->GetTopWindow(), A);
    // With no textures given, the button falls back to these two default textures. A given pushed
    // texture is loaded by name.
    EXPECT_EQ(T->GetTabButton(0)->m_pNormalTexture, ZCObject::LoadTexture(TEXT("Default.BlackTexture"), 0));
    EXPECT_EQ(T->GetTabButton(0)->m_pPushedTexture, ZCObject::LoadTexture(TEXT("Default.Darkyellow"), 0));
    EXPECT_EQ(T->GetTabButton(1)->m_pPushedTexture, ZCObject::LoadTexture(TEXT("Q5UI_VD3.ListCtrl.tab1_down"), 0));
    EXPECT_TEXT_EQ(T->GetTabButton(0)->GetTitleText(), TEXT("Members"));
    EXPECT_TEXT_EQ(T->GetTabButton(2)->GetTitleText(), TEXT("Notes"));
    EXPECT_EQ(T->GetTabButton(0)->m_TooltipIndex, 2100);

    ZCTabControl* Other = Add(NewWnd<ZCTabControl>(), "OtherTab", 8, 10, 200, 300, 40);
    EXPECT_EQ(Other->GetTabID(), T->GetTabID() + 1) << "each control takes the next tab id";
}

// A press on tab 1 shows only its page, marks that tab pushed, fires the script's OnClickButton
// with the control name plus index, and sends the owner event with id 7 and index 1.
TEST_F(TabControlTest, ClickBringsThePageToTheFrontAndARepeatedClickNotifiesAgain) {
    MakeTabs(0, 3, 0);
    EXPECT_EQ(Shown(), "100");
    const INT OpenSounds = SoundCount("itemsound.window_open");

    Press(TabX(1), TabY());
    EXPECT_EQ(Shown(), "010");
    EXPECT_EQ(Tabs->GetTopWindow(), Pages[1]);
    EXPECT_EQ(Tabs->GetTopIndex(), 1);
    EXPECT_EQ(Tabs->GetTabButton(1)->GetState(), 1);
    EXPECT_EQ(Tabs->GetTabButton(0)->GetState(), 0);
    EXPECT_EQ(Events(), "script:OnClickButton(ClanTab1) owner:0x501(7,1)");
    EXPECT_EQ(SoundCount("itemsound.window_open") - OpenSounds, 2) << "a new front page sounds twice";
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Pages[1]) << "without the split style the page keeps the focus";

    ClearEvents();
    // Clicking the front tab again repeats both events and plays the sound once, with the pages
    // unchanged.
    Press(TabX(1), TabY());
    EXPECT_EQ(Events(), "script:OnClickButton(ClanTab1) owner:0x501(7,1)");
    EXPECT_EQ(SoundCount("itemsound.window_open") - OpenSounds, 3) << "the same page sounds once";
    EXPECT_EQ(Shown(), "010");
}

// Dragging the front tab out first clicks tab 1 to make it the row's front, then clicks tab 0,
// which stays split. The top window is page 1, while the top index keeps the last clicked tab, 0.
// The page moves by the drag's offset.
TEST_F(TabControlTest, DraggingTheFrontTabOutMakesTheNextDockedTabTheFrontOfTheRow) {
    MakeTabs(0);
    Down(TabX(0), TabY());
    ClearEvents();
    const ZCRect Page0 = Pages[0]->GetWindowRect();
    Drag(TabX(0) + 40, TabY() + 150);
    EXPECT_EQ(Events(), "script:OnClickButton(ClanTab1) owner:0x501(7,1) script:OnClickButton(ClanTab0) owner:0x501(7,0)");
    EXPECT_EQ(Tabs->IsSplit(0), 1);
    EXPECT_EQ(Tabs->IsSplit(Pages[0]), 1);
    EXPECT_EQ(Tabs->GetTopWindow(), Pages[1]);
    EXPECT_EQ(Tabs->GetTopIndex(), 0);
    EXPECT_EQ(Shown(), "110") << "the split page stays beside the row's front page";
    EXPECT_EQ(Pages[0]->GetWindowRect().X, Page0.X + 40) << "the page follows its tab";
    EXPECT_EQ(Pages[0]->GetWindowRect().Y, Page0.Y + 150);

    // Further moves only carry the page along.
    ClearEvents();
    Drag(TabX(0) + 60, TabY() + 170);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Pages[0]->GetWindowRect().X, Page0.X + 60);

    // Released far from its place: it stays split.
    Up(TabX(0) + 60, TabY() + 170);
    EXPECT_EQ(Tabs->IsSplit(0), 1);
    EXPECT_EQ(Events(), "");

    // DefaultPosition docks it and its page again, telling index + tab count.
    Tabs->DefaultPosition();
    EXPECT_EQ(Events(), "owner:0x501(7,3)");
    EXPECT_EQ(Tabs->IsSplit(0), 0);
    EXPECT_EQ(Pages[0]->GetWindowRect(), Page0);
    EXPECT_EQ(Tabs->GetTabButton(0)->GetWindowRect().X, PanelX);
    EXPECT_EQ(Tabs->GetTopWindow(), Pages[1]) << "the front tab is not changed";
}

// The press on back tab 2 does not change the front. The drag clicks the front tab 0 again, then
// tab 2, so page 0 stays in front with page 2 shown beside it.
TEST_F(TabControlTest, DraggingABackTabClicksTheFrontTabAgainThenShowsItsOwnPageBesideIt) {
    MakeTabs(0);
    Down(TabX(2), TabY());
    ClearEvents();
    Drag(TabX(2) - 100, TabY() + 200);
    EXPECT_EQ(Events(), "script:OnClickButton(ClanTab0) owner:0x501(7,0) script:OnClickButton(ClanTab2) owner:0x501(7,2)");
    EXPECT_EQ(Tabs->GetTopWindow(), Pages[0]);
    EXPECT_EQ(Shown(), "101");
    EXPECT_EQ(Tabs->GetTabButton(0)->GetState(), 1);
    Up(TabX(2) - 100, TabY() + 200);
    EXPECT_EQ(Tabs->IsSplit(2), 1);
}

// The tab is first split by dragging it 30,120 away and releasing it.
TEST_F(TabControlTest, ReleasingASplitTabOverItsPlaceDocksItAgain) {
    MakeTabs(0);
    const ZCRect Page1 = Pages[1]->GetWindowRect();
    const ZCRect Home = Tabs->GetTabButton(1)->GetWindowRect();
    Down(TabX(1), TabY());
    Drag(TabX(1) + 30, TabY() + 120);
    Up(TabX(1) + 30, TabY() + 120);
    ASSERT_EQ(Tabs->IsSplit(1), 1);

    // Picked up again and dropped so that the bottom-right corner of its place is inside it.
    ClearEvents();
    // The second drag moves the tab by a further -10,-110, a net 20,10 from home. The tab then
    // covers x from PanelX + 82 to + 142 and y from PanelY + 10 to + 30, which contains its home's
    // bottom-right corner (PanelX + 122, PanelY + 20), so the release docks it.
    Down(TabX(1) + 30, TabY() + 120);
    Drag(TabX(1) + 20, TabY() + 10);
    Up(TabX(1) + 20, TabY() + 10);
    EXPECT_EQ(Tabs->IsSplit(1), 0);
    // The press clicks it (1), the re-dock clicks it again (1) and reports 1 + 3.
    EXPECT_EQ(Events(),
              "script:OnClickButton(ClanTab1) owner:0x501(7,1) script:OnClickButton(ClanTab1) owner:0x501(7,1) "
              "owner:0x501(7,4)");
    EXPECT_EQ(Tabs->GetTabButton(1)->GetWindowRect(), Home);
    EXPECT_EQ(Pages[1]->GetWindowRect(), Page1) << "the page went back with its tab";
    EXPECT_EQ(Tabs->GetTopWindow(), Pages[1]);
    EXPECT_EQ(Shown(), "010");
}

// MakeTabs without split leaves the control without ZTCS_SPLIT and its buttons not draggable. A
// WM_MOVE sent straight to a button then neither splits the tab, moves the page nor sends events.
TEST_F(TabControlTest, WithoutTheSplitStyleAMovedTabChangesNothing) {
    MakeTabs(0, 3, 0);
    EXPECT_EQ(Tabs->GetStyle() & ZTCS_SPLIT, 0);
    EXPECT_FALSE(Tabs->GetTabButton(1)->GetWindowStyle() & ZWS_DRAGABLE);
    const ZCRect Page1 = Pages[1]->GetWindowRect();
    Tabs->GetTabButton(1)->WindowProc(WM_MOVE, 0, PackPoint(0, 50));
    EXPECT_EQ(Tabs->IsSplit(1), 0);
    EXPECT_EQ(Pages[1]->GetWindowRect(), Page1);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Shown(), "100");
}

TEST_F(TabControlTest, ShowingAHiddenControlReappliesTheFrontTabWithNotification) {
    MakeTabs(0);
    Tabs->SetTopOrder(2, 0x100);  // low byte 0: no notification
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Shown(), "001");

    // Hiding the panel hides all pages. While hidden, SetTopOrder only records the front tab. When
    // the panel is shown, the recorded tab 2 is applied and notified, even though it was set with
    // a low byte of 0.
    Panel->HideWindow();
    EXPECT_EQ(Shown(), "000");
    Tabs->SetTopOrder(1, 0);
    EXPECT_EQ(Shown(), "000") << "a hidden control shows no page";
    Tabs->SetTopOrder(2, 0);
    Panel->ShowWindow();
    EXPECT_EQ(Shown(), "001");
    EXPECT_EQ(Events(), "owner:0x501(7,2)");

    ClearEvents();
    Tabs->ShowWindow();
    EXPECT_EQ(Events(), "") << "already shown";
}

TEST_F(TabControlTest, ShowingAgainReappliesTheLastClickedTabEvenWhenItIsSplit) {
    MakeTabs(0);
    Down(TabX(0), TabY());
    Drag(TabX(0) + 40, TabY() + 150);
    Up(TabX(0) + 40, TabY() + 150);
    ASSERT_EQ(Tabs->GetTopIndex(), 0);
    ASSERT_EQ(Tabs->GetTopWindow(), Pages[1]);
    ASSERT_EQ(Shown(), "110");

    Panel->HideWindow();
    ClearEvents();
    Panel->ShowWindow();
    // The last clicked tab (0) is re-applied as it is, though it is split: its page becomes
    // the top window and is shown; the docked pages stay hidden.
    EXPECT_EQ(Events(), "owner:0x501(7,0)");
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(Tabs->GetTopWindow(), Pages[0]);
    EXPECT_EQ(Tabs->GetTopIndex(), 0);
}

// Only two tabs come from MakeTabs. The third page is registered and deleted by hand, after which
// GetTabWindow answers nullptr for its tab.
TEST_F(TabControlTest, APageDestroyedMeanwhileIsNeverTouched) {
    MakeTabs(0, 2);
    // A third page that goes away while its tab stays.
    ZCWnd* Gone = new ZCWnd();
    AddChildWindow(Panel, Gone, ZWS_SHOW, 0, TabH + 4, 300, 200);
    ASSERT_EQ(Tabs->AddTabControl(2003, Gone, TabW, TabH, nullptr, nullptr, Gap, -1, 1), 2);
    Panel->UnRegisterChildWindow(Gone->GetHandle());
    delete Gone;
    EXPECT_EQ(Tabs->GetTabWindow(2), nullptr);

    ClearEvents();
    // The press sends only the owner event, with no script OnClickButton, and no page is shown.
    Press(TabX(2), TabY());
    EXPECT_EQ(Events(), "owner:0x501(7,2)") << "a tab without page still reports its click";
    EXPECT_EQ(Shown(), "00");
    // Dragging, refreshing and docking with a vanished page must all run without reaching it, and
    // tab 2 ends up docked.
    Down(TabX(2), TabY());
    Drag(TabX(2), TabY() + 100);
    Up(TabX(2), TabY() + 100);
    Tabs->UpdateTabWindows();
    Tabs->DefaultPosition();
    EXPECT_EQ(Tabs->IsSplit(2), 0);
}

// A disabled tab loses the draggable style. Clicks, moves and SetTopOrder addressed to it send
// nothing and change no page or split state. Enabling it again restores the draggable style,
// because MakeTabs gave the control the split style.
TEST_F(TabControlTest, DisabledTabsIgnoreClicksAndCannotBeDragged) {
    MakeTabs(0);
    Tabs->SetDisable(1, 1);
    EXPECT_EQ(Tabs->GetTabButton(1)->IsEnableWindow(), 0);
    EXPECT_FALSE(Tabs->GetTabButton(1)->GetWindowStyle() & ZWS_DRAGABLE);
    Tabs->OnTabClick(1, 1);
    Tabs->OnTabMove(1, 10, 10);
    Tabs->SetTopOrder(1, 1);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(Tabs->IsSplit(1), 0);

    Tabs->SetDisable(1, 0);
    EXPECT_TRUE(Tabs->GetTabButton(1)->GetWindowStyle() & ZWS_DRAGABLE);
    Tabs->OnTabClick(1, 1);
    EXPECT_EQ(Shown(), "010");

    // Indexes outside the row change nothing.
    Tabs->SetDisable(5, 1);
    Tabs->OnTabClick(-1, 1);
    Tabs->OnTabRelease(3);
    EXPECT_EQ(Tabs->IsSplit(7), 0);
    EXPECT_EQ(Tabs->IsSplit(Panel), 0);
}

// Definitions added to the control wait as pending, with no tab made, until WM_Q5_LOAD.
TEST_F(TabControlTest, XmlTabsAreMadeAtLoadForTheWindowsThatExist) {
    Manager = new XMLUIManager();
    Console->m_pXMLUIManager = Manager;
    ZCTabControl* T = Add(NewWnd<ZCTabControl>(), "ClanTab", 7, 0, 0, 300, 20);
    ZCWnd* Members = Page("MemberPage", 0, 30, 200, 100);
    ZCWnd* Wars = Page("WarPage", 0, 30, 200, 100);
    ZCWnd* Roster = Page("RosterPage", 0, 30, 200, 100);
    auto Def = [](INT Title, const char* Window, INT bSplit) {
        ZCTabDefinition D;
        D.TitleIndex = Title;
        D.WindowName = appFromUTF8(Window);
        D.Width = 64;
        D.Height = 20;
        D.Gap = 1;
        D.bSplit = bSplit;
        return D;
    };
    T->AddTabControl(Def(2001, "MemberPage", 0));
    T->AddTabControl(Def(2002, "NoSuchPage", 0));
    T->AddTabControl(Def(2003, "WarPage", 1));
    T->AddTabControl(Def(2999, "RosterPage", 0));  // no such title string
    EXPECT_EQ(T->GetPendingCount(), 4);
    EXPECT_EQ(T->GetTabCount(), 0);

    // At load, NoSuchPage has no window and title 2999 has no text, so two tabs are made. Tab 1
    // sits 64 + 1 = 65 right of the control's X. Only the WarPage definition asked for split, yet
    // it gives the whole control the split style, and only its button becomes draggable. Applying
    // front tab 0 sends one owner event.
    T->WindowProc(WM_Q5_LOAD, 0, 0);
    EXPECT_EQ(T->GetPendingCount(), 0);
    ASSERT_EQ(T->GetTabCount(), 2);
    EXPECT_EQ(T->GetTabWindow(0), Members);
    EXPECT_EQ(T->GetTabWindow(1), Wars);
    EXPECT_EQ(T->GetTabButton(1)->GetWindowRect().X, T->GetWindowRect().X + 65);
    EXPECT_EQ(T->GetStyle() & ZTCS_SPLIT, ZTCS_SPLIT) << "a splittable tab gives the control the split style";
    EXPECT_TRUE(T->GetTabButton(1)->GetWindowStyle() & ZWS_DRAGABLE);
    EXPECT_FALSE(T->GetTabButton(0)->GetWindowStyle() & ZWS_DRAGABLE);
    EXPECT_EQ(Events(), "owner:0x501(7,0)");
    EXPECT_TRUE(Members->IsShowWindow());
    EXPECT_FALSE(Wars->IsShowWindow());
    // A window named by a definition whose tab was refused is still given to the control:
    // it no longer shows with its parent.
    EXPECT_TRUE(Roster->GetWindowStyle() & ZWS_STAYHIDDEN);

    // A second load finds nothing pending and only re-applies the front tab.
    ClearEvents();
    T->WindowProc(WM_Q5_LOAD, 0, 0);
    EXPECT_EQ(T->GetTabCount(), 2);
    EXPECT_EQ(Events(), "owner:0x501(7,0)");
}

// Tab 2 is split and tab 0 is in front. Whether all pages were shown or all hidden beforehand,
// UpdateTabWindows leaves exactly pages 0 and 2 shown.
TEST_F(TabControlTest, UpdateTabWindowsShowsSplitPagesAndTheFrontPageOnly) {
    MakeTabs(0);
    Down(TabX(2), TabY());
    Drag(TabX(2), TabY() + 150);
    Up(TabX(2), TabY() + 150);
    for (ZCWnd* P : Pages) P->ShowWindow();
    Tabs->UpdateTabWindows();
    EXPECT_EQ(Shown(), "101");
    for (ZCWnd* P : Pages) P->HideWindow();
    Tabs->UpdateTabWindows();
    EXPECT_EQ(Shown(), "101");
}

}  // namespace
