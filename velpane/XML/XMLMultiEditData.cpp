// XMLMultiEditData: the MultiEdit element.
#include "XMLMultiEditData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZMultiEdit.h"

namespace {

// The control style the default multi-line edit uses too.
const INT GMultiEditDefaultStyle = 16;

}  // namespace

XMLMultiEditData::XMLMultiEditData(XMLDataManager* InSet) : XMLUIData(InSet) {}

XMLMultiEditData::~XMLMultiEditData() {}

INT XMLMultiEditData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLMultiEditData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLMultiEditData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Both values are stored as read; a missing attribute leaves the undefined marker, which
    // decides the constructor chosen in Create.
    m_MaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    m_ShowRow = Node->GetAttributeInt(TEXT("showRow"));
    return 1;
    unguard;
}

INT XMLMultiEditData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLMultiEditData::Create);
    // The sized constructor runs only when both values are given. For example, maxRow=50 with
    // showRow=5 gives 50 lines kept, 5 shown and style 16, while maxRow=50 alone gives the default
    // control.
    ZCMultiEdit* Edit = (m_MaxRow == XMLUI_UNDEFINED_INT || m_ShowRow == XMLUI_UNDEFINED_INT)
                            ? XMLNewControl<ZCMultiEdit>()
                            : XMLNewControl<ZCMultiEdit>(m_MaxRow, m_ShowRow, GMultiEditDefaultStyle);
    if (!Edit) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLMultiEditData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Edit;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLMultiEditData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLMultiEditData::Serialize(FArchive& Ar) {
    guard(XMLMultiEditData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // maxRow and then showRow follow the base record, and both are range-checked whether the
    // archive is loading or saving.
    XMLSerializeWords(Ar, {m_MaxRow, m_ShowRow});
    XMLCheckRanges(Ar, {{TEXT("MultiEdit maxRow"), m_MaxRow, XMLRANGE_RowCount},
                        {TEXT("MultiEdit showRow"), m_ShowRow, XMLRANGE_RowCount}});
    return !Ar.IsError();
    unguard;
}
