// Freight: items sent to another of the player's characters, in two windows.
//
// ZCSelectDeliverWnd, engine class "CSelectDeliverWnd": the destinations the server offers
// (at most eight, in a combo box); OK sends the chosen one's character id and closes, Cancel
// closes. Showing and hiding empty the list, so the list is always the current event's.
//
// ZCDeliverWnd, engine class "CDeliverWnd": the items that can be sent (upper grid) and the
// items chosen (lower grid), the fee (1000 per chosen row) and the adena the server names.
// OK sends the receiver's id and each chosen row's slot value and count, and closes. Showing
// and hiding empty it. Its grids (ZCDeliverItemWnd, engine class "CDeliverItemWnd") hold 160
// rows each, merge every stack by class, never move more than a row holds and use count
// dialog 3, which offers the row's count.
//
// Slots overridden: ZCSelectDeliverWnd 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 73 HideWindow, 85 Clear, 89 OnPaint, added SetSelection, OnOKBtnClick,
// OnCancelBtnClick; ZCDeliverWnd 3 destructor, 72 ShowWindow, 85 Clear, OnOKBtnClick;
// ZCDeliverItemWnd 3 destructor.
#pragma once

#include "ZCommerceWnd.h"
#include "ZConsoleShopViews.h"

class ZCComboBox;

class ZCDeliverItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCDeliverItemWnd, ZCItemWnd, 0, Velpane)
public:
    ZCDeliverItemWnd();
    ZCDeliverItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCDeliverItemWnd() override;

protected:
    UClass* GetDropTargetClass() const override;
    FCountAsk AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const override;
    SQWORD CutCount(ZCItem* Row, SQWORD Value) const override;
    // The fee of the freight window the in-game root holds.
    void AfterMove() override;
};

class ZCDeliverWnd : public ZCCommerceWnd, public ZConsoleDeliverView {
    DECLARE_CLASS(ZCDeliverWnd, ZCWnd, 0, Velpane)
public:
    enum {
        MAX_ROWS = 160,
        FEE_PER_ROW = 1000,
        UPPER_LABEL = 138,
        LOWER_LABEL = 560,
        FEE_LABEL = 561,
    };
    ZCDeliverWnd();
    ~ZCDeliverWnd() override;

    // Emptied, then shown.
    void ShowWindow() override;                   // 72
    // Both grids, target id -1, adena and fee 0.
    void Clear() override;                        // 85
    // The receiver, the count of chosen rows, then each row's slot value and count; the
    // window closes.
    INT OnOKBtnClick() override;
    // The items that can be sent stay above, whatever the mode.
    INT UpperSideOf(INT Mode) const override { return ZCCommerceItemWnd::SIDE_Player; }

    void UpdateFee();
    INT GetFee() const { return m_nFee; }
    INT GetTargetID() const { return m_nTargetID; }

    // ---- ZConsoleDeliverView ----
    void SetDeliverAdena(INT Adena) override { SetAdena(Adena); }
    void SetTargetID(INT CharacterID) override { m_nTargetID = CharacterID; }
    INT AddDeliverItem(const ZItemInfo& Info) override;

protected:
    ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) override;
    UBOOL HasWeightGauge() const override { return 0; }
    const FCommerceLabels* GetLabels() const override;
    SQWORD GetAmount() const override { return m_nFee; }

private:
    INT m_nFee = 0;
    INT m_nTargetID = -1;
};

class ZCSelectDeliverWnd : public ZCWnd, public ZConsoleDeliverTargetView {
    DECLARE_CLASS(ZCSelectDeliverWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 256,
        HEIGHT = 201,
        MAX_ENTRIES = 8,
        NAME_UNITS = 24,          // an entry's name, terminator included
        FRAME_ID = 58418,
        COMBO_ID = 58419,
        OK_ID = 58420,
        CANCEL_ID = 58421,
        TEXT_MESSAGE = 664,       // system message over the list
    };
    // One destination.
    struct FDestination {
        INT CharacterID = 0;
        TCHAR Name[NAME_UNITS] = {};
    };

    ZCSelectDeliverWnd();
    ~ZCSelectDeliverWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Emptied, then shown / hidden.
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    // The list emptied, no selection.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual void SetSelection(INT Index) { m_nSelected = Index; }
    // The chosen destination to the server and the window hides; nothing without a choice.
    virtual INT OnOKBtnClick();
    virtual INT OnCancelBtnClick();

    // ---- ZConsoleDeliverTargetView ----
    // Ignored once eight are held, and for a destination without a name (the list would no
    // longer match its entries). A name longer than 23 characters is cut.
    void AddCharacter(INT CharacterID, const FString& Name) override;

    INT GetEntryCount() const { return m_nEntries; }
    const FDestination& GetEntry(INT Index) const { return m_Entries[Index]; }
    INT GetSelection() const { return m_nSelected; }
    ZCComboBox* GetComboBox() const { return m_pComboBox; }
    ZCButton* GetOKButton() const { return m_pOKBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCComboBox* m_pComboBox = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    INT m_nSelected = -1;
    FDestination m_Entries[MAX_ENTRIES];
    INT m_nEntries = 0;
};
