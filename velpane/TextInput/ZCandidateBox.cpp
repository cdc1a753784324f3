// The candidate box and the composition box of the input-method objects.
#include "ZCandidateBox.h"

#include <cstddef>

#include "EngineGlobals.h"
#include "Imm32.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZGDevice.h"

namespace {

// Unselected candidates, the composition text and the composition caret bar all use this colour;
// only the selected candidate is drawn in m_SelectedColor.
constexpr DWORD CandidateTextColor = 0xFFDCDCDC;

// Signed low and high 16 bits of a packed mouse point.
INT PointX(LPARAM P) { return (INT)(SWORD)(WORD)((DWORD)P & 0xFFFF); }
// Both halves are sign-extended, so a point left of or above the origin comes out negative: an
// LParam of 0x0014FFF6 gives X -10 and Y 20.
INT PointY(LPARAM P) { return (INT)(SWORD)(WORD)(((DWORD)P >> 16) & 0xFFFF); }

// Null and empty text measure 0 without asking the device, so a null entry from GetEntry can be
// passed straight in.
INT TextWidth(const TCHAR* Text) {
    if (!Text || !*Text) return 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

}  // namespace

// ---- ZCCandidateList ------------------------------------------------------------------------

namespace {
// The CANDIDATELIST header is the six DWORDs before dwOffset (size, style, count, selection, page
// start, page size), which is why Field reads them as words 0 to 5 and the offset table begins at
// this byte.
constexpr DWORD HeaderBytes = (DWORD)offsetof(CANDIDATELIST, dwOffset);
}

// Two calls: the first, with no buffer, asks only for the size in bytes; the second fills a zeroed
// block of that size whose dwSize already holds the buffer length.
DWORD ZCCandidateList::Read(HIMC Context) {
    guard(ZCCandidateList::Read);
    Free();
    const DWORD Size = ImmGetCandidateListW(Context, 0, nullptr, 0);
    // A context without a candidate list reports 0; Free has already run, so IsValid is false
    // afterwards.
    if (!Size) return 0;
    m_pBlock = (BYTE*)appMalloc(Size, TEXT("CandidateList"));
    appMemzero(m_pBlock, Size);
    m_nSize = Size;
    // Writing dwSize is skipped for a reported size below four bytes, where it would run past the
    // block.
    if (Size >= sizeof(DWORD)) appMemcpy(m_pBlock, &Size, sizeof(DWORD));
    const DWORD Got = ImmGetCandidateListW(Context, 0, (CANDIDATELIST*)m_pBlock, Size);
    // Only what the input method actually copied counts as the block.
    if (Got < m_nSize) m_nSize = Got;
    // The reported size is returned even when the fill copied fewer bytes; GetSize gives the
    // length that is actually usable.
    return Size;
    unguard;
}

// The bytes are copied into a block of this object's own, so the caller keeps ownership of Block.
void ZCCandidateList::Assign(const void* Block, DWORD Size) {
    guard(ZCCandidateList::Assign);
    Free();
    if (!Block || !Size) return;
    m_pBlock = (BYTE*)appMalloc(Size, TEXT("CandidateList"));
    appMemcpy(m_pBlock, Block, Size);
    m_nSize = Size;
    unguard;
}

// Pointer and size are cleared together, so calling Free again, or Read and Assign starting with
// it, has nothing left to release.
void ZCCandidateList::Free() {
    if (m_pBlock) appFree(m_pBlock);
    m_pBlock = nullptr;
    m_nSize = 0;
}

// Word counts DWORDs from the block's start, and the whole word must lie inside m_nSize or the
// result is 0: with a 20-byte block Field(4) reads bytes 16 to 19, but Field(5) needs 24 bytes and
// gives 0.
DWORD ZCCandidateList::Field(INT Word) const {
    DWORD V = 0;
    if (m_pBlock && (DWORD)(Word + 1) * sizeof(DWORD) <= m_nSize) appMemcpy(&V, m_pBlock + Word * sizeof(DWORD), sizeof(DWORD));
    return V;
}

// The count is the smaller of dwCount and the offset slots that fit after the header: a 40-byte
// block has room for (40 - 24) / 4 = 4 offsets, so a dwCount of 10 gives 4.
DWORD ZCCandidateList::GetCount() const {
    if (!m_pBlock || m_nSize < HeaderBytes) return 0;
    const DWORD Fits = (m_nSize - HeaderBytes) / sizeof(DWORD);
    const DWORD Count = Field(2);
    return Count < Fits ? Count : Fits;
}

// Word 4 is dwPageStart; a block shorter than 20 bytes cannot hold it and is left unchanged.
void ZCCandidateList::SetPageStart(DWORD PageStart) {
    if (m_pBlock && 5 * sizeof(DWORD) <= m_nSize) appMemcpy(m_pBlock + 4 * sizeof(DWORD), &PageStart, sizeof(DWORD));
}

INT ZCCandidateList::GetCandidate(DWORD Index, TCHAR* Out, INT OutUnits) const {
    guard(ZCCandidateList::GetCandidate);
    if (!Out || OutUnits <= 0) return -1;
    Out[0] = 0;
    if (Index >= GetCount()) return -1;
    DWORD Offset = 0;
    appMemcpy(&Offset, m_pBlock + HeaderBytes + Index * sizeof(DWORD), sizeof(DWORD));
    // An offset at or past the end points at nothing; Out is already empty from the line above.
    if (Offset >= m_nSize) return -1;
    INT Len = 0;
    // One unit is kept for the terminator, and the text stops at TEXT_UNITS - 1 even when Out is
    // larger: an OutUnits of 5 allows 4 characters.
    const INT Limit = OutUnits < TEXT_UNITS ? OutUnits - 1 : TEXT_UNITS - 1;
    // Unit by unit: an offset from outside need not be aligned.
    for (DWORD At = Offset; Len < Limit && At + sizeof(TCHAR) <= m_nSize; At += sizeof(TCHAR)) {
        TCHAR C;
        appMemcpy(&C, m_pBlock + At, sizeof(TCHAR));
        if (!C) break;
        Out[Len++] = C;
    }
    Out[Len] = 0;
    return Len;
    unguard;
}

// ---- ZCCandidateBox -------------------------------------------------------------------------

ZCCandidateBox::ZCCandidateBox(INT Rows, INT RowHeight) {
    // Both divide or multiply every row position: a box has at least one row of one pixel.
    SetRows(Rows);
    m_nRowHeight = RowHeight < 1 ? 1 : (RowHeight > MAX_ROW_HEIGHT ? MAX_ROW_HEIGHT : RowHeight);
    m_nSelected = 0;
    m_nFirstShown = 0;
    m_nEntryCount = 0;
    // Opaque black: the selected candidate's text is drawn in this over the highlight texture.
    m_SelectedColor = 0xFF000000u;
    m_nKind = 0;
}

ZCCandidateBox::~ZCCandidateBox() {
    m_Entries.Empty();
    ConditionalDestroy();
}

INT ZCCandidateBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCandidateBox::WindowProc);
    // ZCWnd sees every message first; the button handlers run only when it returns 0, so a click
    // the base window consumes never selects a candidate.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    switch (Msg) {
    case WM_LBUTTONDOWN: return OnLButtonDown(WParam, LParam) ? 1 : 0;
    case WM_LBUTTONUP: return OnLButtonUp(WParam, LParam) ? 1 : 0;
    default: return 0;
    }
    unguard;
}

INT ZCCandidateBox::OnCreate() {
    guard(ZCCandidateBox::OnCreate);
    ZCWnd::OnCreate();
    // Any of these may fail to load; Draw in OnPaint skips a null texture, so a missing piece
    // leaves a gap in the frame.
    m_pLeftEnable1 = LoadTexture(TEXT("Q5UI.CandidateWnd.left_enable1"), 1);
    m_pLeftDisable1 = LoadTexture(TEXT("Q5UI.CandidateWnd.left_disable1"), 1);
    m_pLeftEnable2 = LoadTexture(TEXT("Q5UI.CandidateWnd.left_enable2"), 1);
    m_pLeftDisable2 = LoadTexture(TEXT("Q5UI.CandidateWnd.left_disable2"), 1);
    m_pCenter1 = LoadTexture(TEXT("Q5UI.CandidateWnd.center1"), 1);
    m_pCenter2 = LoadTexture(TEXT("Q5UI.CandidateWnd.center2"), 1);
    m_pRight1 = LoadTexture(TEXT("Q5UI.CandidateWnd.right1"), 1);
    m_pRight2 = LoadTexture(TEXT("Q5UI.CandidateWnd.right2"), 1);
    m_pHighlight = LoadTexture(TEXT("Default.WhiteTexture"), 1);
    return 1;
    unguard;
}

INT ZCCandidateBox::OnDestroy() {
    guard(ZCCandidateBox::OnDestroy);
    m_Entries.Empty();
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

INT ZCCandidateBox::IsInRect(INT X, INT Y, INT RX, INT RY, FLOAT RW, FLOAT RH) {
    return ZCWnd::IsInRect(X, Y, RX, RY, RW, RH);
}

void ZCCandidateBox::ShowWindow() {
    guard(ZCCandidateBox::ShowWindow);
    ZCWnd::ShowWindow();
    unguard;
}

INT ZCCandidateBox::SetBoxSize(INT Width, INT Height) {
    guard(ZCCandidateBox::SetBoxSize);
    if (Width < MIN_WIDTH) Width = MIN_WIDTH;
    m_Rect.Width = (FLOAT)Width;
    m_Rect.Height = (FLOAT)Height;
    NoteWndLayoutChange();
    return 1;
    unguard;
}

void ZCCandidateBox::SetKind(INT Kind) {
    guard(ZCCandidateBox::SetKind);
    m_nKind = Kind;
    if (Kind == 2 || Kind == 3 || Kind == 4) SetBoxSize(100, 150);
    else SetBoxSize(100, 135);
    unguard;
}

// A page size of 0 gives one row and 5000 gives 1024, keeping the row products in OnPaint small.
void ZCCandidateBox::SetRows(INT Rows) { m_nRows = Rows < 1 ? 1 : (Rows > MAX_ROWS ? MAX_ROWS : Rows); }

void ZCCandidateBox::AddEntry(const TCHAR* Text) {
    guard(ZCCandidateBox::AddEntry);
    IMEStringItem Item;
    // Zeroing the item is what terminates its text: the copy loop never writes a NUL itself.
    appMemzero(&Item, sizeof(Item));
    INT Len = 0;
    // A candidate longer than an entry holds is cut, so the entry always ends in a NUL.
    while (Text && Len < ENTRY_UNITS - 1 && Text[Len]) {
        Item.Text[Len] = Text[Len];
        Len++;
    }
    Item.IsTarget = 0;
    m_Entries.AddItem(Item);
    // m_nEntryCount moves in step with m_Entries here and in ClearEntries; the selection and
    // paging code reads the count, not the array.
    m_nEntryCount++;
    unguard;
}

void ZCCandidateBox::ClearEntries() {
    m_Entries.Empty();
    m_nEntryCount = 0;
}

const TCHAR* ZCCandidateBox::GetEntry(INT Index) const {
    return (Index >= 0 && Index < m_Entries.Num()) ? m_Entries(Index).Text : nullptr;
}

INT ZCCandidateBox::FillFromList(const ZCCandidateList& List, INT RowModulus) {
    guard(ZCCandidateBox::FillFromList);
    if (RowModulus < 1) RowModulus = 1;
    ClearEntries();
    // m_nSelected is not reset, so when dwSelection lies off this page the previous selection
    // stays.
    m_nFirstShown = 0;
    const DWORD Count = List.GetCount();
    const DWORD Start = List.GetPageStart();
    const DWORD PageSize = List.GetPageSize();
    const DWORD Selection = List.GetSelection();
    INT MaxWidth = 0;
    TCHAR Text[ZCCandidateList::TEXT_UNITS];
    // With dwPageStart 9, dwPageSize 9 and dwCount 12 the entries are candidates 9, 10 and 11; a
    // page size of 0 still adds candidate 9 through the i == Start test.
    for (DWORD i = Start; i < Count && (i == Start || i - Start < PageSize); i++) {
        // A candidate that cannot be read leaves Text empty, and that empty entry still takes its
        // row.
        List.GetCandidate(i, Text, ZCCandidateList::TEXT_UNITS);
        AddEntry(Text);
        const INT Width = TextWidth(Text);
        if (Width > MaxWidth) MaxWidth = Width;
        // The list-wide selection becomes a row: selection 11 with modulus 9 gives 2, entry 2 of
        // the page above.
        if (i == Selection) m_nSelected = (INT)(i % (DWORD)RowModulus);
    }
    // A page size beyond INT is capped first; SetRows then holds it to MAX_ROWS.
    SetRows((INT)(PageSize > 0x7FFFFFFF ? 0x7FFFFFFF : PageSize));
    return MaxWidth;
    unguard;
}

INT ZCCandidateBox::SelectPrev() {
    guard(ZCCandidateBox::SelectPrev);
    const INT Old = m_nSelected;
    if (Old > 0) {
        m_nSelected = Old - 1;
        // Leaving the first row of a page shows the page before.
        if (Old >= 2 && Old % m_nRows == 0) m_nFirstShown = Old - m_nRows;
    }
    // Returning to entry 0, or pressing up while on it, shows the page from the start.
    if (Old == 0 || m_nSelected == 0) m_nFirstShown = 0;
    return 1;
    unguard;
}

INT ZCCandidateBox::SelectNext() {
    guard(ZCCandidateBox::SelectNext);
    const INT Next = m_nSelected + 1;
    // At the last entry nothing changes, so the selection does not wrap; with 9 rows, moving from
    // entry 8 to 9 shows the page from 9.
    if (Next >= m_nEntryCount) return 1;
    m_nSelected = Next;
    // Reaching the first row of the next page shows that page.
    if (Next % m_nRows == 0) m_nFirstShown = Next;
    return 1;
    unguard;
}

// Page Up and Page Down both toggle the box's visibility instead of paging; every key is then
// passed on to ZCWnd and reported handled.
INT ZCCandidateBox::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCCandidateBox::OnKeyDown);
    switch (Key) {
    case VK_PRIOR:
    case VK_NEXT:
        if (IsShowWindow()) HideWindow();
        else ShowWindow();
        break;
    case VK_UP: SelectPrev(); break;
    case VK_DOWN: SelectNext(); break;
    default: break;
    }
    ZCWnd::OnKeyDown(Key, LParam);
    return 1;
    unguard;
}

INT ZCCandidateBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCCandidateBox::OnLButtonDown);
    (void)WParam;
    // The point is made relative to the box's corner, matching the row rectangles below, which
    // start at 0: with rows of 15, a y of 31 hits row 2 and selects m_nFirstShown + 2.
    const INT X = PointX(LParam) - m_Rect.X;
    const INT Y = PointY(LParam) - m_Rect.Y;
    for (INT Row = 0; Row < m_nRows && m_nFirstShown >= 0 && m_nFirstShown < m_nEntryCount; Row++) {
        const INT i = m_nFirstShown + Row;
        if (i >= m_nEntryCount) break;
        if (ZCWnd::IsInRect(X, Y, 0, Row * m_nRowHeight, m_Rect.Width, (FLOAT)m_nRowHeight)) {
            m_nSelected = i;
            // The owner decides what a picked candidate means to its input method.
            if (ZCWnd* Owner = GetParentWnd()) Owner->WindowProc(WM_Q5_CONTROLNOTIFY, NOTIFY_PICKED, (LPARAM)i);
            break;
        }
    }
    return 1;
    unguard;
}

INT ZCCandidateBox::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCCandidateBox::OnLButtonUp);
    (void)WParam;
    (void)LParam;
    // A click picks a candidate on the press and closes the box on the release.
    if (IsShowWindow()) HideWindow();
    return 1;
    unguard;
}

INT ZCCandidateBox::OnPaint(ZCGDevice* Device) {
    guard(ZCCandidateBox::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);

    const INT W = (INT)m_Rect.Width;
    const INT N = m_nEntryCount;
    const INT R = m_nRows;
    const INT H = m_nRowHeight;
    auto Draw = [&](UTexture* Tex, INT X, INT Y, INT DW, INT DH, INT U, INT V, INT UL, INT VL) {
        if (Tex) Device->DrawTexture(X, Y, DW, DH, U, V, UL, VL, (UMaterial*)Tex, 255);
    };

    switch (m_nKind) {
    case 0:
    case 1:
    case 2:
        Draw(m_pLeftEnable1, 0, 0, 11, 136, 0, 0, 11, 136);
        // With fewer candidates than rows, the empty part of the left strip is covered by the
        // disabled texture from the same source rows: 3 entries in 9 rows of 15 cover y 46 to 136.
        if (N < R) Draw(m_pLeftDisable1, 1, N * H + 1, 9, (R - N) * H, 0, N * H, 9, (R - N) * H);
        // The centre texture's 12-pixel-wide source is stretched across the width left between the
        // 11-pixel left strip and the 4-pixel right edge.
        Draw(m_pCenter1, 11, 0, W - 15, 136, 0, 0, 12, 136);
        Draw(m_pRight1, W - 4, 0, 4, 136, 0, 0, 4, 136);
        break;
    case 3:
    case 4:
        Draw(m_pLeftEnable2, 0, 0, 11, 151, 0, 0, 11, 151);
        if (N < R) Draw(m_pLeftDisable2, 1, N * H + 1, 9, (R - N) * H, 0, N * H, 9, (R - N) * H);
        Draw(m_pCenter2, 11, 0, W - 15, 151, 0, 0, 12, 136);
        Draw(m_pRight2, W - 4, 0, 4, 151, 0, 0, 4, 136);
        break;
    case 5:
        // Ten rows: the strip's first row (the label of the tenth key) moves to the bottom.
        Draw(m_pLeftEnable2, 0, 0, 11, 1, 0, 0, 11, 1);
        Draw(m_pLeftEnable2, 0, 1, 11, 135, 0, 16, 11, 135);
        Draw(m_pLeftEnable2, 0, 135, 11, 15, 0, 1, 11, 15);
        if (N < R) {
            if (R - N - 1 > 0)
                Draw(m_pLeftDisable2, 1, N * H + 1, 9, (R - N - 1) * H, 0, (N + 1) * H, 9, (R - N - 1) * H);
            Draw(m_pLeftDisable2, 1, (R - 1) * H + 1, 9, H, 0, 0, 9, H);
        }
        Draw(m_pCenter2, 11, 0, W - 15, 151, 0, 0, 12, 151);
        Draw(m_pRight2, W - 4, 0, 4, 151, 0, 0, 4, 151);
        break;
    default: break;
    }

    // i runs up to N inclusive, so a selection equal to the entry count still gets a 3-pixel
    // highlight bar and no text.
    for (INT Row = 0; Row < R && m_nFirstShown >= 0 && m_nFirstShown <= N; Row++) {
        const INT i = m_nFirstShown + Row;
        if (i > N) break;
        const TCHAR* Text = GetEntry(i);
        if (i == m_nSelected) {
            const INT TW = TextWidth(Text);
            if (m_pHighlight)
                Device->DrawTexture(12, (m_nSelected % R) * H, TW + 3, H, 0, 0, TW, H, (UMaterial*)m_pHighlight, 255);
            if (i < N && Text) Device->DrawTextW(14, Row * H + 2, m_SelectedColor, Text);
        } else if (i < N && Text) {
            Device->DrawTextW(14, Row * H + 2, CandidateTextColor, Text);
        }
    }

    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCCompositeBox -------------------------------------------------------------------------

ZCCompositeBox::ZCCompositeBox() {
    m_pBackground = nullptr;
    m_nFirstShown = 0;
    m_nCaret = 0;
    m_bShowCaret = 0;
}

// Delegating runs the default constructor first, so the other fields start at zero before the
// caret flag and the position are set.
ZCCompositeBox::ZCCompositeBox(INT Width, INT Height, INT X, INT Y, INT bShowCaret) : ZCCompositeBox() {
    m_bShowCaret = bShowCaret;
    ZCWnd::SetPosition(X, Y, Width, Height);
}

ZCCompositeBox::~ZCCompositeBox() { ConditionalDestroy(); }

INT ZCCompositeBox::OnCreate() {
    guard(ZCCompositeBox::OnCreate);
    ZCWnd::OnCreate();
    m_pBackground = LoadTexture(TEXT("Default.BlackTexture"), 1);
    // The text is emptied on each creation, so a recreated box starts blank.
    m_Text = FString();
    return 1;
    unguard;
}

INT ZCCompositeBox::OnDestroy() {
    guard(ZCCompositeBox::OnDestroy);
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

void ZCCompositeBox::SetText(const TCHAR* Text) {
    guard(ZCCompositeBox::SetText);
    if (!Text) return;
    m_nFirstShown = 0;
    m_Text = Text;
    // The caret never points past the text it belongs to.
    if (m_nCaret > m_Text.Len()) m_nCaret = m_Text.Len();
    ScrollToCaret();
    unguard;
}

void ZCCompositeBox::MoveCaretLeft() {
    if (m_nCaret > 0) m_nCaret--;
    // Moving left can only shorten the span before the caret, so scrolling back to the caret is
    // all this needs.
    if (m_nCaret < m_nFirstShown) m_nFirstShown = m_nCaret;
}

void ZCCompositeBox::MoveCaretRight() {
    guard(ZCCompositeBox::MoveCaretRight);
    if (m_nCaret < m_Text.Len()) m_nCaret++;
    ScrollToCaret();
    unguard;
}

void ZCCompositeBox::SetCaret(INT Caret) {
    guard(ZCCompositeBox::SetCaret);
    // A caret of -5 becomes 0, and one past a 4-character text becomes 4.
    m_nCaret = Caret < 0 ? 0 : (Caret > m_Text.Len() ? m_Text.Len() : Caret);
    if (m_nCaret < m_nFirstShown) m_nFirstShown = m_nCaret;
    ScrollToCaret();
    unguard;
}

void ZCCompositeBox::ScrollToCaret() {
    guard(ZCCompositeBox::ScrollToCaret);
    // Each step measures the span from first shown to the caret again: ten 12-pixel characters
    // measure 120, and dropping two leaves 96, within 97, so first shown advances by 2.
    while (m_nFirstShown < m_nCaret && TextWidth(*m_Text.Mid(m_nFirstShown, m_nCaret - m_nFirstShown)) > VISIBLE_WIDTH)
        m_nFirstShown++;
    unguard;
}

INT ZCCompositeBox::OnPaint(ZCGDevice* Device) {
    guard(ZCCompositeBox::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackground)
        Device->DrawTextureRect(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, (UMaterial*)m_pBackground, 0, 255);

    // Text 3 pixels down, or higher when the font's line would not fit the box (a 15-pixel
    // box and a 15-pixel line would lose the bottom of every character).
    INT TextY = 3;
    FTextSize Line;
    ZCGDevice::GetTextSize(&Line, TEXT("|"));
    if (Line.Height > 0 && TextY + Line.Height > (INT)m_Rect.Height) TextY = Max(0, (INT)m_Rect.Height - Line.Height);

    const INT Len = m_Text.Len();
    INT X = 0;
    INT Stop = Len;  // the first character not drawn
    for (INT i = m_nFirstShown; i < Len; i++) {
        // Each character is drawn 3 pixels right of X and the caret bar 1 pixel right, 2 pixels
        // left of the character it comes before; X grows by the width DrawTextW returns.
        if (i == m_nCaret && m_bShowCaret) Device->DrawTextW(X + 1, TextY, CandidateTextColor, TEXT("|"));
        const TCHAR Ch[2] = {m_Text[i], 0};
        X += Device->DrawTextW(X + 3, TextY, CandidateTextColor, Ch);
        // The character that first takes X past VISIBLE_WIDTH is still drawn, and Stop marks the
        // one after it.
        if (X > VISIBLE_WIDTH) {
            Stop = i + 1;
            break;
        }
    }
    // A caret right after the last character drawn gets its bar there.
    if (Stop == m_nCaret && m_bShowCaret) Device->DrawTextW(X + 1, TextY, CandidateTextColor, TEXT("|"));

    Device->ReleaseClip();
    return 1;
    unguard;
}
