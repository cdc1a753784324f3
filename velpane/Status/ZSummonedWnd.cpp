// ZCSummonedWnd and its pages (ZPetWnd.h): the summon's name, HP and MP over the pet window's
// places, its detail and action pages.
#include "ZPetWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "ZActionWnd.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCSummonedWnd)

namespace {

const TCHAR* const SummonBackTop = TEXT("Q5UI_VD3.SummonWnd.summon_back1");
const TCHAR* const SummonBackBottom = TEXT("Q5UI_VD3.SummonWnd.summon_back2");
const TCHAR* const SummonHPBar = TEXT("Q5UI_VD3.PlayerStatusWnd.ps_HPbar");
const TCHAR* const SummonMPBar = TEXT("Q5UI_VD3.PlayerStatusWnd.ps_MPbar");
const TCHAR* const SummonTabNormal = TEXT("Q5UI_Vd3.SummonWnd.summon_tab2");
const TCHAR* const SummonTabPushed = TEXT("Q5UI_Vd3.SummonWnd.summon_tab1");
const TCHAR* const SummonIconTexture = TEXT("Q5UI_VD3.SummonWnd.SummonIcon");
// The tab strip's y of 87 is where the upper background ends, since OnPaint draws it from y 20
// with height 67; OnPaint also draws the lower background from this same y.
constexpr INT SummonTabX = 12, SummonTabY = 87, SummonTabW = 224, SummonTabH = 22;
// Each of the two tabs is 74 by 23, so together they take 148 of the strip's 224 pixels.
constexpr INT SummonTabWidth = 74, SummonTabHeight = 23;
// Title ids handed to AddTabControl, first for the detail page and second for the action page.
constexpr INT SummonTabTitles[2] = {491, 492};
}  // namespace

ZCSummonedDetailStatusWnd::~ZCSummonedDetailStatusWnd() { ConditionalDestroy(); }
const TCHAR* ZCSummonedDetailStatusWnd::GetBackName() const { return TEXT("Q5UI_vd3.summonwnd.summon_back31"); }

ZCSummonedActionWnd::~ZCSummonedActionWnd() { ConditionalDestroy(); }
const TCHAR* ZCSummonedActionWnd::GetBackName() const { return TEXT("Q5UI_vd3.summonwnd.summon_back32"); }

ZCSummonedWnd::~ZCSummonedWnd() { ConditionalDestroy(); }

INT ZCSummonedWnd::OnCreate() {
    guard(ZCSummonedWnd::OnCreate);
    ZCWnd::OnCreate();
    // -1 is the no-summon ID; OnPaint puts it back before every pet lookup.
    m_Creature.ID = -1;
    const INT W = (INT)m_Rect.Width;
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    // The frame takes the top 20 pixels, which is why both backgrounds start at y 20 or below.
    Frame->SetPosition(0, 0, W, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_pBackTop = LoadTexture(SummonBackTop, 0);
    m_pBackBottom = LoadTexture(SummonBackBottom, 0);
    m_pHPBar = LoadTexture(SummonHPBar, 0);
    m_pMPBar = LoadTexture(SummonMPBar, 0);

    ZCSummonedDetailStatusWnd* Detail = new ZCSummonedDetailStatusWnd();
    Detail->SetPosition(0, PAGE_Y, W, PAGE_H);
    // Both pages share one rect and are adopted without ZWS_SHOW; the tab control decides which
    // one is seen.
    m_pDetailPage = AdoptChild(Detail, ZWS_NOHIT);
    ZCSummonedActionWnd* Action = new ZCSummonedActionWnd();
    Action->SetPosition(0, PAGE_Y, W, PAGE_H);
    m_pActionPage = AdoptChild(Action, ZWS_NOHIT);

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Tabs->SetPosition(SummonTabX, SummonTabY, SummonTabW, SummonTabH);
    m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW);
    // AdoptChild can hand back null, so the tabs are only filled when the control exists.
    if (m_pTabCtrl) {
        ZCWnd* const Pages[2] = {m_pDetailPage, m_pActionPage};
        // Only the first tab, the detail page, gets 1 in the seventh argument; the action tab gets
        // 0.
        for (INT i = 0; i < 2; i++)
            m_pTabCtrl->AddTabControl(SummonTabTitles[i], Pages[i], SummonTabWidth, SummonTabHeight, SummonTabNormal,
                                      SummonTabPushed, i == 0 ? 1 : 0, -1, 0);
        m_pTabCtrl->SetTopOrder(0, 0);
    }
    return 1;
    unguard;
}

INT ZCSummonedWnd::OnDestroy() {
    guard(ZCSummonedWnd::OnDestroy);
    // The child pointers are dropped before the base destroys the children, so none is left
    // pointing at a destroyed window.
    m_pDetailPage = nullptr;
    m_pActionPage = nullptr;
    m_pTabCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCSummonedWnd::ShowWindow() {
    guard(ZCSummonedWnd::ShowWindow);
    // Read before the base ShowWindow runs, so RestoreFromIcon gets the state the window had
    // before this call.
    const UBOOL bMinimized = IsMinimizedWindow();
    ZCWnd::ShowWindow();
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    FCreatureWnd::RestoreFromIcon(this, bMinimized);
    // Clearing first keeps repeated shows from stacking a second copy of the actions.
    if (m_pActionPage) {
        Clear();
        m_pActionPage->AddItem();
    }
    unguard;
}

void ZCSummonedWnd::HideWindow() {
    guard(ZCSummonedWnd::HideWindow);
    ZCWnd::HideWindow();
    // Hiding drops the action list; ShowWindow builds it again.
    Clear();
    unguard;
}

void ZCSummonedWnd::Clear() {
    if (m_pActionPage) m_pActionPage->ClearActions();
}

void ZCSummonedWnd::MinimizeWindow() {
    guard(ZCSummonedWnd::MinimizeWindow);
    FCreatureWnd::MinimizeToIcon(this, SummonIconTexture, ICON_NAME);
    unguard;
}

INT ZCSummonedWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSummonedWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    FCreatureWnd::DrawWhole(Device, m_pBackTop, 0, 20, 256, 67);
    FCreatureWnd::DrawWhole(Device, m_pBackBottom, 0, SummonTabY, 256, 23);
    // The record is reset every paint, so with no console or a failed GetPetInfo the gauges and
    // name get ID -1 rather than the last frame's summon.
    m_Creature = FQ5PetInfo();
    m_Creature.ID = -1;
    if (GConsoleWnd) GConsoleWnd->GetPetInfo(&m_Creature);
    FCreatureWnd::PaintHPMP(Device, m_Creature, m_pHPBar, m_pMPBar);
    FCreatureWnd::PaintNameLine(Device, m_Creature);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
