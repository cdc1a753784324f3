// XMLUIManager: the window map, the UI-event registry with the shared parameter stack, the
// window lookup by dotted path, and the XML UI's diagnostics.
#include "XMLUIManager.h"

#include <cstdarg>
#include <unordered_set>

#include "UIScript.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "VirtualMain.h"
#include "XMLDataManager.h"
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
// Loading, creating, unloading and reloading: XMLUILoading.cpp.

INT XMLUIManager::Init() {
    guard(XMLUIManager::Init);
    // Nothing is registered or loaded by name here: the document service is part of the
    // program.
    if (!m_pXMLManager) m_pXMLManager = new XMLManager();
    if (!m_pDataManager) m_pDataManager = new XMLDataManager(this);
    m_bReloadRequest = 0;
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

// The maps go, not what they name: the windows stay in the window tree (the console takes
// them down with DestroyWindows before it deletes the manager), and the shared parameter
// stack object stays in the root set, since scripts may hold it. It points at no stack.
void XMLUIManager::Destroy() {
    guard(XMLUIManager::Destroy);
    ClearWindowMap();
    m_EventMap.Empty();
    delete m_pXMLManager;
    m_pXMLManager = nullptr;
    delete m_pDataManager;
    m_pDataManager = nullptr;
    if (m_pParamStack) {
        m_pParamStack->SetParamStack(nullptr);
        m_pParamStack = nullptr;
    }
    unguard;
}

// ---- Window map --------------------------------------------------------------------------

void XMLUIManager::GetWindows(TArray<ZCWnd*>& Out) const {
    for (auto& Pair : m_WindowMap) Out.AddItem(Pair.Value);
}

UBOOL XMLUIManager::IsMappedWindow(ZCWnd* Wnd) const { return m_MappedCount.count(Wnd) != 0; }

void XMLUIManager::ClearWindowMap() {
    m_WindowMap.Empty();
    m_MappedCount.clear();
    m_nWindowMapChanges++;
}

namespace {
void CountOff(std::unordered_map<ZCWnd*, INT>& Counts, ZCWnd* Wnd, INT N) {
    auto It = Counts.find(Wnd);
    if (It == Counts.end()) return;
    if ((It->second -= N) <= 0) Counts.erase(It);
}
}  // namespace

void XMLUIManager::AddWindow(const FString& Name, ZCWnd* Wnd) {
    if (Name.IsEmpty() || !Wnd) return;
    if (ZCWnd* Replaced = m_WindowMap.FindRef(Name)) CountOff(m_MappedCount, Replaced, 1);
    m_WindowMap.Set(Name, Wnd);
    m_MappedCount[Wnd]++;
    m_nWindowMapChanges++;
}

ZCWnd* XMLUIManager::GetWindow(const FString& Name) { return m_WindowMap.FindRef(Name); }

INT XMLUIManager::RemoveWindow(const FString& Name) {
    m_nWindowMapChanges++;
    ZCWnd* Held = m_WindowMap.FindRef(Name);
    const INT Count = m_WindowMap.Remove(Name);
    if (Count) CountOff(m_MappedCount, Held, Count);
    return Count;
}

INT XMLUIManager::RemoveWindowPtr(ZCWnd* Wnd) {
    if (!m_MappedCount.count(Wnd)) return 0;
    m_nWindowMapChanges++;
    TArray<FString> Names;
    for (auto& Pair : m_WindowMap)
        if (Pair.Value == Wnd) Names.AddItem(Pair.Key);
    INT Count = 0;
    for (const FString& Name : Names) Count += m_WindowMap.RemovePair(Name, Wnd);
    m_MappedCount.erase(Wnd);
    return Count;
}

ZCWnd* XMLUIManager::FindControl(const FString& Path, ZCWnd* Parent) {
    guard(XMLUIManager::FindControl);
    if (Path.IsEmpty()) return nullptr;
    // A null parent means the in-game root window; while the console has none, the root
    // window manager's top-level windows stand in for its children. Without either there is
    // nothing to search, and the answer is none.
    ZCWnd* a_pParentWnd = Parent ? Parent : (GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr);
    if (!a_pParentWnd && !GConsoleServices) return nullptr;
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
    // event's binding back at its end, with the read position the outer handler had reached
    // (the inner event may even carry the same stack), so the outer delivery reads on.
    Q5ParamStack* const Outer = m_pParamStack->GetParamStack();
    const INT OuterReadIndex = Outer ? Outer->GetReadIndex() : 0;
    struct FRestore {
        UParamStack* Shared;
        Q5ParamStack* Outer;
        INT ReadIndex;
        ~FRestore() {
            Shared->SetParamStack(Outer);
            if (Outer) Outer->SetReadIndex(ReadIndex);
        }
    } Restore{m_pParamStack, Outer, OuterReadIndex};
    m_pParamStack->SetParamStack(Stack);
    TArray<UUIScript*> Scripts;
    GetUIEventScripts(Id, Scripts);
    if (Scripts.Num() == 0) {
        PrintErrorMsg(TEXT("script not found ,event id : %d"), Id);
        return 0;
    }
    // Every script reads the parameters from the first value.
    if (Stack) Stack->Restart();
    for (UUIScript* Script : Scripts) {
        if (!IsUIEventRegistered(Id, Script)) continue;
        Script->eventOnEvent(Id, m_pParamStack);
        if (Q5ParamStack* Bound = m_pParamStack->GetParamStack()) Bound->Restart();
    }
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
