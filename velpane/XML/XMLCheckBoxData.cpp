// XMLCheckBoxData: the CheckBox element and the ZCCheckBox it builds.
#include "XMLCheckBoxData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZCheckBox.h"

INT XMLCheckBoxData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLCheckBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLCheckBoxData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Without string the definition is refused before any other attribute is read.
    m_String = Node->GetAttributeInt(TEXT("string"));
    if (m_String == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLCheckBoxData(%s):tileIndex should be present!!"), *m_Name);
        return 0;
    }
    // Only a value of exactly 1 counts; an absent attribute (-1) or any other value reads as 0.
    m_bChecked = Node->GetAttributeBool(TEXT("checked")) == 1;
    m_bLeftAligned = Node->GetAttributeBool(TEXT("leftAligned")) == 1;
    m_MaxWidth = Node->GetAttributeInt(TEXT("maxWidth"));
    // An absent maxWidth becomes 0, so the constructor and the archive never see the unset value.
    if (m_MaxWidth == XMLUI_UNDEFINED_INT) m_MaxWidth = 0;
    return 1;
    unguard;
}

INT XMLCheckBoxData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLCheckBoxData::Create);
    // A definition without a title never gets here from the files (Process refuses it); one
    // from a damaged archive is refused the same way.
    ZCCheckBox* Box = m_String == XMLUI_UNDEFINED_INT
                          ? nullptr
                          : XMLNewControl<ZCCheckBox>(m_String, m_bChecked, m_bLeftAligned, m_MaxWidth);
    // A refused box leaves m_pControl untouched, so nothing is registered or left to free.
    if (!Box) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLCheckBoxData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Box;
    // Success or failure of the base properties is passed on as it is, without a message of its
    // own.
    return XMLUIData::Create(Map, Parent);
    unguard;
}

INT XMLCheckBoxData::Serialize(FArchive& Ar) {
    guard(XMLCheckBoxData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // The four ints follow the base record in this order, and each is written as it is.
    XMLSerializeWords(Ar, {m_String, m_bChecked, m_bLeftAligned, m_MaxWidth});
    XMLCheckRanges(Ar, {{TEXT("CheckBox string"), m_String, XMLRANGE_StringIndex},
                        {TEXT("CheckBox maxWidth"), m_MaxWidth, XMLRANGE_Pixels}});
    return !Ar.IsError();
    unguard;
}
