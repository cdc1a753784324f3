// XMLConstantData: Constant sections and their four kinds of items.
#include "XMLConstantData.h"

#include "UnFile.h"
#include "XMLUIManager.h"
#include "ZConsoleServices.h"
#include "ZConstantManager.h"

namespace {

// The most constants of one kind read back from an archive.
enum { XDAT_MAX_CONSTANTS = 100000 };

// With no console services every Create below returns 0 and sets nothing.
ZCConstantManager* Manager() { return GConsoleServices ? GConsoleServices->GetConstantManager() : nullptr; }

// The kinds: element name and maker, in the order the manager receives them.
struct FConstantKind {
    // The table index is the kind, so this order sets the order in which items are processed,
    // created and archived: ints, strings, bools, floats.
    const TCHAR* Element;
    XMLConstantItemData* (*Make)();
};
// Each maker returns a new item of its kind, and the caller owns it.
template <class T> XMLConstantItemData* MakeItem() { return new T(); }
const FConstantKind GConstantKinds[XMLConstantData::KIND_Count] = {
    {TEXT("ConstantInt"), &MakeItem<XMLConstantIntData>},
    {TEXT("ConstantString"), &MakeItem<XMLConstantStringData>},
    {TEXT("ConstantBool"), &MakeItem<XMLConstantBoolData>},
    {TEXT("ConstantFloat"), &MakeItem<XMLConstantFloatData>},
};

}  // namespace

// Every kind reads its id the same way; an absent id is reported and refuses the item before its
// value is read.
INT XMLConstantItemData::ProcessID(XMLNode* Node) {
    m_ID = Node->GetAttributeInt(TEXT("id"));
    if (m_ID != XMLUI_UNDEFINED_INT) return 1;
    XMLUIManager::PrintErrorMsg(TEXT("XMLConstantData:id is not defined!!"));
    return 0;
}

namespace {
// Returns 0 so that each Process can hand back the result directly after the report.
INT ConstantValueMissing() {
    XMLUIManager::PrintErrorMsg(TEXT("XMLConstantData:value is not defined!!"));
    return 0;
}
}  // namespace

// ---- The four kinds ----------------------------------------------------------------------

INT XMLConstantIntData::Process(XMLNode* Node) {
    if (!ProcessID(Node)) return 0;
    m_Value = Node->GetAttributeInt(TEXT("value"));
    return m_Value != XMLUI_UNDEFINED_INT ? 1 : ConstantValueMissing();
}
INT XMLConstantIntData::Create() {
    if (!Manager()) return 0;
    // Manager() is called again here and returns the same service that was just checked.
    Manager()->SetConstantInt(m_ID, m_Value);
    return 1;
}
// The record is the id followed by the value, and the other three kinds use the same shape.
void XMLConstantIntData::Serialize(FArchive& Ar) { Ar << m_ID << m_Value; }
void XMLConstantIntData::Init() {
    XMLConstantItemData::Init();
    m_Value = XMLUI_UNDEFINED_INT;
}

INT XMLConstantStringData::Process(XMLNode* Node) {
    if (!ProcessID(Node)) return 0;
    m_Value = Node->GetAttributeString(TEXT("value"));
    return m_Value != XMLUI_UNDEFINED_STRING ? 1 : ConstantValueMissing();
}
INT XMLConstantStringData::Create() {
    if (!Manager()) return 0;
    Manager()->SetConstantString(m_ID, m_Value);
    return 1;
}
void XMLConstantStringData::Serialize(FArchive& Ar) { Ar << m_ID << m_Value; }
void XMLConstantStringData::Init() {
    XMLConstantItemData::Init();
    m_Value = XMLUI_UNDEFINED_STRING;
}

INT XMLConstantBoolData::Process(XMLNode* Node) {
    if (!ProcessID(Node)) return 0;
    m_Value = Node->GetAttributeBool(TEXT("value"));
    // -1 is the unset boolean, so an absent value refuses the item.
    return m_Value != -1 ? 1 : ConstantValueMissing();
}
INT XMLConstantBoolData::Create() {
    if (!Manager()) return 0;
    Manager()->SetConstantBool(m_ID, m_Value);
    return 1;
}
void XMLConstantBoolData::Serialize(FArchive& Ar) { Ar << m_ID << m_Value; }
void XMLConstantBoolData::Init() {
    XMLConstantItemData::Init();
    m_Value = -1;
}

INT XMLConstantFloatData::Process(XMLNode* Node) {
    if (!ProcessID(Node)) return 0;
    m_Value = Node->GetAttributeFloat(TEXT("value"));
    // A file value equal to XMLUI_UNDEFINED_FLOAT cannot be told apart from an absent one, so it
    // is refused as missing.
    return m_Value != XMLUI_UNDEFINED_FLOAT ? 1 : ConstantValueMissing();
}
INT XMLConstantFloatData::Create() {
    if (!Manager()) return 0;
    Manager()->SetConstantFloat(m_ID, m_Value);
    return 1;
}
void XMLConstantFloatData::Serialize(FArchive& Ar) { Ar << m_ID << m_Value; }
void XMLConstantFloatData::Init() {
    XMLConstantItemData::Init();
    m_Value = XMLUI_UNDEFINED_FLOAT;
}

XMLConstantData::~XMLConstantData() { Destroy(); }

// Items of each kind are deleted and the arrays emptied; a second call finds them empty.
void XMLConstantData::Destroy() {
    for (TArray<XMLConstantItemData*>& Items : m_Items) {
        for (XMLConstantItemData* Item : Items) delete Item;
        Items.Empty();
    }
}

// Process never fails the section as a whole: refused items are reported and dropped, and a kind
// with no children adds nothing.
INT XMLConstantData::Process(XMLNode* Node) {
    guard(XMLConstantData::Process);
    for (INT Kind = 0; Kind < KIND_Count; Kind++) {
        TArray<XMLNode*> Nodes;
        Node->GetChildNodeList(GConstantKinds[Kind].Element, &Nodes);
        for (XMLNode* ItemNode : Nodes) {
            XMLConstantItemData* Item = GConstantKinds[Kind].Make();
            // An item without id or value has been reported; handing its unset values on
            // would give the scripts -9999 or "undefined" as if the file had said so.
            if (!Item->Process(ItemNode)) {
                delete Item;
                continue;
            }
            m_Items[Kind].AddItem(Item);
        }
    }
    return 1;
    unguard;
}

// Creation goes on past a failure so that every failing id is reported. For example, with no
// constant manager each item is reported and the result is 0.
INT XMLConstantData::Create() {
    guard(XMLConstantData::Create);
    INT Result = 1;
    for (const TArray<XMLConstantItemData*>& Items : m_Items)
        for (XMLConstantItemData* Item : Items)
            if (!Item->Create()) {
                XMLUIManager::PrintErrorMsg(TEXT("Failed to add Constant(id=%d)!!"), Item->GetID());
                Result = 0;
            }
    return Result;
    unguard;
}

// The record is four count-prefixed blocks, one per kind, in table order; when saving, the loop
// moves straight on to the next kind.
INT XMLConstantData::Serialize(FArchive& Ar) {
    guard(XMLConstantData::Serialize);
    for (INT Kind = 0; Kind < KIND_Count; Kind++) {
        INT Count = m_Items[Kind].Num();
        Ar << Count;
        if (Ar.IsError()) return 0;
        if (Ar.IsSaving()) {
            for (XMLConstantItemData* Item : m_Items[Kind]) Item->Serialize(Ar);
            continue;
        }
        // A negative count or one above XDAT_MAX_CONSTANTS refuses the load. Loaded items are
        // appended after any items the section already holds.
        if (Count < 0 || Count > XDAT_MAX_CONSTANTS) return 0;
        for (INT i = 0; i < Count; i++) {
            XMLConstantItemData* Item = GConstantKinds[Kind].Make();
            m_Items[Kind].AddItem(Item);
            // The item is added before it is read, so one whose read fails is still owned by the
            // section and freed by Destroy.
            Item->Serialize(Ar);
            if (Ar.IsError()) return 0;
        }
    }
    return !Ar.IsError();
    unguard;
}
