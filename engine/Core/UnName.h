// FName: an interned, case-ignoring name. Index 0 is NAME_None.
#pragma once

#include "UnString.h"

enum EFindName {
    FNAME_Find = 0,      // find only; NAME_None when the name is unknown
    FNAME_Add = 1,       // find or add
    FNAME_Intrinsic = 2, // find or add (the engine's form for event names)
};

enum EName {
    NAME_None = 0,
    // Output-device events (the log names a line with one of these).
    NAME_Log = 1,
    NAME_Warning = 2,
    NAME_Error = 3,
    NAME_Critical = 4,
    NAME_Init = 5,
    NAME_Exit = 6,
    NAME_Title = 7,
    NAME_ScriptLog = 8,
    NAME_Cmd = 9,
    NAME_DevLoad = 10,
    // The script-warning event; the engine numbers it 769 and so do we.
    NAME_ScriptWarning = 769,
};

class CORE_API FName {
public:
    FName() : Index(NAME_None) {}
    FName(EName N) : Index((INT)N) {}
    FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
    FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(*Name, FindType) {}

    const TCHAR* operator*() const;
    FString ToString() const { return FString(**this); }
    INT GetIndex() const { return Index; }
    UBOOL operator==(const FName& O) const { return Index == O.Index; }
    UBOOL operator!=(const FName& O) const { return Index != O.Index; }
    UBOOL operator==(EName O) const { return Index == (INT)O; }
    UBOOL operator!=(EName O) const { return Index != (INT)O; }
    UBOOL IsNone() const { return Index == NAME_None; }

    static FName FromIndex(INT I) { FName N; N.Index = I; return N; }
    static UBOOL IsValidIndex(INT I);
    static INT GetMaxNames();

private:
    INT Index;
};

inline DWORD GetTypeHash(const FName& N) { return (DWORD)N.GetIndex(); }
