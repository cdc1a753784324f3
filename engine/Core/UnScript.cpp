// The script virtual machine: functions and their parameter blocks, frames that natives
// read, ProcessEvent, native registration and binding, script packages and FScriptCall.
#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "UnObjPrivate.h"

// Set by FFrame::Step to the address of the argument it just read, and null when the read fails.
void* GPropAddr = nullptr;

namespace {

// Script calls that nest deeper than this are refused (a handler that raises its own
// event would otherwise exhaust the stack).
const INT MaxScriptDepth = 250;
// The number of ProcessEvent calls now running. ProcessEvent's FDepth raises it on entry and
// lowers it on any exit.
INT GScriptDepth = 0;

// FScriptCall hands ProcessEvent a block in which only the first parameters were given.
void* GGivenParms = nullptr;
// -1 means no partially given block is pending. ProcessEvent takes the pair only when it receives
// the same block pointer.
INT GGivenCount = -1;

// Fills only the fields a declaration left empty. A declared Size keeps its declared Alignment as
// well.
template <class T> void FillPlain(FScriptParam& P) {
    if (!P.StructType) P.StructType = &typeid(T);
    if (P.Size <= 0) {
        P.Size = (INT)sizeof(T);
        P.Alignment = (INT)alignof(T);
    }
    if (!P.CopyValue) P.CopyValue = [](void* D, const void* S) { *(T*)D = *(const T*)S; };
    if (!P.ConstructValue) P.ConstructValue = [](void* D) { new (D) T(); };
    if (!P.DestructValue) P.DestructValue = [](void* D) { ((T*)D)->~T(); };
}

// Completes a declaration of a plain kind; struct and array parameters must carry their
// C++ type and value operations (ScriptParam<T> gives them).
UBOOL CompleteParam(FScriptParam& P) {
    switch (P.Type) {
        case ST_Byte: FillPlain<BYTE>(P); break;
        case ST_Int: FillPlain<INT>(P); break;
        case ST_Bool: FillPlain<UBOOL>(P); break;
        case ST_Float: FillPlain<FLOAT>(P); break;
        case ST_Object: FillPlain<UObject*>(P); break;
        case ST_Name: FillPlain<FName>(P); break;
        case ST_String: FillPlain<FString>(P); break;
        case ST_Struct:
        case ST_Array:
            if (!P.StructType || P.Size <= 0 || !P.CopyValue || !P.ConstructValue || !P.DestructValue) return 0;
            break;
        default: return 0;
    }
    // Alignment must be a power of two no larger than 64. For example, 12 fails because 12 & 11 is
    // 8.
    if (P.Alignment <= 0 || (P.Alignment & (P.Alignment - 1)) || P.Alignment > 64) return 0;
    return 1;
}

// Rounds up to a multiple of a power-of-two Alignment: AlignUp(5, 4) is 8 and AlignUp(8, 4) stays
// 8.
INT AlignUp(INT Value, INT Alignment) { return (Value + Alignment - 1) & ~(Alignment - 1); }

// A parameter block with storage aligned for any parameter.
struct FParmBlock {
    std::unique_ptr<std::max_align_t[]> Storage;
    const UFunction* Function = nullptr;
    void* Get() const { return Storage.get(); }
    explicit FParmBlock(const UFunction* F) : Function(F) {
        // Rounds ParmsSize up to whole max_align_t cells, at least one, so even a function without
        // parameters gets a valid block. With 16-byte cells, a ParmsSize of 20 takes 2 cells.
        size_t Cells = (Max(F->ParmsSize, 1) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        Storage.reset(new std::max_align_t[Cells]);
        // InitParms zeroes the block and constructs each parameter, and the destructor destroys
        // them again, so the block's lifetime brackets the values.
        F->InitParms(Storage.get());
    }
    ~FParmBlock() { Function->DestroyParms(Storage.get()); }
};

// Compares layout only: parameter count, total size, and each kind, offset, out/return flag and
// C++ type. Names and the optional flag are not compared.
UBOOL SameSignature(const UFunction* A, const UFunction* B) {
    if (A->Params.Num() != B->Params.Num() || A->ParmsSize != B->ParmsSize) return 0;
    for (INT i = 0; i < A->Params.Num(); i++) {
        const FScriptParam& X = A->Params(i);
        const FScriptParam& Y = B->Params(i);
        const DWORD Shape = CPF_OutParm | CPF_ReturnParm;
        if (X.Type != Y.Type || X.Offset != Y.Offset || (X.Flags & Shape) != (Y.Flags & Shape)) return 0;
        if (!GScriptTypesMatch(X.Type, X.StructType, Y.StructType)) return 0;
    }
    return 1;
}

// Destroys and reconstructs the value, leaving the type's default (0, empty string) in the slot.
void ResetValue(const FScriptParam* P, void* Addr) {
    if (!P || !Addr) return;
    P->DestructValue(Addr);
    P->ConstructValue(Addr);
}

struct FRegisteredNative {
    Native Func;
    FNativeSelfTest SelfTest;
};

std::vector<FRegisteredNative>& RegisteredNatives() {
    // The list is allocated once and never deleted, so it stays valid for any use during static
    // destruction.
    static std::vector<FRegisteredNative>* List = new std::vector<FRegisteredNative>;
    return *List;
}

std::vector<void*>& NativeLibraries() {
    static std::vector<void*> List;
    return List;
}

void* ProgramHandle() {
    // dlopen with a null path gives the running program's own handle. It is opened once and
    // cached.
    static void* Handle = dlopen(nullptr, RTLD_LAZY);
    return Handle;
}

void* FindExport(const std::string& Symbol) {
    std::vector<void*>& Libs = NativeLibraries();
    // With no library registered only the program is searched. A null entry in the list also
    // stands for the program.
    if (Libs.empty()) return ProgramHandle() ? dlsym(ProgramHandle(), Symbol.c_str()) : nullptr;
    for (void* Lib : Libs) {
        void* Handle = Lib ? Lib : ProgramHandle();
        if (!Handle) continue;
        if (void* P = dlsym(Handle, Symbol.c_str())) return P;
    }
    return nullptr;
}

// "struct FTestPoint" for a struct or array, the plain kind otherwise.
FString DescribeType(EScriptType Kind, const std::type_info* Type) {
    FString R(GScriptTypeName(Kind));
    if ((Kind == ST_Struct || Kind == ST_Array) && Type) {
        int Status = 0;
        // The demangled name is allocated by the runtime and freed below. If demangling fails, the
        // raw type name is shown.
        char* Plain = abi::__cxa_demangle(Type->name(), nullptr, nullptr, &Status);
        R += TEXT(" ");
        R += appFromUTF8(Status == 0 && Plain ? Plain : Type->name());
        std::free(Plain);
    }
    return R;
}

// Only letters, digits and '_' are allowed, since both names are pasted into an exported symbol
// name.
UBOOL IsIdentifier(const FString& S) {
    if (S.IsEmpty()) return 0;
    for (INT i = 0; i < S.Len(); i++)
        if (!appIsAlnum(S[i]) && S[i] != '_') return 0;
    return 1;
}

}  // namespace

IMPLEMENT_CLASS_FULL(UFunction, UObject, 0, TEXT("Core"), &UFunction::InternalConstructor)

UBOOL GScriptTypesMatch(EScriptType Kind, const std::type_info* A, const std::type_info* B) {
    // Any two object pointers match here, whatever their C++ type.
    if (Kind == ST_Object) return 1;  // any object pointer; the reader checks the class
    // Without both type records, only plain kinds match. A struct or array needs both types to
    // compare.
    if (!A || !B) return Kind != ST_Struct && Kind != ST_Array;
    if (*A == *B) return 1;
    // A 32-bit script int may be declared signed or unsigned.
    if (Kind == ST_Int) {
        // INT and DWORD are treated alike, so a native reading DWORD accepts a parameter declared
        // INT.
        auto Is32 = [](const std::type_info* T) { return *T == typeid(INT) || *T == typeid(DWORD); };
        return Is32(A) && Is32(B);
    }
    return 0;
}

const TCHAR* GScriptTypeName(EScriptType Kind) {
    switch (Kind) {
        case ST_Byte: return TEXT("byte");
        case ST_Int: return TEXT("int");
        case ST_Bool: return TEXT("bool");
        case ST_Float: return TEXT("float");
        case ST_Object: return TEXT("object");
        case ST_Name: return TEXT("name");
        case ST_String: return TEXT("string");
        case ST_Struct: return TEXT("struct");
        case ST_Array: return TEXT("array");
        default: return TEXT("nothing");
    }
}

// Marks that only the first GivenCount parameters of Parms hold real values. ProcessEvent clears
// the mark when it picks it up, so a nested call cannot reuse it.
void GSetScriptCallGiven(void* Parms, INT GivenCount) {
    GGivenParms = Parms;
    GGivenCount = GivenCount;
}

// ---- UFunction --------------------------------------------------------------------------

UFunction::~UFunction() {
    // Unlinks the function from its owning class so the class never keeps a pointer to a destroyed
    // function.
    ConditionalDestroy();
    if (UObject* O = GetOuter(); O && O->IsA(UClass::StaticClass())) ((UClass*)O)->RemoveFunction(this);
}

UBOOL UFunction::Finalize() {
    // The return value goes last, whatever its place in the declaration.
    TArray<FScriptParam> Ordered;
    INT Returns = 0;
    for (const FScriptParam& P : Params)
        if (!(P.Flags & CPF_ReturnParm)) Ordered.AddItem(P);
    for (const FScriptParam& P : Params)
        if (P.Flags & CPF_ReturnParm) {
            // A second return value refuses the whole declaration.
            if (++Returns > 1) {
                GLog->Logf(NAME_Warning, TEXT("Function %s declares more than one return value"), *GetPathName());
                return 0;
            }
            Ordered.AddItem(P);
        }
    INT Offset = 0, MaxAlign = 1;
    ReturnValueOffset = -1;
    for (FScriptParam& P : Ordered) {
        if (!CompleteParam(P)) {
            GLog->Logf(NAME_Warning, TEXT("Function %s: parameter %s (%s) does not say its C++ type"), *GetPathName(),
                       *P.Name, GScriptTypeName(P.Type));
            return 0;
        }
        // CPF_Parm marks every laid-out entry, whatever flags it was declared with.
        P.Flags |= CPF_Parm;
        Offset = AlignUp(Offset, P.Alignment);
        P.Offset = Offset;
        if (P.Flags & CPF_ReturnParm) ReturnValueOffset = Offset;
        Offset += P.Size;
        MaxAlign = Max(MaxAlign, P.Alignment);
    }
    // Params is replaced only once every parameter has been completed, so a failed Finalize leaves
    // the declaration as it was given.
    Params = Ordered;
    // The total is rounded up to the largest alignment among the parameters.
    ParmsSize = AlignUp(Offset, MaxAlign);
    return 1;
}

void UFunction::InitParms(void* Parms) const {
    if (!Parms || ParmsSize <= 0) return;
    // The block is zeroed before construction, so padding and any bytes a constructor leaves alone
    // read as 0.
    std::memset(Parms, 0, ParmsSize);
    for (const FScriptParam& P : Params) P.ConstructValue((BYTE*)Parms + P.Offset);
}

void UFunction::DestroyParms(void* Parms) const {
    if (!Parms) return;
    for (const FScriptParam& P : Params) P.DestructValue((BYTE*)Parms + P.Offset);
}

const FScriptParam* UFunction::GetReturnParam() const {
    for (const FScriptParam& P : Params)
        if (P.Flags & CPF_ReturnParm) return &P;
    return nullptr;
}

INT UFunction::NumParms() const {
    INT N = 0;
    for (const FScriptParam& P : Params)
        if (!(P.Flags & CPF_ReturnParm)) N++;
    return N;
}

UFunction* DeclareScriptFunction(UClass* Class, const TCHAR* Name, DWORD FunctionFlags, const TArray<FScriptParam>& Params,
                                 FScriptBody Body) {
    if (!Class || !Name || !*Name) {
        GLog->Logf(NAME_Warning, TEXT("DeclareScriptFunction: a function needs a class and a name"));
        return nullptr;
    }
    FName N(Name);
    UFunction* F = Class->FindOwnFunction(N);
    UBOOL bNew = !F;
    if (bNew) {
        UObject* Mem = UObject::StaticAllocateObject(UFunction::StaticClass(), Class, N, RF_Public);
        F = new ((EInternal*)Mem) UFunction();
    }
    // Redeclaring an existing native keeps its bound C++ function. Dropping FUNC_Native drops the
    // binding.
    Native Bound = (FunctionFlags & FUNC_Native) ? F->Func : nullptr;
    F->FunctionFlags = FunctionFlags;
    F->Params = Params;
    F->Body = std::move(Body);
    F->Func = Bound;
    F->bWarnedUnbound = 0;
    if (!F->Finalize()) {
        // When a redeclaration fails, the existing function is removed and deleted too, so the
        // class loses the old declaration.
        if (!bNew) Class->RemoveFunction(F);
        F->ConditionalDestroy();
        delete F;
        return nullptr;
    }
    Class->AddFunction(F);
    return F;
}

// ---- FFrame -----------------------------------------------------------------------------

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* Parms) : Object(InObject), Node(InNode) {
    // Without a function there are no arguments, and every Step reports a missing parameter.
    if (!Node) return;
    for (const FScriptParam& P : Node->Params) {
        if (P.Flags & CPF_ReturnParm) continue;
        FFrameArg A;
        A.Type = P.Type;
        // With no block, every argument counts as not given.
        A.Addr = Parms ? (BYTE*)Parms + P.Offset : nullptr;
        A.StructType = P.StructType;
        A.bOut = (P.Flags & CPF_OutParm) != 0;
        A.bGiven = Parms != nullptr;
        Args.AddItem(A);
    }
}

UBOOL FFrame::Step(EScriptType Type, void* Out, const std::type_info* StructType, void (*Copy)(void*, const void*),
                   UBOOL bOptional) {
    GPropAddr = nullptr;
    INT Number = Cursor + 1;
    // Cursor indexes Params directly. Finalize puts the return value last, so the non-return
    // parameters keep the same index in Params and Args.
    const FScriptParam* Decl = (Node && Cursor < Node->Params.Num()) ? &Node->Params(Cursor) : nullptr;
    if (Decl && (Decl->Flags & CPF_ReturnParm)) Decl = nullptr;
    // A parameter declared optional is optional even when the native did not ask for it.
    if (Decl && (Decl->Flags & CPF_OptionalParm)) bOptional = 1;
    // One warning per frame: the first fault explains the rest.
    if (Cursor >= Args.Num()) {
        Cursor++;
        if (bOptional) return 0;
        // Only the first fault of a frame is logged, but every fault after it still returns 0.
        if (!bError) Logf(TEXT("parameter %d (%s) is missing"), Number, GScriptTypeName(Type));
        bError = 1;
        return 0;
    }
    FFrameArg& A = Args(Cursor++);
    if (!A.bGiven || !A.Addr) {
        if (bOptional) return 0;
        if (!bError) Logf(TEXT("parameter %d (%s) was not given"), Number, GScriptTypeName(Type));
        bError = 1;
        return 0;
    }
    // Both the script kind and the C++ type must agree; GScriptTypesMatch allows INT for DWORD and
    // any object pointer.
    if (A.Type != Type || !GScriptTypesMatch(Type, A.StructType, StructType)) {
        if (!bError)
            Logf(TEXT("parameter %d is %s, read as %s"), Number, *DescribeType(A.Type, A.StructType),
                 *DescribeType(Type, StructType));
        bError = 1;
        return 0;
    }
    // A null Copy or Out only checks the argument and sets GPropAddr.
    if (Out && Copy) Copy(Out, A.Addr);
    GPropAddr = A.Addr;
    return 1;
}

void FFrame::Finish() {
    // Warns about the first given but unread argument, and only when the frame has no error yet.
    // Cursor then moves to the end, so a later Step reports a missing parameter.
    for (INT i = Cursor; i < Args.Num() && !bError; i++)
        if (Args(i).bGiven) {
            Logf(TEXT("parameter %d was given but not read"), i + 1);
            break;
        }
    if (Cursor < Args.Num()) Cursor = Args.Num();
    bFinished = 1;
}

void FFrame::Logf(const TCHAR* Fmt, ...) {
    va_list Ap;
    va_start(Ap, Fmt);
    FString Msg = FString::Printfv(Fmt, Ap);
    va_end(Ap);
    GLog->Logf(NAME_ScriptWarning, TEXT("%s (Function %s) %s"), Object ? *Object->GetFullName() : TEXT("None"),
               Node ? *Node->GetPathName() : TEXT("None"), *Msg);
}

// Builds a frame argument by hand. A null Addr marks it not given, so a required read of it fails.
FFrame& FFrame::PushArg(EScriptType Type, void* Addr, const std::type_info* StructType, UBOOL bOut) {
    FFrameArg A;
    A.Type = Type;
    A.Addr = Addr;
    A.StructType = StructType;
    A.bOut = bOut;
    A.bGiven = Addr != nullptr;
    Args.AddItem(A);
    return *this;
}

FFrame& FFrame::PushMissing(EScriptType Type, const std::type_info* StructType) {
    FFrameArg A;
    A.Type = Type;
    A.StructType = StructType;
    A.bGiven = 0;
    Args.AddItem(A);
    return *this;
}

// ---- ProcessEvent -----------------------------------------------------------------------

void UObject::ProcessEvent(UFunction* Function, void* Parms, void* Result) {
    INT Given = -1;
    // Only the block that FScriptCall registered is treated as partly given. Every other caller's
    // block counts as fully given.
    if (Parms && Parms == GGivenParms) {
        Given = GGivenCount;
        GGivenParms = nullptr;
        GGivenCount = -1;
    }
    if (!Function) {
        GLog->Logf(NAME_ScriptWarning, TEXT("%s: ProcessEvent without a function"), *GetFullName());
        return;
    }
    const FScriptParam* Ret = Function->GetReturnParam();
    UClass* Owner = Function->GetOwnerClass();
    // The check runs only when the outer of the function is a class. On a mismatch the caller's
    // Result is reset to its default.
    if (Owner && Owner->IsA(UClass::StaticClass()) && !IsA(Owner)) {
        GLog->Logf(NAME_ScriptWarning, TEXT("%s is not a %s: can't run %s"), *GetFullName(), Owner->GetName(),
                   *Function->GetPathName());
        ResetValue(Ret, Result);
        return;
    }
    // The object's own class may redefine the function.
    UFunction* F = Function;
    // A function found through another class may be redefined by this object's class. The
    // redefinition runs only with an identical layout.
    if (Owner != GetClass()) {
        UFunction* Over = FindFunction(Function->GetFName());
        if (Over && Over != Function) {
            if (SameSignature(Over, Function))
                F = Over;
            else
                GLog->Logf(NAME_ScriptWarning, TEXT("%s redefines %s with other parameters; the original runs"),
                           *Over->GetPathName(), *Function->GetPathName());
        }
    }
    // The depth check is done before any block is made, so a refused call costs nothing and resets
    // Result.
    if (GScriptDepth >= MaxScriptDepth) {
        GLog->Logf(NAME_ScriptWarning, TEXT("%s (Function %s) script calls nested too deeply; call refused"),
                   *GetFullName(), *F->GetPathName());
        ResetValue(Ret, Result);
        return;
    }

    std::unique_ptr<FParmBlock> Temp;
    // Called with no block, the function gets a fresh default block, and Given 0 marks every
    // argument as not given.
    if (!Parms && F->ParmsSize > 0) {
        Temp.reset(new FParmBlock(F));
        Parms = Temp->Get();
        Given = 0;
    }
    FFrame Stack(this, F, Parms);
    // Arguments past the given count are marked not given, so an optional read returns 0 and a
    // required read warns.
    if (Given >= 0)
        for (INT i = Given; i < Stack.Args.Num(); i++) Stack.Args(i).bGiven = 0;
    void* RetSlot = (Parms && F->ReturnValueOffset >= 0) ? (BYTE*)Parms + F->ReturnValueOffset : nullptr;

    // Raising the depth in a scoped object lowers it again even when a native or body throws.
    struct FDepth {
        FDepth() { GScriptDepth++; }
        ~FDepth() { GScriptDepth--; }
    } Depth;
    if (F->FunctionFlags & FUNC_Native) {
        if (const Native Func = F->Func) {
            // The object passed the class tree's test above; the native is a member of its C++
            // class, and runs only on an object of that class in C++ as well.
            if (F->SelfTestOf != Func) {
                // The self-test is looked up again only when the bound native changes, and is
                // cached on the function.
                F->SelfTest = GNativeSelfTest(Func);
                F->SelfTestOf = Func;
            }
            // A native that was never registered has no self-test and is refused here, the same as
            // one that fails its test.
            if (F->SelfTest && F->SelfTest(this)) {
                (this->*Func)(Stack, RetSlot);
            } else {
                UClass* NativeOwner = F->GetOwnerClass();
                GLog->Logf(NAME_ScriptWarning, TEXT("%s is not a %s in C++: can't run %s"), *GetFullName(),
                           NativeOwner && !NativeOwner->CppName.IsEmpty() ? *NativeOwner->CppName : TEXT("member of the native's class"),
                           *F->GetPathName());
                ResetValue(F->GetReturnParam(), RetSlot);
            }
        } else {
            // An unbound native warns once per function. DeclareScriptFunction and BindNatives
            // clear the flag, so it warns again after a rebind or redeclare.
            if (!F->bWarnedUnbound) {
                F->bWarnedUnbound = 1;
                GLog->Logf(NAME_ScriptWarning, TEXT("%s: native function %s is not bound"), *GetFullName(),
                           *F->GetPathName());
            }
            ResetValue(F->GetReturnParam(), RetSlot);
        }
    } else if (F->Body) {
        // A script body receives the same frame and the return slot, and whatever it writes there
        // is copied to Result afterwards.
        F->Body(this, Stack, RetSlot);
    }
    // A declared event without a body does nothing.
    if (Result && RetSlot) F->GetReturnParam()->CopyValue(Result, RetSlot);
}

// ---- Natives ----------------------------------------------------------------------------

BYTE GRegisterNative(INT iNative, const Native& Func, FNativeSelfTest SelfTest) {
    (void)iNative;
    // The index is ignored and a null function is not recorded. A function registered twice keeps
    // the self-test from its first registration.
    if (Func) RegisteredNatives().push_back({Func, SelfTest});
    return 1;
}

UBOOL GIsNativeRegistered(const Native& Func) { return GNativeSelfTest(Func) != nullptr; }

FNativeSelfTest GNativeSelfTest(const Native& Func) {
    for (const FRegisteredNative& N : RegisteredNatives())
        if (N.Func == Func) return N.SelfTest;
    return nullptr;
}

// Each handle is listed at most once, in the order added, and FindExport searches them in that
// order.
void GAddNativeLibrary(void* DlHandle) {
    std::vector<void*>& Libs = NativeLibraries();
    for (void* L : Libs)
        if (L == DlHandle) return;
    Libs.push_back(DlHandle);
}

void GRemoveNativeLibrary(void* DlHandle) {
    std::vector<void*>& Libs = NativeLibraries();
    for (size_t i = 0; i < Libs.size(); i++)
        if (Libs[i] == DlHandle) {
            Libs.erase(Libs.begin() + i);
            return;
        }
}

// Builds the export name "int" + C++ class + "exec" + function: class UParamStack with function
// GetInt looks for intUParamStackexecGetInt. Returns the number of natives left unbound.
INT BindNatives(UClass* Class, const TCHAR* CppClassName) {
    if (!Class) return 0;
    FString Cpp = (CppClassName && *CppClassName) ? FString(CppClassName) : Class->CppName;
    INT Failures = 0;
    TArray<UFunction*> Functions = Class->GetFunctions();
    for (UFunction* F : Functions) {
        if (!(F->FunctionFlags & FUNC_Native)) continue;
        FString FuncName(F->GetName());
        // The class name comes from the argument, or else from the class's CppName; an empty name
        // fails the identifier test.
        if (!IsIdentifier(Cpp) || !IsIdentifier(FuncName)) {
            GLog->Logf(NAME_Warning, TEXT("Can't bind native %s.%s: no C++ class name"), Class->GetName(), *FuncName);
            Failures++;
            continue;
        }
        std::string Symbol = "int" + appToUTF8(Cpp) + "exec" + appToUTF8(FuncName);
        void* Export = FindExport(Symbol);
        if (!Export) {
            GLog->Logf(NAME_Warning, TEXT("Can't bind native %s.%s: no export %s"), Class->GetName(), *FuncName,
                       *appFromUTF8(Symbol));
            Failures++;
            continue;
        }
        // The export is the address of a Native variable, so it is read through a pointer to copy
        // the member-function pointer out.
        F->Func = *(const Native*)Export;
        F->bWarnedUnbound = 0;
    }
    return Failures;
}

INT BindPackageNatives(UPackage* Package) {
    if (!Package) return 0;
    INT Failures = 0;
    // Only classes inside the package that have a C++ name and at least one unbound native are
    // bound again.
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* O = UObject::GetIndexedObject(i);
        if (!O || O->GetOuter() != Package || !O->IsA(UClass::StaticClass())) continue;
        UClass* C = (UClass*)O;
        if (C->CppName.IsEmpty()) continue;
        UBOOL bUnbound = 0;
        for (UFunction* F : C->GetFunctions())
            if ((F->FunctionFlags & FUNC_Native) && !F->Func) bUnbound = 1;
        if (bUnbound) Failures += BindNatives(C, nullptr);
    }
    return Failures;
}

// ---- Script packages --------------------------------------------------------------------

void RegisterScriptPackage(const TCHAR* PackageName, FScriptPackageLoader Loader) {
    if (!PackageName || !*PackageName) return;
    FObjectSystem& S = FObjectSystem::Get();
    // Registering a known name replaces its loader and marks the package as not loaded.
    if (FScriptPackageEntry* E = S.FindScriptPackage(PackageName)) {
        E->Loader = Loader;
        E->bLoaded = 0;
        return;
    }
    FScriptPackageEntry E;
    E.Name = PackageName;
    E.Loader = Loader;
    S.ScriptPackages.push_back(E);
}

void UnregisterScriptPackage(const TCHAR* PackageName) {
    if (!PackageName || !*PackageName) return;
    FObjectSystem& S = FObjectSystem::Get();
    for (size_t i = 0; i < S.ScriptPackages.size(); i++)
        if (S.ScriptPackages[i].Name == PackageName) {
            S.ScriptPackages.erase(S.ScriptPackages.begin() + i);
            break;
        }
    // What the package holds on the heap goes with it; its registered (static) classes stay.
    UPackage* Pkg = (UPackage*)FObjectSystem::FindIn(UPackage::StaticClass(), nullptr, FName(PackageName, FNAME_Find), 1);
    if (!Pkg) return;
    std::vector<std::pair<INT, UObject*>> Heap;
    for (INT i = 0; i < (INT)S.Objects.size(); i++)
        if (UObject* O = S.Objects[i]; O && O->GetOuter() == Pkg && FObjectSystem::IsHeap(O)) Heap.emplace_back(i, O);
    for (auto& [I, O] : Heap)
        if (S.Objects[I] == O) FObjectSystem::DestroyAndFree(O);
}

UBOOL IsScriptPackageLoaded(const TCHAR* PackageName) {
    FScriptPackageEntry* E = FObjectSystem::Get().FindScriptPackage(PackageName);
    return E && E->bLoaded;
}

// ---- FScriptCall ------------------------------------------------------------------------

struct FScriptCall::FArgValue {
    // An entry with Free owns Data and frees it. An out entry points at the caller's variable and
    // frees nothing.
    EScriptType Kind = ST_None;  // ST_Struct for a struct or array; ST_None for an out variable
    const std::type_info* Type = nullptr;
    void* Data = nullptr;
    void (*Free)(void*) = nullptr;
    UBOOL bOut = 0;
    ~FArgValue() {
        if (Free) Free(Data);
    }
};

// A missing object or function marks the call bad, and Invoke then returns 0 without calling
// anything.
FScriptCall::FScriptCall(UObject* InObject, const TCHAR* FunctionName) : Obj(InObject), Function(nullptr) {
    if (!Obj) {
        GLog->Logf(NAME_ScriptWarning, TEXT("Script call of %s on no object"), FunctionName ? FunctionName : TEXT(""));
        bBad = 1;
        return;
    }
    if (FunctionName && *FunctionName) Function = Obj->FindFunction(FName(FunctionName, FNAME_Find));
    if (!Function) {
        GLog->Logf(NAME_ScriptWarning, TEXT("%s has no function %s"), *Obj->GetFullName(),
                   FunctionName ? FunctionName : TEXT(""));
        bBad = 1;
    }
}

FScriptCall::~FScriptCall() {
    for (FArgValue* V : Values) delete V;
}

FScriptCall& FScriptCall::PushValue(EScriptType Kind, void* Owned, const std::type_info* Type, void (*Free)(void*)) {
    FArgValue* V = new FArgValue;
    V->Kind = Kind;
    V->Type = Type;
    V->Data = Owned;
    V->Free = Free;
    Values.AddItem(V);
    return *this;
}

FScriptCall& FScriptCall::Int(INT V) { return PushValue(ST_Int, new INT(V), &typeid(INT), [](void* P) { delete (INT*)P; }); }
FScriptCall& FScriptCall::Float(FLOAT V) {
    return PushValue(ST_Float, new FLOAT(V), &typeid(FLOAT), [](void* P) { delete (FLOAT*)P; });
}
FScriptCall& FScriptCall::Bool(UBOOL V) {
    return PushValue(ST_Bool, new UBOOL(V ? 1 : 0), &typeid(UBOOL), [](void* P) { delete (UBOOL*)P; });
}
FScriptCall& FScriptCall::Byte(BYTE V) { return PushValue(ST_Byte, new BYTE(V), &typeid(BYTE), [](void* P) { delete (BYTE*)P; }); }
FScriptCall& FScriptCall::Str(const FString& V) {
    return PushValue(ST_String, new FString(V), &typeid(FString), [](void* P) { delete (FString*)P; });
}
FScriptCall& FScriptCall::Name(FName V) { return PushValue(ST_Name, new FName(V), &typeid(FName), [](void* P) { delete (FName*)P; }); }
FScriptCall& FScriptCall::Object(UObject* V) {
    return PushValue(ST_Object, new UObject*(V), &typeid(UObject*), [](void* P) { delete (UObject**)P; });
}
FScriptCall& FScriptCall::PushOwned(void* Owned, const std::type_info* Type, void (*Free)(void*)) {
    return PushValue(ST_Struct, Owned, Type, Free);
}
// An out argument stores the caller's variable itself. A null variable marks the call bad.
FScriptCall& FScriptCall::PushOut(void* V, const std::type_info* Type) {
    PushValue(ST_None, V, Type, nullptr);
    Values.Last()->bOut = 1;
    if (!V) bBad = 1;
    return *this;
}

UBOOL FScriptCall::Invoke(void* Result) {
    // The message is written here only when the object and function exist, which means a null out
    // variable made the call bad.
    if (bBad || !Obj || !Function) {
        if (Obj && Function) GLog->Logf(NAME_ScriptWarning, TEXT("Call of %s: an out argument has no variable"), *Function->GetPathName());
        return 0;
    }
    UFunction* F = Function;
    auto Refuse = [&](const FString& Why) {
        GLog->Logf(NAME_ScriptWarning, TEXT("%s (Function %s) call refused: %s"), *Obj->GetFullName(), *F->GetPathName(), *Why);
        return (UBOOL)0;
    };
    INT NumParms = F->NumParms();
    // Too many arguments are refused. Fewer are allowed only when every parameter left over is
    // optional.
    if (Values.Num() > NumParms)
        return Refuse(FString::Printf(TEXT("%d arguments for %d parameters"), Values.Num(), NumParms));
    for (INT i = 0; i < Values.Num(); i++) {
        const FScriptParam& P = F->Params(i);
        const FArgValue* V = Values(i);
        UBOOL bFits;
        // An out argument must match an out parameter of exactly its C++ type. An owned struct
        // must match a struct or array parameter of exactly its type. Any other value must match
        // in kind, with GScriptTypesMatch allowing INT for DWORD.
        if (V->bOut)
            bFits = (P.Flags & CPF_OutParm) && P.StructType && *P.StructType == *V->Type;
        else if (V->Kind == ST_Struct)
            bFits = (P.Type == ST_Struct || P.Type == ST_Array) && P.StructType && *P.StructType == *V->Type;
        else
            bFits = V->Kind == P.Type && GScriptTypesMatch(P.Type, P.StructType, V->Type);
        if (!bFits)
            return Refuse(FString::Printf(TEXT("argument %d does not fit parameter %s (%s)"), i + 1, *P.Name,
                                          GScriptTypeName(P.Type)));
    }
    for (INT i = Values.Num(); i < NumParms; i++)
        if (!(F->Params(i).Flags & CPF_OptionalParm))
            return Refuse(FString::Printf(TEXT("parameter %s is not optional and was not given"), *F->Params(i).Name));

    FParmBlock Block(F);
    BYTE* Parms = (BYTE*)Block.Get();
    for (INT i = 0; i < Values.Num(); i++) {
        const FScriptParam& P = F->Params(i);
        // Object pointers are copied as raw pointer bytes. Every other value uses the parameter's
        // copy operation, which also gives an out argument its caller's starting value.
        if (P.Type == ST_Object)
            std::memcpy(Parms + P.Offset, Values(i)->Data, sizeof(UObject*));
        else
            P.CopyValue(Parms + P.Offset, Values(i)->Data);
    }
    // The call evaluates into the caller's variable, as the engine's assignment does: a
    // native that leaves its result unwritten (a control that is not found) leaves the
    // variable as it was.
    if (Result && F->ReturnValueOffset >= 0) F->GetReturnParam()->CopyValue(Parms + F->ReturnValueOffset, Result);
    // The return slot already holds the caller's current *Result. This registration tells
    // ProcessEvent that only the first Values.Num parameters were given.
    GSetScriptCallGiven(Parms, Values.Num());
    // If the call throws, the given-mark is cleared before rethrowing, so a later ProcessEvent
    // cannot match a block that no longer exists.
    try {
        Obj->ProcessEvent(F, Parms, Result);
    } catch (...) {
        GSetScriptCallGiven(nullptr, -1);
        throw;
    }
    GSetScriptCallGiven(nullptr, -1);
    // Out values are copied back into the caller's variables only after a call that returned
    // normally.
    for (INT i = 0; i < Values.Num(); i++)
        if (Values(i)->bOut) F->Params(i).CopyValue(Values(i)->Data, Parms + F->Params(i).Offset);
    return 1;
}
