// XMLShortcutItemWindowData: the ShortcutItemWindow element.
#include "XMLShortcutItemWindowData.h"

#include "UnFile.h"
#include "XMLUIManager.h"

XMLShortcutItemWindowData::XMLShortcutItemWindowData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLShortcutItemWindowData::~XMLShortcutItemWindowData() { Destroy(); }

// Called from the constructor. It resets the base properties and turns the outline flag off.
void XMLShortcutItemWindowData::Init() {
    XMLUIData::Init();
    m_AlwaysShowOutline = 0;
}

void XMLShortcutItemWindowData::Destroy() {
    XMLUIData::Destroy();
    m_AlwaysShowOutline = 0;
}

INT XMLShortcutItemWindowData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLShortcutItemWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutItemWindowData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // Only a result of exactly 1 turns the outline on. Any other value, including the one given
    // for a missing attribute, stores 0.
    m_AlwaysShowOutline = Node->GetAttributeBool(TEXT("alwaysShowOutline")) == 1 ? 1 : 0;
    return 1;
    unguard;
}

namespace {
// Holds the slot maker, null until a registration row is constructed. A later row replaces an
// earlier one.
FXMLShortcutSlotMaker GXMLShortcutSlotMaker = nullptr;
}

FXMLShortcutSlotMakerRow::FXMLShortcutSlotMakerRow(FXMLShortcutSlotMaker Make) { GXMLShortcutSlotMaker = Make; }

FXMLShortcutSlotMaker GetXMLShortcutSlotMaker() { return GXMLShortcutSlotMaker; }

INT XMLShortcutItemWindowData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLShortcutItemWindowData::Create);
    FXMLShortcutSlotMaker Make = GetXMLShortcutSlotMaker();
    // Both cases, no registered maker and a maker that returns null, report "creation failed" and
    // return 0.
    ZCWnd* Slot = Make ? Make(m_AlwaysShowOutline) : nullptr;
    if (!Slot) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutItemWindowData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // The slot must be in m_pControl before the base Create, which registers and configures that
    // control.
    m_pControl = Slot;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLShortcutItemWindowData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLShortcutItemWindowData::Serialize(FArchive& Ar) {
    guard(XMLShortcutItemWindowData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // Only the outline flag follows the base record, and loading reads it back in the same place.
    XMLSerializeWords(Ar, {m_AlwaysShowOutline});
    return !Ar.IsError();
    unguard;
}
