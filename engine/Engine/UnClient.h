// The engine object and its devices as the interface reaches them through the console
// window's engine object: the client with its viewports (size, canvas, input key state,
// mouse position, full-screen flag, window handle) and gamma, the render device (display
// modes, refresh rates, mode change, filtering), the audio subsystem (volumes; the engine
// may run without one) and the network handler (UnNetwork.h).
//
// Nothing here renders or plays anything: each operation records its call (Calls, as text
// such as "SetRes(800, 600, 4, 60, 0, 1)") and answers plausibly, so tests can see what
// the interface asked for and the host can show it.
#pragma once

#include "Core.h"
#include "Win32Types.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

class UCanvas;
class UClient;
class UViewport;
class URenderDevice;
class UAudioSubsystem;
class UQ5NetworkHandler;
class UQ5ConsoleWnd;
class FQ5ReplayManager;
class AActor;
struct FURL;

// Appends one formatted call to a record list (bounded: the oldest go after 10000), while
// recording is on.
ENGINE_API void appRecordEngineCall(TArray<FString>& Calls, const TCHAR* Fmt, ...);
// Recording is on from the start; tests read the lists. Each recorded call is a new string,
// so a program that measures what the interface costs a frame (the frame benchmark) turns it
// off, as it draws on the counting canvas rather than the recording one. The devices answer
// the same either way.
ENGINE_API void appSetEngineCallRecording(UBOOL bOn);
ENGINE_API UBOOL appIsEngineCallRecording();

// ---- Input ------------------------------------------------------------------------------

// The viewport's input: key state by engine input key (= Windows virtual-key code), read
// from the platform key state that the host keeps.
class ENGINE_API UInput : public UObject {
    DECLARE_CLASS(UInput, UObject, 0, Engine)
public:
    UInput() = default;
    UBOOL KeyDown(INT Key) const;
};

// ---- Viewport ---------------------------------------------------------------------------

class ENGINE_API UViewport : public UObject {
    DECLARE_CLASS(UViewport, UObject, 0, Engine)
public:
    UViewport() = default;
    void Destroy() override;

    UClient* Client = nullptr;
    UCanvas* Canvas = nullptr;   // the surface the interface draws on
    UInput* Input = nullptr;
    HWND Window = nullptr;       // the render window (ScreenToClient / ClientToScreen)
    INT SizeX = 0, SizeY = 0;
    FLOAT MouseX = 0.f, MouseY = 0.f;
    UBOOL bFullscreen = 0;
    UObject* Actor = nullptr;    // the player controller (APlayerController), when a game runs
    TArray<FString> Calls;

    UBOOL IsFullscreen() const { return bFullscreen; }
    HWND GetWindow() const { return Window; }
    // Resizes the viewport and its canvas (a new, cleared surface).
    void Resize(INT NewSizeX, INT NewSizeY);
    // A console command for the engine: recorded; returns 1.
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    // Sets the display mode again after an antialiasing change, with three of the render
    // device's antialiasing figures, the new setting and a flag: recorded.
    virtual void ResetDisplayMode(INT Figure1, INT Figure2, INT Figure4, INT Antialiasing, INT Flag);
    // The force-feedback device's update for the elapsed seconds: recorded.
    virtual void UpdateForceFeedback(FLOAT DeltaTime);
    // What the engine does on the system GRunningOS 1 names before the messenger reads a
    // socket (the engine's own business): recorded.
    virtual void BeforeSocketRead();
};

// ---- Client -----------------------------------------------------------------------------

class ENGINE_API UClient : public UObject {
    DECLARE_CLASS(UClient, UObject, 0, Engine)
public:
    UClient() = default;
    void Destroy() override;

    TArray<UViewport*> Viewports;
    UObject* TargetedActor = nullptr;  // what the player has targeted, when anything
    FLOAT Brightness = 0.5f;
    FLOAT Contrast = 0.5f;
    FLOAT Gamma = 0.8f;
    INT GammaRefreshCount = 0;
    TArray<FString> Calls;
    class UEngine* Engine = nullptr;

    // A viewport of the size with a canvas in the mode (0 pixels, 1 recording, 2 null), and
    // a platform window of that size at (0, 0).
    UViewport* NewViewport(INT SizeX, INT SizeY, INT CanvasMode = 0);
    UViewport* GetViewport(INT Index = 0) const { return Viewports.IsValidIndex(Index) ? Viewports[Index] : nullptr; }

    FLOAT GetGamma() const { return Gamma; }
    void SetGamma(FLOAT NewGamma);
    // Applies brightness, contrast and gamma to the display (recorded).
    void UpdateGamma();
    // Plays a named sound through the engine's audio subsystem; 0 without one.
    INT PlaySound(const TCHAR* SoundName);
};

// ---- Ground landmark -----------------------------------------------------------------------

// The marker the engine puts on the ground where the player clicked to move. The interface
// only takes it away (an attack order replaces the walk): DeleteLandMark is recorded with its
// flag and leaves the marker unplaced.
class FLandMark {
public:
    UBOOL bPlaced = 1;
    TArray<INT> Deletions;  // the flag of every DeleteLandMark, in order
    void DeleteLandMark(INT Flag) {
        bPlaced = 0;
        Deletions.AddItem(Flag);
    }
};

// ---- Render device ----------------------------------------------------------------------

struct FDisplayMode {
    INT Width = 0;
    INT Height = 0;
    INT BitsPerPixel = 32;
};

class ENGINE_API URenderDevice : public UObject {
    DECLARE_CLASS(URenderDevice, UObject, 0, Engine)
public:
    URenderDevice();

    TArray<FDisplayMode> DisplayModes;  // what the display offers
    UBOOL bTrilinear = 1;
    INT MultiSample = 0;
    INT TextureRefreshCount = 0;
    UBOOL bRefuseSetRes = 0;  // tests: every mode change fails
    TArray<FString> Calls;

    // Up to MaxCount display modes (all depths, or only those of Bits when Bits > 0).
    INT GetDisplayModes(TArray<FDisplayMode>& Out, INT Bits = 0, INT MaxCount = 100) const;
    // Refresh rates offered for a mode, up to MaxCount; none for an unknown mode.
    INT GetRefreshRates(INT Width, INT Height, INT Bits, TArray<INT>& Out, INT MaxCount = 100) const;
    // Changes the viewport's resolution. Windowed: any positive size; full screen: a listed
    // mode. Bytes per pixel 2 or 4. On success the viewport is resized. Recorded either way.
    virtual UBOOL SetRes(UViewport* Viewport, INT Width, INT Height, INT BytesPerPixel, INT RefreshRate, UBOOL Fullscreen,
                         INT Flag);
    // Reloads every texture (after a detail change): counted and recorded.
    virtual void TextureRefresh();
    UBOOL GetTrilinear() const { return bTrilinear; }
    void SetTrilinear(UBOOL bOn);
    INT GetMultiSample() const { return MultiSample; }
    void SetMultiSample(INT Samples);
    // Capability query: 1 for the features the interface asks about (16: hardware shaders).
    INT GetCaps(INT What) const;
    void GetShaderVersion(INT& VertexShader, INT& PixelShader) const;
    // The four numbers describing an antialiasing setting: samples, quality, and two zero
    // reserved values (0 gives all zero).
    void GetAntialiasFigures(INT Value, INT Out[4]) const;
};

// ---- Audio ------------------------------------------------------------------------------

class ENGINE_API UAudioSubsystem : public UObject {
    DECLARE_CLASS(UAudioSubsystem, UObject, 0, Engine)
public:
    UAudioSubsystem() = default;

    FLOAT SoundVolume = 1.f;
    FLOAT MusicVolume = 1.f;
    FLOAT WavVoiceVolume = 1.f;
    FLOAT OggVoiceVolume = 1.f;
    TArray<FString> Calls;

    virtual void SetSoundVolume(FLOAT Volume);
    virtual void SetMusicVolume(FLOAT Volume);
    virtual void SetWavVoiceVolume(FLOAT Volume);
    virtual void SetOggVoiceVolume(FLOAT Volume);
    // Silencing: every playing sound; the music after a fade-out; a voice channel (0 WAV
    // voices, 1 OGG voices) after a fade-out.
    virtual void StopSounds(INT A, INT B);
    virtual void StopMusic(FLOAT FadeOutTime, INT Flag);
    virtual void StopVoice(FLOAT FadeOutTime, INT Channel);
    // 1 for a non-empty name other than "None".
    virtual INT PlaySound(const TCHAR* SoundName);

    // Music by name. The stand-in plays nothing: it records the calls and keeps the last
    // music as playing until it is stopped. PlayMusic answers the music's handle (from 1),
    // 0 for an empty name; the two values (fade-in and volume scale in the engine's terms)
    // are passed on as given. StopMusic above stops whatever music plays.
    virtual INT PlayMusic(const TCHAR* MusicName, FLOAT FadeInTime, FLOAT Scale);
    // Stops the music of one handle after a fade-out; another handle or 0 changes nothing.
    virtual void StopMusicHandle(INT Handle, FLOAT FadeOutTime);
    virtual UBOOL IsMusicPlaying() const { return PlayingMusic != 0; }
    FLOAT GetMusicVolume() const { return MusicVolume; }
    INT PlayingMusic = 0;  // the playing music's handle, 0 for none
    FString PlayingMusicName;

private:
    INT LastMusicHandle = 0;
};

// ---- Engine -----------------------------------------------------------------------------

class ENGINE_API UEngine : public UObject {
    DECLARE_CLASS(UEngine, UObject, 0, Engine)
public:
    UEngine() = default;
    void Destroy() override;

    UClient* Client = nullptr;
    URenderDevice* GRenDev = nullptr;
    UAudioSubsystem* Audio = nullptr;             // may be null
    UQ5NetworkHandler* NetworkHandler = nullptr;  // null in console-only runs
    FQ5ReplayManager* ReplayManager = nullptr;    // not owned
    UQ5ConsoleWnd* Console = nullptr;             // not owned
    TArray<FString> Calls;
    UBOOL bBrowseSucceeds = 0;  // there are no maps: browsing fails unless a test says
    // The actor under the cursor as the engine's last hit test found it (null: nothing): a
    // pawn or an item lying on the ground. The interface reads it on every frame for the
    // cursor's shape and on a click in the lobby. There is no 3D scene: the host and tests
    // place it. Not owned.
    AActor* HitActor = nullptr;
    // Set by the interface when it asked for the next target; while set the interface sends
    // no attack (the engine clears it once the server answered).
    UBOOL bPendingTarget = 0;
    // The player's ground landmark, when one is placed (null: none). Not owned.
    FLandMark* LandMark = nullptr;
    // The game world's time of day in hours, 0 up to 24 (the minimap's clock reads it).
    FLOAT TimeOfDay = 12.f;

    // Makes a client with one viewport of the size, a render device, an audio subsystem
    // when bAudio, and a network handler unless bNetwork is 0.
    void Init(INT SizeX, INT SizeY, INT CanvasMode = 0, UBOOL bAudio = 1, UBOOL bNetwork = 1);
    // Travels to a map. Recorded; without maps it fails with Error set.
    virtual UBOOL Browse(const FURL& URL, FString& Error);
};
