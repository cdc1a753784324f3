// The two small windows that show input-method state which the game draws itself instead of
// the input method's own windows.
//
// ZCCandidateBox, engine class "CCandidateBox": one page of conversion candidates in a framed
// column, the selected candidate on a highlight bar. The Japanese, Taiwan and Chinese
// input-method objects each own one as a hidden child window, fill it from the input
// method's candidate list and place it; the edit controls may move it while they paint.
//
// ZCCompositeBox, engine class "CCompositeBox": a short line of text on a dark background with
// an optional bar caret; at most about 97 pixels of the text show, scrolled so the part before
// the caret fits.
//
// Both are plain windows (ZCWnd), not controls.
//
// ZCCandidateBox slots: 3 destructor, 25 WindowProc (ZCWnd first; then WM_LBUTTONDOWN -> 95,
// WM_LBUTTONUP -> 96), 29 SetFocus (takes none), 37 OnCreate, 38 OnDestroy, 62 IsInRect (edges included), 72 ShowWindow
// (ZCWnd's), 89 OnPaint, 92 OnKeyDown, 95 OnLButtonDown, 96 OnLButtonUp; new: 108 SetBoxSize,
// 109 SelectPrev, 110 SelectNext, 111 Reserved111 (returns 1).
// ZCCompositeBox slots: 3 destructor, 37 OnCreate, 38 OnDestroy, 89 OnPaint. None added.
//
// Frame kinds of the candidate box: 0, 1, 2 the short frame (136 pixels tall, nine rows of
// 15); 3, 4 the tall frame (151 pixels, the tall textures stretched from their upper 136 rows);
// 5 the tall frame built for ten rows. SetKind sizes the box 100 x 150 for kinds 2, 3 and 4 and
// 100 x 135 for the others.
#pragma once

#include "ZWnd.h"
#include "ZIME.h"

struct CANDIDATELIST;

// A copy of an input method's candidate list (the CANDIDATELIST block: header, dwCount byte
// offsets from the block's start, the terminated UTF-16 strings they point at), owned and read
// with checks: the header fields are read only when the block holds them, the count is held
// to the offsets that fit in the block, and a candidate is read only when its offset lies in
// the block; its text ends at its terminator, at the block's end or after TEXT_UNITS - 1
// units, whichever comes first. The block comes from the engine allocator.
class ZCCandidateList {
public:
    enum { TEXT_UNITS = IMEStringItem::TEXT_SIZE };

    ZCCandidateList() = default;
    ZCCandidateList(const ZCCandidateList&) = delete;
    ZCCandidateList& operator=(const ZCCandidateList&) = delete;
    ~ZCCandidateList() { Free(); }

    // Frees the copy, then reads candidate list 0 of the context (ImmGetCandidateListW: size,
    // then the block, with dwSize written first). Returns the size the input method reported;
    // 0 leaves no copy.
    DWORD Read(HIMC Context);
    // Takes a copy of Size bytes (tests, replays); 0 or null frees.
    void Assign(const void* Block, DWORD Size);
    void Free();

    UBOOL IsValid() const { return m_pBlock != nullptr; }
    DWORD GetSize() const { return m_nSize; }
    const BYTE* GetBlock() const { return m_pBlock; }
    // Header fields; 0 without a copy.
    DWORD GetStyle() const { return Field(1); }
    DWORD GetCount() const;  // dwCount held to the offsets present in the block
    DWORD GetSelection() const { return Field(3); }
    DWORD GetPageStart() const { return Field(4); }
    DWORD GetPageSize() const { return Field(5); }
    // Writes dwPageStart into the copy (an input method that leaves paging to the caller).
    void SetPageStart(DWORD PageStart);
    // Copies candidate Index into Out (OutUnits units, terminated); returns its length, or -1
    // (Out empty) when Index is not below GetCount or its offset lies outside the block.
    INT GetCandidate(DWORD Index, TCHAR* Out, INT OutUnits) const;

private:
    DWORD Field(INT Word) const;

    BYTE* m_pBlock = nullptr;
    DWORD m_nSize = 0;
};

class ZCCandidateBox : public ZCWnd {
    DECLARE_CLASS(ZCCandidateBox, ZCWnd, 0, Velpane)
public:
    INT IsCandidateBox() override { return 1; }
    enum {
        DEFAULT_ROWS = 9,
        DEFAULT_ROW_HEIGHT = 15,
        MIN_WIDTH = 70,
        // Rows per page and row height are held to these (an input method's page size is a
        // 32-bit value from outside; every row position is a product of the two).
        MAX_ROWS = 1024,
        MAX_ROW_HEIGHT = 256,
        // Units an entry holds, terminator included: a longer candidate is cut.
        ENTRY_UNITS = IMEStringItem::TEXT_SIZE,
        // The control notification (0x501) a click sends to the box's owner: wParam this
        // code, lParam the index of the entry clicked (now selected).
        NOTIFY_PICKED = 0xCA0D,
    };

    ZCCandidateBox() : ZCCandidateBox(DEFAULT_ROWS, DEFAULT_ROW_HEIGHT) {}
    // Empty entries, selected 0, first shown 0, selected colour black, kind 0. Rows and row
    // height below 1 are taken as 1 (they divide and multiply every row position), above
    // MAX_ROWS / MAX_ROW_HEIGHT as those.
    ZCCandidateBox(INT Rows, INT RowHeight);
    ~ZCCandidateBox() override;  // 3

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;         // 25
    INT OnCreate() override;                                                 // 37 loads the textures
    INT OnDestroy() override;                                                // 38 empties the entries
    INT IsInRect(INT X, INT Y, INT RX, INT RY, FLOAT RW, FLOAT RH) override;  // 62
    // The box never takes the focus: the edit control it serves keeps it, so a click on a
    // candidate does not end the composition the candidates belong to.
    void SetFocus() override {}                                              // 29
    void ShowWindow() override;                                              // 72
    INT OnPaint(ZCGDevice* Device) override;                                 // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                       // 92
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;                // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;                  // 96

    // Width below 70 becomes 70; sets the window's width and height.
    virtual INT SetBoxSize(INT Width, INT Height);  // 108
    // Moves the highlight one entry back / forward, turning the page at its edges. Return 1.
    virtual INT SelectPrev();                       // 109
    virtual INT SelectNext();                       // 110
    virtual INT Reserved111() { return 1; }         // 111

    // Appends a candidate (NUL-terminated; cut to ENTRY_UNITS - 1 units; null adds an empty
    // entry); entry count + 1.
    void AddEntry(const TCHAR* Text);
    // Empties the entries; selected and first shown stay.
    void ClearEntries();
    // Stores the frame kind and sizes the box for it (see above).
    void SetKind(INT Kind);

    INT GetKind() const { return m_nKind; }
    INT GetRows() const { return m_nRows; }
    // Rows per page as the filling object reports it; held to 1..MAX_ROWS.
    void SetRows(INT Rows);
    INT GetRowHeight() const { return m_nRowHeight; }
    INT GetSelected() const { return m_nSelected; }
    void SetSelected(INT Index) { m_nSelected = Index; }
    INT GetFirstShown() const { return m_nFirstShown; }
    void SetFirstShown(INT Index) { m_nFirstShown = Index; }
    INT GetEntryCount() const { return m_nEntryCount; }
    // The text of entry Index; null outside the entries.
    const TCHAR* GetEntry(INT Index) const;
    DWORD GetSelectedColor() const { return m_SelectedColor; }

    // The page of List from dwPageStart: the entries replaced by at most dwPageSize candidates
    // (never past dwCount; one entry at least when dwPageStart is a candidate), the first row
    // showing the first of them, the selected row dwSelection mod RowModulus when dwSelection
    // is on the page, rows per page dwPageSize. Returns the widest candidate's text width.
    INT FillFromList(const ZCCandidateList& List, INT RowModulus);

    // Fields after those of ZCWnd, in order.
    INT m_nRows = DEFAULT_ROWS;
    UTexture* m_pLeftEnable1 = nullptr;
    UTexture* m_pLeftDisable1 = nullptr;
    UTexture* m_pLeftEnable2 = nullptr;
    UTexture* m_pLeftDisable2 = nullptr;
    UTexture* m_pCenter1 = nullptr;
    UTexture* m_pCenter2 = nullptr;
    UTexture* m_pRight1 = nullptr;
    UTexture* m_pRight2 = nullptr;
    UTexture* m_pHighlight = nullptr;
    INT m_nRowHeight = DEFAULT_ROW_HEIGHT;
    TArray<IMEStringItem> m_Entries;
    INT m_nSelected = 0;
    INT m_nFirstShown = 0;
    INT m_nEntryCount = 0;
    DWORD m_SelectedColor = 0xFF000000u;
    INT m_nKind = 0;
};

class ZCCompositeBox : public ZCWnd {
    DECLARE_CLASS(ZCCompositeBox, ZCWnd, 0, Velpane)
public:
    enum { VISIBLE_WIDTH = 97 };

    ZCCompositeBox();
    // The same with the caret flag, then positioned (no anchors).
    ZCCompositeBox(INT Width, INT Height, INT X, INT Y, INT bShowCaret);
    ~ZCCompositeBox() override;  // 3

    INT OnCreate() override;                  // 37 loads the background, empties the text
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Nothing for a null text. Otherwise first shown 0, the text replaced, the caret kept
    // (held to the new length), then scrolled so the part before the caret fits.
    void SetText(const TCHAR* Text);
    FString GetText() const { return m_Text; }
    void MoveCaretLeft();
    void MoveCaretRight();
    void SetShowCaret(INT bShow) { m_bShowCaret = bShow; }
    INT GetShowCaret() const { return m_bShowCaret; }
    INT GetCaret() const { return m_nCaret; }
    // Places the caret (held to 0..text length) and scrolls as after MoveCaretRight.
    void SetCaret(INT Caret);
    INT GetFirstShown() const { return m_nFirstShown; }

    // Fields after those of ZCWnd, in order.
    UTexture* m_pBackground = nullptr;
    FString m_Text;
    INT m_nFirstShown = 0;
    INT m_nCaret = 0;
    INT m_bShowCaret = 0;

private:
    // While the text from first shown up to the caret is wider than VISIBLE_WIDTH, first
    // shown advances.
    void ScrollToCaret();
};
