// The drawn tree: item records, drawing and hit tests, and the scrolling tree control.
#include "ZTree.h"

#include "UnCanvas.h"
#include "ZGDevice.h"
#include "ZSliderBar.h"

namespace {
// The height of "A" in font 0: labels are centred by it.
INT LabelCharHeight() {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("A"));
    return Size.Height;
}

INT InRect(INT X, INT Y, const ZCRect& R) {
    // Half-open on both axes: with X 10 and Width 20, the values 10 to 29 hit and 30 misses.
    return R.X <= X && X < R.X + (INT)R.Width && R.Y <= Y && Y < R.Y + (INT)R.Height ? 1 : 0;
}
}  // namespace

// ---- ZCTVItemInfo ------------------------------------------------------------------------------

ZCTVItemInfo::ZCTVItemInfo() {
    // ID -1 by default and labels centred on the icon. The three textures start null, so no button
    // or icon is drawn until one is set.
    ID = -1;
    Values[0] = Values[1] = Values[2] = 0;
    TextGap = 0;
    CollapsedButtonDrop = 0;
    bCenterOnIcon = 1;
    Icon = ExpandedButton = CollapsedButton = nullptr;
}

void ZCTVItemInfo::SetLabel(const TCHAR* Text) { Label.Set(Text); }
void ZCTVItemInfo::SetText2(const TCHAR* Text) { Text2.Set(Text); }
void ZCTVItemInfo::SetText3(const TCHAR* Text) { Text3.Set(Text); }
void ZCTVItemInfo::SetText4(const TCHAR* Text) { Text4.Set(Text); }

// ---- ZCTVItem ----------------------------------------------------------------------------------

void* ZCTVItem::operator new(size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

void ZCTVItem::operator delete(void* Ptr) { GMalloc->Free(Ptr); }

ZCTVItem::ZCTVItem() = default;

ZCTVItem::~ZCTVItem() {
    DeleteAllChildItems();
    Parent = nullptr;
}

// Returns the child on success and null when it is refused; an index outside the list appends.
ZCTVItem* ZCTVItem::AddChildItem(ZCTVItem* Child, INT Index) {
    if (!Child) return nullptr;
    // An item cannot hold itself or an ancestor (the tree would loop), and lives in one
    // list only: one moved here leaves its old parent.
    if (Child->Contains(this)) return nullptr;
    // Detaching first keeps a child in at most one children list; a child already here is taken
    // out and added again at Index.
    if (Child->Parent) Child->Parent->Children.RemoveItem(Child);
    Child->Parent = this;
    if (Index < 0 || Index >= Children.Num()) Children.AddItem(Child);
    else Children.InsertItem(Index, Child);
    return Child;
}

void ZCTVItem::DeleteChildItem(ZCTVItem* Child) {
    // A child not found in this list is neither touched nor deleted.
    if (!Child || Children.RemoveItem(Child) == 0) return;
    Child->Parent = nullptr;
    // The child's destructor deletes its own subtree in turn.
    delete Child;
}

void ZCTVItem::DeleteChildAt(INT Index) {
    if (!Children.IsValidIndex(Index)) return;
    ZCTVItem* Child = Children(Index);
    Children.Remove(Index);
    // A null slot is removed from the list with nothing to delete.
    if (!Child) return;
    Child->Parent = nullptr;
    delete Child;
}

void ZCTVItem::DeleteAllChildItems() {
    // Taken out of the list first: a child's destruction never sees a half-emptied list.
    TArray<ZCTVItem*> Old = Children;
    Children.Empty();
    for (ZCTVItem* Child : Old) {
        if (!Child) continue;
        Child->Parent = nullptr;
        delete Child;
    }
}

// Only direct children become visible; deeper descendants keep their own flags.
void ZCTVItem::ExpandItem() {
    bExpanded = 1;
    for (ZCTVItem* Child : Children)
        if (Child) Child->bVisible = 1;
}

void ZCTVItem::CollapseItem() {
    bExpanded = 0;
    for (ZCTVItem* Child : Children)
        if (Child) Child->bVisible = 0;
}

INT ZCTVItem::Contains(const ZCTVItem* Item) const {
    // Walks up from Item, so an item contains itself and every descendant: A->Contains(B) is 1
    // when A is B or an ancestor of B.
    for (const ZCTVItem* I = Item; I; I = I->Parent)
        if (I == this) return 1;
    return 0;
}

// Linear search of the parent's list; a root, or an item not found there, has no next sibling.
ZCTVItem* ZCTVItem::GetNextSibling(ZCTVItem* Item) {
    if (!Item || !Item->Parent) return nullptr;
    const TArray<ZCTVItem*>& Siblings = Item->Parent->Children;
    const INT Index = Siblings.FindItemIndex(Item);
    if (Index == INDEX_NONE || Index + 1 >= Siblings.Num()) return nullptr;
    return Siblings(Index + 1);
}

// Descends to the first child when there is one, else moves to the next sibling; after a last
// child it returns null instead of climbing to the parent's sibling.
ZCTVItem* ZCTVItem::GetNextItem(ZCTVItem* Item) {
    if (!Item) return nullptr;
    if (Item->Children.Num()) return Item->Children(0);
    return GetNextSibling(Item);
}

// Depth-first, parent before children, on the rects recorded at the last draw; an invisible item
// hides its whole subtree from the test.
ZCTVItem* ZCTVItem::FindItemAt(INT X, INT Y, ZCTVItem* Item) {
    if (!Item || !Item->bVisible) return nullptr;
    if (InRect(X, Y, Item->ButtonRect) || InRect(X, Y, Item->TextRect)) return Item;
    for (ZCTVItem* Child : Item->Children)
        if (ZCTVItem* Found = FindItemAt(X, Y, Child)) return Found;
    return nullptr;
}

// ---- ZCTree ------------------------------------------------------------------------------------

ZCTree::ZCTree() {
    m_pSelectTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectEndTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);
}

ZCTree::~ZCTree() {
    ConditionalDestroy();
    // A tree that never went through OnDestroy still owns its items.
    DeleteAllItems();
}

INT ZCTree::OnDestroy() {
    guard(ZCTree::OnDestroy);
    ZControl::OnDestroy();
    DeleteAllItems();
    return 1;
    unguard;
}

ZCTVItem* ZCTree::InsertItem(const ZCTVItemInfo* Info, ZCTVItem* Parent) {
    guard(ZCTree::InsertItem);
    if (!Info) return nullptr;
    // Without a parent, only the first item can become the root and a second root is refused; a
    // parent from another tree is refused as well.
    if (!Parent && m_pRoot) return nullptr;
    if (Parent && !OwnsItem(Parent)) return nullptr;
    ZCTVItem* Item = new ZCTVItem();
    // Copies only the info base part, so the new item's tree links stay as its constructor left
    // them.
    static_cast<ZCTVItemInfo&>(*Item) = *Info;
    if (Parent) return Parent->AddChildItem(Item, -1);
    m_pRoot = Item;
    return Item;
    unguard;
}

INT ZCTree::DeleteAllItems() {
    guard(ZCTree::DeleteAllItems);
    // The tree's pointers are cleared before the delete so that none of them points into freed
    // items; the method returns 0 in every case.
    ZCTVItem* Root = m_pRoot;
    m_pRoot = nullptr;
    m_pExtraItem1 = m_pExtraItem2 = nullptr;
    m_pSelected = m_pHover = nullptr;
    delete Root;
    return 0;
    unguard;
}

// ItemRef is cleared in any case. IndexInParent is a hint tried first, and a stale index falls
// back to a search of the parent's list.
void ZCTree::DeleteItem(ZCTVItem** ItemRef, INT IndexInParent) {
    guard(ZCTree::DeleteItem);
    if (!ItemRef || !*ItemRef || !OwnsItem(*ItemRef)) return;
    ZCTVItem* Item = *ItemRef;
    // Every reference into the subtree goes, not only one naming the item itself: a
    // selection inside a deleted branch would otherwise outlive its record.
    ZCTVItem** Refs[] = {&m_pExtraItem1, &m_pExtraItem2, &m_pSelected, &m_pHover};
    for (ZCTVItem** Ref : Refs)
        if (*Ref && Item->Contains(*Ref)) *Ref = nullptr;
    *ItemRef = nullptr;
    if (ZCTVItem* Parent = Item->Parent) {
        if (Parent->GetChild(IndexInParent) == Item) Parent->DeleteChildAt(IndexInParent);
        else Parent->DeleteChildItem(Item);
    } else {
        // An owned item with no parent can only be the root.
        if (Item == m_pRoot) m_pRoot = nullptr;
        delete Item;
    }
    unguard;
}

// Climbs to the top of Item's chain. Only an item whose top is this tree's root counts as owned;
// null gives 0.
INT ZCTree::OwnsItem(const ZCTVItem* Item) const {
    const ZCTVItem* Top = Item;
    while (Top && Top->Parent) Top = Top->Parent;
    return Top && Top == m_pRoot ? 1 : 0;
}

void ZCTree::DrawItemButton(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) {
    // Without a button of the item's state, the button's place is not recorded.
    const INT BW = (INT)Item->ButtonRect.Width, BH = (INT)Item->ButtonRect.Height;
    if (Item->bExpanded && Item->ExpandedButton) {
        // The position is recorded even without a device, so the hit rects still follow the
        // layout.
        if (Device) Device->DrawTexture(X, Y, BW, BH, 0, 0, BW, BH, Item->ExpandedButton, 255);
        Item->ButtonRect.X = X;
        Item->ButtonRect.Y = Y;
    } else if (!Item->bExpanded && Item->CollapsedButton) {
        // The collapsed button is drawn CollapsedButtonDrop pixels lower, but its recorded hit
        // position stays at Y.
        if (Device)
            Device->DrawTexture(X, Y + Item->CollapsedButtonDrop, BW, BH, 0, 0, BW, BH, Item->CollapsedButton, 255);
        Item->ButtonRect.X = X;
        Item->ButtonRect.Y = Y;
    }
}

void ZCTree::DrawItemSelection(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) {
    if (!Item->bSelected || !Device) return;
    // The bar starts after the button and the text gap, where the icon and label begin. The body
    // is tiled over all but ZTREE_SELECT_END pixels of the text width, and the end piece takes the
    // rest.
    const INT BX = X + (INT)Item->ButtonRect.Width + Item->TextGap;
    const INT TW = (INT)Item->TextRect.Width, TH = (INT)Item->TextRect.Height;
    Device->DrawTextureTiled(BX, Y, TW - ZTREE_SELECT_END, TH, 0, 0, 16, 13, m_pSelectTexture, 255);
    Device->DrawTextureTiled(BX + TW - ZTREE_SELECT_END, Y, 32, TH, 0, 0, 32, 13, m_pSelectEndTexture, 255);
}

INT ZCTree::DrawItemChildren(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) {
    // Each row is the icon height plus ZTREE_ROW_GAP. Children are drawn below, shifted right by
    // the button width plus ZTREE_INDENT_GAP, and their heights add up: with a row of h, a parent
    // with two leaf children of the same size returns 3h.
    INT H = (INT)Item->IconRect.Height + ZTREE_ROW_GAP;
    if (Item->bExpanded) {
        for (ZCTVItem* Child : Item->Children)
            if (Child) H += DrawItem(Device, Child, X + (INT)Item->ButtonRect.Width + ZTREE_INDENT_GAP, Y + H);
    } else {
        // Collapsed children are hidden on every draw, so hit tests skip them.
        for (ZCTVItem* Child : Item->Children)
            if (Child) Child->bVisible = 0;
    }
    return H;
}

INT ZCTree::GetLabelY(const ZCTVItem* Item, INT Y) {
    // bCenterOnIcon 1 centres on the icon height and any other value on the button height: a
    // height of 16 with a character height of 12 puts the label 3 pixels down.
    const INT Basis = Item->bCenterOnIcon == 1 ? (INT)Item->IconRect.Height : (INT)Item->ButtonRect.Height;
    return Y + (Basis - LabelCharHeight()) / 2 + 1;
}

INT ZCTree::DrawItem(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y) {
    guard(ZCTree::DrawItem);
    if (!Item) return 0;
    const INT BW = (INT)Item->ButtonRect.Width;
    const INT IW = (INT)Item->IconRect.Width, IH = (INT)Item->IconRect.Height;

    // 1. The button of the item's state.
    DrawItemButton(Device, Item, X, Y);

    // 2-3. The selection bar behind icon and label.
    DrawItemSelection(Device, Item, X, Y);

    // 4-5. Icon, and the selection area's place.
    const INT BX = X + BW + Item->TextGap;
    if (Item->Icon) {
        if (Device) Device->DrawTexture(BX, Y, IW, IH, 0, 0, IW, IH, Item->Icon, 255);
        Item->IconRect.X = BX;
        Item->IconRect.Y = Y;
    }
    // The text rect takes the icon's position even when there is no icon, so hit tests still find
    // the row.
    Item->TextRect.X = BX;
    Item->TextRect.Y = Y;

    // 6. The label, centred on the icon (or the button) height.
    if (Device && Item->Label[0]) Device->DrawTextW(BX + IW + ZTREE_LABEL_GAP, GetLabelY(Item, Y), 0xFFDCDCDC, Item->Label);

    // 7. The rows of an expanded subtree follow; a collapsed item's children are hidden.
    return DrawItemChildren(Device, Item, X, Y);
    unguard;
}

INT ZCTree::OnPaint(ZCGDevice* Device) {
    guard(ZCTree::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (ZCWnd* Parent = GetParentWnd()) {
        // The clip follows the scroll offset and spans the parent's height, so only the rows
        // inside the parent's view are drawn; without a parent nothing is drawn and the content
        // height is not updated.
        Device->SetClip(m_Rect.X, m_Rect.Y + m_nScrollOffset, (INT)m_Rect.Width, (INT)Parent->GetWindowRect().Height);
        // Drawing also records each item's rects; the returned total height becomes the tree's
        // window height.
        m_nContentHeight = DrawItem(Device, m_pRoot, 0, 0);
        SetWindowSize(m_Rect.Width, (FLOAT)m_nContentHeight);
        Device->ReleaseClip();
    }
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCTree::IsInView(INT X, INT Y) const {
    ZCWnd* Parent = GetParentWnd();
    if (!Parent) return 0;
    const ZCRect P = Parent->GetWindowRect();
    const INT Top = m_Rect.Y + m_nScrollOffset;
    // Exclusive at the left and top edges and inclusive at the right and bottom, unlike InRect.
    return m_Rect.X < X && X <= m_Rect.X + (INT)P.Width && Top < Y && Y <= Top + (INT)P.Height ? 1 : 0;
}

INT ZCTree::IsInclude(INT X, INT Y) {
    if (!ZControl::IsInclude(X, Y)) return 0;
    // Without a parent, only the control's own test applies.
    return GetParentWnd() ? IsInView(X, Y) : 1;
}

ZCTVItem* ZCTree::FindItemAtScreen(INT X, INT Y) const {
    // Tree-relative, each coordinate as a 16-bit value.
    const INT RX = (INT)(SWORD)(X - m_Rect.X);
    const INT RY = (INT)(SWORD)(Y - m_Rect.Y);
    return ZCTVItem::FindItemAt(RX, RY, m_pRoot);
}

INT ZCTree::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCTree::OnMouseMove);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The hover clears when the pointer is outside the visible part.
    m_pHover = IsInView(X, Y) ? FindItemAtScreen(X, Y) : nullptr;
    return 1;
    unguard;
}

INT ZCTree::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCTree::OnLButtonDown);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // Rows scrolled out of the view are not there to be clicked.
    if (GetParentWnd() && !IsInView(X, Y)) return 1;
    ZCTVItem* Item = FindItemAtScreen(X, Y);
    if (!Item) return 1;
    // The selected flag moves from the old item to the new one; a click on any item, selected or
    // not, toggles its expansion.
    if (Item != m_pSelected) {
        if (m_pSelected) m_pSelected->bSelected = 0;
        Item->bSelected = 1;
        m_pSelected = Item;
    }
    if (Item->bExpanded) Item->CollapseItem();
    else Item->ExpandItem();
    return 1;
    unguard;
}

// ---- ZCTreeCtrl --------------------------------------------------------------------------------

ZCTreeCtrl::ZCTreeCtrl() { m_nScrollBarWidth = ZTREECTRL_BAR_WIDTH; }

ZCTreeCtrl::~ZCTreeCtrl() { ConditionalDestroy(); }

INT ZCTreeCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTreeCtrl::WindowProc);
    return ZCScrollWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCTreeCtrl::OnCreate() {
    guard(ZCTreeCtrl::OnCreate);
    // The scroll window's own creation runs before the tree is added as a child.
    ZCScrollWnd::OnCreate();
    ZCTree* Tree = new ZCTree();
    Tree->SetControlID(ZTREECTRL_TREE_ID);
    // Placed before registration, so relative to the control.
    Tree->SetPosition(0, 0, (INT)(m_Rect.Width - (FLOAT)ZTREECTRL_BAR_WIDTH), (INT)m_Rect.Height, 0, 0, 3);
    // m_pTree only points into the child list; the window owns the tree.
    m_pTree = AdoptChild(Tree, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCTreeCtrl::OnDestroy() {
    guard(ZCTreeCtrl::OnDestroy);
    m_pTree = nullptr;  // destroyed with the window's child list
    return ZCScrollWnd::OnDestroy();
    unguard;
}

void ZCTreeCtrl::Clear() {
    guard(ZCTreeCtrl::Clear);
    // The items go first, then the moving content is reset; a null tree still reaches the reset.
    if (m_pTree) m_pTree->DeleteAllItems();
    ResetMovingContent(m_pTree);
    unguard;
}

INT ZCTreeCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCTreeCtrl::OnPaint);
    if (Device) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    }
    // The scroll range is the content height recorded by the tree's last paint plus
    // ZTREECTRL_EXTRA_HEIGHT.
    if (m_pTree) AdjustScrollRange(m_pTree->GetContentHeight() + ZTREECTRL_EXTRA_HEIGHT);
    if (Device) {
        Device->ReleaseClip();
        Device->SetOrigin(0, 0);
    }
    return 1;
    unguard;
}

INT ZCTreeCtrl::OnUpBtnClick() {
    guard(ZCTreeCtrl::OnUpBtnClick);
    // Each scroll input runs its handler inside ScrollMovingContent with the tree, so the tree
    // moves with the offset.
    return ScrollMovingContent(m_pTree, [this] { return ZCScrollWnd::OnUpBtnClick(); });
    unguard;
}

INT ZCTreeCtrl::OnDownBtnClick() {
    guard(ZCTreeCtrl::OnDownBtnClick);
    return ScrollMovingContent(m_pTree, [this] { return ZCScrollWnd::OnDownBtnClick(); });
    unguard;
}

INT ZCTreeCtrl::OnSliderBarMove(INT Position) {
    guard(ZCTreeCtrl::OnSliderBarMove);
    return ScrollMovingContent(m_pTree, [this, Position] {
        // The slider position sets the offset directly instead of going through a base-class
        // handler.
        SetOffsetFromSlider(Position);
        return 1;
    });
    unguard;
}

INT ZCTreeCtrl::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCTreeCtrl::OnMouseWheel);
    return ScrollMovingContent(m_pTree, [&] { return ZCScrollWnd::OnMouseWheel(WParam, LParam); });
    unguard;
}

INT ZCTreeCtrl::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCTreeCtrl::OnKeyDown);
    // The keys move the offset as the buttons do: the tree follows them alike.
    return ScrollMovingContent(m_pTree, [&] { return ZCScrollWnd::OnKeyDown(Key, LParam); });
    unguard;
}
