// The drawn tree and its scrolling control.
//
//   ZCTVItemInfo  the description of one item that callers fill and pass to InsertItem
//                 (copied): id, three values, four texts, the three rectangles the tree
//                 lays out (text/selection area, icon, expand button) and the textures
//   ZCTVItem      one item of the tree (engine allocator): its description, parent,
//                 children in display order, expanded, visible, selected
//   ZCTree        "CTree"      a control that draws the items with their buttons, icons and
//                              labels; a click selects an item and toggles it open or
//                              closed; after each paint it is as tall as what it drew
//   ZCTreeCtrl    "CTreeCtrl"  the scroll window that holds one ZCTree and scrolls it by
//                              moving it (the tree's scroll offset tells how far it went up)
//
// Drawing rules: a row takes icon height + 4 pixels; an expanded item's children follow,
// indented by the button width + 3; the label is drawn 3 pixels right of the icon in
// 0xFFDCDCDC, centred on the icon (or the button) height. Rectangles hold the positions of
// the last paint (tree-relative), so hit tests follow what was drawn.
//
// ZCTree replaces 38 OnDestroy, 61 IsInclude, 89 OnPaint, 94 OnMouseMove, 95 OnLButtonDown
// and adds after ZControl's: 109 InsertItem, 110 DeleteAllItems, 111 DrawItem.
// ZCTreeCtrl replaces 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint, 92 OnKeyDown,
// 102 OnMouseWheel and the scroll window's 108 OnUpBtnClick, 109 OnDownBtnClick,
// 110 OnSliderBarMove.
#pragma once

#include <string>

#include "ZControl.h"
#include "ZScrollWnd.h"

class UTexture;
class ZCGDevice;

enum {
    ZTREE_LABEL_SIZE = 1024,   // characters of the label, terminator included
    ZTREE_TEXT2_SIZE = 2048,   // characters of the second text, terminator included
    ZTREE_TEXT_SIZE = 1024,    // characters of the third and fourth texts, terminator included
    ZTREE_ROW_GAP = 4,         // pixels below each icon
    ZTREE_INDENT_GAP = 3,      // children: button width + this
    ZTREE_LABEL_GAP = 3,       // label: this many pixels right of the icon
    ZTREE_SELECT_END = 49,     // the selection bar's end piece starts this far before the text width ends
    ZTREECTRL_TREE_ID = 0xA00001,
    ZTREECTRL_BAR_WIDTH = 16,
    ZTREECTRL_EXTRA_HEIGHT = 21,  // added to the content height for the scroll range
};

// One text of an item: at most Size - 1 characters (a longer one is cut, as a buffer of Size
// characters with its terminator would cut it), kept at its own length, so an item costs what
// its texts hold rather than four whole buffers. Read as a zero-terminated text.
template <INT Size> class ZCTVItemText {
public:
    void Set(const TCHAR* Text) {
        Data.assign(Text ? Text : TEXT(""));
        if (Data.size() > (size_t)(Size - 1)) Data.resize((size_t)(Size - 1));
    }
    operator const TCHAR*() const { return Data.c_str(); }
    const TCHAR* operator*() const { return Data.c_str(); }

private:
    std::u16string Data;
};

struct ZCTVItemInfo {
    ZCTVItemInfo();

    // Bounded copies: a longer text is cut to fit its size; null empties.
    void SetLabel(const TCHAR* Text);
    void SetText2(const TCHAR* Text);
    void SetText3(const TCHAR* Text);
    void SetText4(const TCHAR* Text);

    INT ID;                                           // caller's item id, -1
    INT Values[3];                                    // caller's values, 0
    ZCTVItemText<ZTREE_LABEL_SIZE> Label;             // drawn beside the item
    ZCTVItemText<ZTREE_TEXT2_SIZE> Text2;             // caller's data, not drawn
    ZCTVItemText<ZTREE_TEXT_SIZE> Text3;
    ZCTVItemText<ZTREE_TEXT_SIZE> Text4;
    ZCRect TextRect;                      // caller: width, height; the tree writes x, y
    ZCRect IconRect;                      // caller: the icon's size; the tree writes x, y
    ZCRect ButtonRect;                    // caller: the button's size; the tree writes x, y
    INT TextGap;                          // pixels between the button and icon/selection/label
    INT CollapsedButtonDrop;              // the collapsed button is drawn this much lower
    INT bCenterOnIcon;                    // 1: label centred on the icon height; 0: on the button's
    UTexture* Icon;
    UTexture* ExpandedButton;
    UTexture* CollapsedButton;
};

struct ZCTVItem : public ZCTVItemInfo {
    ZCTVItem();
    // Destroys the children first (depth first) and clears the parent reference.
    ~ZCTVItem();
    // From GMalloc, tag "new", like the engine's plain records.
    static void* operator new(size_t Size);
    static void operator delete(void* Ptr);

    ZCTVItem(const ZCTVItem&) = delete;
    ZCTVItem& operator=(const ZCTVItem&) = delete;

    // Index -1 (or past the end) appends, another index inserts there; a null child does
    // nothing. The child's parent becomes this item (a child of another item leaves that
    // one). Returns the child; null for a null child or one that is this item or an
    // ancestor of it.
    ZCTVItem* AddChildItem(ZCTVItem* Child, INT Index = -1);
    // Removes the child from the children and destroys it with its subtree (nothing when it
    // is not a child of this item).
    void DeleteChildItem(ZCTVItem* Child);
    // The same for the child at Index, without a search of the children (nothing for an
    // index out of range).
    void DeleteChildAt(INT Index);
    void DeleteAllChildItems();
    // Expanded and every child visible / collapsed and every child invisible (grandchildren
    // keep their flags).
    void ExpandItem();
    void CollapseItem();
    INT GetChildCount() const { return Children.Num(); }
    ZCTVItem* GetChild(INT Index) const { return Children.IsValidIndex(Index) ? Children(Index) : nullptr; }
    // Whether Item is this item or lies in its subtree.
    INT Contains(const ZCTVItem* Item) const;

    // The next child of the same parent; null at the end, for the root or a null item.
    static ZCTVItem* GetNextSibling(ZCTVItem* Item);
    // The first child when there is one, else the next sibling (it does not climb back to a
    // parent's sibling).
    static ZCTVItem* GetNextItem(ZCTVItem* Item);
    // The item under (X, Y) (tree-relative) in Item's subtree: null for a null or invisible
    // item; the item itself when the point lies in its button or text rectangle (sizes
    // truncated, right and bottom edges outside); else the first hit among its children.
    static ZCTVItem* FindItemAt(INT X, INT Y, ZCTVItem* Item);

    ZCTVItem* Parent = nullptr;
    TArray<ZCTVItem*> Children;
    INT bExpanded = 0;
    INT bVisible = 1;
    INT bSelected = 0;
};

class ZCTree : public ZControl {
    DECLARE_CLASS(ZCTree, ZControl, 0, Velpane)
public:
    // No items; loads the selection bar textures.
    ZCTree();
    ~ZCTree() override;

    INT OnDestroy() override;                                  // 38
    // The tree is taller than the view that shows it: only the part inside its parent's
    // rectangle takes the mouse, so rows scrolled out of view cannot catch clicks meant for
    // the windows beneath.
    INT IsInclude(INT X, INT Y) override;                      // 61
    INT OnPaint(ZCGDevice* Device) override;                   // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;    // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95

    // With a parent: a copy of Info appended as the parent's last child. Without one: the
    // root, only while the tree has none (else null). Null for a null description or a
    // parent of another tree.
    virtual ZCTVItem* InsertItem(const ZCTVItemInfo* Info, ZCTVItem* Parent);  // 109
    // Deletes every item; root, the two further references, selection and hover cleared.
    // Returns 0.
    virtual INT DeleteAllItems();                                              // 110
    // Draws the item at (X, Y) (tree-relative) and, when expanded, its subtree; records
    // the positions; returns the height used (0 for a null item).
    virtual INT DrawItem(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y);      // 111

    // Takes the item out of its parent's children (or out of the root) and destroys it
    // with its subtree. Every reference of the tree into the destroyed subtree is cleared,
    // and so is the caller's reference. Nothing for a null reference or item, or an item
    // of another tree. A caller that keeps its children in an order of its own may say
    // where the item is among its siblings (IndexInParent): a long list of siblings is then
    // not searched (it is when the item is not there).
    void DeleteItem(ZCTVItem** Item, INT IndexInParent = INDEX_NONE);

    // Whether the item lies in this tree (under its root).
    INT OwnsItem(const ZCTVItem* Item) const;

    // The steps of DrawItem that a tree drawing its items its own way takes as they are:
    //   DrawItemButton     the button of the item's state at (X, Y), its place recorded
    //   DrawItemSelection  the selection bar behind icon and label, when selected
    //   DrawItemChildren   the rows of an expanded subtree below the item's row (the rest
    //                      hidden from hit tests); the height of the row and the subtree
    //   GetLabelY          the label's y, centred on the icon (or the button) height
    // The icon and label start at X + button width + the item's gap.
    void DrawItemButton(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y);
    void DrawItemSelection(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y);
    INT DrawItemChildren(ZCGDevice* Device, ZCTVItem* Item, INT X, INT Y);
    static INT GetLabelY(const ZCTVItem* Item, INT Y);
    // The item under a screen point (null outside every item).
    ZCTVItem* FindItemAtScreen(INT X, INT Y) const;

    ZCTVItem* GetRootItem() const { return m_pRoot; }
    ZCTVItem* GetSelectedItem() const { return m_pSelected; }
    ZCTVItem* GetHoverItem() const { return m_pHover; }
    INT GetContentHeight() const { return m_nContentHeight; }
    INT GetScrollOffset() const { return m_nScrollOffset; }
    void SetScrollOffset(INT Offset) {
        m_nScrollOffset = Offset;
        NoteWndLayoutChange();  // what the tree's IsInclude accepts moves with it
    }

    // Fields, in the order the tree record keeps them.
    ZCTVItem* m_pRoot = nullptr;
    // Two further references for subclasses; cleared when their item is deleted.
    ZCTVItem* m_pExtraItem1 = nullptr;
    ZCTVItem* m_pExtraItem2 = nullptr;
    ZCTVItem* m_pSelected = nullptr;
    ZCTVItem* m_pHover = nullptr;
    INT m_nContentHeight = 0;   // height of the last paint
    INT m_nScrollOffset = 0;    // how far the tree control has scrolled it up
    UTexture* m_pSelectTexture = nullptr;     // "Q5UI_VD3.ListCtrl.TextSelect"
    UTexture* m_pSelectEndTexture = nullptr;  // "Q5UI_VD3.ListCtrl.TextSelect2"

private:
    // Whether a screen point lies inside the part of the tree its parent shows.
    INT IsInView(INT X, INT Y) const;
};

class ZCTreeCtrl : public ZCScrollWnd {
    DECLARE_CLASS(ZCTreeCtrl, ZCScrollWnd, 0, Velpane)
public:
    // Scroll-bar width 16; the tree is made in OnCreate.
    ZCTreeCtrl();
    ~ZCTreeCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    INT OnUpBtnClick() override;                                      // 108
    INT OnDownBtnClick() override;                                    // 109
    // The offset becomes minus the position (no rounding to line steps).
    INT OnSliderBarMove(INT Position) override;                       // 110

    ZCTree* GetTree() const { return m_pTree; }

    ZCTree* m_pTree = nullptr;
};
