// Registration from a separately loaded module: its classes, their registered parents,
// construction through the hook, and unloading.
#include <vector>

#include "TestObjectHelpers.h"

namespace {

// Counts calls to CountModuleDestroy once the unload test installs it as the module's destroy
// hook; the test zeroes it before it makes any objects.
INT GModuleObjectsDestroyed = 0;
// The name argument is ignored because only the number of calls is checked, against 8 after the
// unload.
void CountModuleDestroy(const TCHAR*) { GModuleObjectsDestroyed++; }

// Each case gives a class's C++ name, the engine name it must register under and the C++ name of
// its registered parent. For the trade and GM quest windows, the registered parent differs from
// the C++ base noted beside them, and the test requires the registered one.
TEST_F(FTestModuleTest, ClassesRegisterInTheModulesPackage) {
    struct {
        const char* Cpp;
        const TCHAR* EngineName;
        const char* ParentCpp;  // null: Core's Object
    } Cases[] = {
        {"UTestWnd", TEXT("TestWnd"), nullptr},
        {"UTestItemWnd", TEXT("TestItemWnd"), "UTestWnd"},
        {"UTestTradeWnd", TEXT("TestTradeWnd"), "UTestWnd"},  // C++ base: UTestItemWnd
        {"UTestGMQuestWnd", TEXT("TestGMQuestWnd"), "UTestQuestWnd"},  // C++ base: UTestGaraWnd
        {"UTestHooked", TEXT("TestHooked"), nullptr},
        {"UTestNatives", TEXT("TestNatives"), nullptr},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(C.Cpp);
        // The class is looked up by its C++ name; the StaticLoadClass check below must reach the
        // same object through "TestPkg." plus the engine name.
        UClass* Class = ModuleClass(C.Cpp);
        ASSERT_NE(Class, nullptr);
        EXPECT_TRUE(FString(Class->GetName()).ExactEquals(C.EngineName));
        // The test program exports a GPackage of its own; the module's stays its own.
        ASSERT_NE(Class->GetOuter(), nullptr);
        EXPECT_TRUE(FString(Class->GetOuter()->GetName()).ExactEquals(TEXT("TestPkg")));
        // A case with no parent must hang directly under Core's Object class.
        EXPECT_EQ(Class->GetSuperClass(), C.ParentCpp ? ModuleClass(C.ParentCpp) : UObject::StaticClass());
        EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
        EXPECT_EQ(Class->ClassObjectFlags, 0x04084004u);
        EXPECT_TRUE(Class->HasAnyFlags(RF_StaticObject));
        EXPECT_TRUE(Class->CppName.ExactEquals(appFromUTF8(C.Cpp)));
        FString Path = FString(TEXT("TestPkg.")) + C.EngineName;
        EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, *Path), Class);
    }
    // Core's own test class is in CoreTests. This shows TestPkg is the module's own package and
    // not the package every class lands in.
    EXPECT_TRUE(FString(UCoreTestThing::StaticClass()->GetOuter()->GetName()).ExactEquals(TEXT("CoreTests")));
}

// IsA on an object and IsChildOf on its class must agree in every case. Both follow the registered
// parent chain, so a trade window counts as a window but not as an item window, even though C++
// derives it from the item window.
TEST_F(FTestModuleTest, IsAFollowsTheRegisteredParentNotTheCppBase) {
    struct {
        const char* ObjectClass;
        const char* TestedClass;  // null: Core's Object
        UBOOL Expected;
    } Cases[] = {
        {"UTestTradeWnd", "UTestTradeWnd", 1}, {"UTestTradeWnd", "UTestWnd", 1},
        {"UTestTradeWnd", "UTestItemWnd", 0},  {"UTestGMQuestWnd", "UTestQuestWnd", 1},
        {"UTestGMQuestWnd", "UTestGaraWnd", 0}, {"UTestGMQuestWnd", "UTestWnd", 1},
        {"UTestGMQuestWnd", nullptr, 1},        {"UTestItemWnd", "UTestWnd", 1},
        {"UTestWnd", "UTestItemWnd", 0},
    };
    for (auto& C : Cases) {
        SCOPED_TRACE(std::string(C.ObjectClass) + " IsA " + (C.TestedClass ? C.TestedClass : "UObject"));
        // Only the class is given, so each object gets the default outer and name.
        UObject* O = UObject::StaticConstructObject(ModuleClass(C.ObjectClass));
        ASSERT_NE(O, nullptr);
        UClass* Tested = C.TestedClass ? ModuleClass(C.TestedClass) : UObject::StaticClass();
        EXPECT_EQ(O->IsA(Tested), C.Expected);
        EXPECT_EQ(O->GetClass()->IsChildOf(Tested), C.Expected);
    }
}

// Inspect is a module export that reports two fields of a hooked object. Untouched must be 0,
// showing the memory was zero-filled, and Built must be 7, showing the class's hook ran. Both
// start at -1 so that a field left unwritten fails.
TEST_F(FTestModuleTest, ObjectsAreZeroFilledAndBuiltByTheirHook) {
    auto Inspect = ModuleExport<FTestInspectHooked>("TestModuleInspectHooked");
    ASSERT_NE(Inspect, nullptr);
    UObject* O = UObject::StaticConstructObject(ModuleClass("UTestHooked"), UObject::GetTransientPackage(), FName(TEXT("Hooked")));
    ASSERT_NE(O, nullptr);
    INT Untouched = -1, Built = -1;
    ASSERT_TRUE(Inspect(O, &Untouched, &Built));
    EXPECT_EQ(Untouched, 0);
    EXPECT_EQ(Built, 7);
    EXPECT_EQ(O->GetClass(), ModuleClass("UTestHooked"));
    EXPECT_TRUE(O->GetFullName().ExactEquals(TEXT("TestHooked Transient.Hooked")));
    // For an object that is not of the hooked class, the inspector returns false.
    EXPECT_FALSE(Inspect(UObject::StaticConstructObject(ModuleClass("UTestWnd")), &Untouched, &Built));
}

TEST_F(FTestModuleTest, UnloadingTheModuleFreesEverythingOfIt) {
    // The module exports a destroy-hook variable; writing CountModuleDestroy into it makes every
    // destruction of a module object bump the counter.
    FTestDestroyHook* Hook = ModuleExport<FTestDestroyHook*>("GTestModuleDestroyHook");
    ASSERT_NE(Hook, nullptr);
    *Hook = &CountModuleDestroy;
    GModuleObjectsDestroyed = 0;

    // Each object is kept as an index and pointer pair. After the unload, the slot at that index
    // must no longer hold that pointer, which checks the object was freed without dereferencing
    // it.
    std::vector<std::pair<INT, UObject*>> Made;
    for (const char* Cpp : {"UTestWnd", "UTestTradeWnd", "UTestGMQuestWnd", "UTestHooked", "UTestNatives"}) {
        UObject* O = UObject::StaticConstructObject(ModuleClass(Cpp));
        ASSERT_NE(O, nullptr);
        Made.emplace_back(O->GetIndex(), O);
    }
    Made[1].second->AddToRoot();             // rooted objects go too: their code is leaving
    Made[2].second->ConditionalDestroy();    // destroyed but not collected yet
    // An owner whose destructor deletes what it owns: each is freed exactly once, though
    // the owned one's class object goes first.
    auto SetChild = ModuleExport<FTestSetChild>("TestModuleSetChild");
    ASSERT_NE(SetChild, nullptr);
    UObject* Owner = UObject::StaticConstructObject(ModuleClass("UTestItemWnd"));
    UObject* Owned = UObject::StaticConstructObject(ModuleClass("UTestGMQuestWnd"));
    // SetChild links the item window to the GM quest window it owns, so both are freed by the
    // owner's destructor and by the unload.
    ASSERT_TRUE(SetChild(Owner, Owned));
    Made.emplace_back(Owner->GetIndex(), Owner);
    Made.emplace_back(Owned->GetIndex(), Owned);
    // A run-time class built on a module class goes with the module.
    UClass* Scripted = new UClass(TEXT("ScriptedWnd"), TEXT("CoreTestsRuntime"), ModuleClass("UTestQuestWnd"), 0, nullptr);
    UObject* ScriptedObj = UObject::StaticConstructObject(Scripted);
    ASSERT_NE(ScriptedObj, nullptr);
    Made.emplace_back(Scripted->GetIndex(), Scripted);
    Made.emplace_back(ScriptedObj->GetIndex(), ScriptedObj);
    UClass* Natives = ModuleClass("UTestNatives");
    // A function and an enum created inside a module class must also be freed with it.
    UFunction* F = DeclareScriptFunction(Natives, TEXT("Bump"), FUNC_Native, {ScriptParam<INT>(TEXT("Delta"), ST_Int)});
    ASSERT_NE(F, nullptr);
    UEnum* E = new (Natives, FName(TEXT("ETestKeys"))) UEnum();
    Made.emplace_back(F->GetIndex(), F);
    Made.emplace_back(E->GetIndex(), E);
    // Kept so that after the unload the test can confirm the package is still the same object.
    UPackage* Pkg = (UPackage*)Natives->GetOuter();
    std::vector<UClass*> Classes;
    // The classes are collected before the unload, because ModuleClass can no longer find them
    // afterwards.
    for (const char* Cpp : {"UTestWnd", "UTestItemWnd", "UTestTradeWnd", "UTestQuestWnd", "UTestGaraWnd", "UTestGMQuestWnd",
                            "UTestHooked", "UTestNatives"})
        Classes.push_back(ModuleClass(Cpp));
    // The path is copied now so the module can be reopened after the unload.
    const std::string Path = VELPANE_TEST_MODULE;

    Unload();
    // With RTLD_NOLOAD, dlopen returns null when the library is not resident; a non-null handle
    // means something still holds the module.
    EXPECT_EQ(dlopen(Path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module stayed loaded";
    EXPECT_EQ(GModuleObjectsDestroyed, 8);
    EXPECT_EQ(UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("CoreTestsRuntime.ScriptedWnd")), nullptr);
    // Only pointers are compared, so no freed object is read.
    for (auto& [I, O] : Made) EXPECT_NE(UObject::GetIndexedObject(I), O) << I;
    // Nothing in the object list still refers to the module's classes.
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* O = UObject::GetIndexedObject(i);
        if (!O) continue;
        for (UClass* C : Classes) {
            ASSERT_NE((void*)O, (void*)C);
            ASSERT_NE(O->GetClass(), C);
            ASSERT_NE(O->GetOuter(), (UObject*)C);
            if (O->IsA(UClass::StaticClass())) {
                ASSERT_NE(((UClass*)O)->GetSuperClass(), C);
            }
        }
    }
    // The package outlives its classes; loading the module again registers them anew.
    EXPECT_EQ(UObject::StaticFindObject(UPackage::StaticClass(), nullptr, TEXT("TestPkg")), (UObject*)Pkg);
    // The log is cleared so that only messages from the reload are counted.
    appClearLogHistory();
    Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(Handle, nullptr);
    // The reopened handle is handed to GAddNativeLibrary, which registers the module's classes
    // again under the same package and path.
    GAddNativeLibrary(Handle);
    UClass* Again = ModuleClass("UTestTradeWnd");
    ASSERT_NE(Again, nullptr);
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("TestPkg.TestTradeWnd")), Again);
    // The reload must not report duplicates, since the earlier classes are gone.
    EXPECT_EQ(CountLogLines(TEXT("registered twice")), 0);
}

}  // namespace
