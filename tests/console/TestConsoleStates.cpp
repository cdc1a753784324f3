// The console's UI-state queries, the camera modes, the character list's arrival, the
// olympiad mode, the guide book event and the option window toggle.
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "TestConsoleSupport.h"
#include "UnParamStack.h"

namespace {

// A window that counts how often its state cleared it.
class ZCStatesClearWnd : public ZCWnd {
    DECLARE_CLASS(ZCStatesClearWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCStatesClearWnd() = default;
    void Clear() override { Clears++; }
    INT Clears = 0;
};

}  // namespace

IMPLEMENT_CLASS_FULL(ZCStatesClearWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCStatesClearWnd::InternalConstructor)

class FConsoleStatesTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        Engine->Audio->Calls.Empty();
        Engine->Client->Calls.Empty();
        Console->Calls.Empty();
    }
    std::vector<std::string> TakeVoices() {
        std::vector<std::string> Out;
        for (const FString& C : Engine->Audio->Calls) Out.push_back(ToUtf8(C));
        Engine->Audio->Calls.Empty();
        return Out;
    }
    // The UI sounds played since the last call, as their table names.
    std::vector<std::string> TakeUISounds() {
        std::vector<std::string> Out;
        for (const FString& C : Engine->Client->Calls) Out.push_back(ToUtf8(C));
        Engine->Client->Calls.Empty();
        return Out;
    }
    static std::string SoundCall(INT Index) {
        return "PlaySound(" + ToUtf8(ZConsoleWnd::GetConsoleSoundName(Index)) + ")";
    }
    std::string State() const { return ToUtf8(Console->GetUIState()); }
};

// Each camera mode is a state; leaving it goes back to play. The query compares names the
// way states are named (case does not matter, the stored name is the upper-case one).
TEST_F(FConsoleStatesTest, CameraModesAreStatesAndReturnToGaming) {
    Console->SetUIState(TEXT("GamingState"));
    const struct {
        void (ZConsoleWnd::*Op)();
        const char* Expected;
        const TCHAR* Asked;
        INT IsIn;
    } Cases[] = {
        {&ZConsoleWnd::StartGMCameraMode, "GMCAMERASTATE", TEXT("GamingState"), 0},
        {&ZConsoleWnd::FinishGMCameraMode, "GAMINGSTATE", TEXT("GamingState"), 1},
        {&ZConsoleWnd::StartSpecialCameraMode, "SPECIALCAMERASTATE", TEXT("specialcamerastate"), 1},
        {&ZConsoleWnd::FinishSpecialCameraMode, "GAMINGSTATE", TEXT("SpecialCameraState"), 0},
        {&ZConsoleWnd::SetReplaySelectState, "REPLAYSELECTSTATE", TEXT("ReplaySelectState"), 1},
    };
    for (const auto& C : Cases) {
        (Console->*C.Op)();
        EXPECT_EQ(State(), C.Expected);
        EXPECT_EQ(Console->IsInUIState(C.Asked), C.IsIn) << C.Expected << " asked " << ToUtf8(C.Asked);
    }
    // The engine reaches them through its own console interface.
    UQ5ConsoleWnd* Engineside = Console;
    Engineside->StartSpecialCameraMode();
    EXPECT_EQ(Console->IsInUIState(TEXT("SpecialCameraState")), 1);
    Engineside->FinishSpecialCameraMode();
    EXPECT_EQ(Console->IsInUIState(TEXT("GamingState")), 1);
}

// The character list arrives: during play nothing changes; otherwise the selection state,
// the engine's selection state, the greeting voice unless the flag is 1 (in the country's
// voice only when running natively) and the GM server change's next step when it waits at 5.
TEST_F(FConsoleStatesTest, CharacterListArrival) {
    const struct {
        const char* Case;
        const TCHAR* Before;
        INT Flag;
        INT Native;
        const TCHAR* Country;
        INT GMStep;
        const char* StateAfter;
        INT ConsoleState;
        const char* Voice;  // "" none
        INT GMStepAfter;
    } Cases[] = {
        {"in play", TEXT("GamingState"), 0, 0, TEXT("e"), 5, "GAMINGSTATE", 0, "", 5},
        {"from log-on", TEXT("LoginState"), 0, 0, TEXT("k"), 0, "CHARACTERSELECTSTATE", 4,
         "PlaySound(SystemMsg_e.char_start)", 0},
        {"native country voice", TEXT("LoginState"), 0, 1, TEXT("k"), 0, "CHARACTERSELECTSTATE", 4,
         "PlaySound(SystemMsg_k.char_start)", 0},
        {"flag 1 without voice", TEXT("LoginState"), 1, 1, TEXT("k"), 0, "CHARACTERSELECTSTATE", 4, "", 0},
        {"GM change waiting at 5", TEXT("LoadingState"), 1, 0, TEXT("e"), 5, "CHARACTERSELECTSTATE", 4, "", 6},
        {"GM change elsewhere", TEXT("LoadingState"), 1, 0, TEXT("e"), 3, "CHARACTERSELECTSTATE", 4, "", 3},
    };
    for (const auto& C : Cases) {
        Console->SetUIState(C.Before);
        Console->SetState(0);
        GIsNative = C.Native;
        GCountryCode = C.Country;
        Console->m_bGMChangeServer = C.GMStep != 0;
        Console->m_GMChangeServerState = C.GMStep;
        TakeVoices();
        Console->ReceiveCharacterInfo(C.Flag);
        EXPECT_EQ(State(), C.StateAfter) << C.Case;
        EXPECT_EQ(Console->GetState(), C.ConsoleState) << C.Case;
        const std::vector<std::string> Voices = TakeVoices();
        if (*C.Voice) {
            EXPECT_EQ(Voices, std::vector<std::string>{C.Voice}) << C.Case;
        } else {
            EXPECT_TRUE(Voices.empty()) << C.Case;
        }
        EXPECT_EQ(Console->m_GMChangeServerState, C.GMStepAfter) << C.Case;
    }
}

// Only the low byte of the mode counts: 0x103 is mode 3. Mode 3 enters observing, a second
// mode 3 clears the observing windows and stays; mode 0 leaves it for play, and outside it
// changes no state. Unknown modes change nothing.
TEST_F(FConsoleStatesTest, OlympiadModeTable) {
    ZCHNTestWnd* Holder = NewTopWnd(TEXT("OlyHolder"), 0, 0, 200, 200, 0);
    ZCStatesClearWnd* Member = Holder->AdoptChild(new ZCStatesClearWnd(), 0);
    ASSERT_NE(Member, nullptr);
    Console->RegisterUIState(Member, TEXT("OlympiadObserverState"));

    const struct {
        const char* Case;
        const TCHAR* Before;
        INT Mode;
        const char* After;
        INT Clears;
    } Cases[] = {
        {"3 enters", TEXT("GamingState"), 3, "OLYMPIADOBSERVERSTATE", 0},
        {"0x103 enters", TEXT("GamingState"), 0x103, "OLYMPIADOBSERVERSTATE", 0},
        {"3 again clears", TEXT("OlympiadObserverState"), 3, "OLYMPIADOBSERVERSTATE", 1},
        {"0x203 again clears", TEXT("OlympiadObserverState"), 0x203, "OLYMPIADOBSERVERSTATE", 1},
        // Leaving observing clears its windows as well (the state's own exit).
        {"0 leaves", TEXT("OlympiadObserverState"), 0, "GAMINGSTATE", 1},
        {"0x100 leaves", TEXT("OlympiadObserverState"), 0x100, "GAMINGSTATE", 1},
        {"0 elsewhere", TEXT("LoginState"), 0, "LOGINSTATE", 0},
        {"1 keeps the state", TEXT("OlympiadObserverState"), 1, "OLYMPIADOBSERVERSTATE", 0},
        {"2 keeps the state", TEXT("GamingState"), 2, "GAMINGSTATE", 0},
        {"4 nothing", TEXT("OlympiadObserverState"), 4, "OLYMPIADOBSERVERSTATE", 0},
    };
    for (const auto& C : Cases) {
        Console->SetUIState(C.Before);
        Member->Clears = 0;
        Console->OnOlympiadMode(C.Mode);
        EXPECT_EQ(State(), C.After) << C.Case;
        EXPECT_EQ(Member->Clears, C.Clears) << C.Case;
    }
}

// The guide book: UI event 11 with the server's stack for the scripts, then the window-open
// sound; without the XML UI only the sound.
TEST_F(FConsoleStatesTest, GuideBookRaisesItsEventThenSound) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(11, Script);
    Q5ParamStack Stack(4);
    Stack.PushBack(7);
    Stack.PushBack(9);
    EventLog().clear();
    Console->OnExShowAdventurerGuideBook(&Stack);
    ASSERT_EQ(EventLog().size(), 1u);
    EXPECT_EQ(EventLog()[0].rfind("S:OnEvent(11", 0), 0u) << EventLog()[0];
    EXPECT_EQ(TakeUISounds(), std::vector<std::string>{SoundCall(5)});

    XMLUIManager* Saved = Console->m_pXMLUIManager;
    Console->m_pXMLUIManager = nullptr;
    EventLog().clear();
    Console->OnExShowAdventurerGuideBook(&Stack);
    Console->m_pXMLUIManager = Saved;
    EXPECT_TRUE(EventLog().empty());
    EXPECT_EQ(TakeUISounds(), std::vector<std::string>{SoundCall(5)});
}

// The option window: only with the XML UI and a window of that name; hidden it opens (sound
// 5, shown, focused), shown it closes (sound 6, hidden). Otherwise silent.
TEST_F(FConsoleStatesTest, OptionWindowToggle) {
    const struct {
        const char* Case;
        INT UseXML;
        bool bWindow;
        bool bShown;
        INT Sound;  // -1 none
        bool bShownAfter;
        bool bFocused;
    } Cases[] = {
        {"hidden opens", 1, true, false, 5, true, true},
        {"shown closes", 1, true, true, 6, false, false},
        {"no XML UI", 0, true, false, -1, false, false},
        {"no XML UI, shown", 0, true, true, -1, true, false},
        {"no window", 1, false, false, -1, false, false},
    };
    for (const auto& C : Cases) {
        GIsUseXMLUI = C.UseXML;
        ZCHNTestWnd* Option = C.bWindow ? NewTopWnd(TEXT("OptionWnd"), 10, 10, 100, 100, 0) : nullptr;
        if (Option) {
            if (C.bShown) {
                Option->ShowWindow();
            } else {
                Option->HideWindow();
            }
        }
        TakeUISounds();
        Console->ShowOptionWnd();
        const std::vector<std::string> Sounds = TakeUISounds();
        if (C.Sound >= 0) {
            EXPECT_EQ(Sounds, std::vector<std::string>{SoundCall(C.Sound)}) << C.Case;
        } else {
            EXPECT_TRUE(Sounds.empty()) << C.Case;
        }
        if (Option) {
            EXPECT_EQ(Option->IsShowWindow() != 0, C.bShownAfter) << C.Case;
            EXPECT_EQ(ZCWnd::GetFocusedWnd() == Option, C.bFocused) << C.Case;
            DestroyTopWnd(Option);
        }
    }
}

// The voice name follows the country only when the engine runs natively.
TEST_F(FConsoleStatesTest, GreetingVoiceName) {
    const struct {
        INT Native;
        const TCHAR* Country;
        const char* Expected;
    } Cases[] = {
        {0, TEXT("k"), "SystemMsg_e.char_start"},
        {1, TEXT("k"), "SystemMsg_k.char_start"},
        {1, TEXT("j"), "SystemMsg_j.char_start"},
    };
    for (const auto& C : Cases) {
        GIsNative = C.Native;
        GCountryCode = C.Country;
        EXPECT_EQ(ToUtf8(ZConsoleWnd::MakeCharStartVoiceName()), C.Expected);
    }
}
