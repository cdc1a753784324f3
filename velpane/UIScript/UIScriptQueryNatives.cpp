// The query natives of UUIScript: the scripts' questions about characters, the party, castle
// names, system strings and messages, the clock and the keyboard. They change nothing. The
// console window answers through ZConsoleServices; without it the record natives answer
// false and the texts are empty.
//
// A system string or message number outside the game data's table answers "" with a script
// warning naming the number, instead of reading past the table.
#include "UIScript.h"

#include "GameData.h"
#include "KeyState.h"
#include "UnActor.h"
#include "User.h"
#include "VelpaneScriptPackage.h"
#include "ZConsoleServices.h"

namespace {

// Copies Record into the out struct and answers true; a missing record answers false and
// leaves the struct as it was.
UBOOL UIScriptQueryCopyUser(const User* Record, FUserInfo* Info) {
    // A null Record returns before Info is touched, so the script's struct keeps whatever it held
    // before the call; scripts must test the answer before reading Info.
    if (!Record) return 0;
    UUIScript::User2FUserInfo(Record, *Info);
    return 1;
}

// The crest and emblem ids of the player's clan: false without a player record, without a
// clan (id 0 or less) or without the clan's record.
UBOOL UIScriptQueryClanMarks(INT& CrestID, INT& EmblemID) {
    // GConsoleServices is tested only here: a non-null Player implies the console window exists,
    // which is why the call on the clan's marks below does not test it again.
    const User* Player = GConsoleServices ? GConsoleServices->GetPlayerUserRecord() : nullptr;
    if (!Player || Player->GetPledgeID() <= 0) return 0;
    // The answer is the console window's own; callers start both ids at 0 and still require each
    // to be above 0, so a true answer with an id of 0 counts as no mark.
    return GConsoleServices->GetPledgeMarkIDs(Player->GetPledgeID(), CrestID, EmblemID);
}

}  // namespace

// ---- Character records -------------------------------------------------------------------

void UUIScript::execGetPlayerInfo(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetPlayerInfo);
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    // Record starts null so that, without a console window, the copy below answers false and
    // leaves Info unchanged.
    User* Record = nullptr;
    if (GConsoleServices) {
        Record = GConsoleServices->GetPlayerUserRecord();
        // In the lobby there is no player yet: the chosen character answers.
        if (!Record) Record = GConsoleServices->GetLobbySelectedUserRecord();
    }
    const UBOOL bFound = UIScriptQueryCopyUser(Record, Info);
    if (Result) *(UBOOL*)Result = bFound;
    unguard;
}

void UUIScript::execGetTargetInfo(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetTargetInfo);
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    // The same shape as GetPlayerInfo, but with no lobby fallback: no current target answers
    // false.
    const UBOOL bFound = UIScriptQueryCopyUser(GConsoleServices ? GConsoleServices->GetTargetUserRecord() : nullptr, Info);
    if (Result) *(UBOOL*)Result = bFound;
    unguard;
}

void UUIScript::execGetUserInfo(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetUserInfo);
    // The parameters are read in the order the declaration at the end of the file gives them (ID,
    // then Info); swapping the reads would take each value from the other's slot.
    P_GET_INT(ID);
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    const UBOOL bFound =
        UIScriptQueryCopyUser(GConsoleServices ? GConsoleServices->GetUserRecordByID(ID) : nullptr, Info);
    if (Result) *(UBOOL*)Result = bFound;
    unguard;
}

void UUIScript::execGetPlayerPosition(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetPlayerPosition);
    P_FINISH;
    FVector Location;
    // Zeroed first, so without a console window the script gets (0,0,0) rather than uninitialised
    // floats.
    Location.X = Location.Y = Location.Z = 0.f;
    if (GConsoleServices) GConsoleServices->GetPlayerPawnLocation(Location.X, Location.Y, Location.Z);
    if (Result) *(FVector*)Result = Location;
    unguard;
}

// ---- The player's clan marks ---------------------------------------------------------------

void UUIScript::execHasClanCrest(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execHasClanCrest);
    P_FINISH;
    INT Crest = 0, Emblem = 0;
    // Both marks come from one query and each native tests only its own id: crest 5 with emblem 0
    // makes HasClanCrest true and HasClanEmblem false.
    const UBOOL bHas = UIScriptQueryClanMarks(Crest, Emblem) && Crest > 0;
    if (Result) *(UBOOL*)Result = bHas ? 1 : 0;
    unguard;
}

void UUIScript::execHasClanEmblem(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execHasClanEmblem);
    P_FINISH;
    INT Crest = 0, Emblem = 0;
    const UBOOL bHas = UIScriptQueryClanMarks(Crest, Emblem) && Emblem > 0;
    if (Result) *(UBOOL*)Result = bHas ? 1 : 0;
    unguard;
}

// ---- The party ---------------------------------------------------------------------------

void UUIScript::execGetPartyMemberCount(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetPartyMemberCount);
    P_FINISH;
    // Without a console window the party reads as empty (0 members).
    if (Result) *(INT*)Result = GConsoleServices ? GConsoleServices->GetPartyMemberCount() : 0;
    unguard;
}

void UUIScript::execGetPartyMemberLocation(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetPartyMemberLocation);
    P_GET_INT(Index);
    P_GET_STRUCT_REF(FVector, Location);
    P_FINISH;
    // The position lands in locals first, so the script's Location is written only when the member
    // is found; on a false answer it keeps its previous value.
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    // The && short-circuits, so without a console window GetPartyMemberPosition is never called
    // and the answer is false.
    const UBOOL bFound = GConsoleServices && GConsoleServices->GetPartyMemberPosition(Index, X, Y, Z);
    if (bFound) {
        Location->X = X;
        Location->Y = Y;
        Location->Z = Z;
    }
    if (Result) *(UBOOL*)Result = bFound ? 1 : 0;
    unguard;
}

// ---- Names and texts ---------------------------------------------------------------------

void UUIScript::execGetCastleName(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetCastleName);
    P_GET_INT(CastleID);
    P_FINISH;
    // Castle names come from the game data, not the console window, so this native answers even
    // when no console window exists; an unknown CastleID gives a null record and "".
    const FQ5CastleData* Castle = GQ5GameData.GetCastleData(CastleID);
    if (Result) *(FString*)Result = Castle ? Castle->Name : FString();
    unguard;
}

void UUIScript::execGetZoneNameWithZoneID(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetZoneNameWithZoneID);
    P_GET_INT(ZoneID);
    P_FINISH;
    // A null name, whether from a missing console window or an unknown ZoneID, becomes "" rather
    // than building an FString from a null pointer.
    const TCHAR* Name = GConsoleServices ? GConsoleServices->GetZoneNameWithZoneID(ZoneID) : nullptr;
    if (Result) *(FString*)Result = Name ? FString(Name) : FString();
    unguard;
}

void UUIScript::execGetClassIconName(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetClassIconName);
    P_GET_INT(ClassID);
    P_FINISH;
    // The same null-to-empty rule as the zone name; ClassID is passed to the console window as
    // given.
    const TCHAR* Name = GConsoleServices ? GConsoleServices->GetClassStyleIconName(ClassID) : nullptr;
    if (Result) *(FString*)Result = Name ? FString(Name) : FString();
    unguard;
}

void UUIScript::execGetLootingMethodName(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetLootingMethodName);
    P_GET_INT(Method);
    P_FINISH;
    // The same null-to-empty rule again; Method is passed to the console window as given.
    const TCHAR* Name = GConsoleServices ? GConsoleServices->GetLootingMethodName(Method) : nullptr;
    if (Result) *(FString*)Result = Name ? FString(Name) : FString();
    unguard;
}

void UUIScript::execGetSystemString(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetSystemString);
    P_GET_INT(ID);
    P_FINISH;
    // Like castle names, system strings come from the game data and do not need the console
    // window.
    const TCHAR* Text = GQ5GameData.GetSystemString(ID);
    // The warning is logged through the calling script frame, so a bad ID such as 99999 is
    // reported as "system string 99999 does not exist".
    if (!Text) Stack.Logf(TEXT("system string %d does not exist"), ID);
    if (Result) *(FString*)Result = Text ? FString(Text) : FString();
    unguard;
}

void UUIScript::execGetSystemMessage(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetSystemMessage);
    P_GET_INT(ID);
    P_FINISH;
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(ID);
    if (!Msg) Stack.Logf(TEXT("system message %d does not exist"), ID);
    // The message record's Text is copied into the result; an ID without a record gets "" after
    // the warning above.
    if (Result) *(FString*)Result = Msg ? Msg->Text : FString();
    unguard;
}

void UUIScript::execMakeFullSystemMsg(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execMakeFullSystemMsg);
    P_GET_STR(Template);
    P_GET_STR(Param1);
    P_GET_STR(Param2);
    P_FINISH;
    // Both parameters are always handed on, even when empty; with no console window the script
    // gets "" rather than the unfilled Template.
    if (Result) *(FString*)Result = GConsoleServices ? GConsoleServices->FillSystemMsg(Template, Param1, Param2) : FString();
    unguard;
}

// ---- The clock and the keyboard ----------------------------------------------------------

void UUIScript::execGetTimeString(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetTimeString);
    P_FINISH;
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
    // Only the hour, minute and second are used; the date parts are read and then discarded.
    appSystemTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    // Each field is zero-padded to two digits: 9 h 5 min 3 s gives "09:05:03".
    if (Result) *(FString*)Result = FString::Printf(TEXT("%02d:%02d:%02d"), Hour, Min, Sec);
    unguard;
}

void UUIScript::execIsKeyDown(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execIsKeyDown);
    // VirtualKey is handed to GetKeyState as given, with no range check here.
    P_GET_INT(VirtualKey);
    P_FINISH;
    // Held, not merely toggled on: the high bit of the key state.
    const UBOOL bDown = (GetKeyState(VirtualKey) & 0x8000) != 0;
    if (Result) *(UBOOL*)Result = bDown ? 1 : 0;
    unguard;
}

// ---- Declarations ------------------------------------------------------------------------

IMPLEMENT_NATIVE(UUIScript, GetPlayerInfo, SP::Struct<FUserInfo>(TEXT("Info"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetTargetInfo, SP::Struct<FUserInfo>(TEXT("Info"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetUserInfo, SP::Int(TEXT("ID")), SP::Struct<FUserInfo>(TEXT("Info"), CPF_OutParm),
                 SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetPlayerPosition, SP::Struct<FVector>(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, HasClanCrest, SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, HasClanEmblem, SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetPartyMemberCount, SP::Int(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetPartyMemberLocation, SP::Int(TEXT("Index")),
                 SP::Struct<FVector>(TEXT("Location"), CPF_OutParm), SP::Bool(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetCastleName, SP::Int(TEXT("CastleID")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetZoneNameWithZoneID, SP::Int(TEXT("ZoneID")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetLootingMethodName, SP::Int(TEXT("Method")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetClassIconName, SP::Int(TEXT("ClassID")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetSystemString, SP::Int(TEXT("ID")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetSystemMessage, SP::Int(TEXT("ID")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, MakeFullSystemMsg, SP::Str(TEXT("Template")), SP::Str(TEXT("Param1")),
                 SP::Str(TEXT("Param2")), SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, GetTimeString, SP::Str(SP::Return, CPF_ReturnParm))
IMPLEMENT_NATIVE(UUIScript, IsKeyDown, SP::Int(TEXT("VirtualKey")), SP::Bool(SP::Return, CPF_ReturnParm))
