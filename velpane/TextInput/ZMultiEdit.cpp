// ZCMultiEdit: the multi-line edit (lines, layout into display rows, keys, IME relay,
// scrolling and painting).
#include "ZMultiEdit.h"

#include <algorithm>

#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCandidateBox.h"
#include "ZChineseIME.h"
#include "ZConsoleServices.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZIME.h"
#include "ZIMEManager.h"
#include "ZSliderBar.h"
#include "ZThaiSequence.h"

// ---- ZCMultiEditLines -------------------------------------------------------------------------

void* ZCMultiEditLines::FNode::operator new(size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

void ZCMultiEditLines::FNode::operator delete(void* Ptr) { GMalloc->Free(Ptr); }

ZCMultiEditLines::FNode* ZCMultiEditLines::NodeAt(INT Index) {
    if (Index < 0 || Index >= m_nCount) return nullptr;
    // Walk from whichever of first, cursor and last is nearest.
    FNode* N = m_pFirst;
    INT At = 0;
    if (m_pCursor && std::abs(Index - m_nCursorIndex) < Index) {
        N = m_pCursor;
        At = m_nCursorIndex;
    }
    if (m_nCount - 1 - Index < std::abs(Index - At)) {
        N = m_pLast;
        At = m_nCount - 1;
    }
    while (N && At < Index) N = N->Next, At++;
    while (N && At > Index) N = N->Prev, At--;
    if (N) {
        m_pCursor = N;
        m_nCursorIndex = Index;
    }
    return N;
}

FString* ZCMultiEditLines::GetLine(INT Index) {
    FNode* N = NodeAt(Index);
    return N ? &N->Text : nullptr;
}

INT ZCMultiEditLines::GetTotalLength() const {
    INT Total = 0;
    for (FNode* N = m_pFirst; N; N = N->Next) Total += N->Text.Len();
    return Total;
}

INT ZCMultiEditLines::InsertLine(INT Index) {
    if (Index == -1) Index = m_nCount;
    if (Index < 0 || Index > m_nCount) return 0;
    FNode* New = new FNode;
    FNode* Next = Index < m_nCount ? NodeAt(Index) : nullptr;
    FNode* Prev = Next ? Next->Prev : m_pLast;
    New->Prev = Prev;
    New->Next = Next;
    if (Prev) Prev->Next = New;
    else m_pFirst = New;
    if (Next) Next->Prev = New;
    else m_pLast = New;
    m_nCount++;
    m_pCursor = New;
    m_nCursorIndex = Index;
    return 1;
}

void ZCMultiEditLines::RemoveLine(INT Index) {
    FNode* N = NodeAt(Index);
    if (!N) return;
    if (N->Prev) N->Prev->Next = N->Next;
    else m_pFirst = N->Next;
    if (N->Next) N->Next->Prev = N->Prev;
    else m_pLast = N->Prev;
    m_nCount--;
    m_pCursor = m_pFirst;
    m_nCursorIndex = 0;
    delete N;
}

void ZCMultiEditLines::RemoveAll() {
    for (FNode* N = m_pFirst; N;) {
        FNode* Next = N->Next;
        delete N;
        N = Next;
    }
    m_pFirst = m_pLast = m_pCursor = nullptr;
    m_nCount = 0;
    m_nCursorIndex = 0;
}

// ---- Construction ------------------------------------------------------------------------------

ZCMultiEdit::ZCMultiEdit() : ZCMultiEdit(1, 1, 16) {}

ZCMultiEdit::ZCMultiEdit(INT MaxRows, INT ShownRows, INT Style) {
    m_nMaxRows = MaxRows;
    m_nShownRows = ShownRows;
    m_nStyle = Style;
    m_Lines.InsertLine(-1);
    m_nLineCount = 1;
    m_nTotalRows = 1;
}

ZCMultiEdit::~ZCMultiEdit() { ConditionalDestroy(); }

// ---- Measures and layout -------------------------------------------------------------------------

INT ZCMultiEdit::CharWidth(TCHAR C) const {
    const TCHAR Buf[2] = {C, 0};
    return ZCEditBox::GetTextWidth(Buf);
}

INT ZCMultiEdit::IsComposing() const { return m_pIMEManager && m_pIMEManager->IsCompositionEnd() == 0; }

FString ZCMultiEdit::ShownLine(INT Line) {
    FString* L = m_Lines.GetLine(Line);
    if (!L) return FString();
    if (Line != m_nCaretLine || !m_Composition.Len()) return *L;
    const INT Col = std::clamp(m_nCaretColumn, 0, L->Len());
    return L->Left(Col) + m_Composition + L->Mid(Col);
}

// ---- Layout ------------------------------------------------------------------------------------
//
// A line is wrapped greedily: a row takes characters while they fit the wrap width (at least
// one), so where a row ends depends only on the characters from its start up to and including
// the one that did not fit. Hence after an edit at Pos of a line:
//   rows that end before Pos                  keep their break;
//   rows from the first that ends at or       are wrapped again ...
//     after Pos
//   ... until a new row starts past the edit  where an old row started (moved by the edit's
//     at the place                            length): from there every row is the old one,
//                                             moved.
// Typing at the end of a long line wraps one or two rows; an edit in its middle wraps the rows
// up to where they fall in step again. Line breaks insert or remove a line's rows. Whatever
// the steps, the rows equal what Relayout makes of the whole text.

INT ZCMultiEdit::FShownLine::Len() const {
    return (Text ? Text->Len() : 0) + (Composition ? Composition->Len() : 0);
}

TCHAR ZCMultiEdit::FShownLine::operator[](INT Index) const {
    if (!Composition || Index < Column) return (*Text)[Index];
    const INT C = Composition->Len();
    return Index < Column + C ? (*Composition)[Index - Column] : (*Text)[Index - C];
}

ZCMultiEdit::FShownLine ZCMultiEdit::ShownView(INT Line) {
    FShownLine V;
    V.Text = m_Lines.GetLine(Line);
    static const FString Empty;
    if (!V.Text) V.Text = &Empty;
    if (Line == m_nCaretLine && m_Composition.Len()) {
        V.Composition = &m_Composition;
        V.Column = std::clamp(m_nCaretColumn, 0, V.Text->Len());
    }
    return V;
}

INT ZCMultiEdit::RowEnd(const FShownLine& Shown, INT Start, INT Width) const {
    const INT Len = Shown.Len();
    SQWORD Sum = 0;
    for (INT k = Start; k < Len; k++) {
        const INT CW = CharWidth(Shown[k]);
        if (Sum + CW > Width && k > Start) return k;
        Sum += CW;
    }
    return Len;
}

void ZCMultiEdit::Relayout() {
    guard(ZCMultiEdit::Relayout);
    m_Rows.clear();
    m_LineRow.clear();
    const INT W = std::max(1, GetWrapWidth());
    for (INT Line = 0; Line < m_Lines.Num(); Line++) {
        m_LineRow.push_back((INT)m_Rows.size());
        const FShownLine S = ShownView(Line);
        INT Start = 0;
        for (;;) {
            const INT End = RowEnd(S, Start, W);
            m_Rows.push_back({Line, Start, End});
            if (End >= S.Len()) break;
            Start = End;
        }
    }
    m_LineRow.push_back((INT)m_Rows.size());
    m_LayoutWidth = W;
    NoteComposition();
    PlaceCaret();
    unguard;
}

void ZCMultiEdit::NoteComposition() {
    m_LayoutCompLine = m_nCaretLine;
    m_LayoutCompColumn = m_nCaretColumn;
    m_LayoutCompLen = m_Composition.Len();
}

UBOOL ZCMultiEdit::LayoutIsCurrent() {
    if (m_LayoutWidth != std::max(1, GetWrapWidth()) || (INT)m_LineRow.size() != m_Lines.Num() + 1) return 0;
    if (m_LayoutCompLen != m_Composition.Len()) return 0;
    return !m_LayoutCompLen || (m_LayoutCompLine == m_nCaretLine && m_LayoutCompColumn == m_nCaretColumn);
}

void ZCMultiEdit::UpdateLayout() {
    if (LayoutIsCurrent()) PlaceCaret();
    else Relayout();
}

void ZCMultiEdit::RelayoutEdit(INT Line, INT Pos, INT OldLen, INT NewLen) {
    guard(ZCMultiEdit::RelayoutEdit);
    if (m_LayoutWidth != std::max(1, GetWrapWidth()) || (INT)m_LineRow.size() != m_Lines.Num() + 1 || Line < 0 ||
        Line >= m_Lines.Num()) {
        Relayout();
        return;
    }
    const INT W = m_LayoutWidth;
    const FShownLine S = ShownView(Line);
    const INT First = m_LineRow[Line], Last = m_LineRow[Line + 1];
    const INT Delta = NewLen - OldLen;
    // The first row whose end is at or after the edit (the last row ends at the line's end).
    INT r = (INT)(std::lower_bound(m_Rows.begin() + First, m_Rows.begin() + Last - 1, Pos,
                                   [](const FRow& R, INT P) { return R.End < P; }) - m_Rows.begin());
    std::vector<FRow> New;
    INT q = r + 1;  // old rows [r, q) are the ones replaced
    for (INT Start = m_Rows[r].Start;;) {
        const INT End = RowEnd(S, Start, W);
        New.push_back({Line, Start, End});
        if (End >= S.Len()) {
            q = Last;
            break;
        }
        Start = End;
        if (Start >= Pos + NewLen) {
            // Past the edit: where an old row started at the same character, the rest follows.
            const INT OldStart = Start - Delta;
            while (q < Last && m_Rows[q].Start < OldStart) q++;
            if (q < Last && m_Rows[q].Start == OldStart) break;
        }
    }
    for (INT i = q; i < Last; i++) {
        m_Rows[i].Start += Delta;
        m_Rows[i].End += Delta;
    }
    m_Rows.erase(m_Rows.begin() + r, m_Rows.begin() + q);
    m_Rows.insert(m_Rows.begin() + r, New.begin(), New.end());
    const INT Shift = (INT)New.size() - (q - r);
    if (Shift)
        for (size_t l = (size_t)Line + 1; l < m_LineRow.size(); l++) m_LineRow[l] += Shift;
    NoteComposition();
    unguard;
}

void ZCMultiEdit::InsertLineRows(INT Line) {
    // The line list already holds the new line; the rows do not.
    if (m_LayoutWidth != std::max(1, GetWrapWidth()) || (INT)m_LineRow.size() != m_Lines.Num() || Line < 0 ||
        Line >= m_Lines.Num()) {
        Relayout();
        return;
    }
    const FShownLine S = ShownView(Line);
    std::vector<FRow> New;
    for (INT Start = 0;;) {
        const INT End = RowEnd(S, Start, m_LayoutWidth);
        New.push_back({Line, Start, End});
        if (End >= S.Len()) break;
        Start = End;
    }
    const INT At = m_LineRow[Line];
    for (size_t i = (size_t)At; i < m_Rows.size(); i++) m_Rows[i].Line++;
    m_Rows.insert(m_Rows.begin() + At, New.begin(), New.end());
    for (size_t l = (size_t)Line; l < m_LineRow.size(); l++) m_LineRow[l] += (INT)New.size();
    m_LineRow.insert(m_LineRow.begin() + Line, At);
}

void ZCMultiEdit::RemoveLineRows(INT Line) {
    // The line list no longer holds the line; the rows still do.
    if ((INT)m_LineRow.size() != m_Lines.Num() + 2 || Line < 0 || Line > m_Lines.Num()) {
        m_LayoutWidth = -1;  // the next layout step lays out everything
        return;
    }
    const INT First = m_LineRow[Line], Last = m_LineRow[Line + 1];
    m_Rows.erase(m_Rows.begin() + First, m_Rows.begin() + Last);
    for (size_t i = (size_t)First; i < m_Rows.size(); i++) m_Rows[i].Line--;
    m_LineRow.erase(m_LineRow.begin() + Line);
    for (size_t l = (size_t)Line; l < m_LineRow.size(); l++) m_LineRow[l] -= Last - First;
}

void ZCMultiEdit::PlaceCaret() {
    INT CompCursor = m_Composition.Len();
    if (m_pIMEManager && m_Composition.Len()) {
        const INT C = m_pIMEManager->GetCompositionCursorPos();
        if (C > 0 && C < m_Composition.Len()) CompCursor = C;
    }
    const INT CaretSeq = m_nCaretColumn + (m_Composition.Len() ? CompCursor : 0);
    m_nCaretRow = 0;
    m_nCaretX = 0;
    m_bRowInComposition = 0;
    if (m_nCaretLine >= 0 && m_nCaretLine + 1 < (INT)m_LineRow.size()) {
        // The caret's row: the one that holds its position; on a boundary the next row,
        // unless the caret was put at the end of the row before.
        const INT First = m_LineRow[m_nCaretLine], Last = m_LineRow[m_nCaretLine + 1];
        auto It = std::upper_bound(m_Rows.begin() + First, m_Rows.begin() + Last, CaretSeq,
                                   [](INT C, const FRow& R) { return C < R.Start; });
        INT Row = It == m_Rows.begin() + First ? Last - 1 : (INT)(It - m_Rows.begin()) - 1;
        if (m_bCaretAtRowEnd && Row > First && CaretSeq == m_Rows[Row].Start) Row--;
        m_nCaretRow = Row;
        const FShownLine S = ShownView(m_nCaretLine);
        const FRow& R = m_Rows[Row];
        INT X = 0;
        for (INT k = R.Start; k < std::min(CaretSeq, S.Len()); k++) X = appAddExtent(X, CharWidth(S[k]));
        m_nCaretX = X;
    }
    m_nTotalRows = std::max(1, (INT)m_Rows.size());
    m_nLineCount = m_Lines.Num();
    EnsureCaretVisible();
}

void ZCMultiEdit::EnsureCaretVisible() {
    const INT V = std::max(1, m_nVisibleRows);
    if (m_nCaretRow >= m_nFirstRow + V) m_nFirstRow = m_nCaretRow - V + 1;
    if (m_nTotalRows < m_nFirstRow + V && m_nFirstRow > 0) m_nFirstRow = std::max(0, m_nTotalRows - V);
    if (m_nCaretRow < m_nFirstRow) m_nFirstRow = m_nCaretRow;
}

void ZCMultiEdit::SetCaret(INT Line, INT Column, UBOOL bRowEnd) {
    m_nCaretLine = std::clamp(Line, 0, std::max(0, m_Lines.Num() - 1));
    FString* L = m_Lines.GetLine(m_nCaretLine);
    m_nCaretColumn = std::clamp(Column, 0, L ? L->Len() : 0);
    m_bCaretAtRowEnd = bRowEnd;
}

INT ZCMultiEdit::ThaiUnitsBefore(const FString& Text, INT Column) const {
    if (GLanguageType != LANG_Thai || Column <= 0) return Column > 0 ? 1 : 0;
    TArray<ThaiCharacter> Cells;
    FString Converted;
    ZCGDevice::MakeThaiCharArray(*Text.Left(Column), Cells, Converted);
    return Cells.Num() ? std::clamp(Cells.Last().GetCharCount(), 1, Column) : 1;
}

INT ZCMultiEdit::ThaiUnitsAfter(const FString& Text, INT Column) const {
    const INT Rest = Text.Len() - Column;
    if (GLanguageType != LANG_Thai || Rest <= 0) return Rest > 0 ? 1 : 0;
    TArray<ThaiCharacter> Cells;
    FString Converted;
    ZCGDevice::MakeThaiCharArray(*Text.Mid(Column), Cells, Converted);
    return Cells.Num() ? std::clamp(Cells(0).GetCharCount(), 1, Rest) : 1;
}

// ---- Text ------------------------------------------------------------------------------------------

const TCHAR* ZCMultiEdit::GetString() {
    guard(ZCMultiEdit::GetString);
    m_TextBuffer.Empty();
    if (m_Lines.Num() <= 1 && m_Lines.GetTotalLength() == 0) return nullptr;
    for (INT i = 0; i < m_Lines.Num(); i++) {
        if (i) m_TextBuffer += TEXT("\r\n");
        if (FString* L = m_Lines.GetLine(i)) m_TextBuffer += *L;
    }
    return *m_TextBuffer;
    unguard;
}

void ZCMultiEdit::InsertChar(TCHAR Ch) {
    guard(ZCMultiEdit::InsertChar);
    FString* L = m_Lines.GetLine(m_nCaretLine);
    if (!L) return;
    const INT Col = std::clamp(m_nCaretColumn, 0, L->Len());
    // The layout follows the edit step by step while no composition shows (one moves with
    // the caret); otherwise it is made again whole.
    const UBOOL bStepwise = LayoutIsCurrent() && !m_Composition.Len();
    if (Ch == '\n') {
        if (!m_Lines.InsertLine(m_nCaretLine + 1)) return;
        L = m_Lines.GetLine(m_nCaretLine);
        FString* Next = m_Lines.GetLine(m_nCaretLine + 1);
        if (!L || !Next) return;
        const INT OldLen = L->Len();
        *Next = L->Mid(Col);
        *L = L->Left(Col);
        const INT Line = m_nCaretLine;
        SetCaret(m_nCaretLine + 1, 0);
        if (bStepwise) {
            m_LineRow.insert(m_LineRow.begin() + Line + 1, m_LineRow[Line + 1]);  // the new line: no rows yet
            RelayoutEdit(Line, Col, OldLen - Col, 0);
            m_LineRow.erase(m_LineRow.begin() + Line + 1);
            InsertLineRows(Line + 1);
        }
    } else if (Ch != '\r') {
        L->GetStd().insert((size_t)Col, 1, Ch);
        SetCaret(m_nCaretLine, Col + 1);
        if (bStepwise) RelayoutEdit(m_nCaretLine, Col, 0, 1);
    } else {
        return;  // a break is "\n" (the '\r' of "\r\n" goes): no '\r' ever enters a line
    }
    if (bStepwise) PlaceCaret();
    else Relayout();
    UpdateScrollBar();
    unguard;
}

void ZCMultiEdit::SetString(const TCHAR* Text) {
    guard(ZCMultiEdit::SetString);
    if (!Text) return;
    for (const TCHAR* P = Text; *P; P++) InsertChar(*P);
    EnsureCaretVisible();
    UpdateScrollBar();
    unguard;
}

void ZCMultiEdit::Clear() {
    guard(ZCMultiEdit::Clear);
    m_Lines.RemoveAll();
    m_Lines.InsertLine(-1);
    SetCaret(0, 0);
    m_nLineCount = 1;
    m_nTotalRows = 1;
    m_nFirstRow = 0;
    m_nCaretX = 0;
    m_nCaretRow = 0;
    m_bRowInComposition = 0;
    m_bShowReading = 0;
    m_TextBuffer.Empty();
    Relayout();
    unguard;
}

INT ZCMultiEdit::CheckThaiInput(TCHAR Ch) {
    FString* L = m_Lines.GetLine(m_nCaretLine);
    if (!L || L->Len() < m_nCaretColumn) return 0;
    const INT Class = ZCIMEManager::GetThaiCharClass(Ch);
    if (Class <= 0 || Class > 9) return 0;
    return ZThaiSequenceAllowedAfter(Ch, **L, m_nCaretColumn) ? 1 : 0;
}

// ---- Input ---------------------------------------------------------------------------------------------

INT ZCMultiEdit::OnChar(WPARAM WParam, LPARAM LParam) {
    guard(ZCMultiEdit::OnChar);
    (void)LParam;
    if (WParam > 0xFFFF) return 1;
    const TCHAR Ch = (TCHAR)WParam;
    const INT Kind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1;
    if ((Ch >= 0x20 && Ch <= 0x7E) || (Kind == IMEIND_ChineseE001 && Ch >= 130) || (Kind == IMEIND_Thai && CheckThaiInput(Ch)))
        InsertChar(Ch);
    return 1;
    unguard;
}

void ZCMultiEdit::DoBackspace() {
    m_Composition.Empty();  // a leftover composition goes first
    FString* L = m_Lines.GetLine(m_nCaretLine);
    if (!L) return;
    const UBOOL bStepwise = LayoutIsCurrent();
    if (m_nCaretColumn > 0) {
        const INT Col = std::min(m_nCaretColumn, L->Len());
        if (Col > 0) L->GetStd().erase((size_t)(Col - 1), 1);
        SetCaret(m_nCaretLine, Col - 1);
        if (bStepwise && Col > 0) RelayoutEdit(m_nCaretLine, Col - 1, 1, 0);
    } else if (m_nCaretLine > 0) {
        // The line joins the one before it; the break between them goes as a whole.
        FString* Prev = m_Lines.GetLine(m_nCaretLine - 1);
        if (!Prev) return;
        const FString Rest = *L;
        const INT Join = Prev->Len();
        *Prev += Rest;
        const INT Line = m_nCaretLine;
        m_Lines.RemoveLine(Line);
        SetCaret(Line - 1, Join);
        if (bStepwise) {
            RemoveLineRows(Line);
            RelayoutEdit(Line - 1, Join, 0, Rest.Len());
        }
    }
    if (!bStepwise) m_LayoutWidth = -1;  // laid out whole by the caller's next layout step
}

void ZCMultiEdit::MoveVertical(INT Delta) {
    const INT Target = m_nCaretRow + Delta;
    if (Target < 0 || Target >= (INT)m_Rows.size() || m_nCaretRow >= (INT)m_Rows.size()) return;
    const FRow& From = m_Rows[m_nCaretRow];
    const FRow& To = m_Rows[Target];
    // Keep the offset from the row start, or stop at the end of a shorter row.
    const INT Offset = std::max(0, m_nCaretColumn - From.Start);
    const INT Column = To.Start + std::min(Offset, To.End - To.Start);
    const UBOOL bRowEnd = Column == To.End && Target + 1 < (INT)m_Rows.size() && m_Rows[Target + 1].Line == To.Line;
    SetCaret(To.Line, Column, bRowEnd);
}

INT ZCMultiEdit::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCMultiEdit::OnKeyDown);
    (void)LParam;
    const UBOOL bComposing = IsComposing();
    // Input-method kinds 9 to 12 show the composition in a box of their own, so the caret keys
    // still move the caret while they compose.
    const INT Kind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1;
    const UBOOL bCaretKeysWait = bComposing && !(Kind >= IMEIND_ChineseE001 && Kind <= IMEIND_ChineseE020);
    FString* L = m_Lines.GetLine(m_nCaretLine);
    const INT Len = L ? L->Len() : 0;
    switch (Key) {
    case VK_BACK:
        if (!bComposing) DoBackspace();
        break;
    case VK_RETURN:
        if (!bComposing) InsertChar('\n');
        break;
    case VK_HOME:
        if (!bCaretKeysWait && m_nCaretRow < (INT)m_Rows.size()) SetCaret(m_nCaretLine, m_Rows[m_nCaretRow].Start);
        break;
    case VK_END:
        if (!bCaretKeysWait && m_nCaretRow < (INT)m_Rows.size()) {
            const FRow& R = m_Rows[m_nCaretRow];
            const UBOOL bContinues = m_nCaretRow + 1 < (INT)m_Rows.size() && m_Rows[m_nCaretRow + 1].Line == R.Line;
            SetCaret(m_nCaretLine, R.End, bContinues);
        }
        break;
    case VK_LEFT:
        if (bCaretKeysWait) break;
        if (m_nCaretColumn > 0) SetCaret(m_nCaretLine, m_nCaretColumn - (L ? ThaiUnitsBefore(*L, m_nCaretColumn) : 1));
        else if (m_nCaretLine > 0) {
            FString* Prev = m_Lines.GetLine(m_nCaretLine - 1);
            SetCaret(m_nCaretLine - 1, Prev ? Prev->Len() : 0);
        }
        break;
    case VK_RIGHT:
        if (bCaretKeysWait) break;
        if (m_nCaretColumn < Len) SetCaret(m_nCaretLine, m_nCaretColumn + ThaiUnitsAfter(*L, m_nCaretColumn));
        else if (m_nCaretLine + 1 < m_Lines.Num()) SetCaret(m_nCaretLine + 1, 0);
        break;
    case VK_UP:
        if (!bComposing) MoveVertical(-1);
        break;
    case VK_DOWN:
        if (!bComposing) MoveVertical(1);
        break;
    case VK_DELETE:
        if (!bComposing && !(m_nCaretLine + 1 >= m_Lines.Num() && m_nCaretColumn >= Len)) {
            if (m_nCaretColumn < Len) SetCaret(m_nCaretLine, m_nCaretColumn + ThaiUnitsAfter(*L, m_nCaretColumn));
            else SetCaret(m_nCaretLine + 1, 0);
            // Thai removes the whole cell before the caret.
            FString* Now = m_Lines.GetLine(m_nCaretLine);
            const INT Units = (Now && m_nCaretColumn > 0) ? ThaiUnitsBefore(*Now, m_nCaretColumn) : 1;
            for (INT i = 0; i < Units; i++) DoBackspace();
        }
        break;
    default: break;
    }
    UpdateLayout();
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCMultiEdit::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCMultiEdit::OnMouseWheel);
    (void)LParam;
    const INT N = (INT)(SWORD)((WParam >> 16) & 0xFFFF) / 120;
    if (N > 0) {
        m_nFirstRow = (N >= m_nFirstRow) ? 0 : m_nFirstRow - N;
    } else if (m_nVisibleRows < m_nTotalRows + N - m_nFirstRow) {
        m_nFirstRow -= N;
    } else {
        m_nFirstRow = std::max(0, m_nTotalRows - m_nVisibleRows);
    }
    UpdateScrollBar();
    return 1;
    unguard;
}

void ZCMultiEdit::UpdateScrollBar() {
    // The first row stays in range, so a dragged slider never shows rows past the text.
    m_nFirstRow = std::clamp(m_nFirstRow, 0, std::max(0, m_nTotalRows - 1));
    if (!m_pSliderBar) return;
    m_pSliderBar->SetRange(m_nTotalRows, m_nVisibleRows);
    m_pSliderBar->SetPos(m_nFirstRow);
}

INT ZCMultiEdit::OnScrollUp() {
    if (m_nTotalRows > m_nVisibleRows) m_nFirstRow = std::max(0, m_nFirstRow - 1);
    UpdateScrollBar();
    return 1;
}

INT ZCMultiEdit::OnScrollDown() {
    if (m_nTotalRows > m_nVisibleRows) m_nFirstRow = std::min(m_nFirstRow + 1, m_nTotalRows - m_nVisibleRows);
    UpdateScrollBar();
    return 1;
}

INT ZCMultiEdit::OnScrollPos(INT Position) {
    m_nFirstRow = Position;
    UpdateScrollBar();
    return 1;
}

// ---- IME relay ----------------------------------------------------------------------------------------

INT ZCMultiEdit::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMultiEdit::WindowProc);
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    switch (Msg) {
    case WM_Q5_CONTROLNOTIFY:
        if ((INT)WParam == MULTIEDIT_ID_UP) return OnScrollUp();
        if ((INT)WParam == MULTIEDIT_ID_DOWN) return OnScrollDown();
        if ((INT)WParam == MULTIEDIT_ID_SLIDER) return OnScrollPos((INT)LParam);
        return 0;
    case IMERELAY_COMPOSITION: return OnIMEComposition();
    case IMERELAY_RESULT: return OnIMEResult();
    case IMERELAY_QUERYCARET: return OnIMEQueryCaret((ZCWndHandle*)WParam);
    case IMERELAY_READINGSTRING: return OnIMEReadingString(WParam, LParam);
    case IMERELAY_CLAUSEUPDATE: return OnIMEReadingEnd();
    default: return 0;
    }
    unguard;
}

INT ZCMultiEdit::OnIMEComposition() {
    guard(ZCMultiEdit::OnIMEComposition);
    m_bShowReading = 0;
    m_Reading.Empty();
    const TCHAR* Comp = m_pIMEManager ? m_pIMEManager->GetCompositionString() : nullptr;
    const UBOOL bStepwise = LayoutIsCurrent();
    const INT OldLen = m_Composition.Len();
    m_Composition = (Comp && *Comp) ? Comp : TEXT("");
    // Input-method kinds 9 and 10 show the composition in the Chinese composition box, whose
    // caret follows the composition's growth and shrinking as in the single-line box.
    const INT Kind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1;
    if ((Kind == IMEIND_ChineseE001 || Kind == IMEIND_ChineseE004) && m_pIMEManager && m_pIMEManager->m_pChineseIME) {
        ZCChineseIME* Chinese = m_pIMEManager->m_pChineseIME;
        if (ZCCompositeBox* Box = Chinese->GetCompositeBox()) {
            const INT Previous = Chinese->m_PreviousComposition.Len();
            if (m_Composition.Len() < Previous) Box->MoveCaretLeft();
            Box->SetText(*m_Composition);
            if (m_Composition.Len() > Previous) Box->MoveCaretRight();
            Box->SetText(*m_Composition);
        }
    }
    // The composition shows at the caret: only the caret line changes, there.
    if (bStepwise) {
        RelayoutEdit(m_nCaretLine, std::clamp(m_nCaretColumn, 0, GetLineText(m_nCaretLine).Len()), OldLen,
                     m_Composition.Len());
        PlaceCaret();
    } else {
        Relayout();
    }
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCMultiEdit::OnIMEResult() {
    guard(ZCMultiEdit::OnIMEResult);
    m_bShowReading = 0;
    m_Reading.Empty();
    const TCHAR* Result = m_pIMEManager ? m_pIMEManager->GetResultString() : nullptr;
    FString* L = m_Lines.GetLine(m_nCaretLine);
    const UBOOL bStepwise = LayoutIsCurrent() && L;
    const INT OldLen = m_Composition.Len();
    const INT Col = L ? std::clamp(m_nCaretColumn, 0, L->Len()) : 0;
    INT NewLen = 0;
    if (!Result || !*Result || !L) {
        m_Composition.Empty();
    } else {
        // The result becomes text at the caret; what is left of the composition follows it.
        const FString Text(Result);
        L->GetStd().insert((size_t)Col, Text.GetStd());
        SetCaret(m_nCaretLine, Col + Text.Len());
        m_Composition = m_Composition.Len() > Text.Len() ? m_Composition.Mid(Text.Len()) : FString();
        NewLen = Text.Len() + m_Composition.Len();
    }
    if (bStepwise) {
        RelayoutEdit(m_nCaretLine, Col, OldLen, NewLen);
        PlaceCaret();
    } else {
        Relayout();
    }
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCMultiEdit::OnIMEQueryCaret(ZCWndHandle* ImeHandle) {
    if (ImeHandle) SendMessageToHandle(ImeHandle, IMERELAY_CARETANSWER, (WPARAM)(INT)m_nIMECaretX, (LPARAM)m_nIMECaretY);
    return 1;
}

INT ZCMultiEdit::OnIMEReadingString(WPARAM Length, LPARAM Cursor) {
    (void)Length;
    m_bShowReading = 1;
    m_Reading.Empty();
    if (const TCHAR* Text = m_pIMEManager ? m_pIMEManager->GetReadingWindowText() : nullptr) {
        m_nReadingCursor = (INT)Cursor;
        m_Reading = Text;
    }
    return 1;
}

INT ZCMultiEdit::OnIMEReadingEnd() {
    m_bShowReading = 0;
    m_Reading.Empty();
    return 1;
}

// ---- Focus, timer, lifecycle -------------------------------------------------------------------------

void ZCMultiEdit::SetFocus() {
    guard(ZCMultiEdit::SetFocus);
    ZCWnd::SetFocus();
    if (HasFocus() && m_pIMEManager) m_pIMEManager->OnSetFocus();
    unguard;
}

void ZCMultiEdit::KillFocus() {
    guard(ZCMultiEdit::KillFocus);
    if (m_pIMEManager) m_pIMEManager->OnKillFocus();
    // The input method drops its composition with the focus: what the player saw is kept.
    if (m_Composition.Len()) {
        const UBOOL bStepwise = LayoutIsCurrent();
        FString* L = m_Lines.GetLine(m_nCaretLine);
        if (L) {
            const INT Col = std::clamp(m_nCaretColumn, 0, L->Len());
            L->GetStd().insert((size_t)Col, m_Composition.GetStd());
            SetCaret(m_nCaretLine, Col + m_Composition.Len());
        }
        m_Composition.Empty();
        // The shown text is the same, only now all of it is text.
        if (bStepwise && L) {
            NoteComposition();
            PlaceCaret();
        } else {
            Relayout();
        }
    }
    ZCWnd::KillFocus();
    unguard;
}

INT ZCMultiEdit::OnTimer(INT ID) {
    (void)ID;
    m_bCaretPhase = !m_bCaretPhase;
    return 1;
}

void ZCMultiEdit::ShowWindow() {
    guard(ZCMultiEdit::ShowWindow);
    ZCWnd::ShowWindow();
    UpdateScrollBar();
    unguard;
}

INT ZCMultiEdit::OnCreate() {
    guard(ZCMultiEdit::OnCreate);
    ZControl::OnCreate();
    m_pHighlightTexture = LoadTexture(TEXT("Default.WhiteTexture"), 1);
    m_pIMEManager = AdoptChild(new ZCIMEManager(0), ZWS_SHOW);
    m_nCaretTimerID = ZSetTimer(MULTIEDIT_TIMER_CARET, 500);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("\xAC00"));
    if (Size.Height <= 0) ZCGDevice::GetTextSize(&Size, TEXT("A"));  // a font without Hangul
    m_nLineHeight = (GLanguageType == LANG_Thai || Size.Height <= 0) ? 12 : Size.Height;
    m_nMargin = MULTIEDIT_MARGIN;
    m_nLineCount = 1;
    m_nVisibleRows = std::max(1, (INT)(m_Rect.Height - 2) / (m_nLineHeight + 2));

    struct FButtonDef {
        const TCHAR* Normal;
        const TCHAR* Pushed;
        INT ID;
        ZCPushButton** Out;
    };
    const FButtonDef Buttons[] = {
        {TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpOnBtn"), MULTIEDIT_ID_UP,
         &m_pUpButton},
        {TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownOnBtn"), MULTIEDIT_ID_DOWN,
         &m_pDownButton},
    };
    for (const FButtonDef& B : Buttons) {
        ZCPushButton* Button = new ZCPushButton(B.Normal, B.Pushed);
        Button->SetControlID(B.ID);
        if ((*B.Out = AdoptChild(Button, ZWS_SHOW))) Button->m_RepeatTime = 200;
    }
    ZCSliderBar* Slider = new ZCSliderBar(TEXT("Q5UI_VD3.ScrollBar.SliderBarTop"), TEXT("Q5UI_VD3.ScrollBar.SliderBarCenter"),
                                          TEXT("Q5UI_VD3.ScrollBar.SliderBarBottom"));
    Slider->SetControlID(MULTIEDIT_ID_SLIDER);
    if ((m_pSliderBar = AdoptChild(Slider, ZWS_SHOW))) {
        Slider->SetRange(m_nFirstRow, m_nVisibleRows);
        Slider->SetPos(m_nFirstRow);
    }
    PlaceScrollBar();
    Relayout();
    UpdateScrollBar();
    return 1;
    unguard;
}

void ZCMultiEdit::PlaceScrollBar() {
    const ZCRect Client = GetClientRect();
    const INT W = (INT)Client.Width, H = (INT)Client.Height;
    if (m_pUpButton) m_pUpButton->SetPosition(W - 15, 0, 15, 15);
    if (m_pDownButton) m_pDownButton->SetPosition(W - 15, H - 15, 15, 15);
    if (m_pSliderBar) m_pSliderBar->SetPosition(W - 15, 15, 15, H < 30 ? 0 : H - 30);
}

void ZCMultiEdit::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCMultiEdit::SetWindowSize);
    const FLOAT OldWidth = m_Rect.Width, OldHeight = m_Rect.Height;
    ZControl::SetWindowSize(Width, Height);
    // Before creation there is nothing to place; OnCreate does it with the size it finds.
    if (!GetHandle() || (m_Rect.Width == OldWidth && m_Rect.Height == OldHeight)) return;
    m_nVisibleRows = std::max(1, (INT)(m_Rect.Height - 2) / (m_nLineHeight + 2));
    PlaceScrollBar();
    Relayout();
    UpdateScrollBar();
    unguard;
}

INT ZCMultiEdit::OnDestroy() {
    guard(ZCMultiEdit::OnDestroy);
    m_Lines.RemoveAll();
    m_Lines.InsertLine(-1);  // the list keeps one line while the object lives
    SetCaret(0, 0);
    m_LayoutWidth = -1;  // the rows describe the text that went
    m_TextBuffer.Empty();
    if (m_nCaretTimerID) ZKillTimer(m_nCaretTimerID);
    m_nCaretTimerID = 0;
    m_pUpButton = m_pDownButton = nullptr;
    m_pSliderBar = nullptr;
    m_pIMEManager = nullptr;
    ZControl::OnDestroy();
    return 1;
    unguard;
}

// ---- Painting ----------------------------------------------------------------------------------------

namespace {
constexpr DWORD MultiTextColor = 0xFFDCDCDC;
}

INT ZCMultiEdit::OnPaint(ZCGDevice* Device) {
    guard(ZCMultiEdit::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    UpdateLayout();
    const INT M = m_nMargin;
    const UBOOL bComposing = m_Composition.Len() > 0;
    INT Y = M;
    UBOOL bIMECaretSet = 0;
    const INT IMEKind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1;
    // Without a composition the Chinese composition box has nothing to show.
    if (!bComposing && GLanguageType == LANG_Chinese && IMEKind >= IMEIND_ChineseE00E && IMEKind <= IMEIND_ChineseE020 &&
        m_pIMEManager && m_pIMEManager->m_pChineseIME)
        if (ZCCompositeBox* Box = m_pIMEManager->m_pChineseIME->GetCompositeBox()) Box->HideWindow();
    FString S;  // the shown line of the rows being drawn, made once per line
    INT SLine = -1;
    for (INT Shown = 0, Row = m_nFirstRow; Shown < m_nVisibleRows && Row < (INT)m_Rows.size(); Shown++, Row++) {
        const FRow& R = m_Rows[Row];
        if (R.Line != SLine) {
            S = ShownLine(R.Line);
            SLine = R.Line;
        }
        const INT CompStart = (R.Line == m_nCaretLine && bComposing) ? m_nCaretColumn : S.Len() + 1;
        const INT CompEnd = CompStart + (bComposing ? m_Composition.Len() : 0);
        INT X = 0;
        auto DrawPart = [&](INT From, INT To, UBOOL bComp) {
            From = std::max(From, R.Start);
            To = std::min(To, R.End);
            if (From >= To) return;
            const FString Part = S.Mid(From, To - From);
            // Chinese input shows the composition in the row only for kind 8.
            if (!(bComp && GLanguageType == LANG_Chinese && IMEKind != IMEIND_ChineseE00E)) Device->DrawTextW(M + X, Y, MultiTextColor, *Part);
            const INT PW = ZCEditBox::GetTextWidth(*Part);
            if (bComp && GLanguageType == LANG_Japanese) DrawJapaneseComposition(*Part, From - CompStart, X, Y, Shown + 1, Device, &bIMECaretSet);
            if (bComp && GLanguageType == LANG_Taiwanese) DrawTaiwanComposition(*Part, From - CompStart, X, Y, Shown + 1, Device, &bIMECaretSet);
            if (bComp && GLanguageType == LANG_Chinese) DrawChineseCandidate(*Part, From - CompStart, X, Y, Shown + 1, Device, &bIMECaretSet);
            if (bComp && HasFocus() && GLanguageType == LANG_Korean) {
                // The syllable being composed blinks as a light block.
                if (m_bCaretPhase) {
                    if (m_pHighlightTexture)
                        Device->DrawTextureRect(M + X, Y, PW, 12, (UMaterial*)m_pHighlightTexture, 0, 255);
                    Device->DrawTextW(M + X, Y, 0xFF000000, *Part);
                }
            }
            X += PW;
        };
        DrawPart(R.Start, std::min(CompStart, R.End), 0);
        if (Row == m_nCaretRow && !bComposing && HasFocus() && m_bCaretPhase)
            Device->DrawTextW(M + m_nCaretX - 3, Y, MultiTextColor, TEXT("|"));
        DrawPart(CompStart, CompEnd, 1);
        DrawPart(std::max(CompEnd, R.Start), R.End, 0);
        if (Row == m_nCaretRow && bComposing && GLanguageType == LANG_Japanese && HasFocus() && m_bCaretPhase)
            Device->DrawTextW(M + m_nCaretX - 3, Y, MultiTextColor, TEXT("|"));
        Y += m_nLineHeight + M;
    }
    Device->ReleaseClip();
    return 1;
    unguard;
}

// The marks of a Japanese composition part on one row (the characters themselves were drawn
// plainly): while focused, the target clause underlined bold, other converted clauses thin,
// input errors red, each line a pixel short at a clause end, and dots under the last run of
// plain input. The first target character places the candidate box, once per paint.
void ZCMultiEdit::DrawJapaneseComposition(const TCHAR* Text, INT StartIndex, INT X, INT Y, INT ShownRow,
                                          ZCGDevice* Device, UBOOL* bCaretSet) {
    guard(ZCMultiEdit::DrawJapaneseComposition);
    if (!Device || !Text || !m_pIMEManager) return;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    const INT M = m_nMargin;
    const INT N = appStrlen(Text);
    const INT CompLen = m_Composition.Len();
    auto AttrAt = [&](INT i) -> BYTE { return Ime ? Ime->GetCompositionAttr(StartIndex + i) : 0; };
    INT CX = X + M;
    INT InputWidth = 0, RunX = CX;
    UBOOL bInRun = 0;
    for (INT i = 0; i < N; i++) {
        const TCHAR Ch[2] = {Text[i], 0};
        const INT CW = ZCEditBox::GetTextWidth(Ch);
        const BYTE Attr = AttrAt(i);
        if ((Attr & 1) && bCaretSet && !*bCaretSet) {
            m_nIMECaretX = CX;
            m_nIMECaretY = ShownRow * 15 + 2;
            *bCaretSet = 1;
        }
        if (HasFocus() && CW > 0) {
            const INT Index = StartIndex + i;
            const UBOOL bClauseEnd = Index + 1 >= CompLen || AttrAt(i + 1) != Attr;
            const INT End = CX + CW - (bClauseEnd ? 1 : 0);
            if (Attr & 4) {
                Device->DrawLine(CX, Y + 13, End, Y + 13, 0xFFFF0000);
            } else if (Attr & 1) {
                Device->DrawLine(CX, Y + 13, End, Y + 13, 0xFFDCDCDC);
                Device->DrawLine(CX, Y + 14, End, Y + 14, 0xFFDCDCDC);
            } else if (Attr & 3) {
                Device->DrawLine(CX, Y + 13, End, Y + 13, 0xFFDCDCDC);
            }
        }
        if (Attr == 0) {
            if (!bInRun) RunX = CX;
            bInRun = 1;
            InputWidth += CW;
        } else {
            bInRun = 0;
        }
        CX += CW;
    }
    if (HasFocus() && InputWidth > 0)
        for (INT DX = 0; DX < InputWidth; DX += 3) Device->DrawTextW(RunX - 2 + DX, Y + 3, 0xFFDCDCDC, TEXT("."));
    unguard;
}

// The marks of a Taiwanese composition part on one row: the target clause again in black on
// grey, input errors underlined in red, the rest red for kinds 5 and 7 (whose input method
// shows no dots), dots under the whole part otherwise. The first target character places the
// candidate box (above the row) and anchors the reading, which kind 6 shows as a column below
// the row and kind 4 in black on grey; without a target the reading follows the composition.
void ZCMultiEdit::DrawTaiwanComposition(const TCHAR* Text, INT StartIndex, INT X, INT Y, INT ShownRow,
                                        ZCGDevice* Device, UBOOL* bCaretSet) {
    guard(ZCMultiEdit::DrawTaiwanComposition);
    if (!Device || !Text || !m_pIMEManager || !HasFocus()) return;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    const INT Kind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1;
    const INT M = m_nMargin;
    const INT N = appStrlen(Text);
    UMaterial* Gray = (UMaterial*)LoadTexture(TEXT("Default.GrayTexture"), 0);
    INT CX = X + M;
    INT Anchor = -1;
    for (INT i = 0; i < N; i++) {
        const TCHAR Ch[2] = {Text[i], 0};
        const INT CW = ZCEditBox::GetTextWidth(Ch);
        const BYTE Attr = Ime ? Ime->GetCompositionAttr(StartIndex + i) : 0;
        if (Attr & 1) {
            if (Anchor < 0) Anchor = CX;
            if (bCaretSet && !*bCaretSet) {
                m_nIMECaretX = CX;
                m_nIMECaretY = -(ShownRow * 15) - 2;
                *bCaretSet = 1;
            }
            if (CW > 0) {
                if (Gray) Device->DrawTextureRect(CX, Y, CW, 12, Gray, 0, 255);
                Device->DrawTextW(CX, Y, 0xFF000000, Ch);
            }
        } else if (Kind == IMEIND_ChineseE006 || Kind == IMEIND_TaiwanE020) {
            Device->DrawTextW(CX, Y, 0xFFFF0000, Ch);
        }
        if ((Attr & 4) && CW > 0) Device->DrawLine(CX, Y + 13, CX + CW - 1, Y + 13, 0xFFFF0000);
        CX += CW;
    }
    if (Kind != IMEIND_ChineseE006 && Kind != IMEIND_TaiwanE020)
        for (INT DX = 0; DX < CX - (X + M); DX += 3) Device->DrawTextW(X + M - 2 + DX, Y + 3, 0xFFDCDCDC, TEXT("."));
    if (!m_bShowReading || !m_Reading.Len()) return;
    const INT ColumnX = Anchor >= 0 ? Anchor : CX;
    if (Kind == IMEIND_ChineseE008) {
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height + 100);
        if (UMaterial* White = (UMaterial*)LoadTexture(TEXT("Default.WhiteTexture"), 0))
            Device->DrawTextureRect(ColumnX, Y + 6, 12, 48, White, 0, 255);
        for (INT i = 0; i < m_Reading.Len(); i++) {
            const TCHAR Ch[2] = {m_Reading[i], 0};
            const INT CY = Y + 6 + 12 * i;
            if (i < m_nReadingCursor) {
                Device->DrawTextW(ColumnX, CY, 0xFF0000FF, Ch);
            } else {
                if (Gray) Device->DrawTextureRect(ColumnX, CY, 12, 12, Gray, 0, 255);
                Device->DrawTextW(ColumnX, CY, 0xFFFF0000, Ch);
            }
        }
        Device->ReleaseClip();
    } else if (Kind == IMEIND_ChineseE002) {
        if (Gray) Device->DrawTextureRect(ColumnX, Y, ZCEditBox::GetTextWidth(*m_Reading), 12, Gray, 0, 255);
        Device->DrawTextW(ColumnX, Y, 0xFF000000, *m_Reading);
    }
    unguard;
}

// The Chinese composition part of a row. Kinds 9 and 10: the composition box under the row
// shows the composition, the candidates beside it. Kind 8: the part with dots, its target
// clause in black on white, the composition box (with the reading) over the target. Kinds 11
// and 12: only the caret.
void ZCMultiEdit::DrawChineseCandidate(const TCHAR* Text, INT StartIndex, INT X, INT Y, INT ShownRow,
                                       ZCGDevice* Device, UBOOL* bCaretSet) {
    guard(ZCMultiEdit::DrawChineseCandidate);
    (void)ShownRow;
    if (!Device || !Text || !m_pIMEManager || !m_pIMEManager->m_pChineseIME) return;
    ZCChineseIME* Ime = m_pIMEManager->m_pChineseIME;
    ZCCompositeBox* Composite = Ime->GetCompositeBox();
    const INT Kind = GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1;
    const INT M = m_nMargin;
    if (m_pIMEManager->IsCompositionEnd() != 0) {
        if (Composite) Composite->HideWindow();
        return;
    }
    const UBOOL bFirst = bCaretSet && !*bCaretSet;
    if (Kind == IMEIND_ChineseE001 || Kind == IMEIND_ChineseE004) {
        if (!bFirst) return;
        *bCaretSet = 1;
        m_nIMECaretX = M + X + 105;
        m_nIMECaretY = Y + 15;
        if (Composite) {
            Composite->SetText(*m_Composition);
            Composite->SetPosition(M + X, Y + 15, 100, 15);
            Composite->ShowWindow();
            Composite->SetShowCaret(Kind == IMEIND_ChineseE004 ? 1 : 0);
        }
        if (ZCCandidateBox* Candidates = Ime->GetCandidateBox()) Candidates->SetPosition(m_nIMECaretX, m_nIMECaretY, 0, 0);
    } else if (Kind == IMEIND_ChineseE00E) {
        const INT N = appStrlen(Text);
        UMaterial* White = (UMaterial*)LoadTexture(TEXT("Default.WhiteTexture"), 0);
        INT CX = X + M, Target = -1;
        for (INT i = 0; i < N; i++) {
            const TCHAR Ch[2] = {Text[i], 0};
            const INT CW = ZCEditBox::GetTextWidth(Ch);
            if (Ime->GetCompositionAttr(StartIndex + i) == 1) {
                if (White) Device->DrawTextureRect(CX, Y, CW, 12, White, 0, 255);
                Device->DrawTextW(CX, Y, 0xFF000000, Ch);
                if (Target < 0) Target = CX;
            }
            CX += CW;
        }
        for (INT DX = 0; DX < CX - (X + M); DX += 3) Device->DrawTextW(X + M + DX, Y + 3, 0xFFDCDCDC, TEXT("."));
        if (Target >= 0 && bFirst) {
            *bCaretSet = 1;
            m_nIMECaretX = Target + 5;
            m_nIMECaretY = Y + 15;
            if (Composite) {
                Composite->SetText(*m_Reading);
                Composite->SetPosition(m_nIMECaretX, Y - 10, 50, 15);
                if (m_Reading.Len()) Composite->ShowWindow();
                else Composite->HideWindow();
                Composite->SetShowCaret(0);
            }
        } else if (Target < 0 && HasFocus() && m_bCaretPhase) {
            Device->DrawTextW(CX, Y, 0xFFDCDCDC, TEXT("|"));
        }
    } else if (Kind == IMEIND_ChineseUnreported || Kind == IMEIND_ChineseE020) {
        if (HasFocus() && m_bCaretPhase) Device->DrawTextW(X + M, Y, 0xFFDCDCDC, TEXT("|"));
    }
    unguard;
}
