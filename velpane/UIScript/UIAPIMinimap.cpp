// Natives of the minimap control's script class (UIAPIMinimap.h) and the script's radar
// colour.
#include "UIAPIMinimap.h"

#include "UIScript.h"
#include "UnActor.h"
#include "UnConsole.h"
#include "VelpaneScriptPackage.h"
#include "ZMinimapCtrl.h"
#include "ZOutsideNumbers.h"
#include "ZWnd.h"

// The class holds no fields, so destruction only runs the object's ConditionalDestroy.
UUIAPI_MINIMAPCTRL::~UUIAPI_MINIMAPCTRL() { ConditionalDestroy(); }

namespace {

// The minimap of that name; null when the name is not found or names another kind of window.
ZMinimapCtrl* FindUIAPIMinimap(const FString& Name) { return dynamic_cast<ZMinimapCtrl*>(FindUIAPIWindow(Name)); }

}  // namespace

void UUIAPI_MINIMAPCTRL::execAdjustMapView(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execAdjustMapView);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FVector, Location);
    // bFollow and Snap are optional, and a script that omits them gets 1 and 0. A call of
    // AdjustMapView("Map", Loc) therefore follows the location's map and passes 0 as the stay
    // flag.
    P_GET_UBOOL_OPTX(bFollow, 1);
    P_GET_INT_OPTX(Snap, 0);
    P_FINISH;
    // Following the location's own map is the map's "stay" flag turned round.
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName))
        Map->AdjustMapView(ZFloatToInt(Location.X), ZFloatToInt(Location.Y), ZFloatToInt(Location.Z), bFollow ? 0 : 1, Snap);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, AdjustMapView, SP::Str(TEXT("WindowName")), SP::Struct<FVector>(TEXT("Location")),
                 SP::Bool(TEXT("bFollow"), CPF_OptionalParm), SP::Int(TEXT("Snap"), CPF_OptionalParm))

void UUIAPI_MINIMAPCTRL::execInitPosition(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execInitPosition);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName)) Map->ResetAndInitPosition();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, InitPosition, SP::Str(TEXT("WindowName")))

void UUIAPI_MINIMAPCTRL::execAddTarget(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execAddTarget);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    // Adding and deleting convert the vector the same way, so one script vector passed to both
    // reaches the map as the same three integers.
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName))
        Map->AddTargetLoc(ZFloatToInt(Location.X), ZFloatToInt(Location.Y), ZFloatToInt(Location.Z));
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, AddTarget, SP::Str(TEXT("WindowName")), SP::Struct<FVector>(TEXT("Location")))

void UUIAPI_MINIMAPCTRL::execDeleteTarget(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execDeleteTarget);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName))
        Map->DeleteTargetLoc(ZFloatToInt(Location.X), ZFloatToInt(Location.Y), ZFloatToInt(Location.Z));
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, DeleteTarget, SP::Str(TEXT("WindowName")), SP::Struct<FVector>(TEXT("Location")))

void UUIAPI_MINIMAPCTRL::execDeleteAllTarget(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execDeleteAllTarget);
    P_GET_STR(WindowName);
    P_FINISH;
    // The map's clear: its targets and its quest locations.
    if (FindUIAPIMinimap(WindowName)) FindUIAPIWindow(WindowName)->Clear();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, DeleteAllTarget, SP::Str(TEXT("WindowName")))

void UUIAPI_MINIMAPCTRL::execSetShowQuest(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execSetShowQuest);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bShow);
    P_FINISH;
    // The script's boolean reaches the map as exactly 1 or 0.
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName)) Map->SetQuestOn(bShow ? 1 : 0);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, SetShowQuest, SP::Str(TEXT("WindowName")), SP::Bool(TEXT("bShow")))

void UUIAPI_MINIMAPCTRL::execGetQuestLocation(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execGetQuestLocation);
    P_GET_STR(WindowName);
    P_GET_STRUCT_REF(FVector, Location);
    P_FINISH;
    // bFound starts at 0, so a missing map gives the same answer as a map with no quest location:
    // a result of 0, with Location left untouched.
    UBOOL bFound = 0;
    INT X = 0, Y = 0, Z = 0;
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName)) bFound = Map->GetFirstQuestLocation(X, Y, Z);
    // Without a quest location the vector keeps what it held.
    if (bFound) *Location = FVector((FLOAT)X, (FLOAT)Y, (FLOAT)Z);
    // Result is tested for null first, so the native writes its boolean only when the caller gave
    // a return slot.
    if (Result) *(UBOOL*)Result = bFound;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, GetQuestLocation, SP::Str(TEXT("WindowName")),
                 SP::Struct<FVector>(TEXT("Location"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_MINIMAPCTRL::execSetSSQStatus(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execSetSSQStatus);
    P_GET_STR(WindowName);
    P_GET_INT(Status);
    P_FINISH;
    // Status goes to the map exactly as the script passed it, with no range check here.
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName)) Map->SetSSQStatus(Status);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, SetSSQStatus, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Status")))

void UUIAPI_MINIMAPCTRL::execDrawGridIcon(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MINIMAPCTRL::execDrawGridIcon);
    P_GET_STR(WindowName);
    P_GET_STR(Texture1);
    P_GET_STR(Texture2);
    // Location is taken by reference but only read: its X and Y reach the map, its Z is ignored,
    // and the vector is left as it was.
    P_GET_STRUCT_REF(FVector, Location);
    // bClear is read as an integer rather than a boolean and passed on unchanged, together with
    // both margins.
    P_GET_INT(bClear);
    P_GET_INT(MarginX);
    P_GET_INT(MarginY);
    P_FINISH;
    if (ZMinimapCtrl* Map = FindUIAPIMinimap(WindowName))
        Map->DrawGridIcon(*Texture1, *Texture2, ZFloatToInt(Location->X), ZFloatToInt(Location->Y), bClear, MarginX, MarginY);
    unguard;
}
// The script names the first texture Texture while the body reads it into Texture1; the two are
// matched by position, not by name.
IMPLEMENT_NATIVE(UUIAPI_MINIMAPCTRL, DrawGridIcon, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Texture")),
                 SP::Str(TEXT("Texture2")), SP::Struct<FVector>(TEXT("Location"), CPF_OutParm), SP::Int(TEXT("bClear")),
                 SP::Int(TEXT("MarginX")), SP::Int(TEXT("MarginY")))

// ---- The radar's colour ------------------------------------------------------------------

void UUIScript::execSetRadarColor(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetRadarColor);
    P_GET_STRUCT(FColor, NewColor);
    P_GET_FLOAT(Seconds);
    P_FINISH;
    // Red, green and blue of the colour; the console hands them to the radar window.
    const DWORD Color = ((DWORD)NewColor.R << 16) | ((DWORD)NewColor.G << 8) | (DWORD)NewColor.B;
    // With no console the colour is dropped; Seconds is passed on as given.
    if (GQ5Console) GQ5Console->SetRadarColor(Color, Seconds);
    unguard;
}
IMPLEMENT_NATIVE(UUIScript, SetRadarColor, SP::Struct<FColor>(TEXT("NewColor")), SP::Float(TEXT("Seconds")))
