// The messenger panel's nine dialogs (MsnWnd.h shows them, one at a time, without the modal
// stack): add a contact, remove one, answer a user who added the player, move a contact to
// another group, add, rename and remove a group, confirm appearing offline, and a plain
// message. Each OK asks the client (Msn) for its request and closes the dialog; Cancel closes
// it. Empty input closes without a request; only removing a contact without one chosen and
// removing a group that still holds contacts tell the player so (the dialog stays open).
//
// Every dialog has its size, background, text and buttons from one table (MsnDialogs.cpp).
//
// Slots (each dialog, after its destructor): 25 WindowProc, 37 OnCreate, 89 OnPaint, and where
// a dialog has state or controls to reset: 38 OnDestroy, 72 ShowWindow, 73 HideWindow.
#pragma once

#include <vector>

#include "MsnFriend.h"
#include "ZDialogBox.h"

class Msn;
class MsnWnd;
class ZCButton;
class ZCCheckBox;
class ZCComboBox;
class ZCEditBox;
class UTexture;

enum {
    ADDFRIEND_EDIT_ID = 2592, ADDFRIEND_OK_ID = 2593, ADDFRIEND_CANCEL_ID = 2594,
    MOVEGROUP_OK_ID = 2595, MOVEGROUP_CANCEL_ID = 2596,
    ADDGROUP_EDIT_ID = 2597, ADDGROUP_OK_ID = 2598, ADDGROUP_CANCEL_ID = 2599,
    RENAMEGROUP_EDIT_ID = 2600, RENAMEGROUP_OK_ID = 2601, RENAMEGROUP_CANCEL_ID = 2602,
    REMOVEGROUP_OK_ID = 2603, REMOVEGROUP_CANCEL_ID = 2604,
    OFFLINE_OK_ID = 2605, OFFLINE_CANCEL_ID = 2606,
    MESSAGE_OK_ID = 2607,
    ADDEDCONFIRM_ALLOW_ID = 2608, ADDEDCONFIRM_BLOCK_ID = 2609, ADDEDCONFIRM_ADD_ID = 2610,
    ADDEDCONFIRM_OK_ID = 2590, ADDEDCONFIRM_CANCEL_ID = 2591,
    REMOVEFRIEND_OK_ID = 2611, REMOVEFRIEND_CANCEL_ID = 2612,
};

// One dialog's layout: size, background, text (a second text for the remove dialog), and
// its OK and Cancel buttons (Cancel id 0: none).
struct FMsnDialogLayout {
    INT Width, Height;
    const TCHAR* Background;
    INT Text;                    // system message
    INT TextX, TextY, TextSpare; // drawn wrapped to the width less TextSpare
    INT Text2, Text2X, Text2Y;   // a second message, or 0
    INT OKID, OKX, OKY;
    INT CancelID, CancelX, CancelY;
};
enum EMsnDialogLayout {
    MSNDLG_AddFriend,
    MSNDLG_RemoveFriend,
    MSNDLG_AddedConfirm,
    MSNDLG_MoveGroup,
    MSNDLG_AddGroup,
    MSNDLG_RenameGroup,
    MSNDLG_RemoveGroup,
    MSNDLG_OfflineConfirm,
    MSNDLG_Message,
    MSNDLG_Count,
};
const FMsnDialogLayout& GetMsnDialogLayout(INT Which);

// What every messenger dialog keeps; each dialog class derives from ZCDialogBox and holds one.
struct FMsnDialogParts {
    const FMsnDialogLayout* Layout = nullptr;
    UTexture* Back = nullptr;
    ZCButton* OK = nullptr;
    ZCButton* Cancel = nullptr;
    // Background, OK and Cancel of the layout, made as children of Dialog.
    void Build(ZCDialogBox* Dialog, const FMsnDialogLayout* InLayout);
    void Forget() { OK = Cancel = nullptr; }
    // Background and the layout's text(s).
    void Paint(ZCDialogBox* Dialog, ZCGDevice* Device, const FString* TextOverride = nullptr);
};

// The group choices of a combo box, from the client's group list (display name, group id).
void FillGroupCombo(ZCComboBox* Combo, Msn* Client);

class AddFriendDialog : public ZCDialogBox {
    DECLARE_CLASS(AddFriendDialog, ZCDialogBox, 0, Velpane)
public:
    AddFriendDialog() = default;
    explicit AddFriendDialog(Msn* InClient) : m_pClient(InClient) {}
    ~AddFriendDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    void ShowWindow() override;
    INT OnPaint(ZCGDevice* Device) override;
    void OnOK();
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCEditBox* m_pEditBox = nullptr;
};

class RemoveFriendDialog : public ZCDialogBox {
    DECLARE_CLASS(RemoveFriendDialog, ZCDialogBox, 0, Velpane)
public:
    RemoveFriendDialog() = default;
    RemoveFriendDialog(MsnWnd* InPanel, Msn* InClient) : m_pPanel(InPanel), m_pClient(InClient) {}
    ~RemoveFriendDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(ZCGDevice* Device) override;
    void OnOK();
    ZCCheckBox* GetBlockBox() const { return m_pBlockBox; }

    MsnWnd* m_pPanel = nullptr;
    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCCheckBox* m_pBlockBox = nullptr;
    MsnFriend m_Friend;  // kept, not read
};

class AddedConfirmDialog : public ZCDialogBox {
    DECLARE_CLASS(AddedConfirmDialog, ZCDialogBox, 0, Velpane)
public:
    AddedConfirmDialog() = default;
    explicit AddedConfirmDialog(Msn* InClient) : m_pClient(InClient) {}
    ~AddedConfirmDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Allow on, block off, "add them too" on.
    void ShowWindow() override;
    // The queue is emptied.
    void HideWindow() override;
    INT OnPaint(ZCGDevice* Device) override;

    // Queues who added the player (once per account).
    void AddFriend(const MsnFriend& Contact);
    void OnOK();
    void OnCancel();
    // The three boxes act as a pair and a follower: allow or "add too" gives allow and
    // "add too"; block gives block alone.
    void OnCheck(INT ID);
    INT GetQueueCount() const { return (INT)m_Queue.size(); }
    const MsnFriend* GetFirst() const { return m_Queue.empty() ? nullptr : &m_Queue.front(); }
    ZCCheckBox* GetCheck(INT ID) const;

    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCCheckBox* m_pAllowBox = nullptr;
    ZCCheckBox* m_pBlockBox = nullptr;
    ZCCheckBox* m_pAddBox = nullptr;
    std::vector<MsnFriend> m_Queue;
};

class MoveGroupDialog : public ZCDialogBox {
    DECLARE_CLASS(MoveGroupDialog, ZCDialogBox, 0, Velpane)
public:
    MoveGroupDialog() = default;
    explicit MoveGroupDialog(Msn* InClient) : m_pClient(InClient) {}
    ~MoveGroupDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(ZCGDevice* Device) override;
    void SetFriend(const MsnFriend& Contact) { m_Friend = Contact; }
    void OnOK();
    ZCComboBox* GetCombo() const { return m_pCombo; }

    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCComboBox* m_pCombo = nullptr;
    MsnFriend m_Friend;
};

class AddGroupDialog : public ZCDialogBox {
    DECLARE_CLASS(AddGroupDialog, ZCDialogBox, 0, Velpane)
public:
    AddGroupDialog() = default;
    explicit AddGroupDialog(Msn* InClient) : m_pClient(InClient) {}
    ~AddGroupDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(ZCGDevice* Device) override;
    void OnOK();
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCEditBox* m_pEditBox = nullptr;
};

class RenameGroupDialog : public ZCDialogBox {
    DECLARE_CLASS(RenameGroupDialog, ZCDialogBox, 0, Velpane)
public:
    RenameGroupDialog() = default;
    explicit RenameGroupDialog(Msn* InClient) : m_pClient(InClient) {}
    ~RenameGroupDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(ZCGDevice* Device) override;
    void OnOK();
    ZCComboBox* GetCombo() const { return m_pCombo; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCComboBox* m_pCombo = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
};

class RemoveGroupDialog : public ZCDialogBox {
    DECLARE_CLASS(RemoveGroupDialog, ZCDialogBox, 0, Velpane)
public:
    RemoveGroupDialog() = default;
    RemoveGroupDialog(MsnWnd* InPanel, Msn* InClient) : m_pPanel(InPanel), m_pClient(InClient) {}
    ~RemoveGroupDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(ZCGDevice* Device) override;
    void OnOK();
    ZCComboBox* GetCombo() const { return m_pCombo; }

    MsnWnd* m_pPanel = nullptr;
    Msn* m_pClient = nullptr;
    FMsnDialogParts m_Parts;
    ZCComboBox* m_pCombo = nullptr;
};

class OfflineConfirmDialog : public ZCDialogBox {
    DECLARE_CLASS(OfflineConfirmDialog, ZCDialogBox, 0, Velpane)
public:
    OfflineConfirmDialog() = default;
    explicit OfflineConfirmDialog(MsnWnd* InPanel) : m_pPanel(InPanel) {}
    ~OfflineConfirmDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnPaint(ZCGDevice* Device) override;
    void OnOK();

    MsnWnd* m_pPanel = nullptr;
    FMsnDialogParts m_Parts;
};

class MessageDialog : public ZCDialogBox {
    DECLARE_CLASS(MessageDialog, ZCDialogBox, 0, Velpane)
public:
    MessageDialog() = default;
    ~MessageDialog() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(ZCGDevice* Device) override;
    void SetText(const FString& Text) { m_Text = Text; }
    const FString& GetText() const { return m_Text; }

    FMsnDialogParts m_Parts;
    FString m_Text;
};
