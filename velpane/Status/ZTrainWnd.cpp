// The skill training window (ZTrainWnd.h): the frame, the list page with its rows, and the
// detail page.
#include "ZTrainWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZOutsideNumbers.h"
#include "ZStatusBarCtrl.h"

VELPANE_CONSOLE_WINDOW(ZCTrainWnd)

namespace {

const TCHAR* const TrainListBack = TEXT("Q5UI_VD3.SkillTrainWnd.SkillTrain1");
const TCHAR* const TrainLearnBack = TEXT("Q5UI_VD3.SkillTrainWnd.SkillTrain2");
const TCHAR* const TrainEnchantBack = TEXT("Q5UI_VD3.SkillTrainWnd.skillenchant_back");
// Two outlines framed behind each 32-pixel icon, one 34 and one 35 pixels square, both from one
// pixel up and left.
const TCHAR* const TrainOutlineDown = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine_down");
const TCHAR* const TrainOutline = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine");
// The buttons are built with the lit picture as their normal one.
const TCHAR* const TrainBtnNormal = TEXT("Q5UI_VD3.Button.Btn1_NormalOn");
const TCHAR* const TrainBtnDown = TEXT("Q5UI_VD3.Button.Btn1_Normal");

// Text colours: plain text, labels, values and descriptions, in that order.
constexpr DWORD TrainTextColor = 0xFFDCDCDC;
constexpr DWORD TrainLabelColor = 0xFFA3A3A3;
constexpr DWORD TrainValueColor = 0xFFB09B79;
constexpr DWORD TrainDescColor = 0xFFB2BECF;
// The points value ends at x 224 and its label ends at 209 less the value's width, leaving 15
// pixels between them; a value 20 pixels wide starts at 204 and its label ends at 189.
constexpr INT TrainPointsRight = 224, TrainPointsY = 326, TrainPointsLabelRight = 209;
// The enchant page's experience line, 20 pixels above the points line and right-aligned to the
// same x.
constexpr INT TrainExpY = 306;
constexpr INT TrainDescWidth = 230;
constexpr INT TrainMaxExpLevel = 80;  // the enchant page shows the level's experience up to here
// Capacity of each request's parameter stack; the longest request here pushes three values.
constexpr INT TrainStackCells = 10;
// System-string ids of the detail pages' section headings and value labels.
constexpr INT TrainSectionSkill = 366, TrainSectionItems = 367;
constexpr INT TrainLabelMP = 320, TrainLabelRange = 321, TrainLabelRate = 642, TrainLabelExp = 1219;

INT TrainTextWidth(const TCHAR* Text) {
    // A missing string measures as zero, so callers can pass a null lookup straight through.
    if (!Text) return 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

// Where a value starts after "<label> : ". Measured piecewise: measuring the whole string
// would drop the trailing space and set the value against the colon.
INT TrainValueOffset(const TCHAR* Label) {
    FTextSize Space;
    ZCGDevice::GetCharSize(&Space, TEXT(' '));
    // With a label 30 wide, " :" 8 wide and a space 3 wide, the value starts 41 pixels after the
    // label's start.
    return TrainTextWidth(Label) + TrainTextWidth(TEXT(" :")) + Space.Width;
}

const TCHAR* TrainString(INT Index) { return GQ5GameData.GetSystemString(Index); }

// Clan skills name their cost with the clan label; every other kind uses the plain one.
INT TrainCostLabel(INT AcquireType) { return AcquireType == TRAIN_ACQUIRE_CLAN ? TRAIN_LABEL_COST_CLAN : TRAIN_LABEL_COST; }

// The enchant texts of a skill level: null when the game data has no record of it.
const FQ5MSData* TrainSkillData(INT SkillID, INT Level) { return GQ5GameData.GetMSData(SkillID, Level); }

// Does nothing without a console; otherwise pushes the values in list order and hands the stack to
// the given console request.
void TrainRequest(INT (ZConsoleWnd::*Request)(Q5ParamStack*), std::initializer_list<INT> Values) {
    if (!GConsoleWnd) return;
    Q5ParamStack Stack(TrainStackCells);
    for (INT V : Values) Stack.PushBack(V);
    (GConsoleWnd->*Request)(&Stack);
}

}  // namespace

// Right-aligns the current points: the player's SP, or for clan skills the clan's points, which
// read 0 when the player has no pledge or it can't be found. Nothing is drawn without a device or
// player record.
void TrainDrawPointsLine(ZCGDevice* Device, INT AcquireType) {
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!Device || !Player) return;
    INT Points = Player->SP;
    if (AcquireType == TRAIN_ACQUIRE_CLAN) {
        const FQ5PledgeInfo* Clan = Player->PledgeID ? GConsoleWnd->GetEnginePledgeByID(Player->PledgeID) : nullptr;
        Points = Clan ? Clan->Points : 0;
    }
    const FString Value = FString::Printf(TEXT("%d"), Points);
    const INT ValueW = TrainTextWidth(*Value);
    Device->DrawTextW(TrainPointsRight - ValueW, TrainPointsY, TrainTextColor, *Value);
    const TCHAR* Label = TrainString(AcquireType == TRAIN_ACQUIRE_CLAN ? TRAIN_LABEL_POINTS_CLAN : TRAIN_LABEL_POINTS);
    if (Label) Device->DrawTextW(TrainPointsLabelRight - ValueW - TrainTextWidth(Label), TrainPointsY, TrainTextColor, Label);
}

// ==== The rows ==================================================================================

ZCTrainListBox::ZCTrainListBox() : ZCListBox(MAX_ROWS, SHOWN_ROWS) {}

ZCTrainListBox::ZCTrainListBox(INT MaxRow, INT ShowRow) : ZCListBox(MaxRow, ShowRow) {}

ZCTrainListBox::~ZCTrainListBox() { ConditionalDestroy(); }

INT ZCTrainListBox::OnCreate() {
    guard(ZCTrainListBox::OnCreate);
    ZCListBox::OnCreate();
    // RowAtPoint and OnPaint both start the first row this far down, so the margin must match the
    // layout.
    m_nTopMargin = TOP_MARGIN;
    m_pOutlineDown = LoadTexture(TrainOutlineDown, 0);
    m_pOutline = LoadTexture(TrainOutline, 0);
    return 1;
    unguard;
}

INT ZCTrainListBox::OnDestroy() {
    guard(ZCTrainListBox::OnDestroy);
    // The rows are held by unique_ptr, so clearing the vector also frees them.
    m_Records.clear();
    return ZCListBox::OnDestroy();
    unguard;
}

void ZCTrainListBox::Clear() {
    guard(ZCTrainListBox::Clear);
    // The base Clear runs before the fields below are set, so the empty state set here is what
    // stays; the scroll bar is then updated to the empty range.
    m_Records.clear();
    ZCListBox::Clear();
    m_nSelected = -1;
    m_nTopRow = 0;
    m_nRowCount = 0;
    UpdateScrollBar();
    unguard;
}

void ZCTrainListBox::AddSkill(const ZSkillTrainInfo& Row) {
    guard(ZCTrainListBox::AddSkill);
    // Each row holds its own copies of the text through ZConsoleRecordCopyText, bounded by the
    // field sizes, so the caller's record need not outlive the call.
    std::unique_ptr<FTrainRow> New(new FTrainRow());
    New->Info.Init();
    ZConsoleRecordCopyText(New->Info.Name, ZSkillTrainInfo::NameSize, Row.Name);
    ZConsoleRecordCopyText(New->Info.IconName, ZSkillTrainInfo::IconNameSize, Row.IconName);
    ZConsoleRecordCopyText(New->Info.Description, ZSkillTrainInfo::DescriptionSize, Row.Description);
    ZConsoleRecordCopyText(New->Info.OperateType, ZSkillTrainInfo::OperateTypeSize, Row.OperateType);
    New->Info.SkillID = Row.SkillID;
    New->Info.SkillLevel = Row.SkillLevel;
    New->Info.Value3 = Row.Value3;
    New->Info.Value4 = Row.Value4;
    New->Info.Value64Low = Row.Value64Low;
    New->Info.Value64High = Row.Value64High;
    New->Info.Value7 = Row.Value7;
    New->Info.Value8 = Row.Value8;
    New->Info.Value9 = Row.Value9;
    New->Info.Value10 = Row.Value10;
    // A row without an icon name gets the black default texture.
    New->Icon = LoadTexture(Row.IconName[0] ? Row.IconName : TEXT("Default.BlackTexture"), 1);
    m_Records.push_back(std::move(New));
    // Every record is a row, past the maximum too: the rows scroll.
    m_nRowCount = (INT)m_Records.size();
    UpdateScrollBar();
    unguard;
}

INT ZCTrainListBox::GetSelectedSkill(ZSkillTrainInfo& Out) const {
    // -1 after Clear, or a selection past the end, gives 0 with Out untouched.
    if (m_nSelected < 0 || m_nSelected >= (INT)m_Records.size()) return 0;
    const ZSkillTrainInfo& In = m_Records[m_nSelected]->Info;
    Out.Init();
    ZConsoleRecordCopyText(Out.Name, ZSkillTrainInfo::NameSize, In.Name);
    ZConsoleRecordCopyText(Out.IconName, ZSkillTrainInfo::IconNameSize, In.IconName);
    ZConsoleRecordCopyText(Out.Description, ZSkillTrainInfo::DescriptionSize, In.Description);
    ZConsoleRecordCopyText(Out.OperateType, ZSkillTrainInfo::OperateTypeSize, In.OperateType);
    Out.Object = In.Object;
    Out.SkillID = In.SkillID;
    Out.SkillLevel = In.SkillLevel;
    Out.Value3 = In.Value3;
    Out.Value4 = In.Value4;
    Out.Value64Low = In.Value64Low;
    Out.Value64High = In.Value64High;
    Out.Value7 = In.Value7;
    Out.Value8 = In.Value8;
    Out.Value9 = In.Value9;
    Out.Value10 = In.Value10;
    return 1;
}

INT ZCTrainListBox::RowAtPoint(INT X, INT Y) {
    // Points are in the same space as m_Rect, not window-local.
    if (!IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height)) return -1;
    const INT Pitch = GetRowPitch();
    const INT Shown = GetShowRow();
    // Only visible rows are tried: no more than the shown count, and none past the row count or
    // the records. With m_nTopRow 3, a point in the second band (K 1) gives row 4.
    for (INT K = 0; K < Shown && m_nTopRow + K < m_nRowCount && m_nTopRow + K < (INT)m_Records.size(); K++) {
        const INT Top = m_Rect.Y + TOP_MARGIN + K * Pitch;
        // Bands are half-open, so a point on a boundary belongs to the lower row.
        if (Y >= Top && Y < Top + Pitch) return m_nTopRow + K;
    }
    return -1;
}

INT ZCTrainListBox::GetRowAt(INT X, INT Y) {
    if (!IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height)) return -1;
    const INT Row = RowAtPoint(X, Y);
    // A point inside the box but off every row keeps the old selection and returns it; outside the
    // box gives -1.
    if (Row >= 0) m_nSelected = Row;
    return m_nSelected;
}

INT ZCTrainListBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCTrainListBox::OnLButtonDown);
    (void)WParam;
    // The point's halves taken unsigned: a point left of or above the screen is no row. A
    // click below the last row would report the row chosen before a second time.
    const INT Row = RowAtPoint((INT)(LParam & 0xFFFF), (INT)((LParam >> 16) & 0xFFFF));
    if (Row < 0) return 1;
    m_nSelected = Row;
    // The list page answers a LISTBOX_ID notification by reading the choice back through
    // GetSelectedSkill.
    NotifyParent(Row);
    return 1;
    unguard;
}

// From the top row, each row 40 pixels: the selection bar across the chosen row, the icon in
// its outlines, the name, and a second line: an enchant row's enchant name, a learnable row's
// level and cost.
INT ZCTrainListBox::OnPaint(ZCGDevice* Device) {
    guard(ZCTrainListBox::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT W = (INT)m_Rect.Width;
    const INT Pitch = GetRowPitch();
    // The same bounds as RowAtPoint, so exactly the drawn rows can be clicked.
    for (INT K = 0; K < GetShowRow() && m_nTopRow + K < m_nRowCount && m_nTopRow + K < (INT)m_Records.size(); K++) {
        const INT Index = m_nTopRow + K;
        const FTrainRow& Row = *m_Records[Index];
        const INT Y = K * Pitch + TOP_MARGIN;
        if (Index == m_nSelected) {
            // The selection bar starts half a gap above the icon and spans the gap plus the icon
            // height; it is a part stretched W - 49 wide and a 32-pixel cap at its right.
            const INT BarY = Y - ROW_GAP / 2;
            if (m_pSelectTexture)
                Device->DrawTexture(0, BarY, W - 49, ROW_GAP + ICON, 0, 0, m_pSelectTexture->USize, m_pSelectTexture->VSize,
                                    m_pSelectTexture, 255);
            if (m_pSelectTexture2)
                Device->DrawTexture(W - 49, BarY, 32, ROW_GAP + ICON, 0, 0, m_pSelectTexture2->USize,
                                    m_pSelectTexture2->VSize, m_pSelectTexture2, 255);
        }
        if (Row.Icon) {
            if (m_pOutlineDown)
                Device->DrawTexture(ICON_X - 1, Y - 1, 34, 34, 0, 0, m_pOutlineDown->USize, m_pOutlineDown->VSize, m_pOutlineDown, 255);
            if (m_pOutline) Device->DrawTexture(ICON_X - 1, Y - 1, 35, 35, 0, 0, m_pOutline->USize, m_pOutline->VSize, m_pOutline, 255);
            Device->DrawTexture(ICON_X, Y, ICON, ICON, 0, 0, Row.Icon->USize, Row.Icon->VSize, Row.Icon, 255);
        }
        const INT TextX = ICON_X + 34;
        if (Row.Info.Name[0]) Device->DrawTextW(TextX, Y + 3, TrainTextColor, Row.Info.Name);
        const INT Y2 = Y + 19;
        // A nonzero Value10 marks an enchant row: its second line is just the enchant name, or
        // nothing without game data, and the level and cost are skipped.
        if (Row.Info.Value10) {
            if (const FQ5MSData* Skill = TrainSkillData(Row.Info.SkillID, Row.Info.SkillLevel))
                Device->DrawTextW(TextX, Y2, TrainValueColor, *Skill->EnchantName);
            continue;
        }
        const TCHAR* LevelLabel = TrainString(TRAIN_LABEL_LEVEL);
        if (LevelLabel) Device->DrawTextW(TextX, Y2, TrainLabelColor, LevelLabel);
        // Levels below 1 show the TRAIN_LEVEL_NONE text, or nothing if that string is missing.
        const FString Level = Row.Info.SkillLevel < 1 ? FString(TrainString(TRAIN_LEVEL_NONE) ? TrainString(TRAIN_LEVEL_NONE) : TEXT(""))
                                                       : FString::Printf(TEXT("%d"), Row.Info.SkillLevel);
        Device->DrawTextW(TextX + TrainTextWidth(LevelLabel) + 2, Y2, TrainValueColor, *Level);
        const TCHAR* CostLabel = TrainString(TrainCostLabel(m_AcquireType));
        if (CostLabel) Device->DrawTextW(COST_LABEL_X, Y2, TrainLabelColor, CostLabel);
        const INT LabelW = TrainTextWidth(CostLabel);
        // The separator sits right after the label and the value at TrainValueOffset, so values
        // line up after " : " however long the label is.
        Device->DrawTextW(COST_LABEL_X + LabelW, Y2, TrainTextColor, TEXT(" : "));
        // The row's cost is its Value3.
        Device->DrawTextW(COST_LABEL_X + TrainValueOffset(CostLabel), Y2, TrainValueColor, *FString::Printf(TEXT("%d"), Row.Info.Value3));
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== The list page =============================================================================

ZCTrainListWnd::~ZCTrainListWnd() { ConditionalDestroy(); }

INT ZCTrainListWnd::OnCreate() {
    guard(ZCTrainListWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TrainListBack, 0);
    ZCTrainListBox* Box = new ZCTrainListBox(ZCTrainListBox::MAX_ROWS, ZCTrainListBox::SHOWN_ROWS);
    Box->SetControlID(LISTBOX_ID);
    // The rows fill a 230 by 274 area inside the page's background.
    Box->SetPosition(20, 27, 230, 274);
    m_pListBox = AdoptChild(Box, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCTrainListWnd::OnDestroy() {
    m_pListBox = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCTrainListWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTrainListWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // A row click on the box becomes a detail request.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == LISTBOX_ID) return OnSkillSelected();
    return 0;
    unguard;
}

void ZCTrainListWnd::Clear() {
    if (m_pListBox) m_pListBox->Clear();
}

void ZCTrainListWnd::AddSkill(const ZSkillTrainInfo& Row) {
    // Follows the last row added; in enchant mode OnPaint leaves out the points line.
    m_bEnchantMode = Row.Value10 ? 1 : 0;
    if (m_pListBox) m_pListBox->AddSkill(Row);
}

void ZCTrainListWnd::SetAcquireType(INT Type) {
    m_AcquireType = Type;
    // The box needs the type too, for the cost label on each row.
    if (m_pListBox) m_pListBox->SetAcquireType(Type);
}

INT ZCTrainListWnd::OnSkillSelected() {
    guard(ZCTrainListWnd::OnSkillSelected);
    ZSkillTrainInfo Row;
    if (!m_pListBox || !m_pListBox->GetSelectedSkill(Row) || !GConsoleWnd) return 1;
    // Enchant rows ask with skill id and level; learnable rows add Value7 as a third value.
    if (Row.Value10) TrainRequest(&ZConsoleWnd::RequestEnchantSkillInfo, {Row.SkillID, Row.SkillLevel});
    else TrainRequest(&ZConsoleWnd::RequestAcquireSkillInfo, {Row.SkillID, Row.SkillLevel, Row.Value7});
    return 1;
    unguard;
}

INT ZCTrainListWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCTrainListWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture)
        Device->DrawTexture(0, 0, ZCTrainWnd::PAGE_W, ZCTrainWnd::PAGE_H, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize,
                            m_pBackTexture, 255);
    if (const TCHAR* Heading = TrainString(HEADING)) Device->DrawTextW(11, 12, TrainTextColor, Heading);
    if (!m_bEnchantMode) TrainDrawPointsLine(Device, m_AcquireType);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== The detail page =========================================================================

ZCTrainInfoWnd::~ZCTrainInfoWnd() { ConditionalDestroy(); }

INT ZCTrainInfoWnd::OnCreate() {
    guard(ZCTrainInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pLearnBack = LoadTexture(TrainLearnBack, 0);
    m_pEnchantBack = LoadTexture(TrainEnchantBack, 0);
    // The needed-item slots are plain objects this page creates and deletes itself; -1 marks a
    // free slot, which AddNeededItem fills and sets to 1.
    for (ZCItem*& Slot : m_NeededItems) {
        Slot = new ZCItem();
        Slot->SetReserved(-1);
    }
    // Both buttons share y 352 and a 76 by 23 size; the title is only set when the child was
    // adopted.
    auto Button = [&](INT ID, INT X, INT Title) {
        ZCButton* B = new ZCButton(TrainBtnNormal, TrainBtnDown, 0);
        B->SetControlID(ID);
        B->SetPosition(X, 352, 76, 23);
        ZCButton* Made = AdoptChild(B, ZWS_SHOW);
        if (Made) Made->SetButtonName(Title);
        return Made;
    };
    m_pLearnBtn = Button(LEARN_ID, 51, LEARN_TITLE);
    m_pBackBtn = Button(BACK_ID, 131, BACK_TITLE);
    m_pOutlineDown = LoadTexture(TrainOutlineDown, 0);
    m_pOutline = LoadTexture(TrainOutline, 0);
    return 1;
    unguard;
}

INT ZCTrainInfoWnd::OnDestroy() {
    guard(ZCTrainInfoWnd::OnDestroy);
    // Not children, so they are deleted here rather than with the other children.
    for (ZCItem*& Slot : m_NeededItems) {
        delete Slot;
        Slot = nullptr;
    }
    m_pLearnBtn = m_pBackBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCTrainInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTrainInfoWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == LEARN_ID) return OnLearnBtnClick();
    if ((INT)WParam == BACK_ID) return OnBackBtnClick();
    return 0;
    unguard;
}

INT ZCTrainInfoWnd::OnLearnBtnClick() {
    guard(ZCTrainInfoWnd::OnLearnBtnClick);
    // The learn or enchant request uses whatever SetSkillAcquireInfo last stored; bEnchant comes
    // from the record's Value8.
    if (m_Detail.bEnchant) TrainRequest(&ZConsoleWnd::RequestEnchantSkill, {m_Detail.SkillID, m_Detail.Level});
    else TrainRequest(&ZConsoleWnd::RequestAcquireSkill, {m_Detail.SkillID, m_Detail.Level, m_Detail.AcquireType});
    return 1;
    unguard;
}

INT ZCTrainInfoWnd::OnBackBtnClick() {
    guard(ZCTrainInfoWnd::OnBackBtnClick);
    HideWindow();
    // The list page is only shown again when the parent is a ZCTrainWnd.
    if (ZCTrainWnd* Train = Cast<ZCTrainWnd>(GetParentWnd()))
        if (ZCTrainListWnd* List = Train->GetListPage()) List->ShowWindow();
    if (m_pLearnBtn) m_pLearnBtn->HideWindow();
    if (m_pBackBtn) m_pBackBtn->HideWindow();
    return 1;
    unguard;
}

void ZCTrainInfoWnd::Clear() {
    guard(ZCTrainInfoWnd::Clear);
    m_Detail.Name.Empty();
    m_Detail.IconName.Empty();
    m_Detail.OperateType.Empty();
    m_Detail.Icon = nullptr;
    m_Detail.Cost = 0;
    // -1 marks no skill for both id and level.
    m_Detail.SkillID = m_Detail.Level = -1;
    m_Detail.AcquireType = 0;
    m_Detail.Value10 = 0;
    m_Detail.Value12 = -1;
    // Freeing every slot lets AddNeededItem fill from slot 0 again.
    for (ZCItem* Slot : m_NeededItems)
        if (Slot) Slot->SetReserved(-1);
    unguard;
}

void ZCTrainInfoWnd::SetSkillAcquireInfo(const ZSkillAcquireInfo& Info) {
    guard(ZCTrainInfoWnd::SetSkillAcquireInfo);
    // Empty text fields keep the previous value; the description is always replaced.
    if (Info.Name[0]) m_Detail.Name = Info.Name;
    if (Info.IconName[0]) m_Detail.IconName = Info.IconName;
    m_Detail.Description = Info.Description;
    if (Info.OperateType[0]) m_Detail.OperateType = Info.OperateType;
    m_Detail.SkillID = Info.SkillID;
    m_Detail.Level = Info.SkillLevel;
    m_Detail.Cost = Info.Value3;
    m_Detail.MpConsume = Info.MpConsume;
    m_Detail.CastRange = Info.CastRange;
    // Each half goes through DWORD before widening, so a low half with its top bit set doesn't
    // spread ones into the high half; High 1 and Low 5 give 4294967301.
    m_Detail.ExpCost = (SQWORD)(((QWORD)(DWORD)Info.Value64High << 32) | (QWORD)(DWORD)Info.Value64Low);
    m_Detail.bEnchant = Info.Value8;
    m_Detail.Rate = Info.Value9;
    m_Detail.Value10 = Info.Value10;
    m_Detail.AcquireType = Info.ListKind;
    m_Detail.Value12 = Info.Value12;
    // A failed icon load falls back to the black default; with no icon name the previous icon
    // stays.
    if (!m_Detail.IconName.IsEmpty()) {
        m_Detail.Icon = LoadTexture(*m_Detail.IconName, 0);
        if (!m_Detail.Icon) m_Detail.Icon = LoadTexture(TEXT("Default.BlackTexture"), 0);
    }
    unguard;
}

void ZCTrainInfoWnd::AddNeededItem(const ZItemInfo& Info) {
    guard(ZCTrainInfoWnd::AddNeededItem);
    for (ZCItem* Slot : m_NeededItems) {
        // Takes the first free slot; once all NEEDED_SLOTS are taken, further items are dropped.
        if (!Slot || Slot->GetReserved() >= 0) continue;
        ZCItem Made(Info);
        // The item is built on the stack with its icon and copied into the slot.
        Made.IconTexture = LoadTexture(Info.IconName[0] ? Info.IconName : TEXT("Default.BlackTexture"), 1);
        Slot->CopyItemInfo(&Made);
        Slot->SetReserved(1);
        return;
    }
    unguard;
}

ZCItem* ZCTrainInfoWnd::GetNeededItem(INT Slot) const {
    // Null for a slot out of range, missing, or not filled.
    if (Slot < 0 || Slot >= NEEDED_SLOTS || !m_NeededItems[Slot] || m_NeededItems[Slot]->GetReserved() <= 0) return nullptr;
    return m_NeededItems[Slot];
}

void ZCTrainInfoWnd::DrawIcon(ZCGDevice* Device, INT X, INT Y) {
    UTexture* Icon = m_Detail.Icon;
    if (!Icon) return;
    // Same outline pair as the list rows, drawn around the given 32-pixel position.
    if (m_pOutlineDown) Device->DrawTexture(X - 1, Y - 1, 34, 34, 0, 0, m_pOutlineDown->USize, m_pOutlineDown->VSize, m_pOutlineDown, 255);
    if (m_pOutline) Device->DrawTexture(X - 1, Y - 1, 35, 35, 0, 0, m_pOutline->USize, m_pOutline->VSize, m_pOutline, 255);
    Device->DrawTexture(X, Y, 32, 32, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
}

void ZCTrainInfoWnd::DrawValueLine(ZCGDevice* Device, INT Y, INT Label, const TCHAR* Value) {
    const TCHAR* Text = TrainString(Label);
    const INT LabelW = TrainTextWidth(Text);
    if (Text) Device->DrawTextW(13, Y, TrainLabelColor, Text);
    // Label at x 13, the separator right after it, the value at TrainValueOffset.
    Device->DrawTextW(13 + LabelW, Y, TrainTextColor, TEXT(" : "));
    Device->DrawTextW(13 + TrainValueOffset(Text), Y, TrainValueColor, Value);
}

void ZCTrainInfoWnd::DrawNeededItems(ZCGDevice* Device, INT FirstY, INT StopY) {
    for (INT Slot = 0; Slot < NEEDED_SLOTS; Slot++) {
        // Slots are 34 pixels apart and an empty slot still keeps its place; the first slot
        // reaching StopY ends the list. The enchant page passes 213 and 349, so at most the slots
        // at 213, 247, 281 and 315 are drawn.
        const INT Y = FirstY + 34 * Slot;
        if (Y >= StopY) break;
        ZCItem* Item = GetNeededItem(Slot);
        if (!Item) continue;
        if (UTexture* Icon = Item->GetIcon()) Device->DrawTexture(13, Y, 32, 32, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        // A missing name prints as an empty string before " X " and the count; the text is given a
        // width of 140.
        const FString Text = FString::Printf(TEXT("%s X %d"), Item->GetName() ? Item->GetName() : TEXT(""), Item->Count);
        Device->DrawTextW(49, Y, TrainTextColor, *Text, 140);
    }
}

INT ZCTrainInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCTrainInfoWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The two modes use different backgrounds and layouts; DrawEnchantInfo draws the whole enchant
    // page.
    if (m_Detail.bEnchant) {
        DrawEnchantInfo(Device);
    } else {
        if (m_pLearnBack)
            Device->DrawTexture(0, 0, ZCTrainWnd::PAGE_W, ZCTrainWnd::PAGE_H, 0, 0, m_pLearnBack->USize, m_pLearnBack->VSize, m_pLearnBack, 255);
        if (const TCHAR* T = TrainString(TrainSectionSkill)) Device->DrawTextW(11, 12, TrainTextColor, T);
        if (const TCHAR* T = TrainString(TrainSectionItems)) Device->DrawTextW(11, 200, TrainTextColor, T);
        DrawIcon(Device, 14, 30);
        if (!m_Detail.Name.IsEmpty()) Device->DrawTextW(51, 32, TrainTextColor, *m_Detail.Name);
        const TCHAR* LevelLabel = TrainString(TRAIN_LABEL_LEVEL);
        if (LevelLabel) Device->DrawTextW(51, 48, TrainLabelColor, LevelLabel);
        const FString Level = FString::Printf(TEXT("%d"), m_Detail.Level);
        const INT LevelX = 51 + TrainTextWidth(LevelLabel) + 2;
        Device->DrawTextW(LevelX, 48, TrainValueColor, *Level);
        // The operate type follows the level value 10 pixels on.
        if (!m_Detail.OperateType.IsEmpty())
            Device->DrawTextW(LevelX + TrainTextWidth(*Level) + 10, 48, TrainValueColor, *m_Detail.OperateType);
        DrawValueLine(Device, 68, TrainLabelMP, *FString::Printf(TEXT("%d"), m_Detail.MpConsume));
        // A negative cast range leaves the line out.
        if (m_Detail.CastRange >= 0) DrawValueLine(Device, 80, TrainLabelRange, *FString::Printf(TEXT("%d"), m_Detail.CastRange));
        if (!m_Detail.Description.IsEmpty())
            Device->DrawTextW(13, 102, TrainDescColor, *m_Detail.Description, TrainDescWidth, 1);
        DrawValueLine(Device, 220, TrainCostLabel(m_AcquireType), *FString::Printf(TEXT("%d"), m_Detail.Cost));
        // The learn page passes the largest INT, so no slot is cut off.
        DrawNeededItems(Device, 242, 0x7fffffff);
        TrainDrawPointsLine(Device, m_AcquireType);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

void ZCTrainInfoWnd::DrawEnchantInfo(ZCGDevice* Device) {
    guard(ZCTrainInfoWnd::DrawEnchantInfo);
    if (m_pEnchantBack)
        Device->DrawTexture(0, 0, ZCTrainWnd::PAGE_W, ZCTrainWnd::PAGE_H, 0, 0, m_pEnchantBack->USize, m_pEnchantBack->VSize,
                            m_pEnchantBack, 255);
    if (const TCHAR* T = TrainString(TrainSectionSkill)) Device->DrawTextW(11, 12, TrainTextColor, T);
    // The items heading sits at y 155 here, against 200 on the learn page.
    if (const TCHAR* T = TrainString(TrainSectionItems)) Device->DrawTextW(11, 155, TrainTextColor, T);
    DrawIcon(Device, 14, 30);
    if (!m_Detail.Name.IsEmpty()) Device->DrawTextW(51, 32, TrainTextColor, *m_Detail.Name);
    // Without the skill's record there is no enchant text and no description.
    const FQ5MSData* Skill = TrainSkillData(m_Detail.SkillID, m_Detail.Level);
    if (Skill) Device->DrawTextW(51, 48, TrainValueColor, *Skill->EnchantName);
    const TCHAR* RateLabel = TrainString(TrainLabelRate);
    if (RateLabel) Device->DrawTextW(13, 68, TrainLabelColor, RateLabel);
    // The rate value starts at the label's width plus 18, five pixels past the label's end at x
    // 13, and ends in a percent sign.
    Device->DrawTextW(TrainTextWidth(RateLabel) + 18, 68, TrainValueColor, *FString::Printf(TEXT("%d%%"), m_Detail.Rate));
    if (Skill && GConsoleWnd) {
        FString Text;
        // The description goes through GetNewLineString before drawing; without the record or a
        // console it is left out.
        GConsoleWnd->GetNewLineString(Skill->EnchantDescription, Text);
        Device->DrawTextW(13, 91, TrainDescColor, *Text, TrainDescWidth, 1);
    }
    DrawValueLine(Device, 175, TrainLabelExp, *FString::Printf(TEXT("%I64d"), m_Detail.ExpCost));
    DrawValueLine(Device, 191, TRAIN_LABEL_COST, *FString::Printf(TEXT("%d"), m_Detail.Cost));
    DrawNeededItems(Device, 213, 349);
    if (const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr) {
        // Only levels 1 to TrainMaxExpLevel show the experience line; SP is shown at any level.
        if (Player->Level >= 1 && Player->Level <= TrainMaxExpLevel) {
            // The record's 64-bit experience past the level's start, held to the int shown.
            const FString Exp = FString::Printf(TEXT("%d"), ZHoldToInt(ZAddCount64(Player->Exp, -GetLevelStartExp(Player->Level))));
            Device->DrawTextW(TrainPointsRight - TrainTextWidth(*Exp), TrainExpY, TrainTextColor, *Exp);
        }
        const FString SP = FString::Printf(TEXT("%d"), Player->SP);
        // Unlike the learn page, this line always shows the player's SP, with no clan variant.
        Device->DrawTextW(TrainPointsRight - TrainTextWidth(*SP), TrainPointsY, TrainTextColor, *SP);
    }
    unguard;
}

// ==== The frame ===============================================================================

ZCTrainWnd::~ZCTrainWnd() { ConditionalDestroy(); }

INT ZCTrainWnd::OnCreate() {
    guard(ZCTrainWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    // The frame takes the strip above PAGE_Y; both pages are laid over the same rect below it.
    Frame->SetPosition(0, 0, PAGE_W, PAGE_Y);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    SetWindowTitle((INT)TITLE);
    ZCTrainListWnd* List = new ZCTrainListWnd();
    List->SetPosition(0, PAGE_Y, PAGE_W, PAGE_H);
    m_pListPage = AdoptChild(List, ZWS_SHOW);
    ZCTrainInfoWnd* Info = new ZCTrainInfoWnd();
    Info->SetPosition(0, PAGE_Y, PAGE_W, PAGE_H);
    // Both pages start shown; ShowSkillList and ShowSkillInfo hide one of them.
    m_pInfoPage = AdoptChild(Info, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCTrainWnd::OnDestroy() {
    m_pListPage = nullptr;
    m_pInfoPage = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCTrainWnd::Clear() {
    guard(ZCTrainWnd::Clear);
    if (m_pListPage) m_pListPage->Clear();
    // Clears both pages' content without changing which one is shown.
    if (m_pInfoPage) m_pInfoPage->Clear();
    unguard;
}

INT ZCTrainWnd::OnPaint(ZCGDevice* Device) {
    // The pages draw everything; the frame only sets the place.
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
}

void ZCTrainWnd::ShowSkillList(INT AcquireType) {
    guard(ZCTrainWnd::ShowSkillList);
    if (m_pInfoPage) m_pInfoPage->HideWindow();
    // The acquire type picks the clan or plain cost and points labels on the list.
    if (m_pListPage) {
        m_pListPage->ShowWindow();
        m_pListPage->SetAcquireType(AcquireType);
    }
    unguard;
}

void ZCTrainWnd::ShowSkillInfo(INT AcquireType) {
    guard(ZCTrainWnd::ShowSkillInfo);
    if (m_pListPage) m_pListPage->HideWindow();
    if (m_pInfoPage) {
        m_pInfoPage->ShowWindow();
        m_pInfoPage->SetAcquireType(AcquireType);
    }
    unguard;
}

// Each forwarder does nothing when the page is missing.
void ZCTrainWnd::AddSkill(const ZSkillTrainInfo& Row) {
    if (m_pListPage) m_pListPage->AddSkill(Row);
}

void ZCTrainWnd::ClearSkillInfo() {
    if (m_pInfoPage) m_pInfoPage->Clear();
}

void ZCTrainWnd::SetSkillAcquireInfo(const ZSkillAcquireInfo& Info) {
    if (m_pInfoPage) m_pInfoPage->SetSkillAcquireInfo(Info);
}

void ZCTrainWnd::AddNeededItem(const ZItemInfo& Info) {
    if (m_pInfoPage) m_pInfoPage->AddNeededItem(Info);
}
