// ZCCommerceWnd: the two-grid window the NPC shop, its try-on window, the manor shop, the
// warehouse, freight and the private stores are built on. A plain C++ layer, no engine class:
// the engine sees each of those windows right under the window (ZCWnd), and only they are
// made.
//
// 256 x 401: a title bar, the server's list in the upper grid (four rows), the request the
// player composes in the lower grid (three rows), the arrow buttons between them, under the
// grids an amount (the total price or the fee) and the player's adena, each with its label,
// optionally a weight gauge with the pending weight of the request, and OK and Cancel.
//
// Which side's grid is the upper one follows the mode (UpperSideOf): the grids trade places
// and row counts when the mode changes. The up button moves the lower grid's selected row up,
// the down button the upper grid's down. Cancel, the close notification (248) and every hide
// clear the window (both grids, the amounts, the pending weight).
//
// Control ids: 243 title bar, 244 OK, 245 Cancel, 246 up, 247 down; 248 only routes to the
// close handler (no control of these windows carries it).
//
// Slots overridden: 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 73 HideWindow,
// 85 Clear, 89 OnPaint; added OnOKBtnClick, OnCancelBtnClick, OnUpBtnClick, OnDownBtnClick,
// OnCloseBtnClick.
#pragma once

#include "ZCommerceItemWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCTextBox;
class ZCInvenWeightWnd;
class UTexture;

// Painting a window of the shop family for a scope: the origin and the clip at the window,
// its back texture across it under the title bar; at the scope's end the clip is released
// and the origin goes back to 0. The trade window paints the same way.
class FCommercePaintScope {
public:
    FCommercePaintScope(ZCGDevice* InDevice, const ZCRect& Rect, UTexture* Back, INT TitleHeight);
    ~FCommercePaintScope();
    FCommercePaintScope(const FCommercePaintScope&) = delete;
    FCommercePaintScope& operator=(const FCommercePaintScope&) = delete;

private:
    ZCGDevice* Device;
};

class ZCCommerceWnd : public ZCWnd {
public:
    enum : INT {
        WIDTH = 256,
        HEIGHT = 401,
        TITLE_HEIGHT = 20,
        FRAME_ID = 243,
        OK_ID = 244,
        CANCEL_ID = 245,
        UP_ID = 246,
        DOWN_ID = 247,
        CLOSE_ID = 248,
        OK_TITLE = 140,
        CANCEL_TITLE = 141,
        ADENA_LABEL = 134,
        CLOSE_SOUND = 6,       // "itemsound.window_close"
        UPPER_ROWS = 4,
        LOWER_ROWS = 3,
        GRID_COLUMNS = 6,
        GRID_CELL = 32,
        GRID_GAP_X = 5,
        GRID_GAP_Y = 3,
    };
    static constexpr DWORD LabelColor = 0xFFDCDCDC;
    // The faces of OK and Cancel, which the private stores' own buttons wear too.
    static constexpr const TCHAR* ButtonNormalTexture = TEXT("Q5UI_VD3.Button.Btn1_Normal");
    static constexpr const TCHAR* ButtonDownTexture = TEXT("Q5UI_VD3.Button.Btn1_NormalOn");
    // The labels of a mode: system strings over the upper and the lower grid, and left of the
    // amount and the adena boxes (-1: none).
    struct FCommerceLabels {
        INT Upper, Lower, Amount, Adena;
    };

    ~ZCCommerceWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Clear, then hide.
    void HideWindow() override;                                       // 73
    // Both grids and the pending weight (the windows clear their own values too).
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnOKBtnClick() { return 1; }
    // Clear and hide.
    virtual INT OnCancelBtnClick();
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    // Clear, hide, the closing sound.
    virtual INT OnCloseBtnClick();

    // Both grids follow the mode: their mode, their places and rows (ArrangeItemWnds).
    virtual void SetMode(INT Mode);
    INT GetMode() const { return m_nMode; }
    void SetAdena(INT Adena) { m_nAdena = Adena; }
    INT GetAdena() const { return m_nAdena; }
    // The scroll bars, then the grids' places for the mode (a mode without a layout leaves
    // them where they are).
    void ArrangeItemWnds();
    // Which side's grid is the upper one in a mode: SIDE_Other, SIDE_Player, or -1 for a mode
    // without a layout (its arrow buttons do nothing either).
    virtual INT UpperSideOf(INT Mode) const { return ZCCommerceItemWnd::SIDE_Other; }
    // A button of Owner with its two faces, control id, place and caption (system string; -1
    // none), adopted with Style: null when the registration is refused. The trade window
    // builds its buttons with it too.
    static ZCButton* AdoptButton(ZCWnd* Owner, const TCHAR* Normal, const TCHAR* Down, INT ID, INT X, INT Y, INT W, INT H,
                                 INT Title, DWORD Style);

    ZCCommerceItemWnd* GetOtherSideGrid() const { return m_pOtherGrid; }
    ZCCommerceItemWnd* GetPlayerSideGrid() const { return m_pPlayerGrid; }
    // By place in the current mode; null in a mode without a layout.
    ZCCommerceItemWnd* GetUpperGrid() const;
    ZCCommerceItemWnd* GetLowerGrid() const;
    ZCInvenWeightWnd* GetWeightWnd() const { return m_pWeightWnd; }
    ZCButton* GetUpButton() const { return m_pUpBtn; }
    ZCButton* GetDownButton() const { return m_pDownBtn; }
    ZCButton* GetOKButton() const { return m_pOKBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }
    ZCTextBox* GetAmountBox() const { return m_pAmountBox; }
    ZCTextBox* GetAdenaBox() const { return m_pAdenaBox; }

    // The places of the parts (relative to the window).
    static constexpr INT GridX = 9, UpperY = 48, LowerY = 215, GridW = 239, UpperH = 139, LowerH = 104;
    static constexpr INT UpX = 112, DownX = 130, ArrowY = 194, ArrowSize = 15;
    static constexpr INT OKX = 51, CancelX = 131, ButtonY = 372, ButtonW = 76, ButtonH = 23;
    static constexpr INT BoxX = 158, AmountY = 332, AdenaY = 351, BoxW = 89, BoxH = 17;
    static constexpr INT GaugeX = 28, GaugeY = 331, GaugeW = 70, GaugeH = 12;
    static constexpr INT LabelX = 11, UpperLabelY = 32, LowerLabelY = 198, LabelRight = 156, AmountLabelY = 331,
                         AdenaLabelY = 350;

protected:
    ZCCommerceWnd();

    // ---- What the windows give ----
    // A grid of the window's class, rows as given (the window sets side, mode and place).
    virtual ZCCommerceItemWnd* MakeGrid(INT Side, INT Rows) = 0;
    virtual UBOOL HasWeightGauge() const { return 1; }
    virtual const TCHAR* GetBackTextureName() const;
    // The labels of the current mode; null draws none.
    virtual const FCommerceLabels* GetLabels() const { return nullptr; }
    // The amount box's number (the total price or the fee).
    virtual SQWORD GetAmount() const { return 0; }
    // Drawn after the labels, before the amounts (origin at the window).
    virtual void PaintExtra(ZCGDevice* Device) {}
    // A number in the box: grouped by commas, its words as the box's tooltip (only when it
    // changed since the last paint).
    static void ShowAmount(ZCTextBox* Box, SQWORD Value, SQWORD& Shown, UBOOL& bShown);
    static void DrawLabel(ZCGDevice* Device, INT X, INT Y, INT SystemString);
    static void DrawLabelRightTo(ZCGDevice* Device, INT Right, INT Y, INT SystemString, DWORD Color = LabelColor);

    ZCCommerceItemWnd* m_pPlayerGrid = nullptr;
    ZCCommerceItemWnd* m_pOtherGrid = nullptr;
    ZCInvenWeightWnd* m_pWeightWnd = nullptr;
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pUpBtn = nullptr;
    ZCButton* m_pDownBtn = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCTextBox* m_pAmountBox = nullptr;
    ZCTextBox* m_pAdenaBox = nullptr;
    INT m_nMode = 0;
    INT m_nAdena = 0;

private:
    SQWORD m_ShownAmount = 0, m_ShownAdena = 0;
    UBOOL m_bAmountShown = 0, m_bAdenaShown = 0;
};
