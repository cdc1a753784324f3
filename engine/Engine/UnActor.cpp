/*
 * Registers the engine's actor and level classes and keeps each level's actor list in step with
 * its actors. SpawnActor checks the class, constructs the actor with the level as its outer, links
 * it back through XLevel and appends it to Actors. AActor::Destroy removes that entry again, which
 * is why ULevel::Destroy works from a copy. The line query and the pawn's animation and
 * appendix-effect calls keep only what the host set or what they were asked.
 */
#include "UnActor.h"

#include "UnClient.h"

IMPLEMENT_CLASS_FULL(AActor, UObject, 0, TEXT("Engine"), &AActor::InternalConstructor)
IMPLEMENT_CLASS_FULL(APawn, AActor, 0, TEXT("Engine"), &APawn::InternalConstructor)
IMPLEMENT_CLASS_FULL(AQ5Pickup, AActor, 0, TEXT("Engine"), &AQ5Pickup::InternalConstructor)
IMPLEMENT_CLASS_FULL(APlayerController, AActor, 0, TEXT("Engine"), &APlayerController::InternalConstructor)
IMPLEMENT_CLASS_FULL(AYsmerePlayerController, APlayerController, 0, TEXT("Engine"),
                     &AYsmerePlayerController::InternalConstructor)
IMPLEMENT_CLASS_FULL(ULevel, UObject, 0, TEXT("Engine"), &ULevel::InternalConstructor)

// ---- AActor -----------------------------------------------------------------------------

void AActor::Destroy() {
    // The actor unlinks itself before the base destroy, so the level never lists a destroyed
    // actor. Clearing XLevel makes a repeated call skip the list.
    if (XLevel) {
        XLevel->Actors.RemoveItem(this);
        XLevel = nullptr;
    }
    UObject::Destroy();
}

// ---- ULevel -----------------------------------------------------------------------------

void ULevel::Destroy() {
    // A copy: each actor leaves the list as it goes.
    const TArray<AActor*> Spawned = Actors;
    for (AActor* Actor : Spawned)
        if (Actor) Actor->ConditionalDestroy();
    // Empty also drops any entry the actors' destroys left behind, such as a null.
    Actors.Empty();
    UObject::Destroy();
}

AActor* ULevel::SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation) {
    // Classes that cannot yield an actor are refused before anything is constructed, so the cast
    // below only ever sees AActor subclasses.
    if (!Class || (Class->ClassFlags & CLASS_Abstract) || !Class->IsChildOf(AActor::StaticClass())) return nullptr;
    AActor* Actor = (AActor*)UObject::StaticConstructObject(Class, this);
    if (!Actor) return nullptr;
    Actor->XLevel = this;
    Actor->Location = Location;
    Actor->Rotation = Rotation;
    Actors.AddItem(Actor);
    return Actor;
}

// Distance and the four line values are ignored. Each call counts one query and answers with a
// copy of LineHits.
void ULevel::GetActorsAlongLine(FLOAT Distance, FLOAT Line1, FLOAT Line2, FLOAT Line3, FLOAT Line4,
                                TArray<AActor*>& OutHits) {
    (void)Distance, (void)Line1, (void)Line2, (void)Line3, (void)Line4;
    LineQueries++;
    OutHits = LineHits;
}

void APawn::PlayAnim(INT Channel, const FString& Sequence, FLOAT Rate, FLOAT TweenTime, INT bLoop, INT bRestart) {
    appRecordEngineCall(AnimCalls, TEXT("PlayAnim(%d,%s,%.2f,%.2f,%d,%d)"), Channel, *Sequence, Rate, TweenTime, bLoop,
                        bRestart);
}

// Each kind is kept at most once in the order of its first addition; adding 3 twice leaves a
// single 3.
void APawn::AddAppendixEffect(INT Kind) { AppendixEffects.AddUniqueItem(Kind); }

// A kind that is not present leaves the list unchanged.
void APawn::DeleteAppendixEffect(INT Kind) { AppendixEffects.RemoveItem(Kind); }

void APawn::DeleteAllAppendixEffect() { AppendixEffects.Empty(); }

UBOOL APawn::HasAppendixEffect(INT Kind) const { return AppendixEffects.ContainsItem(Kind); }
