// XMLNameCtrlData: the NameCtrl element.
#include "XMLNameCtrlData.h"

#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZNameCtrl.h"

XMLNameCtrlData::XMLNameCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLNameCtrlData::~XMLNameCtrlData() { Destroy(); }

void XMLNameCtrlData::Init() { XMLUIData::Init(); }

void XMLNameCtrlData::Destroy() { XMLUIData::Destroy(); }

// NameCtrl has no attributes of its own, so the result is exactly the base's.
INT XMLNameCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLNameCtrlData::Process);
    return XMLUIData::Process(Node, ParentName);
    unguard;
}

INT XMLNameCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLNameCtrlData::Create);
    ZCNameCtrl* Name = XMLNewControl<ZCNameCtrl>();
    if (!Name) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLNameCtrlData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Name;
    // The base reports its own failures; nothing is added here.
    return XMLUIData::Create(Map, Parent);
    unguard;
}

// The archive record is the base record alone; nothing follows it.
INT XMLNameCtrlData::Serialize(FArchive& Ar) {
    guard(XMLNameCtrlData::Serialize);
    return XMLUIData::Serialize(Ar);
    unguard;
}
