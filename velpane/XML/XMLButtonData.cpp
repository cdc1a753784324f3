// XMLButtonData: the Button element and the ZCButton it builds.
#include "XMLButtonData.h"

#include "UnFile.h"
#include "XMLNewControl.h"
#include "XMLUIManager.h"
#include "ZButton.h"

// Init runs here so a fresh definition starts with every texture name undefined, both flags at -1
// and DisableTime undefined; these unset values are what the getters and Create test for.
XMLButtonData::XMLButtonData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLButtonData::~XMLButtonData() { Destroy(); }

void XMLButtonData::Init() {
    XMLUIData::Init();
    // The undefined string means "not given here" to InheritedTex, so a texture left at this value
    // makes the lookup move on to the extended Button definition.
    m_NormalTex = m_PushedTex = m_HighlightTex = m_DropTex = XMLUI_UNDEFINED_STRING;
    // -1 marks an absent flag: GetNoHighlight reads it as 0 (highlight on) and GetDefaultSoundOn
    // reads it as 1 (sound on).
    m_NoHighlight = m_DefaultSoundOn = -1;
    m_DisableTime = XMLUI_UNDEFINED_INT;
}

// After the base teardown only the two flags are reset; the texture names, button name and disable
// time keep their values until Init runs again.
void XMLButtonData::Destroy() {
    XMLUIData::Destroy();
    m_NoHighlight = m_DefaultSoundOn = -1;
}

// ---- Texture names along extends ---------------------------------------------------------

FString XMLButtonData::InheritedTex(FString XMLButtonData::*Member) {
    // Bounded like every extends walk: the chain can never loop.
    XMLButtonData* Data = this;
    // The walk returns the first defined value, starting with this definition. It stops with
    // "undefined" when the extended definition is missing or its type is not Button. For example,
    // if A extends B, B extends C, and only C gives normalTex, A gets C's name; if B were of
    // another type, A would get "undefined" even though C gives one.
    for (INT Step = 0; Data && Step < XMLUI_MAX_EXTENDS; Step++) {
        if (Data->*Member != XMLUI_UNDEFINED_STRING) return Data->*Member;
        XMLUIData* Next = Data->GetExtendedData();
        if (!Next || Next->GetType() != TEXT("Button")) break;
        Data = dynamic_cast<XMLButtonData*>(Next);
    }
    return XMLUI_UNDEFINED_STRING;
}

// Each name is looked up on its own through a member pointer, so a button can take normalTex from
// itself and pushedTex from a parent.
FString XMLButtonData::GetNormalTex() { return InheritedTex(&XMLButtonData::m_NormalTex); }
FString XMLButtonData::GetPushedTex() { return InheritedTex(&XMLButtonData::m_PushedTex); }
FString XMLButtonData::GetHighlightTex() { return InheritedTex(&XMLButtonData::m_HighlightTex); }
FString XMLButtonData::GetDropTex() { return InheritedTex(&XMLButtonData::m_DropTex); }

// ---- Process -----------------------------------------------------------------------------

INT XMLButtonData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLButtonData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLButtonData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    // An absent buttonName stays XMLUI_UNDEFINED_INT, and Create names the button only when it is
    // set.
    m_ButtonName = Node->GetAttributeInt(TEXT("buttonName"));
    m_NormalTex = Node->GetAttributeString(TEXT("normalTex"));
    m_PushedTex = Node->GetAttributeString(TEXT("pushedTex"));
    m_HighlightTex = Node->GetAttributeString(TEXT("highlightTex"));
    m_DropTex = Node->GetAttributeString(TEXT("dropTex"));
    // An absent boolean comes back as -1 and is stored as is, so the getters can apply their
    // defaults.
    SetNoHighlight(Node->GetAttributeBool(TEXT("noHighlight")));
    SetDefaultSoundOn(Node->GetAttributeBool(TEXT("defaultSoundOn")));
    SetDisableTime(Node->GetAttributeInt(TEXT("DisableTime")));
    // Nothing is required yet: the textures may come through extends.
    return 1;
    unguard;
}

// ---- Create ------------------------------------------------------------------------------

INT XMLButtonData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLButtonData::Create);
    // ZBS_NOOVER is used only when noHighlight is given and nonzero.
    const INT Style = GetNoHighlight() ? ZBS_NOOVER : 0;
    const FString Normal = GetNormalTex(), Pushed = GetPushedTex();
    const FString Over = GetHighlightTex(), Drop = GetDropTex();
    // Only normal and pushed are required, after the extends lookup; without either one no control
    // is made, so there is nothing to free.
    if (Normal == XMLUI_UNDEFINED_STRING || Pushed == XMLUI_UNDEFINED_STRING) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLButtonData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // Without a highlight name the button derives "<normal>_over" itself (unless
    // noHighlight); with a drop name only, the four-name form gets an empty over name.
    const UBOOL bOver = Over != XMLUI_UNDEFINED_STRING, bDrop = Drop != XMLUI_UNDEFINED_STRING;
    ZCButton* Button = nullptr;
    // Highlight only gives the three-name form, neither gives the two-name form, and any drop name
    // gives the four-name form.
    if (!bOver && !bDrop)
        Button = XMLNewControl<ZCButton>(*Normal, *Pushed, Style);
    else if (!bDrop)
        Button = XMLNewControl<ZCButton>(*Normal, *Pushed, *Over, Style);
    else
        Button = XMLNewControl<ZCButton>(*Normal, *Pushed, bOver ? *Over : TEXT(""), *Drop, Style);
    if (!Button) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLButtonData(%s):creation failed!!"), *m_Name);
        return 0;
    }
    // The button gets a name only when buttonName was given.
    if (m_ButtonName != XMLUI_UNDEFINED_INT) Button->SetButtonName(m_ButtonName);
    // The click sound is switched off only when defaultSoundOn is explicitly 0; an absent value
    // reads as 1 and leaves the button's default alone.
    if (GetDefaultSoundOn() == 0) Button->m_bClickSound = 0;
    // Armed on every XML button, with 0 ms when DisableTime is not given.
    Button->SetDisableTimer(GetDisableTime());
    // The button must be held as the control before the base Create, which works on m_pControl.
    m_pControl = Button;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLButtonData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

// ---- Archive record ----------------------------------------------------------------------

INT XMLButtonData::Serialize(FArchive& Ar) {
    guard(XMLButtonData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    // The four names are written or read in this fixed order, which must match the record
    // described in the header.
    for (FString* Text : {&m_NormalTex, &m_PushedTex, &m_HighlightTex, &m_DropTex}) XMLSerializeText(Ar, *Text);
    XMLSerializeWords(Ar, {m_ButtonName, m_NoHighlight, m_DefaultSoundOn, m_DisableTime});
    XMLCheckRanges(Ar, {{TEXT("Button buttonName"), m_ButtonName, XMLRANGE_StringIndex},
                        {TEXT("Button DisableTime"), m_DisableTime, XMLRANGE_Milliseconds}});
    // The result is the archive's error state after every field and range check.
    return !Ar.IsError();
    unguard;
}
