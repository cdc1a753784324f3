// The status menu and the options window (MsnStatusWnd.h).
#include "MsnStatusWnd.h"

#include "EngineGlobals.h"
#include "Msn.h"
#include "MsnSignInPanels.h"
#include "MsnUI.h"
#include "MsnWnd.h"
#include "UnConfig.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

namespace {

// The rows: their text, icon and presence word (the last two rows have none).
struct FStatusRowDef {
    // Text is a system string number that MsnUI::SystemString turns into the row's words; Icon is
    // a texture name that may be nullptr (the options row); a null Status marks a row that RunRow
    // handles by its index instead of sending a presence word.
    INT Text;
    const TCHAR* Icon;
    const TCHAR* Status;
};
// The entries must stay in EStatusRow order, because RunRow indexes this table by row and compares
// the row with STATUSROW_AppearOffline and STATUSROW_Options, and OnPaint treats the last row as
// the options row.
const FStatusRowDef GStatusRows[STATUSWND_ROW_COUNT] = {
    {MSNSTR_Online, MSN_ICON_ONLINE, TEXT("NLN")},     {MSNSTR_Busy, MSN_ICON_BUSY, TEXT("BSY")},
    {MSNSTR_BeRightBack, MSN_ICON_AWAY, TEXT("BRB")},  {MSNSTR_Away, MSN_ICON_AWAY, TEXT("IDL")},
    {MSNSTR_OnThePhone, MSN_ICON_BUSY, TEXT("PHN")},   {MSNSTR_OutToLunch, MSN_ICON_AWAY, TEXT("LUN")},
    {MSNSTR_AppearOffline, MSN_ICON_OFFLINE, nullptr}, {MSNSTR_Options, nullptr, nullptr},
};

// Pixel offsets inside the menu, measured from its top-left once OnPaint has moved the origin
// there; MenuEdge is the side of each square frame piece.
constexpr INT MenuEdge = 8, MenuTop = 4, MenuIconX = 4, MenuIcon = 13, MenuTextX = 22;
// The first highlight strip starts at x 2 and is W - 28 wide, so it ends at W - 26, where the
// 32-wide end piece begins; with W = 120 the strip runs from 2 to 94 and the end piece starts at
// 94.
constexpr INT MenuSelectX = 2, MenuSelectSpare = 28, MenuSelectEndBack = 26;
constexpr DWORD MenuGround = 0xff141820;

// The order here is both the order of the check boxes in OptionWnd and the order in which Apply
// writes the keys; each Global is read by Load and written by Apply.
const FMsnSwitch GMsnSwitches[OPTIONWND_SWITCH_COUNT] = {
    {TEXT("LoginAlarm"), &GMsnLoginAlarm, MSNSTR_LoginAlarm},
    {TEXT("MessageAlarm"), &GMsnMessageAlarm, MSNSTR_MessageAlarm},
    {TEXT("NewEMailAlarm"), &GMsnNewEMailAlarm, MSNSTR_NewEMailAlarm},
    {TEXT("SoundAlarm"), &GMsnSoundAlarm, MSNSTR_SoundAlarm},
    {TEXT("DontDisturb"), &GMsnDontDisturb, MSNSTR_DontDisturb},
    {TEXT("HideAll"), &GMsnHideAll, MSNSTR_HideAll},
};

// The switches are stacked 19 apart from y 156, so the sixth (i = 5) sits at 251 and, being 30
// tall, ends at 281, above the OK and Cancel row at 289.
constexpr INT OptionNameX = 18, OptionNameY = 52, OptionNameW = 220, OptionNameH = 16, OptionNameExtra = 264;
constexpr INT OptionGroupY = 103, OptionGroupW = 76, OptionGroupH = 23;
constexpr INT OptionGroupX[3] = {16, 91, 166};
constexpr INT OptionSwitchX = 20, OptionSwitchY = 156, OptionSwitchStep = 19, OptionSwitchW = 250, OptionSwitchH = 20;
constexpr INT OptionLastSwitchH = 30;
constexpr INT OptionOKX = 50, OptionCancelX = 130, OptionButtonY = 289;
constexpr INT OptionHeadingX = 22, OptionNameHeadingY = 31, OptionGroupHeadingY = 82, OptionSwitchHeadingY = 135;

}  // namespace

// Gives the whole table of OPTIONWND_SWITCH_COUNT entries.
const FMsnSwitch* GetMsnSwitches() { return GMsnSwitches; }

// ---- StatusWnd ---------------------------------------------------------------------------------

StatusWnd::~StatusWnd() { ConditionalDestroy(); }

INT StatusWnd::OnCreate() {
    guard(StatusWnd::OnCreate);
    ZCWnd::OnCreate();
    for (INT i = 0; i < 9; i++) {
        TCHAR Name[64];
        // The texture names are numbered from 1 while the slots start at 0, so slot i gets piece i
        // + 1; OnPaint expects them in row order, with corners at 0, 2, 6 and 8.
        appSnprintf(Name, 64, TEXT("Q5UI_VD3.Tooltip.Tooltip%d"), i + 1);
        m_pFrame[i] = LoadTexture(Name, 1);
    }
    m_pSelectTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectTexture2 = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);
    // Emptied first so that a second OnCreate rebuilds the rows instead of adding a second set.
    m_Rows.clear();
    for (const FStatusRowDef& Def : GStatusRows) m_Rows.push_back({MsnUI::SystemString(Def.Text), MsnUI::LoadNamedTexture(Def.Icon)});
    return 1;
    unguard;
}

INT StatusWnd::OnDestroy() {
    guard(StatusWnd::OnDestroy);
    // Only the rows are dropped here; the frame and highlight textures stay in their members.
    m_Rows.clear();
    return ZCWnd::OnDestroy();
    unguard;
}

void StatusWnd::KillFocus() {
    guard(StatusWnd::KillFocus);
    // Cleared so that the next opening starts with no row highlighted.
    m_HoverRow = -1;
    HideWindow();
    ZCWnd::KillFocus();
    unguard;
}

INT StatusWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(StatusWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The hover row changes only while the pointer is inside; outside, the last one is kept.
    // RowAtY is not bounded, so it is clamped: a y 140 below the top gives (140 - 2) / 17 = 8,
    // which becomes 7. A y of 0 or 1 gives -2 / 17, which truncates to 0, so the top gap counts as
    // the first row.
    if (IsInclude(X, Y)) m_HoverRow = Min(RowAtY(Y - m_Rect.Y), (INT)m_Rows.size() - 1);
    return 1;
    unguard;
}

INT StatusWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(StatusWnd::OnLButtonUp);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The release picks its row again; the row acts only when it matches the hover row, so a press
    // dragged onto another row does nothing. An unclamped row 8 never matches, because the hover
    // row is at most 7.
    const INT Row = IsInclude(X, Y) ? RowAtY(Y - m_Rect.Y) : -1;
    if (Row >= 0 && Row == m_HoverRow && m_pClient) RunRow(Row);
    // Every release closes the menu, whether or not a row acted, and whether or not it fell
    // inside.
    HideWindow();
    return 1;
    unguard;
}

void StatusWnd::RunRow(INT Row) {
    guard(StatusWnd::RunRow);
    if (Row < 0 || Row >= STATUSWND_ROW_COUNT) return;
    // Rows with a presence word send it through the client; the other rows are chosen by their
    // index.
    if (const TCHAR* Status = GStatusRows[Row].Status) {
        if (m_pClient) m_pClient->ChangeStatus(Status);
    } else if (Row == STATUSROW_AppearOffline) {
        if (m_pPanel) m_pPanel->ShowOfflineConfirmDialog();
    } else if (Row == STATUSROW_Options && m_pPanel) {
        // While the flag is set, the options row only shows the outdated message, which matches
        // the greyed text OnPaint draws for it.
        if (GetMessengerOutdatedFlag()) m_pPanel->ShowMessage(MsnUI::SystemMessage(MSNMSG_Outdated));
        else m_pPanel->ShowOptionWnd();
    }
    unguard;
}

INT StatusWnd::OnPaint(ZCGDevice* Device) {
    guard(StatusWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height, E = MenuEdge;
    // Everything below is drawn relative to the window's top-left and clipped to its rectangle;
    // both settings are undone in reverse order before returning.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // An opaque ground first: the frame's pieces let what lies beneath show through, and the
    // menu lies over the contact list.
    Device->FillRect(1, 1, W - 2, H - 2, MenuGround);
    // The nine-piece frame: corners, then the edges and the middle stretched.
    const INT Corners[4][3] = {{0, 0, 0}, {2, W - E, 0}, {6, 0, H - E}, {8, W - E, H - E}};
    for (const auto& C : Corners)
        if (m_pFrame[C[0]]) Device->DrawTexture(C[1], C[2], E, E, 0, 0, E, E, m_pFrame[C[0]], 255);
    // Each entry is {piece, x, y, width, height}: the top, left, middle, right and bottom pieces,
    // stretched to fill the space between the corners.
    const INT Sides[5][5] = {{1, E, 0, W - 2 * E, E}, {3, 0, E, E, H - 2 * E}, {4, E, E, W - 2 * E, H - 2 * E},
                             {5, W - E, E, E, H - 2 * E}, {7, E, H - E, W - 2 * E, E}};
    for (const auto& S : Sides)
        if (m_pFrame[S[0]]) Device->DrawTextureRect(S[1], S[2], S[3], S[4], m_pFrame[S[0]], 0, 255);

    const INT Last = (INT)m_Rows.size() - 1;
    for (INT i = 0; i <= Last; i++) {
        // Row i starts at 4 + 17 i, so the last row, 7, starts at 123.
        const INT B = MenuTop + STATUSWND_ROW_H * i;
        if (i == m_HoverRow) {
            // The highlight sits 2 above a row's top, but 2 below it for the last row, whose text
            // is drawn lower (at B + 4 or B + 6 instead of B + 2).
            const INT Y = i == Last ? B + 2 : B - 2;
            Device->DrawTextureTiled(MenuSelectX, Y, W - MenuSelectSpare, STATUSWND_ROW_H, 0, 0, 16, 13, m_pSelectTexture, 255);
            Device->DrawTextureTiled(W - MenuSelectEndBack, Y, 32, STATUSWND_ROW_H, 0, 0, 32, 13, m_pSelectTexture2, 255);
        }
        if (m_Rows[i].Icon) Device->DrawTexture(MenuIconX, B, MenuIcon, MenuIcon, 0, 0, MenuIcon, MenuIcon, m_Rows[i].Icon, 255);
        if (i != Last) {
            Device->DrawTextW(MenuTextX, B + 2, MSNCOLOR_Text, *m_Rows[i].Text);
        } else {
            // A line across the top of the last row sets the options row apart from the presence
            // rows.
            Device->DrawLine(MenuIconX, B, W - E, B, MSNCOLOR_Greyed);
            // While the outdated flag is set, the options text is greyed and drawn 2 higher than
            // usual.
            if (GetMessengerOutdatedFlag()) Device->DrawTextW(MenuTextX, B + 4, MSNCOLOR_Greyed, *m_Rows[i].Text);
            else Device->DrawTextW(MenuTextX, B + 6, MSNCOLOR_Text, *m_Rows[i].Text);
        }
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- OptionWnd ---------------------------------------------------------------------------------

OptionWnd::~OptionWnd() { ConditionalDestroy(); }

INT OptionWnd::OnCreate() {
    guard(OptionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msn_optionback2"), 1);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(OPTIONWND_FRAME_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, MSN_TITLEBAR_H, 0, 0, 3);
    // The frame's ID is recorded beside the pointer, as TaskWnd::BuildStrip also does.
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = OPTIONWND_FRAME_ID;
    if (m_pFrameCtrl) m_pFrameCtrl->InsertTitle(MSNSTR_Options);

    ZCEditBox* Name = new ZCEditBox(0, nullptr, 1, OptionNameExtra, 0, 0);
    Name->SetControlID(OPTIONWND_NAME_ID);
    Name->SetPosition(OptionNameX, OptionNameY, OptionNameW, OptionNameH, 0, 0, 3);
    m_pNameBox = AdoptChild(Name, ZWS_SHOW);

    // Three parallel arrays, indexed together with OptionGroupX: a button's ID, its title and its
    // x.
    const INT GroupIDs[3] = {OPTIONWND_ADDGROUP_ID, OPTIONWND_RENAMEGROUP_ID, OPTIONWND_REMOVEGROUP_ID};
    const INT GroupTitles[3] = {MSNSTR_AddGroup, MSNSTR_RenameGroup, MSNSTR_RemoveGroup};
    for (INT i = 0; i < 3; i++) {
        ZCButton* Button = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), 0);
        Button->SetControlID(GroupIDs[i]);
        Button->SetPosition(OptionGroupX[i], OptionGroupY, OptionGroupW, OptionGroupH, 0, 0, 3);
        // The title is set only when AdoptChild hands the button back; otherwise the slot stays
        // null.
        if ((m_pGroupBtns[i] = AdoptChild(Button, ZWS_SHOW))) m_pGroupBtns[i]->SetButtonName(GroupTitles[i]);
    }

    for (INT i = 0; i < OPTIONWND_SWITCH_COUNT; i++) {
        ZCCheckBox* Box = new ZCCheckBox(GMsnSwitches[i].Title, 0, 0, 0);
        // Only the last switch gets the taller height.
        const INT H = i == OPTIONWND_SWITCH_COUNT - 1 ? OptionLastSwitchH : OptionSwitchH;
        Box->SetPosition(OptionSwitchX, OptionSwitchY + OptionSwitchStep * i, OptionSwitchW, H, 0, 0, 3);
        m_pSwitches[i] = AdoptChild(Box, ZWS_SHOW);
    }

    const INT ButtonIDs[2] = {OPTIONWND_OK_ID, OPTIONWND_CANCEL_ID};
    const INT ButtonX[2] = {OptionOKX, OptionCancelX};
    const INT ButtonTitles[2] = {MSNSTR_OK, MSNSTR_Cancel};
    // Pointers to the two members, so that one loop can fill both.
    ZCButton** Slots[2] = {&m_pOKBtn, &m_pCancelBtn};
    for (INT i = 0; i < 2; i++) {
        ZCButton* Button = new ZCButton(TEXT("Q5UI_VD3.Button.Btn1_Normal"), TEXT("Q5UI_VD3.Button.Btn1_NormalOn"), 0);
        Button->SetControlID(ButtonIDs[i]);
        Button->SetPosition(ButtonX[i], OptionButtonY, OptionGroupW, OptionGroupH, 0, 0, 3);
        if ((*Slots[i] = AdoptChild(Button, ZWS_SHOW))) (*Slots[i])->SetButtonName(ButtonTitles[i]);
    }
    return 1;
    unguard;
}

INT OptionWnd::OnDestroy() {
    guard(OptionWnd::OnDestroy);
    // The pointers are nulled before the base destroys the children, so that a Load, Apply or
    // GetSwitchBox call made after destruction sees null and skips the control.
    m_pNameBox = nullptr;
    for (ZCButton*& B : m_pGroupBtns) B = nullptr;
    for (ZCCheckBox*& C : m_pSwitches) C = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT OptionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(OptionWnd::WindowProc);
    // The base sees every message first; afterwards only control notifications, whose WParam
    // carries the sender's ID, are acted on here, and any other ID returns the base result.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    // OK saves and then hides; Cancel only hides. The next ShowWindow reloads both the name and
    // the switches, so edits dropped by Cancel do not reappear.
    case OPTIONWND_OK_ID: Apply(); return 1;
    case OPTIONWND_CANCEL_ID: HideWindow(); return 1;
    // The group buttons open the panel's dialogs and leave this window open.
    case OPTIONWND_ADDGROUP_ID: if (m_pPanel) m_pPanel->ShowAddGroupDialog(); return 1;
    case OPTIONWND_RENAMEGROUP_ID: if (m_pPanel) m_pPanel->ShowRenameGroupDialog(); return 1;
    case OPTIONWND_REMOVEGROUP_ID: if (m_pPanel) m_pPanel->ShowRemoveGroupDialog(); return 1;
    default: return Result;
    }
    unguard;
}

void OptionWnd::ShowWindow() {
    guard(OptionWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Reloaded on every showing, so the window reflects the current name and globals instead of
    // what was left from the last visit.
    Load();
    unguard;
}

void OptionWnd::Load() {
    guard(OptionWnd::Load);
    if (m_pNameBox) {
        // Cleared first, so that without a client or its own info the box is left empty rather
        // than holding an old name.
        m_pNameBox->Clear();
        if (m_pClient && m_pClient->GetMyInfo()) m_pNameBox->SetString(*m_pClient->GetMyInfo()->GetDisplayName(), 0);
    }
    for (INT i = 0; i < OPTIONWND_SWITCH_COUNT; i++)
        if (m_pSwitches[i]) m_pSwitches[i]->SetCheck(*GMsnSwitches[i].Global);
    unguard;
}

void OptionWnd::Apply() {
    guard(OptionWnd::Apply);
    // An empty or missing name is not sent, so clearing the box does not clear the friendly name.
    const TCHAR* Name = m_pNameBox ? m_pNameBox->GetString() : nullptr;
    if (Name && *Name && m_pClient) m_pClient->ChangeMyName(Name);
    for (INT i = 0; i < OPTIONWND_SWITCH_COUNT; i++)
        if (m_pSwitches[i]) *GMsnSwitches[i].Global = m_pSwitches[i]->IsChecked();
    if (GConfig)
        for (const FMsnSwitch& S : GMsnSwitches) GConfig->SetInt(MSN_OPTION_SECTION, S.Key, *S.Global, MSN_OPTION_FILE);
    HideWindow();
    unguard;
}

INT OptionWnd::OnPaint(ZCGDevice* Device) {
    guard(OptionWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The background starts below the title bar, which the frame control covers.
    if (m_pBackTexture) Device->DrawTexture(0, MSN_TITLEBAR_H, W, H, 0, 0, W, H, m_pBackTexture, 255);
    Device->DrawTextW(OptionHeadingX, OptionNameHeadingY, MSNCOLOR_Text, *MsnUI::SystemString(MSNSTR_NameHeading));
    Device->DrawTextW(OptionHeadingX, OptionGroupHeadingY, MSNCOLOR_Text, *MsnUI::SystemString(MSNSTR_GroupHeading));
    Device->DrawTextW(OptionHeadingX, OptionSwitchHeadingY, MSNCOLOR_Text, *MsnUI::SystemString(MSNSTR_SwitchHeading));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
