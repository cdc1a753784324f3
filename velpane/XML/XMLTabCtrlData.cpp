// XMLTabCtrlData: the Tab element and its TabButton children.
#include "XMLTabCtrlData.h"

#include <memory>
#include <new>

#include "UnFile.h"
#include "XMLDataManager.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZTabControl.h"

// ---- One button --------------------------------------------------------------------------

void XMLTabButtonData::Reset() {
    // Each field goes back to the value the readers give for a missing attribute, so a reset
    // button looks like a TabButton with no attributes; m_Movable uses -1 as its missing marker.
    m_ButtonName = XMLUI_UNDEFINED_INT;
    m_Target = XMLUI_UNDEFINED_STRING;
    m_Width = m_Height = XMLUI_UNDEFINED_INT;
    m_NormalTex = m_PushedTex = XMLUI_UNDEFINED_STRING;
    m_Movable = -1;
    m_Gap = m_Tooltip = XMLUI_UNDEFINED_INT;
}

INT XMLTabButtonData::Serialize(FArchive& Ar) {
    // Loading expects the record in this order. Each word is four little-endian bytes and each
    // text a counted record, so moving a line breaks every archive already written.
    XMLSerializeWords(Ar, {m_ButtonName});
    XMLSerializeText(Ar, m_Target);
    XMLSerializeWords(Ar, {m_Width, m_Height});
    XMLSerializeText(Ar, m_NormalTex);
    XMLSerializeText(Ar, m_PushedTex);
    XMLSerializeWords(Ar, {m_Movable, m_Gap, m_Tooltip});
    // These checks run only after all fields are read. The undefined value and -1 pass every
    // range, so a button without a tooltip (-1) loads. movable and the texture names are not
    // range-checked.
    XMLCheckRanges(Ar, {{TEXT("TabButton buttonName"), m_ButtonName, XMLRANGE_StringIndex},
                        {TEXT("TabButton width"), m_Width, XMLRANGE_Pixels},
                        {TEXT("TabButton height"), m_Height, XMLRANGE_Pixels},
                        {TEXT("TabButton gap"), m_Gap, XMLRANGE_Pixels},
                        {TEXT("TabButton tooltip"), m_Tooltip, XMLRANGE_StringIndex}});
    return !Ar.IsError();
}

// ---- The tab row -------------------------------------------------------------------------

XMLTabCtrlData::XMLTabCtrlData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLTabCtrlData::~XMLTabCtrlData() { Destroy(); }

// m_Buttons owns its entries. Each is deleted here and the list is emptied, so Init and Destroy
// can both call this, and a second call finds nothing.
void XMLTabCtrlData::DeleteButtons() {
    for (XMLTabButtonData* Button : m_Buttons) delete Button;
    m_Buttons.Empty();
}

void XMLTabCtrlData::Init() {
    XMLUIData::Init();
    // This runs after the base reset, so a re-initialised element starts with no buttons.
    DeleteButtons();
}

void XMLTabCtrlData::Destroy() {
    XMLUIData::Destroy();
    DeleteButtons();
}

INT XMLTabCtrlData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLTabCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTabCtrlData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    TArray<XMLNode*> Children;
    // A failed child lookup refuses the whole element. Zero TabButton children is not checked and
    // gives a row with no buttons.
    if (!Node->GetChildNodeList(TEXT("TabButton"), &Children)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTabCtrlData(%s):failed to get child node list"), *m_Name);
        return 0;
    }
    for (XMLNode* Child : Children) {
        if (!Child) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLTabCtrlData(%s):TabButtonNodeList contains NULL"), *m_Name);
            return 0;
        }
        // The failing button is dropped; the ones before it stay in the list.
        auto Button = std::make_unique<XMLTabButtonData>();
        // Logs which attribute is missing and yields 0, so each check below is a single return.
        // Button is a unique_ptr, so every early return deletes the half-filled button.
        auto Missing = [&](const TCHAR* What) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLTabCtrlData(%s):%s is not defined"), *m_Name, What);
            return 0;
        };
        // buttonName, target, width, height, normalTex, pushedTex and movable are all required and
        // are tested in this order; the first missing one ends Process with 0.
        Button->SetButtonName(Child->GetAttributeInt(TEXT("buttonName")));
        if (Button->GetButtonName() == XMLUI_UNDEFINED_INT) return Missing(TEXT("buttonName"));
        Button->SetTarget(Child->GetAttributeString(TEXT("target")));
        if (Button->GetTarget() == XMLUI_UNDEFINED_STRING) return Missing(TEXT("target"));
        Button->SetWidth(Child->GetAttributeInt(TEXT("width")));
        if (Button->GetWidth() == XMLUI_UNDEFINED_INT) return Missing(TEXT("width"));
        Button->SetHeight(Child->GetAttributeInt(TEXT("height")));
        if (Button->GetHeight() == XMLUI_UNDEFINED_INT) return Missing(TEXT("height"));
        Button->SetNormalTex(Child->GetAttributeString(TEXT("normalTex")));
        if (Button->GetNormalTex() == XMLUI_UNDEFINED_STRING) return Missing(TEXT("normalTex"));
        Button->SetPushedTex(Child->GetAttributeString(TEXT("pushedTex")));
        if (Button->GetPushedTex() == XMLUI_UNDEFINED_STRING) return Missing(TEXT("pushedTex"));
        Button->SetMovable(Child->GetAttributeBool(TEXT("movable")));
        if (Button->GetMovable() == -1) return Missing(TEXT("movable"));
        // gap and tooltip are optional: a missing gap becomes 0 pixels, and a missing tooltip
        // becomes -1, meaning no tooltip string.
        const INT Gap = Child->GetAttributeInt(TEXT("gap"));
        Button->SetGap(Gap == XMLUI_UNDEFINED_INT ? 0 : Gap);
        const INT Tooltip = Child->GetAttributeInt(TEXT("tooltip"));
        Button->SetTooltip(Tooltip == XMLUI_UNDEFINED_INT ? -1 : Tooltip);
        // Ownership passes to m_Buttons only after every check has passed.
        m_Buttons.AddItem(Button.release());
    }
    return 1;
    unguard;
}

INT XMLTabCtrlData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLTabCtrlData::Create);
    // The control is built first because XMLUIData::Create needs m_pControl set and registers that
    // object.
    ZCTabControl* Tabs = XMLNewControl<ZCTabControl>();
    if (!Tabs) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLTabCtrlData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    m_pControl = Tabs;
    if (!XMLUIData::Create(Map, Parent)) {
        Error(TEXT("failed to create default property!!"));
        return 0;
    }
    // The control keeps the definitions until its load message; see the header.
    for (XMLTabButtonData* Button : m_Buttons) {
        // Null entries are skipped. A definition is a plain copy of the button's fields, with
        // movable passed as the split flag.
        if (!Button) continue;
        ZCTabDefinition Definition;
        Definition.TitleIndex = Button->GetButtonName();
        Definition.WindowName = Button->GetTarget();
        Definition.Width = Button->GetWidth();
        Definition.Height = Button->GetHeight();
        Definition.NormalTexture = Button->GetNormalTex();
        Definition.PushedTexture = Button->GetPushedTex();
        Definition.Gap = Button->GetGap();
        Definition.TooltipIndex = Button->GetTooltip();
        Definition.bSplit = Button->GetMovable();
        Tabs->AddTabControl(Definition);
    }
    // This is called once, after every definition has been added.
    Tabs->UpdateTabWindows();
    return 1;
    unguard;
}

INT XMLTabCtrlData::Serialize(FArchive& Ar) {
    guard(XMLTabCtrlData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // When saving, the count is the list's size; when loading, this starting value is overwritten
    // by the stored count.
    INT Count = m_Buttons.Num();
    Ar << Count;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (XMLTabButtonData* Button : m_Buttons)
            if (!Button || !Button->Serialize(Ar)) return 0;
        return !Ar.IsError();
    }
    // A count no archive of ours holds, or more records than bytes left, is a damaged record,
    // never an allocation.
    const INT Remaining = Ar.Remaining();
    // Example: a count of 50 with 20 bytes left is refused before any button is allocated, since
    // each record needs at least four bytes for buttonName alone.
    if (Count < 0 || Count > XDAT_MAX_CHILDREN || (Remaining != INDEX_NONE && Count > Remaining)) return 0;
    for (INT i = 0; i < Count; i++) {
        // With the nothrow form, an allocation failure is logged and returns 0 instead of
        // throwing.
        XMLTabButtonData* Button = new (std::nothrow) XMLTabButtonData();
        if (!Button) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLTabCtrlData(%s):creation of a tab button failed!!"), *m_Name);
            return 0;
        }
        // The button is added before its record is read, so a button whose record fails is still
        // owned by the list and is later deleted by DeleteButtons.
        m_Buttons.AddItem(Button);
        if (!Button->Serialize(Ar)) return 0;
    }
    return 1;
    unguard;
}
