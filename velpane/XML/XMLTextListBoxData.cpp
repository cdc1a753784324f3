// XMLTextListBoxData: the TextListBox element.
#include "XMLTextListBoxData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZListBox.h"

XMLTextListBoxData::XMLTextListBoxData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLTextListBoxData::~XMLTextListBoxData() { Destroy(); }

// Only the base state is reset. The four row fields keep whatever they hold, and Process
// overwrites all of them before it can succeed.
void XMLTextListBoxData::Init() { XMLUIData::Init(); }

void XMLTextListBoxData::Destroy() { XMLUIData::Destroy(); }

INT XMLTextListBoxData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLTextListBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Each attribute is required. The first missing one logs and returns 0, leaving the fields
    // read before it already set.
    m_MaxRow = Node->GetAttributeInt(TEXT("maxRow"));
    if (m_MaxRow == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):maxRow is not defined!!"), *m_Name);
        return 0;
    }
    m_ShowRow = Node->GetAttributeInt(TEXT("showRow"));
    if (m_ShowRow == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):showRow is not defined!!"), *m_Name);
        return 0;
    }
    m_LineGap = Node->GetAttributeInt(TEXT("lineGap"));
    if (m_LineGap == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):lineGap is not defined!!"), *m_Name);
        return 0;
    }
    // isShowScroll uses -1 for missing rather than the integer undefined value.
    m_IsShowScroll = Node->GetAttributeBool(TEXT("isShowScroll"));
    if (m_IsShowScroll == -1) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):isShowScroll is not defined!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLTextListBoxData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLTextListBoxData::Create);
    // Any set value of isShowScroll other than 0 becomes 1 for the control's byte argument.
    ZCTextListBox* List = XMLNewControl<ZCTextListBox>(m_MaxRow, m_ShowRow, (BYTE)(m_IsShowScroll != 0 ? 1 : 0), m_LineGap);
    if (!List) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = List;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextListBoxData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLTextListBoxData::Serialize(FArchive& Ar) {
    guard(XMLTextListBoxData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // The record order is showRow, maxRow, lineGap, isShowScroll, which differs from the
    // constructor's argument order; loading reads this same order.
    XMLSerializeWords(Ar, {m_ShowRow, m_MaxRow, m_LineGap, m_IsShowScroll});
    // Both row counts share one range and lineGap is checked as pixels; isShowScroll is not
    // range-checked.
    XMLCheckRanges(Ar, {{TEXT("TextListBox showRow"), m_ShowRow, XMLRANGE_RowCount},
                        {TEXT("TextListBox maxRow"), m_MaxRow, XMLRANGE_RowCount},
                        {TEXT("TextListBox lineGap"), m_LineGap, XMLRANGE_Pixels}});
    return !Ar.IsError();
    unguard;
}
