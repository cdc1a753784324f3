// XMLShortcutData: Shortcut sections and their items.
#include "XMLShortcutData.h"

#include "UnFile.h"
#include "XMLUIManager.h"
#include "ZConsoleServices.h"
#include "ZShortcutManager.h"

namespace {

// The most items of one section read back from an archive.
enum { XDAT_MAX_SHORTCUT_ITEMS = 100000 };

// When the console services global is null there is no key-binding table. Create and
// DestroyShortcut then skip all binding work and still return 1.
ZCShortcutManager* ShortcutTable() { return GConsoleServices ? GConsoleServices->GetShortcutManager() : nullptr; }

}  // namespace

void XMLShortcutItemData::Init() {
    // 0 stands for "no key", both for the main key and for each modifier.
    m_Key = m_Subkey1 = m_Subkey2 = 0;
    m_Command = XMLUI_UNDEFINED_STRING;
}

void XMLShortcutItemData::Serialize(FArchive& Ar) { Ar << m_Key << m_Subkey1 << m_Subkey2 << m_Command; }

void XMLShortcutData::Init() {
    m_Name = XMLUI_UNDEFINED_STRING;
    m_State = XMLUI_UNDEFINED_STRING;
    m_Items.Empty();
    // Clearing m_bBound keeps DestroyShortcut from removing bindings this section never made.
    m_bBound = 0;
}

void XMLShortcutData::Destroy() {
    for (XMLShortcutItemData* Item : m_Items) delete Item;
    m_Items.Empty();
}

INT XMLShortcutData::ReadKey(XMLNode* Node, const TCHAR* Attribute, UBOOL bModifier, INT& Out) {
    // Out is set to 0 first, so every early return leaves "no key". A missing modifier returns 1
    // with Out 0. For example, an item without subkey2 binds with only key and subkey1.
    Out = 0;
    if (!Node->HasAttribute(Attribute)) {
        if (bModifier) return 1;
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutData(%s):%s is not defined!!"), *m_Name, Attribute);
        return 0;
    }
    // An attribute whose text is no engine key name reads as 0 here.
    Out = Node->GetAttributeInputKey(Attribute);
    if (Out != 0) return 1;
    // A name that is no engine key reads as none: the main key is then missing; a modifier
    // is left out, and the file's author hears which name it was ("None" says so itself).
    if (!bModifier) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutData(%s):%s is not defined!!"), *m_Name, Attribute);
        return 0;
    }
    const FString Name = Node->GetAttributeString(Attribute);
    if (Name != TEXT("None"))
        XMLUIManager::PrintMsg(TEXT("XMLShortcutData(%s):%s \"%s\" is not a key name; no modifier"), *m_Name, Attribute,
                               *Name);
    return 1;
}

INT XMLShortcutData::Process(XMLNode* Node) {
    guard(XMLShortcutData::Process);
    m_Name = Node->GetAttributeString(TEXT("name"));
    m_State = Node->GetAttributeString(TEXT("state"));
    // A missing state becomes the empty string, which binds the section's items in every UI state.
    if (m_State == XMLUI_UNDEFINED_STRING) m_State.Empty();
    TArray<XMLNode*> Nodes;
    if (!Node->GetChildNodeList(TEXT("ShortcutItem"), &Nodes)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutData(%s):failed to get ShortcutItem elements!!"), *m_Name);
        return 0;
    }
    for (XMLNode* ItemNode : Nodes) {
        check(ItemNode);
        INT Key = 0, Subkey1 = 0, Subkey2 = 0;
        // Attributes are checked in the order key, command, subkey1, subkey2. The first failure
        // ends the section, and the items read before it stay in m_Items.
        if (!ReadKey(ItemNode, TEXT("key"), 0, Key)) return 0;
        const FString Command = ItemNode->GetAttributeString(TEXT("command"));
        if (Command == XMLUI_UNDEFINED_STRING) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutData(%s):command is not defined!!"), *m_Name);
            return 0;
        }
        if (!ReadKey(ItemNode, TEXT("subkey1"), 1, Subkey1)) return 0;
        if (!ReadKey(ItemNode, TEXT("subkey2"), 1, Subkey2)) return 0;
        XMLShortcutItemData* Item = new XMLShortcutItemData();
        Item->SetKey(Key);
        Item->SetCommand(Command);
        if (Subkey1) Item->SetSubkey1(Subkey1);
        if (Subkey2) Item->SetSubkey2(Subkey2);
        m_Items.AddItem(Item);
    }
    return 1;
    unguard;
}

INT XMLShortcutData::Create() {
    guard(XMLShortcutData::Create);
    ZCShortcutManager* Table = ShortcutTable();
    // Without a table nothing is bound and m_bBound is not set, so a later DestroyShortcut removes
    // nothing.
    if (!Table) return 1;
    for (XMLShortcutItemData* Item : m_Items) {
        check(Item);
        // Only an archive written by another build can hold a combination the table refuses.
        if (!Table->SetCommand(Item->GetCommand(), Item->GetKey(), Item->GetSubkey1(), Item->GetSubkey2(), m_State))
            XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutData(%s):keys %d+%d+%d cannot be bound!!"), *m_Name,
                                        Item->GetKey(), Item->GetSubkey1(), Item->GetSubkey2());
    }
    // Set even when the table refused some combinations. DestroyShortcut then calls RemoveCommand
    // for every item, refused ones included.
    m_bBound = 1;
    return 1;
    unguard;
}

INT XMLShortcutData::DestroyShortcut() {
    guard(XMLShortcutData::DestroyShortcut);
    ZCShortcutManager* Table = ShortcutTable();
    // Removal happens only after a successful Create and passes m_State, so each binding is
    // removed under the same state it was bound with.
    if (m_bBound && Table)
        for (XMLShortcutItemData* Item : m_Items) {
            check(Item);
            Table->RemoveCommand(Item->GetKey(), Item->GetSubkey1(), Item->GetSubkey2(), m_State);
        }
    // Cleared in every case, so a second call removes nothing.
    m_bBound = 0;
    return 1;
    unguard;
}

INT XMLShortcutData::Serialize(FArchive& Ar) {
    guard(XMLShortcutData::Serialize);
    INT Count = m_Items.Num();
    Ar << m_Name << m_State << Count;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (XMLShortcutItemData* Item : m_Items) {
            check(Item);
            Item->Serialize(Ar);
        }
        return !Ar.IsError();
    }
    // The count is read from the archive. A negative count, or one above 100000 (for example
    // 150000), returns 0 before any item is allocated.
    if (Count < 0 || Count > XDAT_MAX_SHORTCUT_ITEMS) return 0;
    for (INT i = 0; i < Count; i++) {
        XMLShortcutItemData* Item = new XMLShortcutItemData();
        // Added before the read so that a failed read still leaves the item owned by m_Items for
        // Destroy to free.
        m_Items.AddItem(Item);
        Item->Serialize(Ar);
        if (Ar.IsError()) return 0;
    }
    return 1;
    unguard;
}
