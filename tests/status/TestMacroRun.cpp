// A macro's run on a scripted clock: each frame of the console's tick advances the running
// macro, and what its lines did (requests, lines handed to the chat interpreter, notices) is
// read frame by frame. The record as the server sends it is taken only as far as it fits.
#include <gtest/gtest.h>

#include <climits>

#include "ShortcutTestSupport.h"
#include "UnActor.h"

namespace {

class FMacroRunTest : public FShortcutTest {
protected:
    enum { MacroA = 41, MacroB = 42 };
    // Frames of Dt seconds until frame Last (frame numbers count from 1 on each call): what
    // each frame sent, as "frame:what" joined by " | ".
    std::string Run(INT Last, FLOAT Dt = 0.25f) {
        std::string Out;
        for (INT Frame = 1; Frame <= Last; Frame++) {
            Console->Tick(Dt);
            std::string What = TakeRequests();
            for (const std::string& L : Chat->Lines) What += (What.empty() ? "" : " ") + std::string("chat:") + L;
            Chat->Lines.clear();
            if (!What.empty()) Out += (Out.empty() ? "" : " | ") + std::to_string(Frame) + ":" + What;
        }
        return Out;
    }
    FMacroInfo* Macro(INT ID) { return MacroList()->FindMacro(ID); }
    UBOOL Running(INT ID) { return Macro(ID) && Macro(ID)->bRunning; }
};

}  // namespace

// The lines of one macro act in order, each when the one before has waited as it asks: a skill
// line until the skill-used event's whole seconds (from the line's start), a delay line its
// seconds, a greeting its animation, the rest not at all; the run ends the frame after the last.
// A shortcut line uses its slot (action 41: not a gesture, sent as an action).
TEST_F(FMacroRunTest, LinesActInOrderAfterTheirWaits) {
    Pawn->SocialAnimDurations[2] = 1.5f;  // the greeting
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Action, 3, 41), 1);
    SendMacros({MakeMacro(MacroA, "Open",
                          {{1, MACROLINE_Skill, SkillSpark, 1, nullptr},
                           {2, MACROLINE_Delay, 2, 0, nullptr},
                           {3, MACROLINE_Text, 0, 0, "/greet"},
                           {4, MACROLINE_Item, 900, 0, nullptr},
                           {5, MACROLINE_Shortcut, 0, 3, nullptr},
                           {6, MACROLINE_Text, 0, 0, "go"}})});
    TakeRequests();
    ASSERT_NE(Console->ExecuteMacro(MacroA), nullptr);
    // The skill line waits for its skill: 20 frames (5 s) pass without it.
    EXPECT_EQ(Run(20), "1:NetUseSkill(2, 0, 0)");
    EXPECT_TRUE(Running(MacroA));
    // Another skill's use changes nothing; its own gives 1500 ms -> 2 s from the line's start,
    // long past: the next frame goes on.
    Console->SetSkillLineDelay(SkillStone, 1500);
    EXPECT_EQ(Run(1), "");
    Console->SetSkillLineDelay(SkillSpark, 1500);
    // Frame 1 starts the 2 s delay (its clock starts at 0.25 s): done when more than 2 s
    // passed, 9 frames later; the greeting then waits 1.5 s (7 frames); the item line and the
    // shortcut line (action 41, no animation) wait nothing; the chat line is the last.
    EXPECT_EQ(Run(20), "10:chat:/greet | 17:NetUseItem(900, 0) | 18:NetActionUse(41, 0, 0) | 19:chat:go");
    EXPECT_TRUE(Running(MacroA));
    Run(1);
    EXPECT_FALSE(Running(MacroA));
    EXPECT_EQ(Macro(MacroA)->CurrentLine, 0);
}

// A shortcut line's page and position come from the server: a page past the hot bar names no
// slot, however large (the sum of page and position must not overflow, nor wrap round onto a
// slot that is there: 1073741824 pages of 12 are 2^32 x 3). Such a line uses nothing and
// holds the macro for nothing; the line after it runs on the next frame.
TEST_F(FMacroRunTest, AShortcutLinePastTheHotBarUsesAndHoldsNothing) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 2, SkillStone), 1);
    const struct {
        const char* Why;
        INT Page;
        const char* Requests;  // what four frames send
        UBOOL bHeld;           // still on the shortcut line
    } Cases[] = {
        {"the slot on the first page: the skill is used, and its line waits for it", 0, "1:NetUseSkill(10, 0, 0)", 1},
        {"one page past the last", 10, "2:chat:after", 0},
        {"a page whose slot sum overflows", 553648128, "2:chat:after", 0},
        {"a page whose slot sum wraps round onto the slot", 1073741824, "2:chat:after", 0},
        {"the largest page", INT_MAX, "2:chat:after", 0},
        {"a page below the first", -1, "2:chat:after", 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendMacros({MakeMacro(MacroA, "A", {{1, MACROLINE_Shortcut, C.Page, 2, nullptr}, {2, MACROLINE_Text, 0, 0, "after"}})});
        TakeRequests();
        ASSERT_NE(Console->ExecuteMacro(MacroA), nullptr);
        EXPECT_EQ(Run(4), C.Requests);
        EXPECT_EQ(Running(MacroA) && Macro(MacroA)->CurrentLine == 0, C.bHeld);
        Console->StopAllMacroExecution();
    }
}

// Two chat lines: the first waits its reading time (5 characters: 1.0 s), the second none.
// A macro of no lines ends on its first frame. Chat lines run as the macro's own.
TEST_F(FMacroRunTest, ChatLinesWaitTheirReadingTimeAndEmptyMacrosEndAtOnce) {
    SendMacros({MakeMacro(MacroA, "Talk", {{1, MACROLINE_Text, 0, 0, "hello"}, {2, MACROLINE_Text, 0, 0, "bye"}}),
                MakeMacro(MacroB, "None", {})});
    Console->ExecuteMacro(MacroA);
    Console->ExecuteMacro(MacroB);
    EXPECT_TRUE(Running(MacroB));
    // 1.0 s after the start frame: more than 4 frames of 0.25 s later.
    EXPECT_EQ(Run(7), "1:chat:hello | 6:chat:bye");
    EXPECT_FALSE(Running(MacroB));
    EXPECT_TRUE(Running(MacroA));
    Run(1);
    EXPECT_FALSE(Running(MacroA));
}

// A delay line of 3 s goes on at the first frame whose times since its start pass 3 s, also
// with frames that do not add up evenly.
TEST_F(FMacroRunTest, ADelayLineEndsOnTheFrameThatPassesIt) {
    SendMacros({MakeMacro(MacroA, "Wait", {{1, MACROLINE_Delay, 3, 0, nullptr}, {2, MACROLINE_Text, 0, 0, "on"}})});
    const struct {
        FLOAT Dt;
        const char* Expected;
    } Cases[] = {{0.25f, "14:chat:on"}, {0.4f, "9:chat:on"}, {1.5f, "4:chat:on"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Dt);
        Console->StopAllMacroExecution();
        Console->ExecuteMacro(MacroA);
        EXPECT_EQ(Run(20, C.Dt), C.Expected);
    }
}

// The server's delay seconds may be negative: such a wait is no wait, and the macro goes on at
// the next frame as after a delay of 0.
TEST_F(FMacroRunTest, ANegativeWaitFromTheServerIsNoWait) {
    const struct {
        const char* Why;
        FLine Line;
    } Cases[] = {
        {"a delay of 0", {1, MACROLINE_Delay, 0, 0, nullptr}},
        {"a delay of -5 s", {1, MACROLINE_Delay, -5, 0, nullptr}},
        {"the most negative delay", {1, MACROLINE_Delay, INT_MIN, 0, nullptr}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendMacros({MakeMacro(MacroA, "Wait", {C.Line, {2, MACROLINE_Text, 0, 0, "on"}})});
        Console->StopAllMacroExecution();
        Console->ExecuteMacro(MacroA);
        Run(1);
        EXPECT_EQ(Run(3), "1:chat:on");
    }
}

// A line that names a hot-bar slot holding a macro stops with message 1339: a shortcut command
// in a text line stops every running macro when it runs, a shortcut line its own macro on the
// next frame.
TEST_F(FMacroRunTest, AShortcutToAMacroStopsEveryMacro) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Macro, 0, MacroB), 1);
    const struct {
        const char* Why;
        ZMacroData Macro;
        const char* Requests;
        UBOOL bOthersStop;
    } Cases[] = {
        {"force shortcut command", MakeMacro(MacroA, "A", {{1, MACROLINE_Text, 0, 0, "/forceshortcut 1 1"}}), "1:chat:/forceshortcut 1 1", 1},
        {"stand shortcut command", MakeMacro(MacroA, "A", {{1, MACROLINE_Text, 0, 0, "/standshortcut 1 1"}}), "1:chat:/standshortcut 1 1", 1},
        {"shortcut line", MakeMacro(MacroA, "A", {{1, MACROLINE_Shortcut, 0, 0, nullptr}}), "", 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendMacros({C.Macro, MakeMacro(MacroB, "B", {{1, MACROLINE_Delay, 30, 0, nullptr}})});
        Console->ExecuteMacro(MacroB);
        Console->ExecuteMacro(MacroA);
        EXPECT_EQ(Run(2), C.Requests);
        EXPECT_EQ(Notice(), "MacroInMacro");
        EXPECT_FALSE(Running(MacroA));
        EXPECT_EQ(Running(MacroB), !C.bOthersStop);
        Console->StopAllMacroExecution();
        Console->m_pGaraDialogBox1->HideWindow();
    }
}

// The skill-used event reaches the first running macro's current line when it names that skill
// (or for skill 0, any skill line or a line without a skill); the wait is the whole seconds
// plus one.
TEST_F(FMacroRunTest, TheSkillUsedEventGivesWholeSecondsPlusOne) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 14, SkillStone), 1);
    const struct {
        const char* Why;
        FLine Line;
        INT SkillID, Ms;
        FLOAT Wait;
    } Cases[] = {
        {"0 ms", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, SkillSpark, 0, 1.f},
        {"999 ms", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, SkillSpark, 999, 1.f},
        {"1000 ms", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, SkillSpark, 1000, 2.f},
        {"2500 ms", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, SkillSpark, 2500, 3.f},
        {"-5000 ms counts as 0 ms", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, SkillSpark, -5000, 1.f},
        {"another skill", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, SkillStone, 2500, 0.f},
        {"skill 0 for any", {1, MACROLINE_Skill, SkillSpark, 1, nullptr}, 0, 2500, 3.f},
        {"a skill command by name", {1, MACROLINE_Text, 0, 0, "/forceskill Stone Skin"}, SkillStone, 0, 1.f},
        {"a shortcut line to a skill slot", {1, MACROLINE_Shortcut, 1, 2, nullptr}, SkillStone, 0, 1.f},
        {"a shortcut command to a skill slot", {1, MACROLINE_Text, 0, 0, "/standshortcut 2 3"}, SkillStone, 0, 1.f},
        {"a chat line, skill 0", {1, MACROLINE_Text, 0, 0, "hi"}, 0, 0, 1.f},
        {"a chat line, a skill", {1, MACROLINE_Text, 0, 0, "hi"}, SkillSpark, 0, 0.f},
        {"a delay line keeps its wait", {1, MACROLINE_Delay, 9, 0, nullptr}, 0, 0, 9.f},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendMacros({MakeMacro(MacroA, "A", {C.Line, {2, MACROLINE_Delay, 30, 0, nullptr}})});
        Console->ExecuteMacro(MacroA);
        Run(1);
        Console->SetSkillLineDelay(C.SkillID, C.Ms);
        EXPECT_FLOAT_EQ(Macro(MacroA)->GetLine(0).Wait, C.Wait);
    }
}

// The record as the server sends it: a count past twelve, entry numbers past twelve or below
// one, texts that fill their fields without an end, and the item line's server id.
TEST_F(FMacroRunTest, TheServersRecordIsTakenOnlyAsFarAsItFits) {
    ZMacroData M = MakeMacro(MacroA, "Odd", {});
    for (INT i = 0; i < 12; i++) {
        M.Lines[i].Entry = (SBYTE)(i + 1);
        M.Lines[i].Type = MACROLINE_Delay;
        M.Lines[i].Value1 = i + 1;
    }
    M.Lines[1].Entry = 13;   // no such line
    M.Lines[2].Entry = -3;   // the first line
    M.Lines[2].Type = MACROLINE_Text;
    ZMacroData::SetText(M.Lines[2].Text, TEXT("x"));
    M.Lines[3].Entry = 127;  // no such line
    M.Lines[4].Type = MACROLINE_Text;
    for (TCHAR& U : M.Lines[4].Text) U = 'T';
    M.LineCount = 100;
    for (TCHAR& U : M.Name) U = 'N';
    for (TCHAR& U : M.Acronym) U = 'A';
    FMacroInfo Info;
    Info.Set(M);
    EXPECT_EQ(Info.LineCount, 12);
    EXPECT_EQ(appStrlen(Info.Name), 12);
    EXPECT_EQ(appStrlen(Info.Acronym), 4);
    EXPECT_EQ(Info.GetLine(0).Type, MACROLINE_Text);
    EXPECT_TEXT_EQ(Info.GetLine(0).Text, TEXT("x"));
    for (INT i : {1, 2, 3}) EXPECT_EQ(Info.GetLine(i).Type, 0) << i;
    EXPECT_EQ(appStrlen(Info.GetLine(4).Text), 32);
    for (INT i = 5; i < 12; i++) EXPECT_EQ(Info.GetLine(i).B, i + 1) << i;
    // An item line uses the item the server named.
    SendMacros({MakeMacro(MacroA, "Item", {{1, MACROLINE_Item, 901, 0, nullptr}})});
    Console->ExecuteMacro(MacroA);
    EXPECT_EQ(Run(1), "1:NetUseItem(901, 0)");
}
