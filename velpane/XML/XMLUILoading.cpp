// XMLUIManager, continued: loading the definitions (archive or files), creating and
// destroying the windows, reloading, the tick. The maps and events: XMLUIManager.cpp.

#include "XMLUIManager.h"

#include "UnFile.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "XMLDataManager.h"
#include "ZConsoleServices.h"
#include "ZWnd.h"
#include "ZWndRef.h"
#include "ZWndUtil.h"

namespace {

FUIScriptCompiler GUIScriptCompiler = nullptr;

FString SchemaPath() { return ZWndUtil::GetInterfaceDir() * TEXT("Schema.xsd"); }

void ListDefinitionFiles(TArray<FString>& Files) {
    Files.Empty();
    ZWndUtil::GetFileList(ZWndUtil::GetInterfaceDir(), &Files, 1, TEXT("xml"), 0);
}

}  // namespace

void XMLUIManager::SetUIScriptCompiler(FUIScriptCompiler Compiler) { GUIScriptCompiler = Compiler; }

// ---- Script compilation ------------------------------------------------------------------

void XMLUIManager::CompileUIScripts() {
    guard(XMLUIManager::CompileUIScripts);
    // Only where the program has a compiler; the reload goes on without one.
    if (!GUIScriptCompiler) return;
    PrintMsg(TEXT("Starting to compile UI Script..."));
    FString Message;
    const INT Result = GUIScriptCompiler(Message);
    if (Result == 0)
        PrintMsg(TEXT("Skipped compiling. No script change detected"));
    else if (Result == -1) {
        if (!Message.IsEmpty()) PrintErrorMsg(TEXT("%s"), *Message);
        PrintErrorMsg(TEXT("Failed to compile!!"));
    } else
        PrintMsg(TEXT("Succeeded compiling with no error"));
    unguard;
}

// ---- Loading -----------------------------------------------------------------------------

INT XMLUIManager::CheckDependency() {
    guard(XMLUIManager::CheckDependency);
    const SQWORD CacheTime = GFileManager->GetGlobalTime(GetXdatPath());
    if (CacheTime == 0) return 0;
    auto Stale = [&]() {
        GFileManager->Delete(GetXdatPath(), 0, 1);
        return 0;
    };
    // A missing schema has time 0 and never makes the archive stale.
    if (!(CacheTime > GFileManager->GetGlobalTime(*SchemaPath()))) return Stale();
    TArray<FString> Files;
    ListDefinitionFiles(Files);
    for (const FString& File : Files)
        if (!(CacheTime > GFileManager->GetGlobalTime(*File))) return Stale();
    return 1;
    unguard;
}

INT XMLUIManager::LoadXML() {
    guard(XMLUIManager::LoadXML);
    Init();
    m_LoadSource.Empty();
    if (!m_bForceReload && CheckDependency()) {
        PrintMsg(TEXT("Importing MetaData from interface.xdat..."));
        FString Why;
        if (m_pDataManager->LoadXdat(GetXdatPath(), &Why)) {
            PrintMsg(TEXT("Finished importing MetaData from interface.xdat with no error"));
            m_LoadSource = TEXT("interface.xdat");
            return 1;
        }
        // An archive that cannot be used costs one line: the files are read instead and
        // a good read writes it again.
        PrintErrorMsg(TEXT("interface.xdat cannot be used (%s): reading the XML files instead"), *Why);
        GFileManager->Delete(GetXdatPath(), 0, 1);
    }

    TArray<FString> Files;
    ListDefinitionFiles(Files);
    const FString Schema = SchemaPath();
    if (!m_pXMLManager->LoadSchema(Schema)) {
        PrintErrorMsg(TEXT("XMLUIManager:failed to load schema!!(%s)"), *Schema);
        return 0;
    }
    PrintMsg(TEXT("Loading XML documents..."));
    UBOOL bFailed = 0;
    for (const FString& File : Files) {
        XMLDocument* Document = nullptr;
        if (!m_pXMLManager->LoadDocument(File, &Document)) {
            bFailed = 1;
            continue;
        }
        PrintMsg(TEXT("loading %s..."), *File);
        if (!m_pDataManager->ProcessDocument(Document)) {
            PrintErrorMsg(TEXT("XMLUIManager:failed to load document!!(%s)"), *File);
            bFailed = 1;
        }
        // The definitions hold everything they need: the tree goes before the next file's
        // is built, so a large set never holds all its trees at once.
        m_pXMLManager->ReleaseDocument(Document);
    }
    m_LoadSource = TEXT("XML");
    if (bFailed) return 0;
    PrintMsg(TEXT("Finished loading XML documents with no error."));
    PrintMsg(TEXT("Exporting MetaData to interface.xdat..."));
    FString Why;
    const INT Saved = m_pDataManager->SaveXdat(GetXdatPath(), &Why);
    if (Saved < 0) {
        // The windows are read and built all the same; only the archive is left out, and an
        // older one, which the files are newer than, is never read.
        PrintErrorMsg(TEXT("interface.xdat not written: %s; every start reads the XML files"), *Why);
        return 1;
    }
    if (!Saved) {
        PrintErrorMsg(TEXT("Failed to export MetaData!!"));
        return 0;
    }
    PrintMsg(TEXT("Finished exporting MetaData to interface.xdat with no error"));
    return 1;
    unguard;
}

INT XMLUIManager::CreateWindows() {
    guard(XMLUIManager::CreateWindows);
    Init();
    // The constants first: the windows' scripts may read them as they load.
    if (!m_pDataManager->CreateConstant()) return 0;
    // Failures of single windows are logged and counted inside; the others are built.
    const INT Result = m_pDataManager->CreateWindows(this);
    // Then the key bindings, and last the default positions, which need their windows.
    m_pDataManager->CreateShortcuts();
    m_pDataManager->CreateDefaultPosition(this);
    return Result;
    unguard;
}

INT XMLUIManager::UnloadXML() {
    guard(XMLUIManager::UnloadXML);
    if (m_pXMLManager) {
        if (!m_pXMLManager->UnloadSchema()) {
            PrintErrorMsg(TEXT("XMLUIManager:failed to unload schema!!"));
            return 0;
        }
        if (!m_pXMLManager->UnloadDocuments()) {
            PrintErrorMsg(TEXT("XMLUIManager:failed to unload documents!!"));
            return 0;
        }
        if (!m_pXMLManager->DestroyNodes()) {
            PrintErrorMsg(TEXT("XMLUIManager:failed to destroy nodes!!"));
            return 0;
        }
    }
    if (m_pDataManager) m_pDataManager->DestroyUIData();
    return 1;
    unguard;
}

INT XMLUIManager::DestroyWindows() {
    guard(XMLUIManager::DestroyWindows);
    PrintMsg(TEXT("Destroying windows..."));
    if (GLog) {
        GLog->Log(TEXT("- Destroying Window List"));
        for (auto& Pair : m_WindowMap) GLog->Logf(TEXT("\t%s"), *Pair.Key);
        GLog->Log(TEXT("- Start destroying"));
    }
    // Checked references: a window moved under another mapped window (its parent attribute)
    // goes with that window, and is then skipped here instead of being touched again.
    TArray<ZCWndRef> Windows;
    TArray<ZCWnd*> Unregistered;
    for (auto& Pair : m_WindowMap) {
        if (!Pair.Value) continue;
        if (Pair.Value->GetHandle())
            Windows.AddItem(ZCWndRef::To(Pair.Value));
        else
            Unregistered.AddUniqueItem(Pair.Value);
    }
    ClearWindowMap();
    for (const ZCWndRef& Ref : Windows) {
        ZCWnd* Wnd = Ref.Get();
        if (!Wnd || Wnd->HasAnyFlags(RF_Destroyed)) continue;
        PrintMsg(TEXT("\tDestroying %s"), *Wnd->GetWindowName());
        if (ZCWnd* Parent = Wnd->GetParentWnd())
            Parent->UnRegisterChildWindow(Wnd->GetHandle());
        else if (ZCVirtualWndMain* Root = Wnd->GetRoot())
            Root->UnRegisterVelpane(Wnd->GetHandle());
        delete Wnd;
    }
    for (ZCWnd* Wnd : Unregistered)
        if (!Wnd->HasAnyFlags(RF_Destroyed)) delete Wnd;
    PrintMsg(TEXT("Finished destroying windows."));
    if (m_pDataManager) {
        m_pDataManager->DestroyShortcuts();
        m_pDataManager->DestroyConstant();
    }
    return 1;
    unguard;
}

INT XMLUIManager::ReloadUIScripts() {
    guard(XMLUIManager::ReloadUIScripts);
    if (!DestroyWindows()) {
        PrintErrorMsg(TEXT("ZConsoleWnd:Failed to destroy windows"));
        return 0;
    }
    CompileUIScripts();
    // As at start-up, the windows of the files that did load are built even when one failed.
    const INT bLoaded = LoadXML();
    if (!bLoaded) PrintErrorMsg(TEXT("ZConsoleWnd:Failed to load XML"));
    if (!CreateWindows()) {
        PrintErrorMsg(TEXT("ZConsoleWnd:Failed to create windows"));
        UnloadXML();
        return 0;
    }
    if (!UnloadXML()) {
        PrintErrorMsg(TEXT("ZConsoleWnd:Failed to unload XML"));
        return 0;
    }
    return bLoaded;
    unguard;
}

// ---- Tick --------------------------------------------------------------------------------

void XMLUIManager::Tick(FLOAT DeltaTime) {
    guard(XMLUIManager::Tick);
    if (m_bReloadRequest) {
        m_bReloadRequest = 0;
        if (GConsoleServices)
            GConsoleServices->ReloadXMLUI();
        else
            ReloadUIScripts();
    }
    // A tick handler may destroy windows and take them out of the map: a window is told only
    // while its reference is live and, once the map has changed, only while it is still mapped
    // (which the map's count of its windows answers without a search). A tick started from
    // inside a tick handler uses a list of its own.
    TArray<ZCWndRef> Nested;
    TArray<ZCWndRef>& Windows = m_bTicking ? Nested : m_TickWindows;
    const UBOOL bWasTicking = m_bTicking;
    m_bTicking = 1;
    Windows.Empty(m_WindowMap.Num());
    for (auto& Pair : m_WindowMap)
        if (Pair.Value && Pair.Value->GetHandle()) Windows.AddItem(ZCWndRef::To(Pair.Value));
    const DWORD Changes = m_nWindowMapChanges;
    try {
        for (const ZCWndRef& Ref : Windows) {
            ZCWnd* Wnd = Ref.Get();
            if (!Wnd || Wnd->HasAnyFlags(RF_Destroyed)) continue;
            if (m_nWindowMapChanges != Changes && !IsMappedWindow(Wnd)) continue;
            Wnd->WindowProc(WM_Q5_TICK, 0, 0);
        }
    } catch (...) {
        m_bTicking = bWasTicking;
        throw;
    }
    m_bTicking = bWasTicking;
    unguard;
}
