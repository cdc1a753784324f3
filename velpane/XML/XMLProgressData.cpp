// XMLProgressData: the Progress element.
#include "XMLProgressData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZCountSpin.h"

namespace {

// Inset of the bar when the element gives none.
const INT GProgressDefaultGap = 2;

// A missing texture attribute arrives as the undefined marker and is turned into an empty string,
// which the control takes as its default texture.
FString ProgressTextureOrEmpty(const FString& S) { return S == XMLUI_UNDEFINED_STRING ? FString() : S; }

}  // namespace

// Both textures hold the undefined marker and the gap holds 0 until Process replaces them.
XMLProgressData::XMLProgressData(XMLDataManager* InSet)
    : XMLUIData(InSet), m_BackTexture(XMLUI_UNDEFINED_STRING), m_BarTexture(XMLUI_UNDEFINED_STRING) {}

XMLProgressData::~XMLProgressData() {}

INT XMLProgressData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLProgressData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLProgressData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    m_BackTexture = ProgressTextureOrEmpty(Node->GetAttributeString(TEXT("backTexture")));
    m_BarTexture = ProgressTextureOrEmpty(Node->GetAttributeString(TEXT("barTexture")));
    const INT Gap = Node->GetAttributeInt(TEXT("gap"));
    // Only a missing gap becomes 2. Any given value, including 0 or a negative number, is kept as
    // read here and is checked only when the record is serialized.
    m_Gap = Gap == XMLUI_UNDEFINED_INT ? GProgressDefaultGap : Gap;
    return 1;
    unguard;
}

INT XMLProgressData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLProgressData::Create);
    // The control is made from the two texture names (empty for defaults) and the gap.
    ZCProgressCtrl* Progress = XMLNewControl<ZCProgressCtrl>(*m_BackTexture, *m_BarTexture, m_Gap);
    if (!Progress) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLProgressData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // m_pControl must be set before the base Create, which applies the shared properties to this
    // control.
    m_pControl = Progress;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLProgressData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLProgressData::Serialize(FArchive& Ar) {
    guard(XMLProgressData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    XMLSerializeText(Ar, m_BackTexture);
    XMLSerializeText(Ar, m_BarTexture);
    // The gap follows the two texture names, and loading reads them in the same order. After a
    // load, XMLCheckRanges checks the gap against the pixel range.
    XMLSerializeWords(Ar, {m_Gap});
    XMLCheckRanges(Ar, {{TEXT("Progress gap"), m_Gap, XMLRANGE_Pixels}});
    return !Ar.IsError();
    unguard;
}
