// ZCPetWnd and the pages the pet and summon windows share (ZPetWnd.h). The pet's item grid
// is ZPetInvenItemWnd.cpp, the summon window ZSummonedWnd.cpp.
#include "ZPetWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZActionWnd.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZOutsideNumbers.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCPetWnd)

namespace {

const TCHAR* const PetBackTop = TEXT("Q5UI_VD3.PetWnd.Petinterface_back1");
const TCHAR* const PetBackBottom = TEXT("Q5UI_VD3.PetWnd.Petinterface_back2");
const TCHAR* const PetHPBar = TEXT("Q5UI_VD3.PlayerStatusWnd.ps_HPbar");
const TCHAR* const PetMPBar = TEXT("Q5UI_VD3.PlayerStatusWnd.ps_MPbar");
const TCHAR* const PetExpBar = TEXT("Q5UI_VD3.PlayerStatusWnd.ps_ExPbar");
const TCHAR* const PetFoodBar = TEXT("Q5UI_VD3.PlayerStatusWnd.ps_foodbar");
const TCHAR* const PetWeightBars[4] = {
    TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar1"), TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar2"),
    TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar3"), TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar4")};
const TCHAR* const PetTabNormal = TEXT("Q5UI_Vd3.PetWnd.petinterface_tab2");
const TCHAR* const PetTabPushed = TEXT("Q5UI_Vd3.PetWnd.petinterface_tab1");
const TCHAR* const PetIconTexture = TEXT("Q5UI_VD3.PetWnd.PetIcon");
// The name button is built with the lit picture as its normal one.
const TCHAR* const PetNameBtnNormal = TEXT("Q5UI_Vd3.BUTTON.btn1_normalon");
const TCHAR* const PetNameBtnDown = TEXT("Q5UI_Vd3.BUTTON.btn1_normal");

constexpr INT PetStyleChild = ZWS_SHOW;       // title bars, tab rows, buttons
constexpr INT PetStylePage = ZWS_NOHIT;       // the pages: shown by the tab row
constexpr INT PetStyleGrid = 0x22;            // grids (shown, post-paint for tooltips)
constexpr INT PetTitleHeight = 20;
constexpr INT PetTabX = 12, PetTabY = 115, PetTabW = 224, PetTabH = 22;
constexpr INT PetTabWidth = 74, PetTabHeight = 23;
constexpr INT PetTabTitles[3] = {491, 492, 493};
constexpr INT PetNameBtnX = 167, PetNameBtnY = 28, PetNameBtnW = 76, PetNameBtnH = 23, PetNameBtnTitle = 497;

// Gauges: place, and the texture region stretched over them (a full gauge is 12 high; MP
// and food drawn over their full width are 10 high).
constexpr INT PetGaugeX = 35, PetHPY = 51, PetMPY = 65, PetExpY = 79, PetFoodY = 93;
constexpr INT PetWeightX = 156, PetWeightY = 51;
// The weight gauge runs past its frame as far as the load says, and the window's clip cuts it.
constexpr INT PetWeightMost = ZGAUGE_PAST_FRAME_LIMIT;
constexpr INT PetGaugeH = 12, PetGaugeFullH = 10, PetGaugeU = 8, PetMPFullU = 84;
constexpr DWORD PetPercentColor = 0xFFB4B4B4;
constexpr DWORD PetNumberColor = 0xFFDCDCDC;
constexpr DWORD PetLabelColor = 0xFFA3A3A3;
constexpr DWORD PetValueColor = 0xFFB09B79;
constexpr INT PetLabelLevel = 88;  // "Lv" before the level and name

// Measures with the device's text font, which DrawTextW uses; the digit font has its own widths,
// so PetDigitsCentred measures with GetDigitTextWidth instead.
INT PetTextWidth(const TCHAR* Text) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

// Digit texts are placed by the widths of the digit font they are drawn in.
void PetDigitsCentred(ZCGDevice* Device, INT X, INT Y, DWORD Color, const TCHAR* Text) {
    // Starts the text half its digit width left of X, so it is centred on X. A text 20 wide at X
    // 138 starts at 128.
    Device->DrawSpecialDigit(GDD_Number, X - ZCGDevice::GetDigitTextWidth(GDD_Number, Text) / 2, Y, Color, Text, 255);
}

}  // namespace

// ==== Gauges ==================================================================================

INT FCreatureWnd::ExpWidth(const FQ5PetInfo& Info) {
    // A zero MaxExp gives an empty gauge, and the span fill is not called.
    if (Info.MaxExp == 0) return 0;
    // Fills the span from MinExp to MaxExp over GAUGE_LONG pixels. The limit is GAUGE_LONG as
    // well, so unlike HP, MP and food, the experience gauge has no over-full width.
    return ZGaugeSpanFill(Info.Exp, Info.MinExp, Info.MaxExp, GAUGE_LONG, GAUGE_LONG);
}

// The float result feeds the "%.2f" formats in OnPaint.
FLOAT FCreatureWnd::Percent(INT Value, INT Max) { return (FLOAT)ZGaugePercent(Value, Max); }

FLOAT FCreatureWnd::ExpPercent(const FQ5PetInfo& Info) { return (FLOAT)ZGaugePercent(Info.Exp, Info.MinExp, Info.MaxExp); }

// Picks one of the four weight textures from the load in percent, returning 1 to 4; the caller
// subtracts 1 to index m_pWeightBars. A load of 60 gives 2, 75 gives 3, and 90 or anything past
// 100 gives 4.
INT FCreatureWnd::WeightBar(FLOAT LoadPercent) {
    if (LoadPercent <= 50.f) return 1;
    if (LoadPercent <= 66.66f) return 2;
    if (LoadPercent <= 80.f) return 3;
    return 4;
}

// Stretches the whole texture, from (0, 0) to its USize x VSize, over W x H. A null texture draws
// nothing.
void FCreatureWnd::DrawWhole(ZCGDevice* Device, UTexture* Tex, INT X, INT Y, INT W, INT H) {
    if (Tex) Device->DrawTexture(X, Y, W, H, 0, 0, Tex->USize, Tex->VSize, Tex, 255);
}

// Stretches only the UL x VL region at the texture's top-left over W x H. A missing texture, or a
// width of zero or less, draws nothing, so an empty gauge is skipped.
void FCreatureWnd::DrawGauge(ZCGDevice* Device, UTexture* Tex, INT X, INT Y, INT W, INT H, INT UL, INT VL) {
    if (Tex && W > 0) Device->DrawTexture(X, Y, W, H, 0, 0, UL, VL, Tex, 255);
}

// HP at (35, 51) and MP at (35, 65): a gauge over its full width is drawn 85 wide (MP then 10
// high from its texture's first 84 x 10 pixels); the numbers as "current / maximum". A fill
// held to one pixel past the gauge tells "over full" from "full".
void FCreatureWnd::PaintHPMP(ZCGDevice* Device, const FQ5PetInfo& P, UTexture* HPBar, UTexture* MPBar) {
    // Both fills are capped at GAUGE_SHORT + 1, so a width above GAUGE_SHORT marks a value past
    // its maximum.
    const INT HPW = ZGaugeFill(P.HP, P.MaxHP, GAUGE_SHORT, GAUGE_SHORT + 1);
    const INT MPW = ZGaugeFill(P.MP, P.MaxMP, GAUGE_SHORT, GAUGE_SHORT + 1);
    // An over-full HP gauge is drawn GAUGE_SHORT wide from the same 8 x 12 region as a partial
    // one, so it looks the same as a full one.
    if (HPW > GAUGE_SHORT) DrawGauge(Device, HPBar, PetGaugeX, PetHPY, GAUGE_SHORT, PetGaugeH, PetGaugeU, PetGaugeH);
    else DrawGauge(Device, HPBar, PetGaugeX, PetHPY, HPW, PetGaugeH, PetGaugeU, PetGaugeH);
    // An over-full MP gauge switches to the 84 x 10 region drawn 10 high; a partial one uses the 8
    // x 12 region drawn 12 high.
    if (MPW > GAUGE_SHORT) DrawGauge(Device, MPBar, PetGaugeX, PetMPY, GAUGE_SHORT, PetGaugeFullH, PetMPFullU, PetGaugeFullH);
    else DrawGauge(Device, MPBar, PetGaugeX, PetMPY, MPW, PetGaugeH, PetGaugeU, PetGaugeH);
    // The slash is centred at x 77, the current value is right-aligned to end at x 67, and the
    // maximum starts at x 83. A current value 24 pixels wide starts at 43.
    auto Numbers = [&](INT Y, INT Cur, INT Max) {
        PetDigitsCentred(Device, 77, Y, PetNumberColor, TEXT("/"));
        const FString CurText = FString::Printf(TEXT("%d"), Cur);
        Device->DrawSpecialDigit(GDD_Number, 67 - ZCGDevice::GetDigitTextWidth(GDD_Number, *CurText), Y, PetNumberColor, *CurText, 255);
        Device->DrawSpecialDigit(GDD_Number, 83, Y, PetNumberColor, *FString::Printf(TEXT("%d"), Max), 255);
    };
    // The numbers sit 2 pixels below the top of their gauge.
    Numbers(PetHPY + 2, P.HP, P.MaxHP);
    Numbers(PetMPY + 2, P.MP, P.MaxMP);
}

void FCreatureWnd::PaintNameLine(ZCGDevice* Device, const FQ5PetInfo& P) {
    // The label at x 15 is skipped when system string 88 is missing, but the level and name are
    // still drawn at x 33. Level 12 gives "12 " followed by the record's name.
    if (const TCHAR* Label = GQ5GameData.GetSystemString(PetLabelLevel)) Device->DrawTextW(15, 35, PetLabelColor, Label);
    Device->DrawTextW(33, 35, PetValueColor, *FString::Printf(TEXT("%d %s"), P.Level, *P.Name));
}

// The icon is set first. When the window lies past the left edge, the icon is moved by the
// window's negative X, for example by 30 for X = -30. The window is hidden before the icon is
// shown and given focus.
void FCreatureWnd::MinimizeToIcon(ZCWnd* Wnd, const TCHAR* IconTexture, INT NameIndex) {
    ZCIcon* Icon = Wnd->GetIconWnd();
    if (Icon) {
        Icon->SetIcon(IconTexture, NameIndex, 1);
        if (Wnd->m_Rect.X < 0) Icon->MoveWindowEX(-Wnd->m_Rect.X, 0);
    }
    Wnd->HideWindow();
    if (Icon) {
        Icon->ShowWindow();
        Icon->SetFocus();
    }
}

// Acts only when the window was minimised before the show and has an icon. The window takes the
// icon's position and keeps its own size; the icon then gets a zero rectangle and is hidden.
void FCreatureWnd::RestoreFromIcon(ZCWnd* Wnd, UBOOL bWasMinimized) {
    ZCIcon* Icon = Wnd->GetIconWnd();
    if (!bWasMinimized || !Icon) return;
    const ZCRect Place = Icon->GetWindowRect();
    Wnd->SetPosition(Place.X, Place.Y, (INT)Wnd->m_Rect.Width, (INT)Wnd->m_Rect.Height);
    Icon->SetPosition(0, 0, 0, 0);
    Icon->HideWindow();
}

// ==== Detail and action pages ===================================================================

INT ZCCreatureDetailPage::OnCreate() {
    guard(ZCCreatureDetailPage::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(GetBackName(), 0);
    // ID -1 marks "no creature" until the first paint reads the record.
    m_Creature.ID = -1;
    return 1;
    unguard;
}

// The twelve labels and values: (label, value) on the left and on the right of each row.
namespace {
struct FPetDetailRow {
    INT LeftLabel, LeftValue, RightLabel, RightValue;  // system strings, FQ5PetInfo::Details indexes
};
// Six rows with two pairs each. For example, row 0 shows label 94 with Details[0] on the left and
// label 98 with Details[5] on the right. The value indexes cover 0 to 11, each once.
const FPetDetailRow GPetDetailRows[ZCCreatureDetailPage::ROWS] = {
    {94, 0, 98, 5}, {95, 1, 99, 6}, {96, 2, 97, 7}, {113, 3, 432, 8}, {111, 4, 112, 9}, {404, 10, 496, 11},
};
}  // namespace

INT ZCCreatureDetailPage::OnPaint(ZCGDevice* Device) {
    guard(ZCCreatureDetailPage::OnPaint);
    if (!Device) return 1;
    // Clip and origin are set to the page's rectangle so drawing uses page-local coordinates. Both
    // are reset at the end, before other windows paint.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    FCreatureWnd::DrawWhole(Device, m_pBackTexture, 0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height);
    // The record is reset on every paint, so a stale creature's values do not show when the
    // console is missing or has no creature.
    m_Creature = FQ5PetInfo();
    m_Creature.ID = -1;
    if (ZConsoleWnd* C = GConsoleWnd) C->GetPetInfo(&m_Creature);
    auto Value = [&](INT Index, INT X, INT Y) {
        const FString Text = FString::Printf(TEXT("%d"), m_Creature.Details[Index]);
        // Each value is centred on its X using the text font's width.
        Device->DrawTextW(X - PetTextWidth(*Text) / 2, Y, ValueColor, *Text);
    };
    auto Label = [&](INT Index, INT X, INT Y) {
        // A missing system string skips only the label; its value is still drawn.
        if (const TCHAR* Text = GQ5GameData.GetSystemString(Index)) Device->DrawTextW(X, Y, LabelColor, Text);
    };
    for (INT R = 0; R < ROWS; R++) {
        const FPetDetailRow& Row = GPetDetailRows[R];
        // Row R is drawn at y 3 + R * ROW_STEP, page-local.
        const INT Y = 3 + R * ROW_STEP;
        Label(Row.LeftLabel, LEFT_LABEL_X, Y);
        Value(Row.LeftValue, LEFT_VALUE_X, Y);
        Label(Row.RightLabel, RIGHT_LABEL_X, Y);
        Value(Row.RightValue, RIGHT_VALUE_X, Y);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCCreatureActionPage::OnCreate() {
    guard(ZCCreatureActionPage::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(GetBackName(), 0);
    // The grid takes its action category from the subclass's GetCategory. m_pActionGrid keeps what
    // AdoptChild returns.
    ZCActionItemWnd* Grid = new ZCActionItemWnd(GetCategory(), COLUMNS, ROWS, MAX_ACTIONS, CELL);
    Grid->SetPosition(GRID_X, GRID_Y, GRID_W, GRID_H);
    m_pActionGrid = AdoptChild(Grid, PetStyleGrid);
    return 1;
    unguard;
}

INT ZCCreatureActionPage::OnDestroy() {
    // The pointer is cleared before the base destroy, so a later AddItem or ClearActions does
    // nothing.
    m_pActionGrid = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCCreatureActionPage::OnPaint(ZCGDevice* Device) {
    guard(ZCCreatureActionPage::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    FCreatureWnd::DrawWhole(Device, m_pBackTexture, 0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

void ZCCreatureActionPage::AddItem() {
    // Re-initialises the whole grid rather than adding one entry; ZCPetWnd::ShowWindow calls it on
    // every show.
    if (m_pActionGrid) m_pActionGrid->Initialize();
}

void ZCCreatureActionPage::ClearActions() {
    if (m_pActionGrid) m_pActionGrid->Clear();
}

ZCPetDetailStatusWnd::~ZCPetDetailStatusWnd() { ConditionalDestroy(); }
const TCHAR* ZCPetDetailStatusWnd::GetBackName() const { return TEXT("Q5UI_vd3.PetWnd.petinterface_back31"); }

ZCPetActionWnd::~ZCPetActionWnd() { ConditionalDestroy(); }
const TCHAR* ZCPetActionWnd::GetBackName() const { return TEXT("Q5UI_vd3.PetWnd.petinterface_back32"); }

// ==== Inventory page ==========================================================================

ZCPetInventoryWnd::~ZCPetInventoryWnd() { ConditionalDestroy(); }

INT ZCPetInventoryWnd::OnCreate() {
    guard(ZCPetInventoryWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.PetWnd.Petinterface_back33"), 0);
    ZCPetInvenItemWnd* Grid = new ZCPetInvenItemWnd(COLUMNS, ROWS, MAX_ITEMS, CELL, GAP_X, GAP_Y);
    Grid->SetPosition(GRID_X, GRID_Y, GRID_W, GRID_H);
    m_pGrid = AdoptChild(Grid, PetStyleGrid);
    return 1;
    unguard;
}

INT ZCPetInventoryWnd::OnDestroy() {
    // Cleared first, so Clear, AddItem and FindItem after destruction return empty results.
    m_pGrid = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCPetInventoryWnd::Clear() {
    if (m_pGrid) m_pGrid->Clear();
}

INT ZCPetInventoryWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPetInventoryWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    FCreatureWnd::DrawWhole(Device, m_pBackTexture, 0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// Returns 0 when there is no grid; otherwise it returns the grid's result.
INT ZCPetInventoryWnd::AddItem(const ZItemInfo& Info) { return m_pGrid ? m_pGrid->AddItem(Info) : 0; }

// Returns 1 whether or not a grid exists. A Modify for a ServerID the grid lacks is dropped, not
// added. Remove goes by ServerID, and any other kind is ignored.
INT ZCPetInventoryWnd::UpdateItem(INT ChangeKind, const ZItemInfo& Info) {
    guard(ZCPetInventoryWnd::UpdateItem);
    if (!m_pGrid) return 1;
    switch (ChangeKind) {
        case ZConsolePetWindow::PETITEM_Add: m_pGrid->AddItem(Info); break;
        case ZConsolePetWindow::PETITEM_Modify:
            if (m_pGrid->HasItem(Info.ServerID)) m_pGrid->UpdateItem(Info);
            break;
        case ZConsolePetWindow::PETITEM_Remove: m_pGrid->DeleteItem(Info.ServerID); break;
        default: break;
    }
    return 1;
    unguard;
}

ZCItem* ZCPetInventoryWnd::FindItem(INT ServerID) const { return m_pGrid ? m_pGrid->FindItem(ServerID) : nullptr; }

// ==== The pet window ============================================================================

ZCPetWnd::~ZCPetWnd() { ConditionalDestroy(); }

// Order matters: the three pages must exist before the tab row is filled, since each tab is given
// its page.
INT ZCPetWnd::OnCreate() {
    guard(ZCPetWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    // The frame bar spans the full width and PetTitleHeight pixels; OnPaint starts the top back
    // just below it.
    Frame->SetPosition(0, 0, W, PetTitleHeight);
    m_pFrameCtrl = AdoptChild(Frame, PetStyleChild);

    m_pBackTop = LoadTexture(PetBackTop, 0);
    m_pBackBottom = LoadTexture(PetBackBottom, 0);
    m_pHPBar = LoadTexture(PetHPBar, 0);
    m_pMPBar = LoadTexture(PetMPBar, 0);
    m_pExpBar = LoadTexture(PetExpBar, 0);
    // The four weight textures are indexed by WeightBar(Load) - 1 in OnPaint.
    for (INT i = 0; i < 4; i++) m_pWeightBars[i] = LoadTexture(PetWeightBars[i], 0);
    m_pFoodBar = LoadTexture(PetFoodBar, 0);

    // Every page shares one place, at PAGE_Y across the full width, and has the no-hit style.
    auto Page = [&](ZCWnd* P) {
        P->SetPosition(0, PAGE_Y, W, PAGE_H);
        return AdoptChild(P, PetStylePage);
    };
    m_pDetailPage = static_cast<ZCPetDetailStatusWnd*>(Page(new ZCPetDetailStatusWnd()));
    m_pActionPage = static_cast<ZCPetActionWnd*>(Page(new ZCPetActionWnd()));
    m_pInventoryPage = static_cast<ZCPetInventoryWnd*>(Page(new ZCPetInventoryWnd()));

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Tabs->SetPosition(PetTabX, PetTabY, PetTabW, PetTabH);
    m_pTabCtrl = AdoptChild(Tabs, PetStyleChild);
    if (m_pTabCtrl) {
        ZCWnd* const Pages[3] = {m_pDetailPage, m_pActionPage, m_pInventoryPage};
        // Tab i gets title PetTabTitles[i] and page Pages[i]. The seventh argument is 1 for the
        // detail and action tabs and 0 for the inventory tab.
        for (INT i = 0; i < 3; i++)
            m_pTabCtrl->AddTabControl(PetTabTitles[i], Pages[i], PetTabWidth, PetTabHeight, PetTabNormal, PetTabPushed,
                                      i < 2 ? 1 : 0, -1, 0);
        m_pTabCtrl->SetTopOrder(0, 0);
    }

    ZCButton* Name = new ZCButton(PetNameBtnNormal, PetNameBtnDown, 0);
    Name->SetControlID(NAMEBTN_ID);
    Name->SetPosition(PetNameBtnX, PetNameBtnY, PetNameBtnW, PetNameBtnH);
    m_pNameBtn = AdoptChild(Name, PetStyleChild);
    // The caption is system string 497, set only when the button was adopted.
    if (m_pNameBtn) m_pNameBtn->SetButtonName(PetNameBtnTitle);
    return 1;
    unguard;
}

INT ZCPetWnd::OnDestroy() {
    guard(ZCPetWnd::OnDestroy);
    // The child pointers are cleared before the base destroy, so ShowWindow, Clear and the item
    // calls skip the children afterwards.
    m_pDetailPage = nullptr;
    m_pActionPage = nullptr;
    m_pInventoryPage = nullptr;
    m_pTabCtrl = nullptr;
    m_pNameBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPetWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPetWnd::WindowProc);
    // The framework handles the message first. Only messages it leaves reach the name button
    // check, where WParam carries the notifying control's ID.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == NAMEBTN_ID) return OnGiveNameBtnClick();
    return 0;
    unguard;
}

INT ZCPetWnd::OnGiveNameBtnClick() {
    guard(ZCPetWnd::OnGiveNameBtnClick);
    // Without the console window, no dialog opens, yet the click still counts as handled.
    if (!GConsoleWnd) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = DIALOG_NAME;
    Info.EditType = 0;
    Info.UseFirstDialog = 1;
    Info.EditMode = 1;
    // The dialog is given this window's handle as its owner.
    Info.OwnerHandle = m_pHandle;
    Info.SetSystemMessage(MSG_NAME);
    GConsoleWnd->ShowDialogBox(Info);
    return 1;
    unguard;
}

// A denied flag hides the button at once. Allowing it only takes effect at the next ShowWindow.
void ZCPetWnd::ShowNameBtn(INT bMayName) {
    guard(ZCPetWnd::ShowNameBtn);
    m_bMayName = bMayName;
    if (!bMayName && m_pNameBtn) m_pNameBtn->HideWindow();
    unguard;
}

void ZCPetWnd::ShowWindow() {
    guard(ZCPetWnd::ShowWindow);
    // The minimised state is read before the framework's show, and then passed to RestoreFromIcon.
    const UBOOL bMinimized = IsMinimizedWindow();
    ZCWnd::ShowWindow();
    // The tab row updates its pages after the show, since the pages are no-hit children that the
    // tab row shows.
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    if (m_pNameBtn) {
        if (m_bMayName) m_pNameBtn->ShowWindow();
        else m_pNameBtn->HideWindow();
    }
    FCreatureWnd::RestoreFromIcon(this, bMinimized);
    if (m_pActionPage) m_pActionPage->AddItem();
    unguard;
}

void ZCPetWnd::MinimizeWindow() {
    guard(ZCPetWnd::MinimizeWindow);
    // The icon names the window; no sound plays (the framework's minimise plays one).
    FCreatureWnd::MinimizeToIcon(this, PetIconTexture, ICON_NAME);
    unguard;
}

void ZCPetWnd::SetWindowTitle(INT SystemStringIndex) {
    guard(ZCPetWnd::SetWindowTitle);
    if (m_pFrameCtrl) m_pFrameCtrl->InsertTitle(SystemStringIndex);
    unguard;
}

void ZCPetWnd::Clear() {
    if (m_pInventoryPage) m_pInventoryPage->Clear();
}

// Returns 1 even when the inventory page is missing.
INT ZCPetWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCPetWnd::AddItem);
    if (m_pInventoryPage) m_pInventoryPage->AddItem(Info);
    return 1;
    unguard;
}

INT ZCPetWnd::UpdateItem(INT ChangeKind, const ZItemInfo& Info) {
    guard(ZCPetWnd::UpdateItem);
    if (m_pInventoryPage) m_pInventoryPage->UpdateItem(ChangeKind, Info);
    return 1;
    unguard;
}

ZCItem* ZCPetWnd::FindPetItem(INT ServerID) { return m_pInventoryPage ? m_pInventoryPage->FindItem(ServerID) : nullptr; }

// The gauges and texts over the top back; every value is the creature record's of this paint.
INT ZCPetWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPetWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The top back fills y 20 to 115 below the title bar. The bottom back fills the 23 pixels from
    // y 115 under the tab row.
    FCreatureWnd::DrawWhole(Device, m_pBackTop, 0, PetTitleHeight, 256, 95);
    FCreatureWnd::DrawWhole(Device, m_pBackBottom, 0, PetTabY, 256, 23);
    m_Creature = FQ5PetInfo();
    m_Creature.ID = -1;
    // As in the detail page, the record is reset first, so with no console the gauges draw from an
    // empty record with ID -1.
    if (GConsoleWnd) GConsoleWnd->GetPetInfo(&m_Creature);
    const FQ5PetInfo& P = m_Creature;

    typedef FCreatureWnd G;
    G::PaintHPMP(Device, P, m_pHPBar, m_pMPBar);
    // Weight may reach PetWeightMost, past GAUGE_SHORT, while food is capped at GAUGE_LONG + 1
    // like HP and MP.
    const INT WeightW = ZGaugeFill(P.Weight, P.MaxWeight, G::GAUGE_SHORT, PetWeightMost);
    const INT FoodW = ZGaugeFill(P.Fed, P.MaxFed, G::GAUGE_LONG, G::GAUGE_LONG + 1);
    const INT ExpW = G::ExpWidth(P);
    // Experience is drawn at most GAUGE_LONG wide.
    FCreatureWnd::DrawGauge(Device, m_pExpBar, PetGaugeX, PetExpY, ExpW > G::GAUGE_LONG ? (INT)G::GAUGE_LONG : ExpW, PetGaugeH, PetGaugeU, PetGaugeH);
    // Food past full uses the 10-high region drawn 10 high.
    if (FoodW > G::GAUGE_LONG) FCreatureWnd::DrawGauge(Device, m_pFoodBar, PetGaugeX, PetFoodY, G::GAUGE_LONG, PetGaugeFullH, PetGaugeU, PetGaugeFullH);
    else FCreatureWnd::DrawGauge(Device, m_pFoodBar, PetGaugeX, PetFoodY, FoodW, PetGaugeH, PetGaugeU, PetGaugeH);
    // The load is shown as it is, past the frame too.
    const FLOAT Load = WeightW > 0 ? (FLOAT)P.Weight / (FLOAT)P.MaxWeight * 100.f : 0.f;
    // The texture follows the load: weight 300 of 200 gives 150 percent, which is bar 4, index 3.
    if (WeightW > 0)
        FCreatureWnd::DrawGauge(Device, m_pWeightBars[G::WeightBar(Load) - 1], PetWeightX, PetWeightY, WeightW, PetGaugeH, PetGaugeU, PetGaugeH);

    // A Percent of 75 prints as "75.00%", centred at x 138 under the food gauge's right side.
    PetDigitsCentred(Device, 138, 95, PetPercentColor, *FString::Printf(TEXT("%.2f%s"), G::Percent(P.Fed, P.MaxFed), TEXT("%")));
    PetDigitsCentred(Device, 138, 81, PetPercentColor, *FString::Printf(TEXT("%.2f%s"), G::ExpPercent(P), TEXT("%")));
    // Value84 uses the text font, centred on x 198 by PetTextWidth.
    const FString Value84 = FString::Printf(TEXT("%d"), P.Value84);
    Device->DrawTextW(198 - PetTextWidth(*Value84) / 2, 66, PetValueColor, *Value84);
    // The load percent is centred at x 198, just inside the weight gauge's row, and is shown even
    // when it passes 100.
    PetDigitsCentred(Device, 198, 53, PetNumberColor, *FString::Printf(TEXT("%.2f%s"), Load, TEXT("%")));
    G::PaintNameLine(Device, P);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
