// ZCTradeWnd, engine class "CTradeWnd": a trade with another player. Three grids
// (ZCTradeItemWnd, engine class "CTradeItemWnd"): the player's tradable items (kind 0), the
// player's offer (kind 1) and the partner's offer (kind 2); the partner's name ("name" or
// "name - clan"), and a weight gauge whose pending part is what the trade would change (the
// partner's offer adds, the player's own takes away).
//
// Nothing is composed here: an item the player offers (the move button, a drop on the own
// offer, a double click) goes to the server at once, and the offer grids fill only from the
// server's answers. OK confirms (the own offer is drawn locked) and Cancel withdraws the
// confirmation (unlocked); the partner's confirmation locks the partner's offer. The locks
// are only drawn: offers still come. The window closes when the server ends the trade;
// closing it by its title bar cancels the trade first.
//
// State by event:
//   trade start               cleared, partner named, shown
//   offer (player)            request sent; no grid changes until the server's answer
//   own offer accepted        row in the own offer (merged by server id), pending weight -
//   partner's offer           row in the partner's offer, pending weight +
//   OK / Cancel               request 1 / 0; own offer locked / unlocked
//   partner's OK              partner's offer locked
//   trade done                cleared (locks, rows, name, pending weight) and hidden
//
// Slots overridden: ZCTradeWnd 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 85 Clear, 86 HideWindowWithPacket, 89 OnPaint, added OnOKBtnClick,
// OnCancelBtnClick, OnMoveBtnClick; ZCTradeItemWnd 3 destructor, 37 OnCreate, 85 Clear,
// 89 OnPaint, 94 OnMouseMove, 96 OnLButtonUp, 100 OnLButtonDblClick, 111 AddItem, OnDialogMsg.
#pragma once

#include "ZCommerceItemWnd.h"
#include "ZConsoleShopViews.h"
#include "ZWnd.h"

class ZCButton;
class ZCInvenWeightWnd;

class ZCTradeItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCTradeItemWnd, ZCWnd, 0, Velpane)
public:
    enum ETradeGridKind {
        KIND_Inventory = 0,
        KIND_OwnOffer = 1,
        KIND_PartnerOffer = 2,
    };
    enum {
        MAX_ROWS = 160,
        OFFER_DIALOG = 8,         // the count of an offer by drop or double click
        TOO_MANY_MESSAGE = 1036,  // more than the stack holds
        CELL_FRAME = 34,
    };
    ZCTradeItemWnd();
    ZCTradeItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCTradeItemWnd() override;

    INT OnCreate() override;                                          // 37
    // Rows gone, no selection, unlocked.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The drag cursor only for the player's tradable items.
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    // Only the tradable items' grid offers: a drop on the own offer.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    // Refused at 160 rows; a stack of a server id already held adds its count to that row.
    INT AddItem(const ZItemInfo& Info) override;                      // 111
    using ZCCommerceItemWnd::AddItem;
    // An offer of the entered count; more than the row holds shows message 1036 and sends
    // nothing.
    INT OnDialogMsg(INT Value, INT DialogID) override;

    // The row with the info's server id takes its data (0 when none).
    INT ReplaceItem(const ZItemInfo& Info);
    // The first row with that server id goes (0 when none).
    INT RemoveItemByServerID(INT ServerID);
    // The selected row offered: one unit at once, a stack of more than one asks for its
    // count in dialog DialogID.
    void OfferSelected(INT DialogID);

    void SetKind(INT Kind) { m_nKind = Kind; }
    INT GetKind() const { return m_nKind; }
    void SetLocked(INT bLocked) { m_bLocked = bLocked; }
    INT IsLocked() const { return m_bLocked; }

private:
    // RequestAddTradeItem with the row's server id and Count; the selection goes.
    void Offer(ZCItem* Row, INT Count);
    INT FindRowOfServerID(INT ServerID) const;

    INT m_nKind = KIND_Inventory;
    UTexture* m_pCellTexture = nullptr;
    INT m_bLocked = 0;
    UTexture* m_pLockTexture = nullptr;
};

class ZCTradeWnd : public ZCWnd, public ZConsoleTradeView, public ZConsoleItemTextHolder {
    DECLARE_CLASS(ZCTradeWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 256,
        HEIGHT = 471,
        TITLE_HEIGHT = 20,
        OK_ID = 244,
        CANCEL_ID = 245,
        MOVE_ID = 246,
        MOVE_DIALOG = 2,       // the count of an offer by the move button
        OFFER_LABEL = 1435,    // system string over the own offer
        CONFIRM = 1,
        CANCEL = 0,
    };
    ZCTradeWnd();
    ~ZCTradeWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown, then the grids' scroll bars follow their rows.
    void ShowWindow() override;                                       // 72
    // The three grids (and their locks), the partner's name and the pending weight.
    void Clear() override;                                            // 85
    // A shown window cancels the trade first (RequestTradeDone 0), then hides.
    void HideWindowWithPacket() override;                             // 86
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // RequestTradeDone (1); the own offer locks. The window stays.
    virtual INT OnOKBtnClick();
    // RequestTradeDone (0); the own offer unlocks. The window stays until the trade ends.
    virtual INT OnCancelBtnClick();
    // The tradable items' selected row offered (dialog 2 for a stack).
    virtual INT OnMoveBtnClick();

    // ---- ZConsoleTradeView ----
    void SetPartnerName(const FString& Text) override { m_PartnerText = Text; }
    INT AddTradeInventoryItem(const ZItemInfo& Info) override;
    // 1 adds, 2 removes by server id, 3 replaces by server id; other kinds change nothing.
    void UpdateTradeInventoryItem(INT ChangeKind, const ZItemInfo& Info) override;
    void AddOwnOfferItem(const ZItemInfo& Info) override;
    void AddPartnerOfferItem(const ZItemInfo& Info) override;
    void HandleTradePressOtherOk() override;
    // ---- ZConsoleItemTextHolder ----
    void ResetItemTexts() override;

    const FString& GetPartnerText() const { return m_PartnerText; }
    ZCTradeItemWnd* GetInventoryGrid() const { return m_pInventoryGrid; }
    ZCTradeItemWnd* GetOwnOfferGrid() const { return m_pOwnGrid; }
    ZCTradeItemWnd* GetPartnerOfferGrid() const { return m_pPartnerGrid; }
    ZCInvenWeightWnd* GetWeightWnd() const { return m_pWeightWnd; }
    ZCButton* GetMoveButton() const { return m_pMoveBtn; }
    ZCButton* GetOKButton() const { return m_pOKBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }

private:
    // Unit weight x count of the info, held to the 32-bit range.
    static INT OfferWeight(const ZItemInfo& Info);

    ZCTradeItemWnd* m_pInventoryGrid = nullptr;
    ZCTradeItemWnd* m_pOwnGrid = nullptr;
    ZCTradeItemWnd* m_pPartnerGrid = nullptr;
    ZCInvenWeightWnd* m_pWeightWnd = nullptr;
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pMoveBtn = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    FString m_PartnerText;
};
