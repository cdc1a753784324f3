// Access to the XML definition files, for the definition classes: one load cycle of
// documents validated against the UI schema, and nodes with typed attribute readers.
//
//   XMLManager          owns everything of one load: the schema collection, each loaded
//                       document and every node wrapper handed out; frees them in three
//                       steps (UnloadSchema, UnloadDocuments, DestroyNodes)
//   XMLDocument         one file, loaded with validation; its root element Q5UI in the UI
//                       namespace (XMLDocument.cpp)
//   XMLSchemaCollection the compiled Schema.xsd; the UI namespace is the schema's own
//                       targetNamespace, so the files, the schema and the root query always
//                       agree (XMLDocument.cpp)
//   XMLNode             one node: children by name, attributes with fixed "missing" values
//                       and the enumeration tables of the definitions (XMLNode.cpp)
//
// Missing values (the definitions' protocol for "not given"): string "undefined", int
// -9999, float -9999.0, bool -1.
#pragma once

#include <memory>
#include <vector>

#include "Velpane.h"
#include "XmlDom.h"

class XMLManager;
class XMLDocument;

// The unset values the readers give for a missing attribute.
#define XMLUI_UNDEFINED_STRING TEXT("undefined")
enum { XMLUI_UNDEFINED_INT = -9999 };
#define XMLUI_UNDEFINED_FLOAT (-9999.0f)

// XMLUI_UNDEFINED_STRING as one shared FString, made once.
inline const FString& XMLUndefinedString() {
    static const FString Undefined(XMLUI_UNDEFINED_STRING);
    return Undefined;
}

// A text field of a definition that is often "undefined". The marker is a flag rather than a
// text of its own: "undefined" is too long for an FString to hold without the heap, and a set
// of thousands of definitions would pay an allocation (and a free) per such field per
// definition. It reads as exactly the FString it stands for: "undefined" when marked, the
// text otherwise; assigning "undefined" (exactly) marks it.
class FXMLText {
public:
    FXMLText() = default;
    FXMLText(const TCHAR* S) { *this = S; }
    FXMLText(const FString& S) { *this = S; }
    FXMLText& operator=(const FString& S) {
        if (&S == &XMLUndefinedString() || S.ExactEquals(XMLUndefinedString())) {
            Text.Empty();
            bUndefined = 1;
        } else {
            Text = S;
            bUndefined = 0;
        }
        return *this;
    }
    FXMLText& operator=(const TCHAR* S) {
        if (IsUndefinedText(S)) {
            Text.Empty();
            bUndefined = 1;
        } else {
            Text = S;
            bUndefined = 0;
        }
        return *this;
    }
    const FString& Get() const { return bUndefined ? XMLUndefinedString() : Text; }
    operator const FString&() const { return Get(); }
    const TCHAR* operator*() const { return *Get(); }
    INT Len() const { return Get().Len(); }
    UBOOL IsEmpty() const { return !bUndefined && Text.IsEmpty(); }
    // Holds exactly "undefined" (what == XMLUI_UNDEFINED_STRING would say, but to the letter).
    UBOOL IsMarkedUndefined() const { return bUndefined; }
    void Empty() {
        Text.Empty();
        bUndefined = 0;
    }
    // As FString compares: letter case ignored.
    UBOOL operator==(const FString& O) const { return Get() == O; }
    UBOOL operator==(const TCHAR* O) const { return Get() == O; }
    UBOOL operator!=(const FString& O) const { return !(Get() == O); }
    UBOOL operator!=(const TCHAR* O) const { return !(Get() == O); }
    UBOOL ExactEquals(const FString& O) const { return Get().ExactEquals(O); }

private:
    // S is exactly "undefined" (null is the empty text).
    static UBOOL IsUndefinedText(const TCHAR* S) {
        if (!S) return 0;
        for (const TCHAR* U = XMLUI_UNDEFINED_STRING; *U; ++U, ++S)
            if (*S != *U) return 0;
        return *S == 0;
    }
    FString Text;
    UBOOL bUndefined = 0;
};

// Anchor points (AnchorType); 0 = none.
enum EXMLAnchorType {
    XANCHOR_None = 0,
    XANCHOR_TopLeft = 1,
    XANCHOR_TopCenter = 2,
    XANCHOR_TopRight = 3,
    XANCHOR_CenterLeft = 4,
    XANCHOR_CenterCenter = 5,
    XANCHOR_CenterRight = 6,
    XANCHOR_BottomLeft = 7,
    XANCHOR_BottomCenter = 8,
    XANCHOR_BottomRight = 9,
};

// Directions (DirectionType); 0 = none.
enum EXMLDirection {
    XDIR_None = 0,
    XDIR_Left = 1,
    XDIR_Right = 2,
    XDIR_Top = 3,
    XDIR_Bottom = 4,
};

// One row of an enumeration table: the value text (compared ignoring case) and its value.
struct FXMLEnumRow {
    const TCHAR* Name;
    INT Value;
};
struct FXMLEnumTable {
    const TCHAR* Kind;  // the schema's type name
    const FXMLEnumRow* Rows;
    INT Count;
    INT Default;  // missing attribute or unknown text
};
// The enumeration tables, by the reader that uses them.
extern const FXMLEnumTable GXMLAnchorTypes;
extern const FXMLEnumTable GXMLEditBoxTypes;
extern const FXMLEnumTable GXMLTextAligns;
extern const FXMLEnumTable GXMLFontTypes;
extern const FXMLEnumTable GXMLTextureCtrlTypes;
extern const FXMLEnumTable GXMLLayers;
extern const FXMLEnumTable GXMLDirections;
extern const FXMLEnumTable GXMLFrameTypes;
extern const FXMLEnumTable GXMLTooltipTypes;

// File, reason and line of a failed load; cleared: "", "", -1.
struct XMLParseErrorInfo {
    FString File;
    FString Reason;
    INT Line = -1;
    void Clear() {
        File.Empty();
        Reason.Empty();
        Line = -1;
    }
};

class XMLNode {
public:
    XMLNode(FXmlNode InNode, XMLManager* InManager);
    virtual ~XMLNode();
    virtual void Init();
    virtual void Destroy();

    FString GetName() const { return m_Node.GetName(); }
    // GetName() == Name (letter case ignored), without building the name.
    UBOOL NameIs(const TCHAR* Name) const { return m_Node.NameIs(Name); }
    // Line of the node in its file (0 when unknown), for messages.
    INT GetLine() const { return m_Node.GetLine(); }
    // Appends a wrapper for every child whose name equals Name (every child when Name is
    // empty), in document order. A null list is reported; 0.
    INT GetChildNodeList(const TCHAR* Name, TArray<XMLNode*>* List);
    INT GetChildNodeList(const FString& Name, TArray<XMLNode*>* List) { return GetChildNodeList(*Name, List); }
    // The one child of that name: 1 with Out set. None: 0 silently (an optional child);
    // two or more: reported, 0.
    INT GetUniqueChildNode(const TCHAR* Name, XMLNode** Out);
    INT GetUniqueChildNode(const FString& Name, XMLNode** Out) { return GetUniqueChildNode(*Name, Out); }

    FString GetAttributeString(const TCHAR* Name) const;
    // The same without a text of its own for a missing attribute: Scratch filled with the
    // value, or the shared "undefined" (XMLUndefinedString()).
    const FString& GetAttributeString(const TCHAR* Name, FString& Scratch) const;
    INT GetAttributeInt(const TCHAR* Name) const;
    FLOAT GetAttributeFloat(const TCHAR* Name) const;
    // 1 "true", 0 "false", -1 for anything else or no attribute.
    INT GetAttributeBool(const TCHAR* Name) const;
    INT GetAttributeAnchorType(const TCHAR* Name) const;
    INT GetAttributeEditBoxType(const TCHAR* Name) const;
    INT GetAttributeTextAlign(const TCHAR* Name) const;
    INT GetAttributeFontType(const TCHAR* Name) const;
    INT GetAttributeTextureCtrlType(const TCHAR* Name) const;
    INT GetAttributeLayer(const TCHAR* Name) const;
    // An unknown name is reported ("Unkown Enumeration type Tooltip in %s") and gives 0.
    INT GetAttributeTooltipType(const TCHAR* Name) const;
    INT GetAttributeDirection(const TCHAR* Name) const;
    // The engine input-key index whose name without its "IK_" prefix is the value; 0 when none.
    INT GetAttributeInputKey(const TCHAR* Name) const;
    INT GetFrameType(const TCHAR* Name) const;
    // The value of a table: the first row whose name equals the attribute, else the default.
    INT GetAttributeEnum(const TCHAR* Name, const FXMLEnumTable& Table) const;
    UBOOL HasAttribute(const TCHAR* Name) const;

private:
    FXmlNode m_Node;
    XMLManager* m_pManager;
};

class XMLSchemaCollection {
public:
    XMLSchemaCollection() { Init(); }
    virtual ~XMLSchemaCollection() { Destroy(); }
    virtual void Init() {}
    virtual void Destroy() {}
    // Compiles the schema file under its target namespace. 0 when it is refused (missing,
    // malformed, no valid schema); Error gets why.
    INT Load(const FString& Path, XMLParseErrorInfo* Error = nullptr);
    // The same from the schema file already loaded as a document, which is then spent (its
    // tree is the compiler's to rewrite) and should be deleted.
    INT Load(XMLDocument& SchemaDocument, XMLParseErrorInfo* Error = nullptr);
    // The UI namespace: the target namespace of the loaded schema ("" before a load).
    FString GetNamespace() const { return m_Cache.Num() ? m_Cache.GetNamespace(0) : FString(); }
    const FXmlSchemaCache* GetInterfacePtr() const { return &m_Cache; }

private:
    FXmlSchemaCache m_Cache;
};

class XMLDocument {
public:
    explicit XMLDocument(XMLManager* InManager) : m_pManager(InManager) { Init(); }
    virtual ~XMLDocument() { Destroy(); }
    virtual void Init() {}
    virtual void Destroy() {}
    // Loads and validates (when Schemas is given) the file. 0 with the error record filled
    // and "XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!" reported.
    INT Load(const FString& Path, XMLParseErrorInfo* Error, XMLSchemaCollection* Schemas);
    // The root element Q5UI in the UI namespace, or null.
    XMLNode* GetRootNode();
    // The document element whatever its name or namespace (null before a load).
    XMLNode* GetDocumentNode();
    const FString& GetPath() const { return m_Path; }

private:
    friend class XMLSchemaCollection;
    FXmlDocument m_Dom;
    XMLManager* m_pManager;
    FString m_Namespace;
    FString m_Path;
};

class XMLManager {
public:
    XMLManager();
    ~XMLManager();
    XMLManager(const XMLManager&) = delete;
    XMLManager& operator=(const XMLManager&) = delete;
    void Init() { m_pSchemaCollection = nullptr; }
    // Deletes the schema collection, the documents and any node wrappers left.
    void Destroy();

    // The schema file is loaded as a document first (a malformed schema reports the
    // document message), then compiled from that tree, which is then freed: the file is
    // parsed once. "XMLManager:failed to load schema(%s)!!" on failure.
    INT LoadSchema(const FString& Path);
    // A new document loaded with the current schema collection; kept on success.
    INT LoadDocument(const FString& Path, XMLDocument** Out);
    XMLNode* CreateNode(FXmlNode Node);
    // The document has been read in full and nothing refers into it any more: frees it and
    // every node wrapper handed out so far (the blocks are kept for the next document). The
    // load reads one document at a time, so the trees of a large set never pile up.
    void ReleaseDocument(XMLDocument* Document);
    INT UnloadSchema();
    INT UnloadDocuments();
    INT DestroyNodes();

    XMLSchemaCollection* GetSchemaCollection() const { return m_pSchemaCollection; }
    // The UI namespace of the loaded schema ("" before LoadSchema).
    FString GetNamespace() const { return m_pSchemaCollection ? m_pSchemaCollection->GetNamespace() : FString(); }
    INT GetDocumentCount() const { return m_Documents.Num(); }
    INT GetNodeCount() const;
    // The error record of the last failed load (cleared by a good one).
    const XMLParseErrorInfo& GetLastError() const { return m_LastError; }

private:
    XMLSchemaCollection* m_pSchemaCollection = nullptr;
    // The node wrappers, made in blocks: a load hands out one per child looked at, a
    // hundred thousand and more for a large set, and all go together in DestroyNodes.
    struct FNodeBlock;
    std::vector<std::unique_ptr<FNodeBlock>> m_NodeBlocks;
    size_t m_NodeBlocksUsed = 0;  // blocks of m_NodeBlocks holding wrappers; the rest are spare
    TArray<XMLDocument*> m_Documents;
    XMLParseErrorInfo m_LastError;
};
