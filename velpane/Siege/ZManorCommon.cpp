// The manor windows' shared pieces (ZManorCommon.h).
#include "ZManorCommon.h"

#include "GameData.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

namespace ManorUI {

namespace {
constexpr INT TitleBarH = 20;
constexpr INT ColumnH = 19;
// Index 0 is the default button size, index 1 the smaller preset.
constexpr INT ButtonW[2] = {76, 66}, ButtonH[2] = {23, 21};
}  // namespace

ZConsoleWnd* Console() { return GConsoleWnd; }

ZCConsole* Root() { return GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr; }

// A missing string becomes "", so callers can draw or append it without a null check.
const TCHAR* String(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

const TCHAR* ItemName(INT ItemID) {
    const TCHAR* Name = GQ5GameData.GetItemName(ItemID);
    return Name ? Name : TEXT("");
}

// Example: Ask 3, State 5, Time 1 gives "manor_menu_select?ask=3&state=5&time=1". The text is
// bounded by MANOR_LINK_TEXT_UNITS.
FString LinkText(INT Ask, INT State, INT Time) {
    TCHAR Text[MANOR_LINK_TEXT_UNITS];
    appSnprintf(Text, MANOR_LINK_TEXT_UNITS, TEXT("manor_menu_select?ask=%d&state=%d&time=%d"), Ask, State, Time);
    return FString(Text);
}

// Without a console nothing is sent. The link text is the only value on the stack.
void SendLink(INT Ask, INT State, INT Time) {
    ZConsoleWnd* C = Console();
    if (!C) return;
    Q5ParamStack Stack(MANOR_LINK_STACK_CELLS);
    Stack.PushBack(LinkText(Ask, State, Time));
    C->RequestBypassToServer(&Stack);
}

// Out is zeroed first, so a failed read yields 0. bGood is sticky: once a value is missing or not
// an int, every later read fails too.
UBOOL FReader::Int(INT& Out) {
    Out = 0;
    if (!bGood || !S || S->GetKind(S->GetReadIndex()) != PK_Int) return bGood = 0;
    Out = S->Top();
    return 1;
}

// Only the low byte counts, as signed: 200 gives -56 and 255 gives -1.
UBOOL FReader::Byte(INT& Out) {
    if (!Int(Out)) return 0;
    Out = (INT)(SBYTE)(Out & 0xFF);
    return 1;
}

// Example: count 2 with two item ids gives "NameA, NameB". A count of 0 or below reads no ids and
// succeeds with "". A failed id read returns 0 with the names read so far.
UBOOL FReader::Rewards(FString& Out) {
    Out = FString();
    INT Count = 0;
    if (!Byte(Count)) return 0;
    for (INT i = 0; i < Count; i++) {
        INT ItemID = 0;
        if (!Int(ItemID)) return 0;
        if (i > 0) Out += TEXT(", ");
        Out += ItemName(ItemID);
    }
    return 1;
}

ZCLVRecord* NewRow(INT Cells) { return new ZCLVRecord(Cells); }

void SetCell(ZCLVRecord* Row, INT Cell, const TCHAR* Text) {
    if (ZCLVData* Data = Row ? Row->GetData(Cell) : nullptr) Data->SetText(Text);
}

void SetCellInt(ZCLVRecord* Row, INT Cell, INT Value) {
    TCHAR Text[16];
    appSnprintf(Text, 16, TEXT("%d"), Value);
    SetCell(Row, Cell, Text);
}

const TCHAR* CellText(const ZCLVRecord* Row, INT Cell) {
    const ZCLVData* Data = Row ? Row->GetData(Cell) : nullptr;
    return Data ? Data->GetText() : TEXT("");
}

INT CellInt(const ZCLVRecord* Row, INT Cell) { return appAtoi(CellText(Row, Cell)); }

// The tooltip is attached before the row is offered. A refused row, or one with no list, is
// deleted here, so the caller must not touch Row after a 0.
UBOOL AddRow(ZCListCtrl* List, ZCLVRecord* Row, INT TooltipKind) {
    if (!Row) return 0;
    if (TooltipInfo* Tip = Row->GetTooltip()) Tip->SetLVDataTooltipInfo(Row, TooltipKind);
    if (List && List->AddRecord(Row)) return 1;
    delete Row;
    return 0;
}

void ReadRows(FReader& R, INT Count, ZCListCtrl* List, const FManorValue* Values, INT ValueCount, INT Cells,
              INT TooltipKind) {
    if (!Values || ValueCount <= 0 || ValueCount > MANOR_RECORD_MAX_VALUES) return;
    for (INT i = 0; i < Count; i++) {
        // Every value of the record is read before any row exists, so a stack cut short mid-record
        // adds no partial row.
        INT Numbers[MANOR_RECORD_MAX_VALUES] = {};
        FString Texts[MANOR_RECORD_MAX_VALUES];
        for (INT v = 0; v < ValueCount; v++) {
            switch (Values[v].Kind) {
            case MANOR_VALUE_Byte: R.Byte(Numbers[v]); break;
            case MANOR_VALUE_Rewards: R.Rewards(Texts[v]); break;
            default: R.Int(Numbers[v]); break;
            }
        }
        // A failed read fails every later one: the record is whole only when all held.
        if (!R.IsGood()) return;
        ZCLVRecord* Row = NewRow(Cells);
        // Reserved slots never set stay -1. SetReserved is called only when at least one value
        // named a slot 0..2. A number with Cell -1 is still kept as its reserved value.
        INT Reserved[3] = {-1, -1, -1};
        UBOOL bReserved = 0;
        for (INT v = 0; v < ValueCount; v++) {
            const FManorValue& Value = Values[v];
            if (Value.Kind == MANOR_VALUE_Rewards)
                SetCell(Row, Value.Cell, *Texts[v]);
            else if (Value.Kind == MANOR_VALUE_Item)
                SetCell(Row, Value.Cell, ItemName(Numbers[v]));
            else if (Value.Cell >= 0)
                SetCellInt(Row, Value.Cell, Numbers[v]);
            if (Value.Kind != MANOR_VALUE_Rewards && Value.Reserved >= 0 && Value.Reserved < 3) {
                Reserved[Value.Reserved] = Numbers[v];
                bReserved = 1;
            }
        }
        if (bReserved) Row->SetReserved(Reserved[0], Reserved[1], Reserved[2]);
        AddRow(List, Row, TooltipKind);
    }
}

void DrawBack(ZCGDevice* Device, const ZCWnd* Wnd, UTexture* Back, INT Top) {
    if (!Device || !Wnd) return;
    const ZCRect Rect = Wnd->GetWindowRect();
    // The height is reduced by Top, so the texture ends at the window's bottom edge.
    const INT W = (INT)Rect.Width, H = (INT)Rect.Height - Top;
    Device->SetClip(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    Device->SetOrigin(Rect.X, Rect.Y);
    if (Back) Device->DrawTexture(0, Top, W, H, 0, 0, W, H, Back, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
}

ZCListCtrl* MakeList(ZCWnd* Owner, INT ID, INT X, INT Y, INT W, INT H, INT ShownRows, INT Columns) {
    // MANOR_LIST_MAX_ROWS caps the list; AddRow refuses rows past it.
    ZCListCtrl* List = new ZCListCtrl(MANOR_LIST_MAX_ROWS, ShownRows, Columns, 16, 0, 18);
    List->SetControlID(ID);
    List->SetPosition(X, Y, W, H, 0, 0, 3);
    ZCListCtrl* Made = Owner->AdoptChild(List, ZWS_SHOW | ZWS_POSTPAINT);
    if (Made) Made->SetTextMargin(0, 3);
    return Made;
}

void AddColumns(ZCListCtrl* List, const FManorColumn* Columns, INT Count) {
    if (!List) return;
    // The column count is set before the columns are inserted. A TabStyle other than 1 keeps the
    // list's default header textures.
    List->SetColumnCnt(Count);
    for (INT i = 0; i < Count; i++) {
        ZCLVColumn Column;
        Column.m_nWidth = Columns[i].Width;
        Column.m_nHeight = ColumnH;
        Column.SetSystemStringIndex(Columns[i].Title);
        if (Columns[i].TabStyle == 1) {
            // The pressed look: the header drawn with its pressed pieces.
            Column.SetTabTex(TEXT("Q5UI_VD3.ListCtrl.tab1_down"), 0);
            Column.SetTabTex(TEXT("Q5UI_VD3.ListCtrl.tab2_down"), 1);
            Column.SetTabTex(TEXT("Q5UI_VD3.ListCtrl.tab3_down"), 2);
        }
        List->InsertColumn(Column);
    }
}

ZCButton* MakeButton(ZCWnd* Owner, INT ID, INT X, INT Y, INT Caption, INT Preset) {
    // Any preset but 1 falls back to 0, so the size index stays within ButtonW and ButtonH.
    const INT P = Preset == 1 ? 1 : 0;
    ZCButton* Button = new ZCButton(P, 0);
    Button->SetControlID(ID);
    Button->SetPosition(X, Y, ButtonW[P], ButtonH[P], 0, 0, 3);
    ZCButton* Made = Owner->AdoptChild(Button, ZWS_SHOW);
    if (Made) Made->SetButtonName(Caption);
    return Made;
}

ZCFrameCtrl* MakeTitleBar(ZCWnd* Owner, INT ID) {
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(ID);
    // The width is read once from the owner's rect at the time of the call.
    Frame->SetPosition(0, 0, (INT)Owner->GetWindowRect().Width, TitleBarH, 0, 0, 3);
    return Owner->AdoptChild(Frame, ZWS_SHOW);
}

ZCComboBox* MakeCombo(ZCWnd* Owner, INT ID, INT X, INT Y, INT W, INT H, DWORD Style) {
    ZCComboBox* Combo = new ZCComboBox();
    Combo->SetControlID(ID);
    Combo->SetPosition(X, Y, W, H, 0, 0, 3);
    return Owner->AdoptChild(Combo, Style);
}

// The combo is emptied even without a console, and then holds nothing. The first element whose
// reserved id equals ManorID is selected, or none (-1).
void FillManorCombo(ZCComboBox* Combo, INT ManorID) {
    if (!Combo) return;
    Combo->DeleteAllElements();
    if (ZConsoleWnd* C = Console())
        for (const ZConsoleWnd::FManorEntry& Manor : C->GetManorList())
            Combo->AddString(ZConsoleWnd::GetManorName(Manor.ManorID), Manor.ManorID);
    INT Selected = -1;
    for (INT i = 0; i < Combo->GetElementCount(); i++)
        if (Combo->GetReserved(i) == ManorID) {
            Selected = i;
            break;
        }
    Combo->SetSelectedNum(Selected);
}

INT SelectedReserved(const ZCComboBox* Combo) { return Combo ? Combo->GetReserved(Combo->GetSelectedNum()) : -1; }

FString GroupedNumber(SQWORD Value) {
    // The magnitude as unsigned, so the most negative value has one too.
    QWORD Magnitude = Value < 0 ? (QWORD)0 - (QWORD)Value : (QWORD)Value;
    TCHAR Digits[32];
    INT Len = 0;
    do {
        // A comma is written only before a further digit, so 123 gets none.
        if (Len && Len % 4 == 3) Digits[Len++] = ',';
        Digits[Len++] = (TCHAR)('0' + (INT)(Magnitude % 10));
        Magnitude /= 10;
    } while (Magnitude);
    if (Value < 0) Digits[Len++] = '-';
    FString Out;
    for (INT i = Len - 1; i >= 0; i--) {
        const TCHAR One[2] = {Digits[i], 0};
        Out += One;
    }
    return Out;
}

// Example: 4 head cells and 100 rows of 12 cells need 1204 cells, which is used as is. 10 rows
// need 124, which is raised to 1024. Negative Rows counts as 0.
INT RequestCells(INT HeadCells, INT Rows, INT CellsPerRow) {
    const INT Needed = HeadCells + (Rows > 0 ? Rows : 0) * CellsPerRow;
    return Needed > MANOR_STACK_MIN_CELLS ? Needed : MANOR_STACK_MIN_CELLS;
}

}  // namespace ManorUI
