// UUIEventManager and UUIScript: the script-facing classes the window framework raises
// events on (registered in FrameworkClasses.inc; the package loader is
// VelpaneScriptPackage.cpp).
#include "UIScript.h"

#include "UIEvents.h"
#include "User.h"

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

void UUIScript::User2FUserInfo(const User* Src, FUserInfo& Out) {
    if (!Src) return;
    Out.Name = Src->Name;
    Out.CurHP = Src->HP;
    Out.MaxHP = Src->MaxHP;
    Out.CurMP = Src->MP;
    Out.MaxMP = Src->MaxMP;
    INT64ToFINT64(Src->Exp, Out.Exp);
    Out.CurCP = Src->CP;
    Out.MaxCP = Src->MaxCP;
    Out.Level = Src->Level;
    Out.ID = Src->ID;
    Out.ClanID = Src->PledgeID;
    Out.Flags1 = (INT)Src->Flags;
    Out.Flags2 = (INT)Src->Flags2;
    Out.Unused = 0;
    Out.Value = Src->Value;
}
