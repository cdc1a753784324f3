/*
 * Keeps the base console window's engine-side record. Most lobby-scene operations only append a
 * formatted line to Calls. A few also keep state: the console state, the default characters' spawn
 * flag and name, the selected-character slots, and the last lobby event. The three start-up
 * operations store the engine object that GetCanvasPointer later reads, and Tick only counts
 * frames and keeps the last delta.
 */
#include "UnConsole.h"

#include "UnClient.h"
#include "UnWorld.h"
#include "User.h"

IMPLEMENT_CLASS_FULL(UQ5ConsoleWnd, USubsystem, 0, TEXT("Engine"), &UQ5ConsoleWnd::InternalConstructor)

UQ5ConsoleWnd* GQ5Console = nullptr;

void UQ5ConsoleWnd::Destroy() {
    // Clears the global only when it names this object, so destroying any other instance leaves
    // the registered console in place for SetPawnResource to record into.
    if (GQ5Console == this) GQ5Console = nullptr;
    USubsystem::Destroy();
}

void UQ5ConsoleWnd::SetState(INT NewState) {
    appRecordEngineCall(Calls, TEXT("SetState(%d)"), NewState);
    m_State = NewState;
}

void UQ5ConsoleWnd::MoveCameraByState(INT A, INT CameraState) {
    appRecordEngineCall(Calls, TEXT("MoveCameraByState(%d, %d)"), A, CameraState);
}

void UQ5ConsoleWnd::SpawnDefaultCharacter(INT Index) {
    appRecordEngineCall(Calls, TEXT("SpawnDefaultCharacter(%d)"), Index);
    // Valid indices are 0 to 17; Index 18 or -1 is recorded in Calls and then changes nothing.
    if (Index < 0 || Index >= DEFAULT_CHARACTER_COUNT) return;
    User& Character = DefaultCharacters[Index];
    // A repeated call keeps the flag at 1 and, since the name is no longer empty, leaves a name
    // such as "default 3" or one the creation screen wrote.
    Character.DefaultCharacterSpawned = 1;
    // The scene names its pawns so that what is applied to them can be told apart.
    if (Character.Name.IsEmpty()) Character.Name = FString::Printf(TEXT("default %d"), Index);
}

void UQ5ConsoleWnd::ShowAllDefaultCharacter() { appRecordEngineCall(Calls, TEXT("ShowAllDefaultCharacter()")); }

void UQ5ConsoleWnd::ShowOnlyOneDefaultCharacter(INT Index) {
    appRecordEngineCall(Calls, TEXT("ShowOnlyOneDefaultCharacter(%d)"), Index);
}

void UQ5ConsoleWnd::ResetDefaultCharacterYaw(INT Index) {
    appRecordEngineCall(Calls, TEXT("ResetDefaultCharacterYaw(%d)"), Index);
}

void UQ5ConsoleWnd::DefaultCharacterTurn(INT Index, FLOAT Rate) {
    appRecordEngineCall(Calls, TEXT("DefaultCharacterTurn(%d, %.2f)"), Index, Rate);
}

void UQ5ConsoleWnd::DefaultCharacterStop(INT Index) {
    appRecordEngineCall(Calls, TEXT("DefaultCharacterStop(%d)"), Index);
}

void UQ5ConsoleWnd::SetCurrentMakingRace(INT Race) {
    appRecordEngineCall(Calls, TEXT("SetCurrentMakingRace(%d)"), Race);
}

void UQ5ConsoleWnd::ExecLobbyEvent(const TCHAR* EventName, INT Flag) {
    appRecordEngineCall(Calls, TEXT("ExecLobbyEvent(%s, %d)"), EventName ? EventName : TEXT(""), Flag);
    // A null event name is recorded and kept as empty text, so LastLobbyEvent and the log line
    // never read a null pointer.
    LastLobbyEvent = EventName ? EventName : TEXT("");
    LastLobbyEventFlag = Flag;
    if (GLog) GLog->Logf(TEXT("Lobby scene: event %s (%d)"), *LastLobbyEvent, Flag);
}

void UQ5ConsoleWnd::SelectedCharacterNum(INT Index) {
    appRecordEngineCall(Calls, TEXT("SelectedCharacterNum(%d)"), Index);
}

void UQ5ConsoleWnd::PlayIntroMusic() { appRecordEngineCall(Calls, TEXT("PlayIntroMusic()")); }

void UQ5ConsoleWnd::InsertSelectCharacterInfo(INT Slot, const User& Info) {
    appRecordEngineCall(Calls, TEXT("InsertSelectCharacterInfo(%d, %s)"), Slot, *Info.Name);
    if (Slot < 0 || Slot >= SELECT_CHARACTER_SLOTS) return;
    SelectCharacterInfo[Slot] = Info;
    bSelectCharacterInfoSet[Slot] = 1;
}

void UQ5ConsoleWnd::ResetSelectCharacterInfo() {
    appRecordEngineCall(Calls, TEXT("ResetSelectCharacterInfo()"));
    // Every slot goes back to a default-constructed User with its flag cleared, so slots filled
    // earlier read as unset.
    for (INT i = 0; i < SELECT_CHARACTER_SLOTS; i++) {
        SelectCharacterInfo[i] = User();
        bSelectCharacterInfoSet[i] = 0;
    }
}

void UQ5ConsoleWnd::StopIntroMusic() { appRecordEngineCall(Calls, TEXT("StopIntroMusic()")); }

void UQ5ConsoleWnd::RestoreLobbyMusic() { appRecordEngineCall(Calls, TEXT("RestoreLobbyMusic()")); }

INT UQ5ConsoleWnd::Init(UEngine* InEngine) {
    // A null engine answers 0 and keeps whatever m_Engine an earlier call stored.
    if (!InEngine) return 0;
    m_Engine = InEngine;
    return 1;
}

INT UQ5ConsoleWnd::InitReplayMode(UEngine* InEngine) { return Init(InEngine); }

INT UQ5ConsoleWnd::InitForPawnViewer(UEngine* InEngine) { return Init(InEngine); }

void UQ5ConsoleWnd::ExitGame() {
    appRecordEngineCall(Calls, TEXT("ExitGame()"));
    appRequestExit(0);
}

UCanvas* UQ5ConsoleWnd::GetCanvasPointer() {
    // Returns null until Init has stored an engine that has a client; only viewport 0 is asked.
    if (!m_Engine || !m_Engine->Client) return nullptr;
    UViewport* V = m_Engine->Client->GetViewport(0);
    return V ? V->Canvas : nullptr;
}

void UQ5ConsoleWnd::Tick(FLOAT DeltaTime) {
    TickCount++;
    LastDeltaTime = DeltaTime;
}

// The record is taken by value and ignored; the base always answers 0.
INT UQ5ConsoleWnd::AddCharacterInfo(User Info) { return 0; }

void User::SetPawnResource() {
    // The engine rebuilds the pawn's meshes from the record's appearance: recorded, and a pawn
    // of the world stand-in takes the record's look.
    if (GQ5Console)
        appRecordEngineCall(GQ5Console->Calls, TEXT("SetPawnResource(%s, %d, %d, %d)"), *Name, HairStyle, HairColor,
                            Face);
    // The call is recorded whenever a console exists, even when the link yields no world pawn and
    // nothing is dressed.
    if (AQ5Pawn* WorldPawn = appWorldPawnFromLink(Pawn)) WorldPawn->Dress(*this);
}
