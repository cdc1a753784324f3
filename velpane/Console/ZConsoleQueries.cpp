// What windows and the console's own events ask about the player, the camera, the target,
// the player's class and the action list, and the location request.
#include "Engine.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZConsoleWindow.h"

namespace {

// The Control key as the engine input names it.
constexpr INT ConsoleQueriesKeyControl = 0x11;

// Slots of the paper doll by single body-part bit.
struct FConsoleQueriesSlotRow {
    // A single body-part bit of an equip mask, and the paper-doll slot index that
    // GetEquipSlotIndexOf returns for it.
    INT Mask;
    INT Slot;
};
// GetEquipSlotIndexOf matches rows by exact equality, so a mask with more than one bit set finds
// no row. The earring bits 0x2 and 0x4 and the ring bits 0x10 and 0x20 have no row: the slot for
// those depends on which of the two worn items matches, and that is checked before this table is
// searched.
const FConsoleQueriesSlotRow ConsoleQueriesSlotRows[] = {
    {0x1, 3},     {0x8, 4},      {0x40, 1},     {0x80, 5},     {0x100, 7},    {0x200, 10},
    {0x400, 6},   {0x800, 11},   {0x1000, 12},  {0x2000, 19},  {0x4000, 16},  {0x8000, 15},
    {0x10000, 0}, {0x20000, 17}, {0x40000, 2},  {0x80000, 18},
};

// Class ids of the starting classes and of the first class change.
const INT ConsoleQueriesStepOne[] = {0, 10, 18, 25, 31, 38, 44, 49, 53};
// GetClassStep searches StepOne before StepTwo, so an id listed in both would count as step 1.
const INT ConsoleQueriesStepTwo[] = {1, 4, 7, 11, 15, 19, 22, 26, 29, 32, 35, 39, 42, 45, 47, 50, 54, 56};

}  // namespace

// Returns 1 while Control is held, even when m_bPKMode is off. The Korean young-user limit
// overrides both the key and the flag.
INT ZConsoleWnd::IsPKMode() const {
    // Content limited for young users never forces attacks in the Korean client.
    if (GLanguageType == LANG_Korean && IsLimitContentForYoungUsers()) return 0;
    // If any link in the chain is missing (engine, client, viewport 0 or its input), the key check
    // is skipped and the stored flag decides.
    if (m_Engine && m_Engine->Client)
        if (UViewport* Viewport = m_Engine->Client->GetViewport(0))
            if (Viewport->Input && Viewport->Input->KeyDown(ConsoleQueriesKeyControl)) return 1;
    return m_bPKMode ? 1 : 0;
}

// Null when there is no player controller or when the controller has no pawn.
APawn* ZConsoleWnd::GetPlayerPawn() {
    APlayerController* Controller = Cast<APlayerController>(GetPlayerController());
    return Controller ? Controller->Pawn : nullptr;
}

// The outputs are zeroed first, so a caller without a pawn gets (0, 0, 0) rather than whatever the
// variables held before.
void ZConsoleWnd::GetPlayerPawnPosition(FLOAT& X, FLOAT& Y, FLOAT& Z) {
    X = Y = Z = 0.f;
    if (APawn* Pawn = GetPlayerPawn()) {
        X = Pawn->Location.X;
        Y = Pawn->Location.Y;
        Z = Pawn->Location.Z;
    }
}

// Reads the controller's own Location, not the pawn's. Without a controller all three outputs stay
// 0.
void ZConsoleWnd::GetCameraPosition(FLOAT& X, FLOAT& Y, FLOAT& Z) {
    X = Y = Z = 0.f;
    APlayerController* Controller = Cast<APlayerController>(GetPlayerController());
    if (!Controller) return;
    const FVector& L = Controller->Location;
    X = L.X;
    Y = L.Y;
    Z = L.Z;
}

// Null unless the player has a pawn and the client's targeted object is a pawn; a targeted object
// that is not a pawn also yields null.
APawn* ZConsoleWnd::GetSelectedActorPointer() {
    if (!GetPlayerPawn() || !m_Engine || !m_Engine->Client) return nullptr;
    UObject* Target = m_Engine->Client->TargetedActor;
    return Cast<APawn>(Target);
}

// Prefers the id of the record from GetSelectedActor and falls back to the targeted pawn's
// ObjectID. Returns 0 when nothing is selected or the player has no pawn.
INT ZConsoleWnd::GetSelectedCreatureID() {
    if (!GetPlayerPawn()) return 0;
    if (User* Target = GetSelectedActor()) return Target->ID;
    APawn* Actor = GetSelectedActorPointer();
    return Actor ? Actor->ObjectID : 0;
}

// Examples: class 10 is in StepOne and gives 1; class 11 is in StepTwo and gives 2; class 12 falls
// in 0..57 and gives 3; class 60 gives -1.
INT ZConsoleWnd::GetClassStep(INT ClassID) {
    for (INT Id : ConsoleQueriesStepOne)
        if (Id == ClassID) return 1;
    for (INT Id : ConsoleQueriesStepTwo)
        if (Id == ClassID) return 2;
    if (ClassID >= 0 && ClassID <= 57) return 3;
    if (ClassID >= 88 && ClassID <= 118) return 3;
    return -1;
}

INT ZConsoleWnd::GetPlayerClassStep() {
    User* Player = GetPlayerInfo();
    return Player ? GetClassStep(Player->ClassID) : -1;
}

// Maps the style type to a ClassStyle UI word key. Types 0..6 give keys 1..7. Types 9..15 give
// keys 1..7 again, so type 12 gives key 4. Types 7 and 8 give keys 8 and 9. Any other type gives
// key 0, and then the name is null.
const TCHAR* ZConsoleWnd::GetClassStyleName(INT ClassID) {
    const INT Type = GetClassStyleType(ClassID);
    INT Key = 0;
    if (Type >= 0 && Type <= 6) Key = Type + 1;
    else if (Type >= 9 && Type <= 15) Key = Type - 8;
    else if (Type == 7 || Type == 8) Key = Type + 1;
    return Key ? GQ5GameData.GetUIWord(TEXT("ClassStyle"), Key) : nullptr;
}

const TCHAR* ZConsoleWnd::GetClassIconName(INT ClassID) {
    static const TCHAR* const Icons[16] = {
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon1"),   TEXT("Q5UI_VD3.PartyWnd.party_styleicon2"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon3"),   TEXT("Q5UI_VD3.PartyWnd.party_styleicon4"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon5"),   TEXT("Q5UI_VD3.PartyWnd.party_styleicon6"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon7"),   TEXT("Q5UI_VD3.PartyWnd.party_styleicon1_1"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon1_2"), TEXT("Q5UI_VD3.PartyWnd.party_styleicon1_3"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon2_3"), TEXT("Q5UI_VD3.PartyWnd.party_styleicon3_3"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon4_3"), TEXT("Q5UI_VD3.PartyWnd.party_styleicon5_3"),
        TEXT("Q5UI_VD3.PartyWnd.party_styleicon6_3"), TEXT("Q5UI_VD3.PartyWnd.party_styleicon7_3"),
    };
    // The style type indexes the sixteen icon names directly; a type outside 0..15 gives null.
    const INT Type = GetClassStyleType(ClassID);
    return Type >= 0 && Type < 16 ? Icons[Type] : nullptr;
}

// For an earring mask (0x6), the first worn earring maps to slot 8 and the second to slot 9; for a
// ring mask (0x30), the first ring maps to 13 and the second to 14. If neither item matches, or
// Player is null, the mask goes to the exact-match table, which has no row for these masks, so the
// result is -1.
INT ZConsoleWnd::GetEquipSlotIndexOf(INT Mask, INT ItemID, const User* Player) {
    if (Player) {
        if (Mask & 0x6) {
            if (ItemID == Player->EarringIDs[0]) return 8;
            if (ItemID == Player->EarringIDs[1]) return 9;
        }
        if (Mask & 0x30) {
            if (ItemID == Player->RingIDs[0]) return 13;
            if (ItemID == Player->RingIDs[1]) return 14;
        }
    }
    for (const FConsoleQueriesSlotRow& Row : ConsoleQueriesSlotRows)
        if (Row.Mask == Mask) return Row.Slot;
    return -1;
}

INT ZConsoleWnd::GetEquipSlotIndex(INT Mask, INT ItemID) { return GetEquipSlotIndexOf(Mask, ItemID, GetPlayerInfo()); }

// Craft classes are ids 53 to 57, plus 117 and 118.
INT ZConsoleWnd::IsCraftClass(INT ClassID) { return (ClassID >= 53 && ClassID <= 57) || ClassID == 117 || ClassID == 118; }

INT ZConsoleWnd::IsPlayerCraftClass() {
    User* Player = GetPlayerInfo();
    return Player ? IsCraftClass(Player->ClassID) : 0;
}

namespace {

// Walks the whole action list in order and returns the first entry that has bInUse set and a
// matching ActionID; null if there is none.
const FQ5ActionData* ConsoleQueriesFindAction(INT ActionID) {
    for (INT i = 0; i < GQ5GameData.GetActionListCount(); ++i) {
        const FQ5ActionData* A = GQ5GameData.GetActionEntry(i);
        if (A->bInUse && A->ActionID == ActionID) return A;
    }
    return nullptr;
}

}  // namespace

const TCHAR* ZConsoleWnd::GetActionName(INT ActionID) {
    const FQ5ActionData* A = ConsoleQueriesFindAction(ActionID);
    return A ? *A->Name : nullptr;
}

const TCHAR* ZConsoleWnd::GetActionIconName(INT ActionID) {
    const FQ5ActionData* A = ConsoleQueriesFindAction(ActionID);
    return A ? *A->IconName : nullptr;
}

// A nonzero Flag sends kind 2 with X and Y only (Z goes out as 0); a zero Flag sends kind 3 with
// all three coordinates. Coordinates are truncated toward zero, so 12.9 is sent as 12. Without a
// pawn the object id sent is 0. Returns 0 only when there is no network handler.
INT ZConsoleWnd::SendLocationRequest(FLOAT X, FLOAT Y, FLOAT Z, INT Flag) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    APawn* Pawn = GetPlayerPawn();
    const INT ObjectID = Pawn ? Pawn->ObjectID : 0;
    if (Flag) Net->NetLocation(ObjectID, 2, (INT)X, (INT)Y, 0);
    else Net->NetLocation(ObjectID, 3, (INT)X, (INT)Y, (INT)Z);
    return 1;
}

User* ZConsoleWnd::PickActor(FLOAT Distance, INT ObjectID, INT Direction, FLOAT Line1, FLOAT Line2, FLOAT Line3,
                             FLOAT Line4) {
    guard(ZConsoleWnd::PickActor);
    APawn* Player = GetPlayerPawn();
    if (!Player || !Player->XLevel) return nullptr;
    TArray<AActor*> Hits;
    Player->XLevel->GetActorsAlongLine(Distance, Line1, Line2, Line3, Line4, Hits);
    // Only characters have records: the hits that are pawns, nearest first.
    TArray<APawn*> Pawns;
    for (INT i = 0; i < Hits.Num(); ++i)
        if (APawn* Pawn = Cast<APawn>(Hits[i])) Pawns.AddItem(Pawn);
    if (!Pawns.Num()) return nullptr;
    // Starts with the first pawn. If ObjectID is found among the pawns, Direction 1 steps to the
    // next one and any other value steps to the previous one, wrapping around. With three pawns
    // and the match at index 0, Direction 1 picks 1 and any other value picks 2. An ObjectID that
    // is not found keeps 0.
    INT Pick = 0;
    if (ObjectID > 0)
        for (INT i = 0; i < Pawns.Num(); ++i)
            if (Pawns[i]->ObjectID == ObjectID) {
                Pick = Direction == 1 ? (i + 1) % Pawns.Num() : (i + Pawns.Num() - 1) % Pawns.Num();
                break;
            }
    // Can still be null when no record exists for the picked pawn's id.
    return GetUserByID(Pawns[Pick]->ObjectID);
    unguard;
}
