// XMLComboBoxData: the ComboBox element, its ComboItem records and the ZCComboBox it builds.
#include "XMLComboBoxData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZComboBox.h"

// The two indices are range-checked as soon as they are read, before the text and the reserved
// value.
void operator<<(FArchive& Ar, ComboItem& Item) {
    XMLSerializeWords(Ar, {Item.m_SysString, Item.m_SystemMsg});
    XMLCheckRanges(Ar, {{TEXT("ComboItem sysstring"), Item.m_SysString, XMLRANGE_StringIndex},
                        {TEXT("ComboItem systemMsg"), Item.m_SystemMsg, XMLRANGE_StringIndex}});
    XMLSerializeText(Ar, Item.m_Text);
    XMLSerializeWords(Ar, {Item.m_Reserved});
}

XMLComboBoxData::~XMLComboBoxData() { FreeItems(); }

// Each owned item is deleted and the array emptied; the destructor and archive loading both use
// this, so loading replaces the items rather than adding to them.
void XMLComboBoxData::FreeItems() {
    for (ComboItem* Item : m_Items) delete Item;
    m_Items.Empty();
}

INT XMLComboBoxData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLComboBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLComboBoxData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    TArray<XMLNode*> Children;
    // Failing to list the children refuses the definition; zero ComboItem children is accepted and
    // gives an empty box.
    if (!Node->GetChildNodeList(TEXT("ComboItem"), &Children)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLComboBoxData(%s):failed to get child node list"), *m_Name);
        return 0;
    }
    for (XMLNode* Child : Children) {
        // Every child becomes an item, even one with no text attribute at all; that case is only
        // caught in Create.
        ComboItem* Item = new ComboItem();
        Item->SetSysString(Child->GetAttributeInt(TEXT("sysstring")));
        Item->SetSystemMsg(Child->GetAttributeInt(TEXT("systemMsg")));
        Item->SetText(Child->GetAttributeString(TEXT("text")));
        Item->SetReserved(Child->GetAttributeInt(TEXT("reserved")));
        m_Items.AddItem(Item);
    }
    return 1;
    unguard;
}

INT XMLComboBoxData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLComboBoxData::Create);
    ZCComboBox* Box = XMLNewControl<ZCComboBox>();
    if (!Box) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLComboBoxData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // Held as the control from the start, so that a refusal below frees it.
    m_pControl = Box;
    // The order of the checks is the precedence. An item with sysstring 5 and text "x" adds system
    // string 5, and its text is ignored.
    for (ComboItem* Item : m_Items) {
        check(Item);
        // A reserved value of 0 counts as given, so it still selects the two-argument form.
        const UBOOL bReserved = Item->GetReserved() != XMLUI_UNDEFINED_INT;
        const INT Reserved = Item->GetReserved();
        if (Item->GetSysString() != XMLUI_UNDEFINED_INT) {
            if (bReserved)
                Box->AddString(Item->GetSysString(), Reserved);
            else
                Box->AddString(Item->GetSysString());
        } else if (Item->GetSystemMsg() != XMLUI_UNDEFINED_INT) {
            if (bReserved)
                Box->AddStringSystemMsg(Item->GetSystemMsg(), Reserved);
            else
                Box->AddStringSystemMsg(Item->GetSystemMsg());
        } else if (Item->GetText() != XMLUI_UNDEFINED_STRING) {
            if (bReserved)
                Box->AddString(*Item->GetText(), Reserved);
            else
                Box->AddString(*Item->GetText());
        } else {
            // The box is still unregistered, so DeleteUnregistered frees it and the definition
            // keeps no control.
            XMLUIManager::PrintErrorMsg(TEXT("XMLComboBoxData(%s):undefined string!!"), *m_Name);
            DeleteUnregistered();
            return 0;
        }
    }
    // Entry 0 is selected even when no item was added.
    Box->SetSelectedNum(0);
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLComboBoxData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLComboBoxData::Serialize(FArchive& Ar) {
    guard(XMLComboBoxData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // When saving, the count is the number of items held; when loading, it is overwritten by the
    // value read.
    INT Count = m_Items.Num();
    Ar << Count;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (ComboItem* Item : m_Items) {
            check(Item);
            Ar << *Item;
        }
        return !Ar.IsError();
    }
    // A negative count or one above XDAT_MAX_COMBO_ITEMS is refused before the current items are
    // freed, so they are kept.
    if (Count < 0 || Count > XDAT_MAX_COMBO_ITEMS) return 0;
    FreeItems();
    for (INT i = 0; i < Count && !Ar.IsError(); i++) {
        ComboItem* Item = new ComboItem();
        // The item is owned before it is read, so one whose read fails is still freed with the
        // rest; the loop stops at the first error.
        m_Items.AddItem(Item);
        Ar << *Item;
    }
    return !Ar.IsError();
    unguard;
}
