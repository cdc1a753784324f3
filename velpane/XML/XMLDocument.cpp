// XMLManager, XMLDocument and XMLSchemaCollection: one load cycle of definition files.
// Nodes and their readers: XMLNode.cpp.
#include "XMLDocument.h"

#include <new>

#include "XMLUIManager.h"

// ---- XMLSchemaCollection -----------------------------------------------------------------

namespace {
// Copies a parser error into the caller's record; a null record means the caller wants no details.
void CopyError(const FXmlParseError& E, XMLParseErrorInfo* Error) {
    if (!Error) return;
    Error->File = E.Url;
    Error->Reason = E.Reason;
    Error->Line = E.Line;
}
}  // namespace

INT XMLSchemaCollection::Load(const FString& Path, XMLParseErrorInfo* Error) {
    FXmlParseError E;
    // An empty namespace is passed to the cache; GetNamespace later reads the namespace back from
    // the cache's first entry.
    if (m_Cache.Add(FString(), Path, &E)) return 1;
    CopyError(E, Error);
    return 0;
}

INT XMLSchemaCollection::Load(XMLDocument& SchemaDocument, XMLParseErrorInfo* Error) {
    FXmlParseError E;
    // Reads the document's tree through friend access; after this the document is spent and the
    // caller deletes it.
    if (m_Cache.Add(FString(), SchemaDocument.m_Dom, SchemaDocument.GetPath(), &E)) return 1;
    CopyError(E, Error);
    return 0;
}

// ---- XMLDocument -------------------------------------------------------------------------

INT XMLDocument::Load(const FString& Path, XMLParseErrorInfo* Error, XMLSchemaCollection* Schemas) {
    guard(XMLDocument::Load);
    // Path and namespace are kept for GetPath and for GetRootNode, which looks Q5UI up in the
    // namespace captured here; with no collection that namespace is empty.
    m_Path = Path;
    m_Namespace = Schemas ? Schemas->GetNamespace() : FString();
    m_Dom.SetSchemas(Schemas ? Schemas->GetInterfacePtr() : nullptr);
    m_Dom.SetValidateOnParse(1);
    FXmlParseError E;
    if (m_Dom.Load(Path, E)) {
        // A good load clears the caller's record, so it only ever describes the latest failure.
        if (Error) Error->Clear();
        return 1;
    }
    if (Error) {
        Error->File = E.Url;
        Error->Reason = E.Reason;
        Error->Line = E.Line;
    }
    XMLUIManager::PrintErrorMsg(TEXT("XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!"), *E.Url, E.Line,
                                *E.Reason);
    return 0;
    unguard;
}

XMLNode* XMLDocument::GetRootNode() {
    FXmlNode Root = m_Dom.SelectRoot(m_Namespace, TEXT("Q5UI"));
    // Each call makes a new wrapper in the manager's blocks; it lives until ReleaseDocument or
    // DestroyNodes, not until the caller is done with it.
    return Root ? m_pManager->CreateNode(Root) : nullptr;
}

XMLNode* XMLDocument::GetDocumentNode() {
    FXmlNode Root = m_Dom.GetDocumentElement();
    return Root ? m_pManager->CreateNode(Root) : nullptr;
}

// ---- XMLManager --------------------------------------------------------------------------

struct XMLManager::FNodeBlock {
    // Raw storage for 1024 wrappers built in place by CreateNode; Used counts the constructed ones
    // from the start, and Clear runs destructors on exactly those.
    enum { Capacity = 1024 };
    alignas(XMLNode) unsigned char Storage[sizeof(XMLNode) * Capacity];
    INT Used = 0;
    XMLNode* At(INT i) { return reinterpret_cast<XMLNode*>(Storage + sizeof(XMLNode) * i); }
    void Clear() {
        for (INT i = 0; i < Used; i++) At(i)->~XMLNode();
        Used = 0;
    }
    ~FNodeBlock() { Clear(); }
};


XMLManager::XMLManager() { Init(); }

XMLManager::~XMLManager() { Destroy(); }

void XMLManager::Destroy() {
    // Schema, then documents, then wrappers; DestroyNodes frees the blocks themselves, whose
    // destructors end the wrappers.
    delete m_pSchemaCollection;
    m_pSchemaCollection = nullptr;
    UnloadDocuments();
    // Wrappers still held go with the manager rather than outliving it unowned.
    DestroyNodes();
}

INT XMLManager::LoadSchema(const FString& Path) {
    guard(XMLManager::LoadSchema);
    // The schema file is an ordinary document of another namespace: no earlier schema may
    // judge it.
    delete m_pSchemaCollection;
    m_pSchemaCollection = nullptr;
    XMLDocument* SchemaDoc = nullptr;
    INT bLoaded = LoadDocument(Path, &SchemaDoc);
    if (bLoaded) {
        // Compiled from the tree just read (the file is parsed once); the compiler spends the
        // tree, so the document goes at once. No node of it was handed out.
        m_pSchemaCollection = new XMLSchemaCollection();
        // LoadDocument put the schema document on m_Documents, so it is taken off the list before
        // it is deleted.
        bLoaded = m_pSchemaCollection->Load(*SchemaDoc, &m_LastError);
        m_Documents.RemoveItem(SchemaDoc);
        delete SchemaDoc;
        if (!bLoaded) {
            delete m_pSchemaCollection;
            m_pSchemaCollection = nullptr;
            // A compile error gets the document-style message from m_LastError here, and then the
            // schema message below as well.
            XMLUIManager::PrintErrorMsg(TEXT("XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!"),
                                        *m_LastError.File, m_LastError.Line, *m_LastError.Reason);
        }
    }
    if (!bLoaded) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLManager:failed to load schema(%s)!!"), *Path);
        return 0;
    }
    return 1;
    unguard;
}

INT XMLManager::LoadDocument(const FString& Path, XMLDocument** Out) {
    guard(XMLManager::LoadDocument);
    if (!Out) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLManager:tried to load NULL document!!"));
        return 0;
    }
    XMLDocument* Doc = new XMLDocument(this);
    // The new document is deleted on failure; m_LastError holds why, and *Out is left untouched.
    if (!Doc->Load(Path, &m_LastError, m_pSchemaCollection)) {
        delete Doc;
        return 0;
    }
    *Out = Doc;
    m_Documents.AddItem(Doc);
    return 1;
    unguard;
}

XMLNode* XMLManager::CreateNode(FXmlNode Node) {
    // A new block is taken when none is in use or the last one holds 1024: the 1025th wrapper goes
    // to block 1, reusing a spare block left by ReleaseDocument and allocating one only when there
    // is none. Blocks never move, so wrapper pointers stay valid.
    if (m_NodeBlocksUsed == 0 || m_NodeBlocks[m_NodeBlocksUsed - 1]->Used == FNodeBlock::Capacity) {
        if (m_NodeBlocksUsed == m_NodeBlocks.size()) m_NodeBlocks.push_back(std::make_unique<FNodeBlock>());
        m_NodeBlocksUsed++;
    }
    FNodeBlock& Block = *m_NodeBlocks[m_NodeBlocksUsed - 1];
    XMLNode* Wrapper = new (Block.At(Block.Used)) XMLNode(Node, this);
    Block.Used++;
    return Wrapper;
}

INT XMLManager::GetNodeCount() const {
    INT Count = 0;
    // Spare blocks are counted too; ReleaseDocument leaves their Used at 0.
    for (const auto& Block : m_NodeBlocks) Count += Block->Used;
    return Count;
}

INT XMLManager::UnloadSchema() {
    delete m_pSchemaCollection;
    m_pSchemaCollection = nullptr;
    return 1;
}

void XMLManager::ReleaseDocument(XMLDocument* Document) {
    // Every wrapper handed out is destroyed, those of other documents included and even when
    // Document is null; the blocks stay allocated for reuse.
    for (size_t i = 0; i < m_NodeBlocksUsed; i++) m_NodeBlocks[i]->Clear();
    m_NodeBlocksUsed = 0;
    if (!Document) return;
    m_Documents.RemoveItem(Document);
    delete Document;
}

INT XMLManager::UnloadDocuments() {
    // Node wrappers are left alone here; only ReleaseDocument and DestroyNodes end them.
    for (XMLDocument* Doc : m_Documents) delete Doc;
    m_Documents.Empty();
    return 1;
}

INT XMLManager::DestroyNodes() {
    // Dropping the blocks runs each block's destructor, which destroys its wrappers before the
    // storage is freed.
    m_NodeBlocks.clear();
    m_NodeBlocksUsed = 0;
    return 1;
}
