// List boxes.
//
//   ZCLBData        one row: its text (a ZCTextBuffer whose two spare words hold the row's
//                   colour and indent), the caller's value, a reference for subclasses and
//                   the tooltip record of a cut-off row
//   ZCListBox       "CListBox"      a single column of text rows with a scroll bar at the
//                   right edge: at most m_nMaxRow rows (the oldest goes when a new one comes
//                   at the limit), m_nShowRow of them shown from the top row; a left click
//                   selects a row and tells the parent (0x501, control id, row)
//   ZCTextListBox   "CTextListBox"  running text (chat, system messages, logs): a long text
//                   is wrapped over several rows, each drawn in its own colour and indent;
//                   the scroll bar can be hidden for good
//
// The scroll bar is three children made in OnCreate: an up button (0xF0F01406) and a down
// button (0xF0F01407), push buttons that repeat while held, and a slider bar (0xF0F01408)
// whose range is (rows, shown rows) and whose position is the top row.
//
// Slots: ZCListBox replaces 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 85 Clear,
// 89 OnPaint, 90 OnPostPaint, 95 OnLButtonDown, 100 OnLButtonDblClick, 102 OnMouseWheel and
// adds 109 GetRowAt, 110 AddString, 111 OnUpBtnClick, 112 OnDownBtnClick, 113 OnSliderBarMove,
// 114 GetRowPitch, 115 IsScrollBarAllowed; ZCTextListBox replaces 25, 37, 72, 89, 114, 115
// and adds 116 AddWrappedString.
#pragma once

#include <vector>

#include "ZControl.h"

class UTexture;
class ZCPushButton;
class ZCSliderBar;
class ZCTextBuffer;
struct TooltipInfo;

enum {
    ZLISTBOX_UPBTN_ID = (INT)0xF0F01406,
    ZLISTBOX_DOWNBTN_ID = (INT)0xF0F01407,
    ZLISTBOX_SLIDER_ID = (INT)0xF0F01408,
    ZLISTBOX_ROW_HEIGHT = 12,           // the list box's row pitch without spacing
    ZLISTBOX_SCROLLBAR_WIDTH = 15,      // the bar at the right edge
    ZLISTBOX_REPEAT_TIME = 200,         // the buttons' repeat interval, milliseconds
    ZLISTBOX_DEFAULT_SHOWROW = 10,
    ZLISTBOX_DEFAULT_MAXROW = 100,
};

// Colours of the selected row.
enum : DWORD {
    ZLISTBOX_SELECT_FILL = 0xFF646464,
    ZLISTBOX_SELECT_TEXT = 0xFFDCDCDC,
};

// One row, a plain record from the engine allocator. The list owns the text buffer and frees
// it with the row. A row starts on a cache line of its own, and what its paint reads (the
// text and the key of the kept cut) lies in that line.
struct alignas(64) ZCLBData {
    ZCTextBuffer* Text = nullptr;
    INT Data = -1;                   // the caller's value; -1 when none
    void* Extra = nullptr;           // for subclasses' rows
    TooltipInfo* Tooltip = nullptr;  // made when the row is painted selected and cut off
    // The part of the text shown at the last paint, and what it was cut for: the text (the
    // buffer and its stamp) and the cut's surroundings (the room, the canvas and its font,
    // the glyph generation and the language, the same for every row of one paint: the list
    // keeps them, and a row the serial they had, see ZCListBox::m_CutContext). Cutting scans
    // the whole text, and rows are painted every frame unchanged. (The cut may measure on the
    // device's canvas or on the engine's viewport canvas; both are part of the key.) A text
    // shown whole is drawn from its own buffer.
    struct FShownCut {
        const ZCTextBuffer* Buffer = nullptr;
        QWORD Stamp = 0;
        QWORD Context = 0;  // the serial of the surroundings it was cut in; 0: none
        BYTE bValid = 0, bShown = 0, bWhole = 0;
        FString Shown;
    } ShownCut;

    ZCLBData() = default;
    // Frees the tooltip record and resets the value; the text stays the list's to free.
    ~ZCLBData();
    ZCLBData(const ZCLBData&) = delete;
    ZCLBData& operator=(const ZCLBData&) = delete;
    static void* operator new(size_t Size);
    static void operator delete(void* Ptr);
};

// The rows of a list, oldest first, indexed like an engine array. Dropping the oldest row
// does not move the others: chat lists at their limit drop a row for every row they add, and
// that must cost the same for a limit of 100 or 100,000 rows.
class ZCLBRowArray {
public:
    INT Num() const { return (INT)(Items.size() - Head); }
    ZCLBData*& operator()(INT Index) {
        check(Index >= 0 && Index < Num());
        return Items[Head + Index];
    }
    ZCLBData* operator()(INT Index) const {
        check(Index >= 0 && Index < Num());
        return Items[Head + Index];
    }
    ZCLBData*& operator[](INT Index) { return (*this)(Index); }
    ZCLBData* operator[](INT Index) const { return (*this)(Index); }
    ZCLBData* Last() const { return Num() ? Items.back() : nullptr; }
    INT AddItem(ZCLBData* Row) {
        Items.push_back(Row);
        return Num() - 1;
    }
    // Takes a row out; the rows after it close up.
    void Remove(INT Index);
    void Empty() {
        Items.clear();
        Head = 0;
    }

private:
    std::vector<ZCLBData*> Items;
    size_t Head = 0;  // rows before it were removed from the front
};

class ZCListBox : public ZControl {
    DECLARE_CLASS(ZCListBox, ZControl, 0, Velpane)
public:
    // 100 rows at most, 10 shown, no rows.
    ZCListBox();
    ZCListBox(INT MaxRow, INT ShowRow);
    ~ZCListBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;     // 25
    INT OnCreate() override;                                             // 37
    INT OnDestroy() override;                                            // 38
    void ShowWindow() override;                                          // 72
    void Clear() override;                                               // 85
    INT OnPaint(ZCGDevice* Device) override;                             // 89
    INT OnPostPaint(ZCGDevice* Device) override;                         // 90
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;            // 95
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;        // 100
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;             // 102

    // The visible row under the screen point; it becomes the selection. -1 outside the box
    // (edges belong to it); the current selection when the point is inside but below the rows.
    virtual INT GetRowAt(INT X, INT Y);                                  // 109
    // Appends a row (a null text gives an empty row). At the row limit the oldest row goes.
    virtual void AddString(const TCHAR* Text, DWORD Color, INT Data);    // 110
    // One row up / down while not all rows fit; the slider follows. Return 1.
    virtual INT OnUpBtnClick();                                          // 111
    virtual INT OnDownBtnClick();                                        // 112
    // The slider was dragged: the top row becomes the position. Returns 1.
    virtual INT OnSliderBarMove(INT Position);                           // 113

    // Rows visible at once: the shown-row setting, or for -1 the box height / 12.
    INT GetShowRow();
    // Row count from the row array (when it has rows), then the slider's range
    // (rows, shown rows) and position (the top row).
    void UpdateScrollBar();
    // The caller's value of a row; -1 for an index that is no row.
    INT GetItemData(INT Index) const;
    void SetButtonRepeatTime(INT Milliseconds);

    // ---- Settings (the XML definitions and subclasses) ----
    void SetMaxRow(INT MaxRow) { m_nMaxRow = MaxRow; }
    INT GetMaxRow() const { return m_nMaxRow; }
    void SetShowRow(INT ShowRow) { m_nShowRow = ShowRow; }
    void SetAutoScroll(INT bAutoScroll) { m_bAutoScroll = bAutoScroll ? 1 : 0; }
    void SetRowSpacing(INT Spacing) { m_nRowSpacing = Spacing; }
    INT GetRowSpacing() const { return m_nRowSpacing; }
    void SetMargins(INT XMargin, INT TopMargin) { m_nXMargin = XMargin; m_nTopMargin = TopMargin; }
    void SetBackTexture(UTexture* Texture) { m_pBackTexture = Texture; }

    // ---- State ----
    INT GetRowCount() const { return m_nRowCount; }
    INT GetRowNum() const { return m_Rows.Num(); }
    INT GetTopRow() const { return m_nTopRow; }
    INT GetSelectedRow() const { return m_nSelected; }
    // Selects a row (-1 none); an index that is no row clears the selection.
    void SetSelectedRow(INT Index);
    ZCLBData* GetRow(INT Index) const;
    // The text of a row; "" for an index that is no row.
    const TCHAR* GetRowText(INT Index) const;
    DWORD GetRowColor(INT Index) const;
    INT GetRowIndent(INT Index) const;
    ZCPushButton* GetUpButton() const { return m_pUpBtn; }
    ZCPushButton* GetDownButton() const { return m_pDownBtn; }
    ZCSliderBar* GetSlider() const { return m_pSlider; }
    // Pixels from one row to the next in hit tests and painting.
    virtual INT GetRowPitch() { return m_nRowSpacing + ZLISTBOX_ROW_HEIGHT; }

    // Fields, in the order the list record keeps them.
    UTexture* m_pBackTexture = nullptr;        // stretched over the box when set
    UTexture* m_pSelectTexture = nullptr;      // "Q5UI_VD3.ListCtrl.TextSelect", for subclasses
    UTexture* m_pSelectTexture2 = nullptr;     // "Q5UI_VD3.ListCtrl.TextSelect2", for subclasses
    UTexture* m_pBackLineTexture = nullptr;    // "Q5UI_VD3.etc.textbackline", for subclasses
    ZCLBRowArray m_Rows;                       // oldest first
    ZCPushButton* m_pUpBtn = nullptr;
    ZCPushButton* m_pDownBtn = nullptr;
    ZCSliderBar* m_pSlider = nullptr;
    INT m_nShowRow = ZLISTBOX_DEFAULT_SHOWROW; // -1: the box height / 12
    INT m_nMaxRow = ZLISTBOX_DEFAULT_MAXROW;
    INT m_nTopRow = 0;
    INT m_nRowCount = 0;
    INT m_nSelected = -1;
    INT m_nXMargin = 0;
    INT m_nTopMargin = 0;
    INT m_nRowSpacing = 0;
    INT m_bAutoScroll = 0;

    // The surroundings the rows' shown parts were last cut in (ZCLBData::FShownCut), with the
    // serial they were given; a change gives a new serial, unique in the process.
    struct FCutContext {
        INT Width = 0, Language = 0;
        void* Canvas = nullptr;
        void* EngineCanvas = nullptr;
        void* Font = nullptr;
        DWORD Generation = 0;
        QWORD Serial = 0;
    } m_CutContext;

protected:
    // A row of its own text buffer holding Text, the colour, indent and value.
    static ZCLBData* NewRow(const TCHAR* Text, DWORD Color, INT Indent, INT Data);
    static void FreeRow(ZCLBData* Row);
    void FreeAllRows();
    // Appends a row under the row limit: the count grows (and with bScroll the top row moves
    // along once the rows outnumber the shown rows), or at the limit the oldest row goes; the
    // selection, an index, then holds the next row.
    void AppendRow(ZCLBData* Row, UBOOL bScroll);
    // The last row index the top row may take (0 when every row fits).
    INT GetMaxTopRow();
    // Whether the scroll bar may show; a text list box made without it answers 0.
    virtual INT IsScrollBarAllowed() { return 1; }
    void HideScrollBarChildren();
    // Row index of visible row k, or -1 past the visible rows.
    INT VisibleRow(INT K);
    // How many rows are visible: visible row k is row m_nTopRow + k for k below it.
    INT VisibleRowCount();
};

class ZCTextListBox : public ZCListBox {
    DECLARE_CLASS(ZCTextListBox, ZCListBox, 0, Velpane)
public:
    // The list box's defaults, the scroll bar shown.
    ZCTextListBox();
    ZCTextListBox(INT MaxRow, INT ShowRow, BYTE bShowScrollBar, INT RowSpacing);
    ~ZCTextListBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Appends Text wrapped to the box: the first line fits the box width - 22 pixels, every
    // further line 22 + Indent pixels less and is drawn Indent pixels further right. Each line
    // is a row with the colour and value; the top row follows the new rows. A null text adds
    // nothing.
    virtual void AddWrappedString(const TCHAR* Text, DWORD Color, INT Data, INT Indent);  // 114

    // Painting pitch: the row spacing (12 while it is not positive); hit tests use the same.
    INT GetRowPitch() override { return m_nRowSpacing > 0 ? m_nRowSpacing : ZLISTBOX_ROW_HEIGHT; }
    INT IsShowScrollBar() const { return m_bShowScrollBar; }

    BYTE m_bShowScrollBar = 1;

protected:
    INT IsScrollBarAllowed() override { return m_bShowScrollBar; }
};
