// XMLUIManager: the window map, the UI-event registry with the shared parameter stack, the
// window lookup by dotted path, and the XML UI's diagnostics.
#include "XMLUIManager.h"

#include <cstdarg>
#include <unordered_set>

#include "UIScript.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZConsoleServices.h"
#include "ZWnd.h"

namespace {

// The first window of that name among the descendants of Parent. Without a parent (the
// in-game root window is not there) the windows the root window manager holds at the top
// level stand in for its children, in their z-order.
ZCWnd* FindInParent(ZCWnd* Parent, const FString& Name) {
    if (Parent) return Parent->FindChildWnd(Name, 1);
    ZCVirtualWndMain* Root = GConsoleServices ? GConsoleServices->GetVirtualWndMain() : nullptr;
    if (!Root) return nullptr;
    for (ZCWndHandle* Handle : Root->GetTopWindows()) {
        ZCWnd* Top = ZCWnd::HandleWnd(Handle);
        if (!Top) continue;
        if (Top->GetWindowName() == Name) return Top;
        if (ZCWnd* Found = Top->FindChildWnd(Name, 1)) return Found;
    }
    return nullptr;
}

}  // namespace

XMLUIManager::XMLUIManager(INT bForceReload) : m_bForceReload(bForceReload ? 1 : 0) {}

XMLUIManager::~XMLUIManager() { Destroy(); }

// ---- Life cycle --------------------------------------------------------------------------

INT XMLUIManager::Init() {
    guard(XMLUIManager::Init);
    if (m_pParamStack) return 1;
    UClass* pParamStackClass =
        UObject::StaticLoadClass(UParamStack::StaticClass(), nullptr, TEXT("Core.ParamStack"), nullptr, 0x4000000);
    check(pParamStackClass);
    pParamStackClass->AddToRoot();
    m_pParamStack = (UParamStack*)UObject::StaticConstructObject(pParamStackClass);
    check(m_pParamStack);
    m_pParamStack->AddToRoot();
    return 1;
    unguard;
}

void XMLUIManager::Destroy() {
    guard(XMLUIManager::Destroy);
    DestroyWindows();
    m_EventMap.Empty();
    if (m_pParamStack) {
        // The manager made the object and nothing else keeps it: it goes with the manager
        // instead of staying rooted for the rest of the run.
        m_pParamStack->SetParamStack(nullptr);
        m_pParamStack->RemoveFromRoot();
        m_pParamStack->ConditionalDestroy();
        m_pParamStack = nullptr;
    }
    unguard;
}

INT XMLUIManager::LoadXML() {
    guard(XMLUIManager::LoadXML);
    // No definition file or cache is read: the set stays empty.
    return Init();
    unguard;
}

INT XMLUIManager::CreateWindows() {
    guard(XMLUIManager::CreateWindows);
    // Once the whole set exists every window hears that it is loaded.
    TArray<ZCWnd*> Windows;
    for (auto& Pair : m_WindowMap) Windows.AddItem(Pair.Value);
    for (ZCWnd* Wnd : Windows) {
        if (!Wnd || GetWindow(Wnd->GetWindowName()) != Wnd) continue;
        Wnd->WindowProc(WM_Q5_LOAD, 0, 0);
    }
    return 1;
    unguard;
}

INT XMLUIManager::UnloadXML() { return 1; }

void XMLUIManager::DestroyWindows() {
    guard(XMLUIManager::DestroyWindows);
    TArray<ZCWnd*> Windows;
    for (auto& Pair : m_WindowMap) Windows.AddUniqueItem(Pair.Value);
    m_WindowMap.Empty();
    m_nWindowMapChanges++;
    for (ZCWnd* Wnd : Windows) {
        if (!Wnd || Wnd->HasAnyFlags(RF_Destroyed)) continue;
        if (Wnd->GetHandle())
            if (ZCVirtualWndMain* Root = Wnd->GetRoot()) Root->UnRegisterVelpane(Wnd->GetHandle());
        delete Wnd;
    }
    unguard;
}

void XMLUIManager::Tick(FLOAT DeltaTime) {
    guard(XMLUIManager::Tick);
    if (m_bReloadRequest) {
        m_bReloadRequest = 0;
        PrintMsg(TEXT("reload requested: the XML definitions are not read yet"));
    }
    // A tick handler may destroy windows and take them out of the map: once the map has
    // changed, each window is told only while it is still mapped (asked before the window
    // itself is touched). A tick started from inside a tick handler uses a list of its own.
    TArray<ZCWnd*> Nested;
    TArray<ZCWnd*>& Windows = m_bTicking ? Nested : m_TickWindows;
    const UBOOL bWasTicking = m_bTicking;
    m_bTicking = 1;
    Windows.Empty(m_WindowMap.Num());
    for (auto& Pair : m_WindowMap) Windows.AddItem(Pair.Value);
    const DWORD Changes = m_nWindowMapChanges;
    DWORD MappedAt = Changes;
    std::unordered_set<ZCWnd*> Mapped;  // the map's windows as of change MappedAt, once it changed
    try {
        for (ZCWnd* Wnd : Windows) {
            if (m_nWindowMapChanges != Changes) {
                if (m_nWindowMapChanges != MappedAt || Mapped.empty()) {
                    Mapped.clear();
                    for (auto& Pair : m_WindowMap) Mapped.insert(Pair.Value);
                    MappedAt = m_nWindowMapChanges;
                }
                if (!Mapped.count(Wnd)) continue;
            }
            if (!Wnd || Wnd->HasAnyFlags(RF_Destroyed)) continue;
            Wnd->WindowProc(WM_Q5_TICK, 0, 0);
        }
    } catch (...) {
        m_bTicking = bWasTicking;
        throw;
    }
    m_bTicking = bWasTicking;
    unguard;
}

// ---- Window map --------------------------------------------------------------------------

void XMLUIManager::AddWindow(const FString& Name, ZCWnd* Wnd) {
    if (Name.IsEmpty() || !Wnd) return;
    m_WindowMap.Set(Name, Wnd);
    m_nWindowMapChanges++;
}

ZCWnd* XMLUIManager::GetWindow(const FString& Name) { return m_WindowMap.FindRef(Name); }

INT XMLUIManager::RemoveWindow(const FString& Name) {
    m_nWindowMapChanges++;
    return m_WindowMap.Remove(Name);
}

INT XMLUIManager::RemoveWindowPtr(ZCWnd* Wnd) {
    TArray<FString> Names;
    for (auto& Pair : m_WindowMap)
        if (Pair.Value == Wnd) Names.AddItem(Pair.Key);
    INT Count = 0;
    for (const FString& Name : Names) Count += m_WindowMap.RemovePair(Name, Wnd);
    m_nWindowMapChanges++;
    return Count;
}

ZCWnd* XMLUIManager::FindControl(const FString& Path, ZCWnd* Parent) {
    guard(XMLUIManager::FindControl);
    if (Path.IsEmpty()) return nullptr;
    // A null parent means the in-game root window; while the console has none, the root
    // window manager's top-level windows stand in for its children. Without a console
    // window there is nothing to search: a programming error.
    ZCWnd* a_pParentWnd = Parent ? Parent : (GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr);
    if (!GConsoleServices) check(a_pParentWnd);
    const INT Dot = Path.InStr(TEXT("."));
    FString Head = Path, Rest;
    if (Dot >= 1) {
        Head = Path.Left(Dot);
        Rest = Path.Mid(Dot + 1);
    }
    if (Rest.IsEmpty()) return FindInParent(a_pParentWnd, Head);
    ZCWnd* Wnd = GetWindow(Head);
    if (!Wnd) Wnd = FindInParent(a_pParentWnd, Head);
    if (!Wnd) return nullptr;
    return FindControl(Rest, Wnd);
    unguard;
}

// ---- UI events ---------------------------------------------------------------------------

void XMLUIManager::RegisterUIEvent(INT Id, UUIScript* Script) {
    if (!Script) return;
    m_EventMap.Add(Id, Script);
}

void XMLUIManager::UnregisterUIEvent(UUIScript* Script) {
    if (!Script) return;
    TArray<INT> Ids;
    for (auto& Pair : m_EventMap)
        if (Pair.Value == Script) Ids.AddUniqueItem(Pair.Key);
    for (INT Id : Ids) m_EventMap.RemovePair(Id, Script);
}

void XMLUIManager::GetUIEventScripts(INT Id, TArray<UUIScript*>& Out) const { m_EventMap.MultiFind(Id, Out); }

UBOOL XMLUIManager::IsUIEventRegistered(INT Id, UUIScript* Script) const {
    for (auto& Pair : m_EventMap)
        if (Pair.Key == Id && Pair.Value == Script) return 1;
    return 0;
}

INT XMLUIManager::ExecuteUIEvent(INT Id, const FString& Param) {
    guard(XMLUIManager::ExecuteUIEvent);
    TArray<UUIScript*> Scripts;
    GetUIEventScripts(Id, Scripts);
    if (Scripts.Num() == 0) {
        PrintErrorMsg(TEXT("script not found ,event id : %d"), Id);
        return 0;
    }
    for (UUIScript* Script : Scripts) {
        // A handler may unregister scripts (its window closed): those hear nothing more.
        if (!IsUIEventRegistered(Id, Script)) continue;
        Script->eventOnEventWithStr(Id, Param);
    }
    return 1;
    unguard;
}

INT XMLUIManager::ExecuteUIEvent(INT Id, Q5ParamStack* Stack) {
    guard(XMLUIManager::ExecuteUIEvent);
    if (!m_pParamStack) {
        PrintErrorMsg(TEXT("paramater stack not found ,event id : %d"), Id);
        return 0;
    }
    // An event raised by a handler binds its own stack for its delivery and gives the outer
    // event's binding back at its end, so the outer delivery goes on reading its own values.
    Q5ParamStack* const Outer = m_pParamStack->GetParamStack();
    m_pParamStack->SetParamStack(Stack);
    TArray<UUIScript*> Scripts;
    GetUIEventScripts(Id, Scripts);
    if (Scripts.Num() == 0) {
        PrintErrorMsg(TEXT("script not found ,event id : %d"), Id);
        m_pParamStack->SetParamStack(Outer);
        return 0;
    }
    for (UUIScript* Script : Scripts) {
        if (!IsUIEventRegistered(Id, Script)) continue;
        Script->eventOnEvent(Id, m_pParamStack);
        if (Q5ParamStack* Bound = m_pParamStack->GetParamStack()) Bound->Restart();
    }
    m_pParamStack->SetParamStack(Outer);
    return 1;
    unguard;
}

INT XMLUIManager::ExecuteUIEvent(INT Id) {
    guard(XMLUIManager::ExecuteUIEvent);
    Q5ParamStack Empty(10);
    ExecuteUIEvent(Id, &Empty);
    ExecuteUIEvent(Id, FString());
    return 1;
    unguard;
}

// ---- Diagnostics -------------------------------------------------------------------------

void XMLUIManager::PrintMsg(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    XMLUIPrintV(0, Fmt, Args);
    va_end(Args);
}

void XMLUIManager::PrintErrorMsg(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    XMLUIPrintV(1, Fmt, Args);
    va_end(Args);
}
