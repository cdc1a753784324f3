// What every manor window shares: the manor link request (one "manor_menu_select" text
// command to the server), the reading of the manor events' records, the list rows with their
// cells as text, the controls each window builds, and the manor chooser filled from the
// console's manor list.
//
// Every number of a row is kept in its cell as decimal text and read back from it; the
// hidden cells after the visible columns hold what only the tooltip and the buttons read.
#pragma once

#include "UnParamStack.h"
#include "ZListCtrl.h"

class ZCButton;
class ZCComboBox;
class ZCConsole;
class ZCFrameCtrl;
class ZCGDevice;
class ZCWnd;
class ZConsoleWnd;
class UTexture;

// The asks of the manor link request.
enum {
    MANOR_ASK_BUYSEED = 1,
    MANOR_ASK_SELLCROP = 2,
    MANOR_ASK_SEEDINFO = 3,
    MANOR_ASK_CROPINFO = 4,
    MANOR_ASK_DEFAULTINFO = 5,
    MANOR_ASK_SALEDETAIL = 9,
};

// The row tooltips of the manor lists (the tooltip reads the detail value and the two reward
// lists from the kind's cells).
enum {
    MANOR_TIP_SEEDINFO = 0x20000,
    MANOR_TIP_CROPINFO = 0x40000,
    MANOR_TIP_SEEDSETTING = 0x80000,
    MANOR_TIP_CROPSETTING = 0x100000,
    MANOR_TIP_DEFAULTINFO = 0x200000,
    MANOR_TIP_CROPSALE = 0x400000,
};

enum {
    MANOR_LIST_MAX_ROWS = 1000,
    MANOR_LINK_STACK_CELLS = 10,
    MANOR_LINK_TEXT_UNITS = 96,
    MANOR_STACK_MIN_CELLS = 1024,
};

constexpr DWORD ManorTextColor = 0xFFDCDCDC;
constexpr DWORD ManorValueColor = 0xFFB09B79;

// A list column: title (system string), width and header look (0 plain, 1 the pressed look).
struct FManorColumn {
    INT Title;
    INT Width;
    INT TabStyle;
};

// One value of an event's record: how it is read, the cell it is shown in and the row's
// reserved value it is also kept as (-1: none).
enum EManorValue : BYTE {
    MANOR_VALUE_Item,     // an item id, shown as the item's name
    MANOR_VALUE_Int,      // a number
    MANOR_VALUE_Byte,     // a number taken as a signed 8-bit one
    MANOR_VALUE_Rewards,  // a reward list, shown as its names (it has no reserved value)
};
struct FManorValue {
    EManorValue Kind;
    SBYTE Cell;
    SBYTE Reserved;
};
enum { MANOR_RECORD_MAX_VALUES = 16 };

namespace ManorUI {

ZConsoleWnd* Console();
ZCConsole* Root();
// The system string, "" when missing.
const TCHAR* String(INT Index);
// The item's name, "" when unknown.
const TCHAR* ItemName(INT ItemID);

// "manor_menu_select?ask=A&state=S&time=T" to the server.
FString LinkText(INT Ask, INT State, INT Time);
void SendLink(INT Ask, INT State, INT Time);

// Reads an event's values in order. A value of the wrong kind, or none, ends the record:
// that read and every later one fail, so a short stack fills only the rows it holds.
class FReader {
public:
    explicit FReader(Q5ParamStack* Stack) : S(Stack) {}
    UBOOL Int(INT& Out);
    // A value taken as a signed 8-bit number (counts of reward lists, reward types).
    UBOOL Byte(INT& Out);
    UBOOL Skip() {
        INT Unused = 0;
        return Int(Unused);
    }
    // A reward list: a signed 8-bit count, then that many item ids; the names joined by ", ".
    UBOOL Rewards(FString& Out);
    UBOOL IsGood() const { return bGood; }

private:
    Q5ParamStack* S;
    UBOOL bGood = 1;
};

// Rows: cells of text; a number is written as "%d" and read back as its leading number.
ZCLVRecord* NewRow(INT Cells);
void SetCell(ZCLVRecord* Row, INT Cell, const TCHAR* Text);
void SetCellInt(ZCLVRecord* Row, INT Cell, INT Value);
const TCHAR* CellText(const ZCLVRecord* Row, INT Cell);
INT CellInt(const ZCLVRecord* Row, INT Cell);
// The row gets its tooltip and goes to the list; a full list refuses it (it is freed).
UBOOL AddRow(ZCListCtrl* List, ZCLVRecord* Row, INT TooltipKind);
// Up to Count records of the values in order, each a row of Cells cells added to the list
// with its tooltip. A record the stack cuts short ends the reading and adds nothing.
void ReadRows(FReader& R, INT Count, ZCListCtrl* List, const FManorValue* Values, INT ValueCount, INT Cells,
              INT TooltipKind);

// The window's background: the texture over the whole width from Top down, clipped to the
// window.
void DrawBack(ZCGDevice* Device, const ZCWnd* Wnd, UTexture* Back, INT Top = 0);

// Controls, each made, given its id, placed and adopted shown.
ZCListCtrl* MakeList(ZCWnd* Owner, INT ID, INT X, INT Y, INT W, INT H, INT ShownRows, INT Columns);
void AddColumns(ZCListCtrl* List, const FManorColumn* Columns, INT Count);
ZCButton* MakeButton(ZCWnd* Owner, INT ID, INT X, INT Y, INT Caption, INT Preset = 0);
ZCFrameCtrl* MakeTitleBar(ZCWnd* Owner, INT ID);
ZCComboBox* MakeCombo(ZCWnd* Owner, INT ID, INT X, INT Y, INT W, INT H, DWORD Style);

// The chooser holds the console's manors in its order (name, manor id as the reserved
// value) and selects ManorID quietly; nothing is selected when it is not listed.
void FillManorCombo(ZCComboBox* Combo, INT ManorID);
// The selected element's reserved value, -1 when nothing is selected.
INT SelectedReserved(const ZCComboBox* Combo);

// The number grouped by commas, every 64-bit value.
FString GroupedNumber(SQWORD Value);

// A request stack large enough for a full list: never below the usual 1024 cells.
INT RequestCells(INT HeadCells, INT Rows, INT CellsPerRow);

}  // namespace ManorUI
