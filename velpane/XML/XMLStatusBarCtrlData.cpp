// XMLStatusBarCtrlData: the StatusBar element.
#include "XMLStatusBarCtrlData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZStatusBarCtrl.h"

XMLStatusBarCtrlData::XMLStatusBarCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLStatusBarCtrlData::~XMLStatusBarCtrlData() { Destroy(); }

void XMLStatusBarCtrlData::Init() {
    XMLUIData::Init();
    // The undefined marker and undefined int are the values a missing attribute leaves. They are
    // passed on to the gauge unchanged.
    m_Title = m_ForeTexture = m_BackTexture = m_WarnTexture = m_RegenTexture = XMLUI_UNDEFINED_STRING;
    m_TextureWidth = m_TextureHeight = XMLUI_UNDEFINED_INT;
}

// Only the base properties are released. The strings and sizes keep their values until Init runs
// again.
void XMLStatusBarCtrlData::Destroy() { XMLUIData::Destroy(); }

INT XMLStatusBarCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLStatusBarCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLStatusBarCtrlData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Every attribute is stored as read, without checks. Process therefore fails only when the
    // base properties fail.
    m_Title = Node->GetAttributeString(TEXT("Title"));
    m_TextureWidth = Node->GetAttributeInt(TEXT("TextureWidth"));
    m_TextureHeight = Node->GetAttributeInt(TEXT("TextureHeight"));
    m_ForeTexture = Node->GetAttributeString(TEXT("ForeTexture"));
    m_BackTexture = Node->GetAttributeString(TEXT("BackTexture"));
    m_WarnTexture = Node->GetAttributeString(TEXT("WarnTexture"));
    m_RegenTexture = Node->GetAttributeString(TEXT("RegenTexture"));
    return 1;
    unguard;
}

INT XMLStatusBarCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLStatusBarCtrlData::Create);
    // The gauge takes the regeneration texture before the warning texture. A texture size
    // left out reaches it as the undefined value, as read.
    ZCStatusBarCtrl* Bar = XMLNewControl<ZCStatusBarCtrl>(*m_Title, m_TextureWidth, m_TextureHeight, *m_ForeTexture,
                                                          *m_BackTexture, *m_RegenTexture, *m_WarnTexture);
    // Only a null result from XMLNewControl fails here. Unset textures or sizes do not.
    if (!Bar) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLStatusBarCtrlData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // Assigned before the base Create so that the shared properties are applied to this gauge.
    m_pControl = Bar;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLStatusBarCtrlData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLStatusBarCtrlData::Serialize(FArchive& Ar) {
    guard(XMLStatusBarCtrlData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    XMLSerializeText(Ar, m_Title);
    // Width and height follow the title. After a load both are checked against the pixel range.
    XMLSerializeWords(Ar, {m_TextureWidth, m_TextureHeight});
    XMLCheckRanges(Ar, {{TEXT("StatusBar TextureWidth"), m_TextureWidth, XMLRANGE_Pixels},
                        {TEXT("StatusBar TextureHeight"), m_TextureHeight, XMLRANGE_Pixels}});
    // The four textures are archived in member order: fore, back, warn, regen. Saving and loading
    // share this order, which differs from the gauge constructor's argument order.
    for (FString* Text : {&m_ForeTexture, &m_BackTexture, &m_WarnTexture, &m_RegenTexture}) XMLSerializeText(Ar, *Text);
    return !Ar.IsError();
    unguard;
}
