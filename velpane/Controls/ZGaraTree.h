// The window-based tree: every item is a child control of the tree, so items can be shown,
// hidden, clicked and carry their own tooltip, while the tree draws the icons and labels and
// lays the item windows out over what it drew.
//
//   ZCGaraTVItemInfo  the item description the building windows fill (label, icon, up to 50
//                     text lines and nine label/value pairs for the windows that show them)
//   ZCGaraTVItem      "CGaraTVItem"    one item window: its description, parent, children,
//                                      expanded, selected, an optional button area and the
//                                      label tooltip
//   ZCGaraTree        "CGaraTree"      draws and places the items; as tall as its last paint
//   ZCGaraTreeCtrl    "CGaraTreeCtrl"  the scroll window holding one tree, scrolled by
//                                      moving it; keeps the item windows out of sight when
//                                      they are outside its view
//   ZCQuestGaraTree   "CQuestGaraTree" the quest journal's tree: remembers the clicked item
//
// Coordinates: DrawItem places each item window with SetPosition at the same tree-relative
// point it draws at. The item windows are registered children of the tree, and SetPosition
// takes a registered child's point relative to its parent, so each window lands exactly
// over its drawn row and moves with the tree when the control scrolls it.
//
// ZCGaraTVItem replaces 37 OnCreate, 89 OnPaint, 90 OnPostPaint, 95 OnLButtonDown.
// ZCGaraTree replaces 29 SetFocus, 38 OnDestroy, 61 IsInclude, 89 OnPaint, 94 OnMouseMove,
// 95 OnLButtonDown and adds after ZControl's: 109 InsertItem, 110 DeleteItem,
// 111 DeleteAllItems, 112 DrawItem.
// ZCGaraTreeCtrl replaces 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint,
// 92 OnKeyDown, 102 OnMouseWheel and 108-110 of the scroll window, and adds
// 111 UpdateItemVisibility.
#pragma once

#include "ZControl.h"
#include "ZScrollWnd.h"
#include "ZTooltip.h"

class UTexture;
class ZCGDevice;

enum {
    ZGARATREE_LABEL_SIZE = 1024,   // characters of the label, terminator included
    ZGARATREE_TEXT_SIZE = 2048,    // characters of the text
    ZGARATREE_LINES = 50,          // text lines of a description
    ZGARATREE_PAIRS = 9,           // label/value pairs of a description
    ZGARATREE_ROW_GAP = 5,         // pixels below each icon; also between icon and label
    ZGARATREE_EXPAND_WIDTH = 16,   // an item window with children is this much wider
    ZGARATREE_ITEM_ID = 0xA00000,
    ZGARATREE_TOOLTIP_KIND = 0x400,
    ZGARATREECTRL_TREE_ID = 0xA00001,
    ZGARATREECTRL_BAR_WIDTH = 16,
    ZGARATREECTRL_EXTRA_HEIGHT = 21,
};

// Plain record; copying copies every field (strings by value). The tree reads only the icon,
// label, item width and height, icon width and height.
struct ZCGaraTVItemInfo {
    ZCGaraTVItemInfo();

    // Bounded copies: a longer text is cut to fit its buffer; null empties.
    void SetLabel(const TCHAR* Text);
    void SetText(const TCHAR* Text);

    UTexture* Icon;                    // drawn at the item's position
    INT ID;                            // caller's id, -1
    INT Value;                         // caller's value
    void* Data[2];                     // caller's references
    INT Reserved[2];                   // caller's words
    TCHAR Label[ZGARATREE_LABEL_SIZE]; // drawn beside the icon; also the tooltip
    TCHAR Text[ZGARATREE_TEXT_SIZE];   // caller's data
    INT ItemWidth;                     // set by InsertItem: icon width + label width + 2
    INT ItemHeight;                    // set by InsertItem: the icon height
    INT IconWidth;
    INT IconHeight;
    INT Extra[2];                      // caller's words
    INT Kind;                          // caller's value, -1
    INT Rect[4];                       // caller's data
    UTexture* LineTextures[ZGARATREE_LINES];
    FString LineTexts[ZGARATREE_LINES];
    INT LineValues[3][ZGARATREE_LINES];
    INT LineWord;
    FString String;
    INT Words[4];
    FString PairLabels[ZGARATREE_PAIRS];
    FString PairValues[ZGARATREE_PAIRS];
};

class ZCGaraTVItem : public ZControl {
    DECLARE_CLASS(ZCGaraTVItem, ZControl, 0, Velpane)
public:
    ZCGaraTVItem();
    ~ZCGaraTVItem() override;

    // ZControl's, then remembers the size the window has now.
    INT OnCreate() override;                                    // 37
    // Origin and clip at the item; draws nothing (the tree draws the item).
    INT OnPaint(ZCGDevice* Device) override;                    // 89
    // The label tooltip of a hovered item.
    INT OnPostPaint(ZCGDevice* Device) override;                // 90
    // Clears the selection among the siblings; an item with children toggles open or
    // closed (and is selected when it opens) unless the press lies in its button area; a
    // quest journal tree takes it as its current item; the focus goes to the tree.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;   // 95

    INT GetChildCount() const { return m_Children.Num(); }
    ZCGaraTVItem* GetChild(INT Index) const { return m_Children.IsValidIndex(Index) ? m_Children(Index) : nullptr; }
    // Whether Item is this item or lies in its subtree.
    INT Contains(const ZCGaraTVItem* Item) const;
    // Whether every ancestor is expanded (the item's row is drawn).
    INT IsOpenToRoot() const;
    void SetButtonArea(const ZCRect& Area) { m_ButtonArea = Area; }
    const TooltipInfo& GetTooltipInfo() const { return m_TooltipInfo; }

    // Fields, in the order the item record keeps them.
    ZCGaraTVItemInfo m_Info;
    ZCGaraTVItem* m_pParentItem = nullptr;
    TArray<ZCGaraTVItem*> m_Children;
    INT m_bExpanded = 0;
    INT m_bSelected = 0;
    ZCRect m_ItemRect;     // for the building windows
    ZCRect m_ButtonArea;   // relative to the item; a press inside does not toggle
    INT m_nCreateWidth = 0;
    INT m_nCreateHeight = 0;
    TooltipInfo m_TooltipInfo;
};

class ZCGaraTree : public ZControl {
    DECLARE_CLASS(ZCGaraTree, ZControl, 0, Velpane)
public:
    ZCGaraTree();
    ~ZCGaraTree() override;

    // The focus belongs to the tree control: passed to the parent window.
    void SetFocus() override;                                   // 29
    INT OnDestroy() override;                                   // 38
    // Only the part of the tree its parent shows takes the mouse.
    INT IsInclude(INT X, INT Y) override;                       // 61
    INT OnPaint(ZCGDevice* Device) override;                    // 89
    // Remembers the point; returns 0.
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;     // 94
    // Gives the focus to the parent window; returns 0.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;   // 95

    // A new item window from Info under Parent (appended to its children), or the root
    // when Parent is null and the tree has none. Null for a null Info, a second root, a
    // parent of another tree or a window the root manager refuses.
    virtual ZCGaraTVItem* InsertItem(const ZCGaraTVItemInfo* Info, ZCGaraTVItem* Parent);  // 109
    // Deletes the item's subtree depth first, takes the item out of its parent's children,
    // unregisters and frees its window and clears the caller's reference. Nothing for an
    // item of another tree.
    virtual void DeleteItem(ZCGaraTVItem** Item);                                          // 110
    virtual void DeleteAllItems();                                                         // 111
    // Draws and places the item at (X, Y) (tree-relative) and its expanded subtree;
    // returns the height used (0 for a null item).
    virtual INT DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y);             // 112

    // Whether the item window lies wholly inside the part of the tree its parent shows
    // (always, for a tree without parent).
    INT IsItemInView(const ZCGaraTVItem* Item) const;
    // Hides the item windows of Item's whole subtree (Item itself stays).
    static void HideSubtree(ZCGaraTVItem* Item);

    ZCGaraTVItem* GetRootItem() const { return m_pRoot; }
    INT GetContentHeight() const { return m_nContentHeight; }
    INT GetScrollOffset() const { return m_nScrollOffset; }
    void SetScrollOffset(INT Offset) {
        m_nScrollOffset = Offset;
        NoteWndLayoutChange();  // what the tree's IsInclude accepts moves with it
    }
    INT GetLastMouseX() const { return m_nLastMouseX; }
    INT GetLastMouseY() const { return m_nLastMouseY; }

    // Fields, in the order the tree record keeps them.
    ZCGaraTVItem* m_pRoot = nullptr;
    INT m_nContentHeight = 0;
    INT m_nScrollOffset = 0;
    INT m_nLastMouseX = -1;
    INT m_nLastMouseY = -1;

private:
    // The screen rectangle of the part of the tree its parent shows.
    ZCRect GetViewRect() const;
};

// The quest journal's tree (ZQuestGaraTree.cpp): three kinds of item under a root that draws
// nothing, each kind in its own look. A clicked item, and the last step title a paint drew,
// become the current item, which the journal reads after the paint.
//   QUESTITEM_Header  a quest: its name, type icons and level range; plus/minus icons
//   QUESTITEM_Title   a step the character reached: its journal title; down/up icons
//   QUESTITEM_Detail  the step's description and the items it asks for, on a panel
// What the journal puts into each item's ZCGaraTVItemInfo:
//   every kind  Kind, ID (quest id), Value (step; 0 for a header)
//   header      Label (name), Words[0] quest type, Words[1] / Words[2] minimum / maximum
//               level (below 1: no bound)
//   title       Label (title), Extra[0] not-last flag, String (target name), Rect[0..2]
//               (target place), Extra[1] keep-target flag
//   header and title  LineTextures[0..3]: the collapsed, expanded, collapsed-hover and
//               expanded-hover icons
//   detail      Text (description), LineWord (line count, at most 50), per line i:
//               LineTextures[i] icon, LineTexts[i] item name, LineValues[0][i] class id,
//               [1][i] needed count, [2][i] held count; Extra[0] the title's not-last flag
enum EQuestTreeItemKind {
    QUESTITEM_Root = 0,
    QUESTITEM_Header = 1,
    QUESTITEM_Title = 2,
    QUESTITEM_Detail = 3,
};
enum {
    QUESTITEM_ICON_Collapsed = 0,
    QUESTITEM_ICON_Expanded,
    QUESTITEM_ICON_CollapsedOver,
    QUESTITEM_ICON_ExpandedOver,
    QUESTTREE_VIEW_HEIGHT = 274,  // the tree control's height: what the tree draws into
    QUESTTREE_TYPE_ICONS = 5,
};

class ZCQuestGaraTree : public ZCGaraTree {
    DECLARE_CLASS(ZCQuestGaraTree, ZCGaraTree, 0, Velpane)
public:
    ZCQuestGaraTree() = default;
    ~ZCQuestGaraTree() override;

    // ZControl's, the post-paint style, and the panel, type-icon, frame and selection
    // textures.
    INT OnCreate() override;                                                  // 37
    // Clipped to the tree's width and the 274 pixels shown from its scroll offset; the
    // root at (15, 5); the tree takes the drawn height.
    INT OnPaint(ZCGDevice* Device) override;                                  // 89
    // The hovered item's tooltip at the mouse point, while that point is in view.
    INT OnPostPaint(ZCGDevice* Device) override;                              // 90
    INT DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) override;  // 112

    ZCGaraTVItem* GetCurrentItem() const { return m_pCurrentItem; }
    void SetCurrentItem(ZCGaraTVItem* Item) { m_pCurrentItem = Item; }
    ZCGaraTVItem* GetHoveredItem() const { return m_pHoveredItem; }
    // The count text of a detail line: needed N and held H, in the past-step form or not.
    static FString MakeCountText(INT Needed, INT Held, UBOOL bPastStep);
    // The level line of a header ("(Level:5~25)").
    static FString MakeLevelText(INT MinLevel, INT MaxLevel);

    // Both cleared when their item is deleted.
    ZCGaraTVItem* m_pCurrentItem = nullptr;
    ZCGaraTVItem* m_pHoveredItem = nullptr;

private:
    INT DrawHeader(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y, UBOOL bHovered);
    INT DrawTitle(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y, UBOOL bHovered);
    INT DrawDetail(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y);

    UTexture* m_pPanel[3] = {};
    UTexture* m_pTypeIcons[QUESTTREE_TYPE_ICONS] = {};
    UTexture* m_pItemFrame = nullptr;
    UTexture* m_pSelectBar = nullptr;
    UTexture* m_pSelectBarEnd = nullptr;
};

class ZCGaraTreeCtrl : public ZCScrollWnd {
    DECLARE_CLASS(ZCGaraTreeCtrl, ZCScrollWnd, 0, Velpane)
public:
    // Scroll-bar width 16; the tree is made in OnCreate.
    ZCGaraTreeCtrl();
    ~ZCGaraTreeCtrl() override;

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
    // Shows the item window when it lies inside the view and every ancestor is expanded,
    // else hides it; then the same for each child. Nothing for a null item.
    virtual void UpdateItemVisibility(ZCGaraTVItem* Item);            // 111

    ZCGaraTree* GetTree() const { return m_pTree; }

    ZCGaraTree* m_pTree = nullptr;
};
