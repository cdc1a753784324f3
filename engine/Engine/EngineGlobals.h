// The engine's global switches and settings, kept in one struct with named fields so that a
// test can reset them all at once (FEngineGlobals::Reset). The module reads and writes them
// under the engine's own global names, which are references into the struct:
//   GLanguageType = 5;   // the same as GEngineGlobals.LanguageType = 5
#pragma once

#include "Core.h"
#include "Win32Types.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

// Language types, everywhere in the system.
enum ELanguageType {
    LANG_Korean = 0,
    LANG_English = 1,
    LANG_Japanese = 2,
    LANG_Taiwanese = 3,
    LANG_Chinese = 4,
    LANG_Thai = 5,
};

struct ENGINE_API FEngineGlobals {
    // Language and country.
    INT LanguageType = LANG_English;  // ELanguageType
    FString CountryName;              // section and key prefix of localization.ini ("" = none)
    FString CountryCode = TEXT("e");  // voice-file country letter
    INT IsNative = 0;                 // voice files use CountryCode

    // Interface switches.
    INT IsUseXMLUI = 1;          // XML-defined windows on
    INT IsOnlyXMLUI = 0;         // no hand-built game windows
    INT IsOnlyQ5Console = 0;     // interface without network (console-only run)
    INT IsUCC = 0;               // running as the command-line tool
    INT IsEnterChatting = 0;     // Enter opens the chat line
    INT IsStickyWindow = 1;      // windows snap to each other and the screen edge
    INT IsTransparencyMode = 0;
    INT IsTrueFontUse = 0;
    INT IsOldChat = 0;
    INT IsTestHtml = 0;          // HTML test viewer present
    INT IsQ5Mark = 0;
    INT IsArrowMode = 0;
    INT IsDynamicRecompile = 0;
    INT EnableEngSelection = 0;
    INT Q5ThaiHtmlMode = 0;
    INT Q5UseColorCursor = 1;
    INT Q5TextCapture = 0;
    FString FontClassName = TEXT("Velpane.Q5Font");  // class of the UI font objects

    // Screen and video.
    INT ScreenWidth = 1024;      // size of the viewport the interface is laid out for
    INT ScreenHeight = 768;
    INT TOVScreenX = 1024;       // the same size as the interface code reads it
    INT TOVScreenY = 768;
    INT ColorBits = 32;
    INT RefreshRate = 60;
    INT UnicodeOS = 1;
    INT RunningOS = 0;
    INT Q5KeepMinFrameRate = 0;
    INT Q5TextureDetail = 2;     // 0 to 2
    INT Q5UseTrilinear = 1;
    INT Q5Antialiasing = 0;
    INT Q5PostProcessType = 0;   // 0 to 5
    INT Q5LevelOfWeather = 0;
    INT Q5RenderDeco = 1;
    INT Q5RenderActorLimit = 0;
    INT Q5RenderActorLimitOpt = 0;
    INT Q5UseReducePawnLOD = 0;
    INT Q5UseSkipAnim = 0;
    INT Q5GPUSkinning = 0;
    INT Q5ScreenShotQuality = 0;
    INT IsQ5Projector = 0;
    INT IsQ5WaterEffect = 1;
    INT IsQ5WaterEffectType = 0;
    INT IsQ5Seamless = 0;
    INT Q5HideDropMesh = 0;
    INT Q5FFEffectUse = 0;
    FLOAT Q5FogStart = 2000.f;
    FLOAT Q5FogEnd = 8000.f;
    FLOAT Q5ActorCR = 1.f;       // culling ranges
    FLOAT Q5OriginPawnCR = 1.f;
    FLOAT Q5OriginTerrainCR = 1.f;
    FLOAT Q5OriginStaticMeshCR = 1.f;
    FLOAT Q5OriginStaticMeshLodCR = 1.f;

    // Game display options.
    INT Q5ShowMyName = 1;
    INT Q5ShowNPCName = 1;
    INT Q5ShowOtherPCName = 1;
    INT Q5ShowGroupName = 1;
    INT Q5ShowPartyMemberName = 1;
    INT Q5ShowPledgeMemberName = 1;
    INT Q5PartyLooting = 0;
    INT Q5UseAutoTrackingPawn = 0;
    INT Q5UsingJoystick = 0;
    INT Q5CanUseJoystick = 0;

    // Replay, benchmark, server.
    INT Q5ReplayMode = 0;
    INT Q5ReplayStandAlone = 0;
    INT IsBenchmarking = 0;
    INT Q5TestServer = 0;
    INT Q5DisableGCLobby = 0;
    FString MachineOS;
    FString MachineCPU;
    FString MachineVideo;

    // Messenger settings.
    INT MsnLoginAlarm = 1;
    INT MsnMessageAlarm = 1;
    INT MsnNewEMailAlarm = 1;
    INT MsnSoundAlarm = 1;
    INT MsnDontDisturb = 0;
    INT MsnHideAll = 0;
    INT MsnHideWarnMsg = 0;

    // IME modes saved between edit boxes.
    DWORD SavedIMEConversion = 0;
    DWORD SavedIMESentence = 0;

    // The game's main window (the first viewport's window).
    HWND GameWindowHandle = nullptr;

    // Back to the values above.
    void Reset();
};

ENGINE_API extern FEngineGlobals GEngineGlobals;

// The engine's names for the fields.
inline INT& GLanguageType = GEngineGlobals.LanguageType;
inline FString& GCountryName = GEngineGlobals.CountryName;
inline FString& GCountryCode = GEngineGlobals.CountryCode;
inline INT& GIsNative = GEngineGlobals.IsNative;
inline INT& GIsUseXMLUI = GEngineGlobals.IsUseXMLUI;
inline INT& GIsOnlyXMLUI = GEngineGlobals.IsOnlyXMLUI;
inline INT& GIsOnlyQ5Console = GEngineGlobals.IsOnlyQ5Console;
inline INT& GIsUCC = GEngineGlobals.IsUCC;
inline INT& GIsEnterChatting = GEngineGlobals.IsEnterChatting;
inline INT& GIsStickyWindow = GEngineGlobals.IsStickyWindow;
inline INT& GIsTransparencyMode = GEngineGlobals.IsTransparencyMode;
inline INT& GIsTrueFontUse = GEngineGlobals.IsTrueFontUse;
inline INT& GIsOldChat = GEngineGlobals.IsOldChat;
inline INT& GIsTestHtml = GEngineGlobals.IsTestHtml;
inline INT& GIsQ5Mark = GEngineGlobals.IsQ5Mark;
inline INT& GIsArrowMode = GEngineGlobals.IsArrowMode;
inline INT& GIsDynamicRecompile = GEngineGlobals.IsDynamicRecompile;
inline INT& GEnableEngSelection = GEngineGlobals.EnableEngSelection;
inline INT& GQ5ThaiHtmlMode = GEngineGlobals.Q5ThaiHtmlMode;
inline INT& GQ5UseColorCursor = GEngineGlobals.Q5UseColorCursor;
inline INT& GQ5TextCapture = GEngineGlobals.Q5TextCapture;
inline FString& GFontClassName = GEngineGlobals.FontClassName;
inline INT& GScreenWidth = GEngineGlobals.ScreenWidth;
inline INT& GScreenHeight = GEngineGlobals.ScreenHeight;
inline INT& GTOVScreenX = GEngineGlobals.TOVScreenX;
inline INT& GTOVScreenY = GEngineGlobals.TOVScreenY;
inline INT& GColorBits = GEngineGlobals.ColorBits;
inline INT& GRefreshRate = GEngineGlobals.RefreshRate;
inline INT& GUnicodeOS = GEngineGlobals.UnicodeOS;
inline INT& GRunningOS = GEngineGlobals.RunningOS;
inline INT& GQ5KeepMinFrameRate = GEngineGlobals.Q5KeepMinFrameRate;
inline INT& GQ5TextureDetail = GEngineGlobals.Q5TextureDetail;
inline INT& GQ5UseTrilinear = GEngineGlobals.Q5UseTrilinear;
inline INT& GQ5Antialiasing = GEngineGlobals.Q5Antialiasing;
inline INT& GQ5PostProcessType = GEngineGlobals.Q5PostProcessType;
inline INT& GQ5LevelOfWeather = GEngineGlobals.Q5LevelOfWeather;
inline INT& GQ5RenderDeco = GEngineGlobals.Q5RenderDeco;
inline INT& GQ5RenderActorLimit = GEngineGlobals.Q5RenderActorLimit;
inline INT& GQ5RenderActorLimitOpt = GEngineGlobals.Q5RenderActorLimitOpt;
inline INT& GQ5UseReducePawnLOD = GEngineGlobals.Q5UseReducePawnLOD;
inline INT& GQ5UseSkipAnim = GEngineGlobals.Q5UseSkipAnim;
inline INT& GQ5GPUSkinning = GEngineGlobals.Q5GPUSkinning;
inline INT& GQ5ScreenShotQuality = GEngineGlobals.Q5ScreenShotQuality;
inline INT& GIsQ5Projector = GEngineGlobals.IsQ5Projector;
inline INT& GIsQ5WaterEffect = GEngineGlobals.IsQ5WaterEffect;
inline INT& GIsQ5WaterEffectType = GEngineGlobals.IsQ5WaterEffectType;
inline INT& GIsQ5Seamless = GEngineGlobals.IsQ5Seamless;
inline INT& GQ5HideDropMesh = GEngineGlobals.Q5HideDropMesh;
inline INT& GQ5FFEffectUse = GEngineGlobals.Q5FFEffectUse;
inline FLOAT& GQ5FogStart = GEngineGlobals.Q5FogStart;
inline FLOAT& GQ5FogEnd = GEngineGlobals.Q5FogEnd;
inline FLOAT& GQ5ActorCR = GEngineGlobals.Q5ActorCR;
inline FLOAT& GQ5OriginPawnCR = GEngineGlobals.Q5OriginPawnCR;
inline FLOAT& GQ5OriginTerrainCR = GEngineGlobals.Q5OriginTerrainCR;
inline FLOAT& GQ5OriginStaticMeshCR = GEngineGlobals.Q5OriginStaticMeshCR;
inline FLOAT& GQ5OriginStaticMeshLodCR = GEngineGlobals.Q5OriginStaticMeshLodCR;
inline INT& GQ5ShowMyName = GEngineGlobals.Q5ShowMyName;
inline INT& GQ5ShowNPCName = GEngineGlobals.Q5ShowNPCName;
inline INT& GQ5ShowOtherPCName = GEngineGlobals.Q5ShowOtherPCName;
inline INT& GQ5ShowGroupName = GEngineGlobals.Q5ShowGroupName;
inline INT& GQ5ShowPartyMemberName = GEngineGlobals.Q5ShowPartyMemberName;
inline INT& GQ5ShowPledgeMemberName = GEngineGlobals.Q5ShowPledgeMemberName;
inline INT& GQ5PartyLooting = GEngineGlobals.Q5PartyLooting;
inline INT& GQ5UseAutoTrackingPawn = GEngineGlobals.Q5UseAutoTrackingPawn;
inline INT& GQ5UsingJoystick = GEngineGlobals.Q5UsingJoystick;
inline INT& GQ5CanUseJoystick = GEngineGlobals.Q5CanUseJoystick;
inline INT& GQ5ReplayMode = GEngineGlobals.Q5ReplayMode;
inline INT& GQ5ReplayStandAlone = GEngineGlobals.Q5ReplayStandAlone;
inline INT& GIsBenchmarking = GEngineGlobals.IsBenchmarking;
inline INT& GQ5TestServer = GEngineGlobals.Q5TestServer;
inline INT& GQ5DisableGCLobby = GEngineGlobals.Q5DisableGCLobby;
inline FString& GMachineOS = GEngineGlobals.MachineOS;
inline FString& GMachineCPU = GEngineGlobals.MachineCPU;
inline FString& GMachineVideo = GEngineGlobals.MachineVideo;
inline INT& GMsnLoginAlarm = GEngineGlobals.MsnLoginAlarm;
inline INT& GMsnMessageAlarm = GEngineGlobals.MsnMessageAlarm;
inline INT& GMsnNewEMailAlarm = GEngineGlobals.MsnNewEMailAlarm;
inline INT& GMsnSoundAlarm = GEngineGlobals.MsnSoundAlarm;
inline INT& GMsnDontDisturb = GEngineGlobals.MsnDontDisturb;
inline INT& GMsnHideAll = GEngineGlobals.MsnHideAll;
inline INT& GMsnHideWarnMsg = GEngineGlobals.MsnHideWarnMsg;
inline DWORD& GSavedIMEConversion = GEngineGlobals.SavedIMEConversion;
inline DWORD& GSavedIMESentence = GEngineGlobals.SavedIMESentence;
inline HWND& GGameWindowHandle = GEngineGlobals.GameWindowHandle;

// Engine start-up that needs the object system: the default textures and the texture
// loader, and the input-key enumeration. The host runs it once after loading; tests may run
// it as often as they like.
ENGINE_API void appEngineStartup();
