// ZCPrivateStoreWnd and ZCPrivateStoreItemWnd: the store flow the private sell store
// (ZCPrivateShopWnd.h) and the private buy store (ZCPrivateBuyWnd.h) share, on the two-grid
// window. Plain C++ layers, as the two-grid window and grid are: the engine sees the stores
// as windows and their grids as item windows (their registered parents are ZCWnd and
// ZCItemWnd).
//
// Shared: the owner's message and quit buttons beside OK (the cancel button has no place
// here), the title "store(kind)", the owner, total and row limit, the "(rows/most)" counter
// over the store's list in the set-up, OK (a visit whose rows hold a price outside its band
// is confirmed first), the visitor's confirmation, the message dialog, cancel and the quit
// of a shown set-up; on the grids the price question, the band warning that a price outside
// the band raises before the move goes on, the dialog answers and the release and double
// click that reach a row. Each store gives its dialogs, answers, titles, labels and requests
// (FPrivateStoreKind) and writes itself what differs: the rows its requests send, what a
// move does and which question it asks.
#pragma once

#include "ZCommerceWnd.h"
#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZConsoleShopViews.h"

class ZConsoleWnd;

// What tells the two stores apart in the flow they share.
struct FPrivateStoreKind {
    // The general dialogs the stores ask through: the price, count and band questions (owned
    // by the grid that holds the item), the message (owned by the player grid) and the
    // visitor's confirmation (owned by the window).
    INT PriceDialog, CountDialog, BandDialog, MessageDialog, ConfirmDialog;
    // The answers the dialogs send back; the band warning's cancel is accepted and does
    // nothing.
    UINT PriceAnswer, CountAnswer, BandAnswer, BandCancelAnswer, ConfirmAnswer;
    INT PriceMessage;   // the price question's system message
    INT MessageMessage; // the message dialog's
    INT KindTitle;      // the title's kind, system string
    // The labels by mode: visit (0), set-up (1).
    ZCCommerceWnd::FCommerceLabels Labels[2];
    // The owner's cancel and quit of the set-up.
    INT (ZConsoleWnd::*RequestCancel)();
    INT (ZConsoleWnd::*RequestQuit)();
};

class ZCPrivateStoreItemWnd : public ZCCommerceItemWnd {
public:
    ZCPrivateStoreItemWnd() = default;
    ZCPrivateStoreItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);

    // The dialog answers of the store's kind, then the two-grid grid's own messages.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    // A release of the pressed row on the partner grid: DropRow says what happens.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;
    // The row under a double click becomes the selected one: DoubleClickRow says what happens.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;

    // The owner's typed price (set-up only, above 0): kept on the selected row; outside the
    // row's band the band warning is asked, else the move goes on as after that warning.
    INT OnPriceEntered(INT Price);
    virtual INT OnCountEntered(INT Count) = 0;
    virtual INT OnPriceWarningAccepted() = 0;
    // The price question for Row (a money amount; the row's class id comes back with it).
    void AskPrice(ZCItem* Row);
    // The count question for Row with Message, the number its all key enters (0 none) and,
    // when bClassID, the row's class id.
    void AskCount(ZCItem* Row, INT Message, INT CountValue, UBOOL bClassID = 1);

    UBOOL IsStoreGrid() const { return m_nSide == SIDE_Other; }
    virtual const FPrivateStoreKind& GetStoreKind() const = 0;

protected:
    virtual void DropRow(ZCItem* Row, ZCPrivateStoreItemWnd* Target) = 0;
    virtual void DoubleClickRow(ZCItem* Row) = 0;
    // Every move ends with the store's totals.
    void AfterMove() override;
    UBOOL IsMoveAllOn() const;
    class ZCPrivateStoreWnd* GetStoreWnd() const;
};

class ZCPrivateStoreWnd : public ZCCommerceWnd,
                          public ZConsolePrivateStoreView,
                          public ZConsoleShopValueWindow,
                          public ZConsoleItemTextHolder {
public:
    enum : INT {
        QUIT_ID = 240,
        MESSAGE_ID = 249,
        MESSAGE_TITLE = 384,
        QUIT_TITLE = 385,
        SETUP_OK_TITLE = 428,
        STORE_TITLE = 498,
        MAX_ROWS = 160,
    };
    static constexpr INT QuitX = 10, MessageX = 87, ShopOKX = 164;
    static constexpr DWORD CounterColor = 0xFFB09B79;

    // The visitor's confirmation (the kind's answer), then the quit and message buttons.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // The title "store(kind)"; the owner's buttons, OK's caption and the weight gauge (a
    // visit's only) by mode; the enchant window goes.
    void ShowWindow() override;
    // Owner -1, adena and total 0, both grids and the pending weight emptied.
    void Clear() override;
    INT UpperSideOf(INT Mode) const override;

    // Set-up: the store's list is sent, the window hides. Visit: the purchase or sale is
    // sent and the window hides, unless a row's price lies outside its band: then nothing is
    // sent and the confirmation is asked.
    INT OnOKBtnClick() override;
    // The owner's cancel request in the set-up, hide, the closing sound.
    INT OnCancelBtnClick() override;
    INT OnCloseBtnClick() override { return OnCancelBtnClick(); }
    // The title bar's close: a shown set-up is quit.
    void HideWindowWithPacket() override;
    // The message dialog, starting with the player's store message.
    INT OnMessageBtnClick();
    virtual INT OnQuitBtnClick() = 0;
    // The confirmation answered: a visit's rows go without the band test; the window hides.
    INT OnVisitConfirmed();

    // ---- ZConsolePrivateStoreView ----
    void SetStoreMode(INT Mode) override { SetMode(Mode); }
    void SetStoreAdena(INT Adena) override { SetAdena(Adena); }
    INT AddFirstListItem(const ZItemInfo& Info) override;
    // The store grid's row; in the set-up the total follows.
    INT AddStoreItem(const ZItemInfo& Info) override;
    // ---- ZConsoleShopValueWindow: the most rows the store's list may hold ----
    void SetShopWindowValue(INT Value) override { m_nMaxEntries = Value; }
    // ---- ZConsoleItemTextHolder ----
    void ResetItemTexts() override;

    // The 64-bit sum of price x chosen count over the store's list (set-up) or the visitor's
    // rows (visit).
    void UpdateTotals();
    INT GetOwnerID() const { return m_nOwnerID; }
    SQWORD GetTotal() const { return m_Total; }
    INT GetMaxEntries() const { return m_nMaxEntries; }
    ZCCommerceItemWnd* GetStoreGrid() const { return m_pOtherGrid; }
    ZCCommerceItemWnd* GetPlayerGrid() const { return m_pPlayerGrid; }
    ZCButton* GetMessageButton() const { return m_pMessageBtn; }
    ZCButton* GetQuitButton() const { return m_pQuitBtn; }
    // "(rows/most)" over the store's list.
    FString MakeCounterText() const;
    virtual const FPrivateStoreKind& GetStoreKind() const = 0;

protected:
    const FCommerceLabels* GetLabels() const override;
    SQWORD GetAmount() const override { return m_Total; }
    // The counter, in the set-up.
    void PaintExtra(ZCGDevice* Device) override;
    // The request's rows: the store's list (set-up) or the visitor's (visit). 0, with nothing
    // sent, when a row's price lies outside its band and the band is tested.
    virtual UBOOL SendRows(UBOOL bTestBand) = 0;
    // "store(kind)", with "-owner" appended when bNameOwner and the owner's record has a name.
    FString MakeStoreTitle(INT KindTitle, UBOOL bNameOwner) const;

    ZCButton* m_pMessageBtn = nullptr;
    ZCButton* m_pQuitBtn = nullptr;
    INT m_nOwnerID = -1;
    SQWORD m_Total = 0;
    INT m_nMaxEntries = 0;
};
