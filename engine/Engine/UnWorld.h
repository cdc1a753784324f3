// The running world as the developer viewers drive it: pawns with a mesh and its
// animations, skins, equipment, hair and accessory attachments and a skill process; meshes,
// materials and skill effects found by name; the time of day; and the engine's console
// commands, teleport and item placing. Nothing here renders, moves or thinks: every
// operation keeps what it was asked and records the call, so the viewers' effects can be
// looked at and tested. Levels, controllers and their calls are in UnActor.h.
//
// Objects by name. The game data's world tables (GameDataWorld.h) say what exists; loaders
// make the objects on first use, each in its package:
//   UClass          a pawn class of PawnModels.tsv, a run-time class under AQ5Pawn
//   USkeletalMesh   a mesh of Meshes.tsv, with its animation sequences
//   UMaterial       a material of WorldObjects.tsv (asked for as a UMaterial, not a texture)
//   USkillVisualEffect  an effect of WorldObjects.tsv; the package "YsmereEffect" loads them
// A new game-data load lets go of the meshes, materials and effects made from the old tables.
//
// Time: animations advance and the time of day runs on appSecondsQPC (the test clock in
// tests).
#pragma once

#include <functional>

#include "Core.h"
#include "GameDataWorld.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnMaterial.h"
#include "User.h"

struct FQ5MSData;
struct FQ5ItemRecord;

// ---- Meshes and effects -------------------------------------------------------------------

// Engine class "SkeletalMesh": a mesh whose sequences the game data gives.
class ENGINE_API USkeletalMesh : public UObject {
    DECLARE_CLASS(USkeletalMesh, UObject, 0, Engine)
public:
    USkeletalMesh() = default;
    // The mesh's animation sequences, in its order (none when the tables no longer give it).
    TArray<FQ5MeshSeqData> GetSequences() const;
    // The sequence of that name (case ignored); false when the mesh has none.
    UBOOL FindSeq(const TCHAR* Name, FQ5MeshSeqData& Out) const;
};

// Engine class "SkillVisualEffect": the look of a skill, played between two actors.
class ENGINE_API USkillVisualEffect : public UObject {
    DECLARE_CLASS(USkillVisualEffect, UObject, 0, Engine)
public:
    USkillVisualEffect() = default;
    // Recorded as "TriggerTransientEffect(<caster>,<target>,<skill id>)".
    void TriggerTransientEffect(AActor* Caster, AActor* Target, INT SkillID);
    TArray<FString> Calls;
};

// ---- Pawns --------------------------------------------------------------------------------

// Bits of APawn::PawnFlags the world uses besides PAWNF_CursorIgnored (0x40), which also
// keeps skills and mixes from being played on the pawn.
enum EQ5PawnFlags : DWORD {
    PAWNF_WeaponStance = 0x02,  // the worn weapon's stance (its item's stance value is not negative)
};

// What a pawn does (AQ5Pawn::Action).
enum EQ5PawnAction {
    PACT_None = 0,
    PACT_Attack = 1,
    PACT_BowAttack = 2,   // an attack with a bow (weapon kind 5)
    PACT_Magic = 5,       // casting
};

// The weapon kind of bows.
enum { WEAPONKIND_Bow = 5 };

// The kind of skill information a made-up combined skill carries.
enum { MAGICKIND_Mix = 9 };

// The skill information a pawn casts with (the engine's FZMagicInfo).
struct ENGINE_API FZMagicInfo {
    enum { MAX_SEQUENCES = 3 };
    INT SkillID = 0;
    INT Level = 0;
    FLOAT HitTime = 0.f;     // seconds to the hit
    FLOAT CastTime = 0.f;
    AActor* Target = nullptr;
    FLOAT Value1 = 0.f;      // the rate the skill plays at
    FLOAT Value2 = 0.f;
    const FQ5MSData* Data = nullptr;
    INT Kind = 0;            // MAGICKIND_Mix for a mix of sequences
    INT NumSequences = 0;
    FVector Origin;          // where the caster stood (three words of the pawn)
    FRotator Rotation;
    FString Sequences[MAX_SEQUENCES];
    // Empties the record; Flag as the engine gives it (1).
    void Clear(INT Flag);
};

// An attachment of a pawn that carries a hair accessory: present while the pawn wears one
// there, with the offset and turn the developer gives it and the defaults it has.
struct ENGINE_API FPawnAttachment {
    UBOOL bPresent = 0;
    FVector Offset;
    FRotator RotOffset;
    FVector DefaultOffset;
    FRotator DefaultRotOffset;
};

// The hair a pawn wears on its front-hair or back-hair attachment.
struct ENGINE_API FPawnHairPiece {
    USkeletalMesh* Mesh = nullptr;
    FString Material;  // "" for none
};

// Engine class "Q5Pawn": the game's pawn, base of every pawn class the world makes (one per
// class of PawnModels.tsv). A pawn takes its body type and mesh from its class's row when it
// is made.
class ENGINE_API AQ5Pawn : public APawn {
    DECLARE_CLASS(AQ5Pawn, APawn, 0, Engine)
public:
    // The attachments of hair accessories: 7 the first accessory (and a whole hair piece), 8
    // the second, 9 the second part of a whole hair piece.
    enum { ATTACH_HairFirst = 7, ATTACH_HairSecond = 8, ATTACH_HairThird = 9, HAIR_ATTACHMENTS = 3 };
    // A character's collision cylinder, until the pawn is given another.
    static constexpr FLOAT DEFAULT_COLLISION_HEIGHT = 44.f;

    AQ5Pawn();
    void Destroy() override;  // its controller lets go of it

    // ---- Control ----
    APlayerController* Controller = nullptr;  // the controller that possesses it
    AActor* Owner = nullptr;                  // what spawned it
    BYTE ModeByte = 0;                        // the engine's mode byte

    // ---- Model ----
    INT NpcID = 0;
    INT BodyType = -1;  // 0-13 for a character (GameDataWorld.h); -1 none
    USkeletalMesh* Mesh = nullptr;
    TArray<FString> Skins;  // skin texture names by index
    FLOAT CollisionRadius = 30.f;  // with AActor::CollisionHeight
    FLOAT DrawScale = 1.f;
    FLOAT GroundSpeed = 300.f;  // movement speed

    // ---- Look (User::SetPawnResource) ----
    INT EquipItems[ST_COUNT] = {};
    INT HairStyle = 0, HairColor = 0, Face = 0;
    INT DressCount = 0;
    INT WeaponType = -1;       // the weapon kind of the worn weapon; -1 none
    INT CurrentWeapon = 0;     // the weapon words the item pages keep
    INT PreviousWeapon = 0;
    FPawnHairPiece FrontHair, BackHair;
    FPawnAttachment HairAttachments[HAIR_ATTACHMENTS];
    // Attachment 7, 8 or 9; null for any other.
    FPawnAttachment* GetAttachment(INT Index);
    // Takes the record's equipment, hair, face and NPC id; the hair accessories worn make
    // their attachments present.
    void Dress(const User& Record);
    INT GetEquip(INT BodyPart) const {
        return BodyPart >= ST_FIRST && BodyPart <= ST_LAST ? EquipItems[BodyPart - ST_FIRST] : 0;
    }

    // ---- Animation ----
    // The engine's idle flag (the pawn plays its own idle animations), the list-play flag (a
    // developer's animation plays), the hair lock (the hair may not change) and face
    // rotation (the face turns towards the camera).
    UBOOL bIdle = 1;
    UBOOL bListPlay = 0;
    UBOOL bHairLock = 0;
    UBOOL bFaceRotation = 0;
    // Plays a sequence on a channel (recorded through APawn::PlayAnim). On channel 0 it
    // becomes the current animation, from its start, at its frame rate times Rate.
    void PlayAnimation(INT Channel, const FString& Sequence, FLOAT Rate, FLOAT TweenTime, INT bLoop, INT Flag);
    FString GetCurAnimName() const { return AnimSequence; }
    // The wait animation of the mesh: its sequence named "Wait", else the first whose name
    // holds "wait"; "" without one. The stand-in's pawns have one wait animation whatever
    // they hold, so the current wait animation is the same.
    FString GetWaitAnimName() const;
    FString GetCurWaitAnimName() const { return GetWaitAnimName(); }
    UBOOL FindSeq(const TCHAR* Name, FQ5MeshSeqData& Out) const;
    TArray<FQ5MeshSeqData> GetSequences() const;
    // The current animation's frames per second (0 while paused); setting it keeps the frame.
    FLOAT GetAnimPlayRate() const { return AnimPlayRate; }
    void SetAnimPlayRate(FLOAT Rate);
    // How far the current animation has played, 0 to 1 (a loop wraps round), and its frames.
    FLOAT GetAnimPosition() const;
    INT GetAnimFrameCount() const;

    // ---- Skills and actions ----
    FZMagicInfo MagicInfo;
    TArray<AActor*> TargetList;
    INT bSkillProcess = 0;
    INT Action = PACT_None;
    AActor* ActionTarget = nullptr;
    // The attack bookkeeping a plain attack resets: the side bits, a counter, the actors hit,
    // two words and a flag.
    DWORD AttackSideBits = 0;
    INT AttackCount = 0;
    TArray<AActor*> AttackHits;
    INT AttackWords[2] = {0, 0};
    UBOOL bAttackFlag = 0;

    // ---- Engine operations (recorded in Calls) ----
    // The set-up a pawn gets when it is made to be steered ("Setup(1,0,0,0,1.00)"), and the
    // second set-up without arguments ("PostSetup").
    void SetupPawn(INT A, INT B, INT C, INT D, FLOAT E);
    void PostSetupPawn();
    void SetMesh(USkeletalMesh* NewMesh, INT Flag);
    void SetSkin(INT Index, const FString& Texture, INT Flag);
    void ZActionStop();
    void SetMagicInfo(INT SkillID, INT Level, FLOAT HitTime, FLOAT CastTime, AActor* Target, FLOAT Rate,
                      const FQ5MSData* Data);
    // Starts the skill of MagicInfo: 1 when it can be played (a target, and a skill id, or
    // for a mix every sequence on the mesh).
    UBOOL InitSkillProcess();
    void MagicCancel();
    void SpawnZTransientEffect(AActor* Target, INT SkillID);
    void Action_Attack(AActor* Target, INT A, INT B, INT C, INT D, INT E, INT F, INT G);
    void FaceRotation(const FRotator& Rotation, FLOAT DeltaTime);
    void SpawnEnterEvent();
    TArray<FString> Calls;

private:
    FLOAT AnimPlayRate = 0.f;
    UBOOL bAnimLoop = 0;
    DOUBLE AnimStartTime = 0.0;
    FLOAT AnimStartPosition = 0.f;
};

// The world pawn a User record links to; null when the link is none, no world pawn, or a
// pawn destroyed since.
ENGINE_API AQ5Pawn* appWorldPawnFromLink(void* Link);
// Lets go of the meshes, materials and effects made from the game data's tables (a new load
// may not give them): pawns drop what they hold of them.
ENGINE_API void appWorldResetResources();

// ---- Time of day ----------------------------------------------------------------------------

// Engine class "Q5ZEnvManager": the time of day, running at a speed (game seconds per second).
class ENGINE_API UQ5ZEnvManager : public UObject {
    DECLARE_CLASS(UQ5ZEnvManager, UObject, 0, Engine)
public:
    enum { DEFAULT_TIME_RATIO = 6 };
    UQ5ZEnvManager() = default;
    // Hours of the day, 0 to below 24, with the fraction.
    FLOAT GetZTime() const;
    // Recorded as "SetZTime(h,m,s)" / "SetZTimeRatio(r)".
    void SetZTime(INT Hour, INT Minute, INT Second);
    void SetZTimeRatio(FLOAT Ratio);
    FLOAT GetZTimeRatio() const { return Ratio; }
    TArray<FString> Calls;

private:
    DOUBLE BaseHours = 12.0;
    DOUBLE BaseTime = 0.0;
    FLOAT Ratio = DEFAULT_TIME_RATIO;
};

// ---- The game engine --------------------------------------------------------------------------

// Engine class "GameEngine": the engine that runs a game, with its console commands.
class ENGINE_API UGameEngine : public UEngine {
    DECLARE_CLASS(UGameEngine, UEngine, 0, Engine)
public:
    UGameEngine() = default;
    void Destroy() override;

    // The time of day, made at first use.
    UQ5ZEnvManager* GetEnvManager();
    // A console command: recorded in Calls as "Exec(<command>)". "open <map>" opens the map
    // (OpenedMap); anything else goes to ExecHandler when one is set, whose answer comes
    // back. 0 for an empty or unknown command.
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    std::function<UBOOL(const TCHAR*)> ExecHandler;
    FString OpenedMap;
    // Moves the player's pawn there (recorded with the three values).
    virtual void Q5_Teleport(const FVector& Location, INT A, INT B, INT C);
    // Puts an item into the world for a character (recorded; kept in PlacedItems).
    struct FPlacedItem {
        FString OwnerName;
        INT ClassID = 0;
        FVector Location;
        FRotator Rotation;
    };
    virtual void PlaceItem(const User& Owner, const FQ5ItemRecord& Item, const FVector& Location, const FRotator& Rotation);
    TArray<FPlacedItem> PlacedItems;

private:
    UQ5ZEnvManager* EnvManager = nullptr;
};
