// Helpers of the object-system and script tests: log queries, a class of the test program
// that counts its destructions, and a fixture that loads the test module.
#pragma once

#include <dlfcn.h>

#include <string>

#include "Core.h"
#include "TestModuleTypes.h"
#include "TestSupport.h"

// The test program is a module of its own, package "CoreTests".
DECLARE_PACKAGE()

// Lines of the log history holding Sub (exact case).
inline INT CountLogLines(const TCHAR* Sub) {
    INT N = 0;
    for (const FString& Line : appLogHistory())
        if (appStrstr(*Line, Sub)) N++;
    return N;
}

// The event of the last log line holding Sub; NAME_None when there is none.
inline INT LogEventOf(const TCHAR* Sub) {
    const TArray<FString>& Lines = appLogHistory();
    const TArray<INT>& Events = appLogHistoryEvents();
    for (INT i = Lines.Num() - 1; i >= 0; i--)
        if (appStrstr(*Lines(i), Sub)) return i < Events.Num() ? Events(i) : NAME_None;
    return NAME_None;
}

inline std::string Utf8(const FString& S) { return appToUTF8(S); }

// A plain class of the test program. Its destructor and Destroy are counted.
class UCoreTestThing : public UObject {
    DECLARE_CLASS(UCoreTestThing, UObject, 0, CoreTests)
public:
    UCoreTestThing() = default;
    ~UCoreTestThing() override {
        ConditionalDestroy();
        Destructed++;
    }
    void Destroy() override {
        Destroyed++;
        UObject::Destroy();
    }
    INT Value;  // left to the zero-filled allocation
    static INT Destructed;
    static INT Destroyed;
};

class UCoreTestDerived : public UCoreTestThing {
    DECLARE_CLASS(UCoreTestDerived, UCoreTestThing, 0, CoreTests)
public:
    UCoreTestDerived() = default;
};

// Loads the test module for each test and unloads it afterwards.
class FTestModuleTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        Handle = dlopen(VELPANE_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(Handle, nullptr) << dlerror();
        GAddNativeLibrary(Handle);
    }
    void TearDown() override {
        Unload();
        FVelpaneTest::TearDown();
    }
    void Unload() {
        if (!Handle) return;
        GRemoveNativeLibrary(Handle);
        dlclose(Handle);
        Handle = nullptr;
    }
    // The class object behind "autoclass<CppName>".
    UClass* ModuleClass(const char* CppName) const {
        void* P = dlsym(Handle, (std::string("autoclass") + CppName).c_str());
        return P ? *(UClass**)P : nullptr;
    }
    template <class T> T ModuleExport(const char* Name) const { return (T)dlsym(Handle, Name); }

    void* Handle = nullptr;
};
