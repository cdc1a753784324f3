// XMLTextureCtrlData: the Texture element.
#include "XMLTextureCtrlData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZTextureCtrl.h"

namespace {

// The layer value that puts the control behind its siblings.
const INT GTextureLayerBackground = 1;

}  // namespace

XMLTextureCtrlData::XMLTextureCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLTextureCtrlData::~XMLTextureCtrlData() { Destroy(); }

// The coordinates are left alone here, so they stay as the constructor or the last TextureCoords
// set them.
void XMLTextureCtrlData::Init() {
    XMLUIData::Init();
    m_File = XMLUI_UNDEFINED_STRING;
    m_Type = m_Layer = 0;
}

void XMLTextureCtrlData::Destroy() {
    XMLUIData::Destroy();
    m_File = XMLUI_UNDEFINED_STRING;
    m_Type = m_Layer = 0;
}

INT XMLTextureCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLTextureCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextureCtrlData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Each attribute is stored exactly as its reader returns it, including the reader's value for
    // a missing type or layer.
    SetText(Node->GetAttributeString(TEXT("file")));
    SetTextureType(Node->GetAttributeTextureCtrlType(TEXT("type")));
    SetTextureLayer(Node->GetAttributeLayer(TEXT("layer")));

    XMLNode* Coords = nullptr;
    // A missing TextureCoords child is not an error; the coordinates keep their current values.
    if (!Node->GetUniqueChildNode(TEXT("TextureCoords"), &Coords)) return 1;
    INT U = Coords->GetAttributeInt(TEXT("u"));
    INT V = Coords->GetAttributeInt(TEXT("v"));
    // u and v default to 0, while usize and vsize are required.
    if (U == XMLUI_UNDEFINED_INT) U = 0;
    if (V == XMLUI_UNDEFINED_INT) V = 0;
    const INT USize = Coords->GetAttributeInt(TEXT("usize"));
    if (USize == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextureCtrlData(%s):width is not defined!!"), *m_Name);
        return 0;
    }
    const INT VSize = Coords->GetAttributeInt(TEXT("vsize"));
    if (VSize == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextureCtrlData(%s):height is not defined!!"), *m_Name);
        return 0;
    }
    // The two sizes are converted to FLOAT for the rectangle.
    SetTextureCoords(U, V, USize, VSize);
    return 1;
    unguard;
}

INT XMLTextureCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLTextureCtrlData::Create);
    ZCTextureCtrl* Texture = XMLNewControl<ZCTextureCtrl>(m_File, m_Type, m_Coords);
    if (!Texture) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextureCtrlData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Texture;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTextureCtrlData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    // On the attached control: registration set its style from the definition's bits.
    if (m_Layer == GTextureLayerBackground)
        m_pControl->SetWindowStyle(m_pControl->GetVelpaneStyle() | (DWORD)XSTYLE_ALWAYSONBACK);
    return 1;
    unguard;
}

INT XMLTextureCtrlData::Serialize(FArchive& Ar) {
    guard(XMLTextureCtrlData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    XMLSerializeText(Ar, m_File);
    // Width and Height are floats stored as their four raw bytes, so they are checked as floats
    // below, while u and v use the integer check.
    XMLSerializeWords(Ar, {m_Type, m_Layer, m_Coords.X, m_Coords.Y, m_Coords.Width, m_Coords.Height});
    XMLCheckRanges(Ar, {{TEXT("TextureCoords u"), m_Coords.X, XMLRANGE_Texels},
                        {TEXT("TextureCoords v"), m_Coords.Y, XMLRANGE_Texels}});
    XMLCheckFloat(Ar, TEXT("TextureCoords usize"), m_Coords.Width, XMLRANGE_Texels);
    XMLCheckFloat(Ar, TEXT("TextureCoords vsize"), m_Coords.Height, XMLRANGE_Texels);
    return !Ar.IsError();
    unguard;
}
