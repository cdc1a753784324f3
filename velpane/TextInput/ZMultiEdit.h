// ZCMultiEdit, engine class "CMultiEdit": the multi-line text input control (macro texts,
// petitions, XML-defined text areas). Free text of several lines, wrapped at any character
// into display rows of the box width - 36 pixels, a caret moved by display rows, scroll
// buttons, and the input-method composition shown inside the text at the caret. No edit
// types, no limit, no selection.
//
// Line breaks have one form: lines are kept without their break and joined with "\r\n".
// Enter splits a line, Backspace at a line start joins it to the previous one (the whole
// break goes), and SetString takes "\n" and "\r\n" alike as one break; a stray '\r' never
// enters a line.
//
// Slots: 109 UpdateScrollBar  110 OnScrollUp  111 OnScrollDown  112 OnScrollPos
//        113 OnIMEComposition  114 OnIMEResult  115 OnIMEQueryCaret  116 OnIMEReadingString
//        117 OnIMEReadingEnd
#pragma once

#include <vector>

#include "ZControl.h"

class ZCIMEManager;
class ZCPushButton;
class ZCSliderBar;

// The lines of the text: a doubly linked list (nodes from the engine allocator) with a cursor
// that remembers the node last reached, so walking line by line stays cheap.
class ZCMultiEditLines {
public:
    struct FNode {
        FString Text;
        FNode* Prev = nullptr;
        FNode* Next = nullptr;
        static void* operator new(size_t Size);
        static void operator delete(void* Ptr);
    };

    ZCMultiEditLines() = default;
    ~ZCMultiEditLines() { RemoveAll(); }
    ZCMultiEditLines(const ZCMultiEditLines&) = delete;
    ZCMultiEditLines& operator=(const ZCMultiEditLines&) = delete;

    INT Num() const { return m_nCount; }
    // The line, null at or beyond the count (and for a negative index).
    FString* GetLine(INT Index);
    // Sum of the lines' lengths (breaks not counted).
    INT GetTotalLength() const;
    // A new empty line becomes line Index (0 <= Index <= count; -1 appends). 0 when the
    // index is out of range.
    INT InsertLine(INT Index);
    void RemoveLine(INT Index);
    void RemoveAll();

private:
    FNode* NodeAt(INT Index);

    INT m_nCount = 0;
    FNode* m_pFirst = nullptr;
    FNode* m_pCursor = nullptr;
    FNode* m_pLast = nullptr;
    INT m_nCursorIndex = 0;
};

class ZCMultiEdit : public ZControl {
    DECLARE_CLASS(ZCMultiEdit, ZControl, 0, Velpane)
public:
    enum {
        MULTIEDIT_ID_UP = (INT)0xF0F01409,
        MULTIEDIT_ID_DOWN = (INT)0xF0F01410,
        MULTIEDIT_ID_SLIDER = (INT)0xF0F01411,
        MULTIEDIT_TIMER_CARET = 0xFA0D05,
        MULTIEDIT_MARGIN = 2,
        MULTIEDIT_WRAP_INSET = 36,  // the wrap width is the box width less this
    };

    ZCMultiEdit();
    ZCMultiEdit(INT MaxRows, INT ShownRows, INT Style);
    ~ZCMultiEdit() override;

    // ---- Slots of ZCCmdTarget / ZCWnd ----
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    void SetFocus() override;                                         // 29
    void KillFocus() override;                                        // 30
    INT IsIMEControl() override { return 1; }                         // 33
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // A control sized after creation (the XML definitions size their controls once registered)
    // moves its scroll bar to its right edge and counts its visible rows again.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;           // 70
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The marks of the Japanese composition on one row: Text is the part shown there, from
    // composition index StartIndex, drawn from X (after the margin) on row Y; ShownRow counts
    // shown rows from 1; *bCaretSet lets the first target character set the IME caret once.
    void DrawJapaneseComposition(const TCHAR* Text, INT StartIndex, INT X, INT Y, INT ShownRow, ZCGDevice* Device,
                                 UBOOL* bCaretSet);
    // The same for Taiwanese (target clause on grey, the reading below the row) and Chinese
    // (kind 8 drawn here with its target; kinds 9 and 10 in the composition box beside the
    // candidates).
    void DrawTaiwanComposition(const TCHAR* Text, INT StartIndex, INT X, INT Y, INT ShownRow, ZCGDevice* Device,
                               UBOOL* bCaretSet);
    void DrawChineseCandidate(const TCHAR* Text, INT StartIndex, INT X, INT Y, INT ShownRow, ZCGDevice* Device,
                              UBOOL* bCaretSet);
    INT OnChar(WPARAM WParam, LPARAM LParam) override;                // 91
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    INT IsEditWindow() override { return 1; }

    // ---- Own slots ----
    virtual void UpdateScrollBar();                                   // 109
    virtual INT OnScrollUp();                                         // 110
    virtual INT OnScrollDown();                                       // 111
    virtual INT OnScrollPos(INT Position);                            // 112
    virtual INT OnIMEComposition();                                   // 113
    virtual INT OnIMEResult();                                        // 114
    virtual INT OnIMEQueryCaret(ZCWndHandle* ImeHandle);              // 115
    virtual INT OnIMEReadingString(WPARAM Length, LPARAM Cursor);     // 116
    virtual INT OnIMEReadingEnd();                                    // 117

    // ---- Text ----
    // The lines joined with "\r\n", valid until the next GetString, Clear or OnDestroy;
    // null when the text is empty.
    const TCHAR* GetString();
    // Feeds the text to InsertChar ("\n" and "\r\n" break the line, a lone '\r' is dropped;
    // every other character goes in unchanged). Does not clear first.
    void SetString(const TCHAR* Text);
    void InsertChar(TCHAR Ch);
    INT CheckThaiInput(TCHAR Ch);

    // ---- State read by painting and tests ----
    INT GetLineCount() { return m_Lines.Num(); }
    FString GetLineText(INT Index) {
        FString* L = m_Lines.GetLine(Index);
        return L ? *L : FString();
    }
    INT GetCaretLine() const { return m_nCaretLine; }
    INT GetCaretColumn() const { return m_nCaretColumn; }
    INT GetCaretRow() const { return m_nCaretRow; }
    INT GetCaretX() const { return m_nCaretX; }
    INT GetTotalRows() const { return m_nTotalRows; }
    INT GetFirstRow() const { return m_nFirstRow; }
    INT GetVisibleRows() const { return m_nVisibleRows; }
    // The three construction values: lines kept, lines shown, control style.
    INT GetMaxRows() const { return m_nMaxRows; }
    INT GetShownRows() const { return m_nShownRows; }
    INT GetControlStyle() const { return m_nStyle; }
    INT GetLineHeight() const { return m_nLineHeight; }
    INT GetWrapWidth() const { return (INT)m_Rect.Width - MULTIEDIT_WRAP_INSET; }
    const FString& GetComposition() const { return m_Composition; }
    void SetCaretPhase(INT On) { m_bCaretPhase = On; }
    ZCIMEManager* GetIMEManager() const { return m_pIMEManager; }
    ZCSliderBar* GetSliderBar() const { return m_pSliderBar; }

    // One display row of the layout: the line, and where the row starts and ends in that
    // line's shown sequence (the line with the composition at the caret).
    struct FRow {
        INT Line = 0;
        INT Start = 0;
        INT End = 0;
    };
    // Recomputes the display rows of every line, the caret row and x and the total rows, then
    // keeps the caret row visible. Edits lay out only what they change (see ZMultiEdit.cpp);
    // this is the whole layout they must always agree with.
    void Relayout();
    const std::vector<FRow>& GetRows() const { return m_Rows; }

protected:
    void EnsureCaretVisible();
    INT IsComposing() const;
    // The shown sequence of a line: its text, with the composition at the caret column when
    // it is the caret line.
    FString ShownLine(INT Line);
    INT CharWidth(TCHAR C) const;
    void SetCaret(INT Line, INT Column, UBOOL bRowEnd = 0);
    INT ThaiUnitsBefore(const FString& Text, INT Column) const;
    INT ThaiUnitsAfter(const FString& Text, INT Column) const;
    void MoveVertical(INT Delta);
    void DoBackspace();

    // Fields, in the record's order.
    ZCIMEManager* m_pIMEManager = nullptr;
    UTexture* m_pHighlightTexture = nullptr;
    ZCMultiEditLines m_Lines;
    FString m_Composition;
    FString m_TextBuffer;
    INT m_nLineHeight = 12;
    INT m_nMargin = MULTIEDIT_MARGIN;
    INT m_nCaretTimerID = 0;
    INT m_nCaretLine = 0;
    INT m_nCaretColumn = 0;
    INT m_bCaretPhase = 1;
    INT m_nVisibleRows = 1;
    INT m_nFirstRow = 0;
    INT m_nLineCount = 1;
    INT m_nCaretRow = 0;
    INT m_nCaretX = 0;
    INT m_bRowInComposition = 0;
    ZCPushButton* m_pUpButton = nullptr;
    ZCPushButton* m_pDownButton = nullptr;
    ZCSliderBar* m_pSliderBar = nullptr;
    INT m_nIMECaretX = 0;
    INT m_nIMECaretY = 0;
    INT m_bShowReading = 0;
    FString m_Reading;
    INT m_nReadingCursor = 0;
    INT m_nShownRows = 1;
    INT m_nMaxRows = 1;
    INT m_nStyle = 16;
    INT m_nTotalRows = 1;

private:
    // The shown sequence of a line without a copy (the composition sits at the caret column).
    struct FShownLine {
        const FString* Text = nullptr;
        const FString* Composition = nullptr;  // null on every line but the caret line
        INT Column = 0;
        INT Len() const;
        TCHAR operator[](INT Index) const;
    };
    FShownLine ShownView(INT Line);
    // The end of the display row that starts at Start of the shown line.
    INT RowEnd(const FShownLine& Shown, INT Start, INT Width) const;
    // After the shown sequence of Line had OldLen units at Pos replaced by NewLen units: lays
    // out again from the row the change reaches until the rows fall in step with the old ones.
    void RelayoutEdit(INT Line, INT Pos, INT OldLen, INT NewLen);
    // Rows for a line just inserted as Line, or taken away with the line that was Line.
    void InsertLineRows(INT Line);
    void RemoveLineRows(INT Line);
    // Caret row and x, total rows, and the caret kept visible, from the rows as they are.
    void PlaceCaret();
    // Whether the rows still describe the text as it is laid out now (wrap width, line count,
    // where the composition shows); the incremental steps need that.
    UBOOL LayoutIsCurrent();
    // The whole layout when it is not current, else only the caret.
    void UpdateLayout();
    void NoteComposition();
    // The up and down buttons and the slider along the right edge of the client area.
    void PlaceScrollBar();

    std::vector<FRow> m_Rows;
    std::vector<INT> m_LineRow;  // first row of each line, and one more entry: the row count
    INT m_LayoutWidth = -1;      // the wrap width the rows were made for (-1: none yet)
    INT m_LayoutCompLine = 0, m_LayoutCompColumn = 0, m_LayoutCompLen = 0;
    // The caret sits at the end of its row rather than at the start of the next one (End,
    // and vertical moves onto a row end).
    UBOOL m_bCaretAtRowEnd = 0;
};
