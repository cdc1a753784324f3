// UParamStack: script access to a Q5ParamStack.
#include "UnParamStackObject.h"

#include "UnParamStack.h"

IMPLEMENT_CLASS_FULL(UParamStack, UObject, 0, TEXT("Core"), &UParamStack::InternalConstructor)

IMPLEMENT_FUNCTION(UParamStack, -1, execGetInt)
IMPLEMENT_FUNCTION(UParamStack, -1, execGetFloat)
IMPLEMENT_FUNCTION(UParamStack, -1, execGetString)
IMPLEMENT_FUNCTION(UParamStack, -1, execGetInt64)

namespace {

const TCHAR* const NoStackText = TEXT("paramater stack not found");

// Writes only when the caller supplied a result slot. The assignment needs a T already constructed
// there, which matters for FString.
template <class T> void SetResult(void* Result, const T& Value) {
    if (Result) *(T*)Result = Value;
}

}  // namespace

// Every construction calls StaticDeclareFunctions, which skips functions the class already owns,
// so only the first object does the work.
UParamStack::UParamStack() : ParamStack(nullptr) { StaticDeclareFunctions(); }

UParamStack::~UParamStack() { ConditionalDestroy(); }

void UParamStack::StaticDeclareFunctions() {
    UClass* C = StaticClass();
    struct FDecl {
        const TCHAR* Name;
        FScriptParam Return;
        Native Func;
    } Decls[] = {
        {TEXT("GetInt"), ScriptParam<INT>(TEXT("ReturnValue"), ST_Int, CPF_ReturnParm), intUParamStackexecGetInt},
        {TEXT("GetFloat"), ScriptParam<FLOAT>(TEXT("ReturnValue"), ST_Float, CPF_ReturnParm), intUParamStackexecGetFloat},
        {TEXT("GetString"), ScriptParam<FString>(TEXT("ReturnValue"), ST_String, CPF_ReturnParm), intUParamStackexecGetString},
        {TEXT("GetInt64"), ScriptParam<SQWORD>(TEXT("ReturnValue"), ST_Struct, CPF_ReturnParm), intUParamStackexecGetInt64},
    };
    for (FDecl& D : Decls) {
        if (C->FindOwnFunction(FName(D.Name, FNAME_Find))) continue;
        // GetInt64 is declared as a struct of C++ type SQWORD because CompleteParam's plain kinds
        // have no 64-bit integer. If the declaration fails, the function stays absent and nothing
        // is bound.
        if (UFunction* F = DeclareScriptFunction(C, D.Name, FUNC_Native | FUNC_Final, TArray<FScriptParam>{D.Return}))
            F->Func = D.Func;
    }
}

void UParamStack::execGetInt(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    // With no stack bound, each native logs the same script warning and writes the zero value of
    // its return type.
    if (!ParamStack) {
        GLog->Log(NAME_ScriptWarning, NoStackText);
        SetResult<INT>(Result, 0);
        return;
    }
    // Each script call consumes one value. A wrong kind or an exhausted stack gives 0 here and
    // sets the stack's error flag.
    SetResult<INT>(Result, ParamStack->Top());
}

void UParamStack::execGetFloat(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (!ParamStack) {
        GLog->Log(NAME_ScriptWarning, NoStackText);
        SetResult<FLOAT>(Result, 0.f);
        return;
    }
    SetResult<FLOAT>(Result, ParamStack->TopFloat());
}

void UParamStack::execGetString(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (!ParamStack) {
        GLog->Log(NAME_ScriptWarning, NoStackText);
        SetResult<FString>(Result, FString());
        return;
    }
    SetResult<FString>(Result, ParamStack->TopString());
}

void UParamStack::execGetInt64(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (!ParamStack) {
        GLog->Log(NAME_ScriptWarning, NoStackText);
        SetResult<SQWORD>(Result, 0);
        return;
    }
    // TopInt64 also accepts a 32-bit int cell and widens it.
    SetResult<SQWORD>(Result, ParamStack->TopInt64());
}
