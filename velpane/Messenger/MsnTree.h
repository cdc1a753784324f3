// The contact tree of the messenger panel:
//   MsnTreeCtrl  engine class "MsnTreeCtrl": the scrolling frame (a ZCTreeCtrl) that knows the
//                client's contact model and turns groups and contacts into items
//   MsnTree      engine class "MsnTree": the items (a root, one per group, one per contact in
//                its group), kept in the messenger's order and drawn with presence icons and
//                the groups' online and total counts; the hovered contact's account shows as
//                a tooltip and a double click goes to the panel
//
// Items (ZCTVItemInfo): Values[MSNTREE_WORD_First] the group id (of the group, or of the
// contact's group), Values[MSNTREE_WORD_Kind] the kind; Label the name (a group's stored
// name, a contact's display name), Text3 the account, Text4 the presence word.
//
// The tree control's operations work on groups and contacts only while the tree holds a
// root; a cleared tree takes none of them.
//
// Slots: MsnTreeCtrl replaces 3 destructor, 37 OnCreate, 38 OnDestroy, 85 Clear (ZCTreeCtrl's),
// 89 OnPaint, 100 OnLButtonDblClick, 102 OnMouseWheel, 108 OnUpBtnClick, 109 OnDownBtnClick,
// 110 OnSliderBarMove (ZCTreeCtrl's, on this tree). MsnTree replaces 3, 90 OnPostPaint,
// 100 OnLButtonDblClick and ZCTree's 110 DeleteAllItems and 111 DrawItem; the base window
// procedure already takes a double click (515) to OnLButtonDblClick.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "MsnFriend.h"
#include "ZTree.h"

// Which caller value of a tree item holds what.
enum EMsnTreeWord {
    MSNTREE_WORD_First = 0,   // group id (contacts: their group's), game friends: database id
    MSNTREE_WORD_Second = 1,  // game friends: their status
    MSNTREE_WORD_Kind = 2,    // EMsnTreeKind
};
enum EMsnTreeKind {
    MSNTREE_KIND_Group = 2,
    MSNTREE_KIND_Friend = 3,
};

enum {
    MSNTREE_ID = 2560,          // the tree's control id in its frame
    MSNTREE_SCROLL_STEP = 16,   // pixels per scroll step
    MSNTREE_LABEL_RIGHT = 218,  // a label ends this far right of the tree's left edge
};

#define MSNTREE_GROUP_ICON TEXT("Default.BlackTexture")
#define MSNTREE_MINUS_BUTTON TEXT("Q5UI_VD3.QUESTWND.QuestWndMinusBtn")
#define MSNTREE_PLUS_BUTTON TEXT("Q5UI_VD3.QUESTWND.QuestWndPlusBtn")

class MsnTree : public ZCTree {
    DECLARE_CLASS(MsnTree, ZCTree, 0, Velpane)
public:
    MsnTree() = default;
    ~MsnTree() override;

    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    // Passes the double click to the tree control with the point relative to the tree.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    INT DrawItem(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) override;  // 111

    // The index under Parent before which the new item goes (the first child that does not
    // sort before it), or -1 to append.
    static INT GetGroupInsertIndex(const ZCTVItemInfo& Info, const ZCTVItem* Parent);
    static INT GetFriendInsertIndex(const ZCTVItemInfo& Info, const ZCTVItem* Parent);
    // A copy of the group under the root in its place (nothing without a root).
    ZCTVItem* InsertGroupItem(const ZCTVItemInfo& Info);
    // A copy of the contact under the group in its place; the new item. A contact has one
    // item: an earlier one of the same account goes.
    ZCTVItem* InsertFriendItem(const ZCTVItemInfo& Info, ZCTVItem* Group);
    // The contact's item (the account compared as the lists compare it); null when none.
    ZCTVItem* FindContactItem(const FString& Account) const;
    // A contact's item takes its contact's new name and presence and goes to its place in
    // its group: it stays when it still sorts between its neighbours, else it moves to the
    // first place that does not sort before it. Either way it is the last put in place.
    void UpdateContactItem(ZCTVItem* Item, const FString& Label, const FString& Status);
    // Deletes a contact's item.
    void DeleteContactItem(ZCTVItem* Item);
    // Every item, and with them the contacts' index.
    INT DeleteAllItems() override;                                    // 110

    // The group label: the stored name, the number of children online (neither "FLN" nor
    // "HDN") and of all children.
    static FString MakeGroupLabel(const ZCTVItem* Group);
    // An item's label as the messenger's trees draw it (the game friends' too): cut with "..."
    // to end MSNTREE_LABEL_RIGHT pixels right of the tree's edge, right of the icon, centred.
    static void DrawFittedLabel(ZCGDevice* Device, const ZCTVItem* Item, INT X, INT Y, const FString& Text);

    // The client's lists (not owned); the block list decides the blocked icon.
    MsnGroupList* m_pGroupList = nullptr;
    FriendList* m_pForwardList = nullptr;
    FriendList* m_pBlockList = nullptr;

private:
    // Negative when contact item A comes before B in their group: by presence and name (the
    // insertion order), then the one put in place later first.
    INT CompareInGroup(const ZCTVItem* A, const ZCTVItem* B) const;
    // The index of a contact item among its group's children, found by halving on that
    // order; -1 when it is in no group.
    INT FindIndexInGroup(const ZCTVItem* Item) const;

    // The contacts' items by account, lower-cased: a presence finds its item without a walk
    // of the tree. Every contact item is filed by InsertFriendItem and unfiled by
    // DeleteContactItem or DeleteAllItems, the only ways this tree's contact items go.
    std::unordered_map<std::u16string, ZCTVItem*> m_ContactItems;
    // When each contact item was last put in place (a count that only grows). A new or moved
    // item goes before every equal it meets, and one that stays is before its equals too, so
    // among equals the later placement comes first: presence, name and this number give
    // every contact one place in its group, and an item is found by halving, not by a walk
    // of its equals. Filed and unfiled with m_ContactItems.
    std::unordered_map<const ZCTVItem*, uint64_t> m_Placements;
    uint64_t m_NextPlacement = 0;
};

// What the messenger's two tree controls (the contacts' and the game friends') do alike:
//   AdoptMsnTree          after the scroll window's own parts: the messenger's line step, then
//                         Tree (the control's own, in place of the base's) filling the
//                         control left of its bar, with the post-paint pass; it becomes the
//                         control's tree. Returns the adopted tree, null when refused
//   ForwardMsnTreeDblClick  a double click handed to the control's parent window with the
//                         same point; 0 without a parent
template <class TTree> TTree* AdoptMsnTree(ZCTreeCtrl* Ctrl, TTree* Tree, INT ID) {
    Ctrl->SetLineStep(MSNTREE_SCROLL_STEP);
    const ZCRect Place = Ctrl->GetWindowRect();
    Tree->SetControlID(ID);
    Tree->SetPosition(0, 0, (INT)Place.Width - ZTREECTRL_BAR_WIDTH, (INT)Place.Height, 0, 0, 3);
    TTree* Adopted = Ctrl->AdoptChild(Tree, ZWS_POSTPAINT | ZWS_SHOW);
    Ctrl->m_pTree = Adopted;
    return Adopted;
}
INT ForwardMsnTreeDblClick(ZCTreeCtrl* Ctrl, WPARAM WParam, LPARAM LParam);

class MsnTreeCtrl : public ZCTreeCtrl {
    DECLARE_CLASS(MsnTreeCtrl, ZCTreeCtrl, 0, Velpane)
public:
    MsnTreeCtrl() = default;
    ~MsnTreeCtrl() override;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The base paint (the scroll range from the tree's height).
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // To the parent's WindowProc as message 515 with the same point; 0 without a parent.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100

    // The model the next operations work on (none is owned).
    void SetLists(MsnFriend* Me, MsnGroupList* Groups, FriendList* Forward, FriendList* Block);
    // A root item when the tree has none.
    void AddRootItem();
    void AddGroupItem(MsnGroup Group);
    // Under its group's item; a contact whose group has no item is not shown.
    void AddFriendItem(MsnFriend Friend);
    // The group item of the id; null when none.
    ZCTVItem* FindGroupItem(INT GroupId) const;
    // Depth first from Start (Start itself first): the item with the account (exact).
    static ZCTVItem* FindItemByAccount(const FString& Account, ZCTVItem* Start);
    // A contact whose presence or name changed: its item moves to its place in its group
    // (the same item, so a selection or hover stays on it); made when it has none.
    void UpdateFriendItem(MsnFriend Friend);
    // The first contact item with the account, deleted.
    void RemoveFriend(const FString& Account);

    MsnTree* GetMsnTree() const { return m_pMsnTree; }

    MsnFriend* m_pMe = nullptr;
    MsnGroupList* m_pGroupList = nullptr;
    FriendList* m_pForwardList = nullptr;
    FriendList* m_pBlockList = nullptr;
    MsnTree* m_pMsnTree = nullptr;  // also the base's m_pTree
};
