// The object system: the object list, allocation and the header handshake, finding,
// loading and constructing objects, packages, the root set and garbage collection.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "UnMem.h"
#include "UnObjPrivate.h"

// Objects listed here are spared by CollectGarbage even when flagged for killing, and a heap
// object drops itself from the list in its destructor, so the list never keeps a pointer to a
// freed object.
TArray<UObject*> GGlobalTempObjects;

namespace {

// The object flags given to the two class objects below: public, standalone, transient and native.
const DWORD ClassObjectFlags = RF_Public | RF_Standalone | RF_Transient | RF_Native;
// Registered parents and outers could form a loop through a broken registration; every
// walk along them stops here.
const INT MaxChainDepth = 256;
// Caps the set of remembered misses: once 4096 distinct keys are stored, a new miss is still
// logged but not remembered, so it is logged again each time it recurs.
const size_t MaxMissesLogged = 4096;

// Core's own classes, in this order so that each exists before the next refers to it.
UClass GObjectClass(EC_NativeConstructor, sizeof(UObject), 0, nullptr, &GObjectClass, FGuid(), TEXT("Object"),
                    TEXT("Core"), TEXT("System"), ClassObjectFlags, &UObject::InternalConstructor,
                    &UObject::StaticConstructor, TEXT("UObject"));
// Class has no construction hook of its own; StaticConstructObject walks up to Object for one.
UClass GClassClass(EC_NativeConstructor, sizeof(UClass), 0, &GObjectClass, &GObjectClass, FGuid(), TEXT("Class"),
                   TEXT("Core"), TEXT("System"), ClassObjectFlags, nullptr, &UObject::StaticConstructor,
                   TEXT("UClass"));
// Core's classes are exempt from the purge in ~UClass; the package name must match exactly.
UBOOL IsCoreClass(const UClass* C) { return C->PackageName.ExactEquals(FString(TEXT("Core"))); }

// "Pkg.Group.Name" -> components; empty components make the path invalid.
UBOOL SplitPath(const FString& Path, TArray<FString>& Out) {
    Out.Empty();
    INT Start = 0;
    // The loop runs one past the end so the last component is added without a trailing dot. "A.B"
    // adds "A" at i=1 and "B" at i=3; "A..B" stops at i=2 because Start is already 2.
    for (INT i = 0; i <= Path.Len(); i++) {
        if (i == Path.Len() || Path[i] == '.') {
            if (i == Start) return 0;
            Out.AddItem(Path.Mid(Start, i - Start));
            Start = i + 1;
        }
    }
    return Out.Num() > 0;
}

// The object named by a dotted path below InOuter: each component but the last names an
// outer below the one before (with ANY_PACKAGE the first may sit anywhere when no top-level
// object has its name), and the last is looked for in that outer. An empty component makes
// the path invalid. Every texture a window asks for is looked up here, so the components are
// cut in place in one copy of the path rather than each copied out.
UObject* FindByPath(UClass* Class, UObject* InOuter, const TCHAR* Name, UBOOL ExactClass) {
    // A null or empty name finds nothing; this also makes the front() and back() calls below
    // valid.
    if (!Name || !*Name) return nullptr;
    // Most paths fit the buffer on the stack; a longer one is copied to the heap.
    constexpr size_t LocalLen = 128;
    TCHAR Local[LocalLen];
    std::u16string Long;
    const size_t Len = std::char_traits<TCHAR>::length(Name);
    TCHAR* Path = Local;
    // Len + 1 copies the terminator too, which is why the test is strict: a 128-character path
    // would not fit.
    if (Len < LocalLen) {
        std::char_traits<TCHAR>::copy(Local, Name, Len + 1);
    } else {
        Long.assign(Name, Len);
        Path = Long.data();
    }
    const std::u16string_view View(Path, Len);
    // Leading, trailing and doubled dots are rejected before any look-up, as SplitPath rejects
    // empty components.
    if (View.front() == '.' || View.back() == '.' || View.find(u"..") != std::u16string_view::npos) return nullptr;
    const UBOOL bAny = (InOuter == ANY_PACKAGE);
    UObject* Outer = InOuter;
    size_t Start = 0;
    // Each dot is overwritten with 0 so that Path + Start is a terminated component. The next
    // search starts after the overwritten dot, so View's changed characters are never searched
    // again.
    for (size_t Dot = View.find('.'); Dot != std::u16string_view::npos; Dot = View.find('.', Start)) {
        Path[Dot] = 0;
        // Found only, never added: a name that was never interned cannot belong to any object, and
        // a failed search must not grow the name table.
        FName N(Path + Start, FNAME_Find);
        if (N == NAME_None) return nullptr;
        const bool bFirst = (Start == 0);
        // With ANY_PACKAGE, the first component is looked for among top-level objects, and only
        // then anywhere. For "Engine.Textures.Foo" this finds Engine, then Textures inside Engine,
        // then Foo of Class inside Textures. Components before the last have no class filter.
        UObject* Next = FObjectSystem::FindIn(nullptr, bFirst && bAny ? nullptr : Outer, N, 0);
        if (!Next && bFirst && bAny) Next = FObjectSystem::FindIn(nullptr, ANY_PACKAGE, N, 0);
        if (!Next) return nullptr;
        Outer = Next;
        Start = Dot + 1;
    }
    // For a name with no dot the loop never runs, so Outer is still InOuter; with ANY_PACKAGE, the
    // leaf is matched in any outer.
    FName Leaf(Path + Start, FNAME_Find);
    if (Leaf == NAME_None) return nullptr;
    return FObjectSystem::FindIn(Class, Outer, Leaf, ExactClass);
}

// "..\\System\\Interface.u" -> "Interface".
FString PackageBaseName(const TCHAR* Filename) {
    FString S(Filename);
    INT Cut = -1;
    for (INT i = 0; i < S.Len(); i++)
        if (S[i] == '\\' || S[i] == '/') Cut = i;
    S = S.Mid(Cut + 1);
    INT Dot = S.InStr(TEXT("."), 1);
    // Dot > 0 leaves a leading dot in place; LoadPackage then rejects the result because it still
    // holds a dot.
    if (Dot > 0) S = S.Left(Dot);
    return S.Trim();
}

// Logs a failed load once per class and name, so a missing texture asked for every frame
// does not flood the log.
void LogMissOnce(UClass* Class, const FString& FullName, const TCHAR* What) {
    FObjectSystem& S = FObjectSystem::Get();
    FString Key = FString(Class ? Class->GetName() : TEXT("Object")) + TEXT(" ") + FullName;
    // Upper-cased so that spellings that differ only in case share one entry.
    Key = Key.Caps();
    // Already reported: nothing is logged.
    if (S.MissesLogged.count(Key.GetStd())) return;
    if (S.MissesLogged.size() < MaxMissesLogged) S.MissesLogged.insert(Key.GetStd());
    GLog->Logf(NAME_Warning, TEXT("%s: can't find %s '%s'"), What, Class ? Class->GetName() : TEXT("Object"), *FullName);
}

}  // namespace

// Exported with C linkage so the class objects can be found by symbol name; they point at the
// statics defined above.
extern "C" DLL_EXPORT UClass* autoclassUObject;
extern "C" DLL_EXPORT UClass* autoclassUClass;
UClass* autoclassUObject = &GObjectClass;
UClass* autoclassUClass = &GClassClass;
IMPLEMENT_CLASS_FULL(UPackage, UObject, 0, TEXT("Core"), &UPackage::InternalConstructor)
IMPLEMENT_CLASS_FULL(UEnum, UObject, 0, TEXT("Core"), &UEnum::InternalConstructor)

UClass* UObject::StaticClass() { return &GObjectClass; }
UClass* UClass::StaticClass() { return &GClassClass; }

// Builds a plain UObject in memory from FObjectSystem::Allocate; the UObject constructor then
// takes the class, outer, name and flags from the pending record for that address.
void UObject::InternalConstructor(void* X) {
    if (X) new ((EInternal*)X) UObject();
}
// Marks the enumeration destroyed before the UObject destructor runs, so that destructor's own
// ConditionalDestroy returns at once.
UEnum::~UEnum() { ConditionalDestroy(); }

// ---- FObjectSystem ----------------------------------------------------------------------

void FObjectSystem::Link(UObject* Obj) {
    FObjectSystem& S = Get();
    INT I;
    // Freed slots are reused last-in first-out, so an object's index does not show when it was
    // made; the serial below does.
    if (!S.FreeSlots.empty()) {
        I = S.FreeSlots.back();
        S.FreeSlots.pop_back();
        S.Objects[I] = Obj;
    } else {
        I = (INT)S.Objects.size();
        S.Objects.push_back(Obj);
    }
    Obj->Index = I;
    // Serials order objects by creation. ~UClass compares NextSerial with the serial saved at a
    // package's last purge.
    S.Serials[Obj] = ++S.NextSerial;
    if (Obj->Name != NAME_None) S.ByName.emplace(Obj->Name.GetIndex(), Obj);
    // InnerCount lets ReleaseInners skip the scan of the whole list for objects that have no
    // inners.
    if (Obj->Outer) S.InnerCount[Obj->Outer]++;
}

void FObjectSystem::Unlink(UObject* Obj) {
    FObjectSystem& S = Get();
    // The slot is freed only if it still holds this object, so a repeated unlink cannot push the
    // same slot twice.
    if (Obj->Index >= 0 && Obj->Index < (INT)S.Objects.size() && S.Objects[Obj->Index] == Obj) {
        S.Objects[Obj->Index] = nullptr;
        S.FreeSlots.push_back(Obj->Index);
    }
    // Clearing name and outer removes the ByName entry and lowers the outer's inner count through
    // the usual paths.
    SetName(Obj, NAME_None);
    SetOuter(Obj, nullptr);
    S.InnerCount.erase(Obj);
    S.Serials.erase(Obj);
    S.PurgedPackages.erase(Obj);
    Obj->Index = INDEX_NONE;
}

void FObjectSystem::SetOuter(UObject* Obj, UObject* NewOuter) {
    FObjectSystem& S = Get();
    if (Obj->Outer == NewOuter) return;
    if (Obj->Outer) {
        auto It = S.InnerCount.find(Obj->Outer);
        // A count that falls to zero is erased, so InnerCount.count(Obj) means "has inners".
        if (It != S.InnerCount.end() && --It->second <= 0) S.InnerCount.erase(It);
    }
    Obj->Outer = NewOuter;
    if (NewOuter) S.InnerCount[NewOuter]++;
}

void FObjectSystem::SetName(UObject* Obj, FName NewName) {
    FObjectSystem& S = Get();
    if (Obj->Name == NewName) return;
    if (Obj->Name != NAME_None) {
        auto Range = S.ByName.equal_range(Obj->Name.GetIndex());
        // Several objects may share a name; only this object's entry is removed.
        for (auto It = Range.first; It != Range.second; ++It)
            if (It->second == Obj) {
                S.ByName.erase(It);
                break;
            }
    }
    Obj->Name = NewName;
    if (NewName != NAME_None) S.ByName.emplace(NewName.GetIndex(), Obj);
}

void* FObjectSystem::Allocate(UClass* Class, size_t Size, UObject* Outer, FName Name, DWORD Flags) {
    FObjectSystem& S = Get();
    // Never less than a UObject, so the header always fits.
    Size = Max(Size, sizeof(UObject));
    // An object starts on a cache line of its own: the fields a class reads most come first
    // (a window's, those every frame's walks read), and so lie in as few lines as they can.
    // The allocator promises less, so the block is asked a line larger.
    void* Block = GMalloc->Malloc(Size + ObjectAlignment - 1, TEXT("UObject"));
    // Rounds up to the next multiple of ObjectAlignment, which must be a power of two. With 64, a
    // block at 0x1010 gives 0x1040; the extra ObjectAlignment - 1 bytes asked for cover the
    // largest shift.
    void* Mem = (void*)(((PTRINT)Block + ObjectAlignment - 1) & ~(PTRINT)(ObjectAlignment - 1));
    // The whole object starts zeroed, so members its constructors leave alone read as zero.
    std::memset(Mem, 0, Size);
    // Maps the aligned address back to the raw block; FreeObjectMemory needs the raw one for
    // GMalloc->Free.
    S.HeapBlocks.emplace(Mem, Block);
    // The pending record carries the object's identity to its constructor. RF_StaticObject is
    // stripped, so a heap object never wears the mark that UObject() gives to statics.
    S.Pending.push_back(FPendingObject{Mem, Class, Outer, Name, Flags & ~(DWORD)RF_StaticObject});
    return Mem;
}

UBOOL FObjectSystem::IsPending(const void* Memory) {
    // A linear scan; the pending list holds only objects between allocation and construction.
    for (const FPendingObject& P : Get().Pending)
        if (P.Memory == Memory) return 1;
    return 0;
}

void FObjectSystem::DestroyAndFree(UObject* Obj) {
    // Objects that IsHeap does not accept are left alone. delete runs the destructors, then
    // operator delete, which gives the memory back through FreeObjectMemory.
    if (!Obj || !IsHeap(Obj)) return;
    Obj->ConditionalDestroy();
    delete Obj;
}

void FObjectSystem::ReleaseInners(UObject* Obj) {
    FObjectSystem& S = Get();
    // Repeats until no inner is left, because destroying one inner can re-parent or release others
    // while the batch runs.
    for (;;) {
        if (!S.InnerCount.count(Obj)) return;
        std::vector<std::pair<INT, UObject*>> Inners;
        // The inners are snapshotted with their slots, so destroying one while the loop goes on
        // cannot invalidate the iteration.
        for (INT i = 0; i < (INT)S.Objects.size(); i++)
            if (S.Objects[i] && S.Objects[i]->Outer == Obj) Inners.emplace_back(i, S.Objects[i]);
        // The count said inners existed but the scan found none: the stale count is dropped so the
        // loop ends.
        if (Inners.empty()) {
            S.InnerCount.erase(Obj);
            return;
        }
        for (auto& [I, Inner] : Inners) {
            if (S.Objects[I] != Inner || Inner->Outer != Obj) continue;  // went with an earlier one
            // An inner that IsHeap rejects is only detached. A rooted heap inner is moved to the
            // transient package, or detached when Obj is that package. Any other heap inner is
            // destroyed.
            if (!IsHeap(Inner)) {
                SetOuter(Inner, nullptr);
            } else if (Inner->ObjectFlags & RF_RootSet) {
                UObject* Transient = S.TransientPackage;
                SetOuter(Inner, (Transient && Transient != Obj) ? Transient : nullptr);
            } else {
                DestroyAndFree(Inner);
            }
        }
    }
}

UObject* FObjectSystem::FindIn(UClass* Class, UObject* Outer, FName Name, UBOOL ExactClass) {
    // NAME_None never names a findable object.
    if (Name == NAME_None) return nullptr;
    FObjectSystem& S = Get();
    auto Range = S.ByName.equal_range(Name.GetIndex());
    UObject* Found = nullptr;
    for (auto It = Range.first; It != Range.second; ++It) {
        UObject* O = It->second;
        if (!IsLive(O)) continue;
        // ANY_PACKAGE ignores the outer; a null Outer matches only top-level objects.
        if (Outer != ANY_PACKAGE && O->Outer != Outer) continue;
        // A null Class accepts any class. ExactClass wants that very class; otherwise subclasses
        // match too.
        if (Class && (ExactClass ? O->Class != Class : !O->IsA(Class))) continue;
        // The newest of duplicates wins (the highest index is not always the newest when
        // slots are reused; the multimap keeps insertion order within a key).
        Found = O;
    }
    return Found;
}

FScriptPackageEntry* FObjectSystem::FindScriptPackage(const TCHAR* Name) {
    for (FScriptPackageEntry& E : ScriptPackages)
        if (E.Name == Name) return &E;
    return nullptr;
}

// ---- UObject ----------------------------------------------------------------------------

UObject::UObject() {
    FObjectSystem& S = FObjectSystem::Get();
    Index = INDEX_NONE;
    // The pending record for this address, if any, tells whether this object came through
    // Allocate.
    auto It = std::find_if(S.Pending.begin(), S.Pending.end(), [this](const FPendingObject& P) { return P.Memory == this; });
    if (It != S.Pending.end()) {
        Class = It->Class;
        // ANY_PACKAGE reaching here is stored as no outer, so it is never kept as a real outer.
        Outer = It->Outer == ANY_PACKAGE ? nullptr : It->Outer;
        Name = It->Name;
        ObjectFlags = It->Flags;
        S.Pending.erase(It);
    } else {
        // Not from StaticAllocateObject: a class object or another object with static
        // storage. It is never freed.
        Class = &GObjectClass;
        Outer = nullptr;
        Name = NAME_None;
        // A static object gets Object as its class; UClass constructors replace that with Class.
        ObjectFlags = RF_StaticObject;
    }
    // Linked only after the name and outer are set, so ByName and InnerCount see them at once.
    FObjectSystem::Link(this);
}

UObject::~UObject() {
    // Destroy runs first; then the inners go while this object is still linked and findable as
    // their outer.
    ConditionalDestroy();
    FObjectSystem& S = FObjectSystem::Get();
    FObjectSystem::ReleaseInners(this);
    if (FObjectSystem::IsHeap(this)) GGlobalTempObjects.RemoveItem(this);
    // Cleared so that GetTransientPackage builds a fresh package rather than handing out a dead
    // one.
    if ((const void*)S.TransientPackage == (const void*)this) S.TransientPackage = nullptr;
    FObjectSystem::Unlink(this);
}

void* UObject::operator new(size_t Size, UObject* InOuter, FName InName, DWORD InFlags) {
    // The new-expression's size goes in as MinSize, so a C++ type larger than the class's
    // PropertiesSize still fits.
    return AllocateForNew(StaticClass(), Size, InOuter, InName, InFlags);
}

void* UObject::AllocateForNew(UClass* InClass, size_t Size, UObject* InOuter, FName InName, DWORD InFlags) {
    UObject* P = StaticAllocateObject(InClass, InOuter, InName, InFlags, nullptr, GError, nullptr, Size);
    // A failed allocation is fatal here instead of returning null to a new-expression.
    if (!P) appErrorf(TEXT("Can't allocate an object of class %s"), InClass ? InClass->GetName() : TEXT("None"));
    return P;
}

void UObject::operator delete(void* Object, size_t Size) {
    (void)Size;
    FreeObjectMemory(Object);
}

void UObject::FreeObjectMemory(void* Object) {
    if (!Object) return;
    FObjectSystem& S = FObjectSystem::Get();
    // A pending record left by a failed construction is dropped, so that a later object placed at
    // the same address cannot pick it up.
    auto It = std::find_if(S.Pending.begin(), S.Pending.end(), [Object](const FPendingObject& P) { return P.Memory == Object; });
    if (It != S.Pending.end()) S.Pending.erase(It);
    auto Block = S.HeapBlocks.find(Object);
    if (Block == S.HeapBlocks.end()) {
        // Not memory of ours (a static object, or freed twice): leave it alone.
        GLog->Logf(NAME_Critical, TEXT("FreeObjectMemory: %p is not an object's memory; not freed"), Object);
        return;
    }
    // The raw block is freed, not the aligned address the object lives at.
    GMalloc->Free(Block->second);
    S.HeapBlocks.erase(Block);
    // CollectGarbage reports how much this count rose during its purge.
    S.FreedCount++;
}

void UObject::Destroy() {}

FString UObject::GetDisplayName() const { return FString(GetName()); }

const TCHAR* UObject::GetName() const { return *Name; }

FString UObject::GetPathName() const {
    const UObject* Chain[MaxChainDepth];
    INT N = 0;
    // Collects the object and up to 255 outers, innermost first; deeper chains lose their
    // outermost part.
    for (const UObject* O = this; O && N < MaxChainDepth; O = O->Outer) Chain[N++] = O;
    FString R;
    // Written outermost first: Foo inside Textures inside Engine gives "Engine.Textures.Foo".
    for (INT i = N - 1; i >= 0; i--) {
        R += Chain[i]->GetName();
        if (i) R += TEXT(".");
    }
    return R;
}

FString UObject::GetFullName() const {
    return FString(Class ? Class->GetName() : TEXT("None")) + TEXT(" ") + GetPathName();
}

UBOOL UObject::IsA(UClass* SomeBaseClass) const {
    // A null base class accepts every object.
    if (!SomeBaseClass) return 1;
    INT Depth = 0;
    for (const UClass* C = Class; C && Depth < MaxChainDepth; C = C->SuperClass, Depth++)
        if (C == SomeBaseClass) return 1;
    return 0;
}

UBOOL UObject::IsIn(UObject* SomeOuter) const {
    INT Depth = 0;
    for (const UObject* O = Outer; O && Depth < MaxChainDepth; O = O->Outer, Depth++)
        if (O == SomeOuter) return 1;
    // Walks the outers only, never the object itself; a null SomeOuter is always true.
    return SomeOuter == nullptr;
}

void UObject::ConditionalDestroy() {
    if (ObjectFlags & RF_Destroyed) return;
    // The flag is set before Destroy runs, so a nested call returns at once and Destroy runs only
    // once.
    ObjectFlags |= RF_Destroyed;
    Destroy();
}

// Rooted objects are skipped by CollectGarbage and moved to the transient package by
// ReleaseInners.
void UObject::AddToRoot() { ObjectFlags |= RF_RootSet; }
void UObject::RemoveFromRoot() { ObjectFlags &= ~(DWORD)RF_RootSet; }

UFunction* UObject::FindFunction(FName InName, UBOOL Global) const {
    (void)Global;
    if (InName == NAME_None) return nullptr;
    INT Depth = 0;
    // The nearest class wins, so a subclass's function hides a base function of the same name.
    for (const UClass* C = Class; C && Depth < MaxChainDepth; C = C->SuperClass, Depth++)
        if (UFunction* F = C->FindOwnFunction(InName)) return F;
    return nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName, UBOOL Global) const {
    UFunction* F = FindFunction(InName, Global);
    if (!F) appErrorf(TEXT("Failed to find function %s in %s"), *InName, *GetFullName());
    return F;
}

// ---- Statics ----------------------------------------------------------------------------

UPackage* UObject::GetTransientPackage() {
    FObjectSystem& S = FObjectSystem::Get();
    if (!S.TransientPackage) {
        // Built on first use, then rooted and transient so that collection never takes it.
        S.TransientPackage = CreatePackage(nullptr, TEXT("Transient"));
        S.TransientPackage->SetFlags(RF_Transient | RF_RootSet);
    }
    return S.TransientPackage;
}

UObject* UObject::StaticAllocateObject(UClass* InClass, UObject* InOuter, FName InName, DWORD InSetFlags,
                                       UObject* Template, FOutputDevice* Error, UObject* Ptr, size_t MinSize) {
    (void)Template;
    (void)Error;
    if (!InClass) {
        GLog->Logf(NAME_Warning, TEXT("StaticAllocateObject: no class given"));
        return nullptr;
    }
    if (InClass->ClassFlags & CLASS_Abstract) {
        GLog->Logf(NAME_Warning, TEXT("Can't create an object of class %s: the class is abstract"), InClass->GetName());
        return nullptr;
    }
    // Ptr is only reported; a new block is always allocated.
    if (Ptr) GLog->Logf(NAME_Warning, TEXT("StaticAllocateObject: replacing an existing object is not supported; allocating anew"));
    if (InOuter == ANY_PACKAGE) InOuter = GetTransientPackage();
    // A duplicate only warns: FindIn prefers the newest match, so later look-ups see the new
    // object.
    if (InName != NAME_None && FObjectSystem::FindIn(nullptr, InOuter, InName, 0))
        GLog->Logf(NAME_Warning, TEXT("StaticAllocateObject: %s already holds an object named %s; the new one hides it"),
                   InOuter ? *InOuter->GetPathName() : TEXT("None"), *InName);
    size_t Size = Max((size_t)InClass->PropertiesSize, MinSize);
    // Returns raw memory that is not yet an object; the caller must construct into it so that the
    // pending record is consumed.
    return (UObject*)FObjectSystem::Allocate(InClass, Size, InOuter, InName, InSetFlags);
}

UObject* UObject::StaticConstructObject(UClass* InClass, UObject* InOuter, FName InName, DWORD InSetFlags,
                                        UObject* Template, FOutputDevice* Error) {
    UObject* Mem = StaticAllocateObject(InClass, InOuter, InName, InSetFlags, Template, Error);
    if (!Mem) return nullptr;
    FClassConstructor Hook = nullptr;
    INT Depth = 0;
    // Takes the nearest ClassConstructor up the superclass chain; Object's InternalConstructor is
    // the fallback.
    for (UClass* C = InClass; C && !Hook && Depth < MaxChainDepth; C = C->SuperClass, Depth++) Hook = C->ClassConstructor;
    if (!Hook) Hook = &UObject::InternalConstructor;
    try {
        Hook(Mem);
    } catch (...) {
        // A throwing hook must not leave its memory or pending record behind.
        FreeObjectMemory(Mem);
        throw;
    }
    // Still pending means no UObject constructor ran on this memory, so there is no object to
    // return.
    if (FObjectSystem::IsPending(Mem)) {
        GLog->Logf(NAME_Warning, TEXT("Can't construct an object of class %s: its construction hook built nothing"),
                   InClass->GetName());
        FreeObjectMemory(Mem);
        return nullptr;
    }
    return Mem;
}

UObject* UObject::StaticFindObject(UClass* InClass, UObject* InOuter, const TCHAR* InName, UBOOL ExactClass) {
    return FindByPath(InClass, InOuter, InName, ExactClass);
}

UObject* UObject::StaticFindObjectChecked(UClass* InClass, UObject* InOuter, const TCHAR* InName, UBOOL ExactClass) {
    UObject* O = StaticFindObject(InClass, InOuter, InName, ExactClass);
    if (!O)
        appErrorf(TEXT("Failed to find object '%s %s%s%s'"), InClass ? InClass->GetName() : TEXT("Object"),
                  (InOuter && InOuter != ANY_PACKAGE) ? *InOuter->GetPathName() : TEXT(""),
                  (InOuter && InOuter != ANY_PACKAGE) ? TEXT(".") : TEXT(""), InName ? InName : TEXT(""));
    return O;
}

UObject* UObject::StaticLoadObject(UClass* InClass, UObject* InOuter, const TCHAR* InName, const TCHAR* Filename,
                                   DWORD LoadFlags, void* Sandbox) {
    (void)Sandbox;
    if (!InName || !*InName) return nullptr;
    FObjectSystem& S = FObjectSystem::Get();
    // A given file is loaded first, quietly; a miss is reported once at the end.
    if (Filename && *Filename) LoadPackage(nullptr, Filename, LoadFlags | LOAD_NoWarn);
    FString Path(InName);
    UBOOL bDotted = Path.InStr(TEXT(".")) != INDEX_NONE;
    // A plain name with no outer is looked for anywhere.
    UObject* Outer = (!InOuter && !bDotted) ? ANY_PACKAGE : InOuter;
    if (UObject* O = StaticFindObject(InClass, Outer, InName)) return O;

    // An object of a script package whose loader has not run yet.
    if (bDotted && (!InOuter || InOuter == ANY_PACKAGE)) {
        // The package is the text before the first dot.
        FString Pkg = Path.Left(Path.InStr(TEXT(".")));
        FScriptPackageEntry* E = S.FindScriptPackage(*Pkg);
        // Only a registered script package not yet loaded is loaded here, followed by a second
        // search.
        if (E && !E->bLoaded) {
            LoadPackage(nullptr, *Pkg, LoadFlags);
            if (UObject* O = StaticFindObject(InClass, Outer, InName)) return O;
        }
    }

    FString FullName = (InOuter && InOuter != ANY_PACKAGE) ? InOuter->GetPathName() + TEXT(".") + Path : Path;
    INT Depth = 0;
    // Loaders are tried from the asked class upward. The first result that is an instance of
    // InClass wins; a result of the wrong class is logged and the next loader is tried.
    for (UClass* C = InClass; C && Depth < MaxChainDepth; C = C->SuperClass, Depth++) {
        auto It = S.Loaders.find(C);
        if (It == S.Loaders.end() || !It->second) continue;
        UObject* O = It->second(InClass, *FullName, LoadFlags);
        if (O && (!InClass || O->IsA(InClass))) return O;
        if (O)
            GLog->Logf(NAME_Warning, TEXT("Loader for %s gave %s for '%s', not a %s"), C->GetName(), *O->GetFullName(),
                       *FullName, InClass->GetName());
    }
    if (!(LoadFlags & LOAD_NoWarn)) LogMissOnce(InClass, FullName, TEXT("StaticLoadObject"));
    return nullptr;
}

UClass* UObject::StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* InName, const TCHAR* Filename,
                                 DWORD LoadFlags, void* Sandbox) {
    if (!InName || !*InName) return nullptr;
    FString Path(InName);
    INT Dot = Path.InStr(TEXT("."));
    // A plain name with no outer is looked for anywhere.
    UClass* C = (UClass*)StaticFindObject(UClass::StaticClass(), (!InOuter && Dot == INDEX_NONE) ? ANY_PACKAGE : InOuter, InName);
    // Dot > 0 requires a non-empty package name before the dot.
    if (!C && Dot > 0) {
        // The class's package may not be loaded yet.
        LoadPackage(nullptr, *Path.Left(Dot), LoadFlags | LOAD_NoWarn);
        C = (UClass*)StaticFindObject(UClass::StaticClass(), InOuter, InName);
    }
    // A loader may still produce the class; its own warning is suppressed in favour of the one
    // below.
    if (!C) C = (UClass*)StaticLoadObject(UClass::StaticClass(), InOuter, InName, Filename, LoadFlags | LOAD_NoWarn, Sandbox);
    if (!C) {
        if (!(LoadFlags & LOAD_NoWarn)) LogMissOnce(UClass::StaticClass(), Path, TEXT("StaticLoadClass"));
        return nullptr;
    }
    // A class that is not derived from BaseClass is refused even though it was found.
    if (BaseClass && !C->IsChildOf(BaseClass)) {
        if (!(LoadFlags & LOAD_NoWarn))
            GLog->Logf(NAME_Warning, TEXT("StaticLoadClass: %s is not a child class of %s"), *C->GetPathName(),
                       *BaseClass->GetPathName());
        return nullptr;
    }
    return C;
}

UPackage* UObject::LoadPackage(UObject* InOuter, const TCHAR* Filename, DWORD LoadFlags) {
    (void)InOuter;
    if (!Filename || !*Filename) return nullptr;
    FString Base = PackageBaseName(Filename);
    // An empty base name, or one still holding a dot, names no package.
    if (Base.IsEmpty() || Base.InStr(TEXT(".")) != INDEX_NONE) {
        if (!(LoadFlags & LOAD_NoWarn)) GLog->Logf(NAME_Warning, TEXT("LoadPackage: '%s' names no package"), Filename);
        return nullptr;
    }
    FObjectSystem& S = FObjectSystem::Get();
    FScriptPackageEntry* E = S.FindScriptPackage(*Base);
    if (E && !E->bLoaded && E->Loader) {
        UPackage* Pkg = CreatePackage(nullptr, *Base);
        FScriptPackageLoader Loader = E->Loader;
        // Because the entry is marked loaded before the loader runs, a nested LoadPackage of the
        // same package skips the loader.
        E->bLoaded = 1;  // before running it: a loader that loads its own package must not recurse
        try {
            Loader(Pkg);
        } catch (...) {
            // The entry is found again by name instead of through E, which was taken before the
            // loader ran; the mark is reset so a later load can try again.
            if (FScriptPackageEntry* Again = S.FindScriptPackage(*Base)) Again->bLoaded = 0;
            throw;
        }
        BindPackageNatives(Pkg);
        return Pkg;
    }
    // Only a top-level object of exactly class UPackage counts.
    if (UPackage* Pkg = (UPackage*)FObjectSystem::FindIn(UPackage::StaticClass(), nullptr, FName(*Base, FNAME_Find), 1))
        return Pkg;
    // A registered script package with no loader, or one already loaded, still gets its package
    // object.
    if (E) return CreatePackage(nullptr, *Base);
    if (!(LoadFlags & LOAD_NoWarn)) GLog->Logf(NAME_Warning, TEXT("Failed to load package '%s' (%s)"), *Base, Filename);
    return nullptr;
}

UPackage* UObject::CreatePackage(UObject* InOuter, const TCHAR* InName) {
    if (!InName || !*InName) return nullptr;
    TArray<FString> Parts;
    // "Engine.Textures" builds top-level Engine, then Textures inside it; empty components are
    // refused.
    if (!SplitPath(FString(InName), Parts)) {
        GLog->Logf(NAME_Warning, TEXT("CreatePackage: '%s' is not a package name"), InName);
        return nullptr;
    }
    UObject* Cur = (InOuter == ANY_PACKAGE) ? nullptr : InOuter;
    for (const FString& Part : Parts) {
        FName N(*Part);
        // Existing packages are reused, but only exact UPackage objects; a non-package of the same
        // name is passed over and a package is made beside it.
        UObject* Found = FObjectSystem::FindIn(UPackage::StaticClass(), Cur, N, 1);
        if (!Found) {
            void* Mem = FObjectSystem::Allocate(UPackage::StaticClass(), sizeof(UPackage), Cur, N, RF_Public | RF_Standalone);
            // The Allocate-plus-placement-new pair mirrors StaticAllocateObject followed by a
            // construction hook.
            Found = new ((EInternal*)Mem) UPackage();
        }
        Cur = Found;
    }
    return (UPackage*)Cur;
}

INT UObject::CollectGarbage(DWORD KeepFlags) {
    FObjectSystem& S = FObjectSystem::Get();
    // Re-entry during a collection returns 0 at once, since destructors may call this.
    if (S.bCollecting) return 0;
    S.bCollecting = 1;
    INT Before = S.FreedCount;
    try {
        std::unordered_set<UObject*> Temps(GGlobalTempObjects.begin(), GGlobalTempObjects.end());
        // Decided once, before anything is destroyed: what Destroy marks on the way is
        // left for the next collection.
        std::unordered_set<UObject*> Doomed;
        // Only objects already flagged destroyed or pending kill are taken, and rooted objects,
        // objects with a KeepFlags flag and listed temporaries are spared.
        for (UObject* O : S.Objects)
            if (O && (O->ObjectFlags & (RF_Destroyed | RF_PendingKill)) && !(O->ObjectFlags & (RF_RootSet | KeepFlags)) &&
                !Temps.count(O))
                Doomed.insert(O);
        // Each doomed object answers true once, since it is erased as it is matched.
        FObjectSystem::Purge([&](UObject* O) { return Doomed.erase(O) > 0; });
    } catch (...) {
        S.bCollecting = 0;
        throw;
    }
    S.bCollecting = 0;
    // Counts every block freed meanwhile, inners included: two doomed objects with three inners
    // between them give 5.
    return S.FreedCount - Before;
}

// The count includes empty slots; GetIndexedObject returns null for those and for indices out of
// range.
INT UObject::GetObjectCount() { return (INT)FObjectSystem::Get().Objects.size(); }

UObject* UObject::GetIndexedObject(INT I) {
    FObjectSystem& S = FObjectSystem::Get();
    return (I >= 0 && I < (INT)S.Objects.size()) ? S.Objects[I] : nullptr;
}

void UObject::RegisterLoader(UClass* InClass, FObjectLoader Loader) {
    if (!InClass) return;
    FObjectSystem& S = FObjectSystem::Get();
    // A null loader unregisters the class's loader.
    if (Loader)
        S.Loaders[InClass] = Loader;
    else
        S.Loaders.erase(InClass);
}

// ---- UClass -----------------------------------------------------------------------------

UClass::UClass(ENativeConstructor, DWORD InSize, DWORD InClassFlags, UClass* InSuperClass, UClass* InWithinClass,
               FGuid InGuid, const TCHAR* InNameString, const TCHAR* InPackageName, const TCHAR* InClassConfigName,
               DWORD InFlags, FClassConstructor InClassConstructor, FStaticConstructor InClassStaticConstructor,
               const TCHAR* InCppName)
    : ClassFlags(InClassFlags),
      PropertiesSize(InSize),
      SuperClass(InSuperClass),
      ClassWithin(InWithinClass),
      ClassConstructor(InClassConstructor),
      ClassStaticConstructor(InClassStaticConstructor),
      ClassConfigName(InClassConfigName),
      PackageName(InPackageName),
      ClassObjectFlags(InFlags),
      CppName(InCppName) {
    (void)InGuid;
    // Only pointers to other class objects are kept here: in the same module they may not
    // be constructed yet.
    FObjectSystem::SetClass(this, &GClassClass);
    // Set after SetClass, and on top of the RF_StaticObject flag that UObject() gave.
    ObjectFlags |= InFlags;
    FName N(InNameString);
    if (InPackageName && *InPackageName) {
        // The package is created if it is missing, so classes can be registered before anything
        // else has run.
        UPackage* Pkg = CreatePackage(nullptr, InPackageName);
        if (FObjectSystem::FindIn(&GClassClass, Pkg, N, 1))
            GLog->Logf(NAME_Warning, TEXT("Class %s is registered twice in package %s"), *N, InPackageName);
        // The duplicate check runs before SetName, so it cannot find this class itself.
        FObjectSystem::SetOuter(this, Pkg);
    }
    FObjectSystem::SetName(this, N);
}

UClass::UClass(const TCHAR* InName, const TCHAR* InPackageName, UClass* InSuperClass, DWORD InSize,
               FClassConstructor InClassConstructor, DWORD InClassFlags)
    : ClassFlags(InClassFlags),
      PropertiesSize(Max(InSize, InSuperClass ? InSuperClass->PropertiesSize : (DWORD)sizeof(UObject))),
      SuperClass(InSuperClass ? InSuperClass : &GObjectClass),
      ClassWithin(&GObjectClass),
      ClassConstructor(InClassConstructor),
      ClassStaticConstructor(&UObject::StaticConstructor),
      ClassConfigName(InSuperClass ? InSuperClass->ClassConfigName : FString(UObject::StaticConfigName())),
      PackageName(InPackageName),
      ClassObjectFlags(RF_Public | RF_Standalone | RF_Transient) {
    // The same order as the native constructor: class first, then flags, outer and name.
    FObjectSystem::SetClass(this, &GClassClass);
    ObjectFlags |= ClassObjectFlags;
    FName N(InName);
    if (InPackageName && *InPackageName) {
        UPackage* Pkg = CreatePackage(nullptr, InPackageName);
        if (FObjectSystem::FindIn(&GClassClass, Pkg, N, 1))
            GLog->Logf(NAME_Warning, TEXT("Class %s is declared twice in package %s"), *N, InPackageName);
        FObjectSystem::SetOuter(this, Pkg);
    }
    FObjectSystem::SetName(this, N);
}

UClass::~UClass() {
    ConditionalDestroy();
    FObjectSystem& S = FObjectSystem::Get();
    // This class's loader goes first, so StaticLoadObject cannot call it during teardown.
    S.Loaders.erase(this);
    if (!IsCoreClass(this)) {
        // The class is going away: nothing may keep pointing at it. A deleted run-time
        // class takes its objects and the run-time classes derived from it. A registered
        // class goes when its module unloads (or the program ends), and so do the other
        // classes of its package: every object of that package's classes, and the run-time
        // classes built on them, goes at once, in creation order, before any of the class
        // objects is gone.
        UObject* Pkg = GetOuter();
        // A class that IsHeap rejects and that has a package is treated as belonging to a module
        // being unloaded.
        UBOOL bModule = !FObjectSystem::IsHeap(this) && Pkg;
        auto Hits = [&](const UClass* C) {
            // True when this class is in C's chain or, in the module case, when a class of the
            // same package that IsHeap rejects is.
            for (INT Depth = 0; C && Depth < MaxChainDepth; C = C->SuperClass, Depth++) {
                if (C == this) return true;
                if (bModule && !FObjectSystem::IsHeap(C) && C->Outer == Pkg) return true;
            }
            return false;
        };
        auto PackageSerial = S.PurgedPackages.find(Pkg);
        // Each class of a module's package reaches here. The first purges; the rest skip while
        // NextSerial is unchanged, meaning nothing was linked since. Unloading P's A and B: ~A
        // purges objects of both, ~B skips.
        if (!bModule || PackageSerial == S.PurgedPackages.end() || PackageSerial->second != S.NextSerial) {
            FObjectSystem::Purge([&](UObject* O) {
                if (O == this) return false;
                if (O->Class == &GClassClass && Hits((UClass*)O)) return true;
                return Hits(O->Class);
            });
            if (bModule) S.PurgedPackages[Pkg] = S.NextSerial;
        }
        for (UObject* O : S.Objects) {
            if (!O || O == this) continue;
            // Survivors of this class are moved to Object, and subclasses lose their superclass,
            // so that no pointer to this class remains.
            if (O->Class == this) FObjectSystem::SetClass(O, &GObjectClass);  // a static instance
            if (O->Class == &GClassClass && ((UClass*)O)->SuperClass == this) ((UClass*)O)->SuperClass = nullptr;
        }
    }
    // Functions and enumerations inside the class go now, while its members still exist.
    FObjectSystem::ReleaseInners(this);
    // Functions go after the inners are released.
    Functions.Empty();
}

UBOOL UClass::IsChildOf(const UClass* SomeBase) const {
    // Unlike IsA, a null base matches nothing.
    if (!SomeBase) return 0;
    INT Depth = 0;
    for (const UClass* C = this; C && Depth < MaxChainDepth; C = C->SuperClass, Depth++)
        if (C == SomeBase) return 1;
    return 0;
}

UFunction* UClass::FindOwnFunction(FName InName) const {
    // A linear search that returns the first function with that name; only this class's own
    // functions are searched.
    for (UFunction* F : Functions)
        if (F->GetFName() == InName) return F;
    return nullptr;
}

void UClass::AddFunction(UFunction* Function) {
    // A null function is ignored; a function already listed is not added twice.
    if (Function) Functions.AddUniqueItem(Function);
}

void UClass::RemoveFunction(UFunction* Function) { Functions.RemoveItem(Function); }
