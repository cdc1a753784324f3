// The window-based tree: item windows, drawing and placing, and the scrolling control.
#include "ZGaraTree.h"

#include "UnCanvas.h"
#include "ZGDevice.h"
#include "ZSliderBar.h"

namespace {
// Pixel width of Text as the device measures it; null or empty gives 0 without calling the device.
INT LabelWidth(const TCHAR* Text) {
    if (!Text || !Text[0]) return 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

// Whether Inner lies wholly inside Outer (sizes truncated).
INT RectInside(const ZCRect& Inner, const ZCRect& Outer) {
    // Sizes are truncated to integers and touching edges count as inside: Inner (0,10,50,20) in
    // Outer (0,0,100,30) gives 10+20 = 30 <= 30, so 1.
    return Outer.X <= Inner.X && Outer.Y <= Inner.Y && Inner.X + (INT)Inner.Width <= Outer.X + (INT)Outer.Width &&
                   Inner.Y + (INT)Inner.Height <= Outer.Y + (INT)Outer.Height
               ? 1
               : 0;
}
}  // namespace

// ---- ZCGaraTVItemInfo --------------------------------------------------------------------------

ZCGaraTVItemInfo::ZCGaraTVItemInfo() {
    // ID and Kind start at -1; every other scalar and pointer starts at zero and both buffers
    // empty, while the FString arrays start empty by their own construction.
    Icon = nullptr;
    ID = -1;
    Value = 0;
    Data[0] = Data[1] = nullptr;
    Reserved[0] = Reserved[1] = 0;
    Label[0] = 0;
    Text[0] = 0;
    ItemWidth = ItemHeight = IconWidth = IconHeight = 0;
    Extra[0] = Extra[1] = 0;
    Kind = -1;
    for (INT& R : Rect) R = 0;
    for (INT i = 0; i < ZGARATREE_LINES; i++) {
        LineTextures[i] = nullptr;
        LineValues[0][i] = LineValues[1][i] = LineValues[2][i] = 0;
    }
    LineWord = 0;
    for (INT& W : Words) W = 0;
}

void ZCGaraTVItemInfo::SetLabel(const TCHAR* InText) { appStrncpy(Label, InText ? InText : TEXT(""), ZGARATREE_LABEL_SIZE); }
void ZCGaraTVItemInfo::SetText(const TCHAR* InText) { appStrncpy(Text, InText ? InText : TEXT(""), ZGARATREE_TEXT_SIZE); }

// ---- ZCGaraTVItem ------------------------------------------------------------------------------

ZCGaraTVItem::ZCGaraTVItem() {}

ZCGaraTVItem::~ZCGaraTVItem() { ConditionalDestroy(); }

INT ZCGaraTVItem::OnCreate() {
    guard(ZCGaraTVItem::OnCreate);
    ZControl::OnCreate();
    // InsertItem sizes the item before registering it, so these hold the icon-plus-label size
    // rather than a default.
    m_nCreateWidth = (INT)m_Rect.Width;
    m_nCreateHeight = (INT)m_Rect.Height;
    return 1;
    unguard;
}

INT ZCGaraTVItem::OnPaint(ZCGDevice* Device) {
    guard(ZCGaraTVItem::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCGaraTVItem::OnPostPaint(ZCGDevice* Device) {
    guard(ZCGaraTVItem::OnPostPaint);
    // Returns 0 in every case; it draws only with a tooltip object and a nonempty title, placed at
    // the item's origin.
    if (!Device || !m_pTooltip || !m_TooltipInfo.Title.Len()) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawSimpleTooltip(Device, m_TooltipInfo, 0, 0, m_Rect);
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

INT ZCGaraTVItem::Contains(const ZCGaraTVItem* Item) const {
    // Walks up from Item through the parents, so an item counts as containing itself.
    for (const ZCGaraTVItem* I = Item; I; I = I->m_pParentItem)
        if (I == this) return 1;
    return 0;
}

INT ZCGaraTVItem::IsOpenToRoot() const {
    // Starts at the parent, so the item's own expanded flag does not matter; the root always gives
    // 1.
    for (const ZCGaraTVItem* P = m_pParentItem; P; P = P->m_pParentItem)
        if (!P->m_bExpanded) return 0;
    return 1;
}

INT ZCGaraTVItem::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCGaraTVItem::OnLButtonDown);
    // The screen point becomes item-relative, cut to 16 bits and sign-extended, which is the space
    // m_ButtonArea is given in.
    const INT X = (INT)(SWORD)(UnpackPointX(LParam) - m_Rect.X);
    const INT Y = (INT)(SWORD)(UnpackPointY(LParam) - m_Rect.Y);
    // Only the siblings are cleared; the item's own m_bSelected stays as it was unless it opens
    // below.
    if (m_pParentItem)
        for (ZCGaraTVItem* Sibling : m_pParentItem->m_Children)
            if (Sibling) Sibling->m_bSelected = 0;
    if (m_Children.Num()) {
        const INT bBefore = m_bExpanded;
        m_bExpanded = !m_bExpanded;
        if (m_bExpanded) m_bSelected = 1;
        // Edges included on every side.
        const ZCRect& A = m_ButtonArea;
        // The toggle is undone when the press falls in the area: with area (0,0,16,16) a press at
        // (16,8) lies on the right edge, counts as inside and restores the old state. A closed
        // item opened and restored here still keeps m_bSelected set to 1.
        if (A.X <= X && X <= A.X + (INT)A.Width && A.Y <= Y && Y <= A.Y + (INT)A.Height)
            m_bExpanded = bBefore;
    }
    ZCWnd* Parent = GetParentWnd();
    // Cast gives null for a plain tree, so only a quest journal tree records the clicked item.
    if (ZCQuestGaraTree* Quest = Cast<ZCQuestGaraTree>(Parent)) Quest->SetCurrentItem(this);
    if (Parent) Parent->SetFocus();
    return 1;
    unguard;
}

// ---- ZCGaraTree --------------------------------------------------------------------------------

ZCGaraTree::ZCGaraTree() {}

ZCGaraTree::~ZCGaraTree() { ConditionalDestroy(); }

void ZCGaraTree::SetFocus() {
    guard(ZCGaraTree::SetFocus);
    if (ZCWnd* Parent = GetParentWnd()) Parent->SetFocus();
    unguard;
}

INT ZCGaraTree::OnDestroy() {
    guard(ZCGaraTree::OnDestroy);
    DeleteAllItems();
    return ZControl::OnDestroy();
    unguard;
}

ZCGaraTVItem* ZCGaraTree::InsertItem(const ZCGaraTVItemInfo* Info, ZCGaraTVItem* Parent) {
    guard(ZCGaraTree::InsertItem);
    if (!Info) return nullptr;
    // One root per tree: a null parent is refused while a root exists.
    if (!Parent && m_pRoot) return nullptr;
    // Items of one tree are its own child windows.
    if (Parent && Parent->GetParentWnd() != this) return nullptr;
    ZCGaraTVItem* Item = new ZCGaraTVItem();
    // The description is copied whole and both buffers get a terminator in their last slot, so an
    // unterminated caller label cannot run past its buffer in LabelWidth or the drawing.
    Item->m_Info = *Info;
    Item->m_Info.Label[ZGARATREE_LABEL_SIZE - 1] = 0;
    Item->m_Info.Text[ZGARATREE_TEXT_SIZE - 1] = 0;
    Item->m_TooltipInfo.SetTextTooltipInfo(Item->m_Info.Label, ZGARATREE_TOOLTIP_KIND);
    // For example an icon 16 wide and a label measured at 40 pixels give 16 + 40 + 2 = 58.
    Item->m_Info.ItemWidth = Item->m_Info.IconWidth + LabelWidth(Item->m_Info.Label) + 2;
    Item->m_Info.ItemHeight = Item->m_Info.IconHeight;
    Item->SetControlID(ZGARATREE_ITEM_ID);
    // Sized before registration so that OnCreate keeps the item's real size; placed by the
    // first paint.
    Item->SetPosition(0, 0, Item->m_Info.ItemWidth, Item->m_Info.ItemHeight, 0, 0, 3);
    // Shown, and it takes the post-paint pass to draw its label tooltip when hovered.
    if (!(Item = AdoptChild(Item, ZWS_SHOW | ZWS_POSTPAINT))) return nullptr;
    // Out of sight until a paint places it over its row: at the tree's corner it would
    // cover the root's row, and under a closed branch it has no row at all.
    Item->HideWindow();
    // Linked into the tree only after adoption succeeded, so a refused window leaves no parent or
    // root link.
    if (Parent) {
        Item->m_pParentItem = Parent;
        Parent->m_Children.AddItem(Item);
    } else {
        m_pRoot = Item;
    }
    return Item;
    unguard;
}

void ZCGaraTree::DeleteItem(ZCGaraTVItem** ItemRef) {
    guard(ZCGaraTree::DeleteItem);
    if (!ItemRef || !*ItemRef) return;
    ZCGaraTVItem* Item = *ItemRef;
    // Another tree's window is not this tree's to free.
    if (Item->GetParentWnd() != this) return;
    *ItemRef = nullptr;
    // Each recursive call removes its child from this list through RemoveItem, so the list shrinks
    // by one per pass; the local Child is what gets nulled, not the list entry.
    while (Item->m_Children.Num()) {
        ZCGaraTVItem* Child = Item->m_Children.Last();
        DeleteItem(&Child);
    }
    // No list or reference may keep the freed window.
    if (ZCGaraTVItem* Parent = Item->m_pParentItem) Parent->m_Children.RemoveItem(Item);
    Item->m_pParentItem = nullptr;
    if (Item == m_pRoot) m_pRoot = nullptr;
    // A quest journal tree drops its current and hovered pointers to the item so neither is left
    // pointing at freed memory.
    if (ZCQuestGaraTree* Quest = Cast<ZCQuestGaraTree>(this)) {
        if (Quest->m_pCurrentItem == Item) Quest->m_pCurrentItem = nullptr;
        if (Quest->m_pHoveredItem == Item) Quest->m_pHoveredItem = nullptr;
    }
    // Unregistered from the window tree before the delete, so the parent holds no handle to a
    // freed window.
    if (ZCWndHandle* Handle = Item->GetHandle()) UnRegisterChildWindow(Handle);
    delete Item;
    unguard;
}

void ZCGaraTree::DeleteAllItems() {
    guard(ZCGaraTree::DeleteAllItems);
    // A copy is passed so DeleteItem clears the local; m_pRoot is also cleared inside through its
    // root check.
    ZCGaraTVItem* Root = m_pRoot;
    DeleteItem(&Root);
    m_pRoot = nullptr;
    unguard;
}

ZCRect ZCGaraTree::GetViewRect() const {
    // Without a parent the view is the tree's own rectangle. With one, the top moves by the scroll
    // offset and the height becomes the parent's: a tree at Y 100, offset 40 and parent height 274
    // gives a view from 140, 274 pixels tall.
    ZCRect View(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (ZCWnd* Parent = GetParentWnd()) {
        View.Y = m_Rect.Y + m_nScrollOffset;
        View.Height = Parent->GetWindowRect().Height;
    }
    return View;
}

INT ZCGaraTree::IsItemInView(const ZCGaraTVItem* Item) const {
    if (!Item) return 0;
    // A tree without a parent treats every item as visible.
    if (!GetParentWnd()) return 1;
    return RectInside(Item->GetWindowRect(), GetViewRect());
}

void ZCGaraTree::HideSubtree(ZCGaraTVItem* Item) {
    if (!Item) return;
    for (ZCGaraTVItem* Child : Item->m_Children) {
        if (!Child) continue;
        Child->HideWindow();
        HideSubtree(Child);
    }
}

INT ZCGaraTree::IsInclude(INT X, INT Y) {
    // The point must lie in the tree's own rectangle and in the view, so a point on a scrolled-off
    // part of the tall tree is refused.
    if (!ZControl::IsInclude(X, Y)) return 0;
    const ZCRect V = GetViewRect();
    return IsInRect(X, Y, V.X, V.Y, V.Width, V.Height);
}

INT ZCGaraTree::DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    guard(ZCGaraTree::DrawItem);
    if (!Item) return 0;
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const UBOOL bHasChildren = Item->m_Children.Num() > 0;

    // The window over the drawn row: tree-relative, since the item is a registered child.
    // A label longer than the tree is cut at the tree's right edge, so the window never
    // reaches over the scroll bar beside it.
    INT W = Info.ItemWidth + (bHasChildren ? ZGARATREE_EXPAND_WIDTH : 0);
    // A tree 200 wide with the item at X 30 leaves room 170, so a 190-wide window is cut to 170;
    // room of 1 or less gives width 1.
    const INT Room = (INT)m_Rect.Width - X;
    if (W > Room) W = Room > 1 ? Room : 1;
    Item->SetPosition(X, Y, W, Info.ItemHeight, 0, 0, 3);
    // Shown only while inside the view: rows scrolled away take no clicks or hovers.
    if (IsItemInView(Item)) Item->ShowWindow();
    else Item->HideWindow();

    // With a null device the windows are still placed, shown or hidden, and the height is still
    // counted.
    if (Device) {
        if (Info.Icon)
            Device->DrawTexture(X, Y, Info.IconWidth, Info.IconHeight, 0, 0, Info.IconWidth, Info.IconHeight, Info.Icon, 255);
        if (Info.Label[0]) Device->DrawTextW(X + Info.IconWidth + ZGARATREE_ROW_GAP, Y, 0xFF0000FF, Info.Label);
    }

    // Each row takes its icon height plus the 5-pixel gap; children are indented by icon width
    // plus gap and stacked below. A root with a 16-pixel icon and two open leaf children of the
    // same icon gives 21 + 21 + 21 = 63.
    INT H = Info.IconHeight + ZGARATREE_ROW_GAP;
    if (bHasChildren) {
        if (Item->m_bExpanded) {
            for (ZCGaraTVItem* Child : Item->m_Children)
                if (Child) H += DrawItem(Device, Child, X + Info.IconWidth + ZGARATREE_ROW_GAP, Y + H);
        } else {
            // The whole closed branch: an open grandchild's window would stay behind otherwise.
            HideSubtree(Item);
        }
    }
    return H;
    unguard;
}

INT ZCGaraTree::OnPaint(ZCGDevice* Device) {
    guard(ZCGaraTree::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Clipped to the view: the tree is as tall as its content, the control is not.
    const ZCRect V = GetViewRect();
    Device->SetClip(V.X, V.Y, V.Width, V.Height);
    // The root is drawn at the tree's origin; the tree then takes the drawn height as its own,
    // which the control reads for its scroll range, and a null root gives 0.
    m_nContentHeight = DrawItem(Device, m_pRoot, 0, 0);
    SetWindowSize(m_Rect.Width, (FLOAT)m_nContentHeight);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCGaraTree::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    // Stored as packed in LParam, without conversion to tree coordinates.
    m_nLastMouseX = UnpackPointX(LParam);
    m_nLastMouseY = UnpackPointY(LParam);
    return 0;
}

INT ZCGaraTree::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCGaraTree::OnLButtonDown);
    if (ZCWnd* Parent = GetParentWnd()) Parent->SetFocus();
    return 0;
    unguard;
}

// ---- ZCGaraTreeCtrl ----------------------------------------------------------------------------

ZCGaraTreeCtrl::ZCGaraTreeCtrl() { m_nScrollBarWidth = ZGARATREECTRL_BAR_WIDTH; }

ZCGaraTreeCtrl::~ZCGaraTreeCtrl() { ConditionalDestroy(); }

INT ZCGaraTreeCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCGaraTreeCtrl::WindowProc);
    return ZCScrollWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCGaraTreeCtrl::OnCreate() {
    guard(ZCGaraTreeCtrl::OnCreate);
    ZCScrollWnd::OnCreate();
    ZCGaraTree* Tree = new ZCGaraTree();
    Tree->SetControlID(ZGARATREECTRL_TREE_ID);
    // The tree fills the control except the 16-pixel strip on the right, the bar width the
    // constructor set.
    Tree->SetPosition(0, 0, (INT)(m_Rect.Width - (FLOAT)ZGARATREECTRL_BAR_WIDTH), (INT)m_Rect.Height, 0, 0, 3);
    m_pTree = AdoptChild(Tree, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCGaraTreeCtrl::OnDestroy() {
    guard(ZCGaraTreeCtrl::OnDestroy);
    m_pTree = nullptr;
    return ZCScrollWnd::OnDestroy();
    unguard;
}

void ZCGaraTreeCtrl::Clear() {
    guard(ZCGaraTreeCtrl::Clear);
    // The items are deleted first and ResetMovingContent then runs with the empty tree; a null
    // tree still reaches ResetMovingContent.
    if (m_pTree) m_pTree->DeleteAllItems();
    ResetMovingContent(m_pTree);
    unguard;
}

INT ZCGaraTreeCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCGaraTreeCtrl::OnPaint);
    if (Device) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    }
    if (m_pTree) {
        // The range comes from the height the tree recorded on its own paint, plus 21 pixels.
        AdjustScrollRange(m_pTree->GetContentHeight() + ZGARATREECTRL_EXTRA_HEIGHT);
        // Visibility is worked out again on each paint, since scrolling moves the tree and its
        // item windows with it.
        if (m_pTree->GetRootItem()) UpdateItemVisibility(m_pTree->GetRootItem());
    }
    if (Device) {
        Device->ReleaseClip();
        Device->SetOrigin(0, 0);
    }
    return 1;
    unguard;
}

void ZCGaraTreeCtrl::UpdateItemVisibility(ZCGaraTVItem* Item) {
    guard(ZCGaraTreeCtrl::UpdateItemVisibility);
    if (!Item || !m_pTree) return;
    // By where the window is now (it moves with the tree), and only on an open branch.
    if (Item->IsOpenToRoot() && m_pTree->IsItemInView(Item)) Item->ShowWindow();
    else Item->HideWindow();
    for (ZCGaraTVItem* Child : Item->m_Children) UpdateItemVisibility(Child);
    unguard;
}

INT ZCGaraTreeCtrl::OnUpBtnClick() {
    guard(ZCGaraTreeCtrl::OnUpBtnClick);
    // Every scroll path passes the base handler to ScrollMovingContent with the tree, so buttons,
    // slider, wheel and keys all move it the same way.
    return ScrollMovingContent(m_pTree, [this] { return ZCScrollWnd::OnUpBtnClick(); });
    unguard;
}

INT ZCGaraTreeCtrl::OnDownBtnClick() {
    guard(ZCGaraTreeCtrl::OnDownBtnClick);
    return ScrollMovingContent(m_pTree, [this] { return ZCScrollWnd::OnDownBtnClick(); });
    unguard;
}

INT ZCGaraTreeCtrl::OnSliderBarMove(INT Position) {
    guard(ZCGaraTreeCtrl::OnSliderBarMove);
    return ScrollMovingContent(m_pTree, [this, Position] {
        // The slider position goes through SetOffsetFromSlider and the step always reports 1.
        SetOffsetFromSlider(Position);
        return 1;
    });
    unguard;
}

INT ZCGaraTreeCtrl::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCGaraTreeCtrl::OnMouseWheel);
    // Capturing by reference is sound here: the lambda runs inside this call while WParam and
    // LParam are still alive.
    return ScrollMovingContent(m_pTree, [&] { return ZCScrollWnd::OnMouseWheel(WParam, LParam); });
    unguard;
}

INT ZCGaraTreeCtrl::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCGaraTreeCtrl::OnKeyDown);
    // The keys move the offset as the buttons do: the tree follows them alike.
    return ScrollMovingContent(m_pTree, [&] { return ZCScrollWnd::OnKeyDown(Key, LParam); });
    unguard;
}
