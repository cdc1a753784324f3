// The recipe book and the crafting windows.
//
// ZCRecipeBookWnd, engine class "CRecipeBookWnd": the recipes the character learned, one
// icon each (a 6 x 8 grid of at most 160), with "(held/limit)" for the book's kind (0 the
// crafter's own book, 1 the common one). A double click opens the recipe for crafting
// (RequestRecipeMakeInfo), a drag onto the book's trash asks to delete it (dialog 34), a
// drag onto a hot-bar slot registers it there. Every row's server id is the recipe index.
//
// ZCRecipeManufactureWnd, engine class "CRecipeManufactureWnd": one recipe ready to craft:
// the product, MP cost, success rate and product count, every ingredient with how many the
// player holds (main and quest grids) against how many it needs (a cell is greyed when
// short), the crafter's MP bar, the last attempt's result, and the product count held.
// Make sends RequestRecipeItemMakeSelf (the server decides whether MP and ingredients
// suffice); Back returns to the book; the tree button opens the ingredient tree.
//
// ZCRecipeBuyManufactureWnd, engine class "CRecipeBuyManufactureWnd": the same layout for an
// order in another character's manufacture shop: Order sends RequestRecipeShopMakeItem with
// the fee the order's details gave; Back asks for the shop's list again; Close only hides.
#pragma once

#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZInvenDropTargets.h"
#include "ZItemWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCGDevice;
class ZCItem;
class UTexture;
struct FQ5RecipeData;

// How many items of a class the player holds: the inventory's main grid, and with the flag
// its quest grid too (0 without the inventory window).
INT RecipeHeldCount(INT ClassID, UBOOL bWithQuestGrid);
// "label : value": the label's system string, then the value (the crafting windows' colours).
void RecipeDrawLabelLine(ZCGDevice* Device, INT X, INT Y, INT Label, const FString& Value);
// The MP bar's width: MP x 165 / maximum, truncated; 0 without a maximum, at most 165.
INT RecipeMPBarWidth(INT MP, INT MaxMP);

class ZCRecipeBookItemWnd : public ZCItemWnd, public ZItemRecipeBookTarget {
    DECLARE_CLASS(ZCRecipeBookItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum { SHORTCUT_RECIPE = 5, DELETE_DIALOG = 34, DELETE_MESSAGE = 74 };

    ZCRecipeBookItemWnd();
    ZCRecipeBookItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCRecipeBookItemWnd() override;

    INT AddItem(const ZItemInfo& Info) override;
    using ZCItemWnd::AddItem;
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;
};

class ZCRecipeBookWnd : public ZCWnd, public ZConsoleRecipeBookView, public ZConsoleRecipeBook {
    DECLARE_CLASS(ZCRecipeBookWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 255,
        TITLE_COMMON = 1214,
        TITLE_OWN = 1215,
        LABEL = 649,
        TRASH_TIP = 890,
    };
    static constexpr INT TrashX = 208, TrashY = 347, TrashSize = 34;
    static constexpr DWORD CounterColor = 0xFFB09B79;

    ZCRecipeBookWnd();
    ~ZCRecipeBookWnd() override;

    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnPostPaint(ZCGDevice* Device) override;
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;

    // ---- ZConsoleRecipeBookView ----
    void SetRecipeBookKind(INT Kind) override;
    INT AddRecipe(const ZItemInfo& Info) override;
    // ---- ZConsoleRecipeBook: the limits of kind 0 and kind 1 ----
    void SetRecipeBookValues(INT First, INT Second) override { m_nLimitOwn = First, m_nLimitCommon = Second; }

    // The screen point lies on the trash (edges included).
    UBOOL IsOverTrash(INT X, INT Y) const;
    void SetTrashHighlight(UBOOL bOn) { m_bTrashHighlight = bOn; }
    UBOOL IsTrashHighlighted() const { return m_bTrashHighlight; }
    // "(recipes/limit of the kind)".
    FString MakeCounterText() const;
    INT GetKind() const { return m_nKind; }
    ZCRecipeBookItemWnd* GetGrid() const { return m_pGrid; }

protected:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pTrashTexture = nullptr;
    UTexture* m_pTrashDragTexture = nullptr;
    TooltipInfo m_TrashTooltip;
    ZCRecipeBookItemWnd* m_pGrid = nullptr;
    UBOOL m_bTrashHighlight = 0;
    UBOOL m_bTrashHover = 0;
    INT m_nKind = 0;
    INT m_nLimitCommon = 0;
    INT m_nLimitOwn = 0;
};

// The ingredients: the count word holds what the player holds, Reserved what the recipe needs.
class ZCRecipeManufactureItemWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCRecipeManufactureItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCRecipeManufactureItemWnd();
    ZCRecipeManufactureItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCRecipeManufactureItemWnd() override;

    // A copy of the ingredient; refused at the maximum.
    INT AddItemCopy(ZCItem* Item);
    INT OnPaint(ZCGDevice* Device) override;
    static UBOOL IsShort(const ZCItem* Item);

protected:
    UTexture* m_pShortTexture = nullptr;
};

class ZCRecipeManufactureWnd : public ZCWnd, public ZConsoleCraftView {
    DECLARE_CLASS(ZCRecipeManufactureWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 255,
        TREE_ID = 254,
        MAKE_ID = 249,
        BACK_ID = 250,
        CLOSE_ID = 253,
        MAKE_TITLE = 645,
        BACK_TITLE = 543,
        CLOSE_TITLE = 646,
        TREE_TIP = 662,
        MP_LABEL = 320,
        RATE_LABEL = 642,
        COUNT_LABEL = 647,
        INGREDIENT_LABEL = 742,
        RESULT_LABEL = 743,
        HELD_LABEL = 648,
        GAUGE_LABEL = 644,
        MADE_MESSAGE = 959,
        FAILED_MESSAGE = 960,
        BAR_WIDTH = 165,
        CLOSE_SOUND = 6,
    };
    static constexpr DWORD LabelColor = 0xFFA3A3A3, TextColor = 0xFFDCDCDC, ValueColor = 0xFFB09B79,
                           ResultColor = 0xFFB2BECF;

    ZCRecipeManufactureWnd();
    ~ZCRecipeManufactureWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // The recipe's values and the ingredients go; the result and the book kind stay.
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;

    virtual INT OnBackBtnClick();
    virtual INT OnCloseBtnClick();
    // Opens the ingredient tree of this recipe, or closes it when it shows.
    virtual INT OnTreeBtnClick();
    virtual INT OnMakeBtnClick();

    // ---- ZConsoleCraftView ----
    void SetCraftRecipe(const FQ5RecipeData& Recipe, INT Fee) override;
    void SetCrafter(INT CrafterID, INT MP, INT MaxMP) override;
    void SetCraftResult(INT Result) override { m_nResult = Result; }
    void SetReturnBookKind(INT Kind) override { m_nBookKind = Kind; }
    INT GetCrafterID() const override { return m_nCrafterID; }
    void SetCrafterMP(INT MP) override { m_nMP = MP; }

    UBOOL IsOverTreeBtn(INT X, INT Y) const;
    // The result line: 959 with the product and its count, 960 with the product; empty for
    // any other result.
    FString MakeResultText() const;
    INT GetRecipeID() const { return m_nRecipeID; }
    INT GetMP() const { return m_nMP; }
    INT GetMaxMP() const { return m_nMaxMP; }
    INT GetResult() const { return m_nResult; }
    ZCItem* GetProduct() const { return m_pProduct; }
    ZCRecipeManufactureItemWnd* GetIngredientGrid() const { return m_pIngredients; }
    ZCButton* GetMakeButton() const { return m_pMakeBtn; }
    ZCButton* GetBackButton() const { return m_pBackBtn; }
    ZCButton* GetCloseButton() const { return m_pCloseBtn; }
    ZCButton* GetTreeButton() const { return m_pTreeBtn; }

protected:
    // The close button's control id, and whether the result line wraps.
    virtual INT GetCloseID() const { return CLOSE_ID; }
    virtual UBOOL WrapsResult() const { return 1; }
    virtual UBOOL HoverNeedsPress() const { return 0; }

    ZCRecipeManufactureItemWnd* m_pIngredients = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pMPTexture = nullptr;
    UTexture* m_pOutline = nullptr;
    UTexture* m_pOutlineDown = nullptr;
    UTexture* m_pOutlineNow = nullptr;
    ZCItem* m_pProduct = nullptr;
    INT m_nRecipeID = 0, m_nProductID = 0, m_nProductCount = 0, m_nMPCost = 0, m_nRate = 0, m_nMP = 0, m_nMaxMP = 0;
    INT m_nResult = -1;
    INT m_bTreePressed = 0;
    INT m_nCrafterID = -1;
    ZCButton* m_pTreeBtn = nullptr;
    ZCButton* m_pMakeBtn = nullptr;
    ZCButton* m_pBackBtn = nullptr;
    ZCButton* m_pCloseBtn = nullptr;
    INT m_nBookKind = -1;
    INT m_nFee = 0;
};

class ZCRecipeBuyManufactureWnd : public ZCRecipeManufactureWnd {
    DECLARE_CLASS(ZCRecipeBuyManufactureWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { ORDER_CLOSE_ID = 248 };

    ZCRecipeBuyManufactureWnd();
    ~ZCRecipeBuyManufactureWnd() override;

    // The owner and the fee go too.
    void Clear() override;
    INT OnBackBtnClick() override;
    INT OnCloseBtnClick() override;
    INT OnMakeBtnClick() override;
    INT GetFee() const { return m_nFee; }

protected:
    INT GetCloseID() const override { return ORDER_CLOSE_ID; }
    UBOOL WrapsResult() const override { return 0; }
    UBOOL HoverNeedsPress() const override { return 1; }
};
