// The option manager against the engine stand-in: what setting an option applies to the
// engine and asks of the console, what it writes to Option.ini, and where reading one
// takes its value from.
#include <algorithm>
#include <map>

#include "GameData.h"
#include "UnActor.h"
#include "UnConfig.h"
#include "XMLTestSupport.h"
#include "ZOptionManager.h"

namespace {

// Engine settings and console state a row may change, by name.
std::map<std::string, std::string> OptSnapshot(ZConsoleWnd* Console, APlayerController* Controller) {
    // %g prints whole values without a fraction, so 10000 reads "10000" and 7.5 reads "7.5",
    // matching the row texts.
    auto N = [](double V) {
        char Buf[32];
        std::snprintf(Buf, sizeof(Buf), "%g", V);
        return std::string(Buf);
    };
    return {
        {"KeepMinFrameRate", N(GQ5KeepMinFrameRate)},
        {"UseTrilinear", N(GQ5UseTrilinear)},
        {"UseColorCursor", N(GQ5UseColorCursor)},
        {"GPUSkinning", N(GQ5GPUSkinning)},
        {"WaterEffect", N(GIsQ5WaterEffect)},
        {"IsNative", N(GIsNative)},
        {"ShowMyName", N(GQ5ShowMyName)},
        {"UsingJoystick", N(GQ5UsingJoystick)},
        {"RenderActorLimit", N(GQ5RenderActorLimit)},
        {"RenderActorLimitOpt", N(GQ5RenderActorLimitOpt)},
        {"Antialiasing", N(GQ5Antialiasing)},
        {"PartyLooting", N(GQ5PartyLooting)},
        {"TerrainCR", N(GQ5OriginTerrainCR)},
        {"ActorCR", N(GQ5ActorCR)},
        {"FogEnd", N(GQ5FogEnd)},
        {"CursorLocked", N(ZConsoleWnd::IsCursorLocked())},
        {"SystemMsgWnd", N(Console->m_bChatSystemMsgWndShown)},
        {"GameDataLoads", N(GQ5GameData.LoadCount)},
        {"ZoneNameInvalidations", N(Controller->ZoneNameInvalidations)},
    };
}

// "Name before->after" for every value that changed, joined by "; ".
std::string OptDiff(const std::map<std::string, std::string>& Before, const std::map<std::string, std::string>& After) {
    std::string Out;
    for (const auto& [Name, Value] : After)
        if (Before.at(Name) != Value) Out += (Out.empty() ? "" : "; ") + Name + " " + Before.at(Name) + "->" + Value;
    return Out;
}

}  // namespace

class FOptionManagerTest : public FXMLUITest {
protected:
    void SetUp() override {
        FXMLUITest::SetUp();
        // A player controller is put on viewport 0 so rows that reach the controller, such as the
        // zone-name invalidation after a native switch, have one to count on.
        Controller = ConstructObject<AYsmerePlayerController>();
        Engine->Client->GetViewport(0)->Actor = Controller;
        Options = Console->GetOptionManager();
        ASSERT_NE(Options, nullptr);
    }
    void TearDown() override {
        // The controller is taken off the viewport before the base teardown runs.
        Engine->Client->GetViewport(0)->Actor = nullptr;
        FXMLUITest::TearDown();
    }
    // Every call the engine's devices recorded since the last ClearCalls, in device order.
    std::string Calls() {
        std::string Out;
        // Device order is client, render device, audio, then viewport 0, so a row's expected call
        // text follows that order rather than the order the calls were made in.
        for (TArray<FString>* List : {&Engine->Client->Calls, &Engine->GRenDev->Calls, &Engine->Audio->Calls,
                                      &Engine->Client->GetViewport(0)->Calls})
            for (const FString& Call : *List) Out += (Out.empty() ? "" : " ") + ToUtf8(Call);
        return Out;
    }
    void ClearCalls() {
        Engine->Client->Calls.Empty();
        Engine->GRenDev->Calls.Empty();
        Engine->Audio->Calls.Empty();
        Engine->Client->GetViewport(0)->Calls.Empty();
    }
    APlayerController* Controller = nullptr;
    ZCOptionManager* Options = nullptr;
};

TEST_F(FOptionManagerTest, SettingAnOptionAppliesItsRowAndWritesTheFile) {
    // Each row sets one option and names what changed, what device calls followed and what the
    // file holds. Worked examples: limit 6 sets RenderActorLimit to 10000, while 7 leaves the
    // prepared 200 alone. A terrain range moving from 6 to 8 updates the fog end to 7.5. A native
    // switch that actually changes reloads the game data once. A key that is known only under
    // another section is written but applies nothing.
    const struct {
        const char* Case;
        std::function<void()> Prepare;
        std::function<void(ZCOptionManager&)> Set;
        const char* Changes;  // engine settings and console state
        const char* Calls;    // device calls
        const char* Section;
        const char* Key;
        const char* Written;  // the file's value text afterwards
    } Rows[] = {
        {"actor limit 6 is 10000", nullptr, [](ZCOptionManager& O) { O.SetOptionInt(TEXT("VIDEO"), TEXT("RENDERACTORLIMITED"), 6); },
         "RenderActorLimit 0->10000; RenderActorLimitOpt 0->6", "", "VIDEO", "RENDERACTORLIMITED", "6"},
        {"actor limit 7 keeps the limit", [] { GQ5RenderActorLimit = 200; },
         [](ZCOptionManager& O) { O.SetOptionInt(TEXT("Video"), TEXT("RenderActorLimited"), 7); },
         "RenderActorLimitOpt 0->7", "", "Video", "RenderActorLimited", "7"},
        {"mixed case applies", nullptr, [](ZCOptionManager& O) { O.SetOptionBool(TEXT("game"), TEXT("MyName"), 0); },
         "ShowMyName 1->0", "", "game", "MyName", "False"},
        {"known key under another section applies nothing", nullptr,
         [](ZCOptionManager& O) { O.SetOptionBool(TEXT("VIDEO"), TEXT("MYNAME"), 0); }, "", "", "VIDEO", "MYNAME", "False"},
        {"unknown pair is only written", nullptr, [](ZCOptionManager& O) { O.SetOptionInt(TEXT("Mine"), TEXT("Level"), 3); },
         "", "", "Mine", "Level", "3"},
        {"music volume 0 silences the music", nullptr,
         [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("AUDIO"), TEXT("MUSICVOLUME"), 0.f); }, "",
         "SetMusicVolume(0.00) StopMusic(0.00, 0)", "AUDIO", "MUSICVOLUME", "0.000000"},
        {"music volume 0.01 does not", nullptr,
         [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("AUDIO"), TEXT("MUSICVOLUME"), 0.01f); }, "",
         "SetMusicVolume(0.01)", "AUDIO", "MUSICVOLUME", "0.010000"},
        {"ogg voice volume 0 silences channel 1", nullptr,
         [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("AUDIO"), TEXT("OGGVOICEVOLUME"), 0.f); }, "",
         "SetOggVoiceVolume(0.00) StopVoice(0.00, 1)", "AUDIO", "OGGVOICEVOLUME", "0.000000"},
        {"native switch unchanged reloads nothing", nullptr,
         [](ZCOptionManager& O) { O.SetOptionBool(TEXT("GAME"), TEXT("ISNATIVE"), 0); }, "", "", "GAME", "ISNATIVE", "False"},
        {"native switch changed reloads the game data once", nullptr,
         [](ZCOptionManager& O) { O.SetOptionBool(TEXT("GAME"), TEXT("ISNATIVE"), 1); },
         "GameDataLoads 0->1; IsNative 0->1; ZoneNameInvalidations 0->1", "", "GAME", "ISNATIVE", "True"},
        {"terrain range unchanged: no fog update", [] { GQ5OriginTerrainCR = 6.f; },
         [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("CLIPPINGRANGE"), TEXT("TERRAIN"), 6.f); }, "", "",
         "CLIPPINGRANGE", "TERRAIN", "6.000000"},
        {"terrain range changed: fog updated", [] { GQ5OriginTerrainCR = 6.f; },
         [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("CLIPPINGRANGE"), TEXT("TERRAIN"), 8.f); },
         "FogEnd 8000->7.5; TerrainCR 6->8", "", "CLIPPINGRANGE", "TERRAIN", "8.000000"},
        {"actor range is stored only", nullptr,
         [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("ClippingRange"), TEXT("Actor"), 3.f); }, "ActorCR 1->3", "",
         "ClippingRange", "Actor", "3.000000"},
        {"keeping the frame rate refreshes textures below the lowest detail", [] { GQ5TextureDetail = 1; },
         [](ZCOptionManager& O) { O.SetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), 1); },
         "FogEnd 8000->3.5; KeepMinFrameRate 0->1", "TextureRefresh()", "Video", "ISKEEPMINFRAMERATE", "True"},
        {"at the lowest detail nothing to refresh", [] { GQ5TextureDetail = 2; },
         [](ZCOptionManager& O) { O.SetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), 1); },
         "FogEnd 8000->3.5; KeepMinFrameRate 0->1", "", "Video", "ISKEEPMINFRAMERATE", "True"},
        {"trilinear follows the device", nullptr,
         [](ZCOptionManager& O) { O.SetOptionBool(TEXT("VIDEO"), TEXT("USETRILINEAR"), 0); }, "UseTrilinear 1->0",
         "SetTrilinear(0)", "VIDEO", "USETRILINEAR", "False"},
        {"gamma changed", nullptr, [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("VIDEO"), TEXT("GAMMA"), 1.2f); }, "",
         "SetGamma(1.20) UpdateGamma(0.50, 0.50, 1.20)", "VIDEO", "GAMMA", "1.200000"},
        {"gamma unchanged", nullptr, [](ZCOptionManager& O) { O.SetOptionFloat(TEXT("VIDEO"), TEXT("GAMMA"), 0.8f); }, "", "",
         "VIDEO", "GAMMA", "0.800000"},
        {"antialiasing sets the display mode again", nullptr,
         [](ZCOptionManager& O) { O.SetOptionInt(TEXT("VIDEO"), TEXT("ANTIALIASING"), 4); }, "Antialiasing 0->4",
         "ResetDisplayMode(4, 1, 0, 4, 1)", "VIDEO", "ANTIALIASING", "4"},
        {"system message window", nullptr, [](ZCOptionManager& O) { O.SetOptionBool(TEXT("Game"), TEXT("SystemMsgWnd"), 1); },
         "SystemMsgWnd 0->1", "", "Game", "SystemMsgWnd", "True"},
        {"texture detail is only written", nullptr,
         [](ZCOptionManager& O) { O.SetOptionInt(TEXT("VIDEO"), TEXT("TEXTUREDETAIL"), 0); }, "", "", "VIDEO",
         "TEXTUREDETAIL", "0"},
        {"text options apply nothing", nullptr,
         [](ZCOptionManager& O) { O.SetOptionString(TEXT("GAME"), TEXT("MYNAME"), TEXT("x")); }, "", "", "GAME", "MYNAME", "x"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        // Engine globals and the config cache are cleared for every row, so no row inherits
        // another's settings or file entries.
        GEngineGlobals.Reset();
        GConfig->Reset();
        Console->GetOptionManager()->SetOptionBool(TEXT("x"), TEXT("y"), 0);  // load the file before the snapshot
        // Gamma 0.8 and trilinear on are the baselines the "gamma unchanged" and trilinear rows
        // measure from.
        Engine->Client->Gamma = 0.8f;
        Engine->GRenDev->bTrilinear = 1;
        Controller->ZoneNameInvalidations = 0;
        GQ5GameData.LoadCount = 0;
        Console->m_bChatSystemMsgWndShown = 0;
        // The cursor starts unlocked, so CursorLocked reads 0 in every snapshot taken before the
        // set.
        Console->UnlockCursor();
        if (R.Prepare) R.Prepare();
        // Calls are cleared after Prepare and the resets, so only the calls the set itself makes
        // are compared.
        ClearCalls();
        const auto Before = OptSnapshot(Console, Controller);
        R.Set(*Options);
        EXPECT_EQ(OptDiff(Before, OptSnapshot(Console, Controller)), R.Changes);
        EXPECT_EQ(Calls(), R.Calls);
        FString Written;
        // The value is read back under the section and key exactly as the row spelt them.
        EXPECT_TRUE(GConfig->GetString(appFromUTF8(R.Section).operator*(), appFromUTF8(R.Key).operator*(), Written,
                                       OPTION_FILE_NAME));
        EXPECT_EQ(ToUtf8(Written), R.Written);
    }
}

// Colour cursors off force the plain cursor and hold it; on again lets go, unless an item
// drag holds the cursor for its own picture.
TEST_F(FOptionManagerTest, ColourCursorsOnAgainReleaseTheCursor) {
    // Turning colour cursors off locks the cursor; turning them on again, with no drag running,
    // unlocks it.
    Options->SetOptionBool(TEXT("VIDEO"), TEXT("USECOLORCURSOR"), 0);
    EXPECT_EQ(GQ5UseColorCursor, 0);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());
    Options->SetOptionBool(TEXT("VIDEO"), TEXT("USECOLORCURSOR"), 1);
    EXPECT_EQ(GQ5UseColorCursor, 1);
    EXPECT_FALSE(ZConsoleWnd::IsCursorLocked());

    // A drag locks the cursor on its own, and turning colour cursors on then leaves that lock in
    // place.
    Console->SetDragDropState(DRAGDROP_Dragging, nullptr, nullptr, nullptr);
    ASSERT_TRUE(ZConsoleWnd::IsCursorLocked());
    Options->SetOptionBool(TEXT("VIDEO"), TEXT("USECOLORCURSOR"), 1);
    EXPECT_TRUE(ZConsoleWnd::IsCursorLocked());
    // The drag is ended so its cursor lock does not carry into teardown.
    Console->SetDragDropState(DRAGDROP_None, nullptr, nullptr, nullptr);
}

TEST_F(FOptionManagerTest, ReadingTakesTheFileThenTheEngineThenLeavesTheDefault) {
    // The engine holds values but the file has no entries yet, so each read below shows where the
    // value came from.
    GQ5TextureDetail = 1;
    GQ5KeepMinFrameRate = 1;
    Engine->Client->Gamma = 1.5f;
    INT I = -1;
    EXPECT_TRUE(Options->GetOptionInt(TEXT("VIDEO"), TEXT("TEXTUREDETAIL"), I));
    EXPECT_EQ(I, 1);  // no file entry: the engine's
    // 7 is no boolean value, so it still being 7 proves the failed read wrote nothing.
    UBOOL B = 7;
    EXPECT_FALSE(Options->GetOptionBool(TEXT("GAME"), TEXT("SYSTEMMSGWND"), B));
    EXPECT_EQ(B, 7);  // untouched
    FLOAT F = -1.f;
    EXPECT_TRUE(Options->GetOptionFloat(TEXT("video"), TEXT("gamma"), F));
    EXPECT_FLOAT_EQ(F, 1.5f);
    // Volumes have no engine value to fall back on.
    F = -1.f;
    EXPECT_FALSE(Options->GetOptionFloat(TEXT("AUDIO"), TEXT("MUSICVOLUME"), F));
    EXPECT_FLOAT_EQ(F, -1.f);
    // The colour-cursor option is expected to give a value when read under GAME.
    EXPECT_TRUE(Options->GetOptionBool(TEXT("GAME"), TEXT("USECOLORCURSOR"), B));

    // A file entry wins over the engine.
    Options->SetOptionInt(TEXT("VIDEO"), TEXT("TEXTUREDETAIL"), 0);
    EXPECT_TRUE(Options->GetOptionInt(TEXT("VIDEO"), TEXT("TEXTUREDETAIL"), I));
    EXPECT_EQ(I, 0);
    // The engine global keeps 1 because setting texture detail only writes the file.
    EXPECT_EQ(GQ5TextureDetail, 1);

    // Texts come from the file only.
    TCHAR Text[16] = TEXT("keep");
    // A failed read leaves the 16-unit buffer as it was.
    EXPECT_FALSE(Options->GetOptionString(TEXT("Game"), TEXT("Nick"), Text, 16));
    EXPECT_TEXT_EQ(Text, TEXT("keep"));
    Options->SetOptionString(TEXT("Game"), TEXT("Nick"), TEXT("abc"));
    EXPECT_TRUE(Options->GetOptionString(TEXT("Game"), TEXT("Nick"), Text, 16));
    EXPECT_TEXT_EQ(Text, TEXT("abc"));
    INT Unknown = 42;
    // An unknown pair fails the read and leaves 42 untouched.
    EXPECT_FALSE(Options->GetOptionInt(TEXT("Mine"), TEXT("Nothing"), Unknown));
    EXPECT_EQ(Unknown, 42);
}

// The file keeps what it had: sections and keys of other writers, comments and order; a new
// section goes in as the caller spelt it.
TEST_F(FOptionManagerTest, TheFileKeepsItsOtherKeysAndTakesNewOnesAsSpelt) {
    // The file starts with a comment line, a [Video] section and a [Msn] section, which the three
    // sets below must preserve.
    GConfig->Reset();
    WriteGameFile("System/Option.ini", "; options\n[Video]\nGamePlayViewportX=1024\nColorBits=32\n\n[Msn]\nLoginAlarm=True\n");
    // VIDEO matches the existing [Video] section, so ColorBits is replaced in place and the
    // section keeps its spelling.
    Options->SetOptionBool(TEXT("VIDEO"), TEXT("ColorBits"), 1);
    // No game section exists, so [game] is added at the end, spelt as given here; the
    // [ClippingRange] section follows it.
    Options->SetOptionBool(TEXT("game"), TEXT("MyName"), 0);
    Options->SetOptionFloat(TEXT("ClippingRange"), TEXT("Terrain"), 7.f);
    // Flush writes the cached entries to disk before the file is read back.
    GConfig->Flush();
    EXPECT_EQ(ReadGameFile("System/Option.ini"),
              "; options\n[Video]\nGamePlayViewportX=1024\nColorBits=True\n\n[Msn]\nLoginAlarm=True\n"
              "[game]\nMyName=False\n[ClippingRange]\nTerrain=7.000000\n");
}

// Without audio or a client the apply step does less; the file is written all the same.
TEST_F(FOptionManagerTest, MissingEngineObjectsSkipTheirRowButNotTheFile) {
    UAudioSubsystem* Audio = Engine->Audio;
    UClient* Client = Engine->Client;
    // Audio and client are taken away only for the three sets, then put back before the checks.
    Engine->Audio = nullptr;
    Engine->Client = nullptr;
    Options->SetOptionFloat(TEXT("AUDIO"), TEXT("SOUNDVOLUME"), 0.f);
    Options->SetOptionFloat(TEXT("VIDEO"), TEXT("GAMMA"), 1.1f);
    Options->SetOptionInt(TEXT("VIDEO"), TEXT("ANTIALIASING"), 2);
    FLOAT F = -1.f;
    Engine->Audio = Audio;
    Engine->Client = Client;
    // An empty audio call list shows the volume row was skipped while there was no audio.
    EXPECT_EQ(Audio->Calls.Num(), 0);
    EXPECT_TRUE(Options->GetOptionFloat(TEXT("AUDIO"), TEXT("SOUNDVOLUME"), F));
    // The file still got the volume, and the antialiasing global was still stored, even with no
    // client.
    EXPECT_FLOAT_EQ(F, 0.f);
    EXPECT_EQ(GQ5Antialiasing, 2);
}

// A changed native switch tells the scripts the language changed; the joypad switch tells
// them whether the joypad is on (present and in use).
TEST_F(FOptionManagerTest, LanguageAndJoypadChangesReachTheScripts) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    // Event 76 receives the language change and event 61 receives the joypad state.
    Console->RegisterUIEvent(76, Script);
    Console->RegisterUIEvent(61, Script);
    // Counts the script's event-log lines that contain the given text.
    auto Seen = [](const char* Text) {
        return std::count_if(EventLog().begin(), EventLog().end(),
                             [&](const std::string& Line) { return Line.find(Text) != std::string::npos; });
    };
    EventLog().clear();
    // The native switch is already 0 here, so no language event is sent.
    Options->SetOptionBool(TEXT("GAME"), TEXT("ISNATIVE"), 0);  // unchanged
    EXPECT_EQ(Seen("(76,"), 0);
    Options->SetOptionBool(TEXT("GAME"), TEXT("ISNATIVE"), 1);
    EXPECT_EQ(Seen("OnEventWithStr(76,)"), 1);

    // With the joypad usable, turning it on sends OnOff=1.
    GQ5CanUseJoystick = 1;
    Options->SetOptionBool(TEXT("GAME"), TEXT("USEJOYSTICK"), 1);
    EXPECT_EQ(Seen("OnEventWithStr(61,OnOff=1)"), 1);
    GQ5CanUseJoystick = 0;
    // The joypad is now unusable, so the same setting of 1 sends OnOff=0; the event is sent even
    // though the value was already 1.
    Options->SetOptionBool(TEXT("GAME"), TEXT("USEJOYSTICK"), 1);
    EXPECT_EQ(Seen("OnEventWithStr(61,OnOff=0)"), 1);
}
