// What the developer viewers share (ZViewerWorld.h).
#include "ZViewerWorld.h"

#include "GameData.h"
#include "VirtualMain.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZItem.h"

namespace ViewerWorld {

namespace {

// Passed as the third and fourth constructor arguments of every edit box AddEdit makes.
constexpr INT EditImePopupAbove = 1, EditExtraWidth = 64;
// The normal and pressed textures of every button AddSmallButton makes.
const TCHAR* const SmallButtonNormal = TEXT("Q5UI_vd3.button.SmallButton2");
const TCHAR* const SmallButtonDown = TEXT("Q5UI_vd3.button.SmallButton2_Down");

// The mode byte a viewer gives every pawn and controller it makes, and the engine's set-up of
// a pawn made to be steered.
constexpr BYTE ViewerModeByte = 4;

// Race names 170-174, sex names 177 (male) and 178 (female), base classes 175 (fighter) and
// 176 (mystic).
const FCharacterType GCharacterTypes[CHARTYPE_COUNT] = {
    {0, 0, 0, 170, 177, 175, 0},   {0, 1, 0, 170, 178, 175, 1},   {0, 0, 10, 170, 177, 176, 8},
    {0, 1, 10, 170, 178, 176, 9},  {1, 0, 18, 171, 177, 175, 6},  {1, 1, 18, 171, 178, 175, 7},
    {1, 0, 25, 171, 177, 176, 6},  {1, 1, 25, 171, 178, 176, 7},  {2, 0, 31, 172, 177, 175, 2},
    {2, 1, 31, 172, 178, 175, 3},  {2, 0, 38, 172, 177, 176, 2},  {2, 1, 38, 172, 178, 176, 3},
    {3, 0, 44, 173, 177, 175, 10}, {3, 1, 44, 173, 178, 175, 11}, {3, 0, 49, 173, 177, 176, 12},
    {3, 1, 49, 173, 178, 176, 13}, {4, 0, 53, 174, 177, 175, 4},  {4, 1, 53, 174, 178, 175, 5},
};

// Etc-item subtypes whose slot and confirmation flags the tooltip shows.
enum { ETC_SharesSlotA = 2, ETC_ConfirmByName = 5, ETC_SharesSlotB = 16 };

// A missing system string becomes empty text, so the labels built from these strings never format
// a null.
const TCHAR* SystemString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

}  // namespace

// ---- The world through the console window ----

APlayerController* GetPlayerController() {
    // Every world helper below starts here: with no console window, or a controller that is not an
    // APlayerController, the result is null and so are theirs.
    return GConsoleWnd ? Cast<APlayerController>(GConsoleWnd->GetPlayerController()) : nullptr;
}

AQ5Pawn* GetPlayerPawn() {
    APlayerController* Player = GetPlayerController();
    return Player ? Cast<AQ5Pawn>(Player->Pawn) : nullptr;
}

// The level is taken from the player's pawn, so it is null while the player has no pawn;
// SpawnController falls back to the controller's own level.
ULevel* GetLevel() {
    APlayerController* Player = GetPlayerController();
    return Player && Player->Pawn ? Player->Pawn->XLevel : nullptr;
}

UGameEngine* GetGameEngine() { return GConsoleWnd ? Cast<UGameEngine>(GConsoleWnd->GetEngine()) : nullptr; }

// Only the first targeted actor counts, and only when it is an AQ5Pawn.
AQ5Pawn* GetTarget() { return GConsoleWnd ? Cast<AQ5Pawn>(GConsoleWnd->GetTargetedActor(0)) : nullptr; }

// Spawns an engine PlayerController at Location; Who names the caller in the warning logged when
// no level, class or actor comes of it.
APlayerController* SpawnController(const TCHAR* Who, const FVector& Location) {
    APlayerController* Player = GetPlayerController();
    ULevel* Level = GetLevel();
    if (!Level && Player) Level = Player->XLevel;
    UClass* Class = UObject::StaticLoadClass(APlayerController::StaticClass(), nullptr, TEXT("Engine.PlayerController"));
    APlayerController* Controller = Level && Class ? Cast<APlayerController>(Level->SpawnActor(Class, Location)) : nullptr;
    // The viewer's mode byte is set only on a controller that was really spawned.
    if (Controller) Controller->ModeByte = ViewerModeByte;
    else if (GLog) GLog->Logf(NAME_Warning, TEXT("%s: the engine gave no controller (pController); nothing is spawned"), Who);
    return Controller;
}

UClass* LoadPawnClass(const TCHAR* ClassName) {
    if (!ClassName || !*ClassName) return nullptr;
    // LOAD_NoWarn lets an unknown class name give null without the loader's warning; a null or
    // empty name is refused before any load.
    return UObject::StaticLoadClass(AQ5Pawn::StaticClass(), nullptr, ClassName, nullptr, LOAD_NoWarn);
}

void PreparePawn(AQ5Pawn* Pawn) {
    if (!Pawn) return;
    Pawn->ModeByte = ViewerModeByte;
    Pawn->SetupPawn(1, 0, 0, 0, 1.f);
}

// Returns null and leaves the player's pawn as it was when there is no class, no current pawn or
// level, or the spawn fails.
AQ5Pawn* ReplacePlayerPawn(UClass* Class, AActor* Owner, FLOAT Raise) {
    APlayerController* Player = GetPlayerController();
    APawn* Old = Player ? Player->Pawn : nullptr;
    ULevel* Level = Old ? Old->XLevel : nullptr;
    if (!Class || !Level) return nullptr;
    // The new pawn appears above the old one: an old Z of 100 with Raise 50 spawns it at Z 150.
    const FVector At(Old->Location.X, Old->Location.Y, Old->Location.Z + Raise);
    AQ5Pawn* New = Cast<AQ5Pawn>(Level->SpawnActor(Class, At, FRotator()));
    if (!New) return nullptr;
    New->Owner = Owner;
    // The old pawn is destroyed only once the new one exists, then the controller possesses the
    // new one and it gets the viewer's set-up.
    Level->DestroyActor(Old);
    Player->Possess(New);
    PreparePawn(New);
    return New;
}

// Each try traces a longer line with the pawn's collision box: try 1 runs from From.Z + 80 down to
// From.Z - 30, try 2 from + 110 to - 60, up to DROP_Tries.
UBOOL DropToGround(AQ5Pawn* Pawn, const FVector& From, EDropLift Lift) {
    ULevel* Level = Pawn ? Pawn->XLevel : nullptr;
    if (!Level) return 0;
    const FVector Extent(Pawn->CollisionRadius, Pawn->CollisionRadius, Pawn->CollisionHeight);
    for (INT k = 1; k <= DROP_Tries; k++) {
        const FVector Start(From.X, From.Y, From.Z + 50.f + 30.f * k);
        const FVector End(From.X, From.Y, From.Z - 30.f * k);
        FCheckResult Hit;
        Level->SingleLineCheck(Hit, Pawn, End, Start, TRACE_DropFlags, Extent);
        // A hit whose location has Z exactly 0 is taken as no hit, and the next, longer line is
        // tried.
        if (Hit.Location.Z == 0.f) continue;
        // Close to the start of the line (or on steep ground) the pawn would stand in the
        // ground: it is lifted a little.
        const FLOAT T = 12.f * (Lift == DROP_ByHitTime ? Hit.Time : Hit.Normal.Z);
        FVector At = Hit.Location;
        // With DROP_ByHitTime and a hit time of 0.1, T is 1.2 and the pawn goes 0.95 above the
        // hit; T of 1.9 or more leaves it on the hit point.
        if (T < 1.9f) At.Z += 2.15f - T;
        Level->FarMoveActor(Pawn, At, 0, 0, 0);
        return 1;
    }
    // Every try missed: the pawn stays where it was.
    return 0;
}

// ---- The character types ----

const FCharacterType& GetCharacterType(INT Index) {
    check(Index >= 0 && Index < CHARTYPE_COUNT);
    return GCharacterTypes[Index];
}

// Race, sex and base-class names joined with no separator; an empty system string simply drops
// out.
FString GetCharacterTypeLabel(INT Index) {
    const FCharacterType& T = GetCharacterType(Index);
    return FString::Printf(TEXT("%s%s%s"), SystemString(T.RaceString), SystemString(T.SexString),
                           SystemString(T.ClassString));
}

void MakeCharacterRecord(INT Index, User& Out) {
    const FCharacterType& T = GetCharacterType(Index);
    // The record is reset to a default User first, so only race, sex and class id come from the
    // table.
    Out = User();
    Out.Race = T.Race;
    Out.Sex = T.Sex;
    Out.ClassID = T.ClassID;
}

// ---- Items ----

void MakeViewerItemInfo(const FQ5ItemData& Data, ZItemInfo& Out) {
    ZItemInfo::CopyText(Out.Name, *Data.Name);
    ZItemInfo::CopyText(Out.AdditionalName, *Data.AdditionalName);
    ZItemInfo::CopyText(Out.IconName, *Data.IconName);
    ZItemInfo::CopyText(Out.IconPartName1, *Data.IconPartNames[0]);
    ZItemInfo::CopyText(Out.IconPartName2, *Data.IconPartNames[1]);
    ZItemInfo::CopyText(Out.IconPartName3, *Data.IconPartNames[2]);
    ZItemInfo::CopyText(Out.IconPartName4, *Data.IconPartNames[3]);
    ZItemInfo::CopyText(Out.Description, *Data.Description);
    // Kind 0 fills the attack fields, 1 the defence fields and 2 the etc-item fields; any other
    // kind keeps only the common fields above.
    Out.ItemType = Data.Kind;
    Out.ClassID = Data.ClassID;
    Out.BodyPart = Data.BodyPart;
    Out.ItemValue1 = Data.Weight;
    Out.Price = Data.Price;
    Out.Grade = Data.Grade;
    switch (Data.Kind) {
    case 0:
        Out.WeaponType = Data.WeaponType;
        Out.PhysicalAttack = Data.PhysicalAttack;
        Out.MagicAttack = Data.MagicAttack;
        Out.ItemValue8 = Data.AttackSpeed;
        break;
    case 1:
        Out.Defense = Data.Defense;
        Out.MagicDefense = Data.MagicDefense;
        Out.ItemValue10 = Data.DataType;
        break;
    case 2:
        Out.EtcItemType = Data.Subtype;
        Out.ConsumeType = Data.ConsumeType;
        // Subtypes 2 and 16 set ItemFlag1, and subtype 5 sets ItemValue18; every other etc subtype
        // leaves both 0.
        Out.ItemFlag1 = Data.Subtype == ETC_SharesSlotA || Data.Subtype == ETC_SharesSlotB ? 1 : 0;
        Out.ItemValue18 = Data.Subtype == ETC_ConfirmByName ? 1 : 0;
        break;
    default: break;
    }
}

// Keeps the two-hand word and the single-hand words apart: 14 clears 7 and 8, and 7 or 8 clears
// 14; a part whose word EquipWord cannot give is skipped.
void ClearOtherHands(User& Record, INT BodyPart) {
    auto Clear = [&Record](INT Part) {
        if (INT* Word = Record.EquipWord(Part)) *Word = 0;
    };
    if (BodyPart == ST_RLHAND) {
        Clear(ST_RHAND);
        Clear(ST_LHAND);
    } else if (BodyPart == ST_RHAND || BodyPart == ST_LHAND) {
        Clear(ST_RLHAND);
    }
}

void UseIconOrNoImage(ZItemInfo& Info, UBOOL IconFallback, UBOOL NoImageFallback) {
    // When the item's own icon loads nothing changes; otherwise the info's icon name becomes
    // NoImageIcon and that texture is loaded instead.
    if (ZCObject::LoadTexture(Info.IconName, IconFallback)) return;
    ZItemInfo::CopyText(Info.IconName, NoImageIcon);
    ZCObject::LoadTexture(NoImageIcon, NoImageFallback);
}

// ---- Top-level windows a viewer owns ----

void DestroyTopWindow(ZCWnd* Wnd) {
    if (!Wnd) return;
    ZCVirtualWndMain* Root = Wnd->GetRoot();
    // A window is unregistered from its root only when it has both a root and a handle, and always
    // before it is deleted.
    if (Root && Wnd->GetHandle()) Root->UnRegisterVelpane(Wnd->GetHandle());
    delete Wnd;
}

// ---- Controls ----

ZCEditBox* AddEdit(ZCWnd* Parent, INT ID, INT X, INT Y, INT W, INT H, INT EditType) {
    ZCEditBox* Edit = new ZCEditBox(EditType, nullptr, EditImePopupAbove, EditExtraWidth, 0, 0);
    Edit->SetControlID(ID);
    Edit->SetPosition(X, Y, W, H, 0, 0, 3);
    // The parent adopts the edit shown; the caller gets back what AdoptChild returns.
    return Parent->AdoptChild(Edit, ZWS_SHOW);
}

ZCButton* AddSmallButton(ZCWnd* Parent, INT ID, INT X, INT Y, INT W, INT H) {
    ZCButton* Button = new ZCButton(SmallButtonNormal, SmallButtonDown, 0);
    Button->SetControlID(ID);
    Button->SetPosition(X, Y, W, H, 0, 0, 3);
    return Parent->AdoptChild(Button, ZWS_SHOW);
}

FString EditText(ZCEditBox* Edit) {
    const TCHAR* Text = Edit ? Edit->GetString() : nullptr;
    // A missing edit box or a null string both read as empty text.
    return Text ? FString(Text) : FString();
}

void SetEditText(ZCEditBox* Edit, const FString& Text) {
    if (!Edit) return;
    Edit->Clear();
    // Clearing first means an empty text leaves the box empty instead of keeping its old contents.
    if (!Text.IsEmpty()) Edit->SetString(*Text, 1);
}

void DrawLabel(ZCGDevice* Device, INT X, INT Y, INT W, INT H, DWORD Color, const TCHAR* Text, UBOOL bCentreX) {
    if (!Device || !Text || !*Text) return;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    const INT TX = bCentreX ? X + (W - (INT)Size.Width) / 2 : X;
    // Vertical centring is always applied: H 20 with a text 12 high draws at Y + 4; with bCentreX,
    // W 100 and a width of 40 start it at X + 30.
    Device->DrawTextW(TX, Y + (H - (INT)Size.Height) / 2, Color, Text);
}

}  // namespace ViewerWorld
