// The console-window base, the engine object with its client and devices, FURL, the engine
// globals and the input-key enumeration.
#include <string>

#include "Engine.h"
#include "TestSupport.h"
#include "UnConfig.h"

namespace {

// Converts to UTF-8 so results compare against plain char literals and failures print readably.
std::string Str(const FString& S) { return appToUTF8(S); }

// Each test gets reset engine globals and key state and a 320x200 engine whose canvas records
// instead of drawing. TearDown destroys a console the test left set, then the engine, collects
// garbage and resets globals and keys again, so values a test wrote do not leak into the next one.
class EngineObjectsTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        GEngineGlobals.Reset();
        PlatformResetKeyState();
        Engine = ConstructObject<UEngine>();
        Engine->Init(320, 200, CANVAS_Recording);
    }
    void TearDown() override {
        // Only set while a test still owns a live console; the console test clears it after
        // destroying the console itself, so it is never destroyed twice.
        if (Console) Console->ConditionalDestroy();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage();
        GEngineGlobals.Reset();
        PlatformResetKeyState();
        FVelpaneTest::TearDown();
    }
    UEngine* Engine = nullptr;
    UQ5ConsoleWnd* Console = nullptr;
};

TEST_F(EngineObjectsTest, EngineInitMakesClientViewportAndDevices) {
    ASSERT_NE(Engine->Client, nullptr);
    UViewport* V = Engine->Client->GetViewport(0);
    ASSERT_NE(V, nullptr);
    // The client holds exactly one viewport: index 1 answers null.
    EXPECT_EQ(Engine->Client->GetViewport(1), nullptr);
    EXPECT_EQ(V->SizeX, 320);
    EXPECT_EQ(V->SizeY, 200);
    ASSERT_NE(V->Canvas, nullptr);
    EXPECT_EQ(V->Canvas->SizeX, 320);
    EXPECT_EQ(V->Canvas->GetMode(), CANVAS_Recording);
    EXPECT_NE(Engine->GRenDev, nullptr);
    EXPECT_NE(Engine->Audio, nullptr);
    EXPECT_NE(Engine->NetworkHandler, nullptr);
    EXPECT_EQ(GGameWindowHandle, V->GetWindow());

    // The window handle converts coordinates over its origin.
    PlatformSetWindowOrigin(V->GetWindow(), 100, 50);
    // Worked example: origin (100, 50), screen point (130, 45) gives client (30, -5). A point
    // above the origin stays negative rather than being clamped, and converting the same point
    // back restores x = 130.
    POINT P{130, 45};
    EXPECT_TRUE(ScreenToClient(V->GetWindow(), &P));
    EXPECT_EQ(P.x, 30);
    EXPECT_EQ(P.y, -5);
    EXPECT_TRUE(ClientToScreen(V->GetWindow(), &P));
    EXPECT_EQ(P.x, 130);

    // A console-only engine has neither network handler nor, when asked, audio.
    UEngine* Bare = ConstructObject<UEngine>();
    // With the two trailing zeros the engine makes no audio and no network handler, and PlaySound
    // answers 0 even for the sound that gives 1 in the audio test.
    Bare->Init(64, 64, CANVAS_Null, 0, 0);
    EXPECT_EQ(Bare->Audio, nullptr);
    EXPECT_EQ(Bare->NetworkHandler, nullptr);
    EXPECT_EQ(Bare->Client->PlaySound(TEXT("ItemSound.click")), 0);
    Bare->ConditionalDestroy();
}

TEST_F(EngineObjectsTest, ConsoleBaseKeepsEngineStateAndRecordsSceneCalls) {
    Console = ConstructObject<UQ5ConsoleWnd>();
    // A null engine is refused with 0 and leaves both the engine pointer and canvas pointer null;
    // only the second Init, with a real engine, binds viewport 0's canvas.
    EXPECT_EQ(Console->Init(nullptr), 0);
    EXPECT_EQ(Console->m_Engine, nullptr);
    EXPECT_EQ(Console->GetCanvasPointer(), nullptr);
    EXPECT_EQ(Console->Init(Engine), 1);
    EXPECT_EQ(Console->m_Engine, Engine);
    EXPECT_EQ(Console->GetCanvasPointer(), Engine->Client->GetViewport(0)->Canvas);

    Console->SetState(2);
    EXPECT_EQ(Console->GetState(), 2);
    Console->MoveCameraByState(0, 4);
    Console->DefaultCharacterTurn(3, 0.5f);
    Console->ExecLobbyEvent(TEXT("Sit"), 1);
    Console->Tick(0.25f);
    EXPECT_EQ(Console->TickCount, 1);
    EXPECT_FLOAT_EQ(Console->LastDeltaTime, 0.25f);
    // Tick updates its counters but adds no record, so four calls remain. Floats are written with
    // two decimals: 0.5 becomes "0.50".
    ASSERT_EQ(Console->Calls.Num(), 4);
    EXPECT_EQ(Str(Console->Calls[0]), "SetState(2)");
    EXPECT_EQ(Str(Console->Calls[1]), "MoveCameraByState(0, 4)");
    EXPECT_EQ(Str(Console->Calls[2]), "DefaultCharacterTurn(3, 0.50)");
    EXPECT_EQ(Str(Console->Calls[3]), "ExecLobbyEvent(Sit, 1)");
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_RETURN, 0), 0);

    // The exit request is cleared before and after ExitGame, so a stale request neither fakes this
    // check nor reaches later tests.
    GQ5Console = Console;
    appClearExitRequest();
    Console->ExitGame();
    EXPECT_TRUE(appIsExitRequested());
    appClearExitRequest();
    Console->ConditionalDestroy();
    EXPECT_EQ(GQ5Console, nullptr);  // the engine's pointer does not outlive the object
    // Cleared so TearDown does not destroy the console a second time.
    Console = nullptr;
}

TEST_F(EngineObjectsTest, LevelSpawnsActorsOfActorClassesAndForgetsThemWhenTheyGo) {
    ULevel* Level = ConstructObject<ULevel>();
    const FVector At(1.f, 2.f, 3.f);
    const FRotator Turn(0, 32767, 0);
    // The class is loaded by name with AActor as the required base, and the spawned actor keeps
    // the given location and yaw.
    AActor* Controller = Level->SpawnActor(UObject::StaticLoadClass(AActor::StaticClass(), nullptr,
                                                                    TEXT("Engine.PlayerController")), At, Turn);
    ASSERT_NE(Controller, nullptr);
    EXPECT_TRUE(Controller->IsA(APlayerController::StaticClass()));
    EXPECT_EQ(Controller->GetOuter(), Level);
    EXPECT_EQ(Controller->XLevel, Level);
    EXPECT_EQ(Controller->Location.Z, 3.f);
    EXPECT_EQ(Controller->Rotation.Yaw, 32767);
    EXPECT_EQ(((APlayerController*)Controller)->ControllerFlags, 0);
    // Only actor classes spawn.
    EXPECT_EQ(Level->SpawnActor(nullptr), nullptr);
    EXPECT_EQ(Level->SpawnActor(UCanvas::StaticClass()), nullptr);
    // LOAD_NoWarn is passed because this lookup is expected to fail: Canvas is no actor class.
    EXPECT_EQ(UObject::StaticLoadClass(AActor::StaticClass(), nullptr, TEXT("Engine.Canvas"), nullptr, LOAD_NoWarn), nullptr);
    AActor* Plain = Level->SpawnActor(AActor::StaticClass());
    // Two actors: the controller and Plain. The null and canvas-class requests added nothing.
    ASSERT_EQ(Level->Actors.Num(), 2);
    // A destroyed actor leaves its level; a destroyed level takes its actors along.
    Plain->ConditionalDestroy();
    EXPECT_EQ(Level->Actors.Num(), 1);
    EXPECT_EQ(Plain->XLevel, nullptr);
    Level->ConditionalDestroy();
    EXPECT_EQ(Controller->XLevel, nullptr);
}

TEST_F(EngineObjectsTest, CallRecordsKeepTheNewest) {
    TArray<FString> Calls;
    for (INT i = 0; i < 10001; i++) appRecordEngineCall(Calls, TEXT("Call(%d)"), i);
    // At 10000 the oldest 1000 go before the next one is kept.
    ASSERT_EQ(Calls.Num(), 9001);
    EXPECT_EQ(Str(Calls[0]), "Call(1000)");
    EXPECT_EQ(Str(Calls.Last()), "Call(10000)");
}

TEST_F(EngineObjectsTest, CallRecordingOffKeepsNothingAndDevicesStillAnswer) {
    UClient* Client = Engine->Client;
    // Emptied first, so the final count holds only calls made in this test.
    Client->Calls.Empty();
    appSetEngineCallRecording(0);
    const INT Played = Client->PlaySound(TEXT("Click"));
    appRecordEngineCall(Client->Calls, TEXT("Call(%d)"), 1);
    // Recording is turned back on before any assertion, so a failed check cannot leave it off for
    // later tests. Both PlaySound's own record and the direct appRecordEngineCall were dropped
    // meanwhile.
    appSetEngineCallRecording(1);
    EXPECT_EQ(Client->Calls.Num(), 0);
    // The same answer as with recording on, and recording resumes.
    EXPECT_EQ(Client->PlaySound(TEXT("Click")), Played);
    ASSERT_EQ(Client->Calls.Num(), 1);
    EXPECT_EQ(Str(Client->Calls[0]), "PlaySound(Click)");
}

TEST_F(EngineObjectsTest, RenderDeviceChangesModesItCanShow) {
    URenderDevice* Dev = Engine->GRenDev;
    UViewport* V = Engine->Client->GetViewport(0);
    struct FCase {
        INT W, H, Bpp;
        UBOOL Full;
        UBOOL Expected;
    };
    const FCase Cases[] = {
        {640, 480, 4, 0, 1},    // windowed: any size
        {1024, 768, 4, 1, 1},   // full screen: a listed mode
        {1000, 700, 4, 1, 0},   // full screen: not a listed mode
        {800, 600, 3, 0, 0},    // 24-bit: refused
        {0, 600, 4, 0, 0},
        {-5, -5, 4, 0, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.W);
        // A refused mode must leave the viewport size untouched. In every case the canvas width
        // follows the viewport.
        const INT OldW = V->SizeX;
        EXPECT_EQ(Dev->SetRes(V, C.W, C.H, C.Bpp, 60, C.Full, 1), C.Expected);
        EXPECT_EQ(V->SizeX, C.Expected ? C.W : OldW);
        EXPECT_EQ(V->Canvas->SizeX, V->SizeX);
    }
    // The last accepted case was 1024x768 full screen; the refused cases after it do not switch
    // back to windowed.
    EXPECT_TRUE(V->IsFullscreen());
    EXPECT_EQ(Str(Dev->Calls[0]), "SetRes(640, 480, 4, 60, 0, 1)");
    // A null viewport is refused.
    EXPECT_EQ(Dev->SetRes(nullptr, 640, 480, 4, 60, 0, 1), 0);

    TArray<FDisplayMode> Modes;
    // Asking for 32 bits returns only 32-bit modes.
    EXPECT_GT(Dev->GetDisplayModes(Modes, 32), 0);
    for (const FDisplayMode& M : Modes) EXPECT_EQ(M.BitsPerPixel, 32);
    EXPECT_EQ(Dev->GetDisplayModes(Modes, 0, 3), 3);
    TArray<INT> Rates;
    // 1024x768 is a listed mode with three rates. 1000x700 is not listed, so it has none.
    EXPECT_EQ(Dev->GetRefreshRates(1024, 768, 32, Rates), 3);
    EXPECT_EQ(Dev->GetRefreshRates(1000, 700, 32, Rates), 0);
}

TEST_F(EngineObjectsTest, AudioAndClientRecordTheirCalls) {
    UAudioSubsystem* Audio = Engine->Audio;
    // SetMusicVolume both records the call and stores the volume. The third record shows
    // StopVoice's float written with two decimals.
    Audio->SetMusicVolume(0.f);
    Audio->StopMusic(0.f, 0);
    Audio->StopVoice(1.5f, 0);
    EXPECT_FLOAT_EQ(Audio->MusicVolume, 0.f);
    ASSERT_EQ(Audio->Calls.Num(), 3);
    EXPECT_EQ(Str(Audio->Calls[2]), "StopVoice(1.50, 0)");
    // "None" plays nothing and answers 0, while a named sound answers 1. UpdateGamma counts one
    // refresh and keeps the gamma set before it.
    EXPECT_EQ(Engine->Client->PlaySound(TEXT("None")), 0);
    EXPECT_EQ(Engine->Client->PlaySound(TEXT("ItemSound.click")), 1);
    Engine->Client->SetGamma(1.2f);
    Engine->Client->UpdateGamma();
    EXPECT_FLOAT_EQ(Engine->Client->GetGamma(), 1.2f);
    EXPECT_EQ(Engine->Client->GammaRefreshCount, 1);
}

TEST_F(EngineObjectsTest, ViewportInputReadsThePlatformKeyState) {
    UInput* Input = Engine->Client->GetViewport(0)->Input;
    ASSERT_NE(Input, nullptr);
    // The generic shift query reads the left-shift key's platform state, both set and cleared.
    EXPECT_FALSE(Input->KeyDown(VK_SHIFT));
    PlatformSetKeyState(VK_LSHIFT, TRUE);
    EXPECT_TRUE(Input->KeyDown(VK_SHIFT));
    PlatformSetKeyState(VK_LSHIFT, FALSE);
    EXPECT_FALSE(Input->KeyDown(VK_SHIFT));
}

TEST_F(EngineObjectsTest, BrowsingFailsWithAnErrorText) {
    // The INI uses CRLF line ends. The URL built relative to Base carries Base's Name and Class
    // options in file order, then the added option.
    WriteGameFile("System/User.ini", "[DefaultPlayer]\r\nName=Player\r\nClass=Pkg.Hero\r\n");
    FURL Base;
    Base.LoadURLConfig(TEXT("DefaultPlayer"), TEXT("User"));
    FURL URL(&Base, TEXT("Lobby"), TRAVEL_Relative);
    URL.AddOption(TEXT("Q5Restart"));
    EXPECT_EQ(Str(URL.String()), "Lobby?Name=Player?Class=Pkg.Hero?Q5Restart");
    // Option lookup ignores case: "q5restart" finds "Q5Restart".
    EXPECT_TRUE(URL.HasOption(TEXT("q5restart")));
    EXPECT_EQ(Str(FString(URL.GetOption(TEXT("Name"), TEXT("")))), "Player");
    URL.AddOption(TEXT("Name=Other"));  // the same key replaces
    EXPECT_EQ(Str(FString(URL.GetOption(TEXT("Name"), TEXT("")))), "Other");

    FString Error;
    // Browse fails by default with a non-empty error text. It succeeds once bBrowseSucceeds is
    // set, yet a URL holding a control character still fails.
    EXPECT_FALSE(Engine->Browse(URL, Error));
    EXPECT_FALSE(Error.IsEmpty());
    Engine->bBrowseSucceeds = 1;
    EXPECT_TRUE(Engine->Browse(URL, Error));
    EXPECT_FALSE(Engine->Browse(FURL(nullptr, TEXT("bad\x01url"), TRAVEL_Absolute), Error));

    // Scheme, host, port, map, option and portal are all split out. A port of 99999, beyond 16
    // bits, makes a URL invalid.
    FURL Full(nullptr, TEXT("q5://host.example:7000/Town?Opt#Gate"), TRAVEL_Absolute);
    EXPECT_TRUE(Full.Valid);
    EXPECT_EQ(Str(Full.Host), "host.example");
    EXPECT_EQ(Full.Port, 7000);
    EXPECT_EQ(Str(Full.Map), "Town");
    EXPECT_EQ(Str(Full.Portal), "Gate");
    EXPECT_FALSE(FURL(nullptr, TEXT("q5://host:99999/Map"), TRAVEL_Absolute).Valid);
}

TEST_F(EngineObjectsTest, GlobalNamesAreTheSettingsFields) {
    // The G-names write straight into GEngineGlobals fields; LANG_Thai reads back as 5. Reset
    // restores every default shown, including the font class name.
    GLanguageType = LANG_Thai;
    GIsOnlyQ5Console = 1;
    GQ5FogEnd = 123.f;
    GCountryName = TEXT("Sample");
    EXPECT_EQ(GEngineGlobals.LanguageType, 5);
    EXPECT_EQ(GEngineGlobals.IsOnlyQ5Console, 1);
    EXPECT_FLOAT_EQ(GEngineGlobals.Q5FogEnd, 123.f);
    EXPECT_EQ(Str(GEngineGlobals.CountryName), "Sample");
    GEngineGlobals.Reset();
    EXPECT_EQ(GLanguageType, LANG_English);
    EXPECT_EQ(GIsOnlyQ5Console, 0);
    EXPECT_TRUE(GCountryName.IsEmpty());
    EXPECT_EQ(Str(GFontClassName), "Velpane.Q5Font");
}

// Key names by virtual-key code, as the key-binding texts and XML key attributes read them.
TEST_F(EngineObjectsTest, InputKeyEnumerationIsIndexedByVirtualKey) {
    UEnum* Keys = UInteractions::StaticInitInputKeys();
    ASSERT_NE(Keys, nullptr);
    // A second call returns the same enum, and it is registered under UInteractions as EInputKey.
    EXPECT_EQ(UInteractions::StaticInitInputKeys(), Keys);  // made once
    EXPECT_EQ(UObject::StaticFindObject(UEnum::StaticClass(), UInteractions::StaticClass(), TEXT("EInputKey")), Keys);
    // 255 names cover codes 0 to 254, so a virtual-key code is its own index.
    ASSERT_EQ(Keys->Names.Num(), 255);
    struct FCase {
        INT Code;
        const char* Name;
    };
    const FCase Cases[] = {
        {0, "IK_None"},       {VK_LBUTTON, "IK_LeftMouse"}, {VK_RBUTTON, "IK_RightMouse"}, {VK_BACK, "IK_Backspace"},
        {VK_RETURN, "IK_Enter"}, {VK_SHIFT, "IK_Shift"},    {VK_ESCAPE, "IK_Escape"},      {VK_SPACE, "IK_Space"},
        {VK_LEFT, "IK_Left"},  {'0', "IK_0"},               {'A', "IK_A"},                 {'Z', "IK_Z"},
        {VK_NUMPAD5, "IK_NumPad5"}, {VK_F1, "IK_F1"},        {VK_F12, "IK_F12"},            {VK_OEM_3, "IK_Tilde"},
        {7, "IK_Unknown07"},  {254, "IK_OEMClear"},
    };
    for (const FCase& C : Cases) {
        EXPECT_EQ(Str(FString(*Keys->GetEnum(C.Code))), C.Name) << C.Code;
        // C.Name + 3 skips the "IK_" prefix. For example "IK_Enter" becomes "Enter", which
        // FindInputKey maps back to VK_RETURN.
        EXPECT_EQ(UInteractions::FindInputKey(appFromUTF8(C.Name + 3).GetStd().c_str()), C.Code) << C.Name;
    }
    // Every name carries the three-character prefix and names are unique.
    for (INT i = 0; i < Keys->Names.Num(); i++) {
        EXPECT_EQ(FString(*Keys->Names[i]).Left(3), FString(TEXT("IK_")));
        // Each name found at its own index means no earlier entry shares it, so names are unique.
        EXPECT_EQ(Keys->FindEnumIndex(Keys->Names[i]), i);
    }
    EXPECT_EQ(UInteractions::FindInputKey(TEXT("NoSuchKey")), INDEX_NONE);
    // Code 255 is one past the last index and gives an empty name.
    EXPECT_EQ(Str(FString(UInteractions::GetInputKeyName(255))), "");
}

}  // namespace
