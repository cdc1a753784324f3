// ZCCommerceItemWnd: the item grid every shop-like window is built on (the NPC shop and its
// try-on window, the manor shop, the warehouse, freight, trade, the private stores and the
// recipe shop). A plain C++ layer, no engine class: the engine sees each grid under the class
// its tree gives it (the item window, ZCItemWnd, for all but the trade grid, which it sees as
// a plain window), and only the grids themselves are made.
//
// Each window holds two such grids, the other party's side (0: the NPC's goods, the manor's
// seeds, the stored items) and the player's side (1), each the other's pair: rows move from a
// grid to its pair by the window's arrow buttons, by a drag dropped on the pair, by a double
// click, and for a stack of more than one through the count dialog (or, with the whole stack
// taken by Alt, at once). Each row stands for a count of its own, the chosen count: what is
// offered, wanted or still movable here.
//
// One move (MoveItem), from this grid to its pair, in four steps whose details the grid
// classes give by the hooks below:
//   1. the pair takes the count: a stack merges into the pair's first row of its class, any
//      other item (or a stack without such a row) becomes a new row      (AddsTo, ReceiveMove)
//   2. what moving costs or brings: weight, fee                          (OnMoved)
//   3. this grid gives the count up: a stack that holds more keeps the rest, else the row
//      goes                                                             (GivesUpRows)
//   4. the window's totals follow                                       (AfterMove)
// When the pair refuses the new row (it is full) the move ends after step 1 and the row
// stays here whole: a refused move never loses the items on the way.
//
// Input, shared by every such grid:
//   press          selects the row under the point (Alt on a stack takes the whole stack);
//                  it arms a drag unless it is the press after a double click, and it takes
//                  back an open general dialog (again unless after a double click)
//   release        over another grid the window accepts (GetDropTargetClass): that grid
//                  becomes the pair and the row moves to it
//   double click   moves the row under the point to the pair
//   dialog answer  (0xF0000003 from the count dialog) moves the entered count
// Whether a move asks for its count first is the grid's rule (AskForMove).
//
// Slots overridden: 3 destructor, 25 WindowProc, 38 OnDestroy, 95 OnLButtonDown,
// 96 OnLButtonUp, 100 OnLButtonDblClick, 111 AddItem; added OnDialogMsg.
#pragma once

#include "ZItemWnd.h"
#include "ZWndRef.h"

class ZCItem;

class ZCCommerceItemWnd : public ZCItemWnd {
public:
    enum ECommerceSide {
        SIDE_Other = 0,   // the shop's, the manor's, the warehouse's, the items to send
        SIDE_Player = 1,  // the player's own
    };
    // How a move starts.
    enum ECommerceVia {
        VIA_Arrow,        // the window's arrow button
        VIA_Drop,         // a drag released over the pair
        VIA_DoubleClick,
    };
    // Whether a move asks for its count: the dialog's whole-amount count, and whether a drop
    // with the whole stack taken by Alt skips the dialog.
    struct FCountAsk {
        UBOOL bAsk = 0;
        INT CountValue = 0;
        UBOOL bWholeStackOnDrop = 0;
    };
    enum {
        COUNT_MESSAGE = 72,     // system message of the count dialog: "how many $s1?"
        PRESS_SOUND = 3,        // UI sound of a press on a row
        DIALOG_EDIT_NUMBER = 3, // the count dialog's number box
    };

    ~ZCCommerceItemWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnDestroy() override;                                         // 38
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    // Refused (0) at the maximum; else a row made from Info (icon, "Default.BlackTexture"
    // when missing), its chosen count the info's count, its tooltip of this grid.
    INT AddItem(const ZItemInfo& Info) override;                      // 111
    using ZCItemWnd::AddItem;
    // The count dialog's answer: the selected row moves Value (cut by the grid's rule). A
    // count of 0, a negative count or no selected row moves nothing (0).
    virtual INT OnDialogMsg(INT Value, INT DialogID);

    // ---- The chosen count ----
    // The item object keeps it in its two move words: MoveCount the low half, MoveLimit the
    // high half (its tooltip shows the low half while the whole is above 0).
    static SQWORD GetChosenCount(const ZCItem* Item);
    static void SetChosenCount(ZCItem* Item, SQWORD Count);
    // One item's weight, as the game data gives it.
    static INT GetUnitWeight(const ZCItem* Item);

    // ---- Rows ----
    // A copy of Item with Count as its chosen count; refused (0) at the maximum.
    virtual INT AddItemCopy(ZCItem* Item, SQWORD Count);
    // The row goes (and is destroyed); the selection goes with it or follows its row up.
    virtual void RemoveItemAt(INT Index);
    // Count units of Item (a row of this grid) to the pair grid; see the steps above.
    void MoveItem(ZCItem* Item, SQWORD Count);
    // The selected row towards the pair, asking for the count where the grid's rule says so
    // (the window's arrow buttons). Nothing without a selected row.
    void MoveSelected(ECommerceVia Via);
    // The first row of that class, null when none.
    ZCItem* FindRowOfClass(INT ClassID) const;
    // Names and descriptions again from the game data (cut to the rows' lengths), tooltips
    // refilled.
    void ResetItemTexts();
    void RefillTooltip(ZCItem* Item, INT Variant);
    // The chosen counts' sum of unit price x chosen count, held at the largest 64-bit value
    // rather than wrapping.
    SQWORD SumPrices() const;
    // Rows whose chosen count is above 0 (the rows a request sends).
    INT CountChosenRows() const;

    void SetMode(INT Mode) { m_nMode = Mode; }
    void SetSide(INT Side) { m_nSide = Side; }
    void SetPairWnd(ZCCommerceItemWnd* Pair) { m_PairRef = ZCWndRef::To(Pair); }
    INT GetMode() const { return m_nMode; }
    INT GetSide() const { return m_nSide; }
    ZCCommerceItemWnd* GetPairWnd() const;
    INT IsDoubleClicked() const { return m_bDblClicked; }

protected:
    ZCCommerceItemWnd();
    ZCCommerceItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);

    // ---- The grid's rules (defaults: the warehouse's) ----
    // The tooltip variant of a new row, and of a row whose count a move changed.
    virtual INT GetTooltipVariant() const { return 0; }
    virtual INT GetChangedRowVariant() const { return 0; }
    // The count dialog's request number.
    virtual INT GetCountDialogID() const { return 3; }
    // The class of grid a drag may be dropped on.
    virtual UClass* GetDropTargetClass() const { return GetClass(); }
    // Default: a stack of more than one asks, with its chosen count; a drop of a whole stack
    // skips the dialog.
    virtual FCountAsk AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const;
    // The count an answer moves: at most the row's chosen count (default).
    virtual SQWORD CutCount(ZCItem* Row, SQWORD Value) const;
    // Whether a move from this grid adds to Pair, and whether it takes from this grid.
    virtual UBOOL AddsTo(const ZCCommerceItemWnd* Pair) const { return 1; }
    virtual UBOOL GivesUpRows() const { return 1; }
    // Whether the press runs the window's own press first.
    virtual UBOOL RunsWindowPress() const { return 1; }
    // Hooks around the steps: a row merged into this grid, a copy added to it (before it is
    // appended), a move out of this grid after the pair took it, a row of this grid kept with
    // the rest of its count, and the move's end.
    virtual void OnMergedInto(ZCItem* Row, SQWORD Count) {}
    virtual void OnCopyAdded(ZCItem* Copy, SQWORD Count) {}
    virtual void OnMoved(ZCItem* Row, SQWORD Count) {}
    virtual void OnPartlyTaken(ZCItem* Row, SQWORD Count) {}
    virtual void AfterMove() {}

    // The pair takes Count of Item: merged or copied. 0 when a new row was refused.
    INT ReceiveMove(ZCItem* Item, SQWORD Count);
    // Moves one unit at once or asks for the count (AskForMove).
    void AskOrMove(ZCItem* Row, ECommerceVia Via, ZCCommerceItemWnd* Target);
    // The count dialog for Row, answered to this grid (DialogID -1: the grid's own).
    void ShowCountDialog(ZCItem* Row, INT CountValue, INT DialogID = -1);
    // The grid under the screen point that a drag from here may land on, null when none.
    ZCCommerceItemWnd* FindDropTarget(INT X, INT Y);
    // The selected row, null when the selection names none.
    ZCItem* GetSelectedRow() { return GetItem(GetSelectedNum()); }

    ZCWndRef m_PairRef;
    INT m_nMode = 0;
    INT m_nSide = SIDE_Other;
    INT m_bDblClicked = 0;  // from a double click to the next press
};
