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
// The definition set is empty: no definition file or archive cache is read, so LoadXML,
// CreateWindows and UnloadXML run over no definitions and the window map holds only the
// windows entered with AddWindow.
#pragma once

#include "Velpane.h"

class ZCWnd;
class UUIScript;
class UParamStack;
class Q5ParamStack;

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
    INT LoadXML();
    // Creates the windows of the loaded definitions, then sends 0x50D (load) to every window
    // of the map and 0x50E (XML load finished) as well.
    INT CreateWindows();
    INT UnloadXML();
    // Destroys every window of the map (in insertion order) and empties it.
    void DestroyWindows();
    // Every frame: a requested reload, then the tick message 0x50F to every window of the map.
    void Tick(FLOAT DeltaTime);
    void RegReloadUI() { m_bReloadRequest = 1; }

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

    // A window by name or dotted path ("ChatWnd.ChatEdit"). A null parent means the in-game
    // root window. Empty path: null.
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
    // rewound after each; the binding is released at the end.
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
    void* m_pXMLManager = nullptr;    // XML access (none: no document is read)
    void* m_pDataManager = nullptr;   // definition set (none: the set is empty)
    TMap<FString, ZCWnd*> m_WindowMap;
    // Counts every change of the map, so a pass over its windows can tell whether a handler
    // changed it.
    DWORD m_nWindowMapChanges = 0;
    // The windows the running tick tells, kept from frame to frame so a tick allocates
    // nothing; in use while m_bTicking.
    TArray<ZCWnd*> m_TickWindows;
    UBOOL m_bTicking = 0;
    TMultiMap<INT, UUIScript*> m_EventMap;
    UParamStack* m_pParamStack = nullptr;
    INT m_bReloadRequest = 0;
    INT m_bForceReload = 0;
};
