// The list box and the text list box: rows under a row limit, the scroll bar, hit tests,
// the wheel, painting with the selection and the tooltip of a cut-off row, wrapped rows.
#include "ZListBox.h"

#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZGDevice.h"
#include "ZSliderBar.h"
#include "ZTextBuffer.h"
#include "ZTooltip.h"

namespace {
// Left of the scroll bar: the selection fill stops 18 pixels short of the right edge, the
// shown text 15 pixels short; wrapped text leaves 22 pixels.
enum {
    SELECT_FILL_INSET = 18,
    TEXT_CUT_INSET = 15,
    WRAP_INSET = 16 + 6,
};

INT SameText(const TCHAR* A, const TCHAR* B) {
    if (!A) A = TEXT("");
    if (!B) B = TEXT("");
    while (*A && *A == *B) {
        A++;
        B++;
    }
    return *A == *B;
}
}  // namespace

// ---- ZCLBData -------------------------------------------------------------------------------

ZCLBData::~ZCLBData() {
    delete Tooltip;
    Tooltip = nullptr;
    Data = -1;
}

// From the engine allocator, on a cache line: the block is asked a line (and the place of
// its start) larger, and its start is kept just before the row.
void* ZCLBData::operator new(size_t Size) {
    const size_t Line = alignof(ZCLBData);
    void* Block = GMalloc->Malloc(Size + Line + sizeof(void*), TEXT("new"));
    void* Row = (void*)(((PTRINT)Block + sizeof(void*) + Line - 1) & ~(PTRINT)(Line - 1));
    ((void**)Row)[-1] = Block;
    return Row;
}

void ZCLBData::operator delete(void* Ptr) {
    if (Ptr) GMalloc->Free(((void**)Ptr)[-1]);
}

// ---- ZCLBRowArray -----------------------------------------------------------------------------

void ZCLBRowArray::Remove(INT Index) {
    check(Index >= 0 && Index < Num());
    if (Index == 0) {
        // The front only moves; the slots before it are given back once they are as many as
        // the rows, so each row is moved at most a bounded number of times.
        Items[Head++] = nullptr;
        if (Head >= Items.size()) {
            Empty();
        } else if (Head >= Items.size() - Head) {
            Items.erase(Items.begin(), Items.begin() + (std::ptrdiff_t)Head);
            Head = 0;
        }
        return;
    }
    Items.erase(Items.begin() + (std::ptrdiff_t)(Head + Index));
}

// ---- ZCListBox: construction and rows ---------------------------------------------------------

ZCListBox::ZCListBox() = default;

ZCListBox::ZCListBox(INT MaxRow, INT ShowRow) {
    m_nMaxRow = MaxRow;
    m_nShowRow = ShowRow;
}

ZCListBox::~ZCListBox() {
    ConditionalDestroy();
    FreeAllRows();
}

ZCLBData* ZCListBox::NewRow(const TCHAR* Text, DWORD Color, INT Indent, INT Data) {
    ZCLBData* Row = new ZCLBData();
    Row->Text = new ZCTextBuffer(Text);
    Row->Text->SetColor(Color);
    Row->Text->SetIndent(Indent);
    Row->Data = Data;
    return Row;
}

void ZCListBox::FreeRow(ZCLBData* Row) {
    if (!Row) return;
    delete Row->Text;
    Row->Text = nullptr;
    delete Row;
}

void ZCListBox::FreeAllRows() {
    for (INT i = 0; i < m_Rows.Num(); i++) FreeRow(m_Rows[i]);
    m_Rows.Empty();
}

ZCLBData* ZCListBox::GetRow(INT Index) const {
    return (Index >= 0 && Index < m_Rows.Num()) ? m_Rows[Index] : nullptr;
}

const TCHAR* ZCListBox::GetRowText(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return (Row && Row->Text) ? Row->Text->GetText() : TEXT("");
}

DWORD ZCListBox::GetRowColor(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return (Row && Row->Text) ? Row->Text->GetColor() : 0;
}

INT ZCListBox::GetRowIndent(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return (Row && Row->Text) ? Row->Text->GetIndent() : 0;
}

INT ZCListBox::GetItemData(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return Row ? Row->Data : -1;
}

void ZCListBox::SetSelectedRow(INT Index) { m_nSelected = GetRow(Index) ? Index : -1; }

INT ZCListBox::GetShowRow() {
    if (m_nShowRow == -1) return (INT)m_Rect.Height / ZLISTBOX_ROW_HEIGHT;
    return m_nShowRow;
}

INT ZCListBox::GetMaxTopRow() {
    const INT Max = m_nRowCount - GetShowRow();
    return Max > 0 ? Max : 0;
}

INT ZCListBox::VisibleRow(INT K) {
    const INT Index = m_nTopRow + K;
    if (K < 0 || K >= GetShowRow() || Index < 0 || Index >= m_nRowCount || Index >= m_Rows.Num()) return -1;
    return Index;
}

void ZCListBox::AppendRow(ZCLBData* Row, UBOOL bScroll) {
    // A limit below one row would leave nothing to drop from an empty list.
    const INT Limit = m_nMaxRow > 0 ? m_nMaxRow : 1;
    if (m_nRowCount < Limit) {
        m_nRowCount++;
        if (bScroll && m_nRowCount > GetShowRow()) m_nTopRow++;
    } else if (m_Rows.Num() > 0) {
        // The oldest row goes; the count, the top row and the selection (an index, which now
        // holds the next row) stay.
        FreeRow(m_Rows[0]);
        m_Rows.Remove(0);
    }
    m_Rows.AddItem(Row);
    UpdateScrollBar();
}

void ZCListBox::AddString(const TCHAR* Text, DWORD Color, INT Data) {
    guard(ZCListBox::AddString);
    AppendRow(NewRow(Text, Color, 0, Data), m_bAutoScroll);
    unguard;
}

void ZCListBox::UpdateScrollBar() {
    guard(ZCListBox::UpdateScrollBar);
    if (m_Rows.Num() > 0) m_nRowCount = m_Rows.Num();
    if (!m_pSlider) return;
    m_pSlider->SetRange(m_nRowCount, GetShowRow());
    m_pSlider->SetPos(m_nTopRow);
    // SetRange shows a slider that has rows to scroll; a box made without a scroll bar keeps
    // it hidden.
    if (!IsScrollBarAllowed()) HideScrollBarChildren();
    unguard;
}

void ZCListBox::HideScrollBarChildren() {
    if (m_pUpBtn) m_pUpBtn->HideWindow();
    if (m_pDownBtn) m_pDownBtn->HideWindow();
    if (m_pSlider) m_pSlider->HideWindow();
}

void ZCListBox::SetButtonRepeatTime(INT Milliseconds) {
    if (!m_pUpBtn || !m_pDownBtn) return;
    m_pUpBtn->m_RepeatTime = Milliseconds;
    m_pDownBtn->m_RepeatTime = Milliseconds;
}

// ---- ZCListBox: messages ----------------------------------------------------------------------

INT ZCListBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCListBox::WindowProc);
    // The control handler maps the mouse messages (0x201 OnLButtonDown, 0x203
    // OnLButtonDblClick, the wheel) itself.
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case ZLISTBOX_UPBTN_ID: return OnUpBtnClick() ? 1 : 0;
    case ZLISTBOX_DOWNBTN_ID: return OnDownBtnClick() ? 1 : 0;
    case ZLISTBOX_SLIDER_ID: return OnSliderBarMove((INT)LParam) ? 1 : 0;
    default: return 0;
    }
    unguard;
}

INT ZCListBox::OnCreate() {
    guard(ZCListBox::OnCreate);
    ZControl::OnCreate();
    m_pSelectTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectTexture2 = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);
    m_pBackLineTexture = LoadTexture(TEXT("Q5UI_VD3.etc.textbackline"), 1);

    // Up and down buttons in the top-right and bottom-right corners.
    struct FButtonInfo {
        const TCHAR* Normal;
        const TCHAR* Pushed;
        INT ID;
        INT AnchorPoint;
        ZCPushButton** Slot;
    } Buttons[] = {
        {TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpOnBtn"), ZLISTBOX_UPBTN_ID,
         AT_TopRight, &m_pUpBtn},
        {TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownOnBtn"),
         ZLISTBOX_DOWNBTN_ID, AT_BottomRight, &m_pDownBtn},
    };
    for (const FButtonInfo& B : Buttons) {
        ZCPushButton* Btn = new ZCPushButton(B.Normal, B.Pushed);
        Btn->SetControlID(B.ID);
        Btn->SetWindowSize((FLOAT)ZLISTBOX_SCROLLBAR_WIDTH, (FLOAT)ZLISTBOX_SCROLLBAR_WIDTH);
        if (!(*B.Slot = AdoptChild(Btn, ZWS_SHOW))) continue;
        Btn->SetAnchor(B.AnchorPoint, 0, 0);
    }

    // The slider between them: 15 wide, the box's height less the two buttons.
    ZCSliderBar* Slider = new ZCSliderBar(TEXT("Q5UI_VD3.ScrollBar.SliderBarTop"),
                                          TEXT("Q5UI_VD3.ScrollBar.SliderBarCenter"),
                                          TEXT("Q5UI_VD3.ScrollBar.SliderBarBottom"));
    Slider->SetControlID(ZLISTBOX_SLIDER_ID);
    if ((m_pSlider = AdoptChild(Slider, ZWS_SHOW))) {
        Slider->SetWindowSizeRel(0.f, 1.f, ZLISTBOX_SCROLLBAR_WIDTH, -2 * ZLISTBOX_SCROLLBAR_WIDTH);
        Slider->SetAnchor(AT_TopRight, 0, ZLISTBOX_SCROLLBAR_WIDTH);
    }

    SetButtonRepeatTime(ZLISTBOX_REPEAT_TIME);
    if (m_pSlider) {
        // No rows yet: the range hides the slider.
        m_pSlider->SetRange(0, GetShowRow());
        m_pSlider->SetPos(m_nTopRow);
    }
    if (!IsScrollBarAllowed()) HideScrollBarChildren();
    return 1;
    unguard;
}

INT ZCListBox::OnDestroy() {
    guard(ZCListBox::OnDestroy);
    FreeAllRows();
    // The children go with the window tree.
    m_pUpBtn = m_pDownBtn = nullptr;
    m_pSlider = nullptr;
    ZControl::OnDestroy();
    return 1;
    unguard;
}

void ZCListBox::ShowWindow() {
    guard(ZCListBox::ShowWindow);
    ZCWnd::ShowWindow();
    UpdateScrollBar();
    unguard;
}

void ZCListBox::Clear() {
    guard(ZCListBox::Clear);
    FreeAllRows();
    m_nSelected = -1;
    m_nTopRow = 0;
    m_nRowCount = 0;
    if (m_pSlider) m_pSlider->Clear();
    unguard;
}

INT ZCListBox::GetRowAt(INT X, INT Y) {
    guard(ZCListBox::GetRowAt);
    X -= m_Rect.X;
    Y -= m_Rect.Y;
    const INT W = (INT)m_Rect.Width;
    const INT H = (INT)m_Rect.Height;
    if (X < 0 || X > W || Y < 0 || Y > H) return -1;
    const INT Pitch = GetRowPitch();
    for (INT K = 0; VisibleRow(K) >= 0; K++) {
        const INT Top = m_nTopMargin + K * Pitch;
        if (X < W && Top <= Y && Y < Top + Pitch) {
            m_nSelected = m_nTopRow + K;
            return m_nSelected;
        }
    }
    return m_nSelected;
    unguard;
}

INT ZCListBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCListBox::OnLButtonDown);
    (void)WParam;
    // The point's halves taken unsigned: a point left of or above the screen is no row.
    const INT X = (INT)(LParam & 0xFFFF);
    const INT Y = (INT)((LParam >> 16) & 0xFFFF);
    m_nSelected = GetRowAt(X, Y);
    if (m_nSelected >= 0 && m_nSelected < m_Rows.Num()) NotifyParent(m_nSelected);
    return 1;
    unguard;
}

INT ZCListBox::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    (void)LParam;
    return 1;
}

INT ZCListBox::OnUpBtnClick() {
    guard(ZCListBox::OnUpBtnClick);
    if (m_nRowCount > GetShowRow()) {
        m_nTopRow = m_nTopRow - 1 > 0 ? m_nTopRow - 1 : 0;
        if (m_pSlider) m_pSlider->SetPos(m_nTopRow);
    }
    return 1;
    unguard;
}

INT ZCListBox::OnDownBtnClick() {
    guard(ZCListBox::OnDownBtnClick);
    if (m_nRowCount > GetShowRow()) {
        const INT Max = GetMaxTopRow();
        m_nTopRow = m_nTopRow + 1 < Max ? m_nTopRow + 1 : Max;
        if (m_pSlider) m_pSlider->SetPos(m_nTopRow);
    }
    return 1;
    unguard;
}

INT ZCListBox::OnSliderBarMove(INT Position) {
    guard(ZCListBox::OnSliderBarMove);
    m_nTopRow = Position;
    return 1;
    unguard;
}

INT ZCListBox::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCListBox::OnMouseWheel);
    (void)LParam;
    const SWORD Notches = (SWORD)((SWORD)((WParam >> 16) & 0xFFFF) / 120);
    INT Top = m_nTopRow - Notches;
    if (Notches > 0) {
        if (Top < 0) Top = 0;
    } else {
        const INT Max = GetMaxTopRow();
        if (Top > Max) Top = Max;
    }
    m_nTopRow = Top;
    if (m_pSlider) m_pSlider->SetPos(m_nTopRow);
    return 1;
    unguard;
}

// ---- ZCListBox: painting ----------------------------------------------------------------------

namespace {
// What a row's kept cut depends on besides the row itself, the same for every row of one paint:
// the room, the canvas the cut measures on and its font 0, and the engine's viewport canvas.
// Drawing a row changes none of them (a font change moves the glyph generation on, which each
// row still compares at its turn).
struct FCutSurroundings {
    INT Width;
    UCanvas* Canvas;
    UQ5Font* Font;
    UCanvas* EngineCanvas;

    explicit FCutSurroundings(INT InWidth)
        : Width(InWidth),
          Canvas(ZCGDevice::GetViewportCanvas()),
          Font(Canvas ? Canvas->GetFontExact(0) : nullptr),
          EngineCanvas(UCanvas::GetViewportCanvas()) {}
};

// The serials of the lists' cut surroundings: one more for each change, in every list, so a
// serial names one set of surroundings for good.
QWORD GCutContextSerial = 0;

// The list's kept surroundings made those of this moment (the paint's, the glyph generation
// and the language), with a new serial when any of them differs.
void TakeCutContext(ZCListBox::FCutContext& K, const FCutSurroundings& X) {
    const DWORD Generation = UQ5Font::GlyphGeneration();
    const INT Language = (INT)GLanguageType;
    if (K.Serial && K.Width == X.Width && K.Canvas == X.Canvas && K.EngineCanvas == X.EngineCanvas &&
        K.Font == X.Font && K.Generation == Generation && K.Language == Language)
        return;
    K.Width = X.Width;
    K.Canvas = X.Canvas;
    K.EngineCanvas = X.EngineCanvas;
    K.Font = X.Font;
    K.Generation = Generation;
    K.Language = Language;
    K.Serial = ++GCutContextSerial;
}

// The first line of the row's text in the context's width with font 0, as
// ZCGDevice::GetFirstLineString cuts it, kept on the row until any of what the cut depends on
// changes.
const TCHAR* ShownPartOf(ZCLBData& Row, const TCHAR* Full, const FCutSurroundings& X,
                         ZCListBox::FCutContext& K) {
    const ZCTextBuffer* Buffer = Row.Text;
    const INT Width = X.Width;
    if (!X.Font) return ZCGDevice::GetFirstLineString(Full, Width, 0);
    // The glyph generation and the language are the row's to compare at its turn: a row
    // drawn before may have changed them.
    if (K.Generation != UQ5Font::GlyphGeneration() || K.Language != (INT)GLanguageType) TakeCutContext(K, X);
    ZCLBData::FShownCut& C = Row.ShownCut;
    const QWORD Stamp = Buffer ? Buffer->GetStamp() : 0;
    if (C.bValid && C.Buffer == Buffer && C.Stamp == Stamp && C.Context == K.Serial)
        return !C.bShown ? nullptr : C.bWhole ? Full : *C.Shown;
    const DWORD Generation = UQ5Font::GlyphGeneration();
    const TCHAR* Shown = ZCGDevice::GetFirstLineString(Full, Width, 0);
    C.bValid = Generation == UQ5Font::GlyphGeneration();
    // Cutting may itself change a font: the surroundings are taken again, and the cut is kept
    // only when it was made in those.
    TakeCutContext(K, X);
    C.Buffer = Buffer;
    C.Stamp = Stamp;
    C.Context = K.Serial;
    C.bShown = Shown != nullptr;
    C.bWhole = Shown && appStrcmp(Shown, Full) == 0;
    C.Shown = Shown && !C.bWhole ? Shown : TEXT("");
    return Shown;
}
}  // namespace

INT ZCListBox::VisibleRowCount() {
    // VisibleRow(K) is a row for K = 0 up to the first K it refuses.
    if (m_nTopRow < 0) return 0;
    INT Count = GetShowRow();
    Count = Min(Count, m_nRowCount - m_nTopRow);
    Count = Min(Count, m_Rows.Num() - m_nTopRow);
    return Count > 0 ? Count : 0;
}

INT ZCListBox::OnPaint(ZCGDevice* Device) {
    guard(ZCListBox::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width;
    const INT H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, 0, W, H, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize, m_pBackTexture, 255);

    // Painting changes neither the rows, the top row nor the shown-row setting: the visible
    // rows and what their cuts depend on are looked up once for the list.
    const INT Pitch = GetRowPitch();
    const INT Count = VisibleRowCount();
    const FCutSurroundings Surroundings(W - TEXT_CUT_INSET);
    if (Surroundings.Font) TakeCutContext(m_CutContext, Surroundings);
    for (INT K = 0; K < Count; K++) {
        const INT Index = m_nTopRow + K;
        ZCLBData* Row = m_Rows[Index];
        const ZCTextBuffer* Text = Row->Text;
        const TCHAR* Full = Text ? Text->GetText() : TEXT("");
        const TCHAR* Shown = ShownPartOf(*Row, Full, Surroundings, m_CutContext);
        DWORD Color = Text ? Text->GetColor() : ZLISTBOX_SELECT_TEXT;
        if (Index == m_nSelected) {
            Device->FillRect(0, K * Pitch, W - SELECT_FILL_INSET, Pitch, ZLISTBOX_SELECT_FILL);
            Color = ZLISTBOX_SELECT_TEXT;
            // A cut-off row keeps its whole text as a tooltip for the post-paint pass.
            if (!SameText(Shown, Full)) {
                if (!Row->Tooltip) Row->Tooltip = new TooltipInfo();
                if (!SameText(*Row->Tooltip->Title, Full)) Row->Tooltip->SetTextTooltipInfo(Full, TOOLTIP_DEFAULT);
            }
        }
        if (Shown) Device->DrawTextW(m_nXMargin, m_nTopMargin + K * Pitch, Color, Shown);
    }

    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCListBox::OnPostPaint(ZCGDevice* Device) {
    guard(ZCListBox::OnPostPaint);
    if (!Device || !m_pTooltip) return 1;
    const INT Pitch = GetRowPitch();
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        ZCLBData* Row = m_Rows[Index];
        if (Index != m_nSelected || !Row->Tooltip) continue;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        m_pTooltip->DrawTooltip(Device, *Row->Tooltip, 0, K * Pitch, m_Rect);
        Device->SetOrigin(0, 0);
    }
    return 1;
    unguard;
}

// ---- ZCTextListBox ----------------------------------------------------------------------------

ZCTextListBox::ZCTextListBox() = default;

ZCTextListBox::ZCTextListBox(INT MaxRow, INT ShowRow, BYTE bShowScrollBar, INT RowSpacing)
    : ZCListBox(MaxRow, ShowRow) {
    m_bShowScrollBar = bShowScrollBar;
    m_nRowSpacing = RowSpacing;
}

ZCTextListBox::~ZCTextListBox() { ConditionalDestroy(); }

INT ZCTextListBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTextListBox::WindowProc);
    return ZCListBox::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCTextListBox::OnCreate() {
    guard(ZCTextListBox::OnCreate);
    ZCListBox::OnCreate();
    m_nXMargin = 0;
    m_nTopMargin = 0;
    return 1;
    unguard;
}

void ZCTextListBox::ShowWindow() {
    guard(ZCTextListBox::ShowWindow);
    ZCListBox::ShowWindow();
    if (!m_bShowScrollBar) HideScrollBarChildren();
    unguard;
}

void ZCTextListBox::AddWrappedString(const TCHAR* Text, DWORD Color, INT Data, INT Indent) {
    guard(ZCTextListBox::AddWrappedString);
    if (!Text) return;
    const INT W = (INT)m_Rect.Width;
    // The wrapper hands out one line at a time from a buffer of its own; each line is copied
    // into its row before the next is asked for.
    const TCHAR* Line = ZCGDevice::GetFirstLineString(Text, W - WRAP_INSET, 0);
    INT RowIndent = 0;
    while (Line) {
        AppendRow(NewRow(Line, Color, RowIndent, Data), 1);
        RowIndent = Indent;
        Line = ZCGDevice::GetNextLineString(W - WRAP_INSET - Indent, 0);
    }
    unguard;
}

INT ZCTextListBox::OnPaint(ZCGDevice* Device) {
    guard(ZCTextListBox::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    m_nXMargin = 2;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("A"), 0, 0, 0, nullptr, 0, 0);
    const INT Pitch = GetRowPitch();
    const INT Count = VisibleRowCount();
    for (INT K = 0; K < Count; K++) {
        const ZCLBData* Row = m_Rows[m_nTopRow + K];
        if (!Row->Text) continue;
        const INT Y = K * Pitch + m_nTopMargin - Size.Height / 2 + 9;
        Device->DrawTextW(m_nXMargin + Row->Text->GetIndent(), Y, Row->Text->GetColor(), Row->Text->GetText(), 0, 0,
                          0, 0, 1, 0, 0, 0, 0, 0, 0, -1);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
