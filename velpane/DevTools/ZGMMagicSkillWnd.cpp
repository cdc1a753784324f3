// The game master's skill view, its panel and grids (ZGMMagicSkillWnd.h).
#include "ZGMMagicSkillWnd.h"

#include "UnCanvas.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZTabControl.h"
#include "ZTooltip.h"

// Builds the read-only skill view. An outer window with a title bar and background holds a
// ZCGMSkillWnd panel, and that panel holds two skill grids stacked at one place plus a tab control
// switching between them. Skills come in through the panel's AddSkill, which picks a grid by the
// skill's kind. Clear on the outer window empties both grids through ClearSkills. Clicks in the
// grids end the press without using the skill.
VELPANE_CONSOLE_WINDOW(ZCGMMagicSkillWnd)

namespace {

const TCHAR* const GMSkillBackTexture = TEXT("Q5UI_VD3.SkillWnd.skill_back");
const TCHAR* const GMSkillTabNormal = TEXT("Q5UI_VD3.skillwnd.skill_tab2");
const TCHAR* const GMSkillTabPushed = TEXT("Q5UI_VD3.skillwnd.skill_tab1");
constexpr INT GMSkillFirstTabTitle = 120, GMSkillSecondTabTitle = 121;
// These places are relative to the panel, which sits below the 20-pixel title bar, so the tabs
// land at y 28 and the grids at y 60 in the outer window.
constexpr INT GMSkillTabX = 12, GMSkillTabY = 8, GMSkillTabW = 189, GMSkillTabH = 23, GMSkillTabButtonW = 94;
constexpr INT GMSkillGridX = 9, GMSkillGridY = 40, GMSkillGridW = 239, GMSkillGridH = 280;

enum : DWORD {
    GMSKILL_STYLE_CONTROL = ZWS_SHOW,
    GMSKILL_STYLE_GRID = ZWS_SHOW | ZWS_POSTPAINT,
};

}  // namespace

// ---- ZCGMSkillItemWnd -------------------------------------------------------------------------

ZCGMSkillItemWnd::ZCGMSkillItemWnd() {}

ZCGMSkillItemWnd::ZCGMSkillItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCSkillItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCGMSkillItemWnd::~ZCGMSkillItemWnd() { ConditionalDestroy(); }

INT ZCGMSkillItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCGMSkillItemWnd::WindowProc);
    // Every message is passed on unchanged to ZCSkillItemWnd's handler.
    return ZCSkillItemWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCGMSkillItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCGMSkillItemWnd::OnLButtonUp);
    // The press ends; the skill is not used, not put on the hot bar or a macro line, and no
    // script hears of it.
    ZCWnd::OnLButtonUp(WParam, LParam);
    EndSkillPress();
    // Resetting the click index as well leaves no cell marked as clicked after the release.
    m_nClickIndex = -1;
    return 1;
    unguard;
}

INT ZCGMSkillItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    // A double click only ends the press; the click index is left as it is.
    EndSkillPress();
    return 1;
}

// ---- ZCGMSkillWnd -----------------------------------------------------------------------------

ZCGMSkillWnd::ZCGMSkillWnd() {}

ZCGMSkillWnd::~ZCGMSkillWnd() { ConditionalDestroy(); }

INT ZCGMSkillWnd::OnCreate() {
    guard(ZCGMSkillWnd::OnCreate);
    ZControl::OnCreate();
    // The grids are made before the tab control, because AddTabControl binds each tab to a grid
    // pointer.
    for (ZCGMSkillItemWnd** Grid : {&m_pFirstGrid, &m_pSecondGrid}) {
        ZCGMSkillItemWnd* New = new ZCGMSkillItemWnd(ZCGMSkillItemWnd::COLUMNS, ZCGMSkillItemWnd::ROWS,
                                                     ZCGMSkillItemWnd::MAX_SKILLS, ZCGMSkillItemWnd::CELL,
                                                     ZCGMSkillItemWnd::GAP_X, ZCGMSkillItemWnd::GAP_Y);
        New->SetPosition(GMSkillGridX, GMSkillGridY, GMSkillGridW, GMSkillGridH);
        *Grid = AdoptChild(New, GMSKILL_STYLE_GRID);
    }
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Tabs->SetPosition(GMSkillTabX, GMSkillTabY, GMSkillTabW, GMSkillTabH);
    m_pTabCtrl = AdoptChild(Tabs, GMSKILL_STYLE_CONTROL);
    if (m_pTabCtrl) {
        // The tab buttons are laid out with a gap of 0, where the inventory view passes 1.
        m_pTabCtrl->AddTabControl(GMSkillFirstTabTitle, m_pFirstGrid, GMSkillTabButtonW, GMSkillTabH, GMSkillTabNormal,
                                  GMSkillTabPushed, 0, -1, 0);
        m_pTabCtrl->AddTabControl(GMSkillSecondTabTitle, m_pSecondGrid, GMSkillTabButtonW, GMSkillTabH, GMSkillTabNormal,
                                  GMSkillTabPushed, 0, -1, 0);
    }
    return 1;
    unguard;
}

INT ZCGMSkillWnd::OnDestroy() {
    guard(ZCGMSkillWnd::OnDestroy);
    // The pointers are dropped before the base teardown, so AddSkill and ClearSkills, which check
    // them, do nothing afterwards.
    m_pFirstGrid = m_pSecondGrid = nullptr;
    m_pTabCtrl = nullptr;
    return ZControl::OnDestroy();
    unguard;
}

INT ZCGMSkillWnd::OnPaint(ZCGDevice* Device) {
    (void)Device;
    // The panel draws nothing of its own; the outer window's background is painted under the title
    // bar across the full height.
    return 1;
}

INT ZCGMSkillWnd::AddSkill(const ZItemInfo& Skill) {
    guard(ZCGMSkillWnd::AddSkill);
    // Example: a skill whose kind equals KIND_SECOND_GRID goes to the second grid, and any other
    // kind to the first. With no grid, the result is 0.
    ZCGMSkillItemWnd* Grid = Skill.ItemType == KIND_SECOND_GRID ? m_pSecondGrid : m_pFirstGrid;
    return Grid ? Grid->AddItem(Skill) : 0;
    unguard;
}

void ZCGMSkillWnd::ClearSkills() {
    guard(ZCGMSkillWnd::ClearSkills);
    if (m_pFirstGrid) m_pFirstGrid->Clear();
    if (m_pSecondGrid) m_pSecondGrid->Clear();
    unguard;
}

// ---- ZCGMMagicSkillWnd ------------------------------------------------------------------------

ZCGMMagicSkillWnd::ZCGMMagicSkillWnd() {}

ZCGMMagicSkillWnd::~ZCGMMagicSkillWnd() { ConditionalDestroy(); }

INT ZCGMMagicSkillWnd::OnCreate() {
    guard(ZCGMMagicSkillWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(GMSkillBackTexture, 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, TITLE_HEIGHT);
    m_pFrameCtrl = AdoptChild(Frame, GMSKILL_STYLE_CONTROL);
    m_nFrameCtrlID = FRAME_ID;
    // The panel is placed directly under the title bar, and its own children are positioned within
    // it.
    ZCGMSkillWnd* Panel = new ZCGMSkillWnd();
    Panel->SetControlID(ZCGMSkillWnd::CONTROL_ID);
    Panel->SetPosition(0, TITLE_HEIGHT, ZCGMSkillWnd::WIDTH, ZCGMSkillWnd::HEIGHT);
    m_pSkillWnd = AdoptChild(Panel, GMSKILL_STYLE_GRID);
    return 1;
    unguard;
}

INT ZCGMMagicSkillWnd::OnDestroy() {
    guard(ZCGMMagicSkillWnd::OnDestroy);
    // The panel pointer is dropped before the base teardown, so Clear finds null and does nothing
    // afterwards.
    m_pSkillWnd = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCGMMagicSkillWnd::Clear() {
    guard(ZCGMMagicSkillWnd::Clear);
    if (m_pSkillWnd) m_pSkillWnd->ClearSkills();
    unguard;
}

INT ZCGMMagicSkillWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMMagicSkillWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The background starts below the 20-pixel title bar and stretches the whole texture over the
    // remaining height.
    if (m_pBackTexture)
        Device->DrawTexture(0, TITLE_HEIGHT, WIDTH, HEIGHT - TITLE_HEIGHT, 0, 0, m_pBackTexture->USize,
                            m_pBackTexture->VSize, m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
