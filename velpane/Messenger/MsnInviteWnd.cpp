// The invite window and its list (MsnInviteWnd.h).
#include "MsnInviteWnd.h"

#include "Msn.h"
#include "MsnUI.h"
#include "MsnUtil.h"
#include "SwitchboardSession.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZTextBuffer.h"

namespace {

// The list box sits at (9, 47) in the window, 322 by 177, with rows 5 apart and a 4-pixel margin
// inside it; the two buttons share one row at y 232.
constexpr INT InviteBoxX = 9, InviteBoxY = 47, InviteBoxW = 322, InviteBoxH = 177;
constexpr INT InviteBoxGap = 5, InviteBoxMargin = 4;
constexpr INT InviteButtonY = 232, InviteButtonX = 93, InviteCancelX = 173, InviteButtonW = 76, InviteButtonH = 23;
constexpr INT InviteBackY = 20, InviteBackH = 240;
constexpr INT InviteTextX = 11, InviteTextY = 28;
// Row layout.
constexpr INT InviteIcon = 15;
constexpr INT InviteNameX = 22, InviteNameW = 250, InviteNameReserve = 12;
constexpr INT InviteSelectW = 235, InviteSelectEndX = 239;
constexpr INT InviteWholeNameSpare = 22;  // a name narrower than the box less this, less 15, is kept whole
constexpr INT InviteCutNameSpare = 61;    // a longer one is cut to the box less this, then "..."

}  // namespace

// ---- InviteBox ---------------------------------------------------------------------------------

InviteBox::~InviteBox() { ConditionalDestroy(); }

INT InviteBox::OnCreate() {
    guard(InviteBox::OnCreate);
    ZCListBox::OnCreate();
    SetMargins(InviteBoxMargin, InviteBoxMargin);
    return 1;
    unguard;
}

void InviteBox::Clear() {
    ZCListBox::Clear();
    m_Accounts.clear();
}

void InviteBox::AddFriend(UTexture* Icon, const TCHAR* Name, const FString& Account, DWORD Color) {
    guard(InviteBox::AddFriend);
    if (!Name) return;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Name);
    FString Text = Name;
    // Kept whole while width + 15 stays under the box width less 22; for a 322-wide box, a name up
    // to 284 pixels wide is kept, and a longer one is cut to what fits in 261 pixels before "..."
    // is added.
    if (Size.Width + 15 >= (INT)m_Rect.Width - InviteWholeNameSpare) {
        const TCHAR* First = ZCGDevice::GetFirstLineString(Name, (INT)m_Rect.Width - InviteCutNameSpare, 0);
        // When GetFirstLineString gives null, the row shows just "...".
        Text = FString(First ? First : TEXT("")) + TEXT("...");
    }
    // The row is built with NewRow but only joins the list at AppendRow below, after the account
    // vector has been brought to the same length.
    ZCLBData* Row = NewRow(*Text, Color, 0, -1);
    Row->Extra = Icon;
    // At the limit the list drops its oldest row: the accounts follow.
    if (m_nRowCount >= (m_nMaxRow > 0 ? m_nMaxRow : 1) && !m_Accounts.empty()) m_Accounts.erase(m_Accounts.begin());
    // Pushed before AppendRow, so once the row is in, m_Accounts[i] and row i name the same
    // contact.
    m_Accounts.push_back(Account);
    AppendRow(Row, 1);
    unguard;
}

FString InviteBox::GetRowAccount(INT Index) const {
    // Both sizes are checked, so an index past either the rows or the accounts yields an empty
    // account, which InviteSelected takes as nothing to invite.
    return Index >= 0 && Index < (INT)m_Accounts.size() && Index < m_Rows.Num() ? m_Accounts[Index] : FString();
}

UTexture* InviteBox::GetRowIcon(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    // Extra holds the icon AddFriend stored with the row.
    return Row ? (UTexture*)Row->Extra : nullptr;
}

INT InviteBox::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(InviteBox::OnLButtonDblClick);
    // The parent (InviteWnd) handles the double click by inviting the selected row.
    SendMessageToParent(WM_LBUTTONDBLCLK, WParam, LParam);
    return 1;
    unguard;
}

INT InviteBox::OnPaint(ZCGDevice* Device) {
    guard(InviteBox::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT Pitch = GetRowPitch();
    // K counts visible rows from the top; VisibleRow gives the list index shown there, negative
    // once the visible rows run out. Each row sits one pitch below the last, below the top margin.
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        const INT Y = K * Pitch + m_nTopMargin;
        if (Index == m_nSelected) {
            // The highlight is two tiled strips: a 235-wide body from a 16 by 13 source and a
            // 32-wide end piece starting at x 239.
            Device->DrawTextureTiled(m_nXMargin, Y, InviteSelectW, InviteIcon, 0, 0, 16, 13, m_pSelectTexture, 255);
            Device->DrawTextureTiled(InviteSelectEndX, Y, 32, InviteIcon, 0, 0, 32, 13, m_pSelectTexture2, 255);
        }
        if (UTexture* Icon = GetRowIcon(Index))
            Device->DrawTexture(m_nXMargin, Y, InviteIcon, InviteIcon, 0, 0, InviteIcon, InviteIcon, Icon, 255);
        FString Shown;
        // The text is fitted again at draw time to 250 pixels with 12 held back, whatever
        // AddFriend already cut.
        Util::FitTextToWidth(FString(GetRowText(Index)), Shown, InviteNameW, InviteNameReserve);
        Device->DrawTextW(InviteNameX, Y, GetRowColor(Index), *Shown);
    }
    // Clip and origin are reset so whatever paints next starts from the device's own origin.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- InviteWnd ---------------------------------------------------------------------------------

InviteWnd::~InviteWnd() { ConditionalDestroy(); }

INT InviteWnd::OnCreate() {
    guard(InviteWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msn_optionback"), 1);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(INVITEWND_FRAME_ID);
    Frame->SetPosition(0, 0, INVITEWND_W, MSN_TITLEBAR_H, 0, 0, 3);
    // AdoptChild's result is stored and used only when non-null; a failed adoption leaves the
    // member null, which later calls check.
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = INVITEWND_FRAME_ID;
    if (m_pFrameCtrl) m_pFrameCtrl->InsertTitle(MSNSTR_Invite);

    InviteBox* Box = new InviteBox(INVITEBOX_MAXROW, INVITEBOX_SHOWROW);
    Box->SetPosition(InviteBoxX, InviteBoxY, InviteBoxW, InviteBoxH, 0, 0, 3);
    if ((m_pInviteBox = AdoptChild(Box, ZWS_SHOW))) m_pInviteBox->SetRowSpacing(InviteBoxGap);

    // Both buttons share one look; each entry gives the control id, x, title and the member that
    // receives the button.
    struct FButtonRow {
        INT ID, X, Title;
        ZCButton** Slot;
    } const Buttons[] = {
        {INVITEWND_INVITE_ID, InviteButtonX, MSNSTR_OK, &m_pInviteBtn},
        {INVITEWND_CANCEL_ID, InviteCancelX, MSNSTR_Cancel, &m_pCancelBtn},
    };
    for (const FButtonRow& B : Buttons) {
        ZCButton* Button = new ZCButton(TEXT("Q5UI_VD3.Button.Btn1_Normal"), TEXT("Q5UI_VD3.Button.Btn1_NormalOn"), 0);
        Button->SetControlID(B.ID);
        Button->SetPosition(B.X, InviteButtonY, InviteButtonW, InviteButtonH, 0, 0, 3);
        if ((*B.Slot = AdoptChild(Button, ZWS_SHOW))) (*B.Slot)->SetButtonName(B.Title);
    }
    return 1;
    unguard;
}

INT InviteWnd::OnDestroy() {
    guard(InviteWnd::OnDestroy);
    // Nulled before the base destroys the children, so a later FillFriendList, InviteSelected or
    // Clear finds no box or session and does nothing.
    m_pInviteBox = nullptr;
    m_pInviteBtn = m_pCancelBtn = nullptr;
    m_pSession = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT InviteWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(InviteWnd::WindowProc);
    // The base handles every message first; only control notifications are then routed by the
    // control id in WParam.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case INVITEWND_INVITE_ID: InviteSelected(); return 1;
    case INVITEWND_CANCEL_ID: HideWindow(); return 1;
    default: return Result;
    }
    unguard;
}

INT InviteWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    (void)LParam;
    // A double click passed up from the box acts as the OK button does.
    InviteSelected();
    return 1;
}

void InviteWnd::Clear() {
    if (m_pInviteBox) m_pInviteBox->Clear();
}

INT InviteWnd::OnPaint(ZCGDevice* Device) {
    guard(InviteWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, InviteBackY, INVITEWND_W, InviteBackH, 0, 0, INVITEWND_W, InviteBackH, m_pBackTexture, 255);
    Device->DrawTextW(InviteTextX, InviteTextY, MSNCOLOR_Text, *MsnUI::SystemMessage(MSNMSG_InviteText));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void InviteWnd::FillFriendList() {
    guard(InviteWnd::FillFriendList);
    if (!m_pInviteBox) return;
    // The box is emptied even when there is no client or session, so no rows from an earlier fill
    // remain.
    m_pInviteBox->Clear();
    if (!m_pClient || !m_pSession) return;
    FriendList* Forward = m_pClient->GetFriendLists()->GetFL();
    // GetFriend keeps a cursor, so walking indices upward costs a step per contact.
    for (INT i = 0; i < Forward->Num(); i++) {
        MsnFriend* Contact = Forward->GetFriend(i);
        // Contacts already in the conversation are left out.
        if (!Contact || m_pSession->HasParticipant(Contact->Account)) continue;
        const TCHAR* IconName = MsnUI::StatusIconName(Contact->Status, MSNICONS_Invite);
        // A status with no invite icon yields null and the contact gets no row.
        if (!IconName) continue;
        m_pInviteBox->AddFriend(LoadTexture(IconName, 1), *Contact->GetDisplayName(), Contact->Account, MSNCOLOR_Text);
    }
    unguard;
}

void InviteWnd::InviteSelected() {
    guard(InviteWnd::InviteSelected);
    if (m_pInviteBox && m_pSession) {
        // The selected row's account is read at this moment; an index with no row gives an empty
        // account and nothing is invited.
        const FString Account = m_pInviteBox->GetRowAccount(m_pInviteBox->GetSelectedRow());
        if (!Account.IsEmpty()) m_pSession->Invite(Account);
    }
    // The window hides in every case, invitation or not.
    HideWindow();
    unguard;
}
