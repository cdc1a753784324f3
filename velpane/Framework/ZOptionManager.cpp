// ZCOptionManager: the apply and engine-value tables of the options, and Option.ini.
#include "ZOptionManager.h"

#include "GameData.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnConfig.h"
#include "ZConsoleServices.h"

namespace {

// One known option of a type: where it lives in the engine settings (null: nowhere), what
// setting it does beyond storing the value (null: store it), and what its engine value is
// (null: the setting). Flags say whether setting applies anything and whether the pair has
// an engine value at all.
enum { OPTROW_Apply = 1, OPTROW_Read = 2, OPTROW_Both = 3 };
// A row is found only by a lookup whose flag it carries (OPTROW_Both carries both bits), and the
// first matching row in table order wins, so one pair may have different rows for applying and for
// reading.
template <class T> struct FOptionRow {
    const TCHAR* Section;
    const TCHAR* Key;
    INT Flags;
    // A pointer to a member of FEngineGlobals, always used on the one GEngineGlobals object.
    T FEngineGlobals::*Setting;
    // When set, OptApplyRow calls only this and never writes Setting, so the function stores the
    // value itself wherever it needs it.
    void (*Apply)(T Value);
    // When set, OptReadRow answers only through this, ignoring Setting; returning 0 means no
    // engine value, and the caller's Out stays as it was.
    UBOOL (*Read)(T& Out);
};

// Each accessor returns null as soon as one link is missing (no console services, no engine, or a
// null member), and every caller checks for null and then does less.
UEngine* OptEngine() { return GConsoleServices ? GConsoleServices->GetEngine() : nullptr; }
URenderDevice* OptRenderDevice() { return OptEngine() ? OptEngine()->GRenDev : nullptr; }
UClient* OptClient() { return OptEngine() ? OptEngine()->Client : nullptr; }
UAudioSubsystem* OptAudio() { return OptEngine() ? OptEngine()->Audio : nullptr; }

// ---- Boolean options (the engine keeps them as 0 or 1) -----------------------------------

void OptApplyKeepMinFrameRate(INT Value) {
    // Bool values arrive here as 0 or 1, so the flag is compared in that form; setting the same
    // value again costs no fog update or texture refresh.
    if (Value == (GQ5KeepMinFrameRate ? 1 : 0)) return;
    GQ5KeepMinFrameRate = Value;
    if (GConsoleServices) GConsoleServices->UpdateFog();
    // The lowest texture detail has nothing to reload.
    if (GQ5TextureDetail != 2)
        if (URenderDevice* RenDev = OptRenderDevice()) RenDev->TextureRefresh();
}

void OptApplyTrilinear(INT Value) {
    // Without a render device nothing changes, not even the stored flag.
    URenderDevice* RenDev = OptRenderDevice();
    if (!RenDev) return;
    // The flag is first re-read from the device, so the comparison is against what the device
    // really uses and not against a stale flag.
    GQ5UseTrilinear = RenDev->GetTrilinear() ? 1 : 0;
    if (Value == GQ5UseTrilinear) return;
    GQ5UseTrilinear = Value;
    RenDev->SetTrilinear(Value);
}

// The plain cursor is forced and held while colour cursors are off. Turning them on again
// releases that hold, unless an item drag holds the cursor for its own picture.
void OptApplyColorCursor(INT Value) {
    // The flag is stored before the console check, so it changes even when there are no console
    // services to update the cursor.
    GQ5UseColorCursor = Value;
    if (!GConsoleServices) return;
    if (!Value) {
        // Cursor 0 with no pictures is set and then locked, so later cursor changes cannot replace
        // it while colour cursors are off.
        GConsoleServices->SetQ5Cursor(0, nullptr, nullptr);
        GConsoleServices->LockCursor();
    } else if (GConsoleServices->GetDragDropState(nullptr, nullptr) == DRAGDROP_None) {
        // During a drag the lock stays on; only the flag has changed.
        GConsoleServices->UnlockCursor();
    }
}

// The voice and text language follows the native switch: the game data is read again in the
// new language and every window takes its texts again.
void OptApplyNative(INT Value) {
    // An unchanged switch returns here, so the game data is not reloaded for nothing.
    if (Value == (GIsNative ? 1 : 0)) return;
    GIsNative = Value;
    // The old data is cleared before the load, so no records of the previous language are kept.
    GQ5GameData.Clear();
    GQ5GameData.Load(0);
    if (!GConsoleServices) return;
    // When the controller is missing or is not an APlayerController, the zone-name step is
    // skipped, but the console language is still reset.
    if (APlayerController* Controller = Cast<APlayerController>(GConsoleServices->GetPlayerController()))
        Controller->InvalidateZoneName();
    GConsoleServices->ResetConsoleLanguage();
}

void OptApplySystemMsgWnd(INT Value) {
    // Nothing is stored: SYSTEMMSGWND's row has no Setting and only the Apply flag, so a read of
    // this option is answered by the file alone.
    if (GConsoleServices) GConsoleServices->ShowChatSystemMsgWnd(Value);
}

void OptApplyJoystick(INT Value) {
    // The flag is stored even without console services; only the joypad status update needs them.
    GQ5UsingJoystick = Value;
    if (GConsoleServices) GConsoleServices->UpdateJoypadStatus();
}

// USECOLORCURSOR has two rows. [Video] both applies and reads it. [Game] is read-only, so setting
// [Game] USECOLORCURSOR applies nothing, yet reading it without a file value returns
// Q5UseColorCursor. Rows without Apply are applied by storing straight into Setting.
const FOptionRow<INT> GBoolOptions[] = {
    {TEXT("VIDEO"), TEXT("ISKEEPMINFRAMERATE"), OPTROW_Both, &FEngineGlobals::Q5KeepMinFrameRate, &OptApplyKeepMinFrameRate, nullptr},
    {TEXT("VIDEO"), TEXT("USETRILINEAR"), OPTROW_Both, &FEngineGlobals::Q5UseTrilinear, &OptApplyTrilinear, nullptr},
    {TEXT("VIDEO"), TEXT("USECOLORCURSOR"), OPTROW_Both, &FEngineGlobals::Q5UseColorCursor, &OptApplyColorCursor, nullptr},
    {TEXT("VIDEO"), TEXT("GPUANIMATION"), OPTROW_Both, &FEngineGlobals::Q5GPUSkinning, nullptr, nullptr},
    {TEXT("Q5WATEREFFECT"), TEXT("ISUSEEFFECT"), OPTROW_Both, &FEngineGlobals::IsQ5WaterEffect, nullptr, nullptr},
    {TEXT("GAME"), TEXT("ISNATIVE"), OPTROW_Both, &FEngineGlobals::IsNative, &OptApplyNative, nullptr},
    {TEXT("GAME"), TEXT("MYNAME"), OPTROW_Both, &FEngineGlobals::Q5ShowMyName, nullptr, nullptr},
    {TEXT("GAME"), TEXT("NPCNAME"), OPTROW_Both, &FEngineGlobals::Q5ShowNPCName, nullptr, nullptr},
    {TEXT("GAME"), TEXT("OTHERPCNAME"), OPTROW_Both, &FEngineGlobals::Q5ShowOtherPCName, nullptr, nullptr},
    {TEXT("GAME"), TEXT("PLEDGEMEMBERNAME"), OPTROW_Both, &FEngineGlobals::Q5ShowPledgeMemberName, nullptr, nullptr},
    {TEXT("GAME"), TEXT("PARTYMEMBERNAME"), OPTROW_Both, &FEngineGlobals::Q5ShowPartyMemberName, nullptr, nullptr},
    {TEXT("GAME"), TEXT("GROUPNAME"), OPTROW_Both, &FEngineGlobals::Q5ShowGroupName, nullptr, nullptr},
    {TEXT("GAME"), TEXT("TRANSPARENCYMODE"), OPTROW_Both, &FEngineGlobals::IsTransparencyMode, nullptr, nullptr},
    {TEXT("GAME"), TEXT("ARROWMODE"), OPTROW_Both, &FEngineGlobals::IsArrowMode, nullptr, nullptr},
    {TEXT("GAME"), TEXT("SYSTEMMSGWND"), OPTROW_Apply, nullptr, &OptApplySystemMsgWnd, nullptr},
    {TEXT("GAME"), TEXT("AUTOTRACKINGPAWN"), OPTROW_Both, &FEngineGlobals::Q5UseAutoTrackingPawn, nullptr, nullptr},
    {TEXT("GAME"), TEXT("ENTERCHATTING"), OPTROW_Both, &FEngineGlobals::IsEnterChatting, nullptr, nullptr},
    {TEXT("GAME"), TEXT("OLDCHATTING"), OPTROW_Both, &FEngineGlobals::IsOldChat, nullptr, nullptr},
    {TEXT("GAME"), TEXT("USEJOYSTICK"), OPTROW_Both, &FEngineGlobals::Q5UsingJoystick, &OptApplyJoystick, nullptr},
    {TEXT("GAME"), TEXT("HIDEDROPITEM"), OPTROW_Both, &FEngineGlobals::Q5HideDropMesh, nullptr, nullptr},
    {TEXT("GAME"), TEXT("USECOLORCURSOR"), OPTROW_Read, &FEngineGlobals::Q5UseColorCursor, nullptr, nullptr},
};

// ---- Integer options ---------------------------------------------------------------------

// The actor limit of each option number 1-6; other numbers leave the limit as it is.
const INT GRenderActorLimits[] = {50, 100, 200, 300, 400, 10000};

void OptApplyRenderActorLimit(INT Value) {
    // The option number is always stored, even out of range. For example, 3 sets the limit to
    // GRenderActorLimits[2] = 200, while 0 or 7 leaves GQ5RenderActorLimit unchanged.
    GQ5RenderActorLimitOpt = Value;
    if (Value >= 1 && Value <= (INT)ARRAY_COUNT(GRenderActorLimits)) GQ5RenderActorLimit = GRenderActorLimits[Value - 1];
}

void OptApplyAntialiasing(INT Value) {
    // The value is stored before the device and viewport are looked up, so without them it is kept
    // but the display mode is not reset.
    if (Value == GQ5Antialiasing) return;
    GQ5Antialiasing = Value;
    URenderDevice* RenDev = OptRenderDevice();
    UClient* Client = OptClient();
    UViewport* Viewport = Client ? Client->GetViewport(0) : nullptr;
    if (!RenDev || !Viewport) return;
    // Zeroed first, so any entry GetAntialiasFigures leaves unset is passed on as 0.
    INT Figures[4] = {0, 0, 0, 0};
    RenDev->GetAntialiasFigures(Value, Figures);
    Viewport->ResetDisplayMode(Figures[0], Figures[1], Figures[3], Value, 1);
}

// REFRESHRATE and TEXTUREDETAIL are read-only rows: setting them only writes the file, and reading
// falls back to the engine value when the file has none.
const FOptionRow<INT> GIntOptions[] = {
    {TEXT("VIDEO"), TEXT("RENDERACTORLIMITED"), OPTROW_Both, &FEngineGlobals::Q5RenderActorLimitOpt, &OptApplyRenderActorLimit, nullptr},
    {TEXT("VIDEO"), TEXT("ANTIALIASING"), OPTROW_Both, &FEngineGlobals::Q5Antialiasing, &OptApplyAntialiasing, nullptr},
    {TEXT("VIDEO"), TEXT("REFRESHRATE"), OPTROW_Read, &FEngineGlobals::RefreshRate, nullptr, nullptr},
    {TEXT("VIDEO"), TEXT("TEXTUREDETAIL"), OPTROW_Read, &FEngineGlobals::Q5TextureDetail, nullptr, nullptr},
    {TEXT("GAME"), TEXT("SCREENSHOTQUALITY"), OPTROW_Both, &FEngineGlobals::Q5ScreenShotQuality, nullptr, nullptr},
    {TEXT("GAME"), TEXT("PARTYLOOTING"), OPTROW_Both, &FEngineGlobals::Q5PartyLooting, nullptr, nullptr},
};

// ---- Float options -----------------------------------------------------------------------

void OptApplyTerrainRange(FLOAT Value) {
    // An exact float comparison: only a bit-for-bit equal value skips the fog update.
    if (Value == GQ5OriginTerrainCR) return;
    GQ5OriginTerrainCR = Value;
    if (GConsoleServices) GConsoleServices->UpdateFog();
}

void OptApplyGamma(FLOAT Value) {
    // Gamma lives in the client and not in GEngineGlobals, so its row has no Setting and is read
    // through OptReadGamma.
    UClient* Client = OptClient();
    // An unchanged gamma returns early, so UpdateGamma is not run again.
    if (!Client || Value == Client->GetGamma()) return;
    Client->SetGamma(Value);
    Client->UpdateGamma();
}

UBOOL OptReadGamma(FLOAT& Out) {
    UClient* Client = OptClient();
    // Without a client this reports no engine value, so GetOptionFloat returns 0 and leaves the
    // caller's value untouched.
    if (!Client) return 0;
    Out = Client->GetGamma();
    return 1;
}

// A volume of exactly 0 also silences what is playing on that channel.
void OptApplySoundVolume(FLOAT Value) {
    // The volume rows are apply-only and have no Setting, so when Option.ini has no value,
    // GetOptionFloat finds nothing.
    UAudioSubsystem* Audio = OptAudio();
    if (!Audio) return;
    Audio->SetSoundVolume(Value);
    // Only an exact 0 stops the channel; 0.001 lowers the volume but keeps what is playing.
    if (Value == 0.f) Audio->StopSounds(0, 0);
}
void OptApplyMusicVolume(FLOAT Value) {
    UAudioSubsystem* Audio = OptAudio();
    if (!Audio) return;
    Audio->SetMusicVolume(Value);
    if (Value == 0.f) Audio->StopMusic(0.f, 0);
}
void OptApplyWavVoiceVolume(FLOAT Value) {
    UAudioSubsystem* Audio = OptAudio();
    if (!Audio) return;
    Audio->SetWavVoiceVolume(Value);
    if (Value == 0.f) Audio->StopVoice(0.f, 0);
}
void OptApplyOggVoiceVolume(FLOAT Value) {
    UAudioSubsystem* Audio = OptAudio();
    if (!Audio) return;
    Audio->SetOggVoiceVolume(Value);
    // Differs from the wav voice only in the last StopVoice argument, 1 instead of 0.
    if (Value == 0.f) Audio->StopVoice(0.f, 1);
}

// ACTOR, STATICMESH and STATICMESHLOD are apply-only rows with a Setting: setting one stores the
// value directly, but GetOptionFloatFromGlobal reports no engine value for them.
const FOptionRow<FLOAT> GFloatOptions[] = {
    {TEXT("CLIPPINGRANGE"), TEXT("PAWN"), OPTROW_Both, &FEngineGlobals::Q5OriginPawnCR, nullptr, nullptr},
    {TEXT("CLIPPINGRANGE"), TEXT("TERRAIN"), OPTROW_Both, &FEngineGlobals::Q5OriginTerrainCR, &OptApplyTerrainRange, nullptr},
    {TEXT("CLIPPINGRANGE"), TEXT("ACTOR"), OPTROW_Apply, &FEngineGlobals::Q5ActorCR, nullptr, nullptr},
    {TEXT("CLIPPINGRANGE"), TEXT("STATICMESH"), OPTROW_Apply, &FEngineGlobals::Q5OriginStaticMeshCR, nullptr, nullptr},
    {TEXT("CLIPPINGRANGE"), TEXT("STATICMESHLOD"), OPTROW_Apply, &FEngineGlobals::Q5OriginStaticMeshLodCR, nullptr, nullptr},
    {TEXT("VIDEO"), TEXT("GAMMA"), OPTROW_Both, nullptr, &OptApplyGamma, &OptReadGamma},
    {TEXT("AUDIO"), TEXT("SOUNDVOLUME"), OPTROW_Apply, nullptr, &OptApplySoundVolume, nullptr},
    {TEXT("AUDIO"), TEXT("MUSICVOLUME"), OPTROW_Apply, nullptr, &OptApplyMusicVolume, nullptr},
    {TEXT("AUDIO"), TEXT("WAVVOICEVOLUME"), OPTROW_Apply, nullptr, &OptApplyWavVoiceVolume, nullptr},
    {TEXT("AUDIO"), TEXT("OGGVOICEVOLUME"), OPTROW_Apply, nullptr, &OptApplyOggVoiceVolume, nullptr},
};

// The row of a pair with the flag, or null. Sections and keys are compared without regard
// to case ("Video" and "VIDEO" are one setting).
template <class T, size_t N>
const FOptionRow<T>* OptFindRow(const FOptionRow<T> (&Rows)[N], const FString& Section, const FString& Key,
                               INT Flag) {
    // A linear scan; rows lacking the asked flag are skipped, even when section and key match.
    for (const FOptionRow<T>& Row : Rows)
        if ((Row.Flags & Flag) && appStricmp(*Section, Row.Section) == 0 && appStricmp(*Key, Row.Key) == 0)
            return &Row;
    return nullptr;
}

template <class T, size_t N>
void OptApplyRow(const FOptionRow<T> (&Rows)[N], const FString& Section, const FString& Key, T Value) {
    // An unknown pair, or one with no apply row, is ignored without error; the Set methods still
    // write it to the file.
    const FOptionRow<T>* Row = OptFindRow(Rows, Section, Key, OPTROW_Apply);
    if (!Row) return;
    // Apply comes before Setting. A row with neither, such as an apply row holding only a Read
    // function, applies nothing.
    if (Row->Apply)
        Row->Apply(Value);
    else if (Row->Setting)
        GEngineGlobals.*(Row->Setting) = Value;
}

template <class T, size_t N>
UBOOL OptReadRow(const FOptionRow<T> (&Rows)[N], const FString& Section, const FString& Key, T& Out) {
    const FOptionRow<T>* Row = OptFindRow(Rows, Section, Key, OPTROW_Read);
    if (!Row) return 0;
    // Read comes before Setting, and its failure is not retried through Setting.
    if (Row->Read) return Row->Read(Out);
    // A read row with neither a Read function nor a Setting has no engine value.
    if (!Row->Setting) return 0;
    Out = GEngineGlobals.*(Row->Setting);
    return 1;
}

}  // namespace

// ---- Apply steps -------------------------------------------------------------------------

void ZCOptionManager::SetOptionBoolToGlobal(const FString& Section, const FString& Key, UBOOL Value) {
    guard(ZCOptionManager::SetOptionBoolToGlobal);
    // The UBOOL is reduced to 0 or 1 because the apply functions compare against 0 or 1; a value
    // of 2 would otherwise count as a change each time.
    OptApplyRow(GBoolOptions, Section, Key, Value ? 1 : 0);
    unguard;
}

void ZCOptionManager::SetOptionIntToGlobal(const FString& Section, const FString& Key, INT Value) {
    guard(ZCOptionManager::SetOptionIntToGlobal);
    OptApplyRow(GIntOptions, Section, Key, Value);
    unguard;
}

void ZCOptionManager::SetOptionFloatToGlobal(const FString& Section, const FString& Key, FLOAT Value) {
    guard(ZCOptionManager::SetOptionFloatToGlobal);
    OptApplyRow(GFloatOptions, Section, Key, Value);
    unguard;
}

// No text option exists, so SetOptionString only writes the file.
void ZCOptionManager::SetOptionStringToGlobal(const FString&, const FString&, const FString&) {}

// ---- Engine values -----------------------------------------------------------------------

UBOOL ZCOptionManager::GetOptionBoolFromGlobal(const FString& Section, const FString& Key, UBOOL& Value) {
    guard(ZCOptionManager::GetOptionBoolFromGlobal);
    // The engine value is read as an int, and any nonzero value becomes true; on failure Value is
    // never assigned.
    INT Setting = 0;
    if (!OptReadRow(GBoolOptions, Section, Key, Setting)) return 0;
    Value = Setting != 0;
    return 1;
    unguard;
}

UBOOL ZCOptionManager::GetOptionIntFromGlobal(const FString& Section, const FString& Key, INT& Value) {
    guard(ZCOptionManager::GetOptionIntFromGlobal);
    return OptReadRow(GIntOptions, Section, Key, Value);
    unguard;
}

UBOOL ZCOptionManager::GetOptionFloatFromGlobal(const FString& Section, const FString& Key, FLOAT& Value) {
    guard(ZCOptionManager::GetOptionFloatFromGlobal);
    return OptReadRow(GFloatOptions, Section, Key, Value);
    unguard;
}

// Always 0, so GetOptionString is answered by the file alone.
UBOOL ZCOptionManager::GetOptionStringFromGlobal(const FString&, const FString&, FString&) { return 0; }

// ---- Set: apply, then write --------------------------------------------------------------

void ZCOptionManager::SetOptionBool(const FString& Section, const FString& Key, UBOOL Value) {
    guard(ZCOptionManager::SetOptionBool);
    // The engine is updated first, then the file is written even when the pair is unknown or
    // nothing was applied. The section and key go to GConfig exactly as passed, case included.
    SetOptionBoolToGlobal(Section, Key, Value);
    // Reduced to 0 or 1 again, so the file never holds another number for a bool.
    GConfig->SetBool(*Section, *Key, Value ? 1 : 0, OPTION_FILE_NAME);
    unguard;
}

void ZCOptionManager::SetOptionInt(const FString& Section, const FString& Key, INT Value) {
    guard(ZCOptionManager::SetOptionInt);
    SetOptionIntToGlobal(Section, Key, Value);
    GConfig->SetInt(*Section, *Key, Value, OPTION_FILE_NAME);
    unguard;
}

void ZCOptionManager::SetOptionFloat(const FString& Section, const FString& Key, FLOAT Value) {
    guard(ZCOptionManager::SetOptionFloat);
    SetOptionFloatToGlobal(Section, Key, Value);
    GConfig->SetFloat(*Section, *Key, Value, OPTION_FILE_NAME);
    unguard;
}

void ZCOptionManager::SetOptionString(const FString& Section, const FString& Key, const FString& Value) {
    guard(ZCOptionManager::SetOptionString);
    SetOptionStringToGlobal(Section, Key, Value);
    GConfig->SetString(*Section, *Key, *Value, OPTION_FILE_NAME);
    unguard;
}

// ---- Get: the file, then the engine ------------------------------------------------------

UBOOL ZCOptionManager::GetOptionBool(const FString& Section, const FString& Key, UBOOL& Value) {
    guard(ZCOptionManager::GetOptionBool);
    // A local receives the file value, so Value is assigned only when GetBool succeeds.
    UBOOL FromFile = 0;
    if (GConfig->GetBool(*Section, *Key, FromFile, OPTION_FILE_NAME)) {
        Value = FromFile;
        return 1;
    }
    // Example: with no ISNATIVE entry under [Game] in the file, the engine's IsNative is returned;
    // for a pair in no read row, 0 is returned and Value keeps the caller's default.
    return GetOptionBoolFromGlobal(Section, Key, Value);
    unguard;
}

UBOOL ZCOptionManager::GetOptionInt(const FString& Section, const FString& Key, INT& Value) {
    guard(ZCOptionManager::GetOptionInt);
    INT FromFile = 0;
    if (GConfig->GetInt(*Section, *Key, FromFile, OPTION_FILE_NAME)) {
        Value = FromFile;
        return 1;
    }
    return GetOptionIntFromGlobal(Section, Key, Value);
    unguard;
}

UBOOL ZCOptionManager::GetOptionFloat(const FString& Section, const FString& Key, FLOAT& Value) {
    guard(ZCOptionManager::GetOptionFloat);
    FLOAT FromFile = 0.f;
    // Example: a file value GAMMA=1.2 is returned even when the client's gamma differs; without
    // that entry the client's gamma is read, and without a client the result is 0.
    if (GConfig->GetFloat(*Section, *Key, FromFile, OPTION_FILE_NAME)) {
        Value = FromFile;
        return 1;
    }
    return GetOptionFloatFromGlobal(Section, Key, Value);
    unguard;
}

UBOOL ZCOptionManager::GetOptionString(const FString& Section, const FString& Key, TCHAR* Value, INT Size) {
    guard(ZCOptionManager::GetOptionString);
    // A null buffer or a size of 0 or less is refused before GConfig is asked.
    if (!Value || Size <= 0) return 0;
    return GConfig->GetString(*Section, *Key, Value, Size, OPTION_FILE_NAME);
    unguard;
}
