// XMLListData: the element ListCtrl, a multi-column list with a header (ZCListCtrl,
// ZListCtrl.h), and its ListColumn children, one header column each from left to right.
//
//   maxRow          records kept (100 when not given)
//   showRow         shown rows (handed on as read, -9999 included)
//   flags           "false": no scroll bar (given or not, otherwise one)
//   contentsHeight  row height (handed on as read)
//   headerHeight    the header's height, given to every column (19 when not given)
//   ListColumn      string (title, a system string), width, bNumber (sort by number),
//                   bAscend (kept and archived; the list does not use it), bClickEnable
//                   (a header click sorts); the flags as read: 1, 0 or -1 (not given,
//                   which the list takes as on)
//
// Archive record after the base record: maxRow, showRow, flags, contentsHeight,
// headerHeight (int32), int32 column count, then per column string, width, bAscend,
// bClickEnable, bNumber (int32).
#pragma once

#include "XMLUIData.h"

struct ListColumnInfo {
    INT String = XMLUI_UNDEFINED_INT;
    INT Width = XMLUI_UNDEFINED_INT;
    INT bAscend = -1;
    INT bClickEnable = -1;
    INT bNumber = -1;
};

enum {
    XMLLIST_DEFAULT_MAXROW = 100,
    XMLLIST_DEFAULT_HEADER_HEIGHT = 19,
    XDAT_MAX_LIST_COLUMNS = 1000,  // columns of one list read from an archive
};

class XMLListData : public XMLUIData {
public:
    explicit XMLListData(XMLDataManager* InSet) : XMLUIData(InSet) {}
    ~XMLListData() override { m_columnData.Empty(); }

    INT Process(XMLNode* Node, const FString& ParentName) override;
    // The columns are added once the list is attached; a list whose base creation failed
    // gets none.
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;

    const TArray<ListColumnInfo>& GetColumns() const { return m_columnData; }

private:
    INT m_MaxRow = XMLUI_UNDEFINED_INT;
    INT m_ShowRow = XMLUI_UNDEFINED_INT;
    INT m_Flags = -1;
    INT m_ContentsHeight = XMLUI_UNDEFINED_INT;
    INT m_HeaderHeight = XMLLIST_DEFAULT_HEADER_HEIGHT;
    TArray<ListColumnInfo> m_columnData;
};
