/*
 * Implements the engine's client, viewports, render device, audio subsystem and engine object
 * without rendering or playing anything. Each operation formats a text line into its object's own
 * Calls list through appRecordEngineCall, under one file-level switch, and then returns a fixed or
 * derived answer. UEngine::Init builds the client and its first viewport, whose window and canvas
 * become the global game window and viewport canvas. It then adds a render device and, optionally,
 * audio and network. The Destroy methods release owned objects first and clear any global pointer
 * that still refers to them.
 */
#include "UnClient.h"

#include "EngineGlobals.h"
#include "KeyState.h"
#include "UnCanvas.h"
#include "UnConsole.h"
#include "UnNetwork.h"
#include "UnURL.h"
#include "WinUser.h"

IMPLEMENT_CLASS_FULL(UInput, UObject, 0, TEXT("Engine"), &UInput::InternalConstructor)
IMPLEMENT_CLASS_FULL(UViewport, UObject, 0, TEXT("Engine"), &UViewport::InternalConstructor)
IMPLEMENT_CLASS_FULL(UClient, UObject, 0, TEXT("Engine"), &UClient::InternalConstructor)
IMPLEMENT_CLASS_FULL(URenderDevice, UObject, 0, TEXT("Engine"), &URenderDevice::InternalConstructor)
IMPLEMENT_CLASS_FULL(UAudioSubsystem, UObject, 0, TEXT("Engine"), &UAudioSubsystem::InternalConstructor)
IMPLEMENT_CLASS_FULL(UEngine, UObject, 0, TEXT("Engine"), &UEngine::InternalConstructor)

namespace {
// One switch shared by every Calls list; it starts on, so lines are kept until
// appSetEngineCallRecording(0).
UBOOL GRecordEngineCalls = 1;
}

// Any nonzero argument is stored as 1, so appIsEngineCallRecording answers exactly 0 or 1.
void appSetEngineCallRecording(UBOOL bOn) { GRecordEngineCalls = bOn ? 1 : 0; }
UBOOL appIsEngineCallRecording() { return GRecordEngineCalls; }

void appRecordEngineCall(TArray<FString>& Calls, const TCHAR* Fmt, ...) {
    // The switch is tested before formatting, so no string is built while recording is off.
    if (!GRecordEngineCalls) return;
    va_list Args;
    va_start(Args, Fmt);
    FString Line = FString::Printfv(Fmt, Args);
    va_end(Args);
    // Keeps the list bounded: at 10000 entries the oldest 1000 go before the append, so a full
    // list drops to 9001 and never exceeds 10000.
    if (Calls.Num() >= 10000) Calls.Remove(0, 1000);
    Calls.AddItem(Line);
}

// ---- UInput -----------------------------------------------------------------------------

UBOOL UInput::KeyDown(INT Key) const { return (GetKeyState(Key) & 0x8000) != 0; }

// ---- UViewport --------------------------------------------------------------------------

void UViewport::Destroy() {
    if (Canvas) {
        // The global viewport canvas is cleared before its object is destroyed, so no global
        // pointer outlives it.
        if (UCanvas::GetViewportCanvas() == Canvas) UCanvas::SetViewportCanvas(nullptr);
        Canvas->ConditionalDestroy();
        Canvas = nullptr;
    }
    if (Input) {
        Input->ConditionalDestroy();
        Input = nullptr;
    }
    if (Window) {
        // The global game window handle is cleared the same way before the window is destroyed.
        if (GGameWindowHandle == Window) GGameWindowHandle = nullptr;
        PlatformDestroyWindow(Window);
        Window = nullptr;
    }
    UObject::Destroy();
}

void UViewport::Resize(INT NewSizeX, INT NewSizeY) {
    // A zero or negative size is ignored entirely, leaving the size, canvas and window unchanged.
    if (NewSizeX <= 0 || NewSizeY <= 0) return;
    SizeX = NewSizeX;
    SizeY = NewSizeY;
    if (Canvas) {
        // The canvas is re-initialised in its current mode, so a resize keeps the mode but gives a
        // new surface.
        Canvas->Init(SizeX, SizeY, Canvas->GetMode());
        Canvas->SetViewportSize(SizeX, SizeY);
    }
    if (Window) PlatformSetWindowSize(Window, SizeX, SizeY);
}

UBOOL UViewport::Exec(const TCHAR* Cmd, FOutputDevice& Ar) {
    // A null command is recorded as an empty string so the format never receives a null pointer.
    appRecordEngineCall(Calls, TEXT("Exec(%s)"), Cmd ? Cmd : TEXT(""));
    return 1;
}

void UViewport::UpdateForceFeedback(FLOAT DeltaTime) {
    appRecordEngineCall(Calls, TEXT("UpdateForceFeedback(%.3f)"), DeltaTime);
}

void UViewport::BeforeSocketRead() { appRecordEngineCall(Calls, TEXT("BeforeSocketRead()")); }

void UViewport::ResetDisplayMode(INT Figure1, INT Figure2, INT Figure4, INT Antialiasing, INT Flag) {
    appRecordEngineCall(Calls, TEXT("ResetDisplayMode(%d, %d, %d, %d, %d)"), Figure1, Figure2, Figure4, Antialiasing, Flag);
}

// ---- UClient ----------------------------------------------------------------------------

void UClient::Destroy() {
    // Null entries are skipped; Empty afterwards leaves no pointers to destroyed viewports.
    for (UViewport* V : Viewports)
        if (V) V->ConditionalDestroy();
    Viewports.Empty();
    UObject::Destroy();
}

UViewport* UClient::NewViewport(INT SizeX, INT SizeY, INT CanvasMode) {
    UViewport* V = ConstructObject<UViewport>();
    V->Client = this;
    // Sizes are raised to at least 1, so (0, -5) gives a 1x1 viewport, window and canvas.
    V->SizeX = Max(SizeX, 1);
    V->SizeY = Max(SizeY, 1);
    V->Input = ConstructObject<UInput>();
    V->Window = PlatformCreateWindow(TEXT("Velpane"), 0, 0, V->SizeX, V->SizeY);
    V->Canvas = ConstructObject<UCanvas>();
    // The mode is clamped into 0..2, so 7 becomes 2 and -1 becomes 0.
    V->Canvas->Init(V->SizeX, V->SizeY, (ECanvasMode)Clamp(CanvasMode, 0, 2));
    V->Canvas->SetViewportSize(V->SizeX, V->SizeY);
    // Tested before AddItem, so only the client's first viewport publishes its canvas globally.
    if (Viewports.Num() == 0) UCanvas::SetViewportCanvas(V->Canvas);
    Viewports.AddItem(V);
    return V;
}

void UClient::SetGamma(FLOAT NewGamma) {
    // Clamped before storing and recording: 5.0 becomes 4.0 and 0 becomes 0.1.
    Gamma = Clamp(NewGamma, 0.1f, 4.0f);
    appRecordEngineCall(Calls, TEXT("SetGamma(%.2f)"), Gamma);
}

void UClient::UpdateGamma() {
    // Counts each application so callers can see how often the display was updated.
    GammaRefreshCount++;
    appRecordEngineCall(Calls, TEXT("UpdateGamma(%.2f, %.2f, %.2f)"), Brightness, Contrast, Gamma);
}

INT UClient::PlaySound(const TCHAR* SoundName) {
    appRecordEngineCall(Calls, TEXT("PlaySound(%s)"), SoundName ? SoundName : TEXT(""));
    // The call is recorded even when there is no engine or audio subsystem; then it answers 0.
    if (!Engine || !Engine->Audio) return 0;
    return Engine->Audio->PlaySound(SoundName);
}

// ---- URenderDevice ----------------------------------------------------------------------

URenderDevice::URenderDevice() {
    // Produces 20 modes: every size at 16 bits, then every size again at 32 bits.
    static const INT Sizes[][2] = {{800, 600}, {1024, 768}, {1152, 864}, {1280, 720}, {1280, 800},
                                   {1280, 1024}, {1366, 768}, {1600, 900}, {1680, 1050}, {1920, 1080}};
    for (INT Bits : {16, 32})
        for (const auto& S : Sizes) DisplayModes.AddItem(FDisplayMode{S[0], S[1], Bits});
}

INT URenderDevice::GetDisplayModes(TArray<FDisplayMode>& Out, INT Bits, INT MaxCount) const {
    Out.Empty();
    for (const FDisplayMode& M : DisplayModes) {
        // MaxCount is checked before the depth filter, so MaxCount 0 gives nothing. Bits 32 with
        // MaxCount 3 gives 800x600, 1024x768 and 1152x864 at 32 bits.
        if (Out.Num() >= MaxCount) break;
        if (Bits <= 0 || M.BitsPerPixel == Bits) Out.AddItem(M);
    }
    return Out.Num();
}

INT URenderDevice::GetRefreshRates(INT Width, INT Height, INT Bits, TArray<INT>& Out, INT MaxCount) const {
    Out.Empty();
    for (const FDisplayMode& M : DisplayModes) {
        // Only the first matching mode is used, and it yields the fixed rates 60, 75 and 85 cut to
        // MaxCount. An unlisted size yields 0 rates.
        if (M.Width == Width && M.Height == Height && (Bits <= 0 || M.BitsPerPixel == Bits)) {
            for (INT Rate : {60, 75, 85})
                if (Out.Num() < MaxCount) Out.AddItem(Rate);
            break;
        }
    }
    return Out.Num();
}

UBOOL URenderDevice::SetRes(UViewport* Viewport, INT Width, INT Height, INT BytesPerPixel, INT RefreshRate,
                            UBOOL Fullscreen, INT Flag) {
    // Recorded before validation, so refused calls appear in Calls too.
    appRecordEngineCall(Calls, TEXT("SetRes(%d, %d, %d, %d, %d, %d)"), Width, Height, BytesPerPixel, RefreshRate,
                        Fullscreen ? 1 : 0, Flag);
    if (bRefuseSetRes || !Viewport || Width <= 0 || Height <= 0 || Width > 8192 || Height > 8192) return 0;
    if (BytesPerPixel != 2 && BytesPerPixel != 4) return 0;
    if (Fullscreen) {
        UBOOL bListed = 0;
        for (const FDisplayMode& M : DisplayModes)
            if (M.Width == Width && M.Height == Height && M.BitsPerPixel == BytesPerPixel * 8) bListed = 1;
        if (!bListed) return 0;
    }
    // The flag is set before Resize, which then updates the canvas and window; RefreshRate and
    // Flag are not checked.
    Viewport->bFullscreen = Fullscreen ? 1 : 0;
    Viewport->Resize(Width, Height);
    return 1;
}

void URenderDevice::TextureRefresh() {
    TextureRefreshCount++;
    appRecordEngineCall(Calls, TEXT("TextureRefresh()"));
}

void URenderDevice::SetTrilinear(UBOOL bOn) {
    bTrilinear = bOn ? 1 : 0;
    appRecordEngineCall(Calls, TEXT("SetTrilinear(%d)"), bTrilinear);
}

void URenderDevice::SetMultiSample(INT Samples) {
    // Clamped into 0..16, so 32 is stored as 16.
    MultiSample = Clamp(Samples, 0, 16);
    appRecordEngineCall(Calls, TEXT("SetMultiSample(%d)"), MultiSample);
}

// Only query 16 answers 1.
INT URenderDevice::GetCaps(INT What) const { return What == 16 ? 1 : 0; }

void URenderDevice::GetShaderVersion(INT& VertexShader, INT& PixelShader) const {
    VertexShader = 2;
    PixelShader = 2;
}

void URenderDevice::GetAntialiasFigures(INT Value, INT Out[4]) const {
    if (!Out) return;
    // Value 4 gives {4, 1, 0, 0}; zero or negative gives all zero.
    Out[0] = Value > 0 ? Value : 0;
    Out[1] = Value > 0 ? 1 : 0;
    Out[2] = 0;
    Out[3] = 0;
}

// ---- UAudioSubsystem --------------------------------------------------------------------

void UAudioSubsystem::SetSoundVolume(FLOAT Volume) {
    // Volumes are stored and recorded as given, without clamping.
    SoundVolume = Volume;
    appRecordEngineCall(Calls, TEXT("SetSoundVolume(%.2f)"), Volume);
}

void UAudioSubsystem::SetMusicVolume(FLOAT Volume) {
    MusicVolume = Volume;
    appRecordEngineCall(Calls, TEXT("SetMusicVolume(%.2f)"), Volume);
}

void UAudioSubsystem::SetWavVoiceVolume(FLOAT Volume) {
    WavVoiceVolume = Volume;
    appRecordEngineCall(Calls, TEXT("SetWavVoiceVolume(%.2f)"), Volume);
}

void UAudioSubsystem::SetOggVoiceVolume(FLOAT Volume) {
    OggVoiceVolume = Volume;
    appRecordEngineCall(Calls, TEXT("SetOggVoiceVolume(%.2f)"), Volume);
}

void UAudioSubsystem::StopSounds(INT A, INT B) { appRecordEngineCall(Calls, TEXT("StopSounds(%d, %d)"), A, B); }

void UAudioSubsystem::StopMusic(FLOAT FadeOutTime, INT Flag) {
    appRecordEngineCall(Calls, TEXT("StopMusic(%.2f, %d)"), FadeOutTime, Flag);
    // The fade time and flag are only recorded; the music is cleared at once.
    PlayingMusic = 0;
    PlayingMusicName.Empty();
}

INT UAudioSubsystem::PlayMusic(const TCHAR* MusicName, FLOAT FadeInTime, FLOAT Scale) {
    appRecordEngineCall(Calls, TEXT("PlayMusic(%s, %.2f, %.2f)"), MusicName ? MusicName : TEXT(""), FadeInTime, Scale);
    // A null or empty name answers 0 and leaves the current music untouched, though the call is
    // still recorded.
    if (!MusicName || !*MusicName) return 0;
    // Handles count up from 1; new music replaces the playing one without a stop call.
    PlayingMusic = ++LastMusicHandle;
    PlayingMusicName = MusicName;
    return PlayingMusic;
}

void UAudioSubsystem::StopMusicHandle(INT Handle, FLOAT FadeOutTime) {
    appRecordEngineCall(Calls, TEXT("StopMusicHandle(%d, %.2f)"), Handle, FadeOutTime);
    // A stale handle does nothing: after PlayMusic A gives 1 and B gives 2, StopMusicHandle(1)
    // leaves B playing.
    if (Handle == 0 || Handle != PlayingMusic) return;
    PlayingMusic = 0;
    PlayingMusicName.Empty();
}

void UAudioSubsystem::StopVoice(FLOAT FadeOutTime, INT Channel) {
    appRecordEngineCall(Calls, TEXT("StopVoice(%.2f, %d)"), FadeOutTime, Channel);
}

INT UAudioSubsystem::PlaySound(const TCHAR* SoundName) {
    appRecordEngineCall(Calls, TEXT("PlaySound(%s)"), SoundName ? SoundName : TEXT(""));
    // "None" is compared case-insensitively; the answer is 1 or 0.
    return SoundName && *SoundName && appStricmp(SoundName, TEXT("None")) != 0;
}

// ---- UEngine ----------------------------------------------------------------------------

void UEngine::Init(INT SizeX, INT SizeY, INT CanvasMode, UBOOL bAudio, UBOOL bNetwork) {
    Client = ConstructObject<UClient>();
    // The back-pointer lets UClient::PlaySound reach the engine's Audio.
    Client->Engine = this;
    UViewport* V = Client->NewViewport(SizeX, SizeY, CanvasMode);
    // The first viewport's window becomes the global game window that UViewport::Destroy later
    // clears.
    GGameWindowHandle = V->Window;
    GRenDev = ConstructObject<URenderDevice>();
    if (bAudio) Audio = ConstructObject<UAudioSubsystem>();
    if (bNetwork) NetworkHandler = ConstructObject<UQ5NetworkHandler>();
}

void UEngine::Destroy() {
    // The console's pointer to this engine is cleared first, so it does not keep a destroyed
    // engine.
    if (GQ5Console && GQ5Console->m_Engine == this) GQ5Console->m_Engine = nullptr;
    if (NetworkHandler) { NetworkHandler->ConditionalDestroy(); NetworkHandler = nullptr; }
    if (Audio) { Audio->ConditionalDestroy(); Audio = nullptr; }
    if (GRenDev) { GRenDev->ConditionalDestroy(); GRenDev = nullptr; }
    if (Client) { Client->ConditionalDestroy(); Client = nullptr; }
    UObject::Destroy();
}

UBOOL UEngine::Browse(const FURL& URL, FString& Error) {
    FString Text = URL.String();
    // Recorded before the validity check, so invalid URLs are recorded too.
    appRecordEngineCall(Calls, TEXT("Browse(%s)"), *Text);
    if (!URL.Valid) {
        Error = TEXT("Invalid URL");
        return 0;
    }
    if (!bBrowseSucceeds) {
        Error = FString::Printf(TEXT("No map \"%s\": this engine loads no maps"), *URL.Map);
        return 0;
    }
    // Error is emptied on success so a caller never sees an earlier message.
    Error.Empty();
    return 1;
}
