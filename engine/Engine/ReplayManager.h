// FQ5ReplayManager: the engine's replay recorder and player, as far as the interface asks
// about it. There is no recording here: the state is what the host or a test sets.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

class UQ5ConsoleWnd;

class ENGINE_API FQ5ReplayManager {
public:
    // Replay files: "<name>.Q5R" in this folder; a file the stand-in plays begins with
    // FileHeader (the rest of the file is not read).
    static constexpr const TCHAR* Folder = TEXT("..\\REPLAY\\");
    static constexpr const TCHAR* Extension = TEXT(".Q5R");
    static constexpr const char* FileHeader = "VELPANE-REPLAY";

    // Replay states: 0 idle, 1 benchmark menu, 2 playing, 3 paused, 4 recording, 5 result.
    INT State = 0;
    UBOOL bPublicMode = 0;   // a replay shown to others (names hidden)
    UBOOL bUseChatData = 0;  // the replay carries chat
    UBOOL bRecording = 0;
    INT SaveStopCount = 0;
    FString BMScore;

    INT GetState() const { return State; }
    UBOOL IsPublicMode() const { return bPublicMode; }
    UBOOL UseChatData() const { return bUseChatData; }
    // Stops a running recording (nothing when none runs).
    void OnSaveStop() {
        SaveStopCount++;
        bRecording = 0;
        if (State == 4) State = 0;
    }
    // Starts recording when none runs, else stops the running one.
    void OnSaveStartStop() {
        SaveStartStopCount++;
        if (bRecording) {
            OnSaveStop();
            return;
        }
        bRecording = 1;
        State = 4;
    }
    INT SaveStartStopCount = 0;
    const TCHAR* GetBMScore() const { return *BMScore; }

    // ---- Playback and benchmark ----
    // Each of these logs one line "FQ5ReplayManager::<call>" (with the benchmark flag for
    // SetState), so a test can read the order of calls beside the engine's other log lines.
    //
    // Loads the replay Name (no folder, no extension) from Folder: 1 when the file is there
    // and is one of ours. The first option plays it in public mode (names hidden), the second
    // with its chat. A loaded replay waits in the benchmark menu (state 1), and the console
    // that listens is told so through its replay-state event.
    UBOOL OnPublicLoad(const TCHAR* Name, UBOOL bFirstOption, UBOOL bSecondOption);
    void SetState(INT NewState);
    // Clears the benchmark's measurements (the score text stays until a new run sets it).
    void ResetBMData();

    FString LoadedName;                        // the last replay loaded
    INT LoadCount = 0;                         // successful loads
    UQ5ConsoleWnd* StateListener = nullptr;    // not owned; the host's console
};
