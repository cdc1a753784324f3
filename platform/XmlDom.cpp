// The validating XML document service over libxml2.
#include "XmlDom.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <cstring>
#include <string>
#include <vector>

#include "UnFile.h"

namespace {

// No network, no entity expansion (the defaults), big line numbers, blank text between
// elements dropped, and the parser's own output silenced: errors are collected instead.
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR |
                             XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

// The message of a libxml2 error as one line.
FString OneLine(const char* Message) {
    // Tabs and line breaks become spaces and trailing spaces are cut, so "Element 'a': not
    // expected.\n" comes out as "Element 'a': not expected.".
    std::string S = Message ? Message : "unknown error";
    for (char& C : S)
        if (C == '\n' || C == '\r' || C == '\t') C = ' ';
    while (!S.empty() && S.back() == ' ') S.pop_back();
    return appFromUTF8(S);
}

// Keeps the first error a validator or schema parser reports.
struct FFirstError {
    // Set once the first non-warning error is recorded; every later report is then ignored.
    bool bSet = false;
    // Null means the caller wants no details, and then nothing is recorded.
    FXmlParseError* Out = nullptr;
    FString Path;
};

void CollectStructured(void* UserData, xmlErrorPtr Error) {
    FFirstError* First = (FFirstError*)UserData;
    if (!First || First->bSet || !Error || !First->Out) return;
    // Warnings are skipped so that the message kept is one that made parsing or validation fail.
    if (Error->level == XML_ERR_WARNING) return;
    First->bSet = true;
    First->Out->Url = First->Path;
    // libxml2 reports 0 or less when it has no line, and both become 0.
    First->Out->Line = Error->line > 0 ? Error->line : 0;
    First->Out->Reason = OneLine(Error->message);
}

// Accepts a null Error so that callers which want no details can pass one through.
void Fail(FXmlParseError* Error, const FString& Path, INT Line, const FString& Reason) {
    if (!Error) return;
    Error->Url = Path;
    Error->Line = Line;
    Error->Reason = Reason;
}

// Reads and parses one file (no validation). Null with Error filled on failure.
xmlDocPtr ReadFile(const FString& Path, FXmlParseError* Error) {
    // The bytes are read by appReadContentFile and parsed from memory; the path goes to libxml2 as
    // the URL that error reports name.
    xmlInitParser();
    TArray<BYTE> Bytes;
    FString Problem;
    if (!appReadContentFile(Bytes, *Path, Problem)) {
        Fail(Error, Path, 0, FString(TEXT("the file ")) + Problem);
        return nullptr;
    }
    xmlParserCtxtPtr Ctxt = xmlNewParserCtxt();
    if (!Ctxt) {
        Fail(Error, Path, 0, TEXT("out of memory"));
        return nullptr;
    }
    const std::string Url = appToUTF8(Path);
    xmlDocPtr Doc = xmlCtxtReadMemory(Ctxt, (const char*)Bytes.GetData(), Bytes.Num(), Url.c_str(), nullptr, ParseOptions);
    // A document returned while the context is not well-formed is freed too, so callers only ever
    // get a fully parsed tree. The reason is the parser's last recorded error, or "not
    // well-formed" when it recorded none.
    if (!Doc || !Ctxt->wellFormed) {
        xmlErrorPtr E = xmlCtxtGetLastError(Ctxt);
        Fail(Error, Path, E ? (E->line > 0 ? E->line : 0) : 0, E ? OneLine(E->message) : FString(TEXT("not well-formed")));
        if (Doc) xmlFreeDoc(Doc);
        Doc = nullptr;
    } else if (!xmlDocGetRootElement(Doc)) {
        Fail(Error, Path, 0, TEXT("the document has no root element"));
        xmlFreeDoc(Doc);
        Doc = nullptr;
    }
    xmlFreeParserCtxt(Ctxt);
    return Doc;
}

FString NamespaceOf(xmlNodePtr Node) {
    return (Node && Node->ns && Node->ns->href) ? appFromUTF8((const char*)Node->ns->href) : FString();
}

}  // namespace

// ---- FXmlNode ----------------------------------------------------------------------------

FString FXmlNode::GetName() const {
    // Text, comment and CDATA nodes get DOM-style fixed names. An element with a namespace prefix
    // gets "prefix:local", so "item" under prefix "x" reads "x:item".
    xmlNodePtr N = (xmlNodePtr)Node;
    if (!N) return FString();
    switch (N->type) {
        case XML_TEXT_NODE: return TEXT("#text");
        case XML_COMMENT_NODE: return TEXT("#comment");
        case XML_CDATA_SECTION_NODE: return TEXT("#cdata-section");
        default: break;
    }
    std::string Name = N->name ? (const char*)N->name : "";
    if (N->type == XML_ELEMENT_NODE && N->ns && N->ns->prefix) Name = std::string((const char*)N->ns->prefix) + ":" + Name;
    return appFromUTF8(Name);
}

namespace {

inline TCHAR FoldAscii(TCHAR C) { return (C >= 'A' && C <= 'Z') ? (TCHAR)(C + ('a' - 'A')) : C; }

// Compares an ASCII-only UTF-8 text with the start of a wide text, case folded; Pos moves on.
// -1 when the UTF-8 text holds a non-ASCII byte (the caller compares the slow way).
INT MatchAscii(const char* Utf8, const TCHAR* Wide, INT& Pos) {
    // Pos is left just past the matched part, so the prefix, the ':' and the local name can be
    // matched one after another. A Wide text that is too short fails at its terminator, because no
    // byte here is 0.
    for (const char* P = Utf8; *P; P++) {
        const unsigned char C = (unsigned char)*P;
        if (C >= 0x80) return -1;
        if (FoldAscii((TCHAR)C) != FoldAscii(Wide[Pos])) return 0;
        Pos++;
    }
    return 1;
}

}  // namespace

// Case is folded only for ASCII letters. A name holding other bytes falls back to comparing
// against GetName, so both paths treat the prefix the same way.
UBOOL FXmlNode::NameIs(const TCHAR* Name) const {
    xmlNodePtr N = (xmlNodePtr)Node;
    if (!N || !Name) return 0;
    if (N->type != XML_ELEMENT_NODE || !N->name) return GetName() == Name;
    // Most calls look for one name among siblings of other names: an ASCII first letter
    // that differs settles it (as the full comparison below would, at its first step).
    const unsigned char First = (unsigned char)((N->ns && N->ns->prefix) ? N->ns->prefix[0] : N->name[0]);
    // Node "group" against Name "Item" stops here, since 'g' differs from 'i'.
    if (First != 0 && First < 0x80 && FoldAscii((TCHAR)First) != FoldAscii(Name[0])) return 0;
    INT Pos = 0;
    INT R = 1;
    if (N->ns && N->ns->prefix) {
        R = MatchAscii((const char*)N->ns->prefix, Name, Pos);
        if (R == 1) R = Name[Pos] == ':' ? (Pos++, 1) : 0;
    }
    if (R == 1) R = MatchAscii((const char*)N->name, Name, Pos);
    if (R == -1) return GetName() == Name;
    // Checking for Name's terminator refuses a Name that is longer than the node's name: "item"
    // does not match "items".
    return R == 1 && Name[Pos] == 0;
}

UBOOL FXmlNode::IsElement() const { return Node && ((xmlNodePtr)Node)->type == XML_ELEMENT_NODE; }

FXmlNode FXmlNode::FirstChild() const { return FXmlNode(Node ? ((xmlNodePtr)Node)->children : nullptr); }

FXmlNode FXmlNode::NextSibling() const { return FXmlNode(Node ? ((xmlNodePtr)Node)->next : nullptr); }

namespace {
// The attribute of the element whose name (prefix and all, exactly) is Name; null when none.
xmlAttrPtr FindAttributeNamed(xmlNodePtr N, const TCHAR* Name);
}  // namespace

// The returned pointer points into the libxml2 tree and stays valid only while the owning
// FXmlDocument keeps this document (until its next Load or its destruction). bFound can be 1 with
// a null result when the value is not a single text node; GetAttribute assembles such values.
const char* FXmlNode::FindAttributeUtf8(const TCHAR* Name, UBOOL& bFound) const {
    bFound = 0;
    xmlNodePtr N = (xmlNodePtr)Node;
    if (!N || N->type != XML_ELEMENT_NODE || !Name) return nullptr;
    xmlAttrPtr A = FindAttributeNamed(N, Name);
    if (!A) return nullptr;
    bFound = 1;
    if (A->children && !A->children->next && A->children->type == XML_TEXT_NODE && A->children->content)
        return (const char*)A->children->content;
    return nullptr;
}

UBOOL FXmlNode::GetAttribute(const TCHAR* Name, FString& Out) const {
    xmlNodePtr N = (xmlNodePtr)Node;
    if (!N || N->type != XML_ELEMENT_NODE || !Name) return 0;
    xmlAttrPtr A = FindAttributeNamed(N, Name);
    if (!A) return 0;
    // A plain value is one text node: read in place.
    if (A->children && !A->children->next && A->children->type == XML_TEXT_NODE && A->children->content) {
        const char* V = (const char*)A->children->content;
        Out = appFromUTF8(V, std::strlen(V));
        return 1;
    }
    // A value split over several nodes, such as text with entity references, is joined by libxml2
    // into one newly allocated string, which is freed after conversion.
    xmlChar* Value = xmlNodeListGetString(N->doc, A->children, 1);
    Out = appFromUTF8(Value ? (const char*)Value : "");
    if (Value) xmlFree(Value);
    return 1;
}

namespace {
xmlAttrPtr FindAttributeNamed(xmlNodePtr N, const TCHAR* Name) {
    // Attribute names are exact (XML), prefix and all. A name of ASCII bytes (every name the
    // definitions read) is compared with Name in place; a name with other bytes is compared
    // through UTF-8. (An ASCII name never equals a Name with other characters.)
    std::string WantUtf8;
    bool bWantMade = false;
    for (xmlAttrPtr A = N->properties; A; A = A->next) {
        if (!A->name) continue;
        const char* Prefix = (A->ns && A->ns->prefix) ? (const char*)A->ns->prefix : nullptr;
        // An ASCII first letter that differs settles it, as the comparison below would.
        const unsigned char First = (unsigned char)(Prefix ? Prefix[0] : A->name[0]);
        // Unlike NameIs, no case is folded: attribute names must match exactly.
        if (First != 0 && First < 0x80 && Name[0] != (TCHAR)First) continue;
        INT Pos = 0;
        int State = 1;  // 1 equal so far, 0 differs, -1 compare through UTF-8
        auto Run = [&](const char* Bytes) {
            for (const char* P = Bytes; State == 1 && *P; P++, Pos++) {
                const unsigned char C = (unsigned char)*P;
                if (C >= 0x80) State = -1;
                else if (Name[Pos] != (TCHAR)C) State = 0;
            }
        };
        if (Prefix) {
            Run(Prefix);
            // After a prefix, Name must continue with ':', so "xml:lang" matches the attribute
            // lang with prefix xml. Pos moves past the ':' even when it does not match, and State
            // 0 then ends the check.
            if (State == 1 && Name[Pos++] != ':') State = 0;
        }
        Run((const char*)A->name);
        if (State == 1 && Name[Pos] == 0) return A;
        if (State != -1) continue;
        // Name is converted to UTF-8 only once per call, and only if some attribute name holds
        // non-ASCII bytes.
        if (!bWantMade) {
            WantUtf8 = appToUTF8(Name);
            bWantMade = true;
        }
        std::string AName = Prefix ? std::string(Prefix) + ":" : std::string();
        AName += (const char*)A->name;
        if (AName == WantUtf8) return A;
    }
    return nullptr;
}
}  // namespace

INT FXmlNode::GetLine() const { return Node ? (INT)xmlGetLineNo((xmlNodePtr)Node) : 0; }

// ---- FXmlSchemaCache ---------------------------------------------------------------------

struct FXmlSchemaCache::FEntry {
    // The target namespace of the compiled schema; the empty string stands for a schema without a
    // targetNamespace.
    FString Namespace;
    xmlSchemaPtr Schema = nullptr;
    FEntry* Next = nullptr;
};

// Each entry owns its compiled schema, which is freed together with the entry.
FXmlSchemaCache::~FXmlSchemaCache() {
    while (Entries) {
        FEntry* E = Entries;
        Entries = E->Next;
        if (E->Schema) xmlSchemaFree(E->Schema);
        delete E;
    }
}

UBOOL FXmlSchemaCache::Add(const FString& Namespace, const FString& Path, FXmlParseError* Error) {
    // The parsed schema document is freed as soon as it has been compiled, whether or not
    // compiling succeeded.
    xmlDocPtr Doc = ReadFile(Path, Error);
    if (!Doc) return 0;
    const UBOOL bAdded = Compile(Namespace, Doc, Path, Error);
    xmlFreeDoc(Doc);
    return bAdded;
}

UBOOL FXmlSchemaCache::Add(const FString& Namespace, FXmlDocument& Document, const FString& Path,
                           FXmlParseError* Error) {
    // The caller's document is only read and stays owned by that FXmlDocument.
    xmlDocPtr Doc = (xmlDocPtr)Document.Doc;
    if (!Doc || !xmlDocGetRootElement(Doc)) {
        Fail(Error, Path, 0, TEXT("the document has no root element"));
        return 0;
    }
    return Compile(Namespace, Doc, Path, Error);
}

UBOOL FXmlSchemaCache::Compile(const FString& Namespace, void* ParsedDoc, const FString& Path, FXmlParseError* Error) {
    xmlDocPtr Doc = (xmlDocPtr)ParsedDoc;
    xmlNodePtr Root = xmlDocGetRootElement(Doc);
    xmlChar* Target = xmlGetProp(Root, (const xmlChar*)"targetNamespace");
    const FString TargetNamespace = appFromUTF8(Target ? (const char*)Target : "");
    if (Target) xmlFree(Target);
    // An empty Namespace accepts whatever target namespace the schema declares; otherwise the two
    // must be exactly equal.
    if (!Namespace.IsEmpty() && !Namespace.ExactEquals(TargetNamespace)) {
        Fail(Error, Path, (INT)xmlGetLineNo(Root),
             FString::Printf(TEXT("the schema's target namespace '%s' is not '%s'"), *TargetNamespace, *Namespace));
        return 0;
    }
    FFirstError First;
    First.Out = Error;
    First.Path = Path;
    xmlSchemaParserCtxtPtr PCtxt = xmlSchemaNewDocParserCtxt(Doc);
    xmlSchemaPtr Schema = nullptr;
    if (PCtxt) {
        xmlSchemaSetParserStructuredErrors(PCtxt, &CollectStructured, &First);
        Schema = xmlSchemaParse(PCtxt);
        xmlSchemaFreeParserCtxt(PCtxt);
    }
    // If the schema parser reported no error of its own, a general reason is filled in so the
    // caller still gets one.
    if (!Schema) {
        if (!First.bSet) Fail(Error, Path, 0, TEXT("not a valid schema"));
        return 0;
    }
    // A schema for a namespace already in the cache replaces the old one, which is freed. Count
    // and the entry's position stay the same, so GetNamespace indices do not shift.
    for (FEntry* E = Entries; E; E = E->Next) {
        if (!E->Namespace.ExactEquals(TargetNamespace)) continue;
        xmlSchemaFree(E->Schema);
        E->Schema = Schema;
        return 1;
    }
    FEntry* E = new FEntry;
    E->Namespace = TargetNamespace;
    E->Schema = Schema;
    E->Next = Entries;
    Entries = E;
    Count++;
    return 1;
}

FString FXmlSchemaCache::GetNamespace(INT i) const {
    // Entries are kept newest first; the index counts in the order they were added.
    INT Index = Count - 1 - i;
    // With three entries, i = 0 gives Index 2, which is the third entry in the list, the oldest
    // one. An i outside 0 to Count-1 never reaches 0 and gives an empty string.
    for (FEntry* E = Entries; E; E = E->Next, Index--)
        if (Index == 0) return E->Namespace;
    return FString();
}

// The result stays owned by the cache and is freed when the cache is destroyed or when its
// namespace is added again.
void* FXmlSchemaCache::FindSchema(const FString& Namespace) const {
    for (FEntry* E = Entries; E; E = E->Next)
        if (E->Namespace.ExactEquals(Namespace)) return E->Schema;
    return nullptr;
}

// ---- FXmlDocument ------------------------------------------------------------------------

FXmlDocument::~FXmlDocument() {
    if (Doc) xmlFreeDoc((xmlDocPtr)Doc);
}

UBOOL FXmlDocument::Load(const FString& Path, FXmlParseError& Error) {
    // The previous tree is dropped before reading, so after a failed Load the document is empty
    // rather than holding the old content.
    if (Doc) xmlFreeDoc((xmlDocPtr)Doc);
    Doc = nullptr;
    Error.Clear();
    xmlDocPtr NewDoc = ReadFile(Path, &Error);
    if (!NewDoc) return 0;
    // Validation runs only when it is switched on and at least one schema is loaded. The schema is
    // picked by the root element's namespace URI, not by its prefix.
    if (bValidateOnParse && Schemas && Schemas->Num() > 0) {
        xmlNodePtr Root = xmlDocGetRootElement(NewDoc);
        const FString Namespace = NamespaceOf(Root);
        xmlSchemaPtr Schema = (xmlSchemaPtr)Schemas->FindSchema(Namespace);
        if (!Schema) {
            Fail(&Error, Path, (INT)xmlGetLineNo(Root),
                 FString::Printf(TEXT("the root element '%s' is in the namespace '%s', for which no schema is loaded"),
                                 *FXmlNode(Root).GetName(), *Namespace));
            xmlFreeDoc(NewDoc);
            return 0;
        }
        FFirstError First;
        First.Out = &Error;
        First.Path = Path;
        xmlSchemaValidCtxtPtr VCtxt = xmlSchemaNewValidCtxt(Schema);
        int Result = -1;
        if (VCtxt) {
            xmlSchemaSetValidStructuredErrors(VCtxt, &CollectStructured, &First);
            Result = xmlSchemaValidateDoc(VCtxt, NewDoc);
            xmlSchemaFreeValidCtxt(VCtxt);
        }
        // xmlSchemaValidateDoc returns 0 for a valid document, a positive code for an invalid one
        // and -1 for an internal failure; every non-zero result refuses the document.
        if (Result != 0) {
            if (!First.bSet) Fail(&Error, Path, 0, TEXT("the document could not be validated"));
            xmlFreeDoc(NewDoc);
            return 0;
        }
    }
    Doc = NewDoc;
    return 1;
}

FXmlNode FXmlDocument::GetDocumentElement() const {
    return FXmlNode(Doc ? xmlDocGetRootElement((xmlDocPtr)Doc) : nullptr);
}

// Compares the local name (without prefix) and the namespace URI exactly, so a root written
// "x:config" or "config" is found as long as its namespace matches.
FXmlNode FXmlDocument::SelectRoot(const FString& Namespace, const FString& LocalName) const {
    xmlNodePtr Root = Doc ? xmlDocGetRootElement((xmlDocPtr)Doc) : nullptr;
    if (!Root || !Root->name) return FXmlNode();
    if (appFromUTF8((const char*)Root->name).ExactEquals(LocalName) && NamespaceOf(Root).ExactEquals(Namespace))
        return FXmlNode(Root);
    return FXmlNode();
}
