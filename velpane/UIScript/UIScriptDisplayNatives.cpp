// The natives of UIScript behind the option screens: the engine's graphics settings, the
// clipping ranges (through the option manager, so they are kept in Option.ini), the display
// modes of the render device and the change of mode, what the machine can do, and the
// configured interface language.
//
// A level or index outside what a native accepts changes nothing and leaves a script
// warning, so a wrong option screen shows in the log instead of silently doing nothing.
// Without a console window or render device the queries answer zero, false or an empty
// list and the setters that need the device do nothing.
#include "UIScript.h"

#include "Engine.h"
#include "UnConfig.h"
#include "VelpaneScriptPackage.h"
#include "ZConsoleServices.h"
#include "ZOptionManager.h"

namespace {

// The render device is always asked for at most this many display modes and refresh rates.
constexpr INT UIDispNatMaxModes = 100;
constexpr INT UIDispNatMaxRates = 100;
// The mode a failed change falls back to.
constexpr INT UIDispNatFallbackWidth = 1024, UIDispNatFallbackHeight = 768, UIDispNatFallbackBytes = 4,
              UIDispNatFallbackRate = 60;

UEngine* UIDispNatEngine() { return GConsoleServices ? GConsoleServices->GetEngine() : nullptr; }
URenderDevice* UIDispNatDevice() {
    UEngine* Engine = UIDispNatEngine();
    return Engine ? Engine->GRenDev : nullptr;
}
ZCOptionManager* UIDispNatOptions() { return GConsoleServices ? GConsoleServices->GetOptionManager() : nullptr; }

// Clipping ranges by level 0 to 4.
struct FUIDispNatTerrainRow {
    FLOAT Terrain, Actor, StaticMesh, StaticMeshLod;
};
const FUIDispNatTerrainRow GUIDispNatTerrainRows[] = {
    {8.0f, 6.0f, 4.0f, 6.0f}, {7.0f, 5.5f, 3.5f, 5.5f}, {6.0f, 5.0f, 3.0f, 5.0f},
    {5.0f, 4.5f, 2.5f, 4.5f}, {4.0f, 4.0f, 2.0f, 4.0f},
};
const FLOAT GUIDispNatPawnRanges[] = {3.0f, 2.5f, 2.0f, 1.5f, 1.0f};
constexpr INT UIDispNatClippingLevels = 5;

const TCHAR* const UIDispNatClippingSection = TEXT("ClippingRange");
const TCHAR* const UIDispNatVideoSection = TEXT("Video");

// The highest texture detail level and post-process type the engine knows.
constexpr INT UIDispNatMaxTextureDetail = 2;
constexpr INT UIDispNatMaxPostProcessType = 5;

// Logs a refused level or index as a script warning.
void UIDispNatRefuse(FFrame& Stack, const TCHAR* What, INT Value, INT Low, INT High) {
    Stack.Logf(TEXT("%s %d is outside %d to %d; ignored"), What, Value, Low, High);
}

// Reads the script's one level into Level when it lies from Low to High; a level outside
// that is refused (a script warning) and answers 0.
UBOOL UIDispNatReadLevel(FFrame& Stack, const TCHAR* What, INT Low, INT High, INT& Level) {
    P_GET_INT(Value);
    P_FINISH;
    if (Value < Low || Value > High) {
        UIDispNatRefuse(Stack, What, Value, Low, High);
        return 0;
    }
    Level = Value;
    return 1;
}

// An engine global set straight from the script's value.
void UIDispNatSetGlobal(FFrame& Stack, INT& Global) {
    P_GET_INT(Value);
    P_FINISH;
    Global = Value;
}

// A yes-or-no answer, as 1 or 0.
void UIDispNatAnswer(FFrame& Stack, void* Result, bool bAnswer) {
    P_FINISH;
    if (Result) *(UBOOL*)Result = bAnswer ? 1 : 0;
}

}  // namespace

// One row per native that sets an engine global from the script's value, or answers a
// yes-or-no question about the machine:
//   UIDISPNAT_SET_GLOBAL(Name, Global)  (value): Global = value, unchecked
//   UIDISPNAT_ANSWER(Name, Answer)      bool (): Answer, read when the native runs
#define UIDISPNAT_SET_GLOBAL(Name, Global)                                   \
    IMPLEMENT_NATIVE(UUIScript, Name, SP::Int(TEXT("Value")))                \
    void UUIScript::exec##Name(FFrame& Stack, RESULT_DECL) {                 \
        guard(UUIScript::exec##Name);                                        \
        UIDispNatSetGlobal(Stack, Global);                                   \
        unguard;                                                             \
    }
#define UIDISPNAT_ANSWER(Name, Answer)                                       \
    IMPLEMENT_NATIVE(UUIScript, Name, SP::Bool(SP::Return, CPF_ReturnParm))  \
    void UUIScript::exec##Name(FFrame& Stack, RESULT_DECL) {                 \
        guard(UUIScript::exec##Name);                                        \
        UIDispNatAnswer(Stack, Result, Answer);                              \
        unguard;                                                             \
    }

// ---- Graphics settings -------------------------------------------------------------------

UIDISPNAT_SET_GLOBAL(SetModelingDetail, GQ5UseReducePawnLOD)
UIDISPNAT_SET_GLOBAL(SetMotionDetail, GQ5UseSkipAnim)
UIDISPNAT_SET_GLOBAL(SetShadow, GIsQ5Projector)
UIDISPNAT_SET_GLOBAL(SetBackgroundEffect, GQ5RenderDeco)
UIDISPNAT_SET_GLOBAL(SetReflectionEffect, GIsQ5WaterEffectType)
UIDISPNAT_SET_GLOBAL(SetWeatherEffect, GQ5LevelOfWeather)

IMPLEMENT_NATIVE(UUIScript, SetTextureDetail, SP::Int(TEXT("Level")))
void UUIScript::execSetTextureDetail(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetTextureDetail);
    INT Level = 0;
    if (!UIDispNatReadLevel(Stack, TEXT("texture detail"), 0, UIDispNatMaxTextureDetail, Level)) return;
    if (Level == GQ5TextureDetail) return;
    GQ5TextureDetail = Level;
    if (URenderDevice* Device = UIDispNatDevice()) Device->TextureRefresh();
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetHDR, SP::Int(TEXT("Value")))
void UUIScript::execSetHDR(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetHDR);
    INT Value = 0;
    if (!UIDispNatReadLevel(Stack, TEXT("post-process type"), 0, UIDispNatMaxPostProcessType, Value)) return;
    GQ5PostProcessType = Value;
    unguard;
}

// The option manager applies each range (the terrain's also moves the fog) and writes it.
IMPLEMENT_NATIVE(UUIScript, SetTerrainClippingRange, SP::Int(TEXT("Level")))
void UUIScript::execSetTerrainClippingRange(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetTerrainClippingRange);
    INT Level = 0;
    if (!UIDispNatReadLevel(Stack, TEXT("terrain clipping level"), 0, UIDispNatClippingLevels - 1, Level)) return;
    ZCOptionManager* Options = UIDispNatOptions();
    if (!Options) return;
    const FUIDispNatTerrainRow& Row = GUIDispNatTerrainRows[Level];
    Options->SetOptionFloat(UIDispNatClippingSection, TEXT("Terrain"), Row.Terrain);
    Options->SetOptionFloat(UIDispNatClippingSection, TEXT("Actor"), Row.Actor);
    Options->SetOptionFloat(UIDispNatClippingSection, TEXT("StaticMesh"), Row.StaticMesh);
    Options->SetOptionFloat(UIDispNatClippingSection, TEXT("StaticMeshLod"), Row.StaticMeshLod);
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, SetPawnClippingRange, SP::Int(TEXT("Level")))
void UUIScript::execSetPawnClippingRange(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetPawnClippingRange);
    INT Level = 0;
    if (!UIDispNatReadLevel(Stack, TEXT("pawn clipping level"), 0, UIDispNatClippingLevels - 1, Level)) return;
    if (ZCOptionManager* Options = UIDispNatOptions())
        Options->SetOptionFloat(UIDispNatClippingSection, TEXT("Pawn"), GUIDispNatPawnRanges[Level]);
    unguard;
}

// ---- Capabilities ------------------------------------------------------------------------

// The device's capability code 16 is its answer to "can post-process".
UIDISPNAT_ANSWER(CanUseHDR, UIDispNatDevice() && UIDispNatDevice()->GetCaps(16))
UIDISPNAT_ANSWER(CanUseAudio, UIDispNatEngine() && UIDispNatEngine()->Audio)
UIDISPNAT_ANSWER(CanUseJoystick, GQ5CanUseJoystick)
UIDISPNAT_ANSWER(IsEnableEngSelection, GEnableEngSelection)

IMPLEMENT_NATIVE(UUIScript, GetMultiSample, SP::Int(SP::Return, CPF_ReturnParm))
void UUIScript::execGetMultiSample(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetMultiSample);
    P_FINISH;
    URenderDevice* Device = UIDispNatDevice();
    if (Result) *(INT*)Result = Device ? Device->GetMultiSample() : 0;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetShaderVersion, SP::Int(TEXT("Value1"), CPF_OutParm), SP::Int(TEXT("Value2"), CPF_OutParm))
void UUIScript::execGetShaderVersion(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetShaderVersion);
    P_GET_INT_REF(Value1);
    P_GET_INT_REF(Value2);
    P_FINISH;
    if (URenderDevice* Device = UIDispNatDevice()) Device->GetShaderVersion(*Value1, *Value2);
    unguard;
}

// ---- Display modes -----------------------------------------------------------------------

IMPLEMENT_NATIVE(UUIScript, GetResolutionIndex, SP::Int(SP::Return, CPF_ReturnParm))
void UUIScript::execGetResolutionIndex(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetResolutionIndex);
    P_FINISH;
    INT Index = -1;
    if (URenderDevice* Device = UIDispNatDevice()) {
        TArray<FDisplayMode> Modes;
        Device->GetDisplayModes(Modes, 0, UIDispNatMaxModes);
        for (INT i = 0; i < Modes.Num() && Index < 0; i++)
            if (Modes[i].Width == GTOVScreenX && Modes[i].Height == GTOVScreenY && Modes[i].BitsPerPixel == GColorBits)
                Index = i;
    }
    if (Result) *(INT*)Result = Index;
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetResolutionList, SP::Array<FResolutionInfo>(TEXT("List"), CPF_OutParm))
void UUIScript::execGetResolutionList(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetResolutionList);
    P_GET_TARRAY_REF(FResolutionInfo, List);
    P_FINISH;
    List->Empty();
    URenderDevice* Device = UIDispNatDevice();
    if (!Device) return;
    TArray<FDisplayMode> Modes;
    Device->GetDisplayModes(Modes, 0, UIDispNatMaxModes);
    for (const FDisplayMode& Mode : Modes) {
        FResolutionInfo Info;
        Info.Width = Mode.Width;
        Info.Height = Mode.Height;
        Info.ColorBits = Mode.BitsPerPixel;
        List->AddItem(Info);
    }
    unguard;
}

IMPLEMENT_NATIVE(UUIScript, GetRefreshRateList, SP::Array<INT>(TEXT("List"), CPF_OutParm),
                 SP::Int(TEXT("Width"), CPF_OptionalParm), SP::Int(TEXT("Height"), CPF_OptionalParm))
void UUIScript::execGetRefreshRateList(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetRefreshRateList);
    P_GET_TARRAY_REF(INT, List);
    P_GET_INT_OPTX(Width, GTOVScreenX);
    P_GET_INT_OPTX(Height, GTOVScreenY);
    P_FINISH;
    TArray<INT> Rates;
    if (URenderDevice* Device = UIDispNatDevice()) Device->GetRefreshRates(Width, Height, GColorBits, Rates, UIDispNatMaxRates);
    List->Empty();
    for (INT Rate : Rates) List->AddItem(Rate);
    unguard;
}

// A change of mode keeps the window's full-screen state; when the device refuses the mode
// it falls back to 1024 x 768 at 32 bits and 60 Hz. Whatever the outcome, Option.ini then
// holds the engine's screen settings as they are after the attempt.
IMPLEMENT_NATIVE(UUIScript, SetResolution, SP::Int(TEXT("ResolutionIndex")),
                 SP::Int(TEXT("RefreshRateIndex"), CPF_OptionalParm))
void UUIScript::execSetResolution(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execSetResolution);
    P_GET_INT(ResolutionIndex);
    P_GET_INT_OPTX(RefreshRateIndex, 0);
    P_FINISH;
    UEngine* Engine = UIDispNatEngine();
    URenderDevice* Device = Engine ? Engine->GRenDev : nullptr;
    if (!Device) return;
    UViewport* Viewport = Engine->Client ? Engine->Client->GetViewport(0) : nullptr;
    const UBOOL bFullscreen = Viewport ? Viewport->IsFullscreen() : 0;

    TArray<FDisplayMode> Modes;
    Device->GetDisplayModes(Modes, 0, UIDispNatMaxModes);
    if (ResolutionIndex < 0 || ResolutionIndex >= Modes.Num()) {
        UIDispNatRefuse(Stack, TEXT("display mode"), ResolutionIndex, 0, Modes.Num() - 1);
        return;
    }
    const FDisplayMode Mode = Modes[ResolutionIndex];
    TArray<INT> Rates;
    Device->GetRefreshRates(Mode.Width, Mode.Height, Mode.BitsPerPixel, Rates, UIDispNatMaxRates);
    if (RefreshRateIndex < 0 || RefreshRateIndex >= Rates.Num()) {
        UIDispNatRefuse(Stack, TEXT("refresh rate"), RefreshRateIndex, 0, Rates.Num() - 1);
        return;
    }
    const INT Rate = Rates[RefreshRateIndex];

    if (Mode.Width != GTOVScreenX || Mode.Height != GTOVScreenY || Mode.BitsPerPixel != GColorBits ||
        Rate != GRefreshRate) {
        if (Device->SetRes(Viewport, Mode.Width, Mode.Height, Mode.BitsPerPixel / 8, Rate, bFullscreen, 1)) {
            GColorBits = Mode.BitsPerPixel;
            GRefreshRate = Rate;
        } else if (Device->SetRes(Viewport, UIDispNatFallbackWidth, UIDispNatFallbackHeight, UIDispNatFallbackBytes,
                                  UIDispNatFallbackRate, bFullscreen, 1)) {
            GColorBits = UIDispNatFallbackBytes * 8;
            GRefreshRate = UIDispNatFallbackRate;
        }
    }

    if (GConfig) {
        const auto Write = [](const TCHAR* Key, INT Value) {
            GConfig->SetString(UIDispNatVideoSection, Key, *FString::Printf(TEXT("%d"), Value), OPTION_FILE_NAME);
        };
        Write(TEXT("GamePlayViewportX"), GTOVScreenX);
        Write(TEXT("GamePlayViewportY"), GTOVScreenY);
        Write(TEXT("ColorBits"), GColorBits);
        Write(TEXT("RefreshRate"), GRefreshRate);
    }
    unguard;
}

// ---- Language ----------------------------------------------------------------------------

// The configured language 0 to 5 as 1 to 6; 0 for anything else. A missing key counts as 0.
IMPLEMENT_NATIVE(UUIScript, GetLanguage, SP::Int(SP::Return, CPF_ReturnParm))
void UUIScript::execGetLanguage(FFrame& Stack, RESULT_DECL) {
    guard(UUIScript::execGetLanguage);
    P_FINISH;
    INT Language = 0;
    if (GConfig) GConfig->GetInt(TEXT("LanguageSet"), TEXT("Language"), Language, TEXT("localization.ini"));
    if (Result) *(INT*)Result = (Language >= 0 && Language <= 5) ? Language + 1 : 0;
    unguard;
}

#undef UIDISPNAT_ANSWER
#undef UIDISPNAT_SET_GLOBAL
