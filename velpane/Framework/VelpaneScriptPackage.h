// The script package "Velpane" as the module declares it: its classes (one table per area)
// and what its compiled script declares on them (the 35 events, the natives' signatures).
//
// Classes. Each area lists the engine classes it defines in <Area>/<Area>Classes.inc, one
// row per class:
//     VELPANE_CLASS(CppClass, RegisteredParent, ClassFlags, HookClass)
// and expands the list once, in <Area>/<Area>Classes.cpp, which includes the area's headers.
// The registered parent is the parent the engine sees (IsA follows it); it is usually the
// C++ base, but may be another ancestor. Code that several classes share in C++ (a layer
// between a class and its registered parent) is no engine class: it has no row and no
// DECLARE_CLASS, so IsA, class look-ups and scripts never meet it. A class the engine puts
// under a class it does not derive from in C++ is written
//     VELPANE_CLASS_UNDER_FOREIGN_PARENT(CppClass, RegisteredParent, ClassFlags, HookClass)
// IsA then answers yes for RegisteredParent, but the object is no RegisteredParent in C++:
// Cast and the typed finders check the C++ type too, and give null there. DECLARE_CLASS in
// the class names the registered parent, or for such a class its C++ base. The construction
// hook is HookClass's InternalConstructor, normally the class itself; an abstract class names
// an ancestor whose hook it shares. Every registered class also gets its
// "autoclass<CppClass>" export.
//
// Declarations. The package loader (run by LoadPackage("Velpane")) runs every declarer that
// an area registered, in the order they were registered, then declares every native row.
// A native is written once, beside its body:
//     IMPLEMENT_NATIVE(UUIEventManager, ParseInt, SP::Str(TEXT("Param")), SP::Str(TEXT("Key")),
//                      SP::Int(TEXT("Value"), CPF_OutParm), SP::Bool(TEXT("ReturnValue"), CPF_ReturnParm))
// which exports int<Class>exec<Name> (IMPLEMENT_FUNCTION), registers it with index -1 and
// adds the row that declares the script function with those parameters (in declaration
// order, the return value last). The loader lives here so that Framework never includes a
// higher area: each area's rows join the list from its own files at module load.
#pragma once

#include <type_traits>

#include "UnScript.h"
#include "Velpane.h"

// ---- Class table ------------------------------------------------------------------------

// Registers one row of an area's class table (used by the <Area>Classes.cpp expansions).
// The registered parent must be an ancestor in C++ as well: code may then take an object the
// engine calls a TParent for one.
#define VELPANE_CLASS(TClass, TParent, TFlags, THook)                                          \
    static_assert(std::is_base_of_v<TParent, TClass>, #TClass ": registered parent is no C++ ancestor"); \
    static_assert(std::is_base_of_v<THook, TClass>, #TClass ": construction hook of a class it is not"); \
    IMPLEMENT_CLASS_FULL(TClass, TParent, TFlags, GPackage, &THook::InternalConstructor)
// A row whose registered parent is a window class the class does not derive from in C++ (the
// engine's tree puts it there; its code comes from elsewhere). Only for such rows: a parent
// that is a C++ ancestor takes VELPANE_CLASS. Both must be windows, so that what IsA admits is
// at least a window in C++.
#define VELPANE_CLASS_UNDER_FOREIGN_PARENT(TClass, TParent, TFlags, THook)                     \
    static_assert(!std::is_base_of_v<TParent, TClass>, #TClass ": registered parent is a C++ ancestor: use VELPANE_CLASS"); \
    static_assert(std::is_base_of_v<ZCWnd, TParent> && std::is_base_of_v<ZCWnd, TClass>, #TClass ": not a window under a window"); \
    static_assert(std::is_base_of_v<THook, TClass>, #TClass ": construction hook of a class it is not"); \
    IMPLEMENT_CLASS_FULL(TClass, TParent, TFlags, GPackage, &THook::InternalConstructor)
// A class without a prefix letter (the messenger's), registered under its C++ name as it is.
#define VELPANE_CLASS_AS_NAMED(TClass, TParent, TFlags, THook)                                 \
    static_assert(std::is_base_of_v<TParent, TClass>, #TClass ": registered parent is no C++ ancestor"); \
    static_assert(std::is_base_of_v<THook, TClass>, #TClass ": construction hook of a class it is not"); \
    IMPLEMENT_CLASS_AS_NAMED(TClass, TParent, TFlags, GPackage, &THook::InternalConstructor)

// ---- Parameter descriptions -------------------------------------------------------------
// Short forms of ScriptParam for native declarations. Flags: CPF_OutParm, CPF_OptionalParm,
// CPF_ReturnParm (a return value is named "ReturnValue" and comes last).
namespace SP {
inline FScriptParam Int(const TCHAR* N, DWORD F = 0) { return ScriptParam<INT>(N, ST_Int, F); }
inline FScriptParam Float(const TCHAR* N, DWORD F = 0) { return ScriptParam<FLOAT>(N, ST_Float, F); }
inline FScriptParam Bool(const TCHAR* N, DWORD F = 0) { return ScriptParam<UBOOL>(N, ST_Bool, F); }
inline FScriptParam Byte(const TCHAR* N, DWORD F = 0) { return ScriptParam<BYTE>(N, ST_Byte, F); }
inline FScriptParam Str(const TCHAR* N, DWORD F = 0) { return ScriptParam<FString>(N, ST_String, F); }
inline FScriptParam Name(const TCHAR* N, DWORD F = 0) { return ScriptParam<FName>(N, ST_Name, F); }
inline FScriptParam Object(const TCHAR* N, DWORD F = 0) { return ScriptParam<UObject*>(N, ST_Object, F); }
template <class T> FScriptParam Struct(const TCHAR* N, DWORD F = 0) { return ScriptParam<T>(N, ST_Struct, F); }
template <class T> FScriptParam Array(const TCHAR* N, DWORD F = 0) { return ScriptParam<TArray<T>>(N, ST_Array, F); }
inline const TCHAR* const Return = TEXT("ReturnValue");
}  // namespace SP

// ---- Declarers --------------------------------------------------------------------------

// A function the package loader runs (declares events, or anything not a single native).
// Constructed statically; the list is intrusive so static construction order never matters.
struct FVelpaneDeclarer {
    typedef void (*FDeclare)();
    FVelpaneDeclarer(const TCHAR* InName, FDeclare InDeclare);
    const TCHAR* Name;
    FDeclare Declare;
    FVelpaneDeclarer* Next = nullptr;
};

// One native's script declaration: the class, the script function's name, its parameters.
struct FVelpaneNativeRow {
    typedef UClass* (*FGetClass)();
    typedef TArray<FScriptParam> (*FParams)();
    FVelpaneNativeRow(FGetClass InGetClass, const TCHAR* InCppClass, const TCHAR* InName, FParams InParams);
    FGetClass GetClass;
    const TCHAR* CppClass;
    const TCHAR* Name;
    FParams Params;
    FVelpaneNativeRow* Next = nullptr;
};

// The registered rows, in registration order.
const FVelpaneDeclarer* GetFirstVelpaneDeclarer();
const FVelpaneNativeRow* GetFirstVelpaneNativeRow();
// What the package loader does: every declarer, then every native row. Safe to run again
// (a second declaration replaces the first in place).
void DeclareVelpanePackage();

// A native of Class named Name (the method Class::exec<Name>), exported and declared with
// the parameters given. Place it in one source file, beside the exec method.
#define IMPLEMENT_NATIVE(cls, name, ...)                                                        \
    IMPLEMENT_NATIVE_PARAMS_FROM(cls, name, ([]() -> TArray<FScriptParam> { return {__VA_ARGS__}; }))
// The same for natives written as the rows of a table, whose parameters the row's values
// give: ParamsFn is a function (or a lambda without captures) that returns them.
#define IMPLEMENT_NATIVE_PARAMS_FROM(cls, name, ParamsFn)                                       \
    IMPLEMENT_FUNCTION(cls, -1, exec##name)                                                     \
    [[maybe_unused]] static FVelpaneNativeRow cls##name##NativeRow(&cls::StaticClass, TEXT(#cls), TEXT(#name), ParamsFn);

// A declarer run by the package loader: VELPANE_DECLARER(Id) { ...body... }
#define VELPANE_DECLARER(Id)                                                                    \
    static void Id##Declare();                                                                  \
    [[maybe_unused]] static FVelpaneDeclarer Id##Declarer(TEXT(#Id), &Id##Declare);             \
    static void Id##Declare()
