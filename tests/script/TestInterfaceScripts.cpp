// The sample game's UI scripts (host/Interface) over a hand-built copy of their window: the
// frame window makes its script object from the package "Interface", a click on the button
// reaches the script as OnClickButton, and the script changes the window only through
// natives called by name: the text box shows the count, the list gets a row.
#include "GameData.h"
#include "InterfaceScripts.h"
#include "UIAPITestSupport.h"
#include "UnConfig.h"
#include "UnNetwork.h"
#include "ZListBox.h"

namespace {

class FInterfaceScriptsTest : public FUIAPITest {
protected:
    void SetUp() override {
        FUIAPITest::SetUp();
        RegisterInterfaceScripts();
        ZCFrameWnd* Frame = new ZCFrameWnd(TEXT(""), TEXT("ScriptSample"));
        Frame->SetWindowName(TEXT("ScriptSampleWnd"));
        Frame->m_Rect = ZCRect(100, 100, 240.f, 200.f);
        Sample = InGameRoot->AdoptChild(Frame, ZWS_SHOW);
        ASSERT_NE(Sample, nullptr);
        SampleButton = Add(new ZCButton(), TEXT("ScriptSampleButton"), 110, 110, 80, 20);
        SampleText = Add(new ZCTextBox(), TEXT("ScriptSampleText"), 110, 140, 200, 16);
        SampleList = Add(new ZCListBox(), TEXT("ScriptSampleList"), 110, 160, 200, 120);
        ASSERT_TRUE(SampleButton && SampleText && SampleList);
        Sample->WindowProc(WM_Q5_XMLLOAD, 0, 0);
        appClearLogHistory();
    }
    void TearDown() override {
        FUIAPITest::TearDown();
        UnregisterInterfaceScripts();
    }
    template <class T> T* Add(T* Ctrl, const TCHAR* Name, INT X, INT Y, INT W, INT H) {
        Ctrl->SetWindowName(Name);
        Ctrl->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
        return Sample->AdoptChild(Ctrl, ZWS_SHOW);
    }

    ZCFrameWnd* Sample = nullptr;
    ZCButton* SampleButton = nullptr;
    ZCTextBox* SampleText = nullptr;
    ZCListBox* SampleList = nullptr;
};

}  // namespace

TEST_F(FInterfaceScriptsTest, TheSampleWindowGetsItsScriptFromThePackage) {
    UUIScript* Script = Sample->GetUIScript();
    ASSERT_NE(Script, nullptr);
    EXPECT_TEXT_EQ(Script->GetClass()->GetName(), TEXT("ScriptSample"));
    EXPECT_TRUE(Script->IsA(UUIScript::StaticClass()));
}

TEST_F(FInterfaceScriptsTest, AClickOnTheButtonWritesTheCountAndAddsARow) {
    SampleButton->OnClickButton();
    EXPECT_EQ(ToUtf8(SampleText->GetText()), "Clicked 1 time");
    EXPECT_EQ(SampleList->GetRowCount(), 1);
    SampleButton->OnClickButton();
    EXPECT_EQ(ToUtf8(SampleText->GetText()), "Clicked 2 times");
    EXPECT_EQ(SampleList->GetRowCount(), 2);
    // Another button of the window is not the sample's.
    Sample->GetUIScript()->eventOnClickButton(TEXT("SomeOtherButton"));
    EXPECT_EQ(ToUtf8(SampleText->GetText()), "Clicked 2 times");
    EXPECT_EQ(SampleList->GetRowCount(), 2);
    EXPECT_EQ(ScriptWarnings(), 0);
}

TEST_F(FInterfaceScriptsTest, AClickAsksTheServerForTheCursedWeaponList) {
    UQ5NetworkHandler* Net = ConstructObject<UQ5NetworkHandler>();
    Engine->NetworkHandler = Net;
    SampleButton->OnClickButton();
    SampleButton->OnClickButton();
    EXPECT_EQ(Net->CountRequests(TEXT("NetCursedWeaponList")), 2);
    EXPECT_EQ(ScriptWarnings(), 0);
}

// Each row is the name of a sample quest, read through the quest data class; a quest the
// table lacks leaves the plain row number.
TEST_F(FInterfaceScriptsTest, EachRowNamesAQuestOfTheGameData) {
    ASSERT_EQ(GQ5GameData.ParseQuests(TEXT("h\th\th\th\th\th\n101\t1\tThe Lost Lantern\tFind it.\t1\t0\n"
                                           "102\t1\tReeds for the Thatcher\tCut reeds.\t1\t0\n"),
                                      TEXT("quests")),
              0);
    for (INT i = 0; i < 3; i++) SampleButton->OnClickButton();
    ASSERT_EQ(SampleList->GetRowCount(), 3);
    EXPECT_EQ(ToUtf8(SampleList->GetRowText(0)), "The Lost Lantern");
    EXPECT_EQ(ToUtf8(SampleList->GetRowText(1)), "Reeds for the Thatcher");
    EXPECT_EQ(ToUtf8(SampleList->GetRowText(2)), "Row 3");  // quest 103 is not in this table
    EXPECT_EQ(CountLog(TEXT("ScriptSample: row 1 names quest 101 \"The Lost Lantern\"")), 1);
    EXPECT_EQ(ScriptWarnings(), 0);
    GQ5GameData.Clear();
}

// The map key's event opens the map window for the player: shown and given the focus, so it
// comes in front of the window it was made behind; the key again closes it.
TEST_F(FInterfaceScriptsTest, TheMapKeyOpensTheMapWindowInFrontWithTheFocus) {
    ZCFrameWnd* Frame = new ZCFrameWnd(TEXT(""), TEXT("MinimapScript"));
    Frame->SetWindowName(TEXT("MinimapWnd"));
    Frame->m_Rect = ZCRect(90, 90, 240.f, 200.f);
    ZCWnd* Map = InGameRoot->AdoptChild(Frame, 0);
    ASSERT_NE(Map, nullptr);
    Map->WindowProc(WM_Q5_XMLLOAD, 0, 0);
    UUIScript* MapScript = Map->GetUIScript();
    ASSERT_NE(MapScript, nullptr);
    const auto InFront = [&](ZCWnd* A, ZCWnd* B) {
        for (ZCWndChildNode* N = InGameRoot->GetChildHead(); N; N = N->Next) {
            if (N->Handle == A->GetHandle()) return true;
            if (N->Handle == B->GetHandle()) return false;
        }
        return false;
    };
    ASSERT_TRUE(InFront(Sample, Map));
    const INT MapKey = 67;
    MapScript->eventOnEventWithStr(MapKey, TEXT("SSQStatus=0"));
    EXPECT_TRUE(Map->IsShowWindow());
    EXPECT_TRUE(InFront(Map, Sample));
    MapScript->eventOnEventWithStr(MapKey, TEXT("SSQStatus=0"));
    EXPECT_FALSE(Map->IsShowWindow());
}

// ---- OptionScript ------------------------------------------------------------------------

namespace {

// The options window as OptionWindows.xml makes it: a frame "OptionWnd" with the script
// Interface.OptionScript, its volume and detail combo boxes and its check boxes.
class FOptionScriptTest : public FUIAPITest {
protected:
    void SetUp() override {
        FUIAPITest::SetUp();
        RegisterInterfaceScripts();
        GConfig->Reset();
        ZCFrameWnd* Frame = new ZCFrameWnd(TEXT(""), TEXT("OptionScript"));
        Frame->SetWindowName(TEXT("OptionWnd"));
        Frame->m_Rect = ZCRect(100, 100, 280.f, 390.f);
        Options = InGameRoot->AdoptChild(Frame, ZWS_SHOW);
        ASSERT_NE(Options, nullptr);
        INT Y = 110;
        for (const TCHAR* Name : {TEXT("OptionSoundVolume"), TEXT("OptionMusicVolume"), TEXT("OptionVoiceVolume"),
                                  TEXT("OptionTextureDetail")}) {
            ZCComboBox* Box = new ZCComboBox();
            Box->SetWindowName(Name);
            Box->m_Rect = ZCRect(110, Y += 20, 110.f, 16.f);
            ASSERT_NE(Options->AdoptChild(Box, ZWS_SHOW), nullptr);
        }
        for (const TCHAR* Name : {TEXT("OptionMyName"), TEXT("OptionOtherNames"), TEXT("OptionNpcNames"),
                                  TEXT("OptionSystemPane"), TEXT("OptionDamageLines"), TEXT("OptionItemLines"),
                                  TEXT("OptionEnterChat"), TEXT("OptionLockHotBar"), TEXT("OptionJoypad")}) {
            ZCCheckBox* Box = new ZCCheckBox();
            Box->SetWindowName(Name);
            Box->m_Rect = ZCRect(110, Y += 20, 16.f, 16.f);
            ASSERT_NE(Options->AdoptChild(Box, ZWS_SHOW), nullptr);
        }
        appClearLogHistory();
    }
    void TearDown() override {
        GConfig->Reset();
        FUIAPITest::TearDown();
        UnregisterInterfaceScripts();
    }
    INT Level(const TCHAR* Combo) const {
        ZCComboBox* Box = dynamic_cast<ZCComboBox*>(Options->FindChildWnd(Combo, 0));
        return Box ? Box->GetSelectedNum() : -100;
    }
    static std::string Stored(const TCHAR* Key) {
        FString Value;
        GConfig->GetString(TEXT("Audio"), Key, Value, TEXT("Option.ini"));
        return ToUtf8(Value);
    }

    ZCFrameWnd* Options = nullptr;
};

}  // namespace

// A volume in Option.ini is the player's own text: whatever number it holds, the combo box
// shows a level from off to full, and loading writes back that level's volume. What reads
// as no number at all counts as the default, full.
TEST_F(FOptionScriptTest, AnyStoredVolumeShowsALevelAndIsWrittenBackAsThatLevel) {
    struct FCase {
        const char* Stored;
        INT Level;
        const char* WrittenBack;
    };
    const FCase Cases[] = {
        {"0.5", 2, "0.500000"},       {"0", 0, "0.000000"},         {"0.6", 2, "0.500000"},
        {"0.63", 3, "0.750000"},      {"2", 4, "1.000000"},         {"1e30", 4, "1.000000"},
        {"inf", 4, "1.000000"},       {"-inf", 0, "0.000000"},      {"-1e30", 0, "0.000000"},
        {"nan", 4, "1.000000"},       {"-nan", 4, "1.000000"},      {"1e400", 4, "1.000000"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Stored);
        GConfig->Reset();
        for (const TCHAR* Key : {TEXT("SoundVolume"), TEXT("MusicVolume"), TEXT("WavVoiceVolume")})
            GConfig->SetString(TEXT("Audio"), Key, *Wide(C.Stored), TEXT("Option.ini"));
        Options->WindowProc(WM_Q5_XMLLOAD, 0, 0);
        for (const TCHAR* Combo : {TEXT("OptionSoundVolume"), TEXT("OptionMusicVolume"), TEXT("OptionVoiceVolume")})
            EXPECT_EQ(Level(Combo), C.Level) << ToUtf8(Combo);
        for (const TCHAR* Key : {TEXT("SoundVolume"), TEXT("MusicVolume"), TEXT("WavVoiceVolume"), TEXT("OggVoiceVolume")})
            EXPECT_EQ(Stored(Key), C.WrittenBack) << ToUtf8(Key);
    }
    EXPECT_EQ(ScriptWarnings(), 0);
}
