// XMLMinimapCtrlData: the MinimapCtrl element.
#include "XMLMinimapCtrlData.h"

#include "UnFile.h"
#include "XMLUIManager.h"

namespace {

// The attributes, in the order of the control's display flags.
const TCHAR* const GMinimapFlagAttributes[XMLMinimapCtrlData::FLAG_COUNT] = {
    TEXT("showtime"), TEXT("showtown"), TEXT("showgrid"), TEXT("showmylocmark"), TEXT("showmyloctext"), TEXT("showssqtext")};

}  // namespace

XMLMinimapCtrlData::XMLMinimapCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLMinimapCtrlData::~XMLMinimapCtrlData() { Destroy(); }

void XMLMinimapCtrlData::Init() {
    XMLUIData::Init();
    for (INT& Flag : m_Flags) Flag = -1;
}

void XMLMinimapCtrlData::Destroy() { XMLUIData::Destroy(); }

INT XMLMinimapCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLMinimapCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName)) return 0;
    for (INT i = 0; i < FLAG_COUNT; i++) m_Flags[i] = Node->GetAttributeBool(GMinimapFlagAttributes[i]) == 1 ? 1 : 0;
    return 1;
    unguard;
}

INT XMLMinimapCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLMinimapCtrlData::Create);
    (void)Map;
    (void)Parent;
    // No minimap control class exists in this build: refused once, loudly, with nothing built.
    XMLUIManager::PrintErrorMsg(TEXT("XMLMinimapCtrlData(%s):creation failed!! the minimap control is not available"),
                                *m_Name);
    return 0;
    unguard;
}

INT XMLMinimapCtrlData::Serialize(FArchive& Ar) {
    guard(XMLMinimapCtrlData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    XMLSerializeWords(Ar, {m_Flags[0], m_Flags[1], m_Flags[2], m_Flags[3], m_Flags[4], m_Flags[5]});
    return !Ar.IsError();
    unguard;
}
