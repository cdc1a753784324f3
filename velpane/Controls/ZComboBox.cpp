// The combo box: elements, opening and closing, hover and choice, painting.
#include "ZComboBox.h"

#include "GameData.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "ZButton.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"

// ---- ComboElem ------------------------------------------------------------------------------

ComboElem::ComboElem(INT InStringIndex, INT InMessageIndex, const TCHAR* InText)
    : StringIndex(InStringIndex), MessageIndex(InMessageIndex) {
    // Literal text is kept only when both indexes are negative; an indexed element ignores InText.
    // bHasText records whether Text was filled.
    if (InStringIndex < 0 && InMessageIndex < 0 && InText) {
        Text = InText;
        bHasText = 1;
    }
}

// Lookup order is system string, then system message, then literal text. It returns null when the
// table lacks the entry or the element has no text.
const TCHAR* ComboElem::GetString() const {
    if (StringIndex >= 0) return GQ5GameData.GetSystemString(StringIndex);
    if (MessageIndex >= 0) {
        const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(MessageIndex);
        return Msg ? *Msg->Text : nullptr;
    }
    return bHasText ? *Text : nullptr;
}

// ---- ZCComboBox -----------------------------------------------------------------------------

ZCComboBox::ZCComboBox() {
    // Text starts 5 pixels in and rows are 17 high, matching the 17-pixel source height of the
    // band images. -1 means nothing is selected or hovered.
    m_TextX = 5;
    m_TextOffsetY = 0;
    m_SelectedNum = -1;
    m_OverNum = -1;
    m_RowHeight = 17;
}

ZCComboBox::~ZCComboBox() {
    ConditionalDestroy();
    m_Elements.Empty();
}

INT ZCComboBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCComboBox::WindowProc);
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    // (The load message reaches OnLoad through the base window procedure.)
    if (Msg == WM_Q5_CONTROLNOTIFY && WParam == (WPARAM)ZCOMBO_EXPANDBTN_ID) {
        OnExpandBtnClick();
        return 1;
    }
    return 0;
    unguard;
}

// Sets ZWS_CLICKRECT on this window and on each ancestor up to, but not including, the in-game
// root. Without console services, Stop is null and the walk reaches the top window.
void ZCComboBox::MarkClickRect() {
    ZCWnd* Stop = GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr;
    for (ZCWnd* W = this; W && W != Stop; W = W->GetParentWnd()) W->m_dwStyle |= ZWS_CLICKRECT;
}

void ZCComboBox::AnchorExpandButton() {
    // Centres the 15-pixel button on the closed height: 24 gives 24/2 - 7 = 5. It is skipped while
    // the closed height is still 0; SetWindowSize anchors it later.
    if (m_pExpandBtn && m_ClosedHeight != 0) m_pExpandBtn->SetAnchor(3, -1, m_ClosedHeight / 2 - 7);
}

INT ZCComboBox::OnCreate() {
    guard(ZCComboBox::OnCreate);
    ZControl::OnCreate();
    MarkClickRect();
    m_pBackLeft = LoadTexture(TEXT("Q5UI_VD3.Etc.textbox1"), 1);
    m_pBackMid = LoadTexture(TEXT("Q5UI_VD3.Etc.textbox2"), 1);
    m_pBackRight = LoadTexture(TEXT("Q5UI_VD3.Etc.textbox3"), 1);
    m_pDisableLeft = LoadTexture(TEXT("Q5UI_VD3.Etc.textbox1_disable"), 1);
    m_pDisableMid = LoadTexture(TEXT("Q5UI_VD3.Etc.textbox2_disable"), 1);
    m_pDisableRight = LoadTexture(TEXT("Q5UI_VD3.Etc.textbox3_disable"), 1);
    m_pSelectTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectTexture2 = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);

    // The height of "A" is used to centre text vertically within each row.
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("A"));
    m_CharWidth = Size.Width;
    m_CharHeight = Size.Height;

    // The client size at creation becomes the closed size. Expanding grows only the height, and
    // KillFocus shrinks back to these values.
    const ZCRect Client = GetClientRect();
    m_ClosedWidth = (INT)Client.Width;
    m_ClosedHeight = (INT)Client.Height;

    ZCButton* Btn = new ZCButton(TEXT("Q5UI_VD3.Button.downbutton"), TEXT("Q5UI_VD3.Button.downbutton_down"), 0);
    Btn->SetControlID(ZCOMBO_EXPANDBTN_ID);
    Btn->SetPosition(0, 0, 15, 15, 0, 0, 3);
    m_pExpandBtn = AdoptChild(Btn, ZWS_SHOW);
    AnchorExpandButton();
    return 1;
    unguard;
}

INT ZCComboBox::OnLoad() {
    guard(ZCComboBox::OnLoad);
    MarkClickRect();
    return ZControl::OnLoad();
    unguard;
}

INT ZCComboBox::OnDestroy() {
    guard(ZCComboBox::OnDestroy);
    m_pExpandBtn = nullptr;  // destroyed with the window tree
    DeleteAllElements();
    return ZControl::OnDestroy();
    unguard;
}

void ZCComboBox::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCComboBox::SetWindowSize);
    ZCWnd::SetWindowSize(Width, Height);
    // These fill in only while still 0, so the expanded sizes set later never overwrite the closed
    // size.
    if (m_ClosedWidth == 0) m_ClosedWidth = (INT)m_Rect.Width;
    if (m_ClosedHeight == 0) {
        m_ClosedHeight = (INT)m_Rect.Height;
        AnchorExpandButton();
    }
    unguard;
}

void ZCComboBox::Clear() {
    guard(ZCComboBox::Clear);
    DeleteAllElements();
    m_SelectedNum = m_OverNum = -1;
    unguard;
}

// Negative indexes and null or empty texts are ignored, so no element is added for them.
void ZCComboBox::AddString(INT Index) {
    if (Index >= 0) m_Elements.AddItem(ComboElem(Index, -1, nullptr));
}

void ZCComboBox::AddString(INT Index, INT Reserved) {
    if (Index < 0) return;
    ComboElem E(Index, -1, nullptr);
    E.SetReserved(Reserved);
    m_Elements.AddItem(E);
}

void ZCComboBox::AddStringSystemMsg(INT Index) {
    if (Index >= 0) m_Elements.AddItem(ComboElem(-1, Index, nullptr));
}

void ZCComboBox::AddStringSystemMsg(INT Index, INT Reserved) {
    if (Index < 0) return;
    ComboElem E(-1, Index, nullptr);
    E.SetReserved(Reserved);
    m_Elements.AddItem(E);
}

void ZCComboBox::AddString(const TCHAR* Text) {
    if (Text && Text[0]) m_Elements.AddItem(ComboElem(-1, -1, Text));
}

void ZCComboBox::AddString(const TCHAR* Text, INT Reserved) {
    if (!Text || !Text[0]) return;
    ComboElem E(-1, -1, Text);
    E.SetReserved(Reserved);
    m_Elements.AddItem(E);
}

const TCHAR* ZCComboBox::GetString(INT Index) const {
    if (Index < 0 || Index >= m_Elements.Num()) return nullptr;
    return m_Elements(Index).GetString();
}

// -1 for an index out of range, and otherwise the element's stored value.
INT ZCComboBox::GetReserved(INT Index) const {
    if (Index < 0 || Index >= m_Elements.Num()) return -1;
    return m_Elements(Index).GetReserved();
}

void ZCComboBox::DeleteAllElements() { m_Elements.Empty(); }

void ZCComboBox::OnExpandBtnClick() {
    guard(ZCComboBox::OnExpandBtnClick);
    // A disabled box does not open. Open height is closed height plus one row per element: 20 + 4
    // x 17 = 88. Taking focus lets KillFocus close the box when focus leaves.
    if (!IsEnableWindow()) return;
    m_bExpanded = 1;
    SetWindowSize((FLOAT)m_ClosedWidth, (FLOAT)(m_RowHeight * m_Elements.Num() + m_ClosedHeight));
    SetFocus();
    unguard;
}

void ZCComboBox::KillFocus() {
    guard(ZCComboBox::KillFocus);
    // Shrinks back to the closed size before the base focus handling runs.
    if (m_bExpanded) {
        SetWindowSize((FLOAT)m_ClosedWidth, (FLOAT)m_ClosedHeight);
        m_bExpanded = 0;
    }
    ZCWnd::KillFocus();
    unguard;
}

INT ZCComboBox::RowAt(INT X, INT Y) const {
    // Distances as unsigned 16-bit values: a point left of or above the box is far away.
    const INT RX = (INT)(_WORD)(X - m_Rect.X);
    const INT RY = (INT)(_WORD)(Y - m_Rect.Y);
    // The point must lie strictly inside the width and strictly between the closed strip and the
    // bottom edge.
    if (!(0 < RX && RX < (INT)m_Rect.Width && m_ClosedHeight < RY && RY < (INT)m_Rect.Height)) return -1;
    if (m_RowHeight <= 0 || m_Elements.Num() == 0) return -1;
    // With closed height 20 and rows of 17, RY 40 gives (40 - 20) / 17 = row 1. Leftover pixels
    // below the last row clamp to that row.
    INT Row = (RY - m_ClosedHeight) / m_RowHeight;
    if (Row > m_Elements.Num() - 1) Row = m_Elements.Num() - 1;
    return Row;
}

INT ZCComboBox::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCComboBox::OnMouseMove);
    (void)WParam;
    // The hovered row, or -1 outside the list; OnPaint highlights it.
    m_OverNum = RowAt(UnpackPointX(LParam), UnpackPointY(LParam));
    return 1;
    unguard;
}

INT ZCComboBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCComboBox::OnLButtonDown);
    (void)WParam;
    // A disabled box swallows the press.
    if (!IsEnableWindow()) return 1;
    // A press on a closed box opens it instead of choosing a row.
    if (!m_bExpanded) {
        OnExpandBtnClick();
        return 1;
    }
    // The row under the press itself (a press may come without a move before it).
    m_OverNum = RowAt(UnpackPointX(LParam), UnpackPointY(LParam));
    // The row under the press is chosen and its index sent to the parent. OnExpandBtnClick then
    // sets m_bExpanded back to 1, so the KillFocus below finds the box open and shrinks it.
    if (m_OverNum >= 0) {
        m_SelectedNum = m_OverNum;
        NotifyParent((LPARAM)m_SelectedNum);
        m_bExpanded = 0;
        OnExpandBtnClick();
        if (UUIScript* Script = GetUIScript()) Script->eventOnComboBoxItemSelected(GetWindowName(), m_SelectedNum);
    }
    // Any press on an open box closes it, including a press that hit no row.
    KillFocus();
    return 1;
    unguard;
}

// Draws an 8-pixel left cap, a middle stretched to width minus 16 and an 8-pixel right cap. Each
// comes from an 8x17 source area scaled to the row height.
void ZCComboBox::DrawBand(ZCGDevice* Device, INT Y, UTexture* Left, UTexture* Mid, UTexture* Right) {
    const INT W = (INT)m_Rect.Width;
    Device->DrawTexture(0, Y, 8, m_RowHeight, 0, 0, 8, 17, Left, 255, 1);
    Device->DrawTexture(8, Y, W - 16, m_RowHeight, 0, 0, 8, 17, Mid, 255, 1);
    Device->DrawTexture(W - 8, Y, 8, m_RowHeight, 0, 0, 8, 17, Right, 255, 1);
}

INT ZCComboBox::OnPaint(ZCGDevice* Device) {
    guard(ZCComboBox::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);

    // TextY centres the character height within a row. BandY centres a row-high band within the
    // closed height: 24 and 17 give 12 - 8 = 4.
    const INT TextY = m_RowHeight / 2 - m_CharHeight / 2;
    const INT BandY = m_ClosedHeight / 2 - m_RowHeight / 2;
    const TCHAR* Selected = GetString(m_SelectedNum);
    if (IsEnableWindow()) {
        DrawBand(Device, BandY, m_pBackLeft, m_pBackMid, m_pBackRight);
        if (Selected) Device->DrawTextW(m_TextX, m_TextOffsetY + TextY + BandY, 0xFFDCDCDC, Selected);
    } else {
        // The disabled band is centred on the current height rather than on the closed height.
        DrawBand(Device, (INT)(m_Rect.Height * 0.5f - (FLOAT)(m_RowHeight / 2)), m_pDisableLeft, m_pDisableMid,
                 m_pDisableRight);
        if (Selected) Device->DrawTextW(m_TextX, m_TextOffsetY + TextY + BandY, 0xFF7E7E7E, Selected);
    }

    // The list shows only while open and focused. All bands are drawn first, then each row's
    // highlight and text, so the highlight sits over the band and under the text.
    if (m_bExpanded && HasFocus()) {
        for (INT i = 0; i < m_Elements.Num(); i++)
            DrawBand(Device, m_ClosedHeight + i * m_RowHeight, m_pBackLeft, m_pBackMid, m_pBackRight);
        for (INT i = 0; i < m_Elements.Num(); i++) {
            const INT RowY = m_ClosedHeight + i * m_RowHeight;
            if (i == m_OverNum) {
                // The highlight is a tiled strip from x 1, W - 32 wide, plus a 32-wide end piece
                // at W - 31.
                Device->DrawTextureTiled(1, RowY, W - 32, 16, 0, 0, 16, 13, m_pSelectTexture, 255);
                Device->DrawTextureTiled(W - 31, RowY, 32, 16, 0, 0, 32, 13, m_pSelectTexture2, 255);
            }
            if (const TCHAR* Text = m_Elements(i).GetString())
                Device->DrawTextW(m_TextX, TextY + RowY, 0xFFDCDCDC, Text);
        }
    }

    // Origin and clip are reset for the windows drawn after this one.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
