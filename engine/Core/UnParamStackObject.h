// UParamStack (engine class "Core.ParamStack"): the engine object through which a script
// reads a Q5ParamStack. Engine code binds a stack with SetParamStack; the script calls the
// object's functions GetInt, GetFloat, GetString and GetInt64, each reading the next value
// in push order. Without a bound stack they log "paramater stack not found" and give 0 or
// an empty string.
#pragma once

#include "UnScript.h"

class Q5ParamStack;

class CORE_API UParamStack : public UObject {
    DECLARE_CLASS(UParamStack, UObject, 0, Core)
public:
    UParamStack();
    ~UParamStack() override;

    // The stack read by the script functions (not owned; null unbinds).
    void SetParamStack(Q5ParamStack* InStack) { ParamStack = InStack; }
    Q5ParamStack* GetParamStack() const { return ParamStack; }

    // Natives (int GetInt(), float GetFloat(), string GetString(), a 64-bit GetInt64()).
    void execGetInt(FFrame& Stack, RESULT_DECL);
    void execGetFloat(FFrame& Stack, RESULT_DECL);
    void execGetString(FFrame& Stack, RESULT_DECL);
    void execGetInt64(FFrame& Stack, RESULT_DECL);

    // Declares the script functions on the class and binds them (done by the first
    // object's construction; safe to call again).
    static void StaticDeclareFunctions();

    Q5ParamStack* ParamStack;
};
