// The main character window: its layout, the tab clicks that retitle it, showing it (back
// where its icon was) and minimising it to the icon of its current page.
#include "ZMainWnd.h"
#include "EngineGlobals.h"
#include "VirtualMain.h"
#include "ZConsoleWindow.h"
#include "ZWndRef.h"

#include "WinMessages.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZTabControl.h"

namespace {

const FMainWndTab GMainWndTabs[MAINWND_TAB_COUNT] = {
    {TEXT("Q5UI_VD3.TabButton.MainWndTabBtn1"), TEXT("Q5UI_VD3.TabButton.MainWndTabBtn1On"), 194, 433,
     TEXT("Q5UI_VD3.TABBUTTON.MainWndTabIcon1")},
    {TEXT("Q5UI_VD3.TabButton.MainWndTabBtn2"), TEXT("Q5UI_VD3.TabButton.MainWndTabBtn2On"), 196, 119,
     TEXT("Q5UI_VD3.TABBUTTON.MainWndTabIcon2")},
    {TEXT("Q5UI_VD3.TabButton.MainWndTabBtn3"), TEXT("Q5UI_VD3.TabButton.MainWndTabBtn3On"), 197, 127,
     TEXT("Q5UI_VD3.TABBUTTON.MainWndTabIcon3")},
    {TEXT("Q5UI_VD3.TabButton.MainWndTabBtn4"), TEXT("Q5UI_VD3.TabButton.MainWndTabBtn4On"), 895, 439,
     TEXT("Q5UI_VD3.TABBUTTON.MainWndTabIcon4")},
    {TEXT("Q5UI_VD3.TabButton.MainWndTabBtn5"), TEXT("Q5UI_VD3.TabButton.MainWndTabBtn5On"), 198, 118,
     TEXT("Q5UI_VD3.TABBUTTON.MainWndTabIcon5")},
};

// Layout, relative to the main window.
enum {
    MainWndWidth = 256,
    MainWndTitleH = 20,
    MainWndBackY = 20,   // the back strip behind the tabs
    MainWndBackH = 46,
    MainWndPageY = 66,
    MainWndPageH = 335,
    MainWndTabX = 12,
    MainWndTabY = 25,
    MainWndTabW = 224,
    MainWndTabH = 41,
    MainWndTabButtonW = 44,
    MainWndTabGap = 1,
};

}  // namespace

const FMainWndTab* GetMainWndTab(INT Index) {
    return (Index >= 0 && Index < MAINWND_TAB_COUNT) ? &GMainWndTabs[Index] : nullptr;
}

ZCMainWnd::ZCMainWnd() {}

ZCMainWnd::~ZCMainWnd() { ConditionalDestroy(); }

ZCWnd* ZCMainWnd::PageOf(INT Index) const {
    switch (Index) {
    case MAINTAB_Status: return m_pDetailStatusWnd;
    case MAINTAB_Skill: return m_pMagicSkillWnd;
    case MAINTAB_Action: return m_pActionWnd;
    case MAINTAB_Pledge: return m_pPledgeWnd;
    case MAINTAB_Quest: return m_pQuestWnd;
    default: return nullptr;
    }
}

ZCWnd** ZCMainWnd::PageSlot(INT Index) {
    switch (Index) {
    case MAINTAB_Status: return &m_pDetailStatusWnd;
    case MAINTAB_Skill: return &m_pMagicSkillWnd;
    case MAINTAB_Action: return &m_pActionWnd;
    case MAINTAB_Pledge: return &m_pPledgeWnd;
    case MAINTAB_Quest: return &m_pQuestWnd;
    default: return nullptr;
    }
}

namespace {
ZCMainWnd::FPageMaker GMainWndPageMakers[MAINWND_TAB_COUNT] = {};
ZCWndRef GCurrentMainWnd;  // answers null once the window is gone
}  // namespace

ZCMainWnd* ZCMainWnd::GetCurrent() { return Cast<ZCMainWnd>(GCurrentMainWnd.Get()); }

ZCMainWnd::FPageMakerRow::FPageMakerRow(INT Tab, FPageMaker Make) {
    if (Tab >= 0 && Tab < MAINWND_TAB_COUNT) GMainWndPageMakers[Tab] = Make;
}

ZCMainWnd::FPageMaker ZCMainWnd::GetPageMaker(INT Tab) {
    return (Tab >= 0 && Tab < MAINWND_TAB_COUNT) ? GMainWndPageMakers[Tab] : nullptr;
}

INT ZCMainWnd::OnCreate() {
    guard(ZCMainWnd::OnCreate);
    ZCWnd::OnCreate();
    GCurrentMainWnd = ZCWndRef::To(this);

    // The title bar: minimise and close buttons, horizontal, the full bar.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(MAINWND_FRAME_ID);
    Frame->SetPosition(0, 0, MainWndWidth, MainWndTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    m_pTabBackTexture = LoadTexture(TEXT("Q5UI_VD3.TabButton.MainWndTabBack"), 1);

    // The pages (status, skills, actions, clan at (0, 66) 256 x 335, shown; the quest journal
    // there too with post-paint, hidden at once) come with their areas: those whose area
    // registered a maker are made here (the action page's area also gives its maker to the
    // script's page 2).
    for (INT i = 0; i < MAINWND_TAB_COUNT; i++)
        if (FPageMaker Make = GMainWndPageMakers[i])
            if (ZCWnd* Page = Make()) *PageSlot(i) = AdoptChild(Page, ZWS_SHOW);

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(MAINWND_TAB_ID);
    Tabs->SetPosition(MainWndTabX, MainWndTabY, MainWndTabW, MainWndTabH);
    m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW);
    if (m_pTabCtrl)
        for (INT i = 0; i < MAINWND_TAB_COUNT; i++) {
            const FMainWndTab& T = GMainWndTabs[i];
            ZCTabInfo Info;
            Info.Title = TEXT(" ");
            Info.Window = PageOf(i);
            Info.Width = MainWndTabButtonW;
            Info.Height = MainWndTabH;
            Info.NormalTexture = T.NormalTexture;
            Info.PushedTexture = T.SelectedTexture;
            Info.Gap = MainWndTabGap;
            Info.TooltipIndex = T.Tooltip;
            m_pTabCtrl->AddTabControl(Info);
        }
    return 1;
    unguard;
}

INT ZCMainWnd::OnDestroy() {
    guard(ZCMainWnd::OnDestroy);
    m_pDetailStatusWnd = m_pActionWnd = m_pPledgeWnd = m_pMagicSkillWnd = m_pQuestWnd = nullptr;
    m_pTabCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCMainWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMainWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == MAINWND_TAB_ID) {
        OnTabClick((INT)LParam);
        return 1;
    }
    return 0;
    unguard;
}

INT ZCMainWnd::OnTabClick(INT Index) {
    guard(ZCMainWnd::OnTabClick);
    const FMainWndTab* Tab = GetMainWndTab(Index);
    if (Tab && m_pFrameCtrl) m_pFrameCtrl->InsertTitle(Tab->Title);
    return 1;
    unguard;
}

INT ZCMainWnd::GetCurrentTab() const {
    if (!m_pTabCtrl) return -1;
    if (ZCWnd* Top = m_pTabCtrl->GetTopWindow())
        for (INT i = 0; i < MAINWND_TAB_COUNT; i++)
            if (PageOf(i) == Top) return i;
    return m_pTabCtrl->GetTopIndex();
}

void ZCMainWnd::ShowWindow() {
    guard(ZCMainWnd::ShowWindow);
    // Not the base ShowWindow: the tab control decides which page shows.
    m_dwStyle |= ZWS_SHOW;
    NoteWndLayoutChange();
    if (m_pFrameCtrl) m_pFrameCtrl->ShowWindow();
    if (m_pTabCtrl) {
        m_pTabCtrl->ShowWindow();
        m_pTabCtrl->UpdateTabWindows();
    }
    RefreshTabs();
    ReturnFromIcon();
    unguard;
}

void ZCMainWnd::HideWindow() { ZCWnd::HideWindow(); }

void ZCMainWnd::RefreshTabs() {
    guard(ZCMainWnd::RefreshTabs);
    if (!m_pTabCtrl) return;
    const TArray<ZCTabButton*> Buttons = m_pTabCtrl->GetTabButtons();
    if (Buttons.Num() >= 4) {
        if (Buttons(MAINTAB_Pledge)) Buttons(MAINTAB_Pledge)->SetEnable(1);
        m_pTabCtrl->UpdateTabWindows();
    }
    if (!IsShowWindow()) ZCWnd::HideWindow();
    unguard;
}

void ZCMainWnd::MinimizeWindow() {
    guard(ZCMainWnd::MinimizeWindow);
    // No minimise sound, unlike other windows.
    if (m_pIconWnd) {
        if (const FMainWndTab* Tab = GetMainWndTab(GetCurrentTab())) m_pIconWnd->SetIcon(Tab->Icon, Tab->Tooltip, 1);
        // A window partly off the left edge keeps its icon on the screen.
        if (m_Rect.X < 0) m_pIconWnd->MoveWindow(-m_Rect.X, 0, 0.f);
    }
    HideWindow();
    if (m_pIconWnd) {
        m_pIconWnd->ShowWindow();
        m_pIconWnd->SetFocus();
    }
    unguard;
}

INT ZCMainWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMainWnd::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pTabBackTexture)
        Device->DrawTexture(0, MainWndBackY, MainWndWidth, MainWndBackH, 0, 0, MainWndWidth, MainWndBackH,
                            m_pTabBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- The host's way in ------------------------------------------------------------------------

namespace {
// The main character window that VelpaneShowMainWndTab made (the module makes none of its
// own); the reference answers null once the window is gone.
ZCWndRef GHostMainWnd;
constexpr INT HostMainWndW = 256, HostMainWndH = 401;
}  // namespace

// The host's way to show the hand-built main character window (its scenario command
// "mainwnd"): made at first use, shown with the tab in front and focused, as the in-game
// root's main-window toggle opens it.
// 1 when shown; 0 without a console or for a tab outside 0-4.
extern "C" DLL_EXPORT INT VelpaneShowMainWndTab(INT Tab) {
    guard(VelpaneShowMainWndTab);
    if (!GConsoleWnd || !GConsoleWnd->m_pVirtualWndMain || !GetMainWndTab(Tab)) return 0;
    ZCMainWnd* Wnd = Cast<ZCMainWnd>(GHostMainWnd.Get());
    if (!Wnd) {
        ZCMainWnd* New = new ZCMainWnd();
        New->SetWindowName(TEXT("HandMainWnd"));
        const INT Y = GTOVScreenY / 2 - 252;
        // At the right page's place, so the left pages it opens (the clan privileges) stay
        // in sight beside it.
        const INT X = GTOVScreenX - 302;
        New->m_Rect = ZCRect(X < 0 ? 0 : X, Y < 0 ? 0 : Y, (FLOAT)HostMainWndW, (FLOAT)HostMainWndH);
        Wnd = GConsoleWnd->m_pVirtualWndMain->AdoptTopWindow(New, ZWS_SHOW | ZWS_MINIMIZABLE);
        if (!Wnd) return 0;
        GHostMainWnd = ZCWndRef::To(Wnd);
    }
    Wnd->ShowWindow();
    if (ZCTabControl* Tabs = Wnd->GetTabControl()) Tabs->SetTopOrder(Tab, 1);
    if (ZCWnd* Page = Wnd->PageOfTab(Tab)) Page->ShowWindow();
    Wnd->SetFocus();
    return 1;
    unguard;
}
