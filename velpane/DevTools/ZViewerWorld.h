// What the developer viewers (the NPC, skill and pawn viewers of the pawn-viewer mode) share:
// their way to the world through the console window, the steps that put a test pawn into it,
// the table of the 18 character types, the item record they list items by, and small control
// helpers.
//
// Spawning. Every viewer spawns a controller of "Engine.PlayerController" before a pawn.
// When the engine returns none, the viewer logs it and the action ends there: nothing is
// spawned and the program goes on (a missing controller is the engine's answer, not a
// reason to stop the tool).
#pragma once

#include "UnWorld.h"
#include "ZWnd.h"

class ZCEditBox;
class ZCButton;
class ZCGDevice;
struct ZItemInfo;
struct FQ5ItemData;

namespace ViewerWorld {

// The viewers' tab buttons, and the icon of an item or skill whose own icon is missing.
inline const TCHAR* const TabOnTexture = TEXT("q5ui_vd3.tabbutton.normal_tab_on");
inline const TCHAR* const TabOffTexture = TEXT("q5ui_vd3.tabbutton.normal_tab");
inline const TCHAR* const NoImageIcon = TEXT("Icon.NoImage");

// ---- The world through the console window ----
APlayerController* GetPlayerController();
// The player's pawn when it is a world pawn; null otherwise.
AQ5Pawn* GetPlayerPawn();
// The level the player's pawn stands in; null without one.
ULevel* GetLevel();
UGameEngine* GetGameEngine();
// The player's current target when it is a world pawn.
AQ5Pawn* GetTarget();

// A new controller of "Engine.PlayerController" at Location in the player's level. Null (with
// a log line naming Who, the viewer's source) when the engine returns none.
APlayerController* SpawnController(const TCHAR* Who, const FVector& Location = FVector());
// The world pawn class of that name, or null (a class that does not load, or one that makes
// no world pawns).
UClass* LoadPawnClass(const TCHAR* ClassName);

// The steps that put a new pawn of Class where the player's pawn stood, raised by Raise, and
// hand it to the player: the pawn is spawned owned by Owner (unturned); the player's old
// pawn is destroyed; the player controller possesses the new one; its mode byte becomes 4 and
// it gets the engine's set-up (1, 0, 0, 0, 1.0). Null when the player has no pawn in a level
// or the spawn fails (the old pawn then stays).
AQ5Pawn* ReplacePlayerPawn(UClass* Class, AActor* Owner, FLOAT Raise);
// The engine's values for a pawn made to be steered: mode byte 4 and the set-up call.
void PreparePawn(AQ5Pawn* Pawn);

// Drops a pawn onto the ground below From: up to 30 line checks (flags 134, the pawn's
// radius, radius and height as extent) from From raised by 50 + 30k down to From lowered by
// 30k; at the first hit above height 0, with t = 12 times Lift (the hit's time or its
// surface's upward part), a t below 1.9 lifts the hit point by 2.15 - t, and the pawn moves
// there (far-move with 0, 0, 0). 1 when it found ground.
enum EDropLift { DROP_ByHitTime, DROP_BySurface };
UBOOL DropToGround(AQ5Pawn* Pawn, const FVector& From, EDropLift Lift);
enum { TRACE_DropFlags = 134, DROP_Tries = 30 };

// ---- The character types ----
enum { CHARTYPE_COUNT = 18 };
struct FCharacterType {
    INT Race, Sex, ClassID;
    INT RaceString, SexString, ClassString;  // system strings of the label
    INT BodyType;                            // the mesh set of the type's pawns
};
const FCharacterType& GetCharacterType(INT Index);  // Index 0-17
// "%s%s%s" of the three system strings.
FString GetCharacterTypeLabel(INT Index);
// A zeroed record of that type (race, sex and class id set).
void MakeCharacterRecord(INT Index, User& Out);

// ---- Items ----
// The hands are held one way at a time: an item for both hands takes the right and left
// hand's words off the record, an item for one hand the both-hands word; another body part
// changes nothing.
void ClearOtherHands(User& Record, INT BodyPart);
// The item record a viewer lists an item of the game data by: its texts, kind, class id,
// body part and the values its tooltip shows by kind (a weapon's attacks and speed, an
// armour's defences, an etc item's subtype with its slot and confirmation flags). The icon
// name is left as the data gives it: each viewer has its own rule for a missing icon.
void MakeViewerItemInfo(const FQ5ItemData& Data, ZItemInfo& Out);
// Keeps the record's icon when it loads, else takes the no-image icon (each loaded with its
// fallback flag, as LoadTexture takes it).
void UseIconOrNoImage(ZItemInfo& Info, UBOOL IconFallback, UBOOL NoImageFallback);

// ---- Top-level windows a viewer owns ----
// The window leaves its root's registry and is deleted; nothing for null.
void DestroyTopWindow(ZCWnd* Wnd);
// The same for the window a viewer's pointer holds; the pointer is null before the window goes.
template <class T>
void ReleaseTopWindow(T*& Wnd) {
    ZCWnd* Going = Wnd;
    Wnd = nullptr;
    DestroyTopWindow(Going);
}

// ---- Controls ----
// The developer viewers' edit box (edit type 0, no back texture, 1, 64, 0, 0) and small
// button ("Q5UI_vd3.button.SmallButton2"), made and adopted as a shown child at the place
// (positions relative to Parent); null when the parent cannot take them.
ZCEditBox* AddEdit(ZCWnd* Parent, INT ID, INT X, INT Y, INT W, INT H, INT EditType = 0);
ZCButton* AddSmallButton(ZCWnd* Parent, INT ID, INT X, INT Y, INT W, INT H);
// The text of an edit box; "" for none or an empty box.
FString EditText(ZCEditBox* Edit);
// Replaces an edit box's text.
void SetEditText(ZCEditBox* Edit, const FString& Text);
// Draws Text centred in the box (X, Y, W, H) relative to the device's origin; Centre 0
// centres it only vertically, at X.
void DrawLabel(ZCGDevice* Device, INT X, INT Y, INT W, INT H, DWORD Color, const TCHAR* Text, UBOOL bCentreX = 1);

}  // namespace ViewerWorld
