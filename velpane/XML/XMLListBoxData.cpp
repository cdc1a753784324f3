// XMLListBoxData: the ListBox element and the ZCListBox it builds.
#include "XMLListBoxData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZListBox.h"

// Puts the list fields back to their not-given markers after the base reset: both row counts to
// XMLUI_UNDEFINED_INT and showLastLine to -1, the same value GetAttributeBool gives for a missing
// flag.
void XMLListBoxData::Init() {
    XMLUIData::Init();
    m_MaxRow = m_ShowRow = XMLUI_UNDEFINED_INT;
    m_bShowLastLine = -1;
}

INT XMLListBoxData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLListBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListBoxData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // maxRow is the one required list attribute; when it is missing the element fails before any
    // list field is set.
    const INT MaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    if (MaxRow == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListBoxData(%s):maxRow is not defined!!"), *m_Name);
        return 0;
    }
    SetMaxRow(MaxRow);
    const INT ShowRow = Node->GetAttributeInt(TEXT("showRow"));
    // A missing showRow is stored as -1, not as the undefined marker, so -1 is what the archive
    // holds and what the control is handed.
    SetShowRow(ShowRow == XMLUI_UNDEFINED_INT ? -1 : ShowRow);
    // Only a "true" value (any letter case) turns this on; "false", a missing attribute (-1) and
    // any other text all store 0.
    SetShowLastLine(Node->GetAttributeBool(TEXT("showLastLine")) == 1);
    return 1;
    unguard;
}

INT XMLListBoxData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLListBoxData::Create);
    ZCListBox* List = XMLNewControl<ZCListBox>(m_MaxRow, m_ShowRow);
    if (!List) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListBoxData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // After Process this is 0 or 1; after Init alone it is -1, which also leaves auto-scroll off.
    List->SetAutoScroll(m_bShowLastLine == 1);
    m_pControl = List;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLListBoxData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLListBoxData::Serialize(FArchive& Ar) {
    guard(XMLListBoxData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // The three words follow the base record in this order for both loading and saving; only the
    // two row counts are range-checked, because showLastLine is a flag.
    XMLSerializeWords(Ar, {m_MaxRow, m_ShowRow, m_bShowLastLine});
    XMLCheckRanges(Ar, {{TEXT("ListBox maxRow"), m_MaxRow, XMLRANGE_ListRowCount},
                        {TEXT("ListBox showRow"), m_ShowRow, XMLRANGE_ListRowCount}});
    return !Ar.IsError();
    unguard;
}
