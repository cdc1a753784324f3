// The invite window: brings another online contact into an open conversation. A child of
// the conversation window (MsnChatWnd.h), opened by its invite button.
//   InviteWnd  lists the forward list's contacts that are online and not in the conversation,
//              each with its presence icon, and invites the chosen one over the conversation
//   InviteBox  the list: rows with an icon, the name (cut with "..." when too wide) and the
//              contact; a double click goes to the window
//
// A row keeps its contact's account, and the invitation names that account: the contact
// lists may change while the window is open, so no row holds a contact record.
//
// Slots: InviteWnd replaces 3 destructor, 25 WindowProc, 37 OnCreate, 85 Clear, 89 OnPaint,
// 100 OnLButtonDblClick; InviteBox 3, 37 OnCreate, 85 Clear, 89 OnPaint, 100 OnLButtonDblClick.
#pragma once

#include <vector>

#include "ZListBox.h"
#include "ZWnd.h"

class Msn;
class MsnFriend;
class SwitchboardSession;
class ZCButton;
class UTexture;

enum {
    INVITEWND_FRAME_ID = 2582,
    INVITEWND_INVITE_ID = 2575,
    INVITEWND_CANCEL_ID = 2576,
    INVITEWND_W = 340,
    INVITEWND_H = 261,
    INVITEBOX_MAXROW = 300,
    INVITEBOX_SHOWROW = 10,
};

class InviteBox : public ZCListBox {
    DECLARE_CLASS(InviteBox, ZCListBox, 0, Velpane)
public:
    InviteBox() : ZCListBox(256, 16) {}
    InviteBox(INT MaxRow, INT ShowRow) : ZCListBox(MaxRow, ShowRow) {}
    ~InviteBox() override;

    INT OnCreate() override;                                        // 37
    void Clear() override;                                          // 85
    INT OnPaint(ZCGDevice* Device) override;                        // 89
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;   // 100: to the window

    // A row (the oldest goes when the list is full); nothing for a null name.
    void AddFriend(UTexture* Icon, const TCHAR* Name, const FString& Account, DWORD Color);
    // The account of a row; empty for an index that is no row.
    FString GetRowAccount(INT Index) const;
    UTexture* GetRowIcon(INT Index) const;

private:
    std::vector<FString> m_Accounts;  // one per row, in row order
};

class InviteWnd : public ZCWnd {
    DECLARE_CLASS(InviteWnd, ZCWnd, 0, Velpane)
public:
    InviteWnd() = default;
    InviteWnd(Msn* InClient, SwitchboardSession* InSession) : m_pClient(InClient), m_pSession(InSession) {}
    ~InviteWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100: InviteSelected

    // The online contacts not in the conversation; none without a client or a conversation.
    void FillFriendList();
    // Invites the selected contact (when there is one and a conversation), then hides.
    void InviteSelected();
    void SetSession(SwitchboardSession* InSession) { m_pSession = InSession; }
    SwitchboardSession* GetSession() const { return m_pSession; }
    InviteBox* GetInviteBox() const { return m_pInviteBox; }

    Msn* m_pClient = nullptr;
    SwitchboardSession* m_pSession = nullptr;
    InviteBox* m_pInviteBox = nullptr;
    ZCButton* m_pInviteBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
