// ZCCommerceWnd: the two-grid window's layout, routing, arrows, clearing and painting.
#include "ZCommerceWnd.h"

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZInvenWeightWnd.h"
#include "ZTextBox.h"
#include "ZWndUtil.h"

namespace {

// Texture names are passed to LoadTexture (back) and to the two arrow buttons, which use the same
// texture for their normal and pressed faces.
const TCHAR* const CommerceBackTexture = TEXT("Q5UI_VD3.StoreWnd.Store1_back");
const TCHAR* const CommerceUpTexture = TEXT("Q5UI_VD3.Button.UpButton");
const TCHAR* const CommerceDownTexture = TEXT("Q5UI_VD3.Button.DownButton");
// Size of the buffer, in TCHARs, that ShowAmount hands to MakeCommaNumberStr for the comma-grouped
// number.
constexpr INT CommerceDigits = 32;

enum : DWORD {
    COMMERCE_STYLE_CONTROL = ZWS_SHOW,                   // title bar, buttons
    COMMERCE_STYLE_PART = ZWS_SHOW | ZWS_POSTPAINT,      // grids, boxes, gauge
};

}  // namespace

ZCCommerceWnd::ZCCommerceWnd() {}

ZCCommerceWnd::~ZCCommerceWnd() { ConditionalDestroy(); }

const TCHAR* ZCCommerceWnd::GetBackTextureName() const { return CommerceBackTexture; }

// ---- Building -----------------------------------------------------------------------------------

ZCButton* ZCCommerceWnd::AdoptButton(ZCWnd* Owner, const TCHAR* Normal, const TCHAR* Down, INT ID, INT X, INT Y, INT W,
                                     INT H, INT Title, DWORD Style) {
    // The button is created with both faces and gets its id and place before adoption, so the
    // owner receives it fully set up.
    ZCButton* New = new ZCButton(Normal, Down, 0);
    New->SetControlID(ID);
    New->SetPosition(X, Y, W, H);
    ZCButton* Adopted = Owner->AdoptChild(New, Style);
    // A negative Title leaves the button without a caption, as for the arrows. If adoption fails,
    // Adopted is null, no caption is set and null is returned.
    if (Adopted && Title >= 0) Adopted->SetButtonName(Title);
    return Adopted;
}

INT ZCCommerceWnd::OnCreate() {
    guard(ZCCommerceWnd::OnCreate);
    ZCWnd::OnCreate();
    // The back texture is loaded before any child is created. OnPaint reads it through
    // FCommercePaintScope and skips the back drawing while it is null.
    m_pBackTexture = LoadTexture(GetBackTextureName(), 0);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, TITLE_HEIGHT);
    m_pFrameCtrl = AdoptChild(Frame, COMMERCE_STYLE_CONTROL);

    // The other party's grid first, above; the player's below (ArrangeItemWnds swaps them by
    // mode).
    auto Grid = [this](INT Side, INT Y, INT H, INT Rows) {
        ZCCommerceItemWnd* New = MakeGrid(Side, Rows);
        New->SetSide(Side);
        New->SetPosition(GridX, Y, GridW, H);
        return AdoptChild(New, COMMERCE_STYLE_PART);
    };
    // Each grid is first placed by its side: other party above, player below. ArrangeItemWnds at
    // the end of OnCreate moves them again for the current mode.
    m_pOtherGrid = Grid(ZCCommerceItemWnd::SIDE_Other, UpperY, UpperH, UPPER_ROWS);
    m_pPlayerGrid = Grid(ZCCommerceItemWnd::SIDE_Player, LowerY, LowerH, LOWER_ROWS);
    // The grids are paired only when both were adopted, so a grid never points at a partner that
    // does not exist.
    if (m_pOtherGrid && m_pPlayerGrid) {
        m_pOtherGrid->SetPairWnd(m_pPlayerGrid);
        m_pPlayerGrid->SetPairWnd(m_pOtherGrid);
    }

    auto Button = [this](const TCHAR* Normal, const TCHAR* Down, INT ID, INT X, INT Y, INT BW, INT BH, INT Title) {
        return AdoptButton(this, Normal, Down, ID, X, Y, BW, BH, Title, COMMERCE_STYLE_CONTROL);
    };
    m_pUpBtn = Button(CommerceUpTexture, CommerceUpTexture, UP_ID, UpX, ArrowY, ArrowSize, ArrowSize, -1);
    m_pDownBtn = Button(CommerceDownTexture, CommerceDownTexture, DOWN_ID, DownX, ArrowY, ArrowSize, ArrowSize, -1);
    m_pOKBtn = Button(ButtonNormalTexture, ButtonDownTexture, OK_ID, OKX, ButtonY, ButtonW, ButtonH, OK_TITLE);
    m_pCancelBtn = Button(ButtonNormalTexture, ButtonDownTexture, CANCEL_ID, CancelX, ButtonY, ButtonW, ButtonH, CANCEL_TITLE);

    auto Box = [this](INT Y) {
        ZCTextBox* New = new ZCTextBox();
        New->SetPosition(BoxX, Y, BoxW, BoxH);
        New->m_Align = TBA_Right;
        return AdoptChild(New, COMMERCE_STYLE_PART);
    };
    m_pAmountBox = Box(AmountY);
    m_pAdenaBox = Box(AdenaY);
    // The gauge exists only when the window reports HasWeightGauge. Otherwise m_pWeightWnd stays
    // null, and Clear skips it.
    if (HasWeightGauge()) {
        ZCInvenWeightWnd* Gauge = new ZCInvenWeightWnd();
        Gauge->SetPosition(GaugeX, GaugeY, GaugeW, GaugeH);
        m_pWeightWnd = AdoptChild(Gauge, COMMERCE_STYLE_PART);
    }
    // Runs after every part exists. It updates both scroll bars and applies the layout of m_nMode,
    // which is 0 unless SetMode ran earlier.
    ArrangeItemWnds();
    return 1;
    unguard;
}

INT ZCCommerceWnd::OnDestroy() {
    guard(ZCCommerceWnd::OnDestroy);
    // The cached child pointers are nulled before the base teardown. Later calls to Clear or to
    // the button handlers then find null and skip those parts.
    m_pPlayerGrid = m_pOtherGrid = nullptr;
    m_pWeightWnd = nullptr;
    m_pUpBtn = m_pDownBtn = m_pOKBtn = m_pCancelBtn = nullptr;
    m_pAmountBox = m_pAdenaBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// ---- Routing --------------------------------------------------------------------------------

INT ZCCommerceWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCommerceWnd::WindowProc);
    // The base class gets the message first. Only messages it did not handle, and only control
    // notifications, reach the switch, where WParam carries the control id.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case OK_ID: return OnOKBtnClick() ? 1 : 0;
        case CANCEL_ID: return OnCancelBtnClick() ? 1 : 0;
        case UP_ID: return OnUpBtnClick() ? 1 : 0;
        case DOWN_ID: return OnDownBtnClick() ? 1 : 0;
        case CLOSE_ID: return OnCloseBtnClick() ? 1 : 0;
        default: return 0;
    }
    unguard;
}

INT ZCCommerceWnd::OnCancelBtnClick() {
    guard(ZCCommerceWnd::OnCancelBtnClick);
    Clear();
    HideWindow();
    return 1;
    unguard;
}

INT ZCCommerceWnd::OnCloseBtnClick() {
    guard(ZCCommerceWnd::OnCloseBtnClick);
    Clear();
    HideWindow();
    // Same path as Cancel, plus the closing sound when the console window exists. Clear runs twice
    // here, once directly and once inside HideWindow.
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
    unguard;
}

INT ZCCommerceWnd::OnUpBtnClick() {
    guard(ZCCommerceWnd::OnUpBtnClick);
    // The up arrow moves the selected row out of the lower grid. In a mode whose UpperSideOf is
    // negative there is no lower grid, so nothing moves, yet the click still counts as handled.
    if (ZCCommerceItemWnd* Source = GetLowerGrid()) Source->MoveSelected(ZCCommerceItemWnd::VIA_Arrow);
    return 1;
    unguard;
}

INT ZCCommerceWnd::OnDownBtnClick() {
    guard(ZCCommerceWnd::OnDownBtnClick);
    // Mirror of the up arrow: the source is the upper grid.
    if (ZCCommerceItemWnd* Source = GetUpperGrid()) Source->MoveSelected(ZCCommerceItemWnd::VIA_Arrow);
    return 1;
    unguard;
}

// ---- Mode and layout --------------------------------------------------------------------------

void ZCCommerceWnd::SetMode(INT Mode) {
    guard(ZCCommerceWnd::SetMode);
    m_nMode = Mode;
    // The grids take the new mode before ArrangeItemWnds, which asks UpperSideOf for the same
    // mode.
    for (ZCCommerceItemWnd* Grid : {m_pPlayerGrid, m_pOtherGrid})
        if (Grid) Grid->SetMode(Mode);
    ArrangeItemWnds();
    unguard;
}

ZCCommerceItemWnd* ZCCommerceWnd::GetUpperGrid() const {
    // With the default UpperSideOf (SIDE_Other), the upper grid is m_pOtherGrid and the lower one
    // is m_pPlayerGrid. A mode returning SIDE_Player swaps them.
    const INT Upper = UpperSideOf(m_nMode);
    if (Upper < 0) return nullptr;
    return Upper == ZCCommerceItemWnd::SIDE_Player ? m_pPlayerGrid : m_pOtherGrid;
}

ZCCommerceItemWnd* ZCCommerceWnd::GetLowerGrid() const {
    const INT Upper = UpperSideOf(m_nMode);
    if (Upper < 0) return nullptr;
    // Always the opposite grid of GetUpperGrid for the same mode, so the two never return the same
    // grid.
    return Upper == ZCCommerceItemWnd::SIDE_Player ? m_pOtherGrid : m_pPlayerGrid;
}

void ZCCommerceWnd::ArrangeItemWnds() {
    guard(ZCCommerceWnd::ArrangeItemWnds);
    // Scroll bars are refreshed even when the mode has no layout and the early return below leaves
    // both grids in place.
    for (ZCCommerceItemWnd* Grid : {m_pPlayerGrid, m_pOtherGrid})
        if (Grid) Grid->UpdateScrollBar();
    ZCCommerceItemWnd* Upper = GetUpperGrid();
    ZCCommerceItemWnd* Lower = GetLowerGrid();
    if (!Upper || !Lower) return;
    // The size again through SetWindowSize: a grid lays its scroll bar out by it.
    Upper->SetPosition(GridX, UpperY, GridW, UpperH);
    Upper->SetWindowSize((FLOAT)GridW, (FLOAT)UpperH);
    // Row counts follow the place, not the side: whichever grid is upper gets UPPER_ROWS (4), the
    // lower one LOWER_ROWS (3).
    Upper->SetRow(UPPER_ROWS);
    Lower->SetPosition(GridX, LowerY, GridW, LowerH);
    Lower->SetWindowSize((FLOAT)GridW, (FLOAT)LowerH);
    Lower->SetRow(LOWER_ROWS);
    unguard;
}

// ---- Clearing and hiding ------------------------------------------------------------------

void ZCCommerceWnd::Clear() {
    guard(ZCCommerceWnd::Clear);
    for (ZCCommerceItemWnd* Grid : {m_pPlayerGrid, m_pOtherGrid})
        if (Grid) Grid->Clear();
    // Drops the pending weight the gauge adds for the request. Derived windows clear their own
    // values after calling this.
    if (m_pWeightWnd) m_pWeightWnd->ResetAddedWeight();
    unguard;
}

void ZCCommerceWnd::HideWindow() {
    guard(ZCCommerceWnd::HideWindow);
    // Clearing before the base hide means a window hidden by any path reopens empty.
    Clear();
    ZCWnd::HideWindow();
    unguard;
}

// ---- Painting -------------------------------------------------------------------------------

void ZCCommerceWnd::ShowAmount(ZCTextBox* Box, SQWORD Value, SQWORD& Shown, UBOOL& bShown) {
    // Skips the box update when this value was already shown. bShown makes the first call set the
    // text even when the value is 0, which matches the initial Shown.
    if (!Box || (bShown && Shown == Value)) return;
    Shown = Value;
    bShown = 1;
    // The value is printed as a signed 64-bit decimal. The same digit string feeds both the comma
    // text and the tooltip's wording. For example, 1234567 becomes "1234567" before grouping.
    const FString Digits = FString::Printf(TEXT("%I64d"), Value);
    TCHAR Comma[CommerceDigits];
    ZCWnd::MakeCommaNumberStr(Comma, CommerceDigits, *Digits);
    Box->SetText(Comma);
    Box->m_TooltipInfo.SetTextTooltipInfo(*ZWndUtil::ConvertNumToText(*Digits, 0), TOOLTIP_DEFAULT);
}

void ZCCommerceWnd::DrawLabel(ZCGDevice* Device, INT X, INT Y, INT SystemString) {
    // A negative id draws nothing. So does an id for which GetSystemString returns null.
    if (const TCHAR* Text = SystemString >= 0 ? GQ5GameData.GetSystemString(SystemString) : nullptr)
        Device->DrawTextW(X, Y, LabelColor, Text);
}

void ZCCommerceWnd::DrawLabelRightTo(ZCGDevice* Device, INT Right, INT Y, INT SystemString, DWORD Color) {
    const TCHAR* Text = SystemString >= 0 ? GQ5GameData.GetSystemString(SystemString) : nullptr;
    if (!Text) return;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    // Right-aligns the text so it ends at Right. For example, Right 156 and a width of 40 draw
    // from x 116.
    Device->DrawTextW(Right - Size.Width, Y, Color, Text);
}

FCommercePaintScope::FCommercePaintScope(ZCGDevice* InDevice, const ZCRect& Rect, UTexture* Back, INT TitleHeight)
    : Device(InDevice) {
    // The origin moves to the window, so every later coordinate in OnPaint and PaintExtra is
    // window-relative. The clip keeps drawing inside the window.
    Device->SetOrigin(Rect.X, Rect.Y);
    Device->SetClip(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    // The whole texture is stretched over the area below the title bar. For a 401-high window with
    // a 20-high title, that area is 381 high.
    if (Back)
        Device->DrawTexture(0, TitleHeight, (INT)Rect.Width, (INT)Rect.Height - TitleHeight, 0, 0, Back->USize, Back->VSize,
                            Back, 255);
}

FCommercePaintScope::~FCommercePaintScope() {
    // Undoes the constructor in reverse order, so any return from OnPaint leaves the device with
    // no clip and origin 0.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
}

INT ZCCommerceWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCCommerceWnd::OnPaint);
    if (!Device) return 1;
    FCommercePaintScope Scope(Device, m_Rect, m_pBackTexture, TITLE_HEIGHT);
    // A window without labels returns null, and the labels are skipped. PaintExtra and the amounts
    // are still drawn.
    if (const FCommerceLabels* Labels = GetLabels()) {
        DrawLabel(Device, LabelX, UpperLabelY, Labels->Upper);
        DrawLabel(Device, LabelX, LowerLabelY, Labels->Lower);
        DrawLabelRightTo(Device, LabelRight, AmountLabelY, Labels->Amount);
        DrawLabelRightTo(Device, LabelRight, AdenaLabelY, Labels->Adena);
    }
    PaintExtra(Device);
    // The amount boxes are refreshed during painting, so changes to GetAmount or m_nAdena appear
    // on the next paint.
    ShowAmount(m_pAmountBox, GetAmount(), m_ShownAmount, m_bAmountShown);
    ShowAmount(m_pAdenaBox, m_nAdena, m_ShownAdena, m_bAdenaShown);
    return 1;
    unguard;
}
