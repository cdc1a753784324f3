// The world stand-in (UnWorld.h): the loaders that make pawn classes, meshes, materials and
// effects from the game data, the pawn's look, animation and skill process, the time of
// day, the game engine's commands, and the level and controller operations of UnActor.h
// that the world gives meaning to.
#include "UnWorld.h"

#include <cmath>

#include "GameData.h"
#include "ItemRecords.h"
#include "UnScript.h"
#include "UnTime.h"

// The five engine classes of UnWorld.h are declared to the engine under the "Engine" package, each
// with its parent as the header gives it.
IMPLEMENT_CLASS_FULL(USkeletalMesh, UObject, 0, TEXT("Engine"), &USkeletalMesh::InternalConstructor)
IMPLEMENT_CLASS_FULL(USkillVisualEffect, UObject, 0, TEXT("Engine"), &USkillVisualEffect::InternalConstructor)
IMPLEMENT_CLASS_FULL(AQ5Pawn, APawn, 0, TEXT("Engine"), &AQ5Pawn::InternalConstructor)
IMPLEMENT_CLASS_FULL(UQ5ZEnvManager, UObject, 0, TEXT("Engine"), &UQ5ZEnvManager::InternalConstructor)
IMPLEMENT_CLASS_FULL(UGameEngine, UEngine, 0, TEXT("Engine"), &UGameEngine::InternalConstructor)

namespace {

// The package the game's skill effects are kept in.
const TCHAR* const EffectPackageName = TEXT("YsmereEffect");

// The meshes, materials and effects the loaders made, until the tables change.
TArray<UObject*> GWorldResources;

// Null prints as "None", so every actor slot of a recorded call string gets some text.
const TCHAR* ActorName(const AActor* Actor) { return Actor ? Actor->GetName() : TEXT("None"); }

// "A.B.C" -> outer "A.B", name "C"; 0 without a dot.
UBOOL SplitObjectPath(const FString& Path, FString& Outer, FString& Name) {
    // The second argument searches from the right, so the last dot splits the path: "Pkg.Sub.Mesh"
    // gives outer "Pkg.Sub" and name "Mesh".
    const INT Dot = Path.InStr(TEXT("."), 1);
    // Dot -1 (no dot) or 0 (leading dot) and a trailing dot are all refused, so neither part is
    // ever empty.
    if (Dot <= 0 || Dot == Path.Len() - 1) return 0;
    Outer = Path.Left(Dot);
    Name = Path.Mid(Dot + 1);
    return 1;
}

// Shared by the mesh, material and effect loaders: the object is named by the last part of the
// path, in the package of the rest, and remembered in GWorldResources so appWorldResetResources
// can destroy it later.
UObject* MakeWorldResource(UClass* Class, const TCHAR* FullName) {
    FString Outer, Name;
    if (!SplitObjectPath(FString(FullName), Outer, Name)) return nullptr;
    UPackage* Package = UObject::CreatePackage(nullptr, *Outer);
    if (!Package) return nullptr;
    UObject* Object = UObject::StaticConstructObject(Class, Package, FName(*Name));
    if (Object) GWorldResources.AddItem(Object);
    return Object;
}

UObject* LoadWorldClass(UClass* Class, const TCHAR* FullName, DWORD LoadFlags) {
    (void)LoadFlags;
    // Only a request for UClass itself whose full name is a pawn-model row is answered here;
    // anything else gets null. LoadFlags plays no part.
    if (Class != UClass::StaticClass() || !GQ5GameData.GetPawnModel(FullName)) return nullptr;
    FString Outer, Name;
    if (!SplitObjectPath(FString(FullName), Outer, Name)) return nullptr;
    // A class lives as long as the program: pawns of it may outlive a change of the tables,
    // and each takes its look from the tables when it is made.
    return new UClass(*Name, *Outer, AQ5Pawn::StaticClass(), sizeof(AQ5Pawn), nullptr);
}

UObject* LoadWorldMesh(UClass* Class, const TCHAR* FullName, DWORD LoadFlags) {
    (void)LoadFlags;
    // A request for any subclass of USkeletalMesh is accepted, but the object made is always a
    // plain USkeletalMesh.
    if (!Class || !Class->IsChildOf(USkeletalMesh::StaticClass()) || !GQ5GameData.GetMeshData(FullName)) return nullptr;
    return MakeWorldResource(USkeletalMesh::StaticClass(), FullName);
}

UObject* LoadWorldMaterial(UClass* Class, const TCHAR* FullName, DWORD LoadFlags) {
    (void)LoadFlags;
    // Textures come from their own loader: only a material asked for as such is the world's.
    if (Class != UMaterial::StaticClass() || !GQ5GameData.HasWorldObject(WOK_Material, FullName)) return nullptr;
    // Unlike the mesh and effect loaders, only an exact UMaterial request is answered.
    return MakeWorldResource(UMaterial::StaticClass(), FullName);
}

UObject* LoadWorldEffect(UClass* Class, const TCHAR* FullName, DWORD LoadFlags) {
    (void)LoadFlags;
    if (!Class || !Class->IsChildOf(USkillVisualEffect::StaticClass()) || !GQ5GameData.HasWorldObject(WOK_Effect, FullName))
        return nullptr;
    // As with meshes, a subclass request still makes a plain USkillVisualEffect.
    return MakeWorldResource(USkillVisualEffect::StaticClass(), FullName);
}

// The effect package: loading it makes the effects the tables put in it.
void LoadEffectPackage(UPackage* Package) {
    (void)Package;
    // The dot in the prefix keeps names of another package that only begins with the same letters
    // from matching. Each effect is made through StaticLoadObject with the effect class rather
    // than directly.
    const FString Prefix = FString(EffectPackageName) + TEXT(".");
    for (const FString& Name : GQ5GameData.GetWorldObjects(WOK_Effect))
        if (Name.StartsWith(Prefix)) UObject::StaticLoadObject(USkillVisualEffect::StaticClass(), nullptr, *Name);
}

// Its single global instance is constructed during static initialisation, so the four loaders and
// the effect package are registered before the program's own code runs.
struct FWorldLoaderRegistration {
    FWorldLoaderRegistration() {
        UObject::RegisterLoader(UClass::StaticClass(), &LoadWorldClass);
        UObject::RegisterLoader(USkeletalMesh::StaticClass(), &LoadWorldMesh);
        UObject::RegisterLoader(UMaterial::StaticClass(), &LoadWorldMaterial);
        UObject::RegisterLoader(USkillVisualEffect::StaticClass(), &LoadWorldEffect);
        RegisterScriptPackage(EffectPackageName, &LoadEffectPackage);
    }
} GWorldLoaderRegistration;

// Every live world pawn (a walk of the engine's objects).
template <class F> void ForEachWorldPawn(F&& Visit) {
    // Indices are walked up to the object count each time, and destroyed or pending-kill pawns are
    // skipped, so a callback never sees a dying pawn.
    for (INT i = 0; i < UObject::GetObjectCount(); i++)
        if (AQ5Pawn* Pawn = Cast<AQ5Pawn>(UObject::GetIndexedObject(i)))
            if (!Pawn->HasAnyFlags(RF_Destroyed | RF_PendingKill)) Visit(Pawn);
}

// The default place of each hair attachment on a character's head.
const FVector GHairAttachmentDefaults[AQ5Pawn::HAIR_ATTACHMENTS] = {{0.f, 0.f, 8.f}, {0.f, 2.f, 6.f}, {0.f, -2.f, 6.f}};

}  // namespace

// ---- Objects by name --------------------------------------------------------------------------

const TCHAR* User::GetClassNamePointer() const {
    // A class name set on the record wins over the tables.
    if (!ClassName.IsEmpty()) return *ClassName;
    const TCHAR* FromTables = GQ5GameData.GetPawnClassName(Race, Sex, ClassID);
    return FromTables ? FromTables : TEXT("");
}

// The link is compared by address against every engine object and never dereferenced before a
// match is found. This costs one pass over the object table per call.
AQ5Pawn* appWorldPawnFromLink(void* Link) {
    if (!Link) return nullptr;
    // A record's link is not always an object of the engine (tests link records to stand-ins):
    // only a live object found at that address is one.
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Object = UObject::GetIndexedObject(i);
        if (Object != Link) continue;
        // A match that is dying, or an object that is not an AQ5Pawn, gives null rather than a
        // stale pointer.
        return Object->HasAnyFlags(RF_Destroyed | RF_PendingKill) ? nullptr : Cast<AQ5Pawn>(Object);
    }
    return nullptr;
}

void appWorldResetResources() {
    // With nothing made since the last reset, the pawn walk and the object walk are both skipped.
    if (GWorldResources.Num() == 0) return;
    // The list is copied and the global emptied first, so objects the next game-data load makes
    // start a fresh list while the copy still names the old ones.
    const TArray<UObject*> Resources = GWorldResources;
    GWorldResources.Empty();
    // Pawns drop their mesh pointers before anything is destroyed, so no pawn is left holding a
    // destroyed mesh. Skins and hair materials are names, not pointers, so they need no clearing.
    ForEachWorldPawn([&](AQ5Pawn* Pawn) {
        if (Resources.ContainsItem(Pawn->Mesh)) Pawn->Mesh = nullptr;
        for (FPawnHairPiece* Hair : {&Pawn->FrontHair, &Pawn->BackHair})
            if (Resources.ContainsItem(Hair->Mesh)) Hair->Mesh = nullptr;
    });
    // Destruction walks the live object table rather than the copy, so only remembered objects
    // still present there are destroyed.
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Object = UObject::GetIndexedObject(i);
        if (Object && Resources.ContainsItem(Object)) Object->ConditionalDestroy();
    }
}

// ---- Meshes and effects -------------------------------------------------------------------

TArray<FQ5MeshSeqData> USkeletalMesh::GetSequences() const {
    // The tables are looked up by path on each call, so after a reload that drops the mesh's row
    // the mesh simply has no sequences.
    const FQ5MeshData* Data = GQ5GameData.GetMeshData(*GetPathName());
    return Data ? Data->Sequences : TArray<FQ5MeshSeqData>();
}

// A null or empty name finds nothing. Otherwise the first sequence matching regardless of case is
// copied out.
UBOOL USkeletalMesh::FindSeq(const TCHAR* Name, FQ5MeshSeqData& Out) const {
    if (!Name || !*Name) return 0;
    for (const FQ5MeshSeqData& Seq : GetSequences()) {
        if (appStricmp(*Seq.Name, Name) == 0) {
            Out = Seq;
            return 1;
        }
    }
    return 0;
}

// Only records the call; nothing is played.
void USkillVisualEffect::TriggerTransientEffect(AActor* Caster, AActor* Target, INT SkillID) {
    appRecordEngineCall(Calls, TEXT("TriggerTransientEffect(%s,%s,%d)"), ActorName(Caster), ActorName(Target), SkillID);
}

// Flag is ignored: every field, including Target, Kind and the sequence names, returns to its
// default.
void FZMagicInfo::Clear(INT Flag) {
    (void)Flag;
    *this = FZMagicInfo();
}

// ---- Pawns --------------------------------------------------------------------------------

AQ5Pawn::AQ5Pawn() {
    // The collision height is set before the model lookup, so a pawn of a class the tables don't
    // describe still gets it, with BodyType -1 and no mesh.
    CollisionHeight = DEFAULT_COLLISION_HEIGHT;
    for (INT i = 0; i < HAIR_ATTACHMENTS; i++) HairAttachments[i].DefaultOffset = GHairAttachmentDefaults[i];
    // A pawn of a class the tables describe takes that class's body type and mesh.
    if (const FQ5PawnModel* Model = GetClass() ? GQ5GameData.GetPawnModel(*GetClass()->GetPathName()) : nullptr) {
        BodyType = Model->BodyType;
        // The mesh goes through the registered mesh loader without a warning, so a name the mesh
        // tables lack just leaves Mesh null.
        if (!Model->MeshName.IsEmpty()) Mesh = LoadObject<USkeletalMesh>(nullptr, *Model->MeshName, nullptr, LOAD_NoWarn);
    }
}

void AQ5Pawn::Destroy() {
    // The controller is released only while it still points back at this pawn; a controller
    // already moved to another pawn keeps that one.
    if (Controller && Controller->Pawn == this) Controller->Pawn = nullptr;
    Controller = nullptr;
    APawn::Destroy();
}

FPawnAttachment* AQ5Pawn::GetAttachment(INT Index) {
    // Maps 7, 8 and 9 to entries 0, 1 and 2; any other index, such as 6 or 10, gives null.
    return Index >= ATTACH_HairFirst && Index <= ATTACH_HairThird ? &HairAttachments[Index - ATTACH_HairFirst] : nullptr;
}

void AQ5Pawn::Dress(const User& Record) {
    // Equipment is copied whole, but a record without an NPC id (0) leaves the pawn's own NPC id
    // in place. DressCount counts each call.
    for (INT i = 0; i < ST_COUNT; i++) EquipItems[i] = Record.EquipItems[i];
    HairStyle = Record.HairStyle;
    HairColor = Record.HairColor;
    Face = Record.Face;
    if (Record.NpcID) NpcID = Record.NpcID;
    DressCount++;
    // The weapon worn decides the pawn's weapon kind: the two-handed one, else the right hand's.
    const INT Weapon = GetEquip(ST_RLHAND) ? GetEquip(ST_RLHAND) : GetEquip(ST_RHAND);
    const FQ5ItemData* WeaponData = Weapon ? GQ5GameData.GetItemData(Weapon) : nullptr;
    WeaponType = WeaponData ? WeaponData->WeaponKind : -1;
    // A hair accessory or a whole hair piece worn makes its attachments present.
    HairAttachments[0].bPresent = GetEquip(ST_HAIR) || GetEquip(ST_HAIRALL);
    HairAttachments[1].bPresent = GetEquip(ST_HAIR2) != 0;
    HairAttachments[2].bPresent = GetEquip(ST_HAIRALL) != 0;
}

void AQ5Pawn::PlayAnimation(INT Channel, const FString& Sequence, FLOAT Rate, FLOAT TweenTime, INT bLoop, INT Flag) {
    // Every channel is passed on to PlayAnim, but only channel 0 changes the current animation and
    // its clock.
    PlayAnim(Channel, Sequence, Rate, TweenTime, bLoop, Flag);
    if (Channel != 0) return;
    FQ5MeshSeqData Seq;
    const UBOOL bFound = FindSeq(*Sequence, Seq);
    AnimSequence = Sequence;
    // The sequence's own rate is scaled by Rate: a sequence at 30 played at 0.5 runs at 15 frames
    // a second. An unknown sequence counts as rate 1.
    AnimPlayRate = (bFound ? Seq.Rate : 1.f) * Rate;
    bAnimLoop = bLoop ? 1 : 0;
    AnimStartTime = appSecondsQPC();
    AnimStartPosition = 0.f;
}

FString AQ5Pawn::GetWaitAnimName() const {
    const TArray<FQ5MeshSeqData> Sequences = GetSequences();
    for (const FQ5MeshSeqData& Seq : Sequences)
        if (Seq.Name == TEXT("Wait")) return Seq.Name;
    for (const FQ5MeshSeqData& Seq : Sequences)
        if (appStrfind(*Seq.Name, TEXT("wait"))) return Seq.Name;
    return FString();
}

// A pawn without a mesh has no sequences.
UBOOL AQ5Pawn::FindSeq(const TCHAR* Name, FQ5MeshSeqData& Out) const { return Mesh && Mesh->FindSeq(Name, Out); }

TArray<FQ5MeshSeqData> AQ5Pawn::GetSequences() const { return Mesh ? Mesh->GetSequences() : TArray<FQ5MeshSeqData>(); }

void AQ5Pawn::SetAnimPlayRate(FLOAT Rate) {
    // The position is read under the old rate before the clock and rate change; done the other way
    // round, the animation would jump.
    AnimStartPosition = GetAnimPosition();
    AnimStartTime = appSecondsQPC();
    AnimPlayRate = Rate;
}

FLOAT AQ5Pawn::GetAnimPosition() const {
    const INT Frames = GetAnimFrameCount();
    // A sequence that is missing or has no frames gives 0, which also avoids dividing by zero.
    if (Frames <= 0) return 0.f;
    // For example, rate 30 on a 60-frame sequence, 1.5 s after starting at 0, gives 0.75. At 3 s
    // it gives 1.5, which wraps to 0.5 when looping and stops at 1 when not.
    const DOUBLE Position = AnimStartPosition + (appSecondsQPC() - AnimStartTime) * AnimPlayRate / Frames;
    if (bAnimLoop) return (FLOAT)(Position - std::floor(Position));
    return (FLOAT)std::clamp(Position, 0.0, 1.0);
}

INT AQ5Pawn::GetAnimFrameCount() const {
    FQ5MeshSeqData Seq;
    // The frame count is looked up from the current sequence name on every call.
    return FindSeq(*AnimSequence, Seq) ? Seq.NumFrames : 0;
}

void AQ5Pawn::SetupPawn(INT A, INT B, INT C, INT D, FLOAT E) {
    appRecordEngineCall(Calls, TEXT("Setup(%d,%d,%d,%d,%.2f)"), A, B, C, D, E);
}

void AQ5Pawn::PostSetupPawn() { appRecordEngineCall(Calls, TEXT("PostSetup")); }

void AQ5Pawn::SetMesh(USkeletalMesh* NewMesh, INT Flag) {
    Mesh = NewMesh;
    appRecordEngineCall(Calls, TEXT("SetMesh(%s,%d)"), NewMesh ? *NewMesh->GetPathName() : TEXT("None"), Flag);
}

void AQ5Pawn::SetSkin(INT Index, const FString& Texture, INT Flag) {
    // A negative index is ignored. Otherwise Skins grows with empty names: index 3 on an empty
    // list makes four entries, the first three "".
    if (Index < 0) return;
    while (Skins.Num() <= Index) Skins.AddItem(FString());
    Skins(Index) = Texture;
    appRecordEngineCall(Calls, TEXT("SetSkin(%d,%s,%d)"), Index, *Texture, Flag);
}

void AQ5Pawn::ZActionStop() {
    // The action and its target are cleared before the call is recorded.
    Action = PACT_None;
    ActionTarget = nullptr;
    appRecordEngineCall(Calls, TEXT("ZActionStop"));
}

void AQ5Pawn::SetMagicInfo(INT SkillID, INT Level, FLOAT HitTime, FLOAT CastTime, AActor* Target, FLOAT Rate,
                           const FQ5MSData* Data) {
    // Clearing first resets Kind, NumSequences, Sequences, Value2, Origin and Rotation, so a pawn
    // given its skill here is never a mix. A mix's fields have to be set after this call.
    MagicInfo.Clear(1);
    MagicInfo.SkillID = SkillID;
    MagicInfo.Level = Level;
    MagicInfo.HitTime = HitTime;
    MagicInfo.CastTime = CastTime;
    MagicInfo.Target = Target;
    MagicInfo.Value1 = Rate;
    MagicInfo.Data = Data;
    appRecordEngineCall(Calls, TEXT("SetMagicInfo(%d,%d,%.2f,%.2f,%s,%.2f)"), SkillID, Level, HitTime, CastTime,
                        ActorName(Target), Rate);
}

UBOOL AQ5Pawn::InitSkillProcess() {
    UBOOL bOk = MagicInfo.Target != nullptr;
    // For a mix, the target must exist, at least one sequence must be named, and each named
    // sequence must be found on the mesh. The loop stops at the first miss and checks at most
    // MAX_SEQUENCES, so a count of 5 checks only 3.
    if (MagicInfo.Kind == MAGICKIND_Mix) {
        bOk = bOk && MagicInfo.NumSequences > 0;
        for (INT i = 0; bOk && i < MagicInfo.NumSequences && i < FZMagicInfo::MAX_SEQUENCES; i++) {
            FQ5MeshSeqData Seq;
            bOk = FindSeq(*MagicInfo.Sequences[i], Seq);
        }
    } else {
        // For any other kind, the target must exist and the skill id must be positive.
        bOk = bOk && MagicInfo.SkillID > 0;
    }
    appRecordEngineCall(Calls, TEXT("InitSkillProcess=%d"), bOk ? 1 : 0);
    return bOk;
}

void AQ5Pawn::MagicCancel() {
    MagicInfo.Clear(1);
    // Only a casting action is ended; an attack in progress is left as it is.
    if (Action == PACT_Magic) Action = PACT_None;
    appRecordEngineCall(Calls, TEXT("MagicCancel"));
}

void AQ5Pawn::SpawnZTransientEffect(AActor* Target, INT SkillID) {
    appRecordEngineCall(Calls, TEXT("SpawnZTransientEffect(%s,%d)"), ActorName(Target), SkillID);
}

void AQ5Pawn::Action_Attack(AActor* Target, INT A, INT B, INT C, INT D, INT E, INT F, INT G) {
    appRecordEngineCall(Calls, TEXT("Action_Attack(%s,%d,%d,%d,%d,%d,%d,%d)"), ActorName(Target), A, B, C, D, E, F, G);
}

void AQ5Pawn::FaceRotation(const FRotator& Rotation, FLOAT DeltaTime) {
    appRecordEngineCall(Calls, TEXT("FaceRotation(%d,%d,%d,%.2f)"), Rotation.Pitch, Rotation.Yaw, Rotation.Roll, DeltaTime);
}

void AQ5Pawn::SpawnEnterEvent() { appRecordEngineCall(Calls, TEXT("SpawnEnterEvent")); }

// ---- Controllers and levels (UnActor.h) -------------------------------------------------------

void APlayerController::Stop() { appRecordEngineCall(Calls, TEXT("Stop")); }

void APlayerController::Possess(APawn* NewPawn) {
    // The old pawn is released only while it still names this controller.
    if (AQ5Pawn* Old = Cast<AQ5Pawn>(Pawn))
        if (Old->Controller == this) Old->Controller = nullptr;
    Pawn = NewPawn;
    if (AQ5Pawn* WorldPawn = Cast<AQ5Pawn>(NewPawn)) {
        // A controller that still holds the new pawn loses it, which keeps controllers and world
        // pawns paired one to one. A pawn that is not an AQ5Pawn is held with no link back.
        if (WorldPawn->Controller && WorldPawn->Controller != this && WorldPawn->Controller->Pawn == WorldPawn)
            WorldPawn->Controller->Pawn = nullptr;
        WorldPawn->Controller = this;
    }
    appRecordEngineCall(Calls, TEXT("Possess(%s)"), ActorName(NewPawn));
}

UBOOL ULevel::SingleLineCheck(FCheckResult& Hit, AActor* Source, const FVector& End, const FVector& Start, DWORD TraceFlags,
                              const FVector& Extent) {
    (void)Source;
    appRecordEngineCall(Calls, TEXT("SingleLineCheck(%.1f,%.1f,%.1f)->(%.1f,%.1f,%.1f),%u"), Start.X, Start.Y, Start.Z, End.X,
                        End.Y, End.Z, (unsigned)TraceFlags);
    // The ground is a flat plane at GroundZ. Source, the trace flags and the box's X and Y size
    // play no part in the hit test.
    Hit = FCheckResult();
    // The box's bottom runs from Start.Z - Extent.Z to End.Z - Extent.Z; it hits the ground
    // where the bottom reaches GroundZ.
    const FLOAT Top = Start.Z - Extent.Z, Bottom = End.Z - Extent.Z;
    // A miss when the box bottom starts below the ground or ends above it. For example, Start.Z
    // 100, End.Z -100, Extent.Z 40 and GroundZ 0 give Top 60 and Bottom -140, so the box hits.
    if (Top < GroundZ || Bottom > GroundZ) return 0;
    const FLOAT Drop = Start.Z - End.Z;
    // Continuing the example: Drop 200 gives Time 0.3, and the hit location's Z is 40, the box's
    // centre resting on the ground. A drop of 0 or less only hits with the box already on the
    // ground, at Time 0.
    const FLOAT Time = Drop > 0.f ? (Top - GroundZ) / Drop : 0.f;
    Hit.Time = Time;
    Hit.Location = FVector(Start.X + (End.X - Start.X) * Time, Start.Y + (End.Y - Start.Y) * Time, GroundZ + Extent.Z);
    Hit.Normal = FVector(0.f, 0.f, 1.f);
    return 1;
}

UBOOL ULevel::FarMoveActor(AActor* Actor, const FVector& Location, UBOOL bTest, UBOOL bNoCheck, UBOOL bAttachedMove) {
    // A null actor fails without being recorded. Any other actor is placed exactly where asked,
    // whatever the test and check flags.
    if (!Actor) return 0;
    appRecordEngineCall(Calls, TEXT("FarMoveActor(%s,%.2f,%.2f,%.2f,%d,%d,%d)"), Actor->GetName(), Location.X, Location.Y,
                        Location.Z, bTest, bNoCheck, bAttachedMove);
    Actor->Location = Location;
    return 1;
}

UBOOL ULevel::DestroyActor(AActor* Actor) {
    // Only an actor of this level is destroyed or recorded.
    if (!Actor || Actor->XLevel != this) return 0;
    appRecordEngineCall(Calls, TEXT("DestroyActor(%s)"), Actor->GetName());
    Actor->ConditionalDestroy();
    return 1;
}

// ---- Time of day ----------------------------------------------------------------------------

FLOAT UQ5ZEnvManager::GetZTime() const {
    // Game hours advance as real seconds times Ratio divided by 3600: at ratio 6, 600 s after noon
    // gives 13.
    const DOUBLE Hours = BaseHours + (appSecondsQPC() - BaseTime) * Ratio / 3600.0;
    // Floor-based wrapping keeps the result within 0 to 24 for any sign: 25 gives 1 and -1 gives
    // 23.
    return (FLOAT)(Hours - 24.0 * std::floor(Hours / 24.0));
}

void UQ5ZEnvManager::SetZTime(INT Hour, INT Minute, INT Second) {
    // The parts are not range-checked: 25:00 reads back as 1.
    BaseHours = Hour + Minute / 60.0 + Second / 3600.0;
    BaseTime = appSecondsQPC();
    appRecordEngineCall(Calls, TEXT("SetZTime(%d,%d,%d)"), Hour, Minute, Second);
}

void UQ5ZEnvManager::SetZTimeRatio(FLOAT NewRatio) {
    // The time is rebased under the old ratio before the new one applies, so the clock keeps its
    // hour instead of jumping.
    BaseHours = GetZTime();
    BaseTime = appSecondsQPC();
    Ratio = NewRatio;
    appRecordEngineCall(Calls, TEXT("SetZTimeRatio(%g)"), NewRatio);
}

// ---- The game engine --------------------------------------------------------------------------

void UGameEngine::Destroy() {
    if (EnvManager) {
        // The manager is destroyed before the base engine, and the pointer is cleared so it is not
        // left dangling.
        EnvManager->ConditionalDestroy();
        EnvManager = nullptr;
    }
    UEngine::Destroy();
}

UQ5ZEnvManager* UGameEngine::GetEnvManager() {
    if (!EnvManager) {
        // The manager is made with the engine as its outer and starts at noon.
        EnvManager = ConstructObject<UQ5ZEnvManager>(UQ5ZEnvManager::StaticClass(), this);
        EnvManager->SetZTime(12, 0, 0);
        // The set-up's own SetZTime is dropped from Calls, so a caller sees only its own calls.
        EnvManager->Calls.Empty();
    }
    return EnvManager;
}

UBOOL UGameEngine::Exec(const TCHAR* Cmd, FOutputDevice& Ar) {
    (void)Ar;
    // The command is recorded before any check, so even a null or empty one leaves an entry.
    appRecordEngineCall(Calls, TEXT("Exec(%s)"), Cmd ? Cmd : TEXT(""));
    if (!Cmd || !*Cmd) return 0;
    // "open " matches regardless of case and is never passed to ExecHandler. "open   " trims to an
    // empty map name, which is stored and answered with 0.
    if (appStrnicmp(Cmd, TEXT("open "), 5) == 0) {
        OpenedMap = FString(Cmd + 5).Trim();
        return !OpenedMap.IsEmpty();
    }
    return ExecHandler ? ExecHandler(Cmd) : 0;
}

void UGameEngine::Q5_Teleport(const FVector& Location, INT A, INT B, INT C) {
    appRecordEngineCall(Calls, TEXT("Q5_Teleport(%.0f,%.0f,%.0f,%d,%d,%d)"), Location.X, Location.Y, Location.Z, A, B, C);
    // The player is viewport 0's actor, if it is a player controller. Without a client, viewport,
    // controller or pawn, the call is only recorded.
    UViewport* Viewport = Client ? Client->GetViewport(0) : nullptr;
    APlayerController* Player = Viewport ? Cast<APlayerController>(Viewport->Actor) : nullptr;
    if (Player && Player->Pawn) Player->Pawn->Location = Location;
}

void UGameEngine::PlaceItem(const User& Owner, const FQ5ItemRecord& Item, const FVector& Location, const FRotator& Rotation) {
    appRecordEngineCall(Calls, TEXT("PlaceItem(%s,%d,%.0f,%.0f,%.0f)"), Owner.GetName(), Item.ClassID, Location.X, Location.Y,
                        Location.Z);
    // Add appends a default entry and returns its index, and the entry is then filled in place.
    // The reference must not be kept past another Add.
    FPlacedItem& Placed = PlacedItems(PlacedItems.Add());
    Placed.OwnerName = Owner.Name;
    Placed.ClassID = Item.ClassID;
    Placed.Location = Location;
    Placed.Rotation = Rotation;
}
