// The object system: allocation and the header, the object list, finding, loading,
// packages, destruction and garbage collection.
#include <cstring>
#include <vector>

#include "TestObjectHelpers.h"
#include "UnParamStackObject.h"

// Registers the test program's package and the two test classes, so their StaticClass objects
// exist with CoreTests as their outer.
IMPLEMENT_PACKAGE(CoreTests)
IMPLEMENT_CLASS(UCoreTestThing)
IMPLEMENT_CLASS(UCoreTestDerived)

INT UCoreTestThing::Destructed = 0;
// Bumped by the test class's destructor and Destroy. SetUp zeroes both before each test, so every
// count checked below belongs to one test.
INT UCoreTestThing::Destroyed = 0;

namespace {

// A subclass that does not declare itself: allocated through its parent's operator new.
class UCoreTestUndeclared : public UCoreTestThing {
public:
    // 4096 bytes makes the subclass far larger than its parent. If operator new handed out only
    // the parent's size, the memset in the undeclared-subclass test would write past the block.
    BYTE Payload[4096];
};

// Tracks every object a test makes, so TearDown can delete whatever the test and garbage
// collection left behind.
class FObjectTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        UCoreTestThing::Destructed = 0;
        UCoreTestThing::Destroyed = 0;
    }
    // Objects already freed, by the test or by CollectGarbage, are skipped by the IsAlive check,
    // because deleting them again would free the same memory twice.
    void TearDown() override {
        for (UObject* O : Made)
            if (IsAlive(O)) delete O;
        Made.clear();
        FVelpaneTest::TearDown();
    }
    // An object of the test class, freed at the end of the test if still there.
    UCoreTestThing* Make(UObject* Outer = UObject::GetTransientPackage(), const TCHAR* Name = nullptr, DWORD Flags = 0) {
        // A null Name gives a default FName, which the transient-package test shows to be
        // NAME_None. Outer and Flags pass straight to the allocation.
        UCoreTestThing* T = new (Outer, Name ? FName(Name) : FName(), Flags) UCoreTestThing();
        Made.push_back(T);
        return T;
    }
    // Linear scan of the global object list: a pointer counts as alive only while some slot still
    // holds it.
    static UBOOL IsAlive(UObject* O) {
        for (INT i = 0; i < UObject::GetObjectCount(); i++)
            if (UObject::GetIndexedObject(i) == O) return 1;
        return 0;
    }
    std::vector<UObject*> Made;
};

// Each class is found by its dotted path, also in lower case as the last row shows, yet keeps its
// exact registered name. Each sits in package Core with config System and RF_StaticObject. Object
// is the root: it has no super class, and its own class is Class.
TEST_F(FObjectTest, CoreClassesAreRegisteredInPackageCore) {
    struct {
        const TCHAR* Path;
        UClass* Class;
        const TCHAR* Name;
    } Cases[] = {
        {TEXT("Core.Object"), UObject::StaticClass(), TEXT("Object")},
        {TEXT("Core.Class"), UClass::StaticClass(), TEXT("Class")},
        {TEXT("Core.Package"), UPackage::StaticClass(), TEXT("Package")},
        {TEXT("Core.Function"), UFunction::StaticClass(), TEXT("Function")},
        {TEXT("Core.Enum"), UEnum::StaticClass(), TEXT("Enum")},
        {TEXT("Core.ParamStack"), UParamStack::StaticClass(), TEXT("ParamStack")},
        {TEXT("core.paramstack"), UParamStack::StaticClass(), TEXT("ParamStack")},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(Utf8(C.Path));
        EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), nullptr, C.Path), C.Class);
        EXPECT_TRUE(FString(C.Class->GetName()).ExactEquals(C.Name));
        EXPECT_TRUE(C.Class->GetOuter() && FString(C.Class->GetOuter()->GetName()) == TEXT("Core"));
        EXPECT_TRUE(C.Class->ClassConfigName.ExactEquals(TEXT("System")));
        EXPECT_TRUE(C.Class->HasAnyFlags(RF_StaticObject));
        EXPECT_TRUE(C.Class->IsChildOf(UObject::StaticClass()));
    }
    EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
    EXPECT_EQ(UObject::StaticClass()->GetClass(), UClass::StaticClass());
    EXPECT_TRUE(FString(UObject::StaticClass()->GetFullName()).ExactEquals(TEXT("Class Core.Object")));
}

TEST_F(FObjectTest, AllocationIsZeroFilledAndTheConstructorTakesTheHeader) {
    UPackage* Pkg = UObject::CreatePackage(nullptr, TEXT("AllocPkg"));
    UObject* Mem = UObject::StaticAllocateObject(UCoreTestThing::StaticClass(), Pkg, FName(TEXT("First")), RF_Native);
    ASSERT_NE(Mem, nullptr);
    // Everything past the C++ header is zero before construction.
    const BYTE* Bytes = (const BYTE*)Mem;
    // The scan starts one pointer in, past the vtable pointer of the C++ header. Every other byte,
    // including Value and the header fields, must already be zero.
    for (size_t i = sizeof(void*); i < sizeof(UCoreTestThing); i++) ASSERT_EQ(Bytes[i], 0) << i;
    // Runs the constructor in place on the allocated memory. The class, outer, name, flags and
    // index that StaticAllocateObject set are still there afterwards, as the checks below show.
    UCoreTestThing::InternalConstructor(Mem);
    UCoreTestThing* T = (UCoreTestThing*)Mem;
    Made.push_back(T);
    EXPECT_EQ(T->Value, 0);
    EXPECT_EQ(T->GetClass(), UCoreTestThing::StaticClass());
    EXPECT_EQ(T->GetOuter(), Pkg);
    EXPECT_TRUE(FString(T->GetName()).ExactEquals(TEXT("First")));
    EXPECT_TRUE(T->HasAnyFlags(RF_Native));
    EXPECT_FALSE(T->HasAnyFlags(RF_StaticObject));
    // GetIndex is the object's slot in the global list, and that slot points back at the object.
    EXPECT_EQ(UObject::GetIndexedObject(T->GetIndex()), T);
    EXPECT_TRUE(T->GetPathName().ExactEquals(TEXT("AllocPkg.First")));
    EXPECT_TRUE(T->GetFullName().ExactEquals(TEXT("CoreTestThing AllocPkg.First")));
}

// With no arguments Make uses the transient package and no name, so the path is "Transient.None".
// The package is rooted, which keeps garbage collection from freeing it.
TEST_F(FObjectTest, OperatorNewPlacesTheObjectInTheTransientPackage) {
    UCoreTestThing* T = Make();
    EXPECT_EQ(T->GetOuter(), UObject::GetTransientPackage());
    EXPECT_EQ(T->GetFName(), NAME_None);
    EXPECT_TRUE(T->GetPathName().ExactEquals(TEXT("Transient.None")));
    EXPECT_TRUE(UObject::GetTransientPackage()->HasAnyFlags(RF_RootSet));
}

// The subclass has no DECLARE_CLASS, so it reports its parent's class, while the memory it gets
// must still fit its own C++ size.
TEST_F(FObjectTest, AnUndeclaredSubclassGetsTheMemoryItNeeds) {
    // Its parent's operator new must not hand out only the parent's size.
    UCoreTestUndeclared* U = new UCoreTestUndeclared();
    Made.push_back(U);
    std::memset(U->Payload, 0xAB, sizeof(U->Payload));
    EXPECT_EQ(U->GetClass(), UCoreTestThing::StaticClass());
}

// Deleting A empties its slot, and the next allocation takes that same slot. The destructor calls
// ConditionalDestroy, so one delete raises both counters to 1.
TEST_F(FObjectTest, FreedSlotsAreReused) {
    UCoreTestThing* A = Make();
    INT Slot = A->GetIndex();
    delete A;
    EXPECT_EQ(UObject::GetIndexedObject(Slot), nullptr);
    UCoreTestThing* B = Make();
    EXPECT_EQ(B->GetIndex(), Slot);
    EXPECT_EQ(UObject::GetIndexedObject(Slot), B);
    EXPECT_EQ(UCoreTestThing::Destructed, 1);
    EXPECT_EQ(UCoreTestThing::Destroyed, 1);
}

// IsA walks the registered super chain. Cast returns the same pointer on a match and null
// otherwise. The derived class lives in CoreTests and keeps its C++ name.
TEST_F(FObjectTest, IsAFollowsTheRegisteredParents) {
    UCoreTestDerived* D = new UCoreTestDerived();
    Made.push_back(D);
    EXPECT_TRUE(D->IsA(UCoreTestDerived::StaticClass()));
    EXPECT_TRUE(D->IsA(UCoreTestThing::StaticClass()));
    EXPECT_TRUE(D->IsA(UObject::StaticClass()));
    EXPECT_FALSE(D->IsA(UPackage::StaticClass()));
    EXPECT_EQ(Cast<UCoreTestThing>(D), D);
    EXPECT_EQ(Cast<UPackage>(D), nullptr);
    EXPECT_TRUE(FString(UCoreTestDerived::StaticClass()->GetOuter()->GetName()).ExactEquals(TEXT("CoreTests")));
    EXPECT_TRUE(UCoreTestDerived::StaticClass()->CppName.ExactEquals(TEXT("UCoreTestDerived")));
}

TEST_F(FObjectTest, FindByPlainOrDottedNameIgnoringCase) {
    // A dotted name creates nested packages, Group inside FindPkg, and returns the innermost one.
    UPackage* Pkg = UObject::CreatePackage(nullptr, TEXT("FindPkg.Group"));
    ASSERT_NE(Pkg, nullptr);
    UPackage* Top = (UPackage*)Pkg->GetOuter();
    ASSERT_NE(Top, nullptr);
    EXPECT_TRUE(FString(Top->GetName()).ExactEquals(TEXT("FindPkg")));
    UCoreTestDerived* Leaf = new (Pkg, FName(TEXT("Leaf"))) UCoreTestDerived();
    Made.push_back(Leaf);
    UCoreTestThing* Other = Make(Top, TEXT("Other"));

    struct {
        UClass* Class;
        UObject* Outer;
        const TCHAR* Name;
        UBOOL bExact;
        UObject* Expected;
    } Cases[] = {
        {UCoreTestThing::StaticClass(), nullptr, TEXT("FindPkg.Group.Leaf"), 0, Leaf},
        {UCoreTestThing::StaticClass(), nullptr, TEXT("findpkg.GROUP.leaf"), 0, Leaf},
        {UCoreTestThing::StaticClass(), Pkg, TEXT("Leaf"), 0, Leaf},
        {UCoreTestThing::StaticClass(), Top, TEXT("Group.Leaf"), 0, Leaf},
        {UCoreTestThing::StaticClass(), ANY_PACKAGE, TEXT("Leaf"), 0, Leaf},
        {UCoreTestThing::StaticClass(), ANY_PACKAGE, TEXT("Group.Leaf"), 0, Leaf},
        {nullptr, ANY_PACKAGE, TEXT("leaf"), 0, Leaf},
        {UCoreTestThing::StaticClass(), Pkg, TEXT("Leaf"), 1, nullptr},  // exactly a Derived
        {UCoreTestDerived::StaticClass(), Pkg, TEXT("Leaf"), 1, Leaf},
        {UPackage::StaticClass(), Pkg, TEXT("Leaf"), 0, nullptr},
        {UCoreTestThing::StaticClass(), nullptr, TEXT("Leaf"), 0, nullptr},  // not top-level
        {UCoreTestThing::StaticClass(), Top, TEXT("Other"), 0, Other},
        {UCoreTestThing::StaticClass(), Pkg, TEXT("Other"), 0, nullptr},
        {UPackage::StaticClass(), nullptr, TEXT("FindPkg"), 0, Top},
        {nullptr, nullptr, TEXT(""), 0, nullptr},
        {nullptr, nullptr, TEXT("."), 0, nullptr},
        {nullptr, nullptr, TEXT("FindPkg..Leaf"), 0, nullptr},
        {nullptr, nullptr, TEXT("FindPkg.Group."), 0, nullptr},
        {nullptr, ANY_PACKAGE, TEXT("NoSuchObjectAnywhere"), 0, nullptr},
    };
    // With a null outer the name is a full path from the top level, so a bare "Leaf" misses. A
    // given outer makes the name relative. ANY_PACKAGE matches a name or path tail in any package.
    // bExact demands exactly the class, so Thing misses a Derived. A null class matches any class.
    // Empty paths, lone dots, doubled dots and trailing dots never match.
    for (auto& C : Cases) {
        SCOPED_TRACE(Utf8(C.Name));
        EXPECT_EQ(UObject::StaticFindObject(C.Class, C.Outer, C.Name, C.bExact), C.Expected);
    }
    // A null name is simply a miss.
    EXPECT_EQ(UObject::StaticFindObject(nullptr, nullptr, nullptr), nullptr);

    // A path longer than any the interface uses is found, and refused, the same way.
    const FString LongPath = FString(TEXT("FindPkg.")) + FString(std::u16string(150, u'G').c_str());
    // The path is 8 + 150 characters. The find must take it whole and still reject doubled and
    // trailing dots.
    UPackage* LongPkg = UObject::CreatePackage(nullptr, *LongPath);
    ASSERT_NE(LongPkg, nullptr);
    UCoreTestThing* Deep = Make(LongPkg, TEXT("Deep"));
    EXPECT_EQ(UObject::StaticFindObject(UCoreTestThing::StaticClass(), nullptr, *(LongPath + TEXT(".Deep"))), Deep);
    EXPECT_EQ(UObject::StaticFindObject(UCoreTestThing::StaticClass(), nullptr, *(LongPath + TEXT("..Deep"))), nullptr);
    EXPECT_EQ(UObject::StaticFindObject(UCoreTestThing::StaticClass(), nullptr, *(LongPath + TEXT(".Deep."))), nullptr);

    // A destroyed object is no longer found.
    Leaf->ConditionalDestroy();
    // The destroyed Leaf stays in the object list until it is freed, yet the find skips it.
    EXPECT_EQ(UObject::StaticFindObject(UCoreTestThing::StaticClass(), Pkg, TEXT("Leaf")), nullptr);
}

// On a miss the checked find throws FAssertionFailed, with the searched path in the message,
// instead of returning null. On a hit it returns the same object as the plain find.
TEST_F(FObjectTest, CheckedFindOfAMissingObjectIsFatal) {
    try {
        UObject::StaticFindObjectChecked(UCoreTestThing::StaticClass(), ANY_PACKAGE, TEXT("Missing.Thing"));
        FAIL() << "no error";
    } catch (const FAssertionFailed& E) {
        EXPECT_NE(Utf8(E.Message).find("Missing.Thing"), std::string::npos) << Utf8(E.Message);
    }
    UCoreTestThing* T = Make(UObject::GetTransientPackage(), TEXT("Present"));
    EXPECT_EQ(UObject::StaticFindObjectChecked(UCoreTestThing::StaticClass(), ANY_PACKAGE, TEXT("Present")), T);
}

// The second ConditionalDestroy does nothing. The later delete runs the destructor, whose own
// ConditionalDestroy is also a no-op, so Destroyed stays 1.
TEST_F(FObjectTest, ConditionalDestroyRunsDestroyOnce) {
    UCoreTestThing* T = Make();
    T->ConditionalDestroy();
    T->ConditionalDestroy();
    EXPECT_EQ(UCoreTestThing::Destroyed, 1);
    EXPECT_TRUE(T->HasAnyFlags(RF_Destroyed));
    EXPECT_TRUE(IsAlive(T));  // destroyed, not freed
    delete T;
    EXPECT_EQ(UCoreTestThing::Destroyed, 1);
    EXPECT_EQ(UCoreTestThing::Destructed, 1);
}

// An object is freed when it is destroyed or pending kill, unless it is rooted, held in
// GGlobalTempObjects, or carries a flag in the keep mask passed to CollectGarbage (RF_Native in
// the first pass). Of the seven rows two are freed: the destroyed one and the pending-kill one.
TEST_F(FObjectTest, CollectGarbageFreesDestroyedUnrootedObjects) {
    struct {
        const char* What;
        DWORD Flags;
        UBOOL bDestroy;
        UBOOL bTemp;
        UBOOL bFreed;
    } Cases[] = {
        {"live", 0, 0, 0, 0},
        {"destroyed", 0, 1, 0, 1},
        {"pending kill", RF_PendingKill, 0, 0, 1},
        {"destroyed and rooted", RF_RootSet, 1, 0, 0},
        {"destroyed, native kept", RF_Native, 1, 0, 0},
        {"destroyed, held as temp", 0, 1, 1, 0},
        {"live and rooted", RF_RootSet, 0, 0, 0},
    };
    std::vector<UCoreTestThing*> Objects;
    for (auto& C : Cases) {
        UCoreTestThing* T = Make(UObject::GetTransientPackage(), nullptr, C.Flags);
        if (C.bDestroy) T->ConditionalDestroy();
        if (C.bTemp) GGlobalTempObjects.AddItem(T);
        Objects.push_back(T);
    }
    INT Expected = 0;
    for (auto& C : Cases) Expected += C.bFreed;
    // The return value is the number of objects freed, here 2.
    EXPECT_EQ(UObject::CollectGarbage(RF_Native), Expected);
    for (size_t i = 0; i < Objects.size(); i++) {
        SCOPED_TRACE(Cases[i].What);
        EXPECT_EQ(IsAlive(Objects[i]), !Cases[i].bFreed);
    }
    // Pending kill was destroyed before it was freed.
    EXPECT_EQ(UCoreTestThing::Destroyed, 5);
    // Destroyed reaches 5: four rows destroyed by hand, plus the pending-kill object, which is
    // destroyed during collection. Destructed counts only the objects actually freed.
    EXPECT_EQ(UCoreTestThing::Destructed, Expected);
    // Releases the temp hold, so row 5 can be collected in the next pass.
    GGlobalTempObjects.RemoveItem(Objects[5]);
    // Without the keep flag the native-held one goes as well, and the temp one now.
    EXPECT_EQ(UObject::CollectGarbage(0), 2);
    // Row 3 survives even a zero keep mask because it is rooted, although it is destroyed.
    EXPECT_TRUE(IsAlive(Objects[3]));
    Objects[3]->RemoveFromRoot();
    // Unrooted now, the destroyed row 3 goes, and it is the only object freed.
    EXPECT_EQ(UObject::CollectGarbage(0), 1);
}

TEST_F(FObjectTest, FreeingAnObjectFreesWhatIsInsideIt) {
    UCoreTestThing* Outer = Make();
    UCoreTestThing* Inner = Make(Outer, TEXT("Inner"));
    UCoreTestThing* Deeper = Make(Inner, TEXT("Deeper"));
    UCoreTestThing* Kept = Make(Outer, TEXT("Kept"), RF_RootSet);
    Outer->ConditionalDestroy();
    // Destroying Outer frees it and everything nested in it, Inner and Deeper through Inner: three
    // objects. Kept is rooted and survives.
    EXPECT_EQ(UObject::CollectGarbage(), 3);
    EXPECT_FALSE(IsAlive(Outer));
    EXPECT_FALSE(IsAlive(Inner));
    EXPECT_FALSE(IsAlive(Deeper));
    ASSERT_TRUE(IsAlive(Kept));
    // The survivor is moved to the transient package, so its outer never points at freed memory.
    EXPECT_EQ(Kept->GetOuter(), UObject::GetTransientPackage());
    EXPECT_EQ(UCoreTestThing::Destructed, 3);
}

TEST_F(FObjectTest, StaticConstructObjectUsesTheNearestConstructionHook) {
    // A class made at run time without a hook of its own builds with its parent's.
    UClass* Runtime = new UClass(TEXT("RuntimeThing"), TEXT("CoreTestsRuntime"), UCoreTestThing::StaticClass(), 0, nullptr);
    // The class takes its super class's property size, and StaticConstructObject builds it with
    // the nearest construction hook up the chain, UCoreTestThing's, which leaves Value at zero.
    // StaticLoadClass then finds the class by package and name.
    Made.push_back(Runtime);
    EXPECT_EQ(Runtime->GetPropertiesSize(), UCoreTestThing::StaticClass()->GetPropertiesSize());
    UObject* O = UObject::StaticConstructObject(Runtime, UObject::GetTransientPackage(), FName(TEXT("Built")));
    ASSERT_NE(O, nullptr);
    EXPECT_EQ(O->GetClass(), Runtime);
    EXPECT_TRUE(O->IsA(UCoreTestThing::StaticClass()));
    EXPECT_EQ(((UCoreTestThing*)O)->Value, 0);
    EXPECT_EQ(UObject::StaticLoadClass(UCoreTestThing::StaticClass(), nullptr, TEXT("CoreTestsRuntime.RuntimeThing")), Runtime);

    // Deleting the class frees its objects first.
    INT Index = O->GetIndex();
    // Deleting the class first frees its instance, which runs the test destructor once and empties
    // O's slot. After that the class can no longer be found.
    delete Runtime;
    EXPECT_NE(UObject::GetIndexedObject(Index), O);
    EXPECT_EQ(UCoreTestThing::Destructed, 1);
    EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("CoreTestsRuntime.RuntimeThing")), nullptr);
}

TEST_F(FObjectTest, AllocationFailuresGiveNull) {
    UClass* Abstract = new UClass(TEXT("AbstractThing"), TEXT("CoreTestsRuntime"), UCoreTestThing::StaticClass(), 0,
                                  nullptr, CLASS_Abstract);
    Made.push_back(Abstract);
    // A null class gives null. The abstract class refuses construction, returns null and logs why.
    EXPECT_EQ(UObject::StaticAllocateObject(nullptr), nullptr);
    EXPECT_EQ(UObject::StaticConstructObject(Abstract), nullptr);
    EXPECT_TRUE(appLogContains(TEXT("the class is abstract")));
    // Freeing memory that is not an object's is refused, not done.
    INT NotAnObject = 0;
    // A pointer that did not come from object allocation is logged and left alone.
    UObject::FreeObjectMemory(&NotAnObject);
    EXPECT_TRUE(appLogContains(TEXT("is not an object's memory")));
}

// The object the loader hands out, and how many times the loader has been called.
UObject* GLoaderResult = nullptr;
INT GLoaderCalls = 0;
// Supplies only "Supplied.Thing" and returns null for every other name. Every call is counted,
// hits and misses alike.
UObject* ThingLoader(UClass* Class, const TCHAR* FullName, DWORD LoadFlags) {
    GLoaderCalls++;
    if (FString(FullName) == TEXT("Supplied.Thing")) return GLoaderResult;
    return nullptr;
}

TEST_F(FObjectTest, StaticLoadObjectAsksTheLoadersAlongTheClassChain) {
    UPackage* Pkg = UObject::CreatePackage(nullptr, TEXT("Supplied"));
    GLoaderResult = new (Pkg, FName(TEXT("Thing"))) UCoreTestDerived();
    Made.push_back(GLoaderResult);
    GLoaderResult->ConditionalDestroy();  // hidden from finding, so only the loader supplies it
    GLoaderCalls = 0;
    // Registered on the parent class only. The null registration at the end of the test removes it
    // again, so later tests do not reach it.
    UObject::RegisterLoader(UCoreTestThing::StaticClass(), &ThingLoader);

    // Asked for the derived class, the parent's loader is found along the chain.
    EXPECT_EQ(UObject::StaticLoadObject(UCoreTestDerived::StaticClass(), nullptr, TEXT("Supplied.Thing")), GLoaderResult);
    EXPECT_EQ(GLoaderCalls, 1);
    // A miss is null with one log line per name, however often it is asked for.
    for (INT i = 0; i < 3; i++)
        EXPECT_EQ(UObject::StaticLoadObject(UCoreTestThing::StaticClass(), nullptr, TEXT("Supplied.Absent")), nullptr);
    // Three identical misses leave one log line, and LOAD_NoWarn suppresses even that.
    EXPECT_EQ(CountLogLines(TEXT("Supplied.Absent")), 1);
    EXPECT_EQ(UObject::StaticLoadObject(UCoreTestThing::StaticClass(), nullptr, TEXT("Supplied.Quiet"), nullptr, LOAD_NoWarn),
              nullptr);
    EXPECT_EQ(CountLogLines(TEXT("Supplied.Quiet")), 0);
    // A class without a loader on its chain gets nothing from it.
    GLoaderCalls = 0;
    // UPackage does not derive from UCoreTestThing, so the loader is not asked at all.
    EXPECT_EQ(UObject::StaticLoadObject(UPackage::StaticClass(), nullptr, TEXT("Supplied.Thing"), nullptr, LOAD_NoWarn), nullptr);
    EXPECT_EQ(GLoaderCalls, 0);
    // Unregisters the loader by registering null for the same class.
    UObject::RegisterLoader(UCoreTestThing::StaticClass(), nullptr);
}

// How many times the script-package loader has run.
INT GPackageLoads = 0;
// Creates class OnDemand in the package it is given, parented to UCoreTestThing, so it builds with
// that class's hook.
void LoadOnDemandPackage(UPackage* Package) {
    GPackageLoads++;
    new UClass(TEXT("OnDemand"), Package->GetName(), UCoreTestThing::StaticClass(), 0, nullptr);
}

TEST_F(FObjectTest, LoadPackageRunsTheScriptPackageLoaderOnce) {
    GPackageLoads = 0;
    RegisterScriptPackage(TEXT("OnDemandPkg"), &LoadOnDemandPackage);
    EXPECT_FALSE(IsScriptPackageLoaded(TEXT("OnDemandPkg")));
    struct {
        const TCHAR* File;
    } Names[] = {{TEXT("..\\System\\OnDemandPkg.u")}, {TEXT("OnDemandPkg")}, {TEXT("../System/ondemandpkg.U")}};
    // The three file names, with backslashes, bare, or with forward slashes and other cases,
    // reduce to the same package name. So all three give the same package, and the loader runs
    // only for the first.
    UPackage* First = nullptr;
    for (auto& N : Names) {
        SCOPED_TRACE(Utf8(N.File));
        UPackage* P = UObject::LoadPackage(nullptr, N.File);
        ASSERT_NE(P, nullptr);
        if (!First) First = P;
        EXPECT_EQ(P, First);
    }
    EXPECT_EQ(GPackageLoads, 1);
    EXPECT_TRUE(IsScriptPackageLoaded(TEXT("OnDemandPkg")));
    EXPECT_NE(UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("OnDemandPkg.OnDemand")), nullptr);

    // Packages that nothing supplies.
    EXPECT_EQ(UObject::LoadPackage(nullptr, TEXT("..\\System\\NoSuchPackage.u")), nullptr);
    // The log names the package without its directory or extension.
    EXPECT_TRUE(appLogContains(TEXT("Failed to load package 'NoSuchPackage'")));
    EXPECT_EQ(UObject::LoadPackage(nullptr, TEXT("")), nullptr);
    // Both an empty name and a bare directory give null.
    EXPECT_EQ(UObject::LoadPackage(nullptr, TEXT("..\\")), nullptr);
    // A package that exists natively loads as itself.
    EXPECT_EQ(UObject::LoadPackage(nullptr, TEXT("Core")), UObject::StaticClass()->GetOuter());

    // Unregistering frees the classes it made.
    UnregisterScriptPackage(TEXT("OnDemandPkg"));
    EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("OnDemandPkg.OnDemand")), nullptr);
}

// A class loads only if it is the base or derives from it. Otherwise the result is null and "is
// not a child class of" is logged. A null base accepts any class, and the lower-case row shows
// that paths ignore case.
TEST_F(FObjectTest, StaticLoadClassChecksTheBaseAndLoadsThePackage) {
    GPackageLoads = 0;
    RegisterScriptPackage(TEXT("LazyPkg"), &LoadOnDemandPackage);
    struct {
        UClass* Base;
        const TCHAR* Path;
        const TCHAR* ExpectedPath;  // null: no class
    } Cases[] = {
        {UObject::StaticClass(), TEXT("Core.ParamStack"), TEXT("Core.ParamStack")},
        {UParamStack::StaticClass(), TEXT("Core.ParamStack"), TEXT("Core.ParamStack")},
        {nullptr, TEXT("core.paramstack"), TEXT("Core.ParamStack")},
        {UPackage::StaticClass(), TEXT("Core.ParamStack"), nullptr},
        {UCoreTestThing::StaticClass(), TEXT("LazyPkg.OnDemand"), TEXT("LazyPkg.OnDemand")},
        {UPackage::StaticClass(), TEXT("LazyPkg.OnDemand"), nullptr},
        {UObject::StaticClass(), TEXT("LazyPkg.Absent"), nullptr},
        {UObject::StaticClass(), TEXT("NoPkg.Absent"), nullptr},
        {UObject::StaticClass(), TEXT(""), nullptr},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(Utf8(C.Path));
        UClass* Found = UObject::StaticLoadClass(C.Base, nullptr, C.Path, nullptr, 0x4000000);
        if (!C.ExpectedPath)
            EXPECT_EQ(Found, nullptr);
        else
            EXPECT_TRUE(Found && Found->GetPathName().ExactEquals(C.ExpectedPath));
    }
    // LazyPkg is loaded on its first row and reused by the other two, so the loader runs once.
    // NoPkg has no registered loader.
    EXPECT_EQ(GPackageLoads, 1);
    EXPECT_TRUE(appLogContains(TEXT("is not a child class of")));
    UnregisterScriptPackage(TEXT("LazyPkg"));
}

TEST_F(FObjectTest, EnumerationsAreFoundInsideTheirOuter) {
    UClass* Owner = new UClass(TEXT("EnumOwner"), TEXT("CoreTestsRuntime"), nullptr, 0, nullptr);
    Made.push_back(Owner);
    // The enumeration is placed inside the class. Names are added in order, so each name's index
    // is its position: IK_LeftMouse is 1.
    UEnum* E = new (Owner, FName(TEXT("EInputKey"))) UEnum();
    for (const TCHAR* N : {TEXT("IK_None"), TEXT("IK_LeftMouse"), TEXT("IK_RightMouse")}) E->Names.AddItem(FName(N));
    EXPECT_EQ(E->GetClass(), UEnum::StaticClass());

    // The checked find takes the owning class as its outer. With the transient package as outer
    // the same name misses and throws, as do unknown names.
    UEnum* Found = (UEnum*)UObject::StaticFindObjectChecked(UEnum::StaticClass(), Owner, TEXT("EInputKey"));
    ASSERT_EQ(Found, E);
    EXPECT_TRUE(FString(*Found->GetEnum(1)).ExactEquals(TEXT("IK_LeftMouse")));
    // An index past the end gives NAME_None, and FindEnumIndex ignores case.
    EXPECT_EQ(Found->GetEnum(99), NAME_None);
    EXPECT_EQ(Found->FindEnumIndex(FName(TEXT("ik_rightmouse"))), 2);
    EXPECT_TRUE(E->GetPathName().ExactEquals(TEXT("CoreTestsRuntime.EnumOwner.EInputKey")));
    EXPECT_EQ(FindObject<UEnum>(ANY_PACKAGE, TEXT("EnumOwner.EInputKey")), E);
    EXPECT_THROW(UObject::StaticFindObjectChecked(UEnum::StaticClass(), Owner, TEXT("ENoSuchEnum")), FAssertionFailed);
    EXPECT_THROW(UObject::StaticFindObjectChecked(UEnum::StaticClass(), UObject::GetTransientPackage(), TEXT("EInputKey")),
                 FAssertionFailed);

    // The enumeration goes with its class.
    INT Index = E->GetIndex();
    // Deleting the owning class also frees the enumeration inside it, so its slot no longer holds
    // E.
    delete Owner;
    EXPECT_NE(UObject::GetIndexedObject(Index), (UObject*)E);
}

}  // namespace
