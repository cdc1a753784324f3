// XMLNode: children by name, typed attribute readers and the enumeration tables.
#include "XMLDocument.h"

#include "UnInteractions.h"
#include "XMLUIManager.h"

// ---- Enumeration tables ------------------------------------------------------------------

#define XMLUI_ENUM_TABLE(Var, Kind, Default, ...)                                        \
    static const FXMLEnumRow Var##Rows[] = {__VA_ARGS__};                                \
    const FXMLEnumTable Var = {TEXT(Kind), Var##Rows, (INT)ARRAY_COUNT(Var##Rows), Default};

// Each table is a row array plus its count. A lookup walks the rows in order, ignores letter case,
// takes the first match and falls back to the table's default when there is no match. Here a
// missing or unknown anchor gives XANCHOR_None.
XMLUI_ENUM_TABLE(GXMLAnchorTypes, "AnchorType", XANCHOR_None,
                 {TEXT("TopLeft"), XANCHOR_TopLeft}, {TEXT("TopCenter"), XANCHOR_TopCenter},
                 {TEXT("TopRight"), XANCHOR_TopRight}, {TEXT("CenterLeft"), XANCHOR_CenterLeft},
                 {TEXT("CenterCenter"), XANCHOR_CenterCenter}, {TEXT("CenterRight"), XANCHOR_CenterRight},
                 {TEXT("BottomLeft"), XANCHOR_BottomLeft}, {TEXT("BottomCenter"), XANCHOR_BottomCenter},
                 {TEXT("BottomRight"), XANCHOR_BottomRight})
XMLUI_ENUM_TABLE(GXMLEditBoxTypes, "EditBoxType", 0, {TEXT("Default"), 0}, {TEXT("Chat"), 1}, {TEXT("Password"), 2},
                 {TEXT("Number"), 3}, {TEXT("Date"), 4}, {TEXT("Time"), 5}, {TEXT("ID"), 6})
XMLUI_ENUM_TABLE(GXMLTextAligns, "TextAlign", 0, {TEXT("Left"), 1}, {TEXT("Center"), 2}, {TEXT("Right"), 3})
// 3, 5 and 8 are fonts of the UI font table without a name in the files.
XMLUI_ENUM_TABLE(GXMLFontTypes, "FontType", 0, {TEXT("Normal"), 0}, {TEXT("Big"), 1}, {TEXT("Credit"), 2},
                 {TEXT("ZoneTitle"), 4}, {TEXT("Broadcast1"), 6}, {TEXT("Broadcast2"), 7},
                 {TEXT("SpecialDigitSmall"), 9}, {TEXT("SpecialDigitLarge"), 10}, {TEXT("SpecialDigitXLarge"), 11})
XMLUI_ENUM_TABLE(GXMLTextureCtrlTypes, "TextureCtrlType", 0, {TEXT("Stretch"), 0}, {TEXT("Normal"), 1},
                 {TEXT("Tile"), 2})
XMLUI_ENUM_TABLE(GXMLLayers, "TextureLayer", 1, {TEXT("Background"), 1}, {TEXT("Normal"), 0})
XMLUI_ENUM_TABLE(GXMLDirections, "DirectionType", XDIR_None, {TEXT("Left"), XDIR_Left}, {TEXT("Right"), XDIR_Right},
                 {TEXT("Top"), XDIR_Top}, {TEXT("Bottom"), XDIR_Bottom})
XMLUI_ENUM_TABLE(GXMLFrameTypes, "FrameType", 0, {TEXT("Small"), 1}, {TEXT("Big"), 0})
// One bit per tooltip kind; 0x20000-0x400000 and 0x2000000 have no name.
XMLUI_ENUM_TABLE(GXMLTooltipTypes, "TooltipType", 0, {TEXT("Default"), 0x1}, {TEXT("Inventory"), 0x2},
                 {TEXT("Skill"), 0x4}, {TEXT("Action"), 0x8}, {TEXT("AbnormalStatus"), 0x10},
                 {TEXT("Shortcut"), 0x20}, {TEXT("RecipeManufacture"), 0x40}, {TEXT("Henna"), 0x80},
                 {TEXT("Macro"), 0x100}, {TEXT("Match"), 0x200}, {TEXT("Button"), 0x400},
                 {TEXT("PrivateBuy"), 0x800}, {TEXT("IconHelp"), 0x1000}, {TEXT("Minimap"), 0x2000},
                 {TEXT("Shop"), 0x4000}, {TEXT("ClanInfo"), 0x8000}, {TEXT("QuestInfo"), 0x10000},
                 {TEXT("PartyMatch"), 0x800000}, {TEXT("QuestList"), 0x1000000},
                 {TEXT("HuntingZoneList"), 0x4000000}, {TEXT("RaidList"), 0x8000000},
                 {TEXT("ZoneList"), 0x10000000})

#undef XMLUI_ENUM_TABLE

// ---- Life cycle --------------------------------------------------------------------------

XMLNode::XMLNode(FXmlNode InNode, XMLManager* InManager) : m_Node(InNode), m_pManager(InManager) { Init(); }

XMLNode::~XMLNode() { Destroy(); }

void XMLNode::Init() {}

// After this the handle is empty, and GetChildNodeList returns 0 for this node.
void XMLNode::Destroy() { m_Node = FXmlNode(); }

// ---- Children ----------------------------------------------------------------------------

INT XMLNode::GetChildNodeList(const TCHAR* Name, TArray<XMLNode*>* List) {
    guard(XMLNode::GetChildNodeList);
    // A null name becomes the empty string, which the loop below takes as "every child".
    if (!Name) Name = TEXT("");
    if (!List) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLNode:GetChildNodeList tried to return child nodes in NULL(%s)!!"), Name);
        return 0;
    }
    // A node with nothing behind it returns 0 without a message, which differs from success with
    // no matching children.
    if (!m_Node) return 0;
    // Each match gets a new XMLNode from the manager, appended after whatever the list already
    // holds.
    for (FXmlNode Child = m_Node.FirstChild(); Child; Child = Child.NextSibling())
        if (!*Name || Child.NameIs(Name)) List->AddItem(m_pManager->CreateNode(Child));
    return 1;
    unguard;
}

INT XMLNode::GetUniqueChildNode(const TCHAR* Name, XMLNode** Out) {
    guard(XMLNode::GetUniqueChildNode);
    if (!Name) Name = TEXT("");
    if (!Out) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLNode:GetUniqueChildNode tried to return child node in NULL!!(%s)"), Name);
        return 0;
    }
    *Out = nullptr;
    FXmlNode Found;
    for (FXmlNode Child = m_Node.FirstChild(); Child; Child = Child.NextSibling()) {
        if (!Child.NameIs(Name)) continue;
        // A second match fails the whole call with a message; no match at all returns 0 without
        // one.
        if (Found) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLNode:GetUniqueChildNode found duplicated child nodes(%s)!!"), Name);
            return 0;
        }
        Found = Child;
    }
    if (!Found) return 0;
    *Out = m_pManager->CreateNode(Found);
    return 1;
    unguard;
}

// ---- Attribute readers -------------------------------------------------------------------

namespace {
// A value short enough for the readers that parse or compare it without a text of its own.
enum { XMLNODE_VALUE_CHARS = 64 };

// The attribute's value, when the document holds it in place and it is short ASCII (every
// number, flag and enumeration name the definitions hold), copied into Buffer as the general
// reader would give it: 1. 0 when the element has no such attribute; -1 when the value must
// be read the general way (GetAttribute).
INT ReadShortValue(const FXmlNode& Node, const TCHAR* Name, TCHAR (&Buffer)[XMLNODE_VALUE_CHARS]) {
    // The value is copied byte by byte. For example, "120" fills Buffer with 120 and returns 1. A
    // byte of 0x80 or above, or a 64th character (i reaches 63, so i+1 is 64), returns -1 and
    // leaves the value to the general reader, so at most 63 characters fit with the terminator.
    UBOOL bFound = 0;
    const char* Value = Node.FindAttributeUtf8(Name, bFound);
    if (!bFound) return 0;
    // The attribute exists but is not held in place as text, so the general reader has to fetch
    // it.
    if (!Value) return -1;
    INT i = 0;
    for (; Value[i]; i++) {
        const unsigned char C = (unsigned char)Value[i];
        if (C >= 0x80 || i + 1 >= XMLNODE_VALUE_CHARS) return -1;
        Buffer[i] = (TCHAR)C;
    }
    Buffer[i] = 0;
    return 1;
}
}  // namespace

// Presence only: an attribute with an empty value still counts as present.
UBOOL XMLNode::HasAttribute(const TCHAR* Name) const {
    UBOOL bFound = 0;
    m_Node.FindAttributeUtf8(Name, bFound);
    return bFound;
}

FString XMLNode::GetAttributeString(const TCHAR* Name) const {
    FString Value;
    // A missing attribute gives the undefined string, not an empty one, so callers can tell an
    // empty value from an absent one.
    if (!m_Node.GetAttribute(Name, Value)) return FString(XMLUI_UNDEFINED_STRING);
    return Value;
}

const FString& XMLNode::GetAttributeString(const TCHAR* Name, FString& Scratch) const {
    // The returned reference is either Scratch or the shared undefined string, so it is valid only
    // while Scratch lives.
    return m_Node.GetAttribute(Name, Scratch) ? Scratch : XMLUndefinedString();
}

// Missing gives XMLUI_UNDEFINED_INT; text that is not a number gives whatever appAtoi makes of it,
// not the marker.
INT XMLNode::GetAttributeInt(const TCHAR* Name) const {
    TCHAR Short[XMLNODE_VALUE_CHARS];
    switch (ReadShortValue(m_Node, Name, Short)) {
    case 0: return XMLUI_UNDEFINED_INT;
    case 1: return appAtoi(Short);
    default: break;
    }
    FString Value;
    return m_Node.GetAttribute(Name, Value) ? appAtoi(*Value) : XMLUI_UNDEFINED_INT;
}

FLOAT XMLNode::GetAttributeFloat(const TCHAR* Name) const {
    TCHAR Short[XMLNODE_VALUE_CHARS];
    switch (ReadShortValue(m_Node, Name, Short)) {
    case 0: return XMLUI_UNDEFINED_FLOAT;
    case 1: return appAtof(Short);
    default: break;
    }
    FString Value;
    return m_Node.GetAttribute(Name, Value) ? appAtof(*Value) : XMLUI_UNDEFINED_FLOAT;
}

namespace {
// Value compared as FString's == compares (letter case ignored).
UBOOL SameName(const TCHAR* Value, const TCHAR* Name) { return appStricmp(Value, Name ? Name : TEXT("")) == 0; }
}  // namespace

// There are three results: "true" or "TRUE" gives 1, "false" gives 0, and a missing attribute or
// other text such as "1" or "yes" gives -1.
INT XMLNode::GetAttributeBool(const TCHAR* Name) const {
    TCHAR Short[XMLNODE_VALUE_CHARS];
    FString Value;
    const TCHAR* Text = Short;
    switch (ReadShortValue(m_Node, Name, Short)) {
    case 0: return -1;
    case 1: break;
    default:
        if (!m_Node.GetAttribute(Name, Value)) return -1;
        Text = *Value;
        break;
    }
    if (SameName(Text, TEXT("true"))) return 1;
    if (SameName(Text, TEXT("false"))) return 0;
    return -1;
}

// The short path is used when possible; otherwise the full value is fetched into Value, and Text
// points at whichever buffer holds it.
INT XMLNode::GetAttributeEnum(const TCHAR* Name, const FXMLEnumTable& Table) const {
    TCHAR Short[XMLNODE_VALUE_CHARS];
    FString Value;
    const TCHAR* Text = Short;
    switch (ReadShortValue(m_Node, Name, Short)) {
    case 0: return Table.Default;
    case 1: break;
    default:
        if (!m_Node.GetAttribute(Name, Value)) return Table.Default;
        Text = *Value;
        break;
    }
    for (INT i = 0; i < Table.Count; i++)
        if (SameName(Text, Table.Rows[i].Name)) return Table.Rows[i].Value;
    return Table.Default;
}

INT XMLNode::GetAttributeAnchorType(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLAnchorTypes); }
INT XMLNode::GetAttributeEditBoxType(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLEditBoxTypes); }
INT XMLNode::GetAttributeTextAlign(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLTextAligns); }
INT XMLNode::GetAttributeFontType(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLFontTypes); }
INT XMLNode::GetAttributeTextureCtrlType(const TCHAR* Name) const {
    return GetAttributeEnum(Name, GXMLTextureCtrlTypes);
}
INT XMLNode::GetAttributeLayer(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLLayers); }
INT XMLNode::GetAttributeDirection(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLDirections); }
INT XMLNode::GetFrameType(const TCHAR* Name) const { return GetAttributeEnum(Name, GXMLFrameTypes); }

// Only a single name is matched, so a combined text such as "Inventory|Skill" matches nothing. An
// unknown name logs the node's name and gives 0, while a missing attribute gives 0 silently.
INT XMLNode::GetAttributeTooltipType(const TCHAR* Name) const {
    TCHAR Short[XMLNODE_VALUE_CHARS];
    FString Value;
    const TCHAR* Text = Short;
    switch (ReadShortValue(m_Node, Name, Short)) {
    case 0: return 0;
    case 1: break;
    default:
        if (!m_Node.GetAttribute(Name, Value)) return 0;
        Text = *Value;
        break;
    }
    for (INT i = 0; i < GXMLTooltipTypes.Count; i++)
        if (SameName(Text, GXMLTooltipTypes.Rows[i].Name)) return GXMLTooltipTypes.Rows[i].Value;
    XMLUIManager::PrintErrorMsg(TEXT("Unkown Enumeration type Tooltip in %s"), *GetName());
    return 0;
}

INT XMLNode::GetAttributeInputKey(const TCHAR* Name) const {
    guard(XMLNode::GetAttributeInputKey);
    // The check stops the program when the key enumeration cannot be had.
    UEnum* pInputKey = UInteractions::StaticInitInputKeys();
    check(pInputKey);
    FString Value;
    // Input keys always take the full reader; a missing attribute gives 0, the same index an
    // unknown name gets.
    if (!m_Node.GetAttribute(Name, Value)) return 0;
    for (INT i = 0; i < INPUTKEY_COUNT; i++) {
        // Every engine key name carries the three-character prefix "IK_".
        const FString KeyName = FString(*pInputKey->GetEnum(i)).Mid(3);
        // FString == ignores letter case, so "enter" matches "IK_Enter"; the first matching index
        // wins.
        if (KeyName == Value) return i;
    }
    return 0;
    unguard;
}
