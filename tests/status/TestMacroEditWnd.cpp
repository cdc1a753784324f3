// The macro editor: which command lines a macro may hold, the save's checks and messages, the
// make-macro request it sends (against a golden list), the icon and the description.
#include <gtest/gtest.h>

#include "ShortcutTestSupport.h"
#include "ZEditBox.h"
#include "ZMultiEdit.h"

namespace {

class FMacroEditTest : public FShortcutTest {
protected:
    void SetUp() override {
        FShortcutTest::SetUp();
        Edit = Editor();
        ASSERT_NE(Edit, nullptr);
        ASSERT_NE(MacroList(), nullptr);
    }
    // The twelve lines as given (missing ones empty).
    void SetLines(const std::vector<const char*>& Lines) {
        ZCMacroEditList* List = Edit->GetLineList();
        List->EmptyLines();
        for (size_t i = 0; i < Lines.size(); i++) {
            const std::string T = Lines[i];
            List->SetLineText((INT)i, *FString(appFromUTF8(T.c_str(), (INT)T.size())));
        }
    }
    void SetName(const char* Name) {
        Edit->GetNameBox()->Clear();
        const std::string T = Name;
        Edit->GetNameBox()->SetString(*FString(appFromUTF8(T.c_str(), (INT)T.size())), 1);
    }
    ZCMacroEditWnd* Edit = nullptr;
};

}  // namespace

// The line check: filled lines from line 0 on without gaps; shortcut commands name a page and
// a position whose slot holds no macro; a delay of at least a second; builder and client
// commands only for a builder; no command beyond the known kinds.
TEST_F(FMacroEditTest, TheLineCheckRefusesGapsMacroSlotsAndUnknownCommands) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Macro, 0, 41), 1);
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 1, SkillSpark), 1);
    const struct {
        const char* Why;
        std::vector<const char*> Lines;
        UBOOL bBuilder;
        INT Safe;
    } Cases[] = {
        {"three lines", {"hi", "/skill Spark", "/delay 5"}, 0, 1},
        {"a gap", {"a", "b", "c", "", "e"}, 0, 0},
        {"line 0 empty", {"", "b"}, 0, 0},
        {"no lines", {}, 0, 0},
        {"a shortcut to a macro slot", {"a", "b", "/shortcut 1 1"}, 0, 0},
        {"a forced shortcut to a macro slot", {"/forceshortcut 1 1"}, 0, 0},
        {"a shortcut to a skill slot", {"/standshortcut 1 2"}, 0, 1},
        {"a shortcut to page 11", {"/shortcut 11 1"}, 0, 0},
        {"a shortcut to position 13", {"/shortcut 1 13"}, 0, 0},
        {"a shortcut without a position", {"/shortcut 1"}, 0, 0},
        {"a delay of 0", {"/delay 0"}, 0, 0},
        {"a delay without seconds", {"/delay"}, 0, 0},
        {"a builder command of a player", {"//kill"}, 0, 0},
        {"a client command of a player", {"///stat fps"}, 0, 0},
        {"a builder command of a builder", {"//kill"}, 1, 1},
        {"a command of kind 200", {"/beyond"}, 0, 0},
        {"an unknown command", {"/nosuchword"}, 0, 0},
        {"twelve lines", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 0, 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Console->GetPlayerInfo()->BuilderLevel = C.bBuilder ? 1 : 0;
        SetLines(C.Lines);
        EXPECT_EQ(Edit->GetLineList()->IsSafeMacro(), C.Safe);
    }
    Console->GetPlayerInfo()->BuilderLevel = 0;
}

// The save sends the macro: id (0 for a new one), name, the stored description and acronym,
// icon, the count of filled lines, then five values for each of the twelve lines.
TEST_F(FMacroEditTest, SavingSendsTheMacroAsTheGoldenList) {
    SendMacros({MakeMacro(41, "Alpha", {{1, MACROLINE_Delay, 1, 0, nullptr}}, 3, "Al")});
    const struct {
        const char* Why;
        INT EditIndex;
        std::vector<const char*> Lines;
        const char* Name;
        const char* Request;
    } Cases[] = {
        {"a new macro", 1,
         {"/skill Spark", "/shortcut 3 12", "/delay 5", "/forceshortcut 1 2", "hello there", "/skill Nothing"},
         "Beta",
         "NetMakeMacro(0, \"Beta\", \"\", \"\", 0, 6, 1, 1, 2, 1, \"\", 2, 4, 2, 11, \"\", 3, 6, 5, 0, \"\", 4, 3, 0, 0, "
         "\"/forceshortcut 1 2\", 5, 3, 0, 0, \"hello there\", 6, 1, 0, 0, \"\", 7, 3, 0, 0, \"\", 8, 3, 0, 0, \"\", 9, 3, 0, "
         "0, \"\", 10, 3, 0, 0, \"\", 11, 3, 0, 0, \"\", 12, 3, 0, 0, \"\")"},
        {"an existing macro keeps its id, icon, acronym and twelve lines", 0,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "/delay 9"},
         "Alpha",
         "NetMakeMacro(41, \"Alpha\", \"\", \"Al\", 3, 12, 1, 3, 0, 0, \"1\", 2, 3, 0, 0, \"2\", 3, 3, 0, 0, \"3\", 4, 3, 0, "
         "0, \"4\", 5, 3, 0, 0, \"5\", 6, 3, 0, 0, \"6\", 7, 3, 0, 0, \"7\", 8, 3, 0, 0, \"8\", 9, 3, 0, 0, \"9\", 10, 3, 0, "
         "0, \"10\", 11, 3, 0, 0, \"11\", 12, 6, 9, 0, \"\")"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        MacroList()->SetEditIndex(C.EditIndex);
        Edit->ShowWindow();
        SetLines(C.Lines);
        SetName(C.Name);
        TakeRequests();
        EXPECT_EQ(Edit->OnSave(), 1);
        EXPECT_EQ(TakeRequests(), C.Request);
        EXPECT_FALSE(Edit->IsShowWindow());
        EXPECT_EQ(TakeSystemLines(), "");
    }
}

// The editor keeps its macro while the server's list comes again (after a deletion, or with a
// macro saved just before): the save names the macro that was opened, a new macro stays new,
// and a macro that has left the list is not saved over another.
TEST_F(FMacroEditTest, TheSaveNamesTheMacroOpenedWhateverTheListDidMeanwhile) {
    auto M = [](INT ID, const char* Name) { return MakeMacro(ID, Name, {{1, MACROLINE_Delay, 1, 0, nullptr}}); };
    const struct {
        const char* Why;
        INT EditIndex;  // in the list Alpha (41), Beta (42)
        std::vector<ZMacroData> Again;
        const char* SentID;  // the request's first value; "" when nothing is sent
    } Cases[] = {
        {"Beta, the list again without Alpha", 1, {M(42, "Beta"), M(43, "Gamma")}, "42"},
        {"Beta, the list again reordered", 1, {M(42, "Beta"), M(41, "Alpha")}, "42"},
        {"Beta, the list again without Beta", 1, {M(41, "Alpha"), M(43, "Gamma")}, ""},
        {"a new macro, the list again one longer", 2, {M(41, "Alpha"), M(42, "Beta"), M(43, "Gamma")}, "0"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendMacros({M(41, "Alpha"), M(42, "Beta")});
        MacroList()->SetEditIndex(C.EditIndex);
        Edit->ShowWindow();
        SetLines({"hi"});
        SetName("Delta");
        SendMacros(C.Again);
        TakeRequests();
        TakeSystemLines();
        EXPECT_EQ(Edit->OnSave(), 1);
        const std::string Sent = TakeRequests();
        if (!*C.SentID) EXPECT_EQ(Sent, "");
        else EXPECT_EQ(Sent.rfind(std::string("NetMakeMacro(") + C.SentID + ", \"Delta\"", 0), 0u) << Sent;
        EXPECT_EQ(TakeSystemLines(), "");
    }
}

// A save that fails says why in the chat and sends nothing: unsafe lines (810), no name (838),
// another macro's name in any case (839). The edited macro may keep its own name in any case.
TEST_F(FMacroEditTest, RefusedSavesSayWhyAndSendNothing) {
    SendMacros({MakeMacro(41, "Alpha", {{1, MACROLINE_Delay, 1, 0, nullptr}}),
                MakeMacro(42, "Beta", {{1, MACROLINE_Delay, 1, 0, nullptr}})});
    const struct {
        const char* Why;
        INT EditIndex;
        const char* Line0;
        const char* Name;
        const char* Message;  // "" when sent
    } Cases[] = {
        {"unsafe lines", 0, "/delay 0", "Alpha", "Unsafe"},
        {"no name", 0, "hi", "", "NoName"},
        {"another macro's name", 0, "hi", "beta", "Taken"},
        {"a new macro with a taken name", 2, "hi", "ALPHA", "Taken"},
        {"its own name in capitals", 0, "hi", "ALPHA", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        MacroList()->SetEditIndex(C.EditIndex);
        Edit->ShowWindow();
        SetLines({C.Line0});
        SetName(C.Name);
        TakeRequests();
        TakeSystemLines();
        Edit->OnSave();
        EXPECT_EQ(TakeSystemLines(), C.Message);
        EXPECT_EQ(TakeRequests().empty(), *C.Message != 0);
        EXPECT_EQ(Edit->IsShowWindow(), *C.Message != 0);
    }
}

// The icon goes round the seven both ways; the description window keeps at most 32
// characters (message 837 otherwise) and the save stores it with the acronym.
TEST_F(FMacroEditTest, IconsGoRoundAndTheDescriptionKeepsItsLimit) {
    MacroList()->SetEditIndex(0);
    Edit->ShowWindow();
    EXPECT_EQ(Edit->GetIconIndex(), 0);
    for (INT i = 0; i < 7; i++) Edit->OnNextIcon();
    EXPECT_EQ(Edit->GetIconIndex(), 0);
    Edit->OnPrevIcon();
    EXPECT_EQ(Edit->GetIconIndex(), 6);

    ZCMacroInfoWnd* Info = InfoWnd();
    ASSERT_NE(Info, nullptr);
    Edit->OnDescription();
    EXPECT_TRUE(Info->IsShowWindow());
    Info->SetText(TEXT("123456789012345678901234567890123"));
    EXPECT_EQ(Info->OnOK(), 0);
    EXPECT_EQ(TakeSystemLines(), "Long");
    EXPECT_TRUE(Info->IsShowWindow());
    Info->SetText(TEXT("Opens the fight"));
    EXPECT_EQ(Info->OnOK(), 1);
    EXPECT_FALSE(Info->IsShowWindow());
    SetLines({"hi"});
    SetName("Gamma");
    Edit->SetAcronymText(TEXT("GA"));
    TakeRequests();
    ASSERT_EQ(Edit->OnSave(), 1);
    EXPECT_EQ(TakeRequests(),
              "NetMakeMacro(0, \"Gamma\", \"Opens the fight\", \"GA\", 6, 1, 1, 3, 0, 0, \"hi\", 2, 3, 0, 0, \"\", 3, 3, 0, 0, "
              "\"\", 4, 3, 0, 0, \"\", 5, 3, 0, 0, \"\", 6, 3, 0, 0, \"\", 7, 3, 0, 0, \"\", 8, 3, 0, 0, \"\", 9, 3, 0, 0, \"\", "
              "10, 3, 0, 0, \"\", 11, 3, 0, 0, \"\", 12, 3, 0, 0, \"\")");
}

// Showing the editor gives its first line the focus only while the current UI state holds the
// editor: the in-game root shows every window it holds at once, and a line of an editor that
// is not up would take the keys from the game.
TEST_F(FMacroEditTest, TheFirstLineTakesTheFocusOnlyInTheEditorsUIState) {
    ZCEditBox* First = Edit->GetLineList()->GetLine(0);
    ASSERT_NE(First, nullptr);
    const struct {
        const char* Why;
        UBOOL bInState;
    } Cases[] = {{"a state without the editor", 0}, {"the editor's state", 1}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        if (C.bInState) Console->RegisterUIState(Edit, TEXT("GamingState"));
        Console->SetUIState(TEXT("GamingState"));
        Edit->HideWindow();
        First->KillFocus();
        Edit->ShowWindow();
        EXPECT_EQ(First->HasFocus() != 0, C.bInState != 0);
    }
}
