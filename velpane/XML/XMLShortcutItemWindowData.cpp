// XMLShortcutItemWindowData: the ShortcutItemWindow element.
#include "XMLShortcutItemWindowData.h"

#include "UnFile.h"
#include "XMLUIManager.h"

XMLShortcutItemWindowData::XMLShortcutItemWindowData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLShortcutItemWindowData::~XMLShortcutItemWindowData() { Destroy(); }

void XMLShortcutItemWindowData::Init() {
    XMLUIData::Init();
    m_AlwaysShowOutline = 0;
}

void XMLShortcutItemWindowData::Destroy() {
    XMLUIData::Destroy();
    m_AlwaysShowOutline = 0;
}

INT XMLShortcutItemWindowData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLShortcutItemWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutItemWindowData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    m_AlwaysShowOutline = Node->GetAttributeBool(TEXT("alwaysShowOutline")) == 1 ? 1 : 0;
    return 1;
    unguard;
}

INT XMLShortcutItemWindowData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLShortcutItemWindowData::Create);
    (void)Map;
    (void)Parent;
    // No slot button class exists in this build: refused once, loudly, with nothing built.
    XMLUIManager::PrintErrorMsg(
        TEXT("XMLShortcutItemWindowData(%s):creation failed!! the shortcut slot control is not available"), *m_Name);
    return 0;
    unguard;
}

INT XMLShortcutItemWindowData::Serialize(FArchive& Ar) {
    guard(XMLShortcutItemWindowData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    XMLSerializeWords(Ar, {m_AlwaysShowOutline});
    return !Ar.IsError();
    unguard;
}
