// The console window's life cycle: each start-up mode with the engine switches that steer it,
// what a repeated start-up leaves alone, the tear-down, the definition conversion run, and
// the engine console base's lobby-scene record.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "TestConsoleSupport.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "VirtualMain.h"
#include "XMLUIManager.h"

namespace {

enum ELifeStartMode { LIFE_Normal, LIFE_Replay, LIFE_PawnViewer };

struct FLifeStartCase {
    const char* Name;
    ELifeStartMode Mode;
    INT bConsoleOnly;   // GIsOnlyQ5Console
    INT bStandAlone;    // GQ5ReplayStandAlone
    INT bThai;          // GQ5ThaiHtmlMode
    INT ConsoleState;
    const char* UIState;
    const char* PrevUIState;  // the state the current one replaced (null: none was set)
    std::vector<std::string> EngineCalls;
    bool bRootShown;
    bool bXMLFailureLogged;   // "ERROR - Initializing XMLUI failed!!"
};

std::vector<std::string> LifeTakeCalls(ZConsoleWnd* Console) {
    std::vector<std::string> Out;
    for (const FString& C : Console->Calls) Out.push_back(ToUtf8(C));
    Console->Calls.Empty();
    return Out;
}

// The log-on state's own entry sets the log-on console state a second time.
const std::vector<std::string> LifeNormalCalls = {"MoveCameraByState(0, 2)", "SetState(2)", "SetState(2)"};

}  // namespace

class FConsoleLifeTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        // Each case starts from a console that has been torn down.
        Console->Finalize();
        Console->Calls.Empty();
        appClearLogHistory();
    }
    INT Start(ELifeStartMode Mode) {
        switch (Mode) {
            case LIFE_Replay: return Console->InitReplayMode(Engine);
            case LIFE_PawnViewer: return Console->InitForPawnViewer(Engine);
            default: return Console->Init(Engine);
        }
    }
};

TEST_F(FConsoleLifeTest, EachStartUpModeLeavesItsConsoleAndUIState) {
    const FLifeStartCase Cases[] = {
        {"normal", LIFE_Normal, 0, 0, 0, 2, "LOGINSTATE", "", LifeNormalCalls, true, true},
        {"console only", LIFE_Normal, 1, 0, 0, 2, "DEBUGSTATE", "LOGINSTATE", LifeNormalCalls, true, true},
        {"stand-alone replay", LIFE_Normal, 0, 1, 0, 2, "REPLAYSELECTSTATE", "LOGINSTATE", LifeNormalCalls, true, true},
        {"console only, stand-alone", LIFE_Normal, 1, 1, 0, 2, "REPLAYSELECTSTATE", "DEBUGSTATE", LifeNormalCalls, true,
         true},
        // The word-wrap state comes first and the log-on state replaces it.
        {"Thai", LIFE_Normal, 0, 0, 1, 2, "LOGINSTATE", "THAIHTMLWORDWRAPSTATE", LifeNormalCalls, true, true},
        // Replay: no camera, no UI state, no failure line; the replay console state.
        {"replay", LIFE_Replay, 0, 0, 0, 5, "", nullptr, {"SetState(5)"}, true, false},
        {"replay, console only", LIFE_Replay, 1, 0, 0, 5, "", nullptr, {"SetState(5)"}, true, false},
        // The viewer hides the in-game root and has a state of its own.
        {"pawn viewer", LIFE_PawnViewer, 0, 0, 0, 7, "PAWNVIEWERSTATE", "LOGINSTATE",
         {"MoveCameraByState(0, 2)", "SetState(2)", "SetState(2)", "SetState(7)"}, false, true},
    };
    for (const FLifeStartCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        GIsOnlyQ5Console = Case.bConsoleOnly;
        GQ5ReplayStandAlone = Case.bStandAlone;
        GQ5ThaiHtmlMode = Case.bThai;
        appClearLogHistory();
        ASSERT_EQ(Start(Case.Mode), 1);
        EXPECT_EQ(Console->m_bInitialized, 1);
        EXPECT_EQ(Console->GetState(), Case.ConsoleState);
        EXPECT_EQ(ToUtf8(Console->GetUIState()), Case.UIState);
        if (Case.PrevUIState) {
            EXPECT_EQ(ToUtf8(Console->GetUIGameStateManager().GetPrevStateName()), Case.PrevUIState);
        }
        EXPECT_EQ(LifeTakeCalls(Console), Case.EngineCalls);
        // Every mode builds the same interface: root, in-game root, managers, XML UI.
        EXPECT_NE(Console->m_pVirtualWndMain, nullptr);
        ASSERT_NE(Console->m_pConsole, nullptr);
        EXPECT_EQ(Console->m_pConsole->IsShowWindow() != 0, Case.bRootShown);
        EXPECT_NE(Console->m_pShortcutManager, nullptr);
        EXPECT_NE(Console->m_pOptionManager, nullptr);
        EXPECT_NE(Console->m_pConstantManager, nullptr);
        EXPECT_NE(Console->m_pXMLUIManager, nullptr);
        EXPECT_EQ(GConsoleWnd, Console);
        EXPECT_EQ(GGameWindowHandle, Engine->Client->GetViewport(0)->GetWindow());
        EXPECT_EQ(GConsoleCanvas, Engine->Client->GetViewport(0)->Canvas);
        // The fixture's game folder has no definitions: only the normal start-up says so.
        EXPECT_EQ(appLogContains(TEXT("ERROR - Initializing XMLUI failed!!")) != 0, Case.bXMLFailureLogged);
        Console->Finalize();
        GIsOnlyQ5Console = GQ5ReplayStandAlone = GQ5ThaiHtmlMode = 0;
    }
}

TEST_F(FConsoleLifeTest, ARepeatedStartUpMakesNothingNew) {
    const ELifeStartMode Modes[] = {LIFE_Normal, LIFE_Replay, LIFE_PawnViewer};
    for (ELifeStartMode First : Modes) {
        for (ELifeStartMode Second : Modes) {
            SCOPED_TRACE(testing::Message() << "first " << First << ", then " << Second);
            ASSERT_EQ(Start(First), 1);
            ZCVirtualWndMain* Root = Console->m_pVirtualWndMain;
            ZCWnd* InGame = Console->m_pConsole;
            XMLUIManager* Manager = Console->m_pXMLUIManager;
            ZCShortcutManager* Shortcuts = Console->m_pShortcutManager;
            const INT Shown = InGame->IsShowWindow();
            const FString UIState = Console->GetUIState();
            Console->Calls.Empty();

            EXPECT_EQ(Start(Second), 1);
            EXPECT_EQ(Console->m_pVirtualWndMain, Root);
            EXPECT_EQ(Console->m_pConsole, InGame);
            EXPECT_EQ(Console->m_pXMLUIManager, Manager);
            EXPECT_EQ(Console->m_pShortcutManager, Shortcuts);
            EXPECT_EQ(InGame->IsShowWindow(), Shown);
            EXPECT_TRUE(Console->GetUIState().ExactEquals(UIState));
            // Only the replay entry sets its console state again; a second viewer start-up
            // neither hides the interface again nor touches the engine.
            const std::vector<std::string> Expected =
                Second == LIFE_Replay ? std::vector<std::string>{"SetState(5)"} : std::vector<std::string>{};
            EXPECT_EQ(LifeTakeCalls(Console), Expected);
            Console->Finalize();
        }
    }
}

TEST_F(FConsoleLifeTest, ANullEngineIsRefusedByEveryMode) {
    EXPECT_EQ(Console->Init(nullptr), 0);
    EXPECT_EQ(Console->InitReplayMode(nullptr), 0);
    EXPECT_EQ(Console->InitForPawnViewer(nullptr), 0);
    EXPECT_EQ(Console->m_bInitialized, 0);
    EXPECT_EQ(Console->m_pVirtualWndMain, nullptr);
    EXPECT_TRUE(Console->Calls.Num() == 0);
}

TEST_F(FConsoleLifeTest, FinalizeThenDestroyTearsDownOnce) {
    ASSERT_EQ(Console->Init(Engine), 1);
    ZCHNTestWnd* Child = NewChildWnd(Console->m_pConsole, TEXT("Held"));
    ASSERT_NE(Child, nullptr);
    Console->ZSetTimer(3, 0, Child);
    Console->Finalize();
    EXPECT_EQ(Console->m_bInitialized, 0);
    EXPECT_EQ(Console->m_pConsole, nullptr);
    EXPECT_EQ(Console->m_pVirtualWndMain, nullptr);
    EXPECT_EQ(Console->m_pShortcutManager, nullptr);
    EXPECT_EQ(Console->m_pOptionManager, nullptr);
    EXPECT_EQ(Console->m_pConstantManager, nullptr);
    EXPECT_EQ(Console->m_pXMLUIManager, nullptr);
    EXPECT_EQ(Console->m_TimerList.Num(), 0);
    EXPECT_EQ(GConsoleWnd, nullptr);
    // The engine's destroy finalises again: nothing is left to free twice, no timer fires.
    EventLog().clear();
    Console->Destroy();
    Console->Tick(0.1f);
    EXPECT_TRUE(EventLog().empty());
    EXPECT_EQ(Console->m_bInitialized, 0);
}

TEST_F(FConsoleLifeTest, PostRenderPaintsOnlyWhileRunning) {
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    // Before start-up and after the tear-down the canvas comes back untouched.
    const INT Before = Canvas->Calls.Num();
    EXPECT_EQ(Console->ConsolePostRender(Canvas), (LRESULT)Canvas);
    EXPECT_EQ(Canvas->Calls.Num(), Before);
    ASSERT_EQ(Console->Init(Engine), 1);
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("Painted"), 10, 10, 50, 50, 0);
    Wnd->ShowWindow();
    EventLog().clear();
    Console->ConsolePostRender(Canvas);
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), std::string("Painted:PAINT")), 1);
    DestroyTopWnd(Wnd);
    Console->Finalize();
    EXPECT_EQ(Console->ConsolePostRender(Canvas), (LRESULT)Canvas);
}

TEST_F(FConsoleLifeTest, ForceFeedbackIsUpdatedEachFrameOnlyWhileSwitchedOn) {
    ASSERT_EQ(Console->Init(Engine), 1);
    UViewport* Viewport = Engine->Client->GetViewport(0);
    Viewport->Calls.Empty();
    Console->Tick(0.25f);
    EXPECT_EQ(Viewport->Calls.Num(), 0);
    GQ5FFEffectUse = 1;
    Console->Tick(0.25f);
    GQ5FFEffectUse = 0;
    ASSERT_EQ(Viewport->Calls.Num(), 1);
    EXPECT_EQ(ToUtf8(Viewport->Calls[0]), "UpdateForceFeedback(0.250)");
}

// The conversion run: the forced reload reads every definition file and writes the archive.
TEST_F(FConsoleLifeTest, DefinitionConversionWritesTheArchive) {
    std::ifstream In(std::string(VELPANE_SOURCE_CONTENT_DIR) + "/Interface/Schema.xsd", std::ios::binary);
    std::stringstream Schema;
    Schema << In.rdbuf();
    ASSERT_FALSE(Schema.str().empty());

    EXPECT_EQ(Console->InitForXMLConvert(), 1);
    EXPECT_EQ(GConsoleWnd, Console);
    EXPECT_EQ(Console->m_bInitialized, 0);  // the conversion run is no start-up
    // Without a schema the definitions cannot be read: reported, 0.
    appClearLogHistory();
    EXPECT_EQ(Console->XMLConvert(), 0);
    EXPECT_TRUE(appLogContains(TEXT("ZConsoleWnd:Failed to load XML")));
    EXPECT_FALSE(GameFileExists("System/interface.xdat"));

    WriteGameFile("Interface/Schema.xsd", Schema.str());
    WriteGameFile("Interface/Convert.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Q5UI xmlns=\"urn:velpane:interface\">\n</Q5UI>\n");
    EXPECT_EQ(Console->XMLConvert(), 1);
    EXPECT_TRUE(GameFileExists("System/interface.xdat"));
    EXPECT_EQ(Console->DestroyForXMLConvert(), 1);
    EXPECT_EQ(Console->m_pXMLUIManager, nullptr);
    EXPECT_EQ(Console->DestroyForXMLConvert(), 1);  // nothing left: still 1
}

// ---- The engine console base's lobby scene ---------------------------------------------------

TEST_F(FConsoleLifeTest, LobbySceneCallsAreRecordedInOrder) {
    User Chosen;
    Chosen.Name = TEXT("Ayla");
    Console->SpawnDefaultCharacter(5);
    Console->ShowAllDefaultCharacter();
    Console->ShowOnlyOneDefaultCharacter(5);
    Console->ResetDefaultCharacterYaw(5);
    Console->DefaultCharacterTurn(5, -2.f);
    Console->DefaultCharacterStop(5);
    Console->SetCurrentMakingRace(1);
    Console->ExecLobbyEvent(TEXT("CloseUp"), 1);
    Console->InsertSelectCharacterInfo(2, Chosen);
    Console->InsertSelectCharacterInfo(8, Chosen);  // no such slot: recorded, dropped
    Console->SelectedCharacterNum(2);
    Console->PlayIntroMusic();
    Console->StopIntroMusic();
    Console->RestoreLobbyMusic();
    EXPECT_EQ(LifeTakeCalls(Console),
              (std::vector<std::string>{"SpawnDefaultCharacter(5)", "ShowAllDefaultCharacter()",
                                        "ShowOnlyOneDefaultCharacter(5)", "ResetDefaultCharacterYaw(5)",
                                        "DefaultCharacterTurn(5, -2.00)", "DefaultCharacterStop(5)",
                                        "SetCurrentMakingRace(1)", "ExecLobbyEvent(CloseUp, 1)",
                                        "InsertSelectCharacterInfo(2, Ayla)", "InsertSelectCharacterInfo(8, Ayla)",
                                        "SelectedCharacterNum(2)", "PlayIntroMusic()", "StopIntroMusic()",
                                        "RestoreLobbyMusic()"}));
    // The scene keeps what it was given: the spawned default character, the chosen record.
    EXPECT_EQ(Console->DefaultCharacters[5].DefaultCharacterSpawned, 1);
    EXPECT_EQ(Console->DefaultCharacters[4].DefaultCharacterSpawned, 0);
    ASSERT_EQ(Console->bSelectCharacterInfoSet[2], 1);
    EXPECT_EQ(ToUtf8(Console->SelectCharacterInfo[2].Name), "Ayla");
    Console->ResetSelectCharacterInfo();
    EXPECT_EQ(Console->bSelectCharacterInfoSet[2], 0);
    EXPECT_TRUE(Console->SelectCharacterInfo[2].Name.IsEmpty());
}
