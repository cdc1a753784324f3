// UUIEventManager and UUIScript: the script-facing classes the window framework raises
// events on (registered in FrameworkClasses.inc; the package loader is
// VelpaneScriptPackage.cpp).
#include "UIScript.h"

#include "UIEvents.h"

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
