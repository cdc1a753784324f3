// XMLUIManager: the one object through which the module reaches the XML UI. A plain heap
// object owned by the console window (its m_pXMLUIManager). It keeps:
//   - the window map: the unique name of each XML-built top-level window to the live window
//     (names compared without regard to letter case, kept in insertion order);
//   - the event map: numbered UI events to the script objects listening to them (one id may
//     have many scripts, one script many ids; delivery newest registration first);
//   - the shared parameter stack object ("Core.ParamStack") that every script's OnEvent
//     receives, bound to the caller's stack for the length of one delivery.
// PrintMsg and PrintErrorMsg are the XML UI's diagnostics ("XMLUI - %s", "XMLUI ERROR - %s"
// to GWarn).
//
// Life of the XML UI (XMLUILoading.cpp): LoadXML fills the definition set from the archive
// interface.xdat when it is newer than the schema and every definition file, else from the
// files of the Interface folder (validated against Schema.xsd), and rewrites the archive
// after a clean read (each file's document is freed once its definitions are read);
// CreateWindows builds the live windows; UnloadXML frees the schema and the definitions (the
// windows stay); DestroyWindows takes the windows down;
// ReloadUIScripts runs the whole road again, and RegReloadUI asks for that at the next Tick.
// An archive that cannot be used is reported on one line and the files are read instead.
#pragma once

#include <unordered_map>

#include "Velpane.h"
#include "ZWndRef.h"

class ZCWnd;
class UUIScript;
class UParamStack;
class Q5ParamStack;
class XMLManager;
class XMLDataManager;

// The step that compiles the UI script package, where the program has a compiler: 0 nothing
// to do, -1 failed (Message says why), anything else compiled.
typedef INT (*FUIScriptCompiler)(FString& Message);

class XMLUIManager {
public:
    // bForceReload 1: ignore the definitions cache (the XML conversion run).
    explicit XMLUIManager(INT bForceReload = 0);
    ~XMLUIManager();
    XMLUIManager(const XMLUIManager&) = delete;
    XMLUIManager& operator=(const XMLUIManager&) = delete;

    // ---- Life cycle ----
    // Makes the shared parameter stack object (asserts "pParamStackClass" when the class
    // cannot be loaded). 1 on success.
    INT Init();
    // Destroys the windows and releases the shared parameter stack object.
    void Destroy();
    // Fills the definition set from the archive or the files (see above). 0 when a file
    // failed (the others are still read; the archive is then not written).
    INT LoadXML();
    // Creates the windows of the loaded definitions (each failure is logged and counted,
    // the others go on), re-parents them, then sends 0x50D (load) and 0x50E (XML load) to
    // the windows at the top. 1.
    INT CreateWindows();
    // Frees the documents and the definitions; the windows stay.
    INT UnloadXML();
    // Destroys every window of the map (in insertion order) and empties it. 1.
    INT DestroyWindows();
    // DestroyWindows, the script compile step (where a compiler is set), LoadXML,
    // CreateWindows, UnloadXML; the first failure ends it with 0.
    INT ReloadUIScripts();
    // The compile step alone; nothing where no compiler is set.
    void CompileUIScripts();
    // 1 when the archive is newer than the schema and every definition file; otherwise the
    // stale archive is deleted and 0.
    INT CheckDependency();
    // Every frame: a requested reload, then the tick message 0x50F to every window of the map.
    void Tick(FLOAT DeltaTime);
    void RegReloadUI() { m_bReloadRequest = 1; }
    INT IsReloadRequested() const { return m_bReloadRequest; }
    // The compile step of every manager (null: none, the default).
    static void SetUIScriptCompiler(FUIScriptCompiler Compiler);
    // The archive's name, relative to the working directory (the System folder).
    static const TCHAR* GetXdatPath() { return TEXT("interface.xdat"); }
    // Where the last LoadXML read the definitions from: "interface.xdat", "XML" or "".
    const FString& GetLoadSource() const { return m_LoadSource; }
    XMLManager* GetXMLManager() const { return m_pXMLManager; }
    XMLDataManager* GetDataManager() const { return m_pDataManager; }

    // ---- Window map ----
    // Enters a top-level window under its unique name (what a definition's Create does); a
    // name already present is replaced.
    void AddWindow(const FString& Name, ZCWnd* Wnd);
    ZCWnd* GetWindow(const FString& Name);
    // Removes every entry of that name; returns how many.
    INT RemoveWindow(const FString& Name);
    // Removes every entry holding the window (it is being destroyed); returns how many.
    INT RemoveWindowPtr(ZCWnd* Wnd);
    INT GetWindowCount() const { return m_WindowMap.Num(); }
    // The mapped windows in map order.
    void GetWindows(TArray<ZCWnd*>& Out) const;
    UBOOL IsMappedWindow(ZCWnd* Wnd) const;

    // A window by name or dotted path ("ChatWnd.ChatEdit"). A null parent means the in-game
    // root window (while there is none, the root window manager's top level). Empty path, or
    // nothing to search: null.
    ZCWnd* FindControl(const FString& Path, ZCWnd* Parent);

    // ---- UI events ----
    // Adds the pair (duplicates too); a null script is ignored.
    void RegisterUIEvent(INT Id, UUIScript* Script);
    // Removes every pair of that script.
    void UnregisterUIEvent(UUIScript* Script);
    // OnEventWithStr (id, text) to every script of the id; 0 with "script not found ,event
    // id : %d" when none.
    INT ExecuteUIEvent(INT Id, const FString& Param);
    // OnEvent (id, the shared stack bound to Stack) to every script of the id, the stack
    // rewound after each. At the end the binding of an enclosing delivery (a handler raised
    // this event) is given back with its read position, so the outer delivery reads on.
    INT ExecuteUIEvent(INT Id, Q5ParamStack* Stack);
    // An empty stack, then an empty text. Always 1.
    INT ExecuteUIEvent(INT Id);
    // Scripts of an id, newest registration first.
    void GetUIEventScripts(INT Id, TArray<UUIScript*>& Out) const;
    UBOOL IsUIEventRegistered(INT Id, UUIScript* Script) const;
    UParamStack* GetParamStack() const { return m_pParamStack; }

    // ---- Diagnostics (printf style; formatted into 4096 characters at most) ----
    static void PrintMsg(const TCHAR* Fmt, ...);
    static void PrintErrorMsg(const TCHAR* Fmt, ...);

private:
    XMLManager* m_pXMLManager = nullptr;       // XML access of one load (owned)
    XMLDataManager* m_pDataManager = nullptr;  // the definition set (owned)
    TMap<FString, ZCWnd*> m_WindowMap;
    // How many entries of the map hold each window: every window that goes asks whether it
    // is mapped, and nearly none is, so that answer must not cost a pass over the map.
    std::unordered_map<ZCWnd*, INT> m_MappedCount;
    void ClearWindowMap();
    // Counts every change of the map, so a pass over its windows can tell whether a handler
    // changed it.
    DWORD m_nWindowMapChanges = 0;
    // The windows the running tick tells, kept from frame to frame so a tick allocates
    // nothing; in use while m_bTicking.
    TArray<ZCWndRef> m_TickWindows;
    UBOOL m_bTicking = 0;
    TMultiMap<INT, UUIScript*> m_EventMap;
    UParamStack* m_pParamStack = nullptr;
    INT m_bReloadRequest = 0;
    INT m_bForceReload = 0;
    FString m_LoadSource;
};
