// ZConsoleWnd: the UI-state queries, the camera modes (nothing but UI states) and the game
// events whose whole effect is a state change or one mode window: the character list in the
// lobby, the olympiad mode, the adventurer's guide book and the option window. (The broadcast
// observer's character appearance is with the event-match events, ZConsoleEventMatchEvents.cpp.)
//
// The lobby's character list belongs to the lobby's own class: the operations here show, hide
// and change states, and use a window only when the in-game root has it.
#include "EngineGlobals.h"
#include "XMLUIManager.h"
#include "ZConsole.h"
#include "ZConsoleLobbyTargets.h"
#include "ZConsoleStatusViews.h"
#include "ZConsoleWindow.h"

namespace {

// The UI sounds of these events (PlayConsoleSoundByIndex).
enum { STATESND_WindowOpen = 5, STATESND_WindowClose = 6 };
// The guide book's UI event.
constexpr INT StatesGuideBookEvent = 11;
// The GM server change's step once the character list is back (it advances only from 5).
constexpr INT StatesGMStepCharacterList = 6;

enum EStatesOlympiadMode { STATESOLY_Leave = 0, STATESOLY_PlayerTwo = 1, STATESOLY_PlayerOne = 2, STATESOLY_Observe = 3 };

const TCHAR* const StatesGaming = TEXT("GamingState");
const TCHAR* const StatesOlympiadObserver = TEXT("OlympiadObserverState");

}  // namespace

INT ZConsoleWnd::IsInUIState(const FString& StateName) const { return IsInUIState(*StateName); }
INT ZConsoleWnd::IsInUIState(const TCHAR* StateName) const {
    return m_UIGameStateManager.GetCurrentStateName() == StateName ? 1 : 0;
}

void ZConsoleWnd::SetReplaySelectState() { m_UIGameStateManager.SetState(TEXT("ReplaySelectState")); }

void ZConsoleWnd::StartSpecialCameraMode() { SetUIState(TEXT("SpecialCameraState")); }
void ZConsoleWnd::FinishSpecialCameraMode() { SetUIState(StatesGaming); }
void ZConsoleWnd::StartGMCameraMode() { SetUIState(TEXT("GMCameraState")); }
void ZConsoleWnd::FinishGMCameraMode() { SetUIState(StatesGaming); }

FString ZConsoleWnd::MakeCharStartVoiceName() {
    const FString Country = GIsNative ? GCountryCode : FString(TEXT("e"));
    return FString::Printf(TEXT("SystemMsg_%s.char_start"), *Country);
}

void ZConsoleWnd::ReceiveCharacterInfo(INT Flag) {
    guard(ZConsoleWnd::ReceiveCharacterInfo);
    // A list that arrives during play (a late answer) must not pull the player out of it.
    if (IsInUIState(StatesGaming)) return;
    EnterCharacterSelectState();
    // The list arrives whole every time (after a log-on, a new character, ...): the rows held
    // go first, or the lobby would list them twice. The rows follow one by one through
    // AddCharacterInfo.
    if (ZCConsole* Root = GetInGameConsole())
        if (ZCLobbyTarget* Lobby = dynamic_cast<ZCLobbyTarget*>(Root->GetWnd(CWND_Lobby))) Lobby->ClearCharacterList();
    if (Flag == 0) PlayVoiceSound(*MakeCharStartVoiceName());
    SetGMChangeServerState(StatesGMStepCharacterList);
    unguard;
}

void ZConsoleWnd::OnOlympiadMode(INT Mode) {
    guard(ZConsoleWnd::OnOlympiadMode);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Target = Root ? Root->GetWnd(CWND_OlympiadTarget) : nullptr;
    switch (Mode & 0xFF) {
        case STATESOLY_Leave:
            if (IsInUIState(StatesOlympiadObserver)) SetUIState(StatesGaming);
            else if (Target) Target->HideWindow();
            break;
        case STATESOLY_PlayerTwo:
        case STATESOLY_PlayerOne:
            // The target window follows the other fighter: player 2 for mode 1, 1 for mode 2.
            if (Target) {
                Target->ShowWindow();
                if (ZConsoleOlympiadTarget* Olympiad = dynamic_cast<ZConsoleOlympiadTarget*>(Target))
                    Olympiad->SetPlayerNum((Mode & 0xFF) == STATESOLY_PlayerTwo ? 2 : 1);
            }
            break;
        case STATESOLY_Observe:
            if (IsInUIState(StatesOlympiadObserver)) m_UIGameStateManager.ClearState(StatesOlympiadObserver);
            else SetUIState(StatesOlympiadObserver);
            break;
        default: break;
    }
    unguard;
}

void ZConsoleWnd::OnExShowAdventurerGuideBook(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnExShowAdventurerGuideBook);
    if (m_pXMLUIManager) m_pXMLUIManager->ExecuteUIEvent(StatesGuideBookEvent, Stack);
    PlayConsoleSoundByIndex(STATESND_WindowOpen);
    unguard;
}

void ZConsoleWnd::ShowOptionWnd() {
    guard(ZConsoleWnd::ShowOptionWnd);
    if (!GIsUseXMLUI) return;
    ZCWnd* Option = FindControl(TEXT("OptionWnd"));
    if (!Option) return;
    if (Option->IsShowWindow()) {
        PlayConsoleSoundByIndex(STATESND_WindowClose);
        Option->HideWindow();
    } else {
        PlayConsoleSoundByIndex(STATESND_WindowOpen);
        Option->ShowWindow();
        Option->SetFocus();
    }
    unguard;
}
