// The messenger panel's nine dialogs (MsnWnd.h shows them, one at a time, without the modal
// stack): add a contact, remove one, answer a user who added the player, move a contact to
// another group, add, rename and remove a group, confirm appearing offline, and a plain
// message. Each OK asks the client (Msn) for its request and closes the dialog; Cancel closes
// it. Empty input closes without a request; only removing a contact without one chosen and
// removing a group that still holds contacts tell the player so (the dialog stays open).
//
// Every dialog has its size, background, text and buttons from one table (MsnDialogs.cpp),
// and shares their handling with the others through MsnDialogBox, a plain C++ layer: the
// engine knows each dialog as a dialog box (its registered parent is ZCDialogBox) and never
// sees the layer.
//
// Slots (every dialog, after its destructor): 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 89 OnPaint (from the shared layer); each dialog where it has controls or state of its own:
// 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 73 HideWindow.
#pragma once

#include <deque>
#include <unordered_set>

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

// What every messenger dialog keeps of its layout.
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

// What the nine dialogs share: the background, text and buttons of the dialog's layout; its
// OK button runs OnOK and its Cancel button OnCancel (both only hide the dialog unless the
// dialog does more). A dialog adds its own controls after this layer's OnCreate. Not an
// engine class: only the dialogs themselves are made, each under its own class.
class MsnDialogBox : public ZCDialogBox {
public:
    ~MsnDialogBox() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual void OnOK() { HideWindow(); }
    virtual void OnCancel() { HideWindow(); }
    INT GetLayout() const { return m_Layout; }

protected:
    explicit MsnDialogBox(INT InLayout) : m_Layout(InLayout) {}
    // A control's notice: OK and Cancel here; nonzero when taken.
    virtual UBOOL OnControlNotice(INT ID);
    // The text drawn where the layout's goes; null for the layout's own.
    virtual const FString* GetShownText() { return nullptr; }

    INT m_Layout = MSNDLG_Message;  // EMsnDialogLayout
    FMsnDialogParts m_Parts;
};

// The group choices of a combo box, from the client's group list (display name, group id).
void FillGroupCombo(ZCComboBox* Combo, Msn* Client);

class AddFriendDialog : public MsnDialogBox {
    DECLARE_CLASS(AddFriendDialog, ZCDialogBox, 0, Velpane)
public:
    AddFriendDialog() : MsnDialogBox(MSNDLG_AddFriend) {}
    explicit AddFriendDialog(Msn* InClient) : MsnDialogBox(MSNDLG_AddFriend), m_pClient(InClient) {}
    ~AddFriendDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void OnOK() override;
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

    Msn* m_pClient = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
};

class RemoveFriendDialog : public MsnDialogBox {
    DECLARE_CLASS(RemoveFriendDialog, ZCDialogBox, 0, Velpane)
public:
    RemoveFriendDialog() : MsnDialogBox(MSNDLG_RemoveFriend) {}
    RemoveFriendDialog(MsnWnd* InPanel, Msn* InClient) : MsnDialogBox(MSNDLG_RemoveFriend), m_pPanel(InPanel), m_pClient(InClient) {}
    ~RemoveFriendDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void OnOK() override;
    ZCCheckBox* GetBlockBox() const { return m_pBlockBox; }

    MsnWnd* m_pPanel = nullptr;
    Msn* m_pClient = nullptr;
    ZCCheckBox* m_pBlockBox = nullptr;
    MsnFriend m_Friend;  // kept, not read
};

class AddedConfirmDialog : public MsnDialogBox {
    DECLARE_CLASS(AddedConfirmDialog, ZCDialogBox, 0, Velpane)
public:
    // The most users the dialog holds waiting for the player's answer: far more than a player
    // answers one by one, few enough that a service sending "added you" lines without end
    // costs little memory. A further one is refused (logged once until the queue has room
    // again); the service lists them again at the next sign-in.
    enum { MaxQueued = 1000 };

    AddedConfirmDialog() : MsnDialogBox(MSNDLG_AddedConfirm) {}
    explicit AddedConfirmDialog(Msn* InClient) : MsnDialogBox(MSNDLG_AddedConfirm), m_pClient(InClient) {}
    ~AddedConfirmDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Allow on, block off, "add them too" on.
    void ShowWindow() override;
    // The queue is emptied.
    void HideWindow() override;

    // Queues who added the player (once per account, the account compared without case;
    // refused when MaxQueued wait already).
    void AddFriend(const MsnFriend& Contact);
    // The first in the queue answered (or passed over); the dialog hides when none is left.
    void OnOK() override;
    void OnCancel() override;
    // The three boxes act as a pair and a follower: allow or "add too" gives allow and
    // "add too"; block gives block alone.
    void OnCheck(INT ID);
    INT GetQueueCount() const { return (INT)m_Queue.size(); }
    const MsnFriend* GetFirst() const { return m_Queue.empty() ? nullptr : &m_Queue.front(); }
    ZCCheckBox* GetCheck(INT ID) const;

    Msn* m_pClient = nullptr;
    ZCCheckBox* m_pAllowBox = nullptr;
    ZCCheckBox* m_pBlockBox = nullptr;
    ZCCheckBox* m_pAddBox = nullptr;

protected:
    // The three check boxes, then OK and Cancel.
    UBOOL OnControlNotice(INT ID) override;
    // Who added the player, the first of the queue.
    const FString* GetShownText() override;

private:
    // The first of the queue leaves it.
    void PopFirst();
    void EmptyQueue();

    std::deque<MsnFriend> m_Queue;
    // The accounts of the queue: a line is checked against them without a walk of the queue.
    std::unordered_set<FString, TMapDefaultHash<FString>, TMapDefaultEq<FString>> m_Queued;
    UBOOL m_bToldFull = 0;
    FString m_ShownText;
};

class MoveGroupDialog : public MsnDialogBox {
    DECLARE_CLASS(MoveGroupDialog, ZCDialogBox, 0, Velpane)
public:
    MoveGroupDialog() : MsnDialogBox(MSNDLG_MoveGroup) {}
    explicit MoveGroupDialog(Msn* InClient) : MsnDialogBox(MSNDLG_MoveGroup), m_pClient(InClient) {}
    ~MoveGroupDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void SetFriend(const MsnFriend& Contact) { m_Friend = Contact; }
    void OnOK() override;
    ZCComboBox* GetCombo() const { return m_pCombo; }

    Msn* m_pClient = nullptr;
    ZCComboBox* m_pCombo = nullptr;
    MsnFriend m_Friend;
};

class AddGroupDialog : public MsnDialogBox {
    DECLARE_CLASS(AddGroupDialog, ZCDialogBox, 0, Velpane)
public:
    AddGroupDialog() : MsnDialogBox(MSNDLG_AddGroup) {}
    explicit AddGroupDialog(Msn* InClient) : MsnDialogBox(MSNDLG_AddGroup), m_pClient(InClient) {}
    ~AddGroupDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void OnOK() override;
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

    Msn* m_pClient = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
};

class RenameGroupDialog : public MsnDialogBox {
    DECLARE_CLASS(RenameGroupDialog, ZCDialogBox, 0, Velpane)
public:
    RenameGroupDialog() : MsnDialogBox(MSNDLG_RenameGroup) {}
    explicit RenameGroupDialog(Msn* InClient) : MsnDialogBox(MSNDLG_RenameGroup), m_pClient(InClient) {}
    ~RenameGroupDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void OnOK() override;
    ZCComboBox* GetCombo() const { return m_pCombo; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

    Msn* m_pClient = nullptr;
    ZCComboBox* m_pCombo = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
};

class RemoveGroupDialog : public MsnDialogBox {
    DECLARE_CLASS(RemoveGroupDialog, ZCDialogBox, 0, Velpane)
public:
    RemoveGroupDialog() : MsnDialogBox(MSNDLG_RemoveGroup) {}
    RemoveGroupDialog(MsnWnd* InPanel, Msn* InClient) : MsnDialogBox(MSNDLG_RemoveGroup), m_pPanel(InPanel), m_pClient(InClient) {}
    ~RemoveGroupDialog() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void OnOK() override;
    ZCComboBox* GetCombo() const { return m_pCombo; }

    MsnWnd* m_pPanel = nullptr;
    Msn* m_pClient = nullptr;
    ZCComboBox* m_pCombo = nullptr;
};

class OfflineConfirmDialog : public MsnDialogBox {
    DECLARE_CLASS(OfflineConfirmDialog, ZCDialogBox, 0, Velpane)
public:
    OfflineConfirmDialog() : MsnDialogBox(MSNDLG_OfflineConfirm) {}
    explicit OfflineConfirmDialog(MsnWnd* InPanel) : MsnDialogBox(MSNDLG_OfflineConfirm), m_pPanel(InPanel) {}
    ~OfflineConfirmDialog() override;
    void OnOK() override;

    MsnWnd* m_pPanel = nullptr;
};

class MessageDialog : public MsnDialogBox {
    DECLARE_CLASS(MessageDialog, ZCDialogBox, 0, Velpane)
public:
    MessageDialog() : MsnDialogBox(MSNDLG_Message) {}
    ~MessageDialog() override;
    void SetText(const FString& Text) { m_Text = Text; }
    const FString& GetText() const { return m_Text; }

    FString m_Text;

protected:
    const FString* GetShownText() override { return &m_Text; }
};
