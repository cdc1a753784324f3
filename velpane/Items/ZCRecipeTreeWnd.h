// ZCRecipeGaraTreeWnd, engine class "CRecipeGaraTreeWnd": the ingredient tree of one recipe.
// The header shows the product with its MP cost, success rate and level; below, a tree
// with the product at the root and its ingredients as children; an ingredient that a
// recipe makes with a success rate of 100 percent shows that recipe's ingredients in turn.
// Every node but the root shows "(held/needed)", held counting the inventory's main grid,
// greyed when short. Nodes open and close by a click; the holder scrolls (wheel three steps
// of 15 pixels a notch, the buttons one step, the slider exact pixels).
//
// An item already on the path from the root stays a leaf: recipe data that loops back on
// itself draws the loop once instead of recursing without end.
//
// ZCRecipeGaraTreeCtrl (the scrolling holder, a ZCGaraTreeCtrl) builds the nodes;
// ZCRecipeGaraTree (a ZCGaraTree) draws them. A node's record keeps the item's class id in
// ID, the needed count in Reserved[0] and the held count in Reserved[1]; the root is Kind 1.
#pragma once

#include "ZConsole.h"
#include "ZGaraTree.h"
#include "ZWnd.h"

class ZCButton;
class ZCItem;
class UTexture;

class ZCRecipeGaraTree : public ZCGaraTree {
    DECLARE_CLASS(ZCRecipeGaraTree, ZCGaraTree, 0, Velpane)
public:
    ZCRecipeGaraTree();
    ~ZCRecipeGaraTree() override;

    INT OnCreate() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnPostPaint(ZCGDevice* Device) override;
    INT DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) override;
    ZCGaraTVItem* GetHoveredItem() const { return m_pHovered; }

protected:
    UTexture* m_pClosedBack = nullptr;
    UTexture* m_pOpenBack = nullptr;
    UTexture* m_pLeafBack = nullptr;
    UTexture* m_pPlus = nullptr;
    UTexture* m_pMinus = nullptr;
    UTexture* m_pShort = nullptr;
    ZCGaraTVItem* m_pHovered = nullptr;
};

class ZCRecipeGaraTreeCtrl : public ZCGaraTreeCtrl {
    DECLARE_CLASS(ZCRecipeGaraTreeCtrl, ZCGaraTreeCtrl, 0, Velpane)
public:
    enum { TREE_ID = 0xA00, FULL_RATE = 100 };

    ZCRecipeGaraTreeCtrl();
    ~ZCRecipeGaraTreeCtrl() override;

    INT OnCreate() override;
    // The node of an item under Parent (the root without one) and, when a recipe makes it
    // with that success rate, its ingredients in turn (at 100 percent). Null when the game
    // data knows the item by neither.
    ZCGaraTVItem* AddRecipeNode(INT ClassID, INT Rate, INT Needed, ZCGaraTVItem* Parent);
};

class ZCRecipeGaraTreeWnd : public ZCWnd {
    DECLARE_CLASS(ZCRecipeGaraTreeWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FRAME_ID = 255, CLOSE_ID = 253, CLOSE_TITLE = 646, CLOSE_SOUND = 6 };

    ZCRecipeGaraTreeWnd();
    ~ZCRecipeGaraTreeWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;

    // Header and tree of the recipe; nothing for an unknown recipe or one without product.
    void SetRecipe(INT RecipeID);
    INT OnCloseBtnClick();

    ZCRecipeGaraTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }
    ZCGaraTree* GetTree() const { return m_pTreeCtrl ? m_pTreeCtrl->GetTree() : nullptr; }
    INT GetMPCost() const { return m_nMPCost; }
    INT GetRate() const { return m_nRate; }
    INT GetLevel() const { return m_nLevel; }

protected:
    UTexture* m_pBackTexture = nullptr;
    ZCRecipeGaraTreeCtrl* m_pTreeCtrl = nullptr;
    ZCItem* m_pProduct = nullptr;
    INT m_nMPCost = 0, m_nRate = 0, m_nLevel = 0;
    ZCButton* m_pCloseBtn = nullptr;
};
