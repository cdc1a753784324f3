// The script package "Velpane": the lists of declarers and native rows that the areas fill
// at module load, and the package loader that runs them.
#include "VelpaneScriptPackage.h"

namespace {

// Constant-initialised (before any static constructor runs), so rows of any file may
// register in any order.
FVelpaneDeclarer* GVelpaneFirstDeclarer = nullptr;
FVelpaneDeclarer** GVelpaneLastDeclarer = &GVelpaneFirstDeclarer;
FVelpaneNativeRow* GVelpaneFirstNativeRow = nullptr;
FVelpaneNativeRow** GVelpaneLastNativeRow = &GVelpaneFirstNativeRow;

}  // namespace

FVelpaneDeclarer::FVelpaneDeclarer(const TCHAR* InName, FDeclare InDeclare) : Name(InName), Declare(InDeclare) {
    *GVelpaneLastDeclarer = this;
    GVelpaneLastDeclarer = &Next;
}

FVelpaneNativeRow::FVelpaneNativeRow(FGetClass InGetClass, const TCHAR* InCppClass, const TCHAR* InName,
                                     FParams InParams)
    : GetClass(InGetClass), CppClass(InCppClass), Name(InName), Params(InParams) {
    *GVelpaneLastNativeRow = this;
    GVelpaneLastNativeRow = &Next;
}

const FVelpaneDeclarer* GetFirstVelpaneDeclarer() { return GVelpaneFirstDeclarer; }

const FVelpaneNativeRow* GetFirstVelpaneNativeRow() { return GVelpaneFirstNativeRow; }

void DeclareVelpanePackage() {
    guard(DeclareVelpanePackage);
    for (FVelpaneDeclarer* D = GVelpaneFirstDeclarer; D; D = D->Next)
        if (D->Declare) D->Declare();
    for (FVelpaneNativeRow* R = GVelpaneFirstNativeRow; R; R = R->Next) {
        UClass* Class = R->GetClass ? R->GetClass() : nullptr;
        if (!Class) continue;
        DeclareScriptFunction(Class, R->Name, FUNC_Native, R->Params ? R->Params() : TArray<FScriptParam>());
    }
    unguard;
}

namespace {

// The script package Velpane: what its compiled script declares on the module's classes.
void LoadVelpanePackage(UPackage* Package) {
    (void)Package;
    DeclareVelpanePackage();
}

struct FVelpanePackageRegistration {
    FVelpanePackageRegistration() { RegisterScriptPackage(TEXT("Velpane"), &LoadVelpanePackage); }
};
FVelpanePackageRegistration GVelpanePackageRegistration;

}  // namespace
