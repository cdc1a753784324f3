// The messenger's contact tree (MsnTree.h).
#include "MsnTree.h"

#include <algorithm>

#include "MsnUI.h"
#include "MsnUtil.h"
#include "UnCanvas.h"
#include "ZGDevice.h"
#include "ZTooltip.h"
#include "ZWndTypes.h"

namespace {

constexpr INT MsnTreeLabelReserve = 12;  // room for "..." when a label is cut
constexpr INT MsnTreeGroupButton = 15, MsnTreeGroupIconH = 15;
constexpr INT MsnTreeContactIcon = 14;
constexpr INT MsnTreeTextW = 220, MsnTreeTextH = 14;

INT MsnTreeKind(const ZCTVItem* Item) { return Item ? Item->Values[MSNTREE_WORD_Kind] : 0; }

UBOOL MsnTreeIsOnline(const TCHAR* Status) { return appStrcmp(Status, TEXT("FLN")) != 0; }

}  // namespace

// ---- MsnTree ------------------------------------------------------------------------------------

MsnTree::~MsnTree() { ConditionalDestroy(); }

INT MsnTree::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(MsnTree::OnLButtonDblClick);
    const INT X = UnpackPointX(LParam) - m_Rect.X, Y = UnpackPointY(LParam) - m_Rect.Y;
    return SendMessageToParent(WM_LBUTTONDBLCLK, WParam, PackPoint(X, Y));
    unguard;
}

INT MsnTree::GetGroupInsertIndex(const ZCTVItemInfo& Info, const ZCTVItem* Parent) {
    if (!Parent) return -1;
    const FString Name(Info.Label);
    for (INT i = 0; i < Parent->GetChildCount(); i++) {
        const ZCTVItem* Child = Parent->GetChild(i);
        if (Child && Util::MsnStrcmp(FString(Child->Label), Name) >= 0) return i;
    }
    return -1;
}

INT MsnTree::GetFriendInsertIndex(const ZCTVItemInfo& Info, const ZCTVItem* Parent) {
    if (!Parent || Parent->GetChildCount() == 0) return -1;
    const UBOOL bOnline = MsnTreeIsOnline(Info.Text4);
    auto Compare = [&](const ZCTVItem* Child) {
        return Util::MsnCompareFriend(*Child->Label, MsnTreeIsOnline(Child->Text4), *Info.Label, bOnline);
    };
    // The children are in this order already (every contact is put in its place), so the first
    // that does not sort before the new one is found by halving. When the last sorts before
    // it, every one does: the contact lists fill the tree in this order.
    const INT Count = Parent->GetChildCount();
    if (Compare(Parent->GetChild(Count - 1)) < 0) return -1;
    INT Low = 0, High = Count - 1;
    while (Low < High) {
        const INT Mid = Low + (High - Low) / 2;
        if (Compare(Parent->GetChild(Mid)) < 0) Low = Mid + 1;
        else High = Mid;
    }
    return Low;
}

ZCTVItem* MsnTree::InsertGroupItem(const ZCTVItemInfo& Info) {
    guard(MsnTree::InsertGroupItem);
    if (!m_pRoot) return nullptr;
    const INT Index = GetGroupInsertIndex(Info, m_pRoot);
    ZCTVItem* Item = InsertItem(&Info, m_pRoot);
    if (Item && Index >= 0) m_pRoot->AddChildItem(Item, Index);
    return Item;
    unguard;
}

namespace {
std::u16string MsnTreeAccountKey(const TCHAR* Account) {
    std::u16string Key(Account ? Account : TEXT(""));
    for (char16_t& C : Key) C = appToLower(C);
    return Key;
}
}  // namespace

ZCTVItem* MsnTree::InsertFriendItem(const ZCTVItemInfo& Info, ZCTVItem* Group) {
    guard(MsnTree::InsertFriendItem);
    if (!Group || !OwnsItem(Group)) return nullptr;
    if (ZCTVItem* Earlier = FindContactItem(FString(Info.Text3))) DeleteContactItem(Earlier);
    const INT Index = GetFriendInsertIndex(Info, Group);
    ZCTVItem* Item = InsertItem(&Info, Group);
    std::vector<ZCTVItem*>& Children = Group->Children.GetStd();
    // Appended, then turned back to its place: only the contacts after the place shift, and
    // the group is not searched for the new item.
    if (Item && Index >= 0 && Index < (INT)Children.size() && Children.back() == Item)
        std::rotate(Children.begin() + Index, Children.end() - 1, Children.end());
    if (Item) {
        m_ContactItems[MsnTreeAccountKey(Item->Text3)] = Item;
        m_Placements[Item] = m_NextPlacement++;
    }
    return Item;
    unguard;
}

INT MsnTree::CompareInGroup(const ZCTVItem* A, const ZCTVItem* B) const {
    const INT ByName = Util::MsnCompareFriend(*A->Label, MsnTreeIsOnline(A->Text4), *B->Label, MsnTreeIsOnline(B->Text4));
    if (ByName != 0) return ByName;
    const auto PlacedA = m_Placements.find(A), PlacedB = m_Placements.find(B);
    const uint64_t PA = PlacedA == m_Placements.end() ? 0 : PlacedA->second;
    const uint64_t PB = PlacedB == m_Placements.end() ? 0 : PlacedB->second;
    return PA > PB ? -1 : PA < PB ? 1 : 0;
}

INT MsnTree::FindIndexInGroup(const ZCTVItem* Item) const {
    const ZCTVItem* Group = Item ? Item->Parent : nullptr;
    if (!Group) return -1;
    const std::vector<ZCTVItem*>& Children = Group->Children.GetStd();
    const auto At = std::lower_bound(Children.begin(), Children.end(), Item,
                                     [this](const ZCTVItem* Child, const ZCTVItem* Sought) { return CompareInGroup(Child, Sought) < 0; });
    if (At != Children.end() && *At == Item) return (INT)(At - Children.begin());
    // Only an item put in its group some other way than InsertFriendItem is out of that
    // order: it is looked for.
    return Group->Children.FindItemIndex(const_cast<ZCTVItem*>(Item));
}

void MsnTree::UpdateContactItem(ZCTVItem* Item, const FString& Label, const FString& Status) {
    guard(MsnTree::UpdateContactItem);
    ZCTVItem* Group = Item && OwnsItem(Item) ? Item->Parent : nullptr;
    if (!Group) return;
    // Its place by its old name and presence (the group is in order), then the new ones.
    const INT Old = FindIndexInGroup(Item);
    Item->SetLabel(*Label);
    Item->SetText4(*Status);
    m_Placements[Item] = m_NextPlacement++;
    // Still between its neighbours: nothing moves. Else it goes before the first of the
    // others that does not sort before it: that one lies before its old place when its
    // neighbour before it no longer sorts before it, else after. Only the items between the
    // two places shift.
    auto Before = [&](const ZCTVItem* A, const ZCTVItem* B) {
        return Util::MsnCompareFriend(*A->Label, MsnTreeIsOnline(A->Text4), *B->Label, MsnTreeIsOnline(B->Text4)) < 0;
    };
    std::vector<ZCTVItem*>& Children = Group->Children.GetStd();
    const auto At = Children.begin() + Old;
    if (At != Children.begin() && !Before(*(At - 1), Item)) {
        const auto To = std::lower_bound(Children.begin(), At, Item, Before);
        std::rotate(To, At, At + 1);
    } else if (At + 1 != Children.end() && Before(*(At + 1), Item)) {
        const auto To = std::lower_bound(At + 1, Children.end(), Item, Before);
        std::rotate(At, At + 1, To);
    }
    unguard;
}

ZCTVItem* MsnTree::FindContactItem(const FString& Account) const {
    const auto Found = m_ContactItems.find(MsnTreeAccountKey(*Account));
    return Found == m_ContactItems.end() ? nullptr : Found->second;
}

void MsnTree::DeleteContactItem(ZCTVItem* Item) {
    guard(MsnTree::DeleteContactItem);
    if (!Item || !OwnsItem(Item)) return;
    // Where it is among its group's contacts, found by halving: a long group is not searched.
    const INT Index = FindIndexInGroup(Item);
    const auto Found = m_ContactItems.find(MsnTreeAccountKey(Item->Text3));
    if (Found != m_ContactItems.end() && Found->second == Item) m_ContactItems.erase(Found);
    m_Placements.erase(Item);
    DeleteItem(&Item, Index);
    unguard;
}

INT MsnTree::DeleteAllItems() {
    guard(MsnTree::DeleteAllItems);
    m_ContactItems.clear();
    m_Placements.clear();
    return ZCTree::DeleteAllItems();
    unguard;
}

FString MsnTree::MakeGroupLabel(const ZCTVItem* Group) {
    INT Online = 0;
    for (INT i = 0; i < Group->GetChildCount(); i++) {
        const ZCTVItem* Child = Group->GetChild(i);
        if (Child && appStrcmp(Child->Text4, TEXT("FLN")) != 0 && appStrcmp(Child->Text4, TEXT("HDN")) != 0) Online++;
    }
    return FString::Printf(TEXT("%s (%d/%d)"), *Group->Label, Online, Group->GetChildCount());
}

void MsnTree::DrawFittedLabel(ZCGDevice* Device, const ZCTVItem* Item, INT X, INT Y, const FString& Text) {
    if (!Device) return;
    const INT BW = (INT)Item->ButtonRect.Width, IW = (INT)Item->IconRect.Width;
    FString Shown;
    Util::FitTextToWidth(Text, Shown, MSNTREE_LABEL_RIGHT - BW - IW - Item->TextGap - X, MsnTreeLabelReserve);
    Device->DrawTextW(X + BW + Item->TextGap + IW + ZTREE_LABEL_GAP, GetLabelY(Item, Y), MSNCOLOR_Text, *Shown);
}

INT MsnTree::DrawItem(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) {
    guard(MsnTree::DrawItem);
    if (!Item) return 0;
    const INT BW = (INT)Item->ButtonRect.Width;
    const INT IW = (INT)Item->IconRect.Width, IH = (INT)Item->IconRect.Height;

    // 1-2. The button of the item's state and the selection bar.
    DrawItemButton(Device, Item, X, Y);
    DrawItemSelection(Device, Item, X, Y);

    // 3. The icon: a blocked contact's, else its presence's (groups and the root have none).
    const INT IconX = X + BW + Item->TextGap;
    if (Device) {
        const TCHAR* IconName = nullptr;
        if (Item->Text3[0] && m_pBlockList && m_pBlockList->FindFriend(FString(Item->Text3)))
            IconName = MSN_ICON_BLOCKED;
        else
            IconName = MsnUI::StatusIconName(FString(Item->Text4), MSNICONS_Tree);
        if (UTexture* Icon = MsnUI::LoadNamedTexture(IconName)) Device->DrawTexture(IconX, Y, IW, IH, 0, 0, IW, IH, Icon, 255);
    }

    // 4. Where the icon and the label area are, for hit tests and the tooltip.
    Item->IconRect.X = Item->TextRect.X = IconX;
    Item->IconRect.Y = Item->TextRect.Y = Y;

    // 5. The label: a contact's name, a group's name with its counts; cut to fit.
    if (Device && (Item->Label[0] || MsnTreeKind(Item) == MSNTREE_KIND_Group))
        DrawFittedLabel(Device, Item, X, Y, Item->bCenterOnIcon == 1 ? FString(Item->Label) : MakeGroupLabel(Item));

    // 6. The children of an expanded item follow; a collapsed item's are out of hit tests.
    return DrawItemChildren(Device, Item, X, Y);
    unguard;
}

INT MsnTree::OnPostPaint(ZCGDevice* Device) {
    guard(MsnTree::OnPostPaint);
    if (!Device || !m_pTooltip || !HasFocus() || !m_pHover || !m_pHover->Text3[0]) return 1;
    TooltipInfo Info;
    Info.SetTextTooltipInfo(m_pHover->Text3, TOOLTIP_SIMPLE);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawSimpleTooltip(Device, Info, m_pHover->TextRect.X + (INT)m_pHover->IconRect.Width + ZTREE_LABEL_GAP,
                                  m_pHover->TextRect.Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- MsnTreeCtrl --------------------------------------------------------------------------------

MsnTreeCtrl::~MsnTreeCtrl() { ConditionalDestroy(); }

INT MsnTreeCtrl::OnCreate() {
    guard(MsnTreeCtrl::OnCreate);
    // The scroll window's bar, then this control's own tree instead of the base's.
    ZCScrollWnd::OnCreate();
    m_pMsnTree = AdoptMsnTree(this, new MsnTree(), MSNTREE_ID);
    return 1;
    unguard;
}

INT MsnTreeCtrl::OnDestroy() {
    guard(MsnTreeCtrl::OnDestroy);
    m_pMsnTree = nullptr;
    return ZCTreeCtrl::OnDestroy();
    unguard;
}

INT MsnTreeCtrl::OnPaint(ZCGDevice* Device) { return ZCTreeCtrl::OnPaint(Device); }

INT MsnTreeCtrl::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(MsnTreeCtrl::OnLButtonDblClick);
    return ForwardMsnTreeDblClick(this, WParam, LParam);
    unguard;
}

INT ForwardMsnTreeDblClick(ZCTreeCtrl* Ctrl, WPARAM WParam, LPARAM LParam) {
    ZCWnd* Parent = Ctrl ? Ctrl->GetParentWnd() : nullptr;
    if (!Parent) return 0;
    Parent->WindowProc(WM_LBUTTONDBLCLK, WParam, LParam);
    return 1;
}

void MsnTreeCtrl::SetLists(MsnFriend* Me, MsnGroupList* Groups, FriendList* Forward, FriendList* Block) {
    m_pMe = Me;
    m_pGroupList = Groups;
    m_pForwardList = Forward;
    m_pBlockList = Block;
}

void MsnTreeCtrl::AddRootItem() {
    guard(MsnTreeCtrl::AddRootItem);
    if (!m_pMsnTree || m_pMsnTree->GetRootItem()) return;
    ZCTVItemInfo Info;
    Info.Values[MSNTREE_WORD_Kind] = 0;
    m_pMsnTree->InsertItem(&Info, nullptr);
    unguard;
}

void MsnTreeCtrl::AddGroupItem(MsnGroup Group) {
    guard(MsnTreeCtrl::AddGroupItem);
    if (!m_pMsnTree || !m_pMsnTree->GetRootItem()) return;
    ZCTVItemInfo Info;
    Info.Values[MSNTREE_WORD_First] = Group.GetId();
    Info.Values[MSNTREE_WORD_Kind] = MSNTREE_KIND_Group;
    // The decoded name: the stored one carries the wire's escapes ("Guild%20Mates").
    Info.SetLabel(*Group.GetDisplayName());
    Info.Icon = ZCObject::LoadTexture(MSNTREE_GROUP_ICON, 1);
    Info.ExpandedButton = ZCObject::LoadTexture(MSNTREE_MINUS_BUTTON, 1);
    Info.CollapsedButton = ZCObject::LoadTexture(MSNTREE_PLUS_BUTTON, 1);
    Info.ButtonRect = ZCRect(0, 0, (FLOAT)MsnTreeGroupButton, (FLOAT)MsnTreeGroupButton);
    Info.IconRect = ZCRect(0, 0, 0.f, (FLOAT)MsnTreeGroupIconH);
    Info.TextRect = ZCRect(0, 0, (FLOAT)MsnTreeTextW, (FLOAT)MsnTreeTextH);
    Info.bCenterOnIcon = 0;
    m_pMsnTree->InsertGroupItem(Info);
    unguard;
}

void MsnTreeCtrl::AddFriendItem(MsnFriend Friend) {
    guard(MsnTreeCtrl::AddFriendItem);
    if (!m_pMsnTree || !m_pMsnTree->GetRootItem()) return;
    ZCTVItem* Group = FindGroupItem(Friend.GroupId);
    if (!Group) return;
    ZCTVItemInfo Info;
    Info.Values[MSNTREE_WORD_First] = Friend.GroupId;
    Info.Values[MSNTREE_WORD_Kind] = MSNTREE_KIND_Friend;
    Info.SetLabel(*Friend.GetDisplayName());
    Info.SetText3(*Friend.Account);
    Info.SetText4(*Friend.Status);
    Info.Icon = ZCObject::LoadTexture(MSN_ICON_OFFLINE, 1);
    Info.ButtonRect = ZCRect(0, 0, 0.f, 0.f);
    Info.IconRect = ZCRect(0, 0, (FLOAT)MsnTreeContactIcon, (FLOAT)MsnTreeContactIcon);
    Info.TextRect = ZCRect(0, 0, (FLOAT)MsnTreeTextW, (FLOAT)MsnTreeTextH);
    Info.bCenterOnIcon = 1;
    m_pMsnTree->InsertFriendItem(Info, Group);
    unguard;
}

ZCTVItem* MsnTreeCtrl::FindGroupItem(INT GroupId) const {
    // Groups only: a contact's item carries its group's id as well.
    ZCTVItem* Root = m_pMsnTree ? m_pMsnTree->GetRootItem() : nullptr;
    if (!Root) return nullptr;
    for (ZCTVItem* Child : Root->Children)
        if (Child && MsnTreeKind(Child) == MSNTREE_KIND_Group && Child->Values[MSNTREE_WORD_First] == GroupId) return Child;
    return nullptr;
}

ZCTVItem* MsnTreeCtrl::FindItemByAccount(const FString& Account, ZCTVItem* Start) {
    if (!Start) return nullptr;
    if (appStrcmp(Start->Text3, *Account) == 0) return Start;
    for (ZCTVItem* Child : Start->Children)
        if (ZCTVItem* Found = FindItemByAccount(Account, Child)) return Found;
    return nullptr;
}

void MsnTreeCtrl::RemoveFriend(const FString& Account) {
    guard(MsnTreeCtrl::RemoveFriend);
    if (!m_pMsnTree || !m_pMsnTree->GetRootItem()) return;
    m_pMsnTree->DeleteContactItem(m_pMsnTree->FindContactItem(Account));
    unguard;
}

void MsnTreeCtrl::UpdateFriendItem(MsnFriend Friend) {
    guard(MsnTreeCtrl::UpdateFriendItem);
    if (!m_pMsnTree || !m_pMsnTree->GetRootItem()) return;
    ZCTVItem* Group = FindGroupItem(Friend.GroupId);
    ZCTVItem* Item = m_pMsnTree->FindContactItem(Friend.Account);
    if (!Item || !Group || Item->Parent != Group) {
        // Under another group or none: made again where it belongs (or not shown).
        m_pMsnTree->DeleteContactItem(Item);
        AddFriendItem(Friend);
        return;
    }
    m_pMsnTree->UpdateContactItem(Item, Friend.GetDisplayName(), Friend.Status);
    unguard;
}
