// XMLItemWindowData: the ItemWindow element and the ZCItemWnd it builds.
#include "XMLItemWindowData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZItemWnd.h"

// Every size is -9999 and both textures "undefined" until Process or the archive sets them; Create
// treats an "undefined" texture as no image.
void XMLItemWindowData::Init() {
    XMLUIData::Init();
    m_Col = m_Row = m_MaxItem = m_ItemWidth = m_ItemHeight = m_GapX = m_GapY = XMLUI_UNDEFINED_INT;
    m_SelectedWidth = m_SelectedHeight = m_UnselectedWidth = m_UnselectedHeight = XMLUI_UNDEFINED_INT;
    m_SelectedTexture = m_UnselectedTexture = XMLUI_UNDEFINED_STRING;
}

// Init also resets the base part, so the base is reset twice here.
void XMLItemWindowData::Destroy() {
    XMLUIData::Destroy();
    Init();
}

// Reads the width, height and texture of one optional slot-image child into the given fields. Each
// value is required once the child exists, and on a refusal the fields read before it keep their
// new values.
INT XMLItemWindowData::ProcessSlotImage(XMLNode* Node, const TCHAR* Element, INT& Width, INT& Height,
                                        FString& Texture) {
    XMLNode* Child = nullptr;
    // With no child the fields stay untouched, so the texture stays "undefined" and Create applies
    // no image.
    if (!Node->GetUniqueChildNode(Element, &Child)) return 1;  // optional (a duplicate counts as absent)
    Width = Child->GetAttributeInt(TEXT("width"));
    if (Width == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):width in %s is not defined!!"), *m_Name, Element);
        return 0;
    }
    Height = Child->GetAttributeInt(TEXT("height"));
    if (Height == XMLUI_UNDEFINED_INT) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):height in %s is not defined!!"), *m_Name, Element);
        return 0;
    }
    Texture = Child->GetAttributeString(TEXT("texture"));
    if (Texture == XMLUI_UNDEFINED_STRING) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):texture in %s is not defined!!"), *m_Name, Element);
        return 0;
    }
    return 1;
}

INT XMLItemWindowData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLItemWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Fields are bound by reference, so the loop writes each one in place. The table order decides
    // which missing attribute is reported first, and the first missing one stops the element.
    const struct {
        const TCHAR* Attribute;
        INT& Field;
    } Required[] = {
        {TEXT("col"), m_Col},         {TEXT("row"), m_Row},           {TEXT("maxItem"), m_MaxItem},
        {TEXT("itemWidth"), m_ItemWidth}, {TEXT("itemHeight"), m_ItemHeight}, {TEXT("gapX"), m_GapX},
        {TEXT("gapY"), m_GapY},
    };
    for (const auto& R : Required) {
        R.Field = Node->GetAttributeInt(R.Attribute);
        if (R.Field == XMLUI_UNDEFINED_INT) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):%s is not defined!!"), *m_Name, R.Attribute);
            return 0;
        }
    }
    // SelectedItem is read first; its refusal stops the element before UnselectedItem is looked
    // at.
    if (!ProcessSlotImage(Node, TEXT("SelectedItem"), m_SelectedWidth, m_SelectedHeight, m_SelectedTexture)) return 0;
    if (!ProcessSlotImage(Node, TEXT("UnselectedItem"), m_UnselectedWidth, m_UnselectedHeight, m_UnselectedTexture))
        return 0;
    return 1;
    unguard;
}

INT XMLItemWindowData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLItemWindowData::Create);
    // All seven grid values come from Process, which refused any that was missing.
    ZCItemWnd* Grid = XMLNewControl<ZCItemWnd>(m_Col, m_Row, m_MaxItem, m_ItemWidth, m_ItemHeight, m_GapX, m_GapY);
    if (!Grid) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // Held as the control from the start, so that a refusal below frees it.
    m_pControl = Grid;
    // Loading the images before the base Create means a bad texture name fails the element before
    // the base Create runs.
    if (m_SelectedTexture != XMLUI_UNDEFINED_STRING &&
        !Grid->SetSelectedTexture(*m_SelectedTexture, m_SelectedWidth, m_SelectedHeight)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):Failed to load SelectedItemTex(%s)!!"), *m_Name,
                                    *m_SelectedTexture);
        DeleteUnregistered();
        return 0;
    }
    if (m_UnselectedTexture != XMLUI_UNDEFINED_STRING &&
        !Grid->SetUnselectedTexture(*m_UnselectedTexture, m_UnselectedWidth, m_UnselectedHeight)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):Failed to load UnelectedItemTex(%s)!!"), *m_Name,
                                    *m_UnselectedTexture);
        DeleteUnregistered();
        return 0;
    }
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLItemWindowData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    // The grid's creation puts its own default selection image back: the element's images
    // (loaded above, so they load again) go on once the grid exists.
    if (m_SelectedTexture != XMLUI_UNDEFINED_STRING)
        Grid->SetSelectedTexture(*m_SelectedTexture, m_SelectedWidth, m_SelectedHeight);
    // The results are not checked again, because the same files already loaded above.
    if (m_UnselectedTexture != XMLUI_UNDEFINED_STRING)
        Grid->SetUnselectedTexture(*m_UnselectedTexture, m_UnselectedWidth, m_UnselectedHeight);
    return 1;
    unguard;
}

INT XMLItemWindowData::Serialize(FArchive& Ar) {
    guard(XMLItemWindowData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // The record holds the nine words, the selected texture, the two unselected sizes, then the
    // unselected texture. Saving and loading walk the same order, so any change here changes the
    // archive format.
    XMLSerializeWords(Ar, {m_Col, m_Row, m_MaxItem, m_ItemWidth, m_ItemHeight, m_GapX, m_GapY, m_SelectedWidth,
                           m_SelectedHeight});
    XMLSerializeText(Ar, m_SelectedTexture);
    XMLSerializeWords(Ar, {m_UnselectedWidth, m_UnselectedHeight});
    // The ranges are checked after the sizes but before the last text is read.
    XMLCheckRanges(Ar, {{TEXT("ItemWindow col"), m_Col, XMLRANGE_SlotCount},
                        {TEXT("ItemWindow row"), m_Row, XMLRANGE_SlotCount},
                        {TEXT("ItemWindow maxItem"), m_MaxItem, XMLRANGE_SlotCount},
                        {TEXT("ItemWindow itemWidth"), m_ItemWidth, XMLRANGE_Pixels},
                        {TEXT("ItemWindow itemHeight"), m_ItemHeight, XMLRANGE_Pixels},
                        {TEXT("ItemWindow gapX"), m_GapX, XMLRANGE_Pixels},
                        {TEXT("ItemWindow gapY"), m_GapY, XMLRANGE_Pixels},
                        {TEXT("SelectedItem width"), m_SelectedWidth, XMLRANGE_Pixels},
                        {TEXT("SelectedItem height"), m_SelectedHeight, XMLRANGE_Pixels},
                        {TEXT("UnselectedItem width"), m_UnselectedWidth, XMLRANGE_Pixels},
                        {TEXT("UnselectedItem height"), m_UnselectedHeight, XMLRANGE_Pixels}});
    XMLSerializeText(Ar, m_UnselectedTexture);
    // The result is the archive's error state after every read, write and check above.
    return !Ar.IsError();
    unguard;
}
