// XMLDataManager: the definition set. It holds the top-level window definitions read from
// the documents or from the archive interface.xdat, makes the definition object for an
// element name (the CreateUIData table, one row per element kind), finds definitions by
// name for `extends` (GetData), creates the live windows and re-parents them, and reads
// and writes the whole set as interface.xdat.
//
// The archive interface.xdat is private to this program and checked before anything is
// built from it:
//   header  magic "VPXD" (4 bytes), int32 format version (XDAT_VERSION), int32 payload
//           bytes, uint32 checksum of the payload (XdatChecksum in XMLDataManager.cpp)
//   payload int32 window count, then each window record (XMLUIData::Serialize, then
//           XMLWindowData::Serialize with its children as element name + record; a
//           control's record is the base record and then its class's own fields, as
//           each element header says: XMLButtonData.h, XMLListData.h, ...);
//           int32 Constant-section count, then each section (XMLConstantData::Serialize),
//           so a start from the archive keeps every constant;
//           int32 Shortcut-section count, then each section (XMLShortcutData::Serialize);
//           int32 DefaultPosition-section count, then each (XMLDefaultPositionData::Serialize)
// All integers little-endian, floats IEEE 32-bit. The text of the definition records goes
// as XMLSerializeText writes it (XMLUIData.h: one byte per unit when every unit is below
// 0x100), the constant sections' in the engine archive form. A
// short, damaged, foreign or older-version file, a count or nesting beyond the limits
// below, an element name outside the table or bytes left over all fail the import;
// nothing read from such a file is kept.
#pragma once

#include "XMLUIData.h"
#include "ZWndRef.h"

class XMLWindowData;
class XMLConstantData;
class XMLShortcutData;
class XMLOptionData;
class XMLDefaultPositionData;

enum {
    XDAT_VERSION = 4,
    XDAT_MAX_WINDOWS = 100000,   // top-level windows in one archive
    XDAT_MAX_CHILDREN = 10000,   // children of one window
    XDAT_MAX_DEPTH = 64,         // windows inside windows
};

// One element kind: the element name of the files and the definition class that reads it.
struct FXMLUIDataKind {
    const TCHAR* Element;
    XMLUIData* (*Make)(XMLDataManager* Set);
};

class XMLDataManager {
public:
    explicit XMLDataManager(XMLUIManager* InManager);
    virtual ~XMLDataManager();
    XMLDataManager(const XMLDataManager&) = delete;
    XMLDataManager& operator=(const XMLDataManager&) = delete;

    // Reads the root's sections in the order Window, Shortcut, Option, DefaultPosition,
    // Constant; the first failure ends the document with 0 (definitions read before it stay).
    INT ProcessDocument(XMLDocument* Document);
    // A new definition for an element name, its type set; null for a name outside the table.
    XMLUIData* CreateUIData(const FString& ElementName);
    // The same for the element of a node, by its name as written.
    XMLUIData* CreateUIDataFor(const XMLNode& Element);
    // The element kinds the set can read.
    static const FXMLUIDataKind* GetKinds(INT& OutCount);
    // By name (the current window's children first, then the top-level windows) or by
    // "Window.Child" (Child anywhere below Window). Null when none.
    XMLUIData* GetData(const FString& Path);
    void AddParentInfo(ZCWnd* Wnd, const FString& ParentName);
    // Creates every window (failures counted and logged, the others go on), re-parents,
    // then sends load and XML-load. Always 1; the error count is kept.
    INT CreateWindows(XMLUIManager* Map);
    INT GetLastErrorCount() const { return m_LastErrorCount; }
    // Deletes the window, option and default-position definitions: what one build needs and
    // nothing after it, so the next build applies and archives each default position once.
    // The constants stay until DestroyConstant, the shortcuts until DestroyShortcuts.
    void DestroyUIData();
    // Hands the constants to the console window's constant manager; 0 when one failed.
    INT CreateConstant();
    // Deletes the Constant sections and empties the constant manager. 1.
    INT DestroyConstant();
    const TArray<XMLConstantData*>& GetConstants() const { return m_Constants; }
    // Binds every Shortcut section in the key-binding table, in order. 1; 0 when one failed.
    INT CreateShortcuts();
    // Takes the bindings of every Shortcut section out of the table (the state each was
    // bound with), then deletes the sections, so a reload starts from a clean table. 1.
    INT DestroyShortcuts();
    // Applies every DefaultPosition section to its windows (XML-built or hand-built). 1.
    INT CreateDefaultPosition(XMLUIManager* Map);
    const TArray<XMLShortcutData*>& GetShortcuts() const { return m_Shortcuts; }
    const TArray<XMLOptionData*>& GetOptions() const { return m_Options; }
    const TArray<XMLDefaultPositionData*>& GetDefaultPositions() const { return m_DefaultPositions; }

    // interface.xdat. Save: 1 when written; 0 when writing failed; -1 (the reason in Why)
    // for a set the archive cannot hold, more windows, children or nesting than its reader
    // takes (the limits above): such a set is not written, so no start ever meets an archive
    // it must refuse. Load: 1 when the whole file was read and checked; 0 with the reason in
    // Why (and the set left empty) otherwise.
    INT SaveXdat(const FString& Path, FString* Why = nullptr);
    INT LoadXdat(const FString& Path, FString* Why = nullptr);
    // The same from the archive's bytes.
    INT LoadXdatBytes(const TArray<BYTE>& Bytes, FString* Why = nullptr);
    // A whole archive (header and checksum) around a payload, for tools and tests that make
    // archives of their own.
    static void WrapPayload(const TArray<BYTE>& Payload, TArray<BYTE>& Out);
    // The payload alone (no header); 0 when a loading archive is damaged.
    virtual INT Serialize(FArchive& Ar);

    // For the definitions' archive records: nesting depth while reading.
    INT EnterSerializeDepth() { return ++m_SerializeDepth <= XDAT_MAX_DEPTH; }
    void LeaveSerializeDepth() { --m_SerializeDepth; }

    const TArray<XMLWindowData*>& GetWindows() const { return m_Windows; }
    XMLUIManager* GetUIManager() const { return m_pUIManager; }

private:
    // One kind of section of the root: each element read into a new T, appended to List.
    template <class T> INT ProcessSections(XMLNode* Root, const TCHAR* Element, TArray<T*>& List);
    // Section count, then each section's record.
    template <class T> INT SerializeSections(FArchive& Ar, TArray<T*>& List);
    TArray<XMLWindowData*> m_Windows;  // owned
    TArray<XMLConstantData*> m_Constants;  // owned
    TArray<XMLShortcutData*> m_Shortcuts;  // owned
    TArray<XMLOptionData*> m_Options;      // owned
    TArray<XMLDefaultPositionData*> m_DefaultPositions;  // owned
    struct FParentInfo {
        ZCWndRef Wnd;
        FString ParentName;
    };
    TArray<FParentInfo> m_ParentInfo;
    XMLUIData* m_pCurrentWindowData = nullptr;
    XMLUIManager* m_pUIManager;
    INT m_LastErrorCount = 0;
    INT m_SerializeDepth = 0;
};
