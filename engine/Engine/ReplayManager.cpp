/*
 * Loads replays by bare name and moves the replay state, telling the listening console of each
 * change. OnPublicLoad first refuses any name that could leave the replay folder, then checks the
 * file's leading bytes, records the name and both options, and ends in SetState(1). SetState is
 * the one place that notifies StateListener, so every state change made through it reaches the
 * console. ResetBMData only logs.
 */
#include "ReplayManager.h"

#include <cstdio>
#include <cstring>

#include "EngineGlobals.h"
#include "UnConsole.h"

namespace {

// 1 when the file begins with the stand-in's replay header.
UBOOL ReplayFileIsOurs(const FString& Path) {
    FILE* F = appOpenRegularFile(*Path);
    if (!F) return 0;
    // Head holds 32 bytes, so FileHeader must stay shorter than that to fit. A file shorter than
    // the header gives Got below N and is refused.
    const size_t N = std::strlen(FQ5ReplayManager::FileHeader);
    char Head[32] = {};
    const size_t Got = std::fread(Head, 1, N, F);
    std::fclose(F);
    return Got == N && std::memcmp(Head, FQ5ReplayManager::FileHeader, N) == 0;
}

}  // namespace

UBOOL FQ5ReplayManager::OnPublicLoad(const TCHAR* Name, UBOOL bFirstOption, UBOOL bSecondOption) {
    const FString Bare(Name ? Name : TEXT(""));
    if (GLog)
        GLog->Logf(NAME_Log, TEXT("FQ5ReplayManager::OnPublicLoad(%s, %i, %i)"), *Bare, (INT)bFirstOption,
                   (INT)bSecondOption);
    // Only a plain name inside the replay folder.
    if (Bare.InStr(TEXT("\\")) != INDEX_NONE || Bare.InStr(TEXT("/")) != INDEX_NONE || Bare.InStr(TEXT("..")) != INDEX_NONE)
        return 0;
    // The path is Folder, the name and Extension, e.g. "abc" becomes "..\REPLAY\abc.Q5R". Any
    // refusal returns before the fields below, so LoadedName, LoadCount and the state keep their
    // old values.
    if (!ReplayFileIsOurs(FString(Folder) + Bare + Extension)) return 0;
    LoadedName = Bare;
    LoadCount++;
    // Any non-zero option is stored as exactly 1.
    bPublicMode = bFirstOption ? 1 : 0;
    bUseChatData = bSecondOption ? 1 : 0;
    SetState(1);
    return 1;
}

void FQ5ReplayManager::SetState(INT NewState) {
    if (GLog) GLog->Logf(NAME_Log, TEXT("FQ5ReplayManager::SetState(%i) benchmarking %i"), NewState, GIsBenchmarking);
    State = NewState;
    // The engine tells the interface of every state change.
    if (StateListener) StateListener->UpdateBenchMarkState();
}

void FQ5ReplayManager::ResetBMData() {
    if (GLog) GLog->Logf(NAME_Log, TEXT("FQ5ReplayManager::ResetBMData"));
}
