/*
 * Implements the typed stack. Each PushX fills an FCell with its kind tag and hands it to Push,
 * which refuses once Num reaches the capacity fixed at construction. Each TopX asks Next for the
 * cell at ReadIndex with an expected kind, and turns a refusal into 0, 0.f, an empty string or
 * null. Every refusal sets bError, and only Clear resets it, so a caller can run a whole series of
 * reads and check IsError once at the end.
 */
#include "UnParamStack.h"

#include "UnOutputDevice.h"

const TCHAR* GetParamKindName(EParamKind Kind) {
    switch (Kind) {
    case PK_Int: return TEXT("int");
    case PK_Float: return TEXT("float");
    case PK_Int64: return TEXT("int64");
    case PK_Pointer: return TEXT("pointer");
    case PK_String: return TEXT("string");
    default: return TEXT("none");
    }
}

// A capacity of zero or below gives MaxCells 0, so every push is refused. The reserve lets pushes
// up to MaxCells fit without reallocating.
Q5ParamStack::Q5ParamStack(INT InCapacity) : MaxCells(InCapacity > 0 ? InCapacity : 0) { Cells.reserve((size_t)MaxCells); }

UBOOL Q5ParamStack::Push(FCell&& Cell) {
    if (Num() >= MaxCells) {
        GWarn->Logf(TEXT("ParamStack: full (%d values), %s refused"), MaxCells, GetParamKindName(Cell.Kind));
        bError = 1;
        return 0;
    }
    Cells.push_back(std::move(Cell));
    return 1;
}

UBOOL Q5ParamStack::PushInt(INT V) {
    FCell C;
    C.Kind = PK_Int;
    C.I = V;
    return Push(std::move(C));
}

UBOOL Q5ParamStack::PushFloat(FLOAT V) {
    FCell C;
    C.Kind = PK_Float;
    C.F = V;
    return Push(std::move(C));
}

UBOOL Q5ParamStack::PushInt64(SQWORD V) {
    FCell C;
    C.Kind = PK_Int64;
    C.Q = V;
    return Push(std::move(C));
}

UBOOL Q5ParamStack::PushPointer(void* V) {
    FCell C;
    C.Kind = PK_Pointer;
    C.P = V;
    return Push(std::move(C));
}

UBOOL Q5ParamStack::PushString(const TCHAR* V) {
    FCell C;
    C.Kind = PK_String;
    // A null pointer is stored as an empty string, so the copy into S never reads through null.
    C.S = V ? V : u"";
    return Push(std::move(C));
}

const Q5ParamStack::FCell* Q5ParamStack::Next(EParamKind Want, EParamKind Also) {
    if (ReadIndex >= Num()) {
        GWarn->Logf(TEXT("ParamStack: read past the end (%d values)"), Num());
        bError = 1;
        return nullptr;
    }
    // A value read as the wrong kind is still consumed, so the reads after it stay in step.
    const FCell& C = Cells[ReadIndex++];
    if (C.Kind == Want || (Also != PK_None && C.Kind == Also)) return &C;
    // ReadIndex has already moved on, so ReadIndex - 1 is the zero-based position of the bad
    // value: a string pushed third and read with Top logs value 2.
    GWarn->Logf(TEXT("ParamStack: value %d is a %s, read as a %s"), ReadIndex - 1, GetParamKindName(C.Kind),
                GetParamKindName(Want));
    bError = 1;
    return nullptr;
}

INT Q5ParamStack::Top() {
    const FCell* C = Next(PK_Int);
    return C ? C->I : 0;
}

FLOAT Q5ParamStack::TopFloat() {
    const FCell* C = Next(PK_Float);
    return C ? C->F : 0.f;
}

FString Q5ParamStack::TopString() {
    const FCell* C = Next(PK_String);
    return C ? C->S : FString();
}

void* Q5ParamStack::TopPointer() {
    const FCell* C = Next(PK_Pointer);
    return C ? C->P : nullptr;
}

SQWORD Q5ParamStack::TopInt64() {
    const FCell* C = Next(PK_Int64, PK_Int);
    if (!C) return 0;
    // An int cell is sign-extended, so a pushed -1 reads back as a 64-bit -1.
    return C->Kind == PK_Int ? (SQWORD)C->I : C->Q;
}

void Q5ParamStack::Clear() {
    Cells.clear();
    ReadIndex = 0;
    bError = 0;
}
