// The character creation screen: the pickers' stepping and enabling, the lobby events their
// choices name, the default characters' appearance, the creation record and its refusals, the
// view buttons, and the console's refusals of a new character.
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "ZGDevice.h"
#include "LobbyTestSupport.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZLobbyWnd.h"
#include "ZPawnCreateWnd.h"
#include "ZPawnSetupWnd.h"
#include "ZSelectCtrl.h"

namespace {

FString PawnCreateTestMessages() {
    FString Rows = TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n");
    const struct {
        INT Id;
        const TCHAR* Text;
    } Messages[] = {
        {77, TEXT("msg 77")},   {79, TEXT("msg 79")},   {80, TEXT("msg 80")},   {81, TEXT("msg 81")},
        {82, TEXT("msg 82")},   {83, TEXT("msg 83")},   {91, TEXT("msg 91")},   {128, TEXT("msg 128")},
        {204, TEXT("msg 204")}, {366, TEXT("msg 366")}, {1882, TEXT("msg 1882")},
    };
    for (const auto& M : Messages) Rows += FString::Printf(TEXT("%d\t%s\tNone\tNone\t0\tFFFFFFFF\n"), M.Id, M.Text);
    return Rows;
}

}  // namespace

class FPawnCreateTest : public FLobbyAreaTest {
protected:
    void SetUp() override {
        FLobbyAreaTest::SetUp();
        SavedLanguage = GLanguageType;
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemMsgs(PawnCreateTestMessages(), TEXT("creation test"));
        GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tGatekeeper\n"), TEXT("creation test"));
        GQ5GameData.ParseBannedWords(TEXT("kind\ttext\nword\tdarn\n"), TEXT("creation test"));
        Screen = dynamic_cast<ZCPawnCreateWnd*>(Root()->GetWnd(CWND_PawnCreate));
        ASSERT_NE(Screen, nullptr);
        Setup = Screen->GetSetupWnd();
        ASSERT_NE(Setup, nullptr);
        for (INT i = 0; i < PAWNPICK_Count; i++) ASSERT_NE(Setup->GetPicker(i), nullptr) << i;
        Console->SetUIState(TEXT("CharacterCreateState"));
        Console->Calls.Empty();
    }
    void TearDown() override {
        GLanguageType = SavedLanguage;
        FLobbyAreaTest::TearDown();
    }

    ZCSelectCtrl* Picker(INT P) const { return Setup->GetPicker(P); }
    // Presses a picker's next ('>') or previous ('<') button once per character, as the
    // button's notification reaches the picker.
    void Step(INT P, const char* Presses) {
        for (const char* C = Presses; *C; C++)
            Picker(P)->WindowProc(WM_Q5_CONTROLNOTIFY, *C == '>' ? SELECTCTRL_ID_Next : SELECTCTRL_ID_Prev, 1);
    }
    // Race, class and gender by index from nothing chosen, with next presses.
    void Choose(INT Race, INT Class, INT Gender) {
        Step(PAWNPICK_Race, std::string(Race + 1, '>').c_str());
        if (Class >= 0) Step(PAWNPICK_Class, std::string(Class + 1, '>').c_str());
        if (Gender >= 0) Step(PAWNPICK_Gender, std::string(Gender + 1, '>').c_str());
    }
    void TypeName(const TCHAR* Name) { Setup->GetNameBox()->SetString(Name, 0); }
    std::string NameBox() const {
        const TCHAR* Text = Setup->GetNameBox()->GetString();
        return Text ? ToUtf8(FString(Text)) : "";
    }
    std::string Message() const { return ToUtf8(Console->m_LoginMessage); }
    // The engine calls since the last call that start with Prefix.
    std::vector<std::string> TakeCalls(const std::string& Prefix) {
        std::vector<std::string> Out;
        for (const std::string& C : FLobbyAreaTest::TakeCalls())
            if (C.compare(0, Prefix.size(), Prefix) == 0) Out.push_back(C);
        return Out;
    }
    // The enabled pickers: "RCGHCF" with '-' for a disabled one.
    std::string Enabled() const {
        std::string Out;
        const char Letters[] = "RCGHCF";
        for (INT i = 0; i < PAWNPICK_Count; i++) Out += Picker(i)->IsEnableWindow() ? Letters[i] : '-';
        return Out;
    }
    // The view buttons shown: turn left, turn right, close-up on, close-up off.
    std::string ViewButtons() const {
        std::string Out;
        Out += Screen->GetTurnLeftButton()->IsShowWindow() ? 'L' : '-';
        Out += Screen->GetTurnRightButton()->IsShowWindow() ? 'R' : '-';
        Out += Screen->GetCloseUpOnButton()->IsShowWindow() ? '+' : '-';
        Out += Screen->GetCloseUpOffButton()->IsShowWindow() ? 'o' : '-';
        return Out;
    }
    void Notify(ZCWnd* Wnd, INT ID, INT Value) { Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, ID, Value); }

    ZCPawnCreateWnd* Screen = nullptr;
    ZCPawnSetupWnd* Setup = nullptr;
    INT SavedLanguage = 0;
};

// The lobby scene is taken a step at a time; going back a step names the way back.
TEST_F(FPawnCreateTest, ChoicesNameTheLobbyEventsInOrder) {
    Step(PAWNPICK_Race, ">");    // HUMAN
    Step(PAWNPICK_Class, ">");   // KNIGHT
    Step(PAWNPICK_Class, ">");   // WIZARD
    Step(PAWNPICK_Gender, "<");  // WOMAN (previous from nothing: the last)
    Step(PAWNPICK_Gender, "<");  // MAN
    Step(PAWNPICK_Class, ">");   // KNIGHT (wraps)
    Step(PAWNPICK_Race, ">");    // ELF: just the race word
    EXPECT_EQ(TakeCalls("ExecLobbyEvent"), (std::vector<std::string>{
                                               "ExecLobbyEvent(HUMAN, 0)",
                                               "ExecLobbyEvent(HUMAN_KNIGHT, 0)",
                                               "ExecLobbyEvent(HUMAN_KNIGHT_WIZARD, 0)",
                                               "ExecLobbyEvent(HUMAN_WIZARD_WWOMAN, 0)",
                                               "ExecLobbyEvent(HUMAN_WWOMAN_WMAN, 0)",
                                               "ExecLobbyEvent(HUMAN_KNIGHT_WMAN, 1)",
                                               "ExecLobbyEvent(ELF, 0)",
                                           }));
    EXPECT_EQ(Console->LastLobbyEvent, FString(TEXT("ELF")));
}

// Every event tells the scene which race is being made first.
TEST_F(FPawnCreateTest, EachLobbyEventFollowsTheRaceBeingMade) {
    Step(PAWNPICK_Race, "<<<");  // DWARF, ORC, DARKELF
    Step(PAWNPICK_Class, ">");
    EXPECT_EQ(TakeCalls("SetCurrentMakingRace"),
              (std::vector<std::string>{"SetCurrentMakingRace(4)", "SetCurrentMakingRace(3)", "SetCurrentMakingRace(2)",
                                        "SetCurrentMakingRace(2)"}));
}

TEST_F(FPawnCreateTest, PickersWrapBothWays) {
    struct FCase {
        INT From;
        const char* Press;
        INT To;
    };
    const FCase Cases[] = {
        {-1, ">", 0}, {-1, "<", 4}, {0, "<", 4}, {4, ">", 0}, {2, ">", 3}, {2, "<", 1}, {3, ">>>", 1},
    };
    ZCSelectCtrl* Race = Picker(PAWNPICK_Race);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.From) + C.Press);
        Race->m_CurrentIndex = C.From;
        Step(PAWNPICK_Race, C.Press);
        EXPECT_EQ(Race->m_CurrentIndex, C.To);
    }
}

TEST_F(FPawnCreateTest, DisabledOrEmptyPickersIgnoreTheirButtons) {
    ZCSelectCtrl* Class = Picker(PAWNPICK_Class);
    ASSERT_FALSE(Class->IsEnableWindow());  // nothing chosen yet
    EXPECT_EQ(Class->SelectNext(), 0);
    EXPECT_EQ(Class->SelectPrev(), 0);
    EXPECT_EQ(Class->m_CurrentIndex, -1);
    ZCSelectCtrl* Race = Picker(PAWNPICK_Race);
    Race->Clear();
    EXPECT_EQ(Race->SelectNext(), 0);
    EXPECT_EQ(Race->m_CurrentIndex, -1);
    EXPECT_TRUE(TakeCalls("ExecLobbyEvent").empty());
}

TEST_F(FPawnCreateTest, EachChoiceEnablesTheNextPicker) {
    EXPECT_EQ(Enabled(), "R-----");
    Step(PAWNPICK_Race, ">");
    EXPECT_EQ(Enabled(), "RC----");
    Step(PAWNPICK_Class, ">");
    EXPECT_EQ(Enabled(), "RCG---");
    Step(PAWNPICK_Gender, ">");
    EXPECT_EQ(Enabled(), "RCGHCF");
    Step(PAWNPICK_HairStyle, ">");
    Step(PAWNPICK_Face, ">");
    EXPECT_EQ(Enabled(), "RCGHCF");
    // A new race starts the chain again; clearing the panel keeps the enabling.
    Step(PAWNPICK_Race, ">");
    EXPECT_EQ(Enabled(), "RC----");
    Setup->Clear();
    EXPECT_EQ(Enabled(), "RC----");
    for (INT i = 0; i < PAWNPICK_Count; i++) EXPECT_EQ(Picker(i)->m_CurrentIndex, -1) << i;
}

// The single-class race: one class item, two default characters, and picking its class again
// takes the scene nowhere.
TEST_F(FPawnCreateTest, TheSingleClassRaceHasOneClassAndNoRepeatedEvent) {
    Step(PAWNPICK_Race, "<");  // DWARF
    EXPECT_EQ(Picker(PAWNPICK_Class)->GetItemCount(), 1);
    EXPECT_EQ(TakeCalls("SpawnDefaultCharacter"),
              (std::vector<std::string>{"SpawnDefaultCharacter(16)", "SpawnDefaultCharacter(17)"}));
    Step(PAWNPICK_Class, ">");
    EXPECT_EQ(TakeCalls("ExecLobbyEvent"), (std::vector<std::string>{"ExecLobbyEvent(DWARF_KNIGHT, 0)"}));
    Step(PAWNPICK_Class, ">");  // wraps onto the same item
    EXPECT_EQ(Picker(PAWNPICK_Class)->m_CurrentIndex, 0);
    EXPECT_TRUE(TakeCalls("ExecLobbyEvent").empty());
    EXPECT_EQ(Setup->GetClassID(), 53);
    Step(PAWNPICK_Gender, ">>");
    EXPECT_EQ(Setup->GetDefaultCharacterIndex(), 17);
}

TEST_F(FPawnCreateTest, ClassIdsFollowRaceAndClass) {
    const INT Expected[5][2] = {{0, 10}, {18, 25}, {31, 38}, {44, 49}, {53, 53}};
    for (INT Race = 0; Race < 5; Race++)
        for (INT Class = 0; Class < (Race == 4 ? 1 : 2); Class++) {
            Setup->Clear();
            Choose(Race, Class, -1);
            EXPECT_EQ(Setup->GetClassID(), Expected[Race][Class]) << Race << "/" << Class;
        }
}

TEST_F(FPawnCreateTest, TheHairListFollowsTheGender) {
    Choose(0, 0, 1);  // female
    EXPECT_EQ(Picker(PAWNPICK_HairStyle)->GetItemCount(), 7);
    Step(PAWNPICK_HairStyle, "<");
    EXPECT_EQ(Setup->GetHairStyle(), 6);
    Step(PAWNPICK_Gender, "<");  // male
    EXPECT_EQ(Picker(PAWNPICK_HairStyle)->GetItemCount(), 5);
    EXPECT_EQ(Picker(PAWNPICK_HairStyle)->m_CurrentIndex, 0);
    EXPECT_EQ(Setup->GetHairStyle(), 0);
    EXPECT_EQ(Picker(PAWNPICK_HairStyle)->GetItem(4), 186);
}

// The appearance goes onto copies of the engine's records; the engine's records themselves
// only change by the race choice, which writes -1 into all eighteen.
TEST_F(FPawnCreateTest, AppearanceIsAppliedToCopiesOfTheDefaultCharacters) {
    Choose(0, 0, 1);  // default character 1
    for (const User& U : Console->DefaultCharacters) EXPECT_EQ(U.HairStyle, -1);
    TakeCalls("");
    Step(PAWNPICK_HairStyle, ">>");  // 2
    Step(PAWNPICK_HairColor, ">");   // 1
    const std::vector<std::string> Applied = TakeCalls("SetPawnResource(default 1,");
    ASSERT_FALSE(Applied.empty());
    EXPECT_EQ(Applied.back(), "SetPawnResource(default 1, 2, 1, 0)");
    EXPECT_EQ(Console->DefaultCharacters[1].HairStyle, -1);
    EXPECT_EQ(Console->DefaultCharacters[1].HairColor, -1);
    // Every choice first puts the four spawned characters back to appearance 0 and turn 0.
    Step(PAWNPICK_Face, ">");
    const std::vector<std::string> Calls = FLobbyAreaTest::TakeCalls();
    ASSERT_GE(Calls.size(), 9u);
    EXPECT_EQ(Calls[0], "SetPawnResource(default 0, 0, 0, 0)");
    EXPECT_EQ(Calls[1], "ResetDefaultCharacterYaw(0)");
    EXPECT_EQ(Calls[7], "ResetDefaultCharacterYaw(3)");
    EXPECT_EQ(Calls.back(), "SetPawnResource(default 1, 2, 1, 1)");
}

// A handler that finds an earlier choice missing says which and sends nothing but the reset.
TEST_F(FPawnCreateTest, ChoicesOutOfOrderAreRefusedWithTheirMessage) {
    struct FCase {
        const char* Why;
        INT Race, Class, Gender;  // chosen first (-1: not)
        INT (ZCPawnSetupWnd::*Handler)(INT);
        const char* Message;
    };
    const FCase Cases[] = {
        {"class without race", -1, -1, -1, &ZCPawnSetupWnd::OnClassSelect, "msg 81"},
        {"gender without class", 1, -1, -1, &ZCPawnSetupWnd::OnGenderSelect, "msg 82"},
        {"hair style without gender", 1, 0, -1, &ZCPawnSetupWnd::OnHairStyleSelect, "msg 83"},
        {"face without race", -1, -1, -1, &ZCPawnSetupWnd::OnFaceSelect, "msg 81"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Setup->Clear();
        if (C.Race >= 0) Choose(C.Race, C.Class, C.Gender);
        Console->m_LoginMessage.Empty();
        TakeCalls("");
        (Setup->*C.Handler)(0);
        EXPECT_EQ(Message(), C.Message);
        for (const std::string& Call : FLobbyAreaTest::TakeCalls())
            EXPECT_TRUE(Call.rfind("SetPawnResource(default", 0) == 0 || Call.rfind("ResetDefaultCharacterYaw(", 0) == 0)
                << Call;
        EXPECT_EQ(ViewButtons(), "----");
    }
}

TEST_F(FPawnCreateTest, NameLengthIsCountedInBytesWithAShorterLimitForThai) {
    struct FCase {
        INT Language;
        INT Letters;
        bool bAccepted;
    };
    const FCase Cases[] = {{1, 16, true}, {1, 17, false}, {1, 0, false}, {5, 12, true}, {5, 13, false}};
    Choose(0, 0, 0);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Language) + "/" + std::to_string(C.Letters));
        GLanguageType = C.Language;
        Setup->GetNameBox()->Clear();
        TypeName(*FString(std::u16string(C.Letters, u'a').c_str()));
        Console->m_LoginMessage.Empty();
        INT Record[ZCPawnSetupWnd::CREATE_RECORD_VALUES] = {};
        EXPECT_EQ(Setup->GetCreateInfo(Record), C.bAccepted ? 1 : 0);
        EXPECT_EQ(Message(), C.bAccepted ? "" : "msg 80");
    }
}

TEST_F(FPawnCreateTest, TheCreateActionRefusesAMissingChoice) {
    struct FCase {
        const char* Why;
        INT Race, Class, Gender;
        const char* Message;
    };
    const FCase Cases[] = {
        {"no race", -1, -1, -1, "msg 81"},
        {"a race of two classes without a class: class id -1", 0, -1, -1, "msg 82"},
        {"no gender", 0, 1, -1, "msg 83"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Setup->Clear();
        if (C.Race >= 0) Choose(C.Race, C.Class, C.Gender);
        TypeName(TEXT("Aria"));
        Console->m_LoginMessage.Empty();
        Notify(Screen->GetFunctionWnd(), PAWNCREATE_ID_Create, 0);
        EXPECT_EQ(Message(), C.Message);
        EXPECT_TRUE(TakeRequests().empty());
    }
}

// A name the rules refuse (an NPC's in other letter case, a banned word) is emptied and never
// sent.
TEST_F(FPawnCreateTest, RefusedNamesAreEmptiedAndNotSent) {
    Choose(0, 0, 0);
    for (const TCHAR* Name : {TEXT("GATEKEEPER"), TEXT("Darnley")}) {
        SCOPED_TRACE(ToUtf8(FString(Name)));
        TypeName(Name);
        Console->m_LoginMessage.Empty();
        Notify(Screen->GetFunctionWnd(), PAWNCREATE_ID_Create, 0);
        EXPECT_EQ(Message(), "msg 204");
        EXPECT_EQ(NameBox(), "");
        EXPECT_TRUE(TakeRequests().empty());
    }
}

TEST_F(FPawnCreateTest, TheFullChoiceSendsTheWholeRecord) {
    INT Recommended[UQ5ConsoleWnd::RECOMMENDED_DATA_VALUES];
    for (INT i = 0; i < UQ5ConsoleWnd::RECOMMENDED_DATA_VALUES; i++) Recommended[i] = 100 + i + 1;  // 101 ... 120
    Console->AddRecommandedData(Recommended);
    Choose(1, 0, 1);                 // elf fighter, female
    Step(PAWNPICK_HairStyle, ">>");  // 2
    Step(PAWNPICK_HairColor, ">>>"); // 3
    Step(PAWNPICK_Face, ">");        // 1
    TypeName(TEXT("Aria"));
    TakeRequests();
    Notify(Screen->GetFunctionWnd(), PAWNCREATE_ID_Create, 0);
    const FNetRequest* R = Net->FindLastRequest(TEXT("NetCharacterCreate"));
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(ToUtf8(R->GetString(0)), "Aria");
    // Race, class id, gender, the middle of each recommended triple (values 4, 7 ... 19),
    // hair style, hair colour, face; nothing after them.
    const INT Expected[] = {1, 18, 1, 104, 107, 110, 113, 116, 119, 2, 3, 1};
    for (INT i = 0; i < 12; i++) EXPECT_EQ(R->GetInt(1 + i), Expected[i]) << i;
    for (INT i = 13; i < R->Args.Num(); i++) EXPECT_EQ(R->GetInt(i), 0) << i;
    EXPECT_EQ(Console->GetState(), Q5CONSOLE_Waiting);
}

// The name travels as two UTF-16 units a value, the first in the low half, and ends inside the
// twelve values.
TEST_F(FPawnCreateTest, TheRecordCarriesTheNameAsUnitPairs) {
    Choose(0, 0, 0);
    TypeName(TEXT("Abc"));
    INT Record[ZCPawnSetupWnd::CREATE_RECORD_VALUES] = {};
    ASSERT_EQ(Setup->GetCreateInfo(Record), 1);
    EXPECT_EQ(Record[0], (INT)(u'A' | (u'b' << 16)));
    EXPECT_EQ(Record[1], (INT)u'c');
    EXPECT_EQ(ZConsoleWnd::CharacterCreateRecordName(Record), FString(TEXT("Abc")));
    INT Full[ZCPawnSetupWnd::CREATE_RECORD_VALUES];
    for (INT& V : Full) V = (INT)(u'x' | (u'y' << 16));
    EXPECT_EQ(ZConsoleWnd::CharacterCreateRecordName(Full).Len(), 24);
}

TEST_F(FPawnCreateTest, TurnButtonsTurnWhileHeld) {
    Choose(0, 1, 0);  // default character 2
    EXPECT_EQ(ViewButtons(), "LR+-");
    TakeCalls("");
    Notify(Screen, PAWNCREATE_ID_TurnLeft, 1);
    Notify(Screen, PAWNCREATE_ID_TurnLeft, 0);
    Notify(Screen, PAWNCREATE_ID_TurnRight, 1);
    Notify(Screen, PAWNCREATE_ID_TurnRight, 0);
    EXPECT_EQ(FLobbyAreaTest::TakeCalls(),
              (std::vector<std::string>{"DefaultCharacterTurn(2, 2.00)", "DefaultCharacterStop(2)",
                                        "DefaultCharacterTurn(2, -2.00)", "DefaultCharacterStop(2)"}));
}

TEST_F(FPawnCreateTest, CloseUpTogglesItsChestViewAndEndsWhenShownAgain) {
    struct FCase {
        INT Race, Class, Gender;
        const char* Event;
    };
    const FCase Cases[] = {{0, 0, 0, "HUMAN_KMAN_CHEST"}, {2, 1, 1, "DARKELF_WWOMAN_CHEST"}, {4, 0, 1, "DWARF_KWOMAN_CHEST"}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Event);
        Setup->Clear();
        Choose(C.Race, C.Class, C.Gender);
        TakeCalls("");
        Notify(Screen, PAWNCREATE_ID_CloseUp, 0);
        EXPECT_EQ(ViewButtons(), "LR-o");
        Notify(Screen, PAWNCREATE_ID_CloseUp, 0);
        EXPECT_EQ(ViewButtons(), "LR+-");
        const std::string Name = C.Event;
        EXPECT_EQ(TakeCalls("ExecLobbyEvent"), (std::vector<std::string>{"ExecLobbyEvent(" + Name + ", 0)",
                                                                          "ExecLobbyEvent(" + Name + ", 1)"}));
    }
    Notify(Screen, PAWNCREATE_ID_CloseUp, 0);
    ASSERT_EQ(Screen->IsCloseUp(), 1);
    TakeCalls("");
    Screen->HideWindow();
    Screen->ShowWindow();
    EXPECT_EQ(Screen->IsCloseUp(), 0);
    EXPECT_EQ(ViewButtons(), "----");
    EXPECT_TRUE(TakeCalls("ExecLobbyEvent").empty());
}

// The server's refusal: its message, console state 3, and by reason the whole panel or only
// the name starts over.
TEST_F(FPawnCreateTest, TheServersRefusalClearsWhatItsReasonSays) {
    struct FCase {
        INT Reason;
        const char* Message;
        bool bNameKept, bChoiceKept;
    };
    const FCase Cases[] = {
        {0, "msg 128", true, true},  {1, "msg 77", false, false}, {2, "msg 79", false, true},
        {4, "msg 204", false, true}, {5, "msg 1882", false, true}, {6, "", true, true},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Reason);
        Setup->Clear();
        Choose(0, 0, 0);
        TypeName(TEXT("Aria"));
        Console->m_LoginMessage.Empty();
        Console->OnCharacterCreateFail(C.Reason);
        EXPECT_EQ(Message(), C.Message);
        EXPECT_EQ(NameBox(), C.bNameKept ? "Aria" : "");
        EXPECT_EQ(Picker(PAWNPICK_Race)->m_CurrentIndex, C.bChoiceKept ? 0 : -1);
        EXPECT_EQ(Console->GetState(), Q5CONSOLE_CharacterCreate);
    }
}

TEST_F(FPawnCreateTest, CancelReturnsToTheLobby) {
    Notify(Screen->GetFunctionWnd(), PAWNCREATE_ID_Cancel, 0);
    EXPECT_EQ(Console->GetState(), Q5CONSOLE_CharacterSelect);
    EXPECT_TRUE(Console->IsInUIState(TEXT("CharacterSelectState")));
}

// The class description follows the class; a new race empties it.
TEST_F(FPawnCreateTest, TheInfoPanelDescribesTheChosenClass) {
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n6003\telf fighter\n6009\tdwarf\n"), TEXT("creation test"));
    Choose(1, 0, -1);
    EXPECT_EQ(ToUtf8(Screen->GetInfoWnd()->GetInfoText()), "elf fighter");
    Step(PAWNPICK_Race, ">>>");  // dwarf
    EXPECT_EQ(ToUtf8(Screen->GetInfoWnd()->GetInfoText()), "");
    Step(PAWNPICK_Class, ">");
    EXPECT_EQ(ToUtf8(Screen->GetInfoWnd()->GetInfoText()), "dwarf");
}

// The screen opens with its default text, though every window is cleared when the first UI
// state is entered, and a new race shows it again until a class is chosen.
TEST_F(FPawnCreateTest, TheInfoPanelOpensAndRestartsWithTheDefaultText) {
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n6000\tchoose\n6003\telf fighter\n"), TEXT("creation test"));
    Screen->Clear();
    EXPECT_EQ(ToUtf8(Screen->GetInfoWnd()->GetInfoText()), "choose");
    Choose(1, 0, -1);
    EXPECT_EQ(ToUtf8(Screen->GetInfoWnd()->GetInfoText()), "elf fighter");
    Step(PAWNPICK_Race, ">");
    EXPECT_EQ(ToUtf8(Screen->GetInfoWnd()->GetInfoText()), "choose");
}

// After a new character the server sends the whole list again: the lobby holds it once.
TEST_F(FPawnCreateTest, AFreshCharacterListReplacesTheLobbysRows) {
    ZCLobbyWnd* Lobby = dynamic_cast<ZCLobbyWnd*>(Root()->GetWnd(CWND_Lobby));
    ASSERT_NE(Lobby, nullptr);
    auto SendList = [&](std::vector<const char*> Names) {
        Console->ReceiveCharacterInfo(1);
        for (const char* Name : Names) {
            User U;
            U.Name = appFromUTF8(std::string(Name));
            Console->AddCharacterInfo(U);
        }
    };
    SendList({"Aria", "Borin"});
    SendList({"Aria", "Borin", "Ysolde"});
    ASSERT_EQ(Lobby->GetCount(), 3);
    EXPECT_EQ(ToUtf8(FString(Lobby->GetPawnSelect()->GetCharacterName(2))), "Ysolde");
}

// The name box takes the focus when the creation state shows the screen, not when the root
// shows all its windows in another state.
TEST_F(FPawnCreateTest, TheNameBoxTakesTheFocusOnlyWithTheCreationState) {
    ZCEditBox* Name = Setup->GetNameBox();
    EXPECT_TRUE(Name->HasFocus());
    Console->SetUIState(TEXT("CharacterSelectState"));
    EXPECT_FALSE(Name->HasFocus());
    Root()->HideWindow();
    Root()->ShowWindow();
    EXPECT_FALSE(Name->HasFocus());
    Console->SetUIState(TEXT("CharacterCreateState"));
    EXPECT_TRUE(Name->HasFocus());
}

// The appearance handlers want the hair style first, and the face the hair colour too. The
// pickers always hold one once a gender is chosen, so the handlers are driven with the index
// -1 that no picker sends, to leave the earlier choice empty.
TEST_F(FPawnCreateTest, AppearanceChoicesWantTheEarlierOnes) {
    struct FCase {
        const char* Why;
        INT (ZCPawnSetupWnd::*Empty)(INT);  // the choice left empty
        INT (ZCPawnSetupWnd::*Handler)(INT);
        const char* Message;
        INT HairColorIndex;  // the hair-colour picker afterwards
    };
    const FCase Cases[] = {
        {"hair colour without hair style", &ZCPawnSetupWnd::OnHairStyleSelect, &ZCPawnSetupWnd::OnHairColorSelect,
         "msg 91", 0},
        {"face without hair style: the later pickers reset", &ZCPawnSetupWnd::OnHairStyleSelect,
         &ZCPawnSetupWnd::OnFaceSelect, "msg 91", -1},
        {"face without hair colour", &ZCPawnSetupWnd::OnHairColorSelect, &ZCPawnSetupWnd::OnFaceSelect, "msg 366", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Setup->Clear();
        Choose(0, 0, 0);
        (Setup->*C.Empty)(-1);
        Picker(PAWNPICK_HairColor)->m_CurrentIndex = 0;
        Console->m_LoginMessage.Empty();
        TakeCalls("");
        (Setup->*C.Handler)(0);
        EXPECT_EQ(Message(), C.Message);
        EXPECT_EQ(Picker(PAWNPICK_HairColor)->m_CurrentIndex, C.HairColorIndex);
        // Only the reset of the four spawned characters (appearance and turn); nothing applied.
        EXPECT_EQ(FLobbyAreaTest::TakeCalls().size(), 8u);
        EXPECT_EQ(ViewButtons(), "LR+-");  // the gender stays chosen
    }
}

// Each caption of the setup panel ends before the box or picker beside it, also where the
// font draws it wider than the panel's layout allows for.
TEST_F(FPawnCreateTest, LabelsEndBeforeTheirBoxes) {
    LoadUIFont();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n872\tName\n164\tRace\n165\tClass\n166\tGender\n")
                                       TEXT("167\tHair\n168\tColour\n169\tFace\n"),
                                   TEXT("labels"));
    UCanvas* Canvas = ConstructObject<UCanvas>();
    Canvas->Init(1024, 768, CANVAS_Recording);
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    Setup->OnPaint(&Device);
    INT Labels = 0;
    for (const FCanvasCall& Call : Canvas->Calls) {
        if (!Call.Name.ExactEquals(FString(TEXT("DrawText")))) continue;
        const FString Text = Call.Args(3).AsString();
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Text);
        EXPECT_GT(Size.Width, 0);
        const INT Y = Call.Args(1).AsInt();
        // The box on the label's line: the name box on the first, a picker on the others.
        ZCWnd* Box = Setup->GetNameBox();
        for (INT i = 0; i < PAWNPICK_Count; i++)
            if (Y >= Picker(i)->GetWindowRect().Y && Y < Picker(i)->GetWindowRect().Y + 17) Box = Picker(i);
        EXPECT_LE(Call.Args(0).AsInt() + Size.Width, Box->GetWindowRect().X) << ToUtf8(Text);
        EXPECT_GE(Call.Args(0).AsInt(), Setup->GetWindowRect().X) << ToUtf8(Text);
        Labels++;
    }
    EXPECT_EQ(Labels, 7);
}
