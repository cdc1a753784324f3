// MessengerWnd, engine class "MessengerWnd": the messenger window of the game screen, made by
// the in-game root window (row CWND_Messenger). A frame with a title bar and two tabs: the
// messenger service's contacts (MsnWnd.h) and the game's own friend list (Q5FriendWnd.h). The
// console reaches the friend list, the messenger's presence and its sign-out through it
// (ZConsoleMessengerView); the socket notifications reach the messenger's client on their
// own (ZConsoleMessenger.h).
//
// Minimised, it shows as an icon that tells the messenger's presence.
//
// Slots: replaces 3 destructor, 29 SetFocus, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 79 MinimizeWindow, 89 OnPaint.
#pragma once

#include "MsnFriend.h"
#include "ZConsoleMessengerViews.h"
#include "ZWnd.h"

class MsnWnd;
class Q5FriendWnd;
class ZCTabControl;
class UTexture;

enum {
    MESSENGERWND_FRAME_ID = 2563,
    MESSENGERWND_TAB_ID = 2562,
    MESSENGERWND_PAGE_Y = 48,
};

class MessengerWnd : public ZCWnd, public ZConsoleMessengerView {
    DECLARE_CLASS(MessengerWnd, ZCWnd, 0, Velpane)
public:
    MessengerWnd() = default;
    ~MessengerWnd() override;

    // The sign-in panel's account box takes the focus while it shows.
    void SetFocus() override;                 // 29
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // The outdated check again; the front tab's page; back where the icon was.
    void ShowWindow() override;               // 72
    // The icon shows the messenger's presence.
    void MinimizeWindow() override;           // 79
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- What the console asks (ZConsoleMessengerView) ----
    void AddGameFriend(const FGameFriendRecord& Friend) override;
    void UpdateGameFriend(const FGameFriendRecord& Friend) override;
    void RemoveGameFriend(const FGameFriendRecord& Friend) override;
    void RefreshGameFriendList() override;
    void ClearGameFriendList() override;
    void ReceiveGameFriendMessage(INT Kind, const FString& Sender, const FString& Text) override;
    FString GetMsnStatus() override;
    void SignOutMsn() override;

    // ---- What the messenger page asks ----
    // Whether the frame sits minimised (its icon shows).
    UBOOL IsIconShown() const;
    // The icon's picture (named by the window's title).
    void SetIconPicture(const TCHAR* TextureName);
    // The icon picture of a presence word; null for a word without one (the icon keeps its
    // picture).
    static const TCHAR* IconPictureOf(const FString& Status);

    MsnWnd* GetMsnWnd() const { return m_pMsnWnd; }
    Q5FriendWnd* GetFriendWnd() const { return m_pFriendWnd; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }

    MsnWnd* m_pMsnWnd = nullptr;
    Q5FriendWnd* m_pFriendWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    UTexture* m_pTabBackTexture = nullptr;
};

// The game friend record of a console record.
Q5Friend MakeQ5Friend(const FGameFriendRecord& Record);
