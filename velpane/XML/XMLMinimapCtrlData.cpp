// XMLMinimapCtrlData: the MinimapCtrl element.
#include "XMLMinimapCtrlData.h"

#include "UnFile.h"
#include "XMLUIManager.h"
#include "ZMinimapCtrl.h"
#include "ZWnd.h"

namespace {

// The attributes, in the order of the control's display flags.
const TCHAR* const GMinimapFlagAttributes[XMLMinimapCtrlData::FLAG_COUNT] = {
    TEXT("showtime"), TEXT("showtown"), TEXT("showgrid"), TEXT("showmylocmark"), TEXT("showmyloctext"), TEXT("showssqtext")};

}  // namespace

XMLMinimapCtrlData::XMLMinimapCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLMinimapCtrlData::~XMLMinimapCtrlData() { Destroy(); }

// All six flags start at -1 (not read), after the base fields are reset.
void XMLMinimapCtrlData::Init() {
    XMLUIData::Init();
    for (INT& Flag : m_Flags) Flag = -1;
}

void XMLMinimapCtrlData::Destroy() { XMLUIData::Destroy(); }

INT XMLMinimapCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLMinimapCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName)) return 0;
    // Flag i is read from the attribute at index i of GMinimapFlagAttributes; only "true" gives 1,
    // while a missing attribute or other text gives 0, so no flag is -1 after Process.
    for (INT i = 0; i < FLAG_COUNT; i++) m_Flags[i] = Node->GetAttributeBool(GMinimapFlagAttributes[i]) == 1 ? 1 : 0;
    return 1;
    unguard;
}

INT XMLMinimapCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLMinimapCtrlData::Create);
    INT Flags[FLAG_COUNT];
    // Only values other than 0 and -1 become 1. A definition that was only initialised (all -1)
    // therefore builds a map with every display off, as does an archived flag of 0.
    for (INT i = 0; i < FLAG_COUNT; i++) Flags[i] = m_Flags[i] != 0 && m_Flags[i] != -1 ? 1 : 0;
    // Null when no maker is registered; Create then fails with the message below.
    ZCWnd* Minimap = ZMinimapCtrl::Make(Flags);
    if (!Minimap) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLMinimapCtrlData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // The map draws its hover tips in the post-paint pass.
    AddVelpaneStyle(ZWS_POSTPAINT);
    m_pControl = Minimap;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLMinimapCtrlData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLMinimapCtrlData::Serialize(FArchive& Ar) {
    guard(XMLMinimapCtrlData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // The six flags are written in index order, with no range check; a loaded value other than 0
    // or -1 counts as on when the map is built.
    XMLSerializeWords(Ar, {m_Flags[0], m_Flags[1], m_Flags[2], m_Flags[3], m_Flags[4], m_Flags[5]});
    return !Ar.IsError();
    unguard;
}
