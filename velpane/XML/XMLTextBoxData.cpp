// XMLTextBoxData: the TextBox element.
#include "XMLTextBoxData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZTextBox.h"

XMLTextBoxData::XMLTextBoxData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLTextBoxData::~XMLTextBoxData() { Destroy(); }

// These are the values an element with none of these attributes gets; -1 in m_Emoticon and
// m_Autosize marks a flag not yet read.
void XMLTextBoxData::Reset() {
    m_Text = XMLUI_UNDEFINED_STRING;
    m_Align = TBA_Left;
    m_FontType = TBF_Normal;
    m_OffsetY = 0;
    m_Sysstring = m_SystemMsg = XMLUI_UNDEFINED_INT;
    m_TextColor = 0xFFDCDCDC;
    m_Emoticon = m_Autosize = -1;
}

// The background texture is left as it is: the constructor starts it empty.
void XMLTextBoxData::Init() {
    XMLUIData::Init();
    Reset();
}

void XMLTextBoxData::Destroy() {
    XMLUIData::Destroy();
    Reset();
}

INT XMLTextBoxData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLTextBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextBoxData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Each value goes through its virtual setter, which turns the readers' missing markers into
    // defaults: sysstring and systemMsg become -1, backTex becomes empty, and emoticon and
    // autosize become 0.
    SetText(Node->GetAttributeString(TEXT("text")));
    SetSysstring(Node->GetAttributeInt(TEXT("sysstring")));
    SetSystemMsg(Node->GetAttributeInt(TEXT("systemMsg")));
    SetTextAlign(Node->GetAttributeTextAlign(TEXT("align")));
    SetFontType(Node->GetAttributeFontType(TEXT("fontType")));
    SetBackTexture(Node->GetAttributeString(TEXT("backTex")));
    const INT OffsetY = Node->GetAttributeInt(TEXT("offsetY"));
    // offsetY is optional and defaults to 0 when missing; it is stored directly, without a virtual
    // setter.
    m_OffsetY = OffsetY == XMLUI_UNDEFINED_INT ? 0 : OffsetY;
    // A flag like every other: "true" sets it; "false" and a missing attribute clear it.
    SetEmoticon(Node->GetAttributeBool(TEXT("emoticon")));
    SetAutosize(Node->GetAttributeBool(TEXT("autosize")));

    XMLNode* Color = nullptr;
    // Without a TextColor child, the box keeps the color Reset gave it and Process succeeds. With
    // one, R, G and B are all required, checked in that order.
    if (!Node->GetUniqueChildNode(TEXT("TextColor"), &Color)) return 1;
    const INT R = Color->GetAttributeInt(TEXT("R"));
    if (R == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextBoxData(%s):R is not defined for TextColor!!"), *m_Name);
        return 0;
    }
    const INT G = Color->GetAttributeInt(TEXT("G"));
    if (G == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextBoxData(%s):G is not defined for TextColor!!"), *m_Name);
        return 0;
    }
    const INT B = Color->GetAttributeInt(TEXT("B"));
    if (B == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextBoxData(%s):B is not defined for TextColor!!"), *m_Name);
        return 0;
    }
    // Example: R 255, G 128, B 0 packs to 0xFFFF8000.
    SetTextColor(R, G, B);
    return 1;
    unguard;
}

INT XMLTextBoxData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLTextBoxData::Create);
    // Every property is passed to the control's constructor; nothing of this element is set on it
    // after registration.
    ZCTextBox* Box = XMLNewControl<ZCTextBox>(m_Text, m_Align, m_FontType, m_BackTex, m_OffsetY, m_Sysstring,
                                              m_SystemMsg, m_TextColor, m_Emoticon, m_Autosize);
    if (!Box) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextBoxData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Box;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextBoxData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLTextBoxData::Serialize(FArchive& Ar) {
    guard(XMLTextBoxData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    XMLSerializeText(Ar, m_Text);
    // The record is text, align and fontType, backTex, then six words; loading reads the same
    // order.
    XMLSerializeWords(Ar, {m_Align, m_FontType});
    XMLSerializeText(Ar, m_BackTex);
    XMLSerializeWords(Ar, {m_OffsetY, m_Sysstring, m_SystemMsg, m_TextColor, m_Emoticon, m_Autosize});
    // These range checks run after the read; -1 (no index) and the undefined value both pass.
    XMLCheckRanges(Ar, {{TEXT("TextBox offsetY"), m_OffsetY, XMLRANGE_Pixels},
                        {TEXT("TextBox sysstring"), m_Sysstring, XMLRANGE_StringIndex},
                        {TEXT("TextBox systemMsg"), m_SystemMsg, XMLRANGE_StringIndex}});
    return !Ar.IsError();
    unguard;
}
