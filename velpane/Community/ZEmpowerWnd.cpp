// ZCEmpowerWnd: the boxes and their bits, the modes, apply and cancel, the server's answer.
#include "ZEmpowerWnd.h"

#include <cstring>

#include "Engine.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

// Shows one clan member's privileges as check boxes and turns them into a byte block and back.
// OnCreate lays out the boxes from the GEmpowerBoxes table and keeps them in m_pBoxes by their
// EEmpowerBox index, so the same index finds a box and its row. SetEmpowerTarget and ShowWindow
// set the mode. ReceivePledgePower fills the boxes and marks the block loaded. Apply builds a
// block from the checked boxes and sends it. Every hide goes through Clear, which resets boxes,
// block, target and mode.
VELPANE_CONSOLE_WINDOW(ZCEmpowerWnd)

namespace {

constexpr INT EmpowerWidth = 256, EmpowerTitleH = 20;
constexpr INT EmpowerBoxH = 12;
// Both buttons sit on row 372, 76 by 23: Apply spans x 51 to 127 and Cancel 131 to 207, leaving a
// 4-pixel gap.
constexpr INT EmpowerButtonY = 372, EmpowerButtonW = 76, EmpowerButtonH = 23;
constexpr INT EmpowerApplyX = 51, EmpowerCancelX = 131;
constexpr INT EmpowerApplyTitle = 140, EmpowerCancelTitle = 141;
constexpr INT EmpowerBackSrcW = 256, EmpowerBackSrcH = 381;
constexpr INT EmpowerNameX = 23, EmpowerNameY = 54;
constexpr INT EmpowerNameSuffix = 686;  // system string drawn after the member's name

// P10 and P11 share one id and P7/P10, P8/P11 one title each, as the game data has them;
// their notifications are not handled (a box toggles itself), so the shared id is harmless.
const FEmpowerBoxRow GEmpowerBoxes[EMPBOX_Count] = {
    {(INT)0xFF0F1A01, 32, 107, 100, 674, 0, 0x02, 0, 0},   // P1
    {(INT)0xFF0F1A03, 32, 126, 200, 675, 0, 0x04, 0, 0},   // P2
    {(INT)0xFF0F1A04, 32, 145, 200, 676, 0, 0x08, 0, 0},   // P3
    {(INT)0xFF0F1A05, 32, 164, 200, 677, 0, 0x80, 0, 0},   // P4
    {(INT)0xFF0F1A02, 142, 107, 200, 1210, 0, 0x20, 0, 0}, // P5
    {(INT)0xFF0F1A06, 32, 210, 200, 679, 1, 0x04, 0, 0},   // P6
    {(INT)0xFF0F1A07, 32, 229, 200, 684, 1, 0x40, 0, 0},   // P7
    {(INT)0xFF0F1A08, 32, 248, 200, 685, 1, 0x20, 0, 0},   // P8
    {(INT)0xFF0F1A09, 32, 294, 200, 683, 1, 0x80, 0, 0},   // P9
    {(INT)0xFF0F1A10, 32, 313, 200, 684, 2, 0x40, 0, 0},   // P10
    {(INT)0xFF0F1A10, 32, 332, 200, 685, 2, 0x08, 0, 0},   // P11
    {ZCEmpowerWnd::GROUPA_ID, 21, 87, 200, 673, -1, 0, EMPBOX_P1, EMPBOX_P5},
    {ZCEmpowerWnd::GROUPB_ID, 21, 191, 200, 678, -1, 0, EMPBOX_P6, EMPBOX_P8},
    {ZCEmpowerWnd::GROUPC_ID, 21, 275, 200, 682, -1, 0, EMPBOX_P9, EMPBOX_P11},
};

// Creation order of the boxes, as the window lays them out top to bottom.
const INT GEmpowerCreateOrder[EMPBOX_Count] = {
    EMPBOX_GroupA, EMPBOX_P1, EMPBOX_P5, EMPBOX_P2, EMPBOX_P3, EMPBOX_P4, EMPBOX_GroupB,
    EMPBOX_P6,     EMPBOX_P7, EMPBOX_P8, EMPBOX_GroupC, EMPBOX_P9, EMPBOX_P10, EMPBOX_P11,
};

}  // namespace

// Bounds-checked lookup: -1 or EMPBOX_Count gives null instead of reading past the table.
const FEmpowerBoxRow* GetEmpowerBoxRow(INT Box) {
    return (Box >= 0 && Box < EMPBOX_Count) ? &GEmpowerBoxes[Box] : nullptr;
}

ZCEmpowerWnd::ZCEmpowerWnd() {}

ZCEmpowerWnd::~ZCEmpowerWnd() { ConditionalDestroy(); }

INT ZCEmpowerWnd::OnCreate() {
    guard(ZCEmpowerWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    // The frame is the 20-pixel title strip across the full 256-pixel width; OnPaint starts the
    // background below it.
    Frame->SetPosition(0, 0, EmpowerWidth, EmpowerTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    // Boxes are created in layout order, but each is stored at its enum index, so
    // m_pBoxes[EMPBOX_P5] is P5 even though it is made second.
    for (INT Box : GEmpowerCreateOrder) {
        const FEmpowerBoxRow& Row = GEmpowerBoxes[Box];
        ZCCheckBox* Check = new ZCCheckBox(Row.Title, 0, 0, 0);
        Check->SetControlID(Row.ID);
        Check->SetPosition(Row.X, Row.Y, Row.Width, EmpowerBoxH);
        m_pBoxes[Box] = AdoptChild(Check, ZWS_SHOW);
    }
    auto MakeButton = [this](INT ID, INT X, INT Title) {
        ZCButton* Btn = new ZCButton(TEXT("Q5UI_vd3.Button.btn1_normal"), TEXT("Q5UI_vd3.Button.btn1_normalon"), 0);
        Btn->SetControlID(ID);
        Btn->SetPosition(X, EmpowerButtonY, EmpowerButtonW, EmpowerButtonH);
        ZCButton* Adopted = AdoptChild(Btn, ZWS_SHOW);
        // The title is set only on a button that AdoptChild returned; the member is left null
        // otherwise.
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pApplyBtn = MakeButton(APPLY_ID, EmpowerApplyX, EmpowerApplyTitle);
    m_pCancelBtn = MakeButton(CANCEL_ID, EmpowerCancelX, EmpowerCancelTitle);
    m_pBackTexture = LoadTexture(TEXT("q5ui_vd3.bloodhoodwnd.empower_back"), 0);
    return 1;
    unguard;
}

INT ZCEmpowerWnd::OnDestroy() {
    guard(ZCEmpowerWnd::OnDestroy);
    // Nulling the children before the base destroy makes the null checks in Clear, UncheckAll and
    // SetBoxesReadOnly skip them if called afterwards.
    for (ZCCheckBox*& Box : m_pBoxes) Box = nullptr;
    m_pApplyBtn = m_pCancelBtn = nullptr;
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

INT ZCEmpowerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCEmpowerWnd::WindowProc);
    // The base class sees every message first; only unhandled control notifications reach the
    // switch, keyed by the control id in WParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case APPLY_ID: return OnApplyBtnClick();
    case CANCEL_ID: return OnCancelBtnClick();
    case GROUPA_ID: return OnGroupABoxClick();
    case GROUPB_ID: return OnGroupBBoxClick();
    case GROUPC_ID: return OnGroupCBoxClick();
    // Privilege boxes toggle themselves, so their ids fall through here unhandled.
    default: return 0;
    }
    unguard;
}

void ZCEmpowerWnd::SetEmpowerTarget(INT ObjectID, const TCHAR* Name, INT Mode) {
    m_TargetID = ObjectID;
    m_ViewMode = Mode;
    // A null name keeps the previous name, so the caller should pass one whenever the target
    // changes.
    if (Name) m_TargetName = Name;
}

void ZCEmpowerWnd::SetBoxesReadOnly(UBOOL bReadOnly) {
    for (ZCCheckBox* Box : m_pBoxes)
        if (Box) Box->SetDisable(bReadOnly);
}

void ZCEmpowerWnd::ShowWindow() {
    guard(ZCEmpowerWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // The mode must already be set by SetEmpowerTarget; a mode set after showing leaves the boxes
    // editable.
    if (m_ViewMode == MODE_Own) SetBoxesReadOnly(1);
    unguard;
}

void ZCEmpowerWnd::HideWindow() {
    guard(ZCEmpowerWnd::HideWindow);
    ZCWnd::HideWindow();
    // Clear follows the hide, so closing by Apply, Cancel or any other path drops target, mode and
    // block.
    Clear();
    unguard;
}

void ZCEmpowerWnd::UncheckAll() {
    for (ZCCheckBox* Box : m_pBoxes)
        if (Box) Box->SetCheck(0);
}

void ZCEmpowerWnd::Clear() {
    UncheckAll();
    std::memset(m_PowerBlock, 0, sizeof(m_PowerBlock));
    m_TargetID = 0;
    m_ViewMode = MODE_None;
    m_TargetName.Empty();
    m_bPowerLoaded = 0;
    // Boxes become editable again, undoing a mode 1 showing before the next target.
    SetBoxesReadOnly(0);
}

void ZCEmpowerWnd::BuildPowerBlock() {
    // Starting from zero makes the block hold exactly the checked boxes' bits. Example: P1 and P2
    // checked give byte 0 = 0x02 | 0x04 = 0x06; P6 adds 0x04 to byte 1.
    std::memset(m_PowerBlock, 0, sizeof(m_PowerBlock));
    for (INT i = 0; i < EMPBOX_PowerCount; i++)
        if (m_pBoxes[i] && m_pBoxes[i]->IsChecked()) m_PowerBlock[GEmpowerBoxes[i].Byte] |= GEmpowerBoxes[i].Bit;
}

INT ZCEmpowerWnd::OnApplyBtnClick() {
    guard(ZCEmpowerWnd::OnApplyBtnClick);
    if (m_ViewMode == MODE_Member && m_TargetID > 0) {
        if (!m_bPowerLoaded) {
            // The boxes do not show the member's privileges yet: sending them would wipe
            // whatever the member has. The window stays open for the answer.
            if (GLog) GLog->Logf(TEXT("Clan privileges not sent: the member's privileges have not arrived"));
            return 1;
        }
        BuildPowerBlock();
        // The block is sent before HideWindow runs, because Clear zeroes m_PowerBlock.
        if (GConsoleWnd) GConsoleWnd->RequestPledgePower(m_TargetID, MODE_Set, m_PowerBlock);
    }
    HideWindow();
    return 1;
    unguard;
}

INT ZCEmpowerWnd::OnCancelBtnClick() {
    HideWindow();
    return 1;
}

INT ZCEmpowerWnd::OnGroupBoxClick(INT Group) {
    const ZCCheckBox* GroupBox = m_pBoxes[Group];
    // In mode 1 the group box is disabled, so a click there changes no privilege box.
    if (!GroupBox || GroupBox->IsDisable()) return 1;
    const FEmpowerBoxRow& Row = GEmpowerBoxes[Group];
    // The group's row holds an inclusive index range: group B runs from EMPBOX_P6 to EMPBOX_P8, so
    // checking it checks P6, P7 and P8, and unchecking clears all three.
    for (INT i = Row.First; i <= Row.Last; i++)
        if (m_pBoxes[i]) m_pBoxes[i]->SetCheck(GroupBox->IsChecked());
    return 1;
}

INT ZCEmpowerWnd::OnGroupABoxClick() { return OnGroupBoxClick(EMPBOX_GroupA); }
INT ZCEmpowerWnd::OnGroupBBoxClick() { return OnGroupBoxClick(EMPBOX_GroupB); }
INT ZCEmpowerWnd::OnGroupCBoxClick() { return OnGroupBoxClick(EMPBOX_GroupC); }

void ZCEmpowerWnd::ReceivePledgePower(INT ObjectID, const BYTE (&Block)[PLEDGE_POWER_BLOCK_SIZE]) {
    guard(ZCEmpowerWnd::ReceivePledgePower);
    // An answer for another member (or for a window closed meanwhile) is not this one's.
    if (m_ViewMode == MODE_None || ObjectID != m_TargetID) return;
    for (INT i = 0; i < EMPBOX_PowerCount; i++)
        if (m_pBoxes[i]) m_pBoxes[i]->SetCheck((Block[GEmpowerBoxes[i].Byte] & GEmpowerBoxes[i].Bit) != 0);
    std::memcpy(m_PowerBlock, Block, sizeof(m_PowerBlock));
    // Only from here can Apply in mode 2 send, and only until Clear resets the flag.
    m_bPowerLoaded = 1;
    unguard;
}

INT ZCEmpowerWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCEmpowerWnd::OnPaint);
    if (!Device) return 0;
    // The clip and origin are the window's rect, so every coordinate below is relative to the
    // window's top-left corner.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture)
        Device->DrawTexture(0, EmpowerTitleH, (INT)m_Rect.Width, (INT)m_Rect.Height - EmpowerTitleH, 0, 0,
                            EmpowerBackSrcW, EmpowerBackSrcH, m_pBackTexture, 255);
    if (m_TargetName.Len()) {
        Device->DrawTextW(EmpowerNameX, EmpowerNameY, NameColor, *m_TargetName);
        if (const TCHAR* Suffix = GQ5GameData.GetSystemString(EmpowerNameSuffix)) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, *m_TargetName);
            // The suffix starts where the measured name ends: a name 60 pixels wide puts it at x
            // 83.
            Device->DrawTextW(EmpowerNameX + Size.Width, EmpowerNameY, SuffixColor, Suffix);
        }
    }
    Device->ReleaseClip();
    return 1;
    unguard;
}
