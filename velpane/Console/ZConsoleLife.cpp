// ZConsoleWnd: the start-up modes beside the normal one (replay playback, developer viewer,
// definition conversion) and the steps the start-ups share. The normal start-up, the
// tear-down and the engine entry points are in ZConsoleWindow.cpp.
//
// What each start-up leaves (the current UI state is the last one set):
//
//   start-up            console state   UI state                         in-game root
//   Init                2               "LoginState", then "DebugState"  entered
//                                       (console-only), then
//                                       "ReplaySelectState" (stand-alone
//                                       replay)
//   InitReplayMode      5               none                             registered only
//   InitForPawnViewer   7               "PawnViewerState"                hidden
//   InitForXMLConvert   unchanged       none                             none (not running)
#include "ZConsoleWindow.h"

#include "VirtualMain.h"
#include "ZConsole.h"
#include "ZConsoleWordWrap.h"
#include "XMLUIManager.h"
#include "ZConstantManager.h"
#include "ZCoolTimeIcon.h"
#include "ZOptionManager.h"
#include "ZShortcutManager.h"
#include "ZWnd.h"

// ---- Shared steps --------------------------------------------------------------------------

void ZConsoleWnd::StoreModuleGlobals(HWND MainWnd) {
    GGameWindowHandle = MainWnd;
    GConsoleWnd = this;
    GConsoleServices = this;
    GConsoleCanvas = GetCanvasPointer();
    // The framework's globals and the cool-time icons' shared frames point at windows and
    // textures of an earlier run: a fresh start looks them up again.
    ZCWnd::ResetWndGlobals();
    ZCCoolTimeIcon::ReleaseSharedFrames();
    UnlockCursor();
}

void ZConsoleWnd::CreateManagers() {
    guard(ZConsoleWnd::CreateManagers);
    // The engine's assertion text names the member, as a failed start-up reports it.
    if (!m_pShortcutManager) m_pShortcutManager = new ZCShortcutManager();
    if (!m_pShortcutManager) appFailAssert("m_pShortcutManager", "Src/ZConsoleWindow", __LINE__);
    if (!m_pOptionManager) m_pOptionManager = new ZCOptionManager();
    if (!m_pOptionManager) appFailAssert("m_pOptionManager", "Src/ZConsoleWindow", __LINE__);
    if (!m_pConstantManager) m_pConstantManager = new ZCConstantManager();
    if (!m_pConstantManager) appFailAssert("m_pConstantManager", "Src/ZConsoleWindow", __LINE__);
    unguard;
}

// ---- Thai page word-wrap tool ----------------------------------------------------------------

INT ZConsoleWnd::CreateWordWrapperWnd() {
    guard(ZConsoleWnd::CreateWordWrapperWnd);
    if (m_pWordWrapperWnd || !m_pVirtualWndMain) return m_pWordWrapperWnd != nullptr;
    const FConsoleWndMaker Make = FindConsoleWndMaker(TEXT("Q5WordWrapperWnd"));
    if (!Make) {
        if (GLog) GLog->Log(TEXT("Thai page mode: this module has no word-wrap tool"));
        return 0;
    }
    ZCWnd* Tool = Make();
    Tool->SetPosition(GTOVScreenX / 2, GTOVScreenY / 2, 300, 300, 0, 0, 3);
    m_pWordWrapperWnd = m_pVirtualWndMain->AdoptTopWindow(Tool, ZWS_SHOW);
    return m_pWordWrapperWnd != nullptr;
    unguard;
}

ZConsoleWordWrapper* ZConsoleWnd::GetWordWrapper() const {
    return dynamic_cast<ZConsoleWordWrapper*>(m_pWordWrapperWnd);
}

// ---- Replay playback -------------------------------------------------------------------------

INT ZConsoleWnd::InitializeReplayMode(HWND MainWnd) {
    guard(ZConsoleWnd::InitializeReplayMode);
    if (m_bInitialized) return 1;

    // The managers come before anything else here: the replay's windows read their options
    // and bindings while they are made.
    CreateManagers();
    StoreModuleGlobals(MainWnd);

    m_pVirtualWndMain = new ZCVirtualWndMain();
    m_pVirtualWndMain->LoadCursors();
    // Registered and built, but not entered: the replay drives its windows itself.
    CreateInGameRootWnd();

    // In a replay the saved layout applies before the XML windows exist.
    if (!GIsOnlyQ5Console) ReArrangeSavedWnd();
    // A replay plays on with the hand-built windows when the XML interface fails; the
    // failure was reported by the XML UI itself.
    InitializeXMLUI();

    m_bInitialized = 1;
    return 1;
    unguard;
}

// ---- Developer viewer ------------------------------------------------------------------------

INT ZConsoleWnd::InitializePawnViewer(HWND MainWnd) {
    guard(ZConsoleWnd::InitializePawnViewer);
    // Running already: a second call would stack a second set of viewers on the first and
    // hide the interface again, so it does nothing.
    if (m_bInitialized) return 1;

    Initialize(MainWnd);
    if (m_pConsole) m_pConsole->HideWindow();
    SetState(CONSOLESTATE_PawnViewer);
    SetUIState(TEXT("PawnViewerState"));
    // The viewers stand at the right edge of the game window's client area.
    RECT Client = {0, 0, 0, 0};
    ::GetClientRect(MainWnd, &Client);
    const INT Right = Client.right;
    m_pPawnViewerWnd = CreateViewerWnd(TEXT("ZCPawnViewrWnd"), Right - 291, 290, 599, 0x10002, TEXT("PAWNVIEWER"));
    m_pNpcViewerWnd = CreateViewerWnd(TEXT("ZCNpcViewrWnd"), Right - 241, 240, 275, ZWS_SHOW, TEXT("NPCVIEWER"));
    m_pSkillViewerWnd = CreateViewerWnd(TEXT("ZCMSViewrWnd"), Right - 241, 240, 400, ZWS_SHOW, TEXT("SKILLVIEWER"));
    m_bInitialized = 1;
    return 1;
    unguard;
}

ZCWnd* ZConsoleWnd::CreateViewerWnd(const TCHAR* ClassName, INT X, INT Width, INT Height, DWORD Style, const TCHAR* Title) {
    guard(ZConsoleWnd::CreateViewerWnd);
    const FConsoleWndMaker Make = FindConsoleWndMaker(ClassName);
    if (!Make || !m_pVirtualWndMain) {
        if (GLog) GLog->Logf(TEXT("Pawn viewer: this module has no %s"), ClassName);
        return nullptr;
    }
    ZCWnd* Viewer = Make();
    Viewer->SetPosition(X, 100, Width, Height, 0, 0, 3);
    if (!(Viewer = m_pVirtualWndMain->AdoptTopWindow(Viewer, Style))) return nullptr;
    Viewer->SetWindowTitle(Title);
    Viewer->HideWindow();
    return Viewer;
    unguard;
}

// ---- Definition conversion -------------------------------------------------------------------

INT ZConsoleWnd::XMLConvert() {
    guard(ZConsoleWnd::XMLConvert);
    delete m_pXMLUIManager;
    // The forced reload reads the schema and every definition file, whatever the archive
    // holds, and writes the archive anew.
    m_pXMLUIManager = new XMLUIManager(1);
    if (!m_pXMLUIManager->LoadXML()) {
        XMLUIManager::PrintErrorMsg(TEXT("ZConsoleWnd:Failed to load XML"));
        return 0;
    }
    return 1;
    unguard;
}
