// ZConsoleWnd: the game events of the NPC shop and its try-on window, the manor shop, the
// warehouse, trade and freight. Each finds its window by its row (views in
// ZConsoleShopViews.h) and drops its values when the window is missing; an item row of a
// class the game data lacks is not added.
#include <memory>

#include "ItemRecords.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleShopViews.h"
#include "ZConsoleWindow.h"
#include "ZGaraDialogBox.h"

namespace {

// Looks up the window kept at Row in the in-game console. It returns null when the console, its
// in-game root or that row's window is missing, and every event below then drops its values.
ZCWnd* ConsoleShopWnd(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    return Root ? Root->GetWnd(Row) : nullptr;
}

// Returns the row's window as View, or null when the window is missing or of another class. An add
// event aimed at a row holding some other window therefore adds nothing.
template <class View> View* ConsoleShopView(ZConsoleWnd* Console, INT Row) {
    return dynamic_cast<View*>(ConsoleShopWnd(Console, Row));
}

void ConsoleShopHide(ZConsoleWnd* Console, INT Row) {
    if (ZCWnd* Wnd = ConsoleShopWnd(Console, Row)) Wnd->HideWindow();
}

// Unlike ConsoleShopHide, this calls HideWindow only on a window that is currently shown.
void ConsoleShopHideShown(ZConsoleWnd* Console, INT Row) {
    ZCWnd* Wnd = ConsoleShopWnd(Console, Row);
    if (Wnd && Wnd->IsShowWindow()) Wnd->HideWindow();
}

// Wnd must not be null. Each caller reaches this only after its view cast has succeeded on the
// same window.
void ConsoleShopShow(ZCWnd* Wnd) {
    Wnd->ShowWindow();
    Wnd->SetFocus();
}

// The item record of a list row, made on the heap (its texts are fixed buffers), handed to
// Add when the game data knows the class.
template <class AddFn> void ConsoleShopAddRow(const FQ5ItemRecord& Record, INT Form, AddFn Add) {
    // Info is freed by the unique_ptr when this function returns, whether or not Add ran. Add sees
    // the record only by reference, and only for the length of its call.
    std::unique_ptr<ZItemInfo> Info(new ZItemInfo());
    if (ZConsoleWnd::MakeItemRecord(Record, Form, *Info)) Add(*Info);
}

// Goes between a trade partner's name and their pledge's name, giving "Name - Pledge".
constexpr TCHAR ConsoleShopClanSeparator[] = TEXT(" - ");

}  // namespace

// ---- The NPC shop and its try-on window ----------------------------------------------------

namespace {

// The NPC dialog and the try-on window are hidden first, so the shop does not show beside them.
// The window is cleared before its mode, list id and adena are set, and rows arrive afterwards
// through AddShopFirstListItem and AddShopSecondListItem.
void ConsoleOpenShop(ZConsoleWnd* Console, INT Mode, INT Adena, INT ListID) {
    ConsoleShopHide(Console, CWND_NPCHtmlViewer);
    ConsoleShopHide(Console, CWND_ShopPreview);
    // Only sell mode closes the inventory, and only when it is open; buy mode leaves it as it is.
    if (Mode == SHOPMODE_Sell) ConsoleShopHideShown(Console, CWND_Inventory);
    ZCWnd* Wnd = ConsoleShopWnd(Console, CWND_Shop);
    ZConsoleShopView* View = dynamic_cast<ZConsoleShopView*>(Wnd);
    // If the shop row is missing or is not a shop view, the hides above still take effect and no
    // shop appears.
    if (!View) return;
    Wnd->Clear();
    View->SetShopMode(Mode);
    View->SetListID(ListID);
    View->SetAdena(Adena);
    ConsoleShopShow(Wnd);
}

}  // namespace

void ZConsoleWnd::ShowShopBuyList(INT Adena, INT ListID) {
    guard(ZConsoleWnd::ShowShopBuyList);
    ConsoleOpenShop(this, SHOPMODE_Buy, Adena, ListID);
    unguard;
}

void ZConsoleWnd::ShowShopSellList(INT Adena, INT ListID) {
    guard(ZConsoleWnd::ShowShopSellList);
    ConsoleOpenShop(this, SHOPMODE_Sell, Adena, ListID);
    unguard;
}

// Second-list rows use the ITEMREC_ShopGoods form and go to the shop's side. First-list rows below
// use ITEMREC_ShopSellable and go to the player's side.
void ZConsoleWnd::AddShopSecondListItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddShopSecondListItem);
    if (ZConsoleShopView* View = ConsoleShopView<ZConsoleShopView>(this, CWND_Shop))
        ConsoleShopAddRow(Record, ITEMREC_ShopGoods, [View](const ZItemInfo& I) { View->AddShopSideItem(I); });
    unguard;
}

void ZConsoleWnd::AddShopFirstListItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddShopFirstListItem);
    if (ZConsoleShopView* View = ConsoleShopView<ZConsoleShopView>(this, CWND_Shop))
        ConsoleShopAddRow(Record, ITEMREC_ShopSellable, [View](const ZItemInfo& I) { View->AddPlayerSideItem(I); });
    unguard;
}

// The try-on window needs one window that is both a shop view and a preview view. The ordinary
// shop is hidden here, just as ConsoleOpenShop hides the try-on window, so at most one of the two
// is open.
void ZConsoleWnd::ShowShopPreviewList(INT PreviewValue, INT Adena, INT ListID) {
    guard(ZConsoleWnd::ShowShopPreviewList);
    ConsoleShopHide(this, CWND_NPCHtmlViewer);
    ConsoleShopHide(this, CWND_Shop);
    ZCWnd* Wnd = ConsoleShopWnd(this, CWND_ShopPreview);
    ZConsoleShopView* View = dynamic_cast<ZConsoleShopView*>(Wnd);
    ZConsoleShopPreviewView* Preview = dynamic_cast<ZConsoleShopPreviewView*>(Wnd);
    if (!View || !Preview) return;
    Wnd->Clear();
    View->SetShopMode(SHOPMODE_Preview);
    View->SetListID(ListID);
    Preview->SetPreviewParam(PreviewValue);
    View->SetAdena(Adena);
    ConsoleShopShow(Wnd);
    unguard;
}

void ZConsoleWnd::AddShopPreviewItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddShopPreviewItem);
    if (ZConsoleShopView* View = ConsoleShopView<ZConsoleShopView>(this, CWND_ShopPreview))
        ConsoleShopAddRow(Record, ITEMREC_ShopPreview, [View](const ZItemInfo& I) { View->AddShopSideItem(I); });
    unguard;
}

// ---- The manor shop ----------------------------------------------------------------------------

namespace {

// Crop mode closes an open inventory; seed mode does not. As with the try-on window, the row's
// window must pass both casts or nothing is cleared or shown.
void ConsoleOpenManorShop(ZConsoleWnd* Console, INT Mode, INT Adena, INT ManorID) {
    ConsoleShopHide(Console, CWND_NPCHtmlViewer);
    if (Mode == MANORMODE_Crop) ConsoleShopHideShown(Console, CWND_Inventory);
    ZCWnd* Wnd = ConsoleShopWnd(Console, CWND_ManorShop);
    ZConsoleShopView* View = dynamic_cast<ZConsoleShopView*>(Wnd);
    ZConsoleManorShopView* Manor = dynamic_cast<ZConsoleManorShopView*>(Wnd);
    if (!View || !Manor) return;
    Wnd->Clear();
    View->SetShopMode(Mode);
    Manor->SetManorID(ManorID);
    View->SetAdena(Adena);
    ConsoleShopShow(Wnd);
}

}  // namespace

void ZConsoleWnd::ShowManorSeedList(INT Adena, INT ManorID) {
    guard(ZConsoleWnd::ShowManorSeedList);
    ConsoleOpenManorShop(this, MANORMODE_Seed, Adena, ManorID);
    unguard;
}

void ZConsoleWnd::ShowManorCropList(INT Adena, INT ManorID) {
    guard(ZConsoleWnd::ShowManorCropList);
    ConsoleOpenManorShop(this, MANORMODE_Crop, Adena, ManorID);
    unguard;
}

// Seed and crop rows share the ITEMREC_Manor form. Seed rows go to the shop side, and crop rows,
// below, go to the player side.
void ZConsoleWnd::AddManorSeedItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddManorSeedItem);
    if (ZConsoleShopView* View = ConsoleShopView<ZConsoleShopView>(this, CWND_ManorShop))
        ConsoleShopAddRow(Record, ITEMREC_Manor, [View](const ZItemInfo& I) { View->AddShopSideItem(I); });
    unguard;
}

void ZConsoleWnd::AddManorCropItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddManorCropItem);
    if (ZConsoleShopView* View = ConsoleShopView<ZConsoleShopView>(this, CWND_ManorShop))
        ConsoleShopAddRow(Record, ITEMREC_Manor, [View](const ZItemInfo& I) { View->AddPlayerSideItem(I); });
    unguard;
}

// ---- The warehouse ---------------------------------------------------------------------------

namespace {

// The store type is cut to 16 bits and sign-extended: 2 stays 2, but 65535 becomes -1. It is set
// before the NPC dialog is hidden and before the window is cleared.
void ConsoleOpenStore(ZConsoleWnd* Console, INT Mode, INT StoreType, INT Adena) {
    ZCWnd* Wnd = ConsoleShopWnd(Console, CWND_Store);
    ZConsoleStoreView* View = dynamic_cast<ZConsoleStoreView*>(Wnd);
    if (View) View->SetStoreType((INT)(SWORD)StoreType);
    ConsoleShopHide(Console, CWND_NPCHtmlViewer);
    // Only a deposit closes an open inventory; a withdrawal leaves it as it is.
    if (Mode == STOREMODE_Deposit) ConsoleShopHideShown(Console, CWND_Inventory);
    if (!View) return;
    Wnd->Clear();
    View->SetStoreMode(Mode);
    View->SetStoreAdena(Adena);
    ConsoleShopShow(Wnd);
}

}  // namespace

void ZConsoleWnd::ShowWarehouseDeposit(INT StoreType, INT Adena) {
    guard(ZConsoleWnd::ShowWarehouseDeposit);
    ConsoleOpenStore(this, STOREMODE_Deposit, StoreType, Adena);
    unguard;
}

void ZConsoleWnd::ShowWarehouseWithdraw(INT StoreType, INT Adena) {
    guard(ZConsoleWnd::ShowWarehouseWithdraw);
    ConsoleOpenStore(this, STOREMODE_Withdraw, StoreType, Adena);
    unguard;
}

// Both warehouse lists use the ITEMREC_Store form. The first list fills the inventory side and the
// second fills the storage side.
void ZConsoleWnd::AddStoreFirstListItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddStoreFirstListItem);
    if (ZConsoleStoreView* View = ConsoleShopView<ZConsoleStoreView>(this, CWND_Store))
        ConsoleShopAddRow(Record, ITEMREC_Store, [View](const ZItemInfo& I) { View->AddInventorySideItem(I); });
    unguard;
}

void ZConsoleWnd::AddStoreSecondListItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddStoreSecondListItem);
    if (ZConsoleStoreView* View = ConsoleShopView<ZConsoleStoreView>(this, CWND_Store))
        ConsoleShopAddRow(Record, ITEMREC_Store, [View](const ZItemInfo& I) { View->AddStorageSideItem(I); });
    unguard;
}

// ---- Trade -----------------------------------------------------------------------------------

void ZConsoleWnd::ReceiveTradeStart(INT PartnerID) {
    guard(ZConsoleWnd::ReceiveTradeStart);
    // The inventory closes and the trade window is cleared before the partner is checked. Both
    // happen even when the trade then ends or the window is not a trade view.
    ConsoleShopHideShown(this, CWND_Inventory);
    ZCWnd* Wnd = ConsoleShopWnd(this, CWND_Trade);
    ZConsoleTradeView* View = dynamic_cast<ZConsoleTradeView*>(Wnd);
    if (Wnd) Wnd->Clear();
    // The partner is looked up only when GetPlayerInfo returns something. Without it, Partner
    // stays null and the trade is ended through RequestTradeDone(0).
    const User* Partner = GetPlayerInfo() ? GetUserByID(PartnerID) : nullptr;
    if (!Partner) {
        // A partner this client does not know: the trade cannot be shown, so it ends here.
        RequestTradeDone(0);
        return;
    }
    if (!View) return;
    FString Text = Partner->Name;
    // The pledge name is added only when PledgeID is nonzero and the pledge is found. Otherwise
    // the name shows alone.
    if (const FQ5PledgeInfo* Pledge = Partner->PledgeID ? GetEnginePledgeByID(Partner->PledgeID) : nullptr)
        Text += FString(ConsoleShopClanSeparator) + Pledge->Name;
    View->SetPartnerName(Text);
    ConsoleShopShow(Wnd);
    unguard;
}

void ZConsoleWnd::AddTradeStartItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddTradeStartItem);
    if (ZConsoleTradeView* View = ConsoleShopView<ZConsoleTradeView>(this, CWND_Trade))
        ConsoleShopAddRow(Record, ITEMREC_Trade, [View](const ZItemInfo& I) { View->AddTradeInventoryItem(I); });
    unguard;
}

void ZConsoleWnd::AddTradeOwnItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddTradeOwnItem);
    if (ZConsoleTradeView* View = ConsoleShopView<ZConsoleTradeView>(this, CWND_Trade))
        ConsoleShopAddRow(Record, ITEMREC_Trade, [View](const ZItemInfo& I) { View->AddOwnOfferItem(I); });
    unguard;
}

void ZConsoleWnd::AddTradeOtherItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddTradeOtherItem);
    if (ZConsoleTradeView* View = ConsoleShopView<ZConsoleTradeView>(this, CWND_Trade))
        ConsoleShopAddRow(Record, ITEMREC_Trade, [View](const ZItemInfo& I) { View->AddPartnerOfferItem(I); });
    unguard;
}

// The lambda captures ChangeKind by value and passes it along with the record to
// UpdateTradeInventoryItem.
void ZConsoleWnd::UpdateTradeStartItem(INT ChangeKind, const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::UpdateTradeStartItem);
    if (ZConsoleTradeView* View = ConsoleShopView<ZConsoleTradeView>(this, CWND_Trade))
        ConsoleShopAddRow(Record, ITEMREC_Trade,
                          [View, ChangeKind](const ZItemInfo& I) { View->UpdateTradeInventoryItem(ChangeKind, I); });
    unguard;
}

void ZConsoleWnd::TradePressOtherOk() {
    guard(ZConsoleWnd::TradePressOtherOk);
    if (ZConsoleTradeView* View = ConsoleShopView<ZConsoleTradeView>(this, CWND_Trade)) View->HandleTradePressOtherOk();
    unguard;
}

// Value is not used. The trade window is cleared and hidden, and the second general dialog is
// closed only if it is shown.
void ZConsoleWnd::ReceiveTradeDoneMsg(INT Value) {
    guard(ZConsoleWnd::ReceiveTradeDoneMsg);
    (void)Value;
    if (ZCWnd* Wnd = ConsoleShopWnd(this, CWND_Trade)) {
        Wnd->Clear();
        Wnd->HideWindow();
    }
    if (m_pGaraDialogBox2 && m_pGaraDialogBox2->IsShowWindow()) m_pGaraDialogBox2->HideWindow();
    unguard;
}

// ---- Freight -----------------------------------------------------------------------------------

void ZConsoleWnd::AddDeliverCharacter(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddDeliverCharacter);
    if (!Stack) return;
    // Reads from a copy of the stack rewound by Restart. The first value is therefore read
    // whatever the caller's read position was, and the caller's stack object is not advanced.
    Q5ParamStack S(*Stack);
    S.Restart();
    // The expected layout is the flag, the character id, then the name as a string.
    const INT FirstFlag = S.Top();
    const INT CharacterID = S.Top();
    const FString Name = S.TopString();
    // One error check after all three reads is enough: a stack that is short or holds other kinds
    // anywhere adds no character.
    if (S.IsError()) {
        GLog->Log(TEXT("Console: AddDeliverCharacter: stack too short or of other kinds; nothing added"));
        return;
    }
    ZCWnd* Wnd = ConsoleShopWnd(this, CWND_SelectDeliver);
    ZConsoleDeliverTargetView* View = dynamic_cast<ZConsoleDeliverTargetView*>(Wnd);
    if (!View) return;
    // A first value of 0 starts a new list: showing the window empties it.
    if (FirstFlag == 0) ConsoleShopShow(Wnd);
    View->AddCharacter(CharacterID, Name);
    unguard;
}

void ZConsoleWnd::AddDeliverItem(INT FirstFlag, INT ReceiverID, INT Adena, const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddDeliverItem);
    ZCWnd* Wnd = ConsoleShopWnd(this, CWND_Deliver);
    ZConsoleDeliverView* View = dynamic_cast<ZConsoleDeliverView*>(Wnd);
    if (!View) return;
    // Only the first item (flag 0) shows the window and sets the adena and receiver; every item
    // then adds a row. For items sent with flags 0, 1, 1, the window is shown once and gets three
    // rows.
    if (FirstFlag == 0) {
        ConsoleShopShow(Wnd);
        View->SetDeliverAdena(Adena);
        View->SetTargetID(ReceiverID);
    }
    ConsoleShopAddRow(Record, ITEMREC_Deliver, [View](const ZItemInfo& I) { View->AddDeliverItem(I); });
    unguard;
}
