// Actors, as far as the interface reaches them: an actor lives in a level, a level spawns
// actors of a class at a place and turn, and the player controller carries the flag byte
// that the interface's dispatch reads. Nothing here moves, renders or thinks.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

class AActor;
class ULevel;
class UClass;

struct FVector {
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    FVector() = default;
    FVector(FLOAT InX, FLOAT InY, FLOAT InZ) : X(InX), Y(InY), Z(InZ) {}
};

// Angles in the engine's units (65536 to a full turn).
struct FRotator {
    INT Pitch = 0, Yaw = 0, Roll = 0;
    FRotator() = default;
    FRotator(INT InPitch, INT InYaw, INT InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
};

// What a line check found.
struct FCheckResult {
    FVector Location;
    FVector Normal;    // the surface's upward direction where it was hit
    FLOAT Time = 1.f;  // fraction of the line from its start; 1.0 when nothing was hit
    AActor* Actor = nullptr;
};

// Engine class "Actor" (package Engine).
class ENGINE_API AActor : public UObject {
    DECLARE_CLASS(AActor, UObject, 0, Engine)
public:
    AActor() = default;
    void Destroy() override;  // leaves its level's list

    ULevel* XLevel = nullptr;  // the level the actor was spawned in
    FVector Location;
    FRotator Rotation;
    FLOAT CollisionHeight = 0.f;  // the height of the actor's collision cylinder
};

// Bits of APawn::PawnFlags.
enum EPawnFlags : DWORD {
    PAWNF_DropBlocked = 0x01,    // the character may drop nothing to the ground (a whole stack
                                 // included): the interface says why instead (message 179)
    PAWNF_CursorIgnored = 0x40,  // the cursor passes over the pawn as if it were not there
};

// Engine class "Pawn" (package Engine): the body that shows a character in the world.
class ENGINE_API APawn : public AActor {
    DECLARE_CLASS(APawn, AActor, 0, Engine)
public:
    APawn() = default;
    INT ObjectID = 0;  // the world object id of the character it shows (its User record)
    INT TargetID = 0;  // the object the character has targeted; 0 for none
    // The engine's state word that offers the conditional actions (non-zero: offered).
    INT ActionState = 0;
    // The engine's state bits (EPawnFlags).
    DWORD PawnFlags = 0;
    // The engine's own tests on the character the pawn shows, as the cursor asks them:
    // whether the player may attack it, and whether the player may talk or trade with it.
    UBOOL bAttackable = 0;
    UBOOL bTalkable = 0;
    UBOOL IsAttackable() const { return bAttackable; }
    UBOOL IsTalkable() const { return bTalkable; }
    // How the pawn moves: its run flag (1 running, 0 walking) and its medium (1 water, 2 air,
    // anything else the ground).
    INT RunFlag = 1;
    INT MoveMedium = 0;
    // Whether the character sits (0 standing, 1 sitting, other values while it changes),
    // and the length in seconds of each of its social animations (0 sit down, 1 stand up,
    // 2-13 the gestures); an index outside them lasts -1.
    enum { SOCIAL_ANIM_COUNT = 14 };
    INT SitDownState = 0;
    FLOAT SocialAnimDurations[SOCIAL_ANIM_COUNT] = {};
    FLOAT GetSocialAnimDuration(INT Index) const {
        return Index >= 0 && Index < SOCIAL_ANIM_COUNT ? SocialAnimDurations[Index] : -1.f;
    }
    // A character of the lobby scene, and its index among the account's characters.
    UBOOL bLobbyCharacter = 0;
    INT LobbyCharacterIndex = -1;
    // The animation the pawn holds (sequence and rate), and the animation calls made on it.
    FString AnimSequence;
    FLOAT AnimRate = 1.f;
    TArray<FString> AnimCalls;
    // Plays a sequence on a channel: recorded as
    // "PlayAnim(channel,sequence,rate,tween,loop,restart)" (the tween time in seconds).
    void PlayAnim(INT Channel, const FString& Sequence, FLOAT Rate, FLOAT TweenTime, INT bLoop, INT bRestart);

    // An event-match spectator's marks on a watched character: a flags word (bit 0,
    // PAWNEM_Selected: the member the spectator follows), its team number (1 or 2) and its
    // member index (0-8). The scene reads them to label the character.
    DWORD EventMatchFlags = 0;
    INT EventMatchTeam = 0;
    INT EventMatchIndex = 0;
    // The appendix visual effects the pawn wears, by kind, each at most once, in the order
    // they were added.
    void AddAppendixEffect(INT Kind);
    void DeleteAppendixEffect(INT Kind);
    void DeleteAllAppendixEffect();
    UBOOL HasAppendixEffect(INT Kind) const;
    TArray<INT> AppendixEffects;
};

// Bits of APawn::EventMatchFlags.
enum EPawnEventMatchFlags : DWORD {
    PAWNEM_Selected = 0x1,
};

// Engine class "Q5Pickup" (package Engine): an item lying in the world.
class ENGINE_API AQ5Pickup : public AActor {
    DECLARE_CLASS(AQ5Pickup, AActor, 0, Engine)
public:
    AQ5Pickup() = default;
    INT ObjectID = 0;  // the item's world object id
};

// Bits of APlayerController::ControllerFlags.
enum EPlayerControllerFlags : BYTE {
    // The player is steering the camera with the mouse: the interface routes no mouse moves
    // and draws no hover tooltips meanwhile.
    PCF_InterfaceMouseSuspended = 0x02,
};

// Engine class "PlayerController" (package Engine): the viewport's actor while a game runs.
class ENGINE_API APlayerController : public AActor {
    DECLARE_CLASS(APlayerController, AActor, 0, Engine)
public:
    APlayerController() = default;

    // The flag byte the interface's dispatch reads (bit 0x2: PCF_InterfaceMouseSuspended).
    BYTE ControllerFlags = 0;
    // The pawn the player controls; null while no game runs (the lobby).
    APawn* Pawn = nullptr;

    UBOOL IsInterfaceMouseSuspended() const { return (ControllerFlags & PCF_InterfaceMouseSuspended) != 0; }
    // The zone name shown on screen is looked up again (after the game data changed
    // language): counted.
    void InvalidateZoneName() { ZoneNameInvalidations++; }
    INT ZoneNameInvalidations = 0;
    // The olympiad observer view (the interface turns it on and off with its observer
    // state): the last value and how often it was set.
    void SetObserverView(UBOOL bOn) {
        bObserverView = bOn ? 1 : 0;
        ObserverViewChanges++;
    }
    UBOOL bObserverView = 0;
    INT ObserverViewChanges = 0;
    // While set, the interface's target-cancel command sends nothing (the game holds the
    // target, e.g. during a cast).
    UBOOL bTargetCancelBlocked = 0;
    // The three camera values the interface's perspective command steps (distance from the
    // pawn, height above it, pitch); 0 is no camera, so none of them may rest there.
    FLOAT CameraDistance = 5.f;
    FLOAT CameraHeight = 5.f;
    FLOAT CameraPitch = 5.f;

    // What the developer viewers set on a controller (UnWorld.h has the world they drive):
    // the pawn class it was given, the engine's mode byte, its mode word (ECtrlModeFlags), the
    // camera's zoom limit and its two zoom values (the current one and the one it moves to),
    // and the calls made on it ("Stop", "Possess(<pawn>)").
    UClass* PawnClass = nullptr;
    BYTE ModeByte = 0;
    DWORD ModeFlags = 0;
    FLOAT MaxCameraZoom = 250.f;
    FLOAT CameraZoom = 250.f;
    FLOAT CameraZoomGoal = 250.f;
    TArray<FString> Calls;
    // Tells the controller to stop what its pawn does.
    void Stop();
    // Takes Pawn over as its own (binds a world pawn back to it); null lets go.
    void Possess(APawn* NewPawn);
};

// Bits of APlayerController::ModeFlags (the engine's; the stand-in keeps them).
enum ECtrlModeFlags : DWORD {
    CTRLM_AttackMode = 0x2,   // the attack mode the pawn viewer toggles
    CTRLM_Autonomous = 0x4,   // driven without the player's input
};

// Engine class "YsmerePlayerController" (package Engine): the game's player controller, with
// the camera's turning speed that the interface's camera-speed command steps.
class ENGINE_API AYsmerePlayerController : public APlayerController {
    DECLARE_CLASS(AYsmerePlayerController, APlayerController, 0, Engine)
public:
    AYsmerePlayerController() = default;
    FLOAT CameraSpeed = 0.f;
};

// Engine class "Level" (package Engine): the actors of the running world.
class ENGINE_API ULevel : public UObject {
    DECLARE_CLASS(ULevel, UObject, 0, Engine)
public:
    ULevel() = default;
    void Destroy() override;  // destroys its actors

    TArray<AActor*> Actors;

    // A new actor of Class at Location and Rotation, in this level. Null for a null class,
    // an abstract one or one that is not an actor class.
    AActor* SpawnActor(UClass* Class, const FVector& Location = FVector(), const FRotator& Rotation = FRotator());

    // The actors hit along the line the four values give (the picking ray under the cursor,
    // as the caller computes it), nearest first, within Distance. The engine answers from
    // its collision; here the answer is LineHits as the host or a test set it, and the
    // query is counted.
    virtual void GetActorsAlongLine(FLOAT Distance, FLOAT Line1, FLOAT Line2, FLOAT Line3, FLOAT Line4,
                                    TArray<AActor*>& OutHits);
    TArray<AActor*> LineHits;  // not owned
    INT LineQueries = 0;

    // The ground of the world stand-in: a plane at GroundZ. A line check from Start to End
    // with a box of half-size Extent hits it where the box comes to rest on it (Hit.Location;
    // Hit.Time the fraction of the line travelled, 1.0 when nothing is hit); recorded in
    // Calls with its flags. 1 when it hit.
    FLOAT GroundZ = 0.f;
    UBOOL SingleLineCheck(FCheckResult& Hit, AActor* Source, const FVector& End, const FVector& Start, DWORD TraceFlags,
                          const FVector& Extent);
    // Moves the actor to Location at once (recorded with the three values); 1 when moved.
    UBOOL FarMoveActor(AActor* Actor, const FVector& Location, UBOOL bTest, UBOOL bNoCheck, UBOOL bAttachedMove);
    // Destroys an actor of this level (recorded); 0 for another level's or none.
    UBOOL DestroyActor(AActor* Actor);
    TArray<FString> Calls;
};
