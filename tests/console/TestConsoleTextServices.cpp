// The console's text, dialog and sound services: the banned-word filter (case, repeats, a
// replacement that holds the word, the caller's buffer), the character-name check, the
// quest display switch, the general dialog by window flag, the disconnection notice by
// reason and state, the system menu's request, the siege date and the engine commands.
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

#include <string>
#include <vector>

namespace {

// Every test here starts with the console kept at its in-game root and with the banned words, two
// NPC names and three system messages loaded. The tear-down clears the shared game data before the
// base tear-down runs, so no table outlives its test.
class FConsoleTextServicesTest : public FConsoleTest {
protected:
    void SetUp() override {
        // Set before the base set-up runs, so the start-up it performs sees it.
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        SetBannedWords(TEXT("***"), {TEXT("darn"), TEXT("heck"), TEXT("Blight")});
    }
    void TearDown() override {
        // GQ5GameData is global, so it is emptied here or the next test would start with these
        // tables.
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // Clears all of the game data, not only the banned words, and so loads the NPC names and
    // system messages again on each call. The loop tests that call it once per case keep both
    // tables this way. Rows are tab-separated under a "kind\ttext" header, with one replacement
    // row and one row per word.
    static void SetBannedWords(const TCHAR* Replacement, std::initializer_list<const TCHAR*> Words) {
        GQ5GameData.Clear();
        FString Rows = TEXT("kind\ttext\n");
        Rows += FString::Printf(TEXT("replacement\t%s\n"), Replacement);
        for (const TCHAR* W : Words) Rows += FString::Printf(TEXT("word\t%s\n"), W);
        // The parse returns the number of rows it skipped (the malformed-row test expects 1 for
        // one bad row), so 0 means every row loaded.
        ASSERT_EQ(GQ5GameData.ParseBannedWords(Rows, TEXT("banned")), 0);
        ASSERT_EQ(GQ5GameData.ParseNpcNames(TEXT("id\tname\n7100\tGatekeeper\n7101\tWarden Ilsa\n"), TEXT("npc")), 0);
        // Message 125 feeds the system menu request, 127 the disconnection notice and 713 the
        // siege date text. The columns are id, text, sound, voice, kind and colour.
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n"
                                                   "125\tRestart?\tNone\tNone\t4\tFFFF6464\n"
                                                   "127\tConnection lost.\tNone\tNone\t4\tFFFF6464\n"
                                                   "713\t$s1-$s2-$s3 $s4:$s5\tNone\tNone\t0\tFFB09B79\n"),
                                              TEXT("services")),
                  0);
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // First() is the box the dialog tests expect for UseFirstDialog 1 and the one the notices
    // open; Second() is the other.
    ZCGaraDialogBox* First() const { return Console->m_pGaraDialogBox1; }
    ZCGaraDialogBox* Second() const { return Console->m_pGaraDialogBox2; }
};

// Found is a flag, not a count: "DARN and Heck" makes two replacements and still expects 1. Each
// case loads its own replacement. The "darned" case shows that replaced text is not scanned again:
// "darn darn" becomes "darned darned" and stops.
TEST_F(FConsoleTextServicesTest, BannedWordsAreReplacedWhereverTheyStand) {
    struct FCase {
        const TCHAR* Replacement;
        const TCHAR* Text;
        const char* Expected;
        INT Found;
        const char* Why;
    } Cases[] = {
        {TEXT("***"), TEXT("oh darn it"), "oh *** it", 1, "one word"},
        {TEXT("***"), TEXT("DARN and Heck"), "*** and ***", 1, "A-Z of the text ignore case"},
        {TEXT("***"), TEXT("a blight here"), "a *** here", 1, "a word listed with capitals matches too"},
        {TEXT("***"), TEXT("heckheck darndarn"), "****** ******", 1, "repeats, side by side"},
        {TEXT("***"), TEXT("clean text"), "clean text", 0, "nothing to replace"},
        {TEXT("***"), TEXT(""), "", 0, "empty text"},
        {TEXT("darned"), TEXT("darn darn"), "darned darned", 1, "a replacement holding the word ends"},
        {TEXT("heck"), TEXT("darn"), "heck", 1, "a replacement that is a later word ends as well"},
        {TEXT(""), TEXT("xdarnx"), "xx", 1, "an empty replacement removes the word"},
        {TEXT("***"), TEXT("line\r\ndarn"), "line\r\n***", 1, "line breaks stay"},
    };
    for (const FCase& C : Cases) {
        SetBannedWords(C.Replacement, {TEXT("darn"), TEXT("heck"), TEXT("Blight")});
        FString Text(C.Text);
        // The FString form rewrites the text in place and returns whether anything was replaced.
        EXPECT_EQ(ZConsoleWnd::FilterBannedWords(Text), C.Found) << C.Why;
        EXPECT_EQ(ToUtf8(Text), C.Expected) << C.Why;
    }
}

// The buffer form never writes past the caller's room (the text grows with each
// replacement), cuts on a character boundary, and still reports the find.
TEST_F(FConsoleTextServicesTest, BannedWordFilterKeepsToTheCallersBuffer) {
    // The replacement is one unit longer than "darn", so each find grows the text by one. Units
    // counts the terminator. For example, "darn x" (6 units) becomes 7 units plus the terminator,
    // which fits 8 but not 7, where the final "x" is cut. "darn darn" grows to 11 units, so a room
    // of 10 keeps 9 of them: "***** ***". In the last case, cutting inside the surrogate pair
    // would split it, so both of its units go.
    SetBannedWords(TEXT("*****"), {TEXT("darn")});
    struct FCase {
        const TCHAR* Text;
        INT Units;
        const char* Expected;
        INT Found;
    } Cases[] = {
        {TEXT("darn x"), 8, "***** x", 1},
        {TEXT("darn x"), 7, "***** ", 1},
        {TEXT("darn darn"), 10, "***** ***", 1},
        {TEXT("darn"), 64, "*****", 1},
        {TEXT("ok"), 3, "ok", 0},
        {TEXT("darn\xD83D\xDE00"), 7, "*****", 1},
    };
    for (const FCase& C : Cases) {
        // Four '#' guard units sit past the stated room; the check after the call proves none of
        // them was written.
        std::vector<TCHAR> Buffer(C.Units + 4, (TCHAR)'#');
        // The copy includes the terminator, so the filter sees a proper end even where the text
        // fills the room.
        appMemcpy(Buffer.data(), C.Text, (appStrlen(C.Text) + 1) * sizeof(TCHAR));
        EXPECT_EQ(ZConsoleWnd::FilterBannedWords(Buffer.data(), C.Units), C.Found) << C.Expected;
        EXPECT_EQ(ToUtf8(Buffer.data()), C.Expected);
        for (INT i = C.Units; i < C.Units + 4; ++i) EXPECT_EQ(Buffer[i], (TCHAR)'#') << C.Expected;
    }
    // A null buffer finds nothing and reports 0.
    EXPECT_EQ(ZConsoleWnd::FilterBannedWords(nullptr, 8), 0);
}

// A row that is no word or replacement, or an empty word (which would match everywhere and
// never let a text go), is skipped with a report.
TEST_F(FConsoleTextServicesTest, MalformedBannedWordRowsAreSkippedWithAReport) {
    // For each bad row, the parse must skip it, load no word, return 1 and leave exactly one
    // report whose text holds the expected phrase.
    struct {
        const TCHAR* Text;
        const char* Report;
    } Cases[] = {
        {TEXT("h\nword\t\n"), "empty banned word"},
        {TEXT("h\nslur\tx\n"), "unknown kind \"slur\""},
        {TEXT("h\nword\n"), "expected 2 columns, found 1"},
    };
    for (const auto& C : Cases) {
        // Clearing per case keeps earlier reports from adding to the count checked below.
        GQ5GameData.Clear();
        EXPECT_EQ(GQ5GameData.ParseBannedWords(C.Text, TEXT("t")), 1) << C.Report;
        EXPECT_EQ(GQ5GameData.GetBannedWords().Num(), 0) << C.Report;
        ASSERT_EQ(GQ5GameData.Reports.Num(), 1) << C.Report;
        EXPECT_NE(ToUtf8(GQ5GameData.Reports[0]).find(C.Report), std::string::npos) << ToUtf8(GQ5GameData.Reports[0]);
    }
}

// The banned-word test matches inside a name and ignores letter case ("Darnley" holds "darn"). The
// NPC test ignores case but needs the whole name, so "Gatekeepers" passes. A null name, an empty
// name and a name with a blank all fail.
TEST_F(FConsoleTextServicesTest, CharacterNamesRefuseBannedWordsAndNpcNames) {
    struct FCase {
        const TCHAR* Name;
        INT Valid;
        const char* Why;
    } Cases[] = {
        {nullptr, 0, "no name"},
        {TEXT(""), 0, "empty name"},
        {TEXT("Hero1"), 1, "letters and digits"},
        {TEXT("Darnley"), 0, "holds a banned word"},
        {TEXT("Gatekeeper"), 0, "an NPC's name"},
        {TEXT("GATEKEEPER"), 0, "an NPC's name in other letter case"},
        {TEXT("Gatekeepers"), 1, "longer than the NPC's name"},
        {TEXT("Hero 1"), 0, "a blank"},
    };
    for (const FCase& C : Cases) EXPECT_EQ(ZConsoleWnd::IsValidCharacterName(C.Name), C.Valid) << C.Why;
}

// The scripts hear the quest display change once per change.
TEST_F(FConsoleTextServicesTest, QuestDisplaySwitchRaisesOneEventPerChange) {
    // The recording script logs under "Q". Events 71 and 72 are registered to it, and in this log
    // 71 follows each switch on and 72 each switch off.
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "Q");
    Console->RegisterUIEvent(71, Script);
    Console->RegisterUIEvent(72, Script);
    EventLog().clear();
    // The switch starts off, so the first 1 is a change. For 1,1,0,0,1,0 the repeats raise
    // nothing, which leaves four events for four changes.
    for (INT bOn : {1, 1, 0, 0, 1, 0}) Console->SetQuestOn(bOn);
    std::vector<std::string> Seen;
    // Only lines from the "Q" script count, since the log may hold entries from other sources.
    for (const std::string& L : EventLog())
        if (L.rfind("Q:", 0) == 0) Seen.push_back(L);
    EXPECT_EQ(Seen, (std::vector<std::string>{"Q:OnEventWithStr(71,)", "Q:OnEventWithStr(72,)", "Q:OnEventWithStr(71,)",
                                              "Q:OnEventWithStr(72,)"}));
    EXPECT_EQ(Console->m_bQuestOn, 0);
}

// UseFirstDialog picks the box: 1 opens the first and 0 the second. An empty message opens
// neither. $s1 is filled from the first parameter, so "Give $s1?" with "Bob" reads "Give Bob?".
TEST_F(FConsoleTextServicesTest, DialogRequestsGoToTheDialogTheirFlagNames) {
    struct FCase {
        INT UseFirst;
        const TCHAR* Message;
        const TCHAR* Param;
        const char* Shown;  // "first", "second" or "none"
        const char* Text;
    } Cases[] = {
        {1, TEXT("$s1%\xC744 \xBC84\xB9BD\xB2C8\xB2E4"), TEXT("\xAC80"),
         "first", "\xEA\xB2\x80\xEC\x9D\x84 \xEB\xB2\x84\xEB\xA6\xBD\xEB\x8B\x88\xEB\x8B\xA4"},
        {0, TEXT("Give $s1?"), TEXT("Bob"), "second", "Give Bob?"},
        {1, TEXT(""), TEXT("Bob"), "none", ""},
    };
    for (const FCase& C : Cases) {
        // Both boxes are hidden first, so the check below sees only what this request opened.
        First()->HideWindow();
        Second()->HideWindow();
        ZCDialogBoxInfo Info;
        Info.DialogID = 31;
        Info.UseFirstDialog = C.UseFirst;
        Info.SetMessage(C.Message);
        Info.SetMessageParams(C.Param, nullptr, nullptr);
        Console->ShowDialogBox(Info);
        // The first box is checked before the second, and only one of them is expected open.
        const std::string Shown = First()->IsShowWindow() ? "first" : Second()->IsShowWindow() ? "second" : "none";
        EXPECT_EQ(Shown, C.Shown) << C.Text;
        if (Shown != "none") {
            EXPECT_EQ(ToUtf8((Shown == "first" ? First() : Second())->GetMessage()), C.Text);
        }
    }
}

// Each case opens the first box with dialog 29. Reasons 0 to 2 in state 5, and reason 1 in state
// 2, show message 127's text. Reason 3 in either state and reason -1 in state 4 open it with no
// text.
TEST_F(FConsoleTextServicesTest, DisconnectionNoticeByReasonAndState) {
    struct FCase {
        INT State;
        INT Reason;
        const char* Text;
    } Cases[] = {
        // Without a text the notice still opens: its OK is the way out of the game.
        {5, 0, "Connection lost."}, {5, 1, "Connection lost."}, {5, 2, "Connection lost."}, {5, 3, ""},
        {2, 1, "Connection lost."}, {2, 3, ""},                 {4, -1, ""},
    };
    for (const FCase& C : Cases) {
        // The box is cleared as well as hidden, so text left by an earlier case cannot satisfy an
        // expected empty message.
        First()->Clear();
        First()->HideWindow();
        // The state is set before the notice, since the shown text depends on both the state and
        // the reason.
        Console->SetState(C.State);
        Console->ShowDisconnectionNotice(C.Reason);
        EXPECT_TRUE(First()->IsShowWindow()) << C.State << "/" << C.Reason;
        EXPECT_EQ(First()->GetDialogID(), 29) << C.State << "/" << C.Reason;
        EXPECT_EQ(ToUtf8(First()->GetMessage()), C.Text) << C.State << "/" << C.Reason;
    }
}

// The request opens the first box as dialog 28 with message 125's text, and it is owned by the
// system menu window.
TEST_F(FConsoleTextServicesTest, SystemMenuRequestAndScriptMessageBox) {
    Console->ShowSystemMenuRequest28();
    EXPECT_TRUE(First()->IsShowWindow());
    EXPECT_EQ(First()->GetDialogID(), 28);
    EXPECT_EQ(ToUtf8(First()->GetMessage()), "Restart?");
    // The answer goes to the system menu.
    ZCWnd* Menu = Console->GetInGameConsole() ? Console->GetInGameConsole()->GetWnd(CWND_SystemMenu) : nullptr;
    ASSERT_NE(Menu, nullptr);
    EXPECT_EQ(First()->GetOwnerHandle(), Menu->GetHandle());

    // The script box shows its text as given: dialog 31, with $s1 left unfilled and the percent
    // sign kept.
    Console->ShowScriptMessageBox(TEXT("50% off $s1"));
    EXPECT_EQ(First()->GetDialogID(), 31);
    EXPECT_EQ(ToUtf8(First()->GetMessage()), "50% off $s1");
}

// The time is read as seconds since the 1970 start of the count, and each field fills message 713.
// Fields below 10 take a leading blank, not a zero: 0 gives "1970- 1- 1  0: 0". The -60 case shows
// that a negative time rolls back into the previous year's last minute.
TEST_F(FConsoleTextServicesTest, SiegeDatesFillMessage713) {
    struct FCase {
        INT Time;
        const char* Expected;
    } Cases[] = {
        {0, "1970- 1- 1  0: 0"},
        {1773518700, "2026- 3-14 20: 5"},
        {951782400, "2000- 2-29  0: 0"},
        {-60, "1969-12-31 23:59"},
    };
    for (const FCase& C : Cases) {
        TCHAR Out[64];
        Console->MakeSiegeDateText(C.Time, Out, 64);
        EXPECT_EQ(ToUtf8(Out), C.Expected) << C.Time;
    }
}

// A command goes to viewport 0 and returns 1. A null command returns 0 and records no call, so
// exactly one call is expected.
TEST_F(FConsoleTextServicesTest, EngineCommandsPassToTheViewport) {
    UViewport* Viewport = Engine->Client->GetViewport(0);
    ASSERT_NE(Viewport, nullptr);
    Viewport->Calls.Empty();
    EXPECT_EQ(Console->ExecEngineCommand(TEXT("stat fps")), 1);
    EXPECT_EQ(Console->ExecEngineCommand(nullptr), 0);
    ASSERT_EQ(Viewport->Calls.Num(), 1);
    EXPECT_EQ(ToUtf8(Viewport->Calls(0)), "Exec(stat fps)");
}

}  // namespace
