// The messenger panel's dialogs (MsnDialogs.h).
#include "MsnDialogs.h"

#include "Msn.h"
#include "MsnTree.h"
#include "MsnUI.h"
#include "MsnWnd.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZGDevice.h"

namespace {

// The background shared by every row except the remove-contact and added-by dialogs.
#define MSNDLG_SYSTEM_BACK TEXT("Q5UI_VD3.dialog.system_back")

// Indexed by EMsnDialogLayout, so the rows must stay in the enum's order. The two rows whose text
// is 0 take their first text from GetShownText instead. The Message row has Cancel id 0, so it
// gets a single OK, centred as (256 - 76) / 2 = 90. TextSpare sets the wrap width: the rename row
// wraps at 256 - 12 = 244 and the added-by row at 420 - 46 = 374.
const FMsnDialogLayout GMsnDialogLayouts[MSNDLG_Count] = {
    // W, H, background, text (x, y, spare), second text (x, y), OK (x, y), Cancel (x, y).
    {256, 108, MSNDLG_SYSTEM_BACK, MSNMSG_AddContact, 11, 16, 22, 0, 0, 0, ADDFRIEND_OK_ID, 51, 75, ADDFRIEND_CANCEL_ID, 131, 75},
    {312, 145, TEXT("Q5UI_VD3.Msn.msn_optionback4"), MSNMSG_RemoveContact, 11, 16, 22, MSNMSG_RemoveNote, 11, 87,
     REMOVEFRIEND_OK_ID, 51, 112, REMOVEFRIEND_CANCEL_ID, 131, 112},
    // The added-by text comes from the queue (at 46, 16).
    {420, 168, TEXT("Q5UI_VD3.Msn.msn_optionback3"), 0, 46, 16, 46, MSNMSG_AddedByNote, 13, 90, ADDEDCONFIRM_OK_ID,
     132, 136, ADDEDCONFIRM_CANCEL_ID, 212, 136},
    {256, 108, MSNDLG_SYSTEM_BACK, MSNMSG_MoveToGroup, 11, 16, 22, 0, 0, 0, MOVEGROUP_OK_ID, 51, 75, MOVEGROUP_CANCEL_ID, 131, 75},
    {256, 108, MSNDLG_SYSTEM_BACK, MSNMSG_NewGroup, 11, 16, 22, 0, 0, 0, ADDGROUP_OK_ID, 51, 75, ADDGROUP_CANCEL_ID, 131, 75},
    {256, 108, MSNDLG_SYSTEM_BACK, MSNMSG_RenameGroupText, 11, 16, 12, 0, 0, 0, RENAMEGROUP_OK_ID, 51, 75,
     RENAMEGROUP_CANCEL_ID, 131, 75},
    {256, 108, MSNDLG_SYSTEM_BACK, MSNMSG_RemoveGroupText, 11, 16, 22, 0, 0, 0, REMOVEGROUP_OK_ID, 51, 75,
     REMOVEGROUP_CANCEL_ID, 131, 75},
    {256, 108, MSNDLG_SYSTEM_BACK, MSNMSG_OfflineConfirm, 11, 16, 22, 0, 0, 0, OFFLINE_OK_ID, 51, 75, OFFLINE_CANCEL_ID, 131, 75},
    {256, 108, MSNDLG_SYSTEM_BACK, 0, 11, 16, 22, 0, 0, 0, MESSAGE_OK_ID, 90, 75, 0, 0, 0},
};

// Button size, and the single input row at y 48 that the edit and combo dialogs share. One
// full-width field spans x 50 to 206. The rename dialog splits the row into a combo at 50 to 128
// and an edit box at 135 to 213.
constexpr INT DlgButtonW = 76, DlgButtonH = 23;
constexpr INT DlgFieldX = 50, DlgFieldY = 48, DlgFieldW = 156, DlgFieldH = 17;
constexpr INT DlgEditExtra = 150;
constexpr INT RenameComboW = 78, RenameEditX = 135, RenameEditW = 78;
constexpr INT RemoveCheckX = 13, RemoveCheckY = 63, CheckW = 300, CheckH = 12;
constexpr INT AddedAllowX = 44, AddedAllowY = 50, AddedBlockY = 69, AddedAddX = 13, AddedAddY = 112, AddedAddW = 200;
// Comboes get ZWS_CLICKALL on top of ZWS_SHOW, which the edit boxes and check boxes do not.
constexpr DWORD DlgComboStyle = ZWS_CLICKALL | ZWS_SHOW;

// Callers keep whatever AdoptChild returns and test it for null before use.
ZCEditBox* MakeDialogEdit(ZCDialogBox* Dialog, INT ID, INT X, INT W) {
    ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, DlgEditExtra, 0, 0);
    Edit->SetControlID(ID);
    Edit->SetPosition(X, DlgFieldY, W, DlgFieldH, 0, 0, 3);
    return Dialog->AdoptChild(Edit, ZWS_SHOW);
}

ZCComboBox* MakeDialogCombo(ZCDialogBox* Dialog, INT W) {
    ZCComboBox* Combo = new ZCComboBox();
    Combo->SetPosition(DlgFieldX, DlgFieldY, W, DlgFieldH, 0, 0, 3);
    return Dialog->AdoptChild(Combo, DlgComboStyle);
}

ZCCheckBox* MakeDialogCheck(ZCDialogBox* Dialog, INT ID, INT Title, INT X, INT Y, INT W) {
    ZCCheckBox* Box = new ZCCheckBox(Title, 0, 0, 0);
    Box->SetControlID(ID);
    Box->SetPosition(X, Y, W, CheckH, 0, 0, 3);
    return Dialog->AdoptChild(Box, ZWS_SHOW);
}

// The typed text of a box ("" when empty).
FString EditText(ZCEditBox* Edit) {
    // A missing box and a box with no string both give "", so every OnOK treats them as empty
    // input.
    const TCHAR* Text = Edit ? Edit->GetString() : nullptr;
    return Text ? FString(Text) : FString();
}

}  // namespace

const FMsnDialogLayout& GetMsnDialogLayout(INT Which) {
    // An index outside the table falls back to the Message row: -1 and MSNDLG_Count both give row
    // 8. Callers always get a row.
    return GMsnDialogLayouts[Which >= 0 && Which < MSNDLG_Count ? Which : MSNDLG_Message];
}

// ---- The common parts ---------------------------------------------------------------------------

void FMsnDialogParts::Build(ZCDialogBox* Dialog, const FMsnDialogLayout* InLayout) {
    // The pointer is to the static table, so it outlives the dialog. Paint tests it for null,
    // which covers a dialog painted before OnCreate.
    Layout = InLayout;
    // May be null. Paint then skips the background and still draws the text.
    Back = ZCObject::LoadTexture(Layout->Background, 1);
    auto MakeButton = [&](INT ID, INT X, INT Y, INT Title) -> ZCButton* {
        ZCButton* Button = new ZCButton(MSN_BUTTON_NORMAL, MSN_BUTTON_PUSHED, 0);
        Button->SetControlID(ID);
        Button->SetPosition(X, Y, DlgButtonW, DlgButtonH, 0, 0, 3);
        ZCButton* Made = Dialog->AdoptChild(Button, ZWS_SHOW);
        // The title is set only when the dialog adopted the button.
        if (Made) Made->SetButtonName(Title);
        return Made;
    };
    OK = MakeButton(Layout->OKID, Layout->OKX, Layout->OKY, MSNSTR_OK);
    // Only the Message layout has Cancel id 0. Its Cancel pointer stays null.
    if (Layout->CancelID) Cancel = MakeButton(Layout->CancelID, Layout->CancelX, Layout->CancelY, MSNSTR_Cancel);
}

void FMsnDialogParts::Paint(ZCDialogBox* Dialog, ZCGDevice* Device, const FString* TextOverride) {
    if (!Device || !Layout) return;
    const ZCRect R = Dialog->GetWindowRect();
    const INT W = (INT)R.Width;
    // Layout coordinates are relative to the dialog, so the origin moves to its top-left corner
    // and drawing is clipped to its rectangle. Both are undone at the end so later drawing on the
    // device is not offset.
    Device->SetOrigin(R.X, R.Y);
    Device->SetClip(R.X, R.Y, R.Width, R.Height);
    if (Back) Device->DrawTextureRect(0, 0, W, (INT)R.Height, Back, 0, 255);
    // An override wins even when it is empty. For example, the added-by dialog with an empty queue
    // draws no first text.
    const FString Text = TextOverride ? *TextOverride : Layout->Text ? MsnUI::SystemMessage(Layout->Text) : FString();
    if (!Text.IsEmpty()) Device->DrawTextW(Layout->TextX, Layout->TextY, MSNCOLOR_Text, *Text, W - Layout->TextSpare, 1);
    if (Layout->Text2)
        Device->DrawTextW(Layout->Text2X, Layout->Text2Y, MSNCOLOR_Text, *MsnUI::SystemMessage(Layout->Text2), W - 22, 1);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
}

void FillGroupCombo(ZCComboBox* Combo, Msn* Client) {
    if (!Combo) return;
    // Cleared first, because every ShowWindow refills the combo and the entries would otherwise
    // pile up.
    Combo->Clear();
    MsnGroupList* Groups = Client ? Client->GetFriendLists()->GetGroupList() : nullptr;
    for (INT i = 0; Groups && i < Groups->Num(); i++)
        if (MsnGroup* G = Groups->GetGroup(i)) Combo->AddString(*G->GetDisplayName(), G->GetId());
}

// ---- MsnDialogBox -------------------------------------------------------------------------------

MsnDialogBox::~MsnDialogBox() { ConditionalDestroy(); }

INT MsnDialogBox::OnCreate() {
    guard(MsnDialogBox::OnCreate);
    // The base dialog is created first, then the layout's buttons. Subclasses call this before
    // adding their own controls, so those controls come after OK and Cancel.
    ZCDialogBox::OnCreate();
    m_Parts.Build(this, &GetMsnDialogLayout(m_Layout));
    return 1;
    unguard;
}

INT MsnDialogBox::OnDestroy() {
    // The button pointers are dropped before the base destroys the children they point to.
    m_Parts.Forget();
    return ZCDialogBox::OnDestroy();
}

INT MsnDialogBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(MsnDialogBox::WindowProc);
    // The base handles every message first. A control notice that OnControlNotice takes returns 1;
    // anything else returns the base's result.
    const INT Result = ZCDialogBox::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && OnControlNotice((INT)WParam)) return 1;
    return Result;
    unguard;
}

UBOOL MsnDialogBox::OnControlNotice(INT ID) {
    const FMsnDialogLayout& Layout = GetMsnDialogLayout(m_Layout);
    if (ID == Layout.OKID) {
        OnOK();
        return 1;
    }
    // The id test skips Cancel id 0, so an id of 0 never counts as Cancel on the Message dialog.
    if (Layout.CancelID && ID == Layout.CancelID) {
        OnCancel();
        return 1;
    }
    return 0;
}

INT MsnDialogBox::OnPaint(ZCGDevice* Device) {
    guard(MsnDialogBox::OnPaint);
    // Subclasses replace the layout's text by overriding GetShownText.
    m_Parts.Paint(this, Device, GetShownText());
    return 1;
    unguard;
}

// ---- AddFriendDialog ----------------------------------------------------------------------------

AddFriendDialog::~AddFriendDialog() { ConditionalDestroy(); }

INT AddFriendDialog::OnCreate() {
    guard(AddFriendDialog::OnCreate);
    MsnDialogBox::OnCreate();
    m_pEditBox = MakeDialogEdit(this, ADDFRIEND_EDIT_ID, DlgFieldX, DlgFieldW);
    return 1;
    unguard;
}

INT AddFriendDialog::OnDestroy() {
    m_pEditBox = nullptr;
    return MsnDialogBox::OnDestroy();
}

void AddFriendDialog::ShowWindow() {
    // MsnDialogBox has no ShowWindow of its own, so this calls the engine's directly.
    ZCDialogBox::ShowWindow();
    // Each showing starts with an empty account field.
    if (m_pEditBox) m_pEditBox->Clear();
}

void AddFriendDialog::OnOK() {
    guard(AddFriendDialog::OnOK);
    const FString Account = EditText(m_pEditBox);
    // Empty input makes no request but still closes the dialog.
    if (!Account.IsEmpty() && m_pClient) m_pClient->AddFriend(Account, 1);
    HideWindow();
    unguard;
}

// ---- RemoveFriendDialog -------------------------------------------------------------------------

RemoveFriendDialog::~RemoveFriendDialog() { ConditionalDestroy(); }

INT RemoveFriendDialog::OnCreate() {
    guard(RemoveFriendDialog::OnCreate);
    MsnDialogBox::OnCreate();
    if ((m_pBlockBox = MakeDialogCheck(this, 0, MSNMSG_RemoveAndBlock, RemoveCheckX, RemoveCheckY, CheckW)))
        m_pBlockBox->m_TitleSource = CBTS_SystemMsg;
    return 1;
    unguard;
}

INT RemoveFriendDialog::OnDestroy() {
    m_pBlockBox = nullptr;
    return MsnDialogBox::OnDestroy();
}

void RemoveFriendDialog::ShowWindow() {
    ZCDialogBox::ShowWindow();
    // Each showing starts with "block" unchecked.
    if (m_pBlockBox) m_pBlockBox->SetCheck(0);
}

void RemoveFriendDialog::OnOK() {
    guard(RemoveFriendDialog::OnOK);
    ZCTVItem* Item = m_pPanel ? m_pPanel->GetSelectedItem() : nullptr;
    // An item with an empty Text3 is a group item. With nothing selected, the dialog closes
    // without a request.
    if (Item && !Item->Text3[0]) {
        // A group, not a contact: the player is told, and the dialog stays.
        m_pPanel->ShowMessage(MsnUI::SystemMessage(MSNMSG_ChooseContact), this);
        return;
    }
    // The block flag is the check box's state; with no box it is 0.
    if (Item && m_pClient) m_pClient->RemoveFriend(FString(Item->Text3), m_pBlockBox ? m_pBlockBox->IsChecked() : 0);
    HideWindow();
    unguard;
}

// ---- AddedConfirmDialog -------------------------------------------------------------------------

AddedConfirmDialog::~AddedConfirmDialog() { ConditionalDestroy(); }

INT AddedConfirmDialog::OnCreate() {
    guard(AddedConfirmDialog::OnCreate);
    MsnDialogBox::OnCreate();
    m_pAllowBox = MakeDialogCheck(this, ADDEDCONFIRM_ALLOW_ID, MSNSTR_AllowContact, AddedAllowX, AddedAllowY, CheckW);
    m_pBlockBox = MakeDialogCheck(this, ADDEDCONFIRM_BLOCK_ID, MSNSTR_BlockContact, AddedAllowX, AddedBlockY, CheckW);
    m_pAddBox = MakeDialogCheck(this, ADDEDCONFIRM_ADD_ID, MSNSTR_AddContactToo, AddedAddX, AddedAddY, AddedAddW);
    // Allow and block get radio button textures, so they look like the pair that OnCheck makes
    // them act as.
    for (ZCCheckBox* Radio : {m_pAllowBox, m_pBlockBox})
        if (Radio) Radio->SetTexture(TEXT("Q5UI_VD3.RadioCtrl.radiobutton2"), TEXT("Q5UI_VD3.RadioCtrl.radiobutton1"), nullptr, nullptr);
    return 1;
    unguard;
}

INT AddedConfirmDialog::OnDestroy() {
    m_pAllowBox = m_pBlockBox = m_pAddBox = nullptr;
    // The queue is emptied here as well as on hide, so nothing waits in a destroyed dialog.
    EmptyQueue();
    return MsnDialogBox::OnDestroy();
}

ZCCheckBox* AddedConfirmDialog::GetCheck(INT ID) const {
    return ID == ADDEDCONFIRM_ALLOW_ID ? m_pAllowBox : ID == ADDEDCONFIRM_BLOCK_ID ? m_pBlockBox : ID == ADDEDCONFIRM_ADD_ID ? m_pAddBox : nullptr;
}

void AddedConfirmDialog::ShowWindow() {
    ZCDialogBox::ShowWindow();
    // Reset through OnCheck to allow on, block off, add on.
    OnCheck(ADDEDCONFIRM_ALLOW_ID);
}

void AddedConfirmDialog::HideWindow() {
    ZCDialogBox::HideWindow();
    // Closing drops everyone still waiting. OnOK and OnCancel only hide once the queue is empty,
    // so this matters when the dialog is closed some other way.
    EmptyQueue();
}

void AddedConfirmDialog::AddFriend(const MsnFriend& Contact) {
    // An account already waiting is ignored. m_Queue and m_Queued change together, so this set
    // lookup tells whether the account is in the queue.
    if (m_Queued.count(Contact.Account)) return;
    // With 1000 waiting, the 1001st is logged and refused and the 1002nd is refused silently.
    // After one is answered there are 999, so the next is accepted again, and a later refusal logs
    // once more.
    if ((INT)m_Queue.size() >= MaxQueued) {
        if (!m_bToldFull)
            GLog->Logf(TEXT("Messenger: %d users who added the player wait for an answer, the most: further ones are refused"),
                       (INT)m_Queue.size());
        m_bToldFull = 1;
        return;
    }
    m_Queue.push_back(Contact);
    m_Queued.insert(Contact.Account);
}

void AddedConfirmDialog::PopFirst() {
    if (m_Queue.empty()) return;
    m_Queued.erase(m_Queue.front().Account);
    m_Queue.pop_front();
    // The queue now has room, so a later refusal logs again.
    m_bToldFull = 0;
}

void AddedConfirmDialog::EmptyQueue() {
    m_Queue.clear();
    m_Queued.clear();
    m_bToldFull = 0;
}

void AddedConfirmDialog::OnCheck(INT ID) {
    // Any id other than block counts as allow. Clicking "add too" gives allow and add. Clicking
    // block turns both allow and add off. Clicking allow while it is on leaves it on, as a radio
    // button does.
    const UBOOL bAllow = ID != ADDEDCONFIRM_BLOCK_ID;
    if (m_pAllowBox) m_pAllowBox->SetCheck(bAllow);
    if (m_pBlockBox) m_pBlockBox->SetCheck(!bAllow);
    if (m_pAddBox) m_pAddBox->SetCheck(bAllow);
}

void AddedConfirmDialog::OnOK() {
    guard(AddedConfirmDialog::OnOK);
    if (!m_Queue.empty()) {
        // Only the allow box decides the flag sent. With an empty queue, OK makes no request and
        // just hides.
        if (m_pClient) m_pClient->AddFriend(m_Queue.front().Account, m_pAllowBox && m_pAllowBox->IsChecked() ? 1 : 0);
        PopFirst();
    }
    if (m_Queue.empty()) HideWindow();
    unguard;
}

void AddedConfirmDialog::OnCancel() {
    // Cancel passes over the first waiting user without a request, and shows the next one if there
    // is one.
    PopFirst();
    if (m_Queue.empty()) HideWindow();
}

UBOOL AddedConfirmDialog::OnControlNotice(INT ID) {
    // The check boxes come first because their ids are neither OK nor Cancel, and the base would
    // refuse them.
    if (ID == ADDEDCONFIRM_ALLOW_ID || ID == ADDEDCONFIRM_BLOCK_ID || ID == ADDEDCONFIRM_ADD_ID) {
        OnCheck(ID);
        return 1;
    }
    return MsnDialogBox::OnControlNotice(ID);
}

const FString* AddedConfirmDialog::GetShownText() {
    // Rebuilt on each paint from the current first of the queue. It is kept in a member so the
    // returned pointer stays valid after return; with an empty queue it is "".
    m_ShownText.Empty();
    if (!m_Queue.empty()) {
        // The queued record itself: its display name is decoded once, not each paint.
        MsnFriend& First = m_Queue.front();
        m_ShownText = MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_AddedBy), First.GetDisplayName(), 0);
        // The "$s2" mark in the message becomes the account, after WithName has put in the display
        // name.
        m_ShownText = m_ShownText.Substitute(TEXT("$s2"), First.Account);
    }
    return &m_ShownText;
}

// ---- MoveGroupDialog ----------------------------------------------------------------------------

MoveGroupDialog::~MoveGroupDialog() { ConditionalDestroy(); }

INT MoveGroupDialog::OnCreate() {
    guard(MoveGroupDialog::OnCreate);
    MsnDialogBox::OnCreate();
    m_pCombo = MakeDialogCombo(this, DlgFieldW);
    return 1;
    unguard;
}

INT MoveGroupDialog::OnDestroy() {
    m_pCombo = nullptr;
    return MsnDialogBox::OnDestroy();
}

void MoveGroupDialog::ShowWindow() {
    ZCDialogBox::ShowWindow();
    // Refilled on each showing, so groups added or removed since the last one appear as they now
    // are.
    FillGroupCombo(m_pCombo, m_pClient);
}

void MoveGroupDialog::OnOK() {
    guard(MoveGroupDialog::OnOK);
    // GetSelectedNum below 0 means nothing is chosen. The dialog then closes without a request.
    if (m_pCombo && m_pCombo->GetSelectedNum() >= 0 && m_pClient) {
        const INT Target = m_pCombo->GetReserved(m_pCombo->GetSelectedNum());
        // The source group is the group id of the contact last passed to SetFriend.
        if (Target >= 0) m_pClient->MoveFriendGroup(m_Friend, m_Friend.GroupId, Target);
    }
    HideWindow();
    unguard;
}

// ---- AddGroupDialog -----------------------------------------------------------------------------

AddGroupDialog::~AddGroupDialog() { ConditionalDestroy(); }

INT AddGroupDialog::OnCreate() {
    guard(AddGroupDialog::OnCreate);
    MsnDialogBox::OnCreate();
    m_pEditBox = MakeDialogEdit(this, ADDGROUP_EDIT_ID, DlgFieldX, DlgFieldW);
    return 1;
    unguard;
}

INT AddGroupDialog::OnDestroy() {
    m_pEditBox = nullptr;
    return MsnDialogBox::OnDestroy();
}

void AddGroupDialog::ShowWindow() {
    ZCDialogBox::ShowWindow();
    if (m_pEditBox) m_pEditBox->Clear();
}

void AddGroupDialog::OnOK() {
    guard(AddGroupDialog::OnOK);
    const FString Name = EditText(m_pEditBox);
    // An empty name makes no request but still closes the dialog.
    if (!Name.IsEmpty() && m_pClient) m_pClient->AddGroup(Name);
    HideWindow();
    unguard;
}

// ---- RenameGroupDialog --------------------------------------------------------------------------

RenameGroupDialog::~RenameGroupDialog() { ConditionalDestroy(); }

INT RenameGroupDialog::OnCreate() {
    guard(RenameGroupDialog::OnCreate);
    MsnDialogBox::OnCreate();
    m_pCombo = MakeDialogCombo(this, RenameComboW);
    m_pEditBox = MakeDialogEdit(this, RENAMEGROUP_EDIT_ID, RenameEditX, RenameEditW);
    return 1;
    unguard;
}

INT RenameGroupDialog::OnDestroy() {
    m_pCombo = nullptr;
    m_pEditBox = nullptr;
    return MsnDialogBox::OnDestroy();
}

void RenameGroupDialog::ShowWindow() {
    ZCDialogBox::ShowWindow();
    // Each showing starts with an empty new-name field.
    if (m_pEditBox) m_pEditBox->Clear();
    FillGroupCombo(m_pCombo, m_pClient);
}

void RenameGroupDialog::OnOK() {
    guard(RenameGroupDialog::OnOK);
    const FString Name = EditText(m_pEditBox);
    // A request needs both a chosen group and a non-empty name. Otherwise the dialog just closes.
    if (m_pCombo && m_pCombo->GetSelectedNum() >= 0 && !Name.IsEmpty() && m_pClient) {
        const INT Group = m_pCombo->GetReserved(m_pCombo->GetSelectedNum());
        if (Group >= 0) m_pClient->RenameGroup(Group, Name);
    }
    HideWindow();
    unguard;
}

// ---- RemoveGroupDialog --------------------------------------------------------------------------

RemoveGroupDialog::~RemoveGroupDialog() { ConditionalDestroy(); }

INT RemoveGroupDialog::OnCreate() {
    guard(RemoveGroupDialog::OnCreate);
    MsnDialogBox::OnCreate();
    m_pCombo = MakeDialogCombo(this, DlgFieldW);
    return 1;
    unguard;
}

INT RemoveGroupDialog::OnDestroy() {
    m_pCombo = nullptr;
    return MsnDialogBox::OnDestroy();
}

void RemoveGroupDialog::ShowWindow() {
    ZCDialogBox::ShowWindow();
    FillGroupCombo(m_pCombo, m_pClient);
}

void RemoveGroupDialog::OnOK() {
    guard(RemoveGroupDialog::OnOK);
    if (m_pCombo && m_pCombo->GetSelectedNum() >= 0) {
        const INT Group = m_pCombo->GetReserved(m_pCombo->GetSelectedNum());
        // A group the tree does not show holds no contact the player can see: it may go.
        MsnTreeCtrl* Tree = m_pPanel ? m_pPanel->GetTreeCtrl() : nullptr;
        ZCTVItem* Item = Tree ? Tree->FindGroupItem(Group) : nullptr;
        // Without a panel or tree this test is skipped and the removal is asked for.
        if (Item && Item->GetChildCount() > 0) {
            m_pPanel->ShowMessage(MsnUI::SystemMessage(MSNMSG_GroupNotEmpty), this);
            return;
        }
        // The group id is checked only here, after the tree test.
        if (Group >= 0 && m_pClient) m_pClient->RemoveGroup(Group);
    }
    HideWindow();
    unguard;
}

// ---- OfflineConfirmDialog -----------------------------------------------------------------------

OfflineConfirmDialog::~OfflineConfirmDialog() { ConditionalDestroy(); }

void OfflineConfirmDialog::OnOK() {
    guard(OfflineConfirmDialog::OnOK);
    // Without a panel, OK only hides the dialog.
    if (m_pPanel) m_pPanel->AppearOffline();
    HideWindow();
    unguard;
}

// ---- MessageDialog ------------------------------------------------------------------------------

MessageDialog::~MessageDialog() { ConditionalDestroy(); }
