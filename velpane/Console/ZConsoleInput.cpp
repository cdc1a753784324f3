// ZConsoleWnd: the key bindings' part of the window-message entry (HookShortCutKey), the
// keyboard handler that finds and runs a key's binding (HandleKeyboardInput), the
// input-method messages that arrive while no text field has the focus, and the lobby's
// character pick. The entry itself (DispatchWndMsgX, MasterConsoleEventProcess) is in
// ZConsoleWindow.cpp; the commands a binding runs are in ZConsoleShortcuts.cpp.
//
// HandleKeyboardInput, by UI state (Alt held skips the focus rules):
//   state                       typing key, shown text field   typing key, no text field
//   GamingState, Olympiad...    0: the field gets the key      chat entry off: 0 (the chat
//                                                              edit box gets the focus);
//                                                              chat entry on: bindings
//   LoginState                  0: the field gets the key      log-on edit box focused,
//                                                              then bindings
//   any other                   bindings                       bindings
// Modifiers: Alt first; then Shift; then Control while a place is free (so Alt+Shift+Control
// gives Alt, Shift). The binding of the current state is tried before the binding of every
// state; a command that declines the key lets the lookup go on.
#include "ZConsoleWindow.h"
#include "ZConsole.h"
#include "ZConsoleLobbyTargets.h"
#include "ZConsoleLogonWnds.h"

#include "EngineGlobals.h"
#include "Imm32.h"
#include "KeyState.h"
#include "UnActor.h"
#include "UnClient.h"
#include "VirtualKeys.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZShortcutManager.h"
#include "ZWnd.h"
#include "ZWndUtil.h"

namespace {

// F10 arrives as a system key; the upper word of its second parameter (the scan code 0x44
// with the key's previous-state and transition bits) tells a press from a release.
enum : DWORD {
    CONSOLEINPUT_F10Down = 0x0044,
    CONSOLEINPUT_F10Repeat = 0x4044,
    CONSOLEINPUT_F10Up = 0xC044,
};

UBOOL ConsoleInputIsShownTextWnd(ZCWnd* Wnd) { return Wnd && Wnd->IsEditWindow() && Wnd->IsShowWindow(); }
UBOOL ConsoleInputHeld(INT Key) { return GetAsyncKeyState(Key) < 0; }

}  // namespace

INT ZConsoleWnd::HookShortCutKey(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZConsoleWnd::HookShortCutKey);
    if ((Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP) && WParam == VK_F10) {
        const DWORD High = ((DWORD)LParam >> 16) & 0xFFFF;
        if (High == CONSOLEINPUT_F10Down || High == CONSOLEINPUT_F10Repeat) Msg = WM_KEYDOWN;
        else if (High == CONSOLEINPUT_F10Up) Msg = WM_KEYUP;
    }
    switch (Msg) {
        case WM_KEYDOWN: {
            // A key that runs no binding stops the running macros (the player takes over).
            const INT bMacroRunning = IsAnyMacroRunning();
            if (HandleKeyboardInput((INT)WParam, LParam) == 1) return 1;
            if (bMacroRunning) StopAllMacroExecution();
            return 0;
        }
        case WM_KEYUP: return WParam == VK_OEM_3 ? 1 : 0;
        case WM_LBUTTONDOWN:
            StopAllMacroExecution();
            return 0;
        case WM_SYSKEYDOWN: return HandleKeyboardInput((INT)WParam, LParam) == 1 ? 1 : 0;
        case WM_IME_STARTCOMPOSITION:
        case WM_IME_NOTIFY: {
            if (ConsoleInputIsShownTextWnd(ZCWnd::GetFocusedWnd())) return 0;
            HIMC Context = ImmGetContext(GGameWindowHandle);
            if (GIsEnterChatting) {
                // Chat entry with no text field focused: the input method goes back to
                // alphanumeric input, so the keys stay commands.
                DWORD Conversion = 0, Sentence = 0;
                if (Context && ImmGetConversionStatus(Context, &Conversion, &Sentence) && Conversion != 0)
                    ImmSetConversionStatus(Context, 0, 0);
            } else if (GetInGameConsole() && GetInGameConsole()->GetWnd(CWND_Chat)) {
                // The mode the player chose is remembered for the chat window's edit box,
                // which then takes the focus when it is shown without it.
                if (Context) ImmGetConversionStatus(Context, &m_ChatIMEConversion, &m_ChatIMESentence);
                ZCWnd* Edit = GetChatEditBox();
                if (Edit && Edit->IsShowWindow() && !Edit->HasFocus()) Edit->SetFocus();
            }
            if (Context) ImmReleaseContext(GGameWindowHandle, Context);
            return 0;
        }
        default: return 0;
    }
    unguard;
}

INT ZConsoleWnd::HandleKeyboardInput(INT Key, LPARAM LParam) {
    guard(ZConsoleWnd::HandleKeyboardInput);
    (void)LParam;
    if (Key == VK_SHIFT || Key == VK_CONTROL || Key == VK_MENU) return 0;
    INT Sub1 = 0, Sub2 = 0;
    // FString compares without case.
    const FString& State = m_UIGameStateManager.GetCurrentStateName();
    if (ConsoleInputHeld(VK_MENU)) {
        Sub1 = VK_MENU;
    } else if (ZWndUtil::IsTypingKey(Key)) {
        ZCWnd* Focused = ZCWnd::GetFocusedWnd();
        if (State == TEXT("GAMINGSTATE") || State == TEXT("OLYMPIADOBSERVERSTATE")) {
            if (ConsoleInputIsShownTextWnd(Focused)) return 0;
            // Typing starts a chat line: the chat edit box takes the focus, and the key.
            if (!GIsEnterChatting) {
                if (ZCWnd* Edit = GetChatEditBox()) Edit->SetFocus();
                return 0;
            }
        } else if (State == TEXT("LOGINSTATE")) {
            if (ConsoleInputIsShownTextWnd(Focused)) return 0;
            // Typing on the log-on screen goes to the account box; the bindings still run.
            if (ZConsoleAuthBox* Auth = GetAuthBox()) Auth->FocusAccount();
        }
    }
    if (ConsoleInputHeld(VK_SHIFT)) {
        if (!Sub1) Sub1 = VK_SHIFT;
        else Sub2 = VK_SHIFT;
    }
    if (ConsoleInputHeld(VK_CONTROL)) {
        if (!Sub1) Sub1 = VK_CONTROL;
        else if (!Sub2) Sub2 = VK_CONTROL;
    }
    if (!m_pShortcutManager) return 0;
    const FShortcutCommand StateBinding = m_pShortcutManager->GetCommand(Key, Sub1, Sub2, State);
    if (!StateBinding.Command.IsEmpty() && ExecuteShortcutCommand(StateBinding)) return 1;
    const FShortcutCommand Binding = m_pShortcutManager->GetCommand(Key, Sub1, Sub2, FString());
    if (!Binding.Command.IsEmpty() && ExecuteShortcutCommand(Binding)) return 1;
    return 0;
    unguard;
}

ZCWnd* ZConsoleWnd::GetChatEditBox() const {
    ZCConsole* Root = GetInGameConsole();
    ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr;
    return Chat ? Chat->GetChatEditWnd() : nullptr;
}

void ZConsoleWnd::PickLobbyCharacter() {
    guard(ZConsoleWnd::PickLobbyCharacter);
    APawn* Pawn = m_Engine ? Cast<APawn>((UObject*)m_Engine->HitActor) : nullptr;
    if (!Pawn) return;
    // Any pawn clicked clears the message line and puts the lobby's question away.
    ShowLoginMessage(TEXT(""));
    ZCConsole* Root = GetInGameConsole();
    ZCLobbyTarget* Lobby = Root ? dynamic_cast<ZCLobbyTarget*>(Root->GetWnd(CWND_Lobby)) : nullptr;
    if (Lobby) Lobby->HideDialog();
    if (!Pawn->bLobbyCharacter) return;
    const INT Index = Pawn->LobbyCharacterIndex;
    // The lobby's character list takes the pick; without a lobby the last pick stands for
    // its selection.
    const INT Before = Lobby ? Lobby->GetSelectedCharacter() : m_LobbyPickedCharacter;
    if (Lobby) Lobby->SelectCharacter(Index);
    if (Index != Before) {
        m_LobbyPickedCharacter = Index;
        SelectedCharacterNum(Index);
        return;
    }
    // The selected character clicked again greets once more.
    Pawn->PlayAnim(0, Pawn->AnimSequence, Pawn->AnimRate, 0.3f, 0, 1);
    unguard;
}
