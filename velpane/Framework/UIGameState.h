// UI states: named sets of windows that show together (log-on, character selection, playing,
// replay, observing ...). The console window embeds the one UIGameStateManager; it keeps
// every state, knows the current one and, on a change, hides the windows of the old state
// and shows those of the new one, telling the script of every XML frame window which state
// it leaves or enters.
//
// State names are compared in their proper form: upper case, ending in "STATE"
// ("Gaming", "GamingState" and "GAMINGSTATE" name the same state).
//
// Virtual operations of every state class, in slot order:
//   0 OnEnter  1 (unnamed, does nothing)  2 OnExit  3 ShowUI  4 HideUI  5 ClearUI
//
// States keep plain window pointers. A window leaves every state when it is destroyed (the
// console window's OnDestroyWnd unregisters it), so no list ever names a freed window.
#pragma once

#include <unordered_map>

#include "Velpane.h"

class ZCWnd;
class UIGameStateManager;

// The predefined state names, in table order.
enum EUIStateName {
    UISTATE_None = 0,
    UISTATE_Debug,
    UISTATE_Login,
    UISTATE_CharacterSelect,
    UISTATE_Gaming,
    UISTATE_EulaMsg,
    UISTATE_ChinaWarnMsg,
    UISTATE_ServerList,
    UISTATE_WarnMsg,
    UISTATE_Loading,
    UISTATE_CharacterCreate,
    UISTATE_Credit,
    UISTATE_ReplaySelect,
    UISTATE_Replay,
    UISTATE_BenchMarkMenu,
    UISTATE_BenchMarkPlay,
    UISTATE_BenchMarkResult,
    UISTATE_ThaiHtmlWordWrap,
    UISTATE_OlympiadObserver,
    UISTATE_BroadcastObserver,
    UISTATE_NameCount
};
// The name of a table entry ("None" ... "BroadcastObserverState"); null outside the table.
const TCHAR* GetUIStateTableName(INT Index);

class UIGameState {
public:
    explicit UIGameState(const FString& Name);
    virtual ~UIGameState();
    UIGameState(const UIGameState&) = delete;
    UIGameState& operator=(const UIGameState&) = delete;

    virtual void OnEnter();   // 0: ShowUI
    virtual void Unnamed1() {}  // 1
    virtual void OnExit();    // 2: HideUI, then ClearUI
    virtual void ShowUI();    // 3: the manager's ShowUI for each window
    virtual void HideUI();    // 4: HideWindow on each window
    virtual void ClearUI();   // 5: Clear on each window

    // 1 when the proper form of Name is this state's name.
    INT IsState(const FString& Name) const;
    FString GetStateName() const { return m_Name; }
    INT IsWindowInState(ZCWnd* Wnd) const;

    // Appends the window (duplicates kept: a window registered twice is listed twice).
    void AddWindow(ZCWnd* Wnd) {
        m_Windows.AddItem(Wnd);
        m_Listed[Wnd]++;
    }
    // Removes every occurrence; returns how many. A window not listed costs a look-up, not a
    // pass over the list: every window taken down asks every state.
    INT RemoveWindow(ZCWnd* Wnd) {
        if (!m_Listed.erase(Wnd)) return 0;
        return m_Windows.RemoveItem(Wnd);
    }
    const TArray<ZCWnd*>& GetWindows() const { return m_Windows; }
    // Empties the window list and the name (DestroyState).
    void Reset();

    UIGameStateManager* GetManager() const { return m_pManager; }
    void SetManager(UIGameStateManager* Manager) { m_pManager = Manager; }

protected:
    // A copy of the window list for a walk that may run scripts: a window taken out of the
    // state (or destroyed) by an earlier call is skipped by StillIn.
    TArray<ZCWnd*> Snapshot() const { return m_Windows; }
    UBOOL StillIn(ZCWnd* Wnd) const { return Wnd && m_Listed.count(Wnd); }

    TArray<ZCWnd*> m_Windows;                 // registration order; duplicates possible
    std::unordered_map<ZCWnd*, INT> m_Listed;  // how many times each window is in m_Windows
    FString m_Name;                           // proper name ("LOGINSTATE")
    UIGameStateManager* m_pManager = nullptr; // the manager that holds the state
};

// Log-on: the engine console enters its log-on state (2) after the windows show.
class UILoginState : public UIGameState {
public:
    explicit UILoginState(const FString& Name) : UIGameState(Name) {}
    void OnEnter() override;
};

class UICharacterSelectState : public UIGameState {
public:
    explicit UICharacterSelectState(const FString& Name) : UIGameState(Name) {}
    void OnEnter() override;
};

// Playing: UI event 13 on entry; 14 on a full exit, which also hides and clears the
// windows. Leaving towards a state that only covers the game (hide-window, special camera,
// observing) hides the windows without clearing them.
class UIGamingState : public UIGameState {
public:
    explicit UIGamingState(const FString& Name) : UIGameState(Name) {}
    void OnEnter() override;
    void OnExit() override;
    void ShowUI() override;
    void HideUI() override;  // HideWindowWithPacket on each window
    // Whether leaving towards NextName keeps the windows (hidden, not cleared).
    static UBOOL IsCoveringState(const FString& NextName);
};

// Replay: the chat window shows while the replay is not public and carries chat.
class UIReplayState : public UIGameState {
public:
    UIReplayState() : UIGameState(TEXT("ReplayState")) {}
    void OnEnter() override;
    void OnExit() override;
};

// Broadcast observing: the mark flag is saved (and restored on exit) and the viewport's
// observer view starts (canvas slot 77) and ends (slot 78).
class UIBroadcastObserverState : public UIGameState {
public:
    UIBroadcastObserverState() : UIGameState(TEXT("BroadcastObserverState")) {}
    void OnEnter() override;
    void OnExit() override;
};

// Olympiad observing: the chat window is shown; the player controller switches its
// observer view (its slot 210) on and off.
class UIOlympiadObserverState : public UIGameState {
public:
    UIOlympiadObserverState() : UIGameState(TEXT("OlympiadObserverState")) {}
    void OnEnter() override;
    void OnExit() override;
};

class UIGameStateManager {
public:
    // No current state; the six predefined states (CreatePreState).
    UIGameStateManager();
    ~UIGameStateManager();
    UIGameStateManager(const UIGameStateManager&) = delete;
    UIGameStateManager& operator=(const UIGameStateManager&) = delete;

    // Appends, in this order: log-on, replay, gaming, character selection, broadcast
    // observer, olympiad observer. No current state afterwards.
    void CreatePreState();
    // Upper case, with "STATE" appended unless it already ends so; "" stays "".
    static FString MakeProperStateName(const FString& Name);

    UIGameState* FindState(const FString& Name) const;
    // Whether the name is one of the game's state names (the table) or a state the manager
    // already has (the states the XML windows name are made as they register).
    UBOOL IsKnownState(const FString& Name) const;
    // FindState, or a new plain state of that name appended to the list.
    UIGameState* CreateNewState(const FString& Name);
    // Files the window under the state (made on first use). A window registered with the
    // current state shows at once. A null window does nothing.
    void RegisterUIState(ZCWnd* Wnd, const FString& StateName);
    // The same for a window found by name or dotted path through the console window;
    // nothing when no window answers.
    void RegisterUIStateByName(const FString& WindowName, const FString& StateName);
    void RegisterState(ZCWnd* Wnd, const FString& StateName);
    // Takes every occurrence of the window out of every state.
    void UnregisterUIState(ZCWnd* Wnd);
    // ClearUI of the named state (nothing when none answers).
    void ClearState(const FString& Name);
    // Whether the window is in the current state. Without a current state: 0, reported
    // once (frame windows ask every frame).
    INT IsWindowInCurrentState(ZCWnd* Wnd);

    // Leaves the current state and enters the named one (made when unknown).
    void SetState(const FString& Name);
    // Shows a window the way entering a state does (recursive; see UIGameState.cpp).
    void ShowUI(ZCWnd* Wnd);

    const FString& GetNextStateName() const { return m_NextName; }
    const FString& GetCurrentStateName() const { return m_CurrentName; }
    const FString& GetPrevStateName() const { return m_PrevName; }
    UIGameState* GetCurrentState() const { return m_pCurrentState; }
    const TArray<UIGameState*>& GetStates() const { return m_States; }

    // No current state; every state deleted; the list and the current name emptied.
    void DestroyState();

private:
    UIGameState* AddState(UIGameState* State);

    TArray<UIGameState*> m_States;           // owned
    FString m_CurrentName;                   // "" before the first change
    FString m_PrevName;
    FString m_NextName;                      // "None" between changes
    UIGameState* m_pCurrentState = nullptr;
    UBOOL m_bNoStateReported = 0;            // IsWindowInCurrentState reported the missing state
};
