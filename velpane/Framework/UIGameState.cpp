// UI states and their manager.
#include "UIGameState.h"

#include "UIScript.h"
#include "UnActor.h"
#include "UnScript.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZFrameWnd.h"
#include "ZWnd.h"

namespace {

const TCHAR* const GStateNames[UISTATE_NameCount] = {
    TEXT("None"),
    TEXT("DebugState"),
    TEXT("LoginState"),
    TEXT("CharacterSelectState"),
    TEXT("GamingState"),
    TEXT("EulaMsgState"),
    TEXT("ChinaWarnMsgState"),
    TEXT("ServerListState"),
    TEXT("WarnMsgState"),
    TEXT("LoadingState"),
    TEXT("CharacterCreateState"),
    TEXT("CreditState"),
    TEXT("ReplaySelectState"),
    TEXT("ReplayState"),
    TEXT("BenchMarkMenuState"),
    TEXT("BenchMarkPlayState"),
    TEXT("BenchMarkResultState"),
    TEXT("ThaiHtmlWordWrapState"),
    TEXT("OlympiadObserverState"),
    TEXT("BroadcastObserverState"),
};

// The UI events the gaming state raises on entry and on a full exit.
enum { UIEVENT_GamingStateEnter = 13, UIEVENT_GamingStateExit = 14 };

// The script of an XML frame window, the one a state change talks to (null otherwise).
UUIScript* StateScriptOf(ZCWnd* Wnd) {
    if (!Wnd || !Wnd->IsXMLWnd()) return nullptr;
    ZCFrameWnd* Frame = Cast<ZCFrameWnd>(Wnd);
    return Frame ? Frame->GetUIScript() : nullptr;
}

// The in-game root window's member operations (party, restart menu, command channel, PC-café
// event, pet status, chat, observer, quest); null without an in-game root window.
ZInGameRootHooks* InGameRoot() { return GConsoleServices ? GConsoleServices->GetInGameRootHooks() : nullptr; }

// The player controller's observer view (its slot 210), when the console has a controller.
void SetControllerObserverView(UBOOL bOn) {
    APlayerController* Controller =
        Cast<APlayerController>(GConsoleServices ? GConsoleServices->GetPlayerController() : nullptr);
    if (Controller) Controller->SetObserverView(bOn);
}

FQ5ReplayManager* ReplayManager() {
    return GConsoleServices ? GConsoleServices->GetReplayManager() : nullptr;
}

// The replay shows its chat: not a public replay, and it carries chat.
UBOOL ReplayShowsChat() {
    FQ5ReplayManager* Replay = ReplayManager();
    return Replay && !Replay->IsPublicMode() && Replay->UseChatData();
}

}  // namespace

const TCHAR* GetUIStateTableName(INT Index) {
    return (Index >= 0 && Index < UISTATE_NameCount) ? GStateNames[Index] : nullptr;
}

// ---- UIGameState ---------------------------------------------------------------------------

UIGameState::UIGameState(const FString& Name) : m_Name(UIGameStateManager::MakeProperStateName(Name)) {}

UIGameState::~UIGameState() = default;

void UIGameState::OnEnter() { ShowUI(); }

void UIGameState::OnExit() {
    HideUI();
    ClearUI();
}

void UIGameState::ShowUI() {
    guard(UIGameState::ShowUI);
    if (!m_pManager) return;
    const TArray<ZCWnd*> Windows = Snapshot();
    for (ZCWnd* Wnd : Windows)
        if (StillIn(Wnd)) m_pManager->ShowUI(Wnd);
    unguard;
}

void UIGameState::HideUI() {
    guard(UIGameState::HideUI);
    const TArray<ZCWnd*> Windows = Snapshot();
    for (ZCWnd* Wnd : Windows)
        if (StillIn(Wnd)) Wnd->HideWindow();
    unguard;
}

void UIGameState::ClearUI() {
    guard(UIGameState::ClearUI);
    const TArray<ZCWnd*> Windows = Snapshot();
    for (ZCWnd* Wnd : Windows)
        if (StillIn(Wnd)) Wnd->Clear();
    unguard;
}

INT UIGameState::IsState(const FString& Name) const {
    return UIGameStateManager::MakeProperStateName(Name) == m_Name ? 1 : 0;
}

INT UIGameState::IsWindowInState(ZCWnd* Wnd) const { return m_Listed.count(Wnd) ? 1 : 0; }

void UIGameState::Reset() {
    m_Windows.Empty();
    m_Listed.clear();
    m_Name.Empty();
}

// ---- The predefined states -----------------------------------------------------------------

void UILoginState::OnEnter() {
    guard(UILoginState::OnEnter);
    UIGameState::OnEnter();
    if (GConsoleServices) GConsoleServices->SetConsoleState(2);
    unguard;
}

void UICharacterSelectState::OnEnter() { UIGameState::OnEnter(); }

UBOOL UIGamingState::IsCoveringState(const FString& NextName) {
    return NextName == TEXT("GamingHideWindowState") || NextName == TEXT("OlympiadObserverState") ||
           NextName == TEXT("BroadcastObserverState") || NextName == TEXT("SpecialCameraState");
}

void UIGamingState::OnEnter() {
    guard(UIGamingState::OnEnter);
    UIGameState::OnEnter();
    if (GConsoleServices) GConsoleServices->ExecuteUIEvent(UIEVENT_GamingStateEnter);
    // In observer mode the observer window shows.
    if (GConsoleServices && GConsoleServices->IsObserverMode())
        if (ZInGameRootHooks* Root = InGameRoot()) Root->ShowObserverWnd();
    unguard;
}

void UIGamingState::ShowUI() {
    guard(UIGamingState::ShowUI);
    UIGameState::ShowUI();
    // The party, restart-menu, command-channel, PC-café event and pet status windows decide
    // for themselves whether they show; they are members of the in-game root window.
    if (ZInGameRootHooks* Root = InGameRoot()) Root->OnGamingStateShown();
    unguard;
}

void UIGamingState::HideUI() {
    guard(UIGamingState::HideUI);
    const TArray<ZCWnd*> Windows = Snapshot();
    for (ZCWnd* Wnd : Windows)
        if (StillIn(Wnd)) Wnd->HideWindowWithPacket();
    unguard;
}

void UIGamingState::OnExit() {
    guard(UIGamingState::OnExit);
    const FString Next = m_pManager ? m_pManager->GetNextStateName() : FString(TEXT("None"));
    if (IsCoveringState(Next)) {
        HideUI();
        return;
    }
    const TArray<ZCWnd*> Windows = Snapshot();
    for (ZCWnd* Wnd : Windows) {
        if (!StillIn(Wnd)) continue;
        Wnd->HideWindow();
        if (StillIn(Wnd)) Wnd->Clear();
    }
    // The quest target and the PC-café event are reset by the in-game root window.
    if (ZInGameRootHooks* Root = InGameRoot()) Root->OnGamingStateLeft();
    if (GConsoleServices) GConsoleServices->ExecuteUIEvent(UIEVENT_GamingStateExit);
    if (GConsoleServices) GConsoleServices->ClearShortcutItems();
    unguard;
}

void UIReplayState::OnEnter() {
    guard(UIReplayState::OnEnter);
    UIGameState::OnEnter();
    if (ReplayShowsChat())
        if (ZInGameRootHooks* Root = InGameRoot()) Root->ShowChatWnd();
    unguard;
}

void UIReplayState::OnExit() {
    guard(UIReplayState::OnExit);
    UIGameState::OnExit();
    if (ReplayShowsChat())
        if (ZInGameRootHooks* Root = InGameRoot()) Root->ClearAndHideChatWnd();
    unguard;
}

void UIBroadcastObserverState::OnEnter() {
    guard(UIBroadcastObserverState::OnEnter);
    UIGameState::OnEnter();
    if (!GConsoleServices) return;
    GConsoleServices->SetPrevQ5Mark(GIsQ5Mark);
    if (UCanvas* Canvas = GConsoleServices->GetCanvasPointer()) Canvas->BroadcastObserverEnter();
    unguard;
}

void UIBroadcastObserverState::OnExit() {
    guard(UIBroadcastObserverState::OnExit);
    UIGameState::OnExit();
    if (!GConsoleServices) return;
    GConsoleServices->RestorePrevQ5Mark();
    if (UCanvas* Canvas = GConsoleServices->GetCanvasPointer()) Canvas->BroadcastObserverExit();
    unguard;
}

void UIOlympiadObserverState::OnEnter() {
    guard(UIOlympiadObserverState::OnEnter);
    UIGameState::OnEnter();
    // The chat window shows, and the player controller switches to its observer view.
    if (ZInGameRootHooks* Root = InGameRoot()) Root->ShowChatWnd();
    SetControllerObserverView(1);
    unguard;
}

void UIOlympiadObserverState::OnExit() {
    guard(UIOlympiadObserverState::OnExit);
    UIGameState::OnExit();
    SetControllerObserverView(0);
    unguard;
}

// ---- UIGameStateManager --------------------------------------------------------------------

UIGameStateManager::UIGameStateManager() : m_NextName(TEXT("None")) { CreatePreState(); }

UIGameStateManager::~UIGameStateManager() {
    DestroyState();
    m_PrevName.Empty();
    m_NextName.Empty();
}

UIGameState* UIGameStateManager::AddState(UIGameState* State) {
    State->SetManager(this);
    m_States.AddItem(State);
    return State;
}

void UIGameStateManager::CreatePreState() {
    m_pCurrentState = nullptr;
    m_bNoStateReported = 0;
    AddState(new UILoginState(GStateNames[UISTATE_Login]));
    AddState(new UIReplayState());
    AddState(new UIGamingState(GStateNames[UISTATE_Gaming]));
    AddState(new UICharacterSelectState(GStateNames[UISTATE_CharacterSelect]));
    AddState(new UIBroadcastObserverState());
    AddState(new UIOlympiadObserverState());
}

FString UIGameStateManager::MakeProperStateName(const FString& Name) {
    FString Proper = Name.Caps();
    if (Proper.Len() && !Proper.Right(5).ExactEquals(FString(TEXT("STATE")))) Proper += TEXT("STATE");
    return Proper;
}

UIGameState* UIGameStateManager::FindState(const FString& Name) const {
    for (UIGameState* State : m_States)
        if (State && State->IsState(Name)) return State;
    return nullptr;
}

UBOOL UIGameStateManager::IsKnownState(const FString& Name) const {
    if (FindState(Name)) return 1;
    const FString Proper = MakeProperStateName(Name);
    for (const TCHAR* TableName : GStateNames)
        if (MakeProperStateName(TableName) == Proper) return 1;
    return 0;
}

UIGameState* UIGameStateManager::CreateNewState(const FString& Name) {
    if (UIGameState* Found = FindState(Name)) return Found;
    return AddState(new UIGameState(Name));
}

void UIGameStateManager::RegisterUIState(ZCWnd* Wnd, const FString& StateName) {
    guard(UIGameStateManager::RegisterUIState);
    if (!Wnd) return;
    CreateNewState(StateName);
    RegisterState(Wnd, StateName);
    unguard;
}

void UIGameStateManager::RegisterUIStateByName(const FString& WindowName, const FString& StateName) {
    guard(UIGameStateManager::RegisterUIStateByName);
    if (!GConsoleServices) return;
    RegisterUIState(GConsoleServices->FindUIControl(WindowName, nullptr), StateName);
    unguard;
}

void UIGameStateManager::RegisterState(ZCWnd* Wnd, const FString& StateName) {
    guard(UIGameStateManager::RegisterState);
    UIGameState* State = FindState(StateName);
    if (!State || !Wnd) return;
    State->AddWindow(Wnd);
    // The name as the caller gave it, compared without the proper-name step.
    if (StateName == m_CurrentName) ShowUI(Wnd);
    unguard;
}

void UIGameStateManager::UnregisterUIState(ZCWnd* Wnd) {
    if (!Wnd) return;
    for (UIGameState* State : m_States)
        if (State) State->RemoveWindow(Wnd);
}

void UIGameStateManager::ClearState(const FString& Name) {
    guard(UIGameStateManager::ClearState);
    if (UIGameState* State = FindState(Name)) State->ClearUI();
    unguard;
}

INT UIGameStateManager::IsWindowInCurrentState(ZCWnd* Wnd) {
    if (!m_pCurrentState) {
        // Every frame window asks on every tick before the first state change: once is
        // enough to say so.
        if (!m_bNoStateReported) {
            m_bNoStateReported = 1;
            XMLUIPrintErrorMsg(TEXT("IsWindowInCurrentState failed because current state is not defined!!"));
        }
        return 0;
    }
    return m_pCurrentState->IsWindowInState(Wnd);
}

void UIGameStateManager::SetState(const FString& Name) {
    guard(UIGameStateManager::SetState);
    // Compared without the suffix step: "Gaming" while in GAMINGSTATE leaves and re-enters.
    if (Name.Caps() == m_CurrentName) return;

    UIGameState* Old = FindState(m_CurrentName);
    if (Old) {
        m_PrevName = m_CurrentName;
        m_NextName = Name;
        Old->OnExit();
        const TArray<ZCWnd*> Windows = Old->GetWindows();
        for (ZCWnd* Wnd : Windows) {
            // A script may take windows out of the state (or destroy them) as it goes.
            if (!Old->IsWindowInState(Wnd)) continue;
            if (UUIScript* Script = StateScriptOf(Wnd)) Script->eventOnExitState(m_NextName);
        }
    } else {
        const TArray<UIGameState*> States = m_States;
        for (UIGameState* State : States)
            if (m_States.ContainsItem(State)) State->OnExit();
    }

    UIGameState* New = FindState(Name);
    if (!New) New = CreateNewState(Name);
    m_pCurrentState = New;
    if (Old) m_PrevName = Old->GetStateName();

    // While the new state's windows show, the current name is still the old one: their
    // OnEnterState events carry the name of the state being left. Scripts rely on it.
    New->OnEnter();

    // The script handlers may have changed the state again; the state entered last wins.
    if (m_pCurrentState == New) m_CurrentName = New->GetStateName();
    m_NextName = TEXT("None");
    unguard;
}

void UIGameStateManager::ShowUI(ZCWnd* Wnd) {
    guard(UIGameStateManager::ShowUI);
    if (!Wnd) return;
    if (Wnd->GetWindowStyle() & ZWS_NONEXTFOCUS) {
        Wnd->ShowWindow();
        FChildSnapshot Children(Wnd);
        for (INT i = 0; i < Children.Num(); i++) {
            ZCWnd* Child = Children.Get(i);
            if (Child && !(Child->GetWindowStyle() & ZWS_STAYHIDDEN)) ShowUI(Child);
        }
    } else if (Wnd->IsXMLWnd()) {
        // Its script shows what it wants in its OnEnterState handler.
        Wnd->HideWindow();
    }
    if (UUIScript* Script = StateScriptOf(Wnd)) Script->eventOnEnterState(m_CurrentName);
    unguard;
}

void UIGameStateManager::DestroyState() {
    m_pCurrentState = nullptr;
    for (UIGameState* State : m_States) {
        if (!State) continue;
        State->Reset();
        delete State;
    }
    m_States.Empty();
    m_CurrentName.Empty();
}
