// The option, constant, volume, graphics and display-mode natives of UIScript, each called by
// name through the script machine against the engine stand-in: what reaches the option
// manager and Option.ini, the engine globals, and the render device and audio calls; and
// what a level or index out of range answers (nothing changes, a script warning).
#include <functional>
#include <string>

#include "TestConsoleSupport.h"
#include "UnConfig.h"
#include "ZConstantManager.h"
#include "ZOptionManager.h"

namespace {

class FOptionDisplayNativesTest : public FConsoleTest {
protected:
    // The resets come after Initialize. Whatever the script's start-up wrote to globals, config,
    // device calls or the log is wiped, so each test sees only its own effects.
    void SetUp() override {
        FConsoleTest::SetUp();
        ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
        Script = MakeTestScript(TEXT("QuietScript"), "S");
        ASSERT_NE(Script, nullptr);
        Script->Initialize();
        GEngineGlobals.Reset();
        GConfig->Reset();
        ClearCalls();
        appClearLogHistory();
    }
    void TearDown() override {
        // Config and engine globals are reset before the base teardown, so values a test set do
        // not carry into the next test.
        GConfig->Reset();
        GEngineGlobals.Reset();
        FConsoleTest::TearDown();
    }

    // Every device call recorded since the last ClearCalls: render device, then audio.
    std::string Calls() const {
        // For example, a zero sound volume gives "SetSoundVolume(0.00) StopSounds(0, 0)".
        // Render-device calls always come before audio calls, whatever order they happened in.
        std::string Out;
        for (TArray<FString>* List : {&Engine->GRenDev->Calls, &Engine->Audio->Calls})
            for (const FString& Call : *List) Out += (Out.empty() ? "" : " ") + ToUtf8(Call);
        return Out;
    }
    void ClearCalls() {
        Engine->GRenDev->Calls.Empty();
        Engine->Audio->Calls.Empty();
    }
    INT ScriptWarnings() const {
        // Only NAME_ScriptWarning events logged since the last appClearLogHistory are counted.
        // Tests clear the history before each call they measure.
        INT Count = 0;
        for (INT Event : appLogHistoryEvents())
            if (Event == NAME_ScriptWarning) Count++;
        return Count;
    }
    // "Key=Value ..." of a section of Option.ini, in file order; "" when it has none.
    static std::string OptSection(const TCHAR* Section) {
        TArray<FConfigPair> Pairs;
        // Reads from OPTION_FILE_NAME, the file the option natives write.
        GConfig->GetSection(Section, Pairs, OPTION_FILE_NAME);
        std::string Out;
        for (const FConfigPair& P : Pairs) Out += (Out.empty() ? "" : " ") + ToUtf8(P.Key) + "=" + ToUtf8(P.Value);
        return Out;
    }
    INT CallInt(const TCHAR* Native) {
        // -777 is left in place if the native writes nothing. The native's name is shown if Invoke
        // fails.
        INT V = -777;
        EXPECT_TRUE(FScriptCall(Script, Native).Invoke(&V)) << ToUtf8(Native);
        return V;
    }

    // Set and initialised in SetUp; null before that.
    UUIScript* Script = nullptr;
};

}  // namespace

// ---- Options -----------------------------------------------------------------------------

TEST_F(FOptionDisplayNativesTest, OptionSettersReachTheManagerAndTheGettersReadBack) {
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetOptionBool")).Str(TEXT("Game")).Str(TEXT("MyName")).Bool(0).Invoke());
    // Game/MyName is a known option, so setting it to false also sets the engine's GQ5ShowMyName
    // to 0.
    EXPECT_EQ(GQ5ShowMyName, 0) << "a known option is applied to the engine";
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetOptionInt")).Str(TEXT("Mine")).Str(TEXT("Level")).Int(42).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetOptionFloat")).Str(TEXT("Mine")).Str(TEXT("Ratio")).Float(0.25f).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetOptionString")).Str(TEXT("Mine")).Str(TEXT("Name")).Str(TEXT("Aria")).Invoke());
    // The keys keep the order they were written in. The float is stored with six decimals, so 0.25
    // becomes "0.250000".
    EXPECT_EQ(OptSection(TEXT("Mine")), "Level=42 Ratio=0.250000 Name=Aria");

    // Each out starts with a value unlike the expected one (7, -1, "old"), so a getter that writes
    // nothing fails its check.
    UBOOL B = 7;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionBool")).Str(TEXT("Game")).Str(TEXT("MyName")).Invoke(&B));
    EXPECT_EQ(B, 0);
    INT I = -1;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionInt")).Str(TEXT("Mine")).Str(TEXT("Level")).Invoke(&I));
    EXPECT_EQ(I, 42);
    FLOAT F = -1.f;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionFloat")).Str(TEXT("Mine")).Str(TEXT("Ratio")).Invoke(&F));
    EXPECT_FLOAT_EQ(F, 0.25f);
    FString S = TEXT("old");
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionString")).Str(TEXT("Mine")).Str(TEXT("Name")).Invoke(&S));
    EXPECT_EQ(ToUtf8(S), "Aria");
}

// The getters answer their type's zero for an option nobody knows (the found flag is not
// passed on), and the engine's value for a known option the file lacks.
TEST_F(FOptionDisplayNativesTest, OptionGettersFallBackToTheEngineThenToZero) {
    // SetUp emptied the config, so VIDEO/TEXTUREDETAIL is not in the file. GetOptionInt answers
    // the engine's 1.
    GQ5TextureDetail = 1;
    INT I = -1;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionInt")).Str(TEXT("VIDEO")).Str(TEXT("TEXTUREDETAIL")).Invoke(&I));
    EXPECT_EQ(I, 1);
    I = -1;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionInt")).Str(TEXT("Nowhere")).Str(TEXT("Nothing")).Invoke(&I));
    EXPECT_EQ(I, 0);
    UBOOL B = 7;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionBool")).Str(TEXT("Nowhere")).Str(TEXT("Nothing")).Invoke(&B));
    EXPECT_EQ(B, 0);
    FLOAT F = -1.f;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionFloat")).Str(TEXT("Nowhere")).Str(TEXT("Nothing")).Invoke(&F));
    EXPECT_EQ(F, 0.f);
    FString S = TEXT("old");
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionString")).Str(TEXT("Nowhere")).Str(TEXT("Nothing")).Invoke(&S));
    EXPECT_TRUE(S.IsEmpty());
}

// A stored text longer than the 1024-character buffer comes back cut to what fits.
TEST_F(FOptionDisplayNativesTest, LongStringOptionIsCutToTheBuffer) {
    FString Long;
    // The string is 1500 characters with an 'x' at every tenth place. A cut at the wrong offset,
    // or a shifted copy, would then fail ExactEquals.
    for (INT i = 0; i < 1500; i++) Long += (i % 10 == 0) ? TEXT("x") : TEXT("y");
    GConfig->SetString(TEXT("Mine"), TEXT("Long"), *Long, OPTION_FILE_NAME);
    FString S;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionString")).Str(TEXT("Mine")).Str(TEXT("Long")).Invoke(&S));
    // 1023 characters come back, one fewer than the buffer's 1024.
    EXPECT_EQ(S.Len(), 1023);
    EXPECT_TRUE(S.ExactEquals(Long.Left(1023)));
}

// ---- Constants ---------------------------------------------------------------------------

TEST_F(FOptionDisplayNativesTest, ConstantGettersAnswerByKindAndLeaveMissesUntouched) {
    ZCConstantManager* M = Console->GetConstantManager();
    ASSERT_NE(M, nullptr);
    // The manager is emptied first, then given one id per kind: 1 int, 2 string, 3 bool holding
    // -1, and 4 float.
    M->Clear();
    M->SetConstantInt(1, 10);
    M->SetConstantString(2, TEXT("two"));
    M->SetConstantBool(3, -1);
    M->SetConstantFloat(4, 1.5f);

    UBOOL bFound = 7;
    INT I = -777;
    // The value arrives through the Out argument. Invoke's own result is the found flag.
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantInt")).Int(1).Out(&I).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ(I, 10);
    FString S = TEXT("old");
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantString")).Int(2).Out(&S).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ(ToUtf8(S), "two");
    UBOOL B = 7;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantBool")).Int(3).Out(&B).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ((INT)B, -1) << "the stored value of an invalid XML boolean is passed on";
    FLOAT F = -777.f;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantFloat")).Int(4).Out(&F).Invoke(&bFound));
    EXPECT_EQ(bFound, 1);
    EXPECT_FLOAT_EQ(F, 1.5f);

    // An id of another kind, or no id at all: false and the variable keeps its value.
    F = -777.f;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantFloat")).Int(1).Out(&F).Invoke(&bFound));
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(F, -777.f);
    I = -777;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantInt")).Int(99).Out(&I).Invoke(&bFound));
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(I, -777);

    // Without the console window's services nothing is found.
    ZConsoleServices* Saved = GConsoleServices;
    GConsoleServices = nullptr;
    bFound = 7;
    I = -777;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetConstantInt")).Int(1).Out(&I).Invoke(&bFound));
    // GConsoleServices is a global used by later tests, so it is restored right after the call,
    // before any check runs.
    GConsoleServices = Saved;
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(I, -777);
}

// ---- Volumes -----------------------------------------------------------------------------

TEST_F(FOptionDisplayNativesTest, VolumesReachTheAudioAndSilenceOnlyAtZero) {
    // A volume of zero always adds a stop call after the set call. Any other volume only sets.
    // Volumes are logged with two decimals.
    const struct {
        const TCHAR* Native;
        FLOAT Volume;
        const char* Calls;
    } Rows[] = {
        {TEXT("SetSoundVolume"), 0.f, "SetSoundVolume(0.00) StopSounds(0, 0)"},
        {TEXT("SetSoundVolume"), 0.3f, "SetSoundVolume(0.30)"},
        {TEXT("SetMusicVolume"), 0.f, "SetMusicVolume(0.00) StopMusic(0.00, 0)"},
        {TEXT("SetMusicVolume"), 0.5f, "SetMusicVolume(0.50)"},
        {TEXT("SetWavVoiceVolume"), 0.f, "SetWavVoiceVolume(0.00) StopVoice(0.00, 0)"},
        {TEXT("SetOggVoiceVolume"), 0.f, "SetOggVoiceVolume(0.00) StopVoice(0.00, 1)"},
        {TEXT("SetOggVoiceVolume"), 1.f, "SetOggVoiceVolume(1.00)"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(ToUtf8(R.Native) + " " + std::to_string(R.Volume));
        // The calls are cleared on each row, so each row's expected string holds only that
        // native's calls.
        ClearCalls();
        EXPECT_TRUE(FScriptCall(Script, R.Native).Float(R.Volume).Invoke());
        EXPECT_EQ(Calls(), R.Calls);
    }
    EXPECT_EQ(OptSection(TEXT("AUDIO")), "") << "the volume natives do not write Option.ini";

    // Without an audio subsystem: nothing, and CanUseAudio says so.
    UBOOL bAudio = 7;
    EXPECT_TRUE(FScriptCall(Script, TEXT("CanUseAudio")).Invoke(&bAudio));
    EXPECT_EQ(bAudio, 1);
    // The subsystem is detached but kept, so its call list can be emptied and checked afterwards
    // and the subsystem put back. Any call recorded after detaching would have to come from the
    // volume native.
    UAudioSubsystem* Audio = Engine->Audio;
    Engine->Audio = nullptr;
    Audio->Calls.Empty();
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetMusicVolume")).Float(0.f).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("CanUseAudio")).Invoke(&bAudio));
    // Restored before the checks so that later tests have audio again.
    Engine->Audio = Audio;
    EXPECT_EQ(bAudio, 0);
    EXPECT_EQ(Audio->Calls.Num(), 0);
}

// ---- Graphics settings -------------------------------------------------------------------

TEST_F(FOptionDisplayNativesTest, GraphicsSettersWriteTheirGlobalsWithinRange) {
    const struct {
        const char* Case;
        const TCHAR* Native;
        INT Value;
        // Global reads the engine global after the call. Expected is that global's value, Calls
        // the device calls, and Warnings the script warnings.
        std::function<INT()> Global;
        INT Expected;
        const char* Calls;
        INT Warnings;
    } Rows[] = {
        {"texture detail changed", TEXT("SetTextureDetail"), 0, [] { return GQ5TextureDetail; }, 0, "TextureRefresh()", 0},
        {"texture detail unchanged", TEXT("SetTextureDetail"), 2, [] { return GQ5TextureDetail; }, 2, "", 0},
        {"texture detail 3", TEXT("SetTextureDetail"), 3, [] { return GQ5TextureDetail; }, 2, "", 1},
        {"texture detail -1", TEXT("SetTextureDetail"), -1, [] { return GQ5TextureDetail; }, 2, "", 1},
        {"modelling", TEXT("SetModelingDetail"), 1, [] { return GQ5UseReducePawnLOD; }, 1, "", 0},
        {"motion", TEXT("SetMotionDetail"), 1, [] { return GQ5UseSkipAnim; }, 1, "", 0},
        {"shadow", TEXT("SetShadow"), 1, [] { return GIsQ5Projector; }, 1, "", 0},
        {"background", TEXT("SetBackgroundEffect"), 1, [] { return GQ5RenderDeco; }, 1, "", 0},
        {"reflection", TEXT("SetReflectionEffect"), 2, [] { return GIsQ5WaterEffectType; }, 2, "", 0},
        {"weather", TEXT("SetWeatherEffect"), 3, [] { return GQ5LevelOfWeather; }, 3, "", 0},
        {"HDR 5", TEXT("SetHDR"), 5, [] { return GQ5PostProcessType; }, 5, "", 0},
        {"HDR 6", TEXT("SetHDR"), 6, [] { return GQ5PostProcessType; }, 0, "", 1},
        {"HDR -1", TEXT("SetHDR"), -1, [] { return GQ5PostProcessType; }, 0, "", 1},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        // Every row starts with texture detail 2 and post-process 0. Setting 2 again sends no
        // TextureRefresh, while 0 sends one. Values 3 and -1 leave 2 and log one warning. For HDR,
        // 5 is taken, while 6 and -1 leave 0 and log one warning.
        GEngineGlobals.Reset();
        GQ5TextureDetail = 2;
        GQ5PostProcessType = 0;
        ClearCalls();
        appClearLogHistory();
        EXPECT_TRUE(FScriptCall(Script, R.Native).Int(R.Value).Invoke());
        EXPECT_EQ(R.Global(), R.Expected);
        EXPECT_EQ(Calls(), R.Calls);
        EXPECT_EQ(ScriptWarnings(), R.Warnings);
    }
}

// Each level's row of ranges goes through the option manager, so it is applied and kept in
// Option.ini in the row's order; a level outside 0 to 4 stores nothing.
TEST_F(FOptionDisplayNativesTest, ClippingLevelsStoreTheirRows) {
    const struct {
        const TCHAR* Native;
        INT Level;
        const char* Section;  // [ClippingRange] afterwards
        INT Warnings;
    } Rows[] = {
        {TEXT("SetTerrainClippingRange"), 0, "Terrain=8.000000 Actor=6.000000 StaticMesh=4.000000 StaticMeshLod=6.000000", 0},
        {TEXT("SetTerrainClippingRange"), 3, "Terrain=5.000000 Actor=4.500000 StaticMesh=2.500000 StaticMeshLod=4.500000", 0},
        {TEXT("SetTerrainClippingRange"), 4, "Terrain=4.000000 Actor=4.000000 StaticMesh=2.000000 StaticMeshLod=4.000000", 0},
        {TEXT("SetTerrainClippingRange"), 5, "", 1},
        {TEXT("SetTerrainClippingRange"), -1, "", 1},
        {TEXT("SetPawnClippingRange"), 0, "Pawn=3.000000", 0},
        {TEXT("SetPawnClippingRange"), 3, "Pawn=1.500000", 0},
        {TEXT("SetPawnClippingRange"), 5, "", 1},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(ToUtf8(R.Native) + " " + std::to_string(R.Level));
        // The section is emptied on each row, so it shows only what this level wrote. An
        // out-of-range level leaves it "" and logs one warning.
        GConfig->EmptySection(TEXT("ClippingRange"), OPTION_FILE_NAME);
        appClearLogHistory();
        EXPECT_TRUE(FScriptCall(Script, R.Native).Int(R.Level).Invoke());
        EXPECT_EQ(OptSection(TEXT("ClippingRange")), R.Section);
        EXPECT_EQ(ScriptWarnings(), R.Warnings);
    }
    // Applied as well: level 3's terrain and actor ranges reach the engine.
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetTerrainClippingRange")).Int(3).Invoke());
    EXPECT_FLOAT_EQ(GQ5OriginTerrainCR, 5.0f);
    EXPECT_FLOAT_EQ(GQ5ActorCR, 4.5f);
}

// ---- Capabilities and language -----------------------------------------------------------

TEST_F(FOptionDisplayNativesTest, CapabilityQueriesAskTheDeviceAndTheSwitches) {
    // Only the multisample count and the two switches are set here. The HDR answer of 1 and the
    // shader version of 2 and 2 are what the device reports without setup.
    Engine->GRenDev->MultiSample = 4;
    GQ5CanUseJoystick = 1;
    GEnableEngSelection = 0;
    EXPECT_EQ(CallInt(TEXT("GetMultiSample")), 4);
    UBOOL B = 7;
    EXPECT_TRUE(FScriptCall(Script, TEXT("CanUseHDR")).Invoke(&B));
    EXPECT_EQ(B, 1);
    EXPECT_TRUE(FScriptCall(Script, TEXT("CanUseJoystick")).Invoke(&B));
    EXPECT_EQ(B, 1);
    EXPECT_TRUE(FScriptCall(Script, TEXT("IsEnableEngSelection")).Invoke(&B));
    EXPECT_EQ(B, 0);
    INT V1 = -1, V2 = -1;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetShaderVersion")).Out(&V1).Out(&V2).Invoke());
    EXPECT_EQ(V1, 2);
    EXPECT_EQ(V2, 2);
}

TEST_F(FOptionDisplayNativesTest, LanguageIsTheConfiguredOnePlusOne) {
    const struct {
        const char* Stored;  // nullptr: the key is missing
        INT Expected;
    } Rows[] = {{nullptr, 1}, {"0", 1}, {"5", 6}, {"6", 0}, {"7", 0}, {"-1", 0}};
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Stored ? R.Stored : "missing");
        // The section is emptied each time, so the "missing" row really has no Language key in
        // localization.ini.
        GConfig->EmptySection(TEXT("LanguageSet"), TEXT("localization.ini"));
        if (R.Stored) GConfig->SetString(TEXT("LanguageSet"), TEXT("Language"), *appFromUTF8(R.Stored), TEXT("localization.ini"));
        EXPECT_EQ(CallInt(TEXT("GetLanguage")), R.Expected);
    }
}

// ---- Display modes -----------------------------------------------------------------------

TEST_F(FOptionDisplayNativesTest, ModeListIndexAndRefreshRates) {
    URenderDevice* Dev = Engine->GRenDev;
    Dev->DisplayModes.Empty();
    Dev->DisplayModes.AddItem(FDisplayMode{800, 600, 32});
    Dev->DisplayModes.AddItem(FDisplayMode{1024, 768, 16});
    Dev->DisplayModes.AddItem(FDisplayMode{1024, 768, 32});

    TArray<FResolutionInfo> List;
    // The one item is already in the list, so the expected text can only match if the native
    // empties the list before filling it.
    List.AddItem(FResolutionInfo{1, 1, 1});  // emptied first
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetResolutionList")).Out(&List).Invoke());
    std::string Modes;
    for (const FResolutionInfo& M : List)
        Modes += std::to_string(M.Width) + "x" + std::to_string(M.Height) + "x" + std::to_string(M.ColorBits) + " ";
    EXPECT_EQ(Modes, "800x600x32 1024x768x16 1024x768x32 ");

    GTOVScreenX = 1024, GTOVScreenY = 768, GColorBits = 32;
    // Index 2, 1024x768x32, matches. Index 1 has the same size but 16 bits, so the colour bits are
    // compared too. 1280x768 is not listed, so the answer is -1.
    EXPECT_EQ(CallInt(TEXT("GetResolutionIndex")), 2) << "the colour bits count too";
    GTOVScreenX = 1280;
    EXPECT_EQ(CallInt(TEXT("GetResolutionIndex")), -1);

    // Without a size: the current screen's rates; with one: that mode's; unknown: none.
    GTOVScreenX = 800, GTOVScreenY = 600;
    TArray<INT> Rates;
    Rates.AddItem(1);
    // The rates out is the first argument and the size comes after it. Rates is not emptied
    // between calls, so each count checks that the native replaced the list.
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetRefreshRateList")).Out(&Rates).Invoke());
    EXPECT_EQ(Rates.Num(), 3);
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetRefreshRateList")).Out(&Rates).Int(1024).Int(768).Invoke());
    ASSERT_EQ(Rates.Num(), 3);
    EXPECT_EQ(Rates[0], 60);
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetRefreshRateList")).Out(&Rates).Int(640).Int(480).Invoke());
    EXPECT_EQ(Rates.Num(), 0);
}

// The change of mode: no device call for the current mode, the fallback when the device
// refuses, nothing at all for an index outside the lists; the four Video keys are written
// whenever the change was tried.
TEST_F(FOptionDisplayNativesTest, ResolutionChangeWithItsFallback) {
    URenderDevice* Dev = Engine->GRenDev;
    const struct {
        const char* Case;
        INT ModeIndex, RateIndex;  // RateIndex -1: left out
        UBOOL bRefuse;             // every mode change fails
        const char* Calls;
        const char* Video;  // [Video] afterwards
        INT Warnings;
    } Rows[] = {
        {"current mode and rate", 2, 0, 0, "", "GamePlayViewportX=1024 GamePlayViewportY=768 ColorBits=32 RefreshRate=60", 0},
        {"rate left out means the first", 2, -1, 0, "", "GamePlayViewportX=1024 GamePlayViewportY=768 ColorBits=32 RefreshRate=60", 0},
        {"another rate", 2, 1, 0, "SetRes(1024, 768, 4, 75, 0, 1)",
         "GamePlayViewportX=1024 GamePlayViewportY=768 ColorBits=32 RefreshRate=75", 0},
        {"16-bit mode", 1, 2, 0, "SetRes(1024, 768, 2, 85, 0, 1)",
         "GamePlayViewportX=1024 GamePlayViewportY=768 ColorBits=16 RefreshRate=85", 0},
        {"a refused mode falls back", 3, 0, 0, "SetRes(1280, 1024, 3, 60, 0, 1) SetRes(1024, 768, 4, 60, 0, 1)",
         "GamePlayViewportX=1024 GamePlayViewportY=768 ColorBits=32 RefreshRate=60", 0},
        {"both refused: the globals stay", 0, 1, 1, "SetRes(800, 600, 4, 75, 0, 1) SetRes(1024, 768, 4, 60, 0, 1)",
         "GamePlayViewportX=1024 GamePlayViewportY=768 ColorBits=32 RefreshRate=60", 0},
        {"mode index equal to the count", 4, 0, 0, "", "", 1},
        {"negative mode index", -1, 0, 0, "", "", 1},
        {"rate index equal to the count", 0, 3, 0, "", "", 1},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        GEngineGlobals.Reset();
        // Every row starts at 1024x768, 32 bits, 60 Hz, with four modes. SetRes takes bytes per
        // pixel: 32 bits gives 4, 16 gives 2, 24 gives 3. Rate indexes 0, 1 and 2 give 60, 75 and
        // 85.
        GTOVScreenX = 1024, GTOVScreenY = 768, GColorBits = 32, GRefreshRate = 60;
        Dev->DisplayModes.Empty();
        Dev->DisplayModes.AddItem(FDisplayMode{800, 600, 32});
        Dev->DisplayModes.AddItem(FDisplayMode{1024, 768, 16});
        Dev->DisplayModes.AddItem(FDisplayMode{1024, 768, 32});
        Dev->DisplayModes.AddItem(FDisplayMode{1280, 1024, 24});  // the device refuses 3 bytes a pixel
        // With bRefuse set, the device refuses every SetRes. The call to return to the current
        // mode is then refused too, and the globals stay at 1024x768, 32 bits, 60 Hz.
        Dev->bRefuseSetRes = R.bRefuse;
        GConfig->EmptySection(TEXT("Video"), OPTION_FILE_NAME);
        ClearCalls();
        appClearLogHistory();
        FScriptCall Call(Script, TEXT("SetResolution"));
        Call.Int(R.ModeIndex);
        // A rate index of -1 leaves the argument off, and the first rate (60) is used. Mode 2 at
        // 60 is already current, so no SetRes is sent.
        if (R.RateIndex >= 0) Call.Int(R.RateIndex);
        EXPECT_TRUE(Call.Invoke());
        EXPECT_EQ(Calls(), R.Calls);
        EXPECT_EQ(OptSection(TEXT("Video")), R.Video);
        EXPECT_EQ(ScriptWarnings(), R.Warnings);
    }
    // Cleared after the loop, so devices in later tests accept mode changes.
    Dev->bRefuseSetRes = 0;
}

// Before the console window starts (or after it ends) the natives answer their zero values
// and change nothing, without a crash.
TEST_F(FOptionDisplayNativesTest, WithoutTheConsoleTheNativesAnswerZeroAndChangeNothing) {
    ZConsoleServices* Saved = GConsoleServices;
    GConsoleServices = nullptr;
    // In the earlier test this option answered 1 from the engine. Here it must answer 0 because
    // the services are gone.
    GQ5TextureDetail = 1;
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetOptionInt")).Str(TEXT("Mine")).Str(TEXT("Level")).Int(42).Invoke());
    INT I = -1;
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetOptionInt")).Str(TEXT("VIDEO")).Str(TEXT("TEXTUREDETAIL")).Invoke(&I));
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetTerrainClippingRange")).Int(2).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetResolution")).Int(0).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetMusicVolume")).Float(0.f).Invoke());
    const INT Index = CallInt(TEXT("GetResolutionIndex"));
    TArray<FResolutionInfo> List;
    List.AddItem(FResolutionInfo{1, 1, 1});
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetResolutionList")).Out(&List).Invoke());
    // Restored before the checks; the natives' answers were already captured in I, Index and List.
    GConsoleServices = Saved;
    EXPECT_EQ(I, 0);
    EXPECT_EQ(Index, -1);
    EXPECT_EQ(List.Num(), 0);
    EXPECT_EQ(OptSection(TEXT("Mine")), "");
    EXPECT_EQ(OptSection(TEXT("ClippingRange")), "");
    EXPECT_EQ(OptSection(TEXT("Video")), "");
    EXPECT_EQ(Calls(), "");
}
