// The skill book, its tab row and its grids (ZMagicSkillWnd.h).
#include "ZMagicSkillWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "ZConsoleWindow.h"
#include "ZCoolTimeIcon.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZMainWnd.h"
#include "ZShortcutItemWnd.h"
#include "ZTabControl.h"
#include "ZTooltip.h"

namespace {

const TCHAR* const SkillBookBackTexture = TEXT("Q5UI_VD3.SkillWnd.skill_back");
const TCHAR* const SkillGridFrame = TEXT("q5ui.velpane.icon_back");
const TCHAR* const SkillGridPressed = TEXT("q5ui.velpane.icon_click");
const TCHAR* const SkillItemFrame = TEXT("q5ui_vd3.InventoryWnd.inventory_outline");
const TCHAR* const SkillItemPressed = TEXT("q5ui_vd3.InventoryWnd.inventory_outline_down");
const TCHAR* const SkillToggleTexture = TEXT("Q5_SkillTime.ToggleEffect.ToggleEffect001");
const TCHAR* const SkillDisabledTexture = TEXT("Default.ChatBack");
const TCHAR* const SkillTabNormal = TEXT("Q5UI_VD3.skillwnd.skill_tab2");
const TCHAR* const SkillTabPushed = TEXT("Q5UI_VD3.skillwnd.skill_tab1");
// The two tab buttons sit side by side: 94 + 1 + 94 = 189, which is the tab row's width.
constexpr INT SkillTabX = 12, SkillTabY = 8, SkillTabW = 189, SkillTabH = 23, SkillTabButtonW = 94, SkillTabGap = 1;
// Each grid is 239 by 280. Eight rows at a 35-pixel pitch (32 + 3) fill exactly the 280-pixel
// height. Six columns at a 37-pixel pitch (32 + 5) take 222 of the 239 width.
constexpr INT SkillGridX = 9, SkillGridY = 40, SkillGridW = 239, SkillGridH = 280;
// The grid holds up to 80 skills but shows 48 cells (6 by 8) at a time, so further rows are
// reached by scrolling through m_nTopRow.
constexpr INT SkillGridColumns = 6, SkillGridRows = 8, SkillGridMax = 80, SkillGridCell = 32, SkillGridGapX = 5, SkillGridGapY = 3;
// This is the size given to every Q5ParamStack built in this file. The most values pushed onto one
// stack here is four.
constexpr INT SkillStackCells = 10;
// Cells start one pixel in. The 34-pixel frame drawn at X - 1, Y - 1 then starts at 0 and still
// surrounds the 32-pixel icon at 1..32.
constexpr INT SkillGridFirstCellInset = 1;

// Callers check this for null before using the console.
ZConsoleWnd* SkillBookConsole() { return GConsoleWnd; }

}  // namespace

// The main window's skill tab and the script's SetTabSkillWnd make the book.
static ZCWnd* SkillBookMakeMainPage() {
    ZCMagicSkillWnd* Wnd = new ZCMagicSkillWnd();
    Wnd->SetPosition(0, ZCMagicSkillWnd::PAGE_Y, ZCMagicSkillWnd::PAGE_WIDTH, ZCMagicSkillWnd::PAGE_HEIGHT);
    return Wnd;
}
// This row gives the main window's skill tab a book already placed at PAGE_Y with the page size.
[[maybe_unused]] static const ZCMainWnd::FPageMakerRow GSkillBookMainPageRow(MAINTAB_Skill, &SkillBookMakeMainPage);
// The comma expression stores a lambda in the console's tab-page maker slot during static
// initialisation and yields 1, so the assignment can initialise a constant. The book this lambda
// makes is not positioned, unlike the main window's maker.
[[maybe_unused]] static const UBOOL GSkillBookPageMakerSet =
    (ZConsoleWnd::TabPageMaker(MAINTAB_Skill) = []() -> ZCWnd* { return new ZCMagicSkillWnd(); }, 1);

// ---- The grid --------------------------------------------------------------------------------

ZCSkillItemWnd::ZCSkillItemWnd() {
    // The plain constructor uses the inventory outline frames. The sized constructor below uses
    // the velpane icon frames instead.
    m_pFrameTexture = LoadTexture(SkillItemFrame, 0);
    m_pPressedTexture = LoadTexture(SkillItemPressed, 0);
    m_pToggleTexture = LoadTexture(SkillToggleTexture, 0);
    m_pDisabledTexture = LoadTexture(SkillDisabledTexture, 0);
}

ZCSkillItemWnd::ZCSkillItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {
    m_pFrameTexture = LoadTexture(SkillGridFrame, 0);
    m_pPressedTexture = LoadTexture(SkillGridPressed, 0);
    m_pToggleTexture = LoadTexture(SkillToggleTexture, 0);
    m_pDisabledTexture = LoadTexture(SkillDisabledTexture, 0);
}

ZCSkillItemWnd::~ZCSkillItemWnd() {
    // The cool-time icons are owned here and deleted before the window's own teardown.
    DeleteCoolTimes();
    ConditionalDestroy();
}

// m_CoolTimes holds one owned icon per item, at the same index. Deleting and emptying them
// together keeps the two arrays in step.
void ZCSkillItemWnd::DeleteCoolTimes() {
    for (INT i = 0; i < m_CoolTimes.Num(); i++) delete m_CoolTimes(i);
    m_CoolTimes.Empty();
}

INT ZCSkillItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSkillItemWnd::WindowProc);
    // This goes straight to ZCScrollWnd::WindowProc and turns any nonzero result into 1.
    return ZCScrollWnd::WindowProc(Msg, WParam, LParam) ? 1 : 0;
    unguard;
}

INT ZCSkillItemWnd::OnDestroy() {
    guard(ZCSkillItemWnd::OnDestroy);
    DeleteCoolTimes();
    return ZCItemWnd::OnDestroy();
    unguard;
}

void ZCSkillItemWnd::Clear() {
    guard(ZCSkillItemWnd::Clear);
    // The icons are removed along with the items, so both arrays restart at index 0 together.
    DeleteCoolTimes();
    ZCItemWnd::Clear();
    unguard;
}

INT ZCSkillItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCSkillItemWnd::AddItem);
    // Once the grid holds m_nMaxItem items (80 in the book), the call returns 0 and adds nothing.
    if (m_Items.Num() >= m_nMaxItem) return 0;
    // The caller's info is copied, and only the copy gets its icon texture loaded from IconName.
    ZItemInfo Skill = Info;
    Skill.IconTexture = LoadTexture(Skill.IconName, 1);
    ZCItem* Item = new ZCItem(Skill);
    Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_SKILL, 0);
    m_Items.AddItem(Item);
    // Each item gets its own icon at the same index, which GetCoolTime(i) relies on.
    m_CoolTimes.AddItem(new ZCCoolTimeIcon());
    // The scroll bar is recomputed because one more item can add a row.
    UpdateScrollBar();
    return 1;
    unguard;
}

// This answers the first item with the given ClassID at any level, or null if no item has it.
ZCCoolTimeIcon* ZCSkillItemWnd::GetSkillCooltimeInfo(INT SkillID) {
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i) && m_Items(i)->ClassID == SkillID) return GetCoolTime(i);
    return nullptr;
}

// An item must match both ClassID and Level. The loop does not stop at the first match, so every
// matching item starts the sweep.
void ZCSkillItemWnd::StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) {
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i) && m_Items(i)->ClassID == SkillID && m_Items(i)->Level == Level)
            if (ZCCoolTimeIcon* Sweep = GetCoolTime(i)) Sweep->StartCoolTime(Total, Remaining);
}

// Name and description are read again from ConsoleServices by class and level. The tooltip is
// rebuilt so it shows the new texts.
void ZCSkillItemWnd::ResetSkillTexts() {
    guard(ZCSkillItemWnd::ResetSkillTexts);
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        if (!Item) continue;
        ZItemInfo::CopyText(Item->Name, ZConsoleServices::GetMSName(Item->ClassID, Item->Level));
        ZItemInfo::CopyText(Item->Description, ZConsoleServices::GetMSDescription(Item->ClassID, Item->Level));
        Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_SKILL, 0);
    }
    unguard;
}

// Worked example with a pitch of 37 by 35 and m_nTopRow 2: DX 40, DY 10 gives column 1, row 0, so
// index 1 + 6 * 2 = 13. A gap belongs to the cell on its left or above. The index may point past
// the last item, so callers compare it or check it with IsValidItem.
INT ZCSkillItemWnd::GetItemIndexAtPoint(INT X, INT Y) const {
    const INT PitchX = m_nCellWidth + m_nGapX, PitchY = m_nCellHeight + m_nGapY;
    const INT DX = X - m_Rect.X, DY = Y - m_Rect.Y;
    if (DX < 0 || DX > m_nColumns * PitchX || DY < 0 || DY > m_nRows * PitchY) return -1;
    INT Column = DX / PitchX, Row = DY / PitchY;
    // A point exactly on the far edge (DX 6 * 37 = 222) is accepted and gives column 6. It is
    // clamped back to column 5.
    if (Column == m_nColumns) Column--;
    if (Row == m_nRows) Row--;
    return Column + m_nColumns * (Row + m_nTopRow);
}

// The text is "/" followed by the system word, a space and the skill's name. It is built only for
// active skills; anything else gives an empty string, which OnLButtonUp then does not write into a
// line.
FString ZCSkillItemWnd::MakeMacroLineText(const ZCItem* Skill) {
    if (!Skill || Skill->ItemType != KIND_Active) return FString();
    const TCHAR* Word = GQ5GameData.GetSystemString(SKILL_WORD);
    return FString::Printf(TEXT("%s%s %s"), TEXT("/"), Word ? Word : TEXT(""), Skill->GetName() ? Skill->GetName() : TEXT(""));
}

INT ZCSkillItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSkillItemWnd::OnPaint);
    if (!Device) return 1;
    // From here on, drawing uses coordinates inside the grid.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    ZConsoleWnd* Console = SkillBookConsole();
    const INT S = m_nCellWidth, PitchX = S + m_nGapX, PitchY = S + m_nGapY;
    // With S = 32 and 8 rows, Bottom is 33 * 8 = 264. Row 7 lands at Y = 1 + 35 * 7 = 246 and is
    // drawn. Row 8 lands at 281 and stops the loop.
    const INT Bottom = (S + 1) * m_nRows;
    // The loop starts at the first item of the top visible row.
    for (INT i = m_nTopRow * m_nColumns; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        // Example: i = 13 with m_nTopRow 1 gives X = 1 + 37 * 1 = 38 and Y = 1 + 35 * (2 - 1) =
        // 36.
        const INT X = SkillGridFirstCellInset + PitchX * (i % m_nColumns);
        const INT Y = SkillGridFirstCellInset + PitchY * (i / m_nColumns - m_nTopRow);
        if (Y >= Bottom) break;
        // A null item still takes up its cell; only its drawing is skipped.
        if (!Item) continue;
        if (Item->IsSelected() && m_pSelectedTexture)
            Device->DrawTexture(X, Y, S, S, 0, 0, m_pSelectedTexture->USize, m_pSelectedTexture->VSize, m_pSelectedTexture, 255);
        if (UTexture* Icon = Item->GetIcon()) Device->DrawTexture(X, Y, S, S, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        // Only active skills get the frame. They also get the pressed frame, but only while the
        // button is held down on that cell.
        if (Item->ItemType == KIND_Active) {
            if (m_pFrameTexture) Device->DrawTexture(X - 1, Y - 1, FRAME_SIZE, FRAME_SIZE, 0, 0, FRAME_SIZE, FRAME_SIZE, m_pFrameTexture, 255);
            if (m_bSkillPressed && i == m_nSelectedIndex && m_pPressedTexture)
                Device->DrawTexture(X - 1, Y - 1, FRAME_SIZE, FRAME_SIZE, 0, 0, FRAME_SIZE, FRAME_SIZE, m_pPressedTexture, 255);
        }
        // The glow is drawn only when the skill is a toggle and its buff is currently active.
        if (Console && m_pToggleTexture && Console->IsMSToggle(Item->ClassID, Item->Level) && Console->IsBuffActive(Item->ClassID))
            Device->DrawTexture(X, Y, GLOW_SIZE, GLOW_SIZE, 0, 0, GLOW_SIZE, GLOW_SIZE, m_pToggleTexture, 255);
        if (ZCCoolTimeIcon* Sweep = GetCoolTime(i)) DrawCoolTimeSweep(Device, *Sweep, X, Y, S, S);
        // Any positive ItemValue2 covers the cell with the disabled texture.
        if (Item->ItemValue2 > 0 && m_pDisabledTexture)
            Device->DrawTexture(X, Y, GLOW_SIZE, GLOW_SIZE, 0, 0, m_pDisabledTexture->USize, m_pDisabledTexture->VSize, m_pDisabledTexture, 255);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCSkillItemWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCSkillItemWnd::OnPostPaint);
    // It returns 0 when the hover index names no item, so no tooltip is drawn.
    if (!Device || !IsValidItem(m_nHoverIndex) || !m_pTooltip) return 0;
    // The tooltip's anchor leaves out the one-pixel inset that OnPaint adds to each cell.
    const INT X = (m_nHoverIndex % m_nColumns) * (m_nCellWidth + m_nGapX);
    const INT Y = (m_nHoverIndex / m_nColumns - m_nTopRow) * (m_nCellHeight + m_nGapY);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawTooltip(Device, m_Items(m_nHoverIndex)->Tooltip, X, Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCSkillItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCSkillItemWnd::OnLButtonDown);
    // The base class handles the press first; the flag set next makes OnPaint draw the pressed
    // frame.
    ZCItemWnd::OnLButtonDown(WParam, LParam);
    m_bSkillPressed = 1;
    return 1;
    unguard;
}

INT ZCSkillItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCSkillItemWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The hover cell updates on every move, even without focus, so the tooltip follows the
    // pointer.
    m_nHoverIndex = GetItemIndexAtPoint(X, Y);
    // A drag only proceeds while this grid has focus and the button is down.
    if (!HasFocus() || !m_bPressed) return 1;
    if (IsValidItem(m_nSelectedIndex)) {
        // The cursor shows the dragged skill's icon and stays locked while the drag lasts.
        SetQ5Cursor(DRAG_CURSOR, m_Items(m_nSelectedIndex)->GetIcon(), nullptr);
        LockCursor();
    }
    ZConsoleMacroEditor* Editor = SkillBookConsole() ? SkillBookConsole()->GetMacroEditor() : nullptr;
    if (!Editor) return 1;
    ZCWnd* Under = ZCWnd::HandleWnd(FindVelpane(X, Y));
    // Over a command line of the macro editor, the line under the point is highlighted. Anywhere
    // else, all line highlights are cleared.
    if (Under && Editor->IsCommandLine(Under)) {
        const INT Line = Editor->GetLineAtPoint(X, Y);
        if (ZCEditBox* Box = Line >= 0 ? Editor->GetLine(Line) : nullptr) Box->SetHighLight(1);
    } else {
        Editor->ClearLineHighlights();
    }
    return 1;
    unguard;
}

INT ZCSkillItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCSkillItemWnd::OnLButtonUp);
    (void)WParam;
    // The pressed frame goes off at every release, whatever it lands on.
    m_bSkillPressed = 0;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    ZConsoleWnd* Console = SkillBookConsole();
    if (IsValidItem(m_nSelectedIndex) && Console) {
        ZCItem* Skill = m_Items(m_nSelectedIndex);
        // A release on the same cell that was pressed uses the skill. The request carries the
        // skill id, PK mode, and 1 if Shift is held (otherwise 0).
        if (GetItemIndexAtPoint(X, Y) == m_nSelectedIndex) {
            Q5ParamStack Stack(SkillStackCells);
            Stack.PushInt(Skill->ClassID);
            Stack.PushInt(Console->IsPKMode());
            Stack.PushInt(Console->IsShiftHeld() ? 1 : 0);
            Console->RequestUseSkill(&Stack);
        } else if (m_bPressed) {
            ZCWnd* Under = ZCWnd::HandleWnd(FindVelpane(X, Y));
            ZConsoleMacroEditor* Editor = Console->GetMacroEditor();
            // A drop on a hot-bar slot registers it with the values (SHORTCUT_Skill, slot id,
            // skill id, 1).
            if (ZConsoleShortcutSlot* Slot = dynamic_cast<ZConsoleShortcutSlot*>(Under)) {
                Q5ParamStack Stack(SkillStackCells);
                for (INT V : {(INT)ZConsoleWnd::SHORTCUT_Skill, Slot->GetShortcutID(), Skill->ClassID, 1}) Stack.PushInt(V);
                Console->RequestShortCutReg(&Stack);
            } else if (Editor && Under && Editor->IsCommandLine(Under)) {
                const INT Line = Editor->GetLineAtPoint(X, Y);
                const FString Text = MakeMacroLineText(Skill);
                if (ZCEditBox* Box = Line >= 0 ? Editor->GetLine(Line) : nullptr)
                    if (Text.Len() && Text.Len() <= ZConsoleMacroEditor::MACRO_LINE_UNITS) {
                        Box->Clear();
                        Box->SetString(*Text, 1);
                    }
                Editor->ClearLineHighlight(Line);
            }
        }
        // Every release that had a valid pressed skill ends with the selection cleared.
        ClearSelect();
        m_nSelectedIndex = -1;
    }
    // m_bPressed is reset even when nothing was selected, so a later move does not start a drag.
    m_bPressed = 0;
    return 1;
    unguard;
}

// ---- The tab row and the grids ---------------------------------------------------------------

ZCSkillWnd::ZCSkillWnd() {}

ZCSkillWnd::~ZCSkillWnd() { ConditionalDestroy(); }

INT ZCSkillWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSkillWnd::WindowProc);
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCSkillWnd::OnCreate() {
    guard(ZCSkillWnd::OnCreate);
    ZControl::OnCreate();
    // Both grids get the same rectangle; the tab control decides which one is visible.
    auto MakeGrid = [this]() {
        ZCSkillItemWnd* Grid = new ZCSkillItemWnd(SkillGridColumns, SkillGridRows, SkillGridMax, SkillGridCell, SkillGridGapX, SkillGridGapY);
        Grid->SetPosition(SkillGridX, SkillGridY, SkillGridW, SkillGridH);
        return AdoptChild(Grid, ZWS_SHOW | ZWS_POSTPAINT);
    };
    m_pActiveGrid = MakeGrid();
    m_pPassiveGrid = MakeGrid();
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Tabs->SetPosition(SkillTabX, SkillTabY, SkillTabW, SkillTabH);
    // m_pTabCtrl is set, and the tabs are added, only when the adoption gives back a window.
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        // Tab 0 shows the active grid and tab 1 the passive one. Only the first button is given
        // SkillTabGap, which makes the 94 + 1 + 94 row.
        m_pTabCtrl->AddTabControl(ACTIVE_TITLE, m_pActiveGrid, SkillTabButtonW, SkillTabH, SkillTabNormal, SkillTabPushed,
                                  SkillTabGap, -1, 0);
        m_pTabCtrl->AddTabControl(PASSIVE_TITLE, m_pPassiveGrid, SkillTabButtonW, SkillTabH, SkillTabNormal, SkillTabPushed,
                                  0, -1, 0);
        m_pTabCtrl->SetTopOrder(0, 0);
    }
    return 1;
    unguard;
}

INT ZCSkillWnd::OnDestroy() {
    guard(ZCSkillWnd::OnDestroy);
    // With the pointers cleared, Clear, AddSkill and the cool-time calls do nothing after
    // destruction.
    m_pActiveGrid = m_pPassiveGrid = nullptr;
    m_pTabCtrl = nullptr;
    return ZControl::OnDestroy();
    unguard;
}

void ZCSkillWnd::ShowWindow() {
    guard(ZCSkillWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (!m_pTabCtrl) return;
    // Showing the window shows only the top tab's page and hides the other, so the two grids in
    // the same rectangle never both appear.
    const INT Top = m_pTabCtrl->GetTopIndex();
    for (INT i = 0; i < m_pTabCtrl->GetTabCount(); i++)
        if (ZCWnd* Page = m_pTabCtrl->GetTabWindow(i)) {
            if (i == Top) Page->ShowWindow();
            else Page->HideWindow();
        }
    unguard;
}

void ZCSkillWnd::Clear() {
    guard(ZCSkillWnd::Clear);
    if (m_pActiveGrid) m_pActiveGrid->Clear();
    if (m_pPassiveGrid) m_pPassiveGrid->Clear();
    unguard;
}

INT ZCSkillWnd::AddSkill(const ZItemInfo& Skill) {
    guard(ZCSkillWnd::AddSkill);
    // Only KIND_Passive goes to the passive grid; every other type goes to the active grid.
    ZCSkillItemWnd* Grid = Skill.ItemType == ZCSkillItemWnd::KIND_Passive ? m_pPassiveGrid : m_pActiveGrid;
    // AddItem's result is ignored, so this returns 1 even when the grid is full or missing.
    if (Grid) Grid->AddItem(Skill);
    return 1;
    unguard;
}

ZCCoolTimeIcon* ZCSkillWnd::GetSkillCooltimeInfo(INT SkillID) {
    // Cool times are looked up only in the active grid.
    return m_pActiveGrid ? m_pActiveGrid->GetSkillCooltimeInfo(SkillID) : nullptr;
}

// ---- The window ------------------------------------------------------------------------------

ZCMagicSkillWnd::ZCMagicSkillWnd() {}

ZCMagicSkillWnd::~ZCMagicSkillWnd() { ConditionalDestroy(); }

INT ZCMagicSkillWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMagicSkillWnd::WindowProc);
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCMagicSkillWnd::OnCreate() {
    guard(ZCMagicSkillWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(SkillBookBackTexture, 0);
    ZCSkillWnd* Content = new ZCSkillWnd();
    Content->SetControlID(SKILLWND_ID);
    // The tab row and grids fill the whole book, using the size already set before creation.
    Content->SetPosition(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height);
    m_pSkillWnd = AdoptChild(Content, ZWS_SHOW | ZWS_POSTPAINT);
    return 1;
    unguard;
}

INT ZCMagicSkillWnd::OnDestroy() {
    guard(ZCMagicSkillWnd::OnDestroy);
    m_pSkillWnd = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCMagicSkillWnd::RequestList() {
    // No request is sent in console-only mode or when there is no console window.
    if (GIsOnlyQ5Console || !GConsoleWnd) return;
    Q5ParamStack Stack(SkillStackCells);
    GConsoleWnd->RequestSkillList(&Stack);
}

void ZCMagicSkillWnd::ShowWindow() {
    guard(ZCMagicSkillWnd::ShowWindow);
    // A book placed into a hidden window already carries the shown style: only a show that
    // asked for the list counts as shown.
    if (IsShowWindow() && m_bListAsked) return;
    // The grids are emptied before the request, so the answer fills them from empty and does not
    // add duplicates.
    Clear();
    RequestList();
    m_bListAsked = 1;
    ZCWnd::ShowWindow();
    unguard;
}

void ZCMagicSkillWnd::HideWindow() {
    guard(ZCMagicSkillWnd::HideWindow);
    Clear();
    // Resetting the flag makes the next show ask for the list again.
    m_bListAsked = 0;
    ZCWnd::HideWindow();
    unguard;
}

void ZCMagicSkillWnd::Clear() {
    if (m_pSkillWnd) m_pSkillWnd->Clear();
}

INT ZCMagicSkillWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMagicSkillWnd::OnPaint);
    if (!Device || !m_pBackTexture) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height + 1);
    // The background is drawn one to one from the texture's top-left corner, at the window's size.
    Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Without the content window, the skill is dropped and 0 is returned.
INT ZCMagicSkillWnd::AddSkill(const ZItemInfo& Skill) { return m_pSkillWnd ? m_pSkillWnd->AddSkill(Skill) : 0; }

ZCCoolTimeIcon* ZCMagicSkillWnd::GetSkillCooltimeInfo(INT SkillID) {
    return m_pSkillWnd ? m_pSkillWnd->GetSkillCooltimeInfo(SkillID) : nullptr;
}

void ZCMagicSkillWnd::StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) {
    // Cool times start only in the active grid, matching the lookup in GetSkillCooltimeInfo.
    if (m_pSkillWnd && m_pSkillWnd->GetActiveGrid()) m_pSkillWnd->GetActiveGrid()->StartSkillCoolTime(SkillID, Level, Total, Remaining);
}

void ZCMagicSkillWnd::ResetSkillTexts() {
    if (!m_pSkillWnd) return;
    // Both grids re-read their texts, passive skills included.
    if (ZCSkillItemWnd* Grid = m_pSkillWnd->GetActiveGrid()) Grid->ResetSkillTexts();
    if (ZCSkillItemWnd* Grid = m_pSkillWnd->GetPassiveGrid()) Grid->ResetSkillTexts();
}
