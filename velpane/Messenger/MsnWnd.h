// MsnWnd, engine class "MsnWnd": the messenger page of the messenger frame (MessengerWnd.h),
// and the messenger client's window side. It owns the client object (Msn) and takes its
// notifications; it makes the panels shown while signed out (MsnSignInPanels.h), the
// contact tree (MsnTree.h), the status menu and the options window (MsnStatusWnd.h), the
// pop-up notice (MsnAlarmWnd.h), the nine dialogs (MsnDialogs.h) and its six buttons; it
// decides what shows in each sign-in state, what each button and dialog asks of the client,
// and what the player is told of each error; and it keeps the conversation windows
// (MsnChatWnd.h) and routes every conversation event to them (MsnWndRouting.cpp).
//
// Sign-in states (what is shown):
//   signed out    the sign-in panel          Login -> signing in; the version button -> version
//   version       the version panel          its button -> signed out
//   signing in    the progress panel (1)     NotifyLogin -> signed in; errors 911 and 930, and
//                                            any error the panel does not know -> signed out
//   signed in     status, contacts, buttons  SignOut -> signing out; NotifyLogout -> signed out
//   signing out   the progress panel (0)     the sign-out timer (5 s) or NotifyLogout
//
// The conversation windows live under the in-game root window (so they stay on screen when
// the frame is hidden), with the options window, the dialogs, the alarm and the strip; each
// of these is made when it is first needed. A
// window is never destroyed while the panel lives: a closed one goes to the idle set and is
// used again. The registries hold checked references.
//
// Sibling file: MsnWndRouting.cpp (the conversation windows and their events).
//
// Slots: replaces 3 destructor, 25 WindowProc, 36 OnTimer, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 73 HideWindow, 85 Clear, 89 OnPaint, 100 OnLButtonDblClick.
#pragma once

#include <memory>
#include <vector>

#include "Msn.h"
#include "ZWnd.h"

class ChatWnd;
class TaskWnd;
class LoginWnd;
class LoadingWnd;
class VersionWnd;
class MsnDialogBox;
class MsnTreeCtrl;
class OptionWnd;
class AlarmWnd;
class StatusWnd;
class ZCButton;
class ZCDialogBox;
class AddFriendDialog;
class RemoveFriendDialog;
class MoveGroupDialog;
class AddedConfirmDialog;
class OfflineConfirmDialog;
class AddGroupDialog;
class RenameGroupDialog;
class RemoveGroupDialog;
class MessageDialog;
struct ZCTVItem;

enum {
    MSNWND_ADD_ID = 2564,
    MSNWND_REMOVE_ID = 2565,
    MSNWND_BLOCK_ID = 2566,
    MSNWND_MOVE_ID = 2567,
    MSNWND_SIGNOUT_ID = 2568,
    MSNWND_STATUSMENU_ID = 2642,
    MSNWND_SIGNOUT_TIMER = 2645,
    MSNWND_SIGNOUT_MS = 5000,
};

class MsnWnd : public ZCWnd, public MsnWndCallbacks {
    DECLARE_CLASS(MsnWnd, ZCWnd, 0, Velpane)
public:
    // The dialogs that show one at a time (the added-by-user confirmation is apart).
    enum EDialog {
        DLG_AddFriend,
        DLG_RemoveFriend,
        DLG_MoveGroup,
        DLG_OfflineConfirm,
        DLG_AddGroup,
        DLG_RenameGroup,
        DLG_RemoveGroup,
        DLG_Message,
        DLG_Count,
    };

    MsnWnd();
    ~MsnWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // A double click on the contact tree (the point relative to the tree): an online
    // contact's conversation opens.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100

    // ---- Buttons (nothing while signed out) ----
    void ToggleStatusWnd();
    void OnAddFriendBtn();
    void OnRemoveFriendBtn();
    void OnBlockFriendBtn();
    void OnMoveGroupBtn();
    // Conversations closed, the progress panel, the client asked to sign out, and a timer in
    // case the service does not answer.
    void SignOut();
    void Logout();

    // ---- Dialogs (the openers do nothing while signed out, but ShowMessage) ----
    void ShowAddFriendDialog();
    void ShowRemoveFriendDialog();
    void ShowMoveGroupDialog(const MsnFriend& Contact);
    void ShowOfflineConfirmDialog();
    void ShowAddGroupDialog();
    void ShowRenameGroupDialog();
    void ShowRemoveGroupDialog();
    // The message dialog; a dialog that raised the message (KeepOpen) stays open beneath it.
    void ShowMessage(const FString& Text, ZCDialogBox* KeepOpen = nullptr);
    void ShowAddedConfirmDialog(const MsnFriend& Contact);

    // ---- What the panel's children ask ----
    void Login(const FString& Account, const FString& Password);
    void ShowLoginWnd();
    void ShowVersionWnd();
    void ShowOptionWnd();
    // Status "HDN" and every conversation window closed.
    void AppearOffline();

    // ---- The client's notifications (MsnWndCallbacks) ----
    void NotifyError(const FString& Code) override;
    void NotifyLogin(const MsnFriend& Me) override;
    void NotifyChangeMyName(const MsnFriend& Me) override;
    UBOOL IsFriendTreeEmpty() override;
    void RefreshFriendTree() override;
    void NotifyAddFriend(const MsnFriend& Friend) override;
    void NotifyRemoveFriend(const FString& Account) override;
    void NotifyAddGroup(const MsnGroup& Group) override;
    void NotifyFriendOnline(const MsnFriend& Friend) override;
    void NotifyFriendOffline(const MsnFriend& Friend) override;
    void NotifyFriendStatus(const MsnFriend& Friend) override;
    void NotifyAddedByUser(const MsnFriend& Friend) override;
    void NotifyNewMail(const FString& FromAddress) override;
    void NotifySessionStart(SwitchboardSession* Session) override;
    void NotifyJoin(SwitchboardSession* Session, const MsnFriend& Friend) override;
    void NotifyLeave(SwitchboardSession* Session, const MsnFriend& Friend) override;
    void NotifyMessage(SwitchboardSession* Session, const MsnFriend& Friend, const MsnMessage& Message) override;
    void NotifyTyping(SwitchboardSession* Session, const MsnFriend& Friend) override;
    void NotifyInvitation(SwitchboardSession* Session, const MsnFriend& Friend, const MsnMessage& Message) override;
    void NotifySessionEnd(SwitchboardSession* Session) override;
    void NotifyLogout(const FString& Reason) override;

    // ---- Conversation windows (MsnWndRouting.cpp) ----
    // The first window filed under the account that holds no group conversation.
    ChatWnd* FindChatWnd(const FString& Account) const;
    // The first idle window not in use.
    ChatWnd* GetIdleChatWnd() const;
    // The strip, made on first use, shown.
    void ShowTaskWnd();
    // The contact's window to the front, or a window for it and a conversation asked for.
    void OpenChatWnd(MsnFriend Contact);
    // The window's conversation ends; the window goes idle.
    void CloseChatWnd(ChatWnd* Wnd);
    // A message or invitation for a conversation without a window.
    void AttachIncoming(SwitchboardSession* Session, const MsnFriend& Contact, const MsnMessage& Message);
    void OpenChatFromAlarm(const MsnFriend& Contact);

    // ---- Queries ----
    Msn* GetClient() const { return m_pClient.get(); }
    UBOOL IsSignedIn() const { return m_pClient && m_pClient->IsSignedIn(); }
    UBOOL IsSigningIn() const { return m_bSigningIn; }
    const MsnFriend& GetMyInfo() const { return m_MyInfo; }
    // The contact item selected in the tree (an item with an account), null when none.
    ZCTVItem* GetSelectedContactItem() const;
    ZCTVItem* GetSelectedItem() const;
    MsnTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }
    LoginWnd* GetLoginWnd() const { return m_pLoginWnd; }
    VersionWnd* GetVersionWnd() const { return m_pVersionWnd; }
    LoadingWnd* GetLoadingWnd() const { return m_pLoadingWnd; }
    StatusWnd* GetStatusWnd() const { return m_pStatusWnd; }
    // The pop-ups under the root window (null before their first use and once gone).
    OptionWnd* GetOptionWnd() const;
    AlarmWnd* GetAlarmWnd() const;
    TaskWnd* GetTaskWnd() const;
    ZCDialogBox* GetDialog(INT Which) const;
    AddedConfirmDialog* GetAddedConfirmDialog() const;
    ZCButton* GetButton(INT ID) const;
    // The conversation windows filed under an account / a conversation; every window made.
    std::vector<ChatWnd*> GetChatWndsOf(const FString& Account) const;
    ChatWnd* GetChatWndOf(SwitchboardSession* Session) const;
    INT GetChatWndCount() const { return (INT)m_IdleChatWnds.size(); }
    UBOOL IsSignOutTimerRunning() const { return m_bSignOutTimer; }

private:
    // The dialog group: every one hidden but Keep.
    void HideDialogsBut(ZCDialogBox* Keep);
    void HideAllDialogs();
    void ShowSixButtons(UBOOL bShow);
    // Back to the sign-in panel (errors, the sign-out).
    void ShowSignedOut();
    // Every conversation window cleared, idle and hidden; the registries and the strip emptied.
    void ResetConversations();
    void MoveFriendItemOf(const MsnFriend& Friend);
    void RefreshRostersOf(const FString& Account);
    ZCWnd* RootWnd() const { return m_Root.Get(); }
    // Registries (MsnWndRouting.cpp).
    void FileByAccount(const FString& Account, ChatWnd* Wnd);
    void UnfileByAccount(const FString& Account, ChatWnd* Wnd);
    void FileByConversation(const FString& Id, ChatWnd* Wnd);
    void UnfileConversation(const FString& Id);
    void AddIdle(ChatWnd* Wnd);
    // The pop-ups, made on first use.
    OptionWnd* MakeOptionWnd();
    AlarmWnd* MakeAlarmWnd();
    ZCDialogBox* MakeDialog(INT Which);
    AddedConfirmDialog* MakeAddedConfirmDialog();
    ZCDialogBox* MakeDialogAt(MsnDialogBox* Dialog);
    // A new conversation window under the root at a place of its own.
    ChatWnd* MakeChatWnd(ChatWnd* Wnd);
    // A pop-up under the root: placed, registered, kept.
    template <class T> T* AddPopup(T* Wnd, INT X, INT Y, INT W, INT H, DWORD Style) {
        ZCWnd* Root = RootWnd();
        if (!Root) {
            delete Wnd;
            return nullptr;
        }
        Wnd->SetPosition(X, Y, W, H, 0, 0, 3);
        return Root->AdoptChild(Wnd, Style);
    }

    std::unique_ptr<Msn> m_pClient;
    std::vector<std::pair<FString, ZCWndRef>> m_ByAccount;       // several windows may share an account
    std::vector<std::pair<FString, ZCWndRef>> m_ByConversation;  // one window per conversation id
    std::vector<ZCWndRef> m_IdleChatWnds;                        // every window ever made
    MsnFriend m_MyInfo;
    UBOOL m_bSignOutTimer = 0;
    UBOOL m_bSigningIn = 0;
    ZCWndRef m_Root;
    LoginWnd* m_pLoginWnd = nullptr;
    VersionWnd* m_pVersionWnd = nullptr;
    LoadingWnd* m_pLoadingWnd = nullptr;
    MsnTreeCtrl* m_pTreeCtrl = nullptr;
    StatusWnd* m_pStatusWnd = nullptr;
    // Under the root window: they may go before this panel does.
    ZCWndRef m_TaskWnd;
    ZCWndRef m_OptionWnd;
    ZCWndRef m_AlarmWnd;
    ZCWndRef m_Dialogs[DLG_Count];
    ZCWndRef m_AddedConfirmDialog;
    ZCButton* m_pStatusMenuBtn = nullptr;
    ZCButton* m_pAddBtn = nullptr;
    ZCButton* m_pRemoveBtn = nullptr;
    ZCButton* m_pBlockBtn = nullptr;
    ZCButton* m_pMoveBtn = nullptr;
    ZCButton* m_pSignOutBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
