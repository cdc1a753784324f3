// The object system: UObject, UClass, UPackage, object flags, the object list, the root
// set, finding, loading and constructing objects, and the class registration macros the
// module uses for each of its engine classes.
//
// Allocation follows the engine: StaticAllocateObject hands out zero-filled memory of the
// class's instance size, the class's construction hook (or the caller's placement new)
// builds the object in it. The object header (class, outer, name, flags) is recorded at
// allocation and taken over by UObject's constructor, so constructors of derived classes
// never see or overwrite it.
//
// Lifetimes: every object is in the object list by index (freed slots are reused). Objects
// not made by StaticAllocateObject (the class objects) carry RF_StaticObject and are never
// freed. Freeing an object frees what is inside it. When a registered class object is
// destroyed (its module unloads, or the program ends), every object of its package's
// classes and every run-time class built on them is destroyed and freed first, oldest
// first, so nothing is left pointing into the module; Core's own classes leave theirs.
#pragma once

#include "UnOutputDevice.h"

class UObject;
class UClass;
class UPackage;
class UFunction;
struct FFrame;

// ---- Object flags -----------------------------------------------------------------------
enum EObjectFlags : DWORD {
    RF_Transactional = 0x00000001,
    RF_Public = 0x00000004,
    RF_RootSet = 0x00000080,     // kept from garbage collection
    RF_Transient = 0x00004000,
    RF_Destroyed = 0x00008000,   // Destroy has run
    RF_Standalone = 0x00080000,
    RF_PendingKill = 0x00100000, // freed by the next CollectGarbage
    RF_Native = 0x04000000,      // held by the module (windows, textures it loaded)
    RF_StaticObject = 0x40000000,// not heap-allocated (class objects): never freed
};

// Class flags passed through registration (their meaning is the engine's).
enum EClassFlags : DWORD {
    CLASS_Abstract = 0x00000001,
    CLASS_Config = 0x00000004,
    CLASS_Interactions = 0x00400000,
};

enum ELoadFlags : DWORD {
    LOAD_None = 0,
    LOAD_NoFail = 0x0001,
    LOAD_NoWarn = 0x0002,
};

enum ENativeConstructor { EC_NativeConstructor = 0 };
enum EInternal { EC_Internal = 0 };

struct FGuid {
    DWORD A = 0, B = 0, C = 0, D = 0;
};

#define ANY_PACKAGE ((UObject*)-1)

typedef void (*FClassConstructor)(void* Memory);
typedef void (UObject::*FStaticConstructor)();
// A native function: a method of an engine class taking the script frame and a result.
#define RESULT_DECL void* const Result
typedef void (UObject::*Native)(FFrame& Stack, RESULT_DECL);

// ---- UObject ----------------------------------------------------------------------------

class CORE_API UObject {
public:
    typedef UObject ThisClass;
    static UClass* StaticClass();
    static void InternalConstructor(void* X);
    static const TCHAR* StaticConfigName() { return TEXT("System"); }

    UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) { return *this; }  // the header is never copied
    virtual ~UObject();

    // The engine's allocation forms: the object form allocates through
    // StaticAllocateObject, the internal form returns the memory unchanged.
    static void* operator new(size_t Size, UObject* InOuter = (UObject*)GetTransientPackage(),
                              FName InName = NAME_None, DWORD InFlags = 0);
    static void* operator new(size_t Size, EInternal* Mem) { (void)Size; return Mem; }
    static void operator delete(void* Object, size_t Size);
    static void operator delete(void* Object, UObject*, FName, DWORD) { FreeObjectMemory(Object); }
    static void operator delete(void*, EInternal*) {}

    // Virtual operations. Destroy is the engine's slot 10.
    virtual void Destroy();
    // Runs Function (or the object's own class's redefinition of it) over Parms, a block
    // laid out for it; the return value lands in the block's return slot and, when Result
    // is given, is copied there. A native that is not bound logs once and gives a zero
    // result; a declaration without a body does nothing; a function of a class the object
    // is not, or a call nested too deeply, is refused with a script warning.
    virtual void ProcessEvent(UFunction* Function, void* Parms, void* Result = nullptr);
    virtual void StaticConstructor() {}
    // Where a class wants a name other than the default in logs.
    virtual FString GetDisplayName() const;

    // Header access.
    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetFName() const { return Name; }
    const TCHAR* GetName() const;
    FString GetPathName() const;  // "Outer.Outer.Name"
    FString GetFullName() const;  // "Class Outer.Name"
    INT GetIndex() const { return Index; }
    DWORD GetFlags() const { return ObjectFlags; }
    void SetFlags(DWORD F) { ObjectFlags |= F; }
    void ClearFlags(DWORD F) { ObjectFlags &= ~F; }
    UBOOL HasAnyFlags(DWORD F) const { return (ObjectFlags & F) != 0; }
    UBOOL IsA(UClass* SomeBaseClass) const;
    UBOOL IsIn(UObject* SomeOuter) const;

    void ConditionalDestroy();
    void AddToRoot();
    void RemoveFromRoot();
    void MarkPendingKill() { SetFlags(RF_PendingKill); }

    // Script functions by name, along the registered class chain.
    UFunction* FindFunction(FName InName, UBOOL Global = 0) const;
    UFunction* FindFunctionChecked(FName InName, UBOOL Global = 0) const;

    // ---- Statics ----
    static UPackage* GetTransientPackage();
    // Zero-filled memory of the class's instance size (at least MinSize: operator new passes
    // the C++ size, so a subclass that did not declare itself never overruns its block).
    // Null, with a log line, for a null or abstract class. The header is recorded and taken
    // over by UObject's constructor when it runs on this memory.
    static UObject* StaticAllocateObject(UClass* Class, UObject* InOuter = (UObject*)GetTransientPackage(),
                                         FName Name = NAME_None, DWORD SetFlags = 0,
                                         UObject* Template = nullptr, FOutputDevice* Error = GError,
                                         UObject* Ptr = nullptr, size_t MinSize = 0);
    // Allocates and builds the object with the class's construction hook (the nearest one
    // along the registered parents when the class has none). Null when that fails.
    static UObject* StaticConstructObject(UClass* Class, UObject* InOuter = (UObject*)GetTransientPackage(),
                                          FName Name = NAME_None, DWORD SetFlags = 0,
                                          UObject* Template = nullptr, FOutputDevice* Error = GError);
    // Name may be "Name" or a dotted path "Package.Group.Name"; case is ignored.
    static UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, UBOOL ExactClass = 0);
    static UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, UBOOL ExactClass = 0);
    // Finds, else asks the loaders registered for the class (textures from PNG, script
    // packages); null when nothing supplies it.
    static UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name,
                                     const TCHAR* Filename = nullptr, DWORD LoadFlags = 0, void* Sandbox = nullptr);
    // Class path such as "Core.ParamStack" or "Interface.LoginWnd"; loads the package when
    // needed; null when missing or not derived from BaseClass.
    static UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name,
                                   const TCHAR* Filename = nullptr, DWORD LoadFlags = 0, void* Sandbox = nullptr);
    // "Interface" or "Interface.u" (a path is reduced to its base name).
    static UPackage* LoadPackage(UObject* InOuter, const TCHAR* Filename, DWORD LoadFlags = 0);
    static UPackage* CreatePackage(UObject* InOuter, const TCHAR* Name);
    // Frees every heap object that is destroyed or pending kill and not rooted, not held in
    // GGlobalTempObjects, nor carrying any of KeepFlags; destroys it first when needed.
    // Freeing an object frees the objects inside it as well (a rooted one moves to the
    // transient package instead). Returns how many were freed.
    static INT CollectGarbage(DWORD KeepFlags = 0);
    static INT GetObjectCount();
    static UObject* GetIndexedObject(INT I);  // null for a free slot
    static void FreeObjectMemory(void* Object);
    // operator new of the engine classes: StaticAllocateObject with the C++ size as the
    // least size; a refusal is a fatal error (a new-expression cannot yield null).
    static void* AllocateForNew(UClass* Class, size_t Size, UObject* InOuter, FName InName, DWORD InFlags);

    // Loader hook: given a class and a full name, make the object or return null.
    typedef UObject* (*FObjectLoader)(UClass* Class, const TCHAR* FullName, DWORD LoadFlags);
    static void RegisterLoader(UClass* Class, FObjectLoader Loader);  // null Loader removes it

protected:
    friend class UClass;
    friend struct FObjectSystem;
    INT Index;
    DWORD ObjectFlags;
    UObject* Outer;
    FName Name;
    UClass* Class;
};

// ---- Registration macros ----------------------------------------------------------------
// DECLARE_CLASS goes in the class body; IMPLEMENT_CLASS in one source file. The engine
// class name is the C++ name less its first character, registered in the package GPackage
// of the module (or PackageName given). IMPLEMENT_CLASS_PARENT registers a parent other
// than the C++ base: IsA follows the registered parent.

#define DECLARE_BASE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage) \
public:                                                                   \
    typedef TSuperClass Super;                                            \
    typedef TClass ThisClass;                                             \
    static UClass PrivateStaticClass;                                     \
    static UClass* StaticClass() { return &PrivateStaticClass; }          \
    static void InternalConstructor(void* X) { if (X) new ((EInternal*)X) TClass(); } \
    static void* operator new(size_t Size, UObject* InOuter = (UObject*)UObject::GetTransientPackage(), \
                              FName InName = NAME_None, DWORD InFlags = 0) {          \
        return UObject::AllocateForNew(StaticClass(), Size, InOuter, InName, InFlags); \
    }                                                                     \
    static void* operator new(size_t Size, EInternal* Mem) { (void)Size; return Mem; } \
    static void operator delete(void* Object, size_t Size) { UObject::operator delete(Object, Size); } \
    static void operator delete(void* Object, UObject*, FName, DWORD) { UObject::FreeObjectMemory(Object); } \
    static void operator delete(void*, EInternal*) {}

#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage) \
    DECLARE_BASE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage)

#define IMPLEMENT_CLASS_FULL(TClass, TParentClass, TFlags, TPackageName, TConstructor) \
    UClass TClass::PrivateStaticClass(EC_NativeConstructor, sizeof(TClass), TFlags,  \
        TParentClass::StaticClass(), UObject::StaticClass(), FGuid(), &TEXT(#TClass)[1], \
        TPackageName, UObject::StaticConfigName(), RF_Public | RF_Standalone | RF_Transient | RF_Native, \
        TConstructor, &UObject::StaticConstructor, TEXT(#TClass));                   \
    extern "C" DLL_EXPORT UClass* autoclass##TClass;                                  \
    DLL_EXPORT UClass* autoclass##TClass = TClass::StaticClass();

// The same for a class whose engine name is its C++ name as it stands (classes written
// without a prefix letter to drop).
#define IMPLEMENT_CLASS_AS_NAMED(TClass, TParentClass, TFlags, TPackageName, TConstructor) \
    UClass TClass::PrivateStaticClass(EC_NativeConstructor, sizeof(TClass), TFlags,  \
        TParentClass::StaticClass(), UObject::StaticClass(), FGuid(), TEXT(#TClass), \
        TPackageName, UObject::StaticConfigName(), RF_Public | RF_Standalone | RF_Transient | RF_Native, \
        TConstructor, &UObject::StaticConstructor, TEXT(#TClass));                   \
    extern "C" DLL_EXPORT UClass* autoclass##TClass;                                  \
    DLL_EXPORT UClass* autoclass##TClass = TClass::StaticClass();

// GPackage is the module's own package name (a TCHAR array the module exports). Give it
// protected visibility (IMPLEMENT_PACKAGE does): with default visibility another loaded
// library's GPackage could be bound in its place and the classes land in the wrong package.
#define DECLARE_PACKAGE() extern "C" __attribute__((visibility("protected"))) const TCHAR GPackage[];
#define IMPLEMENT_PACKAGE(Pkg) \
    DECLARE_PACKAGE()                  \
    extern "C" {                       \
    const TCHAR GPackage[] = TEXT(#Pkg); \
    }
#define IMPLEMENT_CLASS(TClass) \
    IMPLEMENT_CLASS_FULL(TClass, TClass::Super, 0, GPackage, &TClass::InternalConstructor)
#define IMPLEMENT_CLASS_FLAGS(TClass, TFlags) \
    IMPLEMENT_CLASS_FULL(TClass, TClass::Super, TFlags, GPackage, &TClass::InternalConstructor)
#define IMPLEMENT_CLASS_PARENT(TClass, TParentClass) \
    IMPLEMENT_CLASS_FULL(TClass, TParentClass, 0, GPackage, &TClass::InternalConstructor)

// Objects that engine code keeps alive beyond collection (the font materials).
CORE_API extern TArray<UObject*> GGlobalTempObjects;

// ---- UPackage ---------------------------------------------------------------------------

class CORE_API UPackage : public UObject {
    DECLARE_CLASS(UPackage, UObject, 0, Core)
public:
    UPackage() = default;
};

// ---- UClass -----------------------------------------------------------------------------

class CORE_API UClass : public UObject {
public:
    static UClass* StaticClass();

    // The engine's native class constructor: registration record of one C++ class.
    UClass(ENativeConstructor, DWORD InSize, DWORD InClassFlags, UClass* InSuperClass, UClass* InWithinClass,
           FGuid InGuid, const TCHAR* InNameString, const TCHAR* InPackageName, const TCHAR* InClassConfigName,
           DWORD InFlags, FClassConstructor InClassConstructor, FStaticConstructor InClassStaticConstructor,
           const TCHAR* InCppName = nullptr);
    // A class made at run time (script classes of the C++ script packages), allocated with
    // new: InSize is at least the parent's; a null hook takes the nearest parent's.
    UClass(const TCHAR* InName, const TCHAR* InPackageName, UClass* InSuperClass, DWORD InSize,
           FClassConstructor InClassConstructor, DWORD InClassFlags = 0);
    // Unlinks the class after destroying and freeing what depends on it: for a registered
    // class, every object of its package's classes and the run-time classes built on them
    // (see Lifetimes above); for a run-time class, its objects and its run-time subclasses;
    // in both cases the objects inside it (functions, enumerations).
    ~UClass() override;

    UClass* GetSuperClass() const { return SuperClass; }
    UBOOL IsChildOf(const UClass* SomeBase) const;
    DWORD GetPropertiesSize() const { return PropertiesSize; }
    DWORD ClassFlags;
    DWORD PropertiesSize;
    UClass* SuperClass;
    UClass* ClassWithin;
    FClassConstructor ClassConstructor;
    FStaticConstructor ClassStaticConstructor;
    FString ClassConfigName;
    FString PackageName;
    DWORD ClassObjectFlags;
    FString CppName;  // "UUIScript" for "UIScript"; empty for run-time classes

    // Script functions declared by this class (not inherited).
    UFunction* FindOwnFunction(FName InName) const;
    void AddFunction(UFunction* Function);
    void RemoveFunction(UFunction* Function);
    const TArray<UFunction*>& GetFunctions() const { return Functions; }

private:
    TArray<UFunction*> Functions;
};

// ---- UEnum ------------------------------------------------------------------------------
// An enumeration made at run time by engine code (names by index), found by name inside
// its outer (such as "EInputKey" inside the Interactions class).

class CORE_API UEnum : public UObject {
    DECLARE_CLASS(UEnum, UObject, 0, Core)
public:
    UEnum() = default;
    ~UEnum() override;
    TArray<FName> Names;  // index -> name
    // The name of Index, NAME_None out of range.
    FName GetEnum(INT Index) const { return Names.IsValidIndex(Index) ? Names(Index) : FName(); }
    // The index of a name (case ignored), INDEX_NONE when absent.
    INT FindEnumIndex(FName InName) const { return Names.FindItemIndex(InName); }
};

// Engine cast: the object when it IsA the class, else null. A class may be registered under
// an ancestor it does not derive from in C++ (IsA then answers yes for an object that is no
// T), and a class the engine does not register answers with its nearest registered base's
// class: so the object must be a T in C++ as well, or the cast is null, never a pointer of a
// type the object is not.
template <class T> T* Cast(UObject* Src) { return (Src && Src->IsA(T::StaticClass())) ? dynamic_cast<T*>(Src) : nullptr; }
template <class T> const T* Cast(const UObject* Src) {
    return (Src && Src->IsA(T::StaticClass())) ? dynamic_cast<const T*>(Src) : nullptr;
}
// Checked cast: logs "Cast of %s to %s failed" and returns null.
template <class T> T* CastChecked(UObject* Src) {
    T* R = Cast<T>(Src);
    if (Src && !R) GLog->Logf(TEXT("Cast of %s to %s failed"), *Src->GetFullName(), T::StaticClass()->GetName());
    return R;
}

// The typed forms: as for Cast, an object the engine's class tree admits but that is no T in
// C++ comes back as null.
template <class T> T* ConstructObject(UClass* Class = T::StaticClass(), UObject* Outer = (UObject*)UObject::GetTransientPackage(),
                                      FName Name = NAME_None, DWORD SetFlags = 0) {
    return dynamic_cast<T*>(UObject::StaticConstructObject(Class, Outer, Name, SetFlags));
}
template <class T> T* FindObject(UObject* Outer, const TCHAR* Name, UBOOL ExactClass = 0) {
    return dynamic_cast<T*>(UObject::StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}
template <class T> T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, DWORD LoadFlags = 0) {
    return dynamic_cast<T*>(UObject::StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags));
}
