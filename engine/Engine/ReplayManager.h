// FQ5ReplayManager: the engine's replay recorder and player, as far as the interface asks
// about it. There is no recording here: the state is what the host or a test sets.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

class ENGINE_API FQ5ReplayManager {
public:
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
};
