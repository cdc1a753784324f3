// The validating XML document service the XML UI loads its definition files with: a
// document model read from a file, checked while it is read against a collection of
// compiled XML schemas keyed by namespace, with the first error of a failed load given as
// file, line and reason. libxml2 does the parsing and the schema checks.
//
//   FXmlParseError   file, line and reason of the first error of a load
//   FXmlSchemaCache  compiled schemas, one per target namespace
//   FXmlDocument     one loaded file: load (well-formedness, then the schema of the root
//                    element's namespace), root element
//   FXmlNode         a light handle on one node of a loaded document: name as written
//                    ("#text", "#comment" for those kinds), children, attributes
//
// Input is bounded: a file is read only when it is a regular file of at most the content
// limit, nothing is fetched from the network, entities are not expanded, and nesting deeper
// than the parser's limit is an error.
#pragma once

#include "UnString.h"

struct FXmlParseError {
    FString Url;     // the file
    FString Reason;  // one line, the parser's or the validator's words
    INT Line = -1;   // 1-based; 0 when the error belongs to the file as a whole
    void Clear() {
        Url.Empty();
        Reason.Empty();
        Line = -1;
    }
};

class FXmlNode {
public:
    FXmlNode() = default;
    explicit FXmlNode(void* InNode) : Node(InNode) {}
    explicit operator bool() const { return Node != nullptr; }
    UBOOL operator==(const FXmlNode& O) const { return Node == O.Node; }

    // The node name as written ("prefix:Name" with a prefix); "#text", "#comment",
    // "#cdata-section" for those kinds.
    FString GetName() const;
    // GetName() == Name (letter case ignored, as engine names compare), without building
    // the name.
    UBOOL NameIs(const TCHAR* Name) const;
    UBOOL IsElement() const;
    FXmlNode FirstChild() const;
    FXmlNode NextSibling() const;
    // 1 and the value text when the element has the attribute (name as written).
    UBOOL GetAttribute(const TCHAR* Name, FString& Out) const;
    // The attribute's value as the document holds it (UTF-8), read in place, for readers
    // that need no text of their own: null when the element has no such attribute (bFound 0)
    // or when the value is not held as one piece (bFound 1: GetAttribute puts it together).
    const char* FindAttributeUtf8(const TCHAR* Name, UBOOL& bFound) const;
    // Line of the node in its file (0 when unknown).
    INT GetLine() const;
    void* GetRaw() const { return Node; }

private:
    void* Node = nullptr;
};

class FXmlDocument;

class FXmlSchemaCache {
public:
    FXmlSchemaCache() = default;
    ~FXmlSchemaCache();
    FXmlSchemaCache(const FXmlSchemaCache&) = delete;
    FXmlSchemaCache& operator=(const FXmlSchemaCache&) = delete;

    // Compiles the schema file and keeps it under its target namespace (a schema of a
    // namespace already held replaces it). When Namespace is not empty it must be the
    // schema's target namespace. 0 with Error filled when the file is missing, not
    // well-formed or no valid schema.
    UBOOL Add(const FString& Namespace, const FString& Path, FXmlParseError* Error);
    // The same from the file already loaded as Document (from Path, for the messages), so
    // the schema's text is parsed once. The schema compiler may rewrite the document's tree
    // (it drops what a schema does not need): the document is spent and should be freed.
    UBOOL Add(const FString& Namespace, FXmlDocument& Document, const FString& Path, FXmlParseError* Error);
    INT Num() const { return Count; }
    // The target namespace of the i-th schema held.
    FString GetNamespace(INT i) const;
    // The compiled schema for a namespace (null when none); for FXmlDocument.
    void* FindSchema(const FString& Namespace) const;

private:
    // Compiles a parsed schema document (left to the caller) and keeps it.
    UBOOL Compile(const FString& Namespace, void* Doc, const FString& Path, FXmlParseError* Error);
    struct FEntry;
    FEntry* Entries = nullptr;
    INT Count = 0;
};

class FXmlDocument {
public:
    FXmlDocument() = default;
    ~FXmlDocument();
    FXmlDocument(const FXmlDocument&) = delete;
    FXmlDocument& operator=(const FXmlDocument&) = delete;

    void SetValidateOnParse(UBOOL bValidate) { bValidateOnParse = bValidate; }
    // The schemas a validating load checks against (not owned; may be null).
    void SetSchemas(const FXmlSchemaCache* InSchemas) { Schemas = InSchemas; }

    // Reads and parses the file. When validating and schemas are set, the root element must
    // belong to a namespace of the collection and the document must be valid against that
    // schema. 1 on success; 0 with Error filled (the previous content is dropped).
    UBOOL Load(const FString& Path, FXmlParseError& Error);
    // The document element, or none before a successful load.
    FXmlNode GetDocumentElement() const;
    // The document element when its local name and namespace are these, else none.
    FXmlNode SelectRoot(const FString& Namespace, const FString& LocalName) const;

private:
    friend class FXmlSchemaCache;
    void* Doc = nullptr;
    const FXmlSchemaCache* Schemas = nullptr;
    UBOOL bValidateOnParse = 0;
};
