// The 14 natives of UUIEventManager, the native base of every script class: numbered UI
// events, parameter strings, UI states and the console's notice dialog. They keep nothing
// between calls; each goes to the console window (through ZConsoleServices), to ZCParam or
// to the game data, and does nothing where the console window is missing.
//
// Parameter strings are read and written only through ZCParam, so a value holding a quote
// or something that looks like "Key=" can never add or hide a pair (see ZParam.h).
#include "UIScript.h"

#include "GameData.h"
#include "VelpaneScriptPackage.h"
#include "ZConsoleServices.h"
#include "ZParam.h"
#include "ZWndUtil.h"

namespace {

// The state every window registered by a script is filed under as well when the game runs
// without a network (console-only mode), so the debug state shows it.
const TCHAR* const UIEvtDebugStateName = TEXT("DebugState");

}  // namespace

// ---- Numbered UI events ------------------------------------------------------------------

void UUIEventManager::execRegisterEvent(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execRegisterEvent);
    P_GET_INT(EventID);
    P_FINISH;
    // Only a frame window's script receives events; any other caller registers nothing.
    UUIScript* Script = Cast<UUIScript>(this);
    if (Script && GConsoleServices) GConsoleServices->RegisterUIEvent(EventID, Script);
    unguard;
}

void UUIEventManager::execExecuteEvent(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execExecuteEvent);
    P_GET_INT(EventID);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->ExecuteUIEvent(EventID);
    unguard;
}

void UUIEventManager::execExecuteEventWithParam(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execExecuteEventWithParam);
    P_GET_INT(EventID);
    P_GET_STR(Param);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->ExecuteUIEvent(EventID, Param);
    unguard;
}

// ---- Parameter strings -------------------------------------------------------------------
// The readers return 0 and leave the out variable as it was when the key or the string is
// empty or no pair has the key.

void UUIEventManager::execParseString(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execParseString);
    P_GET_STR(Params);
    P_GET_STR(Key);
    P_GET_STR_REF(Value);
    P_FINISH;
    FString Found;
    const UBOOL bFound = ZCParam(Params).GetValue(Key, Found);
    if (bFound) *Value = Found;
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

void UUIEventManager::execParseInt(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execParseInt);
    P_GET_STR(Params);
    P_GET_STR(Key);
    P_GET_INT_REF(Value);
    P_FINISH;
    const UBOOL bFound = ZCParam(Params).GetValue(Key, *Value);
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

void UUIEventManager::execParseInt64(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execParseInt64);
    P_GET_STR(Params);
    P_GET_STR(Key);
    P_GET_STRUCT_REF(FINT64, Value);
    P_FINISH;
    const UBOOL bFound = ZCParam(Params).GetValue(Key, *Value);
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

void UUIEventManager::execParseFloat(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execParseFloat);
    P_GET_STR(Params);
    P_GET_STR(Key);
    P_GET_FLOAT_REF(Value);
    P_FINISH;
    const UBOOL bFound = ZCParam(Params).GetValue(Key, *Value);
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

// The writers assign the string back even when nothing was appended (an empty key or, for
// a text, an empty value). A key already present is appended again; readers take the first.

void UUIEventManager::execParamAdd(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execParamAdd);
    P_GET_STR_REF(Params);
    P_GET_STR(Key);
    P_GET_STR(Value);
    P_FINISH;
    ZCParam Param(*Params);
    Param.AddParam(Key, Value);
    *Params = Param.GetString();
    unguard;
}

void UUIEventManager::execParamAddInt64(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execParamAddInt64);
    P_GET_STR_REF(Params);
    P_GET_STR(Key);
    P_GET_STRUCT(FINT64, Value);
    P_FINISH;
    ZCParam Param(*Params);
    Param.AddParam(Key, Value);
    *Params = Param.GetString();
    unguard;
}

// ---- UI states ---------------------------------------------------------------------------

void UUIEventManager::execRegisterState(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execRegisterState);
    P_GET_STR(WindowName);
    P_GET_STR(StateName);
    P_FINISH;
    if (!GConsoleServices) return;
    GConsoleServices->RegisterUIStateByName(WindowName, StateName);
    if (GIsOnlyQ5Console) GConsoleServices->RegisterUIStateByName(WindowName, UIEvtDebugStateName);
    unguard;
}

void UUIEventManager::execSetUIState(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execSetUIState);
    P_GET_STR(StateName);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->SetUIState(StateName);
    unguard;
}

void UUIEventManager::execGetUIState(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execGetUIState);
    P_FINISH;
    FString State;
    if (GConsoleServices) State = GConsoleServices->GetUIState();
    if (Result) *(FString*)Result = State;
    unguard;
}

// ---- Message boxes -----------------------------------------------------------------------

void UUIEventManager::execMessageBox(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execMessageBox);
    P_GET_STR(Text);
    P_FINISH;
    if (GConsoleServices) GConsoleServices->ShowScriptMessageBox(Text);
    unguard;
}

void UUIEventManager::execSMessageBox(FFrame& Stack, RESULT_DECL) {
    guard(UUIEventManager::execSMessageBox);
    P_GET_INT(SystemMessageID);
    P_FINISH;
    // A number outside the game data's table has no text: nothing is shown.
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(SystemMessageID);
    if (Msg && GConsoleServices) GConsoleServices->ShowScriptMessageBox(Msg->Text);
    unguard;
}

// ---- Declarations ------------------------------------------------------------------------

IMPLEMENT_NATIVE(UUIEventManager, RegisterEvent, SP::Int(TEXT("EventID")))
IMPLEMENT_NATIVE(UUIEventManager, ExecuteEvent, SP::Int(TEXT("EventID")))
IMPLEMENT_NATIVE(UUIEventManager, ExecuteEventWithParam, SP::Int(TEXT("EventID")), SP::Str(TEXT("Param")))
IMPLEMENT_NATIVE(UUIEventManager, ParseString, SP::Str(TEXT("Params")), SP::Str(TEXT("Key")),
                 SP::Str(TEXT("Value"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIEventManager, ParseInt, SP::Str(TEXT("Params")), SP::Str(TEXT("Key")),
                 SP::Int(TEXT("Value"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIEventManager, ParseInt64, SP::Str(TEXT("Params")), SP::Str(TEXT("Key")),
                 SP::Struct<FINT64>(TEXT("Value"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIEventManager, ParseFloat, SP::Str(TEXT("Params")), SP::Str(TEXT("Key")),
                 SP::Float(TEXT("Value"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIEventManager, ParamAdd, SP::Str(TEXT("Params"), CPF_OutParm), SP::Str(TEXT("Key")),
                 SP::Str(TEXT("Value")))
IMPLEMENT_NATIVE(UUIEventManager, ParamAddInt64, SP::Str(TEXT("Params"), CPF_OutParm), SP::Str(TEXT("Key")),
                 SP::Struct<FINT64>(TEXT("Value")))
IMPLEMENT_NATIVE(UUIEventManager, RegisterState, SP::Str(TEXT("WindowName")), SP::Str(TEXT("StateName")))
IMPLEMENT_NATIVE(UUIEventManager, SetUIState, SP::Str(TEXT("StateName")))
IMPLEMENT_NATIVE(UUIEventManager, GetUIState, SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIEventManager, MessageBox, SP::Str(TEXT("Text")))
IMPLEMENT_NATIVE(UUIEventManager, SMessageBox, SP::Int(TEXT("SystemMessageID")))
