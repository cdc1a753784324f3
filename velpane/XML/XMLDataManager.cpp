// XMLDataManager: the definition set, its creation steps and the archive interface.xdat.
#include "XMLDataManager.h"

#include <bit>
#include <climits>
#include <vector>

#include "UnFile.h"
#include "VirtualMain.h"
#include "XMLButtonData.h"
#include "XMLChatWindowData.h"
#include "XMLCheckBoxData.h"
#include "XMLComboBoxData.h"
#include "XMLConstantData.h"
#include "XMLDefaultPositionData.h"
#include "XMLEditBoxData.h"
#include "XMLItemWindowData.h"
#include "XMLListBoxData.h"
#include "XMLListData.h"
#include "XMLMinimapCtrlData.h"
#include "XMLMultiEditData.h"
#include "XMLNameCtrlData.h"
#include "XMLOptionData.h"
#include "XMLProgressData.h"
#include "XMLShortcutData.h"
#include "XMLShortcutItemWindowData.h"
#include "XMLStatusBarCtrlData.h"
#include "XMLStatusIconCtrlData.h"
#include "XMLTabCtrlData.h"
#include "XMLTextBoxData.h"
#include "XMLTextListBoxData.h"
#include "XMLTextureCtrlData.h"
#include "XMLUIManager.h"
#include "XMLWindowData.h"
#include "ZConsoleServices.h"
#include "ZConstantManager.h"
#include "ZWnd.h"

namespace {

// One factory per element kind, so the table can hold a plain function pointer; each call returns
// a new definition bound to the given set.
template <class T> XMLUIData* Make(XMLDataManager* Set) { return new T(Set); }

// The element kinds of the files, one row each.
const FXMLUIDataKind GUIDataKinds[] = {
    {TEXT("Window"), &Make<XMLWindowData>},
    {TEXT("MinimapCtrl"), &Make<XMLMinimapCtrlData>},
    {TEXT("MultiEdit"), &Make<XMLMultiEditData>},
    {TEXT("NameCtrl"), &Make<XMLNameCtrlData>},
    {TEXT("Tab"), &Make<XMLTabCtrlData>},
    {TEXT("TextBox"), &Make<XMLTextBoxData>},
    {TEXT("TextListBox"), &Make<XMLTextListBoxData>},
    {TEXT("Texture"), &Make<XMLTextureCtrlData>},
    {TEXT("Progress"), &Make<XMLProgressData>},
    {TEXT("StatusBar"), &Make<XMLStatusBarCtrlData>},
    {TEXT("StatusIconCtrl"), &Make<XMLStatusIconCtrlData>},
    {TEXT("ShortcutItemWindow"), &Make<XMLShortcutItemWindowData>},
    {TEXT("Button"), &Make<XMLButtonData>},
    {TEXT("EditBox"), &Make<XMLEditBoxData>},
    {TEXT("ChatWindow"), &Make<XMLChatWindowData>},
    {TEXT("ItemWindow"), &Make<XMLItemWindowData>},
    {TEXT("CheckBox"), &Make<XMLCheckBoxData>},
    {TEXT("ComboBox"), &Make<XMLComboBoxData>},
    {TEXT("ListCtrl"), &Make<XMLListData>},
    {TEXT("ListBox"), &Make<XMLListBoxData>},
};

// The archive's first four bytes; LoadXdatBytes compares them before reading any header field.
const BYTE XdatMagic[4] = {'V', 'P', 'X', 'D'};
// Magic (4), version (4), payload size (4) and checksum (4): 16 bytes, and the payload starts
// right after them.
enum { XDAT_HEADER_BYTES = 16 };

// Appends to a byte vector that grows by doubling, without zero-filling what it adds.
class FXdatWriter : public FArchive {
public:
    // Marked as saving so the definitions' Serialize methods write their fields through this
    // archive rather than read them.
    explicit FXdatWriter(std::vector<BYTE>& InBytes) : Bytes(InBytes) { ArIsSaving = 1; }
    void Serialize(void* V, INT Length) override {
        // Zero or negative lengths add nothing, so an empty field never touches the vector.
        if (Length > 0) Bytes.insert(Bytes.end(), (const BYTE*)V, (const BYTE*)V + Length);
    }
    // Tell and TotalSize are both the bytes written so far, since writing only ever appends.
    INT Tell() override { return (INT)Bytes.size(); }
    INT TotalSize() override { return (INT)Bytes.size(); }

private:
    std::vector<BYTE>& Bytes;
};

// The payload checksum: four lanes of 64-bit xor-multiply over little-endian words (a
// change to any one word always changes its lane), folded to 32 bits.
DWORD XdatChecksum(const BYTE* Data, INT Count) {
    // Each lane is xored with a word and then multiplied by this constant.
    constexpr QWORD Prime = 0x100000001B3ull;
    // Four different start values, so that the same word in two lanes gives different states.
    QWORD Lane[4] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full};
    INT i = 0;
    // Whole 32-byte blocks go through the four lanes, 8 bytes each; for example, a Count of 70
    // runs blocks at 0 and 32 and stops with i at 64.
    for (; i + 32 <= Count; i += 32)
        for (INT l = 0; l < 4; l++) {
            QWORD Word = 0;
            // On a little-endian host the raw copy is already the little-endian word; otherwise
            // the bytes are assembled from the highest one down, so every host computes the same
            // sum.
            if constexpr (std::endian::native == std::endian::little)
                appMemcpy(&Word, Data + i + l * 8, 8);
            else
                for (INT b = 7; b >= 0; b--) Word = (Word << 8) | Data[i + l * 8 + b];
            Lane[l] = (Lane[l] ^ Word) * Prime;
        }
    // The tail shorter than a block (6 bytes in the 70-byte example) is folded byte by byte into
    // lane 0 only.
    for (; i < Count; i++) Lane[0] = (Lane[0] ^ Data[i]) * Prime;
    // Starting from the length makes payloads that differ only in length give different sums.
    QWORD H = Count;
    for (QWORD L : Lane) H = (H ^ L) * Prime;
    // Xoring the high half into the low half keeps the high bits' influence in the 32-bit result.
    return (DWORD)(H ^ (H >> 32));
}

}  // namespace

XMLDataManager::XMLDataManager(XMLUIManager* InManager) : m_pUIManager(InManager) {}

// Shortcuts are unbound from their table before deletion; the constant sections are only deleted,
// and the constant manager is not emptied as DestroyConstant would do.
XMLDataManager::~XMLDataManager() {
    DestroyUIData();
    DestroyShortcuts();
    for (XMLConstantData* Section : m_Constants) delete Section;
    m_Constants.Empty();
}

const FXMLUIDataKind* XMLDataManager::GetKinds(INT& OutCount) {
    OutCount = (INT)ARRAY_COUNT(GUIDataKinds);
    return GUIDataKinds;
}

// Linear search of the table by exact name; the first matching row makes the definition and stamps
// its type with the table's own string.
XMLUIData* XMLDataManager::CreateUIData(const FString& ElementName) {
    for (const FXMLUIDataKind& Kind : GUIDataKinds) {
        if (ElementName != Kind.Element) continue;
        XMLUIData* Data = Kind.Make(this);
        Data->SetType(Kind.Element);
        return Data;
    }
    return nullptr;
}

// Same search, but the match is decided by the node's NameIs rather than by comparing an FString.
XMLUIData* XMLDataManager::CreateUIDataFor(const XMLNode& Element) {
    for (const FXMLUIDataKind& Kind : GUIDataKinds) {
        if (!Element.NameIs(Kind.Element)) continue;
        XMLUIData* Data = Kind.Make(this);
        Data->SetType(Kind.Element);
        return Data;
    }
    return nullptr;
}

void XMLDataManager::DestroyUIData() {
    for (XMLWindowData* Window : m_Windows) delete Window;
    m_Windows.Empty();
    // The current-window pointer would dangle after the deletes, so it is cleared with them.
    m_pCurrentWindowData = nullptr;
    for (XMLOptionData* Section : m_Options) delete Section;
    m_Options.Empty();
    for (XMLDefaultPositionData* Section : m_DefaultPositions) delete Section;
    m_DefaultPositions.Empty();
}

// ---- Reading the documents ---------------------------------------------------------------

namespace {

// The error texts of a section kind.
template <class T> struct FSectionTexts;
template <> struct FSectionTexts<XMLShortcutData> {
    static constexpr const TCHAR* Failed = TEXT("XMLDataManager:failed to process ShortcutData!!");
};
template <> struct FSectionTexts<XMLOptionData> {
    static constexpr const TCHAR* Failed = TEXT("XMLDataManager:failed to process OptionData!!");
};
template <> struct FSectionTexts<XMLDefaultPositionData> {
    static constexpr const TCHAR* Failed = TEXT("XMLDataManager:failed to process DefaultPositionData!!");
};

}  // namespace

// Stops at the first section that fails to process; that one is deleted, and those already
// appended stay in List for the caller to own.
template <class T> INT XMLDataManager::ProcessSections(XMLNode* Root, const TCHAR* Element, TArray<T*>& List) {
    TArray<XMLNode*> Nodes;
    Root->GetChildNodeList(Element, &Nodes);
    for (XMLNode* Node : Nodes) {
        check(Node);
        T* Section = new T();
        if (!Section->Process(Node)) {
            XMLUIManager::PrintErrorMsg(TEXT("%s"), FSectionTexts<T>::Failed);
            delete Section;
            return 0;
        }
        List.AddItem(Section);
    }
    return 1;
}

INT XMLDataManager::ProcessDocument(XMLDocument* Document) {
    guard(XMLDataManager::ProcessDocument);
    // A null document and a document without a root both end here with 0.
    XMLNode* Root = Document ? Document->GetRootNode() : nullptr;
    if (!Root) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:Document does not contain root node!!"));
        return 0;
    }
    TArray<XMLNode*> Nodes;
    Root->GetChildNodeList(TEXT("Window"), &Nodes);
    for (XMLNode* Node : Nodes) {
        // A fresh Window definition per node; it is null only if the table loses its Window row.
        XMLUIData* Data = CreateUIData(TEXT("Window"));
        if (!Data) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:failed to create UIData(type=Window)!!"));
            return 0;
        }
        // A failed window is deleted and ends the whole document; windows read before it stay in
        // m_Windows.
        if (!Data->Process(Node, FString())) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:failed to process WindowData(%s) at %s line %d"),
                                        *Data->GetName(), *Document->GetPath(), Node->GetLine());
            delete Data;
            return 0;
        }
        // The cast holds because the "Window" row makes an XMLWindowData.
        m_Windows.AddItem(static_cast<XMLWindowData*>(Data));
    }
    // The sections: each a definition of its class, read whole or failing the document.
    if (!ProcessSections<XMLShortcutData>(Root, TEXT("Shortcut"), m_Shortcuts)) return 0;
    if (!ProcessSections<XMLOptionData>(Root, TEXT("Option"), m_Options)) return 0;
    if (!ProcessSections<XMLDefaultPositionData>(Root, TEXT("DefaultPosition"), m_DefaultPositions)) return 0;
    // Reused for the Constant nodes, so the Window nodes must be cleared first.
    Nodes.Empty();
    Root->GetChildNodeList(TEXT("Constant"), &Nodes);
    for (XMLNode* Node : Nodes) {
        XMLConstantData* Section = new XMLConstantData();
        if (!Section->Process(Node)) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:failed to process ConstantData!!"));
            delete Section;
            return 0;
        }
        m_Constants.AddItem(Section);
    }
    return 1;
    unguard;
}

// Stops at the first section whose Create fails; sections before it stay bound.
INT XMLDataManager::CreateShortcuts() {
    guard(XMLDataManager::CreateShortcuts);
    XMLUIManager::PrintMsg(TEXT("Starting to create Shortcuts..."));
    for (XMLShortcutData* Section : m_Shortcuts) {
        XMLUIManager::PrintMsg(TEXT("Creating %s..."), *Section->GetName());
        if (!Section->Create()) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:Shortcut(%s) creation failed!!"), *Section->GetName());
            return 0;
        }
    }
    XMLUIManager::PrintMsg(TEXT("Finished creating Shortcuts with no error."));
    return 1;
    unguard;
}

INT XMLDataManager::DestroyShortcuts() {
    guard(XMLDataManager::DestroyShortcuts);
    // An empty list returns at once, without writing start and finish messages.
    if (m_Shortcuts.Num() == 0) return 1;
    XMLUIManager::PrintMsg(TEXT("Starting to destroy Shortcuts..."));
    for (XMLShortcutData* Section : m_Shortcuts) {
        // Only bound sections are named in the log, but every section is unbound and deleted.
        if (Section->IsBound()) XMLUIManager::PrintMsg(TEXT("Destroying %s..."), *Section->GetName());
        Section->DestroyShortcut();
        delete Section;
    }
    m_Shortcuts.Empty();
    XMLUIManager::PrintMsg(TEXT("Finished destroying Shortcuts with no error."));
    return 1;
    unguard;
}

// Map is passed to each section; the first failure returns 0 and leaves later sections unapplied.
INT XMLDataManager::CreateDefaultPosition(XMLUIManager* Map) {
    guard(XMLDataManager::CreateDefaultPosition);
    XMLUIManager::PrintMsg(TEXT("Starting to create DefaultPosition..."));
    for (XMLDefaultPositionData* Section : m_DefaultPositions)
        if (!Section->Create(Map)) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:DefaultPosition creation failed!!"));
            return 0;
        }
    XMLUIManager::PrintMsg(TEXT("Finished creating DefaultPosition with no error."));
    return 1;
    unguard;
}

// Sections are handed over in list order, and the first failure stops the rest.
INT XMLDataManager::CreateConstant() {
    guard(XMLDataManager::CreateConstant);
    XMLUIManager::PrintMsg(TEXT("Starting to create Constant..."));
    for (XMLConstantData* Section : m_Constants) {
        if (!Section->Create()) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:Constant creation failed!!"));
            return 0;
        }
    }
    XMLUIManager::PrintMsg(TEXT("Finished creating Constant with no error."));
    return 1;
    unguard;
}

INT XMLDataManager::DestroyConstant() {
    guard(XMLDataManager::DestroyConstant);
    for (XMLConstantData* Section : m_Constants) delete Section;
    m_Constants.Empty();
    // Without console services or a constant manager, only the sections are deleted.
    if (GConsoleServices)
        if (ZCConstantManager* Constants = GConsoleServices->GetConstantManager()) Constants->Clear();
    return 1;
    unguard;
}

// ---- Look-up -----------------------------------------------------------------------------

XMLUIData* XMLDataManager::GetData(const FString& Path) {
    // The path is split at the first dot only: "Main.Panel.Close" gives Head "Main" and Rest
    // "Panel.Close", and the window's GetChildData resolves the rest.
    if (Path.IsEmpty()) return nullptr;
    const INT Dot = Path.InStr(TEXT("."));
    const FString Head = Dot >= 0 ? Path.Left(Dot) : Path;
    const FString Rest = Dot >= 0 ? Path.Mid(Dot + 1) : FString();
    // A bare name looks first among the children of the window being built, so "Close" there wins
    // over a top-level window named "Close".
    if (Rest.IsEmpty() && m_pCurrentWindowData)
        if (XMLUIData* Found = static_cast<XMLWindowData*>(m_pCurrentWindowData)->GetChildData(Head)) return Found;
    for (XMLWindowData* Window : m_Windows) {
        // Several windows can share a name; for a dotted path the search moves on to the next
        // same-named window when the child is not found in the first.
        if (!Window || Window->GetName() != Head) continue;
        if (Rest.IsEmpty()) return Window;
        if (XMLUIData* Found = Window->GetChildData(Rest)) return Found;
    }
    return nullptr;
}

// An empty parent name or a null window records nothing.
void XMLDataManager::AddParentInfo(ZCWnd* Wnd, const FString& ParentName) {
    if (!Wnd || ParentName.IsEmpty()) return;
    const ZCWndRef Ref = ZCWndRef::To(Wnd);
    // A window recorded twice keeps only the last parent name given.
    for (FParentInfo& Info : m_ParentInfo)
        if (Info.Wnd == Ref) {
            Info.ParentName = ParentName;
            return;
        }
    m_ParentInfo.AddItem(FParentInfo{Ref, ParentName});
}

// ---- Creating the windows ----------------------------------------------------------------

INT XMLDataManager::CreateWindows(XMLUIManager* Map) {
    guard(XMLDataManager::CreateWindows);
    // Starts empty, so only parent requests made during this build are applied below.
    m_ParentInfo.Empty();
    XMLUIManager::PrintMsg(TEXT("Starting to create windows..."));
    INT Errors = 0;
    for (XMLWindowData* Window : m_Windows) {
        if (!Window) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:contains undefined window!!"));
            Errors++;
            continue;
        }
        XMLUIManager::PrintMsg(TEXT("Creating %s..."), *Window->GetName());
        // While this window builds, GetData looks among its children first.
        m_pCurrentWindowData = Window;
        if (!Window->PreCreate()) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:Window(%s) pre-creation failed!!"), *Window->GetName());
            Errors++;
            continue;
        }
        // A window that fails to create is counted but not removed from the set.
        if (!Window->Create(Map, nullptr)) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLDataManager:Window(%s) creation failed!!"), *Window->GetName());
            Errors++;
        }
    }
    // Cleared so that lookups after the build go by top-level names only.
    m_pCurrentWindowData = nullptr;

    // Windows that name a parent move under it once every window exists. A name that finds
    // nothing leaves the window where it is.
    for (FParentInfo& Info : m_ParentInfo) {
        // The reference may no longer resolve if the window has gone; such entries are skipped.
        ZCWnd* Wnd = Info.Wnd.Get();
        if (!Wnd || !Map) continue;
        ZCWnd* OldParent = Wnd->GetParentWnd();
        ZCWnd* NewParent = Map->FindControl(Info.ParentName, nullptr);
        // Never under itself or its own descendant: that would close a loop in the tree.
        if (!NewParent || NewParent == OldParent || NewParent == Wnd || NewParent->IsChildOf(Wnd)) continue;
        // Parent and child must hang from the same root window.
        if (NewParent->GetRoot() != Wnd->GetRoot()) continue;
        // A window with no parent is a top window of its root, so it is taken out of the root's
        // top list instead.
        if (OldParent)
            OldParent->RemoveChild(Wnd->GetHandle());
        else if (ZCVirtualWndMain* Root = Wnd->GetRoot())
            Root->RemoveTopWindow(Wnd->GetHandle());
        NewParent->AddChild(Wnd->GetHandle());
        // Called once the window is attached under its new parent.
        Wnd->MoveChildWindow(0, 0, 0.f);
    }
    // Cleared so no window reference outlives the build.
    m_ParentInfo.Empty();

    // Load, then XML load, to the windows still hanging at the top.
    if (Map) {
        ZCWnd* InGameRoot = GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr;
        TArray<ZCWnd*> TopLevel;
        Map->GetWindows(TopLevel);
        // The outer loop is the message, so every qualifying window gets LOAD before any window
        // gets XMLLOAD.
        for (UINT Msg : {(UINT)WM_Q5_LOAD, (UINT)WM_Q5_XMLLOAD})
            for (ZCWnd* Wnd : TopLevel) {
                // Only windows this map owns that still sit directly under the in-game root; a
                // re-parented window is reached through its new parent, if at all.
                if (!Map->IsMappedWindow(Wnd) || Wnd->GetParentWnd() != InGameRoot) continue;
                Wnd->WindowProc(Msg, 0, 0);
            }
    }
    // Kept for GetLastErrorCount, since the return value is 1 even with errors.
    m_LastErrorCount = Errors;
    if (Errors)
        XMLUIManager::PrintMsg(TEXT("Finished creating windows with %d errors"), Errors);
    else
        XMLUIManager::PrintMsg(TEXT("Finished creating windows with no error."));
    return 1;
    unguard;
}

// ---- The archive -------------------------------------------------------------------------

INT XMLDataManager::Serialize(FArchive& Ar) {
    guard(XMLDataManager::Serialize);
    // On save this is the real count; on load it is overwritten by the stored count.
    INT Count = m_Windows.Num();
    Ar << Count;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (XMLWindowData* Window : m_Windows)
            if (!Window || !Window->Serialize(Ar)) return 0;
    } else {
        // The stored count is checked before Reserve, so a damaged count of, say, two billion
        // reserves nothing.
        if (Count < 0 || Count > XDAT_MAX_WINDOWS) return 0;
        m_Windows.Reserve(m_Windows.Num() + Count);
        for (INT i = 0; i < Count; i++) {
            XMLUIData* Data = CreateUIData(TEXT("Window"));
            // Appended before reading, so a record that fails is still owned by the set and is
            // deleted when a failed load drops everything.
            m_Windows.AddItem(static_cast<XMLWindowData*>(Data));
            if (!Data->Serialize(Ar) || Ar.IsError()) return 0;
        }
    }
    // Constants, shortcuts and default positions follow the windows; the Option sections are not
    // written, so a set loaded from the archive has none.
    if (!SerializeSections(Ar, m_Constants)) return 0;
    if (!SerializeSections(Ar, m_Shortcuts)) return 0;
    if (!SerializeSections(Ar, m_DefaultPositions)) return 0;
    return !Ar.IsError();
    unguard;
}

// Shared by the three section lists; on load, sections are appended to whatever List already
// holds.
template <class T> INT XMLDataManager::SerializeSections(FArchive& Ar, TArray<T*>& List) {
    INT Sections = List.Num();
    Ar << Sections;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (T* Section : List)
            if (!Section->Serialize(Ar)) return 0;
        return !Ar.IsError();
    }
    // Section counts use the same bound as the window count.
    if (Sections < 0 || Sections > XDAT_MAX_WINDOWS) return 0;
    for (INT i = 0; i < Sections; i++) {
        T* Section = new T();
        // Added before Serialize for the same reason as the window records: a half-read section
        // stays owned.
        List.AddItem(Section);
        if (!Section->Serialize(Ar) || Ar.IsError()) return 0;
    }
    return 1;
}

// Produces the same 16-byte header as SaveXdat, with the size and checksum computed here, so the
// result loads through LoadXdatBytes.
void XMLDataManager::WrapPayload(const TArray<BYTE>& Payload, TArray<BYTE>& Out) {
    Out.Empty();
    FBufferWriter W(Out);
    BYTE Magic[4] = {XdatMagic[0], XdatMagic[1], XdatMagic[2], XdatMagic[3]};
    INT Version = XDAT_VERSION, Size = Payload.Num();
    DWORD Sum = XdatChecksum(Payload.GetData(), Payload.Num());
    W.Serialize(Magic, 4);
    W << Version << Size << Sum;
    W.Serialize((void*)Payload.GetData(), Payload.Num());
}

namespace {
// The first limit of the archive's reader a window breaks (its children and their windows
// counted too), or null.
const TCHAR* XdatLimitBroken(const XMLWindowData* Window, INT Depth) {
    // Top-level windows enter at depth 1, so a chain of 65 nested windows is refused.
    if (Depth > XDAT_MAX_DEPTH) return TEXT("windows nested deeper than an archive holds");
    if (Window->GetChildren().Num() > XDAT_MAX_CHILDREN) return TEXT("a window with more children than an archive holds");
    // Only children that are windows are descended into; other controls count toward the child
    // limit but not toward depth.
    for (const XMLUIData* Child : Window->GetChildren())
        if (const XMLWindowData* Inner = dynamic_cast<const XMLWindowData*>(Child))
            if (const TCHAR* Broken = XdatLimitBroken(Inner, Depth + 1)) return Broken;
    return nullptr;
}
}  // namespace

INT XMLDataManager::SaveXdat(const FString& Path, FString* Why) {
    guard(XMLDataManager::SaveXdat);
    // What the reader would refuse is not written.
    const TCHAR* Broken = nullptr;
    // The four written lists are checked against the reader's count bound; the Option list is not
    // written and not checked.
    if (m_Windows.Num() > XDAT_MAX_WINDOWS || m_Constants.Num() > XDAT_MAX_WINDOWS ||
        m_Shortcuts.Num() > XDAT_MAX_WINDOWS || m_DefaultPositions.Num() > XDAT_MAX_WINDOWS)
        Broken = TEXT("more windows or sections than an archive holds");
    for (INT i = 0; i < m_Windows.Num() && !Broken; i++)
        if (m_Windows[i]) Broken = XdatLimitBroken(m_Windows[i], 1);
    if (Broken) {
        if (Why) *Why = FString::Printf(TEXT("%s (%d windows)"), Broken, m_Windows.Num());
        // -1 rather than 0, so callers can tell an over-limit set from a failed write; nothing is
        // written.
        return -1;
    }
    // The header first with room for size and checksum, filled in once the payload is there.
    // Room for a typical record per definition up front: growing a buffer of megabytes by
    // steps costs more than the records themselves.
    INT Definitions = 0;
    for (XMLWindowData* Window : m_Windows)
        if (Window) Definitions += 1 + Window->CountDescendants();
    std::vector<BYTE> Bytes;
    Bytes.reserve(XDAT_HEADER_BYTES + (size_t)Definitions * 512);
    FXdatWriter Out(Bytes);
    BYTE Magic[4] = {XdatMagic[0], XdatMagic[1], XdatMagic[2], XdatMagic[3]};
    INT Version = XDAT_VERSION, Size = 0;
    DWORD Sum = 0;
    Out.Serialize(Magic, 4);
    // Size and Sum are written as zeros to hold their places, then overwritten after the payload
    // exists.
    Out << Version << Size << Sum;
    if (!Serialize(Out) || Out.IsError()) return 0;
    // Size and the final write take an INT, so a buffer beyond INT_MAX fails with 0.
    if (Bytes.size() > (size_t)INT_MAX) return 0;
    // The payload is everything after the 16-byte header.
    Size = (INT)Bytes.size() - XDAT_HEADER_BYTES;
    Sum = XdatChecksum(Bytes.data() + XDAT_HEADER_BYTES, Size);
    TArray<BYTE> Fields;
    FBufferWriter Header(Fields);
    Header << Size << Sum;
    // Offset 8 is after magic and version; FBufferWriter encodes the two fields as the payload's
    // own fields are encoded, and the 8 bytes overwrite the zero placeholders.
    appMemcpy(Bytes.data() + 8, Fields.GetData(), 8);
    FArchive* File = GFileManager->CreateFileWriter(*Path, FILEWRITE_EvenIfReadOnly, GNull);
    if (!File) return 0;
    File->Serialize(Bytes.data(), (INT)Bytes.size());
    // Whether the write succeeded is taken from Close; the writer is deleted in either case.
    const UBOOL bGood = File->Close();
    delete File;
    return bGood ? 1 : 0;
    unguard;
}

INT XMLDataManager::LoadXdat(const FString& Path, FString* Why) {
    guard(XMLDataManager::LoadXdat);
    TArray<BYTE> Bytes;
    FString Problem;
    // A file that cannot be read returns its reader's reason before any header check.
    if (!appReadContentFile(Bytes, *Path, Problem)) {
        if (Why) *Why = Problem;
        return 0;
    }
    return LoadXdatBytes(Bytes, Why);
    unguard;
}

INT XMLDataManager::LoadXdatBytes(const TArray<BYTE>& Bytes, FString* Why) {
    guard(XMLDataManager::LoadXdatBytes);
    // Nothing read from a file that fails is kept.
    auto DropAll = [&]() {
        DestroyUIData();
        for (XMLConstantData* Section : m_Constants) delete Section;
        m_Constants.Empty();
        DestroyShortcuts();
    };
    auto Fail = [&](const TCHAR* Reason) {
        if (Why) *Why = Reason;
        DropAll();
        return 0;
    };
    // Every later step needs the full 16-byte header, so shorter input fails first.
    if (Bytes.Num() < XDAT_HEADER_BYTES) return Fail(TEXT("shorter than its header"));
    if (appMemcmp(Bytes.GetData(), XdatMagic, 4) != 0) return Fail(TEXT("not an interface archive"));
    // Reads the 12 bytes of version, size and checksum that follow the magic.
    FBufferReader Header(Bytes.GetData() + 4, XDAT_HEADER_BYTES - 4);
    INT Version = 0, Size = 0;
    DWORD Sum = 0;
    Header << Version << Size << Sum;
    if (Version != XDAT_VERSION) return Fail(TEXT("written in another format version"));
    // Equality with the real remainder also keeps Size non-negative, because at least 16 bytes are
    // present.
    if (Size != Bytes.Num() - XDAT_HEADER_BYTES) return Fail(TEXT("cut short or extended"));
    const BYTE* Payload = Bytes.GetData() + XDAT_HEADER_BYTES;
    if (XdatChecksum(Payload, Size) != Sum) return Fail(TEXT("damaged (checksum)"));
    // The current set is emptied only after the header and checksum pass, and the archive's
    // records then replace it.
    DropAll();
    // Reset so nesting counts from zero even if an earlier read stopped partway.
    m_SerializeDepth = 0;
    FBufferReader Reader(Payload, Size);
    // Takes and discards any fault left from earlier, so only a fault raised by this read is
    // reported below.
    XMLTakeRangeFault();
    if (!Serialize(Reader) || Reader.IsError()) {
        // A value the schema would not let a file give is no damage but a refusal all the same.
        const FString Fault = XMLTakeRangeFault();
        if (!Fault.IsEmpty()) {
            const FString Reason = FString::Printf(TEXT("a value outside its range: %s"), *Fault);
            return Fail(*Reason);
        }
        return Fail(TEXT("damaged (a record does not read back)"));
    }
    // Every byte of the payload must belong to a record; trailing bytes fail the load even though
    // the checksum matched.
    if (!Reader.AtEnd()) return Fail(TEXT("damaged (bytes after the last record)"));
    return 1;
    unguard;
}
