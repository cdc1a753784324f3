// The script package Velpane: every class registered under its engine name and registered
// parent, IsA through the registered parent, and every native declared and bound by name
// once the package loads.
#include <dlfcn.h>

#include <map>
#include <set>
#include <string>

#include "TestConsoleSupport.h"
#include "VelpaneScriptPackage.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZCountSpin.h"
#include "ZEditBox.h"
#include "ZFrameWnd.h"
#include "ZGMQuestWnd.h"
#include "ZInventoryWnd.h"
#include "ZItemWnd.h"
#include "ZListBox.h"
#include "ZListCtrl.h"
#include "ZMultiEdit.h"
#include "ZMSViewerWnd.h"
#include "ZNameCtrl.h"
#include "ZQuestWnd.h"
#include "ZTextureCtrl.h"

namespace {

// Every registered class of the module, for the generic checks.
std::vector<UClass*> SPkgModuleClasses() {
    std::vector<UClass*> Out;
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* O = UObject::GetIndexedObject(i);
        if (!O || !O->IsA(UClass::StaticClass())) continue;
        UClass* C = (UClass*)O;
        if (C->PackageName == TEXT("Velpane") && !C->CppName.IsEmpty()) Out.push_back(C);
    }
    return Out;
}

UClass* SPkgFindModuleClass(const char* CppName) {
    for (UClass* C : SPkgModuleClasses())
        if (C->CppName.ExactEquals(appFromUTF8(CppName))) return C;
    return nullptr;
}

struct FClassRow {
    const char* Cpp;
    const char* Parent;  // engine name of the registered parent
    DWORD Flags;
};

// The classes of the module as the engine must see them. Parents other than the C++ base
// and non-zero flags are the point of the rows; the rest pin the engine-name rule.
const FClassRow GSPkgClassRows[] = {
    {"ZCObject", "Object", 0},
    {"ZCCmdTarget", "CObject", CLASS_Abstract},
    {"ZCWnd", "CCmdTarget", 0},
    {"ZControl", "CWnd", 0},
    {"ZCFrameWnd", "CWnd", 0},
    {"ZCDrawerWindowInfo", "CObject", 0},
    {"ZCGDevice", "CObject", 0},
    {"ZCPositionInfo", "CObject", 0},
    {"ZCAbstractMain", "CObject", CLASS_Abstract},
    {"ZCVirtualWndMain", "CAbstractMain", 0},
    {"ZQ5Font", "Q5Font", 4},
    {"ZCItem", "Object", 0},
    {"ZCIcon", "Control", 0},
    {"ZCFrameCtrl", "Control", 0},
    {"ZCResizeFrame", "CFrameCtrl", 0},
    {"ZCButton", "Control", 0},
    {"ZCExButton", "CButton", 0},
    {"ZCThumbButton", "CButton", 0},
    {"ZCPushButton", "CButton", 0},
    {"ZCTabButton", "CButton", 0},
    {"ZCEffectButton", "CButton", 0},
    {"UUIEventManager", "Interactions", 0x400000},
    {"UUIScript", "UIEventManager", 0x400000},
    {"ZCScrollWnd", "CWnd", 0},
    {"ZCItemWnd", "CScrollWnd", 0},
    {"ZCCheckBox", "Control", 0},
    {"ZCComboBox", "Control", 0},
    {"ZCCountSpin", "Control", 0},
    {"ZCProgressCtrl", "Control", 0},
    {"ZCDialogBox", "Control", 0},
    {"ZCWarningDialogBox", "CDialogBox", 0},
    {"ZCGaraTVItem", "Control", 0},
    {"ZCGaraTree", "Control", 0},
    {"ZCGaraTreeCtrl", "CScrollWnd", 0},
    {"ZCListBox", "Control", 0},
    {"ZCTextListBox", "CListBox", 0},
    {"ZCHeaderCtrl", "Control", 0},
    {"ZCListCtrl", "Control", 0},
    {"ZCSliderBar", "Control", 0},
    {"ZCSliderCtrl", "Control", 0},
    {"ZCNameCtrl", "Control", 0},
    {"ZStatusIconItem", "CItem", 0},
    {"ZStatusIconCtrl", "Control", 0},
    {"ZCTabControl", "Control", 0},
    {"ZCTextBox", "Control", 0},
    {"ZCTextureCtrl", "Control", 0},
    {"ZCTree", "Control", 0},
    {"ZCTreeCtrl", "CScrollWnd", 0},
    {"ZCCandidateBox", "CWnd", 0},
    {"ZCCompositeBox", "CWnd", 0},
    {"ZCEditBox", "Control", 0},
    {"ZCMultiEdit", "Control", 0},
    {"ZCIMEManager", "Control", 0},
    {"ZCIME", "Control", 0},
    {"ZCKoreanIME", "CIME", 0},
    {"ZCJapaneseIME", "CIME", 0},
    {"ZCTaiwanIME", "CIME", 0},
    {"ZCChineseIME", "CIME", 0},
    {"ZCThaiIME", "CIME", 0},
    {"ZCXMLDebugWnd", "CFrameWnd", 0},
    {"ZConsoleWnd", "Q5ConsoleWnd", 4},
    {"ZCGaraDialogBox", "Control", 0},
};

}  // namespace

TEST(ScriptPackageClasses, EachRowIsRegisteredUnderItsEngineNameParentAndFlags) {
    for (const FClassRow& Row : GSPkgClassRows) {
        SCOPED_TRACE(Row.Cpp);
        UClass* C = SPkgFindModuleClass(Row.Cpp);
        ASSERT_NE(C, nullptr);
        EXPECT_EQ(ToUtf8(C->GetName()), std::string(Row.Cpp + 1));
        ASSERT_NE(C->GetSuperClass(), nullptr);
        EXPECT_EQ(ToUtf8(C->GetSuperClass()->GetName()), Row.Parent);
        EXPECT_EQ(C->ClassFlags, Row.Flags);
    }
}

TEST(ScriptPackageClasses, EveryModuleClassFollowsTheRegistrationRules) {
    std::set<std::string> EngineNames;
    const std::vector<UClass*> Classes = SPkgModuleClasses();
    EXPECT_GE(Classes.size(), std::size(GSPkgClassRows));
    for (UClass* C : Classes) {
        const std::string Cpp = ToUtf8(C->CppName);
        SCOPED_TRACE(Cpp);
        // The engine name is the C++ name less its prefix letter, or, for the messenger's
        // classes that have none, the C++ name as it stands; and unique (names compare
        // without case, as the engine's do).
        const std::string Name = ToUtf8(C->GetName());
        EXPECT_TRUE(Name == Cpp.substr(1) || Name == Cpp) << Name;
        std::string Lower = ToUtf8(C->GetName());
        for (char& Ch : Lower) Ch = (char)tolower((unsigned char)Ch);
        EXPECT_TRUE(EngineNames.insert(Lower).second) << "engine name used twice";
        ASSERT_NE(C->GetOuter(), nullptr);
        EXPECT_TEXT_EQ(C->GetOuter()->GetName(), TEXT("Velpane"));
        EXPECT_NE(C->GetSuperClass(), nullptr);
        EXPECT_EQ(C->ClassWithin, UObject::StaticClass());
        // A construction hook (abstract classes share one) and the autoclass export.
        EXPECT_NE(C->ClassConstructor, nullptr);
        void* Export = dlsym(RTLD_DEFAULT, ("autoclass" + Cpp).c_str());
        ASSERT_NE(Export, nullptr);
        EXPECT_EQ(*(UClass**)Export, C);
    }
}

// ---- IsA follows the registered parent --------------------------------------------------

// An item grid that the engine is told is a plain window (as trade grids are registered).
class ZCSPkgPlainGrid : public ZCItemWnd {
    DECLARE_CLASS(ZCSPkgPlainGrid, ZCItemWnd, 0, VelpaneTests)
public:
    ZCSPkgPlainGrid() = default;
};
IMPLEMENT_CLASS_FULL(ZCSPkgPlainGrid, ZCWnd, 0, TEXT("VelpaneTests"), &ZCSPkgPlainGrid::InternalConstructor)

TEST(ScriptPackageClasses, IsAAndCastFollowTheRegisteredParentNotTheCppBase) {
    UObject* Grid = UObject::StaticConstructObject(ZCSPkgPlainGrid::StaticClass());
    ASSERT_NE(Grid, nullptr);
    EXPECT_TRUE(Grid->IsA(ZCWnd::StaticClass()));
    EXPECT_TRUE(Grid->IsA(ZCCmdTarget::StaticClass()));
    EXPECT_FALSE(Grid->IsA(ZCItemWnd::StaticClass()));
    EXPECT_FALSE(Grid->IsA(ZCScrollWnd::StaticClass()));
    EXPECT_EQ(Cast<ZCItemWnd>(Grid), nullptr);
    EXPECT_EQ(Cast<ZCWnd>(Grid), (ZCWnd*)Grid);
    EXPECT_FALSE(ZCSPkgPlainGrid::StaticClass()->IsChildOf(ZCItemWnd::StaticClass()));
    Grid->ConditionalDestroy();
    UObject::CollectGarbage();
}

// A window the engine is told stands under the item window, which it does not derive from in
// C++ (as the master's quest view stands under the quest window).
class ZCSPkgForeignChild : public ZCWnd {
    DECLARE_CLASS(ZCSPkgForeignChild, ZCWnd, 0, VelpaneTests)
public:
    ZCSPkgForeignChild() = default;
};
IMPLEMENT_CLASS_FULL(ZCSPkgForeignChild, ZCItemWnd, 0, TEXT("VelpaneTests"), &ZCSPkgForeignChild::InternalConstructor)

// IsA answers as the engine's tree says, but a cast to a registered parent the object is not
// in C++ gives null, never a pointer of a type the object is not.
TEST(ScriptPackageClasses, ACastToARegisteredParentTheObjectIsNotInCppGivesNull) {
    struct FForeignRow {
        const char* What;
        UClass* Class;
        UClass* Parent;
        void* (*CastTo)(UObject*);
        const void* (*CastConst)(const UObject*);
    };
#define SPKG_FOREIGN_ROW(What, C, T)                                                            \
    {What, C::StaticClass(), T::StaticClass(), [](UObject* O) -> void* { return Cast<T>(O); }, \
     [](const UObject* O) -> const void* { return Cast<T>(O); }}
    const FForeignRow Rows[] = {
        SPKG_FOREIGN_ROW("a window under the item window", ZCSPkgForeignChild, ZCItemWnd),
        SPKG_FOREIGN_ROW("the master's quest view under the quest window", ZCGMQuestWnd, ZCQuestWnd),
        SPKG_FOREIGN_ROW("a skill viewer page under the inventory grid", ZCMSView_InvenItemWnd, ZCInvenItemWnd),
    };
#undef SPKG_FOREIGN_ROW
    for (const FForeignRow& Row : Rows) {
        SCOPED_TRACE(Row.What);
        UObject* Obj = UObject::StaticConstructObject(Row.Class);
        ASSERT_NE(Obj, nullptr);
        EXPECT_TRUE(Obj->IsA(Row.Parent));
        EXPECT_EQ(Row.CastTo(Obj), nullptr);
        EXPECT_EQ(Row.CastConst(Obj), nullptr);
        // A window in C++ and to the engine alike: that cast still holds.
        EXPECT_EQ(Cast<ZCWnd>(Obj), (ZCWnd*)Obj);
        Obj->ConditionalDestroy();
    }
    UObject::CollectGarbage();
}

// The checked cast and the typed finders and maker take the same care: an object the engine's
// tree admits but that is no T in C++ comes back as null.
TEST(ScriptPackageClasses, TheTypedFindersAndMakerGiveNullForAnObjectThatIsNoTInCpp) {
    UObject* Transient = UObject::GetTransientPackage();
    UObject* Child = UObject::StaticConstructObject(ZCSPkgForeignChild::StaticClass(), Transient, FName(TEXT("SPkgForeign")));
    ASSERT_NE(Child, nullptr);
    ASSERT_TRUE(Child->IsA(ZCItemWnd::StaticClass()));
    appClearLogHistory();
    EXPECT_EQ(CastChecked<ZCItemWnd>(Child), nullptr);
    ASSERT_EQ(appLogHistory().Num(), 1);
    EXPECT_NE(appLogHistory()(0).InStr(TEXT("Cast of")), INDEX_NONE) << ToUtf8(appLogHistory()(0));
    EXPECT_EQ(FindObject<ZCItemWnd>(Transient, TEXT("SPkgForeign")), nullptr);
    EXPECT_EQ(LoadObject<ZCItemWnd>(Transient, TEXT("SPkgForeign"), nullptr, LOAD_NoWarn), nullptr);
    EXPECT_EQ(ConstructObject<ZCItemWnd>(ZCSPkgForeignChild::StaticClass()), nullptr);
    // What the object is in C++ it is still found as.
    EXPECT_EQ(FindObject<ZCWnd>(Transient, TEXT("SPkgForeign")), (ZCWnd*)Child);
    EXPECT_EQ(LoadObject<ZCWnd>(Transient, TEXT("SPkgForeign"), nullptr, LOAD_NoWarn), (ZCWnd*)Child);
    for (INT i = 0; i < UObject::GetObjectCount(); i++)
        if (UObject* O = UObject::GetIndexedObject(i); O && O->GetClass() == ZCSPkgForeignChild::StaticClass())
            O->ConditionalDestroy();
    UObject::CollectGarbage();
}

TEST(ScriptPackageClasses, AbstractClassesAreNeverBuilt) {
    appClearLogHistory();
    EXPECT_EQ(UObject::StaticConstructObject(ZCCmdTarget::StaticClass()), nullptr);
    EXPECT_EQ(UObject::StaticConstructObject(ZCAbstractMain::StaticClass()), nullptr);
    const TArray<FString>& Log = appLogHistory();
    ASSERT_EQ(Log.Num(), 2);
    EXPECT_NE(Log(0).InStr(TEXT("class CCmdTarget: the class is abstract")), INDEX_NONE) << ToUtf8(Log(0));
    EXPECT_NE(Log(1).InStr(TEXT("class CAbstractMain: the class is abstract")), INDEX_NONE) << ToUtf8(Log(1));
}

// ---- Natives -----------------------------------------------------------------------------

class FScriptPackageNativesTest : public FVelpaneTest {};

TEST_F(FScriptPackageNativesTest, EveryNativeRowIsDeclaredAndBoundByNameOnceThePackageLoads) {
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    std::set<std::string> Seen;
    INT Rows = 0;
    for (const FVelpaneNativeRow* R = GetFirstVelpaneNativeRow(); R; R = R->Next, Rows++) {
        const std::string Key = ToUtf8(R->CppClass) + "." + ToUtf8(R->Name);
        SCOPED_TRACE(Key);
        EXPECT_TRUE(Seen.insert(Key).second) << "declared twice";
        UClass* C = R->GetClass();
        ASSERT_NE(C, nullptr);
        EXPECT_TRUE(C->CppName.ExactEquals(R->CppClass));
        UFunction* F = C->FindOwnFunction(FName(R->Name));
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->FunctionFlags & FUNC_Native);
        EXPECT_NE(F->Func, nullptr) << "not bound";
        // Bound to the export int<Class>exec<Name>.
        void* Export = dlsym(RTLD_DEFAULT, ("int" + ToUtf8(R->CppClass) + "exec" + ToUtf8(R->Name)).c_str());
        ASSERT_NE(Export, nullptr);
        EXPECT_TRUE(*(Native*)Export == F->Func);
        EXPECT_TRUE(GIsNativeRegistered(F->Func));
        // A return value comes last.
        for (INT i = 0; i + 1 < F->Params.Num(); i++) EXPECT_FALSE(F->Params(i).Flags & CPF_ReturnParm);
    }
    EXPECT_GE(Rows, 3);
}

// ---- Construction hooks and the control casts ------------------------------------------

class FScriptPackageHooksTest : public FConsoleTest {};

TEST_F(FScriptPackageHooksTest, TheFrameWindowHookBuildsAFrameWithoutBackgroundOrScript) {
    UObject* Obj = UObject::StaticConstructObject(ZCFrameWnd::StaticClass());
    ZCFrameWnd* Frame = Cast<ZCFrameWnd>(Obj);
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->GetOwnScript(), nullptr);
    EXPECT_EQ(Frame->GetBackTexture(), nullptr);
    delete Frame;
}

// The control natives find a window by name and cast it before they call into it: each
// cast takes an object of its class built by the engine (the class's hook), refuses a
// plain window and null.
TEST_F(FScriptPackageHooksTest, EachControlCastTakesItsClassAndRefusesAPlainWindow) {
    struct FCastRow {
        UClass* Class;
        void* (*CastTo)(UObject*);
    };
#define SPKG_CAST_ROW(T) {T::StaticClass(), [](UObject* O) -> void* { return Cast<T>(O); }}
    const FCastRow Rows[] = {
        SPKG_CAST_ROW(ZCButton),      SPKG_CAST_ROW(ZCEditBox),   SPKG_CAST_ROW(ZCTextureCtrl),
        SPKG_CAST_ROW(ZCItemWnd),     SPKG_CAST_ROW(ZCComboBox),  SPKG_CAST_ROW(ZCCheckBox),
        SPKG_CAST_ROW(ZCProgressCtrl), SPKG_CAST_ROW(ZCMultiEdit), SPKG_CAST_ROW(ZCListCtrl),
        SPKG_CAST_ROW(ZCListBox),     SPKG_CAST_ROW(ZCNameCtrl),  SPKG_CAST_ROW(ZCTextListBox),
    };
#undef SPKG_CAST_ROW
    UObject* Plain = UObject::StaticConstructObject(ZCWnd::StaticClass());
    ASSERT_NE(Plain, nullptr);
    for (const FCastRow& Row : Rows) {
        SCOPED_TRACE(ToUtf8(Row.Class->CppName));
        UObject* Obj = UObject::StaticConstructObject(Row.Class);
        ASSERT_NE(Obj, nullptr);
        EXPECT_EQ(Obj->GetClass(), Row.Class);
        EXPECT_EQ(Row.CastTo(Obj), (void*)Obj);
        EXPECT_EQ(Row.CastTo(Plain), nullptr);
        EXPECT_EQ(Row.CastTo(nullptr), nullptr);
        delete (ZCWnd*)Obj;
    }
    delete (ZCWnd*)Plain;
}
