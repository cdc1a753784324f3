// XMLStatusIconCtrlData: the StatusIconCtrl element.
#include "XMLStatusIconCtrlData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZStatusIconCtrl.h"

XMLStatusIconCtrlData::XMLStatusIconCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLStatusIconCtrlData::~XMLStatusIconCtrlData() { Destroy(); }

void XMLStatusIconCtrlData::Init() {
    XMLUIData::Init();
    // -1 marks a flag as not yet read. Process replaces it through the setters, which turn a
    // missing value into 0.
    m_NoClip = m_NoTooltip = -1;
}

void XMLStatusIconCtrlData::Destroy() {
    XMLUIData::Destroy();
    m_NoClip = m_NoTooltip = -1;
}

INT XMLStatusIconCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLStatusIconCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLStatusIconCtrlData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // A missing attribute gives -1, which the setter stores as 0. For example, an element without
    // NoClip builds with clipping on.
    SetNoClip(Node->GetAttributeBool(TEXT("NoClip")));
    SetNoTooltip(Node->GetAttributeBool(TEXT("NoTooltip")));
    return 1;
    unguard;
}

INT XMLStatusIconCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLStatusIconCtrlData::Create);
    // Both flags are passed to the icon control exactly as stored.
    ZStatusIconCtrl* Icons = XMLNewControl<ZStatusIconCtrl>(m_NoClip, m_NoTooltip);
    if (!Icons) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLStatusIconCtrlData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // Set before the base Create, which works on m_pControl to apply the shared properties.
    m_pControl = Icons;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLStatusIconCtrlData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLStatusIconCtrlData::Serialize(FArchive& Ar) {
    guard(XMLStatusIconCtrlData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // Loaded values are stored directly and do not pass through the setters. A record saved before
    // Process ran therefore reloads its -1 values unchanged.
    XMLSerializeWords(Ar, {m_NoClip, m_NoTooltip});
    return !Ar.IsError();
    unguard;
}
