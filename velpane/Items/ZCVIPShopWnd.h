// ZCVIPShopWnd, engine class "CVIPShopWnd": the luxury exchange shop, 512 x 401. Products
// are bundles of up to 50 items, got in exchange for needed items, PC-cafe points (-100) or
// clan points (-200). The product grid (one icon per product, a plus mark on bundles), the
// selected product's items (ZCVIPShopItemInfoWnd: one item in full, with its stat lines by
// kind, or several as icons) and what it costs (ZCVIPShopNeededItemWnd), a quantity box
// (fixed at 1 for a product without a quantity), OK and Cancel. OK asks dialog 81, whose
// confirmation sends the exchange: the list value, the product id and the quantity.
//
// A list arrives as: begin (all cleared, the list value kept), one event per product item,
// one per needed item, end (the grid filled, the window shown). The server's item events
// name a slot of their product; slots outside 0-49 are dropped rather than written beyond
// the product, and a slot named again takes the later item in its place: a product holds
// each of its slots once, shows them in slot order (its grid icon is the first), and counts
// them, not the events. Product ids past the 80 the grid shows are not kept. A quantity
// below 1 is refused before anything is asked.
#pragma once

#include <vector>

#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZItemWnd.h"
#include "ZScrollWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCEditBox;
class ZCNameCtrl;
class Q5ParamStack;
class UTexture;

struct FVIPProduct {
    // A product record holds its 50 item records (some 330 KB). The grid shows 80 products
    // and nothing selects one it does not show, so the shop keeps no more than that: a
    // list of more product ids would otherwise hold memory for nothing, without a limit.
    enum { MAX_ITEMS = 50, MAX_NEEDED = 50, MAX_PRODUCTS = 80 };
    INT QuantityFlag = 0;
    INT ItemCount = 0;                     // slots that hold an item, at most MAX_ITEMS
    QWORD HeldSlots = 0;                   // bit i set: slot i holds an item
    ZItemInfo Items[MAX_ITEMS];
    std::vector<ZVIPNeededItem> Needed;
    INT GetProductID() const { return Items[0].Reserved; }
    UBOOL HoldsSlot(INT Slot) const { return Slot >= 0 && Slot < MAX_ITEMS && (HeldSlots >> Slot) & 1; }
    // The lowest slot that holds an item (every product kept holds one).
    INT FirstSlot() const;
};
static_assert(FVIPProduct::MAX_ITEMS <= 64, "a product's held slots are bits of one 64-bit word");

class ZCVIPShopItemWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCVIPShopItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCVIPShopItemWnd();
    ZCVIPShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCVIPShopItemWnd() override;

    INT OnCreate() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;
    INT AddItem(const ZItemInfo& Info) override;
    using ZCItemWnd::AddItem;

protected:
    UTexture* m_pPlusIcon = nullptr;
};

// The name controls of a pane's rows: (46, row x 36 + 10), made as rows are added, moved
// with every scroll step; the item pane hides those scrolled out of it.
class ZCVIPShopNameRows {
public:
    enum { ROW_X = 46, ROW_Y = 10, ROW_HEIGHT = 14 };
    ZCNameCtrl* Add(ZCScrollWnd* Pane, INT Row, INT Width, Q5ParamStack& Data, UBOOL bShowStackNumber);
    void RemoveAll(ZCScrollWnd* Pane);
    void FollowScroll(ZCScrollWnd* Pane, UBOOL bHideOutside);
    INT Num() const { return (INT)m_Ctrls.size(); }
    ZCNameCtrl* Get(INT i) const { return i >= 0 && i < (INT)m_Ctrls.size() ? m_Ctrls[i] : nullptr; }

private:
    std::vector<ZCNameCtrl*> m_Ctrls;
};

// The selected product's items.
class ZCVIPShopItemInfoWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCVIPShopItemInfoWnd, ZCScrollWnd, 0, Velpane)
public:
    enum { NAME_WIDTH = 180, DESCRIPTION_WIDTH = 200 };
    ZCVIPShopItemInfoWnd();
    ~ZCVIPShopItemInfoWnd() override;

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnSliderBarMove(INT Position) override;
    // Slot Index (0-49; others ignored) shows Item.
    void SetItem(INT Index, const ZItemInfo& Item);
    INT GetShownCount() const { return m_nShown; }
    // The name control of the K-th shown item (null past them).
    ZCNameCtrl* GetNameCtrl(INT K) const { return m_Names.Get(K); }
    // The stat lines of an item by kind: "label : value" each (for tests and the paint).
    static TArray<FString> MakeInfoLines(const ZItemInfo& Item);

protected:
    ZItemInfo m_Items[FVIPProduct::MAX_ITEMS];
    UTexture* m_Icons[FVIPProduct::MAX_ITEMS] = {};
    INT m_nShown = 0;
    UTexture* m_pIconBox = nullptr;
    ZCVIPShopNameRows m_Names;
};

// What the selected product costs.
class ZCVIPShopNeededItemWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCVIPShopNeededItemWnd, ZCScrollWnd, 0, Velpane)
public:
    ZCVIPShopNeededItemWnd();
    ~ZCVIPShopNeededItemWnd() override;

    enum { NAME_WIDTH = 170 };
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnSliderBarMove(INT Position) override;
    void AddNeededItem(const ZVIPNeededItem& Entry);
    INT GetNeededCount() const { return (INT)m_Needed.size(); }
    const ZVIPNeededItem* GetNeeded(INT i) const { return i >= 0 && i < (INT)m_Needed.size() ? &m_Needed[i] : nullptr; }
    ZCNameCtrl* GetNameCtrl(INT K) const { return m_Names.Get(K); }

protected:
    std::vector<ZVIPNeededItem> m_Needed;
    std::vector<UTexture*> m_Icons;
    UTexture* m_pIconBox = nullptr;
    ZCVIPShopNameRows m_Names;
};

class ZCVIPShopWnd : public ZCWnd, public ZConsoleVIPShopView {
    DECLARE_CLASS(ZCVIPShopWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 0xF0E400,
        OK_ID = 0xF0E402,
        CANCEL_ID = 0xF0E403,
        QUANTITY_ID = 0xF0E404,
        EXCHANGE_DIALOG = 81,
        EXCHANGE_MESSAGE = 1383,
        TITLE = 136,
    };

    ZCVIPShopWnd();
    ~ZCVIPShopWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnOKBtnClick();
    INT OnCancelBtnClick();

    // ---- ZConsoleVIPShopView ----
    void BeginProducts(INT ListValue) override;
    void AddProduct(INT ItemIndex, INT ProductValue, const ZItemInfo& Info) override;
    INT AddNeededItem(INT ProductID, const ZVIPNeededItem& Entry) override;
    void EndProducts() override;

    // The panes from the selected product.
    void ShowProduct();
    void SelectProduct(INT Index);
    INT GetProductCount() const { return (INT)m_Products.size(); }
    const FVIPProduct* GetProduct(INT i) const { return i >= 0 && i < (INT)m_Products.size() ? m_Products[i] : nullptr; }
    INT GetSelected() const { return m_nSelected; }
    INT GetListValue() const { return m_nListValue; }
    ZCVIPShopItemWnd* GetGrid() const { return m_pGrid; }
    ZCVIPShopItemInfoWnd* GetItemPane() const { return m_pItemPane; }
    ZCVIPShopNeededItemWnd* GetNeededPane() const { return m_pNeededPane; }
    ZCEditBox* GetQuantityBox() const { return m_pQuantity; }

protected:
    void FreeProducts();

    ZCVIPShopItemWnd* m_pGrid = nullptr;
    ZCVIPShopItemInfoWnd* m_pItemPane = nullptr;
    ZCVIPShopNeededItemWnd* m_pNeededPane = nullptr;
    ZCEditBox* m_pQuantity = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_nSelected = -1;
    INT m_nListValue = 0;
    std::vector<FVIPProduct*> m_Products;
};
