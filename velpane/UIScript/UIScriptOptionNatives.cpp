// The natives of UIScript that give scripts the player's options, the numbered XML
// constants and the four audio volumes. Options go through the console's option manager,
// which applies what it knows to the engine and writes Option.ini; the volume setters only
// reach the engine's audio (a script that wants a volume kept also sets the AUDIO option).
//
// Without a console window (or an option manager) the option getters answer their type's
// zero value and the setters do nothing; without a constant manager the constant getters
// answer false and leave the variable; without an audio subsystem the volume setters do
// nothing.
#include "UIScript.h"

#include "Engine.h"
#include "VelpaneScriptPackage.h"
#include "ZConsoleServices.h"
#include "ZConstantManager.h"
#include "ZOptionManager.h"

namespace {

// The text buffer a string option is read into, in characters (terminator included).
constexpr INT UIOptNatStringBufferSize = 1024;

ZCOptionManager* UIOptNatOptions() { return GConsoleServices ? GConsoleServices->GetOptionManager() : nullptr; }
ZCConstantManager* UIOptNatConstants() { return GConsoleServices ? GConsoleServices->GetConstantManager() : nullptr; }
UAudioSubsystem* UIOptNatAudio() {
    UEngine* Engine = GConsoleServices ? GConsoleServices->GetEngine() : nullptr;
    return Engine ? Engine->Audio : nullptr;
}

}  // namespace

// ---- Options -----------------------------------------------------------------------------

IMPLEMENT_NATIVE(UUIScript, SetOptionBool, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Bool(TEXT("Value")))
void UUIScript::execSetOptionBool(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetOptionBool);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_UBOOL(Value);
    P_FINISH;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->SetOptionBool(Section, Key, Value);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetOptionInt, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Int(TEXT("Value")))
void UUIScript::execSetOptionInt(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetOptionInt);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_INT(Value);
    P_FINISH;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->SetOptionInt(Section, Key, Value);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetOptionFloat, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Float(TEXT("Value")))
void UUIScript::execSetOptionFloat(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetOptionFloat);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_FLOAT(Value);
    P_FINISH;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->SetOptionFloat(Section, Key, Value);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetOptionString, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Str(TEXT("Value")))
void UUIScript::execSetOptionString(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetOptionString);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_STR(Value);
    P_FINISH;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->SetOptionString(Section, Key, Value);
    unguard;
}

// The getters start from the type's zero value and do not pass the manager's found flag on:
// an option nobody knows and a stored zero look the same to the script.

IMPLEMENT_NATIVE(UUIScript, GetOptionBool, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Bool(SP::Return, CPF_ReturnParm))
void UUIScript::execGetOptionBool(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetOptionBool);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    UBOOL Value = 0;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->GetOptionBool(Section, Key, Value);
    if (Result) *(UBOOL*)Result = Value;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetOptionInt, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Int(SP::Return, CPF_ReturnParm))
void UUIScript::execGetOptionInt(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetOptionInt);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    INT Value = 0;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->GetOptionInt(Section, Key, Value);
    if (Result) *(INT*)Result = Value;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetOptionFloat, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Float(SP::Return, CPF_ReturnParm))
void UUIScript::execGetOptionFloat(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetOptionFloat);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    FLOAT Value = 0.f;
    if (ZCOptionManager* Options = UIOptNatOptions()) Options->GetOptionFloat(Section, Key, Value);
    if (Result) *(FLOAT*)Result = Value;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetOptionString, SP::Str(TEXT("Section")), SP::Str(TEXT("Key")), SP::Str(SP::Return, CPF_ReturnParm))
void UUIScript::execGetOptionString(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetOptionString);
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    TCHAR Buffer[UIOptNatStringBufferSize];
    Buffer[0] = 0;
    if (ZCOptionManager* Options = UIOptNatOptions())
        Options->GetOptionString(Section, Key, Buffer, UIOptNatStringBufferSize);
    Buffer[UIOptNatStringBufferSize - 1] = 0;
    if (Result) *(FString*)Result = Buffer;
    unguard;
}

// ---- Constants ---------------------------------------------------------------------------
// True with the variable written when the id is present (in the kind asked for); false with
// the variable untouched otherwise, and when there is no constant manager.

IMPLEMENT_NATIVE(UUIScript, GetConstantInt, SP::Int(TEXT("ID")), SP::Int(TEXT("Value"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
void UUIScript::execGetConstantInt(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetConstantInt);
    P_GET_INT(ID);
    P_GET_INT_REF(Value);
    P_FINISH;
    ZCConstantManager* Constants = UIOptNatConstants();
    const UBOOL bFound = Constants && Constants->GetConstantInt(ID, *Value);
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetConstantString, SP::Int(TEXT("ID")), SP::Str(TEXT("Value"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
void UUIScript::execGetConstantString(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetConstantString);
    P_GET_INT(ID);
    P_GET_STR_REF(Value);
    P_FINISH;
    ZCConstantManager* Constants = UIOptNatConstants();
    const UBOOL bFound = Constants && Constants->GetConstantString(ID, *Value);
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

// The stored 32-bit value goes into the variable as it is: 1, 0, or -1 for a constant whose
// XML value was no boolean.
IMPLEMENT_NATIVE(UUIScript, GetConstantBool, SP::Int(TEXT("ID")), SP::Bool(TEXT("Value"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
void UUIScript::execGetConstantBool(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetConstantBool);
    P_GET_INT(ID);
    P_GET_UBOOL_REF(Value);
    P_FINISH;
    ZCConstantManager* Constants = UIOptNatConstants();
    INT Stored = 0;
    const UBOOL bFound = Constants && Constants->GetConstantBool(ID, Stored);
    if (bFound) *Value = (UBOOL)Stored;
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetConstantFloat, SP::Int(TEXT("ID")), SP::Float(TEXT("Value"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
void UUIScript::execGetConstantFloat(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetConstantFloat);
    P_GET_INT(ID);
    P_GET_FLOAT_REF(Value);
    P_FINISH;
    ZCConstantManager* Constants = UIOptNatConstants();
    const UBOOL bFound = Constants && Constants->GetConstantFloat(ID, *Value);
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

// ---- Volumes -----------------------------------------------------------------------------
// Exactly 0 also silences what plays of the kind, the same engine calls as the option
// manager's AUDIO rows; Option.ini is not written.

IMPLEMENT_NATIVE(UUIScript, SetSoundVolume, SP::Float(TEXT("Volume")))
void UUIScript::execSetSoundVolume(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetSoundVolume);
    P_GET_FLOAT(Volume);
    P_FINISH;
    if (UAudioSubsystem* Audio = UIOptNatAudio()) {
        Audio->SetSoundVolume(Volume);
        if (Volume == 0.f) Audio->StopSounds(0, 0);
    }
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetMusicVolume, SP::Float(TEXT("Volume")))
void UUIScript::execSetMusicVolume(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetMusicVolume);
    P_GET_FLOAT(Volume);
    P_FINISH;
    if (UAudioSubsystem* Audio = UIOptNatAudio()) {
        Audio->SetMusicVolume(Volume);
        if (Volume == 0.f) Audio->StopMusic(0.f, 0);
    }
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetWavVoiceVolume, SP::Float(TEXT("Volume")))
void UUIScript::execSetWavVoiceVolume(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetWavVoiceVolume);
    P_GET_FLOAT(Volume);
    P_FINISH;
    if (UAudioSubsystem* Audio = UIOptNatAudio()) {
        Audio->SetWavVoiceVolume(Volume);
        if (Volume == 0.f) Audio->StopVoice(0.f, 0);
    }
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetOggVoiceVolume, SP::Float(TEXT("Volume")))
void UUIScript::execSetOggVoiceVolume(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetOggVoiceVolume);
    P_GET_FLOAT(Volume);
    P_FINISH;
    if (UAudioSubsystem* Audio = UIOptNatAudio()) {
        Audio->SetOggVoiceVolume(Volume);
        if (Volume == 0.f) Audio->StopVoice(0.f, 1);
    }
    unguard;
}
