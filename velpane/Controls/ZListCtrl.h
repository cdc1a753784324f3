// The multi-column list of the interface and its records.
//
//   ZCLVData      one cell: text, icon, up to 16 small textures, colour, the caller's hidden
//                 text and values, whether the text shows
//   ZCLVRecord    one row: its cells (one per column), the caller's hidden text and values,
//                 the row's tooltip record
//   ZCLVColumn    what a window or an XML definition hands to InsertColumn
//   ZCHeaderCtrl  "CHeaderCtrl"  one clickable column header (control id 245, alternative id
//                 = the column index); a click asks the list to sort by its column
//   ZCListCtrl    "CListCtrl"    the header row, a fixed number of visible rows with stripes,
//                 a selection bar, a scroll bar, sorting and a tooltip for the hovered
//                 selected row
//
// Records and cells are plain records from the engine allocator. A record handed to the
// list control (AddRecord) belongs to it from then on; a refused record stays the caller's.
//
// Slots added by ZCListCtrl after ZControl's: 109 GetRecordAt, 110 OnUpBtnClick,
// 111 OnDownBtnClick, 112 OnSliderBarMove, 113 SortByColumn.
#pragma once

#include "ZControl.h"

class UTexture;
class ZCPushButton;
class ZCSliderBar;
struct TooltipInfo;
struct FLVData;
struct FLVDataRecord;

// Ids of the list control's parts.
enum {
    ZLISTCTRL_HEADER_ID = 245,
    ZLISTCTRL_UPBTN_ID = (INT)0xF0F01406,
    ZLISTCTRL_DOWNBTN_ID = (INT)0xF0F01407,
    ZLISTCTRL_SLIDER_ID = (INT)0xF0F01408,
};

// One small texture drawn left of a cell's text. A source width or height of 0 means the
// slot's own width or height.
struct ZCLVTextureSlot {
    UTexture* Texture = nullptr;
    INT X = 0, Y = 0, Width = 0, Height = 0;
    INT U = 0, V = 0, UL = 0, VL = 0;
};

class ZCLVData {
public:
    // Text bounds in UTF-16 units, terminator included: longer texts are cut.
    enum { TEXT_SIZE = 2048, RESERVED_SIZE = 1024, MAX_TEXTURES = 16 };

    ZCLVData() = default;
    static void* operator new[](size_t Size);
    static void operator delete[](void* Ptr);

    // Null or empty gives an empty text; a longer text is cut at TEXT_SIZE - 1 units.
    void SetText(const TCHAR* Text);
    void SetTextInt(INT Value);
    // The icon drawn centred in the cell and its size; ignored for a null texture.
    void SetTexture(UTexture* Texture, INT Width, INT Height);
    void ClearTexture();
    // Fills the next free slot; ignored when all 16 are used.
    void AddTexture(UTexture* Texture, INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL);
    // As SetText, bounded at RESERVED_SIZE - 1 units.
    void SetReservedString(const TCHAR* Text);
    void SetReserved(INT R1, INT R2, INT R3);
    void SetTextColor(DWORD Color) { m_TextColor = Color; }
    void SetShowText(INT bShow) { m_bShowText = bShow ? 1 : 0; }

    const TCHAR* GetText() const { return *m_Text; }
    const TCHAR* GetReservedString() const { return *m_ReservedString; }
    INT GetReserved(INT Index) const { return (Index >= 0 && Index < 3) ? m_Reserved[Index] : -1; }
    DWORD GetTextColor() const { return m_TextColor; }
    UTexture* GetIcon() const { return m_pIcon; }
    INT GetIconWidth() const { return m_nIconWidth; }
    INT GetIconHeight() const { return m_nIconHeight; }
    INT IsShowText() const { return m_bShowText; }
    INT GetTextureCount() const { return m_Textures.Num(); }
    const ZCLVTextureSlot& GetTextureSlot(INT Index) const { return m_Textures(Index); }

    // Fields in the order the cell keeps them. Used slots are kept in order, so the first
    // free slot is always the one after the last used.
    FString m_Text;
    UTexture* m_pIcon = nullptr;
    TArray<ZCLVTextureSlot> m_Textures;
    DWORD m_TextColor = 0xFFDCDCDC;
    FString m_ReservedString;
    // The third value starts at -1 like the others, so a cell that never got its values
    // reads the same everywhere.
    INT m_Reserved[3] = {-1, -1, -1};
    INT m_nIconWidth = 0;
    INT m_nIconHeight = 0;
    INT m_bShowText = 1;
};

class ZCLVRecord {
public:
    // CellCount cells (a negative count gives none), each as a new cell.
    explicit ZCLVRecord(INT CellCount);
    ~ZCLVRecord();
    ZCLVRecord(const ZCLVRecord&) = delete;
    ZCLVRecord& operator=(const ZCLVRecord&) = delete;
    // From GMalloc, tag "new", like the engine's plain records.
    static void* operator new(size_t Size);
    static void operator delete(void* Ptr);

    // The cell of that index; null outside 0 .. count - 1.
    ZCLVData* GetData(INT Index) const;
    INT GetDataCount() const { return m_nDataCount; }
    void SetReservedString(const TCHAR* Text);
    void SetReserved(INT R1, INT R2, INT R3);
    const TCHAR* GetReservedString() const { return *m_ReservedString; }
    INT GetReserved(INT Index) const { return (Index >= 0 && Index < 3) ? m_Reserved[Index] : -1; }
    // The row's tooltip record, made on first call.
    TooltipInfo* GetTooltip();
    TooltipInfo* FindTooltip() const { return m_pTooltip; }

    ZCLVData* m_pData = nullptr;
    FString m_ReservedString;
    INT m_Reserved[3] = {-1, -1, -1};
    TooltipInfo* m_pTooltip = nullptr;
    INT m_nDataCount = 0;
};

struct ZCLVColumn {
    enum { NAME_SIZE = 1024 };

    ZCLVColumn() { SetDefaultTabTex(); }

    void SetSystemStringIndex(INT Index) { m_nTitle = Index; }
    // Piece 0 left, 1 middle, 2 right; other indexes are ignored. Names are cut at
    // NAME_SIZE - 1 units; null empties.
    void SetTabTex(const TCHAR* Name, INT Piece);
    void SetTabDownTex(const TCHAR* Name, INT Piece);
    void SetDefaultTabTex();
    // The background drawn instead of the three pieces, and its pressed form.
    void SetBackTex(const TCHAR* Name, const TCHAR* DownName);

    INT m_nWidth = 0;
    INT m_nHeight = 0;
    INT m_nTitle = -1;
    INT m_bClickable = 1;
    INT m_bNumeric = 0;
    FString m_TabTex[3];
    FString m_TabDownTex[3];
    FString m_BackTex;
    FString m_BackDownTex;
};

class ZCHeaderCtrl : public ZControl {
    DECLARE_CLASS(ZCHeaderCtrl, ZControl, 0, Velpane)
public:
    ZCHeaderCtrl() = default;
    ~ZCHeaderCtrl() override;

    INT OnDestroy() override;                                   // 38
    INT OnPaint(ZCGDevice* Device) override;                    // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;     // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;   // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;     // 96

    // The textures of a column (InsertColumn's first step).
    void LoadColumnTextures(const ZCLVColumn& Column);
    INT GetState() const { return m_nState; }
    INT GetSortDirection() const { return m_nSortDirection; }

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pBackDownTexture = nullptr;
    UTexture* m_pBackOverTexture = nullptr;
    UTexture* m_pTabTexture[3] = {};
    UTexture* m_pTabDownTexture[3] = {};
    UTexture* m_pTabOverTexture[3] = {};
    INT m_nTitle = -1;
    INT m_nState = 0;  // 0 normal, 1 pressed, 2 mouse over
    INT m_bClickable = 1;
    INT m_bNumeric = 0;
    INT m_nSortDirection = 1;  // 1: the next sort is ascending
    INT m_nColumnWidth = 0;
    INT m_nHeaderHeight = 0;
};

class ZCListCtrl : public ZControl {
    DECLARE_CLASS(ZCListCtrl, ZControl, 0, Velpane)
public:
    explicit ZCListCtrl(INT bNoScrollBar = 0);
    // Unused has no effect.
    ZCListCtrl(INT MaxRows, INT ShownRows, INT ColumnCount, INT Unused, INT bNoScrollBar, INT RowHeight);
    ~ZCListCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102

    // The record under a screen point, -1 for none. The selection is not touched.
    virtual INT GetRecordAt(INT X, INT Y);                            // 109
    virtual INT OnUpBtnClick();                                       // 110
    virtual INT OnDownBtnClick();                                     // 111
    // The top row becomes the position (unclamped).
    virtual INT OnSliderBarMove(INT Position);                        // 112
    // Stable sort by the column's cells; ascending and descending take turns per column.
    virtual void SortByColumn(INT Column);                            // 113

    // Only while no column exists.
    void SetColumnCnt(INT Count);
    INT GetColumnCnt() const { return m_nColumnCount; }
    // Adds a header for the column at the right of the others. Returns 1.
    INT InsertColumn(const ZCLVColumn& Column);
    // Takes the record (null appends nothing); 0 and the record stays the caller's when the
    // list already holds the maximum rows.
    INT AddRecord(ZCLVRecord* Record);
    // A record built from the script struct, which is emptied afterwards; 0 when full.
    INT InsertLVDataRecord(FLVDataRecord& Data);
    // Ignored for an index outside the records; the selection index stays.
    void DeleteRecord(INT Index);
    void DeleteAllItem();
    // The record into the script struct (appended cells): reserved text and values, and per
    // cell its two texts and three values, never its colour or icon. Nothing outside the
    // records.
    void GetRecord(INT Index, FLVDataRecord& Out);
    void GetSelectedRecord(FLVDataRecord& Out);
    ZCLVRecord* GetSelectedItem();
    INT GetSelectedIndex() const { return m_nSelected; }
    INT GetRecordCount() const { return m_Records.Num(); }
    TArray<ZCLVRecord*>& GetRecordArray() { return m_Records; }
    // Ignored outside the records; with bScroll a record below the shown rows becomes the
    // last visible one. The slider is not moved.
    void SetSelectedIndex(INT Index, BYTE bScroll);
    void SetTextMargin(INT X, INT Y);
    void UpdateScrollBar();
    void InitScrollBar();
    void SetButtonRepeatTime(INT Milliseconds);

    INT GetTopRow() const { return m_nTopRow; }
    INT GetHoverIndex() const { return m_nHover; }
    INT GetShownRows() const { return m_nShownRows; }
    INT GetMaxRows() const { return m_nMaxRows; }
    INT GetRowHeight() const { return m_nRowHeight; }
    INT GetHeaderHeight() const { return m_nHeaderHeight; }
    INT GetColumnCount() const { return m_Columns.Num(); }
    ZCHeaderCtrl* GetColumn(INT Index) const { return m_Columns.IsValidIndex(Index) ? m_Columns(Index) : nullptr; }
    ZCPushButton* GetUpButton() const { return m_pUpBtn; }
    ZCPushButton* GetDownButton() const { return m_pDownBtn; }
    ZCSliderBar* GetSliderBar() const { return m_pSliderBar; }

    // Fields in the order the list control keeps them.
    INT m_bNoScrollBar = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pSelectTexture = nullptr;
    UTexture* m_pSelectEndTexture = nullptr;
    UTexture* m_pTooltipTexture[4] = {};
    UTexture* m_pStripeTexture = nullptr;
    TArray<ZCLVRecord*> m_Records;
    TArray<ZCHeaderCtrl*> m_Columns;
    ZCPushButton* m_pUpBtn = nullptr;
    ZCPushButton* m_pDownBtn = nullptr;
    ZCSliderBar* m_pSliderBar = nullptr;
    INT m_nShownRows = 10;
    INT m_nMaxRows = 100;
    INT m_nColumnCount = 3;
    INT m_nTopRow = 0;
    INT m_nRecordCount = 0;
    INT m_nSelected = -1;
    INT m_nHover = -1;
    INT m_nHeaderHeight = 0;
    INT m_nTextMarginX = 0;
    INT m_nTextMarginY = 3;
    INT m_nRowHeight = 17;
    INT m_nLastMouseX = -1;
    INT m_nLastMouseY = -1;

private:
    // Frees every record and empties the array.
    void FreeRecords();
    // The top row kept inside 0 .. record count - shown rows (0 when all fit), the slider
    // following.
    void MoveTopRow(INT Delta);
};
