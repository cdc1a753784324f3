// velpane-host with its demo plugin: the demo's own scenario runs headless, and its
// screenshots show windows that change where the scenario changed something (typing and
// the log-on button, a click bringing a panel to the front, a drag) and stay the same
// elsewhere.
#include "HostRunSupport.h"

namespace fs = std::filesystem;

namespace {

class HostDemo : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("demo.scenario");
        ASSERT_TRUE(std::filesystem::exists(Bin / "libvelpane-demo.so")) << "the demo plugin is built beside the host";
    }
};

TEST_F(HostDemo, ScenarioScreenshotsShowWhatChanged) {
    const FHostRun R = RunTourRow("demo", "--screenshot end.png");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Demo: "), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("secret"), std::string::npos) << "the password was logged:\n" << R.Output;

    const FHostPicture Start = Load("demo-01-start.png"), Logon = Load("demo-02-logon.png"),
                   Front = Load("demo-03-front.png"), Dragged = Load("demo-04-dragged.png"),
                   Controls = Load("demo-05-controls.png"), Minimised = Load("demo-06-minimised.png"),
                   Restored = Load("demo-07-restored.png"), Tooltip = Load("demo-08-tooltip.png"),
                   Effect = Load("demo-08-effect.png"), Dialog = Load("demo-09-dialog.png");
    for (const FHostPicture* P :
         {&Start, &Logon, &Front, &Dragged, &Controls, &Minimised, &Restored, &Tooltip, &Effect, &Dialog}) {
        ASSERT_EQ(P->Width, 1024);
        ASSERT_EQ(P->Height, 768);
    }
    // The panels (1024 x 768 layout of the demo): log-on, character and notes.
    const FHostArea LogonPanel{112, 120, 300, 210}, LogonFields{212, 158, 180, 50}, LogonStatus{128, 290, 270, 36};
    const FHostArea CharacterText{584, 126, 170, 60}, CharacterUnderNotes{500, 296, 200, 26};
    const FHostArea NotesBefore{362, 330, 360, 180}, NotesAfter{462, 490, 360, 180}, NotesStretched{470, 690, 340, 40};
    const FHostArea LogonNotOverlapped{114, 122, 236, 160}, TopStrip{0, 0, 1024, 22};
    const FHostArea ServerAndAmount{50, 460, 250, 54};

    // Windows are drawn: textured panels and text, not one colour.
    EXPECT_GT(Colours(Start, LogonPanel), 16u);
    EXPECT_GT(Colours(Start, NotesBefore), 16u);
    EXPECT_GT(Colours(Start, CharacterText), 8u);

    // Typing and the log-on button changed the fields and the status line, nothing else
    // of the panel's neighbours.
    EXPECT_GT(Changed(Start, Logon, LogonFields), 0.01);
    EXPECT_GT(Changed(Start, Logon, LogonStatus), 0.02);
    EXPECT_EQ(Changed(Start, Logon, CharacterText), 0.0);
    EXPECT_EQ(Changed(Start, Logon, TopStrip), 0.0);

    // The click brought the character panel over the notes where they overlap.
    EXPECT_GT(Changed(Logon, Front, CharacterUnderNotes), 0.05);
    // The character panel hides what lies under it: the text of the sample panel below (a
    // line between its title bar and its portrait) leaves no edges on its bare ground.
    EXPECT_EQ(HostEdges(Controls, FHostArea{505, 111, 70, 12}, 12), 0) << "text shows through the character panel";
    EXPECT_EQ(Changed(Logon, Front, LogonNotOverlapped), 0.0);

    // The drag moved the notes panel and its children down and right; the grip stretched it
    // 60 pixels further down.
    EXPECT_GT(Changed(Front, Dragged, NotesBefore), 0.3);
    EXPECT_GT(Changed(Front, Dragged, NotesAfter), 0.3);
    EXPECT_GT(Changed(Front, Dragged, NotesStretched), 0.9);
    EXPECT_GT(Colours(Dragged, NotesAfter), 16u);
    EXPECT_EQ(Changed(Front, Dragged, LogonNotOverlapped), 0.0);
    EXPECT_EQ(Changed(Front, Dragged, CharacterText), 0.0);

    // "Drop..." opened the general dialog over the desk.
    EXPECT_GT(Changed(Tooltip, Dialog, FHostArea{0, 0, 1024, 768}), 0.02);

    // The combo box shows another server and the spin another amount; the notes stay.
    EXPECT_GT(Changed(Dragged, Controls, ServerAndAmount), 0.01);
    // (Inside its border, which loses the focus colour.)
    EXPECT_EQ(Changed(Dragged, Controls, FHostArea{464, 492, 356, 176}), 0.0);

    // Minimised and closed: both panels are gone from their places (the icon is smaller
    // than the panel) ...
    EXPECT_GT(Changed(Controls, Minimised, LogonNotOverlapped), 0.5);
    EXPECT_GT(Changed(Controls, Minimised, CharacterText), 0.3);
    EXPECT_GT(Changed(Controls, Minimised, FHostArea{530, 130, 230, 180}), 0.5);
    // ... and back as they were.
    EXPECT_EQ(Changed(Controls, Restored, LogonNotOverlapped), 0.0);
    EXPECT_EQ(Changed(Controls, Restored, CharacterText), 0.0);

    // Hovering the log-on button shows its tooltip above it, drawn over the panel.
    EXPECT_GT(Changed(Restored, Tooltip, FHostArea{214, 228, 190, 18}), 0.2);
    EXPECT_EQ(Changed(Restored, Tooltip, FHostArea{464, 492, 356, 176}), 0.0);

    // The character's effects sit in a row under its bars. Their times below a minute are
    // written over the icons and count down, so the row changes between two pictures
    // seconds apart (the panel itself stays where it was).
    const FHostArea EffectRow{672, 282, 96, 24}, EffectTooltip{704, 208, 130, 56};
    EXPECT_GT(Changed(Dragged, Restored, EffectRow), 0.005) << "no effect icons, or their times stand still";
    // Resting the cursor on an effect shows its tooltip beside it; the button's is gone.
    EXPECT_GT(Changed(Tooltip, Effect, EffectTooltip), 0.5) << "no tooltip for the hovered effect";
    EXPECT_GT(Changed(Tooltip, Effect, FHostArea{214, 228, 190, 18}), 0.2);

    // The journal from the strip: a list of members with a header, then each tab shows its
    // own page in the same place; the bag appears with its items.
    const FHostPicture Journal = Load("demo-10-journal.png"), Chat = Load("demo-11-chat.png"),
                   Roster = Load("demo-12-roster.png"), Quests = Load("demo-13-quests.png"), Bag = Load("demo-14-bag.png");
    const FHostArea JournalPage{318, 120, 380, 240}, BagGrid{740, 352, 216, 108};
    EXPECT_GT(Changed(Dialog, Journal, JournalPage), 0.3);
    // Cancel closed the dialog: its number pad, beside and below the journal, is gone.
    EXPECT_GT(Changed(Dialog, Journal, FHostArea{610, 385, 110, 55}), 0.5) << "the dialog stayed open";
    EXPECT_GT(Colours(Journal, JournalPage), 16u);
    EXPECT_GT(Changed(Journal, Chat, JournalPage), 0.05);
    EXPECT_GT(Changed(Chat, Roster, JournalPage), 0.05);
    EXPECT_GT(Changed(Roster, Quests, JournalPage), 0.3);
    EXPECT_GT(Changed(Quests, Bag, BagGrid), 0.3);
    EXPECT_GT(Colours(Bag, BagGrid), 16u);
}

// Text reaches the log-on panel's account field through the input method: a system input
// method's composition and commit, and Korean composed from the 2-set keyboard.
TEST_F(HostDemo, InputMethodTextReachesTheAccountField) {
    WriteGameFile("compose.scenario",
                  "0.1 click 300 167\n"
                  "0.2 text ab\n"
                  "0.3 compose \xE3\x81\x8B\n"          // a composition in progress
                  "0.4 commit \xE6\xBC\xA2\n"           // committed: one CJK character
                  "0.5 text c\n"
                  "0.6 click 250 261\n"
                  "0.7 quit\n");
    FHostRun R = RunHost("--demo --verbose --frames 100 --scenario compose.scenario");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    EXPECT_NE(R.Output.find("Demo: log on as \"ab\xE6\xBC\xA2" "c\""), std::string::npos) << R.Output;
    const size_t Start = R.Output.find("message 0x010d"), Comp = R.Output.find("message 0x010f"),
                 End = R.Output.find("message 0x010e");
    ASSERT_NE(Start, std::string::npos) << R.Output;
    EXPECT_LT(Start, Comp);
    EXPECT_LT(Comp, End);

    WriteGameFile("korean.scenario",
                  "0.1 click 300 167\n"
                  "0.2 text gksrmf\n"  // two syllables on the 2-set keyboard
                  "0.3 key VK_RETURN\n"
                  "0.4 click 250 261\n"
                  "0.5 quit\n");
    FHostRun K = RunHost("--demo --ime korean --frames 100 --scenario korean.scenario");
    ASSERT_EQ(K.ExitCode, 0) << K.Output;
    if (K.Output.find("Korean composition is not built in") != std::string::npos)
        GTEST_SKIP() << "built without libhangul";
    EXPECT_NE(K.Output.find("Demo: log on as \"\xED\x95\x9C\xEA\xB8\x80\""), std::string::npos) << K.Output;
}

TEST_F(HostDemo, WithoutDemoNothingIsBuiltAndBadDemoOrLayoutArgumentsAreClearErrors) {
    FHostRun Plain = RunHost("--frames 2 --screenshot plain.png");
    ASSERT_EQ(Plain.ExitCode, 0) << Plain.Output;
    EXPECT_EQ(Plain.Output.find("demo plugin"), std::string::npos) << Plain.Output;

    FHostRun Cancelled = RunHost("--demo --no-demo --frames 2 --screenshot plain.png");
    ASSERT_EQ(Cancelled.ExitCode, 0) << Cancelled.Output;
    EXPECT_EQ(Cancelled.Output.find("demo plugin"), std::string::npos) << Cancelled.Output;

    FHostRun Missing = RunHost("--demo-plugin '" + GamePath("none.so") + "' --frames 2");
    EXPECT_EQ(Missing.ExitCode, 2) << Missing.Output;
    EXPECT_NE(Missing.Output.find("did not load"), std::string::npos) << Missing.Output;

    FHostRun BadLayout = RunHost("--ime klingon --frames 2");
    EXPECT_EQ(BadLayout.ExitCode, 2) << BadLayout.Output;
    EXPECT_NE(BadLayout.Output.find("--ime wants english, korean, japanese, taiwan, chinese or thai"), std::string::npos)
        << BadLayout.Output;
}

// With --ime japanese the edit boxes get the Japanese input-method object, and the simulated
// input method's candidate list opens the game's candidate box under the account field; a
// picked candidate closes it and becomes the account's text.
TEST_F(HostDemo, JapaneseCandidateListShowsTheGameCandidateBox) {
    if (!ContentFontHas(u'\u65E5'))
        GTEST_SKIP() << "the UI font has no CJK glyphs: it was generated without fonts-nanum (./run installs it)";
    const std::string ImeScenario = (fs::path(Scenario).parent_path() / "ime.scenario").string();
    ASSERT_TRUE(fs::exists(ImeScenario)) << "the build copies host/demo/ime.scenario to " << ImeScenario;
    const FHostRun R = RunTourRow("ime", "--screenshot end.png");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    // 日本語, the first candidate.
    EXPECT_NE(R.Output.find("Demo: log on as \"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\""), std::string::npos) << R.Output;

    const FHostPicture Start = Load("ime-01-start.png"), Open = Load("ime-02-candidates.png"),
                   Picked = Load("ime-03-picked.png");
    // Below the account field (212..392 x 158..178): the box's rows, then the panel again.
    const FHostArea UnderField{214, 182, 90, 120}, Field{214, 160, 176, 16}, Beside{330, 190, 60, 20};
    EXPECT_GT(Changed(Start, Open, UnderField), 0.5);
    EXPECT_GT(Colours(Open, UnderField), 16u) << "the box has its frame, highlight and text";
    EXPECT_EQ(Changed(Start, Open, Beside), 0.0) << "the box is no wider than its candidates need";
    EXPECT_EQ(Changed(Start, Picked, UnderField), 0.0) << "the box closed after the pick";
    EXPECT_GT(Changed(Start, Picked, Field), 0.02);
    // Its empty rows hide the log-on panel under them (a button and a line of text there).
    const FHostArea EmptyRows{226, 254, 80, 48};
    EXPECT_GT(Colours(Start, EmptyRows), 4u);
    EXPECT_LE(Colours(Open, EmptyRows), 2u) << "the panel shows through the box";
}

// What the game hears of the simulated candidate list: opened, changed, closed by an empty
// list and by the end of the composition; a pick without a list is only logged.
TEST_F(HostDemo, CandidateListNotificationsFollowTheScenario) {
    WriteGameFile("cand.scenario",
                  "0.1 click 300 167\n"
                  "0.2 compose abc\n"
                  "0.3 candidates one | two | three\n"
                  "0.4 candidates four|five\n"
                  "0.5 candidates\n"
                  "0.6 candidates\n"  // nothing open: nothing to close
                  "0.7 pick 1\n"
                  "0.8 candidates six\n"
                  "0.9 pick 2\n"      // no second entry
                  "1.0 compose\n"     // the composition ends, its list with it
                  "1.1 quit\n");
    const FHostRun R = RunHost("--demo --ime japanese --verbose --frames 100 --scenario cand.scenario");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    std::string Heard;
    const std::string Notify = "message 0x0282 (";
    for (size_t At = R.Output.find(Notify); At != std::string::npos; At = R.Output.find(Notify, At + 1)) {
        const char Command = R.Output[At + Notify.size()];
        if (Command >= '3' && Command <= '5' && R.Output[At + Notify.size() + 1] == ',') Heard += Command;
    }
    // 5 open, 3 change, 4 close.
    EXPECT_EQ(Heard, "53454") << R.Output;
    EXPECT_NE(R.Output.find("pick: no candidate list is open"), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("pick: the candidate list has no entry 2"), std::string::npos) << R.Output;
    EXPECT_NE(R.Output.find("language type 2 for this run"), std::string::npos) << R.Output;
}

// A real click on the third row of the game's candidate box chooses that candidate through
// the input method: the list closes and the composition becomes the candidate, while the
// account field keeps the focus and the composition goes on.
TEST_F(HostDemo, ClickOnTheCandidateBoxConvertsTheComposition) {
    WriteGameFile("click.scenario",
                  "0.1 click 300 167\n"
                  "0.2 compose \xE3\x81\xAB\xE3\x81\xBB\xE3\x82\x93\xE3\x81\x94\n"  // にほんご
                  "0.3 candidates \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E | "               // 日本語
                  "\xE3\x81\xAB\xE3\x81\xBB\xE3\x82\x93\xE3\x81\x94 | "               // にほんご
                  "\xE3\x83\x8B\xE3\x83\x9B\xE3\x83\xB3\xE3\x82\xB4\n"               // ニホンゴ
                  "0.4 click 240 213\n"
                  "0.6 quit\n");
    const FHostRun R = RunHost("--demo --ime japanese --verbose --frames 100 --scenario click.scenario");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    const size_t Opened = R.Output.find("message 0x0282 (5, 1)"), Closed = R.Output.find("message 0x0282 (4, 1)");
    ASSERT_NE(Opened, std::string::npos) << R.Output;
    ASSERT_NE(Closed, std::string::npos) << "the click did not reach the candidate box:\n" << R.Output;
    // A new composition follows the pick (its text is never logged); nothing cancelled or
    // ended it.
    const size_t Converted = R.Output.find("message 0x010f (values not logged)", Closed);
    EXPECT_NE(Converted, std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("message 0x010e", Opened), std::string::npos) << R.Output;
}

TEST_F(HostDemo, BadInputMethodArgumentsAndLinesAreClearErrors) {
    struct FCase {
        const char* Args;
        const char* Scenario;  // written to bad.scenario when not null
        const char* Message;
    } Cases[] = {
        {"--ime", nullptr, "--ime needs a value"},
        {"--ime Japanese", nullptr, "--ime wants english, korean"},
        {"", "0.1 pick 0\n", "line 1: pick wants the number of a candidate"},
        {"", "0.1 pick first\n", "line 1: pick wants the number of a candidate"},
        {"", "0.1 compose a\n0.2 candidates a | | b\n", "line 2: candidates: entry 2 is empty"},
        {"", "0.1 candidates a|\n", "line 1: candidates: entry 2 is empty"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Args) + (C.Scenario ? C.Scenario : ""));
        std::string Args = "--frames 2 ";
        if (C.Scenario) {
            WriteGameFile("bad.scenario", C.Scenario);
            Args += "--scenario bad.scenario ";
        }
        Args += C.Args;  // last: "--ime" alone has no value after it
        const FHostRun R = RunHost(Args);
        EXPECT_EQ(R.ExitCode, 2) << R.Output;
        EXPECT_NE(R.Output.find(C.Message), std::string::npos) << R.Output;
    }
}

}  // namespace
