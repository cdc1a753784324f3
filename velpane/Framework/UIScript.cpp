// UUIEventManager and UUIScript: the script-facing classes the window framework raises
// events on, and the script package Velpane that declares the events on "UIScript".
#include "UIScript.h"

#include "UIEvents.h"
#include "UIGameState.h"

IMPLEMENT_CLASS_FLAGS(UUIEventManager, 0x400000)
IMPLEMENT_CLASS_FLAGS(UUIScript, 0x400000)

UUIEventManager::~UUIEventManager() { ConditionalDestroy(); }

UUIScript::~UUIScript() { ConditionalDestroy(); }

void UUIScript::Initialize() {
    guard(UUIScript::Initialize);
    FillUIEventNames();
    // The events must be declared on UIScript for the checked look-up: the package loader
    // does it, and a script made before the package was loaded gets them here.
    DeclareUIScriptEvents(UUIScript::StaticClass());
    unguard;
}

namespace {

// The script package Velpane: what its compiled script declares on the module's classes.
void LoadVelpanePackage(UPackage* Package) {
    (void)Package;
    DeclareUIScriptEvents(UUIScript::StaticClass());
    DeclareUIStateNatives(UUIEventManager::StaticClass());
}

struct FVelpanePackageRegistration {
    FVelpanePackageRegistration() { RegisterScriptPackage(TEXT("Velpane"), &LoadVelpanePackage); }
};
FVelpanePackageRegistration GVelpanePackageRegistration;

}  // namespace
