// Script access to the container controls of XML-built windows, one stateless class per
// control kind (natives only, no fields):
//
//   UUIAPI_ITEMWINDOW   item grids (ZCItemWnd, "CItemWnd"), items as FItemInfo
//   UUIAPI_LISTCTRL     multi-column lists (ZCListCtrl, "CListCtrl"), rows as FLVDataRecord
//   UUIAPI_LISTBOX      single-column list boxes (ZCListBox, "CListBox")
//   UUIAPI_TEXTLISTBOX  word-wrapping text list boxes (ZCTextListBox, "CTextListBox")
//   UUIAPI_TABCTRL      tab controls (ZCTabControl, "CTabControl")
//
// Every native takes the control's window name (or dotted path) first, finds the control
// again on every call, tests its class and only then acts; a name that is not found, or a
// window of another class, does nothing and leaves a result either at a fixed value or
// unwritten (each native below says which). Indices that a script passes out of range are
// refused with a script warning naming the function.
//
// Each native is declared to the script package beside its body (UIAPIItemList.cpp).
#pragma once

#include "UIAPIWindow.h"

class UUIAPI_ITEMWINDOW : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_ITEMWINDOW, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_ITEMWINDOW() = default;
    ~UUIAPI_ITEMWINDOW() override;

    void execAddItem(FFrame& Stack, RESULT_DECL);            // (name, FItemInfo)
    void execSetItem(FFrame& Stack, RESULT_DECL);            // (name, index, FItemInfo)
    void execGetItem(FFrame& Stack, RESULT_DECL);            // bool (name, index, out FItemInfo); unwritten
    void execGetSelectedItem(FFrame& Stack, RESULT_DECL);    // bool (name, out FItemInfo); unwritten
    void execGetSelectedItemID(FFrame& Stack, RESULT_DECL);  // int (name); unwritten
    void execGetSelectedNum(FFrame& Stack, RESULT_DECL);     // int (name); unwritten
    void execGetItemNum(FFrame& Stack, RESULT_DECL);         // int (name); unwritten
    void execClearSelect(FFrame& Stack, RESULT_DECL);        // (name)
    void execClear(FFrame& Stack, RESULT_DECL);              // (name)
};

class UUIAPI_LISTCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_LISTCTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_LISTCTRL() = default;
    ~UUIAPI_LISTCTRL() override;

    void execInsertRecord(FFrame& Stack, RESULT_DECL);       // (name, FLVDataRecord)
    void execGetRecord(FFrame& Stack, RESULT_DECL);          // FLVDataRecord (name, index); unwritten
    void execGetSelectedRecord(FFrame& Stack, RESULT_DECL);  // FLVDataRecord (name); unwritten
    void execGetRecordCount(FFrame& Stack, RESULT_DECL);     // int (name); unwritten
    void execGetSelectedIndex(FFrame& Stack, RESULT_DECL);   // int (name); -1
    void execSetSelectedIndex(FFrame& Stack, RESULT_DECL);   // (name, index, bool bring into view)
    void execDeleteRecord(FFrame& Stack, RESULT_DECL);       // (name, index)
    void execDeleteAllItem(FFrame& Stack, RESULT_DECL);      // (name)
    void execShowScrollBar(FFrame& Stack, RESULT_DECL);      // (name, bool show)
};

class UUIAPI_LISTBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_LISTBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_LISTBOX() = default;
    ~UUIAPI_LISTBOX() override;

    void execAddString(FFrame& Stack, RESULT_DECL);  // (name, text)
};

class UUIAPI_TEXTLISTBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTLISTBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_TEXTLISTBOX() = default;
    ~UUIAPI_TEXTLISTBOX() override;

    void execAddString(FFrame& Stack, RESULT_DECL);  // (name, text, FColor)
    void execClear(FFrame& Stack, RESULT_DECL);      // (name)
};

class UUIAPI_TABCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TABCTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_TABCTRL() = default;
    ~UUIAPI_TABCTRL() override;

    void execInitTabCtrl(FFrame& Stack, RESULT_DECL);  // (name)
    void execSetTopOrder(FFrame& Stack, RESULT_DECL);  // (name, tab index)
    void execGetTopIndex(FFrame& Stack, RESULT_DECL);  // int (name); unwritten
};
