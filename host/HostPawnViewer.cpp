// The pawn-viewer world of velpane-host (HostPawnViewer.h).
#include "HostPawnViewer.h"

#include "Engine.h"
#include "GameData.h"
#include "UnWorld.h"

namespace {

// Where the player stands, and the wolf in front of it (both on the ground).
const FVector PlayerSpot(0.f, 0.f, 44.f);
const FVector WolfSpot(120.f, 40.f, 30.f);
// Used both to look up the wolf's model and to stamp the spawned pawn, so the two stay in step.
constexpr INT WolfNpcID = 20120;

}  // namespace

void FHostPawnViewerWorld::Build(UGameEngine* InEngine, UQ5ConsoleWnd* InConsole) {
    Engine = InEngine;
    Console = InConsole;
    UViewport* Viewport = Engine && Engine->Client ? Engine->Client->GetViewport(0) : nullptr;
    // Engine and Console are stored before this check, so Destroy still clears them when there is
    // no viewport.
    if (!Viewport) return;
    Level = ConstructObject<ULevel>();
    // Rooting keeps the level alive until Destroy removes it from the root.
    Level->AddToRoot();
    UClass* ControllerClass = UObject::StaticLoadClass(APlayerController::StaticClass(), nullptr, TEXT("Engine.YsmerePlayerController"));
    APlayerController* Player = Cast<APlayerController>(Level->SpawnActor(ControllerClass));
    const TCHAR* PawnClassName = GQ5GameData.GetPawnClassName(0, 0, 0);
    UClass* PawnClass = PawnClassName ? UObject::StaticLoadClass(AQ5Pawn::StaticClass(), nullptr, PawnClassName) : nullptr;
    // The pawn is spawned only when both the controller and the pawn class exist; the viewport's
    // actor is set to Player either way.
    if (Player && PawnClass) Player->Possess(Cast<APawn>(Level->SpawnActor(PawnClass, PlayerSpot)));
    Viewport->Actor = Player;

    const FQ5NpcModel* WolfModel = GQ5GameData.GetNpcModel(WolfNpcID);
    UClass* WolfClass = WolfModel ? UObject::StaticLoadClass(AQ5Pawn::StaticClass(), nullptr, *WolfModel->PawnClass) : nullptr;
    // When the model, class or spawn fails, Wolf stays null and the target set below is null.
    if (AQ5Pawn* Pawn = WolfClass ? Cast<AQ5Pawn>(Level->SpawnActor(WolfClass, WolfSpot)) : nullptr) {
        Pawn->NpcID = WolfNpcID;
        Pawn->Rotation.Yaw = 32768;
        Wolf = Pawn;
    }
    Engine->Client->TargetedActor = Wolf;
    // The handler captures this, so Destroy must clear it before this object goes.
    Engine->ExecHandler = [this](const TCHAR* Command) { return Exec(Command); };
    GLog->Logf(TEXT("Host: the pawn viewer's world: a level, the player (%s) and a wolf as its target"),
               PawnClassName ? PawnClassName : TEXT("no pawn class"));
}

// The engine's references to the player and the wolf are dropped before the level is destroyed, so
// none point into it afterwards.
void FHostPawnViewerWorld::Destroy() {
    if (Engine) {
        Engine->ExecHandler = nullptr;
        if (Engine->Client) {
            Engine->Client->TargetedActor = nullptr;
            if (UViewport* Viewport = Engine->Client->GetViewport(0)) Viewport->Actor = nullptr;
        }
    }
    if (Level) {
        Level->RemoveFromRoot();
        Level->ConditionalDestroy();
    }
    Level = nullptr;
    Wolf = nullptr;
    Engine = nullptr;
    Console = nullptr;
}

bool FHostPawnViewerWorld::Exec(const TCHAR* Command) {
    FString Text = FString(Command).Trim();
    if (Text.StartsWith(TEXT("pawnviewer "))) {
        // Mid(11) skips "pawnviewer " (11 characters). A non-number gives 0, so "pawnviewer x"
        // runs function 0.
        const INT Function = appAtoi(*Text.Mid(11));
        if (Console) Console->PawnViewerFunction(Function);
        GLog->Logf(TEXT("Host: pawnviewer %d"), Function);
        return true;
    }
    if (Text == TEXT("target")) {
        // The wolf is retargeted only if it still exists and is not flagged destroyed.
        if (Engine && Engine->Client && Wolf && !Wolf->HasAnyFlags(RF_Destroyed)) Engine->Client->TargetedActor = Wolf;
        return true;
    }
    // Any other command is logged and reported as not handled.
    GLog->Logf(TEXT("Host: the engine has no command \"%s\""), *Text);
    return false;
}
