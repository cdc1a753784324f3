// ZConsoleWnd: start-up and tear-down, the frame tick with the UI timers, the post-render
// paint, the window-message entry, and the services the window framework asks of the
// console window.
#include "ZConsoleWindow.h"
#include "ZDataManager.h"
#include "ZConsole.h"
#include "ZConsoleLobbyTargets.h"

#include <chrono>
#include "ZConsoleShortcutViews.h"
#include "ZCoolTimeIcon.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

#include <chrono>

#include "Imm32.h"
#include "KeyState.h"
#include "UIDataNatives.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "VirtualKeys.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "WinUser.h"
#include "XMLUIManager.h"
#include "ZButton.h"
#include "ZConstantManager.h"
#include "ZOptionManager.h"
#include "ZShortcutManager.h"
#include "ZFrameCtrl.h"
#include "ZWnd.h"

ZConsoleWnd* GConsoleWnd = nullptr;

namespace {

// The process-wide cursor lock (LockCursor / UnlockCursor).
UBOOL GCursorLock = 0;

// The UI sounds by index (PlayConsoleSoundByIndex).
const TCHAR* const GConsoleSounds[] = {
    TEXT("InterfaceSound.click_01"),          TEXT("itemsound.click_2"),
    TEXT("itemsound.click_failed"),           TEXT("itemsound.pickup"),
    TEXT("itemsound.trash_basket"),           TEXT("itemsound.window_open"),
    TEXT("itemsound.window_close"),           TEXT("itemsound.quest_tutorial"),
    TEXT("itemSound.itemdrop_etc_paper"),     TEXT("itemSound.cooltime_end"),
    TEXT("itemSound.petition"),               TEXT("InterfaceSound.charstat_open_01"),
    TEXT("InterfaceSound.charstat_close_01"), TEXT("InterfaceSound.inventory_open_01"),
    TEXT("InterfaceSound.inventory_close_01"), TEXT("InterfaceSound.map_open_01"),
    TEXT("InterfaceSound.map_close_01"),      TEXT("InterfaceSound.system_open_01"),
    TEXT("InterfaceSound.system_close_01"),
};
const INT GConsoleSoundCount = (INT)(sizeof(GConsoleSounds) / sizeof(GConsoleSounds[0]));

// Engine console states the message entry distinguishes.
enum { CONSOLESTATE_LogOn = 2, CONSOLESTATE_Lobby = 4 };

// Input keys of the engine's input events (MasterConsoleEventProcess).
enum {
    IK_EVENT_LeftMouse = 1,
    IK_EVENT_RightMouse = 2,
    IK_EVENT_MouseWheelAxis = 231,
    IK_EVENT_MouseWheelUp = 236,
    IK_EVENT_MouseWheelDown = 237,
    IK_EVENT_JoyFirst = 200,
    IK_EVENT_JoyLast = 215,
};

// Whether a window takes typed text (edit boxes and their kin).
UBOOL IsTextInputWnd(ZCWnd* Wnd) { return Wnd && Wnd->IsEditWindow(); }

// The framework's globals, and the cool-time icons' shared frames, which point at engine
// textures: a fresh start looks them up again.
void ResetModuleGlobals() {
    ZCWnd::ResetWndGlobals();
    ZCCoolTimeIcon::ReleaseSharedFrames();
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------

ZConsoleWnd::ZConsoleWnd() {}

ZConsoleWnd::~ZConsoleWnd() {
    ConditionalDestroy();
    if (GConsoleWnd == this) GConsoleWnd = nullptr;
    if (GConsoleServices == this) GConsoleServices = nullptr;
}

void ZConsoleWnd::Destroy() {
    guard(ZConsoleWnd::Destroy);
    Finalize();
    ClearLobbySelectedCharacterInfo();
    Super::Destroy();
    unguard;
}

// ---- Start-up ----------------------------------------------------------------------------

INT ZConsoleWnd::Init(UEngine* InEngine) {
    guard(ZConsoleWnd::Init);
    if (!InEngine) return 0;
    m_Engine = InEngine;
    HWND MainWnd = nullptr;
    if (InEngine->Client)
        if (UViewport* Viewport = InEngine->Client->GetViewport(0)) MainWnd = Viewport->GetWindow();
    return Initialize(MainWnd);
    unguard;
}

INT ZConsoleWnd::InitReplayMode(UEngine* InEngine) {
    guard(ZConsoleWnd::InitReplayMode);
    if (!InEngine) return 0;
    m_Engine = InEngine;
    UViewport* Viewport = GetMainViewport();
    InitializeReplayMode(Viewport ? Viewport->GetWindow() : nullptr);
    SetState(CONSOLESTATE_InGame);
    return 1;
    unguard;
}

INT ZConsoleWnd::InitForPawnViewer(UEngine* InEngine) {
    guard(ZConsoleWnd::InitForPawnViewer);
    if (!InEngine) return 0;
    m_Engine = InEngine;
    UViewport* Viewport = GetMainViewport();
    return InitializePawnViewer(Viewport ? Viewport->GetWindow() : nullptr);
    unguard;
}

INT ZConsoleWnd::InitForXMLConvert() {
    GConsoleWnd = this;
    GConsoleServices = this;
    return 1;
}

INT ZConsoleWnd::DestroyForXMLConvert() {
    guard(ZConsoleWnd::DestroyForXMLConvert);
    delete m_pXMLUIManager;
    m_pXMLUIManager = nullptr;
    return 1;
    unguard;
}

INT ZConsoleWnd::Initialize(HWND MainWnd) {
    guard(ZConsoleWnd::Initialize);
    if (m_bInitialized) return 1;

    StoreModuleGlobals(MainWnd);

    m_pVirtualWndMain = new ZCVirtualWndMain();
    m_pVirtualWndMain->LoadCursors();

    if (CreateInGameRootWnd()) m_pConsole->EnterState();
    // The Thai word-wrap tool comes before the managers; the log-on state below replaces its
    // state.
    if (GQ5ThaiHtmlMode) {
        SetUIState(TEXT("ThaiHtmlWordWrapState"));
        CreateWordWrapperWnd();
    }

    CreateManagers();
    // Logged as an error: the game goes on with the hand-built windows, but whoever runs it
    // must learn that its interface did not come up whole.
    if (!InitializeXMLUI() && GLog) GLog->Log(NAME_Error, TEXT("ERROR - Initializing XMLUI failed!!"));
    // The party data comes last, so nothing made before it can count on it.
    if (!m_pDataManager) m_pDataManager = new ZCDataManager();
    // The saved window layout applies once the windows it names exist.
    if (!GIsOnlyQ5Console) ReArrangeSavedWnd();

    MoveCameraByState(0, 2);
    SetState(CONSOLESTATE_LogOn);
    // The last state set is the current one.
    SetUIState(TEXT("LoginState"));
    if (GIsOnlyQ5Console) SetUIState(TEXT("DebugState"));
    if (GQ5ReplayStandAlone) SetUIState(TEXT("ReplaySelectState"));

    UpdateJoypadStatus();
    m_bInitialized = 1;
    return 1;
    unguard;
}

INT ZConsoleWnd::InitializeXMLUI() {
    guard(ZConsoleWnd::InitializeXMLUI);
    delete m_pXMLUIManager;
    m_pXMLUIManager = new XMLUIManager(0);
    // Wall time, not the game clock: the line tells how long the build really took.
    const auto Start = std::chrono::steady_clock::now();
    INT bResult = 1;
    // A file that fails is reported and leaves the archive unwritten; the definitions read
    // from the other files are still built, so one broken file does not take the UI down.
    if (!m_pXMLUIManager->LoadXML()) {
        XMLUIManager::PrintErrorMsg(TEXT("ZConsoleWnd:Failed to load XML"));
        bResult = 0;
    }
    // Nothing read at all (no schema, no folder): there is nothing to build, and going on
    // would only report windows, shortcuts and positions made "with no error".
    const UBOOL bBuild = bResult || !m_pXMLUIManager->GetLoadSource().IsEmpty();
    if (bBuild && !m_pXMLUIManager->CreateWindows()) {
        XMLUIManager::PrintErrorMsg(TEXT("ZConsoleWnd:Failed to create windows"));
        bResult = 0;
    }
    if (!m_pXMLUIManager->UnloadXML()) {
        XMLUIManager::PrintErrorMsg(TEXT("ZConsoleWnd:Failed to unload XML"));
        bResult = 0;
    }
    if (GLog)
        GLog->Logf(TEXT("XMLUI: %d windows built in %.1f ms from %s"), m_pXMLUIManager->GetWindowCount(),
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count(),
                   m_pXMLUIManager->GetLoadSource().IsEmpty() ? TEXT("nothing") : *m_pXMLUIManager->GetLoadSource());
    // The game-data natives' shared list stack comes with a working interface.
    if (bResult && !m_pUIDataManager) {
        UClass* DataClass = UObject::StaticLoadClass(UUIDataManager::StaticClass(), nullptr, TEXT("Velpane.UIDataManager"));
        // Kept only when what the class made is a data manager; anything else leaves none.
        if (DataClass)
            m_pUIDataManager = Cast<UUIDataManager>(UObject::StaticConstructObject(DataClass, UObject::GetTransientPackage()));
        if (m_pUIDataManager) {
            m_pUIDataManager->Initialize();
            m_pUIDataManager->AddToRoot();
        }
    }
    return bResult;
    unguard;
}

INT ZConsoleWnd::ReloadXMLUI() {
    guard(ZConsoleWnd::ReloadXMLUI);
    if (!m_pXMLUIManager) return 0;
    XMLUIManager::PrintMsg(TEXT("Reloading XMLUI..."));
    if (!m_pXMLUIManager->ReloadUIScripts()) {
        XMLUIManager::PrintErrorMsg(TEXT("Failed to reload XMLUI!!"));
        return 0;
    }
    XMLUIManager::PrintMsg(TEXT("Finished reloading XMLUI."));
    return 1;
    unguard;
}

void ZConsoleWnd::Finalize() {
    guard(ZConsoleWnd::Finalize);
    if (!m_bInitialized) return;
    m_TimerList.Empty();
    m_LiveTimers.clear();
    GGameWindowHandle = nullptr;

    if (m_pConsole && m_pVirtualWndMain) {
        ZCWnd* Console = m_pConsole;
        m_pConsole = nullptr;
        if (Console->GetHandle()) m_pVirtualWndMain->UnRegisterVelpane(Console->GetHandle());
        delete Console;
    }
    for (ZCWnd** Top : {&m_pPawnViewerWnd, &m_pNpcViewerWnd, &m_pSkillViewerWnd, &m_pWordWrapperWnd}) {
        ZCWnd* Wnd = *Top;
        *Top = nullptr;
        if (!Wnd || !m_pVirtualWndMain) continue;
        if (Wnd->GetHandle()) m_pVirtualWndMain->UnRegisterVelpane(Wnd->GetHandle());
        delete Wnd;
    }
    ZCEffectButton::ActionHandler() = nullptr;
    m_pMoveAllItemTex = nullptr;
    DestroyDialogWindows();
    // The XML windows go while the root window manager that registered them still exists.
    if (m_pXMLUIManager) m_pXMLUIManager->DestroyWindows();
    if (m_pVirtualWndMain) {
        ZCVirtualWndMain* Root = m_pVirtualWndMain;
        m_pVirtualWndMain = nullptr;
        Root->DestroyCursors();
        Root->DestroyGDevice();
        delete Root;
    }
    delete m_pXMLUIManager;
    m_pXMLUIManager = nullptr;
    if (m_pUIDataManager) {
        m_pUIDataManager->UIDataManagerDestroy();
        m_pUIDataManager->RemoveFromRoot();
        m_pUIDataManager = nullptr;
    }
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pShortcutManager;
    m_pShortcutManager = nullptr;
    if (m_pShortcutItemManager) {
        ZConsoleShortcutItems* Items = m_pShortcutItemManager;
        m_pShortcutItemManager = nullptr;
        Items->DestroyShortcutItems();
    }
    delete m_pOptionManager;
    m_pOptionManager = nullptr;
    delete m_pConstantManager;
    m_pConstantManager = nullptr;
    m_bChatSystemMsgWndShown = 0;

    // Nothing outlives the interface: state that names windows or items is cleared, so no
    // pointer to a destroyed window stays behind.
    m_pDraggingTitleCtrl = nullptr;
    m_pCurrentDraggingWnd = nullptr;
    m_SavePositionWndList.Empty();
    m_SaveSizeWndList.Empty();
    m_MoveAllItemState = 0;
    m_pMoveAllItem = nullptr;
    m_DragDropState = 0;
    m_pDragDropItem = nullptr;
    m_pDragDropSrcWnd = nullptr;
    GCursorLock = 0;
    ResetModuleGlobals();
    // The states start over with the next start-up (their windows are gone).
    m_UIGameStateManager.DestroyState();
    m_UIGameStateManager.CreatePreState();

    m_bInitialized = 0;
    if (GConsoleWnd == this) {
        GConsoleWnd = nullptr;
        GConsoleCanvas = nullptr;
    }
    if (GConsoleServices == this) GConsoleServices = nullptr;
    unguard;
}

void ZConsoleWnd::OnDestroyWnd(UObject* Wnd) {
    guard(ZConsoleWnd::OnDestroyWnd);
    if (!Wnd) return;
    // Only a window with live timers looks through them: taking down a screen of a thousand
    // windows must not cost a thousand times the list.
    if (m_LiveTimers.erase(Wnd))
        for (ZTimerInfo& Timer : m_TimerList)
            if (Timer.Wnd == Wnd) Timer.bKilled = 1;
    if (Wnd == m_pFiringWnd) m_bFiringWndDestroyed = 1;

    // The console's own records of the window go with it.
    m_SavePositionWndList.RemoveItem((ZCWnd*)Wnd);
    m_SaveSizeWndList.RemoveItem((ZCWnd*)Wnd);
    if ((UObject*)m_pDraggingTitleCtrl == Wnd) m_pDraggingTitleCtrl = nullptr;
    if ((UObject*)m_pCurrentDraggingWnd == Wnd) m_pCurrentDraggingWnd = nullptr;
    if ((UObject*)m_pDragDropSrcWnd == Wnd) m_pDragDropSrcWnd = nullptr;
    if ((UObject*)m_pConsole == Wnd) m_pConsole = nullptr;
    if ((UObject*)m_pWordWrapperWnd == Wnd) m_pWordWrapperWnd = nullptr;
    if ((UObject*)m_pPawnViewerWnd == Wnd) m_pPawnViewerWnd = nullptr;
    if ((UObject*)m_pNpcViewerWnd == Wnd) m_pNpcViewerWnd = nullptr;
    if ((UObject*)m_pSkillViewerWnd == Wnd) m_pSkillViewerWnd = nullptr;
    if (ZCConsole* Root = GetInGameConsole()) Root->ForgetWnd(Wnd);
    if ((UObject*)m_pGaraDialogBox1 == Wnd) m_pGaraDialogBox1 = nullptr;
    if ((UObject*)m_pGaraDialogBox2 == Wnd) m_pGaraDialogBox2 = nullptr;
    if ((UObject*)m_pWarningDialogBox == Wnd) m_pWarningDialogBox = nullptr;
    if (m_pXMLUIManager) m_pXMLUIManager->RemoveWindowPtr((ZCWnd*)Wnd);
    // No UI state may keep a destroyed window.
    m_UIGameStateManager.UnregisterUIState((ZCWnd*)Wnd);
    unguard;
}

UCanvas* ZConsoleWnd::GetCanvasPointer() {
    if (!m_Engine || !m_Engine->Client) return nullptr;
    UViewport* Viewport = m_Engine->Client->GetViewport(0);
    return Viewport ? Viewport->Canvas : nullptr;
}

// ---- The frame ---------------------------------------------------------------------------

void ZConsoleWnd::Tick(FLOAT DeltaTime) {
    guard(ZConsoleWnd::Tick);
    Super::Tick(DeltaTime);
    m_fDeltaTime = DeltaTime;
    if (m_pDraggingTitleCtrl) m_pDraggingTitleCtrl->UpdateDrag();
    TickTimers(DeltaTime);
    if (m_pShortcutItemManager) m_pShortcutItemManager->Tick(DeltaTime);
    // The credits run their pages and music from the frame while they are shown.
    if (ZCConsole* Root = GetInGameConsole())
        if (ZCWnd* Credits = Root->GetWnd(CWND_Credit))
            if (Credits->IsShowWindow())
                if (ZConsoleCreditWindow* Window = dynamic_cast<ZConsoleCreditWindow*>(Credits)) Window->Tick(DeltaTime);
    TickFrameServices(DeltaTime);
    if (m_pXMLUIManager) m_pXMLUIManager->Tick(DeltaTime);
    unguard;
}

void ZConsoleWnd::TickTimers(FLOAT DeltaTime) {
    // By index, the count read again for every record: handlers may add timers (examined
    // in this scan) or kill them (marked). Killed records go in the same pass, the live ones
    // moving down over them, so that a screen's worth of killed timers costs one pass and not
    // one move of the rest for each. The place a record left is marked killed, so a handler
    // that kills a timer finds the moved record and not what it left behind.
    INT Kept = 0;
    for (INT i = 0; i < m_TimerList.Num(); i++) {
        if (m_TimerList(i).bKilled) continue;
        if (Kept != i) {
            m_TimerList(Kept) = m_TimerList(i);
            m_TimerList(i).bKilled = 1;
        }
        ZTimerInfo& Timer = m_TimerList(Kept++);
        Timer.Elapsed += DeltaTime;
        const FLOAT Period = (FLOAT)Timer.Interval / 1000.f;
        if (Timer.Elapsed > Period) {
            Timer.Elapsed -= Period;
            // The record may move when a handler adds timers: fire from copies.
            const INT Id = Timer.Id;
            ZCObject* const Wnd = Timer.Wnd;
            FireTimer(Id, Wnd);
        }
    }
    m_TimerList.Remove(Kept, m_TimerList.Num() - Kept);
}

void ZConsoleWnd::FireTimer(INT Id, ZCObject* Wnd) {
    if (!Wnd) return;
    ZCObject* const PrevFiring = m_pFiringWnd;
    const UBOOL PrevDestroyed = m_bFiringWndDestroyed;
    m_pFiringWnd = Wnd;
    m_bFiringWndDestroyed = 0;
    if (ZCWnd* Window = Cast<ZCWnd>(Wnd))
        if (UUIScript* Script = Window->GetUIScript()) Script->eventOnTimer(Id);
    // A script handler that destroyed the window ends the firing: the window gets no
    // message after its destruction.
    if (!m_bFiringWndDestroyed && !Wnd->HasAnyFlags(RF_Destroyed))
        if (ZCCmdTarget* Target = Cast<ZCCmdTarget>(Wnd)) Target->WindowProc(WM_TIMER, (WPARAM)(INT_PTR)Id, 0);
    m_pFiringWnd = PrevFiring;
    m_bFiringWndDestroyed = PrevDestroyed;
}

LRESULT ZConsoleWnd::ConsolePostRender(UCanvas* Canvas) {
    guard(ZConsoleWnd::ConsolePostRender);
    // The cursor follows the world under it once a game's windows exist.
    if (m_pConsole) UpdateCursor();
    if (!m_pVirtualWndMain || !m_bInitialized || !Canvas) return (LRESULT)Canvas;
    m_pVirtualWndMain->SetGDevice(Canvas);
    const LRESULT Result = m_pVirtualWndMain->DispatchWndMsg(WM_PAINT, 0, 0);
    m_pVirtualWndMain->ReleaseGDevice();
    return Result;
    unguard;
}

// ---- Window messages ---------------------------------------------------------------------

LRESULT ZConsoleWnd::DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZConsoleWnd::DispatchWndMsg);
    return DispatchWndMsgX(Msg, WParam, LParam);
    unguard;
}

LRESULT ZConsoleWnd::DispatchWndMsgX(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZConsoleWnd::DispatchWndMsgX);
    if (!m_bInitialized || !m_pVirtualWndMain) return 0;

    // Keys the interface never sees, or sees only in a text field.
    if ((Msg == WM_KEYDOWN || Msg == WM_KEYUP) && m_pVirtualWndMain->GetModalCount() == 0) {
        const INT Key = (INT)WParam;
        ZCWnd* Focused = ZCWnd::GetFocusedWnd();
        if (Key == VK_PRIOR || Key == VK_NEXT || Key == VK_SNAPSHOT || Key == VK_INSERT) return 0;
        if (Key == VK_SHIFT && !IsTextInputWnd(Focused)) return 0;
        if ((Key >= VK_LEFT && Key <= VK_DOWN) || (Key >= IK_EVENT_JoyFirst && Key <= IK_EVENT_JoyLast))
            if (!IsTextInputWnd(Focused) || !Focused->IsShowWindow()) return 0;
    }
    // Key bindings: not while a replay plays or a modal window waits for its answer, unless
    // the interface runs alone (console-only mode).
    if (GIsOnlyQ5Console || (!GQ5ReplayMode && m_pVirtualWndMain->GetModalCount() == 0))
        if (HookShortCutKey(Msg, WParam, LParam) == 1) return 1;

    if (Msg == WM_DESTROY || Msg == WM_CLOSE || Msg == WM_QUIT) {
        Finalize();
        return 0;
    }
    if (Msg == WM_PAINT) return 0;  // painting happens in ConsolePostRender only

    const LRESULT Result = m_pVirtualWndMain->DispatchWndMsg(Msg, WParam, LParam);
    switch (GetState()) {
        case CONSOLESTATE_LogOn:
            if (Result) return Result;
            return Msg == WM_RBUTTONDOWN ? 1 : 0;
        case CONSOLESTATE_Lobby:
            if (Result) return Result;
            // The clicks and Enter are the lobby's: a left click picks the character under
            // the cursor; Enter starts the selected character through the lobby window.
            if (Msg == WM_LBUTTONDOWN) {
                PickLobbyCharacter();
                return 1;
            }
            if (Msg == WM_RBUTTONDOWN) return 1;
            if (Msg == WM_KEYDOWN && WParam == VK_RETURN) {
                ZCConsole* Root = GetInGameConsole();
                if (ZCLobbyTarget* Lobby = Root ? dynamic_cast<ZCLobbyTarget*>(Root->GetWnd(CWND_Lobby)) : nullptr)
                    Lobby->GameStart();
                return 1;
            }
            return 0;
        default: return Result;
    }
    unguard;
}

INT ZConsoleWnd::MasterConsoleEventProcess(INT Key, INT Action, FLOAT Value) {
    guard(ZConsoleWnd::MasterConsoleEventProcess);
    // The system cursor in screen coordinates, as the root window manager takes the button
    // and wheel messages: it converts them to the game window's client coordinates itself
    // (CoordCompensate), so a windowed game that does not start at the screen's corner
    // still hits the window under the cursor.
    POINT Cursor{0, 0};
    GetCursorPos(&Cursor);
    const LPARAM Point = PackPoint(Cursor.x, Cursor.y);
    switch (Key) {
        case IK_EVENT_LeftMouse:
            return (INT)DispatchWndMsgX(Action == 1 ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, Point);
        case IK_EVENT_RightMouse:
            return (INT)DispatchWndMsgX(Action == 1 ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, Point);
        case IK_EVENT_MouseWheelAxis: m_WheelDelta = (INT)Value; return 0;
        case IK_EVENT_MouseWheelUp:
        case IK_EVENT_MouseWheelDown:
            if (Action == 1) {
                // One step, one dispatch: a step no window took is not sent again (a second
                // dispatch would scroll a window that takes it late by two steps).
                if (DispatchWndMsgX(WM_MOUSEWHEEL, (WPARAM)(INT_PTR)m_WheelDelta, Point)) {
                    m_bWheelConsumed = 1;
                    return 1;
                }
                return 0;
            }
            if (Action == 3) {
                if (!m_bWheelConsumed) return 0;
                m_bWheelConsumed = 0;
                return 1;
            }
            return 0;
        default: return 0;
    }
    unguard;
}

void ZConsoleWnd::NotifyLanguageChanged() {
    guard(ZConsoleWnd::NotifyLanguageChanged);
    if (m_pVirtualWndMain) m_pVirtualWndMain->DispatchWndMsg(WM_Q5_LANGCHANGE, 0, 0);
    unguard;
}

// ---- UI timers ---------------------------------------------------------------------------

INT ZConsoleWnd::ZSetTimer(INT Id, DWORD Ms, ZCObject* Wnd) {
    guard(ZConsoleWnd::ZSetTimer);
    ZTimerInfo Timer;
    Timer.Id = Id;
    Timer.Interval = Ms;
    Timer.Wnd = Wnd;
    m_TimerList.AddItem(Timer);
    m_LiveTimers[Wnd]++;
    return Id;
    unguard;
}

INT ZConsoleWnd::ZKillTimer(INT Id, ZCObject* Wnd) {
    guard(ZConsoleWnd::ZKillTimer);
    const auto Live = m_LiveTimers.find(Wnd);
    if (Live == m_LiveTimers.end()) return 0;
    for (ZTimerInfo& Timer : m_TimerList) {
        if (Timer.Id == Id && Timer.Wnd == Wnd && !Timer.bKilled) {
            Timer.bKilled = 1;
            if (--Live->second <= 0) m_LiveTimers.erase(Live);
            return 1;
        }
    }
    return 0;
    unguard;
}

// ---- Drag and drop -----------------------------------------------------------------------

void ZConsoleWnd::SetDragDropState(INT State, ZCItem* Item, UTexture* CursorTex, ZCWnd* SrcWnd) {
    guard(ZConsoleWnd::SetDragDropState);
    m_DragDropState = State;
    m_pDragDropItem = Item;
    m_pDragDropSrcWnd = SrcWnd;
    if (State == 1) {
        // Under a lock already held the cursor stays as it is; the drag then keeps the lock.
        SetQ5Cursor(4, CursorTex, m_MoveAllItemState == 1 ? m_pMoveAllItemTex : nullptr);
        LockCursor();
    } else if (State == 0) {
        UnlockCursor();
    }
    unguard;
}

INT ZConsoleWnd::GetDragDropState(ZCItem** OutItem, ZCWnd** OutSrcWnd) const {
    if (OutItem) *OutItem = m_pDragDropItem;
    if (OutSrcWnd) *OutSrcWnd = m_pDragDropSrcWnd;
    return m_DragDropState;
}

void ZConsoleWnd::SetMoveAllItemState(INT State, ZCItem* Item) {
    guard(ZConsoleWnd::SetMoveAllItemState);
    // The moved item's tooltip shows the count that moves; it gets its own back when the
    // move ends.
    if (Item) m_MoveAllSavedTooltip = Item->Tooltip;
    else if (m_pMoveAllItem) m_pMoveAllItem->Tooltip = m_MoveAllSavedTooltip;
    m_MoveAllItemState = State;
    m_pMoveAllItem = Item;
    unguard;
}

INT ZConsoleWnd::GetMoveAllItemState(ZCItem** OutItem) const {
    if (OutItem) *OutItem = m_pMoveAllItem;
    return m_MoveAllItemState;
}

void ZConsoleWnd::SetCurrentDraggingWnd(ZCWnd* Wnd) {
    guard(ZConsoleWnd::SetCurrentDraggingWnd);
    if (Wnd == m_pCurrentDraggingWnd) return;
    ZCWnd* Previous = m_pCurrentDraggingWnd;
    m_pCurrentDraggingWnd = Wnd;
    if (Previous) Previous->WindowProc(WM_Q5_DRAGLEAVE, 0, 0);
    unguard;
}

// ---- Cursor and mouse --------------------------------------------------------------------

void ZConsoleWnd::LockCursor() { GCursorLock = 1; }
void ZConsoleWnd::UnlockCursor() { GCursorLock = 0; }
UBOOL ZConsoleWnd::IsCursorLocked() { return GCursorLock; }

void ZConsoleWnd::SetQ5Cursor(INT Index, UTexture* Tex1, UTexture* Tex2) {
    guard(ZConsoleWnd::SetQ5Cursor);
    if (GCursorLock || !m_pVirtualWndMain) return;
    m_pVirtualWndMain->SetQ5Cursor(Index, Tex1, Tex2);
    unguard;
}

void ZConsoleWnd::GetMousePosition(INT& X, INT& Y) {
    X = Y = 0;
    if (m_pVirtualWndMain) {
        m_pVirtualWndMain->GetMousePosition(X, Y);
        return;
    }
    if (m_Engine && m_Engine->Client)
        if (UViewport* Viewport = m_Engine->Client->GetViewport(0)) {
            X = (INT)Viewport->MouseX;
            Y = (INT)Viewport->MouseY;
        }
}

UViewport* ZConsoleWnd::GetMainViewport() {
    if (!m_Engine || !m_Engine->Client) return nullptr;
    return m_Engine->Client->GetViewport(0);
}

UObject* ZConsoleWnd::GetPlayerController() {
    // Only the game's own controller is the player's: a pawn or a plain controller that sits
    // in the viewport is not.
    UViewport* Viewport = GetMainViewport();
    UObject* Actor = Viewport ? Viewport->Actor : nullptr;
    return Actor && Actor->IsA(AYsmerePlayerController::StaticClass()) ? Actor : nullptr;
}

FQ5ReplayManager* ZConsoleWnd::GetReplayManager() { return m_Engine ? m_Engine->ReplayManager : nullptr; }

// ---- Sounds ------------------------------------------------------------------------------

INT ZConsoleWnd::PlayConsoleSound(const TCHAR* SoundName) {
    guard(ZConsoleWnd::PlayConsoleSound);
    if (!SoundName || !*SoundName || appStricmp(SoundName, TEXT("None")) == 0) return 0;
    return m_Engine && m_Engine->Client ? m_Engine->Client->PlaySound(SoundName) : 0;
    unguard;
}

void ZConsoleWnd::PlayConsoleSoundByIndex(INT Index) {
    if (const TCHAR* Name = GetConsoleSoundName(Index)) PlayConsoleSound(Name);
}

INT ZConsoleWnd::PlayVoiceSound(const TCHAR* SoundName) {
    guard(ZConsoleWnd::PlayVoiceSound);
    if (!SoundName || !*SoundName || appStricmp(SoundName, TEXT("None")) == 0) return 0;
    return m_Engine && m_Engine->Audio ? m_Engine->Audio->PlaySound(SoundName) : 0;
    unguard;
}

INT ZConsoleWnd::GetConsoleSoundCount() { return GConsoleSoundCount; }

const TCHAR* ZConsoleWnd::GetConsoleSoundName(INT Index) {
    return (Index >= 0 && Index < GConsoleSoundCount) ? GConsoleSounds[Index] : nullptr;
}

// ---- Windows -----------------------------------------------------------------------------

ZCWnd* ZConsoleWnd::FindControl(const FString& Name) {
    guard(ZConsoleWnd::FindControl);
    return FindUIControl(Name, nullptr);
    unguard;
}

ZCWnd* ZConsoleWnd::FindUIControl(const FString& Path, ZCWnd* Parent) {
    return m_pXMLUIManager ? m_pXMLUIManager->FindControl(Path, Parent) : nullptr;
}

void ZConsoleWnd::RemoveXMLWindow(ZCWnd* Wnd) {
    if (m_pXMLUIManager) m_pXMLUIManager->RemoveWindowPtr(Wnd);
}

void ZConsoleWnd::UnregisterUIEvent(UUIScript* Script) {
    if (m_pXMLUIManager) m_pXMLUIManager->UnregisterUIEvent(Script);
}

INT ZConsoleWnd::ExecuteUIEvent(INT Id, const FString& Param) {
    return m_pXMLUIManager ? m_pXMLUIManager->ExecuteUIEvent(Id, Param) : 0;
}

INT ZConsoleWnd::ExecuteUIEvent(INT Id) { return m_pXMLUIManager ? m_pXMLUIManager->ExecuteUIEvent(Id) : 0; }

void ZConsoleWnd::AddSavePositionWnd(ZCWnd* Wnd) {
    if (Wnd) m_SavePositionWndList.AddUniqueItem(Wnd);
}

void ZConsoleWnd::AddSaveSizeWnd(ZCWnd* Wnd) {
    if (Wnd) m_SaveSizeWndList.AddUniqueItem(Wnd);
}

// ---- Input method ------------------------------------------------------------------------

INT ZConsoleWnd::ComputeIMEIndicatorType(const FIMEIndicatorInput& In) {
    const DWORD Language = PRIMARYLANGID(In.KeyboardLayout);
    const DWORD Device = (In.KeyboardLayout >> 16) & 0xFFFF;
    switch (Language) {
        case LANG_ENGLISH: return IMEIND_Alpha;
        case LANG_JAPANESE: return In.bOpen ? IMEIND_Japanese : IMEIND_Alpha;
        case LANG_KOREAN:
            return (In.bConversionRead && !(In.Conversion & IME_CMODE_NATIVE)) ? IMEIND_Alpha : IMEIND_KoreanAlpha;
        case LANG_THAI: return IMEIND_Thai;
        case LANG_CHINESE: {  // simplified and traditional
            INT Kind = IMEIND_Alpha;
            if (Device == 0xE002) Kind = IMEIND_ChineseE002;
            else if (Device == 0xE006) Kind = IMEIND_ChineseE006;
            else if (Device == 0xE008) Kind = IMEIND_ChineseE008;
            else if (In.IMEFileName == TEXT("CINTLGNT.IME")) Kind = IMEIND_ChineseE002;
            else if (Device == 0xE020 && In.LanguageType == LANG_Taiwanese) Kind = IMEIND_TaiwanE020;
            else if (Device == 0xE00E) Kind = IMEIND_ChineseE00E;
            else if (Device == 0xE001) Kind = IMEIND_ChineseE001;
            else if (Device == 0xE004) Kind = IMEIND_ChineseE004;
            else if ((Device == 0xE020 || Device == 0xE025) && In.LanguageType == LANG_Chinese) Kind = IMEIND_ChineseE020;
            return In.bOpen ? Kind : IMEIND_Alpha;
        }
        default: return IMEIND_None;
    }
}

INT ZConsoleWnd::GetIMEIndicatorType() {
    guard(ZConsoleWnd::GetIMEIndicatorType);
    FIMEIndicatorInput In;
    HKL Layout = GetKeyboardLayout(0);
    In.KeyboardLayout = (DWORD)(UINT_PTR)Layout;
    In.LanguageType = GLanguageType;
    char FileName[260] = {};
    ImmGetIMEFileNameA(Layout, FileName, sizeof(FileName));
    In.IMEFileName = appFromUTF8(FileName, strlen(FileName));
    if (HIMC Context = ImmGetContext(GGameWindowHandle)) {
        In.bOpen = ImmGetOpenStatus(Context);
        DWORD Sentence = 0;
        In.bConversionRead = ImmGetConversionStatus(Context, &In.Conversion, &Sentence);
        ImmReleaseContext(GGameWindowHandle, Context);
    }
    return ComputeIMEIndicatorType(In);
    unguard;
}

// ---- Clan crests -------------------------------------------------------------------------

const ZPledgeInfo* ZConsoleWnd::GetPledgeByID(INT PledgeID) const {
    for (const ZPledgeInfo& P : m_PledgeList)
        if (P.PledgeID == PledgeID) return &P;
    return nullptr;
}

void ZConsoleWnd::SetPledgeInfo(const ZPledgeInfo& Info) {
    for (ZPledgeInfo& P : m_PledgeList)
        if (P.PledgeID == Info.PledgeID) {
            P = Info;
            return;
        }
    m_PledgeList.AddItem(Info);
}

// ---- UI states ---------------------------------------------------------------------------

void ZConsoleWnd::RegisterUIState(ZCWnd* Wnd, const FString& StateName) {
    m_UIGameStateManager.RegisterUIState(Wnd, StateName);
}

void ZConsoleWnd::RegisterUIStateByName(const FString& WindowName, const FString& StateName) {
    guard(ZConsoleWnd::RegisterUIStateByName);
    if (ZCWnd* Wnd = FindControl(WindowName)) m_UIGameStateManager.RegisterUIState(Wnd, StateName);
    unguard;
}

void ZConsoleWnd::UnregisterUIState(ZCWnd* Wnd) { m_UIGameStateManager.UnregisterUIState(Wnd); }

void ZConsoleWnd::SetUIState(const FString& StateName) { m_UIGameStateManager.SetState(StateName); }

FString ZConsoleWnd::GetUIState() const { return m_UIGameStateManager.GetCurrentStateName(); }

// The host's check of the state names a scenario asks for, made before its frames run: a name
// that is neither one of the game's states nor a state the interface's windows are filed under
// would enter an empty screen. 1 when known; 0 otherwise or without a console window.
extern "C" DLL_EXPORT INT VelpaneIsKnownUIState(const TCHAR* Name) {
    guard(VelpaneIsKnownUIState);
    if (!GConsoleWnd || !Name) return 0;
    return GConsoleWnd->GetUIGameStateManager().IsKnownState(Name) ? 1 : 0;
    unguard;
}

// ---- Misc --------------------------------------------------------------------------------

void ZConsoleWnd::SetPrevQ5Mark(INT Value) {
    m_PrevQ5Mark = Value;
    m_bPrevQ5MarkSaved = 1;
    GIsQ5Mark = 0;
}

void ZConsoleWnd::RestorePrevQ5Mark() {
    if (!m_bPrevQ5MarkSaved) return;
    GIsQ5Mark = m_PrevQ5Mark;
    m_PrevQ5Mark = 0;
    m_bPrevQ5MarkSaved = 0;
}

void ZConsoleWnd::GetNewLineString(const FString& Text, FString& Out) const {
    Out = Text.Substitute(TEXT("\\n"), TEXT("\n"));
}

void ZConsoleWnd::SaveAndExit() {
    guard(ZConsoleWnd::SaveAndExit);
    ExitGame();
    unguard;
}
