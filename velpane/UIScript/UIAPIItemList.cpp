// Natives of the item-grid, list-control, list-box, text-list-box and tab-control script
// classes (UIAPIItemList.h). Each native reads its parameters, finds its control by name,
// and acts only on a control of its class.
//
// Sections: [ITEMWINDOW] [LISTCTRL] [LISTBOX] [TEXTLISTBOX] [TABCTRL]
#include "UIAPIItemList.h"

#include "UIEvents.h"
#include "UIScript.h"
#include "VelpaneScriptPackage.h"
#include "ZButton.h"
#include "ZItem.h"
#include "ZItemWnd.h"
#include "ZListBox.h"
#include "ZListCtrl.h"
#include "ZSliderBar.h"
#include "ZTabControl.h"

// Each script class here has no fields of its own, so its destructor only runs the object's
// ConditionalDestroy.
UUIAPI_ITEMWINDOW::~UUIAPI_ITEMWINDOW() { ConditionalDestroy(); }
UUIAPI_LISTCTRL::~UUIAPI_LISTCTRL() { ConditionalDestroy(); }
UUIAPI_LISTBOX::~UUIAPI_LISTBOX() { ConditionalDestroy(); }
UUIAPI_TEXTLISTBOX::~UUIAPI_TEXTLISTBOX() { ConditionalDestroy(); }
UUIAPI_TABCTRL::~UUIAPI_TABCTRL() { ConditionalDestroy(); }

namespace {

// Whether a script's index names one of Count entries of the control; otherwise a script
// warning naming the native and the control, and the native does nothing.
UBOOL ItemListIndexInRange(FFrame& Stack, const FString& Window, const TCHAR* What, INT Index, INT Count) {
    // The range is half-open. With Count 3, indices 0 to 2 pass and 3 or -1 are refused, and a
    // Count of 0 refuses every index.
    if (Index >= 0 && Index < Count) return 1;
    // The warning goes to the calling script's frame. For a grid named Bag holding 3 items, index
    // 3 logs "Bag: no item 3 (3 in all); ignored" and the function returns 0, so the caller skips
    // its action.
    Stack.Logf(TEXT("%s: no %s %d (%d in all); ignored"), *Window, What, Index, Count);
    return 0;
}

// The text colour of list-box rows added by script.
constexpr DWORD ITEMLIST_LISTBOX_TEXT_COLOR = 0xffdcdcdc;
// Continuation rows of a wrapped text start this many pixels further right.
constexpr INT ITEMLIST_TEXTLISTBOX_INDENT = 12;
// The caller's value of rows added by script: none.
constexpr INT ITEMLIST_NO_DATA = -1;

}  // namespace

// ==== [ITEMWINDOW] ============================================================================

void UUIAPI_ITEMWINDOW::execAddItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execAddItem);
    // Parameters are read off the script frame in the order the IMPLEMENT_NATIVE line after the
    // body declares them, and P_FINISH ends the reading. Every native here keeps the two in step,
    // so a parameter must be added or moved in both places together.
    P_GET_STR(WindowName);
    P_GET_STRUCT(FItemInfo, Info);
    P_FINISH;
    // A full grid refuses the item.
    if (ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName)) Grid->AddItem(Info);
    unguard;
}
// This is the script-side signature registered beside the body: a string, then an FItemInfo taken
// by value, with no return value.
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, AddItem, SP::Str(TEXT("WindowName")), SP::Struct<FItemInfo>(TEXT("Info")))

void UUIAPI_ITEMWINDOW::execSetItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execSetItem);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_GET_STRUCT(FItemInfo, Info);
    P_FINISH;
    ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName);
    // Only an existing slot can be replaced. With 5 items, Index 5 is refused with a warning
    // rather than appended, so appending has to go through AddItem.
    if (Grid && ItemListIndexInRange(Stack, WindowName, TEXT("item"), Index, Grid->GetItemNum())) Grid->SetItem(Index, Info);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, SetItem, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")),
                 SP::Struct<FItemInfo>(TEXT("Info")))

void UUIAPI_ITEMWINDOW::execGetItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execGetItem);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    // Info refers to the script's own out variable, so anything written through it is seen by the
    // caller directly.
    P_GET_STRUCT_REF(FItemInfo, Info);
    P_FINISH;
    ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName);
    // A missing grid, or a window of another class, returns before Result is touched and leaves
    // the boolean return unwritten.
    if (!Grid) return;
    // Out of range: 0, and the script's item stays as it was.
    UBOOL bFound = 0;
    // The range check runs before GetItemInfo, so the grid is never asked for an index outside 0
    // to GetItemNum()-1. Its answer is turned into exactly 0 or 1 for the UBOOL.
    if (ItemListIndexInRange(Stack, WindowName, TEXT("item"), Index, Grid->GetItemNum())) bFound = Grid->GetItemInfo(Index, *Info) ? 1 : 0;
    *(UBOOL*)Result = bFound;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, GetItem, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")),
                 SP::Struct<FItemInfo>(TEXT("Info"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_ITEMWINDOW::execGetSelectedItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execGetSelectedItem);
    P_GET_STR(WindowName);
    P_GET_STRUCT_REF(FItemInfo, Info);
    P_FINISH;
    // Only the grid's answer is written, as 0 or 1. A missing grid leaves both the return value
    // and Info unwritten.
    if (ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName)) *(UBOOL*)Result = Grid->GetSelectedItem(*Info) ? 1 : 0;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, GetSelectedItem, SP::Str(TEXT("WindowName")),
                 SP::Struct<FItemInfo>(TEXT("Info"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_ITEMWINDOW::execGetSelectedItemID(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execGetSelectedItemID);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName);
    if (!Grid) return;
    // The selected number is looked up as an item pointer. When that gives no item the result is
    // -1, so only a missing grid leaves the result unwritten.
    const ZCItem* Item = Grid->GetItemPtr(Grid->GetSelectedNum());
    *(INT*)Result = Item ? Item->ClassID : -1;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, GetSelectedItemID, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_ITEMWINDOW::execGetSelectedNum(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execGetSelectedNum);
    P_GET_STR(WindowName);
    P_FINISH;
    // The grid's selected number is passed through unchanged; an empty selection is not mapped to
    // any other value here.
    if (ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName)) *(INT*)Result = Grid->GetSelectedNum();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, GetSelectedNum, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_ITEMWINDOW::execGetItemNum(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execGetItemNum);
    P_GET_STR(WindowName);
    P_FINISH;
    // This is the number of items the grid reports now, the same Count that SetItem and GetItem
    // check their indices against.
    if (ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName)) *(INT*)Result = Grid->GetItemNum();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, GetItemNum, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_ITEMWINDOW::execClearSelect(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execClearSelect);
    P_GET_STR(WindowName);
    P_FINISH;
    // Also ends the console's move-all-items state.
    if (ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName)) Grid->ClearSelect();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, ClearSelect, SP::Str(TEXT("WindowName")))

void UUIAPI_ITEMWINDOW::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_ITEMWINDOW::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCItemWnd* Grid = FindUIAPIControl<ZCItemWnd>(WindowName)) Grid->Clear();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_ITEMWINDOW, Clear, SP::Str(TEXT("WindowName")))

// ==== [LISTCTRL] ==============================================================================

void UUIAPI_LISTCTRL::execInsertRecord(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execInsertRecord);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FLVDataRecord, Record);
    P_FINISH;
    // A full list refuses the row. The list empties the copy it is given, not the script's.
    if (ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName)) List->InsertLVDataRecord(Record);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, InsertRecord, SP::Str(TEXT("WindowName")), SP::Struct<FLVDataRecord>(TEXT("Record")))

void UUIAPI_LISTCTRL::execGetRecord(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execGetRecord);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName);
    // A missing list and an index outside 0 to GetRecordCount()-1 both return before Result is
    // written; only the bad index also leaves a warning.
    if (!List || !ItemListIndexInRange(Stack, WindowName, TEXT("row"), Index, List->GetRecordCount())) return;
    FLVDataRecord Record;
    // The row is filled into a local first and copied into Result afterwards, so Result is written
    // on this path alone.
    List->GetRecord(Index, Record);
    *(FLVDataRecord*)Result = Record;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, GetRecord, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")),
                 SP::Struct<FLVDataRecord>(SP::Return, CPF_ReturnParm))

void UUIAPI_LISTCTRL::execGetSelectedRecord(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execGetSelectedRecord);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName);
    // With no selected item the native returns without a warning and leaves the returned record
    // unwritten, just as it does for a missing list.
    if (!List || !List->GetSelectedItem()) return;
    FLVDataRecord Record;
    List->GetSelectedRecord(Record);
    *(FLVDataRecord*)Result = Record;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, GetSelectedRecord, SP::Str(TEXT("WindowName")),
                 SP::Struct<FLVDataRecord>(SP::Return, CPF_ReturnParm))

void UUIAPI_LISTCTRL::execGetRecordCount(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execGetRecordCount);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName)) *(INT*)Result = List->GetRecordCount();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, GetRecordCount, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_LISTCTRL::execGetSelectedIndex(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execGetSelectedIndex);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName);
    *(INT*)Result = List ? List->GetSelectedIndex() : -1;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, GetSelectedIndex, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_LISTCTRL::execSetSelectedIndex(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execSetSelectedIndex);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_GET_UBOOL(bBringIntoView);
    P_FINISH;
    // No notification and no script event; out of range, the old selection stays.
    ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName);
    // bBringIntoView reaches the list as exactly 1 or 0, whatever non-zero value the script's
    // boolean held.
    if (List && ItemListIndexInRange(Stack, WindowName, TEXT("row"), Index, List->GetRecordCount()))
        List->SetSelectedIndex(Index, bBringIntoView ? 1 : 0);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, SetSelectedIndex, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")),
                 SP::Bool(TEXT("bBringIntoView")))

void UUIAPI_LISTCTRL::execDeleteRecord(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execDeleteRecord);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName);
    // Deletion is range-checked the same way as selection, so an index taken before rows were
    // removed is refused with a warning instead of reaching DeleteRecord.
    if (List && ItemListIndexInRange(Stack, WindowName, TEXT("row"), Index, List->GetRecordCount())) List->DeleteRecord(Index);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, DeleteRecord, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")))

void UUIAPI_LISTCTRL::execDeleteAllItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execDeleteAllItem);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName)) List->DeleteAllItem();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, DeleteAllItem, SP::Str(TEXT("WindowName")))

void UUIAPI_LISTCTRL::execShowScrollBar(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_LISTCTRL::execShowScrollBar);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bShow);
    P_FINISH;
    ZCListCtrl* List = FindUIAPIControl<ZCListCtrl>(WindowName);
    if (!List) return;
    // The scroll bar is handled as its three parts, the up button, the down button and the slider,
    // and each is shown or hidden on its own.
    ZCWnd* Parts[3] = {List->GetUpButton(), List->GetDownButton(), List->GetSliderBar()};
    for (ZCWnd* Part : Parts) {
        // A part the list does not have is skipped, and the remaining parts are still switched.
        if (!Part) continue;
        if (bShow)
            Part->ShowWindow();
        else
            Part->HideWindow();
    }
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTCTRL, ShowScrollBar, SP::Str(TEXT("WindowName")), SP::Bool(TEXT("bShow")))

// ==== [LISTBOX] ===============================================================================

void UUIAPI_LISTBOX::execAddString(FFrame& Stack, RESULT_DECL) {
    // Rows added here always take the fixed ITEMLIST_LISTBOX_TEXT_COLOR and carry ITEMLIST_NO_DATA
    // (-1) as their caller value; the script can choose neither.
    guard(UUIAPI_LISTBOX::execAddString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    // At the row limit the oldest row goes first.
    if (ZCListBox* Box = FindUIAPIControl<ZCListBox>(WindowName))
        Box->AddString(*Text, ITEMLIST_LISTBOX_TEXT_COLOR, ITEMLIST_NO_DATA);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_LISTBOX, AddString, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")))

// ==== [TEXTLISTBOX] ===========================================================================

void UUIAPI_TEXTLISTBOX::execAddString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTLISTBOX::execAddString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    // Unlike the list box, the colour here comes from the script. Color.DWColor() packs the FColor
    // into the DWORD the box takes, every row still gets ITEMLIST_NO_DATA, and continuation rows
    // start ITEMLIST_TEXTLISTBOX_INDENT (12) pixels further right.
    P_GET_STRUCT(FColor, Color);
    P_FINISH;
    // Wrapped to the box; every line a row of the colour, the later ones indented.
    if (ZCTextListBox* Box = FindUIAPIControl<ZCTextListBox>(WindowName))
        Box->AddWrappedString(*Text, Color.DWColor(), ITEMLIST_NO_DATA, ITEMLIST_TEXTLISTBOX_INDENT);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTLISTBOX, AddString, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")),
                 SP::Struct<FColor>(TEXT("Color")))

void UUIAPI_TEXTLISTBOX::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTLISTBOX::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCTextListBox* Box = FindUIAPIControl<ZCTextListBox>(WindowName)) Box->Clear();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTLISTBOX, Clear, SP::Str(TEXT("WindowName")))

// ==== [TABCTRL] ===============================================================================

void UUIAPI_TABCTRL::execInitTabCtrl(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TABCTRL::execInitTabCtrl);
    P_GET_STR(WindowName);
    P_FINISH;
    // The first tab to the front, the parent told; a disabled first tab changes nothing.
    if (ZCTabControl* Tabs = FindUIAPIControl<ZCTabControl>(WindowName)) Tabs->SetTopOrder(0, 1);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TABCTRL, InitTabCtrl, SP::Str(TEXT("WindowName")))

void UUIAPI_TABCTRL::execSetTopOrder(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TABCTRL::execSetTopOrder);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    // A disabled tab changes nothing; it is no script error, so it is not reported.
    ZCTabControl* Tabs = FindUIAPIControl<ZCTabControl>(WindowName);
    // For a control with 4 tabs, Index 4 logs "Tabs: no tab 4 (4 in all); ignored" through the
    // shared range check, and SetTopOrder is not called.
    if (Tabs && ItemListIndexInRange(Stack, WindowName, TEXT("tab"), Index, Tabs->GetTabCount())) Tabs->SetTopOrder(Index, 1);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TABCTRL, SetTopOrder, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")))

void UUIAPI_TABCTRL::execGetTopIndex(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TABCTRL::execGetTopIndex);
    P_GET_STR(WindowName);
    P_FINISH;
    // The control's top index is returned unchanged; a missing control leaves the result
    // unwritten.
    if (ZCTabControl* Tabs = FindUIAPIControl<ZCTabControl>(WindowName)) *(INT*)Result = Tabs->GetTopIndex();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TABCTRL, GetTopIndex, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))
