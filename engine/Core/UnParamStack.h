// Q5ParamStack: the typed value stack that requests and game events carry. Cells are
// pointer-sized and remember their kind (32-bit integer, float, 64-bit integer, pointer
// or string, strings copied in). Values are read in push order. Pushing onto a full stack,
// reading past the end and reading a value as the wrong kind are refused: each logs a
// warning, sets the error flag and gives 0 or an empty string, never a wild read.
#pragma once

#include <vector>

#include "UnString.h"

enum EParamKind : BYTE {
    PK_None = 0,
    PK_Int,
    PK_Float,
    PK_Int64,
    PK_Pointer,
    PK_String,
};

CORE_API const TCHAR* GetParamKindName(EParamKind Kind);

class CORE_API Q5ParamStack {
public:
    explicit Q5ParamStack(INT InCapacity = 10);

    // Return 1 when stored, 0 (after a warning) when the stack is full. There is no
    // 64-bit PushBack, so a 64-bit value never lands in a 32-bit cell by accident.
    UBOOL PushBack(INT V) { return PushInt(V); }
    UBOOL PushBack(DWORD V) { return PushInt((INT)V); }
    UBOOL PushBack(FLOAT V) { return PushFloat(V); }
    UBOOL PushBack(const TCHAR* V) { return PushString(V); }
    UBOOL PushBack(const FString& V) { return PushString(*V); }
    UBOOL PushBack(void* V) { return PushPointer(V); }
    UBOOL PushBackInt64(SQWORD V) { return PushInt64(V); }

    UBOOL PushInt(INT V);
    UBOOL PushFloat(FLOAT V);
    UBOOL PushInt64(SQWORD V);
    UBOOL PushPointer(void* V);
    UBOOL PushString(const TCHAR* V);  // null pushes an empty string

    // Each reads the next value in push order. An integer may be read as a 64-bit one.
    INT Top();
    FLOAT TopFloat();
    FString TopString();
    void* TopPointer();
    SQWORD TopInt64();

    // Reading starts at the first value again (the error flag stays).
    void Restart() { ReadIndex = 0; }
    // Empties the stack and clears the error flag.
    void Clear();

    INT Num() const { return (INT)Cells.size(); }
    INT Capacity() const { return MaxCells; }
    INT GetReadIndex() const { return ReadIndex; }
    // Puts reading back at a position GetReadIndex gave (clamped to the values held).
    void SetReadIndex(INT Index) { ReadIndex = Index < 0 ? 0 : (Index > Num() ? Num() : Index); }
    UBOOL IsError() const { return bError; }
    EParamKind GetKind(INT i) const { return (i >= 0 && i < Num()) ? Cells[i].Kind : PK_None; }

private:
    struct FCell {
        EParamKind Kind = PK_None;
        union {
            INT I;
            FLOAT F;
            SQWORD Q;
            void* P;
        };
        FString S;
        FCell() : Q(0) {}
    };
    UBOOL Push(FCell&& Cell);
    // The next cell when it has the wanted kind (advancing), else null after a warning.
    const FCell* Next(EParamKind Want, EParamKind Also = PK_None);

    std::vector<FCell> Cells;
    INT MaxCells;
    INT ReadIndex = 0;
    UBOOL bError = 0;
};
