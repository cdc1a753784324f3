// XMLEditBoxData: the EditBox element and the ZCEditBox it builds.
#include "XMLEditBoxData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZEditBox.h"

// The base part is reset first; maxLength -9999 and chat mark -1 stand for "not given".
void XMLEditBoxData::Init() {
    XMLUIData::Init();
    m_MaxLength = XMLUI_UNDEFINED_INT;
    m_bChatMark = -1;
}

void XMLEditBoxData::Destroy() {
    XMLUIData::Destroy();
    m_MaxLength = XMLUI_UNDEFINED_INT;
    m_bChatMark = -1;
}

INT XMLEditBoxData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLEditBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLEditBoxData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    m_EditBoxType = Node->GetAttributeEditBoxType(TEXT("editBoxType"));
    // A missing maxLength stays -9999, and Create then sets no character limit.
    m_MaxLength = Node->GetAttributeInt(TEXT("maxLength"));
    // Any ChatMarkOn text other than true or false reads as -1, which SetChatMark turns into 0.
    SetChatMark(Node->GetAttributeBool(TEXT("ChatMarkOn")));
    return 1;
    unguard;
}

INT XMLEditBoxData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLEditBoxData::Create);
    // No back texture, the input-method window above the box, no extra width, English-only
    // off (the box turns it on itself for the English client).
    ZCEditBox* Box = XMLNewControl<ZCEditBox>(m_EditBoxType, (const TCHAR*)nullptr, 1, 0, 0, m_bChatMark);
    if (!Box) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLEditBoxData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Box;
    // The limit goes on the box before the base Create runs.
    if (m_MaxLength != XMLUI_UNDEFINED_INT) Box->SetLimitedCharNum(m_MaxLength);
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLEditBoxData(%s):default property creation failed!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLEditBoxData::Serialize(FArchive& Ar) {
    guard(XMLEditBoxData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // These three words follow the base record in this order; loading reads them back in the same
    // order.
    XMLSerializeWords(Ar, {m_EditBoxType, m_MaxLength, m_bChatMark});
    // Whether the record is good is judged from Ar.IsError() after the range check on maxLength.
    XMLCheckRanges(Ar, {{TEXT("EditBox maxLength"), m_MaxLength, XMLRANGE_CharCount}});
    return !Ar.IsError();
    unguard;
}
