// XMLListData: the ListCtrl element, its ListColumn records and the ZCListCtrl it builds.
#include "XMLListData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZListCtrl.h"

INT XMLListData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLListData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // A missing maxRow becomes 100; showRow and contentsHeight below are stored as read, including
    // the undefined marker.
    m_MaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    if (m_MaxRow == XMLUI_UNDEFINED_INT) m_MaxRow = XMLLIST_DEFAULT_MAXROW;
    m_ShowRow = Node->GetAttributeInt(TEXT("showRow"));
    // Only "false" gives 0 here; a missing attribute or unrecognised text reads as -1 and becomes
    // 1, so the scroll bar stays on unless it is explicitly turned off.
    m_Flags = Node->GetAttributeBool(TEXT("flags"));
    if (m_Flags == -1) m_Flags = 1;
    m_ContentsHeight = Node->GetAttributeInt(TEXT("contentsHeight"));
    m_HeaderHeight = Node->GetAttributeInt(TEXT("headerHeight"));
    if (m_HeaderHeight == XMLUI_UNDEFINED_INT) m_HeaderHeight = XMLLIST_DEFAULT_HEADER_HEIGHT;

    TArray<XMLNode*> Children;
    // A ListCtrl without ListColumn children still succeeds with an empty column list; 0 comes
    // only when the node has nothing behind it.
    if (!Node->GetChildNodeList(TEXT("ListColumn"), &Children)) {
        // The class is named differently in this text; the text is what content authors know.
        XMLUIManager::PrintErrorMsg(TEXT("XMLListCtrlData(%s):failed to get child node list"), *m_Name);
        return 0;
    }
    // Each ListColumn child adds one record in document order; nothing is checked here, so a
    // missing attribute keeps its marker (undefined int or -1).
    for (XMLNode* Child : Children) {
        ListColumnInfo Column;
        Column.String = Child->GetAttributeInt(TEXT("string"));
        Column.Width = Child->GetAttributeInt(TEXT("width"));
        Column.bNumber = Child->GetAttributeBool(TEXT("bNumber"));
        Column.bAscend = Child->GetAttributeBool(TEXT("bAscend"));
        Column.bClickEnable = Child->GetAttributeBool(TEXT("bClickEnable"));
        m_columnData.AddItem(Column);
    }
    return 1;
    unguard;
}

INT XMLListData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLListData::Create);
    // Column count 0 (the columns come one by one below); the fourth value is unused.
    ZCListCtrl* List = XMLNewControl<ZCListCtrl>(m_MaxRow, m_ShowRow, 0, 0, m_Flags == 0 ? 1 : 0, m_ContentsHeight);
    if (!List) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = List;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    // bAscend has no place on the column: the list decides the direction of each sort.
    for (const ListColumnInfo& Info : m_columnData) {
        ZCLVColumn Column;
        Column.m_nWidth = Info.Width;
        Column.m_nHeight = m_HeaderHeight;
        Column.SetSystemStringIndex(Info.String);
        Column.m_bClickable = Info.bClickEnable;
        Column.m_bNumeric = Info.bNumber;
        List->InsertColumn(Column);
    }
    return 1;
    unguard;
}

INT XMLListData::Serialize(FArchive& Ar) {
    guard(XMLListData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // When saving, Count carries the number of columns; when loading, the same word receives the
    // stored count that the loop below reads.
    INT Count = m_columnData.Num();
    XMLSerializeWords(Ar, {m_MaxRow, m_ShowRow, m_Flags, m_ContentsHeight, m_HeaderHeight, Count});
    XMLCheckRanges(Ar, {{TEXT("ListCtrl maxRow"), m_MaxRow, XMLRANGE_ListRowCount},
                        {TEXT("ListCtrl showRow"), m_ShowRow, XMLRANGE_ListRowCount},
                        {TEXT("ListCtrl contentsHeight"), m_ContentsHeight, XMLRANGE_Pixels},
                        {TEXT("ListCtrl headerHeight"), m_HeaderHeight, XMLRANGE_Pixels}});
    if (Ar.IsError()) return 0;
    // Each column is written as five words in the order string, width, bAscend, bClickEnable,
    // bNumber; the loading loop reads them back in the same order.
    if (Ar.IsSaving()) {
        for (ListColumnInfo& C : m_columnData)
            XMLSerializeWords(Ar, {C.String, C.Width, C.bAscend, C.bClickEnable, C.bNumber});
        return !Ar.IsError();
    }
    // A definition is read from the archive once, into an empty column list.
    check(m_columnData.Num() == 0);
    // A count outside 0..1000 fails the load before any column is read; it returns 0 without
    // setting an archive error.
    if (Count < 0 || Count > XDAT_MAX_LIST_COLUMNS) return 0;
    // The loop stops at the first archive error; the records read so far, including the one that
    // raised the error, stay in the list and the call returns 0.
    for (INT i = 0; i < Count && !Ar.IsError(); i++) {
        ListColumnInfo C;
        XMLSerializeWords(Ar, {C.String, C.Width, C.bAscend, C.bClickEnable, C.bNumber});
        XMLCheckRanges(Ar, {{TEXT("ListColumn string"), C.String, XMLRANGE_StringIndex},
                            {TEXT("ListColumn width"), C.Width, XMLRANGE_Pixels}});
        m_columnData.AddItem(C);
    }
    return !Ar.IsError();
    unguard;
}
