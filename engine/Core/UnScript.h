// The script virtual machine as far as the module meets it: functions declared by script
// classes, frames that carry typed parameters to natives, native registration and the
// binding of a package's natives to exported symbols of a loaded library.
//
// A native reads its parameters in declaration order with the P_GET_ macros and finishes
// with P_FINISH; its return value goes through Result. A frame's parameters point into a
// parameter block laid out as a C++ struct of the declared types in order (each at its
// natural alignment), the same block ProcessEvent receives; out parameters are written in
// place through GPropAddr.
#pragma once

#include <functional>
#include <typeinfo>

#include "UnObject.h"

enum EScriptType : BYTE {
    ST_None = 0,
    ST_Byte,    // BYTE
    ST_Int,     // INT
    ST_Bool,    // UBOOL (0 or 1)
    ST_Float,   // FLOAT
    ST_Object,  // UObject*
    ST_Name,    // FName
    ST_String,  // FString
    ST_Struct,  // a script struct (C++ type given by StructType)
    ST_Array,   // TArray of the element kind (C++ type given by StructType)
};

enum EParamFlags : DWORD {
    CPF_Parm = 0x0080,
    CPF_OptionalParm = 0x0010,
    CPF_OutParm = 0x0100,
    CPF_ReturnParm = 0x0400,
};

enum EFunctionFlags : DWORD {
    FUNC_Final = 0x0001,
    FUNC_Event = 0x0800,
    FUNC_Native = 0x0400,
    FUNC_Static = 0x2000,
};

struct CORE_API FScriptParam {
    FName Name;
    EScriptType Type = ST_None;
    DWORD Flags = CPF_Parm;
    // For ST_Struct and ST_Array: the C++ type held (the struct, or the TArray type).
    const std::type_info* StructType = nullptr;
    INT Size = 0;       // bytes in the parameter block
    INT Alignment = 1;
    INT Offset = 0;     // set by UFunction::Finalize
    // Copies and resets a value of the type in place (strings, structs and arrays).
    void (*CopyValue)(void* Dest, const void* Src) = nullptr;
    void (*ConstructValue)(void* Dest) = nullptr;
    void (*DestructValue)(void* Dest) = nullptr;
};

// Builds the parameter description of C++ type T.
template <class T> FScriptParam ScriptParam(const TCHAR* Name, EScriptType Type, DWORD Flags = CPF_Parm) {
    FScriptParam P;
    P.Name = FName(Name);
    P.Type = Type;
    P.Flags = Flags | CPF_Parm;
    P.StructType = &typeid(T);
    P.Size = (INT)sizeof(T);
    P.Alignment = (INT)alignof(T);
    P.CopyValue = [](void* D, const void* S) { *(T*)D = *(const T*)S; };
    P.ConstructValue = [](void* D) { new (D) T(); };
    P.DestructValue = [](void* D) { ((T*)D)->~T(); };
    return P;
}

// Body of a function of a script class written in C++.
typedef std::function<void(UObject* Self, FFrame& Stack, void* Result)> FScriptBody;

class CORE_API UFunction : public UObject {
    DECLARE_CLASS(UFunction, UObject, 0, Core)
public:
    UFunction() = default;
    ~UFunction() override;

    DWORD FunctionFlags = 0;
    TArray<FScriptParam> Params;   // in declaration order; the return value, if any, last
    INT ParmsSize = 0;             // size of the parameter block
    INT ReturnValueOffset = -1;    // -1 without a return value
    Native Func = nullptr;         // bound native (FUNC_Native)
    // The C++ class test of the native Func was registered with, looked up once per Func.
    Native SelfTestOf = nullptr;
    UBOOL (*SelfTest)(UObject* Self) = nullptr;
    FScriptBody Body;              // script body (C++ script classes)
    UBOOL bWarnedUnbound = 0;      // the unbound-native warning is given once

    UClass* GetOwnerClass() const { return (UClass*)GetOuter(); }
    // Computes offsets, the block size and the return slot (each parameter at its natural
    // alignment in order, the return value last). Fills the size, alignment, C++ type and
    // value operations of the plain kinds when the declaration left them out. Returns 0
    // (after logging) when a struct or array parameter does not say its C++ type.
    UBOOL Finalize();
    // Builds and tears down the values of a parameter block of this function (ParmsSize
    // bytes, aligned for any parameter).
    void InitParms(void* Parms) const;
    void DestroyParms(void* Parms) const;
    const FScriptParam* GetReturnParam() const;
    INT NumParms() const;  // without the return value
};

// Declares a function on Class: a native (bound later by name) or a script body. A second
// declaration of the same name on the same class replaces the first in place.
CORE_API UFunction* DeclareScriptFunction(UClass* Class, const TCHAR* Name, DWORD FunctionFlags,
                                          const TArray<FScriptParam>& Params, FScriptBody Body = nullptr);

// ---- Frames ---------------------------------------------------------------------------

struct CORE_API FFrameArg {
    EScriptType Type = ST_None;
    void* Addr = nullptr;                          // the value (caller-owned)
    const std::type_info* StructType = nullptr;
    UBOOL bOut = 0;
    // Whether the caller supplied the value. An optional parameter left out reads as its
    // default; a non-optional one left out is a script warning.
    UBOOL bGiven = 1;
};

struct CORE_API FFrame {
    FFrame(UObject* InObject, UFunction* InNode = nullptr) : Object(InObject), Node(InNode) {}
    // A frame over a parameter block laid out for Function.
    FFrame(UObject* InObject, UFunction* InNode, void* Parms);

    UObject* Object;
    UFunction* Node;
    TArray<FFrameArg> Args;
    INT Cursor = 0;
    UBOOL bFinished = 0;
    UBOOL bError = 0;

    // Reads the next parameter into Out (a copy) and sets GPropAddr to its storage; a
    // missing or mismatched parameter is a script warning, leaves Out unchanged, sets
    // GPropAddr to null and marks the frame in error. An optional parameter that was not
    // given returns 0 without a warning. Returns 1 when Out was written.
    UBOOL Step(EScriptType Type, void* Out, const std::type_info* StructType, void (*Copy)(void*, const void*),
               UBOOL bOptional = 0);
    // End of the parameters: a given parameter that the native did not read is a warning.
    void Finish();
    // Logs a script warning naming the object and function.
    void Logf(const TCHAR* Fmt, ...);

    // Builders for calling a function from C++ script code. Struct and array arguments
    // must name their C++ type, or no native can read them.
    FFrame& PushArg(EScriptType Type, void* Addr, const std::type_info* StructType = nullptr, UBOOL bOut = 0);
    // An optional argument that is left out.
    FFrame& PushMissing(EScriptType Type, const std::type_info* StructType = nullptr);
};

// Address of the storage of the last parameter read (for out parameters).
CORE_API extern void* GPropAddr;

template <class T> void FFrameCopy(void* D, const void* S) { *(T*)D = *(const T*)S; }

#define P_GET_GENERIC(Kind, T, var)  T var{}; Stack.Step(Kind, &var, &typeid(T), &FFrameCopy<T>);
#define P_GET_INT(var)    P_GET_GENERIC(ST_Int, INT, var)
#define P_GET_FLOAT(var)  P_GET_GENERIC(ST_Float, FLOAT, var)
#define P_GET_BYTE(var)   P_GET_GENERIC(ST_Byte, BYTE, var)
#define P_GET_UBOOL(var)  P_GET_GENERIC(ST_Bool, UBOOL, var)
#define P_GET_STR(var)    P_GET_GENERIC(ST_String, FString, var)
#define P_GET_NAME(var)   P_GET_GENERIC(ST_Name, FName, var)
#define P_GET_OBJECT(cls, var) \
    UObject* var##Obj = nullptr; Stack.Step(ST_Object, &var##Obj, &typeid(UObject*), &FFrameCopy<UObject*>); \
    cls* var = Cast<cls>(var##Obj);
#define P_GET_STRUCT(typ, var) P_GET_GENERIC(ST_Struct, typ, var)
#define P_GET_TARRAY(typ, var) P_GET_GENERIC(ST_Array, TArray<typ>, var)

#define P_GET_GENERIC_OPTX(Kind, T, var, def) \
    T var = def; Stack.Step(Kind, &var, &typeid(T), &FFrameCopy<T>, 1);
#define P_GET_INT_OPTX(var, def)   P_GET_GENERIC_OPTX(ST_Int, INT, var, def)
#define P_GET_FLOAT_OPTX(var, def) P_GET_GENERIC_OPTX(ST_Float, FLOAT, var, def)
#define P_GET_BYTE_OPTX(var, def)  P_GET_GENERIC_OPTX(ST_Byte, BYTE, var, def)
#define P_GET_UBOOL_OPTX(var, def) P_GET_GENERIC_OPTX(ST_Bool, UBOOL, var, def)
#define P_GET_STR_OPTX(var, def)   P_GET_GENERIC_OPTX(ST_String, FString, var, def)
#define P_GET_NAME_OPTX(var, def)  P_GET_GENERIC_OPTX(ST_Name, FName, var, def)

// Out parameters: var is a pointer to the caller's storage (or to a local when the caller
// passed none).
#define P_GET_GENERIC_REF(Kind, T, var) \
    T var##_Local{}; GPropAddr = nullptr; Stack.Step(Kind, &var##_Local, &typeid(T), &FFrameCopy<T>); \
    T* var = GPropAddr ? (T*)GPropAddr : &var##_Local;
#define P_GET_INT_REF(var)    P_GET_GENERIC_REF(ST_Int, INT, var)
#define P_GET_FLOAT_REF(var)  P_GET_GENERIC_REF(ST_Float, FLOAT, var)
#define P_GET_BYTE_REF(var)   P_GET_GENERIC_REF(ST_Byte, BYTE, var)
#define P_GET_UBOOL_REF(var)  P_GET_GENERIC_REF(ST_Bool, UBOOL, var)
#define P_GET_STR_REF(var)    P_GET_GENERIC_REF(ST_String, FString, var)
#define P_GET_NAME_REF(var)   P_GET_GENERIC_REF(ST_Name, FName, var)
#define P_GET_STRUCT_REF(typ, var) P_GET_GENERIC_REF(ST_Struct, typ, var)
#define P_GET_TARRAY_REF(typ, var) P_GET_GENERIC_REF(ST_Array, TArray<typ>, var)

#define P_FINISH Stack.Finish();

// ---- Native registration and binding ----------------------------------------------------

// Whether an object is, in C++, of the class a native was written for. The class tree alone
// cannot tell: a class may be registered under a parent it does not derive from in C++.
typedef UBOOL (*FNativeSelfTest)(UObject* Self);
template <class T> UBOOL NativeSelfIs(UObject* Self) { return dynamic_cast<T*>(Self) != nullptr; }

// Records a native with the test of its C++ class; the engine binds natives to script
// functions by name (index -1), and runs one only on an object that passes its test.
CORE_API BYTE GRegisterNative(INT iNative, const Native& Func, FNativeSelfTest SelfTest);
CORE_API UBOOL GIsNativeRegistered(const Native& Func);
// The test a native was registered with; null for one never registered.
CORE_API FNativeSelfTest GNativeSelfTest(const Native& Func);

// One native of a class: the exported pointer variable "int<Class><exec...>" that binding
// reads, and its registration at load. Goes in one source file of the class's module.
#define IMPLEMENT_FUNCTION(cls, num, func)                                   \
    extern "C" DLL_EXPORT Native int##cls##func;                             \
    Native int##cls##func = static_cast<Native>(&cls::func);                 \
    [[maybe_unused]] static BYTE cls##func##Temp = GRegisterNative(num, int##cls##func, &NativeSelfIs<cls>);

// Libraries whose exports natives are bound from (the host adds the module's handle;
// tests add their own program). A null handle stands for the running program.
CORE_API void GAddNativeLibrary(void* DlHandle);
CORE_API void GRemoveNativeLibrary(void* DlHandle);
// Binds every native function declared by Class to the export "int<CppClass>exec<Name>"
// (a Native variable, see IMPLEMENT_FUNCTION), searched in the native libraries in the
// order added, or in the running program when none was added. CppClass is the class's C++
// name; a null CppClassName takes the one the class was registered with. Returns how many
// failed; each failure is logged as "Can't bind native <Class>.<Name>: no export <symbol>"
// and leaves that function as it was.
CORE_API INT BindNatives(UClass* Class, const TCHAR* CppClassName = nullptr);
// Binds the natives of every registered class of the package that are not bound yet
// (LoadPackage does this after running a script package's loader). Returns the failures.
CORE_API INT BindPackageNatives(UPackage* Package);

// ---- Script packages written in C++ -----------------------------------------------------
// A package of script classes (such as "Interface") registers a loader: LoadPackage runs
// it once, and it declares the package's classes and functions. Registering a name again
// replaces the loader (it runs again at the next LoadPackage). Unregistering frees what the
// package holds on the heap (its run-time classes, their functions and objects).
typedef void (*FScriptPackageLoader)(UPackage* Package);
CORE_API void RegisterScriptPackage(const TCHAR* PackageName, FScriptPackageLoader Loader);
CORE_API void UnregisterScriptPackage(const TCHAR* PackageName);
CORE_API UBOOL IsScriptPackageLoaded(const TCHAR* PackageName);

// Calls a function by name on an object, through ProcessEvent: what C++ script code does
// to call a native. Arguments are pushed in declaration order; trailing optional ones may
// be left out (the native reads its defaults). Invoke refuses, with a script warning and
// result 0, a missing function, more arguments than parameters, an argument whose kind or
// C++ type differs from the declaration, and a non-optional parameter left out. Result,
// when given, receives a copy of the return value (storage of the declared return type,
// holding a value): like the engine's assignment the call evaluates into it, so a function
// that leaves its result unwritten leaves Result as it was.
class CORE_API FScriptCall {
public:
    FScriptCall(UObject* InObject, const TCHAR* FunctionName);
    ~FScriptCall();
    FScriptCall& Int(INT V);
    FScriptCall& Float(FLOAT V);
    FScriptCall& Bool(UBOOL V);
    FScriptCall& Byte(BYTE V);
    FScriptCall& Str(const FString& V);
    FScriptCall& Name(FName V);
    FScriptCall& Object(UObject* V);
    // A struct or dynamic array by value (copied now).
    template <class T> FScriptCall& Struct(const T& V) {
        return PushOwned(new T(V), &typeid(T), [](void* P) { delete (T*)P; });
    }
    // Out parameter: after Invoke the variable holds what the function wrote. Its C++ type
    // must be the declared one.
    template <class T> FScriptCall& Out(T* V) { return PushOut(V, &typeid(T)); }
    // Runs the function; returns 0 (after logging) when it is missing or the arguments
    // do not fit its declaration.
    UBOOL Invoke(void* Result = nullptr);
    UFunction* GetFunction() const { return Function; }

private:
    FScriptCall(const FScriptCall&) = delete;
    FScriptCall& operator=(const FScriptCall&) = delete;
    FScriptCall& PushValue(EScriptType Kind, void* Owned, const std::type_info* Type, void (*Free)(void*));
    FScriptCall& PushOwned(void* Owned, const std::type_info* Type, void (*Free)(void*));
    FScriptCall& PushOut(void* V, const std::type_info* Type);
    UObject* Obj;
    UFunction* Function;
    struct FArgValue;
    TArray<FArgValue*> Values;
    UBOOL bBad = 0;
};
