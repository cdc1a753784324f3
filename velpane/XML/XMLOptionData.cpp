// XMLOptionData: Option sections and their items.
#include "XMLOptionData.h"

#include "UnFile.h"
#include "XMLUIManager.h"

namespace {

// The most items of one section read back from an archive.
enum { XDAT_MAX_OPTION_ITEMS = 100000 };

}  // namespace

// Name then default is the per-item part of the section's archive record. Saving and loading use
// the same order, so the fields line up again when the record is read back.
void XMLOptionItemData::Serialize(FArchive& Ar) { Ar << m_Name << m_Default; }

void XMLOptionData::Init() {
    m_Section = XMLUI_UNDEFINED_STRING;
    m_Items.Empty();
}

void XMLOptionData::Destroy() {
    // Each item was allocated with new by Process or Serialize and is owned by this list, so it is
    // deleted before the list is emptied.
    for (XMLOptionItemData* Item : m_Items) delete Item;
    m_Items.Empty();
}

INT XMLOptionData::Process(XMLNode* Node) {
    guard(XMLOptionData::Process);
    m_Section = Node->GetAttributeString(TEXT("section"));
    // A missing section attribute comes back as the undefined marker and fails the whole section
    // before any item is read.
    if (m_Section == XMLUI_UNDEFINED_STRING) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLOptionData:failed to get section!!"));
        return 0;
    }
    TArray<XMLNode*> Nodes;
    if (!Node->GetChildNodeList(TEXT("OptionItem"), &Nodes)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLOptionData:failed to get OptionItem elements!!"));
        return 0;
    }
    // Items are read in document order. The first item without a name or default returns 0 at
    // once, and the items already added stay in m_Items until Destroy frees them.
    for (XMLNode* ItemNode : Nodes) {
        check(ItemNode);
        const FString Name = ItemNode->GetAttributeString(TEXT("name"));
        if (Name == XMLUI_UNDEFINED_STRING) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLOptionData:name is not defined!!"));
            return 0;
        }
        const FString Default = ItemNode->GetAttributeString(TEXT("default"));
        if (Default == XMLUI_UNDEFINED_STRING) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLOptionData:default is not defined!!"));
            return 0;
        }
        XMLOptionItemData* Item = new XMLOptionItemData();
        Item->SetName(Name);
        Item->SetDefault(Default);
        m_Items.AddItem(Item);
    }
    return 1;
    unguard;
}

INT XMLOptionData::Create() {
    // Nothing is built from option items. Create only asserts that no stored pointer is null, and
    // DestroyOption does the same by calling it.
    for (XMLOptionItemData* Item : m_Items) check(Item);
    return 1;
}

INT XMLOptionData::Serialize(FArchive& Ar) {
    guard(XMLOptionData::Serialize);
    INT Count = m_Items.Num();
    Ar << m_Section << Count;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (XMLOptionItemData* Item : m_Items) Item->Serialize(Ar);
        return !Ar.IsError();
    }
    // On load the count comes from the archive, so a negative count or one above 100000 is treated
    // as a damaged record before anything is allocated. For example, -1 or 200000 returns 0 with
    // m_Items unchanged.
    if (Count < 0 || Count > XDAT_MAX_OPTION_ITEMS) return 0;
    for (INT i = 0; i < Count; i++) {
        XMLOptionItemData* Item = new XMLOptionItemData();
        // The item is added before it is read, so when the read fails it is still owned by m_Items
        // and freed by Destroy.
        m_Items.AddItem(Item);
        Item->Serialize(Ar);
        if (Ar.IsError()) return 0;
    }
    return 1;
    unguard;
}
