// The second tab of the messenger frame: the game's own friend list, which the game server
// sends (nothing to do with the messenger service).
//   Q5FriendWnd       engine class "Q5FriendWnd": the page. It owns the friend list, applies
//                     the server's changes, keeps the friend conversation windows (Q5ChatWnd.h)
//                     and their strip, and sends friend lines through the console window
//   Q5FriendTreeCtrl  engine class "Q5FriendTreeCtrl": the scrolling tree frame
//   Q5FriendTree      engine class "Q5FriendTree": a root with two groups, online and offline
//                     friends ("name (count)"), one item per friend in the list's order
//
// Friend items (ZCTVItemInfo): Values[MSNTREE_WORD_First] the database id,
// Values[MSNTREE_WORD_Second] the status (1 online, 0 offline), Values[MSNTREE_WORD_Kind] the
// kind; a group's first word is the status its friends have. Friends with any other status
// have no group and are not shown.
//
// Slots: Q5FriendWnd replaces 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 85 Clear, 89 OnPaint, 100 OnLButtonDblClick; Q5FriendTreeCtrl 3, 37, 38,
// 85 (ZCTreeCtrl's), 100 OnLButtonDblClick and the scrolling of ZCTreeCtrl; Q5FriendTree 3,
// 100 OnLButtonDblClick, ZCTree's 111 DrawItem.
#pragma once

#include <memory>
#include <vector>

#include "MsnFriend.h"
#include "ZTree.h"
#include "ZWnd.h"

class Q5ChatWnd;
class Q5TaskWnd;

enum {
    Q5FRIENDTREE_ID = 2561,
    Q5FRIEND_GROUP_Online = 1,   // the groups' first words: the status of their friends
    Q5FRIEND_GROUP_Offline = 0,
};

class Q5FriendTree : public ZCTree {
    DECLARE_CLASS(Q5FriendTree, ZCTree, 0, Velpane)
public:
    Q5FriendTree() = default;
    ~Q5FriendTree() override;
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;           // 100
    INT DrawItem(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) override;  // 111
    // "name (count of its friends)".
    static FString MakeGroupLabel(const ZCTVItem* Group);
};

class Q5FriendTreeCtrl : public ZCTreeCtrl {
    DECLARE_CLASS(Q5FriendTreeCtrl, ZCTreeCtrl, 0, Velpane)
public:
    Q5FriendTreeCtrl() = default;
    ~Q5FriendTreeCtrl() override;

    INT OnCreate() override;                                       // 37
    INT OnDestroy() override;                                      // 38
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;  // 100: to the page

    void AddRootItem();
    // The online group, then the offline group, under the root.
    void AddStatusGroups();
    // Under the group of the friend's status (when there is one).
    void AddFriendItem(const Q5Friend& Friend);
    // The group whose friends have that status; null when none.
    ZCTVItem* FindGroupItem(INT Status) const;
    // Each group's friends again, in the list's order.
    void RebuildGroups();
    Q5FriendTree* GetFriendTree() const { return m_pFriendTree; }

    Q5FriendList* m_pFriendList = nullptr;  // not owned
    Q5FriendTree* m_pFriendTree = nullptr;  // also the base's m_pTree
};

class Q5FriendWnd : public ZCWnd {
    DECLARE_CLASS(Q5FriendWnd, ZCWnd, 0, Velpane)
public:
    Q5FriendWnd();
    ~Q5FriendWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    // The conversations, the strip, the tree and the list emptied.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // A double click on the tree (the point relative to it): an online friend's conversation.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100

    // ---- The server's list ----
    void AddFriend(const Q5Friend& Friend);
    void RemoveFriend(const Q5Friend& Friend);
    void UpdateFriend(const Q5Friend& Friend);
    // The whole list, sorted, into the tree.
    void RefreshList();

    // ---- Conversations ----
    void ReceiveMessage(INT Kind, const FString& Name, const FString& Text);
    void OpenChatWnd(const FString& Name);
    void CloseChatWnd(Q5ChatWnd* Wnd);
    Q5Friend* FindFriend(const FString& Name) const;
    // The line to the friend through the game server.
    void SendFriendMessage(const FString& Name, const FString& Text);
    // The strip, made on first use, shown.
    void ShowTaskWnd();

    // ---- Queries ----
    Q5FriendList* GetFriendList() const { return m_pFriendList.get(); }
    Q5FriendTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }
    Q5TaskWnd* GetTaskWnd() const;
    Q5ChatWnd* GetChatWndOf(const FString& Name) const;
    INT GetChatWndCount() const { return (INT)m_IdleChatWnds.size(); }

private:
    // An idle window, or a new one at a place of its own (and in the game state's windows when
    // asked), filed under the name as the friend's conversation.
    Q5ChatWnd* AssignChatWnd(const FString& Name, UBOOL bGameState);
    void Resort();
    ZCWnd* RootWnd() const { return m_Root.Get(); }

    std::unique_ptr<Q5FriendList> m_pFriendList;
    std::vector<std::pair<FString, ZCWndRef>> m_ByName;
    std::vector<ZCWndRef> m_IdleChatWnds;  // every window made
    Q5FriendTreeCtrl* m_pTreeCtrl = nullptr;
    ZCWndRef m_TaskWnd;
    ZCWndRef m_Root;
    UTexture* m_pBackTexture = nullptr;
};
