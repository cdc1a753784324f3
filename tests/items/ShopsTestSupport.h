// The shop-like windows' fixture, on the item windows' one: the NPC shop, its try-on window,
// the warehouse and freight at the left (one at a time is shown), the manor shop and the
// trade window at the right, each made into its row of the in-game root at first use. Lists
// reach them through the console's events, input through the root window manager, counts
// through the general dialog's edit box and OK.
#pragma once

#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "UnCanvas.h"
#include "ZCommerceWnd.h"
#include "ZDeliverWnd.h"
#include "ZGDevice.h"
#include "ZManorShopWnd.h"
#include "ZShopWnd.h"
#include "ZStoreWnd.h"
#include "ZTradeWnd.h"

class FShopsTest : public FItemsTest {
protected:
    static constexpr INT LeftX = 20, LeftY = 40, RightX = 340, RightY = 40, TradeY = 4;

    void SetUp() override;

    ZCShopWnd* Shop() { return RowWnd<ZCShopWnd>(CWND_Shop, LeftX, LeftY, 256, 401); }
    ZCShopPreviewWnd* Preview() { return RowWnd<ZCShopPreviewWnd>(CWND_ShopPreview, LeftX, LeftY, 256, 401); }
    ZCStoreWnd* Store() { return RowWnd<ZCStoreWnd>(CWND_Store, LeftX, LeftY, 256, 401); }
    ZCDeliverWnd* Deliver() { return RowWnd<ZCDeliverWnd>(CWND_Deliver, LeftX, LeftY, 256, 401); }
    ZCSelectDeliverWnd* Destinations() { return RowWnd<ZCSelectDeliverWnd>(CWND_SelectDeliver, LeftX, LeftY, 256, 201); }
    ZCManorShopWnd* Manor() { return RowWnd<ZCManorShopWnd>(CWND_ManorShop, RightX, RightY, 256, 401); }
    ZCTradeWnd* Trade() { return RowWnd<ZCTradeWnd>(CWND_Trade, RightX, TradeY, 256, 471); }

    // ---- Lists through the console's events ----
    // A list row with a price (shops), with a slot value (warehouse, freight).
    static FQ5ItemRecord Priced(INT ServerID, INT ClassID, INT Kind, INT Count, INT Price);
    static FQ5ItemRecord Slotted(INT ServerID, INT ClassID, INT Kind, INT Count, INT Slot);
    // The NPC's goods: the sword (unlimited, 500), five potions... as given.
    void OpenBuy(const std::vector<FQ5ItemRecord>& Goods, INT ListID = 7, INT Adena = 1000);
    void OpenSell(const std::vector<FQ5ItemRecord>& Items, INT ListID = 8, INT Adena = 1000);
    void OpenPreview(const std::vector<FQ5ItemRecord>& Offered, INT PreviewValue = 3, INT ListID = 9);
    void OpenDeposit(const std::vector<FQ5ItemRecord>& Items, INT Type = 2);
    void OpenWithdraw(const std::vector<FQ5ItemRecord>& Stored, INT Type = 2);

    // ---- Reading the grids ----
    // Each row as "<class>x<chosen count>", e.g. "20x4,1x1".
    static std::string Rows(ZCItemWnd* Grid);
    // The screen centre of a grid's cell.
    static ZCPoint Cell(ZCItemWnd* Grid, INT Index);
    static ZCPoint Centre(ZCWnd* Wnd);

    // ---- Input ----
    void Press(ZCPoint P) {
        Send(WM_MOUSEMOVE, P.X, P.Y);
        Send(WM_LBUTTONDOWN, P.X, P.Y);
    }
    void Click(ZCPoint P) {
        Press(P);
        Send(WM_LBUTTONUP, P.X, P.Y);
    }
    void Click(ZCWnd* Wnd) { Click(Centre(Wnd)); }
    // A row selected by a click (which also takes back an open dialog).
    void Select(ZCItemWnd* Grid, INT Index) { Click(Cell(Grid, Index)); }
    void DoubleClick(ZCItemWnd* Grid, INT Index);
    void DragRow(ZCItemWnd* From, INT Index, ZCWnd* To);
    // Types the count into the open general dialog and presses its OK.
    void Answer(const TCHAR* Count);

    // ---- What shows ----
    // The amount and adena boxes' texts after a paint, "<amount> <adena>".
    std::string Amounts(ZCCommerceWnd* Wnd);
    // The texts drawn by a paint of the window (its own, not its children's), "x,y:text" each.
    std::string Texts(ZCWnd* Wnd);
    INT Pending(ZCInvenWeightWnd* Gauge) const { return Gauge ? Gauge->GetAddedWeight() : 0; }

    // A small picture for a texture name ("Pkg.Group.Name") in the game folder, for a paint
    // to tell the texture by.
    void WriteTexture(const char* Dotted);

    UCanvas* Canvas = nullptr;
    ZCGDevice Device;
};
