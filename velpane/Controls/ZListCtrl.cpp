// The list control: cells and records, column headers, records in and out of the script
// structs, selection and scrolling, sorting, painting and the row tooltip.
#include "ZListCtrl.h"

#include <algorithm>
#include <vector>

#include "GameData.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "UnTex.h"
#include "ZButton.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZSliderBar.h"
#include "ZTooltip.h"

namespace {

// Text, null or empty giving an empty text, cut to at most Size - 1 units; a cut never
// leaves the first half of a surrogate pair at the end.
void CopyBounded(FString& Out, const TCHAR* Text, INT Size) {
    // A null or empty text gives an empty result at once, so the size check below never reads from
    // a null pointer.
    if (!Text || !*Text) {
        Out.Empty();
        return;
    }
    INT Len = 0;
    while (Len < Size - 1 && Text[Len]) Len++;
    // The loop stops either at the text's end or after Size - 1 units; a unit still there means
    // the text was cut. For example, with Size 4 and a text of five units, Len reaches 3, and if
    // unit 2 is a high surrogate (0xD800 to 0xDBFF), Len drops to 2. The Len > 0 test keeps
    // Text[-1] from being read when Size is 1.
    if (Len == Size - 1 && Text[Len] && Len > 0 && Text[Len - 1] >= 0xD800 && Text[Len - 1] <= 0xDBFF) Len--;
    Out = FString(Text, Len);
}

// The clip of a rectangle of the control (control-relative), kept inside the control.
void ClipInside(ZCGDevice* Device, const ZCRect& Control, INT X, INT Y, INT W, INT H) {
    // Clips to the part of the rectangle that lies inside the control, then adds the control's own
    // position. For example, with a control 100 wide and X = 90, W = 20, the clip spans 90 to 100,
    // which is 10 wide. With X = 120, R - L is negative and the width clamps to 0.
    const INT CW = (INT)Control.Width, CH = (INT)Control.Height;
    const INT L = std::max(X, 0), T = std::max(Y, 0);
    const INT R = std::min(X + W, CW), B = std::min(Y + H, CH);
    Device->SetClip(Control.X + L, Control.Y + T, std::max(R - L, 0), std::max(B - T, 0));
}

// The over texture of a named piece: "<name>_over", without the fallback.
UTexture* OverTexture(const FString& Name) { return ZCObject::LoadTexture(*(Name + TEXT("_over")), 0); }

}  // namespace

// ---- ZCLVData --------------------------------------------------------------------------------

void* ZCLVData::operator new[](size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

// Frees the cell arrays that ZCLVRecord's constructor makes with new[], through the same GMalloc
// that operator new[] used.
void ZCLVData::operator delete[](void* Ptr) { GMalloc->Free(Ptr); }

// The cell text is kept to at most TEXT_SIZE - 1 units, and a surrogate pair is never split.
void ZCLVData::SetText(const TCHAR* Text) { CopyBounded(m_Text, Text, TEXT_SIZE); }

// The number is written in decimal; for example, -42 gives "-42". This path does not go through
// the TEXT_SIZE bound.
void ZCLVData::SetTextInt(INT Value) { m_Text = FString::Printf(TEXT("%d"), Value); }

void ZCLVData::SetTexture(UTexture* Texture, INT Width, INT Height) {
    // A null texture leaves the earlier icon and its size as they were, so this call cannot clear
    // an icon.
    if (!Texture) return;
    m_pIcon = Texture;
    m_nIconWidth = Width;
    m_nIconHeight = Height;
}

// Only the extra texture slots are dropped; the icon set by SetTexture stays.
void ZCLVData::ClearTexture() { m_Textures.Empty(); }

void ZCLVData::AddTexture(UTexture* Texture, INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL) {
    // A slot without texture is a free slot: there is nothing to fill it with.
    if (!Texture || m_Textures.Num() >= MAX_TEXTURES) return;
    // Once MAX_TEXTURES slots are held, further slots are dropped without notice. UL or VL of 0
    // are kept as given, and OnPaint then reads them as the slot's Width or Height.
    ZCLVTextureSlot Slot;
    Slot.Texture = Texture;
    Slot.X = X;
    Slot.Y = Y;
    Slot.Width = Width;
    Slot.Height = Height;
    Slot.U = U;
    Slot.V = V;
    Slot.UL = UL;
    Slot.VL = VL;
    m_Textures.AddItem(Slot);
}

// The reserved string is bounded by RESERVED_SIZE with the same surrogate rule as the text.
void ZCLVData::SetReservedString(const TCHAR* Text) { CopyBounded(m_ReservedString, Text, RESERVED_SIZE); }

// The three values are stored as given; GetRecord copies them back into the script struct.
void ZCLVData::SetReserved(INT R1, INT R2, INT R3) {
    m_Reserved[0] = R1;
    m_Reserved[1] = R2;
    m_Reserved[2] = R3;
}

// ---- ZCLVRecord ------------------------------------------------------------------------------

void* ZCLVRecord::operator new(size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

void ZCLVRecord::operator delete(void* Ptr) { GMalloc->Free(Ptr); }

// A zero or negative count gives no cell array, and since m_nDataCount is then 0, GetData returns
// null for every index.
ZCLVRecord::ZCLVRecord(INT CellCount) {
    m_nDataCount = CellCount > 0 ? CellCount : 0;
    if (m_nDataCount > 0) m_pData = new ZCLVData[m_nDataCount];
}

// Deletes the cells and the tooltip that the record owns, and zeroes the pointers and count.
ZCLVRecord::~ZCLVRecord() {
    delete[] m_pData;
    m_pData = nullptr;
    delete m_pTooltip;
    m_pTooltip = nullptr;
    m_nDataCount = 0;
}

// Out-of-range indexes give null; OnPaint relies on this to leave empty the columns past a
// record's last cell.
ZCLVData* ZCLVRecord::GetData(INT Index) const {
    return (Index >= 0 && Index < m_nDataCount) ? &m_pData[Index] : nullptr;
}

// The record's reserved string uses the same size limit as a cell's.
void ZCLVRecord::SetReservedString(const TCHAR* Text) { CopyBounded(m_ReservedString, Text, ZCLVData::RESERVED_SIZE); }

void ZCLVRecord::SetReserved(INT R1, INT R2, INT R3) {
    m_Reserved[0] = R1;
    m_Reserved[1] = R2;
    m_Reserved[2] = R3;
}

// The tooltip is made on the first call and owned by the record; the destructor deletes it.
TooltipInfo* ZCLVRecord::GetTooltip() {
    if (!m_pTooltip) m_pTooltip = new TooltipInfo();
    return m_pTooltip;
}

// ---- ZCLVColumn ------------------------------------------------------------------------------

void ZCLVColumn::SetTabTex(const TCHAR* Name, INT Piece) {
    // Pieces 0, 1 and 2 are the left, middle and right parts that the header paints when it has no
    // back texture; any other index is ignored.
    if (Piece < 0 || Piece > 2) return;
    CopyBounded(m_TabTex[Piece], Name, NAME_SIZE);
}

void ZCLVColumn::SetTabDownTex(const TCHAR* Name, INT Piece) {
    if (Piece < 0 || Piece > 2) return;
    CopyBounded(m_TabDownTex[Piece], Name, NAME_SIZE);
}

// Sets all six tab names; the back names are not touched.
void ZCLVColumn::SetDefaultTabTex() {
    m_TabTex[0] = TEXT("Q5UI_VD3.ListCtrl.tab1");
    m_TabTex[1] = TEXT("Q5UI_VD3.ListCtrl.tab2");
    m_TabTex[2] = TEXT("Q5UI_VD3.ListCtrl.tab3");
    m_TabDownTex[0] = TEXT("Q5UI_VD3.ListCtrl.tab1_down");
    m_TabDownTex[1] = TEXT("Q5UI_VD3.ListCtrl.tab2_down");
    m_TabDownTex[2] = TEXT("Q5UI_VD3.ListCtrl.tab3_down");
}

// A null or empty name is stored empty, and LoadColumnTextures then loads nothing for it.
void ZCLVColumn::SetBackTex(const TCHAR* Name, const TCHAR* DownName) {
    CopyBounded(m_BackTex, Name, NAME_SIZE);
    CopyBounded(m_BackDownTex, DownName, NAME_SIZE);
}

// ---- ZCHeaderCtrl ----------------------------------------------------------------------------

ZCHeaderCtrl::~ZCHeaderCtrl() { ConditionalDestroy(); }

// A back texture is loaded only when it is named, and its over texture only if the header has none
// yet. A tab piece without a name gets the black default and keeps any earlier over texture. A
// down piece without a name also falls back to the black default.
void ZCHeaderCtrl::LoadColumnTextures(const ZCLVColumn& Column) {
    guard(ZCHeaderCtrl::LoadColumnTextures);
    if (!Column.m_BackTex.IsEmpty()) {
        m_pBackTexture = LoadTexture(*Column.m_BackTex, 1);
        if (!m_pBackOverTexture) m_pBackOverTexture = OverTexture(Column.m_BackTex);
    }
    if (!Column.m_BackDownTex.IsEmpty()) m_pBackDownTexture = LoadTexture(*Column.m_BackDownTex, 1);
    for (INT i = 0; i < 3; i++) {
        if (!Column.m_TabTex[i].IsEmpty()) {
            m_pTabTexture[i] = LoadTexture(*Column.m_TabTex[i], 1);
            m_pTabOverTexture[i] = OverTexture(Column.m_TabTex[i]);
        } else {
            m_pTabTexture[i] = LoadTexture(TEXT("Default.BlackTexture"), 1);
        }
        m_pTabDownTexture[i] = LoadTexture(Column.m_TabDownTex[i].IsEmpty() ? TEXT("Default.BlackTexture")
                                                                            : *Column.m_TabDownTex[i], 1);
    }
    unguard;
}

INT ZCHeaderCtrl::OnDestroy() {
    guard(ZCHeaderCtrl::OnDestroy);
    return ZControl::OnDestroy();
    unguard;
}

// m_nState is 0 for normal, 1 for pressed and 2 for hovered, and it picks the texture set in
// OnPaint. The capture is held while the pointer is over the header, so the move that leaves it
// still arrives here and resets the state to 0.
INT ZCHeaderCtrl::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCHeaderCtrl::OnMouseMove);
    if (IsTopWindowAt(UnpackPointX(LParam), UnpackPointY(LParam))) {
        m_nState = (WParam & MK_LBUTTON) ? 1 : 2;
        SetCapture();
    } else {
        m_nState = 0;
        ReleaseCapture();
    }
    return 1;
    unguard;
}

INT ZCHeaderCtrl::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCHeaderCtrl::OnLButtonDown);
    (void)WParam;
    // Only a press inside the header marks it pressed. The sound plays on every press: index 0
    // when the header is enabled, 2 when it is not.
    if (IsInclude(UnpackPointX(LParam), UnpackPointY(LParam))) m_nState = 1;
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(IsEnableWindow() ? 0 : 2);
    return 1;
    unguard;
}

INT ZCHeaderCtrl::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCHeaderCtrl::OnLButtonUp);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The parent is notified only on a release inside a clickable header that has an alternative
    // ID. InsertColumn sets that ID to the column's index, and the list's WindowProc hands it to
    // SortByColumn.
    if (IsInclude(X, Y) && m_bClickable && m_nAlternativeID != -1) NotifyParent((LPARAM)m_nAlternativeID);
    m_nState = IsTopWindowAt(X, Y) ? 2 : 0;
    return 1;
    unguard;
}

INT ZCHeaderCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCHeaderCtrl::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);

    UTexture* Back = m_pBackTexture;
    UTexture* Pieces[3] = {m_pTabTexture[0], m_pTabTexture[1], m_pTabTexture[2]};
    // Pressed uses the down set, and hovered uses the over set with a fallback to the normal
    // texture for each piece.
    if (m_nState == 1) {
        Back = m_pBackDownTexture;
        for (INT i = 0; i < 3; i++) Pieces[i] = m_pTabDownTexture[i];
    } else if (m_nState == 2) {
        Back = m_pBackOverTexture ? m_pBackOverTexture : m_pBackTexture;
        for (INT i = 0; i < 3; i++) Pieces[i] = m_pTabOverTexture[i] ? m_pTabOverTexture[i] : m_pTabTexture[i];
    }
    // A back texture is tiled over the whole header. Otherwise the three pieces are drawn 8, W -
    // 16 and 8 wide; for W = 100 they cover 0 to 8, 8 to 92 and 92 to 100.
    if (Back) {
        Device->DrawTextureTiled(0, 0, W, H, 0, 0, 67, 15, Back, 255);
    } else {
        Device->DrawTextureTiled(0, 0, 8, H, 0, 0, 8, 19, Pieces[0], 255);
        Device->DrawTextureTiled(8, 0, W - 16, H, 0, 0, 8, 19, Pieces[1], 255);
        Device->DrawTextureTiled(W - 8, 0, 8, H, 0, 0, 8, 19, Pieces[2], 255);
    }
    // A negative title means no text. Otherwise the system string is centred: for W = 80 and a
    // text 30 wide, x = 40 - 15 = 25, and it sits one pixel below the vertical centre.
    if (m_nTitle >= 0) {
        if (const TCHAR* Title = GQ5GameData.GetSystemString(m_nTitle)) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, Title);
            Device->DrawTextW(W / 2 - Size.Width / 2, H / 2 - Size.Height / 2 + 1, 0xFFE6DCBE, Title);
        }
    }
    // Clip and origin are restored so that later painting is not offset or cut.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- ZCListCtrl: construction and messages ---------------------------------------------------

ZCListCtrl::ZCListCtrl(INT bNoScrollBar) { m_bNoScrollBar = bNoScrollBar; }

ZCListCtrl::ZCListCtrl(INT MaxRows, INT ShownRows, INT ColumnCount, INT Unused, INT bNoScrollBar, INT RowHeight) {
    (void)Unused;
    // m_nMaxRows caps how many records AddRecord and InsertLVDataRecord accept.
    m_nMaxRows = MaxRows;
    // At least one shown row: the rows are counted and divided by it. The shown rows and
    // their height come from definitions: held so that every row's place fits (ZWndTypes.h).
    m_nShownRows = appWndClamp(ShownRows, 1, WND_MAX_PARTS);
    m_nColumnCount = ColumnCount;
    m_bNoScrollBar = bNoScrollBar;
    // The row height is passed through appWndPart like the column sizes in InsertColumn.
    m_nRowHeight = appWndPart(RowHeight);
}

ZCListCtrl::~ZCListCtrl() {
    // FreeRecords on an array that OnDestroy has already emptied deletes nothing, so no record is
    // freed twice.
    ConditionalDestroy();
    FreeRecords();
}

INT ZCListCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCListCtrl::WindowProc);
    // The base procedure gets the message first, and a message it handles goes no further. For
    // control notifies, WParam is the sender's control ID and LParam its value.
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        switch ((INT)WParam) {
        case ZLISTCTRL_HEADER_ID: SortByColumn((INT)LParam); return 1;
        case ZLISTCTRL_UPBTN_ID: return OnUpBtnClick() ? 1 : 0;
        case ZLISTCTRL_DOWNBTN_ID: return OnDownBtnClick() ? 1 : 0;
        case ZLISTCTRL_SLIDER_ID: return OnSliderBarMove((INT)LParam) ? 1 : 0;
        default: return 0;
        }
    }
    // (The double click reaches OnLButtonDblClick through the base window procedure.)
    return 0;
    unguard;
}

INT ZCListCtrl::OnCreate() {
    guard(ZCListCtrl::OnCreate);
    ZControl::OnCreate();
    // These textures are loaded once at creation and used by OnPaint for the selection band and
    // the stripes.
    m_pSelectTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectEndTexture = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);
    m_pTooltipTexture[0] = LoadTexture(TEXT("Q5UI.tooltip.mini-tool01"), 1);
    m_pTooltipTexture[1] = LoadTexture(TEXT("Q5UI.Tooltip.Tool02"), 1);
    m_pTooltipTexture[2] = LoadTexture(TEXT("Q5UI.Tooltip.Tool01"), 1);
    m_pTooltipTexture[3] = LoadTexture(TEXT("Q5UI.Tooltip.Tool03"), 1);
    m_pStripeTexture = LoadTexture(TEXT("Q5UI_VD3.Etc.textbackline"), 1);
    return 1;
    unguard;
}

// The headers and scroll parts are child windows, so only the pointers to them are dropped here,
// while the records the list owns are deleted.
INT ZCListCtrl::OnDestroy() {
    guard(ZCListCtrl::OnDestroy);
    FreeRecords();
    m_Columns.Empty();  // the headers go with the window tree
    m_pUpBtn = nullptr;
    m_pDownBtn = nullptr;
    m_pSliderBar = nullptr;
    m_nSelected = m_nHover = -1;
    m_nTopRow = 0;
    m_nRecordCount = 0;
    return ZControl::OnDestroy();
    unguard;
}

void ZCListCtrl::ShowWindow() {
    guard(ZCListCtrl::ShowWindow);
    ZControl::ShowWindow();
    // The slider is refreshed so that its range and position match the records when the control is
    // shown.
    UpdateScrollBar();
    unguard;
}

void ZCListCtrl::FreeRecords() {
    // Every record is owned by the list and deleted before the array is emptied, so no freed
    // pointer stays in it.
    for (INT i = 0; i < m_Records.Num(); i++) delete m_Records(i);
    m_Records.Empty();
}

void ZCListCtrl::Clear() {
    guard(ZCListCtrl::Clear);
    // After this, the next InsertColumn again starts at x = 0 with alternative ID 0.
    DeleteAllItem();
    // The column list is emptied; the header windows stay the control's children (the
    // window tree frees them with it).
    m_Columns.Empty();
    unguard;
}

// ---- ZCListCtrl: columns and records ---------------------------------------------------------

void ZCListCtrl::SetColumnCnt(INT Count) {
    // The column count changes only before the first column is inserted.
    if (m_Columns.Num() == 0) m_nColumnCount = Count;
}

INT ZCListCtrl::InsertColumn(const ZCLVColumn& Column) {
    guard(ZCListCtrl::InsertColumn);
    // Each header shares the ID ZLISTCTRL_HEADER_ID, and its alternative ID is its index, which
    // WindowProc passes on to SortByColumn.
    ZCHeaderCtrl* Header = new ZCHeaderCtrl();
    Header->m_nTitle = Column.m_nTitle;
    Header->m_bClickable = Column.m_bClickable;
    Header->m_bNumeric = Column.m_bNumeric;
    Header->m_nColumnWidth = appWndPart(Column.m_nWidth);
    Header->m_nHeaderHeight = appWndPart(Column.m_nHeight);
    Header->LoadColumnTextures(Column);
    Header->SetControlID(ZLISTCTRL_HEADER_ID);
    Header->SetAlternativeID(m_Columns.Num());

    INT X = 0;
    // X is the sum of the earlier widths; with widths 60 and 40, the third column starts at 100.
    for (INT i = 0; i < m_Columns.Num(); i++) X = appWndAdd(X, m_Columns(i)->m_nColumnWidth);
    Header->SetPosition(X, 0, Header->m_nColumnWidth, Header->m_nHeaderHeight);
    // If adopting fails, 0 is returned and the column is not added.
    if (!(Header = AdoptChild(Header, ZWS_SHOW))) return 0;
    m_Columns.AddItem(Header);
    // The scroll parts are made with the first column, so they can be placed under its header.
    if (!m_pSliderBar) InitScrollBar();
    UpdateScrollBar();
    // The list's header height comes from the last column inserted, and GetRecordAt, OnPaint and
    // OnPostPaint put the first row below it.
    m_nHeaderHeight = Header->m_nHeaderHeight;
    return 1;
    unguard;
}

void ZCListCtrl::InitScrollBar() {
    guard(ZCListCtrl::InitScrollBar);
    // Bit 0 of m_bNoScrollBar stops any scroll part from being made.
    if (m_bNoScrollBar & 1) return;
    const ZCRect Client = GetClientRect();
    const INT W = (INT)Client.Width, H = (INT)Client.Height;
    // HH is the first header's height, so the scroll parts start below the headers.
    const INT HH = m_Columns.Num() > 0 && m_Columns(0) ? (INT)m_Columns(0)->GetClientRect().Height : 0;

    if (!m_pUpBtn) {
        ZCPushButton* Up = new ZCPushButton(TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpOnBtn"));
        Up->SetControlID(ZLISTCTRL_UPBTN_ID);
        // Up sits under the header, down at the bottom, and the slider fills the space between.
        // For H = 200 and HH = 20, up covers 20 to 35, the slider 35 to 185 (150 high), and down
        // 185 to 200.
        Up->SetPosition(W - 15, HH, 15, 15);
        m_pUpBtn = AdoptChild(Up, ZWS_SHOW);
    }
    if (!m_pDownBtn) {
        ZCPushButton* Down =
            new ZCPushButton(TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownOnBtn"));
        Down->SetControlID(ZLISTCTRL_DOWNBTN_ID);
        Down->SetPosition(W - 15, H - 15, 15, 15);
        m_pDownBtn = AdoptChild(Down, ZWS_SHOW);
    }
    if (!m_pSliderBar) {
        ZCSliderBar* Slider = new ZCSliderBar(TEXT("Q5UI_VD3.ScrollBar.SliderBarTop"), TEXT("Q5UI_VD3.ScrollBar.SliderBarCenter"),
                                              TEXT("Q5UI_VD3.ScrollBar.SliderBarBottom"));
        Slider->SetControlID(ZLISTCTRL_SLIDER_ID);
        Slider->SetPosition(W - 15, HH + 15, 15, H - 30 - HH);
        m_pSliderBar = AdoptChild(Slider, ZWS_SHOW);
    }
    // The repeat time is set only when both buttons exist.
    SetButtonRepeatTime(200);
    // The range of the records already there (none while the columns are being made, which
    // hides the slider).
    if (m_pSliderBar) {
        m_pSliderBar->SetRange(m_Records.Num(), m_nShownRows);
        m_pSliderBar->SetPos(m_nTopRow);
    }
    unguard;
}

void ZCListCtrl::SetButtonRepeatTime(INT Milliseconds) {
    if (!m_pUpBtn || !m_pDownBtn) return;
    m_pUpBtn->m_RepeatTime = Milliseconds;
    m_pDownBtn->m_RepeatTime = Milliseconds;
}

void ZCListCtrl::UpdateScrollBar() {
    guard(ZCListCtrl::UpdateScrollBar);
    // The count is cached here. GetRecordAt, MoveTopRow and OnPaint read the cached value, so
    // every change to m_Records must be followed by this call or by a reset such as
    // DeleteAllItem's.
    m_nRecordCount = m_Records.Num();
    if (m_pSliderBar) {
        m_pSliderBar->SetRange(m_nRecordCount, m_nShownRows);
        m_pSliderBar->SetPos(m_nTopRow);
    }
    unguard;
}

INT ZCListCtrl::AddRecord(ZCLVRecord* Record) {
    guard(ZCListCtrl::AddRecord);
    // On a full list this returns 0 and the caller keeps the record. A null record adds nothing
    // yet still returns 1.
    if (m_Records.Num() >= m_nMaxRows) return 0;
    if (Record) m_Records.AddItem(Record);
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCListCtrl::InsertLVDataRecord(FLVDataRecord& Data) {
    guard(ZCListCtrl::InsertLVDataRecord);
    if (m_Records.Num() >= m_nMaxRows) return 0;
    // The record gets one cell per script cell, so GetData(i) is non-null for each i in the loop.
    ZCLVRecord* Record = new ZCLVRecord(Data.LVDataList.Num());
    Record->SetReservedString(*Data.ReservedString);
    Record->SetReserved(Data.Reserved1, Data.Reserved2, Data.Reserved3);
    for (INT i = 0; i < Data.LVDataList.Num(); i++) {
        const FLVData& In = Data.LVDataList(i);
        ZCLVData* Cell = Record->GetData(i);
        Cell->SetText(*In.Text);
        Cell->SetReservedString(*In.ReservedString);
        Cell->SetReserved(In.Reserved1, In.Reserved2, In.Reserved3);
        // The script's alpha is not used: list text is always opaque.
        if (In.UsesColor()) Cell->SetTextColor(0xFF000000 | (In.Color.DWColor() & 0x00FFFFFF));
        if (!In.TextureName.IsEmpty()) {
            // A cell with a texture name shows the icon and hides its text.
            Cell->SetTexture(LoadTexture(*In.TextureName, 1), In.IconWidth, In.IconHeight);
            Cell->SetShowText(0);
        }
    }
    // The tooltip is built only with the post-paint style, which is the style under which
    // OnPostPaint draws it.
    if (m_dwStyle & ZWS_POSTPAINT) Record->GetTooltip()->SetLVDataTooltipInfo(Record, m_nTooltipStyle);
    // A record that AddRecord refuses is deleted here, since the list did not take it.
    if (!AddRecord(Record)) {
        delete Record;
        return 0;
    }
    // Only on success are the script's cell list and reserved string emptied; the reserved numbers
    // stay.
    Data.LVDataList.Empty();
    Data.ReservedString.Empty();
    return 1;
    unguard;
}

void ZCListCtrl::DeleteRecord(INT Index) {
    guard(ZCListCtrl::DeleteRecord);
    // Invalid indexes are ignored.
    if (!m_Records.IsValidIndex(Index)) return;
    delete m_Records(Index);
    m_Records.Remove(Index);
    // Selection, hover and top row are indexes and stay as they are.
    UpdateScrollBar();
    unguard;
}

void ZCListCtrl::DeleteAllItem() {
    guard(ZCListCtrl::DeleteAllItem);
    FreeRecords();
    // The slider is cleared rather than given a new range; selection, hover, top row and cached
    // count all go back to their empty values.
    if (m_pSliderBar) m_pSliderBar->Clear();
    m_nSelected = m_nHover = -1;
    m_nTopRow = 0;
    m_nRecordCount = 0;
    unguard;
}

void ZCListCtrl::GetRecord(INT Index, FLVDataRecord& Out) {
    guard(ZCListCtrl::GetRecord);
    // An invalid index leaves Out untouched.
    if (!m_Records.IsValidIndex(Index) || !m_Records(Index)) return;
    const ZCLVRecord* Record = m_Records(Index);
    Out.ReservedString = Record->GetReservedString();
    Out.Reserved1 = Record->GetReserved(0);
    Out.Reserved2 = Record->GetReserved(1);
    Out.Reserved3 = Record->GetReserved(2);
    for (INT i = 0; i < Record->GetDataCount(); i++) {
        const ZCLVData* Cell = Record->GetData(i);
        // Cells are appended after any already in Out's list, because the list is not emptied
        // first.
        FLVData& C = Out.LVDataList(Out.LVDataList.Add());
        C.Text = Cell->GetText();
        C.ReservedString = Cell->GetReservedString();
        C.Reserved1 = Cell->GetReserved(0);
        C.Reserved2 = Cell->GetReserved(1);
        C.Reserved3 = Cell->GetReserved(2);
        // Colour, icon and its size stay with the list: the scripts read rows back for their
        // texts and values, and a read row carries no look of its own.
    }
    unguard;
}

// With nothing selected (-1), GetRecord leaves Out as it was.
void ZCListCtrl::GetSelectedRecord(FLVDataRecord& Out) { GetRecord(m_nSelected, Out); }

ZCLVRecord* ZCListCtrl::GetSelectedItem() { return m_Records.IsValidIndex(m_nSelected) ? m_Records(m_nSelected) : nullptr; }

void ZCListCtrl::SetSelectedIndex(INT Index, BYTE bScroll) {
    guard(ZCListCtrl::SetSelectedIndex);
    if (!m_Records.IsValidIndex(Index)) return;
    m_nSelected = Index;
    // A record past the first page becomes the last visible row; the slider stays.
    if (bScroll && Index > m_nShownRows - 1) m_nTopRow = Index - (m_nShownRows - 1);
    unguard;
}

// X moves the first column's content right; Y moves each row's text down in OnPaint and the
// tooltip in OnPostPaint.
void ZCListCtrl::SetTextMargin(INT X, INT Y) {
    m_nTextMarginX = X;
    m_nTextMarginY = Y;
}

// ---- ZCListCtrl: mouse and scrolling ---------------------------------------------------------

INT ZCListCtrl::GetRecordAt(INT X, INT Y) {
    guard(ZCListCtrl::GetRecordAt);
    // Window coordinates are made control-relative, and the header area gives no row.
    const INT RX = X - m_Rect.X, RY = Y - m_Rect.Y;
    if (RX < 0 || RX > (INT)m_Rect.Width || RY < m_nHeaderHeight || RY > (INT)m_Rect.Height) return -1;
    for (INT k = 0; k < m_nShownRows; k++) {
        const INT Index = m_nTopRow + k;
        if (Index >= m_nRecordCount || Index >= m_Records.Num()) break;
        const INT Top = m_nHeaderHeight + k * m_nRowHeight;
        // With HH = 20, RH = 15, top row 3 and RY = 52, row k = 2 (which starts at 50) matches and
        // gives index 5.
        if (Top <= RY && RY < Top + m_nRowHeight) return Index;
    }
    return -1;
    unguard;
}

INT ZCListCtrl::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCListCtrl::OnMouseMove);
    (void)WParam;
    // The last pointer position is kept so that OnMouseWheel can find the hover row again.
    m_nLastMouseX = UnpackPointX(LParam);
    m_nLastMouseY = UnpackPointY(LParam);
    m_nHover = GetRecordAt(m_nLastMouseX, m_nLastMouseY);
    return 1;
    unguard;
}

INT ZCListCtrl::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCListCtrl::OnLButtonDown);
    (void)WParam;
    // A click outside any row sets the selection to -1; the script hears only about clicks on a
    // record.
    m_nSelected = m_nHover = GetRecordAt(UnpackPointX(LParam), UnpackPointY(LParam));
    if (m_Records.IsValidIndex(m_nSelected))
        if (UUIScript* Script = GetUIScript()) Script->eventOnClickListCtrlRecord(GetWindowName());
    return 1;
    unguard;
}

INT ZCListCtrl::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCListCtrl::OnLButtonDblClick);
    (void)WParam;
    m_nSelected = m_nHover = GetRecordAt(UnpackPointX(LParam), UnpackPointY(LParam));
    if (m_Records.IsValidIndex(m_nSelected)) {
        // The parent receives the record's index before the script event runs.
        NotifyParent((LPARAM)m_nSelected);
        if (UUIScript* Script = GetUIScript()) Script->eventOnDBClickListCtrlRecord(GetWindowName());
    }
    return 1;
    unguard;
}

void ZCListCtrl::MoveTopRow(INT Delta) {
    // With 25 records and 10 shown, Last is 15, so the top row stays within 0 to 15; a list that
    // fits on one page keeps it at 0.
    const INT Last = std::max(m_nRecordCount - m_nShownRows, 0);
    m_nTopRow = std::clamp(m_nTopRow + Delta, 0, Last);
    if (m_pSliderBar) m_pSliderBar->SetPos(m_nTopRow);
}

INT ZCListCtrl::OnUpBtnClick() {
    guard(ZCListCtrl::OnUpBtnClick);
    // The buttons do nothing while every record fits on the page.
    if (m_nRecordCount > m_nShownRows) MoveTopRow(-1);
    return 1;
    unguard;
}

INT ZCListCtrl::OnDownBtnClick() {
    guard(ZCListCtrl::OnDownBtnClick);
    if (m_nRecordCount > m_nShownRows) MoveTopRow(1);
    return 1;
    unguard;
}

INT ZCListCtrl::OnSliderBarMove(INT Position) {
    // The slider's position is taken as the top row as it comes.
    m_nTopRow = Position;
    return 1;
}

INT ZCListCtrl::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    guard(ZCListCtrl::OnMouseWheel);
    (void)LParam;
    // The high word of WParam is the signed wheel delta, in units of 120 per notch. 240 gives 2
    // and moves the top row up 2; -120 moves it down 1; a delta below 120 gives 0.
    const INT Notches = (INT)(SWORD)((INT)(SWORD)((WParam >> 16) & 0xFFFF) / 120);
    MoveTopRow(-Notches);
    // The rows have moved under a still pointer, so the hover row is found again.
    m_nHover = GetRecordAt(m_nLastMouseX, m_nLastMouseY);
    return 1;
    unguard;
}

// ---- ZCListCtrl: sorting ---------------------------------------------------------------------

void ZCListCtrl::SortByColumn(INT Column) {
    guard(ZCListCtrl::SortByColumn);
    ZCHeaderCtrl* Header = GetColumn(Column);
    if (!Header) return;
    // The selected record's pointer is kept so that its new index can be found after the sort.
    ZCLVRecord* Selected = m_Records.IsValidIndex(m_nSelected) ? m_Records(m_nSelected) : nullptr;
    const INT bNumeric = Header->m_bNumeric;
    // Direction 1 sorts ascending and is then set to 0, so the next click sorts descending. Any
    // other value sorts descending and sets it to 1.
    const INT bAscending = Header->m_nSortDirection == 1;
    // A stable sort: records with equal keys keep their order in both directions. Each key
    // is read once (the number parsed, the text found) and sorted beside its record.
    struct FKey {
        INT Number;
        const TCHAR* Text;
        ZCLVRecord* Record;
    };
    std::vector<FKey> Keys;
    Keys.reserve(m_Records.Num());
    for (INT i = 0; i < m_Records.Num(); i++) {
        ZCLVRecord* R = m_Records(i);
        // A null record, or one without this column's cell, sorts as empty text.
        const ZCLVData* Cell = R ? R->GetData(Column) : nullptr;
        const TCHAR* Text = Cell ? Cell->GetText() : TEXT("");
        Keys.push_back({bNumeric ? appAtoi(Text) : 0, Text, R});
    }
    std::stable_sort(Keys.begin(), Keys.end(), [&](const FKey& A, const FKey& B) {
        // Text keys compare without regard to case.
        const INT Order = bNumeric ? (A.Number < B.Number ? -1 : (A.Number > B.Number ? 1 : 0)) : appStricmp(A.Text, B.Text);
        // Descending reverses the order but stays strict, so ties keep their earlier order.
        return bAscending ? Order < 0 : Order > 0;
    });
    for (INT i = 0; i < m_Records.Num(); i++) m_Records(i) = Keys[i].Record;
    Header->m_nSortDirection = bAscending ? 0 : 1;
    // The selection follows its record; hover and top row stay as indexes.
    if (Selected)
        for (INT i = 0; i < m_Records.Num(); i++)
            if (m_Records(i) == Selected) {
                m_nSelected = i;
                break;
            }
    unguard;
}

// ---- ZCListCtrl: painting --------------------------------------------------------------------

INT ZCListCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCListCtrl::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    const INT RH = m_nRowHeight, HH = m_nHeaderHeight;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    if (m_pBackTexture) Device->DrawTextureRect(0, 0, W, H, m_pBackTexture, 0, 255);

    // Stripes on every second row of the visible area, with or without records in them.
    for (INT i = 1; i <= m_nShownRows; i += 2)
        Device->DrawTexture(0, i * RH + HH - 1, W, RH, 0, 0, 8, 15, m_pStripeTexture, 255);

    for (INT k = 0; k < m_nShownRows; k++) {
        const INT Index = m_nTopRow + k;
        // Painting stops at the first index past the records.
        if (Index < 0 || Index >= m_nRecordCount || Index >= m_Records.Num()) break;
        const ZCLVRecord* Record = m_Records(Index);
        if (!Record) continue;

        if (Index == m_nSelected) {
            // The band is clipped below the header. Its body is tiled from x = 1 and is W - 49
            // wide, and the end piece is 32 wide at W - 48; for W = 200 they cover 1 to 152 and
            // 152 to 184.
            ClipInside(Device, m_Rect, 0, HH, W, H - HH);
            Device->DrawTextureTiled(1, k * RH + HH - 1, W - 49, RH, 0, 0, 16, 13, m_pSelectTexture, 255);
            Device->DrawTextureTiled(W - 48, k * RH + HH - 1, 32, RH, 0, 0, 32, 13, m_pSelectEndTexture, 255);
            Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
        }

        // X adds up the column widths from the text margin, so each cell starts at its header's
        // offset.
        INT X = m_nTextMarginX;
        const INT CellY = k * RH + m_nTextMarginY + HH;
        for (INT c = 0; c < m_Columns.Num(); c++) {
            const INT CW = m_Columns(c) ? m_Columns(c)->m_nColumnWidth : 0;
            // A record with fewer cells than columns leaves the other columns empty.
            if (const ZCLVData* Cell = Record->GetData(c)) {
                // Each cell is clipped to its column and to a band 15 high, starting one pixel
                // above the text line.
                ClipInside(Device, m_Rect, X, CellY - 1, CW, 15);
                INT SlotWidth = 0;
                // Slots are drawn relative to the cell, and their widths add up to push the text
                // right.
                for (INT s = 0; s < Cell->GetTextureCount(); s++) {
                    const ZCLVTextureSlot& Slot = Cell->GetTextureSlot(s);
                    Device->DrawTexture(Slot.X + X, CellY + Slot.Y, Slot.Width, Slot.Height, Slot.U, Slot.V,
                                        Slot.UL ? Slot.UL : Slot.Width, Slot.VL ? Slot.VL : Slot.Height, Slot.Texture, 255);
                    SlotWidth += Slot.Width;
                }
                if (UTexture* Icon = Cell->GetIcon()) {
                    const INT IW = Cell->GetIconWidth(), IH = Cell->GetIconHeight();
                    // The icon is centred in the column and in the row; for CW = 60 and IW = 20,
                    // it starts at X + 20.
                    Device->DrawTexture(X + CW / 2 - IW / 2, k * RH + HH + RH / 2 - IH / 2, IW, IH, 0, 0, IW, IH, Icon, 255);
                }
                if (Cell->IsShowText()) {
                    // A text wider than its column ends in "..." at the column's edge rather
                    // than being cut off mid-letter.
                    const INT TextX = X + Cell->GetIconWidth() + SlotWidth + 10;
                    Device->DrawTextW(TextX, CellY, Cell->GetTextColor(),
                                      *ZCGDevice::FitTextToWidth(Cell->GetText(), X + CW - TextX));
                }
                // The clip goes back to the whole control before the next column.
                Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
            }
            X += CW;
        }
    }

    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCListCtrl::OnPostPaint(ZCGDevice* Device) {
    guard(ZCListCtrl::OnPostPaint);
    // Nothing is drawn without a tooltip drawer set on the list.
    if (!Device || !m_pTooltip) return 1;
    // A hover index left past the records (deletes do not move it) has no record to read.
    if (m_nHover != m_nSelected || !m_Records.IsValidIndex(m_nHover)) return 1;
    // Row is the hovered row's place on the page; with top row 3 and hover 5, it is 2.
    const INT Row = (m_nHover - m_nTopRow) % m_nShownRows;
    ZCLVRecord* Record = m_Records(m_nHover);
    TooltipInfo* Info = Record ? Record->FindTooltip() : nullptr;
    if (!Info) return 1;
    // The tooltip is placed at the hovered row's text line, below the header.
    const INT DY = m_nRowHeight * Row + m_nTextMarginY + m_nHeaderHeight;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The list's tooltip style picks the simple or full drawing, matching the style the tooltip
    // was built with in InsertLVDataRecord.
    if (m_nTooltipStyle == TOOLTIP_SIMPLE)
        m_pTooltip->DrawSimpleTooltip(Device, *Info, 0, DY, m_Rect);
    else
        m_pTooltip->DrawTooltip(Device, *Info, 0, DY, m_Rect);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
