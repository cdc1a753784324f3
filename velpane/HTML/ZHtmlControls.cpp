// The page form controls (ZHtmlControls.h): clip rules, button, edits, the multi-line edit
// with its scroll parts, and the combo box with its list syntax.
#include "ZHtmlControls.h"

#include <algorithm>

#include "ZGDevice.h"
#include "ZHtmlViewer.h"
#include "ZIMEManager.h"
#include "VirtualKeys.h"

// ==== Scroll requests and clip rules ======================================================

LPARAM HtmlMakeScrollRequest(INT RelativeY) {
    // Packs the y into the high word and HTML_EDIT_SCROLL_REQUEST into the low word, then
    // sign-extends through INT so the LPARAM has the same bits on 32- and 64-bit builds. Only the
    // low 16 bits of the y survive, so -32768 to 32767 round-trip; y = -20 gives 0xFFEC0064.
    return (LPARAM)(INT)(((DWORD)(RelativeY & 0xFFFF) << 16) | HTML_EDIT_SCROLL_REQUEST);
}

// Read against HtmlMakeScrollRequest: the value must equal its own 32-bit sign extension, so
// anything outside the 32-bit range never matches, and its low word must be the request marker.
UBOOL HtmlIsScrollRequest(LPARAM Value) {
    // A 32-bit value, as the edits make it: never an address.
    return (LPARAM)(INT)Value == Value && ((INT)Value & 0xFFFF) == HTML_EDIT_SCROLL_REQUEST && (INT)Value < 0;
}

// Undoes the packing: the high word goes through SWORD so negative ys come back signed, 0xFFEC0064
// giving -20 again.
INT HtmlScrollRequestY(LPARAM Value) { return (INT)(SWORD)(((DWORD)(INT)Value >> 16) & 0xFFFF); }

// Starts at the parent, never the control itself, and stops at the first viewer; a null control or
// a chain without a viewer returns 0 and leaves Out untouched.
UBOOL HtmlViewerClipRect(const ZCWnd* Control, ZCRect& Out) {
    for (ZCWnd* W = Control ? Control->GetParentWnd() : nullptr; W; W = W->GetParentWnd()) {
        if (dynamic_cast<ZCHtmlViewer*>(W)) {
            Out = W->GetWindowRect();
            return 1;
        }
    }
    return 0;
}

// Same walk, stopping at the first ancestor that is not a ZControl; the control's own rectangle is
// never the result.
UBOOL HtmlWindowClipRect(const ZCWnd* Control, ZCRect& Out) {
    for (ZCWnd* W = Control ? Control->GetParentWnd() : nullptr; W; W = W->GetParentWnd()) {
        if (!dynamic_cast<ZControl*>(W)) {
            Out = W->GetWindowRect();
            return 1;
        }
    }
    return 0;
}

// The window clip of an edit: its own columns, the ancestor's rows.
static UBOOL HtmlCtlEditClipRect(const ZCWnd* Control, ZCRect& Out) {
    ZCRect Outer;
    if (!HtmlWindowClipRect(Control, Outer)) return 0;
    const ZCRect Own = Control->GetWindowRect();
    // Example: own rect (100, 250, 80, 20) and window clip (0, 50, 400, 300) give (100, 50, 80,
    // 300), so the edit is cut only at the window's top and bottom.
    Out = ZCRect(Own.X, Outer.Y, Own.Width, Outer.Height);
    return 1;
}

// Keeps the owner's window handle, not the window, as the key the device's base clip is set and
// released under.
FHtmlClipScope::FHtmlClipScope(ZCGDevice* Device, ZCWnd* Owner, UBOOL bClip, const ZCRect& Rect)
    : m_pDevice(Device), m_pOwner(Owner ? Owner->GetHandle() : nullptr) {
    // Nothing is set when a base clip is already in place, so an outer control's clip keeps
    // governing its nested parts, and only the scope that set a clip releases it.
    if (!m_pDevice || !bClip || !m_pOwner || m_pDevice->IsBaseClipSet()) return;
    m_pDevice->SetBaseClip(Rect, m_pOwner);
    m_bSet = 1;
}

FHtmlClipScope::~FHtmlClipScope() {
    // Releases only what this scope set, when the painting method that holds it returns.
    if (m_bSet) m_pDevice->ReleaseBaseClip(m_pOwner);
}

// ==== Button ==============================================================================

ZCHtmlButton::ZCHtmlButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Action)
    : ZCButton(Normal, Pushed, 0) {
    // Null and empty differ: only null makes GetAction() null, so a button made with TEXT("")
    // still notifies with an empty text.
    m_bHasAction = Action != nullptr;
    m_Action = Action ? Action : TEXT("");
}

ZCHtmlButton::ZCHtmlButton(const TCHAR* Normal, const TCHAR* Pushed) : ZCButton(Normal, Pushed, 0) {}

INT ZCHtmlButton::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlButton::OnPaint);
    ZCRect Clip;
    const UBOOL bClip = HtmlViewerClipRect(this, Clip);
    // The scope lives to the end of the method, so the base paints inside the viewer clip; without
    // a viewer ancestor no clip is set.
    FHtmlClipScope Scope(Device, this, bClip, Clip);
    ZCButton::OnPaint(Device);
    return 1;
    unguard;
}

INT ZCHtmlButton::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCHtmlButton::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    ZCWndHandle* const Handle = m_pHandle;
    // The viewer may replace the page (and destroy this button) while it handles the action.
    if (HitTest(X, Y)) NotifyParent((LPARAM)GetAction());
    // The handle captured before notifying tells whether this object is still the same live
    // window; once destroyed or replaced, its members must not be touched.
    if (HasAnyFlags(RF_Destroyed) || m_pHandle != Handle) return 1;
    // The pressed look is reset only when the button survived the notification.
    m_State = ZBSTATE_NORMAL;
    return 1;
    unguard;
}

// ==== Edits ===============================================================================

ZCHtmlEdit::ZCHtmlEdit(INT ExtraWidth, INT EditType) : ZCEditBox(EBT_Default, nullptr, 1, 0, 0, 0) {
    m_nEditType = EditType;
    m_bPageEditPaint = 1;
    // A zero or negative width keeps the base's own extra width.
    if (ExtraWidth > 0) m_nExtraWidth = ExtraWidth;
}

void ZCHtmlEdit::SetAction(const TCHAR* Action) { m_Action = Action ? Action : TEXT(""); }

INT ZCHtmlEdit::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlEdit::OnPaint);
    ZCRect Clip;
    const UBOOL bClip = HtmlCtlEditClipRect(this, Clip);
    FHtmlClipScope Scope(Device, this, bClip, Clip);
    ZCEditBox::OnPaint(Device);
    return 1;
    unguard;
}

INT ZCHtmlEdit::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCHtmlEdit::OnKeyDown);
    // Enter is swallowed when there is an action, so the base never sees it; without an action
    // Enter goes to the base like any other key.
    if (Key == VK_RETURN && GetAction()) {
        NotifyParent((LPARAM)GetAction());
        return 1;
    }
    ZCEditBox::OnKeyDown(Key, LParam);
    return 1;
    unguard;
}

INT ZCHtmlEdit::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCHtmlEdit::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    // The base's click handling is not called: a click only sends the scroll request built from
    // the edit's client-rect Y.
    NotifyParent(HtmlMakeScrollRequest((INT)GetClientRect().Y));
    return 1;
    unguard;
}

const TCHAR* ZCHtmlEdit::GetValueText() { return GetString(); }

ZCJHtmlEdit::ZCJHtmlEdit() : ZCEditBox(EBT_Default, nullptr, 1, 0, 0, 0) {}

INT ZCJHtmlEdit::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCJHtmlEdit::OnKeyDown);
    ZCEditBox::OnKeyDown(Key, LParam);
    return 1;
    unguard;
}

const TCHAR* ZCJHtmlEdit::GetValueText() { return GetString(); }

// ==== Multi-line edit scroll parts ========================================================

ZCHtmlPushButton::ZCHtmlPushButton(const TCHAR* Normal, const TCHAR* Pushed) : ZCPushButton(Normal, Pushed) {}

INT ZCHtmlPushButton::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlPushButton::OnPaint);
    ZCRect Clip;
    // The scroll parts are cut by the whole window rectangle, not by the viewer's edge.
    const UBOOL bClip = HtmlWindowClipRect(this, Clip);
    FHtmlClipScope Scope(Device, this, bClip, Clip);
    ZCPushButton::OnPaint(Device);
    return 1;
    unguard;
}

ZCHtmlSliderBar::ZCHtmlSliderBar(const TCHAR* Top, const TCHAR* Center, const TCHAR* Bottom)
    : ZCSliderBar(Top, Center, Bottom) {}

INT ZCHtmlSliderBar::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlSliderBar::OnPaint);
    ZCRect Clip;
    const UBOOL bClip = HtmlWindowClipRect(this, Clip);
    FHtmlClipScope Scope(Device, this, bClip, Clip);
    ZCSliderBar::OnPaint(Device);
    return 1;
    unguard;
}

// ==== Multi-line edit =====================================================================

INT ZCHtmlMultiEdit::OnCreate() {
    guard(ZCHtmlMultiEdit::OnCreate);
    ZControl::OnCreate();
    for (INT i = 0; i < FRAME_PIECES; i++) {
        // Pieces are numbered from 1 in the texture names, so slot i loads piece i + 1; the
        // disabled set mirrors it slot for slot.
        m_pFrame[i] = LoadTexture(*FString::Printf(TEXT("q5ui_vd3.multiedit.M_inputbox0%d"), i + 1), 1);
        m_pFrameDisable[i] = LoadTexture(*FString::Printf(TEXT("q5ui_vd3.multiedit.M_inputbox0%d_disable"), i + 1), 1);
    }
    m_pIMEManager = AdoptChild(new ZCIMEManager(0), ZWS_SHOW);
    m_pHighlightTexture = LoadTexture(TEXT("Default.WhiteTexture"), 1);
    m_nCaretTimerID = ZSetTimer(MULTIEDIT_TIMER_CARET, 500);

    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("A"));
    // A zero text height falls back to 12 pixels per line.
    m_nLineHeight = Size.Height > 0 ? Size.Height : 12;
    m_nMargin = MULTIEDIT_MARGIN;
    m_nLineCount = 1;
    // Example: height 100 with line height 12 gives (100 - 2) / 14 = 7 rows; a height under 16
    // gives 0 before the max lifts it to 1.
    m_nVisibleRows = std::max(1, (INT)(m_Rect.Height - 2) / (m_nLineHeight + 2));

    const INT W = (INT)GetClientRect().Width, H = (INT)GetClientRect().Height;
    ZCHtmlPushButton* Up = new ZCHtmlPushButton(TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpBtn"),
                                                TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpOnBtn"));
    Up->SetControlID(MULTIEDIT_ID_UP);
    Up->SetPosition(W - 15, 0, 15, 15);
    ZCHtmlPushButton* Down = new ZCHtmlPushButton(TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownBtn"),
                                                  TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownOnBtn"));
    Down->SetControlID(MULTIEDIT_ID_DOWN);
    Down->SetPosition(W - 15, H - 15, 15, 15);
    ZCHtmlSliderBar* Thumb = new ZCHtmlSliderBar(TEXT("Q5UI_VD3.ScrollBar.SliderBarTop"),
                                                 TEXT("Q5UI_VD3.ScrollBar.SliderBarCenter"),
                                                 TEXT("Q5UI_VD3.ScrollBar.SliderBarBottom"));
    Thumb->SetControlID(MULTIEDIT_ID_SLIDER);
    // The three parts share the rightmost 15-pixel column: up at the top, down at the bottom, the
    // thumb between; H = 100 puts the thumb at 15 with height 70, and under 30 its height is 0.
    Thumb->SetPosition(W - 15, 15, 15, H < 30 ? 0 : H - 30);
    // The repeat time is set only on a part that was adopted; a failed adoption leaves the member
    // null.
    if ((m_pUpButton = AdoptChild(Up, ZWS_SHOW))) m_pUpButton->m_RepeatTime = HTML_MULTIEDIT_REPEAT_MS;
    if ((m_pDownButton = AdoptChild(Down, ZWS_SHOW))) m_pDownButton->m_RepeatTime = HTML_MULTIEDIT_REPEAT_MS;
    m_pSliderBar = AdoptChild(Thumb, ZWS_SHOW);
    // Relayout runs once the parts exist, before the thumb gets its first range and position.
    Relayout();
    if (m_pSliderBar) {
        m_pSliderBar->SetRange(0, m_nVisibleRows);
        m_pSliderBar->SetPos(0);
    }
    return 1;
    unguard;
}

INT ZCHtmlMultiEdit::OnDestroy() {
    guard(ZCHtmlMultiEdit::OnDestroy);
    // Clear runs first, before the base stops the caret timer and forgets the parts.
    Clear();
    return ZCMultiEdit::OnDestroy();  // stops the caret timer and forgets the parts
    unguard;
}

INT ZCHtmlMultiEdit::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlMultiEdit::OnPaint);
    ZCRect Clip;
    const UBOOL bClip = HtmlCtlEditClipRect(this, Clip);
    FHtmlClipScope Scope(Device, this, bClip, Clip);
    if (Device) {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height, B = FRAME_BORDER;
        // Focus picks the normal frame; without focus the disabled textures are drawn.
        UTexture* const* Frame = HasFocus() ? m_pFrame : m_pFrameDisable;
        // Origin and clip move to the control's rectangle so the frame uses local coordinates;
        // both are reset before the base paints the text, while the scope's base clip stays.
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
        // The nine pieces form a 3x3 grid read row by row: 0, 2, 6, 8 are B-by-B corners, 1 and 7
        // top and bottom edges, 3 and 5 the sides, 4 the middle. For W = 120, H = 60, B = 4 the
        // top edge is 112 x 4 at (4, 0) and the middle 112 x 52.
        const INT Corner[4][3] = {{0, 0, 0}, {2, W - B, 0}, {6, 0, H - B}, {8, W - B, H - B}};
        for (const auto& C : Corner)
            if (Frame[C[0]]) Device->DrawTexture(C[1], C[2], B, B, 0, 0, B, B, Frame[C[0]], 255);
        const INT Edge[5][5] = {{1, B, 0, W - 2 * B, B},
                                {3, 0, B, B, H - 2 * B},
                                {4, B, B, W - 2 * B, H - 2 * B},
                                {5, W - B, B, B, H - 2 * B},
                                {7, B, H - B, W - 2 * B, B}};
        for (const auto& E : Edge)
            if (Frame[E[0]]) Device->DrawTextureRect(E[1], E[2], E[3], E[4], Frame[E[0]], 0, 255);
        Device->SetOrigin(0, 0);
        Device->ReleaseClip();
    }
    ZCMultiEdit::OnPaint(Device);
    return 1;
    unguard;
}

INT ZCHtmlMultiEdit::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCHtmlMultiEdit::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    NotifyParent(HtmlMakeScrollRequest((INT)GetClientRect().Y));
    return 1;
    unguard;
}

INT ZCHtmlMultiEdit::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCHtmlMultiEdit::OnMouseWheel);
    (void)LParam;
    // The wheel delta sits in WParam's high word and one notch is 120: +240 gives N = 2 (up), -360
    // gives N = -3 (down), and less than one notch gives 0.
    const INT N = (INT)(SWORD)((WParam >> 16) & 0xFFFF) / 120;
    // Last is the top row that still fills the view: 20 rows with 7 visible give 13.
    const INT Last = std::max(0, m_nTotalRows - m_nVisibleRows);
    // Up moves the top row back by N, not below 0. Down moves it forward by -N until Last: from 11
    // by 3 would be 14, so it stops at 13. N = 0 keeps a row below Last and pulls a later one to
    // Last.
    if (N > 0)
        m_nFirstRow = std::max(0, m_nFirstRow - N);
    else if (m_nFirstRow - N < Last)
        m_nFirstRow -= N;
    else
        m_nFirstRow = Last;
    UpdateScrollBar();
    return 1;
    unguard;
}

const TCHAR* ZCHtmlMultiEdit::GetValueText() { return GetString(); }

void ZCHtmlMultiEdit::UpdateScrollBar() {
    // Clamped to the last row, not the last full view: 20 rows allow a top row of 19 here; no rows
    // give 0.
    m_nFirstRow = std::clamp(m_nFirstRow, 0, std::max(0, m_nTotalRows - 1));
    if (!m_pSliderBar) return;
    // The range is given as total rows and visible rows; the thumb position is the top row.
    m_pSliderBar->SetRange(m_nTotalRows, m_nVisibleRows);
    m_pSliderBar->SetPos(m_nFirstRow);
}

INT ZCHtmlMultiEdit::OnScrollUp() {
    // When every row fits there is nothing to scroll and the thumb stays where it is.
    if (m_nVisibleRows >= m_nTotalRows) return 1;
    m_nFirstRow = std::max(0, m_nFirstRow - 1);
    if (m_pSliderBar) m_pSliderBar->SetPos(m_nFirstRow);
    return 1;
}

INT ZCHtmlMultiEdit::OnScrollDown() {
    if (m_nVisibleRows >= m_nTotalRows) return 1;
    // Example: 10 rows with 7 visible allow top rows 0 to 3; from 3, Down stays at 3.
    m_nFirstRow = std::min(m_nFirstRow + 1, m_nTotalRows - m_nVisibleRows);
    if (m_pSliderBar) m_pSliderBar->SetPos(m_nFirstRow);
    return 1;
}

// ==== Combo box ===========================================================================

INT ZCHtmlComboBox::OnCreate() {
    guard(ZCHtmlComboBox::OnCreate);
    ZCComboBox::OnCreate();
    m_pBackLeft = LoadTexture(TEXT("Q5UI_VD3.Etc.inputbox1"), 1);
    m_pBackMid = LoadTexture(TEXT("Q5UI_VD3.Etc.inputbox2"), 1);
    m_pBackRight = LoadTexture(TEXT("Q5UI_VD3.Etc.inputbox3"), 1);
    m_pDisableLeft = LoadTexture(TEXT("Q5UI_VD3.Etc.inputbox1_disable"), 1);
    m_pDisableMid = LoadTexture(TEXT("Q5UI_VD3.Etc.inputbox2_disable"), 1);
    m_pDisableRight = LoadTexture(TEXT("Q5UI_VD3.Etc.inputbox3_disable"), 1);
    m_pSelectTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectTexture2 = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("A"));
    m_CharWidth = Size.Width;
    m_CharHeight = Size.Height;
    // The size at creation is kept as the closed size.
    m_ClosedWidth = (INT)m_Rect.Width;
    m_ClosedHeight = (INT)m_Rect.Height;
    ZCHtmlButton* Drop = new ZCHtmlButton(TEXT("Q5UI_VD3.Button.downbutton"), TEXT("Q5UI_VD3.Button.downbutton_down"));
    Drop->SetControlID(ZCOMBO_EXPANDBTN_ID);
    // The drop button sits in the right 16 pixels, 1 pixel from the top; having no action, its
    // release notifies the combo box with 0.
    Drop->SetPosition((INT)m_Rect.Width - 16, 1, 15, 15);
    m_pDropButton = AdoptChild(Drop, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCHtmlComboBox::OnDestroy() {
    guard(ZCHtmlComboBox::OnDestroy);
    // Only a button still holding a handle is unregistered and deleted; the member is cleared
    // before the delete so nothing reaches the button through it, and cleared again for the case
    // without a handle.
    if (m_pDropButton && m_pDropButton->GetHandle()) {
        ZCHtmlButton* Drop = m_pDropButton;
        m_pDropButton = nullptr;
        UnRegisterChildWindow(Drop->GetHandle());
        delete Drop;
    }
    m_pDropButton = nullptr;
    return ZCComboBox::OnDestroy();
    unguard;
}

// Calls ZCWnd's versions directly, passing over any show and hide behaviour ZCComboBox adds.
void ZCHtmlComboBox::ShowWindow() { ZCWnd::ShowWindow(); }

void ZCHtmlComboBox::HideWindow() { ZCWnd::HideWindow(); }

INT ZCHtmlComboBox::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlComboBox::OnPaint);
    ZCRect Clip = m_Rect;
    // An expanded box clips to its own m_Rect instead of the viewer's edge; a closed one is cut at
    // the viewer's edge, and without a viewer it is not clipped.
    const UBOOL bClip = IsExpanded() ? 1 : HtmlViewerClipRect(this, Clip);
    FHtmlClipScope Scope(Device, this, bClip, Clip);
    ZCComboBox::OnPaint(Device);
    return 1;
    unguard;
}

const TCHAR* ZCHtmlComboBox::GetValueText() { return GetString(GetSelectedNum()); }

void ZCHtmlComboBox::SetList(const TCHAR* List, const TCHAR* Selection) {
    guard(ZCHtmlComboBox::SetList);
    // A null or empty list returns before anything is added or selected.
    if (!List || !*List) return;
    const TCHAR* P = List;
    INT Index = 0;
    FString LastToken;
    while (*P) {
        while (*P == ';') ++P;
        if (!*P) break;
        const TCHAR* Start = P;
        while (*P && *P != ';') ++P;
        LastToken = FString(Start, (INT)(P - Start));
        AddString(*LastToken);
        // Each exact match selects its index, so the last equal token wins.
        if (Selection && LastToken.ExactEquals(Selection)) SetSelectedNum(Index);
        ++Index;
    }
    // Afterwards a null or empty Selection selects entry 0, and a last token equal to Selection is
    // selected again. Example: "a;;b;a" with Selection "a" adds a, b, a and ends with entry 2
    // selected.
    if (!Selection || !*Selection)
        SetSelectedNum(0);
    else if (LastToken.ExactEquals(Selection))
        SetSelectedNum(Index - 1);
    unguard;
}
