// The command and debug natives of UUIScript: the chat input's text, chat commands and the
// UI reload command, another window's script object, and debug lines.
//
// Texts from a script are never used as a format: "%" reaches the chat input and the log
// as it stands. The chat text is bounded to the chat input's 256-unit buffer and cut on a
// character boundary.
#include "UIScript.h"

#include "UnParamStack.h"
#include "VelpaneScriptPackage.h"
#include "XMLUIManager.h"
#include "ZConsoleServices.h"
#include "ZTextBound.h"
#include "ZWnd.h"

namespace {

// The chat input's buffer, terminator included.
constexpr INT UIScriptCmdChatUnits = 256;
// The UI event that tells the scripts the chat input was filled by a script.
constexpr INT UIScriptCmdChatEventID = 54;

}  // namespace

// ---- The main window's pages -------------------------------------------------------------
// X and Y are 0 when the script leaves them out.

#define UISCRIPT_TAB_NATIVE(Name, Page)                                                   \
    void UUIScript::exec##Name(FFrame& Stack, RESULT_DECL) {                              \
        guard(UUIScript::exec##Name);                                                     \
        P_GET_INT_OPTX(X, 0);                                                             \
        P_GET_INT_OPTX(Y, 0);                                                             \
        P_FINISH;                                                                         \
        if (GConsoleServices) GConsoleServices->SetTabPageWnd(Page, X, Y);                \
        unguard;                                                                          \
    }
UISCRIPT_TAB_NATIVE(SetTabStatusWnd, 0)
UISCRIPT_TAB_NATIVE(SetTabSkillWnd, 1)
UISCRIPT_TAB_NATIVE(SetTabActionWnd, 2)
UISCRIPT_TAB_NATIVE(SetTabQuestWnd, 3)
#undef UISCRIPT_TAB_NATIVE

void UUIScript::execSetChatMessage(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetChatMessage);
    P_GET_STR(Text);
    P_FINISH;
    const FString Bounded = ZBoundText(Text, UIScriptCmdChatUnits);
    // The chat window's input line takes the text, and the scripts hear of it.
    if (GConsoleServices) GConsoleServices->SetChatInputText(Bounded);
    Q5ParamStack Params(10);
    Params.PushBack(Bounded);
    if (GConsoleServices) GConsoleServices->ExecuteUIEventWithStack(UIScriptCmdChatEventID, &Params);
    unguard;
}

void UUIScript::execExecuteCommand(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execExecuteCommand);
    P_GET_STR(Command);
    P_FINISH;
    // The reload runs at the XML UI's next tick, never inside this call: the caller's own
    // window is among those rebuilt.
    // Any other text is a chat line for the chat window; without one nothing happens.
    if (!GConsoleServices) return;
    if (Command.Caps().ExactEquals(TEXT("///RELOADUI"))) GConsoleServices->RequestReloadUI();
    else GConsoleServices->ExecuteChatCommand(Command);
    unguard;
}

// The community board: the page kind's request, then the board with that tab in front.
void UUIScript::execOpenBBS(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execOpenBBS);
    P_GET_INT(Kind);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->OpenBoard(Kind);
    unguard;
}

// The chat command the game data gives the action's word, as the chat window runs it.
void UUIScript::execExecuteCommandFromAction(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execExecuteCommandFromAction);
    P_GET_STR(Action);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->ExecuteChatCommandFromAction(Action);
    unguard;
}

void UUIScript::execSetDefaultPosition(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetDefaultPosition);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->DefaultPosition();
    unguard;
}

// A script runs an action as a click on the action window would: without PK or Shift.
void UUIScript::execDoAction(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execDoAction);
    P_GET_INT(ActionID);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->DoAction(ActionID, 0, 0);
    unguard;
}

void UUIScript::execGetScript(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetScript);
    P_GET_STR(WindowName);
    P_FINISH;
    ZCWnd* Wnd = GConsoleServices ? GConsoleServices->FindUIControl(WindowName, nullptr) : nullptr;
    // A window without a script object of its own answers with its parent's.
    if (Result) *(UObject**)Result = Wnd ? (UObject*)Wnd->GetUIScript() : nullptr;
    unguard;
}

void UUIScript::execDebug(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execDebug);
    P_GET_STR(Text);
    P_FINISH;
    XMLUIManager::PrintMsg(TEXT("%s"), *Text);
    unguard;
}

// ---- Declarations ------------------------------------------------------------------------

IMPLEMENT_NATIVE(UUIScript, SetTabStatusWnd, SP::Int(TEXT("X"), CPF_OptionalParm), SP::Int(TEXT("Y"), CPF_OptionalParm))
IMPLEMENT_NATIVE(UUIScript, SetTabSkillWnd, SP::Int(TEXT("X"), CPF_OptionalParm), SP::Int(TEXT("Y"), CPF_OptionalParm))
IMPLEMENT_NATIVE(UUIScript, SetTabActionWnd, SP::Int(TEXT("X"), CPF_OptionalParm), SP::Int(TEXT("Y"), CPF_OptionalParm))
IMPLEMENT_NATIVE(UUIScript, SetTabQuestWnd, SP::Int(TEXT("X"), CPF_OptionalParm), SP::Int(TEXT("Y"), CPF_OptionalParm))
IMPLEMENT_NATIVE(UUIScript, SetChatMessage, SP::Str(TEXT("Text")))
IMPLEMENT_NATIVE(UUIScript, ExecuteCommand, SP::Str(TEXT("Command")))
IMPLEMENT_NATIVE(UUIScript, ExecuteCommandFromAction, SP::Str(TEXT("Action")))
IMPLEMENT_NATIVE(UUIScript, OpenBBS, SP::Int(TEXT("Kind")))
IMPLEMENT_NATIVE(UUIScript, SetDefaultPosition)
IMPLEMENT_NATIVE(UUIScript, DoAction, SP::Int(TEXT("ActionID")))
IMPLEMENT_NATIVE(UUIScript, GetScript, SP::Str(TEXT("WindowName")), SP::Object(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, Debug, SP::Str(TEXT("Text")))
